/*
 * Carries named secrets from a parent to its child through a pipe that is filled before the child
 * exists. The parent calls Pipe::open, then handTo, starts the child and calls close; the child
 * calls receive, which reads to the end of the pipe, decodes the bytes and checks the names. A
 * hand-over is taken whole or not at all: a failure on either side gives a reason and no secrets.
 * The buffers with the encoded bytes are overwritten before they are released.
 */
#include "core/process/SecretHandover.h"

#include "core/library/SessionVariables.h"
#include "core/process/ChildProcessStart.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SecretHandover {

namespace {

constexpr int MaximumLengthDigits = 5; // MaximumBytes has five

bool isName(const QByteArray& name)
{
    if (name.isEmpty() || name.size() > MaximumNameLength)
        return false;
    for (const char c : name) {
        // A name can hold neither a blank nor a line feed, so the first blank of an entry ends its
        // name.
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    }
    return true;
}

// The decimal length at the front of `text`, up to its line feed; -1 when it is
// none of the form.
qsizetype lengthOf(const QByteArray& text)
{
    // The limit on digits comes before the conversion, so the value cannot overflow. "0" and "12"
    // pass; an empty text and "007" give -1.
    if (text.isEmpty() || text.size() > MaximumLengthDigits || (text.size() > 1 && text.front() == '0'))
        return -1;
    qsizetype value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

void wipeBytes(QByteArray& bytes)
{
    // Clearing alone would release the memory with the secrets still in it. The array must share
    // its data with no other, as fill would then detach and overwrite only a new copy.
    bytes.fill('\0');
    bytes.clear();
}

bool writeWhole(int descriptor, const QByteArray& bytes)
{
    qsizetype written = 0;
    // write may take only a part, so the loop goes on from there. On the non-blocking pipe, a full
    // one gives EAGAIN, which ends in false instead of a wait.
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.constData() + written, size_t(bytes.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

// The descriptor the environment names: a number above the standard three.
int descriptorOf(const QByteArray& text)
{
    bool number = false;
    const int descriptor = text.toInt(&number, 10);
    // Printing the number again and comparing refuses other spellings of it, such as "+5" or "05".
    if (!number || descriptor <= STDERR_FILENO || text != QByteArray::number(descriptor))
        return -1;
    return descriptor;
}

// Everything up to the end of the pipe, at most MaximumBytes; false when more
// comes, the end does not come in time or reading fails.
bool readToEnd(int descriptor, QByteArray* bytes, QString* error)
{
    QElapsedTimer clock;
    clock.start();
    char chunk[4096];
    for (;;) {
        // The time limit holds for the whole read, not for each wait: after 9000 ms, poll waits at
        // most 1000 ms more. With no time left poll is skipped, and the 0 counts as the timeout.
        const qint64 left = EndTimeoutMs - clock.elapsed();
        pollfd wait{descriptor, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&wait, 1, int(left)) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            *error = QStringLiteral("the secret hand-over did not end within %1 ms").arg(EndTimeoutMs);
            return false;
        }
        // A failed poll is treated as a failed read, so both are reported below from errno.
        const ssize_t count = ready < 0 ? -1 : ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (count < 0) {
            *error = QStringLiteral("the secret hand-over could not be read: %1")
                         .arg(QString::fromLocal8Bit(::strerror(errno)));
            return false;
        }
        // A read of 0 bytes means that every write end is closed, which is the only good end.
        if (count == 0)
            return true;
        if (bytes->size() + count > MaximumBytes) {
            *error = QStringLiteral("the secret hand-over exceeds %1 bytes").arg(MaximumBytes);
            return false;
        }
        bytes->append(chunk, qsizetype(count));
    }
}

} // namespace

QByteArray encode(const Secrets& secrets)
{
    // No secrets at all still give the header, so an empty result always means a refusal;
    // Pipe::open relies on this.
    QByteArray bytes(Header);
    for (auto it = secrets.cbegin(); it != secrets.cend(); ++it) {
        const QByteArray length = QByteArray::number(it.value().size());
        // The entry as written: name, blank, length, line feed, value, line feed.
        if (!isName(it.key()) ||
            bytes.size() + it.key().size() + length.size() + it.value().size() + 3 > MaximumBytes) {
            wipeBytes(bytes);
            return {};
        }
        // Name A with the value xy becomes "A 2", a line feed, "xy" and a line feed: 7 bytes,
        // which is 1 + 1 + 2 and the 3 separators counted above.
        bytes += it.key() + ' ' + length + '\n' + it.value() + '\n';
    }
    return bytes;
}

std::optional<Secrets> decode(const QByteArray& bytes)
{
    const QByteArray header(Header);
    if (bytes.size() > MaximumBytes || !bytes.startsWith(header))
        return std::nullopt;
    Secrets secrets;
    qsizetype at = header.size();
    // Here `at` stands at the start of an entry. Each break leaves it short of the end, so the one
    // comparison after the loop finds every malformed entry. The header alone gives an empty map.
    while (at < bytes.size()) {
        const qsizetype blank = bytes.indexOf(' ', at);
        const qsizetype lineEnd = bytes.indexOf('\n', at);
        if (blank < 0 || lineEnd < 0 || blank > lineEnd)
            break;
        const QByteArray name = bytes.mid(at, blank - at);
        const qsizetype length = lengthOf(bytes.mid(blank + 1, lineEnd - blank - 1));
        const qsizetype valueStart = lineEnd + 1;
        // The subtraction keeps one byte for the closing line feed, which also keeps the at() call
        // in range. In the 7 bytes of "A 2", line feed, "xy", line feed, the value starts at 4, so
        // a length of 2 fits and 3 does not. As the length sets the end, a value may itself
        // contain blanks and line feeds.
        if (!isName(name) || length < 0 || secrets.contains(name) || length > bytes.size() - valueStart - 1 ||
            bytes.at(valueStart + length) != '\n')
            break;
        secrets.insert(name, bytes.mid(valueStart, length));
        at = valueStart + length + 1;
    }
    if (at != bytes.size()) {
        wipe(secrets);
        return std::nullopt;
    }
    return secrets;
}

void wipe(Secrets& secrets)
{
    for (auto it = secrets.begin(); it != secrets.end(); ++it)
        it.value().fill('\0');
    secrets.clear();
}

Pipe::~Pipe()
{
    close();
}

bool Pipe::open(const Secrets& secrets, QString* error)
{
    // A pipe opened earlier is given up first. m_read is set again only on success, so after a
    // failure it stays -1.
    close();
    QByteArray bytes = encode(secrets);
    const auto fail = [&](const QString& reason) {
        wipeBytes(bytes);
        if (error)
            *error = reason;
        return false;
    };
    if (bytes.isEmpty())
        return fail(QStringLiteral("the secrets do not fit a secret hand-over"));
    int ends[2] = {-1, -1};
    // Close-on-exec: no other child started meanwhile keeps either end.
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return fail(
            QStringLiteral("no pipe for the secret hand-over: %1").arg(QString::fromLocal8Bit(::strerror(errno))));
    // The whole must fit the pipe: the write never waits for a reader.
    const int capacity = ::fcntl(ends[1], F_GETPIPE_SZ);
    // The checks run from left to right: a capacity that cannot be read is -1 and fails the first.
    // Only the write end becomes non-blocking; the child's end is left as it was.
    const bool written =
        capacity >= bytes.size() && ::fcntl(ends[1], F_SETFL, O_NONBLOCK) == 0 && writeWhole(ends[1], bytes);
    ::close(ends[1]);
    if (!written) {
        ::close(ends[0]);
        return fail(QStringLiteral("the secrets could not be written whole into the secret hand-over"));
    }
    wipeBytes(bytes);
    // The bytes now wait in the pipe for as long as a read end is open, so this object must keep
    // its end until the child has started.
    m_read = ends[0];
    return true;
}

void Pipe::handTo(QProcessEnvironment& environment, ChildProcessStart& start) const
{
    // A descriptor keeps its number across fork and exec, so ours is valid in the child. Both
    // arguments must reach the same process, and open must have succeeded: otherwise the name
    // would carry -1, which receive refuses.
    environment.insert(QLatin1String(SessionVariables::SecretsDescriptor), QString::number(m_read));
    start.keptDescriptor = m_read;
}

void Pipe::close()
{
    if (m_read >= 0)
        ::close(m_read);
    // Makes a second call do nothing, so the destructor may follow an explicit close.
    m_read = -1;
}

Received receive(std::span<const char* const> names)
{
    Received received;
    const char* variable = SessionVariables::SecretsDescriptor;
    if (!qEnvironmentVariableIsSet(variable))
        return received;
    // Set before the checks, so that the caller can tell a broken hand-over from none.
    received.present = true;
    const int descriptor = descriptorOf(qgetenv(variable));
    qunsetenv(variable);
    struct stat kind
    {
    };
    // The number may belong to some other open file. Whatever is not a pipe is neither read nor
    // closed.
    if (descriptor < 0 || ::fstat(descriptor, &kind) != 0 || !S_ISFIFO(kind.st_mode)) {
        received.error = QStringLiteral("%1 names no secret hand-over").arg(QLatin1String(variable));
        return received;
    }
    QByteArray bytes;
    const bool read = readToEnd(descriptor, &bytes, &received.error);
    ::close(descriptor);
    if (!read) {
        // A read that failed midway may already have brought in secrets.
        wipeBytes(bytes);
        return received;
    }
    std::optional<Secrets> secrets = decode(bytes);
    wipeBytes(bytes);
    if (!secrets) {
        received.error = QStringLiteral("the secret hand-over is malformed");
        return received;
    }
    for (auto it = secrets->cbegin(); it != secrets->cend(); ++it) {
        bool expected = false;
        // Only names that were not asked for are an error. One that was asked for and did not come
        // is simply absent from the result, and the caller has to look for it.
        for (const char* name : names)
            expected = expected || it.key() == name;
        if (!expected) {
            // The message is built before the wipe, which empties the map the iterator points
            // into. It gives the name, not the value.
            received.error =
                QStringLiteral("the secret hand-over holds an unexpected secret %1").arg(QString::fromLatin1(it.key()));
            wipe(*secrets);
            return received;
        }
    }
    received.secrets = std::move(*secrets);
    return received;
}

} // namespace SecretHandover

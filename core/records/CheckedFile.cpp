/*
 * Publishes a file by way of a temporary one, and reads small files back with checks on kind,
 * owner and size. A writer goes through open, one or more writes and then commit; its descriptor
 * and temporary name are the state that shows how far it got. Failing steps up to the rename go
 * through fail, which keeps the reason and discards, so later calls find no descriptor and return
 * false. After the rename the writer no longer holds a temporary name, so discarding cannot touch
 * the published file.
 */
#include "core/records/CheckedFile.h"

#include "core/records/NamespaceStep.h"
#include "core/util/StoredReasons.h"
#include "core/util/SystemReason.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const QString CheckedFileWriter::TemporaryInfix = QStringLiteral(".creating-");

namespace {

QString errnoText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

} // namespace

// On false, errno tells why, and commit takes its error number from there.
bool syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    // Saved because close may overwrite the errno that fsync left.
    const int code = errno;
    ::close(fd);
    errno = code;
    return synced;
}

CheckedFileWriter::CheckedFileWriter(const QString& path) : m_path(path) {}

CheckedFileWriter::~CheckedFileWriter()
{
    discard();
}

// The code comes in by value and the text is built before discard, whose close and unlink may
// change errno. Always returns false, so callers can return its result directly.
bool CheckedFileWriter::fail(const char* words, int code, const QString& reason)
{
    // Both arguments go into one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    m_error = QString::fromLatin1(words).arg(m_path, reason.isEmpty() ? errnoText(code) : reason);
    m_errorNumber = code;
    discard();
    return false;
}

bool CheckedFileWriter::open()
{
    // Reopening drops an unfinished earlier attempt together with its temporary file.
    discard();
    m_error.clear();
    m_errorNumber = 0;
    m_written = 0;
    m_digest = std::make_unique<Sha256>();
    m_committedSha256.clear();
    m_temporary = m_path + TemporaryInfix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // O_RDWR is needed because commit reads the content back through this same descriptor. O_EXCL
    // refuses a name that already exists.
    m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        const int code = errno;
        // Cleared before fail, so that discard does not unlink a file this writer did not create.
        m_temporary.clear();
        // A missing folder is named with the reason it could not be made.
        return fail(StoredReason::CannotCreate, code,
                    code == ENOENT ? SystemReason::missingFolderCause(m_path) : QString());
    }
    return true;
}

bool CheckedFileWriter::write(const QByteArray& bytes)
{
    if (m_fd < 0) {
        // The reason of an earlier failure is kept; "not open" appears only when there is none.
        if (m_error.isEmpty())
            m_error = QStringLiteral("not open: ") + m_path;
        return false;
    }
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        // The system may take fewer bytes than offered: if 4096 of 10000 are accepted, the next
        // round offers the remaining 5904.
        const ssize_t count = ::write(m_fd, data, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of zero sets no errno, so EIO stands in for it.
        if (count <= 0)
            return fail(StoredReason::CannotWrite, count < 0 ? errno : EIO);
        data += count;
        left -= count;
    }
    m_written += bytes.size();
    // The digest covers the caller's bytes, which gives commit something independent of the disk
    // to compare with.
    m_digest->addData(bytes);
    return true;
}

bool CheckedFileWriter::commit()
{
    if (m_fd < 0) {
        if (m_error.isEmpty())
            m_error = QStringLiteral("not open: ") + m_path;
        return false;
    }
    if (::fsync(m_fd) != 0)
        return fail(StoredReason::CannotSync, errno);
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0)
        return fail("cannot check %1: %2", errno);
    if (qint64(info.st_size) != m_written)
        return fail("size differs from what was written to %1: %2", EIO);

    // What the disk gives back must be what was written.
    Sha256 readBack;
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 offset = 0;
    while (offset < m_written) {
        // pread takes its own offset, since the descriptor's position is at the end after the
        // writes. A file of 2.5 MiB needs at least three rounds with this 1 MiB block.
        const ssize_t count = ::pread(m_fd, block.data(), size_t(block.size()), off_t(offset));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return fail(StoredReason::CannotReadBack, count < 0 ? errno : EIO);
        readBack.addData(QByteArrayView(block.constData(), count));
        offset += count;
    }
    const QByteArray written = m_digest->hexResult();
    if (readBack.hexResult() != written)
        return fail("content read back differs from what was written to %1: %2", EIO);

    const int fd = m_fd;
    // Given up before close, so that discard in the failure path does not close the same number
    // twice.
    m_fd = -1;
    if (::close(fd) != 0)
        return fail("cannot close %1: %2", errno);

    NamespaceStep::reached(NamespaceStep::Moment::Before, "rename", m_path);
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(StoredReason::CannotRename, errno);
    m_temporary.clear();
    m_committedSha256 = written;
    NamespaceStep::reached(NamespaceStep::Moment::After, "rename", m_path);
    // The new content already stands under the final name here, so a failure sets the error
    // without discarding, and the digest stays set.
    if (!syncFolder(QFileInfo(m_path).absolutePath())) {
        m_errorNumber = errno;
        m_error = QString::fromLatin1(StoredReason::CannotSyncFolder).arg(m_path, errnoText(m_errorNumber));
        return false;
    }
    return true;
}

void CheckedFileWriter::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

bool CheckedFileWriter::writeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    CheckedFileWriter writer(path);
    // The first failing step stops the chain, and *error is written only on failure.
    const bool written = writer.open() && writer.write(bytes) && writer.commit();
    if (!written && error)
        *error = writer.errorString();
    return written;
}

bool CheckedFileWriter::isTemporaryNameOf(const QString& fileName, const QString& targetName)
{
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString prefix = targetName + TemporaryInfix;
    // For target "a.json" the name must begin with "a.json.creating-", and the rest must have the
    // lower-case form that open generates.
    return fileName.startsWith(prefix) && uuid.match(fileName.mid(prefix.size())).hasMatch();
}

OwnFileRead readOwnFile(const QString& path, qint64 maxBytes)
{
    OwnFileRead file;
    const auto unreadable = [&file](const QString& problem) {
        file.outcome = OwnFileRead::Outcome::Unreadable;
        file.problem = problem;
        return file;
    };
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(path);
    // lstat looks at a link itself, so a link is turned down as not regular. A missing file keeps
    // the default outcome, Absent.
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT ? file : unreadable(errnoText(errno));
    if (!S_ISREG(info.st_mode))
        return unreadable(QStringLiteral("it is not a regular file"));
    if (info.st_uid != ::geteuid())
        return unreadable(QStringLiteral("it belongs to another user"));
    const auto tooLarge = [&file] {
        file.outcome = OwnFileRead::Outcome::TooLarge;
        file.bytes.clear();
        return file;
    };
    if (info.st_size > maxBytes)
        return tooLarge();
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return unreadable(errnoText(errno));
    char buffer[8192];
    ssize_t got = 0;
    // Reading stops once the limit is passed, so a growing file cannot fill memory. With maxBytes
    // 10000 and full reads, it ends at 16384 bytes and the check below reports TooLarge.
    while (file.bytes.size() <= maxBytes && (got = ::read(fd, buffer, sizeof buffer)) > 0)
        file.bytes.append(buffer, got);
    const int readError = got < 0 ? errno : 0;
    ::close(fd);
    if (readError != 0)
        return unreadable(errnoText(readError));
    if (file.bytes.size() > maxBytes)
        return tooLarge();
    file.outcome = OwnFileRead::Outcome::Read;
    return file;
}

/*
 * Starts a child program with posix_spawn(), hands it an optional password line and carries its
 * output back through pipes. start() sets pid, outFd and errFd; after it the caller draws output
 * with read() or spliceTo() and ends with finish(), while run() does the whole sequence itself.
 * Waiting for output goes through waitForOutput(), which also empties standard error, so the child
 * does not stall on that pipe in the meantime. pid is above zero only while a child has still to
 * be collected, which reap() does.
 */
#include "core/archive/SevenZipProcess.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// Asked for on the standard output pipe; the result of the request is not checked, so a refusal
// just leaves the pipe at its former size.
constexpr int SevenZipPipeBytes = 1 << 20;
// Counted in UTF-8 bytes with the line end: a password of 4095 bytes makes a line of 4096 and
// passes, one of 4096 bytes is refused.
constexpr qsizetype SevenZipPasswordLimit = 4096;

QString sevenZipErrno(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Reads what is there without waiting: the count, 0 at the end, -1 on an error,
// -2 when nothing is there yet.
qint64 readAvailable(int fd, char* data, qint64 size)
{
    for (;;) {
        const ssize_t count = ::read(fd, data, size_t(size));
        if (count >= 0)
            return count;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK ? -2 : -1;
    }
}

// Used on the parent's read ends only. The flag belongs to that end of the pipe, so the child's
// writes still block when the pipe is full.
void setNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

SevenZipProcess::~SevenZipProcess()
{
    // Without this a child still running would outlive the object, and stay a zombie once it
    // ended.
    if (pid > 0)
        stop();
    closeDescriptors();
}

void SevenZipProcess::closeDescriptors()
{
    for (int* fd : {&outFd, &errFd}) {
        // -1 marks a closed descriptor, so calling this again, as stop() does, closes nothing
        // twice.
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

bool SevenZipProcess::start(const QStringList& arguments, const QString* password)
{
    // Checked before the fields are reset, so a refused second start leaves the exit state and
    // collected output of the running child alone.
    if (pid > 0) {
        startError = QStringLiteral("already running");
        return false;
    }
    startError.clear();
    exitCode = -1;
    exitSignal = 0;
    stopped = false;
    output.clear();
    errors.clear();
    QByteArray line;
    if (password) {
        line = password->toUtf8();
        line.append('\n');
        if (line.size() > SevenZipPasswordLimit) {
            line.fill('\0');
            startError = QStringLiteral("the password is too long");
            return false;
        }
    }
    std::array<int, 2> input{-1, -1};
    std::array<int, 2> out{-1, -1};
    std::array<int, 2> err{-1, -1};
    const auto closeAll = [&] {
        for (int fd : {input[0], input[1], out[0], out[1], err[0], err[1]})
            if (fd >= 0)
                ::close(fd);
    };
    if (::pipe2(input.data(), O_CLOEXEC) != 0 || ::pipe2(out.data(), O_CLOEXEC) != 0 ||
        ::pipe2(err.data(), O_CLOEXEC) != 0) {
        startError = sevenZipErrno(errno);
        closeAll();
        return false;
    }
    // The password line is in the pipe before the program exists: it fits the
    // pipe's buffer, so nothing waits and nothing is written to a closed pipe.
    qsizetype written = 0;
    // Without a password the line is empty and the loop does not run: the child then finds its
    // standard input at the end at once instead of waiting for it.
    while (written < line.size()) {
        const ssize_t count = ::write(input[1], line.constData() + written, size_t(line.size() - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        written += count;
    }
    const bool passed = written == line.size();
    line.fill('\0');
    ::close(input[1]);
    input[1] = -1;
    if (!passed) {
        startError = QStringLiteral("the password could not be handed over");
        closeAll();
        return false;
    }
    ::fcntl(out[0], F_SETPIPE_SZ, SevenZipPipeBytes);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
    // The standard numbers are filled first: should one of the pipe ends sit on number 3, it is
    // copied before the inherited descriptor takes that number. The copies do not carry the
    // close-on-exec flag of the originals.
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    if (inheritedDescriptor >= 0)
        posix_spawn_file_actions_adddup2(&actions, inheritedDescriptor, ChildDescriptor);
    // Closes everything from 3 up, or from 4 with an inherited descriptor. It has to follow the
    // copies above, whose sources it closes.
    posix_spawn_file_actions_addclosefrom_np(&actions, inheritedDescriptor >= 0 ? ChildDescriptor + 1 : 3);
    const QByteArray folder = QFile::encodeName(workingDirectory);
    if (!workingDirectory.isEmpty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    // Blocked and ignored signals pass through an exec, so without the empty mask and these
    // defaults the child would inherit whatever this process has set.
    for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> argumentBytes{path};
    for (const QString& argument : arguments)
        argumentBytes.push_back(argument.toUtf8());
    // The pointers lead into argumentBytes, which is therefore filled completely beforehand and
    // must stay unchanged until posix_spawn() has returned. The environment below is built the
    // same way.
    std::vector<char*> argv;
    for (QByteArray& argument : argumentBytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    std::vector<QByteArray> environmentBytes;
    for (const QString& entry : environment.toStringList())
        environmentBytes.push_back(entry.toLocal8Bit());
    std::vector<char*> envp;
    for (QByteArray& entry : environmentBytes)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, path.constData(), &actions, &attributes, argv.data(), envp.data());
    // The child's ends are closed here whether or not it started: while this process held out[1]
    // or err[1] open, reading would never come to an end.
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(input[0]);
    ::close(out[1]);
    ::close(err[1]);
    // posix_spawn() returns the error number itself, so errno is not consulted.
    if (spawned != 0) {
        startError = sevenZipErrno(spawned);
        ::close(out[0]);
        ::close(err[0]);
        return false;
    }
    pid = child;
    outFd = out[0];
    errFd = err[0];
    setNonBlocking(outFd);
    setNonBlocking(errFd);
    outputEnded = false;
    return true;
}

void SevenZipProcess::drainErrors()
{
    char buffer[16384];
    while (errFd >= 0) {
        const qint64 count = readAvailable(errFd, buffer, sizeof buffer);
        if (count == -2)
            return;
        if (count <= 0) {
            ::close(errFd);
            errFd = -1;
            return;
        }
        // Past the limit the bytes are still read but dropped, since an unread pipe would fill and
        // block the child. With 1048000 bytes held, a read of 16384 adds only the 576 that are
        // left.
        if (errors.size() < MaxErrorBytes)
            errors.append(buffer, qsizetype(std::min<qint64>(count, MaxErrorBytes - errors.size())));
    }
}

bool SevenZipProcess::waitForOutput(int timeoutMs, bool* timedOut)
{
    *timedOut = false;
    for (;;) {
        if (outFd < 0)
            return false;
        std::array<pollfd, 2> watched{pollfd{outFd, POLLIN, 0}, pollfd{errFd, POLLIN, 0}};
        // The leading :: is needed because the member named poll hides the system call. Once errFd
        // is closed only the first entry is passed. The timeout begins anew with each round, so it
        // limits one quiet wait and not the whole call.
        const int ready = ::poll(watched.data(), errFd >= 0 ? 2 : 1, timeoutMs);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        if (ready == 0) {
            *timedOut = true;
            return true;
        }
        if (errFd >= 0 && watched[1].revents != 0)
            drainErrors();
        // A hangup counts as well as data: the caller's next read then returns 0 and so learns of
        // the end.
        if (watched[0].revents != 0)
            return true;
    }
}

qint64 SevenZipProcess::read(char* data, qint64 size)
{
    while (!outputEnded && outFd >= 0) {
        const qint64 count = readAvailable(outFd, data, size);
        if (count > 0)
            return count;
        if (count == 0) {
            outputEnded = true;
            return 0;
        }
        if (count == -1) {
            // Put into errors so that failureText() can show it beside what the program wrote.
            errors.append(QByteArray("cannot read the output: ") + std::strerror(errno));
            return -1;
        }
        bool timedOut = false;
        if (!waitForOutput(-1, &timedOut))
            return -1;
    }
    return 0;
}

qint64 SevenZipProcess::spliceTo(int fd, qint64 size, int* code)
{
    while (!outputEnded && outFd >= 0) {
        const ssize_t count = ::splice(outFd, nullptr, fd, nullptr, size_t(size), SPLICE_F_MOVE);
        if (count > 0)
            return count;
        if (count == 0) {
            outputEnded = true;
            return 0;
        }
        if (errno == EINTR)
            continue;
        // Nothing has been taken from the pipe in this case, so the caller can go on with read()
        // and lose no bytes.
        if (errno == EINVAL)
            return -2;
        if (errno != EAGAIN) {
            *code = errno;
            return -1;
        }
        bool timedOut = false;
        if (!waitForOutput(-1, &timedOut)) {
            *code = EPIPE;
            return -1;
        }
    }
    return 0;
}

bool SevenZipProcess::reap(bool block)
{
    int status = 0;
    pid_t done = -1;
    do {
        done = ::waitpid(pid, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    if (done != pid)
        return false;
    // Once collected, the number may be given to another process; clearing it keeps stop() from
    // killing that one.
    pid = -1;
    if (WIFEXITED(status)) {
        exitCode = WEXITSTATUS(status);
    } else {
        // A child ended by SIGKILL leaves exitCode at -1 and exitSignal at 9.
        exitCode = -1;
        exitSignal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    }
    return true;
}

bool SevenZipProcess::finish()
{
    if (pid <= 0)
        return false;
    // What is left of the output is not wanted; the program must not wait on it.
    char buffer[65536];
    // Both pipes are read to their end before the wait: a child blocked on a full pipe would not
    // exit, and reap(true) would not return. read() empties standard error along the way.
    while (!outputEnded && outFd >= 0) {
        const qint64 count = read(buffer, sizeof buffer);
        if (count <= 0)
            break;
    }
    while (errFd >= 0) {
        pollfd watched{errFd, POLLIN, 0};
        if (::poll(&watched, 1, -1) < 0 && errno != EINTR)
            break;
        drainErrors();
    }
    closeDescriptors();
    reap(true);
    return !stopped && exitSignal == 0 && exitCode == 0;
}

void SevenZipProcess::stop()
{
    // Set even when no child runs, and cleared by the next start(). SIGKILL cannot be caught or
    // ignored, so the wait below does not depend on the child's cooperation.
    stopped = true;
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        closeDescriptors();
        reap(true);
    }
    closeDescriptors();
}

bool SevenZipProcess::run(const QStringList& arguments, const QString* password)
{
    if (!start(arguments, password))
        return false;
    QByteArray chunk(65536, Qt::Uninitialized);
    for (;;) {
        bool timedOut = false;
        const bool open = waitForOutput(100, &timedOut);
        if (poll && !poll()) {
            stop();
            return false;
        }
        if (!open)
            break;
        if (timedOut)
            continue;
        const qint64 count = readAvailable(outFd, chunk.data(), chunk.size());
        // Nothing was there to read after all; the loop waits again, which also gives the poll its
        // next turn.
        if (count == -2)
            continue;
        if (count <= 0) {
            // Tells finish() that no output is left, so it goes straight on to standard error and
            // the exit status.
            outputEnded = true;
            break;
        }
        const QByteArray piece = chunk.left(qsizetype(count));
        if (outputSink) {
            if (!outputSink(piece)) {
                stop();
                return false;
            }
        } else {
            output += piece;
        }
    }
    return finish();
}

QString SevenZipProcess::failureText() const
{
    // The order matters: a failed start has no exit status, and a signal says more than the
    // partial messages before it. The exit code is named only when standard error holds no text.
    if (!startError.isEmpty())
        return QStringLiteral("cannot start %1: %2").arg(program, startError);
    if (exitSignal != 0)
        return QStringLiteral("%1 was ended by signal %2 (%3)")
            .arg(program)
            .arg(exitSignal)
            .arg(QString::fromLocal8Bit(::strsignal(exitSignal)));
    QStringList lines;
    for (const QByteArray& line : errors.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            lines.append(text);
    }
    QString text = lines.join(QLatin1Char(' '));
    if (text.size() > 2000)
        text = text.left(2000) + QStringLiteral("...");
    if (text.isEmpty())
        text = QStringLiteral("%1 failed with exit code %2").arg(program).arg(exitCode);
    return text;
}

int SevenZipProcess::lastPercent(const QByteArray& chunk)
{
    // Each update starts after the backspaces that erased the one before; the
    // name of the file at work follows its percentage.
    static const QRegularExpression percent(QStringLiteral("^\\s*(\\d{1,3})%"));
    int last = -1;
    for (const QByteArray& piece : chunk.split('\b')) {
        const QRegularExpressionMatch match = percent.match(QString::fromLatin1(piece));
        // In " 12% 3 - 50% off.txt" only the leading 12 counts, as the pattern is tied to the
        // start of the piece. A piece without a percentage keeps the earlier value, and 120 would
        // be cut to 100.
        if (match.hasMatch())
            last = std::min(match.captured(1).toInt(), 100);
    }
    return last;
}

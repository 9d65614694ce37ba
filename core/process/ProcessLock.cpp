#include "core/process/ProcessLock.h"

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A lock file's first line: the holder's process id.
bool namesProcess(const QByteArray& content)
{
    const qsizetype end = content.indexOf('\n');
    bool number = false;
    return end > 0 && content.first(end).toLongLong(&number) > 0 && number;
}

// Removes the lock file at the path when no holder keeps its lock on it: the
// file is locked here first, so that no start takes it meanwhile, and only the
// file that was looked at goes. A lock that names no process yet may be one
// that another start made an instant ago, before it locked and wrote it: it
// goes only once it is old. True when the path is free to take.
bool removeReleased(const QString& path, bool* unreadable)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return errno == ENOENT;
    const auto closeFile = qScopeGuard([descriptor] { ::close(descriptor); });
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0)
        return false;
    struct stat opened
    {
    };
    struct stat current
    {
    };
    if (::fstat(descriptor, &opened) != 0 || ::lstat(name.constData(), &current) != 0 ||
        opened.st_dev != current.st_dev || opened.st_ino != current.st_ino)
        return false;
    QByteArray content(64, '\0');
    const ssize_t read = ::pread(descriptor, content.data(), size_t(content.size()), 0);
    content.truncate(read > 0 ? qsizetype(read) : 0);
    if (!namesProcess(content)) {
        const qint64 modifiedMs = qint64(opened.st_mtim.tv_sec) * 1000 + opened.st_mtim.tv_nsec / 1000000;
        if (QDateTime::currentMSecsSinceEpoch() - modifiedMs < ProcessLock::UnreadableAgeMs)
            return false;
        *unreadable = true;
    }
    return ::unlink(name.constData()) == 0 || errno == ENOENT;
}

} // namespace

bool ProcessLock::take(QLockFile& lock, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    // QLockFile keeps a lock for as long as the process id it names runs this
    // program's name, or runs at all when it is another user's: a holder
    // killed at once leaves its id to whatever the system gives it next.
    if (lock.error() != QLockFile::LockFailedError)
        return false;
    bool nameless = false;
    if (!removeReleased(lock.fileName(), &nameless))
        return false;
    if (unreadable)
        *unreadable = nameless;
    return lock.tryLock(0);
}

#include "core/process/ProcessLock.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLockFile>

bool ProcessLock::take(QLockFile& lock, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    // QLockFile takes over a lock whose process has ended; one that names no
    // process it would keep for ever.
    qint64 pid = 0;
    QString host;
    QString application;
    const qint64 age = QFileInfo(lock.fileName()).lastModified().msecsTo(QDateTime::currentDateTime());
    if (lock.error() != QLockFile::LockFailedError || lock.getLockInfo(&pid, &host, &application) ||
        age < UnreadableAgeMs)
        return false;
    if (unreadable)
        *unreadable = true;
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

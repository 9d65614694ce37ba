/*
 * Gives a file's digests from memory while its identity is unchanged, else by reading it. The
 * identity is taken before and after the read, and the mutex guards only the lookup and the
 * insertion.
 */
#include "core/records/KnownDigests.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

bool KnownDigests::identify(const QString& path, Identity* identity)
{
    struct stat status
    {
    };
    // stat follows links, so the identity is that of the target; folders and devices are turned
    // away.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    identity->device = quint64(status.st_dev);
    identity->inode = quint64(status.st_ino);
    identity->size = qint64(status.st_size);
    // Seconds and nanoseconds in one number: 2 s and 5 ns give 2000000005.
    identity->modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    identity->changedNs = qint64(status.st_ctim.tv_sec) * 1000000000 + status.st_ctim.tv_nsec;
    return true;
}

bool KnownDigests::digest(const QString& path, Digests* out)
{
    const QString key = QFileInfo(path).absoluteFilePath();
    Identity before;
    if (!identify(key, &before))
        return false;
    {
        // Released before the read below, so a long read does not hold up threads asking for other
        // files.
        std::lock_guard lock(m_mutex);
        const auto known = m_known.constFind(key);
        if (known != m_known.constEnd() && known->identity == before) {
            *out = known->digests;
            return true;
        }
    }
    QFile file(key);
    Digests read;
    read.takenAt = QDateTime::currentDateTimeUtc();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !FileDigests::digestFile(file, read.digests))
        return false;
    // A file that changed while it was read is given, as a plain read gives it,
    // but not kept.
    Identity after;
    if (identify(key, &after) && after == before) {
        std::lock_guard lock(m_mutex);
        m_known.insert(key, {after, read});
    }
    *out = read;
    return true;
}

// Removal of a run's work folder through open folders, one level at a time, so
// that neither the length of the extracted paths nor a link inside stops it.

#include "core/integrity/IntegrityCheck.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IntegrityCheck::Steps {

namespace {

// The entries of an open folder, "." and ".." left out.
QList<QByteArray> workFolderEntries(int fd)
{
    QList<QByteArray> names;
    const int listing = ::dup(fd);
    if (listing < 0)
        return names;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(name);
    }
    ::closedir(dir);
    return names;
}

// A folder opened from its parent, never through a link; an extracted folder
// without the owner's permissions gets them first.
int workFolderOpen(int parentFd, const QByteArray& name)
{
    int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && ::fchmodat(parentFd, name.constData(), S_IRWXU, 0) == 0)
        fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info
    {
    };
    if (fd >= 0 && ::fstat(fd, &info) == 0 && (info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(fd, info.st_mode | S_IRWXU);
    return fd;
}

} // namespace

bool removeWorkFolder(const QString& folder)
{
    const QFileInfo info(folder);
    const QByteArray top = QFile::encodeName(info.fileName());
    const int parentFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0)
        return false;
    struct stat topInfo
    {
    };
    if (::fstatat(parentFd, top.constData(), &topInfo, AT_SYMLINK_NOFOLLOW) != 0) {
        const bool gone = errno == ENOENT;
        ::close(parentFd);
        return gone;
    }
    if (!S_ISDIR(topInfo.st_mode)) {
        ::close(parentFd);
        return false;
    }
    // One open folder at a time: its files and empty folders go, the first
    // folder that is not empty is entered, and an emptied folder is left through
    // its real parent (".."), whose next pass removes it.
    int current = workFolderOpen(parentFd, top);
    int depth = 1;
    bool failed = current < 0;
    while (!failed) {
        int next = -1;
        for (const QByteArray& name : workFolderEntries(current)) {
            struct stat entry
            {
            };
            if (::fstatat(current, name.constData(), &entry, AT_SYMLINK_NOFOLLOW) != 0) {
                failed = errno != ENOENT;
            } else if (!S_ISDIR(entry.st_mode)) {
                failed = ::unlinkat(current, name.constData(), 0) != 0 && errno != ENOENT;
            } else if (::unlinkat(current, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
                if (errno != ENOTEMPTY && errno != EEXIST)
                    failed = true;
                else if (next < 0)
                    failed = (next = workFolderOpen(current, name)) < 0;
            }
            if (failed)
                break;
        }
        if (failed) {
            if (next >= 0)
                ::close(next);
            break;
        }
        if (next >= 0) {
            ::close(current);
            current = next;
            ++depth;
            continue;
        }
        if (depth == 1)
            break;
        const int up = ::openat(current, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(current);
        current = up;
        --depth;
        failed = current < 0;
    }
    if (current >= 0)
        ::close(current);
    const bool removed = !failed && ::unlinkat(parentFd, top.constData(), AT_REMOVEDIR) == 0;
    ::close(parentFd);
    return removed;
}

} // namespace IntegrityCheck::Steps

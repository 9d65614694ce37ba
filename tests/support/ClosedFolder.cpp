/*
 * Closes a folder on construction and opens it again on destruction, by mode or by immutable flag
 * depending on the effective user. The outcome is kept in the members: a failed step leaves its
 * reason in m_unavailable and m_errorNumber at 0, which also tells the destructor that there is
 * nothing to undo.
 */
#include "tests/support/ClosedFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Sets or clears the folder's immutable flag; the system's reason when it cannot.
QString setImmutableFlag(const QString& path, bool on)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    int flags = 0;
    QString error;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
    } else {
        // Changes this one bit of the flags just read, so that the folder's other flags survive
        // the write.
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0)
            error = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd);
    return error;
}

} // namespace

ClosedFolder::ClosedFolder(const QString& path) : m_path(path)
{
    if (!QDir().mkpath(path)) {
        m_unavailable = QStringLiteral("the folder %1 could not be made").arg(path);
        return;
    }
    if (::geteuid() != 0) {
        if (::chmod(QFile::encodeName(path).constData(), 0555) != 0)
            m_unavailable = QStringLiteral("chmod: ") + QString::fromLocal8Bit(std::strerror(errno));
        else
            m_errorNumber = EACCES;
        return;
    }
    if (const QString error = setImmutableFlag(path, true); !error.isEmpty()) {
        m_unavailable =
            QStringLiteral("root writes into a folder of any mode, and the file system of %1 takes no immutable "
                           "flag: %2")
                .arg(path, error);
        return;
    }
    m_immutable = true;
    m_errorNumber = EPERM;
}

ClosedFolder::~ClosedFolder()
{
    // The flag is asked first because m_errorNumber is set in both cases; with the flag on, chmod
    // would fail and the folder would stay closed.
    if (m_immutable)
        setImmutableFlag(m_path, false);
    else if (m_errorNumber != 0)
        ::chmod(QFile::encodeName(m_path).constData(), 0755);
}

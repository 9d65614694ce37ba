#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

// A small file system that fills up as a disk does: a tmpfs mounted on the
// folder while it lives, hiding what the folder held, filled to its last byte
// by fill() and given room again by drain(). Mounting needs root: for anyone
// else (or where the system refuses it) unavailable() tells why, for QSKIP.
class FullFileSystem
{
public:
    explicit FullFileSystem(const QString& folder, int megabytes = 48) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            m_unavailable = QStringLiteral("mounting a small file system needs root");
            return;
        }
        QDir().mkpath(folder);
        QProcess mount;
        mount.setProcessChannelMode(QProcess::MergedChannels);
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1m,mode=0700").arg(megabytes), QStringLiteral("tmpfs"), folder});
        if (!mount.waitForFinished(30000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            m_unavailable = QStringLiteral("a tmpfs cannot be mounted on %1 here: %2")
                                .arg(folder, QString::fromLocal8Bit(mount.readAll()).trimmed());
            return;
        }
        m_mounted = true;
    }
    ~FullFileSystem()
    {
        if (!m_mounted)
            return;
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), m_folder});
    }
    FullFileSystem(const FullFileSystem&) = delete;
    FullFileSystem& operator=(const FullFileSystem&) = delete;

    QString unavailable() const { return m_unavailable; }

    // Takes every free byte; true once a write was refused for want of space.
    bool fill()
    {
        const QByteArray path = QFile::encodeName(m_folder + QStringLiteral("/.filler"));
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        bool full = false;
        for (const qsizetype block : {qsizetype(1) << 20, qsizetype(4096), qsizetype(1)}) {
            const QByteArray bytes(block, 'x');
            for (;;) {
                if (::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()))
                    continue;
                full = errno == ENOSPC || full;
                break;
            }
        }
        ::close(fd);
        return full;
    }
    void drain() { QFile::remove(m_folder + QStringLiteral("/.filler")); }

private:
    QString m_folder;
    QString m_unavailable;
    bool m_mounted = false;
};

} // namespace TestSupport

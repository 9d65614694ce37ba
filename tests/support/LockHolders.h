#pragma once

// What the process id of a lock file may name once its holder ended: a process
// that ended, another user's process, a thread of a running process; and the
// lock file itself, as QLockFile writes it.

#include "tests/support/PolledWait.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace TestSupport {

// A thread that tells its id and waits until it is let go.
class WaitingThread : public QThread
{
public:
    QSemaphore started;
    QSemaphore release;
    pid_t id = 0;

    ~WaitingThread() override
    {
        release.release();
        wait();
    }

    // Started, once its id is known.
    pid_t startAndTell()
    {
        start();
        started.acquire();
        return id;
    }

protected:
    void run() override
    {
        id = ::gettid();
        started.release();
        release.acquire();
    }
};

// The id of a process that has ended.
inline qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    return process.waitForFinished() ? pid : 0;
}

// The owner of the running process; this user's when it is not found.
inline uid_t processOwner(qint64 pid)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &info) == 0 ? info.st_uid
                                                                                                  : ::getuid();
}

// A running process of another user and its program's name: as root one that
// `started` runs as "nobody", for any other user the system's first; 0 when
// that is this user's.
inline qint64 otherUsersProcess(QProcess& started, QString* program)
{
    if (::geteuid() != 0) {
        *program = QString::fromUtf8(readBytes(QStringLiteral("/proc/1/comm")).trimmed());
        return processOwner(1) == ::getuid() ? 0 : 1;
    }
    started.start(QStringLiteral("/usr/bin/setpriv"),
                  {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                   QStringLiteral("/bin/sleep"), QStringLiteral("600")});
    if (!started.waitForStarted() || !pollUntil([&] { return processOwner(started.processId()) == 65534; }, 20000, 50))
        return 0;
    *program = QStringLiteral("sleep");
    return started.processId();
}

// A lock file as QLockFile writes it for this program, or for the one named,
// naming the process `pid` as its holder.
inline bool writeLock(const QString& path, qint64 pid, const QString& program = QString())
{
    QByteArray content;
    {
        QLockFile own(path + QStringLiteral(".own"));
        if (!own.tryLock(0))
            return false;
        content = readBytes(own.fileName());
    }
    QList<QByteArray> lines = content.split('\n');
    if (lines.size() < 3)
        return false;
    lines[0] = QByteArray::number(pid);
    if (!program.isEmpty())
        lines[1] = program.toUtf8();
    return writeBytes(path, lines.join('\n'));
}

} // namespace TestSupport

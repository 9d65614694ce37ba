// A lock held for a process's life: taken over once its holder ended, whatever
// the process id it names has become since (another user's process, a thread
// of a process running the program it names, another program of this user),
// never while a holder keeps it, and an empty one only once it is old.

#include "core/process/ProcessLock.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// A thread that tells its id and waits until it is let go.
class WaitingThread : public QThread
{
public:
    QSemaphore started;
    QSemaphore release;
    pid_t id = 0;

protected:
    void run() override
    {
        id = ::gettid();
        started.release();
        release.acquire();
    }
};

// A lock file as QLockFile writes it, naming `pid` and `program` as its holder.
bool writeLock(const QString& path, qint64 pid, const QString& program)
{
    QByteArray content;
    {
        QLockFile own(path + QStringLiteral(".own"));
        if (!own.tryLock(0))
            return false;
        content = TestSupport::readBytes(own.fileName());
    }
    QList<QByteArray> lines = content.split('\n');
    if (lines.size() < 3)
        return false;
    lines[0] = QByteArray::number(pid);
    lines[1] = program.toUtf8();
    return TestSupport::writeBytes(path, lines.join('\n'));
}

bool age(const QString& path, qint64 seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// The id of a process that has ended.
qint64 endedProcess()
{
    QProcess process;
    process.start(QStringLiteral("/bin/true"), {});
    if (!process.waitForStarted())
        return 0;
    const qint64 pid = process.processId();
    return process.waitForFinished() ? pid : 0;
}

uid_t ownerOf(qint64 pid)
{
    struct stat info
    {
    };
    return ::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &info) == 0 ? info.st_uid
                                                                                                  : ::getuid();
}

} // namespace

class TestProcessLock : public QObject
{
    Q_OBJECT

private slots:
    void ownerAfterItsHolderEnded_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<bool>("unreadable");
        QTest::newRow("ended process") << "ended" << true << false;
        // QLockFile counts any process of another user as running.
        QTest::newRow("another user's process") << "other-user" << true << false;
        // A thread id answers signals and shows its process's program.
        QTest::newRow("thread of a process running the named program") << "thread" << true << false;
        QTest::newRow("another program of this user") << "other-program" << true << false;
        QTest::newRow("empty, left long ago") << "empty-old" << true << true;
        // Another start may be about to lock and write it.
        QTest::newRow("empty, just made") << "empty-new" << false << false;
        QTest::newRow("held by a live holder") << "live" << false << false;
    }

    void ownerAfterItsHolderEnded()
    {
        QFETCH(QString, holder);
        QFETCH(bool, taken);
        QFETCH(bool, unreadable);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("qxv.lock"));
        const QString program = QCoreApplication::applicationName();
        QProcess other;
        WaitingThread thread;
        const auto stop = qScopeGuard([&] {
            thread.release.release();
            thread.wait();
            other.kill();
            other.waitForFinished();
        });
        QLockFile live(path);
        if (holder == QLatin1String("ended")) {
            QVERIFY(writeLock(path, endedProcess(), program));
        } else if (holder == QLatin1String("other-user")) {
            // As root a process made another user's; for any other user, the system's first.
            qint64 pid = 1;
            QString name = QString::fromUtf8(TestSupport::readBytes(QStringLiteral("/proc/1/comm")).trimmed());
            if (::geteuid() == 0) {
                other.start(QStringLiteral("/usr/bin/setpriv"),
                            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                             QStringLiteral("--clear-groups"), QStringLiteral("/bin/sleep"), QStringLiteral("600")});
                QVERIFY(other.waitForStarted());
                pid = other.processId();
                QTRY_COMPARE_WITH_TIMEOUT(ownerOf(pid), uid_t(65534), 20000);
                name = QStringLiteral("sleep");
            } else if (ownerOf(pid) == ::getuid()) {
                QSKIP("the system's first process is this user's");
            }
            QVERIFY(writeLock(path, pid, name));
        } else if (holder == QLatin1String("thread")) {
            thread.start();
            thread.started.acquire();
            QVERIFY(thread.id != ::getpid());
            QVERIFY(writeLock(path, thread.id, program));
        } else if (holder == QLatin1String("other-program")) {
            other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("600")});
            QVERIFY(other.waitForStarted());
            QVERIFY(writeLock(path, other.processId(), QStringLiteral("quorvex")));
        } else if (holder.startsWith(QLatin1String("empty"))) {
            QVERIFY(TestSupport::writeBytes(path, QByteArray()));
            if (holder == QLatin1String("empty-old"))
                QVERIFY(age(path, 3600));
        } else {
            QVERIFY(live.tryLock(0));
            // Old, and naming a process long gone: the holder's own lock decides.
            QVERIFY(writeLock(path, endedProcess(), program));
            QVERIFY(age(path, 3600));
        }
        const QByteArray before = TestSupport::readBytes(path);

        QLockFile lock(path);
        bool foundUnreadable = true;
        QCOMPARE(ProcessLock::take(lock, &foundUnreadable), taken);
        QCOMPARE(foundUnreadable, unreadable);
        QCOMPARE(lock.isLocked(), taken);
        qint64 pid = 0;
        QString host;
        QString application;
        if (taken) {
            QVERIFY(lock.getLockInfo(&pid, &host, &application));
            QCOMPARE(pid, QCoreApplication::applicationPid());
            // Held now: a second take fails while this one holds it.
            QLockFile second(path);
            QVERIFY(!ProcessLock::take(second));
        } else {
            // Left as it was.
            QCOMPARE(TestSupport::readBytes(path), before);
        }
    }

    // A holder of another process, killed, leaves the file behind and its
    // lock free: the next start takes it.
    void killedHolderLeavesItFree()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("qxv.lock"));
        QVERIFY(writeLock(path, ::getpid(), QCoreApplication::applicationName()));
        // The shell locks the open file and becomes sleep(1), which keeps it.
        QProcess holder;
        holder.setProcessChannelMode(QProcess::MergedChannels);
        holder.start(QStringLiteral("/bin/bash"),
                     {QStringLiteral("-c"),
                      QStringLiteral("exec 9<\"$0\" && flock --nonblock 9 && echo locked && exec /bin/sleep 600"),
                      path});
        QVERIFY(holder.waitForStarted());
        QByteArray said;
        QVERIFY(QTest::qWaitFor(
            [&] { return (said += holder.readAll()).contains("locked") || holder.state() == QProcess::NotRunning; },
            20000));
        QVERIFY2(holder.state() == QProcess::Running, said.constData());
        QLockFile lock(path);
        QVERIFY(!ProcessLock::take(lock));
        holder.kill();
        QVERIFY(holder.waitForFinished());
        QVERIFY(QFile::exists(path));
        QVERIFY(ProcessLock::take(lock));
    }
};

QTEST_GUILESS_MAIN(TestProcessLock)
#include "tst_process_lock.moc"

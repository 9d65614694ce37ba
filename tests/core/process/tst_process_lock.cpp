// A lock held for a process's life: taken over once its holder ended, whatever
// the process id it names has become since (another user's process, a thread
// of a process running the program it names, another program of this user),
// never while a holder keeps it, and an empty one only once it is old.

#include "core/process/ProcessLock.h"
#include "tests/support/LockHolders.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

using TestSupport::endedProcess;
using TestSupport::writeLock;

bool age(const QString& path, qint64 seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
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
        TestSupport::WaitingThread thread;
        const auto stop = qScopeGuard([&] {
            other.kill();
            other.waitForFinished();
        });
        QLockFile live(path);
        if (holder == QLatin1String("ended")) {
            QVERIFY(writeLock(path, endedProcess(), program));
        } else if (holder == QLatin1String("other-user")) {
            QString name;
            const qint64 pid = TestSupport::otherUsersProcess(other, &name);
            if (pid == 0)
                QSKIP("no process of another user to name");
            QVERIFY(writeLock(path, pid, name));
        } else if (holder == QLatin1String("thread")) {
            const pid_t id = thread.startAndTell();
            QVERIFY(id != ::getpid());
            QVERIFY(writeLock(path, id, program));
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

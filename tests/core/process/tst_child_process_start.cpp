// What a child is given at its start. With only the standard descriptors it
// sees none of the descriptors that this process holds without close-on-exec
// (a file, a listening socket, one high up in the table) but the kept one;
// without it the child holds them all, which is what a recorder or an adb
// server that outlives us would keep. The standard streams still work and a
// program that cannot start is still reported as such. A child leads a process
// group or a session of its own when asked, ends with the thread that started
// it when asked, and starts with the umask it is given.

#include "core/process/ChildProcessStart.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A descriptor of the kind, opened without close-on-exec; -1 on failure.
int openInherited(const QString& kind, const QString& folder)
{
    if (kind == QLatin1String("listening socket")) {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(socket, 1) != 0)
            return -1;
        return socket;
    }
    const int file = ::open(QFile::encodeName(folder + QStringLiteral("/held")).constData(), O_RDWR | O_CREAT, 0600);
    if (kind != QLatin1String("high descriptor") || file < 0)
        return file;
    const int high = ::dup2(file, 1000);
    ::close(file);
    return high;
}

// What the shell started as the child says of the descriptor: "open" or "closed".
QByteArray childSees(int descriptor, bool onlyStandard, int kept = -1)
{
    QProcess child;
    if (onlyStandard) {
        ChildProcessStart start;
        start.keptDescriptor = kept;
        start.applyTo(child);
    }
    child.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("[ -e /proc/$$/fd/%1 ] && echo open || echo closed").arg(descriptor)});
    if (!child.waitForFinished(30000))
        return "no answer";
    return child.readAllStandardOutput().trimmed();
}

// Process group and session of a process: fields 5 and 6 of /proc/<pid>/stat.
QPair<qint64, qint64> groupAndSession(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 3 ? qMakePair(fields.at(2).toLongLong(), fields.at(3).toLongLong())
                             : QPair<qint64, qint64>();
}

// Gone, or ended and waiting to be collected.
bool ended(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray text = file.readAll();
    return text.mid(text.lastIndexOf(')') + 2, 1) == "Z";
}

} // namespace

class TestChildProcessStart : public QObject
{
    Q_OBJECT

private slots:
    void descriptors_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << QStringLiteral("file");
        QTest::newRow("listening socket") << QStringLiteral("listening socket");
        QTest::newRow("high descriptor") << QStringLiteral("high descriptor");
    }

    void descriptors()
    {
        QFETCH(QString, kind);
        QTemporaryDir folder;
        const int descriptor = openInherited(kind, folder.path());
        QVERIFY(descriptor > 2);
        QCOMPARE(childSees(descriptor, false), QByteArray("open"));
        QCOMPARE(childSees(descriptor, true), QByteArray("closed"));
        QCOMPARE(childSees(descriptor, true, descriptor), QByteArray("open"));
        // Ours stays open.
        QVERIFY(::fcntl(descriptor, F_GETFD) >= 0);
        ::close(descriptor);
    }

    void standardStreamsAndStartFailure()
    {
        QProcess child;
        ChildProcessStart().applyTo(child);
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("read line; echo \"$line\"; echo error >&2")});
        QVERIFY(child.waitForStarted());
        child.write("through\n");
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.readAllStandardOutput(), QByteArray("through\n"));
        QCOMPARE(child.readAllStandardError(), QByteArray("error\n"));

        QProcess missing;
        ChildProcessStart().applyTo(missing);
        missing.start(QStringLiteral("/nonexistent/program"), {});
        QVERIFY(!missing.waitForStarted());
        QCOMPARE(missing.error(), QProcess::FailedToStart);
    }

    void grouping_data()
    {
        QTest::addColumn<int>("grouping");
        QTest::newRow("inherited") << int(ChildProcessStart::Grouping::Inherited);
        QTest::newRow("own group") << int(ChildProcessStart::Grouping::OwnGroup);
        QTest::newRow("own session") << int(ChildProcessStart::Grouping::OwnSession);
    }

    void grouping()
    {
        QFETCH(int, grouping);
        ChildProcessStart start;
        start.grouping = ChildProcessStart::Grouping(grouping);
        QProcess child;
        start.applyTo(child);
        child.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(child.waitForStarted());
        const qint64 pid = child.processId();
        const auto [ourGroup, ourSession] = groupAndSession(::getpid());
        const auto [group, session] = groupAndSession(pid);
        child.kill();
        child.waitForFinished();
        QCOMPARE(group, grouping == int(ChildProcessStart::Grouping::Inherited) ? ourGroup : pid);
        QCOMPARE(session, grouping == int(ChildProcessStart::Grouping::OwnSession) ? pid : ourSession);
    }

    // A child can start with another umask than ours (a program that narrows
    // its own and remembers the user's); by default it has ours.
    void fileModeMask()
    {
        const mode_t ours = ::umask(077);
        const auto childMask = [](int mask) {
            ChildProcessStart start;
            start.fileModeMask = mask;
            QProcess child;
            start.applyTo(child);
            child.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("umask")});
            return child.waitForFinished(30000) ? child.readAllStandardOutput().trimmed() : QByteArray("no answer");
        };
        const QByteArray given = childMask(022);
        const QByteArray inherited = childMask(-1);
        ::umask(ours);
        QCOMPARE(given, QByteArray("0022"));
        QCOMPARE(inherited, QByteArray("0077"));
    }

    // The signal comes when the thread that started the child ends, not only
    // with the process.
    void parentDeathSignal()
    {
        qint64 pid = 0;
        QThread* starter = QThread::create([&pid] {
            // Left alive with its child: only the thread's end may end it.
            auto* child = new QProcess;
            ChildProcessStart start;
            start.parentDeathSignal = SIGTERM;
            start.applyTo(*child);
            child->start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
            if (child->waitForStarted())
                pid = child->processId();
        });
        starter->start();
        QVERIFY(starter->wait(30000));
        delete starter;
        QVERIFY(pid > 0);
        QTRY_VERIFY_WITH_TIMEOUT(ended(pid), 10000);
    }
};

QTEST_GUILESS_MAIN(TestChildProcessStart)
#include "tst_child_process_start.moc"

// A child started with only the standard descriptors sees none of the
// descriptors that this process holds without close-on-exec (a file, a
// listening socket, one high up in the table); without it the child holds them
// all, which is what a recorder or an adb server that outlives us would keep.
// The standard streams still work and a program that cannot start is still
// reported as such.

#include "core/process/ChildProcessDescriptors.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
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
QByteArray childSees(int descriptor, bool onlyStandard)
{
    QProcess child;
    if (onlyStandard)
        ChildProcessDescriptors::inheritOnlyStandard(child);
    child.start(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("[ -e /proc/$$/fd/%1 ] && echo open || echo closed").arg(descriptor)});
    if (!child.waitForFinished(30000))
        return "no answer";
    return child.readAllStandardOutput().trimmed();
}

} // namespace

class TestChildProcessDescriptors : public QObject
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
        // Ours stays open.
        QVERIFY(::fcntl(descriptor, F_GETFD) >= 0);
        ::close(descriptor);
    }

    void standardStreamsAndStartFailure()
    {
        QProcess child;
        ChildProcessDescriptors::inheritOnlyStandard(child);
        child.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("read line; echo \"$line\"; echo error >&2")});
        QVERIFY(child.waitForStarted());
        child.write("through\n");
        child.closeWriteChannel();
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.readAllStandardOutput(), QByteArray("through\n"));
        QCOMPARE(child.readAllStandardError(), QByteArray("error\n"));

        QProcess missing;
        ChildProcessDescriptors::inheritOnlyStandard(missing);
        missing.start(QStringLiteral("/nonexistent/program"), {});
        QVERIFY(!missing.waitForStarted());
        QCOMPARE(missing.error(), QProcess::FailedToStart);
    }
};

QTEST_GUILESS_MAIN(TestChildProcessDescriptors)
#include "tst_child_process_descriptors.moc"

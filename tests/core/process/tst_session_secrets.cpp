// The session's secrets leave the process environment once read: gone from the C
// library's copy and zeroed in the block the process was started with, which
// /proc/<pid>/environ shows for the whole life of the process. Checked in a child
// of this test started with the secrets in its environment.

#include "core/process/SessionSecrets.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const char* const ChildVariable = "TST_SESSION_SECRETS_CHILD";

const QList<QPair<QByteArray, QByteArray>> Secrets = {{"VELMO_TOKEN", "token-51a7e0"},
                                                      {"VELMO_MAIL_PASSWORD", "mail-password-c04f"},
                                                      {"MAIL_PASSWORD", "mail-password-9d13"},
                                                      {"VELMO_SECURE_DOWNLOAD_PASSWORD", "archive-password-2b86"}};

// The child: scrubs, then prints its exec-time environment block and what the C
// library still answers.
int runChild()
{
    SessionSecrets::removeFromEnvironment();
    QFile environ(QStringLiteral("/proc/self/environ"));
    if (!environ.open(QIODevice::ReadOnly))
        return 2;
    QByteArray report = environ.readAll();
    for (const auto& [name, value] : Secrets) {
        if (qEnvironmentVariableIsSet(name.constData()))
            report += "\nstill set: " + name;
    }
    QTextStream(stdout) << report.toBase64() << Qt::endl;
    return 0;
}

} // namespace

class TestSessionSecrets : public QObject
{
    Q_OBJECT

private slots:
    void valuesLeaveTheProcessEnvironment()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildVariable, "1");
        environment.insert("TST_SESSION_NEIGHBOUR", "neighbour-kept");
        for (const auto& [name, value] : Secrets)
            environment.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QByteArray block = QByteArray::fromBase64(child.readAllStandardOutput().trimmed());
        QVERIFY(!block.contains("still set: "));

        QVERIFY(block.contains("TST_SESSION_NEIGHBOUR=neighbour-kept"));
        const QByteArray entries = '\0' + block; // every entry follows a zero byte
        for (const auto& [name, value] : Secrets) {
            QVERIFY2(!block.contains(value), name.constData());
            // The name stays, followed by as many zero bytes as the value had.
            const qsizetype at = entries.indexOf('\0' + name + '=');
            QVERIFY2(at >= 0, name.constData());
            QCOMPARE(entries.mid(at + 1 + name.size() + 1, value.size()), QByteArray(value.size(), '\0'));
        }
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    TestSessionSecrets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_session_secrets.moc"

// The secret hand-over: its bytes (every malformed form refused, what is
// accepted reads back whole), and a child of this test that receives it as the
// browser and the recorder do: the secrets arrive, only the expected names are
// taken, the descriptor is closed and its name gone, and the child's
// environment block never held a value.

#include "core/library/SessionVariables.h"
#include "core/process/ChildProcessStart.h"
#include "core/process/SecretHandover.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One binary plays two parts: the test itself, and a child that it starts from its own file. The
// encoding tests build byte strings with entry and call decode and encode directly. The process
// tests go through runChildWith, which passes secrets by a pipe, or just a value for the
// descriptor variable, and starts the child. The child calls receive once and prints a JSON object
// describing its state, which the parent parses and compares. For this to work, main must choose
// the child's part before QTest starts.
const char* const ChildVariable = "TST_SECRET_HANDOVER_CHILD";
// The names the child lets through; a hand-over holding another name is refused whole, as the row
// "another name" shows.
const char* const Expected[] = {"VELMO_TOKEN", "VELMO_MAIL_PASSWORD"};

// The child: receives, then reports what it got and what is left of the hand-over.
int runChild()
{
    // Read before receive, which is expected to remove the variable; afterwards the number to
    // probe would be lost.
    const QByteArray variable = qgetenv(SessionVariables::SecretsDescriptor);
    const SecretHandover::Received received = SecretHandover::receive(Expected);
    QJsonObject secrets;
    // Base64, because a value may hold bytes that are not text and a JSON string could not carry
    // them unchanged.
    for (auto it = received.secrets.cbegin(); it != received.secrets.cend(); ++it)
        secrets.insert(QString::fromLatin1(it.key()), QString::fromLatin1(it.value().toBase64()));
    // An unset variable or one like "3x" gives 0 here, so the "descriptor > 2" test below reports
    // it as not open instead of probing standard input.
    const int descriptor = variable.toInt();
    // Linux shows here the block the process was started with, so removing a variable later does
    // not hide what was passed at the start.
    QFile environ(QStringLiteral("/proc/self/environ"));
    if (!environ.open(QIODevice::ReadOnly))
        return 2;
    const QJsonObject report{{"present", received.present},
                             {"error", received.error},
                             {"secrets", secrets},
                             {"descriptorOpen", descriptor > 2 && ::fcntl(descriptor, F_GETFD) >= 0},
                             {"variableSet", qEnvironmentVariableIsSet(SessionVariables::SecretsDescriptor)},
                             {"environ", QString::fromLatin1(environ.readAll().toBase64())}};
    QTextStream(stdout) << QJsonDocument(report).toJson(QJsonDocument::Compact) << Qt::endl;
    return 0;
}

// With handed set, the secrets go through the pipe and variable is ignored. With handed null, a
// non-null variable is set as it stands, and a null one adds nothing. An empty object means the
// child failed or gave no readable report; a pipe that did not open gives an object with just
// "open", which then fails the check of "present".
QJsonObject runChildWith(const SecretHandover::Secrets* handed, const QString& variable = QString())
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Sends the new process into runChild. Without it the child would run the whole test and start
    // children of its own.
    environment.insert(ChildVariable, "1");
    QProcess child;
    SecretHandover::Pipe handover;
    if (handed) {
        QString error;
        if (!handover.open(*handed, &error))
            return {{"open", error}};
        ChildProcessStart start;
        // Must come before setProcessEnvironment, which takes the environment as it is at that
        // moment.
        handover.handTo(environment, start);
        start.applyTo(child);
    } else if (!variable.isNull()) {
        environment.insert(QLatin1String(SessionVariables::SecretsDescriptor), variable);
    }
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    // Closed after start, since the child has to inherit the descriptor first.
    handover.close();
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(child.readAllStandardOutput()).object();
}

// Written by hand, not with encode, so that the tests hold the format itself: entry("B", "x") is
// "B 1\nx\n", 6 bytes. The length counts the value without its closing line feed.
QByteArray entry(const QByteArray& name, const QByteArray& value)
{
    return name + ' ' + QByteArray::number(value.size()) + '\n' + value + '\n';
}

} // namespace

class TestSecretHandover : public QObject
{
    Q_OBJECT

private slots:
    void decoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray header(SecretHandover::Header);
        QTest::newRow("no secrets") << header << true;
        // A value may be empty: the second entry is "A_1 0\n\n".
        QTest::newRow("two secrets") << header + entry("VELMO_TOKEN", "t") + entry("A_1", "") << true;
        // The explicit 6 is needed: built from the literal alone, the array would end at the zero
        // byte.
        QTest::newRow("value with line feeds, blanks and zero bytes")
            << header + entry("VELMO_MAIL_PASSWORD", QByteArray("a \n\0b\n", 6)) << true;
        QTest::newRow("nothing") << QByteArray() << false;
        QTest::newRow("another version") << "QXVSECRETS/2\n" + entry("A", "b") << false;
        QTest::newRow("lower-case name") << header + entry("velmo_token", "t") << false;
        QTest::newRow("name of 65 characters") << header + entry(QByteArray(65, 'A'), "t") << false;
        QTest::newRow("name of 64 characters") << header + entry(QByteArray(64, 'A'), "t") << true;
        QTest::newRow("empty name") << header + " 1\nt\n" << false;
        QTest::newRow("leading zero") << header + "A 01\nt\n" << false;
        QTest::newRow("sign") << header + "A +1\nt\n" << false;
        // Five bytes are announced, but four follow, the closing line feed among them.
        QTest::newRow("value shorter than said") << header + "A 5\nabc\n" << false;
        // After the one announced byte "a" comes "b" where the closing line feed has to be.
        QTest::newRow("value longer than said") << header + "A 1\nabc\n" << false;
        QTest::newRow("no final line feed") << header + "A 1\na" << false;
        QTest::newRow("name twice") << header + entry("A", "1") + entry("A", "2") << false;
        QTest::newRow("bytes after the last secret") << header + entry("A", "1") + "B" << false;
        QTest::newRow("larger than the whole may be")
            << header + entry("A", QByteArray(SecretHandover::MaximumBytes, 'x')) << false;
        // Its last length has one digit of the five a length may have.
        const QByteArray last = entry("B", "x");
        // The 9 is what entry adds around this value: name, blank, five length digits and two line
        // feeds. Header, first and last then add up to exactly MaximumBytes. A limit whose value
        // length had another number of digits would need another number here.
        const QByteArray first =
            entry("A", QByteArray(SecretHandover::MaximumBytes - header.size() - last.size() - 9, 'x'));
        QTest::newRow("as large as the whole may be") << header + first + last << true;
        // The length stays one digit, so "xy" adds exactly one byte to the row above.
        QTest::newRow("one byte larger") << header + first + entry("B", "xy") << false;
    }

    // Accepted bytes are also encoded and decoded again. If encode refused them and returned
    // nothing, decode would refuse that too, as in the row "nothing", and the comparison would
    // fail.
    void decoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const std::optional<SecretHandover::Secrets> decoded = SecretHandover::decode(bytes);
        QCOMPARE(decoded.has_value(), accepted);
        if (decoded)
            QCOMPARE(SecretHandover::decode(SecretHandover::encode(*decoded)), decoded);
    }

    void encoding()
    {
        // Given in reverse, to show that the entries come out in the order of their names.
        const SecretHandover::Secrets secrets{{"VELMO_TOKEN", "bearer"}, {"QUORVEX_RECORDER_IPC_SECRET", "0f"}};
        QCOMPARE(SecretHandover::encode(secrets), QByteArray(SecretHandover::Header) +
                                                      entry("QUORVEX_RECORDER_IPC_SECRET", "0f") +
                                                      entry("VELMO_TOKEN", "bearer"));
        // A refusal is an empty array, distinct from no secrets at all, which still has the
        // header.
        QCOMPARE(SecretHandover::encode({{"bad name", "x"}}), QByteArray());
        QCOMPARE(SecretHandover::encode({{"A", QByteArray(SecretHandover::MaximumBytes, 'x')}}), QByteArray());
        SecretHandover::Pipe pipe;
        QString error;
        QVERIFY(!pipe.open({{"A", QByteArray(SecretHandover::MaximumBytes, 'x')}}, &error));
        QVERIFY(!error.isEmpty());
    }

    void childReceivesOnce_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("error");
        QTest::newRow("expected names") << QByteArray("VELMO_MAIL_PASSWORD") << QString();
        QTest::newRow("another name") << QByteArray("VELMO_SECURE_DOWNLOAD_PASSWORD")
                                      << QStringLiteral("the secret hand-over holds an unexpected secret "
                                                        "VELMO_SECURE_DOWNLOAD_PASSWORD");
    }

    // The token is an expected name in both rows, so the second shows that one unexpected name
    // costs the child the expected secret as well.
    void childReceivesOnce()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, error);
        const QByteArray password("p\xc3\xa4ss \nword-5d1e");
        const SecretHandover::Secrets handed{{"VELMO_TOKEN", "token-8c2f31"}, {name, password}};
        const QJsonObject report = runChildWith(&handed);
        QVERIFY(!report.isEmpty());
        QVERIFY(report["present"].toBool());
        QCOMPARE(report["error"].toString(), error);
        const QJsonObject secrets = report["secrets"].toObject();
        if (error.isEmpty()) {
            QCOMPARE(secrets.size(), 2);
            QCOMPARE(QByteArray::fromBase64(secrets["VELMO_TOKEN"].toString().toLatin1()), "token-8c2f31");
            QCOMPARE(QByteArray::fromBase64(secrets[QString::fromLatin1(name)].toString().toLatin1()), password);
        } else {
            QVERIFY(secrets.isEmpty());
        }
        QVERIFY(!report["descriptorOpen"].toBool());
        QVERIFY(!report["variableSet"].toBool());
        const QByteArray environ = QByteArray::fromBase64(report["environ"].toString().toLatin1());
        // Shows that the block was really read and still has the variable's name, so that the two
        // searches below mean something.
        QVERIFY(environ.contains(QByteArray(SessionVariables::SecretsDescriptor) + '='));
        QVERIFY(!environ.contains("token-8c2f31"));
        // The part of the password after its line feed, enough to find it by.
        QVERIFY(!environ.contains("word-5d1e"));
    }

    // A descriptor that names no hand-over is an error; no name, no hand-over.
    void childWithoutHandover_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<bool>("present");
        QTest::newRow("no variable") << QString() << false;
        // Open in the child, yet refused: a standard stream does not count as a hand-over.
        QTest::newRow("standard input") << QStringLiteral("0") << true;
        QTest::newRow("not a number") << QStringLiteral("3x") << true;
        QTest::newRow("closed descriptor") << QStringLiteral("987") << true;
    }

    void childWithoutHandover()
    {
        QFETCH(QString, variable);
        QFETCH(bool, present);
        const QJsonObject report = runChildWith(nullptr, variable);
        QVERIFY(!report.isEmpty());
        QCOMPARE(report["present"].toBool(), present);
        // "present" means that the variable was set, not that secrets came; here each such case
        // must bring an error.
        QCOMPARE(report["error"].toString().isEmpty(), !present);
        QVERIFY(report["secrets"].toObject().isEmpty());
        QVERIFY(!report["variableSet"].toBool());
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // After the application object, which the child shares, and before qExec, whose output would
    // mix with the JSON on standard output.
    if (qEnvironmentVariableIsSet(ChildVariable))
        return runChild();
    TestSecretHandover test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_secret_handover.moc"

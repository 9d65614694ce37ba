// The browser instance launcher with a real child program (a Python stand-in
// that records its argument, environment and the commands it reads), the
// memory figure against ps, and the CRC functions.

#include "core/bridges/BrowserProcess.h"
#include "core/bridges/crc.h"
#include "core/objects/BrowserInstanceBase.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// Leads a launcher through the life of one child program: server up, child started, commands sent,
// close and exit. The child appends JSON lines to a log, which records and actions turn into lists
// that the tests poll, because the child runs at its own pace. initTestCase comes first and points
// the settings at the folder that holds the child program. The other tests cover refused programs,
// path resolution and the two checksum functions.
class Launcher : public BrowserProcess
{
public:
    using BrowserProcess::BrowserProcess;
    QByteArray received;
    // Reading everything at each call drains the socket; the bytes are kept in order of arrival.
    void proceessData() override { received += socket()->readAll(); }
};

// Reads the whole log afresh at each call, so it can be polled while the child is still writing.
// The closing line feed leaves an empty last piece after the split, which is skipped so that it
// does not count as a record.
QList<QJsonObject> records(const QString& path)
{
    QList<QJsonObject> lines;
    for (const QByteArray& line : TestSupport::readBytes(path).split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

// Records without a command are passed over, so positions differ from those in the log: after the
// two start-up records, entry 0 here is record 2 there.
QStringList actions(const QList<QJsonObject>& lines)
{
    QStringList found;
    for (const QJsonObject& line : lines) {
        if (line.contains("command"))
            found << line.value("command").toObject().value("action").toString();
    }
    return found;
}

} // namespace

class TestBrowserProcess : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString settings = m_folder.filePath(QStringLiteral("services.json"));
        QVERIFY(TestSupport::writeBytes(
            settings,
            QJsonDocument(QJsonObject{{"browserInstanceFolder", TestSupport::fixture(QStringLiteral("launcher"))}})
                .toJson()));
        // Set before a test asks for a program path, since plain program names are resolved
        // against the folder named in this settings file.
        qputenv("QUORVEX_SERVICES_FILE", settings.toUtf8());
    }

    void childTakesCommands()
    {
        BrowserInstanceBase instance;
        auto* launcher = new Launcher(&instance);
        // The letter w and 12 random hexadecimal digits give a new name in each run, so parallel
        // runs do not meet at one socket in the common temporary folder.
        const QString window = QStringLiteral("w") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        const QString prefix = QStringLiteral("qvx-launcher-test-");
        const QString serverPath = QDir::tempPath() + QLatin1Char('/') + prefix + window;
        // A stale socket file of the same name does not stop the server.
        QVERIFY(TestSupport::writeBytes(serverPath, "stale"));
        // The name must be set before the server starts, because the socket path is the prefix
        // followed by the window name.
        launcher->setWindowName(window);
        launcher->StartServer(prefix);
        // The mask keeps the read and write bits for others, and the result must be empty. The
        // owner's and group's bits are not looked at.
        QCOMPARE(QFileInfo(serverPath).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());

        const QString log = m_folder.filePath(window + QStringLiteral(".log"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LAUNCHER_TEST_LOG"), log);
        environment.insert(QStringLiteral("LAUNCHER_TEST_SERVER"), serverPath);
        unsigned long long before = 77;
        // With no child running the call still returns true and leaves the variable as it was.
        QVERIFY(launcher->MemUsage(before));
        QCOMPARE(before, 77ULL);
        launcher->update(BrowserProcess::UpdateData); // nobody connected: nothing
        QSignalSpy exited(launcher, &BrowserProcess::exited);
        launcher->start(environment, QStringLiteral("instance_child.py"));
        // start adds the window name to the caller's own environment object, which is why it can
        // be read back here.
        QCOMPARE(environment.value(QStringLiteral("VELMO_WINDOW_NAME")), window);
        // The first record holds the argument and window name, the second the process id; both are
        // needed below.
        QTRY_VERIFY_WITH_TIMEOUT(records(log).size() >= 2, 20000);
        QCOMPARE(records(log).at(0).value("argv").toArray(), QJsonArray{window});
        QCOMPARE(records(log).at(0).value("window").toString(), window);

        // A second local client is refused; the child's channel stays.
        QLocalSocket intruder;
        intruder.connectToServer(serverPath);
        QTRY_COMPARE_WITH_TIMEOUT(intruder.state(), QLocalSocket::UnconnectedState, 10000);

        // Memory of the idle child: statm's resident pages against ps (KiB).
        const int pid = records(log).at(1).value("pid").toInt();
        // Both figures are taken in one pass and must match exactly, so a pass in which the
        // child's memory changed in between is repeated for up to ten seconds. ps counts in KiB:
        // 10,000 there means 10,240,000 bytes.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                unsigned long long bytes = 0;
                int code = -1;
                const QByteArray rss = TestSupport::runWithInput(QStringLiteral("/usr/bin/ps"),
                                                                 {"-o", "rss=", "-p", QString::number(pid)}, {}, &code);
                return launcher->MemUsage(bytes) && code == 0 && bytes > 0 &&
                       bytes == rss.trimmed().toULongLong() * 1024;
            }(),
            10000);

        launcher->update(BrowserProcess::StartEdit);
        launcher->update(BrowserProcess::UpdateRegex);
        launcher->update(BrowserProcess::UpdateTheme);
        // The value 42 goes out as updateTheme as well, hence that entry twice in the expected
        // list.
        launcher->update(BrowserProcess::UpdateAction(42));
        QTRY_COMPARE_WITH_TIMEOUT(actions(records(log)).size(), 4, 20000);
        QCOMPARE(actions(records(log)), QStringList({"start_edit", "UpdateRegex", "updateTheme", "updateTheme"}));
        // This fixes the text on the wire: indented JSON with a line feed at its end.
        QCOMPARE(records(log).at(2).value("text").toString(), QStringLiteral("{\n    \"action\": \"start_edit\"\n}\n"));

        launcher->destroy();
        QTRY_COMPARE_WITH_TIMEOUT(actions(records(log)).size(), 5, 20000);
        QCOMPARE(actions(records(log)).last(), QStringLiteral("close"));
        QTRY_COMPARE_WITH_TIMEOUT(exited.size(), 1, 20000);
        // A second destroy and a later update must send nothing. The zero wait lets pending events
        // run first, so a queued command would have its chance to go out before the count is
        // compared with 5.
        launcher->destroy(); // nothing left to do
        launcher->update(BrowserProcess::StartEdit);
        QTest::qWait(0);
        QCOMPARE(actions(records(log)).size(), 5);
        QVERIFY(!QFile::exists(serverPath));
    }

    void refusedPrograms_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("relative-with-folder") << "./instance_child.py";
        QTest::newRow("missing") << "no-such-browser";
        QTest::newRow("empty") << "";
    }

    void refusedPrograms()
    {
        QFETCH(QString, program);
        BrowserInstanceBase instance;
        auto* launcher = new Launcher(&instance);
        launcher->setWindowName(QStringLiteral("never"));
        QSignalSpy exited(launcher, &BrowserProcess::exited);
        QProcessEnvironment environment;
        launcher->start(environment, program);
        // A program that cannot be started is reported through the same signal as a child that
        // ended, so a caller has one thing to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(exited.size(), 1, 10000);
        unsigned long long bytes = 5;
        QVERIFY(launcher->MemUsage(bytes));
        QCOMPARE(bytes, 5ULL);
    }

    void programPaths()
    {
        // A plain name is placed in the configured folder, an absolute path is only tidied
        // (/opt/b/../x becomes /opt/x), and a relative path with a folder part gives an empty
        // string.
        QCOMPARE(BrowserProcess::programPath(QStringLiteral("child")),
                 QDir(TestSupport::fixture(QStringLiteral("launcher"))).filePath(QStringLiteral("child")));
        QCOMPARE(BrowserProcess::programPath(QStringLiteral("/opt/b/../x")), QStringLiteral("/opt/x"));
        QCOMPARE(BrowserProcess::programPath(QStringLiteral("sub/child")), QString());
    }

    void checksums()
    {
        crcInit();
        const QByteArray check("123456789");
        const auto* bytes = reinterpret_cast<const unsigned char*>(check.constData());
        // From a bit-by-bit model of the same register, outside this code.
        QCOMPARE(crcFast(bytes, int(check.size())), crc(0xa5c0a0012976b444ULL));
        QCOMPARE(crcSlow(bytes, int(check.size())), crc(0xa5c0a0012976b444ULL));
        // No input at all gives a value with all 64 bits set.
        QCOMPARE(crcFast(bytes, 0), crc(0xffffffffffffffffULL));
        // Lengths run from 0 to 199, as bounded leaves out its upper end. crcSlow has matched the
        // known value above, so it can serve as the reference for random data.
        for (int round = 0; round < 50; ++round) {
            QByteArray data(QRandomGenerator::global()->bounded(200), Qt::Uninitialized);
            for (char& c : data)
                c = char(QRandomGenerator::global()->bounded(256));
            const auto* raw = reinterpret_cast<const unsigned char*>(data.constData());
            QCOMPARE(crcFast(raw, int(data.size())), crcSlow(raw, int(data.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestBrowserProcess)

#include "tst_browser_process.moc"

// The case manager's configuration against the stand-in's content service: the
// first start, the merge of the remote sections, what an empty, broken or held
// download leaves, the settings read with their defaults, the saving setters and
// a save cut off by a kill.

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "manager/settings/Configuration.h"
#include "tests/support/StandinServer.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>

namespace {

// Shared between the message handler, which appends, and the tests, which filter it. init() clears
// it before each test and each data row, so a count such as "exactly one message" covers that row
// alone.
QStringList configurationTestLog;

// Debug messages are dropped and nothing is passed on, so a warning shows up in the test output
// only when a test prints the log itself.
void configurationTestHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg)
        configurationTestLog.append(message);
}

// A missing or unreadable file gives empty bytes, the same as an empty file. Where the difference
// matters, a test has to ask QFile::exists as well.
QByteArray configurationBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The folder must exist already, since QFile does not create parents. A failed check marks the
// running test as failed but by default returns only from this helper, so the caller goes on.
void configurationWrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// jq -e of the expression on the file: true when it holds.
bool jqHolds(const QString& file, const QString& expression)
{
    // With -e the exit code follows the last result: 0 for a value other than false or null, 1 for
    // those two, and another code when the file does not parse. A broken file therefore counts as
    // "does not hold".
    QProcess jq;
    jq.start("/usr/bin/jq", {"-e", expression, file});
    jq.waitForFinished(30000);
    return jq.exitStatus() == QProcess::NormalExit && jq.exitCode() == 0;
}

// The local state the tests start from. Several tests compare it byte for byte or edit it as text,
// so its spacing counts too. The members no remote body contains (keptAtRoot, ownedByBrowser,
// proxy) show what a merge must leave alone, "video" differs from the remote one, and the time
// zone carries blanks at both ends to show that they are trimmed.
const QByteArray ConfigurationDefault = R"({
    "keptAtRoot": {"a": 1},
    "qtwebengine_full_user_agent": ["old agent"],
    "configuration": {
        "general": {"datafolder": "/cases", "language": "de", "ownedByBrowser": "x", "displayTimeZone": " Europe/Rome ",
                    "ask4comment": false, "logEnabled": true, "customReportLogo": "bG9nbw=="},
        "proxy": {"enabled": true, "host": "proxy.example", "port": 3128},
        "network.tshark": {"enabled": true, "unix": "/usr/bin/tshark-test"},
        "browser.general": {"defaultagent": "local agent", "agents": ["local agent"]},
        "video": {"local": true}
    }
})";

// Holds a section that belongs under "configuration", one member that belongs at the root, and
// "other", which must not reach the merged file. The four agents are all different, so the order
// in which they are listed can be checked.
const QByteArray RemoteBrowser = R"({"browser.general": {"defaultagent": "C", "agents": ["A", "B"], "agent": "D"},
    "qtwebengine_full_user_agent": ["remote agent"], "other": 1})";
const QByteArray RemoteVideo = R"({"video": {"remote": true}})";
const QByteArray RemoteAutoTest = R"({"auto.test": {"enabled": false}})";
// Unlike the other three bodies this one is not merged: it ends up unchanged as a file of its own,
// domains_settings.json.
const QByteArray RemoteDomains = R"({"version": "1.0.0.0", "domains": [{"example.org": {}}],
    "generic.expander": {"script": ""}})";

} // namespace

// Building a Configuration is the action under test in most cases: the constructor loads the file,
// downloads and merges before it returns, so the checks can follow on the next line. Qt Test calls
// initTestCase() once, init() before each test and each data row, and cleanupTestCase() at the
// end. Results are read both through the object's getters and from the file with jq, so that a
// value held in memory but not saved is noticed.
class TestConfiguration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;
    QString m_content;
    QString m_program;

    // Lies below "app", which init() removes. A test that needs a file of its own here has to
    // create app/config first.
    QString configPath() const { return m_dir.filePath("app/config/config.json"); }

    void serve(const QString& name, const QByteArray& bytes) { configurationWrite(m_content + "/" + name, bytes); }
    void behave(const QByteArray& table) { configurationWrite(m_content + "/standin-behaviour.json", table); }
    QStringList requests() const
    {
        // One line for each request, such as "http GET /content/desktop_domains_settings.json".
        // Without a log file the list is empty.
        const QString log = QString::fromUtf8(configurationBytes(m_dir.filePath("requests.log")));
        return log.split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        // Replaces the handler Qt Test has set up, and stays in place for all tests of this
        // process.
        qInstallMessageHandler(configurationTestHandler);
        QFile services(m_dir.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        // Keeps the wait for a held download short; the value is a string, not a number. It has to
        // be in place before the first Configuration is built.
        services.write(R"({"contentDownloadTimeoutMs": "3000"})");
        services.close();
        qputenv("QUORVEX_SERVICES_FILE", services.fileName().toUtf8());

        m_content = m_dir.filePath("content");
        m_program = m_dir.filePath("program");
        QVERIFY(QDir().mkpath(m_content));
        QVERIFY(QDir().mkpath(m_program));
        QString error;
        QVERIFY2(m_standin.start(m_dir.filePath("standin"), &error, 30000,
                                 {"--content-dir", m_content, "--request-log", m_dir.filePath("requests.log")}),
                 qPrintable(error));
        SystemVars::GetInstance()->contentServer = m_standin.url("content/").toString();
        // The logo that customReportLogo() falls back to when the file stores none;
        // defaultsOfAnEmptyFile() expects exactly this text.
        SystemVars::GetInstance()->appLogo.data = "YXBwbG9nbw==";
        FileSystemUtil::AppDataDir = m_dir.filePath("app");
        // The default files ship in the working directory.
        QVERIFY(QDir::setCurrent(m_program));
        // These are the files a first start copies to app/config. They stay unchanged during the
        // run, so each test without a file of its own begins with the same defaults.
        configurationWrite(m_program + "/config.json", ConfigurationDefault);
        configurationWrite(m_program + "/osint.user.json", "{\"user\": []}");
    }

    // Puts back everything a previous test or row may have changed: saved files, request log,
    // remote bodies (one row deletes one), behaviour table, message log and screen size. Without
    // it the result of a test would depend on the order of the tests.
    void init()
    {
        // With the application data gone, the next Configuration goes through a first start unless
        // the test writes a config.json itself.
        QDir(m_dir.filePath("app")).removeRecursively();
        QFile::remove(m_dir.filePath("requests.log"));
        serve("desktop_config_browser.json", RemoteBrowser);
        serve("desktop_config_video.json", RemoteVideo);
        serve("desktop_config_auto_test.json", RemoteAutoTest);
        serve("desktop_domains_settings.json", RemoteDomains);
        behave("{}");
        configurationTestLog.clear();
        // screenSize() sets this variable for the whole process; left in place it would change the
        // 1280 by 600 that firstStart() expects.
        qunsetenv("RESOLUTION");
    }

    void firstStart()
    {
        Configuration configuration;
        QVERIFY(QFile::exists(configPath()));
        QCOMPARE(configurationBytes(m_dir.filePath("app/config/osint.user.json")), QByteArray("{\"user\": []}"));
        QCOMPARE(configurationBytes(m_dir.filePath("app/config/domains_settings.json")), RemoteDomains);

        // Remote sections replaced whole, everything else kept.
        const QString file = configPath();
        // Compares the whole object, so a leftover "local": true from the default file would fail
        // the check.
        QVERIFY(jqHolds(file, R"(.configuration.video == {"remote": true})"));
        QVERIFY(jqHolds(file, R"(.configuration."auto.test" == {"enabled": false})"));
        QVERIFY(jqHolds(
            file, R"(.configuration."browser.general" == {"defaultagent": "C", "agents": ["A", "B"], "agent": "D"})"));
        // This member sits at the root of the file, beside "configuration", and is still taken
        // from the browser body.
        QVERIFY(jqHolds(file, R"(.qtwebengine_full_user_agent == ["remote agent"])"));
        QVERIFY(jqHolds(
            file, R"(.configuration.general.ownedByBrowser == "x" and .configuration.general.datafolder == "/cases")"));
        QVERIFY(jqHolds(file, R"(.configuration.proxy == {"enabled": true, "host": "proxy.example", "port": 3128})"));
        QVERIFY(jqHolds(file, R"(.keptAtRoot == {"a": 1} and (has("other") | not))"));

        // Settings read from the merged file.
        QCOMPARE(configuration.dataFolder(), "/cases");
        QCOMPARE(configuration.defaultAgent(), "C");
        // The order is "agent" (D), then "defaultagent" (C), then the "agents" list (A, B).
        QCOMPARE(configuration.agents(), QVariantList({"D", "C", "A", "B"}));
        QCOMPARE(configuration.displayTimeZone(), "Europe/Rome");
        QCOMPARE(configuration.ask4Comment(), false);
        QCOMPARE(configuration.logEnabled(), true);
        QCOMPARE(configuration.customReportLogo(), "bG9nbw==");
        QVERIFY(configuration.networkCaptureEnabled);
        QCOMPARE(configuration.tsharkPath, "/usr/bin/tshark-test");
        // The file stores no path for it, so the default below the working directory applies.
        QCOMPARE(configuration.ytdlpPath(), m_program + "/YT-DLP/yt-dlp");
        QCOMPARE(configuration.Width, 1280);
        QCOMPARE(configuration.Height, 600);
        // Nothing is stored for category 1; the getter still returns all four keys, with false and
        // empty strings.
        QVERIFY(configuration.reportCustomization(1) ==
                QVariantMap({{"enabled", false}, {"logo", ""}, {"title", ""}, {"subtitle", ""}}));
    }

    // With one remote body empty, not JSON or lacking its member, or a download
    // that fails, the sections stay as they were.
    void remoteSectionsKept_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("behaviour");
        // Tells the two outcomes apart. If a body is empty or does not arrive, no section is
        // merged and the file keeps its exact bytes, although the other two downloads succeeded.
        // If a body arrives but cannot be used, only its own section is left out.
        QTest::addColumn<bool>("byteIdentical");

        QTest::newRow("empty video") << "desktop_config_video.json" << QByteArray() << QByteArray("{}") << true;
        QTest::newRow("empty browser") << "desktop_config_browser.json" << QByteArray() << QByteArray("{}") << true;
        // "<deleted>" is not served: remoteSectionsKept() takes it as the sign to remove the file
        // from the content folder.
        QTest::newRow("missing auto test")
            << "desktop_config_auto_test.json" << QByteArray("<deleted>") << QByteArray("{}") << true;
        // The body itself is good here; it is the held answer that makes the download fail.
        QTest::newRow("held browser") << "desktop_config_browser.json" << RemoteBrowser
                                      << QByteArray(R"({"desktop_config_browser.json": {"hold": true}})") << true;
        QTest::newRow("error page video")
            << "desktop_config_video.json" << QByteArray("<html>busy</html>") << QByteArray("{}") << false;
        QTest::newRow("video without member")
            << "desktop_config_video.json" << QByteArray(R"({"videos": {}})") << QByteArray("{}") << false;
    }

    void remoteSectionsKept()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, behaviour);
        QFETCH(bool, byteIdentical);
        QVERIFY(QDir().mkpath(m_dir.filePath("app/config")));
        // Starts from an existing file instead of a first start, so the comparison below is
        // against bytes the test wrote itself.
        configurationWrite(configPath(), ConfigurationDefault);
        if (body == "<deleted>")
            QFile::remove(m_content + "/" + name);
        else
            serve(name, body);
        behave(behaviour);

        {
            // The inner block ends the object's life before the file is read, so anything written
            // on destruction would be seen as well.
            Configuration configuration;
        }
        if (byteIdentical) {
            QCOMPARE(configurationBytes(configPath()), ConfigurationDefault);
        } else {
            // The other two sections merge; the broken one keeps its local value.
            QVERIFY(jqHolds(configPath(), R"(.configuration.video == {"local": true})"));
            // Shows that the merge did run: without this check a merge that was skipped altogether
            // would pass too.
            QVERIFY(jqHolds(configPath(), R"(.configuration."auto.test" == {"enabled": false})"));
        }
    }

    // A held download ends at the bound: start-up goes on, the log names it.
    void heldDownloadsEndAtTheBound()
    {
        // Holds one of the merged sections and the domain settings, which are fetched on their
        // own, so both download paths run into the time limit.
        behave(R"({"desktop_config_video.json": {"hold": true}, "desktop_domains_settings.json": {"hold": true}})");
        QElapsedTimer timer;
        timer.start();
        {
            Configuration configuration;
        }
        // A loose upper limit that tells "ends" from "hangs"; it does not measure the configured
        // timeout.
        QVERIFY(timer.elapsed() < 60000);
        QVERIFY2(configurationTestLog.filter("Configuration download failed: desktop_config_video.json").size() == 1,
                 qPrintable(configurationTestLog.join('\n')));
        // Named once by the configuration, once (by its path) by the failed request.
        QCOMPARE(configurationTestLog
                     .filter(QRegularExpression(
                         QStringLiteral("^(?!.*Network request failed).*desktop_domains_settings\\.json")))
                     .size(),
                 1);
        QCOMPARE(configurationTestLog
                     .filter(QRegularExpression(
                         QStringLiteral("Network request failed.*path=\\S*/desktop_domains_settings\\.json")))
                     .size(),
                 1);
        // value(0) gives an empty string when nothing matched, so a missing message fails the
        // comparison instead of reading past the end of the list.
        QCOMPARE(configurationTestLog.filter("Domain settings update source=cloud").value(0),
                 "Domain settings update source=cloud local=invalid candidate=invalid reason=network-error");
        // A failed download must not leave an empty or partial file behind.
        QVERIFY(!QFile::exists(m_dir.filePath("app/config/domains_settings.json")));
        // The first start has still copied the default file, but no section was merged into it.
        QCOMPARE(configurationBytes(configPath()), ConfigurationDefault);
    }

    void noCloudUpdateFetchesNoSections()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath("app/config")));
        QByteArray local = ConfigurationDefault;
        // Edits the text instead of going through QJsonDocument, so all other bytes stay the same
        // and the byte comparison below remains meaningful.
        local.replace("\"keptAtRoot\"", "\"update.from.cloud\": false, \"keptAtRoot\"");
        configurationWrite(configPath(), local);
        {
            Configuration configuration;
        }
        QCOMPARE(configurationBytes(configPath()), local);
        // The switch stops the three section downloads but not the domain settings, which are
        // still requested once.
        QCOMPARE(requests(), QStringList{"http GET /content/desktop_domains_settings.json"});
    }

    void screenSize_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Only the first two parts count; the colour depth is ignored.
        QTest::newRow("with depth") << QByteArray("1920x1080x24") << 1920 << 1080;
        // An empty part differs from a missing one: "1920x" gives height 0, while "1920" keeps the
        // default of 600.
        QTest::newRow("empty height") << QByteArray("1920x") << 1920 << 0;
        QTest::newRow("no height") << QByteArray("1920") << 1920 << 600;
        // Text that is no number gives 0, and so does 99999999999, which is beyond the largest
        // int, 2147483647.
        QTest::newRow("not numbers") << QByteArray("wide x 99999999999") << 0 << 0;
    }

    void screenSize()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, width);
        QFETCH(int, height);
        // Has to be set before the object is built, because the size is read during construction.
        qputenv("RESOLUTION", value);
        Configuration configuration;
        QCOMPARE(configuration.Width, width);
        QCOMPARE(configuration.Height, height);
        QVERIFY(!configuration.isFullScreen);
    }

    void defaultsOfAnEmptyFile()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath("app/config")));
        // Switching the update off keeps the remote sections out, so what the getters return are
        // the defaults.
        configurationWrite(configPath(), "{\"update.from.cloud\": false}");
        Configuration configuration;
        QCOMPARE(configuration.customReportLogo(), "YXBwbG9nbw==");
        // Without any agent the list holds one empty string; it is not an empty list.
        QCOMPARE(configuration.agents(), QVariantList{QString()});
        QCOMPARE(configuration.displayTimeZone(), "UTC");
        QVERIFY(configuration.ask4Comment());
        QVERIFY(!configuration.logEnabled());
        // No data folder: the application data folder.
        QCOMPARE(configuration.dataFolder(), FileSystemUtil::AppDataDir);
    }

    // Each saving setter writes its key and keeps every member it does not own.
    void savingSetters_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expression");
        // False for properties that change in memory and emit their signal but are not written to
        // the file; those rows need no jq expression.
        QTest::addColumn<bool>("saves");

        QTest::newRow("dataFolder") << "dataFolder" << QVariant("/other")
                                    << R"(.configuration.general.datafolder == "/other")" << true;
        QTest::newRow("defaultAgent") << "defaultAgent" << QVariant("E")
                                      << R"(.configuration."browser.general".defaultagent == "E")" << true;
        QTest::newRow("dohServers") << "dohServers" << QVariant("https://dns.example/q")
                                    << R"(.configuration.general.doh == "https://dns.example/q")" << true;
        QTest::newRow("ask4Comment") << "ask4Comment" << QVariant(true)
                                     << R"(.configuration.general.ask4comment == true)" << true;
        QTest::newRow("logEnabled") << "logEnabled" << QVariant(false)
                                    << R"(.configuration.general.logEnabled == false)" << true;
        QTest::newRow("customReportTitle") << "customReportTitle" << QVariant("Title")
                                           << R"(.configuration.general.customReportTitle == "Title")" << true;
        QTest::newRow("customReportSubtitle") << "customReportSubtitle" << QVariant("Sub")
                                              << R"(.configuration.general.customReportSubtitle == "Sub")" << true;
        QTest::newRow("customReportLogoEnabled") << "customReportLogoEnabled" << QVariant(true)
                                                 << R"(.configuration.general.customReportLogoEnabled == true)" << true;
        QTest::newRow("ytdlpPath") << "ytdlpPath" << QVariant("/opt/yt-dlp")
                                   << R"(.configuration.general.ytdlp == "/opt/yt-dlp")" << true;
        // The value is normalised before it is saved: "SYSTEM" is stored as "system".
        QTest::newRow("displayTimeZone") << "displayTimeZone" << QVariant("SYSTEM")
                                         << R"(.configuration.general.displayTimeZone == "system")" << true;
        QTest::newRow("dohType") << "dohType" << QVariant(2) << "" << false;
        QTest::newRow("agents") << "agents" << QVariant(QVariantList{"X"}) << "" << false;
    }

    void savingSetters()
    {
        QFETCH(QString, property);
        QFETCH(QVariant, value);
        QFETCH(QString, expression);
        QFETCH(bool, saves);
        Configuration configuration;
        const QByteArray before = configurationBytes(configPath());
        // The property is looked up by name, so one body serves all rows. With a misspelt name the
        // property is invalid and the write below fails.
        const QMetaProperty meta =
            configuration.metaObject()->property(configuration.metaObject()->indexOfProperty(qPrintable(property)));
        QSignalSpy changed(&configuration, meta.notifySignal());
        QVERIFY(meta.write(&configuration, value));
        // The spy listens to the notify signal the property declares, so this also checks that the
        // setter emits that very signal, and once.
        QCOMPARE(changed.size(), 1);
        if (!saves) {
            QCOMPARE(configurationBytes(configPath()), before);
            return;
        }
        QVERIFY2(jqHolds(configPath(), expression), qPrintable(configurationBytes(configPath())));
        QVERIFY(jqHolds(configPath(), R"(.keptAtRoot == {"a": 1} and .configuration.general.ownedByBrowser == "x")"));
        QVERIFY(jqHolds(configPath(), R"(.configuration.proxy.host == "proxy.example")"));
        // The section merged at start-up must survive the save as well, not just the members of
        // the default file.
        QVERIFY(jqHolds(configPath(), R"(.configuration.video == {"remote": true})"));

        // The same value again: nothing written, nothing emitted.
        configurationWrite(configPath(), "{}");
        // The "{}" put in the file acts as a marker, since any save would replace it. The value is
        // read back first because a setter may have normalised it, as with the time zone.
        QVERIFY(meta.write(&configuration, meta.read(&configuration)));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(configurationBytes(configPath()), QByteArray("{}"));
    }

    // Unlike the setters above, setLanguage() saves and emits even when the value is the same.
    void languageAlwaysWrites()
    {
        Configuration configuration;
        // The entry hands the stored language to SystemVars before anything else.
        Configuration::initLanguage();
        QCOMPARE(configuration.language(), "de");
        // Changes the file behind the object's back. That "kept" survives shows that a save starts
        // from what is on disk at that moment, not from a copy loaded earlier.
        configurationWrite(configPath(), R"({"configuration": {"general": {"kept": 1}}})");
        QSignalSpy changed(&configuration, &Configuration::languageChanged);
        configuration.setLanguage(configuration.language());
        QCOMPARE(changed.size(), 1);
        QVERIFY(
            jqHolds(configPath(), R"(.configuration.general.language == "de" and .configuration.general.kept == 1)"));
        // Missing objects are created.
        QVERIFY(jqHolds(configPath(), R"(.configuration."browser.general".defaultagent == "C")"));
    }

    void unknownZoneBecomesUtc()
    {
        Configuration configuration;
        QCOMPARE(configuration.displayTimeZone(), "Europe/Rome");
        QSignalSpy changed(&configuration, &Configuration::displayTimeZoneChanged);
        configuration.setDisplayTimeZone("Nowhere/Atlantis");
        QCOMPARE(TimeStamp::DisplayTimeZoneId(), "UTC");
        QCOMPARE(configuration.displayTimeZone(), "UTC");
        QCOMPARE(changed.size(), 1);
        // Another unknown zone also ends up as UTC, which is now the current value, so no second
        // signal follows.
        configuration.setDisplayTimeZone("Nowhere/Else");
        QCOMPARE(changed.size(), 1);
    }

    void reportCustomization()
    {
        Configuration configuration;
        QSignalSpy any(&configuration, &Configuration::reportCustomizationChanged);
        QSignalSpy title(&configuration, &Configuration::customReportTitleChanged);
        QSignalSpy logo(&configuration, &Configuration::customReportLogoChanged);

        // Only 0 and 1 are categories. Values on either side of that range are ignored when set
        // and read back as an empty map.
        for (int category : {2, -1}) {
            configuration.setReportCustomization(category, {{"enabled", true}});
            QVERIFY(configuration.reportCustomization(category).isEmpty());
        }
        QCOMPARE(any.size(), 0);

        // Extra keys, or a number where false is stored, are no change.
        QVariantMap same = configuration.reportCustomization(0);
        same.insert("colour", "red");
        same.insert("enabled", 1);
        configuration.setReportCustomization(0, same);
        QCOMPARE(any.size(), 0);

        QVariantMap acquisition = configuration.reportCustomization(0);
        acquisition.insert("title", "New title");
        configuration.setReportCustomization(0, acquisition);
        QCOMPARE(any.size(), 1);
        // Category 0 is the same data as the customReport properties. A change of its title alone
        // emits the logo signal too, besides the general one.
        QCOMPARE(title.size(), 1);
        QCOMPARE(logo.size(), 1);
        QCOMPARE(configuration.customReportTitle(), "New title");

        // Keys left out are filled with empty strings and "extra" is dropped, so the stored object
        // has exactly four members. The title of category 0 is not touched.
        configuration.setReportCustomization(1, {{"enabled", true}, {"title", "Evidence"}, {"extra", 1}});
        QCOMPARE(any.size(), 2);
        QVERIFY(jqHolds(configPath(), R"(.configuration.general.evidenceReportCustomization ==
            {"enabled": true, "logo": "", "title": "Evidence", "subtitle": ""} and
            .configuration.general.customReportTitle == "New title")"));
    }

    void reportLogoFromImageFile()
    {
        Configuration configuration;
        // Unequal sides, so that swapped width and height would be noticed.
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(Qt::red);
        // The blank in the name becomes %20 in the URL, so the setter has to decode the URL to
        // find the file.
        const QString path = m_dir.filePath("logo image.bmp");
        QVERIFY(image.save(path, "BMP"));
        configuration.setCustomReportLogo(QUrl::fromLocalFile(path).toString());
        // Whatever the source format, here BMP, the logo is kept as Base64 text of a PNG image.
        const QImage stored =
            QImage::fromData(QByteArray::fromBase64(configuration.customReportLogo().toLatin1()), "PNG");
        QCOMPARE(stored.size(), QSize(4, 3));
        QVERIFY(jqHolds(configPath(),
                        ".configuration.general.customReportLogo == \"" + configuration.customReportLogo() + "\""));
        // A file that cannot be read clears the logo. The getter then returns an empty string and
        // does not fall back to the application's logo, as it does when the key is absent.
        configuration.setCustomReportLogo(m_dir.filePath("no such image.png"));
        QCOMPARE(configuration.customReportLogo(), QString());
    }

    void reloadAsk4Comment()
    {
        Configuration configuration;
        QSignalSpy changed(&configuration, &Configuration::ask4CommentChanged);
        const QByteArray before = configurationBytes(configPath());
        QByteArray edited = before;
        // Depends on the spacing of the saved JSON, one blank after the colon. The check below
        // stops the test if the text was not found.
        edited.replace("\"ask4comment\": false", "\"ask4comment\": true");
        QVERIFY(edited != before);
        configurationWrite(configPath(), edited);
        configuration.ReloadAsk4Comment();
        QVERIFY(configuration.ask4Comment());
        QCOMPARE(changed.size(), 1);
        // Reloading only reads: the file keeps its bytes.
        QCOMPARE(configurationBytes(configPath()), edited);
    }

    // No box when tshark is there, nor when the user asked not to be asked again.
    void wiresharkPromptWithoutBox()
    {
        Configuration configuration;
        const QString tshark = m_dir.filePath("tshark");
        // A plain file without execute permission is enough, so the answer rests on the file being
        // there and not on running it.
        configurationWrite(tshark, "#!/bin/sh\n");
        configuration.tsharkPath = tshark;
        QVERIFY(configuration.showWiresharkPrompt());

        configuration.tsharkPath = m_dir.filePath("no-tshark");
        // The mere presence of this file means "do not ask again"; it has no content.
        configurationWrite(m_dir.filePath("app/config/wireshark_dontshow"), QByteArray());
        QVERIFY(!configuration.showWiresharkPrompt());
    }

    // A process killed while it saves leaves a file that parses.
    void killedWhileSaving()
    {
        {
            // Writes the merged file first, so that each helper process starts from an existing
            // file.
            Configuration configuration;
        }
        // The waits are 50, 87, 124, 161 and 198 ms, so the kills fall at different moments of the
        // save loop.
        for (int round = 0; round < 5; ++round) {
            QProcess saver;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Points the helper at the same folder as this process, so the file it was saving is
            // the one checked afterwards.
            environment.insert("QUORVEX_TEST_APPDATA", FileSystemUtil::AppDataDir);
            saver.setProcessEnvironment(environment);
            saver.start(QCoreApplication::applicationFilePath(), {"--save-loop"});
            // The helper prints its line after its Configuration is built. Waiting for it makes
            // the kill hit the saving and not the start-up.
            QVERIFY(saver.waitForReadyRead(60000));
            QTest::qWait(50 + 37 * round);
            // On Unix this is SIGKILL, which leaves the helper no chance to finish or tidy up a
            // write.
            saver.kill();
            QVERIFY(saver.waitForFinished(30000));
            QVERIFY2(jqHolds(configPath(), ".configuration.general.ownedByBrowser == \"x\""),
                     qPrintable(QString::number(round)));
        }
    }

    // The working directory lies inside m_dir, which is removed when the test object is destroyed;
    // the process should not be standing in it then.
    void cleanupTestCase() { QDir::setCurrent(QDir::tempPath()); }
};

// Written by hand instead of with a QTEST macro because the same program also plays the helper
// that killedWhileSaving() starts. That role is decided before Qt Test sees the arguments.
int main(int argc, char** argv)
{
    // Helper role: save large settings again and again until killed.
    if (argc == 2 && qstrcmp(argv[1], "--save-loop") == 0) {
        QApplication app(argc, argv);
        FileSystemUtil::AppDataDir = qEnvironmentVariable("QUORVEX_TEST_APPDATA");
        qputenv("QUORVEX_SERVICES_FILE", "");
        Configuration configuration;
        std::fputs("saving\n", stdout);
        // Output to a pipe is buffered, so without the flush the parent would wait in vain for
        // this line.
        std::fflush(stdout);
        // The letter changes on each pass (a to z, then a again at 26) because a setter given its
        // current value saves nothing. The 200000 characters make each write long enough for a
        // kill to land in it.
        for (int i = 0;; ++i)
            configuration.setCustomReportTitle(QString(200000, QChar('a' + i % 26)));
    }
    // Created before the test object and so destroyed after it.
    QApplication app(argc, argv);
    TestConfiguration test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuration.moc"

// The browser's configuration: built-in defaults, then "config.json", then the
// session environment (as start-up reads it) or an automation document; saving
// rewrites the shared file whole or not at all.

#include "browser/startup/CommandLineModes.h"
#include "browser/startup/Configuration.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SystemVars.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

namespace {

// Builds a fresh Configuration in each test and checks its getters against what the file, the
// session and the automation document said. Before each test function and each data row, init()
// clears the variables listed here and rewrites config.json in a temporary home. A test then sets
// its variables, takes a snapshot with session() and constructs Configuration from it, so a
// variable set after the snapshot has no effect. All tests share one process environment: a
// variable that a test sets but this list lacks would leak into the tests after it.
const QList<QByteArray> ConfigurationVariables = {"VELMO_RESOLUTION",
                                                  "VELMO_CONTENT_LANGUAGE",
                                                  "VELMO_DOAUTOTEST",
                                                  "VELMO_DOONLINEREPORT",
                                                  "VELMO_TORENABLED",
                                                  "VELMO_DOWHOIS",
                                                  "VELMO_DOVIDEO",
                                                  "VELMO_DONETWORK",
                                                  "VELMO_SCREEN",
                                                  "VELMO_SCREEN_CAPTURE_MODE",
                                                  "VELMO_MOBILE",
                                                  "VELMO_MAIL_SERVER",
                                                  "VELMO_MAIL_PORT",
                                                  "VELMO_MAIL_TYPE",
                                                  "VELMO_MAIL_PASSWORD",
                                                  "VELMO_MAIL_USER",
                                                  "VELMO_DO_SYSINFO",
                                                  "VELMO_DO_CERTIFICATES",
                                                  "VELMO_DO_RR",
                                                  "VELMO_DO_APPLICATION_NETWORK_HAR",
                                                  "VELMO_DO_REALTIME_EVIDENCE_TIMESTAMP",
                                                  "VELMO_DO_CHROMIUM_NETLOG",
                                                  "VELMO_COOKIE_CONSENT_ACTION",
                                                  "VELMO_DO_DEEP_COOKIES_COLLECTION",
                                                  "VELMO_AUTOMATE",
                                                  "VELMO_BATCH_URL",
                                                  "VELMO_SECURE_DOWNLOAD",
                                                  "VELMO_SECURE_DOWNLOAD_PASSWORD",
                                                  "VELMO_ISREVIEW",
                                                  "VELMO_DUMP_IMAGES",
                                                  "VELMO_DUMP_VIDEO"};

// The session as start-up reads it from this process's environment.
SessionEnvironment session()
{
    return SessionEnvironment::readFrom(QProcessEnvironment::systemEnvironment());
}

// Turns the getter name in a data row into a value, so that one test body can check settings of
// different types.
QVariant member(const Configuration& c, const QString& name)
{
    // The lambdas hold the configuration by reference and live only for this call; only the getter
    // asked for runs.
    const QHash<QString, std::function<QVariant()>> getters = {
        {"Width", [&] { return c.Width(); }},
        {"Height", [&] { return c.Height(); }},
        {"contentLanguage", [&] { return c.contentLanguage(); }},
        {"isAutoTestEnabled", [&] { return c.isAutoTestEnabled(); }},
        {"torEnabled", [&] { return c.torEnabled(); }},
        {"isVideoEnabled", [&] { return c.isVideoEnabled(); }},
        {"screenIndex", [&] { return c.screenIndex(); }},
        {"isScreenCapture", [&] { return c.isScreenCapture(); }},
        {"isWeb", [&] { return c.isWeb(); }},
        {"isMobile", [&] { return c.isMobile(); }},
        {"mobileDevice", [&] { return c.mobileDevice(); }},
        {"mailPort", [&] { return c.mailPort(); }},
        {"cookieConsentAction", [&] { return c.cookieConsentAction(); }},
        {"advancedResourcesCollection", [&] { return c.advancedResourcesCollection(); }},
        {"chromiumNetLog", [&] { return c.chromiumNetLog(); }},
    };
    // An unknown name yields an empty std::function, and calling that throws
    // std::bad_function_call, so a new member name in environment_data() needs an entry above.
    return getters.value(name)();
}

} // namespace

// One object, and so one temporary home, serves the whole run. Files such as automation.json stay
// behind between tests, but they are reached only through VELMO_AUTOMATE, which init() unsets.
class TestBrowserConfiguration : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

    QString configFile() const { return m_home.filePath(QStringLiteral("config/config.json")); }

    // Replaces config.json whole. The QFile closes and flushes as it goes out of scope, so a
    // Configuration built after the call reads the complete text. A failed QVERIFY here marks the
    // test as failed but returns only from this helper.
    void writeFile(const QByteArray& text)
    {
        QDir().mkpath(m_home.filePath(QStringLiteral("config")));
        QFile file(configFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

private slots:
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts from the same file and environment.
    void init()
    {
        // Unsetting is not the same as setting to empty: an empty VELMO_SCREEN_CAPTURE_MODE
        // already changes the result, as a row of environment_data() shows.
        for (const QByteArray& name : ConfigurationVariables)
            qunsetenv(name.constData());
        // Both roots must point into the temporary home before a Configuration is built; otherwise
        // the tests would read and rewrite a config.json outside it.
        FileSystemUtil::AppDataDir = m_home.path();
        FileSystemUtil::UserDataDir = m_home.path();
        // Several tests lean on these values. Video and automatic tests are on, so a variable that
        // turns them off has a visible effect; "custom" and "other" are the keys whose survival
        // saveRewritesOnlyTheSwitch() checks.
        writeFile(
            "{\"configuration\":{\"general\":{\"logEnabled\":true,\"ask4comment\":false,\"datafolder\":\"/data/q\","
            "\"custom\":\"kept\"},\"browser.general\":{\"initialpage\":\"https://start.test/"
            "\",\"defaultagent\":\"Agent/1\"},"
            "\"video\":{\"enabled\":true},\"auto.test\":{\"enabled\":true,\"urls\":[\"a\",\"b\"]},"
            "\"network.tshark\":{\"enabled\":true}},\"other\":1}");
    }

    void readsTheFile()
    {
        Configuration config(session());
        QVERIFY(config.fileRead());
        QVERIFY(config.logEnabled());
        QVERIFY(!config.ask4Comment());
        QCOMPARE(config.dataFolder(), QStringLiteral("/data/q"));
        QCOMPARE(config.InitialPage(), QStringLiteral("https://start.test/"));
        QCOMPARE(config.splitAgent(), QStringLiteral("Agent/1"));
        QVERIFY(config.isVideoEnabled());
        QCOMPARE(config.autoTestUrls(), (QVariantList{"a", "b"}));
        QVERIFY(config.networkTrafficEnabled());
        // No key in the file names this setting or the next one, so true here is the built-in
        // value.
        QVERIFY(config.advancedResourcesCollection());
        QVERIFY(config.isWeb());
    }

    // The row "tor on" in environment_data() shows the same variable giving true when the file
    // exists; false here means that the constructor stopped at the missing file.
    void missingFileStopsBeforeTheEnvironment()
    {
        QFile::remove(configFile());
        qputenv("VELMO_TORENABLED", "1");
        // Must be registered before the constructor runs, because the message is logged there. The
        // test also fails if the message never comes.
        QTest::ignoreMessage(QtCriticalMsg, "Error config.json not found.");
        Configuration config(session());
        QVERIFY(!config.fileRead());
        QVERIFY(!config.torEnabled());
    }

    // Each row gives a variable, its raw value, a getter name known to member() and the expected
    // result. The values streamed into a row must follow the order of the columns.
    void environment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QVariant>("expected");

        // The second part is the height, here 1080; the trailing 24 does not disturb it.
        QTest::newRow("resolution with depth")
            << QByteArray("VELMO_RESOLUTION") << QByteArray("1920x1080x24") << "Height" << QVariant(1080);
        // Without an "x" there is no second part, and the height becomes 0.
        QTest::newRow("resolution width only")
            << QByteArray("VELMO_RESOLUTION") << QByteArray("1920") << "Height" << QVariant(0);
        // "abc" is no number, so the width is 0 even though a valid height follows.
        QTest::newRow("resolution bad width")
            << QByteArray("VELMO_RESOLUTION") << QByteArray("abcx600") << "Width" << QVariant(0);
        // The file has video enabled, so false shows two things: the variable overrides the file,
        // and the word "true" does not count as on.
        QTest::newRow("flag word true is off")
            << QByteArray("VELMO_DOVIDEO") << QByteArray("true") << "isVideoEnabled" << QVariant(false);
        QTest::newRow("tor on") << QByteArray("VELMO_TORENABLED") << QByteArray("1") << "torEnabled" << QVariant(true);
        QTest::newRow("screen index") << QByteArray("VELMO_SCREEN") << QByteArray("2") << "screenIndex" << QVariant(2);
        QTest::newRow("screen not a number")
            << QByteArray("VELMO_SCREEN") << QByteArray("x") << "screenIndex" << QVariant(0);
        // With the variable unset isWeb() is true, as readsTheFile() checks; being present is
        // enough to change that, even with no text.
        QTest::newRow("empty capture mode is a screen acquisition")
            << QByteArray("VELMO_SCREEN_CAPTURE_MODE") << QByteArray("") << "isWeb" << QVariant(false);
        QTest::newRow("mobile") << QByteArray("VELMO_MOBILE") << QByteArray("R58M") << "mobileDevice"
                                << QVariant(QStringLiteral("R58M"));
        // 99999999999 is above 2147483647, the largest 32-bit int, so the port becomes 0 instead
        // of a truncated number.
        QTest::newRow("port too big") << QByteArray("VELMO_MAIL_PORT") << QByteArray("99999999999") << "mailPort"
                                      << QVariant(0);
        // This row and the next two mark the limits of the range: 2 is kept, while 3 and -1 both
        // fall back to 0.
        QTest::newRow("cookie action 3") << QByteArray("VELMO_COOKIE_CONSENT_ACTION") << QByteArray("3")
                                         << "cookieConsentAction" << QVariant(0);
        QTest::newRow("cookie action -1")
            << QByteArray("VELMO_COOKIE_CONSENT_ACTION") << QByteArray("-1") << "cookieConsentAction" << QVariant(0);
        QTest::newRow("cookie action 2") << QByteArray("VELMO_COOKIE_CONSENT_ACTION") << QByteArray("2")
                                         << "cookieConsentAction" << QVariant(2);
        // The setting is on when nothing names it, so this row shows the variable turning it off.
        QTest::newRow("deep collection off")
            << QByteArray("VELMO_DO_RR") << QByteArray("0") << "advancedResourcesCollection" << QVariant(false);
    }

    void environment()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(QString, member);
        QFETCH(QVariant, expected);
        // Has to come before session(), which copies the environment at the moment it is called.
        qputenv(variable.constData(), value);
        Configuration config(session());
        // The "::" is needed because QFETCH declared a local string named member, which hides the
        // function.
        QCOMPARE(::member(config, member), expected);
    }

    // The time limit in milliseconds: real minutes unless the minute setting is a
    // whole number from 1,000 to 60,000; no limit for none or less.
    void acquisitionTimeLimit_data()
    {
        // The minute setting is passed as text, since the rows include values that no integer
        // could carry, such as a fraction or an empty string. "valid" tells whether that text is
        // accepted, not whether a limit applies.
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("minuteMs");
        QTest::addColumn<qint64>("limitMs");
        QTest::addColumn<bool>("valid");
        // 2 minutes of 60000 ms each make 120000 ms.
        QTest::newRow("built-in minute") << 2 << "60000" << qint64(120000) << true;
        QTest::newRow("shorter minute") << 3 << "1000" << qint64(3000) << true;
        // Zero minutes mean no limit, reported as 0, yet the minute setting itself still counts as
        // accepted.
        QTest::newRow("no limit") << 0 << "1000" << qint64(0) << true;
        QTest::newRow("negative minutes") << -4 << "60000" << qint64(0) << true;
        // 2147483647 * 60000 is 128849018820000, far beyond 32 bits, so the product has to be
        // formed in 64 bits; the cast in this row does the same for the expected value.
        QTest::newRow("largest minutes") << std::numeric_limits<int>::max() << "60000"
                                         << qint64(std::numeric_limits<int>::max()) * 60000 << true;
        // From here on the setting is refused and a real minute takes its place: 1 * 60000 =
        // 60000. 999 and 60001 lie just outside the two bounds.
        QTest::newRow("below a second") << 1 << "999" << qint64(60000) << false;
        QTest::newRow("longer than a minute") << 1 << "60001" << qint64(60000) << false;
        QTest::newRow("zero") << 1 << "0" << qint64(60000) << false;
        QTest::newRow("negative") << 1 << "-5000" << qint64(60000) << false;
        QTest::newRow("fraction") << 1 << "1500.5" << qint64(60000) << false;
        // 1e4 would be 10000 and " 5000" would be 5000, both within the range; they are refused
        // for their spelling, not for their size.
        QTest::newRow("exponent") << 1 << "1e4" << qint64(60000) << false;
        QTest::newRow("spaces") << 1 << " 5000" << qint64(60000) << false;
        QTest::newRow("beyond 64 bits") << 1 << "99999999999999999999" << qint64(60000) << false;
        QTest::newRow("empty") << 1 << "" << qint64(60000) << false;
    }

    void acquisitionTimeLimit()
    {
        QFETCH(int, minutes);
        QFETCH(QString, minuteMs);
        QFETCH(qint64, limitMs);
        QFETCH(bool, valid);
        // Starts as the opposite of the expected answer, so the last comparison passes only if the
        // function really writes its result.
        bool accepted = !valid;
        QCOMPARE(Configuration::acquisitionTimeLimitMs(minutes, minuteMs, &accepted), limitMs);
        QCOMPARE(accepted, valid);
    }

    // In a batch run the address decides: automatic tests stay enabled although VELMO_DOAUTOTEST
    // is "0".
    void batchRunKeepsItsTests()
    {
        qputenv("VELMO_BATCH_URL", "https://batch.test/");
        qputenv("VELMO_DOAUTOTEST", "0");
        Configuration config(session());
        QVERIFY(config.isBatch());
        QVERIFY(config.isAutoTestEnabled());
        // The batch address replaces the file's list "a", "b" and its initial page; nothing is
        // appended.
        QCOMPARE(config.autoTestUrls(), QVariantList{QStringLiteral("https://batch.test/")});
        QCOMPARE(config.InitialPage(), QStringLiteral("https://batch.test/"));
        // Its form offers no automatic tests: the option is off, whatever drives its address.
        QVERIFY(!config.automaticTestsOption());
    }

    void automaticTestsOptionOutsideABatch_data()
    {
        QTest::addColumn<QByteArray>("flag");
        QTest::addColumn<bool>("chosen");
        QTest::newRow("chosen") << QByteArray("1") << true;
        QTest::newRow("not chosen") << QByteArray("0") << false;
    }

    // Outside a batch both getters follow the flag, whereas in a batch they differ. The file
    // enables automatic tests, so the "0" row also shows the variable overriding it.
    void automaticTestsOptionOutsideABatch()
    {
        QFETCH(QByteArray, flag);
        QFETCH(bool, chosen);
        qputenv("VELMO_DOAUTOTEST", flag);
        Configuration config(session());
        QVERIFY(!config.isBatch());
        QCOMPARE(config.isAutoTestEnabled(), chosen);
        QCOMPARE(config.automaticTestsOption(), chosen);
    }

    // The passwords come from the session as handed over; the secure-download
    // one only with secure download on.
    void secretsFromTheSession_data()
    {
        QTest::addColumn<bool>("secureDownload");
        QTest::newRow("secure download on") << true;
        QTest::newRow("secure download off") << false;
    }

    void secretsFromTheSession()
    {
        QFETCH(bool, secureDownload);
        if (secureDownload)
            qputenv("VELMO_SECURE_DOWNLOAD", "1");
        SessionEnvironment launch = session();
        // The secrets go into the session object, not into the process environment, and must be
        // there before the Configuration is built from it.
        launch.takeSecrets(
            {{"VELMO_SECURE_DOWNLOAD_PASSWORD", "archive-secret"}, {"VELMO_MAIL_PASSWORD", "mail-secret"}});
        Configuration config(launch);
        QCOMPARE(config.secureDownload(), secureDownload);
        // With secure download off the password stays empty even though the session was given one;
        // the mail password depends on no such switch.
        QCOMPARE(config.secureDownloadPassword(), secureDownload ? QStringLiteral("archive-secret") : QString());
        QCOMPARE(config.mailPassword(), QStringLiteral("mail-secret"));
    }

    void automationDocument()
    {
        QFile document(m_home.filePath(QStringLiteral("automation.json")));
        QVERIFY(document.open(QIODevice::WriteOnly));
        // The 7 is outside the accepted cookie actions and ends as 0, just as an out-of-range
        // variable does.
        document.write(
            "{\"ask4comment\":true,\"chromiumNetLog\":true,\"videoRecording\":true,\"cookie_consent_action\":7,"
            "\"autoAcquisition\":true,\"autoAcquisitionURL\":\"https://auto.test/\",\"proxy\":{}}");
        // Closing flushes the buffered text; without it the constructor could find an empty or
        // partial document.
        document.close();
        qputenv("VELMO_AUTOMATE", document.fileName().toUtf8());
        qputenv("VELMO_DO_CHROMIUM_NETLOG", "yes");
        qputenv("VELMO_ISREVIEW", "1");
        qputenv("VELMO_TORENABLED", "1"); // not read in this mode
        Configuration config(session());
        QVERIFY(config.automated());
        // The document asks for the net log, but the variable holds "yes" rather than "1", and the
        // result is off.
        QVERIFY(!config.chromiumNetLog());
        QVERIFY(!config.ask4Comment());
        QVERIFY(config.isVideoEnabled());
        QVERIFY(!config.torEnabled());
        QCOMPARE(config.cookieConsentAction(), 0);
        // The one address of the document becomes both the initial page and the only test address,
        // in place of the file's values.
        QCOMPARE(config.InitialPage(), QStringLiteral("https://auto.test/"));
        QCOMPARE(config.autoTestUrls(), QVariantList{QStringLiteral("https://auto.test/")});
    }

    // The interface language is the case manager's ("config.json"); an automation
    // document changes it only when it names one.
    void automationDocumentLanguage_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("language");
        // A missing key and an empty string have the same outcome: the "de" from config.json
        // stays.
        QTest::newRow("none") << QByteArray("{\"autoAcquisition\":false}") << QStringLiteral("de");
        QTest::newRow("empty") << QByteArray("{\"language\":\"\"}") << QStringLiteral("de");
        QTest::newRow("named") << QByteArray("{\"language\":\"it\"}") << QStringLiteral("it");
    }

    void automationDocumentLanguage()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, language);
        // Replaces the file from init(), which names no language, so that "de" can come only from
        // here.
        writeFile("{\"configuration\":{\"general\":{\"language\":\"de\"}}}");
        QFile file(m_home.filePath(QStringLiteral("automation.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document);
        file.close();
        qputenv("VELMO_AUTOMATE", file.fileName().toUtf8());
        Configuration config(session());
        QVERIFY(config.automated());
        // The language is kept in the process-wide SystemVars and not in config, so it outlives a
        // row; each row relies on its own constructor call to set it again.
        QCOMPARE(SystemVars::GetInstance()->language, language);
    }

    void saveRewritesOnlyTheSwitch()
    {
        Configuration config(session());
        // The spy must exist before the first setter call, or a signal sent for the unchanged
        // value would go unseen.
        QSignalSpy changed(&config, &Configuration::ask4CommentChanged);
        // The file already says false, so this call must not signal; the next one changes the
        // value and signals once.
        config.setAsk4Comment(false); // unchanged: nothing written
        QCOMPARE(changed.size(), 0);
        config.setAsk4Comment(true);
        QCOMPARE(changed.size(), 1);
        QFile file(configFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("\n    ")); // indented
        const QJsonObject root = QJsonDocument::fromJson(text).object();
        const QJsonObject general = root.value("configuration").toObject().value("general").toObject();
        // The default of false makes a missing key fail as well as a wrong value. The file is read
        // right after the setter, so saving has to be finished when it returns.
        QCOMPARE(general.value("ask4comment").toBool(false), true);
        QCOMPARE(general.value("custom").toString(), QStringLiteral("kept"));
        QCOMPARE(root.value("other").toInt(), 1);
        QVERIFY(QDir(m_home.filePath("config")).entryList(QDir::Files).size() == 1); // no temporary left
    }

    void commandLineWords_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("environment"); // name=value
        QTest::addColumn<QString>("expected");        // mail: type/server/port, mobile: device

        // Blanks around the word and its letter case do not matter; with no port given, POP3 uses
        // 995.
        QTest::newRow("pop3 lower case") << QStringList{"prog", " mail=pop3 "} << QStringList{} << "POP3/pop3/995";
        // MAIL_PORT wins over VELMO_MAIL_PORT when both are set, hence 1143 and not 7.
        QTest::newRow("imap with port") << QStringList{"prog", "MAIL=IMAP"}
                                        << QStringList{"MAIL_PORT=1143", "VELMO_MAIL_PORT=7"} << "IMAP/imap/1143";
        // "1" selects IMAP. A port that is present but not numeric gives 0, not a default port.
        QTest::newRow("port not a number")
            << QStringList{"prog", "MAIL=1"} << QStringList{"VELMO_MAIL_PORT=x"} << "IMAP/imap/0";
        // Only the keyword ignores case; the serial after "=" is kept as typed.
        QTest::newRow("mobile serial keeps case") << QStringList{"prog", "mobile=R58m1"} << QStringList{} << "R58m1";
        QTest::newRow("mobile default") << QStringList{"prog", "MOBILE="} << QStringList{} << "emulator-5554";
        QTest::newRow("session device wins")
            << QStringList{"prog", "MOBILE=abc"} << QStringList{"VELMO_MOBILE=dev9"} << "dev9";
        // "MOBILE" works without "=", but the mail word after it replaces the mode, which the test
        // confirms by requiring isMobile() to be false.
        QTest::newRow("later word wins") << QStringList{"prog", "MOBILE", "MAIL=POP"} << QStringList{}
                                         << "POP3/pop3/995";
    }

    void commandLineWords()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, environment);
        QFETCH(QString, expected);
        // The row's variables go into a separate snapshot that only apply() sees; the
        // Configuration itself is built from the process environment cleared by init().
        QProcessEnvironment snapshot;
        // The name is the text before the first "="; everything after it is the value, including
        // any further "=".
        for (const QString& entry : environment)
            snapshot.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        Configuration config(session());
        CommandLineModes::apply(arguments, SessionEnvironment::readFrom(snapshot), config);
        if (config.isMail()) {
            QVERIFY(!config.isMobile());
            // Only the server name up to its first dot is compared, so a row can say "imap"
            // without the rest of the host name.
            QCOMPARE(QStringLiteral("%1/%2/%3")
                         .arg(config.mailType(), config.mailServer().section(QLatin1Char('.'), 0, 0))
                         .arg(config.mailPort()),
                     expected);
        } else {
            QVERIFY(config.isMobile());
            QCOMPARE(config.mobileDevice(), expected);
        }
    }
};

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// after it is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBrowserConfiguration)
#include "tst_browser_configuration.moc"

// The options of an automated run: read from the automation file, each key with
// its default when missing or of another type.

#include "manager/batch/AutomationOptions.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAutomationOptions : public QObject
{
    Q_OBJECT

    static QStringList flags(const Acquisition& acquisition, const Case& record)
    {
        QStringList on;
        const QList<QPair<const char*, bool>> all{{"onlineReports", acquisition.doOnlineReports()},
                                                  {"video", acquisition.doVideoRecording()},
                                                  {"network", acquisition.doNetworkTraffic()},
                                                  {"har", acquisition.doApplicationNetworkHar()},
                                                  {"netlog", acquisition.doChromiumNetLog()},
                                                  {"realtime", acquisition.doRealtimeEvidenceTimestamp()},
                                                  {"dumpImages", record.dumpImages()},
                                                  {"tests", acquisition.doAutomaticTests()},
                                                  {"whois", acquisition.doWhois()},
                                                  {"rr", acquisition.doRR()},
                                                  {"deepCookies", acquisition.doDeepCookiesCollection()},
                                                  {"sysinfo", acquisition.doSysInfo()},
                                                  {"certificates", acquisition.doCertificates()}};
        for (const auto& [name, value] : all) {
            if (value)
                on.append(QLatin1String(name));
        }
        return on;
    }

private slots:
    void options_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("on");
        QTest::addColumn<int>("consent");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("addViewer");
        QTest::newRow("only the real-time stamp off")
            << QByteArray(R"({"realtimeEvidenceTimestamp": false})") << QStringList() << 0 << "" << false;
        QTest::newRow("empty object: defaults") << QByteArray("{}") << QStringList{"realtime"} << 0 << "" << false;
        QTest::newRow("not JSON") << QByteArray("videoRecording=true") << QStringList{"realtime"} << 0 << "" << false;
        QTest::newRow("an array") << QByteArray(R"([{"videoRecording": true}])") << QStringList{"realtime"} << 0 << ""
                                  << false;
        QTest::newRow("values of another type give the default")
            << QByteArray(R"({"videoRecording": "true", "fetch_whois": 1, "cookie_consent_action": "2",
                             "content_language": 7, "add_viewer": "yes"})")
            << QStringList{"realtime"} << 0 << "" << false;
        QTest::newRow("every option on")
            << QByteArray(R"({"saveEachEvidenceReportOnline": true, "videoRecording": true, "networkTraffic": true,
                             "applicationNetworkHar": true, "chromiumNetLog": true, "dumpImages": true,
                             "automaticTests": true, "fetch_whois": true, "deep_collection": true,
                             "deep_cookies_collection": true, "cookie_consent_action": 2, "save_sysinfo": true,
                             "save_certificates": true, "content_language": "it-IT", "add_viewer": true})")
            << QStringList{"onlineReports", "video", "network", "har",         "netlog",  "realtime",    "dumpImages",
                           "tests",         "whois", "rr",      "deepCookies", "sysinfo", "certificates"}
            << 2 << "it-IT" << true;
        QTest::newRow("a fractional consent action")
            << QByteArray(R"({"cookie_consent_action": 1.5})") << QStringList{"realtime"} << 0 << "" << false;
    }

    void options()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, on);
        QFETCH(int, consent);
        QFETCH(QString, language);
        QFETCH(bool, addViewer);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("automation.json"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
        written.close();

        // A record whose own defaults differ from the automation's.
        Acquisition acquisition;
        acquisition.setUserAgent(QStringLiteral("left over"));
        Case record;
        const QJsonObject options = AutomationOptions::readFile(path);
        AutomationOptions::apply(options, &acquisition, &record);
        QCOMPARE(flags(acquisition, record), on);
        QCOMPARE(acquisition.cookieConsentAction(), consent);
        QCOMPARE(acquisition.contentLanguage(), language);
        QCOMPARE(acquisition.userAgent(), QString());
        QCOMPARE(AutomationOptions::addViewer(options), addViewer);
    }

    void missingFileGivesDefaults()
    {
        QVERIFY(AutomationOptions::readFile(QStringLiteral("/nonexistent/automation.json")).isEmpty());
        QVERIFY(AutomationOptions::readFile(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestAutomationOptions)
#include "tst_automation_options.moc"

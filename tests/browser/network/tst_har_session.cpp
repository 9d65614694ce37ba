// A whole web acquisition in the real browser under Xvfb and openbox, against a
// loopback site over HTTP and HTTPS: the application HAR file written at the
// end with every body checked (a PDF that the engine's viewer shows among
// them, and the large last answer, which the page has read when the window is
// closed), the exchanges and bodies in the traffic store, the headers sent with
// every request (a reload's cookie among them) in both, and the view's agent
// and language on the wire with one custody row. Two new tabs, one opened by
// script and one by a link with a target, each loading a script, an image of
// another host and a fetch before going on to a second page, are captured as
// the first tab is: requests, bodies and page sources.

#include "HarSite.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/core/firebird/FirebirdTestSupport.h"

#include "core/library/SessionVariables.h"
#include "shared/screencapture/ScreenCapture.h"
#include "tests/support/PolledWait.h"
#include "tests/support/X11TestSupport.h"

#include <QDirIterator>
#include <QGuiApplication>

namespace {

const QString Agent = QStringLiteral("QuorvexTest/1.0 (network capture)");

quint64 windowOfProcess(qint64 pid)
{
    for (const QVariantMap& source : ScreenCapture::Native::sources(true)) {
        if (source.value(QStringLiteral("processId")).toLongLong() == pid &&
            source.value(QStringLiteral("name")).toString() == QLatin1String("QUORVEX"))
            return source.value(QStringLiteral("id")).toString().toULongLong();
    }
    return 0;
}

QLocalSocket* acceptConnection(QLocalServer& server, int timeoutMs)
{
    if (!server.waitForNewConnection(timeoutMs))
        return nullptr;
    return server.nextPendingConnection();
}

QByteArray readLine(QLocalSocket* socket, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!socket->canReadLine() && clock.elapsed() < timeoutMs)
        socket->waitForReadyRead(200);
    return socket->readLine();
}

QByteArray run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitCode();
    return process.readAllStandardOutput().trimmed();
}

QByteArray jq(const QString& filter, const QString& file)
{
    return run(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-c"), filter, file});
}

// Every embedded body decodes to bytes of its own digest; bodies the site
// served whole equal what it served (the PDF shown in the engine's viewer
// among them); the cut-off one is short and incomplete. Every entry's request
// carries each header the site received for it, the reload's cookie included.
const char* const BodyCheck = R"(
import base64, hashlib, json, os, sys
har = json.load(open(sys.argv[1], encoding="utf-8"))
site = {}
sent = {}
for line in open(sys.argv[2]):
    entry = json.loads(line)
    sent.setdefault(entry["path"], []).append(entry["headers"])
    if entry["body"]:
        site[entry["path"]] = os.path.join(sys.argv[3], entry["body"])
checked = set()
seen = {}
try:
    assert "visit=1" in sent["/har.html"][1].get("cookie", ""), sent["/har.html"]
    for entry in har["log"]["entries"]:
        path = "/" + entry["request"]["url"].split("/", 3)[3]
        for body in (entry["request"].get("postData"), entry["response"]["content"]):
            if not body or "text" not in body:
                continue
            data = base64.b64decode(body["text"], validate=True)
            assert hashlib.sha256(data).hexdigest() == body["_sha256"], path
            assert len(data) == body["_capturedSize"], path
        content = entry["response"]["content"]
        if path == "/cutoff.bin":
            assert content["_captureState"] == "incomplete", content
            assert content["_capturedSize"] < 200000, content
            assert entry["_quorvex"]["incomplete"] is True
            checked.add(path)
        elif path == "/report.pdf" or (path in site and content.get("_captureState") == "complete"):
            assert content["_captureState"] == "complete", (path, content.get("_captureState"))
            assert base64.b64decode(content["text"]) == open(site[path], "rb").read(), path
            checked.add(path)
        if path == "/form":
            posted = base64.b64decode(entry["request"]["postData"]["text"])
            assert posted == open(os.path.join(sys.argv[3], "form-request.bin"), "rb").read()
            checked.add("post")
        index = seen.get(path, 0)
        seen[path] = index + 1
        recorded = {header["name"].lower(): header["value"] for header in entry["request"]["headers"]}
        for name, value in sent[path][index].items():
            assert recorded.get(name) == value, (path, index, name, value, recorded)
    checked.add("headers")
except AssertionError as failure:
    print("FAILED", failure)
print(" ".join(sorted(checked)))
)";

} // namespace

class TestHarSession : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    void acquisitionWritesHarAndTraffic()
    {
        HarSite site;
        QString error;
        QVERIFY2(site.start(&error), qPrintable(error));

        BrowserHarness browser;
        browser.writeConfiguration(
            {{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}},
             {QStringLiteral("browser.general"),
              QJsonObject{{QStringLiteral("initialpage"), site.url(QStringLiteral("/har.html")).toString()},
                          {QStringLiteral("defaultagent"), Agent}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        browser.environment.insert(QLatin1String(SessionVariables::DoApplicationNetworkHar), QStringLiteral("1"));
        browser.environment.insert(QLatin1String(SessionVariables::DoRequestResponse), QStringLiteral("1"));
        browser.environment.insert(QLatin1String(SessionVariables::ContentLanguage), QStringLiteral("de-CH"));
        // The site's certificate is its own.
        browser.environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                                   QStringLiteral("--disable-gpu --ignore-certificate-errors"));
        browser.start();
        QLocalSocket* socket = acceptConnection(browser.server, 60000);
        QVERIFY2(socket, browser.log().constData());
        QVERIFY(readLine(socket, 10000).startsWith("READY "));
        socket->write("CONTINUE\n");
        socket->flush();

        quint64 window = 0;
        QVERIFY(TestSupport::pollUntil([&] { return (window = windowOfProcess(browser.process.processId())) != 0; },
                                       120000));
        QTRY_VERIFY_WITH_TIMEOUT(site.served(QStringLiteral("/done")), 120000);
        // The page has read the last answer when it says so on its console,
        // which the browser logs; the window is closed at once.
        QTRY_VERIFY_WITH_TIMEOUT(browser.log().contains("network capture page done"), 30000);
        QCOMPARE(TestSupport::closeWindowUntilExit(window, browser.process, 60000), 0);
        const QByteArray log = browser.log();
        QVERIFY(log.contains("\"interceptor_configured\":true"));

        // The file: one line, the creator first, one entry per request the site saw.
        const QString acquisition = browser.acquisitionFolder();
        const QString har = acquisition + QStringLiteral("/Artifacts-Network/Application-HAR/") +
                            QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral(".har");
        QFile file(har);
        QVERIFY2(file.open(QIODevice::ReadOnly), log.constData());
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("{\"log\":{\"creator\":{\"name\":\"Quorvex\""));
        QVERIFY(!bytes.contains('\n'));
        const QList<QJsonObject> requests = site.requestLog();
        QCOMPARE(jq(QStringLiteral(".log.entries|length"), har).toInt(), requests.size());

        // The redirect hops in order, each with its target.
        const QString secure = QStringLiteral("https://127.0.0.1:%1").arg(site.httpsPort());
        QCOMPARE(jq(QStringLiteral("[.log.entries[] | select(.request.url | test(\"/r30|/final\")) | "
                                   "[.request.url, .response.status, .response.redirectURL]]"),
                    har),
                 QStringLiteral("[[\"%1/r301\",301,\"/r302\"],[\"%1/r302\",302,\"/final.txt\"],"
                                "[\"%1/final.txt\",200,\"\"]]")
                     .arg(secure)
                     .toUtf8());
        QCOMPARE(
            run(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QLatin1String(BodyCheck), har, site.logFile(), site.contentFolder()}),
            QByteArray("/agent /cutoff.bin /done /final.txt /form /gzip.txt /har.html /image.png /report.pdf "
                       "/tab-api.json?via=link /tab-api.json?via=script /tab-image.png?via=link "
                       "/tab-image.png?via=script /tab-next.html?via=link /tab-next.html?via=script "
                       "/tab.html?via=link /tab.html?via=script /tab.js?via=link /tab.js?via=script headers post"));

        // The chain of custody holds the written file, its entry count and its
        // digest as evidence of the session's end.
        const QString database = acquisition + QLatin1Char('/') + QLatin1String(BrowserHarness::AcquisitionId) +
                                 QStringLiteral("-DB.sqlite");
        const QList<QByteArray> finalized =
            run(QStringLiteral("sqlite3"),
                {QStringLiteral("-separator"), QStringLiteral("|"), database,
                 QStringLiteral("SELECT Event_Type, Event_Description, Evidence_Filename, Evidence_Hash_SHA2_256 FROM "
                                "ChainOfCustody WHERE Event_Description LIKE 'Application network acquisition%';")})
                .split('|');
        QCOMPARE(finalized.size(), 4);
        QCOMPARE(finalized.at(1), QStringLiteral("Application network acquisition finalized (HAR 1.2): %1 entries")
                                      .arg(requests.size())
                                      .toUtf8());
        QCOMPARE(finalized.at(0), QByteArray("System"));
        QCOMPARE(acquisition + QString::fromUtf8(finalized.at(2)), har);
        QCOMPARE(finalized.at(3).toLower(), run(QStringLiteral("/usr/bin/sha256sum"), {har}).left(64));

        // The new tabs' pages, first and next, have their sources, and no tab
        // went uncaptured.
        QStringList tabSources;
        QDirIterator sources(acquisition, {QStringLiteral("*.txt"), QStringLiteral("*.html")}, QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            const QString path = sources.next();
            if (!path.contains(QLatin1String("Source")))
                continue;
            const QByteArray text = TestSupport::readBytes(path);
            for (const char* page : {"loaded script", "loaded link", "next script", "next link"}) {
                if (text.contains(QByteArray("postMessage(\"") + page + "\")"))
                    tabSources.append(QLatin1String(page));
            }
        }
        tabSources.sort();
        tabSources.removeDuplicates();
        QCOMPARE(tabSources, QStringList({QStringLiteral("loaded link"), QStringLiteral("loaded script"),
                                          QStringLiteral("next link"), QStringLiteral("next script")}));
        QCOMPARE(run(QStringLiteral("sqlite3"),
                     {database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE "
                                               "'Tab not captured%';")}),
                 QByteArray("0"));

        // The view's agent and language on every request; the agent never
        // changed, so no change is recorded.
        for (const QJsonObject& request : requests) {
            const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
            QCOMPARE(headers.value(QStringLiteral("user-agent")).toString(), Agent);
            QCOMPARE(headers.value(QStringLiteral("accept-language")).toString(), QStringLiteral("de-CH"));
        }
        QCOMPARE(run(QStringLiteral("sqlite3"),
                     {database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = "
                                               "'User agent changed';")}),
                 QByteArray("0"));
        // The session's header names it.
        QCOMPARE(run(QStringLiteral("sqlite3"),
                     {database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = "
                                               "'User Agent: %1';")
                                    .arg(Agent)}),
                 QByteArray("1"));

        // Deep collection: one exchange per answered segment, each served body
        // complete in the store with the served file's digest.
        const QString traffic =
            acquisition + QLatin1Char('/') + QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral("-DB.FDB");
        const QString rows = FirebirdTestSupport::runIsql(
            QStringLiteral("SET HEADING OFF;\nSELECT count(*) FROM \"RequestResponse\";\n"), traffic);
        QCOMPARE(rows.trimmed().toInt(), requests.size());
        const QString bodies = FirebirdTestSupport::runIsql(
            QStringLiteral("SET HEADING OFF;\nSELECT \"SHA256\" FROM \"RRBody\" WHERE \"State\" = 'complete';\n"),
            traffic);
        for (const char* served :
             {"har.html", "image.png", "gzip.txt", "final.txt", "form.txt", "agent.json", "report.pdf", "done.bin",
              "tab-script.html", "tab-next-script.html", "tab-link.html", "tab-next-link.html", "tab-script.js",
              "tab-link.js", "tab-api-script.json", "tab-api-link.json", "tab-image-script.png", "tab-image-link.png"})
            QVERIFY2(
                bodies.contains(QString::fromLatin1(WebEngineTest::sha256sum(site.contentFile(QLatin1String(served))))),
                served);
        // Each request the site received has its row with every header it
        // carried (the reload's cookie among them).
        QString queries = QStringLiteral("SET HEADING OFF;\n");
        for (const QJsonObject& request : requests) {
            QString query =
                QStringLiteral("SELECT count(*) FROM \"RequestResponse\" WHERE \"Request_Url\" = '%1://%2%3'")
                    .arg(request.value(QStringLiteral("scheme")).toString(),
                         request.value(QStringLiteral("host")).toString(),
                         request.value(QStringLiteral("path")).toString());
            const QJsonObject headers = request.value(QStringLiteral("headers")).toObject();
            for (auto it = headers.begin(); it != headers.end(); ++it)
                query += QStringLiteral(" AND \"Request_Raw_Headers\" CONTAINING '%1: %2'")
                             .arg(it.key(), it.value().toString().replace(QLatin1Char('\''), QStringLiteral("''")));
            queries += query + QStringLiteral(";\n");
        }
        QStringList counts;
        for (const QString& line : FirebirdTestSupport::runIsql(queries, traffic).split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                counts.append(line.trimmed());
        }
        QCOMPARE(counts.size(), requests.size());
        for (qsizetype i = 0; i < counts.size(); ++i)
            QVERIFY2(counts[i].toInt() >= 1, qPrintable(QJsonDocument(requests[i]).toJson(QJsonDocument::Compact)));
    }
};

QTEST_MAIN(TestHarSession)
#include "tst_har_session.moc"

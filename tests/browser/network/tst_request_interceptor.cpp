// The request interceptor with scripted engine events over a real acquisition
// database and Firebird traffic store: the I2P route filter, exchange records,
// user-agent policies with their chain-of-custody reports, the image dump and
// the HAR capture's start and end.

#include "InterceptorTestSupport.h"

#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/startup/KalventI2P.h"

#include <QThread>

#include <limits>

using namespace InterceptorTest;

namespace {

QByteArray jqFile(const QString& filter, const QString& file)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-c"), filter, file});
    process.waitForFinished(30000);
    return process.readAllStandardOutput().trimmed();
}

} // namespace

class TestRequestInterceptor : public QObject
{
    Q_OBJECT

private slots:
    // On the I2P route only dotted names that are neither local, onion nor an
    // address leave, plus local files and the browser's own schemes.
    void i2pRoute_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("allowed");
        QTest::newRow(".i2p over https") << "https://site.i2p/page" << true;
        QTest::newRow("wss to a dotted name") << "wss://chat.example.test/socket" << true;
        QTest::newRow("dotted name with a trailing dot") << "http://example.test./" << true;
        QTest::newRow("localhost") << "http://localhost:8080/" << false;
        QTest::newRow("localhost with a trailing dot") << "http://localhost./" << false;
        QTest::newRow("below localhost") << "http://app.localhost/" << false;
        QTest::newRow("single label") << "http://intranet/" << false;
        QTest::newRow(".local") << "http://printer.local/" << false;
        QTest::newRow(".onion") << "http://abcdefghijklmnop.onion/" << false;
        QTest::newRow("IPv4") << "http://192.0.2.7/" << false;
        QTest::newRow("IPv6") << "http://[2001:db8::7]/" << false;
        QTest::newRow("IPv4-mapped IPv6") << "http://[::ffff:192.0.2.7]/" << false;
        QTest::newRow("ftp") << "ftp://files.example.test/" << false;
        QTest::newRow("file without host") << "file:///home/user/page.html" << true;
        QTest::newRow("file with host") << "file://server/share/page.html" << false;
        QTest::newRow("about") << "about:blank" << true;
        QTest::newRow("data") << "data:text/plain,hi" << true;
        QTest::newRow("blob") << "blob:https://example.test/7" << true;
        QTest::newRow("qrc") << "qrc:/page.qml" << true;
        QTest::newRow("invalid") << "http://exa mple.test/" << false;
    }
    void i2pRoute()
    {
        QFETCH(QString, url);
        QFETCH(bool, allowed);
        QCOMPARE(WebUrlRequestInterceptor::i2pRouteAllows(QUrl(url)), allowed);
    }

    // The filter acts before there is a controller, and nothing else does.
    void i2pFilterBeforeController()
    {
        Options options;
        options.contentLanguage = QStringLiteral("de-CH");
        Harness h(options);
        h.configuration->setI2pEnabled(true);
        const WebEngineUrlRequestInfo blocked = h.request(1, 0, 1, QStringLiteral("http://localhost/"));
        QVERIFY(blocked.isBlocked());
        const WebEngineUrlRequestInfo passed = h.request(2, 0, 2, QStringLiteral("https://site.i2p/"));
        QVERIFY(!passed.isBlocked());
        QVERIFY(passed.httpHeaders().isEmpty());
        h.configuration->setI2pEnabled(false);
        QVERIFY(!h.request(3, 0, 3, QStringLiteral("http://localhost/")).isBlocked());
    }

    // Each answered segment becomes one exchange row with its response's
    // metadata; what is not answered in its own form is never stored.
    void exchangeRecords()
    {
        Harness h;
        h.attach();
        h.request(5, 0, 50, QStringLiteral("https://a.test/first"));
        QVERIFY(h.interceptor->interceptResponseWithCaptureId(5, 0, 50, QStringLiteral("text/html"),
                                                              QStringLiteral("HTTP/1.1 200 OK\r\n\r\n"),
                                                              QStringLiteral("192.0.2.1:443"), 111, 222, false));
        // Without a capture id the request pairs by request id alone.
        h.request(0, 0, 9, QStringLiteral("https://b.test/legacy"));
        QVERIFY(h.interceptor->interceptResponse(9, QStringLiteral("image/png"), QStringLiteral("HTTP/1.1 200 OK"),
                                                 QString(), 333, 444, false));
        // A redirect chain's segments wait side by side.
        for (qint64 hop = 0; hop < 3; ++hop)
            h.request(6, hop, 60, QStringLiteral("https://c.test/hop%1").arg(hop));
        for (qint64 hop : {2, 0, 1})
            QVERIFY(h.respond(6, hop, 60, QStringLiteral("text/hop%1").arg(hop)));
        // A request with a capture id answered in the legacy form stays pending.
        h.request(7, 0, 70, QStringLiteral("https://d.test/"));
        QVERIFY(h.interceptor->interceptResponse(70, QStringLiteral("text/plain"), QString(), QString(), 1, 2, false));
        // A request without a usable redirect index is not kept.
        QTest::ignoreMessage(QtWarningMsg, "Ignoring request metadata with an unsupported redirect index");
        h.request(8, -1, 80, QStringLiteral("https://e.test/"));
        QVERIFY(h.interceptor->interceptResponseWithCaptureId(8, quint64(1) << 63, 80, QStringLiteral("x/y"), QString(),
                                                              QString(), 1, 2, false));
        // A second request under one identity replaces the first.
        h.request(10, 0, 100, QStringLiteral("https://f.test/old"));
        h.request(10, 0, 101, QStringLiteral("https://f.test/new"));
        QVERIFY(h.respond(10, 0, 101));
        h.close();

        // The legacy exchange waits for a body in the table and is stored without one at its close.
        QCOMPARE(h.trafficColumn(QStringLiteral("COALESCE(\"Capture_Id\", '-') || ':' || COALESCE(\"Redirect_Index\", "
                                                "-1) || ':' || \"Request_Time\" || ':' || \"Response_Time\"")),
                 QStringLiteral("5:0:111:222|6:2:1000:2000|6:0:1000:2000|6:1:1000:2000|10:0:1000:2000|-:0:333:444"));
    }

    // Without deep collection no exchange is recorded; a HAR capture still
    // hears of every request.
    void harWithoutDeepCollection()
    {
        Options options;
        options.deepCollection = false;
        Harness h(options);
        QVERIFY(h.interceptor->startHarCapture(h.dir.filePath(QStringLiteral("capture.har")), QStringLiteral("1")));
        h.attach();
        h.request(1, 0, 1, QStringLiteral("https://a.test/"));
        QVERIFY(h.respond(1, 0, 1));
        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.stats.entriesCreated, 1);
        QCOMPARE(result.stats.responsesRecorded, 1);
        h.close();
        QCOMPARE(h.trafficColumn(QStringLiteral("ID")), QString()); // no rows
    }

    // A view's agent goes with each request (a host's own where the policy has
    // one, whatever form the host is written in), the language with every
    // request; each change of the effective agent is reported once, a view's
    // first agent is no change.
    void userAgentPolicy()
    {
        Options options;
        options.contentLanguage = QStringLiteral("de-CH");
        Harness h(options);
        h.attach();
        BrowserUserAgentPolicy policy = BrowserUserAgentPolicy::create(
            QStringLiteral("Engine/1 ") + BrowserUserAgentPolicy::engineToken() + QStringLiteral("Chrome/102"),
            QString(), {}, {{QStringLiteral("B\u00dcCHER.test"), QStringLiteral("Agent B")}});
        QCOMPARE(policy.userAgent, QStringLiteral("Engine/1 Chrome/102"));
        h.interceptor->setUserAgentPolicy(false, policy);

        // The split view has no policy yet: no agent, no report, the language all the same.
        const WebEngineUrlRequestInfo split =
            h.request(1, 0, 1, QStringLiteral("https://a.test/"), QStringLiteral("velmo-split"));
        QVERIFY(!split.httpHeaders().contains("User-Agent"));
        QCOMPARE(split.httpHeaders().value("Accept-Language"), QByteArray("de-CH"));
        QCOMPARE(split.httpHeaders().value("Content-Language"), QByteArray("de-CH"));

        const QList<QPair<QString, QByteArray>> requests{
            {"https://a.test/1", "Engine/1 Chrome/102"}, {"https://a.test/2", "Engine/1 Chrome/102"},
            {"https://b\u00fccher.test/3", "Agent B"},   {"https://xn--bcher-kva.TEST/4", "Agent B"},
            {"https://a.test/5", "Engine/1 Chrome/102"},
        };
        quint32 id = 10;
        for (const auto& [url, agent] : requests) {
            const WebEngineUrlRequestInfo info = h.request(id, 0, id, url);
            QCOMPARE(info.httpHeaders().value("User-Agent"), agent);
            ++id;
        }
        BrowserUserAgentPolicy splitPolicy = BrowserUserAgentPolicy::create(QString(), QStringLiteral("S"), {}, {});
        h.interceptor->setUserAgentPolicy(true, splitPolicy);
        h.request(20, 0, 20, QStringLiteral("https://a.test/"), QStringLiteral("velmo-split"));

        const QStringList expected{QStringLiteral("User agent changed"), QStringLiteral("User agent changed")};
        QTRY_COMPARE_WITH_TIMEOUT(h.custodyDescriptions(), expected, 10000);
        // The configuration takes the first agents all the same.
        QTRY_COMPARE_WITH_TIMEOUT(h.configuration->lastSplitAgent(), QStringLiteral("S"), 10000);
        QCOMPARE(h.configuration->lastDefaultAgent(), QStringLiteral("Engine/1 Chrome/102"));
        QCOMPARE(sqlite(h.storage->AcquisitionDbFile(),
                        QStringLiteral("SELECT Event_Type || ' ' || URL FROM ChainOfCustody WHERE Event_Description "
                                       "LIKE 'User agent%' ORDER BY rowid;")),
                 QStringLiteral("System https://xn--bcher-kva.test/3\nSystem https://a.test/5"));

        // A change made through the configuration is the view's reported agent.
        h.configuration->setLastDefaultAgent(QStringLiteral("Agent B"));
        h.request(30, 0, 30, QStringLiteral("https://b\u00fccher.test/"));
        QTest::qWait(200);
        QCOMPARE(h.custodyDescriptions().size(), 2);
    }

    // Of concurrent requests that bring the same new agent only one reports it.
    void concurrentAgentChange()
    {
        Options options;
        options.deepCollection = false;
        Harness h(options);
        h.attach();
        h.interceptor->setUserAgentPolicy(false, BrowserUserAgentPolicy::create({}, QStringLiteral("A"), {}, {}));
        h.request(9000, 0, 9000, QStringLiteral("https://a.test/"));
        QTRY_COMPARE_WITH_TIMEOUT(h.configuration->lastDefaultAgent(), QStringLiteral("A"), 10000);
        h.interceptor->setUserAgentPolicy(false, BrowserUserAgentPolicy::create({}, QStringLiteral("B"), {}, {}));
        QList<QThread*> threads;
        for (int t = 0; t < 8; ++t) {
            threads.append(QThread::create([&h, t] {
                for (quint32 i = 0; i < 50; ++i)
                    h.request(quint64(t) * 100 + i + 1, 0, t * 100 + i + 1, QStringLiteral("https://a.test/"));
            }));
            threads.last()->start();
        }
        for (QThread* thread : std::as_const(threads)) {
            QVERIFY(thread->wait(30000));
            delete thread;
        }
        QTRY_COMPARE_WITH_TIMEOUT(h.custodyDescriptions().size(), 1, 10000);
        QTest::qWait(200);
        QCOMPARE(h.custodyDescriptions().size(), 1);
    }

    // Policies from the engine's agent, a configured agent, full-agent hosts
    // and web applications, and where each host's agent comes from.
    void policyCreation()
    {
        const QString engine = QStringLiteral("Mozilla/5.0 ") + BrowserUserAgentPolicy::engineToken() +
                               QStringLiteral("Chrome/102 ") + BrowserUserAgentPolicy::engineToken();
        const BrowserUserAgentPolicy trimmed = BrowserUserAgentPolicy::create(
            engine, QString(), {QStringLiteral("Full.test")},
            {{QStringLiteral("app.test"), QStringLiteral("App/1")}, {QStringLiteral("none.test"), QString()}});
        QCOMPARE(trimmed.userAgent, QStringLiteral("Mozilla/5.0 Chrome/102 "));
        QCOMPARE(trimmed.source, QStringLiteral("trimmed QtWebEngine"));
        QCOMPARE(trimmed.hostAgents.value(QStringLiteral("full.test")), engine);
        QCOMPARE(trimmed.sourceForHost(QStringLiteral("FULL.test")), QStringLiteral("default"));
        QCOMPARE(trimmed.sourceForHost(QStringLiteral("app.test")), QStringLiteral("webapp"));
        QCOMPARE(trimmed.sourceForHost(QStringLiteral("none.test")), QStringLiteral("trimmed QtWebEngine"));
        QVERIFY(!trimmed.hostAgents.contains(QStringLiteral("none.test")));

        // A web application's host listed as full-agent host too is a web-app host.
        const BrowserUserAgentPolicy configured =
            BrowserUserAgentPolicy::create(engine, QStringLiteral("Mine/2"), {QStringLiteral("full.test")},
                                           {{QStringLiteral("full.test"), QStringLiteral("App/2")}});
        QCOMPARE(configured.userAgent, QStringLiteral("Mine/2"));
        QCOMPARE(configured.source, QStringLiteral("user"));
        QCOMPARE(configured.hostAgents,
                 (QMap<QString, QString>{{QStringLiteral("full.test"), QStringLiteral("App/2")}}));
        QCOMPARE(configured.sourceForHost(QStringLiteral("full.test")), QStringLiteral("webapp"));
    }

    // Image responses' bodies, joined per request, with their URLs.
    void imageDump()
    {
        Options options;
        options.dumpImages = true;
        Harness h(options);
        h.attach();
        h.request(1, 0, 1, QStringLiteral("https://a.test/logo.png"));
        QVERIFY(h.respond(1, 0, 1, QStringLiteral("image/png")));
        QVERIFY(h.interceptor->interceptResponseBody(1, 1, QByteArray("\x89PNG")));
        h.request(2, 0, 2, QStringLiteral("https://a.test/page.html"));
        QVERIFY(h.respond(2, 0, 2, QStringLiteral("text/html")));
        QVERIFY(h.interceptor->interceptResponseBody(2, 2, QByteArray("<html>")));
        std::string piece = "one";
        h.interceptor->piiResponseBody(7, 0, 0, "image/gif", piece);
        piece = "two";
        h.interceptor->piiResponseBody(7, 0, 0, "image/jpeg", piece);
        piece = "three";
        h.interceptor->piiResponseBody(7, 0, 0, "Image/gif", piece);
        h.interceptor->piiResponseBody(7, 0, 0, "image/gif", piece);

        const QList<WebUrlRequestInterceptor::ImageDumpEntry> dump = h.interceptor->imageDumpSnapshot();
        QCOMPARE(dump.size(), 2);
        QCOMPARE(dump.at(0).data, QByteArray("\x89PNG"));
        QCOMPARE(dump.at(0).url, QUrl(QStringLiteral("https://a.test/logo.png")));
        QCOMPARE(dump.at(1).data, QByteArray("onetwothree"));
        QCOMPARE(dump.at(1).mimeType, QStringLiteral("image/gif"));
        QVERIFY(dump.at(1).url.isEmpty());

        Harness off;
        std::string bytes = "x";
        off.interceptor->piiResponseBody(1, 0, 0, "image/png", bytes);
        QVERIFY(off.interceptor->imageDumpSnapshot().isEmpty());
    }

    // One HAR capture per interceptor; its end is reported, not raised.
    void harCaptureControl()
    {
        Harness h;
        QCOMPARE(h.interceptor->finalizeHarCapture().outputPath, QString());
        QVERIFY(!h.interceptor->startHarCapture(QStringLiteral("   "), QStringLiteral("1")));
        const QString path = h.dir.filePath(QStringLiteral(" spaced.har "));
        QVERIFY(h.interceptor->startHarCapture(path, QStringLiteral("1")));
        QVERIFY(!h.interceptor->startHarCapture(h.dir.filePath(QStringLiteral("other.har")), QStringLiteral("2")));
        h.attach();
        const HarRecorder::FinalizeResult result = h.interceptor->finalizeHarCapture();
        QVERIFY2(result.success, qPrintable(result.error));
        QCOMPARE(result.outputPath, path);
        QCOMPARE(jqFile(QStringLiteral(".log.creator.version"), path), QByteArray("\"1\""));
        QVERIFY(h.interceptor->finalizeHarCapture().alreadyFinalized);
        QVERIFY(!h.interceptor->startHarCapture(h.dir.filePath(QStringLiteral("third.har")), QStringLiteral("3")));
        // After the end no body is taken, deep collection or not.
        QVERIFY(!h.interceptor->createBodyCaptureSink(1, 1, QUrl(QStringLiteral("https://a.test/")), "GET"));
        h.interceptor->detach();
        h.interceptor->detach();
    }
};

QTEST_GUILESS_MAIN(TestRequestInterceptor)
#include "tst_request_interceptor.moc"

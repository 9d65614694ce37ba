// The start-up check of the route: the start-up document, then the IP location
// services it lists, with time limits, a 2 MiB cap, cancellation and retries.

#include "FakeHttpServer.h"

#include "browser/startup/StartupEndpointCheck.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkProxy>
#include <QTest>
#include <QTimer>

namespace {

QByteArray ipList(const QStringList& urls)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("ip"), QJsonArray::fromStringList(urls)}}).toJson();
}

const QByteArray Location = "{\"ip\":\"198.51.100.4\",\"ciso2\":\"DE\",\"country\":\"Germany\"}";

} // namespace

class TestStartupEndpointCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data()
    {
        QTest::addColumn<int>("configurationStatus");
        QTest::addColumn<QByteArray>("configuration"); // "%1" is the server's base address
        QTest::addColumn<QByteArray>("firstIpAnswer"); // status, a blank, body
        QTest::addColumn<int>("budgetMs");
        QTest::addColumn<QString>("expectedError"); // empty: the check succeeds
        QTest::addColumn<int>("expectedRequests");

        const QByteArray two = ipList({"%1/ip1", "%2/ip2"});
        QTest::newRow("budget 0") << 200 << two << QByteArray("200 ") + Location << 0
                                  << "The startup connection check timed out." << 0;
        QTest::newRow("array document") << 200 << QByteArray("[1,2]") << QByteArray() << 10000
                                        << "The startup configuration service returned invalid JSON." << 1;
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << QByteArray() << 10000
                                  << "The startup configuration service returned invalid JSON." << 1;
        QTest::newRow("empty ip list") << 200 << QByteArray("{\"ip\":[]}") << QByteArray() << 10000
                                       << "The startup configuration has no IP service addresses." << 1;
        QTest::newRow("ip not a list") << 200 << QByteArray("{\"ip\":\"%1/ip1\"}") << QByteArray() << 10000
                                       << "The startup configuration has no IP service addresses." << 1;
        QTest::newRow("number among addresses")
            << 200 << QByteArray("{\"ip\":[\"%1/ip1\", 7]}") << QByteArray() << 10000
            << "The startup configuration contains an invalid IP service address." << 1;
        QTest::newRow("ftp address") << 200 << QByteArray("{\"ip\":[\"ftp://127.0.0.1/ip\"]}") << QByteArray() << 10000
                                     << "The startup configuration contains an invalid IP service address." << 1;
        QTest::newRow("document 404") << 404 << two << QByteArray() << 10000
                                      << "Could not load startup configuration from 127.0.0.1: HTTP error 404." << 1;
        QTest::newRow("first service 503, second answers") << 200 << two << QByteArray("503 busy") << 10000 << "" << 3;
        QTest::newRow("first service answers") << 200 << two << QByteArray("200 ") + Location << 10000 << "" << 2;
        QTest::newRow("both services fail, second named")
            << 200 << ipList({"%1/ip1", "%2/missing"}) << QByteArray("500 x") << 10000
            << "Could not contact IP service localhost: HTTP error 404." << 3;
        QTest::newRow("location with forged ip")
            << 200 << ipList({"%1/ip1"}) << QByteArray("200 {\"ip\":\"1.2.3.4\\nCONTINUE\",\"ciso2\":\"DE\"}") << 10000
            << "Could not contact IP service 127.0.0.1: The IP service returned invalid location data." << 2;
        QTest::newRow("location with long country")
            << 200 << ipList({"%1/ip1"}) << QByteArray("200 {\"ip\":\"1.2.3.4\",\"ciso2\":\"DEU\"}") << 10000
            << "Could not contact IP service 127.0.0.1: The IP service returned invalid location data." << 2;
        QTest::newRow("location not an object") << 200 << ipList({"%1/ip1"}) << QByteArray("200 [\"1.2.3.4\"]") << 10000
                                                << "Could not contact IP service 127.0.0.1: The IP service returned "
                                                   "invalid location data."
                                                << 2;
    }

    void check()
    {
        QFETCH(int, configurationStatus);
        QFETCH(QByteArray, configuration);
        QFETCH(QByteArray, firstIpAnswer);
        QFETCH(int, budgetMs);
        QFETCH(QString, expectedError);
        QFETCH(int, expectedRequests);

        FakeHttpServer server;
        const QByteArray base = server.url(QString()).toString().toLatin1();
        const QByteArray other = server.url(QString(), QStringLiteral("localhost")).toString().toLatin1();
        configuration.replace("%1", base).replace("%2", other);
        server.routes[QStringLiteral("/domain_info.json")] = {configurationStatus, configuration};
        const qsizetype blank = firstIpAnswer.indexOf(' ');
        server.routes[QStringLiteral("/ip1")] = {firstIpAnswer.left(blank).toInt(), firstIpAnswer.mid(blank + 1)};
        server.routes[QStringLiteral("/ip2")] = {200, Location};

        const StartupEndpointCheck::Result result = StartupEndpointCheck::check(
            server.url(QStringLiteral("/domain_info.json")), QNetworkProxy(QNetworkProxy::NoProxy), budgetMs, false);
        QCOMPARE(result.error, expectedError);
        QCOMPARE(result.ok(), expectedError.isEmpty());
        if (result.ok())
            QCOMPARE(result.location.value(QStringLiteral("ciso2")).toString(), QStringLiteral("DE"));
        QCOMPARE(server.requests.size(), expectedRequests);
        for (const QByteArray& agent : std::as_const(server.userAgents))
            QCOMPARE(agent, QByteArray("DRAVOBROWSER-1.0"));
    }

    void invalidConfigurationAddress_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/domain_info.json"));
        QTest::newRow("no host") << QUrl(QStringLiteral("http:///domain_info.json"));
        QTest::newRow("relative") << QUrl(QStringLiteral("domain_info.json"));
    }

    void invalidConfigurationAddress()
    {
        QFETCH(QUrl, url);
        const auto result = StartupEndpointCheck::check(url, QNetworkProxy(QNetworkProxy::NoProxy), 10000, false);
        QCOMPARE(result.error, QStringLiteral("The startup configuration service address is invalid."));
    }

    // The cap is checked on the announced length, before any body arrives.
    void sizeCap_data()
    {
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<int>("bodySize");
        QTest::addColumn<QString>("expectedError");
        QTest::newRow("announced one byte too many") << qint64(2097153) << 0 << "The service response is too large.";
        QTest::newRow("body one byte too many") << qint64(-1) << 2097153 << "The service response is too large.";
        QTest::newRow("body exactly at the cap") << qint64(-1) << 2097152 << "";
    }

    void sizeCap()
    {
        QFETCH(qint64, announced);
        QFETCH(int, bodySize);
        QFETCH(QString, expectedError);
        FakeHttpServer server;
        server.routes[QStringLiteral("/big")] = {200, QByteArray(bodySize, 'x'), announced, false};
        QElapsedTimer clock;
        clock.start();
        const auto fetched =
            StartupEndpointCheck::get(server.url(QStringLiteral("/big")), QNetworkProxy(QNetworkProxy::NoProxy), 4000);
        QCOMPARE(fetched.error, expectedError);
        QVERIFY(clock.elapsed() < 3000); // not by the time limit
        if (expectedError.isEmpty())
            QCOMPARE(fetched.body.size(), bodySize);
    }

    void silentServerTimesOut()
    {
        FakeHttpServer server;
        server.routes[QStringLiteral("/domain_info.json")] = {200, {}, -1, true};
        const auto result = StartupEndpointCheck::check(server.url(QStringLiteral("/domain_info.json")),
                                                        QNetworkProxy(QNetworkProxy::NoProxy), 700, false);
        QCOMPARE(result.error,
                 QStringLiteral("Could not load startup configuration from 127.0.0.1: The request timed out."));
        QVERIFY(!result.configuration.isObject());
    }

    // Directly: the document bypasses the application's proxy, the IP look-up uses it.
    void documentBypassesProxy()
    {
        FakeHttpServer server;
        FakeHttpServer proxyServer;
        server.routes[QStringLiteral("/domain_info.json")] = {200,
                                                              ipList({QStringLiteral("http://ip.standin.test/ip1")})};
        proxyServer.routes[QStringLiteral("/ip1")] = {200, Location};
        const QNetworkProxy proxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyServer.serverPort());
        const auto result =
            StartupEndpointCheck::check(server.url(QStringLiteral("/domain_info.json")), proxy, 10000, false);
        QVERIFY2(result.ok(), qPrintable(result.error));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(proxyServer.requests, QList<QByteArray>{"GET http://ip.standin.test/ip1 HTTP/1.1"});
    }

    void cancellation()
    {
        FakeHttpServer server;
        server.routes[QStringLiteral("/hang")] = {200, {}, -1, true};
        StartupEndpointCheck::Cancellation cancellation;
        QTimer::singleShot(200, &cancellation, &StartupEndpointCheck::Cancellation::cancel);
        QElapsedTimer clock;
        clock.start();
        auto fetched = StartupEndpointCheck::get(server.url(QStringLiteral("/hang")),
                                                 QNetworkProxy(QNetworkProxy::NoProxy), 5000, &cancellation);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(fetched.error, QStringLiteral("Network error 5."));
        // Once cancelled, nothing more is asked.
        fetched = StartupEndpointCheck::get(server.url(QStringLiteral("/hang")), QNetworkProxy(QNetworkProxy::NoProxy),
                                            5000, &cancellation);
        QCOMPARE(fetched.error, QStringLiteral("Cancelled"));
        QCOMPARE(server.requests.size(), 1);
    }

    void retries()
    {
        int attempts = 0;
        QStringList errors;
        const auto attempt = [&attempts] {
            StartupEndpointCheck::Result result;
            if (++attempts < 3) {
                result.error = QStringLiteral("failure %1").arg(attempts);
            } else {
                result.configuration = QJsonDocument(QJsonObject{});
                result.located = true;
            }
            return result;
        };
        auto result = StartupEndpointCheck::runWithRetry(attempt, [&errors](const QString& error) {
            errors.append(error);
            return true;
        });
        QVERIFY(result && result->ok());
        QCOMPARE(errors, (QStringList{"failure 1", "failure 2"}));

        attempts = 0;
        result = StartupEndpointCheck::runWithRetry(attempt, [](const QString&) { return false; });
        QVERIFY(!result);
        QCOMPARE(attempts, 1);
        QVERIFY(!StartupEndpointCheck::runWithRetry({}, {}));
    }
};

QTEST_GUILESS_MAIN(TestStartupEndpointCheck)
#include "tst_startup_endpoint_check.moc"

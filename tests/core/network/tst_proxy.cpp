// Proxy records: type mapping, JSON form, and the exit-node look-up through the
// look-up services, directly and through a real proxy.

#include "LoopbackHttpServer.h"
#include "LoopbackProxy.h"
#include "tests/support/FixtureHost.h"
#include "tests/support/StandinServer.h"

#include "core/network/NetworkUtil.h"
#include "core/objects/Proxy.h"
#include "core/records/SystemVars.h"
#include "core/security/SimpleCrypt.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTest>

using TestSupport::FixtureHost;
using TestSupport::mapFixtureHost;

class TestProxy : public QObject
{
    Q_OBJECT

private:
    LoopbackHttpServer m_server;
    QStringList m_services;

private slots:
    void init()
    {
        m_services = SystemVars::GetInstance()->ipLookupServices;
        SystemVars::GetInstance()->isCloudSession = false;
    }

    void cleanup()
    {
        SystemVars::GetInstance()->ipLookupServices = m_services;
        SystemVars::GetInstance()->isCloudSession = false;
        NetworkUtil::RemoveProxy();
    }

    void construction()
    {
        Proxy route(QStringLiteral("127.0.0.1"), QStringLiteral("9050"));
        QCOMPARE(route.ip(), QStringLiteral("127.0.0.1"));
        QCOMPARE(route.port(), QStringLiteral("9050"));
        QVERIFY(route.enabled());
        QCOMPARE(route.type(), QStringLiteral("SOCKS"));
        QCOMPARE(route.typeAsProxyTypeEnum(), QNetworkProxy::Socks5Proxy);
        QCOMPARE(route.publicIP(), QStringLiteral("Not connected"));
        QCOMPARE(route.password()->plainPassword(), QString());

        Proxy empty{QJsonObject()};
        QVERIFY(!empty.enabled());
        QCOMPARE(empty.ip(), QString());
        QCOMPARE(empty.type(), QStringLiteral("SOCKS"));
        QCOMPARE(empty.password()->encryptedPassword(), QString());
    }

    void type_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("value");
        QTest::newRow("HTTP") << "HTTP"
                              << "HTTP" << int(QNetworkProxy::HttpProxy);
        QTest::newRow("http lower case") << "http"
                                         << "SOCKS" << int(QNetworkProxy::Socks5Proxy);
        QTest::newRow("SOCKS") << "SOCKS"
                               << "SOCKS" << int(QNetworkProxy::Socks5Proxy);
        QTest::newRow("empty") << ""
                               << "SOCKS" << int(QNetworkProxy::Socks5Proxy);
    }

    void type()
    {
        QFETCH(QString, text);
        QFETCH(QString, type);
        QFETCH(int, value);
        Proxy proxy;
        QSignalSpy changed(&proxy, &Proxy::typeChanged);
        proxy.setType(text);
        proxy.setType(text);
        QCOMPARE(changed.count(), 2); // every write signals
        QCOMPARE(proxy.type(), type);
        QCOMPARE(int(proxy.typeAsProxyTypeEnum()), value);
    }

    void jsonRoundTrip()
    {
        Proxy proxy(QStringLiteral("10.1.2.3"), QStringLiteral("3128"));
        proxy.setName(QStringLiteral("office"));
        proxy.setUserName(QStringLiteral("user"));
        proxy.setType(QStringLiteral("HTTP"));
        proxy.password()->setPlainPassword(QStringLiteral("pw"));
        const QJsonObject saved = proxy.Save();
        QCOMPARE(saved.keys(), (QStringList{"country", "enabled", "id", "ip", "name", "password", "port", "publicip",
                                            "type", "username"}));
        QVERIFY(!saved.value("password").toString().contains(QStringLiteral("pw")));

        Proxy loaded(saved);
        QCOMPARE(loaded.Save(), saved);
        QCOMPARE(loaded.password()->plainPassword(), QStringLiteral("pw"));
        QCOMPARE(loaded.type(), QStringLiteral("HTTP"));

        QJsonObject partial{{"ip", "1.2.3.4"}, {"enabled", true}};
        Proxy withoutLookup(partial);
        QCOMPARE(withoutLookup.publicIP(), QString());
        QCOMPARE(withoutLookup.country(), QString());
        QCOMPARE(withoutLookup.type(), QStringLiteral("SOCKS"));

        // A cloud workspace session hands the password over in plain form.
        SystemVars::GetInstance()->isCloudSession = true;
        Proxy cloud(QJsonObject{{"ip", "1.2.3.4"}, {"password", "plain"}});
        QCOMPARE(cloud.password()->plainPassword(), QStringLiteral("plain"));
        QCOMPARE(SimpleCrypt().decryptToString(cloud.password()->encryptedPassword()), QStringLiteral("plain"));
    }

    void lookupSkipped()
    {
        Proxy proxy;
        proxy.setLocationData(QStringLiteral("old"));
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        proxy.retrieveExitNode(0);
        QCOMPARE(acquired.count(), 1);
        QCOMPARE(acquired.first().first().toBool(), true);
        QCOMPARE(proxy.publicIP(), QStringLiteral("Not connected"));
        QCOMPARE(proxy.locationData(), QString());
    }

    void lookupWithoutServices()
    {
        SystemVars::GetInstance()->ipLookupServices.clear();
        Proxy proxy;
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        proxy.retrieveExitNode(1);
        QCOMPARE(acquired.count(), 1);
        QCOMPARE(acquired.first().first().toBool(), false);
        QCOMPARE(proxy.publicIP(), QStringLiteral("Not reachable"));
        QCOMPARE(proxy.country(), QStringLiteral("Unknown"));
    }

    void lookupTriesServicesInOrder_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("publicIP");
        QTest::addColumn<QString>("country");
        QTest::newRow("valid") << QByteArray(R"({"ip":"203.0.113.7","ciso2":"IT"})") << "203.0.113.7"
                               << "IT";
        QTest::newRow("IPv6 and three letters") << QByteArray(R"({"ip":"2001:db8::1","ciso2":"ITA"})") << "2001:db8::1"
                                                << "ITA";
        QTest::newRow("values not kept") << QByteArray(R"({"ip":"<b>x</b>","ciso2":"Italy!"})") << ""
                                         << "";
        QTest::newRow("not JSON") << QByteArray("hello") << ""
                                  << "";
    }

    void lookupTriesServicesInOrder()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, publicIP);
        QFETCH(QString, country);
        m_server.setReply("/first", {500, "down", false});
        m_server.setReply("/third", {200, answer, false});
        SystemVars::GetInstance()->ipLookupServices = {m_server.url("/first"), m_server.url("/second"),
                                                       m_server.url("/third")};
        const int before = int(m_server.requests().size());

        Proxy proxy;
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("Public IP lookup failed; host=127.0.0.1 networkError=InternalServerError"));
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("Public IP lookup failed; host=127.0.0.1 networkError=ContentNotFoundError"));
        proxy.retrieveExitNode(1);
        QCOMPARE(proxy.publicIP(), QStringLiteral("ACQUIRING..."));
        QVERIFY(acquired.wait(15000));
        QCOMPARE(acquired.first().first().toBool(), true);

        const QList<LoopbackHttpServer::Request> requests = m_server.requests().mid(before);
        QCOMPARE(requests.size(), 3);
        QCOMPARE(requests.at(0).target, QByteArray("/first"));
        QCOMPARE(requests.at(1).target, QByteArray("/second"));
        QCOMPARE(requests.at(2).target, QByteArray("/third"));
        QCOMPARE(requests.at(2).userAgent, QByteArray("DRAVOBROWSER-1.0"));
        QCOMPARE(proxy.publicIP(), publicIP);
        QCOMPARE(proxy.country(), country);
        QCOMPARE(proxy.locationData(), QString::fromUtf8(answer));
    }

    void lookupTimeoutCountsAsFailure()
    {
        m_server.setReply("/slow", {200, {}, true});
        m_server.setReply("/fast", {200, R"({"ip":"198.51.100.1","ciso2":"DE"})", false});
        SystemVars::GetInstance()->ipLookupServices = {m_server.url("/slow"), m_server.url("/fast")};
        Proxy proxy;
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Public IP lookup failed.*OperationCanceledError"));
        QElapsedTimer clock;
        clock.start();
        proxy.retrieveExitNode(1);
        QVERIFY(acquired.wait(15000));
        QVERIFY2(clock.elapsed() >= Proxy::LookupTimeoutMs - 100, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(acquired.first().first().toBool(), true);
        QCOMPARE(proxy.publicIP(), QStringLiteral("198.51.100.1"));
    }

    void lookupAnswerTooLarge()
    {
        m_server.setReply("/huge", {200, QByteArray(4 * Proxy::LookupAnswerLimitBytes, 'x'), false});
        m_server.setReply("/edge", {200, QByteArray(Proxy::LookupAnswerLimitBytes + 1, ' '), false});
        const QByteArray answer = R"({"ip":"198.51.100.2","ciso2":"FR"})";
        m_server.setReply("/fast", {200, answer, false});
        SystemVars::GetInstance()->ipLookupServices = {m_server.url("/huge"), m_server.url("/edge"),
                                                       m_server.url("/fast")};
        Proxy proxy;
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        for (int refused = 0; refused < 2; ++refused)
            QTest::ignoreMessage(QtWarningMsg,
                                 "Public IP lookup failed; host=127.0.0.1 the answer is larger than 65536 bytes");
        proxy.retrieveExitNode(1);
        QVERIFY(acquired.wait(15000));
        QCOMPARE(acquired.first().first().toBool(), true);
        QCOMPARE(proxy.publicIP(), QStringLiteral("198.51.100.2"));
        QCOMPARE(proxy.locationData(), QString::fromUtf8(answer));
    }

    void lookupAllFail()
    {
        SystemVars::GetInstance()->ipLookupServices = {m_server.url("/nothing")};
        Proxy proxy;
        QSignalSpy acquired(&proxy, &Proxy::exitNodeAcquired);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Public IP lookup failed"));
        proxy.retrieveExitNode(1);
        QVERIFY(acquired.wait(15000));
        QCOMPARE(acquired.first().first().toBool(), false);
        QCOMPARE(proxy.publicIP(), QStringLiteral("Not reachable"));
        QCOMPARE(proxy.locationData(), QString());
    }

    void lookupThroughProxy()
    {
        QString error;
        if (!mapFixtureHost(&error))
            QSKIP(qPrintable(error));
        QVERIFY2(!QHostInfo::fromName(FixtureHost).addresses().isEmpty(), "fixture host does not resolve");

        LoopbackProxy tinyproxy;
        QVERIFY2(tinyproxy.start(&error), qPrintable(error));
        QTemporaryDir standinData;
        StandinServer standin;
        QVERIFY2(standin.start(standinData.path(), &error), qPrintable(error));

        SystemVars::GetInstance()->ipLookupServices = {
            QStringLiteral("http://%1:%2/ip").arg(FixtureHost).arg(standin.port())};
        Proxy route(QStringLiteral("127.0.0.1"), QString::number(tinyproxy.port()));
        route.setType(QStringLiteral("HTTP"));
        NetworkUtil::SetProxy(&route, false);

        QSignalSpy acquired(&route, &Proxy::exitNodeAcquired);
        route.retrieveExitNode(1);
        QVERIFY(acquired.wait(15000));
        QCOMPARE(acquired.first().first().toBool(), true);
        QCOMPARE(route.publicIP(), QStringLiteral("127.0.0.1"));
        QCOMPARE(route.country(), QStringLiteral("ZZ"));
        QTRY_VERIFY_WITH_TIMEOUT(
            tinyproxy.log().contains(
                QStringLiteral("GET http://%1:%2/ip").arg(FixtureHost).arg(standin.port()).toUtf8()),
            5000);
    }
};

QTEST_GUILESS_MAIN(TestProxy)
#include "tst_proxy.moc"

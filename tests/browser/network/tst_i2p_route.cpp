// The I2P route filter in the real web engine: a page on an ".i2p" host asks
// every kind of host for an image; only the ".i2p" and the dotted name reach the
// site, though every name resolves to it.

#include "HarSite.h"
#include "InterceptorTestSupport.h"

#include "browser/webengine/WebEngineProfileExtension.h"

#include <QApplication>
#include <QSet>
#include <QWebEnginePage>
#include <QWebEngineProfile>

namespace {

const QStringList RouteHosts{QStringLiteral("quorvex-route.i2p"), QStringLiteral("quorvex-route.test"),
                             QStringLiteral("quorvexroute"), QStringLiteral("quorvex-route.local"),
                             QStringLiteral("quorvexroute.onion")};

// Every test name resolves to 127.0.0.1 inside the engine, without touching the system's resolver.
QByteArray hostResolverRules()
{
    QStringList rules;
    for (const QString& name : RouteHosts)
        rules << QStringLiteral("MAP %1 127.0.0.1").arg(name);
    return "--host-resolver-rules=\"" + rules.join(QStringLiteral(", ")).toUtf8() + '"';
}

// What a load that did not end waits on: the page's probes still loading, and
// the hosts that reached the site.
QString pendingProbes(QWebEnginePage* page, const HarSite& site)
{
    const QString pending =
        WebEngineTest::evaluate(page,
                                QStringLiteral("Array.from(document.images).filter(i => !i.complete)"
                                               ".map(i => i.src).join(' ')"),
                                5000)
            .toString();
    QStringList reached;
    for (const QJsonObject& request : site.requestLog())
        reached << request.value(QStringLiteral("host")).toString() + request.value(QStringLiteral("path")).toString();
    return QStringLiteral("still loading: [%1]; reached the site: [%2]").arg(pending, reached.join(QLatin1Char(' ')));
}

} // namespace

class TestI2pRoute : public QObject
{
    Q_OBJECT

private slots:
    void onlyAllowedHostsReachTheSite()
    {
        QString error;
        HarSite site;
        QVERIFY2(site.start(&error), qPrintable(error));
        const QString port = QString::number(site.httpPort());

        InterceptorTest::Options options;
        options.trafficMode = 0;
        InterceptorTest::Harness h(options);
        h.configuration->setI2pEnabled(true);
        QWebEngineProfile profile(QStringLiteral("quorvex-i2p-route"));
        WebEngineTest::cacheInMemory(&profile);
        QVERIFY(h.interceptor->installOnProfile(WebEngineProfileExtension::of(&profile),
                                                QStringLiteral("quorvex-i2p-route")));
        QWebEnginePage page(&profile);
        // The layer observes the page, as it does every view of a session.
        QVERIFY(WebEngineTest::attachAndWait(&page, QStringLiteral("quorvex-i2p-route"), 30000));

        QStringList targets = RouteHosts;
        targets << QStringLiteral("localhost") << QStringLiteral("127.0.0.1") << QStringLiteral("[::1]");
        for (QString& target : targets)
            target += QLatin1Char(':') + port;
        const QUrl url(QStringLiteral("http://quorvex-route.i2p:%1/i2p.html?hosts=%2").arg(port, targets.join(',')));
        QString why;
        QVERIFY2(WebEngineTest::loadAndWait(&page, url, 30000, &why),
                 qPrintable(why + QStringLiteral("; ") + pendingProbes(&page, site)));
        QTRY_COMPARE_WITH_TIMEOUT(
            WebEngineTest::evaluate(&page, QStringLiteral("document.getElementById('status').textContent")).toString(),
            QStringLiteral("done"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(site.served(QStringLiteral("/probe.png?h=quorvex-route.test:") + port), 30000);
        // The status follows the page's load: by then every image request was
        // answered or refused, and each that reached the site is in its log.

        QSet<QString> reached;
        for (const QJsonObject& request : site.requestLog())
            reached.insert(request.value(QStringLiteral("host")).toString());
        QCOMPARE(reached, (QSet<QString>{QStringLiteral("quorvex-route.i2p:") + port,
                                         QStringLiteral("quorvex-route.test:") + port}));
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine(hostResolverRules());
    QApplication application(argc, argv);
    TestI2pRoute test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_i2p_route.moc"

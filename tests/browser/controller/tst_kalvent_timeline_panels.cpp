// The live cookie and TLS certificate panels in the real acquisition window of a
// controller with both collections on: hidden until switched on, beside the
// browser at its width, bound to the controller's recorders, closed by their
// own button, and drawn in both palettes (saved under "screenshots").

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/Storage.h"
#include "tests/browser/KalventTestSession.h"

#include "WebEngineTestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

class TestKalventTimelinePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(KalventTest::prepareHome(m_home.path(), "{\"configuration\":{\"general\":{}}}"));
        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        QProcessEnvironment environment;
        environment.insert(QLatin1String(SessionVariables::DoDeepCookiesCollection), QStringLiteral("1"));
        environment.insert(QLatin1String(SessionVariables::DoCertificates), QStringLiteral("1"));
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(environment));
        QVERIFY(m_config->deepCookiesCollectionEnabled() && m_config->certificatesCollectionEnabled());
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QVERIFY(KalventTest::currentWebView(m_controller->window()));
    }

    void cleanupTestCase() { m_controller.reset(); }

    void panelsBesideTheBrowser()
    {
        auto* window = qobject_cast<QQuickWindow*>(m_controller->window());
        QVERIFY(window);
        QObject* view = window->property("sessionContent").value<QObject*>();
        QVERIFY(view);
        auto* cookies = view->findChild<QQuickItem*>(QStringLiteral("cookieTimelinePanel"));
        auto* certificates = view->findChild<QQuickItem*>(QStringLiteral("tlsCertificateTimelinePanel"));
        auto* browser = view->findChild<QQuickItem*>(QStringLiteral("mainBrowser"));
        QVERIFY(cookies && certificates && browser);
        QVERIFY(!cookies->isVisible() && !certificates->isVisible());
        QObject* recorder = m_controller->engine()->rootContext()->contextProperty("cookieTimeline").value<QObject*>();
        QVERIFY(recorder);
        QCOMPARE(cookies->property("timeline").value<QObject*>(), recorder);

        view->setProperty("cookieTimelineShown", true);
        QTRY_VERIFY(cookies->isVisible());
        QTRY_VERIFY(qAbs(cookies->width() - browser->width()) <= 1);
        QVERIFY(!certificates->isVisible());
        save(window, "acquisition-window-cookie-panel.png");
        // Its close button hides it through the view's flag.
        auto* close = cookies->findChild<QQuickItem*>(QStringLiteral("timelineCloseButton"));
        QVERIFY(close);
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(QPointF(14, 14)).toPoint());
        QTRY_VERIFY(!cookies->isVisible());
        QCOMPARE(view->property("cookieTimelineShown").toBool(), false);

        view->setProperty("tlsCertificateTimelineShown", true);
        QTRY_VERIFY(certificates->isVisible());
        QCOMPARE(certificates->property("timeline").value<QObject*>(),
                 m_controller->engine()->rootContext()->contextProperty("tlsCertificateTimeline").value<QObject*>());
        save(window, "acquisition-window-tls-panel.png");
        m_controller->setIsScreenshot(true);
        QTRY_VERIFY(certificates->property("screenshotMode").toBool());
        save(window, "acquisition-window-tls-panel-light.png");
        m_controller->setIsScreenshot(false);
        view->setProperty("tlsCertificateTimelineShown", false);
    }

private:
    static void save(QQuickWindow* window, const char* name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        QVERIFY(window->grabWindow().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }

    QTemporaryDir m_home;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QGuiApplication app(argc, argv);
    TestKalventTimelinePanels test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_timeline_panels.moc"

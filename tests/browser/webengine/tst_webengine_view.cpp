// The layer on the QML web view that the browser program shows: its target is
// found through the marker address, its traffic and TLS are captured.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineLoadingTls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWebEngineProfile>
#include <QTest>

using namespace WebEngineTest;

class TestWebEngineView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewsAreMappedToTheirOwnTargets();

private:
    FixtureSite m_site;
    QQmlApplicationEngine* m_engine = nullptr;
    RecordingInterceptor* m_interceptor = nullptr;
};

void TestWebEngineView::initTestCase()
{
    QString error;
    QVERIFY2(m_site.start(&error), qPrintable(error));
    m_interceptor = new RecordingInterceptor(this);
    WebEngineLayer::instance()->setUrlRequestInterceptor(QStringLiteral("view-main"), m_interceptor);
    m_engine = new QQmlApplicationEngine(this);
    m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("webengine/view.qml"))));
    QCOMPARE(m_engine->rootObjects().size(), 1);
}

void TestWebEngineView::viewsAreMappedToTheirOwnTargets()
{
    QObject* view = m_engine->rootObjects().first()->findChild<QObject*>(QStringLiteral("view"));
    QObject* second = m_engine->rootObjects().first()->findChild<QObject*>(QStringLiteral("second"));
    QVERIFY(view && second);
    WebEngineLayer* layer = WebEngineLayer::instance();
    layer->attachPage(second, QStringLiteral("view-main"));
    layer->attachPage(view, QStringLiteral("view-main"));
    QTRY_VERIFY_WITH_TIMEOUT(layer->isAttached(view) && layer->isAttached(second), 30000);

    // Only the view that loads reports the document, and its TLS lands on it.
    QVariantMap tls;
    bool called = false;
    const QUrl url = m_site.url(QStringLiteral("/plain.html"));
    view->setProperty("url", url);
    layer->whenTlsInfo(view, url, 20000, [&](const QVariantMap& info) {
        tls = info;
        called = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(called, 25000);
    QCOMPARE(tls.value(QLatin1String(WebEngineLoadingTls::SubjectName)).toString(), QStringLiteral("127.0.0.1"));
    QVERIFY(layer->tlsInfo(second, url).isEmpty());
    const Request request = m_interceptor->request(QStringLiteral("/plain.html"));
    QCOMPARE(request.profileStorageName, QStringLiteral("view-main"));
    QCOMPARE(request.resourceType, QWebEngineUrlRequestInfo::ResourceTypeMainFrame);
    QTRY_VERIFY_WITH_TIMEOUT(m_interceptor->hasFinishedResponseBody(QStringLiteral("/plain.html")), 10000);
    QCOMPARE(m_interceptor->responseBody(QStringLiteral("/plain.html")).sha256,
             sha256sum(m_site.contentFile(QStringLiteral("plain.html"))));
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestWebEngineView test;
    const int result = QTest::qExec(&test, argc, argv);
    // The layer stops before the interceptors of the test go away.
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_webengine_view.moc"

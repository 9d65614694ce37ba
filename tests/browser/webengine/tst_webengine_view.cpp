// The layer on the QML web view that the browser program shows: its target is
// found through the marker address, its traffic and TLS are captured; a link
// opened in a new tab from the view's context menu, a window without an
// opener, is captured from its first request in the view that takes it over.

#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineLoadingTls.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace WebEngineTest;

class TestWebEngineView : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewsAreMappedToTheirOwnTargets();
    void menuLinkInANewTabIsCaptured();

public slots:
    // Not tests: the view made for a new window, and the window taken over.
    void registerView(const QVariant& view);
    void takeOver(const QVariant& view, const QVariant& opener);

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

void TestWebEngineView::menuLinkInANewTabIsCaptured()
{
    QObject* root = m_engine->rootObjects().first();
    QObject* view = root->findChild<QObject*>(QStringLiteral("view"));
    QVERIFY(view);
    WebEngineLayer* layer = WebEngineLayer::instance();
    QVERIFY(layer->isAttached(view));
    QSignalSpy attached(layer, &WebEngineLayer::pageAttached);
    // The view takes the window over as the browser's tabs do: the layer is
    // told before the engine goes on.
    connect(root, SIGNAL(viewMade(QVariant)), this, SLOT(registerView(QVariant)));
    connect(root, SIGNAL(windowTakenOver(QVariant, QVariant)), this, SLOT(takeOver(QVariant, QVariant)));
    const QUrl opened = m_site.url(QStringLiteral("/tab.html?window=menu"));
    QVERIFY(QMetaObject::invokeMethod(
        view, "loadHtml",
        Q_ARG(QString, QStringLiteral("<title>menu</title><a href='%1' style='display:block;font-size:80px'>the "
                                      "link</a>")
                           .arg(opened.toString())),
        Q_ARG(QUrl, m_site.url(QStringLiteral("/")))));
    QTRY_VERIFY_WITH_TIMEOUT(
        view->property("title").toString() == QLatin1String("menu") && !view->property("loading").toBool(), 20000);
    auto* window = qobject_cast<QQuickWindow*>(root);
    QVERIFY(window);
    QTest::mouseClick(window, Qt::RightButton, Qt::NoModifier, QPoint(60, 40));
    QTRY_VERIFY_WITH_TIMEOUT(root->findChild<QObject*>(QStringLiteral("adopter")), 20000);
    QObject* adopter = root->findChild<QObject*>(QStringLiteral("adopter"));
    QTRY_COMPARE_WITH_TIMEOUT(adopter->property("url").toUrl(), opened, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(attached.contains({QVariant::fromValue(adopter)}), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(adopter->property("title").toString(), QStringLiteral("tab done"), 20000);
    // The page and what it loads, an image of another host among them.
    QUrl otherHost = m_site.url(QStringLiteral("/image.png?window=menu"));
    otherHost.setHost(QStringLiteral("localhost"));
    const QList<std::pair<QUrl, QString>> served{
        {opened, QStringLiteral("tab.html")},
        {m_site.url(QStringLiteral("/script.js?window=menu")), QStringLiteral("script.js")},
        {otherHost, QStringLiteral("image.png")},
        {m_site.url(QStringLiteral("/chunked.txt?window=menu")), QStringLiteral("chunked.txt")}};
    for (const auto& [url, file] : served)
        QTRY_VERIFY2_WITH_TIMEOUT(m_interceptor->hasWholeResponseBody(url, sha256sum(m_site.contentFile(file))),
                                  qPrintable(url.toString()), 20000);
}

void TestWebEngineView::registerView(const QVariant& view)
{
    WebEngineLayer::instance()->attachPage(view.value<QObject*>(), QStringLiteral("view-main"));
}

void TestWebEngineView::takeOver(const QVariant& view, const QVariant& opener)
{
    WebEngineLayer::instance()->attachNewWindow(view.value<QObject*>(), opener.value<QObject*>(),
                                                QStringLiteral("view-main"));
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

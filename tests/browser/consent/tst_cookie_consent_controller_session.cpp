// Automatic cookie consent in a web acquisition of the controller in this
// process, with the session's real window and view on a loopback site and the
// rule package in the application data folder: an automatic click becomes a
// chain-of-custody row, a page capture waits until the dialog is answered, and
// the end of the session stops a running attempt without letting the waiting
// capture go on. With CONSENT_TEST_BATCH set the acquisition is a batch run of
// the dialog's page (its header naming the batch's options), whose page shot
// waits until the dialog was answered.

#include "ConsentFixture.h"

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/QuickViewLoad.h"

#include "WebEngineTestSupport.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QApplication>
#include <QJSEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineLoadingInfo>

#include <memory>

namespace {

bool batchSession()
{
    return qEnvironmentVariableIsSet("CONSENT_TEST_BATCH");
}

// The index of the first line holding the text, or -1.
qsizetype loggedAt(const QString& text)
{
    for (qsizetype index = 0; index < consentTestLog.size(); ++index) {
        if (consentTestLog.at(index).contains(text))
            return index;
    }
    return -1;
}

} // namespace

class TestCookieConsentSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ConsentSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(window()); }

    bool load(const QUrl& url) { return QuickViewTest::loadAndWait(view(), url); }

    // The chain of custody as "description|url" rows, oldest first.
    QStringList custody() const
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"),
                     {QStringLiteral("-batch"), m_storage->AcquisitionDbFile(),
                      QStringLiteral("SELECT Event_Description || '|' || ifnull(URL,'') FROM ChainOfCustody "
                                     "ORDER BY id;")});
        sqlite.waitForFinished(30000);
        return QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed().split(QLatin1Char('\n'));
    }

    static QString clickRow(const QUrl& page)
    {
        return QStringLiteral("Automatic cookie consent click; requested action: Accept all; rule: %1; control: "
                              "button.accept-all|%2")
            .arg(ConsentRuleName, page.toString());
    }

    // A JavaScript function that keeps the values it is called with in "results".
    QJSValue recorder() const
    {
        return m_controller->engine()->evaluate(
            QStringLiteral("(function(){ var f = function(ok) { f.results.push(ok); }; f.results = []; "
                           "return f; })()"));
    }
    static QVariantList results(const QJSValue& function)
    {
        return function.property(QStringLiteral("results")).toVariant().toList();
    }

    void preparePageCapture(const QJSValue& callback)
    {
        m_controller->preparePageCapture(QVariant::fromValue(static_cast<QObject*>(view())),
                                         QVariant::fromValue<QObject*>(nullptr), callback);
    }

    QUrl batchPage() const { return m_site.url(QStringLiteral("banner.html"), QStringLiteral("batch.test")); }

private slots:
    void initTestCase()
    {
        consentTestPreviousHandler = qInstallMessageHandler(consentTestHandler);
        QVERIFY(m_site.start());
        QVERIFY(KalventTest::prepareHome(m_home.path(), "{\"configuration\":{\"general\":{}}}"));
        QVERIFY(makeConsentPackage(m_home.filePath(QStringLiteral("cookie-consent"))));

        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("VELMO_COOKIE_CONSENT_ACTION"), QStringLiteral("1"));
        if (batchSession()) {
            environment.insert(QLatin1String(SessionVariables::BatchUrl), batchPage().toString());
            environment.insert(QLatin1String(SessionVariables::DumpImages), QStringLiteral("1"));
        }
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(environment));
        QCOMPARE(m_config->cookieConsentAction(), 1);
        QCOMPARE(m_config->isBatch(), batchSession());
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QVERIFY(view());
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: selected external package"),
                                  m_home.filePath(QStringLiteral("cookie-consent"))));
        QVERIFY(KalventTest::showAttachedWindow(window(), view()));
    }

    void init()
    {
        if (batchSession() != (QLatin1String(QTest::currentTestFunction()) == "batchCaptureWaitsForConsent"))
            QSKIP("runs in the other session kind (CONSENT_TEST_BATCH)");
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        qInstallMessageHandler(consentTestPreviousHandler);
    }

    // The session header names the action; the click on the page is recorded
    // with the page's address.
    void clickEntersChainOfCustody()
    {
        QVERIFY(custody().contains(QStringLiteral(
            "Automatic cookie consent: Accept all; search timeout: 5 seconds; scope: acquisition domain|")));
        const QUrl page = m_site.url(QStringLiteral("banner.html"), QStringLiteral("custody.test"));
        QVERIFY(load(page));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(custody().contains(clickRow(page)), 30000);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(view()->title(), QStringLiteral("accepted"), 10000);
    }

    // A page capture asked while the dialog is still unanswered waits, busy and
    // without navigation, and becomes ready once the dialog was answered.
    void captureWaitsForConsent()
    {
        const QUrl page = m_site.url(QStringLiteral("banner.html"), QStringLiteral("capture.test"));
        QVERIFY(load(page));
        const QJSValue prepared = recorder();
        preparePageCapture(prepared);
        QVERIFY(m_controller->isBusy());
        QVERIFY(!m_controller->canNavigate());
        QCOMPARE(m_controller->busyText(), QStringLiteral("Waiting for cookie consent"));
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QVariantList{true}, 30000);
        QVERIFY(custody().contains(clickRow(page)));
        QVERIFY(!m_controller->isBusy());
        QVERIFY(m_controller->canNavigate());
    }

    // A batch run's page shot of the dialog's page: its baseline waits while
    // the host's attempt runs, lets the answered page settle, then captures.
    void batchCaptureWaitsForConsent()
    {
        // The header names the batch's options as it names the others.
        QVERIFY(custody().contains(QStringLiteral("Dump Images: Enabled|")));
        QVERIFY(custody().contains(QStringLiteral("Download Video: Disabled|")));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
            consentTestLogged(QStringLiteral("Evidence baseline"), QStringLiteral("\" ready")), 60000);
        QVERIFY(custody().contains(clickRow(batchPage())));
        const qsizetype waiting = loggedAt(QStringLiteral("batch_consent_wait"));
        const qsizetype finished = loggedAt(QStringLiteral("Cookie consent: finished"));
        const qsizetype settling = loggedAt(QStringLiteral("batch_consent_settling"));
        const qsizetype ready = loggedAt(QStringLiteral("batch_consent_ready"));
        QVERIFY2(waiting >= 0 && finished > waiting && settling > finished && ready > settling,
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(waiting).arg(finished).arg(settling).arg(ready)));
        QVERIFY(consentTestLog.at(finished).contains(QLatin1String("dialog-closed")));
        QVERIFY(loggedAt(QStringLiteral("Evidence baseline")) < waiting);
        QCOMPARE(loggedAt(QStringLiteral("batch_consent_wait_timeout")), -1);
        // The page shot itself went on without a second wait: once it is
        // stored, the batch run ends by itself.
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), 60000);
        QCOMPARE(loggedAt(QStringLiteral("preparation-consent-wait")), -1);
    }

    // Ending the session ends the running attempt; the capture that waited for
    // it is not continued.
    void sessionEndStopsConsent()
    {
        QVERIFY(load(m_site.url(QStringLiteral("stubborn.html"), QStringLiteral("ending.test"))));
        const QJSValue prepared = recorder();
        preparePageCapture(prepared);
        QCOMPARE(m_controller->busyText(), QStringLiteral("Waiting for cookie consent"));
        m_controller->endSession(0);
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"), QStringLiteral("acquisition-ended")));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(custody().contains(QStringLiteral("Session Closed|")), 30000);
        QCOMPARE(results(prepared), QVariantList());
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine("--host-resolver-rules=\"MAP *.test 127.0.0.1\"");
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    if (!registerConsentReactor())
        return 1;
    TestCookieConsentSession test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_cookie_consent_controller_session.moc"

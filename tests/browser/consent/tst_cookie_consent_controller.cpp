// The cookie consent controller with real web views of a loopback site and a
// rule package made by the test: a dialog is answered once in the chosen
// direction and the click is signalled; waits end with the outcome of the
// host's attempt; an inactive controller does nothing; shutdown ends every
// attempt.

#include "ConsentFixture.h"

#include "browser/consent/CookieConsentController.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/QuickViewLoad.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick/private/qquickwebenginescriptcollection_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>

namespace {

struct WaitOutcome
{
    int calls = 0;
    bool ready = false;
};

} // namespace

class TestCookieConsentController : public QObject
{
    Q_OBJECT

    ConsentSite m_site;
    QTemporaryDir m_folder;
    QString m_package;
    QQmlApplicationEngine* m_engine = nullptr;
    QQuickWebEngineView* m_view = nullptr;
    QQuickWebEngineView* m_other = nullptr;
    std::unique_ptr<CookieConsentController> m_consent;

    // The product's time limits divided by this here: each attempt searches,
    // handles and gives up in the same order, sooner.
    static constexpr int Quicker = 4;
    static CookieConsentController::Deadlines quickDeadlines()
    {
        const CookieConsentController::Deadlines product;
        return {product.searchMs / Quicker, product.tikTokSearchMs / Quicker, product.handlingMs / Quicker,
                product.handlingDeadlineMs / Quicker};
    }

    std::unique_ptr<CookieConsentController>
    controller(int action, const QString& package,
               CookieConsentController::HostAttemptLimits limits = CookieConsentController::Disabled,
               const CookieConsentController::Deadlines& deadlines = quickDeadlines())
    {
        auto consent = std::make_unique<CookieConsentController>(
            action, nullptr, ConsentRulePackage::Directories{QString(), package, QString()}, limits);
        consent->setDeadlines(deadlines);
        return consent;
    }

    // The search deadlines of the attempts started for the host, in order.
    static QList<int> searchDeadlines(const QString& host)
    {
        QList<int> deadlines;
        const QString start = QStringLiteral("Cookie consent: searching \"%1\" remainingSearchMs ").arg(host);
        for (const QString& line : std::as_const(consentTestLog)) {
            const qsizetype at = line.indexOf(start);
            if (at >= 0)
                deadlines.append(line.mid(at + start.size()).toInt());
        }
        return deadlines;
    }

    static bool load(QQuickWebEngineView* view, const QUrl& url) { return QuickViewTest::loadAndWait(view, url); }

    void waitFor(const QList<QQuickWebEngineView*>& views, WaitOutcome& outcome)
    {
        m_consent->wait(views, [&outcome](bool ready) {
            ++outcome.calls;
            outcome.ready = ready;
        });
    }

private slots:
    void initTestCase()
    {
        // The product's limits, lowered for the cases here: a search of 5 s
        // (10 s on the video platform), 10 s of handling, given up after 11 s.
        const CookieConsentController::Deadlines product;
        QCOMPARE(product.searchMs, 5000);
        QCOMPARE(product.tikTokSearchMs, 10000);
        QCOMPARE(product.handlingMs, 10000);
        QCOMPARE(product.handlingDeadlineMs, 11000);
        QVERIFY(m_site.start());
        m_package = m_folder.filePath(QStringLiteral("seed"));
        QVERIFY(makeConsentPackage(m_package));
        m_engine = new QQmlApplicationEngine(this);
        m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("evidence/baseline-views.qml"))));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        QVERIFY(window);
        m_view = window->findChild<QQuickWebEngineView*>(QStringLiteral("left"));
        m_other = window->findChild<QQuickWebEngineView*>(QStringLiteral("right"));
        QVERIFY(m_view && m_other);
        QVERIFY(QTest::qWaitForWindowExposed(window, 30000));
        consentTestPreviousHandler = qInstallMessageHandler(consentTestHandler);
    }

    void cleanupTestCase() { qInstallMessageHandler(consentTestPreviousHandler); }

    void init() { consentTestLog.clear(); }

    void cleanup()
    {
        m_consent.reset();
        for (QQuickWebEngineView* view : {m_view, m_other}) {
            view->userScripts()->clear();
            QVERIFY(load(view, QUrl(QStringLiteral("about:blank"))));
        }
    }

    void answersDialog_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("actionText");
        QTest::addColumn<QString>("selector");
        QTest::newRow("accept all") << 1 << "accept.test"
                                    << "accepted"
                                    << "Accept all"
                                    << "button.accept-all";
        QTest::newRow("reject all") << 2 << "reject.test"
                                    << "rejected"
                                    << "Reject all"
                                    << "button.reject-all";
    }

    // The dialog that appears after the load is recognised, its one control of
    // the chosen direction is pressed once, the click is signalled with the
    // page, rule, action, control and user agent, and the wait ends ready once
    // the dialog is gone. The controller then leaves the page alone.
    void answersDialog()
    {
        QFETCH(int, action);
        QFETCH(QString, host);
        QFETCH(QString, title);
        QFETCH(QString, actionText);
        QFETCH(QString, selector);
        // The product's deadlines: the dialog is found well before them, and a
        // loaded machine must not make a recognisable dialog miss a shortened one.
        m_consent = controller(action, m_package, CookieConsentController::Disabled, {});
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: selected external package"), m_package));
        m_consent->attach(m_view);
        QCOMPARE(m_view->userScripts()->find(QStringLiteral("quorvex-cookie-consent-ready")).size(), 1);
        QSignalSpy clicks(m_consent.get(), &CookieConsentController::clicked);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);

        const QUrl page = m_site.url(QStringLiteral("banner.html"), host);
        QVERIFY(load(m_view, page));
        QVERIFY(m_consent->pending({m_view, m_other}));
        QVERIFY(m_consent->batchCapturePending({m_view}));
        WaitOutcome outcome;
        waitFor({m_view}, outcome);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QVERIFY(outcome.ready);

        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.first().at(0).toUrl(), page);
        QCOMPARE(clicks.first().at(1).toString(), ConsentRuleName);
        QCOMPARE(clicks.first().at(2).toString(), actionText);
        QCOMPARE(clicks.first().at(3).toString(), selector);
        QCOMPARE(clicks.first().at(4).toString(), m_view->profile()->httpUserAgent());
        QCOMPARE(m_view->title(), title);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{host, true}));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent click"), QStringLiteral("\"sequence\":1")));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"), QStringLiteral("dialog-closed")));

        // Settled: nothing pending, a second wait is ready at once, no new attempt.
        QVERIFY(!m_consent->pending({m_view}));
        QVERIFY(!m_consent->batchCapturePending({m_view}));
        waitFor({m_view}, outcome);
        QCOMPARE(outcome.calls, 2);
        QVERIFY(outcome.ready);
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    // A dialog that stays open after its control was pressed: the wait gives up
    // with false once the handling deadline has passed; the click itself was
    // still reported, and the waiter consumed the failure.
    void givesUpAtHandlingDeadline()
    {
        m_consent = controller(1, m_package);
        m_consent->attach(m_view);
        QSignalSpy clicks(m_consent.get(), &CookieConsentController::clicked);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);
        QVERIFY(load(m_view, m_site.url(QStringLiteral("stubborn.html"), QStringLiteral("stubborn.test"))));
        QVERIFY(m_consent->pending({m_view}));
        WaitOutcome outcome;
        waitFor({m_view}, outcome);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 40000);
        QVERIFY(!outcome.ready);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("stubborn.test"), false}));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"), QStringLiteral("handling-timeout")));
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(m_view->title(), QStringLiteral("pressed"));
        QVERIFY(!m_consent->pending({m_view}));
    }

    // A page without a dialog: the attempt ends successfully at the search
    // deadline without a click.
    void noDialogEndsAtSearchDeadline()
    {
        m_consent = controller(2, m_package);
        m_consent->attach(m_view);
        QSignalSpy clicks(m_consent.get(), &CookieConsentController::clicked);
        QVERIFY(load(m_view, m_site.url(QStringLiteral("plain.html"), QStringLiteral("plain.test"))));
        QVERIFY(m_consent->pending({m_view}));
        WaitOutcome outcome;
        waitFor({m_view}, outcome);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QVERIFY(outcome.ready);
        QCOMPARE(clicks.size(), 0);
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"),
                                  QStringLiteral("no-recognized-dialog-within-search-deadline")));
    }

    // An empty search on the video platform: three read-only samples of the page
    // follow, one verdict each, then the sampling ends; nothing is clicked.
    void lateDiagnostics_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("no banner") << "plain.html"
                                   << "NOT FOUND AT SAMPLE (does not mean never appeared)";
        QTest::newRow("hidden banner") << "tiktok-hidden-banner.html"
                                       << "BANNER FOUND BUT NOT VISIBLE AT SAMPLE";
    }

    void lateDiagnostics()
    {
        QFETCH(QString, page);
        QFETCH(QString, verdict);
        CookieConsentController::Deadlines deadlines = quickDeadlines();
        deadlines.lateSampleOffsetsMs = {0, 200, 500};
        m_consent = controller(1, m_package, CookieConsentController::Disabled, deadlines);
        m_consent->attach(m_view);
        QSignalSpy clicks(m_consent.get(), &CookieConsentController::clicked);
        const QString title = page == QLatin1String("plain.html") ? "plain" : "hidden banner";
        QVERIFY(load(m_view, m_site.url(page, QStringLiteral("www.tiktok.com"))));
        QVERIFY(m_consent->pending({m_view}));
        const QString prefix = QStringLiteral("CookieConsentLateDiagnostic diagnostic-only; no action");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(consentTestLogged(prefix, QStringLiteral("sampling ended")), 30000);
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"),
                                  QStringLiteral("no-recognized-dialog-within-search-deadline")));
        QStringList verdicts;
        for (const QString& line : std::as_const(consentTestLog)) {
            if (line.startsWith(prefix + " www.tiktok.com ") && line.contains(QLatin1String("\"diagnosticOnly\":true")))
                verdicts.append(line);
        }
        QCOMPARE(verdicts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY2(verdicts.at(i).contains(verdict), qPrintable(verdicts.at(i)));
            QVERIFY(verdicts.at(i).contains(
                QStringLiteral("\"plannedOffsetAfterTimeoutMs\":%1").arg(deadlines.lateSampleOffsetsMs.at(i))));
        }
        QVERIFY(consentTestLogged(prefix, QStringLiteral("sampling ended sampling-complete")));
        QVERIFY(consentTestLogged(QStringLiteral("sampling ended"), QStringLiteral("completedSamples 3")));
        QCOMPARE(clicks.size(), 0);
        QCOMPARE(m_view->title(), title);
    }

    // A navigation after the first sample ends the sampling; no verdict follows.
    void lateDiagnosticsEndWithThePage()
    {
        CookieConsentController::Deadlines deadlines = quickDeadlines();
        deadlines.lateSampleOffsetsMs = {0, 3000, 6000};
        m_consent = controller(1, m_package, CookieConsentController::Disabled, deadlines);
        m_consent->attach(m_view);
        QVERIFY(load(m_view, m_site.url(QStringLiteral("plain.html"), QStringLiteral("www.tiktok.com"))));
        QVERIFY(m_consent->pending({m_view}));
        const QString prefix = QStringLiteral("CookieConsentLateDiagnostic diagnostic-only; no action");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(consentTestLogged(prefix, QStringLiteral("\"plannedOffsetAfterTimeoutMs\":0")),
                                        30000);
        QVERIFY(load(m_view, m_site.url(QStringLiteral("plain.html"), QStringLiteral("other.test"))));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(consentTestLogged(prefix, QStringLiteral("sampling ended")), 10000);
        QVERIFY(consentTestLogged(prefix, QStringLiteral("sampling ended navigation-or-reload")) ||
                consentTestLogged(prefix, QStringLiteral("sampling ended document-changed")) ||
                consentTestLogged(prefix, QStringLiteral("sampling ended url-changed")));
        QVERIFY(consentTestLogged(QStringLiteral("sampling ended"), QStringLiteral("completedSamples 1")));
        QVERIFY(!consentTestLogged(prefix, QStringLiteral("\"plannedOffsetAfterTimeoutMs\":3000")));
    }

    // Late diagnostics run for at most eight views at a time: the ninth empty
    // search on the video platform logs that none is available and samples nothing.
    void lateDiagnosticsCapacity()
    {
        constexpr int Views = CookieConsentController::LateDiagnosticCapacity + 1;
        QCOMPARE(Views, 9);
        QByteArray scene = "import QtQuick\nimport QtQuick.Window\nimport QtWebEngine\n"
                           "Window { width: 450; height: 60; visible: true\n";
        for (int index = 0; index < Views; ++index)
            scene += "WebEngineView { objectName: 'many'; x: " + QByteArray::number(index * 50) +
                     "; width: 50; height: 60 }\n";
        m_engine->loadData(scene + "}");
        std::unique_ptr<QObject> window(m_engine->rootObjects().last());
        const QList<QQuickWebEngineView*> views = window->findChildren<QQuickWebEngineView*>(QStringLiteral("many"));
        QCOMPARE(views.size(), Views);
        // Samples after the first come long after this test: every diagnostic stays.
        CookieConsentController::Deadlines deadlines = quickDeadlines();
        deadlines.lateSampleOffsetsMs = {0, 60000, 60000};
        m_consent = controller(1, m_package, CookieConsentController::Disabled, deadlines);
        QStringList hosts;
        for (int index = 0; index < Views; ++index) {
            hosts.append(QStringLiteral("v%1.tiktok.com").arg(index));
            m_consent->attach(views.at(index));
            views.at(index)->setUrl(m_site.url(QStringLiteral("plain.html"), hosts.last()));
        }
        const QString prefix = QStringLiteral("CookieConsentLateDiagnostic diagnostic-only; no action ");
        const auto logged = [&prefix](const QString& what) { return consentTestLog.filter(prefix).filter(what); };
        const QString unavailable = QStringLiteral("unavailable: native diagnostic capacity limit");
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(logged("scheduled at timeout").size() + logged(unavailable).size(), Views,
                                         60000);
        const QStringList refused = logged(unavailable);
        QCOMPARE(refused.size(), 1);
        const QString host = refused.first().mid(prefix.size()).section(QLatin1Char(' '), 0, 0);
        QVERIFY2(hosts.contains(host), qPrintable(refused.first()));
        QVERIFY(refused.first().contains(QLatin1String(" elapsedSinceAttemptMs ")));
        QVERIFY(refused.first().contains(QLatin1String(" packageVersion ")));
        QCOMPARE(logged(prefix + host + " scheduled").size(), 0);
        // Each of the eight took its first sample; the ninth none.
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(logged("\"plannedOffsetAfterTimeoutMs\":0").size(), Views - 1, 30000);
        QCOMPARE(logged(prefix + host + " ").filter(QStringLiteral("plannedOffsetAfterTimeoutMs")).size(), 0);
        m_consent.reset();
    }

    // Shutdown ends the running attempt with "acquisition-ended", which ends a
    // wait with false; afterwards the controller is inert and a second shutdown
    // emits nothing.
    void shutdownEndsAttempts()
    {
        m_consent = controller(1, m_package);
        m_consent->attach(m_view);
        m_consent->attach(m_other);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);
        QVERIFY(load(m_view, m_site.url(QStringLiteral("plain.html"), QStringLiteral("ending.test"))));
        QVERIFY(load(m_other, m_site.url(QStringLiteral("plain.html"), QStringLiteral("ending.test"))));
        // Two views of one host share the host's one attempt.
        QVERIFY(m_consent->pending({m_other}));
        QVERIFY(m_consent->pending({m_view}));
        WaitOutcome outcome;
        waitFor({m_view, m_other}, outcome);
        QCOMPARE(outcome.calls, 0);

        m_consent->shutdown();
        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.ready);
        QVERIFY(!finished.isEmpty());
        QCOMPARE(finished.last(), (QVariantList{QStringLiteral("ending.test"), false}));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"), QStringLiteral("acquisition-ended")));

        const qsizetype ended = finished.size();
        m_consent->shutdown();
        QCOMPARE(finished.size(), ended);
        QVERIFY(!m_consent->pending({m_view}));
        QVERIFY(!m_consent->batchCapturePending({m_view}));
        waitFor({m_view}, outcome);
        QCOMPARE(outcome.calls, 2);
        QVERIFY(!outcome.ready);
    }

    void hostAttemptLimits_data()
    {
        QTest::addColumn<int>("limits");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("attemptsAfterReload");
        QTest::newRow("off: every load of a page") << int(CookieConsentController::Disabled) << "again.test" << 2;
        QTest::newRow("on: one terminal attempt per host") << int(CookieConsentController::Enabled) << "once.test" << 1;
    }

    // Without limits a host gets a new attempt with every page load; with them
    // a host that had a terminal attempt is left alone for the acquisition.
    void hostAttemptLimits()
    {
        QFETCH(int, limits);
        QFETCH(QString, host);
        QFETCH(int, attemptsAfterReload);
        m_consent = controller(1, m_package, CookieConsentController::HostAttemptLimits(limits));
        m_consent->attach(m_view);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);
        const QUrl page = m_site.url(QStringLiteral("plain.html"), host);
        QVERIFY(load(m_view, page));
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(finished.first(), (QVariantList{host, true}));

        QVERIFY(load(m_view, page));
        QCOMPARE(m_consent->pending({m_view}), attemptsAfterReload > 1);
        QCOMPARE(searchDeadlines(host).size(), attemptsAfterReload);
    }

    // With limits, an attempt cut short by a navigation before any dialog was
    // found leaves the rest of its search time to the host's next attempt.
    void searchBudgetCarriesOver()
    {
        m_consent = controller(1, m_package, CookieConsentController::Enabled);
        m_consent->attach(m_view);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);
        const QUrl page = m_site.url(QStringLiteral("plain.html"), QStringLiteral("budget.test"));
        QVERIFY(load(m_view, page));
        QVERIFY(m_consent->pending({m_view}));
        // The first attempt spends this much of its search time before the navigation.
        constexpr int Spent = 400;
        TestSupport::runEventsFor(Spent);
        QVERIFY(load(m_view, page));
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(finished.size(), 2, 30000);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("budget.test"), false}));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent: finished"), QStringLiteral("\"navigation\"")));
        const QList<int> deadlines = searchDeadlines(QStringLiteral("budget.test"));
        QCOMPARE(deadlines.size(), 2);
        QCOMPARE(deadlines.first(), quickDeadlines().searchMs);
        QVERIFY2(deadlines.last() > 0 && deadlines.last() <= quickDeadlines().searchMs - Spent,
                 qPrintable(QString::number(deadlines.last())));
        QCOMPARE(finished.last(), (QVariantList{QStringLiteral("budget.test"), true}));
        QVERIFY(!m_consent->pending({m_view}));
    }

    void inactive_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("disabled") << 0;
        QTest::newRow("unknown action") << 3;
        QTest::newRow("negative action") << -1;
    }

    // Any action other than 1 and 2: no package, no script in the views,
    // nothing pending, and a wait is ready at once.
    void inactive()
    {
        QFETCH(int, action);
        m_consent = controller(action, m_package);
        QVERIFY(!consentTestLogged(QStringLiteral("Cookie consent: selected external package")));
        m_consent->attach(m_view);
        QVERIFY(m_view->userScripts()->find(QStringLiteral("quorvex-cookie-consent-ready")).isEmpty());
        QVERIFY(load(m_view, m_site.url(QStringLiteral("stubborn.html"), QStringLiteral("inactive.test"))));
        QVERIFY(!m_consent->pending({m_view}));
        QVERIFY(!m_consent->batchCapturePending({m_view}));
        WaitOutcome outcome;
        waitFor({m_view}, outcome);
        QCOMPARE(outcome.calls, 1);
        QVERIFY(outcome.ready);
    }

    // Without a valid package a web page's host is reported failed at once and
    // disabled; the first wait consumes the failure, the next one is ready.
    // Pages that are not http or https never count.
    void withoutPackage()
    {
        m_consent = controller(1, m_folder.filePath(QStringLiteral("absent")));
        QVERIFY(consentTestLogged(QStringLiteral("No valid external cookie-consent package")));
        m_consent->attach(m_view);
        QSignalSpy finished(m_consent.get(), &CookieConsentController::hostFinished);
        QVERIFY(!m_consent->pending({m_view}));
        QCOMPARE(finished.size(), 0);

        QVERIFY(load(m_view, m_site.url(QStringLiteral("plain.html"), QStringLiteral("nopackage.test"))));
        QVERIFY(m_consent->pending({m_view}));
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QVariantList{QStringLiteral("nopackage.test"), false}));
        QVERIFY(consentTestLogged(QStringLiteral("Cookie consent cannot run for"), QStringLiteral("nopackage.test")));
        WaitOutcome outcome;
        waitFor({m_view}, outcome);
        QCOMPARE(outcome.calls, 1);
        QVERIFY(!outcome.ready);
        waitFor({m_view}, outcome);
        QCOMPARE(outcome.calls, 2);
        QVERIFY(outcome.ready);
        QVERIFY(!m_consent->pending({m_view}));
        QCOMPARE(finished.size(), 1);
    }
};

int main(int argc, char* argv[])
{
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking --disable-component-update --no-first-run "
            "--disable-sync --host-resolver-rules=\"MAP *.test 127.0.0.1, MAP *.tiktok.com 127.0.0.1\"");
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    if (!registerConsentReactor())
        return 1;
    TestCookieConsentController test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_cookie_consent_controller.moc"

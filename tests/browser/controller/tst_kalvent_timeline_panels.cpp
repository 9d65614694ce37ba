// The live cookie and TLS certificate panels in the real acquisition window of a
// controller with both collections on: hidden until switched on, beside the
// browser at its width, bound to the controller's recorders, closed by their
// own button, and drawn in both palettes (saved under "screenshots"). Loads of a
// loopback HTTPS site whose authority the test trusts for 127.0.0.1 only, so
// that the engine refuses the same certificate under the name "localhost",
// reach the TLS certificate timeline and its file, and the refusal the chain
// of custody.

#include "browser/controller/Kalvent.h"
#include "browser/startup/Configuration.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/Storage.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/SqliteProgram.h"

#include "WebEngineTestSupport.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineCertificateError>

#include <functional>

// Drives one real controller and its window through two test slots that share it. Set-up builds
// the session, storage and configuration, then the controller from them, and opens the session.
// The first slot works only on the window: it switches the panel flags on the session content and
// checks what becomes visible. The second loads pages, waits on the TLS recorder's observation
// count, then compares the panel, the custody database and the recorder's own file. Qt Test runs
// slots in declaration order, and the second finalizes the shared recorder, so a new slot that
// needs a recording session belongs before it.
class TestKalventTimelinePanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(KalventTest::prepareHome(m_home.path(), "{\"configuration\":{\"general\":{}}}"));
        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        // Starts empty instead of from the process environment, so variables set on the machine
        // running the test do not reach the configuration; only the two collection switches are
        // present.
        QProcessEnvironment environment;
        environment.insert(QLatin1String(SessionVariables::DoDeepCookiesCollection), QStringLiteral("1"));
        environment.insert(QLatin1String(SessionVariables::DoCertificates), QStringLiteral("1"));
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(environment));
        QVERIFY(m_config->deepCookiesCollectionEnabled() && m_config->certificatesCollectionEnabled());
        // The route goes in as a raw pointer to a member of this object, so that member has to
        // outlive the controller.
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qGuiApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QVERIFY(KalventTest::currentWebView(m_controller->window()));
    }

    // The test object is a local of main and is destroyed only after the engine layer has been
    // shut down. Resetting here ends the controller while the engine and the application are still
    // up.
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
        // Both panels exist as items from the start and are merely invisible, so the lookups above
        // succeed before any flag is set.
        QVERIFY(!cookies->isVisible() && !certificates->isVisible());
        QObject* recorder = m_controller->engine()->rootContext()->contextProperty("cookieTimeline").value<QObject*>();
        QVERIFY(recorder);
        // Compares pointers, not contents: the panel must show the very recorder object that the
        // controller exposes to QML.
        QCOMPARE(cookies->property("timeline").value<QObject*>(), recorder);

        view->setProperty("cookieTimelineShown", true);
        QTRY_VERIFY(cookies->isVisible());
        // Polled because the layout may settle after the panel turns visible; the one pixel of
        // tolerance absorbs rounding when the width is divided.
        QTRY_VERIFY(qAbs(cookies->width() - browser->width()) <= 1);
        QVERIFY(!certificates->isVisible());
        save(window, "acquisition-window-cookie-panel.png");
        // Its close button hides it through the view's flag.
        auto* close = cookies->findChild<QQuickItem*>(QStringLiteral("timelineCloseButton"));
        QVERIFY(close);
        // A real click at a point 14 by 14 inside the button, mapped to scene coordinates, which
        // are what the window expects. It passes through the window's own hit testing, so a button
        // covered by another item would fail here.
        QTest::mouseClick(window, Qt::LeftButton, {}, close->mapToScene(QPointF(14, 14)).toPoint());
        QTRY_VERIFY(!cookies->isVisible());
        // The flag itself has to be back to false. If the panel had only hidden itself, the flag
        // would stay true and setting it to true again would change nothing.
        QCOMPARE(view->property("cookieTimelineShown").toBool(), false);

        view->setProperty("tlsCertificateTimelineShown", true);
        QTRY_VERIFY(certificates->isVisible());
        QCOMPARE(certificates->property("timeline").value<QObject*>(),
                 m_controller->engine()->rootContext()->contextProperty("tlsCertificateTimeline").value<QObject*>());
        save(window, "acquisition-window-tls-panel.png");
        // A capture pictures the pages alone: the panel keeps its look meanwhile.
        m_controller->setIsScreenshot(true);
        QVERIFY(!certificates->property("screenshotMode").toBool());
        save(window, "acquisition-window-tls-panel-capturing.png");
        // The controller is shared with the next slot, so the capturing state is taken back before
        // this one ends.
        m_controller->setIsScreenshot(false);
        view->setProperty("tlsCertificateTimelineShown", false);
    }

    // The trusted loads give their SUCCEEDED observations as before; the
    // refused one gives one FAILED observation with the chain the server sent.
    void refusedCertificateIsObserved()
    {
        QString error;
        QVERIFY2(m_site.start(&error), qPrintable(error));
        auto* window = qobject_cast<QQuickWindow*>(m_controller->window());
        QQuickWebEngineView* view = KalventTest::currentWebView(window);
        QVERIFY(KalventTest::showAttachedWindow(window, view));
        auto* recorder = qobject_cast<TlsCertificateTimelineRecorder*>(
            m_controller->engine()->rootContext()->contextProperty("tlsCertificateTimeline").value<QObject*>());
        QVERIFY(recorder);
        // The authority stands for one the profile trusts, for 127.0.0.1 only.
        connect(view, &QQuickWebEngineView::certificateError, this, [](const QWebEngineCertificateError& refusal) {
            // The signal hands over a const reference while accepting is a non-const call, hence
            // the copy. Copies share one underlying decision, so answering this one answers the
            // engine. For any other host nothing is answered and the error ends as a rejection.
            QWebEngineCertificateError answer = refusal;
            if (answer.url().host() == QLatin1String("127.0.0.1"))
                answer.acceptCertificate();
        });
        const QUrl trusted = m_site.url(QStringLiteral("/plain.html"));
        // Only the host differs: port, path and server stay the same, so the server presents the
        // same certificate and the two loads differ in the name asked for and in the answer given
        // above.
        QUrl refused = trusted;
        refused.setHost(QStringLiteral("localhost"));
        // Waits for the exact running total, not for the page to finish. A load that added two
        // observations could step past the expected number and time out after 40 seconds, so
        // surplus observations tend to fail the test as well.
        const auto load = [&](const QUrl& url, qulonglong observations) {
            view->setUrl(url);
            return QTest::qWaitFor([&] { return recorder->totalObservationCount() == observations; }, 40000);
        };
        QVERIFY(load(trusted, 1));
        QVERIFY(load(refused, 2));
        // A later load's observation comes after anything more of the refused one.
        QVERIFY(load(trusted, 3));
        // The refusal has its row in the chain of custody, with the engine's
        // error, after the one navigation to its address.
        QCOMPARE(SqliteProgram::runAfterWrites(m_storage->AcquisitionDbFile(),
                                               QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE "
                                                              "URL = '%1' ORDER BY id;")
                                                   .arg(refused.toString())),
                 QStringLiteral("Browser Navigation Requested\nPage load refused for its certificate: "
                                "net::ERR_CERT_AUTHORITY_INVALID (-202)"));

        QObject* content = window->property("sessionContent").value<QObject*>();
        content->setProperty("tlsCertificateTimelineShown", true);
        auto* panel = content->findChild<QQuickItem*>(QStringLiteral("tlsCertificateTimelinePanel"));
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QObject* counters = panel->findChild<QObject*>(QStringLiteral("countersText"));
        QVERIFY(counters);
        QCOMPARE(counters->property("text").toString(),
                 QStringLiteral("3 captured · 2 first observed · 1 reobserved · 0 changed · recording"));
        // The list's rows are items of its content, outside the panel's object tree.
        QQuickItem* refusedRow = nullptr;
        QTRY_VERIFY((refusedRow = itemWhere(panel, [](QQuickItem* item) {
                         return item->objectName() == QLatin1String("certificateRow") &&
                                item->property("host").toString() == QLatin1String("localhost");
                     })));
        auto* status = refusedRow->findChild<QQuickItem*>(QStringLiteral("statusCell"));
        QObject* theme = panel->property("panelTheme").value<QObject*>();
        QVERIFY(status && theme);
        // Compared with the theme's own error colour instead of a fixed value, so the check holds
        // in whichever palette is active.
        QCOMPARE(status->property("color").value<QColor>(), theme->property("certificateErrorText").value<QColor>());
        save(window, "acquisition-window-tls-panel-refused.png");
        content->setProperty("tlsCertificateTimelineShown", false);

        // Has to come before the queries: they are run on the output file by a separate SQLite
        // program, outside the recorder.
        QVERIFY(recorder->finalize());
        const QString path = recorder->sqliteOutputPath();
        const auto query = [&path](const QString& sql) { return SqliteProgram::run(path, sql); };
        QCOMPARE(query(QStringLiteral("SELECT terminal_status || ' ' || event_type FROM certificate_events WHERE host "
                                      "= '127.0.0.1' ORDER BY sequence;")),
                 QStringLiteral("SUCCEEDED FIRST_OBSERVED\nSUCCEEDED REOBSERVED"));
        // Starts with a space because it is appended straight after a column list; each use adds
        // the closing semicolon.
        const QString where =
            QStringLiteral(" FROM certificate_events WHERE url = '%1'").arg(refused.toString(QUrl::FullyEncoded));
        // In column order, the expected row reads: failed, net error -202, certificate error 1,
        // error page 1, fatal 0, verified chain 0, received chain 2. In SQLite, joining with a
        // NULL gives NULL, so one unset column would lose the whole text instead of passing
        // unnoticed.
        QCOMPARE(query(QStringLiteral("SELECT terminal_status || ' ' || net_error_code || ' ' || certificate_has_error "
                                      "|| ' ' || error_page || ' ' || fatal_certificate_error || ' ' || "
                                      "verified_chain_length || ' ' || received_chain_length") +
                       where + QLatin1Char(';')),
                 QStringLiteral("FAILED -202 1 1 0 0 2"));
        QByteArray fingerprint;
        QVERIFY(WebEngineTest::openssl({"x509", "-in", m_site.serverCertificate(), "-noout", "-fingerprint", "-sha256"},
                                       &fingerprint));
        // OpenSSL prints a label, an equals sign and colon-separated upper-case hex. Text ending
        // in "=AB:CD" becomes "abcd", the form the recorder's file uses, which gives an expected
        // value computed independently of the recorder.
        const QString leaf = QString::fromLatin1(fingerprint.mid(fingerprint.indexOf('=') + 1).trimmed())
                                 .remove(QLatin1Char(':'))
                                 .toLower();
        // Index 0 of the received chain has to be the server's own certificate. Rows are matched
        // on run and sequence together, which ties the certificate to its event.
        QCOMPARE(query(QStringLiteral("SELECT t.sha256 FROM tls_certificates t JOIN certificate_events e USING "
                                      "(run_id, sequence) WHERE e.url = '%1' AND t.chain_kind = 'RECEIVED' AND "
                                      "t.chain_index = 0;")
                           .arg(refused.toString(QUrl::FullyEncoded))),
                 leaf);
        QCOMPARE(query(QStringLiteral("SELECT leaf_sha256") + where + QLatin1Char(';')), leaf);
    }

private:
    // Depth-first search over the visual tree, starting with the item itself; null when nothing
    // matches. findChild follows QObject parentage instead, and so misses list rows.
    static QQuickItem* itemWhere(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
    {
        if (wanted(item))
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = itemWhere(child, wanted))
                return found;
        }
        return nullptr;
    }

    static void save(QQuickWindow* window, const char* name)
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
        QDir().mkpath(folder);
        // A failed check here returns from this helper only: the test is marked as failed, but the
        // calling slot carries on with its next line.
        QVERIFY(window->grabWindow().save(folder + QLatin1Char('/') + QLatin1String(name)));
    }

    QTemporaryDir m_home;
    WebEngineTest::FixtureSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    // Declared before the controller, which keeps a pointer to it: members are destroyed in
    // reverse order, so the route goes last of the two.
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
};

// The engine is prepared before the application object exists and shut down while it still does.
// The value returned is the one from qExec, which is nonzero when a check failed.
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

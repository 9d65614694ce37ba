// The capture engine on a real page: its live source and MHTML, and the page
// guard that stops a capture when the page under it changes.

#include "forensics/capture/AutoscrollGuard.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>

using namespace CaptureFixture;

class TestForensicsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_harness.open()); }
    void init();
    void sourceAsChangedAfterLoad();
    void mhtmlIsMultipartRelated();
    void mhtmlWithoutDownloadEnds();
    void pushStateStopsGuardedCapture();
    void fragmentChangeKeepsCapture();
    void linkBlockedUntilStop();
    void navigationStopsGuardedShot();
    void moveReachesDistantTargetsExactly();

private:
    Harness m_harness;
};

void TestForensicsPage::init()
{
    recorded = Recorded();
    m_harness.answerDownloads = true;
    Forensics& engine = *m_harness.engine;
    engine.resetCaptureContext();
    engine.completeCaptureContext();
    engine.setWebViews(QVariant::fromValue<QObject*>(m_harness.view), QVariant());
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=2000"))));
}

void TestForensicsPage::sourceAsChangedAfterLoad()
{
    Forensics& engine = *m_harness.engine;
    engine.takeSource(QVariant::fromValue<QObject*>(m_harness.view), QVariant(), false, true);
    QCOMPARE(recorded.sources.size(), 1);
    QVERIFY(recorded.sources.first().contains(QLatin1String("changed after load")));
    QCOMPARE(recorded.scrapped, recorded.sources);
    QVERIFY(engine.currentPageSource().isEmpty());
    QVERIFY(!engine.pageShotCancelled());

    // With no evidence wanted nothing is taken at all.
    engine.setNoEvidence(true);
    engine.takeSource(QVariant::fromValue<QObject*>(m_harness.view), QVariant(), false, true);
    engine.setNoEvidence(false);
    QCOMPARE(recorded.sources.size(), 1);
}

void TestForensicsPage::mhtmlIsMultipartRelated()
{
    Forensics& engine = *m_harness.engine;
    const int before = m_harness.mhtmlFiles.size();
    engine.takeMSHTML(m_harness.view, Enums::MSHTMLRequestTypes::Start);
    QCOMPARE(m_harness.mhtmlFiles.size(), before + 1);
    QVERIFY(engine.mhtmlDownloadSeen);
    QCOMPARE(engine.mshtmlRequestType, Enums::MSHTMLRequestTypes::None);

    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import email, sys\n"
                                 "m = email.message_from_binary_file(open(sys.argv[1], 'rb'))\n"
                                 "print(m.get_content_type())\n"
                                 "print(m.get_payload()[0]['Content-Location'])\n"),
                  m_harness.mhtmlFiles.last()});
    QVERIFY(python.waitForFinished(60000));
    const QStringList lines = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
    QCOMPARE(lines.value(0), QStringLiteral("multipart/related"));
    QCOMPARE(lines.value(1), m_harness.view->url().toString());
}

void TestForensicsPage::mhtmlWithoutDownloadEnds()
{
    Forensics& engine = *m_harness.engine;
    m_harness.answerDownloads = false;
    QElapsedTimer elapsed;
    elapsed.start();
    engine.takeMSHTML(m_harness.view, Enums::MSHTMLRequestTypes::End);
    QVERIFY(elapsed.elapsed() >= 29000);
    QVERIFY(!engine.mhtmlDownloadSeen);
    QCOMPARE(engine.mshtmlRequestType, Enums::MSHTMLRequestTypes::None);
}

void TestForensicsPage::pushStateStopsGuardedCapture()
{
    Forensics& engine = *m_harness.engine;
    const QUrl start = m_harness.view->url();
    QVERIFY(engine.beginCaptureGuard(false));
    QVERIFY(engine.captureContextValid());
    m_harness.evaluate("document.getElementById('push').click(); location.pathname");
    QVERIFY(!engine.captureContextValid());
    QCOMPARE(engine.stopReason, QStringLiteral("target-url-changed"));
    QVERIFY(engine.endStatusAsString().endsWith(QLatin1String("[target-url-changed]")));
    QTRY_COMPARE(recorded.finalized.size(), 1);
    QTest::qWait(100);
    QCOMPARE(recorded.finalized.size(), 1);
    // A stopped capture reports the address it started on.
    QCOMPARE(engine.urlLeft(), start);
    QVERIFY(m_harness.view->url() != start);
}

void TestForensicsPage::fragmentChangeKeepsCapture()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(engine.beginCaptureGuard(false));
    m_harness.evaluate("location.hash = 'part'; location.hash");
    QTRY_VERIFY(m_harness.view->url().hasFragment());
    QVERIFY(engine.captureContextValid());
    QVERIFY(engine.stopReason.isEmpty());
    engine.completeCaptureContext();
    QVERIFY(recorded.finalized.isEmpty());
}

void TestForensicsPage::linkBlockedUntilStop()
{
    Forensics& engine = *m_harness.engine;
    const QUrl start = m_harness.view->url();
    QVERIFY(engine.beginCaptureGuard(false));
    m_harness.evaluate("document.getElementById('link').click(); 1");
    // The guard refuses the navigation (the stop reason itself waits for a new
    // capture, since the earlier one was finalised).
    QTRY_COMPARE(engine.captureGuard()->failure(), QStringLiteral("main-frame-navigation-blocked"));
    QTest::qWait(500);
    QCOMPARE(m_harness.view->url(), start);
    QVERIFY(!engine.captureContextValid());

    engine.resetCaptureContext(); // stops the guard
    m_harness.evaluate("document.getElementById('link').click(); 1");
    QTRY_VERIFY_WITH_TIMEOUT(m_harness.view->url().query().contains(QLatin1String("next=1")), 20000);
}

void TestForensicsPage::navigationStopsGuardedShot()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=9000"))));
    const QUrl start = m_harness.view->url();
    const QString folder = m_harness.data.filePath(QStringLiteral("guarded"));
    QVERIFY(QDir().mkpath(folder));
    QQuickWebEngineView* view = m_harness.view;
    recorded.onShot = [view](const Recorded::Shot&) {
        view->runJavaScript(QStringLiteral("location.href = '/page?h=800&away=1';"));
    };
    engine.pageshot_v2(m_harness.storage.get(), nullptr, nullptr, m_harness.ratio(), false, false, folder);
    recorded.onShot = nullptr;

    QVERIFY(!recorded.shots.isEmpty());
    QVERIFY(recorded.shots.size() < 4);
    for (const Recorded::Shot& shot : std::as_const(recorded.shots))
        QVERIFY(!shot.last && !shot.image.isNull());
    QVERIFY(engine.pageShotCancelled());
    QCOMPARE(engine.endStatus(), Forensics::CaptureStopped);
    QVERIFY(engine.endStatusAsString().startsWith(QLatin1String("Capture stopped")));
    QCOMPARE(m_harness.view->url(), start);
    QCOMPARE(m_harness.view->height(), 1000.0);
}

void TestForensicsPage::moveReachesDistantTargetsExactly()
{
    // Six significant digits would send the page to 1234570.
    Forensics& engine = *m_harness.engine;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=1300000"))));
    engine.setWebViews(QVariant::fromValue<QObject*>(m_harness.view), QVariant());
    engine.scroll(1234567.0);
    QTRY_COMPARE(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble(), 1234567.0);
}

int main(int argc, char* argv[])
{
    prepareEngine();
    QGuiApplication app(argc, argv);
    TestForensicsPage test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_forensics_page.moc"

// The capture engine on a real page: its live source and MHTML, the page guard
// that stops a capture when the page under it changes, the multi-page shot, the
// grab's wait for content still loading, and the domain's before-shot hook.

#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/EngineTaskProbe.h"
#include "forensics/capture/PageScript.h"
#include "tests/forensics/capture/CaptureFixture.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace CaptureFixture;

class TestForensicsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // Run first: after the guard and shot cases it has been seen to wait on.
    void grabWaitsForLoadingContent();
    void sourceAsChangedAfterLoad();
    void sourceInsideAnEngineTask();
    void sourceFromTheMainWorldWithoutDevToolsAnswer();
    void engineAnswersAfterALostWakeUp();
    void mhtmlIsMultipartRelated();
    void mhtmlWithoutDownloadEnds();
    void pushStateStopsGuardedCapture();
    void fragmentChangeKeepsCapture();
    void linkBlockedUntilStop();
    void navigationStopsGuardedShot();
    void moveReachesDistantTargetsExactly();
    void multiPageShotEndsAtContentBottom();
    void beforeShotHookOfTheDomain();
    void pageScriptDownloadsOneAfterAnother();

private:
    Harness m_harness;
};

void TestForensicsPage::initTestCase()
{
    // The loopback host's settings: a loading check that reports three
    // indicators once, a before-shot hook that marks the page and throws, and a
    // download script that takes the page's attachment links one at a time.
    const QString report = QStringLiteral(
        "function qxvReport(remaining, clicked) {"
        " function send(c) { c.objects.forensics.endDownload(remaining, clicked); }"
        " if (window.webChannel) send(window.webChannel);"
        " else new QWebChannel(qt.webChannelTransport, function (c) { window.webChannel = c; send(c); }); }");
    const QJsonObject settings{
        {"script.ispageloading", "function isLoading() { window.loadingAsks = (window.loadingAsks || 0) + 1;"
                                 " return window.loadingAsks == 1 ? 3 : 0; }"},
        {"screenshot", QJsonObject{{"script.before", "document.body.dataset.before = 'ran'; throw new Error('x');"}}},
        {"download.enabled", true},
        {"script.download",
         report +
             QStringLiteral("var qxvLinks = [];"
                            "function collect() { qxvLinks = Array.prototype.slice.call("
                            " document.querySelectorAll('a.attachment')); qxvReport(qxvLinks.length, false); }"
                            "function downloadNext() { var a = qxvLinks.shift();"
                            " if (!a) { qxvReport(-1, false); return; } a.click(); qxvReport(qxvLinks.length, true); }"
                            "qxvReport(0, false);")}};
    QFile file(m_harness.data.filePath(QStringLiteral("domains_settings.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(QJsonObject{{"domains", QJsonArray{QJsonObject{{"127.0.0.1", settings}}}}}).toJson());
    file.close();
    QVERIFY(m_harness.open());
}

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

// A script's answer runs inside one of the engine's own tasks, where the engine
// answers nothing until the task ends: the snapshot is refused at once instead of
// waited for until its limit, and a step for outside runs after the task.
void TestForensicsPage::sourceInsideAnEngineTask()
{
    Forensics& engine = *m_harness.engine;
    const QVariant view = QVariant::fromValue<QObject*>(m_harness.view);
    QVERIFY(!EngineTaskProbe::inside());
    bool answered = false;
    bool inside = false;
    bool ranAtOnce = false;
    bool ranInside = true;
    bool ran = false;
    QObject scope;
    QVERIFY(PageScript::run(m_harness.view, 0, QStringLiteral("1"), &scope, [&](const QVariant&) {
        inside = EngineTaskProbe::inside();
        engine.takeSource(view, QVariant(), false, true);
        EngineTaskProbe::whenOutside(&scope, [&] {
            ran = true;
            ranInside = EngineTaskProbe::inside();
        });
        ranAtOnce = ran;
        answered = true;
    }));
    QUORVEX_TRY_VERIFY(answered);
    QVERIFY(inside);
    QVERIFY(recorded.sources.isEmpty());
    QVERIFY(engine.pageShotCancelled());
    QVERIFY(!ranAtOnce);
    QUORVEX_TRY_VERIFY(ran);
    QVERIFY(!ranInside);

    // Outside the engine's tasks the same call takes the source.
    engine.resetCaptureContext();
    engine.completeCaptureContext();
    engine.takeSource(view, QVariant(), false, true);
    QCOMPARE(recorded.sources.size(), 1);
}

// With no answer from the view's DevTools target within the limit, the
// snapshot is the document text of the page's main world, given once.
void TestForensicsPage::sourceFromTheMainWorldWithoutDevToolsAnswer()
{
    WebEngineViewExtension::setDevToolsAnswerLimitMs(0);
    const auto restore = qScopeGuard([] { WebEngineViewExtension::setDevToolsAnswerLimitMs(10000); });
    int calls = 0;
    QString html;
    QString error;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^HTML snapshot: no DevTools answer within 0 ms"));
    const quint64 request = WebViewExtension::installed()->fetchHtmlSnapshot(
        m_harness.view, [&](const QString& text, const QString& failure) {
            QMetaObject::invokeMethod(
                qApp,
                [&, text, failure] {
                    ++calls;
                    html = text;
                    error = failure;
                },
                Qt::QueuedConnection);
        });
    QVERIFY(request);
    // The DevTools route gives no answer to this request.
    WebEngineLayer::instance()->cancelHtmlSnapshot(request);
    QUORVEX_TRY_COMPARE(calls, 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(html.startsWith(QLatin1String("<html")));
    QVERIFY(html.contains(QLatin1String("changed after load")));
    WebViewExtension::installed()->cancelHtmlSnapshot(request);
}

namespace {

// Drops the deliveries of the engine's interface-thread scheduler while `lose` is set.
class LostWakeUps : public QObject
{
public:
    QPointer<QObject> scheduler;
    bool lose = false;
    int lost = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Timer ||
            qstrcmp(watched->metaObject()->className(), "QWebEngineMessagePumpScheduler") != 0)
            return false;
        scheduler = watched;
        if (lose)
            ++lost;
        return lose;
    }
};

} // namespace

// The engine's wake-up lost (its posted wake-up and its timer gone, as seen in
// nested loops under load): the engine would hold a script's answer for good;
// the probe's wake-up gets it through.
void TestForensicsPage::engineAnswersAfterALostWakeUp()
{
    LostWakeUps filter;
    qApp->installEventFilter(&filter);
    const auto remove = qScopeGuard([&] { qApp->removeEventFilter(&filter); });
    QUORVEX_TRY_VERIFY(filter.scheduler);

    filter.lose = true;
    QAbstractEventDispatcher::instance()->unregisterTimers(filter.scheduler);
    QVariant answer;
    QObject scope;
    QVERIFY(PageScript::run(m_harness.view, 0, QStringLiteral("6 * 7"), &scope,
                            [&](const QVariant& value) { answer = value; }));
    QUORVEX_TRY_VERIFY(filter.lost > 0);
    filter.lose = false;
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(answer, QVariant(42), 20 * EngineTaskProbe::KeepAwakeMs);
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
    // The product waits 30 s; this engine's wait is lowered, and it waits all of it.
    QCOMPARE(CapturePauses().mhtmlWaitMs, 30000);
    QElapsedTimer elapsed;
    elapsed.start();
    engine.takeMSHTML(m_harness.view, Enums::MSHTMLRequestTypes::End);
    QVERIFY2(elapsed.elapsed() >= engine.pauses().mhtmlWaitMs * 95 / 100,
             qPrintable(QString::number(elapsed.elapsed())));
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
    QUORVEX_TRY_COMPARE(recorded.finalized.size(), 1);
    TestSupport::runEventsFor(100);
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
    QUORVEX_TRY_VERIFY(m_harness.view->url().hasFragment());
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
    QUORVEX_TRY_COMPARE(engine.captureGuard()->failure(), QStringLiteral("main-frame-navigation-blocked"));
    TestSupport::runEventsFor(500);
    QCOMPARE(m_harness.view->url(), start);
    QVERIFY(!engine.captureContextValid());

    engine.resetCaptureContext(); // stops the guard
    m_harness.evaluate("document.getElementById('link').click(); 1");
    // The next page loads; the following case loads its own after it.
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
        m_harness.view->url().query().contains(QLatin1String("next=1")) && !m_harness.view->isLoading(), 20000);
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
    QUORVEX_TRY_COMPARE(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble(), 1234567.0);
}

void TestForensicsPage::multiPageShotEndsAtContentBottom()
{
    Forensics& engine = *m_harness.engine;
    QQuickWebEngineView* view = m_harness.view;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=5000"))));
    engine.addWebChannel();
    const double ratio = m_harness.ratio();

    // Page 1 would end past the content: it becomes the last, in a view shrunk
    // to the 2100 px that remain.
    engine.multiPageShot(0, 10);
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!recorded.shots.isEmpty() && recorded.shots.last().last, 90000);
    QCOMPARE(recorded.shots.size(), 2);
    QList<int> cssHeights{3000, 2100};
    for (int i = 0; i < 2; ++i) {
        const Recorded::Shot& shot = recorded.shots.at(i);
        QCOMPARE(shot.index, i);
        QCOMPARE(shot.last, i == 1);
        QCOMPARE(shot.type, int(Enums::EvidenceType::Pageshot));
        QCOMPARE(shot.image.height(), 30 + int(cssHeights.at(i) * ratio));
    }
    // The pages overlap by 100 px, pixel for pixel.
    const int overlap = int(100 * ratio);
    const QImage& upper = recorded.shots.at(0).image;
    const QImage& lower = recorded.shots.at(1).image;
    QCOMPARE(upper.copy(0, upper.height() - overlap, upper.width(), overlap),
             lower.copy(0, 30, lower.width(), overlap));
    QCOMPARE(view->height(), 1000.0);
    QUORVEX_TRY_COMPARE(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble(), 0.0);
    // The page-shot source was taken with the last page.
    QVERIFY(engine.currentPageSource().contains(QLatin1String("row 4900")));

    // Started on its last page: one image of the view as it is.
    recorded.shots.clear();
    engine.multiPageShot(0, 0);
    QUORVEX_TRY_COMPARE_WITH_TIMEOUT(recorded.shots.size(), 1, 30000);
    QVERIFY(recorded.shots.first().last);
    QCOMPARE(recorded.shots.first().image.height(), 30 + int(1000 * ratio));
}

void TestForensicsPage::grabWaitsForLoadingContent()
{
    Forensics& engine = *m_harness.engine;
    QQuickWebEngineView* view = m_harness.view;
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=6000"))));
    engine.addWebChannel();
    engine.addScripts();
    constexpr quint32 engineWorld = 42;

    // At the top of the page the grab asks nothing.
    QVERIFY(!engine.getScreenShot(view, true).isNull());
    QCOMPARE(m_harness.evaluate(QStringLiteral("window.loadingAsks || 0"), engineWorld).toInt(), 0);

    // Scrolled down: asked once, three indicators move the page a view further,
    // then it comes back to where the shot was before the grab.
    m_harness.evaluate(QStringLiteral("window.positions = []; window.addEventListener('scroll', function () {"
                                      " positions.push(window.scrollY); }); window.scrollTo(0, 1500); 1"));
    QUORVEX_TRY_COMPARE(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble(), 1500.0);
    QSignalSpy spinners(&engine, &Forensics::contentLoadingSpinnersChanged);
    const QImage shot = engine.getScreenShot(view, true);
    QVERIFY(!shot.isNull());
    QCOMPARE(shot.height(), int(1000 * m_harness.ratio()));
    QCOMPARE(m_harness.evaluate(QStringLiteral("window.loadingAsks || 0"), engineWorld).toInt(), 1);
    QCOMPARE(spinners.size(), 2); // 3, then 0
    QCOMPARE(engine.contentLoadingSpinners(), 0);
    const QVariantList positions = m_harness.evaluate(QStringLiteral("window.positions")).toList();
    QVERIFY2(positions.contains(QVariant(2500)) || positions.contains(QVariant(2500.0)),
             qPrintable(QVariant(positions).toStringList().join(QLatin1Char(' '))));
    QCOMPARE(m_harness.evaluate(QStringLiteral("window.scrollY")).toDouble(), 1500.0);
}

void TestForensicsPage::beforeShotHookOfTheDomain()
{
    // The loopback host's hook runs in the page's main world and its error does
    // not stop the shot; another host name of the same server has no hook.
    Forensics& engine = *m_harness.engine;
    const double ratio = m_harness.ratio();
    QVERIFY(m_harness.load(m_harness.server.url(QStringLiteral("/page?h=800"))));
    engine.resetCaptureContext();
    engine.pageshot_v2(m_harness.storage.get(), nullptr, nullptr, ratio, false, false);
    QCOMPARE(recorded.shots.size(), 1);
    QVERIFY(recorded.shots.first().last);
    QCOMPARE(m_harness.evaluate(QStringLiteral("document.body.dataset.before || ''")).toString(),
             QStringLiteral("ran"));

    QUrl other = m_harness.server.url(QStringLiteral("/page?h=800"));
    other.setHost(QStringLiteral("localhost"));
    QVERIFY(m_harness.load(other));
    engine.setWebViews(QVariant::fromValue<QObject*>(m_harness.view), QVariant());
    engine.pageshot_v2(m_harness.storage.get(), nullptr, nullptr, ratio, false, false);
    QCOMPARE(recorded.shots.size(), 2);
    QCOMPARE(m_harness.evaluate(QStringLiteral("document.body.dataset.before || ''")).toString(), QString());
}

void TestForensicsPage::pageScriptDownloadsOneAfterAnother()
{
    Forensics& engine = *m_harness.engine;
    QVERIFY(QDir().mkpath(m_harness.data.filePath(QStringLiteral("downloads"))));
    m_harness.acceptFileDownloads = true;
    const auto restore = qScopeGuard([this] { m_harness.acceptFileDownloads = false; });
    engine.addWebChannel();
    QVERIFY(engine.canDownload(m_harness.view->url().toString()));

    // Nothing to collect: the download phase ends at once.
    engine.download(true);
    engine.download(false);
    QCOMPARE(engine.LeftDownloads(), 0);
    QVERIFY(!engine.IsWaitingForDownload());
    QVERIFY(m_harness.server.requests("/file").isEmpty());

    // Three attachments: each fetched only once the one before has finished
    // (one second on the line) and the settling pause has passed (five seconds
    // in the product, lowered here).
    m_harness.evaluate(QStringLiteral("for (var i = 1; i <= 3; ++i) { var a = document.createElement('a');"
                                      " a.className = 'attachment'; a.download = ''; a.href = '/file?n=' + i;"
                                      " a.textContent = 'file ' + i; document.body.appendChild(a); } 1"));
    QCOMPARE(CapturePauses().downloadSettleWaitMs, 5000);
    engine.download(false);
    QVERIFY(!engine.IsWaitingForDownload());
    QCOMPARE(engine.LeftDownloads(), 0);
    const QList<PageServer::Request> requests = m_harness.server.requests("/file");
    QCOMPARE(requests.size(), 3);
    for (int i = 1; i < requests.size(); ++i)
        QVERIFY2(requests.at(i).atMs - requests.at(i - 1).atMs >= 1000 + engine.pauses().downloadSettleWaitMs,
                 qPrintable(QString::number(requests.at(i).atMs - requests.at(i - 1).atMs)));
    QCOMPARE(m_harness.savedFiles, QStringList({"f1.txt", "f2.txt", "f3.txt"}));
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

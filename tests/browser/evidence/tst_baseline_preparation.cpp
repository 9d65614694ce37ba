// The baseline preparation before a capture, with real web views of a loopback
// site in a real window: it completes exactly once, with the baseline and its
// stored image or with the reason why there is none; a page that changes while
// the capture is prepared never gives an image outside batch mode; in batch
// mode the capture follows the page and waits for cookie-consent handling.
// Before it, the capture zoom preparation brings the views to zoom 1 and
// reports once the pages were laid out again and the window presented a frame,
// or why not.

#include "EvidenceSite.h"
#include "EvidenceTestController.h"
#include "ZoomPreparationProbe.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "core/services/ServiceSettings.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/QuickViewLoad.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <cmath>
#include <limits>

namespace {

// A host of the fixture that counts as a social platform in this test; the
// engine maps its port 80 to the fixture site, as social pages are classified
// only on the standard web ports.
const QString SocialHost = QStringLiteral("social.test");

struct Outcome
{
    int calls = 0;
    QSharedPointer<const EvidenceBaseline> baseline;
    QString reason;
    qint64 elapsedMs = -1;
};

} // namespace

class TestBaselinePreparation : public QObject
{
    Q_OBJECT

    EvidenceSite& m_site;
    QTemporaryDir m_folder;
    QQmlApplicationEngine* m_engine = nullptr;
    QQuickWindow* m_window = nullptr;
    QQuickWebEngineView* m_left = nullptr;
    QQuickWebEngineView* m_right = nullptr;
    std::unique_ptr<EvidenceTestController> m_host;
    std::unique_ptr<AcquisitionEvidence> m_evidence;
    int m_acquisitions = 0;
    int m_stored = 0;
    QElapsedTimer m_clock;

    // Loads the page and waits until its load has succeeded and nothing loads.
    static bool load(QQuickWebEngineView* view, const QUrl& url) { return QuickViewTest::loadAndWait(view, url); }

    EvidenceBaseline baselineOf(const QList<QQuickWebEngineView*>& views, bool followNavigation = false)
    {
        EvidenceBaseline baseline;
        baseline.evidenceId = m_host->session->evidenceId();
        baseline.sequence = 1;
        baseline.followNavigation = followNavigation;
        baseline.socialRules = m_evidence->frozenSocialRules();
        QStringList sides{QStringLiteral("left"), QStringLiteral("right")};
        for (QQuickWebEngineView* view : views) {
            baseline.pages << EvidenceBaseline::Page{sides.takeFirst(), view->url(), view->title(),
                                                     QStringLiteral("agent"), view};
        }
        return baseline;
    }

    // Starts a preparation whose image is stored as the evidence's screenshot.
    EvidenceBaselinePreparation* start(
        Outcome& outcome, EvidenceBaseline baseline, const QList<QQuickItem*>& items, const QRect& region = QRect(),
        int settlingMs = 0, EvidenceBaselinePreparation::ConsentCheck consent = {},
        std::function<bool()> current = [] { return true; }, int consentDeadlineMs = 30000)
    {
        m_clock.start();
        return EvidenceBaselinePreparation::start(
            m_host.get(), std::move(baseline), items, region, QSize(-1, -1), {}, current,
            [this](QImage& image, const EvidenceBaseline& prepared) {
                ++m_stored;
                return m_evidence->AddScreenshot(
                    image, prepared.url(QStringLiteral("left")), prepared.url(QStringLiteral("right")),
                    prepared.userAgent(QStringLiteral("left")), prepared.userAgent(QStringLiteral("right")),
                    prepared.title(QStringLiteral("left")), prepared.title(QStringLiteral("right")),
                    prepared.evidenceType, 0, false);
            },
            [this, &outcome](QSharedPointer<const EvidenceBaseline> baseline, const QString& reason) {
                ++outcome.calls;
                outcome.baseline = baseline;
                outcome.reason = reason;
                outcome.elapsedMs = m_clock.elapsed();
            },
            settlingMs, std::move(consent), consentDeadlineMs);
    }

    QString screenshot() const
    {
        return m_host->storage->EvidenceDirectory() + QLatin1Char('/') + m_host->session->evidenceId() +
               QStringLiteral("-Screenshot.png");
    }

public:
    explicit TestBaselinePreparation(EvidenceSite& site) : m_site(site) {}

private slots:
    void initTestCase()
    {
        m_engine = new QQmlApplicationEngine(this);
        m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("evidence/baseline-views.qml"))));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_left = m_window->findChild<QQuickWebEngineView*>(QStringLiteral("left"));
        m_right = m_window->findChild<QQuickWebEngineView*>(QStringLiteral("right"));
        QVERIFY(m_left && m_right);
        QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
        ZoomPreparationTest::previousHandler = qInstallMessageHandler(ZoomPreparationTest::handler);
    }

    void cleanupTestCase() { qInstallMessageHandler(ZoomPreparationTest::previousHandler); }

    void init()
    {
        ++m_acquisitions;
        m_host = std::make_unique<EvidenceTestController>(
            m_folder.path(), QStringLiteral("A-20261217-1100000%1UTC").arg(m_acquisitions, 2, 10, QLatin1Char('0')));
        m_evidence = std::make_unique<AcquisitionEvidence>(m_host.get());
        m_stored = 0;
        ZoomPreparationTest::lines.clear();
        ZoomPreparationTest::onComplete = nullptr;
    }

    void cleanup()
    {
        TestSupport::runEventsFor(50);
        m_evidence.reset();
        m_host.reset();
        m_left->setZoomFactor(1.0);
        m_right->setZoomFactor(1.0);
    }

    // Both views checked, the window grabbed and stored, the social page of the
    // left view evaluated (no rule package: an unavailable record), the other
    // page not; completion once, then the preparation is gone.
    void completesWithStoredImage()
    {
        QVERIFY(load(m_left, QUrl(QStringLiteral("http://%1/somepage/posts/1?title=Left").arg(SocialHost))));
        QVERIFY(load(m_right, m_site.url(QStringLiteral("/page?title=Right"))));
        Outcome outcome;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("social_not_applicable \"right\"")));
        QPointer<EvidenceBaselinePreparation> preparation =
            start(outcome, baselineOf({m_left, m_right}), {m_window->contentItem()});
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY(outcome.baseline);
        QVERIFY(outcome.baseline->imageCaptured);
        QVERIFY(!outcome.baseline->consentWaited);
        QCOMPARE(outcome.baseline->title(QStringLiteral("left")), QStringLiteral("Left"));
        QCOMPARE(m_stored, 1);
        const QImage stored(screenshot());
        QCOMPARE(stored.size(), m_window->contentItem()->size().toSize() * m_window->devicePixelRatio());
        // The picture of both views names both pages, the main view's first.
        QCOMPARE(m_host->sql(QStringLiteral("SELECT URL FROM ChainOfCustody ORDER BY ID LIMIT 1;")),
                 m_left->url().toString() + QStringLiteral(", ") + m_right->url().toString());

        QCOMPARE(outcome.baseline->socialEvaluations.size(), 1);
        const SocialPostCapture::Evaluation& evaluation = outcome.baseline->socialEvaluations.first();
        QCOMPARE(evaluation.record.value("side").toString(), QStringLiteral("left"));
        QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("rules_unavailable"));
        QCOMPARE(evaluation.record.value("sourceStatus").toString(), QStringLiteral("unavailable"));
        QCOMPARE(evaluation.snapshot.value("captureStatus").toString(), QStringLiteral("rules_unavailable"));
        QCOMPARE(evaluation.snapshot.value("snapshotFile").toString(),
                 "social-metadata/" + m_host->session->evidenceId() + "-social-media-left-snapshot.json");

        TestSupport::runEventsFor(100);
        QCOMPARE(outcome.calls, 1);
        QVERIFY(preparation.isNull());
    }

    // Outside batch mode a page that changes its address while the capture
    // settles ends the preparation once, without an image.
    void changedPageGivesNoImage()
    {
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/pushstate?delay=500"))));
        Outcome outcome;
        const QPointer<EvidenceBaselinePreparation> preparation =
            start(outcome, baselineOf({m_left}), {m_window->contentItem()}, QRect(), 3000);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QCOMPARE(outcome.reason, QStringLiteral("document_changed"));
        QVERIFY(outcome.baseline.isNull());
        // Gone once it ended, with its settling timer: nothing of it calls again.
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(preparation.isNull(), 10000);
        QCOMPARE(outcome.calls, 1);
        QCOMPARE(m_stored, 0);
        QVERIFY(!QFileInfo::exists(screenshot()));
        QCOMPARE(m_host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("0"));
    }

    // A view that no longer shows the recorded page is found at the start and
    // reported from the event loop; a capture step inside start reports before
    // start returns.
    void refusedBeforeTheCapture()
    {
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/page?title=Shown"))));
        EvidenceBaseline moved = baselineOf({m_left});
        moved.pages.first().url = m_site.url(QStringLiteral("/page?title=Recorded"));
        Outcome unavailable;
        start(unavailable, moved, {m_window->contentItem()});
        QCOMPARE(unavailable.calls, 0);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(unavailable.calls, 1, 10000);
        QCOMPARE(unavailable.reason, QStringLiteral("document_unavailable"));

        Outcome replaced;
        start(replaced, baselineOf({m_left}), {m_window->contentItem()}, QRect(), 0, {}, [] { return false; });
        QCOMPARE(replaced.calls, 1);
        QCOMPARE(replaced.reason, QStringLiteral("evidence_replaced"));

        for (const QList<QQuickItem*>& none : {QList<QQuickItem*>{}, QList<QQuickItem*>{m_left, nullptr}}) {
            Outcome noItem;
            start(noItem, baselineOf({m_left}), none);
            QUORVEX_TRY_COMPARE_WITH_TIMEOUT(noItem.calls, 1, 10000);
            QCOMPARE(noItem.reason, QStringLiteral("image_unavailable"));
        }

        Outcome cancelled;
        QPointer<EvidenceBaselinePreparation> waiting =
            start(cancelled, baselineOf({m_left}), {m_window->contentItem()}, QRect(), 2000);
        waiting->cancel(QStringLiteral("capture_cancelled"));
        waiting->cancel(QStringLiteral("session_ending"));
        QCOMPARE(cancelled.calls, 1);
        QCOMPARE(cancelled.reason, QStringLiteral("capture_cancelled"));
        // Gone once it ended, with its settling timer: nothing of it calls again.
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(waiting.isNull(), 10000);
        QCOMPARE(cancelled.calls, 1);
        QCOMPARE(m_stored, 0);
    }

    // A link to an attachment that the page follows leaves its address as it
    // was, the view loading until the answer turns out to be a download: a
    // download's capture pictures the page once that load has ended; any other
    // capture refuses a page that is still loading.
    void awaitsTheLoadThatBecameADownload_data()
    {
        QTest::addColumn<bool>("awaitLoadEnd");
        QTest::newRow("a download's capture") << true;
        QTest::newRow("any other capture") << false;
    }

    void awaitsTheLoadThatBecameADownload()
    {
        QFETCH(bool, awaitLoadEnd);
        const QUrl offer = m_site.url(QStringLiteral("/page?title=Offer"));
        QVERIFY(load(m_left, offer));
        m_left->runJavaScript(QStringLiteral("location.href = '/download?name=file.bin&delay=1500'"));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_left->isLoading(), 10000);
        QCOMPARE(m_left->url(), offer);
        EvidenceBaseline baseline = baselineOf({m_left});
        baseline.awaitLoadEnd = awaitLoadEnd;
        Outcome outcome;
        start(outcome, baseline, {m_left});
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        if (!awaitLoadEnd) {
            QCOMPARE(outcome.reason, QStringLiteral("document_unavailable"));
            QCOMPARE(m_stored, 0);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_left->isLoading(), 30000);
            return;
        }
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY(outcome.baseline && outcome.baseline->imageCaptured);
        QVERIFY(!m_left->isLoading());
        QCOMPARE(outcome.baseline->url(QStringLiteral("left")), offer.toString());
        QCOMPARE(m_stored, 1);
    }

    void regions_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QString>("reason");
        QTest::newRow("inside") << QRect(10, 20, 300, 200) << QString();
        QTest::newRow("partly outside") << QRect(700, 300, 200, 200) << QStringLiteral("region_unavailable");
    }

    // A region inside the grab is cut out of it; one reaching outside is refused.
    void regions()
    {
        QFETCH(QRect, region);
        QFETCH(QString, reason);
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/page?title=Region"))));
        EvidenceBaseline baseline = baselineOf({m_left});
        baseline.evidenceType = Enums::EvidenceType::Regionshot;
        Outcome outcome;
        start(outcome, baseline, {m_window->contentItem()}, region);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QCOMPARE(outcome.reason, reason);
        const QString stored = m_host->storage->EvidenceDirectory() + QLatin1Char('/') + m_host->session->evidenceId() +
                               QStringLiteral("-Regionshot.png");
        QCOMPARE(QFileInfo::exists(stored), reason.isEmpty());
        if (reason.isEmpty())
            QCOMPARE(QImage(stored).size(), region.size());
    }

    void picturesTheViewsAlone_data()
    {
        QTest::addColumn<bool>("bothViews");
        QTest::addColumn<QRect>("region"); // in the window's logical pixels
        QTest::addColumn<qreal>("rightX");
        QTest::addColumn<QString>("reason");
        QTest::newRow("both views") << true << QRect() << 400.0 << QString();
        QTest::newRow("region of the right view") << false << QRect(420, 100, 300, 200) << 400.0 << QString();
        QTest::newRow("region reaching past the view")
            << false << QRect(350, 100, 100, 100) << 400.0 << QStringLiteral("region_unavailable");
        // The selection's corner is the view's place cut down to whole pixels.
        QTest::newRow("region at the edge of a view between pixels")
            << false << QRect(400, 100, 100, 100) << 400.6 << QString();
    }

    // The picture of the views is theirs alone, each where the window shows it:
    // the window's notice over both is not in it, and a region of the window is
    // cut from the view it lies on.
    void picturesTheViewsAlone()
    {
        QFETCH(bool, bothViews);
        QFETCH(QRect, region);
        QFETCH(qreal, rightX);
        QFETCH(QString, reason);
        m_right->setX(rightX);
        const auto placeBack = qScopeGuard([this] { m_right->setX(400); });
        const QRgb leftColour = qRgb(0x33, 0x66, 0xcc);
        const QRgb rightColour = qRgb(0xcc, 0x66, 0x33);
        QVERIFY(show(m_left, QStringLiteral("/page?title=Left&colour=3366cc")));
        QVERIFY(show(m_right, QStringLiteral("/page?title=Right&colour=cc6633")));
        QQuickItem* notice = m_window->findChild<QQuickItem*>(QStringLiteral("notice"));
        QVERIFY(notice);
        notice->setVisible(true);
        const auto hide = qScopeGuard([notice] { notice->setVisible(false); });
        const qreal ratio = m_window->effectiveDevicePixelRatio();
        // The window shows the pages, and the notice over them.
        const auto shownAt = [this, ratio](int x, int y) {
            return m_window->grabWindow().pixel((QPointF(x, y) * ratio).toPoint());
        };
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(shownAt(100, 100) == leftColour && shownAt(700, 100) == rightColour &&
                                            shownAt(400, 200) == qRgb(0xff, 0, 0),
                                        10000);

        const QRect device = region.isNull() ? QRect() : QRect((region.topLeft() * ratio), (region.size() * ratio));
        const QList<QQuickItem*> items = bothViews ? QList<QQuickItem*>{m_left, m_right} : QList<QQuickItem*>{m_right};
        EvidenceBaseline baseline =
            baselineOf(bothViews ? QList<QQuickWebEngineView*>{m_left, m_right} : QList<QQuickWebEngineView*>{m_right});
        baseline.evidenceType = region.isNull() ? Enums::EvidenceType::Screenshot : Enums::EvidenceType::Regionshot;
        Outcome outcome;
        start(outcome, baseline, items, device);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QCOMPARE(outcome.reason, reason);
        if (!reason.isEmpty())
            return;
        const QString stored =
            m_host->storage->EvidenceDirectory() + QLatin1Char('/') + m_host->session->evidenceId() +
            (region.isNull() ? QStringLiteral("-Screenshot.png") : QStringLiteral("-Regionshot.png"));
        const QImage picture = QImage(stored).convertToFormat(QImage::Format_RGB32);
        const QRect shown = region.isNull() ? QRect(QPoint(0, 0), m_window->size() * ratio) : device;
        QCOMPARE(picture.size(), shown.size());
        // Each pixel is the colour of the page the window shows at its place.
        int wrong = 0;
        QString first;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb expected = (shown.x() + x) / ratio < 400 ? leftColour : rightColour;
                if (picture.pixel(x, y) == expected)
                    continue;
                if (wrong++ == 0)
                    first = QStringLiteral("%1,%2: #%3").arg(x).arg(y).arg(picture.pixel(x, y) & 0xffffff, 6, 16);
            }
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels not of the page, first %2").arg(wrong).arg(first)));
    }

    // In batch mode a navigation before the capture restarts the quiet period and
    // the capture records the page as it is then.
    void batchFollowsTheNavigation()
    {
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/pushstate?delay=2000"))));
        Outcome outcome;
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("batch_navigation_continued \"document_changed\"")));
        qint64 navigatedMs = -1;
        const QMetaObject::Connection watch = connect(m_left, &QQuickWebEngineView::urlChanged, this, [&] {
            if (navigatedMs < 0)
                navigatedMs = m_clock.elapsed();
        });
        start(outcome, baselineOf({m_left}, true), {m_window->contentItem()}, QRect(), 3000, [] { return true; });
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        disconnect(watch);
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY(navigatedMs >= 0);
        // The quiet period began again at the navigation.
        QVERIFY2(outcome.elapsedMs >= navigatedMs + 3000,
                 qPrintable(QStringLiteral("%1 %2").arg(outcome.elapsedMs).arg(navigatedMs)));
        QVERIFY(outcome.baseline->consentWaited);
        QCOMPARE(outcome.baseline->url(QStringLiteral("left")), m_site.url(QStringLiteral("/pushed")).toString());
        QCOMPARE(outcome.baseline->title(QStringLiteral("left")), QStringLiteral("after push"));
    }

    // A consent check that never settles: the capture starts at the deadline
    // (30 s in the browser; here 6 s, past the settling time of 3 s).
    void batchConsentDeadline()
    {
        constexpr int DeadlineMs = 6000;
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/page?title=Consent"))));
        Outcome outcome;
        const QString id = m_host->session->evidenceId();
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Evidence baseline \"%1\" batch_consent_wait_timeout; "
                                                       "capturing current page")
                                            .arg(id)));
        start(
            outcome, baselineOf({m_left}, true), {m_window->contentItem()}, QRect(), 3000, [] { return false; },
            [] { return true; }, DeadlineMs);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 60000);
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY2(outcome.elapsedMs >= DeadlineMs, qPrintable(QString::number(outcome.elapsedMs)));
        QVERIFY(outcome.baseline->consentWaited);
        QCOMPARE(m_stored, 1);
        QVERIFY(QFileInfo::exists(screenshot()));
    }

    // Loads the page unless the view shows it already.
    bool show(QQuickWebEngineView* view, const QString& page)
    {
        const QUrl url = m_site.url(page);
        return (view->url() == url && !view->isLoading()) || load(view, url);
    }

    // Zooms as set on the views: the table's left and right factors.
    bool zoomViews(double left, double right)
    {
        m_left->setZoomFactor(left);
        m_right->setZoomFactor(right);
        return TestSupport::waitUntil(
            [&] { return qFuzzyCompare(m_left->zoomFactor(), left) && qFuzzyCompare(m_right->zoomFactor(), right); },
            10000);
    }

    void zoomFactorCountsAsOne_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<bool>("one");
        QTest::newRow("1") << 1.0 << true;
        QTest::newRow("1.0000005") << 1.0000005 << true;
        QTest::newRow("0.9999995") << 0.9999995 << true;
        QTest::newRow("1.00001") << 1.00001 << false;
        QTest::newRow("1.5") << 1.5 << false;
        QTest::newRow("NaN") << std::nan("") << false;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << false;
    }

    void zoomFactorCountsAsOne()
    {
        QFETCH(double, factor);
        QFETCH(bool, one);
        QCOMPARE(CaptureZoomPreparation::countsAsOne(factor), one);
    }

    void zoomScripts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("generated") << "__quorvexCaptureZoom_0123456789abcdef0123456789abcdef";
        QTest::newRow("quote and backslash") << "a\"b\\c";
        QTest::newRow("script end and breaks") << "</script>\n\u2028'x'";
        QTest::newRow("placeholders") << "%1%2%3";
    }

    // The key reaches the scripts as one JSON string literal, whatever it holds;
    // the target ratio and the tolerance are written with 17 digits.
    void zoomScripts()
    {
        QFETCH(QString, key);
        const QString literal = CaptureZoomPreparationScripts::literal(key);
        const QJsonDocument parsed = QJsonDocument::fromJson(("[" + literal + "]").toUtf8());
        QCOMPARE(parsed.array().at(0).toString(), key);
        const QString begin = CaptureZoomPreparationScripts::begin(key, 1.1);
        QVERIFY(begin.contains("var key = " + literal + ", target = 1.1000000000000001, tolerance = 0.0001;"));
        QVERIFY(CaptureZoomPreparationScripts::status(key).contains("window[" + literal + "]"));
        QVERIFY(CaptureZoomPreparationScripts::removal(key).contains("var key = " + literal + ";"));
    }

    void zoomPreparationCompletes_data()
    {
        QTest::addColumn<double>("leftZoom");
        QTest::addColumn<double>("rightZoom");
        QTest::addColumn<bool>("leftTwice");
        QTest::addColumn<int>("resets");
        QTest::newRow("left at 150 %, right at 100 %") << 1.5 << 1.0 << false << 1;
        QTest::newRow("both at 150 % in one window") << 1.5 << 1.5 << false << 2;
        QTest::newRow("left listed twice") << 1.5 << 1.0 << true << 1;
        QTest::newRow("both at 100 % already") << 1.0 << 1.0 << false << 0;
    }

    // The views to reset go to zoom 1 and are probed until their layout holds;
    // the report comes after one more frame of the window, never before start
    // returned, and leaves no probe in the pages.
    void zoomPreparationCompletes()
    {
        QFETCH(double, leftZoom);
        QFETCH(double, rightZoom);
        QFETCH(bool, leftTwice);
        QFETCH(int, resets);
        QVERIFY(show(m_left, QStringLiteral("/page?title=Left")));
        QVERIFY(show(m_right, QStringLiteral("/page?title=Right")));
        QVERIFY(zoomViews(leftZoom, rightZoom));
        QCOMPARE(CaptureZoomPreparation::needsReset({m_left, m_right}), resets > 0);
        QList<QQuickWebEngineView*> views{m_left, nullptr, m_right};
        if (leftTwice)
            views.append(m_left);
        auto report = std::make_shared<ZoomPreparationTest::Report>();
        QObject owner;
        const QPointer<QObject> preparation = CaptureZoomPreparation::start(
            &owner, views, ZoomPreparationTest::reporter(report, std::make_shared<QElapsedTimer>()));
        QVERIFY(preparation);
        QCOMPARE(report->calls, 0);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(report->calls, 1, 10000);
        QVERIFY2(report->ok, qPrintable(report->reason));
        QCOMPARE(report->reason, QString());
        QCOMPARE(m_left->zoomFactor(), 1.0);
        QCOMPARE(m_right->zoomFactor(), 1.0);

        using ZoomPreparationTest::count;
        const QString ratio = QString::number(m_window->devicePixelRatio());
        QCOMPARE(count("Capture zoom preparation: reset view"), resets);
        if (resets > 0)
            QVERIFY2(ZoomPreparationTest::lines.contains("Capture zoom preparation: reset view 1 from 1.5 to 1; "
                                                         "display DPR " +
                                                         ratio),
                     qPrintable(ZoomPreparationTest::lines.join('\n')));
        QCOMPARE(count("Capture zoom preparation: renderer ready; frames"), resets);
        for (const QString& line : ZoomPreparationTest::lines.filter("renderer ready")) {
            const QStringList words = line.split(' ');
            QVERIFY2(words.at(words.size() - 3).toInt() >= CaptureZoomPreparation::StableRun, qPrintable(line));
            QCOMPARE(words.last(), ratio);
        }
        QCOMPARE(ZoomPreparationTest::lines.last(), QStringLiteral("Capture zoom preparation: complete"));
        QCOMPARE(count("Capture zoom preparation: complete"), 1);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(preparation.isNull(), 10000);
        QCOMPARE(report->calls, 1);
        for (QQuickWebEngineView* view : {m_left, m_right})
            QCOMPARE(ZoomPreparationTest::probeState(view).value("count").toInt(), 0);
    }

    void zoomPreparationAborts_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");
        QTest::newRow("root resizes every frame") << "/resizing"
                                                  << "none"
                                                  << "zoom-layout-timeout";
        QTest::newRow("zoom set to 2 on the other view") << "/resizing"
                                                         << "zoom"
                                                         << "zoom-changed-during-preparation";
        QTest::newRow("renderer ends") << "/resizing"
                                       << "renderer"
                                       << "renderer-terminated";
        QTest::newRow("history entry pushed") << "/resizing"
                                              << "push-state"
                                              << "page-changed";
        QTest::newRow("page navigates") << "/resizing"
                                        << "page-navigates"
                                        << "page-navigation-requested";
        QTest::newRow("view loads another address") << "/resizing"
                                                    << "view-loads"
                                                    << "page-changed";
        QTest::newRow("view reloads") << "/resizing"
                                      << "reload"
                                      << "page-navigation-requested";
        QTest::newRow("sub-frame navigates") << "/resizing?frame=1"
                                             << "sub-frame"
                                             << "zoom-layout-timeout";
    }

    // A page whose layout never holds still ends at the deadline; a change of
    // the page, its address, its zoom or its renderer ends the preparation at
    // once; a navigation inside a sub-frame does not. The reset stays.
    void zoomPreparationAborts()
    {
        QFETCH(QString, page);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        const int deadlineMs = action == QLatin1String("none") ? 600 : 1500;
        QVERIFY(show(m_left, page));
        QVERIFY(show(m_right, QStringLiteral("/page?title=Right")));
        QVERIFY(zoomViews(1.5, 1.0));
        int subFrameRequests = 0;
        const QMetaObject::Connection requests =
            connect(m_left, &QQuickWebEngineView::navigationRequested, this,
                    [&](QWebEngineNavigationRequest* request) { subFrameRequests += request->isMainFrame() ? 0 : 1; });
        auto report = std::make_shared<ZoomPreparationTest::Report>();
        QObject owner;
        CaptureZoomPreparation::start(&owner, {m_left, m_right},
                                      ZoomPreparationTest::reporter(report, std::make_shared<QElapsedTimer>()),
                                      deadlineMs);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(ZoomPreparationTest::count("Capture zoom preparation: reset view"), 1, 10000);
        if (action == QLatin1String("sub-frame")) {
            m_left->runJavaScript(QStringLiteral("frames[0].location.href = '/page?title=moved'"));
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(subFrameRequests > 0 || report->calls > 0, 10000);
            QCOMPARE(report->calls, 0);
        } else if (action == QLatin1String("page-navigates")) {
            m_left->runJavaScript(QStringLiteral("location.href = '/page?title=next'"));
        } else if (action == QLatin1String("view-loads")) {
            m_left->setUrl(m_site.url(QStringLiteral("/page?title=loaded")));
        } else if (action == QLatin1String("reload")) {
            m_left->reload();
        } else if (action == QLatin1String("push-state")) {
            m_left->runJavaScript(QStringLiteral("history.pushState({}, '', '/pushed')"));
        } else if (action == QLatin1String("zoom")) {
            m_right->setZoomFactor(2.0);
        } else if (action == QLatin1String("renderer")) {
            emit m_left->renderProcessTerminated(QQuickWebEngineView::CrashedTerminationStatus, 11);
        }
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(report->calls, 1, 10000);
        disconnect(requests);
        QVERIFY(!report->ok);
        QCOMPARE(report->reason, reason);
        QVERIFY(ZoomPreparationTest::lines.contains("Capture zoom preparation: aborted; reason \"" + reason + "\""));
        QCOMPARE(ZoomPreparationTest::count("Capture zoom preparation: complete"), 0);
        if (action == QLatin1String("none") || action == QLatin1String("sub-frame")) {
            QVERIFY2(report->elapsedMs >= deadlineMs, qPrintable(QString::number(report->elapsedMs)));
            QCOMPARE(ZoomPreparationTest::count("Capture zoom preparation: renderer ready"), 0);
            QCOMPARE(m_left->zoomFactor(), 1.0);
            QCOMPARE(ZoomPreparationTest::probeState(m_left).value("count").toInt(), 0);
        }
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_left->isLoading(), 10000);
    }

    // Without a view there is nothing to prepare: the report says so from the
    // event loop. Without an owner nothing starts and the callback is dropped.
    void zoomPreparationWithoutViewOrOwner()
    {
        auto report = std::make_shared<ZoomPreparationTest::Report>();
        QObject owner;
        QVERIFY(!CaptureZoomPreparation::needsReset({}));
        QVERIFY(!CaptureZoomPreparation::needsReset({nullptr}));
        QVERIFY(CaptureZoomPreparation::start(
            &owner, {nullptr, nullptr}, ZoomPreparationTest::reporter(report, std::make_shared<QElapsedTimer>())));
        QCOMPARE(report->calls, 0);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(report->calls, 1, 10000);
        QVERIFY(!report->ok);
        QCOMPARE(report->reason, QStringLiteral("no-web-view"));

        auto dropped = std::make_shared<ZoomPreparationTest::Report>();
        QVERIFY(!CaptureZoomPreparation::start(
            nullptr, {m_left}, ZoomPreparationTest::reporter(dropped, std::make_shared<QElapsedTimer>())));
        QCOMPARE(dropped.use_count(), 1);
    }

    // Destroying the owner while the pages are probed removes the probes and
    // reports nothing.
    void zoomPreparationEndsWithItsOwner()
    {
        QVERIFY(show(m_left, QStringLiteral("/resizing")));
        QVERIFY(zoomViews(1.5, 1.0));
        auto report = std::make_shared<ZoomPreparationTest::Report>();
        auto owner = std::make_unique<QObject>();
        const QPointer<QObject> preparation = CaptureZoomPreparation::start(
            owner.get(), {m_left}, ZoomPreparationTest::reporter(report, std::make_shared<QElapsedTimer>()));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(ZoomPreparationTest::probeState(m_left).value("exists").toBool(), 10000);
        owner.reset();
        QVERIFY(preparation.isNull());
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(ZoomPreparationTest::probeState(m_left).value("count").toInt(), 0, 10000);
        QCOMPARE(report->calls, 0);
        QCOMPARE(report.use_count(), 1);
    }

    // A change that comes after the success but before the report overturns it.
    void zoomPreparationOverturnedBeforeReport()
    {
        QVERIFY(show(m_left, QStringLiteral("/page?title=Left")));
        QVERIFY(zoomViews(1.5, 1.0));
        ZoomPreparationTest::onComplete = [this] { m_left->setZoomFactor(2.0); };
        auto report = std::make_shared<ZoomPreparationTest::Report>();
        QObject owner;
        CaptureZoomPreparation::start(&owner, {m_left},
                                      ZoomPreparationTest::reporter(report, std::make_shared<QElapsedTimer>()));
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(report->calls, 1, 10000);
        QVERIFY(!report->ok);
        QCOMPARE(report->reason, QStringLiteral("zoom-changed-during-preparation"));
        QCOMPARE(ZoomPreparationTest::lines.mid(ZoomPreparationTest::lines.size() - 2),
                 (QStringList{QStringLiteral("Capture zoom preparation: complete"),
                              QStringLiteral("Capture zoom preparation: aborted before continuation; reason "
                                             "\"zoom-changed-during-preparation\"")}));
    }
};

int main(int argc, char* argv[])
{
    QTemporaryFile services;
    if (!services.open())
        return 1;
    services.write(
        QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::SocialFacebookDomain), SocialHost}}).toJson());
    services.flush();
    qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(services.fileName()));
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    // The engine reads its flags when its first profile is made, after the site
    // has its port.
    EvidenceSite site;
    if (!site.start())
        return 1;
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking --disable-component-update --no-first-run "
            "--disable-sync --host-resolver-rules=\"MAP " +
                SocialHost.toLatin1() + ":80 127.0.0.1:" + QByteArray::number(site.url(QString()).port()) + "\"");
    TestBaselinePreparation test(site);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_baseline_preparation.moc"

// The baseline preparation before a capture, with real web views of a loopback
// site in a real window: it completes exactly once, with the baseline and its
// stored image or with the reason why there is none; a page that changes while
// the capture is prepared never gives an image outside batch mode; in batch
// mode the capture follows the page and waits for cookie-consent handling.

#include "EvidenceSite.h"
#include "EvidenceTestController.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "core/services/ServiceSettings.h"
#include "tests/support/QuickViewLoad.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QWebEngineLoadingInfo>
#include <QtWebEngineQuick>

namespace {

// A host of the fixture that counts as a social platform in this test.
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

    EvidenceSite m_site;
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
        Outcome& outcome, EvidenceBaseline baseline, QQuickItem* item, const QRect& region = QRect(),
        int settlingMs = 0, EvidenceBaselinePreparation::ConsentCheck consent = {},
        std::function<bool()> current = [] { return true; }, int consentDeadlineMs = 30000)
    {
        m_clock.start();
        return EvidenceBaselinePreparation::start(
            m_host.get(), std::move(baseline), item, region, QSize(-1, -1), {}, current,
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

private slots:
    void initTestCase()
    {
        QVERIFY(m_site.start());
        m_engine = new QQmlApplicationEngine(this);
        m_engine->load(QUrl::fromLocalFile(TestSupport::fixture(QStringLiteral("evidence/baseline-views.qml"))));
        QCOMPARE(m_engine->rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow*>(m_engine->rootObjects().first());
        QVERIFY(m_window);
        m_left = m_window->findChild<QQuickWebEngineView*>(QStringLiteral("left"));
        m_right = m_window->findChild<QQuickWebEngineView*>(QStringLiteral("right"));
        QVERIFY(m_left && m_right);
        QVERIFY(QTest::qWaitForWindowExposed(m_window, 30000));
    }

    void init()
    {
        ++m_acquisitions;
        m_host = std::make_unique<EvidenceTestController>(
            m_folder.path(), QStringLiteral("A-20261217-1100000%1UTC").arg(m_acquisitions, 2, 10, QLatin1Char('0')));
        m_evidence = std::make_unique<AcquisitionEvidence>(m_host.get());
        m_stored = 0;
    }

    void cleanup()
    {
        QTest::qWait(50);
        m_evidence.reset();
        m_host.reset();
    }

    // Both views checked, the window grabbed and stored, the social page of the
    // left view evaluated (no rule package: an unavailable record), the other
    // page not; completion once, then the preparation is gone.
    void completesWithStoredImage()
    {
        QVERIFY(load(m_left, m_site.url(QStringLiteral("/page?title=Left"), SocialHost)));
        QVERIFY(load(m_right, m_site.url(QStringLiteral("/page?title=Right"))));
        Outcome outcome;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("social_not_applicable \"right\"")));
        QPointer<EvidenceBaselinePreparation> preparation =
            start(outcome, baselineOf({m_left, m_right}), m_window->contentItem());
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY(outcome.baseline);
        QVERIFY(outcome.baseline->imageCaptured);
        QVERIFY(!outcome.baseline->consentWaited);
        QCOMPARE(outcome.baseline->title(QStringLiteral("left")), QStringLiteral("Left"));
        QCOMPARE(m_stored, 1);
        const QImage stored(screenshot());
        QCOMPARE(stored.size(), m_window->contentItem()->size().toSize() * m_window->devicePixelRatio());
        QCOMPARE(m_host->sql(QStringLiteral("SELECT URL FROM ChainOfCustody ORDER BY ID LIMIT 1;")),
                 m_left->url().toString());

        QCOMPARE(outcome.baseline->socialEvaluations.size(), 1);
        const SocialPostCapture::Evaluation& evaluation = outcome.baseline->socialEvaluations.first();
        QCOMPARE(evaluation.record.value("side").toString(), QStringLiteral("left"));
        QCOMPARE(evaluation.record.value("status").toString(), QStringLiteral("rules_unavailable"));
        QCOMPARE(evaluation.record.value("sourceStatus").toString(), QStringLiteral("unavailable"));
        QCOMPARE(evaluation.snapshot.value("captureStatus").toString(), QStringLiteral("rules_unavailable"));
        QCOMPARE(evaluation.snapshot.value("snapshotFile").toString(),
                 "social-metadata/" + m_host->session->evidenceId() + "-social-media-left-snapshot.json");

        QTest::qWait(100);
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
            start(outcome, baselineOf({m_left}), m_window->contentItem(), QRect(), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QCOMPARE(outcome.reason, QStringLiteral("document_changed"));
        QVERIFY(outcome.baseline.isNull());
        // Gone once it ended, with its settling timer: nothing of it calls again.
        QTRY_VERIFY_WITH_TIMEOUT(preparation.isNull(), 10000);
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
        start(unavailable, moved, m_window->contentItem());
        QCOMPARE(unavailable.calls, 0);
        QTRY_COMPARE_WITH_TIMEOUT(unavailable.calls, 1, 10000);
        QCOMPARE(unavailable.reason, QStringLiteral("document_unavailable"));

        Outcome replaced;
        start(replaced, baselineOf({m_left}), m_window->contentItem(), QRect(), 0, {}, [] { return false; });
        QCOMPARE(replaced.calls, 1);
        QCOMPARE(replaced.reason, QStringLiteral("evidence_replaced"));

        Outcome noItem;
        start(noItem, baselineOf({m_left}), nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(noItem.calls, 1, 10000);
        QCOMPARE(noItem.reason, QStringLiteral("image_unavailable"));

        Outcome cancelled;
        QPointer<EvidenceBaselinePreparation> waiting =
            start(cancelled, baselineOf({m_left}), m_window->contentItem(), QRect(), 2000);
        waiting->cancel(QStringLiteral("capture_cancelled"));
        waiting->cancel(QStringLiteral("session_ending"));
        QCOMPARE(cancelled.calls, 1);
        QCOMPARE(cancelled.reason, QStringLiteral("capture_cancelled"));
        // Gone once it ended, with its settling timer: nothing of it calls again.
        QTRY_VERIFY_WITH_TIMEOUT(waiting.isNull(), 10000);
        QCOMPARE(cancelled.calls, 1);
        QCOMPARE(m_stored, 0);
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
        start(outcome, baseline, m_window->contentItem(), region);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
        QCOMPARE(outcome.reason, reason);
        const QString stored = m_host->storage->EvidenceDirectory() + QLatin1Char('/') + m_host->session->evidenceId() +
                               QStringLiteral("-Regionshot.png");
        QCOMPARE(QFileInfo::exists(stored), reason.isEmpty());
        if (reason.isEmpty())
            QCOMPARE(QImage(stored).size(), region.size());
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
        start(outcome, baselineOf({m_left}, true), m_window->contentItem(), QRect(), 3000, [] { return true; });
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 30000);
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
            outcome, baselineOf({m_left}, true), m_window->contentItem(), QRect(), 3000, [] { return false; },
            [] { return true; }, DeadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(outcome.calls, 1, 60000);
        QVERIFY2(outcome.reason.isEmpty(), qPrintable(outcome.reason));
        QVERIFY2(outcome.elapsedMs >= DeadlineMs, qPrintable(QString::number(outcome.elapsedMs)));
        QVERIFY(outcome.baseline->consentWaited);
        QCOMPARE(m_stored, 1);
        QVERIFY(QFileInfo::exists(screenshot()));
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
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            "--disable-gpu --disable-background-networking --disable-component-update --no-first-run "
            "--disable-sync --host-resolver-rules=\"MAP social.test 127.0.0.1\"");
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    TestBaselinePreparation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_baseline_preparation.moc"

#include "browser/evidence/EvidenceBaselinePreparation.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFutureWatcher>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QtConcurrent/QtConcurrentRun>

namespace {

bool baselineSocialPage(const QUrl& url)
{
    const QString status = SocialPostMetadata::classifyUrl(url.toString()).value(QStringLiteral("status")).toString();
    return status == QLatin1String("direct") || status == QLatin1String("share") || status == QLatin1String("profile");
}

} // namespace

EvidenceBaselinePreparation::EvidenceBaselinePreparation(QObject* parent) : QObject(parent) {}

EvidenceBaselinePreparation::~EvidenceBaselinePreparation()
{
    // The render thread still uses a grab that is not ready: it is released
    // only once it is.
    if (!grabPending || !grabResult)
        return;
    QQuickItemGrabResult* pending = grabResult.data();
    auto* holder = new QSharedPointer<QQuickItemGrabResult>(std::move(grabResult));
    connect(pending, &QQuickItemGrabResult::ready, pending,
            [holder] { QTimer::singleShot(0, QCoreApplication::instance(), [holder] { delete holder; }); });
}

EvidenceBaselinePreparation*
EvidenceBaselinePreparation::start(QObject* parent, EvidenceBaseline baseline, QQuickItem* captureItem,
                                   const QRect& region, const QSize& targetSize, ResponseReaderFactory readerFactory,
                                   CurrentCheck isCurrent, ImagePersistence persistImage, Completion completion,
                                   int settlingMs, ConsentCheck consentReady, int consentDeadlineMs)
{
    auto* preparation = new EvidenceBaselinePreparation(parent);
    preparation->baseline = std::move(baseline);
    preparation->isCurrent = std::move(isCurrent);
    preparation->persistImage = std::move(persistImage);
    preparation->completion = std::move(completion);
    preparation->consentReady = std::move(consentReady);
    preparation->settlingMs = settlingMs;
    EvidenceBaselinePreparation* self = preparation;

    // A page recorded without a view (the placeholder of a capture that names
    // none) has nothing to watch; a watched view that goes away ends the
    // preparation through its destroyed signal.
    for (const EvidenceBaseline::Page& page : std::as_const(self->baseline.pages)) {
        QQuickWebEngineView* view = page.view.data();
        if (!view)
            continue;
        if (!self->baseline.followNavigation && (view->url() != page.url || view->isLoading())) {
            QTimer::singleShot(0, self, [self] { self->cancel(QStringLiteral("document_unavailable")); });
            return self;
        }
        self->connections << connect(view, &QQuickWebEngineView::urlChanged, self,
                                     [self] { self->documentChanged(QStringLiteral("document_changed")); });
        self->connections << connect(view, &QQuickWebEngineView::loadingChanged, self,
                                     [self](const QWebEngineLoadingInfo& info) {
                                         if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                                             self->documentChanged(QStringLiteral("document_reload"));
                                     });
        self->connections << connect(view, &QObject::destroyed, self,
                                     [self] { self->cancel(QStringLiteral("document_changed")); });
        self->connections << connect(view, &QQuickWebEngineView::renderProcessTerminated, self,
                                     [self] { self->cancel(QStringLiteral("renderer_unavailable")); });
    }
    if (captureItem)
        connect(captureItem, &QObject::destroyed, self, [self] { self->cancel(QStringLiteral("image_unavailable")); });

    const QPointer<QQuickItem> item(captureItem);
    if (self->consentReady) {
        qInfo() << "Evidence baseline" << self->baseline.evidenceId << "batch_consent_wait"
                << "settling_ms" << settlingMs << "deadline_ms" << consentDeadlineMs;
        self->consentPollTimer = new QTimer(self);
        self->consentPollTimer->setInterval(ConsentPollMs);
        connect(self->consentPollTimer, &QTimer::timeout, self, [self, item, region, targetSize, readerFactory] {
            self->pollConsent(item.data(), region, targetSize, readerFactory);
        });
        QTimer::singleShot(consentDeadlineMs, Qt::PreciseTimer, self, [self, item, region, targetSize, readerFactory] {
            self->consentDeadlinePassed(item.data(), region, targetSize, readerFactory);
        });
        self->consentPollTimer->start();
    } else if (settlingMs < 1) {
        self->capture(captureItem, region, targetSize, readerFactory);
    } else {
        qInfo() << "Evidence baseline" << self->baseline.evidenceId << "settling_ms" << settlingMs;
        QTimer::singleShot(settlingMs, Qt::PreciseTimer, self, [self, item, region, targetSize, readerFactory] {
            self->capture(item.data(), region, targetSize, readerFactory);
        });
    }
    return self;
}

void EvidenceBaselinePreparation::pollConsent(QQuickItem* captureItem, const QRect& region, const QSize& targetSize,
                                              const ResponseReaderFactory& readerFactory)
{
    if (finished || captureStarted) {
        consentPollTimer->stop();
        return;
    }
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    if (!consentReady()) {
        settleTimer.invalidate();
        return;
    }
    if (!settleTimer.isValid()) {
        settleTimer.start();
        qInfo() << "Evidence baseline" << baseline.evidenceId << "batch_consent_settling";
    }
    if (settleTimer.elapsed() >= settlingMs) {
        qInfo() << "Evidence baseline" << baseline.evidenceId << "batch_consent_ready";
        consentPollTimer->stop();
        baseline.consentWaited = true;
        capture(captureItem, region, targetSize, readerFactory);
    }
}

void EvidenceBaselinePreparation::consentDeadlinePassed(QQuickItem* captureItem, const QRect& region,
                                                        const QSize& targetSize,
                                                        const ResponseReaderFactory& readerFactory)
{
    if (finished || captureStarted)
        return;
    qWarning() << "Evidence baseline" << baseline.evidenceId << "batch_consent_wait_timeout; capturing current page";
    consentPollTimer->stop();
    baseline.consentWaited = true;
    capture(captureItem, region, targetSize, readerFactory);
}

QString EvidenceBaselinePreparation::snapshotFile(const QString& side) const
{
    return QStringLiteral("social-metadata/") + baseline.evidenceId + QStringLiteral("-social-media-") + side +
           QStringLiteral("-snapshot.json");
}

void EvidenceBaselinePreparation::capture(QQuickItem* captureItem, const QRect& region, const QSize& targetSize,
                                          const ResponseReaderFactory& readerFactory)
{
    if (finished || captureStarted)
        return;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    for (EvidenceBaseline::Page& page : baseline.pages) {
        QQuickWebEngineView* view = page.view.data();
        if (!view)
            continue;
        if (!baseline.followNavigation && (view->url() != page.url || view->isLoading())) {
            cancel(QStringLiteral("document_unavailable"));
            return;
        }
        if (baseline.followNavigation) {
            page.url = view->url();
            page.title = view->title();
        }
    }
    captureStarted = true;
    const SocialPostCapture::ResponseReader reader =
        readerFactory ? readerFactory() : SocialPostCapture::ResponseReader();

    QList<SocialPostCapture::Page> socialPages;
    const bool rulesValid = baseline.socialRules.status == QLatin1String("valid");
    for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages)) {
        if (!baselineSocialPage(page.url)) {
            qInfo() << "Evidence baseline" << baseline.evidenceId << "social_not_applicable" << page.side;
            continue;
        }
        QSharedPointer<SocialPostCapture::Ticket> ticket;
        if (!rulesValid) {
            ticket = QSharedPointer<SocialPostCapture::Ticket>::create(page.url, SnapshotTimeoutMs);
            ticket->complete(baseline.socialRules.status,
                             SocialPostCapture::unavailableSnapshot(page.url, baseline.socialRules.status));
        } else {
            ticket = SocialPostCapture::start(page.view.data(), page.url, this, SnapshotTimeoutMs);
        }
        socialPages << SocialPostCapture::Page{page.side, ticket};
    }

    socialWatcher = new QFutureWatcher<Evaluations>(this);
    connect(socialWatcher, &QFutureWatcher<Evaluations>::finished, this, [this] { evaluationCompleted(); });
    const SocialPostCapture::FrozenRules rules = baseline.socialRules;
    const QString evidenceId = baseline.evidenceId;
    socialWatcher->setFuture(QtConcurrent::run([rules, socialPages, reader, evidenceId] {
        Evaluations evaluations;
        for (const SocialPostCapture::Page& page : socialPages) {
            const QString file = QStringLiteral("social-metadata/") + evidenceId + QStringLiteral("-social-media-") +
                                 page.side + QStringLiteral("-snapshot.json");
            evaluations << SocialPostCapture::evaluate(rules, page, reader, file);
        }
        return evaluations;
    }));

    QTimer::singleShot(ImageTimeoutMs, Qt::PreciseTimer, this, [this] {
        if (!baseline.imageCaptured)
            cancel(QStringLiteral("image_timeout"));
    });
    QTimer::singleShot(SocialTimeoutMs, Qt::PreciseTimer, this, [this] {
        if (!finished && !socialStored)
            unavailableSocial(QStringLiteral("social_freeze_timeout"));
    });

    if (!captureItem) {
        QTimer::singleShot(0, this, [this] { cancel(QStringLiteral("image_unavailable")); });
        return;
    }
    // Without a size the item is grabbed in device pixels, as its window shows it.
    const qreal ratio = captureItem->window() ? captureItem->window()->effectiveDevicePixelRatio() : 1.0;
    const QSize size = targetSize.width() < 0 || targetSize.height() < 0
                           ? QSize(qRound(captureItem->width() * ratio), qRound(captureItem->height() * ratio))
                           : targetSize;
    grabResult = captureItem->grabToImage(size);
    if (!grabResult) {
        QTimer::singleShot(0, this, [this] { cancel(QStringLiteral("image_unavailable")); });
        return;
    }
    grabPending = true;
    connect(grabResult.data(), &QQuickItemGrabResult::ready, this, [this, region] {
        grabPending = false;
        grabCompleted(region);
    });
}

void EvidenceBaselinePreparation::grabCompleted(const QRect& region)
{
    if (finished)
        return;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    if (navigatedDuringCapture) {
        for (EvidenceBaseline::Page& page : baseline.pages) {
            if (QQuickWebEngineView* view = page.view.data()) {
                page.url = view->url();
                page.title = view->title();
            }
        }
    }
    QImage image = grabResult ? grabResult->image() : QImage();
    if (!region.isNull()) {
        if (!image.rect().contains(region)) {
            cancel(QStringLiteral("region_unavailable"));
            return;
        }
        image = image.copy(region);
    }
    // The hand-over may run a nested event loop in which this preparation ends.
    const QPointer<EvidenceBaselinePreparation> self(this);
    bool stored = false;
    if (!image.isNull()) {
        try {
            stored = persistImage(image, baseline);
        } catch (...) {
            stored = false;
        }
    }
    if (!self)
        return;
    if (!stored) {
        cancel(QStringLiteral("image_persistence_failed"));
        return;
    }
    baseline.imageCaptured = true;
    if (!cancelled)
        imageReady = true;
    advance();
}

void EvidenceBaselinePreparation::evaluationCompleted()
{
    if (finished || socialStored)
        return;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    Evaluations evaluations;
    try {
        evaluations = socialWatcher->result();
    } catch (...) {
        unavailableSocial(QStringLiteral("social_evaluation_failed"));
        return;
    }
    storedSocial = evaluations;
    socialStored = true;
    baseline.socialEvaluations = storedSocial;
    if (!cancelled)
        socialReady = true;
    advance();
}

void EvidenceBaselinePreparation::unavailableSocial(const QString& reason)
{
    if (finished || socialStored)
        return;
    const QString version = SocialPostCapture::ruleVersion(baseline.socialRules);
    Evaluations evaluations;
    for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages)) {
        if (!baselineSocialPage(page.url))
            continue;
        QJsonObject record = SocialPostCapture::unavailableRecord(page.url, reason, version);
        record.insert(QStringLiteral("side"), page.side);
        QJsonObject snapshot = SocialPostCapture::unavailableSnapshot(page.url, reason);
        snapshot.insert(QStringLiteral("snapshotFile"), snapshotFile(page.side));
        evaluations << SocialPostCapture::Evaluation{snapshot, record};
    }
    storedSocial = evaluations;
    socialStored = true;
    baseline.socialEvaluations = storedSocial;
    if (!cancelled)
        socialReady = true;
    qWarning() << "Evidence baseline" << baseline.evidenceId << reason;
    advance();
}

void EvidenceBaselinePreparation::documentChanged(const QString& reason)
{
    if (finished)
        return;
    if (!baseline.followNavigation) {
        cancel(reason);
        return;
    }
    settleTimer.invalidate();
    qInfo() << "Evidence baseline" << baseline.evidenceId << "batch_navigation_continued" << reason;
    if (captureStarted) {
        navigatedDuringCapture = true;
        unavailableSocial(reason);
    }
}

void EvidenceBaselinePreparation::advance()
{
    if (finished || cancelled || completed || !imageReady || !socialReady)
        return;
    completed = true;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    if (navigatedDuringCapture) {
        baseline.socialEvaluations.clear();
        qWarning() << "Evidence baseline" << baseline.evidenceId << "social_omitted_after_batch_navigation";
    }
    end(QSharedPointer<const EvidenceBaseline>::create(baseline), QString());
}

void EvidenceBaselinePreparation::cancel(const QString& reason)
{
    if (finished)
        return;
    cancelled = true;
    end(nullptr, reason);
}

void EvidenceBaselinePreparation::end(const QSharedPointer<const EvidenceBaseline>& result, const QString& reason)
{
    finished = true;
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    const Completion done = std::move(completion);
    completion = nullptr;
    const QPointer<EvidenceBaselinePreparation> self(this);
    done(result, reason);
    if (self)
        deleteLater();
}

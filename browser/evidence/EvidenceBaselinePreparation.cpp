/*
 * Takes a capture from its recorded pages to a finished baseline, or to a reason for having none.
 * After an optional wait, capture() opens two branches: item grabs that lead to grabCompleted(),
 * and a worker whose result arrives in evaluationCompleted(). Both report to advance(), and the
 * later one ends the preparation. Lost views, a missing picture or a replaced capture go through
 * cancel(), while slow or failed social evaluation still yields a baseline with the reason in its
 * records. Timers and signals can arrive in any order, so the handlers first look at flags such as
 * finished, captureStarted and socialStored.
 */
#include "browser/evidence/EvidenceBaselinePreparation.h"

#include "forensics/capture/WebEngineView.h"
#include "forensics/social/SocialPostMetadata.h"

#include <QDebug>
#include <QFutureWatcher>
#include <QPainter>
#include <QPointer>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QtConcurrent/QtConcurrentRun>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// The address alone decides, without asking the view, so capture() and unavailableSocial() apply
// the same test.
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
    for (const Grab& grab : std::as_const(grabs)) {
        if (!grab.ready)
            ItemGrab::keepUntilReady(grab.result);
    }
}

// The completion can run before this returns: without a wait, capture() is called directly and
// cancels at once if isCurrent() says no. The returned object still exists then, because end()
// deletes it through the event loop.
EvidenceBaselinePreparation*
EvidenceBaselinePreparation::start(QObject* parent, EvidenceBaseline baseline, const QList<QQuickItem*>& captureItems,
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

    bool waiting = false;
    // The waiting flag is not used here; capture() asks again and does the waiting for a load.
    if (!self->pagesShown(&waiting)) {
        // Deferred to the event loop, so the caller holds the returned pointer before the
        // completion runs.
        QTimer::singleShot(0, self, [self] { self->cancel(QStringLiteral("document_unavailable")); });
        return self;
    }
    // A page recorded without a view (the placeholder of a capture that names
    // none) has nothing to watch; a watched view that goes away ends the
    // preparation through its destroyed signal.
    for (const EvidenceBaseline::Page& page : std::as_const(self->baseline.pages)) {
        QQuickWebEngineView* view = page.view.data();
        if (!view)
            continue;
        // The view connections are collected so that end() can cut them before the completion
        // runs.
        self->connections << connect(view, &QQuickWebEngineView::urlChanged, self,
                                     [self] { self->documentChanged(QStringLiteral("document_changed")); });
        self->connections << connect(view, &QQuickWebEngineView::loadingChanged, self,
                                     [self](const QWebEngineLoadingInfo& info) {
                                         // A reload can keep the address, which urlChanged would
                                         // not report. The other statuses, a stopped or failed
                                         // load included, count as the load's end.
                                         if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
                                             self->documentChanged(QStringLiteral("document_reload"));
                                         else
                                             self->loadEnded();
                                     });
        self->connections << connect(view, &QObject::destroyed, self,
                                     [self] { self->cancel(QStringLiteral("document_changed")); });
        self->connections << connect(view, &QQuickWebEngineView::renderProcessTerminated, self,
                                     [self] { self->cancel(QStringLiteral("renderer_unavailable")); });
    }
    // The items are used again after timers have run, so they are held as QPointer and read null
    // once destroyed. A null item stays in the list, where capture() finds it and cancels.
    Items items;
    for (QQuickItem* captureItem : captureItems) {
        items.append(captureItem);
        if (captureItem)
            connect(captureItem, &QObject::destroyed, self,
                    [self] { self->cancel(QStringLiteral("image_unavailable")); });
    }

    // With a consent check, settlingMs is no fixed delay but the time the check must stay true
    // without a break; the deadline limits the whole wait. The lambdas copy region and targetSize,
    // whose references may not outlive this call.
    if (self->consentReady) {
        qInfo() << "Evidence baseline" << self->baseline.evidenceId << "batch_consent_wait"
                << "settling_ms" << settlingMs << "deadline_ms" << consentDeadlineMs;
        self->consentPollTimer = new QTimer(self);
        self->consentPollTimer->setInterval(ConsentPollMs);
        connect(self->consentPollTimer, &QTimer::timeout, self, [self, items, region, targetSize, readerFactory] {
            self->pollConsent(items, region, targetSize, readerFactory);
        });
        QTimer::singleShot(consentDeadlineMs, Qt::PreciseTimer, self, [self, items, region, targetSize, readerFactory] {
            self->consentDeadlinePassed(items, region, targetSize, readerFactory);
        });
        self->consentPollTimer->start();
    } else if (settlingMs < 1) {
        self->capture(items, region, targetSize, readerFactory);
    } else {
        qInfo() << "Evidence baseline" << self->baseline.evidenceId << "settling_ms" << settlingMs;
        QTimer::singleShot(settlingMs, Qt::PreciseTimer, self, [self, items, region, targetSize, readerFactory] {
            self->capture(items, region, targetSize, readerFactory);
        });
    }
    return self;
}

// Runs at each poll tick. With settlingMs 500, a check that turns true at 300 ms, false at 600 and
// true again at 700 leads to the capture at about 1200 ms. With settlingMs 0 the first true tick
// captures.
void EvidenceBaselinePreparation::pollConsent(const Items& captureItems, const QRect& region, const QSize& targetSize,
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
        // One tick without consent discards the time gathered so far.
        settleTimer.invalidate();
        return;
    }
    // Invalid means that no quiet time is running: at the beginning, after a failed check or after
    // a navigation that documentChanged() followed.
    if (!settleTimer.isValid()) {
        settleTimer.start();
        qInfo() << "Evidence baseline" << baseline.evidenceId << "batch_consent_settling";
    }
    if (settleTimer.elapsed() >= settlingMs) {
        qInfo() << "Evidence baseline" << baseline.evidenceId << "batch_consent_ready";
        consentPollTimer->stop();
        baseline.consentWaited = true;
        capture(captureItems, region, targetSize, readerFactory);
    }
}

// The deadline is no failure: the page is captured as it stands, and consentWaited is set just as
// after a quiet wait. Whether the evidence is still current is left to capture().
void EvidenceBaselinePreparation::consentDeadlinePassed(const Items& captureItems, const QRect& region,
                                                        const QSize& targetSize,
                                                        const ResponseReaderFactory& readerFactory)
{
    if (finished || captureStarted)
        return;
    qWarning() << "Evidence baseline" << baseline.evidenceId << "batch_consent_wait_timeout; capturing current page";
    consentPollTimer->stop();
    baseline.consentWaited = true;
    capture(captureItems, region, targetSize, readerFactory);
}

// Must give the same path as the worker in capture(), which builds its own from copies. Evidence
// "42" and side "left" give "social-metadata/42-social-media-left-snapshot.json".
QString EvidenceBaselinePreparation::snapshotFile(const QString& side) const
{
    return QStringLiteral("social-metadata/") + baseline.evidenceId + QStringLiteral("-social-media-") + side +
           QStringLiteral("-snapshot.json");
}

// Can be entered several times, from the settling timer, the consent poll, its deadline or a
// load's end, until one call gets past the checks and sets captureStarted.
void EvidenceBaselinePreparation::capture(const Items& captureItems, const QRect& region, const QSize& targetSize,
                                          const ResponseReaderFactory& readerFactory)
{
    if (finished || captureStarted)
        return;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    bool waiting = false;
    if (!pagesShown(&waiting)) {
        cancel(QStringLiteral("document_unavailable"));
        return;
    }
    if (waiting) {
        // Taken again once the load has ended; a page that is still loading
        // when the wait is over is not pictured.
        captureAgain = [this, captureItems, region, targetSize, readerFactory] {
            capture(captureItems, region, targetSize, readerFactory);
        };
        // The bound is started once. A later call that still finds a view loading keeps the
        // running timer, so repeated loads cannot stretch the wait.
        if (!loadEndBound) {
            qInfo() << "Evidence baseline" << baseline.evidenceId << "awaiting_load_end";
            loadEndBound = new QTimer(this);
            loadEndBound->setSingleShot(true);
            connect(loadEndBound, &QTimer::timeout, this, [this] { cancel(QStringLiteral("document_loading")); });
            loadEndBound->start(LoadEndWaitMs);
        }
        return;
    }
    if (loadEndBound)
        loadEndBound->stop();
    captureAgain = nullptr;
    // The views may have moved on since the baseline was recorded. Address and title are read
    // before the social pages are chosen, so that choice fits the current page.
    if (baseline.followNavigation) {
        for (EvidenceBaseline::Page& page : baseline.pages) {
            if (QQuickWebEngineView* view = page.view.data()) {
                page.url = view->url();
                page.title = view->title();
            }
        }
    }
    // From here on, documentChanged() treats a followed navigation as one that happened during the
    // capture.
    captureStarted = true;
    const SocialPostCapture::ResponseReader reader =
        readerFactory ? readerFactory() : SocialPostCapture::ResponseReader();

    QList<SocialPostCapture::Page> socialPages;
    const bool rulesValid = baseline.socialRules.status == QLatin1String("valid");
    for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages)) {
        if (!baselineSocialPage(page.url)) {
            // A page without social metadata adds no evaluation. If none qualifies, the worker
            // still runs and returns an empty list, because advance() needs the social branch to
            // report.
            qInfo() << "Evidence baseline" << baseline.evidenceId << "social_not_applicable" << page.side;
            continue;
        }
        QSharedPointer<SocialPostCapture::Ticket> ticket;
        // Without valid rules the view is not read: the ticket is completed at once with the
        // rules' status, and the page passes through the worker like the others.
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
    // Connected before setFuture(), since a worker that finishes quickly could otherwise be done
    // before anyone listens.
    connect(socialWatcher, &QFutureWatcher<Evaluations>::finished, this, [this] { evaluationCompleted(); });
    const SocialPostCapture::FrozenRules rules = baseline.socialRules;
    const QString evidenceId = baseline.evidenceId;
    // The worker captures copies and not this object, which may be deleted while the worker is
    // still running.
    socialWatcher->setFuture(QtConcurrent::run([rules, socialPages, reader, evidenceId] {
        Evaluations evaluations;
        for (const SocialPostCapture::Page& page : socialPages) {
            const QString file = QStringLiteral("social-metadata/") + evidenceId + QStringLiteral("-social-media-") +
                                 page.side + QStringLiteral("-snapshot.json");
            evaluations << SocialPostCapture::evaluate(rules, page, reader, file);
        }
        return evaluations;
    }));

    // imageCaptured is set after persistImage() has returned, so a nested event loop during the
    // hand-over still counts against this limit.
    QTimer::singleShot(ImageTimeoutMs, Qt::PreciseTimer, this, [this] {
        if (!baseline.imageCaptured)
            cancel(QStringLiteral("image_timeout"));
    });
    // A late evaluation costs the metadata, not the picture: the records get this reason and the
    // preparation can still complete.
    QTimer::singleShot(SocialTimeoutMs, Qt::PreciseTimer, this, [this] {
        if (!finished && !socialStored)
            unavailableSocial(QStringLiteral("social_freeze_timeout"));
    });

    const bool itemsGone =
        captureItems.isEmpty() || std::any_of(captureItems.cbegin(), captureItems.cend(),
                                              [](const QPointer<QQuickItem>& item) { return item.isNull(); });
    if (itemsGone) {
        QTimer::singleShot(0, this, [this] { cancel(QStringLiteral("image_unavailable")); });
        return;
    }
    for (const QPointer<QQuickItem>& item : captureItems) {
        // Without a size the item is grabbed in device pixels, as its window shows it.
        const qreal ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1.0;
        // Several items must share one scale to fit together, so the target size holds for a lone
        // item alone. An item of 800 x 600 at ratio 1.5 is otherwise grabbed at 1200 x 900.
        const QSize size = captureItems.size() > 1 || targetSize.width() < 0 || targetSize.height() < 0
                               ? QSize(qRound(item->width() * ratio), qRound(item->height() * ratio))
                               : targetSize;
        // Its place cut down to whole pixels, as a region's corners are: a region
        // at the item's edge lies inside its picture.
        const QPointF place = item->mapToScene(QPointF(0, 0)) * ratio;
        // An item at x 10.5 with ratio 1.5 lies at 15.75 and is placed at 15.
        Grab grab{item->grabToImage(size), QPoint(qFloor(place.x()), qFloor(place.y()))};
        if (!grab.result) {
            QTimer::singleShot(0, this, [this] { cancel(QStringLiteral("image_unavailable")); });
            return;
        }
        // The lambda keeps the index and not a reference, because appending further grabs may move
        // the list's elements.
        const qsizetype index = grabs.size();
        grabs.append(grab);
        connect(grab.result.data(), &QQuickItemGrabResult::ready, this, [this, index, region] {
            grabs[index].ready = true;
            if (std::all_of(grabs.cbegin(), grabs.cend(), [](const Grab& done) { return done.ready; }))
                grabCompleted(region);
        });
    }
}

// False means that a view shows another address, or is loading where that is not awaited. The loop
// goes on after setting waiting, so a wrong address on a later page still wins over the wait.
bool EvidenceBaselinePreparation::pagesShown(bool* waiting) const
{
    *waiting = false;
    if (baseline.followNavigation)
        return true;
    for (const EvidenceBaseline::Page& page : baseline.pages) {
        const QQuickWebEngineView* view = page.view.data();
        if (!view)
            continue;
        // Compared before the loading state, so a view on its way to another address is refused
        // and not waited for.
        if (view->url() != page.url)
            return false;
        if (view->isLoading()) {
            if (!baseline.awaitLoadEnd)
                return false;
            *waiting = true;
        }
    }
    return true;
}

// With two views loading, the first to finish runs capture() again, which finds the other still
// loading and sets captureAgain anew.
void EvidenceBaselinePreparation::loadEnded()
{
    if (finished || !captureAgain)
        return;
    // Once the view has taken the load's end as its state.
    QTimer::singleShot(0, this, [this] {
        // Moved out before the call: capture() may assign captureAgain, which would destroy the
        // function object while it runs.
        if (!finished && captureAgain)
            std::exchange(captureAgain, nullptr)();
    });
}

// A lone grab is returned as it is. Parts of 100 x 50 at (20,30) and (130,30) give bounds of 210 x
// 50 with origin (20,30); they are drawn at x 0 and 110, with 10 white columns between them.
QImage EvidenceBaselinePreparation::picture(QPoint* origin) const
{
    if (grabs.size() == 1) {
        *origin = grabs.first().origin;
        return grabs.first().result->image();
    }
    QList<QImage> parts;
    QRect bounds;
    for (const Grab& grab : grabs) {
        QImage part = grab.result->image();
        if (part.isNull())
            return QImage();
        // Placed pixel for pixel: the parts are in device pixels already.
        part.setDevicePixelRatio(1.0);
        bounds |= QRect(grab.origin, part.size());
        parts.append(part);
    }
    QImage composed(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::white);
    QPainter painter(&composed);
    for (qsizetype i = 0; i < parts.size(); ++i)
        painter.drawImage(grabs.at(i).origin - bounds.topLeft(), parts.at(i));
    painter.end();
    *origin = bounds.topLeft();
    return composed;
}

// Runs once the last grab is ready. The order matters: addresses are brought up to date first,
// because persistImage() receives the baseline along with the picture.
void EvidenceBaselinePreparation::grabCompleted(const QRect& region)
{
    if (finished)
        return;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    // The grabs may show the page navigated to, so the address and title are taken from the views
    // again.
    if (navigatedDuringCapture) {
        for (EvidenceBaseline::Page& page : baseline.pages) {
            if (QQuickWebEngineView* view = page.view.data()) {
                // The error page was of the address the view left.
                if (page.url != view->url())
                    page.errorPage.clear();
                page.url = view->url();
                page.title = view->title();
            }
        }
    }
    QPoint origin;
    QImage image = picture(&origin);
    if (!region.isNull()) {
        // Shifts the region from window to picture coordinates: with origin (20,30), a region at
        // (50,40) starts at (30,10).
        const QRect inside = region.translated(-origin);
        // A region that sticks out is refused, not cut down. A null picture contains no region, so
        // it also ends here when a region was asked for.
        if (!image.rect().contains(inside)) {
            cancel(QStringLiteral("region_unavailable"));
            return;
        }
        image = image.copy(inside);
    }
    // The hand-over may run a nested event loop in which this preparation ends.
    const QPointer<EvidenceBaselinePreparation> self(this);
    bool stored = false;
    if (!image.isNull()) {
        try {
            // An exception counts as a picture that was not stored and does not travel on into the
            // event loop.
            stored = persistImage(image, baseline);
        } catch (...) {
            stored = false;
        }
    }
    if (!self)
        return;
    if (!stored) {
        cancel(QLatin1String(ImageNotStored));
        return;
    }
    // If the preparation ended during the hand-over but still exists, cancelled and finished keep
    // the lines below from completing it again.
    baseline.imageCaptured = true;
    if (!cancelled)
        imageReady = true;
    advance();
}

// Competes with unavailableSocial(): whichever comes first sets socialStored, and the later one
// returns without effect.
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
        // result() rethrows what the worker threw. socialStored is still false then, so
        // unavailableSocial() can fill in the records.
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

// Settles the social branch without the worker: each social page gets a record and a snapshot that
// carry the reason. The branch then counts as ready, so the picture alone can complete the
// preparation.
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

// Without followNavigation a changed document ends the preparation. With it, a change before the
// capture just restarts the quiet time, and a change during it gives up the social metadata.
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
        // Set before unavailableSocial(), which may reach advance() and complete there, where this
        // flag is read.
        navigatedDuringCapture = true;
        unavailableSocial(reason);
    }
}

// Called after each branch; the first call finds the other flag unset and returns.
void EvidenceBaselinePreparation::advance()
{
    if (finished || cancelled || completed || !imageReady || !socialReady)
        return;
    // Set before isCurrent() and the completion are called, so a call that comes back here
    // meanwhile returns at once.
    completed = true;
    if (!isCurrent()) {
        cancel(QStringLiteral("evidence_replaced"));
        return;
    }
    if (navigatedDuringCapture) {
        // Evaluations stored before the navigation are dropped as well, since they may describe a
        // page other than the one pictured.
        baseline.socialEvaluations.clear();
        qWarning() << "Evidence baseline" << baseline.evidenceId << "social_omitted_after_batch_navigation";
    }
    end(QSharedPointer<const EvidenceBaseline>::create(baseline), QString());
}

// The completion gets a null baseline with the reason; on success it gets a baseline and an empty
// reason.
void EvidenceBaselinePreparation::cancel(const QString& reason)
{
    if (finished)
        return;
    cancelled = true;
    end(nullptr, reason);
}

void EvidenceBaselinePreparation::end(const QSharedPointer<const EvidenceBaseline>& result, const QString& reason)
{
    // Set first, so a cancel() made from within the completion does nothing and the completion
    // cannot run twice.
    finished = true;
    for (const QMetaObject::Connection& connection : std::as_const(connections))
        disconnect(connection);
    connections.clear();
    // Moved into a local, so the function outlives this object if the completion deletes it; the
    // QPointer below detects that case.
    const Completion done = std::move(completion);
    completion = nullptr;
    const QPointer<EvidenceBaselinePreparation> self(this);
    done(result, reason);
    // Not deleted directly, because this may be running inside one of the object's own timer or
    // signal handlers.
    if (self)
        deleteLater();
}

// The second half of the controller's captures: what runs once the evidence
// baseline of a capture is ready. Every step re-tests that the controller still
// owns the capture after each call that can run the event loop, and stops
// silently when it does not: the newer owner keeps the window state.

#include "browser/controller/Kalvent.h"

#include "browser/controller/RendererCrashNotice.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/startup/Configuration.h"
#include "core/records/Evidence.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QEventLoop>
#include <QFileInfo>
#include <QQmlApplicationEngine>

namespace {

// Carries a capture from its prepared baseline to stored evidence and decides at each step whether
// it may go on. The baseline is looked up by the session's evidence id, and the pair of evidence
// id and generation tells whether the running step still owns the capture. The web continuations
// take the page's MSHTML, then its source, then the scrapped files, finalise the evidence and only
// then hand the window back; a cancelled page shot retires its baseline instead. The autoscroll
// path applies the same ownership test around an asynchronous scrap and hands its prepared
// evidence to start() through m_autoscrollBaselineArmed.
const QString LeftSide = QStringLiteral("left");
const QString RightSide = QStringLiteral("right");

// A null view becomes the integer 0 rather than a null object pointer, the same value
// justScrollContinuation passes for its other two arguments.
QVariant captureViewVariant(QQuickWebEngineView* view)
{
    return view ? QVariant::fromValue(static_cast<QObject*>(view)) : QVariant::fromValue(0);
}

} // namespace

bool Kalvent::isNonEmptyArtifact(const QString& path, const QString& label)
{
    const QFileInfo info(path);
    // A missing path, a directory and a zero-byte file all count as failure: being present is not
    // enough, the artifact must be a file with content.
    if (info.isFile() && info.size() > 0)
        return true;
    qCritical().noquote() << QStringLiteral("Kalvent failed to create %1: %2").arg(label, path);
    return false;
}

// Closes the page-shot progress of the views when they are loaded.
void closePageShotProgressIfAvailable(QQmlApplicationEngine& engine)
{
    const QList<QObject*> roots = engine.rootObjects();
    if (!roots.isEmpty())
        QMetaObject::invokeMethod(roots.first(), "closePageShotProgress");
}

// Both parts must match: the session's evidence id changes when an action opens new evidence, and
// the generation changes when a baseline preparation starts. A closure holding the old pair
// therefore fails here as soon as either has moved on. Closing the window ends the ownership of
// every capture.
bool Kalvent::baselineOwns(const QString& evidenceId, quint64 generation) const
{
    return !m_closing && m_session->evidenceId() == evidenceId && m_captureGeneration == generation;
}

// Stricter than baselineOwns: the capture must still be the current one and its views must still
// show what was recorded. It is asked before work that relies on the first image and the live page
// being the same page.
bool Kalvent::baselineViewsUnchanged(const QString& evidenceId, quint64 generation) const
{
    if (!baselineOwns(evidenceId, generation))
        return false;
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence ? m_evidence->baseline(evidenceId) : nullptr;
    if (!baseline)
        return false;
    // In web mode an empty page list cannot vouch for anything and counts as changed. In the other
    // modes a baseline without pages passes, as the loop below then has nothing to compare.
    if (m_config->isWeb() && baseline->pages.isEmpty())
        return false;
    for (const EvidenceBaseline::Page& page : baseline->pages) {
        if (!page.view)
            return false;
        // A baseline that waited for cookie consent is excused from this comparison and only needs
        // its views alive. Otherwise a view that went from one address to another, or that is
        // reloading the same address, fails the test.
        if (!baseline->consentWaited && (page.view->url() != page.url || page.view->isLoading()))
            return false;
    }
    return true;
}

// Undoes the capture mode the actions switch on. It touches shared window state, so callers test
// ownership first where a newer capture could have taken over.
void Kalvent::returnToIdle()
{
    setCanNavigate(true);
    setIsScreenshot(false);
    setIsBusy(false);
}

// Gives up a capture: its baseline is retired, the page shot is flagged as cancelled so that steps
// polling pageShotCancelled() stop too, and the window is unlocked.
void Kalvent::abandonCapture(const QString& evidenceId)
{
    if (m_evidence)
        m_evidence->retireBaseline(evidenceId);
    if (m_forensics)
        m_forensics->setPageShotCancelled(true);
    returnToIdle();
}

// Stores the first image of a capture; the baseline preparation reaches it through the persist
// callback. A false result means either that ownership was lost, which is not reported, or that
// storing failed, which is reported here once.
bool Kalvent::persistBaselineImage(QImage& image, const EvidenceBaseline& baseline)
{
    if (!m_evidence || !baselineOwns(baseline.evidenceId, baseline.sequence))
        return false;
    // CurrentSide is shared and may have moved since the capture began, so the side frozen in the
    // baseline is put back before the image is stored.
    if (m_forensics)
        m_forensics->CurrentSide = Enums::SideTypes(baseline.captureSide);
    // Addresses, agents and titles come from the baseline and not from the live views, so the
    // image is described by the page as it was when the capture started.
    if (m_evidence->AddScreenshot(image, baseline.url(LeftSide), baseline.url(RightSide), baseline.userAgent(LeftSide),
                                  baseline.userAgent(RightSide), baseline.title(LeftSide), baseline.title(RightSide),
                                  baseline.evidenceType, 0, false, &baseline))
        return true;
    // The first picture of a split view shows both sides.
    if (baselineOwns(baseline.evidenceId, baseline.sequence))
        evidenceNotStored(baseline.evidenceId, baseline.pages.size() > 1, &baseline);
    return false;
}

// Seals the evidence with the details frozen in its baseline. True means that it was stored and
// that the capture still owns the window, so a caller may add the evidence meta straight away.
bool Kalvent::finalizePreparedEvidence(const QString& downloadUrl)
{
    const QSharedPointer<const EvidenceBaseline> baseline =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : nullptr;
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence))
        return false;
    // The type is the session's, not the baseline's. For a page shot the baseline says Screenshot,
    // which describes its first image, while the session says Pageshot, which describes the whole
    // evidence.
    const bool ok =
        m_evidence->FinalizeEvidence(baseline->url(LeftSide), baseline->url(RightSide), baseline->userAgent(LeftSide),
                                     baseline->userAgent(RightSide), baseline->title(LeftSide),
                                     baseline->title(RightSide), m_session->evidenceType(), downloadUrl);
    if (!ok && baselineOwns(baseline->evidenceId, baseline->sequence))
        evidenceNotStored(baseline->evidenceId);
    // A renderer crash noted for this same evidence gets its outcome settled here. The test for an
    // empty id matters because two empty ids would compare equal and tie the crash to a capture it
    // does not belong to.
    if (m_rendererCrashOutcome != RendererCrashNotice::NoNotice && !baseline->evidenceId.isEmpty() &&
        baseline->evidenceId == m_rendererCrashEvidenceId) {
        if (!ok) {
            m_rendererCrashOutcome = RendererCrashNotice::FinalizationFailedAfterCrash;
            return false;
        }
        m_rendererCrashOutcome = RendererCrashNotice::CaptureEndedAfterCrash;
    }
    // Evidence can be stored and the answer still be false, when a newer capture took over during
    // finalising; the caller then leaves the shared state alone.
    return ok && baselineOwns(baseline->evidenceId, baseline->sequence);
}

// Completes a screenshot or, through sourceContinuation, a page source capture. A testIndex of -1
// means that no test sequence is waiting for the result.
void Kalvent::screenshotContinuation(bool ok, QQuickWebEngineView* first, QQuickWebEngineView* second, int testIndex)
{
    if (!ok || !m_evidence)
        return;
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence->baseline(m_session->evidenceId());
    if (!baseline)
        return;
    // The lambda holds the shared baseline, so id and generation stay readable even after
    // m_evidence has retired its own copy.
    const auto owned = [this, baseline] { return baselineOwns(baseline->evidenceId, baseline->sequence); };
    m_forensics->takeMSHTML(first, Enums::MSHTMLRequestTypes::Start);
    if (!owned())
        return;
    m_forensics->takeSource(captureViewVariant(first), captureViewVariant(second), false, true);
    if (!owned())
        return;
    bool finalised = false;
    // The cancel flag is read only after the page source was taken, so a cancellation made during
    // either earlier step is seen here and nothing is finalised.
    if (m_forensics->pageShotCancelled()) {
        m_evidence->retireBaseline(m_session->evidenceId());
    } else {
        // The scrapped files go to a folder named after the evidence id. The id is taken from the
        // baseline, so the path cannot drift to the evidence of another capture.
        m_scrapper->initScrap(QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), baseline->evidenceId),
                              m_forensics->_autoScrollWebView);
        if (!owned())
            return;
        finalised = finalizePreparedEvidence();
        if (finalised)
            addEvidenceMetaIfNeeded();
    }
    if (!owned())
        return;
    // Idle comes before nextTest because screenshot() turns away calls while the window is busy.
    // The sequence moves on only after finalised evidence: with testIndex 3 and a cancelled
    // capture, the window goes idle and nextTest is not called.
    returnToIdle();
    if (testIndex != -1 && finalised)
        callView("nextTest");
}

void Kalvent::sourceContinuation(bool ok, QQuickWebEngineView* first, QQuickWebEngineView* second)
{
    screenshotContinuation(ok, first, second, -1);
}

// Completes a region shot of the window itself. No page is involved, so there is no MSHTML, source
// or scrap to take and the first image is the whole evidence.
void Kalvent::manualScreenshotContinuation(bool ok)
{
    if (!ok || !m_evidence)
        return;
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence->baseline(m_session->evidenceId());
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence))
        return;
    if (finalizePreparedEvidence())
        addEvidenceMetaIfNeeded();
    if (!baselineOwns(baseline->evidenceId, baseline->sequence))
        return;
    // Navigation is not restored here because manualScreenshot() does not lock it; returnToIdle()
    // would be wider than what was switched on.
    setIsScreenshot(false);
    setIsBusy(false);
}

// Completes a region shot taken over a web view. The view arrives from a guarded pointer and is
// null if it was destroyed during preparation, in which case nothing more is taken.
void Kalvent::manualScreenshotWebContinuation(bool ok, QQuickWebEngineView* view, bool split)
{
    if (!ok || !view || !m_evidence)
        return;
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence->baseline(m_session->evidenceId());
    if (!baseline)
        return;
    const auto owned = [this, baseline] { return baselineOwns(baseline->evidenceId, baseline->sequence); };
    m_forensics->takeMSHTML(view, Enums::MSHTMLRequestTypes::Start);
    if (!owned())
        return;
    m_forensics->takeSource(captureViewVariant(view), captureViewVariant(nullptr), false, true);
    if (!owned())
        return;
    // The side is set again from the flag fixed at the start of the action, so the scrap and the
    // finalising do not depend on what the two calls above left in CurrentSide.
    m_forensics->CurrentSide = split ? Enums::SideTypes::Right : Enums::SideTypes::NoSide;
    if (m_forensics->pageShotCancelled()) {
        m_evidence->retireBaseline(m_session->evidenceId());
    } else {
        m_scrapper->initScrap(QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), baseline->evidenceId), view);
        if (!owned())
            return;
        if (finalizePreparedEvidence())
            addEvidenceMetaIfNeeded();
    }
    if (owned())
        returnToIdle();
}

// Runs once the zoom of an autoscroll capture has settled. The callback gets one answer while the
// capture is owned and none after it was superseded, so a caller must not count on being called.
void Kalvent::autoscrollCaptureCheck(bool zoomReady, const QSharedPointer<const EvidenceBaseline>& baseline,
                                     const std::function<void(bool)>& callback)
{
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence))
        return;
    if (zoomReady && baselineViewsUnchanged(baseline->evidenceId, baseline->sequence)) {
        // Armed before the callback runs, so that a start() triggered from within it already finds
        // the flag and keeps the prepared evidence.
        m_autoscrollBaselineArmed = true;
        callback(true);
        return;
    }
    m_autoscrollBaselineArmed = false;
    abandonCapture(baseline->evidenceId);
    callback(false);
}

// Scraps the page before the scrolling begins and reports through completion whether the pass may
// go ahead.
void Kalvent::autoscrollBaselineStep(const QSharedPointer<const EvidenceBaseline>& baseline,
                                     const std::function<void(bool)>& completion)
{
    if (!baseline || !baselineViewsUnchanged(baseline->evidenceId, baseline->sequence)) {
        if (baseline)
            abandonCapture(baseline->evidenceId);
        completion(false);
        return;
    }
    // The scrap finishes later, when the controller may be gone; the guarded pointer is tested
    // before any member is touched. The baseline and the completion are held by value for the same
    // reason.
    QPointer<Kalvent> self(this);
    m_scrapper->initScrapAsync(QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), baseline->evidenceId),
                               m_forensics->_autoScrollWebView, [self, baseline, completion](bool ok) {
                                   if (!self || !self->baselineOwns(baseline->evidenceId, baseline->sequence))
                                       return;
                                   if (!ok || self->m_forensics->pageShotCancelled()) {
                                       completion(false);
                                       return;
                                   }
                                   // Loading can have moved the page while the scrap ran, so the
                                   // views are compared a second time; only an unchanged page may
                                   // be scrolled as part of this evidence.
                                   if (self->baselineViewsUnchanged(baseline->evidenceId, baseline->sequence)) {
                                       completion(true);
                                       return;
                                   }
                                   self->abandonCapture(baseline->evidenceId);
                                   completion(false);
                               });
}

// Starts a pass that only scrolls the view. The mode and parameters must be set before
// fullPageshot is invoked, and the progress is opened only once the engine has accepted the call.
void Kalvent::justScrollContinuation(bool ok, QQuickWebEngineView* view, bool expand)
{
    if (!ok)
        return;
    m_forensics->setJustScroll(1);
    m_forensics->setAutoScrollParameters(false, false, expand, false, false, 0);
    // The engine's scroll pass is looked up by name: an engine without it reports
    // the pass as not started instead of failing the build of the controller.
    if (!QMetaObject::invokeMethod(m_forensics, "fullPageshot", Q_ARG(QVariant, captureViewVariant(view)),
                                   Q_ARG(QVariant, QVariant::fromValue(0)), Q_ARG(QVariant, QVariant::fromValue(0)))) {
        qCritical() << "Kalvent could not start the scroll pass: the capture engine offers none";
        return;
    }
    callView("openPageShotProgress");
}

// Tells whether a disk space result still concerns a running capture: it must be owned, not
// cancelled and without a stop reason. A null baseline gives false.
bool Kalvent::captureDiskSpaceStillValid(const QSharedPointer<const EvidenceBaseline>& baseline) const
{
    return !m_closing && baseline && baselineOwns(baseline->evidenceId, baseline->sequence) &&
           !m_forensics->pageShotCancelled() && m_forensics->stopReason.isEmpty();
}

CaptureDiskSpace::Snapshot Kalvent::captureDiskSpaceSnapshot() const
{
    return CaptureDiskSpace::measure(m_storage->AcquisitionDirecotry());
}

// Makes the asynchronous print look synchronous by waiting in a local event loop. Other events run
// meanwhile, so the caller must test ownership and its view again afterwards, as
// pageshotAtNormalZoom does.
bool Kalvent::printViewToPdf(QQuickWebEngineView* view, const QString& pdfPath)
{
    if (!view)
        return false;
    QEventLoop wait;
    bool printed = false;
    const QMetaObject::Connection finished =
        connect(view, &QQuickWebEngineView::pdfPrintingFinished, &wait, [&wait, &printed](const QString&, bool ok) {
            printed = ok;
            wait.quit();
        });
    // A crashed renderer or a destroyed view may never report the print as finished. These two
    // connections end the wait in such cases, and printed then stays false.
    const QMetaObject::Connection terminated =
        connect(view, &QQuickWebEngineView::renderProcessTerminated, &wait, [&wait] { wait.quit(); });
    const QMetaObject::Connection destroyed = connect(view, &QObject::destroyed, &wait, [&wait] { wait.quit(); });
    view->printToPdf(pdfPath);
    wait.exec();
    // Disconnecting by handle does not touch the view, which may already have been destroyed by
    // the time the loop returns.
    disconnect(finished);
    disconnect(terminated);
    disconnect(destroyed);
    return printed;
}

// Opens the evidence of an autoscroll capture, or keeps the one already prepared for it.
void Kalvent::start()
{
    // A fresh id here would make baselineOwns fail for the prepared baseline. The flag is cleared
    // on use, so it covers a single start and the next one opens new evidence.
    if (m_autoscrollBaselineArmed && m_evidence && m_evidence->baseline(m_session->evidenceId())) {
        m_autoscrollBaselineArmed = false;
        return;
    }
    m_session->setEvidenceId(TimeStamp::ForFileName(Evidence::Prefix));
    const bool shots = m_forensics->doScreenshots();
    const bool source = m_forensics->doSource();
    using Type = Enums::EvidenceType;
    if (m_forensics->isDiv()) {
        m_session->setEvidenceType(shots && source ? Type::DivAutoScrollPageSourcePageshot
                                   : shots         ? Type::DivAutoScrollPageshot
                                                   : Type::DivAutoScrollPageSource);
        return;
    }
    // Both options give the combined type, shots alone the page shot type, and anything without
    // shots the page source type: doScreenshots() true with doSource() false yields
    // AutoScrollPageshot.
    m_session->setEvidenceType(shots && source ? Type::AutoScrollPageSourcePageshot
                               : shots         ? Type::AutoScrollPageshot
                                               : Type::AutoScrollPageSource);
    setIsBusy(true);
    setBusyText(tr("Taking\nFull Pageshot"));
    setIsScreenshot(true);
}

EvidenceBaselinePreparation* Kalvent::baselinePreparation() const
{
    return m_baselinePreparation;
}

void Kalvent::setBaselinePreparation(EvidenceBaselinePreparation* preparation)
{
    m_baselinePreparation = preparation;
}

// Registers how to call off a waiting secure download. prepareEvidenceBaseline invokes it before
// any capture that is not itself a download.
void Kalvent::setPendingSecureDownloadCancel(std::function<void(const QString& told)> cancel)
{
    m_pendingSecureDownloadCancel = std::move(cancel);
}

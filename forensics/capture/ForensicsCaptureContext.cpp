// The capture context: what ties a page or element capture to the page it
// started on, its single finalize call, its stop, and the content-loading loop.

#include "core/records/SessionInfo.h"
#include "forensics/capture/AutoscrollGuard.h"
#include "forensics/capture/CaptureLog.h"
#include "forensics/capture/Forensics.h"
#include "forensics/capture/JsWaiter.h"

#include <QDebug>
#include <QMetaEnum>
#include <QPointer>
#include <QTimer>

// A view that is not there leaves an empty URL and title. beginCaptureGuard calls this for a
// normal start; goScrollDivPrepared does so itself when it has to stop earlier.
void Forensics::rememberCaptureStart()
{
    startUrlLeft = _webViewLeft ? _webViewLeft->url() : QUrl();
    startUrlRight = _webViewRight ? _webViewRight->url() : QUrl();
    startTitleLeft = _webViewLeft ? _webViewLeft->title() : QString();
    startTitleRight = _webViewRight ? _webViewRight->title() : QString();
}

// When this returns false the callers go no further. The stop reason is cleared before the guard
// begins, so one that the guard reports while beginning is kept. The guard is created once and
// reused.
bool Forensics::beginCaptureGuard(bool elementMode)
{
    rememberCaptureStart();
    stopReason.clear();
    if (!guard)
        guard = new AutoscrollGuard(this);

    QPointer<Forensics> self(this);
    const bool ready = guard->begin(_autoScrollWebView, elementMode, [self](const QString& reason) {
        if (self)
            self->stopChangedCapture(reason);
    });
    qCInfo(autoscrollCaptureLog()).noquote()
        << QStringLiteral("Autoscroll capture run=") + guard->run()
        << QStringLiteral("acquisition=") + (session ? session->acquisitionId() : QString())
        << QStringLiteral("evidence=") + (m_justScroll || !session ? QString() : session->evidenceId())
        << QStringLiteral("mode=") + (elementMode ? QStringLiteral("element") : QStringLiteral("page"))
        << QStringLiteral("ready=") + (ready ? QStringLiteral("true") : QStringLiteral("false"));
    return ready;
}

// False ends the calling step. An inactive guard gives true because there is nothing to check
// then; an active one without a recorded failure runs its status script in the page.
bool Forensics::captureContextValid()
{
    if (!stopReason.isEmpty())
        return false;
    if (!guard || !guard->isActive())
        return true;
    if (!guard->failure().isEmpty())
        return false;
    return guard->evaluate(QString::fromLatin1(AutoscrollGuardScript::Status), QStringLiteral("status"));
}

// The first reason wins, and none counts once the finalize call is out. The flags set here make
// pending steps end, while the single-shot timer restores the view and sends the call with the
// page source.
void Forensics::stopChangedCapture(const QString& reason)
{
    if (!stopReason.isEmpty() || finalizeSent)
        return;
    stopReason = reason;
    // Both sides are compared before _autoScrollWebView is cleared; in the other order the match
    // would be missed.
    if (reason == QLatin1String("view-destroyed")) {
        if (_webViewLeft == _autoScrollWebView)
            _webViewLeft = nullptr;
        if (_webViewRight == _autoScrollWebView)
            _webViewRight = nullptr;
        _autoScrollWebView = nullptr;
    }
    setPageShotCancelled(true);
    _pageShotFinalizing = true;
    m_endStatus = CaptureStopped;

    // Never inside the guard's callback: the finalize call comes one turn later.
    const quint64 generation = captureGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (captureGeneration != generation || finalizeSent)
            return;
        // An element capture changes just the view's width, so that is what it puts back; a page
        // capture restores the whole saved size.
        if (_autoScrollWebView) {
            if (m_isDiv) {
                if (_divScrollInfo.viewWidth > 0)
                    _autoScrollWebView->setWidth(_divScrollInfo.viewWidth);
            } else if (savedViewSize.isValid())
                _autoScrollWebView->setSize(savedViewSize);
        }
        sendFinalizeCallback(pageSource);
    });
}

void Forensics::sendFinalizeCallback(const QString& source)
{
    if (finalizeSent)
        return;
    // Set before the callback runs, so that a finalize request made from inside it is ignored.
    finalizeSent = true;
    if (guard)
        guard->stop();
    if (finalizeCallback)
        finalizeCallback(source, parent());
}

// Raising the generation makes the stop timer and the other steps that compare it drop out.
// finalizeSent is left alone: the start of the next capture clears it.
void Forensics::resetCaptureContext()
{
    ++captureGeneration;
    if (guard)
        guard->stop();
    stopReason.clear();
    pageSource.clear();
    setPageShotCancelled(false);
    // How an earlier capture ended (a failure, a cancel) is not the next one's.
    m_endStatus = CompletedScroll;
}

void Forensics::completeCaptureContext()
{
    // Steps still pending are cut off as in resetCaptureContext, but the source, stop reason and
    // end status stay readable.
    ++captureGeneration;
    if (guard)
        guard->stop();
    _pageShotFinalizing = false;
}

// Under an active guard a crash stops the capture with a reason and the view is not reloaded here;
// otherwise the view is reloaded and restoreAfterPageShot takes over.
void Forensics::renderProcessTerminated(QQuickWebEngineView::RenderProcessTerminationStatus status, int exitCode)
{
    qCritical() << "renderProcessTerminated"
                << QMetaEnum::fromType<QQuickWebEngineView::RenderProcessTerminationStatus>().valueToKey(status)
                << exitCode;
    if (!guard || !guard->isActive()) {
        setRendererCrashed(true);
        if (_autoScrollWebView)
            _autoScrollWebView->reload();
        restoreAfterPageShot();
        return;
    }
    stopChangedCapture(QStringLiteral("renderer-terminated"));
}

// One scroll step of the loading wait for each positive answer of the page.
void Forensics::onCheckLoading()
{
    QPointer<Forensics> self(this);
    // The context identifies this wait: if it changed during the measurement, shotWaiter no longer
    // belongs to this call and must not be ended from here.
    QPointer<QObject> context = waitContext;
    if (!context)
        return;
    qInfo() << "checkLoading getScrollAndHeight";
    const bool ok = getScrollAndHeight();
    if (!self || !context || waitContext != context)
        return;
    if (!ok) {
        shotWaiter->endWait();
        return;
    }
    const double y = scrollY;
    const double h = _autoScrollWebView ? _autoScrollWebView->height() : 0;
    // Three times the bottom or an unmoved page sends the scroll back to the starting position;
    // the fourth time gives up through restoreShotPosition. Moving forward in between does not
    // reset the count.
    if (y + h >= scrollHeight || y == lastCheckScrollY) {
        if (stuckCount > 2) {
            qInfo() << "checkLoading stuck quiting... " << y << scaledContentSize(scrollHeight) << h;
            emit restoreShotPosition();
            return;
        }
        ++stuckCount;
        qInfo() << "in cheloading curret plus height is more than content or stuck" << y
                << scaledContentSize(scrollHeight) << h << "setting to " << _positionBeforeShot;
        scroll(_positionBeforeShot);
    } else {
        const int target = int(scaledContentSize(h + y));
        qInfo() << "in cheloading curret scroll fwd " << lastCheckScrollY << y << scaledContentSize(scrollHeight) << h
                << "setting to " << target;
        scroll(target);
    }
    lastCheckScrollY = y;
    scheduleShotLoading(1000, [this] { isLoading(0); });
}

// Back to where the shot was, verified a second later.
void Forensics::onRestoreShotPosition()
{
    QPointer<Forensics> self(this);
    QPointer<QObject> context = waitContext;
    if (!context)
        return;
    lastCheckScrollY = 0;
    stuckCount = 0;
    setContentLoadingSpinners(0);
    qInfo() << "in restoreShotPosition setting" << _positionBeforeShot;
    scroll(_positionBeforeShot);
    const bool ok = getScrollAndHeight();
    if (!self || !context || waitContext != context)
        return;
    if (!ok) {
        shotWaiter->endWait();
        return;
    }
    scheduleShotLoading(1000, [this, self, context] {
        qInfo() << "in restoreShotPosition timer getScrollAndHeight";
        const bool measured = getScrollAndHeight();
        if (!self || !context || waitContext != context)
            return;
        // One pixel of rounding is allowed: a saved position of 600 at zoom 1.5 expects 900, so
        // 899.5 ends the wait and 897 asks for another restore.
        if (!measured) {
            shotWaiter->endWait();
        } else if (qAbs(scrollY - _positionBeforeShot * zoomFactor) > 1) {
            qInfo() << "in restoreShotPosition  repaeating crollPositionY != _positionBeforeShot" << scrollY
                    << _positionBeforeShot;
            emit restoreShotPosition();
        } else {
            qInfo() << "in restoreShotPosition done " << scrollY;
            shotWaiter->endWait();
        }
    });
}

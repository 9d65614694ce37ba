// Before a page is captured: 100% zoom and the page laid out again, the
// autoscroll's evidence opened and armed for the engine, the scroll without
// capture, and the trace of these steps.

#include "browser/controller/CaptureZoomPreparation.h"
#include "browser/controller/Kalvent.h"

#include "browser/consent/CookieConsentController.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Turns a QML value into a web view in two steps, to QObject and then by qobject_cast. An empty
// value or an object of another class gives null, so callers must test the result.
QQuickWebEngineView* preparationView(const QVariant& value)
{
    return qobject_cast<QQuickWebEngineView*>(value.value<QObject*>());
}

// The stage names that traceElementAutoscroll accepts. A stage that is not listed here is dropped
// without a message, so a new trace call needs its name added here too.
const QSet<QString>& preparationTraceStages()
{
    static const QSet<QString> stages{"menu-click",
                                      "menu-opened",
                                      "menu-closed",
                                      "context-entry",
                                      "frame-requested",
                                      "guard-rejected",
                                      "comment-skipped",
                                      "comment-unavailable",
                                      "comment-opened",
                                      "comment-accepted",
                                      "comment-cancelled",
                                      "scroll-entry",
                                      "scroll-prepared",
                                      "scan-started",
                                      "scan-raw",
                                      "scan-filtered",
                                      "scan-tab-rejected",
                                      "scan-summary",
                                      "scan-candidate",
                                      "no-elements-opened",
                                      "no-elements-closed",
                                      "options-opened",
                                      "options-accepted",
                                      "options-closed",
                                      "options-tab-rejected",
                                      "picker-shown",
                                      "picker-selection",
                                      "picker-reselection",
                                      "picker-missing-tab",
                                      "picker-prepared",
                                      "capture-dispatch",
                                      "in-action-changed",
                                      "busy-changed",
                                      "screenshot-changed",
                                      "modal-count-changed",
                                      "progress-opened",
                                      "progress-close-requested",
                                      "progress-closed",
                                      "preparation-requested",
                                      "preparation-not-callable",
                                      "preparation-entry",
                                      "preparation-ending",
                                      "preparation-zoom-pending",
                                      "preparation-consent-pending",
                                      "preparation-missing-view",
                                      "preparation-consent-wait",
                                      "preparation-consent-result",
                                      "preparation-consent-ending",
                                      "preparation-consent-cancelled",
                                      "preparation-ready",
                                      "preparation-zoom-wait",
                                      "preparation-zoom-result",
                                      "preparation-zoom-ending",
                                      "preparation-callback",
                                      "native-start",
                                      "native-start-ready",
                                      "native-finalize",
                                      "native-finalize-source-failed",
                                      "native-finalize-evidence-failed",
                                      "native-finalize-success",
                                      "native-finalize-cleanup",
                                      "native-just-scroll-cleanup"};
    return stages;
}

// The keys kept for stages other than the two scan records. Being listed is not enough: the value
// must also be a bool or a number, so a text under a known key is still left out of the log.
const QSet<QString>& preparationGeneralKeys()
{
    static const QSet<QString> keys{"entry",     "inAction",      "qmlBusy",     "modalCount",  "ready",
                                    "tabMatch",  "justScroll",    "rawCount",    "filterCount", "rawDefined",
                                    "rawArray",  "filterDefined", "filterArray", "hasLeft",     "hasRight",
                                    "unchanged", "cancelled",     "success",     "callable",    "callbackError",
                                    "zoom",      "index",         "pickerCount", "preparation", "isDiv"};
    return keys;
}

// Accepts real numeric types only and reports through the return value whether the number may be
// used. On false, the output may be untouched or hold a non-finite value, so callers must not read
// it.
bool preparationNumber(const QVariant& value, double* number)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        *number = value.toDouble();
        // JSON has no form for NaN or infinity, and the clamping of the scan values needs a
        // comparable number.
        return std::isfinite(*number);
    default:
        return false;
    }
}

// The scan records keep known counts, metrics, flags and texts, clamped.
void preparationScanEntry(QJsonObject& object, const QString& key, const QVariant& value)
{
    // Keys whose values are stored as whole numbers from zero upwards. A key found in none of
    // these sets is dropped at the end of the function.
    static const QSet<QString> counts{"elementCount",
                                      "visitedCount",
                                      "supportedCount",
                                      "rawCount",
                                      "inputCount",
                                      "acceptedCount",
                                      "sampleCount",
                                      "samplesDropped",
                                      "index",
                                      "ancestorDepth",
                                      "frameDepth",
                                      "rejectNoViewport",
                                      "rejectNoClientHeight",
                                      "rejectNoOverflow",
                                      "rejectUnsupportedOverflow",
                                      "rejectUnsupportedTag",
                                      "rejectFrameAccess",
                                      "rejectException",
                                      "rejectDisconnected",
                                      "rejectHidden",
                                      "rejectAriaHidden",
                                      "rejectDisplay",
                                      "rejectVisibility",
                                      "rejectOpacity",
                                      "rejectClipped",
                                      "rejectOffscreen",
                                      "rejectOccluded",
                                      "rejectFrameClipped",
                                      "rejectChangedNoOverflow",
                                      "rejectChangedOverflow",
                                      "rejectModalContextChanged"};
    static const QSet<QString> metrics{"rootScrollHeight",
                                       "rootClientHeight",
                                       "rootScrollTop",
                                       "viewportWidth",
                                       "viewportHeight",
                                       "innerViewportWidth",
                                       "innerViewportHeight",
                                       "scrollHeight",
                                       "clientHeight",
                                       "scrollTop",
                                       "x",
                                       "y",
                                       "width",
                                       "height"};
    // The metrics that may be negative. This set is consulted only after a key was found in
    // metrics, so a signed metric has to be listed in both.
    static const QSet<QString> signedMetrics{"rootScrollTop", "scrollTop", "x", "y"};
    static const QSet<QString> flags{"transportValid", "diagnosticsValid", "empty", "facebookModal"};
    // Texts are matched against a closed list for their key, so free text passed in by a caller
    // cannot reach the log.
    static const QHash<QString, QStringList> texts{{"phase", {"raw", "filter"}},
                                                   {"tag", {"DIV", "UL", "SECTION", "IFRAME", "OTHER"}},
                                                   {"reason",
                                                    {"accepted",
                                                     "no-viewport",
                                                     "no-client-height",
                                                     "no-overflow",
                                                     "unsupported-overflow",
                                                     "unsupported-tag",
                                                     "frame-access",
                                                     "exception",
                                                     "disconnected",
                                                     "hidden",
                                                     "aria-hidden",
                                                     "display",
                                                     "visibility",
                                                     "opacity",
                                                     "clipped",
                                                     "offscreen",
                                                     "occluded",
                                                     "frame-clipped",
                                                     "changed-no-overflow",
                                                     "changed-overflow",
                                                     "modal-context-changed"}}};
    // A bool ends here whether or not it was kept, so true under a count key such as rawCount is
    // dropped and not logged as 1.
    if (value.typeId() == QMetaType::Bool) {
        if (flags.contains(key))
            object.insert(key, value.toBool());
        return;
    }
    // For an unknown key, value() returns an empty list, which contains nothing, so the text is
    // dropped without a separate check.
    if (value.typeId() == QMetaType::QString) {
        if (texts.value(key).contains(value.toString()))
            object.insert(key, value.toString());
        return;
    }
    double number = 0;
    if (!preparationNumber(value, &number))
        return;
    if (counts.contains(key)) {
        // Out-of-range counts are pulled to the nearest bound instead of being dropped: a
        // sampleCount of 12 is logged as 8, a rawCount of -2 as 0 and one of 3.7 as 3.
        const double cap = key == QLatin1String("sampleCount") ? 8.0 : 1000000.0;
        object.insert(key, std::trunc(std::clamp(number, 0.0, cap)));
    } else if (metrics.contains(key)) {
        // Positions keep their sign and sizes do not: y = -250 stays -250, while width = -5
        // becomes 0. Unlike counts, metrics keep their fraction.
        const double low = signedMetrics.contains(key) ? -10000000.0 : 0.0;
        object.insert(key, std::clamp(number, low, 10000000.0));
    }
}

} // namespace

// Writes one filtered, rate-limited log record for a capture step. It also has a lasting effect
// beyond logging: the stage capture-dispatch sets the running attempt that endJustScroll reads
// later.
void Kalvent::traceElementAutoscroll(const QString& stage, qlonglong attempt, const QVariantMap& state)
{
    // Tracing must not disturb a capture, so an exception raised while the record is built or
    // written ends here and the caller carries on.
    try {
        // Refused before the rate limit is touched, so unknown stages and negative attempts use up
        // none of the window's records.
        if (!preparationTraceStages().contains(stage) || attempt < 0)
            return;
        // Stored ahead of the rate limit, because the attempt is needed for the later cleanup even
        // when the record itself is suppressed.
        if (stage == QLatin1String("capture-dispatch"))
            m_runningElementAttempt = attempt;
        // The window is fixed, not sliding: it opens with the first record and is replaced by the
        // first record that arrives 60000 ms or more later. That record counts as number 1 of the
        // new window.
        if (!m_traceWindow.isValid() || m_traceWindow.elapsed() > 59999) {
            m_traceWindow.start();
            m_traceCount = 1;
        } else if (m_traceCount <= 511) {
            // With the count at 511 this record becomes the 512th and is still written. The next
            // one finds 512 and goes to the branch below.
            ++m_traceCount;
        } else {
            // The step from 512 to 513 marks the notice as given, so it appears at most once per
            // window and later records vanish silently until a new window opens.
            if (m_traceCount == 512) {
                m_traceCount = 513;
                if (browserCaptureLog().isInfoEnabled())
                    qCInfo(browserCaptureLog).noquote() << "ElementAutoscroll stage diagnostics-rate-limit "
                                                           "diagnosticsVersion 1 limit 512 windowMs 60000";
            }
            return;
        }
        QJsonObject object;
        // These two stages take the stricter scan filter with its clamping. The others, including
        // scan-raw and scan-filtered, go through the general keys.
        const bool scan = stage == QLatin1String("scan-summary") || stage == QLatin1String("scan-candidate");
        for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
            if (scan) {
                preparationScanEntry(object, it.key(), it.value());
                continue;
            }
            if (!preparationGeneralKeys().contains(it.key()))
                continue;
            // Here an oversized number is left out, not clamped: 2000000000000 under "index"
            // produces no entry, whereas the scan filter would have logged its upper bound.
            double number = 0;
            if (it.value().typeId() == QMetaType::Bool)
                object.insert(it.key(), it.value().toBool());
            else if (preparationNumber(it.value(), &number) && std::abs(number) <= 1000000000000.0)
                object.insert(it.key(), number);
        }
        // The controller's own state is added after the caller's values, so a caller cannot
        // override it. It is read at this moment, which makes the order of trace calls and state
        // setters visible in the log.
        object.insert(QStringLiteral("diagnosticsVersion"), 1);
        object.insert(QStringLiteral("busy"), m_isBusy);
        object.insert(QStringLiteral("screenshot"), m_isScreenshot);
        object.insert(QStringLiteral("canNavigate"), m_canNavigate);
        object.insert(QStringLiteral("ending"), m_closing);
        object.insert(QStringLiteral("zoomPreparationPending"), !m_zoomPreparation.isNull());
        object.insert(QStringLiteral("consentWaiting"), m_consentWaitPending);
        // The prefix of the stage name selects the label of the record, so renaming a stage can
        // move it from one group of log lines to the other.
        if (browserCaptureLog().isInfoEnabled())
            qCInfo(browserCaptureLog).noquote()
                << (stage.startsWith(QLatin1String("preparation-")) ? "CapturePreparation" : "ElementAutoscroll")
                << "stage" << stage << "attempt" << attempt
                << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    } catch (...) {
    }
}

// Brings the pages to a state fit for capture and reports through done. It first waits for cookie
// consent if needed, then enters itself again and resets the zoom if needed. With nothing to wait
// for, done runs before this call returns. If the controller is destroyed or closing when a wait
// ends, done is not called, so callers must not depend on it for cleanup at shutdown.
void Kalvent::withCaptureZoomReady(const QVariant& webLeft, const QVariant& webRight, std::function<void(bool)> done,
                                   qint64 preparation, qint64 diagnosticAttempt)
{
    // Zero asks for a new number. The second entry after the consent wait passes the old one, so
    // the records of one preparation share a number.
    if (preparation == 0)
        preparation = ++m_preparationCounter;
    const QVariantMap number{{QStringLiteral("preparation"), preparation}};
    traceElementAutoscroll(QStringLiteral("preparation-entry"), diagnosticAttempt, number);
    if (m_closing) {
        traceElementAutoscroll(QStringLiteral("preparation-ending"), diagnosticAttempt, number);
        done(false);
        return;
    }
    // A second request is refused, not queued. There is one m_zoomSavedState for the controller,
    // and a second preparation would overwrite it with the busy state set by the first.
    if (m_zoomPreparation) {
        traceElementAutoscroll(QStringLiteral("preparation-zoom-pending"), diagnosticAttempt, number);
        done(false);
        return;
    }
    if (m_forensics && !m_forensics->stopReason.isEmpty())
        m_forensics->resetCaptureContext();
    // The same rule for the consent wait, which shares the saved state. The flag is cleared when
    // the wait calls back.
    if (m_consentWaitPending) {
        traceElementAutoscroll(QStringLiteral("preparation-consent-pending"), diagnosticAttempt, number);
        done(false);
        return;
    }
    QQuickWebEngineView* left = preparationView(webLeft);
    QQuickWebEngineView* right = preparationView(webRight);
    // Only the left view is required; a missing right view means a capture of one page. The caller
    // gets its answer first and the message for the user is emitted afterwards.
    if (!left) {
        traceElementAutoscroll(QStringLiteral("preparation-missing-view"), diagnosticAttempt,
                               {{QStringLiteral("preparation"), preparation}, {QStringLiteral("hasLeft"), false}});
        done(false);
        emit pageCapturePreparationFailed(QObject::tr("The page is no longer available. Please try again."));
        return;
    }
    QList<QQuickWebEngineView*> views{left};
    // The same view on both sides is listed once. The list size then tells whether there is a
    // distinct right page, which is how hasRight is derived below.
    if (right && right != left)
        views.append(right);
    // A baseline of the current evidence that waited for consent in batch mode
    // has already let consent settle for this capture.
    bool consentWaited = false;
    if (m_evidence) {
        const QString evidenceId = m_session->evidenceId();
        const QSharedPointer<const EvidenceBaseline> retained = m_evidence->baseline(evidenceId);
        // All of these conditions must hold for the same evidence. If one fails, the value stays
        // false and pending consent is waited for as usual.
        consentWaited = retained && retained->followNavigation && retained->consentWaited &&
                        baselineOwns(evidenceId, retained->sequence);
    }
    if (m_cookieConsent && !consentWaited && m_cookieConsent->pending(views)) {
        // Set before wait() is called, so a callback that came at once would clear it and not be
        // followed by a stale true.
        m_consentWaitPending = true;
        // Taken before the setters below, otherwise the waiting state itself would be restored
        // later. The crawl flag records whether a crawl was running at the start, which is needed
        // to recognise its cancellation.
        m_zoomSavedState = {m_isBusy, m_canNavigate, m_crawler && m_crawler->isCrawling(), m_busyText};
        setIsBusy(true);
        setCanNavigate(false);
        setBusyText(QObject::tr("Waiting for cookie consent"));
        const bool hasRight = views.size() > 1;
        traceElementAutoscroll(QStringLiteral("preparation-consent-wait"), diagnosticAttempt,
                               {{QStringLiteral("preparation"), preparation}, {QStringLiteral("hasRight"), hasRight}});
        // The views can be destroyed during the wait, so they are held by guarded pointers that
        // become null. The addresses are copied to detect a navigation in the meantime.
        const QPointer<QQuickWebEngineView> leftView(left);
        const QPointer<QQuickWebEngineView> rightView(hasRight ? right : nullptr);
        const QUrl leftUrl = left->url();
        const QUrl rightUrl = hasRight ? right->url() : QUrl();
        QPointer<Kalvent> self(this);
        m_cookieConsent->wait(views, [self, leftView, rightView, leftUrl, rightUrl, hasRight, webLeft, webRight, done,
                                      preparation, diagnosticAttempt](bool success) {
            if (!self)
                return;
            Kalvent* controller = self.data();
            // Must be cleared before the second entry below, which would otherwise refuse itself
            // as still waiting for consent.
            controller->m_consentWaitPending = false;
            const QVariantMap number{{QStringLiteral("preparation"), preparation},
                                     {QStringLiteral("success"), success}};
            // While closing, neither the window state is restored nor done called; the capture
            // simply ends here.
            if (controller->m_closing) {
                controller->traceElementAutoscroll(QStringLiteral("preparation-consent-ending"), diagnosticAttempt,
                                                   number);
                return;
            }
            // The original state is put back before going on, so that a zoom reset in the second
            // entry saves these values and not the text and flags of the consent wait.
            const SavedWindowState saved = controller->m_zoomSavedState;
            controller->setBusyText(saved.busyText);
            controller->setCanNavigate(saved.canNavigate);
            controller->setIsBusy(saved.isBusy);
            // Counts as cancelled only if a crawl was running when the wait began. For a single
            // capture outside a crawl, saved.crawling is false and the idle crawler is not
            // mistaken for a cancelled one.
            const bool cancelled = saved.crawling && controller->m_crawler &&
                                   (controller->m_crawler->isCanceled() || !controller->m_crawler->isCrawling());
            const bool viewsThere = leftView && (!hasRight || rightView);
            // In batch mode it is enough that the views still exist, whatever address they now
            // show. Otherwise each captured page must have kept its address: if the left one moved
            // from /a to /b, the capture is given up.
            const bool unchanged =
                viewsThere && (controller->m_config->isBatch() ||
                               (leftView->url() == leftUrl && (!hasRight || rightView->url() == rightUrl)));
            QVariantMap result = number;
            result.insert(QStringLiteral("unchanged"), unchanged);
            result.insert(QStringLiteral("cancelled"), cancelled);
            result.insert(QStringLiteral("hasLeft"), !leftView.isNull());
            result.insert(QStringLiteral("hasRight"), hasRight);
            controller->traceElementAutoscroll(QStringLiteral("preparation-consent-result"), diagnosticAttempt, result);
            // A consent that did not complete is no reason to stop: it leaves a warning and the
            // capture goes on. Only a cancelled crawl or a changed page ends it.
            if (!cancelled && unchanged) {
                if (!success)
                    qWarning().noquote() << "Automatic cookie consent did not complete; continuing page capture.";
                // Runs all the checks again, since the state may have changed during the wait, and
                // passes done along so that the second run gives the answer.
                controller->withCaptureZoomReady(webLeft, webRight, done, preparation, diagnosticAttempt);
                return;
            }
            // Frees the window before the caller is told. No failure signal is emitted on this
            // path, so done(false) is the only answer.
            controller->resetAfterFailedPreparation(
                QStringLiteral("the page changed while it waited for its cookie consent"));
            controller->traceElementAutoscroll(
                QStringLiteral("preparation-consent-cancelled"), diagnosticAttempt,
                {{QStringLiteral("preparation"), preparation}, {QStringLiteral("ready"), false}});
            done(false);
        });
        return;
    }
    // Pages that need no reset skip this block, and with it the busy display and the custody
    // event.
    if (CaptureZoomPreparation::needsReset(views)) {
        m_zoomSavedState = {m_isBusy, m_canNavigate, m_crawler && m_crawler->isCrawling(), m_busyText};
        setIsBusy(true);
        setCanNavigate(false);
        setBusyText(QObject::tr("Preparing page capture at 100% zoom"));
        traceElementAutoscroll(QStringLiteral("preparation-zoom-wait"), diagnosticAttempt, number);
        // Recorded before the reset begins, so the event is there even when the preparation later
        // fails.
        recordEvent(
            new Event(Enums::EventType::System, QLatin1String(CustodyText::ZoomReset), Enums::EvidenceType::Unknown),
            false);
        QPointer<Kalvent> self(this);
        // The returned object is kept as the mark that a zoom preparation is running. zoomPrepared
        // clears it, and until then new requests are refused.
        m_zoomPreparation = CaptureZoomPreparation::start(
            this, views,
            [self, webLeft, webRight, done, preparation, diagnosticAttempt](bool ok, const QString& reason) {
                if (self)
                    self->zoomPrepared(ok, reason, webLeft, webRight, done, preparation, diagnosticAttempt);
            });
        return;
    }
    traceElementAutoscroll(QStringLiteral("preparation-ready"), diagnosticAttempt,
                           {{QStringLiteral("preparation"), preparation}, {QStringLiteral("ready"), true}});
    done(true);
}

// Ends the zoom step: on success it restores the saved window state and lets the capture go on,
// otherwise it frees the window and stops a crawl.
void Kalvent::zoomPrepared(bool ok, const QString& reason, const QVariant& webLeft, const QVariant& webRight,
                           const std::function<void(bool)>& done, qint64 preparation, qint64 diagnosticAttempt)
{
    Q_UNUSED(webLeft)
    Q_UNUSED(webRight)
    m_zoomPreparation = nullptr;
    if (m_closing) {
        traceElementAutoscroll(QStringLiteral("preparation-zoom-ending"), diagnosticAttempt,
                               {{QStringLiteral("preparation"), preparation}, {QStringLiteral("success"), ok}});
        return;
    }
    // The text is restored for both outcomes, the two flags only on success. After a failure
    // resetAfterFailedPreparation sets them to idle.
    setBusyText(m_zoomSavedState.busyText);
    const bool cancelled =
        m_zoomSavedState.crawling && m_crawler && (m_crawler->isCanceled() || !m_crawler->isCrawling());
    traceElementAutoscroll(QStringLiteral("preparation-zoom-result"), diagnosticAttempt,
                           {{QStringLiteral("preparation"), preparation},
                            {QStringLiteral("success"), ok},
                            {QStringLiteral("cancelled"), cancelled}});
    // The flags return to what the caller had set before done(true) runs. An autoscroll capture
    // that had marked the window busy therefore finds it still busy.
    if (ok && !cancelled) {
        setCanNavigate(m_zoomSavedState.canNavigate);
        setIsBusy(m_zoomSavedState.isBusy);
        traceElementAutoscroll(QStringLiteral("preparation-ready"), diagnosticAttempt,
                               {{QStringLiteral("preparation"), preparation}, {QStringLiteral("ready"), true}});
        done(true);
        return;
    }
    // A cancelled crawl is an expected end, so it gives no warning here and no message to the user
    // below.
    if (!ok && !cancelled)
        qWarning().noquote() << "Page capture zoom preparation failed:" << reason;
    // The given reason is used only for a real failure that has one. With a cancelled crawl or an
    // empty reason, the general text goes to stopCrawl.
    resetAfterFailedPreparation(cancelled || reason.isEmpty() ? QStringLiteral("its preparation at 100% zoom failed")
                                                              : reason);
    traceElementAutoscroll(QStringLiteral("preparation-ready"), diagnosticAttempt,
                           {{QStringLiteral("preparation"), preparation}, {QStringLiteral("ready"), false}});
    done(false);
    if (!cancelled)
        emit pageCapturePreparationFailed(
            QObject::tr("The page did not become ready at 100% zoom. No evidence was created. Please try again."));
}

// The common end of a preparation that failed after waiting: it stops the crawl at its current
// address and returns the window to idle.
void Kalvent::resetAfterFailedPreparation(const QString& reason)
{
    if (m_crawler)
        stopCrawl(m_crawler->currentUrl(), reason);
    // These are fixed idle values, not the saved ones. The saved state may itself be busy, as
    // prepareAutoscrollCapture sets it beforehand, and restoring that would leave the window
    // locked.
    setCanNavigate(true);
    setIsScreenshot(false);
    setIsBusy(false);
    // The comment belonged to the capture that was given up and must not end up on the next one.
    setEvidenceComment(QString());
    closePageShotProgressIfAvailable(*m_engine);
}

// The entry for script callers: it wraps their callback for withCaptureZoomReady, which passes it
// true or false.
void Kalvent::preparePageCapture(const QVariant& webLeft, const QVariant& webRight, const QJSValue& callback,
                                 qlonglong diagnosticAttempt)
{
    // Counted before the callback is checked, so a refused request also has its own number in the
    // trace. The number is handed on, which keeps withCaptureZoomReady from drawing another.
    const qint64 preparation = ++m_preparationCounter;
    traceElementAutoscroll(
        QStringLiteral("preparation-requested"), diagnosticAttempt,
        {{QStringLiteral("preparation"), preparation}, {QStringLiteral("callable"), callback.isCallable()}});
    // Without a function to call nobody could learn the result, so no wait is started and the
    // window state is left alone.
    if (!callback.isCallable()) {
        traceElementAutoscroll(QStringLiteral("preparation-not-callable"), diagnosticAttempt,
                               {{QStringLiteral("preparation"), preparation}});
        return;
    }
    QPointer<Kalvent> self(this);
    withCaptureZoomReady(
        webLeft, webRight,
        [self, callback, preparation, diagnosticAttempt](bool ready) {
            QJSValue function = callback;
            // An error thrown by the script does not become a C++ exception. It comes back as an
            // error value, which is traced below as callbackError.
            const QJSValue result = function.call({QJSValue(ready)});
            // The callback can run any script, so the controller is checked after the call and not
            // before it.
            if (self)
                self->traceElementAutoscroll(QStringLiteral("preparation-callback"), diagnosticAttempt,
                                             {{QStringLiteral("preparation"), preparation},
                                              {QStringLiteral("ready"), ready},
                                              {QStringLiteral("callbackError"), result.isError()}});
        },
        preparation, diagnosticAttempt);
}

// Prepares an autoscroll in a fixed order: first the evidence baseline, then consent and 100%
// zoom, then the final check. A scroll without capture needs no evidence and takes only the page
// preparation.
void Kalvent::prepareAutoscrollCapture(const QVariant& webLeft, const QVariant& webRight, const QVariant& control,
                                       const QJSValue& callback, qlonglong diagnosticAttempt)
{
    // The callback gets no answer when m_forensics is missing, in contrast to the refusals further
    // down, which answer false.
    if (!callback.isCallable() || !m_forensics)
        return;
    if (m_forensics->justScroll()) {
        preparePageCapture(webLeft, webRight, callback, diagnosticAttempt);
        return;
    }
    const auto answer = [callback](bool ready) {
        QJSValue function = callback;
        function.call({QJSValue(ready)});
    };
    // One baseline preparation runs at a time, and a second request is answered false without
    // touching the session or the views.
    if (m_closing || m_baselinePreparation) {
        answer(false);
        return;
    }
    // An autoscroll armed before but never started leaves its baseline behind:
    // it is retired, so that this capture gets an evidence of its own.
    if (m_autoscrollBaselineArmed) {
        if (m_evidence)
            m_evidence->retireBaseline(m_session->evidenceId());
        m_autoscrollBaselineArmed = false;
    }
    m_forensics->setWebViews(webLeft, webRight);
    m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    start();
    // Marked busy before the asynchronous steps begin. The zoom step saves and restores this
    // state, so the window stays busy between a successful preparation and the scroll itself.
    setIsBusy(true);
    setIsScreenshot(true);
    setCanNavigate(false);
    QPointer<Kalvent> self(this);
    prepareEvidenceBaseline(
        qobject_cast<QQuickItem*>(control.value<QObject*>()), preparationView(webLeft), preparationView(webRight),
        [self, webLeft, webRight, answer](bool ready) {
            if (!self)
                return;
            if (!ready) {
                answer(false);
                return;
            }
            // The success flag alone is not enough. The baseline is looked up by the session's
            // evidence id as it is now, and the same object is carried to the final check.
            const QSharedPointer<const EvidenceBaseline> baseline =
                self->m_evidence->baseline(self->m_session->evidenceId());
            if (!baseline) {
                answer(false);
                return;
            }
            self->withCaptureZoomReady(
                webLeft, webRight,
                [self, baseline, answer](bool zoomReady) {
                    // From here autoscrollCaptureCheck receives the answer function along with the
                    // result, also when the zoom step failed.
                    if (self)
                        self->autoscrollCaptureCheck(zoomReady, baseline, answer);
                },
                0, 0);
        },
        QRect(), QSize(-1, -1), false, true, false, 0);
}

// Gives up an autoscroll that was armed. Without an armed baseline it does nothing, so calling it
// again is harmless.
void Kalvent::abandonCapture()
{
    if (!m_autoscrollBaselineArmed || m_closing)
        return;
    // Cleared before the overload runs, so a nested call arriving meanwhile returns at the check
    // above.
    m_autoscrollBaselineArmed = false;
    abandonCapture(m_session->evidenceId());
    closePageShotProgressIfAvailable(*m_engine);
}

// Supplies the baseline for an autoscroll, reusing one that is already armed for the current
// evidence and otherwise preparing a new one. Both ways lead to autoscrollBaselineStep, which is
// given done.
void Kalvent::prepareAutoscrollBaseline(QQuickItem* item, std::function<void(bool)> done)
{
    // Without a given item the content of the whole window is used. The item stays null if
    // m_window is not a QQuickWindow.
    if (!item) {
        if (auto* window = qobject_cast<QQuickWindow*>(m_window.data()))
            item = window->contentItem();
    }
    const QSharedPointer<const EvidenceBaseline> armed =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : nullptr;
    // A baseline found under the evidence id counts only if baselineOwns confirms its id and
    // sequence. If not, a new one is prepared.
    if (armed && baselineOwns(armed->evidenceId, armed->sequence)) {
        autoscrollBaselineStep(armed, done);
        return;
    }
    QPointer<Kalvent> self(this);
    prepareEvidenceBaseline(
        item, m_forensics ? m_forensics->_webViewLeft.data() : nullptr,
        m_forensics ? m_forensics->_webViewRight.data() : nullptr,
        [self, done](bool ready) {
            if (!self)
                return;
            // The store is asked only after success. A failed preparation and a baseline that
            // cannot be found both end as null and are answered false.
            const QSharedPointer<const EvidenceBaseline> baseline =
                ready ? self->m_evidence->baseline(self->m_session->evidenceId()) : nullptr;
            if (!baseline) {
                done(false);
                return;
            }
            self->autoscrollBaselineStep(baseline, done);
        },
        QRect(), QSize(-1, -1), false, true, false, 0);
}

// Scrolls one page without capturing it, after the same consent and zoom steps as a capture. The
// empty second value means there is no right page.
void Kalvent::justScroll(const QVariant& web, bool expand)
{
    QPointer<Kalvent> self(this);
    // Guarded because the page can be closed while the preparation waits; the continuation then
    // receives null.
    QPointer<QQuickWebEngineView> view(preparationView(web));
    withCaptureZoomReady(
        web, QVariant(),
        [self, view, expand](bool ok) {
            // A failed preparation is passed on too, so the continuation has to test ok before it
            // scrolls.
            if (self)
                self->justScrollContinuation(ok, view, expand);
        },
        0, 0);
}

// Cleans up after a scroll without capture: it frees the window, leaves the scroll mode and closes
// the progress display.
void Kalvent::endJustScroll()
{
    // Read before the settings are reset. Only the scroll of an element belongs to a traced
    // attempt; a whole-page scroll uses 0.
    const qint64 attempt = m_forensics && m_forensics->isDiv() ? m_runningElementAttempt : 0;
    setIsBusy(false);
    if (m_forensics) {
        // Leaving the mode matters for the next request: while justScroll() holds,
        // prepareAutoscrollCapture takes the path without evidence.
        m_forensics->setJustScroll(0);
        m_forensics->setDoExpand(false);
    }
    closePageShotProgressIfAvailable(*m_engine);
    traceElementAutoscroll(QStringLiteral("native-just-scroll-cleanup"), attempt, {{QStringLiteral("success"), true}});
    // Cleared only if it is still the attempt that ends here. With attempt 5 running and a
    // whole-page scroll ending, 0 does not match 5 and the running attempt is kept.
    if (m_runningElementAttempt == attempt)
        m_runningElementAttempt = 0;
}

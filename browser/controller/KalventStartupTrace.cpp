// The start-up trace of the controller's web views and the notice of a crashed
// page renderer.

#include "browser/controller/Kalvent.h"

#include "browser/controller/RendererCrashNotice.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/records/SessionInfo.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNavigationRequest>

// The map holds one trace per view: the first call creates it and connects the view's signals, and
// later calls hand back the same object. Each handler keeps its own shared reference, so the trace
// stays usable after its map entry is gone.
QSharedPointer<BrowserStartupTrace> Kalvent::browserStartupTrace(QQuickWebEngineView* view)
{
    // Returning here also keeps the handlers from being connected a second time, which would
    // record each event twice.
    if (const QSharedPointer<BrowserStartupTrace> known = m_startupTraces.value(view))
        return known;
    auto trace = QSharedPointer<BrowserStartupTrace>::create();
    trace->elapsed.start();
    trace->acquisitionId = m_session->acquisitionId();
    trace->viewNumber = ++m_viewCounter;
    trace->review = m_session->isAcquisitionReview();
    m_startupTraces.insert(view, trace);

    // The guard turns null once the view is destroyed, so the handlers below pass on null instead
    // of a dangling pointer.
    QPointer<QQuickWebEngineView> guarded(view);
    connect(view, &QQuickWebEngineView::navigationRequested, this,
            [trace, guarded](QWebEngineNavigationRequest* request) {
                if (request)
                    traceNavigationRequested(trace, guarded, *request);
            });
    connect(view, &QQuickWebEngineView::loadingChanged, this, [trace, guarded](const QWebEngineLoadingInfo& info) {
        QVariantMap tls;
        // Without a layer or a living view the TLS map stays empty, and the load is traced all the
        // same.
        if (WebEngineLayer* layer = WebEngineLayer::existing(); layer && guarded)
            tls = layer->tlsInfo(guarded, info.url());
        traceLoadingChanged(trace, guarded, BrowserStartupLoad::fromLoadingInfo(info, tls));
    });
    connect(view, &QQuickWebEngineView::renderProcessTerminated, this,
            [this, trace, guarded](QQuickWebEngineView::RenderProcessTerminationStatus status, int exitCode) {
                traceRenderProcessTerminated(trace, guarded, int(status), exitCode);
                rendererTerminated(guarded, trace, int(status));
            });
    // Here the raw pointer serves only as a map key and is not dereferenced; the record is written
    // with a null view because the view's own part is already destroyed when this signal arrives.
    // The entry goes only if it still holds this trace.
    connect(view, &QObject::destroyed, this, [this, trace, view] {
        writeBrowserStartup(trace, nullptr, QStringLiteral("view-destroyed"), {});
        if (m_startupTraces.value(view) == trace)
            m_startupTraces.remove(view);
    });
    return trace;
}

void Kalvent::logBrowserStartup(const QVariant& view, const QString& stage)
{
    logBrowserStartup(view, stage, QString());
}

void Kalvent::logBrowserStartup(const QVariant& view, const QString& stage, const QString& requestedUrl)
{
    // A variant that holds no web view gives null, and the stage is dropped without a record.
    auto* webView = qobject_cast<QQuickWebEngineView*>(view.value<QObject*>());
    if (!webView)
        return;
    QJsonObject fields;
    if (!requestedUrl.isEmpty())
        fields.insert(QStringLiteral("requested_origin"),
                      BrowserStartupDiagnostics::sanitizedUrl(QUrl(requestedUrl, QUrl::TolerantMode)));
    // The first stage logged for an unknown view also creates its trace, so its clock starts here.
    writeBrowserStartup(browserStartupTrace(webView), webView, stage, fields);
}

// Merges crashes into one pending outcome that can rise but not fall here. If one view crashes
// outside the capture (1) and then a captured page crashes (2), the notice says 2; in the reverse
// order the 2 stays, because the plain outcome is set only over NoNotice.
void Kalvent::rendererTerminated(QQuickWebEngineView* view, const QSharedPointer<BrowserStartupTrace>& trace,
                                 int terminationStatus)
{
    if (terminationStatus == QQuickWebEngineView::NormalTerminationStatus || !trace || trace->review)
        return;
    if (m_closing)
        return;
    QString hitEvidenceId;
    const QSharedPointer<const EvidenceBaseline> baseline =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : QSharedPointer<const EvidenceBaseline>();
    if (m_isScreenshot && baseline && baselineOwns(baseline->evidenceId, baseline->sequence)) {
        for (const EvidenceBaseline::Page& page : baseline->pages) {
            if (view && page.view == view) {
                hitEvidenceId = baseline->evidenceId;
                break;
            }
        }
    }
    if (m_rendererCrashOutcome == RendererCrashNotice::NoNotice)
        m_rendererCrashOutcome = RendererCrashNotice::RendererCrashed;
    // A further crash for the same evidence leaves the outcome alone, since its id is already
    // stored.
    if (!hitEvidenceId.isEmpty() && hitEvidenceId != m_rendererCrashEvidenceId) {
        m_rendererCrashEvidenceId = hitEvidenceId;
        m_rendererCrashOutcome = RendererCrashNotice::CrashedDuringCapture;
    }
    queueRendererCrashNotice();
}

// The zero timer runs once control is back in the event loop, so several crashes handled before
// then share one notice.
void Kalvent::queueRendererCrashNotice()
{
    if (m_rendererCrashNoticeQueued)
        return;
    m_rendererCrashNoticeQueued = true;
    QTimer::singleShot(0, this, &Kalvent::showRendererCrashNotice);
}

void Kalvent::showRendererCrashNotice()
{
    // The flag is cleared before the early return so that a later call can queue again. While the
    // controller is busy or a finalization is in flight, the outcome and evidence id stay pending
    // for that call.
    m_rendererCrashNoticeQueued = false;
    if (m_closing || m_isBusy || m_finalizationsInFlight >= 1)
        return;
    // Taking the value and resetting it in one step keeps the same crash from being announced
    // twice.
    const int outcome = std::exchange(m_rendererCrashOutcome, int(RendererCrashNotice::NoNotice));
    m_rendererCrashEvidenceId.clear();
    if (outcome == RendererCrashNotice::NoNotice)
        return;
    qCInfo(browserCaptureLog) << "Renderer crash notice"
                              << "outcome" << outcome;
    emit rendererCrashMessageRequested(RendererCrashNotice::text(outcome));
}

// The evidence baseline of a capture: what the views show when it starts,
// handed to its preparation, which grabs the views and stores their picture as
// the first image.

#include "browser/controller/Kalvent.h"

#include "browser/consent/CookieConsentController.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QJsonArray>
#include <QQuickItem>

namespace {

// Freezes what the views show at the start of a capture and starts the preparation that stores the
// first image. Beginning a new baseline first calls off a waiting download and any preparation
// still running, so one preparation at a time is registered. Everything the later callbacks need
// is copied beforehand, because the baseline itself is moved into the preparation. When that ends,
// the completion checks ownership and then either keeps the baseline and reports success, or
// retires it, unlocks the window if asked to and stops a crawl.
constexpr int BaselineConsentDeadlineMs = 30000;
constexpr int BaselineConsentSettleMs = 3000;

} // namespace

// The callback done gets true once the baseline can be looked up in m_evidence, and false when the
// preparation failed. It is not called at all when a newer capture took over, so callers must not
// keep anything waiting on it.
void Kalvent::prepareEvidenceBaseline(QQuickItem* item, QQuickWebEngineView* view, QQuickWebEngineView* otherView,
                                      std::function<void(bool)> done, const QRect& region, const QSize& size,
                                      bool viewIsRight, bool resetOnFailure, bool downloadCapture, int settleMs)
{
    if (!downloadCapture && m_pendingSecureDownloadCancel) {
        // The function is copied before the call, because cancelling may replace or clear the
        // member and would otherwise destroy the function while it runs.
        const std::function<void(const QString&)> cancel = m_pendingSecureDownloadCancel;
        cancel(QString());
    }
    if (m_baselinePreparation) {
        EvidenceBaselinePreparation* running = m_baselinePreparation;
        // The member is cleared before cancelling, so that nothing reached from cancel() finds the
        // old preparation still registered. If the session already carries a new evidence id, the
        // old completion sees that it lost ownership and leaves the window alone.
        m_baselinePreparation = nullptr;
        running->cancel(QStringLiteral("evidence_replaced"));
    }
    if (!m_evidence) {
        if (done)
            done(false);
        return;
    }

    EvidenceBaseline baseline;
    baseline.evidenceId = m_session->evidenceId();
    if (m_config->isMobile())
        baseline.leftFallback = m_config->mobileDevice();
    else if (m_config->isMail() || m_config->isScreenCapture())
        baseline.leftFallback = m_config->mailUser();
    // The new generation is what separates this capture from earlier ones; each callback below
    // compares it through baselineOwns.
    baseline.sequence = nextCaptureGeneration();
    baseline.captureSide = qint32(m_forensics ? m_forensics->CurrentSide : Enums::SideTypes::NoSide);
    // Describes the first image only: a null region means a full picture, any other a region shot.
    // The type of the whole evidence stays in the session.
    baseline.evidenceType = region.isNull() ? Enums::EvidenceType::Screenshot : Enums::EvidenceType::Regionshot;
    // A crawl waiting on automatic cookie consent, and every batch capture, let
    // the page settle and move on before the grab.
    const bool consentAction = m_config->cookieConsentAction() == 1 || m_config->cookieConsentAction() == 2;
    const bool crawlerConsent =
        !downloadCapture && m_crawler && m_crawler->isCrawling() && m_cookieConsent && consentAction;
    baseline.followNavigation = (crawlerConsent || m_config->isBatch()) && !downloadCapture;
    // A download's page may still wind down the load that became the download.
    baseline.awaitLoadEnd = downloadCapture;
    baseline.socialRules = m_evidence->frozenSocialRules();

    // Copies address, title and agent at this moment, so later navigation does not alter them. The
    // lambda refers to the local baseline and must not outlive this function.
    const auto record = [this, &baseline](QQuickWebEngineView* recorded, const QString& side, const QString& agent) {
        if (!recorded)
            return;
        baseline.pages.append({side, recorded->url(), recorded->title(), userAgentForWebView(recorded, agent), recorded,
                               errorPageShown(recorded)});
    };
    const QString left = QStringLiteral("left");
    const QString right = QStringLiteral("right");
    if (viewIsRight)
        record(view, right, m_config->lastSplitAgent());
    else
        record(view, left, m_config->lastDefaultAgent());
    // A view passed twice is recorded once. With two different views the first is left and the
    // second right; a null second view adds nothing.
    if (otherView != view)
        record(otherView, right, m_config->lastSplitAgent());
    // In web mode the page list is not left empty: without a view it gets an entry with a null
    // view and blank details. baselineViewsUnchanged rejects such an entry, so only captures that
    // do not ask for unchanged views can go on with it.
    if (m_config->isWeb() && baseline.pages.isEmpty())
        baseline.pages.append({viewIsRight ? right : left, QUrl(), QString(), QString(), nullptr});
    // The rows of the capture name each page's address as it resolves now.
    for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages))
        Event::lookUpAhead(page.url.toString());

    // Stays empty unless the capture follows navigation and consent is handled automatically; the
    // preparation then has no consent to ask about.
    EvidenceBaselinePreparation::ConsentCheck consentReady;
    if (baseline.followNavigation && m_cookieConsent && consentAction) {
        QList<QPointer<QQuickWebEngineView>> consentViews;
        for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages))
            consentViews.append(page.view);
        const QPointer<CookieConsentController> consent(m_cookieConsent);
        consentReady = [consent, consentViews] {
            // With the consent controller gone nothing can be pending, so the answer is ready.
            // Views destroyed in the meantime are left out of the question.
            if (!consent)
                return true;
            QList<QQuickWebEngineView*> live;
            for (const QPointer<QQuickWebEngineView>& view : consentViews) {
                if (view)
                    live.append(view);
            }
            return !consent->batchCapturePending(live);
        };
        // Replaces the caller's settle time, whatever it was: a page source capture that asked for
        // 0 ms gets 3000 ms here.
        settleMs = BaselineConsentSettleMs;
        if (crawlerConsent)
            qInfo() << "Crawler consent readiness" << baseline.evidenceId << "settling_ms" << BaselineConsentSettleMs
                    << "deadline_ms" << BaselineConsentDeadlineMs;
    }

    qInfo() << "Evidence baseline" << baseline.evidenceId << "preparing" << (viewIsRight ? "right" : "left")
            << "acquisition" << m_session->acquisitionId() << "type" << int(m_session->evidenceType());

    // Taken as copies now, since the baseline is moved away below and the callbacks run after
    // that.
    const QString evidenceId = baseline.evidenceId;
    const quint64 generation = baseline.sequence;
    QPointer<Kalvent> self(this);
    QPointer<WebUrlRequestInterceptor> interceptor(m_interceptor);
    // The reader is made on demand, and an empty one is returned if the interceptor has been
    // destroyed by then.
    auto readerFactory = [interceptor]() -> SocialPostCapture::ResponseReader {
        if (!interceptor)
            return {};
        return interceptor->frozenSocialMetadataResponseReader();
    };
    auto isCurrent = [self, evidenceId, generation] { return self && self->baselineOwns(evidenceId, generation); };
    auto persist = [self](QImage& image, const EvidenceBaseline& prepared) {
        return self && self->persistBaselineImage(image, prepared);
    };
    // Shared with the completion, which can run before start() returns. Without the flag, a
    // preparation that has already ended would be registered as the running one.
    const auto ended = std::make_shared<bool>(false);
    auto completion = [self, evidenceId, generation, done, resetOnFailure,
                       ended](QSharedPointer<const EvidenceBaseline> finished, const QString& reason) {
        *ended = true;
        if (!self)
            return;
        Kalvent* controller = self.data();
        // A superseded preparation only retires its own baseline. The window state, the registered
        // preparation and done are left alone because they now concern the newer capture.
        if (!controller->baselineOwns(evidenceId, generation)) {
            controller->m_evidence->retireBaseline(evidenceId);
            return;
        }
        controller->m_baselinePreparation = nullptr;
        if (!finished) {
            // A failed baseline must not stay armed, or the next start() could take it for
            // prepared evidence.
            controller->m_autoscrollBaselineArmed = false;
            controller->m_evidence->retireBaseline(evidenceId);
            // A picture that could not be stored is told as the capture's error already.
            if (reason == QLatin1String(EvidenceBaselinePreparation::ImageNotStored))
                qInfo() << "Evidence baseline" << evidenceId << "failed" << reason;
            else
                qWarning() << "Evidence baseline" << evidenceId << "failed" << reason;
            if (resetOnFailure) {
                if (controller->m_forensics) {
                    controller->m_forensics->setPageShotCancelled(true);
                    controller->m_forensics->setEndStatus(Forensics::UserCancellation);
                }
                controller->returnToIdle();
                closePageShotProgressIfAvailable(*controller->m_engine);
            }
            // Nothing moves a crawl on past a page it could not capture: it ends
            // here, its end row saying why (or that the person had stopped it).
            if (controller->m_crawler)
                controller->stopCrawl(controller->m_crawler->currentUrl(), reason);
            // Called last, when the baseline is retired and, with resetOnFailure, the window is
            // idle again, so the callback finds the capture fully wound up.
            if (done)
                done(false);
            return;
        }
        // Must come before done(true): the continuations fetch the baseline from m_evidence by its
        // id and give up silently when it is not there.
        controller->m_evidence->retainBaseline(finished);
        for (const SocialPostCapture::Evaluation& evaluation : finished->socialEvaluations) {
            const QJsonObject& result = evaluation.record;
            const QJsonObject& capture = evaluation.snapshot;
            const QString status = result.value(QStringLiteral("status")).toString();
            qInfo() << "Social collection result"
                    << "acquisition" << controller->m_session->acquisitionId() << "evidence" << evidenceId << "route"
                    << "visible_document"
                    << "side" << result.value(QStringLiteral("side")).toString() << "status" << status
                    << "captureStatus" << capture.value(QStringLiteral("captureStatus")).toString() << "ruleVersion"
                    << result.value(QStringLiteral("ruleVersion")).toString() << "sourceCount"
                    << capture.value(QStringLiteral("scripts")).toArray().size() << "diagnostics"
                    << SocialCollectionDiagnostics::codes(result.value(QStringLiteral("diagnostics")).toArray())
                    << "captureDiagnostics"
                    << SocialCollectionDiagnostics::codes(
                           capture.value(QStringLiteral("captureDiagnostics")).toArray());
            static const QStringList settled{QStringLiteral("matched"), QStringLiteral("unsupported"),
                                             QStringLiteral("not_applicable"), QStringLiteral("capture_cancelled")};
            // Only a status outside the settled list counts as a failed collection. For example
            // "not_applicable" and an empty status pass, while any unlisted text marks this
            // evidence in the social diagnostics.
            if (!status.isEmpty() && !settled.contains(status))
                controller->m_socialDiagnostics.failed(evidenceId);
        }
        qInfo() << "Evidence baseline" << evidenceId << "ready";
        if (done)
            done(true);
    };
    // A capture of pages pictures their views alone, where the window shows
    // them: its header, rail, tables, notices and pop-ups stay out of the
    // evidence. Without a view (a region of the window, a window without pages)
    // the item given is pictured.
    QList<QQuickItem*> pictured;
    for (const EvidenceBaseline::Page& page : std::as_const(baseline.pages)) {
        if (page.view)
            pictured.append(page.view);
    }
    // The caller's size describes the whole window, so it is used only when the window is
    // pictured. A picture made from views gets -1 by -1 instead.
    const QSize pictureSize = pictured.isEmpty() ? size : QSize(-1, -1);
    if (pictured.isEmpty())
        pictured.append(item);
    EvidenceBaselinePreparation* preparation = EvidenceBaselinePreparation::start(
        this, std::move(baseline), pictured, region, pictureSize, readerFactory, isCurrent, persist, completion,
        settleMs, consentReady, BaselineConsentDeadlineMs);
    // The preparation may have ended before it returned.
    if (*ended)
        return;
    m_baselinePreparation = preparation;
    // Ties the wait for consent to the crawl, so that stopping the crawl also ends a preparation
    // that is still waiting.
    if (crawlerConsent && m_crawler) {
        const QPointer<EvidenceBaselinePreparation> guarded(preparation);
        const QPointer<Crawler> crawler(m_crawler);
        const auto cancelWithCrawler = [guarded, crawler] {
            if (guarded && crawler && crawler->isCanceled())
                guarded->cancel(QStringLiteral("crawler_cancelled"));
        };
        // The preparation is the context of the connection, so it is dropped when the preparation
        // is destroyed.
        connect(m_crawler, &Crawler::isCanceledChanged, preparation, cancelWithCrawler);
        // Called once directly because the crawl may have been cancelled before the connection was
        // made, and that signal would not come again.
        cancelWithCrawler();
    }
}

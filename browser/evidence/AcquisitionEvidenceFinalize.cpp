// The sealing of the current evidence: a snapshot on the controller's thread,
// the checks, the worker on the global pool while the controller's thread keeps
// processing events, and the report of the outcome.

#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/evidence/EvidenceController.h"
#include "browser/evidence/finalization/EvidenceFinalizationGuard.h"
#include "browser/evidence/finalization/EvidenceFinalizationWorker.h"
#include "browser/startup/Configuration.h"
#include "core/records/Evidence.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "forensics/capture/Forensics.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

// Takes a snapshot of the session on the controller's thread, picks the page texts, refuses
// evidence without a baseline or with existing archives, then lets a worker seal it while this
// thread goes on serving events. It returns only when the worker has ended, and events are handled
// meanwhile, so callers must expect other code to have run on this thread during the call.
bool AcquisitionEvidence::FinalizeEvidence(const QString& url, const QString& urlRight, const QString& userAgent,
                                           const QString& userAgentRight, const QString& title,
                                           const QString& titleRight, Enums::EvidenceType evidenceType,
                                           const QString& downloadUrl)
{
    m_lastError.clear();
    // The job is built on these three locals, and the worker's outcome is read from them
    // afterwards. They must outlive the worker, so the method may not return while it is running.
    bool succeeded = true;
    QString failureDetail;
    QString userMessage;
    EvidenceFinalizationJob job(succeeded, failureDetail, userMessage);
    job.evidence = this;
    job.evidenceType = evidenceType;
    bool cancelled = false;
    bool rightViewIsEngines = false;
    Configuration* configuration = nullptr;
    // Session, storage and configuration belong to the controller's side, so all that the worker
    // needs from them is collected here in one go and reflects a single moment.
    const bool snapshot = runOnKalventThread([&] {
        Forensics* engine = m_controller->evidenceForensics();
        // Only the fallback for when there is no engine; with one, the engine's current side
        // replaces it below.
        job.captureSide = m_controller->evidenceCaptureSide();
        if (engine) {
            job.endStatusText = engine->endStatusAsString();
            cancelled = engine->pageShotCancelled();
            // A capture that was cancelled does not count as ended normally, even if its scroll
            // status says completed.
            job.endedNormally = engine->endStatus() == Forensics::CompletedScroll && !cancelled;
            job.captureChanged = !engine->stopReason.isEmpty();
            job.captureSide = engine->CurrentSide;
        }
        SessionInfo* session = m_controller->evidenceSession();
        configuration = m_controller->evidenceConfiguration();
        job.comment = m_controller->evidenceUserComment().trimmed();
        // In a review the investigator stays unset. Trimming drops the joining space when one name
        // is missing: "Ada" with no surname gives "Ada", not "Ada ".
        if (!session->isAcquisitionReview())
            job.investigator = (session->userName() + QLatin1Char(' ') + session->userSurname()).trimmed();
        job.evidenceId = session->evidenceId();
        job.baseline = baseline(job.evidenceId);
        // Finds out whether the baseline's right page is shown in the engine's own right view. A
        // page without a view is passed over, since its null would otherwise match an engine that
        // has no right view.
        if (job.baseline && engine) {
            for (const EvidenceBaseline::Page& page : job.baseline->pages)
                if (page.side == QLatin1String("right") && page.view && page.view == engine->_webViewRight)
                    rightViewIsEngines = true;
        }
        Storage* storage = m_controller->evidenceStorage();
        job.session = session;
        job.storage = storage;
        job.telemetry = m_controller->evidenceTelemetry();
        job.sessionEvidenceType = session->evidenceType();
        job.caseId = session->caseId();
        job.acquisitionId = session->acquisitionId();
        job.token = session->token();
        job.web = configuration->isWeb();
        job.mobile = configuration->isMobile();
        // A mail's rows name its account, as every row of the mail window does.
        if (configuration->isMail() && evidenceType == Enums::EvidenceType::Mail)
            job.custodyAddress = configuration->mailAccountAddress();
        job.dumpVideo = configuration->dumpVideo();
        job.fetchWhois = configuration->fetchWhois();
        job.onlineReport = configuration->saveEachEvidenceReportOnline();
        job.realtimeTimestamps = configuration->realtimeEvidenceTimestamp();
        job.bulk = configuration->isBatch();
        job.reportCustomization = configuration->reportCustomization();
        job.acquisitionFolder = storage->AcquisitionDirecotry();
        job.evidenceFolder = storage->EvidenceDirectory();
        job.archivePath = storage->EvidenceArchive();
        job.finalArchivePath = storage->EvidenceFinalArchive();
        job.reportPdf = storage->EvidenceReportFullFilePath(QStringLiteral("pdf"));
        job.reportJson = storage->EvidenceReportFullFilePath(QStringLiteral("json"));
        job.localReportPdf = storage->LocalEvidenceReportFullFilePath(QStringLiteral("pdf"));
        job.localReportJson = storage->LocalEvidenceReportFullFilePath(QStringLiteral("json"));
        // The suffix keeps the site records of the two sides apart: a left capture asks for
        // "Whois" with "-Left". Without a side it is empty.
        const QString side = job.captureSide == Enums::SideTypes::Left    ? QStringLiteral("-Left")
                             : job.captureSide == Enums::SideTypes::Right ? QStringLiteral("-Right")
                                                                          : QString();
        job.whoisPath = storage->EvidenceFullFilePath(QStringLiteral("Whois"), side);
        job.robotsPath = storage->EvidenceFullFilePath(QStringLiteral("Robots"), side);
        job.sitemapPath = storage->EvidenceFullFilePath(QStringLiteral("SiteMap"), side);
        // The same three names without a suffix. When the capture has no side, these paths equal
        // the three above.
        job.whoisBothPath = storage->EvidenceFullFilePath(QStringLiteral("Whois"), QString());
        job.robotsBothPath = storage->EvidenceFullFilePath(QStringLiteral("Robots"), QString());
        job.sitemapBothPath = storage->EvidenceFullFilePath(QStringLiteral("SiteMap"), QString());
        job.temporaryFolder = storage->TempDirectory();
    });
    // Without a controller, or when the dispatch failed, the job is not filled and nothing further
    // is touched.
    if (!snapshot)
        return false;

    // True when a left capture ran to its end undisturbed and the engine holds the right view of
    // the baseline. The baseline is then needed again and is not retired below. A cancelled left
    // capture gives false, so its baseline goes.
    job.rightRepeatFollows = job.captureSide == Enums::SideTypes::Left && job.endedNormally && !job.captureChanged &&
                             !cancelled && rightViewIsEngines;
    // Copied now because the job is moved into the worker's lambda and must not be read after
    // that.
    const QString evidenceId = job.evidenceId;
    const bool rightRepeatFollows = job.rightRepeatFollows;
    bool result = false;
    bool sealed = false;
    // Only web evidence must have a baseline with a picture; a mail or a device may be sealed
    // without one and then uses the texts passed in.
    if (job.web && (!job.baseline || !job.baseline->imageCaptured)) {
        qCritical() << "Evidence finalization rejected an unprepared baseline" << evidenceId;
        m_lastError = QStringLiteral("the evidence has no picture of what its capture began with");
    } else {
        // The baseline's texts win over the arguments, so the evidence names the pages its capture
        // began with, even if a view has since moved on.
        if (job.baseline) {
            const EvidenceBaseline& pages = *job.baseline;
            const QString left = QStringLiteral("left");
            const QString right = QStringLiteral("right");
            job.sideTexts = EvidenceSides::ownTexts({pages.url(left), pages.url(right), pages.userAgent(left),
                                                     pages.userAgent(right), pages.title(left), pages.title(right)},
                                                    job.captureSide);
            // A single page fills the plain fields whichever side it is on. For a page on the
            // right, the address comes from the right side, siteOfSplitView becomes true and
            // urlRight stays empty.
            if (pages.pages.size() == 1) {
                const QString side = pages.pages.first().side;
                job.siteOfSplitView = side == right;
                job.url = pages.url(side);
                job.userAgent = pages.userAgent(side);
                job.title = pages.title(side);
            } else {
                job.url = pages.url(left);
                job.userAgent = pages.userAgent(left);
                job.title = pages.title(left);
                job.urlRight = pages.url(right);
                job.userAgentRight = pages.userAgent(right);
                job.titleRight = pages.title(right);
            }
        } else {
            job.url = url;
            job.urlRight = urlRight;
            job.userAgent = userAgent;
            job.userAgentRight = userAgentRight;
            job.title = title;
            job.titleRight = titleRight;
            job.sideTexts =
                EvidenceSides::ownTexts({url, urlRight, userAgent, userAgentRight, title, titleRight}, job.captureSide);
        }
        // A download's baseline holds the one page that offered the file.
        if (!downloadUrl.isEmpty())
            job.url = Evidence::downloadAddress(downloadUrl, job.url);
        QString refusal;
        // Tested before the worker starts, so that an evidence with an archive already in place is
        // refused and not sealed over.
        if (!EvidenceFinalizationGuard::outputsAvailable({job.archivePath, job.finalArchivePath}, &refusal)) {
            qCritical().noquote() << "Evidence finalization rejected existing outputs:" << refusal;
            m_lastError = refusal;
        } else {
            // A counter and not a flag, because the event loop below can start another sealing
            // before this one has ended. It is a plain integer and so must be changed on the
            // controller's thread alone.
            ++m_sealsRunning;
            QFuture<void> worker = QtConcurrent::run(QThreadPool::globalInstance(), [job = std::move(job)]() mutable {
                EvidenceFinalizationWorker(std::move(job)).run();
            });
            // The worker's blocking calls to this thread are served by an event
            // loop until the worker has ended. The application's exit ends every
            // event loop, this one too, and makes a new one return at once: the
            // worker's calls are then served event by event, never left waiting
            // on a thread that waits for the worker.
            QEventLoop loop;
            // Connected before the future is set, as a worker that ends quickly could otherwise
            // finish before anyone listens.
            QFutureWatcher<void> watcher;
            QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
            watcher.setFuture(worker);
            while (!worker.isFinished()) {
                loop.exec();
                // Tested again because the loop usually returns just when the worker has ended;
                // waiting for more events then could block with none to come.
                if (!worker.isFinished())
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
            worker.waitForFinished();
            --m_sealsRunning;
            sealed = true;
            result = succeeded;
            // The worker has logged why; the caller tells it.
            if (!result) {
                m_lastError = failureDetail;
                if (!userMessage.isEmpty())
                    runOnKalventThread([&] { m_controller->showEvidenceMessage(userMessage); });
            }
        }
    }
    // Done after a refusal or a failed sealing too, so that the map does not keep baselines of
    // evidences that are over.
    if (!rightRepeatFollows)
        runOnKalventThread([&] { retireBaseline(evidenceId); });
    // Reported only if a worker ran here and no other sealing is under way. With two nested ones
    // the count falls from 2 to 1 when the inner ends, which stays silent, and the outer reports
    // at 0.
    if (sealed && m_sealsRunning == 0)
        runOnKalventThread([&] { m_controller->evidenceSealEnded(); });
    return result;
}

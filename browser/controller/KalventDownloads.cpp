// Downloads of a page: admission, the files a waiting capture downloads into
// its evidence (cut off with the capture when the session ends), and the page
// archive that a capture asks for (the page's MHTML, or the served bytes of a
// document shown in the engine's viewer).

#include "browser/controller/Kalvent.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaseline.h"
#include "browser/network/HarDocument.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/DownloadInterruptReason.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/StoredReasons.h"

#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>
#include <QUuid>

namespace {

// Turns a numeric download state into its enum name for the log. For a number that the enum does
// not know, valueToKey gives null, and the result is an empty string.
QString downloadStateName(int state)
{
    return QString::fromLatin1(QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadState>().valueToKey(state));
}

// What one accepted file of a waiting capture carries into its handlers.
struct EvidenceDownloadContext
{
    // Identifies the evidence this file was accepted for. The handlers compare it with the current
    // evidence through baselineOwns before they act, so a late signal cannot write into another
    // capture.
    QSharedPointer<const EvidenceBaseline> baseline;
    QString target;
    // Index into m_pendingDownloads and m_evidenceDownloadCuts. It is a fresh UUID for each
    // accepted file, so the same address downloaded twice makes two entries.
    QString key;
    // Turns null by itself when the request object is destroyed, so it has to be tested before
    // each use.
    QPointer<QQuickWebEngineDownloadRequest> request;
    QString url;
    // Chooses which side's user agent and page title go into the recorded events.
    bool rightSide = false;
    QString proposedName;
    // Shared by the stored file name and the summary's display name entry, so that both refer to
    // the same stamp.
    QString stamp;
    // Index into m_downloadGiveUps and the name under which m_transfers knows the download; see
    // downloadTransferKey.
    quint64 transferKey = 0;
};

} // namespace

// Admits or cancels a request, then prepares the target, the pending entry and the handlers before
// it accepts the transfer. The rest runs later from signals: a completed file is recorded with its
// summary, while a failed or cut off one ends the whole capture.
void Kalvent::doDownload(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile, QQuickItem* item,
                         const bool& partOfEvidence, const bool& rightSide)
{
    const bool waiting = m_forensics && m_forensics->IsWaitingForDownload();
    const bool crawling = m_crawler && m_crawler->isCrawling();
    // A file meant for evidence needs a capture that is waiting for it; any other file needs an
    // idle window and no running crawl. While closing, both kinds are refused. For example,
    // partOfEvidence true with waiting false is cancelled even when nothing else is busy.
    if (m_closing || (partOfEvidence && !waiting) || (!partOfEvidence && (m_isBusy || crawling))) {
        qWarning() << "Download rejected outside its permitted evidence state" << request->url();
        request->cancel();
        return;
    }
    if (!partOfEvidence) {
        doStandaloneDownload(request, profile, item, rightSide);
        return;
    }

    const QSharedPointer<const EvidenceBaseline> baseline =
        m_evidence ? m_evidence->baseline(m_session->evidenceId()) : nullptr;
    // Without a baseline that still owns the session there is nothing to file the download under,
    // so it is refused before any busy state is set.
    if (!baseline || !baselineOwns(baseline->evidenceId, baseline->sequence)) {
        request->cancel();
        return;
    }
    setIsScreenshot(true);
    setIsBusy(true);
    setBusyText(tr("Downloading"));

    // Shared by all the lambdas below, so it lives as long as one of them is still held by a
    // connection, a timer or a map.
    auto context = std::make_shared<EvidenceDownloadContext>();
    context->baseline = baseline;
    context->request = request;
    context->url = request->url().toString();
    context->rightSide = rightSide;
    context->proposedName = DownloadTransfers::proposedName(request);
    context->key = QUuid::createUuid().toString();
    context->transferKey = downloadTransferKey(request, rightSide);
    // Only the folder of this path is used; the file name that EvidencePath proposes is dropped in
    // favour of the stamped short name below.
    const QString folder = QFileInfo(m_storage->EvidencePath(0, Enums::EvidenceType::FileDownloadAsPartOfEvidence,
                                                             QString(), Enums::SideTypes::NoSide, false,
                                                             Enums::AppTypes(SystemVars::GetInstance()->appType)))
                               .absolutePath();
    context->stamp = DownloadedFileNaming::nextTimestamp(folder);
    const QString storedName = DownloadedFileNaming::shortFileName(context->stamp, context->proposedName);
    context->target = folder + QLatin1Char('/') + storedName;
    // A download already accepted into memory keeps its own place.
    if (request->state() == QWebEngineDownloadRequest::DownloadRequested) {
        request->setDownloadFileName(storedName);
        request->setDownloadDirectory(folder);
    }
    // The false means "not stored yet". The entry is made before the transfer is accepted, because
    // the completion handler ignores a key that is not in the list.
    m_pendingDownloads.insert(context->key, qMakePair(context->url, false));

    // `told`: the failure was told as the capture's error, which the log holds.
    const auto fail = [this, context](const QString& message, bool told = false) {
        // When the evidence has changed since acceptance, the shared lists and the capture state
        // belong to someone else and must stay untouched.
        if (!baselineOwns(context->baseline->evidenceId, context->baseline->sequence))
            return;
        if (told)
            qInfo().noquote() << message;
        else
            qCritical().noquote() << message;
        // One failed file ends the capture for all of them. With the whole list emptied, a
        // completion timer still running for another file finds its key gone and does nothing.
        m_pendingDownloads.clear();
        m_evidenceDownloadCuts.clear();
        m_downloadGiveUps.remove(context->transferKey);
        // The cancelled flag and the end status are set before downlaoded reports the outcome, so
        // they already hold when the capture is told. The true passed there marks failure; the
        // success path passes false.
        m_forensics->setPageShotCancelled(true);
        m_forensics->setEndStatus(Forensics::UserCancellation);
        m_forensics->downlaoded(m_forensics->LeftDownloads(), true);
        returnToIdle();
        closePageShotProgressIfAvailable(*m_engine);
    };
    // A file that the system did not take is told as a capture's is; true when it was.
    const auto notStored = [this, context](const QString& reason) {
        // An empty reason means that the system did not refuse the file. The false result then
        // makes the caller log the failure as critical.
        if (reason.isEmpty() || !baselineOwns(context->baseline->evidenceId, context->baseline->sequence))
            return false;
        captureNotStored(context->baseline->evidenceId, reason);
        return true;
    };
    const auto complete = [this, context, fail, notStored] {
        // This runs from a timer one second after the completed state, so the session may have
        // ended or another file may have failed meanwhile. Both are tested again before anything
        // is recorded.
        if (!baselineOwns(context->baseline->evidenceId, context->baseline->sequence) ||
            !m_pendingDownloads.contains(context->key))
            return;
        // A completed state alone is not taken as proof: the file must exist and hold bytes before
        // an event may name it.
        if (!isNonEmptyArtifact(context->target, QStringLiteral("downloaded evidence artifact"))) {
            fail(QStringLiteral("Downloaded evidence artifact is missing or empty: %1").arg(context->target));
            return;
        }
        const QString agent = context->rightSide ? m_config->lastSplitAgent() : m_config->lastDefaultAgent();
        const QString title = context->rightSide ? m_forensics->pageTitleRight() : m_forensics->pageTitleLeft();
        auto* file = new EvidenceFile(context->target, m_storage->AcquisitionDirecotry(),
                                      Enums::EvidenceType::FileDownloadAsPartOfEvidence, m_session->evidenceId(), this);
        auto* event = new Event(Enums::EventType::System, QLatin1String(CustodyText::DownloadAsEvidence), context->url,
                                QString(), agent, QString(), title, QString(), file, m_session->evidenceType());
        // Taken before the event is handed to recordEvent; from then on this code no longer
        // touches the event, and the summary needs only this copy.
        const QString domain = event->domain;
        if (!recordEvent(event, false)) {
            fail(QStringLiteral("Downloaded evidence event was not persisted: %1").arg(context->target));
            return;
        }
        QString summaryError;
        const QString summary =
            file->fileInfo()->saveSummaryJson(context->target, QString(), m_session.get(), true, context->url, domain,
                                              QString(), QString(), false, &summaryError);
        if (summary.isEmpty() || !isNonEmptyArtifact(summary, QStringLiteral("downloaded evidence summary"))) {
            // The arguments are evaluated first, so notStored tells the system's reason while the
            // baseline still holds, and its result decides whether fail logs an error or only a
            // note.
            fail(QStringLiteral("Downloaded evidence summary was not created: %1").arg(context->target),
                 notStored(summaryError));
            return;
        }
        QString error;
        // The display name is an extra. When it cannot be added, the existing summary is still
        // recorded and the capture goes on.
        if (!DownloadedFileNaming::enrichSummary(summary, context->proposedName, context->stamp, &error))
            qWarning() << "Downloaded evidence display name was not saved; preserving the existing summary and "
                          "continuing"
                       << summary << error;
        auto* summaryFile = new EvidenceFile(summary, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Summary,
                                             m_session->evidenceId(), this);
        if (!recordEvent(new Event(Enums::EventType::System, QLatin1String(CustodyText::SummarySaved), context->url,
                                   QString(), agent, QString(), title, QString(), summaryFile,
                                   m_session->evidenceType()),
                         false)) {
            fail(QStringLiteral("Downloaded evidence summary event was not persisted: %1").arg(summary));
            return;
        }
        // Set only after the file, its summary and both events are in place. From here on cutOff
        // leaves this file alone.
        m_pendingDownloads[context->key].second = true;
        // With the entry gone, a restart reported later for this transfer can no longer cut off a
        // file that is already stored.
        m_downloadGiveUps.remove(context->transferKey);
        // The path is handed over without the acquisition directory, so it is relative to it.
        if (m_transfers)
            m_transfers->kept(context->transferKey, context->baseline->evidenceId,
                              QString(context->target).remove(m_storage->AcquisitionDirecotry()));
        // The capture continues only when no entry is left at false. With two files, the first to
        // finish finds the other still false and returns; the second finds both true and goes on
        // to report success.
        for (auto it = m_pendingDownloads.cbegin(); it != m_pendingDownloads.cend(); ++it) {
            if (!it.value().second) {
                qDebug() << "download sequesnce continueing " << m_pendingDownloads.size();
                return;
            }
        }
        qDebug() << "download sequesnce finished";
        m_pendingDownloads.clear();
        m_evidenceDownloadCuts.clear();
        m_forensics->downlaoded(m_forensics->LeftDownloads(), false);
    };
    // Connected before accept is called below, so that no change of state caused by accepting is
    // missed. With this object as the context, the handler is dropped when the object is
    // destroyed.
    connect(request, &QWebEngineDownloadRequest::stateChanged, this,
            [this, context, fail, complete, notStored](int state) {
                if (!baselineOwns(context->baseline->evidenceId, context->baseline->sequence))
                    return;
                switch (state) {
                case QWebEngineDownloadRequest::DownloadInProgress:
                    return;
                case QWebEngineDownloadRequest::DownloadCompleted:
                    qDebug() << context->target << downloadStateName(state);
                    // The checks and records are put off by a second. Nothing is marked stored
                    // until then, so a cut in that interval still applies to the file.
                    QTimer::singleShot(1000, Qt::PreciseTimer, this, complete);
                    return;
                case QWebEngineDownloadRequest::DownloadCancelled:
                case QWebEngineDownloadRequest::DownloadInterrupted:
                    qDebug() << context->target << downloadStateName(state);
                    // The request may be gone by now, so it is tested before the interrupt reason
                    // is read. Where the reason is not a storage failure, notStored returns false
                    // and the stop is logged as critical.
                    fail(QStringLiteral("Evidence download stopped with terminal state %1: %2")
                             .arg(state)
                             .arg(context->target),
                         context->request &&
                             notStored(DownloadInterruptReason::storeFailure(*context->request, context->target)));
                    return;
                // Other states are logged only; they neither end the capture nor change the
                // pending entry.
                default:
                    qCritical().noquote() << "download error " + downloadStateName(state);
                }
            });
    // Cut off as it arrives (the session ends, the engine took the transfer
    // again): the file is told, what came of it goes, as no row names it, and
    // the capture ends with it.
    const auto cutOff = [this, context, fail](const QString& told, CaptureProblemNotices::Advice advice) {
        // A cut applies only to a file that is still pending. One that is stored, or whose capture
        // has already ended and emptied the list, is left as it is.
        if (!baselineOwns(context->baseline->evidenceId, context->baseline->sequence) ||
            !m_pendingDownloads.contains(context->key) || m_pendingDownloads.value(context->key).second)
            return;
        // What has arrived, before the notice and the stop below.
        if (m_transfers && context->request)
            m_transfers->stopping(context->transferKey);
        // Once: the cancel below may tell the engine's request sent again, which gives the transfer up.
        m_downloadGiveUps.remove(context->transferKey);
        downloadNotStored(context->baseline->evidenceId, context->proposedName, context->url, told, advice);
        if (context->request)
            context->request->cancel();
        // The true keeps this out of the error log, as downloadNotStored has already told the
        // failure.
        fail(QStringLiteral("The evidence download was cut off: %1").arg(context->target), true);
        // exists() follows links and is false for one whose target is missing, so isSymLink is
        // asked too; otherwise such a link would be left behind.
        const QFileInfo arrived(context->target);
        if ((arrived.exists() || arrived.isSymLink()) && !QFile::remove(context->target))
            qCritical().noquote() << "What arrived of a download that was cut off could not be removed:"
                                  << context->target;
    };
    // The cut for the end of a session. It carries no advice, and the reason comes from the caller
    // of cutEvidenceDownloads.
    m_evidenceDownloadCuts.insert(context->key,
                                  [cutOff](const QString& told) { cutOff(told, CaptureProblemNotices::Advice::None); });
    // Stored by transfer key rather than by the UUID, because a restart report names only the
    // transfer. Here the engine's reason is put into a fixed sentence and the user is advised to
    // try again.
    m_downloadGiveUps.insert(context->transferKey, [cutOff](const QString& engineReason) {
        cutOff(QString::fromLatin1(StoredReason::TransferEnded).arg(engineReason),
               CaptureProblemNotices::Advice::TryAgain);
    });
    // The last step, as the handlers, the cut and the give-up entry must exist before data
    // arrives. A request in another state has been accepted before.
    if (request->state() == QWebEngineDownloadRequest::DownloadRequested)
        request->accept();
}

// Makes one number out of side and request id, so that equal ids from the two sides do not
// collide.
quint64 Kalvent::downloadTransferKey(const QQuickWebEngineDownloadRequest* request, bool isSplit)
{
    // The id fills the lower 32 bits and the side sets bit 32. Id 7 gives 7 on the default side
    // and 4294967296 + 7 = 4294967303 on the split side.
    return (quint64(isSplit) << 32) | request->id();
}

// Records that the engine sent a download's request a second time, in the HAR file and the chain
// of custody, and then gives up the transfer if it still belongs to a waiting capture.
void Kalvent::downloadRestartResolved(const DownloadTransfers::Restart& restart)
{
    const QString url = restart.url.toString();
    const QString what = QString::fromLatin1(CustodyText::DownloadedFileCapture).arg(restart.name, url);
    // In the same words in the HAR file and the chain of custody (English).
    const QString outcome = restart.failure.isEmpty()
                                ? QString::fromLatin1(CustodyText::RequestStoppedUnanswered)
                                : QString::fromLatin1(CustodyText::RequestFailedUnanswered).arg(restart.failure);
    // The outcome text is used only when no answer was seen; an answered restart needs just the
    // reason why the first transfer ended.
    const QString har =
        restart.answered
            ? QString::fromLatin1(HarDocument::DownloadRequestedAgainError).arg(restart.endReason)
            : QString::fromLatin1(HarDocument::DownloadRestartUnansweredError).arg(restart.endReason, outcome);
    const QString row =
        restart.answered
            ? QString::fromLatin1(CustodyText::DownloadRequestedAgain).arg(what, restart.endReason)
            : QString::fromLatin1(CustodyText::DownloadRequestedAgainUnanswered).arg(what, restart.endReason, outcome);
    qWarning().noquote() << "The web engine's request sent again by itself" << url
                         << (restart.answered ? "was answered" : "got no answer seen") << restart.failure;
    // Having no interceptor, or one that does not take the entry, is only noted. The custody row
    // below is written in either case.
    if (!m_interceptor ||
        !m_interceptor->recordUnobservedRequest(QStringLiteral("GET"), restart.url, restart.noticedMs, har))
        qInfo() << "No HAR file records the download's second request";
    recordEvent(new Event(Enums::EventType::System, row, url, QString(), QString(), QString(), QString(), QString(),
                          m_session->evidenceType()),
                false);
    // Comes last, since giving up ends the capture and the rows above should precede that. take
    // removes the entry before the call, so it runs at most once, and gives an empty function when
    // the file was already stored.
    if (const std::function<void(const QString&)> giveUp = m_downloadGiveUps.take(restart.transfer))
        giveUp(restart.endReason);
}

// Ends a waiting capture by cutting its first file that is not stored yet. With three files of
// which one is stored, one cut is enough, because it fails the capture as a whole.
void Kalvent::cutEvidenceDownloads(const QString& reason)
{
    for (auto it = m_pendingDownloads.cbegin(); it != m_pendingDownloads.cend(); ++it) {
        if (it.value().second)
            continue;
        // The cut ends the capture and clears both lists.
        const std::function<void(const QString&)> cut = m_evidenceDownloadCuts.value(it.key());
        // The function is a copy, so it survives the clearing of the map it came from. The loop
        // must be left at once, as the call also empties the list that the iterator points into.
        if (cut) {
            cut(reason);
            return;
        }
    }
}

// Handles the end of an MHTML save. Once the save is over, each path emits mhtmlSourceSaved,
// whether the archive was recorded, skipped or failed, so that the capture does not keep waiting
// for it.
void Kalvent::mhtmlSaveStateChanged(int state, const QString& videoEvidenceId,
                                    const std::shared_ptr<std::atomic_bool>& videoCancelled, const QString& target,
                                    const QPointer<QQuickWebEngineDownloadRequest>& request, bool isSplit)
{
    if (!m_forensics)
        return;
    // A save started for a video that was cancelled or replaced is not recorded. This is tested
    // before the state, so the signal goes out even while the save is still in progress.
    if (!videoEvidenceId.isEmpty() &&
        (m_videoEvidenceId != videoEvidenceId || (videoCancelled && videoCancelled->load()))) {
        emit m_forensics->mhtmlSourceSaved();
        return;
    }
    if (state == QWebEngineDownloadRequest::DownloadRequested || state == QWebEngineDownloadRequest::DownloadInProgress)
        return;
    const QFileInfo info(target);
    qInfo() << "MHTML save finished"
            << "state" << downloadStateName(state) << "path" << target << "exists" << info.isFile() << "size"
            << (info.isFile() ? info.size() : 0);
    // A page source that left no file or an empty one counts as optional: it is logged with the
    // interrupt reason and the capture goes on.
    if (!info.isFile() || info.size() <= 0) {
        qWarning() << "Optional MHTML page source unavailable; continuing evidence capture"
                   << "state" << downloadStateName(state) << "reason"
                   << (request ? DownloadInterruptReason::name(*request) + QLatin1Char(' ') +
                                     DownloadInterruptReason::text(*request)
                               : QString());
        emit m_forensics->mhtmlSourceSaved();
        return;
    }
    // A stub request wants only the signal; its file gets no event and no summary.
    if (m_forensics->mshtmlRequestType == Enums::MSHTMLRequestTypes::Stub) {
        emit m_forensics->mhtmlSourceSaved();
        return;
    }
    // Only a completed save is recorded. A stopped one that left bytes behind, say 10 of them,
    // passes the size test above but comes here with an empty target, which makes
    // recordPageArchive end the capture.
    if (state == QWebEngineDownloadRequest::DownloadCompleted)
        recordPageArchive(target, request ? request->url().toString() : QString(), isSplit,
                          evidenceFileRow(CustodyText::PageSourceMhtml, CustodyText::ErrorPageArchiveSaved,
                                          isSplit ? Enums::SideTypes::Right : Enums::SideTypes::Left));
    else
        recordPageArchive(QString(), QString(), isSplit, QString(),
                          request ? DownloadInterruptReason::storeFailure(*request, target) : QString());
    emit m_forensics->mhtmlSourceSaved();
}

// Builds the archive's name from the evidence path, the kind and the phase. Kind "Document" with
// type "pdf" adds "-Document.pdf" at the start of a capture and "-Document-Final.pdf" otherwise,
// so the second archive does not take the first one's name.
QString Kalvent::pageArchivePath(const QString& kind, const QString& fileType) const
{
    const bool start = m_forensics && m_forensics->mshtmlRequestType == Enums::MSHTMLRequestTypes::Start;
    return m_storage->EvidencePath(0, Enums::EvidenceType::PageSource, QString(),
                                   m_forensics ? m_forensics->CurrentSide : Enums::SideTypes::NoSide, false,
                                   Enums::AppTypes(SystemVars::GetInstance()->appType)) +
           QLatin1Char('-') + kind + (start ? QString() : QStringLiteral("-Final")) + QLatin1Char('.') + fileType;
}

// Records a page archive, or ends the capture with the reason why it could not. A non-empty
// failure skips the recording, and an empty target means that there is no file to record.
void Kalvent::recordPageArchive(const QString& target, const QString& url, bool isSplit, const QString& description,
                                const QString& failure)
{
    // Records the archive and its summary; else why not, in the words of the
    // first step that failed (the system's where it refused a file).
    const auto record = [&]() -> QString {
        if (!isNonEmptyArtifact(target, QStringLiteral("page archive")))
            return QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(target);
        const QString agent = isSplit ? m_config->lastSplitAgent() : m_config->lastDefaultAgent();
        const QString title = isSplit ? m_forensics->pageTitleRight() : m_forensics->pageTitleLeft();
        auto* file = new EvidenceFile(target, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::PageSource,
                                      m_session->evidenceId(), this);
        auto* event = new Event(Enums::EventType::System, description, url, QString(), agent, QString(), title,
                                QString(), file, m_session->evidenceType());
        // Read before the event is handed over, since the summary written afterwards needs it.
        const QString domain = event->domain;
        if (!recordEvent(event, false))
            return QString::fromLatin1(CustodyText::NotRecorded).arg(target);
        QString error;
        const QString summary = file->fileInfo()->saveSummaryJson(target, QString(), m_session.get(), true, url, domain,
                                                                  QString(), QString(), false, &error);
        if (summary.isEmpty())
            return error;
        if (!isNonEmptyArtifact(summary, QStringLiteral("page archive summary")))
            return QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(summary);
        auto* summaryFile = new EvidenceFile(summary, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Summary,
                                             m_session->evidenceId(), this);
        if (!recordEvent(new Event(Enums::EventType::System, QLatin1String(CustodyText::SummarySaved), url, QString(),
                                   agent, QString(), title, QString(), summaryFile, m_session->evidenceType()),
                         false))
            return QString::fromLatin1(CustodyText::NotRecorded).arg(summary);
        return {};
    };
    // The caller's failure takes precedence, then the first failed step of record. With both
    // target and failure empty, the general text that the archive was not written is used.
    QString reason = failure;
    if (reason.isEmpty() && !target.isEmpty()) {
        reason = record();
        if (reason.isEmpty())
            return;
    }
    if (reason.isEmpty())
        reason = QLatin1String(CustodyText::PageArchiveNotWritten);
    // The reason is told first; then the capture is marked cancelled, the window returns to idle
    // and the progress display is closed.
    captureNotStored(m_session->evidenceId(), reason);
    m_forensics->setPageShotCancelled(true);
    m_forensics->setEndStatus(Forensics::UserCancellation);
    returnToIdle();
    closePageShotProgressIfAvailable(*m_engine);
}

// Stores the served bytes of a document as the page archive. A document that could not be fetched
// is optional, but once its bytes are there, failing to write or record them ends the capture.
void Kalvent::storeViewerDocument(QQuickWebEngineView* view, const WebViewExtension::ViewerDocument& document)
{
    if (!m_forensics || m_forensics->mshtmlRequestType == Enums::MSHTMLRequestTypes::Stub)
        return;
    if (!document.error.isEmpty() || document.body.isEmpty()) {
        qWarning() << "Optional page archive of the document shown in the viewer unavailable; continuing evidence "
                      "capture"
                   << document.url << "reason"
                   << (document.error.isEmpty() ? QStringLiteral("the server sent no bytes") : document.error);
        return;
    }
    const QString target = pageArchivePath(QStringLiteral("Document"), QStringLiteral("pdf"));
    // Without a view or a split profile this is false, and the archive gets the default side's
    // agent and title.
    const bool isSplit = view && m_splitProfile && view->profile() == m_splitProfile;
    QString error;
    const bool written = CheckedSaveFile::writeFile(target, document.body, CheckedSaveFile::Content::Evidence, &error);
    // A failed write passes an empty target together with the error, so nothing is recorded and
    // the error becomes the reason told for the capture.
    recordPageArchive(written ? target : QString(), document.url.toString(), isSplit,
                      QLatin1String(CustodyText::PageSourceServed), error);
}

// The video of the open page as evidence: recorded like any capture, then
// downloaded with yt-dlp on a worker while the window stays responsive, with
// progress and cancel; and the application HAR handed to the review.

#include "browser/controller/Kalvent.h"

#include "browser/controller/YtDlpArtifactMetadata.h"
#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"
#include "core/util/SystemReason.h"
#include "forensics/tools/Video.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Runs a video capture as a chain: downloadVideo claims the evidence id and asks for a baseline,
// videoContinuation saves the page and waits for the download, processDownloadedVideos records the
// files, and videoCleanup frees the state. A non-empty m_videoEvidenceId marks a capture in
// progress, and m_videoCancelFlag is shared with the Video object. A cancel or a session end sets
// that flag; the removal of the evidence, and the ending of a deferred session, then happen in
// videoCleanup. The HAR functions at the end stand apart from this and use only the storage, the
// session and the review model.
const QString VideoLeft = QStringLiteral("left");
const QString VideoRight = QStringLiteral("right");

QQuickWebEngineView* videoView(const QVariant& value)
{
    return qobject_cast<QQuickWebEngineView*>(value.value<QObject*>());
}

QVariant videoViewVariant(QQuickWebEngineView* view)
{
    // A missing view becomes a variant holding the integer 0, from which videoView reads back a
    // null pointer.
    return view ? QVariant::fromValue(static_cast<QObject*>(view)) : QVariant::fromValue(0);
}

} // namespace

void Kalvent::downloadVideo(const QVariant& control, const QVariant& web, const QVariant& web2)
{
    // A crawl sets the busy state itself, so busy refuses a video only when no crawl is running.
    // The evidence id check keeps a second video from starting before videoCleanup has cleared the
    // first.
    if (m_config->i2pEnabled() || m_closing || !m_videoEvidenceId.isEmpty() || !m_forensics ||
        (m_isBusy && !(m_crawler && m_crawler->isCrawling())))
        return;
    m_forensics->resetCaptureContext();
    m_forensics->setWebViews(web, web2);
    m_forensics->CurrentSide = Enums::SideTypes::NoSide;
    const QString evidenceId = TimeStamp::ForFileName(Evidence::Prefix);
    m_session->setEvidenceId(evidenceId);
    m_session->setEvidenceType(Enums::EvidenceType::Video);
    // The flag is held by shared pointer because the member, the continuation and the Video object
    // each keep it. Resetting the member in videoCleanup therefore does not take it from the
    // others.
    const auto cancelFlag = std::make_shared<std::atomic_bool>(false);
    m_videoCancelFlag = cancelFlag;
    m_videoEvidenceId = evidenceId;
    setIsScreenshot(true);
    setIsBusy(true);
    setCanNavigate(false);
    setBusyText(tr("Downloading\nVideo"));
    // The root is read now and carried along, so a later removal works on the folder this capture
    // began with.
    const QString evidenceRoot = m_storage->EvidenceRootDirectory();
    QPointer<Kalvent> self(this);
    // The callback may come after this object is gone, hence the guarded pointer. A baseline that
    // fails also reaches videoContinuation, with ready false, so the busy state set above is
    // released there.
    prepareEvidenceBaseline(
        qobject_cast<QQuickItem*>(control.value<QObject*>()), videoView(web), videoView(web2),
        [self, web, web2, evidenceId, evidenceRoot, cancelFlag](bool ready) {
            if (self)
                self->videoContinuation(ready, web, web2, evidenceId, evidenceRoot, cancelFlag);
        },
        QRect(), QSize(-1, -1), false, true, false, 0);
}

// Takes the page's records, runs the download and stores its result. The steps may let other
// events run, so ownership is checked again after them; while this object lives, each way out
// passes through videoCleanup.
void Kalvent::videoContinuation(bool ready, const QVariant& web, const QVariant& web2, const QString& evidenceId,
                                const QString& evidenceRoot, const std::shared_ptr<std::atomic_bool>& cancelFlag)
{
    QPointer<Kalvent> self(this);
    const auto cleanup = [&] {
        if (self)
            self->videoCleanup(evidenceId, evidenceRoot, cancelFlag);
    };
    const QSharedPointer<const EvidenceBaseline> baseline = ready ? m_evidence->baseline(evidenceId) : nullptr;
    if (!baseline) {
        cleanup();
        return;
    }
    // True while this object exists and the baseline with this id and sequence is still the
    // current one. The sequence matters as well as the id: a capture that was replaced must not go
    // on writing.
    const auto owned = [self, baseline] {
        return self && self->baselineOwns(baseline->evidenceId, baseline->sequence);
    };
    m_forensics->takeMSHTML(videoView(web), Enums::MSHTMLRequestTypes::Start);
    if (!owned())
        return cleanup();
    m_forensics->takeSource(videoViewVariant(videoView(web)), videoViewVariant(videoView(web2)), false, true);
    if (!owned())
        return cleanup();
    // A page shot the person cancelled ends the capture before any download starts. The cancel
    // flag is not set by this path, so videoCleanup does not take it for a cancelled download.
    if (m_forensics->pageShotCancelled()) {
        m_evidence->retireBaseline(evidenceId);
        returnToIdle();
        return cleanup();
    }
    m_scrapper->initScrap(QStringLiteral("%1/%2").arg(m_storage->EvidenceDirectory(), evidenceId),
                          m_forensics->_autoScrollWebView);
    if (!owned())
        return cleanup();

    // The address comes from the baseline and not from the live view, so what is downloaded is the
    // page that was recorded even if the view has moved on. In a split view this is the left
    // side's address.
    const QString sourceUrl = baseline->url(VideoLeft);
    auto* video = new Video(this);
    video->cancelFlag = cancelFlag;
    // Every request of the download carries the agent of the page's own.
    video->setUserAgent(requestAgent(isSplitView(videoView(web)), QUrl(sourceUrl)));
    // Progress comes from the worker; a report that arrives after the download is
    // gone finds no object.
    const QPointer<Video> reporting(video);
    // With this object as the context, a signal emitted on the worker is queued to this object's
    // thread, where the busy text may be changed. Reports are dropped once the capture is replaced
    // or cancelled, so that they cannot overwrite a newer text.
    connect(video, &Video::progressChanged, this, [this, video = reporting, baseline, cancelFlag] {
        if (!video || !baselineOwns(baseline->evidenceId, baseline->sequence) || cancelFlag->load())
            return;
        setBusyText(tr("Downloading\nVideo %1%").arg(video->progress()));
    });
    const QString folder = m_storage->VideoDirectory();
    // From here until it is reset, cancelVideoDownload accepts a cancel; before and after, it
    // returns without effect.
    m_videoDownloadActive = true;
    emit videoDownloadStateChanged();
    {
        // The wait ends with the task's finished signal; the window keeps working meanwhile.
        QFutureWatcher<void> watcher;
        QEventLoop wait;
        connect(&watcher, &QFutureWatcher<void>::finished, &wait, &QEventLoop::quit);
        // The worker uses the Video object by plain pointer, so that object must not be deleted
        // before the task ends. The cookie exporter, address and folder are captured by value and
        // do not depend on this function's locals.
        watcher.setFuture(QtConcurrent::run([video, exporter = m_cookieExporter, sourceUrl, folder] {
            video->ytdDownload(exporter, sourceUrl, folder);
            video->ytdFinish();
        }));
        // A task that is already done needs no loop. One that ends between this check and exec
        // still has its finished event pending, and the loop receives it and quits.
        if (!watcher.isFinished())
            wait.exec();
        // The loop can also be left for another cause, such as the application quitting. This
        // blocks until the worker has really ended, which the delete below relies on.
        watcher.waitForFinished();
    }
    // The failure text is copied before the object that holds it is deleted, and read only after
    // the worker has stopped writing to it.
    const QString downloaderFailure = video->failure();
    delete video;
    if (!self)
        return;
    // The flag is looked at before any file is processed, so a cancelled download leaves no video
    // event behind; videoCleanup sees the same flag and removes the evidence.
    if (cancelFlag->load())
        return cleanup();
    m_videoDownloadActive = false;
    emit videoDownloadStateChanged();
    if (!owned())
        return cleanup();

    // Two outcomes are kept apart: noVideo says that no usable video was found, notStored carries
    // the reason why one could not be recorded. Only the first leads to the evidence being
    // abandoned below.
    bool noVideo = false;
    QString notStored;
    const bool processed = processDownloadedVideos(true, &noVideo, &notStored);
    if (processed && finalizePreparedEvidence())
        addEvidenceMetaIfNeeded();
    if (owned()) {
        // No video where the video folder takes no file (a folder closed, a
        // full disk) is a video that could not be stored, told as such.
        if (!processed && noVideo)
            notStored = SystemReason::storeRefusal(folder, folder, SystemReason::TrialBytes);
        // Once the storage refusal has been told, noVideo is taken back, so the same failure is
        // not reported a second time as a missing video and the evidence is not abandoned here.
        if (!notStored.isEmpty()) {
            captureNotStored(evidenceId, notStored);
            noVideo = false;
        }
        // No video: told with why in every form, and the files recorded for
        // it go, each with its row, as a failed download's do.
        QString failure;
        // The reason is the downloader's own text where it gave one. The message for the window
        // comes from the problem notices, and falls back to the fixed custody text when there are
        // none or they return nothing.
        if (noVideo) {
            const QString why =
                downloaderFailure.isEmpty() ? QStringLiteral("yt-dlp ended without a video file") : downloaderFailure;
            if (m_captureProblems)
                failure = m_captureProblems->videoNotDownloaded(evidenceId, why, sourceUrl);
            if (failure.isEmpty())
                failure = RecordTexts::shown(QLatin1String(CustodyText::NoVideo));
            abandonVideoEvidence(evidenceRoot, evidenceId, why);
        }
        m_evidence->retireBaseline(evidenceId);
        if (owned()) {
            // The window is idle again before the failure is announced, so a handler of the signal
            // does not meet a busy controller.
            returnToIdle();
            if (noVideo)
                emit videoEvidenceFailed(failure);
        }
    }
    cleanup();
}

// Ends a video capture, whether it succeeded, failed or was cancelled. It works without a
// baseline, which may already have been retired by the caller, and it removes evidence only when
// the cancel flag is set.
void Kalvent::videoCleanup(const QString& evidenceId, const QString& evidenceRoot,
                           const std::shared_ptr<std::atomic_bool>& cancelFlag)
{
    m_videoDownloadActive = false;
    emit videoDownloadStateChanged();
    const QSharedPointer<const EvidenceBaseline> baseline = m_evidence ? m_evidence->baseline(evidenceId) : nullptr;
    // The page address has to be read before the baseline is retired, since the notice further
    // down still names it.
    const QString pageUrl = baseline ? baseline->url(VideoLeft) : QString();
    if (m_evidence)
        m_evidence->retireBaseline(evidenceId);
    if (cancelFlag && cancelFlag->load()) {
        // A download that the session's end cuts off is told as one whose file
        // could not be stored; the person's cancel is no failure.
        const bool sessionEnds = m_pendingVideoEndReason >= 0;
        // A pending end reason of 0 or more means the session's end set the flag; -1 means none is
        // waiting. With a reason of 0 the loss is thus told as a failure, while with -1 the text
        // is the user's cancellation and no notice is given.
        const QString why = sessionEnds ? sessionEndedReason() : QString::fromLatin1(CustodyText::UserCancellation);
        if (sessionEnds)
            tellNotStored(evidenceId, QString::fromLatin1(CustodyText::VideoCapture), why, pageUrl,
                          CaptureProblemNotices::Advice::None);
        abandonVideoEvidence(evidenceRoot, evidenceId, why);
        // The session's id is cleared only if it is still this video's, so that the id of another
        // capture is left alone.
        if (m_session->evidenceId() == evidenceId)
            m_session->setEvidenceId(QString());
    }
    // The id must be empty before the deferred end is resumed below: while it is set,
    // deferSessionEndForVideo would answer true and put the end off again.
    m_videoEvidenceId.clear();
    m_videoCancelFlag.reset();
    emit videoDownloadStateChanged();
    returnToIdle();
    if (m_pendingVideoEndReason >= 0) {
        // The reason is copied and the member put back to -1 before endSession, so a nested pass
        // through here finds nothing pending and does not end the session twice.
        const int reason = m_pendingVideoEndReason;
        m_pendingVideoEndReason = -1;
        endSession(reason);
    }
}

// Drops what a failed or cancelled video has left: diagnostics, scrap, capture context, files and
// database rows. The rows are discarded even if some files could not be removed, and either
// failure is logged as critical without stopping the rest.
void Kalvent::abandonVideoEvidence(const QString& evidenceRoot, const QString& evidenceId, const QString& why)
{
    m_socialDiagnostics.forget(evidenceId);
    if (m_scrapper)
        m_scrapper->discardScrap();
    if (m_forensics)
        m_forensics->resetCaptureContext();
    const bool filesRemoved = removeUncompletedEvidence(evidenceRoot, evidenceId, Enums::EvidenceType::Video, why);
    const QSharedPointer<AcquisitionDatabase> database = acquisitionDatabase();
    const bool indexRemoved = database && database->DiscardFailedVideoEvidence(evidenceId);
    qInfo() << "Video evidence removed" << evidenceId << "filesRemoved" << (filesRemoved ? "true" : "false")
            << "indexRemoved" << (indexRemoved ? "true" : "false");
    if (!filesRemoved || !indexRemoved)
        qCritical() << "Video evidence removal incomplete" << evidenceId;
    setEvidenceComment(QString());
}

void Kalvent::cancelVideoDownload()
{
    // The local copy keeps the flag alive through the call. Exchange returns the former value, so
    // only the first request is audited; a second click finds true and returns.
    const std::shared_ptr<std::atomic_bool> flag = m_videoCancelFlag;
    if (!m_videoDownloadActive || !flag || flag->exchange(true))
        return;
    ActionAudit::write(QStringLiteral("video_evidence_cancel_requested"),
                       {{QStringLiteral("evidenceId"), m_videoEvidenceId},
                        {QStringLiteral("acquisitionId"), m_session->acquisitionId()}});
    emit videoDownloadStateChanged();
}

// Answers true when a video is under way and the session's end has to wait for it; videoCleanup
// then ends the session with the kept reason. A later call replaces the reason, but the state
// change is announced only by the call that sets the flag.
bool Kalvent::deferSessionEndForVideo(int reason)
{
    if (m_videoEvidenceId.isEmpty() || m_closing)
        return false;
    m_pendingVideoEndReason = reason;
    if (m_videoCancelFlag && !m_videoCancelFlag->exchange(true))
        emit videoDownloadStateChanged();
    return true;
}

// Records each non-empty primary file in the video folder, followed by its summary. Returns true
// when all were recorded, or when an optional download produced no video at all; failure is filled
// only when a recording step gives a reason.
bool Kalvent::processDownloadedVideos(bool required, bool* noVideo, QString* failure)
{
    namespace Artifacts = YtDlpArtifactMetadata;
    if (noVideo)
        *noVideo = false;
    const auto failed = [failure](const QString& reason) {
        if (failure)
            *failure = reason;
        return false;
    };
    const QString folder = m_storage->VideoDirectory();
    QStringList candidates;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!Artifacts::isControlFile(path))
            candidates.append(path);
    }
    // Files are first classified with the metadata of the whole folder. Further down each video
    // loads metadata again from its related files alone, so that two videos do not share a title.
    const QJsonObject folderMetadata = Artifacts::loadMetadata(candidates);
    QList<Artifacts::Artifact> videos;
    bool anyVideo = false;
    for (const QString& path : std::as_const(candidates)) {
        const Artifacts::Artifact artifact = Artifacts::describeArtifact(path, folderMetadata);
        if (!artifact.primary)
            continue;
        // This counts primary files even if they are empty. A folder with one empty video thus
        // leaves videos empty but anyVideo true, and fails even when the video was optional; a
        // folder with no primary file passes in that case.
        anyVideo = true;
        if (isNonEmptyArtifact(path, QStringLiteral("downloaded video artifact")))
            videos.append(artifact);
    }
    if (videos.isEmpty()) {
        if (noVideo)
            *noVideo = true;
        if (!required && !anyVideo) {
            qInfo() << "No optional video was downloaded; continuing evidence finalization";
            return true;
        }
        // The caller tells it: no video, or a video that could not be stored.
        qInfo() << "No non-empty downloaded video artifact was persisted";
        return false;
    }
    QString sourceUrl;
    // The address is read from the download's own url.txt. If it cannot be opened, sourceUrl stays
    // empty and the recording goes on.
    QFile urlFile(QDir(folder).filePath(QStringLiteral("url.txt")));
    if (urlFile.open(QIODevice::ReadOnly))
        sourceUrl = QString::fromUtf8(urlFile.readAll().trimmed());
    urlFile.close();

    EventModel* model = eventModel();
    ChainOfCustody* writer = evidenceChainOfCustody();
    if (!model || !writer)
        return false;
    const QString urlLeft = m_forensics->urlLeft().toString();
    const QString urlRight = m_forensics->urlRight().toString();
    const QString titleLeft = m_forensics->pageTitleLeft();
    const QString titleRight = m_forensics->pageTitleRight();
    // Sidecars are gathered here and removed only after the loop. A video that fails to be
    // recorded returns early, and then none of the sidecars are deleted, those of earlier videos
    // included.
    QList<Artifacts::Artifact> removals;
    for (const Artifacts::Artifact& video : std::as_const(videos)) {
        const QString& path = video.path;
        const QStringList relatedPaths = Artifacts::relatedArtifactPaths(path, candidates);
        const QJsonObject metadata = Artifacts::loadMetadata(relatedPaths);
        QList<Artifacts::Artifact> related;
        for (const QString& relatedPath : relatedPaths)
            related.append(Artifacts::describeArtifact(relatedPath, metadata));
        QJsonArray embedded;
        QString error;
        const bool allEmbedded = Artifacts::embeddedArtifactResults(related, &embedded, &error);
        if (!allEmbedded)
            qWarning().noquote() << "Some yt-dlp results could not be embedded; preserving sidecars and video" << error;

        auto* file = new EvidenceFile(path, m_storage->AcquisitionDirecotry(),
                                      Enums::EvidenceType::FileDownloadAsPartOfEvidence, m_session->evidenceId());
        // The order matters: Qt refuses to move an object that has a parent, and refuses a parent
        // that lives in another thread.
        file->moveToThread(thread());
        file->setParent(this);
        Event* event = model->CreateNew(Enums::EventType::System, QLatin1String(CustodyText::VideoDownloaded), urlLeft,
                                        urlRight, m_config->lastDefaultAgent(), m_config->lastSplitAgent(), titleLeft,
                                        titleRight, file, m_session->evidenceType());
        bool history = false;
        // The video's event is written before its summary exists. A failure in the later steps
        // therefore returns false with the video already in the chain of custody.
        if (!event || !writer->Add(event, history))
            return failed(QString::fromLatin1(CustodyText::NotRecorded).arg(path));
        QString summaryError;
        const QString summary =
            file->fileInfo()->saveSummaryJson(path, QString(), m_session.get(), true, m_forensics->url().toString(),
                                              event->domain, QString(), sourceUrl, false, &summaryError);
        if (summary.isEmpty())
            return failed(summaryError);
        if (!isNonEmptyArtifact(summary, QStringLiteral("downloaded video summary")))
            return failed(QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(summary));
        // A summary that could not be enriched is still recorded, but its sidecars are then left
        // out of the removal, as they hold data the summary lacks.
        const bool enriched = Artifacts::enrichSummary(summary, video, metadata, embedded, sourceUrl, &error);
        if (!enriched)
            qWarning().noquote() << "Failed to enrich video summary; preserving sidecars and video" << summary << error;
        // The name the video is shown under: its title from yt-dlp, else the page's.
        const QString pageTitle = m_forensics->CurrentSide == Enums::SideTypes::Right ? titleRight : titleLeft;
        QString namingError;
        if (!DownloadedFileNaming::enrichSummary(summary, Artifacts::originalFileName(video, metadata, pageTitle),
                                                 Artifacts::downloadTimestamp(path), &namingError))
            qWarning().noquote()
                << "Downloaded video display name was not saved; preserving the existing summary and continuing"
                << summary << namingError;
        // The summary becomes evidence only after both enrichments, so nothing in this loop
        // changes the file once its record is made.
        auto* summaryFile = new EvidenceFile(summary, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Summary,
                                             m_session->evidenceId());
        summaryFile->moveToThread(thread());
        summaryFile->setParent(this);
        Event* summaryEvent =
            model->CreateNew(Enums::EventType::System, QLatin1String(CustodyText::SummarySaved), urlLeft, urlRight,
                             m_config->lastDefaultAgent(), m_config->lastSplitAgent(), titleLeft, titleRight,
                             summaryFile, m_session->evidenceType());
        bool summaryHistory = false;
        if (!summaryEvent || !writer->Add(summaryEvent, summaryHistory))
            return failed(QString::fromLatin1(CustodyText::NotRecorded).arg(summary));
        if (allEmbedded && enriched)
            removals += related;
    }
    QString error;
    if (!Artifacts::removeSupplementalArtifacts(removals, &error))
        qWarning().noquote() << "Could not remove embedded yt-dlp sidecars; video is preserved" << error;
    QFile::remove(QDir(folder).filePath(QStringLiteral("url.txt")));
    return true;
}

QString Kalvent::applicationNetworkHarPath() const
{
    return m_storage ? m_storage->ArtifactsNetworkApplicationHarFile() : QString();
}

// True only for a readable, non-empty file that really lies inside the acquisition folder. Both
// paths are made canonical, so a symbolic link leading elsewhere does not pass; a path that cannot
// be resolved comes back empty and is refused.
bool Kalvent::applicationNetworkHarAvailable() const
{
    if (!m_storage)
        return false;
    const QFileInfo file(applicationNetworkHarPath());
    if (!file.exists() || !file.isFile() || !file.isReadable() || file.size() <= 0)
        return false;
    const QString canonicalFile = QDir::fromNativeSeparators(file.canonicalFilePath());
    const QString canonicalFolder =
        QDir::fromNativeSeparators(QFileInfo(m_storage->AcquisitionDirecotry()).canonicalFilePath());
    if (canonicalFile.isEmpty() || canonicalFolder.isEmpty())
        return false;
    // The closing slash makes the prefix test stop at a folder's name: with /data/acq1/ the file
    // /data/acq10/app.har does not match, while without the slash it would.
    QString folder = QDir::cleanPath(canonicalFolder);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return QDir::cleanPath(canonicalFile).startsWith(folder, Qt::CaseSensitive);
}

void Kalvent::loadApplicationNetworkHarForReview()
{
    QObject* model = m_harReviewModel;
    if (!model || !m_session || !m_session->isAcquisitionReview())
        return;
    // Loading and loaded both count as busy, so repeated calls for the same path do not start
    // over. A model that has the path but is in neither state is asked to load again.
    const bool busy = model->property("loading").toBool() || model->property("loaded").toBool();
    if (applicationNetworkHarAvailable()) {
        const QString path = QFileInfo(applicationNetworkHarPath()).absoluteFilePath();
        if (model->property("sourcePath").toString() == path && busy)
            return;
        QMetaObject::invokeMethod(model, "load", Q_ARG(QString, path));
        return;
    }
    // With no usable file, a model that still shows or names an earlier one is emptied; one that
    // is already blank is left alone.
    if (busy || !model->property("sourcePath").toString().isEmpty())
        QMetaObject::invokeMethod(model, "clear");
}

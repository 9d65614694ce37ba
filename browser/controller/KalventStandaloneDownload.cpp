// A download that no capture waits for becomes an evidence of its own: the
// baseline of the page that offered it and the transfer run side by side, and
// once both are done, with the page unchanged, the file (or, in a secure
// session, a password-protected 7z archive of its bytes, which never reach the
// disk in the clear) is recorded with its summary, the page's archive and
// source, and the evidence is finalised. Anything doubtful on the way abandons
// the evidence and removes what was stored for it; a file that the system does
// not take (a folder that takes none, a full disk) is told first, as a
// capture's is.

#include "browser/controller/Kalvent.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaseline.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/DownloadInterruptReason.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/CheckedFile.h"
#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/util/StoredReasons.h"
#include "core/util/SystemReason.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMetaEnum>
#include <QQuickItem>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineLoadingInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <linux/magic.h>
#include <sys/vfs.h>

namespace {

// The shared state of one standalone download.
struct StandaloneDownload
{
    QString evidenceId;
    quint64 generation = 0;
    QPointer<QQuickWebEngineView> view;
    QPointer<QQuickWebEngineDownloadRequest> request;
    QPointer<QQuickWebEngineProfile> profile;
    QUrl pageUrl;
    // The download came in a window that showed no page, and no page that
    // offered it is shown: the evidence shows that window.
    bool noPageShown = false;
    QString downloadUrl;
    QString finalPath;
    QString proposedName;
    QString stamp;
    QString password;
    bool secure = false;
    bool rightSide = false;
    quint64 transferKey = 0;
    std::shared_ptr<QTemporaryDir> temporaryFolder;
    QString evidenceRoot;
    // The join of baseline and transfer.
    bool transferRequired = true;
    bool baselineFinished = false;
    bool baselineSucceeded = false;
    bool transferFinished = false;
    bool failed = false;
    bool completing = false;
    // Inside its completion's steps, which run nested event loops.
    bool inComplete = false;
    bool finished = false;
    std::shared_ptr<std::atomic_bool> cancelled = std::make_shared<std::atomic_bool>(false);
    // Every watcher of the download has it as context.
    QPointer<QObject> context;
};

// Memory downloads may be kept only where they never reach a disk.
bool standaloneOnRamFileSystem(const QString& folder)
{
    struct statfs info
    {
    };
    if (folder.isEmpty() || ::statfs(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    return info.f_type == TMPFS_MAGIC || info.f_type == RAMFS_MAGIC;
}

// The last path component of the page's name; never a path step.
QString standaloneSanitisedName(QString name)
{
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("download");
    return name;
}

QString standaloneEnumKey(const QMetaEnum& meta, int value)
{
    return QString::fromLatin1(meta.valueToKey(value));
}

// Moves the packed archive to its evidence name, never over a file there: a
// rename, or where the evidence is on another file system a copy written
// whole (its failure in the system's words) and the source removed.
bool standalonePublish(const QString& source, const QString& target, QString* error)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        *error =
            QString::fromLatin1(StoredReason::CannotCreate).arg(target, QString::fromLocal8Bit(std::strerror(EEXIST)));
        return false;
    }
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    if (errno != EXDEV) {
        *error =
            QString::fromLatin1(StoredReason::CannotRename).arg(target, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QString::fromLatin1(StoredReason::CannotReadBack).arg(source, input.errorString());
        return false;
    }
    CheckedFileWriter output(target);
    bool copied = output.open();
    while (copied && !input.atEnd()) {
        const QByteArray block = input.read(1 << 20);
        copied = !block.isEmpty() && output.write(block);
    }
    if (!copied || !output.commit()) {
        *error = output.errorString().isEmpty()
                     ? QString::fromLatin1(StoredReason::CannotReadBack).arg(source, input.errorString())
                     : output.errorString();
        return false;
    }
    input.close();
    QFile::remove(source);
    return true;
}

} // namespace

void Kalvent::doStandaloneDownload(QQuickWebEngineDownloadRequest* request, QQuickWebEngineProfile* profile,
                                   QQuickItem* item, bool rightSide)
{
    Q_UNUSED(item)
    QQuickWebEngineView* view = request->view();
    if (!view) {
        request->cancel();
        return;
    }
    // A window that a page opened only for the download: the evidence shows
    // the page that offered it, while that still shows it.
    QQuickWebEngineView* carrier = downloadCarrier(view);
    if (QQuickWebEngineView* offering = offeringPage(carrier))
        view = offering;
    m_forensics->resetCaptureContext();
    const QVariant none = QVariant::fromValue(0);
    const QVariant viewValue = QVariant::fromValue(static_cast<QObject*>(view));
    m_forensics->setWebViews(rightSide ? none : viewValue, rightSide ? viewValue : none);
    m_forensics->CurrentSide = rightSide ? Enums::SideTypes::Right : Enums::SideTypes::NoSide;

    auto d = std::make_shared<StandaloneDownload>();
    // The evidence and its file are named from one moment: the evidence id is
    // the prefix and the file's stamp, which has the identifier's form.
    d->stamp = DownloadedFileNaming::nextTimestamp(m_storage->EvidenceRootDirectory());
    d->evidenceId = Evidence::Prefix + d->stamp;
    m_session->setEvidenceId(d->evidenceId);
    m_session->setEvidenceType(Enums::EvidenceType::FileDownload);
    d->generation = m_captureGeneration + 1;
    d->evidenceRoot = m_storage->EvidenceRootDirectory();
    d->view = view;
    d->request = request;
    d->profile = profile;
    d->pageUrl = view->url();
    d->noPageShown = carrier && view == carrier;
    d->downloadUrl = request->url().toString();
    d->rightSide = rightSide;
    d->transferKey = downloadTransferKey(request, rightSide);
    d->proposedName = request->suggestedFileName();
    if (d->proposedName.isEmpty())
        d->proposedName = request->url().fileName(QUrl::FullyDecoded);
    if (d->proposedName.isEmpty())
        d->proposedName = QStringLiteral("download");

    d->secure = m_config->secureDownload();
    // Where the file cannot be stored, the download is refused and told.
    QString refusal;
    if (d->secure) {
        d->password = m_config->secureDownloadPassword();
        WebEngineProfileExtension* extension = WebEngineProfileExtension::of(profile);
        if (d->password.isEmpty() || !extension->isMemoryDownload(request) ||
            !standaloneOnRamFileSystem(extension->memoryDownloadFolder())) {
            qWarning() << "Secure download refused: missing password or memory transport";
            request->cancel();
            m_session->setEvidenceId(QString());
            return;
        }
        QDir().mkpath(m_storage->TempDirectory());
        const QString pattern = m_storage->TempDirectory() + QStringLiteral("/secure-download-XXXXXX");
        d->temporaryFolder = std::make_shared<QTemporaryDir>(pattern);
        if (!d->temporaryFolder->isValid()) {
            refusal = SystemReason::storeRefusal(m_storage->TempDirectory(), pattern, 0);
            if (refusal.isEmpty())
                refusal = QString::fromLatin1(StoredReason::CannotCreateFolder)
                              .arg(pattern, d->temporaryFolder->errorString());
        }
        d->proposedName = standaloneSanitisedName(d->proposedName);
    }

    const QString folder =
        QFileInfo(m_storage->EvidencePath(0, Enums::EvidenceType::FileDownload, QString(), Enums::SideTypes::NoSide,
                                          false, Enums::AppTypes(SystemVars::GetInstance()->appType)))
            .absolutePath();
    d->finalPath =
        folder + QLatin1Char('/') +
        DownloadedFileNaming::shortFileName(d->stamp, d->secure ? QStringLiteral("archive.7z") : d->proposedName);
    if (refusal.isEmpty())
        refusal = SystemReason::storeRefusal(folder, d->finalPath, SystemReason::TrialBytes);
    if (!refusal.isEmpty()) {
        request->cancel();
        downloadNotStored(d->evidenceId, d->proposedName, d->downloadUrl, refusal,
                          CaptureProblemNotices::Advice::FixTheCause);
        QDir().rmdir(folder);
        m_session->setEvidenceId(QString());
        return;
    }
    // A memory download was accepted into the layer's own folder already.
    if (request->state() == QWebEngineDownloadRequest::DownloadRequested) {
        const QFileInfo target(d->secure ? d->temporaryFolder->filePath(QStringLiteral("secure.7z")) : d->finalPath);
        request->setDownloadFileName(target.fileName());
        request->setDownloadDirectory(target.absolutePath());
    }

    setIsBusy(true);
    setIsScreenshot(true);
    setCanNavigate(false);
    setBusyText(tr("Downloading"));

    auto* context = new QObject(this);
    d->context = context;
    // The window that carried the download closes once its evidence is done.
    if (d->noPageShown) {
        connect(context, &QObject::destroyed, this,
                [this, carrier = QPointer<QQuickWebEngineView>(carrier), url = d->downloadUrl] {
                    if (carrier)
                        closeDownloadWindow(carrier, nullptr, url);
                });
    }
    const QPointer<Kalvent> self(this);
    using Advice = CaptureProblemNotices::Advice;
    // Each of the handlers below runs at most once the download is still open.
    // `reason` names the end in the log. A failure that the person did not ask
    // for is told (`told`: why, in the records' words), as a capture's is,
    // naming the file and its address, with the advice that fits its cause;
    // the files already recorded go with a row each that says why.
    const auto abandon = [self, d](const QString& reason, const QString& told = QString(),
                                   Advice advice = Advice::TryAgain) {
        if (!self || d->finished)
            return;
        Kalvent* k = self;
        // What has arrived, before the notice and the stop below.
        if (k->m_transfers && d->request && !d->request->isFinished())
            k->m_transfers->stopping(d->transferKey);
        if (!told.isEmpty() && k->baselineOwns(d->evidenceId, d->generation))
            k->downloadNotStored(d->evidenceId, d->proposedName, d->downloadUrl, told, advice);
        d->finished = true;
        d->cancelled->store(true);
        d->failed = true;
        // Before the cancel, which may tell the engine's request sent again.
        k->m_downloadGiveUps.remove(d->transferKey);
        if (d->request && !d->request->isFinished())
            d->request->cancel();
        if (k->m_evidence)
            k->m_evidence->retireBaseline(d->evidenceId);
        if (k->m_standaloneDownloadId == d->evidenceId && k->m_standaloneDownloadGeneration == d->generation) {
            k->m_pendingSecureDownloadCancel = nullptr;
            k->m_standaloneDownloadId.clear();
        }
        if (k->baselineOwns(d->evidenceId, d->generation)) {
            if (EvidenceBaselinePreparation* running = k->baselinePreparation()) {
                k->setBaselinePreparation(nullptr);
                running->cancel(reason);
            }
            qWarning() << "Evidence baseline" << d->evidenceId << "download_failed" << reason;
            k->m_forensics->setPageShotCancelled(true);
            k->m_forensics->setEndStatus(Forensics::UserCancellation);
            if (k->m_database && k->m_database->DiscardFailedDownloadEvidence(d->evidenceId)) {
                k->m_scrapper->discardScrap();
                k->m_forensics->resetCaptureContext();
                // Untold: the person's cancel, or a crash that its own notice tells.
                const QString why = !told.isEmpty() ? told
                                    : reason == QLatin1String("capture_cancelled")
                                        ? QString::fromLatin1(CustodyText::UserCancellation)
                                    : reason == QLatin1String("renderer_unavailable")
                                        ? QString::fromLatin1(CustodyText::RendererCrash)
                                        : QString::fromLatin1(StoredReason::CaptureIncomplete);
                if (!k->removeUncompletedEvidence(d->evidenceRoot, d->evidenceId, Enums::EvidenceType::FileDownload,
                                                  why))
                    qCritical() << "Failed download baseline file cleanup incomplete" << d->evidenceId;
                k->setEvidenceComment(QString());
                if (k->m_session->evidenceId() == d->evidenceId)
                    k->m_session->setEvidenceId(QString());
            }
            k->returnToIdle();
        }
        if (d->request)
            d->request->deleteLater();
        if (d->context)
            d->context->deleteLater();
        if (d->completing && !d->inComplete)
            k->downloadCompletionEnded();
    };
    const auto owned = [self, d] { return self && self->baselineOwns(d->evidenceId, d->generation); };
    const auto pageUnchanged = [d] { return d->view && d->view->url() == d->pageUrl && !d->view->isLoading(); };

    const auto complete = [self, d, abandon, owned, pageUnchanged] {
        if (!self || d->finished)
            return;
        Kalvent* k = self;
        // However it ends: a session end asked meanwhile waited for it.
        d->inComplete = true;
        const auto ended = qScopeGuard([self, d] {
            d->inComplete = false;
            if (self)
                self->downloadCompletionEnded();
        });
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        if (!pageUnchanged())
            return abandon(QStringLiteral("document_changed"), QString::fromLatin1(StoredReason::PageLeft));
        const QSharedPointer<const EvidenceBaseline> baseline = k->m_evidence->baseline(d->evidenceId);
        if (!baseline)
            return abandon(QStringLiteral("baseline_unavailable"),
                           QString::fromLatin1(StoredReason::CaptureIncomplete));
        if (!isNonEmptyArtifact(d->finalPath, QStringLiteral("downloaded file artifact")))
            return abandon(QStringLiteral("download_artifact_unavailable"),
                           QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(d->finalPath));
        const QString side = d->rightSide ? QStringLiteral("right") : QStringLiteral("left");
        const QString agent = baseline->userAgent(side);
        const QString title = baseline->title(side);
        auto* file = new EvidenceFile(d->finalPath, k->m_storage->AcquisitionDirecotry(),
                                      Enums::EvidenceType::FileDownload, d->evidenceId, k);
        auto* event = new Event(Enums::EventType::User, QLatin1String(CustodyText::FileDownload), d->downloadUrl,
                                QString(), agent, QString(), title, QString(), file, Enums::EvidenceType::FileDownload);
        const QString domain = event->domain;
        if (!k->recordEvent(event, false))
            return abandon(QStringLiteral("download_event_failed"),
                           QString::fromLatin1(CustodyText::NotRecorded).arg(d->finalPath));
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        QString summaryError;
        const QString summary =
            file->fileInfo()->saveSummaryJson(d->finalPath, QString(), k->m_session.get(), true, d->downloadUrl, domain,
                                              QString(), QString(), false, &summaryError);
        if (summary.isEmpty() || !isNonEmptyArtifact(summary, QStringLiteral("file download summary")))
            return abandon(
                QStringLiteral("download_summary_failed"),
                !summaryError.isEmpty()
                    ? summaryError
                    : QString::fromLatin1(CustodyText::FileMissingOrEmpty).arg(d->finalPath + FileInfo::SummarySuffix),
                Advice::FixTheCause);
        QString error;
        if (!DownloadedFileNaming::enrichSummary(summary, d->proposedName, d->stamp, &error,
                                                 d->secure ? d->password : QString())) {
            if (d->secure)
                return abandon(QStringLiteral("secure_download_summary_failed"),
                               error.isEmpty() ? QString::fromLatin1(StoredReason::CaptureIncomplete) : error,
                               Advice::FixTheCause);
            qWarning() << "Downloaded file display name was not saved" << error;
        }
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        auto* summaryFile = new EvidenceFile(summary, k->m_storage->AcquisitionDirecotry(),
                                             Enums::EvidenceType::Summary, d->evidenceId, k);
        if (!k->recordEvent(new Event(Enums::EventType::System, QLatin1String(CustodyText::SummarySaved),
                                      d->downloadUrl, QString(), agent, QString(), title, QString(), summaryFile,
                                      Enums::EvidenceType::FileDownload),
                            false))
            return abandon(QStringLiteral("download_summary_event_failed"),
                           QString::fromLatin1(CustodyText::NotRecorded).arg(summary));
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        // The page's archive and source, where there is a page and the capture
        // observes it; else the evidence is the file alone, and says so.
        QString withoutPage;
        if (d->noPageShown) {
            withoutPage = QLatin1String(CustodyText::DownloadWithoutPage);
        } else if (!WebEngineLayer::instance()->isAttached(d->view)) {
            const QString shown = WebEngineLayer::withoutMarker(d->pageUrl.toString());
            withoutPage = QString::fromLatin1(CustodyText::DownloadUnobserved)
                              .arg(shown.isEmpty() ? QStringLiteral("about:blank") : shown);
        }
        if (withoutPage.isEmpty()) {
            k->m_forensics->takeMSHTML(d->view, Enums::MSHTMLRequestTypes::Start);
            if (!self || d->finished || !owned())
                return;
            k->m_forensics->takeSource(QVariant::fromValue(static_cast<QObject*>(d->view.data())),
                                       QVariant::fromValue(0), false, true);
            if (!self || d->finished || !owned())
                return;
        } else {
            qWarning().noquote() << "File download evidence without the page's archive and source:" << d->evidenceId
                                 << withoutPage;
            if (!k->recordEvent(new Event(Enums::EventType::System, withoutPage, d->downloadUrl, QString(), agent,
                                          QString(), title, QString(), Enums::EvidenceType::FileDownload),
                                false))
                return abandon(QStringLiteral("download_event_failed"),
                               QString::fromLatin1(CustodyText::NotRecorded).arg(d->finalPath));
            if (!owned())
                return abandon(QStringLiteral("evidence_replaced"));
        }
        k->m_forensics->CurrentSide = d->rightSide ? Enums::SideTypes::Right : Enums::SideTypes::NoSide;
        const bool finalised = !k->m_forensics->pageShotCancelled() && k->finalizePreparedEvidence(d->downloadUrl);
        if (!self || d->finished || !owned())
            return;
        // A sealing that named its cause told it already.
        if (!finalised)
            return abandon(QStringLiteral("download_finalization_failed"),
                           QString::fromLatin1(StoredReason::CaptureIncomplete));
        d->finished = true;
        k->m_downloadGiveUps.remove(d->transferKey);
        if (k->m_transfers)
            k->m_transfers->kept(d->transferKey, d->evidenceId,
                                 QString(d->finalPath).remove(k->m_storage->AcquisitionDirecotry()));
        k->addEvidenceMetaIfNeeded();
        if (owned()) {
            if (k->m_standaloneDownloadId == d->evidenceId && k->m_standaloneDownloadGeneration == d->generation) {
                k->m_pendingSecureDownloadCancel = nullptr;
                k->m_standaloneDownloadId.clear();
            }
            k->returnToIdle();
        }
        if (d->context)
            d->context->deleteLater();
    };

    // The archive's failure is told where the system did not take its file.
    const auto packed = [self, d, abandon, owned, complete](bool ok, const QString& archiveError) {
        if (!self || d->finished)
            return;
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        const QString archive = d->temporaryFolder->filePath(QStringLiteral("secure.7z"));
        if (!ok) {
            const QString refused =
                d->cancelled->load()
                    ? QString()
                    : SystemReason::storeRefusal(d->temporaryFolder->path(), archive, SystemReason::TrialBytes);
            if (refused.isEmpty() && !archiveError.isEmpty())
                qWarning().noquote() << "Secure download archive not packed:" << archiveError;
            return abandon(QStringLiteral("secure_download_archive_failed"),
                           !refused.isEmpty()        ? refused
                           : !archiveError.isEmpty() ? archiveError
                                                     : QString::fromLatin1(StoredReason::CaptureIncomplete),
                           Advice::FixTheCause);
        }
        QString refused;
        if (!standalonePublish(archive, d->finalPath, &refused))
            return abandon(QStringLiteral("secure_download_publish_failed"), refused, Advice::FixTheCause);
        complete();
    };

    const auto gate = [self, d, abandon, owned, pageUnchanged, complete, packed] {
        if (!self || d->finished)
            return;
        if (!owned())
            return abandon(QStringLiteral("evidence_replaced"));
        if (d->failed || d->completing || !d->baselineFinished || !d->baselineSucceeded ||
            (d->transferRequired && !d->transferFinished))
            return;
        d->completing = true;
        self->m_downloadCompleting = true;
        if (!d->secure)
            return complete();
        if (!pageUnchanged())
            return abandon(QStringLiteral("document_changed"), QString::fromLatin1(StoredReason::PageLeft));
        QByteArray bytes;
        if (!d->request || !d->profile ||
            !WebEngineProfileExtension::of(d->profile)->takeMemoryDownloadData(d->request, bytes))
            return abandon(QStringLiteral("secure_download_body_unavailable"),
                           QString::fromLatin1(StoredReason::CaptureIncomplete));
        qInfo() << "Secure download memory transfer completed" << d->evidenceId << "bytes" << bytes.size();
        // The packing's result and, when it failed, the archiver's reason.
        using Packing = QPair<bool, QString>;
        auto* watcher = new QFutureWatcher<Packing>(self);
        connect(watcher, &QFutureWatcher<Packing>::finished, self, [watcher, packed] {
            Packing result{false, QString()};
            try {
                result = watcher->result();
            } catch (...) {
                result = {false, QString()};
            }
            watcher->deleteLater();
            packed(result.first, result.second);
        });
        const QString archive = d->temporaryFolder->filePath(QStringLiteral("secure.7z"));
        watcher->setFuture(QtConcurrent::run([archive, bytes, name = d->proposedName, password = d->password,
                                              cancelled = d->cancelled, folder = d->temporaryFolder] {
            Q_UNUSED(folder)
            if (cancelled->load())
                return Packing{false, QString()};
            Bit7zWrapper archiver;
            const bool ok = archiver.compressSecureData(archive, bytes, name, password,
                                                        [cancelled](quint64) { return !cancelled->load(); });
            return Packing{ok && !cancelled->load(), ok ? QString() : archiver.lastCompressionError()};
        }));
    };

    connect(request, &QWebEngineDownloadRequest::stateChanged, context, [self, d, abandon, owned, gate](int state) {
        if (!self || d->finished)
            return;
        if (state == QWebEngineDownloadRequest::DownloadCompleted) {
            // The layer reads a memory download back once the request reports
            // its end, right after this state change.
            QTimer::singleShot(0, d->context, [d, gate] {
                if (!d->failed)
                    d->transferFinished = true;
                gate();
            });
        } else if (state == QWebEngineDownloadRequest::DownloadCancelled ||
                   state == QWebEngineDownloadRequest::DownloadInterrupted) {
            // A file that the system did not take is told as a capture's is:
            // that is why it ended, whatever the engine calls it (a folder it
            // cannot make ends the download as if the user had cancelled it).
            const QString notStored =
                d->request && !d->secure ? DownloadInterruptReason::storeFailure(*d->request, d->finalPath) : QString();
            if (!notStored.isEmpty())
                return abandon(QStringLiteral("download_not_stored"), notStored, Advice::FixTheCause);
            // Else the engine ended the transfer (the network, the server) or,
            // in a secure session, the in-memory limit did; a cancel of the
            // program's own (its end, the capture's cancel) is no failure.
            QString ended;
            Advice advice = Advice::TryAgain;
            if (d->request) {
                QQuickWebEngineProfile* profile = d->profile;
                const QString memoryReason =
                    profile ? WebEngineProfileExtension::of(profile)->memoryDownloadError(d->request) : QString();
                qWarning() << "File download transport ended"
                           << "state"
                           << standaloneEnumKey(QMetaEnum::fromType<QWebEngineDownloadRequest::DownloadState>(), state)
                           << "reason" << DownloadInterruptReason::name(*d->request)
                           << DownloadInterruptReason::text(*d->request) << "memoryReason" << memoryReason;
                ended = memoryReason.isEmpty() ? DownloadInterruptReason::transferFailure(*d->request) : memoryReason;
                // A limit of the session's own: taken again, the file meets it again.
                if (!memoryReason.isEmpty())
                    advice = Advice::None;
            }
            abandon(QStringLiteral("download_terminal_failure"),
                    ended.isEmpty() ? QString::fromLatin1(StoredReason::CaptureIncomplete) : ended, advice);
        }
    });

    // The session's end tells the download it cuts off; the person's own cancel is no failure.
    m_pendingSecureDownloadCancel = [abandon](const QString& told) {
        abandon(QStringLiteral("capture_cancelled"), told, Advice::None);
    };
    m_standaloneRequestId = request->id();
    // The engine took a transfer that broke off (the network, the server) again by itself.
    m_downloadGiveUps.insert(d->transferKey, [abandon](const QString& engineReason) {
        qWarning() << "File download transport ended"
                   << "state"
                   << "requested again" << engineReason;
        abandon(QStringLiteral("download_terminal_failure"),
                QString::fromLatin1(StoredReason::TransferEnded).arg(engineReason));
    });
    m_standaloneDownloadId = d->evidenceId;
    m_standaloneDownloadName = d->proposedName;
    m_standaloneDownloadUrl = d->downloadUrl;
    m_standaloneDownloadGeneration = d->generation;

    const QString incomplete = QString::fromLatin1(StoredReason::CaptureIncomplete);
    connect(request, &QObject::destroyed, context,
            [abandon, incomplete] { abandon(QStringLiteral("download_request_destroyed"), incomplete); });
    connect(profile, &QObject::destroyed, context,
            [abandon, incomplete] { abandon(QStringLiteral("download_profile_destroyed"), incomplete); });
    // The tab that offered the file closed.
    connect(view, &QObject::destroyed, context,
            [abandon] { abandon(QStringLiteral("document_destroyed"), QString::fromLatin1(StoredReason::PageLeft)); });
    connect(view, &QQuickWebEngineView::urlChanged, context,
            [abandon] { abandon(QStringLiteral("document_changed"), QString::fromLatin1(StoredReason::PageLeft)); });
    connect(view, &QQuickWebEngineView::loadingChanged, context, [abandon](const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
            abandon(QStringLiteral("document_reload"), QString::fromLatin1(StoredReason::PageLeft));
    });
    connect(view, &QQuickWebEngineView::renderProcessTerminated, context,
            [abandon] { abandon(QStringLiteral("renderer_unavailable")); });

    // The picture is of the page that offered the file, without the window's
    // notices of the download around or over it.
    prepareEvidenceBaseline(
        view, view, nullptr,
        [d, abandon, gate](bool ok) {
            // A picture that could not be stored told its own cause.
            if (!ok)
                return abandon(QStringLiteral("baseline_unavailable"),
                               QString::fromLatin1(StoredReason::CaptureIncomplete));
            if (!d->failed) {
                d->baselineFinished = true;
                d->baselineSucceeded = true;
            }
            gate();
        },
        QRect(), QSize(-1, -1), rightSide, false, true, 0);
    if (request->state() == QWebEngineDownloadRequest::DownloadRequested && !d->finished)
        request->accept();
}

bool Kalvent::deferSessionEndForDownload(int reason)
{
    if (!m_downloadCompleting || m_closing)
        return false;
    qInfo() << "The session ends once the evidence of the download whose file has arrived is done";
    m_pendingDownloadEndReason = reason;
    return true;
}

void Kalvent::downloadCompletionEnded()
{
    m_downloadCompleting = false;
    if (m_pendingDownloadEndReason < 0)
        return;
    const int reason = m_pendingDownloadEndReason;
    m_pendingDownloadEndReason = -1;
    // Once the nested steps of the completion have returned.
    QTimer::singleShot(0, this, [this, reason] { endSession(reason); });
}

// The end of a browser run: an acquisition is packaged (meta, hash list,
// archive, finalisation) and listed in its case, or listed as corrupted with
// every source kept; a review is cleaned up.

#include "manager/control/KalventController.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/logging/MessageLog.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/Event.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/KnownDigests.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/ActionAudit.h"
#include "core/services/ServiceSettings.h"
#include "manager/control/FutureWait.h"
#include "manager/control/SessionProcesses.h"
#include "manager/launch/AcquisitionRunRecord.h"
#include "manager/launch/LateCustodyRows.h"
#include "manager/launch/NetworkDump.h"
#include "manager/settings/Configuration.h"
#include "shared/domaincache/AcquisitionDomainCache.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QTimer>
#include <QUrlQuery>
#include <QtConcurrentRun>

#include <memory>
#include <utility>

namespace {

// The longest wait for the cloud workspace's answer to a status report, unless
// the service settings give another positive one.
constexpr int CompletionCloudStatusTimeoutMs = 15000;

int completionCloudStatusTimeoutMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::CloudStatusTimeoutMs).toInt(&ok);
    return ok && value > 0 ? value : CompletionCloudStatusTimeoutMs;
}
constexpr int CompletionScreenType = 3;
const QString CompletionVersion = QStringLiteral("6.4.6110.4");

void completionAddWarning(QString& warnings, const QString& warning)
{
    if (warning.isEmpty())
        return;
    if (!warnings.isEmpty())
        warnings += QStringLiteral("\n\n");
    warnings += warning;
}

void completionSaveSummary(const QString& path, const SessionInfo* session, KnownDigests* digests)
{
    FileInfo info{QFileInfo(path), nullptr, digests};
    info.saveSummaryJson(path, QString(), session, false, QString(), QString(), QString(), QString(), false);
}

// Runs each sealing step on the pool while the interface thread keeps drawing.
bool completionRunStep(const AcquisitionFinalizer::Step& step)
{
    return runWithEvents(step);
}

} // namespace

void KalventController::cleanUpAfterAcq()
{
    endTor();
    if (m_networkDump) {
        m_networkDump->stop();
        m_captureStart.captureFile = m_networkDump->captureFile();
        m_captureStart.finishedAt = QDateTime::currentDateTimeUtc();
        m_captureStart.notes = m_networkDump->startNotes();
        const NetworkDump::Failure failure = m_networkDump->failure();
        if (failure.failed()) {
            m_captureStart.failureNote = failure.note();
            m_captureStart.failureTime = failure.time;
            m_captureStart.failureReason = failure.reason;
            m_captureStart.failureCaptured = failure.captured;
        }
    }
    m_networkDump.reset();
    // The browser takes the connection's close for its case manager's end: it
    // goes only with the browser.
    if (m_sessionChannel && m_browserProcess.state() == QProcess::NotRunning)
        m_sessionChannel->abort();
    m_sessionChannel = nullptr;
    endBrowserSession();
}

void KalventController::endBrowserSession()
{
    const SessionProcesses::Leader leader = m_browserSession;
    m_browserSession = {};
    // Nothing left, as after a browser that ended in order: no wait.
    if (SessionProcesses::members(leader).isEmpty())
        return;
    // A recorder finishes its file meanwhile; the packaging comes after.
    const int ended = [&] {
        const QFuture<int> ending = QtConcurrent::run([leader] {
            return SessionProcesses::end(leader, SessionProcesses::GraceMs, SessionProcesses::KillWaitMs);
        });
        waitWithEvents(ending);
        return ending.result();
    }();
    qInfo().noquote() << "Processes left by the browser session ended:" << ended;
}

void KalventController::BrowserFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    restoreScreenCaptureManager();
    QJsonObject record;
    record.insert(QStringLiteral("caseId"), m_session->caseId());
    record.insert(QStringLiteral("acquisitionId"), m_session->acquisitionId());
    record.insert(QStringLiteral("review"), m_reviewMode);
    record.insert(QStringLiteral("exitCode"), exitCode);
    record.insert(QStringLiteral("exitStatus"), int(exitStatus));
    ActionAudit::write(QStringLiteral("browser_finished"), record);

    if (m_startupCompleting) {
        m_browserFinishedDuringStartup = true;
        m_deferredExitCode = exitCode;
        m_deferredExitStatus = int(exitStatus);
        return;
    }
    // Whatever the run's end, nothing it started outlives it.
    endBrowserSession();
    if (!m_reviewMode) {
        if (m_startupCancelled)
            return;
        if (screenAcquisitionPending()) {
            cancelAcquisitionStartup();
            return;
        }
        if (exitStatus == QProcess::NormalExit && exitCode == 78 && !m_readyAccepted) {
            qInfo() << "Browser startup cancelled; acquisition was not created";
            cancelAcquisitionStartup();
            return;
        }
    }
    closeAcquisitionStartupServer();
    const quint64 generation = m_startupGeneration;
    // From here to the end of the packaging the program does not end.
    m_finishingAcquisition = true;
    const auto finished = qScopeGuard([this] { m_finishingAcquisition = false; });
    // A case manager that ends while it seals leaves that said for its next start.
    if (!m_reviewMode && !m_runRecordPath.isEmpty())
        writeRunRecord(int(AcquisitionRunRecord::Stage::Sealing));
    cleanUpAfterAcq();
    // With what the capture's stop found.
    if (!m_reviewMode && !m_runRecordPath.isEmpty())
        writeRunRecord(int(AcquisitionRunRecord::Stage::Sealing));
    m_configuration->ReloadAsk4Comment();
    setStatus(tr("Creating Forensic\nAcquisition Package"));
    if (m_session->isKasm())
        openGuideWindow();

    qInfo() << "Browser finished";
    qInfo().noquote() << "exitCode: " + QString::number(exitCode) + " exitStatus: " +
                             QLatin1String(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus));
    // A crash, or a kill: Qt gives the signal as the exit code.
    const bool crashed = exitStatus != QProcess::NormalExit;
    const QByteArray errors = crashed ? m_browserProcess.readAllStandardError() : QByteArray();
    // A review only reads the acquisition: its end loses nothing, and one that
    // was not asked for is told to the user.
    const bool reviewEndedUnexpectedly = m_reviewMode && crashed && !m_reviewWindowControl.closeRequested();
    if (reviewEndedUnexpectedly)
        qWarning().noquote()
            << QStringLiteral(
                   "The review browser ended unexpectedly, by signal %1; the acquisition's files are untouched")
                   .arg(exitCode);
    // Its own log lines at their levels; what else it wrote (the engine's) tells
    // of an end that was not asked for, else it is information.
    if (m_reviewMode)
        MessageLog::writeChildLines(QStringLiteral("Review browser"), errors,
                                    reviewEndedUnexpectedly ? QtWarningMsg : QtInfoMsg);
    else
        MessageLog::writeChildLines(QStringLiteral("Browser"), errors, QtCriticalMsg);

    if (m_reviewMode) {
        cleanUpAfterReview();
        callView("closeSpinner");
        if (reviewEndedUnexpectedly)
            callView("showMessage", tr("Review ended unexpectedly"),
                     tr("The review window ended unexpectedly. The acquisition's files are untouched: a review only "
                        "reads them. You can open the review again."));
        if (generation == m_startupGeneration)
            m_systemGuard.deactivate();
        return;
    }
    finishAcquisition(exitCode, exitStatus, generation);
}

void KalventController::finishAcquisition(int exitCode, QProcess::ExitStatus exitStatus, quint64 generation)
{
    // Whichever way the end goes (sealed, or listed as corrupted with its
    // sources), nothing is left for a later start. An acquisition sealed with
    // warnings as the program ends keeps its record for the next start, which
    // shows them. Settled before what follows the sealing (an automated run
    // closes its case, which packs the case folder), and on every return.
    bool keepRecord = false;
    const auto settleRunRecord = [this, &keepRecord] {
        if (keepRecord)
            m_runRecordPath.clear();
        else
            removeRunRecord();
    };
    const auto forgetRun = qScopeGuard(settleRunRecord);
    Acquisition* acquisition = m_launchedAcquisition;
    if (!acquisition || !m_selectedCase || !m_storage) {
        qCritical() << "Browser finished without a launched acquisition and a selected case";
        callView("closeSpinner");
        if (generation == m_startupGeneration)
            m_systemGuard.deactivate();
        return;
    }
    const auto option = [acquisition](QLatin1StringView key) { return acquisition->Meta.value(key); };
    m_session->setAcquisitionId(acquisition->uid());
    m_session->setAcquisitionType(acquisition->typeName());
    m_session->setScreenCaptureDetails(
        acquisition->type() == CompletionScreenType ? option(AcquisitionMetaKeys::ScreenCaptureMode) : QString(),
        option(AcquisitionMetaKeys::ScreenCaptureProcessName), option(AcquisitionMetaKeys::ScreenCaptureWindowTitle),
        option(AcquisitionMetaKeys::ScreenCaptureMonitorName),
        option(AcquisitionMetaKeys::ScreenCaptureMonitorResolution), option(AcquisitionMetaKeys::ScreenCaptureRegion));
    m_session->setCaseId(m_selectedCase->internalId());

    const QString databasePath = m_storage->AcquisitionDbFile();
    qDebug().noquote() << databasePath;
    if (!QFileInfo::exists(databasePath)) {
        qCritical().noquote() << "Acquisition database is missing; preserving and exposing the raw acquisition as "
                                 "recoverable"
                              << databasePath;
        qInfo().noquote() << QString::fromLocal8Bit(m_browserProcess.readAllStandardError());
        recoverAcquisition();
        callView("closeSpinner");
        callView("showMessage", tr("ACQUISITION RECOVERY REQUIRED"),
                 tr("The acquisition database is missing. Original files were preserved, and the acquisition "
                    "remains listed as corrupted so it can be recovered or removed explicitly."));
        settleRunRecord();
        completeAcquisition();
        return;
    }
    qInfo() << "acquisition accepted";

    // Preparation.
    const QString errorsFile = m_storage->AcquisitionErrorsFile();
    QString warnings;
    if (QFileInfo::exists(errorsFile))
        warnings = QString::fromUtf8(FileSystemUtil::readFile(errorsFile));
    const bool errorLogHasContent = !warnings.trimmed().isEmpty();

    // Every file of the acquisition is read once for its digests, off this
    // thread: the summaries of the network artifacts and the meta data's facts
    // of its files first, the chain of custody and the hash list from what
    // was read.
    KnownDigests digests;
    QMap<QString, QString> fileMeta;
    {
        const SessionInfo* session = m_session.data();
        const Storage& storage = *m_storage;
        const QString captureTool = m_configuration->tsharkPath;
        runWithEvents([&] {
            // A file that is not there has no summary: a mail or a screen
            // session writes no TLS key log.
            for (const QString& artifact :
                 {storage.ArtifactsNetworkTSharkPCAPNGFile(), storage.ArtifactsNetworkTSharkLogFile(),
                  storage.ArtifactsNetworkApplicationHarFile(), storage.ArtifactsBrowserSSLLog()}) {
                if (QFileInfo(artifact).isFile())
                    completionSaveSummary(artifact, session, &digests);
            }
            fileMeta = AcquisitionMetaOperations::FileMeta(
                *acquisition, storage, storage.ArtifactsNetworkTSharkPCAPNGFile(), captureTool, &digests);
            return true;
        });
    }

    acquisition->setVersion((m_session->isKasm() ? QStringLiteral("C") : QStringLiteral("D")) + CompletionVersion);
    // The user agent stays the one the session was started with (set at launch).
    acquisition->openDb(databasePath, false);
    acquisition->Database->GetEvidences4Manager(acquisition, m_storage);
    // A capture that started late or failed is in the chain of custody too (its
    // note is already in the errors file and the warnings).
    const CaptureStartRecord captureStart = std::exchange(m_captureStart, {});
    QStringList captureNotes = captureStart.notes;
    if (!captureStart.failureNote.isEmpty()) {
        // Its time and reason also go to the report and the details.
        acquisition->Meta.insert(AcquisitionMetaKeys::PCAPFailureTime,
                                 QString::number(captureStart.failureTime.toMSecsSinceEpoch()));
        acquisition->Meta.insert(AcquisitionMetaKeys::PCAPFailureReason, captureStart.failureReason);
        // The browser recorded it when it was told; here only what it could not
        // record (told too late, gone, or the failure came at the stop).
        bool recorded = false;
        if (!acquisition->Database->HasEvent(Enums::EventType::Exception, captureStart.failureNote, &recorded))
            qCritical().noquote() << "The chain of custody could not be read for the capture's failure; it is "
                                     "recorded again:"
                                  << acquisition->Database->lastError();
        if (!recorded)
            captureNotes << captureStart.failureNote;
    }
    // The rows that only the case manager writes, after the browser's last, in
    // their order in time: the packet capture as finished when tshark was
    // stopped, the engine's TLS key log and NetLog, the capture's problems, and
    // the session's videos, which their recorder finished before, as named
    // now. They go to every form of the custody before anything is sealed.
    // An interrupted acquisition ended with its browser's last row, not when a
    // later start seals it.
    const QDateTime endedBeforeSealing =
        m_interruptionNote.isEmpty() ? QDateTime() : acquisition->Database->GetLastEventTimeStamp();
    LateCustodyRows custody(acquisition->Database.data(), m_session, *m_storage, captureStart.publicAddress, &digests);
    if (acquisition->doNetworkTraffic())
        custody.addFinishedFile(captureStart.captureFile, CustodyText::SystemTrafficFinalized, captureStart.finishedAt);
    // The engine's own network records, which it wrote until its browser ended.
    custody.addFinishedFile(m_storage->ArtifactsBrowserSSLLog(), CustodyText::TlsKeyLogFinalized, QDateTime());
    if (acquisition->doChromiumNetLog())
        custody.addFinishedFile(m_storage->ArtifactsBrowserNetLog(), CustodyText::NetLogFinalized, QDateTime());
    for (const QString& note : std::as_const(captureNotes))
        custody.add(std::make_unique<Event>(Enums::EventType::Exception, note, Enums::EvidenceType::Unknown));
    if (acquisition->doVideoRecording()) {
        const QDir folder(m_storage->AcquisitionDirecotry());
        for (const QString& name :
             folder.entryList({acquisition->uid() + QStringLiteral("-Video*.mp4")}, QDir::Files, QDir::Name))
            custody.addFinishedFile(folder.filePath(name), CustodyText::VideoFinalized, QDateTime());
    }
    // An acquisition that an ended case manager left says so last, as it is
    // sealed; the report says it too.
    if (!m_interruptionNote.isEmpty()) {
        custody.add(
            std::make_unique<Event>(Enums::EventType::Exception, m_interruptionNote, Enums::EvidenceType::Unknown));
        acquisition->Meta.insert(AcquisitionMetaKeys::Interruption, m_interruptionNote);
    }
    custody.writeLogs();
    for (const QString& problem : custody.problems())
        completionAddWarning(warnings, problem);

    QStringList expectedPackages;
    for (const QList<QObject*>* list :
         {&acquisition->evidences(), &acquisition->mails(), &acquisition->evidencesArchive()}) {
        for (QObject* object : *list) {
            auto* evidence = qobject_cast<Evidence*>(object);
            if (!evidence || evidence->uid().isEmpty())
                continue;
            const QString package =
                QDir(m_storage->EvidenceRootDirectory()).filePath(evidence->uid() + QStringLiteral(".zip"));
            if (!expectedPackages.contains(package))
                expectedPackages.append(package);
        }
    }
    qDebug() << "currentAcquisition->Database->GetEvidences" << acquisition->evidencesArchive().size();

    const QDateTime lastEvent =
        endedBeforeSealing.isValid() ? endedBeforeSealing : acquisition->Database->GetLastEventTimeStamp();
    m_selectedCase->setLastEdit(lastEvent);
    acquisition->setEndedAt(lastEvent);
    m_selectedCase->updateInDb();

    qDebug() << "collecting meta";
    acquisition->Meta.insert(AcquisitionMetaKeys::ChromiumNetLogIncomplete,
                             exitCode != 0 || exitStatus != QProcess::NormalExit ? QStringLiteral("1")
                                                                                 : QStringLiteral("0"));
    const Proxy* configured = m_configuration->proxy.data();
    // The case manager holds no Tor or I2P route of its own.
    const QString proxyAddress = configured && configured->enabled() ? configured->ip() : QStringLiteral("Disabled");
    endTor();
    if (AcquisitionMetaOperations::CollectMeta(acquisition->Database.data(), m_session, m_storage, acquisition,
                                               fileMeta, proxyAddress) == 0) {
        acquisition->setName(QStringLiteral("Corrupted") + QLatin1Char(' ') + acquisition->name());
        acquisition->setCorrupted(true);
        acquisition->setVersion(QString());
        AcquisitionMetaOperations::AddCorrupted(acquisition->Database.data(), acquisition->uid(), acquisition->name());
        if (m_session->isKasm())
            reportCloudAcquisitionCorrupted();
    }
    acquisition->announceMetaChanged();

    // Packaging on the pool while this thread keeps processing events.
    QString cacheError;
    QString archiveFailure;
    ArchiveValidationToken token;
    const QString copyFolder = m_configuration->acquisitionCopyFolder;
    const auto showStatus = statusFromAnyThread();
    const QString acquisitionFolder = m_storage->AcquisitionDirecotry();
    const QString hashList = m_storage->AcquisitionTreeFile();
    Storage* storage = m_storage.data();
    KnownDigests* known = &digests;
    QFuture<bool> packaging = QtConcurrent::run([=, &cacheError, &archiveFailure, &token] {
        ArchiveRecoveryReport report;
        report.root = acquisitionFolder;
        for (const QString& package : expectedPackages) {
            const QFileInfo info(package);
            if (!info.isFile() || info.isSymLink() || info.size() < 1)
                report.add(
                    QStringLiteral("expected-evidence-package"), package,
                    QStringLiteral("An evidence package recorded in the database is missing, empty, or not a regular "
                                   "file. Available source files will still be archived."),
                    QStringLiteral("missing-package"));
        }
        showStatus(tr("Removing Temporary Domain Data"));
        if (!AcquisitionDomainCache::remove(acquisitionFolder, &cacheError)) {
            qWarning().noquote() << "Temporary domain data cleanup failed; continuing acquisition packaging while "
                                    "preserving the retained cache:"
                                 << cacheError;
            report.add(QStringLiteral("temporary-cleanup"), AcquisitionDomainCache::cacheRoot(acquisitionFolder),
                       cacheError, QStringLiteral("excluded-cache-retained"));
        }
        const bool listed = AcquisitionHashList::TryCreateHashList(
            hashList, true, [showStatus](int percent) { showStatus(tr("Creating File Hashes\n%1%").arg(percent)); },
            &report, known);
        if (!listed)
            report.add(
                QStringLiteral("hash-list"), hashList,
                QStringLiteral("The forensic hash list could not be written. Available source files will still be "
                               "archived."),
                QStringLiteral("hash-list-unavailable"));
        const bool archived = AcquisitionArchive::CreateArchive(
            storage,
            [showStatus](quint64 percent) {
                showStatus(tr("Creating Archive\n%1%").arg(percent));
                return true;
            },
            &token, copyFolder, &report);
        if (archived)
            showStatus(tr("Creating Report"));
        else
            archiveFailure =
                tr("The acquisition archive could not be created. Original acquisition files were preserved.");
        return archived;
    });
    waitWithEvents(packaging);

    if (!packaging.result()) {
        qCritical().noquote() << "Acquisition package creation failed; preserving acquisition directory"
                              << acquisitionFolder << "archive" << m_storage->AcquisitionArchive() << archiveFailure
                              << token.problem;
        recoverAcquisition();
        callView("closeSpinner");
        callView("showMessage", tr("ACQUISITION PACKAGING FAILED"), archiveFailure);
        if (generation == m_startupGeneration)
            m_systemGuard.deactivate();
        if (!m_automationFile.isEmpty())
            endFailedAutomatedRun(
                QStringLiteral("the acquisition %1 could not be packaged: %2").arg(acquisition->uid(), archiveFailure));
        return;
    }

    completionAddWarning(warnings, token.copyWarning);
    completionAddWarning(warnings, token.packagingWarning);
    const bool customReport = m_configuration->customReportLogoEnabled();
    AcquisitionFinalizer::Outcome outcome;
    const bool finalized =
        AcquisitionFinalizer::Finalize(acquisition, m_session.data(), m_storage.data(), m_telemetry, QString(), true,
                                       QString(), customReport ? m_configuration->customReportLogo() : QString(),
                                       customReport ? m_configuration->customReportTitle() : QString(),
                                       customReport ? m_configuration->customReportSubtitle() : QString(), &token,
                                       &outcome, completionRunStep, &digests);
    if (!finalized) {
        qCritical().noquote() << "Acquisition finalization failed; source artifacts were preserved" << acquisitionFolder
                              << outcome.problem;
        recoverAcquisition();
        callView("closeSpinner");
        callView("showMessage", tr("ACQUISITION FINALIZATION FAILED"),
                 tr("The acquisition could not be finalized. Original evidence packages and source files were "
                    "preserved, and the acquisition remains listed as corrupted for recovery."));
        if (generation == m_startupGeneration)
            m_systemGuard.deactivate();
        if (!m_automationFile.isEmpty())
            endFailedAutomatedRun(QStringLiteral("the acquisition %1 could not be finalized: %2")
                                      .arg(acquisition->uid(), outcome.problem));
        return;
    }
    // A failed time stamp leaves the package sound but is never passed over in silence.
    for (const QString& problem : std::as_const(outcome.timeStampProblems))
        completionAddWarning(warnings, problem);

    const QString cache = AcquisitionDomainCache::cacheRoot(acquisitionFolder);
    if (!cacheError.isEmpty() && (QFileInfo::exists(cache) || QFileInfo(cache).isSymLink()))
        completionAddWarning(warnings,
                             tr("Temporary domain data could not be removed, but the acquisition was archived "
                                "successfully. The retained temporary data will be removed after review if possible, "
                                "or it can be removed after closing the application.\n%1")
                                 .arg(cacheError));

    if (!m_selectedCase->acquisitions().contains(acquisition))
        m_selectedCase->AddAcquisition(acquisition);
    m_acquisitionTable->UpdateData(m_selectedCase->acquisitions());
    setSelectedAcqRow(-1);
    const int row = int(m_acquisitionTable->GetTableModel()->rows.indexOf(acquisition));
    setSelectedAcqRow(row);
    acquisitionChanged(row);
    if (m_caseTable)
        m_caseTable->UpdateRow(m_caseTable->selectedRow);
    callView("closeSpinner");

    const AcquisitionRunRecord::Completion completion{m_storage->AcquisitionArchive(),
                                                      errorLogHasContent ? QFileInfo(errorsFile).fileName() : QString(),
                                                      !token.packagingWarning.isEmpty(), warnings};
    logCompletion(acquisition->uid(), completion);
    m_reviewReasons = showCompletion(acquisition->uid(), completion);
    // Nobody sees what a program that ends shows: its next start shows it.
    if (m_endRequested && !warnings.isEmpty() && !m_runRecordPath.isEmpty()) {
        AcquisitionRunRecord::Entry entry = AcquisitionRunRecord::describe(
            *acquisition, m_selectedCase->internalId(), AcquisitionRunRecord::Stage::Sealed, 0, 0, QString());
        entry.completion = completion;
        QString error;
        if (AcquisitionRunRecord::write(m_runRecordPath, entry, &error))
            keepRecord = true;
        else
            qCritical().noquote() << "The warnings of an acquisition sealed as the case manager ends could not be "
                                     "kept for its next start:"
                                  << m_runRecordPath << error;
    }
    settleRunRecord();
    completeAcquisition();
}

void KalventController::recoverAcquisition()
{
    Acquisition* acquisition = m_launchedAcquisition;
    if (!acquisition || !m_selectedCase)
        return;
    acquisition->setCorrupted(true);
    acquisition->setVersion(QString());
    const QString corrupted = QStringLiteral("Corrupted");
    if (!acquisition->name().startsWith(corrupted)) {
        const QString name = acquisition->name().trimmed();
        acquisition->setName(name.isEmpty() ? corrupted : corrupted + QLatin1Char(' ') + name);
    }
    const QString databasePath = m_storage->AcquisitionDbFile();
    if (!acquisition->Database)
        acquisition->Database =
            AcquisitionDatabase::create(databasePath, acquisition->uid(), 0, !QFileInfo::exists(databasePath));
    if (!acquisition->Database->isReady() ||
        !AcquisitionMetaOperations::AddCorrupted(acquisition->Database.data(), acquisition->uid(), acquisition->name()))
        qCritical().noquote() << "Acquisition recovery remains in memory only; corrupted state could not be persisted"
                              << acquisition->uid() << databasePath;
    if (!m_selectedCase->acquisitions().contains(acquisition))
        m_selectedCase->AddAcquisition(acquisition);
    m_acquisitionTable->UpdateData(m_selectedCase->acquisitions());
    if (m_caseTable)
        m_caseTable->UpdateRow(m_caseTable->selectedRow);
}

void KalventController::reportCloudAcquisitionCorrupted()
{
    QUrl address(ServiceSettings::value(ServiceSettings::CloudStatusService));
    address.setPath(QStringLiteral("/functions/v1/duvuruz/update-acquisition-status"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("sessionId"), m_systemVars->cloudSessionId);
    query.addQueryItem(QStringLiteral("status"), QStringLiteral("Corrupted"));
    address.setQuery(query);
    QNetworkRequest request(address);
    request.setRawHeader("Authorization", "Bearer " + m_session->token().toUtf8());
    QNetworkAccessManager network;
    QNetworkReply* reply = network.post(request, QByteArray());
    QEventLoop waiting;
    connect(reply, &QNetworkReply::finished, &waiting, &QEventLoop::quit);
    const int timeoutMs = completionCloudStatusTimeoutMs();
    QTimer::singleShot(timeoutMs, &waiting, &QEventLoop::quit);
    if (!reply->isFinished())
        waiting.exec();
    qDebug().noquote() << reply->url().toString() << QString::fromUtf8(reply->readAll());
    // The outcome changes nothing, but a report that did not arrive is logged.
    if (!reply->isFinished())
        qWarning().noquote() << "Cloud status report failed: no answer within" << timeoutMs << "ms";
    else if (reply->error() != QNetworkReply::NoError)
        qWarning().noquote() << "Cloud status report failed:" << reply->errorString();
    reply->abort();
    reply->deleteLater();
}

void KalventController::BrowserError(QProcess::ProcessError error)
{
    restoreScreenCaptureManager();
    const QString errorName = QLatin1String(QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error));
    if (m_startupCompleting) {
        qCritical().noquote() << "Browser failed while acquisition capture was starting" << errorName
                              << m_browserProcess.errorString();
        return;
    }
    if (!m_reviewMode && error == QProcess::FailedToStart && !m_readyAccepted) {
        qCritical().noquote() << "Browser failed to start; acquisition was not created"
                              << m_browserProcess.errorString();
        cancelAcquisitionStartup();
        return;
    }
    cleanUpAfterAcq();
    if (m_reviewMode && error == QProcess::FailedToStart) {
        cleanUpAfterReview();
        callView("closeSpinner");
    }
    // The end of a review is logged and told when it finishes, which follows.
    if (m_reviewMode && error == QProcess::Crashed)
        return;
    qCritical().noquote() << "Acquisition/review browser process failed; program=" + m_browserProcess.program()
                          << "error=" + errorName << m_browserProcess.errorString();
    MessageLog::writeChildLines(QStringLiteral("Browser"), m_browserProcess.readAllStandardError(), QtCriticalMsg);
}

// The end of a browser session, in its fixed order.

#include "browser/controller/Kalvent.h"

#include "browser/consent/CookieConsentController.h"

#include "browser/controller/BrowserShutdown.h"
#include "browser/controller/CaptureProblemNotices.h"
#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/TabOpenings.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/mobile/MobileController.h"
#include "browser/network/HarReviewModel.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/recording/GstRecorder.h"
#include "browser/recording/RecordingMarkTexts.h"
#include "browser/review/AcquisitionTimelineModel.h"
#include "browser/review/CookieReviewModel.h"
#include "browser/review/RRExchangeLoader.h"
#include "browser/review/TlsCertificateReviewModel.h"
#include "browser/startup/Configuration.h"
#include "browser/timelines/CookieTimelineRecorder.h"
#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/library/Version.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSharedPointer>
#include <QTimer>

#include <utility>

namespace {

// An end asked from outside names its cause, whatever the code that the
// window's close passed on, and so does the person's close of the window; an
// automatic close after a capture that could not be stored, or one that left
// marked mails not acquired, does not claim a completed acquisition.
QString sessionEndDescription(int reason, const QString& outsideCause, bool windowClosed, bool capturesUnsaved)
{
    if (!outsideCause.isEmpty())
        return QString::fromLatin1(CustodyText::OutsideTermination).arg(outsideCause);
    switch (reason) {
    case 0:
        return windowClosed ? QString::fromLatin1(CustodyText::UserTerminationBy)
                                  .arg(QLatin1String(CustodyText::AcquisitionWindowClosed))
                            : QString::fromLatin1(CustodyText::UserTermination);
    case 2:
        return QLatin1String(CustodyText::LowDiskClose);
    default:
        return QLatin1String(capturesUnsaved ? CustodyText::AutoCloseAfterFailure : CustodyText::AutoClose);
    }
}

const QString sessionEndMissingOutput = QLatin1String(CustodyText::OutputMissing);

} // namespace

void Kalvent::showMessage(const QString& message, const QString& title)
{
    QMessageBox box;
    box.setWindowTitle(title.isEmpty() ? QLatin1String(QuorvexVersion::ProductName) : title);
    box.setText(message);
    box.exec();
}

void Kalvent::endSession(int reason)
{
    ActionAudit::write(QStringLiteral("acquisition_end_requested"),
                       {{QStringLiteral("acquisitionId"), m_session->acquisitionId()},
                        {QStringLiteral("caseId"), m_session->caseId()},
                        {QStringLiteral("reasonCode"), reason},
                        {QStringLiteral("alreadyEnding"), m_closing},
                        {QStringLiteral("review"), m_session->isAcquisitionReview()}});
    qDebug() << "ending";
    if (m_closing)
        return;
    if (deferSessionEndForMail(reason) || deferSessionEndForVideo(reason) || deferSessionEndForDownload(reason) ||
        deferSessionEndForSeal(reason))
        return;
    // A crawl ends with the session, before what it waits for is cut off.
    if (m_crawler && !m_session->isAcquisitionReview())
        m_crawler->stop(Crawler::End::SessionEnded);
    if (!m_session->isAcquisitionReview() && m_scrapper)
        m_scrapper->cancelInitScrap();
    // A request that the engine sent again by itself and that is still
    // unanswered is stopped, and told with the end of its first transfer.
    if (m_transfers)
        m_transfers->stopRestarts();
    // A download still running, also one that a capture waits for, is cut
    // off: told as one whose file could not be stored.
    if (m_pendingSecureDownloadCancel) {
        const std::function<void(const QString&)> cancel = m_pendingSecureDownloadCancel;
        cancel(sessionEndedReason());
    }
    cutEvidenceDownloads(sessionEndedReason());
    // A capture still taking its evidence (its first picture kept, its seal
    // not begun, as a seal under way is waited for) is cut off: told as one
    // that could not be stored, of its pages as a whole.
    // The engine stops it at its next step; what it still hands back is not
    // stored (Kalvent::finalize), so that nothing of it comes after the
    // session's last row.
    if (m_evidence && m_evidence->baseline(m_session->evidenceId())) {
        captureNotStored(m_session->evidenceId(), sessionEndedReason(SessionEndCut::Capture), true);
        if (m_forensics)
            m_forensics->setPageShotCancelled(true);
    }
    if (m_baselinePreparation)
        m_baselinePreparation->cancel(QStringLiteral("session_ending"));
    m_autoscrollBaselineArmed = false;
    m_closing = true;
    emit closingChanged();
    if (m_cookieConsent)
        m_cookieConsent->shutdown();
    if (m_session->isAcquisitionReview()) {
        endReviewSession();
        return;
    }
    // What the end cut off lets its progress go while the view is whole.
    if (m_config->isWeb())
        callView("closeProgress");
    setIsBusy(true);
    setBusyText(tr("Closing Session"));
    if (m_config->isVideoEnabled() && m_recorder) {
        qDebug() << "recorder->requestStop();";
        m_recorder->requestStop();
    }
    BrowserShutdown::cancelAuthenticationForShutdown(m_session->acquisitionId());
    if (m_mobileController) {
        m_mobileController->end();
        for (const QString& path : m_mobileController->failedRecordings())
            recordEvent(
                new Event(Enums::EventType::System,
                          QString::fromLatin1(CustodyText::DeviceRecordingFailed).arg(QFileInfo(path).fileName()),
                          Enums::EvidenceType::Unknown),
                false);
    }
    qDebug() << "Closing session";
    // The going of a screen acquisition's target ended it, not a completed
    // acquisition: told where the case manager's notices and the report read it.
    const bool targetGone = reason != 0 && m_outsideEndCause.isEmpty() && !m_screenTargetGoneNote.isEmpty();
    const QString ending =
        targetGone ? m_screenTargetGoneNote
                   : sessionEndDescription(reason, m_outsideEndCause, m_windowClosedEnd,
                                           (m_captureProblems && m_captureProblems->unsavedCaptures() > 0) ||
                                               (m_mailController && m_mailController->missedAtSessionEnd()));
    recordEvent(new Event(Enums::EventType::System, ending, Enums::EvidenceType::Unknown), false);
    if (targetGone)
        appendAcquisitionError(ending);
    QTimer::singleShot(0, this, &Kalvent::closeSession);
}

bool Kalvent::deferSessionEndForSeal(int reason)
{
    if (!m_evidence || !m_evidence->sealing() || m_closing)
        return false;
    if (m_pendingSealEndReason < 0) {
        qCInfo(browserShutdownLog) << "The session ends once the evidence being sealed is sealed";
        m_pendingSealEndReason = reason;
    }
    return true;
}

bool Kalvent::deferSessionEndForMail(int reason)
{
    if (!m_mailController || m_closing || !m_mailController->working())
        return false;
    if (m_pendingMailEndReason < 0) {
        qCInfo(browserShutdownLog) << "The session ends once the mail controller's work with its server has ended";
        m_pendingMailEndReason = reason;
    }
    m_mailController->endWithSession(sessionEndCause());
    return true;
}

void Kalvent::mailWorkEnded()
{
    if (m_pendingMailEndReason < 0)
        return;
    const int reason = std::exchange(m_pendingMailEndReason, -1);
    // Once the work has returned to the event loop.
    QTimer::singleShot(0, this, [this, reason] { endSession(reason); });
}

void Kalvent::evidenceSealEnded()
{
    if (m_pendingSealEndReason < 0)
        return;
    const int reason = std::exchange(m_pendingSealEndReason, -1);
    // Once the capture that sealed it has returned from the seal.
    QTimer::singleShot(0, this, [this, reason] { endSession(reason); });
}

void Kalvent::endSessionByWindowClose()
{
    if (m_outsideEndCause.isEmpty() && !m_closing)
        m_windowClosedEnd = true;
    endSession(0);
}

void Kalvent::endSessionFromOutside(const QString& cause)
{
    const auto endBegun = [this] {
        return m_closing || m_pendingScreenEndReason >= 0 || m_pendingVideoEndReason >= 0 ||
               m_pendingDownloadEndReason >= 0 || m_pendingSealEndReason >= 0 || m_pendingMailEndReason >= 0;
    };
    const bool ending = endBegun();
    qCInfo(browserShutdownLog).noquote() << QStringLiteral("Session end asked from outside: %1%2")
                                                .arg(cause, ending ? QStringLiteral("; the session is ending already")
                                                                   : QString());
    // Nobody may see the window: the end is bounded, also one that began before.
    const bool review = m_session->isAcquisitionReview();
    BrowserShutdown::boundOutsideEnd(this, [this, review] {
        // A window held for its notice once the session ended lost nothing.
        if (!review && !m_sessionRecordsClosed)
            appendAcquisitionError(
                QString::fromLatin1(CustodyText::SessionEndOverdue).arg(BrowserShutdown::OutsideEndBoundMs / 1000));
    });
    if (ending)
        return;
    m_outsideEndCause = cause;
    // Each window kind ends the session as its close ends it: the review's
    // window lets its previews go first, the screen panel drops an open region
    // selection.
    if (m_window)
        m_window->close();
    // No window, or its close began no end.
    if (!endBegun())
        endSession(0);
}

void Kalvent::caseManagerEnded()
{
    if (m_session->isAcquisitionReview())
        return;
    const QDateTime time = QDateTime::currentDateTimeUtc();
    m_managerEndNoticed.start();
    qCWarning(browserShutdownLog).noquote() << "The case manager ended while the session ran; the session ends";
    // Told once, while the chain of custody still takes rows; an end that began
    // before goes on as it is.
    if (m_captureProblems && !m_sessionRecordsClosed)
        m_captureProblems->caseManagerEnded(time);
    // Nobody is at an unattended run's window; a destroyed one shows nothing.
    // The screen acquisition's small panel shows no notice.
    m_holdEndForNotice = m_window && !m_config->automated() && !m_config->isBatch() && !m_config->isScreenCapture() &&
                         !SystemVars::GetInstance()->isCloudSession && !m_closing;
    endSessionFromOutside(QLatin1String(CustodyText::CaseManagerGone));
}

void Kalvent::finishAcquisitionShutdown()
{
    const QString acquisitionId = m_session->acquisitionId();
    if (!m_holdEndForNotice || !m_captureProblems || !m_captureProblems->noticeOpen()) {
        BrowserShutdown::finishBrowserShutdown(this, acquisitionId);
        return;
    }
    // The bound counts from when the case manager's end was noticed, as the
    // notice came then.
    const qint64 boundMs = BrowserShutdown::managerEndedNoticeMs();
    const int leftMs = int(qBound<qint64>(0, boundMs - m_managerEndNoticed.elapsed(), boundMs));
    qCInfo(browserShutdownLog) << "The session has ended; its window stays until the notice of the case manager's "
                                  "end is closed, up to"
                               << boundMs << "ms after that end was noticed:" << leftMs << "ms from now";
    auto finished = QSharedPointer<bool>::create(false);
    const auto finish = [this, acquisitionId, finished] {
        if (std::exchange(*finished, true))
            return;
        qCInfo(browserShutdownLog) << "The window of the ended session goes" << m_managerEndNoticed.elapsed()
                                   << "ms after the case manager's end was noticed";
        BrowserShutdown::finishBrowserShutdown(this, acquisitionId);
    };
    connect(m_captureProblems, &CaptureProblemNotices::noticesClosed, this, finish);
    connect(this, &Kalvent::windowDestroyedFromOutside, this, finish);
    QTimer::singleShot(leftMs, Qt::PreciseTimer, this, finish);
}

void Kalvent::closeSession()
{
    qDebug() << "stop session ending";
    // A tab whose opening was still to be told is named before the session's last rows.
    if (m_tabOpenings)
        m_tabOpenings->settleAll();
    quint32 duration = 0;
    if (m_config->isVideoEnabled()) {
        QString withoutSound;
        bool withoutPicture = false;
        if (m_recorder) {
            qDebug() << "recorder->stop();";
            duration = m_recorder->stop();
            withoutSound = m_recorder->soundMissing();
            withoutPicture = m_recorder->pictureMissing();
        }
        qDebug() << "Recording Ended duration" << duration;
        recordEvent(
            new Event(Enums::EventType::System, QLatin1String(RecordingMarkTexts::Ended), Enums::EvidenceType::Unknown),
            false);
        // A recording without sound is named where the case manager's notices
        // read it, not only in the recorder's log.
        if (!withoutSound.isEmpty()) {
            const QString text = QString::fromLatin1(CustodyText::VideoWithoutSound).arg(withoutSound);
            recordEvent(new Event(Enums::EventType::Exception, text, Enums::EvidenceType::Unknown), false);
            appendAcquisitionError(text);
        }
        // So is a recording that holds no frame, whose file is still sealed.
        if (withoutPicture) {
            const QString text = QString::fromLatin1(CustodyText::VideoWithoutPicture);
            recordEvent(new Event(Enums::EventType::Exception, text, Enums::EvidenceType::Unknown), false);
            appendAcquisitionError(text);
        }
    }
    qDebug() << "AddVideoDuration";
    if (!AcquisitionMetaOperations::AddVideoDuration(m_database.data(), m_session, duration))
        qCritical().noquote() << "The video duration could not be stored:" << m_database->lastError();

    // The requests still loading and the bodies the engine still hands over go
    // into the HAR and the store whole, within a bound; what is still loading
    // then is recorded as cut by the close.
    WebEngineLayer* layer = WebEngineLayer::existing();
    if (!m_interceptor || !layer) {
        closeSessionCapture(0);
        return;
    }
    const int waitMs = WebEngineLayer::closeBodyWaitMs();
    layer->whenBodiesRead(waitMs, this, [this, layer, waitMs](bool allRead) {
        if (allRead) {
            closeSessionCapture(0);
            return;
        }
        qWarning().noquote() << QStringLiteral("Requests were still loading, or bodies still on their way from the "
                                               "engine, %1 ms after the close; they are recorded as cut by the close")
                                    .arg(waitMs);
        layer->cutLoading(WebEngineLayer::CutReadWaitMs, this, [this](int cut) { closeSessionCapture(cut); });
    });
}

void Kalvent::closeSessionCapture(int cutResponses)
{
    if (cutResponses != 0) {
        // A page that did not answer in time had its requests stopped unseen.
        const QString count =
            cutResponses > 0 ? QString::number(cutResponses) : QLatin1String(CustodyText::UnknownNumber);
        recordEvent(new Event(Enums::EventType::Exception, QString::fromLatin1(CustodyText::ResponsesCut).arg(count),
                              Enums::EvidenceType::Unknown),
                    false);
        if (m_config->applicationNetworkHar() &&
            !AcquisitionMetaOperations::AddHarResponsesCutAtClose(m_database.data(), m_session, cutResponses))
            qCritical().noquote() << "The number of responses cut by the close could not be stored:"
                                  << m_database->lastError();
    }
    const QString folder = m_storage->AcquisitionDirecotry();
    if (m_config->applicationNetworkHar() && m_interceptor) {
        // What became of each answer that the engine took as a download.
        if (m_transfers) {
            for (const HarRecorder::DownloadAnswer& answer : m_transfers->answers())
                m_interceptor->recordDownloadAnswer(answer);
        }
        const HarRecorder::FinalizeResult har = m_interceptor->finalizeHarCapture();
        if (har.success && QFile::exists(har.outputPath)) {
            auto* file =
                new EvidenceFile(har.outputPath, folder, Enums::EvidenceType::Log, m_session->acquisitionId(), this);
            recordEvent(new Event(Enums::EventType::System,
                                  QString::fromLatin1(CustodyText::HarFinalized).arg(har.stats.entriesFinished), file,
                                  Enums::EvidenceType::Log),
                        false);
        } else {
            recordEvent(new Event(Enums::EventType::Exception,
                                  QString::fromLatin1(CustodyText::HarFailed)
                                      .arg(har.error.isEmpty() ? sessionEndMissingOutput : har.error),
                                  Enums::EvidenceType::Unknown),
                        false);
        }
    }
    if (m_cookieTimeline) {
        m_cookieTimeline->finalize();
        finalizeTimeline(m_cookieTimeline->sqliteFinalizedSuccessfully(), m_cookieTimeline->sqliteOutputPath(),
                         m_cookieTimeline->sqliteLastError(), QLatin1String(CustodyText::CookieDatabaseFinalized),
                         QLatin1String(CustodyText::CookieDatabaseFailed));
    }
    if (m_tlsCertificateTimeline) {
        m_tlsCertificateTimeline->finalize();
        finalizeTimeline(m_tlsCertificateTimeline->sqliteFinalizedSuccessfully(),
                         m_tlsCertificateTimeline->sqliteOutputPath(), m_tlsCertificateTimeline->sqliteLastError(),
                         QLatin1String(CustodyText::CertificateDatabaseFinalized),
                         QLatin1String(CustodyText::CertificateDatabaseFailed));
    }
    // The record files of the session start are sealed with it: whole.
    m_recordExports.whenDone(this, [this] { closeSessionRecords(); });
}

void Kalvent::closeSessionRecords()
{
    const QString folder = m_storage->AcquisitionDirecotry();
    qDebug() << "setSessionEnd";
    m_session->setSessionEnd(TimeStamp::RawUTC());
    qDebug() << "Session Closed";
    recordEvent(
        new Event(Enums::EventType::System, QLatin1String(CustodyText::SessionClosed), Enums::EvidenceType::Unknown),
        false);
    qDebug() << "Session Closed";
    qDebug() << "stop session QCoreApplication::quit();";
    // The writer's activity log writes its page as it goes.
    m_chainOfCustody.reset();
    m_sessionRecordsClosed = true;
    const QString warningFile = folder + QLatin1Char('/') + m_session->acquisitionId() + QStringLiteral(".errors.txt");
    if (!m_socialDiagnostics.appendDebugWarning(
            m_debug, warningFile,
            QStringLiteral(
                "Social metadata could not be fully collected. Please review the browser log. Evidence: %1")))
        qWarning().noquote() << "Could not save the social metadata debug warning" << m_session->acquisitionId();
    finishAcquisitionShutdown();
}

void Kalvent::appendAcquisitionError(const QString& line)
{
    QString error;
    if (!AcquisitionErrorNotes::append(m_storage->AcquisitionErrorsFile(), line, &error))
        qCritical().noquote() << "The acquisition's errors file could not take the line" << line << ':' << error;
}

void Kalvent::finalizeTimeline(bool finalized, const QString& path, const QString& error, const QString& successText,
                               const QString& failureText)
{
    if (finalized && QFile::exists(path)) {
        auto* file = new EvidenceFile(path, m_storage->AcquisitionDirecotry(), Enums::EvidenceType::Log,
                                      m_session->acquisitionId(), this);
        recordEvent(new Event(Enums::EventType::System, successText, file, Enums::EvidenceType::Log), false);
        return;
    }
    recordEvent(new Event(Enums::EventType::Exception,
                          failureText.arg(QLatin1String(CustodyText::Database),
                                          error.isEmpty() ? sessionEndMissingOutput : error),
                          Enums::EvidenceType::Unknown),
                false);
}

void Kalvent::endReviewSession()
{
    QElapsedTimer elapsed;
    elapsed.start();
    qInfo() << "Acquisition review shutdown started";
    BrowserShutdown::cancelAuthenticationForShutdown(m_session->acquisitionId());
    if (auto* timeline = qobject_cast<AcquisitionTimelineModel*>(m_acquisitionTimelineModel))
        timeline->close();
    if (auto* cookies = qobject_cast<CookieReviewModel*>(m_cookieReviewModel))
        cookies->closeDatabase();
    if (auto* certificates = qobject_cast<TlsCertificateReviewModel*>(m_tlsCertificateReviewModel))
        certificates->closeDatabase();
    if (auto* har = qobject_cast<HarReviewModel*>(harReviewModel()))
        har->clear();
    // The exchanges belong to their loader, which ends its reading first.
    if (m_rrLoader)
        m_rrLoader->stop();
    if (m_rrModel) {
        m_rrModel->beginEdit();
        m_requestResponses.clear();
        m_rrModel->endEdit();
        m_rrModel->setLoading(false);
    }
    delete m_rrLoader;
    m_rrLoader = nullptr;
    if (m_database)
        m_database->Close();
    // The copies of the previews go with the window.
    if (m_reviewCopies && !m_reviewCopies->remove())
        qWarning().noquote() << "The review's preview copies could not all be removed from" << m_reviewCopies->parent()
                             << "; the next start removes them";
    qInfo() << "Acquisition review shutdown requested"
            << "elapsedMs" << elapsed.elapsed();
    BrowserShutdown::finishBrowserShutdown(this, m_session->acquisitionId());
}

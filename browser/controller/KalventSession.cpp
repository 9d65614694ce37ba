// The end of a browser session.

#include "browser/controller/Kalvent.h"

#include "browser/controller/BrowserShutdown.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/startup/SessionRunner.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"
#include "core/records/TimeStamp.h"
#include "core/sealing/ActionAudit.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

QString sessionEndDescription(int reason)
{
    switch (reason) {
    case 0:
        return Kalvent::tr("User-Initiated Termination: The user manually ended the acquisition process.");
    case 2:
        return Kalvent::tr("Acquisition closed by user after a low disk space warning.");
    default:
        return Kalvent::tr("Auto-Close Post-Acquisition: The system automatically closed the session after "
                           "completing the acquisition.");
    }
}

} // namespace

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
    if (deferSessionEndForVideo(reason))
        return;
    if (!m_session->isAcquisitionReview() && m_scrapper)
        m_scrapper->cancelInitScrap();
    if (m_pendingSecureDownloadCancel) {
        const std::function<void()> cancel = m_pendingSecureDownloadCancel;
        cancel();
    }
    if (m_baselinePreparation)
        m_baselinePreparation->cancel(QStringLiteral("session_ending"));
    m_autoscrollBaselineArmed = false;
    m_closing = true;
    if (m_session->isAcquisitionReview()) {
        endReviewSession();
        return;
    }
    setIsBusy(true);
    setBusyText(tr("Closing Session"));
    BrowserShutdown::cancelAuthenticationForShutdown(m_session->acquisitionId());
    qDebug() << "Closing session";
    recordEvent(new Event(Enums::EventType::System, sessionEndDescription(reason), Enums::EvidenceType::Unknown),
                false);
    QTimer::singleShot(0, this, &Kalvent::closeSession);
}

void Kalvent::closeSession()
{
    qDebug() << "stop session ending";
    qDebug() << "setSessionEnd";
    m_session->setSessionEnd(TimeStamp::RawUTC());
    qDebug() << "Session Closed";
    recordEvent(new Event(Enums::EventType::System, tr("Session Closed"), Enums::EvidenceType::Unknown), false);
    qDebug() << "Session Closed";
    qDebug() << "stop session QCoreApplication::quit();";
    if (m_runner)
        m_runner->releaseChainOfCustody();
    BrowserShutdown::finishBrowserShutdown(this, m_session->acquisitionId());
}

void Kalvent::endReviewSession()
{
    QElapsedTimer elapsed;
    elapsed.start();
    qWarning() << "Acquisition review shutdown started";
    BrowserShutdown::cancelAuthenticationForShutdown(m_session->acquisitionId());
    qWarning() << "Acquisition review shutdown requested"
               << "elapsedMs" << elapsed.elapsed();
    BrowserShutdown::finishBrowserShutdown(this, m_session->acquisitionId());
}

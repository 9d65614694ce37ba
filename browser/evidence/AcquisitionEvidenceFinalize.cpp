#include "browser/evidence/AcquisitionEvidence.h"

#include "browser/evidence/EvidenceController.h"
#include "core/records/SessionInfo.h"

#include <QDebug>

// The sealing pipeline is not part of this program yet: no evidence is reported
// as sealed.
bool AcquisitionEvidence::FinalizeEvidence(const QString&, const QString&, const QString&, const QString&,
                                           const QString&, const QString&, Enums::EvidenceType)
{
    const QString evidenceId =
        m_controller && m_controller->evidenceSession() ? m_controller->evidenceSession()->evidenceId() : QString();
    qCritical() << "AcquisitionEvidence cannot finalize evidence" << evidenceId
                << "because evidence finalization is not available";
    return false;
}

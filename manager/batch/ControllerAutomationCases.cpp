// The least case closure that automated runs need: it leaves the case open.

#include "manager/control/KalventController.h"

#include "core/records/Case.h"

#include <QDebug>

void KalventController::closeCase(const QString&, bool)
{
    auditAction(QStringLiteral("closeCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("closeCase")))
        return;
    qWarning() << "Case closure is not available in this version; the case stays open"
               << (m_selectedCase ? m_selectedCase->internalId() : QString());
    if (m_automationFile.isEmpty()) {
        // The closure dialog opened the busy pop-up: close it and say why nothing happened.
        refuse("closeCase");
        return;
    }
    callView("closeSpinner");
    endSession();
}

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
    callView("closeSpinner");
    if (!m_automationFile.isEmpty())
        endSession();
}

// The least case commands that batches and automated runs need: creating a
// case, storing the edited case, and a closure that leaves the case open.

#include "manager/control/KalventController.h"

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QDateTime>
#include <QDebug>

void KalventController::addCase(const QVariant& object)
{
    auditAction(QStringLiteral("addCase"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("addCase")))
        return;
    auto* caseRecord = qobject_cast<Case*>(object.value<QObject*>());
    if (!caseRecord || !m_storage || !m_caseTable)
        return;
    const QString previous = m_session->caseId();
    m_session->setCaseId(caseRecord->internalId());
    m_storage->CreateCaseFolder();
    caseRecord->setParent(this);
    caseRecord->CreateDatabase(m_storage);
    caseRecord->setLastEdit(QDateTime::currentDateTimeUtc());
    caseRecord->addToDb(m_session.data());
    m_session->setCaseId(previous);
    QList<QObject*> rows = m_caseTable->GetTableModel()->rows;
    rows.prepend(caseRecord);
    m_caseTable->UpdateData(rows);
    setSelectedCaseRow(-1);
    setSelectedCaseRow(int(m_caseTable->GetTableModel()->rows.indexOf(caseRecord)));
}

void KalventController::updateCase()
{
    auditAction(QStringLiteral("updateCase"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("updateCase")))
        return;
    if (!m_selectedCase)
        return;
    m_selectedCase->updateInDb();
    if (m_caseTable)
        m_caseTable->UpdateRow(m_caseTable->selectedRow);
}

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

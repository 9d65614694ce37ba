// Deletion of the selected case or acquisition, each path through the audited
// removal.

#include "manager/control/KalventController.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/CaseDatabase.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "manager/casefiles/CaseFolders.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace {

QString caseDeletionOriginLabel(const QString& origin)
{
    // The comparison is exact, so "User" or an empty origin is recorded as "program".
    return origin == QLatin1String("user") ? QStringLiteral("user") : QStringLiteral("program");
}

bool caseDeletionPresent(const QString& path)
{
    const QFileInfo info(path);
    // exists() follows links and is false for one whose target is gone; the second test still
    // reports such a link as left over.
    return info.exists() || info.isSymLink();
}

// Removes the paths in order, the first one and the trees recursively (a link
// is removed itself, never what it points to), the others as single files;
// "completed" when none is left, else "incomplete".
QString caseDeletionRemove(const QStringList& paths, const QStringList& trees, const QString& reason,
                           const QString& origin)
{
    // Only index 0 is removed recursively, so callers must put the folder first in the list.
    for (int i = 0; i < paths.size(); ++i)
        ActionAudit::remove(paths.at(i), reason, i == 0, origin);
    for (const QString& path : trees)
        ActionAudit::remove(path, reason, true, origin);
    // The outcome is judged by what is on disk after all removals have been tried, so one failure
    // does not keep the others from being attempted.
    for (const QString& path : paths + trees) {
        if (caseDeletionPresent(path))
            return QStringLiteral("incomplete");
    }
    return QStringLiteral("completed");
}

} // namespace

void KalventController::deleteCase(const QString& origin)
{
    const QString action = QStringLiteral("delete_case");
    auditAction(action, QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("deleteCase"))) {
        auditAction(action, QStringLiteral("blocked_review_cleanup"));
        return;
    }
    // The id names the folders that are removed: it must be one plain name.
    if (!m_selectedCase || !m_selectedCase->database() || !m_storage ||
        m_session->caseId() != m_selectedCase->internalId() || !CaseFolders::isPlainName(m_session->caseId())) {
        // Also reached when the session and the selection name different cases; otherwise the
        // files of one case could go while the record of another leaves the table.
        auditAction(action, QStringLiteral("blocked_invalid_selection"));
        return;
    }
    const QString caseFolder = m_storage->CaseDirecotry();
    // The lock is held until the method returns and so covers the closing of databases, the
    // removal and the final audit entry. A null result means it was not obtained, and nothing has
    // been changed by then.
    const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(caseFolder);
    if (!lock) {
        auditAction(action, QStringLiteral("blocked_case_file_operation"));
        callView("showMessage", tr("PLEASE WAIT"),
                 tr("Another case file operation is in progress. The case has not been deleted."));
        return;
    }
    // The former value is kept and restored, rather than false, so a deletion started inside
    // another operation does not end that operation's busy state.
    const bool wasOperating = m_caseOperationInProgress;
    m_caseOperationInProgress = true;
    updateCaseFilesContext();
    // Declared after the lock and therefore destroyed before it: the busy state is restored while
    // the lock is still held.
    const auto restore = qScopeGuard([this, wasOperating] {
        m_caseOperationInProgress = wasOperating;
        updateCaseFilesContext();
    });

    Case* record = m_selectedCase;
    // All databases are closed before any file is touched, because on Windows an open file can
    // keep its folder from being removed.
    for (QObject* object : std::as_const(record->acquisitions())) {
        auto* acquisition = qobject_cast<Acquisition*>(object);
        if (acquisition && acquisition->Database)
            acquisition->Database->Close();
    }
    record->database()->Close();
    m_caseTable->GetTableModel()->rows.removeOne(record);

    // The folder comes first as the one recursive entry. The summaries lie beside it under its
    // name: folder C1 has C1-summary.json.
    const QString result =
        caseDeletionRemove({caseFolder, m_storage->CaseFinalArchive(), caseFolder + QStringLiteral("-summary.json"),
                            caseFolder + QStringLiteral("-summary-json-timestamp.json")},
                           {}, QStringLiteral("delete_case_with_acquisitions"), caseDeletionOriginLabel(origin));
    auditAction(action, result);
    // The row has already left the model's list, so handing that same list back resets the views
    // and sorts what remains.
    m_caseTable->UpdateData(m_caseTable->GetTableModel()->rows);
}

void KalventController::deleteCase()
{
    // Calls that name no origin are recorded as made by the program.
    deleteCase(QStringLiteral("program"));
}

void KalventController::deleteAcquistition(const QString& origin)
{
    const QString action = QStringLiteral("delete_acquisition");
    auditAction(action, QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("deleteAcquistition"))) {
        auditAction(action, QStringLiteral("blocked_review_cleanup"));
        return;
    }
    // Both ids take part in the removal, so both must match the selected records and be plain
    // names; a mismatch in either one blocks the deletion before anything is closed.
    if (!m_selectedCase || !m_selectedAcquisition || !m_selectedAcquisition->Database || !m_storage ||
        m_session->caseId() != m_selectedCase->internalId() ||
        m_session->acquisitionId() != m_selectedAcquisition->uid() || !CaseFolders::isPlainName(m_session->caseId()) ||
        !CaseFolders::isPlainName(m_session->acquisitionId())) {
        auditAction(action, QStringLiteral("blocked_invalid_selection"));
        return;
    }
    Acquisition* acquisition = m_selectedAcquisition;
    acquisition->Database->Close();
    // Taken out of the case's own list, which fills the acquisition table again at the end.
    m_selectedCase->acquisitions().removeOne(acquisition);

    const QString folder = m_storage->AcquisitionDirecotry();
    const QStringList paths{folder,
                            m_storage->AcquisitionArchive(),
                            m_storage->AcquisitionFinalArchive(),
                            m_storage->AcquisitionReport(QStringLiteral("pdf")),
                            folder + QStringLiteral("-summary.json"),
                            folder + QStringLiteral("-summary-json-timestamp.json")};
    // Whatever else of the acquisition lies in the case folder (the summary's
    // time-stamp files, a JSON report) goes too, or the closure would seal it.
    QStringList fixedNames;
    // The folder search can return entries that are already in the fixed list. They are recognised
    // by file name, so that each is removed and audited once: with A1 and A1-summary.json fixed, a
    // further A1-x.tsr would be the only one added.
    for (const QString& path : paths)
        fixedNames.append(QFileInfo(path).fileName());
    QStringList named;
    for (const QString& path : CaseFolders::acquisitionEntries(m_storage->CaseDirecotry(), acquisition->uid())) {
        if (!fixedNames.contains(QFileInfo(path).fileName()))
            named.append(path);
    }
    // The additional entries are passed as trees, since a match may be a folder as well as a file.
    const QString result =
        caseDeletionRemove(paths, named, QStringLiteral("delete_acquisition"), caseDeletionOriginLabel(origin));
    auditAction(action, result);
    m_acquisitionTable->UpdateData(m_selectedCase->acquisitions());
    m_caseTable->UpdateData(m_caseTable->GetTableModel()->rows);
}

void KalventController::deleteAcquistition()
{
    deleteAcquistition(QStringLiteral("program"));
}

// The controller's import of a closed case's package and its exports of cases,
// acquisitions and evidence packages. Archive work runs on the pool behind the
// busy pop-up.

#include "manager/control/KalventController.h"

#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/process/SaveFolder.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "core/util/DisplayText.h"
#include "manager/cases/CaseExport.h"
#include "manager/cases/CaseImport.h"
#include "manager/cases/CaseImportRefusal.h"
#include "manager/cases/EvidencePackageExport.h"
#include "manager/integrity/IntegrityVerifier.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QtConcurrentRun>

#include <memory>

namespace {

// Runs the job on the global pool while this thread keeps processing events.
template <typename T> T importExportAwait(const std::function<T()>& job)
{
    // The nested event loop keeps the window alive, but it also lets clicks, timers and other
    // controller calls run before this returns. Callers therefore set their flags and open the
    // spinner first, and should not assume that the selection is unchanged afterwards.
    QFutureWatcher<T> watcher;
    QEventLoop waiting;
    // Connected before the future is set, so that the finish of a very short job is not missed.
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &waiting, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(job));
    // A job that is already done skips the loop. One that ends between this test and exec() still
    // quits it, because the signal is delivered through this thread's events.
    if (!watcher.isFinished())
        waiting.exec();
    return watcher.result();
}

} // namespace

// The text must hold a %1 for the path.
void KalventController::reportExported(const QString& text, const QString& file)
{
    qCInfo(userCopiesLog).noquote() << "Export written" << logName(file);
    // The path keeps its own left-to-right order inside a right-to-left sentence.
    callView("showMessage", tr("EXPORT FINISHED"), text.arg(DisplayText::leftToRight(QDir::toNativeSeparators(file))));
}

// The returned function may be called from a pool thread; the queued call carries the update over
// to the controller's thread. With "Extracting\n%1%" and 42 the status reads "Extracting\n42%", as
// only %1 is replaced and the last percent sign stays.
std::function<void(int)> KalventController::queuedPercentStatus(const QString& text)
{
    QPointer<KalventController> self(this);
    return [self, text](int percent) {
        QMetaObject::invokeMethod(
            self,
            [self, text, percent] {
                if (self)
                    self->setStatus(text.arg(percent));
            },
            Qt::QueuedConnection);
    };
}

// Starts a new import: what the previous one left in the password flag and the error texts is
// cleared before a file is chosen. A cancelled dialog returns false with an empty error. True does
// not always mean imported, since importCase also returns it when it asks for a password.
bool KalventController::selectImportCase(const QString& file)
{
    auditAction(QStringLiteral("selectImportCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("selectImportCase")))
        return false;
    setImportNeedPassword(false);
    setImportErrorTitle(tr("Import Error"));
    setImportError(QString());
    if (!file.isEmpty()) {
        const QUrl url(file);
        m_importFilePath = url.isLocalFile() ? url.toLocalFile() : file;
    } else {
        m_importFilePath = QFileDialog::getOpenFileName(nullptr, tr("Open Case Archive"), SaveFolder::start(),
                                                        tr("Case Archive (*.zip)"));
        SaveFolder::rememberFile(m_importFilePath);
    }
    qInfo().noquote() << "Case import file" << logName(m_importFilePath);
    if (m_importFilePath.isEmpty())
        return false;
    // The first try goes without a password. The path stays in m_importFilePath, so importCase can
    // be called again for the same package once a password has been entered.
    return importCase(QString());
}

// Works on m_importFilePath in a fixed order: plan, check for a listed case, extract, restore,
// record the verdicts, reload the list. It returns true when the case was imported and also when a
// password is wanted; the other ways out return false, and those after the preconditions set an
// import error.
bool KalventController::importCase(const QString& password)
{
    auditAction(QStringLiteral("importCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("importCase")))
        return false;
    if (!m_storage || !m_caseTable)
        return false;
    // The earlier value is kept so that an import begun inside another operation does not end that
    // operation's flag.
    const bool wasOperating = m_caseOperationInProgress;
    m_caseOperationInProgress = true;
    m_caseImportInProgress = true;
    updateCaseFilesContext();
    // Covers the many early returns below. The context is updated after both flags are back, so
    // that it is worked out from their final values.
    const auto restore = qScopeGuard([this, wasOperating] {
        m_caseImportInProgress = false;
        m_caseOperationInProgress = wasOperating;
        updateCaseFilesContext();
    });
    setStatus(tr("Importing Case"));

    // The package is unpacked in a folder of the import's own, which goes with
    // it (and, after a kill, with the next start).
    const std::unique_ptr<TemporaryRunFolder> work = operationFolder();
    QString folderError;
    const QString workRoot = work->path(&folderError);
    if (workRoot.isEmpty()) {
        qCritical().noquote() << "Case import has no working folder:" << folderError;
        setImportError(tr("The import's working folder could not be created."));
        return false;
    }
    const CaseImport::Plan plan = CaseImport::plan(m_importFilePath, m_storage->UserDirecotry(), workRoot);
    // The duplicate check and the final selection of the row both go by this id, so there is no
    // import without it.
    if (plan.caseId.isEmpty()) {
        qCritical() << "Invalid Case Archive caseid not found";
        setImportError(tr("Invalid Case Archive"));
        return false;
    }
    // A listed case is refused before anything is touched.
    for (QObject* row : std::as_const(m_caseTable->GetTableModel()->rows)) {
        const auto* record = qobject_cast<const Case*>(row);
        // Ids that differ only in upper and lower case count as the same case, so "Case-1" is
        // refused while "case-1" is listed.
        if (record && record->internalId().compare(plan.caseId, Qt::CaseInsensitive) == 0) {
            setImportError(tr("The case that you are trying to import is already in your case manager.\nRemove "
                              "that case before you try again."));
            return false;
        }
    }
    // exists() follows links and reports false for a link whose target is gone, hence the separate
    // test. Leftovers have to go so that old files do not mix with the extracted ones.
    if (QFileInfo::exists(plan.workFolder) || QFileInfo(plan.workFolder).isSymLink())
        ActionAudit::remove(plan.workFolder, QStringLiteral("bool KalventController::importCase(const QString&)"), true,
                            QStringLiteral("program"));
    QDir().mkpath(plan.workFolder);

    const auto percent = queuedPercentStatus(tr("Extracting\n%1%"));
    callView("openSpinner");
    // Written by the pool job and read here only after the wait has ended, so it needs no lock.
    // Shared ownership keeps the string alive for as long as the job holds its copy.
    auto refusal = std::make_shared<QString>();
    const bool extracted = importExportAwait<bool>([plan, password, percent, refusal] {
        return CaseImport::extractPackage(plan, password, percent, refusal.get());
    });
    callView("closeSpinner");
    // The one record of a refusal: the package, not the program, is at fault.
    const auto refuse = [this](const QString& reason) {
        // Another password would not help against a refused package, so the prompt is withdrawn.
        // The false returned at the end lets callers leave with "return refuse(...)".
        setImportNeedPassword(false);
        qWarning().noquote() << "Case package refused" << logName(m_importFilePath) << reason;
        setImportError(tr("The case package was refused and nothing of it was imported: %1")
                           .arg(CaseImportRefusal::shown(reason)));
        auditAction(QStringLiteral("importCase"), QStringLiteral("failed"));
        return false;
    };
    if (!extracted) {
        // Only a missing or wrong password asks for the password, again after a
        // wrong one: a typo ends no import.
        if (!refusal->isEmpty())
            return refuse(*refusal);
        // An empty password was the first try and not a wrong entry, so it is not logged as
        // refused.
        if (!password.isEmpty())
            logPasswordRefused(QStringLiteral("Case import"), logName(m_importFilePath));
        auditAction(QStringLiteral("importCase"), QStringLiteral("password_required"));
        // The second argument says whether a password was already tried: false on the first
        // request, true after a wrong one. Leaving here also gives up the working folder, so the
        // next call plans and extracts from the start.
        setImportPassword(true, !password.isEmpty());
        return true;
    }

    setImportNeedPassword(false);
    qInfo() << "continue import";
    setStatus(tr("Importing Case"));
    callView("openSpinner");
    // Runs only after a complete extraction, with the same plan and password. They are captured by
    // value, so the job does not read the controller's members from the pool thread.
    const CaseImport::Outcome outcome = importExportAwait<CaseImport::Outcome>(
        [plan, password, percent] { return CaseImport::restore(plan, password, percent); });
    callView("closeSpinner");
    // A refusal can also be found during the restore and is then reported as one from the
    // extraction is. Other failures keep their own title and text.
    if (!outcome.success && !outcome.refusal.isEmpty())
        return refuse(outcome.refusal);
    // Without a title of its own the outcome leaves the one that selectImportCase set.
    if (!outcome.errorTitle.isEmpty())
        setImportErrorTitle(outcome.errorTitle);
    // Set on success too: the text may then be a warning, and an empty one clears the error.
    setImportError(outcome.error);
    if (!outcome.success) {
        auditAction(QStringLiteral("importCase"), QStringLiteral("failed"));
        return false;
    }
    // An integrity warning still counts as an import; only the word in the record differs.
    auditAction(QStringLiteral("importCase"),
                outcome.integrityOk ? QStringLiteral("completed") : QStringLiteral("completed_integrity_warning"));
    // The case and its acquisitions start from what the import found, not from
    // what was recorded of a case of that name before.
    if (m_integrity && !m_integrity->recordVerdicts(plan.caseFolder(), outcome.verdicts, outcome.alteredFiles)) {
        // The translation context is named because tr() would look the sentence up under the
        // controller's own class.
        const QString unsaved = QCoreApplication::translate(
            "IntegrityVerifier",
            "The integrity status could not be saved. The result is available for this session only.");
        // Added below an existing warning on a new line, so that neither message hides the other.
        setImportError(outcome.error.isEmpty() ? unsaved : outcome.error + QLatin1Char('\n') + unsaved);
    }
    // The case list is read once nothing of the import runs any more.
    m_caseImportInProgress = false;
    // Done ahead of the scope guard, which would act only on return and so after the list had been
    // loaded. The guard later sets the same values again, which changes nothing.
    m_caseOperationInProgress = wasOperating;
    updateCaseFilesContext();
    LoadDataFolder(false);
    // The imported case is shown with its details and acquisitions, as if it had been clicked.
    const QList<QObject*>& rows = m_caseTable->GetTableModel()->rows;
    // The rows are fetched after the reload, as rows found before it may no longer be the list's.
    // The loop ends at the match, so it does not go on over a list that the selection might
    // change. Without a match nothing is selected and the import still counts as done.
    for (int row = 0; row < rows.size(); ++row) {
        const auto* record = qobject_cast<const Case*>(rows.at(row));
        if (record && record->internalId() == plan.caseId) {
            selectCaseRow(row);
            break;
        }
    }
    // Imported and listed: what it warned of is in importError.
    return true;
}

// Copies the finished package of the selected case into a chosen folder. If the session belongs to
// another case, or the dialog is cancelled, it ends quietly with just the "requested" record.
void KalventController::downloadCase()
{
    auditAction(QStringLiteral("downloadCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("downloadCase")))
        return;
    if (!m_selectedCase || !m_storage || m_session->caseId() != m_selectedCase->internalId())
        return;
    // Copied before the dialog and the wait, since both process events and the selection may
    // change meanwhile.
    const QString caseId = m_selectedCase->internalId();
    const QString toDir =
        QFileDialog::getExistingDirectory(nullptr, tr("Open Directory"), SaveFolder::start(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (toDir.isEmpty())
        return;
    // Made absolute here so that the pool job does not depend on the current directory.
    const QString casePackage = QFileInfo(m_storage->CaseFinalArchive()).absoluteFilePath();
    setStatus(tr("Exporting case"));
    callView("openSpinner");
    const CaseExport::Result result = importExportAwait<CaseExport::Result>(
        [casePackage, caseId, toDir] { return CaseExport::copyCasePackage(casePackage, caseId, toDir); });
    callView("closeSpinner");
    setStatus(QString());
    auditAction(QStringLiteral("downloadCase"),
                result.success ? QStringLiteral("completed") : QStringLiteral("failed"));
    if (!result.success) {
        callView("showMessage", tr("CASE EXPORT FAILED"), result.error);
        return;
    }
    // Remembered after a success only, so a folder where the export failed is not proposed next
    // time.
    SaveFolder::rememberFolder(toDir);
    reportExported(tr("The case package was written to:\n%1"), result.target);
}

// An empty toDir asks for the folder. The password prompt is given the chosen folder, so a second
// call can pass it back with the password and skip the dialog.
void KalventController::downloadAcquisition(const QString& toDir, const QString& password)
{
    auditAction(QStringLiteral("downloadAcquisition"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("downloadAcquisition")))
        return;
    if (!m_selectedCase || !m_selectedAcquisition || !m_storage ||
        m_session->caseId() != m_selectedCase->internalId() ||
        m_session->acquisitionId() != m_selectedAcquisition->uid())
        return;
    QString folder = toDir;
    if (folder.isEmpty()) {
        folder = QFileDialog::getExistingDirectory(nullptr, tr("Open Directory"), SaveFolder::start(),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        if (folder.isEmpty())
            return;
    }
    CaseExport::AcquisitionRequest request;
    request.caseFolder = m_storage->CaseDirecotry();
    request.acquisitionId = m_selectedAcquisition->uid();
    request.toDir = folder;
    request.password = password;
    // Held until the method returns. The wait below keeps the method on the stack, so the folder
    // outlasts the job that uses it.
    const std::unique_ptr<TemporaryRunFolder> work = operationFolder();
    QString folderError;
    request.backupFolder = work->path(&folderError);
    if (request.backupFolder.isEmpty()) {
        qCritical().noquote() << "Acquisition download has no working folder:" << folderError;
        callView("showMessage", tr("ACQUISITION EXPORT FAILED"),
                 tr("The export's working folder could not be created."));
        return;
    }
    // Resolved against the current directory: from "/opt/app" it is "/opt/app/ts/ts.rar".
    request.timestampTool = QDir::current().absoluteFilePath(QStringLiteral("ts/ts.rar"));
    setStatus(tr("Exporting acquisition"));
    callView("openSpinner");
    const CaseExport::Result result =
        importExportAwait<CaseExport::Result>([request] { return CaseExport::exportAcquisition(request); });
    callView("closeSpinner");
    setStatus(QString());
    // Tested before success, because a wanted password is neither a completed nor a failed export
    // and has its own audit result.
    if (result.passwordRequired) {
        // Asked again after a wrong password, the prompt says so.
        if (!password.isEmpty())
            logPasswordRefused(QStringLiteral("Acquisition download"),
                               QStringLiteral("the case package ") + logName(m_storage->CaseFinalArchive()));
        auditAction(QStringLiteral("downloadAcquisition"), QStringLiteral("password_required"));
        callView("askDownloadPassword", folder, !password.isEmpty());
        return;
    }
    auditAction(QStringLiteral("downloadAcquisition"),
                result.success ? QStringLiteral("completed") : QStringLiteral("failed"));
    if (!result.success) {
        callView("showMessage", tr("ACQUISITION EXPORT FAILED"), result.error);
        return;
    }
    SaveFolder::rememberFolder(folder);
    reportExported(tr("The acquisition package was written to:\n%1"), result.target);
}

// Unlike the other two downloads this does not wait: it returns once the job is started, and the
// finished handler does the rest. A retry from the password prompt passes the target and the
// evidence id back in, so no dialog is shown again.
void KalventController::downloadEvidence(const QString& destination, const QString& password,
                                         const QString& expectedEvidenceId)
{
    const QString action = QStringLiteral("downloadEvidence");
    auditAction(action, QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(action) || !m_selectedCase || !m_selectedAcquisition || !m_selectedEvidence ||
        !m_storage)
        return;
    const QString evidenceId = m_selectedEvidence->uid();
    const QString acquisitionId = m_selectedAcquisition->uid();
    const QString caseId = m_selectedCase->internalId();
    // Guards a late answer to the prompt: if it was asked for "E1" and "E2" is selected by now,
    // nothing is exported. An empty expected id accepts the current selection.
    if ((!expectedEvidenceId.isEmpty() && expectedEvidenceId != evidenceId) || m_session->caseId() != caseId ||
        m_session->acquisitionId() != acquisitionId)
        return;
    QString target = destination;
    if (target.isEmpty()) {
        target = QFileDialog::getSaveFileName(nullptr, QCoreApplication::translate("CaseManager", "Export"),
                                              SaveFolder::proposal(evidenceId + QStringLiteral(".zip")),
                                              QStringLiteral("ZIP (*.zip)"));
        if (target.isEmpty()) {
            auditAction(action, QStringLiteral("cancelled"));
            return;
        }
    }
    // The file dialog processes events, so the selection may have changed or a review cleanup may
    // have begun while it was open. The checks are repeated against the ids taken before it.
    if (!m_selectedCase || !m_selectedAcquisition || !m_selectedEvidence || m_selectedEvidence->uid() != evidenceId ||
        m_selectedAcquisition->uid() != acquisitionId || m_selectedCase->internalId() != caseId ||
        rejectIfReviewCleanupRunning(action))
        return;
    EvidencePackageExport::Request request;
    request.caseDirectory = m_storage->CaseDirecotry();
    request.acquisitionId = acquisitionId;
    request.evidenceId = evidenceId;
    request.destination = target;
    request.password = password;

    // Raised before the job starts and lowered in the finished handler, as the method itself
    // returns while the export is still running.
    m_evidenceExportInProgress = true;
    emit evidenceExportInProgressChanged();
    updateCaseFilesContext();
    setStatus(tr("Exporting evidence package"));
    callView("openSpinner");
    auto* watcher = new QFutureWatcher<EvidencePackageExport::Result>(this);
    // The handler runs later, so what it needs is captured as it is now, including the package
    // path, which m_storage might no longer give by then. The flag refused means that a password
    // was supplied; it matters only if the result asks for one again.
    connect(watcher, &QFutureWatcher<EvidencePackageExport::Result>::finished, this,
            [this, watcher, target, evidenceId, action, refused = !password.isEmpty(),
             casePackage = m_storage->CaseFinalArchive()] {
                const EvidencePackageExport::Result result = watcher->result();
                // The watcher is still emitting its signal here, so it is deleted later from the
                // event loop, after the result has been copied.
                watcher->deleteLater();
                // Lowered before any prompt or message, so that what the view starts from there
                // finds the export ended.
                m_evidenceExportInProgress = false;
                emit evidenceExportInProgressChanged();
                updateCaseFilesContext();
                callView("closeSpinner");
                setStatus(QString());
                if (result.passwordRequired) {
                    if (refused)
                        logPasswordRefused(QStringLiteral("Evidence package export"),
                                           QStringLiteral("the case package ") + logName(casePackage));
                    auditAction(action, QStringLiteral("password_required"));
                    callView("askEvidenceDownloadPassword", target, evidenceId, refused);
                } else if (result.success) {
                    auditAction(action, QStringLiteral("completed"));
                    qInfo().noquote() << "Evidence package exported" << evidenceId << target << "SHA256"
                                      << result.sha256;
                    SaveFolder::rememberFile(target);
                    reportExported(tr("The evidence package was written to:\n%1"), target);
                } else {
                    auditAction(action, QStringLiteral("failed"));
                    // The three values go into one arg() call, so a "%2" inside a file name is not
                    // taken for a placeholder.
                    qWarning().noquote() << QStringLiteral("Evidence package export failed: %1 to %2: %3")
                                                .arg(evidenceId, logName(target), logName(result.error));
                    callView("showMessage", tr("EVIDENCE EXPORT FAILED"),
                             EvidencePackageExport::failureText(result, target));
                }
            });
    // Set after the connection, so the finish cannot be missed. The request is copied into the job
    // because the local one is gone when this method returns.
    watcher->setFuture(QtConcurrent::run([request] { return EvidencePackageExport::save(request); }));
}

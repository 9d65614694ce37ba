// The controller's import of a closed case's package and its exports of cases,
// acquisitions and evidence packages. Archive work runs on the pool behind the
// busy pop-up.

#include "manager/control/KalventController.h"

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"
#include "manager/cases/CaseImport.h"

#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QScopeGuard>
#include <QtConcurrent>

namespace {

// Runs the job on the global pool while this thread keeps processing events.
template <typename T> T importExportAwait(const std::function<T()>& job)
{
    QFutureWatcher<T> watcher;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &waiting, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(job));
    if (!watcher.isFinished())
        waiting.exec();
    return watcher.result();
}

} // namespace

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
        m_importFilePath = QFileDialog::getOpenFileName(nullptr, tr("Open Case Archive"),
                                                        m_storage ? m_storage->UserDirecotry() : QString(),
                                                        tr("Case Archive (*.zip)"));
    }
    qInfo().noquote() << "Case import file" << m_importFilePath;
    if (m_importFilePath.isEmpty())
        return false;
    return importCase(QString());
}

bool KalventController::importCase(const QString& password)
{
    auditAction(QStringLiteral("importCase"), QStringLiteral("requested"));
    if (rejectIfReviewCleanupRunning(QStringLiteral("importCase")))
        return false;
    if (!m_storage || !m_caseTable)
        return false;
    const bool wasOperating = m_caseOperationInProgress;
    m_caseOperationInProgress = true;
    m_caseImportInProgress = true;
    updateCaseFilesContext();
    const auto restore = qScopeGuard([this, wasOperating] {
        m_caseImportInProgress = false;
        m_caseOperationInProgress = wasOperating;
        updateCaseFilesContext();
    });
    setStatus(tr("Importing Case"));

    const CaseImport::Plan plan =
        CaseImport::plan(m_importFilePath, m_storage->UserDirecotry(), m_storage->TempDirectory());
    if (plan.caseId.isEmpty()) {
        qCritical() << "Invalid Case Archive caseid not found";
        setImportError(tr("Invalid Case Archive"));
        return false;
    }
    if (QFileInfo::exists(plan.workFolder) || QFileInfo(plan.workFolder).isSymLink())
        ActionAudit::remove(plan.workFolder, QStringLiteral("bool KalventController::importCase(const QString&)"), true,
                            QStringLiteral("program"));
    QDir().mkpath(plan.workFolder);
    for (QObject* row : std::as_const(m_caseTable->GetTableModel()->rows)) {
        const auto* record = qobject_cast<const Case*>(row);
        if (record && record->internalId().compare(plan.caseId, Qt::CaseInsensitive) == 0) {
            setImportError(tr("The case you are trying to import, already exists in your case manager.\nPlease "
                              "remove the actual one before try again."));
            return false;
        }
    }

    const auto percent = queuedPercentStatus(tr("Extracting\n%1%"));
    callView("openSpinner");
    const bool extracted = importExportAwait<bool>(
        [plan, password, percent] { return CaseImport::extractPackage(plan, password, percent); });
    callView("closeSpinner");
    if (!extracted) {
        if (!password.isEmpty()) {
            qCritical() << "Invalid Case Archive password incorrect";
            setImportError(tr("Invalid Case Archive"));
            return false;
        }
        setImportNeedPassword(true);
        return true;
    }

    setImportNeedPassword(false);
    qInfo() << "continue import";
    setStatus(tr("Importing Case"));
    callView("openSpinner");
    const CaseImport::HashCheck check = [this](const QString& summary, const QString& report, const QString& archive,
                                               const QString& query, const QString& reply) {
        return checkHash(summary, report, archive, query, reply);
    };
    const CaseImport::Outcome outcome = importExportAwait<CaseImport::Outcome>(
        [plan, password, check, percent] { return CaseImport::restore(plan, password, check, percent); });
    callView("closeSpinner");
    if (!outcome.errorTitle.isEmpty())
        setImportErrorTitle(outcome.errorTitle);
    setImportError(outcome.error);
    if (!outcome.success) {
        auditAction(QStringLiteral("importCase"), QStringLiteral("failed"));
        return false;
    }
    auditAction(QStringLiteral("importCase"),
                outcome.integrityOk ? QStringLiteral("completed") : QStringLiteral("completed_integrity_warning"));
    m_caseImportInProgress = false;
    LoadDataFolder(false);
    return outcome.integrityOk;
}

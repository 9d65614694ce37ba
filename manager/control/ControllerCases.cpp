// The controller's case list and selection and the guard of its case commands.

#include "manager/control/KalventController.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/process/SaveFolder.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/Evidence.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/Telemetry.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseClosureRecovery.h"
#include "manager/cases/CaseTableModel.h"
#include "manager/settings/Configuration.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrentRun>

#include <algorithm>

// Keeps the case list and the selection of case, acquisition and evidence in step with the data
// folder, and guards the commands that touch cases. LoadDataFolder drops the selection, builds a
// Storage for the configured folder and has a pool task resolve interrupted closures before it
// reads the cases. A selection then narrows from caseChanged through acquisitionChanged to
// evidenceChanged; each step clears what lies below it, loads the next level and records the
// chosen id in the shared session. Commands such as addCase and changeDataFolder first ask
// rejectIfCaseFileBusy and give up when it returns true.
void KalventController::LoadDataFolder(const bool& initial)
{
    auditAction(QStringLiteral("LoadDataFolder"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("LoadDataFolder")))
        return;
    qDebug() << "LoadDataFolder";
    if (!initial) {
        setStatus(tr("Loading data"));
        callView("openSpinner");
    }
    qDebug().noquote() << "Initialize " + m_configuration->dataFolder();
    m_storage = QSharedPointer<Storage>::create(m_session.data(), m_configuration->dataFolder(), false);

    if (!m_caseTable) {
        m_caseTable = QSharedPointer<TableViewModel>::create(
            QSharedPointer<CaseTableModel>::create(this, m_session, initial ? QSharedPointer<Storage>() : m_storage));
        emit caseModelChanged();
    }

    // The selection pointers refer to records of the list that is about to be replaced. They are
    // cleared and announced before the tables are emptied, so no listener is left working with a
    // case of the old folder.
    m_selectedEvidence = nullptr;
    m_selectedCase = nullptr;
    m_selectedAcquisition = nullptr;
    setSelectedEvidenceComment(QString(), QString());
    m_selectedCaseRow = -1;
    emit selectedCaseRowChanged();
    emit selectedAcqRowChanged();
    emit selectedCaseChanged();
    emit selectedAcquisitionChanged();
    emit selectedEvidenceChanged();

    m_caseTable->clearData();
    m_acquisitionTable->clearData();
    m_evidenceTable->clearData();

    // On the initial load the task gets no storage, so it skips both the closure recovery and the
    // removal of ended runs. m_storage itself is set all the same.
    const QSharedPointer<Storage> storage = initial ? QSharedPointer<Storage>() : m_storage;
    const QSharedPointer<SessionInfo> session = m_session;
    QPointer<KalventController> self(this);
    // Called on the pool thread, where the status must not be touched directly. The queued call
    // moves the update to the controller's thread, and the second check of self covers a
    // controller destroyed while the update was waiting.
    const auto progress = [self](int percent) {
        QMetaObject::invokeMethod(
            self,
            [self, percent] {
                if (self)
                    self->setStatus(tr("Reading Cases\n%1%").arg(percent));
            },
            Qt::QueuedConnection);
    };
    // The cases are read on the pool while this thread keeps processing events;
    // closures that an earlier run left unfinished are finished or undone first.
    const QString copyFolder = m_configuration->caseCopyFolder;
    // The pool task writes into this local by reference. That holds only because the function does
    // not go on before the task has finished; an early return after setFuture would leave the task
    // writing to a dead variable.
    QList<CaseClosureRecovery::Outcome> recovered;
    QFutureWatcher<QList<QObject*>> reading;
    QEventLoop waiting;
    // The watcher's finished signal is queued behind the progress updates, so
    // waiting for it (rather than for the future) delivers every one of them.
    bool finished = false;
    // Connected before setFuture, so that the end of even a very short read is not missed. The
    // flag is needed besides quit(), because a quit() on a loop that does not run yet has no
    // effect and a later exec() would then wait forever.
    connect(&reading, &QFutureWatcher<QList<QObject*>>::finished, &waiting, [&finished, &waiting] {
        finished = true;
        waiting.quit();
    });
    reading.setFuture(QtConcurrent::run([this, storage, session, progress, copyFolder, &recovered] {
        if (storage) {
            // Recovery has to come before GetCases: it can change the stored state of a case, and
            // the list would otherwise show the state from before it.
            recovered = CaseClosureRecovery::recoverAll(storage->UserDirecotry(), storage->TempDirectory(), copyFolder);
            // What ended reviews and runs of the case manager left in Temp goes; a
            // running review's copies stay.
            for (const QString& path : storage->RemoveEndedRuns())
                qWarning().noquote() << "A temporary copy of an ended run could not be removed:" << path;
        }
        return CaseTableModel::GetCases(this, storage, session, progress);
    }));
    if (!finished)
        waiting.exec();

    // The controller becomes the owner of the records, so they are deleted with it at the latest.
    // Qt refuses a parent that lives in another thread, so the records must already belong to this
    // thread when the task hands them over.
    const QList<QObject*> cases = reading.result();
    for (QObject* record : cases)
        record->setParent(this);
    m_caseTable->UpdateData(cases);
    refreshIntegrityStates();
    if (!initial)
        callView("closeSpinner");
    // Told last, when the list is filled and the spinner is closed, so the messages do not appear
    // beneath it. On the initial load the list is empty, since no recovery ran.
    showUnresolvedClosures(recovered);
}

std::unique_ptr<TemporaryRunFolder> KalventController::operationFolder() const
{
    // The caller owns the folder object. m_storage is used without a check here, so a data folder
    // must have been loaded before.
    return std::make_unique<TemporaryRunFolder>(m_storage->TempDirectory(), TemporaryRunFolder::OperationPrefix);
}

void KalventController::updateStorage()
{
    LoadDataFolder(false);
}

bool KalventController::check()
{
    // A path that exists but is a file fails here too, not only a missing one.
    if (QFileInfo(m_configuration->dataFolder()).isDir())
        return true;
    callView("showMessage", tr("ERROR"), tr("Data folder does not exist! Please check settings."));
    return false;
}

void KalventController::openDataFolder()
{
    // The folder is created if it is missing, since there would be nothing to open otherwise.
    // mkpath also succeeds when the folder already exists.
    const QString folder = m_configuration->dataFolder();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void KalventController::openCaseDir()
{
    if (m_storage)
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_storage->CaseDirecotry()));
}

// Returns true when the command must not run, and the caller then has to return at once. The
// reason is logged with the command's name, and the first condition that holds decides. Only a
// running case file operation also tells the user, as that is one the user can wait for or cancel.
bool KalventController::rejectIfCaseFileBusy(const QString& command)
{
    if (m_evidenceExportInProgress) {
        qWarning().noquote() << "Evidence export still running; request rejected" << command;
        return true;
    }
    if (m_caseImportInProgress) {
        qWarning().noquote() << "Case import still running; request rejected" << command;
        return true;
    }
    if (m_integrity->busy()) {
        qWarning().noquote() << "Integrity verification still running; request rejected" << command;
        return true;
    }
    if (m_startupCompleting || m_captureRestoring) {
        qWarning().noquote() << "Acquisition capture startup is still completing; request rejected" << command;
        return true;
    }
    if (m_caseFiles->busy()) {
        qWarning().noquote() << "Case file operation still running; request rejected" << command;
        // Without a main window there is nothing to show the message in, but the command is still
        // rejected. The spinner is closed first, because the caller's view may already have opened
        // it for the rejected command.
        if (m_mainWindowObject) {
            callView("closeSpinner");
            callView("showMessage", tr("PLEASE WAIT"),
                     tr("Please wait for the case file operation to finish, or cancel it first."));
        }
        return true;
    }
    // A closure runs its steps while this thread serves events: nothing else may
    // touch the cases meanwhile. The busy pop-up it shows stays open.
    if (m_caseOperationInProgress) {
        qWarning().noquote() << "Case operation still running; request rejected" << command;
        return true;
    }
    // So does the sealing of what an ended case manager left, and the end of the program.
    if (m_sealingInterrupted || m_endRequested) {
        qWarning().noquote() << (m_endRequested ? "The case manager is ending; request rejected"
                                                : "An interrupted acquisition is being sealed; request rejected")
                             << command;
        return true;
    }
    return false;
}

// Gives the case files model the selected case and whether it may be changed. It has to run again
// whenever one of the conditions below changes, as closeCase does at both ends of its operation;
// the model would otherwise keep the old permission. Without a usable case the model gets an empty
// context that is not writable.
void KalventController::updateCaseFilesContext()
{
    CaseFilesModel::Context context;
    bool writable = false;
    // The id names the case folder: only one plain name may reach the store.
    if (m_selectedCase && m_storage && m_session && CaseFolders::isPlainName(m_selectedCase->internalId())) {
        context.caseDirectory =
            QFileInfo(m_storage->UserDirecotry() + QLatin1Char('/') + m_selectedCase->internalId()).absoluteFilePath();
        context.caseId = m_selectedCase->internalId();
        context.addedBy = (m_session->userName() + QLatin1Char(' ') + m_session->userSurname()).trimmed();
        context.requestBlockchainTimestamp = &KalventController::requestCaseFileReceipt;
        // A closed case stays readable but is never writable. An open one is writable only while
        // nothing else works on the cases: for example, a running browser process alone is enough
        // to make it read-only.
        writable = m_selectedCase->state() != QLatin1String("Closed") && !m_integrity->busy() &&
                   !m_reviewCleanupInProgress && !m_caseOperationInProgress && !m_evidenceExportInProgress &&
                   !m_startupCompleting && !m_captureRestoring && m_browserProcess.state() == QProcess::NotRunning;
    }
    m_caseFiles->setContext(context, writable);
}

// Selects the case at the row and loads its acquisitions. A row outside the list, such as -1,
// clears the selection. While a verification, a case file operation or a case operation runs, the
// call is ignored, because those work on the case selected now.
void KalventController::caseChanged(const int& row)
{
    if (m_integrity->busy() || m_caseFiles->busy() || m_caseOperationInProgress || !m_caseTable)
        return;
    // The evidence and the acquisition belong to the case being left, so they are dropped before
    // the new case is loaded.
    m_selectedEvidence = nullptr;
    setSelectedEvidenceComment(QString(), QString());
    emit selectedEvidenceChanged();
    m_caseTable->selectedRow = row;
    m_selectedAcquisition = nullptr;
    setSelectedAcqRow(-1);
    emit selectedAcquisitionChanged();

    const QList<QObject*>& rows = m_caseTable->GetTableModel()->rows;
    if (row >= 0 && row < rows.size()) {
        m_selectedCase = qobject_cast<Case*>(rows.at(row));
        if (m_selectedCase)
            m_session->setCaseId(m_selectedCase->internalId());
        // When loading fails, the case remains the selected one but its tables are emptied and
        // closing is disabled, so a case whose content is not known cannot be closed from the
        // view. This path returns before the selection is audited.
        if (!m_selectedCase || !CaseTableModel::LoadAcquisitions(m_selectedCase, m_storage, m_session)) {
            qWarning() << "Unable to load selected case acquisitions"
                       << (m_selectedCase ? m_selectedCase->internalId() : QString());
            m_acquisitionTable->UpdateData({});
            m_evidenceTable->UpdateData({});
            setCanCloseCase(false);
            emit selectedCaseChanged();
            return;
        }
        m_acquisitionTable->UpdateData(m_selectedCase->acquisitions());
        m_evidenceTable->UpdateData({});
        refreshIntegrityStates();
        setCanCloseCase(m_selectedCase->state() != QLatin1String("Closed"));
    } else {
        m_selectedCase = nullptr;
        m_acquisitionTable->UpdateData({});
        m_evidenceTable->UpdateData({});
        setCanCloseCase(false);
    }
    auditAction(QStringLiteral("select_case"), QString::number(row));
    emit selectedCaseChanged();
}

void KalventController::selectCaseRow(int row)
{
    // Going through -1 makes the row value change even when the same row is selected again, for
    // example 2, -1, 2 after its content was reloaded.
    setSelectedCaseRow(-1);
    setSelectedCaseRow(row);
    caseChanged(row);
}

void KalventController::acquisitionChanged(const int& row)
{
    if (m_integrity->busy())
        return;
    m_selectedEvidence = nullptr;
    setSelectedEvidenceComment(QString(), QString());
    emit selectedEvidenceChanged();

    const QList<QObject*>& rows = m_acquisitionTable->GetTableModel()->rows;
    // A row outside the list, or an entry that is not an acquisition, gives null and takes the
    // clearing branch below.
    m_selectedAcquisition = row >= 0 && row < rows.size() ? qobject_cast<Acquisition*>(rows.at(row)) : nullptr;
    if (m_selectedAcquisition) {
        Acquisition* acquisition = m_selectedAcquisition;
        m_session->setAcquisitionId(acquisition->uid());
        // The evidence is read only when its acquisition is selected. After a failure the
        // acquisition is deselected, so the details do not show one whose evidence could not be
        // read.
        if (!CaseTableModel::LoadEvidence(acquisition, m_storage, m_session)) {
            m_selectedAcquisition = nullptr;
            m_evidenceTable->UpdateData({});
            emit selectedAcquisitionChanged();
            return;
        }
        m_session->setAcquisitionType(acquisition->typeName());
        const auto meta = [acquisition](QLatin1StringView key) { return acquisition->Meta.value(QString(key)); };
        m_session->setScreenCaptureDetails(
            acquisition->type() == 3 ? meta(AcquisitionMetaKeys::ScreenCaptureMode) : QString(),
            meta(AcquisitionMetaKeys::ScreenCaptureProcessName), meta(AcquisitionMetaKeys::ScreenCaptureWindowTitle),
            meta(AcquisitionMetaKeys::ScreenCaptureMonitorName),
            meta(AcquisitionMetaKeys::ScreenCaptureMonitorResolution), meta(AcquisitionMetaKeys::ScreenCaptureRegion));
        // A mobile evidence's address is the device it came from.
        m_evidenceTable->ChangeHead(5, acquisition->type() == 1 ? QCoreApplication::translate("QObject", "Device ID")
                                                                : QCoreApplication::translate("EvidenceTable", "URL"));
        // Its captures and its mails alike, in the order of their ids (their
        // times): the mails of a mail acquisition are its evidence.
        QList<QObject*> shown = acquisition->evidences() + acquisition->mails();
        // Entries that are not Evidence go behind those that are and compare equal among
        // themselves, and the stable sort keeps their order. Evidence is ordered by id, so
        // captures and mails mix instead of standing as two blocks.
        std::stable_sort(shown.begin(), shown.end(), [](const QObject* left, const QObject* right) {
            const auto* first = qobject_cast<const Evidence*>(left);
            const auto* second = qobject_cast<const Evidence*>(right);
            if (!first || !second)
                return first && !second;
            return first->uid() < second->uid();
        });
        m_evidenceTable->UpdateData(shown);
        // The evidence read now is marked by what the check found of it, and
        // its files are read again with the case's.
        if (m_selectedCase && m_storage) {
            markCaseIntegrity(m_selectedCase);
            showIntegrityMarks();
            readShownFiles();
        }
    } else {
        m_evidenceTable->UpdateData({});
    }
    auditAction(QStringLiteral("select_acquisition"), QString::number(row));
    emit selectedAcquisitionChanged();
}

void KalventController::evidenceChanged(const int& row)
{
    QString comment;
    QString error;
    const QList<QObject*>& rows = m_evidenceTable->GetTableModel()->rows;
    m_selectedEvidence = row >= 0 && row < rows.size() ? qobject_cast<Evidence*>(rows.at(row)) : nullptr;
    if (m_selectedEvidence) {
        m_session->setEvidenceId(m_selectedEvidence->uid());
        if (m_selectedAcquisition && m_selectedAcquisition->Database) {
            QString databaseError;
            // A failed read is reported as an error text beside an empty comment, so that it
            // cannot be taken for evidence that simply has no comment.
            if (!m_selectedAcquisition->Database->TryGetEvidenceComment(m_selectedEvidence->uid(), &comment,
                                                                        &databaseError)) {
                qWarning() << "Case Manager could not read evidence comment" << m_selectedEvidence->uid()
                           << databaseError;
                comment.clear();
                error = tr("Unable to load comment. Select the evidence again to retry.");
            }
        }
    }
    setSelectedEvidenceComment(comment, error);
    auditAction(QStringLiteral("select_evidence"), QString::number(row));
    emit selectedEvidenceChanged();
    // What the details show is read again as they are shown.
    if (m_selectedEvidence)
        readShownFiles();
}

// Takes a case record made by the view, creates its folder and database and puts it into the list.
// A value that holds no Case, or a call before a data folder is loaded, is ignored.
void KalventController::addCase(const QVariant& object)
{
    auditAction(QStringLiteral("addCase"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("addCase")))
        return;
    auto* record = qobject_cast<Case*>(object.value<QObject*>());
    if (!record || !m_storage || !m_caseTable)
        return;
    const QString previous = m_session->caseId();
    // CreateCaseFolder takes no id, and the storage was built on this session. The session
    // therefore names the new case while its folder and database are written, and gets the
    // previous id back afterwards, so the selected case stays the session's case.
    m_session->setCaseId(record->internalId());
    m_storage->CreateCaseFolder();
    record->setParent(this);
    record->CreateDatabase(m_storage);
    record->setLastEdit(QDateTime::currentDateTimeUtc());
    record->addToDb(m_session.data());
    m_session->setCaseId(previous);
    m_caseTable->InsertRow(record);
    setSelectedCaseRow(-1);
    setSelectedCaseRow(0);
    if (m_telemetry)
        m_telemetry->send(Enums::TelemetryActionTypes::NewCase, QStringLiteral("caseID %1").arg(m_session->caseId()),
                          QString(), true);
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

void KalventController::changeDataFolder()
{
    auditAction(QStringLiteral("changeDataFolder"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("changeDataFolder")))
        return;
    const QString folder =
        QFileDialog::getExistingDirectory(nullptr, QString(), SaveFolder::start(), QFileDialog::ShowDirsOnly);
    // An empty path means that the dialog was cancelled; the configuration and the loaded cases
    // then stay as they are.
    if (folder.isEmpty())
        return;
    SaveFolder::rememberFolder(folder);
    // The setting has to change before the reload, because LoadDataFolder reads the folder from
    // the configuration.
    m_configuration->setDataFolder(folder);
    updateStorage();
}

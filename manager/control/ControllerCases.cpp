// The controller's case list and selection, the guard of its case commands and
// the end of the session.

#include "manager/control/KalventController.h"

#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "manager/cases/CaseTableModel.h"
#include "manager/settings/Configuration.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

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

    const QSharedPointer<Storage> storage = initial ? QSharedPointer<Storage>() : m_storage;
    const QSharedPointer<SessionInfo> session = m_session;
    QPointer<KalventController> self(this);
    const auto progress = [self](int percent) {
        QMetaObject::invokeMethod(
            self,
            [self, percent] {
                if (self)
                    self->setStatus(tr("Reading Cases\n%1%").arg(percent));
            },
            Qt::QueuedConnection);
    };
    // The cases are read on the pool while this thread keeps processing events.
    QFutureWatcher<QList<QObject*>> reading;
    QEventLoop waiting;
    connect(&reading, &QFutureWatcher<QList<QObject*>>::finished, &waiting, &QEventLoop::quit);
    reading.setFuture(QtConcurrent::run(
        [this, storage, session, progress] { return CaseTableModel::GetCases(this, storage, session, progress); }));
    if (!reading.isFinished())
        waiting.exec();

    const QList<QObject*> cases = reading.result();
    for (QObject* record : cases)
        record->setParent(this);
    m_caseTable->UpdateData(cases);
    refreshIntegrityStates();
    if (!initial)
        callView("closeSpinner");
}

void KalventController::updateStorage()
{
    LoadDataFolder(false);
}

bool KalventController::check()
{
    if (QFileInfo(m_configuration->dataFolder()).isDir())
        return true;
    callView("showMessage", tr("ERROR"), tr("Data folder does not exist! Please check settings."));
    return false;
}

void KalventController::openDataFolder()
{
    const QString folder = m_configuration->dataFolder();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void KalventController::openCaseDir()
{
    if (m_storage)
        QDesktopServices::openUrl(QUrl::fromLocalFile(m_storage->CaseDirecotry()));
}

bool KalventController::rejectIfCaseFileBusy(const QString& command)
{
    if (m_evidenceExportInProgress) {
        qWarning().noquote() << "Evidence export still running; request rejected" << command;
        return true;
    }
    if (m_integrity->busy()) {
        qWarning().noquote() << "Integrity verification still running; request rejected" << command;
        return true;
    }
    if (m_caseFiles->busy()) {
        qWarning().noquote() << "Case file operation still running; request rejected" << command;
        callView("closeSpinner");
        callView("showMessage", tr("PLEASE WAIT"),
                 tr("Please wait for the case file operation to finish, or cancel it first."));
        return true;
    }
    return false;
}

void KalventController::updateCaseFilesContext()
{
    CaseFilesModel::Context context;
    bool writable = false;
    if (m_selectedCase && m_storage) {
        context.caseDirectory = m_storage->UserDirecotry() + QLatin1Char('/') + m_selectedCase->internalId();
        context.caseId = m_selectedCase->internalId();
        context.addedBy =
            m_session ? (m_session->userName() + QLatin1Char(' ') + m_session->userSurname()).trimmed() : QString();
        writable = m_selectedCase->state() != QLatin1String("Closed") && !m_integrity->busy() &&
                   !m_reviewCleanupInProgress && !m_evidenceExportInProgress && !m_caseFiles->busy() &&
                   m_browserProcess.state() == QProcess::NotRunning;
    }
    m_caseFiles->setContext(context, writable);
}

void KalventController::caseChanged(const int& row)
{
    if (m_integrity->busy() || m_caseFiles->busy() || !m_caseTable)
        return;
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

void KalventController::acquisitionChanged(const int& row)
{
    if (m_integrity->busy())
        return;
    m_selectedEvidence = nullptr;
    setSelectedEvidenceComment(QString(), QString());
    emit selectedEvidenceChanged();

    const QList<QObject*>& rows = m_acquisitionTable->GetTableModel()->rows;
    m_selectedAcquisition = row >= 0 && row < rows.size() ? qobject_cast<Acquisition*>(rows.at(row)) : nullptr;
    if (m_selectedAcquisition) {
        m_session->setAcquisitionId(m_selectedAcquisition->uid());
        m_evidenceTable->UpdateData(m_selectedAcquisition->evidences());
    } else {
        m_evidenceTable->UpdateData({});
    }
    auditAction(QStringLiteral("select_acquisition"), QString::number(row));
    emit selectedAcquisitionChanged();
}

void KalventController::evidenceChanged(const int& row)
{
    const QList<QObject*>& rows = m_evidenceTable->GetTableModel()->rows;
    m_selectedEvidence = row >= 0 && row < rows.size() ? qobject_cast<Evidence*>(rows.at(row)) : nullptr;
    if (m_selectedEvidence)
        m_session->setEvidenceId(m_selectedEvidence->uid());
    setSelectedEvidenceComment(QString(), QString());
    auditAction(QStringLiteral("select_evidence"), QString::number(row));
    emit selectedEvidenceChanged();
}

void KalventController::endSession()
{
    auditAction(QStringLiteral("endSession"), QStringLiteral("requested"));
    if (rejectIfCaseFileBusy(QStringLiteral("endSession")))
        return;
    auto* quitTimer = new QTimer(QCoreApplication::instance());
    quitTimer->setSingleShot(true);
    quitTimer->setTimerType(Qt::PreciseTimer);
    connect(quitTimer, &QTimer::timeout, QCoreApplication::instance(), &QCoreApplication::quit);
    connect(quitTimer, &QTimer::timeout, quitTimer, &QObject::deleteLater);
    quitTimer->start(100);
}

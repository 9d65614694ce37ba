#include "manager/cases/CaseTableModel.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/CaseDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

CaseTableModel::CaseTableModel(QObject* parent, QSharedPointer<SessionInfo> session, QSharedPointer<Storage> storage)
    : m_parent(parent), m_session(std::move(session)), m_storage(std::move(storage))
{
    addColumn(QCoreApplication::translate("CaseForm", "Internal Case ID"), Enums::DataType::String, 200);
    addColumn(QCoreApplication::translate("CaseForm", "External Case ID"), Enums::DataType::String, 200);
    addColumn(QCoreApplication::translate("CaseTable", "Status"), Enums::DataType::Bool, 150);
    addColumn(QCoreApplication::translate("CaseTable", "Date"), Enums::DataType::DateTime, 150);
    addColumn(QCoreApplication::translate("CaseTable", "No. Acq."), Enums::DataType::Number, 100);
    addColumn(QCoreApplication::translate("CaseTable", "Description"), Enums::DataType::String, -1);
}

QString CaseTableModel::integrityMark(const QObject* record)
{
    if (record->property("integrityAltered").toBool())
        return QStringLiteral(" (%1)").arg(QCoreApplication::translate("IntegrityDialog", "Altered"));
    if (record->property("integrityContentAltered").toBool())
        return QStringLiteral(" (%1)").arg(QCoreApplication::translate("CaseTable", "Content altered"));
    if (record->property("integrityUnstamped").toBool())
        return QStringLiteral(" (%1)").arg(QCoreApplication::translate("IntegrityDialog", "No time stamp"));
    if (record->property("integrityUntrusted").toBool())
        return QStringLiteral(" (%1)").arg(QCoreApplication::translate("IntegrityDialog", "Untrusted authority"));
    return QString();
}

namespace {

// The stored state as shown: the spellings of an open case read as "Open", in
// the interface language, and so does "Closed".
QString caseTableStateText(const QString& state)
{
    if (state == QLatin1String("Open") || state == QLatin1String("Apri") || state == QLatin1String("Aperto"))
        return QCoreApplication::translate("Case", "Open");
    if (state == QLatin1String("Closed"))
        return QCoreApplication::translate("Case", "Closed");
    return state;
}

} // namespace

QString CaseTableModel::GetData(const int& column, QObject* row) const
{
    const auto* record = qobject_cast<const Case*>(row);
    if (!record)
        return {};
    switch (column) {
    case 0:
        return record->internalId();
    case 1:
        return record->externalId();
    case 2:
        return caseTableStateText(record->state()) + integrityMark(record);
    case 3:
        return record->creationDateString();
    case 4:
        return QString::number(record->property("managerAcquisitionsPending").toBool()
                                   ? record->property("managerAcquisitionCount").toInt()
                                   : int(record->acquisitions().size()));
    case 5:
        return record->description();
    default:
        return {};
    }
}

QString CaseTableModel::GetMark(const int& column, QObject* row) const
{
    const auto* record = qobject_cast<const Case*>(row);
    return record && column == 2 ? integrityMark(record) : QString();
}

QList<QObject*> CaseTableModel::GetCases(const QObject* threadOwner, const QSharedPointer<Storage>& storage,
                                         const QSharedPointer<SessionInfo>& session,
                                         const std::function<void(int)>& progress)
{
    QList<QObject*> cases;
    if (!storage || !session)
        return cases;

    // A session and a storage of the scan's own steer the case database paths;
    // the cases keep them through their databases.
    auto* scanSession = new SessionInfo(session->version(), session->releaseDate());
    scanSession->setUserEmail(session->userEmail());
    const QString userFolder = storage->UserDirecotry();
    QString dataFolder = userFolder.left(userFolder.size() - session->userEmailForFile().size() - 1);
    if (dataFolder.isEmpty())
        dataFolder = QStringLiteral("/");
    auto scanStorage = QSharedPointer<Storage>::create(scanSession, dataFolder, false);
    scanSession->setParent(scanStorage.data());
    if (threadOwner)
        scanStorage->moveToThread(threadOwner->thread());

    const QFileInfoList folders =
        QDir(userFolder)
            .entryInfoList({Case::Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& folder : folders) {
        if (!folder.fileName().startsWith(Case::Prefix))
            continue;
        scanSession->setCaseId(folder.fileName());
        const QString databaseFile = scanStorage->CaseDbFile();
        if (!QFileInfo(databaseFile).isFile()) {
            qCritical().noquote() << databaseFile;
            continue;
        }
        auto database = QSharedPointer<CaseDatabase>::create(scanStorage, folder.fileName());
        cases.append(database->GetCases(scanStorage, threadOwner));
    }

    const int count = int(cases.size());
    for (int i = 0; i < count; ++i) {
        auto* record = qobject_cast<Case*>(cases.at(i));
        if (record) {
            record->setProperty("managerAcquisitionCount", int(record->acquisitionDirectories().size()));
            record->setProperty("managerAcquisitionsPending", true);
        }
        if (progress)
            progress((i + 1) * 100 / count);
    }
    return cases;
}

bool CaseTableModel::LoadAcquisitions(Case* record, const QSharedPointer<Storage>& storage,
                                      const QSharedPointer<SessionInfo>& session)
{
    if (!record || !storage || !session)
        return false;
    if (!record->property("managerAcquisitionsPending").toBool())
        return true;
    if (!record->database() || !QFileInfo(record->database()->filePath()).isFile())
        return false;
    record->getAcquisitions(session, storage, true, false);
    for (QObject* object : std::as_const(record->acquisitions())) {
        if (auto* acquisition = qobject_cast<Acquisition*>(object)) {
            acquisition->setParent(record);
            acquisition->setProperty("managerEvidencePending",
                                     acquisition->Database && acquisition->Database->isReady());
        }
    }
    record->setProperty("managerAcquisitionsPending", false);
    return true;
}

bool CaseTableModel::LoadEvidence(Acquisition* acquisition, const QSharedPointer<Storage>& storage,
                                  const QSharedPointer<SessionInfo>& session)
{
    if (!acquisition || !storage || !session)
        return false;
    if (!acquisition->property("managerEvidencePending").toBool())
        return true;
    const QString previous = session->acquisitionId();
    session->setAcquisitionId(acquisition->uid());
    bool loaded = false;
    if (acquisition->Database && acquisition->Database->TryGetEvidences4Manager(acquisition, storage)) {
        acquisition->setProperty("managerEvidencePending", false);
        loaded = true;
    } else {
        qWarning() << "Unable to load acquisition evidence metadata" << acquisition->uid();
    }
    session->setAcquisitionId(previous);
    return loaded;
}

bool CaseTableModel::LoadCaseEvidence(Case* record, const QSharedPointer<Storage>& storage,
                                      const QSharedPointer<SessionInfo>& session)
{
    if (!LoadAcquisitions(record, storage, session))
        return false;
    const QString previous = session->caseId();
    session->setCaseId(record->internalId());
    bool loaded = true;
    for (QObject* object : std::as_const(record->acquisitions())) {
        if (!LoadEvidence(qobject_cast<Acquisition*>(object), storage, session)) {
            loaded = false;
            break;
        }
    }
    session->setCaseId(previous);
    return loaded;
}

// The acquisitions of a case: finding their folders and loading them.

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/db/CaseDatabase.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

QStringList Case::acquisitionDirectories() const
{
    QStringList folders;
    if (!m_database)
        return folders;
    const QDir caseFolder = QFileInfo(m_database->filePath()).absoluteDir();
    const QFileInfoList entries =
        caseFolder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            qWarning().noquote() << "Skipping linked acquisition directory" << entry.absoluteFilePath();
            continue;
        }
        if (entry.fileName().startsWith(Acquisition::Prefix, Qt::CaseSensitive))
            folders << entry.absoluteFilePath();
    }
    return folders;
}

void Case::getAcquisitions(const QSharedPointer<SessionInfo>& session, const QSharedPointer<Storage>& storage,
                           bool forManager, bool loadEvidence)
{
    if (!session || !storage)
        return;
    // A private copy of the session steers the paths of the scan, so the shared
    // session keeps its ids and screen-capture details.
    auto scanSession = QSharedPointer<SessionInfo>::create(session->version(), session->releaseDate());
    scanSession->setUserEmail(session->userEmail());
    scanSession->setUserName(session->userName());
    scanSession->setUserSurname(session->userSurname());
    scanSession->setCaseId(m_internalId);
    const QString userFolder = storage->UserDirecotry();
    QString dataFolder = userFolder.left(userFolder.size() - session->userEmailForFile().size() - 1);
    if (dataFolder.isEmpty())
        dataFolder = QStringLiteral("/");
    auto scanStorage = QSharedPointer<Storage>::create(scanSession.data(), dataFolder, false);

    for (const QString& folder : acquisitionDirectories()) {
        scanSession->setAcquisitionId(QFileInfo(folder).fileName());
        const QString path = scanStorage->AcquisitionDbFile();
        QSharedPointer<AcquisitionDatabase> database =
            AcquisitionDatabase::create(path, QFileInfo(folder).fileName(), 0, true);
        if (!database->isReady()) {
            qWarning().noquote()
                << "Unable to read acquisition database; exposing the acquisition as recoverable and corrupted" << path
                << database->lastError();
        }
        AcquisitionMetaOperations::GetAcquisitions(database.data(), this, scanStorage, forManager, loadEvidence);
    }
}

/*
 * Builds the folder on disk that the case tests start from. Constructing a CaseFolder sets up the
 * session, then the case folder, then the case database, and makeAcquisition adds acquisition
 * databases below it. Tests can reach the same files directly through the path helpers, to edit or
 * damage them between two calls.
 */
#pragma once

// A user folder with one case: the session, its storage and the case database,
// and acquisition databases made in its acquisition folders.

#include "tests/support/SqliteProgram.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/db/AcquisitionMetaOperations.h"
#include "core/records/Case.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QDir>
#include <QFile>
#include <QSharedPointer>
#include <QString>

namespace CaseTest {

struct CaseFolder
{
    // Declared before the storage, which receives a bare pointer to it, so the session is released
    // after the storage.
    QSharedPointer<SessionInfo> session;
    QSharedPointer<Storage> storage;
    Case record;

    explicit CaseFolder(const QString& dataFolder)
    {
        session = QSharedPointer<SessionInfo>::create(QStringLiteral("6.4.1"), QStringLiteral("2026.11.21"));
        session->setUserEmail(QStringLiteral("investigator@example.org"));
        session->setUserName(QStringLiteral("Anna"));
        session->setUserSurname(QStringLiteral("Rossi"));
        // The id comes from the record and is set before the storage gets the session, so both
        // speak of the same case.
        session->setCaseId(record.internalId());
        storage = QSharedPointer<Storage>::create(session.data(), dataFolder, false);
        storage->CreateCaseFolder();
        record.CreateDatabase(storage);
    }

    QString acquisitionFolder(const QString& acquisitionId) const
    {
        return storage->CaseDirecotry() + QLatin1Char('/') + acquisitionId;
    }

    QString acquisitionDbFile(const QString& acquisitionId) const
    {
        // For the id A-1 this gives A-1/A-1-DB.sqlite below the case folder.
        return acquisitionFolder(acquisitionId) + QLatin1Char('/') + acquisitionId + QStringLiteral("-DB.sqlite");
    }

    // A writable acquisition database; with a row when the browser reached the
    // end of its session.
    QSharedPointer<AcquisitionDatabase> makeAcquisition(const QString& acquisitionId, bool withRow,
                                                        quint32 duration = 0)
    {
        auto database = AcquisitionDatabase::create(acquisitionDbFile(acquisitionId), acquisitionId, 0, false);
        if (withRow) {
            // A session of its own, so the acquisition id is not written into the shared one.
            // Without a row, duration has no effect.
            auto rowSession = QSharedPointer<SessionInfo>::create(session->version(), session->releaseDate());
            rowSession->setAcquisitionId(acquisitionId);
            AcquisitionMetaOperations::AddVideoDuration(database.data(), rowSession, duration);
        }
        return database;
    }
};

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folders first, because opening a file does not. Empty bytes also succeed,
    // as 0 written equals a size of 0, and leave an empty file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace CaseTest

/*
 * Lays out a case on disk for tests: its folder, empty acquisition folders and a database with one
 * row. makeCase does the whole job with the SQL and path helpers, which can also be used alone to
 * build unusual databases.
 */
#pragma once

// Case folders of a user folder, their databases written by sqlite3.

#include "tests/support/SqliteProgram.h"

#include <QDir>
#include <QString>
#include <QStringList>

namespace CaseFolderFixture {

// The table Cases as the case database holds it; unique ids only when asked.
inline QString casesTable(bool uniqueIds = true)
{
    // Without UNIQUE, a test can insert two rows with the same Case_ID.
    return QStringLiteral("CREATE TABLE Cases (ID INTEGER PRIMARY KEY, Case_ID text%1, InternalName text, "
                          "ExternalName text, ExternalId text, CreationDate INTEGER, ClosureDate INTEGER, "
                          "Status text, LastUpdate INTEGER, Owner text, Description text, AppVersion text, "
                          "AppName text, Batch INTEGER, BatchURLs text, DumpImages INTEGER, DumpVideo INTEGER);")
        .arg(uniqueIds ? QStringLiteral(" UNIQUE") : QString());
}

inline QString caseRow(const QString& caseId, const QString& status, qint64 createdMs, const QString& description)
{
    // The values go into the SQL text unescaped, so they must not contain a single quote. One arg
    // call fills all places in a single pass, so a "%1" inside a description stays as it is.
    // createdMs serves as both creation and last update.
    return QStringLiteral("INSERT INTO Cases (Case_ID, InternalName, ExternalName, ExternalId, CreationDate, "
                          "ClosureDate, Status, LastUpdate, Owner, Description, Batch, BatchURLs, DumpImages, "
                          "DumpVideo) VALUES ('%1', '%1', 'external %1', 'X-%1', %2, 0, '%3', %2, "
                          "'investigator@example.test', '%4', 0, '', 0, 0);")
        .arg(caseId, QString::number(createdMs), status, description);
}

inline QString databasePath(const QString& userFolder, const QString& caseId)
{
    // For case C-1 this gives <userFolder>/C-1/C-1-DB.sqlite.
    return userFolder + QLatin1Char('/') + caseId + QLatin1Char('/') + caseId + QStringLiteral("-DB.sqlite");
}

// A case folder with its database and the named (empty) acquisition folders.
inline bool makeCase(const QString& userFolder, const QString& caseId, const QString& status, qint64 createdMs,
                     const QStringList& acquisitionIds = {}, const QString& description = QString())
{
    const QString folder = userFolder + QLatin1Char('/') + caseId;
    // The folder must exist before the database is written, since SQLite does not create
    // directories. mkpath also makes missing parents and succeeds when the folder is already
    // there.
    if (!QDir().mkpath(folder))
        return false;
    for (const QString& id : acquisitionIds) {
        if (!QDir().mkpath(folder + QLatin1Char('/') + id))
            return false;
    }
    // Starts as false, so success has to be reported by the run.
    bool ok = false;
    SqliteProgram::run(databasePath(userFolder, caseId), casesTable() + caseRow(caseId, status, createdMs, description),
                       &ok);
    return ok;
}

} // namespace CaseFolderFixture

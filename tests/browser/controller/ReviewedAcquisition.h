/*
 * Builds the paths of a session's acquisition folder and database, and prepares that database for
 * a review. make() takes its paths from folder() and database(), so a test that calls them reaches
 * the same file.
 */
#pragma once

// The acquisition folder of a browser harness's session, and a reviewed
// acquisition made there: its database with the given number of acquisition rows.

#include "../startup/BrowserHarness.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/Hash.h"
#include "tests/support/SqliteProgram.h"

namespace ReviewedAcquisition {

inline QString folder(const BrowserHarness& browser)
{
    // The tests also look here for what a live session writes, so this layout must match the
    // browser's own.
    return browser.appData() + QLatin1Char('/') + Hash::crc(QStringLiteral("investigator@example.test")) +
           QLatin1Char('/') + QLatin1String(BrowserHarness::CaseId) + QLatin1Char('/') +
           QLatin1String(BrowserHarness::AcquisitionId);
}

inline QString database(const QString& folder)
{
    return folder + QLatin1Char('/') + QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral("-DB.sqlite");
}

// Call it before the browser starts: one row makes a case that can be reviewed, two make one that
// the review refuses with exit code 1.
inline bool make(const BrowserHarness& browser, int acquisitions)
{
    const QString path = folder(browser);
    if (!QDir().mkpath(path))
        return false;
    {
        // The block drops this reference before the sqlite3 program opens the same file.
        const QSharedPointer<AcquisitionDatabase> created =
            AcquisitionDatabase::create(database(path), QLatin1String(BrowserHarness::AcquisitionId), 0, false);
        if (!created->isReady())
            return false;
        created->Close();
    }
    QString sql;
    // Row 0 takes the harness's own ID; i = 2 gives A-20261217-100000002UTC, named 'Reviewed 2'.
    for (int i = 0; i < acquisitions; ++i)
        sql += QStringLiteral("INSERT INTO AcquisitionMeta (AcquisitionID, Name, CreationTime, ClosureTime) "
                              "VALUES ('%1', 'Reviewed %2', '1797501600000', '1797502200000');")
                   .arg(i == 0 ? QLatin1String(BrowserHarness::AcquisitionId)
                               : QStringLiteral("A-20261217-100000%1UTC").arg(i, 3, 10, QLatin1Char('0')))
                   .arg(i);
    bool ok = false;
    SqliteProgram::run(database(path), sql, &ok);
    return ok;
}

} // namespace ReviewedAcquisition

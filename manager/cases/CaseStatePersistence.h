#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The status (and closure date) of one case in its own case database.
class CaseStatePersistence
{
public:
    CaseStatePersistence() = delete;

    // Through a private connection and inside a transaction; true only when
    // exactly one row changed and the transaction committed. On false the
    // database is unchanged and the error (when given) tells why.
    static bool write(const QString& databasePath, const QString& caseId, const QString& status,
                      std::optional<qint64> closureDateMs, QString* error = nullptr);
    // Writes the case's row again through a change and back in one transaction:
    // a transaction killed before its commit leaves a journal that SQLite removes
    // only at the next transaction that changes a page. False with the reason.
    static bool settle(const QString& databasePath, const QString& caseId, QString* error = nullptr);
    // The status and closure date of the case's one row, read through a private
    // read-only connection; false (with the reason) unless exactly one row holds it.
    static bool read(const QString& databasePath, const QString& caseId, QString* status, qint64* closureDateMs,
                     QString* error = nullptr);
};

// Moves a finished archive from its staging name to the destination. An archive
// already there is kept in the backup folder until the move succeeded and is
// put back when it failed. True when the candidate now lies at the destination.
bool publishArchiveCandidate(const QString& candidate, const QString& destination, const QString& backupFolder);

#include "manager/cases/CaseStatePersistence.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/NamespaceStep.h"
#include "core/sealing/ActionAudit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <functional>

namespace {

// A rename between the two test seam calls of its target.
bool caseStateRename(const QString& from, const QString& to)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "rename", to);
    const bool renamed = QFile::rename(from, to);
    NamespaceStep::reached(NamespaceStep::Moment::After, "rename", to);
    return renamed;
}

// The reason under which the replaced archive's backup is removed.
const char* const caseStatePublicationReason =
    "bool {anonymous}::publishArchiveCandidate(const QString&, const QString&, const QString&)";

bool caseStateWriteIn(QSqlDatabase& database, const QString& caseId, const QString& status,
                      std::optional<qint64> closureDateMs, QString* error)
{
    QSqlQuery query(database);
    const bool prepared =
        query.prepare(closureDateMs ? QStringLiteral("UPDATE Cases SET Status = ?, ClosureDate = ? WHERE Case_ID = ?")
                                    : QStringLiteral("UPDATE Cases SET Status = ? WHERE Case_ID = ?"));
    if (prepared) {
        query.addBindValue(status);
        if (closureDateMs)
            query.addBindValue(*closureDateMs);
        query.addBindValue(caseId);
    }
    if (prepared && query.exec() && query.numRowsAffected() == 1) {
        query.finish();
        // The commit is the step that makes the new state durable.
        NamespaceStep::reached(NamespaceStep::Moment::Before, "commit", database.databaseName());
        const bool committed = database.commit();
        NamespaceStep::reached(NamespaceStep::Moment::After, "commit", database.databaseName());
        if (committed)
            return true;
        if (error)
            *error = database.lastError().text();
        database.rollback();
        return false;
    }
    if (error)
        *error =
            query.lastError().isValid() ? query.lastError().text() : QStringLiteral("Expected exactly one case row");
    query.finish();
    database.rollback();
    return false;
}

// Runs the work inside a transaction of a private connection to the database;
// the work commits or rolls back. The connection is removed on every path.
bool caseStateTransaction(const QString& databasePath, QString* error, const std::function<bool(QSqlDatabase&)>& work)
{
    if (!QFileInfo(databasePath).isFile()) {
        if (error)
            *error = QStringLiteral("Case database does not exist");
        return false;
    }
    const QString connection = QStringLiteral("case-state-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool done = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!database.open() || !database.transaction()) {
            if (error)
                *error = database.lastError().text();
        } else {
            done = work(database);
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

} // namespace

bool CaseStatePersistence::write(const QString& databasePath, const QString& caseId, const QString& status,
                                 std::optional<qint64> closureDateMs, QString* error)
{
    return caseStateTransaction(databasePath, error, [&](QSqlDatabase& database) {
        return caseStateWriteIn(database, caseId, status, closureDateMs, error);
    });
}

bool CaseStatePersistence::settle(const QString& databasePath, const QString& caseId, QString* error)
{
    return caseStateTransaction(databasePath, error, [&](QSqlDatabase& database) {
        QSqlQuery query(database);
        bool settled = true;
        for (const QString& statement :
             {QStringLiteral("UPDATE Cases SET Status = Status || '.' WHERE Case_ID = ?"),
              QStringLiteral("UPDATE Cases SET Status = substr(Status, 1, length(Status) - 1) WHERE Case_ID = ?")}) {
            settled = settled && query.prepare(statement);
            if (settled) {
                query.addBindValue(caseId);
                settled = query.exec() && query.numRowsAffected() == 1;
            }
        }
        if (!settled && error)
            *error = query.lastError().text();
        query.finish();
        if (settled && database.commit())
            return true;
        if (settled && error)
            *error = database.lastError().text();
        database.rollback();
        return false;
    });
}

namespace {

// The one row of the case through the connection; false with the reason.
bool caseStateReadIn(const QSqlDatabase& database, const QString& caseId, QString* status, qint64* closureDateMs,
                     QString* error)
{
    QSqlQuery query(database);
    int rows = 0;
    if (query.prepare(QStringLiteral("SELECT Status, ClosureDate FROM Cases WHERE Case_ID = ?"))) {
        query.addBindValue(caseId);
        if (query.exec()) {
            while (query.next()) {
                ++rows;
                if (status)
                    *status = query.value(0).toString();
                if (closureDateMs)
                    *closureDateMs = query.value(1).toLongLong();
            }
        }
    }
    if (rows != 1 && error)
        *error =
            query.lastError().isValid() ? query.lastError().text() : QStringLiteral("Expected exactly one case row");
    return rows == 1;
}

} // namespace

bool CaseStatePersistence::read(const QString& databasePath, const QString& caseId, QString* status,
                                qint64* closureDateMs, QString* error)
{
    if (!QFileInfo(databasePath).isFile()) {
        if (error)
            *error = QStringLiteral("Case database does not exist");
        return false;
    }
    {
        const ScopedReadOnlyDatabase connection(databasePath);
        if (connection.errorText.isEmpty() &&
            caseStateReadIn(connection.database, caseId, status, closureDateMs, error))
            return true;
        if (!QFileInfo::exists(databasePath + QStringLiteral("-journal"))) {
            if (error && !connection.errorText.isEmpty())
                *error = connection.errorText;
            return false;
        }
    }
    // A transaction that was killed while it wrote left its journal: only a
    // connection that may write rolls it back, to the last committed state.
    const QString name = QStringLiteral("case-state-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool read = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (database.open())
            read = caseStateReadIn(database, caseId, status, closureDateMs, error);
        else if (error)
            *error = database.lastError().text();
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return read;
}

bool publishArchiveCandidate(const QString& candidate, const QString& destination, const QString& backupFolder)
{
    const QFileInfo candidateInfo(candidate);
    if (!candidateInfo.isFile() || candidateInfo.size() <= 0)
        return false;
    const QFileInfo destinationInfo(destination);
    if (!destinationInfo.exists() && !destinationInfo.isSymLink())
        return caseStateRename(candidate, destination);
    if (!destinationInfo.isFile() || destinationInfo.isSymLink()) {
        qCritical().noquote() << "Archive publication refused a non-file destination" << destination;
        return false;
    }
    if (!QDir().mkpath(backupFolder)) {
        qCritical().noquote() << "Could not create the archive backup directory" << backupFolder;
        return false;
    }
    const QString backup = QDir(backupFolder)
                               .filePath(destinationInfo.fileName() + QStringLiteral(".replaced-") +
                                         QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!caseStateRename(destination, backup)) {
        qCritical().noquote() << "Could not move the previous archive before publishing its replacement" << destination;
        return false;
    }
    if (caseStateRename(candidate, destination)) {
        if (!ActionAudit::remove(backup, QString::fromLatin1(caseStatePublicationReason), false,
                                 QStringLiteral("program")))
            qWarning().noquote() << "The previous archive backup could not be removed" << backup;
        return true;
    }
    const bool restored = caseStateRename(backup, destination);
    qCritical().noquote() << "Could not publish the replacement archive" << destination << "previousArchiveRestored"
                          << restored;
    return false;
}

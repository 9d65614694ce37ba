/*
 * Records removals of case files as rows of one table in the case's SQLite database, and reads
 * them back. A Log holds an open write transaction from its construction: record() adds one row
 * and commits, and destroying the Log without a successful record() rolls everything back. Callers
 * therefore construct it, check isOpen(), do the deletion, and call record() once. read() works
 * through a separate connection and gives an empty list when it cannot get at the rows. The
 * writing and reading sides share the table name, the column order and the JSON form of the
 * deleted files.
 */
#include "manager/casefiles/CaseFileRemovals.h"

#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/Storage.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace CaseFileRemovals {

namespace {

QString removalsTable()
{
    return QString::fromLatin1(TableName);
}

// Compact JSON keeps the list in one text column without a separator that a file name could
// contain: a and b become ["a","b"].
QString removalsText(const QStringList& values)
{
    return QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(values)).toJson(QJsonDocument::Compact));
}

// Text that is not a JSON array gives an empty list, and an element that is not a string becomes
// an empty one.
QStringList removalsList(const QString& text)
{
    QStringList values;
    for (const QJsonValue& value : QJsonDocument::fromJson(text.toUtf8()).array())
        values.append(value.toString());
    return values;
}

} // namespace

QString databasePath(const QString& caseFolder, const QString& caseId)
{
    return caseFolder + QLatin1Char('/') + caseId + Storage::dbSuffix;
}

Log::Log(const QString& databasePath)
{
    const QFileInfo file(databasePath);
    // An existing database only: opening a missing one would make an empty one.
    if (!file.isFile() || file.isSymLink()) {
        m_error = QStringLiteral("the case database is missing: %1").arg(databasePath);
        return;
    }
    // The random part lets several Logs exist at once, since Qt keeps connections by name. From
    // here on a non-empty name also tells the destructor that there is a connection to remove,
    // even if opening fails.
    m_connection = QStringLiteral("case-file-removal-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    database.setDatabaseName(databasePath);
    // Has to be set before open() to take effect. A lock held by another connection is waited for
    // up to 5000 milliseconds before the statement fails.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open()) {
        m_error = database.lastError().text();
        return;
    }
    // The table is created inside the transaction, so a Log that is given up leaves no new table
    // behind.
    QSqlQuery query(database);
    // The write lock is taken now: the record that follows the deletion waits
    // for no other writer.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")) ||
        !query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`File_Name` text, `Removed_At_UTC` text, "
                                   "`Removed_By` text, `Added_At_UTC` text, `Comment` text, `Size_Bytes` INTEGER, "
                                   "`SHA2_256` text, `Package_SHA2_256` text, `Summary_SHA2_256` text, "
                                   "`Deleted_Files` text, `Complete` INTEGER)")
                        .arg(removalsTable()))) {
        // The error is copied first because the ROLLBACK runs on the same query and would replace
        // it. m_open stays false, so the destructor does not roll back again.
        m_error = query.lastError().text();
        query.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    m_open = true;
}

Log::~Log()
{
    if (m_connection.isEmpty())
        return;
    {
        // The inner block ends the life of this handle before removeDatabase(); Qt warns of a
        // connection still in use while a copy of it exists.
        QSqlDatabase database = QSqlDatabase::database(m_connection, false);
        if (m_open)
            QSqlQuery(database).exec(QStringLiteral("ROLLBACK"));
        database.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// Works once per Log: success clears m_open, so a second call returns false without writing. After
// a failure m_open stays true and the destructor rolls back.
bool Log::record(const Removal& removal)
{
    if (!m_open)
        return false;
    QSqlDatabase database = QSqlDatabase::database(m_connection, false);
    QSqlQuery query(database);
    bool written =
        query.prepare(QStringLiteral("INSERT INTO `%1` (`File_Name`, `Removed_At_UTC`, `Removed_By`, `Added_At_UTC`, "
                                     "`Comment`, `Size_Bytes`, `SHA2_256`, `Package_SHA2_256`, `Summary_SHA2_256`, "
                                     "`Deleted_Files`, `Complete`) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                          .arg(removalsTable()));
    if (written) {
        // The values are bound by position, so their order must follow the column list above
        // exactly.
        for (const QVariant& value :
             {QVariant(removal.fileName), QVariant(removal.removedAt), QVariant(removal.removedBy),
              QVariant(removal.addedAt), QVariant(removal.comment), QVariant(removal.sizeBytes),
              QVariant(removal.sha256), QVariant(removal.packageSha256), QVariant(removal.summarySha256),
              QVariant(removalsText(removal.deletedFiles)), QVariant(removal.complete ? 1 : 0)})
            query.addBindValue(value);
        written = query.exec();
    }
    // COMMIT runs only after a successful insert, so lastError() below belongs to the step that
    // failed.
    written = written && query.exec(QStringLiteral("COMMIT"));
    if (!written) {
        m_error = query.lastError().text();
        return false;
    }
    m_open = false;
    return true;
}

QList<Removal> read(const QString& databasePath)
{
    QList<Removal> removals;
    const QFileInfo file(databasePath);
    if (!file.isFile() || file.isSymLink())
        return removals;
    const ScopedReadOnlyDatabase connection(databasePath);
    // A case without removals may have no such table yet, as the first Log to commit creates it.
    if (!connection.errorText.isEmpty() || !connection.database.tables().contains(removalsTable()))
        return removals;
    QSqlQuery query(connection.database);
    if (!query.exec(QStringLiteral("SELECT `File_Name`, `Removed_At_UTC`, `Removed_By`, `Added_At_UTC`, `Comment`, "
                                   "`Size_Bytes`, `SHA2_256`, `Package_SHA2_256`, `Summary_SHA2_256`, "
                                   "`Deleted_Files`, `Complete` FROM `%1` ORDER BY rowid")
                        .arg(removalsTable())))
        return removals;
    // The column numbers follow the SELECT list, so a new column has to be added in both places.
    while (query.next()) {
        Removal removal;
        removal.fileName = query.value(0).toString();
        removal.removedAt = query.value(1).toString();
        removal.removedBy = query.value(2).toString();
        removal.addedAt = query.value(3).toString();
        removal.comment = query.value(4).toString();
        bool sized = false;
        // SQLite can hold text in an INTEGER column; a value that does not convert is reported as
        // -1, unknown, rather than as the 0 of an empty file.
        removal.sizeBytes = query.value(5).toLongLong(&sized);
        if (!sized)
            removal.sizeBytes = -1;
        removal.sha256 = query.value(6).toString();
        removal.packageSha256 = query.value(7).toString();
        removal.summarySha256 = query.value(8).toString();
        removal.deletedFiles = removalsList(query.value(9).toString());
        removal.complete = query.value(10).toInt() == 1;
        removals.append(removal);
    }
    return removals;
}

} // namespace CaseFileRemovals

/*
 * Adds, prepares and closes named SQLite connections for writers that keep evidence in a file. The
 * caller opens the added connection itself and passes it to prepareSchema, which on success leaves
 * a transaction open for the caller to commit. Failures come back as text or go to the callbacks,
 * so each writer words its own messages. After closeConnection has dropped the handle and its
 * name, leftSidecars can tell whether SQLite's side files are still there.
 */
#include "browser/timelines/EvidenceSqlite.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <utility>

namespace EvidenceSqlite {

QSqlDatabase addConnection(const QString& prefix, const QString& path, QString& connectionName)
{
    // Qt keeps connections by name for the whole process, and adding a name again replaces the
    // earlier connection; the UUID keeps two writers with the same prefix apart.
    connectionName = prefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    // The timeout is in milliseconds: a locked file is waited for up to five seconds before a
    // statement fails.
    database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    return database;
}

bool enableDeleteJournal(const QSqlDatabase& database, QString& error)
{
    QSqlQuery journal(database);
    const bool ran = journal.exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
    if (ran && journal.next() && journal.value(0).toString().compare(QLatin1String("delete"), Qt::CaseInsensitive) == 0)
        return true;
    error = ran ? QString() : journal.lastError().text();
    return false;
}

std::optional<int> userVersion(const QSqlDatabase& database, QString& error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        error = query.lastError().text();
        return std::nullopt;
    }
    return query.value(0).toInt();
}

void closeConnection(QSqlDatabase& database, QString& connectionName)
{
    if (database.isValid())
        database.close();
    // Qt expects no handle to be left when a name is removed, so this one is emptied first.
    // Queries on the connection must be gone by then too.
    database = QSqlDatabase();
    // The name is cleared as it is handed over, so a second call removes nothing.
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(std::exchange(connectionName, QString()));
}

bool prepareSchema(QSqlDatabase& database, const QString& path, const SchemaTexts& texts, const QStringList& pragmas,
                   int highestVersion, const QStringList& statements,
                   const QList<std::pair<QString, QString>>& metadata,
                   const std::function<bool(const QString&)>& execute, const std::function<void(const QString&)>& fail)
{
    if (QString error; !enableDeleteJournal(database, error)) {
        fail(texts.journal.arg(path, error));
        return false;
    }
    for (const QString& pragma : pragmas) {
        if (!execute(pragma))
            return false;
    }
    QString versionError;
    const std::optional<int> version = userVersion(database, versionError);
    if (!version) {
        fail(texts.readVersion.arg(path, versionError));
        return false;
    }
    // With highestVersion 2, a file at 3 is refused before the schema statements run, while a new
    // file at 0 goes on.
    if (*version > highestVersion) {
        fail(texts.futureVersion.arg(path, QString::number(*version)));
        return false;
    }
    if (!database.transaction()) {
        fail(texts.beginSchema.arg(path, database.lastError().text()));
        return false;
    }
    // An active query can stand in the way of a rollback, so it is replaced by an empty one first.
    // The answer is false so that callers can return it directly.
    const auto abandon = [&database](QSqlQuery* query) {
        if (query)
            *query = QSqlQuery();
        database.rollback();
        return false;
    };
    for (const QString& statement : statements) {
        if (!execute(statement))
            return abandon(nullptr);
    }
    QSqlQuery insert(database);
    // Prepared after the statements have run, because the table must exist by now.
    if (!insert.prepare(
            QStringLiteral("INSERT OR IGNORE INTO artifact_metadata(metadata_key, metadata_value) VALUES (?, ?)"))) {
        fail(texts.prepareMetadata.arg(path, insert.lastError().text()));
        return abandon(&insert);
    }
    for (const auto& [key, value] : metadata) {
        insert.bindValue(0, key);
        insert.bindValue(1, value);
        if (!insert.exec()) {
            fail(texts.writeMetadata.arg(path, insert.lastError().text()));
            return abandon(&insert);
        }
    }
    return true;
}

QStringList leftSidecars(const QString& path)
{
    QStringList left;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const QFileInfo sidecar(path + QLatin1String(suffix));
        if (sidecar.exists())
            left.append(sidecar.fileName());
    }
    return left;
}

} // namespace EvidenceSqlite

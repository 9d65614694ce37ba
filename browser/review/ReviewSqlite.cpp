/*
 * Opens and closes uniquely named SQLite connections and runs the small queries by which a file is
 * checked. `open` and `close` form a pair that share the handle and the name held by the caller.
 * The functions between them take an open connection and keep no state; those that read values
 * answer an empty optional, with the text in `error`, when their statement fails.
 */
#include "browser/review/ReviewSqlite.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace ReviewSqlite {

bool open(const QString& path, const QString& baseName, QSqlDatabase* database, QString* connectionName)
{
    *connectionName = QStringLiteral("%1-%2").arg(baseName, QUuid::createUuid().toString(QUuid::WithoutBraces));
    *database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), *connectionName);
    database->setDatabaseName(path);
    // Connect options take effect only if set before `open`. Read-only mode also means that a
    // missing file fails to open instead of being created empty.
    database->setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    return database->open();
}

void close(QSqlDatabase* database, QString* connectionName)
{
    if (database->isValid())
        database->close();
    *database = QSqlDatabase();
    // By now the caller's handle has been replaced by an empty one; Qt expects no handle to a
    // connection to remain when it is removed. An empty name means nothing was registered, so a
    // second call does nothing.
    if (!connectionName->isEmpty()) {
        const QString name = *connectionName;
        connectionName->clear();
        QSqlDatabase::removeDatabase(name);
    }
}

QString errorText(const QSqlQuery& query)
{
    const QString text = query.lastError().text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("ReviewSqlite", "unknown SQLite error") : text;
}

QString errorText(const QSqlDatabase& database)
{
    const QString text = database.lastError().text().trimmed();
    return text.isEmpty() ? QCoreApplication::translate("ReviewSqlite", "unknown SQLite error") : text;
}

QueryOnly enableQueryOnly(const QSqlDatabase& database, QString* error)
{
    QSqlQuery set(database);
    if (!set.exec(QStringLiteral("PRAGMA query_only=ON"))) {
        *error = errorText(set);
        return QueryOnly::SetFailed;
    }
    QSqlQuery check(database);
    bool integer = false;
    if (!check.exec(QStringLiteral("PRAGMA query_only")) || !check.next() || check.value(0).toLongLong(&integer) != 1 ||
        !integer)
        return QueryOnly::NotConfirmed;
    return QueryOnly::Enabled;
}

std::optional<QStringList> quickCheck(const QSqlDatabase& database, QString* error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        *error = errorText(query);
        return std::nullopt;
    }
    QStringList rows;
    // A sound database gives the single row "ok"; otherwise the rows describe the problems found.
    while (query.next())
        rows.append(query.value(0).toString());
    *error = errorText(query);
    return rows;
}

std::optional<qint64> userVersion(const QSqlDatabase& database, QString* error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next()) {
        *error = errorText(query);
        return std::nullopt;
    }
    return query.value(0).toLongLong();
}

std::optional<QSet<QString>> tableColumns(const QSqlDatabase& database, const QString& table, QString* error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) {
        *error = errorText(query);
        return std::nullopt;
    }
    QSet<QString> columns;
    // Column 0 of `table_info` is the position, column 1 the name.
    while (query.next())
        columns.insert(query.value(1).toString());
    return columns;
}

std::optional<QHash<QString, QString>> artifactMetadata(const QSqlDatabase& database, QString* error)
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT metadata_key, metadata_value FROM artifact_metadata"))) {
        *error = errorText(query);
        return std::nullopt;
    }
    QHash<QString, QString> metadata;
    while (query.next())
        metadata.insert(query.value(0).toString(), query.value(1).toString());
    return metadata;
}

std::optional<qint64> count(const QSqlDatabase& database, const QString& statement, QString* error)
{
    QSqlQuery query(database);
    if (!query.exec(statement) || !query.next()) {
        *error = errorText(query);
        return std::nullopt;
    }
    bool converted = false;
    const qint64 value = query.value(0).toLongLong(&converted);
    // Keeps the result within an int: 2147483647 is returned as it is, 2147483648 becomes -1. The
    // cleared error lets a caller tell this case from a failed statement.
    if (!converted || value < 0 || value > 2147483647) {
        error->clear();
        return -1;
    }
    return value;
}

} // namespace ReviewSqlite

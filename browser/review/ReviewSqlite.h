#pragma once

#include <QHash>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class QSqlQuery;

// The read-only SQLite connections of the review models: each opening gets a
// connection of its own under a fresh name, read-only with a 5000 ms busy wait,
// which is removed again when the model closes. Interface thread.
namespace ReviewSqlite {

// Registers and opens the connection "<baseName>-<uuid>"; the connection and its
// name are stored even when opening failed, so that `close` removes it.
bool open(const QString& path, const QString& baseName, QSqlDatabase* database, QString* connectionName);
// Closes the handle, drops it and removes the registered connection.
void close(QSqlDatabase* database, QString* connectionName);

// The statement's error text trimmed, or the translated "unknown SQLite error".
QString errorText(const QSqlQuery& query);
QString errorText(const QSqlDatabase& database);

// "PRAGMA query_only=ON", then confirmed; `error` gets the failing statement's
// error, empty when the mode was not confirmed.
enum class QueryOnly { Enabled, SetFailed, NotConfirmed };
QueryOnly enableQueryOnly(const QSqlDatabase& database, QString* error);
// The first value of every row of "PRAGMA quick_check"; none when it fails.
std::optional<QStringList> quickCheck(const QSqlDatabase& database, QString* error);
// "PRAGMA user_version"; none when it fails or gives no row.
std::optional<qint64> userVersion(const QSqlDatabase& database, QString* error);
// The column names of a table (empty for a missing table); none when it fails.
std::optional<QSet<QString>> tableColumns(const QSqlDatabase& database, const QString& table, QString* error);
// artifact_metadata as a key to value map; none when it fails.
std::optional<QHash<QString, QString>> artifactMetadata(const QSqlDatabase& database, QString* error);
// The single COUNT(*) of the statement; -1 (error empty) when it lies outside
// 0..2147483647; none when it fails.
std::optional<qint64> count(const QSqlDatabase& database, const QString& statement, QString* error);

} // namespace ReviewSqlite

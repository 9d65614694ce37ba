#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

// The SQLite connection steps the cookie and TLS evidence writers share.
namespace EvidenceSqlite {

// Adds a connection named `prefix` and a fresh UUID to the file at `path`, with
// a busy timeout; `connectionName` receives the name. The connection is not open.
QSqlDatabase addConnection(const QString& prefix, const QString& path, QString& connectionName);

// Switches the journal to DELETE mode; false when SQLite refused, with the
// driver's error in `error` (empty when the statement ran but the mode differs).
bool enableDeleteJournal(const QSqlDatabase& database, QString& error);

// The file's "user_version", or nothing with the driver's error in `error`.
std::optional<int> userVersion(const QSqlDatabase& database, QString& error);

// Closes the connection and removes it by name (clearing `connectionName`).
void closeConnection(QSqlDatabase& database, QString& connectionName);

} // namespace EvidenceSqlite

#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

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

// The messages of one writer for the steps of `prepareSchema`: %1 is the file,
// %2 the driver's error (the version found, for `futureVersion`).
struct SchemaTexts
{
    QString journal;
    QString readVersion;
    QString futureVersion;
    QString beginSchema;
    QString prepareMetadata;
    QString writeMetadata;
};

// On an open connection: the DELETE journal, then `pragmas` in order, the
// check that the file's "user_version" is not above `highestVersion`, and in a
// transaction left open for the caller `statements` and the metadata rows
// (kept where present). `execute` runs one statement and reports its own
// failure; any other failure goes to `fail`. On failure an open transaction is
// rolled back, the connection stays open and the answer is false.
bool prepareSchema(QSqlDatabase& database, const QString& path, const SchemaTexts& texts, const QStringList& pragmas,
                   int highestVersion, const QStringList& statements,
                   const QList<std::pair<QString, QString>>& metadata,
                   const std::function<bool(const QString&)>& execute, const std::function<void(const QString&)>& fail);

// The names of the journal, WAL and shared-memory files still beside `path`.
QStringList leftSidecars(const QString& path);

} // namespace EvidenceSqlite

#include "browser/timelines/EvidenceSqlite.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <utility>

namespace EvidenceSqlite {

QSqlDatabase addConnection(const QString& prefix, const QString& path, QString& connectionName)
{
    connectionName = prefix + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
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
    database = QSqlDatabase();
    if (!connectionName.isEmpty())
        QSqlDatabase::removeDatabase(std::exchange(connectionName, QString()));
}

} // namespace EvidenceSqlite

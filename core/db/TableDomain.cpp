/*
 * Maps a domain text to a row of the "Domain" table and hands back that row's integer ID. Create
 * must have run on the database before Add is called. Add looks the text up and inserts it when no
 * row matches, both within one executeTransaction call. URL has no UNIQUE constraint, so it is
 * this lookup before the insert that keeps a repeated domain on its first row.
 */
#include "core/db/TableDomain.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/VelmoQSqlDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <limits>

TableDomain::TableDomain()
    : TableName(QStringLiteral("Domain")), URL(QStringLiteral("URL")),
      Whois_Record_Raw(QStringLiteral("Whois_Record_Raw")),
      Whois_Record_Query_TimeStamp_UTC(QStringLiteral("Whois_Record_Query_TimeStamp_UTC"))
{}

bool TableDomain::Create(QSqlDatabase& database) const
{
    QSqlQuery query(database);
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` text, `%4` text, `%5` text)")
            .arg(TableName, AcquisitionSchema::IdColumn, URL, Whois_Record_Raw, Whois_Record_Query_TimeStamp_UTC);
    if (!query.exec(statement)) {
        qCCritical(acquisitionDbLog).noquote() << "TableDomain::Create" << query.lastError().text();
        return false;
    }
    return true;
}

qint32 TableDomain::Add(const QString& domain, VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog) << "TableDomain::Add database is null";
        return -1;
    }
    qint32 result = -1;
    QString error;
    const bool ok = database->executeTransaction(
        QStringLiteral("TableDomain::Add"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery select(connection);
            if (!select.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?")
                                    .arg(AcquisitionSchema::IdColumn, TableName, URL))) {
                *operationError = select.lastError().text();
                return false;
            }
            select.addBindValue(AcquisitionSchema::text(domain));
            if (!select.exec()) {
                *operationError = select.lastError().text();
                return false;
            }
            // A known domain ends here without a write. toInt gives 0 for a value it cannot
            // convert, so anything below 1 fails the operation.
            if (select.next()) {
                result = select.value(0).toInt();
                return result > 0;
            }
            // Ends the SELECT before the same connection is used to write.
            select.finish();

            QSqlQuery insert(connection);
            // NULL for the INTEGER PRIMARY KEY makes the database assign the ID; the Whois columns
            // are left unset.
            if (!insert.prepare(QStringLiteral("INSERT INTO `%1` (`%2`, `%3`) VALUES (NULL, ?)")
                                    .arg(TableName, AcquisitionSchema::IdColumn, URL))) {
                *operationError = insert.lastError().text();
                return false;
            }
            insert.addBindValue(AcquisitionSchema::text(domain));
            if (!insert.exec()) {
                *operationError = insert.lastError().text();
                return false;
            }
            bool converted = false;
            const qint64 id = insert.lastInsertId().toLongLong(&converted);
            // The ID is checked as 64 bits before it is narrowed: 2147483647 passes, while
            // 2147483648 fails the operation instead of wrapping to a negative number.
            if (!converted || id < 1 || id > std::numeric_limits<qint32>::max()) {
                *operationError = QStringLiteral("domain insert returned an invalid ID");
                return false;
            }
            result = static_cast<qint32>(id);
            return true;
        },
        &error);
    // result can already hold an ID when the transaction fails afterwards, so failure returns -1
    // explicitly.
    if (!ok) {
        qCCritical(acquisitionDbLog).noquote() << "TableDomain::Add" << error;
        return -1;
    }
    return result;
}

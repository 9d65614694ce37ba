#include "core/db/TableHistory.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/TableDomain.h"
#include "core/db/VelmoQSqlDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

TableHistory::TableHistory()
    : TableName(QStringLiteral("History")), User_Request_Url(QStringLiteral("User_Request_Url")),
      URL_ErrorCode(QStringLiteral("URL_ErrorCode")),
      URL_ErrorCode_Descrption(QStringLiteral("URL_ErrorCode_Descrption")), Domain_ID(QStringLiteral("Domain_ID"))
{}

bool TableHistory::Create(const TableDomain& domainTable, QSqlDatabase& database) const
{
    QSqlQuery query(database);
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" text, \"%4\" INTEGER, "
                       "\"%5\" INTEGER, \"%6\" text, FOREIGN KEY(\"%4\") REFERENCES \"%7\"(\"%2\"))")
            .arg(TableName, AcquisitionSchema::IdColumn, User_Request_Url, Domain_ID, URL_ErrorCode,
                 URL_ErrorCode_Descrption, domainTable.TableName);
    if (!query.exec(statement)) {
        qCCritical(acquisitionDbLog).noquote() << "TableHistory::Create" << query.lastError().text();
        return false;
    }
    return true;
}

void TableHistory::Add(const QString& url, qint32 domainId, VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog) << "TableHistory::Add database is null";
        return;
    }
    QString error;
    const bool ok = database->executeTransaction(
        QStringLiteral("TableHistory::Add"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery insert(connection);
            if (!insert.prepare(QStringLiteral("INSERT INTO \"%1\" (\"%2\", \"%3\", \"%4\") VALUES (NULL, ?, ?)")
                                    .arg(TableName, AcquisitionSchema::IdColumn, Domain_ID, User_Request_Url))) {
                *operationError = insert.lastError().text();
                return false;
            }
            insert.addBindValue(domainId);
            insert.addBindValue(AcquisitionSchema::text(url));
            if (!insert.exec()) {
                *operationError = insert.lastError().text();
                return false;
            }
            return true;
        },
        &error);
    if (!ok)
        qCCritical(acquisitionDbLog).noquote() << "TableHistory::Add" << error;
}

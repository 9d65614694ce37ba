/*
 * Creates the "EvidenceMeta" table when it is absent, and logs the database error and returns
 * false when that fails. The evidence id is the primary key, so a second row with the same id is
 * refused.
 */
#include "core/db/TableEvidenceMeta.h"

#include "core/db/DbLog.h"

#include <QSqlError>
#include <QSqlQuery>

TableEvidenceMeta::TableEvidenceMeta()
    : TableName(QStringLiteral("EvidenceMeta")), Evidence_ID(QStringLiteral("Evidence_ID")),
      Comment(QStringLiteral("Comment"))
{}

bool TableEvidenceMeta::Create(QSqlDatabase& database) const
{
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` text PRIMARY KEY, `%3` text)")
                        .arg(TableName, Evidence_ID, Comment))) {
        qCCritical(acquisitionDbLog).noquote() << "TableEvidenceMeta::Create" << query.lastError().text();
        return false;
    }
    return true;
}

#include "core/firebird/DBUtil.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Looks one name up; answers 1 when found, 0 when not, -1 when the lookup failed.
int lookUp(QSqlQuery& query, const QString& statement, const QStringList& values)
{
    if (!query.prepare(statement))
        return -1;
    for (const QString& value : values)
        query.addBindValue(value);
    if (!query.exec())
        return -1;
    const bool found = query.next();
    query.finish();
    return found ? 1 : 0;
}

} // namespace

bool DBUtil::createTable(QSqlDatabase& db, const QString& tableName, const QString& createStatement)
{
    QSqlQuery query(db);
    const int tableFound =
        lookUp(query, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {tableName});
    if (tableFound < 0) {
        qWarning() << tableName << "createTable query failed; code=" << query.lastError().nativeErrorCode();
        qDebug() << query.lastError().text();
        return false;
    }
    if (tableFound == 1)
        return false;

    // The sequence and the table are checked apart, so that a table whose
    // creation failed on an earlier start is created now.
    const QString sequenceName = QStringLiteral("%1_SEQ").arg(tableName.toUpper());
    const int sequenceFound = lookUp(
        query, QStringLiteral("SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = ?"), {sequenceName});
    if (sequenceFound < 0) {
        qWarning() << tableName << "createTable query failed; code=" << query.lastError().nativeErrorCode();
        qDebug() << query.lastError().text();
        return false;
    }
    if (sequenceFound == 0 && !query.exec(QStringLiteral("CREATE SEQUENCE %1_seq;").arg(tableName))) {
        qWarning() << "Create table failed; code=" << query.lastError().nativeErrorCode();
        qDebug() << query.lastError().text();
        return false;
    }
    if (!query.exec(createStatement)) {
        qCritical() << tableName << query.lastError().text() << query.lastQuery();
        query.finish();
        query.clear();
        return false;
    }
    query.finish();
    query.clear();
    return true;
}

void DBUtil::alterTable(QSqlDatabase& db, const QString& tableName, const QString& columnName,
                        const QString& alterStatement)
{
    QSqlQuery query(db);
    const int found = lookUp(
        query,
        QStringLiteral("SELECT 1 FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? AND RDB$FIELD_NAME = ?"),
        {tableName, columnName});
    if (found < 0) {
        qWarning() << tableName << columnName << "Alter query failed; code=" << query.lastError().nativeErrorCode();
        qDebug() << query.lastError().text();
        return;
    }
    if (found == 1)
        return;
    if (!query.exec(alterStatement))
        qCritical() << "DBUtil" << alterStatement << query.lastError().text() << query.lastQuery();
    query.finish();
    query.clear();
}

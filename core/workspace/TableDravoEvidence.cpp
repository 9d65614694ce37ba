#include "core/workspace/TableDravoEvidence.h"

#include "core/firebird/DBUtil.h"
#include "core/objects/ObjectBase.h"
#include "core/util/Util.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDebug>
#include <QSqlError>

const QString TableDravoEvidence::TableName = QStringLiteral("Evidence");
const QString TableDravoEvidence::FieldPath = QStringLiteral("Path");
const QString TableDravoEvidence::FieldTarget = QStringLiteral("Target");

TableDravoEvidence::TableDravoEvidence(QObject* parent)
    : QObject(parent), m_database(qobject_cast<WorkspaceDatabase*>(parent))
{
    if (!m_database) {
        qCritical() << "TableDravoEvidence requires a WorkspaceDatabase parent";
        return;
    }
    if (!m_database->transaction(QStringLiteral("TableDravoEvidence::TableDravoEvidence")))
        return;
    DBUtil::createTable(*m_database->db(), TableName,
                        QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" VARCHAR(38), \"%4\" "
                                       "INTEGER,FOREIGN KEY(\"%4\") REFERENCES \"%5\"(\"%2\") ON DELETE CASCADE)")
                            .arg(TableName, WorkspaceDatabase::DBField_ID, FieldPath,
                                 WorkspaceDatabase::DBField_ResourceID, WorkspaceDatabase::DBTable_Resource));
    DBUtil::alterTable(*m_database->db(), TableName, FieldTarget,
                       QStringLiteral("ALTER TABLE \"%1\" ADD \"%2\" BLOB SUB_TYPE 1").arg(TableName, FieldTarget));
    m_database->transactionCommit();
}

bool TableDravoEvidence::addChecked(const QString& path, const QString& resource, const QString& target)
{
    if (!m_database)
        return false;
    // The registry takes the workspace lock itself: ask before the transaction.
    const int resourceId = m_database->getResourceId(resource);
    if (resourceId < 0 || !m_database->transaction(QStringLiteral("TableDravoEvidence::add")))
        return false;
    int id = -1;
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        query.prepare(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\", \"%4\") VALUES (NEXT VALUE FOR %1_seq, "
                                     "?, ?, ?) RETURNING ID")
                          .arg(TableName, FieldPath, WorkspaceDatabase::DBField_ResourceID, FieldTarget));
        query.addBindValue(path);
        query.addBindValue(resourceId);
        query.addBindValue(target);
        if (!query.exec())
            qCritical().noquote() << query.lastError().text();
        else if (query.next())
            id = query.value(0).toInt();
        else
            qDebug() << "TableDravoEvidence::add Failed to retrieve new record ID";
    }
    if (!m_database->transactionCommit() || id <= 0)
        return false;
    auto* entry = new ObjectBase(this);
    entry->setId(QString::number(id));
    entry->setName(path);
    entry->setValue(target);
    m_entries.append(QVariant::fromValue<ObjectBase*>(entry));
    emit entriesChanged();
    return true;
}

void TableDravoEvidence::loadAll()
{
    if (!m_database)
        return;
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    if (!query.exec(QStringLiteral("SELECT \"%2\", \"%3\", \"%4\" FROM \"%1\"")
                        .arg(TableName, WorkspaceDatabase::DBField_ID, FieldPath, FieldTarget)))
        qCritical().noquote() << query.lastError().text();
    load(query);
}

void TableDravoEvidence::loadByTargetId(const QString& targetId)
{
    if (!m_database)
        return;
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    query.prepare(QStringLiteral("SELECT \"%2\", \"%3\", \"%4\" FROM \"%1\" WHERE \"%4\" = ?")
                      .arg(TableName, WorkspaceDatabase::DBField_ID, FieldPath, FieldTarget));
    query.addBindValue(targetId);
    if (!query.exec())
        qCritical().noquote() << query.lastError().text();
    load(query);
}

void TableDravoEvidence::load(const QString& resource)
{
    if (!m_database)
        return;
    const int resourceId = m_database->getResourceId(resource);
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    query.prepare(QStringLiteral("SELECT \"%2\", \"%3\", \"%5\" FROM \"%1\" WHERE \"%4\" = ?")
                      .arg(TableName, WorkspaceDatabase::DBField_ID, FieldPath, WorkspaceDatabase::DBField_ResourceID,
                           FieldTarget));
    query.addBindValue(resourceId);
    if (!query.exec())
        qCritical().noquote() << query.lastError().text();
    load(query);
}

void TableDravoEvidence::load(SqlQueryWrapper& query)
{
    Util::freeVariantList(m_entries);
    while (query.isActive() && query.next()) {
        auto* entry = new ObjectBase(this);
        entry->setId(QString::number(query.value(0).toInt()));
        entry->setName(query.value(1).toString());
        entry->setValue(query.value(2).toString());
        m_entries.append(QVariant::fromValue<ObjectBase*>(entry));
    }
    emit entriesChanged();
}

void TableDravoEvidence::erase()
{
    if (!m_database || !m_database->transaction(QStringLiteral("TableDravoEvidence::erase")))
        return;
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        const QString statement = QStringLiteral("DELETE FROM \"%1\"").arg(TableName);
        if (!query.exec(statement))
            qCritical().noquote() << "TableDravoEvidence::erase" << query.lastError().text() << statement;
    }
    m_database->transactionCommit();
}

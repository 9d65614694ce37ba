#include "core/workspace/WorkspaceListTable.h"

#include "core/firebird/DBUtil.h"
#include "core/objects/ObjectBase.h"
#include "core/util/Util.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDateTime>
#include <QDebug>
#include <QPointer>
#include <QSqlError>
#include <QTimer>

const QString WorkspaceListTable::EntryColumn = QStringLiteral("Entry");

WorkspaceListTable::WorkspaceListTable(const Layout& layout, QObject* parent)
    : QObject(parent), m_layout(layout), m_database(qobject_cast<WorkspaceDatabase*>(parent))
{
    if (!m_database) {
        qCritical().noquote() << m_layout.className + QStringLiteral(" requires a WorkspaceDatabase parent");
        return;
    }
    const QString id = WorkspaceDatabase::DBField_ID;
    if (m_database->transaction(m_layout.createLabel)) {
        const QString type = m_layout.timed ? QStringLiteral("bigint") : QStringLiteral("INTEGER");
        DBUtil::createTable(*m_database->db(), m_layout.table,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" %5, \"%4\" BLOB "
                                           "SUB_TYPE 1)")
                                .arg(m_layout.table, id, m_layout.secondColumn, EntryColumn, type));
        m_database->transactionCommit();
    }
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    if (!query.exec(QStringLiteral("SELECT \"%2\", \"%3\", \"%4\" FROM \"%1\"")
                        .arg(m_layout.table, id, m_layout.secondColumn, EntryColumn))) {
        logFailure(m_layout.loadFailed, query.lastError().text());
        return;
    }
    while (query.next()) {
        auto* entry = new ObjectBase(this);
        entry->setId(QString::number(query.value(0).toInt()));
        if (m_layout.timed)
            entry->setTimeStampFromDateTime(
                QDateTime::fromMSecsSinceEpoch(query.value(1).toString().toLongLong(), Qt::UTC));
        else
            entry->setChecked(query.value(1).toInt() == 1);
        entry->setName(query.value(2).toString());
        insertEntry(entry);
    }
}

void WorkspaceListTable::logFailure(const QString& prefix, const QString& error) const
{
    if (prefix.isEmpty())
        qCritical().noquote() << error;
    else
        qCritical().noquote() << prefix << error;
}

void WorkspaceListTable::insertEntry(ObjectBase* entry)
{
    const QVariant item = QVariant::fromValue<ObjectBase*>(entry);
    if (m_layout.newestFirst)
        m_entries.prepend(item);
    else
        m_entries.append(item);
}

ObjectBase* WorkspaceListTable::entryObject(const QVariant& entry)
{
    return qobject_cast<ObjectBase*>(entry.value<QObject*>());
}

int WorkspaceListTable::keyOf(const ObjectBase* entry)
{
    bool whole = false;
    const int key = entry->id().toInt(&whole);
    return whole ? key : 0;
}

void WorkspaceListTable::addEntry(bool checked, const QString& name)
{
    if (!m_database || !m_database->transaction(m_layout.className + QStringLiteral("::add")))
        return;
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        query.prepare(
            QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\") VALUES (NEXT VALUE FOR %1_seq, ?, ?) RETURNING ID")
                .arg(m_layout.table, m_layout.secondColumn, EntryColumn));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        if (m_layout.timed)
            query.addBindValue(now.toMSecsSinceEpoch());
        else
            query.addBindValue(checked ? 1 : 0);
        query.addBindValue(name);
        if (query.exec()) {
            auto* entry = new ObjectBase(this);
            if (query.next()) {
                entry->setId(QString::number(query.value(0).toInt()));
            } else {
                const QString line = m_layout.className + QStringLiteral("::add Failed to retrieve new record ID");
                if (m_layout.missingIdIsCritical)
                    qCritical().noquote() << line;
                else
                    qDebug().noquote() << line;
            }
            if (m_layout.timed)
                entry->setTimeStampFromDateTime(now);
            else
                entry->setChecked(checked);
            entry->setName(name);
            insertEntry(entry);
            emit entriesChanged();
        } else {
            logFailure(m_layout.insertFailed, query.lastError().text());
        }
    }
    m_database->transactionCommit();
}

void WorkspaceListTable::removeEntry(const QVariant& entry)
{
    ObjectBase* object = entryObject(entry);
    if (!object || !m_database || !m_database->transaction(m_layout.className + QStringLiteral("::remove")))
        return;
    {
        SqlQueryWrapper query = m_database->sqlQueryWrapper();
        query.prepare(
            QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(m_layout.table, WorkspaceDatabase::DBField_ID));
        query.addBindValue(keyOf(object));
        if (!query.exec())
            logFailure(m_layout.deleteFailed, query.lastError().text());
    }
    m_database->transactionCommit();
    m_entries.removeOne(entry);
    object->deleteLater();
    QTimer::singleShot(100, this, &WorkspaceListTable::entriesChanged);
}

void WorkspaceListTable::updateEntryName(const QVariant& entry, const QString& name)
{
    ObjectBase* object = entryObject(entry);
    if (!object)
        return;
    if (Util::SqlUpdateField(m_database, m_layout.table, EntryColumn, name, WorkspaceDatabase::DBField_ID,
                             keyOf(object)))
        object->setName(name);
    else
        qCritical().noquote() << m_layout.className + QStringLiteral("::updateName not stored; entry") << object->id()
                              << "keeps its text";
}

void WorkspaceListTable::updateEntryChecked(const QVariant& entry, bool checked)
{
    ObjectBase* object = entryObject(entry);
    if (!object)
        return;
    if (Util::SqlUpdateField(m_database, m_layout.table, m_layout.secondColumn,
                             checked ? QStringLiteral("1") : QStringLiteral("0"), WorkspaceDatabase::DBField_ID,
                             keyOf(object)))
        object->setChecked(checked);
    else
        qCritical().noquote() << m_layout.className + QStringLiteral("::updateChecked not stored; entry")
                              << object->id() << "keeps its flag";
}

#include "core/workspace/WorkspaceRecordTable.h"

#include "core/firebird/DBUtil.h"
#include "core/util/Util.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QDebug>
#include <QSqlError>

WorkspaceRecordTable::WorkspaceRecordTable(const Layout& layout, QObject* parent)
    : QObject(parent), m_layout(layout), m_database(qobject_cast<WorkspaceDatabase*>(parent))
{
    for (int i = 0; i < m_layout.columns.size(); ++i)
        m_values.append(QString());
    if (!m_database) {
        qCritical().noquote() << m_layout.className + QStringLiteral(" requires a WorkspaceDatabase parent");
        return;
    }
    const QString label = m_layout.className + QStringLiteral("::") + m_layout.className;
    QStringList quoted;
    QStringList typed;
    for (const QString& column : m_layout.columns) {
        quoted.append(QLatin1Char('"') + column + QLatin1Char('"'));
        typed.append(QLatin1Char('"') + column + QStringLiteral("\" BLOB SUB_TYPE 1"));
    }
    if (m_database->transaction(label)) {
        DBUtil::createTable(*m_database->db(), m_layout.table,
                            QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, %3)")
                                .arg(m_layout.table, WorkspaceDatabase::DBField_ID, typed.join(QStringLiteral(", "))));
        m_database->transactionCommit();
    }
    const int count =
        Util::SqlEval(*m_database->db(), QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(m_layout.table));
    SqlQueryWrapper query = m_database->sqlQueryWrapper();
    if (count != 0) {
        if (!query.exec(QStringLiteral("SELECT \"%2\", %3 FROM \"%1\"")
                            .arg(m_layout.table, WorkspaceDatabase::DBField_ID, quoted.join(QStringLiteral(", "))))) {
            qCritical().noquote() << label << query.lastError().text();
            return;
        }
        // With several rows the last one read is the record.
        while (query.next()) {
            m_rowId = query.value(0).toInt();
            for (int i = 0; i < m_values.size(); ++i)
                m_values[i] = query.value(i + 1).toString();
        }
        return;
    }
    if (!query.exec(QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\") VALUES (NEXT VALUE FOR %1_seq, '') RETURNING ID")
                        .arg(m_layout.table, m_layout.firstColumn))) {
        qCritical().noquote() << label << query.lastError().text();
        return;
    }
    if (query.next()) {
        m_rowId = query.value(0).toInt();
        return;
    }
    const QString line = label + QStringLiteral(" Failed to retrieve new record ID");
    if (m_layout.missingIdIsCritical)
        qCritical().noquote() << line;
    else
        qDebug().noquote() << line;
}

bool WorkspaceRecordTable::storeText(int column, const QString& text)
{
    if (column < 0 || column >= m_values.size() || m_values.at(column) == text)
        return false;
    if (m_rowId <= 0) {
        qCritical().noquote() << m_layout.className + QStringLiteral(" has no row; not stored:")
                              << m_layout.columns.at(column);
        return false;
    }
    if (!Util::SqlUpdateField(m_database, m_layout.table, m_layout.columns.at(column), text,
                              WorkspaceDatabase::DBField_ID, m_rowId)) {
        qCritical().noquote() << m_layout.className + QStringLiteral(" not stored; keeps the stored text:")
                              << m_layout.columns.at(column);
        return false;
    }
    m_values[column] = text;
    return true;
}

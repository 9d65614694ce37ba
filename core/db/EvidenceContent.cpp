// The evidence record's access to its acquisition database, defined beside the
// database classes it uses.

#include "core/db/AcquisitionSchema.h"
#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/db/TableEvidence.h"
#include "core/records/Evidence.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

void Evidence::setDatabase(const QSqlDatabase& database)
{
    QString path;
    if (!database.isValid() || database.driverName() != QLatin1String("QSQLITE")) {
        qWarning().noquote() << "Evidence::setDatabase requires a valid SQLite connection" << m_uid;
    } else {
        const QString name = database.databaseName();
        if (!ScopedReadOnlyDatabase::isPersistentPath(name))
            qWarning().noquote() << "Evidence::setDatabase requires a persistent SQLite file" << m_uid;
        else
            path = QFileInfo(name).absoluteFilePath();
    }
    if (path != m_databasePath || m_cachedRowId != rowId) {
        m_databasePath = path;
        resetContentCache();
    }
}

bool Evidence::readStoredContent(const char* prefix, QByteArray* content) const
{
    if (rowId < 0 || m_databasePath.isEmpty()) {
        qWarning().noquote() << prefix << "Evidence has no persistent database source" << m_uid << rowId;
        return false;
    }
    const ScopedReadOnlyDatabase scoped(m_databasePath);
    if (!scoped.database.isOpen()) {
        qWarning().noquote() << prefix << m_uid << rowId << scoped.errorText;
        return false;
    }
    QSqlQuery query(scoped.database);
    const TableEvidence table;
    if (!query.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?")
                           .arg(table.Image, table.TableName, AcquisitionSchema::IdColumn))) {
        qWarning().noquote() << prefix << m_uid << rowId << query.lastError().text();
        return false;
    }
    query.addBindValue(rowId);
    if (!query.exec()) {
        qWarning().noquote() << prefix << m_uid << rowId << query.lastError().text();
        return false;
    }
    if (!query.next()) {
        qWarning().noquote() << prefix << "Evidence row could not be read" << m_uid << rowId
                             << query.lastError().text();
        return false;
    }
    *content = query.value(0).toByteArray();
    return true;
}

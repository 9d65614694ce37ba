// The workspace variant of the traffic table: construction on the workspace's
// database, the exchanges of a tab, their removal, the workspace's queries and
// the storing of paired exchanges.
#include "core/firebird/DBUtil.h"
#include "core/objects/Alerts.h"
#include "core/records/RequestResponse.h"
#include "core/traffic/HtmlTextPage.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/workspace/WorkspaceDatabase.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>

namespace {

// The columns of the workspace insert, in the order of its values.
const QStringList& insertColumns()
{
    static const QStringList columns = {TableRequestResponse::TimeStamp_UTC,
                                        QStringLiteral("Request_Id"),
                                        QStringLiteral("Request_Raw_Headers"),
                                        QStringLiteral("Request_Resource_Type_id"),
                                        QStringLiteral("Request_Navigation_Type_id"),
                                        QStringLiteral("Request_Request_Method"),
                                        TableRequestResponse::Request_Url,
                                        QStringLiteral("Request_First_Party_Url"),
                                        QStringLiteral("Request_Initiator"),
                                        QStringLiteral("Response_Raw_Headers"),
                                        TableRequestResponse::Response_Mime_Type,
                                        QStringLiteral("Response_Remote_Endpoint"),
                                        WorkspaceDatabase::DBField_TabID,
                                        TableRequestResponse::Request_Data,
                                        QStringLiteral("Request_Data_Length"),
                                        TableRequestResponse::Response_Data,
                                        TableRequestResponse::Response_Data_Length,
                                        QStringLiteral("Request_Time"),
                                        QStringLiteral("Response_Time"),
                                        QStringLiteral("Target"),
                                        WorkspaceDatabase::DBField_UID,
                                        QStringLiteral("Capture_Id"),
                                        QStringLiteral("Redirect_Index")};
    return columns;
}

QVariant nullUnless(bool present, const QVariant& value, QMetaType type)
{
    return present ? value : QVariant(type);
}

} // namespace

TableRequestResponse::TableRequestResponse(Alerts* alertSink, QObject* parent)
    : QObject(parent), workspace(qobject_cast<WorkspaceDatabase*>(parent)), alerts(alertSink)
{
    openWorkspaceStore();
}

void TableRequestResponse::openWorkspaceStore()
{
    QSqlDatabase* shared = workspace ? workspace->db() : nullptr;
    if (!shared || !shared->isValid() || !shared->isOpen()) {
        qCritical() << "TableRequestResponse requires a valid WorkspaceDatabase parent";
        stopping.storeRelease(true);
        return;
    }
    connection = QSqlDatabase::cloneDatabase(
        *shared, QStringLiteral("ConnectionNameTableRequestResponse_%1").arg(quintptr(this), 0, 16));
    if (!connection.open()) {
        qWarning() << "Failed to open cloned connection:" << connection.lastError().text();
        stopping.storeRelease(true);
        return;
    }
    // The page lives on the main thread, which drives it.
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread())
        textView = HtmlTextPage::make([this](const QString& message) { consoleText = message; });
    m_current = nullptr;
    m_isLive = false;
    m_isLoading = false;
    createWorkspaceTable();
    bodyStore = std::make_shared<RequestResponseBodyStore>(connection.databaseName(), connection.userName(),
                                                           connection.password(), storeOptions(true));
    if (!bodyStore->isReady())
        qCritical() << "RR normalized body store initialization failed" << bodyStore->lastError();
}

void TableRequestResponse::createWorkspaceTable()
{
    const QString tail =
        QStringLiteral(",\"%1\" INTEGER, FOREIGN KEY(\"%1\") REFERENCES \"%2\"(\"%3\") ON DELETE CASCADE")
            .arg(WorkspaceDatabase::DBField_TabID, WorkspaceDatabase::DBTable_Tab, WorkspaceDatabase::DBField_ID);
    createTable(*workspace->db(), tail,
                {{QStringLiteral("Target"), QStringLiteral("BLOB SUB_TYPE 1")},
                 {WorkspaceDatabase::DBField_UID, QStringLiteral("VARCHAR(38)")}});
}

void TableRequestResponse::load(const QString& ruid)
{
    m_current = nullptr;
    releaseRecords(m_entries);
    setIsLoading(true);
    const int tabId = workspace ? workspace->getTabId(ruid, -1) : -1;
    {
        QMutexLocker lock(&databaseLock);
        QSqlQuery query(connection);
        const QString statement =
            QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(m_tableName, WorkspaceDatabase::DBField_TabID);
        query.setForwardOnly(true);
        if (!query.prepare(statement) || (query.addBindValue(qint32(tabId)), !query.exec())) {
            qCritical() << "TableRequestResponse::load" << query.lastError().text() << statement << tabId;
        } else {
            const QSqlRecord columns = query.record();
            const bool hasCapture = columns.indexOf(QStringLiteral("Capture_Id")) >= 0;
            const bool hasRedirect = columns.indexOf(QStringLiteral("Redirect_Index")) >= 0;
            while (query.next()) {
                RequestResponse* record =
                    exchangeFrom(query, hasCapture, hasRedirect, query.value(QStringLiteral("Target")).toString(),
                                 query.value(WorkspaceDatabase::DBField_UID).toString());
                record->QObject::setParent(this);
                m_entries.append(QVariant::fromValue(record));
            }
        }
    }
    setIsLoading(false);
    emit entriesChanged();
}

void TableRequestResponse::erase(const QString& ruid)
{
    QMutexLocker insertGuard(&insertLock);
    if (stopping.loadAcquire())
        return;
    int tabId = -1;
    if (!ruid.isEmpty() && workspace) {
        const int resourceId = workspace->getResourceId(ruid);
        tabId = workspace->getTabId(ruid, resourceId);
    }
    QMutexLocker lock(&databaseLock);
    if (!connection.transaction()) {
        qCritical() << "trans TableRequestResponse::erase" << connection.lastError().text();
        return;
    }
    QSqlQuery query(connection);
    QString statement;
    bool done = false;
    if (!ruid.isEmpty()) {
        statement =
            QStringLiteral("DELETE FROM \"%1\" WHERE \"%2\" = ?").arg(m_tableName, WorkspaceDatabase::DBField_TabID);
        if (query.prepare(statement)) {
            query.addBindValue(qint32(tabId));
            done = query.exec();
        }
    } else {
        statement = QStringLiteral("DELETE FROM \"%1\"").arg(m_tableName);
        done = query.exec(statement);
    }
    if (!done) {
        qCritical() << "TableRequestResponse::erase" << query.lastError().text() << statement << tabId;
        connection.rollback();
        return;
    }
    if (!connection.commit()) {
        qCritical() << "_database TableRequestResponse::erase" << connection.lastError().text();
        connection.rollback();
        return;
    }
    query.finish();
    lock.unlock();
    m_current = nullptr;
    releaseRecords(m_entries);
    emit currentChanged();
    emit entriesChanged();
}

SqlQueryWrapper TableRequestResponse::getQuery()
{
    SqlQueryWrapper query = workspace ? workspace->sqlQueryWrapper() : SqlQueryWrapper(connection);
    query.prepare(
        QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ?").arg(m_tableName, WorkspaceDatabase::DBField_UID));
    return query;
}

SqlQueryWrapper TableRequestResponse::getUrlQuery(const QString& url)
{
    SqlQueryWrapper query = workspace ? workspace->sqlQueryWrapper() : SqlQueryWrapper(connection);
    const QString statement = QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY \"%3\" ASC")
                                  .arg(m_tableName, Request_Url, TimeStamp_UTC);
    query.prepare(statement);
    query.addBindValue(url);
    if (!query.exec())
        qCritical() << "TableDocumentsFTS::search::getUrlQuery " << query.lastError().text() << statement;
    return query;
}

void TableRequestResponse::AddAndDump(RequestResponse* rr, const QByteArray& body, const QString& toolVersion,
                                      const QString& caseId, const QString& root, bool& dump, TableRegex* regexTable,
                                      TableDocumentsFTS* ftsTable)
{
    QMutexLocker insertGuard(&insertLock);
    if (!rr)
        return;
    if (stopping.loadAcquire()) {
        reportLost(rr, QStringLiteral("the traffic table has stopped"));
        rr->deleteLater();
        return;
    }
    const ExchangeKey key = keyOf(rr);
    {
        QMutexLocker lock(&mapLock);
        if (cancelledKeys.contains(key)) {
            rr->deleteLater();
            return;
        }
    }
    const int resourceId = workspace ? workspace->getResourceId(rr->resourceUid) : -1;
    const int tabId = workspace ? workspace->getTabId(rr->tabUid, resourceId) : -1;

    bool committed = false;
    {
        QMutexLocker lock(&databaseLock);
        if (!connection.transaction()) {
            qCritical() << "rr transaction error" << connection.lastError().text();
            lock.unlock();
            reportLost(rr, QStringLiteral("rr transaction error: ") + connection.lastError().text());
            collectOrClear(rr);
            return;
        }
        QStringList quoted;
        for (const QString& column : insertColumns())
            quoted << QLatin1Char('"') + column + QLatin1Char('"');
        QStringList marks;
        marks.fill(QStringLiteral("?"), quoted.size());
        const QString statement =
            QStringLiteral("INSERT INTO \"%1\" (ID, %2) VALUES (NEXT VALUE FOR %1_seq, %3) RETURNING ID")
                .arg(m_tableName, quoted.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        QByteArray requestBody;
        {
            QMutexLocker maps(&mapLock);
            requestBody = pendingRequestBodies.take(key);
        }
        const bool inline_ = rr->captureId().isEmpty();
        const QMetaType bytes = QMetaType::fromType<QByteArray>();
        const QMetaType number = QMetaType::fromType<qint64>();
        QSqlQuery query(connection);
        bool executed = query.prepare(statement);
        if (executed) {
            query.addBindValue(rr->requestTimeStamp());
            query.addBindValue(qint64(rr->id()));
            query.addBindValue(rr->requestRawHeaders());
            query.addBindValue(rr->requestResourceTypeId());
            query.addBindValue(rr->requestNavigationTypeId());
            query.addBindValue(rr->requestMethod());
            query.addBindValue(rr->requestUrl().toString());
            query.addBindValue(rr->firstPartyUrl.toString());
            query.addBindValue(rr->initiator.toString());
            query.addBindValue(rr->responseRawHeaders().toLatin1().split('\0').join('\n'));
            query.addBindValue(rr->responseMimeType());
            query.addBindValue(rr->remoteAddress().toString());
            // An exchange whose tab could not be registered is kept without one.
            query.addBindValue(nullUnless(tabId >= 0, tabId, QMetaType::fromType<int>()));
            query.addBindValue(nullUnless(inline_, requestBody, bytes));
            query.addBindValue(nullUnless(inline_, qint64(requestBody.size()), number));
            query.addBindValue(nullUnless(inline_, body, bytes));
            query.addBindValue(nullUnless(inline_, qint64(body.size()), number));
            query.addBindValue(rr->requestTime);
            query.addBindValue(rr->responseTime);
            query.addBindValue(rr->target);
            query.addBindValue(rr->exchangeKey);
            query.addBindValue(nullUnless(!rr->captureId().isEmpty(), rr->captureId(), QMetaType::fromType<QString>()));
            query.addBindValue(nullUnless(rr->redirectIndex() >= 0, rr->redirectIndex(), number));
            executed = query.exec();
        }
        if (!executed) {
            const QString error = query.lastError().text();
            qCritical() << "rr query exec error:" << error;
            connection.rollback();
            lock.unlock();
            reportLost(rr, QStringLiteral("rr query exec error: ") + error);
            collectOrClear(rr);
            return;
        }
        if (query.next())
            rr->storedRowId = query.value(0).toLongLong();
        committed = connection.commit();
        if (!committed) {
            qCritical() << "rr transaction commit error" << connection.lastError().text();
            connection.rollback();
        }
        query.finish();
        query.clear();
    }
    if (committed)
        reportStored(rr);
    else
        reportLost(rr, QStringLiteral("rr transaction commit error: ") + connection.lastError().text());
    if (committed && !rr->captureId().isEmpty() && bodyStore) {
        const Store::Result linked =
            bodyStore->linkLatestRequestResponseBodies(rr->storedRowId, rr->captureId(), rr->redirectIndex());
        if (!linked.ok())
            qWarning() << "Unable to link normalized RR bodies" << linked.errorText;
    }
    if (dump)
        dumpResponse(root, body, regexTable, ftsTable, toolVersion, caseId, rr);
    else
        collectOrClear(rr);
}

#include "core/workspace/WorkspaceDatabase.h"

#include "core/firebird/DBUtil.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/firebird/FirebirdValidation.h"
#include "core/traffic/TableRequestResponse.h"
#include "core/util/Util.h"
#include "core/workspace/TableDiary.h"
#include "core/workspace/TableDocumentsFTS.h"
#include "core/workspace/TableDownloads.h"
#include "core/workspace/TableDravoEvidence.h"
#include "core/workspace/TableHistorySimple.h"
#include "core/workspace/TableNotes.h"
#include "core/workspace/TableProfile.h"
#include "core/workspace/TableRegex.h"
#include "core/workspace/TableSpecPages.h"
#include "core/workspace/TableToDo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QThread>
#include <QUuid>

const QString WorkspaceDatabase::CTI = QStringLiteral("SUPPORT");
const QString WorkspaceDatabase::DBField_UID = QStringLiteral("UID");
const QString WorkspaceDatabase::DBField_ID = QStringLiteral("ID");
const QString WorkspaceDatabase::DBField_Name = QStringLiteral("Name");
const QString WorkspaceDatabase::DBField_ResourceID = QStringLiteral("Resource_ID");
const QString WorkspaceDatabase::DBField_TabID = QStringLiteral("Tab_ID");
const QString WorkspaceDatabase::DBTable_Resource = QStringLiteral("Resource");
const QString WorkspaceDatabase::DBTable_Tab = QStringLiteral("Tab");

WorkspaceDatabase::WorkspaceDatabase(const QString& path, DravoDatabase* dravoDatabase, Alerts* alerts, QObject* parent)
    : QObject(parent)
{
    init(path, dravoDatabase);
    if (isValid()) {
        m_requestResponse = new TableRequestResponse(alerts, this);
        m_documents = new TableDocumentsFTS(path + QStringLiteral("_fti"), m_requestResponse, this);
        m_downloads = new TableDownloads(path + QStringLiteral("_downloads"), m_requestResponse, this);
        loadEntries(DBTable_Resource, m_resourceIds);
        loadEntries(DBTable_Tab, m_tabIds);
    } else {
        m_stopping = true;
        qCritical().noquote() << "WorkspaceDatabase initialization failed" << path;
    }
}

WorkspaceDatabase::~WorkspaceDatabase()
{
    stop();
    QMutexLocker lock(&m_lock);
    if (m_db.isOpen())
        m_db.close();
    m_db = QSqlDatabase();
    if (!m_connectionName.isEmpty()) {
        QSqlDatabase::removeDatabase(m_connectionName);
        FirebirdValidation::markClosed(m_file);
    }
}

void WorkspaceDatabase::init(const QString& path, DravoDatabase* dravoDatabase)
{
    qDebug() << "WorkspaceDatabase::init";
    const QString file = path + QStringLiteral(".FDB");
    if (!QFileInfo::exists(file)) {
        if (!QFile::copy(FirebirdEmbedded::seedDatabase(), file)) {
            qCritical().noquote() << "Unable to create workspace database" << file;
            return;
        }
        // The copy is ours: writable whatever the seed's permissions were.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    }
    if (!openConnection(file))
        return;
    qDebug() << "WorkspaceDatabase::init ok";
    DBUtil::createTable(m_db, DBTable_Resource,
                        QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" VARCHAR(38))")
                            .arg(DBTable_Resource, DBField_ID, DBField_UID));
    DBUtil::createTable(m_db, DBTable_Tab,
                        QStringLiteral("CREATE TABLE \"%1\" (\"%2\" INTEGER PRIMARY KEY, \"%3\" VARCHAR(38), \"%4\" "
                                       "INTEGER,FOREIGN KEY(\"%4\") REFERENCES \"%5\"(\"%2\") ON DELETE CASCADE)")
                            .arg(DBTable_Tab, DBField_ID, DBField_UID, DBField_ResourceID, DBTable_Resource));
    m_evidences = new TableDravoEvidence(this);
    m_diary = new TableDiary(this);
    m_notes = new TableNotes(this);
    m_profile = new TableProfile(this);
    m_todo = new TableToDo(this);
    m_history = new TableHistorySimple(this);
    m_regexMatches = new TableRegex(dravoDatabase, this);
    m_specPages = new TableSpecPages(this);
}

bool WorkspaceDatabase::openConnection(const QString& file)
{
    FirebirdEmbedded::prepare();
    if (FirebirdValidation::leftOpen(file)) {
        // A process ended with the file open: check it before it is used again.
        const FirebirdValidation::Outcome validation = FirebirdValidation::validate(file, false);
        if (validation.clean())
            qWarning().noquote() << "Workspace database was not closed cleanly; gfix -v -full found nothing" << file;
        else
            qCritical().noquote() << "Workspace database was not closed cleanly; gfix -v -full reported" << file
                                  << validation.exitCode << validation.output << validation.errorText;
        FirebirdValidation::markClosed(file);
    }
    m_connectionName = QStringLiteral("WorkspaceDatabase_%1").arg(QUuid::createUuid().toString(QUuid::WithoutBraces));
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_connectionName);
    m_db.setDatabaseName(file);
    m_db.setUserName(FirebirdEmbedded::user());
    m_db.setPassword(FirebirdEmbedded::password());
    qDebug().noquote() << file;
    if (!m_db.open()) {
        qCritical().noquote() << "Workspace database connection failed:" << m_db.lastError().text() << file;
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        m_connectionName.clear();
        return false;
    }
    m_file = file;
    if (!FirebirdValidation::markOpen(file))
        qWarning().noquote() << "Workspace database cannot be marked open" << file;
    return true;
}

bool WorkspaceDatabase::isValid() const
{
    return m_db.isValid() && m_db.isOpen();
}

void WorkspaceDatabase::loadEntries(const QString& table, QMap<QString, int>& map)
{
    SqlQueryWrapper query = sqlQueryWrapper();
    if (!query.exec(QStringLiteral("SELECT \"%2\", \"%3\" FROM \"%1\"").arg(table, DBField_ID, DBField_UID))) {
        qCritical().noquote() << "WorkspaceDatabase::loadEntries " + query.lastError().text();
        return;
    }
    while (query.next())
        map[query.value(1).toString()] = query.value(0).toInt();
}

int WorkspaceDatabase::getResourceId(const QString& uid)
{
    return registerKey(QStringLiteral("WorkspaceDatabase::getResourceId"),
                       QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\") VALUES (NEXT VALUE FOR %1_seq, ?) RETURNING ID")
                           .arg(DBTable_Resource, DBField_UID),
                       uid, -1);
}

int WorkspaceDatabase::getTabId(const QString& uid, int resourceId)
{
    {
        QMutexLocker lock(&m_lock);
        const auto known = m_tabIds.constFind(uid);
        if (known != m_tabIds.constEnd())
            return known.value();
    }
    if (resourceId < 0)
        return -1;
    return registerKey(
        QStringLiteral("WorkspaceDatabase::getTabId"),
        QStringLiteral("INSERT INTO \"%1\" (ID, \"%2\", \"%3\") VALUES (NEXT VALUE FOR %1_seq, ?, ?) RETURNING ID")
            .arg(DBTable_Tab, DBField_UID, DBField_ResourceID),
        uid, resourceId);
}

int WorkspaceDatabase::registerKey(const QString& label, const QString& statement, const QString& uid, int resourceId)
{
    QMap<QString, int>& cache = resourceId < 0 ? m_resourceIds : m_tabIds;
    {
        // The caches are read and written only under the workspace lock.
        QMutexLocker lock(&m_lock);
        const auto known = cache.constFind(uid);
        if (known != cache.constEnd())
            return known.value();
    }
    if (!transaction(label))
        return -1;
    // Another thread may have registered the UID while this one waited.
    const auto known = cache.constFind(uid);
    if (known != cache.constEnd()) {
        const int key = known.value();
        transactionCommit();
        return key;
    }
    int key = -1;
    {
        SqlQueryWrapper query = sqlQueryWrapper();
        query.prepare(statement);
        query.addBindValue(uid);
        if (resourceId >= 0)
            query.addBindValue(resourceId);
        if (query.exec()) {
            if (query.next())
                key = query.value(0).toInt();
            else
                qCritical().noquote() << label + QStringLiteral(" did not return an ID");
        } else {
            qCritical().noquote() << label + QLatin1Char(' ') + query.lastError().text() << query.lastQuery();
        }
    }
    // The commit releases the lock; the cache is written while it is held.
    if (key > 0) {
        cache.insert(uid, key);
        if (!transactionCommit()) {
            QMutexLocker lock(&m_lock);
            cache.remove(uid);
            return -1;
        }
        return key;
    }
    transactionCommit();
    return -1;
}

bool WorkspaceDatabase::transaction(const QString& label)
{
    m_lock.lock();
    if (m_stopping) {
        qCritical() << "transaction on quiting";
        m_lock.unlock();
        return false;
    }
    m_label = label;
    if (!m_db.transaction()) {
        qCritical().noquote() << "WorkspaceDatabase transaction error" << m_db.lastError().text();
        m_lock.unlock();
        return false;
    }
    return true;
}

bool WorkspaceDatabase::transactionCommit()
{
    if (m_db.commit()) {
        m_lock.unlock();
        return true;
    }
    qCritical().noquote() << "WorkspaceDatabase transaction commit error" << m_label << m_db.lastError().text();
    m_db.rollback();
    m_lock.unlock();
    return false;
}

void WorkspaceDatabase::stop()
{
    {
        QMutexLocker lock(&m_lock);
        if (m_stopping)
            return;
        m_stopping = true;
    }
    if (m_requestResponse)
        m_requestResponse->stop();
    if (m_documents) {
        // Responses already queued to the index are stored first.
        if (QThread::currentThread() == m_documents->thread())
            QCoreApplication::sendPostedEvents(m_documents, QEvent::MetaCall);
        m_documents->stop();
    }
}

void WorkspaceDatabase::ReInitRegex()
{
    if (m_regexMatches)
        m_regexMatches->ReInit();
}

bool Util::SqlUpdateField(WorkspaceDatabase* database, const QString& table, const QString& column,
                          const QString& value, const QString& keyColumn, int key)
{
    if (!database || !database->transaction(QStringLiteral("Util::SqlUpdateField")))
        return false;
    bool changed = false;
    {
        SqlQueryWrapper query = database->sqlQueryWrapper();
        query.prepare(QStringLiteral("UPDATE \"%1\" SET \"%2\" = ? WHERE \"%3\" = ?").arg(table, column, keyColumn));
        query.addBindValue(value);
        query.addBindValue(key);
        if (!query.exec())
            qCritical().noquote() << "Util::SqlUpdateField " + query.lastError().text() << query.lastQuery();
        else if (query.numRowsAffected() > 0)
            changed = true;
        else
            qCritical().noquote() << "Util::SqlUpdateField changed no row" << table << keyColumn << key;
    }
    return database->transactionCommit() && changed;
}

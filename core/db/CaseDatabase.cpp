// The case database: its connections, its table "Cases" and the operations of a
// case on it.

#include "core/db/CaseDatabase.h"

#include "core/records/Case.h"
#include "core/records/FileInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QThread>
#include <QTimeZone>
#include <QVariant>

namespace {

// A date that was never set (the closure date of an open case) is stored as
// NULL and reads back as never set.
QVariant toMilliseconds(const QDateTime& value)
{
    return value.isValid() ? QVariant(value.toMSecsSinceEpoch()) : QVariant(QMetaType(QMetaType::LongLong));
}

QDateTime fromMilliseconds(const QVariant& value)
{
    if (value.isNull())
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(value.toULongLong()), QTimeZone::utc());
}

QString boundValues(const QSqlQuery& query)
{
    QStringList values;
    for (const QVariant& value : query.boundValues())
        values << value.toString();
    return QLatin1Char('(') + values.join(QLatin1String(", ")) + QLatin1Char(')');
}

} // namespace

// --- TableCase ---

TableCase::TableCase()
    : TableName(QStringLiteral("Cases")), Case_ID(QStringLiteral("Case_ID")),
      InternalName(QStringLiteral("InternalName")), ExternalName(QStringLiteral("ExternalName")),
      ExternalId(QStringLiteral("ExternalId")), CreationDate(QStringLiteral("CreationDate")),
      ClosureDate(QStringLiteral("ClosureDate")), Status(QStringLiteral("Status")),
      LastUpdate(QStringLiteral("LastUpdate")), Owner(QStringLiteral("Owner")),
      Description(QStringLiteral("Description")), AppVersion(QStringLiteral("AppVersion")),
      AppName(QStringLiteral("AppName")), Batch(QStringLiteral("Batch")), BatchURLs(QStringLiteral("BatchURLs")),
      DumpImages(QStringLiteral("DumpImages")), DumpVideo(QStringLiteral("DumpVideo"))
{}

void TableCase::Create(QSqlDatabase& database) const
{
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`ID` INTEGER PRIMARY KEY, `%2` text UNIQUE, `%3` text, "
                       "`%4` text, `%5` text, `%6` INTEGER, `%7` INTEGER, `%8` text, `%9` INTEGER, `%10` text, "
                       "`%11` text, `%12` text, `%13` text, `%14` INTEGER, `%15` text, `%16` INTEGER, `%17` INTEGER)")
            .arg(TableName, Case_ID, InternalName, ExternalName, ExternalId, CreationDate, ClosureDate, Status,
                 LastUpdate)
            .arg(Owner, Description, AppVersion, AppName, Batch, BatchURLs, DumpImages, DumpVideo);
    QSqlQuery query(database);
    if (!query.exec(statement))
        qCritical().noquote() << " Case::Create" << query.lastError().text();
}

void TableCase::Add(const Case* record, QSqlDatabase& database, const SessionInfo* session) const
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("INSERT INTO `%1` (`%2`, `%3`, `%4`, `%5`, `%6`, `%7`, `%8`, `%9`, `%10`, `%11`, "
                       "`%12`, `%13`, `%14`, `%15`, `%16`) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(TableName, InternalName, ExternalName, Case_ID, ExternalId, CreationDate, Status, LastUpdate, Owner)
            .arg(Description, AppVersion, AppName, Batch, BatchURLs, DumpImages, DumpVideo));
    query.addBindValue(record->internalName());
    query.addBindValue(record->externalName());
    query.addBindValue(record->internalId());
    query.addBindValue(record->externalId());
    query.addBindValue(toMilliseconds(record->creationDate()));
    query.addBindValue(record->state());
    query.addBindValue(toMilliseconds(record->lastEdit()));
    query.addBindValue(record->owner());
    query.addBindValue(record->description());
    query.addBindValue(session ? session->version() : QString());
    query.addBindValue(SystemVars::GetInstance()->appTitle);
    query.addBindValue(record->batch());
    query.addBindValue(record->batchUrls());
    query.addBindValue(record->dumpImages());
    query.addBindValue(record->dumpVideo());
    if (!query.exec())
        qCritical().noquote() << " Case::Add" << query.lastError().text();
}

void TableCase::Update(const Case* record, QSqlDatabase& database) const
{
    QSqlQuery query(database);
    query.prepare(
        QStringLiteral("UPDATE `%1` SET `%2` = ?, `%3` = ?, `%4` = ?, `%5` = ?, `%6` = ?, `%7` = ?, "
                       "`%8` = ?, `%9` = ?, `%10` = ?, `%11` = ?, `%12` = ? WHERE `%13` = ?")
            .arg(TableName, Status, LastUpdate, ClosureDate, InternalName, ExternalName, Description, ExternalId, Batch)
            .arg(BatchURLs, DumpImages, DumpVideo, Case_ID));
    query.addBindValue(record->state());
    query.addBindValue(toMilliseconds(record->lastEdit()));
    query.addBindValue(toMilliseconds(record->closureDate()));
    query.addBindValue(record->internalName());
    query.addBindValue(record->externalName());
    query.addBindValue(record->description());
    query.addBindValue(record->externalId());
    query.addBindValue(record->batch());
    query.addBindValue(record->batchUrls());
    query.addBindValue(record->dumpImages());
    query.addBindValue(record->dumpVideo());
    query.addBindValue(record->internalId());
    if (!query.exec()) {
        qCritical().noquote() << "TableCAse::Update" << query.lastError().text() << query.lastQuery()
                              << boundValues(query);
    }
}

QList<QObject*> TableCase::Get(QSqlDatabase& database, const QSharedPointer<CaseDatabase>& caseDatabase,
                               const QSharedPointer<Storage>& storage, const QObject* threadOwner) const
{
    QList<QObject*> cases;
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT * FROM `%1`").arg(TableName)))
        return cases;
    while (query.next()) {
        auto* record = new Case();
        record->setDatabase(caseDatabase);
        record->setInternalName(query.value(InternalName).toString());
        record->setExternalName(query.value(ExternalName).toString());
        record->setInternalId(query.value(Case_ID).toString());
        record->setExternalId(query.value(ExternalId).toString());
        record->setCreationDate(fromMilliseconds(query.value(CreationDate)));
        record->setClosureDate(fromMilliseconds(query.value(ClosureDate)));
        record->setDescription(query.value(Description).toString());
        record->setState(query.value(Status).toString());
        record->setBatch(query.value(Batch).toBool());
        record->setBatchUrls(query.value(BatchURLs).toString());
        record->setDumpImages(query.value(DumpImages).toBool());
        record->setDumpVideo(query.value(DumpVideo).toBool());
        record->setLastEdit(fromMilliseconds(query.value(LastUpdate)));
        record->setOwner(query.value(Owner).toString());
        if (storage && record->state().compare(QLatin1String("closed"), Qt::CaseInsensitive) == 0) {
            // The session of the storage names the case being read.
            const QString basePath = storage->CaseDirecotry();
            record->setArchive(new FileInfo(basePath, record));
            record->setSummary(new FileInfo(QFileInfo(basePath + FileInfo::SummarySuffix), record, false));
        }
        cases.append(record);
        if (threadOwner && threadOwner->thread() != record->thread())
            record->moveToThread(threadOwner->thread());
    }
    return cases;
}

// --- CaseDatabase ---

CaseDatabase::CaseDatabase(const QSharedPointer<Storage>& storage, const QString& connectionName)
    : m_filePath(storage ? storage->CaseDbFile() : QString()), m_storage(storage), m_connectionName(connectionName)
{
    QSqlDatabase database = connection();
    m_table.Create(database);
}

CaseDatabase::~CaseDatabase()
{
    Close();
}

QSqlDatabase CaseDatabase::connection()
{
    QMutexLocker locker(&m_lock);
    if (m_closed)
        return QSqlDatabase();
    QThread* current = QThread::currentThread();
    const auto found = m_threadConnections.constFind(current);
    if (found != m_threadConnections.constEnd()) {
        QSqlDatabase database = QSqlDatabase::database(found.value(), false);
        if (database.isValid())
            return database;
        // A finished thread whose address was reused: its connection is dropped.
        QSqlDatabase::removeDatabase(found.value());
        m_threadConnections.remove(current);
    }
    QString name = m_connectionName;
    for (int suffix = 1; QSqlDatabase::contains(name); ++suffix)
        name = m_connectionName + QStringLiteral("#%1").arg(suffix);
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(m_filePath);
    database.open(); // a file that cannot be opened shows as failing statements
    m_threadConnections.insert(current, name);
    return database;
}

void CaseDatabase::Close()
{
    QMutexLocker locker(&m_lock);
    m_closed = true;
    for (const QString& name : std::as_const(m_threadConnections))
        QSqlDatabase::removeDatabase(name); // closes the connection too
    m_threadConnections.clear();
}

void CaseDatabase::AddCase(const Case* record, const SessionInfo* session)
{
    if (!record)
        return;
    QSqlDatabase database = connection();
    m_table.Add(record, database, session);
}

void CaseDatabase::UpdateCase(const Case* record)
{
    if (!record)
        return;
    QSqlDatabase database = connection();
    m_table.Update(record, database);
}

QList<QObject*> CaseDatabase::GetCases(const QSharedPointer<Storage>& storage, const QObject* threadOwner)
{
    QSqlDatabase database = connection();
    return m_table.Get(database, sharedFromThis(), storage, threadOwner);
}

// --- Case on its database ---

void Case::CreateDatabase(const QSharedPointer<Storage>& storage)
{
    m_database.reset();
    m_database = QSharedPointer<CaseDatabase>::create(storage, m_internalId);
}

void Case::addToDb(const SessionInfo* session)
{
    if (m_database)
        m_database->AddCase(this, session);
}

void Case::updateInDb()
{
    if (m_database)
        m_database->UpdateCase(this);
}

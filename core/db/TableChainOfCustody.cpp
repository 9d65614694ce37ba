#include "core/db/TableChainOfCustody.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/records/Enums.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>

#include <limits>

namespace {

QDateTime utcFromMilliseconds(const QVariant& value)
{
    bool ok = false;
    qint64 milliseconds = value.toLongLong(&ok);
    if (!ok)
        milliseconds = 0;
    return QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
}

} // namespace

TableChainOfCustody::TableChainOfCustody()
    : TableName(QStringLiteral("ChainOfCustody")), Evidence_Hash_SHA2_256(QStringLiteral("Evidence_Hash_SHA2_256")),
      Evidence_Filename(QStringLiteral("Evidence_Filename")), URL(QStringLiteral("URL")),
      Remote_IP(QStringLiteral("Remote_IP")), Source_IP(QStringLiteral("Source_IP")),
      Event_Description(QStringLiteral("Event_Description")), Event_Type(QStringLiteral("Event_Type")),
      TimeStamp_UTC(QStringLiteral("TimeStamp_UTC"))
{}

bool TableChainOfCustody::Create(QSqlDatabase& database) const
{
    QSqlQuery query(database);
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` INTEGER, "
                       "`%4` text, `%5` text, `%6` text, `%7` text, `%8` text, `%9` text, "
                       "`%10` text)")
            .arg(TableName, AcquisitionSchema::IdColumn, TimeStamp_UTC, Event_Type, Event_Description, Source_IP,
                 Remote_IP, URL, Evidence_Filename, Evidence_Hash_SHA2_256);
    if (!query.exec(statement)) {
        qCCritical(acquisitionDbLog).noquote() << "TableChainOfCustody::Create" << query.lastError().text();
        return false;
    }
    return true;
}

bool TableChainOfCustody::Insert(Event* event, QSqlDatabase& database, const QString& sourceAddress,
                                 QString* error) const
{
    if (!event) {
        DbLog::setError(error, QStringLiteral("chain-of-custody event is null"));
        return false;
    }
    QSqlQuery insert(database);
    const QString statement =
        QStringLiteral("INSERT INTO `%1` (`%2`, `%3`, `%4`, `%5`, `%6`, `%7`, `%8`, `%9`, `%10`) "
                       "VALUES (NULL, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(TableName, AcquisitionSchema::IdColumn, TimeStamp_UTC, Event_Type, Event_Description, Source_IP,
                 Remote_IP, URL, Evidence_Filename, Evidence_Hash_SHA2_256);
    if (!insert.prepare(statement)) {
        DbLog::setError(error,
                        QStringLiteral("unable to prepare chain-of-custody insert: %1").arg(insert.lastError().text()));
        return false;
    }
    const EvidenceFile* file = event->evidenceFile;
    const FileInfo* fileInfo = file ? file->fileInfo() : nullptr;
    const HashInfo* hashInfo = fileInfo ? fileInfo->hashInfo() : nullptr;
    insert.addBindValue(event->timeStamp.toMSecsSinceEpoch());
    insert.addBindValue(AcquisitionSchema::text(Enums::keyName(event->type)));
    insert.addBindValue(AcquisitionSchema::text(event->description));
    insert.addBindValue(AcquisitionSchema::text(sourceAddress));
    insert.addBindValue(AcquisitionSchema::text(event->custodyRemoteAddress()));
    insert.addBindValue(AcquisitionSchema::text(event->custodyUrl()));
    insert.addBindValue(AcquisitionSchema::text(file ? file->RelativePath : QString()));
    insert.addBindValue(AcquisitionSchema::text(hashInfo ? hashInfo->sha2_256() : QString()));
    if (!insert.exec()) {
        DbLog::setError(error,
                        QStringLiteral("unable to insert chain-of-custody event: %1").arg(insert.lastError().text()));
        return false;
    }
    if (insert.numRowsAffected() != 1) {
        DbLog::setError(
            error,
            QStringLiteral("chain-of-custody insert affected %1 rows instead of 1").arg(insert.numRowsAffected()));
        return false;
    }
    bool converted = false;
    const qint64 id = insert.lastInsertId().toLongLong(&converted);
    if (!converted || id < 1 || id > std::numeric_limits<qint32>::max()) {
        DbLog::setError(error, QStringLiteral("chain-of-custody insert returned an invalid ID"));
        return false;
    }
    event->id = static_cast<qint32>(id);
    if (error && !error->isNull())
        *error = QString();
    return true;
}

bool TableChainOfCustody::Add(Event* event, VelmoQSqlDatabase* database, const QString& sourceAddress) const
{
    if (!database) {
        qCCritical(acquisitionDbLog) << "TableChainOfCustody::Add database is null";
        return false;
    }
    QString error;
    const bool ok = database->executeTransaction(
        QStringLiteral("TableChainOfCustody::Add"),
        [&](QSqlDatabase& connection, QString* operationError) {
            return Insert(event, connection, sourceAddress, operationError);
        },
        &error);
    if (!ok)
        qCCritical(acquisitionDbLog).noquote() << "TableChainOfCustody::Add" << error;
    return ok;
}

QDateTime TableChainOfCustody::GetEventTimeStamp(const QString& eventId, QSqlDatabase& database) const
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?")
                      .arg(TimeStamp_UTC, TableName, AcquisitionSchema::IdColumn));
    query.addBindValue(eventId);
    if (!query.exec()) {
        qCCritical(acquisitionDbLog).noquote() << "TableChainOfCustody::GetEventTimeStamp" << query.lastError().text();
        return {};
    }
    if (!query.next())
        return {};
    return utcFromMilliseconds(query.value(0));
}

QDateTime TableChainOfCustody::GetLastEventTimeStamp(QSqlDatabase& database) const
{
    QSqlQuery query(database);
    if (!query.exec(
            QStringLiteral("SELECT `%1` FROM `%2` ORDER BY rowid DESC LIMIT 1").arg(TimeStamp_UTC, TableName))) {
        qCCritical(acquisitionDbLog).noquote()
            << "TableChainOfCustody::GetLastEventTimeStamp" << query.lastError().text();
        return {};
    }
    if (!query.next())
        return {};
    return utcFromMilliseconds(query.value(0));
}

bool TableChainOfCustody::ContainsEvent(const QString& type, const QString& description, QSqlDatabase& database,
                                        bool* found, QString* error) const
{
    *found = false;
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("SELECT 1 FROM `%1` WHERE `%2` = ? AND `%3` = ? LIMIT 1")
                           .arg(TableName, Event_Type, Event_Description))) {
        DbLog::setError(error,
                        QStringLiteral("unable to prepare chain-of-custody look-up: %1").arg(query.lastError().text()));
        return false;
    }
    query.addBindValue(type);
    query.addBindValue(description);
    if (!query.exec()) {
        DbLog::setError(error, QStringLiteral("unable to read the chain of custody: %1").arg(query.lastError().text()));
        return false;
    }
    *found = query.next();
    return true;
}

bool TableChainOfCustody::NamedFiles(QSqlDatabase& database, QList<NamedFile>* files, QString* error) const
{
    files->clear();
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT `%1`, `%2`, `%3`, `%4`, `%6` FROM `%5` WHERE `%1` <> '' ORDER BY `%6`")
                        .arg(Evidence_Filename, Evidence_Hash_SHA2_256, URL, Event_Description, TableName,
                             AcquisitionSchema::IdColumn))) {
        DbLog::setError(error, QStringLiteral("unable to read the chain of custody: %1").arg(query.lastError().text()));
        return false;
    }
    while (query.next())
        files->append({query.value(4).toLongLong(), query.value(0).toString(), query.value(1).toString(),
                       query.value(2).toString(), query.value(3).toString()});
    if (query.lastError().isValid()) {
        DbLog::setError(error, QStringLiteral("unable to read the chain of custody: %1").arg(query.lastError().text()));
        return false;
    }
    return true;
}

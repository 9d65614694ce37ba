#include "core/db/AcquisitionMetaTable.h"

#include "core/db/DbLog.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/records/AcquisitionMetaKeys.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {

enum class Bound { Text, Integer };

struct MetaColumn
{
    const char* name;
    Bound bound;
};

// The columns of the main statement, in statement order.
const MetaColumn MainColumns[] = {
    {"AppVersion", Bound::Text},
    {"AppName", Bound::Text},
    {"Operator", Bound::Text},
    {"CreationTime", Bound::Text},
    {"ClosureTime", Bound::Text},
    {"VideoLog", Bound::Text},
    {"PublicIP", Bound::Text},
    {"Country", Bound::Text},
    {"ProxyIP", Bound::Text},
    {"DNSServer1", Bound::Text},
    {"DNSServer2", Bound::Text},
    {"PCAPFilename", Bound::Text},
    {"PCAPFilesize", Bound::Text},
    {"PCAPSha2_256", Bound::Text},
    {"TsharkVersion", Bound::Text},
    {"TsharkExeSha2_256", Bound::Text},
    {"SSLKeysFile", Bound::Text},
    {"SSLKeysFileFolder", Bound::Text},
    {"SSLKeysFileSha2_256", Bound::Text},
    {"Name", Bound::Text},
    {"Comment", Bound::Text},
    {"UserAgent", Bound::Text},
    {"Type", Bound::Integer},
    {"MailType", Bound::Text},
    {"MailServer", Bound::Text},
    {"MailUser", Bound::Text},
    {"MailPassword", Bound::Text},
    {"MailPort", Bound::Integer},
    {"DnsOverHttps", Bound::Integer},
    {"DnsOverHttpsServers", Bound::Text},
    {"Device", Bound::Text},
    {"doSysInfo", Bound::Integer},
    {"doCertificates", Bound::Integer},
    {"sendReportViaMail", Bound::Integer},
    {"doVideoRecording", Bound::Integer},
    {"doNetworkTraffic", Bound::Integer},
    {"doWhois", Bound::Integer},
    {"doOnlineReports", Bound::Integer},
    {"doAutomaticTests", Bound::Integer},
    {"doExtractObjects", Bound::Integer},
    {"doAutomaticScreenshots", Bound::Integer},
    {"doRR", Bound::Integer},
    {"ContentLanguage", Bound::Text},
    {"Corrupted", Bound::Text},
};

// Columns of later versions, written one at a time when the table has them.
const MetaColumn OptionalColumns[] = {
    {"doDeepCookiesCollection", Bound::Integer},
    {"cookieConsentAction", Bound::Integer},
    {"secureDownload", Bound::Integer},
    {"ScreenCaptureMode", Bound::Text},
    {"ProxyRoute", Bound::Text},
    {"ScreenCaptureProcessName", Bound::Text},
    {"ScreenCaptureWindowTitle", Bound::Text},
    {"ScreenCaptureMonitorName", Bound::Text},
    {"ScreenCaptureMonitorResolution", Bound::Text},
    {"doApplicationNetworkHar", Bound::Integer},
    {"ApplicationNetworkHarFilename", Bound::Text},
    {"ApplicationNetworkHarFilesize", Bound::Text},
    {"ApplicationNetworkHarSha2_256", Bound::Text},
    {"doChromiumNetLog", Bound::Integer},
    {"ChromiumNetLogFilename", Bound::Text},
    {"ChromiumNetLogFilesize", Bound::Text},
    {"ChromiumNetLogSha2_256", Bound::Text},
    {"ChromiumNetLogIncomplete", Bound::Integer},
    {"doRealtimeEvidenceTimestamp", Bound::Integer},
    {"PCAPFailureTime", Bound::Text},
    {"PCAPFailureReason", Bound::Text},
    {"TrafficStoreStopTime", Bound::Text},
    {"TrafficStoreStopReason", Bound::Text},
    {"HarResponsesCutAtClose", Bound::Text},
    {"HarTabsNotCaptured", Bound::Text},
    {"ScreenCaptureRegion", Bound::Text},
};

// A missing text binds NULL; an integer that does not parse binds 0.
QVariant boundValue(const QMap<QString, QString>& meta, const QString& key, Bound bound)
{
    const auto found = meta.constFind(key);
    if (bound == Bound::Integer) {
        bool ok = false;
        const int number = found == meta.constEnd() ? 0 : found.value().toInt(&ok, 10);
        return ok ? number : 0;
    }
    return found == meta.constEnd() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(found.value());
}

QString mapWithoutPassword(QMap<QString, QString> meta, const QString& passwordKey)
{
    meta.remove(passwordKey);
    QStringList entries;
    for (auto entry = meta.cbegin(); entry != meta.cend(); ++entry)
        entries << entry.key() + QLatin1Char('=') + entry.value();
    return QLatin1Char('{') + entries.join(QLatin1String(", ")) + QLatin1Char('}');
}

} // namespace

int AcquisitionMetaTable::AddMetaToDb(const QMap<QString, QString>& meta, VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog).noquote() << "TableAcquisitionMeta::AddMetaToDb database is null";
        return 0;
    }
    int changedRows = 0;
    QString error;
    const bool stored = database->executeTransaction(
        QStringLiteral("TableAcquisitionMeta::AddMetaToDb"),
        [&](QSqlDatabase& connection, QString* operationError) {
            const QVariant acquisitionId = boundValue(meta, AcquisitionID, Bound::Text);
            QStringList assignments;
            for (const MetaColumn& column : MainColumns)
                assignments << QStringLiteral("`%1` = ?").arg(QLatin1String(column.name));
            QSqlQuery query(connection);
            const QString statement = QStringLiteral("UPDATE `%1` SET %2 WHERE `%3` = ?")
                                          .arg(TableName, assignments.join(QLatin1String(", ")), AcquisitionID);
            bool ran = query.prepare(statement);
            if (ran) {
                for (const MetaColumn& column : MainColumns) {
                    const QString name = QLatin1String(column.name);
                    // The acquisition database is handed to other parties: the
                    // mail password is never written, in any form.
                    query.addBindValue(name == MailPassword ? QVariant(QString(QLatin1String("")))
                                                            : boundValue(meta, name, column.bound));
                }
                query.addBindValue(acquisitionId);
                ran = query.exec();
            }
            if (!ran) {
                *operationError = query.lastError().text();
                qCCritical(acquisitionDbLog).noquote()
                    << "Meta::Add " + *operationError << mapWithoutPassword(meta, MailPassword) << statement;
                return false;
            }
            changedRows = query.numRowsAffected();
            qCInfo(acquisitionDbLog).noquote() << "Meta::Add success " + QString::number(changedRows);

            const QSqlRecord columns = connection.record(TableName);
            for (const MetaColumn& column : OptionalColumns) {
                const QString name = QLatin1String(column.name);
                if (!columns.contains(name) || !meta.contains(name))
                    continue;
                QSqlQuery optional(connection);
                const QString update =
                    QStringLiteral("UPDATE `%1` SET `%2` = ? WHERE `%3` = ?").arg(TableName, name, AcquisitionID);
                bool done = optional.prepare(update);
                if (done) {
                    optional.addBindValue(boundValue(meta, name, column.bound));
                    optional.addBindValue(acquisitionId);
                    done = optional.exec();
                }
                if (!done) {
                    *operationError = optional.lastError().text();
                    qCCritical(acquisitionDbLog).noquote()
                        << "Meta::Add optional acquisition metadata" << name << *operationError << update;
                    return false;
                }
            }
            return true;
        },
        &error);
    if (!stored) {
        qCCritical(acquisitionDbLog).noquote() << "TableAcquisitionMeta::AddMetaToDb" << error;
        return 0;
    }
    return changedRows;
}

bool AcquisitionMetaTable::AddCorrupted(const QString& acquisitionId, const QString& name,
                                        VelmoQSqlDatabase* database) const
{
    if (!database || acquisitionId.trimmed().isEmpty()) {
        qCCritical(acquisitionDbLog).noquote()
            << "TableAcquisitionMeta::AddCorrupted requires a database and acquisition ID";
        return false;
    }
    QString error;
    const bool stored = database->executeTransaction(
        QStringLiteral("TableAcquisitionMeta::AddCorrupted"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery query(connection);
            query.prepare(QStringLiteral("SELECT 1 FROM `%1` WHERE `%2` = ?").arg(TableName, AcquisitionID));
            query.addBindValue(acquisitionId);
            if (!query.exec()) {
                *operationError = query.lastError().text();
                return false;
            }
            const bool exists = query.next();
            query.finish();
            if (exists) {
                query.prepare(QStringLiteral("UPDATE `%1` SET `%2` = ?, `%3` = 1 WHERE `%4` = ?")
                                  .arg(TableName, Name, Corrupted, AcquisitionID));
            } else {
                query.prepare(QStringLiteral("INSERT INTO `%1` (`%2`, `%3`, `%4`) VALUES (?, 1, ?)")
                                  .arg(TableName, Name, Corrupted, AcquisitionID));
            }
            query.addBindValue(name);
            query.addBindValue(acquisitionId);
            if (!query.exec()) {
                *operationError = query.lastError().text();
                return false;
            }
            if (query.numRowsAffected() < 1) {
                *operationError = QStringLiteral("corrupted state was not written for %1").arg(acquisitionId);
                return false;
            }
            return true;
        },
        &error);
    if (!stored)
        qCCritical(acquisitionDbLog).noquote() << "TableAcquisitionMeta::AddCorrupted" << error;
    return stored;
}

bool AcquisitionMetaTable::AddVideoDuration(const QString& acquisitionId, quint32 duration,
                                            VelmoQSqlDatabase* database) const
{
    return setValue(acquisitionId, VideoDuration, duration, database);
}

bool AcquisitionMetaTable::setValue(const QString& acquisitionId, const QString& column, const QVariant& value,
                                    VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog).noquote() << "TableAcquisitionMeta::setValue database is null" << column;
        return false;
    }
    QString error;
    const bool stored = database->executeTransaction(
        QStringLiteral("TableAcquisitionMeta::setValue"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery query(connection);
            query.prepare(
                QStringLiteral("UPDATE `%1` SET `%2` = ? WHERE `%3` = ?").arg(TableName, column, AcquisitionID));
            query.addBindValue(value);
            query.addBindValue(acquisitionId);
            if (!query.exec()) {
                *operationError = query.lastError().text();
                return false;
            }
            if (query.numRowsAffected() > 0)
                return true;
            query.finish();
            query.prepare(QStringLiteral("INSERT INTO `%1` (`%2`, `%3`, `%4`) VALUES (NULL, ?, ?)")
                              .arg(TableName, ID, AcquisitionID, column));
            query.addBindValue(acquisitionId);
            query.addBindValue(value);
            if (!query.exec()) {
                *operationError = query.lastError().text();
                return false;
            }
            return true;
        },
        &error);
    if (!stored)
        qCCritical(acquisitionDbLog).noquote() << "TableAcquisitionMeta::setValue" << column << error;
    return stored;
}

bool AcquisitionMetaTable::AddTrafficStoreStop(const QString& acquisitionId, const QDateTime& time,
                                               const QString& reason, VelmoQSqlDatabase* database) const
{
    return setValue(acquisitionId, AcquisitionMetaKeys::TrafficStoreStopTime, QString::number(time.toMSecsSinceEpoch()),
                    database) &&
           setValue(acquisitionId, AcquisitionMetaKeys::TrafficStoreStopReason, reason, database);
}

bool AcquisitionMetaTable::AddHarResponsesCutAtClose(const QString& acquisitionId, int count,
                                                     VelmoQSqlDatabase* database) const
{
    return setValue(acquisitionId, AcquisitionMetaKeys::HarResponsesCutAtClose, QString::number(count), database);
}

bool AcquisitionMetaTable::AddTabNotCaptured(const QString& acquisitionId, const QString& line,
                                             VelmoQSqlDatabase* database) const
{
    if (!database)
        return false;
    const QString known = getText(acquisitionId, AcquisitionMetaKeys::HarTabsNotCaptured, *database);
    return setValue(acquisitionId, AcquisitionMetaKeys::HarTabsNotCaptured,
                    known.isEmpty() ? line : known + QLatin1Char('\n') + line, database);
}

QString AcquisitionMetaTable::getText(const QString& acquisitionId, const QString& column,
                                      const QSqlDatabase& database) const
{
    if (!database.record(TableName).contains(column))
        return QString();
    QSqlQuery query(database);
    const QString statement =
        QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?").arg(column, TableName, AcquisitionID);
    query.prepare(statement);
    query.addBindValue(acquisitionId);
    if (!query.exec()) {
        qCCritical(acquisitionDbLog).noquote() << "Meta::getText " + query.lastError().text() << statement;
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

quint32 AcquisitionMetaTable::GetVideoDuration(const QString& acquisitionId, const QSqlDatabase& database) const
{
    QSqlQuery query(database);
    const QString statement =
        QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?").arg(VideoDuration, TableName, AcquisitionID);
    query.prepare(statement);
    query.addBindValue(acquisitionId);
    if (!query.exec()) {
        qCCritical(acquisitionDbLog).noquote() << "Meta::GetVideoDuration " + query.lastError().text() << statement;
        return 0;
    }
    return query.next() ? query.value(0).toUInt() : 0;
}

bool EvidenceMetaTable::Add(const QString& evidenceId, const QString& comment, VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog).noquote() << "TableEvidenceMeta::Add database is null";
        return false;
    }
    QString error;
    const bool stored = database->executeTransaction(
        QStringLiteral("TableEvidenceMeta::Add"),
        [&](QSqlDatabase& connection, QString* operationError) {
            QSqlQuery query(connection);
            if (!query.prepare(QStringLiteral("INSERT OR REPLACE INTO `%1` (`%2`, `%3`) VALUES (?, ?)")
                                   .arg(TableName, Evidence_ID, Comment))) {
                *operationError = query.lastError().text();
                return false;
            }
            query.addBindValue(evidenceId);
            query.addBindValue(comment);
            if (!query.exec()) {
                *operationError = query.lastError().text();
                return false;
            }
            return true;
        },
        &error);
    if (!stored)
        qCCritical(acquisitionDbLog).noquote() << "TableEvidenceMeta::Add" << error;
    return stored;
}

QString EvidenceMetaTable::GetComment(const QString& evidenceId, const QSqlDatabase& database) const
{
    QSqlQuery query(database);
    query.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ?").arg(Comment, TableName, Evidence_ID));
    query.addBindValue(evidenceId);
    if (!query.exec()) {
        qCCritical(acquisitionDbLog).noquote() << "TableEvidenceMeta::GetComment" << query.lastError().text();
        return QString();
    }
    return query.next() ? query.value(0).toString() : QString();
}

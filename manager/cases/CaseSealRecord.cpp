#include "manager/cases/CaseSealRecord.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/records/HashInfo.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace CaseSealRecord {

namespace {

const QString sealReplyEnd = QStringLiteral("-summary.json.tsr");

// The replies directly at the root of a ZIP archive.
void sealRootReplies(Bit7zWrapper& archives, const QString& archive, QStringList* replies)
{
    const QFileInfo file(archive);
    if (archive.isEmpty() || !file.isFile() || file.isSymLink())
        return;
    for (const auto& entry : archives.getFileList(archive)) {
        const QString name = entry.first;
        if (name.endsWith(sealReplyEnd) && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
            !replies->contains(name))
            replies->append(name);
    }
}

QString sealTable()
{
    return QString::fromLatin1(TableName);
}

} // namespace

Seal describe(const QString& package, const QString& innerArchive)
{
    Seal seal;
    const QFileInfo file(package);
    if (!file.isFile() || file.isSymLink() || file.size() <= 0)
        return seal;
    HashInfo hashes;
    hashes.load(file);
    if (hashes.sha2_256().isEmpty())
        return seal;
    seal.packageName = file.fileName();
    seal.packageSize = file.size();
    seal.md5 = hashes.md5();
    seal.sha2_256 = hashes.sha2_256();
    seal.sha3_256 = hashes.sha3_256();
    Bit7zWrapper archives;
    sealRootReplies(archives, package, &seal.replies);
    sealRootReplies(archives, innerArchive, &seal.replies);
    return seal;
}

bool write(const QString& databasePath, const Seal& seal, QString* error)
{
    const auto fail = [error](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!seal.known())
        return fail(QStringLiteral("Nothing to record"));
    const QFileInfo file(databasePath);
    if (!file.isFile() || file.isSymLink())
        return fail(QStringLiteral("Case database does not exist"));
    const QString connection = QStringLiteral("case-seal-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool written = false;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(databasePath);
        database.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!database.open() || !database.transaction()) {
            fail(database.lastError().text());
        } else {
            QSqlQuery query(database);
            written = query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`Name` text PRIMARY KEY, `Kind` "
                                                "text, `Size` INTEGER, `MD5` text, `SHA2_256` text, `SHA3_256` text)")
                                     .arg(sealTable())) &&
                      query.prepare(QStringLiteral("DELETE FROM `%1` WHERE `Kind` = ?").arg(sealTable()));
            if (written) {
                query.addBindValue(QString::fromLatin1(PackageKind));
                written = query.exec();
            }
            written = written && query.prepare(QStringLiteral("INSERT INTO `%1` (`Name`, `Kind`, `Size`, `MD5`, "
                                                              "`SHA2_256`, `SHA3_256`) VALUES (?, ?, ?, ?, ?, ?)")
                                                   .arg(sealTable()));
            if (written) {
                for (const QVariant& value :
                     {QVariant(seal.packageName), QVariant(QString::fromLatin1(PackageKind)),
                      QVariant(seal.packageSize), QVariant(seal.md5), QVariant(seal.sha2_256), QVariant(seal.sha3_256)})
                    query.addBindValue(value);
                written = query.exec();
            }
            written = written && query.prepare(QStringLiteral("INSERT OR IGNORE INTO `%1` (`Name`, `Kind`) VALUES "
                                                              "(?, ?)")
                                                   .arg(sealTable()));
            for (const QString& reply : seal.replies) {
                if (!written)
                    break;
                query.addBindValue(reply);
                query.addBindValue(QString::fromLatin1(ReplyKind));
                written = query.exec();
            }
            if (!written)
                fail(query.lastError().text());
            query.finish();
            if (written && !database.commit()) {
                fail(database.lastError().text());
                written = false;
            }
            if (!written)
                database.rollback();
        }
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return written;
}

Seal read(const QString& databasePath)
{
    Seal seal;
    const QFileInfo file(databasePath);
    if (!file.isFile() || file.isSymLink())
        return seal;
    const ScopedReadOnlyDatabase connection(databasePath);
    if (!connection.errorText.isEmpty() || !connection.database.tables().contains(sealTable()))
        return seal;
    QSqlQuery query(connection.database);
    if (!query.exec(
            QStringLiteral("SELECT `Name`, `Kind`, `Size`, `MD5`, `SHA2_256`, `SHA3_256` FROM `%1`").arg(sealTable())))
        return seal;
    while (query.next()) {
        const QString name = query.value(0).toString();
        const QString kind = query.value(1).toString();
        if (kind == QLatin1String(PackageKind)) {
            bool sized = false;
            seal.packageName = name;
            seal.packageSize = query.value(2).toLongLong(&sized);
            if (!sized)
                seal.packageSize = -1;
            seal.md5 = query.value(3).toString();
            seal.sha2_256 = query.value(4).toString();
            seal.sha3_256 = query.value(5).toString();
        } else if (kind == QLatin1String(ReplyKind) && !seal.replies.contains(name)) {
            seal.replies.append(name);
        }
    }
    return seal;
}

} // namespace CaseSealRecord

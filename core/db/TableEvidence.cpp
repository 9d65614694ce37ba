/*
 * Lays out the "Evidence" table, writes its rows and finds stored digests again by relative path.
 * columns() sets the order that the INSERT statement and its bound values share, while Create
 * spells the same columns out and adds laterColumns() to a table that lacks them. InsertEvidence
 * expects an event that already has its chain-of-custody id, and AddEvidence runs it inside a
 * transaction. The two lookups, StoredDigests and Exist, only read.
 */
#include "core/db/TableEvidence.h"

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/TableChainOfCustody.h"
#include "core/db/VelmoQSqlDatabase.h"
#include "core/records/Enums.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"

#include <QSqlError>
#include <QSqlRecord>

namespace {

// Puts each name in backticks and joins them with commas. Backticks inside a name are not escaped,
// so it suits only the fixed column names.
QString quotedList(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('`') + name + QLatin1Char('`');
    return quoted.join(QStringLiteral(", "));
}

} // namespace

TableEvidence::TableEvidence()
    : TableName(QStringLiteral("Evidence")), Event_ID(QStringLiteral("Event_ID")),
      Evidence_ID(QStringLiteral("Evidence_ID")), Case_ID(QStringLiteral("Case_ID")),
      Acquisition_ID(QStringLiteral("Acquisition_ID")), TimeStamp_UTC(QStringLiteral("TimeStamp_UTC")),
      URL(QStringLiteral("URL")), Type(QStringLiteral("Type")), Parent_Type(QStringLiteral("Parent_Type")),
      URL2(QStringLiteral("URL2")), UA(QStringLiteral("UA")), UA2(QStringLiteral("UA2")),
      Page_Title(QStringLiteral("Page_Title")), Page_Title2(QStringLiteral("Page_Title2")),
      Description(QStringLiteral("Description")), FileName(QStringLiteral("FileName")),
      FilePath(QStringLiteral("FilePath")), MD5(QStringLiteral("MD5")), SHA3_256(QStringLiteral("SHA3_256")),
      SHA2_256(QStringLiteral("SHA2_256")), Image(QStringLiteral("Image"))
{}

// A name added here must also go into columns(), the CREATE statement and the binds of
// InsertEvidence. Create adds each of these as a text column.
QStringList TableEvidence::laterColumns() const
{
    return {URL2, UA, UA2, Page_Title, Page_Title2};
}

// The ID column must stay first, because InsertEvidence writes NULL for the first name and a bound
// value for each one after it.
QStringList TableEvidence::columns() const
{
    return {AcquisitionSchema::IdColumn,
            Evidence_ID,
            Case_ID,
            Acquisition_ID,
            Event_ID,
            TimeStamp_UTC,
            Type,
            Description,
            FileName,
            FilePath,
            MD5,
            SHA2_256,
            SHA3_256,
            URL,
            Image,
            Parent_Type,
            URL2,
            UA,
            UA2,
            Page_Title,
            Page_Title2};
}

bool TableEvidence::Create(const TableChainOfCustody& chainOfCustody, QSqlDatabase& database) const
{
    QSqlQuery query(database);
    // Arguments 15 and 16 are the custody table and its ID column, used only in the foreign key at
    // the end. That is why the column list jumps from 14 to 17; a new column has to keep this
    // numbering in step with the argument list.
    const QString statement =
        QStringLiteral("CREATE TABLE IF NOT EXISTS `%1` (`%2` INTEGER PRIMARY KEY, `%3` text, `%4` text, `%5` text, "
                       "`%6` INTEGER, `%7` INTEGER, `%8` text, `%9` text, `%10` text, `%11` text, `%12` text, "
                       "`%13` text, `%14` text, `%17` text, `%18` BLOB, `%19` text, `%20` text, `%21` text, "
                       "`%22` text, `%23` text, `%24` text, FOREIGN KEY(%6) REFERENCES %15(%16))")
            .arg(TableName, AcquisitionSchema::IdColumn, Evidence_ID, Case_ID, Acquisition_ID, Event_ID, TimeStamp_UTC,
                 Type, Description, FileName, FilePath, MD5, SHA2_256, SHA3_256, chainOfCustody.TableName,
                 AcquisitionSchema::IdColumn, URL, Image, Parent_Type, URL2, UA, UA2, Page_Title, Page_Title2);
    if (!query.exec(statement)) {
        qCCritical(acquisitionDbLog).noquote() << "TableEvidence::CreateFull" << query.lastError().text();
        return false;
    }
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so missing columns are added
    // one at a time. On a newly created table all five are found and nothing is altered, which
    // also lets Create run again on the same database.
    for (const QString& column : laterColumns()) {
        if (AcquisitionSchema::hasColumn(database, TableName, column))
            continue;
        QSqlQuery alter(database);
        if (!alter.exec(QStringLiteral("ALTER TABLE `%1` ADD COLUMN `%2` text").arg(TableName, column))) {
            qCCritical(acquisitionDbLog).noquote()
                << "TableEvidence::Create migration" << column << alter.lastError().text();
            return false;
        }
    }
    return true;
}

bool TableEvidence::InsertEvidence(Event* event, const QSharedPointer<SessionInfo>& session, QSqlDatabase& database,
                                   QString* error) const
{
    if (!event) {
        DbLog::setError(error, QStringLiteral("evidence event is null"));
        return false;
    }
    const EvidenceFile* file = event->evidenceFile;
    if (!file) {
        DbLog::setError(error, QStringLiteral("evidence event has no file"));
        return false;
    }
    if (!session) {
        DbLog::setError(error, QStringLiteral("evidence session information is null"));
        return false;
    }
    // Event_ID refers to the custody row, and the event receives that row's id when it is inserted
    // there. The custody insert therefore has to come first, in the same transaction if both rows
    // are to stand or fall together.
    if (event->id <= 0) {
        DbLog::setError(error, QStringLiteral("evidence event has no chain-of-custody ID"));
        return false;
    }

    const QStringList names = columns();
    QSqlQuery insert(database);
    // With 21 columns this gives NULL followed by 20 placeholders, matching the 20 values bound
    // below.
    const QString statement = QStringLiteral("INSERT INTO `%1` (%2) VALUES (NULL%3)")
                                  .arg(TableName, quotedList(names), QStringLiteral(", ?").repeated(names.size() - 1));
    if (!insert.prepare(statement)) {
        DbLog::setError(error, QStringLiteral("unable to prepare evidence insert: %1").arg(insert.lastError().text()));
        return false;
    }

    // A file without a FileInfo or HashInfo is still recorded; its three digests are then bound
    // from an empty string.
    const FileInfo* fileInfo = file->fileInfo();
    const HashInfo* hashInfo = fileInfo ? fileInfo->hashInfo() : nullptr;
    // Takes the getter as a member pointer so that the null check is written once for all three
    // digests.
    auto digest = [hashInfo](QString (HashInfo::*getter)() const) {
        return AcquisitionSchema::text(hashInfo ? (hashInfo->*getter)() : QString());
    };
    // Only a path ending in .png, in either case, has its contents stored: "shot.PNG" is read,
    // "page.html" is not. The file is read while the caller's transaction is open.
    QVariant image = AcquisitionSchema::text(QString());
    if (file->Path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        image = FileSystemUtil::readFile(file->Path);

    using AcquisitionSchema::text;
    // Values are bound by position, so this order must follow columns() after the ID. Two swapped
    // text values would be stored under each other's column without an SQL error.
    insert.addBindValue(text(file->EvidenceId));
    insert.addBindValue(text(session->caseId()));
    insert.addBindValue(text(session->acquisitionId()));
    insert.addBindValue(event->id);
    // Stored as milliseconds since 1970 in UTC, whatever time zone the QDateTime carries;
    // evidenceFromRow converts it back. One second after the epoch is stored as 1000.
    insert.addBindValue(event->timeStamp.toMSecsSinceEpoch());
    insert.addBindValue(text(Enums::keyName(file->Type)));
    insert.addBindValue(text(event->description));
    insert.addBindValue(text(file->FileName()));
    insert.addBindValue(text(file->RelativePath));
    insert.addBindValue(digest(&HashInfo::md5));
    insert.addBindValue(digest(&HashInfo::sha2_256));
    insert.addBindValue(digest(&HashInfo::sha3_256));
    insert.addBindValue(text(event->url));
    insert.addBindValue(image);
    // Parent_Type holds the event's evidence type, while Type above holds the file's own. The
    // manager's overview uses the difference to recognise a page capture that belongs to a
    // download.
    insert.addBindValue(text(Enums::keyName(event->evidenceType)));
    insert.addBindValue(text(event->url2));
    insert.addBindValue(text(event->ua));
    insert.addBindValue(text(event->ua2));
    insert.addBindValue(text(event->pageTitle));
    insert.addBindValue(text(event->pageTitle2));

    if (!insert.exec()) {
        DbLog::setError(error, QStringLiteral("unable to insert evidence: %1").arg(insert.lastError().text()));
        return false;
    }
    // Qt reports -1 when the count cannot be determined, and that is refused as well.
    if (insert.numRowsAffected() != 1) {
        DbLog::setError(error,
                        QStringLiteral("evidence insert affected %1 rows instead of 1").arg(insert.numRowsAffected()));
        return false;
    }
    // Clears a message left by an earlier call, so that a caller reusing the string does not take
    // success for failure.
    if (error && !error->isNull())
        *error = QString();
    return true;
}

bool TableEvidence::AddEvidence(Event* event, const QSharedPointer<SessionInfo>& session,
                                VelmoQSqlDatabase* database) const
{
    if (!database) {
        qCCritical(acquisitionDbLog) << "TableEvidence::AddEvidence database is null";
        return false;
    }
    QString error;
    // The session pointer is copied into the lambda, which keeps the session alive while it runs;
    // the event stays the caller's.
    const bool ok = database->executeTransaction(
        QStringLiteral("TableEvidence::AddEvidence"),
        [&, session](QSqlDatabase& connection, QString* operationError) {
            return InsertEvidence(event, session, connection, operationError);
        },
        &error);
    if (!ok)
        qCCritical(acquisitionDbLog).noquote() << "TableEvidence::AddEvidence" << error;
    return ok;
}

// The four outputs are written only when the result is true and must not be null. If rows 4 and 9
// share a path, row 9 answers. A query that cannot be prepared or run also gives false.
bool TableEvidence::StoredDigests(const QString& relativePath, QSqlDatabase& database, QString* md5, QString* sha3_256,
                                  QString* sha2_256, QString* eventId) const
{
    QSqlQuery query(database);
    // A file recorded again after it changed has its last record.
    if (!query.prepare(
            QStringLiteral("SELECT `%1`, `%2`, `%3`, `%4` FROM `%5` WHERE `%6` = ? ORDER BY `%7` DESC LIMIT 1")
                .arg(MD5, SHA3_256, SHA2_256, Event_ID, TableName, FilePath, AcquisitionSchema::IdColumn)))
        return false;
    query.addBindValue(AcquisitionSchema::text(relativePath));
    if (!query.exec() || !query.next())
        return false;
    *md5 = query.value(0).toString();
    *sha3_256 = query.value(1).toString();
    *sha2_256 = query.value(2).toString();
    *eventId = query.value(3).toString();
    return true;
}

// Matches on RelativePath, but the new object is built on the Path passed in. Null also stands for
// a null argument or a failed query.
EvidenceFile* TableEvidence::Exist(const EvidenceFile* evidenceFile, QSqlDatabase& database) const
{
    if (!evidenceFile)
        return nullptr;
    QSqlQuery query(database);
    if (!query.prepare(QStringLiteral("SELECT `%1`, `%2`, `%3`, `%4`, `%5` FROM `%6` WHERE `%7` = ?")
                           .arg(MD5, SHA3_256, SHA2_256, Event_ID, Evidence_ID, TableName, FilePath)))
        return nullptr;
    query.addBindValue(AcquisitionSchema::text(evidenceFile->RelativePath));
    if (!query.exec() || !query.next())
        return nullptr;

    // The stored type is not selected, so the result carries Unknown and should be used for its
    // digests and ids only.
    auto* found = new EvidenceFile(evidenceFile->Path, QString(), Enums::EvidenceType::Unknown, QString());
    HashInfo* hashInfo = found->fileInfo()->hashInfo();
    hashInfo->setMd5(query.value(0).toString());
    hashInfo->setSha3_256(query.value(1).toString());
    hashInfo->setSha2_256(query.value(2).toString());
    found->EventId = query.value(3).toString();
    found->EvidenceId = query.value(4).toString();
    return found;
}

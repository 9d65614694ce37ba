// Reading evidence rows back into Evidence records for an acquisition.

#include "core/db/AcquisitionSchema.h"
#include "core/db/DbLog.h"
#include "core/db/TableEvidence.h"
#include "core/records/Acquisition.h"
#include "core/records/Enums.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "core/util/Util.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>
#include <QTimeZone>

namespace {

// A column the file lacks (an older layout opened read-only) reads as empty text.
QString textOf(const QSqlQuery& query, const QString& column)
{
    // A NULL value also comes back as an empty string, so callers cannot tell it from a missing
    // column.
    const QSqlRecord record = query.record();
    const int index = record.indexOf(column);
    return index < 0 ? QString() : query.value(index).toString();
}

QString typeName(Enums::EvidenceType type)
{
    return Enums::keyName(type);
}

// The file name of an evidence's sealed package (Storage::EvidenceFinalArchive).
QString packageFileName(const QString& evidenceId)
{
    return evidenceId + QStringLiteral(".zip");
}

// One entry per evidence, at the place of its first archive row: the row of its
// sealed package where one was recorded, else that first row (an evidence whose
// package was never built). The rows left out are returned in `dropped`.
QList<Evidence*> oneArchivePerEvidence(const QList<Evidence*>& rows, QList<Evidence*>* dropped)
{
    // placeOf maps an evidence id to its index in entries. The index stays valid because entries
    // only grows at the end and is otherwise replaced in place. For rows a (E1), b (E2) and E1.zip
    // (E1), a takes place 0 and b place 1; then E1.zip replaces a at place 0 and a goes to
    // dropped.
    QList<Evidence*> entries;
    QHash<QString, qsizetype> placeOf;
    for (Evidence* row : rows) {
        const QString uid = row->uid();
        const auto place = placeOf.constFind(uid);
        if (place == placeOf.constEnd()) {
            placeOf.insert(uid, entries.size());
            entries.append(row);
            continue;
        }
        // A reference into the list, so that assigning to it below swaps the entry without moving
        // it.
        Evidence*& kept = entries[*place];
        const bool isPackage = row->fileName() == packageFileName(uid);
        // The first package row wins: once one is kept, a later row of the same evidence is
        // dropped even if it is a package too.
        if (isPackage && kept->fileName() != packageFileName(uid)) {
            dropped->append(kept);
            kept = row;
        } else {
            dropped->append(row);
        }
    }
    return entries;
}

// The address and the domain it names (the whole address when it names no host).
void setAddress(Evidence* evidence, const QString& url)
{
    // An empty address sets the URL but leaves the domain as it was.
    evidence->setURL(url);
    if (!url.isEmpty()) {
        const QString host = Util::getDomain(url);
        evidence->setDomain(host.isEmpty() ? url : host);
    }
}

// Each evidence ends when its sealed package is recorded.
void stampEndings(const QList<QObject*>& records, const QList<QObject*>& packages)
{
    // Collects the package times by evidence id first, then looks each record up. An archive row
    // standing in for a package that was never recorded has another file name and is passed over,
    // so it ends nothing.
    QHash<QString, QDateTime> sealed;
    for (QObject* object : packages) {
        const auto* package = qobject_cast<const Evidence*>(object);
        if (package && package->fileName() == packageFileName(package->uid()))
            sealed.insert(package->uid(), package->timeStamp());
    }
    for (QObject* object : records) {
        // Without a sealed package the lookup yields an invalid date-time, which marks the
        // evidence as having no recorded end.
        if (auto* evidence = qobject_cast<Evidence*>(object))
            evidence->setEndedAt(sealed.value(evidence->uid()));
    }
}

} // namespace

// Builds a record from the query's current row without advancing it. The acquisition must not be
// null. The id is checked before anything is allocated, so a refused row leaves nothing to delete.
Evidence* TableEvidence::evidenceFromRow(const QSqlQuery& query, QSqlDatabase& database, Acquisition* acquisition,
                                         const QString& evidenceRoot) const
{
    // The database may come from another machine: its evidence id names files
    // below the evidence folder only in the evidence id form ("../" would leave it).
    const QString uid = textOf(query, Evidence_ID);
    if (!TimeStamp::IsIdentifier(Evidence::Prefix, uid)) {
        qCCritical(acquisitionDbLog).noquote() << "Evidence row" << textOf(query, AcquisitionSchema::IdColumn)
                                               << "skipped: its evidence id is not in the form E-yyyyMMdd-HHmmsszzzUTC";
        return nullptr;
    }
    auto* evidence = new Evidence(acquisition);
    evidence->investigator = acquisition->investigator();
    evidence->setUid(uid);
    bool converted = false;
    // A missing or unreadable time becomes 0, which is 1970-01-01 00:00 UTC; the row is kept
    // rather than dropped.
    qint64 milliseconds = textOf(query, TimeStamp_UTC).toLongLong(&converted);
    if (!converted)
        milliseconds = 0;
    evidence->setTimeStamp(QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC));
    evidence->setFilePath(textOf(query, FilePath));
    evidence->setFileName(textOf(query, FileName));
    evidence->setType(textOf(query, Type));
    evidence->setParentType(textOf(query, Parent_Type));
    evidence->setURL2(textOf(query, URL2));
    evidence->setUA2(textOf(query, UA2));
    evidence->setUA(textOf(query, UA));
    evidence->setPageTitle(textOf(query, Page_Title));
    evidence->setPageTitle2(textOf(query, Page_Title2));
    evidence->rowId = textOf(query, AcquisitionSchema::IdColumn).toInt();
    evidence->setSha2_256(textOf(query, SHA2_256));
    evidence->setDatabase(database);
    setAddress(evidence, textOf(query, URL));
    // The record's paths are built from the root and the checked id, not from the file path stored
    // in the row: the bare base, base plus ".zip" and base plus the summary suffix.
    const QString base = evidenceRoot + QLatin1Char('/') + evidence->uid();
    // Both the type and the exact file name must match. Any other row, including an archive row
    // with a different name, gets a FileInfo on the bare base path.
    if (evidence->type() == typeName(Enums::EvidenceType::Archive) &&
        evidence->fileName() == packageFileName(evidence->uid())) {
        // The sealed package is described by its own row, as it was recorded
        // once built and verified; the summary describes the evidence archive inside it.
        const QString path = evidenceRoot + QLatin1Char('/') + packageFileName(evidence->uid());
        auto* package = new FileInfo(QFileInfo(path), evidence, true);
        package->setFilePath(path);
        package->hashInfo()->setMd5(textOf(query, MD5));
        package->hashInfo()->setSha2_256(textOf(query, SHA2_256));
        package->hashInfo()->setSha3_256(textOf(query, SHA3_256));
        evidence->setArchive(package);
    } else {
        evidence->setArchive(new FileInfo(base, evidence));
    }
    evidence->setSummary(new FileInfo(QFileInfo(base + FileInfo::SummarySuffix), evidence, false));
    return evidence;
}

// Sorts the rows in a single pass, in ID order. If the query fails, the error is logged and the
// acquisition's lists are still replaced, with empty ones; TryGetEvidences4Manager keeps the old
// lists instead.
void TableEvidence::GetEvidences(QSqlDatabase& database, Acquisition* acquisition,
                                 const QSharedPointer<Storage>& storage) const
{
    const QString archive = typeName(Enums::EvidenceType::Archive);
    // Eight types for the eight placeholders in the statement below; a type added here needs
    // another placeholder there, and a place in the sorting further down.
    const QStringList types = {archive,
                               typeName(Enums::EvidenceType::Screenshot),
                               typeName(Enums::EvidenceType::Pageshot),
                               typeName(Enums::EvidenceType::Regionshot),
                               typeName(Enums::EvidenceType::Video),
                               typeName(Enums::EvidenceType::FileDownloadAsPartOfEvidence),
                               typeName(Enums::EvidenceType::FileDownload),
                               typeName(Enums::EvidenceType::Mail)};
    const QString download = typeName(Enums::EvidenceType::FileDownload);
    const QString downloadAsPart = typeName(Enums::EvidenceType::FileDownloadAsPartOfEvidence);
    const QString mail = typeName(Enums::EvidenceType::Mail);

    QList<QObject*> all, evidences, downloads, screenshots, mails;
    QList<Evidence*> archiveRecords;
    QSqlQuery query(database);
    const QString statement = QStringLiteral("SELECT * FROM `%1` WHERE `%2` IN (?, ?, ?, ?, ?, ?, ?, ?) ORDER BY `%3`")
                                  .arg(TableName, Type, AcquisitionSchema::IdColumn);
    bool ran = query.prepare(statement);
    if (ran) {
        for (const QString& type : types)
            query.addBindValue(type);
        ran = query.exec();
    }
    if (!ran)
        qCCritical(acquisitionDbLog).noquote() << " TableEvidence::Get" << query.lastError().text() << statement;

    const QString evidenceRoot = storage ? storage->EvidenceRootDirectory() : QString();
    while (ran && query.next()) {
        Evidence* evidence = evidenceFromRow(query, database, acquisition, evidenceRoot);
        // A row with a refused id is skipped and reading goes on, whereas the manager's overview
        // gives up altogether.
        if (!evidence)
            continue;
        all << evidence;
        const QString type = evidence->type();
        // Archive rows go into the full list and the package list, not into evidences.
        if (type == archive) {
            archiveRecords << evidence;
            continue;
        }
        // Each remaining row goes into evidences and into exactly one of the three narrower lists.
        // The last branch takes whatever is neither download nor mail, so a Video ends up among
        // the screenshots.
        evidences << evidence;
        if (type.compare(downloadAsPart, Qt::CaseInsensitive) == 0 || type.compare(download, Qt::CaseInsensitive) == 0)
            downloads << evidence;
        else if (type.compare(mail, Qt::CaseInsensitive) == 0)
            mails << evidence;
        else
            screenshots << evidence;
    }

    // The lists share their records: a mail is the same object in all, evidences and mails.
    // Deleting the records of one list would leave dangling pointers in the others.
    acquisition->setAllEvidences(all);
    acquisition->setEvidences(evidences);
    acquisition->setDownloads(downloads);
    acquisition->setScreenshots(screenshots);
    acquisition->setMails(mails);
    // Every archive row stays in the full list; the package list names each evidence once.
    QList<Evidence*> unlisted;
    QList<QObject*> archives;
    // The rows put in unlisted must not be deleted here, since the full list still holds them.
    for (Evidence* entry : oneArchivePerEvidence(archiveRecords, &unlisted))
        archives << entry;
    acquisition->setEvidencesArchives(archives);
}

// Works in three stages: the first capture or mail row of each evidence id, then all archive rows,
// then the merge to one package entry per evidence. Everything is gathered in local lists, and the
// acquisition is touched only after the last read has succeeded.
bool TableEvidence::TryGetEvidences4Manager(QSqlDatabase& database, Acquisition* acquisition,
                                            const QSharedPointer<Storage>& storage) const
{
    const QString archive = typeName(Enums::EvidenceType::Archive);
    const QString mail = typeName(Enums::EvidenceType::Mail);
    const QString download = typeName(Enums::EvidenceType::FileDownload);
    const QStringList captureTypes = {
        typeName(Enums::EvidenceType::Pageshot), typeName(Enums::EvidenceType::Screenshot),
        typeName(Enums::EvidenceType::Regionshot), typeName(Enums::EvidenceType::Video), mail};
    const QString evidenceRoot = storage ? storage->EvidenceRootDirectory() : QString();

    QList<QObject*> evidences, mails;
    QList<Evidence*> archiveRecords;
    // Deletes every record built so far. This is sound because each record sits in just one of the
    // three lists, and only as long as none has been deleted or handed to the acquisition.
    auto fail = [&]() {
        qDeleteAll(evidences);
        qDeleteAll(mails);
        qDeleteAll(archiveRecords);
        return false;
    };

    QSqlQuery ids(database);
    // Each result is walked once, so Qt need not cache the rows already passed; with SELECT *
    // those rows include the stored pictures.
    ids.setForwardOnly(true);
    QSqlQuery firstCapture(database);
    firstCapture.setForwardOnly(true);
    QSqlQuery downloadedFile(database);
    downloadedFile.setForwardOnly(true);
    // The two inner statements are prepared once and run again with new values for each evidence
    // id.
    const bool prepared =
        ids.prepare(QStringLiteral("SELECT DISTINCT `%1` FROM `%2`").arg(Evidence_ID, TableName)) &&
        firstCapture.prepare(QStringLiteral("SELECT * FROM `%1` WHERE `%2` IN (?, ?, ?, ?, ?) AND `%3` = ? "
                                            "ORDER BY `%4` LIMIT 1")
                                 .arg(TableName, Type, Evidence_ID, AcquisitionSchema::IdColumn)) &&
        downloadedFile.prepare(QStringLiteral("SELECT `%1` FROM `%2` WHERE `%3` = ? AND `%4` = ? ORDER BY `%5` LIMIT 1")
                                   .arg(URL, TableName, Type, Evidence_ID, AcquisitionSchema::IdColumn));
    if (!prepared || !ids.exec()) {
        qCCritical(acquisitionDbLog).noquote() << " TableEvidence::GetEvidences4Manager" << ids.lastError().text()
                                               << firstCapture.lastError().text() << downloadedFile.lastError().text();
        return fail();
    }
    // Positions 0 to 4 take the five capture types and stay bound throughout the loop. The value
    // added after them only reserves position 5, which the loop sets to the current evidence id
    // before each run.
    for (const QString& type : captureTypes)
        firstCapture.addBindValue(type);
    firstCapture.addBindValue(QString());

    // An id that has only archive or download rows gives no capture record here, though its
    // archive rows are still picked up by the later query.
    while (ids.next()) {
        firstCapture.bindValue(captureTypes.size(), ids.value(0));
        if (!firstCapture.exec()) {
            qCCritical(acquisitionDbLog).noquote()
                << " TableEvidence::GetEvidences4Manager equery" << firstCapture.lastError().text();
            return fail();
        }
        if (firstCapture.next()) {
            Evidence* evidence = evidenceFromRow(firstCapture, database, acquisition, evidenceRoot);
            if (!evidence) {
                firstCapture.finish();
                return fail();
            }
            if (evidence->type().compare(mail, Qt::CaseInsensitive) == 0)
                mails << evidence;
            else
                evidences << evidence;
            // A downloaded file's evidence is listed by the snapshot of the page
            // that offered it, and names the file.
            if (evidence->parentType().compare(download, Qt::CaseInsensitive) == 0) {
                // Position 0 is the type and position 1 the evidence id, in the order of the WHERE
                // clause.
                downloadedFile.bindValue(0, download);
                downloadedFile.bindValue(1, evidence->uid());
                if (!downloadedFile.exec()) {
                    qCCritical(acquisitionDbLog).noquote()
                        << " TableEvidence::GetEvidences4Manager equery" << downloadedFile.lastError().text();
                    firstCapture.finish();
                    return fail();
                }
                // Replaces the URL and domain set by evidenceFromRow. When no download row exists,
                // the page's own address stays.
                if (downloadedFile.next())
                    setAddress(evidence,
                               Evidence::downloadAddress(downloadedFile.value(0).toString(), evidence->url()));
                downloadedFile.finish();
            }
        }
        // Ends the result before the next id is bound, whether or not a row was found.
        firstCapture.finish();
    }
    // next() returns false both at the end and on a read error. Without this check a list cut
    // short would pass for a complete one.
    if (ids.lastError().isValid())
        return fail();

    QSqlQuery archiveRows(database);
    archiveRows.setForwardOnly(true);
    bool ran = archiveRows.prepare(QStringLiteral("SELECT * FROM `%1` WHERE `%2` = ? ORDER BY `%3`")
                                       .arg(TableName, Type, AcquisitionSchema::IdColumn));
    if (ran) {
        archiveRows.addBindValue(archive);
        ran = archiveRows.exec();
    }
    if (!ran) {
        qCCritical(acquisitionDbLog).noquote() << " TableEvidence::Get" << archiveRows.lastError().text();
        return fail();
    }
    while (archiveRows.next()) {
        Evidence* evidence = evidenceFromRow(archiveRows, database, acquisition, evidenceRoot);
        if (!evidence)
            return fail();
        archiveRecords << evidence;
    }
    // Tells a read error from the end of the rows, as for the ids above.
    if (archiveRows.lastError().isValid())
        return fail();

    QList<Evidence*> unlisted;
    QList<QObject*> archives;
    for (Evidence* entry : oneArchivePerEvidence(archiveRecords, &unlisted))
        archives << entry;
    // Unlike in GetEvidences, no other list holds the dropped rows, so they are deleted here.
    // archiveRecords still contains their pointers, so fail() must not be called from this point
    // on.
    qDeleteAll(unlisted);
    // Needs the merged list, in which the package row has taken the place of any earlier archive
    // row. If E1.zip was recorded at 12:05, the E1 record gets 12:05 as its end.
    stampEndings(evidences, archives);
    stampEndings(mails, archives);
    acquisition->setEvidences(evidences);
    acquisition->setMails(mails);
    acquisition->setEvidencesArchives(archives);
    return true;
}

// Drops the result: after a failure the acquisition keeps its previous lists. A caller that has to
// tell the two cases apart should use TryGetEvidences4Manager.
void TableEvidence::GetEvidences4Manager(QSqlDatabase& database, Acquisition* acquisition,
                                         const QSharedPointer<Storage>& storage) const
{
    TryGetEvidences4Manager(database, acquisition, storage);
}

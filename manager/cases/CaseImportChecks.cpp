/*
 * Judges a case package by its archive listings and by the ids in its databases, and writes
 * nothing itself. Package entries go through entriesSafe and packageRootAllowed, which both read
 * paths with backslashes turned into slashes. Entries of the case archive inside are sorted one at
 * a time by caseArchiveEntry and isAcquisitionReport, which need the set from caseArchiveRootNames
 * of the same listing first and take paths as they stand. The two database checks share one column
 * reader and then compare ids. No state is kept between calls, and a check stops at its first
 * finding.
 */
#include "manager/cases/CaseImportChecks.h"
#include "manager/cases/CaseImportRefusal.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/db/ScopedReadOnlyDatabase.h"
#include "core/integrity/IntegrityCheck.h"
#include "core/logging/LogName.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"

#include <QSet>
#include <QSqlQuery>

namespace CaseImportChecks {

namespace {

// Always returns false, so a check can record its reason and fail in one return statement; a null
// why just drops the reason.
bool checksFail(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

QString checksPath(const ArchiveItem& item)
{
    QString path = item.path;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A folder listed as "Docs/" must compare equal to a file "Docs"; otherwise the twin check and
    // the root-name comparison would treat them as different names.
    if (item.isFolder && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

// The values of one column of a table; false only when the rows cannot be read
// although the table is there.
bool checksColumn(const QString& databasePath, const QString& table, const QString& column, QStringList* values,
                  bool* present)
{
    *present = false;
    const ScopedReadOnlyDatabase connection(databasePath);
    // A file that does not open counts like a missing table: true, with *present false and no
    // values. Each caller decides whether that is acceptable.
    if (!connection.errorText.isEmpty())
        return true;
    if (!connection.database.tables().contains(table))
        return true;
    *present = true;
    QSqlQuery query(connection.database);
    if (!query.exec(QStringLiteral("SELECT `%1` FROM `%2`").arg(column, table)))
        return false;
    while (query.next())
        values->append(query.value(0).toString());
    return true;
}

} // namespace

bool entriesSafe(const QList<ArchiveItem>& items, QString* why)
{
    QSet<QString> seen;
    for (const ArchiveItem& item : items) {
        const QString path = checksPath(item);
        if (!IntegrityCheck::safeRelativePath(path) || item.isSymLink || item.isHardLink)
            return checksFail(why, QString::fromLatin1(CaseImportRefusal::UnsafeEntry).arg(logName(item.path)));
        // The set holds whole folded paths, so "a/B" and "A/b" collide, and so do "a\b" and "a/b"
        // after checksPath. An exact duplicate is refused with the same reason.
        const QString folded = path.toCaseFolded();
        if (seen.contains(folded))
            return checksFail(why, QString::fromLatin1(CaseImportRefusal::LetterCaseTwins).arg(logName(item.path)));
        seen.insert(folded);
    }
    return true;
}

bool packageRootAllowed(const QList<ArchiveItem>& items, const QString& caseId, const QStringList& ownNames,
                        QString* why)
{
    // A package renamed after its closure holds its case under that case's own
    // names, none of which its file name gives: said so, not taken for a
    // stray entry of another case.
    bool ownNamePresent = false;
    QString heldCase;
    for (const ArchiveItem& item : items) {
        const QString path = checksPath(item);
        // Only files directly at the root can show which case the package holds; folders and
        // nested entries are left to the second pass.
        if (item.isFolder || path.contains(QLatin1Char('/')))
            continue;
        if (ownNames.contains(path)) {
            ownNamePresent = true;
            continue;
        }
        for (const QString& suffix : {FileInfo::SummarySuffix, Storage::archiveSuffix}) {
            if (path.endsWith(suffix) && path.startsWith(Case::Prefix, Qt::CaseInsensitive))
                heldCase = path.chopped(suffix.size());
        }
    }
    // This has to come before the second pass, which would refuse the same summary or archive as
    // an entry of another case. A single own name at the root is enough to skip it.
    if (!ownNamePresent && !heldCase.isEmpty())
        return checksFail(why, QString::fromLatin1(CaseImportRefusal::Renamed).arg(logName(caseId), logName(heldCase)));
    for (const ArchiveItem& item : items) {
        const QString path = checksPath(item);
        // Judging by the first path part covers nested entries too: "x/y/z" is allowed or refused
        // by "x".
        const QString top = path.section(QLatin1Char('/'), 0, 0);
        if (ownNames.contains(top)) {
            // An own name must be a plain root file, so both a folder of that name and anything
            // below it are refused.
            if (path != top || item.isFolder)
                return checksFail(why, QString::fromLatin1(CaseImportRefusal::OwnNameAsFolder).arg(logName(item.path)));
            continue;
        }
        // Own names were matched exactly above, so one in different letter case lands here and is
        // refused if it starts with the prefix or the case id. An empty caseId would match every
        // name.
        if (top.startsWith(Case::Prefix, Qt::CaseInsensitive) || top.startsWith(caseId, Qt::CaseInsensitive))
            return checksFail(why, QString::fromLatin1(CaseImportRefusal::OtherCaseEntry).arg(logName(item.path)));
    }
    return true;
}

QSet<QString> caseArchiveRootNames(const QList<ArchiveItem>& items)
{
    QSet<QString> names;
    for (const ArchiveItem& item : items) {
        // Folders are left out, so a folder that carries an archive's or summary's name cannot
        // stand in for the file the lookups below require.
        if (!item.isFolder && !item.path.contains(QLatin1Char('/')))
            names.insert(item.path);
    }
    return names;
}

CaseArchiveEntry caseArchiveEntry(const QString& entryPath, const QSet<QString>& rootNames, QString* why)
{
    // Only "/" separates: a backslash belongs to the name that holds it.
    const QString& path = entryPath;
    const qsizetype slash = path.indexOf(QLatin1Char('/'));
    if (slash > 0) {
        const QString folder = path.left(slash);
        // Both root files must exist before a folder entry counts as a copy. If A's summary is
        // missing, "A/A-summary-json-timestamp.json" falls through to the suffix test and is
        // refused for not being at the root.
        if (TimeStamp::IsIdentifier(Acquisition::Prefix, folder) &&
            rootNames.contains(folder + Storage::archiveSuffix) &&
            rootNames.contains(folder + FileInfo::SummarySuffix)) {
            // The folder and the acquisition's own database in it are what the
            // closure packs of it; the import takes neither.
            const bool packed = path == folder + QLatin1Char('/') ||
                                path.startsWith(folder + QLatin1Char('/') + folder + Storage::dbSuffix);
            // With both root files there, "A/" and any path starting with "A/A" plus the database
            // suffix are Other, which includes names that continue after that suffix; "A/page.png"
            // is a Copy.
            return packed ? CaseArchiveEntry::Other : CaseArchiveEntry::Copy;
        }
    }
    const QString name = path.section(QLatin1Char('/'), -1);
    QString acquisitionId = name;
    for (const QString& suffix :
         {FileInfo::SummarySuffix, QStringLiteral("-summary-json-timestamp.json"), Storage::archiveSuffix}) {
        if (acquisitionId.endsWith(suffix)) {
            acquisitionId.chop(suffix.size());
            break;
        }
    }
    // No suffix was removed, so the entry makes no claim to be an acquisition's file. A folder
    // path ending in "/" has an empty name and also ends here.
    if (acquisitionId == name)
        return CaseArchiveEntry::Other;
    // An acquisition's id names its folder: only an id in its form, at the root.
    if (path != name || !TimeStamp::IsIdentifier(Acquisition::Prefix, acquisitionId)) {
        checksFail(why, QString::fromLatin1(CaseImportRefusal::AcquisitionEntryMisplaced).arg(logName(entryPath)));
        return CaseArchiveEntry::Refused;
    }
    return CaseArchiveEntry::Acquisition;
}

bool isAcquisitionReport(const QString& entryPath, const QSet<QString>& rootNames)
{
    const QLatin1String suffix("-report.pdf");
    if (entryPath.contains(QLatin1Char('/')) || !entryPath.endsWith(suffix))
        return false;
    const QString acquisitionId = entryPath.chopped(suffix.size());
    // For "A-report.pdf" the id is "A". A report whose id has the wrong form, or whose archive or
    // summary is not at the root, gives false rather than a refusal.
    return TimeStamp::IsIdentifier(Acquisition::Prefix, acquisitionId) &&
           rootNames.contains(acquisitionId + Storage::archiveSuffix) &&
           rootNames.contains(acquisitionId + FileInfo::SummarySuffix);
}

bool caseDatabaseOwnOnly(const QString& databasePath, const QString& caseId, QString* why)
{
    QStringList ids;
    bool present = false;
    // The case database must be there and readable, so a missing table or a file that does not
    // open fails here, unlike in the acquisition check below.
    if (!checksColumn(databasePath, QStringLiteral("Cases"), QStringLiteral("Case_ID"), &ids, &present) || !present)
        return checksFail(why, QString::fromLatin1(CaseImportRefusal::CaseDatabaseUnreadable));
    // Comparing whole lists refuses an empty table, a second case and even the same id in two
    // rows; letter case counts.
    if (ids != QStringList{caseId})
        return checksFail(why, QString::fromLatin1(CaseImportRefusal::OtherCases).arg(logName(ids.join(", "))));
    return true;
}

bool acquisitionDatabaseOwnOnly(const QString& databasePath, const QString& acquisitionId, QString* why)
{
    QStringList ids;
    bool present = false;
    if (!checksColumn(databasePath, QStringLiteral("AcquisitionMeta"), QStringLiteral("AcquisitionID"), &ids, &present))
        return checksFail(why, QString::fromLatin1(CaseImportRefusal::AcquisitionRecordsUnreadable));
    // No rows at all pass, and so does the same id repeated; only a differing id is refused. The
    // reason quotes at most 64 characters of it, which keeps a huge value out of the log.
    for (const QString& id : std::as_const(ids))
        if (id != acquisitionId)
            return checksFail(why, QString::fromLatin1(CaseImportRefusal::OtherAcquisition).arg(logName(id.left(64))));
    QStringList evidence;
    if (!checksColumn(databasePath, QStringLiteral("Evidence"), QStringLiteral("Evidence_ID"), &evidence, &present))
        return checksFail(why, QString::fromLatin1(CaseImportRefusal::EvidenceRecordsUnreadable));
    // The session's logs (HAR, timelines) are files of the acquisition itself,
    // recorded under its id.
    for (const QString& id : std::as_const(evidence))
        if (id != acquisitionId && !TimeStamp::IsIdentifier(Evidence::Prefix, id))
            return checksFail(why, QString::fromLatin1(CaseImportRefusal::EvidenceIdForm).arg(logName(id.left(64))));
    return true;
}

} // namespace CaseImportChecks

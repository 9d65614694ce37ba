#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct ArchiveItem;

// The checks of a case package from another machine made where its content
// enters, before anything of it is written outside the import's working folder.
// Each returns false with the reason in *why, names escaped for the log
// (logName).
namespace CaseImportChecks {

// Every entry is a safe relative path that is no link, and no two entries
// differ only in letter case. The one name check of every archive that comes
// from outside: the import and the review apply it before they write anything.
bool entriesSafe(const QList<ArchiveItem>& items, QString* why);

// The root entries of the package: the case's own names, exactly as closure
// writes them, or names of no case at all (the case viewer, the time-stamp
// tool), which the import never writes into the user folder. A name of any
// other case, whether or not that case exists, is refused; a package that
// holds none of its own names but the summary or archive of another case is
// refused as renamed.
bool packageRootAllowed(const QList<ArchiveItem>& items, const QString& caseId, const QStringList& ownNames,
                        QString* why);

// What the import makes of an entry of a case archive that is no case-files
// entry: an acquisition's archive, summary or summary receipt at the root is
// taken; an entry of an acquisition folder whose archive and summary are among
// the root names is skipped as a copy of what that archive gives again (what
// the finished acquisition kept, what a review of it unpacked or kept), but for
// the folder itself and the acquisition's own database, which the closure packs
// and the import leaves; another entry with an acquisition's suffix is refused.
enum class CaseArchiveEntry { Other, Acquisition, Copy, Refused };
// The names of the files at the root of a case archive.
QSet<QString> caseArchiveRootNames(const QList<ArchiveItem>& items);
CaseArchiveEntry caseArchiveEntry(const QString& entryPath, const QSet<QString>& rootNames, QString* why);
// Whether the entry is the report of an acquisition at the root of a case
// archive ("<id>-report.pdf" beside the archive and summary of that id), which
// the summary records: the import compares it and leaves it out of the case folder.
bool isAcquisitionReport(const QString& entryPath, const QSet<QString>& rootNames);

// The case database holds exactly one case, the package's own.
bool caseDatabaseOwnOnly(const QString& databasePath, const QString& caseId, QString* why);

// The acquisition database names only its own acquisition, and every evidence
// id in it is in the evidence id form or the acquisition's own (its logs). A file that is no readable database
// names nothing (it is listed as a corrupted acquisition).
bool acquisitionDatabaseOwnOnly(const QString& databasePath, const QString& acquisitionId, QString* why);

} // namespace CaseImportChecks

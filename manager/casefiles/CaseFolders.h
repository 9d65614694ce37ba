#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace CaseFolders {

// True for an id that names exactly one folder entry: not empty, not "." or "..",
// without "/" or "\". Ids come from databases, also imported ones, and must not
// lead out of the user folder when joined to a path.
bool isPlainName(const QString& id);

// The entries directly in the case folder that belong to the acquisition: its
// folder and every file, folder or link named by its id as a whole, followed by
// "-" or "." (its packages, report, summary and the summary's time stamps). A
// sibling whose id merely begins with the same characters is not one of them.
// Sorted by name; empty when the id is no plain name.
QStringList acquisitionEntries(const QString& caseFolder, const QString& acquisitionId);

// The case manager's record of an acquisition whose browser runs or whose
// sealing has begun, directly in the case folder: "<acquisition id>-run.json"
// (manager/launch/AcquisitionRunRecord.h). It records the case manager's work
// on this machine, not the case: no package of the case holds it.
inline constexpr const char* RunRecordSuffix = "-run.json";

// The acquisition whose run record a path relative to the case folder names;
// empty for any other path.
QString runRecordAcquisition(const QString& relativePath);

// The lock file beside a case folder that keeps case file operations of one case
// apart, also across program instances: the attachment store, case deletion,
// closure, the restore of case files and the evidence package export.
QString lockPath(const QString& caseFolder);

// The case-files lock, taken at once or not at all (no staleness by age); null
// when another holder has it.
std::unique_ptr<QLockFile> tryLock(const QString& caseFolder);

} // namespace CaseFolders

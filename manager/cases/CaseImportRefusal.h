#pragma once

#include <QString>
#include <QtGlobal>

// Why a case package from another machine is refused for what it holds (the
// import's checks, which the review applies to what it unpacks too): each
// reason is written in English, for the log, from these texts, and shown in
// the window's language, its names in their own order.
namespace CaseImportRefusal {
inline constexpr char Context[] = "CaseImportRefusal";
//: %1 is the entry's name in the package.
inline constexpr const char* UnsafeEntry = QT_TRANSLATE_NOOP("CaseImportRefusal", "unsafe entry: %1");
//: %1 is the entry's name in the package.
inline constexpr const char* LetterCaseTwins =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "entries that differ only in letter case: %1");
//: %1 is the entry's name in the package.
inline constexpr const char* OwnNameAsFolder =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the case's own name used as a folder: %1");
//: %1 is the entry's name in the package.
inline constexpr const char* OtherCaseEntry =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an entry named for another case: %1");
//: %1 is the case that the package's file name names, %2 the case that the package holds.
inline constexpr const char* Renamed = QT_TRANSLATE_NOOP(
    "CaseImportRefusal", "the package's name does not match the case that it holds: it is named for %1 and holds %2");
//: %1 is the entry's name in the package.
inline constexpr const char* AcquisitionEntryMisplaced =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an acquisition entry without an acquisition id or not at the root: %1");
inline constexpr const char* CaseDatabaseUnreadable =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the case database cannot be read");
//: %1 lists the ids of the cases.
inline constexpr const char* OtherCases =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the case database holds other cases: %1");
inline constexpr const char* AcquisitionRecordsUnreadable =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the acquisition records cannot be read");
//: %1 is the id the record names.
inline constexpr const char* OtherAcquisition =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an acquisition record of another acquisition: %1");
inline constexpr const char* EvidenceRecordsUnreadable =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the evidence records cannot be read");
//: %1 is the id the record names.
inline constexpr const char* EvidenceIdForm =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an evidence id not in its form: %1");
//: %1 is an archive's file name.
inline constexpr const char* NotExtracted = QT_TRANSLATE_NOOP("CaseImportRefusal", "%1 could not be extracted");
//: %1 is the package's file name, %2 the archive library's reason.
inline constexpr const char* Unreadable = QT_TRANSLATE_NOOP("CaseImportRefusal", "%1 cannot be read: %2");
//: %1 is the package's file name.
inline constexpr const char* NoCaseName =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the package's file name names no case: %1");
//: %1 lists the names of the missing entries.
inline constexpr const char* Lacks = QT_TRANSLATE_NOOP("CaseImportRefusal", "the package lacks %1");
//: %1 is the entry's name in the package.
inline constexpr const char* EmptyEntry = QT_TRANSLATE_NOOP("CaseImportRefusal", "an empty entry: %1");
inline constexpr const char* PackageUnreadable =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "the package could not be read");
//: %1 is the acquisition package's file name.
inline constexpr const char* AcquisitionPackageEmpty =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an acquisition package without its database and evidence: %1");
//: %1 is the evidence package's file name.
inline constexpr const char* EvidencePackageEmpty =
    QT_TRANSLATE_NOOP("CaseImportRefusal", "an empty evidence package: %1");

// The reason as the windows show it: in the window's language, each name in
// its isolate; any other reason (the archive library's own words) as given.
QString shown(const QString& reason);

} // namespace CaseImportRefusal

#pragma once

#include "velmo_lib_export.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

// The integrity check of sealed packages: extracts a closed case's package and
// acquisition packages into a private work folder, compares every archive and
// file with its recorded size and digests and reports every finding as an issue
// of a record. Free functions and plain values; nothing is thrown to the caller.
namespace IntegrityCheck {

// Ordered by severity: a worse status always replaces a better one. Untrusted:
// everything holds, but a time stamp is of an authority that this machine's
// certificates do not vouch for. Unstamped: everything holds, but the package's
// own summary was never time-stamped, so nothing proves when it was sealed; such
// a package never reads better than one stamped by an untrusted authority.
enum class Status { Verified = 0, Untrusted = 1, Unstamped = 2, Incomplete = 3, Altered = 4 };

// The order in which findings decide the mark that the lists keep of a package:
// a package without a time stamp, and an authority that this machine does not
// trust, are findings of their own, which what could not be checked beside them
// does not hide.
inline int markRank(Status status)
{
    switch (status) {
    case Status::Altered:
        return 4;
    case Status::Unstamped:
        return 3;
    case Status::Untrusted:
        return 2;
    case Status::Incomplete:
        return 1;
    default:
        return 0;
    }
}

using CancelFlag = std::shared_ptr<std::atomic_bool>;
// values: those of the issue reported (Issue::values), empty for a progress code.
using ReportCallback = std::function<void(const QString& record, const QString& item, Status status,
                                          const QString& code, const QString& detail, const QStringList& values)>;
using FileProgressCallback = std::function<void(const QString& record, const QString& file, int percent)>;

// Digest keys of every map of recorded or computed digests.
inline const QString Md5Key = QStringLiteral("MD5");
inline const QString Sha2Key = QStringLiteral("SHA2-256");
inline const QString Sha3Key = QStringLiteral("SHA3-256");
// The name that the details and the log give the digest of a key: the one the
// windows, the chain of custody and the reports give it ("SHA2_256").
VELMO_LIB_EXPORT QString digestName(const QString& key);

inline const QString archiveSuffix = QStringLiteral("-archive.zip");
inline const QString manifestSuffix = QStringLiteral("-hashlist.txt");
inline const QString summarySuffix = QStringLiteral("-summary.json");
inline const QString replySuffix = QStringLiteral(".tsr");
inline const QString databaseSuffix = QStringLiteral("-DB.sqlite");
inline const QString recoveryName = QStringLiteral("acquisition-packaging-errors.json");
inline const QString workFolderTemplate = QStringLiteral("integrity-XXXXXX");
inline const QString evidenceFolder = QStringLiteral("Evidences");
inline const QString evidencePattern = QStringLiteral("E-*.zip");
inline const QString evidenceKeyPrefix = QStringLiteral("Evidences/");
// The issue of an archive that the password given does not open, and of one
// that needs a password where none was given.
inline const QString WrongPasswordCode = QStringLiteral("wrong-password");
inline const QString PasswordCode = QStringLiteral("password");
constexpr int maxKeptIssues = 200;

struct Package
{
    QString id;
    qint64 size = -1; // of id + "-archive.zip"; -1 when unknown
    QMap<QString, QString> hashes;
};

struct Request
{
    QString caseId;
    QString caseDirectory;
    QString workRoot;
    QString password;
    bool verifyCasePackage = false;
    bool verifyCaseHashList = false;
    bool wholeCase = false;
    Package casePackage;
    QList<Package> acquisitions;
    // Also checks the RFC 3161 reply of the case's and each acquisition's summary
    // against that summary and the authority's certificates kept in
    // timestampRuntime (empty: the time-stamp settings), and each acquisition
    // archive against the summary beside it, when there is one.
    bool verifyTimestamps = false;
    QString timestampRuntime;
    // What the case's own records say its sealing made. sealedPackage: the case
    // package's own size and digests (id: its file name), compared before it is
    // opened; size -1 and no digests when nothing is recorded. recordedTimestamps:
    // the file names of the RFC 3161 replies ("<id>-summary.json.tsr") that were
    // made; one of them missing makes its record incomplete. The replies that a
    // sealed acquisition's chain of custody names are required as well.
    Package sealedPackage;
    QStringList recordedTimestamps;
};

struct Issue
{
    QString code;
    QString path;
    QString detail;
    // The values of the issue's own text; "timestamp-untrusted": the signer's
    // subject, its certificate's SHA-256 fingerprint, the time the stamp states,
    // the file that takes trusted authorities' certificates, and the CA to add
    // there by its subject and fingerprint (TimestampCheck::authority).
    QStringList values;
    // What the issue found: Altered where a file differs from its record.
    Status status = Status::Verified;
};

// A copy in the case folder that was compared with the file sealed in a
// package: the copy's path and the SHA-256 (lower-case hexadecimal) of the
// sealed file and of the copy, equal when the copy matched.
struct ComparedCopy
{
    QString path;
    QString sealed;
    QString actual;
};

struct VELMO_LIB_EXPORT Record
{
    QString name;
    Status status = Status::Verified;
    // The finding that decides the package's mark (markRank): Unstamped or
    // Untrusted also when something else could not be checked, Incomplete when
    // nothing was found.
    Status mark = Status::Verified;
    QList<Issue> issues;        // the first maxKeptIssues only
    QList<ComparedCopy> copies; // every copy compared, matching or not
    qint64 checkedFiles = 0;
    qint64 issueCount = 0;
    ReportCallback reporter;
    QString currentItem;
    // The SHA-256 (lower-case hexadecimal) of each file that compareFile read
    // whole, by its absolute path: the later steps of the same record take it
    // instead of reading the file again. Emptied when the record is finished.
    QHash<QString, QString> digested;
    // The check's own folders of extracted files, each with the path in the
    // package that its files are named below ("" for the package's root).
    QList<std::pair<QString, QString>> shownFolders;
    // The row of the chain of custody that names each file of the package (its
    // last, unless that removed the file), by its path: its id and description.
    QHash<QString, QStringList> custodyRows;

    // Counts the issue, keeps it while there is room, worsens the status and
    // reports it; a path inside one of the shownFolders is kept by its path in
    // the package, since the check's copy is gone once it ends, and a
    // "missing-file" issue of a file that a row of custodyRows names carries
    // that row as its values.
    void add(Status issueStatus, const QString& code, const QString& path, const QString& detail = QString(),
             const QStringList& values = QStringList());
    // Reports a finding or a progress code without changing the record.
    void report(Status reportStatus, const QString& code, const QString& path, const QString& detail = QString(),
                const QStringList& values = QStringList()) const;
    // Names the files below the folder (a folder of the check's own) by the
    // path in the package that the folder holds.
    void showFolderAs(const QString& folder, const QString& packagePath);
    QString shownPath(const QString& path) const;
    // The paths of the kept issues that found something altered, each once,
    // in the order found.
    QStringList alteredPaths() const;
};

struct AcquisitionProgress
{
    QString acquisitionId;
    int current = 0;
    int total = 0;
    int completed = 0;
};

struct Result
{
    QList<Record> records;
    bool cancelled = false;
    QString leftoverDirectory;
    // The case package did not open with the password given, and nothing else
    // was found wrong with it: the password is to be asked again.
    bool passwordRefused = false;
    // The case package is protected by a password and none was given: nothing
    // of the case was checked, the password is to be asked for.
    bool passwordRequired = false;
};

// A digest of the key that differs from the one expected, as the issue `code`
// of the path: its detail "<digest name>: <expected> / <actual>", its values
// the digest's name, the expected and the actual digest.
VELMO_LIB_EXPORT void addDigestMismatch(Record& record, const QString& code, const QString& path, const QString& key,
                                        const QString& expected, const QString& actual);

// A relative path that is safe on every file system the packages travel through.
VELMO_LIB_EXPORT bool safeRelativePath(const QString& path);

VELMO_LIB_EXPORT Result run(const Request& request, const CancelFlag& cancel,
                            const FileProgressCallback& onFileProgress, const ReportCallback& onReport,
                            const std::function<void(const AcquisitionProgress&)>& onAcquisition,
                            const std::function<void(const Record&)>& onRecord);

// Checks a folder against its tab-separated hash list. The names of a list headed
// "Full Path & Filename" are read with the escapes that AcquisitionHashList writes.
VELMO_LIB_EXPORT void verifyHashList(const QString& root, const QString& hashListName, bool reportUnrecorded,
                                     bool prefixed, Record& record, const CancelFlag& cancel,
                                     const FileProgressCallback& onFileProgress,
                                     const QMap<QString, QString>& alternates);

// The steps the run is built from, shared by its units and open to tests.
namespace Steps {
// Backslashes become slashes.
VELMO_LIB_EXPORT QString normalized(const QString& path);
// No existing component of the folder's absolute path is a link or a non-folder.
VELMO_LIB_EXPORT bool safeParents(const QString& folder);
// base + "/" + a new UUID; nothing is created.
VELMO_LIB_EXPORT QString workDirectory(const QString& base);
VELMO_LIB_EXPORT void compareFile(const QString& path, qint64 expectedSize, const QMap<QString, QString>& expected,
                                  Record& record, const CancelFlag& cancel, const FileProgressCallback& onFileProgress,
                                  const QString& displayName);
// What a summary records of a file: its name, size (-1 when it records none) and digests.
struct RecordedFile
{
    QString fileName;
    qint64 size = -1;
    QMap<QString, QString> digests;
};
// What folder/baseName-summary.json records: baseName-archive.zip ("File
// information") and, when it names one, the report beside it ("Report information").
struct Summary
{
    RecordedFile archive;
    bool reportRecorded = false;
    RecordedFile report;
};
// Every file that folder/baseName-summary.json records, each compared in that
// folder with its size and digests: the archive, then the report. The one check
// of a summary, of the integrity check and of the import alike.
VELMO_LIB_EXPORT void compareSummary(const QString& folder, const QString& baseName, Record& record,
                                     const CancelFlag& cancel, const FileProgressCallback& onFileProgress);
// What folder/baseName-summary.json records; false (with the issue added) when
// the summary is missing or unusable.
VELMO_LIB_EXPORT bool readSummary(const QString& folder, const QString& baseName, Record& record, Summary* summary);
// The report that a summary read from the folder records, compared there: a
// name that is no plain file name is the summary's "invalid-manifest"
// (Incomplete); a summary that recorded no report file (no digest) has nothing
// to compare while none is there.
VELMO_LIB_EXPORT void compareSummaryReport(const QString& folder, const QString& baseName, const Summary& summary,
                                           Record& record, const CancelFlag& cancel,
                                           const FileProgressCallback& onFileProgress);
// Whether the RFC 3161 reply beside folder/baseName-summary.json (".tsr") verifies
// against that summary: the issue "timestamp-mismatch" when it does not verify,
// "timestamp-untrusted" when it holds only by the signer certificate it carries
// (detail: the signer and the stamp's time), "timestamp-unverifiable" when it
// cannot be checked here; the progress code "timestamp" when it verifies. A missing reply is the issue
// "missing-timestamp" (naming the reply) when the case's records say it was made; else, of the
// package's own summary (packageStamp), "no-timestamp" (Unstamped): nothing proves when the
// package was sealed; of any other summary, whose package's stamp covers it, only told.
VELMO_LIB_EXPORT void verifySummaryTimestamp(const QString& folder, const QString& baseName, const QString& runtime,
                                             Record& record, const CancelFlag& cancel, bool recorded = false,
                                             bool packageStamp = false);
// A copy of a sealed file that the case folder keeps beside the package, which the
// windows read in its place: when both are files and their bytes differ, the issue
// "copy-mismatch" (Altered, the copy's path, addDigestMismatch of the SHA-256);
// the progress code "copy" when they match. Either way the copy joins the record's
// compared copies. A copy that is not there, or not a file, is nothing that is
// shown; a file that is not sealed has nothing to differ from.
VELMO_LIB_EXPORT void compareCopy(const QString& sealed, const QString& copy, Record& record, const CancelFlag& cancel);
// The copies of baseName's summary and blockchain receipt.
VELMO_LIB_EXPORT void compareCopies(const QString& sealedFolder, const QString& copyFolder, const QString& baseName,
                                    Record& record, const CancelFlag& cancel);
// The copies of the evidence summaries and receipts of a sealed acquisition's
// Evidences folder in the acquisition folder's.
VELMO_LIB_EXPORT void compareEvidenceCopies(const QString& sealedFolder, const QString& acquisitionFolder,
                                            Record& record, const CancelFlag& cancel);
// The file names of the RFC 3161 replies that an acquisition database's chain of
// custody names (the evidence time stamps that were packed); empty when the
// database cannot be read.
VELMO_LIB_EXPORT QStringList chainOfCustodyReplies(const QString& databasePath);
// A row of a sealed acquisition's chain of custody that names a file: its id,
// its description as stored, the file's path relative to the acquisition folder
// ("/" separators, no leading one) and the SHA-256 that the row recorded.
struct CustodyFile
{
    qint64 row = 0;
    QString description;
    QString path;
    QString sha256;
};
// The rows of an acquisition database's chain of custody that name a file, in
// their order, and whether the database keeps a chain of custody at all; false
// when the database cannot be read.
VELMO_LIB_EXPORT bool chainOfCustodyFiles(const QString& databasePath, QList<CustodyFile>* files, bool* kept);
// What a sealed acquisition package holds, by the paths that its chain of
// custody gives its files: the files of the extracted acquisition archive, of
// each evidence package ("Evidences/<name>") and of each evidence archive
// ("Evidences/<evidence id>/<path>"). A path may be found in several places (the
// copies of an evidence package's files beside it). The evidence's own files
// (those of its archive and package) are what a record must name.
struct PackedFile
{
    QStringList locations;
    bool evidence = false;
};
using PackedFiles = QMap<QString, PackedFile>;
// Adds every file below the folder under prefix + its relative path; a path
// that begins with the folder name within (an archive that holds its folder)
// loses it.
VELMO_LIB_EXPORT void addPackedFolder(PackedFiles& packed, const QString& folder, const QString& prefix, bool evidence,
                                      const QString& within = QString());
// Whether an evidence package's file is one of the time stamps of its summary
// (the RFC 3161 query, its text and reply, the blockchain receipt): they are
// records of the summary, checked against it, not files of the evidence.
VELMO_LIB_EXPORT bool summaryStampArtifact(const QString& evidenceId, const QString& fileName);
// Reads the rows of the acquisition database's chain of custody that name a
// file into the record's custodyRows; nothing when it cannot be read.
VELMO_LIB_EXPORT void readCustodyRows(const QString& databasePath, Record& record);
// The chain of custody of the acquisition database against the package: each
// file that a row names is packed with the row's SHA-256 ("custody-file-missing",
// Incomplete, when it is not; "custody-hash-mismatch", Altered, with
// addDigestMismatch, where a copy differs), unless a later row of an
// EvidenceFileRemoved text names it as removed; the last row that names a file is
// its record. Each file of an evidence that no row names is
// "unrecorded-evidence-file" (Incomplete). The issues of a row carry its id and
// description as values (the mismatch: after the digest's name, the recorded
// and the actual digest). A database that cannot be read is
// "custody-unreadable" (Incomplete); none there, or one without a chain of
// custody, has nothing to compare.
VELMO_LIB_EXPORT void compareChainOfCustody(const QString& databasePath, const PackedFiles& packed, Record& record,
                                            const CancelFlag& cancel);
// Removes the folder and everything below it through its open parent, entry by
// entry, at any depth and never through a link; true when nothing of it is left.
VELMO_LIB_EXPORT bool removeWorkFolder(const QString& folder);
class ArchiveAccess;
// Vets and extracts one ZIP archive; true when it was extracted and its files
// were checked to the end without cancellation.
VELMO_LIB_EXPORT bool extract(ArchiveAccess& archives, const QString& archive, const QString& destination,
                              const QString& password, Record& record, const CancelFlag& cancel,
                              const FileProgressCallback& onFileProgress);
// Free space the extraction leaves aside.
constexpr qint64 spaceReserve = 16 * 1024 * 1024;
} // namespace Steps

} // namespace IntegrityCheck

// Restore of the case files of a closed case's archive: scan, staging,
// verification against the summaries, publication by rename.

#include "manager/cases/CaseFilesRestore.h"

#include "core/archive/Bit7zWrapper.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFolders.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Brings the case files stored under "files" in a case archive back into a case folder without
// overwriting anything. A scan of the listing first refuses odd, linked or duplicate entries and
// groups the rest into one record per case file. Under the case lock, the chosen entries are then
// unpacked into a staging folder, and each record is checked against its summary and the original
// summary inside its package. Only when all records pass are files renamed into place. The paths
// in a record are relative to the archive root, such as "files/a.txt.zip", and so also to the
// staging folder; an empty one means the entry is absent.
struct RestoreRecord
{
    QString package;
    QString summary;
    QString receipt;
};

struct RestoreScan
{
    // Keyed by the case file's own name, so "a.txt" gathers files/a.txt.zip,
    // files/a.txt-summary.json and files/a.txt.bchain.json.
    QMap<QString, RestoreRecord> records;
    // Positions in the archive's listing; extraction is limited to these, so the archive's other
    // content is not unpacked.
    QList<quint32> indices;
};

// The result is false in every case, which lets callers refuse in one return statement. error may
// be null.
bool restoreFail(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

// Matches loosely on purpose of the first real path component: a drive prefix, leading slashes,
// "." and "..", letter case and trailing dots or spaces do not count. "C:/./Files. /x" loses "C:"
// and ".", then "Files. " is cut to "Files" and matches; "a/files/x" does not, as "a" decides. Odd
// spellings thus reach the strict rules of restoreScanArchive() and are refused there instead of
// being passed over.
bool restoreFilesTest(QString text)
{
    if (text.size() > 1 && text.at(1) == QLatin1Char(':'))
        text = text.mid(2);
    const QStringList parts = text.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (QString part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            continue;
        while (!part.isEmpty() && (part.endsWith(QLatin1Char(' ')) || part.endsWith(QLatin1Char('.'))))
            part.chop(1);
        return part.compare(QLatin1String("files"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

// lstat() describes a link itself and not what it points to; the link checks here rest on that. A
// missing path gives false.
bool restoreLstat(const QString& path, struct stat* info)
{
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// 64 hex digits are the 256 bits of a SHA-256. \z, unlike $, does not let a trailing line break
// through.
const QRegularExpression& restoreHashPattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\A[0-9a-fA-F]{64}\\z"));
    return pattern;
}

// Every case-file entry checked; records and the indices to extract.
bool restoreScanArchive(Bit7zWrapper* wrapper, const QString& archive, RestoreScan* scan, QString* error)
{
    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError readError;
    if (!wrapper->listItems(archive, QString(), &items, &encrypted, &readError))
        return restoreFail(error, QStringLiteral("Could not inspect case files archive: %1").arg(readError.message));
    QSet<QString> seen;
    for (int index = 0; index < items.size(); ++index) {
        const ArchiveItem& item = items.at(index);
        if (!CaseFileArchive::isCaseFilesEntry(item.path))
            continue;
        // "files/" becomes "files" with one component. The slash is cut for folders only, so a
        // file entry ending in one keeps an empty component and is refused below.
        QString path = CaseFileArchive::normalized(item.path);
        if (item.isFolder && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        const QStringList parts = path.split(QLatin1Char('/'));
        // Here the spelling must be exact: "Files/a.zip" or "./files/a.zip" was recognized as a
        // case-file entry above but is refused, since the first component is not "files". One bad
        // entry refuses the whole archive.
        bool unsafe = path.isEmpty() || !QDir::isRelativePath(path) || path.contains(QLatin1Char(':')) ||
                      parts.first() != QLatin1String("files") || parts.size() > 2 || item.isSymLink || item.isHardLink;
        for (const QString& part : parts)
            unsafe = unsafe || part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..");
        if (unsafe)
            return restoreFail(error, QStringLiteral("Unsafe case files archive entry: %1").arg(item.path));
        // Folded, because "files/A.zip" and "files/a.zip" would be one file on a file system that
        // ignores case.
        const QString folded = path.toCaseFolded();
        if (seen.contains(folded))
            return restoreFail(error, QStringLiteral("Duplicate case files archive entry: %1").arg(item.path));
        seen.insert(folded);
        if (item.isFolder) {
            if (parts.size() != 1)
                return restoreFail(error, QStringLiteral("Unexpected case files directory: %1").arg(item.path));
            continue;
        }
        if (parts.size() != 2)
            return restoreFail(error, QStringLiteral("Unexpected case files archive entry: %1").arg(item.path));
        const QString name = parts.at(1);
        QString base;
        RestoreRecord* slot = nullptr;
        enum { Package, Summary, Receipt } role;
        // The suffix gives the role and the rest is the case file's name; 4, 13 and 12 are the
        // suffix lengths. "a.txt-summary.json" has 18 characters, and without the last 13 "a.txt"
        // is left. The suffixes are case-sensitive.
        if (name.endsWith(QLatin1String(".zip"))) {
            base = name.chopped(4);
            role = Package;
        } else if (name.endsWith(QLatin1String("-summary.json"))) {
            base = name.chopped(13);
            role = Summary;
        } else if (name.endsWith(QLatin1String(".bchain.json"))) {
            base = name.chopped(12);
            role = Receipt;
        } else {
            return restoreFail(error, QStringLiteral("Unexpected case files archive entry: %1").arg(item.path));
        }
        if (!CaseFileStore::isSupportedFileName(base))
            return restoreFail(error, QStringLiteral("Unsupported case file name: %1").arg(item.path));
        // The entry check above cannot see this clash: "files/A.txt.zip" and
        // "files/a.txt-summary.json" are different paths, yet their case files differ in letter
        // case only.
        for (auto it = scan->records.cbegin(); it != scan->records.cend(); ++it) {
            if (it.key() != base && it.key().toCaseFolded() == base.toCaseFolded())
                return restoreFail(error,
                                   QStringLiteral("Case-insensitive case file name collision: %1").arg(item.path));
        }
        // This is the size the listing states, tested before anything is unpacked; the size on
        // disk is tested again later. Packages have no limit here.
        if (role != Package && item.size > CaseFileArchive::MaxSummaryBytes)
            return restoreFail(error, QStringLiteral("Case file summary is too large: %1").arg(item.path));
        // The first entry of a case file creates its record. No role is filled twice, because
        // duplicate paths were refused above.
        slot = &scan->records[base];
        (role == Package ? slot->package : role == Summary ? slot->summary : slot->receipt) = path;
        scan->indices.append(quint32(index));
    }
    return true;
}

// The case-folded names of a folder's entries (hidden and system ones too).
QSet<QString> restoreFoldedNames(const QString& folder)
{
    // A missing folder gives an empty set. QDir::System also lists broken links, which would
    // otherwise seem to be free names.
    QSet<QString> names;
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : entries)
        names.insert(name.toCaseFolded());
    return names;
}

// False means the file could not be opened or is too large. Broken JSON or a document that is no
// object gives true with an empty object; both callers then refuse the empty object as an invalid
// or unmatched summary, not as an unreadable file. The size is tested before readAll() loads the
// content.
bool restoreReadJson(const QString& path, QJsonObject* object)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > CaseFileArchive::MaxSummaryBytes)
        return false;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        *object = QJsonObject();
        return true;
    }
    *object = document.object();
    return true;
}

// Empty on failure, which the caller must treat as a mismatch. The file is hashed as a stream, so
// a large package is not loaded whole.
QString restoreSha256(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

// The package of one record checked against its summary, and its original summary.
bool restoreVerifyRecord(Bit7zWrapper* wrapper, const QString& staging, const QString& caseId, const QString& name,
                         const RestoreRecord& record, QString* error)
{
    // The receipt is optional and its content is not read; it just has to be a regular file within
    // the size limit.
    if (!record.receipt.isEmpty()) {
        const QString receipt = staging + QLatin1Char('/') + record.receipt;
        if (!CaseFileArchive::regularFile(receipt) || QFileInfo(receipt).size() > CaseFileArchive::MaxSummaryBytes)
            return restoreFail(error, QStringLiteral("Invalid case file blockchain receipt: %1").arg(name));
    }
    const QString package = staging + QLatin1Char('/') + record.package;
    const QString summaryPath = staging + QLatin1Char('/') + record.summary;
    if (!CaseFileArchive::regularFile(package) || !CaseFileArchive::regularFile(summaryPath))
        return restoreFail(error, QStringLiteral("Restored case file is missing or linked: %1").arg(name));
    QJsonObject summary;
    if (!restoreReadJson(summaryPath, &summary))
        return restoreFail(error, QStringLiteral("Could not read case file summary: %1").arg(name));
    const QJsonObject caseInformation = summary.value(QStringLiteral("Case Information")).toObject();
    const QJsonObject fileInformation = summary.value(QStringLiteral("File information")).toObject();
    // The size must be a JSON string: "1024" gives 1024, while the number 1024 leaves sizeOk false
    // and the summary is refused.
    const QJsonValue sizeValue = fileInformation.value(QStringLiteral("File Size (in bytes)"));
    bool sizeOk = false;
    const qint64 size = sizeValue.isString() ? sizeValue.toString().toLongLong(&sizeOk) : -1;
    const QString sha = fileInformation.value(QStringLiteral("SHA2_256 HASH")).toString();
    const bool valid = !summary.isEmpty() && caseInformation.value(QStringLiteral("Case ID")).toString() == caseId &&
                       caseInformation.value(QStringLiteral("File ID")).toString() == name &&
                       fileInformation.value(QStringLiteral("File Name")).toString() == QFileInfo(package).fileName() &&
                       sizeOk && size >= 0 && size == QFileInfo(package).size() &&
                       restoreHashPattern().match(sha).hasMatch();
    if (!valid)
        return restoreFail(error, QStringLiteral("Invalid case file summary: %1").arg(name));
    const QString digest = restoreSha256(package);
    // Letter case is ignored because the pattern above admits upper-case digits, while toHex()
    // gives lower case.
    if (digest.isEmpty() || digest.compare(sha, Qt::CaseInsensitive) != 0)
        return restoreFail(error, QStringLiteral("Case file archive hash does not match its summary: %1").arg(name));
    if (!wrapper->testArchive(package, QString()))
        return restoreFail(error, QStringLiteral("Case file ZIP integrity check failed: %1").arg(name));
    const QJsonObject originalInformation = summary.value(QStringLiteral("Original file information")).toObject();
    const QString originalName = originalInformation.value(QStringLiteral("File Name")).toString();
    if (!CaseFileStore::isSupportedFileName(originalName) || originalName != name)
        return restoreFail(error, QStringLiteral("Invalid original case file name: %1").arg(name));

    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError readError;
    if (!wrapper->listItems(package, QString(), &items, &encrypted, &readError))
        return restoreFail(error,
                           QStringLiteral("Could not inspect original case file ZIP: %1").arg(readError.message));
    QSet<QString> paths;
    QList<quint32> originalSummaries;
    // The package may hold an entry for the payload folder, the file payload/ plus the case file's
    // name, and a summary under one of two names. Anything else refuses it, as do links and names
    // that differ in letter case only.
    for (int index = 0; index < items.size(); ++index) {
        const ArchiveItem& item = items.at(index);
        const QString path = CaseFileArchive::normalized(item.path);
        if (item.isSymLink || item.isHardLink || paths.contains(path.toCaseFolded()))
            return restoreFail(error, QStringLiteral("Unsafe or duplicate case file ZIP entry: %1").arg(path));
        paths.insert(path.toCaseFolded());
        if (item.isFolder) {
            if (path != QLatin1String("payload") && path != QLatin1String("payload/"))
                return restoreFail(error, QStringLiteral("Unexpected case file ZIP directory: %1").arg(path));
        } else if (path == name + QStringLiteral("-summary.json") || path == QLatin1String("original-summary.json")) {
            if (item.size > CaseFileArchive::MaxSummaryBytes)
                return restoreFail(error, QStringLiteral("Original case file summary is too large: %1").arg(path));
            originalSummaries.append(quint32(index));
        } else if (path != QStringLiteral("payload/") + name) {
            return restoreFail(error, QStringLiteral("Unexpected case file ZIP entry: %1").arg(path));
        }
    }
    // Exactly one summary: a package with both accepted names has two and is refused. The folded
    // lookup cannot be met by another spelling, because the loop has already refused those.
    if (originalSummaries.size() != 1 || !paths.contains((QStringLiteral("payload/") + name).toCaseFolded()))
        return restoreFail(error, QStringLiteral("Original case file payload or summary is missing: %1").arg(name));
    // Beside "files" in the staging folder, so it is not published and goes away with the staging.
    // Only the summary is unpacked, not the payload.
    const QString verify = staging + QStringLiteral("/verify-") + name;
    if (!QDir().mkpath(verify) || !wrapper->extractFiles(package, originalSummaries, verify, QString(), {}))
        return restoreFail(error, QStringLiteral("Could not verify original case file summary: %1").arg(name));
    const QString originalPath =
        verify + QLatin1Char('/') + CaseFileArchive::normalized(items.at(int(originalSummaries.first())).path);
    QJsonObject original;
    if (!CaseFileArchive::regularFile(originalPath) || !restoreReadJson(originalPath, &original))
        return restoreFail(error, QStringLiteral("Could not read original case file summary: %1").arg(name));
    // The sections are crossed: "File information" of the inner summary describes the case file
    // itself, which the outer one keeps under "Original file information". A key absent from both
    // compares equal, so summaries without a "Comment" can match.
    const bool matches =
        !original.isEmpty() &&
        original.value(QStringLiteral("Case Information")) == summary.value(QStringLiteral("Case Information")) &&
        original.value(QStringLiteral("File information")) ==
            summary.value(QStringLiteral("Original file information")) &&
        original.value(QStringLiteral("Comment")) == summary.value(QStringLiteral("Comment"));
    if (!matches)
        return restoreFail(error,
                           QStringLiteral("Original case file summary does not match its package: %1").arg(name));
    return true;
}

} // namespace

// Both spellings are tested, and one match is enough. "a/../files/x" matches only once cleaned to
// "files/x", and "files/../b" only as written, since it cleans to "b".
bool CaseFileArchive::isCaseFilesEntry(const QString& entryPath)
{
    const QString text = normalized(entryPath);
    return restoreFilesTest(text) || restoreFilesTest(QDir::cleanPath(text));
}

// Replaced by hand, because a backslash is an ordinary character in Unix file names and Qt does
// not convert it there.
QString CaseFileArchive::normalized(const QString& path)
{
    QString text = path;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return text;
}

// Walks from the path up to the root and fails on any component found to be a link or another
// non-directory. Missing components pass: with /u/C1/files not yet made, the result depends on
// /u/C1, /u and /. Callers that need the folder to exist must test that themselves.
bool CaseFileArchive::safeDirectory(const QString& path)
{
    QString current = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (true) {
        struct stat info
        {
        };
        if (restoreLstat(current, &info) && !S_ISDIR(info.st_mode))
            return false;
        const QString parent = QFileInfo(current).path();
        if (parent == current || current == QLatin1String("/"))
            return true;
        current = parent;
    }
}

bool CaseFileArchive::regularFile(const QString& path)
{
    struct stat info
    {
    };
    return restoreLstat(path, &info) && S_ISREG(info.st_mode) && safeDirectory(QFileInfo(path).absolutePath());
}

// The same scan that a restore begins with, its records thrown away; nothing is unpacked or
// written.
bool CaseFileArchive::inspect(Bit7zWrapper* wrapper, const QString& archive, QString* error)
{
    RestoreScan scan;
    return restoreScanArchive(wrapper, archive, &scan, error);
}

bool CaseFileArchive::restoreCaseFiles(Bit7zWrapper* wrapper, const QString& archive, const QString& destination,
                                       QString* error)
{
    if (error)
        error->clear();
    // Cleaning drops a trailing slash, so "/u/C1/" still gives the case id "C1". The summaries
    // must name this id, which ties the archive to the folder.
    const QString target = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    const QString caseId = QFileInfo(target).fileName();
    // Both tests are needed: isDir() follows links, and safeDirectory() accepts a missing path.
    if (!QFileInfo(target).isDir() || !safeDirectory(target))
        return restoreFail(error, QStringLiteral("Case files destination is not a safe directory: %1").arg(target));
    const QString lockPath = CaseFolders::lockPath(target);
    if (QFileInfo(lockPath).isSymLink())
        return restoreFail(error, QStringLiteral("Case files lock is a linked path: %1").arg(lockPath));
    // Held until the method returns, on every path, so the checks for free names and the renames
    // fall under one lock.
    const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(target);
    if (!lock)
        return restoreFail(error, QStringLiteral("Case files are busy in another operation: %1").arg(target));

    RestoreScan scan;
    if (!restoreScanArchive(wrapper, archive, &scan, error))
        return false;
    if (scan.records.isEmpty())
        return true;

    const QString files = target + QStringLiteral("/files");
    if (!safeDirectory(files))
        return restoreFail(
            error, QStringLiteral("Case files destination contains a linked or non-directory path: %1").arg(files));
    const QSet<QString> present = restoreFoldedNames(files);
    // Missing parts and taken names are looked for in all records before anything is unpacked, so
    // such a refusal leaves the case folder unchanged. A receipt may be absent.
    for (auto it = scan.records.cbegin(); it != scan.records.cend(); ++it) {
        if (it->package.isEmpty() || it->summary.isEmpty())
            return restoreFail(error, QStringLiteral("Case file package or summary is missing: %1").arg(it.key()));
        for (const QString& path : {it->package, it->summary, it->receipt}) {
            const QString name = QFileInfo(path).fileName();
            if (!path.isEmpty() && present.contains(name.toCaseFolded()))
                return restoreFail(error,
                                   QStringLiteral("Case file already exists (possibly from an earlier partial import). "
                                                  "No files were overwritten. Preserve or move the existing file "
                                                  "before retrying the import: %1")
                                       .arg(files + QLatin1Char('/') + name));
        }
    }

    // Placed beside the case folder so that publishing can be a plain rename within one parent
    // folder. QTemporaryDir removes it on every return, with whatever was not moved out.
    QTemporaryDir staging(QFileInfo(target).path() + QStringLiteral("/.case-files-restore-XXXXXX"));
    if (!staging.isValid())
        return restoreFail(error, QStringLiteral("Could not create a private case files restore directory."));
    if (!wrapper->extractFiles(archive, scan.indices, staging.path(), QString(), {}))
        return restoreFail(error,
                           QStringLiteral("Could not extract case file packages; existing files were preserved."));
    // All records are verified before the first rename, so one bad record keeps the whole archive
    // out.
    for (auto it = scan.records.cbegin(); it != scan.records.cend(); ++it) {
        if (!restoreVerifyRecord(wrapper, staging.path(), caseId, it.key(), *it, error))
            return false;
    }

    const QString stagedFiles = staging.path() + QStringLiteral("/files");
    struct stat info
    {
    };
    // With no "files" folder yet, the staged one is moved in a single rename, so all case files
    // appear together or none do.
    if (!restoreLstat(files, &info)) {
        if (safeDirectory(files) && QDir().rename(stagedFiles, files))
            return true;
        return restoreFail(
            error, QStringLiteral("Could not publish the verified case files directory without overwriting data: %1")
                       .arg(files));
    }
    // Looked at again, because unpacking and verifying took time since the first check.
    if (!S_ISDIR(info.st_mode) || !safeDirectory(files))
        return restoreFail(error, QStringLiteral("Case files destination changed while restoring: %1").arg(files));
    QStringList restored;
    for (auto it = scan.records.cbegin(); it != scan.records.cend(); ++it) {
        // The package goes last, so when it appears in the folder its summary and any receipt are
        // already there, even if the run is cut short.
        for (const QString& path : {it->summary, it->receipt, it->package}) {
            if (path.isEmpty())
                continue;
            const QString name = QFileInfo(path).fileName();
            const QString destinationPath = files + QLatin1Char('/') + name;
            // The folder is listed anew before each move: a name may have been taken since the
            // first check, and on a case-sensitive file system the rename would not notice one
            // that differs in letter case.
            const bool free = safeDirectory(files) && !restoreFoldedNames(files).contains(name.toCaseFolded());
            if (!free || !QDir().rename(staging.path() + QLatin1Char('/') + path, destinationPath)) {
                // Files already moved are not taken back. The message lists them, because a new
                // attempt is refused while they are in the folder.
                const QString kept = restored.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" Verified files already restored and retained at: ") +
                                               restored.join(QStringLiteral(", "));
                return restoreFail(error,
                                   QStringLiteral("Could not finish restoring case files without overwriting existing "
                                                  "data: %1. The source case archive was preserved.%2")
                                       .arg(destinationPath, kept));
            }
            restored.append(destinationPath);
        }
    }
    return true;
}

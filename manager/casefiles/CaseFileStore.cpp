/*
 * Holds the checks and file system steps that case file operations share, and the public lookups
 * for names, lock paths and packages. The helpers report failure by throwing CaseFileFailure,
 * mostly through require; archivePath catches it and hands back the text instead. Paths are first
 * made absolute as text and then tested for links on disk, because the first step does not see
 * links. The folder checks build on each other: caseRoot yields the checked case folder, filesRoot
 * the folder below it, and names are joined to that.
 */
#include "manager/casefiles/CaseFileStore.h"

#include "manager/casefiles/CaseFileStoreInternal.h"
#include "manager/casefiles/CaseFolders.h"

#include "core/util/CheckedSaveFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace CaseFileStoreDetail {

void require(bool condition, const QString& message)
{
    if (!condition)
        throw CaseFileFailure{message};
}

// Works on the text alone: "." and ".." are folded without asking the file system, and a relative
// path counts from the current directory. Symbolic links stay in the result, which is why
// safeAncestors exists.
QString absolute(const QString& path)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(path));
}

bool within(const QString& root, const QString& path)
{
    const QString cleanRoot = absolute(root);
    const QString cleanPath = absolute(path);
    if (cleanPath == cleanRoot)
        return true;
    // The closing slash keeps siblings apart: with root "/x/case1" the path "/x/case10/a" shares
    // the letters but not the prefix "/x/case1/". The root "/" already ends with one.
    const QString prefix = cleanRoot.endsWith(QLatin1Char('/')) ? cleanRoot : cleanRoot + QLatin1Char('/');
    return cleanPath.startsWith(prefix);
}

// lstat looks at the entry itself, so a link whose target is gone still counts as existing.
bool lexists(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool isRegularFile(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

// Checks the path itself and then every parent up to "/": for "/a/b" that is "/a/b", "/a" and "/".
// A component that does not exist passes, so the check also works for a file or folder that is yet
// to be created.
bool safeAncestors(const QString& path)
{
    QString current = absolute(path);
    for (;;) {
        struct stat info;
        if (::lstat(QFile::encodeName(current).constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return false;
        const int slash = current.lastIndexOf(QLatin1Char('/'));
        // For "/a" the last slash is at index 0 and the parent must be "/", not an empty text. For
        // "/" the parent equals the current path, which ends the loop.
        const QString parent = slash <= 0 ? QStringLiteral("/") : current.left(slash);
        if (parent == current)
            return true;
        current = parent;
    }
}

QString caseRoot(const CaseFileStore::Context& context)
{
    require(!context.caseId.trimmed().isEmpty(), CaseFileStore::tr("A case ID is required."));
    // The raw value is tested for being absolute, since absolute() would quietly resolve a
    // relative one against the current directory.
    require(QDir::isAbsolutePath(context.caseDirectory) && absolute(context.caseDirectory) != QLatin1String("/"),
            CaseFileStore::tr("The case directory must be an absolute, non-root directory."));
    const QString root = absolute(context.caseDirectory);
    require(QFileInfo(root).isDir() && safeAncestors(root),
            CaseFileStore::tr("The case directory is missing or contains a symbolic link/junction: %1").arg(root));
    return root;
}

// With create false a missing folder is no failure: the path is returned all the same and the
// caller has to cope with its absence.
QString filesRoot(const QString& caseFolder, bool create)
{
    const QString folder = caseFolder + QLatin1Char('/') + FilesFolderName;
    require(safeAncestors(folder),
            CaseFileStore::tr("The case files directory contains a symbolic link/junction: %1").arg(folder));
    if (lexists(folder))
        require(QFileInfo(folder).isDir(), CaseFileStore::tr("The case files path is not a directory: %1").arg(folder));
    else if (create)
        require(QDir().mkpath(folder), CaseFileStore::tr("Could not create the case files directory: %1").arg(folder));
    return folder;
}

// A folder that cannot be opened gives an empty list, the same as a folder without entries.
QStringList folderEntries(const QString& folder)
{
    QStringList names;
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (!directory)
        return names;
    while (const dirent* entry = ::readdir(directory)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String(".") && name != QLatin1String(".."))
            names.append(name);
    }
    ::closedir(directory);
    return names;
}

// Throws if any of the three names derived from this one is taken, ignoring case: an existing
// "Photo.jpg.zip" blocks "photo.JPG", as the two would collide on a file system that ignores case.
void requireFreeNames(const QString& filesFolder, const QString& name, bool allowSummary)
{
    const QString managed[] = {archiveName(name), summaryName(name), receiptName(name)};
    for (const QString& entry : folderEntries(filesFolder)) {
        // Only the summary with exactly this spelling is let through; one that differs in case is
        // still a conflict.
        if (allowSummary && entry == managed[1])
            continue;
        for (const QString& taken : managed) {
            if (entry.compare(taken, Qt::CaseInsensitive) == 0)
                throw CaseFileFailure{
                    CaseFileStore::tr("A case file with this name already exists; it was not replaced: %1")
                        .arg(filesFolder + QLatin1Char('/') + entry)};
        }
    }
}

// Describes the open descriptor, not the path, so the answer stays with the opened file even if
// its name is later given to another. Two equal texts mean the same device, inode, size and
// modification time in whole seconds; an empty text means that nothing could be read.
QString fileIdentity(const QFile& file)
{
    struct stat info;
    if (file.handle() < 0 || ::fstat(file.handle(), &info) != 0)
        return {};
    return QStringLiteral("%1:%2:%3:%4")
        .arg(quint64(info.st_dev))
        .arg(quint64(info.st_ino))
        .arg(qint64(info.st_size))
        .arg(qint64(info.st_mtim.tv_sec));
}

// A hard link fails when the target exists, so publishing cannot replace a file, with no gap
// between a check and the creation. Source and target must be on the same file system, and the
// source name remains until the caller removes it.
bool publishFile(const QString& source, const QString& target)
{
    return ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0;
}

QByteArray readSmallFile(const QString& path)
{
    const QString message = CaseFileStore::tr("Summary is missing, unreadable or too large: %1").arg(path);
    require(safeAncestors(path) && isRegularFile(path), message);
    QFile file(path);
    // The size is tested before the read, so an oversized file is never loaded into memory.
    require(file.size() <= CaseFileStore::MaxSummaryBytes && file.open(QIODevice::ReadOnly), message);
    const QByteArray bytes = file.readAll();
    require(file.error() == QFileDevice::NoError && file.atEnd(),
            CaseFileStore::tr("Could not read summary: %1").arg(path));
    return bytes;
}

QByteArray serializeSummary(const QJsonObject& object)
{
    // Four spaces per level and sorted keys; Qt ends the document with a line feed.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

void writeJson(const QString& path, const QJsonObject& object)
{
    const QByteArray bytes = serializeSummary(object);
    require(CheckedSaveFile::writeFile(path, bytes, CheckedSaveFile::Content::Plain),
            CaseFileStore::tr("Could not save summary: %1").arg(path));
    // Reading back through readSmallFile also applies its limits: a summary above MaxSummaryBytes
    // fails here, after it has been saved.
    require(readSmallFile(path) == bytes, CaseFileStore::tr("Summary read-back verification failed: %1").arg(path));
}

QJsonObject fileInformation(const QString& name, const CaseFileHashes& hashes, const QDateTime& time)
{
    const QDateTime utc = time.toUTC();
    QJsonObject info;
    info.insert(QStringLiteral("File Name"), name);
    info.insert(QStringLiteral("File Size (in bytes)"), QString::number(hashes.size));
    // Megabytes are decimal: 1234567 bytes give "1.23MB".
    info.insert(QStringLiteral("File Size (in MB)"),
                QString::number(double(hashes.size) / 1000000.0, 'f', 2) + QStringLiteral("MB"));
    info.insert(QStringLiteral("File Creation Date UTC"),
                QLocale::c().toString(utc, QStringLiteral("dd MMM yyyy - HH:mm:ss")));
    info.insert(QStringLiteral("File Creation TimeStamp"), QString::number(utc.toMSecsSinceEpoch()));
    info.insert(QStringLiteral("MD5 HASH"), hashes.md5);
    info.insert(QStringLiteral("SHA2_256 HASH"), hashes.sha256);
    info.insert(QStringLiteral("SHA3_256 HASH"), hashes.sha3_256);
    return info;
}

std::unique_ptr<QLockFile> takeLock(const QString& caseFolder)
{
    const QString path = CaseFileStore::lockPath(caseFolder);
    require(safeAncestors(path), CaseFileStore::tr("The case files lock path is linked."));
    auto lock = std::make_unique<QLockFile>(path);
    // Turns off expiry by age. With Qt's default a lock older than 30 seconds may be taken for a
    // leftover, and a long copy could lose its lock to another process.
    lock->setStaleLockTime(0);
    require(lock->tryLock(0), CaseFileStore::tr("Another case file operation is already running."));
    return lock;
}

} // namespace CaseFileStoreDetail

using namespace CaseFileStoreDetail;

// Applies the Windows naming rules on this platform too, so that a package can be unpacked under
// the same name there. The length limit leaves room for the longest suffix: 242 plus the 13
// characters of "-summary.json" make 255.
bool CaseFileStore::isSupportedFileName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[<>:\"/\\\\|?*\\x{0000}-\\x{001F}]"));
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9¹²³]|LPT[1-9¹²³])$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Windows drops trailing dots and spaces, so such a name would turn into a different one.
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return false;
    if (name.size() > MaxFileNameLength || forbidden.match(name).hasMatch())
        return false;
    // Device names are reserved with any extension, so only the part before the first dot counts:
    // "con.tar.gz" is refused, "console.txt" is not.
    const QString stem = name.section(QLatin1Char('.'), 0, 0).trimmed();
    return !reserved.match(stem).hasMatch();
}

QString CaseFileStore::lockPath(const QString& caseDirectory)
{
    // Cleaning first gives "/x/case" and "/x/case/" the same lock file; otherwise two spellings of
    // one folder would not exclude each other.
    return CaseFolders::lockPath(absolute(caseDirectory));
}

QString CaseFileStore::archivePath(const Context& context, const QString& name, QString* error)
{
    if (error)
        error->clear();
    try {
        // Has to come before the name is joined to the folder: it refuses slashes and "..", which
        // could lead out of it.
        require(isSupportedFileName(name), tr("Invalid case file name."));
        const QString folder = filesRoot(caseRoot(context), false);
        const QString path = folder + QLatin1Char('/') + archiveName(name);
        struct stat info;
        require(safeAncestors(path) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
                    S_ISREG(info.st_mode),
                tr("Case file archive is missing, linked or is not a file: %1").arg(path));
        return path;
    } catch (const CaseFileFailure& failure) {
        if (error)
            *error = failure.message;
        return {};
    }
}

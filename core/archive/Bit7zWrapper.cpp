/*
 * Builds ZIP archives from a list of files, a folder or bytes in memory. The constructor looks up
 * the 7zz program, and the operations here return false without it, even where no password is
 * used. Sources become a list of SourceEntry; an empty password sends them through ZipWriter in
 * this process, any other through SevenZipZipWrite, which runs 7zz. Both ways report progress
 * against the member progressTotal, which has to be set for the sources at hand and must outlive
 * the writer that refers to it.
 */
#include "core/archive/Bit7zWrapper.h"

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/ArchiveSupport.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/ZipIO.h"
#include "core/services/ServiceSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ArchiveSupport;

namespace {

// One file to pack: path is used to open it, entryName is what the archive calls it. Folders get
// no entry of their own, so an empty one leaves no trace.
struct SourceEntry
{
    QString path;
    QString entryName;
};

// Identity of the archive being written, so that it never archives itself.
struct FileIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool valid = false;
};

FileIdentity identityOf(const QString& path)
{
    struct stat info
    {
    };
    // lstat() identifies a link itself and not its target. On failure the result stays invalid,
    // which later excludes nothing.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_dev, info.st_ino, true};
}

struct ListedEntry
{
    QString name;
    struct stat info;
};

// The entries of one folder (hidden ones included), folders first, then by name.
bool listFolder(const QString& folder, QList<ListedEntry>* entries, int* errorCode)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) {
        *errorCode = errno;
        return false;
    }
    const int fd = ::dirfd(dir);
    // readdir() returns null both at the end and on an error, and errno alone tells them apart. It
    // must therefore be 0 before each call, which is why the loop clears it again after work that
    // may have set it.
    errno = 0;
    while (dirent* entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        // The type and inode are read relative to the open folder without following links, so the
        // caller can recognise a link.
        ListedEntry listed{QFile::decodeName(entry->d_name), {}};
        if (::fstatat(fd, entry->d_name, &listed.info, AT_SYMLINK_NOFOLLOW) != 0) {
            // Vanished since it was listed: nothing to archive.
            errno = 0;
            continue;
        }
        entries->append(listed);
        errno = 0;
    }
    const int readError = errno;
    ::closedir(dir);
    if (readError != 0) {
        *errorCode = readError;
        return false;
    }
    // The system returns entries in no fixed order; sorting gives the same entry order for the
    // same content. Names compare by character code, so "B" comes before "a".
    std::sort(entries->begin(), entries->end(), [](const ListedEntry& a, const ListedEntry& b) {
        const bool aDir = S_ISDIR(a.info.st_mode);
        const bool bDir = S_ISDIR(b.info.st_mode);
        if (aDir != bDir)
            return aDir;
        return a.name < b.name;
    });
    return true;
}

// The entry list of a folder: depth first, links skipped, the archive left out.
bool collectArchiveFileAliases(const QString& root, const QString& folder, const FileIdentity& archive,
                               const Bit7zWrapper::ExclusionFilter& filter, QList<SourceEntry>* sources)
{
    QList<ListedEntry> entries;
    int errorCode = 0;
    if (!listFolder(folder, &entries, &errorCode)) {
        qCritical().noquote() << "Bit7zWrapper::compressDirectory cannot list folder" << folder << errnoText(errorCode);
        return false;
    }
    for (const ListedEntry& entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry.name;
        const QString entryName = QDir(root).relativeFilePath(path);
        // Runs before the type is looked at, so a filter that matches a folder such as "db" drops
        // everything below it without listing it. Names are relative to root, not to the current
        // folder.
        if (filter && filter(entryName))
            continue;
        if (S_ISLNK(entry.info.st_mode)) {
            qWarning().noquote() << "Bit7zWrapper::compressDirectory skipped linked entry" << path;
        } else if (S_ISDIR(entry.info.st_mode)) {
            // One unreadable subfolder fails the whole collection, so an archive isn't built from
            // a partial list.
            if (!collectArchiveFileAliases(root, path, archive, filter, sources))
                return false;
        } else if (S_ISREG(entry.info.st_mode)) {
            // Comparing device and inode recognises the archive however its path is spelled, and
            // through a hard link as well.
            if (archive.valid && entry.info.st_dev == archive.device && entry.info.st_ino == archive.inode)
                continue;
            sources->append({path, entryName});
        }
    }
    return true;
}

// Entry name of a listed file: its relative path as given, or its name alone when
// the path is absolute or leaves the current folder.
QString listedEntryName(const QString& path)
{
    // "sub/./a.txt" becomes "sub/a.txt" and "sub/../b.txt" becomes "b.txt", while "../x/c.txt" and
    // "/tmp/c.txt" both become "c.txt". Cleaning first is what brings any leading ".." to the
    // front, where the test finds it.
    const QString cleaned = QDir::cleanPath(path);
    if (QDir::isAbsolutePath(cleaned) || cleaned == QLatin1String("..") || cleaned.startsWith(QLatin1String("../")))
        return QFileInfo(cleaned).fileName();
    return cleaned;
}

// Writes the sources one after the other; false with the reason logged.
bool writeSources(ZipWriter& writer, const QList<SourceEntry>& sources, const QString& context)
{
    // Stops at the first failure and leaves the half-written archive to the caller, which has to
    // discard it.
    for (const SourceEntry& source : sources) {
        const int fd = openSourceFile(source.path);
        if (fd < 0) {
            qCritical().noquote() << context << "failedPath" << source.path << "reason" << errnoText(errno);
            return false;
        }
        const ZipWriter::Status status = writer.addFile(fd, source.entryName);
        ::close(fd);
        // Only a source failure is logged with its path here; for the others the caller reports
        // the writer's errorString().
        if (status == ZipWriter::Status::SourceFailed)
            qCritical().noquote() << context << "failedPath" << source.path << "reason" << writer.errorString();
        if (status != ZipWriter::Status::Ok)
            return false;
    }
    return true;
}

// The sources as an AES-256 ZIP through 7zz, each named by the name 7zz is given
// (relative to the working folder, or absolute for an entry named after the file
// alone). Every source is opened first, as the plain writer would: a missing,
// linked or unreadable one fails the archive before 7zz runs.
bool writeEncryptedSources(const ArchiveLibrary& library, const QString& archivePath, const QList<SourceEntry>& sources,
                           const QStringList& names, const QString& workingDirectory, const QString& password,
                           const Bit7zWrapper::ProgressCallback& progress, quint64& progressTotal,
                           const QString& context, QString* error)
{
    SevenZipZipWrite write;
    write.program = library.sevenZipProgram;
    write.archivePath = archivePath;
    write.password = password;
    write.workingDirectory = workingDirectory;
    write.names = names;
    // Refers to the wrapper's member, so a sum left by an earlier archive has to be cleared first.
    progressTotal = 0;
    for (const SourceEntry& source : sources) {
        const int fd = openSourceFile(source.path);
        struct stat info
        {
        };
        if (fd < 0 || ::fstat(fd, &info) != 0) {
            *error = errnoText(errno);
            qCritical().noquote() << context << "failedPath" << source.path << "reason" << *error;
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        ::close(fd);
        // Records the entry name and size found now as what the finished archive is expected to
        // hold. names and sources run in parallel: the name at one index belongs to the source at
        // the same index.
        write.expected.append({source.entryName, qint64(info.st_size)});
        progressTotal += quint64(info.st_size);
    }
    // PercentProgress keeps a reference to progressTotal, which is complete by now, as the loop
    // has added every size.
    if (progress)
        write.progress = PercentProgress(progressTotal, progress);
    return write.run(error);
}

// The encrypted form of compressDirectory, from the cleaned absolute root on;
// false with the reason.
bool compressDirectoryEncrypted(const ArchiveLibrary& library, const QString& root, const QString& archivePath,
                                const QString& password, const Bit7zWrapper::ProgressCallback& progress,
                                const Bit7zWrapper::ExclusionFilter& filter, quint64& progressTotal, QString* error)
{
    // Nothing may exist at the archive's path, as for the plain writer.
    if (QFileInfo::exists(archivePath) || QFileInfo(archivePath).isSymLink()) {
        *error = QStringLiteral("cannot create archive: ") + errnoText(EEXIST);
        return false;
    }
    QList<SourceEntry> sources;
    // No identity is passed, because the check above made sure that no archive exists yet that the
    // walk could meet.
    if (!collectArchiveFileAliases(root, root, {}, filter, &sources)) {
        *error = QStringLiteral("source folder cannot be read completely");
        return false;
    }
    qInfo().noquote() << "Bit7zWrapper::compressDirectory indexed"
                      << "input" << root << "files" << sources.size();
    if (sources.isEmpty()) {
        // Nothing to encrypt: the empty archive the plain writer makes.
        ZipWriter writer;
        if (writer.create(archivePath, ZipWriter::Compression::Store) && writer.finish())
            return true;
        *error = writer.errorString();
        writer.discard();
        return false;
    }
    // Entry names are relative to root, and root is the working folder handed on below, so 7zz
    // finds the files under the very names it stores.
    QStringList names;
    for (const SourceEntry& source : std::as_const(sources))
        names.append(source.entryName);
    return writeEncryptedSources(library, archivePath, sources, names, root, password, progress, progressTotal,
                                 QStringLiteral("Bit7zWrapper::compressDirectory"), error);
}

// Fixed-width fields from year to millisecond make names sort by time, and UTC avoids the hour
// that local time repeats when clocks go back.
QString fileNameStamp()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + QStringLiteral("UTC");
}

} // namespace

// Returns a new object that the caller owns, or null with *reason set. An unset program path falls
// back to the default. A relative path is refused, so the program found doesn't depend on the
// current folder.
ArchiveLibrary* ArchiveLibrary::load(QString* reason)
{
    QString program = ServiceSettings::value(Bit7zWrapper::SevenZipProgramSetting);
    if (program.isEmpty())
        program = QString::fromLatin1(Bit7zWrapper::DefaultSevenZipProgram);
    const QFileInfo info(program);
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) {
        *reason = QStringLiteral("7-Zip program not found at ") + program;
        return nullptr;
    }
    return new ArchiveLibrary{program};
}

// A failed load is logged and leaves library null. The object can still be constructed, and the
// operations test library before they do anything else.
Bit7zWrapper::Bit7zWrapper(const QString& label, QObject* parent) : QObject(parent)
{
    qDebug().noquote() << "Bit7zWrapper : " << label;
    QString reason;
    library.reset(ArchiveLibrary::load(&reason));
    if (!library)
        qWarning().noquote() << "Bit7zWrapper initialization failed: " + reason;
}

Bit7zWrapper::~Bit7zWrapper() = default;

bool Bit7zWrapper::compressFiles(const QString& archivePath, const QStringList& files, const QString& password,
                                 const ProgressCallback& progress)
{
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    quint64 inputBytes = 0;
    // A missing file adds 0 here and fails later, when it is opened.
    for (const QString& file : files)
        inputBytes += quint64(std::max<qint64>(QFileInfo(pathPrefix + file).size(), 0));
    qInfo().noquote() << "Bit7zWrapper::compressFiles start"
                      << "zip" << archivePath << "fileCount" << files.size() << "inputBytes" << inputBytes
                      << "passwordProtected" << !password.isEmpty();
    auto failed = [&](const QString& reason) {
        qCritical().noquote() << "Bit7zWrapper::compressFiles error"
                              << "zip" << archivePath << "elapsedMs" << timer.elapsed() << reason;
        return false;
    };
    // Comes before anything is created, so a refused password leaves no archive behind. An empty
    // one passes and selects the plain writer below.
    if (!acceptedZipPassword(password))
        return failed(QStringLiteral("Invalid password"));

    QList<SourceEntry> sources;
    for (const QString& file : files)
        sources.append({pathPrefix + file, listedEntryName(file)});
    if (!password.isEmpty()) {
        // 7zz names an entry after a relative path as given and after the file
        // alone for an absolute one.
        QStringList names;
        // "sub/a.txt" is passed as it is and resolved from the current folder. "/tmp/b.txt" was
        // shortened to "b.txt", which 7zz would not find there, so its absolute path is passed and
        // 7zz reduces it to the same entry name.
        for (const SourceEntry& source : std::as_const(sources))
            names.append(source.entryName.contains(QLatin1Char('/')) ? source.entryName
                                                                     : QFileInfo(source.path).absoluteFilePath());
        QString reason;
        if (!writeEncryptedSources(*library, pathPrefix + archivePath, sources, names, QDir::currentPath(), password,
                                   progress, progressTotal, QStringLiteral("Bit7zWrapper::compressFiles"), &reason))
            return failed(reason);
    } else {
        ZipWriter writer;
        if (!writer.create(pathPrefix + archivePath, ZipWriter::Compression::Store))
            return failed(writer.errorString());
        progressTotal = inputBytes;
        if (progress)
            writer.progress = PercentProgress(progressTotal, progress);
        // finish() runs only after all sources were written. The reason is fetched before
        // discard(), so that nothing the clean-up does can replace it.
        if (!writeSources(writer, sources, QStringLiteral("Bit7zWrapper::compressFiles")) || !writer.finish()) {
            const QString reason = writer.errorString();
            writer.discard();
            return failed(reason);
        }
    }
    qInfo().noquote() << "Bit7zWrapper::compressFiles done"
                      << "zip" << archivePath << "archiveBytes" << QFileInfo(archivePath).size() << "elapsedMs"
                      << timer.elapsed();
    return true;
}

bool Bit7zWrapper::compressDirectory(const QString& directory, const QString& archivePath, const QString& password,
                                     const ProgressCallback& progress)
{
    return compressDirectory(directory, archivePath, password, progress, {});
}

// lastCompressionFailure is cleared on entry and set on the failure paths, so after a success it
// is empty and after a failure it belongs to this call. The filter gets names relative to the
// folder and returns true for what is to be left out; an empty filter keeps everything.
bool Bit7zWrapper::compressDirectory(const QString& directory, const QString& archivePath, const QString& password,
                                     const ProgressCallback& progress, const ExclusionFilter& filter)
{
    lastCompressionFailure.clear();
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        lastCompressionFailure = QStringLiteral("the archive library is not loaded");
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    // These figures serve the log. They include files that the filter drops later, so progress
    // doesn't use them.
    const FsStats stats = collectFsStats(directory);
    qInfo().noquote() << "Bit7zWrapper::compressDirectory"
                      << "start"
                      << "path" << directory << "files" << stats.files << "dirs" << stats.folders << "bytes"
                      << stats.bytes;
    qInfo().noquote() << "Bit7zWrapper::compressDirectory output"
                      << "outFile" << archivePath << "passwordProtected" << !password.isEmpty();
    qDebug().noquote() << "compressDirectory : " << directory << archivePath;
    auto failed = [&](const QString& reason) {
        qCritical().noquote() << "Bit7zWrapper::compressDirectory error"
                              << "input" << directory << "outFile" << archivePath << reason;
        lastCompressionFailure = reason;
        return false;
    };
    if (!acceptedZipPassword(password))
        return failed(QStringLiteral("Invalid password"));

    // Entry paths are built by adding a slash and a name to root, so it must be absolute and
    // without a closing slash: "/data/a/" becomes "/data/a". This also lets isSymLink() below
    // judge the folder's own name and not what it points to.
    const QString root = QDir::cleanPath(QFileInfo(pathPrefix + directory).absoluteFilePath());
    const QFileInfo rootInfo(root);
    if (!rootInfo.exists() || !rootInfo.isDir() || rootInfo.isSymLink()) {
        qCritical().noquote() << "Bit7zWrapper::compressDirectory refused unsafe input" << directory;
        lastCompressionFailure = QStringLiteral("the folder is missing, no folder or a link");
        return false;
    }
    if (!password.isEmpty()) {
        QString reason;
        if (!compressDirectoryEncrypted(*library, root, pathPrefix + archivePath, password, progress, filter,
                                        progressTotal, &reason))
            return failed(reason);
    } else {
        ZipWriter writer;
        if (!writer.create(pathPrefix + archivePath, ZipWriter::Compression::Store))
            return failed(writer.errorString());
        QList<SourceEntry> sources;
        // Taken after create(), so that the archive can be identified when it is written into the
        // very folder being packed, such as "/data/a/a.zip" for "/data/a". With the two steps
        // swapped, the walk could not recognise it and the archive might take itself in.
        if (!collectArchiveFileAliases(root, root, identityOf(pathPrefix + archivePath), filter, &sources)) {
            writer.discard();
            return failed(QStringLiteral("source folder cannot be read completely"));
        }
        qInfo().noquote() << "Bit7zWrapper::compressDirectory indexed"
                          << "input" << directory << "files" << sources.size();
        // Summed over the collected sources, not taken from stats: if the folder holds 100 bytes
        // and the filter drops 40, the total is 60 and progress can still reach 100 percent.
        progressTotal = 0;
        for (const SourceEntry& source : sources)
            progressTotal += quint64(std::max<qint64>(QFileInfo(source.path).size(), 0));
        if (progress)
            writer.progress = PercentProgress(progressTotal, progress);
        if (!writeSources(writer, sources, QStringLiteral("Bit7zWrapper::compressDirectory")) || !writer.finish()) {
            const QString reason = writer.errorString();
            writer.discard();
            return failed(reason);
        }
    }
    qInfo().noquote() << "Bit7zWrapper::compressDirectory done"
                      << "input" << directory << "outFile" << archivePath << "inputFiles" << stats.files << "inputBytes"
                      << stats.bytes << "archiveBytes" << QFileInfo(archivePath).size() << "elapsedMs"
                      << timer.elapsed();
    return true;
}

// Writes the archive beside fileName, which supplies the folder and the entry name but is never
// read itself. "/data/report.tar.gz" gives an archive whose name is the time stamp followed by
// "-report.zip", as baseName() ends at the first dot, while the entry inside keeps the full
// "report.tar.gz". *archivePath is set on success only and may be null.
bool Bit7zWrapper::zipByteArray(const QByteArray& data, const QString& password, const QString& fileName,
                                QString* archivePath)
{
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return false;
    }
    const QFileInfo info(fileName);
    const QString path =
        info.absolutePath() + QLatin1Char('/') + fileNameStamp() + QLatin1Char('-') + info.baseName() + ".zip";
    if (!acceptedZipPassword(password)) {
        qCritical().noquote() << "zipByteArray"
                              << "Invalid password";
        return false;
    }
    if (!password.isEmpty()) {
        // The bytes reach 7zz through a memory file it inherits, behind a link
        // named after the entry in a private folder.
        const int fd = memoryFile(data, "zip-byte-array");
        // Deleted with its link when this function returns.
        QTemporaryDir staging;
        const QString link = staging.filePath(info.fileName());
        SevenZipZipWrite write;
        write.program = library->sevenZipProgram;
        write.archivePath = pathPrefix + path;
        write.password = password;
        write.deflate = true;
        write.workingDirectory = staging.path();
        write.names = {info.fileName()};
        // The size comes from the bytes in memory, since the link would report its own.
        write.expected = {{info.fileName(), data.size()}};
        write.inheritedDescriptor = fd;
        // Stands for a failure before run(), which gets the same string to put its own reason in.
        QString reason = QStringLiteral("cannot stage the data");
        // Each step runs only if the one before succeeded. /proc/self is resolved by the process
        // that opens the link, so the number has to be the descriptor's number inside 7zz, not fd.
        // Opening it that way starts reading at the first byte, although writing left fd at the
        // end. The link dangles or points elsewhere for this process, which link() doesn't mind.
        const bool written =
            fd >= 0 && staging.isValid() &&
            QFile::link(QStringLiteral("/proc/self/fd/%1").arg(SevenZipProcess::ChildDescriptor), link) &&
            write.run(&reason);
        // Closed after run(), as the memory file has to be there while 7zz is started and reads
        // it.
        if (fd >= 0)
            ::close(fd);
        if (!written) {
            qCritical().noquote() << "zipByteArray" << reason;
            return false;
        }
        if (archivePath)
            *archivePath = path;
        return true;
    }
    ZipWriter writer;
    // Entries are deflated here, as in the encrypted branch, whereas files and folders are stored
    // uncompressed by the plain writer. The chain stops at the first failing step, whose reason
    // errorString() then gives.
    if (!writer.create(pathPrefix + path, ZipWriter::Compression::Deflate) ||
        writer.addData(data, info.fileName()) != ZipWriter::Status::Ok || !writer.finish()) {
        qCritical().noquote() << "zipByteArray" << writer.errorString();
        writer.discard();
        return false;
    }
    if (archivePath)
        *archivePath = path;
    return true;
}

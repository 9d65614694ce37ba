/*
 * Supplies the file-level groundwork for reading sources and writing archives and extracted files:
 * counting, progress, path checks, descriptors and disk space. SafeOutput is the part with state.
 * Its calls run open(), then makeFolder() or beginFile() and finishFile() per entry, then
 * commit(), with rollback() for giving up. Files move from a File object into the list finished
 * and from there, once renamed, into placedNew if nothing was there before; rollback() relies on
 * these lists to know what it may remove.
 */
#include "core/archive/ArchiveSupport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/archive/ZipIO.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace ArchiveSupport {

namespace {

// Adds to stats, so one object gathers the whole recursion. The link test has to come first,
// because isDir() and isFile() answer for a link's target and a link to a parent folder would
// recurse. Pipes and devices match no branch and aren't counted.
void walkStats(const QString& folder, FsStats& stats)
{
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::DirsFirst | QDir::Name);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            qWarning().noquote() << "Bit7zWrapper statistics skipped linked entry" << entry.absoluteFilePath();
        } else if (entry.isDir()) {
            ++stats.folders;
            walkStats(entry.absoluteFilePath(), stats);
        } else if (entry.isFile()) {
            ++stats.files;
            stats.bytes += quint64(entry.size());
        }
    }
}

} // namespace

FsStats collectFsStats(const QString& path)
{
    FsStats stats;
    const QFileInfo info(path);
    // Tested before exists(), which follows links and would report a dangling one as missing. A
    // folder passed in isn't counted itself, just what lies below it.
    if (info.isSymLink()) {
        qWarning().noquote() << "Bit7zWrapper statistics skipped linked path" << path;
        return stats;
    }
    if (!info.exists())
        return stats;
    if (info.isFile()) {
        stats.files = 1;
        stats.bytes = quint64(info.size());
        return stats;
    }
    walkStats(info.absoluteFilePath(), stats);
    return stats;
}

PercentProgress::PercentProgress(quint64& total, std::function<bool(quint64)> callback)
    : total(total), callback(std::move(callback))
{}

// With a total of 200, done values of 50, 51 and 52 give 25, 25 and 26, so the callback runs for
// the first and the last. Its result is handed back, while a skipped call returns true. The total
// is held by reference: it must outlive this object, and a later change to it takes effect on the
// next call.
bool PercentProgress::operator()(quint64 done)
{
    if (total == 0 || !callback)
        return true;
    const quint64 percent = std::min<quint64>(done * 100 / total, 100);
    if (qint64(percent) == lastPercent)
        return true;
    lastPercent = qint64(percent);
    return callback(percent);
}

bool resolveArchiveItemOutputPath(const QString& entryPath, const QString& destination, QString* output)
{
    QString path = entryPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Checked before cleanPath(), which would turn "a/../b" into "b" and hide the parent step.
    // Whole parts are compared, so a name like "a..b" passes. Backslashes count as separators by
    // now, so "a\..\b" is caught too.
    if (path.split(QLatin1Char('/')).contains(QStringLiteral(".."))) {
        qCritical().noquote() << "Bit7zWrapper::extractDirectory unsafe parent path component" << entryPath;
        return false;
    }
    const QString cleaned = QDir::cleanPath(path);
    const bool absolute = cleaned.startsWith(QLatin1Char('/')) || QDir::isAbsolutePath(cleaned);
    // A NUL character would end the path early once it reaches a system call, so the file opened
    // would differ from the one checked.
    if (cleaned.isEmpty() || cleaned == QLatin1String(".") || cleaned == QLatin1String("..") ||
        cleaned.startsWith(QLatin1String("../")) || absolute || cleaned.contains(QChar(0))) {
        qCritical().noquote() << "Bit7zWrapper::extractDirectory unsafe archive entry path" << entryPath;
        return false;
    }
    QString base = QDir::cleanPath(QDir(destination).absolutePath());
    const QString target = QDir::cleanPath(base + QLatin1Char('/') + cleaned);
    // The closing slash makes the prefix test stop at a folder border: without it "/out2/x" would
    // pass as lying below "/out". The root folder already ends in one.
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    if (!target.startsWith(base)) {
        qCritical().noquote() << "Bit7zWrapper::extractDirectory archive entry escapes destination" << entryPath
                              << "destination" << base;
        return false;
    }
    if (output)
        *output = target;
    return true;
}

int openSourceFile(const QString& path)
{
    // O_NONBLOCK lets the open of a pipe without a writer return at once, so that the type test
    // below can reject it. For a link, O_NOFOLLOW makes the open fail with ELOOP.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        // The zeroed info has no file type, so a failed fstat() ends as EINVAL. errno is set after
        // close(), which could overwrite it.
        const int code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = code;
        return -1;
    }
    return fd;
}

// The range runs from space to tilde; a tab or "é" is refused. An empty password passes, and
// callers take it to mean no encryption.
bool acceptedZipPassword(const QString& password)
{
    return std::all_of(password.cbegin(), password.cend(),
                       [](QChar c) { return c.unicode() >= 0x20 && c.unicode() <= 0x7e; });
}

// The caller owns the descriptor and closes it. Its position is left at the end of the data, and
// close-on-exec means a child program doesn't get it unless it is handed over explicitly.
int memoryFile(const QByteArray& data, const char* name)
{
    const int fd = ::memfd_create(name, MFD_CLOEXEC);
    if (fd >= 0 && !writeAll(fd, data.constData(), data.size(), nullptr)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

QString errnoText(int code)
{
    return QString::fromLocal8Bit(strerror(code));
}

// A short write continues where it stopped: of 10 bytes, a first write of 6 leaves data + 6 and 4
// bytes for the next. A result of 0 is treated as EIO, since repeating it might never end. A size
// of 0 succeeds without a write.
bool writeAll(int fd, const char* data, qsizetype size, QString* error)
{
    qsizetype written = 0;
    while (written < size) {
        const ssize_t count = ::write(fd, data + written, size_t(size - written));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (error)
                *error = errnoText(count < 0 ? errno : EIO);
            return false;
        }
        written += count;
    }
    return true;
}

// Closes the descriptor and removes nothing. A caller that gives up has to call rollback() itself,
// or finished files stay under their temporary names.
SafeOutput::~SafeOutput()
{
    if (rootFd >= 0)
        ::close(rootFd);
}

bool SafeOutput::open(const QString& destination)
{
    // The outermost missing folder is remembered, so that a roll-back removes
    // exactly the folders made here.
    QString missing;
    for (QString path = QDir::cleanPath(QDir(destination).absolutePath());; path = QFileInfo(path).absolutePath()) {
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) == 0 || path == QLatin1String("/"))
            break;
        missing = path;
    }
    if (!QDir().mkpath(destination)) {
        error = QStringLiteral("cannot create destination ") + destination;
        return false;
    }
    if (!missing.isEmpty()) {
        // Walks up from the destination to the outermost missing folder; prepending leaves the
        // list with the outermost first.
        for (QString path = QDir::cleanPath(QDir(destination).absolutePath());; path = QFileInfo(path).absolutePath()) {
            createdRoots.prepend(path);
            if (path == missing)
                break;
        }
    }
    rootFd = ::open(QFile::encodeName(destination).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0) {
        error = QStringLiteral("cannot open destination: ") + errnoText(errno);
        return false;
    }
    return true;
}

// Descends one part at a time and returns a descriptor the caller must close, or -1. It starts
// from a duplicate of rootFd, so each step can close the folder it leaves while rootFd stays open;
// empty parts give that duplicate.
int SafeOutput::openFolder(const QStringList& parts, bool create)
{
    int fd = ::dup(rootFd);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (fd < 0)
            break;
        const QByteArray name = QFile::encodeName(parts.at(i));
        if (create) {
            // Folders made here are noted by their path from the root, such as [a, b] for the
            // second part of a/b/c. One that was there already isn't noted, so rollback() leaves
            // it alone.
            if (::mkdirat(fd, name.constData(), 0755) == 0) {
                createdFolders.append(parts.mid(0, i + 1));
            } else if (errno != EEXIST) {
                error = parts.at(i) + QStringLiteral(": ") + errnoText(errno);
                ::close(fd);
                return -1;
            }
        }
        // EEXIST above may also mean a file or a link of that name; these flags make the open fail
        // for both.
        const int child = ::openat(fd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (child < 0)
            error = parts.at(i) + QStringLiteral(": ") + errnoText(errno);
        ::close(fd);
        fd = child;
    }
    return fd;
}

bool SafeOutput::makeFolder(const QString& relativePath)
{
    const int fd = openFolder(relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts), true);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Drops a file that finishFile() did not take over, for example after a failed write. An empty
// temporaryName means there is nothing to remove. parentFd is closed last because unlinkat() needs
// it.
SafeOutput::File::~File()
{
    if (fd >= 0)
        ::close(fd);
    if (!temporaryName.isEmpty())
        ::unlinkat(parentFd, temporaryName.constData(), 0);
    if (parentFd >= 0)
        ::close(parentFd);
}

// Expects a fresh File, since the loop below doesn't run when fd is already set.
bool SafeOutput::beginFile(const QString& relativePath, File* file)
{
    QStringList parts = relativePath.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty()) {
        error = QStringLiteral("empty path");
        return false;
    }
    const QString name = parts.takeLast();
    file->parentFd = openFolder(parts, true);
    if (file->parentFd < 0)
        return false;
    file->folder = parts;
    file->finalName = QFile::encodeName(name);
    // "a.txt" in process 4711 is written as ".a.txt.extracting-4711-0". If the archive holds
    // "a.txt" twice, the first temporary file still exists, O_EXCL reports EEXIST and the second
    // gets "-1". Cutting the name to 64 bytes keeps a long one within the usual limit of 255.
    // Errors other than EEXIST end the loop.
    for (int attempt = 0; attempt < 100 && file->fd < 0; ++attempt) {
        const QByteArray candidate = "." + file->finalName.left(64) + ".extracting-" + QByteArray::number(::getpid()) +
                                     "-" + QByteArray::number(attempt);
        file->fd =
            ::openat(file->parentFd, candidate.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (file->fd >= 0)
            file->temporaryName = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (file->fd < 0) {
        error = name + QStringLiteral(": ") + errnoText(errno);
        return false;
    }
    return true;
}

bool SafeOutput::finishFile(File* file)
{
    // close() can report a write error that was delayed until now. The descriptor is given up in
    // either case, so fd is reset before the test to keep the destructor from closing it again. On
    // failure temporaryName stays set and the destructor removes the file.
    const bool closed = ::close(file->fd) == 0;
    file->fd = -1;
    if (!closed) {
        error = QFile::decodeName(file->finalName) + QStringLiteral(": ") + errnoText(errno);
        return false;
    }
    finished.append({file->folder, file->temporaryName, file->finalName});
    file->temporaryName.clear(); // now owned by this output
    return true;
}

// Takes files in the order they were finished, so for duplicate names the last one stays. Folders
// are reopened by name, which keeps the number of open descriptors from growing with the number of
// files. If the second of three renames fails, finished still holds the second and third,
// placedNew holds the first if it was new, and rollback() can treat each correctly.
bool SafeOutput::commit()
{
    while (!finished.isEmpty()) {
        const Placed file = finished.first();
        const int parent = openFolder(file.folder, false);
        if (parent < 0)
            return false;
        struct stat info
        {
        };
        // Has to be asked before the rename, after which the name exists either way.
        const bool existed = ::fstatat(parent, file.finalName.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        const bool renamed =
            ::renameat(parent, file.temporaryName.constData(), parent, file.finalName.constData()) == 0;
        // Saved before close(), which may change errno.
        const int code = errno;
        ::close(parent);
        if (!renamed) {
            error = QFile::decodeName(file.finalName) + QStringLiteral(": ") + errnoText(code);
            return false;
        }
        finished.removeFirst();
        if (!existed)
            placedNew.append(file);
    }
    return true;
}

// Files go first, then folders, because a folder can be removed just when it is empty; one that
// holds anything else stays, as failed removals are ignored. A second call returns at once, since
// rootFd is -1 by then.
void SafeOutput::rollback()
{
    if (rootFd < 0)
        return;
    auto removeIn = [this](const QStringList& folder, const QByteArray& name, int flags) {
        const int parent = openFolder(folder, false);
        if (parent < 0)
            return;
        ::unlinkat(parent, name.constData(), flags);
        ::close(parent);
    };
    for (const Placed& file : std::as_const(finished))
        removeIn(file.folder, file.temporaryName, 0);
    for (const Placed& file : std::as_const(placedNew))
        removeIn(file.folder, file.finalName, 0);
    finished.clear();
    placedNew.clear();
    // Parents were recorded before their children, so going backwards removes the deepest folder
    // first.
    for (auto it = createdFolders.crbegin(); it != createdFolders.crend(); ++it)
        removeIn(it->mid(0, it->size() - 1), QFile::encodeName(it->last()), AT_REMOVEDIR);
    createdFolders.clear();
    ::close(rootFd);
    rootFd = -1;
    for (auto it = createdRoots.crbegin(); it != createdRoots.crend(); ++it)
        ::rmdir(QFile::encodeName(*it).constData());
    createdRoots.clear();
}

bool hasSpaceFor(const QString& destination, quint64 bytes, QString* error, bool* tooLarge)
{
    if (tooLarge)
        *tooLarge = false;
    QString folder = QDir::cleanPath(QDir(destination).absolutePath());
    struct statvfs space
    {
    };
    // Climbs to the nearest folder that can be queried, as the destination may not exist yet.
    while (::statvfs(QFile::encodeName(folder).constData(), &space) != 0) {
        if (folder == QLatin1String("/")) {
            *error = QStringLiteral("cannot read the free space at ") + destination + QStringLiteral(": ") +
                     errnoText(errno);
            return false;
        }
        folder = QFileInfo(folder).absolutePath();
    }
    bool valid = false;
    const quint64 margin = ServiceSettings::value(ServiceSettings::ExtractionFreeSpaceMarginBytes).toULongLong(&valid);
    const quint64 available = quint64(space.f_bavail) * quint64(space.f_frsize);
    // With 500 bytes free and a margin of 200 the bound is 300, so 300 bytes pass and 301 don't. A
    // margin above the free space gives 0 and avoids an unsigned wrap.
    const quint64 bound = available > margin ? available - margin : 0;
    if (!valid || bytes > bound) {
        // A margin setting that is no number also refuses, but leaves *tooLarge false, so the
        // caller can tell it from a real lack of space.
        if (tooLarge)
            *tooLarge = valid;
        *error = QStringLiteral("not enough disk space: the archive holds %1 bytes, %2 bytes are free at %3 and %4 "
                                "must stay free")
                     .arg(bytes)
                     .arg(available)
                     .arg(folder)
                     .arg(margin);
        return false;
    }
    return true;
}

ArchiveReadError readError(ZipFailure failure, const QString& message)
{
    ArchiveReadError error;
    error.message = message;
    switch (failure) {
    case ZipFailure::Damaged:
        error.kind = ArchiveReadError::Damaged;
        break;
    case ZipFailure::WrongPassword:
        error.kind = ArchiveReadError::WrongPassword;
        break;
    case ZipFailure::Oversized:
        error.kind = ArchiveReadError::TooLarge;
        break;
    default:
        error.kind = ArchiveReadError::Other;
    }
    return error;
}

} // namespace ArchiveSupport

/*
 * Keeps two umasks apart: the narrow one the process runs under, and the one it replaced, which is
 * stored once in an atomic. Exported files and folders get their modes by an explicit chmod worked
 * out from the replaced mask, because whatever is created under the narrow one starts as its
 * owner's alone. Until restrictProcess has run, the current umask stands in for the replaced one.
 * Failures come back as false, with a reason where the caller gave a place for it, and changes
 * made before the failure stay.
 */
#include "core/process/PrivateFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// -1 until `restrictProcess` ran.
std::atomic<int> startedMask{-1};

// Reads the umask without changing it (Linux 4.7 and later), else sets it back at once.
mode_t currentUmask()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal: "0022" becomes 022, that is 18. The six characters skipped
                // are "Umask:" itself.
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return mode_t(mask);
            }
        }
    }
    // umask can be read only by setting it. The narrow mask is the one set for that moment, so a
    // file that another thread creates between the two calls gets fewer rights, not more.
    const mode_t mask = ::umask(PrivateFiles::OwnerOnlyUmask);
    ::umask(mask);
    return mask;
}

bool publishOne(const QString& path, mode_t mask, QString* error)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(path);
    // lstat looks at a link itself. chmod would follow it and change a target that may lie outside
    // the exported tree, so links are left before that point.
    if (::lstat(name.constData(), &info) != 0) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (S_ISLNK(info.st_mode))
        return true;
    // The owner's execute bit tells a program from another file. Under a started umask of 022, a
    // file of 0600 becomes 0644, and a program or folder of 0700 becomes 0755.
    const bool searchable = S_ISDIR(info.st_mode) || (info.st_mode & S_IXUSR);
    const mode_t mode = (searchable ? 0777 : 0666) & ~mask;
    if (::chmod(name.constData(), mode) != 0) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return true;
}

// The modes of a new folder under the started umask.
mode_t userFolderMode()
{
    return 0777 & ~PrivateFiles::startedUmask();
}

} // namespace

void PrivateFiles::restrictProcess()
{
    const mode_t previous = ::umask(OwnerOnlyUmask);
    // The exchange succeeds only while the stored value is still -1. A second call finds 077 as
    // the previous mask and must not store it over the real one.
    int unset = -1;
    startedMask.compare_exchange_strong(unset, int(previous));
}

mode_t PrivateFiles::startedUmask()
{
    const int mask = startedMask.load();
    return mask >= 0 ? mode_t(mask) : currentUmask();
}

bool PrivateFiles::publish(const QString& path, QString* error)
{
    const mode_t mask = startedUmask();
    if (!publishOne(path, mask, error))
        return false;
    // isDir follows links, so a link to a folder needs its own test, or the walk below would enter
    // its target.
    if (!QFileInfo(path).isDir() || QFileInfo(path).isSymLink())
        return true;
    // Without Hidden and System, dot files and broken links would be passed over. Links to folders
    // are listed but not entered, as FollowSymlinks is not set.
    QDirIterator entries(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        if (!publishOne(entries.next(), mask, error))
            return false;
    }
    return true;
}

bool PrivateFiles::makeUserFolder(const QString& path, QString* error, int* errorNumber)
{
    const auto fail = [error, errorNumber](const QString& reason, int code) {
        if (error)
            *error = reason;
        if (errorNumber)
            *errorNumber = code;
        return false;
    };
    // The folders that are missing, from the outermost in.
    QStringList missing;
    QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    while (!QFileInfo(folder).exists() && !QFileInfo(folder).isSymLink()) {
        missing.prepend(folder);
        const QString parent = QFileInfo(folder).absolutePath();
        if (parent == folder)
            break;
        folder = parent;
    }
    // The climb ended at the innermost path that is there. If that is a file or a broken link, the
    // call fails before it has made anything.
    if (!QFileInfo(folder).isDir())
        return fail(QStringLiteral("%1 is not a folder").arg(folder), ENOTDIR);
    const mode_t mode = userFolderMode();
    for (const QString& made : std::as_const(missing)) {
        const QByteArray name = QFile::encodeName(made);
        // The process umask cuts the mode given to mkdir, but not the one given to chmod, so the
        // final mode needs the second call. Until then the folder is its owner's alone.
        if (::mkdir(name.constData(), 0700) != 0) {
            // Saved at once, since the calls that follow may change errno.
            const int code = errno;
            // Made meanwhile by another: it keeps its modes.
            if (code == EEXIST && QFileInfo(made).isDir())
                continue;
            return fail(QStringLiteral("%1: %2").arg(made, QString::fromLocal8Bit(std::strerror(code))), code);
        }
        if (::chmod(name.constData(), mode) != 0) {
            const int code = errno;
            return fail(QStringLiteral("%1: %2").arg(made, QString::fromLocal8Bit(std::strerror(code))), code);
        }
    }
    return true;
}

bool PrivateFiles::publishMadeFolder(const QString& folder, QString* error)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(folder);
    const auto fail = [error, &folder](const QString& reason) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(folder, reason);
        return false;
    };
    if (::lstat(name.constData(), &info) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The comparison covers the set-id and sticky bits too, so only exactly 0700 passes and 02700
    // is refused. A link fails the folder test, as lstat does not follow it.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 07777) != (0777 & ~OwnerOnlyUmask))
        return fail(QStringLiteral("not a folder made here"));
    if (::chmod(name.constData(), userFolderMode()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    return true;
}

bool PrivateFiles::makeOwnerOnly(const QString& folder)
{
    struct stat info
    {
    };
    const QByteArray name = QFile::encodeName(folder);
    // stat follows links here, unlike in publishMadeFolder: a link to a folder of this user's is
    // accepted, and chmod then changes that folder.
    if (folder.isEmpty() || ::stat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid())
        return false;
    return (info.st_mode & 07777) == S_IRWXU || ::chmod(name.constData(), S_IRWXU) == 0;
}

bool PrivateFiles::copy(const QString& source, const QString& target)
{
    // QFile::copy does not overwrite an existing target and gives the copy the source's
    // permissions, so they are narrowed afterwards. False can therefore also mean that the copy is
    // there but kept those permissions.
    return QFile::copy(source, target) && QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

/*
 * Clears away what interrupted operations left behind, working on open folder descriptors instead
 * of repeated path lookups. The public functions open the starting folder, judge each entry by
 * name, kind and owner, and pass the removal to leftoverRemoveAt, which audits every attempt. A
 * starting folder that does not exist counts as already cleared. Links and entries of other users
 * are not removed.
 */
#include "core/sealing/LeftoverRemoval.h"

#include "core/archive/SevenZipZipFolder.h"
#include "core/records/CheckedFile.h"
#include "core/records/NamespaceStep.h"
#include "core/sealing/ActionAudit.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace LeftoverRemoval {

namespace {

QStringList leftoverEntryNames(int folderFd)
{
    QStringList names;
    // closedir() also closes the descriptor given to fdopendir(), so a duplicate is used and the
    // caller's stays open. Both share one read position, so a second listing of the same
    // descriptor would start where the first ended.
    const int listing = ::dup(folderFd);
    if (listing < 0)
        return names;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return names;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // Following "..", a recursive removal would climb out of its folder.
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

// The kind of an entry seen from its folder (0 when absent), and whether this user owns it.
mode_t leftoverKind(int folderFd, const QString& name, bool* own)
{
    struct stat info
    {
    };
    // Without following links, a link reports its own kind and so never passes as a file or
    // folder. *own is written only on success, so callers start it at false.
    if (::fstatat(folderFd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    *own = info.st_uid == ::geteuid();
    // Keeps the type bits alone: octal 100644 becomes 100000, which is S_IFREG.
    return info.st_mode & S_IFMT;
}

// Takes flags 0 for a file and AT_REMOVEDIR for a folder, which must be empty by then. The path is
// used only for the records; the removal itself goes by descriptor and name.
bool leftoverRemoveAt(int folderFd, const QString& folder, const QString& name, int flags, const Audit& audit)
{
    const QString path = folder + QLatin1Char('/') + name;
    QJsonObject details = ActionAudit::ids(path);
    details.insert(QStringLiteral("origin"), QStringLiteral("program"));
    details.insert(QStringLiteral("reason"), audit.reason);
    details.insert(QStringLiteral("artifact"), name);
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    const bool removed = ::unlinkat(folderFd, QFile::encodeName(name).constData(), flags) == 0;
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    details.insert(QStringLiteral("result"), removed ? QStringLiteral("removed") : QStringLiteral("failed"));
    // Written for failures too, with the outcome in "result".
    ActionAudit::write(audit.event, details);
    if (!removed)
        qWarning().noquote() << "Could not remove the leftover of an interrupted operation" << path;
    return removed;
}

int leftoverOpenFolder(int parentFd, const QString& name)
{
    // O_NOFOLLOW and O_DIRECTORY make the open fail if the entry has become a link or a file since
    // its kind was read.
    return ::openat(parentFd, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int leftoverOpenPath(const QString& folder)
{
    // The starting folder, unlike the entries inside it, may be reached through a link.
    return ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool leftoverRemoveTreeAt(int parentFd, const QString& parent, const QString& name, const Audit& audit)
{
    const int fd = leftoverOpenFolder(parentFd, name);
    if (fd < 0)
        return false;
    const QString folder = parent + QLatin1Char('/') + name;
    bool ok = true;
    for (const QString& entry : leftoverEntryNames(fd)) {
        bool own = false;
        const mode_t kind = leftoverKind(fd, entry, &own);
        if (kind == S_IFREG && own) {
            // The removal stands before "&& ok" on purpose: the other way round, the first failure
            // would stop all later removals.
            ok = leftoverRemoveAt(fd, folder, entry, 0, audit) && ok;
        } else if (kind == S_IFDIR && own) {
            ok = leftoverRemoveTreeAt(fd, folder, entry, audit) && ok;
        } else {
            qWarning().noquote() << "Left an entry that is not a file or folder of this user" << folder + '/' + entry;
            ok = false;
        }
    }
    ::close(fd);
    // The folder itself is tried only when everything in it went; otherwise it stays with the
    // remaining entries.
    return ok && leftoverRemoveAt(parentFd, parent, name, AT_REMOVEDIR, audit);
}

// Runs the work on the open folder; true when the folder is not there.
bool leftoverInFolder(const QString& folder, const std::function<bool(int)>& work)
{
    const int fd = leftoverOpenPath(folder);
    // errno is read straight after the failed open. Only a missing folder counts as done; a denied
    // one, for example, gives false.
    if (fd < 0)
        return errno == ENOENT;
    const bool ok = work(fd);
    ::close(fd);
    return ok;
}

} // namespace

// The same prefix and id always give the same name, so a later run can work out what an
// interrupted one had created without any stored note.
QString derivedName(const QString& prefix, const QString& id)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray digest = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256);
    QString name = prefix;
    // Each of the first six digest bytes picks one of 62 characters: 200 % 62 is 14, which gives
    // 'O'. The cast to quint8 keeps bytes above 127 from becoming negative indexes.
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[quint8(digest.at(i)) % 62]);
    return name;
}

bool removeFiles(const QString& folder, const QStringList& names, const Audit& audit)
{
    return leftoverInFolder(folder, [&](int fd) {
        bool ok = true;
        for (const QString& name : names) {
            bool own = false;
            const mode_t kind = leftoverKind(fd, name, &own);
            if (kind == S_IFREG && own) {
                ok = leftoverRemoveAt(fd, folder, name, 0, audit) && ok;
            } else if (kind != 0) {
                // Reached for folders, links and files of other users; a name that is absent has
                // kind 0 and counts as done.
                qWarning().noquote() << "Left an entry that is not a file of this user" << folder + '/' + name;
                ok = false;
            }
        }
        return ok;
    });
}

bool removeTemporaries(const QString& folder, const QStringList& targetNames, const Audit& audit)
{
    return leftoverInFolder(folder, [&](int fd) {
        bool ok = true;
        for (const QString& name : leftoverEntryNames(fd)) {
            const bool temporary = std::any_of(targetNames.cbegin(), targetNames.cend(), [&](const QString& target) {
                return CheckedFileWriter::isTemporaryNameOf(name, target);
            });
            bool own = false;
            // A matching name alone is not enough; a link, a folder or another user's entry is
            // passed over without lowering the result.
            if (temporary && leftoverKind(fd, name, &own) == S_IFREG && own)
                ok = leftoverRemoveAt(fd, folder, name, 0, audit) && ok;
        }
        return ok;
    });
}

bool removeArchiveWriterFolders(const QString& folder, const QStringList& targetNames, const Audit& audit)
{
    const QStringList written{QLatin1String(SevenZipZipFolder::ArchiveName),
                              QLatin1String(SevenZipZipFolder::NameListName)};
    return leftoverInFolder(folder, [&](int fd) {
        bool ok = true;
        for (const QString& name : leftoverEntryNames(fd)) {
            const QString archive = SevenZipZipFolder::archiveNameOf(name);
            // Two name tests must agree: the folder name has to yield an archive name, and that
            // has to be a temporary name of one of the targets.
            const bool writer =
                !archive.isEmpty() && std::any_of(targetNames.cbegin(), targetNames.cend(), [&](const QString& target) {
                    return CheckedFileWriter::isTemporaryNameOf(archive, target);
                });
            bool own = false;
            if (!writer || leftoverKind(fd, name, &own) != S_IFDIR || !own)
                continue;
            const int inner = leftoverOpenFolder(fd, name);
            if (inner < 0) {
                ok = false;
                continue;
            }
            const QString path = folder + QLatin1Char('/') + name;
            const QStringList entries = leftoverEntryNames(inner);
            // All entries are checked before the first is removed, so a folder with anything
            // unexpected stays complete. An empty folder passes and is removed.
            const bool expected = std::all_of(entries.cbegin(), entries.cend(), [&](const QString& entry) {
                bool entryOwn = false;
                return written.contains(entry) && leftoverKind(inner, entry, &entryOwn) == S_IFREG && entryOwn;
            });
            if (!expected) {
                qWarning().noquote() << "Left an archive writer's folder that holds other entries" << path;
                ::close(inner);
                ok = false;
                continue;
            }
            bool removed = true;
            for (const QString& entry : entries)
                removed = leftoverRemoveAt(inner, path, entry, 0, audit) && removed;
            ::close(inner);
            // "removed" covers this folder alone, so a failure in an earlier folder does not keep
            // this one from being deleted.
            ok = removed && leftoverRemoveAt(fd, folder, name, AT_REMOVEDIR, audit) && ok;
        }
        return ok;
    });
}

// For a working folder without subfolders: either every entry has the prefix and is a regular file
// of this user, or nothing is removed.
bool removeFlatFolder(const QString& parent, const QString& name, const QString& entryPrefix, const Audit& audit)
{
    const int parentFd = leftoverOpenPath(parent);
    if (parentFd < 0)
        return errno == ENOENT;
    bool own = false;
    const mode_t kind = leftoverKind(parentFd, name, &own);
    if (kind != S_IFDIR || !own) {
        ::close(parentFd);
        // An absent folder is success; a link, a file or another user's folder is left and
        // reported as false.
        return kind == 0;
    }
    const int fd = leftoverOpenFolder(parentFd, name);
    if (fd < 0) {
        ::close(parentFd);
        return false;
    }
    const QString folder = parent + QLatin1Char('/') + name;
    const QStringList names = leftoverEntryNames(fd);
    for (const QString& entry : names) {
        bool entryOwn = false;
        if (!entry.startsWith(entryPrefix) || leftoverKind(fd, entry, &entryOwn) != S_IFREG || !entryOwn) {
            qWarning().noquote() << "Left a working folder that holds other entries" << folder;
            ::close(fd);
            ::close(parentFd);
            return false;
        }
    }
    bool ok = true;
    for (const QString& entry : names)
        ok = leftoverRemoveAt(fd, folder, entry, 0, audit) && ok;
    ::close(fd);
    ok = ok && leftoverRemoveAt(parentFd, parent, name, AT_REMOVEDIR, audit);
    ::close(parentFd);
    return ok;
}

// Unlike removeFlatFolder, this goes into subfolders and does not check the contents beforehand,
// so a foreign entry deep inside stays while its neighbours are removed, and the result is false.
bool removeTree(const QString& parent, const QString& name, const Audit& audit)
{
    const int parentFd = leftoverOpenPath(parent);
    if (parentFd < 0)
        return errno == ENOENT;
    bool own = false;
    const mode_t kind = leftoverKind(parentFd, name, &own);
    bool ok = kind == 0;
    if (kind == S_IFDIR && own)
        ok = leftoverRemoveTreeAt(parentFd, parent, name, audit);
    else if (kind != 0)
        qWarning().noquote() << "Left an entry that is not a folder of this user" << parent + '/' + name;
    ::close(parentFd);
    return ok;
}

bool ownRegularFile(const QString& path)
{
    struct stat info
    {
    };
    // lstat() looks at the entry itself, so a link to an own regular file gives false.
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid();
}

} // namespace LeftoverRemoval

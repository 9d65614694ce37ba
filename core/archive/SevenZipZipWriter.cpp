// AES-256 ZIP archives written through the 7zz program.

#include "core/archive/ArchiveSupport.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/SevenZipZipFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace ArchiveSupport;

namespace {

constexpr qint64 SevenZipWriteBackStep = 32 << 20;
// Names on the command line up to this many bytes; beyond, a list file.
constexpr qsizetype SevenZipArgumentBytes = 512 * 1024;

// 7zz reports a failed write of the archive as a system error with its errno.
QString sevenZipWriteError(const SevenZipProcess& process)
{
    static const QRegularExpression systemError(QStringLiteral("System ERROR:\\s*errno=(\\d+)"));
    const QRegularExpressionMatch match = systemError.match(QString::fromUtf8(process.errors));
    if (match.hasMatch() && process.exitSignal == 0)
        return QStringLiteral("Write error (") + errnoText(match.captured(1).toInt()) + QLatin1Char(')');
    return process.failureText();
}

// 7zz names a source it cannot read on the line after its warning.
QList<SevenZipZipWrite::Unreadable> unreadableSources(const QByteArray& errors)
{
    static const QRegularExpression warning(QStringLiteral("^WARNING: errno=(\\d+) : "));
    QList<SevenZipZipWrite::Unreadable> found;
    const QList<QByteArray> lines = errors.split('\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = warning.match(QString::fromUtf8(lines.at(i)));
        if (match.hasMatch())
            found.append({QString::fromUtf8(lines.at(i + 1)), match.captured(1).toInt()});
    }
    return found;
}

// A list file keeps a name only when 7zz reads it back unchanged: it trims
// white space and ends a name at a line end.
bool listFileKeeps(const QString& name)
{
    return !name.isEmpty() && name == name.trimmed() &&
           std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The written archive must list exactly the expected file entries, encrypted.
bool listsExpectedEntries(const SevenZipListing& listing, const QList<SevenZipZipEntry>& expected, QString* error)
{
    if (listing.type != QLatin1String("zip") || listing.items.size() != expected.size()) {
        *error = QStringLiteral("the written archive holds %1 entries instead of %2")
                     .arg(listing.items.size())
                     .arg(expected.size());
        return false;
    }
    QHash<QString, qint64> wanted;
    for (const SevenZipZipEntry& entry : expected)
        wanted.insert(entry.name, entry.size);
    for (const SevenZipListedItem& item : listing.items) {
        const auto found = wanted.constFind(item.path);
        if (found == wanted.constEnd() || item.folder || item.link || item.special || !item.encrypted ||
            item.size != *found || !item.method.startsWith(QLatin1String("AES-256"))) {
            *error = QStringLiteral("the written archive does not hold the entry as packed: ") + item.path;
            return false;
        }
        wanted.remove(item.path);
    }
    return true;
}

bool syncFile(const QString& path, QString* error)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        *error = QStringLiteral("cannot write archive: ") + errnoText(errno);
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

// Puts the written archive at its path, never over anything that is there.
bool placeArchive(const QString& from, const QString& to, QString* error)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the exclusive rename: a link fails where a name exists.
        if (::link(source.constData(), target.constData()) == 0) {
            ::unlink(source.constData());
            return true;
        }
    }
    *error = QStringLiteral("cannot create archive: ") + errnoText(errno);
    return false;
}

} // namespace

bool SevenZipZipWrite::run(QString* error, bool* cancelled, QList<Unreadable>* unreadable) const
{
    if (cancelled)
        *cancelled = false;
    if (unreadable)
        unreadable->clear();
    const QString target = QFileInfo(archivePath).absoluteFilePath();
    struct stat existing
    {
    };
    if (::lstat(QFile::encodeName(target).constData(), &existing) == 0) {
        *error = QStringLiteral("cannot create archive: ") + errnoText(EEXIST);
        return false;
    }
    if (password.isEmpty() || names.size() != expected.size()) {
        *error = QStringLiteral("nothing to encrypt");
        return false;
    }
    // A folder of our own beside the archive (named after it, so that a leftover
    // of a killed run shows whose it is): no one else can put a file at the name
    // 7zz writes, and the archive moves into place by a rename.
    QByteArray pattern = QFile::encodeName(target + QLatin1String(SevenZipZipFolder::Template));
    if (!::mkdtemp(pattern.data())) {
        *error = QStringLiteral("cannot create archive: ") + errnoText(errno);
        return false;
    }
    const QString privateFolder = QFile::decodeName(pattern);
    const QString written = privateFolder + QLatin1Char('/') + QLatin1String(SevenZipZipFolder::ArchiveName);
    const auto cleanUp = [&] { QDir(privateFolder).removeRecursively(); };

    QStringList arguments{QStringLiteral("a"),
                          QStringLiteral("-tzip"),
                          deflate ? QStringLiteral("-mx=5") : QStringLiteral("-mx=0"),
                          QStringLiteral("-mem=AES256"),
                          QStringLiteral("-mcu=on"),
                          QStringLiteral("-p"),
                          QStringLiteral("-spd"),
                          QStringLiteral("-bso0"),
                          QStringLiteral("-bsp1")};
    if (inheritedDescriptor < 0)
        arguments.append(QStringLiteral("-snl"));
    qsizetype nameBytes = 0;
    for (const QString& name : names)
        nameBytes += name.toUtf8().size() + 1;
    if (nameBytes <= SevenZipArgumentBytes) {
        arguments << QStringLiteral("--") << written << names;
    } else {
        const QString listPath = privateFolder + QLatin1Char('/') + QLatin1String(SevenZipZipFolder::NameListName);
        QByteArray list;
        for (const QString& name : names) {
            if (!listFileKeeps(name)) {
                cleanUp();
                *error = QStringLiteral("a name cannot be handed to 7-Zip among so many: ") + name;
                return false;
            }
            list += name.toUtf8() + '\n';
        }
        QFile file(listPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(list) != list.size() || !file.flush()) {
            cleanUp();
            *error = QStringLiteral("cannot create archive: ") + file.errorString();
            return false;
        }
        file.close();
        arguments << QStringLiteral("-scsUTF-8") << QStringLiteral("-i@") + listPath << QStringLiteral("--") << written;
    }

    quint64 total = 0;
    for (const SevenZipZipEntry& entry : expected)
        total += quint64(std::max<qint64>(entry.size, 0));
    bool refused = false;
    SevenZipProcess packer(program);
    packer.workingDirectory = workingDirectory;
    packer.inheritedDescriptor = inheritedDescriptor;
    packer.outputSink = [&](const QByteArray& chunk) {
        const int percent = SevenZipProcess::lastPercent(chunk);
        if (percent < 0 || !progress)
            return true;
        refused = !progress(total * quint64(percent) / 100);
        return !refused;
    };
    // The archive is synced when it is written; starting the write-back of what
    // 7zz wrote so far lets the disk work while it still packs.
    int watched = -1;
    qint64 startedUpTo = 0;
    packer.poll = [&] {
        if (watched < 0)
            watched = ::open(QFile::encodeName(written).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info
        {
        };
        if (watched >= 0 && ::fstat(watched, &info) == 0 && info.st_size - startedUpTo >= SevenZipWriteBackStep) {
            ::sync_file_range(watched, startedUpTo, info.st_size - startedUpTo, SYNC_FILE_RANGE_WRITE);
            startedUpTo = info.st_size;
        }
        return true;
    };
    const bool packed = packer.run(arguments, &password);
    if (watched >= 0)
        ::close(watched);
    if (!packed) {
        cleanUp();
        if (cancelled)
            *cancelled = refused;
        if (unreadable)
            *unreadable = unreadableSources(packer.errors);
        *error = refused ? QStringLiteral("cancelled") : sevenZipWriteError(packer);
        return false;
    }

    SevenZipProcess lister(program);
    SevenZipListing listing;
    QString reason;
    if (!lister.run(
            {QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-tzip"), QStringLiteral("--"), written},
            &password) ||
        !SevenZipListing::parse(lister.output, &listing, &reason) ||
        !listsExpectedEntries(listing, expected, &reason)) {
        cleanUp();
        *error = reason.isEmpty() ? lister.failureText() : reason;
        return false;
    }
    if (progress && !progress(total)) {
        cleanUp();
        if (cancelled)
            *cancelled = true;
        *error = QStringLiteral("cancelled");
        return false;
    }
    if (!syncFile(written, error) || !placeArchive(written, target, error)) {
        cleanUp();
        return false;
    }
    cleanUp();
    return true;
}

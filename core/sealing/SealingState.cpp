#include "core/sealing/SealingState.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/BlockChain.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SealingState {

namespace {

const QString LeftoverReason = QStringLiteral("interrupted_sealing_leftover_cleanup");

bool lexists(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QStringList entryNames(int folderFd)
{
    QStringList names;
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
        if (name != "." && name != "..")
            names << QFile::decodeName(name);
    }
    ::closedir(dir);
    return names;
}

// A regular file or folder (never a link) of this user, seen from its folder.
bool ownEntry(int folderFd, const QString& name, mode_t type)
{
    struct stat info
    {
    };
    return ::fstatat(folderFd, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           (info.st_mode & S_IFMT) == type && info.st_uid == ::geteuid();
}

bool removeAt(int folderFd, const QString& folder, const QString& name, int flags)
{
    const QString path = folder + QLatin1Char('/') + name;
    QJsonObject details = ActionAudit::ids(path);
    details.insert(QStringLiteral("origin"), QStringLiteral("program"));
    details.insert(QStringLiteral("reason"), LeftoverReason);
    details.insert(QStringLiteral("artifact"), name);
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    const bool removed = ::unlinkat(folderFd, QFile::encodeName(name).constData(), flags) == 0;
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    details.insert(QStringLiteral("result"), removed ? QStringLiteral("removed") : QStringLiteral("failed"));
    ActionAudit::write(QStringLiteral("sealing_leftover_removed"), details);
    if (!removed)
        qWarning().noquote() << "Sealing could not remove the leftover of an interrupted attempt" << path;
    return removed;
}

// The staging folder of an earlier attempt, when every entry in it belongs to
// this acquisition (staged files are named by its id).
bool removeStagingFolder(int caseFd, const QString& caseFolder, const QString& name, const QString& acquisitionId)
{
    if (!ownEntry(caseFd, name, S_IFDIR))
        return true;
    const int fd =
        ::openat(caseFd, QFile::encodeName(name).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const QString folder = caseFolder + QLatin1Char('/') + name;
    const QStringList names = entryNames(fd);
    for (const QString& entry : names) {
        if (!entry.startsWith(acquisitionId) || !ownEntry(fd, entry, S_IFREG)) {
            qWarning().noquote() << "Sealing left a staging folder that holds other entries" << folder;
            ::close(fd);
            return false;
        }
    }
    bool ok = true;
    for (const QString& entry : names)
        ok = removeAt(fd, folder, entry, 0) && ok;
    ::close(fd);
    return ok && removeAt(caseFd, caseFolder, name, AT_REMOVEDIR);
}

} // namespace

QString journalPath(const Storage* storage)
{
    return storage->AcquisitionDirecotry() + QLatin1String(JournalSuffix);
}

Journal readJournal(const QString& path)
{
    Journal journal;
    if (!lexists(path))
        return journal;
    journal.state = Journal::State::Unreadable;
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return journal;
    const QJsonObject document = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    const QString sha256 = document.value(QLatin1String("archiveSha256")).toString();
    const QString stage = document.value(QLatin1String("stage")).toString();
    if (sha256.size() != 64 || (stage != QLatin1String(StagePublishing) && stage != QLatin1String(StagePublished)))
        return journal;
    journal.state = Journal::State::Present;
    journal.archiveSha256 = sha256;
    journal.stage = stage;
    return journal;
}

bool writeJournal(const QString& path, const QString& archiveName, const QString& archiveSha256, const char* stage,
                  QString* error)
{
    const QJsonObject document{{QStringLiteral("archive"), archiveName},
                               {QStringLiteral("archiveSha256"), archiveSha256},
                               {QStringLiteral("stage"), QString::fromLatin1(stage)}};
    return CheckedFileWriter::writeFile(path, QJsonDocument(document).toJson(QJsonDocument::Indented), error);
}

bool removeJournal(const QString& path)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    const bool removed = ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    return removed && syncFolder(QFileInfo(path).absolutePath());
}

QString stagingFolderName(const QString& acquisitionId)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QByteArray digest = QCryptographicHash::hash(acquisitionId.toUtf8(), QCryptographicHash::Sha256);
    QString name = QStringLiteral(".acquisition-finalize-");
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(letters[quint8(digest.at(i)) % 62]);
    return name;
}

bool removeTemporaryLeftovers(const QString& folder, const QStringList& targetNames)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;
    bool ok = true;
    for (const QString& name : entryNames(fd)) {
        const bool temporary = std::any_of(targetNames.cbegin(), targetNames.cend(), [&](const QString& target) {
            return CheckedFileWriter::isTemporaryNameOf(name, target);
        });
        if (temporary && ownEntry(fd, name, S_IFREG))
            ok = removeAt(fd, folder, name, 0) && ok;
    }
    ::close(fd);
    return ok;
}

bool removeSealingLeftovers(const Storage* storage)
{
    const QString caseFolder = storage->CaseDirecotry();
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    const QString id = QFileInfo(acquisitionFolder).fileName();
    const QString summary = id + FileInfo::SummarySuffix;
    bool ok = removeTemporaryLeftovers(caseFolder, {QFileInfo(storage->AcquisitionArchive()).fileName(),
                                                    id + Storage::reportSuffix + QStringLiteral("pdf"), summary,
                                                    summary + QStringLiteral(".tsr"), id + BlockChain::RawFileSuffix,
                                                    id + QLatin1String(JournalSuffix)});
    ok = removeTemporaryLeftovers(acquisitionFolder, {QFileInfo(storage->AcquisitionTreeFile()).fileName(),
                                                      ArchiveRecoveryReport::FileName}) &&
         ok;
    const int fd = ::open(QFile::encodeName(caseFolder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ok = removeStagingFolder(fd, caseFolder, stagingFolderName(id), id) && ok;
        ::close(fd);
    }
    return ok;
}

} // namespace SealingState

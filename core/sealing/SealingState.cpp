/*
 * Keeps the on-disk record of a running finalisation and clears what interrupted sealings left, so
 * that a rerun can tell how far the last attempt came. The journal goes out through
 * CheckedFileWriter and comes back through a strict reader that tells a missing record from one it
 * cannot use. The cleanup rebuilds its names from the storage and needs no stored list of
 * leftovers. No state is held in memory between calls; the disk is what one run hands to the next.
 */
#include "core/sealing/SealingState.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/BlockChain.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/Storage.h"
#include "core/sealing/LeftoverRemoval.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace SealingState {

namespace {

const LeftoverRemoval::Audit sealingLeftoverAudit{QStringLiteral("sealing_leftover_removed"),
                                                  QStringLiteral("interrupted_sealing_leftover_cleanup")};

// lstat looks at the entry itself, so a dangling link counts as there and readJournal reports it
// as Unreadable, not Absent.
bool lexists(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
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
    // From here on an early return means Unreadable; only a record that passes the checks below
    // becomes Present.
    journal.state = Journal::State::Unreadable;
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !file.open(QIODevice::ReadOnly))
        return journal;
    // A JSON object longer than 64 KiB is cut in the middle, parses to an empty object and so ends
    // as Unreadable.
    const QJsonObject document = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    const QString sha256 = document.value(QLatin1String("archiveSha256")).toString();
    const QString stage = document.value(QLatin1String("stage")).toString();
    // A SHA-256 in hex has 64 characters; only that length is tested, not the digits. A digest of
    // 63 characters or a stage "done" leaves the record Unreadable.
    if (sha256.size() != 64 || (stage != QLatin1String(StagePublishing) && stage != QLatin1String(StagePublished)))
        return journal;
    journal.state = Journal::State::Present;
    journal.archiveSha256 = sha256;
    journal.stage = stage;
    return journal;
}

// The digest must have 64 characters and the stage must be one of the two Stage constants, or
// readJournal will refuse the record. The archive name is stored but not read back there.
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
    // A journal that is already gone counts as removed, so the call can be repeated. errno is read
    // directly after unlink, before the next hook can change it.
    const bool removed = ::unlink(QFile::encodeName(path).constData()) == 0 || errno == ENOENT;
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    // Syncing the folder makes the removal itself durable; without it the journal could come back
    // after a power loss.
    return removed && syncFolder(QFileInfo(path).absolutePath());
}

QString stagingFolderName(const QString& acquisitionId)
{
    return LeftoverRemoval::derivedName(QStringLiteral(".acquisition-finalize-"), acquisitionId);
}

bool removeTemporaryLeftovers(const QString& folder, const QStringList& targetNames)
{
    return LeftoverRemoval::removeTemporaries(folder, targetNames, sealingLeftoverAudit);
}

bool removeSealingLeftovers(const Storage* storage)
{
    const QString caseFolder = storage->CaseDirecotry();
    const QString acquisitionFolder = storage->AcquisitionDirecotry();
    const QString id = QFileInfo(acquisitionFolder).fileName();
    const QString summary = id + FileInfo::SummarySuffix;
    // Only temporaries of these names go, not the files themselves: the finished journal stays
    // until removeJournal.
    bool ok = removeTemporaryLeftovers(caseFolder, {QFileInfo(storage->AcquisitionArchive()).fileName(),
                                                    id + Storage::reportSuffix + QStringLiteral("pdf"), summary,
                                                    summary + QStringLiteral(".tsr"), id + BlockChain::RawFileSuffix,
                                                    id + QLatin1String(JournalSuffix)});
    // The call stands left of && so that it runs even when an earlier removal failed; the failure
    // is still kept in ok.
    ok = removeTemporaryLeftovers(acquisitionFolder, {QFileInfo(storage->AcquisitionTreeFile()).fileName(),
                                                      ArchiveRecoveryReport::FileName}) &&
         ok;
    return LeftoverRemoval::removeFlatFolder(caseFolder, stagingFolderName(id), id, sealingLeftoverAudit) && ok;
}

} // namespace SealingState

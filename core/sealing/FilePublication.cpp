/*
 * Puts a group of finished files under their final names as one unit. beginFilePublications checks
 * all pairs, moves existing targets aside and then renames the candidates. Afterwards the caller
 * either keeps the result with commitFilePublications, which deletes the backups, or undoes it
 * with rollbackPublications. The two flags in each FilePublication record what was really done and
 * steer both.
 */
#include "core/sealing/FilePublication.h"
#include "core/sealing/SealingPaths.h"

#include "core/records/CheckedFile.h"
#include "core/records/NamespaceStep.h"
#include "core/sealing/ActionAudit.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace {

bool rename(const QString& from, const QString& to)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "rename", to);
    // QFile::rename does not overwrite an existing file, which is why an old target has to be
    // moved aside before its candidate can take the name.
    const bool renamed = QFile::rename(from, to);
    NamespaceStep::reached(NamespaceStep::Moment::After, "rename", to);
    return renamed;
}

void report(bool warningOnly, const QString& label, const char* message, const QString& path)
{
    if (warningOnly)
        qWarning().noquote() << label << message << path;
    else
        qCritical().noquote() << label << message << path;
}

} // namespace

bool beginFilePublications(const QList<QPair<QString, QString>>& pairs, const QString& label, FilePublicationBatch* out,
                           bool warningOnly)
{
    if (!out)
        return false;
    // Cleared up front, so every early return leaves the caller with an empty batch.
    out->clear();
    const QString uuid = QUuid::createUuid().toString(QUuid::WithoutBraces);

    FilePublicationBatch batch;
    // This loop only checks and plans; a bad third pair is refused while the first two are still
    // untouched on disk.
    for (const auto& pair : pairs) {
        const QFileInfo candidate(pair.first);
        if (!candidate.isFile() || candidate.size() < 1) {
            report(warningOnly, label, "candidate is missing or empty", pair.first);
            return false;
        }
        const QFileInfo target(pair.second);
        // isFile() follows links, so a link is refused by its own test.
        if (SealingPaths::present(pair.second) && (target.isSymLink() || !target.isFile())) {
            report(warningOnly, label, "publication refused a non-file destination", pair.second);
            return false;
        }
        FilePublication publication;
        publication.source = pair.first;
        publication.target = pair.second;
        // One UUID serves the whole batch: "a.zip" becomes "a.zip.replaced-" plus the UUID, in the
        // same folder and distinct from backups of earlier runs.
        publication.backup = pair.second + QStringLiteral(".replaced-") + uuid;
        batch.append(publication);
    }

    for (FilePublication& publication : batch) {
        if (!SealingPaths::present(publication.target))
            continue;
        if (!rename(publication.target, publication.backup)) {
            report(warningOnly, label, "could not move the previous file aside", publication.target);
            rollbackPublications(batch, label);
            return false;
        }
        // Set only after the rename succeeded, so a rollback moves back no backup that was never
        // made.
        publication.backupCreated = true;
    }
    for (FilePublication& publication : batch) {
        if (!rename(publication.source, publication.target)) {
            report(warningOnly, label, "candidate could not be published", publication.source);
            rollbackPublications(batch, label);
            return false;
        }
        publication.published = true;
    }
    *out = batch;
    return true;
}

void commitFilePublications(const FilePublicationBatch& batch, const QString& label)
{
    // The new names are made durable before anything that relies on them.
    QStringList folders;
    for (const FilePublication& publication : batch) {
        const QString folder = QFileInfo(publication.target).absolutePath();
        // Several files in one folder need just one sync.
        if (!folders.contains(folder))
            folders << folder;
    }
    for (const QString& folder : std::as_const(folders))
        if (!syncFolder(folder))
            qWarning().noquote() << label << "folder could not be synced" << folder;
    // Backups go only after the sync step; in the other order a crash could lose the old file
    // before the new name had reached the disk.
    for (const FilePublication& publication : batch) {
        if (!publication.backupCreated)
            continue;
        if (!ActionAudit::remove(publication.backup, QStringLiteral("archive_publication_old_backup_cleanup"), false,
                                 SealingPaths::AuditOrigin))
            qWarning().noquote() << label << "previous-file backup could not be removed" << publication.backup;
    }
}

bool rollbackPublications(const FilePublicationBatch& batch, const QString& label)
{
    bool ok = true;
    // Undoes the entries in reverse order and goes on after a failure, so one stuck file does not
    // keep the others from being restored. A published candidate is deleted, not moved back to its
    // source name.
    for (auto it = batch.crbegin(); it != batch.crend(); ++it) {
        const FilePublication& publication = *it;
        if (publication.published && SealingPaths::present(publication.target)) {
            if (!ActionAudit::remove(publication.target, QStringLiteral("archive_publication_rollback"), false,
                                     SealingPaths::AuditOrigin)) {
                qCritical().noquote() << label << "rollback could not remove the newly published file"
                                      << publication.target;
                ok = false;
            }
        }
        if (publication.backupCreated) {
            // If the new file could not be removed, its name is still taken and the previous file
            // stays under its backup name.
            if (SealingPaths::present(publication.target) || !rename(publication.backup, publication.target)) {
                qCritical().noquote() << label << "rollback could not restore the previous file; it remains at"
                                      << publication.backup;
                ok = false;
            }
        }
    }
    return ok;
}

// Removing a case file: its stored files deleted under the case's lock, and the
// removal recorded in the case database and the program log.

#include "manager/casefiles/CaseFileRemovals.h"
#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFileStoreInternal.h"

#include "core/sealing/ActionAudit.h"

#include <QDateTime>
#include <QJsonArray>

#include <exception>
#include <sys/stat.h>

using namespace CaseFileStoreDetail;

namespace {

// What the record of the case file said of it, as the removal keeps it.
CaseFileRemovals::Removal caseFileRemoval(const CaseFileStore::Context& context, const QString& name,
                                          const QVariantMap& record)
{
    // Leaves removedAt, deletedFiles and complete at their defaults; removeFile fills them in once
    // it knows what was deleted.
    CaseFileRemovals::Removal removal;
    removal.fileName = name;
    removal.removedBy = context.addedBy;
    removal.addedAt = record.value(QStringLiteral("addedAt")).toString();
    removal.comment = record.value(QStringLiteral("comment")).toString();
    // A record whose summary could not be read knows no size.
    removal.sizeBytes =
        record.contains(QStringLiteral("originalSha256")) ? record.value(QStringLiteral("sizeBytes")).toLongLong() : -1;
    // The names cross over here: the record's "sha256" belongs to the archive, while the removal's
    // sha256 belongs to the file itself.
    removal.sha256 = record.value(QStringLiteral("originalSha256")).toString();
    removal.packageSha256 = record.value(QStringLiteral("sha256")).toString();
    removal.summarySha256 = record.value(QStringLiteral("summarySha256")).toString();
    return removal;
}

void auditCaseFileRemoval(const CaseFileStore::Context& context, const CaseFileRemovals::Removal& removal,
                          bool recorded)
{
    // "complete" and "recorded" are independent: the first says whether every stored file went,
    // the second whether the case database took the row. A full deletion whose commit failed is
    // logged as true and false.
    QJsonObject details;
    details.insert(QStringLiteral("caseId"), context.caseId);
    details.insert(QStringLiteral("fileName"), removal.fileName);
    details.insert(QStringLiteral("origin"), QStringLiteral("user"));
    details.insert(QStringLiteral("sha256"), removal.sha256);
    details.insert(QStringLiteral("packageSha256"), removal.packageSha256);
    details.insert(QStringLiteral("deleted"), QJsonArray::fromStringList(removal.deletedFiles));
    details.insert(QStringLiteral("complete"), removal.complete);
    details.insert(QStringLiteral("recorded"), recorded);
    ActionAudit::write(QStringLiteral("case_file_removed"), details);
}

} // namespace

// Goes from checks to deletion to record: everything that can refuse the removal is tried before
// the first file goes. Once one has gone there is no way back, so the part after the try records
// whatever was deleted, even when a later file failed.
CaseFileStore::Result CaseFileStore::removeFile(const Context& context, const QString& name)
{
    Result result;
    // Declared outside the try, like the lock and the log, so that the code after it still sees
    // what had been done when an exception came.
    QStringList deleted;
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<CaseFileRemovals::Log> log;
    QString caseFolder;
    try {
        caseFolder = caseRoot(context);
        require(isSupportedFileName(name), tr("Invalid case file name."));
        const QString filesFolder = filesRoot(caseFolder, false);
        // Taken before the record is loaded and the folder examined, and held until the removal is
        // recorded, so that other holders of this lock cannot change the files in between.
        lock = takeLock(caseFolder);
        // Must come before the deletion, since the summary it reads is one of the files to go. An
        // error inside the record does not stop the removal, so a damaged case file can still be
        // removed.
        result.record = loadRecord(context, filesFolder, name);
        // Also the order of deletion: archive, then summary, then receipt.
        const QStringList managed = {archiveName(name), summaryName(name), receiptName(name)};
        for (const QString& entry : folderEntries(filesFolder)) {
            for (const QString& taken : managed) {
                // Looks for entries equal to a managed name apart from letter case. Any such
                // variant stops the removal, because on a file system that ignores case it could
                // stand for the same file; an exact match must be a regular file, not a link.
                if (entry.compare(taken, Qt::CaseInsensitive) != 0)
                    continue;
                const QString path = filesFolder + QLatin1Char('/') + entry;
                struct stat info;
                require(
                    entry == taken && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
                        S_ISREG(info.st_mode) && safeAncestors(path),
                    tr("The selected case file has conflicting or unsafe paths; nothing was deleted: %1").arg(path));
            }
        }
        // One of the three is enough, so the remains of an earlier partial removal can be cleared.
        // With none left the call fails instead of recording a removal of nothing.
        bool present = false;
        for (const QString& taken : managed)
            present = present || lexists(filesFolder + QLatin1Char('/') + taken);
        require(present, tr("The selected case file no longer exists."));
        // Nothing goes that the case could not record as gone.
        log = std::make_unique<CaseFileRemovals::Log>(CaseFileRemovals::databasePath(caseFolder, context.caseId));
        require(log->isOpen(),
                tr("The removal could not be recorded in the case, so nothing was deleted: %1").arg(log->error()));
        for (const QString& taken : managed) {
            const QString path = filesFolder + QLatin1Char('/') + taken;
            if (!lexists(path))
                continue;
            // Checked again just before each deletion, as the path may have changed since the
            // first pass.
            struct stat info;
            require(safeAncestors(path) && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
                        S_ISREG(info.st_mode) &&
                        ActionAudit::remove(path, QStringLiteral("case_file_removal"), false, QStringLiteral("user")),
                    tr("Could not permanently delete managed file: %1").arg(path));
            // Added only after the deletion succeeded, so the list never names a file that is
            // still there because its removal failed.
            deleted.append(path);
        }
        result.success = true;
    } catch (const CaseFileFailure& failure) {
        result.error = failure.message;
    } catch (const std::exception& error) {
        result.error = QString::fromUtf8(error.what());
    }
    // A non-empty list implies that log was created and open, since the deletions come after that
    // check; this makes log-> valid here. With nothing deleted no row is written, and the open
    // transaction is rolled back.
    if (!deleted.isEmpty()) {
        CaseFileRemovals::Removal removal = caseFileRemoval(context, name, result.record);
        removal.removedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        // Cuts the case folder and the slash after it: with "/c/7" (4 characters), mid(5) turns
        // "/c/7/x/y" into "x/y".
        for (const QString& path : std::as_const(deleted))
            removal.deletedFiles.append(path.mid(caseFolder.size() + 1));
        removal.complete = result.success;
        // Comes before the audit entry, which reports whether the row was committed.
        const bool recorded = log->record(removal);
        auditCaseFileRemoval(context, removal, recorded);
        // A full deletion that could not be recorded remains a success with a warning, because the
        // files are gone either way. After a partial one, the missing record is added to the error
        // already set.
        if (!recorded && result.success)
            result.warning = tr("The case copy of \"%1\" was permanently deleted, but its removal could not be "
                                "recorded in the case: %2")
                                 .arg(name, log->error());
        else if (!recorded)
            result.error += tr("\nThe removal could not be recorded in the case: %1").arg(log->error());
        else if (result.success)
            result.notice = tr("The case copy of \"%1\" was permanently deleted. Its removal is recorded in the "
                               "case, and the case report lists it.")
                                .arg(name);
    }
    // The log goes first, so that its transaction and connection are closed while the case's lock
    // is still held.
    log.reset();
    lock.reset();
    // Tells the user which files went before the failure, with full paths, unlike the relative
    // ones in the record.
    if (!result.success && !deleted.isEmpty())
        result.error += tr("\nAlready permanently deleted:\n") + deleted.join(QLatin1Char('\n'));
    return result;
}

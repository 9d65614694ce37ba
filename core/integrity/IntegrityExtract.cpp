// Vetting and extraction of one package archive for the integrity check.

#include "core/integrity/IntegrityArchiveAccess.h"
#include "core/integrity/IntegrityCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QStorageInfo>

#include <algorithm>
#include <limits>

namespace IntegrityCheck::Steps {

// Nothing is written to disk until the archive's own listing has passed: extract() lists the
// entries, rejects unsafe or clashing names, adds up their sizes, then settles password and free
// space before it unpacks. Afterwards it compares each listed file with what lies on disk.
// Findings go into the Record, while the return value says whether the run got through to its end.
// A cancelled run returns false and adds no issue for the cancelling itself. The free space query
// is a replaceable function that defaults to the volume's own figure.
ArchiveAccess::ArchiveAccess() : archives(QStringLiteral("integrity check"))
{
    freeSpace = [](const QString& folder) -> qint64 {
        const QStorageInfo storage(folder);
        // Minus one stands for unknown; extract() then skips the space check rather than refuse
        // the archive.
        return storage.isValid() && storage.isReady() ? storage.bytesAvailable() : -1;
    };
}

namespace {

bool extractCancelled(const CancelFlag& cancel)
{
    return cancel && cancel->load();
}

// The order of the tests decides the code: unsafe paths first, then a wrong password that was
// actually given, then damage. For an encrypted archive with no password and an error of another
// kind, damaged is false and passwordProblem true, so the result is Incomplete with PasswordCode.
// The same error on an unencrypted archive gives archive-error.
void extractFailure(const ArchiveReadError& error, bool encrypted, const QString& archive, const QString& password,
                    Record& record)
{
    if (error.kind == ArchiveReadError::UnsafePath) {
        record.add(Status::Altered, QStringLiteral("unsafe-archive"), archive, error.message);
        return;
    }
    // A password given that the archive layer names wrong is told apart from one
    // missing.
    if (error.kind == ArchiveReadError::WrongPassword && !password.isEmpty()) {
        record.add(Status::Incomplete, WrongPasswordCode, archive);
        return;
    }
    // An encrypted archive is damaged only where the password was proven right
    // (the archive layer says so); any other failure of it may be the password's.
    const bool damaged = error.kind == ArchiveReadError::Damaged;
    const bool passwordProblem = !damaged && (encrypted || error.kind == ArchiveReadError::WrongPassword);
    record.add(damaged ? Status::Altered : Status::Incomplete,
               passwordProblem ? PasswordCode : QStringLiteral("archive-error"), archive, error.message);
}

} // namespace

bool extract(ArchiveAccess& access, const QString& archive, const QString& destination, const QString& password,
             Record& record, const CancelFlag& cancel, const FileProgressCallback& onFileProgress)
{
    if (extractCancelled(cancel))
        return false;
    record.report(Status::Incomplete, QStringLiteral("checking-archive"), archive);
    const QFileInfo archiveInfo(archive);
    if (!archiveInfo.isFile() || archiveInfo.isSymLink()) {
        record.add(Status::Altered, QStringLiteral("missing-file"), archive);
        return false;
    }
    QList<ArchiveItem> items;
    bool encrypted = false;
    ArchiveReadError error;
    if (!access.archives.listItems(archive, password, &items, &encrypted, &error)) {
        // A listing that fails because of cancelling must not be recorded as a fault of the
        // archive.
        if (!extractCancelled(cancel))
            extractFailure(error, encrypted, archive, password, record);
        return false;
    }

    // The sets hold case-folded paths for finding clashes, while expectedFiles keeps the archive's
    // spelling for finding the files on disk later.
    QSet<QString> seen;
    QSet<QString> filePaths;
    QMap<QString, qint64> expectedFiles;
    qint64 total = 0;
    for (const ArchiveItem& item : std::as_const(items)) {
        if (extractCancelled(cancel))
            return false;
        QString path = normalized(item.path);
        // Without this a folder entry such as "docs/" would split into "docs" and an empty part,
        // which safeRelativePath() refuses.
        if (item.isFolder && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // "A.txt" and "a.txt" are one file on a file system that ignores case, so the second would
        // overwrite the first; folding makes them duplicates here.
        const QString folded = path.toCaseFolded();
        if (!safeRelativePath(path) || item.isSymLink || item.isHardLink || seen.contains(folded)) {
            record.add(Status::Altered, QStringLiteral("unsafe-archive"), archive, path);
            return false;
        }
        seen.insert(folded);
        if (item.isFolder)
            continue;
        // A negative size counts as zero, so no entry can lower the total.
        const qint64 size = std::max<qint64>(item.size, 0);
        // Compared by subtraction, because adding first could already overflow.
        if (size > std::numeric_limits<qint64>::max() - total) {
            record.add(Status::Incomplete, QStringLiteral("space-error"), archive);
            return false;
        }
        total += size;
        expectedFiles.insert(path, size);
        filePaths.insert(folded);
    }
    // A path cannot be both a file and a folder. This needs a second pass because a file may be
    // listed after the entries beneath it. For "a/b/c" the loop looks up "a/b", then "a".
    for (const QString& path : std::as_const(seen)) {
        QString parent = path;
        for (qsizetype slash = parent.lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = parent.lastIndexOf(QLatin1Char('/'))) {
            parent.truncate(slash);
            if (filePaths.contains(parent)) {
                record.add(Status::Altered, QStringLiteral("unsafe-archive"), archive, parent);
                return false;
            }
        }
    }
    if (encrypted && password.isEmpty()) {
        record.add(Status::Incomplete, PasswordCode, archive);
        return false;
    }
    if (!QDir().mkpath(destination)) {
        record.add(Status::Incomplete, QStringLiteral("write-error"), destination);
        return false;
    }
    // Asked after mkpath(), so that the folder whose volume is queried exists.
    const qint64 available = access.freeSpace ? access.freeSpace(destination) : -1;
    // With less free than the reserve the difference is clamped to zero: an archive with any
    // content is refused, one whose total is 0 still passes.
    if (available >= 0 && std::max<qint64>(available - spaceReserve, 0) < total) {
        record.add(Status::Incomplete, QStringLiteral("space-error"), archive);
        return false;
    }

    // Starting at -1 lets the first call report even 0 percent; after that only a changed
    // percentage is passed on. With 50 of 200 bytes done it is 25.
    int lastPercent = -1;
    const QString archiveName = archiveInfo.fileName();
    const auto progress = [&](quint64 done) {
        const int percent = total == 0 ? 0 : int(std::min(double(done) * 100.0 / double(total), 100.0));
        if (onFileProgress && percent != lastPercent) {
            lastPercent = percent;
            onFileProgress(record.name, archiveName, percent);
        }
        return !extractCancelled(cancel);
    };
    if (!access.archives.extractAll(archive, destination, password, progress, &error)) {
        if (!extractCancelled(cancel) && error.kind != ArchiveReadError::Cancelled)
            extractFailure(error, encrypted, archive, password, record);
        return false;
    }

    // A mismatch is recorded but does not end the loop, so extract() can return true with Altered
    // issues in the record. Cancelling is tested before currentItem changes, which keeps the
    // caller's value intact on that return.
    for (auto it = expectedFiles.cbegin(); it != expectedFiles.cend(); ++it) {
        if (extractCancelled(cancel))
            return false;
        const QString previous = record.currentItem;
        record.currentItem = archiveName + QLatin1Char('/') + it.key();
        QFileInfo extracted(destination + QLatin1Char('/') + it.key());
        // Size and type must come from the file system at each question, not from a cached answer.
        extracted.setCaching(false);
        // The parents are checked too, since a link among them would make the path lead to a file
        // elsewhere.
        const bool present = extracted.isFile() && !extracted.isSymLink() && safeParents(extracted.absolutePath());
        if (present && extracted.size() == it.value())
            record.report(Status::Verified, QStringLiteral("archive-entry"), it.key());
        else if (present)
            record.add(Status::Altered, QStringLiteral("size-mismatch"), it.key());
        else
            record.add(Status::Altered, QStringLiteral("missing-file"), it.key());
        record.currentItem = previous;
    }
    return !extractCancelled(cancel);
}

} // namespace IntegrityCheck::Steps

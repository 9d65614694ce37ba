// Listing and whole extraction of ZIP archives for callers that vet the entries
// themselves and need to know why a read failed.

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/ArchiveSupport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/ZipIO.h"

#include <QDir>
#include <QScopeGuard>

#include <cerrno>
#include <unistd.h>

using namespace ArchiveSupport;

namespace {

// Serves the failures this code finds itself; what the ZIP layer reports goes through readError
// instead, which gets its ZipFailure and text.
ArchiveReadError inspectError(ArchiveReadError::Kind kind, const QString& message)
{
    ArchiveReadError error;
    error.kind = kind;
    error.message = message;
    return error;
}

} // namespace

// Walks the entries once and writes nothing to disk. All three out parameters are dereferenced and
// reset before anything can fail, so none may be null and nothing from an earlier call survives.
bool Bit7zWrapper::listItems(const QString& archivePath, const QString& password, QList<ArchiveItem>* items,
                             bool* encrypted, ArchiveReadError* error)
{
    *error = {};
    *encrypted = false;
    items->clear();
    if (!library) {
        *error = inspectError(ArchiveReadError::Other, QStringLiteral("the archive layer is not available"));
        return false;
    }
    ZipReader reader;
    if (!reader.open(pathPrefix + archivePath, password)) {
        *error = readError(reader.failure(), reader.errorString());
        return false;
    }
    ZipEntryInfo entry;
    int status = 0;
    // next() gives 1 for each entry it fills in; any other value ends the loop, and only a
    // negative one is a failure.
    while ((status = reader.next(&entry)) == 1) {
        ArchiveItem item;
        item.path = entry.path;
        item.isFolder = entry.isDirectory;
        item.isHardLink = entry.isHardLink;
        // A hard link also counts as isLink here, so it has to be excluded for the two flags to
        // stay mutually exclusive.
        item.isSymLink = entry.isLink && !entry.isHardLink;
        item.encrypted = entry.encrypted;
        item.size = entry.size;
        items->append(item);
    }
    *encrypted = reader.hasEncryptedEntries();
    // By now items and encrypted are filled in, so a listing that breaks after three entries
    // returns false but still hands over those three and whether encryption was met.
    if (status < 0) {
        *error = readError(reader.failure(), reader.errorString());
        return false;
    }
    return true;
}

// Unpacks every entry below destination or leaves nothing: each file goes through SafeOutput, and
// any return before commit() succeeds triggers the rollback. The first refused entry ends the
// whole extraction rather than being skipped.
bool Bit7zWrapper::extractAll(const QString& archivePath, const QString& destination, const QString& password,
                              const ProgressCallback& bytesWritten, ArchiveReadError* error)
{
    *error = {};
    if (!library) {
        *error = inspectError(ArchiveReadError::Other, QStringLiteral("the archive layer is not available"));
        return false;
    }
    SafeOutput output;
    // Whatever a failed extraction wrote is removed again.
    bool committed = false;
    // Declared after output, so it runs while output still exists.
    const auto rollBack = qScopeGuard([&] {
        if (!committed)
            output.rollback();
    });
    if (!output.open(pathPrefix + destination)) {
        *error = inspectError(ArchiveReadError::Other, output.errorString());
        return false;
    }
    QString openError;
    ZipFailure openFailure = ZipFailure::None;
    const std::unique_ptr<ZipEntrySource> source =
        openZipEntries(library->sevenZipProgram, pathPrefix + archivePath, password, nullptr, &openError, &openFailure);
    if (!source) {
        *error = readError(openFailure, openError);
        return false;
    }
    ZipEntrySource& reader = *source;
    // Cleaned and absolute, because the target == base test and relativeFilePath below compare
    // plain path text.
    const QString base = QDir::cleanPath(QDir(pathPrefix + destination).absolutePath());
    quint64 done = 0;
    ZipEntryInfo entry;
    int status = 0;
    while ((status = reader.next(&entry)) == 1) {
        // Hard links are refused along with symbolic ones, as are entries that are neither file
        // nor directory.
        if (entry.isLink || (!entry.isFile && !entry.isDirectory)) {
            *error = inspectError(ArchiveReadError::UnsafePath, QStringLiteral("link or special entry: ") + entry.path);
            return false;
        }
        QString target;
        // An entry that resolves to the destination folder itself is refused as well, since it
        // names nothing below it.
        if (!resolveArchiveItemOutputPath(entry.path, base, &target) || target == base) {
            *error = inspectError(ArchiveReadError::UnsafePath, QStringLiteral("unsafe entry path: ") + entry.path);
            return false;
        }
        // SafeOutput takes paths relative to the folder it opened: with base /out, a target
        // /out/a/b.txt becomes a/b.txt.
        const QString relative = QDir(base).relativeFilePath(target);
        if (entry.isDirectory) {
            if (!output.makeFolder(relative)) {
                *error = inspectError(ArchiveReadError::Other, output.errorString());
                return false;
            }
            continue;
        }
        SafeOutput::File file;
        if (!output.beginFile(relative, &file)) {
            *error = inspectError(ArchiveReadError::Other, output.errorString());
            return false;
        }
        QString writeError;
        ZipCopyStop stop = ZipCopyStop::None;
        // The declared size is passed as the limit, so an entry that unpacks to more than it
        // announced ends as Oversized.
        const bool copied = reader.copyTo(
            file.fd, entry.size,
            [&](qint64 bytes) {
                // The count runs across entries: after a file of 100 bytes, 50 bytes of the next
                // are reported as 150. Without a callback the copy simply goes on.
                done += quint64(bytes);
                return !bytesWritten || bytesWritten(done);
            },
            &stop, &writeError);
        if (!copied) {
            // A stop asked for by the callback, an oversized entry and a write failure are told
            // apart first; only what remains is the reader's own failure.
            if (stop == ZipCopyStop::Stopped)
                *error = inspectError(ArchiveReadError::Cancelled, QStringLiteral("cancelled"));
            else if (stop == ZipCopyStop::Oversized)
                *error = inspectError(ArchiveReadError::Damaged,
                                      QStringLiteral("the entry holds more data than it declares: ") + entry.path);
            else if (stop == ZipCopyStop::WriteFailed)
                *error = inspectError(ArchiveReadError::Other, writeError);
            else
                *error = readError(reader.failure(), reader.errorString());
            return false;
        }
        if (!output.finishFile(&file)) {
            *error = inspectError(ArchiveReadError::Other, output.errorString());
            return false;
        }
    }
    // The archive may break after many files were finished; they go too, as nothing has been
    // committed.
    if (status < 0) {
        *error = readError(reader.failure(), reader.errorString());
        return false;
    }
    if (!output.commit()) {
        *error = inspectError(ArchiveReadError::Other, output.errorString());
        return false;
    }
    // Set only after commit() succeeded, so a failed commit is rolled back like any other failure.
    committed = true;
    return true;
}

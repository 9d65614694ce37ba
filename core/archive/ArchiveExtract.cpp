// Test, listing and extraction of ZIP archives.

#include "core/archive/ArchiveLibrary.h"
#include "core/archive/ArchiveSupport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipZip.h"
#include "core/archive/ZipIO.h"
#include "core/logging/LogName.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

using namespace ArchiveSupport;

namespace {

// A missing or wrong password is asked of the user again: no fault to report
// as one.
bool passwordAsked(const ArchiveReadError& error)
{
    return error.kind == ArchiveReadError::WrongPassword;
}

// Always returns false, so that a caller can record the reason and leave in one return statement.
// The error pointer must not be null.
bool extractFailed(ArchiveReadError* error, ArchiveReadError::Kind kind, const QString& message)
{
    error->kind = kind;
    error->message = message;
    return false;
}

// Every entry of an archive, in archive order; false (logged) when it cannot be read.
bool readEntries(const QString& archivePath, QList<ZipEntryInfo>* entries, const QString& label,
                 ArchiveReadError* error)
{
    // The listing call has to be given this flag, but its value is not used here: no password is
    // involved in the listing, and a wrong one shows up later, when the entries are opened.
    bool encrypted = false;
    QString reason;
    ZipFailure failure = ZipFailure::None;
    if (!ZipReader::list(archivePath, entries, &encrypted, &reason, &failure)) {
        *error = readError(failure, reason);
        (passwordAsked(*error) ? qInfo() : qCritical()).noquote() << label << "error"
                                                                  << "zip" << logName(archivePath) << logName(reason);
        return false;
    }
    return true;
}

// Checks the chosen entries before anything is written: no link entries, only
// paths that stay inside the destination, no two entries with one output path.
bool checkSelection(const QList<ZipEntryInfo>& entries, const QSet<quint32>& selected, const QString& destination,
                    const QString& label, QHash<quint32, QString>* relativePaths, ArchiveReadError* error)
{
    // Maps each output path to the index of the entry that claimed it last, which is how two
    // entries for one path are found.
    QHash<QString, quint32> owners;
    // Absolute and cleaned, so that the relative paths computed from it below do not depend on how
    // the destination was written.
    const QString base = QDir::cleanPath(QDir(destination).absolutePath());
    for (const ZipEntryInfo& entry : entries) {
        if (!selected.contains(entry.index))
            continue;
        // A link is refused even when its own path lies inside the destination, since it could
        // lead a later write through it to a place outside.
        if (entry.isLink || (!entry.isFile && !entry.isDirectory)) {
            qCritical().noquote() << label << "refused link or special entry" << logName(entry.path);
            return extractFailed(error, ArchiveReadError::UnsafePath,
                                 QStringLiteral("a link or special entry: ") + logName(entry.path));
        }
        QString output;
        if (!resolveArchiveItemOutputPath(entry.path, destination, &output))
            return extractFailed(error, ArchiveReadError::UnsafePath,
                                 QStringLiteral("an entry that would leave its folder: ") + logName(entry.path));
        const auto owner = owners.constFind(output);
        // Only folders may repeat: "a/" listed twice passes, while two files named "a", or a file
        // "a" and a folder "a/", are refused if they resolve to one output. The lookup uses the
        // stored index as a position in entries, so the list must hold entry n at position n.
        if (owner != owners.constEnd() && !(entry.isDirectory && entries.at(int(*owner)).isDirectory)) {
            qCritical().noquote() << label << "refused duplicate archive entry" << logName(entry.path);
            return extractFailed(error, ArchiveReadError::UnsafePath,
                                 QStringLiteral("two entries for one path: ") + logName(entry.path));
        }
        // A repeated folder replaces the older owner. Both are folders, so the test above gives
        // the same result for a third entry.
        owners.insert(output, entry.index);
        // With the destination /out, an output of /out/a/b.txt is stored as a/b.txt, the form that
        // SafeOutput receives in writeSelection.
        relativePaths->insert(entry.index, QDir(base).relativeFilePath(output));
    }
    return true;
}

// Every extraction checks every entry, also those it does not extract: an archive
// with a hostile entry is refused whole, before anything is written.
bool checkWholeArchive(const QList<ZipEntryInfo>& entries, const QString& destination, const QString& label,
                       QHash<quint32, QString>* relativePaths, ArchiveReadError* error)
{
    // With all indices selected, checkSelection skips nothing and relativePaths receives every
    // entry. Callers have to narrow it afterwards, or the whole archive would be written.
    QSet<quint32> all;
    for (const ZipEntryInfo& entry : entries)
        all.insert(entry.index);
    return checkSelection(entries, all, destination, label, relativePaths, error);
}

void keepOnly(QHash<quint32, QString>* relativePaths, const QSet<quint32>& selected)
{
    // erase already returns the next position, so the loop header has no increment; one there
    // would skip an entry after each removal. With keys 0, 1 and 2 and the selection {1}, only key
    // 1 stays.
    for (auto it = relativePaths->begin(); it != relativePaths->end();)
        it = selected.contains(it.key()) ? std::next(it) : relativePaths->erase(it);
}

// Compares what is on disk with the listing, using the path rule that checkSelection used, so both
// look at the same output. It only reports a mismatch; undoing the output is left to the callers.
bool verifyExtractedArchiveItem(const ZipEntryInfo& entry, const QString& destination, const QString& label)
{
    QString output;
    if (!resolveArchiveItemOutputPath(entry.path, destination, &output))
        return false;
    struct stat info
    {
    };
    // lstat does not follow links, so a link that sits where the file should be is seen as a link
    // and fails the type tests below. info is read only when the call succeeded.
    const bool present = ::lstat(QFile::encodeName(output).constData(), &info) == 0;
    // For a folder its presence is enough; the declared size is not compared.
    if (entry.isDirectory) {
        if (present && S_ISDIR(info.st_mode))
            return true;
        qCritical().noquote() << label << "directory verification failed"
                              << "entry" << logName(entry.path) << "output" << logName(output);
        return false;
    }
    const bool isFile = present && S_ISREG(info.st_mode);
    // An absent output counts as 0 bytes, which would match an empty entry. The isFile test keeps
    // a missing empty file from passing.
    const qint64 actual = present ? qint64(info.st_size) : 0;
    if (isFile && actual == entry.size)
        return true;
    qCritical().noquote() << label << "file verification failed"
                          << "entry" << logName(entry.path) << "output" << logName(output) << "existsAsFile" << isFile
                          << "expectedBytes" << entry.size << "actualBytes" << actual;
    return false;
}

// Stops at the first entry that does not match. It is meant to run after writeSelection has
// committed, and the caller still holds the SafeOutput with which it can roll back.
bool verifyExtractedItems(const QList<ZipEntryInfo>& entries, const QList<quint32>& indices, const QString& destination,
                          const QString& label, ArchiveReadError* error)
{
    for (quint32 index : indices) {
        // The index is used as a list position below, so it is checked first: with 3 entries,
        // index 3 is already out of range.
        if (index >= quint32(entries.size())) {
            qCritical().noquote() << label << "archive item index is out of range" << index << "items"
                                  << entries.size();
            return extractFailed(error, ArchiveReadError::Other, QStringLiteral("an entry index out of range"));
        }
        if (!verifyExtractedArchiveItem(entries.at(int(index)), destination, label))
            return extractFailed(error, ArchiveReadError::Other,
                                 QStringLiteral("an extracted entry does not match its listing: ") +
                                     logName(entries.at(int(index)).path));
    }
    return true;
}

// One pass over the archive that writes the selected entries below the
// destination and puts them in place once all are written. The progress receives
// the bytes written so far. Nothing is written when the declared size does not fit
// the free space; an entry that holds more than it declares fails; on any failure
// the output made so far is removed again.
bool writeSelection(const ArchiveLibrary& library, const QString& archivePath, const QString& password,
                    const QString& destination, const QHash<quint32, QString>& relativePaths, quint64 declaredBytes,
                    const std::function<bool(quint64)>& progress, const QString& label, SafeOutput& output,
                    ArchiveReadError* error)
{
    QString space;
    bool tooLarge = false;
    // Comes before the output is opened, so a refusal here has nothing to roll back. The flag
    // separates a size that is refused as too large from other trouble with the destination.
    if (!hasSpaceFor(destination, declaredBytes, &space, &tooLarge)) {
        qCritical().noquote() << label << "refused"
                              << "zip" << logName(archivePath) << "destination" << logName(destination)
                              << logName(space);
        return extractFailed(error, tooLarge ? ArchiveReadError::TooLarge : ArchiveReadError::Other, logName(space));
    }
    if (!output.open(destination)) {
        qCritical().noquote() << label << "error"
                              << "zip" << logName(archivePath) << "destination" << logName(destination)
                              << logName(output.errorString());
        // The error text is taken before the rollback, so the caller learns why the opening
        // failed, whatever the rollback does to the output's state.
        extractFailed(error, ArchiveReadError::Other, logName(output.errorString()));
        output.rollback();
        return false;
    }
    // The keys of relativePaths decide what is read, and its values where it goes. The set is
    // declared before the source that receives its address, so it is destroyed after it.
    QSet<quint32> selection;
    for (auto it = relativePaths.cbegin(); it != relativePaths.cend(); ++it)
        selection.insert(it.key());
    QString openError;
    ZipFailure openFailure = ZipFailure::None;
    const std::unique_ptr<ZipEntrySource> source =
        openZipEntries(library.sevenZipProgram, archivePath, password, &selection, &openError, &openFailure);
    if (!source) {
        *error = readError(openFailure, logName(openError));
        (passwordAsked(*error) ? qInfo() : qCritical()).noquote()
            << label << "error"
            << "zip" << logName(archivePath) << logName(openError);
        output.rollback();
        return false;
    }
    ZipEntrySource& reader = *source;
    // Counts over all entries, not per entry: after a first entry of 300 bytes, a 50-byte chunk of
    // the second reports 350. The percentage of the callers rests on this running total.
    quint64 done = 0;
    ZipEntryInfo entry;
    int status = 0;
    // One entry; the reason of a failure, or an empty text, with its kind. Its
    // temporary file is gone when this returns.
    ArchiveReadError::Kind kind = ArchiveReadError::Other;
    // Reports through two channels: the returned text says whether and why it failed, and kind,
    // shared with the loop below, says how to classify it. kind is reset on each call so that it
    // cannot carry over from an earlier entry.
    auto writeEntry = [&](const QString& relative) -> QString {
        kind = ArchiveReadError::Other;
        // A folder has no data to copy, so it needs no temporary file and adds nothing to the
        // progress.
        if (entry.isDirectory)
            return output.makeFolder(relative) ? QString() : output.errorString();
        SafeOutput::File file;
        if (!output.beginFile(relative, &file))
            return output.errorString();
        QString writeError;
        ZipCopyStop stop = ZipCopyStop::None;
        // The declared size is passed as the bound of the copy, so an entry that expands beyond
        // its listing is stopped while it is written and not found out afterwards.
        const bool copied = reader.copyTo(
            file.fd, entry.size,
            [&](qint64 bytes) {
                done += quint64(bytes);
                // Without a progress function the copy goes on; a false answer from it ends the
                // copy, which is then reported as cancelled.
                return !progress || progress(done);
            },
            &stop, &writeError);
        if (!copied) {
            // stop tells which side ended the copy. A failed write keeps the kind Other that was
            // set at the top; the default branch takes its kind from the reader, so a wrong
            // password found only while reading still reaches the caller as one.
            switch (stop) {
            case ZipCopyStop::Oversized:
                kind = ArchiveReadError::TooLarge;
                return QStringLiteral("the entry holds more data than it declares");
            case ZipCopyStop::Stopped:
                kind = ArchiveReadError::Cancelled;
                return QStringLiteral("cancelled");
            case ZipCopyStop::WriteFailed:
                return writeError;
            default:
                kind = readError(reader.failure(), QString()).kind;
                // The reader can find the excess by itself; it then gets the same text as an
                // excess found by the copy.
                return kind == ArchiveReadError::TooLarge ? QStringLiteral("the entry holds more data than it declares")
                                                          : reader.errorString();
            }
        }
        // The file is finished before the next entry is read, so a failure to finish is reported
        // with the name of the entry it belongs to.
        return output.finishFile(&file) ? QString() : output.errorString();
    };
    while ((status = reader.next(&entry)) == 1) {
        // Entries without a relative path were not chosen and are passed over, even if the source
        // yields them.
        const auto relative = relativePaths.constFind(entry.index);
        if (relative == relativePaths.constEnd())
            continue;
        const QString failure = writeEntry(*relative);
        if (!failure.isEmpty()) {
            // Damage and excess name the entry that shows them.
            const bool named = kind == ArchiveReadError::TooLarge || kind == ArchiveReadError::Damaged;
            extractFailed(error, kind, logName(named ? failure + QStringLiteral(": ") + entry.path : failure));
            (passwordAsked(*error) ? qInfo() : qCritical()).noquote()
                << label << "error"
                << "zip" << logName(archivePath) << "destination" << logName(destination) << "entry"
                << logName(entry.path) << logName(failure) << logName(reader.errorString());
            output.rollback();
            return false;
        }
    }
    // Zero or less ends the loop; a negative status is a read failure and discards what was
    // written. A chosen entry that the source never yielded is not noticed here and is left to
    // verifyExtractedItems in the caller.
    if (status < 0) {
        *error = readError(reader.failure(), logName(reader.errorString()));
        (passwordAsked(*error) ? qInfo() : qCritical()).noquote()
            << label << "error"
            << "zip" << logName(archivePath) << logName(reader.errorString());
        output.rollback();
        return false;
    }
    // The last step, once all entries are written. A failed commit is rolled back like any other
    // failure, so that no partial result is kept.
    if (!output.commit()) {
        qCritical().noquote() << label << "error"
                              << "zip" << logName(archivePath) << "destination" << logName(destination)
                              << logName(output.errorString());
        extractFailed(error, ArchiveReadError::Other, logName(output.errorString()));
        output.rollback();
        return false;
    }
    return true;
}

// Sums the declared sizes of the chosen files. The result serves both as the space needed and as
// the 100 percent mark of the progress, so it must be computed after relativePaths has been
// narrowed.
quint64 selectedBytes(const QList<ZipEntryInfo>& entries, const QHash<quint32, QString>& relativePaths)
{
    quint64 total = 0;
    // A negative size counts as 0. Cast directly, -1 would become 18446744073709551615 and distort
    // both the space check and the percentage.
    for (const ZipEntryInfo& entry : entries)
        if (entry.isFile && relativePaths.contains(entry.index))
            total += quint64(std::max<qint64>(entry.size, 0));
    return total;
}

// Brings different spellings of a name to one form for comparison: "a\b.txt" and "a/./b.txt" both
// become "a/b.txt", and a trailing slash is dropped. It is used for matching only, not to build
// output paths.
QString normalizedEntryName(const QString& name)
{
    QString text = name;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(text);
}

} // namespace

// Succeeds only if each file entry can be read through and there is at least one. The archive
// takes one of two ways: encrypted content with a password goes to the 7zz program, all else is
// read here by ZipReader.
bool Bit7zWrapper::testArchive(const QString& archivePath, const QString& password)
{
    const QString path = pathPrefix + archivePath;
    const QFileInfo info(path);
    // An empty archive path is refused by itself, because the prefix alone could otherwise be
    // tested as if it were the archive.
    const bool isFile = !archivePath.isEmpty() && info.isFile();
    if (!library || !isFile || info.size() < 1) {
        qCritical().noquote() << "Bit7zWrapper::testArchive invalid input"
                              << "archive" << logName(archivePath) << "libraryReady" << (library != nullptr) << "isFile"
                              << isFile << "bytes" << (isFile ? info.size() : 0);
        return false;
    }
    auto failed = [&](const QString& reason) {
        qCritical().noquote() << "Bit7zWrapper::testArchive failed"
                              << "archive" << logName(archivePath) << logName(reason);
        return false;
    };
    // Encrypted entries are tested by 7zz; the listing says whether there are any.
    quint64 files = 0;
    bool tested = false;
    // Without a password the listing is skipped, and ZipReader deals with whatever it meets. With
    // one, the listing is needed to learn whether the password matters at all.
    if (!password.isEmpty()) {
        QList<ZipEntryInfo> entries;
        bool encrypted = false;
        QString reason;
        ZipFailure failure = ZipFailure::None;
        if (!ZipReader::list(path, &entries, &encrypted, &reason, &failure))
            return failed(reason);
        if (encrypted) {
            // This way does not pass through the counting loop below, so the files are counted
            // from the listing for the check at the end.
            files = quint64(std::count_if(entries.cbegin(), entries.cend(),
                                          [](const ZipEntryInfo& entry) { return !entry.isDirectory; }));
            if (!sevenZipTestZip(library->sevenZipProgram, path, password, entries, &reason))
                return failed(reason);
            // Set only after the external test has passed. A password given for an archive without
            // encrypted entries leaves it false, and the archive is read below.
            tested = true;
        }
    }
    if (!tested) {
        ZipReader reader;
        if (!reader.open(path, password))
            return failed(reader.errorString());
        ZipEntryInfo entry;
        int status = 0;
        while ((status = reader.next(&entry)) == 1) {
            if (entry.isDirectory)
                continue;
            ++files;
            // The data is thrown away: reading the entry to its end without an error is the test.
            if (!reader.readData([](const char*, qsizetype) { return true; }))
                return failed(reader.errorString());
        }
        if (status < 0)
            return failed(reader.errorString());
    }
    // An archive that holds only folders, or nothing, reads without error but still does not count
    // as verified.
    if (files == 0) {
        qCritical().noquote() << "Bit7zWrapper::testArchive contains no files" << logName(archivePath);
        return false;
    }
    qInfo().noquote() << "Bit7zWrapper::testArchive verified"
                      << "archive" << logName(archivePath) << "files" << files << "bytes" << info.size();
    return true;
}

// Returns path and index pairs in the order the reader gives them; these indices are what
// extractFiles accepts. A read error in the middle keeps the pairs found so far, and an empty list
// can mean a failure as well as an empty archive, with the difference visible only in the log.
QList<QPair<QString, quint32>> Bit7zWrapper::getFileList(const QString& archivePath)
{
    qDebug().noquote() << "getFileList : " << logName(archivePath);
    QList<QPair<QString, quint32>> list;
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return list;
    }
    ZipReader reader;
    if (!reader.open(pathPrefix + archivePath, QString())) {
        qCritical().noquote() << "getFileList: " << logName(reader.errorString());
        return list;
    }
    ZipEntryInfo entry;
    int status = 0;
    while ((status = reader.next(&entry)) == 1)
        list.append({entry.path, entry.index});
    if (status < 0)
        qCritical().noquote() << "getFileList: " << logName(reader.errorString());
    return list;
}

// Lists the archive, checks all its entries, then narrows the paths to the chosen indices, writes
// them and compares the result with the listing. The order matters: the refusals that come from
// the listing happen before the destination is touched.
bool Bit7zWrapper::extractFiles(const QString& archivePath, const QList<quint32>& indices, const QString& destination,
                                const QString& password, const ProgressCallback& progress)
{
    // Reset first, so that a failure of an earlier call is not taken for one of this call. The
    // false returns below all fill it again.
    lastFailure = {};
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return extractFailed(&lastFailure, ArchiveReadError::Other,
                             QStringLiteral("the archive layer is not available"));
    }
    const QString label = QStringLiteral("Bit7zWrapper::extractFiles");
    const QString path = pathPrefix + archivePath;
    QElapsedTimer timer;
    timer.start();
    qInfo().noquote() << "Bit7zWrapper::extractFiles start"
                      << "zip" << logName(archivePath) << "itemCount" << indices.size() << "archiveBytes"
                      << QFileInfo(path).size() << "destination" << logName(destination) << "passwordProtected"
                      << !password.isEmpty();
    qDebug().noquote() << "extractFiles : " << logName(archivePath) << indices << logName(destination);
    if (indices.isEmpty()) {
        qCritical().noquote() << "Bit7zWrapper::extractFiles error"
                              << "zip" << logName(archivePath) << "destination" << logName(destination)
                              << "no items selected";
        return extractFailed(&lastFailure, ArchiveReadError::Other, QStringLiteral("no entries chosen"));
    }
    QList<ZipEntryInfo> entries;
    if (!readEntries(path, &entries, label, &lastFailure))
        return false;
    // Checked here because keepOnly would silently ignore an unknown index, and the mistake would
    // come to light only after the other entries had been written.
    for (quint32 index : indices) {
        if (index >= quint32(entries.size())) {
            qCritical().noquote() << label << "archive item index is out of range" << index << "items"
                                  << entries.size();
            return extractFailed(&lastFailure, ArchiveReadError::Other, QStringLiteral("an entry index out of range"));
        }
    }
    QHash<quint32, QString> relativePaths;
    if (!checkWholeArchive(entries, pathPrefix + destination, label, &relativePaths, &lastFailure))
        return false;
    // The set folds repeated indices together: {2, 2} writes entry 2 once. The verification below
    // walks the original list and simply checks it twice.
    const QSet<quint32> selected(indices.cbegin(), indices.cend());
    keepOnly(&relativePaths, selected);
    // Computed after keepOnly, so the total covers the chosen files only and the progress can
    // reach its end.
    progressTotal = selectedBytes(entries, relativePaths);
    PercentProgress percent(progressTotal, progress);
    SafeOutput output;
    if (!writeSelection(*library, path, password, pathPrefix + destination, relativePaths, progressTotal, percent,
                        label, output, &lastFailure))
        return false;
    // The write has already been committed at this point. output must therefore stay in scope
    // until the verification is over, so that a mismatch can still be undone.
    if (!verifyExtractedItems(entries, indices, pathPrefix + destination, label, &lastFailure)) {
        output.rollback();
        return false;
    }
    const FsStats stats = collectFsStats(pathPrefix + destination);
    qInfo().noquote() << "Bit7zWrapper::extractFiles done"
                      << "zip" << logName(archivePath) << "destination" << logName(destination) << "outputFiles"
                      << stats.files << "outputBytes" << stats.bytes << "elapsedMs" << timer.elapsed();
    return true;
}

// Extracts a single entry found by name. It follows the same path as extractFiles once the name
// has been turned into an index.
bool Bit7zWrapper::extractFile(const QString& archivePath, const QString& entryName, const QString& destination,
                               const QString& password, const ProgressCallback& progress)
{
    lastFailure = {};
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return extractFailed(&lastFailure, ArchiveReadError::Other,
                             QStringLiteral("the archive layer is not available"));
    }
    const QString label = QStringLiteral("Bit7zWrapper::extractFile");
    const QString path = pathPrefix + archivePath;
    QElapsedTimer timer;
    timer.start();
    qInfo().noquote() << "Bit7zWrapper::extractFile start"
                      << "zip" << logName(archivePath) << "file" << logName(entryName) << "archiveBytes"
                      << QFileInfo(path).size() << "destination" << logName(destination) << "passwordProtected"
                      << !password.isEmpty();
    qDebug().noquote() << "extractFile : " << logName(archivePath) << logName(entryName) << logName(destination);
    QList<ZipEntryInfo> entries;
    if (!readEntries(path, &entries, label, &lastFailure))
        return false;
    // The entry is chosen by its exact name, never by a pattern.
    const QString wanted = normalizedEntryName(entryName);
    // All matches are collected instead of stopping at the first, so that an ambiguous name is
    // refused and not settled by archive order.
    QList<quint32> matches;
    for (const ZipEntryInfo& entry : entries)
        if (normalizedEntryName(entry.path) == wanted)
            matches.append(entry.index);
    if (matches.isEmpty()) {
        qCritical().noquote() << "Bit7zWrapper::extractFile requested entry was not found" << logName(entryName);
        return extractFailed(&lastFailure, ArchiveReadError::Other,
                             QStringLiteral("no entry named ") + logName(entryName));
    }
    // Two entries can match although their stored names differ, such as "a\b.txt" and "a/b.txt",
    // because both sides were normalized.
    if (matches.size() > 1) {
        qCritical().noquote() << "Bit7zWrapper::extractFile requested entry is ambiguous" << logName(entryName)
                              << "matches" << matches.size();
        return extractFailed(&lastFailure, ArchiveReadError::UnsafePath,
                             QStringLiteral("two entries for one path: ") + logName(entryName));
    }
    QHash<quint32, QString> relativePaths;
    // Covers the whole archive, so a refused entry elsewhere in it also stops the extraction of
    // this one.
    if (!checkWholeArchive(entries, pathPrefix + destination, label, &relativePaths, &lastFailure))
        return false;
    // matches holds exactly one index from here on, which is why it can also serve as the list to
    // verify below.
    keepOnly(&relativePaths, {matches.first()});
    progressTotal = selectedBytes(entries, relativePaths);
    PercentProgress percent(progressTotal, progress);
    SafeOutput output;
    if (!writeSelection(*library, path, password, pathPrefix + destination, relativePaths, progressTotal, percent,
                        label, output, &lastFailure))
        return false;
    if (!verifyExtractedItems(entries, matches, pathPrefix + destination, label, &lastFailure)) {
        output.rollback();
        return false;
    }
    qInfo().noquote() << "Bit7zWrapper::extractFile done"
                      << "zip" << logName(archivePath) << "file" << logName(entryName) << "destination"
                      << logName(destination) << "elapsedMs" << timer.elapsed();
    return true;
}

bool Bit7zWrapper::extractDirectory(const QString& archivePath, const QString& destination, const QString& password,
                                    const ProgressCallback& progress)
{
    // The empty predicate means that nothing is excluded, and the null pointer that no count is
    // wanted.
    return extractDirectory(archivePath, destination, password, progress, {}, nullptr);
}

// Extracts the archive except for the files that the predicate picks out. Progress passes through
// a relay that remembers a refusal, so that a cancelled run is undone even if the writing itself
// came to its end.
bool Bit7zWrapper::extractDirectory(const QString& archivePath, const QString& destination, const QString& password,
                                    const ProgressCallback& progress, const ExtractionPredicate& exclude,
                                    quint64* excludedCount)
{
    lastFailure = {};
    if (!library) {
        qDebug() << "Bit7zWrapper not initialized";
        return extractFailed(&lastFailure, ArchiveReadError::Other,
                             QStringLiteral("the archive layer is not available"));
    }
    // Set to 0 at the start and to the real count only on success, so a failed call that got this
    // far never leaves a count from partial work.
    if (excludedCount)
        *excludedCount = 0;
    const QString label = QStringLiteral("Bit7zWrapper::extractDirectory");
    const QString path = pathPrefix + archivePath;
    const QString target = pathPrefix + destination;
    // Reports never go below the highest percentage seen; a refusal is remembered.
    quint64 highest = 0;
    bool cancelled = false;
    // After values of 40 and 35 the caller sees 40 twice. Once the caller has refused, the relay
    // keeps answering false, even if a later call to progress would agree. It captures by
    // reference, so copies of it share both variables.
    auto relay = [&](quint64 value) {
        highest = std::max(highest, value);
        if (progress && !progress(highest))
            cancelled = true;
        return !cancelled;
    };
    QElapsedTimer timer;
    timer.start();
    qInfo().noquote() << "Bit7zWrapper::extractDirectory start"
                      << "zip" << logName(archivePath) << "archiveBytes" << QFileInfo(path).size() << "destination"
                      << logName(destination) << "passwordProtected" << !password.isEmpty();
    qDebug().noquote() << "extractDirectory : " << logName(archivePath) << logName(destination);

    QList<ZipEntryInfo> entries;
    if (!readEntries(path, &entries, label, &lastFailure))
        return false;
    QHash<quint32, QString> relativePaths;
    // Runs before the predicate is applied: excluding an entry does not spare it from the check.
    if (!checkWholeArchive(entries, target, label, &relativePaths, &lastFailure))
        return false;
    QList<quint32> selection;
    quint64 excluded = 0;
    SafeOutput output;
    for (const ZipEntryInfo& entry : entries) {
        // The predicate sees forward slashes whatever the archive uses, so it can be written for
        // one separator. The copy leaves the listing's own path unchanged.
        QString entryPath = entry.path;
        entryPath.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // Folders are kept without asking the predicate. An exclusion therefore drops files only,
        // and a folder whose files are all excluded is still created.
        if (entry.isDirectory || !exclude || !exclude(entryPath)) {
            selection.append(entry.index);
        } else {
            // selection drives the verification and relativePaths the writing, so both have to
            // leave the entry out. Left in one alone, it would be written unchecked or reported as
            // missing.
            relativePaths.remove(entry.index);
            ++excluded;
        }
    }

    // Happens for an empty archive, or when it has no folder entries and all its files are
    // excluded. There is nothing to write, but the destination folder is still made and the
    // progress still reaches 100.
    if (selection.isEmpty()) {
        if (!QDir().mkpath(target)) {
            qCritical().noquote() << "Bit7zWrapper::extractDirectory could not create destination"
                                  << logName(destination);
            return extractFailed(&lastFailure, ArchiveReadError::Other,
                                 QStringLiteral("cannot create ") + logName(destination));
        }
        if (!relay(100))
            return extractFailed(&lastFailure, ArchiveReadError::Cancelled, QStringLiteral("cancelled"));
    } else {
        progressTotal = selectedBytes(entries, relativePaths);
        // The percentages go to the relay and not straight to the caller, so that a refusal is
        // known here after the write returns.
        PercentProgress percent(progressTotal, relay);
        if (!writeSelection(*library, path, password, target, relativePaths, progressTotal, percent, label, output,
                            &lastFailure)) {
            // This only adds a line to the log; writeSelection has already rolled back and stored
            // the reason in lastFailure.
            if (cancelled)
                qWarning().noquote() << "Bit7zWrapper::extractDirectory cancelled"
                                     << "zip" << logName(archivePath) << "destination" << logName(destination);
            return false;
        }
        if (!verifyExtractedItems(entries, selection, target, label, &lastFailure)) {
            output.rollback();
            return false;
        }
        // The totals come from the full listing, so they describe the output only when no
        // predicate could have removed a file.
        if (!exclude) {
            quint64 files = 0;
            quint64 bytes = 0;
            for (const ZipEntryInfo& entry : entries) {
                if (entry.isDirectory)
                    continue;
                ++files;
                bytes += quint64(entry.size);
            }
            qInfo().noquote() << "Bit7zWrapper::extractDirectory verified"
                              << "destination" << logName(destination) << "files" << files << "bytes" << bytes;
        }
    }
    // Reached with a refusal that did not stop writeSelection, so the output is already committed
    // and verified. It is taken back all the same, because the caller asked to cancel.
    if (cancelled) {
        output.rollback();
        return extractFailed(&lastFailure, ArchiveReadError::Cancelled, QStringLiteral("cancelled"));
    }
    if (excludedCount)
        *excludedCount = excluded;
    const FsStats stats = collectFsStats(target);
    qInfo().noquote() << "Bit7zWrapper::extractDirectory done"
                      << "zip" << logName(archivePath) << "destination" << logName(destination) << "excludedItems"
                      << excluded << "outputFiles" << stats.files << "outputBytes" << stats.bytes << "elapsedMs"
                      << timer.elapsed();
    return true;
}

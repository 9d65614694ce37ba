// Adding a case file: copy with proof, package with proof, publication by hard
// links that never replace a name, then the blockchain time stamp.

#include "manager/casefiles/CaseFileStore.h"
#include "manager/casefiles/CaseFileStoreInternal.h"
#include "manager/casefiles/CaseFileTimestamp.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/records/FileDigests.h"
#include "core/util/CheckedSaveFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <atomic>
#include <exception>
#include <sys/stat.h>

using namespace CaseFileStoreDetail;

namespace {

constexpr qint64 CaseFileMaxSourceBytes = 3074457345612666197LL; // 3 * size + 16 MiB - 1 fits in qint64
// One byte less than 16 MiB, because the free space must be greater than the sum, not equal to it.
constexpr qint64 CaseFileSpareBytes = 16777215;

QString caseFileCancelledText()
{
    return CaseFileStore::tr("Operation cancelled. The original file was preserved.");
}

// Reports progress and turns a refusal into a CaseFileFailure, which ends the add, or only the
// time stamp when thrown there. Without a progress function nothing can be cancelled.
void caseFileAdvance(const CaseFileStore::Progress& progress, const QString& phase, qint64 done, qint64 total)
{
    if (progress && !progress(phase, done, total))
        throw CaseFileFailure{caseFileCancelledText()};
}

// Reads the file once to its end, copying each block when asked; the three
// digests share the read blocks on worker threads. Cancellation and write errors
// stop the reading and are raised once it has ended.
CaseFileHashes streamCaseFile(QFile& file, QFile* copy, const CaseFileStore::Progress& progress, const QString& phase)
{
    // Taken before reading and compared with the count at the end, so a file that grows or shrinks
    // meanwhile is refused.
    const qint64 size = file.size();
    caseFileAdvance(progress, phase, 0, size);
    qint64 count = 0;
    QString failure;
    FileDigests::Triple digests;
    const bool complete =
        FileDigests::digestFileBlocks(file, digests, [&](const char* data, qint64 length, qint64 total) {
            // A partial write is a failure too. Returning false stops the reading, and the text in
            // failure tells later why.
            if (copy && copy->write(data, length) != length) {
                failure = CaseFileStore::tr("Could not write copied file: %1").arg(copy->fileName());
                return false;
            }
            count = total;
            if (progress && !progress(phase, total, size)) {
                failure = caseFileCancelledText();
                return false;
            }
            return true;
        });
    // This comes before the read checks: a stop asked for by the callback would otherwise be
    // reported as a file that could not be read.
    if (!failure.isEmpty())
        throw CaseFileFailure{failure};
    require(complete && file.error() == QFileDevice::NoError && file.atEnd(),
            CaseFileStore::tr("Could not read file: %1").arg(file.fileName()));
    require(count == size, CaseFileStore::tr("File size changed while reading: %1").arg(file.fileName()));
    return {digests.md5, digests.sha2_256, digests.sha3_256, count};
}

// Hashes a file without copying it. The path's ancestors are checked before the file is opened.
CaseFileHashes hashCaseFile(const QString& path, const CaseFileStore::Progress& progress, const QString& phase)
{
    QFile file(path);
    require(safeAncestors(path) && file.open(QIODevice::ReadOnly),
            CaseFileStore::tr("Could not open file: %1").arg(path));
    return streamCaseFile(file, nullptr, progress, phase);
}

bool caseFileSameHashes(const CaseFileHashes& a, const CaseFileHashes& b)
{
    return a.size == b.size && a.md5 == b.md5 && a.sha256 == b.sha256 && a.sha3_256 == b.sha3_256;
}

// File systems that record no creation time give an invalid birth time. The fallback is returned
// as it stands, so the caller passes it in UTC.
QDateTime caseFileBirthTime(const QString& path, const QDateTime& fallback)
{
    const QDateTime birth = QFileInfo(path).birthTime();
    return birth.isValid() ? birth.toUTC() : fallback;
}

// Puts a line feed only between lines: adding "a" and then "b" to an empty text gives "a", then
// "a\nb".
void caseFileAppendLine(QString& text, const QString& line)
{
    if (!text.isEmpty())
        text += QLatin1Char('\n');
    text += line;
}

// What one add has set up, for the blockchain step after publication.
struct CaseFileAddState
{
    QString caseFolder;
    // The folder as found at the start of the add. Before each publication filesRoot is asked
    // again and has to give the same path, so a storage path that was swapped meanwhile is
    // noticed.
    QString filesFolder;
    QString name;
    // Valid only while the QTemporaryDir in addFile lives.
    QString stage;
};

// The time stamp of a published summary; any failure leaves an empty receipt as a
// marker where the name is free and safe, and becomes a warning.
void timestampCaseFile(const CaseFileStore::Context& context, const CaseFileAddState& state,
                       const QString& summarySha256, const QString& summaryPath,
                       const CaseFileStore::Progress& progress, CaseFileStore::Result& result)
{
    // The id comes from the summary's digest alone, and both the request and the inspection of its
    // receipt use it.
    const QString requestId = CaseFileTimestamp::requestIdForSummary(summarySha256);
    const QString receiptPath = state.filesFolder + QLatin1Char('/') + receiptName(state.name);
    QString failure;
    // The package is already published when this runs, so a failure of the request, whatever it
    // throws, is caught here and kept as text and does not reach addFile as an error.
    try {
        caseFileAdvance(progress, QStringLiteral("Blockchain timestamp"), 0, 0);
        const QByteArray receipt = context.requestBlockchainTimestamp(requestId, summarySha256, summaryPath,
                                                                      state.stage + QStringLiteral("/blockchain"));
        if (receipt.isEmpty() || receipt.size() > CaseFileStore::MaxSummaryBytes)
            throw CaseFileFailure{QStringLiteral("Blockchain response missing or too large")};
        const QString staged = state.stage + QStringLiteral("/timestamp.json");
        if (!CheckedSaveFile::writeFile(staged, receipt, CheckedSaveFile::Content::Evidence))
            throw CaseFileFailure{QStringLiteral("Could not stage blockchain receipt")};
        // The receipt is published before its status is read. One with an unwelcome status
        // therefore stays in the case as received, the failure becomes a warning, and the marker
        // step below finds the name taken.
        if (filesRoot(state.caseFolder, false) != state.filesFolder || !safeAncestors(receiptPath) ||
            !publishFile(staged, receiptPath))
            throw CaseFileFailure{QStringLiteral("Could not publish blockchain receipt without replacing data")};
        const QString status =
            CaseFileTimestamp::inspect(receipt, requestId, summarySha256).value(QStringLiteral("status")).toString();
        // "disabled" counts as a proper answer and gives no warning.
        if (status != QLatin1String("timestamped") && status != QLatin1String("disabled"))
            throw CaseFileFailure{status};
    } catch (const CaseFileFailure& error) {
        failure = error.message;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    } catch (...) {
        failure = QStringLiteral("Unexpected timestamp exception");
    }
    if (failure.isEmpty())
        return;
    try {
        // The failure may have come from these very checks, so they are made again; an existing
        // entry under the receipt's name is left alone.
        if (filesRoot(state.caseFolder, false) == state.filesFolder && safeAncestors(receiptPath) &&
            !lexists(receiptPath)) {
            const QString marker = state.stage + QStringLiteral("/unavailable.bchain.json");
            QFile file(marker);
            // Opening and closing is enough, as the marker is meant to be empty. It goes through
            // publishFile like a real receipt.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
                file.close();
                if (!publishFile(marker, receiptPath))
                    qWarning().noquote() << "Could not preserve unavailable case file blockchain receipt" << requestId;
            }
        }
    } catch (const CaseFileFailure& error) {
        qWarning().noquote() << "Could not preserve unavailable case file blockchain receipt" << requestId
                             << error.message;
    }
    qWarning().noquote() << "Case file saved, but blockchain timestamp is unavailable" << requestId << failure;
    // This sets the first warning of the result; addFile appends its own lines after it.
    result.warning = CaseFileStore::tr("File saved, but its blockchain timestamp is unavailable.");
}

} // namespace

// Validates the source, takes the lock, copies and hashes the file, packs it, unpacks the ZIP
// again to compare, and then publishes the summary followed by the ZIP. A failed requirement
// throws and ends up as the result's error. Once the ZIP is in place the add has succeeded, and
// later trouble can only add warnings.
CaseFileStore::Result CaseFileStore::addFile(const Context& context, const QUrl& sourceUrl, const QString& comment,
                                             bool removeOriginal, const Progress& progress)
{
    Result result;
    // Declared outside the try block so that both outlive the handlers; the end of the method lets
    // go of them in a fixed order.
    std::unique_ptr<QLockFile> lock;
    std::unique_ptr<QTemporaryDir> staging;
    // Path of a summary that is published while its ZIP is not; empty at all other times.
    QString incomplete;
    try {
        CaseFileAddState state;
        state.caseFolder = caseRoot(context);
        require(sourceUrl.isLocalFile() && !sourceUrl.hasQuery() && !sourceUrl.hasFragment(),
                tr("Select a local file, not a web URL."));
        require(QDir::isAbsolutePath(sourceUrl.toLocalFile()), tr("The source file path must be absolute."));
        const QString source = absolute(sourceUrl.toLocalFile());
        require(!within(state.caseFolder, source),
                tr("A file already inside this case cannot be attached or removed as an original."));
        require(safeAncestors(source) && isRegularFile(source),
                tr("Source file is missing, linked or not a regular file: %1").arg(source));
        require(comment.size() <= MaxCommentLength, tr("The comment is too large."));
        state.name = QFileInfo(source).fileName();
        require(isSupportedFileName(state.name),
                tr("The source filename is not supported or is too long: %1").arg(state.name));

        // The lock comes before the check for free names and is held to the end, so another add
        // under the same lock cannot take the name between the check and the publication.
        lock = takeLock(state.caseFolder);
        state.filesFolder = filesRoot(state.caseFolder, true);
        requireFreeNames(state.filesFolder, state.name, false);

        QFile sourceFile(source);
        require(sourceFile.open(QIODevice::ReadOnly), tr("Could not open source file: %1").arg(source));
        // Read from the open file and compared after the copy. It may be empty; the comparison is
        // then skipped.
        const QString sourceIdentity = fileIdentity(sourceFile);
        const qint64 size = sourceFile.size();
        // This limit has to be tested before 3 * size is computed below, which could overflow
        // otherwise.
        require(size <= CaseFileMaxSourceBytes, tr("The source file is too large."));
        QStorageInfo volume(state.caseFolder);
        volume.refresh();
        // The three copies are the staged file, the ZIP and the file unpacked from it. A source of
        // 1000 bytes needs 3000 bytes plus 16777216, that is 16780216 free bytes.
        require(volume.isValid() && volume.isReady() && !volume.isReadOnly() &&
                    volume.bytesAvailable() > 3 * size + CaseFileSpareBytes,
                tr("Insufficient free space for the copy, ZIP and verification (three file copies plus 16 MiB "
                   "required)."));
        // Taken once, so the summary's time of adding and the fallback for missing birth times
        // agree.
        const QDateTime addedAt = QDateTime::currentDateTimeUtc();
        const QDateTime originalTime = caseFileBirthTime(source, addedAt);

        const QString casesFolder = QFileInfo(state.caseFolder).path();
        // The folder lies beside the case folder, not in it, so unfinished work does not show up
        // inside the case.
        staging = std::make_unique<QTemporaryDir>(casesFolder + QStringLiteral("/.case-file-stage-XXXXXX"));
        require(staging->isValid() && safeAncestors(staging->path()),
                tr("Could not create a staging directory on the case volume."));
        state.stage = staging->path();
        struct stat caseInfo, stageInfo;
        // Hard links cannot cross file systems. A case folder that is itself a mount point has its
        // parent on another device, and the add then stops here, before anything is copied.
        require(::stat(QFile::encodeName(state.caseFolder).constData(), &caseInfo) == 0 &&
                    ::stat(QFile::encodeName(state.stage).constData(), &stageInfo) == 0 &&
                    caseInfo.st_dev == stageInfo.st_dev,
                tr("The staging directory must be on the case volume."));
        const QString content = state.stage + QStringLiteral("/content");
        // The ZIP is made from content and written to record; inside content it would lie in the
        // folder being packed.
        const QString record = state.stage + QStringLiteral("/record");
        require(QDir().mkpath(content + QStringLiteral("/payload")) && QDir().mkpath(record),
                tr("Could not prepare case file storage."));

        const QString copyPath = content + QStringLiteral("/payload/") + state.name;
        QFile copy(copyPath);
        require(copy.open(QIODevice::WriteOnly | QIODevice::NewOnly),
                tr("Could not create the copied file: %1").arg(copyPath));
        // These digests are of the bytes read from the source and are the reference for both later
        // comparisons, with the copy and with the unpacked file.
        const CaseFileHashes copyHashes = streamCaseFile(sourceFile, &copy, progress, QStringLiteral("Copying file"));
        // QFile buffers its writes, so a full disk may show only here. Verification reads the file
        // through its path and needs all bytes written out.
        require(copy.flush(), tr("Could not flush the copied file: %1").arg(copyPath));
        copy.close();
        if (!sourceIdentity.isEmpty())
            require(fileIdentity(sourceFile) == sourceIdentity,
                    tr("The source changed during copying; please try again."));
        sourceFile.close();
        // The copy is read back from its path, which proves what was stored and not only what was
        // handed to write.
        require(
            caseFileSameHashes(hashCaseFile(copyPath, progress, QStringLiteral("Verifying copied file")), copyHashes),
            tr("Copied file hashes do not match the source."));

        const QJsonObject originalInfo = fileInformation(state.name, copyHashes, originalTime);
        QJsonObject summary;
        summary.insert(QStringLiteral("Case Information"), QJsonObject{{QStringLiteral("Added by"), context.addedBy},
                                                                       {QStringLiteral("Case ID"), context.caseId},
                                                                       {QStringLiteral("File ID"), state.name}});
        summary.insert(QStringLiteral("Comment"), comment);
        summary.insert(QStringLiteral("Added at UTC"), addedAt.toString(Qt::ISODateWithMs));
        summary.insert(QStringLiteral("File information"), originalInfo);
        const QString innerSummary = content + QLatin1Char('/') + summaryName(state.name);
        // Written before packing, so the ZIP carries its own description of the original. It
        // cannot hold the digests of the ZIP that contains it; those go into the outer summary.
        writeJson(innerSummary, summary);

        caseFileAdvance(progress, QStringLiteral("Packing file"), 0, 100);
        // The archive calls return only true or false, so this flag tells a cancellation from a
        // failure. Once set it stays set, and each later callback returns false.
        std::atomic_bool cancelled{false};
        auto adapter = [&](const QString& phase) {
            // phase is captured by value because it is a reference parameter of the adapter, which
            // has returned by the time the callback runs. The other captures are locals that
            // outlive the archive calls.
            return [&, phase](quint64 percent) {
                if (progress && !progress(phase, qint64(percent), 100)) {
                    cancelled = true;
                    return false;
                }
                return !cancelled.load();
            };
        };
        const QString package = record + QStringLiteral("/archive.zip");
        Bit7zWrapper archive;
        const bool packed =
            archive.compressDirectory(content, package, QString(), adapter(QStringLiteral("Packing file")));
        // Tested before packed, so that a cancelled run is not reported as a broken ZIP.
        require(!cancelled, caseFileCancelledText());
        require(packed && archive.testArchive(package, QString()),
                tr("The case file ZIP could not be created or verified."));
        caseFileAdvance(progress, QStringLiteral("Verifying package"), 0, 100);
        // The archive test alone does not compare with the source; unpacking allows the payload to
        // be checked against the copy's digests.
        const QString verify = state.stage + QStringLiteral("/verify");
        const bool extracted =
            archive.extractDirectory(package, verify, QString(), adapter(QStringLiteral("Verifying package")));
        require(!cancelled, caseFileCancelledText());
        const QString mismatch = tr("The archived file or metadata did not match the original copy.");
        require(extracted, mismatch);
        require(caseFileSameHashes(hashCaseFile(verify + QStringLiteral("/payload/") + state.name, progress,
                                                QStringLiteral("Verifying archived file")),
                                   copyHashes),
                mismatch);
        // The packed summary is compared byte for byte with the staged one.
        require(readSmallFile(verify + QLatin1Char('/') + summaryName(state.name)) == readSmallFile(innerSummary),
                mismatch);
        const CaseFileHashes packageHashes = hashCaseFile(package, progress, QStringLiteral("Hashing package"));

        // The outer summary differs from the packed one: "File information" is replaced and now
        // describes the ZIP, while the original's details move to a key of their own.
        summary.insert(QStringLiteral("Original file information"), originalInfo);
        summary.insert(QStringLiteral("File information"),
                       fileInformation(archiveName(state.name), packageHashes, caseFileBirthTime(package, addedAt)));
        const QString stagedSummary = record + QStringLiteral("/summary.json");
        writeJson(stagedSummary, summary);

        caseFileAdvance(progress, QStringLiteral("Publishing file"), 0, 2);
        // Copying and packing can take long, so the storage path and the free names are checked
        // again just before publication.
        require(filesRoot(state.caseFolder, false) == state.filesFolder && safeAncestors(record),
                tr("The case storage path changed while copying."));
        requireFreeNames(state.filesFolder, state.name, false);
        QString stagedIdentity;
        QString summarySha256;
        {
            QFile staged(stagedSummary);
            require(staged.open(QIODevice::ReadOnly), tr("Could not verify the staged summary before publication."));
            // Identity and digest come from the same open file. They let the published entry be
            // recognised as this very file below, and the digest is also what gets the time stamp.
            stagedIdentity = fileIdentity(staged);
            const QByteArray bytes = staged.readAll();
            require(staged.error() == QFileDevice::NoError && !stagedIdentity.isEmpty(),
                    tr("Could not identify the staged summary before publication."));
            summarySha256 = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
        }
        const QString summaryPath = state.filesFolder + QLatin1Char('/') + summaryName(state.name);
        // The summary goes first and the ZIP last, so this method never leaves a ZIP without
        // having published its summary.
        require(publishFile(stagedSummary, summaryPath),
                tr("Could not publish the case file summary without replacing another file: %1").arg(summaryPath));
        // From here until the ZIP is published, a failure or a cancellation leaves the summary
        // behind, and the error text names its path.
        incomplete = summaryPath;
        caseFileAdvance(progress, QStringLiteral("Publishing file"), 1, 2);
        // The summary now holds its name, hence true here where the two earlier checks pass false.
        requireFreeNames(state.filesFolder, state.name, true);
        {
            QFile published(summaryPath);
            const bool opened = published.open(QIODevice::ReadOnly);
            const bool same =
                opened && fileIdentity(published) == stagedIdentity &&
                QString::fromLatin1(
                    QCryptographicHash::hash(published.readAll(), QCryptographicHash::Sha256).toHex()) == summarySha256;
            require(same, tr("The published case file summary changed before completion: %1").arg(summaryPath));
        }
        const QString packagePath = state.filesFolder + QLatin1Char('/') + archiveName(state.name);
        require(publishFile(package, packagePath),
                tr("Could not publish the case file ZIP without replacing another file: %1").arg(packagePath));
        // Set before the time stamp and the final inspection, so that neither can turn a published
        // package into a failed add.
        result.success = true;
        incomplete.clear();

        if (context.requestBlockchainTimestamp)
            timestampCaseFile(context, state, summarySha256, summaryPath, progress, result);
        // The record is read back from the files folder, so the caller gets what is stored there.
        result.record = loadRecord(context, state.filesFolder, state.name);
        if (!result.record.value(QStringLiteral("available")).toBool())
            caseFileAppendLine(result.warning, tr("The package was saved, but final metadata inspection failed: %1")
                                                   .arg(result.record.value(QStringLiteral("error")).toString()));
        if (removeOriginal) {
            // The original stays in place in either case; this only decides which reason the
            // warning gives.
            const bool identified = result.record.value(QStringLiteral("available")).toBool() &&
                                    !sourceIdentity.isEmpty() && safeAncestors(source) &&
                                    !within(state.caseFolder, source);
            const QString reason =
                identified ? tr("The original could not be opened for identity-bound permanent deletion (unsupported "
                                "platform or file in use): ") +
                                 source
                           : tr("The original could not be safely identified after publication.");
            caseFileAppendLine(result.warning, tr("Package saved. Original retained: %1").arg(reason));
        }
    } catch (const CaseFileFailure& failure) {
        result.error = failure.message;
    } catch (const std::exception& error) {
        result.error = tr("Case file operation failed: %1").arg(QString::fromUtf8(error.what()));
    } catch (...) {
        result.error = tr("Case file operation failed unexpectedly. The original was not intentionally removed.");
    }
    // The entry is reported and not deleted; the text is appended to the error that stopped the
    // add.
    if (!incomplete.isEmpty())
        result.error += tr("\nAn incomplete case file entry was left unchanged for recovery: %1").arg(incomplete);
    // An exception after the ZIP was published, for example from loadRecord, is moved to the
    // warnings, so a successful result carries no error.
    if (result.success && !result.error.isEmpty()) {
        caseFileAppendLine(result.warning, tr("Package saved. Post-publication check failed: %1").arg(result.error));
        result.error.clear();
    }
    // The staging folder is removed while the lock is still held; the lock is released last.
    if (staging && staging->isValid())
        staging->remove();
    staging.reset();
    lock.reset();
    return result;
}

// Export of one sealed evidence package, taken through up to three nested
// archives and copied with its SHA-256 computed on the way.

#include "manager/cases/EvidencePackageExport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/process/DestinationCheck.h"
#include "core/process/PrivateFiles.h"
#include "core/util/CheckedSaveFile.h"
#include "core/util/DisplayText.h"
#include "core/util/SystemReason.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseExport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <exception>
#include <sys/stat.h>

namespace {

// The destination fields keep their defaults; a caller whose failure concerns the destination
// fills them in afterwards.
EvidencePackageExport::Result evidenceExportFailure(const QString& error, bool passwordRequired = false)
{
    EvidencePackageExport::Result result;
    result.error = error;
    result.passwordRequired = passwordRequired;
    return result;
}

// lstat does not follow links, so a symbolic link to a regular file is refused, as is an empty
// file.
bool evidenceExportRegular(const QString& path)
{
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

} // namespace

// Lists the archive, finds the entry by name, extracts it by its index and checks the file on
// disk. On success the result is left untouched, so one Result can serve several calls in a row;
// on failure the caller can return it as it is.
QString EvidencePackageExport::extractEntry(Bit7zWrapper* wrapper, const QString& archive, const QString& entryName,
                                            const QString& destinationFolder, const QString& password, Result* result)
{
    try {
        QList<ArchiveItem> items;
        bool encrypted = false;
        ArchiveReadError readError;
        if (!wrapper->listItems(archive, password, &items, &encrypted, &readError)) {
            // An archive can hide even its list of names behind the password, so a wrong one may
            // already show here.
            result->passwordRequired = readError.kind == ArchiveReadError::WrongPassword;
            result->error = readError.message;
            return QString();
        }
        QList<quint32> matches;
        bool matchEncrypted = false;
        for (int index = 0; index < items.size(); ++index) {
            const ArchiveItem& item = items.at(index);
            QString path = item.path;
            // Some archives separate folders with backslashes. After this the comparison is exact,
            // including upper and lower case.
            path.replace(QLatin1Char('\\'), QLatin1Char('/'));
            if (path != entryName)
                continue;
            // A link under the expected name could lead to content outside the archive, so the
            // search ends here instead of passing over it.
            if (item.isFolder || item.isSymLink || item.isHardLink) {
                result->error = QStringLiteral("Not a regular archive entry: %1").arg(entryName);
                return QString();
            }
            // The position in the listing is the index that extractFiles is given.
            matches.append(quint32(index));
            matchEncrypted = item.encrypted;
        }
        // A ZIP may hold the same name twice. Choosing one would be a guess about which is the
        // evidence, so two matches fail just as none does.
        if (matches.size() != 1) {
            result->error = QStringLiteral("Expected exactly one archive entry: %1 (found %2)")
                                .arg(entryName, QString::number(matches.size()));
            return QString();
        }
        if (!wrapper->extractFiles(archive, matches, destinationFolder, password, {})) {
            // Only a missing or wrong password asks for it again, not damage or a full disk.
            const ArchiveReadError failure = wrapper->lastError();
            result->passwordRequired = matchEncrypted && failure.kind == ArchiveReadError::WrongPassword;
            result->error = QStringLiteral("Could not extract archive entry: %1: %2").arg(entryName, failure.message);
            return QString();
        }
        // An entry name with a folder, such as Evidences/E-....zip, is expected in that subfolder
        // of the destination.
        const QString extracted = destinationFolder + QLatin1Char('/') + entryName;
        if (!evidenceExportRegular(extracted)) {
            result->error = QStringLiteral("Extracted package is missing or empty: %1").arg(entryName);
            return QString();
        }
        return extracted;
    } catch (const std::exception& error) {
        result->error = QString::fromLocal8Bit(error.what());
    }
    return QString();
}

// Checks the request, finds the package layer by layer and copies it while hashing. The
// destination is judged first, the case folder is locked next, and the target is not opened until
// the package has passed its test, so a missing or damaged package never gets as far as writing
// the target.
EvidencePackageExport::Result EvidencePackageExport::save(const Request& request)
{
    // The IDs become parts of paths below, so a value with a slash or two dots must not get
    // through. A-20240131-093015123UTC fits the first pattern, while the same text with E fits the
    // second alone.
    static const QRegularExpression acquisitionPattern(QStringLiteral("^A-[0-9]{8}-[0-9]{9}UTC$"));
    static const QRegularExpression evidencePattern(QStringLiteral("^E-[0-9]{8}-[0-9]{9}UTC$"));
    if (!acquisitionPattern.match(request.acquisitionId).hasMatch() ||
        !evidencePattern.match(request.evidenceId).hasMatch())
        return evidenceExportFailure(QStringLiteral("Invalid acquisition or evidence ID."));

    const QString caseFolder = QDir::cleanPath(QFileInfo(request.caseDirectory).absoluteFilePath());
    const QString destination = QFileInfo(request.destination).absoluteFilePath();
    // canonicalFilePath resolves links and is empty for a folder that does not exist, so the
    // destination's folder must already be there and cannot reach the case storage through a
    // linked folder.
    const QString destinationFolder = QFileInfo(QFileInfo(destination).absolutePath()).canonicalFilePath();
    const QString casesFolder = QFileInfo(QFileInfo(caseFolder).absolutePath()).canonicalFilePath();
    // The added slash keeps neighbours apart: with /data/cases as the storage, /data/cases/x is
    // refused and /data/cases2 is not. The destination is tested for being a link itself because
    // only its folder was resolved.
    if (destinationFolder.isEmpty() || casesFolder.isEmpty() ||
        destinationFolder.compare(casesFolder, Qt::CaseInsensitive) == 0 ||
        destinationFolder.startsWith(casesFolder + QLatin1Char('/'), Qt::CaseInsensitive) ||
        QFileInfo(destination).isSymLink())
        return evidenceExportFailure(
            QStringLiteral("Choose an export destination outside the case storage directory."));
    // Before the case package is opened, so before its password is asked.
    if (const DestinationCheck::Result folder =
            DestinationCheck::check(destinationFolder, DestinationCheck::MadeFolders::Keep);
        !folder.takesFile()) {
        // refusedFolder is what makes failureText speak of the folder instead of the file.
        Result refused = evidenceExportFailure(folder.failure);
        refused.destinationError = folder.errorNumber;
        refused.refusedFolder = destinationFolder;
        return refused;
    }

    // Held until the function returns, so it covers the extraction and the whole copy.
    const std::unique_ptr<QLockFile> lock = CaseFolders::tryLock(caseFolder);
    if (!lock)
        return evidenceExportFailure(QStringLiteral("Another case file operation is in progress."));
    // Each layer gets a subfolder of its own. The directory removes itself on every return, and
    // since source is declared later, that file is closed before its folder goes.
    QTemporaryDir staging(QDir::tempPath() + QStringLiteral("/quorvex-evidence-export-XXXXXX"));
    if (!staging.isValid() || !QDir().mkpath(staging.path() + QStringLiteral("/case")) ||
        !QDir().mkpath(staging.path() + QStringLiteral("/acquisition")) ||
        !QDir().mkpath(staging.path() + QStringLiteral("/evidence")))
        return evidenceExportFailure(QStringLiteral("Could not create export staging directory."));

    Result result;
    Bit7zWrapper wrapper;
    const QString packageName = request.evidenceId + QStringLiteral(".zip");
    const QString acquisitionArchiveName = request.acquisitionId + QStringLiteral("-archive.zip");
    const QString evidenceEntry = QStringLiteral("Evidences/") + packageName;
    // The paths of an open case, replaced below as archives are unpacked. For a closed case C-1
    // the way is C-1.zip, C-1-archive.zip, the acquisition's -archive.zip, then Evidences/ and the
    // package.
    QString acquisitionArchive = caseFolder + QLatin1Char('/') + acquisitionArchiveName;
    QString package = caseFolder + QLatin1Char('/') + request.acquisitionId + QLatin1Char('/') + evidenceEntry;
    const QString casePackage = caseFolder + QStringLiteral(".zip");
    // The password is used for this outermost package alone; the archives within are opened with
    // an empty one.
    if (QFileInfo::exists(casePackage)) {
        const QString caseArchive =
            extractEntry(&wrapper, casePackage, QFileInfo(caseFolder).fileName() + QStringLiteral("-archive.zip"),
                         staging.path() + QStringLiteral("/case"), request.password, &result);
        if (caseArchive.isEmpty())
            return result;
        acquisitionArchive = extractEntry(&wrapper, caseArchive, acquisitionArchiveName,
                                          staging.path() + QStringLiteral("/acquisition"), QString(), &result);
        if (acquisitionArchive.isEmpty())
            return result;
    }
    // True for an archive just taken out of the case package as well as for one lying in the case
    // folder. Without either, the package is read from the acquisition's own folder.
    if (QFileInfo::exists(acquisitionArchive)) {
        package = extractEntry(&wrapper, acquisitionArchive, evidenceEntry,
                               staging.path() + QStringLiteral("/evidence"), QString(), &result);
        if (package.isEmpty())
            return result;
    }
    // The regular-file check matters for a package read straight from the case folder, which has
    // not been through extractEntry.
    if (!evidenceExportRegular(package) || !wrapper.testArchive(package, QString()))
        return evidenceExportFailure(QStringLiteral("The original evidence package is missing, empty or damaged."));

    QFile source(package);
    if (!source.open(QIODevice::ReadOnly))
        return evidenceExportFailure(source.errorString());
    CheckedSaveFile target(destination, CheckedSaveFile::Content::Evidence);
    // Reads the error from target at the moment of the call, so it has to run right after the step
    // that failed.
    const auto writeFailure = [&target] {
        Result refused = evidenceExportFailure(target.errorString());
        refused.destinationError = target.errorNumber();
        return refused;
    };
    if (!target.open())
        return writeFailure();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Taken before the copy: a file that shrinks or grows meanwhile no longer matches the number
    // of bytes copied.
    const qint64 size = source.size();
    qint64 copied = 0;
    QByteArray chunk;
    while (!source.atEnd()) {
        chunk = source.read(ChunkBytes);
        // atEnd() has just said that there is more, so an empty chunk means a failed read.
        // Cancelling gives up the partial target.
        if (chunk.isEmpty()) {
            target.cancel();
            return evidenceExportFailure(QStringLiteral("Could not copy the complete evidence package."));
        }
        if (!target.write(chunk))
            return writeFailure();
        // The very bytes that were written are hashed, so the digest needs no second pass over the
        // source. A package of 2.5 MiB takes three rounds: 1, 1 and 0.5 MiB.
        hash.addData(chunk);
        copied += chunk.size();
    }
    if (copied != size || source.error() != QFileDevice::NoError) {
        target.cancel();
        return evidenceExportFailure(QStringLiteral("Evidence package read failed."));
    }
    // The published copy is read back against the digest of what was read.
    const QByteArray sha256 = hash.result().toHex();
    if (!target.commit(sha256))
        return writeFailure();
    // Where the user chose: with the modes of the user's own umask.
    PrivateFiles::publish(destination);
    result = Result();
    result.success = true;
    result.sha256 = sha256;
    return result;
}

// An error number of the destination takes precedence over the text in the result. A wrong
// password leaves that number at 0, so its own message becomes the reason.
QString EvidencePackageExport::failureText(const Result& result, const QString& destination)
{
    // Said as the case and acquisition exports say it.
    if (!result.refusedFolder.isEmpty())
        return CaseExport::folderRefusal(result.refusedFolder, result.destinationError);
    const QString sentence = tr("The evidence package could not be exported to %1.")
                                 .arg(DisplayText::leftToRight(QDir::toNativeSeparators(destination)));
    return result.destinationError != 0 ? SystemReason::withReason(sentence, result.destinationError)
                                        : SystemReason::withReason(sentence, result.error);
}

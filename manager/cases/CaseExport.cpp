// Export of a closed case's package and of one acquisition's package.

#include "manager/cases/CaseExport.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/logging/LogName.h"
#include "core/process/DestinationCheck.h"
#include "core/process/PrivateFiles.h"
#include "core/records/BlockChain.h"
#include "core/records/Hash.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/TS.h"
#include "core/util/DisplayText.h"
#include "core/util/SystemReason.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseImport.h"
#include "manager/cases/CaseStatePersistence.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

namespace {

// Hands a case's package, or a new package of one acquisition, to a folder the user chose. Both
// exports check the names, try the destination, copy without overwriting and check the copy itself
// before they report success. For a closed case the acquisition is first unpacked, layer by layer,
// into a temporary folder; after that, open and closed cases share one route. No state is kept
// between calls, and the outcome travels back in a Result. This text is the reason recorded with
// the audited removals of the acquisition export.
const QString caseExportReason = QStringLiteral("void KalventController::downloadAcquisition(QString, const QString&)");

// A link is turned down even when a good file is behind it, because isFile() follows links and
// would answer for that file. A missing path or 0 bytes gives false too.
bool caseExportNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() > 0;
}

// Through libcrypto: Qt's own SHA-256 takes several times as long on a package.
QByteArray caseExportSha256(const QString& path)
{
    return Hash::FileChecksum(path, QCryptographicHash::Sha256).toLatin1();
}

CaseExport::Result caseExportFailure(const QString& error)
{
    CaseExport::Result result;
    result.error = error;
    return result;
}

// A path inside a sentence of either direction.
QString caseExportShownPath(const QString& path)
{
    return DisplayText::leftToRight(QDir::toNativeSeparators(path));
}

// The export folder that takes no file, named with the system's reason.
CaseExport::Result caseExportFolderFailure(const QString& folder, int errorNumber)
{
    return caseExportFailure(CaseExport::folderRefusal(folder, errorNumber));
}

// The log line of an export folder that takes no file: whether it could not be
// made or takes no file, and why.
void caseExportLogFolderRefusal(const char* what, const DestinationCheck::Result& destination)
{
    if (destination.folderNotMade)
        qWarning().noquote() << what << "export directory could not be created:" << logName(destination.failure);
    else
        qWarning().noquote() << what << "export directory takes no file:" << logName(destination.failure);
}

// Copies `source` to `target`, which must not exist yet: why it could not
// (Qt's words, "Destination file exists" among them), else empty.
QString caseExportCopy(const QString& source, const QString& target)
{
    // QFile::copy() does not overwrite: a file already at the target makes it return false. The
    // callers take an empty string for success, so the text must come from the QFile that did the
    // copy.
    QFile file(source);
    return file.copy(target) ? QString() : file.errorString();
}

} // namespace

QString CaseExport::folderRefusal(const QString& folder, int errorNumber)
{
    return SystemReason::withReason(
        tr("Nothing can be written to the export folder %1.").arg(caseExportShownPath(folder)), errorNumber);
}

// An absent path is dropped silently, which suits optional parts. Parts that must be there have to
// be checked by the caller first, as exportAcquisition() does for the archive and the report.
void CaseExport::addArchiveEntry(const QString& path, QStringList& entries)
{
    if (QFile::exists(path))
        entries.append(path);
}

// The copy is compared with its source, then put through the import's checks, and published after
// both. A copy that fails either is removed; the source is only read.
CaseExport::Result CaseExport::copyCasePackage(const QString& casePackage, const QString& caseId, const QString& toDir)
{
    if (!CaseFolders::isPlainName(caseId))
        return caseExportFailure(tr("The case id is not a valid folder name."));
    if (!caseExportNonEmptyFile(casePackage)) {
        qCritical().noquote() << "Case download stopped because the case package is missing" << casePackage;
        return caseExportFailure(tr("The case package is missing."));
    }
    const QString folder = toDir + QLatin1Char('/') + caseId;
    const DestinationCheck::Result destination = DestinationCheck::check(folder, DestinationCheck::MadeFolders::Keep);
    if (!destination.takesFile()) {
        caseExportLogFolderRefusal("Case", destination);
        return caseExportFolderFailure(folder, destination.errorNumber);
    }
    // Needed twice later: a refused copy takes the folder with it only if this call made it, and
    // publishing covers the whole folder then, but just the file in a folder that was there
    // before.
    const bool folderMade = destination.made;
    const QString target = folder + QLatin1Char('/') + QFileInfo(casePackage).fileName();
    if (const QString reason = caseExportCopy(casePackage, target); !reason.isEmpty()) {
        qWarning().noquote() << "Case package could not be copied" << target << reason;
        return caseExportFailure(SystemReason::withReason(
            tr("The case package could not be copied to %1.").arg(caseExportShownPath(target)), reason));
    }
    // The test for an empty hash guards the comparison: if both calculations failed and gave empty
    // values, they would be equal and an unread copy would pass as identical.
    const QByteArray expected = caseExportSha256(casePackage);
    if (expected.isEmpty() || caseExportSha256(target) != expected) {
        qCritical().noquote() << "Copied case package does not match its source" << target;
        ActionAudit::remove(target, QStringLiteral("void KalventController::downloadCase()"), false,
                            QStringLiteral("program"));
        return caseExportFailure(tr("The copied case package does not match the original."));
    }
    // Only what an import takes in is handed over: the copy passes the import's
    // own checks of a package, which need no password and unpack nothing.
    const CaseImport::Plan plan = CaseImport::plan(target, QString(), QString());
    // An empty refusal means the copy is accepted. The id from the file name is compared first, so
    // a package named for another case is reported as that without checking its contents. A check
    // that fails without a reason is given a general one, or its failure would read as acceptance.
    QString refusal;
    if (plan.caseId != caseId)
        refusal =
            QStringLiteral("the package's file name names another case: %1").arg(logName(QFileInfo(target).fileName()));
    else if (!CaseImport::checkPackage(plan, QString(), nullptr, &refusal) && refusal.isEmpty())
        refusal = QStringLiteral("the package cannot be read");
    if (!refusal.isEmpty()) {
        qCritical().noquote() << "Exported case package would be refused by an import" << logName(target) << refusal;
        ActionAudit::remove(target, QStringLiteral("void KalventController::downloadCase()"), false,
                            QStringLiteral("program"));
        // rmdir() removes an empty folder only, so anything else put there meanwhile keeps it in
        // place.
        if (folderMade)
            QDir(toDir).rmdir(caseId);
        return caseExportFailure(
            tr("The case package was not exported: an import would refuse it (%1). The case's own package was not "
               "changed.")
                .arg(refusal));
    }
    // Where the user chose: with the modes of the user's own umask.
    PrivateFiles::publish(folderMade ? folder : target);
    Result result;
    result.success = true;
    result.target = target;
    return result;
}

// Checks names and destination, finds the sources, builds and tests a package inside the case
// folder, then copies it out and tests the copy. The package in the case folder is removed at the
// end, but stays when the copy or its test fails.
CaseExport::Result CaseExport::exportAcquisition(const AcquisitionRequest& request)
{
    const QString caseId = QFileInfo(request.caseFolder).fileName();
    if (!CaseFolders::isPlainName(caseId) || !CaseFolders::isPlainName(request.acquisitionId))
        return caseExportFailure(tr("The case or acquisition id is not a valid folder name."));
    // Where the user chose: the folder as the package in it. It must take a
    // file before the case package is opened, so before its password is asked.
    const QString toDir = request.toDir + QLatin1Char('/') + request.acquisitionId;
    const auto destinationRefused = [&toDir](const DestinationCheck::Result& destination) {
        caseExportLogFolderRefusal("Acquisition", destination);
        return caseExportFolderFailure(toDir, destination.errorNumber);
    };
    // This first check is a trial: Remove takes back the folders it had to make, so a run that
    // ends by asking for the password leaves no empty folder behind.
    if (const DestinationCheck::Result destination =
            DestinationCheck::check(toDir, DestinationCheck::MadeFolders::Remove);
        !destination.takesFile())
        return destinationRefused(destination);
    Bit7zWrapper wrapper;
    const QString casePackage = request.caseFolder + QStringLiteral(".zip");
    // The package file alone decides whether the case counts as closed. For caseFolder "/u/C1" it
    // is "/u/C1.zip", beside the folder and not in it.
    const bool closed = QFileInfo::exists(casePackage);
    const QString acquisitionFolder = request.caseFolder + QLatin1Char('/') + request.acquisitionId;
    const QString archiveName = request.acquisitionId + QStringLiteral("-archive.zip");
    const QString reportName = request.acquisitionId + QStringLiteral("-report.pdf");
    QString archive = request.caseFolder + QLatin1Char('/') + archiveName;
    QString report = request.caseFolder + QLatin1Char('/') + reportName;
    // For acquisition "A1" the names are A1-summary.json and, built on it, A1-summary.json.tsq,
    // .tsq_text and .tsr. The summary and blockchain paths are const: even for a closed case they
    // are read beside the acquisition folder, while the other paths are pointed at unpacked
    // copies.
    const QString summary = acquisitionFolder + QStringLiteral("-summary.json");
    const QString blockchain = acquisitionFolder + BlockChain::RawFileSuffix;
    QString query = summary + QStringLiteral(".tsq");
    QString text = summary + QStringLiteral(".tsq_text");
    QString reply = summary + QStringLiteral(".tsr");
    bool includeTimestamps = true;

    // What a closed case's package gives back lives in a private folder that is
    // removed on every exit.
    QTemporaryDir staging(request.backupFolder + QStringLiteral("/acquisition-export-XXXXXX"));
    if (closed) {
        const QString caseArchiveName = caseId + QStringLiteral("-archive.zip");
        if (!staging.isValid() || !QDir().mkpath(staging.path() + QStringLiteral("/stamps"))) {
            qCritical().noquote() << "Acquisition download could not make its working folder" << staging.path();
            return caseExportFailure(tr("The export folder could not be created."));
        }
        // Only a missing or wrong password asks for the password; damage and a
        // full disk are told as what they are.
        if (!wrapper.extractFile(casePackage, caseArchiveName, staging.path(), request.password, {})) {
            // Taken at once, before another call on the same wrapper can replace it. For a wrong
            // password error stays empty and passwordRequired is set; the next call starts again
            // from a new staging folder.
            const ArchiveReadError error = wrapper.lastError();
            if (error.kind == ArchiveReadError::WrongPassword) {
                Result result;
                result.passwordRequired = true;
                return result;
            }
            qCritical().noquote() << "Acquisition download could not open the case package" << logName(casePackage)
                                  << logName(error.message);
            const QString text = tr("The acquisition could not be taken out of the case package.");
            return caseExportFailure(error.message.isEmpty() ? text : text + QLatin1Char('\n') + error.message);
        }
        // The case package holds the case archive, which in turn holds the acquisition's files.
        // The request's password is used for the outer layer; the inner calls pass a null QString.
        const QString caseArchive = staging.path() + QLatin1Char('/') + caseArchiveName;
        if (!wrapper.extractFile(caseArchive, archiveName, staging.path(), QString(), {}) ||
            !wrapper.extractFile(caseArchive, reportName, staging.path(), QString(), {})) {
            qCritical().noquote() << "Acquisition download stopped because required case entries could not be extracted"
                                  << archiveName << reportName;
            return caseExportFailure(tr("The acquisition could not be taken out of the case package."));
        }
        archive = staging.path() + QLatin1Char('/') + archiveName;
        report = staging.path() + QLatin1Char('/') + reportName;
        const QString stamps = staging.path() + QStringLiteral("/stamps/");
        query = stamps + QFileInfo(query).fileName();
        text = stamps + QFileInfo(text).fileName();
        reply = stamps + QFileInfo(reply).fileName();
        QString queryEntry;
        QString textEntry;
        QString replyEntry;
        // Stamps are found by file name at any depth, ignoring case, and the full entry path is
        // kept for extraction. The loop does not stop at a match, so the later of two equal names
        // wins.
        for (const auto& [path, index] : wrapper.getFileList(caseArchive)) {
            Q_UNUSED(index)
            const QString name = QFileInfo(path).fileName();
            if (name.compare(QFileInfo(query).fileName(), Qt::CaseInsensitive) == 0)
                queryEntry = path;
            else if (name.compare(QFileInfo(text).fileName(), Qt::CaseInsensitive) == 0)
                textEntry = path;
            else if (name.compare(QFileInfo(reply).fileName(), Qt::CaseInsensitive) == 0)
                replyEntry = path;
        }
        // Each stamp is unpacked into a folder of its own, as its entry may carry subfolders or
        // other letter case, and the rename gives it the expected path. Entry
        // "x/a1-summary.json.TSR" goes from stamp-A1-summary.json.tsr/x/ to
        // stamps/A1-summary.json.tsr. The rename does not overwrite, so the target must still be
        // free.
        const auto take = [&](const QString& entry, const QString& target) {
            const QString folder = staging.path() + QStringLiteral("/stamp-") + QFileInfo(target).fileName();
            return QDir().mkpath(folder) && wrapper.extractFile(caseArchive, entry, folder, QString(), {}) &&
                   QFile::rename(folder + QLatin1Char('/') + entry, target);
        };
        // Query and reply are used only together: one missing entry or failed step drops both.
        includeTimestamps =
            !queryEntry.isEmpty() && !replyEntry.isEmpty() && take(replyEntry, reply) && take(queryEntry, query);
        // The text form is optional, so its result is ignored; addArchiveEntry() skips it if it
        // did not arrive.
        if (includeTimestamps && !textEntry.isEmpty())
            take(textEntry, text);
        if (!includeTimestamps)
            qWarning().noquote()
                << "Acquisition download will omit FreeTSA because a complete timestamp pair could not be staged"
                << QFileInfo(query).fileName() << QFileInfo(reply).fileName();
        // The case archive itself is not needed any more.
        QFile::remove(caseArchive);
    }

    // With the modes of the user's own umask.
    if (const DestinationCheck::Result destination =
            DestinationCheck::check(toDir, DestinationCheck::MadeFolders::Keep);
        !destination.takesFile())
        return destinationRefused(destination);
    for (const QString& required : {archive, report}) {
        if (!caseExportNonEmptyFile(required)) {
            qCritical().noquote() << "Acquisition download stopped because a required file is missing" << required;
            return caseExportFailure(tr("The acquisition archive or report is missing."));
        }
    }
    QStringList entries{archive, report};
    addArchiveEntry(blockchain, entries);
    addArchiveEntry(summary, entries);
    // State 1 goes on to validation and state 0 is passed over silently. Other states are logged,
    // and so is state 1 when includeTimestamps is false or validation fails, because 1 is not 0
    // either. The text file goes in only along with a validated pair.
    const int pair = TS::timestampArtifactPairState(query, reply);
    if (pair == 1 && includeTimestamps && TS::validateOptionalTS(summary, query, reply)) {
        addArchiveEntry(query, entries);
        addArchiveEntry(text, entries);
        addArchiveEntry(reply, entries);
    } else if (pair != 0) {
        qWarning().noquote() << "Acquisition download omitted an invalid or incomplete FreeTSA timestamp pair" << query
                             << reply;
    }
    addArchiveEntry(request.timestampTool, entries);

    const QString package = request.caseFolder + QLatin1Char('/') + request.acquisitionId + QStringLiteral(".zip");
    // Compression writes to a unique name, A1.zip.creating- and a UUID for "A1", so it does not
    // run into the final package or another run's candidate.
    const QString candidate =
        package + QStringLiteral(".creating-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The order matters: && lets publishArchiveCandidate() run only for a candidate that was
    // compressed, has content and passed its test, so a failed build does not touch a package
    // already at the final name.
    const bool published = wrapper.compressFiles(candidate, entries, QString(), {}) &&
                           caseExportNonEmptyFile(candidate) && wrapper.testArchive(candidate, QString()) &&
                           publishArchiveCandidate(candidate, package, request.backupFolder);
    if (!published) {
        ActionAudit::remove(candidate, caseExportReason, false, QStringLiteral("program"));
        qCritical().noquote() << "Acquisition download package compression failed; source files were preserved"
                              << package;
        return caseExportFailure(tr("The acquisition package could not be created."));
    }
    // Checked again under the final name, because this file is what gets copied and the earlier
    // tests were made on the candidate.
    if (!caseExportNonEmptyFile(package)) {
        qCritical().noquote() << "Acquisition download package compression failed; source files were preserved"
                              << package;
        return caseExportFailure(tr("The acquisition package could not be created."));
    }
    if (!wrapper.testArchive(package, QString())) {
        qCritical().noquote() << "Acquisition download package validation failed; source files were preserved"
                              << package;
        return caseExportFailure(tr("The acquisition package did not pass its test."));
    }
    const QString target = toDir + QLatin1Char('/') + QFileInfo(package).fileName();
    if (const QString reason = caseExportCopy(package, target); !reason.isEmpty()) {
        qWarning().noquote() << "Acquisition package could not be copied; local package was preserved" << target
                             << reason;
        return caseExportFailure(SystemReason::withReason(
            tr("The acquisition package could not be copied to %1.").arg(caseExportShownPath(target)), reason));
    }
    // The copy is judged by an archive test, where copyCasePackage() compares hashes. A bad copy
    // is removed and the local package kept.
    if (!wrapper.testArchive(target, QString())) {
        qCritical().noquote() << "Copied acquisition package failed validation; local source package was preserved"
                              << target;
        if (!ActionAudit::remove(target, caseExportReason, false, QStringLiteral("program")))
            qWarning().noquote() << "Could not remove invalid copied acquisition package" << target;
        return caseExportFailure(tr("The copied acquisition package did not pass its test."));
    }
    // The local package may go only now that a tested copy is at the destination. The result of
    // this removal does not change the outcome of the export.
    ActionAudit::remove(package, caseExportReason, false, QStringLiteral("program"));
    PrivateFiles::publish(target);
    Result result;
    result.success = true;
    result.target = target;
    return result;
}

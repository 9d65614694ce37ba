/*
 * Builds the final package of a closed case, tests it, and only then removes the files it was made
 * from. CasePackage::run gathers the inputs in a package folder, compresses them under a temporary
 * name, publishes the result under its final name and tests it again. Each failure on that way
 * returns through packageFail before commit is reached, so the source files remain. commit does
 * the cleaning up and can also be called alone, with resuming set, to finish a closure that was
 * interrupted. The optional journal callback records the stages between which such an interruption
 * may fall.
 */
#include "manager/cases/CasePackage.h"

#include "manager/cases/CaseFilesRestore.h"
#include "manager/cases/CaseSealRecord.h"

#include "core/archive/Bit7zWrapper.h"
#include "core/network/NetworkUtil.h"
#include "core/process/PrivateFiles.h"
#include "core/records/BlockChain.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/sealing/ActionAudit.h"
#include "core/sealing/TS.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseStatePersistence.h"
#include "manager/cases/CaseZipComment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QUuid>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString packageOrigin = QStringLiteral("program");
const QString packageLeftoverReason = QStringLiteral("closeCase_temporary_package_cleanup");
const QString packageAcquisitionReason = QStringLiteral("case_close_archived_acquisition_cleanup");

bool packageNonEmptyFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// Each callback is optional. The result is passed back as it stands, so a comment warning gathered
// earlier still reaches the caller along with the failure.
CasePackageResult packageFail(const CaseClosureView& view, CasePackageResult result, const QString& status)
{
    if (view.status)
        view.status(status);
    if (view.closeSpinner)
        view.closeSpinner();
    if (view.failed)
        view.failed(status);
    return result;
}

QString packageCreationFailed()
{
    return QCoreApplication::translate("KalventController",
                                       "Case package creation failed. Source files were preserved.");
}

// One bounded download of the viewer; empty when it failed or the bound is spent.
QByteArray packageViewerDownload(const QString& url, const QElapsedTimer& since, int boundMs)
{
    // The timer is started once by packageAddViewer and shared by both downloads, so the bound
    // covers them together: with a bound of 10000 ms and 4000 ms spent on the version, the archive
    // gets at most 6000 ms.
    const qint64 remaining = boundMs - since.elapsed();
    if (remaining <= 0) {
        qWarning().noquote() << "Case viewer download bound reached before" << url;
        return {};
    }
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    const QByteArray body = NetworkUtil::GetResponse(url, error, int(remaining));
    if (error != QNetworkReply::NoError) {
        qWarning().noquote() << "Case viewer download failed" << url << error;
        return {};
    }
    return body;
}

// The viewer into the package folder; false when it was asked for and could not
// be extracted. An empty version adds no viewer.
bool packageAddViewer(const CasePackageInput& input)
{
    QElapsedTimer since;
    since.start();
    QString version = QString::fromUtf8(packageViewerDownload(
        input.contentBase + QStringLiteral("installers/case-viewer.version"), since, input.viewerTimeoutMs));
    // The version becomes the name of one folder below the viewer cache. A separator or a dot name
    // would lead to another folder, so such a version is treated like one that could not be
    // fetched.
    if (version.contains(QLatin1Char('/')) || version.contains(QLatin1Char('\\')) || version == QLatin1String(".") ||
        version == QLatin1String(".."))
        version.clear();
    if (version.isEmpty()) {
        qWarning() << "Case viewer version unavailable; the package has no viewer";
        // An unknown version is no failure, and the package goes on without a viewer. Once a
        // version is known, an archive that cannot be fetched or extracted does fail the package.
        return true;
    }
    const QString folder = input.viewerCacheFolder + QLatin1Char('/') + version;
    const QString cached = folder + QStringLiteral("/case-viewer.zip");
    // An archive already cached for this version is used without a second download. After a failed
    // download nothing is written, and the isFile() test below turns that into a failure.
    if (!QFileInfo::exists(cached)) {
        QDir().mkpath(folder);
        const QByteArray archive = packageViewerDownload(
            input.contentBase + QStringLiteral("installers/case-viewer.zip"), since, input.viewerTimeoutMs);
        if (!archive.isEmpty())
            FileSystemUtil::writeToBinFile(cached, archive, false);
    }
    Bit7zWrapper extractor;
    if (QFileInfo(cached).isFile() && extractor.extractDirectory(cached, input.paths.packageFolder, QString(), {}))
        return true;
    qCritical().noquote() << "Case package creation stopped because the requested viewer could not be extracted"
                          << cached;
    return false;
}

// An input in the package folder: a second name of the same file where the file
// system allows it (the folder is only read and then removed), else a copy.
bool packageStage(const QString& source, const QString& target)
{
    // link() fails across file systems, which is when the copy steps in. Neither call replaces an
    // existing target, so two inputs with the same file name stop the package. A linked file
    // shares its contents with the source, so nothing may write to it in the package folder.
    return ::link(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0 ||
           QFile::copy(source, target);
}

void packageRemove(const QString& path, bool recursive)
{
    // exists() follows links and is false for a dangling one, hence the second test. A path that
    // is already gone is skipped, which lets commit run again after an interruption.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        ActionAudit::remove(path, CaseClosure::RemovalReason, recursive, packageOrigin);
}

void packageCopy(const CaseClosurePaths& paths, const QString& copyFolder, bool resuming)
{
    if (copyFolder.isEmpty())
        return;
    const QString fileName = QFileInfo(paths.finalPackage).fileName();
    const QString target = copyFolder + QLatin1Char('/') + fileName;
    // A resumed closure may have made the copy before it was interrupted.
    if (resuming && QFileInfo::exists(target))
        return;
    // QFile::copy does not overwrite: outside a resumed closure, a file of that name at the
    // destination makes the copy fail.
    QFile source(paths.finalPackage);
    // Where the user chose: with the modes of the user's own umask.
    const bool copied = source.copy(target);
    if (copied)
        PrivateFiles::publish(target);
    QJsonObject details = ActionAudit::ids(paths.finalPackage);
    details.insert(QStringLiteral("artifact"), fileName);
    details.insert(QStringLiteral("destinationArtifact"), QFileInfo(target).fileName());
    details.insert(QStringLiteral("result"), copied ? QStringLiteral("copied") : QStringLiteral("failed"));
    if (!copied) {
        details.insert(QStringLiteral("error"), source.errorString());
        qWarning().noquote() << "Additional case archive copy failed:" << source.errorString();
    }
    // Written for success and failure alike. The outcome is not returned, so a failed extra copy
    // does not stop the closure.
    ActionAudit::write(QStringLiteral("case_archive_copy_finished"), details);
}

// The published package on the disk before the closure is recorded as verified.
bool packageSync(const QString& path)
{
    // O_NOFOLLOW makes the open fail when the package path is itself a link.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    // Syncing the file secures its contents; the folder is synced too because the file's name is
    // stored there.
    return synced && syncFolder(QFileInfo(path).absolutePath());
}

} // namespace

namespace CasePackage {

void addArchiveEntry(QStringList* entries, const QString& path)
{
    // A path that is not a file is left out silently, which suits the optional inputs. The
    // required ones are checked at the start of run.
    if (QFileInfo(path).isFile())
        entries->append(path);
}

bool isCaseFilesEntry(const QString& relativePath)
{
    return CaseFileArchive::isCaseFilesEntry(relativePath);
}

// Removes files only, at any depth, and leaves the folders. Stays: case files, run records, and
// names ending in the summary, receipt or "-DB.sqlite" suffix, in any letter case.
void trimCaseFolder(const QString& caseFolder)
{
    const QDir root(caseFolder);
    // Paths are collected first and removed afterwards, so the iterator does not walk a tree that
    // is changing under it.
    QStringList removals;
    QDirIterator walk(caseFolder, QDir::Files | QDir::System, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        const QString relative = root.relativeFilePath(path);
        // A run record waits for the next start of the case manager.
        if (isCaseFilesEntry(relative) || !CaseFolders::runRecordAcquisition(relative).isEmpty() ||
            path.endsWith(FileInfo::SummarySuffix, Qt::CaseInsensitive) ||
            path.endsWith(BlockChain::RawFileSuffix, Qt::CaseInsensitive) ||
            path.endsWith(QStringLiteral("-DB.sqlite"), Qt::CaseInsensitive))
            continue;
        removals.append(path);
    }
    for (const QString& path : std::as_const(removals)) {
        // Files whose own name starts with "A-" are removed through the audit log, the others
        // directly. A failed removal is only logged, and the loop goes on.
        const bool removed = QFileInfo(path).fileName().startsWith(QLatin1String("A-"))
                                 ? ActionAudit::remove(path, packageAcquisitionReason, false, packageOrigin)
                                 : QFile::remove(path);
        if (!removed)
            qWarning().noquote() << "Case source cleanup could not remove" << path;
    }
}

CasePackageResult run(const CasePackageInput& input, const CaseClosureView& view)
{
    CasePackageResult result;
    const CaseClosurePaths& paths = input.paths;
    // Checked before anything is created or removed, so a missing or empty input leaves the disk
    // as it was.
    for (const QString& required : {paths.innerArchive, paths.summary, paths.reportPdf, paths.reportJson}) {
        if (!packageNonEmptyFile(required)) {
            qCritical().noquote() << "Case package creation stopped because a required file is missing" << required;
            return packageFail(view, result, packageCreationFailed());
        }
    }

    QStringList entries{paths.innerArchive, paths.summary, paths.reportPdf, paths.reportJson};
    // The request, its text form and the reply are considered together or not at all; a missing
    // text form is simply left out.
    if (input.timestamped && TS::timestampArtifactPairState(paths.query, paths.reply) == 1) {
        addArchiveEntry(&entries, paths.query);
        addArchiveEntry(&entries, paths.query + QStringLiteral("_text"));
        addArchiveEntry(&entries, paths.reply);
    }
    addArchiveEntry(&entries, input.workingFolder + QStringLiteral("/ts/ts.rar"));
    addArchiveEntry(&entries, paths.blockchainFile);

    bool ready = false;
    // A folder left by an earlier run must go first: its files would be packed as well, and
    // staging fails on a name that already exists.
    if (QFileInfo::exists(paths.packageFolder)) {
        ready = ActionAudit::remove(paths.packageFolder, packageLeftoverReason, true, packageOrigin) &&
                QDir().mkpath(paths.packageFolder);
    } else {
        ready = QDir().mkpath(paths.packageFolder);
    }
    if (!ready) {
        qCritical().noquote() << "Case package temporary directory could not be prepared" << paths.packageFolder;
        return packageFail(view, result, packageCreationFailed());
    }

    // The viewer is unpacked before the inputs are staged. Because staging does not overwrite, a
    // viewer file with the name of an input stops the package instead of being mixed up with it.
    if (input.addViewer && !packageAddViewer(input)) {
        packageRemove(paths.packageFolder, true);
        return packageFail(view, result, packageCreationFailed());
    }

    for (const QString& source : std::as_const(entries)) {
        // Inputs from different folders all land at the root of the package folder under their
        // bare file names.
        const QString target = paths.packageFolder + QLatin1Char('/') + QFileInfo(source).fileName();
        if (!packageStage(source, target)) {
            qCritical().noquote() << "Case package creation stopped because an input could not be copied" << source
                                  << target;
            packageRemove(paths.packageFolder, true);
            return packageFail(view, result, packageCreationFailed());
        }
    }

    // Lies beside the final package under a name unique to this run, so an archive still being
    // written does not carry the final name.
    const QString candidate =
        paths.finalPackage + QStringLiteral(".creating-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool published = false;
    {
        Bit7zWrapper packer;
        const auto progress = [&view](quint64 percent) {
            if (view.status)
                view.status(QCoreApplication::translate("KalventController", "Compressing Case\n%1%").arg(percent));
            return true;
        };
        // The order matters: each test runs only if the one before it held, so a failed or empty
        // compression is not handed to the archive test.
        bool usable = packer.compressDirectory(paths.packageFolder, candidate, input.password, progress) &&
                      packageNonEmptyFile(candidate) && packer.testArchive(candidate, input.password);
        if (usable && !input.comment.isEmpty()) {
            QString error;
            bool preserved = true;
            // A comment that could not be written is tolerated as long as the ZIP itself was
            // preserved: the package is still published and the caller gets the warning. If it was
            // not preserved, the candidate is given up.
            if (!CaseZipComment::appendToFreshArchive(candidate, input.comment, &error, &preserved)) {
                qWarning().noquote() << "Final case ZIP comment could not be written" << candidate << error
                                     << "original ZIP preserved:" << preserved;
                result.commentWarning = error;
                usable = preserved;
            }
            // Writing the comment changed the file after its first test, so it is tested again.
            usable = usable && packer.testArchive(candidate, input.password);
        }
        // The candidate's path is recorded before publication begins. If that fails, the candidate
        // is not published and is removed below.
        if (usable && input.journal && !input.journal(CaseClosureJournal::Stage::Publishing, candidate)) {
            qCritical().noquote() << "Case package publication stopped because the closure could not be recorded"
                                  << paths.journal;
            usable = false;
        }
        if (usable)
            published = publishArchiveCandidate(candidate, paths.finalPackage, paths.tempFolder);
    }
    if (!published)
        packageRemove(candidate, false);
    // The package folder goes whether or not publication worked, since it holds only links, copies
    // and the unpacked viewer.
    packageRemove(paths.packageFolder, true);
    if (!published || !packageNonEmptyFile(paths.finalPackage)) {
        qCritical().noquote() << "Case package compression failed; source files were preserved" << paths.finalPackage;
        return packageFail(view, result, packageCreationFailed());
    }

    // commit deletes the inner archive, so both it and the published package must pass before
    // that. On failure the published package stays where it is, next to the sources.
    Bit7zWrapper verifier;
    if (!verifier.testArchive(paths.innerArchive, QString()) ||
        !verifier.testArchive(paths.finalPackage, input.password)) {
        qCritical().noquote() << "Case package validation failed; source files were preserved" << paths.finalPackage;
        return packageFail(view, result,
                           QCoreApplication::translate("KalventController",
                                                       "Case package validation failed. Source files were preserved."));
    }

    // From here on the closure is finished, also by a later start when this one is interrupted.
    if (input.journal &&
        (!packageSync(paths.finalPackage) || !input.journal(CaseClosureJournal::Stage::Verified, paths.finalPackage))) {
        qCritical().noquote() << "Case package validation could not be recorded; source files were preserved"
                              << paths.journal;
        return packageFail(view, result,
                           QCoreApplication::translate("KalventController",
                                                       "Case package validation failed. Source files were preserved."));
    }

    // Set only after the tests and, when there is a journal, after the package was synced and
    // recorded as Verified, in that order, so that the record does not run ahead of the disk.
    // Without a journal both steps are skipped.
    result.committed = true;
    commit(paths, input.copyFolder, false, view);
    return result;
}

// The order is fixed: the seal is described from the inner archive, so it comes before that
// archive's removal, and the trimming of the case folder comes last. Problems on the way are
// logged and do not stop the remaining steps.
void commit(const CaseClosurePaths& paths, const QString& copyFolder, bool resuming, const CaseClosureView& view)
{
    if (view.status)
        view.status(QCoreApplication::translate("KalventController", "Cleaning up..."));
    // The case's own record of what it sealed, taken while the inner archive is
    // still there; a rerun keeps the replies that an earlier one recorded.
    QString sealError;
    if (!CaseSealRecord::write(paths.caseDatabase, CaseSealRecord::describe(paths.finalPackage, paths.innerArchive),
                               &sealError))
        qCritical().noquote() << "The seal of the closed case could not be recorded; its package and time stamps "
                                 "will be checked without it"
                              << paths.caseDatabase << sealError;
    packageCopy(paths, copyFolder, resuming);
    packageRemove(paths.innerArchive, false);
    packageRemove(paths.stagingFolder, true);
    // Files that run has already packed. The summary is not among them and is left to
    // trimCaseFolder, which keeps names with the summary suffix.
    for (const QString& intermediate :
         {paths.reportPdf, paths.reportJson, paths.query, paths.reply, paths.query + QStringLiteral("_text")})
        packageRemove(intermediate, false);
    trimCaseFolder(paths.caseFolder);
}

} // namespace CasePackage

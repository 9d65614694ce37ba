/*
 * Removes the unpacked copy of a reviewed acquisition in three steps. ReviewCleanupPaths::capture
 * collects the storage's paths and marks them valid only if they nest as expected, both as text
 * and with links resolved. createPlan checks that the roots have not changed since and lists what
 * to remove, without touching anything. executePlan then deletes files, emptied folders and, last,
 * the temporary archives, with an audit record before and after. An invalid result of one step
 * makes the next one refuse.
 */
#include "manager/review/ReviewCleanup.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/logging/LogName.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

#include <algorithm>

namespace ReviewCleanup {

// An empty path is kept empty, because QFileInfo would otherwise turn blank input into a path
// below the working directory.
QString normalizedAbsolutePath(const QString& path)
{
    if (path.trimmed().isEmpty())
        return QString();
    return QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

// Empty for anything but an existing folder that is not itself a link. Links further up the path
// are resolved, which is why callers compare canonical paths with canonical paths.
QString canonicalDirectoryPath(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isDir() || info.isSymLink())
        return QString();
    return normalizedAbsolutePath(info.canonicalFilePath());
}

// The added slash keeps siblings apart: "/a/bc" is not within "/a/b", since it does not start with
// "/a/b/". The folder itself does not count as within. This compares text only, so both paths must
// be normalized first.
bool isStrictlyWithinDirectory(const QString& path, const QString& directory)
{
    if (path.isEmpty() || directory.isEmpty())
        return false;
    const QString prefix = directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
    return path.startsWith(prefix, Qt::CaseSensitive) && path.size() > prefix.size();
}

// Has to see the raw path, as cleaning resolves ".." away. Whole components count: "a/../b" is a
// traversal, "a..b" is not.
bool containsParentTraversal(const QString& path)
{
    return QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts).contains(QLatin1String(".."));
}

// True for the database and for the side files SQLite puts next to it.
bool isDatabaseArtifact(const QString& path, const QString& databasePath)
{
    if (path.compare(databasePath, Qt::CaseInsensitive) == 0)
        return true;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (path.compare(databasePath + QLatin1String(suffix), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

namespace {

// These stay in the acquisition folder when the unpacked copy goes. createPlan does not ask this
// for files in the network folder, so there even a matching name is removed.
bool reviewCleanupKeeps(const QString& path, const ReviewCleanupPaths& paths)
{
    return path.endsWith(QLatin1String("-summary.json"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String("-DB.sqlite"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String("-summary-json-timestamp.json"), Qt::CaseInsensitive) ||
           isDatabaseArtifact(path, paths.cookieTimelineFile) ||
           isDatabaseArtifact(path, paths.certificateTimelineFile);
}

} // namespace

ReviewCleanupPlan createPlan(const ReviewCleanupPaths& paths)
{
    ReviewCleanupPlan plan;
    if (!paths.valid)
        return plan;
    // Time passes between capture and this check, more so on a retry. A root that has disappeared
    // is accepted, but one that became a link or now resolves elsewhere stops the cleanup. A
    // folder missing at capture has an empty canonical path, so its later appearance counts as a
    // change too.
    for (const auto& [path, canonical] : paths.canonicalRoots) {
        const QFileInfo now(path);
        if (now.isSymLink() || (now.exists() && canonicalDirectoryPath(path) != canonical)) {
            qCritical().noquote() << "Review cleanup root changed since capture" << logName(path);
            return plan;
        }
    }
    plan.root = paths.acquisitionDirectory;
    // With packaging issues on record the unpacked files may be the only source left. The plan is
    // valid but lists nothing, so executing it succeeds and removes nothing.
    if (ArchiveRecoveryReport::recordedFor(paths.acquisitionDirectory, paths.acquisitionArchive)) {
        qWarning().noquote() << "Review cleanup preserved acquisition sources with packaging issues" << plan.root;
        plan.valid = true;
        return plan;
    }

    // Links to folders are listed but not entered, as following them is not asked for. The System
    // filter is needed to get links whose target is gone.
    QDirIterator walk(plan.root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        const QString path = normalizedAbsolutePath(entry.filePath());
        if (!isStrictlyWithinDirectory(path, plan.root)) {
            qCritical().noquote() << "Refusing acquisition review cleanup entry outside root" << logName(path);
            return ReviewCleanupPlan();
        }
        // Asked before isDir, which looks through a link: the link itself is removed as a file,
        // and its target is left alone.
        if (entry.isSymLink())
            plan.files.append(path);
        else if (entry.isDir())
            plan.directories.append(path);
        else if (entry.isFile() &&
                 (isStrictlyWithinDirectory(path, paths.networkDirectory) || !reviewCleanupKeeps(path, paths)))
            plan.files.append(path);
    }
    // These archives go only if the final case archive existed at capture.
    if (paths.caseFinalArchiveExists)
        plan.externalArchives = {paths.caseArchive, paths.acquisitionReport, paths.acquisitionArchive};
    plan.valid = true;
    return plan;
}

// Takes the plan by value because it sorts the folders. Returns true only if no file or archive
// removal failed; entries that are already gone are no failure, so a repeated run can succeed.
bool executePlan(ReviewCleanupPlan plan)
{
    if (!plan.valid)
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    QJsonObject record = ActionAudit::ids(plan.root);
    record.insert(QStringLiteral("origin"), QStringLiteral("program"));
    record.insert(QStringLiteral("reason"), QStringLiteral("review_extracted_copy_cleanup"));
    record.insert(QStringLiteral("files"), int(plan.files.size()));
    record.insert(QStringLiteral("externalArchives"), int(plan.externalArchives.size()));
    ActionAudit::write(QStringLiteral("acquisition_cleanup_started"), record);

    int failures = 0;
    for (const QString& path : std::as_const(plan.files)) {
        const QFileInfo entry(path);
        // exists() follows links and is false for one with a missing target, which still has to be
        // removed.
        if (!entry.exists() && !entry.isSymLink())
            continue;
        QFile file(path);
        if (!file.remove()) {
            ++failures;
            qWarning().noquote() << "Unable to remove acquisition review file" << logName(path) << file.errorString();
        }
    }
    // A folder's path is longer than its parent's, so "/a/b/c" comes before "/a/b" and each parent
    // is tried after its children.
    std::stable_sort(plan.directories.begin(), plan.directories.end(),
                     [](const QString& a, const QString& b) { return a.size() > b.size(); });
    // rmdir takes only empty folders. One that still holds kept files stays, and that is not
    // counted as a failure.
    for (const QString& directory : std::as_const(plan.directories))
        QDir().rmdir(directory);
    // The archives are touched only once every listed file is gone. The first failure ends the
    // loop, so the acquisition archive, last in the list, outlives a failure on the others.
    if (failures == 0) {
        for (const QString& archive : std::as_const(plan.externalArchives)) {
            const QFileInfo entry(archive);
            if (!entry.exists() && !entry.isSymLink())
                continue;
            if (!ActionAudit::remove(archive, QStringLiteral("review_extracted_copy_cleanup"), false,
                                     QStringLiteral("program"))) {
                qWarning().noquote() << "Unable to remove acquisition review temporary archive" << logName(archive);
                failures = 1;
                break;
            }
        }
    }
    const qint64 milliseconds = elapsed.elapsed();
    qInfo().noquote() << "Acquisition review cleanup finished"
                      << "directory" << plan.root << "elapsedMs" << milliseconds << "failures" << failures;
    record.insert(QStringLiteral("failures"), failures);
    record.insert(QStringLiteral("elapsedMs"), milliseconds);
    ActionAudit::write(QStringLiteral("acquisition_cleanup_finished"), record);
    return failures == 0;
}

} // namespace ReviewCleanup

// Every early return hands back paths whose valid flag was never set here, which createPlan and
// cleanUpAfterReview treat as a refusal.
ReviewCleanupPaths ReviewCleanupPaths::capture(const Storage* storage)
{
    using namespace ReviewCleanup;
    ReviewCleanupPaths paths;
    if (!storage)
        return paths;
    const QString user = storage->UserDirecotry();
    const QString acquisition = storage->AcquisitionDirecotry();
    // The order matters: the entries are assigned by index below. The data root is the parent of
    // the user folder.
    QStringList raw = {QFileInfo(user).path(),
                       user,
                       storage->CaseDirecotry(),
                       acquisition,
                       storage->ArtifactsNetworkDirecotry(),
                       storage->AcquisitionCookiesDbFile(),
                       storage->AcquisitionCertificatesDbFile(),
                       storage->CaseArchive(),
                       storage->AcquisitionArchive(),
                       storage->AcquisitionReport(QStringLiteral("pdf"))};
    for (const QString& path : std::as_const(raw)) {
        if (containsParentTraversal(path)) {
            qCritical() << "Refusing acquisition review cleanup path traversal";
            return paths;
        }
    }
    for (QString& path : raw)
        path = normalizedAbsolutePath(path);
    paths.dataRoot = raw.at(0);
    paths.userDirectory = raw.at(1);
    paths.caseDirectory = raw.at(2);
    paths.acquisitionDirectory = raw.at(3);
    paths.networkDirectory = raw.at(4);
    paths.cookieTimelineFile = raw.at(5);
    paths.certificateTimelineFile = raw.at(6);
    paths.caseArchive = raw.at(7);
    paths.acquisitionArchive = raw.at(8);
    paths.acquisitionReport = raw.at(9);

    // First pass, on the text of the paths: data root, user, case, acquisition and network folder
    // must nest in that order, and each file must lie in its expected folder.
    const bool contained = isStrictlyWithinDirectory(paths.userDirectory, paths.dataRoot) &&
                           isStrictlyWithinDirectory(paths.caseDirectory, paths.userDirectory) &&
                           isStrictlyWithinDirectory(paths.acquisitionDirectory, paths.caseDirectory) &&
                           isStrictlyWithinDirectory(paths.networkDirectory, paths.acquisitionDirectory) &&
                           isStrictlyWithinDirectory(paths.cookieTimelineFile, paths.acquisitionDirectory) &&
                           isStrictlyWithinDirectory(paths.certificateTimelineFile, paths.acquisitionDirectory) &&
                           isStrictlyWithinDirectory(paths.caseArchive, paths.userDirectory) &&
                           isStrictlyWithinDirectory(paths.acquisitionArchive, paths.caseDirectory) &&
                           isStrictlyWithinDirectory(paths.acquisitionReport, paths.caseDirectory);
    if (!contained) {
        qCritical().noquote() << "Refusing unsafe acquisition review cleanup paths" << paths.dataRoot
                              << paths.userDirectory << paths.caseDirectory << paths.acquisitionDirectory
                              << paths.networkDirectory;
        return paths;
    }

    // Second pass, with links resolved, since a path that nests as text can lead elsewhere on
    // disk. The acquisition folder may be missing, but it must not be a link; that is asked
    // separately because a dangling link reports that it does not exist.
    const QString data = canonicalDirectoryPath(paths.dataRoot);
    const QString userCanonical = canonicalDirectoryPath(paths.userDirectory);
    const QString caseCanonical = canonicalDirectoryPath(paths.caseDirectory);
    const QFileInfo acquisitionInfo(paths.acquisitionDirectory);
    const QString acquisitionCanonical = canonicalDirectoryPath(paths.acquisitionDirectory);
    const bool acquisitionExists = acquisitionInfo.exists();
    const bool rootsSound = !data.isEmpty() && !userCanonical.isEmpty() && !caseCanonical.isEmpty() &&
                            !acquisitionInfo.isSymLink() && (!acquisitionExists || !acquisitionCanonical.isEmpty()) &&
                            isStrictlyWithinDirectory(userCanonical, data) &&
                            isStrictlyWithinDirectory(caseCanonical, userCanonical) &&
                            (!acquisitionExists || isStrictlyWithinDirectory(acquisitionCanonical, caseCanonical));
    if (!rootsSound) {
        qCritical().noquote() << "Refusing linked acquisition review cleanup roots" << paths.dataRoot
                              << paths.userDirectory << paths.caseDirectory << paths.acquisitionDirectory;
        return paths;
    }
    const QFileInfo networkInfo(paths.networkDirectory);
    const QString networkCanonical = canonicalDirectoryPath(paths.networkDirectory);
    // The network folder may be missing as well. If present, it must be a real folder inside the
    // resolved acquisition folder.
    if (networkInfo.isSymLink() ||
        (networkInfo.exists() &&
         (networkCanonical.isEmpty() || !isStrictlyWithinDirectory(networkCanonical, acquisitionCanonical)))) {
        qCritical().noquote() << "Refusing linked acquisition review network directory" << paths.networkDirectory;
        return paths;
    }
    paths.caseFinalArchiveExists = QFileInfo::exists(storage->CaseFinalArchive());
    // Kept so that createPlan can tell whether a root was replaced before the job runs.
    paths.canonicalRoots = {{paths.dataRoot, data},
                            {paths.userDirectory, userCanonical},
                            {paths.caseDirectory, caseCanonical},
                            {paths.acquisitionDirectory, acquisitionCanonical},
                            {paths.networkDirectory, networkCanonical}};
    paths.valid = true;
    return paths;
}

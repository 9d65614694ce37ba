/*
 * Deletes the loose source files of an acquisition and then the folders this leaves empty. Listing
 * and deleting are separate passes: the traversal first builds a complete list without touching
 * the disk, eraseAcquisitionDir filters that list and removes file by file, and a second,
 * bottom-up walk takes away the empty folders. Links found on either walk are neither followed nor
 * deleted. A removal that fails is logged and the run goes on, so the outcome is found in the log
 * and the audit records, not in a return value.
 */
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/SealingPaths.h"

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/records/BlockChain.h"
#include "core/records/FileInfo.h"
#include "core/records/NamespaceStep.h"
#include "core/records/Storage.h"
#include "core/sealing/ActionAudit.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>

namespace {

// Relative to the acquisition folder. The presence check, the exclusion from the file list and the
// preservation of folders all rest on this one value.
const QString TemporaryDomainCache = QStringLiteral("temp/domain");

// An empty relative part gives the bare name without a leading slash, so predicates can compare
// plain paths: "temp" and "domain" give "temp/domain", an empty part and "temp" give "temp".
QString joined(const QString& relative, const QString& name)
{
    return relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
}

bool removeFile(const QString& path)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    const bool removed = QFile::remove(path);
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    return removed;
}

// rmdir takes only an empty folder, so a file that appears after the caller's listing makes the
// removal fail instead of being lost.
bool removeFolder(const QString& path)
{
    NamespaceStep::reached(NamespaceStep::Moment::Before, "remove", path);
    const bool removed = QDir().rmdir(path);
    NamespaceStep::reached(NamespaceStep::Moment::After, "remove", path);
    return removed;
}

// Hidden and system entries are listed too, because the same list decides whether a folder is
// empty; without them a folder holding just a dot file would look empty.
QFileInfoList sortedEntries(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                      QDir::Name | QDir::DirsFirst);
}

void collect(const QString& root, const QString& relative, bool recursive, const RelativePathPredicate& exclude,
             QStringList* out)
{
    for (const QFileInfo& entry : sortedEntries(joined(root, relative))) {
        const QString entryRelative = joined(relative, entry.fileName());
        // Asked before the entry's type, so an excluded folder is not entered and an excluded link
        // gives no warning.
        if (exclude && exclude(entryRelative))
            continue;
        // Must come before isDir and isFile: QFileInfo answers those for the target of a link, so
        // a linked folder would otherwise be walked.
        if (entry.isSymLink()) {
            qWarning().noquote() << "Skipping linked acquisition entry" << entry.absoluteFilePath();
            continue;
        }
        if (entry.isDir()) {
            if (recursive)
                collect(root, entryRelative, recursive, exclude, out);
        } else if (entry.isFile()) {
            out->append(entry.absoluteFilePath());
        }
    }
}

// True when the folder at root/relative is gone afterwards.
void removeEmpty(const QString& root, const QString& relative, const RelativePathPredicate& preserve)
{
    for (const QFileInfo& entry : sortedEntries(joined(root, relative))) {
        // isSymLink is asked as well because a link to a file is not a directory; it gets past
        // here and is dropped below without a warning.
        if (!entry.isDir() && !entry.isSymLink())
            continue;
        const QString entryRelative = joined(relative, entry.fileName());
        if (preserve && preserve(entryRelative))
            continue;
        if (entry.isSymLink()) {
            if (entry.isDir())
                qWarning().noquote() << "Acquisition cleanup preserved linked directory" << entry.absoluteFilePath();
            continue;
        }
        removeEmpty(root, entryRelative, preserve);
        // Listed afresh after the recursion, since the sub-folders may be gone by now. With a/b/c
        // and nothing in c, c goes first, then b is found empty, then a.
        if (sortedEntries(entry.absoluteFilePath()).isEmpty() && !removeFolder(entry.absoluteFilePath()))
            qWarning().noquote() << "Acquisition cleanup could not remove empty directory" << entry.absoluteFilePath();
    }
}

bool endsWithNoCase(const QString& text, const QString& suffix)
{
    return text.endsWith(suffix, Qt::CaseInsensitive);
}

bool isTimelineOrSideFile(const QString& path, const QString& timeline)
{
    // The empty suffix matches the database itself, the others the side files SQLite keeps next to
    // it; a write-ahead log can hold committed data that is not yet in the main file.
    for (const char* side : {"", "-journal", "-wal", "-shm"})
        if (path.compare(timeline + QLatin1String(side), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

} // namespace

void collectRegularFilesSafely(const QString& root, const QString& relativeFolder, bool recursive,
                               const RelativePathPredicate& exclude, QStringList* out)
{
    if (!out)
        return;
    // collect looks only at the entries below the start, so the start itself is tested here.
    const QString start = joined(root, relativeFolder);
    const QFileInfo startInfo(start);
    if (startInfo.isSymLink()) {
        qWarning().noquote() << "Skipping linked directory during acquisition traversal" << start;
        return;
    }
    if (!startInfo.isDir())
        return;
    collect(root, relativeFolder, recursive, exclude, out);
}

void removeEmptyDirectoriesSafely(const QString& root, const QString& relativeFolder,
                                  const RelativePathPredicate& preserve)
{
    const QFileInfo startInfo(joined(root, relativeFolder));
    if (startInfo.isSymLink() || !startInfo.isDir())
        return;
    removeEmpty(root, relativeFolder, preserve);
}

bool isTemporaryDomainCachePath(const QString& relativePath)
{
    // Only "/" separates; a backslash belongs to the name that holds it.
    const QString path = QDir::cleanPath(relativePath);
    // The added slash keeps siblings out: "temp/./domain//x" is cleaned to "temp/domain/x" and
    // accepted, "temp/domains" is not. The comparison respects case.
    return path == TemporaryDomainCache || path.startsWith(TemporaryDomainCache + QLatin1Char('/'));
}

// Does not verify the archive itself; its presence is merely noted at the end. The caller must
// have confirmed the archive before, as Finalize does directly ahead of this call.
void AcquisitionCleanup::eraseAcquisitionDir(const Storage* storage)
{
    const QString folder = storage->AcquisitionDirecotry();
    const QDir directory(folder);
    QJsonObject details = ActionAudit::ids(folder);
    details.insert(QStringLiteral("origin"), QStringLiteral("program"));
    details.insert(QStringLiteral("reason"), QStringLiteral("validated_archive_source_cleanup"));
    ActionAudit::write(QStringLiteral("acquisition_cleanup_started"), details);

    if (SealingPaths::present(directory.filePath(ArchiveRecoveryReport::FileName))) {
        qWarning().noquote() << "Acquisition cleanup preserved sources with a packaging issue report"
                             << directory.absolutePath();
        details.insert(QStringLiteral("result"), QStringLiteral("preserved_recovery_sources"));
        ActionAudit::write(QStringLiteral("acquisition_cleanup_finished"), details);
        return;
    }

    // Looked up before anything is removed; the answer decides later whether "temp" is preserved.
    const bool domainCache = SealingPaths::present(directory.filePath(TemporaryDomainCache));
    const QString cookies = QFileInfo(storage->AcquisitionCookiesDbFile()).absoluteFilePath();
    const QString certificates = QFileInfo(storage->AcquisitionCertificatesDbFile()).absoluteFilePath();

    QStringList files;
    collectRegularFilesSafely(folder, QString(), true, isTemporaryDomainCachePath, &files);
    int removed = 0;
    int failures = 0;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        // The suffixes are tested on the bare name, so such files stay at any depth. The two
        // timelines are compared by full path, which is why both were made absolute like the
        // collected paths.
        const bool keep = endsWithNoCase(name, FileInfo::SummarySuffix) || endsWithNoCase(name, Storage::dbSuffix) ||
                          endsWithNoCase(name, BlockChain::RawFileSuffix) || isTimelineOrSideFile(path, cookies) ||
                          isTimelineOrSideFile(path, certificates);
        if (keep)
            continue;
        if (removeFile(path)) {
            ++removed;
        } else {
            ++failures;
            qWarning().noquote() << "Acquisition cleanup could not remove an archived source artifact" << path;
        }
    }

    RelativePathPredicate preserve;
    // Accepting "temp" means the walk does not enter it, so other empty folders beside "domain"
    // stay too. Without the cache the predicate stays empty and "temp" goes like any other empty
    // folder.
    if (domainCache)
        preserve = [](const QString& relative) {
            return relative == QLatin1String("temp") || isTemporaryDomainCachePath(relative);
        };
    removeEmptyDirectoriesSafely(folder, QString(), preserve);

    const QString network = storage->ArtifactsNetworkDirecotry();
    const QFileInfo networkInfo(network);
    // isSymLink is asked apart from exists, because exists is false for a link whose target is
    // missing.
    if (networkInfo.isSymLink() || (networkInfo.exists() && !networkInfo.isDir())) {
        qWarning().noquote() << "Acquisition cleanup preserved unsafe linked path" << network;
    } else if (networkInfo.isDir()) {
        QStringList networkFiles;
        collectRegularFilesSafely(network, QString(), true, {}, &networkFiles);
        // No name is spared here, unlike in the first pass, and failures are logged without
        // entering the counters.
        for (const QString& path : networkFiles)
            if (!removeFile(path))
                qWarning().noquote() << "Acquisition cleanup could not remove archived network artifact" << path;
        removeEmptyDirectoriesSafely(network, QString(), {});
        // The helper never removes its start folder, so the network folder itself has to go here.
        if (sortedEntries(network).isEmpty() && !removeFolder(network))
            qWarning().noquote() << "Acquisition cleanup could not remove empty network artifact directory" << network;
    }

    details.insert(QStringLiteral("removedFiles"), removed);
    details.insert(QStringLiteral("fileFailures"), failures);
    details.insert(QStringLiteral("networkDirectoryRemaining"), SealingPaths::present(network));
    details.insert(QStringLiteral("archivePresent"), QFileInfo::exists(storage->AcquisitionArchive()));
    details.insert(QStringLiteral("databasePresent"), QFileInfo::exists(storage->AcquisitionDbFile()));
    ActionAudit::write(QStringLiteral("acquisition_cleanup_finished"), details);
}

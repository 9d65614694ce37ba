/*
 * Locates, removes and recognises the domain cache folder of an acquisition. remove() checks each
 * level from the acquisition folder down, then the cache's whole content, and deletes only after
 * all checks have passed. It holds the same lock as materialize(), so within this process no
 * artifact is added between the check and the deletion. The path test for archives works on text
 * alone and never touches the disk.
 */
#include "shared/domaincache/AcquisitionDomainCache.h"

#include <QDirIterator>

QString AcquisitionDomainCache::cacheRoot(const QString& acquisitionDirectory)
{
    return QDir(acquisitionDirectory).filePath(QStringLiteral("temp/domain"));
}

bool AcquisitionDomainCache::remove(const QString& acquisitionDirectory, QString* error)
{
    QMutexLocker lock(&detail::mutex());
    const auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    // A blank path stays empty and fails the validation below instead of being resolved against
    // the working folder.
    const QString root =
        acquisitionDirectory.trimmed().isEmpty()
            ? QString()
            : QDir::cleanPath(QDir::fromNativeSeparators(QFileInfo(acquisitionDirectory).absoluteFilePath()));
    if (!detail::validateDirectory(root, false, error))
        return false;

    const QString temp = QDir(root).filePath(QStringLiteral("temp"));
    const QFileInfo tempInfo(temp);
    // exists() follows links and is false for a dangling one, so isSymLink() is asked too;
    // otherwise such a link would pass as "nothing to remove".
    if (!tempInfo.exists() && !tempInfo.isSymLink())
        return true;
    if (!tempInfo.isDir() || tempInfo.isSymLink())
        return fail(QStringLiteral("Unsafe acquisition temporary directory: %1").arg(temp));

    const QString cache = QDir(temp).filePath(QStringLiteral("domain"));
    const QFileInfo cacheInfo(cache);
    if (!cacheInfo.exists() && !cacheInfo.isSymLink())
        return true;
    if (!cacheInfo.isDir() || cacheInfo.isSymLink())
        return fail(QStringLiteral("Unsafe acquisition domain cache: %1").arg(cache));
    const QString normalizedCache = detail::normalizedAbsolutePath(cache);
    if (normalizedCache.isEmpty() || !detail::isStrictlyWithinDirectory(normalizedCache, root))
        return fail(QStringLiteral("Unsafe acquisition domain cache: %1").arg(cache));

    // Hidden and System make the walk show dot files and broken links as well.
    const QDir::Filters everything = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // Every entry is looked at before anything goes: one link refuses the whole removal.
    QDirIterator walk(cache, everything, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        if (entry.isSymLink())
            return fail(QStringLiteral("Refusing to remove linked cache entry: %1").arg(entry.filePath()));
    }
    // A failure here, unlike the refusals above, can leave the cache partly deleted.
    if (!QDir(cache).removeRecursively() || QFileInfo::exists(cache) || QFileInfo(cache).isSymLink())
        return fail(QStringLiteral("Could not remove acquisition domain cache: %1").arg(cache));

    // Other content keeps "temp" in place; a failed rmdir does not change the result, since the
    // cache itself is gone.
    if (QDir(temp).entryList(everything).isEmpty())
        QDir(root).rmdir(QStringLiteral("temp"));
    return true;
}

bool AcquisitionDomainCache::isCaseArchiveDomainCachePath(QString path, const QString& folderPrefix)
{
    path = QDir::fromNativeSeparators(path);
    if (path.isEmpty() || folderPrefix.isEmpty() || folderPrefix.contains(QLatin1Char('/')) ||
        folderPrefix.contains(QLatin1Char('\\')))
        return false;
    if (!QDir::isRelativePath(path))
        return false;
    // Cleaning comes before the test for "..", so "a/../../b" becomes "../b" and is refused.
    path = QDir::cleanPath(path);
    if (path == QLatin1String("..") || path.startsWith(QLatin1String("../")))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // With the prefix "acq_", "acq_7/temp/domain" and anything below it match, while
    // "acq_/temp/domain" does not.
    return parts.size() >= 3 && parts.at(0).size() > folderPrefix.size() &&
           parts.at(0).startsWith(folderPrefix, Qt::CaseSensitive) && parts.at(1) == QLatin1String("temp") &&
           parts.at(2) == QLatin1String("domain");
}

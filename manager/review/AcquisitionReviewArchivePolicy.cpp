/*
 * Reduces an archive entry to its root-level name and compares that with the database's file name.
 */
#include "manager/review/AcquisitionReviewArchivePolicy.h"

#include <QDir>
#include <QFileInfo>

QString AcquisitionReviewArchivePolicy::normalizedEntryPath(QString entry)
{
    entry = QDir::fromNativeSeparators(entry);
    if (entry.endsWith(QLatin1Char('/')))
        return QString();
    // "././a.sqlite" becomes "a.sqlite", while "./sub/a.sqlite" keeps a slash after this loop and
    // is turned down by the check below.
    while (entry.startsWith(QLatin1String("./")))
        entry.remove(0, 2);
    if (entry.isEmpty() || entry == QLatin1String(".") || entry == QLatin1String("..") ||
        entry.contains(QLatin1Char('/')))
        return QString();
    return entry;
}

bool AcquisitionReviewArchivePolicy::isRootDatabaseEntry(const QString& entry, const QString& databasePath)
{
    const QString name = normalizedEntryPath(entry);
    const QString databaseName = QFileInfo(databasePath).fileName();
    return !name.isEmpty() && !databaseName.isEmpty() && name == databaseName;
}

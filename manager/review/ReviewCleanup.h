#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class Storage;

// Removal of the unpacked copy of a reviewed acquisition: the paths are captured
// and checked on the interface thread, the plan is built and carried out on a
// worker. Databases, summaries, time-stamp files and the two timelines stay;
// nothing at all goes when the acquisition was packaged with problems.
struct ReviewCleanupPaths
{
    bool valid = false;
    bool caseFinalArchiveExists = false;
    QString dataRoot;
    QString userDirectory;
    QString caseDirectory;
    QString acquisitionDirectory;
    QString networkDirectory;
    QString cookieTimelineFile;
    QString certificateTimelineFile;
    QString caseArchive;
    QString acquisitionArchive;
    QString acquisitionReport;
    // The five folders from dataRoot to networkDirectory with their canonical
    // paths at capture (empty when missing then).
    QList<QPair<QString, QString>> canonicalRoots;

    // Captures and checks the paths of the storage's current case and acquisition.
    static ReviewCleanupPaths capture(const Storage* storage);
};

struct ReviewCleanupPlan
{
    bool valid = false;
    QString root;
    QStringList files;
    QStringList directories;
    QStringList externalArchives;
};

namespace ReviewCleanup {

ReviewCleanupPlan createPlan(const ReviewCleanupPaths& paths);
// True when nothing failed to go.
bool executePlan(ReviewCleanupPlan plan);

// Absolute, "/" separators, cleaned; empty for a blank path. Links are not resolved.
QString normalizedAbsolutePath(const QString& path);
// The link-free path of an existing folder that is not itself a link; else empty.
QString canonicalDirectoryPath(const QString& path);
// Inside the folder, never the folder itself.
bool isStrictlyWithinDirectory(const QString& path, const QString& directory);
bool containsParentTraversal(const QString& path);
// The database file or its "-journal", "-wal" or "-shm" companion, in any letter case.
bool isDatabaseArtifact(const QString& path, const QString& databasePath);

} // namespace ReviewCleanup

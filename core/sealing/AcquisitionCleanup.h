#pragma once

#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>

#include <functional>

class Storage;

// Predicate on a path relative to a traversal root ("/" separators).
using RelativePathPredicate = std::function<bool(const QString&)>;

// Appends the absolute paths of the regular files below root/relativeFolder,
// sorted by name with folders first; links are skipped (with a warning), entries
// accepted by exclude are left out (folders not entered).
VELMO_LIB_EXPORT void collectRegularFilesSafely(const QString& root, const QString& relativeFolder, bool recursive,
                                                const RelativePathPredicate& exclude, QStringList* out);
// Removes, depth first, the sub-folders below root/relativeFolder that are empty once
// their own sub-folders are handled; never the start folder, never a link.
VELMO_LIB_EXPORT void removeEmptyDirectoriesSafely(const QString& root, const QString& relativeFolder,
                                                   const RelativePathPredicate& preserve);
// True for "temp/domain" and everything below it, the path read as Linux reads it:
// segments separated by "/" ("." and empty segments dropped, ".." resolved); a
// backslash is part of a name.
VELMO_LIB_EXPORT bool isTemporaryDomainCachePath(const QString& relativePath);

// Removal of the archived source files of a sealed acquisition.
class VELMO_LIB_EXPORT AcquisitionCleanup
{
public:
    AcquisitionCleanup() = delete;

    // Removes what the archive holds from the acquisition folder of the storage's
    // session, keeping the database, summaries, blockchain artifacts, timelines and
    // the temporary domain cache; keeps everything when a packaging report lies there.
    static void eraseAcquisitionDir(const Storage* storage);
};

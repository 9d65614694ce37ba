#pragma once

#include "velmo_lib_export.h"

#include <QString>
#include <QStringList>

// Removal of what an interrupted operation left behind, by exact names only:
// every entry is looked at from its folder without following a link, only
// regular files and folders of this user are removed (a link, another user's
// entry or any other kind stays, and the removal reports false), and each
// removal is an audit record of the given event and reason.
namespace LeftoverRemoval {

struct Audit
{
    QString event;
    QString reason;
};

// A name made of the prefix and six characters derived from the id, so that a
// rerun knows the name an earlier attempt of the same id used.
VELMO_LIB_EXPORT QString derivedName(const QString& prefix, const QString& id);

// The named regular files of the folder. True when none of them is left.
VELMO_LIB_EXPORT bool removeFiles(const QString& folder, const QStringList& names, const Audit& audit);
// The temporary names ("<target>.creating-<uuid>") of the target names in the folder.
VELMO_LIB_EXPORT bool removeTemporaries(const QString& folder, const QStringList& targetNames, const Audit& audit);
// The private folders that 7zz writes an encrypted temporary of the target names
// in ("<target>.creating-<uuid>.7zz-XXXXXX", SevenZipZipFolder), each when it
// holds only the regular files of this user that such a write makes.
VELMO_LIB_EXPORT bool removeArchiveWriterFolders(const QString& folder, const QStringList& targetNames,
                                                 const Audit& audit);
// The folder parent/name when every entry directly in it is a regular file whose
// name starts with the prefix; anything else leaves the folder as it is.
VELMO_LIB_EXPORT bool removeFlatFolder(const QString& parent, const QString& name, const QString& entryPrefix,
                                       const Audit& audit);
// The folder parent/name with everything below it, when it holds only regular
// files and folders of this user; what is not removed stays.
VELMO_LIB_EXPORT bool removeTree(const QString& parent, const QString& name, const Audit& audit);
// Whether the path names a regular file of this user (not a link).
VELMO_LIB_EXPORT bool ownRegularFile(const QString& path);

} // namespace LeftoverRemoval

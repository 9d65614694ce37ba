#pragma once

#include "velmo_lib_export.h"

#include <QString>

#include <sys/types.h>

// What the programs write is their user's alone: every program narrows its
// umask once, first thing, and every child it starts (archiver, openssl, the
// capture tool, the web engine's helpers) inherits it. What the user exports
// to a place of their own choosing gets the modes the umask the program was
// started with gives.
namespace PrivateFiles {

// Folders 0700, files 0600.
inline constexpr mode_t OwnerOnlyUmask = 077;

// Narrows the process's umask to `OwnerOnlyUmask`, keeping the one it replaces
// (the first call's); call it before any thread starts.
VELMO_LIB_EXPORT void restrictProcess();
// The umask the process was started with: the one `restrictProcess` replaced,
// or the current one while it was not called.
VELMO_LIB_EXPORT mode_t startedUmask();
// Gives an exported file, or a folder and everything in it (links are left as
// they are), the modes that the started umask gives a new one: folders and
// programs 0777, other files 0666, less the umask.
VELMO_LIB_EXPORT bool publish(const QString& path, QString* error = nullptr);
// Makes a folder of the user's choosing with its missing parents, each folder
// it makes with the modes a new one gets under the started umask (0777 less
// it), as `publish` gives the files put in it; the folders that were there keep
// theirs. False, with the reason in *error and its errno in *errorNumber, when
// it cannot be made.
VELMO_LIB_EXPORT bool makeUserFolder(const QString& path, QString* error = nullptr, int* errorNumber = nullptr);
// Gives a folder that this process has just made under the narrowed umask (its
// owner's, 0700) the modes that `makeUserFolder` gives the folders it makes. A
// path that is no such folder of this user's is left as it is: false, with the
// reason in *error.
VELMO_LIB_EXPORT bool publishMadeFolder(const QString& folder, QString* error = nullptr);
// Makes an existing folder of this user's its owner's alone (0700); a folder of
// another owner, or a path that is no folder, is left as it is (false).
VELMO_LIB_EXPORT bool makeOwnerOnly(const QString& folder);
// QFile::copy, the copy its owner's alone whatever the source's modes.
VELMO_LIB_EXPORT bool copy(const QString& source, const QString& target);

} // namespace PrivateFiles

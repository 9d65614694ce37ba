#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Where the programs' save and open dialogs start: never the program's own
// folder, which the working folder often is. The session remembers the folder
// of the last file or folder chosen, so that the next dialog starts there.
namespace SaveFolder {

// The folder to start in: the remembered folder while it is a folder the user
// can write; else the download folder, made when missing (its parent must
// exist), while the user can write it; else the home folder.
VELMO_LIB_EXPORT QString choose(const QString& remembered, const QString& downloads, const QString& home);

// `choose` with the session's remembered folder, the user's download folder and
// home folder.
VELMO_LIB_EXPORT QString start();
// The path a save dialog proposes for `fileName`: the file in `start()`.
VELMO_LIB_EXPORT QString proposal(const QString& fileName);

// Makes the user's download folder when it is missing (its parent must exist),
// as `start` does: with the modes of a folder of the user's own. A program
// with a web engine makes it first, before the engine would make it for a
// download with modes of its own (0700).
VELMO_LIB_EXPORT void makeDownloadFolder();

// Remembers the folder of a chosen file, or a chosen folder, for the session;
// an empty path changes nothing.
VELMO_LIB_EXPORT void rememberFile(const QString& path);
VELMO_LIB_EXPORT void rememberFolder(const QString& folder);

} // namespace SaveFolder

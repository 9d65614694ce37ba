#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Whether a folder of the user's choosing takes a file, checked before an
// export or a save asks for anything or starts its work: a read-only or
// immutable folder, or one on a read-only file system, is refused with the
// system's reason before a password is asked or a package is read.
namespace DestinationCheck {

struct Result
{
    int errorNumber = 0;        // why the folder takes no file; 0 when it takes one
    QString failure;            // the step that failed, with the system's words: for the log
    bool made = false;          // the check made the folder, and kept it
    bool folderNotMade = false; // the folder, or a missing parent, could not be made (else it takes no file)

    bool takesFile() const { return errorNumber == 0; }
};

// What becomes of the folders that the check made: kept for the export that
// follows at once, or removed, so that a check before a question leaves
// nothing behind when the user then cancels.
enum class MadeFolders { Keep, Remove };

// Makes the folder with its missing parents as PrivateFiles::makeUserFolder
// does (or finds it), creates a file in it and removes that file again.
VELMO_LIB_EXPORT Result check(const QString& folder, MadeFolders made);

} // namespace DestinationCheck

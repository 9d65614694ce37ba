#pragma once

#include <QString>

// What the archive layer needs at run time: libarchive (linked) and the 7zz
// program at its configured absolute path.
struct ArchiveLibrary
{
    QString sevenZipProgram;

    // The ready library, or null with the reason.
    static ArchiveLibrary* load(QString* reason);
};

#pragma once

#include <QString>

// Seconds of libarchive itself for one encrypted pass over a file: writing it
// as the one entry of a stored AES-256 ZIP with the archive layer's writer
// options, and reading that ZIP back in full (decrypted and authenticated).
struct LibraryPassSeconds
{
    double write = -1;
    double read = -1;
};

// zipPath must not exist; it is removed again. Negative times and the reason in
// error when a pass failed.
LibraryPassSeconds libraryAesPassSeconds(const QString& source, const QString& zipPath, const QString& password,
                                         QString* error);

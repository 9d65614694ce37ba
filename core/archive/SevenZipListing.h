#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// One item of the technical listing ("7zz l -slt") as 7zz describes it.
struct SevenZipListedItem
{
    QString path;
    qint64 size = -1; // -1 when the listing gives none
    bool folder = false;
    bool link = false;    // a symbolic link (Unix type "l")
    bool special = false; // a device, pipe or socket
    bool encrypted = false;
    QString method;
};

// The technical listing of one archive, read strictly: its names and sizes come
// from the archive, so it is outside input. The output must be 7zz's banner, one
// archive block ("--", then "Key = Value" lines), the separator "----------" and
// item blocks of "Key = Value" lines each ended by an empty line, and nothing
// else: a line of any other form (the archive's errors and warnings among them),
// a key given twice in a block, a missing "Path", "Size", "Attributes" or
// "Encrypted", or a value of the wrong form refuses the whole listing.
struct VELMO_LIB_EXPORT SevenZipListing
{
    QString type; // "Type" of the archive block
    QList<SevenZipListedItem> items;

    // False with the reason when the output does not fit.
    static bool parse(const QByteArray& output, SevenZipListing* listing, QString* error);
};

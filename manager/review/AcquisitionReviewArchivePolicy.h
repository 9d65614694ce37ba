#pragma once

#include <QString>

// Which entry of an acquisition archive is the acquisition's root database.
class AcquisitionReviewArchivePolicy
{
public:
    AcquisitionReviewArchivePolicy() = delete;

    // The root-level file name of an entry ("./" prefixes dropped); empty for a
    // folder entry or an entry below the root.
    static QString normalizedEntryPath(QString entry);
    // The entry names, at the root and in the same letter case, the database file.
    static bool isRootDatabaseEntry(const QString& entry, const QString& databasePath);
};

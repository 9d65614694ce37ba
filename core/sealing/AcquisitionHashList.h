#pragma once

#include "velmo_lib_export.h"

#include <QString>

#include <functional>

struct ArchiveRecoveryReport;

// The forensic inventory of a sealed folder: one tab-separated line per regular
// file with its times, size, hashing moment and SHA-256, SHA3-256 and MD5.
class VELMO_LIB_EXPORT AcquisitionHashList
{
public:
    AcquisitionHashList() = delete;

    using Progress = std::function<void(int)>;

    static const QString Header;

    // Writes the list of the folder of path (recursively when asked) atomically to
    // path; unreadable files are listed with empty hashes and, with a report, recorded.
    static bool TryCreateHashList(const QString& path, const bool& recursive, const Progress& progress,
                                  ArchiveRecoveryReport* report);
    static bool CreateHashList(const QString& path, const bool& recursive, const Progress& progress);

    // The "Full Path & Filename" field: the listed folder's path removed from the
    // start, and backslashes and control characters escaped, so that no name can
    // break a line or a field.
    static QString listedName(const QString& absolutePath, const QString& folderPath);
};

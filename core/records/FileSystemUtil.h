#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Process-wide folders and file helpers.
class VELMO_LIB_EXPORT FileSystemUtil
{
public:
    FileSystemUtil() = delete;

    // Set once at start-up on the interface thread, read-only afterwards.
    static QString UserDataDir;
    static QString AppDataDir;

    static const QString ConfigFileName;
};

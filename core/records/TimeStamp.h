#pragma once

#include "velmo_lib_export.h"

#include <QString>

// Text forms of time.
class VELMO_LIB_EXPORT TimeStamp
{
public:
    // The current UTC time as "yyyyMMdd-HHmmsszzz", used in identifiers and file names.
    static QString RawUTC();
};

#pragma once

#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QDateTime>
#include <QString>

// The time conversion of the security tools: Unix time stamps to dates and
// dates with times to Unix time stamps or another zone, with the ambiguities of
// a reading (seconds or milliseconds, day or month first, a daylight-saving
// fold) and its alternatives; and the current time in eight formats. Stateless;
// any thread (it reads the system time zone and locale).
class VELMO_LIB_EXPORT SecurityTimeParser
{
public:
    SecurityTimeParser() = delete;

    // Codes: 0 and 1 Unix seconds to local time and to UTC, 2 and 3 Unix
    // milliseconds to local time and to UTC, 4 and 5 a date-time to Unix seconds
    // and milliseconds, 6 and 7 a date-time to UTC and to local time. localeName
    // (a BCP 47 or Qt name; empty for the system's) reads localised dates;
    // dateOrderOverride is 0 automatic, 1 day first, 2 month first. The map
    // always holds the same 21 keys (and "outputTimeZone" after a date-time
    // conversion).
    static SecurityResultMap transform(const QString& text, int operation, const QString& localeName,
                                       int dateOrderOverride);
    // Codes 0 to 7 of the current-time formats; empty for another code or an
    // invalid date-time.
    static QString formatCurrentTime(const QDateTime& dateTime, int format);
};

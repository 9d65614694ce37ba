#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QString>

// What the openssl program prints of a time-stamp token, read for the windows.
namespace TimestampText {

// Longest subject and time kept, in UTF-16 units; a longer one is cut and ends with "…".
constexpr qsizetype SubjectLimit = 512;
constexpr qsizetype TimeLimit = 64;

// The subject of "openssl x509 -noout -subject" output: the text after
// "subject=" on its first such line, with control and direction-format
// characters as U+FFFD, cut after SubjectLimit; empty without one.
VELMO_LIB_EXPORT QString subject(const QByteArray& output);
// The same of the "issuer=" line of "openssl x509 -noout -issuer" output.
VELMO_LIB_EXPORT QString issuer(const QByteArray& output);

// The time of the "Time stamp:" line of "openssl ts -reply -text" output, such
// as "Dec 30 02:40:59.423 2026 GMT", as ISO 8601 UTC ("2026-12-30T02:40:59.423Z");
// a line that does not read as a UTC time as printed, shown as subject() shows
// a subject, cut after TimeLimit; empty without such a line.
VELMO_LIB_EXPORT QString stampTime(const QByteArray& output);

} // namespace TimestampText

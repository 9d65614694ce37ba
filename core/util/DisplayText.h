#pragma once

#include "velmo_lib_export.h"

#include <QString>

// What the windows show of stored values and quantities. Stored values keep
// their spelling; these give the interface language's words for them. Digits
// are Latin in every language, as in values, hashes and identifiers.
namespace DisplayText {

// The shown name of a stored evidence type ("Screenshot", "FileDownload", ...);
// an unknown type is shown as stored.
VELMO_LIB_EXPORT QString evidenceType(const QString& storedType);

enum class SizeUnit { Byte, Kilobyte, Megabyte, Gigabyte, Kibibyte, Mebibyte, Gibibyte, Tebibyte, Pebibyte };

// A size: the number as the caller formatted it, with the translated unit.
VELMO_LIB_EXPORT QString size(const QString& number, SizeUnit unit);

// A count of bytes in words ("1 byte", "512 bytes"), with the language's
// plural forms.
VELMO_LIB_EXPORT QString byteCount(qint64 bytes);

// A file size: a count of bytes below 1,024, otherwise divided by 1,024 until
// below it (up to PiB) with the given decimals ("1.50 KiB").
VELMO_LIB_EXPORT QString binarySize(qint64 bytes, int decimals);

// The text with every decimal digit of another script as its Latin digit.
VELMO_LIB_EXPORT QString latinDigits(QString text);

// A value (a path, a name, a time) in a sentence, isolated in the direction of
// its first strong letter, so that a right-to-left sentence keeps it whole.
VELMO_LIB_EXPORT QString isolated(const QString& value);

} // namespace DisplayText

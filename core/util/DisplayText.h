#pragma once

#include "velmo_lib_export.h"

#include <QLocale>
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

// The language whose decimal and group separators shown numbers take (the C
// locale's until it is set). A language written with digits of its own keeps
// the Latin digits and the C locale's separators, as its Latin-digit form does.
VELMO_LIB_EXPORT void setNumberLocale(const QLocale& locale);

// A number shown with the given decimals in the interface language ("7,77" in
// German); stored numbers keep their own spelling.
VELMO_LIB_EXPORT QString decimal(double value, int decimals);

// A value of one piece written left to right (a date, a path, an address, a
// size) in a left-to-right isolate, so that a right-to-left line keeps its
// order; the empty text stays empty. For shown texts only: copies and stored
// texts carry no marks.
VELMO_LIB_EXPORT QString leftToRight(const QString& value);

// An outside text (a program's or a server's own words) in a first-strong
// isolate: it keeps its own direction and order inside a sentence of the
// interface language; the empty text stays empty.
VELMO_LIB_EXPORT QString firstStrong(const QString& value);

// The shown text without the isolates that leftToRight and firstStrong add.
VELMO_LIB_EXPORT QString withoutIsolates(QString text);

} // namespace DisplayText

#pragma once

#include "velmo_lib_export.h"

#include <QChar>
#include <QLocale>
#include <QString>

// What the windows show of stored values and quantities. Stored values keep
// their spelling; these give the interface language's words for them. Digits
// are Latin in every language, as in values, hashes and identifiers.
namespace DisplayText {

// The shown name of a stored evidence type ("Screenshot", "FileDownload", ...);
// an unknown type is shown as stored.
VELMO_LIB_EXPORT QString evidenceType(const QString& storedType);

// Every size the windows show is in binary units (KiB, MiB, ... PiB), as the
// English texts write them: one unit system in every window and language.
enum class SizeUnit { Byte, Kibibyte, Mebibyte, Gibibyte, Tebibyte, Pebibyte };

// A size: the number as the caller formatted it, with the translated unit.
VELMO_LIB_EXPORT QString size(const QString& number, SizeUnit unit);

// A count of bytes in words ("1 byte", "512 bytes"), with the language's
// plural forms.
VELMO_LIB_EXPORT QString byteCount(qint64 bytes);

struct BinaryQuantity
{
    double value = 0;
    SizeUnit unit = SizeUnit::Byte;
};

// A count of bytes in the largest unit it reaches: bytes below 1,024,
// otherwise divided by 1,024 until below it (up to PiB). A negative count
// counts as 0.
VELMO_LIB_EXPORT BinaryQuantity binaryQuantity(qint64 bytes);

// A file size: a count of bytes below 1,024, otherwise the binaryQuantity with
// the given decimals ("1.50 KiB").
VELMO_LIB_EXPORT QString binarySize(qint64 bytes, int decimals);

// A size in a narrow place (a table cell, a metric): as binarySize, with the
// bytes below 1,024 by their symbol ("512 B").
VELMO_LIB_EXPORT QString shortBinarySize(qint64 bytes, int decimals);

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

// A value of one piece that a wrapped line never breaks inside (a date and
// time, a file name): its spaces are no-break spaces and a word joiner stands
// at each other place where a line could break, so that the line breaks before
// or after it. Only a value wider than the whole line is still cut. For values
// without spaces where they are copied: the copy keeps no-break spaces.
VELMO_LIB_EXPORT QString unbroken(const QString& value);

// A path that a wrapped line breaks only after one of its separators ("/",
// "\\") or a space: a word joiner at each other place where a line could
// break, a zero-width space after a separator that has none. For paths in a
// long text that the view wraps and cuts nothing of.
VELMO_LIB_EXPORT QString unbrokenBetweenSeparators(const QString& path);

// The marks of the isolates that the shown texts carry, and the one that
// closes each.
inline constexpr QChar LeftToRightIsolate(0x2066);
inline constexpr QChar RightToLeftIsolate(0x2067);
inline constexpr QChar FirstStrongIsolate(0x2068);
inline constexpr QChar PopDirectionalIsolate(0x2069);

// The mark opens an isolate (left to right, right to left or first strong).
constexpr bool opensIsolate(QChar mark)
{
    return mark == LeftToRightIsolate || mark == RightToLeftIsolate || mark == FirstStrongIsolate;
}

// The opening mark of the isolate at `start` as it resolved: a first-strong
// isolate as the left-to-right or right-to-left one of its first strong letter
// (the letters of the isolates inside it left out), left to right without one;
// any other mark as it is.
VELMO_LIB_EXPORT QChar resolvedIsolate(const QString& text, qsizetype start);

// The index of the mark that closes the isolate opening at `start` (a
// left-to-right, right-to-left or first-strong isolate, isolates inside it
// counted), or -1 when the text does not close it.
VELMO_LIB_EXPORT qsizetype isolateEnd(const QString& text, qsizetype start);

// The shown text with each isolated value that holds no white space (an
// address, a path, an identifier) unbroken: a wrapped line, such as a tool
// tip's, breaks before or after it. A value with white space keeps its breaks;
// the values inside it are treated alike.
VELMO_LIB_EXPORT QString unbrokenValues(const QString& text);

// An outside text (a program's line that no stored text matches) with each of
// its words that is an address or a path from its root ("/", "~/", "C:\\") in
// a left-to-right isolate, the brackets and the punctuation around it outside:
// a view that keeps values whole, or cuts them in their middle, takes it as one.
VELMO_LIB_EXPORT QString pathsIsolated(const QString& text);

// The text with each line led by a right-to-left mark, for a right-to-left
// window: a line is laid out in the direction of its first letter, the letters
// inside isolates counted, so a line that begins with a value written left to
// right ("A-1: ...") would otherwise read from the left.
VELMO_LIB_EXPORT QString rightToLeftLines(const QString& text);

// The shown text without the isolates that leftToRight and firstStrong add,
// the word joiners of unbroken, the breaks of unbrokenBetweenSeparators and
// the marks that rightToLeftLines puts before the lines.
VELMO_LIB_EXPORT QString withoutIsolates(QString text);

} // namespace DisplayText

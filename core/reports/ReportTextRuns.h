#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The text of right-to-left runs in a PDF of Qt's writer. A reader of the
// text layer orders letters by where they are drawn; a glyph of several
// letters (a lam-alef ligature) and a mark drawn above its letter do not say
// where each of their letters stands, so such words read back broken. Here the
// drawn right-to-left glyphs name no text, and invisible glyphs (render mode 3)
// name it instead: each letter of a base glyph and its marks in a slot of the
// base glyph's width, the first letter rightmost, in logical order in the content.
namespace ReportTextRuns {

// One font's codes of right-to-left text and the invisible codes that carry it.
struct Font
{
    QHash<uint, QString> text;    // drawn code: its text in ordinary letters
    QHash<uint, QString> letters; // drawn code: its letters
    QHash<uint, double> widths;   // code: advance in thousandths of the font size
    double defaultWidth = 1000;
    QHash<char16_t, uint> invisible; // letter: its invisible code
};

// A token of a content stream: where it starts and ends.
struct Token
{
    enum Kind { End, Number, Name, Hex, Literal, Operator, Other, Bad };
    Kind kind = End;
    qsizetype start = 0;
    qsizetype end = 0;
};
// The next token of a content stream from pos; a string or name that does not end is Bad.
Token nextToken(const QByteArray& text, qsizetype& pos);
// Calls each with every operator of a content stream, its token and its
// operands; false when a token does not end or each returns false.
using OperatorHandler = std::function<bool(const QByteArray& op, const Token& token, const QList<Token>& operands)>;
bool eachOperator(const QByteArray& content, const OperatorHandler& each);
// The number operand fromEnd places before the operator (1: the last one); *ok false when there is none.
double operandNumber(const QByteArray& content, const QList<Token>& operands, qsizetype fromEnd, bool* ok);
// The content with texts inserted at positions in ascending order.
QByteArray inserted(const QByteArray& content, const QList<QPair<qsizetype, QByteArray>>& insertions);
// Two-byte codes of a hex string's digits; nullopt for an odd count or another character.
std::optional<QList<uint>> codes(const QByteArray& digits);

// A number as content operands write it: at most four decimals, no trailing zeros.
QByteArray number(double value);

// The destinations of a ToUnicode CMap by code; nullopt when a line is not read.
std::optional<QMap<uint, QString>> cmapEntries(const QByteArray& cmap);
// The CMap with its destinations replaced by the entries (written as bfchar blocks).
QByteArray cmapWithEntries(const QByteArray& cmap, const QMap<uint, QString>& entries);
// The advances of a CIDFont's /W array; nullopt when it is not read.
std::optional<QHash<uint, double>> widths(const QByteArray& array);

// Whether text is right-to-left letters and marks only.
bool rightToLeft(const QString& text);

// The content stream with the invisible text of its right-to-left runs; fonts
// by resource name ("/F7"). Nullopt for a content this does not read (inline
// images, operands out of place).
VELMO_LIB_EXPORT std::optional<QByteArray> layered(const QByteArray& content,
                                                   const QHash<QByteArray, const Font*>& fonts);

} // namespace ReportTextRuns

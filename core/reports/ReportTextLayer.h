#pragma once

#include "core/reports/ReportTextClusters.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

// Qt's PDF writer names each drawn glyph by the character the font maps to it,
// so that a joined Arabic letter or a ligature reads back as its presentation
// form (U+FB00 to U+FDFF, U+FE70 to U+FEFF) and a search for the word finds
// nothing; a lam-alef ligature and a mark above its letter read back out of
// order even by their ordinary letters. This rewrites the ToUnicode maps of
// such a PDF to name glyphs by their ordinary letters, has lines with
// right-to-left letters carry their text in invisible glyphs in the order the
// reader turns into the logical one (ReportTextLines, glyph by glyph where a
// line is not read: ReportTextRuns), and
// moves the cross reference table by the bytes that changed. Only the
// single-section layout that Qt writes is read: our own output, its maps
// uncompressed and its pages drawn glyph by glyph, so that string edits and
// zlib do what a PDF library would, without one in every program.
namespace ReportTextLayer {

// The text with each presentation form replaced by its ordinary letters.
VELMO_LIB_EXPORT QString plainLetters(const QString& text);

// A value as a right-to-left line holds it: in a first-strong isolate, which
// keeps its own direction there. A value with isolates of its own that runs
// right to left from its first character to its last (a stored text shown in
// the language, its values isolated) stands as it is: its ends already hold it
// in place, and the layer reads isolates one level deep, so that one nested in
// another would read back out of its place.
VELMO_LIB_EXPORT QString isolatedValue(const QString& value);

// One ToUnicode CMap with its destinations in ordinary letters.
VELMO_LIB_EXPORT QByteArray plainCMap(const QByteArray& cmap);

// The PDF with its ToUnicode maps in ordinary letters and its right-to-left
// runs in logical order: true when it was read (changed or not); false leaves
// pdf as it was and names the reason in *error. The lines of its paragraphs,
// drawn in the direction given (Qt::LayoutDirectionAuto: each in that of its
// first strong letter), read back as written (ReportTextLines): right to left
// every line, left to right those with right-to-left letters. The texts the
// report drew (its values) settle a value of letters of both directions whose
// glyphs read either way. The clusters that the writer noted (ReportPdfWriter)
// read as their text.
VELMO_LIB_EXPORT bool rewrite(QByteArray& pdf, QString* error = nullptr,
                              Qt::LayoutDirection direction = Qt::LeftToRight,
                              const QStringList& drawnTexts = QStringList(),
                              const QList<ReportTextClusters::Item>& clusters = {});

// The <hex> strings of a CMap line, where each starts.
struct HexToken
{
    qsizetype start = 0;
    QByteArray hex;
};
QList<HexToken> hexTokens(const QByteArray& line);
// UTF-16BE hex digits as text, and text as a <hex> string.
QString hexText(const QByteArray& hex);
QByteArray textHex(const QString& text);

} // namespace ReportTextLayer

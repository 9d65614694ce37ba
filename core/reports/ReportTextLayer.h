#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QString>

// Qt's PDF writer names each drawn glyph by the character the font maps to it,
// so that a joined Arabic letter or a ligature reads back as its presentation
// form (U+FB00 to U+FDFF, U+FE70 to U+FEFF) and a search for the word finds
// nothing. This rewrites the ToUnicode maps of such a PDF to name those glyphs
// by their ordinary letters (compatibility decomposition), and moves the cross
// reference table by the bytes that changed. Only the single-section layout
// that Qt writes is read: our own output, its maps uncompressed, so a few
// string edits do what a PDF library would, without one in every program.
namespace ReportTextLayer {

// The text with each presentation form replaced by its ordinary letters.
VELMO_LIB_EXPORT QString plainLetters(const QString& text);

// One ToUnicode CMap with its destinations in ordinary letters.
VELMO_LIB_EXPORT QByteArray plainCMap(const QByteArray& cmap);

// The PDF with its ToUnicode maps in ordinary letters: true when it was read
// (changed or not); false leaves pdf as it was and names the reason in *error.
VELMO_LIB_EXPORT bool rewrite(QByteArray& pdf, QString* error = nullptr);

} // namespace ReportTextLayer

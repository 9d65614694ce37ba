#pragma once

#include "velmo_lib_export.h"

#include <QChar>
#include <QList>
#include <QString>

#include <optional>

// The order of a drawn right-to-left line's text: its logical order found back
// from where its glyphs stand, and the order, left to right, in which poppler's
// pdftotext reads that text back as written (ReportTextLines).
namespace ReportTextOrder {

// A glyph, or a base glyph with its marks, as drawn.
struct Unit
{
    QString text;
    double x = 0;
    double width = 0;
    bool marker = false; // the zero-width glyph of a bidirectional control
};

// One character of the text layer and the room it takes.
struct Piece
{
    QChar c;
    double width = 0;
    bool rightToLeft = false; // read at a right-to-left level
};

// The logical text of a line of a right-to-left paragraph from its units, left to right.
VELMO_LIB_EXPORT QList<Piece> logicalOrder(const QList<Unit>& visual);
// The pieces, left to right, that poppler reads back as the logical text on a
// page it reads left to right or right to left; marks added where needed,
// and at both ends so that a neighbour on the same line cannot join its runs.
VELMO_LIB_EXPORT QList<Piece> readerOrder(const QList<Piece>& logical, bool leftToRightPage);

// The marks the layer may add, which every font that carries invisible text needs.
inline constexpr char16_t LeftToRightMark = 0x200E;
inline constexpr char16_t RightToLeftMark = 0x200F;

// A line without right-to-left letters or isolates in a right-to-left
// paragraph (a label "URL:"): its neutrals at the right end first, those at the
// left end last, mirrored; nullopt when it has none at its ends.
VELMO_LIB_EXPORT std::optional<QList<Piece>> leftToRightLine(const QList<Unit>& units);

} // namespace ReportTextOrder

#pragma once

#include "core/reports/ReportTextRuns.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The lines of a right-to-left report in a text layer that pdftotext (poppler)
// reads back as written. Poppler sorts a line's letters by where they stand and
// then reads them by a rule of its own: the page's letters decide whether it
// reads left to right or right to left, runs of right-to-left letters are
// turned around, and blanks, brackets and colons between such a run and a
// Latin word or a number take a side by that rule, not by the Unicode
// algorithm that Qt draws with. So a line's logical text is found back from
// its drawn glyphs (the Unicode algorithm undone for a right-to-left
// paragraph; an isolate found by the zero-width glyphs Qt draws for its
// controls), and laid out in invisible glyphs in the order that poppler's rule
// turns into that text, with a right-to-left or left-to-right mark (U+200F,
// U+200E) where the rule needs a side made plain. The drawn glyphs of such a
// line carry no text: an empty /ActualText span encloses them.
namespace ReportTextLines {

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
VELMO_LIB_EXPORT QString text(const QList<Piece>& pieces);

// The marks the layer may add, which every font that carries invisible text needs.
inline constexpr char16_t LeftToRightMark = 0x200E;
inline constexpr char16_t RightToLeftMark = 0x200F;

// The content stream of a page with its right-to-left lines in invisible text
// of that order; fonts by resource name, each with the text of its codes, and
// the invisible codes of a font that has right-to-left letters. Lines this does
// not place stay as they were; nullopt for a content this does not read.
VELMO_LIB_EXPORT std::optional<QByteArray> layered(const QByteArray& content,
                                                   const QHash<QByteArray, const ReportTextRuns::Font*>& fonts);

} // namespace ReportTextLines

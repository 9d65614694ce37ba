#pragma once

#include "velmo_lib_export.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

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

// The texts a report drew, in logical order. A first-strong run (an isolated
// value, a paragraph that takes the direction of its first letter) whose glyphs
// have a Latin letter at their left end and a right-to-left one at their right
// reads in either direction alike ("abc: FED" is "abc: DEF" left to right and
// "DEF :abc" right to left): the reading that one of these texts holds is taken.
class VELMO_LIB_EXPORT DrawnTexts
{
public:
    DrawnTexts() = default;
    explicit DrawnTexts(const QStringList& texts);
    // Whether the text (of the pieces), its white space simplified, is part of one of the texts.
    bool holds(const QList<Piece>& pieces) const;
    bool holds(const QString& text) const;
    // The length of the pieces' text (simplified) when it is part of one of the
    // texts, else of the longest text that is part of it; 0 for none.
    qsizetype longestWithin(const QList<Piece>& pieces) const;

private:
    QString m_texts; // each text without isolates, its white space simplified, one a line
    QStringList m_each;
};

// The logical text of a line from its units, left to right: of a paragraph
// that runs right to left, left to right, or in the direction of its first
// strong letter (Qt::LayoutDirectionAuto).
VELMO_LIB_EXPORT QList<Piece> logicalOrder(const QList<Unit>& visual, Qt::LayoutDirection paragraph = Qt::RightToLeft,
                                           const DrawnTexts& drawn = DrawnTexts());
// The pieces, left to right, that poppler reads back as the logical text on a
// page it reads left to right or right to left; a mark added only where the
// reading needs one, at the end of the text where neutrals end it.
VELMO_LIB_EXPORT QList<Piece> readerOrder(const QList<Piece>& logical, bool leftToRightPage);
// Whether poppler, reading a line's text as placed (left to right) in the
// page's direction, ends it inside a run of the other direction: a neighbour
// that it reads next on the same line would join that run (and the blank
// between them would move into it) unless a mark of the page's direction ends
// the run first.
VELMO_LIB_EXPORT bool endsInOtherDirection(const QString& placed, bool leftToRightPage);

// The marks the layer may add, which every font that carries invisible text needs.
inline constexpr char16_t LeftToRightMark = 0x200E;
inline constexpr char16_t RightToLeftMark = 0x200F;

// A line without right-to-left letters or isolates in a right-to-left
// paragraph (a label "URL:"): its neutrals at the right end first, those at the
// left end last, mirrored; nullopt when it has none at its ends.
VELMO_LIB_EXPORT std::optional<QList<Piece>> leftToRightLine(const QList<Unit>& units);

} // namespace ReportTextOrder

#pragma once

#include "core/reports/ReportTextOrder.h"
#include "core/reports/ReportTextRuns.h"
#include "velmo_lib_export.h"

#include <QByteArray>
#include <QHash>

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
// U+200E) where the rule needs a side made plain, and beside it where a
// neighbour on its baseline or the page's direction needs one
// (ReportTextMarks). The drawn glyphs of such a line carry no text: an empty
// /ActualText span encloses them.
namespace ReportTextLines {

// The content stream of a page with its right-to-left lines in invisible text
// of that order; fonts by resource name, each with the text of its codes, and
// the invisible codes of a font that has right-to-left letters. The paragraphs
// run in the direction given (Qt::LayoutDirectionAuto: that of their first
// strong letter); left to right, only lines with right-to-left letters are
// placed. The texts drawn settle a first-strong run that reads either way.
// Lines this does not place stay as they were; nullopt for a content this does
// not read.
VELMO_LIB_EXPORT std::optional<QByteArray>
layered(const QByteArray& content, const QHash<QByteArray, const ReportTextRuns::Font*>& fonts,
        Qt::LayoutDirection paragraphs = Qt::RightToLeft,
        const ReportTextOrder::DrawnTexts& drawn = ReportTextOrder::DrawnTexts());

} // namespace ReportTextLines

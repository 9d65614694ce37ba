#pragma once

#include "core/reports/ReportTextOrder.h"
#include "velmo_lib_export.h"

#include <QList>
#include <QString>

// The direction marks of a page's text layer beyond those a line's own
// reading needs (ReportTextOrder::readerOrder). Poppler joins the texts on one
// baseline into one line when they stand close, and reads that line as one:
// a run of the other direction at the end of the text it reads first takes in
// the blank and the start of the next, so a mark of the page's direction ends
// it there, at the end of the text read first (a row's label), and only
// where that text ends so. Poppler reads a page in the direction of most of
// its letters, the marks counted: where the marks would turn the page, marks
// of its direction go at the start of a line that is not a value.
namespace ReportTextMarks {

// A text drawn on a page: a placed line (its logical text, laid out anew for
// the reading) or a line left as drawn (its text, left to right).
struct Segment
{
    QList<ReportTextOrder::Piece> logical; // a placed line's; empty for a line left as drawn
    QString drawn;                         // a line left as drawn: its text, left to right
    bool value = false;                    // a value the report drew
    double left = 0;
    double right = 0;
    double baseline = 0;
    double size = 0;    // of its font on the page
    bool blank = false; // no text: no neighbour of another

    // Set by arrange: a placed line's pieces left to right, and the marks
    // left and right of the text.
    QList<ReportTextOrder::Piece> placed;
    QList<ReportTextOrder::Piece> leftMarks;
    QList<ReportTextOrder::Piece> rightMarks;
};

// Lays out the placed segments for the page's reading and adds the marks
// their neighbours and the page's direction need; letters is the count of the
// page's left-to-right letters less its right-to-left ones. True when poppler
// reads the page left to right.
VELMO_LIB_EXPORT bool arrange(QList<Segment>& segments, int letters);

} // namespace ReportTextMarks

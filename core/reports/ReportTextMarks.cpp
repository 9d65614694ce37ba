#include "core/reports/ReportTextMarks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using ReportTextOrder::Piece;

Piece marksPiece(bool leftToRight)
{
    return leftToRight ? Piece{QChar(ReportTextOrder::LeftToRightMark), 0, false}
                       : Piece{QChar(ReportTextOrder::RightToLeftMark), 0, true};
}

// The segment's text as poppler finds it, left to right.
QString marksShown(const ReportTextMarks::Segment& segment)
{
    QString text;
    const auto append = [&text](const QList<Piece>& pieces) {
        for (const Piece& piece : pieces)
            text += piece.c;
    };
    append(segment.leftMarks);
    if (segment.logical.isEmpty())
        text += segment.drawn;
    else
        append(segment.placed);
    append(segment.rightMarks);
    return text;
}

int marksBalance(const QList<Piece>& pieces)
{
    int balance = 0;
    for (const Piece& piece : pieces) {
        if (piece.c == QChar(ReportTextOrder::LeftToRightMark))
            ++balance;
        else if (piece.c == QChar(ReportTextOrder::RightToLeftMark))
            --balance;
    }
    return balance;
}

// The segments laid out for one reading; the balance of the marks added.
int marksFor(QList<ReportTextMarks::Segment>& segments, bool leftToRightPage)
{
    for (ReportTextMarks::Segment& segment : segments) {
        segment.leftMarks.clear();
        segment.rightMarks.clear();
        segment.placed =
            segment.logical.isEmpty() ? QList<Piece>() : ReportTextOrder::readerOrder(segment.logical, leftToRightPage);
    }
    // Each segment and its neighbour at the right on its baseline, which
    // poppler may join into one line: the one read first (the left one on a
    // page read left to right) ends its run at the side of the other.
    for (qsizetype a = 0; a < segments.size(); ++a) {
        const ReportTextMarks::Segment& left = segments.at(a);
        std::optional<qsizetype> right;
        for (qsizetype b = 0; b < segments.size(); ++b) {
            const ReportTextMarks::Segment& other = segments.at(b);
            if (b == a || left.blank || other.blank || other.left < left.right - 0.25 * left.size ||
                std::abs(other.baseline - left.baseline) > 0.5 * std::max(left.size, other.size))
                continue;
            if (!right || other.left < segments.at(*right).left)
                right = b;
        }
        if (!right)
            continue;
        ReportTextMarks::Segment& first = segments[leftToRightPage ? a : *right];
        if (!ReportTextOrder::endsInOtherDirection(marksShown(first), leftToRightPage))
            continue;
        if (leftToRightPage)
            first.rightMarks.append(marksPiece(true));
        else
            first.leftMarks.prepend(marksPiece(false));
    }
    int balance = 0;
    for (const ReportTextMarks::Segment& segment : std::as_const(segments))
        balance += marksBalance(segment.placed) + marksBalance(segment.leftMarks) + marksBalance(segment.rightMarks);
    return balance;
}

} // namespace

bool ReportTextMarks::arrange(QList<Segment>& segments, int letters)
{
    // Poppler reads the page left to right when it has at least as many
    // left-to-right letters as right-to-left ones, the marks counted: the
    // reading whose marks keep it, else the first with marks that tip it.
    bool leftToRightPage = letters >= 0;
    const int balance = marksFor(segments, leftToRightPage);
    if ((letters + balance >= 0) == leftToRightPage || segments.isEmpty())
        return leftToRightPage;
    QList<Segment> other = segments;
    if ((letters + marksFor(other, !leftToRightPage) >= 0) == !leftToRightPage) {
        segments = other;
        return !leftToRightPage;
    }
    // At the start of the reading of a line that is not a value: a placed
    // one, else one left as drawn, else the first drawn.
    const auto target = [&segments]() -> Segment& {
        for (const bool placed : {true, false}) {
            for (Segment& segment : segments) {
                const bool text = placed ? !segment.logical.isEmpty() : !segment.drawn.trimmed().isEmpty();
                if (text && !segment.value)
                    return segment;
            }
        }
        return segments.first();
    };
    Segment& line = target();
    if (leftToRightPage)
        line.leftMarks = QList<Piece>(-(letters + balance), marksPiece(true)) + line.leftMarks;
    else
        line.rightMarks.append(QList<Piece>(letters + balance + 1, marksPiece(false)));
    return leftToRightPage;
}

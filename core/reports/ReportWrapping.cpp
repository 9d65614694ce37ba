#include "core/reports/ReportWrapping.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

bool reportBreakAfter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(';');
}

// A run of other characters followed by the break characters after it.
QStringList reportPieces(const QString& paragraph)
{
    QStringList pieces;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && !reportBreakAfter(paragraph.at(i)))
            ++i;
        while (i < paragraph.size() && reportBreakAfter(paragraph.at(i)))
            ++i;
        pieces.append(paragraph.mid(start, i - start));
        start = i;
    }
    return pieces;
}

// Trailing spaces take no room at the end of a line.
double reportLineWidth(const QFontMetricsF& metrics, const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    return metrics.horizontalAdvance(line.left(end));
}

void reportBreakParagraph(const QFontMetricsF& metrics, double width, const QString& paragraph, QStringList& lines)
{
    const auto fits = [&](const QString& line) { return reportLineWidth(metrics, line) <= width; };
    QString line;
    for (const QString& piece : reportPieces(paragraph)) {
        if (fits(line + piece)) {
            line += piece;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(line);
            line.clear();
        }
        if (fits(piece)) {
            line = piece;
            continue;
        }
        // A run wider than a whole line: cut at character boundaries, at least one character a line.
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, piece);
        qsizetype start = 0;
        qsizetype accepted = 0;
        for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
            if (accepted > start && !fits(piece.mid(start, next - start))) {
                lines.append(piece.mid(start, accepted - start));
                start = accepted;
            }
            accepted = next;
        }
        line = piece.mid(start);
    }
    lines.append(line);
}

} // namespace

QString reportBreakText(const QFontMetricsF& metrics, double width, const QString& text)
{
    // A margin against rounding between this measure and the painter's own layout.
    const double room = std::max(width - 0.5, 1.0);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n')))
        reportBreakParagraph(metrics, room, paragraph, lines);
    return lines.join(QLatin1Char('\n'));
}

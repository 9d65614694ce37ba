#include "core/reports/ReportWrapping.h"

#include "core/util/DisplayText.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <functional>

namespace {

using ReportFits = std::function<bool(const QString&)>;

bool reportBreakAfter(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(';');
}

// What stands against the value before it (its sentence's colon, full stop,
// closing bracket or quote), which a line keeps beside the value.
bool reportClingsToValue(QChar c)
{
    return QStringView(u".,:;!?)]}\"'").contains(c);
}

// The index of the mark that closes the isolate of a value opening at `start`
// (a path, an address: no white space in it), or -1 for any other character
// or an isolate of words.
qsizetype reportValueEnd(const QString& text, qsizetype start)
{
    if (!DisplayText::opensIsolate(text.at(start)))
        return -1;
    const qsizetype end = DisplayText::isolateEnd(text, start);
    if (end < 0)
        return -1;
    const auto content = QStringView(text).sliced(start + 1, end - start - 1);
    return std::any_of(content.cbegin(), content.cend(), [](QChar c) { return c.isSpace(); }) ? -1 : end;
}

// A run of other characters followed by the break characters after it; with
// wholeValues, a value in its isolate belongs to its run whole.
QStringList reportPieces(const QString& paragraph, bool wholeValues)
{
    QStringList pieces;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        while (i < paragraph.size() && !reportBreakAfter(paragraph.at(i))) {
            const qsizetype end = wholeValues ? reportValueEnd(paragraph, i) : -1;
            i = end >= 0 ? end + 1 : i + 1;
        }
        while (i < paragraph.size() && reportBreakAfter(paragraph.at(i)))
            ++i;
        pieces.append(paragraph.mid(start, i - start));
        start = i;
    }
    return pieces;
}

// The words of a run, split where a lower-case letter meets a capital ("PageSource").
QStringList reportWords(const QString& run)
{
    QStringList words;
    qsizetype start = 0;
    for (qsizetype i = 1; i < run.size(); ++i) {
        if (run.at(i - 1).isLower() && run.at(i).isUpper()) {
            words.append(run.mid(start, i - start));
            start = i;
        }
    }
    words.append(run.mid(start));
    return words;
}

QStringList reportGraphemes(const QString& word)
{
    QStringList graphemes;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, word);
    qsizetype start = 0;
    for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary()) {
        graphemes.append(word.mid(start, next - start));
        start = next;
    }
    return graphemes;
}

// Trailing spaces take no room at the end of a line.
double reportLineWidth(const QFontMetricsF& metrics, const QString& line)
{
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1) == QLatin1Char(' '))
        --end;
    return metrics.horizontalAdvance(line.left(end));
}

// Fills lines with the parts; a part wider than a whole line is split into
// finer parts (the pieces inside its values, then words, then characters),
// and a single character that is still too wide takes a line of its own.
// `line` is the unfinished last line.
void reportFill(const ReportFits& fits, const QStringList& parts, int level, QString& line, QStringList& lines)
{
    for (const QString& part : parts) {
        if (fits(line + part)) {
            line += part;
            continue;
        }
        if (!line.isEmpty()) {
            lines.append(line);
            line.clear();
        }
        if (fits(part) || level == 3) {
            line = part;
            continue;
        }
        const QStringList finer = level == 0   ? reportPieces(part, false)
                                  : level == 1 ? reportWords(part)
                                               : reportGraphemes(part);
        reportFill(fits, finer, level + 1, line, lines);
    }
}

} // namespace

QString reportBreakText(const QFontMetricsF& metrics, double width, const QString& text)
{
    // A margin against rounding between this measure and the painter's own layout.
    const double room = std::max(width - 0.5, 1.0);
    const ReportFits fits = [&](const QString& line) { return reportLineWidth(metrics, line) <= room; };
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        reportFill(fits, reportPieces(paragraph, true), 0, line, lines);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

QList<ReportTextPart> reportWideValues(const QFontMetricsF& metrics, double width, const QString& text)
{
    QList<ReportTextPart> parts;
    // The isolates of words open where the scan stands, by their opening marks.
    QString open;
    QString lead;
    qsizetype from = 0;
    const auto addText = [&](qsizetype to) {
        const QString piece = lead + text.mid(from, to - from);
        if (!DisplayText::withoutIsolates(piece).trimmed().isEmpty())
            parts.append({piece, false});
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (c == DisplayText::PopDirectionalIsolate) {
            open.chop(1);
            continue;
        }
        if (!DisplayText::opensIsolate(c))
            continue;
        const qsizetype end = reportValueEnd(text, at);
        if (end < 0) {
            open += DisplayText::resolvedIsolate(text, at);
            continue;
        }
        const QString value = text.mid(at, end - at + 1);
        if (metrics.horizontalAdvance(value) > width) {
            addText(at);
            // With the marks that stand against it, also after the isolates
            // that close with it (its sentence's colon).
            qsizetype last = end;
            qsizetype closed = 0;
            qsizetype closedBeforeLast = 0;
            for (qsizetype next = end + 1; next < text.size(); ++next) {
                const QChar after = text.at(next);
                if (after == DisplayText::PopDirectionalIsolate && closed < open.size()) {
                    ++closed;
                    continue;
                }
                if (!reportClingsToValue(after))
                    break;
                last = next;
                closedBeforeLast = closed;
            }
            open.chop(closedBeforeLast);
            parts.append({text.mid(at, last - at + 1), true});
            // What follows keeps the direction of the isolates around the value.
            lead = open;
            from = last + 1;
            while (from < text.size() && text.at(from) == QLatin1Char(' '))
                ++from;
            at = last;
            continue;
        }
        at = end;
    }
    addText(text.size());
    return parts;
}

QFont reportOneLineFont(const QFont& font, QPaintDevice* device, double width, const QString& text)
{
    const int size = font.pixelSize();
    const double advance = QFontMetricsF(font, device).horizontalAdvance(text);
    if (size <= 0 || advance <= width)
        return font;
    QFont fitted = font;
    const int smallest = std::max(1, size / 2);
    // From the size the advance suggests downwards: glyphs do not scale exactly with it.
    for (int pixels = std::clamp(int(size * width / advance), smallest, size); pixels >= smallest; --pixels) {
        fitted.setPixelSize(pixels);
        if (QFontMetricsF(fitted, device).horizontalAdvance(text) <= width)
            break;
    }
    return fitted;
}

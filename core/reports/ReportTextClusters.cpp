/*
 * Marks glyph clusters in a PDF content stream with the text they stand for, using ActualText
 * spans. One pass over the operators gathers the glyphs of each text object, and at its end they
 * are compared with the next expected item. Matches only note insertions by offset, which are
 * applied together after the pass, so the offsets stay valid throughout. Content that cannot be
 * read through gives no result, and content without a match comes back unchanged.
 */
#include "core/reports/ReportTextClusters.h"

#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportTextRuns.h"

#include <QPair>

#include <algorithm>
#include <cmath>

namespace {

// A glyph shown in a text object: its code and the content it takes, its
// placing ("x y Td") included.
struct ClusterGlyph
{
    uint code = 0;
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype show = 0; // where its Tj stands
    double x = 0;       // its origin in text space
    double width = 0;   // its advance in text space
};

// The first and last characters of the hex text, its delimiters, are dropped so that FEFF, the
// UTF-16 byte order mark, can go inside the same string.
QByteArray clusterSpanStart(const QString& text)
{
    QByteArray hex = ReportTextLayer::textHex(text);
    return "/Span << /ActualText <FEFF" + hex.mid(1, hex.size() - 2) + "> >> BDC ";
}

} // namespace

// Items must be in drawing order, because the search only moves forward and an item not yet
// matched remains the one looked for.
std::optional<QByteArray> ReportTextClusters::spanned(const QByteArray& content, const QList<Item>& items,
                                                      const QHash<QByteArray, int>& fonts,
                                                      const QHash<int, ReportTextRuns::Font>& widths)
{
    if (items.isEmpty())
        return content;
    using ReportTextRuns::Token;
    QList<QPair<qsizetype, QByteArray>> insertions;
    qsizetype next = 0; // the next item to find
    bool inText = false;
    bool oneGlyphEach = true;
    // Font and size are not reset at BT, since PDF keeps them from one text object to the next.
    int font = -1;
    double size = 0;
    double lineX = 0;
    QList<ClusterGlyph> glyphs;
    QByteArray previous;
    qsizetype previousStart = 0;

    const auto place = [&]() {
        if (next >= items.size() || !oneGlyphEach || glyphs.isEmpty())
            return;
        const Item& item = items.at(next);
        const qsizetype count = item.codes.size();
        // The object must show the item's codes once, or twice in a row: for three codes, glyphs 0
        // to 2 and 3 to 5 are both compared with codes 0 to 2.
        if (font != item.font || (glyphs.size() != count && glyphs.size() != 2 * count))
            return;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs.at(i).code != item.codes.at(i % count))
                return;
        }
        for (const Cluster& cluster : item.clusters) {
            // A range outside the item is skipped by itself; the item's other clusters are still
            // marked.
            if (cluster.count < 1 || cluster.first < 0 || cluster.first + cluster.count > count)
                continue;
            const ClusterGlyph& last = glyphs.at(cluster.first + cluster.count - 1);
            // The cluster ends where the next one starts, or with its widest glyph.
            double end = -1e18;
            if (cluster.first + cluster.count < count) {
                end = glyphs.at(cluster.first + cluster.count).x;
            } else {
                for (qsizetype g = cluster.first; g < cluster.first + cluster.count; ++g)
                    end = std::max(end, glyphs.at(g).x + glyphs.at(g).width);
            }
            // Character spacing stretches the last glyph's advance to the cluster's end. With the
            // end at 30, and the last glyph at 18 and 10 wide, "2 Tc" goes before its Tj and "0
            // Tc" after it. Without known widths no spacing is set.
            const double spacing = widths.contains(font) ? end - (last.x + last.width) : 0;
            const bool spaced = std::abs(spacing) > 0.01;
            insertions.append({glyphs.at(cluster.first).start, clusterSpanStart(cluster.text)});
            if (spaced) {
                insertions.append({last.show, ReportTextRuns::number(spacing) + " Tc "});
                insertions.append({last.end, " 0 Tc"});
            }
            insertions.append({last.end, " EMC"});
        }
        // The second drawing of the same glyphs gets one span with empty text, so the letters are
        // not given twice.
        if (glyphs.size() == 2 * count) {
            insertions.append({glyphs.at(count).start, clusterSpanStart(QString())});
            insertions.append({glyphs.last().end, " EMC"});
        }
        ++next;
    };

    const bool read = ReportTextRuns::eachOperator(
        content, [&](const QByteArray& op, const Token& token, const QList<Token>& operands) {
            // An operator's operands come before it, so insertions go ahead of the first one.
            const qsizetype start = operands.isEmpty() ? token.start : operands.first().start;
            if (op == "BT") {
                inText = true;
                oneGlyphEach = true;
                lineX = 0;
                glyphs.clear();
            } else if (op == "Td" || op == "TD") {
                bool ok = false;
                // Td moves from the start of the line, so offsets add up: 5 and then 7 put the
                // second glyph at 12.
                const double x = ReportTextRuns::operandNumber(content, operands, 2, &ok);
                if (ok)
                    lineX += x;
                else
                    oneGlyphEach = false;
            } else if (op == "Tm" || op == "T*" || op == "TL" || op == "Tc" || op == "Tw" || op == "Tz") {
                // Placed or spaced otherwise than Qt's writer does: not read.
                oneGlyphEach = oneGlyphEach && op == "Tm" && glyphs.isEmpty();
                lineX = 0;
            } else if (op == "ET") {
                if (inText)
                    place();
                inText = false;
                glyphs.clear();
            } else if (op == "Tf" && operands.size() >= 2 && operands.at(operands.size() - 2).kind == Token::Name) {
                const Token& name = operands.at(operands.size() - 2);
                // A font name not in the table becomes -1.
                font = fonts.value(content.mid(name.start, name.end - name.start), -1);
                bool ok = false;
                size = ReportTextRuns::operandNumber(content, operands, 1, &ok);
            } else if (inText && (op == "Tj" || op == "TJ" || op == "'" || op == "\"")) {
                const std::optional<QList<uint>> shown =
                    op == "Tj" && operands.size() == 1 && operands.first().kind == Token::Hex
                        ? ReportTextRuns::codes(content.mid(operands.first().start + 1,
                                                            operands.first().end - operands.first().start - 2))
                        : std::nullopt;
                // Each Tj must show exactly one code; otherwise glyph positions are unknown and
                // the whole object is left unmarked.
                if (!shown || shown->size() != 1) {
                    oneGlyphEach = false;
                } else {
                    // A Td directly before the glyph belongs to it, so the span opens ahead of the
                    // placing.
                    const qsizetype glyphStart = previous == "Td" || previous == "TD" ? previousStart : start;
                    const auto found = widths.constFind(font);
                    const ReportTextRuns::Font* advances = found != widths.cend() ? &found.value() : nullptr;
                    // Widths are in thousandths of the font size: 500 at size 12 is an advance of
                    // 6.
                    const double width =
                        advances ? advances->widths.value(shown->first(), advances->defaultWidth) * size / 1000 : 0;
                    glyphs.append({shown->first(), glyphStart, token.end, start, lineX, width});
                }
            }
            previous = op;
            previousStart = start;
            return true;
        });
    if (!read)
        return std::nullopt;
    return insertions.isEmpty() ? content : ReportTextRuns::inserted(content, insertions);
}

#include "core/reports/ReportTextClusters.h"

#include "core/reports/ReportTextLayer.h"
#include "core/reports/ReportTextRuns.h"

#include <QPair>

namespace {

// A glyph shown in a text object: its code and the content it takes, its
// placing ("x y Td") included.
struct ClusterGlyph
{
    uint code = 0;
    qsizetype start = 0;
    qsizetype end = 0;
};

QByteArray clusterSpanStart(const QString& text)
{
    QByteArray hex = ReportTextLayer::textHex(text);
    return "/Span << /ActualText <FEFF" + hex.mid(1, hex.size() - 2) + "> >> BDC ";
}

} // namespace

std::optional<QByteArray> ReportTextClusters::spanned(const QByteArray& content, const QList<Item>& items,
                                                      const QHash<QByteArray, int>& fonts)
{
    if (items.isEmpty())
        return content;
    using ReportTextRuns::Token;
    QList<QPair<qsizetype, QByteArray>> insertions;
    qsizetype next = 0; // the next item to find
    bool inText = false;
    bool oneGlyphEach = true;
    int font = -1;
    QList<ClusterGlyph> glyphs;
    QByteArray previous;
    qsizetype previousStart = 0;

    const auto place = [&]() {
        if (next >= items.size() || !oneGlyphEach || glyphs.isEmpty())
            return;
        const Item& item = items.at(next);
        const qsizetype count = item.codes.size();
        if (font != item.font || (glyphs.size() != count && glyphs.size() != 2 * count))
            return;
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            if (glyphs.at(i).code != item.codes.at(i % count))
                return;
        }
        for (const Cluster& cluster : item.clusters) {
            if (cluster.count < 1 || cluster.first < 0 || cluster.first + cluster.count > count)
                continue;
            insertions.append({glyphs.at(cluster.first).start, clusterSpanStart(cluster.text)});
            insertions.append({glyphs.at(cluster.first + cluster.count - 1).end, " EMC"});
        }
        if (glyphs.size() == 2 * count) {
            insertions.append({glyphs.at(count).start, clusterSpanStart(QString())});
            insertions.append({glyphs.last().end, " EMC"});
        }
        ++next;
    };

    const bool read = ReportTextRuns::eachOperator(
        content, [&](const QByteArray& op, const Token& token, const QList<Token>& operands) {
            const qsizetype start = operands.isEmpty() ? token.start : operands.first().start;
            if (op == "BT") {
                inText = true;
                oneGlyphEach = true;
                glyphs.clear();
            } else if (op == "ET") {
                if (inText)
                    place();
                inText = false;
                glyphs.clear();
            } else if (op == "Tf" && operands.size() >= 2 && operands.at(operands.size() - 2).kind == Token::Name) {
                const Token& name = operands.at(operands.size() - 2);
                font = fonts.value(content.mid(name.start, name.end - name.start), -1);
            } else if (inText && (op == "Tj" || op == "TJ" || op == "'" || op == "\"")) {
                const std::optional<QList<uint>> shown =
                    op == "Tj" && operands.size() == 1 && operands.first().kind == Token::Hex
                        ? ReportTextRuns::codes(content.mid(operands.first().start + 1,
                                                            operands.first().end - operands.first().start - 2))
                        : std::nullopt;
                if (!shown || shown->size() != 1) {
                    oneGlyphEach = false;
                } else {
                    const qsizetype glyphStart = previous == "Td" || previous == "TD" ? previousStart : start;
                    glyphs.append({shown->first(), glyphStart, token.end});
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

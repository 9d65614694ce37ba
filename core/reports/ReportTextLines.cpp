#include "core/reports/ReportTextLines.h"

#include "core/reports/ReportTextMarks.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// A transformation of PDF: [x y 1] times the matrix.
struct LinesMatrix
{
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    LinesMatrix then(const LinesMatrix& m) const
    {
        return {a * m.a + b * m.c, a * m.b + b * m.d,       c * m.a + d * m.c,
                c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
};

// A glyph placed on the page: units, sizes and places in the page's space.
struct LinesGlyph
{
    int block = 0;
    const ReportTextRuns::Font* font = nullptr;
    QByteArray fontName;
    double fontSize = 0; // as the text is set
    double size = 0;     // on the page
    QByteArray key;      // the scale and size the glyph is drawn with
    ReportTextOrder::Unit unit;
    QByteArray id; // font and code
    QString base;  // the base glyph's letters, and the marks drawn on it
    QString marks;
    double y = 0;
};

struct LinesBlock
{
    qsizetype textStart = 0; // after BT
    qsizetype textEnd = 0;   // at ET
    qsizetype after = 0;     // after ET
    QByteArray matrix;       // its Tm operands
    LinesMatrix place;       // from its text space to the page's
    bool readable = true;
};

bool linesMarkOnly(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isMark(); });
}

// The units of one line, left to right, split where a gap parts two texts drawn
// apart (cells of a row, the footer's page and its text).
QList<QList<int>> linesSegments(QList<int> glyphs, const QList<LinesGlyph>& all)
{
    std::sort(glyphs.begin(), glyphs.end(), [&all](int a, int b) { return all.at(a).unit.x < all.at(b).unit.x; });
    const double size = all.at(glyphs.first()).size;
    QList<QList<int>> segments;
    double right = -1e18;
    for (const int g : std::as_const(glyphs)) {
        const ReportTextOrder::Unit& unit = all.at(g).unit;
        if (segments.isEmpty() || unit.x > right + 0.25 * size)
            segments.append(QList<int>());
        segments.last().append(g);
        right = std::max(right, unit.x + unit.width);
    }
    return segments;
}

// Marks the zero-width glyphs of bidirectional controls: Qt draws them with a
// blank glyph where the next glyph starts, and of blanks at one place only one
// is a space. Blank glyphs that are spaces, another glyph following where they
// end, are noted.
void linesMarkers(const QList<int>& segment, QList<LinesGlyph>& all, QSet<QByteArray>& spaces)
{
    const double tolerance = 0.02 * all.at(segment.first()).size;
    for (qsizetype i = 0; i < segment.size();) {
        qsizetype end = i;
        while (end < segment.size() &&
               std::abs(all.at(segment.at(end)).unit.x - all.at(segment.at(i)).unit.x) < tolerance)
            ++end;
        bool allBlank = true;
        for (qsizetype k = i; k < end; ++k)
            allBlank = allBlank && all.at(segment.at(k)).unit.text.trimmed().isEmpty();
        bool spaceKept = !allBlank;
        for (qsizetype k = i; k < end; ++k) {
            LinesGlyph& glyph = all[segment.at(k)];
            if (!glyph.unit.text.trimmed().isEmpty())
                continue;
            glyph.unit.marker = spaceKept;
            spaceKept = true;
            if (glyph.unit.marker)
                continue;
            const double next = glyph.unit.x + glyph.unit.width;
            for (qsizetype k2 = end; k2 < segment.size() && all.at(segment.at(k2)).unit.x < next + tolerance; ++k2) {
                if (std::abs(all.at(segment.at(k2)).unit.x - next) < tolerance)
                    spaces.insert(glyph.id);
            }
        }
        i = end;
    }
}

// A blank glyph at an end of the line is a control's unless the page draws
// spaces with it; markers go first among the units at their place.
void linesEndMarkers(QList<int>& segment, QList<LinesGlyph>& all, const QSet<QByteArray>& spaces)
{
    for (const int end : {segment.first(), segment.last()}) {
        LinesGlyph& glyph = all[end];
        if (glyph.unit.text.trimmed().isEmpty() && !spaces.contains(glyph.id))
            glyph.unit.marker = true;
    }
    const double tolerance = 0.02 * all.at(segment.first()).size;
    std::stable_sort(segment.begin(), segment.end(), [&all, tolerance](int a, int b) {
        const ReportTextOrder::Unit& ua = all.at(a).unit;
        const ReportTextOrder::Unit& ub = all.at(b).unit;
        return ua.x - (ua.marker ? tolerance : 0) < ub.x - (ub.marker ? tolerance : 0);
    });
}

int linesDirectionCount(const QString& text)
{
    int count = 0;
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        if (direction == QChar::DirL || c == QChar(ReportTextOrder::LeftToRightMark))
            ++count;
        else if (direction == QChar::DirR || direction == QChar::DirAL || c == QChar(ReportTextOrder::RightToLeftMark))
            --count;
    }
    return count;
}

} // namespace

std::optional<QByteArray> ReportTextLines::layered(const QByteArray& content,
                                                   const QHash<QByteArray, const ReportTextRuns::Font*>& fonts,
                                                   Qt::LayoutDirection paragraphs,
                                                   const ReportTextOrder::DrawnTexts& drawn)
{
    using ReportTextRuns::Token;
    using namespace ReportTextOrder;
    QList<LinesGlyph> glyphs;
    QList<LinesBlock> blocks;
    QList<LinesMatrix> states; // the transformation at each q
    LinesMatrix state;
    bool inText = false;
    const ReportTextRuns::Font* font = nullptr;
    QByteArray fontName;
    double size = 0;
    double scaling = 100;
    QList<double> savedScaling;
    double lineX = 0;
    double lineY = 0;
    const auto operandText = [&content](const QList<Token>& operands, qsizetype fromEnd) {
        if (operands.size() < fromEnd)
            return QByteArray();
        const Token& token = operands.at(operands.size() - fromEnd);
        return content.mid(token.start, token.end - token.start);
    };
    const auto matrix = [&content](const QList<Token>& operands, bool* ok) {
        LinesMatrix m;
        double* values[] = {&m.a, &m.b, &m.c, &m.d, &m.e, &m.f};
        for (int k = 0; k < 6 && *ok; ++k)
            *values[k] = ReportTextRuns::operandNumber(content, operands, 6 - k, ok);
        return m;
    };
    const bool read = ReportTextRuns::eachOperator(
        content, [&](const QByteArray& op, const Token& token, const QList<Token>& operands) {
            bool ok = true;
            if (op == "BI" || op == "ID" || op == "EI" || op == "BDC" || op == "BMC") {
                return false;
            } else if (op == "q") {
                states.append(state);
                savedScaling.append(scaling);
            } else if (op == "Q") {
                if (!states.isEmpty()) {
                    state = states.takeLast();
                    scaling = savedScaling.takeLast();
                }
            } else if (op == "cm") {
                state = matrix(operands, &ok).then(state);
            } else if (op == "BT") {
                inText = true;
                lineX = lineY = 0;
                blocks.append({token.end, 0, 0, "1 0 0 1 0 0", state, true});
            } else if (op == "ET") {
                inText = false;
                if (!blocks.isEmpty()) {
                    blocks.last().textEnd = token.start;
                    blocks.last().after = token.end;
                }
            } else if (op == "Tf") {
                size = ReportTextRuns::operandNumber(content, operands, 1, &ok);
                fontName = operandText(operands, 2);
                font = fonts.value(fontName);
            } else if (op == "Tz") {
                scaling = ReportTextRuns::operandNumber(content, operands, 1, &ok);
            } else if (op == "Tm") {
                const LinesMatrix m = matrix(operands, &ok);
                if (!blocks.isEmpty()) {
                    QByteArray operandsText;
                    for (qsizetype k = 6; k >= 1; --k)
                        operandsText += operandText(operands, k) + (k > 1 ? " " : "");
                    blocks.last().matrix = operandsText;
                    blocks.last().place = m.then(state);
                }
                lineX = lineY = 0;
            } else if (op == "Td" || op == "TD") {
                lineX += ReportTextRuns::operandNumber(content, operands, 2, &ok);
                lineY += ok ? ReportTextRuns::operandNumber(content, operands, 1, &ok) : 0;
            } else if (op == "TJ" || op == "T*" || op == "'" || op == "\"" || op == "Tc" || op == "Tw" || op == "Ts") {
                if (!blocks.isEmpty())
                    blocks.last().readable = false;
            } else if (op == "Tj") {
                const Token shown = operands.isEmpty() ? Token() : operands.last();
                const std::optional<QList<uint>> codes =
                    shown.kind == Token::Hex
                        ? ReportTextRuns::codes(content.mid(shown.start + 1, shown.end - shown.start - 2))
                        : std::nullopt;
                const LinesMatrix place = blocks.isEmpty() ? LinesMatrix() : blocks.last().place;
                // Glyphs set upright and not mirrored only.
                const bool upright = place.a > 0 && place.b == 0 && place.c == 0 && place.d != 0;
                if (!inText || blocks.isEmpty() || !font || !codes || codes->size() != 1 || size <= 0 || !upright) {
                    if (!blocks.isEmpty())
                        blocks.last().readable = false;
                } else {
                    const uint code = codes->first();
                    const double width = font->widths.value(code, font->defaultWidth) * size / 1000 * scaling / 100;
                    const QString text = font->text.value(code);
                    LinesGlyph* previous = glyphs.isEmpty() ? nullptr : &glyphs.last();
                    if (width <= 0 && linesMarkOnly(text) && previous && previous->block == blocks.size() - 1) {
                        // A mark drawn on a lam-alef stands on its lam.
                        previous->marks += text;
                        previous->unit.text = previous->base.left(1) + previous->marks + previous->base.mid(1);
                    } else {
                        LinesGlyph glyph;
                        glyph.block = int(blocks.size() - 1);
                        glyph.font = font;
                        glyph.fontName = fontName;
                        glyph.id = fontName + ' ' + QByteArray::number(code);
                        glyph.fontSize = size;
                        glyph.size = size * std::abs(place.d);
                        glyph.key = QByteArray::number(place.a, 'g', 6) + ' ' + QByteArray::number(place.d, 'g', 6) +
                                    ' ' + QByteArray::number(size);
                        glyph.unit = {text, lineX * place.a + place.e, width * place.a, false};
                        glyph.base = text;
                        glyph.y = lineY * place.d + place.f;
                        glyphs.append(glyph);
                    }
                }
            }
            return ok;
        });
    if (!read)
        return std::nullopt;

    // Lines: glyphs drawn alike on one baseline.
    QMap<QPair<QByteArray, qint64>, QList<int>> lines;
    int count = 0;
    for (int g = 0; g < glyphs.size(); ++g) {
        const LinesGlyph& glyph = glyphs.at(g);
        lines[{glyph.key, qRound64(glyph.y / (0.05 * glyph.size))}].append(g);
        count += linesDirectionCount(glyph.unit.text);
    }
    QList<QList<int>> segments;
    for (auto it = lines.begin(); it != lines.end(); ++it)
        segments.append(linesSegments(it.value(), glyphs));
    QSet<QByteArray> spaceGlyphs;
    for (const QList<int>& segment : std::as_const(segments))
        linesMarkers(segment, glyphs, spaceGlyphs);
    for (QList<int>& segment : segments)
        linesEndMarkers(segment, glyphs, spaceGlyphs);
    // A block in two segments, or one this does not read, leaves its segments as drawn.
    QHash<int, int> segmentOfBlock;
    QSet<int> shared;
    for (int s = 0; s < segments.size(); ++s) {
        for (const int g : std::as_const(segments.at(s))) {
            const int block = glyphs.at(g).block;
            if (segmentOfBlock.contains(block) && segmentOfBlock.value(block) != s)
                shared.insert(block);
            segmentOfBlock.insert(block, s);
        }
    }

    struct Placed
    {
        QList<int> segment;
        QList<Piece> logical;
        QByteArray carrier; // the font of its invisible text
    };
    // In the order drawn: an isolate that a line leaves open at its end (its
    // left) goes on at the start (the right) of the next line of the text.
    const auto firstBlock = [&glyphs](const QList<int>& segment) {
        int first = glyphs.at(segment.first()).block;
        for (const int g : segment)
            first = std::min(first, glyphs.at(g).block);
        return first;
    };
    std::sort(segments.begin(), segments.end(),
              [&](const QList<int>& a, const QList<int>& b) { return firstBlock(a) < firstBlock(b); });
    struct OpenIsolate
    {
        QByteArray key;
        double y = 0;
        double left = 0;
        double right = 0;
    };
    std::optional<OpenIsolate> open;
    QList<Placed> placedLines;
    // A line's text without the blanks at its ends; nothing is placed for a blank line.
    const auto place = [&placedLines](const QList<int>& segment, QList<Piece> logical) {
        while (!logical.isEmpty() && logical.first().c.isSpace())
            logical.removeFirst();
        while (!logical.isEmpty() && logical.last().c.isSpace())
            logical.removeLast();
        if (!logical.isEmpty())
            placedLines.append({segment, logical, QByteArray()});
    };
    for (const QList<int>& segment : std::as_const(segments)) {
        bool usable = true;
        QList<Unit> units;
        double left = 1e18;
        double right = -1e18;
        int markers = 0;
        for (const int g : segment) {
            const LinesBlock& block = blocks.at(glyphs.at(g).block);
            usable = usable && block.readable && block.after > 0 && !shared.contains(glyphs.at(g).block);
            const Unit& unit = glyphs.at(g).unit;
            units.append(unit);
            left = std::min(left, unit.x);
            right = std::max(right, unit.x + unit.width);
            markers += unit.marker ? 1 : 0;
        }
        const LinesGlyph& first = glyphs.at(segment.first());
        const bool continued = open && open->key == first.key && open->y != first.y &&
                               std::abs(open->y - first.y) < 1.6 * first.size && open->left < right &&
                               left < open->right;
        // A line with right-to-left letters, or with an isolate in it, is
        // placed; a line wholly inside an open isolate carries it on.
        bool rightToLeft = false;
        for (const int g : segment)
            rightToLeft = rightToLeft || ReportTextRuns::rightToLeft(glyphs.at(g).unit.text.left(1));
        if (paragraphs != Qt::RightToLeft) {
            // Left to right the reader reads a line without right-to-left
            // letters as drawn; an isolate that goes on to another line is left
            // to the glyphs' own text.
            if (!rightToLeft || markers % 2 == 1 || !usable)
                continue;
            place(segment, logicalOrder(units, paragraphs, drawn));
            continue;
        }
        if (!rightToLeft && markers == 0) {
            // Inside an open isolate it carries on; else a left-to-right run,
            // with the neutrals at its ends read right to left (a label's colon).
            if (continued) {
                open->y = first.y;
                continue;
            }
            const std::optional<QList<Piece>> logical = usable ? ReportTextOrder::leftToRightLine(units) : std::nullopt;
            if (logical)
                placedLines.append({segment, *logical, QByteArray()});
            continue;
        }
        if (continued) {
            units.append({QString(), right, 0, true});
            open.reset();
        }
        if ((markers + (continued ? 1 : 0)) % 2 == 1) {
            // An isolate closed at the line's right end (a blank there is the
            // closing control: a paragraph of one line), or else left open at its left.
            if (!continued && units.last().text.trimmed().isEmpty() && !units.last().marker) {
                units.last().marker = true;
            } else {
                units.prepend({QString(), left, 0, true});
                open = OpenIsolate{first.key, first.y, left, right};
            }
        }
        if (!usable)
            continue;
        place(segment, logicalOrder(units, Qt::RightToLeft, drawn));
    }
    // The invisible text in a font of the page that has a code for each
    // character and mark, the line's own where it has one.
    QList<QByteArray> fontNames = fonts.keys();
    std::sort(fontNames.begin(), fontNames.end());
    for (qsizetype index = placedLines.size() - 1; index >= 0; --index) {
        Placed& line = placedLines[index];
        const auto covers = [&line](const ReportTextRuns::Font* candidate) {
            return candidate && candidate->invisible.contains(LeftToRightMark) &&
                   candidate->invisible.contains(RightToLeftMark) &&
                   std::all_of(line.logical.cbegin(), line.logical.cend(), [candidate](const Piece& piece) {
                       return piece.c.isSpace() || candidate->invisible.contains(piece.c.unicode());
                   });
        };
        for (const int g : line.segment) {
            if (line.carrier.isEmpty() && covers(glyphs.at(g).font))
                line.carrier = glyphs.at(g).fontName;
        }
        for (const QByteArray& name : std::as_const(fontNames)) {
            if (line.carrier.isEmpty() && covers(fonts.value(name)))
                line.carrier = name;
        }
        if (line.carrier.isEmpty())
            placedLines.removeAt(index);
    }
    if (placedLines.isEmpty())
        return content;

    // The texts of the page for its reading, placed lines and those left as
    // drawn, each with its place (ReportTextMarks).
    QHash<int, qsizetype> placedByGlyph;
    for (qsizetype index = 0; index < placedLines.size(); ++index)
        placedByGlyph.insert(placedLines.at(index).segment.first(), index);
    QList<ReportTextMarks::Segment> page;
    QList<qsizetype> pageLine; // each segment's placed line, or -1
    for (const QList<int>& segment : std::as_const(segments)) {
        const LinesGlyph& first = glyphs.at(segment.first());
        ReportTextMarks::Segment text;
        text.left = 1e18;
        text.right = -1e18;
        text.baseline = first.y;
        text.size = first.size;
        for (const int g : segment) {
            const Unit& unit = glyphs.at(g).unit;
            text.left = std::min(text.left, unit.x);
            text.right = std::max(text.right, unit.x + unit.width);
            if (!unit.marker)
                text.drawn += unit.text;
        }
        const qsizetype line = placedByGlyph.value(segment.first(), -1);
        if (line >= 0) {
            text.logical = placedLines.at(line).logical;
            text.drawn.clear();
            text.value = drawn.holds(text.logical);
        } else {
            text.value = drawn.holds(text.drawn);
            text.blank = text.drawn.trimmed().isEmpty();
        }
        page.append(text);
        pageLine.append(line);
    }
    ReportTextMarks::arrange(page, count);

    // The invisible text of a segment from its left end: placed in the text
    // space of its last block, after which it is drawn.
    const auto invisibleText = [&](const QList<int>& segment, const QByteArray& carrierName, double left,
                                   const QList<Piece>& order) {
        const LinesGlyph* carrier = &glyphs.at(segment.first());
        const ReportTextRuns::Font* carrierFont = fonts.value(carrierName);
        int lastBlock = 0;
        for (const int g : segment)
            lastBlock = std::max(lastBlock, glyphs.at(g).block);
        const LinesBlock& host = blocks.at(lastBlock);
        const LinesMatrix& place = host.place;
        const double markWidth = 0.02 * carrier->size;
        QByteArray text = "\nq BT\n" + carrierName + ' ' + ReportTextRuns::number(carrier->fontSize) + " Tf " +
                          host.matrix + " Tm 3 Tr";
        const double y = (carrier->y - place.f) / place.d;
        double x = 0;
        double at = left;
        bool first = true;
        for (const Piece& piece : order) {
            const double width = piece.width > 0 ? piece.width : markWidth;
            if (!piece.c.isSpace()) {
                const double textX = (at - place.e) / place.a;
                text += ' ' + ReportTextRuns::number(textX - x) + ' ' + ReportTextRuns::number(first ? y : 0) + " Td " +
                        ReportTextRuns::number(100.0 * width / place.a / carrier->fontSize) + " Tz <" +
                        QByteArray::number(carrierFont->invisible.value(piece.c.unicode()), 16).rightJustified(4, '0') +
                        "> Tj";
                x = textX;
                first = false;
            }
            at += width;
        }
        text += "\nET Q\n";
        return QPair<qsizetype, QByteArray>(blocks.at(lastBlock).after, text);
    };
    QList<QPair<qsizetype, QByteArray>> insertions;
    for (qsizetype index = 0; index < page.size(); ++index) {
        const ReportTextMarks::Segment& text = page.at(index);
        const QList<int>& segment = segments.at(index);
        const qsizetype line = pageLine.at(index);
        if (line >= 0) {
            // The drawn glyphs carry no text; the invisible ones carry it.
            QSet<int> lineBlocks;
            for (const int g : segment)
                lineBlocks.insert(glyphs.at(g).block);
            for (const int block : std::as_const(lineBlocks)) {
                insertions.append({blocks.at(block).textStart, "\n/Span << /ActualText <FEFF> >> BDC"});
                insertions.append({blocks.at(block).textEnd, "EMC\n"});
            }
            insertions.append(invisibleText(segment, placedLines.at(line).carrier, text.left,
                                            text.leftMarks + text.placed + text.rightMarks));
            continue;
        }
        if (text.leftMarks.isEmpty() && text.rightMarks.isEmpty())
            continue;
        // A line left as drawn takes its marks beside its glyphs, in a font
        // of the page that has them.
        QByteArray carrier;
        const auto hasMarks = [](const ReportTextRuns::Font* font) {
            return font && font->invisible.contains(LeftToRightMark) && font->invisible.contains(RightToLeftMark);
        };
        for (const int g : segment) {
            if (carrier.isEmpty() && hasMarks(glyphs.at(g).font))
                carrier = glyphs.at(g).fontName;
        }
        for (const QByteArray& name : std::as_const(fontNames)) {
            if (carrier.isEmpty() && hasMarks(fonts.value(name)))
                carrier = name;
        }
        if (carrier.isEmpty())
            continue;
        const double markWidth = 0.02 * glyphs.at(segment.first()).size;
        if (!text.leftMarks.isEmpty())
            insertions.append(
                invisibleText(segment, carrier, text.left - markWidth * double(text.leftMarks.size()), text.leftMarks));
        if (!text.rightMarks.isEmpty())
            insertions.append(invisibleText(segment, carrier, text.right, text.rightMarks));
    }
    std::stable_sort(insertions.begin(), insertions.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return ReportTextRuns::inserted(content, insertions);
}

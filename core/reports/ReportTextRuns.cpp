/*
 * Adds an invisible text copy to page content whose right-to-left letters are drawn one glyph at a
 * time. The layered method walks the content through eachOperator, which cuts it up with
 * nextToken, and keeps the text state it needs as operators pass. A base glyph and its marks
 * gather in one cluster; when the cluster closes, runsInvisible writes its hidden glyphs, and
 * inserted splices these into the untouched original at the end. Content that cannot be followed
 * with certainty gives nullopt instead of a partial result. The remaining methods read and rebuild
 * the character maps and width arrays of fonts.
 */
#include "core/reports/ReportTextRuns.h"

#include "core/reports/ReportPdfFile.h"
#include "core/reports/ReportTextLayer.h"

#include <QList>

#include <cmath>

namespace {

// The glyphs of one letter cluster: a base glyph and the marks drawn after it.
struct RunsCluster
{
    // Borrowed from the caller's font table, so those fonts must outlive the walk.
    const ReportTextRuns::Font* font = nullptr;
    double size = 0;
    double x = 0; // of the base glyph's origin, in text space
    double y = 0;
    double width = 0;
    QString base;
    QString marks;
    // Where the cluster's last glyph was shown, and the state there.
    qsizetype after = 0;
    // The line start that Td measures from. It differs from x and y once a mark has been placed by
    // a Td of its own.
    double lineX = 0;
    double lineY = 0;
    double renderMode = 0;
    double scaling = 100;
};

// The invisible glyphs of the cluster, shown where its last glyph was: each
// letter in a slot of the base's width, the first rightmost; then the line,
// scaling and render mode as they were.
QByteArray runsInvisible(const RunsCluster& cluster)
{
    // Marks follow the base's first letter: a mark drawn on a lam-alef stands on its lam.
    const QString text = cluster.base.left(1) + cluster.marks + cluster.base.mid(1);
    // With a base of two letters, width 10 and x 100, the slot is 5: the first letter goes to 105,
    // the second to 100. At size 10 the scaling is then 50, which makes a glyph one em wide fill
    // its slot.
    const double slot = cluster.width / double(text.size());
    const QByteArray scaling = ReportTextRuns::number(100.0 * slot / cluster.size);
    QByteArray out = "\n3 Tr";
    double x = cluster.lineX;
    double y = cluster.lineY;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const double slotX = cluster.x + double(text.size() - 1 - i) * slot;
        const uint code = cluster.font->invisible.value(text.at(i).unicode());
        // Td moves relative to the current line start, not to the end of the last glyph, so each
        // step is the difference from the slot before it.
        out += ' ' + ReportTextRuns::number(slotX - x) + ' ' + ReportTextRuns::number(cluster.y - y) + " Td " +
               scaling + " Tz <" + QByteArray::number(code, 16).rightJustified(4, '0') + "> Tj";
        x = slotX;
        y = cluster.y;
    }
    // Going back to the line start keeps a Td that follows in the content measuring from the same
    // point as before. Scaling and render mode have to be put back too, or the drawn glyphs after
    // this would be squeezed and invisible.
    out += ' ' + ReportTextRuns::number(cluster.lineX - x) + ' ' + ReportTextRuns::number(cluster.lineY - y) + " Td " +
           ReportTextRuns::number(cluster.scaling) + " Tz " + ReportTextRuns::number(cluster.renderMode) + " Tr\n";
    return out;
}

} // namespace

// Fixed notation, since PDF numbers have no exponent form. 12.5 gives "12.5000" and then "12.5";
// 100 gives "100.0000", and the point stops the loop before the zeros of the 100 itself are cut.
QByteArray ReportTextRuns::number(double value)
{
    // Such a value would round to zero in four places, and a negative one would come out as "-0".
    if (std::abs(value) < 0.00005)
        return "0";
    QByteArray text = QByteArray::number(value, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

// Reads one token from pos and leaves pos just behind it. Space and comments before it are
// skipped, and start and end are offsets into the text, so callers can cut out the token or insert
// text behind it.
ReportTextRuns::Token ReportTextRuns::nextToken(const QByteArray& text, qsizetype& pos)
{
    for (;;) {
        while (pos < text.size() && ReportPdfSyntax::isSpace(text.at(pos)))
            ++pos;
        if (pos < text.size() && text.at(pos) == '%') {
            while (pos < text.size() && text.at(pos) != '\n' && text.at(pos) != '\r')
                ++pos;
            continue;
        }
        break;
    }
    Token token;
    token.start = pos;
    if (pos >= text.size())
        return token;
    const char c = text.at(pos);
    if (c == '(') {
        const qsizetype end = ReportPdfSyntax::stringEnd(text, pos);
        token.kind = end < 0 ? Token::Bad : Token::Literal;
        token.end = pos = end < 0 ? text.size() : end;
        return token;
    }
    if (c == '<' || c == '>') {
        // Tested before the hex string, or the "<<" that opens a dictionary would be taken for the
        // start of one.
        if (pos + 1 < text.size() && text.at(pos + 1) == c) {
            token.kind = Token::Other;
            token.end = pos += 2;
            return token;
        }
        if (c == '>') {
            token.kind = Token::Bad;
            token.end = ++pos;
            return token;
        }
        const qsizetype end = text.indexOf('>', pos);
        token.kind = end < 0 ? Token::Bad : Token::Hex;
        token.end = pos = end < 0 ? text.size() : end + 1;
        return token;
    }
    // Brackets are tokens of their own, so an array or dictionary reaches the handler as a flat
    // list of operands.
    if (c == '[' || c == ']' || c == '{' || c == '}' || c == ')') {
        token.kind = Token::Other;
        token.end = ++pos;
        return token;
    }
    // The first character is taken without a test: a name keeps its slash, and pos moves on
    // whatever the character is.
    ++pos;
    while (pos < text.size() && !ReportPdfSyntax::isDelimiter(text.at(pos)))
        ++pos;
    token.end = pos;
    if (c == '/') {
        token.kind = Token::Name;
        return token;
    }
    bool number = false;
    text.mid(token.start, token.end - token.start).toDouble(&number);
    token.kind = number ? Token::Number : Token::Operator;
    return token;
}

// Operators follow their operands in PDF content, so tokens are collected until an operator comes
// and are dropped once it is handled. The result is false for a malformed token or as soon as the
// handler returns false.
bool ReportTextRuns::eachOperator(const QByteArray& content, const OperatorHandler& each)
{
    QList<Token> operands;
    qsizetype pos = 0;
    for (;;) {
        const Token token = nextToken(content, pos);
        if (token.kind == Token::End)
            return true;
        if (token.kind == Token::Bad)
            return false;
        if (token.kind != Token::Operator) {
            operands.append(token);
            continue;
        }
        if (!each(content.mid(token.start, token.end - token.start), token, operands))
            return false;
        operands.clear();
    }
}

// Counts from the end, starting at 1: for "10 20 Td", 2 gives 10 and 1 gives 20. The flag is
// overwritten on success as well, so a caller that reads two operands must check it between the
// calls.
double ReportTextRuns::operandNumber(const QByteArray& content, const QList<Token>& operands, qsizetype fromEnd,
                                     bool* ok)
{
    if (operands.size() < fromEnd || operands.at(operands.size() - fromEnd).kind != Token::Number) {
        *ok = false;
        return 0;
    }
    const Token& token = operands.at(operands.size() - fromEnd);
    return content.mid(token.start, token.end - token.start).toDouble(ok);
}

// Takes the digits without their angle brackets, four to a code: "0041 0042" gives 0x41 and 0x42.
// A length that is not a multiple of four is refused, while an empty string gives an empty list.
std::optional<QList<uint>> ReportTextRuns::codes(const QByteArray& digits)
{
    QByteArray hex;
    for (const char c : digits) {
        if (!ReportPdfSyntax::isSpace(c))
            hex += c;
    }
    if (hex.size() % 4 != 0)
        return std::nullopt;
    QList<uint> codes;
    for (qsizetype i = 0; i < hex.size(); i += 4) {
        bool ok = false;
        codes.append(hex.mid(i, 4).toUInt(&ok, 16));
        if (!ok)
            return std::nullopt;
    }
    return codes;
}

// True when each character is right-to-left; one digit, space or Latin letter is enough for false,
// and so is an empty text.
bool ReportTextRuns::rightToLeft(const QString& text)
{
    for (const QChar c : text) {
        const QChar::Direction direction = c.direction();
        // Marks of the right-to-left scripts' blocks (Hebrew to Arabic Extended).
        const bool mark = direction == QChar::DirNSM && c.unicode() >= 0x0590 && c.unicode() <= 0x08FF;
        if (direction != QChar::DirR && direction != QChar::DirAL && !mark)
            return false;
    }
    return !text.isEmpty();
}

// Works line by line, so it expects each entry, and each begin or end of a section, on a line of
// its own. One malformed entry makes the whole result nullopt, and a code given twice keeps its
// last text.
std::optional<QMap<uint, QString>> ReportTextRuns::cmapEntries(const QByteArray& cmap)
{
    QMap<uint, QString> entries;
    enum class Section { None, Chars, Ranges } section = Section::None;
    for (const QByteArray& raw : cmap.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.endsWith("beginbfchar")) {
            section = Section::Chars;
            continue;
        }
        if (line.endsWith("beginbfrange")) {
            section = Section::Ranges;
            continue;
        }
        if (line == "endbfchar" || line == "endbfrange") {
            section = Section::None;
            continue;
        }
        if (section == Section::None || line.isEmpty())
            continue;
        const QList<ReportTextLayer::HexToken> tokens = ReportTextLayer::hexTokens(line);
        bool ok = false;
        const uint first = tokens.isEmpty() ? 0 : tokens.at(0).hex.toUInt(&ok, 16);
        if (!ok)
            return std::nullopt;
        if (section == Section::Chars) {
            if (tokens.size() != 2)
                return std::nullopt;
            entries.insert(first, ReportTextLayer::hexText(tokens.at(1).hex));
            continue;
        }
        const uint last = tokens.size() >= 3 ? tokens.at(1).hex.toUInt(&ok, 16) : 0;
        if (!ok || tokens.size() < 3 || last < first || last - first > 0xFFFF)
            return std::nullopt;
        // An array names a text for each code: <0010> <0012> [<05D0> <05D1> <05D2>] has five
        // tokens, and the three after the bounds must match the three codes 10 to 12.
        if (line.contains('[')) {
            if (tokens.size() - 2 != qsizetype(last - first) + 1)
                return std::nullopt;
            for (uint code = first; code <= last; ++code)
                entries.insert(code, ReportTextLayer::hexText(tokens.at(2 + code - first).hex));
            continue;
        }
        QString text = ReportTextLayer::hexText(tokens.at(2).hex);
        // The loop below changes the last character, which an empty text does not have.
        if (text.isEmpty())
            return std::nullopt;
        for (uint code = first; code <= last; ++code) {
            entries.insert(code, text);
            // Counts up the last UTF-16 unit and keeps what stands before it: <0010> <0012> <05D0>
            // gives 05D0, 05D1 and 05D2.
            text.back() = QChar(char16_t(text.back().unicode() + 1));
        }
    }
    return entries;
}

// Replaces everything from the line of the first block to the line of the last one, so the entries
// must include the old ones that are to stay. Ranges come back as single characters, in ascending
// order of code.
QByteArray ReportTextRuns::cmapWithEntries(const QByteArray& cmap, const QMap<uint, QString>& entries)
{
    const qsizetype first = cmap.indexOf("beginbf");
    const qsizetype last = cmap.lastIndexOf("endbf");
    // Without a block to replace, the new ones go in just before endcmap.
    const qsizetype head = first < 0 ? cmap.indexOf("endcmap") : cmap.lastIndexOf('\n', first) + 1;
    const qsizetype tail = last < 0 ? head : cmap.indexOf('\n', last) + 1;
    // No endcmap to insert before, or no line end after the last block: the map is returned as it
    // was.
    if (head < 0 || tail <= 0)
        return cmap;
    QByteArray blocks;
    QByteArray block;
    int count = 0;
    const auto close = [&] {
        if (count > 0)
            blocks += QByteArray::number(count) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        count = 0;
    };
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        block += '<' + QByteArray::number(it.key(), 16).rightJustified(4, '0').toUpper() + "> " +
                 ReportTextLayer::textHex(it.value()) + '\n';
        // A block of a character map may hold at most 100 entries, so 250 become blocks of 100,
        // 100 and 50. The count stands before the block, which is why it is written when the block
        // closes.
        if (++count == 100)
            close();
    }
    close();
    return cmap.left(head) + blocks + cmap.mid(tail);
}

// Reads both forms of a width array: [3 [500 600] 10 12 250] gives 500 for code 3, 600 for 4 and
// 250 for 10 to 12. An empty array gives an empty table.
std::optional<QHash<uint, double>> ReportTextRuns::widths(const QByteArray& array)
{
    QHash<uint, double> widths;
    QByteArray text = array.trimmed();
    if (!text.startsWith('[') || !text.endsWith(']'))
        return std::nullopt;
    text = text.mid(1, text.size() - 2);
    // Brackets may touch the numbers, so they are spaced out to become items of their own in the
    // split.
    text.replace('[', " [ ").replace(']', " ] ");
    const QList<QByteArray> items = text.simplified().split(' ');
    qsizetype i = 0;
    bool ok = true;
    while (ok && i < items.size() && !items.at(i).isEmpty()) {
        const uint first = items.at(i).toUInt(&ok);
        if (!ok || i + 1 >= items.size())
            return std::nullopt;
        if (items.at(i + 1) == "[") {
            uint code = first;
            for (i += 2; i < items.size() && items.at(i) != "]"; ++i, ++code)
                widths.insert(code, items.at(i).toDouble(&ok));
            if (i >= items.size())
                return std::nullopt;
            ++i;
            continue;
        }
        if (i + 2 >= items.size())
            return std::nullopt;
        const uint last = items.at(i + 1).toUInt(&ok);
        const double width = ok ? items.at(i + 2).toDouble(&ok) : 0;
        if (!ok || last < first || last - first > 0xFFFF)
            return std::nullopt;
        for (uint code = first; code <= last; ++code)
            widths.insert(code, width);
        i += 3;
    }
    if (!ok)
        return std::nullopt;
    return widths;
}

// The fonts are keyed by resource name with its slash, as nextToken cuts it. A font that is not in
// the table has its text passed over. Content without right-to-left letters to add comes back
// unchanged.
std::optional<QByteArray> ReportTextRuns::layered(const QByteArray& content,
                                                  const QHash<QByteArray, const Font*>& fonts)
{
    QList<QPair<qsizetype, QByteArray>> insertions;
    QList<QPair<double, double>> saved; // render mode and scaling of each q
    QList<bool> spans;                  // marked content; true for a span with its own text
    // The number of open spans that carry their own text. A count, because a plain span nested
    // inside such a one is still covered by it.
    int textSpans = 0;
    bool inText = false;
    bool placed = false; // whether the line position is known
    const Font* font = nullptr;
    double size = 0;
    double renderMode = 0;
    double scaling = 100;
    double lineX = 0;
    double lineY = 0;
    std::optional<RunsCluster> cluster;
    const auto flush = [&] {
        // The text goes behind the cluster's last glyph, not at the operator that closed it,
        // because the state saved in the cluster is the one that holds there.
        if (cluster)
            insertions.append({cluster->after, runsInvisible(*cluster)});
        cluster.reset();
    };
    // Whether a string of the current font shows a drawn right-to-left code.
    const auto showsLetters = [&](const Token& token) {
        if (!font)
            return false;
        // A string that cannot be read as codes counts as showing letters, so the callers give up
        // on the content instead of missing some.
        if (token.kind != Token::Hex)
            return true;
        const std::optional<QList<uint>> codes =
            ReportTextRuns::codes(content.mid(token.start + 1, token.end - token.start - 2));
        if (!codes)
            return true;
        for (const uint code : *codes) {
            if (font->letters.contains(code))
                return true;
        }
        return false;
    };

    const bool read = ReportTextRuns::eachOperator(
        content, [&](const QByteArray& op, const Token& token, const QList<Token>& operands) {
            bool ok = true;
            // The raw bytes of an inline image cannot be split into tokens, so the content is
            // refused.
            if (op == "BI" || op == "ID" || op == "EI") {
                return false;
            } else if (op == "q") {
                saved.append({renderMode, scaling});
            } else if (op == "Q") {
                flush();
                if (!saved.isEmpty()) {
                    renderMode = saved.last().first;
                    scaling = saved.last().second;
                    saved.removeLast();
                }
            } else if (op == "BT") {
                flush();
                inText = true;
                placed = true;
                lineX = lineY = 0;
            } else if (op == "ET") {
                flush();
                inText = false;
            } else if (op == "BDC" || op == "BMC") {
                flush();
                bool ownText = false;
                for (const Token& operand : std::as_const(operands))
                    ownText = ownText || content.mid(operand.start, operand.end - operand.start) == "/ActualText";
                spans.append(ownText);
                textSpans += ownText ? 1 : 0;
            } else if (op == "EMC") {
                flush();
                if (!spans.isEmpty())
                    textSpans -= spans.takeLast() ? 1 : 0;
            } else if (op == "Tf") {
                flush();
                size = operandNumber(content, operands, 1, &ok);
                if (!ok || operands.size() < 2 || operands.at(operands.size() - 2).kind != Token::Name)
                    return false;
                const Token& name = operands.at(operands.size() - 2);
                font = fonts.value(content.mid(name.start, name.end - name.start));
            } else if (op == "Tr") {
                renderMode = operandNumber(content, operands, 1, &ok);
            } else if (op == "Tz") {
                scaling = operandNumber(content, operands, 1, &ok);
            } else if (op == "Tm") {
                // The matrix itself is not kept: only differences of positions are written, and
                // closing the cluster first ensures that all of its positions count from the same
                // matrix.
                flush();
                placed = true;
                lineX = lineY = 0;
            } else if (op == "Td" || op == "TD") {
                // The cluster stays open here, since a mark that belongs to it may be placed by
                // its own Td.
                lineX += operandNumber(content, operands, 2, &ok);
                lineY += ok ? operandNumber(content, operands, 1, &ok) : 0;
            } else if (op == "T*" || op == "'" || op == "\"") {
                // These move down by the leading, which is not tracked, so the line position is
                // unknown until the next BT or Tm.
                flush();
                placed = false;
                if (!operands.isEmpty() && textSpans == 0 && showsLetters(operands.last()))
                    return false;
            } else if (op == "TJ") {
                flush();
                for (const Token& operand : std::as_const(operands)) {
                    if ((operand.kind == Token::Hex || operand.kind == Token::Literal) && textSpans == 0 &&
                        showsLetters(operand))
                        return false;
                }
            } else if (op == "Tj") {
                if (operands.isEmpty())
                    return false;
                const Token& shown = operands.last();
                // A span with its own text already tells readers what it says, so its glyphs get
                // no second copy.
                if (textSpans > 0 || !showsLetters(shown)) {
                    flush();
                } else {
                    const std::optional<QList<uint>> codes =
                        shown.kind == Token::Hex
                            ? ReportTextRuns::codes(content.mid(shown.start + 1, shown.end - shown.start - 2))
                            : std::nullopt;
                    // Qt's writer shows one glyph at a time, placed by the Td before it.
                    if (!codes || codes->size() != 1 || !inText || !placed || size <= 0)
                        return false;
                    const uint code = codes->first();
                    // Font widths are in thousandths of the size: 600 at size 10 and scaling 50
                    // gives 3.
                    const double width = font->widths.value(code, font->defaultWidth) * size / 1000 * scaling / 100;
                    const QString letters = font->letters.value(code);
                    // A glyph without width is a mark on the open cluster. With no cluster open it
                    // starts its own, and gets three tenths of the size as width so that its slot
                    // is not zero.
                    if (width <= 0 && cluster && cluster->font == font) {
                        cluster->marks += letters;
                    } else {
                        flush();
                        cluster = RunsCluster();
                        cluster->font = font;
                        cluster->size = size;
                        cluster->x = lineX;
                        cluster->y = lineY;
                        cluster->width = width > 0 ? width : size * 0.3;
                        cluster->base = letters;
                    }
                    // Updated for marks too, while x, y and width stay those of the base glyph.
                    cluster->after = token.end;
                    cluster->lineX = lineX;
                    cluster->lineY = lineY;
                    cluster->renderMode = renderMode;
                    cluster->scaling = scaling;
                }
            }
            return ok;
        });
    if (!read)
        return std::nullopt;
    flush();
    return insertions.isEmpty() ? content : inserted(content, insertions);
}

// The offsets count in the original content and must ascend, as each piece is copied from where
// the last one ended: "X" at 2 in "abcd" gives "abXcd".
QByteArray ReportTextRuns::inserted(const QByteArray& content, const QList<QPair<qsizetype, QByteArray>>& insertions)
{
    QByteArray out;
    out.reserve(content.size() * 2);
    qsizetype from = 0;
    for (const auto& [at, text] : insertions) {
        out += content.mid(from, at - from);
        out += text;
        from = at;
    }
    out += content.mid(from);
    return out;
}

#include "core/reports/ReportTextOrder.h"

#include <QPair>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Bidirectional classes as the logical order is found back.
enum class OrderKind { R, L, Number, CommonSeparator, NumberSeparator, NumberTerminator, Space, Other, Isolate };

OrderKind orderKind(const ReportTextOrder::Unit& unit)
{
    if (unit.text.trimmed().isEmpty())
        return OrderKind::Space;
    switch (unit.text.at(0).direction()) {
    case QChar::DirR:
    case QChar::DirAL:
        return OrderKind::R;
    case QChar::DirL:
        return OrderKind::L;
    case QChar::DirEN:
    case QChar::DirAN:
        return OrderKind::Number;
    case QChar::DirCS:
        return OrderKind::CommonSeparator;
    case QChar::DirES:
        return OrderKind::NumberSeparator;
    case QChar::DirET:
        return OrderKind::NumberTerminator;
    default:
        return OrderKind::Other;
    }
}

bool orderNeutral(OrderKind kind)
{
    return kind != OrderKind::R && kind != OrderKind::L && kind != OrderKind::Number;
}

// A unit of the line, or an isolate (its units) standing as one.
struct OrderItem
{
    OrderKind kind = OrderKind::Other;
    ReportTextOrder::Unit unit;
    QList<ReportTextOrder::Unit> isolate;
};

// The unit's characters at a level: right to left mirrors a neutral's.
void orderAppendUnit(QList<ReportTextOrder::Piece>& pieces, const ReportTextOrder::Unit& unit, bool rightToLeft)
{
    if (unit.text.trimmed().isEmpty()) {
        pieces.append({QLatin1Char(' '), unit.width, rightToLeft});
        return;
    }
    const bool mirrored = rightToLeft && unit.text.size() == 1 && orderKind(unit) == OrderKind::Other;
    const double width = unit.width / double(unit.text.size());
    for (const QChar c : unit.text)
        pieces.append({mirrored ? c.mirroredChar() : c, width, rightToLeft});
}

// The class poppler's reader gives a character: right to left, left to right
// or a number, or neither.
enum class ReaderClass { R, N, Other };

ReaderClass readerClass(QChar c)
{
    if (c == QChar(ReportTextOrder::RightToLeftMark))
        return ReaderClass::R;
    if (c == QChar(ReportTextOrder::LeftToRightMark))
        return ReaderClass::N;
    switch (c.direction()) {
    case QChar::DirR:
    case QChar::DirAL:
        return ReaderClass::R;
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirAN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
        return ReaderClass::N;
    default:
        return ReaderClass::Other;
    }
}

QList<ReportTextOrder::Piece> orderIsolate(const QList<ReportTextOrder::Unit>& units,
                                           const ReportTextOrder::DrawnTexts& drawn);

// The items of a line: its units, and its isolates (the units between two
// control glyphs, paired from the left) each standing as one.
QList<OrderItem> orderItems(const QList<ReportTextOrder::Unit>& visual)
{
    QList<qsizetype> markers;
    for (qsizetype i = 0; i < visual.size(); ++i) {
        if (visual.at(i).marker)
            markers.append(i);
    }
    const bool paired = !markers.isEmpty() && markers.size() % 2 == 0;
    QList<OrderItem> items;
    for (qsizetype i = 0, next = 0; i < visual.size(); ++i) {
        if (paired && next < markers.size() && i == markers.at(next)) {
            OrderItem item;
            item.kind = OrderKind::Isolate;
            item.isolate = visual.mid(i + 1, markers.at(next + 1) - i - 1);
            items.append(item);
            i = markers.at(next + 1);
            next += 2;
        } else if (!visual.at(i).marker) {
            items.append({orderKind(visual.at(i)), visual.at(i), {}});
        }
    }
    return items;
}

// The bracket pairs of the items as drawn, an opening bracket left of its
// closing one (a pair drawn right to left is mirrored), inner pairs first.
QList<QPair<qsizetype, qsizetype>> orderBracketPairs(const QList<OrderItem>& items)
{
    QList<QPair<qsizetype, qsizetype>> pairs;
    QList<qsizetype> open;
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).kind != OrderKind::Other || items.at(i).unit.text.size() != 1)
            continue;
        const QChar c = items.at(i).unit.text.at(0);
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{'))
            open.append(i);
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && !open.isEmpty())
            pairs.append({open.takeLast(), i});
    }
    return pairs;
}

// The levels of the items of a right-to-left paragraph: 1 right to left, 2 left to right.
QList<int> orderRightToLeftLevels(const QList<OrderItem>& items)
{
    const qsizetype n = items.size();
    const auto kind = [&items](qsizetype i) { return items.at(i).kind; };

    // Levels: 1 right to left, 2 left to right, 0 not yet known.
    QList<int> level(n, 0);
    // Whether a letter or number reads with Latin letters before it in its run.
    QList<bool> latin(n, false);
    bool seenLatin = false;
    for (qsizetype i = 0; i < n; ++i) {
        if (kind(i) == OrderKind::R) {
            level[i] = 1;
            seenLatin = false;
        } else if (kind(i) == OrderKind::L) {
            level[i] = 2;
            latin[i] = seenLatin = true;
        } else if (kind(i) == OrderKind::Number) {
            level[i] = 2;
            latin[i] = seenLatin;
        }
    }
    // Separators inside a number, and its terminators ("12:00", "1,5", "50%").
    for (qsizetype i = 0; i < n; ++i) {
        const bool before = i > 0 && kind(i - 1) == OrderKind::Number;
        const bool after = i + 1 < n && kind(i + 1) == OrderKind::Number;
        if ((kind(i) == OrderKind::CommonSeparator || kind(i) == OrderKind::NumberSeparator) && before && after)
            level[i] = 2;
        if (kind(i) == OrderKind::NumberTerminator && (before || after))
            level[i] = 2;
    }
    const auto strong = [&](qsizetype i) { return !orderNeutral(kind(i)); };
    const auto latinLike = [&](qsizetype i) {
        return kind(i) == OrderKind::L || (kind(i) == OrderKind::Number && latin.at(i));
    };
    // Bracket pairs take one level: right to left around a right-to-left letter
    // or a number of a right-to-left run, left to right around Latin letters
    // that follow Latin text.
    for (const auto& [o, i] : orderBracketPairs(items)) {
        bool right = false;
        bool left = false;
        for (qsizetype j = o + 1; j < i; ++j) {
            right = right || kind(j) == OrderKind::R || (kind(j) == OrderKind::Number && !latin.at(j));
            left = left || latinLike(j);
        }
        if (!right && !left)
            continue;
        bool leftToRight = false;
        if (!right) {
            qsizetype before = o - 1;
            while (before >= 0 && !strong(before))
                --before;
            qsizetype after = i + 1;
            while (after < n && !strong(after))
                ++after;
            leftToRight = (before >= 0 && latinLike(before)) || (after < n && kind(after) == OrderKind::L);
        }
        level[o] = level[i] = leftToRight ? 2 : 1;
    }
    // Other neutrals and isolates: left to right between two left-to-right neighbours.
    for (qsizetype i = 0; i < n; ++i) {
        if (level.at(i) != 0)
            continue;
        qsizetype before = i - 1;
        while (before >= 0 && level.at(before) == 0)
            --before;
        qsizetype after = i + 1;
        while (after < n && level.at(after) == 0)
            ++after;
        const auto leftToRight = [&](qsizetype j, bool following) {
            if (j < 0 || j >= n)
                return false;
            if (kind(j) == OrderKind::L)
                return true;
            if (kind(j) == OrderKind::Number)
                return latin.at(j) || following;
            return level.at(j) == 2;
        };
        level[i] = leftToRight(before, false) && leftToRight(after, true) ? 2 : 1;
    }
    return level;
}

// The levels of the items of a left-to-right paragraph: 0 left to right, 1
// right to left, 2 a number inside a right-to-left run. A number drawn at the
// left end of a right-to-left run, at the start of the line or after Latin
// text, reads either way ("2027: DEF" is drawn as "12 من 15" is, "Title: 15 FED"
// as "Title: 15 FED"): otherReading takes the reading the rule does not.
QList<int> orderLeftToRightLevels(const QList<OrderItem>& items, bool otherReading = false)
{
    const qsizetype n = items.size();
    const auto kind = [&items](qsizetype i) { return items.at(i).kind; };
    const auto strongLetter = [&](qsizetype i) { return kind(i) == OrderKind::L || kind(i) == OrderKind::R; };
    // The nearest letter from i in a step's direction; -1 when there is none.
    const auto nearestLetter = [&](qsizetype i, qsizetype step) {
        for (i += step; i >= 0 && i < n; i += step) {
            if (strongLetter(i))
                return i;
        }
        return qsizetype(-1);
    };
    QList<int> level(n, -1);
    // A number goes with a right-to-left run when the letter before it, which
    // such a run draws at its right, is right to left and no Latin letter
    // stands at its left; otherwise with the Latin text.
    for (qsizetype i = 0; i < n; ++i) {
        if (kind(i) == OrderKind::R) {
            level[i] = 1;
        } else if (kind(i) == OrderKind::L) {
            level[i] = 0;
        } else if (kind(i) == OrderKind::Number) {
            const qsizetype left = nearestLetter(i, -1);
            const qsizetype right = nearestLetter(i, 1);
            const bool run = right >= 0 && kind(right) == OrderKind::R;
            level[i] = run && (left < 0 || kind(left) == OrderKind::R) ? 2 : 0;
            if (otherReading && run && (left < 0 || kind(left) == OrderKind::L))
                level[i] = 2 - level.at(i);
        }
    }
    // Separators inside a number and its terminators take its level ("12:00", "1,5", "50%").
    for (qsizetype i = 0; i < n; ++i) {
        const bool before = i > 0 && kind(i - 1) == OrderKind::Number;
        const bool after = i + 1 < n && kind(i + 1) == OrderKind::Number;
        if ((kind(i) == OrderKind::CommonSeparator || kind(i) == OrderKind::NumberSeparator) && before && after)
            level[i] = level.at(i - 1);
        else if (kind(i) == OrderKind::NumberTerminator && (before || after))
            level[i] = level.at(before ? i - 1 : i + 1);
    }
    const auto rightToLeftAt = [&](qsizetype j) { return j >= 0 && j < n && level.at(j) >= 1; };
    // Whether the nearest items of a known level before first and after last
    // run right to left: both of them, or either.
    const auto rightToLeftAround = [&](qsizetype first, qsizetype last, bool both) {
        qsizetype before = first - 1;
        while (before >= 0 && level.at(before) < 0)
            --before;
        qsizetype after = last + 1;
        while (after < n && level.at(after) < 0)
            ++after;
        return both ? rightToLeftAt(before) && rightToLeftAt(after) : rightToLeftAt(before) || rightToLeftAt(after);
    };
    // Bracket pairs take one level: left to right around a Latin letter, right
    // to left around right-to-left text beside right-to-left text.
    for (const auto& [o, i] : orderBracketPairs(items)) {
        bool right = false;
        bool left = false;
        for (qsizetype j = o + 1; j < i; ++j) {
            right = right || level.at(j) >= 1;
            left = left || level.at(j) == 0;
        }
        if (right || left)
            level[o] = level[i] = !left && rightToLeftAround(o, i, false) ? 1 : 0;
    }
    // Other neutrals and isolates: right to left between two right-to-left neighbours.
    for (qsizetype i = 0; i < n; ++i) {
        if (level.at(i) < 0)
            level[i] = rightToLeftAround(i, i, true) ? 1 : 0;
    }
    return level;
}

// The logical order of the items from their levels: the runs that the Unicode
// algorithm turned around, from the lowest level up, turned back.
QList<ReportTextOrder::Piece> orderByLevels(const QList<OrderItem>& items, const QList<int>& levels,
                                            const ReportTextOrder::DrawnTexts& drawn)
{
    QList<qsizetype> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const int highest = levels.isEmpty() ? 0 : *std::max_element(levels.cbegin(), levels.cend());
    for (int level = 1; level <= highest; ++level) {
        for (qsizetype i = 0; i < order.size();) {
            qsizetype end = i;
            while (end < order.size() && levels.at(order.at(end)) >= level)
                ++end;
            std::reverse(order.begin() + i, order.begin() + end);
            i = end > i ? end : i + 1;
        }
    }
    QList<ReportTextOrder::Piece> pieces;
    for (const qsizetype i : std::as_const(order)) {
        const OrderItem& item = items.at(i);
        if (item.kind == OrderKind::Isolate)
            pieces.append(orderIsolate(item.isolate, drawn));
        else
            orderAppendUnit(pieces, item.unit, levels.at(i) % 2 == 1);
    }
    return pieces;
}

QList<ReportTextOrder::Piece> orderIsolate(const QList<ReportTextOrder::Unit>& units,
                                           const ReportTextOrder::DrawnTexts& drawn)
{
    // A first-strong run: right to left when its first strong letter is,
    // which stands at its right then, else at its left. With a Latin letter at
    // its left and a right-to-left one at its right it reads either way: the
    // reading the report drew, else the direction of most of its letters.
    std::optional<OrderKind> leftmost;
    OrderKind rightmost = OrderKind::Other;
    int balance = 0;
    for (const ReportTextOrder::Unit& unit : units) {
        const OrderKind kind = orderKind(unit);
        if (kind != OrderKind::L && kind != OrderKind::R)
            continue;
        if (!leftmost)
            leftmost = kind;
        rightmost = kind;
        balance += kind == OrderKind::L ? 1 : -1;
    }
    using ReportTextOrder::logicalOrder;
    if (leftmost == OrderKind::R && rightmost == OrderKind::R)
        return logicalOrder(units, Qt::RightToLeft, drawn);
    if (leftmost == OrderKind::L && rightmost == OrderKind::L)
        return logicalOrder(units, Qt::LeftToRight, drawn);
    const bool most = rightmost == OrderKind::R && balance < 0;
    if (!leftmost)
        return logicalOrder(units, most ? Qt::RightToLeft : Qt::LeftToRight, drawn);
    const QList<ReportTextOrder::Piece> rightToLeft = logicalOrder(units, Qt::RightToLeft, drawn);
    const QList<ReportTextOrder::Piece> leftToRight = logicalOrder(units, Qt::LeftToRight, drawn);
    const bool rightToLeftDrawn = drawn.holds(rightToLeft);
    if (rightToLeftDrawn != drawn.holds(leftToRight))
        return rightToLeftDrawn ? rightToLeft : leftToRight;
    return most ? rightToLeft : leftToRight;
}

} // namespace

ReportTextOrder::DrawnTexts::DrawnTexts(const QStringList& texts)
{
    static const QRegularExpression controls(
        QStringLiteral("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    QStringList kept;
    for (const QString& text : texts) {
        const QString plain = QString(text).remove(controls).simplified();
        if (!plain.isEmpty())
            kept.append(plain);
    }
    m_texts = kept.join(QLatin1Char('\n'));
    m_each = kept;
}

bool ReportTextOrder::DrawnTexts::holds(const QList<Piece>& pieces) const
{
    QString text;
    for (const Piece& piece : pieces)
        text += piece.c;
    return holds(text);
}

bool ReportTextOrder::DrawnTexts::holds(const QString& text) const
{
    const QString plain = text.simplified();
    return !plain.isEmpty() && m_texts.contains(plain);
}

qsizetype ReportTextOrder::DrawnTexts::longestWithin(const QList<Piece>& pieces) const
{
    QString text;
    for (const Piece& piece : pieces)
        text += piece.c;
    text = text.simplified();
    if (holds(text))
        return text.size();
    qsizetype longest = 0;
    for (const QString& each : m_each) {
        if (each.size() > longest && text.contains(each))
            longest = each.size();
    }
    return longest;
}

QList<ReportTextOrder::Piece> ReportTextOrder::logicalOrder(const QList<Unit>& visual, Qt::LayoutDirection paragraph,
                                                            const DrawnTexts& drawn)
{
    if (paragraph == Qt::LayoutDirectionAuto)
        return orderIsolate(visual, drawn);
    const QList<OrderItem> items = orderItems(visual);
    if (paragraph == Qt::RightToLeft)
        return orderByLevels(items, orderRightToLeftLevels(items), drawn);
    // A number at the edge of a right-to-left run: the reading that holds more
    // of a text the report drew (the line within one, or the longest one within
    // the line, a value after its label).
    const QList<int> levels = orderLeftToRightLevels(items);
    const QList<Piece> rule = orderByLevels(items, levels, drawn);
    const QList<int> otherLevels = orderLeftToRightLevels(items, true);
    if (otherLevels == levels)
        return rule;
    const QList<Piece> other = orderByLevels(items, otherLevels, drawn);
    return drawn.longestWithin(other) > drawn.longestWithin(rule) ? other : rule;
}

QList<ReportTextOrder::Piece> ReportTextOrder::readerOrder(const QList<Piece>& logical, bool leftToRightPage)
{
    // Poppler reads a line left to right as runs of characters that are not
    // right to left, each followed by a run, turned around, of characters that
    // are neither left to right nor numbers; right to left, it starts at the
    // right with the second kind. Neutrals between a run and the next one of
    // the other kind are given a side by a mark before them.
    QList<Piece> text;
    const Piece leftMark{QChar(LeftToRightMark), 0, false};
    const Piece rightMark{QChar(RightToLeftMark), 0, true};
    std::optional<ReaderClass> previous;
    for (qsizetype i = 0; i < logical.size();) {
        const ReaderClass kind = readerClass(logical.at(i).c);
        if (kind != ReaderClass::Other) {
            text.append(logical.at(i++));
            previous = kind;
            continue;
        }
        qsizetype end = i;
        while (end < logical.size() && readerClass(logical.at(end).c) == ReaderClass::Other)
            ++end;
        const std::optional<ReaderClass> next =
            end < logical.size() ? std::optional(readerClass(logical.at(end).c)) : std::nullopt;
        // The neutrals go with the run of their own direction, so that they
        // stay where they are drawn: the mark before them or after them. At
        // the end of the text they go with the run before them, the mark last,
        // so that the text itself reads whole.
        const bool rightToLeft = next ? logical.at(i).rightToLeft : leftToRightPage;
        const bool between = leftToRightPage ? previous == ReaderClass::R && next != ReaderClass::R
                                             : previous == ReaderClass::N && next != ReaderClass::N;
        if (between && rightToLeft == !leftToRightPage)
            text.append(rightToLeft ? rightMark : leftMark);
        text.append(logical.mid(i, end - i));
        if (between && rightToLeft != !leftToRightPage)
            text.append(rightToLeft ? rightMark : leftMark);
        i = end;
    }

    // Sections in reading order: a left-to-right page starts with one that is
    // not right to left, a right-to-left page with one that is.
    QList<QPair<bool, QList<Piece>>> sections; // turned around, pieces
    bool turned = !leftToRightPage;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && readerClass(text.at(end).c) != (turned ? ReaderClass::N : ReaderClass::R))
            ++end;
        sections.append({turned, text.mid(i, end - i)});
        i = end;
        turned = !turned;
    }
    QList<Piece> placed;
    const auto place = [&placed](const QPair<bool, QList<Piece>>& section) {
        if (section.first) {
            for (qsizetype k = section.second.size() - 1; k >= 0; --k)
                placed.append(section.second.at(k));
        } else {
            placed.append(section.second);
        }
    };
    if (leftToRightPage) {
        for (const auto& section : std::as_const(sections))
            place(section);
    } else {
        for (qsizetype s = sections.size() - 1; s >= 0; --s)
            place(sections.at(s));
    }
    return placed;
}

bool ReportTextOrder::endsInOtherDirection(const QString& placed, bool leftToRightPage)
{
    // Poppler's reading of the line, section by section, from the side the
    // page's reading starts at.
    const ReaderClass other = leftToRightPage ? ReaderClass::R : ReaderClass::N;
    const ReaderClass own = leftToRightPage ? ReaderClass::N : ReaderClass::R;
    bool otherSection = false;
    for (qsizetype k = 0; k < placed.size(); ++k) {
        const ReaderClass kind = readerClass(placed.at(leftToRightPage ? k : placed.size() - 1 - k));
        if (kind == (otherSection ? own : other))
            otherSection = !otherSection;
    }
    return otherSection;
}

std::optional<QList<ReportTextOrder::Piece>> ReportTextOrder::leftToRightLine(const QList<Unit>& units)
{
    const auto neutral = [](const Unit& unit) {
        const OrderKind kind = orderKind(unit);
        return kind != OrderKind::L && kind != OrderKind::R && kind != OrderKind::Number;
    };
    qsizetype first = 0;
    while (first < units.size() && neutral(units.at(first)))
        ++first;
    qsizetype last = units.size();
    while (last > first && neutral(units.at(last - 1)))
        --last;
    const auto blank = [](const Unit& unit) { return unit.text.trimmed().isEmpty(); };
    const bool ends = std::any_of(units.cbegin(), units.cbegin() + first, [&](const auto& u) { return !blank(u); }) ||
                      std::any_of(units.cbegin() + last, units.cend(), [&](const auto& u) { return !blank(u); });
    if (!ends || first == last)
        return std::nullopt;
    QList<Piece> pieces;
    for (qsizetype i = units.size() - 1; i >= last; --i)
        orderAppendUnit(pieces, units.at(i), true);
    for (qsizetype i = first; i < last; ++i)
        orderAppendUnit(pieces, units.at(i), false);
    for (qsizetype i = first - 1; i >= 0; --i)
        orderAppendUnit(pieces, units.at(i), true);
    while (!pieces.isEmpty() && pieces.first().c.isSpace())
        pieces.removeFirst();
    while (!pieces.isEmpty() && pieces.last().c.isSpace())
        pieces.removeLast();
    return pieces;
}

#include "shared/interfacetext/FittedText.h"

#include "core/util/DisplayText.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace FittedText {

namespace {

using DisplayText::FirstStrongIsolate;
using DisplayText::LeftToRightIsolate;
using DisplayText::PopDirectionalIsolate;
constexpr QChar WordJoiner(0x2060);
constexpr QChar Ellipsis(0x2026);
constexpr QChar NoBreakSpace(0x00A0);

// A laid-out line may be up to a pixel wider than the advance of its text.
constexpr qreal LayoutSlack = 2;

// The number of characters of a value's whole text before `offset` of its shown
// text, which is the whole text unbroken inside its isolate.
qsizetype wholeIndex(const Piece& piece, qsizetype offset)
{
    qsizetype count = 0;
    for (qsizetype i = 1; i < std::min(offset, piece.shown.size() - 1); ++i) {
        if (piece.shown.at(i) != WordJoiner)
            ++count;
    }
    return std::min(count, piece.whole.size());
}

// Where a wrapped line of the text may start, its start and end included.
QList<qsizetype> lineStarts(const QString& text)
{
    QList<qsizetype> starts{0};
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary())
        starts.append(at);
    if (starts.last() != text.size())
        starts.append(text.size());
    return starts;
}

// The width of what stands against the value whose isolate opens at `start`
// and closes at `end` (a quote, a bracket, a full stop), which a wrapped line
// keeps on the value's line. Measured after the text of its paragraph before
// it: a colon after a path in a right-to-left sentence takes that sentence's
// direction, and with it the width of the right-to-left font's colon.
qreal clingingWidth(const QString& text, const QList<qsizetype>& starts, qsizetype paragraph, qsizetype start,
                    qsizetype end, const QFontMetricsF& metrics)
{
    const qsizetype before =
        std::max(paragraph, *std::prev(std::upper_bound(starts.cbegin(), starts.cend(), start + 1)));
    qsizetype after = *std::lower_bound(starts.cbegin(), starts.cend(), end + 1);
    // A line's spaces at its end take no room.
    while (after > end + 1 && text.at(after - 1).isSpace())
        --after;
    const auto advance = [&](qsizetype from, qsizetype to) {
        if (to <= from)
            return qreal(0);
        return metrics.horizontalAdvance(text.mid(paragraph, to - paragraph)) -
               metrics.horizontalAdvance(text.mid(paragraph, from - paragraph));
    };
    return advance(before, start) + advance(end + 1, after);
}

// How wide a value is drawn after `before`, the text of its line or
// paragraph before it: the characters at the value's start that have no
// script of their own (digits, a "/") take the script of the words before
// them, and with it their font, an Arabic font's wider digits after Arabic
// words. `shown` makes of the value the characters drawn for it.
class ValueAdvance
{
public:
    ValueAdvance(const QFontMetricsF& metrics, const QString& before, QString (*shown)(const QString&))
        : m_metrics(metrics), m_before(before), m_beforeAdvance(metrics.horizontalAdvance(before)), m_shown(shown)
    {}

    qreal operator()(const QString& value) const
    {
        return m_metrics.horizontalAdvance(m_before + m_shown(value)) - m_beforeAdvance;
    }

private:
    const QFontMetricsF& m_metrics;
    QString m_before;
    qreal m_beforeAdvance;
    QString (*m_shown)(const QString&);
};

QString isolated(const QString& value)
{
    return LeftToRightIsolate + value + PopDirectionalIsolate;
}

QString isolatedUnbroken(const QString& value)
{
    return isolated(DisplayText::unbroken(value));
}

QString firstStrongUnbroken(const QString& value)
{
    return FirstStrongIsolate + DisplayText::unbroken(value) + PopDirectionalIsolate;
}

// Whether the paragraph of the text that starts at `paragraph` reads right to
// left: its first strong letter outside its isolates is, as Qt's layout
// finds its direction.
bool rightToLeftParagraph(const QString& text, qsizetype paragraph)
{
    int depth = 0;
    for (qsizetype at = paragraph; at < text.size() && text.at(at) != QLatin1Char('\n'); ++at) {
        const QChar c = text.at(at);
        if (DisplayText::opensIsolate(c))
            ++depth;
        else if (c == PopDirectionalIsolate)
            depth = std::max(0, depth - 1);
        else if (depth == 0 && c.direction() == QChar::DirL)
            return false;
        else if (depth == 0 && (c.direction() == QChar::DirR || c.direction() == QChar::DirAL))
            return true;
    }
    return false;
}

// Whether the first-strong isolate from `at` to `end` holds words (a
// program's or the system's own message) that read in the other direction
// than their paragraph, and no isolate of its own: a wrapped line would part
// them at the paragraph's end and start, their pieces set apart around the
// words before them.
bool oppositeWords(const QString& text, qsizetype at, qsizetype end)
{
    const auto content = QStringView(text).sliced(at + 1, end - at - 1);
    if (std::any_of(content.cbegin(), content.cend(),
                    [](QChar c) { return DisplayText::opensIsolate(c) || c == QLatin1Char('\n'); }))
        return false;
    const bool rightToLeft = DisplayText::resolvedIsolate(text, at) == DisplayText::RightToLeftIsolate;
    return rightToLeft != rightToLeftParagraph(text, text.lastIndexOf(QLatin1Char('\n'), at) + 1);
}

bool holdsSpace(QStringView text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

// The next mark at or after `from` that opens a value: a left-to-right
// isolate, or a first-strong one (a stored text's value, a path or an
// address) whose text holds no white space or is words of the other direction
// than their paragraph; -1 when there is none. Any other first-strong isolate
// of words is looked into.
qsizetype nextValue(const QString& text, qsizetype from)
{
    for (qsizetype at = from; at < text.size(); ++at) {
        if (text.at(at) == LeftToRightIsolate)
            return at;
        if (text.at(at) != FirstStrongIsolate)
            continue;
        const qsizetype end = DisplayText::isolateEnd(text, at);
        if (end < 0)
            return -1;
        if (!holdsSpace(QStringView(text).sliced(at + 1, end - at - 1)) || oppositeWords(text, at, end))
            return at;
    }
    return -1;
}

// The value cut in the middle to at most `room` as it is drawn: Qt's cut,
// measured without what stands before it, may come out a little wider than it
// was asked, which is then asked for less.
QString cutInMiddle(const QString& whole, const QFontMetricsF& metrics, qreal room, const ValueAdvance& advance)
{
    QString drawn = metrics.elidedText(whole, Qt::ElideMiddle, room);
    for (qreal asked = room; asked > 0 && advance(drawn) > room;) {
        asked -= advance(drawn) - room + 1;
        drawn = metrics.elidedText(whole, Qt::ElideMiddle, asked);
    }
    return drawn;
}

// A path or an address cut in the middle of its folders, its last part (the
// file's own name) kept whole where the room holds it beside an ellipsis and
// the first dozen letters of the start; any other value, or one whose name
// takes that room, cut in its middle.
QString cutKeepingName(const QString& whole, const QFontMetricsF& metrics, qreal room, const ValueAdvance& advance)
{
    const qsizetype separator = std::max(whole.lastIndexOf(QLatin1Char('/')), whole.lastIndexOf(QLatin1Char('\\')));
    if (separator <= 0 || separator >= whole.size() - 1)
        return cutInMiddle(whole, metrics, room, advance);
    const QString head = whole.left(separator);
    const QString name = whole.mid(separator);
    if (advance(head.left(12) + Ellipsis + name) > room)
        return cutInMiddle(whole, metrics, room, advance);
    // The folders cut in their middle, or after the start where their middle
    // would leave less of it.
    const auto cutHead = [&](qreal asked) {
        const QString middle = metrics.elidedText(head, Qt::ElideMiddle, std::max<qreal>(asked, 0));
        return middle.startsWith(head.left(12)) ? middle
                                                : metrics.elidedText(head, Qt::ElideRight, std::max<qreal>(asked, 0));
    };
    qreal asked = room - advance(name);
    QString drawn = cutHead(asked) + name;
    while (asked > 0 && advance(drawn) > room) {
        asked -= advance(drawn) - room + 1;
        drawn = cutHead(asked) + name;
    }
    return drawn;
}

// Whether the value is a digest: hexadecimal, as long as an MD5 one at least.
bool isDigest(const QString& value)
{
    return value.size() >= 32 && std::all_of(value.cbegin(), value.cend(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
           });
}

} // namespace

QString elidedAtEnd(const QString& text, const QFont& font, qreal width)
{
    const QString elided = QFontMetricsF(font).elidedText(text, Qt::ElideRight, width);
    // Qt keeps the direction marks of what it cut after its ellipsis: the
    // ellipsis goes after them, out of the isolates they close.
    const qsizetype ellipsis = elided.lastIndexOf(Ellipsis);
    if (elided == text || ellipsis < 0 || ellipsis + 1 == elided.size())
        return elided;
    const QStringView marks = QStringView(elided).sliced(ellipsis + 1);
    if (!std::all_of(marks.cbegin(), marks.cend(), [](QChar c) { return c.category() == QChar::Other_Format; }))
        return elided;
    return elided.left(ellipsis) + marks.toString() + Ellipsis;
}

QString elidedValueInMiddle(const QString& text, const QFont& font, qreal width)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= width - LayoutSlack)
        return text;
    const qsizetype end = text.size() - 1;
    const qsizetype start =
        end >= 0 && text.at(end) == PopDirectionalIsolate ? text.lastIndexOf(LeftToRightIsolate) : -1;
    if (start < 0 || DisplayText::isolateEnd(text, start) != end)
        return elidedAtEnd(text, font, width);
    const QString before = text.left(start);
    const QString value = text.mid(start + 1, end - start - 1);
    const qreal room = width - LayoutSlack - metrics.horizontalAdvance(before);
    // Less than the ellipsis and four letters on either side says nothing of the value.
    if (room < metrics.horizontalAdvance(Ellipsis + value.left(4) + value.right(4)))
        return elidedAtEnd(text, font, width);
    return before + isolated(cutInMiddle(value, metrics, room, ValueAdvance(metrics, before, isolated)));
}

QList<Piece> fitValues(const QString& text, const QFont& font, qreal width, Digests digests)
{
    const QFontMetricsF metrics(font);
    const qreal room = width - LayoutSlack;
    const QList<qsizetype> starts = width > 0 ? lineStarts(text) : QList<qsizetype>();
    QList<Piece> pieces;
    qsizetype from = 0;
    for (qsizetype at = nextValue(text, 0); at >= 0; at = nextValue(text, at + 1)) {
        const QChar mark = text.at(at);
        const qsizetype end = DisplayText::isolateEnd(text, at);
        if (end < 0)
            break;
        // Shown unbroken here, copied with its spaces.
        const QString whole =
            DisplayText::withoutIsolates(text.mid(at + 1, end - at - 1)).replace(NoBreakSpace, QLatin1Char(' '));
        if (whole.isEmpty() || whole.contains(QLatin1Char('\n'))) {
            at = end;
            continue;
        }
        // What stands against it shares its line: the value is cut to the rest.
        const qsizetype paragraph = text.lastIndexOf(QLatin1Char('\n'), at) + 1;
        const qreal valueRoom =
            width > 0 ? std::max(room - clingingWidth(text, starts, paragraph, at, end, metrics), room / 2) : room;
        const auto shownValue = mark == FirstStrongIsolate ? firstStrongUnbroken : isolatedUnbroken;
        const ValueAdvance advance(metrics, text.mid(paragraph, at - paragraph), shownValue);
        // Words of the other direction stay on one line where one holds them;
        // longer ones, or before the text has its width, break as words.
        if (mark == FirstStrongIsolate && holdsSpace(whole) && (width <= 0 || advance(whole) > valueRoom))
            continue;
        if (at > from)
            pieces.append({text.mid(from, at - from), text.mid(from, at - from)});
        const bool cut = width > 0 && !(digests == Digests::Whole && isDigest(whole)) && advance(whole) > valueRoom;
        const QString drawn = cut ? cutKeepingName(whole, metrics, valueRoom, advance) : whole;
        pieces.append({shownValue(drawn), whole, true, cut});
        from = end + 1;
        at = end;
    }
    if (from < text.size())
        pieces.append({text.mid(from), text.mid(from)});
    return pieces;
}

QString shown(const QList<Piece>& pieces)
{
    QString text;
    for (const Piece& piece : pieces)
        text += piece.shown;
    return text;
}

QString copied(const QList<Piece>& pieces, qsizetype from, qsizetype to)
{
    QString copy;
    qsizetype start = 0;
    for (const Piece& piece : pieces) {
        const qsizetype first = std::max(from, start) - start;
        const qsizetype last = std::min(to, start + piece.shown.size()) - start;
        start += piece.shown.size();
        if (first >= last)
            continue;
        if (!piece.value)
            copy += QStringView(piece.shown).sliced(first, last - first);
        else if (piece.cut)
            copy += piece.whole;
        else
            copy += QStringView(piece.whole)
                        .sliced(wholeIndex(piece, first), wholeIndex(piece, last) - wholeIndex(piece, first));
    }
    // A name shown unbroken in its own direction (a certificate's subject) is
    // copied with its spaces too.
    return DisplayText::withoutIsolates(copy).replace(NoBreakSpace, QLatin1Char(' '));
}

QString cutValueAt(const QList<Piece>& pieces, qsizetype position)
{
    qsizetype start = 0;
    for (const Piece& piece : pieces) {
        if (position >= start && position < start + piece.shown.size())
            return piece.cut ? piece.whole : QString();
        start += piece.shown.size();
    }
    return QString();
}

} // namespace FittedText

void FittedValues::setSource(const QString& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    refit();
}

void FittedValues::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    emit fontChanged();
    refit();
}

void FittedValues::setDigestsWhole(bool whole)
{
    const FittedText::Digests digests = whole ? FittedText::Digests::Whole : FittedText::Digests::Cut;
    if (m_digests == digests)
        return;
    m_digests = digests;
    emit digestsWholeChanged();
    refit();
}

void FittedValues::setWidth(qreal width)
{
    if (qFuzzyCompare(width + 1, m_width + 1))
        return;
    m_width = width;
    emit widthChanged();
    refit();
}

QString FittedValues::cutValueAt(int position) const
{
    return FittedText::cutValueAt(m_pieces, position);
}

QString FittedValues::copied(int from, int to) const
{
    return FittedText::copied(m_pieces, std::min(from, to), std::max(from, to));
}

void FittedValues::copy(int from, int to) const
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(copied(from, to), QClipboard::Clipboard);
}

void FittedValues::refit()
{
    m_pieces = FittedText::fitValues(m_source, m_font, m_width, m_digests);
    const QString text = FittedText::shown(m_pieces);
    if (text == m_text)
        return;
    m_text = text;
    emit textChanged();
}

/*
 * Turns stored values, sizes and outside texts into what the windows show, and strips the added
 * marks again. Sizes go from binaryQuantity() through decimal() to size(), which adds the
 * translated unit; decimal() reads the one shared locale that setNumberLocale() stores. The text
 * functions insert invisible Unicode marks for direction and line breaks: leftToRight() and
 * firstStrong() wrap a value, isolateEnd() and unbrokenValues() find such wrapped values again,
 * and withoutIsolates() undoes the marks for plain text.
 */
#include "core/util/DisplayText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <iterator>
#include <limits>

namespace DisplayText {

namespace {

// The stored names of Enums::EvidenceType, marked for translation.
constexpr const char* EvidenceTypeNames[] = {
    QT_TRANSLATE_NOOP("EvidenceType", "UA"),
    QT_TRANSLATE_NOOP("EvidenceType", "Unknown"),
    QT_TRANSLATE_NOOP("EvidenceType", "Screenshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "Regionshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "Pageshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "PageSource"),
    QT_TRANSLATE_NOOP("EvidenceType", "Log"),
    QT_TRANSLATE_NOOP("EvidenceType", "Report"),
    QT_TRANSLATE_NOOP("EvidenceType", "Summary"),
    QT_TRANSLATE_NOOP("EvidenceType", "Hash"),
    QT_TRANSLATE_NOOP("EvidenceType", "Archive"),
    QT_TRANSLATE_NOOP("EvidenceType", "Video"),
    QT_TRANSLATE_NOOP("EvidenceType", "FileDownload"),
    QT_TRANSLATE_NOOP("EvidenceType", "AutoScrollPageSource"),
    QT_TRANSLATE_NOOP("EvidenceType", "AutoScrollPageshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "AutoScrollPageSourcePageshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "DivAutoScrollPageSource"),
    QT_TRANSLATE_NOOP("EvidenceType", "DivAutoScrollPageshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "DivAutoScrollPageSourcePageshot"),
    QT_TRANSLATE_NOOP("EvidenceType", "WhoIs"),
    QT_TRANSLATE_NOOP("EvidenceType", "Robots"),
    QT_TRANSLATE_NOOP("EvidenceType", "Sitemap"),
    QT_TRANSLATE_NOOP("EvidenceType", "FileDownloadAsPartOfEvidence"),
    QT_TRANSLATE_NOOP("EvidenceType", "Mail"),
};

// One entry per SizeUnit, in its order.
constexpr const char* SizeForms[] = {
    QT_TRANSLATE_NOOP("DisplaySize", "%1 B"),   QT_TRANSLATE_NOOP("DisplaySize", "%1 KiB"),
    QT_TRANSLATE_NOOP("DisplaySize", "%1 MiB"), QT_TRANSLATE_NOOP("DisplaySize", "%1 GiB"),
    QT_TRANSLATE_NOOP("DisplaySize", "%1 TiB"), QT_TRANSLATE_NOOP("DisplaySize", "%1 PiB"),
};
// size() indexes the table by unit without a range check, so a unit added without its form must
// stop the build.
static_assert(std::size(SizeForms) == std::size_t(SizeUnit::Pebibyte) + 1);

// Set once at start-up, before any view shows a number.
QLocale& numberLocale()
{
    static QLocale locale = QLocale::c();
    return locale;
}

// U+2060 forbids a line break where it stands, U+200B allows one.
constexpr QChar WordJoiner(0x2060);
constexpr QChar ZeroWidthSpace(0x200B);
constexpr QChar NoBreakSpace(0x00A0);
constexpr QChar RightToLeftMark(0x200F);

} // namespace

QString evidenceType(const QString& storedType)
{
    // Stored types are compared as written: a differently spelt one is shown as stored.
    for (const char* name : EvidenceTypeNames) {
        // The matched literal is also the translation key, so the table must hold the exact stored
        // spelling.
        if (storedType == QLatin1String(name))
            return QCoreApplication::translate("EvidenceType", name);
    }
    return storedType;
}

QString size(const QString& number, SizeUnit unit)
{
    // The caller may have formatted the number in a locale with other digits, hence the conversion
    // here.
    return QCoreApplication::translate("DisplaySize", SizeForms[std::size_t(unit)]).arg(latinDigits(number));
}

QString byteCount(qint64 bytes)
{
    // %n takes an int; larger counts are shown in bigger units by the callers.
    const int count = int(std::clamp<qint64>(bytes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    // The count fills %n and picks the plural form; 3,000,000,000 would be held at 2,147,483,647.
    return QCoreApplication::translate("DisplaySize", "%n bytes", nullptr, count);
}

BinaryQuantity binaryQuantity(qint64 bytes)
{
    BinaryQuantity quantity{double(std::max<qint64>(bytes, 0)), SizeUnit::Byte};
    // 1536 bytes divide once to 1.5 KiB. The loop stops at PiB, so 2^60 bytes stay 1024 PiB and
    // the unit never leaves the table of forms.
    while (quantity.value >= 1024.0 && quantity.unit < SizeUnit::Pebibyte) {
        quantity.value /= 1024.0;
        quantity.unit = SizeUnit(int(quantity.unit) + 1);
    }
    return quantity;
}

QString binarySize(qint64 bytes, int decimals)
{
    const BinaryQuantity quantity = binaryQuantity(bytes);
    if (quantity.unit == SizeUnit::Byte)
        return byteCount(bytes);
    // The unit is chosen before rounding: 1,048,575 bytes with two decimals round to 1024 KiB and
    // do not move on to 1 MiB.
    return size(decimal(quantity.value, decimals), quantity.unit);
}

QString shortBinarySize(qint64 bytes, int decimals)
{
    const BinaryQuantity quantity = binaryQuantity(bytes);
    // The value is whole below 1,024, so the cast drops nothing; a negative count shows as 0.
    if (quantity.unit == SizeUnit::Byte)
        return size(QString::number(qint64(quantity.value)), SizeUnit::Byte);
    return size(decimal(quantity.value, decimals), quantity.unit);
}

QString latinDigits(QString text)
{
    for (QChar& character : text) {
        // ASCII is passed over quickly. U+0663 has the digit value 3 and becomes "3", one
        // character for one, so the length stays.
        if (character.unicode() >= 0x80 && character.category() == QChar::Number_DecimalDigit)
            character = QChar(u'0' + character.digitValue());
    }
    return text;
}

void setNumberLocale(const QLocale& locale)
{
    numberLocale() = locale.zeroDigit() == QLatin1String("0") ? locale : QLocale::c();
}

QString decimal(double value, int decimals)
{
    // The 'f' format keeps large values out of exponent notation.
    return latinDigits(numberLocale().toString(value, 'f', decimals));
}

QString leftToRight(const QString& value)
{
    // An empty value gets no marks, so that a later isEmpty() still holds for it.
    return value.isEmpty() ? value : LeftToRightIsolate + value + PopDirectionalIsolate;
}

QString firstStrong(const QString& value)
{
    return value.isEmpty() ? value : FirstStrongIsolate + value + PopDirectionalIsolate;
}

QString unbroken(const QString& value)
{
    // Qt's layout breaks after a space even before a word joiner.
    QString spaced = value;
    // Replaced before the search, one character for one; the boundaries found below are indexes
    // into this string, not into value.
    spaced.replace(QLatin1Char(' '), NoBreakSpace);
    QString text;
    text.reserve(spaced.size() * 2);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, spaced);
    qsizetype from = 0;
    // The start and the end get no joiner, so the line may still break around the value. "a-b" has
    // a boundary at 2 and becomes "a-", joiner, "b".
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < spaced.size(); at = breaks.toNextBoundary()) {
        text += QStringView(spaced).sliced(from, at - from);
        text += WordJoiner;
        from = at;
    }
    text += QStringView(spaced).sliced(from);
    return text;
}

QString unbrokenBetweenSeparators(const QString& path)
{
    const auto separator = [&path](qsizetype at) {
        return at >= 0 && (path.at(at) == QLatin1Char('/') || path.at(at) == QLatin1Char('\\'));
    };
    QString text;
    text.reserve(path.size() * 2);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, path);
    qsizetype from = 0;
    qsizetype next = breaks.toNextBoundary();
    for (qsizetype at = 1; at < path.size(); ++at) {
        // The finder's boundaries and the index advance together; next turns to -1 once no
        // boundary is left.
        while (next >= 0 && next < at)
            next = breaks.toNextBoundary();
        // A break follows each separator, and only a separator; a space keeps
        // the break that the layout takes after it anyway.
        if (separator(at - 1)) {
            // Text is copied only where a mark may be due, and from remembers how far. "x-y/z"
            // gets a joiner after the hyphen and keeps or gains a break after the slash.
            text += QStringView(path).sliced(from, at - from);
            if (next != at)
                text += ZeroWidthSpace;
            from = at;
        } else if (next == at && !path.at(at - 1).isSpace()) {
            text += QStringView(path).sliced(from, at - from);
            text += WordJoiner;
            from = at;
        }
    }
    text += QStringView(path).sliced(from);
    return text;
}

QChar resolvedIsolate(const QString& text, qsizetype start)
{
    if (text.at(start) != FirstStrongIsolate)
        return text.at(start);
    int depth = 0;
    for (qsizetype at = start + 1; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (opensIsolate(c)) {
            ++depth;
        } else if (c == PopDirectionalIsolate) {
            // Below zero, this is the closing mark of the isolate at start itself, not of one
            // inside it.
            if (--depth < 0)
                break;
        } else if (depth == 0 && c.direction() == QChar::DirL) {
            // Letters count at depth 0 alone: in a first-strong isolate that holds an isolated
            // "abc" and then a Hebrew letter, the Hebrew letter decides.
            return LeftToRightIsolate;
        } else if (depth == 0 && (c.direction() == QChar::DirR || c.direction() == QChar::DirAL)) {
            return RightToLeftIsolate;
        }
    }
    return LeftToRightIsolate;
}

qsizetype isolateEnd(const QString& text, qsizetype start)
{
    int depth = 0;
    // The scan includes the opening mark, which brings the depth to 1. With openings at 0 and 2
    // and closings at 4 and 6, the depth runs 1, 2, 1, 0 and the result is 6.
    for (qsizetype at = start; at < text.size(); ++at) {
        const QChar mark = text.at(at);
        if (opensIsolate(mark))
            ++depth;
        else if (mark == PopDirectionalIsolate && --depth == 0)
            return at;
    }
    return -1;
}

QString unbrokenValues(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype from = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!opensIsolate(text.at(at)))
            continue;
        const qsizetype end = isolateEnd(text, at);
        // An isolate that is never closed ends the work; the rest of the text is appended
        // unchanged.
        if (end < 0)
            break;
        const QString value = text.mid(at + 1, end - at - 1);
        const bool spaced = std::any_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace(); });
        shown += QStringView(text).sliced(from, at + 1 - from);
        // A value with white space is searched again for isolates inside it, and its own text
        // keeps its breaks.
        shown += spaced ? unbrokenValues(value) : unbroken(value);
        // The closing mark is not copied yet; it leads the next slice.
        from = end;
        at = end;
    }
    shown += QStringView(text).sliced(from);
    return shown;
}

QString pathsIsolated(const QString& text)
{
    // A word also ends at an isolate mark, so existing marks never become part of a new value.
    static const QRegularExpression word(QStringLiteral("[^\\s\\x{2066}-\\x{2069}]+"));
    static const QString before = QStringLiteral("([{\"'");
    static const QString after = QStringLiteral(".,:;!?)]}\"'");
    QString shown;
    qsizetype from = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        qsizetype start = match.capturedStart();
        qsizetype end = match.capturedEnd();
        // For ("/tmp/a.txt"). the start moves by two and the end by three, which leaves
        // /tmp/a.txt. A word of punctuation alone shrinks to nothing and is skipped below.
        while (start < end && before.contains(text.at(start)))
            ++start;
        while (end > start && after.contains(text.at(end - 1)))
            --end;
        // An address, or a path from its root: a word after a space may be
        // the rest of a path with spaces, which stays as it is.
        const QStringView value = QStringView(text).sliced(start, end - start);
        static const QRegularExpression absolute(QStringLiteral("^(/|~/|[A-Za-z]:[\\\\/]|\\\\\\\\)|://"));
        // from stays where it is, so the skipped word is copied along with the next slice.
        if (!absolute.match(value).hasMatch())
            continue;
        shown += QStringView(text).sliced(from, start - from);
        shown += leftToRight(value.toString());
        from = end;
    }
    shown += QStringView(text).sliced(from);
    return shown;
}

QString rightToLeftLines(const QString& text)
{
    // An empty text still receives one mark.
    QString lines = RightToLeftMark + text;
    lines.replace(QLatin1Char('\n'), QStringLiteral("\n") + RightToLeftMark);
    return lines;
}

QString withoutIsolates(QString text)
{
    text.remove(LeftToRightIsolate);
    text.remove(FirstStrongIsolate);
    text.remove(PopDirectionalIsolate);
    text.remove(WordJoiner);
    text.remove(ZeroWidthSpace);
    // Checked after the isolates are gone, since one could stand before the mark. Right-to-left
    // marks inside a line stay, as do no-break spaces.
    if (text.startsWith(RightToLeftMark))
        text.remove(0, 1);
    text.replace(QStringLiteral("\n") + RightToLeftMark, QStringLiteral("\n"));
    return text;
}

} // namespace DisplayText

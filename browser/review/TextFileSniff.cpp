#include "browser/review/TextFileSniff.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>

namespace {

// Text keeps tab, line feed, vertical tab, form feed and carriage return, and
// the bell, backspace and escape of terminal logs; every other C0 control, and
// DEL, marks binary data.
bool sniffTextCodePoint(char32_t point)
{
    if (point >= 0x20)
        return point != 0x7F;
    return (point >= 0x07 && point <= 0x0D) || point == 0x1B;
}

bool sniffScalarValue(char32_t point)
{
    return point <= 0x10FFFF && (point < 0xD800 || point > 0xDFFF);
}

// Well-formed UTF-8 (the ranges of Unicode's table 3-7: no overlong form, no
// surrogate, nothing past U+10FFFF) whose characters are text.
bool sniffUtf8(QByteArrayView bytes, bool whole)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    while (at < size) {
        const unsigned char lead = data[at];
        if (lead < 0x80) {
            if (!sniffTextCodePoint(lead))
                return false;
            ++at;
            continue;
        }
        int length = 0;
        unsigned char secondLow = 0x80;
        unsigned char secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                secondLow = 0xA0;
            else if (lead == 0xED)
                secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                secondLow = 0x90;
            else if (lead == 0xF4)
                secondHigh = 0x8F;
        } else {
            return false;
        }
        char32_t point = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) {
            // Cut by the end of a head: valid as far as it goes.
            if (at + i >= size)
                return !whole;
            const unsigned char next = data[at + i];
            const unsigned char low = i == 1 ? secondLow : 0x80;
            const unsigned char high = i == 1 ? secondHigh : 0xBF;
            if (next < low || next > high)
                return false;
            point = (point << 6) | (next & 0x3F);
        }
        if (!sniffTextCodePoint(point))
            return false;
        at += length;
    }
    return true;
}

char32_t sniffUnit(const unsigned char* data, int width, bool bigEndian)
{
    char32_t unit = 0;
    for (int i = 0; i < width; ++i)
        unit |= char32_t(data[bigEndian ? i : width - 1 - i]) << (8 * (width - 1 - i));
    return unit;
}

bool sniffUtf16(QByteArrayView bytes, bool whole, bool bigEndian)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype units = bytes.size() / 2;
    if (whole && bytes.size() % 2 != 0)
        return false;
    for (qsizetype i = 0; i < units; ++i) {
        const char32_t unit = sniffUnit(data + 2 * i, 2, bigEndian);
        if (unit >= 0xDC00 && unit <= 0xDFFF)
            return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 1 >= units)
                return !whole;
            const char32_t low = sniffUnit(data + 2 * (i + 1), 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
            ++i;
            continue;
        }
        if (!sniffTextCodePoint(unit))
            return false;
    }
    return true;
}

bool sniffUtf32(QByteArrayView bytes, bool whole, bool bigEndian)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (whole && bytes.size() % 4 != 0)
        return false;
    for (qsizetype i = 0; i + 4 <= bytes.size(); i += 4) {
        const char32_t point = sniffUnit(data + i, 4, bigEndian);
        if (!sniffScalarValue(point) || !sniffTextCodePoint(point))
            return false;
    }
    return true;
}

bool sniffIsTextType(const QMimeType& type)
{
    return type.name().startsWith(QLatin1String("text/")) || type.inherits(QStringLiteral("text/plain"));
}

bool sniffIsWebPageType(const QMimeType& type)
{
    for (const char* page : {"text/html", "application/xhtml+xml", "image/svg+xml"}) {
        if (type.inherits(QLatin1String(page)))
            return true;
    }
    return false;
}

QString sniffLastComponent(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The media types that a file's name (its last path component) gives.
// Thread-safe: the previews ask from workers and from the interface.
QList<QMimeType> sniffTypesOfName(const QString& fileName)
{
    const QMimeDatabase database;
    return database.mimeTypesForFileName(sniffLastComponent(fileName));
}

// "*.<suffix>" without a wildcard in the suffix: it matches a name by what
// follows one of its full stops, so by what follows its first one.
bool sniffSuffixGlob(const QString& glob)
{
    if (!glob.startsWith(QLatin1String("*.")) || glob.size() < 3)
        return false;
    for (const QChar c : QStringView(glob).mid(2)) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[') || c == QLatin1Char(']') ||
            c == QLatin1Char('\\'))
            return false;
    }
    return true;
}

// Every pattern of the database. The "globs2" lists of the data folders that
// the database is read from hold them all; without one, the types' own lists
// (which read each type's definition: a quarter of a second).
QSet<QString> sniffAllGlobs()
{
    QSet<QString> globs;
    const QStringList lists =
        QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("mime/globs2"));
    for (const QString& path : lists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        // "weight:type:pattern[:flags]"
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().trimmed().split(':');
            if (fields.size() >= 3 && !fields.first().startsWith('#'))
                globs.insert(QString::fromUtf8(fields.at(2)));
        }
    }
    if (!globs.isEmpty())
        return globs;
    for (const QMimeType& type : QMimeDatabase().allMimeTypes()) {
        for (const QString& glob : type.globPatterns())
            globs.insert(glob);
    }
    return globs;
}

// One expression of every other pattern of the database (names, prefixes,
// character classes), which a name's start may take part in; matched without
// regard to case, so that it finds at least what the database would.
const QRegularExpression& sniffOtherGlobs()
{
    static const QRegularExpression globs = [] {
        QStringList alternatives;
        for (const QString& glob : sniffAllGlobs()) {
            if (!sniffSuffixGlob(glob))
                alternatives.append(QRegularExpression::wildcardToRegularExpression(glob));
        }
        // No pattern: an expression that matches nothing.
        QRegularExpression expression(
            alternatives.isEmpty() ? QStringLiteral("(?!)")
                                   : QStringLiteral("(?:") + alternatives.join(QLatin1Char('|')) + QLatin1Char(')'),
            QRegularExpression::CaseInsensitiveOption);
        expression.optimize();
        return expression;
    }();
    return globs;
}

bool sniffIsTextByContent(TextFileSniff::NameType type, const QString& path)
{
    switch (type) {
    case TextFileSniff::NameType::Text:
        return true;
    case TextFileSniff::NameType::Unknown:
        return TextFileSniff::fileReadsAsText(path);
    case TextFileSniff::NameType::WebPage:
    case TextFileSniff::NameType::Other:
        break;
    }
    return false;
}

} // namespace

TextFileSniff::NameType TextFileSniff::NameTypes::of(const QString& fileName)
{
    const QString name = sniffLastComponent(fileName);
    if (sniffOtherGlobs().match(name).hasMatch())
        return typeOfName(name);
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    const QString ending = dot < 0 ? QString() : name.mid(dot);
    const auto known = m_byEnding.constFind(ending);
    if (known != m_byEnding.cend())
        return *known;
    const NameType type = typeOfName(name);
    m_byEnding.insert(ending, type);
    return type;
}

bool TextFileSniff::NameTypes::isText(const QString& path)
{
    return sniffIsTextByContent(of(path), path);
}

TextFileSniff::NameType TextFileSniff::typeOfName(const QString& fileName)
{
    const QList<QMimeType> types = sniffTypesOfName(fileName);
    bool allText = true;
    bool known = false;
    for (const QMimeType& type : types) {
        if (type.isDefault())
            continue;
        known = true;
        if (sniffIsWebPageType(type))
            return NameType::WebPage;
        allText = allText && sniffIsTextType(type);
    }
    if (!known)
        return NameType::Unknown;
    return allText ? NameType::Text : NameType::Other;
}

bool TextFileSniff::isCommaSeparated(const QString& fileName)
{
    const QList<QMimeType> types = sniffTypesOfName(fileName);
    return std::any_of(types.cbegin(), types.cend(),
                       [](const QMimeType& type) { return type.inherits(QStringLiteral("text/csv")); });
}

bool TextFileSniff::bytesReadAsText(QByteArrayView bytes, bool whole)
{
    if (bytes.isEmpty())
        return false;
    const auto startsWith = [bytes](QByteArrayView mark) { return bytes.startsWith(mark); };
    // The four-byte marks first: UTF-32 little endian begins as UTF-16's does.
    if (startsWith(QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return bytes.size() > 4 && sniffUtf32(bytes.sliced(4), whole, true);
    if (startsWith(QByteArrayView("\xFF\xFE\x00\x00", 4)))
        return bytes.size() > 4 && sniffUtf32(bytes.sliced(4), whole, false);
    if (startsWith(QByteArrayView("\xFE\xFF", 2)))
        return bytes.size() > 2 && sniffUtf16(bytes.sliced(2), whole, true);
    if (startsWith(QByteArrayView("\xFF\xFE", 2)))
        return bytes.size() > 2 && sniffUtf16(bytes.sliced(2), whole, false);
    if (startsWith(QByteArrayView("\xEF\xBB\xBF", 3)))
        return bytes.size() > 3 && sniffUtf8(bytes.sliced(3), whole);
    return sniffUtf8(bytes, whole);
}

bool TextFileSniff::fileReadsAsText(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(HeadBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return false;
    const bool whole = head.size() <= HeadBytes;
    return bytesReadAsText(QByteArrayView(head).first(qMin<qsizetype>(head.size(), HeadBytes)), whole);
}

bool TextFileSniff::isText(const QString& path)
{
    return sniffIsTextByContent(typeOfName(path), path);
}

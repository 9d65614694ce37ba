#include "core/reports/ReportTextLayer.h"

#include <QList>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>

namespace {

bool textLayerPresentationForm(char16_t c)
{
    return (c >= 0xFB00 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFE);
}

struct TextLayerToken
{
    qsizetype start = 0;
    QByteArray hex;
};

// The <hex> strings of a CMap line.
QList<TextLayerToken> textLayerTokens(const QByteArray& line)
{
    QList<TextLayerToken> tokens;
    qsizetype i = 0;
    while ((i = line.indexOf('<', i)) >= 0) {
        const qsizetype end = line.indexOf('>', i);
        if (end < 0)
            break;
        tokens.append({i, line.mid(i + 1, end - i - 1)});
        i = end + 1;
    }
    return tokens;
}

QString textLayerText(const QByteArray& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text.append(QChar(char16_t((uchar(bytes.at(i)) << 8) | uchar(bytes.at(i + 1)))));
    return text;
}

QByteArray textLayerHex(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex.append(QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper());
    return '<' + hex + '>';
}

// "<src> <dst>"
QByteArray textLayerCharLine(const QByteArray& line)
{
    const QList<TextLayerToken> tokens = textLayerTokens(line);
    if (tokens.size() != 2)
        return line;
    const QString mapped = textLayerText(tokens.at(1).hex);
    const QString plain = ReportTextLayer::plainLetters(mapped);
    if (plain == mapped)
        return line;
    return line.left(tokens.at(1).start) + textLayerHex(plain);
}

// "<lo> <hi> [<dst> ...]" or "<lo> <hi> <first dst>"; a range whose letters
// change is written as an array.
QByteArray textLayerRangeLine(const QByteArray& line)
{
    const QList<TextLayerToken> tokens = textLayerTokens(line);
    if (tokens.size() < 3)
        return line;
    QStringList mapped;
    if (line.contains('[')) {
        for (qsizetype i = 2; i < tokens.size(); ++i)
            mapped.append(textLayerText(tokens.at(i).hex));
    } else {
        bool ok = false;
        const uint lo = tokens.at(0).hex.toUInt(&ok, 16);
        const uint hi = ok ? tokens.at(1).hex.toUInt(&ok, 16) : 0;
        QString first = textLayerText(tokens.at(2).hex);
        if (!ok || hi < lo || hi - lo > 0xFFFF || first.isEmpty())
            return line;
        for (uint code = lo; code <= hi; ++code) {
            mapped.append(first);
            first.back() = QChar(char16_t(first.back().unicode() + 1));
        }
    }
    bool changed = false;
    QByteArray array = "[";
    for (const QString& text : std::as_const(mapped)) {
        const QString plain = ReportTextLayer::plainLetters(text);
        changed = changed || plain != text;
        array += textLayerHex(plain) + ' ';
    }
    if (!changed)
        return line;
    return '<' + tokens.at(0).hex + "> <" + tokens.at(1).hex + "> " + array + ']';
}

struct TextLayerEdit
{
    qsizetype position = 0;
    qsizetype length = 0;
    QByteArray replacement;
};

bool textLayerFail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace

QString ReportTextLayer::plainLetters(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text) {
        if (textLayerPresentationForm(c.unicode()))
            plain += QString(c).normalized(QString::NormalizationForm_KC);
        else
            plain += c;
    }
    return plain;
}

QByteArray ReportTextLayer::plainCMap(const QByteArray& cmap)
{
    QList<QByteArray> lines = cmap.split('\n');
    enum class Section { None, Chars, Ranges } section = Section::None;
    for (QByteArray& line : lines) {
        const QByteArray word = line.trimmed();
        if (word.endsWith("beginbfchar"))
            section = Section::Chars;
        else if (word.endsWith("beginbfrange"))
            section = Section::Ranges;
        else if (word == "endbfchar" || word == "endbfrange")
            section = Section::None;
        else if (section == Section::Chars)
            line = textLayerCharLine(line);
        else if (section == Section::Ranges)
            line = textLayerRangeLine(line);
    }
    return lines.join('\n');
}

bool ReportTextLayer::rewrite(QByteArray& pdf, QString* error)
{
    // The cross reference table: "startxref", its offset, "xref", "0 n" and n entries of 20 bytes.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return textLayerFail(error, QStringLiteral("no startxref"));
    qsizetype numberStart = startxref + 9;
    while (numberStart < pdf.size() && QChar::isSpace(uchar(pdf.at(numberStart))))
        ++numberStart;
    qsizetype numberEnd = numberStart;
    while (numberEnd < pdf.size() && std::isdigit(uchar(pdf.at(numberEnd))))
        ++numberEnd;
    bool ok = false;
    const qsizetype xref = pdf.mid(numberStart, numberEnd - numberStart).toLongLong(&ok);
    if (!ok || xref < 0 || xref >= startxref || !pdf.mid(xref).startsWith("xref"))
        return textLayerFail(error, QStringLiteral("no cross reference table at the startxref offset"));
    static const QRegularExpression sectionHead(QStringLiteral("^xref\\r?\\n0 (\\d+)\\r?\\n"));
    const QRegularExpressionMatch head = sectionHead.match(QString::fromLatin1(pdf.mid(xref, 32)));
    if (!head.hasMatch())
        return textLayerFail(error, QStringLiteral("the cross reference table is not one section from 0"));
    const qsizetype count = head.captured(1).toLongLong();
    const qsizetype entries = xref + head.capturedLength(0);
    if (count <= 0 || entries + count * 20 > startxref)
        return textLayerFail(error, QStringLiteral("the cross reference table is shorter than its count"));

    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(entries + i * 20, 20);
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        if (!ok || entry.at(10) != ' ' || entry.at(16) != ' ' || (entry.at(17) != 'n' && entry.at(17) != 'f'))
            return textLayerFail(error, QStringLiteral("a cross reference entry is malformed"));
        if (entry.at(17) == 'n' && offset >= xref)
            return textLayerFail(error, QStringLiteral("an object lies after the cross reference table"));
        offsets.append(entry.at(17) == 'n' ? offset : -1);
    }

    // The CMap streams, each "k 0 obj << /Length n >> stream" with its length written directly.
    static const QRegularExpression streamHead(
        QStringLiteral("^\\d+ \\d+ obj\\s*<<\\s*/Length (\\d+)\\s*>>\\s*stream\\r?\\n"));
    QList<TextLayerEdit> edits;
    for (const qsizetype offset : std::as_const(offsets)) {
        if (offset < 0)
            continue;
        const QRegularExpressionMatch match = streamHead.match(QString::fromLatin1(pdf.mid(offset, 80)));
        if (!match.hasMatch())
            continue;
        const qsizetype length = match.captured(1).toLongLong();
        const qsizetype content = offset + match.capturedLength(0);
        if (content + length > xref)
            return textLayerFail(error, QStringLiteral("a stream runs past the cross reference table"));
        const QByteArray cmap = pdf.mid(content, length);
        if (!cmap.startsWith("/CIDInit") || !cmap.contains("begincmap"))
            continue;
        const QByteArray plain = plainCMap(cmap);
        if (plain == cmap)
            continue;
        edits.append({offset + match.capturedStart(1), match.capturedLength(1), QByteArray::number(plain.size())});
        edits.append({content, length, plain});
    }
    if (edits.isEmpty())
        return true;

    std::sort(edits.begin(), edits.end(),
              [](const TextLayerEdit& a, const TextLayerEdit& b) { return a.position < b.position; });
    const auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        for (const TextLayerEdit& edit : std::as_const(edits)) {
            if (edit.position < offset)
                shift += edit.replacement.size() - edit.length;
        }
        return offset + shift;
    };
    QByteArray out;
    out.reserve(pdf.size() + 4096);
    qsizetype from = 0;
    for (const TextLayerEdit& edit : std::as_const(edits)) {
        out += pdf.mid(from, edit.position - from);
        out += edit.replacement;
        from = edit.position + edit.length;
    }
    out += pdf.mid(from, entries - from);
    for (qsizetype i = 0; i < count; ++i) {
        QByteArray entry = pdf.mid(entries + i * 20, 20);
        if (offsets.at(i) >= 0)
            entry.replace(0, 10, QByteArray::number(moved(offsets.at(i))).rightJustified(10, '0'));
        out += entry;
    }
    out += pdf.mid(entries + count * 20, numberStart - (entries + count * 20));
    out += QByteArray::number(moved(xref));
    out += pdf.mid(numberEnd);
    pdf = out;
    return true;
}

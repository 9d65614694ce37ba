/*
 * Reads, queries and rewrites a PDF held as bytes, working on byte ranges rather than on a parsed
 * tree. read() has to succeed first, since the lookups depend on the offsets and the table
 * position it stores. Lookups go from an object number through its offset to the object's body,
 * then to its dictionary and stream. The replace methods leave the stored bytes alone and only
 * queue edits at original positions, so lookups keep returning the original content until finish()
 * builds a new PDF with shifted offsets. The syntax helpers and the zlib wrappers hold no state.
 */
#include "core/reports/ReportPdfFile.h"

#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <limits>
#include <zlib.h>

namespace {

// Returns false in every case, so that a caller can set the reason and leave in one statement. A
// null error pointer drops the reason.
bool pdfFileFail(QString* error, const QString& reason)
{
    if (error)
        *error = reason;
    return false;
}

// The end of the dictionary or array that starts at i; -1 when it does not end.
qsizetype pdfCompoundEnd(const QByteArray& text, qsizetype i)
{
    // One counter serves both brackets and dictionaries: "[<</A 1>>]" goes 1, 2, 1, 0 and ends
    // after the last bracket. Matching of the two kinds is not checked.
    int depth = 0;
    while (i < text.size()) {
        const char c = text.at(i);
        // Strings are skipped whole, because brackets inside them are text and must not change the
        // depth.
        if (c == '(') {
            i = ReportPdfSyntax::stringEnd(text, i);
            if (i < 0)
                return -1;
            continue;
        }
        if (c == '<' && i + 1 < text.size() && text.at(i + 1) == '<') {
            ++depth;
            i += 2;
            continue;
        }
        if (c == '>' && i + 1 < text.size() && text.at(i + 1) == '>') {
            i += 2;
            if (--depth == 0)
                return i;
            continue;
        }
        // A hex string, as "<<" was handled above. Skipping past its own ">" matters in "<</ID
        // <41>>>", where the first ">" would otherwise be taken for half of the closing ">>".
        if (c == '<') {
            i = text.indexOf('>', i);
            if (i < 0)
                return -1;
            ++i;
            continue;
        }
        if (c == '[')
            ++depth;
        else if (c == ']' && --depth == 0)
            return i + 1;
        ++i;
    }
    return -1;
}

} // namespace

bool ReportPdfFile::read(const QByteArray& pdf, QString* error)
{
    m_pdf = pdf;
    m_offsets.clear();
    m_edits.clear();
    // "startxref", its offset, "xref", "0 n" and n entries of 20 bytes.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    // The last occurrence is used, as the keyword stands near the end of the file and the same
    // bytes may turn up earlier in stream data.
    if (startxref < 0)
        return pdfFileFail(error, QStringLiteral("no startxref"));
    qsizetype numberStart = startxref + 9;
    while (numberStart < pdf.size() && ReportPdfSyntax::isSpace(pdf.at(numberStart)))
        ++numberStart;
    qsizetype numberEnd = numberStart;
    while (numberEnd < pdf.size() && std::isdigit(uchar(pdf.at(numberEnd))))
        ++numberEnd;
    bool ok = false;
    const qsizetype xref = pdf.mid(numberStart, numberEnd - numberStart).toLongLong(&ok);
    if (!ok || xref < 0 || xref >= startxref || !pdf.mid(xref).startsWith("xref"))
        return pdfFileFail(error, QStringLiteral("no cross reference table at the startxref offset"));
    // With a single section that starts at 0, the index of an entry is its object number, which
    // m_offsets relies on.
    static const QRegularExpression sectionHead(QStringLiteral("^xref\\r?\\n0 (\\d+)\\r?\\n"));
    const QRegularExpressionMatch head = sectionHead.match(QString::fromLatin1(pdf.mid(xref, 32)));
    if (!head.hasMatch())
        return pdfFileFail(error, QStringLiteral("the cross reference table is not one section from 0"));
    const qsizetype count = head.captured(1).toLongLong();
    const qsizetype entries = xref + head.capturedLength(0);
    // The bound on the count also keeps count * 20 small, and the last test ensures that each
    // 20-byte entry read below lies before "startxref".
    if (count <= 0 || count > 0x7fffff || entries + count * 20 > startxref)
        return pdfFileFail(error, QStringLiteral("the cross reference table is shorter than its count"));
    for (qsizetype i = 0; i < count; ++i) {
        const QByteArray entry = pdf.mid(entries + i * 20, 20);
        const qsizetype offset = entry.left(10).toLongLong(&ok);
        // An entry such as "0000000015 00000 n" has spaces at 10 and 16 and its kind at 17; two
        // end-of-line bytes fill it up to 20.
        if (!ok || entry.at(10) != ' ' || entry.at(16) != ' ' || (entry.at(17) != 'n' && entry.at(17) != 'f'))
            return pdfFileFail(error, QStringLiteral("a cross reference entry is malformed"));
        // Objects have to start before the table: the lookups use m_xref as their upper limit, and
        // finish() copies everything up to the table before it rewrites the entries.
        if (entry.at(17) == 'n' && offset >= xref)
            return pdfFileFail(error, QStringLiteral("an object lies after the cross reference table"));
        m_offsets.append(entry.at(17) == 'n' ? offset : -1);
    }
    m_xref = xref;
    m_entries = entries;
    m_xrefNumberStart = numberStart;
    m_xrefNumberEnd = numberEnd;
    return true;
}

// Gives the position just after "n g obj" and its white space, or -1 for an unknown number, a free
// entry or a header that names another object. Latin-1 turns each byte into one character, so the
// matched length is a byte count: "12 0 obj" and a newline at offset 100 give 109.
qsizetype ReportPdfFile::objectBody(int object) const
{
    if (object < 0 || object >= m_offsets.size() || m_offsets.at(object) < 0)
        return -1;
    static const QRegularExpression objectHead(QStringLiteral("^(\\d+) \\d+ obj\\s*"));
    const qsizetype offset = m_offsets.at(object);
    const QRegularExpressionMatch head = objectHead.match(QString::fromLatin1(m_pdf.mid(offset, 32)));
    if (!head.hasMatch() || head.captured(1).toInt() != object)
        return -1;
    return offset + head.capturedLength(0);
}

QByteArray ReportPdfFile::dictionary(int object) const
{
    const qsizetype body = objectBody(object);
    if (body < 0 || !m_pdf.mid(body, 2).startsWith("<<"))
        return {};
    const qsizetype end = pdfCompoundEnd(m_pdf, body);
    return end < 0 || end > m_xref ? QByteArray() : m_pdf.mid(body, end - body);
}

// Accepts only digits followed by "endobj", so a dictionary or an array is refused. The outputs
// are written on success alone.
bool ReportPdfFile::integerObject(int object, qsizetype* start, qsizetype* size) const
{
    const qsizetype body = objectBody(object);
    if (body < 0)
        return false;
    qsizetype end = body;
    while (end < m_xref && std::isdigit(uchar(m_pdf.at(end))))
        ++end;
    qsizetype after = end;
    while (after < m_xref && ReportPdfSyntax::isSpace(m_pdf.at(after)))
        ++after;
    if (end == body || !m_pdf.mid(after, 6).startsWith("endobj"))
        return false;
    *start = body;
    *size = end - body;
    return true;
}

std::optional<ReportPdfFile::Stream> ReportPdfFile::stream(int object) const
{
    Stream stream;
    stream.dictionary = dictionary(object);
    if (stream.dictionary.isEmpty())
        return std::nullopt;
    const qsizetype dictionaryStart = objectBody(object);
    qsizetype i = dictionaryStart + stream.dictionary.size();
    while (i < m_xref && ReportPdfSyntax::isSpace(m_pdf.at(i)) && m_pdf.at(i) != '\n' && m_pdf.at(i) != '\r')
        ++i;
    if (i < m_xref && (m_pdf.at(i) == '\n' || m_pdf.at(i) == '\r'))
        ++i;
    if (!m_pdf.mid(i, 6).startsWith("stream"))
        return std::nullopt;
    i += 6;
    // The data starts right after one line end. Further bytes that look like line ends already
    // belong to the data and must be kept.
    if (m_pdf.mid(i, 2) == "\r\n")
        i += 2;
    else if (i < m_xref && (m_pdf.at(i) == '\n' || m_pdf.at(i) == '\r'))
        ++i;
    else
        return std::nullopt;
    stream.start = i;

    // The reference is tried first because "/Length 12 0 R" names object 12, not a length of 12
    // bytes.
    const int lengthObject = reference(stream.dictionary, "/Length");
    if (lengthObject >= 0) {
        if (!integerObject(lengthObject, &stream.lengthStart, &stream.lengthSize))
            return std::nullopt;
    } else {
        // The number must be followed by the next key or the end of the dictionary. The white
        // space required after the key keeps "/Length1" from matching.
        static const QRegularExpression direct(QStringLiteral("/Length\\s+(\\d+)\\s*(?=[/>])"));
        const QRegularExpressionMatch match = direct.match(QString::fromLatin1(stream.dictionary));
        if (!match.hasMatch())
            return std::nullopt;
        // The match counts from the start of the dictionary, while edits need positions in the
        // whole file.
        stream.lengthStart = dictionaryStart + match.capturedStart(1);
        stream.lengthSize = match.capturedLength(1);
    }
    bool ok = false;
    stream.length = m_pdf.mid(stream.lengthStart, stream.lengthSize).toLongLong(&ok);
    if (!ok || stream.length < 0 || stream.start + stream.length > m_xref)
        return std::nullopt;
    return stream;
}

// Queues the length's digits and the data as separate edits, because the digits may stand in
// another object. Going from 999 to 1000 bytes moves what follows both by two: one more digit and
// one more byte. The stream must come from stream() on the PDF now loaded, and replacing it twice
// makes finish() fail.
void ReportPdfFile::replaceData(const Stream& stream, const QByteArray& data)
{
    m_edits.append({stream.lengthStart, stream.lengthSize, QByteArray::number(data.size())});
    m_edits.append({stream.start, stream.length, data});
}

bool ReportPdfFile::replaceInDictionary(int object, const QByteArray& text, const QByteArray& replacement)
{
    // The search runs on the original dictionary, so a repeated call with the same text finds the
    // same range again, and the two edits then overlap.
    const qsizetype at = text.isEmpty() ? -1 : dictionary(object).indexOf(text);
    if (at < 0)
        return false;
    m_edits.append({objectBody(object) + at, text.size(), replacement});
    return true;
}

bool ReportPdfFile::finish(QByteArray& pdf, QString* error) const
{
    // A sorted copy lets edits be queued in any order and keeps this method const. The output
    // argument is assigned only at the end, so it stays untouched on failure.
    QList<Edit> edits = m_edits;
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.position < b.position; });
    for (qsizetype i = 1; i < edits.size(); ++i) {
        if (edits.at(i - 1).position + edits.at(i - 1).length > edits.at(i).position)
            return pdfFileFail(error, QStringLiteral("two edits of the PDF overlap"));
    }
    const auto moved = [&edits](qsizetype offset) {
        qsizetype shift = 0;
        for (const Edit& edit : std::as_const(edits)) {
            // An edit that starts exactly at the offset does not move it, since its bytes come
            // after that point. If 3 bytes at 200 become 5, offset 200 stays and 500 becomes 502.
            if (edit.position < offset)
                shift += edit.replacement.size() - edit.length;
        }
        return offset + shift;
    };
    QByteArray out;
    out.reserve(m_pdf.size() + 4096);
    qsizetype from = 0;
    for (const Edit& edit : std::as_const(edits)) {
        out += m_pdf.mid(from, edit.position - from);
        out += edit.replacement;
        from = edit.position + edit.length;
    }
    out += m_pdf.mid(from, m_entries - from);
    for (qsizetype i = 0; i < m_offsets.size(); ++i) {
        QByteArray entry = m_pdf.mid(m_entries + i * 20, 20);
        // Only the ten offset digits change, zero-padded so that the entry keeps its 20 bytes.
        // Free entries are copied as they are.
        if (m_offsets.at(i) >= 0)
            entry.replace(0, 10, QByteArray::number(moved(m_offsets.at(i))).rightJustified(10, '0'));
        out += entry;
    }
    const qsizetype tableEnd = m_entries + m_offsets.size() * 20;
    out += m_pdf.mid(tableEnd, m_xrefNumberStart - tableEnd);
    // The table itself has moved by the sum of the edits before it, so the number after
    // "startxref" is rewritten too; its digit count may change.
    out += QByteArray::number(moved(m_xref));
    out += m_pdf.mid(m_xrefNumberEnd);
    pdf = out;
    return true;
}

int ReportPdfFile::reference(const QByteArray& dictionary, const QByteArray& key)
{
    // The key is matched literally and the first hit counts, also inside a nested dictionary. The
    // lookahead refuses an "R" that begins a longer word.
    const QRegularExpression match(QRegularExpression::escape(QString::fromLatin1(key)) +
                                   QStringLiteral("\\s+(\\d+)\\s+\\d+\\s+R(?![A-Za-z])"));
    const QRegularExpressionMatch found = match.match(QString::fromLatin1(dictionary));
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

QByteArray ReportPdfFile::value(const QByteArray& dictionary, const QByteArray& key)
{
    qsizetype i = 0;
    while ((i = dictionary.indexOf(key, i)) >= 0) {
        const qsizetype after = i + key.size();
        // The key must end here: a search for "/Length" passes over "/Length1" and goes on behind
        // it.
        if (after < dictionary.size() && !ReportPdfSyntax::isDelimiter(dictionary.at(after))) {
            i = after;
            continue;
        }
        qsizetype start = after;
        while (start < dictionary.size() && ReportPdfSyntax::isSpace(dictionary.at(start)))
            ++start;
        if (start >= dictionary.size())
            return {};
        const char c = dictionary.at(start);
        if (c == '[' || dictionary.mid(start, 2) == "<<") {
            const qsizetype end = pdfCompoundEnd(dictionary, start);
            return end < 0 ? QByteArray() : dictionary.mid(start, end - start);
        }
        // Starting one character later keeps the slash of a name, so "/Type /Page" gives "/Page".
        // For "/Length 12 0 R" the result is just "12"; reference() handles those.
        qsizetype end = start + 1;
        while (end < dictionary.size() && !ReportPdfSyntax::isDelimiter(dictionary.at(end)))
            ++end;
        return dictionary.mid(start, end - start);
    }
    return {};
}

bool ReportPdfSyntax::isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// White space counts as a delimiter here, so one test finds the end of a name or number.
bool ReportPdfSyntax::isDelimiter(char c)
{
    return isSpace(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' || c == '{' || c == '}' ||
           c == '/' || c == '%';
}

qsizetype ReportPdfSyntax::stringEnd(const QByteArray& text, qsizetype i)
{
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text.at(i);
        // The escaped character is skipped, so in "(a\)b)" the first ")" does not close the
        // string. Unescaped pairs nest.
        if (c == '\\')
            ++i;
        else if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0)
            return i + 1;
    }
    return -1;
}

std::optional<QByteArray> ReportPdfFlate::inflate(const QByteArray& data)
{
    z_stream stream{};
    // zlib counts its input in a uInt, so larger data is refused instead of being cut by the cast
    // below.
    if (data.size() > qsizetype(std::numeric_limits<uInt>::max()) || inflateInit(&stream) != Z_OK)
        return std::nullopt;
    QByteArray out;
    QByteArray chunk(64 * 1024, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = uInt(chunk.size());
        status = ::inflate(&stream, Z_NO_FLUSH);
        // What zlib left unused in the chunk is subtracted, as the last round seldom fills it.
        out.append(chunk.constData(), chunk.size() - qsizetype(stream.avail_out));
        if (status == Z_BUF_ERROR && stream.avail_in == 0)
            break;
    }
    inflateEnd(&stream);
    // Only a complete stream counts. Truncated or damaged data gives nullopt, even when some
    // output was already produced.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return out;
}

QByteArray ReportPdfFlate::deflate(const QByteArray& data)
{
    // compressBound gives the worst case, so the buffer suffices for one call. compress2 then sets
    // size to the bytes written, and the buffer is cut to that. An empty result means failure,
    // because even empty input compresses to a few bytes.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return {};
    out.resize(qsizetype(size));
    return out;
}

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The objects of a PDF that Qt's writer made, read and edited in place: one
// cross reference table from object 0, each object written directly at its
// offset. Edits replace byte ranges; finish() writes them with the cross
// reference table moved by the bytes that changed.
class ReportPdfFile
{
public:
    struct Stream
    {
        qsizetype start = 0; // of the data
        qsizetype length = 0;
        QByteArray dictionary;
        // Where the length's number is written: in the dictionary or in an object of its own.
        qsizetype lengthStart = 0;
        qsizetype lengthSize = 0;
    };

    // Reads the cross reference table; false names the reason in *error.
    bool read(const QByteArray& pdf, QString* error);

    int objectCount() const { return int(m_offsets.size()); }
    // The dictionary of the object ("<< ... >>"); empty for another object or a free entry.
    QByteArray dictionary(int object) const;
    // The stream of the object; nullopt when it is none or runs past the table.
    std::optional<Stream> stream(int object) const;
    QByteArray data(const Stream& stream) const { return m_pdf.mid(stream.start, stream.length); }

    // Replaces the stream's data and its length.
    void replaceData(const Stream& stream, const QByteArray& data);
    // Replaces the first occurrence of a text in the object's dictionary; false when it has none.
    bool replaceInDictionary(int object, const QByteArray& text, const QByteArray& replacement);
    bool edited() const { return !m_edits.isEmpty(); }
    // The PDF with the edits; false when two edits overlap.
    bool finish(QByteArray& pdf, QString* error) const;

    // The object number of an indirect reference "n 0 R" after the key in the
    // dictionary ("/Key n 0 R"); -1 when there is none.
    static int reference(const QByteArray& dictionary, const QByteArray& key);
    // The value after the key up to the end of its dictionary or array; empty when absent.
    static QByteArray value(const QByteArray& dictionary, const QByteArray& key);

private:
    struct Edit
    {
        qsizetype position = 0;
        qsizetype length = 0;
        QByteArray replacement;
    };

    // The integer an object holds alone ("n 0 obj 123 endobj"): where its digits are.
    bool integerObject(int object, qsizetype* start, qsizetype* size) const;
    qsizetype objectBody(int object) const;

    QByteArray m_pdf;
    QList<qsizetype> m_offsets; // -1 for a free entry
    qsizetype m_xref = 0;
    qsizetype m_entries = 0;
    qsizetype m_xrefNumberStart = 0;
    qsizetype m_xrefNumberEnd = 0;
    QList<Edit> m_edits;
};

// The characters of PDF syntax, shared by the readers of objects and of content streams.
namespace ReportPdfSyntax {
bool isSpace(char c);
bool isDelimiter(char c);
// The end of the literal string that starts at i ("(" ... ")", nested, with escapes); -1 when it does not end.
qsizetype stringEnd(const QByteArray& text, qsizetype i);
} // namespace ReportPdfSyntax

// zlib streams of the FlateDecode filter.
namespace ReportPdfFlate {
std::optional<QByteArray> inflate(const QByteArray& data);
QByteArray deflate(const QByteArray& data);
} // namespace ReportPdfFlate

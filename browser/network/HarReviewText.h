#pragma once

// The rules that every review path over a HAR file shares: the consumer that
// takes one response body out of the reader, a streaming base64 check and
// decoder with bounded memory, textual MIME types, charsets, bounded display
// texts and safe download file names.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

class QIODevice;

// Takes the unescaped UTF-8 bytes of one entry's response text, piece by
// piece, then finish() once. False stops the read; the reason goes to *error.
class StreamBodyConsumer
{
public:
    virtual ~StreamBodyConsumer();
    virtual bool consume(QByteArrayView bytes, QString* error) = 0;
    virtual bool finish(QString* error) = 0;
};

// Checks standard base64 (white space anywhere, padded correctly or not at
// all) over the whole text, decodes it in batches of 65,536 characters to a
// device and keeps a bounded prefix of the decoded bytes and of the text.
class StreamingBase64
{
public:
    // A null device writes nothing; a limit of 0 keeps nothing.
    StreamingBase64(QIODevice* device, qint64 keptBytesLimit, qint64 keptCharactersLimit);

    bool consume(QByteArrayView bytes, QString* error);
    bool finish(QString* error);

    QByteArray keptBytes() const { return m_keptBytes; }
    QByteArray keptCharacters() const { return m_keptCharacters; }
    bool bytesTruncated() const { return m_bytesTruncated; }
    bool charactersTruncated() const { return m_charactersTruncated; }

private:
    bool consumeCharacters(QStringView characters, QString* error);
    bool decodeEncoded(QByteArrayView encoded, QString* error);
    bool invalid(QString* error);

    QIODevice* m_device;
    qint64 m_keptBytesLimit;
    qint64 m_keptCharactersLimit;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QByteArray m_pending;
    QByteArray m_keptBytes;
    QByteArray m_keptCharacters;
    qint64 m_dataCount = 0;
    qint64 m_paddingCount = 0;
    bool m_paddingSeen = false;
    bool m_bytesTruncated = false;
    bool m_charactersTruncated = false;
};

// True when the UTF-8 decoder met no invalid sequence and its input did not
// end inside a character; the decoder is spent afterwards.
bool utf8EndedWhole(QStringDecoder& decoder);
bool isTextualMimeType(const QString& mimeType);
// The charset parameter of a MIME type; empty when it has none.
QString charsetFromMimeType(const QString& mimeType);
// Cut to `limit` code units (the last one an ellipsis when limit > 1), every
// control character replaced by U+FFFD.
QString boundedPlainText(const QString& text, qint64 limit, bool* truncated = nullptr);
// Cut to 131,072 code units; control and direction characters replaced by
// U+FFFD, tab and line breaks kept.
QString boundedRawPlainText(const QString& text, bool* truncated);
// A file name for saving a response body of this URL and MIME type.
QString safeResponseFileName(const QString& url, const QString& mimeType, bool captureTruncated);

namespace HarReviewLimits {
constexpr qint64 RawTextCharacters = 131072;
} // namespace HarReviewLimits

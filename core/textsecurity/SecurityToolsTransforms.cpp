// The hash, decode and encode and plain text operations of SecurityTools.

#include "core/textsecurity/SecurityAnalyzer.h"
#include "core/textsecurity/SecurityTools.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <optional>

namespace {

// Strict UTF-8: no malformed, overlong or truncated sequence, no encoded
// surrogate, nothing above U+10FFFF. A byte-order mark at the start is dropped.
std::optional<QString> decodeUtf8Text(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error; otherwise the decoder would keep its
    // bytes and wait for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    // decode() returns a lazy object, and storing it in a QString runs the conversion. With auto
    // here, hasError() would be asked before anything was decoded.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Takes the whole UTF-16 unit, so the test comes before any narrowing: U+0141 cut down to one byte
// would look like 'A'.
bool isHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Like the other decoders here, reports failure through error alone. An empty return without an
// error is a valid result, for instance for a text of white space only.
QString decodeBase64Text(const QString& text, QString* error)
{
    QByteArray kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        // White space is dropped, so Base64 wrapped over several lines is accepted.
        if (c.isSpace())
            continue;
        const char16_t u = c.unicode();
        // Only the standard alphabet passes; '-' and '_' of the URL variant are refused.
        if ((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'+' ||
            u == u'/' || u == u'=') {
            kept.append(char(u));
            continue;
        }
        *error = SecurityTools::tr("Selected text is not valid Base64.");
        return {};
    }
    const auto decoded =
        QByteArray::fromBase64Encoding(kept, QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok) {
        *error = SecurityTools::tr("Selected text is not valid Base64.");
        return {};
    }
    QByteArray unpadded = kept;
    while (unpadded.endsWith('='))
        unpadded.chop(1);
    // Encoding the bytes again exposes stray bits in the last digit: "QQ==" and "QR==" both decode
    // to "A", but "A" encodes to "QQ", so "QR==" is refused. Padding is left out on both sides, so
    // its absence is no mismatch here.
    if (decoded.decoded.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals) != unpadded) {
        *error = SecurityTools::tr("Selected text is not valid canonical Base64.");
        return {};
    }
    const auto decodedText = decodeUtf8Text(decoded.decoded);
    if (!decodedText) {
        *error = SecurityTools::tr("Decoded Base64 data is not valid UTF-8 text.");
        return {};
    }
    return *decodedText;
}

QString decodeUrlText(const QString& text, QString* error)
{
    // Works on bytes, since an escape stands for a byte and not a character. Characters that are
    // not escaped pass through unchanged, and '+' stays a plus sign.
    const QByteArray bytes = text.toUtf8();
    QByteArray decoded;
    decoded.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c != '%') {
            decoded.append(c);
            continue;
        }
        // Both digits must lie inside the array: in "a%4" the sign is at 1 and the size is 3, so 1
        // + 2 >= 3 and the escape is incomplete.
        if (i + 2 >= bytes.size()) {
            *error = SecurityTools::tr("URL-encoded text contains an incomplete percent escape.");
            return {};
        }
        const int high = hexValue(bytes.at(i + 1));
        const int low = hexValue(bytes.at(i + 2));
        if (high < 0 || low < 0) {
            *error = SecurityTools::tr("URL-encoded text contains an invalid percent escape.");
            return {};
        }
        // For "%C3" high is 12 and low is 3, giving byte 195.
        decoded.append(char(high * 16 + low));
        // Passes the two digits; the loop's own step passes the percent sign.
        i += 2;
    }
    // Checked only once all bytes are joined, because one character may span several escapes:
    // "%C3%A9" gives a single "é".
    const auto decodedText = decodeUtf8Text(decoded);
    if (!decodedText) {
        *error = SecurityTools::tr("URL-decoded data is not valid UTF-8 text.");
        return {};
    }
    return *decodedText;
}

QString decodeHexText(const QString& text, QString* error)
{
    QByteArray digits;
    digits.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace())
            continue;
        // Needed because fromHex silently skips characters that are not digits and would decode a
        // damaged text as if it were whole.
        if (!isHexDigit(c.unicode())) {
            *error = SecurityTools::tr("Selected text contains a non-hexadecimal character.");
            return {};
        }
        digits.append(char(c.unicode()));
    }
    // fromHex would take an odd count as lacking a leading zero, turning "414" into the bytes 04
    // 14.
    if (digits.size() % 2 != 0) {
        *error = SecurityTools::tr("Hexadecimal text must contain an even number of digits.");
        return {};
    }
    const auto decodedText = decodeUtf8Text(QByteArray::fromHex(digits));
    if (!decodedText) {
        *error = SecurityTools::tr("Decoded hexadecimal data is not valid UTF-8 text.");
        return {};
    }
    return *decodedText;
}

QString removeWhiteSpace(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            kept.append(c);
    }
    return kept;
}

} // namespace

QString SecurityTools::securityTextTransform(const QString& text, int operation) const
{
    // An empty return can also be a genuine result; securityTextTransformResult tells the two
    // apart.
    if (overTransformLimit(text))
        return QString();
    switch (operation) {
    case 0:
        return SecurityAnalyzer::defangText(text);
    case 1:
        return SecurityAnalyzer::refangText(text);
    case 2:
        // Trims both ends and turns each inner run of white space, line breaks included, into one
        // space: " a\n\n b " becomes "a b".
        return text.simplified();
    case 3:
        return removeWhiteSpace(text);
    default:
        return text;
    }
}

SecurityResultMap SecurityTools::securityTextTransformResult(const QString& text, int operation) const
{
    // Must come before the call below, which returns the text unchanged for an unknown code and
    // would make it look like a success. A code added to the switch above needs this range
    // widened.
    if (operation < 0 || operation > 3) {
        return {{SecurityResult::Valid, false},
                {SecurityResult::Result, QString()},
                {SecurityResult::Error, tr("Unsupported text transformation.")},
                {SecurityResult::ErrorCode, QStringLiteral("unsupported_operation")}};
    }
    // Without this test, the empty string returned for an oversized text would be reported as a
    // success.
    if (overTransformLimit(text))
        return transformLimitError(text);
    return SecurityResult::success(securityTextTransform(text, operation));
}

SecurityResultMap SecurityTools::securityHashTransform(const QString& text, int operation) const
{
    if (overTransformLimit(text))
        return transformLimitError(text);
    // Indexed by the operation code, so the order is part of the interface, and the range test
    // below must match the number of entries.
    static const QCryptographicHash::Algorithm algorithms[] = {QCryptographicHash::Md5, QCryptographicHash::Sha1,
                                                               QCryptographicHash::Sha256, QCryptographicHash::Sha512};
    if (operation < 0 || operation > 3)
        return SecurityResult::failure(tr("Unsupported hash algorithm."));
    return SecurityResult::success(
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), algorithms[operation]).toHex()));
}

SecurityResultMap SecurityTools::securityDecodeEncodeTransform(const QString& text, int operation) const
{
    // Limits the input only; the result may be larger, as hexadecimal encoding doubles the byte
    // count.
    if (overTransformLimit(text))
        return transformLimitError(text);
    QString error;
    QString result;
    switch (operation) {
    case 0:
        result = decodeBase64Text(text, &error);
        break;
    case 1:
        // Encoding cannot fail and leaves error empty; its output is plain ASCII, so fromLatin1
        // loses nothing.
        result = QString::fromLatin1(text.toUtf8().toBase64());
        break;
    case 2:
        result = decodeUrlText(text, &error);
        break;
    case 3:
        // Everything but the unreserved characters of RFC 3986, in uppercase escapes.
        result = QString::fromLatin1(text.toUtf8().toPercentEncoding());
        break;
    case 4:
        result = decodeHexText(text, &error);
        break;
    case 5:
        result = QString::fromLatin1(text.toUtf8().toHex());
        break;
    default:
        return SecurityResult::failure(tr("Unsupported decode or encode operation."));
    }
    // The message decides, not the result, because decoding may rightly give an empty text.
    if (!error.isEmpty())
        return SecurityResult::failure(error);
    return SecurityResult::success(result);
}

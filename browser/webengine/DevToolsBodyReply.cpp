/*
 * Parses a DevTools message and decodes the body it carries, keeping a large body out of the JSON
 * parser. read() cuts the body text out and parses what is left, recording the cut as offsets into
 * the original bytes. body() takes those same bytes again, so the caller has to keep them
 * unchanged between the two calls. Without a cut, the body comes from the parsed result object
 * instead.
 */
#include "browser/webengine/DevToolsBodyReply.h"

#include "browser/webengine/DevToolsFrameReader.h"

#include <QJsonDocument>

#include <array>

namespace DevToolsBodyReply {

bool read(const QByteArray& bytes, Message* message, qsizetype largeMessageBytes)
{
    qsizetype begin = -1;
    qsizetype end = -1;
    QJsonParseError error;
    QJsonDocument document;
    if (bytes.size() >= largeMessageBytes && findResultBody(bytes, &begin, &end)) {
        QByteArray rest;
        // The cut runs from after the opening quote up to the closing one, so both quotes stay and
        // the rest is still valid JSON: {"result":{"body":"QUJD"}} is parsed as
        // {"result":{"body":""}}.
        rest.reserve(bytes.size() - (end - begin));
        rest.append(QByteArrayView(bytes).first(begin));
        rest.append(QByteArrayView(bytes).sliced(end));
        document = QJsonDocument::fromJson(rest, &error);
        message->bodyBegin = begin;
        message->bodyEnd = end;
    } else {
        document = QJsonDocument::fromJson(bytes, &error);
    }
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    message->object = document.object();
    return true;
}

QByteArray body(const QByteArray& bytes, const Message& message, const QJsonObject& result)
{
    const bool base64 = result.value(QStringLiteral("base64Encoded")).toBool();
    if (message.bodyCut())
        return decodeBody(QByteArrayView(bytes).sliced(message.bodyBegin, message.bodyEnd - message.bodyBegin), base64);
    return decodeBody(result.value(QStringLiteral("body")).toString().toUtf8(), base64);
}

// Strings are skipped whole, so a key inside another string is never taken
// for it.
bool findResultBody(QByteArrayView text, qsizetype* begin, qsizetype* end)
{
    // Depth 1 is the message object and depth 2 the value of its "result". Deeper brackets are
    // only counted, so a "body" key further down cannot match.
    constexpr int kTrackedDepth = 3;
    QByteArrayView keys[kTrackedDepth];
    bool inObject[kTrackedDepth] = {};
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '{' || c == '[') {
            ++depth;
            if (depth < kTrackedDepth) {
                inObject[depth] = c == '{';
                // A new container starts without a key, so the last key of an earlier sibling is
                // not taken for one of its own.
                keys[depth] = {};
            }
        } else if (c == '}' || c == ']') {
            // More closing than opening brackets: no JSON text.
            if (--depth < 0)
                return false;
        } else if (c == '"') {
            qsizetype close = i + 1;
            for (;;) {
                close = text.indexOf('"', close);
                if (close < 0)
                    return false;
                // An odd run of backslashes escapes the quote, an even one only escapes itself: \"
                // goes on, \\" ends the string. The count stops at the opening quote at the
                // latest, so it cannot run off the front.
                qsizetype backslashes = 0;
                while (text[close - 1 - backslashes] == '\\')
                    ++backslashes;
                if (backslashes % 2 == 0)
                    break;
                ++close;
            }
            const QByteArrayView string = text.sliced(i + 1, close - i - 1);
            qsizetype next = close + 1;
            while (next < text.size() &&
                   (text[next] == ' ' || text[next] == '\t' || text[next] == '\n' || text[next] == '\r'))
                ++next;
            const bool isKey = next < text.size() && text[next] == ':';
            if (isKey && depth < kTrackedDepth) {
                keys[depth] = string;
            } else if (!isKey && depth == 2 && inObject[1] && inObject[2] && keys[1] == "result" && keys[2] == "body") {
                // An escaped body needs the JSON parser to unescape it, so nothing is cut and
                // read() parses the whole message.
                if (string.contains('\\'))
                    return false;
                *begin = i + 1;
                *end = close;
                return true;
            }
            i = close;
        }
    }
    return false;
}

bool decodeStrictBase64(QByteArrayView text, QByteArray* out)
{
    static const auto table = [] {
        std::array<qint8, 128> values;
        values.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            values[uchar(alphabet[i])] = qint8(i);
        return values;
    }();
    if (text.size() % 4 != 0)
        return false;
    qsizetype padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    const qsizetype dataChars = text.size() - padding;
    // Three data characters give 9 / 4 = 2 bytes, two give 1: QUI= has the values 16, 20 and 8,
    // which make the group 0x414200 and the bytes AB.
    QByteArray bytes(dataChars * 3 / 4, Qt::Uninitialized);
    adviseHugePages(bytes);
    const uchar* in = reinterpret_cast<const uchar*>(text.data());
    char* outBytes = bytes.data();
    auto value = [&](qsizetype i) -> int {
        const uchar c = in[i];
        // Bytes from 128 on would index past the table.
        return c < 128 ? table[c] : -1;
    };
    qsizetype i = 0;
    for (; i + 4 <= dataChars; i += 4) {
        const int a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
        // One -1 makes the whole OR negative, so a single test covers four characters. That
        // includes a '=' before the end.
        if ((a | b | c | d) < 0)
            return false;
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6 | quint32(d);
        *outBytes++ = char(group >> 16);
        *outBytes++ = char(group >> 8);
        *outBytes++ = char(group);
    }
    const qsizetype tail = dataChars - i;
    if (tail == 1)
        return false;
    if (tail >= 2) {
        const int a = value(i), b = value(i + 1), c = tail == 3 ? value(i + 2) : 0;
        if ((a | b | c) < 0)
            return false;
        const quint32 group = quint32(a) << 18 | quint32(b) << 12 | quint32(c) << 6;
        *outBytes++ = char(group >> 16);
        if (tail == 3)
            *outBytes++ = char(group >> 8);
    }
    *out = std::move(bytes);
    return true;
}

// Anything but well-formed base64 goes through QByteArray::fromBase64, which
// is several times slower on large bodies.
QByteArray decodeBody(QByteArrayView text, bool base64)
{
    if (!base64)
        return text.toByteArray();
    QByteArray bytes;
    if (decodeStrictBase64(text, &bytes))
        return bytes;
    return QByteArray::fromBase64Encoding(text.toByteArray()).decoded;
}

} // namespace DevToolsBodyReply

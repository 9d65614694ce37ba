#include "browser/webengine/DevToolsTarget.h"

#include <QJsonDocument>

#include <array>

namespace {

// Messages from this size on are searched for a body string to cut out.
constexpr qsizetype kLargeMessageBytes = 64 * 1024;

// Finds the bytes of "result"."body" in a reply when that string holds no
// escape sequence (a base64 body never does). Strings are skipped whole, so a
// key inside another string is never taken for it.
bool findResultBody(QByteArrayView text, qsizetype* begin, qsizetype* end)
{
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
                keys[depth] = {};
            }
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '"') {
            qsizetype close = i + 1;
            for (;;) {
                close = text.indexOf('"', close);
                if (close < 0)
                    return false;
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

// Decodes well-formed base64 (length a multiple of four, padding only at the
// end) straight from the message's bytes; anything else goes through
// QByteArray::fromBase64, which is several times slower on large bodies.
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
    QByteArray bytes(dataChars * 3 / 4, Qt::Uninitialized);
    adviseHugePages(bytes);
    const uchar* in = reinterpret_cast<const uchar*>(text.data());
    char* outBytes = bytes.data();
    auto value = [&](qsizetype i) -> int {
        const uchar c = in[i];
        return c < 128 ? table[c] : -1;
    };
    qsizetype i = 0;
    for (; i + 4 <= dataChars; i += 4) {
        const int a = value(i), b = value(i + 1), c = value(i + 2), d = value(i + 3);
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

QByteArray decodeBody(QByteArrayView text, bool base64)
{
    if (!base64)
        return text.toByteArray();
    QByteArray bytes;
    if (decodeStrictBase64(text, &bytes))
        return bytes;
    return QByteArray::fromBase64Encoding(text.toByteArray()).decoded;
}

} // namespace

DevToolsTarget::DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent)
    : QObject(parent), m_targetId(targetId), m_socketUrl(socketUrl)
{
    // Response bodies of many megabytes arrive as one text message.
    m_socket.setMaximumMessageSize(1024LL * 1024 * 1024);
    connect(&m_socket, &DevToolsSocket::connected, this, &DevToolsTarget::opened);
    connect(&m_socket, &DevToolsSocket::disconnected, this, [this] {
        failPending(QStringLiteral("DevTools connection closed"));
        emit closed();
    });
    connect(&m_socket, &DevToolsSocket::messageReceived, this, &DevToolsTarget::onMessage);
}

DevToolsTarget::~DevToolsTarget()
{
    m_socket.disconnect(this);
    m_socket.abort();
    failPending(QStringLiteral("DevTools connection closed"));
}

void DevToolsTarget::open()
{
    m_socket.open(m_socketUrl);
}

void DevToolsTarget::send(const QString& method, const QJsonObject& params, Reply reply)
{
    sendCommand(method, params, {std::move(reply), {}});
}

void DevToolsTarget::sendForBody(const QString& method, const QJsonObject& params, BodyReply reply)
{
    sendCommand(method, params, {{}, std::move(reply)});
}

qint64 DevToolsTarget::sendCommand(const QString& method, const QJsonObject& params, Pending pending)
{
    const qint64 id = m_nextCommandId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    const bool wantsReply = pending.reply || pending.bodyReply;
    if (wantsReply)
        m_pending.insert(id, std::move(pending));
    if (!m_socket.sendText(QJsonDocument(message).toJson(QJsonDocument::Compact)) && wantsReply) {
        const Pending failed = m_pending.take(id);
        const QString error = QStringLiteral("DevTools connection is not open");
        if (failed.reply)
            failed.reply({}, error);
        else if (failed.bodyReply)
            failed.bodyReply({}, {}, error);
    }
    return id;
}

void DevToolsTarget::onMessage(const QByteArray& message)
{
    // A large body is never turned into a JSON value: the message is parsed
    // without it and the body's text decoded straight from the message.
    qsizetype bodyBegin = -1;
    qsizetype bodyEnd = -1;
    const bool bodyCut = message.size() >= kLargeMessageBytes && findResultBody(message, &bodyBegin, &bodyEnd);
    QJsonObject object;
    if (bodyCut) {
        QByteArray rest;
        rest.reserve(message.size() - (bodyEnd - bodyBegin));
        rest.append(QByteArrayView(message).first(bodyBegin));
        rest.append(QByteArrayView(message).sliced(bodyEnd));
        object = QJsonDocument::fromJson(rest).object();
    } else {
        object = QJsonDocument::fromJson(message).object();
    }
    if (object.contains(QStringLiteral("id"))) {
        const Pending pending = m_pending.take(object.value(QStringLiteral("id")).toInteger());
        if (!pending.reply && !pending.bodyReply)
            return;
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        if (!error.isEmpty()) {
            const QString text =
                error.value(QStringLiteral("message")).toString(QStringLiteral("DevTools command failed"));
            if (pending.reply)
                pending.reply({}, text);
            else
                pending.bodyReply({}, {}, text);
            return;
        }
        QJsonObject result = object.value(QStringLiteral("result")).toObject();
        if (pending.reply) {
            pending.reply(result, QString());
            return;
        }
        const bool base64 = result.value(QStringLiteral("base64Encoded")).toBool();
        QByteArray body;
        if (bodyCut)
            body = decodeBody(QByteArrayView(message).sliced(bodyBegin, bodyEnd - bodyBegin), base64);
        else
            body = decodeBody(result.value(QStringLiteral("body")).toString().toUtf8(), base64);
        result.remove(QStringLiteral("body"));
        pending.bodyReply(result, std::move(body), QString());
        return;
    }
    const QString method = object.value(QStringLiteral("method")).toString();
    if (!method.isEmpty())
        emit event(method, object.value(QStringLiteral("params")).toObject());
}

void DevToolsTarget::failPending(const QString& error)
{
    const auto pending = std::exchange(m_pending, {});
    for (const Pending& waiting : pending) {
        if (waiting.reply)
            waiting.reply({}, error);
        else if (waiting.bodyReply)
            waiting.bodyReply({}, {}, error);
    }
}

#include "browser/webengine/DevToolsTarget.h"

#include <QJsonDocument>

#include <array>

namespace {

// Messages from this size on are searched for a body string to cut out.
constexpr qsizetype kLargeMessageChars = 64 * 1024;

// Finds the characters of "result"."body" in a reply when that string holds no
// escape sequence (a base64 body never does). Strings are skipped whole, so a
// key inside another string is never taken for it.
bool findResultBody(QStringView text, qsizetype* begin, qsizetype* end)
{
    constexpr int kTrackedDepth = 3;
    QStringView keys[kTrackedDepth];
    bool inObject[kTrackedDepth] = {};
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('{') || c == QLatin1Char('[')) {
            ++depth;
            if (depth < kTrackedDepth) {
                inObject[depth] = c == QLatin1Char('{');
                keys[depth] = {};
            }
        } else if (c == QLatin1Char('}') || c == QLatin1Char(']')) {
            --depth;
        } else if (c == QLatin1Char('"')) {
            qsizetype close = i + 1;
            for (;;) {
                close = text.indexOf(QLatin1Char('"'), close);
                if (close < 0)
                    return false;
                qsizetype backslashes = 0;
                while (text[close - 1 - backslashes] == QLatin1Char('\\'))
                    ++backslashes;
                if (backslashes % 2 == 0)
                    break;
                ++close;
            }
            const QStringView string = text.sliced(i + 1, close - i - 1);
            qsizetype next = close + 1;
            while (next < text.size() && text[next].isSpace())
                ++next;
            const bool isKey = next < text.size() && text[next] == QLatin1Char(':');
            if (isKey && depth < kTrackedDepth) {
                keys[depth] = string;
            } else if (!isKey && depth == 2 && inObject[1] && inObject[2] && keys[1] == QLatin1String("result") &&
                       keys[2] == QLatin1String("body")) {
                if (string.contains(QLatin1Char('\\')))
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
// end) straight from the message's characters; anything else goes through
// QByteArray::fromBase64, which is several times slower on large bodies.
bool decodeStrictBase64(QStringView text, QByteArray* out)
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
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == QLatin1Char('='))
        ++padding;
    const qsizetype dataChars = text.size() - padding;
    QByteArray bytes(dataChars * 3 / 4, Qt::Uninitialized);
    const char16_t* in = text.utf16();
    char* outBytes = bytes.data();
    auto value = [&](qsizetype i) -> int {
        const char16_t c = in[i];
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

QByteArray decodeBody(QStringView text, bool base64)
{
    if (!base64)
        return text.toUtf8();
    QByteArray bytes;
    if (decodeStrictBase64(text, &bytes))
        return bytes;
    return QByteArray::fromBase64Encoding(text.toLatin1()).decoded;
}

} // namespace

DevToolsTarget::DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent)
    : QObject(parent), m_targetId(targetId), m_socketUrl(socketUrl)
{
    // Response bodies of many megabytes arrive as one text message.
    m_socket.setMaxAllowedIncomingMessageSize(1024LL * 1024 * 1024);
    m_socket.setMaxAllowedIncomingFrameSize(1024LL * 1024 * 1024);
    connect(&m_socket, &QWebSocket::connected, this, &DevToolsTarget::opened);
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        failPending(QStringLiteral("DevTools connection closed"));
        emit closed();
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &DevToolsTarget::onMessage);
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
    if (m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))) <= 0 &&
        wantsReply) {
        const Pending failed = m_pending.take(id);
        const QString error = QStringLiteral("DevTools connection is not open");
        if (failed.reply)
            failed.reply({}, error);
        else if (failed.bodyReply)
            failed.bodyReply({}, {}, error);
    }
    return id;
}

void DevToolsTarget::onMessage(const QString& message)
{
    // A large body is never turned into a JSON value: the message is parsed
    // without it and the body's text decoded straight from the message.
    qsizetype bodyBegin = -1;
    qsizetype bodyEnd = -1;
    const bool bodyCut = message.size() >= kLargeMessageChars && findResultBody(message, &bodyBegin, &bodyEnd);
    QJsonObject object;
    if (bodyCut) {
        QString rest;
        rest.reserve(message.size() - (bodyEnd - bodyBegin));
        rest.append(QStringView(message).first(bodyBegin));
        rest.append(QStringView(message).sliced(bodyEnd));
        object = QJsonDocument::fromJson(rest.toUtf8()).object();
    } else {
        object = QJsonDocument::fromJson(message.toUtf8()).object();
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
            body = decodeBody(QStringView(message).sliced(bodyBegin, bodyEnd - bodyBegin), base64);
        else
            body = decodeBody(result.value(QStringLiteral("body")).toString(), base64);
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

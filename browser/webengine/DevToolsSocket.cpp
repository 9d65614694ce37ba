#include "browser/webengine/DevToolsSocket.h"

#include <QCryptographicHash>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QRandomGenerator>

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcDevToolsSocket, "quorvex.browser.webengine.socket")

namespace {

enum Opcode : quint8 {
    OpContinuation = 0x0,
    OpText = 0x1,
    OpBinary = 0x2,
    OpClose = 0x8,
    OpPing = 0x9,
    OpPong = 0xA,
};

constexpr qsizetype kMaximumHandshakeBytes = 16 * 1024;

QByteArray acceptKeyFor(const QByteArray& key)
{
    return QCryptographicHash::hash(key + QByteArrayLiteral("258EAFA5-E914-47DA-95CA-C5AB0DC85B11"),
                                    QCryptographicHash::Sha1)
        .toBase64();
}

} // namespace

void adviseHugePages(QByteArray& buffer)
{
    constexpr qsizetype kMinimumBytes = 8 * 1024 * 1024;
    if (buffer.capacity() < kMinimumBytes)
        return;
    const quintptr pageSize = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = (quintptr(buffer.data()) + pageSize - 1) & ~(pageSize - 1);
    const quintptr end = (quintptr(buffer.data()) + quintptr(buffer.capacity())) & ~(pageSize - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

DevToolsSocket::DevToolsSocket(QObject* parent) : QObject(parent)
{
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::connected, this, &DevToolsSocket::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &DevToolsSocket::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &DevToolsSocket::closed);
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_state == State::Connecting || m_state == State::Handshake)
            qCInfo(lcDevToolsSocket) << "DevTools connection failed:" << m_socket.errorString();
        closed();
    });
}

DevToolsSocket::~DevToolsSocket()
{
    // Nothing of a half-destroyed object runs on the socket's last signals.
    m_socket.disconnect(this);
    m_socket.abort();
}

void DevToolsSocket::open(const QUrl& url)
{
    if (m_state != State::Closed)
        return;
    if (url.scheme() != QLatin1String("ws") || url.host().isEmpty()) {
        qCWarning(lcDevToolsSocket) << "Not a ws:// address:" << url;
        m_state = State::Connecting;
        QMetaObject::invokeMethod(this, &DevToolsSocket::closed, Qt::QueuedConnection);
        return;
    }
    m_url = url;
    m_state = State::Connecting;
    m_socket.connectToHost(url.host(), quint16(url.port(80)));
}

void DevToolsSocket::abort()
{
    m_socket.abort();
    closed();
}

void DevToolsSocket::onConnected()
{
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator::global()->generate(nonce.begin(), nonce.end());
    m_key = nonce.toBase64();
    QString target = m_url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    if (m_url.hasQuery())
        target += QLatin1Char('?') + m_url.query(QUrl::FullyEncoded);
    const QByteArray request = "GET " + target.toLatin1() + " HTTP/1.1\r\nHost: " + m_url.host().toLatin1() + ':' +
                               QByteArray::number(m_url.port(80)) +
                               "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: " + m_key +
                               "\r\nSec-WebSocket-Version: 13\r\n\r\n";
    m_state = State::Handshake;
    m_socket.write(request);
}

void DevToolsSocket::onReadyRead()
{
    m_input.append(m_socket.readAll());
    if (m_state == State::Handshake && !readHandshake())
        return;
    if (m_state == State::Open || m_state == State::Closing)
        readFrames();
    if (m_inputOffset > 0) {
        m_input.remove(0, m_inputOffset);
        m_inputOffset = 0;
    }
}

bool DevToolsSocket::readHandshake()
{
    const qsizetype end = m_input.indexOf("\r\n\r\n");
    if (end < 0) {
        if (m_input.size() > kMaximumHandshakeBytes)
            fail(QStringLiteral("handshake answer too long"));
        return false;
    }
    const QList<QByteArray> lines = m_input.first(end).split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    bool accepted = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0 && line.first(colon).trimmed().toLower() == "sec-websocket-accept")
            accepted = line.mid(colon + 1).trimmed() == acceptKeyFor(m_key);
    }
    if (status.value(1) != "101" || !accepted) {
        fail(QStringLiteral("handshake refused: ") + QString::fromLatin1(lines.value(0).trimmed()));
        return false;
    }
    m_inputOffset = end + 4;
    m_state = State::Open;
    emit connected();
    return m_state == State::Open;
}

bool DevToolsSocket::readFrames()
{
    while (m_state == State::Open || m_state == State::Closing) {
        const char* data = m_input.constData() + m_inputOffset;
        const qsizetype available = m_input.size() - m_inputOffset;
        if (!m_inFrame) {
            if (available < 2)
                return true;
            const quint8 first = quint8(data[0]);
            const quint8 second = quint8(data[1]);
            qsizetype headerSize = 2;
            qint64 length = second & 0x7F;
            if (length == 126)
                headerSize += 2;
            else if (length == 127)
                headerSize += 8;
            if (available < headerSize)
                return true;
            if (length == 126) {
                length = qint64(quint8(data[2])) << 8 | quint8(data[3]);
            } else if (length == 127) {
                quint64 wide = 0;
                for (int i = 2; i < 10; ++i)
                    wide = wide << 8 | quint8(data[i]);
                if (wide > quint64(m_maximumMessageSize)) {
                    fail(QStringLiteral("frame too large"));
                    return false;
                }
                length = qint64(wide);
            }
            m_frameFinal = first & 0x80;
            m_frameOpcode = first & 0x0F;
            const bool control = m_frameOpcode & 0x8;
            // Reserved bits, a masked server frame, an unknown or fragmented
            // control frame and a continuation without a message are faults.
            if ((first & 0x70) || (second & 0x80) || (control && (!m_frameFinal || length > 125)) ||
                (!control && m_frameOpcode > OpBinary) || (control && m_frameOpcode > OpPong) ||
                (!control && (m_frameOpcode == OpContinuation) != m_inMessage)) {
                fail(QStringLiteral("malformed frame"));
                return false;
            }
            if (!control && m_message.size() + length > m_maximumMessageSize) {
                fail(QStringLiteral("message too large"));
                return false;
            }
            m_inputOffset += headerSize;
            m_inFrame = true;
            m_frameRemaining = length;
            m_control.clear();
            if (!control) {
                if (!m_inMessage) {
                    m_inMessage = true;
                    m_message.clear();
                }
                m_message.reserve(m_message.size() + length);
                adviseHugePages(m_message);
            }
            continue;
        }

        const qsizetype take = qsizetype(qMin<qint64>(m_frameRemaining, available));
        const bool control = m_frameOpcode & 0x8;
        if (take > 0) {
            (control ? m_control : m_message).append(data, take);
            m_inputOffset += take;
            m_frameRemaining -= take;
        }
        if (m_frameRemaining > 0)
            return true;
        m_inFrame = false;
        if (!control) {
            if (m_frameFinal) {
                m_inMessage = false;
                const QByteArray message = std::exchange(m_message, {});
                emit messageReceived(message);
            }
            continue;
        }
        switch (m_frameOpcode) {
        case OpPing:
            sendFrame(OpPong, m_control);
            break;
        case OpClose:
            if (m_state == State::Open) {
                sendFrame(OpClose, m_control.left(2));
                m_state = State::Closing;
            }
            m_socket.disconnectFromHost();
            return true;
        default:
            break;
        }
    }
    return false;
}

bool DevToolsSocket::sendText(const QByteArray& utf8)
{
    if (m_state != State::Open)
        return false;
    sendFrame(OpText, utf8);
    return true;
}

// Client frames are always masked.
void DevToolsSocket::sendFrame(quint8 opcode, const QByteArray& payload)
{
    QByteArray frame;
    const qint64 length = payload.size();
    frame.reserve(14 + length);
    frame.append(char(0x80 | opcode));
    if (length < 126) {
        frame.append(char(0x80 | length));
    } else if (length <= 0xFFFF) {
        frame.append(char(0x80 | 126));
        frame.append(char(length >> 8));
        frame.append(char(length));
    } else {
        frame.append(char(0x80 | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char(quint64(length) >> shift));
    }
    char mask[4];
    const quint32 maskValue = QRandomGenerator::global()->generate();
    std::memcpy(mask, &maskValue, 4);
    frame.append(mask, 4);
    const qsizetype start = frame.size();
    frame.append(payload);
    char* out = frame.data() + start;
    for (qint64 i = 0; i < length; ++i)
        out[i] ^= mask[i & 3];
    m_socket.write(frame);
}

void DevToolsSocket::fail(const QString& reason)
{
    qCWarning(lcDevToolsSocket) << "DevTools connection dropped:" << reason;
    m_socket.abort();
    closed();
}

void DevToolsSocket::closed()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_input.clear();
    m_inputOffset = 0;
    m_inFrame = false;
    m_inMessage = false;
    m_message.clear();
    emit disconnected();
}

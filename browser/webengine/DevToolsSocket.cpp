/*
 * Runs the client side of a web socket over a TCP connection, from Connecting through Handshake to
 * Open, and back to Closed. Once the connection stands, the upgrade request goes out; arriving
 * bytes are first read as its answer and after that as frames. One single-shot timer bounds the
 * handshake and later a frame left unfinished. Failures and closes, whether noticed here or
 * signalled by the TCP socket, meet in closed, which emits disconnected once for each connection.
 */
#include "browser/webengine/DevToolsSocket.h"

#include "core/services/ServiceSettings.h"

#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QPointer>
#include <QRandomGenerator>

#include <cstring>

Q_LOGGING_CATEGORY(lcDevToolsSocket, "quorvex.browser.webengine.socket")

namespace {

constexpr quint8 kOpText = 0x1;
constexpr quint8 kOpClose = 0x8;
constexpr quint8 kOpPong = 0xA;

constexpr qsizetype kMaximumHandshakeBytes = 16 * 1024;
constexpr int kDefaultStallTimeoutMs = 10000;

// The socket's buffer as the frame reader's input.
class SocketInput : public DevToolsFrameReader::Input
{
public:
    explicit SocketInput(QTcpSocket& socket) : m_socket(socket) {}
    qint64 bytesAvailable() const override { return m_socket.bytesAvailable(); }
    qint64 read(char* into, qint64 maximum) override { return m_socket.read(into, maximum); }

private:
    QTcpSocket& m_socket;
};

} // namespace

int DevToolsSocket::stallTimeoutMs()
{
    // A text that is no number leaves ok false, and zero or less is refused too, since a timer of
    // 0 ms would fire at once.
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::DevToolsStallTimeoutMs).toInt(&ok);
    return ok && value > 0 ? value : kDefaultStallTimeoutMs;
}

DevToolsSocket::DevToolsSocket(QObject* parent) : QObject(parent)
{
    // The connection goes straight to the host, even when the application has set a proxy.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    m_stallTimer.setSingleShot(true);
    // The setting is read once, here; a later change reaches only sockets made after it.
    m_stallTimer.setInterval(stallTimeoutMs());
    connect(&m_stallTimer, &QTimer::timeout, this,
            [this] { fail(QStringLiteral("the endpoint stalled for %1 ms").arg(m_stallTimer.interval())); });
    connect(&m_socket, &QTcpSocket::connected, this, &DevToolsSocket::onConnected);
    connect(&m_socket, &QTcpSocket::readyRead, this, &DevToolsSocket::onReadyRead);
    connect(&m_socket, &QTcpSocket::disconnected, this, &DevToolsSocket::closed);
    // An error may be followed by the socket's own disconnected signal. Both lead to closed, and
    // the second finds the state Closed and returns.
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
    // A call while a connection is opening, open or closing is ignored.
    if (m_state != State::Closed)
        return;
    if (url.scheme() != QLatin1String("ws") || url.host().isEmpty()) {
        qCWarning(lcDevToolsSocket) << "Not a ws:// address:" << url;
        // closed emits nothing when the state is already Closed, so the state has to leave it
        // first. The queued call lets open return before disconnected is emitted.
        m_state = State::Connecting;
        QMetaObject::invokeMethod(this, &DevToolsSocket::closed, Qt::QueuedConnection);
        return;
    }
    m_url = url;
    m_state = State::Connecting;
    m_reader.reset();
    m_handshake.clear();
    // One bound for connecting and the whole handshake.
    m_stallTimer.start();
    // An address without a port goes to 80, the same default that the Host header uses.
    m_socket.connectToHost(url.host(), quint16(url.port(80)));
}

void DevToolsSocket::abort()
{
    m_socket.abort();
    closed();
}

void DevToolsSocket::onConnected()
{
    // The 16 random bytes become 24 base64 characters. They are kept in m_key because the
    // endpoint's answer is checked against them.
    QByteArray nonce(16, Qt::Uninitialized);
    QRandomGenerator::global()->generate(nonce.begin(), nonce.end());
    m_key = nonce.toBase64();
    // The fully encoded form is plain ASCII, so toLatin1 loses nothing. An address ending in
    // /devtools/page/A1?x=2 is asked for as "/devtools/page/A1?x=2".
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
    // After a finished handshake control falls through to the frames at once: they may have come
    // with the answer, and then no further readyRead need announce them.
    if (m_state == State::Handshake && !readHandshake())
        return;
    if (m_state == State::Open)
        readFrames();
    // Nothing is delivered after the peer's Close frame, nor after a failure.
    if (m_state != State::Open && m_socket.bytesAvailable() > 0)
        m_socket.skip(m_socket.bytesAvailable());
}

// Reads the answer line by line, so that frames sent right behind it stay in
// the socket for the frame reader.
bool DevToolsSocket::readHandshake()
{
    while (m_socket.canReadLine()) {
        // The extra byte lets an overlong line trip the check below: it is cut at 16385 bytes, one
        // more than the 16384 allowed.
        const QByteArray line = m_socket.readLine(kMaximumHandshakeBytes + 1);
        m_handshake += line;
        if (m_handshake.size() > kMaximumHandshakeBytes) {
            fail(QStringLiteral("handshake answer too long"));
            return false;
        }
        // The header ends with an empty line. Until then each line is only collected.
        if (line != "\r\n" && line != "\n")
            continue;
        const QString fault = devToolsHandshakeFault(m_handshake, m_key);
        if (!fault.isEmpty()) {
            fail(fault);
            return false;
        }
        m_handshake.clear();
        m_state = State::Open;
        m_stallTimer.stop();
        // A handler of connected may delete or abort this socket; frames are read on only if it
        // did neither.
        QPointer<DevToolsSocket> self(this);
        emit connected();
        return self && m_state == State::Open;
    }
    // Bytes of a line without its end still wait in the socket and count too. With 16000 bytes
    // collected and 500 waiting, the sum of 16500 exceeds 16384 and the connection is dropped.
    if (m_handshake.size() + m_socket.bytesAvailable() > kMaximumHandshakeBytes)
        fail(QStringLiteral("handshake answer too long"));
    return false;
}

void DevToolsSocket::readFrames()
{
    SocketInput input(m_socket);
    QPointer<DevToolsSocket> self(this);
    // The state is asked again for each frame, since a handler of messageReceived may have aborted
    // the connection.
    while (m_state == State::Open) {
        switch (m_reader.next(input)) {
        case DevToolsFrameReader::Event::NeedMore:
            // Bytes came: a frame left midway gets a fresh bound.
            if (m_reader.isMidway())
                m_stallTimer.start();
            else
                m_stallTimer.stop();
            return;
        case DevToolsFrameReader::Event::Message:
            emit messageReceived(m_reader.takePayload());
            if (!self)
                return;
            break;
        case DevToolsFrameReader::Event::Ping:
            // A pong carries the payload of its ping back unchanged.
            sendFrame(kOpPong, m_reader.takePayload());
            break;
        case DevToolsFrameReader::Event::Close:
            // The answer repeats only the two-byte status code and drops the reason text; an empty
            // payload stays empty.
            sendFrame(kOpClose, m_reader.takePayload().left(2));
            m_state = State::Closing;
            m_stallTimer.stop();
            // Unlike abort, this first writes out what is buffered, so the Close frame still
            // leaves. closed runs on the signal that follows.
            m_socket.disconnectFromHost();
            return;
        case DevToolsFrameReader::Event::Fault:
            fail(m_reader.faultText());
            return;
        }
    }
}

bool DevToolsSocket::sendText(const QByteArray& utf8)
{
    if (m_state != State::Open)
        return false;
    // The frame only goes into the socket's write buffer; true does not mean that the engine has
    // received it.
    sendFrame(kOpText, utf8);
    return true;
}

// Client frames are always masked.
void DevToolsSocket::sendFrame(quint8 opcode, const QByteArray& payload)
{
    QByteArray frame;
    const qint64 length = payload.size();
    // The longest header has 14 bytes: 2 fixed, 8 of length and 4 of mask.
    frame.reserve(14 + length);
    // The high bit marks a final frame: each message goes out whole, never in fragments.
    frame.append(char(0x80 | opcode));
    // Here the high bit says that the payload is masked. Lengths up to 125 fit beside it; 126
    // announces two length bytes and 127 eight, the high byte first. A length of 300 is written as
    // 0xFE 0x01 0x2C.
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
    // The byte order of the machine does not matter, since the same four bytes are sent and used
    // for masking.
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
    m_stallTimer.stop();
    if (m_state == State::Closed)
        return;
    // Set before the signal, because one end of a connection can call this more than once, and the
    // later calls must return above.
    m_state = State::Closed;
    m_handshake.clear();
    m_reader.reset();
    emit disconnected();
}

// The DevTools web socket client against a server on loopback that speaks the
// frames byte by byte as written here.

#include "browser/webengine/DevToolsSocket.h"
#include "browser/webengine/DevToolsTarget.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

namespace {

QByteArray serverFrame(quint8 opcode, const QByteArray& payload, bool final = true, bool masked = false)
{
    QByteArray frame;
    frame.append(char((final ? 0x80 : 0) | opcode));
    const quint8 maskBit = masked ? 0x80 : 0;
    const qint64 length = payload.size();
    if (length < 126) {
        frame.append(char(maskBit | length));
    } else if (length <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        frame.append(char(length >> 8));
        frame.append(char(length));
    } else {
        frame.append(char(maskBit | 127));
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char(quint64(length) >> shift));
    }
    if (masked)
        frame.append(QByteArray(4, '\0')); // a zero mask leaves the payload as it is
    return frame + payload;
}

struct ClientFrame
{
    quint8 first = 0;
    bool masked = false;
    QByteArray payload;
};

// The server's side of one connection.
class Peer
{
public:
    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/devtools/page/T1").arg(m_server.serverPort())); }

    // Accepts the client and answers its handshake (with `acceptKey` in place
    // of the right key and `status` in place of 101 when given).
    bool handshake(QByteArray* request, const QByteArray& status = "101 Switching Protocols",
                   const QByteArray& acceptKey = {})
    {
        if (!QTest::qWaitFor([&] { return m_server.hasPendingConnections(); }, 5000))
            return false;
        m_socket = m_server.nextPendingConnection();
        if (!QTest::qWaitFor(
                [&] {
                    m_input += m_socket->readAll();
                    return m_input.contains("\r\n\r\n");
                },
                5000))
            return false;
        const qsizetype end = m_input.indexOf("\r\n\r\n") + 4;
        *request = m_input.first(end);
        m_input.remove(0, end);
        QByteArray key;
        for (const QByteArray& line : request->split('\n')) {
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(18).trimmed();
        }
        const QByteArray accept =
            acceptKey.isEmpty()
                ? QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                      .toBase64()
                : acceptKey;
        m_socket->write("HTTP/1.1 " + status +
                        "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " + accept +
                        "\r\n\r\n");
        return true;
    }

    void write(const QByteArray& bytes) { m_socket->write(bytes); }

    // The next frame the client sent, unmasked.
    bool readFrame(ClientFrame* frame)
    {
        return QTest::qWaitFor(
            [&] {
                m_input += m_socket->readAll();
                if (m_input.size() < 2)
                    return false;
                qint64 length = quint8(m_input[1]) & 0x7F;
                qsizetype header = 2;
                if (length == 126) {
                    if (m_input.size() < 4)
                        return false;
                    length = quint8(m_input[2]) << 8 | quint8(m_input[3]);
                    header = 4;
                } else if (length == 127) {
                    if (m_input.size() < 10)
                        return false;
                    length = 0;
                    for (int i = 2; i < 10; ++i)
                        length = length << 8 | quint8(m_input[i]);
                    header = 10;
                }
                frame->masked = quint8(m_input[1]) & 0x80;
                const qsizetype maskSize = frame->masked ? 4 : 0;
                if (m_input.size() < header + maskSize + length)
                    return false;
                frame->first = quint8(m_input[0]);
                frame->payload = m_input.mid(header + maskSize, length);
                for (qint64 i = 0; frame->masked && i < length; ++i)
                    frame->payload[i] = char(frame->payload[i] ^ m_input[header + (i & 3)]);
                m_input.remove(0, header + maskSize + length);
                return true;
            },
            5000);
    }

    bool waitForClose()
    {
        return QTest::qWaitFor([&] { return m_socket->state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

private:
    QTcpServer m_server;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_input;
};

} // namespace

class TestDevToolsSocket : public QObject
{
    Q_OBJECT

private slots:
    void messagesBothWays();
    void faultsCloseTheConnection_data();
    void faultsCloseTheConnection();
    void bodyRepliesAreDecoded_data();
    void bodyRepliesAreDecoded();
};

void TestDevToolsSocket::messagesBothWays()
{
    Peer peer;
    QVERIFY(peer.start());
    DevToolsSocket socket;
    QSignalSpy connected(&socket, &DevToolsSocket::connected);
    QSignalSpy disconnected(&socket, &DevToolsSocket::disconnected);
    QSignalSpy received(&socket, &DevToolsSocket::messageReceived);
    socket.open(peer.url());
    QByteArray request;
    QVERIFY(peer.handshake(&request));
    QVERIFY2(request.startsWith("GET /devtools/page/T1 HTTP/1.1\r\n"), request.constData());
    QVERIFY(request.contains("Upgrade: websocket\r\n"));
    QVERIFY(request.contains("Sec-WebSocket-Version: 13\r\n"));
    QTRY_COMPARE(connected.size(), 1);

    // Client frames are masked, whatever their length form.
    const QList<QByteArray> sent{"{\"id\":1}", QByteArray(1000, 'm'), QByteArray(70000, 'l')};
    for (const QByteArray& message : sent)
        QVERIFY(socket.sendText(message));
    for (const QByteArray& message : sent) {
        ClientFrame frame;
        QVERIFY(peer.readFrame(&frame));
        QCOMPARE(frame.first, quint8(0x81));
        QVERIFY(frame.masked);
        QCOMPARE(frame.payload, message);
    }

    // Short, 16-bit and 64-bit lengths; a message in three fragments with a
    // ping between them; bytes that are UTF-8 stay as they are.
    const QByteArray large(200000, 'x');
    const QByteArray utf8 = QStringLiteral("{\"text\":\"\u00e4\u20ac\"}").toUtf8();
    QByteArray stream = serverFrame(0x1, utf8) + serverFrame(0x1, QByteArray(300, 'y')) + serverFrame(0x1, large) +
                        serverFrame(0x1, "frag", false) + serverFrame(0x9, "ping-data") +
                        serverFrame(0x0, "men", false) + serverFrame(0x0, "ted");
    // Sent in pieces that split headers and payloads.
    for (qsizetype offset = 0; offset < stream.size(); offset += 7001)
        peer.write(stream.mid(offset, 7001));
    QTRY_COMPARE(received.size(), 4);
    QCOMPARE(received[0][0].toByteArray(), utf8);
    QCOMPARE(received[1][0].toByteArray(), QByteArray(300, 'y'));
    QCOMPARE(received[2][0].toByteArray(), large);
    QCOMPARE(received[3][0].toByteArray(), QByteArray("fragmented"));
    ClientFrame pong;
    QVERIFY(peer.readFrame(&pong));
    QCOMPARE(pong.first, quint8(0x8A));
    QVERIFY(pong.masked);
    QCOMPARE(pong.payload, QByteArray("ping-data"));

    // A close from the server is answered with its code, then the socket ends.
    peer.write(serverFrame(0x8, QByteArray("\x03\xe8", 2)));
    ClientFrame close;
    QVERIFY(peer.readFrame(&close));
    QCOMPARE(close.first, quint8(0x88));
    QCOMPARE(close.payload, QByteArray("\x03\xe8", 2));
    QVERIFY(peer.waitForClose());
    QTRY_COMPARE(disconnected.size(), 1);
    QVERIFY(!socket.isOpen());
    QVERIFY(!socket.sendText("{}"));
}

void TestDevToolsSocket::faultsCloseTheConnection_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("acceptKey");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<bool>("opens");
    QTest::newRow("wrong accept key") << QByteArray("101 Switching Protocols") << QByteArray("d3Jvbmc=") << QByteArray()
                                      << false;
    QTest::newRow("not switching") << QByteArray("404 Not Found") << QByteArray() << QByteArray() << false;
    QTest::newRow("masked server frame") << QByteArray("101 Switching Protocols") << QByteArray()
                                         << serverFrame(0x1, "{}", true, true) << true;
    QTest::newRow("continuation without start")
        << QByteArray("101 Switching Protocols") << QByteArray() << serverFrame(0x0, "{}") << true;
    QTest::newRow("fragmented ping") << QByteArray("101 Switching Protocols") << QByteArray()
                                     << serverFrame(0x9, "p", false) << true;
    QTest::newRow("message over the limit")
        << QByteArray("101 Switching Protocols") << QByteArray() << serverFrame(0x1, QByteArray(2000, 'z')) << true;
}

void TestDevToolsSocket::faultsCloseTheConnection()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, acceptKey);
    QFETCH(QByteArray, frames);
    QFETCH(bool, opens);
    Peer peer;
    QVERIFY(peer.start());
    DevToolsSocket socket;
    socket.setMaximumMessageSize(1000);
    QSignalSpy connected(&socket, &DevToolsSocket::connected);
    QSignalSpy disconnected(&socket, &DevToolsSocket::disconnected);
    QSignalSpy received(&socket, &DevToolsSocket::messageReceived);
    socket.open(peer.url());
    QByteArray request;
    QVERIFY(peer.handshake(&request, status, acceptKey));
    if (!frames.isEmpty()) {
        QTRY_COMPARE(connected.size(), 1);
        peer.write(frames);
    }
    QTRY_COMPARE(disconnected.size(), 1);
    QCOMPARE(connected.size(), opens ? 1 : 0);
    QCOMPARE(received.size(), 0);
    QVERIFY(!socket.isOpen());
    QVERIFY(peer.waitForClose());
}

void TestDevToolsSocket::bodyRepliesAreDecoded_data()
{
    QByteArray binary(100000, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    const QByteArray text = QStringLiteral("line \u00e4\u20ac ").repeated(10000).toUtf8();
    const QByteArray lookalike = QByteArray("QUJD").repeated(20000);
    QTest::addColumn<QByteArray>("result"); // %1 stands for the body string
    QTest::addColumn<QByteArray>("bodyText");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("large base64, flag after")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":true}") << binary.toBase64() << binary;
    QTest::newRow("large base64, flag before")
        << QByteArray("{\"base64Encoded\":true,\"body\":\"%1\"}") << binary.toBase64() << binary;
    QTest::newRow("small base64") << QByteArray("{\"body\":\"%1\",\"base64Encoded\":true}") << QByteArray("AAEC/w==")
                                  << QByteArray("\x00\x01\x02\xff", 4);
    QTest::newRow("large text") << QByteArray("{\"body\":\"%1\",\"base64Encoded\":false}") << text << text;
    QTest::newRow("text that reads as base64")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":false}") << lookalike << lookalike;
    QTest::newRow("large text with escapes")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":false}") << QByteArray("q\\\"\\n\\u00e4").repeated(20000)
        << QStringLiteral("q\"\n\u00e4").repeated(20000).toUtf8();
    QTest::newRow("base64 with escaped line breaks")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":true}")
        << binary.toBase64().replace(QByteArray("AAAA"), QByteArray("AA\\nAA")) << binary;
}

void TestDevToolsSocket::bodyRepliesAreDecoded()
{
    QFETCH(QByteArray, result);
    QFETCH(QByteArray, bodyText);
    QFETCH(QByteArray, expected);
    Peer peer;
    QVERIFY(peer.start());
    DevToolsTarget target(QStringLiteral("T1"), peer.url());
    QSignalSpy opened(&target, &DevToolsTarget::opened);
    target.open();
    QByteArray request;
    QVERIFY(peer.handshake(&request));
    QTRY_COMPARE(opened.size(), 1);

    QByteArray body;
    QJsonObject rest;
    QString error;
    int replies = 0;
    target.sendForBody(QStringLiteral("Network.getResponseBody"), {{QStringLiteral("requestId"), QStringLiteral("9")}},
                       [&](const QJsonObject& r, const QByteArray& b, const QString& e) {
                           rest = r;
                           body = b;
                           error = e;
                           ++replies;
                       });
    ClientFrame command;
    QVERIFY(peer.readFrame(&command));
    const qint64 id = QJsonDocument::fromJson(command.payload).object().value(QStringLiteral("id")).toInteger();
    QVERIFY(id > 0);
    const QByteArray resultText = QByteArray(result).replace("%1", bodyText);
    peer.write(serverFrame(0x1, "{\"id\":" + QByteArray::number(id) + ",\"result\":" + resultText + "}"));
    QTRY_COMPARE(replies, 1);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(body.size(), expected.size());
    QVERIFY(body == expected);
    QVERIFY(!rest.contains(QStringLiteral("body")));
    QVERIFY(rest.contains(QStringLiteral("base64Encoded")));
}

QTEST_GUILESS_MAIN(TestDevToolsSocket)

#include "tst_devtools_socket.moc"

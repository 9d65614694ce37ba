// The DevTools web socket client against a server on loopback that speaks the
// frames byte by byte as written here, and a page's network capture over it.

#include "browser/webengine/DevToolsSocket.h"
#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/NetworkCapture.h"
#include "core/services/ServiceSettings.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Tests the DevTools socket, the target built on it and a network capture against a Peer that
// answers the handshake and exchanges raw WebSocket frames. serverFrame builds what the peer
// sends, and Peer::readFrame takes apart what the client sent. BodyCommand and Renewal join a peer
// to an open target for the tests of body replies and of renewed connections. Client and server
// share one thread, so each wait has to run the event loop for both sides to advance. A connection
// must be accepted before frames are read from it or written to it.
QByteArray serverFrame(quint8 opcode, const QByteArray& payload, bool final = true, bool masked = false)
{
    QByteArray frame;
    // The top bit marks the last fragment and the low bits hold the opcode: a whole text message
    // starts with 0x81, a first fragment with 0x01.
    frame.append(char((final ? 0x80 : 0) | opcode));
    const quint8 maskBit = masked ? 0x80 : 0;
    const qint64 length = payload.size();
    // The second byte holds lengths up to 125 itself. 126 announces two length bytes and 127
    // eight, so 300 becomes 126, 0x01, 0x2C.
    if (length < 126) {
        frame.append(char(maskBit | length));
    } else if (length <= 0xFFFF) {
        frame.append(char(maskBit | 126));
        frame.append(char(length >> 8));
        frame.append(char(length));
    } else {
        frame.append(char(maskBit | 127));
        // Highest byte first: 200000 is 0x030D40, sent as five zero bytes and then 03 0D 40.
        for (int shift = 56; shift >= 0; shift -= 8)
            frame.append(char(quint64(length) >> shift));
    }
    if (masked)
        frame.append(QByteArray(4, '\0')); // a zero mask leaves the payload as it is
    return frame + payload;
}

// One frame as the client sent it. `first` keeps the raw first byte with the final bit and opcode
// together, so tests compare it with 0x81 (text), 0x88 (close) or 0x8A (pong).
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
    // Port 0 lets the system pick a free port, so url() is of use only after start() has
    // succeeded.
    bool start() { return m_server.listen(QHostAddress::LocalHost, 0); }
    QUrl url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1/devtools/page/T1").arg(m_server.serverPort())); }

    // Accepts the client and reads its handshake request without answering.
    bool accept(QByteArray* request)
    {
        if (!QTest::qWaitFor([&] { return m_server.hasPendingConnections(); }, 5000))
            return false;
        // The new connection becomes the current one. use() first puts away the unread input of
        // the connection that was current before.
        m_connections.append(Connection{m_server.nextPendingConnection(), {}});
        use(m_connections.size() - 1);
        // The request may come in several reads, so the bytes are collected until the blank line
        // that ends the headers.
        if (!QTest::qWaitFor(
                [&] {
                    m_input += m_socket->readAll();
                    return m_input.contains("\r\n\r\n");
                },
                5000))
            return false;
        const qsizetype end = m_input.indexOf("\r\n\r\n") + 4;
        *request = m_input.first(end);
        // Whatever followed the headers stays in m_input, where readFrame looks for the first
        // frame.
        m_input.remove(0, end);
        return true;
    }

    // Accepts the client and answers its handshake (with `acceptKey` in place
    // of the right key, `status` in place of 101 and `headers` in place of the
    // upgrade headers when given).
    bool handshake(QByteArray* request, const QByteArray& status = "101 Switching Protocols",
                   const QByteArray& acceptKey = {},
                   const QByteArray& headers = "Upgrade: websocket\r\nConnection: Upgrade\r\n")
    {
        if (!accept(request))
            return false;
        QByteArray key;
        for (const QByteArray& line : request->split('\n')) {
            // The name is matched in any letter case. It is 18 characters long with its colon, and
            // trimmed() drops the space before the key and the "\r" that splitting at "\n" leaves.
            if (line.toLower().startsWith("sec-websocket-key:"))
                key = line.mid(18).trimmed();
        }
        // The right answer is the Base64 form of the SHA-1 of the client's key followed by the
        // protocol's fixed GUID. An empty acceptKey selects it.
        const QByteArray accept =
            acceptKey.isEmpty()
                ? QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                      .toBase64()
                : acceptKey;
        // The accept header goes out with any status and any `headers`, so a test of a wrong
        // status or a missing upgrade header does not fail for want of the key.
        m_socket->write("HTTP/1.1 " + status + "\r\n" + headers + "Sec-WebSocket-Accept: " + accept + "\r\n\r\n");
        return true;
    }

    void write(const QByteArray& bytes) { m_socket->write(bytes); }
    // disconnectFromHost sends pending data before it closes, so a frame written just before this
    // call still goes out ahead of the close.
    void disconnectClient() { m_socket->disconnectFromHost(); }
    // Which accepted connection, counted from 0, the calls after this go to.
    void use(qsizetype connection)
    {
        // Bytes already read from the current connection are stored with it and come back when it
        // is selected again. On the first call there is no current socket, so nothing is stored.
        if (m_socket)
            m_connections[m_used].input = std::exchange(m_input, {});
        m_used = connection;
        m_socket = m_connections.at(connection).socket;
        m_input = m_connections.at(connection).input;
    }

    // The next frame the client sent, unmasked.
    bool readFrame(ClientFrame* frame, int timeoutMs = 5000)
    {
        // The condition is tried again from the start of m_input each time and removes nothing
        // until a whole frame is there. A timeout therefore leaves a partial frame in place for a
        // later call.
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
                    // Highest byte first: 1000 arrives as 0x03 0xE8, and 3 * 256 + 232 gives 1000
                    // again.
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
                // Header, mask and payload must all be there. A masked frame of 1000 bytes needs 4
                // + 4 + 1000 = 1008.
                if (m_input.size() < header + maskSize + length)
                    return false;
                frame->first = quint8(m_input[0]);
                frame->payload = m_input.mid(header + maskSize, length);
                // The four mask bytes follow the length and repeat over the payload, so byte 5 is
                // combined with mask byte 1. An unmasked frame skips the loop.
                for (qint64 i = 0; frame->masked && i < length; ++i)
                    frame->payload[i] = char(frame->payload[i] ^ m_input[header + (i & 3)]);
                // Frames behind this one stay in the buffer, so repeated calls return them in the
                // order sent.
                m_input.remove(0, header + maskSize + length);
                return true;
            },
            timeoutMs);
    }

    bool waitForClose()
    {
        // Watches the selected connection alone, so use() decides which of two connections is
        // meant.
        return QTest::qWaitFor([&] { return m_socket->state() == QAbstractSocket::UnconnectedState; }, 5000);
    }

private:
    // An accepted connection. Its `input` is current only while another connection is selected;
    // the selected one's unread bytes are in m_input. The sockets are children of m_server and are
    // deleted with it.
    struct Connection
    {
        QTcpSocket* socket = nullptr;
        QByteArray input;
    };
    QTcpServer m_server;
    QList<Connection> m_connections;
    qsizetype m_used = 0;
    QTcpSocket* m_socket = nullptr;
    QByteArray m_input;
};

// A target attached to `peer`, once its connection is open.
bool openTarget(Peer& peer, std::unique_ptr<DevToolsTarget>& target)
{
    if (!peer.start())
        return false;
    target = std::make_unique<DevToolsTarget>(QStringLiteral("T1"), peer.url());
    // The spy exists before open() is called, so the signal cannot be missed. The same order is
    // kept in the tests below.
    QSignalSpy opened(target.get(), &DevToolsTarget::opened);
    target->open();
    QByteArray request;
    // Without the handshake answer the target cannot open, so the peer has to answer before the
    // signal is awaited.
    return peer.handshake(&request) && QTest::qWaitFor([&] { return opened.size() == 1; }, 5000);
}

// A Network.getResponseBody sent through a target attached to a peer of its
// own, and what its reply brought.
struct BodyCommand
{
    Peer peer;
    std::unique_ptr<DevToolsTarget> target;
    qint64 id = 0;
    int replies = 0;
    QJsonObject result;
    // A value that no reply brings, so an empty body handed to the callback can be told from a
    // callback that never ran.
    QByteArray body = "unset";
    QString error;

    bool send()
    {
        if (!openTarget(peer, target))
            return false;
        target->sendForBody(QStringLiteral("Network.getResponseBody"),
                            {{QStringLiteral("requestId"), QStringLiteral("9")}},
                            [this](const QJsonObject& r, const QByteArray& b, const QString& e) {
                                result = r;
                                body = b;
                                error = e;
                                ++replies;
                            });
        ClientFrame command;
        if (!peer.readFrame(&command))
            return false;
        // The target chooses the id, so it is read back from the frame on the wire. A payload that
        // is no JSON object, or has no id, gives 0 and send() reports failure.
        id = QJsonDocument::fromJson(command.payload).object().value(QStringLiteral("id")).toInteger();
        return id > 0;
    }

    // Sends the reply with the command's id and these members; true once it came.
    bool answer(const QByteArray& members)
    {
        // `members` is put in as raw JSON and must bring its own key: "\"result\":{}" with id 5
        // gives {"id":5,"result":{}}.
        peer.write(serverFrame(0x1, "{\"id\":" + QByteArray::number(id) + "," + members + "}"));
        return QTest::qWaitFor([&] { return replies == 1; }, 5000);
    }
};

} // namespace

class TestDevToolsSocket : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messagesBothWays();
    void faultsCloseTheConnection_data();
    void faultsCloseTheConnection();
    void nothingIsDeliveredAfterClose_data();
    void nothingIsDeliveredAfterClose();
    void stalledEndpointEndsTheAttachment_data();
    void stalledEndpointEndsTheAttachment();
    void unbalancedRepliesAreRefused_data();
    void unbalancedRepliesAreRefused();
    void bodyRepliesAreDecoded_data();
    void bodyRepliesAreDecoded();
    void refusedBodiesFailTheCommand_data();
    void refusedBodiesFailTheCommand();
    void renewedConnectionTakesOverTheTarget();
    void failedRenewalKeepsTheConnection_data();
    void failedRenewalKeepsTheConnection();
    void closedPageFailsNoCapture_data();
    void closedPageFailsNoCapture();

private:
    // The directory is removed with the test object, so the settings file stays in place for the
    // whole run.
    QTemporaryDir m_settings;
};

// A short stall bound for this process, in the settings file the program reads.
void TestDevToolsSocket::initTestCase()
{
    QVERIFY(m_settings.isValid());
    const QString path = m_settings.filePath(QStringLiteral("services.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bound is written as a JSON string, not as a number.
    file.write(QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::DevToolsStallTimeoutMs), "2000"}}).toJson());
    file.close();
    qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(path));
    // Checks that the file named by the environment variable is in effect; the stall test depends
    // on this short bound.
    QCOMPARE(DevToolsSocket::stallTimeoutMs(), 2000);
}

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
    // sendText is used only after this, once the client has accepted the handshake answer.
    QTRY_COMPARE(connected.size(), 1);

    // Client frames are masked, whatever their length form.
    const QList<QByteArray> sent{"{\"id\":1}", QByteArray(1000, 'm'), QByteArray(70000, 'l')};
    // The three messages are sent before the first is read, so the peer must find the frame
    // borders itself. Their sizes of 8, 1000 and 70000 bytes need the 7-bit, 16-bit and 64-bit
    // length forms.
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
    // Seven frames make four messages: the three fragments join into "fragmented", and the ping is
    // answered rather than delivered.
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
    // 0x8A is a final frame with the pong opcode. It must carry the ping's payload back, even
    // though the ping came between two fragments.
    QCOMPARE(pong.first, quint8(0x8A));
    QVERIFY(pong.masked);
    QCOMPARE(pong.payload, QByteArray("ping-data"));

    // A close from the server is answered with its code, then the socket ends.
    peer.write(serverFrame(0x8, QByteArray("\x03\xe8", 2)));
    ClientFrame close;
    QVERIFY(peer.readFrame(&close));
    QCOMPARE(close.first, quint8(0x88));
    // The two bytes are the close code, highest first: 0x03E8 is 1000. The length 2 is given so
    // that the array does not depend on a terminating zero.
    QCOMPARE(close.payload, QByteArray("\x03\xe8", 2));
    QVERIFY(peer.waitForClose());
    QTRY_COMPARE(disconnected.size(), 1);
    QVERIFY(!socket.isOpen());
    // Sending on a closed socket is reported by the return value.
    QVERIFY(!socket.sendText("{}"));
}

void TestDevToolsSocket::faultsCloseTheConnection_data()
{
    const QByteArray switching("101 Switching Protocols");
    const QByteArray upgrade("Upgrade: websocket\r\nConnection: Upgrade\r\n");
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<QByteArray>("acceptKey");
    QTest::addColumn<QByteArray>("frames");
    // False where the handshake itself must be rejected, true where the connection opens first and
    // a frame then breaks it. An empty acceptKey stands for the right key.
    QTest::addColumn<bool>("opens");
    QTest::newRow("wrong accept key") << switching << upgrade << QByteArray("d3Jvbmc=") << QByteArray() << false;
    QTest::newRow("not switching") << QByteArray("404 Not Found") << upgrade << QByteArray() << QByteArray() << false;
    QTest::newRow("no Upgrade header") << switching << QByteArray("Connection: Upgrade\r\n") << QByteArray()
                                       << QByteArray() << false;
    QTest::newRow("upgrade to another protocol")
        << switching << QByteArray("Upgrade: h2c\r\nConnection: Upgrade\r\n") << QByteArray() << QByteArray() << false;
    QTest::newRow("second Upgrade header disagrees")
        << switching << QByteArray("Upgrade: websocket\r\nUpgrade: h2c\r\nConnection: Upgrade\r\n") << QByteArray()
        << QByteArray() << false;
    QTest::newRow("no Connection header")
        << switching << QByteArray("Upgrade: websocket\r\n") << QByteArray() << QByteArray() << false;
    QTest::newRow("connection kept, not upgraded")
        << switching << QByteArray("Upgrade: websocket\r\nConnection: keep-alive\r\n") << QByteArray() << QByteArray()
        << false;
    // The mask is all zeros, so the payload reads the same as in a valid frame and just the mask
    // bit is wrong.
    QTest::newRow("masked server frame") << switching << upgrade << QByteArray() << serverFrame(0x1, "{}", true, true)
                                         << true;
    QTest::newRow("continuation without start")
        << switching << upgrade << QByteArray() << serverFrame(0x0, "{}") << true;
    // Control frames may not be split, so a ping without the final bit is an error even before a
    // second part comes.
    QTest::newRow("fragmented ping") << switching << upgrade << QByteArray() << serverFrame(0x9, "p", false) << true;
    // 2000 bytes against the limit of 1000 that the test sets on the socket.
    QTest::newRow("message over the limit")
        << switching << upgrade << QByteArray() << serverFrame(0x1, QByteArray(2000, 'z')) << true;
    // A header that declares 2^63 - 1 bytes.
    QTest::newRow("frame length beyond any limit")
        << switching << upgrade << QByteArray() << QByteArray("\x81\x7f\x7f\xff\xff\xff\xff\xff\xff\xff", 10) << true;
}

void TestDevToolsSocket::faultsCloseTheConnection()
{
    QFETCH(QByteArray, status);
    QFETCH(QByteArray, headers);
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
    QVERIFY(peer.handshake(&request, status, acceptKey, headers));
    // Frames are written only once the client reports the connection open, so a failure in these
    // rows comes from the frame and not from the handshake.
    if (!frames.isEmpty()) {
        QTRY_COMPARE(connected.size(), 1);
        peer.write(frames);
    }
    QTRY_COMPARE(disconnected.size(), 1);
    // `disconnected` comes in both kinds of row, but `connected` must stay silent where the
    // handshake was rejected.
    QCOMPARE(connected.size(), opens ? 1 : 0);
    QCOMPARE(received.size(), 0);
    QVERIFY(!socket.isOpen());
    QVERIFY(peer.waitForClose());
}

// Data frames behind the peer's Close frame were delivered when they came in a
// later read than the Close frame.
void TestDevToolsSocket::nothingIsDeliveredAfterClose_data()
{
    // 0 stands for the whole stream in one write.
    QTest::addColumn<int>("pieceBytes");        // the stream is written in pieces of this size
    QTest::addColumn<bool>("afterCloseAnswer"); // the frames behind Close wait for the client's answer
    QTest::newRow("one packet") << 0 << false;
    QTest::newRow("byte by byte") << 1 << false;
    QTest::newRow("pieces across the close frame") << 3 << false;
    QTest::newRow("after the close answer") << 0 << true;
}

void TestDevToolsSocket::nothingIsDeliveredAfterClose()
{
    QFETCH(int, pieceBytes);
    QFETCH(bool, afterCloseAnswer);
    Peer peer;
    QVERIFY(peer.start());
    DevToolsSocket socket;
    QSignalSpy connected(&socket, &DevToolsSocket::connected);
    QSignalSpy disconnected(&socket, &DevToolsSocket::disconnected);
    QSignalSpy received(&socket, &DevToolsSocket::messageReceived);
    socket.open(peer.url());
    QByteArray request;
    QVERIFY(peer.handshake(&request));
    QTRY_COMPARE(connected.size(), 1);

    // The text frame takes bytes 0 to 7 and the close frame bytes 8 to 11. In pieces of 3, the
    // piece of bytes 6 to 8 ends with the first byte of the close frame, and the tail starts in a
    // later piece.
    const QByteArray head = serverFrame(0x1, "before") + serverFrame(0x8, QByteArray("\x03\xe8", 2));
    // One whole message, one in two fragments and a ping: each would leave a trace, as a received
    // message or as a pong, if the client still handled it.
    const QByteArray tail =
        serverFrame(0x1, "after") + serverFrame(0x1, "frag", false) + serverFrame(0x0, "ment") + serverFrame(0x9, "p");
    const QByteArray stream = afterCloseAnswer ? head : head + tail;
    for (qsizetype offset = 0; offset < stream.size(); offset += (pieceBytes > 0 ? pieceBytes : stream.size())) {
        peer.write(stream.mid(offset, pieceBytes > 0 ? pieceBytes : stream.size()));
        // Running the event loop between pieces lets the client read them one after another
        // instead of finding the whole stream at once.
        if (pieceBytes > 0)
            QTest::qWait(1);
    }
    ClientFrame close;
    QVERIFY(peer.readFrame(&close));
    QCOMPARE(close.first, quint8(0x88));
    // Here the client has already answered the close, so the tail reaches a connection that is
    // shutting down.
    if (afterCloseAnswer)
        peer.write(tail);
    QTRY_COMPARE(disconnected.size(), 1);
    QCOMPARE(received.size(), 1);
    QCOMPARE(received[0][0].toByteArray(), QByteArray("before"));
    // No pong either: the client answered nothing but the close.
    ClientFrame more;
    // Success means that 200 ms pass without another whole frame from the client.
    QVERIFY(!peer.readFrame(&more, 200));
}

// An endpoint that accepts the connection and then stalls kept the page's
// attachment waiting for ever. The test runs with a short bound in its
// settings file, far below the default: a close before the wait below ends
// comes from the setting.
void TestDevToolsSocket::stalledEndpointEndsTheAttachment_data()
{
    QTest::addColumn<QByteArray>("answer"); // written after the handshake request; "<101>" is the whole answer
    QTest::newRow("never answers the handshake") << QByteArray();
    QTest::newRow("stops in the handshake answer")
        << QByteArray("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n");
    // 0x7E announces a 16-bit length, but just the first of its two bytes follows.
    QTest::newRow("stops in a frame header") << QByteArray("<101>\x81\x7e\x10");
    // The length bytes 0x10 0x01 promise 4097 bytes of payload, and 8 are sent.
    QTest::newRow("stops in a frame's payload") << QByteArray("<101>\x81\x7e\x10\x01{\"id\":1,");
}

void TestDevToolsSocket::stalledEndpointEndsTheAttachment()
{
    QFETCH(QByteArray, answer);
    // Keeps the test meaningful: with a bound of 8000 ms or more, the wait below could end before
    // the stall is noticed.
    QVERIFY(DevToolsSocket::stallTimeoutMs() < 8000);
    Peer peer;
    QVERIFY(peer.start());
    DevToolsTarget target(QStringLiteral("T1"), peer.url());
    QSignalSpy opened(&target, &DevToolsTarget::opened);
    QSignalSpy closed(&target, &DevToolsTarget::closed);
    target.open();
    QByteArray request;
    if (answer.startsWith("<101>")) {
        QVERIFY(peer.handshake(&request));
        QTRY_COMPARE(opened.size(), 1);
        // Takes off the five characters of the "<101>" mark, leaving the raw frame bytes to write.
        answer.remove(0, 5);
    } else {
        QVERIFY(peer.accept(&request));
    }
    QString error;
    int replies = 0;
    // A command is left waiting on purpose. In the rows without a whole handshake it is sent
    // before the target has opened, and it too must be told of the failure.
    target.send(QStringLiteral("Page.enable"), {}, [&](const QJsonObject&, const QString& e) {
        error = e;
        ++replies;
    });
    peer.write(answer);
    QTRY_VERIFY_WITH_TIMEOUT(closed.size() == 1, 8000);
    QVERIFY(!target.isOpen());
    // The waiting command is answered exactly once, with an error.
    QTRY_COMPARE(replies, 1);
    QVERIFY(!error.isEmpty());
    QVERIFY(peer.waitForClose());
}

// A reply of 64 KiB or more is searched for its body text; more closing than
// opening brackets drove the search's depth below zero and wrote outside its
// key table. Such a reply is no JSON: the connection ends and the command
// waiting for a reply is told.
void TestDevToolsSocket::unbalancedRepliesAreRefused_data()
{
    // 80000 characters of Base64, which alone brings a reply over the 64 KiB (65536 bytes) that
    // the test requires.
    const QByteArray body = QByteArray("QUJD").repeated(20000);
    QTest::addColumn<QByteArray>("reply"); // %1 stands for the command's id
    QTest::newRow("closers before the reply") << QByteArray(70000, '}') + "{\"id\":%1,\"result\":{\"k\":\"v\"}}";
    QTest::newRow("closers between keys")
        << "{\"id\":%1,\"result\":{}}" + QByteArray(70000, ']') + "\"result\":{\"body\":\"QUJD\"}}";
    // Two brackets are opened and three closed. The next row opens two and closes one.
    QTest::newRow("a body reply with one closer too many")
        << "{\"id\":%1,\"result\":{\"body\":\"" + body + "\",\"base64Encoded\":true}}}";
    QTest::newRow("a body reply closed early")
        << "{\"id\":%1,\"result\":{\"body\":\"" + body + "\",\"base64Encoded\":true}";
}

void TestDevToolsSocket::unbalancedRepliesAreRefused()
{
    QFETCH(QByteArray, reply);
    // A shorter reply would not reach the search that this test is about.
    QVERIFY(reply.size() >= 64 * 1024);
    BodyCommand command;
    QVERIFY(command.send());
    QSignalSpy closed(command.target.get(), &DevToolsTarget::closed);
    command.peer.write(serverFrame(0x1, reply.replace("%1", QByteArray::number(command.id))));
    QTRY_COMPARE(command.replies, 1);
    QVERIFY(!command.error.isEmpty());
    // The body started as "unset", so an empty one shows that the callback ran and was given no
    // data.
    QVERIFY(command.body.isEmpty());
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(command.peer.waitForClose());
}

void TestDevToolsSocket::bodyRepliesAreDecoded_data()
{
    QByteArray binary(100000, Qt::Uninitialized);
    // The fixed seed gives the same bytes on each run: 25000 words of 4 bytes fill the 100000.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(binary.data()), binary.size() / 4);
    // Each repeat is 8 characters but 11 bytes in UTF-8, so the text is 110000 bytes long.
    const QByteArray text = QStringLiteral("line \u00e4\u20ac ").repeated(10000).toUtf8();
    // Valid Base64 that is sent with the flag false. It must come through as its 80000 characters
    // and not as the 60000 bytes it would decode to.
    const QByteArray lookalike = QByteArray("QUJD").repeated(20000);
    QTest::addColumn<QByteArray>("result"); // %1 stands for the body string
    QTest::addColumn<QByteArray>("bodyText");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("large base64, flag after")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":true}") << binary.toBase64() << binary;
    // The flag may stand on either side of the body, so the body's form is not always known when
    // its text is found.
    QTest::newRow("large base64, flag before")
        << QByteArray("{\"base64Encoded\":true,\"body\":\"%1\"}") << binary.toBase64() << binary;
    QTest::newRow("small base64") << QByteArray("{\"body\":\"%1\",\"base64Encoded\":true}") << QByteArray("AAEC/w==")
                                  << QByteArray("\x00\x01\x02\xff", 4);
    QTest::newRow("large text") << QByteArray("{\"body\":\"%1\",\"base64Encoded\":false}") << text << text;
    QTest::newRow("text that reads as base64")
        << QByteArray("{\"body\":\"%1\",\"base64Encoded\":false}") << lookalike << lookalike;
    // Each repeat is 11 bytes as JSON and 5 once its escapes are resolved, so 220000 bytes on the
    // wire become 100000 in the body.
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
    BodyCommand command;
    QVERIFY(command.send());
    QVERIFY(command.answer("\"result\":" + QByteArray(result).replace("%1", bodyText)));
    QVERIFY2(command.error.isEmpty(), qPrintable(command.error));
    // Sizes are compared first, and the contents with QVERIFY, so a mismatch does not print a
    // large body.
    QCOMPARE(command.body.size(), expected.size());
    QVERIFY(command.body == expected);
    // The body is handed over by itself and taken out of the result, while the other members stay.
    QVERIFY(!command.result.contains(QStringLiteral("body")));
    QVERIFY(command.result.contains(QStringLiteral("base64Encoded")));
}

// Whatever form the engine's "error" takes, the command fails: a refused body
// is never delivered as an empty one.
void TestDevToolsSocket::refusedBodiesFailTheCommand_data()
{
    QTest::addColumn<QByteArray>("error");
    QTest::addColumn<QString>("expected");
    // Expected wherever the error holds no message text, so the caller still gets a non-empty
    // reason.
    const QString fallback = QStringLiteral("DevTools command failed");
    QTest::newRow("the engine's refusal")
        << QByteArray("{\"code\":-32000,\"message\":\"No resource with given identifier found\"}")
        << QStringLiteral("No resource with given identifier found");
    QTest::newRow("no message") << QByteArray("{\"code\":-32000}") << fallback;
    QTest::newRow("an empty message") << QByteArray("{\"code\":-32000,\"message\":\"\"}") << fallback;
    QTest::newRow("an empty object") << QByteArray("{}") << fallback;
    QTest::newRow("a string") << QByteArray("\"refused\"") << fallback;
    QTest::newRow("a number") << QByteArray("-32000") << fallback;
}

void TestDevToolsSocket::refusedBodiesFailTheCommand()
{
    QFETCH(QByteArray, error);
    QFETCH(QString, expected);
    BodyCommand command;
    QVERIFY(command.send());
    // The reply carries an error and a well-formed empty body together, and the error has to win.
    QVERIFY(command.answer("\"error\":" + error + ",\"result\":{\"body\":\"\",\"base64Encoded\":false}"));
    QCOMPARE(command.error, expected);
    QVERIFY(command.body.isEmpty());
    // An error from the engine ends the command but not the connection, unlike a reply that is no
    // JSON.
    QVERIFY(command.target->isOpen());
}

namespace {

QJsonObject commandOf(const ClientFrame& frame)
{
    // A payload that is no JSON object gives an empty object, so the comparisons of its method
    // then fail.
    return QJsonDocument::fromJson(frame.payload).object();
}

// A target open on a peer, with what it signals, about to renew its connection.
struct Renewal
{
    Peer peer;
    std::unique_ptr<DevToolsTarget> target;
    std::unique_ptr<QSignalSpy> closed;
    std::unique_ptr<QSignalSpy> events;
    // Compared with target->connection() to see whether the target has moved on, and passed to
    // sendOn to reach the old connection by number.
    int first = 0; // the connection before the renewal
    QStringList renewed;

    bool open()
    {
        if (!openTarget(peer, target))
            return false;
        // The spies are made once the target is open, so they count what happens from then on.
        closed = std::make_unique<QSignalSpy>(target.get(), &DevToolsTarget::closed);
        events = std::make_unique<QSignalSpy>(target.get(), &DevToolsTarget::event);
        first = target->connection();
        return true;
    }
    void renew()
    {
        // Adds one entry for each outcome: an empty string for success, a reason for failure.
        target->renew([this](const QString& why) { renewed.append(why); });
    }
};

// An empty success reply with the command's own id, which is what lets the target match replies
// that come late or on another connection.
QByteArray replyTo(const QJsonObject& command)
{
    return serverFrame(0x1, "{\"id\":" + QByteArray::number(command.value(QStringLiteral("id")).toInteger()) +
                                ",\"result\":{}}");
}

} // namespace

// After a renewal, commands go on the second connection and only its events
// are delivered; the first still carries what is sent on it by number and the
// replies to what was sent before, and closes once it has answered them all,
// without closing the target.
void TestDevToolsSocket::renewedConnectionTakesOverTheTarget()
{
    // Outlives the target, whose last command fails when it goes.
    QStringList replies;
    Renewal renewal;
    QVERIFY(renewal.open());
    DevToolsTarget& target = *renewal.target;
    Peer& peer = renewal.peer;
    const int first = renewal.first;
    // Notes each reply as the name, a colon and the error, so success reads "after:" and a failure
    // has text behind the colon.
    const auto replied = [&replies](const QString& name) {
        return [&replies, name](const QJsonObject&, const QString& error) { replies.append(name + ':' + error); };
    };
    target.send(QStringLiteral("Network.enable"), {}, replied(QStringLiteral("before")));
    ClientFrame before;
    // Read but not answered yet, so the first connection still owes a reply while the renewal
    // takes place.
    QVERIFY(peer.readFrame(&before));

    renewal.renew();
    QByteArray request;
    // Accepting the second connection also selects it, so the peer's calls go there until use(0).
    QVERIFY(peer.handshake(&request));
    QVERIFY2(request.startsWith("GET /devtools/page/T1 HTTP/1.1\r\n"), request.constData());
    QTRY_COMPARE(renewal.renewed, QStringList({QString()}));
    QVERIFY(target.connection() != first);
    QVERIFY(target.isOpen());
    // One renewal at a time.
    renewal.renew();
    // The refusal comes at once, before renew() returns. The first connection still owes the reply
    // to "before" at this point.
    QCOMPARE(renewal.renewed.size(), 2);
    QVERIFY(!renewal.renewed.last().isEmpty());

    target.send(QStringLiteral("Page.enable"), {}, replied(QStringLiteral("after")));
    ClientFrame after;
    // The peer reads the second connection here, so finding the command shows that send() now uses
    // it.
    QVERIFY(peer.readFrame(&after));
    QCOMPARE(commandOf(after).value(QStringLiteral("method")).toString(), QStringLiteral("Page.enable"));
    peer.write(serverFrame(0x1, "{\"method\":\"Network.fromSecond\",\"params\":{}}"));
    peer.write(replyTo(commandOf(after)));
    QTRY_COMPARE(replies, QStringList({QStringLiteral("after:")}));

    peer.use(0);
    target.sendOn(first, QStringLiteral("Fetch.continueRequest"), {}, replied(QStringLiteral("on first")));
    ClientFrame onFirst;
    QVERIFY(peer.readFrame(&onFirst));
    QCOMPARE(commandOf(onFirst).value(QStringLiteral("method")).toString(), QStringLiteral("Fetch.continueRequest"));
    // An event on the old connection must be dropped. The count of one event further down shows
    // that it was.
    peer.write(serverFrame(0x1, "{\"method\":\"Network.fromFirst\",\"params\":{}}"));
    peer.write(replyTo(commandOf(before)));
    QTRY_COMPARE(replies.size(), 2);
    // Still owing a reply, it stays open.
    target.sendOn(first, QStringLiteral("Fetch.disable"), {}, replied(QStringLiteral("still open")));
    ClientFrame stillOpen;
    QVERIFY(peer.readFrame(&stillOpen));
    // Both remaining replies go out in one write. After them the first connection owes nothing,
    // and the client closes it.
    peer.write(replyTo(commandOf(onFirst)) + replyTo(commandOf(stillOpen)));
    QVERIFY(peer.waitForClose());
    // "after:" comes first although "before" was sent earlier: the order is that of the peer's
    // replies over both connections.
    QCOMPARE(replies, QStringList({QStringLiteral("after:"), QStringLiteral("before:"), QStringLiteral("on first:"),
                                   QStringLiteral("still open:")}));
    QCOMPARE(renewal.events->size(), 1);
    QCOMPARE(renewal.events->at(0).at(0).toString(), QStringLiteral("Network.fromSecond"));

    // The first connection is gone; the target goes on.
    target.sendOn(first, QStringLiteral("Fetch.disable"), {}, replied(QStringLiteral("gone")));
    // The failure is reported before sendOn returns. "gone:" has 5 characters, so a longer entry
    // holds an error text.
    QVERIFY(replies.last().startsWith(QStringLiteral("gone:")) && replies.last().size() > 5);
    QCOMPARE(renewal.closed->size(), 0);
    QVERIFY(target.isOpen());
    peer.use(1);
    target.send(QStringLiteral("Runtime.evaluate"), {}, replied(QStringLiteral("later")));
    ClientFrame later;
    QVERIFY(peer.readFrame(&later));
    QCOMPARE(commandOf(later).value(QStringLiteral("method")).toString(), QStringLiteral("Runtime.evaluate"));
}

// A second connection that does not open leaves the first one in charge.
void TestDevToolsSocket::failedRenewalKeepsTheConnection_data()
{
    // The row decides how the second connection fails: an HTTP refusal or a close without any
    // answer.
    QTest::addColumn<QByteArray>("status"); // empty: the connection is closed during the handshake
    QTest::newRow("refused upgrade") << QByteArray("403 Forbidden");
    QTest::newRow("closed in the handshake") << QByteArray();
}

void TestDevToolsSocket::failedRenewalKeepsTheConnection()
{
    QFETCH(QByteArray, status);
    // Declared before the renewal so that it outlives the target and its callback. The starting
    // text tells a successful reply, which brings an empty error, from no reply.
    QString error = QStringLiteral("unset");
    Renewal renewal;
    QVERIFY(renewal.open());
    DevToolsTarget& target = *renewal.target;
    Peer& peer = renewal.peer;
    renewal.renew();
    QByteArray request;
    if (status.isEmpty()) {
        QVERIFY(peer.accept(&request));
        peer.disconnectClient();
    } else {
        QVERIFY(peer.handshake(&request, status));
    }
    QTRY_COMPARE(renewal.renewed.size(), 1);
    QVERIFY(!renewal.renewed.first().isEmpty());
    QCOMPARE(target.connection(), renewal.first);
    QCOMPARE(renewal.closed->size(), 0);
    QVERIFY(target.isOpen());

    // Accepting the failed connection had selected it, so the peer goes back to the first one.
    peer.use(0);
    target.send(QStringLiteral("Page.enable"), {}, [&error](const QJsonObject&, const QString& e) { error = e; });
    ClientFrame command;
    QVERIFY(peer.readFrame(&command));
    peer.write(serverFrame(0x1, "{\"method\":\"Page.loadEventFired\",\"params\":{}}"));
    peer.write(replyTo(commandOf(command)));
    QTRY_COMPARE(error, QString());
    // The event was written ahead of the reply on the same connection, so it has been delivered by
    // the time the reply is seen.
    QCOMPARE(renewal.events->size(), 1);
}

// A page that goes while the capture is enabled (a window that only carried a
// download closes by itself) leaves Network.enable unanswered: the engine said
// that the page went before it closed the connection, so nothing failed and
// nothing is warned of. A connection that closes without that word is a
// capture that could not be enabled.
void TestDevToolsSocket::closedPageFailsNoCapture_data()
{
    QTest::addColumn<bool>("pageClosed");
    QTest::newRow("the page went") << true;
    QTest::newRow("the connection ended") << false;
}

void TestDevToolsSocket::closedPageFailsNoCapture()
{
    QFETCH(bool, pageClosed);
    Peer peer;
    QVERIFY(peer.start());
    DevToolsTarget target(QStringLiteral("T1"), peer.url());
    NetworkCapture capture(&target, QStringLiteral("main"), 1, std::make_shared<InterceptorSlot>(),
                           std::make_shared<CaptureIds>());
    QSignalSpy ready(&capture, &NetworkCapture::ready);
    // The capture starts only when the target has opened, so its first commands follow the
    // handshake.
    connect(&target, &DevToolsTarget::opened, &capture, [&capture] { capture.start(false); });
    target.open();
    QByteArray request;
    QVERIFY(peer.handshake(&request));
    ClientFrame command;
    // Commands sent ahead of Network.enable are read and passed over. Neither they nor
    // Network.enable get a reply, so the capture is still waiting when the connection ends.
    do
        QVERIFY(peer.readFrame(&command));
    while (QJsonDocument::fromJson(command.payload).object().value(QStringLiteral("method")) !=
           QLatin1String("Network.enable"));
    const QRegularExpression refused(QStringLiteral("^Network capture could not be enabled: "
                                                    "\"DevTools connection closed\"$"));
    if (pageClosed) {
        // The pattern matches any warning that has text, so a single one fails this row.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // Has to be written before the disconnect below, as the client must learn that the page
        // went before it sees the connection close.
        peer.write(serverFrame(0x1, "{\"method\":\"Inspector.detached\",\"params\":{\"reason\":\"target_closed\"}}"));
    } else {
        // The expected warning is required as well as hidden: Qt Test fails the test if it never
        // comes.
        QTest::ignoreMessage(QtWarningMsg, refused);
    }
    peer.disconnectClient();
    // `ready` is signalled once in both rows, so whoever waits for the capture goes on even when
    // it could not be enabled.
    QTRY_COMPARE(ready.size(), 1);
}

// Sockets and timers need an event loop but no windows, so the test runs on a QCoreApplication.
QTEST_GUILESS_MAIN(TestDevToolsSocket)

#include "tst_devtools_socket.moc"

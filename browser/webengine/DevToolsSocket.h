#pragma once

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QUrl>

// Asks for transparent huge pages behind a large buffer not yet written: a body
// of 100 MB then takes one page fault per 2 MiB instead of per 4 KiB.
void adviseHugePages(QByteArray& buffer);

// A web socket client (RFC 6455) for the engine's DevTools endpoint on
// loopback. Text messages stay the UTF-8 bytes they came as: a reply carrying
// a body of a hundred megabytes is never turned into a string.
class DevToolsSocket : public QObject
{
    Q_OBJECT
public:
    explicit DevToolsSocket(QObject* parent = nullptr);
    ~DevToolsSocket() override;

    // Connects to a ws:// address; `connected` follows the handshake,
    // `disconnected` any failure or close.
    void open(const QUrl& url);
    bool isOpen() const { return m_state == State::Open; }
    // Sends one text message; false when the socket is not open.
    bool sendText(const QByteArray& utf8);
    // Closes at once without the closing handshake.
    void abort();

    qint64 maximumMessageSize() const { return m_maximumMessageSize; }
    void setMaximumMessageSize(qint64 bytes) { m_maximumMessageSize = bytes; }

signals:
    void connected();
    void disconnected();
    void messageReceived(const QByteArray& utf8);

private:
    enum class State { Closed, Connecting, Handshake, Open, Closing };

    void onConnected();
    void onReadyRead();
    bool readHandshake();
    // Consumes whole frames and payload pieces from the input; false once the
    // connection failed.
    bool readFrames();
    void sendFrame(quint8 opcode, const QByteArray& payload);
    void fail(const QString& reason);
    void closed();

    QTcpSocket m_socket;
    State m_state = State::Closed;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_input;
    qsizetype m_inputOffset = 0;
    qint64 m_maximumMessageSize = 1024LL * 1024 * 1024;

    // The frame being read.
    bool m_inFrame = false;
    quint8 m_frameOpcode = 0;
    bool m_frameFinal = false;
    qint64 m_frameRemaining = 0;
    QByteArray m_control;
    // The message being read (text frames and their continuations).
    bool m_inMessage = false;
    QByteArray m_message;
};

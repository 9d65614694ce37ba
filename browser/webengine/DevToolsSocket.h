#pragma once

#include "browser/webengine/DevToolsFrameReader.h"

#include <QByteArray>
#include <QObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// A web socket client (RFC 6455) for the engine's DevTools endpoint on
// loopback. Text messages stay the UTF-8 bytes they came as: a reply carrying
// a body of a hundred megabytes is never turned into a string, and its bytes
// go from the socket straight into the message.
//
// An endpoint that stalls (does not finish the handshake, or stops in the
// middle of a frame) for longer than the setting
// ServiceSettings::DevToolsStallTimeoutMs loses the connection.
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

    qint64 maximumMessageSize() const { return m_reader.maximumMessageSize(); }
    void setMaximumMessageSize(qint64 bytes) { m_reader.setMaximumMessageSize(bytes); }

    // The stall bound from the settings (10 s when not set or not a positive number).
    static int stallTimeoutMs();

signals:
    void connected();
    void disconnected();
    void messageReceived(const QByteArray& utf8);

private:
    enum class State { Closed, Connecting, Handshake, Open, Closing };

    void onConnected();
    void onReadyRead();
    bool readHandshake();
    void readFrames();
    void sendFrame(quint8 opcode, const QByteArray& payload);
    void fail(const QString& reason);
    void closed();

    QTcpSocket m_socket;
    QTimer m_stallTimer;
    State m_state = State::Closed;
    QUrl m_url;
    QByteArray m_key;
    QByteArray m_handshake;
    DevToolsFrameReader m_reader;
};

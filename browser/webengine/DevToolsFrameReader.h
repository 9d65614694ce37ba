#pragma once

#include <QByteArray>
#include <QString>

// Asks for transparent huge pages behind a large buffer not yet written: a body
// of 100 MB then takes one page fault per 2 MiB instead of per 4 KiB.
void adviseHugePages(QByteArray& buffer);

// The reason why the answer to a web socket upgrade request sent with `key`
// does not open the connection, or an empty text when it does. `head` is the
// status line and the header lines of the answer, without the blank line.
QString devToolsHandshakeFault(const QByteArray& head, const QByteArray& key);
// The Sec-WebSocket-Accept value that answers `key`.
QByteArray devToolsAcceptKey(const QByteArray& key);

// Reads the frames a web socket server sends (RFC 6455) as their bytes arrive:
// a frame header into a few bytes of its own, payload bytes straight from the
// input into the message being built. The message grows with the bytes that
// came, never to the length a header merely declares. Once a Close frame is
// read, the rest of the input is dropped and no further event is given.
class DevToolsFrameReader
{
public:
    // Where the bytes come from: the socket, or a buffer.
    class Input
    {
    public:
        virtual ~Input();
        virtual qint64 bytesAvailable() const = 0;
        // Reads at most `maximum` bytes; the count read, -1 on an error.
        virtual qint64 read(char* into, qint64 maximum) = 0;
    };

    enum class Event {
        NeedMore, // the input holds no more bytes (always, after Close)
        Message,  // a whole text or binary message
        Ping,
        Close,
        Fault, // a malformed or oversized frame; nothing more is read
    };

    qint64 maximumMessageSize() const { return m_maximumMessageSize; }
    void setMaximumMessageSize(qint64 bytes) { m_maximumMessageSize = bytes; }

    // Reads until one event is complete or the input is empty.
    Event next(Input& input);
    // The payload of the last Message, Ping or Close event.
    QByteArray takePayload() { return std::exchange(m_payload, {}); }
    QString faultText() const { return m_fault; }
    // True while a frame or a fragmented message is partly read.
    bool isMidway() const { return m_headerBytes > 0 || m_inFrame || m_inMessage; }
    void reset();

private:
    enum class Stage { Reading, Closed, Failed };

    Event fault(const QString& reason);
    // Reads the header bytes still missing; true once the header is whole.
    bool readHeader(Input& input, bool* failed);
    bool startFrame();
    bool readPayload(Input& input, bool* failed);

    qint64 m_maximumMessageSize = 1024LL * 1024 * 1024;
    Stage m_stage = Stage::Reading;
    QString m_fault;

    char m_header[10] = {};
    int m_headerBytes = 0;

    // The frame being read.
    bool m_inFrame = false;
    quint8 m_frameOpcode = 0;
    bool m_frameFinal = false;
    qint64 m_frameRemaining = 0;
    QByteArray m_control;
    // The message being read (a text or binary frame and its continuations).
    bool m_inMessage = false;
    QByteArray m_message;
    QByteArray m_payload;
};

#pragma once

#include <QSize>

#include <functional>

struct AVCodecContext;
struct AVCodecParserContext;
struct AVPacket;

// Frames the mirroring server's video stream into H.264 packets: reads the
// 12-byte record headers and their payloads through a read function, follows
// the session-meta records' frame size, joins configuration data to the frame
// that follows it and marks key frames. A packet handed to a listener is valid
// only during the call.
//
// Records, all fields big-endian: 8 bytes of pts and flags (bit 63 session
// meta, bit 62 configuration, bit 61 key frame, bits 0-60 the time in
// microseconds), 4 bytes of payload length, the payload. A session-meta record
// holds the width in bytes 4-7 and the height in bytes 8-11 and no payload.
class StreamRecordReader
{
public:
    // Reads exactly the count of bytes into the buffer; returns the count read,
    // fewer (0 or less) when the stream has ended.
    using ReadFunction = std::function<qint64(quint8* data, qint64 count)>;
    using PacketFunction = std::function<void(AVPacket* packet)>;

    struct RecordHeader
    {
        bool sessionMeta = false;
        bool config = false;
        bool keyFrame = false;
        qint64 pts = 0;
        quint32 length = 0;
        qint32 width = 0;
        qint32 height = 0;
    };
    static constexpr int RecordHeaderSize = 12;
    static RecordHeader parseHeader(const quint8* header);

    StreamRecordReader(ReadFunction read, PacketFunction frame, PacketFunction configFrame);
    ~StreamRecordReader();
    StreamRecordReader(const StreamRecordReader&) = delete;
    StreamRecordReader& operator=(const StreamRecordReader&) = delete;

    void setFrameSize(const QSize& frameSize) { m_frameSize = frameSize; }
    QSize frameSize() const { return m_frameSize; }

    // Reads and hands on records until the stream ends or a packet cannot be
    // stored; sets up and frees its FFmpeg contexts itself.
    void run();

private:
    bool recvPacket(AVPacket* packet);
    bool pushPacket(AVPacket* packet);
    bool parse(AVPacket* packet);

    ReadFunction m_read;
    PacketFunction m_frame;
    PacketFunction m_configFrame;
    QSize m_frameSize{-1, -1};
    AVCodecContext* m_codecContext = nullptr;
    AVCodecParserContext* m_parser = nullptr;
    AVPacket* m_pending = nullptr;
};

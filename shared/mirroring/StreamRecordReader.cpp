#include "shared/mirroring/StreamRecordReader.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <cstring>
#include <limits>

namespace {

constexpr quint64 FlagSessionMeta = quint64(1) << 63;
constexpr quint64 FlagConfig = quint64(1) << 62;
constexpr quint64 FlagKeyFrame = quint64(1) << 61;
constexpr quint64 PtsMask = FlagKeyFrame - 1;

quint32 recordRead32(const quint8* bytes)
{
    return (quint32(bytes[0]) << 24) | (quint32(bytes[1]) << 16) | (quint32(bytes[2]) << 8) | quint32(bytes[3]);
}

} // namespace

StreamRecordReader::RecordHeader StreamRecordReader::parseHeader(const quint8* header)
{
    RecordHeader record;
    const quint64 ptsAndFlags = (quint64(recordRead32(header)) << 32) | recordRead32(header + 4);
    if (ptsAndFlags & FlagSessionMeta) {
        record.sessionMeta = true;
        record.width = qint32(recordRead32(header + 4));
        record.height = qint32(recordRead32(header + 8));
        return record;
    }
    record.config = (ptsAndFlags & FlagConfig) != 0;
    record.keyFrame = (ptsAndFlags & FlagKeyFrame) != 0;
    record.pts = qint64(ptsAndFlags & PtsMask);
    record.length = recordRead32(header + 8);
    return record;
}

StreamRecordReader::StreamRecordReader(ReadFunction read, PacketFunction frame, PacketFunction configFrame)
    : m_read(std::move(read)), m_frame(std::move(frame)), m_configFrame(std::move(configFrame))
{}

StreamRecordReader::~StreamRecordReader()
{
    av_packet_free(&m_pending);
    if (m_parser)
        av_parser_close(m_parser);
    avcodec_free_context(&m_codecContext);
}

void StreamRecordReader::run()
{
    m_codecContext = nullptr;
    m_parser = nullptr;
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        qCritical("H.264 decoder not found");
        return;
    }
    m_codecContext = avcodec_alloc_context3(codec);
    if (!m_codecContext) {
        qCritical("Could not allocate codec context");
        return;
    }
    m_codecContext->flags |= AV_CODEC_FLAG_LOW_DELAY;
    m_codecContext->pix_fmt = AV_PIX_FMT_YUV420P;
    m_codecContext->width = m_frameSize.width();
    m_codecContext->height = m_frameSize.height();
    m_parser = av_parser_init(AV_CODEC_ID_H264);
    if (!m_parser) {
        qCritical("Could not initialize parser");
        avcodec_free_context(&m_codecContext);
        return;
    }
    m_parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    AVPacket* packet = av_packet_alloc();
    if (!packet) {
        qCritical("OOM");
    } else {
        for (;;) {
            if (!recvPacket(packet))
                break;
            const bool pushed = pushPacket(packet);
            av_packet_unref(packet);
            if (!pushed)
                break;
        }
        qDebug("End of frames");
    }
    av_packet_free(&m_pending);
    av_packet_free(&packet);
    av_parser_close(m_parser);
    m_parser = nullptr;
    avcodec_free_context(&m_codecContext);
}

bool StreamRecordReader::recvPacket(AVPacket* packet)
{
    for (;;) {
        quint8 header[RecordHeaderSize];
        if (!m_read || m_read(header, RecordHeaderSize) < RecordHeaderSize)
            return false;
        const RecordHeader record = parseHeader(header);
        if (record.sessionMeta) {
            if (record.width > 0 && record.height > 0) {
                m_frameSize = QSize(record.width, record.height);
                if (m_codecContext) {
                    m_codecContext->width = record.width;
                    m_codecContext->height = record.height;
                }
            }
            qDebug() << "mirror video session meta" << record.width << "x" << record.height;
            continue;
        }
        // The packet size is a signed int; a larger length cannot be stored.
        if (record.length > quint32(std::numeric_limits<int>::max() - AV_INPUT_BUFFER_PADDING_SIZE) ||
            av_new_packet(packet, int(record.length)) != 0) {
            qCritical("Could not allocate packet");
            return false;
        }
        const qint64 read = record.length ? m_read(packet->data, record.length) : 0;
        if (read < 0 || read < qint64(record.length)) {
            av_packet_unref(packet);
            return false;
        }
        if (record.config) {
            packet->pts = AV_NOPTS_VALUE;
        } else {
            packet->pts = record.pts;
        }
        packet->dts = packet->pts;
        if (record.keyFrame)
            packet->flags |= AV_PKT_FLAG_KEY;
        return true;
    }
}

bool StreamRecordReader::pushPacket(AVPacket* packet)
{
    const bool isConfig = packet->pts == AV_NOPTS_VALUE;
    if (m_pending) {
        const int offset = m_pending->size;
        if (av_grow_packet(m_pending, packet->size) != 0) {
            qCritical("Could not grow packet");
            return false;
        }
        if (packet->size)
            std::memcpy(m_pending->data + offset, packet->data, size_t(packet->size));
        if (isConfig) {
            if (m_configFrame)
                m_configFrame(packet);
            return true;
        }
        m_pending->flags = packet->flags;
        m_pending->pts = packet->pts;
        m_pending->dts = packet->dts;
        const bool ok = parse(m_pending);
        av_packet_free(&m_pending);
        return ok;
    }
    if (isConfig) {
        m_pending = av_packet_alloc();
        if (!m_pending || av_new_packet(m_pending, packet->size) != 0) {
            av_packet_free(&m_pending);
            qCritical("Could not create packet");
            return false;
        }
        if (packet->size)
            std::memcpy(m_pending->data, packet->data, size_t(packet->size));
        if (m_configFrame)
            m_configFrame(packet);
        return true;
    }
    return parse(packet);
}

bool StreamRecordReader::parse(AVPacket* packet)
{
    uint8_t* outData = nullptr;
    int outSize = 0;
    av_parser_parse2(m_parser, m_codecContext, &outData, &outSize, packet->data, packet->size, AV_NOPTS_VALUE,
                     AV_NOPTS_VALUE, -1);
    if (m_parser->key_frame == 1)
        packet->flags |= AV_PKT_FLAG_KEY;
    packet->dts = packet->pts;
    if (m_frame)
        m_frame(packet);
    return true;
}

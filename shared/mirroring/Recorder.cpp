#include "shared/mirroring/Recorder.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/time.h>
}

#include <cstring>

namespace {

const AVRational MicrosecondTimeBase{1, 1000000};
constexpr qint64 LastPacketDuration = 100000;

const char* recorderMuxerName(Recorder::RecorderFormat format)
{
    switch (format) {
    case Recorder::RECORDER_FORMAT_MP4:
        return "mp4";
    case Recorder::RECORDER_FORMAT_MKV:
        return "matroska";
    default:
        return "";
    }
}

const AVOutputFormat* recorderFindMuxer(const char* name)
{
    void* opaque = nullptr;
    while (const AVOutputFormat* muxer = av_muxer_iterate(&opaque)) {
        if (std::strcmp(muxer->name, name) == 0)
            return muxer;
    }
    return nullptr;
}

void recorderFreePacket(AVPacket*& packet)
{
    av_packet_free(&packet);
}

} // namespace

Recorder::Recorder(const QString& fileName, QObject* parent)
    : QThread(parent), m_fileName(fileName), m_format(guessRecordFormat(fileName))
{}

Recorder::~Recorder()
{
    if (isRunning()) {
        stopRecorder();
        wait();
    }
    dropQueue();
    av_packet_free(&m_previousPacket);
    close();
}

Recorder::RecorderFormat Recorder::guessRecordFormat(const QString& fileName)
{
    if (fileName.length() <= 3)
        return RECORDER_FORMAT_NONE;
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix == QLatin1String("mp4"))
        return RECORDER_FORMAT_MP4;
    if (suffix == QLatin1String("mkv"))
        return RECORDER_FORMAT_MKV;
    return RECORDER_FORMAT_NONE;
}

void Recorder::setFrameSize(const QSize& declaredFrameSize)
{
    m_declaredFrameSize = declaredFrameSize;
}

void Recorder::setFormat(Recorder::RecorderFormat format)
{
    m_format = format;
}

bool Recorder::open()
{
    // Until open succeeds no packet is taken: nothing may be written through an
    // output that was never opened.
    setFailed();
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        qCritical("H.264 decoder not found");
        return false;
    }
    const AVOutputFormat* muxer = recorderFindMuxer(recorderMuxerName(m_format));
    if (!muxer) {
        qCritical("Could not find muxer");
        return false;
    }
    m_formatCtx = avformat_alloc_context();
    if (!m_formatCtx) {
        qCritical("Could not allocate output context");
        return false;
    }
    m_formatCtx->oformat = muxer;
    const QString comment = QStringLiteral("Recorded by Quorvex Mirror ") + QCoreApplication::applicationVersion();
    av_dict_set(&m_formatCtx->metadata, "comment", comment.toUtf8().constData(), 0);
    AVStream* outStream = avformat_new_stream(m_formatCtx, codec);
    if (!outStream) {
        avformat_free_context(m_formatCtx);
        m_formatCtx = nullptr;
        return false;
    }
    outStream->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    outStream->codecpar->codec_id = codec->id;
    outStream->codecpar->format = AV_PIX_FMT_YUV420P;
    outStream->codecpar->width = m_declaredFrameSize.width();
    outStream->codecpar->height = m_declaredFrameSize.height();
    const int ret = avio_open(&m_formatCtx->pb, m_fileName.toUtf8().constData(), AVIO_FLAG_WRITE);
    if (ret < 0) {
        char error[255] = {0};
        av_strerror(ret, error, sizeof(error) - 1);
        qCritical().noquote()
            << QStringLiteral("Failed to open output file: %1 %2").arg(QString::fromUtf8(error), m_fileName);
        avformat_free_context(m_formatCtx);
        m_formatCtx = nullptr;
        return false;
    }
    QMutexLocker locker(&m_mutex);
    m_failed = false;
    return true;
}

bool Recorder::startRecorder()
{
    start();
    return true;
}

bool Recorder::push(const AVPacket* packet)
{
    QMutexLocker locker(&m_mutex);
    if (m_failed)
        return false;
    AVPacket* own = av_packet_alloc();
    if (!own)
        return false;
    if (av_packet_ref(own, packet) != 0) {
        av_packet_free(&own);
        return false;
    }
    m_queue.enqueue(own);
    m_recvDataCond.wakeOne();
    return true;
}

void Recorder::stopRecorder()
{
    QMutexLocker locker(&m_mutex);
    m_stopped = true;
    m_recvDataCond.wakeOne();
}

bool Recorder::failed() const
{
    QMutexLocker locker(&m_mutex);
    return m_failed;
}

void Recorder::setFailed()
{
    QMutexLocker locker(&m_mutex);
    m_failed = true;
}

void Recorder::dropQueue()
{
    while (!m_queue.isEmpty()) {
        AVPacket* packet = m_queue.dequeue();
        recorderFreePacket(packet);
    }
}

void Recorder::fixTimes(AVPacket* packet, const AVPacket* next)
{
    if (packet->pts == AV_NOPTS_VALUE)
        return;
    if (next && next->pts != AV_NOPTS_VALUE)
        packet->duration = next->pts - packet->pts;
    if (!m_baseTimeSet) {
        m_baseTime = packet->pts;
        m_baseTimeSet = true;
    }
    packet->pts -= m_baseTime;
    packet->dts = packet->pts;
}

void Recorder::run()
{
    for (;;) {
        m_mutex.lock();
        while (!m_stopped && m_queue.isEmpty())
            m_recvDataCond.wait(&m_mutex);
        if (m_stopped && m_queue.isEmpty()) {
            if (m_previousPacket) {
                m_previousPacket->duration = LastPacketDuration;
                fixTimes(m_previousPacket, nullptr);
                if (!write(m_previousPacket))
                    qWarning("Could not record last packet");
                av_packet_free(&m_previousPacket);
            }
            m_mutex.unlock();
            break;
        }
        AVPacket* taken = m_queue.dequeue();
        m_mutex.unlock();

        AVPacket* packet = m_previousPacket;
        m_previousPacket = taken;
        if (!packet)
            continue;
        fixTimes(packet, taken);
        const bool written = write(packet);
        recorderFreePacket(packet);
        if (!written) {
            qCritical("Could not record packet");
            QMutexLocker locker(&m_mutex);
            m_failed = true;
            dropQueue();
            av_packet_free(&m_previousPacket);
            break;
        }
    }
    qDebug("Recorder thread ended");
}

bool Recorder::write(AVPacket* packet)
{
    if (!m_formatCtx)
        return false;
    if (!m_headerWritten) {
        if (packet->pts != AV_NOPTS_VALUE) {
            qCritical("The first packet is not a config packet");
            return false;
        }
        if (!recorderWriteHeader(packet))
            return false;
        m_headerWritten = true;
        return true;
    }
    if (packet->pts == AV_NOPTS_VALUE)
        return true; // the set-up is in the header already
    recorderRescalePacket(packet);
    return av_write_frame(m_formatCtx, packet) >= 0;
}

bool Recorder::recorderWriteHeader(const AVPacket* packet)
{
    AVStream* stream = m_formatCtx->streams[0];
    auto* extradata = static_cast<uint8_t*>(av_mallocz(size_t(packet->size) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!extradata) {
        qCritical("Cannot allocate extradata");
        return false;
    }
    std::memcpy(extradata, packet->data, size_t(packet->size));
    stream->codecpar->extradata = extradata;
    stream->codecpar->extradata_size = packet->size;
    if (avformat_write_header(m_formatCtx, nullptr) < 0) {
        qCritical("Failed to write header recorder file");
        return false;
    }
    return true;
}

void Recorder::recorderRescalePacket(AVPacket* packet)
{
    av_packet_rescale_ts(packet, MicrosecondTimeBase, m_formatCtx->streams[0]->time_base);
}

void Recorder::close()
{
    if (!m_formatCtx)
        return;
    if (m_headerWritten) {
        if (av_write_trailer(m_formatCtx) < 0) {
            qCritical().noquote() << QStringLiteral("Failed to write trailer to %1").arg(m_fileName);
            setFailed();
        } else {
            qInfo().noquote() << QStringLiteral("success record %1").arg(m_fileName);
        }
    } else {
        setFailed(); // nothing was recorded
    }
    avio_close(m_formatCtx->pb);
    avformat_free_context(m_formatCtx);
    m_formatCtx = nullptr;
}

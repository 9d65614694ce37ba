#include "shared/mirroring/Decoder.h"

#include "shared/mirroring/VideoBuffer.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
}

Decoder::Decoder(FrameCallback onFrame, QObject* parent)
    : QObject(parent), m_vb(new VideoBuffer()), m_onFrame(std::move(onFrame))
{
    m_vb->init();
    connect(this, &Decoder::newFrame, this, &Decoder::onNewFrame, Qt::QueuedConnection);
    connect(m_vb, &VideoBuffer::updateFPS, this, &Decoder::updateFPS);
}

Decoder::~Decoder()
{
    avcodec_free_context(&m_codecCtx);
    m_vb->deInit();
    delete m_vb;
}

bool Decoder::open()
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    if (!codec) {
        qCritical("H.264 decoder not found");
        return false;
    }
    m_codecCtx = avcodec_alloc_context3(codec);
    if (!m_codecCtx) {
        qCritical("Could not allocate decoder context");
        return false;
    }
    if (avcodec_open2(m_codecCtx, codec, nullptr) < 0) {
        qCritical("Could not open H.264 codec");
        avcodec_free_context(&m_codecCtx);
        return false;
    }
    return true;
}

void Decoder::close()
{
    if (m_vb)
        m_vb->interrupt();
    avcodec_free_context(&m_codecCtx);
}

bool Decoder::push(const AVPacket* packet)
{
    if (!m_codecCtx || !m_vb)
        return false;
    AVFrame* decodingFrame = m_vb->decodingFrame();
    int ret = avcodec_send_packet(m_codecCtx, packet);
    if (ret < 0) {
        char error[256] = {0};
        av_strerror(ret, error, sizeof(error) - 1);
        qCritical("Could not send video packet: %s", error);
        return false;
    }
    av_frame_unref(decodingFrame);
    ret = avcodec_receive_frame(m_codecCtx, decodingFrame);
    if (ret == 0) {
        pushFrame();
        return true;
    }
    if (ret == AVERROR(EAGAIN))
        return true;
    qCritical("Could not receive video frame: %d", ret);
    return false;
}

void Decoder::peekFrame(const ScreenshotCallback& onPeek)
{
    if (m_vb)
        m_vb->peekRenderedFrame(onPeek);
}

void Decoder::pushFrame()
{
    bool previousFrameSkipped = true;
    m_vb->offerDecodedFrame(previousFrameSkipped);
    if (previousFrameSkipped)
        return; // the notice already queued takes the newest picture
    emit newFrame();
}

void Decoder::onNewFrame()
{
    if (!m_onFrame)
        return;
    m_vb->lock();
    const AVFrame* frame = m_vb->consumeRenderedFrame();
    m_onFrame(frame->width, frame->height, frame->data[0], frame->data[1], frame->data[2], frame->linesize[0],
              frame->linesize[1], frame->linesize[2]);
    m_vb->unLock();
}

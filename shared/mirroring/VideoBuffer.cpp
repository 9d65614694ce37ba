#include "shared/mirroring/VideoBuffer.h"

#include "shared/mirroring/AVFrameConvert.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
}

VideoBuffer::VideoBuffer(QObject* parent) : QObject(parent)
{
    connect(&m_fpsCounter, &FpsCounter::updateFPS, this, &VideoBuffer::updateFPS);
}

VideoBuffer::~VideoBuffer()
{
    deInit();
}

bool VideoBuffer::init()
{
    m_decodingFrame = av_frame_alloc();
    m_renderingframe = av_frame_alloc();
    if (!m_decodingFrame || !m_renderingframe) {
        deInit();
        return false;
    }
    m_renderingFrameConsumed = true;
    m_fpsCounter.start();
    return true;
}

void VideoBuffer::deInit()
{
    av_frame_free(&m_decodingFrame);
    av_frame_free(&m_renderingframe);
    m_fpsCounter.stop();
}

void VideoBuffer::lock()
{
    m_mutex.lock();
}

void VideoBuffer::unLock()
{
    m_mutex.unlock();
}

void VideoBuffer::setRenderExpiredFrames(bool renderExpiredFrames)
{
    m_renderExpiredFrames = renderExpiredFrames;
}

AVFrame* VideoBuffer::decodingFrame()
{
    return m_decodingFrame;
}

void VideoBuffer::offerDecodedFrame(bool& previousFrameSkipped)
{
    QMutexLocker locker(&m_mutex);
    if (m_renderExpiredFrames) {
        while (!m_renderingFrameConsumed && !m_interrupted)
            m_renderingFrameConsumedCond.wait(&m_mutex);
    } else if (m_fpsCounter.isStarted() && !m_renderingFrameConsumed) {
        m_fpsCounter.addSkippedFrame();
    }
    swap();
    previousFrameSkipped = !m_renderingFrameConsumed;
    m_renderingFrameConsumed = false;
}

const AVFrame* VideoBuffer::consumeRenderedFrame()
{
    m_renderingFrameConsumed = true;
    if (m_fpsCounter.isStarted())
        m_fpsCounter.addRenderedFrame();
    if (m_renderExpiredFrames)
        m_renderingFrameConsumedCond.wakeOne();
    return m_renderingframe;
}

void VideoBuffer::peekRenderedFrame(const ScreenshotCallback& onPeek)
{
    if (!onPeek)
        return;
    lock();
    const AVFrame* frame = m_renderingframe;
    const int width = frame ? frame->width : 0;
    const int height = frame ? frame->height : 0;
    const int linesize = frame ? frame->linesize[0] : 0;
    if (!frame || width <= 0 || height <= 0 || linesize <= 0 || !frame->data[0]) {
        unLock();
        return;
    }
    auto* outBuffer = static_cast<uint8_t*>(av_malloc(size_t(4) * size_t(height) * size_t(linesize)));
    AVFrame* rgbFrame = av_frame_alloc();
    AVFrameConvert convert;
    bool converted = false;
    if (outBuffer && rgbFrame) {
        av_image_fill_arrays(rgbFrame->data, rgbFrame->linesize, outBuffer, AV_PIX_FMT_RGB32, width, height, 4);
        convert.setSrcFrameInfo(width, height, AV_PIX_FMT_YUV420P);
        convert.setDstFrameInfo(width, height, AV_PIX_FMT_RGB32);
        converted = convert.init() && convert.convert(frame, rgbFrame);
    }
    convert.deInit();
    av_frame_free(&rgbFrame);
    unLock();
    if (converted)
        onPeek(width, height, outBuffer);
    av_free(outBuffer);
}

void VideoBuffer::interrupt()
{
    if (m_renderExpiredFrames) {
        QMutexLocker locker(&m_mutex);
        m_interrupted = true;
        m_renderingFrameConsumedCond.wakeOne();
    }
}

void VideoBuffer::swap()
{
    AVFrame* frame = m_decodingFrame;
    m_decodingFrame = m_renderingframe;
    m_renderingframe = frame;
}

#pragma once

#include "shared/mirroring/FpsCounter.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <functional>

struct AVFrame;

// Two pictures, the one being decoded and the one ready to be shown, swapped
// and never copied; a newer picture replaces one that was not shown yet.
class VideoBuffer : public QObject
{
    Q_OBJECT

public:
    // Width, height and 32-bit RGB pixels (rows of 4 x width bytes), valid
    // only during the call.
    using ScreenshotCallback = std::function<void(int width, int height, uint8_t* buffer)>;

    explicit VideoBuffer(QObject* parent = nullptr);
    ~VideoBuffer() override;

    bool init();
    void deInit();
    void lock();
    void unLock();
    void setRenderExpiredFrames(bool renderExpiredFrames);

    AVFrame* decodingFrame();
    // Makes the decoded picture the one to show; tells whether the previous one
    // was replaced before it was shown.
    void offerDecodedFrame(bool& previousFrameSkipped);
    // The caller holds the lock.
    const AVFrame* consumeRenderedFrame();
    void peekRenderedFrame(const ScreenshotCallback& onPeek);
    void interrupt();

signals:
    void updateFPS(quint32 fps);

private:
    void swap();

    AVFrame* m_decodingFrame = nullptr;
    AVFrame* m_renderingframe = nullptr;
    QMutex m_mutex;
    bool m_renderingFrameConsumed = true;
    FpsCounter m_fpsCounter;
    bool m_renderExpiredFrames = false;
    QWaitCondition m_renderingFrameConsumedCond;
    bool m_interrupted = false;
};

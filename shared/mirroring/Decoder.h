#pragma once

#include <QObject>

#include <functional>

struct AVCodecContext;
struct AVPacket;
class VideoBuffer;

// Decodes H.264 packets (on the stream reader's thread) into YUV 4:2:0
// pictures; the newest picture reaches the frame callback on this object's
// thread, through at most one queued notice at a time.
class Decoder : public QObject
{
    Q_OBJECT

public:
    using FrameCallback = std::function<void(int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV,
                                             int linesizeY, int linesizeU, int linesizeV)>;
    using ScreenshotCallback = std::function<void(int width, int height, uint8_t* buffer)>;

    explicit Decoder(FrameCallback onFrame, QObject* parent = nullptr);
    ~Decoder() override;

    bool open();
    void close();
    bool push(const AVPacket* packet);
    void peekFrame(const ScreenshotCallback& onPeek);

signals:
    void updateFPS(quint32 fps);
    void newFrame();

private slots:
    void onNewFrame();

private:
    void pushFrame();

    VideoBuffer* m_vb = nullptr;
    AVCodecContext* m_codecCtx = nullptr;
    FrameCallback m_onFrame;
};

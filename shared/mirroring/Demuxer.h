#pragma once

#include <QMutex>
#include <QPointer>
#include <QSize>
#include <QThread>

#include <cstdarg>

// Signals carry packets: moc needs the whole type.
extern "C" {
#include <libavcodec/packet.h>
}

class VideoSocket;

// Reads the video stream on a thread of its own and hands every H.264 packet to
// the listeners of getFrame and getConfigFrame, which must be connected directly:
// a packet is valid only during the emission.
class Demuxer : public QThread
{
    Q_OBJECT

public:
    explicit Demuxer(QObject* parent = nullptr);
    ~Demuxer() override;

    // Process-wide FFmpeg set-up and its log hook.
    static bool init();
    static void deInit();

    // Takes the socket over and moves it to the stream reader's thread.
    void installVideoSocket(VideoSocket* videoSocket);
    void setFrameSize(const QSize& frameSize);
    bool startDecode();
    // Waits for the thread; the stream must have been made to end first.
    void stopDecode();
    // Waits at most the time; false when the thread still runs.
    bool stopDecode(unsigned long waitMs);
    // Shuts the connection down from any thread, so that a blocked read returns.
    void shutdownSocket();

    // FFmpeg's messages into the program's log, with "[FFmpeg] " in front.
    static void avLogCallback(void* avcl, int level, const char* fmt, va_list vl);

signals:
    void onStreamStop();
    void getFrame(AVPacket* packet);
    void getConfigFrame(AVPacket* packet);

protected:
    void run() override;

private:
    qint64 recvData(quint8* buf, qint64 bufSize);

    QPointer<VideoSocket> m_videoSocket;
    // The connection's descriptor while the socket lives, for shutdownSocket.
    QMutex m_descriptorMutex;
    qintptr m_socketDescriptor = -1;
    QSize m_frameSize{-1, -1};
};

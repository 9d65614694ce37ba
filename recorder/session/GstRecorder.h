#pragma once

#include "recorder/capture/RecorderCapturedFrame.h"
#include "recorder/composition/CanvasPacker.h"
#include "recorder/composition/CanvasPicture.h"
#include "recorder/session/BasicRecorderTimeline.h"
#include "shared/recorderchannel/RecorderChannelProtocol.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <deque>
#include <map>
#include <memory>

class QLocalSocket;
class QtWindowCaptureBackend;
class RecorderAudioCapture;
class UnixScreenClicks;
class X11WindowCapture;
struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct AVAudioFifo;
struct SwrContext;
struct SwsContext;

// The recording session of the recorder program: authenticates on the
// browser's control channel, chooses the capture path, starts the click
// listener of screen acquisitions and runs the recording worker, which paces
// the captures (one every 41 ms), holds each frame 3000 ms of recording time
// before composing and encoding it, serves snapshot requests and finalises the
// file when a stop is requested. The operations of one role live in the files
// of their folder: channel commands and stop here (session/), the frame loop
// (session/RecordingLoop.cpp), capture (capture/), composition
// (composition/), encoding and the container (output/).
class GstRecorder : public QObject
{
    Q_OBJECT

public:
    struct MouseClick
    {
        QPointF globalPosition;
        QPointF normalizedPosition;
        bool hasNormalized = false;
    };

    GstRecorder(const QString& captureCommand, const QString& outputPath, const QString& windowId, qint32 originX,
                qint32 originY, double width, double height, double scale, const QString& audioTarget,
                QObject* parent = nullptr);
    ~GstRecorder() override;

    // "-Video%03d.mp4" becomes "-Video001.mp4"; a suffix other than mp4 (in
    // any case) is replaced by ".mp4".
    static QString normalizedOutputPath(const QString& path);
    // Rounded, at least 16, raised to an even value.
    static int canvasSize(double value);

    // Interface thread: fixes the end of the timeline, waits for the worker and
    // answers the browser with the duration.
    void stop();
    void addClick(double globalX, double globalY, double normalizedX, double normalizedY, qint64 timestamp);

signals:
    void frameCome();

public slots:
    void onFrameCome();
    void proceessData();

private:
    // A frame waiting for its click markers: the canvas composed without them,
    // in the queue's pixel format and packed, and what placing the markers
    // needs.
    struct QueuedFrame
    {
        PackedCanvas canvas;
        QSize imageSize;
        QRect sourceRect;
        bool repeated = false;
        qint64 recordingMs = 0;
    };
    using FrameQueue = std::deque<QueuedFrame>;

    // Channel (session/GstRecorderChannel.cpp).
    void handleCommand(const RecorderIpc::Command& command);
    void sendSnapshotResult(const QByteArray& id, bool ok);
    void onScreenClick(QPointF global, QPointF normalized, qint64 timestamp);

    // Worker (session/RecordingLoop.cpp).
    void runWorker();
    void runRecordingLoop();
    void queueFrame(FrameQueue& queue, const RecorderCapturedFrame& frame, qint64 recordingMs);
    bool flushQueue(FrameQueue& queue, qint64 cutoffMs, bool final);
    void serveSnapshot(const RecorderCapturedFrame& frame);
    void finalizeRecording(FrameQueue& queue);
    void pumpSound();

    // Frames (capture/FrameAcquisition.cpp, composition/FrameComposition.cpp).
    RecorderCapturedFrame captureWindowFrame() const;
    // The canvas with the picture and the pointer arrow, in the queue's pixel
    // format; the markers follow when the frame leaves the queue
    // (composeFrame).
    CanvasPicture composeCanvas(const RecorderCapturedFrame& frame);
    QList<MarkerDisc> markerDiscs(const QueuedFrame& queued);
    CanvasPicture composeFrame(QueuedFrame& queued);

    // Video and container (output/VideoOutput.cpp).
    bool openOutput();
    bool encodePicture(const CanvasPicture& picture, qint64 ptsMs);
    bool receiveVideoPackets(bool draining);
    bool drainEncoder();
    bool writeVideoPacket(AVPacket* packet);
    bool writePacket(AVPacket* packet, AVStream* stream);
    bool writeLastVideoPacket(qint64 durationMs);
    bool closeOutput();

    // Sound (output/AudioOutput.cpp): the capture, the encoder and the
    // placement of the sound on the recording timeline.
    bool openAudioOutput();
    bool audioCapturePrepared() const;
    bool startAudioCapture();
    void releaseAudioCapture();
    bool encodePendingAudio();
    bool padAudioToElapsedClock(qint64 targetMs);
    bool padAudioFifoWithSilence(qint32 samples);
    bool encodeAudioSamples(qint32 samples);
    bool receiveAudioPackets(qint32 samples, bool draining);
    bool drainAudioEncoder();
    void stopAudioCapture();

    QString outputPath;
    ScreenCapture::Target target;

    // Frame acquisition; the capture itself is const.
    mutable bool targetWasMinimized = false;
    mutable bool holdLastTargetFrame = false;
    mutable RecorderCapturedFrame lastTargetFrame;

    CanvasPicture lastComposedFrame;
    QImage compositionCanvas;

    QMutex snapshotLock;
    QByteArray pendingSnapshotId;
    qint64 snapshotRequestClock = 0;

    QString captureCommand;
    QString windowId;
    qint32 canvasWidth = 16;
    qint32 canvasHeight = 16;
    qint32 originX = 0;
    qint32 originY = 0;
    double scale = 0;
    QString audioTarget;

    QLocalSocket* socket = nullptr;
    RecorderIpc::CommandFramer readBuffer;

    QFuture<void> worker;
    RecorderTimeline timeline;
    qint64 lastQueuedMs = -1;

    // The video packet held back until the next one gives its duration.
    AVPacket* heldVideoPacket = nullptr;
    qint64 heldVideoPacketDts = 0;
    bool videoPacketsClosed = false;
    bool lastVideoPacketWritten = true;

    qint64 durationMs = 0;

    std::atomic<bool> paused{false};
    std::atomic<bool> readyNotified{false};
    std::atomic<bool> workerStarted{false};
    std::atomic<bool> finalized{false};
    std::atomic<bool> workerAbnormal{false};
    std::atomic<qint64> startEpochMs{0};
    bool stopAcknowledged = false;

    QMutex clickLock;
    std::map<qint64, MouseClick> clickMap;

    AVFormatContext* outputContext = nullptr;
    AVCodecContext* videoCodecContext = nullptr;
    AVStream* videoStream = nullptr;
    AVFrame* videoFrame = nullptr;
    SwsContext* pixelConverter = nullptr;
    // Scales and converts an opaque picture into the yuv420p canvas in one
    // pass; made for the last picture and placed sizes.
    SwsContext* pictureScaler = nullptr;
    QSize pictureScalerFrom;
    QSize pictureScalerTo;
    // The frame queue's pixel format (CanvasPicture::queueFormat).
    int queuePixelFormat = -1;
    std::unique_ptr<CanvasPicture::Pool> queuePictures;
    CanvasPacker queuePacker;
    QString videoEncoderName;
    bool headerWritten = false;
    qint64 lastSubmittedPtsMs = -1;
    bool audioActive = false;
    // Why the recording has no sound (a text of RecordingSoundText), told with
    // the answer to the stop; null while it has. Written by the worker before
    // it ends, read once it has.
    const char* soundMissing = nullptr;
    std::unique_ptr<RecorderAudioCapture> audioCapture;
    AVCodecContext* audioCodecContext = nullptr;
    AVStream* audioStream = nullptr;
    SwrContext* audioResampler = nullptr;
    AVAudioFifo* audioFifo = nullptr;
    QString audioEncoderName;
    bool pcmLogged = false;
    bool compensationLogged = false;
    qint64 audioSamplesSent = 0;

    qint64 encodedFrames = 0;
    qint64 videoErrors = 0;
    qint64 audioErrors = 0;
    bool finalizedSuccessfully = false;

    std::unique_ptr<QtWindowCaptureBackend> qtCapture;
    mutable std::unique_ptr<X11WindowCapture> x11Capture;
    bool useQtCapture = false;
    mutable bool qtFallbackWarned = false;
    std::unique_ptr<UnixScreenClicks> clickListener;
};

// The point in image pixels placed on the canvas rectangle the image is drawn
// into (sizes count both edge pixels).
QPointF mapImagePointToCanvas(const QPointF& point, const QRect& canvasRect, const QSize& imageSize);

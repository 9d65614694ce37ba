#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointF>
#include <QRect>

#include <atomic>

class QMediaCaptureSession;
class QTimer;
class QVideoFrame;
class QVideoSink;
class QWindowCapture;

// The acquisition window through Qt Multimedia's window capture, which exists
// from Qt 6.6 on: keeps only the latest picture with the window's place on the
// screen, its time and the pointer sampled 700 ms before it. Built against an
// older Qt the backend is never configured, and the recorder captures through
// X11. Lives on the interface thread; the recording worker reads the latest
// picture through latestFrame().
class QtWindowCaptureBackend : public QObject
{
public:
    struct CursorSample
    {
        qint64 timeMs = 0;
        QPointF position;
    };
    struct LatestFrame
    {
        QImage image;
        QRect rect;
        qint64 timestampMs = 0;
        QPointF cursor;
        bool cursorValid = false;
    };

    explicit QtWindowCaptureBackend(const QString& windowId, QObject* parent = nullptr);
    ~QtWindowCaptureBackend() override;

    bool isConfigured() const { return m_configured; }
    bool failed() const { return m_failed.load(); }
    bool firstFrameSeen() const { return m_firstFrameSeen.load(); }
    qint64 startedElapsedMs() const { return m_startedTimer.isValid() ? m_startedTimer.elapsed() : 0; }
    // The latest picture, rectangle, time and pointer as one set.
    LatestFrame latestFrame() const;

    void sampleCursorPosition(qint64 nowMs);

private:
    void handleFrame(const QVideoFrame& frame, const QString& description);

    quint64 m_windowId = 0;
    QMediaCaptureSession* m_captureSession = nullptr;
    QWindowCapture* m_capture = nullptr;
    QVideoSink* m_sink = nullptr;
    QTimer* m_cursorTimer = nullptr;
    QElapsedTimer m_startedTimer;
    qint64 m_firstFrameStartMs = -1;
    qint64 m_firstFrameWallMs = 0;
    mutable QMutex m_mutex;
    LatestFrame m_latest;
    QList<CursorSample> m_cursorSamples;
    bool m_configured = false;
    std::atomic<bool> m_failed{false};
    std::atomic<bool> m_firstFrameSeen{false};
};

/*
 * Receives the window's frames from Qt on the object's own thread and publishes the newest one as
 * a single record under a mutex, which another thread copies out. A precise timer records the
 * pointer in a short history, and each accepted frame looks up in it where the pointer was some
 * time before the frame. Frame times are the stream's own, moved onto the wall clock by the first
 * frame that carries one. Failure and first arrival are atomic flags, so they can be polled
 * without the mutex. Without Qt's window capture only the pointer sampling and an object that
 * stays unconfigured are built.
 */
#include "recorder/capture/QtWindowCaptureBackend.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>
#include <QTimer>

#ifdef QUORVEX_HAVE_QT_WINDOW_CAPTURE
#include <QCapturableWindow>
#include <QMediaCaptureSession>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWindowCapture>
#include <private/qcapturablewindow_p.h>
#endif

#include "recorder/capture/X11Native.h"

namespace {

// Must stay well above CursorLeadMs, or no sample old enough for a frame would be left. At one
// sample every 16 ms this is about 500 entries.
constexpr qint64 CursorHistoryMs = 8000;

// The decimal native window id; 0, said in the log, when there is none.
quint64 windowIdArgument(const QString& windowId)
{
    bool parsed = false;
    const quint64 id = windowId.toULongLong(&parsed, 10);
    if (parsed && id != 0)
        return id;
    qWarning() << "Qt WindowCapture received an empty window id.";
    return 0;
}

} // namespace

QtWindowCaptureBackend::LatestFrame QtWindowCaptureBackend::latestFrame() const
{
    // QImage shares its pixels on copy, so the lock is held only for a moment and the frame
    // handler is hardly delayed.
    QMutexLocker lock(&m_mutex);
    return m_latest;
}

void QtWindowCaptureBackend::sampleCursorPosition(qint64 nowMs)
{
    // Asked before the lock is taken: the query opens a display connection, and a reader of the
    // latest frame should not wait for that.
    QPointF position;
    if (!queryX11PointerPosition(&position))
        return;
    QMutexLocker lock(&m_mutex);
    // Samples are appended in the order taken, so the old ones are at the front and the loop stops
    // at the first young one. At 10000 ms a sample from 1999 goes and one from 2000 stays.
    m_cursorSamples.append({nowMs, position});
    while (!m_cursorSamples.isEmpty() && nowMs - m_cursorSamples.first().timeMs > CursorHistoryMs)
        m_cursorSamples.removeFirst();
}

#ifndef QUORVEX_HAVE_QT_WINDOW_CAPTURE

// Qt Multimedia before 6.6 has no window capture: the backend reports that it
// cannot be configured.
QtWindowCaptureBackend::QtWindowCaptureBackend(const QString& windowId, QObject* parent) : QObject(parent)
{
    m_windowId = windowIdArgument(windowId);
    if (m_windowId == 0)
        return;
    qInfo().noquote() << "Qt WindowCapture is not available with Qt" << QString::fromLatin1(qVersion())
                      << "(it needs Qt 6.6 or later).";
}

QtWindowCaptureBackend::~QtWindowCaptureBackend() = default;

void QtWindowCaptureBackend::handleFrame(const QVideoFrame&, const QString&) {}

#else

namespace {

constexpr int CursorSampleIntervalMs = 16;
constexpr qint64 CursorLeadMs = 700;

qint64 wallMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

// The listed window whose native id is the X11 id, else one built directly
// from that id.
QCapturableWindow resolveCapturableWindow(quint64 windowId)
{
    const QList<QCapturableWindow> windows = QWindowCapture::capturableWindows();
    qDebug() << "Qt WindowCapture found" << windows.size() << "capturable windows.";
    for (qsizetype index = 0; index < windows.size(); ++index) {
        const QCapturableWindow& window = windows.at(index);
        // The public class does not give the native id, so it is read from Qt's private data; a
        // window without such data counts as id 0, which never matches because the constructor has
        // refused 0.
        const auto* data = QCapturableWindowPrivate::handle(window);
        const quint64 id = data ? quint64(data->id) : 0;
        qDebug() << "Qt WindowCapture candidate" << index << "id" << id << "description" << window.description();
        if (id == windowId)
            return window;
    }
    qDebug() << "Qt WindowCapture did not list the requested X11 id; trying direct private id." << windowId;
    // The returned object takes over the private data, hence the release.
    auto data = std::make_unique<QCapturableWindowPrivate>();
    data->id = QCapturableWindowPrivate::Id(windowId);
    data->description = QStringLiteral("X11 window %1").arg(windowId);
    return QCapturableWindow(data.release());
}

// The window's rectangle in root coordinates, or null when it cannot be read.
QRect windowRootRect(quint64 windowId)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return {};
    QRect rect;
    XWindowAttributes attributes{};
    bool readable = false;
    {
        // The window can vanish at any moment, and Xlib's default handler would end the process on
        // the resulting error. The sync comes after the request, so that its error has arrived
        // when it is tested.
        RecorderX11::ScopedX11ErrorTrap trap(display);
        readable = XGetWindowAttributes(display, Window(windowId), &attributes) != 0 && !trap.sync();
    }
    if (readable && attributes.map_state == IsViewable && attributes.width > 0 && attributes.height > 0) {
        int x = 0;
        int y = 0;
        Window child = 0;
        RecorderX11::ScopedX11ErrorTrap trap(display);
        XTranslateCoordinates(display, Window(windowId), attributes.root, 0, 0, &x, &y, &child);
        // Edges are inclusive: a window 800 wide at x 100 ends at 899.
        if (!trap.sync())
            rect = QRect(QPoint(x, y), QPoint(x + attributes.width - 1, y + attributes.height - 1));
    }
    XCloseDisplay(display);
    return rect;
}

} // namespace

QtWindowCaptureBackend::QtWindowCaptureBackend(const QString& windowId, QObject* parent) : QObject(parent)
{
    // Each early return leaves m_configured false and the Qt objects null, which is why the
    // destructor tests m_capture.
    m_windowId = windowIdArgument(windowId);
    if (m_windowId == 0)
        return;
    const QCapturableWindow window = resolveCapturableWindow(m_windowId);
    if (!window.isValid()) {
        qWarning() << "Qt WindowCapture could not resolve a capturable window for X11 id" << m_windowId;
        return;
    }
    // The session, capture, sink and timer are children of this object and are deleted with it.
    m_captureSession = new QMediaCaptureSession(this);
    m_capture = new QWindowCapture(this);
    m_sink = new QVideoSink(this);
    m_captureSession->setVideoSink(m_sink);
    m_captureSession->setWindowCapture(m_capture);
    m_capture->setWindow(window);
    const QString description = window.description();
    connect(m_capture, &QWindowCapture::activeChanged, this,
            [](bool active) { qDebug() << "Qt WindowCapture active changed" << active; });
    // Never cleared again: one error is enough for the recorder to leave this backend for good.
    connect(m_capture, &QWindowCapture::errorOccurred, this, [this](QWindowCapture::Error error, const QString& text) {
        m_failed.store(true);
        qWarning() << "Qt WindowCapture error" << int(error) << text;
    });
    // With this object as context the handler runs on its thread, even if the sink signals from
    // another, and the connection ends with the object.
    connect(m_sink, &QVideoSink::videoFrameChanged, this,
            [this, description](const QVideoFrame& frame) { handleFrame(frame, description); });
    m_cursorTimer = new QTimer(this);
    m_cursorTimer->setTimerType(Qt::PreciseTimer);
    connect(m_cursorTimer, &QTimer::timeout, this, [this] { sampleCursorPosition(wallMs()); });
    m_cursorTimer->start(CursorSampleIntervalMs);
    // Started before the capture is activated, so the wait for the first frame includes Qt's
    // start-up.
    m_startedTimer.start();
    m_configured = true;
    qDebug() << "Qt WindowCapture configured for X11 window" << m_windowId << "description" << description;
    // Activation waits for the event loop, when construction is over; if the object is gone by
    // then, the call is dropped.
    QTimer::singleShot(0, this, [this] { m_capture->setActive(true); });
}

QtWindowCaptureBackend::~QtWindowCaptureBackend()
{
    if (m_capture)
        m_capture->setActive(false);
}

void QtWindowCaptureBackend::handleFrame(const QVideoFrame& frame, const QString& description)
{
    if (!frame.isValid())
        return;
    QImage picture = frame.toImage();
    if (picture.isNull())
        return;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    // An unreadable window still gets a usable rectangle of the picture's size at the origin,
    // since the recorder ignores frames without one.
    QRect rect = windowRootRect(m_windowId);
    if (rect.isNull())
        rect = QRect(QPoint(0, 0), QPoint(picture.width() - 1, picture.height() - 1));
    const qint64 now = wallMs();
    // Must stay outside the lock below: the sampling takes the same mutex, which is not recursive.
    sampleCursorPosition(now);
    qint64 time = now;
    const qint64 start = frame.startTime();
    // startTime is in microseconds on a clock of its own. If the first start is 5000000 at wall
    // time 100000 ms, a frame starting at 5040000 gets 5040 + 100000 - 5000 = 100040, even when it
    // arrives at 100055, so late delivery does not disturb the spacing. A frame without a positive
    // start keeps its arrival time.
    if (start > 0) {
        if (m_firstFrameStartMs < 0) {
            m_firstFrameStartMs = start / 1000;
            m_firstFrameWallMs = now;
        } else {
            time = start / 1000 + m_firstFrameWallMs - m_firstFrameStartMs;
        }
    }
    {
        QMutexLocker lock(&m_mutex);
        LatestFrame latest;
        latest.image = picture;
        latest.rect = rect;
        latest.timestampMs = time;
        // Walks from the newest sample back to the first one old enough: for a frame at 100040
        // that is the latest sample at or before 99340.
        for (auto it = m_cursorSamples.crbegin(); it != m_cursorSamples.crend(); ++it) {
            if (it->timeMs <= time - CursorLeadMs) {
                latest.cursor = it->position;
                latest.cursorValid = true;
                break;
            }
        }
        // Shortly after the start no sample is old enough, so the oldest one has to do.
        if (!latest.cursorValid && !m_cursorSamples.isEmpty()) {
            latest.cursor = m_cursorSamples.first().position;
            latest.cursorValid = true;
        }
        m_latest = latest;
    }
    if (!m_firstFrameSeen.exchange(true))
        qDebug() << "Qt WindowCapture first frame"
                 << "size" << picture.size() << "window rect" << rect << "start time us" << start << "description"
                 << description;
}

#endif

// Where the recording loop's pictures come from: the acquisition window (Qt
// window capture first when it is enabled, else X11 in screen-area mode), or a
// screen-capture target (a monitor or a region of one from the root window, a
// window through X11 in content-only mode, its last picture again while it is
// minimised).

#include "recorder/capture/QtWindowCaptureBackend.h"
#include "recorder/capture/X11SharedImage.h"
#include "recorder/capture/X11WindowCapture.h"
#include "recorder/session/GstRecorder.h"

#include <QDateTime>
#include <QDebug>
#include <QMutexLocker>

#include <memory>

#include "recorder/capture/X11Native.h"

namespace {

// The limit is strict: at 3000 ms without a first frame the loop still waits for Qt, from 3001 ms
// on it turns to X11.
constexpr qint64 QtCaptureFallbackMs = 3000;

// The root-window grab's display connection of one thread, opened at its first
// use (never retried) and closed when the thread ends, with its shared-memory
// grabber.
struct MonitorConnection
{
    // Set before the open is tried, so a failed open is remembered too; a null display alone could
    // not tell "not tried yet" from "failed".
    bool opened = false;
    Display* display = nullptr;
    std::unique_ptr<X11SharedImage> shared;

    ~MonitorConnection()
    {
        // The grabber's segment detaches through this display, so it has to go before the
        // connection is closed.
        shared.reset();
        if (display)
            XCloseDisplay(display);
    }
};

QImage captureX11Monitor(const QRect& rect)
{
    thread_local MonitorConnection connection;
    if (!connection.opened) {
        connection.opened = true;
        connection.display = XOpenDisplay(nullptr);
        if (connection.display)
            connection.shared = std::make_unique<X11SharedImage>(connection.display);
    }
    // The null rectangle, which stands for a region outside its monitor, ends here as a null
    // image; the grabber exists whenever the display does.
    if (!connection.display || !recorderUsableRect(rect))
        return {};
    return connection.shared->grabRoot(rect);
}

qint64 wallClockMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

RecorderCapturedFrame GstRecorder::captureWindowFrame() const
{
    RecorderCapturedFrame frame;
    // An empty mode selects the acquisition window, named by a decimal id; an id that does not
    // parse, or 0, gives a frame with a null image.
    if (target.mode.isEmpty()) {
        bool parsed = false;
        const quint64 window = windowId.toULongLong(&parsed, 10);
        if (!parsed || window == 0)
            return frame;
        if (useQtCapture && qtCapture) {
            // One copy taken under the backend's lock, so picture, rectangle, time and pointer
            // belong together. The backend keeps its latest picture, so calls that come faster
            // than its frames get the same one again with the same time.
            const QtWindowCaptureBackend::LatestFrame latest = qtCapture->latestFrame();
            if (!latest.image.isNull() && recorderUsableRect(latest.rect)) {
                frame.image = latest.image;
                frame.sourceRect = latest.rect;
                frame.capturedAtMs = latest.timestampMs;
                frame.cursorPosition = latest.cursor;
                frame.cursorValid = latest.cursorValid;
                return frame;
            }
            const bool silent = qtCapture->startedElapsedMs() > QtCaptureFallbackMs && !qtCapture->firstFrameSeen();
            // While Qt has neither failed nor run out of time, the loop gets no picture rather
            // than starting X11 beside it.
            if (!qtCapture->failed() && !silent)
                return frame;
            if (!qtFallbackWarned) {
                qWarning() << "Qt WindowCapture has not produced usable frames; falling back to X11 capture.";
                qtFallbackWarned = true;
            }
        }
        // Kept from call to call, because setting it up costs a connection and the window's
        // redirection. One that did not become ready is dropped, so the next call tries again from
        // the start.
        if (!x11Capture) {
            x11Capture = std::make_unique<X11WindowCapture>(false, static_cast<unsigned long>(window));
            x11Capture->initialize();
            if (!x11Capture->isReady()) {
                x11Capture.reset();
                return frame;
            }
        }
        QRect rect = recorderNullRect();
        const QImage picture = x11Capture->capture(&rect);
        if (!picture.isNull() && recorderUsableRect(rect)) {
            frame.image = picture;
            frame.sourceRect = rect;
            frame.capturedAtMs = wallClockMs();
            frame.cursorValid = queryX11PointerPosition(&frame.cursorPosition);
        }
        return frame;
    }

    if (!target.valid() || !ScreenCapture::Native::available(target))
        return frame;
    // Flags only the copy; the stored frame keeps its own times and stays unflagged.
    const auto lastRepeated = [this] {
        RecorderCapturedFrame repeated = lastTargetFrame;
        repeated.repeated = true;
        return repeated;
    };
    // The first flag makes the next call that finds the window restored drop its X11 capture; the
    // second keeps the old picture in use until a new one has been grabbed.
    const auto repeatLast = [this, &lastRepeated] {
        targetWasMinimized = true;
        holdLastTargetFrame = true;
        return lastRepeated();
    };
    if (ScreenCapture::Native::minimized(target))
        return repeatLast();
    // The grab below then opens a new connection and redirects the window afresh.
    if (targetWasMinimized) {
        targetWasMinimized = false;
        x11Capture.reset();
    }
    // Read before the grab, so that the time the grab takes is not counted in it; capturedAtMs is
    // read afterwards.
    frame.clock100ns = ScreenCapture::Native::captureClock100ns();
    if (target.mode == QLatin1String("screen") || target.mode == QLatin1String("region")) {
        const QRect bounds = ScreenCapture::Native::bounds(target);
        QRect rect = bounds;
        if (target.mode == QLatin1String("region")) {
            // The region is relative to its monitor and must lie wholly inside it. With a monitor
            // at left 1920, top 0, a region starting at (100, 50) is grabbed from (2020, 50) of
            // the root window.
            const QRect monitor(QPoint(0, 0), QPoint(bounds.right() - bounds.left(), bounds.bottom() - bounds.top()));
            rect = monitor.contains(target.region) ? target.region.translated(bounds.topLeft()) : recorderNullRect();
        }
        frame.image = captureX11Monitor(rect);
        frame.sourceRect = rect;
    } else {
        if (!x11Capture) {
            x11Capture = std::make_unique<X11WindowCapture>(true, static_cast<unsigned long>(target.id));
            x11Capture->initialize();
        }
        if (x11Capture->isReady())
            frame.image = x11Capture->capture(&frame.sourceRect);
    }
    frame.capturedAtMs = wallClockMs();
    frame.cursorValid = queryX11PointerPosition(&frame.cursorPosition);
    // Asked again because the window may have been minimised during the grab; the picture just
    // taken is then discarded.
    if (ScreenCapture::Native::minimized(target))
        return repeatLast();
    // After a restore the first grabs may bring nothing; the old picture goes on until one
    // succeeds and clears the hold.
    if (holdLastTargetFrame && frame.image.isNull())
        return lastRepeated();
    if (!frame.image.isNull()) {
        lastTargetFrame = frame;
        holdLastTargetFrame = false;
    }
    return frame;
}

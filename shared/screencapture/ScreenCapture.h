#pragma once

#include "core/library/SessionVariables.h"

#include <QPoint>
#include <QPointF>
#include <QProcessEnvironment>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QVariantMap>

// The target of a screen acquisition and the X11 functions around it.
namespace ScreenCapture {

inline constexpr const char* ModeKey = SessionVariables::ScreenCaptureMode;
inline constexpr const char* TargetKey = SessionVariables::ScreenCaptureTarget;
inline constexpr const char* ProcessKey = SessionVariables::ScreenCaptureProcess;
inline constexpr const char* RegionKey = SessionVariables::ScreenCaptureRegion;
inline constexpr const char* TitleKey = SessionVariables::ScreenCaptureTitle;

// The key of a window source that says whether it can be recorded.
inline constexpr const char* RecordableKey = "recordable";

// A whole monitor ("screen"), a rectangle of a monitor ("region", relative to
// the monitor) or an application window ("window").
struct Target
{
    QString mode;
    quint64 id = 0;        // window id, or monitor id (the RandR monitor's name atom)
    quint32 processId = 0; // owner of a window target
    QRect region;          // region targets only
    QString title;         // for display only

    bool valid() const;
    // Where the target lies on the desktop, in global coordinates: the monitor,
    // the region on its monitor, or the window; null when it is not valid or not
    // found (a region outside its monitor, a window of another process).
    QRect captureBounds() const;
    static Target fromEnvironment(const QProcessEnvironment& environment);
    // Writes the five variables (none when the mode is empty, after removing them).
    void apply(QProcessEnvironment& environment) const;
    static void clear(QProcessEnvironment& environment);
};

// A "screen" or "region" target's capture rectangle in the logical coordinates
// of its screen; (0, 0, 0, 0) without bounds or a known screen.
QRectF logicalCaptureRegion(const Target& target);

// The point rounded to whole pixels, each coordinate saturated to 32 bits.
QPoint roundedPoint(const QPointF& point);

// X11 through xcb and RandR 1.5; each calling thread has its own connection.
namespace Native {

// Whether this session's display can be captured at all: the "xcb" platform
// and an "XDG_SESSION_TYPE" other than "wayland" (a plain X server leaves it
// unset). Video recording and screen acquisitions are offered only then.
bool supported();
// Application windows (true) or monitors (false) offered for capture; none
// unless supported(). A window entry's RecordableKey is false for a window
// without "_NET_WM_PID": it is listed, with process id 0, but no target can
// name it.
QList<QVariantMap> sources(bool applications);
QRect bounds(const Target& target);
QRectF logicalBounds(const Target& target);
bool available(const Target& target);
bool minimized(const Target& target);
// Brings a minimised window back; whether the target can be captured.
bool prepare(const Target& target);
quint64 windowAt(const QPointF& point);
int screenIndex(quint64 monitorId);
QString processName(quint32 processId);
qint64 captureClock100ns();
// Whether a compositing manager composes this display (it owns the selection
// "_NET_WM_CM_S" followed by the screen number): only then does a transparent
// window show the desktop beneath it, elsewhere it is black.
bool compositingActive();

} // namespace Native
} // namespace ScreenCapture

#pragma once

#include "core/library/SessionVariables.h"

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
    static Target fromEnvironment(const QProcessEnvironment& environment);
    // Removes the five target variables.
    static void clear(QProcessEnvironment& environment);
    // Clears, then writes the target when it has a mode (an invalid target as it is).
    void apply(QProcessEnvironment& environment) const;
};

// X11 through xcb and RandR 1.5; each calling thread has its own connection.
namespace Native {

// Application windows (true) or monitors (false) offered for capture.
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

} // namespace Native
} // namespace ScreenCapture

#pragma once

// The X functions that the recorder's capture code shares: the error trap that
// turns asynchronous X errors into a result the caller tests, the pointer query
// and the conversion of an X image into a QImage. Include after the Qt headers:
// Xlib's macros that collide with Qt names are removed at the end.

#include <QImage>
#include <QPointF>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/Xcomposite.h>

namespace RecorderX11 {

// The error code of the last X error caught by a trap; 0 means none.
int lastError();

// Installs the trap's error handler (which records the error and neither
// prints nor exits) and clears the last error; its destruction synchronises
// again and restores the previous handler. Traps of all threads take one
// process-wide lock for their whole life, so that they neither restore each
// other's handler nor read each other's error; a trap may be nested in another
// of the same thread.
class ScopedX11ErrorTrap
{
public:
    explicit ScopedX11ErrorTrap(Display* display);
    ~ScopedX11ErrorTrap();
    ScopedX11ErrorTrap(const ScopedX11ErrorTrap&) = delete;
    ScopedX11ErrorTrap& operator=(const ScopedX11ErrorTrap&) = delete;

    // Synchronises with the server; true when an X error was caught.
    bool sync();

private:
    Display* m_display;
    XErrorHandler m_previous;
};

} // namespace RecorderX11

// The pointer on the root window of the default screen, through a connection of
// its own; false (and the point unchanged) when it is on another screen.
bool queryX11PointerPosition(QPointF* position);
// The same on the given connection and root window.
bool queryX11PointerPosition(Display* display, Window root, QPointF* position);

// The X image as an opaque 32-bit picture: the image's channel masks when they
// are non-zero and disjoint, else the visual's; null when no usable masks exist.
QImage imageFromXImage(XImage* image, Visual* visual);

#undef Bool
#undef Status
#undef Expose
#undef KeyPress
#undef KeyRelease
#undef FocusIn
#undef FocusOut
#undef FontChange
#undef CursorShape
#undef Unsorted
#undef GrayScale

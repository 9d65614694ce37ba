/*
 * Looks up an existing X atom over a connection opened for each call.
 */
#include "tests/recorder/support/MonitorAtom.h"

#include <X11/Xlib.h>

quint64 RecorderTest::monitorAtom(const char* name)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 0;
    // True stops the lookup from creating the atom; an unknown name gives None, which is 0.
    const Atom atom = XInternAtom(display, name, True);
    XCloseDisplay(display);
    return atom;
}

/*
 * Marks a window to be left out of the taskbar and the pager, in two ways: it writes the atoms
 * into the window's state property, then sends the window manager a request for each. Both run on
 * a private connection, under an error handler that is swapped in for the duration of the call.
 */
#include "browser/controller/X11WindowState.h"

// Xlib's macros must not reach other sources of the unity batch: this file is
// compiled on its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

namespace {

int ignoreX11Error(Display*, XErrorEvent*)
{
    // Xlib's default handler ends the process on an error such as a window that is already gone;
    // the return value is ignored.
    return 0;
}

void addAtomToWindowState(Display* display, Window window, Atom state, Atom atom)
{
    std::vector<Atom> atoms;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 1024, False, XA_ATOM, &type, &format, &count, &remaining,
                           &data) == Success &&
        type == XA_ATOM && format == 32 && count > 0 && data) {
        // Xlib hands out items of format 32 as longs, the size of an Atom, and not as 32-bit
        // values.
        const auto* read = reinterpret_cast<const Atom*>(data);
        atoms.assign(read, read + count);
    }
    if (data)
        XFree(data);
    bool present = false;
    for (Atom existing : atoms)
        present = present || existing == atom;
    if (!present)
        atoms.push_back(atom);
    // The whole list is written back, so the states read above stay set beside the new one.
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), int(atoms.size()));
}

// A window manager owns the state of a mapped window, so a change is asked for by a client message
// to the root window.
void requestWindowState(Display* display, Window window, Atom state, Atom atom)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = state;
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1; // add
    event.xclient.data.l[1] = long(atom);
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1; // a normal application asks
    event.xclient.data.l[4] = 0;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

void X11WindowState::skipTaskbarAndPager(quint64 window)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    // The handler is shared by the whole process, so the previous one is put back at the end.
    const XErrorHandler previous = XSetErrorHandler(ignoreX11Error);
    if (window != 0) {
        const Window target = Window(window);
        const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
        const Atom atoms[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                              XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};
        for (Atom atom : atoms)
            addAtomToWindowState(display, target, state, atom);
        for (Atom atom : atoms)
            requestWindowState(display, target, state, atom);
        XFlush(display);
    }
    // Waits until the server has handled every request, so that late errors still meet the
    // ignoring handler.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

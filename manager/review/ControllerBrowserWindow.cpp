// Finding and raising the running browser's window on X11.

#include "manager/control/KalventController.h"

// Xlib's macros must not reach other sources of the unity batch: this file is
// compiled on its own.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Xlib's default handler ends the process on a protocol error. A window can vanish between listing
// the tree and asking for its properties, so such errors must be survivable here; Xlib ignores the
// return value.
int ignoreX11Error(Display*, XErrorEvent*)
{
    return 0;
}

bool browserWindowMatches(Display* display, Window window, Atom pidAtom, unsigned long processId)
{
    // The atom is looked up without creating it, so None means that nothing on this display has
    // used the property yet.
    if (pidAtom == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool pidMatches = false;
    // Xlib hands out format 32 items as C longs, even where a long has 64 bits, hence the cast
    // below.
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data) == Success &&
        type == XA_CARDINAL && format == 32 && count >= 1 && data)
        pidMatches = *reinterpret_cast<const unsigned long*>(data) == processId;
    if (data)
        XFree(data);
    if (!pidMatches)
        return false;
    // A process can own several windows with its id. Only a mapped one that the window manager
    // handles counts; menus and tooltips usually set override_redirect.
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
           !attributes.override_redirect;
}

// Depth first, topmost child first: the direct children, then each child's tree.
Window findUnixBrowserWindow(Display* display, Window window, unsigned long processId)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return None;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    Window found = None;
    // XQueryTree lists children bottom to top, so the loop runs from the last one down. The index
    // stays one too high because an unsigned counter cannot go below zero.
    for (unsigned int index = count; index > 0 && found == None; --index) {
        if (browserWindowMatches(display, children[index - 1], pidAtom, processId))
            found = children[index - 1];
    }
    for (unsigned int index = count; index > 0 && found == None; --index)
        found = findUnixBrowserWindow(display, children[index - 1], processId);
    if (children)
        XFree(children);
    return found;
}

// Sent to the root window with the substructure masks, because that is where a window manager
// listens for such requests.
void sendBrowserWindowMessage(Display* display, Window window, const char* type, long first, long second, long third,
                              long fourth)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = first;
    event.xclient.data.l[1] = second;
    event.xclient.data.l[2] = third;
    event.xclient.data.l[3] = fourth;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
}

} // namespace

void KalventController::activateUnixBrowserWindow(qint64 processId, bool review)
{
    if (processId <= 0)
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const auto previous = XSetErrorHandler(ignoreX11Error);
    const Window window = findUnixBrowserWindow(display, DefaultRootWindow(display), (unsigned long)processId);
    if (window != None) {
        // 1 adds the state; the trailing 1 marks the request as coming from an application. A
        // review keeps its window state.
        if (!review)
            sendBrowserWindowMessage(display, window, "_NET_WM_STATE", 1,
                                     long(XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False)), 0, 1);
        XMapRaised(display, window);
        XRaiseWindow(display, window);
        sendBrowserWindowMessage(display, window, "_NET_ACTIVE_WINDOW", 1, 0, 0, 0);
        XFlush(display);
    }
    // Errors arrive asynchronously, so the outstanding ones must be collected while the
    // process-wide handler is still the ignoring one.
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
}

#include "tests/support/OpenboxWait.h"

#include <QScopeGuard>
#include <QTest>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The property's bytes; empty when the window has none.
QByteArray property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t name)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
    QByteArray value;
    if (reply)
        value =
            QByteArray(static_cast<const char*>(xcb_get_property_value(reply)), xcb_get_property_value_length(reply));
    free(reply);
    return value;
}

} // namespace

namespace TestSupport {

// openbox names itself on the root window (what "wmctrl -m" reads) before its
// start-up ends, and the events it reads until its event loop runs stay
// unhandled until a later event wakes it: a window mapped then stays unmapped.
// So openbox is ready once its loop answered a request: the frame extents it
// sets on a window of ours that asks for them (a request made too early is
// made again).
bool waitForOpenbox(const QProcessEnvironment& environment, int timeoutMs)
{
    const QByteArray display = environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
    xcb_connection_t* connection = xcb_connect(display.isEmpty() ? nullptr : display.constData(), nullptr);
    const auto disconnect = qScopeGuard([connection] { xcb_disconnect(connection); });
    if (xcb_connection_has_error(connection))
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_atom_t check = internAtom(connection, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t name = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    const xcb_window_t probe = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    const auto destroy = qScopeGuard([connection, probe] {
        xcb_destroy_window(connection, probe);
        xcb_flush(connection);
    });
    const auto named = [&] {
        const QByteArray supporting = property(connection, screen->root, check);
        if (supporting.size() != sizeof(xcb_window_t))
            return false;
        xcb_window_t window = 0;
        memcpy(&window, supporting.constData(), sizeof window);
        return property(connection, window, name).contains("Openbox");
    };
    return QTest::qWaitFor(
        [&] {
            if (xcb_connection_has_error(connection) || !named())
                return false;
            if (!property(connection, probe, extents).isEmpty())
                return true;
            xcb_client_message_event_t event = {};
            event.response_type = XCB_CLIENT_MESSAGE;
            event.format = 32;
            event.window = probe;
            event.type = request;
            xcb_send_event(connection, 0, screen->root,
                           XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&event));
            xcb_flush(connection);
            return false;
        },
        timeoutMs);
}

bool startOpenbox(QProcess& windowManager)
{
    windowManager.start(QStringLiteral("/usr/bin/openbox"), {});
    return windowManager.waitForStarted() && waitForOpenbox();
}

} // namespace TestSupport

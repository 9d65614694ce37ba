#pragma once

// The window manager and window requests of the tests that drive the real
// programs under an X server. Header only: the tests that include it link xcb.

#include "tests/support/OpenboxWait.h"

#include <QProcess>
#include <QString>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace TestSupport {

// Asks the window manager to close the window, as its close button does.
inline void requestWindowClose(quint64 window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char* name = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom->atom;
    event.data.data32[1] = 2; // from a pager or the user
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    free(atom);
    xcb_disconnect(connection);
}

// openbox on the test's X server, for the whole test case.
class WindowManager
{
public:
    // True once openbox manages the screen: windows mapped before that may stay
    // unmapped and unlisted.
    bool start()
    {
        m_process.start(QStringLiteral("/usr/bin/openbox"), {});
        return m_process.waitForStarted() && waitForOpenbox() && m_process.state() == QProcess::Running;
    }

    void stop()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

private:
    QProcess m_process;
};

} // namespace TestSupport

#pragma once

#include <QtGlobal>

// Window-manager hints of the acquisition window, through the X server.
namespace X11WindowState {
// Adds "_NET_WM_STATE_SKIP_TASKBAR" and "_NET_WM_STATE_SKIP_PAGER" to the
// window's "_NET_WM_STATE" (each once) and asks the window manager for both.
// Opens its own connection and ignores X errors; nothing happens without a
// display or a window.
void skipTaskbarAndPager(quint64 window);
} // namespace X11WindowState

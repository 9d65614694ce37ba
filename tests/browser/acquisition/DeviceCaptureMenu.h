#pragma once

// The capture menu of the device acquisition windows (mail, mobile) on a
// 1920 x 1080 window, opened from the rail's Capture button.

#include "tests/support/OwnDisplay.h"

#include <QColor>
#include <QPoint>

namespace DeviceCaptureMenu {

const QPoint CaptureButton(249, 469);
const QPoint ScreenshotEntry(409, 443);
// The rail's empty top, where the pointer hovers nothing.
const QPoint OffTheRail(249, 200);
// Inside the menu panel's left padding beside its icons: the panel's own colour.
const QPoint PanelPadding(306, 500);
const QColor PanelColour(0x14, 0x2A, 0x4B);

// Whether the menu's panel shows.
inline bool panelShows(const OwnDisplay& display, const QString& window)
{
    return display.grab(window).pixelColor(PanelPadding) == PanelColour;
}

// Whether the menu's panel shows within the time.
inline bool shown(const OwnDisplay& display, const QString& window, int timeoutMs)
{
    return QTest::qWaitFor([&] { return panelShows(display, window); }, timeoutMs);
}

// Opens the menu by moving onto the Capture button, again from off the rail
// while it does not show (the button is disabled while evidence is sealed);
// false when it did not show within the time.
inline bool open(const OwnDisplay& display, const QString& window, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            display.moveTo(window, OffTheRail);
            display.moveTo(window, CaptureButton);
            return shown(display, window, 2000);
        },
        timeoutMs);
}

// Opens the menu with one glide of the pointer from the screen's left edge
// across the window's margin onto the Capture button, resting a moment on its
// outer edge; false when it did not show within the time. The button must be
// enabled (open() waits for it).
inline bool glideOnto(const OwnDisplay& display, const QString& window, int timeoutMs = 5000)
{
    const QPoint outerEdge(CaptureButton.x() - 49, CaptureButton.y());
    display.glide(window, QPoint(-300, CaptureButton.y()), outerEdge);
    if (!shown(display, window, timeoutMs))
        return false;
    display.glide(window, outerEdge, CaptureButton);
    return shown(display, window, timeoutMs);
}

} // namespace DeviceCaptureMenu

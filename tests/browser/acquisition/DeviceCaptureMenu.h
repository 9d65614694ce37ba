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

// Opens the menu by moving onto the Capture button, again from off the rail
// while it does not show (the button is disabled while evidence is sealed);
// false when it did not show within the time.
inline bool open(const OwnDisplay& display, const QString& window, int timeoutMs = 60000)
{
    return QTest::qWaitFor(
        [&] {
            display.moveTo(window, OffTheRail);
            display.moveTo(window, CaptureButton);
            return QTest::qWaitFor([&] { return display.grab(window).pixelColor(PanelPadding) == PanelColour; }, 2000);
        },
        timeoutMs);
}

} // namespace DeviceCaptureMenu

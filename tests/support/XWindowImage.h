#pragma once

// A window's picture read from the X server within the test process. One
// ImageMagick "import" per picture costs a process start, a grab of the whole
// window and a PNG encoding and decoding: waits that look at the screen again
// and again spent most of their time there.

#include <QImage>
#include <QRect>
#include <QString>

namespace TestSupport {

// The part of the window of the display (DISPLAY's when empty; its root
// window when the id is 0; all of it when the part is null), clipped to the
// window; null when it cannot be read this way (a window of another depth than
// 24 or 32, a window not wholly on the screen, a display that does not answer),
// so that the caller can take it another way.
QImage xWindowImage(const QString& display, quint32 window, const QRect& part = QRect());

} // namespace TestSupport

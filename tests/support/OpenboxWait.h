#pragma once

// The wait for the window manager of the tests that start openbox on their X
// server.

#include <QProcessEnvironment>

namespace TestSupport {

// Waits until openbox manages the X server that the environment's DISPLAY names
// (windows mapped before that may stay unmapped and unlisted); false when it
// does not within the time-out.
bool waitForOpenbox(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    int timeoutMs = 30000);

} // namespace TestSupport

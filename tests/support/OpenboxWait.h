#pragma once

// The wait for the window manager of the tests that start openbox on their X
// server.

#include <QProcess>
#include <QProcessEnvironment>

namespace TestSupport {

// Waits until openbox manages the X server that the environment's DISPLAY names
// and its event loop runs (windows mapped before that may stay unmapped and
// unlisted); false when it does not within the time-out.
bool waitForOpenbox(const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                    int timeoutMs = 30000);

// Starts openbox as the given process on the test's X server and waits until it
// manages it; false when it does not start or manage it in time.
bool startOpenbox(QProcess& windowManager);

} // namespace TestSupport

#pragma once

#include <QtGlobal>

namespace RecorderTest {

// The name atom of a RandR monitor of the test's display ("xrandr --setmonitor
// NAME ..."), which a screen or region target names; 0 when there is none.
quint64 monitorAtom(const char* name);

} // namespace RecorderTest

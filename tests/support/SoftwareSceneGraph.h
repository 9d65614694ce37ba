#pragma once

// Programs under test drawn by Qt Quick's software scene graph. On a display
// without a GPU the OpenGL scene graph has Mesa's llvmpipe rasterise the whole
// window for every frame (through a layer where corners are masked), so a busy
// animation or a web view that keeps delivering frames costs a core for as long
// as it runs; the software scene graph repaints only what changed. For tests
// whose point is what the programs do, not how they are drawn: the OpenGL path
// stays covered by the window tests.

#include <QProcessEnvironment>

namespace TestSupport {

inline void useSoftwareSceneGraph(QProcessEnvironment& environment)
{
    environment.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
}

} // namespace TestSupport

#pragma once

#include <QByteArray>
#include <QtGlobal>

// The tests run the web engine with software compositing (no GPU). The
// programs run it with GPU compositing, where the engine behaves otherwise (a
// view's scroll position, for one, is never reported): a test variant that
// sets the variable below runs the engine so, on the test's own X server.
// tests/CMakeLists.txt reads the variable's name from here.
namespace EngineCompositing {

inline constexpr char GpuVariable[] = "QUORVEX_TEST_GPU_COMPOSITING";

inline bool gpu()
{
    return qEnvironmentVariableIsSet(GpuVariable);
}

// The engine switch that turns the GPU off, unless the variant keeps it.
inline QByteArray gpuSwitch()
{
    return gpu() ? QByteArray() : QByteArrayLiteral("--disable-gpu ");
}

} // namespace EngineCompositing

#pragma once

// The capture engine's pauses in the tests that drive it on real pages.

#include "forensics/capture/CapturePauses.h"

namespace CapturePace {

// How many times faster than the product the engine's pauses run here; the
// page scripts that grow or change a page while it is captured divide their
// intervals by the same number, so that page and engine keep their pace.
constexpr int Pace = 10;

// The product's pauses, each divided by the pace (the element report's less).
inline CapturePauses quickPauses()
{
    return CapturePauses().dividedBy(Pace);
}

} // namespace CapturePace

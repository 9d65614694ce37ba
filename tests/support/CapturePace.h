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
    CapturePauses pauses;
    for (int* pause : {&pauses.autoscrollStepMs, &pauses.autoscrollBottomCheckMs, &pauses.elementBeforeShotMs,
                       &pauses.expanderAdvanceMs, &pauses.expanderPassDelayMs, &pauses.downloadClickWaitMs,
                       &pauses.downloadSettleWaitMs, &pauses.mhtmlWaitMs, &pauses.multiPageMoveWaitMs,
                       &pauses.multiPageResponsivenessStepMs, &pauses.loadingStepMs, &pauses.fullShotSettleMs})
        *pause /= Pace;
    // Still after the 100 ms in which the page's answer is relayed.
    pauses.elementReportMs = 200;
    return pauses;
}

} // namespace CapturePace

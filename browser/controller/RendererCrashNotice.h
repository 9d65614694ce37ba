#pragma once

#include <QString>

// The message the user gets once after a page renderer ended abnormally, by
// how the crash touched evidence capture.
namespace RendererCrashNotice {

enum Outcome {
    NoNotice = 0,
    RendererCrashed = 1,
    CrashedDuringCapture = 2,
    CaptureEndedAfterCrash = 3,
    FinalizationFailedAfterCrash = 4,
};

// The translated text of an outcome; empty outside 1 to 4.
QString text(int outcome);

} // namespace RendererCrashNotice

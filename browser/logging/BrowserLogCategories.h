#pragma once

#include "core/logging/MessageLog.h"
#include "forensics/capture/CaptureLog.h"

#include <QLoggingCategory>

// The browser's logging categories whose records are always written, whatever
// the log switch says, and the filter of the browser's message handler.
const QLoggingCategory& browserStartupLog();
const QLoggingCategory& browserShutdownLog();
const QLoggingCategory& browserCaptureLog();
const QLoggingCategory& evidenceTimingLog();

namespace BrowserLogCategories {
inline constexpr const char* Startup = "quorvex.browser.startup";
inline constexpr const char* Shutdown = "quorvex.browser.shutdown";
inline constexpr const char* Capture = CaptureLogCategories::Capture; // shared with the capture engine
inline constexpr const char* EvidenceTiming = "quorvex.evidence.timing";
} // namespace BrowserLogCategories

// Time-stamped lines; with the switch off only the start-up category and the
// categories above keep their debug and info records.
MessageLog::Policy browserLogPolicy();

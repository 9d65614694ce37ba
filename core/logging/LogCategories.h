#pragma once

#include "velmo_lib_export.h"

#include <QLoggingCategory>

// Categories whose records are always written, whatever the log switch says.
VELMO_LIB_EXPORT const QLoggingCategory& applicationStartupLog();
VELMO_LIB_EXPORT const QLoggingCategory& browserStartupLog();
VELMO_LIB_EXPORT const QLoggingCategory& browserShutdownLog();
VELMO_LIB_EXPORT const QLoggingCategory& browserCaptureLog();
VELMO_LIB_EXPORT const QLoggingCategory& evidenceTimingLog();

namespace LogCategories {
inline constexpr const char* Startup = "quorvex.startup";
inline constexpr const char* BrowserStartup = "quorvex.browser.startup";
inline constexpr const char* BrowserShutdown = "quorvex.browser.shutdown";
inline constexpr const char* BrowserCapture = "quorvex.browser.capture";
inline constexpr const char* EvidenceTiming = "quorvex.evidence.timing";
} // namespace LogCategories

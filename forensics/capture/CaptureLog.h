#pragma once

#include "velmo_forensics_export.h"

#include <QLoggingCategory>

namespace CaptureLogCategories {
// Capture preparation, autoscroll guard and element autoscroll records; always written.
inline constexpr const char* Capture = "quorvex.browser.capture";
} // namespace CaptureLogCategories

// The capture engine's records on "quorvex.browser.capture", every level enabled.
VELMO_FORENSICS_EXPORT const QLoggingCategory& autoscrollCaptureLog();

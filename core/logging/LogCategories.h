#pragma once

#include "velmo_lib_export.h"

#include <QLoggingCategory>

// The start-up category of every program: its records are always written,
// whatever the log switch says. Each program defines its other categories.
VELMO_LIB_EXPORT const QLoggingCategory& applicationStartupLog();

namespace LogCategories {
inline constexpr const char* Startup = "quorvex.startup";
} // namespace LogCategories

#include "core/logging/LogCategories.h"

Q_LOGGING_CATEGORY(applicationStartupLog, LogCategories::Startup, QtDebugMsg)

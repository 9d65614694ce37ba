#include "core/logging/LogCategories.h"

Q_LOGGING_CATEGORY(applicationStartupLog, LogCategories::Startup, QtDebugMsg)
Q_LOGGING_CATEGORY(browserStartupLog, LogCategories::BrowserStartup, QtDebugMsg)
Q_LOGGING_CATEGORY(browserShutdownLog, LogCategories::BrowserShutdown, QtDebugMsg)
Q_LOGGING_CATEGORY(browserCaptureLog, LogCategories::BrowserCapture, QtDebugMsg)
Q_LOGGING_CATEGORY(evidenceTimingLog, LogCategories::EvidenceTiming, QtDebugMsg)

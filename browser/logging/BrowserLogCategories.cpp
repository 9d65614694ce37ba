#include "browser/logging/BrowserLogCategories.h"

Q_LOGGING_CATEGORY(browserStartupLog, BrowserLogCategories::Startup, QtDebugMsg)
Q_LOGGING_CATEGORY(browserShutdownLog, BrowserLogCategories::Shutdown, QtDebugMsg)
Q_LOGGING_CATEGORY(browserCaptureLog, BrowserLogCategories::Capture, QtDebugMsg)
Q_LOGGING_CATEGORY(evidenceTimingLog, BrowserLogCategories::EvidenceTiming, QtDebugMsg)

MessageLog::Policy browserLogPolicy()
{
    MessageLog::Policy policy;
    for (const char* category : {BrowserLogCategories::Startup, BrowserLogCategories::Shutdown,
                                 BrowserLogCategories::Capture, BrowserLogCategories::EvidenceTiming})
        policy.alwaysWrittenCategories.append(QString::fromLatin1(category));
    return policy;
}

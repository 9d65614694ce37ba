/*
 * Defines the logging category that the capture code writes its records to.
 */
#include "forensics/capture/CaptureLog.h"

Q_LOGGING_CATEGORY(autoscrollCaptureLog, CaptureLogCategories::Capture, QtDebugMsg)

#pragma once

#include <QLoggingCategory>
#include <QString>

// Log category of the acquisition database and its tables.
Q_DECLARE_LOGGING_CATEGORY(acquisitionDbLog)

namespace DbLog {
// Fills the caller's error text when the caller asked for one.
void setError(QString* error, const QString& text);
} // namespace DbLog

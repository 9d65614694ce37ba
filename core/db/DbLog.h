#pragma once

#include <QLoggingCategory>

// Log category of the acquisition database and its tables.
Q_DECLARE_LOGGING_CATEGORY(acquisitionDbLog)

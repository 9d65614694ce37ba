#include "core/db/DbLog.h"

Q_LOGGING_CATEGORY(acquisitionDbLog, "quorvex.db.acquisition")

void DbLog::setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

#include "core/db/DbLog.h"

Q_LOGGING_CATEGORY(acquisitionDbLog, "quorvex.db.acquisition")

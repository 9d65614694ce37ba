/*
 * Defines four logging categories and reports refused passwords under one of them, naming asker
 * and target but not the password.
 */
#include "core/logging/LogCategories.h"

// Debug messages are on by default here; the other three start at info.
Q_LOGGING_CATEGORY(applicationStartupLog, LogCategories::Startup, QtDebugMsg)
Q_LOGGING_CATEGORY(passwordRefusalLog, LogCategories::PasswordRefusal, QtInfoMsg)
Q_LOGGING_CATEGORY(userCopiesLog, LogCategories::UserCopies, QtInfoMsg)
Q_LOGGING_CATEGORY(actionAuditLog, LogCategories::ActionAudit, QtInfoMsg)

void logPasswordRefused(const QString& asker, const QString& target)
{
    qCInfo(passwordRefusalLog).noquote() << asker << "refused the password given for" << target;
}

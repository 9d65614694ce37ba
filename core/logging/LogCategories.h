#pragma once

#include "velmo_lib_export.h"

#include <QLoggingCategory>
#include <QString>

// The start-up category of every program: its records are always written,
// whatever the log switch says. Each program defines its other categories.
VELMO_LIB_EXPORT const QLoggingCategory& applicationStartupLog();
// The refusals of a password that the user typed: always written too, one
// record at info level for each refusal.
VELMO_LIB_EXPORT const QLoggingCategory& passwordRefusalLog();
// What a program wrote where the user chose (an export, a copy the review
// saved or decrypted): always written too, one record at info level for each
// file, as each refusal of one has its warning.
VELMO_LIB_EXPORT const QLoggingCategory& userCopiesLog();
// The audit records ("ActionAudit"): always written too, whatever the log
// switch says, as a removal or a command leaves its trace only there.
VELMO_LIB_EXPORT const QLoggingCategory& actionAuditLog();

namespace LogCategories {
inline constexpr const char* Startup = "quorvex.startup";
inline constexpr const char* PasswordRefusal = "quorvex.password";
inline constexpr const char* UserCopies = "quorvex.copies";
inline constexpr const char* ActionAudit = "quorvex.audit";
} // namespace LogCategories

// Writes "<asker> refused the password given for <target>" at info level on the
// refusal category: what asked (an import, an integrity check, a review, an
// export) and for what, never the password.
VELMO_LIB_EXPORT void logPasswordRefused(const QString& asker, const QString& target);

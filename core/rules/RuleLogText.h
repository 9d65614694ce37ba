#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// Bounds the bodies that event contexts carry, and prepares values and texts
// for the rule engine's debug log.
namespace ZOLTRuleText {

// The body cut to the preview bound.
VELMO_LIB_EXPORT QByteArray ruleBodyPreview(const QByteArray& body);
// The preview bound, from the environment on first use (RuleEnvironment.h):
// 65,536 bytes unless a positive number is set, at most 16,777,216.
VELMO_LIB_EXPORT qint64 maximumRuleBodyPreviewBytes();
// A copy fit for the log, key being the name the value stands under (empty at
// the top and for list elements): values under a key naming an authorization,
// a cookie, a password, a secret or a token, and such lines of header texts,
// become "[redacted]"; a body text holding one of those words becomes
// "[redacted]" whole, a longer body text is cut to 512 characters.
VELMO_LIB_EXPORT QJsonValue redactedForLog(const QJsonValue& value, const QString& key);
// Texts over 6,000 characters are cut, with the number of characters cut added.
VELMO_LIB_EXPORT QString trimmedForLog(const QString& text);

} // namespace ZOLTRuleText

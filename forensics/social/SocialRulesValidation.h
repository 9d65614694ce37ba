#pragma once

// Strict validation of social metadata rules documents: the closed format of
// documents, post and profile adapters, identity rules, guards, locations,
// collections and field rules. Each check answers yes or no and nothing else.

#include "velmo_forensics_export.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace SocialMetadata {

// Rules documents: at most this many bytes, nested at most this deep.
inline constexpr int MaximumRulesBytes = 262144;
inline constexpr int MaximumRulesDepth = 20;

// True when the document satisfies every rule of the format.
VELMO_FORENSICS_EXPORT bool validateRules(const QJsonObject& rules);

// True when the value is a valid field rule of an adapter on the platform,
// inside the named collection (empty outside collections), of a profile
// adapter or a post adapter.
VELMO_FORENSICS_EXPORT bool validField(const QJsonValue& rule, const QString& platform, const QString& collection,
                                       bool profile);

// True when an adapter whose "targetType" is "profile" (and whose common
// members were checked) satisfies the closed profile shapes of its platform.
VELMO_FORENSICS_EXPORT bool validProfileAdapter(const QJsonObject& adapter);

} // namespace SocialMetadata

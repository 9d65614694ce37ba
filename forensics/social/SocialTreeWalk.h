#pragma once

// The rule-driven walk over one JSON segment: at every object each adapter of
// the rules is asked whether it is the post or profile the page names; a
// match hands the object to field and collection gathering.

#include "velmo_forensics_export.h"

#include "forensics/social/SocialExtractionRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace SocialMetadata {

// Longest member key the walk descends into.
inline constexpr int MaximumWalkKeyLength = 256;

// Walks the node at the path (depth first, members in ascending key order)
// into the record.
VELMO_FORENSICS_EXPORT void visit(const QJsonValue& node, const QJsonArray& path, int scriptIndex,
                                  const QJsonObject& source, Extraction& record);

} // namespace SocialMetadata

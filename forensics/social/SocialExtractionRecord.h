#pragma once

// The record one extraction fills while it walks the segments of a snapshot,
// and the evaluation of rule paths over JSON data that the walk, field
// gathering and the profile checks share.

#include "velmo_forensics_export.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

namespace SocialMetadata {

// Adapter matches and accepted candidates one extraction may hold.
inline constexpr int MaximumMatches = 256;
inline constexpr int MaximumCandidates = 2048;
// Array elements one wildcard path evaluation may produce.
inline constexpr int MaximumWildcardElements = 128;

// What one extraction found so far. The members are implicitly shared JSON
// values, so the driver's copy per segment is cheap.
struct Extraction
{
    QJsonObject candidates;          // field name to candidate array
    QJsonObject collections;         // collection name to items {"identity", "fields"}
    QJsonObject omittedObservations; // collection name to items not kept (collection full)
    QJsonArray matchedSources;       // provenance entry per adapter match, with "identityPaths"
    QJsonArray identityEvidence;     // evidence records, each once
    QJsonArray adapters;             // the rules' adapters
    QJsonObject classification;      // the effective URL classification of the document
    QJsonObject snapshot;            // read for provenance
    int matchCount = 0;
    int candidateCount = 0;
    bool candidateLimit = false;
    bool sourcePathLimit = false;
    bool fieldPathLimit = false;
    bool collectionLimit = false;
};

// One value that a path expansion reached, with its concrete path.
struct PathValue
{
    QJsonValue value;
    QJsonArray path;
};

// The value at the path (keys and array positions, no wildcards), or the
// undefined value.
VELMO_FORENSICS_EXPORT QJsonValue atPath(const QJsonValue& value, const QJsonArray& path);

// Every value the path reaches, "*" standing for every element of an array;
// at most 128 wildcard elements in all, beyond which limit is set.
VELMO_FORENSICS_EXPORT QList<PathValue> expandedPath(const QJsonValue& value, const QJsonArray& path, bool& limit);

// True when "locations" is empty or one of them matches the last steps of
// the path.
VELMO_FORENSICS_EXPORT bool locationMatches(const QJsonArray& path, const QJsonArray& locations);

// First followed by second.
VELMO_FORENSICS_EXPORT QJsonArray joined(const QJsonArray& first, const QJsonArray& second);

// True when the two URL classifications name the same post or profile.
VELMO_FORENSICS_EXPORT bool sameTarget(const QJsonObject& a, const QJsonObject& b);

} // namespace SocialMetadata

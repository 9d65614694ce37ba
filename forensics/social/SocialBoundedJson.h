#pragma once

// Bounded reading of untrusted JSON for the social post metadata extraction:
// a nesting scan over raw bytes (run before any parser), the bound of a parsed
// value tree, and the key, path and diagnostic helpers every part shares. Pure
// and reentrant.

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include <initializer_list>

namespace SocialMetadata {

// Values a parsed tree may hold, and how far below its root a value may lie.
inline constexpr int MaximumTreeValues = 100000;
inline constexpr int MaximumTreeDepth = 64;

// True when no "[" or "{" outside JSON strings opens a level beyond maxDepth
// (the top-level value counts as level 1).
VELMO_FORENSICS_EXPORT bool depthBounded(const QByteArray& bytes, int maxDepth);

// Visits the value (at the given depth) and all it holds, counting every value
// into counter; false once a value lies at depth 65 or the counter passes
// 100,000. Callers start at depth 0 with the counter at 0.
VELMO_FORENSICS_EXPORT bool boundedTree(const QJsonValue& value, int depth, int& counter);

// True when every key of the object is one of the allowed ones (exact).
VELMO_FORENSICS_EXPORT bool knownKeys(const QJsonObject& object, const QStringList& allowed);

// A rule path: an array of 1 to 16 keys (1 to 128 UTF-16 units) and array
// indexes (integers 0 to 100,000); "*" only when wildcards are allowed, and
// then at most twice.
VELMO_FORENSICS_EXPORT bool validPath(const QJsonValue& path, bool wildcards);

// A path of keys.
inline QJsonArray keyPath(std::initializer_list<const char*> keys)
{
    QJsonArray path;
    for (const char* key : keys)
        path.append(QLatin1String(key));
    return path;
}

// An array of min to max entries.
inline bool sizedArray(const QJsonValue& value, int min, int max)
{
    return value.isArray() && value.toArray().size() >= min && value.toArray().size() <= max;
}

// Appends {"code": code} to the diagnostics, with "scriptIndex" when the
// index is 0 or more.
VELMO_FORENSICS_EXPORT void diagnostic(QJsonArray& diagnostics, const QString& code, int scriptIndex);

// The value as a whole signed 64-bit number, or false (fractions, out of range,
// other types).
VELMO_FORENSICS_EXPORT bool wholeNumber(const QJsonValue& value, qint64* number);

} // namespace SocialMetadata

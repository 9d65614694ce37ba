#pragma once

// The extraction driver's shared pieces: the result that every extraction
// starts from, and the bounds it puts on snapshots.

#include "velmo_forensics_export.h"

#include <QJsonObject>
#include <QString>

namespace SocialMetadata {

// Snapshot bytes and their compact re-serialisation, at most; bracket nesting
// at most; entries of "scripts" at most; UTF-8 bytes of one entry's text at most.
inline constexpr int MaximumSnapshotBytes = 8388608;
inline constexpr int MaximumSnapshotDepth = 64;
inline constexpr int MaximumScripts = 128;
inline constexpr int MaximumScriptBytes = 2097152;

// The result with the status, empty texts, an empty target and diagnostics,
// and a not-found record for every profile (or post) result field.
VELMO_FORENSICS_EXPORT QJsonObject emptyResult(const QString& status, bool profile);

} // namespace SocialMetadata

#pragma once

// Candidates with provenance: where a value was seen, the merging of equal
// candidates, the gathering of a matched object's fields and collection items,
// and the resolution of a field's candidates into one field record.

#include "velmo_forensics_export.h"

#include "forensics/social/SocialExtractionRecord.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace SocialMetadata {

// Items one collection may hold.
inline constexpr int MaximumCollectionItems = 64;

// The provenance entry of a value at the path inside a segment of the
// snapshot's entry scriptIndex, matched by the adapter.
VELMO_FORENSICS_EXPORT QJsonObject provenance(const QJsonObject& snapshot, int scriptIndex, const QJsonObject& source,
                                              const QString& adapter, const QJsonArray& path);

// Adds the candidate under the field name, or merges its provenance into an
// equal one ("value", "rawValue", "unit" and "status" equal); an empty
// candidate changes nothing.
VELMO_FORENSICS_EXPORT void addCandidate(QJsonObject& map, const QString& field, const QJsonObject& candidate);

// Gathers the candidates of the field rules at the matched object into map;
// adapterFields tells the adapter's own rules (true) from a collection's.
VELMO_FORENSICS_EXPORT void collectFields(const QJsonObject& object, const QJsonArray& path, const QJsonArray& rules,
                                          int scriptIndex, const QJsonObject& source, const QString& adapter,
                                          QJsonObject& map, Extraction& record, bool adapterFields);

// Gathers the items of the adapter's collections below the matched object.
VELMO_FORENSICS_EXPORT void collectCollections(const QJsonObject& object, const QJsonArray& path,
                                               const QJsonObject& adapter, int scriptIndex, const QJsonObject& source,
                                               Extraction& record);

// The field record of a field's candidates.
VELMO_FORENSICS_EXPORT QJsonObject resolveField(const QJsonArray& candidates);

// Appends the entry unless an equal one is there; true when appended.
VELMO_FORENSICS_EXPORT bool appendUnique(QJsonArray& array, const QJsonValue& entry);

} // namespace SocialMetadata

#pragma once

// Script segment parsing: the text of one snapshot script entry (a page
// script or a captured platform response) becomes bounded JSON documents,
// each with the place in the text it came from.

#include "velmo_forensics_export.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

namespace SocialMetadata {

// Lines one captured response may be read as, and the bracket nesting of a segment.
inline constexpr int MaximumSegmentLines = 128;
inline constexpr int MaximumSegmentDepth = 64;

// One parsed document of an entry's text.
struct Segment
{
    QJsonValue document; // an object or an array
    QJsonObject source;  // the entry, with "segmentIndex" and "segmentByteOffset"
    int scriptIndex = 0;
};

// Appends the segments of the entry's UTF-8 text to segments, raising the
// shared node total by each accepted one (at most 100,000 in all) and
// appending a diagnostic for each refusal; false when anything was refused.
VELMO_FORENSICS_EXPORT bool parseSegments(const QByteArray& text, const QJsonObject& source, int scriptIndex,
                                          QList<Segment>& segments, int& nodeTotal, QJsonArray& diagnostics);

} // namespace SocialMetadata

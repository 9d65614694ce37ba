#pragma once

// Value checks of the social post metadata extraction: identifier tests, exact
// time stamps, the URL sanitiser, portable file references, the raw text of a
// JSON value, the platform of a host, and the candidate a field rule makes of a
// raw value. Pure and reentrant; a refusal is an empty result.

#include "velmo_forensics_export.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QString>

namespace SocialMetadata {

// A pattern compiled at once (so that concurrent matches only read it); for
// the function-local statics that hold each pattern once per process.
VELMO_FORENSICS_EXPORT QRegularExpression compiledPattern(const QString& pattern);

// 1 to 256 characters, each an ASCII letter, digit, "_", "." or "-".
VELMO_FORENSICS_EXPORT bool token(const QString& text);
// 1 to 128 ASCII digits.
VELMO_FORENSICS_EXPORT bool digits(const QString& text);

// The instant of an ISO 8601 time stamp with seconds and an explicit zone, in
// UTC as "yyyy-MM-ddTHH:mm:ss", a point, 3 to 9 fraction digits and "Z"; empty
// when the text is not such a time stamp (or its UTC year is not 1 to 9999).
VELMO_FORENSICS_EXPORT QString exactIsoUtc(const QString& text);

// The URL with a web scheme, no user information, a host of a platform and
// port absent, 80 or 443, without fragment and query, re-encoded; for a
// Facebook URL with keepPostQuery the query keys "story_fbid", "v" and "id"
// stay (each with its one value; differing values refuse the URL). Empty when
// refused.
VELMO_FORENSICS_EXPORT QString safeUrl(const QString& url, bool keepPostQuery);

// The URL parsed leniently without query and fragment, then sanitised without
// query keeping: the form of captured response addresses.
VELMO_FORENSICS_EXPORT QString safeSourceUrl(const QJsonValue& url);

// The text when it is a relative file reference of at most 512 characters
// without "..", "\", ":", "?", "#" or control characters; else empty.
VELMO_FORENSICS_EXPORT QString portableReference(const QJsonValue& value);

// A string itself, a whole 64-bit number in decimal, anything else empty.
VELMO_FORENSICS_EXPORT QString scalar(const QJsonValue& value);

// "facebook", "instagram" or "tiktok" when the host is that platform's web
// domain (service settings) or a subdomain of it, ignoring case; else empty.
VELMO_FORENSICS_EXPORT QString platformForHost(const QString& host);

// The candidate that the field rule ("name", "format") makes of the raw value,
// with the provenance entry, on a page of the platform; the empty object when
// the value is refused.
VELMO_FORENSICS_EXPORT QJsonObject candidateValue(const QJsonValue& value, const QJsonObject& rule,
                                                  const QJsonObject& provenance, const QString& platform);

} // namespace SocialMetadata

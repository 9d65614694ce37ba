#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

// Ties a case file summary to the reply of the blockchain time-stamp service.
// Both functions are pure, never throw and may run on any thread.
namespace CaseFileTimestamp {

// "CF-" and the name-based (SHA-1) UUID of the lower-cased hash in the nil namespace.
QString requestIdForSummary(const QString& summarySha256);

// The "blockchain" value of a case file record: "status" ("timestamped",
// "disabled", "unavailable" or "invalid"), "transactions" (maps with "name",
// "id", "submittedHash" and "url") and, when time-stamped, "submittedHash" and,
// where the service named when it stamped ("Seconds" of an entry, seconds since
// the epoch), "stampedAt": the earliest of those moments, ISO 8601 in UTC.
QVariantMap inspect(const QByteArray& reply, const QString& requestId, const QString& summarySha256);

// An explorer link usable by the views: http or https, a host, no user
// information; empty otherwise.
QString explorerLink(const QString& prefix, const QString& transactionId);

} // namespace CaseFileTimestamp

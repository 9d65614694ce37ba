#pragma once

#include <QString>

// Blocking exchanges with the maker's services from a worker thread, each in an
// event loop of its own, bounded by a deadline.
namespace EvidenceServices {

// The WHOIS record of the domain from the WHOIS service ("whois_page" of the
// start-up document) with the user's bearer token; empty on failure (the
// token is never logged).
QString doWhoIs(const QString& domain, const QString& token);

} // namespace EvidenceServices

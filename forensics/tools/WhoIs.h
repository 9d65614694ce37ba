#pragma once

#include "velmo_forensics_export.h"

#include <QString>

// The WHOIS record of a web domain from the maker's WHOIS service ("whois_page"
// of the start-up document). Reentrant: every call has its own network access
// manager and event loop on the calling thread (a worker thread of the evidence
// pipeline).
class VELMO_FORENSICS_EXPORT WhoIs
{
public:
    WhoIs() = delete;

    // Longest wait for the service's reply.
    static constexpr int TimeoutMs = 30000;

    // The registrable domain of the host by the public-suffix list
    // ("news.example.co.uk" gives "example.co.uk"); a host without one (a single
    // label, a public suffix itself, an IP address) is returned as it is, lower-case.
    static QString registrableDomain(const QString& host);

    // Asks the service for the record of the host's registrable domain with the
    // bearer token and returns the reply's body (UTF-8). Blocks the calling thread
    // at most the time-out; any failure (no service configured, network error,
    // error status, time-out) gives an empty text, never an error body, and is
    // logged without the token.
    static QString doWhoIs(const QString& domain, const QString& token, int timeoutMs = TimeoutMs);
};

#pragma once

#include "core/textsecurity/SecurityLimits.h"
#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QCoreApplication>
#include <QString>

// Prepares the investigation of a selected text without sending anything: the
// search link of one of nine public services for the indicator the text holds,
// or the checked host name or address of a DNS look-up. Stateless; any thread.
//
// Codes: 0 VirusTotal, 1 Google, 2 DNS look-up, 3 reverse DNS look-up,
// 4 AbuseIPDB, 5 URLScan, 6 GreyNoise, 7 Shodan, 8 AlienVault OTX,
// 9 Hybrid Analysis, 10 Browserling. Each service's web host is a setting of
// ServiceSettings.
//
// The map holds "valid", "result" (the link, or a readiness sentence for a
// look-up), "error", "query", "searchQuery", "action" ("open" or "run"), "url",
// "provider", "inputType" (the class of the indicator: "IPv4", "CIDR", "URL",
// "SHA-256", "Text" and so on) and "operation"; a DNS preview adds "reverse", a
// size refusal "errorCode", "actual" and "limit".
//
// IPv4 addresses are read only as four decimal octets: the platform's parser
// would also take "42", "127.1" or octal parts and so name an address the text
// does not hold.
class VELMO_LIB_EXPORT SecurityInvestigator
{
    Q_DECLARE_TR_FUNCTIONS(SecurityInvestigator)

public:
    SecurityInvestigator() = delete;

    static SecurityResultMap preview(const QString& text, int operation, const SecurityLimits::Policy& policy);
    static SecurityResultMap preview(const QString& text, int operation);
};

#pragma once

#include "core/textsecurity/SecurityResult.h"
#include "velmo_lib_export.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

// How much text each kind of security operation accepts, and the failure an
// operation answers with when a text is over its limit. Sizes are UTF-8 bytes; a
// text is over a limit only when its size is strictly greater.
class VELMO_LIB_EXPORT SecurityLimits
{
    Q_DECLARE_TR_FUNCTIONS(SecurityLimits)

public:
    struct Policy
    {
        qint64 transformHashBytes = 4194304;
        qint64 analyzeBytes = 1048576;
        qint64 externalSearchBytes = 2048;
        int dnsHostnameCharacters = 253;
        int reverseDnsAddressCharacters = 45;
        int whoisHostnameCharacters = 253; // published, applied by no operation
    };

    // Top-level keys of the start-up configuration (dotted names, not a tree).
    static const QString TransformHashBytesKey;          // "security.limit.transformHashBytes"
    static const QString AnalyzeBytesKey;                // "security.limit.analyzeBytes"
    static const QString ExternalSearchBytesKey;         // "security.limit.externalSearchBytes"
    static const QString DnsHostnameCharactersKey;       // "security.limit.dnsHostnameCharacters"
    static const QString ReverseDnsAddressCharactersKey; // "security.limit.reverseDnsAddressCharacters"
    static const QString WhoisHostnameCharactersKey;     // "security.limit.whoisHostnameCharacters"

    // The largest value each key may set.
    static constexpr qint64 MaximumTransformHashBytes = 134217728;
    static constexpr qint64 MaximumAnalyzeBytes = 134217728;
    static constexpr qint64 MaximumExternalSearchBytes = 1048576;
    static constexpr int MaximumDnsHostnameCharacters = 253;
    static constexpr int MaximumReverseDnsAddressCharacters = 45;
    static constexpr int MaximumWhoisHostnameCharacters = 253;

    static Policy defaults() { return Policy(); }
    static qint64 utf8Size(const QString& text);
    // Each key that holds a whole JSON number from 1 to its maximum sets its
    // field; any other value keeps that field's default, silently.
    static Policy fromStartupConfig(const QJsonObject& config);
    // "<message> (actual: N; limit: L)." with "errorCode" "selection_too_large",
    // "actual" and "limit"; a blank message reads "Selected text is too large".
    static SecurityResultMap limitError(const QString& message, qint64 actual, qint64 limit);
};

/*
 * Reads the size limits from the start-up configuration, gives the byte count that callers compare
 * with them, and words the refusal of an input that is too large. Each field of the policy goes
 * through positiveLimit on its own, so a missing or unusable entry costs only that one setting.
 * Comparing is left to the callers.
 */
#include "core/textsecurity/SecurityLimits.h"

#include <QJsonValue>

#include <cmath>

const QString SecurityLimits::TransformHashBytesKey = QStringLiteral("security.limit.transformHashBytes");
const QString SecurityLimits::AnalyzeBytesKey = QStringLiteral("security.limit.analyzeBytes");
const QString SecurityLimits::ExternalSearchBytesKey = QStringLiteral("security.limit.externalSearchBytes");
const QString SecurityLimits::DnsHostnameCharactersKey = QStringLiteral("security.limit.dnsHostnameCharacters");
const QString SecurityLimits::ReverseDnsAddressCharactersKey =
    QStringLiteral("security.limit.reverseDnsAddressCharacters");
const QString SecurityLimits::WhoisHostnameCharactersKey = QStringLiteral("security.limit.whoisHostnameCharacters");

namespace {

// A whole JSON number from 1 to maximum under key, else fallback.
qint64 positiveLimit(const QJsonObject& config, const QString& key, qint64 fallback, qint64 maximum)
{
    const QJsonValue value = config.value(key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    // The range has to be checked before the cast below, which is undefined for a double that
    // qint64 cannot hold. With a maximum of 5000, 4096 passes, while 0, 12.5 and 5001 give the
    // fallback and not the nearest allowed value.
    if (!std::isfinite(number) || number <= 0 || number > double(maximum) || std::floor(number) != number)
        return fallback;
    return qint64(number);
}

} // namespace

qint64 SecurityLimits::utf8Size(const QString& text)
{
    // Bytes differ from characters: "é" is one QChar but two bytes. The whole text is encoded to
    // count them, so the cost grows with its length.
    return text.toUtf8().size();
}

SecurityLimits::Policy SecurityLimits::fromStartupConfig(const QJsonObject& config)
{
    // A new Policy already holds the defaults, and each field serves as its own fallback below.
    Policy policy;
    policy.transformHashBytes =
        positiveLimit(config, TransformHashBytesKey, policy.transformHashBytes, MaximumTransformHashBytes);
    policy.analyzeBytes = positiveLimit(config, AnalyzeBytesKey, policy.analyzeBytes, MaximumAnalyzeBytes);
    policy.externalSearchBytes =
        positiveLimit(config, ExternalSearchBytesKey, policy.externalSearchBytes, MaximumExternalSearchBytes);
    policy.dnsHostnameCharacters = int(
        positiveLimit(config, DnsHostnameCharactersKey, policy.dnsHostnameCharacters, MaximumDnsHostnameCharacters));
    policy.reverseDnsAddressCharacters =
        int(positiveLimit(config, ReverseDnsAddressCharactersKey, policy.reverseDnsAddressCharacters,
                          MaximumReverseDnsAddressCharacters));
    policy.whoisHostnameCharacters = int(positiveLimit(config, WhoisHostnameCharactersKey,
                                                       policy.whoisHostnameCharacters, MaximumWhoisHostnameCharacters));
    return policy;
}

SecurityResultMap SecurityLimits::limitError(const QString& message, qint64 actual, qint64 limit)
{
    QString subject = message.trimmed();
    if (subject.isEmpty())
        subject = tr("Selected text is too large");
    // One arg call fills in all three values, so a "%2" inside the message stays plain text.
    return {{SecurityResult::Valid, false},
            {SecurityResult::Result, QString()},
            {SecurityResult::Error,
             tr("%1 (actual: %2; limit: %3).").arg(subject, QString::number(actual), QString::number(limit))},
            {SecurityResult::ErrorCode, QStringLiteral("selection_too_large")},
            {QStringLiteral("actual"), actual},
            {QStringLiteral("limit"), limit}};
}

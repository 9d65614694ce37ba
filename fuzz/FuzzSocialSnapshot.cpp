// The extraction of a social page snapshot's bytes under the fixture rule set:
// whatever the bytes, a result with every member marked "always", a known
// status, the field records of its document kind and diagnostics of known
// form, and a result that survives a round trip through its compact JSON.

#include "fuzz/FuzzTarget.h"

#include "forensics/social/SocialPostMetadata.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

namespace {

// The fixture rules (tests/fixtures/social/rules.json), read once.
const QJsonObject& fuzzSocialRules()
{
    static const QJsonObject rules = [] {
        QFile file(QStringLiteral(QUORVEX_SOCIAL_FIXTURE_RULES));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    return rules;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzSocialSnapshot)
{
    static const QSet<QString> statuses{QStringLiteral("invalid_rules"), QStringLiteral("invalid_snapshot"),
                                        QStringLiteral("unsupported"),   QStringLiteral("conflict"),
                                        QStringLiteral("partial"),       QStringLiteral("matched"),
                                        QStringLiteral("not_found")};
    FUZZ_CHECK(SocialPostMetadata::parseRules(QJsonDocument(fuzzSocialRules()).toJson()),
               "the fixture rules are refused");
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject result = SocialPostMetadata::extractSnapshot(fuzzSocialRules(), bytes);
    for (const char* member :
         {"schemaVersion", "status", "documentUrl", "observedAtUtc", "ruleVersion", "target", "fields", "diagnostics"})
        FUZZ_CHECK(result.contains(QLatin1String(member)), "a member marked always is missing");
    const QString status = result.value(QStringLiteral("status")).toString();
    FUZZ_CHECK(statuses.contains(status), "an unknown status");
    const qsizetype fields = result.value(QStringLiteral("fields")).toObject().size();
    FUZZ_CHECK(fields == 36 || fields == 27, "field records of no document kind");
    for (const QJsonValue& entry : result.value(QStringLiteral("diagnostics")).toArray())
        FUZZ_CHECK(!entry.toObject().value(QStringLiteral("code")).toString().isEmpty(), "a diagnostic without code");
    if (status == QLatin1String("matched"))
        FUZZ_CHECK(!result.value(QStringLiteral("matchedSources")).toArray().isEmpty(), "matched without a source");
    const QByteArray written = QJsonDocument(result).toJson(QJsonDocument::Compact);
    FUZZ_CHECK(QJsonDocument::fromJson(written).object() == result, "the result does not survive its own JSON");
    return 0;
}

// The reading of a social metadata rules document: exactly one diagnostic for
// refused bytes and no rules then; accepted rules pass validation again and are
// usable by an extraction.

#include "fuzz/FuzzTarget.h"

#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialRulesValidation.h"

#include <QJsonArray>

// Fills both outputs with old content before parsing, which tells a parser that resets them from
// one that leaves them as they were. A refusal is judged by its diagnostic and ends the run there;
// accepted rules go on to the validator and then into an extraction from a small fixed snapshot.
QUORVEX_FUZZ_TARGET(fuzzSocialRules)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QJsonObject rules{{QStringLiteral("earlier"), true}};
    QJsonArray diagnostics{QStringLiteral("earlier")};
    const bool ok = SocialPostMetadata::parseRules(bytes, &rules, &diagnostics);
    // The old entry must be gone after a success too, or accepted bytes fail here.
    FUZZ_CHECK(ok == diagnostics.isEmpty(), "the answer disagrees with the diagnostics");
    if (!ok) {
        FUZZ_CHECK(diagnostics.size() == 1, "more than one diagnostic");
        // The old entry is a string, not an object, so if it were left as the only one its code
        // would be empty and match none below.
        const QString code = diagnostics.first().toObject().value(QStringLiteral("code")).toString();
        FUZZ_CHECK(code == QLatin1String("rules_limit") || code == QLatin1String("rules_malformed") ||
                       code == QLatin1String("rules_invalid"),
                   "an unknown diagnostic");
        FUZZ_CHECK(rules.isEmpty(), "refused rules left behind");
        return 0;
    }
    FUZZ_CHECK(SocialMetadata::validateRules(rules), "accepted rules fail validation");
    const QJsonObject result = SocialPostMetadata::extract(
        rules, QJsonObject{{QStringLiteral("url"), QStringLiteral("https://www.instagram.com/p/Cx1/")},
                           {QStringLiteral("scripts"), QJsonArray()}});
    FUZZ_CHECK(result.value(QStringLiteral("status")).toString() != QLatin1String("invalid_rules"),
               "accepted rules refused by the extraction");
    return 0;
}

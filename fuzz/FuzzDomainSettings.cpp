// Domain settings documents from the content service or the seed: the validator
// never accepts a document that breaks its own rules, and a document it accepts
// is accepted again, with the same version, once written back.

#include "fuzz/FuzzTarget.h"

#include "manager/settings/DomainSettingsUpdate.h"

#include <QJsonArray>
#include <QJsonDocument>

QUORVEX_FUZZ_TARGET(fuzzDomainSettings)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const DomainSettingsUpdate::Document document = DomainSettingsUpdate::validate(body);
    if (!document.valid) {
        FUZZ_CHECK(document.reason != QLatin1String("valid"), "a refused document reads as valid");
        return 0;
    }
    FUZZ_CHECK(document.reason == QLatin1String("valid"), "an accepted document carries another reason");
    const QJsonArray domains = document.object.value(QLatin1String("domains")).toArray();
    FUZZ_CHECK(!domains.isEmpty(), "an accepted document without domains");
    for (const QJsonValue& domain : domains)
        FUZZ_CHECK(domain.isObject() && domain.toObject().size() == 1, "an accepted domain of another form");
    const DomainSettingsUpdate::Document again =
        DomainSettingsUpdate::validate(QJsonDocument(document.object).toJson(QJsonDocument::Indented));
    FUZZ_CHECK(again.valid && again.version == document.version, "an accepted document changes when written back");
    return 0;
}

/*
 * Turns a report header into JSON and back through one shared set of keys, so a header written by
 * toJson reads back equal; reading cannot fail, since each field falls back on its own.
 */
#include "core/reports/ReportCustomization.h"

namespace {

const QString ReportCustomizationEnabledKey = QStringLiteral("enabled");
const QString ReportCustomizationLogoKey = QStringLiteral("logo");
const QString ReportCustomizationTitleKey = QStringLiteral("title");
const QString ReportCustomizationSubtitleKey = QStringLiteral("subtitle");

QString reportCustomizationText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // A missing key gives an undefined value, which is no string either and so also ends as empty
    // text.
    return value.isString() ? value.toString() : QString();
}

} // namespace

QJsonObject ReportCustomization::toJson() const
{
    return {{ReportCustomizationEnabledKey, enabled},
            {ReportCustomizationLogoKey, logo},
            {ReportCustomizationTitleKey, title},
            {ReportCustomizationSubtitleKey, subtitle}};
}

ReportCustomization ReportCustomization::fromJson(const QJsonObject& object)
{
    ReportCustomization value;
    const QJsonValue enabled = object.value(ReportCustomizationEnabledKey);
    // Only a JSON true switches the header on; the number 1 or the text "true" leaves it off.
    value.enabled = enabled.isBool() && enabled.toBool();
    value.logo = reportCustomizationText(object, ReportCustomizationLogoKey);
    value.title = reportCustomizationText(object, ReportCustomizationTitleKey);
    value.subtitle = reportCustomizationText(object, ReportCustomizationSubtitleKey);
    return value;
}

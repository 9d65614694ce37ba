/*
 * Splits a console message into token and JSON detail, then judges separately whether that detail
 * tells a click that counts; the caller has to match the token itself.
 */
#include "browser/consent/ConsentReport.h"

#include <QJsonDocument>
#include <QStringList>

namespace ConsentReport {

bool read(const QString& message, Click* click)
{
    if (!message.startsWith(ReportPrefix))
        return false;
    // The search starts behind the prefix, which itself ends in a colon: "QXV-CONSENT:ab12:{}"
    // gives token "ab12" and an empty detail.
    const qsizetype colon = message.indexOf(QLatin1Char(':'), ReportPrefix.size());
    if (colon < 0)
        return false;
    click->token = message.mid(ReportPrefix.size(), colon - ReportPrefix.size());
    // Malformed JSON still returns true with an empty detail, which acceptedClick() then rejects
    // because it has no sequence.
    click->detail = QJsonDocument::fromJson(message.mid(colon + 1).toUtf8()).object();
    return true;
}

bool acceptedClick(const QJsonObject& detail)
{
    // The number type is checked too, so a sequence sent as the string "1" does not pass.
    const QJsonValue sequence = detail.value(QLatin1String("sequence"));
    const QString mode = detail.value(QLatin1String("mode")).toString();
    const QString match = detail.value(QLatin1String("match")).toString();
    const QString attribute = detail.value(QLatin1String("matchedAttribute")).toString();
    static const QStringList textAttributes{QStringLiteral("innerText"), QStringLiteral("value"),
                                            QStringLiteral("aria-label")};
    const bool explicitMatch = match == QLatin1String("explicit-selector") && attribute == QLatin1String("selector");
    const bool textMatch = match == QLatin1String("exact-text-fallback") && textAttributes.contains(attribute);
    return sequence.isDouble() && sequence.toDouble() == 1 && mode == QLatin1String("direct") &&
           (explicitMatch || textMatch) && !detail.value(QLatin1String("matchedText")).toString().isEmpty() &&
           !detail.value(QLatin1String("selector")).toString().isEmpty();
}

} // namespace ConsentReport

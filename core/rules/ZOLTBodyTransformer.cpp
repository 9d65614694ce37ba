#include "core/rules/ZOLTBodyTransformer.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace {

bool refuseTransform(QString* error, const QString& message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

bool ZOLTBodyTransformer::validateOptions(const QJsonObject& options, QString* error)
{
    const QJsonValue mode = options.value("mode");
    if (options.contains("mode") && !mode.isString())
        return refuseTransform(error, "mode must be a string");
    const QString modeText = options.contains("mode") ? mode.toString().trimmed().toLower() : QStringLiteral("exact");
    if (modeText != "exact" && modeText != "regex")
        return refuseTransform(error, "mode must be exact or regex");
    const QJsonValue pattern = options.value("pattern");
    if (!pattern.isString())
        return refuseTransform(error, "pattern must be a string");
    if (pattern.toString().isEmpty())
        return refuseTransform(error, "pattern must not be empty");
    if (options.contains("replacement") && !options.value("replacement").isString())
        return refuseTransform(error, "replacement must be a string");
    const QJsonValue caseSensitive = options.value("case_sensitive");
    if (options.contains("case_sensitive") && !caseSensitive.isBool())
        return refuseTransform(error, "case_sensitive must be a boolean");
    if (modeText == "regex") {
        QRegularExpression expression(pattern.toString());
        if (!caseSensitive.toBool(true))
            expression.setPatternOptions(QRegularExpression::CaseInsensitiveOption);
        if (!expression.isValid())
            return refuseTransform(error, QStringLiteral("regex is invalid: %1").arg(expression.errorString()));
        if (expression.match(QString()).hasMatch())
            return refuseTransform(error, "regex patterns that match an empty string are not supported");
    }
    return true;
}

// The rule manager's check of a whole rule list: the first fault as one
// sentence that names the rule (and the action where it matters). Names are
// compared exactly and option values judged by their text, so that what the
// manager writes is what the user saw.

#include "core/rules/RuleManagerBackend.h"

#include "core/rules/RuleCapabilities.h"
#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QJsonValue>
#include <QSet>
#include <QUrl>

#include <cmath>

namespace {

// A JSON number that is a whole number from 0 to 2^31 - 1; a number in a text
// is none.
bool isValidCooldown(const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    if (!json.isDouble())
        return false;
    const double seconds = json.toDouble();
    return seconds >= 0 && seconds <= 2147483647.0 && seconds == std::trunc(seconds);
}

bool actionSupportsCooldown(const QString& type)
{
    return type == QLatin1String("Log") || type == QLatin1String("Alert") || type == QLatin1String("CreateEvent") ||
           type == QLatin1String("TakeScreenshot");
}

// A vocabulary option: trimmed and lower-cased text, the default when missing.
QString optionWord(const QVariantMap& action, const char* key, const char* fallback)
{
    const QString name = QLatin1String(key);
    return (action.contains(name) ? action.value(name).toString() : QString::fromLatin1(fallback)).trimmed().toLower();
}

// The options of a translate action, which stand in the action itself; the
// body transformer's own check, in its order and with its words.
bool validateTransformAction(const QVariantMap& action, QString* error)
{
    return ZOLTBodyTransformer::validateOptions(QJsonObject::fromVariantMap(action), error);
}

// The fault of one action, or empty.
QString actionFault(const QString& id, const QString& scope, const QJsonObject& conditions, const QVariant& value,
                    qsizetype position)
{
    const QVariantMap action = value.toMap();
    const QString type = action.value(QStringLiteral("type")).toString();
    if (!RuleCapabilities::actionAllowedForScope(scope, type))
        return RuleManagerBackend::tr("Rule %1 has invalid action %2 for scope %3 at position %4")
            .arg(id, type, scope, QString::number(position + 1));
    if (action.contains(QStringLiteral("cooldown_seconds"))) {
        if (!actionSupportsCooldown(type))
            return RuleManagerBackend::tr("Rule %1 action %2 does not support cooldown_seconds").arg(id, type);
        if (!isValidCooldown(action.value(QStringLiteral("cooldown_seconds"))))
            return RuleManagerBackend::tr("Rule %1 action %2 cooldown_seconds must be a non-negative integer")
                .arg(id, type);
    }
    if (!RuleCapabilities::actionAllowedForConditions(scope, type, conditions))
        return RuleManagerBackend::tr("Rule %1 action %2 is not valid for all condition properties").arg(id, type);

    if (type == QLatin1String("RedirectToUrl")) {
        const QUrl target(action.value(QStringLiteral("url")).toString(), QUrl::TolerantMode);
        if (!target.isValid() || target.isEmpty() || target.scheme().isEmpty())
            return RuleManagerBackend::tr("Rule %1 RedirectToUrl action requires an absolute target URL").arg(id);
    } else if (type == QLatin1String("TakeScreenshot")) {
        const QString format = optionWord(action, "format", "png");
        if (format != QLatin1String("png") && format != QLatin1String("jpg") && format != QLatin1String("jpeg"))
            return RuleManagerBackend::tr("Rule %1 TakeScreenshot action has unsupported format %2").arg(id, format);
    } else if (type == QLatin1String("Log")) {
        static const QSet<QString> levels{"debug", "info", "warning", "error"};
        const QString level = optionWord(action, "level", "info");
        if (!levels.contains(level))
            return RuleManagerBackend::tr("Rule %1 Log action has unsupported level %2").arg(id, level);
    } else if (type == QLatin1String("Alert")) {
        const QString severity = optionWord(action, "severity", "info");
        if (!ZOLTRuleSupport::knownSeverity(severity))
            return RuleManagerBackend::tr("Rule %1 Alert action has unsupported severity %2").arg(id, severity);
    } else if (type == QLatin1String("CreateEvent")) {
        if (action.value(QStringLiteral("name")).toString().trimmed().isEmpty())
            return RuleManagerBackend::tr("Rule %1 CreateEvent action requires a name").arg(id);
        const QString severity = optionWord(action, "severity", "info");
        if (!ZOLTRuleSupport::knownSeverity(severity))
            return RuleManagerBackend::tr("Rule %1 CreateEvent action has unsupported severity %2").arg(id, severity);
    } else if (type == QLatin1String("TranslateBeforeUpload") || type == QLatin1String("TranslateOnReceive")) {
        QString problem;
        if (!validateTransformAction(action, &problem))
            return RuleManagerBackend::tr("Rule %1 %2 action is invalid: %3").arg(id, type, problem);
    }
    return {};
}

} // namespace

bool RuleManagerBackend::validateRuleList(const QVariantList& rules, QString* error)
{
    QSet<QString> seenIds;
    const QStringList scopes = RuleCapabilities::implementedScopeNames();
    for (qsizetype index = 0; index < rules.size(); ++index) {
        const QVariantMap rule = rules.at(index).toMap();
        const QString position = QString::number(index + 1);
        const QString id = rule.value(QStringLiteral("id")).toString().trimmed();
        const QString scope = rule.value(QStringLiteral("scope")).toString().trimmed();
        const QString direction = rule.value(QStringLiteral("direction")).toString().trimmed();
        const QVariantList actions = rule.value(QStringLiteral("actions")).toList();
        const QString label = id.isEmpty() ? position : id;

        QString fault;
        const QJsonValue conditions = QJsonValue::fromVariant(rule.value(QStringLiteral("conditions")));
        if (rule.contains(QStringLiteral("cooldown_seconds")) &&
            !isValidCooldown(rule.value(QStringLiteral("cooldown_seconds"))))
            fault = tr("Rule %1 cooldown_seconds must be a non-negative integer").arg(label);
        else if (!conditions.isNull() && !conditions.isUndefined() && !conditions.isObject())
            fault = tr("Rule %1 conditions must be an object").arg(label);
        else if (id.isEmpty())
            fault = tr("Rule %1 has empty id").arg(position);
        else if (seenIds.contains(id))
            fault = tr("Duplicate rule id: %1").arg(id);
        else if (!scopes.contains(scope))
            fault = tr("Rule %1 has invalid scope: %2").arg(id, scope);
        else if (direction != directionOfScope(scope))
            fault = tr("Rule %1 has invalid direction %2 for scope %3").arg(id, direction, scope);
        else if (actions.isEmpty())
            fault = tr("Rule %1 has no actions").arg(id);
        for (qsizetype j = 0; fault.isEmpty() && j < actions.size(); ++j)
            fault = actionFault(id, scope, conditions.toObject(), actions.at(j), j);
        if (!fault.isEmpty()) {
            if (error)
                *error = fault;
            return false;
        }
        seenIds.insert(id);
    }
    return true;
}

QVariantMap RuleManagerBackend::validateRules(const QVariantList& rules) const
{
    QString error;
    if (!validateRuleList(rules, &error))
        return result(false, error);
    return result(true, tr("Rules file is valid"));
}

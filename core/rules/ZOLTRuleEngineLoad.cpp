// Loading the rules file: every rule and action checked, conditions compiled
// once, the new rule set published in one step. The first fault refuses the
// whole file and the rules in force stay.

#include "core/rules/ZOLTBodyTransformer.h"
#include "core/rules/ZOLTCompiledCondition.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QReadLocker>
#include <QSet>
#include <QUrl>
#include <QWriteLocker>

#include <algorithm>
#include <cmath>

Q_LOGGING_CATEGORY(ruleEngineLog, "quorvex.rules")

namespace {

// A whole JSON number from 0 to 2^31 - 1.
bool validCooldown(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    const double seconds = value.toDouble();
    return seconds >= 0 && seconds <= 2147483647.0 && seconds == std::trunc(seconds);
}

// A text option, trimmed and lower-cased; the default when missing or no text.
QString actionOptionWord(const QJsonObject& options, const char* key, const char* fallback)
{
    const QJsonValue value = options.value(QLatin1String(key));
    return (value.isString() ? value.toString() : QString::fromLatin1(fallback)).trimmed().toLower();
}

// The fault of one action's options as a reason of the rules file, or empty.
QString actionOptionsFault(const QString& ruleId, const ZOLTRuleAction& action)
{
    const QJsonObject& options = action.options;
    switch (action.type) {
    case ZOLTRuleActionType::RedirectToUrl: {
        const QUrl target(options.value(QLatin1String("url")).toString(), QUrl::TolerantMode);
        if (!target.isValid() || target.isEmpty() || target.scheme().isEmpty())
            return QStringLiteral("rule '%1' RedirectToUrl action requires an absolute target URL").arg(ruleId);
        return {};
    }
    case ZOLTRuleActionType::TakeScreenshot: {
        const QString format = actionOptionWord(options, "format", "png");
        if (format != "png" && format != "jpg" && format != "jpeg")
            return QStringLiteral("rule '%1' TakeScreenshot action has unsupported format '%2'").arg(ruleId, format);
        return {};
    }
    case ZOLTRuleActionType::Log: {
        const QString level = actionOptionWord(options, "level", "info");
        if (level != "info" && level != "debug" && level != "warning" && level != "error")
            return QStringLiteral("rule '%1' Log action has unsupported level '%2'").arg(ruleId, level);
        return {};
    }
    case ZOLTRuleActionType::Alert: {
        const QString severity = actionOptionWord(options, "severity", "info");
        if (!ZOLTRuleSupport::knownSeverity(severity))
            return QStringLiteral("rule '%1' Alert action has unsupported severity '%2'").arg(ruleId, severity);
        return {};
    }
    case ZOLTRuleActionType::CreateEvent: {
        if (options.value(QLatin1String("name")).toString().trimmed().isEmpty())
            return QStringLiteral("rule '%1' CreateEvent action requires a name").arg(ruleId);
        const QString severity = actionOptionWord(options, "severity", "info");
        if (!ZOLTRuleSupport::knownSeverity(severity))
            return QStringLiteral("rule '%1' CreateEvent action has unsupported severity '%2'").arg(ruleId, severity);
        return {};
    }
    case ZOLTRuleActionType::TranslateBeforeUpload:
    case ZOLTRuleActionType::TranslateOnReceive: {
        QString problem;
        if (!ZOLTBodyTransformer::validateOptions(options, &problem))
            return QStringLiteral("rule '%1' action '%2' is invalid: %3")
                .arg(ruleId, ZOLTRuleEngine::actionTypeToString(action.type), problem);
        return {};
    }
    default:
        return {};
    }
}

// The fault of one action value of a rule as a reason, or empty.
QString actionFault(const ZOLTRuleDefinition& rule, const QJsonValue& value, qsizetype position)
{
    const ZOLTRuleAction action = ZOLTRuleEngine::parseAction(value);
    if (action.type == ZOLTRuleActionType::Unknown)
        return QStringLiteral("rule '%1' has an unknown action at position %2")
            .arg(rule.id, QString::number(position + 1));
    const QString actionName = ZOLTRuleEngine::actionTypeToString(action.type);
    if (!ZOLTRuleEngine::actionAllowedForScope(rule.scope, action.type))
        return QStringLiteral("rule '%1' action '%2' is not supported for scope '%3'")
            .arg(rule.id, actionName, ZOLTRuleEngine::scopeToString(rule.scope));
    if (!ZOLTRuleEngine::actionAllowedForConditions(rule.scope, action.type, rule.conditions))
        return QStringLiteral("rule '%1' action '%2' is not supported by all of its condition properties")
            .arg(rule.id, actionName);
    if (value.isObject() && value.toObject().contains(QLatin1String("cooldown_seconds"))) {
        const bool takesCooldown =
            action.type == ZOLTRuleActionType::Log || action.type == ZOLTRuleActionType::TakeScreenshot ||
            action.type == ZOLTRuleActionType::Alert || action.type == ZOLTRuleActionType::CreateEvent;
        if (!takesCooldown)
            return QStringLiteral("rule '%1' action '%2' does not support cooldown_seconds").arg(rule.id, actionName);
        if (!validCooldown(value.toObject().value(QLatin1String("cooldown_seconds"))))
            return QStringLiteral("rule '%1' action '%2' cooldown_seconds must be a non-negative integer")
                .arg(rule.id, actionName);
    }
    return actionOptionsFault(rule.id, action);
}

// The fault of one rule as a reason, or empty; checks of the rule itself and of
// its actions, not of its place in the file.
QString ruleFault(const ZOLTRuleDefinition& rule, const QJsonObject& object)
{
    const QString& id = rule.id;
    if (!ZOLTRuleEngine::scopeImplemented(rule.scope))
        return QStringLiteral("rule '%1' uses an unsupported scope '%2'")
            .arg(id, object.value(QLatin1String("scope")).toString());
    if (!ZOLTRuleEngine::directionAllowedForScope(rule.scope, rule.direction))
        return QStringLiteral("rule '%1' has invalid direction '%2' for scope '%3'")
            .arg(id, object.value(QLatin1String("direction")).toString(), ZOLTRuleEngine::scopeToString(rule.scope));
    if (object.contains(QLatin1String("conditions")) && !object.value(QLatin1String("conditions")).isObject())
        return QStringLiteral("rule '%1' conditions must be an object").arg(id);
    if (object.contains(QLatin1String("cooldown_seconds")) &&
        !validCooldown(object.value(QLatin1String("cooldown_seconds"))))
        return QStringLiteral("rule '%1' cooldown_seconds must be a non-negative integer").arg(id);

    QJsonArray values;
    const QJsonValue actions = object.value(QLatin1String("actions"));
    if (actions.isArray())
        values = actions.toArray();
    else if (object.contains(QLatin1String("action")))
        values.append(object.value(QLatin1String("action")));
    if (values.isEmpty())
        return QStringLiteral("rule '%1' has no actions").arg(id);
    for (qsizetype j = 0; j < values.size(); ++j) {
        const QString fault = actionFault(rule, values.at(j), j);
        if (!fault.isEmpty())
            return fault;
    }
    if (rule.actions.size() != values.size())
        return QStringLiteral("rule '%1' contains an invalid action").arg(id);
    return {};
}

} // namespace

bool ZOLTRuleEngine::load()
{
    const QString path = rulesFilePath();
    if (!QFileInfo::exists(path)) {
        qCInfo(ruleEngineLog).noquote()
            << QStringLiteral("ZOLT rules file not found; starting without local rules: \"%1\"").arg(path);
        publishRules({}, {});
        return true;
    }

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuseLoad(path, QStringLiteral("could not be opened: %1").arg(file.errorString()));
    const QByteArray bytes = file.readAll();
    // A file that stops reading half-way is refused, never taken for a shorter one.
    if (file.error() != QFileDevice::NoError)
        return refuseLoad(path, QStringLiteral("could not be opened: %1").arg(file.errorString()));
    file.close();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return refuseLoad(path, QStringLiteral("invalid JSON: %1").arg(parseError.errorString()));
    const QJsonObject root = document.object();
    if (!root.value(QLatin1String("rules")).isArray())
        return refuseLoad(path, QStringLiteral("root property 'rules' must be an array"));
    if (root.contains(QLatin1String("version"))) {
        const QJsonValue version = root.value(QLatin1String("version"));
        if (!version.isDouble() || version.toDouble() != 1.0)
            return refuseLoad(path, QStringLiteral("unsupported rules format version"));
    }

    QList<ZOLTRuleDefinition> rules;
    CompiledConditions compiled;
    QSet<QString> seenIds;
    const QJsonArray elements = root.value(QLatin1String("rules")).toArray();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!elements.at(i).isObject())
            return refuseLoad(path, QStringLiteral("rule %1 must be an object").arg(i + 1));
        const QJsonObject object = elements.at(i).toObject();
        ZOLTRuleDefinition rule = parseRule(object, qint32(i));
        rule.id = rule.id.trimmed();
        if (rule.id.isEmpty())
            return refuseLoad(path, QStringLiteral("rule %1 has an empty id").arg(i + 1));
        if (seenIds.contains(rule.id))
            return refuseLoad(path, QStringLiteral("duplicate rule id '%1'").arg(rule.id));
        seenIds.insert(rule.id);
        const QString fault = ruleFault(rule, object);
        if (!fault.isEmpty())
            return refuseLoad(path, fault);
        if (!rule.conditions.isEmpty()) {
            auto condition = QSharedPointer<ZOLTCompiledCondition>::create();
            condition->source = ZOLTRuleSupport::compactJson(rule.conditions).toUtf8();
            try {
                condition->logic = nlohmann::json::parse(condition->source.constBegin(), condition->source.constEnd(),
                                                         nullptr, true, false);
            } catch (const std::exception& error) {
                return refuseLoad(path, QStringLiteral("rule '%1' conditions could not be compiled: %2")
                                            .arg(rule.id, QString::fromUtf8(error.what())));
            }
            compiled.insert(rule.index, condition);
        }
        rules.append(rule);
    }
    std::stable_sort(rules.begin(), rules.end(), [](const ZOLTRuleDefinition& a, const ZOLTRuleDefinition& b) {
        return a.priority < b.priority || (a.priority == b.priority && a.index < b.index);
    });

    publishRules(rules, compiled, &path);
    return true;
}

void ZOLTRuleEngine::publishRules(const QList<ZOLTRuleDefinition>& rules, const CompiledConditions& compiled,
                                  const QString* loadedFrom)
{
    {
        QWriteLocker locker(&m_rulesLock);
        m_rules = rules;
        m_compiledConditions = compiled;
        m_runtimeEnabledOverrides.clear();
        m_lastLoadError.clear();
    }
    m_lastMatchedRule.clear();
    m_lastMatchedRuleBatch.clear();
    m_matchedRuleBatches.clear();
    m_matchedRuleBatchSequence = 0;
    if (loadedFrom)
        qCInfo(ruleEngineLog).noquote() << QStringLiteral("ZOLT rules file loaded: %1 rules from \"%2\"")
                                               .arg(QString::number(rules.size()), *loadedFrom);
    emit rulesChanged();
    emit lastMatchedRuleChanged();
    emit loadStateChanged();
}

bool ZOLTRuleEngine::refuseLoad(const QString& path, const QString& reason)
{
    const QString message = QStringLiteral("%1: %2").arg(path, reason);
    {
        QWriteLocker locker(&m_rulesLock);
        m_lastLoadError = message;
    }
    qCCritical(ruleEngineLog).noquote() << "ZOLT rules file rejected: " + message;
    emit loadStateChanged();
    emit loadFailed(message);
    return false;
}

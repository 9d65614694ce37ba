// Scoped evaluation and the entry points for requests, responses and page
// loads: which rules of a scope match an event, with the debug trace.

#include "core/records/RequestResponse.h"
#include "core/rules/RuleDebugLog.h"
#include "core/rules/RuleLogText.h"
#include "core/rules/ZOLTCompiledCondition.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QReadLocker>

#include <cmath>
#include <utility>

namespace {

using nlohmann::json;

// Fields that split the rules of a scope between the passes of an exchange.
const QStringList& requestBodyFields()
{
    static const QStringList fields{"request_body", "has_body"};
    return fields;
}

const QStringList& responseBodyFields()
{
    static const QStringList fields{"response_body", "has_body"};
    return fields;
}

const QStringList& scriptContentFields()
{
    static const QStringList fields{"script_content", "script_content_hash", "script_size_bytes"};
    return fields;
}

const QStringList& allScriptFields()
{
    static const QStringList fields{"script_mime_type", "script_content", "script_content_hash", "script_size_bytes"};
    return fields;
}

bool isScriptExchange(const RequestResponse* exchange)
{
    return exchange && exchange->requestResourceTypeId() == 3;
}

// Whether a JsonLogic result counts as a match.
bool conditionResultMatches(const json& result)
{
    switch (result.type()) {
    case json::value_t::boolean:
        return result.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float: {
        const double number = result.get<double>();
        return number != 0.0 || std::isnan(number);
    }
    case json::value_t::string:
        return !result.get_ref<const std::string&>().empty();
    case json::value_t::array:
    case json::value_t::object:
        return !result.empty();
    case json::value_t::null:
        return false;
    default:
        return true;
    }
}

json parsedRuleJson(const QByteArray& text)
{
    return json::parse(text.constBegin(), text.constEnd(), nullptr, true, false);
}

// The result of a rule's conditions for the trace. A text, list or object
// result is a value of the context (an "or" gives back its operand), which may
// be a cookie or a token: only scalars are written.
QString tracedResult(const json& result)
{
    if (result.is_string() || result.is_array() || result.is_object())
        return QStringLiteral("\"[redacted]\"");
    return QString::fromStdString(result.dump());
}

void traceSkip(const ZOLTRuleDefinition& rule, const QString& reason)
{
    ZOLTRuleDebug::ruleDebugLog(
        QStringLiteral("[ZOLT_RULE_DEBUG] skip rule=%1 name=%2 reason=%3").arg(rule.id, rule.name, reason));
}

} // namespace

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateScoped(ZOLTRuleScope scope, ZOLTRuleDirection direction,
                                                    const QJsonObject& context, const QStringList& requiredFields,
                                                    const QStringList& excludedFields,
                                                    const ZOLTConditionResolver& resolver)
{
    using ZOLTRuleText::trimmedForLog;
    QList<ZOLTRuleMatch> matches;
    QVariantList batch;
    const QJsonObject evaluationContext = contextWithPageContext(context);
    const QString scopeName = scopeToString(scope);
    const QString matchedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    const bool debug = ZOLTRuleDebug::traces(scopeName);
    // What the trace shows of the context, its secrets redacted; only when tracing.
    const QString logContextText =
        debug ? ZOLTRuleSupport::compactJson(ZOLTRuleText::redactedForLog(evaluationContext, QString()).toObject())
              : QString();
    if (debug)
        ZOLTRuleDebug::ruleDebugLog(QStringLiteral("[ZOLT_RULE_DEBUG] evaluate scope=%1 direction=%2 context=%3")
                                        .arg(scopeName, directionToString(direction), trimmedForLog(logContextText)));

    QList<ZOLTRuleDefinition> rules;
    QHash<QString, bool> overrides;
    CompiledConditions compiled;
    {
        QReadLocker locker(&m_rulesLock);
        rules = m_rules;
        overrides = m_runtimeEnabledOverrides;
        compiled = m_compiledConditions;
    }

    const QByteArray contextText = QJsonDocument(evaluationContext).toJson(QJsonDocument::Compact);
    json data;
    bool dataParsed = false;
    for (const ZOLTRuleDefinition& rule : std::as_const(rules)) {
        if (rule.scope != scope)
            continue;
        const bool overridden = overrides.contains(rule.id);
        if (!(overridden ? overrides.value(rule.id) : rule.enabled)) {
            if (debug)
                traceSkip(rule, QStringLiteral("runtime-disabled"));
            continue;
        }
        if (!directionMatches(scope, rule.direction, direction)) {
            if (debug)
                traceSkip(rule, QStringLiteral("direction rule_direction=%1 event_direction=%2")
                                    .arg(directionToString(rule.direction), directionToString(direction)));
            continue;
        }
        if (!ruleTargetMatches(rule, evaluationContext)) {
            if (debug)
                traceSkip(rule, QStringLiteral("target domain=%1 url=%2").arg(rule.domain, rule.url));
            continue;
        }
        if (!requiredFields.isEmpty() && !conditionsReferenceAnyField(rule.conditions, requiredFields)) {
            if (debug)
                traceSkip(rule, QStringLiteral("required-condition-field fields=%1 conditions=%2")
                                    .arg(requiredFields.join(QLatin1Char(',')),
                                         trimmedForLog(ZOLTRuleSupport::compactJson(rule.conditions))));
            continue;
        }
        if (!excludedFields.isEmpty() && conditionsReferenceAnyField(rule.conditions, excludedFields)) {
            if (debug)
                traceSkip(rule, QStringLiteral("excluded-condition-field fields=%1 conditions=%2")
                                    .arg(excludedFields.join(QLatin1Char(',')),
                                         trimmedForLog(ZOLTRuleSupport::compactJson(rule.conditions))));
            continue;
        }
        if (!rule.conditions.isEmpty()) {
            const QSharedPointer<const ZOLTCompiledCondition> condition = compiled.value(rule.index);
            if (!condition || condition->source.isEmpty()) {
                qCWarning(ruleEngineLog).noquote()
                    << QStringLiteral("ZOLT rule has no compiled conditions: \"%1\"").arg(rule.id);
                continue;
            }
            try {
                json resolved;
                const json* logic = &condition->logic;
                QString logicText = QString::fromUtf8(condition->source);
                if (resolver) {
                    bool supported = true;
                    const QJsonValue expression = resolver(rule.conditions, &supported);
                    if (!supported) {
                        qCWarning(ruleEngineLog).noquote()
                            << QStringLiteral("ZOLT streamed body rule uses an unsupported body expression: rule=%1 "
                                              "name=%2 scope=%3")
                                   .arg(rule.id, rule.name, scopeName);
                        continue;
                    }
                    resolved =
                        parsedRuleJson(QJsonDocument(QJsonArray{expression}).toJson(QJsonDocument::Compact)).at(0);
                    logic = &resolved;
                    logicText = QString::fromStdString(resolved.dump());
                }
                if (!dataParsed) {
                    data = parsedRuleJson(contextText);
                    dataParsed = true;
                }
                const json result = ZOLTRuleSupport::applyJsonLogic(*logic, data);
                const bool matched = conditionResultMatches(result);
                if (debug)
                    ZOLTRuleDebug::ruleDebugLog(QStringLiteral("[ZOLT_RULE_DEBUG] conditions rule=%1 name=%2 scope=%3 "
                                                               "matched=%4 result=%5 logic=%6 data=%7")
                                                    .arg(rule.id, rule.name, scopeName,
                                                         matched ? QStringLiteral("true") : QStringLiteral("false"),
                                                         tracedResult(result), trimmedForLog(logicText),
                                                         trimmedForLog(logContextText)));
                if (!matched)
                    continue;
            } catch (const std::exception& error) {
                qCWarning(ruleEngineLog).noquote()
                    << QStringLiteral("ZOLT rule conditions failed to evaluate: rule=%1 name=%2 scope=%3 error=%4")
                           .arg(rule.id, rule.name, scopeName, QString::fromUtf8(error.what()));
                continue;
            }
        }
        matches.append({rule.id, rule.name, rule.priority, rule.actions, evaluationContext});
        batch.append(matchedRuleMap(rule, scope, matchedAt, true, overridden));
        if (debug)
            ZOLTRuleDebug::ruleDebugLog(QStringLiteral("[ZOLT_RULE_DEBUG] match rule=%1 name=%2 scope=%3 actions=%4")
                                            .arg(rule.id, rule.name, scopeName, QString::number(rule.actions.size())));
    }
    if (!batch.isEmpty())
        rememberMatchedRuleBatch(batch);
    if (debug)
        ZOLTRuleDebug::ruleDebugLog(QStringLiteral("[ZOLT_RULE_DEBUG] evaluate done scope=%1 matches=%2")
                                        .arg(scopeName, QString::number(matches.size())));
    return matches;
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluate(ZOLTRuleScope scope, ZOLTRuleDirection direction,
                                              const QJsonObject& context)
{
    return evaluateScoped(scope, direction, context, {}, {});
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluatePageLoad(const RequestResponse* exchange)
{
    return evaluate(ZOLTRuleScope::PageLoad, ZOLTRuleDirection::Both, pageLoadContext(exchange));
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateRequest(const RequestResponse* exchange, bool bodyPass)
{
    const QJsonObject context = requestContext(exchange, bodyPass);
    constexpr ZOLTRuleDirection outbound = ZOLTRuleDirection::Outbound;
    QList<ZOLTRuleMatch> matches;
    if (bodyPass) {
        matches += evaluateScoped(ZOLTRuleScope::RequestBody, outbound, context, {}, {});
        matches += evaluateScoped(ZOLTRuleScope::Request, outbound, context, requestBodyFields(), {});
        return matches;
    }
    matches += evaluateScoped(ZOLTRuleScope::Request, outbound, context, {}, requestBodyFields());
    matches += evaluateScoped(ZOLTRuleScope::RequestHeader, outbound, context, {}, {});
    if (isScriptExchange(exchange))
        matches += evaluateScoped(ZOLTRuleScope::ScriptDownload, outbound, scriptDownloadContext(exchange, false), {},
                                  allScriptFields());
    return matches;
}

QList<ZOLTRuleMatch> ZOLTRuleEngine::evaluateResponse(const RequestResponse* exchange, bool bodyPass)
{
    const QJsonObject context = responseContext(exchange, bodyPass);
    constexpr ZOLTRuleDirection inbound = ZOLTRuleDirection::Inbound;
    QList<ZOLTRuleMatch> matches;
    if (bodyPass) {
        matches += evaluateScoped(ZOLTRuleScope::ResponseBody, inbound, context, {}, {});
        matches += evaluateScoped(ZOLTRuleScope::Response, inbound, context, responseBodyFields(), {});
        if (isScriptExchange(exchange))
            matches += evaluateScoped(ZOLTRuleScope::ScriptDownload, ZOLTRuleDirection::Outbound,
                                      scriptDownloadContext(exchange, true), scriptContentFields(), {});
        return matches;
    }
    QStringList exclusions{QStringLiteral("response_body")};
    if (ZOLTRuleSupport::responseBodyExpected(exchange))
        exclusions.append(QStringLiteral("has_body"));
    matches += evaluateScoped(ZOLTRuleScope::Response, inbound, context, {}, exclusions);
    matches += evaluateScoped(ZOLTRuleScope::ResponseHeader, inbound, context, {}, {});
    if (isScriptExchange(exchange))
        matches += evaluateScoped(ZOLTRuleScope::ScriptDownload, ZOLTRuleDirection::Outbound,
                                  scriptDownloadContext(exchange, false), {QStringLiteral("script_mime_type")},
                                  scriptContentFields());
    return matches;
}

// The engine object: construction, accessors, the page context and the
// vocabulary of scopes, directions and actions with the parsing of rules and
// actions.

#include "core/rules/ZOLTRuleEngine.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/rules/RuleCapabilities.h"
#include "core/rules/ZOLTCompiledCondition.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QReadLocker>

#include <cmath>
#include <limits>

namespace {

constexpr int ScopeCount = 26;

const char* const ScopeNames[ScopeCount + 1] = {"Unknown",
                                                "PageContext",
                                                "PageLoad",
                                                "Navigation",
                                                "Click",
                                                "FormSubmit",
                                                "Request",
                                                "Response",
                                                "RequestHeader",
                                                "ResponseHeader",
                                                "RequestBody",
                                                "ResponseBody",
                                                "DOMMutation",
                                                "JSExecution",
                                                "ScriptDownload",
                                                "LLMChat",
                                                "CookieAccess",
                                                "StorageAccess",
                                                "FileUpload",
                                                "FileDownload",
                                                "PermissionRequest",
                                                "PermissionResponse",
                                                "WebSocket",
                                                "XHR",
                                                "Fetch",
                                                "Console",
                                                "Error"};

const char* const ActionNames[] = {"Unknown",
                                   "Block",
                                   "Log",
                                   "TakeScreenshot",
                                   "Alert",
                                   "CreateEvent",
                                   "RedirectToUrl",
                                   "TranslateBeforeUpload",
                                   "TranslateOnReceive"};

// The value of a whole JSON number within the signed 32-bit range.
bool wholeRuleInt32(const QJsonValue& value, qint32* number)
{
    if (!value.isDouble())
        return false;
    const double d = value.toDouble();
    if (d != std::trunc(d) || d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max())
        return false;
    *number = qint32(d);
    return true;
}

bool actionTakesCooldown(ZOLTRuleActionType type)
{
    return type == ZOLTRuleActionType::Log || type == ZOLTRuleActionType::TakeScreenshot ||
           type == ZOLTRuleActionType::Alert || type == ZOLTRuleActionType::CreateEvent;
}

} // namespace

ZOLTRuleEngine::ZOLTRuleEngine(const QString& rulesFilePath, QObject* parent)
    : QObject(parent), m_rulesFilePath(QDir::fromNativeSeparators(rulesFilePath).trimmed())
{
    ZOLTRuleSupport::registerExtendedJsonLogicOperations();
}

ZOLTRuleEngine::ZOLTRuleEngine(QObject* parent) : ZOLTRuleEngine(QString(), parent) {}

ZOLTRuleEngine::~ZOLTRuleEngine() = default;

QString ZOLTRuleEngine::rulesFilePath() const
{
    if (!m_rulesFilePath.isEmpty())
        return m_rulesFilePath;
    const QString userData = FileSystemUtil::UserDataDir;
    return userData + (userData.isEmpty() ? QString() : QStringLiteral("/")) + SystemVars::GetInstance()->domain +
           QStringLiteral("/rules.json");
}

int ZOLTRuleEngine::ruleCount() const
{
    QReadLocker locker(&m_rulesLock);
    return int(m_rules.size());
}

QString ZOLTRuleEngine::lastLoadError() const
{
    QReadLocker locker(&m_rulesLock);
    return m_lastLoadError;
}

bool ZOLTRuleEngine::hasLoadError() const
{
    return !lastLoadError().isEmpty();
}

QVariantMap ZOLTRuleEngine::lastMatchedRule() const
{
    return m_lastMatchedRule;
}

void ZOLTRuleEngine::setPageContext(const QJsonObject& context)
{
    QMutexLocker locker(&m_pageContextMutex);
    m_pageContext = context;
}

QJsonObject ZOLTRuleEngine::pageContext() const
{
    QMutexLocker locker(&m_pageContextMutex);
    return m_pageContext;
}

QString ZOLTRuleEngine::normalizedKey(const QString& text)
{
    const QString lowered = text.trimmed().toLower();
    QString key;
    key.reserve(lowered.size());
    for (const QChar c : lowered) {
        if (c != u'_' && c != u'-' && c != u' ' && c != u'.' && c != u'/')
            key.append(c);
    }
    return key;
}

QString ZOLTRuleEngine::scopeToString(ZOLTRuleScope scope)
{
    const qint32 value = qint32(scope);
    return QLatin1String(value >= 1 && value <= ScopeCount ? ScopeNames[value] : ScopeNames[0]);
}

QString ZOLTRuleEngine::directionToString(ZOLTRuleDirection direction)
{
    switch (direction) {
    case ZOLTRuleDirection::Inbound:
        return QStringLiteral("Inbound");
    case ZOLTRuleDirection::Outbound:
        return QStringLiteral("Outbound");
    case ZOLTRuleDirection::Both:
        return QStringLiteral("Both");
    default:
        return QStringLiteral("Unknown");
    }
}

QString ZOLTRuleEngine::actionTypeToString(ZOLTRuleActionType type)
{
    const qint32 value = qint32(type);
    return QLatin1String(value >= 1 && value < qint32(std::size(ActionNames)) ? ActionNames[value] : ActionNames[0]);
}

ZOLTRuleScope ZOLTRuleEngine::scopeFromString(const QString& text)
{
    const QString key = normalizedKey(text);
    for (int value = 1; value <= ScopeCount; ++value) {
        if (key == QString::fromLatin1(ScopeNames[value]).toLower())
            return ZOLTRuleScope(value);
    }
    return ZOLTRuleScope::Unknown;
}

ZOLTRuleDirection ZOLTRuleEngine::directionFromString(const QString& text)
{
    const QString key = normalizedKey(text);
    if (key.isEmpty() || key == QLatin1String("both"))
        return ZOLTRuleDirection::Both;
    if (key == QLatin1String("inbound"))
        return ZOLTRuleDirection::Inbound;
    if (key == QLatin1String("outbound"))
        return ZOLTRuleDirection::Outbound;
    return ZOLTRuleDirection::Unknown;
}

ZOLTRuleActionType ZOLTRuleEngine::actionTypeFromString(const QString& text)
{
    const QString key = normalizedKey(text);
    for (qint32 value = 1; value < qint32(std::size(ActionNames)); ++value) {
        if (key == QString::fromLatin1(ActionNames[value]).toLower())
            return ZOLTRuleActionType(value);
    }
    return ZOLTRuleActionType::Unknown;
}

bool ZOLTRuleEngine::isOutboundScope(ZOLTRuleScope scope)
{
    switch (scope) {
    case ZOLTRuleScope::FormSubmit:
    case ZOLTRuleScope::Request:
    case ZOLTRuleScope::RequestHeader:
    case ZOLTRuleScope::RequestBody:
    case ZOLTRuleScope::ScriptDownload:
    case ZOLTRuleScope::FileUpload:
    case ZOLTRuleScope::PermissionRequest:
    case ZOLTRuleScope::XHR:
    case ZOLTRuleScope::Fetch:
        return true;
    default:
        return false;
    }
}

bool ZOLTRuleEngine::isInboundScope(ZOLTRuleScope scope)
{
    switch (scope) {
    case ZOLTRuleScope::Response:
    case ZOLTRuleScope::ResponseHeader:
    case ZOLTRuleScope::ResponseBody:
    case ZOLTRuleScope::FileDownload:
    case ZOLTRuleScope::PermissionResponse:
        return true;
    default:
        return false;
    }
}

bool ZOLTRuleEngine::isBothOnlyScope(ZOLTRuleScope scope)
{
    const qint32 value = qint32(scope);
    return value >= 1 && value <= ScopeCount && !isOutboundScope(scope) && !isInboundScope(scope);
}

bool ZOLTRuleEngine::directionAllowedForScope(ZOLTRuleScope scope, ZOLTRuleDirection direction)
{
    if (direction == ZOLTRuleDirection::Unknown)
        return false;
    if (isOutboundScope(scope))
        return direction == ZOLTRuleDirection::Outbound;
    if (isInboundScope(scope))
        return direction == ZOLTRuleDirection::Inbound;
    if (isBothOnlyScope(scope))
        return direction == ZOLTRuleDirection::Both;
    return false;
}

bool ZOLTRuleEngine::directionMatches(ZOLTRuleScope scope, ZOLTRuleDirection ruleDirection,
                                      ZOLTRuleDirection eventDirection)
{
    if (isBothOnlyScope(scope))
        return true;
    if (eventDirection == ZOLTRuleDirection::Unknown)
        return false;
    return ruleDirection == eventDirection;
}

bool ZOLTRuleEngine::scopeImplemented(ZOLTRuleScope scope)
{
    return RuleCapabilities::scopeImplemented(scopeToString(scope));
}

bool ZOLTRuleEngine::actionAllowedForScope(ZOLTRuleScope scope, ZOLTRuleActionType type)
{
    return RuleCapabilities::actionAllowedForScope(scopeToString(scope), actionTypeToString(type));
}

bool ZOLTRuleEngine::actionAllowedForConditions(ZOLTRuleScope scope, ZOLTRuleActionType type,
                                                const QJsonObject& conditions)
{
    return RuleCapabilities::actionAllowedForConditions(scopeToString(scope), actionTypeToString(type), conditions);
}

bool ZOLTRuleEngine::conditionsReferenceAnyField(const QJsonValue& conditions, const QStringList& fields)
{
    if (fields.isEmpty())
        return true;
    if (conditions.isObject()) {
        const QJsonObject object = conditions.toObject();
        const QJsonValue var = object.value(QLatin1String("var"));
        if (var.isString() && fields.contains(var.toString()))
            return true;
        if (var.isArray()) {
            const QJsonArray path = var.toArray();
            if (!path.isEmpty() && path.first().isString() && fields.contains(path.first().toString()))
                return true;
        }
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (conditionsReferenceAnyField(member.value(), fields))
                return true;
        }
        return false;
    }
    if (conditions.isArray()) {
        const QJsonArray array = conditions.toArray();
        for (const QJsonValue& element : array) {
            if (conditionsReferenceAnyField(element, fields))
                return true;
        }
    }
    return false;
}

ZOLTRuleAction ZOLTRuleEngine::parseAction(const QJsonValue& value)
{
    ZOLTRuleAction action;
    if (value.isString()) {
        action.type = actionTypeFromString(value.toString());
    } else if (value.isObject()) {
        action.options = value.toObject();
        action.type = actionTypeFromString(action.options.value(QLatin1String("type")).toString());
        if (!wholeRuleInt32(action.options.value(QLatin1String("cooldown_seconds")), &action.cooldownSeconds))
            action.cooldownSeconds = 0;
        action.options.remove(QLatin1String("type"));
    }
    return action;
}

ZOLTRuleDefinition ZOLTRuleEngine::parseRule(const QJsonObject& rule, qint32 index)
{
    ZOLTRuleDefinition definition;
    definition.raw = rule;
    definition.index = index;
    definition.id = rule.value(QLatin1String("id")).toString();
    definition.name = rule.value(QLatin1String("name")).toString();
    const QJsonValue enabled = rule.value(QLatin1String("enabled"));
    definition.enabled = enabled.isBool() ? enabled.toBool() : true;
    if (!wholeRuleInt32(rule.value(QLatin1String("priority")), &definition.priority))
        definition.priority = 100;
    definition.scope = scopeFromString(rule.value(QLatin1String("scope")).toString());
    definition.direction = directionFromString(rule.value(QLatin1String("direction")).toString());
    const QJsonValue domain = rule.value(QLatin1String("domain"));
    const QJsonValue url = rule.value(QLatin1String("url"));
    definition.domain = domain.isString() ? domain.toString() : QStringLiteral("*");
    definition.url = url.isString() ? url.toString() : QStringLiteral("*");

    const QJsonValue actions = rule.value(QLatin1String("actions"));
    if (actions.isArray()) {
        const QJsonArray list = actions.toArray();
        for (const QJsonValue& element : list) {
            const ZOLTRuleAction action = parseAction(element);
            if (action.type != ZOLTRuleActionType::Unknown)
                definition.actions.append(action);
        }
    }
    if (definition.actions.isEmpty() && rule.contains(QLatin1String("action"))) {
        const ZOLTRuleAction action = parseAction(rule.value(QLatin1String("action")));
        if (action.type != ZOLTRuleActionType::Unknown)
            definition.actions.append(action);
    }

    qint32 cooldown = 0;
    if (wholeRuleInt32(rule.value(QLatin1String("cooldown_seconds")), &cooldown) && cooldown > 0) {
        for (ZOLTRuleAction& action : definition.actions) {
            if (actionTakesCooldown(action.type) && !action.options.contains(QLatin1String("cooldown_seconds"))) {
                action.cooldownSeconds = cooldown;
                action.options.insert(QLatin1String("cooldown_seconds"), cooldown);
            }
        }
    }

    const QJsonValue conditions = rule.value(QLatin1String("conditions"));
    const QJsonValue event = rule.value(QLatin1String("event"));
    const QJsonValue transform = rule.value(QLatin1String("transform"));
    const QJsonValue mapping = rule.value(QLatin1String("mapping"));
    definition.conditions = conditions.isObject() ? conditions.toObject() : QJsonObject();
    definition.event = event.isObject() ? event.toObject() : QJsonObject();
    definition.transform = transform.isObject() ? transform.toObject() : QJsonObject();
    definition.mapping = mapping.isArray() ? mapping.toArray() : QJsonArray();
    return definition;
}

namespace ZOLTRuleSupport {

QString compactJson(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonValue statusCodeValue(const QString& status)
{
    bool ok = false;
    const int code = status.toInt(&ok, 10);
    return ok ? QJsonValue(code) : QJsonValue(QJsonValue::Null);
}

} // namespace ZOLTRuleSupport

#include "core/rules/RuleCapabilities.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QSet>

#include <algorithm>

namespace {

using NameSet = QSet<QString>;

const QStringList& capabilityScopeNames()
{
    static const QStringList names{
        "PageContext",        "PageLoad",     "Navigation",    "Click",          "FormSubmit",   "Request",
        "RequestHeader",      "RequestBody",  "Response",      "ResponseHeader", "ResponseBody", "DOMMutation",
        "ScriptDownload",     "CookieAccess", "StorageAccess", "FileUpload",     "FileDownload", "PermissionRequest",
        "PermissionResponse", "XHR",          "Fetch",         "Console",        "Error"};
    return names;
}

const QStringList& capabilityActionNames()
{
    static const QStringList names{"Block", "RedirectToUrl",         "CreateEvent",        "TakeScreenshot",
                                   "Alert", "TranslateBeforeUpload", "TranslateOnReceive", "Log"};
    return names;
}

const NameSet& observeActions()
{
    static const NameSet names{"CreateEvent", "TakeScreenshot", "Alert", "Log"};
    return names;
}

QString capabilityCanonicalName(const QString& name, const QStringList& names)
{
    const QString trimmed = name.trimmed();
    return names.contains(trimmed) ? trimmed : QString();
}

QString canonicalScope(const QString& scope)
{
    return capabilityCanonicalName(scope, capabilityScopeNames());
}

QString canonicalAction(const QString& action)
{
    return capabilityCanonicalName(action, capabilityActionNames());
}

QStringList orderedActions(const NameSet& actions)
{
    QStringList ordered;
    for (const QString& name : capabilityActionNames()) {
        if (actions.contains(name))
            ordered.append(name);
    }
    return ordered;
}

NameSet scopeActionSet(const QString& scope)
{
    static const NameSet redirectScopes{"PageLoad", "Navigation", "FormSubmit", "Request"};
    static const NameSet outboundTransformScopes{"FormSubmit", "Request", "RequestHeader", "RequestBody",
                                                 "FileUpload", "XHR",     "Fetch"};
    static const NameSet inboundTransformScopes{"Response", "ResponseHeader", "ResponseBody", "Fetch"};
    static const NameSet blockScopes{"PageLoad",      "Navigation",     "FormSubmit",   "Request",
                                     "RequestHeader", "RequestBody",    "Response",     "ResponseHeader",
                                     "ResponseBody",  "ScriptDownload", "FileDownload", "PermissionRequest",
                                     "Fetch"};
    const QString canonical = canonicalScope(scope);
    if (canonical.isEmpty())
        return {};
    NameSet actions = observeActions();
    if (redirectScopes.contains(canonical))
        actions.insert("RedirectToUrl");
    if (outboundTransformScopes.contains(canonical))
        actions.insert("TranslateBeforeUpload");
    if (inboundTransformScopes.contains(canonical))
        actions.insert("TranslateOnReceive");
    if (blockScopes.contains(canonical))
        actions.insert("Block");
    return actions;
}

NameSet actionsForProperty(const QString& scope, const QString& property)
{
    static const NameSet blockScopes{"RequestHeader", "RequestBody",    "Response",     "ResponseHeader",
                                     "ResponseBody",  "ScriptDownload", "FileDownload", "PermissionRequest"};
    static const NameSet redirectFields{"request_url", "remote_hostname", "remote_ip",
                                        "request.url", "remote.hostname", "remote.ip"};
    // The request fields that XHR and Fetch rules read before the request leaves.
    static const NameSet requestFields{"request_url",
                                       "request_method",
                                       "request_headers",
                                       "request_body",
                                       "request_content_type",
                                       "request_user_agent",
                                       "request_referer",
                                       "request_authorization",
                                       "request_cookie",
                                       "request_cache_control",
                                       "request_x_request_id",
                                       "remote_hostname",
                                       "has_body"};
    static const NameSet xhrRequestPhaseFields = NameSet(requestFields).unite({"xhr_phase"});
    static const NameSet fetchRequestPhaseFields = NameSet(requestFields)
                                                       .unite({"fetch_phase", "request.url", "request.method",
                                                               "request.headers", "request.body", "remote.hostname"});

    const QString canonical = canonicalScope(scope);
    if (canonical.isEmpty())
        return {};
    NameSet actions = observeActions();
    const QString p = property.trimmed().toLower();
    if (canonical == "PageLoad" || canonical == "Navigation") {
        actions.unite({"Block", "RedirectToUrl"});
    } else if (canonical == "FormSubmit") {
        actions.unite({"Block", "RedirectToUrl", "TranslateBeforeUpload"});
    } else if (canonical == "FileUpload") {
        actions.insert("TranslateBeforeUpload");
    } else if (canonical == "Request") {
        actions.unite({"Block", "TranslateBeforeUpload"});
        if (redirectFields.contains(p))
            actions.insert("RedirectToUrl");
    } else if (blockScopes.contains(canonical)) {
        actions.insert("Block");
        if (canonical == "RequestHeader" || canonical == "RequestBody")
            actions.insert("TranslateBeforeUpload");
        if (canonical == "Response" || canonical == "ResponseHeader" || canonical == "ResponseBody")
            actions.insert("TranslateOnReceive");
    } else if (canonical == "XHR") {
        if (p.isEmpty() || xhrRequestPhaseFields.contains(p))
            actions.insert("TranslateBeforeUpload");
    } else if (canonical == "Fetch") {
        const bool requestPhase = p.isEmpty() || fetchRequestPhaseFields.contains(p);
        if (requestPhase)
            actions.unite({"Block", "TranslateBeforeUpload"});
        if (requestPhase || p.startsWith("response_"))
            actions.insert("TranslateOnReceive");
    }
    return actions;
}

void collectConditionProperties(const QJsonValue& value, NameSet* properties)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        const QJsonValue var = object.value("var");
        QString name;
        if (var.isString())
            name = var.toString();
        else if (var.isArray() && !var.toArray().isEmpty() && var.toArray().first().isString())
            name = var.toArray().first().toString();
        name = name.trimmed().toLower();
        if (!name.isEmpty())
            properties->insert(name);
        for (auto member = object.begin(); member != object.end(); ++member)
            collectConditionProperties(member.value(), properties);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (const QJsonValue& element : array)
            collectConditionProperties(element, properties);
    }
}

} // namespace

QStringList RuleCapabilities::implementedScopeNames()
{
    return capabilityScopeNames();
}

bool RuleCapabilities::scopeImplemented(const QString& scope)
{
    return !canonicalScope(scope).isEmpty();
}

QStringList RuleCapabilities::actionNames()
{
    return capabilityActionNames();
}

QStringList RuleCapabilities::conditionProperties(const QJsonObject& conditions)
{
    NameSet properties;
    collectConditionProperties(conditions, &properties);
    QStringList sorted(properties.begin(), properties.end());
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return sorted;
}

QStringList RuleCapabilities::actionNamesForScope(const QString& scope)
{
    return orderedActions(scopeActionSet(scope));
}

bool RuleCapabilities::actionAllowedForScope(const QString& scope, const QString& action)
{
    const QString canonical = canonicalAction(action);
    return !canonical.isEmpty() && scopeActionSet(scope).contains(canonical);
}

QStringList RuleCapabilities::actionNamesForProperties(const QString& scope, const QStringList& properties)
{
    NameSet actions = scopeActionSet(scope);
    for (const QString& property : properties)
        actions.intersect(actionsForProperty(scope, property));
    return orderedActions(actions);
}

bool RuleCapabilities::actionAllowedForProperties(const QString& scope, const QString& action,
                                                  const QStringList& properties)
{
    const QString canonical = canonicalAction(action);
    return !canonical.isEmpty() && actionNamesForProperties(scope, properties).contains(canonical);
}

bool RuleCapabilities::actionAllowedForConditions(const QString& scope, const QString& action,
                                                  const QJsonObject& conditions)
{
    return actionAllowedForProperties(scope, action, conditionProperties(conditions));
}

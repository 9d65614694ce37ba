#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

// The vocabulary and the records of the rule engine. The enumerator names are
// the text forms (ZOLTRuleEngine::scopeToString and its siblings).

enum class ZOLTRuleScope : qint32 {
    Unknown = 0,
    PageContext = 1,
    PageLoad = 2,
    Navigation = 3,
    Click = 4,
    FormSubmit = 5,
    Request = 6,
    Response = 7,
    RequestHeader = 8,
    ResponseHeader = 9,
    RequestBody = 10,
    ResponseBody = 11,
    DOMMutation = 12,
    JSExecution = 13,
    ScriptDownload = 14,
    LLMChat = 15,
    CookieAccess = 16,
    StorageAccess = 17,
    FileUpload = 18,
    FileDownload = 19,
    PermissionRequest = 20,
    PermissionResponse = 21,
    WebSocket = 22,
    XHR = 23,
    Fetch = 24,
    Console = 25,
    Error = 26,
};

// The side of the traffic that a rule looks at.
enum class ZOLTRuleDirection : qint32 {
    Unknown = 0,
    Inbound = 1,
    Outbound = 2,
    Both = 3,
};

// What a matched rule asks for; the engine carries out none of it.
enum class ZOLTRuleActionType : qint32 {
    Unknown = 0,
    Block = 1,
    Log = 2,
    TakeScreenshot = 3,
    Alert = 4,
    CreateEvent = 5,
    RedirectToUrl = 6,
    TranslateBeforeUpload = 7,
    TranslateOnReceive = 8,
};

struct ZOLTRuleAction
{
    ZOLTRuleActionType type = ZOLTRuleActionType::Unknown;
    qint32 cooldownSeconds = 0; // 0: none; carried with the action, not applied
    QJsonObject options;        // the action object without "type"
};

// One rule as loaded from the rules file.
struct ZOLTRuleDefinition
{
    QString id;
    QString name;
    bool enabled = true;
    qint32 priority = 100;
    qint32 index = 0; // position in the file's "rules" array
    ZOLTRuleScope scope = ZOLTRuleScope::Unknown;
    ZOLTRuleDirection direction = ZOLTRuleDirection::Both;
    QString domain = QStringLiteral("*"); // host pattern
    QString url = QStringLiteral("*");    // URL pattern
    QList<ZOLTRuleAction> actions;
    QJsonObject conditions; // JsonLogic; empty: no condition
    QJsonObject event;
    QJsonObject transform;
    QJsonArray mapping;
    QJsonObject raw; // the whole rule object as read
};

// One rule that matched one event, with the context it was evaluated against.
struct ZOLTRuleMatch
{
    QString ruleId;
    QString ruleName;
    qint32 priority = 100;
    QList<ZOLTRuleAction> actions;
    QJsonObject context;
};

// Gives, for a rule's conditions, the JsonLogic expression to evaluate in their
// place; clearing *supported marks the conditions as unusable for this event.
using ZOLTConditionResolver = std::function<QJsonValue(const QJsonValue& conditions, bool* supported)>;

#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <nlohmann/json_fwd.hpp>

class RequestResponse;

Q_DECLARE_LOGGING_CATEGORY(ruleEngineLog)

// Helpers that the source files of the rule engine share; not part of its
// interface.
namespace ZOLTRuleSupport {

// Every JsonLogic evaluation of the engine, under the one recursive mutex of
// the process; exceptions of the evaluator pass through.
nlohmann::json applyJsonLogic(const nlohmann::json& logic, const nlohmann::json& data);
// Adds "starts_with", "ends_with" and "regex" to the evaluator, once per process.
void registerExtendedJsonLogicOperations();
// Finds a quantified group that is itself quantified ("(a+)+", "(x*){2,}"), the
// shape of patterns whose matching time can grow exponentially: patterns that
// rules match against bodies are refused when it finds one.
const QRegularExpression& nestedQuantifierGuard();

// The object as compact JSON text.
QString compactJson(const QJsonObject& object);
// A status text as a JSON integer, or null when it is no 32-bit decimal number.
QJsonValue statusCodeValue(const QString& status);
// The address's host, or the whole URL text when it has none.
QString remoteAddressValue(const QUrl& address);
// The context with "_zolt_tab_id" when the exchange names its tab.
QJsonObject withRequestRuleTabId(const RequestResponse* exchange, QJsonObject context);

// All values of a header in raw header text (NUL or line separated), in order.
QStringList headerValues(const QString& rawHeaders, const QString& name);
// The first value, or a null text.
QString headerValue(const QString& rawHeaders, const QString& name);
// Whether the response is expected to carry a body.
bool responseBodyExpected(const RequestResponse* exchange);
// One of the severities a rule's alert may have ("info" to "critical").
bool knownSeverity(const QString& severity);

} // namespace ZOLTRuleSupport

#include "core/rules/Rules.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/rules/JsonLogic.h"
#include "core/rules/RRLive.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using nlohmann::json;

std::string utf8Text(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// Body bytes as text; invalid UTF-8 becomes replacement characters.
std::string bodyText(const QByteArray& body)
{
    return utf8Text(QString::fromUtf8(body));
}

// What both data objects carry of the request: its scheme and its own cookie
// and referer header values.
void addRequestFacts(const RequestResponse* exchange, json* data)
{
    (*data)["ssl/https"] = exchange->requestUrl().scheme() == QLatin1String("https");
    (*data)["cookie"] = utf8Text(exchange->getRequestHeader(QStringLiteral("cookie:")));
    (*data)["referer"] = utf8Text(exchange->getRequestHeader(QStringLiteral("referer:")));
}

} // namespace

Rules::Rules(RRLive* live, QObject* parent) : QObject(parent), m_live(live)
{
    // The engine's "starts_with", "ends_with" and "regex" also when no engine runs.
    ZOLTRuleSupport::registerExtendedJsonLogicOperations();
    load();
}

void Rules::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

void Rules::load()
{
    readRules(FileSystemUtil::getUserFileName(QLatin1String(RequestFileName)), QStringLiteral("request.body"),
              &m_requestRulesNeedBody, &m_requestRules);
    readRules(FileSystemUtil::getUserFileName(QLatin1String(ResponseFileName)), QStringLiteral("response.body"),
              &m_responseRulesNeedBody, &m_responseRules);
}

void Rules::readRules(const QString& path, const QString& marker, bool* needsBody, std::vector<json>* rules)
{
    rules->clear();
    const QByteArray content = FileSystemUtil::readFile(path);
    *needsBody = QString::fromUtf8(content).contains(marker);
    const QJsonArray list = QJsonDocument::fromJson(content).object().value(QLatin1String("rules")).toArray();
    for (const QJsonValue& rule : list) {
        const QByteArray conditions =
            QJsonDocument(rule.toObject().value(QLatin1String("conditions")).toObject()).toJson(QJsonDocument::Compact);
        json parsed = json::parse(conditions.constBegin(), conditions.constEnd(), nullptr, false);
        rules->push_back(parsed.is_discarded() ? json::object() : std::move(parsed));
    }
}

bool Rules::needToProcessBlockRequest(bool bodyReady) const
{
    if (!m_enabled)
        return false;
    return m_requestRulesNeedBody ? bodyReady : !bodyReady;
}

bool Rules::needToProcessBlockResponse(bool bodyReady) const
{
    if (!m_enabled)
        return false;
    return m_responseRulesNeedBody ? bodyReady : !bodyReady;
}

json Rules::requestData(const RequestResponse* exchange)
{
    const QUrl url = exchange->requestUrl();
    json data = {{"remote", {{"hostname", utf8Text(url.host(QUrl::FullyDecoded))}}},
                 {"request",
                  {{"url", utf8Text(url.toString())},
                   {"method", utf8Text(exchange->requestMethod())},
                   {"body", bodyText(exchange->requestBody())},
                   {"headers", utf8Text(exchange->requestRawHeaders())}}}};
    addRequestFacts(exchange, &data);
    return data;
}

json Rules::responseData(const RequestResponse* exchange)
{
    const QUrl url = exchange->requestUrl();
    json data = {{"remote", {{"ip", utf8Text(exchange->remoteAddress().toString())}}},
                 {"response",
                  {{"url", utf8Text(url.toString())},
                   {"mimetype", utf8Text(exchange->responseMimeType())},
                   {"body", bodyText(exchange->responseBody())},
                   {"headers", utf8Text(exchange->responseRawHeaders())},
                   {"status_code", utf8Text(exchange->statusCode())}}}};
    addRequestFacts(exchange, &data);
    return data;
}

bool Rules::firstTrueRule(const std::vector<json>& rules, const json& data) const
{
    const json_logic::JsonLogic& logic = json_logic::JsonLogic::GetInstance();
    for (const json& rule : rules) {
        if (logic.Apply(rule, data).get<bool>())
            return true;
    }
    return false;
}

bool Rules::blockOnFirstTrueRule(RequestResponse* exchange, const std::vector<json>& rules, const json& data,
                                 const QString& reason)
{
    if (!firstTrueRule(rules, data))
        return false;
    exchange->setBlockedReason(reason);
    m_live->blockRequest(exchange);
    return true;
}

bool Rules::blockRequest(RequestResponse* exchange, bool bodyReady)
{
    return exchange && needToProcessBlockRequest(bodyReady) &&
           blockOnFirstTrueRule(exchange, m_requestRules, requestData(exchange), QStringLiteral("request"));
}

bool Rules::blockResponse(RequestResponse* exchange, bool bodyReady)
{
    return exchange && needToProcessBlockResponse(bodyReady) &&
           blockOnFirstTrueRule(exchange, m_responseRules, responseData(exchange), QStringLiteral("response"));
}

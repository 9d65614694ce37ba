// The event contexts of a captured exchange: the JSON objects that rule
// targets and conditions read, for a request, a script download, a response
// and a page load.

#include "core/records/RequestResponse.h"
#include "core/rules/RuleLogText.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QCryptographicHash>
#include <QReadLocker>
#include <QRegularExpression>

namespace {

constexpr qsizetype LongestTitleSearchBytes = 1048576;

// What every context takes from the exchange the same way.
struct ExchangeFacts
{
    explicit ExchangeFacts(const RequestResponse* exchange)
        : requestUrl(exchange->requestUrl()), url(requestUrl.toString()), host(requestUrl.host(QUrl::FullyDecoded)),
          method(exchange->requestMethod()), requestHeaders(exchange->requestRawHeaders()),
          responseHeaders(exchange->responseRawHeaders()),
          remote(ZOLTRuleSupport::remoteAddressValue(exchange->remoteAddress())),
          mainFrame(exchange->requestResourceTypeId() == 0), https(requestUrl.scheme() == QLatin1String("https")),
          id(qint64(exchange->id()))
    {}

    QString requestHeader(const char* name) const
    {
        return ZOLTRuleSupport::headerValue(requestHeaders, QLatin1String(name));
    }
    QString responseHeader(const char* name) const
    {
        return ZOLTRuleSupport::headerValue(responseHeaders, QLatin1String(name));
    }
    QJsonObject remoteObject() const { return {{"hostname", host}, {"ip", remote}}; }

    QUrl requestUrl;
    QString url;
    QString host;
    QString method;
    QString requestHeaders;
    QString responseHeaders;
    QString remote;
    bool mainFrame;
    bool https;
    qint64 id;
};

QString bodyPreviewText(const QByteArray& body)
{
    return QString::fromUtf8(ZOLTRuleText::ruleBodyPreview(body));
}

QString contentTypeValue(const QString& rawHeaders, const QString& fallback)
{
    const QString value = ZOLTRuleSupport::headerValue(rawHeaders, QStringLiteral("content-type"));
    return value.isEmpty() ? fallback : value;
}

// The reason phrase of the status line, or the standard text of the status.
QString responseStatusText(const RequestResponse* exchange)
{
    const QString firstLine = exchange->responseRawHeaders().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (firstLine.startsWith(QLatin1String("HTTP/"), Qt::CaseInsensitive)) {
        const QStringList pieces = firstLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (pieces.size() >= 3)
            return pieces.mid(2).join(QLatin1Char(' '));
    }
    static const QHash<int, QString> StandardTexts{
        {100, "Continue"},
        {101, "Switching Protocols"},
        {200, "OK"},
        {201, "Created"},
        {202, "Accepted"},
        {204, "No Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {304, "Not Modified"},
        {307, "Temporary Redirect"},
        {308, "Permanent Redirect"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {405, "Method Not Allowed"},
        {409, "Conflict"},
        {429, "Too Many Requests"},
        {500, "Internal Server Error"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {504, "Gateway Timeout"},
    };
    bool ok = false;
    const int code = exchange->statusCode().toInt(&ok, 10);
    return ok ? StandardTexts.value(code) : QString();
}

// The text of the first title element in the first MiB of the body, without
// markup, on one line.
QString loadedPageTitle(const QByteArray& body)
{
    if (body.isEmpty())
        return {};
    static const QRegularExpression Title(QStringLiteral("<title[^>]*>(.*?)</title>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Markup(QStringLiteral("<[^>]+>"));
    const QRegularExpressionMatch match = Title.match(QString::fromUtf8(body.left(LongestTitleSearchBytes)));
    if (!match.hasMatch())
        return {};
    return match.captured(1).remove(Markup).simplified();
}

// The keys that the request and the response context share: the page is the
// exchange itself, the request with its body text and first header values.
QJsonObject requestContextKeys(const ExchangeFacts& facts, const QString& requestBody)
{
    const QJsonObject request{{"id", facts.id},
                              {"url", facts.url},
                              {"method", facts.method},
                              {"body", requestBody},
                              {"headers", facts.requestHeaders},
                              {"is_main_frame", facts.mainFrame}};
    return {
        {"page_url", facts.url},
        {"page_domain", facts.host},
        {"remote", facts.remoteObject()},
        {"request", request},
        {"request_url", facts.url},
        {"request_method", facts.method},
        {"request_headers", facts.requestHeaders},
        {"request_body", requestBody},
        {"request_content_type", facts.requestHeader("content-type")},
        {"request_user_agent", facts.requestHeader("user-agent")},
        {"request_referer", facts.requestHeader("referer")},
        {"request_authorization", facts.requestHeader("authorization")},
        {"request_cookie", facts.requestHeader("cookie")},
        {"request_cache_control", facts.requestHeader("cache-control")},
        {"request_x_request_id", facts.requestHeader("x-request-id")},
        {"remote_hostname", facts.host},
        {"remote_ip", facts.remote},
        {"is_main_frame", facts.mainFrame},
        {"ssl/https", facts.https},
        {"referer", facts.requestHeader("referer")},
    };
}

} // namespace

namespace ZOLTRuleSupport {

QStringList headerValues(const QString& rawHeaders, const QString& name)
{
    QString text = rawHeaders;
    text.replace(QChar(u'\0'), QLatin1Char('\n'));
    const QString wanted = name.trimmed().toLower();
    QStringList values;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString& untrimmed : lines) {
        const QString line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1String("HTTP/"), Qt::CaseInsensitive))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon <= 0)
            continue;
        if (line.left(colon).trimmed().toLower() == wanted)
            values.append(line.mid(colon + 1).trimmed());
    }
    return values;
}

QString headerValue(const QString& rawHeaders, const QString& name)
{
    const QStringList values = headerValues(rawHeaders, name);
    return values.isEmpty() ? QString() : values.first();
}

bool responseBodyExpected(const RequestResponse* exchange)
{
    if (!exchange)
        return false;
    if (exchange->responseBodySize() > 0)
        return true;
    if (exchange->responseBodySize() == 0)
        return false;
    bool ok = false;
    const int status = exchange->statusCode().toInt(&ok, 10);
    if (ok && (status <= 199 || status == 204 || status == 304))
        return false;
    if (exchange->requestMethod().compare(QLatin1String("HEAD"), Qt::CaseInsensitive) == 0)
        return false;
    const QString headers = exchange->responseRawHeaders();
    const qint64 length = headerValue(headers, QStringLiteral("content-length")).toLongLong(&ok, 10);
    if (ok)
        return length > 0;
    return !headerValue(headers, QStringLiteral("transfer-encoding")).isEmpty();
}

bool knownSeverity(const QString& severity)
{
    static const QStringList Severities{"info", "low", "medium", "high", "critical"};
    return Severities.contains(severity);
}

} // namespace ZOLTRuleSupport

QJsonObject ZOLTRuleEngine::requestContext(const RequestResponse* exchange, bool includeBody)
{
    if (!exchange)
        return {};
    const ExchangeFacts facts(exchange);
    QJsonObject context = requestContextKeys(facts, includeBody ? bodyPreviewText(exchange->requestBody()) : QString());
    context.insert(QLatin1String("cookie"), facts.requestHeader("cookie"));
    context.insert(QLatin1String("has_body"), exchange->requestBodySize() > 0);
    return ZOLTRuleSupport::withRequestRuleTabId(exchange, context);
}

QJsonObject ZOLTRuleEngine::scriptDownloadContext(const RequestResponse* exchange, bool includeBody)
{
    if (!exchange)
        return {};
    const ExchangeFacts facts(exchange);
    QUrl pageUrl;
    if (exchange->firstPartyUrl.isValid() && !exchange->firstPartyUrl.isEmpty())
        pageUrl = exchange->firstPartyUrl;
    else if (const RequestResponse* parent = exchange->parent())
        pageUrl = parent->requestUrl();
    const QString pageHost = pageUrl.host(QUrl::FullyDecoded);
    const bool thirdParty = !pageHost.isEmpty() && !facts.host.isEmpty() && pageHost.toLower() != facts.host.toLower();

    const QByteArray body = includeBody ? exchange->responseBody() : QByteArray();
    const QString content = bodyPreviewText(body);
    const QString hash = body.isEmpty()
                             ? QString()
                             : QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex());
    const QString contentType = contentTypeValue(facts.responseHeaders, exchange->responseMimeType());
    const QJsonValue status = ZOLTRuleSupport::statusCodeValue(exchange->statusCode());
    const QJsonObject request{
        {"id", facts.id}, {"url", facts.url}, {"method", facts.method}, {"headers", facts.requestHeaders}};
    const QJsonObject response{{"url", facts.url},
                               {"mimetype", contentType},
                               {"body", content},
                               {"headers", facts.responseHeaders},
                               {"status_code", status}};
    QJsonObject context{
        {"page_url", pageUrl.toString()},
        {"page_domain", pageHost},
        {"remote", facts.remoteObject()},
        {"request", request},
        {"response", response},
        {"request_url", facts.url},
        {"request_method", facts.method},
        {"request_headers", facts.requestHeaders},
        {"response_url", facts.url},
        {"response_headers", facts.responseHeaders},
        {"response_mimetype", contentType},
        {"remote_hostname", facts.host},
        {"remote_ip", facts.remote},
        {"script_url", facts.url},
        {"script_hostname", facts.host},
        {"script_mime_type", contentType},
        {"script_content", content},
        {"script_content_hash", hash},
        {"script_size_bytes", qint64(body.size())},
        {"is_inline", false},
        {"is_third_party", thirdParty},
        {"initiator_url", exchange->initiator.toString()},
        {"has_body", !body.isEmpty()},
    };
    return ZOLTRuleSupport::withRequestRuleTabId(exchange, context);
}

QJsonObject ZOLTRuleEngine::responseContext(const RequestResponse* exchange, bool includeBody)
{
    if (!exchange)
        return {};
    const ExchangeFacts facts(exchange);
    const QString responseBody = includeBody ? bodyPreviewText(exchange->responseBody()) : QString();
    const QString mimeType = exchange->responseMimeType();
    const QJsonValue status = ZOLTRuleSupport::statusCodeValue(exchange->statusCode());
    const QString setCookies =
        ZOLTRuleSupport::headerValues(facts.responseHeaders, QStringLiteral("set-cookie")).join(QLatin1Char('\n'));
    const bool hasBody =
        includeBody ? exchange->responseBodySize() > 0 : ZOLTRuleSupport::responseBodyExpected(exchange);
    QJsonObject context = requestContextKeys(facts, includeBody ? bodyPreviewText(exchange->requestBody()) : QString());
    const QJsonObject responseKeys{
        {"response", QJsonObject{{"url", facts.url},
                                 {"mimetype", mimeType},
                                 {"body", responseBody},
                                 {"headers", facts.responseHeaders},
                                 {"status_code", status}}},
        {"response_url", facts.url},
        {"response_status_code", status},
        {"response_status_text", responseStatusText(exchange)},
        {"response_headers", facts.responseHeaders},
        {"response_body", responseBody},
        {"response_mimetype", mimeType},
        {"response_content_type", contentTypeValue(facts.responseHeaders, mimeType)},
        {"response_cache_control", facts.responseHeader("cache-control")},
        {"response_set_cookie", setCookies},
        {"response_x_request_id", facts.responseHeader("x-request-id")},
        {"response_location", facts.responseHeader("location")},
        {"cookie", setCookies},
        {"has_body", hasBody},
    };
    for (auto key = responseKeys.begin(); key != responseKeys.end(); ++key)
        context.insert(key.key(), key.value());
    return ZOLTRuleSupport::withRequestRuleTabId(exchange, context);
}

QJsonObject ZOLTRuleEngine::pageLoadContext(const RequestResponse* exchange)
{
    QJsonObject context = responseContext(exchange, false);
    if (!exchange)
        return context;
    const QString title = loadedPageTitle(exchange->responseBody());
    const QString url = exchange->requestUrl().toString();
    const QString referrer = ZOLTRuleSupport::headerValue(exchange->requestRawHeaders(), QStringLiteral("referer"));
    const QJsonValue status = context.value(QLatin1String("response_status_code"));
    const QJsonValue contentType = context.value(QLatin1String("response_content_type"));
    context.insert(QLatin1String("page_title"), title);
    context.insert(QLatin1String("page_url"), url);
    context.insert(QLatin1String("page_referrer"), referrer);
    context.insert(QLatin1String("page_domain"), exchange->requestUrl().host(QUrl::FullyDecoded));
    context.insert(QLatin1String("page_status_code"), status);
    context.insert(QLatin1String("page_content_type"), contentType);
    context.insert(QLatin1String("page_load"), QJsonObject{{"url", url},
                                                           {"title", title},
                                                           {"referrer", referrer},
                                                           {"status_code", status},
                                                           {"content_type", contentType}});
    return context;
}

bool ZOLTRuleEngine::hasPotentialResponseBodyTransforms(const RequestResponse* exchange) const
{
    if (!exchange)
        return false;
    const QJsonObject context = responseContext(exchange, false);
    QReadLocker locker(&m_rulesLock);
    for (const ZOLTRuleDefinition& rule : m_rules) {
        if (rule.scope != ZOLTRuleScope::Response && rule.scope != ZOLTRuleScope::ResponseBody)
            continue;
        const auto runtime = m_runtimeEnabledOverrides.constFind(rule.id);
        const bool enabled = runtime != m_runtimeEnabledOverrides.constEnd() ? runtime.value() : rule.enabled;
        if (!enabled || !directionMatches(rule.scope, rule.direction, ZOLTRuleDirection::Inbound) ||
            !ruleTargetMatches(rule, context))
            continue;
        for (const ZOLTRuleAction& action : rule.actions) {
            if (action.type == ZOLTRuleActionType::TranslateOnReceive)
                return true;
        }
    }
    return false;
}

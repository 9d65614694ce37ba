// Rule targets: the host and URL patterns of a rule against an event context,
// and the merge of the page context into event contexts.

#include "core/records/RequestResponse.h"
#include "core/rules/ZOLTRuleEngine.h"
#include "core/rules/ZOLTRuleSupport.h"

#include <QRegularExpression>
#include <QUrl>
#include <QVariant>

#include <initializer_list>

namespace {

QString targetContextText(const QJsonObject& context, const char* key)
{
    return context.value(QLatin1String(key)).toString();
}

QString targetNestedText(const QJsonObject& context, const char* object, const char* key)
{
    return context.value(QLatin1String(object)).toObject().value(QLatin1String(key)).toString();
}

QString firstNonEmptyText(std::initializer_list<QString> texts)
{
    for (const QString& text : texts) {
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

bool ZOLTRuleEngine::wildcardMatches(const QString& pattern, const QString& text)
{
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("*"))
        return true;
    if (text.isEmpty())
        return false;
    if (trimmed.startsWith(QLatin1String("*.")) && text.compare(trimmed.mid(2), Qt::CaseInsensitive) == 0)
        return true;
    const QRegularExpression expression(QRegularExpression::wildcardToRegularExpression(trimmed),
                                        QRegularExpression::CaseInsensitiveOption);
    return expression.isValid() && expression.match(text).hasMatch();
}

bool ZOLTRuleEngine::urlPatternMatches(const QString& pattern, const QString& url)
{
    const QString trimmed = pattern.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("*"))
        return true;
    if (url.isEmpty())
        return false;
    if (wildcardMatches(trimmed, url))
        return true;
    if (!trimmed.startsWith(QLatin1Char('/')))
        return false;
    const QUrl parsed(url, QUrl::TolerantMode);
    QString tested = parsed.path(QUrl::FullyDecoded);
    const QString query = parsed.query(QUrl::PrettyDecoded);
    if (!query.isEmpty())
        tested += QLatin1Char('?') + query;
    return wildcardMatches(trimmed, tested);
}

bool ZOLTRuleEngine::ruleTargetMatches(const ZOLTRuleDefinition& rule, const QJsonObject& context)
{
    QString host =
        firstNonEmptyText({targetNestedText(context, "remote", "hostname"),
                           targetContextText(context, "remote_hostname"), targetContextText(context, "page_domain")});
    if (host.isEmpty())
        host = QUrl(targetContextText(context, "navigation_to_url")).host(QUrl::FullyDecoded);
    if (!wildcardMatches(rule.domain, host))
        return false;
    const QString url =
        firstNonEmptyText({targetNestedText(context, "request", "url"), targetContextText(context, "request_url"),
                           targetContextText(context, "navigation_to_url"), targetContextText(context, "page_url")});
    const QString responseUrl =
        firstNonEmptyText({targetNestedText(context, "response", "url"), targetContextText(context, "response_url")});
    if (urlPatternMatches(rule.url, url))
        return true;
    return !responseUrl.isEmpty() && responseUrl != url && urlPatternMatches(rule.url, responseUrl);
}

QJsonObject ZOLTRuleEngine::contextWithPageContext(const QJsonObject& context) const
{
    const QJsonObject page = pageContext();
    if (page.isEmpty())
        return context;
    QJsonObject merged = context;
    for (auto member = page.begin(); member != page.end(); ++member) {
        if (!merged.contains(member.key()))
            merged.insert(member.key(), member.value());
    }
    merged.insert(QLatin1String("page_context"), page);
    return merged;
}

namespace ZOLTRuleSupport {

QString remoteAddressValue(const QUrl& address)
{
    const QString host = address.host(QUrl::FullyDecoded);
    return host.isEmpty() ? address.toString() : host;
}

QJsonObject withRequestRuleTabId(const RequestResponse* exchange, QJsonObject context)
{
    if (!exchange)
        return context;
    const QString tab = exchange->property("zolt_rule_tab_id").toString().trimmed();
    if (!tab.isEmpty())
        context.insert(QLatin1String("_zolt_tab_id"), tab);
    return context;
}

} // namespace ZOLTRuleSupport

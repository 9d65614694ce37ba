#include "browser/network/BrowserUserAgentPolicy.h"

#include <QUrl>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

QString BrowserUserAgentPolicy::hostKey(const QString& host)
{
    return QString::fromLatin1(QUrl::toAce(host)).toLower();
}

QString BrowserUserAgentPolicy::engineToken()
{
    return QStringLiteral("QtWebEngine/%1 ").arg(QLatin1String(qWebEngineVersion()));
}

BrowserUserAgentPolicy BrowserUserAgentPolicy::create(const QString& engineDefaultAgent, const QString& configuredAgent,
                                                      const QStringList& fullAgentHosts,
                                                      const QMap<QString, QString>& webAppAgents)
{
    BrowserUserAgentPolicy policy;
    policy.userAgent = configuredAgent;
    policy.source = QStringLiteral("user");
    if (configuredAgent.isEmpty()) {
        // The token ends in a space, so removing it leaves no double space behind.
        policy.userAgent = QString(engineDefaultAgent).remove(engineToken(), Qt::CaseSensitive);
        policy.source = QStringLiteral("trimmed QtWebEngine");
        for (const QString& host : fullAgentHosts)
            policy.hostAgents.insert(hostKey(host), engineDefaultAgent);
    }
    for (auto it = webAppAgents.cbegin(); it != webAppAgents.cend(); ++it) {
        if (it.value().isEmpty())
            continue;
        const QString key = hostKey(it.key());
        // Inserted after the full-agent hosts, so a web application's agent replaces the engine
        // default when both name the same host.
        policy.hostAgents.insert(key, it.value());
        policy.webAppHosts.insert(key);
    }
    return policy;
}

QString BrowserUserAgentPolicy::sourceForHost(const QString& host) const
{
    const QString key = hostKey(host);
    // Asked first because these hosts are in hostAgents too and would otherwise be reported as
    // "default".
    if (webAppHosts.contains(key))
        return QStringLiteral("webapp");
    if (hostAgents.contains(key))
        return QStringLiteral("default");
    return source;
}

QString BrowserUserAgentPolicy::agentForHost(const QString& host) const
{
    const auto it = hostAgents.constFind(hostKey(host));
    return it != hostAgents.cend() ? it.value() : userAgent;
}

#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

// The user agent that one web view's requests carry, with exceptions for hosts.
struct BrowserUserAgentPolicy
{
    QString userAgent;                 // for every host without its own entry; null when none is known
    QMap<QString, QString> hostAgents; // host key -> agent for that host
    QString source;                    // "user" or "trimmed QtWebEngine"
    QSet<QString> webAppHosts;         // host keys whose entry is a web application's agent

    // The policy of a view: the configured agent, or without one the engine's
    // default agent without its "QtWebEngine/<version> " token, the listed hosts
    // keeping the untrimmed default; web applications' agents for their hosts.
    static BrowserUserAgentPolicy create(const QString& engineDefaultAgent, const QString& configuredAgent,
                                         const QStringList& fullAgentHosts, const QMap<QString, QString>& webAppAgents);
    // "webapp", "default" or the policy's source.
    QString sourceForHost(const QString& host) const;
    // The host's ASCII-compatible form, lower-cased.
    static QString hostKey(const QString& host);
    // The agent a request to the host carries (the host's own, else the view's).
    QString agentForHost(const QString& host) const;
    // The engine's token of the running engine, as it stands in its default agent.
    static QString engineToken();
};

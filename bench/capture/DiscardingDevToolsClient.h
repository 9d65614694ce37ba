#pragma once

#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QThread>
#include <QUrl>

#include <atomic>

class DevToolsTarget;

// The engine's side of a capture alone: on a thread of its own, as the layer's
// capture runs, it sends a page target the DevTools commands the capture sends
// (the same domains enabled with the same buffers, Fetch.continueRequest for
// every held document, Network.getResponseBody for every finished request) and
// discards every answer unread.
class DiscardingDevToolsClient
{
public:
    DiscardingDevToolsClient();
    ~DiscardingDevToolsClient();

    // Opens the target's socket and enables the domains; false when the engine
    // did not confirm them within the time.
    bool attach(const QUrl& socketUrl, int timeoutMs);
    // Network.getResponseBody answers that arrived for requests whose path is
    // one of the page's (see countsBody).
    int bodiesAnswered() const { return m_bodiesAnswered.load(); }
    // Those of them that the engine refused.
    int bodiesRefused() const { return m_bodiesRefused.load(); }

    static bool countsBody(const QString& path);

private:
    void open(const QUrl& socketUrl);
    void onEvent(const QString& method, const QJsonObject& params);

    QThread m_thread;
    QObject* m_context = nullptr;       // lives on m_thread
    DevToolsTarget* m_target = nullptr; // child of m_context
    QSet<QString> m_counted;            // on m_thread
    std::atomic<int> m_bodiesAnswered{0};
    std::atomic<int> m_bodiesRefused{0};
    std::atomic<bool> m_enabled{false};
};

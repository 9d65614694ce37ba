#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

// Waits, bounded, for the web engine to drain the WebAuthn operations still
// pending at the end of a session, then calls its completion exactly once with
// the last count, whether some were still pending and the elapsed time.
class WebAuthnShutdownDrain : public QObject
{
    Q_OBJECT

public:
    using Counter = std::function<int()>;
    using Completion = std::function<void(int pending, bool stillPending, qint64 elapsedMs)>;

    WebAuthnShutdownDrain(Counter counter, Completion completion, int timeoutMs, int pollIntervalMs, QObject* parent);

    // Checks at once; polls only while operations are pending and time is left.
    void start();

private:
    bool check();

    Counter m_counter;
    Completion m_completion;
    QElapsedTimer m_elapsed;
    QTimer m_poll;
    int m_timeoutMs = 0;
    bool m_done = false;
};

namespace BrowserShutdown {
inline constexpr int DrainTimeoutMs = 2000;
inline constexpr int DrainPollIntervalMs = 100;

// Starts the engine's WebAuthn shutdown and logs how many requests it cancelled.
void cancelAuthenticationForShutdown(const QString& acquisitionId);
// The engine's count of WebAuthn operations still pending after cancellation.
int pendingWebAuthnOperations();
// Logs how the drain ended, then quits the application's event loop.
void completeBrowserShutdown(const QString& acquisitionId, int pending, bool stillPending, qint64 elapsedMs);
// Drains the pending WebAuthn operations (a drain owned by `parent`) and quits.
void finishBrowserShutdown(QObject* parent, const QString& acquisitionId);
} // namespace BrowserShutdown

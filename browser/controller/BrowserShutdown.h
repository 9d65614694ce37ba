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

// The bound of an end asked from outside (a signal, the loss of the window),
// when nobody sees the window: beyond the waits of the close itself (the
// recorder's stop, 15.5 s at most, the bodies still loading, 12 s, the
// authentication drain, 2 s) with room for a loaded machine, and within the
// 90 s after which a logout's or shutdown's stop of the session kills what is
// left (systemd's default). An evidence being sealed when the end is asked is
// waited for within it. At the bound the event loop ends; should that not end
// the process, it ends at the hard stop whatever its threads do.
inline constexpr int OutsideEndBoundMs = 60000;
inline constexpr int OutsideEndHardStopMs = 75000;
// The exit code of a session ended at the bound: not a normal end.
inline constexpr int OverdueExitCode = 70;
// How long an attended window stays, once its session has ended, for its notice
// of the case manager's end to be read: with the close's own waits within the
// bound of an end from outside. The setting ServiceSettings::ManagerEndedNoticeMs
// may shorten it.
inline constexpr int ManagerEndedNoticeMs = 20000;
int managerEndedNoticeMs();

// Arms the bound once per process: after boundMs, overdue() and the event
// loop's exit (the timer owned by context), and the hard stop after hardStopMs.
void boundOutsideEnd(QObject* context, const std::function<void()>& overdue, int boundMs = OutsideEndBoundMs,
                     int hardStopMs = OutsideEndHardStopMs);
// Ends the process with OverdueExitCode after the time, from a thread of its
// own: also when the interface thread is held up.
void startHardStop(int afterMs);

// Starts the engine's WebAuthn shutdown and logs how many requests it cancelled.
void cancelAuthenticationForShutdown(const QString& acquisitionId);
// The engine's count of WebAuthn operations still pending after cancellation.
int pendingWebAuthnOperations();
// Logs how the drain ended, then quits the application's event loop.
void completeBrowserShutdown(const QString& acquisitionId, int pending, bool stillPending, qint64 elapsedMs);
// Drains the pending WebAuthn operations (a drain owned by `parent`) and quits.
void finishBrowserShutdown(QObject* parent, const QString& acquisitionId);
} // namespace BrowserShutdown

/*
 * Ends the browser's process, either in order or by force. In the ordered way a drain polls the
 * number of pending authentication operations until it is zero or the time limit is reached, and
 * its completion then quits the event loop. For an end requested from outside, a timer leaves the
 * loop with an error code when the session takes too long. A separate thread backs up that timer
 * by ending the process without the event loop.
 */
#include "browser/controller/BrowserShutdown.h"

#include "browser/logging/BrowserLogCategories.h"
#include "browser/webengine/WebEngineGlobalSettings.h"
#include "core/services/ServiceSettings.h"

#include <QCoreApplication>

#include <chrono>
#include <thread>
#include <unistd.h>

WebAuthnShutdownDrain::WebAuthnShutdownDrain(Counter counter, Completion completion, int timeoutMs, int pollIntervalMs,
                                             QObject* parent)
    : QObject(parent), m_counter(std::move(counter)), m_completion(std::move(completion)), m_timeoutMs(timeoutMs)
{
    m_poll.setInterval(pollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { check(); });
}

void WebAuthnShutdownDrain::start()
{
    // The clock must run before check reads it. With nothing pending, the completion is already
    // called within start.
    m_elapsed.start();
    m_poll.start();
    check();
}

bool WebAuthnShutdownDrain::check()
{
    if (m_done)
        return true;
    const int pending = m_counter ? m_counter() : 0;
    const qint64 elapsedMs = m_elapsed.elapsed();
    // With a limit of 1000 ms, two pending operations at 999 ms keep the poll going; at 1000 ms
    // the completion gets 2, true and the elapsed time.
    if (pending >= 1 && elapsedMs < m_timeoutMs)
        return false;
    m_done = true;
    m_poll.stop();
    // Deferred because check usually runs from the timeout of m_poll, a member of this object. The
    // drain must therefore be created with new.
    deleteLater();
    if (Completion completion = std::exchange(m_completion, nullptr))
        completion(pending, pending > 0, elapsedMs);
    return true;
}

void BrowserShutdown::cancelAuthenticationForShutdown(const QString& acquisitionId)
{
    const int cancelled = WebEngineGlobalSettings::beginWebAuthnShutdown();
    qCInfo(browserShutdownLog) << "Authentication shutdown requested"
                               << "acquisition" << acquisitionId << "cancelledRequests" << cancelled;
}

int BrowserShutdown::pendingWebAuthnOperations()
{
    return WebEngineGlobalSettings::cancelPendingWebAuthnOperationsForShutdown();
}

void BrowserShutdown::completeBrowserShutdown(const QString& acquisitionId, int pending, bool stillPending,
                                              qint64 elapsedMs)
{
    if (stillPending)
        qCWarning(browserShutdownLog)
            << "Windows authentication did not finish after cancellation; continuing browser shutdown without "
               "waiting for the native worker"
            << "acquisition" << acquisitionId << "pendingNativeOperations" << pending << "elapsedMs" << elapsedMs;
    else
        qCInfo(browserShutdownLog) << "Authentication shutdown drained"
                                   << "acquisition" << acquisitionId << "elapsedMs" << elapsedMs;
    QCoreApplication::quit();
}

int BrowserShutdown::managerEndedNoticeMs()
{
    bool ok = false;
    const int value = ServiceSettings::value(ServiceSettings::ManagerEndedNoticeMs).toInt(&ok);
    // The setting can shorten the notice, even to 0, but not lengthen it: text, a negative or a
    // larger value gives the default.
    return ok && value >= 0 && value <= ManagerEndedNoticeMs ? value : ManagerEndedNoticeMs;
}

void BrowserShutdown::finishBrowserShutdown(QObject* parent, const QString& acquisitionId)
{
    auto* drain = new WebAuthnShutdownDrain(
        &BrowserShutdown::pendingWebAuthnOperations,
        [acquisitionId](int pending, bool stillPending, qint64 elapsedMs) {
            completeBrowserShutdown(acquisitionId, pending, stillPending, elapsedMs);
        },
        DrainTimeoutMs, DrainPollIntervalMs, parent);
    drain->start();
}

void BrowserShutdown::boundOutsideEnd(QObject* context, const std::function<void()>& overdue, int boundMs,
                                      int hardStopMs)
{
    static bool armed = false;
    // Only the first call in the process arms the limits; later calls and their values are
    // ignored.
    if (std::exchange(armed, true))
        return;
    qCInfo(browserShutdownLog) << "The session's end is bounded to" << boundMs << "ms";
    // Destroying the context cancels this timer, but not the hard stop.
    QTimer::singleShot(boundMs, context, [boundMs, overdue] {
        qCCritical(browserShutdownLog) << "The session did not end within" << boundMs
                                       << "ms of the request from outside; the browser ends without waiting further";
        if (overdue)
            overdue();
        QCoreApplication::exit(OverdueExitCode);
    });
    // Counts from the same moment as boundMs, not from its expiry, so it must be the longer of the
    // two for the timer to act first.
    startHardStop(hardStopMs);
}

void BrowserShutdown::startHardStop(int afterMs)
{
    std::thread([afterMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(afterMs));
        // The log may be held by the thread that is stuck: the standard error
        // stream only.
        static const char line[] = "Critical: the browser did not end after its session's end was asked from "
                                   "outside; it is ended at its hard stop\n";
        // The length leaves out the terminating zero. _exit then skips exit handlers and static
        // destructors, which could wait for the stuck thread.
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
        ::_exit(OverdueExitCode);
    }).detach();
}

#include "browser/controller/BrowserShutdown.h"

#include "browser/logging/BrowserLogCategories.h"
#include "browser/webengine/WebEngineGlobalSettings.h"

#include <QCoreApplication>

WebAuthnShutdownDrain::WebAuthnShutdownDrain(Counter counter, Completion completion, int timeoutMs, int pollIntervalMs,
                                             QObject* parent)
    : QObject(parent), m_counter(std::move(counter)), m_completion(std::move(completion)), m_timeoutMs(timeoutMs)
{
    m_poll.setInterval(pollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, [this] { check(); });
}

void WebAuthnShutdownDrain::start()
{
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
    if (pending >= 1 && elapsedMs < m_timeoutMs)
        return false;
    m_done = true;
    m_poll.stop();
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

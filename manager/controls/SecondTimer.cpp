/*
 * Timeouts and frame events of the observed window both lead to tickIfNewSecond, which compares
 * the clock's second with the last one ticked, so the two paths never tick the same second in
 * succession. The single-shot timer is armed again by hand after each timeout while running.
 */
#include "manager/controls/SecondTimer.h"

#include <QDateTime>
#include <QEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

qint64 currentSecond()
{
    return QDateTime::currentMSecsSinceEpoch() / 1000;
}

} // namespace

SecondTimer::SecondTimer(QObject* parent) : TargetWindowFilter(parent)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SecondTimer::timedOut);
}

void SecondTimer::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    if (running) {
        catchUp();
        // A handler of triggered may have stopped the timer, or stopped and restarted it, during
        // catchUp.
        if (m_running && !m_timer.isActive())
            aimAtNextSecond();
    } else {
        m_timer.stop();
    }
    emit runningChanged();
}

bool SecondTimer::eventFilter(QObject* watched, QEvent* event)
{
    // Each frame of a Qt Quick window begins with one of these, before its
    // items are polished and synchronised.
    if (watched == observedWindow() && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose))
        catchUp();
    return TargetWindowFilter::eventFilter(watched, event);
}

void SecondTimer::updateObservation()
{
    observe(target() ? target()->window() : nullptr);
}

void SecondTimer::timedOut()
{
    tickIfNewSecond();
    if (m_running && !m_timer.isActive())
        aimAtNextSecond();
}

void SecondTimer::catchUp()
{
    if (m_tickSecond >= 0)
        tickIfNewSecond();
}

void SecondTimer::tickIfNewSecond()
{
    const qint64 second = currentSecond();
    if (second == m_tickSecond)
        return;
    // Stored before the signal, so that a handler that leads back here finds the second already
    // ticked.
    m_tickSecond = second;
    emit triggered();
}

void SecondTimer::aimAtNextSecond()
{
    const qint64 intoSecondMs = QDateTime::currentMSecsSinceEpoch() % 1000;
    // At 250 ms into a second this waits 1000 - 250 + 3 = 753 ms.
    m_timer.start(int(1000 - intoSecondMs) + TickDelayMs);
}

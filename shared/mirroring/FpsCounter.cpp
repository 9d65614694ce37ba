/*
 * Counts frames between ticks of a one-second timer and publishes the total at each tick.
 */
#include "shared/mirroring/FpsCounter.h"

#include <QTimerEvent>

FpsCounter::FpsCounter(QObject* parent) : QObject(parent) {}

FpsCounter::~FpsCounter() = default;

void FpsCounter::start()
{
    resetCounter();
    // A second start() replaces the timer, so ticks never double.
    if (m_counterTimer)
        killTimer(m_counterTimer);
    m_counterTimer = startTimer(1000);
}

void FpsCounter::stop()
{
    if (m_counterTimer) {
        killTimer(m_counterTimer);
        m_counterTimer = 0;
    }
    resetCounter();
}

void FpsCounter::resetCounter()
{
    m_rendered = 0;
    m_skipped = 0;
}

void FpsCounter::timerEvent(QTimerEvent* event)
{
    if (!event || event->timerId() != m_counterTimer)
        return;
    // Reads and clears in one atomic step, so a frame counted meanwhile on another thread goes
    // into the next second.
    m_lastRendered = m_rendered.exchange(0);
    m_lastSkipped = m_skipped.exchange(0);
    emit updateFPS(m_lastRendered);
}

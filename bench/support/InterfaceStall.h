#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <QList>
#include <QPair>

#include <algorithm>

// The interface thread's longest stall while work runs: how late a 1 ms timer
// fires at most (the gap between two turns of the event loop, less the 1 ms).
class InterfaceStall
{
public:
    InterfaceStall()
    {
        m_heartbeat.setInterval(1);
        m_heartbeat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_heartbeat, &QTimer::timeout, [this] { note(); });
    }

    void start()
    {
        m_sinceStart.start();
        m_sinceTurn.start();
        m_heartbeat.start();
    }
    // A turn of the event loop now (also called by the code under measure
    // after a call that may block).
    void note()
    {
        const qint64 stall = m_sinceTurn.restart() - 1;
        m_longestMs = std::max(m_longestMs, stall);
        if (stall >= ListedStallMs)
            m_stalls.append({m_sinceStart.elapsed() - stall, stall});
    }
    void stop()
    {
        note();
        m_heartbeat.stop();
    }
    qint64 longestMs() const { return std::max<qint64>(0, m_longestMs); }
    // Every stall of at least ListedStallMs: when it began (ms after start()) and how long it was.
    static constexpr qint64 ListedStallMs = 20;
    QList<QPair<qint64, qint64>> stalls() const { return m_stalls; }

private:
    QElapsedTimer m_sinceStart;
    QList<QPair<qint64, qint64>> m_stalls;
    QTimer m_heartbeat;
    QElapsedTimer m_sinceTurn;
    qint64 m_longestMs = 0;
};

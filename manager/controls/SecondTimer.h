#pragma once

#include "shared/interfacetext/TargetWindowFilter.h"

#include <QTimer>

// The timer of a clock of seconds ("SecondTimer" of "Quorvex.Ui"). While
// running it ticks once in each second of the system clock, just after the
// second's start: a precise timer, aimed anew from the clock at each tick, so
// that a late tick delays no later one and a tick that comes before its second
// changes nothing. Once it has ticked it also ticks, running or not, before a
// frame of its target's window is drawn in a second other than the one it last
// ticked in, and when it starts running again: no frame shows a second that
// has passed.
class SecondTimer : public TargetWindowFilter
{
    Q_OBJECT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)

public:
    // After the second's start, in case the system clock is slewed against
    // the timer's monotonic one.
    static constexpr int TickDelayMs = 3;

    explicit SecondTimer(QObject* parent = nullptr);

    bool running() const { return m_running; }
    void setRunning(bool running);

signals:
    void runningChanged();
    // A second began since the last tick: the clock shows the current time.
    void triggered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateObservation() override;

private:
    void timedOut();
    // Ticks when a second began since the last tick, once there was one.
    void catchUp();
    void tickIfNewSecond();
    void aimAtNextSecond();

    QTimer m_timer;
    qint64 m_tickSecond = -1; // since the epoch; none before the first tick
    bool m_running = false;
};

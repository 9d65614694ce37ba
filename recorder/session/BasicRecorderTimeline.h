#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <atomic>
#include <chrono>

// The recording timeline: its elapsed milliseconds are the time base of frames,
// click markers, the stop cut-off and the reported duration. The start is fixed
// once by the recording worker, the stop once by the stop command or the
// session's end; `stopped` may be read without the lock as a quick test.
template <typename Clock> class BasicRecorderTimeline
{
public:
    mutable QMutex mutex;
    std::atomic<bool> stopped{false};
    bool started = false;
    typename Clock::time_point startTime{};
    typename Clock::time_point stopTime{};

    qint64 elapsedMs() const
    {
        QMutexLocker lock(&mutex);
        return elapsedMsLocked();
    }

    // With `mutex` held: 0 before the start; once stopped, start to stop rounded
    // up to a whole millisecond; else start to now rounded down.
    qint64 elapsedMsLocked() const
    {
        using std::chrono::milliseconds;
        if (!started)
            return 0;
        if (stopped.load())
            return qint64(std::chrono::ceil<milliseconds>(stopTime - startTime).count());
        return qint64(std::chrono::floor<milliseconds>(Clock::now() - startTime).count());
    }

    // With `mutex` held: fixes the stop once; true when this call fixed it.
    bool fixStopLocked()
    {
        if (stopped.load())
            return false;
        stopTime = Clock::now();
        stopped.store(true);
        return true;
    }
};

using RecorderTimeline = BasicRecorderTimeline<std::chrono::steady_clock>;

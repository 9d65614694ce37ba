#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>
#include <QtConcurrentRun>

#include <functional>

// Runs the calling thread's events until the task ends, sleeping while no
// event comes (a loop of processEvents calls would keep a core busy the whole
// time: its time-limited form returns at once when nothing is pending).
template <typename T> void waitWithEvents(const QFuture<T>& task)
{
    if (task.isFinished())
        return;
    QFutureWatcher<T> watcher;
    QEventLoop waiting;
    QObject::connect(&watcher, &QFutureWatcher<T>::finished, &waiting, &QEventLoop::quit);
    watcher.setFuture(task);
    if (!watcher.isFinished())
        waiting.exec();
}

// Runs the job on the global pool while the calling thread's events go on, and
// gives its answer.
inline bool runWithEvents(const std::function<bool()>& job)
{
    const QFuture<bool> task = QtConcurrent::run(job);
    waitWithEvents(task);
    return task.result();
}

#pragma once

#include <QEventLoop>
#include <QFuture>
#include <QFutureWatcher>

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

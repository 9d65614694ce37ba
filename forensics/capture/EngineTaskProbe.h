#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

// Whether the interface thread is inside one of the web engine's own tasks.
// The engine runs its interface-thread work from one Qt object; while one of
// those tasks runs (a script's answer, a signal the engine sends directly), a
// nested event loop gets no engine work done: no script answer, no DevTools
// reply, no load. A wait started there can only run into its limit.
//
// The engine's wake-up can also be lost in a nested event loop outside its
// tasks (seen under load with Qt 6.4): the engine then holds its queued work
// for good, every thread idle, until something wakes it. The probe wakes it
// every `KeepAwakeMs`; a wake-up with nothing to do costs the engine one look
// at its queue.
class VELMO_FORENSICS_EXPORT EngineTaskProbe : public QObject
{
    Q_OBJECT
public:
    // Watches the application's events from now on (once; interface thread).
    static void install();
    static bool inside();
    // Runs the step now when no engine task runs, else once the outermost one
    // has ended; dropped when the context goes first.
    static void whenOutside(QObject* context, std::function<void()> step);

    static constexpr int KeepAwakeMs = 250;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EngineTaskProbe(QObject* parent);
    void runWaiting();
    void wakeEngine();

    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> step;
    };
    QPointer<QObject> m_scheduler;
    int m_depth = 0;
    QList<Waiting> m_waiting;
    QTimer* m_keepAwake = nullptr;
};

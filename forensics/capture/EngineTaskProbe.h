#pragma once

#include "velmo_forensics_export.h"

#include <QObject>
#include <QPointer>

#include <functional>

// Whether the interface thread is inside one of the web engine's own tasks.
// The engine runs its interface-thread work from one Qt object; while one of
// those tasks runs (a script's answer, a signal the engine sends directly), a
// nested event loop gets no engine work done: no script answer, no DevTools
// reply, no load. A wait started there can only run into its limit.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EngineTaskProbe(QObject* parent);
    void runWaiting();

    struct Waiting
    {
        QPointer<QObject> context;
        std::function<void()> step;
    };
    QPointer<QObject> m_scheduler;
    int m_depth = 0;
    QList<Waiting> m_waiting;
};

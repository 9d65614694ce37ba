#pragma once

#include "velmo_forensics_export.h"

#include <QMutex>
#include <QObject>
#include <QTimer>

// A one-shot wait with a time-out for answers that pages send back later. A
// caller arms it, runs its script, and blocks in a nested event loop until
// `done`; `ok` then tells whether the answer came in time.
class VELMO_FORENSICS_EXPORT JsWaiter : public QObject
{
    Q_OBJECT
public:
    explicit JsWaiter(QObject* parent = nullptr);

    // Arms a wait (or re-arms the armed one) for the given milliseconds.
    void startWait(const int& milliseconds);
    // Ends the armed wait, if any, with the current `ok`; without an armed wait
    // only the timer stops.
    void endWait();

    bool isWaiting() const { return waiting; }
    int consecutiveFailures() const { return failures; }

    bool ok = false; // outcome of the current or last wait; clear it before endWait to fail a wait

signals:
    void done();

private:
    void timedOut();

    int failures = 0; // waits ended with ok false since the last one that ended with ok true
    QMutex lock;      // serialises the ending of a wait
    bool waiting = false;
    QTimer timer;
};

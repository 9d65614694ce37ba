#include "forensics/capture/JsWaiter.h"

#include "forensics/capture/EngineTaskProbe.h"

#include <QDebug>
#include <QMutexLocker>

JsWaiter::JsWaiter(QObject* parent) : QObject(parent), timer(this)
{
    timer.setSingleShot(true);
    // A wait of the page is never shorter than asked (a coarse timer may end it 5 % early).
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(300000);
    connect(&timer, &QTimer::timeout, this, &JsWaiter::timedOut);
}

void JsWaiter::startWait(const int& milliseconds)
{
    timer.setInterval(milliseconds);
    ok = true;
    waiting = true;
    timer.start();
}

void JsWaiter::endWait()
{
    timer.stop();
    QMutexLocker locker(&lock);
    if (!waiting)
        return;
    if (ok) {
        failures = 0;
    } else {
        ++failures;
        qDebug() << "JsWaiter::Failed consecutive" << failures;
    }
    waiting = false;
    emit done();
}

void JsWaiter::timedOut()
{
    qCritical() << "JsWaiter-timedout";
    // The reason when the wait began inside one of the engine's own tasks.
    if (EngineTaskProbe::inside())
        qWarning() << "JsWaiter timed out inside a web engine task, where the engine answers nothing";
    ok = false;
    endWait();
}

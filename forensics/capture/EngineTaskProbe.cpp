#include "forensics/capture/EngineTaskProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

namespace {

// The engine's interface-thread scheduler (Qt WebEngine 6).
constexpr const char* SchedulerClass = "QWebEngineMessagePumpScheduler";

EngineTaskProbe* s_probe = nullptr;

} // namespace

EngineTaskProbe::EngineTaskProbe(QObject* parent) : QObject(parent), m_keepAwake(new QTimer(this))
{
    m_keepAwake->setInterval(KeepAwakeMs);
    connect(m_keepAwake, &QTimer::timeout, this, &EngineTaskProbe::wakeEngine);
    m_keepAwake->start();
}

void EngineTaskProbe::install()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (s_probe || !application || QThread::currentThread() != application->thread())
        return;
    s_probe = new EngineTaskProbe(application);
    application->installEventFilter(s_probe);
}

bool EngineTaskProbe::inside()
{
    return s_probe && s_probe->m_depth > 0;
}

void EngineTaskProbe::whenOutside(QObject* context, std::function<void()> step)
{
    if (!inside()) {
        step();
        return;
    }
    s_probe->m_waiting.append({context, std::move(step)});
}

bool EngineTaskProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_scheduler) {
        if (event->type() != QEvent::Timer || qstrcmp(watched->metaObject()->className(), SchedulerClass) != 0)
            return false;
        m_scheduler = watched;
    }
    if (watched != m_scheduler.data())
        return false;
    // The engine's task runs inside this delivery; the filter delivers it
    // itself to know when it ends.
    ++m_depth;
    watched->event(event);
    --m_depth;
    if (m_depth == 0 && !m_waiting.isEmpty())
        QTimer::singleShot(0, this, &EngineTaskProbe::runWaiting);
    return true;
}

void EngineTaskProbe::wakeEngine()
{
    // Inside a task the engine takes no work anyway; the wake-up is the one its
    // scheduler posts for immediate work.
    if (m_scheduler && m_depth == 0)
        QCoreApplication::postEvent(m_scheduler.data(), new QTimerEvent(0));
}

void EngineTaskProbe::runWaiting()
{
    const QList<Waiting> waiting = std::exchange(m_waiting, {});
    for (const Waiting& one : waiting) {
        if (one.context)
            whenOutside(one.context, one.step);
    }
}

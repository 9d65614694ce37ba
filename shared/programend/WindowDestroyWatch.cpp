#include "shared/programend/WindowDestroyWatch.h"

#include <QCoreApplication>

// xcb's declarations stay out of the other sources of the unity batch: this
// file is compiled on its own.
#include <xcb/xcb.h>

WindowDestroyWatch::WindowDestroyWatch(QObject* parent) : QObject(parent)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void WindowDestroyWatch::watch(QWindow* window)
{
    m_windows.removeAll(nullptr);
    if (window && !m_windows.contains(window))
        m_windows.append(window);
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window;
    for (qsizetype i = 0; i < m_windows.size(); ++i) {
        QWindow* window = m_windows.at(i);
        // winId() makes no platform window while the window has one.
        if (!window || !window->handle() || xcb_window_t(window->winId()) != destroyed)
            continue;
        m_windows.removeAt(i);
        QMetaObject::invokeMethod(
            this, [this, watched = QPointer<QWindow>(window)] { emit windowDestroyed(watched); }, Qt::QueuedConnection);
        break;
    }
    // Qt sees the notice too.
    return false;
}

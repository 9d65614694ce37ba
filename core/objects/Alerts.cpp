#include "core/objects/Alerts.h"

#include <QThread>

Alerts::Alerts(QObject* parent) : QObject(parent), m_notification(new Notification(this)) {}

QList<Alert*> Alerts::alerts() const
{
    QReadLocker locker(&m_lock);
    return m_alerts;
}

void Alerts::add(Alert* alert, const QString& title, const QString& text)
{
    // The banner belongs to the thread that shows it: a line added on another thread
    // raises it through that thread's event loop, so that its texts are never
    // written by two threads at once.
    Notification* banner = m_notification;
    const auto raise = [banner, title, text] {
        banner->setTitle(title);
        banner->setText(text);
        banner->setExist(true);
    };
    if (QThread::currentThread() == banner->thread())
        raise();
    else
        QMetaObject::invokeMethod(banner, raise, Qt::QueuedConnection);
    {
        QWriteLocker locker(&m_lock);
        m_alerts.append(alert);
    }
    emit alertsChanged();
}

void Alerts::clear()
{
    {
        QWriteLocker locker(&m_lock);
        for (Alert* alert : std::as_const(m_alerts))
            alert->deleteLater();
        m_alerts.clear();
    }
    emit alertsChanged();
}

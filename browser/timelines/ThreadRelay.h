#pragma once

#include <QMetaObject>
#include <QMutex>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

// A weak reference to an object that other threads may post calls to. A call
// posted while the object exists runs later on the object's thread; once the
// object has closed the relay (before it goes away), calls are dropped. Posting
// and closing are serialised, so no call is queued to an object being destroyed.
class ThreadRelay
{
public:
    explicit ThreadRelay(QObject* receiver) : m_receiver(receiver) {}

    static std::shared_ptr<ThreadRelay> create(QObject* receiver) { return std::make_shared<ThreadRelay>(receiver); }

    // Queues `call` to the receiver's thread; false when the receiver is gone.
    bool post(std::function<void()> call)
    {
        QMutexLocker locker(&m_mutex);
        if (!m_receiver)
            return false;
        QPointer<QObject> guard(m_receiver);
        return QMetaObject::invokeMethod(
            m_receiver,
            [guard, call = std::move(call)] {
                if (guard)
                    call();
            },
            Qt::QueuedConnection);
    }

    // Called by the receiver before it goes away; later posts do nothing.
    void close()
    {
        QMutexLocker locker(&m_mutex);
        m_receiver = nullptr;
    }

private:
    QMutex m_mutex;
    QObject* m_receiver;
};

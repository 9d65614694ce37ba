#pragma once

#include "core/objects/ObjectBase.h"
#include "velmo_lib_export.h"

// A named object with a notification counter.
class VELMO_LIB_EXPORT NotificationBase : public ObjectBase
{
    Q_OBJECT
    Q_PROPERTY(int notificationCount READ notificationCount WRITE setNotificationCount NOTIFY notificationCountChanged)

public:
    explicit NotificationBase(QObject* parent = nullptr) : ObjectBase(parent) {}

    int notificationCount() const { return m_notificationCount; }
    void setNotificationCount(int count)
    {
        if (m_notificationCount == count)
            return;
        m_notificationCount = count;
        emit notificationCountChanged();
    }

signals:
    void notificationCountChanged();

private:
    qint32 m_notificationCount = 0;
};

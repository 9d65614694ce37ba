#pragma once

#include "core/objects/Alert.h"
#include "core/objects/Notification.h"
#include "velmo_lib_export.h"

#include <QList>
#include <QObject>
#include <QReadWriteLock>

// The alert lines of a browser session, guarded by a lock so that any thread may
// add to them; adding a line raises the banner.
class VELMO_LIB_EXPORT Alerts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QList<Alert*> alerts READ alerts NOTIFY alertsChanged)
    Q_PROPERTY(Notification* notification READ notification CONSTANT)

public:
    explicit Alerts(QObject* parent = nullptr);

    QList<Alert*> alerts() const;
    Notification* notification() const { return m_notification; }
    void add(Alert* alert, const QString& title, const QString& text);

public slots:
    void clear();

signals:
    void alertsChanged();

private:
    QList<Alert*> m_alerts;
    mutable QReadWriteLock m_lock;
    Notification* m_notification;
};

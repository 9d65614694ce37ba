#pragma once

#include <QObject>
#include <QVariantList>

// The Android devices attached to the machine. This form lists none.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(QObject* device READ device WRITE setDevice NOTIFY deviceChanged)

public:
    explicit DeviceManager(QObject* parent = nullptr);

    QVariantList devices() const { return {}; }
    QObject* device() const { return m_device; }
    void setDevice(QObject* device);

    Q_INVOKABLE void getDevices();

signals:
    void devicesChanged();
    void deviceChanged();

private:
    QObject* m_device = nullptr;
};

#pragma once

#include "shared/mirroring/AdbProcess.h"

#include <QList>
#include <QObject>
#include <QVariantList>

// One Android device attached in the ready state: its adb serial.
class Device : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)

public:
    Device(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}
    QString name() const { return m_name; }

private:
    QString m_name;
};

// The Android devices attached to the machine, listed with "adb devices".
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* device READ device WRITE setDevice NOTIFY deviceChanged)
    Q_PROPERTY(QVariantList devices READ devices WRITE setDevices NOTIFY devicesChanged)
    // Why the last listing found no device list: adb missing or failing; empty
    // after a listing that ran.
    Q_PROPERTY(QString listError READ listError NOTIFY listErrorChanged)

public:
    explicit DeviceManager(QObject* parent = nullptr);

    QVariantList devices() const;
    // Accepted from the views and ignored.
    void setDevices(const QVariantList&) {}
    QObject* device() const { return m_device; }
    // Stores the choice without notifying.
    void setDevice(QObject* device) { m_device = device; }
    QString listError() const { return m_listError; }

signals:
    void deviceChanged();
    void devicesChanged();
    void listErrorChanged();

public slots:
    // Starts a new listing; the result arrives through devicesChanged.
    void getDevices();

private slots:
    void handleAdbResult(AdbProcessImpl::ADB_EXEC_RESULT result);

private:
    void setListError(const QString& error);

    mirror::AdbProcess m_process;
    QList<Device*> m_devices;
    QObject* m_device = nullptr;
    QString m_listError;
};

#include "manager/devices/DeviceManager.h"

#include <QDebug>

DeviceManager::DeviceManager(QObject* parent) : QObject(parent)
{
    connect(&m_process, &mirror::AdbProcess::adbProcessResult, this, &DeviceManager::handleAdbResult);
}

QVariantList DeviceManager::devices() const
{
    QVariantList list;
    for (Device* device : m_devices)
        list.append(QVariant::fromValue<QObject*>(device));
    return list;
}

void DeviceManager::getDevices()
{
    m_device = nullptr;
    // Deferred, so that views still bound to them stay valid until the loop runs.
    for (Device* device : std::as_const(m_devices))
        device->deleteLater();
    m_devices.clear();
    m_process.execute(QString(), {QStringLiteral("devices")});
}

void DeviceManager::handleAdbResult(AdbProcessImpl::ADB_EXEC_RESULT result)
{
    switch (result) {
    case AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS:
        if (!m_process.arguments().contains(QStringLiteral("devices")))
            return;
        for (const QString& serial : m_process.getDevicesSerialFromStdOut())
            m_devices.append(new Device(serial, this));
        emit devicesChanged();
        return;
    case AdbProcessImpl::ADB_RESULT_START_ERROR:
    case AdbProcessImpl::ADB_RESULT_EXEC_ERROR:
        qWarning() << "[DeviceManager] ADB command error.";
        return;
    case AdbProcessImpl::ADB_RESULT_MISSING_PROGRAM:
        qWarning() << "[DeviceManager] ADB not found!";
        return;
    case AdbProcessImpl::ADB_RESULT_STARTED:
        return;
    }
}

/*
 * Runs adb's device listing and turns each serial it prints into a Device object owned by the
 * manager. getDevices empties the list and starts the process; handleAdbResult later fills the
 * list or records an error, and in both cases emits devicesChanged, by which views learn that the
 * old list is gone.
 */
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
    // Cleared first, since the chosen object may be one of those about to be deleted.
    // deviceChanged is not emitted for it.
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
        // A success of any other command must not add serials to the list.
        if (!m_process.arguments().contains(QStringLiteral("devices")))
            return;
        for (const QString& serial : m_process.getDevicesSerialFromStdOut())
            m_devices.append(new Device(serial, this));
        // An empty text withdraws the error of an earlier listing; setListError notifies only on a
        // change.
        setListError(QString());
        emit devicesChanged();
        return;
    case AdbProcessImpl::ADB_RESULT_START_ERROR:
    case AdbProcessImpl::ADB_RESULT_EXEC_ERROR: {
        const QString reason = m_process.getErrorOut().trimmed();
        qWarning().noquote() << "[DeviceManager] ADB command error." << reason;
        setListError(reason.isEmpty() ? tr("adb could not list the devices.")
                                      : tr("adb could not list the devices: %1").arg(reason));
        emit devicesChanged();
        return;
    }
    case AdbProcessImpl::ADB_RESULT_MISSING_PROGRAM:
        qWarning() << "[DeviceManager] ADB not found!";
        setListError(tr("adb was not found (%1). Install Android's adb to list and acquire devices.")
                         .arg(AdbProcessImpl::getAdbPath()));
        emit devicesChanged();
        return;
    // Only announces the launch; the list waits for a later result.
    case AdbProcessImpl::ADB_RESULT_STARTED:
        return;
    }
}

void DeviceManager::setListError(const QString& error)
{
    if (m_listError == error)
        return;
    m_listError = error;
    emit listErrorChanged();
}

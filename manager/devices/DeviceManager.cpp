#include "manager/devices/DeviceManager.h"

#include <QDebug>

DeviceManager::DeviceManager(QObject* parent) : QObject(parent) {}

void DeviceManager::setDevice(QObject* device)
{
    if (m_device == device)
        return;
    m_device = device;
    emit deviceChanged();
}

void DeviceManager::getDevices()
{
    qWarning() << "Android device listing is not available in this version";
    emit devicesChanged();
}

/*
 * Keeps one mirroring session per serial, from connection request to deletion. connectDevice()
 * creates a session, wires its signals to this object and stores it; sessions then leave the map
 * either on request, by direct deletion, or through their own failure and disconnect signals, by
 * deferred deletion. The map holds guarded pointers, so code here checks a looked-up session for
 * null before using it. Construction and destruction also bracket the demuxer's global setup.
 */
#include "shared/mirroring/DeviceManage.h"

#include "shared/mirroring/Demuxer.h"

#include <QDebug>

namespace mirror {

IDeviceManage& IDeviceManage::getInstance()
{
    // Built on the first call and destroyed at process exit, which is when Demuxer::deInit() runs
    // for it.
    static DeviceManage instance;
    return instance;
}

DeviceManage::DeviceManage(QObject* parent) : IDeviceManage(parent)
{
    Demuxer::init();
}

DeviceManage::~DeviceManage()
{
    Demuxer::deInit();
}

bool DeviceManage::connectDevice(DeviceParams params)
{
    if (params.serial.trimmed().isEmpty())
        return false;
    if (m_devices.contains(params.serial))
        return false;
    if (m_devices.size() > MaxConnections) {
        qInfo("over the maximum number of connections");
        return false;
    }
    // Copied first, because params is moved into the session on the next line.
    const QString serial = params.serial;
    auto* device = new Device(std::move(params));
    connect(device, &Device::deviceConnected, this, &DeviceManage::onDeviceConnected);
    connect(device, &Device::deviceDisconnected, this, &DeviceManage::onDeviceDisconnected);
    connect(device, &Device::recordingFailed, this, &IDeviceManage::recordingFailed);
    connect(device, &Device::controlChannelRefused, this, &IDeviceManage::controlChannelRefused);
    if (!device->connectDevice()) {
        delete device;
        return false;
    }
    // Stored only after a successful start, so the failure path above can delete the session
    // without touching the map.
    m_devices[serial] = device;
    return true;
}

bool DeviceManage::disconnectDevice(const QString& serial)
{
    if (serial.isEmpty() || !m_devices.contains(serial))
        return false;
    QPointer<IDevice> device = m_devices.value(serial);
    // The guard is null when the session was destroyed elsewhere; the stale entry is dropped so
    // that the serial can connect again.
    if (!device) {
        m_devices.remove(serial);
        return false;
    }
    delete device.data();
    // A session deleted before it had started reports nothing: its entry goes
    // here, so the device can be connected again.
    m_devices.remove(serial);
    return true;
}

void DeviceManage::disconnectAllDevice()
{
    // The walk uses a copy, because entries leave m_devices inside the loop.
    const QMap<QString, QPointer<IDevice>> devices = m_devices;
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value())
            delete it.value().data();
        m_devices.remove(it.key());
    }
}

QPointer<IDevice> DeviceManage::getDevice(const QString& serial)
{
    return m_devices.value(serial);
}

// Tries ports 27183 to 28182 and returns the first that no live session claims as its reverse
// port, or 0 when all are claimed. It asks only the sessions, not the operating system.
quint16 DeviceManage::getFreePort()
{
    for (quint32 port = m_localPortStart; port < quint32(m_localPortStart) + MaxConnections; ++port) {
        bool claimed = false;
        for (const QPointer<IDevice>& device : std::as_const(m_devices)) {
            if (device && device->isReversePort(quint16(port))) {
                claimed = true;
                break;
            }
        }
        if (!claimed)
            return quint16(port);
    }
    return 0;
}

void DeviceManage::onDeviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size)
{
    // Emitted before the removal, so listeners can still find the session through getDevice().
    emit deviceConnected(success, serial, deviceName, size);
    if (!success)
        removeDevice(serial);
}

void DeviceManage::onDeviceDisconnected(QString serial)
{
    emit deviceDisconnected(serial);
    removeDevice(serial);
}

void DeviceManage::removeDevice(const QString& serial)
{
    if (serial.isEmpty() || !m_devices.contains(serial))
        return;
    QPointer<IDevice> device = m_devices.take(serial);
    // Deferred, because this runs inside a signal of the session itself; a direct delete would
    // destroy the sender during its own emit.
    if (device)
        device->deleteLater();
}

} // namespace mirror

/*
 * Splits session management into an interface, which callers reach through getInstance(), and the
 * one class that implements it. Requests go in through the virtual methods, and results come back
 * as signals that carry the serial, since one object reports for all sessions.
 */
#pragma once

#include "shared/mirroring/Device.h"
#include "shared/mirroring/DeviceParams.h"

#include <QMap>
#include <QObject>
#include <QPointer>

namespace mirror {

// The process-wide owner of the mirroring sessions, keyed by adb serial.
class IDeviceManage : public QObject
{
    Q_OBJECT

public:
    static IDeviceManage& getInstance();

    // False means that no session was kept; true means only that the start succeeded, and
    // deviceConnected brings the outcome.
    virtual bool connectDevice(DeviceParams params) = 0;
    virtual bool disconnectDevice(const QString& serial) = 0;
    virtual void disconnectAllDevice() = 0;
    // Null for an unknown serial. The pointer also turns null when the session is deleted, so
    // callers test it before each use.
    virtual QPointer<IDevice> getDevice(const QString& serial) = 0;

signals:
    void deviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size);
    void deviceDisconnected(QString serial);
    void recordingFailed(const QString& serial, const QString& recordFilePath);
    void controlChannelRefused(const QString& serial, const QString& reason);

protected:
    explicit IDeviceManage(QObject* parent = nullptr) : QObject(parent) {}
};

class DeviceManage : public IDeviceManage
{
    Q_OBJECT

public:
    // The limit: a connection is refused while more entries than this exist.
    static constexpr int MaxConnections = 1000;

    explicit DeviceManage(QObject* parent = nullptr);
    ~DeviceManage() override;

    bool connectDevice(DeviceParams params) override;
    bool disconnectDevice(const QString& serial) override;
    void disconnectAllDevice() override;
    QPointer<IDevice> getDevice(const QString& serial) override;
    quint16 getFreePort();

private slots:
    void onDeviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size);
    void onDeviceDisconnected(QString serial);

private:
    void removeDevice(const QString& serial);

    // An entry may outlive its session and then holds a null pointer.
    QMap<QString, QPointer<IDevice>> m_devices;
    quint16 m_localPortStart = 27183;
};

} // namespace mirror

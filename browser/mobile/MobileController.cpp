/*
 * Prepares mirroring for one mobile acquisition and then turns screenshot and end requests into
 * calls on the device registry and the MirrorManager. Construction sets the adb path before the
 * manager exists and the graphics API before a window does. Later calls find their device through
 * addressedSerial().
 */
#include "browser/mobile/MobileController.h"

#include "browser/mobile/MirrorItem.h"
#include "browser/mobile/MirrorManager.h"
#include "core/services/ServiceSettings.h"
#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/DeviceManage.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGRendererInterface>

MobileController::MobileController(QQmlApplicationEngine* engine, const QString& deviceSerial,
                                   const QString& recordPath, QObject* parent)
    : QObject(parent), m_deviceSerial(deviceSerial)
{
    // The session and the manager run the same adb; QUORVEX_MIRROR_ADB_PATH still wins.
    mirror::AdbProcess::setAdbPath(ServiceSettings::value(ServiceSettings::AdbProgram));
    // Qt Quick takes this choice only before the first QQuickWindow is created, so the controller
    // has to be constructed ahead of the mobile window.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    qmlRegisterType<MirrorItem>("MirrorItem", 1, 0, "MirrorItem");
    m_manager = new MirrorManager(deviceSerial, recordPath, this);
    // The controller is the context object, so the connection ends with it and the captured this
    // cannot dangle.
    connect(&mirror::IDeviceManage::getInstance(), &mirror::IDeviceManage::recordingFailed, this,
            [this](const QString& serial, const QString& recordFilePath) {
                Q_UNUSED(serial)
                m_failedRecordings.append(recordFilePath);
                emit recordingFailed(recordFilePath);
            });
    connect(&mirror::IDeviceManage::getInstance(), &mirror::IDeviceManage::controlChannelRefused, this,
            &MobileController::deviceSessionRefused);
    // Without an engine the manager still works but QML cannot see it.
    if (engine)
        engine->rootContext()->setContextProperty(QStringLiteral("MirrorManager"), m_manager);
}

MobileController::~MobileController() = default;

QString MobileController::addressedSerial() const
{
    const QString connected = m_manager ? m_manager->connectedSerial() : QString();
    return connected.isEmpty() ? m_deviceSerial.trimmed() : connected;
}

void MobileController::screenshot(const QString& path)
{
    // A QPointer tests false when the registry has no such device, and the request then does
    // nothing.
    QPointer<mirror::IDevice> device = mirror::IDeviceManage::getInstance().getDevice(addressedSerial());
    if (device)
        device->screenshot(path);
}

void MobileController::end()
{
    if (!m_manager)
        return;
    // Read before the manager is touched, so that the serial is the one in use when the end was
    // requested.
    const QString serial = addressedSerial();
    m_manager->stopListing();
    m_manager->disconnectFromDevice(serial);
}

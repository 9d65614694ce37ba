/*
 * Manages one mirrored device at a time: it finds it through adb, opens its session with the
 * user's settings and attaches a MirrorItem to it. The first listDevices() call starts a repeating
 * timer that polls until a connection succeeds. connectToDevice() only starts a session; the
 * outcome arrives later through the registry's signals, which update the connection flags and with
 * them the timer. The settings are loaded on construction and written back on destruction.
 */
#include "browser/mobile/MirrorManager.h"

#include "browser/mobile/MirrorItem.h"
#include "shared/mirroring/DeviceManage.h"
#include "shared/mirroring/MirrorConfig.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRandomGenerator>

// The last entry of m_maxSizeArray has to stay the one without a limit, since maxSizeValue()
// returns 0 for it. The recordPath argument is the file for the device recording and is separate
// from the user setting behind setRecordPath().
MirrorManager::MirrorManager(const QString& serial, const QString& recordPath, QObject* parent)
    : QObject(parent), m_maxSizeArray{QStringLiteral("640"),  QStringLiteral("720"),  QStringLiteral("1080"),
                                      QStringLiteral("1280"), QStringLiteral("1920"), QStringLiteral("original")},
      m_availableBitRatesUnits{QStringLiteral("Mbps"), QStringLiteral("Kbps")},
      m_availableOrientations{QStringLiteral("no lock"), QStringLiteral("0"), QStringLiteral("90"),
                              QStringLiteral("180"), QStringLiteral("270")},
      m_serial(serial), m_recordFilePath(recordPath)
{
    connect(&m_adb, &mirror::AdbProcess::adbProcessResult, this, &MirrorManager::handleAdbResult);
    mirror::IDeviceManage& registry = mirror::IDeviceManage::getInstance();
    connect(&registry, &mirror::IDeviceManage::deviceConnected, this, &MirrorManager::onDeviceConnected);
    connect(&registry, &mirror::IDeviceManage::deviceDisconnected, this, &MirrorManager::onDeviceDisconnected);
    connect(&m_listTimer, &QTimer::timeout, this, &MirrorManager::listDevices);
    m_listTimer.setInterval(ListIntervalMs);
    m_listTimer.setSingleShot(false);
    // Runs through the setters, so their signals fire before a caller has had a chance to connect
    // to them.
    updateBootConfig(true);
}

MirrorManager::~MirrorManager()
{
    updateBootConfig(false);
}

// The path is worked out once, on the first call; later changes to the environment variable have
// no effect. The variable counts only if it names an existing file, otherwise the path next to the
// executable is returned unchecked. The application object has to exist by then.
QString MirrorManager::getServerPath()
{
    static const QString path = [] {
        const QString configured = QString::fromLocal8Bit(qgetenv(mirror::environment::ServerPath));
        if (!configured.isEmpty() && QFileInfo(configured).isFile())
            return configured;
        return QCoreApplication::applicationDirPath() + QStringLiteral("/mirror-server");
    }();
    return path;
}

// Loads the settings when load is true, otherwise saves them. A new setting has to be added to
// both halves, or it will not survive a restart.
void MirrorManager::updateBootConfig(bool load)
{
    MirrorConfig& config = MirrorConfig::getInstance();
    if (load) {
        const MirrorUserBootConfig boot = config.getUserBootConfig();
        // The stored rate is in bits per second and is split into number and unit: 8000000 becomes
        // 8 Mbps, while 2500000 is not a whole number of megabits and becomes 2500 Kbps. For 0
        // only the unit is set and the current number stays.
        if (boot.bitRate == 0) {
            setBitRateUnits(QStringLiteral("Mbps"));
        } else if (boot.bitRate % 1000000 != 0) {
            setBitRateNumeric(boot.bitRate / 1000);
            setBitRateUnits(QStringLiteral("Kbps"));
        } else {
            setBitRateNumeric(boot.bitRate / 1000000);
            setBitRateUnits(QStringLiteral("Mbps"));
        }
        setMaxSizeIndex(boot.maxSizeIndex);
        setRecordFormatIndex(boot.recordFormatIndex);
        setRecordPath(boot.recordPath);
        setLockOrientationIndex(boot.lockOrientationIndex);
        setFramelessWindow(boot.framelessWindow);
        setRecordScreen(boot.recordScreen);
        setRecordBackground(boot.recordBackground);
        setReverseConnect(boot.reverseConnect);
        setShowFPS(boot.showFPS);
        setWindowOnTop(boot.windowOnTop);
        setAutoOffScreen(boot.autoOffScreen);
        setKeepAlive(boot.keepAlive);
        setSimpleMode(boot.simpleMode);
        setAutoUpdateDevice(boot.autoUpdateDevice);
        setShowToolbar(boot.showToolbar);
        return;
    }
    // Starts from a fresh object, so a field that is not copied here goes to the config with its
    // default. bitRateValue() joins number and unit again: 2500 Kbps gives 2500000.
    MirrorUserBootConfig boot;
    boot.recordPath = m_recordPathSetting;
    boot.bitRate = bitRateValue();
    boot.maxSizeIndex = m_maxSizeIndex;
    boot.recordFormatIndex = m_recordFormatIndex;
    boot.lockOrientationIndex = m_lockOrientationIndex;
    boot.recordScreen = m_recordScreen;
    boot.recordBackground = m_recordBackground;
    boot.reverseConnect = m_reverseConnect;
    boot.showFPS = m_showFPS;
    boot.windowOnTop = m_windowOnTop;
    boot.autoOffScreen = m_autoOffScreen;
    boot.framelessWindow = m_framelessWindow;
    boot.keepAlive = m_keepAlive;
    boot.simpleMode = m_simpleMode;
    boot.autoUpdateDevice = m_autoUpdateDevice;
    boot.showToolbar = m_showToolbar;
    config.setUserBootConfig(boot);
}

// Turns the chosen index into a pixel limit, with 0 standing for none: index 2 gives 1080, index 5
// or above gives 0, and a negative index falls back to the first entry, 640.
quint16 MirrorManager::maxSizeValue() const
{
    // Also keeps at() below within the list, since an index past the end returns here.
    if (m_maxSizeIndex >= m_maxSizeArray.size() - 1)
        return 0;
    const QString entry = m_maxSizeIndex < 0 ? m_maxSizeArray.first() : m_maxSizeArray.at(m_maxSizeIndex);
    bool ok = false;
    const quint16 value = entry.toUShort(&ok, 10);
    return ok ? value : 0;
}

// Any unit other than "Mbps" counts as Kbps. The product is an unsigned 32-bit value, so 4294 Mbps
// is the largest whole number of megabits it can hold.
quint32 MirrorManager::bitRateValue() const
{
    return m_bitRateNumeric * (m_bitRateUnits == QLatin1String("Mbps") ? 1000000u : 1000u);
}

void MirrorManager::listDevices()
{
    // Comes first so that the opening call starts the polling even if adb is busy; the next tick
    // then tries again.
    updateListTimer();
    if (m_adb.isRuning()) {
        qWarning() << "[MirrorManager] ADB is busy, cannot list devices yet.";
        return;
    }
    m_adb.execute(QString(), {QStringLiteral("devices")});
}

// Ends polling for good: with the flag set, later updateListTimer() calls keep the timer off.
void MirrorManager::stopListing()
{
    m_listingEnded = true;
    m_listTimer.stop();
}

void MirrorManager::updateListTimer()
{
    // Only until the first connection: a second one would write the device
    // recording again from its start.
    const bool wanted = !m_listingEnded && !m_connected && !m_everConnected;
    // start() on a running timer would begin its interval anew, and listDevices() comes through
    // here on each tick, hence the test.
    if (wanted && !m_listTimer.isActive())
        m_listTimer.start();
    else if (!wanted)
        m_listTimer.stop();
}

void MirrorManager::handleAdbResult(mirror::AdbProcess::ADB_EXEC_RESULT result)
{
    switch (result) {
    case AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS:
        // The same process object also runs the uninstall command, so the arguments tell whether
        // this output is a device list.
        if (m_adb.arguments().contains(QStringLiteral("devices"))) {
            m_devicesList = m_adb.getDevicesSerialFromStdOut();
            emit devicesListChanged();
        }
        break;
    case AdbProcessImpl::ADB_RESULT_START_ERROR:
    case AdbProcessImpl::ADB_RESULT_EXEC_ERROR:
        qWarning() << "[MirrorManager] ADB command error." << int(result);
        // Reached for any failed adb command, so a failing device listing also ends the connecting
        // state.
        setCurrentlyConnecting(false);
        break;
    case AdbProcessImpl::ADB_RESULT_MISSING_PROGRAM:
        qWarning() << "[MirrorManager] ADB not found!";
        setCurrentlyConnecting(false);
        break;
    case AdbProcessImpl::ADB_RESULT_STARTED:
        break;
    }
}

void MirrorManager::setCurrentDevice(MirrorItem* item)
{
    if (m_currentDevice == item)
        return;
    m_currentDevice = item;
    emit currentDeviceChanged();
}

// Uses the serial given at construction, or the listed device if there is exactly one. With none
// or several listed it gives up, because it could not tell which one is meant.
void MirrorManager::connectToDevice(MirrorItem* item)
{
    if (!item) {
        qWarning() << "[MirrorManager] Invalid MirrorItem pointer!";
        return;
    }
    QString serial = m_serial.trimmed();
    if (serial.isEmpty() && m_devicesList.size() == 1)
        serial = m_devicesList.first();
    if (serial.isEmpty()) {
        qWarning() << "[MirrorManager] No mobile device serial available.";
        setCurrentlyConnecting(false);
        return;
    }
    // The previous session is closed first. This has to come before setCurrentlyConnecting(true),
    // because disconnectFromDevice() sets that flag to false.
    if (m_currentDevice)
        disconnectFromDevice(m_currentDevice->serial());
    setCurrentlyConnecting(true);

    MirrorConfig& config = MirrorConfig::getInstance();
    mirror::DeviceParams params;
    params.serial = serial;
    params.localServerPath = getServerPath();
    params.remoteServerPath = config.getServerPath();
    params.maxSize = maxSizeValue();
    params.bitRate = bitRateValue();
    params.maxFps = quint32(config.getMaxFps());
    params.preferReverseTunnel = m_reverseConnect;
    // Index 0 means no lock; the others map to angles in steps of 90, so index 1 gives 0 and index
    // 4 gives 270.
    if (m_lockOrientationIndex > 0) {
        params.captureOrientationLock = 1;
        params.captureOrientation = (m_lockOrientationIndex - 1) * 90;
    }
    params.stayAwake = m_keepAlive;
    params.serverVersion = config.getServerVersion();
    params.logLevel = QStringLiteral("verbose");
    params.codecOptions = config.getCodecOptions();
    params.codecName = config.getCodecName();
    // The upper bound is exclusive, so the value lies between 1 and 9999.
    params.scid = quint32(QRandomGenerator::global()->bounded(1, 10000));
    params.recordFilePath = m_recordFilePath;
    // Recording depends only on the file path from the constructor; the user's m_recordScreen
    // setting is not consulted here.
    params.recordEnabled = !m_recordFilePath.isEmpty();
    params.pushFilePath = config.getPushFilePath();
    params.screenOffOnStart = m_autoOffScreen;
    params.displayEnabled = true;
    params.renderExpiredFrames = config.getRenderExpiredFrames() != 0;
    params.keyMapScript = QString();

    // A true result means the attempt has started, not that the device is connected, so the
    // connecting flag stays set until onDeviceConnected() runs.
    if (!mirror::IDeviceManage::getInstance().connectDevice(params)) {
        qWarning().noquote() << "[MirrorManager] Failed to start device connection for" << serial;
        setCurrentlyConnecting(false);
        return;
    }
    // onDeviceConnected() compares its serial with this one and attaches the item stored here.
    // m_connected stays false until then.
    m_connectionSerial = serial;
    m_connected = false;
    setCurrentDevice(item);
}

void MirrorManager::onDeviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size)
{
    Q_UNUSED(deviceName)
    Q_UNUSED(size)
    setCurrentlyConnecting(false);
    if (!success) {
        qWarning().noquote() << "[MirrorManager] Device" << serial << "failed to connect.";
        return;
    }
    if (m_currentDevice) {
        QPointer<mirror::IDevice> device = mirror::IDeviceManage::getInstance().getDevice(serial);
        if (device) {
            // The session receives plain pointers to the item. The item removes itself in its
            // destructor by looking up the session under its own serial, so setSerial() has to go
            // along with the registration.
            device->setUserData(m_currentDevice.data());
            device->registerDeviceObserver(m_currentDevice.data());
            m_currentDevice->setSerial(serial);
            qDebug().noquote() << "[MirrorManager] Device connected:" << serial;
        }
    }
    // The registry is shared, so its signal may concern another device; only this manager's own
    // connection changes the flags.
    if (serial == m_connectionSerial) {
        m_connected = true;
        // Unlike m_connected, this is not reset on disconnect, which keeps updateListTimer() from
        // resuming the polling.
        m_everConnected = true;
    }
    updateListTimer();
    emit deviceConnected(serial);
    m_audioOutput.start(serial, AudioPort);
}

// Stops the audio before the package named by AudioPackage is uninstalled. The local state is
// reset even if the registry reports that nothing was disconnected.
void MirrorManager::disconnectFromDevice(QString serial)
{
    m_audioOutput.stop();
    // Without a serial adb would pick whichever device it finds.
    if (!serial.trimmed().isEmpty())
        m_adb.execute(serial, {QStringLiteral("uninstall"), QLatin1String(AudioPackage)});
    if (mirror::IDeviceManage::getInstance().disconnectDevice(serial))
        qDebug().noquote() << "[MirrorManager] Disconnect requested for" << serial;
    else
        qWarning() << "[MirrorManager] No device was disconnected (maybe not found?).";
    if (m_currentDevice && m_currentDevice->serial() == serial)
        setCurrentDevice(nullptr);
    // Disconnecting some other serial leaves this manager's connection record untouched.
    if (serial == m_connectionSerial) {
        m_connectionSerial.clear();
        m_connected = false;
    }
    setCurrentlyConnecting(false);
    updateListTimer();
}

void MirrorManager::disconnectFromDevice()
{
    if (m_currentDevice)
        disconnectFromDevice(m_currentDevice->serial());
}

// Handles the registry's notice that a session has ended, whichever side ended it. The resets are
// conditional, so it does no harm if disconnectFromDevice() has already done them.
void MirrorManager::onDeviceDisconnected(const QString& serial)
{
    qDebug().noquote() << "[MirrorManager] Device disconnected:" << serial;
    if (m_currentDevice && m_currentDevice->serial() == serial)
        setCurrentDevice(nullptr);
    if (serial == m_connectionSerial) {
        m_connectionSerial.clear();
        m_connected = false;
    }
    updateListTimer();
    emit deviceDisconnected(serial);
}

// Defines a setter that does nothing for an equal value, which also stops two-way bindings from
// looping. The member is assigned before the signal, so listeners read the new value. The class
// has to declare a signal called name followed by Changed.
#define MIRROR_MANAGER_SETTER(type, name, member, setter)                                                              \
    void MirrorManager::setter(type val)                                                                               \
    {                                                                                                                  \
        if (member == val)                                                                                             \
            return;                                                                                                    \
        member = val;                                                                                                  \
        emit name##Changed();                                                                                          \
    }

// For example, this line defines setCurrentlyConnecting(bool), which emits
// currentlyConnectingChanged(). None of these setters checks ranges, so users of an index such as
// maxSizeValue() have to cope with any int.
MIRROR_MANAGER_SETTER(bool, currentlyConnecting, m_currentlyConnecting, setCurrentlyConnecting)
MIRROR_MANAGER_SETTER(quint32, bitRateNumeric, m_bitRateNumeric, setBitRateNumeric)
MIRROR_MANAGER_SETTER(QString, bitRateUnits, m_bitRateUnits, setBitRateUnits)
MIRROR_MANAGER_SETTER(int, maxSizeIndex, m_maxSizeIndex, setMaxSizeIndex)
MIRROR_MANAGER_SETTER(int, recordFormatIndex, m_recordFormatIndex, setRecordFormatIndex)
MIRROR_MANAGER_SETTER(QString, recordPath, m_recordPathSetting, setRecordPath)
MIRROR_MANAGER_SETTER(int, lockOrientationIndex, m_lockOrientationIndex, setLockOrientationIndex)
MIRROR_MANAGER_SETTER(bool, framelessWindow, m_framelessWindow, setFramelessWindow)
MIRROR_MANAGER_SETTER(bool, recordScreen, m_recordScreen, setRecordScreen)
MIRROR_MANAGER_SETTER(bool, recordBackground, m_recordBackground, setRecordBackground)
MIRROR_MANAGER_SETTER(bool, reverseConnect, m_reverseConnect, setReverseConnect)
MIRROR_MANAGER_SETTER(bool, showFPS, m_showFPS, setShowFPS)
MIRROR_MANAGER_SETTER(bool, windowOnTop, m_windowOnTop, setWindowOnTop)
MIRROR_MANAGER_SETTER(bool, autoOffScreen, m_autoOffScreen, setAutoOffScreen)
MIRROR_MANAGER_SETTER(bool, keepAlive, m_keepAlive, setKeepAlive)
MIRROR_MANAGER_SETTER(bool, simpleMode, m_simpleMode, setSimpleMode)
MIRROR_MANAGER_SETTER(bool, autoUpdateDevice, m_autoUpdateDevice, setAutoUpdateDevice)
MIRROR_MANAGER_SETTER(bool, showToolbar, m_showToolbar, setShowToolbar)

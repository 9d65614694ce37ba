/*
 * Presents device mirroring to QML as one QObject: stream settings are properties with a getter, a
 * setter slot and a change signal, each backed by a private member. Device serials come out as a
 * list, a MirrorItem goes in through connectToDevice(), and connects and disconnects are announced
 * by signals that carry the serial. MobileController creates the object and publishes it to the
 * QML context. At the end of a session it calls stopListing() first and then
 * disconnectFromDevice() with the serial.
 */
#pragma once

#include "browser/mobile/AudioOutput.h"
#include "shared/mirroring/AdbProcess.h"

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QStringList>
#include <QTimer>

class MirrorItem;

// The notify signal's name is pasted together from the property's name: for showFPS the macro
// expects a getter showFPS(), the setter given as third argument and a signal showFPSChanged().
// Renaming a property therefore means renaming getter and signal with it, and the QML that uses
// it.
#define MIRROR_MANAGER_PROPERTY(type, name, setter) Q_PROPERTY(type name READ name WRITE setter NOTIFY name##Changed)

// What the mobile window uses of the device mirroring: the attached devices,
// the connection of one into a MirrorItem, its sound, and the stream settings
// kept in the user configuration.
class MirrorManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("QML.Element", "auto")
    Q_CLASSINFO("QML.Singleton", "true")
    Q_PROPERTY(QStringList maxSizeArray READ maxSizeArray CONSTANT)
    Q_PROPERTY(QStringList devicesList READ devicesList NOTIFY devicesListChanged)
    Q_PROPERTY(MirrorItem* currentDevice READ currentDevice NOTIFY currentDeviceChanged)
    MIRROR_MANAGER_PROPERTY(bool, currentlyConnecting, setCurrentlyConnecting)
    MIRROR_MANAGER_PROPERTY(quint32, bitRateNumeric, setBitRateNumeric)
    MIRROR_MANAGER_PROPERTY(QString, bitRateUnits, setBitRateUnits)
    MIRROR_MANAGER_PROPERTY(int, maxSizeIndex, setMaxSizeIndex)
    MIRROR_MANAGER_PROPERTY(int, recordFormatIndex, setRecordFormatIndex)
    MIRROR_MANAGER_PROPERTY(QString, recordPath, setRecordPath)
    MIRROR_MANAGER_PROPERTY(int, lockOrientationIndex, setLockOrientationIndex)
    MIRROR_MANAGER_PROPERTY(bool, framelessWindow, setFramelessWindow)
    MIRROR_MANAGER_PROPERTY(bool, recordScreen, setRecordScreen)
    MIRROR_MANAGER_PROPERTY(bool, recordBackground, setRecordBackground)
    MIRROR_MANAGER_PROPERTY(bool, reverseConnect, setReverseConnect)
    MIRROR_MANAGER_PROPERTY(bool, showFPS, setShowFPS)
    MIRROR_MANAGER_PROPERTY(bool, windowOnTop, setWindowOnTop)
    MIRROR_MANAGER_PROPERTY(bool, autoOffScreen, setAutoOffScreen)
    MIRROR_MANAGER_PROPERTY(bool, keepAlive, setKeepAlive)
    MIRROR_MANAGER_PROPERTY(bool, simpleMode, setSimpleMode)
    MIRROR_MANAGER_PROPERTY(bool, autoUpdateDevice, setAutoUpdateDevice)
    MIRROR_MANAGER_PROPERTY(bool, showToolbar, setShowToolbar)
    Q_PROPERTY(QStringList availableBitRatesUnits READ availableBitRatesUnits CONSTANT)
    Q_PROPERTY(QStringList availableOrientations READ availableOrientations CONSTANT)

public:
    // The local port of the device's sound, and the package of its audio app.
    static constexpr int AudioPort = 28200;
    static constexpr const char* AudioPackage = "com.rom1v.sndcpy";
    // Until a device has been connected the devices are listed this often.
    static constexpr int ListIntervalMs = 1000;

    // MobileController passes itself as parent, so the QObject tree deletes the manager together
    // with the controller.
    MirrorManager(const QString& serial, const QString& recordPath, QObject* parent = nullptr);
    ~MirrorManager() override;

    QStringList maxSizeArray() const { return m_maxSizeArray; }
    QStringList devicesList() const { return m_devicesList; }
    // Null when no item is set and also after the item was destroyed, because the QPointer clears
    // itself; callers have to test the result.
    MirrorItem* currentDevice() const { return m_currentDevice.data(); }
    bool currentlyConnecting() const { return m_currentlyConnecting; }
    quint32 bitRateNumeric() const { return m_bitRateNumeric; }
    QString bitRateUnits() const { return m_bitRateUnits; }
    int maxSizeIndex() const { return m_maxSizeIndex; }
    int recordFormatIndex() const { return m_recordFormatIndex; }
    // Returns the setting in m_recordPathSetting, the member behind the recordPath property.
    // m_recordFilePath is a separate member and is not exposed by a getter.
    QString recordPath() const { return m_recordPathSetting; }
    int lockOrientationIndex() const { return m_lockOrientationIndex; }
    bool framelessWindow() const { return m_framelessWindow; }
    bool recordScreen() const { return m_recordScreen; }
    bool recordBackground() const { return m_recordBackground; }
    bool reverseConnect() const { return m_reverseConnect; }
    bool showFPS() const { return m_showFPS; }
    bool windowOnTop() const { return m_windowOnTop; }
    bool autoOffScreen() const { return m_autoOffScreen; }
    bool keepAlive() const { return m_keepAlive; }
    bool simpleMode() const { return m_simpleMode; }
    bool autoUpdateDevice() const { return m_autoUpdateDevice; }
    bool showToolbar() const { return m_showToolbar; }
    QStringList availableBitRatesUnits() const { return m_availableBitRatesUnits; }
    QStringList availableOrientations() const { return m_availableOrientations; }

    // Answers for this manager's own AdbProcess member; adb processes run by other objects do not
    // count here.
    bool isAdbBusy() const { return m_adb.isRuning(); }
    static QString getServerPath();
    void updateBootConfig(bool load);
    // The serial of the device connected or being connected; empty when none.
    QString connectedSerial() const { return m_connectionSerial; }
    // No more listings: the session ends.
    void stopListing();

    // The stream values of a connection, from the properties (exposed for tests).
    quint16 maxSizeValue() const;
    // The return type limits the rate to 4294967295, so number and unit taken together have to
    // stay within that.
    quint32 bitRateValue() const;

signals:
    // A property's change signal is what makes QML bindings read the getter again; a value changed
    // without it leaves the window showing the old one.
    void devicesListChanged();
    void currentDeviceChanged();
    void currentlyConnectingChanged();
    void bitRateNumericChanged();
    void bitRateUnitsChanged();
    void maxSizeIndexChanged();
    void recordFormatIndexChanged();
    void recordPathChanged();
    void lockOrientationIndexChanged();
    void framelessWindowChanged();
    void recordScreenChanged();
    void recordBackgroundChanged();
    void reverseConnectChanged();
    void showFPSChanged();
    void windowOnTopChanged();
    void autoOffScreenChanged();
    void keepAliveChanged();
    void simpleModeChanged();
    void autoUpdateDeviceChanged();
    void showToolbarChanged();
    // These two belong to no property. They carry the serial, so a receiver need not ask the
    // manager which device was meant.
    void deviceConnected(QString serial);
    void deviceDisconnected(QString serial);

public slots:
    // Being public slots, these can be called from QML as well as connected to signals.
    void listDevices();
    void connectToDevice(MirrorItem* item);
    // Overloaded with the version without arguments: QML chooses by the number of arguments, and a
    // C++ connect by member pointer needs qOverload to name one of them.
    void disconnectFromDevice(QString serial);
    void disconnectFromDevice();
    // From here on the slots are the WRITE functions of the properties, so an assignment in QML
    // ends up in them. That includes currentlyConnecting, which QML can therefore set as well as
    // read.
    void setCurrentlyConnecting(bool val);
    void setBitRateNumeric(quint32 val);
    void setBitRateUnits(QString val);
    void setMaxSizeIndex(int val);
    void setRecordFormatIndex(int val);
    void setRecordPath(QString val);
    void setLockOrientationIndex(int val);
    void setFramelessWindow(bool val);
    void setRecordScreen(bool val);
    void setRecordBackground(bool val);
    void setReverseConnect(bool val);
    void setShowFPS(bool val);
    void setWindowOnTop(bool val);
    void setAutoOffScreen(bool val);
    void setKeepAlive(bool val);
    void setSimpleMode(bool val);
    void setAutoUpdateDevice(bool val);
    void setShowToolbar(bool val);

private:
    void handleAdbResult(mirror::AdbProcess::ADB_EXEC_RESULT result);
    void onDeviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size);
    void onDeviceDisconnected(const QString& serial);
    // The currentDevice property has no WRITE function, so QML can read the device but can replace
    // it only by way of the connecting slots.
    void setCurrentDevice(MirrorItem* item);
    // Lists again every second until a device has been connected.
    void updateListTimer();

    // The three lists are const and so can be filled only while the object is constructed. This is
    // what allows their properties to be CONSTANT and to do without a change signal.
    const QStringList m_maxSizeArray;
    const QStringList m_availableBitRatesUnits;
    const QStringList m_availableOrientations;
    QString m_serial;
    QString m_recordFilePath;
    QString m_connectionSerial;
    // Members are destroyed in reverse order of declaration, so the timer and the audio output are
    // gone before this adb object is. Keep it declared ahead of them.
    mirror::AdbProcess m_adb;
    AudioOutput m_audioOutput;
    // Watches the item without owning it: the item's lifetime is decided elsewhere, and this
    // becomes null when it ends.
    QPointer<MirrorItem> m_currentDevice;
    QTimer m_listTimer;
    QStringList m_devicesList;
    bool m_currentlyConnecting = false;
    bool m_connected = false;
    bool m_everConnected = false;
    bool m_listingEnded = false;
    // The settings from here on start as 0, false or an empty string, so a getter called before a
    // value has been set returns something defined.
    quint32 m_bitRateNumeric = 0;
    QString m_bitRateUnits;
    int m_maxSizeIndex = 0;
    int m_recordFormatIndex = 0;
    QString m_recordPathSetting;
    int m_lockOrientationIndex = 0;
    bool m_framelessWindow = false;
    bool m_recordScreen = false;
    bool m_recordBackground = false;
    bool m_reverseConnect = false;
    bool m_showFPS = false;
    bool m_windowOnTop = false;
    bool m_autoOffScreen = false;
    bool m_keepAlive = false;
    bool m_simpleMode = false;
    bool m_autoUpdateDevice = false;
    bool m_showToolbar = false;
};

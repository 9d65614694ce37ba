#pragma once

#include "shared/mirroring/DeviceParams.h"
#include "shared/mirroring/FileHandler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QSize>

#include <atomic>

class Controller;
class Decoder;
class Demuxer;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class Recorder;
class Server;
struct AVPacket;

namespace mirror {

class DeviceObserver;

// One mirroring session with one Android device, held by callers as a weak
// reference from the device registry.
class IDevice : public QObject
{
    Q_OBJECT

public:
    explicit IDevice(QObject* parent = nullptr) : QObject(parent) {}
    ~IDevice() override = default;

    virtual void setUserData(void* data) = 0;
    virtual void* getUserData() = 0;
    virtual void registerDeviceObserver(DeviceObserver* observer) = 0;
    virtual void deRegisterDeviceObserver(DeviceObserver* observer) = 0;
    virtual bool connectDevice() = 0;
    virtual void disconnectDevice() = 0;

    virtual void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize) = 0;
    virtual void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize) = 0;
    virtual void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize) = 0;

    virtual void postGoBack() = 0;
    virtual void postGoHome() = 0;
    virtual void postGoMenu() = 0;
    virtual void postAppSwitch() = 0;
    virtual void postPower() = 0;
    virtual void postVolumeUp() = 0;
    virtual void postVolumeDown() = 0;
    virtual void postCopy() = 0;
    virtual void postCut() = 0;
    virtual void setDisplayPower(bool on) = 0;
    virtual void expandNotificationPanel() = 0;
    virtual void collapsePanel() = 0;
    virtual void postBackOrScreenOn(bool down) = 0;
    virtual void postTextInput(QString& text) = 0;
    virtual void requestDeviceClipboard() = 0;
    virtual void setDeviceClipboard(bool pause = true) = 0;
    virtual void clipboardPaste() = 0;
    virtual void pushFileRequest(const QString& file, const QString& devicePath = QString()) = 0;
    virtual void installApkRequest(const QString& apkFile) = 0;

    virtual void screenshot(const QString& fileName) = 0;
    virtual void showTouch(bool show) = 0;
    virtual bool isReversePort(quint16 port) = 0;
    virtual const QString& getSerial() = 0;
    virtual void updateScript(QString script) = 0;
    virtual bool isCurrentCustomKeymap() = 0;

signals:
    void deviceConnected(bool success, const QString& serial, const QString& deviceName, const QSize& size);
    void deviceDisconnected(QString serial);
    // The device recording cannot be complete: it was not opened, a packet was
    // not written, nothing was recorded or the file was not finished.
    void recordingFailed(const QString& serial, const QString& recordFilePath);
    // The device sent what is no message of the control protocol (the reason
    // says what); the session ends.
    void controlChannelRefused(const QString& serial, const QString& reason);
};

class Device : public IDevice
{
    Q_OBJECT

public:
    explicit Device(DeviceParams params, QObject* parent = nullptr);
    ~Device() override;

    void setUserData(void* data) override;
    void* getUserData() override;
    void registerDeviceObserver(DeviceObserver* observer) override;
    void deRegisterDeviceObserver(DeviceObserver* observer) override;
    bool connectDevice() override;
    void disconnectDevice() override;

    void mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize) override;
    void keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize) override;

    void postGoBack() override;
    void postGoHome() override;
    void postGoMenu() override;
    void postAppSwitch() override;
    void postPower() override;
    void postVolumeUp() override;
    void postVolumeDown() override;
    void postCopy() override;
    void postCut() override;
    void setDisplayPower(bool on) override;
    void expandNotificationPanel() override;
    void collapsePanel() override;
    void postBackOrScreenOn(bool down) override;
    void postTextInput(QString& text) override;
    void requestDeviceClipboard() override;
    void setDeviceClipboard(bool pause = true) override;
    void clipboardPaste() override;
    void pushFileRequest(const QString& file, const QString& devicePath = QString()) override;
    void installApkRequest(const QString& apkFile) override;

    void screenshot(const QString& fileName) override;
    void showTouch(bool show) override;
    bool isReversePort(quint16 port) override;
    const QString& getSerial() override;
    void updateScript(QString script) override;
    bool isCurrentCustomKeymap() override;

private:
    void initSignals();
    void startServer();
    void onServerStarted(bool success, const QString& deviceName, const QSize& size);
    void onReadyRead();
    void refuseControlChannel(const QString& reason);
    void onConfigFrame(AVPacket* packet);
    void onFrame(AVPacket* packet);
    void onFileHandlerResult(FileHandler::FILE_HANDLER_RESULT processResult, bool isApk);
    void stopStreamReader();
    void finishRecording();
    template <typename Notify> void notifyObservers(Notify notify);

    QPointer<Server> m_server;
    bool m_started = false;
    QPointer<Decoder> m_decoder;
    QPointer<Controller> m_controller;
    QPointer<FileHandler> m_fileHandler;
    QPointer<Demuxer> m_stream;
    QPointer<Recorder> m_recorder;
    QElapsedTimer m_startTimeCount;
    DeviceParams m_params;
    QSet<DeviceObserver*> m_deviceObservers;
    void* m_userData = nullptr;
    // Set once the device broke the control protocol: nothing more is read.
    bool m_controlRefused = false;
    // A packet the recorder refused is lost to the recording.
    std::atomic<bool> m_recordingLostPacket{false};
};

} // namespace mirror

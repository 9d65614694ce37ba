#include "shared/mirroring/Device.h"

#include "core/util/CheckedSaveFile.h"
#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/Controller.h"
#include "shared/mirroring/Decoder.h"
#include "shared/mirroring/Demuxer.h"
#include "shared/mirroring/DeviceMsg.h"
#include "shared/mirroring/DeviceObserver.h"
#include "shared/mirroring/Recorder.h"
#include "shared/mirroring/Server.h"
#include "shared/mirroring/VideoSocket.h"

#include <QDebug>
#include <QImage>
#include <QTcpSocket>
#include <QTimer>

namespace {

// How long the stream reader may take to end by itself once the server is
// stopped, so that the stream's tail is still read, before its connection is
// shut down.
constexpr unsigned long StreamEndGraceMs = 1000;
// Waits past these are logged as failures.
constexpr unsigned long StreamStopLimitMs = 5000;
constexpr unsigned long RecorderStopLimitMs = 30000;
// The control bytes looked at in one go: four of the largest messages, so
// that each look takes in at least three of them.
constexpr qint64 ControlReadChunk = 4 * qint64(DeviceMsg::MaxSize);

} // namespace

namespace mirror {

Device::Device(DeviceParams params, QObject* parent) : IDevice(parent), m_params(std::move(params))
{
    if (m_params.displayEnabled) {
        m_decoder = new Decoder(
            [this](int width, int height, uint8_t* dataY, uint8_t* dataU, uint8_t* dataV, int linesizeY, int linesizeU,
                   int linesizeV) {
                notifyObservers([&](DeviceObserver* observer) {
                    observer->onFrame(width, height, dataY, dataU, dataV, linesizeY, linesizeU, linesizeV);
                });
            },
            this);
        m_fileHandler = new FileHandler(this);
        m_controller = new Controller(
            [this](const QByteArray& buffer) -> qint64 {
                if (!m_server || !m_server->getControlSocket())
                    return 0;
                return m_server->getControlSocket()->write(buffer.data(), buffer.length());
            },
            m_params.keyMapScript, this);
    } else if (!m_params.recordEnabled) {
        qCritical("not display must be recorded");
        return;
    }
    m_stream = new Demuxer(this);
    m_server = new Server(this);
    if (m_params.recordEnabled && !m_params.recordFilePath.trimmed().isEmpty())
        m_recorder = new Recorder(m_params.recordFilePath, this);
    initSignals();
}

Device::~Device()
{
    disconnectDevice();
}

void Device::initSignals()
{
    if (m_decoder) {
        connect(m_decoder, &Decoder::updateFPS, this, [this](quint32 fps) {
            notifyObservers([fps](DeviceObserver* observer) { observer->updateFPS(fps); });
        });
    }
    if (m_stream) {
        connect(m_stream, &Demuxer::onStreamStop, this, [this] {
            disconnectDevice();
            qDebug("stream thread stop");
        });
        connect(m_stream, &Demuxer::getFrame, this, &Device::onFrame, Qt::DirectConnection);
        connect(m_stream, &Demuxer::getConfigFrame, this, &Device::onConfigFrame, Qt::DirectConnection);
    }
    if (m_server) {
        connect(m_server, &Server::serverStarted, this, &Device::onServerStarted);
        connect(m_server, &Server::serverStoped, this, [this] {
            disconnectDevice();
            qDebug("server process stop");
        });
    }
    if (m_controller) {
        connect(m_controller, &Controller::grabCursor, this, [this](bool grab) {
            notifyObservers([grab](DeviceObserver* observer) { observer->grabCursor(grab); });
        });
    }
    if (m_fileHandler)
        connect(m_fileHandler, &FileHandler::fileHandlerResult, this, &Device::onFileHandlerResult);
}

template <typename Notify> void Device::notifyObservers(Notify notify)
{
    // A copy: an observer may deregister itself from its notice.
    const QSet<DeviceObserver*> observers = m_deviceObservers;
    for (DeviceObserver* observer : observers) {
        if (m_deviceObservers.contains(observer))
            notify(observer);
    }
}

void Device::setUserData(void* data)
{
    m_userData = data;
}

void* Device::getUserData()
{
    return m_userData;
}

void Device::registerDeviceObserver(DeviceObserver* observer)
{
    if (observer)
        m_deviceObservers.insert(observer);
}

void Device::deRegisterDeviceObserver(DeviceObserver* observer)
{
    m_deviceObservers.remove(observer);
}

bool Device::connectDevice()
{
    if (!m_server || m_started)
        return false;
    QTimer::singleShot(0, this, &Device::startServer);
    return true;
}

void Device::startServer()
{
    m_startTimeCount.start();
    Server::ServerParams params;
    params.serial = m_params.serial;
    params.localServerPath = m_params.localServerPath;
    params.remoteServerPath = m_params.remoteServerPath;
    params.tunnelPort = m_params.tunnelPort;
    params.maxSize = m_params.maxSize;
    params.bitRate = m_params.bitRate;
    params.maxFps = m_params.maxFps;
    params.preferReverseTunnel = m_params.preferReverseTunnel;
    params.captureOrientationLock = m_params.captureOrientationLock;
    params.captureOrientation = m_params.captureOrientation;
    params.stayAwake = m_params.stayAwake ? 1 : 0;
    params.serverVersion = m_params.serverVersion;
    params.logLevel = m_params.logLevel;
    params.codecOptions = m_params.codecOptions;
    params.codecName = m_params.codecName;
    params.scid = qint32(m_params.scid);
    params.crop = QString();
    params.control = true;
    if (m_server)
        m_server->start(params);
}

void Device::onServerStarted(bool success, const QString& deviceName, const QSize& size)
{
    m_started = success;
    emit deviceConnected(success, m_params.serial, deviceName, size);
    if (!success) {
        if (m_server)
            m_server->stop();
        qInfo("serverStarted end");
        return;
    }
    qInfo("server start finish in %ss", qUtf8Printable(QString::number(m_startTimeCount.elapsed() / 1000.0, 'g')));
    qInfo("serverStarted 01");
    if (m_recorder) {
        m_recorder->setFrameSize(size);
        qInfo("serverStarted 02");
        if (!m_recorder->open())
            qCritical("Could not open recorder");
        qInfo("serverStarted 03");
        m_recorder->startRecorder();
        qInfo("serverStarted 04");
    }
    qInfo("serverStarted 1");
    if (m_decoder)
        m_decoder->open();
    if (m_server && m_stream) {
        m_stream->installVideoSocket(m_server->removeVideoSocket());
        m_stream->setFrameSize(size);
        m_stream->startDecode();
    }
    if (m_server && m_server->getControlSocket()) {
        connect(m_server->getControlSocket(), &QTcpSocket::readyRead, this, &Device::onReadyRead);
        // What the device sent before this point announces no more bytes.
        QTimer::singleShot(0, this, &Device::onReadyRead);
    }
    if (m_params.screenOffOnStart && m_params.displayEnabled && m_controller)
        m_controller->setDisplayPower(false);
    qInfo("serverStarted success end");
    qInfo("serverStarted end");
}

void Device::onReadyRead()
{
    if (!m_server || m_controlRefused)
        return;
    QTcpSocket* socket = m_server->getControlSocket();
    if (!socket)
        return;
    // Every complete message is taken, also without a control channel to hand
    // it to, so that what stays buffered is less than one message.
    while (socket->bytesAvailable() > 0) {
        const QByteArray bytes = socket->peek(qMin(socket->bytesAvailable(), ControlReadChunk));
        DeviceMsg::Batch batch = DeviceMsg::takeMessages(bytes);
        if (batch.used > 0)
            socket->skip(batch.used);
        for (const std::unique_ptr<DeviceMsg>& message : batch.messages) {
            if (m_controller)
                m_controller->recvDeviceMsg(message.get());
        }
        if (!batch.refusal.isEmpty()) {
            refuseControlChannel(batch.refusal);
            return;
        }
        if (batch.used == 0)
            break;
    }
}

void Device::refuseControlChannel(const QString& reason)
{
    m_controlRefused = true;
    if (m_server && m_server->getControlSocket())
        disconnect(m_server->getControlSocket(), &QTcpSocket::readyRead, this, &Device::onReadyRead);
    qCritical().noquote() << QStringLiteral("control channel refused: %1").arg(reason);
    emit controlChannelRefused(m_params.serial, reason);
    // Not from inside the socket's own notice.
    QTimer::singleShot(0, this, &Device::disconnectDevice);
}

void Device::onConfigFrame(AVPacket* packet)
{
    if (m_recorder && !m_recorder->push(packet)) {
        m_recordingLostPacket = true;
        qCritical("Could not send config packet to recorder");
    }
}

void Device::onFrame(AVPacket* packet)
{
    if (m_decoder && !m_decoder->push(packet))
        qCritical("Could not send packet to decoder");
    if (m_recorder && !m_recorder->push(packet)) {
        m_recordingLostPacket = true;
        qCritical("Could not send packet to recorder");
    }
}

void Device::onFileHandlerResult(FileHandler::FILE_HANDLER_RESULT processResult, bool isApk)
{
    const QString kind = isApk ? QStringLiteral("install apk") : QStringLiteral("file transfer");
    if (processResult == FileHandler::FILE_HANDLER_SUCCESS)
        qInfo().noquote() << QStringLiteral("%1 complete, save in %2").arg(kind, m_params.pushFilePath);
    else
        qInfo().noquote() << QStringLiteral("%1 failed").arg(kind);
}

void Device::stopStreamReader()
{
    if (!m_stream)
        return;
    // The stream normally ends with the server; a device that keeps its end
    // open cannot hold the disconnection up.
    if (m_stream->stopDecode(StreamEndGraceMs))
        return;
    m_stream->shutdownSocket();
    if (!m_stream->stopDecode(StreamStopLimitMs)) {
        qCritical("stream reader did not stop within %lu ms", StreamStopLimitMs);
        m_stream->stopDecode();
    }
}

void Device::finishRecording()
{
    if (!m_recorder)
        return;
    if (m_recorder->isRunning()) {
        m_recorder->stopRecorder();
        if (!m_recorder->wait(QDeadlineTimer(qint64(RecorderStopLimitMs)))) {
            qCritical("recorder did not finish within %lu ms", RecorderStopLimitMs);
            m_recorder->wait();
        }
    }
    m_recorder->close();
    if (m_recorder->failed() || m_recordingLostPacket) {
        qCritical().noquote() << QStringLiteral("recording failed: %1").arg(m_params.recordFilePath);
        emit recordingFailed(m_params.serial, m_params.recordFilePath);
    }
}

void Device::disconnectDevice()
{
    if (!m_server)
        return;
    m_server->stop();
    m_server = nullptr;
    stopStreamReader();
    if (m_decoder)
        m_decoder->close();
    finishRecording();
    if (m_started)
        emit deviceDisconnected(m_params.serial);
    m_started = false;
}

void Device::mouseEvent(const QMouseEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!m_controller)
        return;
    m_controller->mouseEvent(from, frameSize, showSize);
    notifyObservers([&](DeviceObserver* observer) { observer->mouseEvent(from, frameSize, showSize); });
}

void Device::wheelEvent(const QWheelEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!m_controller)
        return;
    m_controller->wheelEvent(from, frameSize, showSize);
    notifyObservers([&](DeviceObserver* observer) { observer->wheelEvent(from, frameSize, showSize); });
}

void Device::keyEvent(const QKeyEvent* from, const QSize& frameSize, const QSize& showSize)
{
    if (!m_controller)
        return;
    m_controller->keyEvent(from, frameSize, showSize);
    notifyObservers([&](DeviceObserver* observer) { observer->keyEvent(from, frameSize, showSize); });
}

#define MIRROR_DEVICE_COMMAND(operation, controllerCall)                                                               \
    void Device::operation()                                                                                           \
    {                                                                                                                  \
        if (!m_controller)                                                                                             \
            return;                                                                                                    \
        m_controller->controllerCall();                                                                                \
        notifyObservers([](DeviceObserver* observer) { observer->operation(); });                                      \
    }

MIRROR_DEVICE_COMMAND(postGoBack, postGoBack)
MIRROR_DEVICE_COMMAND(postGoHome, postGoHome)
MIRROR_DEVICE_COMMAND(postGoMenu, postGoMenu)
MIRROR_DEVICE_COMMAND(postAppSwitch, postAppSwitch)
MIRROR_DEVICE_COMMAND(postPower, postPower)
MIRROR_DEVICE_COMMAND(postVolumeUp, postVolumeUp)
MIRROR_DEVICE_COMMAND(postVolumeDown, postVolumeDown)
MIRROR_DEVICE_COMMAND(postCopy, copy)
MIRROR_DEVICE_COMMAND(postCut, cut)
MIRROR_DEVICE_COMMAND(expandNotificationPanel, expandNotificationPanel)
MIRROR_DEVICE_COMMAND(collapsePanel, collapsePanel)
MIRROR_DEVICE_COMMAND(requestDeviceClipboard, requestDeviceClipboard)
MIRROR_DEVICE_COMMAND(clipboardPaste, clipboardPaste)
#undef MIRROR_DEVICE_COMMAND

void Device::setDisplayPower(bool on)
{
    if (!m_controller)
        return;
    m_controller->setDisplayPower(on);
    notifyObservers([on](DeviceObserver* observer) { observer->setDisplayPower(on); });
}

void Device::postBackOrScreenOn(bool down)
{
    if (!m_controller)
        return;
    m_controller->postBackOrScreenOn(down);
    notifyObservers([down](DeviceObserver* observer) { observer->postBackOrScreenOn(down); });
}

void Device::postTextInput(QString& text)
{
    if (!m_controller)
        return;
    m_controller->postTextInput(text);
    notifyObservers([&text](DeviceObserver* observer) { observer->postTextInput(text); });
}

void Device::setDeviceClipboard(bool pause)
{
    if (!m_controller)
        return;
    m_controller->setDeviceClipboard(pause);
    notifyObservers([pause](DeviceObserver* observer) { observer->setDeviceClipboard(pause); });
}

void Device::pushFileRequest(const QString& file, const QString& devicePath)
{
    if (!m_fileHandler)
        return;
    m_fileHandler->onPushFileRequest(m_params.serial, file, devicePath);
    notifyObservers([&](DeviceObserver* observer) { observer->pushFileRequest(file, devicePath); });
}

void Device::installApkRequest(const QString& apkFile)
{
    if (!m_fileHandler)
        return;
    m_fileHandler->onInstallApkRequest(m_params.serial, apkFile);
    notifyObservers([&](DeviceObserver* observer) { observer->installApkRequest(apkFile); });
}

void Device::screenshot(const QString& fileName)
{
    if (!m_decoder)
        return;
    m_decoder->peekFrame([&fileName](int width, int height, uint8_t* buffer) {
        const QImage image(buffer, width, height, QImage::Format_RGB32);
        // Published whole or not at all: the caller takes only a file that is there.
        CheckedSaveFile file(fileName, CheckedSaveFile::Content::Evidence);
        if (file.open() && image.save(&file.device(), "PNG", 100) && file.commit())
            qInfo().noquote() << QStringLiteral("screenshot save to ") + fileName;
        else
            qWarning().noquote() << "Device screenshot not saved:" << fileName << file.errorString();
    });
}

void Device::showTouch(bool show)
{
    auto* adb = new AdbProcess();
    connect(adb, &AdbProcess::adbProcessResult, adb, [adb](AdbProcessImpl::ADB_EXEC_RESULT result) {
        if (result != AdbProcessImpl::ADB_RESULT_STARTED)
            adb->deleteLater();
    });
    adb->setShowTouchesEnabled(m_params.serial, show);
    qInfo().noquote() << m_params.serial << " show touch " << (show ? "enable" : "disable");
}

bool Device::isReversePort(quint16 port)
{
    return m_server && m_server->isReverse() && port == m_server->getParams().tunnelPort;
}

const QString& Device::getSerial()
{
    return m_params.serial;
}

void Device::updateScript(QString script)
{
    if (m_controller)
        m_controller->updateScript(script);
}

bool Device::isCurrentCustomKeymap()
{
    return m_controller ? m_controller->isCurrentCustomKeymap() : false;
}

} // namespace mirror

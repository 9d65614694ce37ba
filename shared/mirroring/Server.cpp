#include "shared/mirroring/Server.h"

#include "shared/mirroring/DeviceInfoHeader.h"
#include "shared/mirroring/VideoSocket.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QRegularExpression>
#include <QTimerEvent>

namespace {

constexpr int AcceptTimeoutMs = 5000;
constexpr int ConnectIntervalMs = 300;
constexpr int ConnectWaitMs = 1000;
constexpr int ReadInfoTimeoutMs = 3000;
constexpr int ReadInfoWaitMs = 300;
constexpr quint32 MaxConnectCount = 30;
constexpr quint32 MaxRestartCount = 1;

} // namespace

Server::Server(QObject* parent) : QObject(parent)
{
    connect(&m_workProcess, &mirror::AdbProcess::adbProcessResult, this, &Server::onWorkProcessResult);
    connect(&m_serverProcess, &mirror::AdbProcess::adbProcessResult, this, &Server::onWorkProcessResult);
    connect(&m_serverSocket, &QTcpServer::newConnection, this, &Server::onNewConnection);
}

Server::~Server()
{
    // A video connection that was never handed over, after a failed start.
    delete m_videoSocket.data();
}

QString Server::socketName(qint32 scid)
{
    return QStringLiteral("scrcpy_%1").arg(quint32(scid), 8, 16, QLatin1Char('0'));
}

bool Server::isShellSafe(const QString& value)
{
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9._,:=/-]*$"));
    return safe.match(value).hasMatch();
}

bool Server::start(Server::ServerParams params)
{
    m_params = params;
    // These values stand unquoted in a command line run by the device's shell.
    const QList<QPair<const char*, QString>> shellValues = {
        {"server path", m_params.remoteServerPath}, {"server version", m_params.serverVersion},
        {"log level", m_params.logLevel},           {"codec options", m_params.codecOptions},
        {"codec name", m_params.codecName},         {"crop", m_params.crop},
    };
    for (const auto& [name, value] : shellValues) {
        if (!isShellSafe(value)) {
            qCritical("Refused %s with characters outside letters, digits and ._,:=/-", name);
            m_serverStartStep = START_STEP_NONE;
            emit serverStarted(false, QString(), QSize(-1, -1));
            return false;
        }
    }
    m_serverStartStep = START_STEP_PUSH;
    return startServerByStep();
}

void Server::stop()
{
    if (m_tunnelForward)
        stopConnectTimeoutTimer();
    else
        stopAcceptTimeoutTimer();
    if (m_controlSocket) {
        m_controlSocket->close();
        m_controlSocket->deleteLater();
    }
    m_serverProcess.kill();
    if (m_tunnelEnabled) {
        if (m_tunnelForward)
            disableTunnelForward();
        else
            disableTunnelReverse();
        m_tunnelForward = false;
        m_tunnelEnabled = false;
    }
    m_serverSocket.close();
}

VideoSocket* Server::removeVideoSocket()
{
    VideoSocket* socket = m_videoSocket;
    m_videoSocket = nullptr;
    return socket;
}

QTcpSocket* Server::getControlSocket() const
{
    return m_controlSocket;
}

bool Server::startServerByStep()
{
    switch (m_serverStartStep) {
    case START_STEP_PUSH:
        return pushServer();
    case START_STEP_REVERSE:
        return enableTunnelReverse();
    case START_STEP_FORWARD:
        return enableTunnelForward();
    case START_STEP_EXECUTE:
        return execute();
    default:
        emit serverStarted(false, QString(), QSize(-1, -1));
        return false;
    }
}

bool Server::pushServer()
{
    if (m_workProcess.isRuning())
        m_workProcess.kill();
    m_workProcess.push(m_params.serial, m_params.localServerPath, m_params.remoteServerPath);
    return true;
}

bool Server::enableTunnelReverse()
{
    if (m_workProcess.isRuning())
        m_workProcess.kill();
    m_workProcess.reverse(m_params.serial, socketName(m_params.scid), m_params.tunnelPort);
    return true;
}

bool Server::enableTunnelForward()
{
    if (m_workProcess.isRuning())
        m_workProcess.kill();
    m_workProcess.forward(m_params.serial, m_params.tunnelPort, socketName(m_params.scid));
    return true;
}

QStringList Server::serverArguments() const
{
    QStringList args;
    args << QStringLiteral("shell") << QStringLiteral("CLASSPATH=%1").arg(m_params.remoteServerPath)
         << QStringLiteral("app_process") << QStringLiteral("/") << QStringLiteral("com.genymobile.scrcpy.Server")
         << m_params.serverVersion;
    args << QStringLiteral("video_bit_rate=%1").arg(m_params.bitRate);
    if (!m_params.logLevel.isEmpty())
        args << QStringLiteral("log_level=%1").arg(m_params.logLevel);
    if (m_params.maxSize != 0)
        args << QStringLiteral("max_size=%1").arg(m_params.maxSize);
    if (m_params.maxFps != 0)
        args << QStringLiteral("max_fps=%1").arg(m_params.maxFps);
    if (m_params.captureOrientationLock == 1)
        args << QStringLiteral("capture_orientation=@%1").arg(m_params.captureOrientation);
    else if (m_params.captureOrientationLock == 2)
        args << QStringLiteral("capture_orientation=@");
    if (m_tunnelForward)
        args << QStringLiteral("tunnel_forward=true");
    if (!m_params.crop.isEmpty())
        args << QStringLiteral("crop=%1").arg(m_params.crop);
    if (!m_params.control)
        args << QStringLiteral("control=false");
    if (m_params.stayAwake != 0)
        args << QStringLiteral("stay_awake=true");
    if (!m_params.codecOptions.isEmpty())
        args << QStringLiteral("video_codec_options=%1").arg(m_params.codecOptions);
    if (!m_params.codecName.isEmpty())
        args << QStringLiteral("video_encoder=%1").arg(m_params.codecName);
    args << QStringLiteral("audio=false") << QStringLiteral("send_stream_meta=true");
    if (m_params.scid != -1)
        args << QStringLiteral("scid=%1").arg(quint32(m_params.scid), 8, 16, QLatin1Char('0'));
    return args;
}

bool Server::execute()
{
    if (m_serverProcess.isRuning())
        m_serverProcess.kill();
    m_serverProcess.execute(m_params.serial, serverArguments());
    return true;
}

void Server::removeTunnel(bool forward)
{
    auto* adb = new mirror::AdbProcess();
    connect(adb, &mirror::AdbProcess::adbProcessResult, adb, [adb](AdbProcessImpl::ADB_EXEC_RESULT result) {
        if (result != AdbProcessImpl::ADB_RESULT_STARTED)
            adb->deleteLater();
    });
    if (forward)
        adb->forwardRemove(m_params.serial, m_params.tunnelPort);
    else
        adb->reverseRemove(m_params.serial, socketName(m_params.scid));
}

void Server::disableTunnelReverse()
{
    removeTunnel(false);
}

void Server::disableTunnelForward()
{
    removeTunnel(true);
}

void Server::failStart(const char* message)
{
    qCritical("%s", message);
    m_serverStartStep = START_STEP_NONE;
    emit serverStarted(false, QString(), QSize(-1, -1));
}

void Server::onWorkProcessResult(AdbProcessImpl::ADB_EXEC_RESULT processResult)
{
    if (sender() == &m_workProcess) {
        if (m_serverStartStep != START_STEP_PUSH && m_serverStartStep != START_STEP_REVERSE &&
            m_serverStartStep != START_STEP_FORWARD)
            return;
        if (processResult == AdbProcessImpl::ADB_RESULT_STARTED)
            return;
        const bool success = processResult == AdbProcessImpl::ADB_RESULT_EXEC_SUCCESS;
        switch (m_serverStartStep) {
        case START_STEP_PUSH:
            if (!success) {
                failStart("adb push failed");
                return;
            }
            if (m_params.preferReverseTunnel) {
                m_serverStartStep = START_STEP_REVERSE;
            } else {
                m_tunnelForward = true;
                m_serverStartStep = START_STEP_FORWARD;
            }
            startServerByStep();
            return;
        case START_STEP_REVERSE:
            if (!success) {
                qCritical("adb reverse failed");
                m_tunnelForward = true;
                m_serverStartStep = START_STEP_FORWARD;
                startServerByStep();
                return;
            }
            m_serverSocket.setMaxPendingConnections(2);
            if (!m_serverSocket.listen(QHostAddress::LocalHost, m_params.tunnelPort)) {
                qCritical("Could not listen on port %d", int(m_params.tunnelPort));
                m_serverStartStep = START_STEP_NONE;
                disableTunnelReverse();
                emit serverStarted(false, QString(), QSize(-1, -1));
                return;
            }
            m_serverStartStep = START_STEP_EXECUTE;
            startServerByStep();
            return;
        case START_STEP_FORWARD:
            if (!success) {
                failStart("adb forward failed");
                return;
            }
            m_serverStartStep = START_STEP_EXECUTE;
            startServerByStep();
            return;
        default:
            return;
        }
    }
    if (sender() != &m_serverProcess)
        return;
    if (m_serverStartStep == START_STEP_EXECUTE) {
        if (processResult == AdbProcessImpl::ADB_RESULT_STARTED) {
            m_serverStartStep = START_STEP_RUNNING;
            // A loaded machine may tell the start after the device made both
            // reverse connections: the start is reported and its tunnel gone.
            if (m_controlSocket)
                return;
            m_tunnelEnabled = true;
            connectTo();
        } else if (processResult == AdbProcessImpl::ADB_RESULT_START_ERROR ||
                   processResult == AdbProcessImpl::ADB_RESULT_MISSING_PROGRAM) {
            // adb that cannot be started at all ends the start like a failed one.
            if (m_tunnelForward) {
                disableTunnelForward();
            } else {
                m_serverSocket.close();
                disableTunnelReverse();
            }
            failStart("adb shell start server failed");
        }
    } else if (m_serverStartStep == START_STEP_RUNNING) {
        m_serverStartStep = START_STEP_NONE;
        emit serverStoped();
    }
}

bool Server::connectTo()
{
    if (m_serverStartStep != START_STEP_RUNNING) {
        qWarning("server not run");
        return false;
    }
    // In the reverse mode the device connects to the listener, its video
    // connection perhaps already before the start was told.
    if (m_tunnelForward)
        startConnectTimeoutTimer();
    else
        startAcceptTimeoutTimer();
    return true;
}

void Server::onNewConnection()
{
    QTcpSocket* socket = m_serverSocket.nextPendingConnection();
    if (!socket)
        return;
    if (auto* video = qobject_cast<VideoSocket*>(socket)) {
        m_videoSocket = video;
        if (!video->isValid() || !readInfo(video, m_deviceName, m_deviceSize)) {
            stop();
            emit serverStarted(false, QString(), QSize(-1, -1));
        }
        return;
    }
    m_controlSocket = socket;
    if (m_controlSocket->isValid()) {
        m_serverSocket.close();
        disableTunnelReverse();
        m_tunnelEnabled = false;
        emit serverStarted(true, m_deviceName, m_deviceSize);
    } else {
        stop();
        emit serverStarted(false, QString(), QSize(-1, -1));
    }
    stopAcceptTimeoutTimer();
}

void Server::onConnectTimer()
{
    auto* videoSocket = new VideoSocket();
    auto* controlSocket = new QTcpSocket();
    bool success = false;
    videoSocket->connectToHost(QHostAddress::LocalHost, m_params.tunnelPort);
    if (!videoSocket->waitForConnected(ConnectWaitMs)) {
        m_connectCount = MaxConnectCount;
        qWarning("video socket connect to server failed");
    } else {
        controlSocket->connectToHost(QHostAddress::LocalHost, m_params.tunnelPort);
        if (!controlSocket->waitForConnected(ConnectWaitMs)) {
            m_connectCount = MaxConnectCount;
            qWarning("control socket connect to server failed");
        } else if (videoSocket->state() != QTcpSocket::ConnectedState) {
            m_connectCount = MaxConnectCount;
            qWarning("connect to server failed");
        } else {
            // The server's first byte in this mode; a connection counts once it came.
            QString deviceName;
            QSize size;
            char first = 0;
            if ((videoSocket->bytesAvailable() > 0 || videoSocket->waitForReadyRead(ConnectWaitMs)) &&
                videoSocket->getChar(&first) && readInfo(videoSocket, deviceName, size)) {
                success = true;
                stopConnectTimeoutTimer();
                m_videoSocket = videoSocket;
                m_controlSocket = controlSocket;
                char dropped = 0;
                controlSocket->getChar(&dropped);
                disableTunnelForward();
                m_tunnelEnabled = false;
                m_restartCount = 0;
                emit serverStarted(true, deviceName, size);
            } else {
                qWarning("video socket connect to server read device info failed, try again");
            }
        }
    }
    if (success)
        return;
    videoSocket->deleteLater();
    controlSocket->deleteLater();
    if (m_connectCount++ >= MaxConnectCount) {
        stopConnectTimeoutTimer();
        stop();
        if (m_restartCount++ < MaxRestartCount) {
            qWarning("restart server auto");
            start(m_params);
        } else {
            m_restartCount = 0;
            emit serverStarted(false, QString(), QSize(-1, -1));
        }
    }
}

bool Server::readInfo(VideoSocket* videoSocket, QString& deviceName, QSize& size)
{
    QElapsedTimer waited;
    waited.start();
    while (videoSocket->bytesAvailable() < DeviceInfoHeader::Size) {
        videoSocket->waitForReadyRead(ReadInfoWaitMs);
        if (waited.elapsed() > ReadInfoTimeoutMs) {
            qInfo("readInfo timeout");
            return false;
        }
    }
    qDebug() << "readInfo wait time:" << waited.elapsed();
    const QByteArray bytes = videoSocket->read(DeviceInfoHeader::Size);
    DeviceInfoHeader header;
    if (!DeviceInfoHeader::parse(bytes, header)) {
        qInfo("Could not retrieve device information");
        return false;
    }
    deviceName = header.deviceName;
    size = header.size;
    return true;
}

void Server::startAcceptTimeoutTimer()
{
    stopAcceptTimeoutTimer();
    m_acceptTimeoutTimer = startTimer(AcceptTimeoutMs, Qt::PreciseTimer);
}

void Server::stopAcceptTimeoutTimer()
{
    if (m_acceptTimeoutTimer) {
        killTimer(m_acceptTimeoutTimer);
        m_acceptTimeoutTimer = 0;
    }
}

void Server::startConnectTimeoutTimer()
{
    stopConnectTimeoutTimer();
    m_connectTimeoutTimer = startTimer(ConnectIntervalMs, Qt::PreciseTimer);
}

void Server::stopConnectTimeoutTimer()
{
    if (m_connectTimeoutTimer) {
        killTimer(m_connectTimeoutTimer);
        m_connectTimeoutTimer = 0;
    }
    m_connectCount = 0;
}

void Server::timerEvent(QTimerEvent* event)
{
    if (event && event->timerId() == m_acceptTimeoutTimer) {
        stopAcceptTimeoutTimer();
        emit serverStarted(false, QString(), QSize(-1, -1));
    } else if (event && event->timerId() == m_connectTimeoutTimer) {
        onConnectTimer();
    }
}

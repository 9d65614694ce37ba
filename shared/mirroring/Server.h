#pragma once

#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/TcpServer.h"

#include <QObject>
#include <QPointer>
#include <QSize>

class QTcpSocket;
class VideoSocket;

// Brings the device-side mirroring server up on one device: pushes it, sets up
// an adb tunnel, starts it and obtains its video connection (with the device
// name and size read from its head) and its control connection.
class Server : public QObject
{
    Q_OBJECT

public:
    struct ServerParams
    {
        QString serial;
        QString localServerPath;
        QString remoteServerPath = QStringLiteral("/data/local/tmp/mirror-server.jar");
        quint16 tunnelPort = 27183;
        quint16 maxSize = 720;
        quint32 bitRate = 8000000;
        quint32 maxFps = 0;
        bool preferReverseTunnel = true;
        qint32 captureOrientationLock = 0;
        qint32 captureOrientation = 0;
        qint32 stayAwake = 0;
        QString serverVersion = QStringLiteral("4.0");
        QString logLevel = QStringLiteral("debug");
        QString codecOptions;
        QString codecName;
        QString crop;
        bool control = true;
        qint32 scid = -1;
    };

    enum ServerStartStep {
        START_STEP_NONE = 0,
        START_STEP_PUSH,
        START_STEP_REVERSE,
        START_STEP_FORWARD,
        START_STEP_EXECUTE,
        START_STEP_RUNNING,
    };

    explicit Server(QObject* parent = nullptr);
    ~Server() override;

    bool start(Server::ServerParams params);
    void stop();
    Server::ServerParams getParams() const { return m_params; }
    bool isReverse() const { return !m_tunnelForward; }
    VideoSocket* removeVideoSocket();
    QTcpSocket* getControlSocket() const;

    // The device socket name of a session id: "scrcpy_" and eight hex digits.
    static QString socketName(qint32 scid);
    // Whether a value may stand unquoted in the device's shell command line.
    static bool isShellSafe(const QString& value);

signals:
    void serverStarted(bool success, const QString& deviceName = QString(), const QSize& size = QSize());
    void serverStoped();

public slots:
    void onWorkProcessResult(AdbProcessImpl::ADB_EXEC_RESULT processResult);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool startServerByStep();
    bool pushServer();
    bool enableTunnelReverse();
    bool enableTunnelForward();
    bool execute();
    QStringList serverArguments() const;
    void disableTunnelReverse();
    void disableTunnelForward();
    void removeTunnel(bool forward);
    bool connectTo();
    void onNewConnection();
    void onConnectTimer();
    bool readInfo(VideoSocket* videoSocket, QString& deviceName, QSize& size);
    void startAcceptTimeoutTimer();
    void stopAcceptTimeoutTimer();
    void startConnectTimeoutTimer();
    void stopConnectTimeoutTimer();
    void failStart(const char* message);

    mirror::AdbProcess m_workProcess;
    mirror::AdbProcess m_serverProcess;
    TcpServer m_serverSocket;
    QPointer<VideoSocket> m_videoSocket;
    QPointer<QTcpSocket> m_controlSocket;
    bool m_tunnelEnabled = false;
    bool m_tunnelForward = false;
    int m_acceptTimeoutTimer = 0;
    int m_connectTimeoutTimer = 0;
    quint32 m_connectCount = 0;
    quint32 m_restartCount = 0;
    QString m_deviceName;
    QSize m_deviceSize{-1, -1};
    ServerParams m_params;
    ServerStartStep m_serverStartStep = START_STEP_NONE;
};

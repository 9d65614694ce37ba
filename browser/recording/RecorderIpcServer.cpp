#include "browser/recording/RecorderIpcServer.h"

#include <QLocalSocket>
#include <QLoggingCategory>

RecorderIpcServer::RecorderIpcServer(QObject* parent) : QObject(parent)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &RecorderIpcServer::acceptConnections);
}

bool RecorderIpcServer::listen(const QString& name)
{
    return m_server.listen(name);
}

void RecorderIpcServer::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        m_waiting.insert(socket);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { m_waiting.remove(socket); });
        emit connectionWaiting(socket);
    }
}

void RecorderIpcServer::reject(QLocalSocket* socket, const QString& reason)
{
    qWarning().noquote() << "Recorder IPC connection rejected:" << reason;
    if (!socket)
        return;
    m_waiting.remove(socket);
    socket->disconnect(this);
    disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

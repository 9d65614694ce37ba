#include "shared/mirroring/TcpServer.h"

#include "shared/mirroring/VideoSocket.h"

TcpServer::TcpServer(QObject* parent) : QTcpServer(parent) {}

void TcpServer::incomingConnection(qintptr handle)
{
    QTcpSocket* socket = nullptr;
    if (m_isVideoSocket) {
        socket = new VideoSocket();
        m_isVideoSocket = false;
    } else {
        socket = new QTcpSocket();
    }
    socket->setSocketDescriptor(handle);
    addPendingConnection(socket);
}

#pragma once

#include <QTcpServer>

// The listener of the reverse tunnel: its first connection is the video
// connection, every later one a plain socket.
class TcpServer : public QTcpServer
{
    Q_OBJECT

public:
    explicit TcpServer(QObject* parent = nullptr);

protected:
    void incomingConnection(qintptr handle) override;

private:
    bool m_isVideoSocket = true;
};

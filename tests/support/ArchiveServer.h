#pragma once

// A web archive on a loopback address for the tests of the archive search and
// its panel: answers each GET with what the handler gives for its request
// target and keeps every target in order.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

// A null body keeps the request waiting.
class ArchiveServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json";
        // The status line's reason phrase, the server's own words.
        QByteArray reason = "X";
    };

    explicit ArchiveServer(const QHostAddress& address)
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
        m_server.listen(address);
    }

    QString origin() const
    {
        return QStringLiteral("http://%1:%2").arg(m_server.serverAddress().toString()).arg(m_server.serverPort());
    }

    std::function<Answer(const QByteArray& target)> handler;
    QList<QByteArray> targets;

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray target = request.split(' ').value(1);
        m_pending.remove(socket);
        targets.append(target);
        const Answer answer = handler ? handler(target) : Answer{404, "{}"};
        if (answer.body.isNull())
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\nContent-Type: " +
                      answer.contentType + "\r\n" + "Content-Length: " + QByteArray::number(answer.body.size()) +
                      "\r\nConnection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

/*
 * Takes connections on a local port and drives everything from socket signals: accept() hooks up
 * each socket, readRequest() gathers its bytes until the header is complete, logs the request and
 * looks its path up in the table that setReply() fills. The look-up happens when the request
 * arrives, so a reply must be set before that; a path without one gets a 404. Answers go out only
 * while the event loop of the object's thread runs, so a caller on that thread must not block it.
 */
#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for the network tests: answers each path
// with a fixed reply (or never answers) and records the requests it got.

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class LoopbackHttpServer : public QObject
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray body;
        bool hang = false; // read the request, never answer
    };
    struct Request
    {
        QByteArray method;
        QByteArray target; // as sent: a path, or an absolute URL through a proxy
        QByteArray userAgent;
    };

    LoopbackHttpServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, &LoopbackHttpServer::accept);
        // Without a port argument the system picks a free one; port() stays 0 if listening failed.
        m_server.listen(QHostAddress::LocalHost);
    }

    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path); }
    void setReply(const QByteArray& path, const Reply& reply) { m_replies.insert(path, reply); }
    QList<Request> requests() const { return m_requests; }

private:
    void accept()
    {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
        }
    }

    void readRequest(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A header can arrive in several pieces, so the bytes wait in the socket's own buffer
        // until the blank line is there.
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffer.remove(0, end + 4);
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        Request request{requestLine.value(0), requestLine.value(1), {}};
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                request.userAgent = line.mid(11).trimmed();
        }
        m_requests.append(request);

        QByteArray path = request.target;
        if (path.startsWith("http://"))
            path = path.mid(path.indexOf('/', 7));
        path = path.left(path.indexOf('?') < 0 ? path.size() : path.indexOf('?'));
        const Reply reply = m_replies.value(path, Reply{404, "not found", false});
        if (reply.hang)
            return;
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) +
                            " X\r\nContent-Type: application/json\r\n"
                            "Content-Length: " +
                            QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
        socket->write(answer);
        // Closes only after the pending answer has been written out.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, Reply> m_replies;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<Request> m_requests;
};

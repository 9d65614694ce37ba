#pragma once

// A small HTTP/1.1 server of the test, on 127.0.0.1 and a free port, answering
// each path as told: a status and body, an announced length, or no answer at
// all. It also serves as an HTTP proxy (absolute request URLs are recorded as
// they arrive).

#include <QHash>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

class FakeHttpServer : public QTcpServer
{
public:
    struct Route
    {
        int status = 200;
        QByteArray body;
        qint64 announcedLength = -1; // Content-Length sent instead of the body's size
        bool hang = false;           // accept and never answer
        QByteArray contentType = "application/json";
    };

    FakeHttpServer()
    {
        setProxy(QNetworkProxy::NoProxy);
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
        });
    }

    QUrl url(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QUrl(QStringLiteral("http://%1:%2%3").arg(host).arg(serverPort()).arg(path));
    }

    QHash<QString, Route> routes;
    QList<QByteArray> requests; // request lines in arrival order
    QList<QByteArray> userAgents;

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        const qsizetype end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = pending.left(end);
        pending.clear();
        const QList<QByteArray> lines = head.split('\n');
        const QByteArray requestLine = lines.value(0).trimmed();
        requests.append(requestLine);
        for (const QByteArray& line : lines) {
            if (line.toLower().startsWith("user-agent:"))
                userAgents.append(line.mid(11).trimmed());
        }
        QString path = QString::fromLatin1(requestLine.split(' ').value(1));
        if (path.startsWith(QLatin1String("http://")))
            path = QUrl(path).path();
        const Route route = routes.value(path, Route{404, "{\"error\":\"not found\"}", -1, false});
        if (route.hang)
            return;
        const qint64 length = route.announcedLength >= 0 ? route.announcedLength : route.body.size();
        socket->write("HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\nContent-Type: " + route.contentType +
                      "\r\nConnection: close\r\nContent-Length: " + QByteArray::number(length) + "\r\n\r\n");
        if (route.announcedLength < 0)
            socket->write(route.body);
        else
            return; // the body never comes
        socket->disconnectFromHost();
    }

    QHash<QTcpSocket*, QByteArray> m_pending;
};

#pragma once

#include <QLocalServer>
#include <QObject>
#include <QSet>

class QLocalSocket;

// The browser's end of the recorder channel: a local server for the recorder
// program. Connections wait for authentication until accepted or turned away.
class RecorderIpcServer : public QObject
{
    Q_OBJECT

public:
    explicit RecorderIpcServer(QObject* parent = nullptr);

    bool listen(const QString& name);
    QString fullServerName() const { return m_server.fullServerName(); }

    bool isWaitingForAuthentication(QLocalSocket* socket) const { return m_waiting.contains(socket); }

    // Turns a connection away: logs the reason, forgets the socket, cuts its
    // signals from the server, aborts it and deletes it on the event loop.
    void reject(QLocalSocket* socket, const QString& reason);

signals:
    void connectionWaiting(QLocalSocket* socket);

private:
    void acceptConnections();

    QLocalServer m_server;
    QSet<QLocalSocket*> m_waiting;
};

#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QSet>

#include <functional>

class QLocalSocket;
class QTimer;

// The browser's end of the recorder channel: a user-only local server that
// accepts the recorder's connection, checks its one-line handshake against the
// per-run secret and hands exactly one authenticated socket to its owner. Every
// other connection is rejected; after the first handshake the secret is wiped
// and the server closed.
class RecorderIpcServer : public QLocalServer
{
public:
    using ClientCallback = std::function<void(QLocalSocket*)>;

    RecorderIpcServer(QByteArray secret, ClientCallback callback, QObject* parent, int authenticationTimeoutMs);
    ~RecorderIpcServer() override;

    // Checks the handshake of one pending socket once it can deliver a line.
    void authenticate(QLocalSocket* socket, QTimer* timer);
    // Turns a connection away: logs the reason, forgets the socket, cuts its
    // signals from the server, aborts it and deletes it on the event loop.
    void reject(QLocalSocket* socket, const char* reason);

    bool isPending(QLocalSocket* socket) const { return m_pending.contains(socket); }
    bool isAuthenticated() const { return m_authenticated; }
    bool holdsSecret() const { return !m_secret.isEmpty(); }

private:
    void acceptConnections();

    QByteArray m_secret;
    ClientCallback m_clientCallback;
    QSet<QLocalSocket*> m_pending;
    int m_authenticationTimeoutMs = 0;
    bool m_authenticated = false;
};

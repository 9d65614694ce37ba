/*
 * Admits one recorder per run. The constructor sets up the listening rules. acceptConnections puts
 * each new socket into m_pending with its own timer, and authenticate compares the first line it
 * sends with the line built from the secret. A match closes the server, turns the other waiting
 * sockets away and passes the winner to the callback. Membership in m_pending marks a socket as
 * still undecided, so late signals for a socket that is already settled do nothing.
 */
#include "browser/recording/RecorderIpcServer.h"

#include "shared/recorderchannel/RecorderChannelProtocol.h"

#include <QDebug>
#include <QLocalSocket>
#include <QTimer>

RecorderIpcServer::RecorderIpcServer(QByteArray secret, ClientCallback callback, QObject* parent,
                                     int authenticationTimeoutMs)
    : QLocalServer(parent), m_secret(std::move(secret)), m_clientCallback(std::move(callback)),
      m_authenticationTimeoutMs(authenticationTimeoutMs)
{
    // The option takes effect when listening starts, so it is set here, before the owner can call
    // listen.
    setSocketOptions(QLocalServer::UserAccessOption);
    setMaxPendingConnections(RecorderIpc::MaximumPendingConnections);
    connect(this, &QLocalServer::newConnection, this, &RecorderIpcServer::acceptConnections);
}

RecorderIpcServer::~RecorderIpcServer()
{
    RecorderIpc::wipe(m_secret);
}

void RecorderIpcServer::acceptConnections()
{
    while (hasPendingConnections()) {
        QLocalSocket* socket = nextPendingConnection();
        if (!socket)
            break;
        // Once a recorder is authenticated, without a usable secret, or with the waiting set full,
        // a newcomer is refused before it gets a timer or handlers.
        if (m_authenticated || !RecorderIpc::isSecret(m_secret) ||
            m_pending.size() >= RecorderIpc::MaximumPendingConnections) {
            reject(socket, "extra connection");
            continue;
        }
        m_pending.insert(socket);
        socket->setReadBufferSize(RecorderIpc::HandshakeReadBufferBytes);
        // The timer is a child of the socket and goes with it.
        auto* timer = new QTimer(socket);
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, [this, socket] {
            if (m_pending.contains(socket))
                reject(socket, "authentication timeout");
        });
        // This handler stays connected after authentication too, so the socket deletes itself when
        // the recorder disconnects. An owner must not count on a raw pointer to it.
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, timer] {
            timer->stop();
            m_pending.remove(socket);
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, timer] { authenticate(socket, timer); });
        timer->start(m_authenticationTimeoutMs);
        // Bytes that arrived before readyRead was connected raise no further signal, so they are
        // checked at once.
        if (socket->bytesAvailable() > 0)
            authenticate(socket, timer);
    }
}

void RecorderIpcServer::authenticate(QLocalSocket* socket, QTimer* timer)
{
    if (!m_pending.contains(socket))
        return;
    // A partial line is left in the buffer and the next readyRead tries again, until the size
    // limit or the timer ends the wait.
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > RecorderIpc::MaximumHandshakeLineBytes)
            reject(socket, "authentication message too large");
        return;
    }
    const QByteArray line = socket->readLine(RecorderIpc::HandshakeReadBufferBytes);
    QByteArray expected = RecorderIpc::isSecret(m_secret) ? RecorderIpc::handshakeLine(m_secret) : QByteArray();
    // The equal sizes checked here keep both indexes in the loop below within range.
    bool passed = !m_authenticated && !expected.isEmpty() && line.size() == expected.size();
    if (passed) {
        // Every byte is compared, so the time taken does not tell where they differ.
        unsigned char difference = 0;
        for (qsizetype i = 0; i < expected.size(); ++i)
            difference |= static_cast<unsigned char>(line.at(i) ^ expected.at(i));
        passed = difference == 0;
    }
    RecorderIpc::wipe(expected);
    if (!passed) {
        reject(socket, "invalid authentication");
        return;
    }
    timer->stop();
    // The winner must leave m_pending before the rest is rejected, or it would be aborted with
    // them.
    m_pending.remove(socket);
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    m_authenticated = true;
    RecorderIpc::wipe(m_secret);
    close();
    // reject removes entries from m_pending, so the loop walks a copy.
    const QSet<QLocalSocket*> others = m_pending;
    for (QLocalSocket* other : others)
        reject(other, "recorder already authenticated");
    // Zero lifts the handshake's size cap. The answer is written before the callback, so it
    // precedes whatever the owner sends.
    socket->setReadBufferSize(0);
    socket->write(RecorderIpc::HandshakeAnswer);
    socket->flush();
    qInfo() << "Recorder IPC authenticated";
    if (m_clientCallback)
        m_clientCallback(socket);
}

void RecorderIpcServer::reject(QLocalSocket* socket, const char* reason)
{
    qWarning() << "Recorder IPC connection rejected:" << reason;
    if (!socket)
        return;
    m_pending.remove(socket);
    // The signals are cut before the abort, so the disconnected handler does not run for a socket
    // already dealt with here.
    disconnect(socket, nullptr, this, nullptr);
    disconnect(this, nullptr, socket, nullptr);
    socket->abort();
    socket->deleteLater();
}

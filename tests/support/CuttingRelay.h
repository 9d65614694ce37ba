#pragma once

// A loopback TCP relay in front of a server (the bytes pass as they are, TLS
// included), on a thread of its own: once armed, it cuts the first connection
// whose server has sent more than a number of bytes since, closing both sides
// as a server that goes away mid-answer does; from then on it counts what
// clients still ask (connections and the bytes they send) and answers none,
// until it is told to pass again. Held, it keeps what the servers send until
// it is told to pass, as a server that answers late. Slowed, it passes what
// the servers send at most at a rate, as a slow link does.

#include "tests/support/TestSupport.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

class CuttingRelay
{
public:
    explicit CuttingRelay(quint16 target) : m_target(target) {}
    ~CuttingRelay() { stop(); }
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;

    // Listens on a free loopback port; false when it cannot.
    bool start()
    {
        m_thread.start();
        m_context = std::make_unique<QObject>();
        m_context->moveToThread(&m_thread);
        bool listening = false;
        QMetaObject::invokeMethod(
            m_context.get(), [this, &listening] { listening = listen(); }, Qt::BlockingQueuedConnection);
        return listening;
    }

    void stop()
    {
        if (!m_thread.isRunning())
            return;
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                // The server and the sockets are children of the context.
                qDeleteAll(m_context->children());
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
        m_context.reset();
    }

    quint16 port() const { return m_port; }

    // Cuts the first connection whose server sends more than `bytes` from now on.
    void arm(qint64 bytes)
    {
        m_limit = bytes;
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                for (QTcpSocket* socket : m_context->findChildren<QTcpSocket*>())
                    socket->setProperty("fromServer", 0);
            },
            Qt::BlockingQueuedConnection);
        m_armed = true;
    }

    // Passes what the servers send at most at that rate from now on; 0 as
    // fast as it comes.
    void slow(qint64 bytesPerSecond) { m_rate = bytesPerSecond; }
    // The bytes passed on to the clients so far.
    qint64 passed() const { return m_passed; }
    // The clients connected now.
    int connected() const { return m_connected; }

    // Keeps what the servers send from now on, until pass().
    void hold() { m_held = true; }
    // Whether a server's answer waits in the relay.
    bool holding() const { return m_heldAnswers > 0; }

    // Relays again, unarmed, as a server that is back: the next connections
    // pass, and what was held goes on to its clients; the counts of what came
    // after the cut stay.
    void pass()
    {
        m_armed = false;
        m_cut = false;
        if (!m_held.exchange(false) || !m_thread.isRunning())
            return;
        QMetaObject::invokeMethod(
            m_context.get(),
            [this] {
                for (QTcpSocket* upstream : m_context->findChildren<QTcpSocket*>()) {
                    auto* client = qobject_cast<QTcpSocket*>(upstream->property("client").value<QObject*>());
                    const QByteArray held = upstream->property("held").toByteArray();
                    upstream->setProperty("held", QVariant());
                    if (client && !held.isEmpty())
                        client->write(held);
                    if (client && upstream->property("ended").toBool())
                        client->disconnectFromHost();
                }
                m_heldAnswers = 0;
            },
            Qt::BlockingQueuedConnection);
    }

    bool cut() const { return m_cut; }
    // What the clients asked after the cut: new connections and bytes sent on any.
    int connectionsAfterCut() const { return m_connectionsAfterCut; }
    qint64 bytesAfterCut() const { return m_bytesAfterCut; }

private:
    bool listen()
    {
        auto* server = new QTcpServer(m_context.get());
        QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
            while (QTcpSocket* client = server->nextPendingConnection())
                relay(client);
        });
        if (!server->listen(QHostAddress::LocalHost))
            return false;
        m_port = server->serverPort();
        // The slow link's pace: what each connection may pass per turn.
        auto* pace = new QTimer(m_context.get());
        pace->setInterval(PaceMs);
        QObject::connect(pace, &QTimer::timeout, pace, [this] {
            for (QTcpSocket* upstream : m_context->findChildren<QTcpSocket*>())
                passSlowly(upstream);
        });
        pace->start();
        return true;
    }

    // Passes what waits of the server's bytes, within the rate's share of a turn.
    void passSlowly(QTcpSocket* upstream)
    {
        QByteArray waiting = upstream->property("slowed").toByteArray();
        auto* client = qobject_cast<QTcpSocket*>(upstream->property("client").value<QObject*>());
        if (!client || client->state() != QAbstractSocket::ConnectedState) {
            upstream->setProperty("slowed", QVariant());
            return;
        }
        if (!waiting.isEmpty()) {
            const qint64 rate = m_rate;
            const qsizetype share = rate > 0 ? qsizetype(qMax<qint64>(1, rate * PaceMs / 1000)) : waiting.size();
            const QByteArray piece = waiting.first(qMin(share, waiting.size()));
            waiting.remove(0, piece.size());
            upstream->setProperty("slowed", waiting);
            client->write(piece);
            m_passed += piece.size();
        }
        if (waiting.isEmpty() && upstream->property("slowEnded").toBool()) {
            upstream->setProperty("slowEnded", false);
            client->disconnectFromHost();
        }
    }

    void relay(QTcpSocket* client)
    {
        client->setParent(m_context.get());
        if (m_cut) {
            ++m_connectionsAfterCut;
            client->abort();
            client->deleteLater();
            return;
        }
        ++m_connected;
        QObject::connect(client, &QTcpSocket::disconnected, client, [this] { --m_connected; });
        auto* upstream = new QTcpSocket(m_context.get());
        upstream->setProperty("fromServer", 0);
        upstream->setProperty("client", QVariant::fromValue<QObject*>(client));
        const QPointer<QTcpSocket> up(upstream);
        const QPointer<QTcpSocket> down(client);
        const auto end = [up, down] {
            if (up)
                up->abort();
            if (down)
                down->abort();
        };
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, up, down] {
            const QByteArray bytes = down->readAll();
            if (m_cut) {
                m_bytesAfterCut += bytes.size();
                return;
            }
            if (up)
                up->write(bytes);
        });
        QObject::connect(upstream, &QTcpSocket::readyRead, upstream, [this, up, down, end] {
            const QByteArray bytes = up->readAll();
            const qint64 sent = up->property("fromServer").toLongLong() + bytes.size();
            up->setProperty("fromServer", sent);
            if (m_armed && !m_cut && sent > m_limit) {
                m_cut = true;
                end();
                return;
            }
            if (m_held) {
                const QByteArray held = up->property("held").toByteArray();
                if (held.isEmpty())
                    ++m_heldAnswers;
                up->setProperty("held", held + bytes);
                return;
            }
            if (m_rate > 0 || !up->property("slowed").toByteArray().isEmpty()) {
                up->setProperty("slowed", up->property("slowed").toByteArray() + bytes);
                return;
            }
            if (down)
                down->write(bytes);
            m_passed += bytes.size();
        });
        // A server that closes has its client closed once what it sent has
        // gone on: at once, or after a held answer.
        QObject::connect(upstream, &QTcpSocket::disconnected, upstream, [up, down] {
            if (up && !up->property("held").toByteArray().isEmpty())
                up->setProperty("ended", true);
            else if (up && !up->property("slowed").toByteArray().isEmpty())
                up->setProperty("slowEnded", true);
            else if (down)
                down->disconnectFromHost();
        });
        QObject::connect(client, &QTcpSocket::disconnected, client, end);
        // What the client sends before the server is reached waits in the socket.
        QObject::connect(upstream, &QTcpSocket::connected, upstream, [up, down] {
            if (up && down && down->bytesAvailable() > 0)
                up->write(down->readAll());
        });
        upstream->connectToHost(QHostAddress::LocalHost, m_target);
    }

    static constexpr int PaceMs = 20;

    const quint16 m_target;
    QThread m_thread;
    std::unique_ptr<QObject> m_context;
    quint16 m_port = 0;
    std::atomic<qint64> m_limit{0};
    std::atomic_bool m_armed{false};
    std::atomic_bool m_cut{false};
    std::atomic_bool m_held{false};
    std::atomic_int m_heldAnswers{0};
    std::atomic_int m_connectionsAfterCut{0};
    std::atomic<qint64> m_bytesAfterCut{0};
    std::atomic<qint64> m_rate{0};
    std::atomic<qint64> m_passed{0};
    std::atomic_int m_connected{0};
};

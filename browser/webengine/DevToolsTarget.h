#pragma once

#include "browser/webengine/DevToolsPendingCommands.h"
#include "browser/webengine/DevToolsSocket.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

// One DevTools page target of the engine, attached over a web socket on
// 127.0.0.1. Its connection can be renewed: commands then go on a second one,
// while the first still answers what was sent on it. Lives on the layer's
// capture thread.
class DevToolsTarget : public QObject
{
    Q_OBJECT
public:
    using Reply = DevToolsPendingCommands::Reply;
    using BodyReply = DevToolsPendingCommands::BodyReply;

    DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent = nullptr);
    ~DevToolsTarget() override;

    QString targetId() const { return m_targetId; }
    bool isOpen() const;
    void open();
    // Whether a command's error says that its connection closed because its
    // page went (a window that closed), as the engine says before it closes
    // the connection: nothing failed then.
    static bool closedWithItsPage(const QString& error);
    // Sends a command; the reply comes once (an error text when the engine
    // refused the command or the socket closed first).
    void send(const QString& method, const QJsonObject& params = {}, Reply reply = {});
    // The same for a flat child session of this connection (the browser
    // target's attached pages).
    void sendToSession(const QString& sessionId, const QString& method, const QJsonObject& params = {},
                       Reply reply = {});
    // Sends a command whose result carries a body string ("body", with
    // "base64Encoded"). A large body is cut out of the message text and decoded
    // once, without building it as a JSON value.
    void sendForBody(const QString& method, const QJsonObject& params, BodyReply reply);

    // The number of the connection that commands go on now.
    int connection() const;
    // Sends on the connection of that number: the current one, or the one
    // before a renewal while it is still open.
    void sendOn(int connection, const QString& method, const QJsonObject& params = {}, Reply reply = {});
    // Opens a second connection to the target; `renewed` comes once it is
    // open, from when on commands go on it and only its events are delivered,
    // or with the reason it did not open (the first one then stays). The first
    // connection closes once it has answered every command sent on it. One
    // renewal at a time.
    void renew(std::function<void(const QString& error)> renewed);

signals:
    void opened();
    void closed();
    // An event of this connection's own target; those of child sessions are
    // not delivered.
    void event(const QString& method, const QJsonObject& params);

private:
    struct Connection
    {
        int number = 0;
        DevToolsSocket* socket = nullptr; // a child of the target
        DevToolsPendingCommands pending;
        // The engine said that the target closed (its page went).
        bool pageClosed = false;
    };

    std::unique_ptr<Connection> makeConnection();
    qint64 sendCommand(Connection* connection, const QString& method, const QJsonObject& params,
                       DevToolsPendingCommands::Command command, const QString& sessionId = {});
    void onMessage(Connection* connection, const QByteArray& message);
    void onDisconnected(Connection* connection);
    // Drops a connection that has ended, from within its own signals too.
    void discard(std::unique_ptr<Connection> connection);
    // Closes the connection before a renewal once nothing waits on it.
    void closeEarlierWhenAnswered();

    QString m_targetId;
    QUrl m_socketUrl;
    int m_lastConnection = 0;
    qint64 m_nextCommandId = 1;
    std::unique_ptr<Connection> m_current;
    // The connection before a renewal, while it answers what was sent on it.
    std::unique_ptr<Connection> m_earlier;
    // The connection that a renewal is opening.
    std::unique_ptr<Connection> m_next;
    std::function<void(const QString& error)> m_renewed;
};

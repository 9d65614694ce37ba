#pragma once

#include "browser/webengine/DevToolsPendingCommands.h"
#include "browser/webengine/DevToolsSocket.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>

// One DevTools page target of the engine, attached over a web socket on
// 127.0.0.1. Lives on the layer's capture thread.
class DevToolsTarget : public QObject
{
    Q_OBJECT
public:
    using Reply = DevToolsPendingCommands::Reply;
    using BodyReply = DevToolsPendingCommands::BodyReply;

    DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent = nullptr);
    ~DevToolsTarget() override;

    QString targetId() const { return m_targetId; }
    bool isOpen() const { return m_socket.isOpen(); }
    void open();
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

signals:
    void opened();
    void closed();
    // An event of this connection's own target; those of child sessions are
    // not delivered.
    void event(const QString& method, const QJsonObject& params);

private:
    qint64 sendCommand(const QString& method, const QJsonObject& params, DevToolsPendingCommands::Command command,
                       const QString& sessionId = {});
    void onMessage(const QByteArray& message);
    void failPending(const QString& error);

    QString m_targetId;
    QUrl m_socketUrl;
    DevToolsSocket m_socket;
    qint64 m_nextCommandId = 1;
    DevToolsPendingCommands m_pending;
};

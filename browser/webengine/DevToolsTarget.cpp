#include "browser/webengine/DevToolsTarget.h"

#include <QJsonDocument>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDevToolsTarget, "quorvex.browser.webengine.target")

DevToolsTarget::DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent)
    : QObject(parent), m_targetId(targetId), m_socketUrl(socketUrl)
{
    // Response bodies of many megabytes arrive as one text message.
    m_socket.setMaximumMessageSize(1024LL * 1024 * 1024);
    connect(&m_socket, &DevToolsSocket::connected, this, &DevToolsTarget::opened);
    connect(&m_socket, &DevToolsSocket::disconnected, this, [this] {
        failPending(QStringLiteral("DevTools connection closed"));
        emit closed();
    });
    connect(&m_socket, &DevToolsSocket::messageReceived, this, &DevToolsTarget::onMessage);
}

DevToolsTarget::~DevToolsTarget()
{
    m_socket.disconnect(this);
    m_socket.abort();
    failPending(QStringLiteral("DevTools connection closed"));
}

void DevToolsTarget::open()
{
    m_socket.open(m_socketUrl);
}

void DevToolsTarget::send(const QString& method, const QJsonObject& params, Reply reply)
{
    sendCommand(method, params, {std::move(reply), {}});
}

void DevToolsTarget::sendToSession(const QString& sessionId, const QString& method, const QJsonObject& params,
                                   Reply reply)
{
    sendCommand(method, params, {std::move(reply), {}}, sessionId);
}

void DevToolsTarget::sendForBody(const QString& method, const QJsonObject& params, BodyReply reply)
{
    sendCommand(method, params, {{}, std::move(reply)});
}

qint64 DevToolsTarget::sendCommand(const QString& method, const QJsonObject& params,
                                   DevToolsPendingCommands::Command command, const QString& sessionId)
{
    const qint64 id = m_nextCommandId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    if (!sessionId.isEmpty())
        message.insert(QStringLiteral("sessionId"), sessionId);
    const bool wantsReply = command.wantsReply();
    if (wantsReply)
        m_pending.add(id, std::move(command));
    if (!m_socket.sendText(QJsonDocument(message).toJson(QJsonDocument::Compact)) && wantsReply)
        m_pending.take(id).answer({}, {}, QStringLiteral("DevTools connection is not open"));
    return id;
}

void DevToolsTarget::onMessage(const QByteArray& message)
{
    DevToolsPendingCommands::Delivery delivery = m_pending.route(message);
    switch (delivery.kind) {
    case DevToolsPendingCommands::Delivery::Kind::Malformed:
        // The reply it may have been is lost: the commands waiting for one fail
        // with the connection rather than wait for ever.
        qCWarning(lcDevToolsTarget) << "The DevTools endpoint sent a message that is not a JSON object;"
                                    << message.size() << "bytes";
        m_socket.abort();
        return;
    case DevToolsPendingCommands::Delivery::Kind::Reply:
        delivery.answer();
        return;
    case DevToolsPendingCommands::Delivery::Kind::Event:
        if (delivery.sessionId.isEmpty())
            emit event(delivery.method, delivery.params);
        return;
    case DevToolsPendingCommands::Delivery::Kind::Nothing:
        return;
    }
}

void DevToolsTarget::failPending(const QString& error)
{
    m_pending.failAll(error);
}

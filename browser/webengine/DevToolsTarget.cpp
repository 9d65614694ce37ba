#include "browser/webengine/DevToolsTarget.h"

#include <QJsonDocument>

DevToolsTarget::DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent)
    : QObject(parent), m_targetId(targetId), m_socketUrl(socketUrl)
{
    // Response bodies of many megabytes arrive as one text message.
    m_socket.setMaxAllowedIncomingMessageSize(1024LL * 1024 * 1024);
    m_socket.setMaxAllowedIncomingFrameSize(1024LL * 1024 * 1024);
    connect(&m_socket, &QWebSocket::connected, this, &DevToolsTarget::opened);
    connect(&m_socket, &QWebSocket::disconnected, this, [this] {
        failPending(QStringLiteral("DevTools connection closed"));
        emit closed();
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &DevToolsTarget::onMessage);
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
    const qint64 id = m_nextCommandId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    if (reply)
        m_pending.insert(id, std::move(reply));
    if (m_socket.sendTextMessage(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))) <= 0) {
        if (Reply failed = m_pending.take(id))
            failed({}, QStringLiteral("DevTools connection is not open"));
    }
}

void DevToolsTarget::onMessage(const QString& message)
{
    const QJsonObject object = QJsonDocument::fromJson(message.toUtf8()).object();
    if (object.contains(QStringLiteral("id"))) {
        Reply reply = m_pending.take(object.value(QStringLiteral("id")).toInteger());
        if (!reply)
            return;
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        if (!error.isEmpty())
            reply({}, error.value(QStringLiteral("message")).toString(QStringLiteral("DevTools command failed")));
        else
            reply(object.value(QStringLiteral("result")).toObject(), QString());
        return;
    }
    const QString method = object.value(QStringLiteral("method")).toString();
    if (!method.isEmpty())
        emit event(method, object.value(QStringLiteral("params")).toObject());
}

void DevToolsTarget::failPending(const QString& error)
{
    const auto pending = std::exchange(m_pending, {});
    for (const Reply& reply : pending)
        reply({}, error);
}

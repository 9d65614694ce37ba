#include "browser/webengine/DevToolsTarget.h"

#include "browser/webengine/DevToolsBodyReply.h"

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

void DevToolsTarget::sendForBody(const QString& method, const QJsonObject& params, BodyReply reply)
{
    sendCommand(method, params, {{}, std::move(reply)});
}

qint64 DevToolsTarget::sendCommand(const QString& method, const QJsonObject& params, Pending pending)
{
    const qint64 id = m_nextCommandId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    const bool wantsReply = pending.reply || pending.bodyReply;
    if (wantsReply)
        m_pending.insert(id, std::move(pending));
    if (!m_socket.sendText(QJsonDocument(message).toJson(QJsonDocument::Compact)) && wantsReply) {
        const Pending failed = m_pending.take(id);
        const QString error = QStringLiteral("DevTools connection is not open");
        if (failed.reply)
            failed.reply({}, error);
        else if (failed.bodyReply)
            failed.bodyReply({}, {}, error);
    }
    return id;
}

void DevToolsTarget::onMessage(const QByteArray& message)
{
    DevToolsBodyReply::Message read;
    if (!DevToolsBodyReply::read(message, &read)) {
        // The reply it may have been is lost: the commands waiting for one fail
        // with the connection rather than wait for ever.
        qCWarning(lcDevToolsTarget) << "The DevTools endpoint sent a message that is not a JSON object;"
                                    << message.size() << "bytes";
        m_socket.abort();
        return;
    }
    const QJsonObject& object = read.object;
    if (object.contains(QStringLiteral("id"))) {
        const Pending pending = m_pending.take(object.value(QStringLiteral("id")).toInteger());
        if (!pending.reply && !pending.bodyReply)
            return;
        const QJsonObject error = object.value(QStringLiteral("error")).toObject();
        if (!error.isEmpty()) {
            const QString text =
                error.value(QStringLiteral("message")).toString(QStringLiteral("DevTools command failed"));
            if (pending.reply)
                pending.reply({}, text);
            else
                pending.bodyReply({}, {}, text);
            return;
        }
        QJsonObject result = object.value(QStringLiteral("result")).toObject();
        if (pending.reply) {
            pending.reply(result, QString());
            return;
        }
        QByteArray body = DevToolsBodyReply::body(message, read, result);
        result.remove(QStringLiteral("body"));
        pending.bodyReply(result, std::move(body), QString());
        return;
    }
    const QString method = object.value(QStringLiteral("method")).toString();
    if (!method.isEmpty())
        emit event(method, object.value(QStringLiteral("params")).toObject());
}

void DevToolsTarget::failPending(const QString& error)
{
    const auto pending = std::exchange(m_pending, {});
    for (const Pending& waiting : pending) {
        if (waiting.reply)
            waiting.reply({}, error);
        else if (waiting.bodyReply)
            waiting.bodyReply({}, {}, error);
    }
}

/*
 * Sends commands as JSON under running ids and brings each reply back through the pending table of
 * the connection it was sent on. At most two connections exist at once: m_current, which takes new
 * commands, with either m_next while a renewal opens it or m_earlier while it finishes its
 * replies. Ids are counted over the whole target, so two connections never share one. Socket
 * signals carry a Connection pointer, and the handlers compare it with these members to decide
 * what the signal means.
 */
#include "browser/webengine/DevToolsTarget.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QPointer>

#include <utility>

Q_LOGGING_CATEGORY(lcDevToolsTarget, "quorvex.browser.webengine.target")

namespace {

const QString ConnectionClosedText = QStringLiteral("DevTools connection closed");
// closedWithItsPage compares the whole text, so code that passes this error on must leave it
// unchanged for the test to work.
const QString PageClosedText = QStringLiteral("DevTools connection closed with its page");

} // namespace

// makeConnection runs while the members are still being initialised. It counts up
// m_lastConnection, which must therefore stay declared before m_current; the first connection gets
// number 1.
DevToolsTarget::DevToolsTarget(const QString& targetId, const QUrl& socketUrl, QObject* parent)
    : QObject(parent), m_targetId(targetId), m_socketUrl(socketUrl), m_current(makeConnection())
{
    // Only the first connection emits opened; a renewed one reports through its callback.
    connect(m_current->socket, &DevToolsSocket::connected, this, &DevToolsTarget::opened);
}

DevToolsTarget::~DevToolsTarget()
{
    // Signals are cut before the abort, so that it does not lead back into onDisconnected. The
    // waiting commands are then failed here instead.
    for (std::unique_ptr<Connection>* connection : {&m_next, &m_earlier, &m_current}) {
        if (!*connection)
            continue;
        (*connection)->socket->disconnect(this);
        (*connection)->socket->abort();
        (*connection)->pending.failAll(ConnectionClosedText);
    }
}

std::unique_ptr<DevToolsTarget::Connection> DevToolsTarget::makeConnection()
{
    auto connection = std::make_unique<Connection>();
    connection->number = ++m_lastConnection;
    connection->socket = new DevToolsSocket(this);
    // Response bodies of many megabytes arrive as one text message.
    connection->socket->setMaximumMessageSize(1024LL * 1024 * 1024);
    // The Connection stays at its place on the heap while its owner changes from m_next to
    // m_current to m_earlier, so the pointer held by the two handlers stays valid through a
    // renewal.
    Connection* raw = connection.get();
    connect(raw->socket, &DevToolsSocket::disconnected, this, [this, raw] { onDisconnected(raw); });
    connect(raw->socket, &DevToolsSocket::messageReceived, this,
            [this, raw](const QByteArray& message) { onMessage(raw, message); });
    return connection;
}

bool DevToolsTarget::closedWithItsPage(const QString& error)
{
    return error == PageClosedText;
}

bool DevToolsTarget::isOpen() const
{
    return m_current->socket->isOpen();
}

int DevToolsTarget::connection() const
{
    return m_current->number;
}

void DevToolsTarget::open()
{
    m_current->socket->open(m_socketUrl);
}

void DevToolsTarget::send(const QString& method, const QJsonObject& params, Reply reply)
{
    sendCommand(m_current.get(), method, params, {std::move(reply), {}});
}

void DevToolsTarget::sendOn(int connection, const QString& method, const QJsonObject& params, Reply reply)
{
    // After one renewal, 1 names m_earlier while that is open and 2 names m_current. Any other
    // number, that of a connection still being opened included, gets the error before this call
    // returns.
    Connection* on = connection == m_current->number                ? m_current.get()
                     : m_earlier && connection == m_earlier->number ? m_earlier.get()
                                                                    : nullptr;
    if (on)
        sendCommand(on, method, params, {std::move(reply), {}});
    else if (reply)
        reply({}, QStringLiteral("DevTools connection is not open"));
}

void DevToolsTarget::sendToSession(const QString& sessionId, const QString& method, const QJsonObject& params,
                                   Reply reply)
{
    sendCommand(m_current.get(), method, params, {std::move(reply), {}}, sessionId);
}

void DevToolsTarget::sendForBody(const QString& method, const QJsonObject& params, BodyReply reply)
{
    sendCommand(m_current.get(), method, params, {{}, std::move(reply)});
}

void DevToolsTarget::renew(std::function<void(const QString& error)> renewed)
{
    // A refusal calls renewed before renew returns. The callback is called without a check, so it
    // must not be empty.
    if (m_next || m_earlier || !m_current->socket->isOpen()) {
        renewed(m_current->socket->isOpen() ? QStringLiteral("a renewal of the DevTools connection is under way")
                                            : QStringLiteral("DevTools connection is not open"));
        return;
    }
    m_next = makeConnection();
    m_renewed = std::move(renewed);
    connect(m_next->socket, &DevToolsSocket::connected, this, [this] {
        // The inner exchange empties m_next into m_current, the outer one moves the old m_current
        // to m_earlier.
        m_earlier = std::exchange(m_current, std::exchange(m_next, nullptr));
        // The callback runs before the check for unanswered commands, so one that it still sends
        // on the earlier connection with sendOn keeps that connection open.
        std::exchange(m_renewed, nullptr)({});
        closeEarlierWhenAnswered();
    });
    m_next->socket->open(m_socketUrl);
}

qint64 DevToolsTarget::sendCommand(Connection* connection, const QString& method, const QJsonObject& params,
                                   DevToolsPendingCommands::Command command, const QString& sessionId)
{
    const qint64 id = m_nextCommandId++;
    QJsonObject message{{QStringLiteral("id"), id}, {QStringLiteral("method"), method}};
    if (!params.isEmpty())
        message.insert(QStringLiteral("params"), params);
    if (!sessionId.isEmpty())
        message.insert(QStringLiteral("sessionId"), sessionId);
    // Asked before the move below, which may leave the command without its callbacks.
    const bool wantsReply = command.wantsReply();
    if (wantsReply)
        connection->pending.add(id, std::move(command));
    // On a closed socket the command is taken back out of the table and answered at once, so its
    // callback runs before this call returns. A command without callbacks fails silently.
    if (!connection->socket->sendText(QJsonDocument(message).toJson(QJsonDocument::Compact)) && wantsReply)
        connection->pending.take(id).answer({}, {}, QStringLiteral("DevTools connection is not open"));
    return id;
}

void DevToolsTarget::onMessage(Connection* connection, const QByteArray& message)
{
    DevToolsPendingCommands::Delivery delivery = connection->pending.route(message);
    switch (delivery.kind) {
    case DevToolsPendingCommands::Delivery::Kind::Malformed:
        // The reply it may have been is lost: the commands waiting for one fail
        // with the connection rather than wait for ever.
        qCWarning(lcDevToolsTarget) << "The DevTools endpoint sent a message that is not a JSON object;"
                                    << message.size() << "bytes";
        // The abort runs onDisconnected before it returns, and that frees the connection if it is
        // the earlier one; it must not be used afterwards.
        connection->socket->abort();
        return;
    case DevToolsPendingCommands::Delivery::Kind::Reply: {
        // Both are noted before the answer, since the callback may delete this target and its
        // members could then no longer be read.
        const bool earlier = connection == m_earlier.get();
        const QPointer<DevToolsTarget> self(this);
        delivery.answer();
        if (self && earlier)
            closeEarlierWhenAnswered();
        return;
    }
    case DevToolsPendingCommands::Delivery::Kind::Event:
        // The engine's word before it closes the connection of a page that went.
        if (delivery.sessionId.isEmpty() && delivery.method == QLatin1String("Inspector.detached") &&
            delivery.params.value(QStringLiteral("reason")).toString() == QLatin1String("target_closed"))
            connection->pageClosed = true;
        if (connection == m_current.get() && delivery.sessionId.isEmpty())
            emit event(delivery.method, delivery.params);
        return;
    case DevToolsPendingCommands::Delivery::Kind::Nothing:
        return;
    }
}

void DevToolsTarget::onDisconnected(Connection* connection)
{
    if (connection == m_next.get()) {
        // No command was ever sent on this connection, so none has to be failed. m_next is empty
        // before the callback runs, which lets the callback ask for another renewal.
        discard(std::exchange(m_next, nullptr));
        std::exchange(m_renewed, nullptr)(QStringLiteral("a second DevTools connection did not open"));
        return;
    }
    connection->pending.failAll(connection->pageClosed ? PageClosedText : ConnectionClosedText);
    // The end of the earlier connection is expected and emits no closed signal.
    if (connection == m_earlier.get()) {
        discard(std::exchange(m_earlier, nullptr));
        return;
    }
    // m_current keeps its ended connection, because the other methods use it without a null check.
    emit closed();
}

void DevToolsTarget::discard(std::unique_ptr<Connection> connection)
{
    // This may run inside a signal of the same socket, so the socket is deleted later and not
    // here. The Connection itself is freed on return, and the handlers that point to it have to be
    // cut first.
    connection->socket->disconnect(this);
    connection->socket->abort();
    connection->socket->deleteLater();
}

void DevToolsTarget::closeEarlierWhenAnswered()
{
    // Commands sent without a callback are not in the table and do not hold the connection open.
    // The abort leads to onDisconnected, which empties m_earlier.
    if (m_earlier && m_earlier->pending.size() == 0)
        m_earlier->socket->abort();
}

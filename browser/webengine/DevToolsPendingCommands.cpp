/*
 * Sorts each message from the engine into a reply, an event, a malformed message or nothing, and
 * brings a reply together with the callbacks stored under its id. Routing only fills a Delivery;
 * the callback runs when the caller calls answer on it, and by then the command has left the
 * table.
 */
#include "browser/webengine/DevToolsPendingCommands.h"

#include <QJsonValue>

#include <utility>

void DevToolsPendingCommands::Command::answer(const QJsonObject& result, QByteArray body, const QString& error) const
{
    if (reply)
        reply(result, error);
    else if (bodyReply)
        bodyReply(result, std::move(body), error);
}

void DevToolsPendingCommands::Delivery::answer()
{
    if (kind == Kind::Reply)
        command.answer(result, std::move(body), error);
}

DevToolsPendingCommands::Delivery DevToolsPendingCommands::route(const QByteArray& message, qsizetype largeMessageBytes)
{
    Delivery delivery;
    DevToolsBodyReply::Message read;
    if (!DevToolsBodyReply::read(message, &read, largeMessageBytes)) {
        delivery.kind = Delivery::Kind::Malformed;
        return delivery;
    }
    const QJsonObject& object = read.object;
    delivery.sessionId = object.value(QStringLiteral("sessionId")).toString();
    if (object.contains(QStringLiteral("id"))) {
        delivery.id = object.value(QStringLiteral("id")).toInteger();
        // An unknown id gives a command without callbacks, so a second reply to the same id ends
        // as Nothing.
        delivery.command = m_waiting.take(delivery.id);
        if (!delivery.command.wantsReply())
            return delivery;
        delivery.kind = Delivery::Kind::Reply;
        // Any "error" but null is a refusal, whatever its form: a refused body
        // must never pass for an empty one.
        const QJsonValue error = object.value(QStringLiteral("error"));
        if (!error.isNull() && !error.isUndefined()) {
            // An error that is no object, such as a bare string, yields an empty message here. It
            // then gets the general text, because an empty error would read as success.
            delivery.error = error.toObject().value(QStringLiteral("message")).toString();
            if (delivery.error.isEmpty())
                delivery.error = QStringLiteral("DevTools command failed");
            return delivery;
        }
        delivery.result = object.value(QStringLiteral("result")).toObject();
        // With both callbacks set, answer calls the plain one, so "body" must stay in the result
        // for it.
        if (delivery.command.bodyReply && !delivery.command.reply) {
            delivery.body = DevToolsBodyReply::body(message, read, delivery.result);
            delivery.result.remove(QStringLiteral("body"));
        }
        return delivery;
    }
    delivery.method = object.value(QStringLiteral("method")).toString();
    if (!delivery.method.isEmpty()) {
        delivery.kind = Delivery::Kind::Event;
        delivery.params = object.value(QStringLiteral("params")).toObject();
    }
    return delivery;
}

void DevToolsPendingCommands::failAll(const QString& error)
{
    // Replies come in the hash's order, which need not be the order of sending.
    const auto waiting = std::exchange(m_waiting, {});
    for (const Command& command : waiting)
        command.answer({}, {}, error);
}

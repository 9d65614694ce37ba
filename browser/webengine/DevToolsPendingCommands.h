#pragma once

#include "browser/webengine/DevToolsBodyReply.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <functional>

// The commands of one DevTools connection that wait for their reply, and the
// routing of each message from the engine: a message with an "id" answers the
// command of that id once (an "error" other than null fails it), one without is
// an event when it names a "method".
// Holds no socket: the target delivers what a message routes to.
class DevToolsPendingCommands
{
public:
    using Reply = std::function<void(const QJsonObject& result, const QString& error)>;
    // The reply of Network.getResponseBody: the decoded body bytes, and the
    // result without its "body" string.
    using BodyReply = std::function<void(const QJsonObject& result, QByteArray body, const QString& error)>;

    struct Command
    {
        Reply reply;
        BodyReply bodyReply;
        bool wantsReply() const { return reply || bodyReply; }
        // Calls whichever reply the command has; `body` goes to a body reply only.
        void answer(const QJsonObject& result, QByteArray body, const QString& error) const;
    };

    // What one message from the engine comes to.
    struct Delivery
    {
        enum class Kind {
            Nothing,   // a reply to no waiting command, or neither reply nor event
            Reply,     // `command`, taken from the table, is answered
            Event,     // `method` with its `params`
            Malformed, // not a JSON object: the connection is to be dropped
        };
        Kind kind = Kind::Nothing;
        qint64 id = 0;
        Command command;
        QJsonObject result; // without "body" for a body reply
        QByteArray body;    // the decoded body, for a body reply
        QString error;      // the engine's refusal; empty for a result
        QString method;
        QJsonObject params;
        // The session of a flat child connection the message belongs to; empty
        // for the connection's own target.
        QString sessionId;
        // Answers the command of a reply; nothing for the other kinds.
        void answer();
    };

    void add(qint64 id, Command command) { m_waiting.insert(id, std::move(command)); }
    Command take(qint64 id) { return m_waiting.take(id); }
    bool isWaiting(qint64 id) const { return m_waiting.contains(id); }
    qsizetype size() const { return m_waiting.size(); }

    // Routes one message; a reply's command leaves the table. Messages from
    // `largeMessageBytes` on have their body cut out of the text.
    Delivery route(const QByteArray& message, qsizetype largeMessageBytes = DevToolsBodyReply::LargeMessageBytes);
    // Answers every waiting command with the error and empties the table first,
    // so that a reply may send a new command.
    void failAll(const QString& error);

private:
    QHash<qint64, Command> m_waiting;
};

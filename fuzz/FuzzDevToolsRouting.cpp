// The routing of the engine's DevTools messages to the commands waiting for
// their reply, as the target does it. The input is lines: "+" followed by
// command kinds sends commands with the next ids ("p" a plain reply, "b" a body
// reply, "n" none wanted), ">" routes the rest of the line as a message large
// enough to have its body cut out, any other line is a message. A message that
// is not a JSON object drops the connection and fails every waiting command;
// the next lines come on a new connection.

#include "fuzz/FuzzTarget.h"

#include "browser/webengine/DevToolsPendingCommands.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonValue>

namespace {

constexpr qsizetype kLines = 256;
constexpr qsizetype kCommandsPerLine = 16;

struct Routing
{
    DevToolsPendingCommands table;
    QHash<qint64, int> answers;  // per command that wants a reply
    QHash<qint64, bool> waiting; // id -> a body reply
    qint64 nextId = 1;
    qint64 lastAnswered = 0;
    qsizetype answeredCount = 0;

    void send(char kind)
    {
        const qint64 id = nextId++;
        const int which = kind == 'p' ? 0 : kind == 'b' ? 1 : kind == 'n' ? 2 : uchar(kind) % 3;
        if (which == 2)
            return;
        answers.insert(id, 0);
        waiting.insert(id, which == 1);
        DevToolsPendingCommands::Command command;
        if (which == 0) {
            command.reply = [this, id](const QJsonObject& result, const QString& error) {
                answered(id);
                FUZZ_CHECK(error.isEmpty() || result.isEmpty(), "a refused command with a result");
            };
        } else {
            command.bodyReply = [this, id](const QJsonObject& result, const QByteArray& body, const QString& error) {
                answered(id);
                FUZZ_CHECK(error.isEmpty() || (result.isEmpty() && body.isEmpty()),
                           "a refused body command with a result");
                FUZZ_CHECK(!result.contains(QStringLiteral("body")), "a body reply's result keeps its body");
            };
        }
        table.add(id, std::move(command));
    }

    void answered(qint64 id)
    {
        FUZZ_CHECK(++answers[id] == 1, "a command answered twice");
        lastAnswered = id;
        ++answeredCount;
    }

    void checkTable() const
    {
        FUZZ_CHECK(table.size() == waiting.size(), "the table lost or kept a command");
        for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
            FUZZ_CHECK(table.isWaiting(it.key()) && answers.value(it.key()) == 0, "a waiting command is not waiting");
    }

    void route(const QByteArray& message, qsizetype largeMessageBytes)
    {
        const QJsonDocument document = QJsonDocument::fromJson(message);
        const qsizetype answeredBefore = answeredCount;
        DevToolsPendingCommands::Delivery delivery = table.route(message, largeMessageBytes);
        switch (delivery.kind) {
        case DevToolsPendingCommands::Delivery::Kind::Malformed:
            FUZZ_CHECK(!document.isObject(), "a JSON object was refused");
            // The target drops the connection; closing fails every waiting command.
            table.failAll(QStringLiteral("DevTools connection closed"));
            FUZZ_CHECK(table.size() == 0, "a command still waits after the connection dropped");
            for (auto it = waiting.cbegin(); it != waiting.cend(); ++it)
                FUZZ_CHECK(answers.value(it.key()) == 1, "a waiting command was not told of the drop");
            waiting.clear();
            break;
        case DevToolsPendingCommands::Delivery::Kind::Reply: {
            FUZZ_CHECK(waiting.contains(delivery.id), "a reply for an id no command waits for");
            const bool body = waiting.take(delivery.id);
            FUZZ_CHECK(bool(delivery.command.bodyReply) == body, "a reply for the other kind of command");
            const QJsonValue error = document.object().value(QStringLiteral("error"));
            FUZZ_CHECK(error.isNull() || error.isUndefined() || !delivery.error.isEmpty(),
                       "a refusal delivered as a result");
            delivery.answer();
            FUZZ_CHECK(lastAnswered == delivery.id && answers.value(delivery.id) == 1,
                       "the reply went to another command");
            break;
        }
        case DevToolsPendingCommands::Delivery::Kind::Event:
            FUZZ_CHECK(!delivery.method.isEmpty(), "an event without a method");
            FUZZ_CHECK(!document.isObject() || !document.object().contains(QStringLiteral("id")),
                       "a reply taken for an event");
            break;
        case DevToolsPendingCommands::Delivery::Kind::Nothing:
            FUZZ_CHECK(!waiting.contains(delivery.id), "a waiting command's reply dropped");
            break;
        }
        FUZZ_CHECK(delivery.kind == DevToolsPendingCommands::Delivery::Kind::Malformed ||
                       answeredCount ==
                           answeredBefore + (delivery.kind == DevToolsPendingCommands::Delivery::Kind::Reply),
                   "a message answered commands it was not for");
        checkTable();
    }
};

} // namespace

QUORVEX_FUZZ_TARGET(fuzzDevToolsRouting)
{
    const QList<QByteArray> lines = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\n');
    Routing routing;
    for (qsizetype index = 0; index < lines.size() && index < kLines; ++index) {
        const QByteArray& line = lines.at(index);
        if (line.startsWith('+')) {
            for (const char kind : line.mid(1, kCommandsPerLine))
                routing.send(kind);
        } else if (line.startsWith('>')) {
            routing.route(line.mid(1), 0);
        } else {
            routing.route(line, DevToolsBodyReply::LargeMessageBytes);
        }
    }
    // The target's end fails what still waits: every command is answered once.
    routing.table.failAll(QStringLiteral("DevTools connection closed"));
    FUZZ_CHECK(routing.table.size() == 0, "a command still waits after the end");
    for (const int times : std::as_const(routing.answers))
        FUZZ_CHECK(times == 1, "a command never answered");
    return 0;
}

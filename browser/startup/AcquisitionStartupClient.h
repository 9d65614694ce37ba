#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QLocalSocket;

// The browser's half of the start-up channel: sends one line to the case
// manager's local server and waits for the one accepted reply, "CONTINUE\n".
class AcquisitionStartupClient
{
public:
    AcquisitionStartupClient() = delete;

    // True when the server answered exactly "CONTINUE\n" within the time-out (one
    // budget for connecting, writing and waiting). An empty server name passes
    // without any exchange. Waits in a nested event loop.
    static bool exchange(const QString& serverName, const QByteArray& message, QString* errorText, int timeoutMs);
    // The same, keeping the accepted connection for the session: handed back in
    // `kept` with what came after the answer in `rest` (empty server name:
    // true, nothing kept).
    static bool exchange(const QString& serverName, const QByteArray& message, QString* errorText, int timeoutMs,
                         std::unique_ptr<QLocalSocket>* kept, QByteArray* rest);

    static QString notConfirmedText();

    // What the manager's answer read so far says: more is needed (no line feed
    // yet), or it is decided. Only a first line of exactly "CONTINUE\n" accepts,
    // and only when what follows it begins one of the session's lines
    // (AcquisitionStartupProtocol::SessionLinePrefixes: a capture's failure,
    // the case manager's end), which the session reads; a longer first line
    // refuses.
    enum class Reply { Incomplete, Accepted, Refused };
    static Reply readReply(const QByteArray& received);
};

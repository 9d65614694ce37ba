#pragma once

#include <QByteArray>
#include <QString>

class QLocalSocket;

namespace RecorderIpc {

// The two inputs of the connection, from the recorder's environment.
struct Credentials
{
    QString serverName;
    QByteArray secret; // 64 lower-case hexadecimal characters
};

// Connects to the browser's server, sends the handshake and waits for its
// answer, all within the time-out; true when the socket is connected and
// authenticated. On false the socket is aborted. Refuses at once, without
// touching the socket, an empty server name, a malformed secret or a time-out
// of 0 or less. Blocks the calling thread.
bool connectAuthenticated(QLocalSocket* socket, const Credentials& credentials, int timeoutMs);

} // namespace RecorderIpc

#include "recorder/channel/RecorderIpcClient.h"

#include "shared/recorderchannel/RecorderChannelProtocol.h"

#include <QElapsedTimer>
#include <QLocalSocket>

#include <algorithm>

namespace RecorderIpc {

bool connectAuthenticated(QLocalSocket* socket, const Credentials& credentials, int timeoutMs)
{
    if (!socket || credentials.serverName.isEmpty() || !isSecret(credentials.secret) || timeoutMs <= 0)
        return false;
    QElapsedTimer timer;
    timer.start();
    const auto remaining = [&] { return int(std::max<qint64>(0, timeoutMs - timer.elapsed())); };
    const auto fail = [socket] {
        socket->abort();
        return false;
    };
    socket->setReadBufferSize(HandshakeReadBufferBytes);
    socket->connectToServer(credentials.serverName, QIODevice::ReadWrite);
    if (!socket->waitForConnected(remaining()))
        return fail();
    QByteArray line = handshakeLine(credentials.secret);
    const qint64 written = socket->write(line);
    const bool whole = written == line.size();
    wipe(line);
    if (!whole)
        return fail();
    while (socket->bytesToWrite() > 0) {
        if (timer.hasExpired(timeoutMs) || !socket->waitForBytesWritten(remaining()))
            return fail();
    }
    while (!socket->canReadLine()) {
        if (socket->bytesAvailable() > MaximumHandshakeLineBytes || timer.hasExpired(timeoutMs))
            return fail();
        if (!socket->waitForReadyRead(remaining()))
            return fail();
    }
    if (socket->readLine(MaximumHandshakeLineBytes + 1) != HandshakeAnswer)
        return fail();
    socket->setReadBufferSize(0);
    return true;
}

} // namespace RecorderIpc

/*
 * Blocks the calling thread until the whole requested count is buffered, so that one read can take
 * it all.
 */
#include "shared/mirroring/VideoSocket.h"

VideoSocket::VideoSocket(QObject* parent) : QTcpSocket(parent) {}

qint32 VideoSocket::subThreadRecvData(quint8* data, qint32 len)
{
    if (!data)
        return 0;
    while (bytesAvailable() < len) {
        if (!waitForReadyRead(-1))
            return 0;
    }
    return qint32(read(reinterpret_cast<char*>(data), len));
}

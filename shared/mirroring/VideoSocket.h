#pragma once

#include <QTcpSocket>

// The video connection, read with blocking waits on the stream reader's thread.
class VideoSocket : public QTcpSocket
{
    Q_OBJECT

public:
    explicit VideoSocket(QObject* parent = nullptr);

    // Waits without a time limit until the count is buffered and reads it; 0
    // when the connection closed or failed first.
    qint32 subThreadRecvData(quint8* data, qint32 len);
};

#pragma once

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class QLocalSocket;

// The start-up connection that the case manager keeps open for the session:
// reads its lines (AcquisitionStartupProtocol) and tells each capture failure.
// A line longer than the protocol allows ends the reading; an unknown line is
// logged and passed over.
class ManagerSessionChannel : public QObject
{
    Q_OBJECT

public:
    // `rest`: what came after the start-up answer, read first.
    ManagerSessionChannel(std::unique_ptr<QLocalSocket> socket, const QByteArray& rest, QObject* parent = nullptr);
    ~ManagerSessionChannel() override;

    // Reads what has come; queued after construction, so that receivers
    // connected meanwhile hear the lines that came with the answer.
    void read();

signals:
    void captureFailed(const AcquisitionStartupProtocol::CaptureFailure& failure);

private:
    std::unique_ptr<QLocalSocket> m_socket;
    QByteArray m_pending;
    bool m_ended = false;
};

#pragma once

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QByteArray>
#include <QObject>

#include <memory>

class QLocalSocket;

// The start-up connection that the case manager keeps open for the session:
// reads its lines (AcquisitionStartupProtocol), tells each capture failure and
// keeps what asked the case manager to end.
// A line longer than the protocol allows ends the reading; an unknown line is
// logged and passed over. The case manager lets the connection go only once the
// browser has ended (its socket is no other process's: the case manager's
// children do not inherit it), so the connection's close while the browser runs
// means that the case manager has ended: a crash, a kill, the loss of its
// display. That is told once, at once.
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
    // The case manager's end was told (managerEnded).
    bool managerHasEnded() const { return m_managerEndedTold; }
    // What asked the case manager to end, as its ENDING line told it (what has
    // come of the connection is read first); empty when it told none.
    QString endingCause();

private:
    void disconnected();

signals:
    void captureFailed(const AcquisitionStartupProtocol::CaptureFailure& failure);
    // The case manager closed the connection: it has ended.
    void managerEnded();

private:
    std::unique_ptr<QLocalSocket> m_socket;
    QByteArray m_pending;
    // The reading ended (a line too long): the connection's close is ours.
    bool m_ended = false;
    bool m_managerEndedTold = false;
    QString m_endingCause;
};

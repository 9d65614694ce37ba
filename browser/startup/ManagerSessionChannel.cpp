/*
 * Splits what the case manager sends into lines and turns them into captureFailed signals or a
 * remembered ending cause. Incomplete lines wait in m_pending for more bytes. Two flags keep the
 * ends apart: m_ended when this side gave up reading, m_managerEndedTold when the other side
 * closed.
 */
#include "browser/startup/ManagerSessionChannel.h"

#include <QDebug>
#include <QLocalSocket>

ManagerSessionChannel::ManagerSessionChannel(std::unique_ptr<QLocalSocket> socket, const QByteArray& rest,
                                             QObject* parent)
    : QObject(parent), m_socket(std::move(socket)), m_pending(rest)
{
    // Without a socket the object stays inert: no signal is connected, and endingCause() returns
    // an empty text.
    if (!m_socket)
        return;
    m_socket->setReadBufferSize(AcquisitionStartupProtocol::MaximumNoticeLineBytes);
    connect(m_socket.get(), &QLocalSocket::readyRead, this, &ManagerSessionChannel::read);
    connect(m_socket.get(), &QLocalSocket::disconnected, this, &ManagerSessionChannel::disconnected);
    QMetaObject::invokeMethod(this, &ManagerSessionChannel::read, Qt::QueuedConnection);
    // Closed before the controller connected (queued: it hears it).
    if (m_socket->state() != QLocalSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &ManagerSessionChannel::disconnected, Qt::QueuedConnection);
}

ManagerSessionChannel::~ManagerSessionChannel()
{
    if (m_socket) {
        // Our own close tells nothing.
        m_socket->disconnect(this);
        // abort() can emit disconnected, hence the cut of the connections before it; otherwise
        // managerEnded would be emitted during destruction.
        m_socket->abort();
    }
}

void ManagerSessionChannel::disconnected()
{
    if (m_ended || m_managerEndedTold)
        return;
    // What came before the close is read first.
    read();
    // read() may itself have met an overlong line and closed the socket; that close must not be
    // reported as the manager's end.
    if (m_ended)
        return;
    m_managerEndedTold = true;
    qWarning() << "The case manager's session connection closed while the session ran: the case manager has ended";
    emit managerEnded();
}

QString ManagerSessionChannel::endingCause()
{
    // The line comes right before the signal that asks for it: both may wait
    // in the event loop.
    if (!m_ended && m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        m_socket->waitForReadyRead(0);
    read();
    return m_endingCause;
}

void ManagerSessionChannel::read()
{
    if (m_ended || !m_socket)
        return;
    m_pending += m_socket->readAll();
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QByteArray line = m_pending.first(end + 1);
        // Taken out before any signal is emitted, so a receiver that calls endingCause(), and so
        // read() again, does not get the same line twice. From "A\nB\nC" the loop handles A and B
        // and leaves C.
        m_pending.remove(0, end + 1);
        AcquisitionStartupProtocol::CaptureFailure failure;
        QString cause;
        if (AcquisitionStartupProtocol::parseCaptureFailedMessage(line, &failure))
            emit captureFailed(failure);
        else if (AcquisitionStartupProtocol::parseEndingMessage(line, &cause))
            m_endingCause = cause;
        else
            qWarning() << "Ignoring an unknown line of the case manager's session channel of" << line.size() << "bytes";
    }
    // Measures only the unfinished remainder, since complete lines are already gone; reaching the
    // limit exactly is enough to stop.
    if (m_pending.size() >= AcquisitionStartupProtocol::MaximumNoticeLineBytes) {
        qWarning() << "The case manager's session channel sent a line longer than"
                   << AcquisitionStartupProtocol::MaximumNoticeLineBytes << "bytes; it is no longer read";
        m_ended = true;
        m_pending.clear();
        m_socket->disconnect(this);
        m_socket->abort();
    }
}

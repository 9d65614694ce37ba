#include "manager/control/ReviewWindowControl.h"

#include "shared/reviewwindow/ReviewWindowProtocol.h"

#include <QDebug>
#include <QUuid>

ReviewWindowControl::ReviewWindowControl(QProcess* process, int closeTimeoutMs, QObject* parent)
    : QObject(parent), m_process(process), m_closeTimeoutMs(closeTimeoutMs)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the review gets its whole grace time.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(closeTimeoutMs);
    connect(&m_server, &QLocalServer::newConnection, this, &ReviewWindowControl::acceptConnections);
    connect(&m_timer, &QTimer::timeout, this, &ReviewWindowControl::closeTimedOut);
    if (m_process) {
        connect(m_process, &QProcess::finished, this, &ReviewWindowControl::reset);
        connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart)
                reset();
        });
    }
}

void ReviewWindowControl::reset()
{
    m_timer.stop();
    m_server.close();
    if (m_connection)
        delete m_connection.data();
    m_connection.clear();
    m_closeCommandSent = false;
    const bool wasSet = m_active || m_closing;
    m_active = false;
    m_closing = false;
    if (wasSet)
        emit changed();
}

void ReviewWindowControl::prepare(QProcessEnvironment& environment, bool review)
{
    if (processRunning())
        return;
    reset();
    m_closeRequested = false;
    const QString variable = QLatin1String(ReviewWindowProtocol::ServerEnvironmentVariable);
    environment.remove(variable);
    if (!review)
        return;
    const QString name =
        QLatin1String(ReviewWindowProtocol::ServerNamePrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (m_server.listen(name))
        environment.insert(variable, name);
    else
        qWarning().noquote() << "Review close channel unavailable; using process timeout fallback"
                             << m_server.errorString();
    m_active = true;
    emit changed();
}

void ReviewWindowControl::acceptConnections()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        if (m_connection) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_connection = socket;
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (m_closing)
            sendCloseCommand();
    }
}

void ReviewWindowControl::sendCloseCommand()
{
    if (m_closeCommandSent || !m_connection || m_connection->state() != QLocalSocket::ConnectedState)
        return;
    m_closeCommandSent = true;
    m_connection->write(ReviewWindowProtocol::CloseCommand);
    m_connection->flush();
}

void ReviewWindowControl::requestClose()
{
    if (!m_active || m_closing || !processRunning())
        return;
    m_closing = true;
    m_closeRequested = true;
    qInfo() << "Closing acquisition review PID" << m_process->processId();
    m_timer.start();
    sendCloseCommand();
    emit changed();
}

void ReviewWindowControl::closeTimedOut()
{
    if (!m_active || !m_closing || !processRunning())
        return;
    qWarning() << "Acquisition review did not close in time; stopping review PID" << m_process->processId();
    m_process->kill();
}

#pragma once

#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

// The case manager's end of the review close channel: asks a review window to
// close over a local socket and kills the browser when it is still running after
// the close time-out. One per browser process; lives on the interface thread.
class ReviewWindowControl : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool closing READ closing NOTIFY changed)

public:
    ReviewWindowControl(QProcess* process, int closeTimeoutMs, QObject* parent = nullptr);

    bool active() const { return m_active; }
    bool closing() const { return m_closing; }
    int closeTimeoutMs() const { return m_closeTimeoutMs; }
    // The review of the last start was asked to close: its end, a kill after
    // the close time-out included, was expected. Kept until the next start.
    bool closeRequested() const { return m_closeRequested; }
    // The server the current review listens on; empty when none.
    QString serverName() const { return m_server.isListening() ? m_server.serverName() : QString(); }

    // Before every start of the browser: resets the control and, for a review,
    // opens the channel and names it in the environment. Does nothing while the
    // process runs.
    void prepare(QProcessEnvironment& environment, bool review);
    Q_INVOKABLE void requestClose();

signals:
    void changed();

private:
    void reset();
    void acceptConnections();
    void sendCloseCommand();
    void closeTimedOut();
    bool processRunning() const { return m_process && m_process->state() != QProcess::NotRunning; }

    QProcess* m_process = nullptr;
    QLocalServer m_server;
    QPointer<QLocalSocket> m_connection;
    QTimer m_timer;
    int m_closeTimeoutMs = 0;
    bool m_active = false;
    bool m_closing = false;
    bool m_closeCommandSent = false;
    bool m_closeRequested = false;
};

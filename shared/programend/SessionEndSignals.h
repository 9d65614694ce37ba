#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

// The signals that ask a program to end from outside: SIGTERM (a logout, a
// shutdown, the case manager ending a browser), SIGHUP and SIGINT. Their
// handler only writes the signal's number to a pipe that the interface thread
// reads; received() follows on the next turn of its event loop. One instance
// per process.
//
// Firebird's client library puts handlers of its own on SIGINT and SIGTERM at
// the first database attach: they shut its connections down and leave the
// process running. The browser calls install() after that attach, so that its
// handlers take their place.
class SessionEndSignals : public QObject
{
    Q_OBJECT

public:
    // Notes which of the signals the process was started with ignored (nohup,
    // a background job): SIGHUP and SIGINT stay ignored then. Called first
    // thing, before any library changes a disposition.
    static void noteStartDispositions();

    explicit SessionEndSignals(QObject* parent = nullptr);
    ~SessionEndSignals() override;

    // Puts the handlers in place; false with the reason when it could not.
    bool install(QString* error);
    // "SIGTERM", "SIGHUP", "SIGINT".
    static QString name(int signal);

signals:
    void received(int signal);

private:
    void readPending();

    QSocketNotifier* m_notifier = nullptr;
};

#pragma once

// The record files that a session writes beside its evidence at its start: the
// machine's system information and the list of certificate authorities it
// trusts. They run on a worker thread, since the tools may take many seconds on
// a busy machine; the session's close waits for them, so that the folder that is
// sealed holds them whole.

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class SessionRecordExports : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QString systemInformationPath; // empty: not written
        QString certificatesPath;      // empty: not written
    };

    // A tool of the system information, started by name from an argument list.
    struct SystemCommand
    {
        QString program;
        QStringList arguments;
    };

    explicit SessionRecordExports(QObject* parent = nullptr);
    ~SessionRecordExports() override;

    // Starts the exports of a request; a run still going is waited for first.
    void start(const Request& request);
    bool isRunning() const;
    // Calls `done` on the thread of `context` once every export has ended, at
    // once when none runs. The failures of the last run are in `errors()`.
    void whenDone(QObject* context, std::function<void()> done);
    QStringList errors() const { return m_errors; }

    // The tools of the system information, in the order of their sections.
    static QList<SystemCommand> systemInformationCommands();

    // Each returns an empty text on success, else what failed. The system
    // information holds one section per command, each run on its own within
    // timeoutMs: its output, or its failure with its standard error; only a
    // file that cannot be written fails the export.
    static QString exportSystemInformation(const QString& path, const QList<SystemCommand>& commands, int timeoutMs);
    static QString exportCertificates(const QString& path, int timeoutMs);

private:
    QFuture<QStringList> m_run;
    QFutureWatcher<QStringList> m_watcher;
    QStringList m_errors;
};

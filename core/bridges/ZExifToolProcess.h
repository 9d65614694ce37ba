#pragma once

#include "velmo_lib_export.h"

#include "core/bridges/ExifToolChannel.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QProcess>
#include <QString>

// One long-running exiftool in its "-stay_open" argument-file mode: numbered
// commands are written one at a time to its standard input, and each one's
// standard output and error are cut out of the two streams by marker lines
// ("{await<id>}" before, "{ready}" after). An argument that holds a line break
// is refused: in the argument file it would start a line of its own, read as
// another argument or option.
class VELMO_LIB_EXPORT ZExifToolProcess : public QObject
{
    Q_OBJECT

public:
    static const int CMD_ID_MIN;
    static const int CMD_ID_MAX;

    struct Command
    {
        int id = 0;
        QByteArray argsStr;
    };

    explicit ZExifToolProcess(QObject* parent = nullptr);
    ~ZExifToolProcess() override;

    void setProgram(const QString& exifToolPath, const QString& perlPath = QString());
    void start();
    // The command's id, or 0 when it was refused.
    int command(const QList<QByteArray>& args);

    bool isRunning() const;
    bool isBusy() const;
    qint64 processId() const;
    QProcess::ProcessState state() const;
    QProcess::ProcessError error() const;
    QString errorString() const;
    QProcess::ExitStatus exitStatus() const;
    bool waitForStarted(int msecs = 30000);
    bool waitForFinished(int msecs = 30000);

    // The framed text of a command (for its id), as written to exiftool.
    static QByteArray frame(const QList<QByteArray>& args, int id);

public slots:
    void terminate();
    void kill();

signals:
    void started();
    void finished(int exitCode, QProcess::ExitStatus exitStatus);
    void stateChanged(QProcess::ProcessState newState);
    void errorOccurred(QProcess::ProcessError error);
    void cmdCompleted(int cmdId, int execTime, const QByteArray& cmdOutputChannel, const QByteArray& cmdErrorChannel);

private slots:
    void onStarted();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onStateChanged(QProcess::ProcessState newState);
    void onErrorOccurred(QProcess::ProcessError error);
    void onReadyReadStandardOutput();
    void onReadyReadStandardError();

private:
    void execNextCmd();
    void readOutput(QProcess::ProcessChannel channel);
    void setProcessErrorAndEmit(QProcess::ProcessError error, const QString& description);

    static int _nextCmdId;
    static QMutex _cmdIdMutex;

    QString m_etExePath;
    QString m_perlExePath;
    QProcess* m_process;
    QElapsedTimer m_execTimer;
    QList<Command> m_cmdQueue;
    int m_cmdRunning = 0;
    ExifToolChannel m_channel[2];
    bool m_writeChannelIsClosed = true;
    QProcess::ProcessError m_processError = QProcess::UnknownError;
    QString m_errorString;
};

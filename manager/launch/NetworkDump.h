#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

class Acquisition;
class Configuration;
class SessionInfo;
class Storage;

// The system network traffic of a browser run, captured by tshark into the
// acquisition's PCAPNG file from construction to destruction. When "network.tshark"
// is off it does nothing. When the capture file stays empty, the destructor
// appends a note with tshark's error output to the acquisition's errors file.
class NetworkDump : public QObject
{
    Q_OBJECT

public:
    // Dynamic property of the acquisition that receives the capture's command
    // line: program, blank, arguments joined by blanks.
    static constexpr const char* CommandProperty = "_networkCaptureCommand";
    // Longest wait for tshark to end after the termination request; then it is killed.
    static constexpr int StopTimeoutMs = 10000;

    NetworkDump(Storage* storage, Configuration* configuration, SessionInfo* session, Acquisition* acquisition,
                QObject* parent = nullptr);
    ~NetworkDump() override;

    QString captureFile() const { return m_captureFile; }
    QString logFile() const { return m_logFile; }
    // Whether the capture program runs: false once it ended or could not start.
    bool capturing() const { return m_process.state() != QProcess::NotRunning; }
    static QStringList arguments(const QString& logFile, const QString& captureFile);

signals:
    void tsharkStarted();

private:
    void collectErrorOutput();

    Storage* m_storage = nullptr;
    bool m_enabled = false;
    QString m_errorsFile;
    QString m_captureFile;
    QString m_logFile;
    QString m_errorText;
    QProcess m_process;
};

#pragma once

#include "shared/startupchannel/AcquisitionStartupProtocol.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

class Acquisition;
class Configuration;
class SessionInfo;
class Storage;

// The system network traffic of a browser run, captured by tshark into the
// acquisition's PCAPNG file from construction to destruction. When "network.tshark"
// is off it does nothing. A failure's note (its time and reason) goes to the
// acquisition's errors file as the failure is known, so that a case manager
// that ends before the stop leaves it there; a capture file that is empty at
// the stop without a known reason gets the words of old with tshark's error
// output.
//
// A started tshark does not capture yet: it says so with its message "Capture
// started." (TsharkStartLines). The start settles when that message comes, when
// tshark ends or cannot start first, or when
// CaptureStartTimeoutMs pass first; then the errors file holds a note that the
// capture may lack the session's first requests.
//
// A capture that cannot start, that ends before the destructor stops it, or
// whose file is empty at the end has failed: failure() says when and why, and
// captureFailed() tells it once, during the session.
class NetworkDump : public QObject
{
    Q_OBJECT

public:
    // Dynamic property of the acquisition that receives the capture's command
    // line: program, blank, arguments joined by blanks.
    static constexpr const char* CommandProperty = "_networkCaptureCommand";
    // Longest wait for tshark to end after the termination request; then it is killed.
    static constexpr int StopTimeoutMs = 10000;
    // Longest wait for tshark to report that it captures. The browser takes the
    // start-up answer only within 10 s of its READY line.
    static constexpr int CaptureStartTimeoutMs = 6000;

    enum class Start {
        Off,       // "network.tshark" is off: nothing to wait for
        Waiting,   // tshark runs but has not reported that it captures
        Capturing, // tshark reported that it captures
        Failed,    // tshark ended or could not start before it captured
        Late,      // the bound passed first; the errors file says so
    };
    Q_ENUM(Start)

    NetworkDump(Storage* storage, Configuration* configuration, SessionInfo* session, Acquisition* acquisition,
                QObject* parent = nullptr);
    ~NetworkDump() override;

    // Ends the capture (asked first, killed after StopTimeoutMs) and writes the
    // errors file's note when its file is empty; once. The calling thread's
    // events go on while tshark ends. The destructor stops too, waiting without.
    void stop();

    QString captureFile() const { return m_captureFile; }
    QString logFile() const { return m_logFile; }
    // Whether the capture program runs: false once it ended or could not start.
    bool capturing() const { return m_process.state() != QProcess::NotRunning; }
    Start start() const { return m_start; }
    bool waitingForCapture() const { return m_start == Start::Waiting; }
    // The notes of a late start, as the errors file holds them: for the chain
    // of custody, which the browser owns while the session runs.
    QStringList startNotes() const { return m_startNotes; }
    static QStringList arguments(const QString& logFile, const QString& captureFile);

    // When and why the capture failed; captured: whether it held traffic then.
    struct Failure : AcquisitionStartupProtocol::CaptureFailure
    {
        bool failed() const { return time.isValid(); }
        // The chain of custody's words for it (captureFailureNote).
        QString note() const;
    };
    Failure failure() const { return m_failure; }

signals:
    // tshark reported that it captures.
    void tsharkStarted();
    // The start left Waiting; emitted once. The constructor may have left it
    // already (a program that cannot start): see waitingForCapture().
    void startSettled();
    // The capture failed during the session (see failure()); emitted once,
    // queued, never from the destructor.
    void captureFailed();
    // A note of a late start or the failure was added (startNotes(),
    // failure()); queued, never from the destructor or a stop.
    void notesChanged();

private:
    // Reads what tshark wrote on its standard error into the error text, logged
    // at info level (a failure quotes it in its own line), and looks for the
    // start message.
    void collectErrorOutput();
    enum class Waiting { WithEvents, Blocked };
    void stop(Waiting waiting);
    // Whether tshark ended within the bound.
    bool waitForEnd(int timeoutMs, Waiting waiting);
    void settle(Start start);
    void captureStartTimedOut();
    void addStartNote(const QString& note);
    void appendNote(const QString& note) const;
    // The failure's note, once.
    void appendFailureNote();
    // Records the first failure and its reason (CaptureFailureText).
    void fail(const QString& reason);
    // How tshark ended (its exit code or signal) and the last error it named.
    QString endText(int exitCode, QProcess::ExitStatus exitStatus) const;

    Storage* m_storage = nullptr;
    bool m_enabled = false;
    QString m_errorsFile;
    QString m_captureFile;
    QString m_logFile;
    QString m_errorText;
    QStringList m_startNotes;
    Failure m_failure;
    // The failure's note is in the errors file.
    bool m_failureNoted = false;
    QStringDecoder m_errorDecoder{QStringDecoder::System};
    QByteArray m_errorLine;
    Start m_start = Start::Off;
    bool m_stopping = false;
    QElapsedTimer m_sinceStart;
    QTimer m_startTimeout;
    QProcess m_process;
};

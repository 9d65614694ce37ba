#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <functional>

class Configuration;
class QLocalSocket;
class QScreen;
class QWindow;
class RecorderIpcServer;
class Storage;

// The browser's controller of one video recording: starts the recorder program
// from the program folder with its ten arguments and its environment, serves
// its control channel, forwards pause, resume, snapshot requests, click markers
// and stop, and ends the process with bounded waits. Lives on the interface
// thread.
class GstRecorder : public QObject
{
    Q_OBJECT

public:
    // windowId: the native id of the window to record; x, y: the origin of the
    // screen that holds it. A capture target in the environment (a screen
    // acquisition) takes the place of the window.
    GstRecorder(Storage* storage, Configuration* config, const QString& windowId, const int& x, const int& y,
                QScreen* screen, QWindow* window, QObject* parent);
    ~GstRecorder() override;

    void pause();
    void unpause();
    // Sends one action line when the control socket is connected (else it is lost).
    void update(const QString& action);
    // Calls back once with the path of a PNG still of the recording, or with an
    // empty path; the caller owns the file.
    void requestSnapshot(std::function<void(QString)> callback);
    void requestStop();
    // Ends the recording and the process (at most 12 s of waiting for the reply,
    // then at most 3.5 s more) and returns the recorder's duration in ms.
    int stop();
    // Why the recording has no sound, as its stop answer told (a text of
    // RecordingSoundText); empty when it has, or no answer came.
    QString soundMissing() const { return m_soundMissing; }
    // The recording holds no frame, as its stop answer told.
    bool pictureMissing() const { return m_pictureMissing; }
    void sendClick(const QPointF& global, const QPointF& normalized, qint64 timestamp);

    // The recorder's environment: the given one with the two library-path
    // variables led by the program folder's "plugins" and "lib" (an old value
    // follows after ":" only when it is not empty) and the media backend set.
    static QProcessEnvironment recorderEnvironment(const QProcessEnvironment& base, const QString& programFolder);

signals:
    void frameCome();
    void recordingFailed();
    void recordingFinished();

public slots:
    void processNewConnection(QLocalSocket* client);
    void proceessData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void completeSnapshot(bool ok);
    void failRecording(const QString& reason);
    void onProcessError(QProcess::ProcessError error);
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void writeLine(const QByteArray& line);
    void keepStandardError();

    QByteArray m_receiveBuffer;
    QByteArray m_pendingSnapshotId;
    QString m_videoPattern;
    std::function<void(QString)> m_snapshotCallback;
    QProcess* m_process = nullptr;
    int m_duration = 0;
    QString m_soundMissing;
    bool m_pictureMissing = false;
    QPointer<QWindow> m_window;
    QPointF m_lastClickPosition;
    qint64 m_lastClickTime = 0;
    bool m_stopRequested = false;
    bool m_failed = false;
    bool m_finished = false;
    QPointer<QLocalSocket> m_controlSocket;
    RecorderIpcServer* m_server = nullptr;
    bool m_filterInstalled = false;
    // The end of the recorder's standard error, logged when it fails.
    QByteArray m_standardErrorTail;
};

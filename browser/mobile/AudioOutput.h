#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QThread>

#include <atomic>

class QAudioSink;
class QIODevice;
class QTcpSocket;

// Plays a mirrored device's sound: the audio script (the setting
// "audioForwardingScript", else "sndcpy.sh" in the program folder, run by the
// setting "bashProgram", its adb named by ADB in its environment) installs and starts the
// device's audio app and leaves its PCM stream (48 kHz, stereo, s16le) on a
// port of 127.0.0.1, which is read on a thread of its own and played on the
// default output.
class AudioOutput : public QObject
{
    Q_OBJECT

public:
    static constexpr int ScriptTimeoutMs = 30000;
    static constexpr int ConnectTimeoutMs = 500;

    // An empty script path is defaultScriptPath().
    explicit AudioOutput(QObject* parent = nullptr, const QString& scriptPath = QString());
    ~AudioOutput() override;

    // True when the script ran to a successful end; playback and reception
    // then start.
    bool start(const QString& serial, int port);
    void stop();
    bool installonly(const QString& serial, int port);
    bool isRunning() const { return m_running; }

    static QString defaultScriptPath();

signals:
    void connectTo(int port);

private:
    bool runSndcpyProcess(const QString& serial, int port, bool wait);
    void startAudioOutput();
    void stopAudioOutput();
    void startRecvData(int port);
    void stopRecvData();
    // On the interface thread: the bytes go to the sink.
    void play(const QByteArray& bytes);

    QString m_scriptPath;
    QProcess m_sndcpy;
    QThread m_workerThread;
    QAudioSink* m_audioSink = nullptr;
    QPointer<QIODevice> m_outputDevice;
    std::atomic<bool> m_outputReady{false};
    QByteArray m_buffer;
    bool m_running = false;
};

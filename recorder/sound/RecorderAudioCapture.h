#pragma once

#include "core/records/RecordTexts.h"
#include "recorder/sound/SoundServerTools.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class QProcess;
class UnixAppAudioRouter;

namespace RecorderAudio {

// Milliseconds by which captured sound is placed earlier than the moment it is
// read (the recorder program's own buffering); 0..500, 120 when unset.
inline constexpr const char* CaptureLatencyEnvironment = "QUORVEX_UNIX_AUDIO_CAPTURE_LATENCY_MS";

// The latency that the setting's text asks for: an integer clamped to 0..500,
// 120 for an empty or non-numeric text.
qint64 captureLatencyMs(const QString& setting);

} // namespace RecorderAudio

// The sound of one recording as raw PCM (s16, 2 channels, 48000 Hz) read from a
// sound-server recorder (parec, parecord, pacat, pw-record or pw-cat) run as a
// child process. It records the private sink of the application audio router
// when an "app-pid:" target asks for the browser's sound alone, otherwise the
// default output's monitor. Created, started and read on the recording worker;
// every wait is bounded (1000 ms start, 100 ms early exit, 1 ms read). The
// steps that leave it without sound are logged at Info: the recording warns
// once that it goes on without sound, with the reason.
class RecorderAudioCapture
{
public:
    struct Chunk
    {
        QByteArray data; // whole frames of interleaved s16 PCM
        qint32 frames = 0;
    };

    explicit RecorderAudioCapture(const QString& audioTarget);
    ~RecorderAudioCapture();
    RecorderAudioCapture(const RecorderAudioCapture&) = delete;
    RecorderAudioCapture& operator=(const RecorderAudioCapture&) = delete;

    bool available() const { return m_available; }
    // Why the capture is not available (a text of RecordingSoundText); null
    // while it is.
    const char* unavailableReason() const { return m_unavailableReason; }
    bool running() const { return m_running; }
    const QString& device() const { return m_device; }
    int sampleRate() const { return m_sampleRate; }
    int channels() const { return m_channels; }

    // Starts the recorder process (once); true when it runs.
    bool start();
    // What the recorder wrote since the last call, as at most one chunk.
    QList<Chunk> readAvailable();
    // Terminates the recorder (200 ms, then a kill and 500 ms).
    void stop();

    QStringList recorderArguments(const QString& device) const;

private:
    void initialize();
    bool startProcess(const QString& device);
    QString fallbackMonitorDevice() const;
    void discardBufferedOutput();

    QString m_requestedTarget;
    bool m_appOnlyRequired = false;
    QString m_device;
    UnixAudioRecorderExecutable m_recorder;
    std::unique_ptr<QProcess> m_process;
    std::unique_ptr<UnixAppAudioRouter> m_router;
    QByteArray m_pending;
    bool m_available = false;
    const char* m_unavailableReason = nullptr;
    bool m_running = false;
    bool m_stopReported = false;
    bool m_rawOutputSupported = false;
    int m_sampleRate = 0;
    int m_channels = 0;
    int m_bytesPerFrame = 0;
};

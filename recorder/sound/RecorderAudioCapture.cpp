/*
 * Picks a recorder program and a source device at construction, then runs the program as a child
 * and cuts its standard output into chunks of whole frames. The constructor settles whether
 * capture is available; start() launches the process, readAvailable() polls it, and stop() ends
 * it. A router, present for an application target, supplies the monitor source to record and is
 * asked to route again while reading goes on. Bytes of an unfinished frame wait in m_pending for
 * the next read.
 */
#include "recorder/sound/RecorderAudioCapture.h"

#include "recorder/sound/UnixAppAudioRouter.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QDateTime>
#include <QProcess>
#include <QProcessEnvironment>
#include <QtDebug>

#include <algorithm>

namespace {

constexpr int CaptureRate = 48000;
constexpr int CaptureChannels = 2;
constexpr int BytesPerSample = 2;
constexpr qint64 RerouteIntervalMs = 250;
constexpr qint64 DefaultCaptureLatencyMs = 120;
constexpr qint64 MaximumCaptureLatencyMs = 500;

// Builds text for the debug log alone; the process receives the unquoted list.
QString quotedArguments(const QStringList& arguments)
{
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted.append(QLatin1Char('"') + argument + QLatin1Char('"'));
    return QStringLiteral("QList(") + quoted.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

// Out-of-range numbers are clamped instead of replaced by the default: "900" gives 500 and "-5"
// gives 0, while "abc" gives 120.
qint64 RecorderAudio::captureLatencyMs(const QString& setting)
{
    bool number = false;
    const qint64 value = setting.toLongLong(&number);
    return number ? std::clamp<qint64>(value, 0, MaximumCaptureLatencyMs) : DefaultCaptureLatencyMs;
}

// In "window" mode the capture must not fall back to the default monitor, as that would record
// other applications too. The flag is therefore set before initialize() runs.
RecorderAudioCapture::RecorderAudioCapture(const QString& audioTarget)
    : m_requestedTarget(audioTarget.trimmed()),
      m_appOnlyRequired(ScreenCapture::Target::fromEnvironment(QProcessEnvironment::systemEnvironment()).mode ==
                        QLatin1String("window")),
      m_process(std::make_unique<QProcess>())
{
    initialize();
}

RecorderAudioCapture::~RecorderAudioCapture()
{
    // The recorder is stopped while the router still exists, since it may be reading the router's
    // monitor source.
    stop();
    m_pending.clear();
    m_router.reset();
}

// Each early return leaves m_available false and sets the reason, so start() and readAvailable()
// do nothing afterwards. The order matters: the recorder must be known before the fallback device
// is sought, because the PipeWire lookups depend on its kind and path.
void RecorderAudioCapture::initialize()
{
    m_recorder = findUnixAudioRecorderExecutable();
    if (m_recorder.path.isEmpty()) {
        qInfo() << "No Pulse/PipeWire audio recorder executable was found; tried parec, parecord, pacat, "
                   "pw-record, and pw-cat. Continuing without Unix audio capture.";
        m_unavailableReason = RecordingSoundText::NoRecorderProgram;
        return;
    }
    m_device = m_requestedTarget;
    if (isAppAudioDevice(m_device)) {
        m_router = std::make_unique<UnixAppAudioRouter>(appAudioPid(m_device));
        if (m_router->initialize()) {
            m_device = m_router->monitorSource();
        } else if (m_appOnlyRequired) {
            qInfo() << "Selected application audio routing failed; system audio will not be recorded";
            m_unavailableReason = RecordingSoundText::WindowNotRouted;
            return;
        } else {
            // Clearing the device sends this case through the same default lookup as an empty
            // target.
            qInfo() << "Unable to route app-only audio; falling back to the default Pulse/PipeWire monitor source.";
            m_router.reset();
            m_device.clear();
        }
    }
    if (m_device.isEmpty())
        m_device = fallbackMonitorDevice();
    if (m_device.isEmpty()) {
        qInfo() << "No default Pulse/PipeWire monitor source was found; continuing without Unix audio capture.";
        m_unavailableReason = RecordingSoundText::NoSoundServer;
        return;
    }
    m_sampleRate = CaptureRate;
    m_channels = CaptureChannels;
    // 2 bytes times 2 channels makes 4 bytes per frame, the unit by which readAvailable() cuts the
    // stream.
    m_bytesPerFrame = BytesPerSample * CaptureChannels;
    m_rawOutputSupported = isPipeWireRecorder(m_recorder.kind) && pipeWireRecorderSupportsRawOutput(m_recorder.path);
    if (isPipeWireRecorder(m_recorder.kind) && !m_rawOutputSupported) {
        qInfo().noquote() << m_recorder.program
                          << "does not support raw PCM stdout; install pulseaudio-utils for parec/pacat or a "
                             "PipeWire pw-cat/pw-record build with --raw support.";
        m_unavailableReason = RecordingSoundText::NoRawSound;
        return;
    }
    m_available = true;
    qDebug() << "Unix audio capture configured" << m_device << "using" << m_recorder.program << m_sampleRate << "Hz"
             << m_channels << "channels"
             << "s16";
}

// Asks the Pulse tools first, which suits both recorder families. The two PipeWire lookups yield
// prefixed device names that only the PipeWire branch of recorderArguments() can translate, so
// they are skipped for other recorders.
QString RecorderAudioCapture::fallbackMonitorDevice() const
{
    QString device = defaultPulseMonitorDevice();
    if (device.isEmpty() && isPipeWireRecorder(m_recorder.kind))
        device = pipeWireMonitorTargetDevice(pipeWireMonitorTargetFromListTargets(m_recorder.path));
    if (device.isEmpty() && isPipeWireRecorder(m_recorder.kind))
        device = pipeWireDefaultSinkMonitorDevice();
    return device;
}

// The rate, channel count and sample format written here must agree with the constants above:
// frames are computed from those, not from what the program reports.
QStringList RecorderAudioCapture::recorderArguments(const QString& device) const
{
    const QString deviceArgument = QStringLiteral("--device=%1").arg(device);
    switch (m_recorder.kind) {
    case UnixAudioRecorderKind::Parec:
    case UnixAudioRecorderKind::Pacat: {
        QStringList arguments;
        if (m_recorder.kind == UnixAudioRecorderKind::Pacat)
            arguments << QStringLiteral("--record");
        arguments << QStringLiteral("--raw") << QStringLiteral("--format=s16le") << QStringLiteral("--rate=48000")
                  << QStringLiteral("--channels=2");
        if (!device.isEmpty())
            arguments << deviceArgument;
        return arguments;
    }
    case UnixAudioRecorderKind::PwRecord:
    case UnixAudioRecorderKind::PwCat:
        break;
    }
    QStringList arguments{QStringLiteral("--media-type=Audio"), QStringLiteral("--media-category=Capture")};
    if (m_rawOutputSupported)
        arguments << QStringLiteral("-a");
    // This property makes a PipeWire capture stream take the sound played to a sink, instead of
    // looking for an ordinary source.
    if (isPipeWireDefaultSinkMonitorDevice(device))
        arguments << QStringLiteral("-P") << QStringLiteral("{ stream.capture.sink = true }");
    if (m_recorder.kind == UnixAudioRecorderKind::PwCat)
        arguments << QStringLiteral("--record");
    arguments << QStringLiteral("--format=s16") << QStringLiteral("--rate=48000") << QStringLiteral("--channels=2");
    // The internal prefixes are stripped before the name reaches the program. An empty device or
    // "default" gets no target, which leaves the choice to the sound server.
    if (isPipeWireMonitorTargetDevice(device))
        arguments << QStringLiteral("--target=%1").arg(pipeWireMonitorTarget(device));
    else if (isPipeWireDefaultSinkMonitorDevice(device))
        arguments << QStringLiteral("--target=%1").arg(pipeWireSinkMonitorTarget(device));
    else if (!device.isEmpty() && device != QLatin1String("default"))
        arguments << QStringLiteral("--target=%1").arg(device);
    // The dash stands for standard output in place of a file name.
    arguments << QStringLiteral("-");
    return arguments;
}

// Returns true only for a process that outlives a short trial period. Leftover bytes are dropped
// first, so a second attempt cannot join a partial frame of the earlier process to its own stream.
bool RecorderAudioCapture::startProcess(const QString& device)
{
    if (m_recorder.path.isEmpty())
        return false;
    const QStringList arguments = recorderArguments(device);
    m_pending.clear();
    m_process->setProcessChannelMode(QProcess::SeparateChannels);
    qDebug().noquote() << "Unix audio capture command" << m_recorder.program << quotedArguments(arguments);
    m_process->start(m_recorder.path, arguments, QIODevice::ReadOnly);
    if (!m_process->waitForStarted(1000)) {
        qInfo() << "Unable to start" << m_recorder.program << "audio capture for" << device << ":"
                << m_process->errorString();
        return false;
    }
    // True here means the program has already exited, for example because it refused the device. A
    // good start therefore costs the full 100 ms.
    if (m_process->waitForFinished(100)) {
        qInfo() << m_recorder.program << "audio capture exited for" << device << ":"
                << QString::fromLocal8Bit(m_process->readAllStandardError());
        return false;
    }
    qDebug() << "Unix audio capture started with" << m_recorder.program << device;
    return true;
}

// Drops the sound gathered during the trial period, so that the first chunk does not begin with
// old audio.
void RecorderAudioCapture::discardBufferedOutput()
{
    if (m_process->state() == QProcess::Running)
        m_process->readAllStandardOutput();
}

// Routing is requested before the launch and again after it, so streams that appeared in between
// are considered too. If the routed capture fails and application-only sound is not required, one
// more attempt is made with the default monitor.
bool RecorderAudioCapture::start()
{
    if (!m_available)
        return false;
    if (m_router)
        m_router->routeNow();
    if (startProcess(m_device)) {
        discardBufferedOutput();
        if (m_router)
            m_router->routeNow();
    } else if (!m_router || m_appOnlyRequired) {
        return false;
    } else {
        qInfo() << "Unable to start app-only audio capture; falling back to the default Pulse/PipeWire monitor "
                   "source.";
        // Without a router, readAvailable() also stops its periodic routing.
        m_router.reset();
        m_device = fallbackMonitorDevice();
        if (m_device.isEmpty() || !startProcess(m_device))
            return false;
        discardBufferedOutput();
    }
    m_running = true;
    return true;
}

// Meant to be polled: it waits at most about 1 ms for data, though a due routing pass comes on
// top. Once the process is found dead, the capture counts as stopped and later calls return at
// once.
QList<RecorderAudioCapture::Chunk> RecorderAudioCapture::readAvailable()
{
    if (!m_available || !m_running)
        return {};
    if (m_router) {
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        if (now - m_router->lastRouteMs >= RerouteIntervalMs) {
            // The time is noted before routing, so the interval runs from the start of one pass to
            // the start of the next.
            m_router->lastRouteMs = now;
            m_router->routeNow();
        }
    }
    if (m_process->state() != QProcess::Running) {
        if (!m_stopReported) {
            m_stopReported = true;
            qWarning() << m_recorder.program
                       << "audio capture stopped:" << QString::fromLocal8Bit(m_process->readAllStandardError());
        }
        m_running = false;
        return {};
    }
    m_process->waitForReadyRead(1);
    m_pending.append(m_process->readAllStandardOutput());
    // With 1026 pending bytes, 1026 % 4 = 2, so 1024 bytes go out as 256 frames and 2 bytes stay.
    // Cutting elsewhere would shift the samples and swap or garble the channels.
    const qsizetype usable = m_pending.size() - m_pending.size() % m_bytesPerFrame;
    if (usable <= 0)
        return {};
    Chunk chunk;
    chunk.data = usable == m_pending.size() ? m_pending : m_pending.left(usable);
    chunk.frames = qint32(usable / m_bytesPerFrame);
    m_pending.remove(0, usable);
    return {chunk};
}

// May be called repeatedly or without a start; the destructor calls it as well. Output not yet
// read is not collected here.
void RecorderAudioCapture::stop()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(200)) {
            m_process->kill();
            m_process->waitForFinished(500);
        }
    }
    m_running = false;
}

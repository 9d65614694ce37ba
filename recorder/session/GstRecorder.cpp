// The recording session's life: construction (channel, capture path, click
// listener, worker), the commands of the browser, stop and destruction.

#include "recorder/session/GstRecorder.h"

#include "recorder/sound/RecorderAudioCapture.h"

#include "recorder/capture/QtWindowCaptureBackend.h"
#include "recorder/capture/X11WindowCapture.h"
#include "recorder/channel/RecorderIpcClient.h"
#include "recorder/clicks/UnixScreenClicks.h"

#include "core/process/SecretHandover.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <QtConcurrentRun>

#include <cmath>
#include <limits>

namespace {

constexpr int ChannelTimeoutMs = RecorderIpc::AuthenticationTimeoutMs;
constexpr int StopRetryMs = 10;
constexpr int MinimumCanvasSize = 16;

// The pause after "exit": the product's unless the environment lowers it.
int exitDelayMs()
{
    // Text that is not a number, a negative value or one above ExitDelayMs all give ExitDelayMs,
    // so the environment can shorten the pause but never lengthen it.
    bool number = false;
    const int value = qEnvironmentVariableIntValue(RecorderIpc::ExitDelayEnvironment, &number);
    return number && value >= 0 && value <= RecorderIpc::ExitDelayMs ? value : RecorderIpc::ExitDelayMs;
}

QString utcNow()
{
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

} // namespace

GstRecorder::GstRecorder(const QString& captureCommand, const QString& outputPath, const QString& windowId,
                         qint32 originX, qint32 originY, double width, double height, double scale,
                         const QString& audioTarget, QObject* parent)
    : QObject(parent)
{
    // The parameters carry the names of the fields, so `this->` is what reaches the field;
    // outputPath and captureCommand differ from their parameters once normalized or trimmed.
    this->outputPath = normalizedOutputPath(outputPath);
    target = ScreenCapture::Target::fromEnvironment(QProcessEnvironment::systemEnvironment());
    this->captureCommand = captureCommand.trimmed();
    this->windowId = windowId;
    this->audioTarget = audioTarget.trimmed();
    this->originX = originX;
    this->originY = originY;
    this->scale = scale;
    canvasWidth = canvasSize(width);
    canvasHeight = canvasSize(height);
    // The worker emits frameCome from its own thread while this object lives in the constructing
    // one. The automatic connection therefore queues onFrameCome, and the socket is used only in
    // its own thread.
    connect(this, &GstRecorder::frameCome, this, &GstRecorder::onFrameCome);
    qDebug() << "FFmpeg recorder starting"
             << "command" << this->captureCommand << "window" << windowId << "output" << this->outputPath << "canvas"
             << canvasWidth << canvasHeight << "screen origin" << originX << originY << "scale" << scale;

    socket = new QLocalSocket(this);
    RecorderIpc::Credentials credentials;
    credentials.serverName = qEnvironmentVariable(RecorderIpc::ServerEnvironment);
    // Removed from the environment once read, so that processes started later do not inherit it.
    qunsetenv(RecorderIpc::ServerEnvironment);
    // The secret comes over the browser's secret hand-over, before any child
    // of ours could inherit its descriptor.
    SecretHandover::Received handed = SecretHandover::receive(RecorderIpc::HandedSecrets);
    if (!handed.error.isEmpty())
        qWarning().noquote() << "Recorder secret hand-over:" << handed.error;
    credentials.secret = handed.secrets.value(RecorderIpc::SecretName);
    SecretHandover::wipe(handed.secrets);
    const bool authenticated = RecorderIpc::connectAuthenticated(socket, credentials, ChannelTimeoutMs);
    // Wiped before the result is tested, so that the failure path's early return cannot skip it.
    RecorderIpc::wipe(credentials.secret);
    if (!authenticated) {
        qWarning() << "Recorder control channel authentication failed";
        // QCoreApplication::exit has no effect before the event loop runs, so the zero timer
        // postpones it until the loop is there. The early return leaves `worker` invalid, which
        // the destructor tests before waiting.
        QTimer::singleShot(0, QCoreApplication::instance(),
                           [] { QCoreApplication::exit(RecorderIpc::ExitAuthenticationFailed); });
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, &GstRecorder::proceessData, Qt::DirectConnection);

    if (target.mode.isEmpty()) {
        // Without a target mode the command text chooses the capture; a Qt backend that cannot be
        // configured is dropped here, before the worker starts. The worker can thus read
        // useQtCapture and qtCapture without a lock.
        useQtCapture =
            this->captureCommand.compare(QLatin1String(RecorderIpc::QtWindowCaptureCommand), Qt::CaseInsensitive) == 0;
        if (useQtCapture) {
            qtCapture = std::make_unique<QtWindowCaptureBackend>(windowId);
            if (!qtCapture->isConfigured()) {
                qInfo() << "Qt WindowCapture setup failed; recorder will use X11 capture.";
                qtCapture.reset();
                useQtCapture = false;
            }
        }
    } else {
        clickListener = std::make_unique<UnixScreenClicks>(target);
        // Queued, so that onScreenClick runs in this object's thread and the listener never waits
        // for it. stop() blocks this thread until the listener has ended; a blocking connection
        // could deadlock there.
        connect(clickListener.get(), &UnixScreenClicks::click, this, &GstRecorder::onScreenClick, Qt::QueuedConnection);
        clickListener->start(QThread::InheritPriority);
    }

    // Started after every capture field above is set, since runWorker uses them from another
    // thread at once.
    worker = QtConcurrent::run([this] { runWorker(); });
    // Bytes that arrived before readyRead was connected raise no new signal, so they are read once
    // by hand. The timer lets the constructor return before a command is handled.
    if (socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, &GstRecorder::proceessData);
}

GstRecorder::~GstRecorder()
{
    // Fixing the stop is what makes the worker's loop end, so it has to come before the wait
    // below. After an earlier stop() the call returns false, the first cut-off stays and nothing
    // is logged.
    bool fixedHere = false;
    {
        QMutexLocker lock(&timeline.mutex);
        fixedHere = timeline.fixStopLocked();
    }
    if (fixedHere && workerStarted.load() && !finalized.load())
        qInfo() << "Recorder ending without a stop; finalizing the recording";
    clickListener.reset();
    // The worker uses the output, the captures and the sound through `this`, so they are released
    // only after it has ended.
    if (worker.isValid() && !worker.isFinished())
        worker.waitForFinished();
    // finalizeRecording has already called this on the normal path; here it also covers a worker
    // that ended by an exception. It must therefore keep accepting a repeated call.
    closeOutput();
    qtCapture.reset();
    x11Capture.reset();
    releaseAudioCapture();
}

QString GstRecorder::normalizedOutputPath(const QString& path)
{
    QString normalized = path;
    normalized.replace(QLatin1String("%03d"), QLatin1String("001"));
    normalized.replace(QLatin1String("%d"), QLatin1String("1"));
    const QFileInfo info(normalized);
    if (info.suffix().compare(QLatin1String("mp4"), Qt::CaseInsensitive) != 0) {
        // Only the last suffix is exchanged: "a/clip.webm" becomes "a/clip.mp4" and "clip" becomes
        // "./clip.mp4", which cleanPath shortens to "clip.mp4". A name that is nothing but a
        // suffix, such as ".webm", has an empty base and becomes ".webm.mp4".
        const QString name = info.fileName();
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString base = dot < 0 ? name : name.left(dot);
        if (!base.isEmpty())
            normalized = info.path() + QLatin1Char('/') + base + QLatin1String(".mp4");
        else
            normalized += QLatin1String(".mp4");
    }
    return QDir::cleanPath(normalized);
}

int GstRecorder::canvasSize(double value)
{
    // 1279.6 gives 1280, 721 gives 722, and 3 or a NaN gives 16, as neither compares greater than
    // the minimum. Huge values are capped before the conversion to int, which would be undefined
    // for them; the cap, one below the largest int, is even, so the final step cannot overflow.
    const double rounded = std::round(value);
    int size = MinimumCanvasSize;
    if (rounded > MinimumCanvasSize)
        size = rounded >= std::numeric_limits<int>::max() - 1 ? std::numeric_limits<int>::max() - 1 : int(rounded);
    return size % 2 == 0 ? size : size + 1;
}

void GstRecorder::proceessData()
{
    if (!socket)
        return;
    const QList<RecorderIpc::Command> commands = readBuffer.take(socket->readAll());
    for (const RecorderIpc::Command& command : commands)
        handleCommand(command);
}

void GstRecorder::handleCommand(const RecorderIpc::Command& command)
{
    using Kind = RecorderIpc::Command::Kind;
    switch (command.kind) {
    case Kind::Snapshot:
        // There is one slot: a request that comes before the worker has served the last one
        // replaces it. Identifier and clock change under one lock, so serveSnapshot never pairs an
        // identifier with another request's time.
        if (!target.mode.isEmpty() && RecorderIpc::isSnapshotId(command.snapshotId) && !timeline.stopped.load()) {
            QMutexLocker lock(&snapshotLock);
            pendingSnapshotId = command.snapshotId;
            snapshotRequestClock = ScreenCapture::Native::captureClock100ns();
        }
        break;
    case Kind::Click:
        addClick(command.global.x(), command.global.y(), command.normalized.x(), command.normalized.y(),
                 command.timestamp);
        break;
    // These points carry no normalized position and no time, so -1, -1 and 0 are passed in their
    // place.
    case Kind::LegacyClicks:
        for (const QPointF& point : command.points)
            addClick(point.x(), point.y(), -1, -1, 0);
        break;
    // The exit timer hangs on the application, not on this object, so it still fires if the
    // recorder is destroyed during the pause.
    case Kind::Action:
        if (command.action == QLatin1String(RecorderIpc::StopAction))
            stop();
        else if (command.action == QLatin1String(RecorderIpc::ExitAction))
            QTimer::singleShot(exitDelayMs(), Qt::PreciseTimer, QCoreApplication::instance(),
                               [] { QCoreApplication::exit(RecorderIpc::ExitNormal); });
        else if (command.action == QLatin1String(RecorderIpc::PauseAction))
            paused.store(true);
        else if (command.action == QLatin1String(RecorderIpc::UnpauseAction))
            paused.store(false);
        break;
    case Kind::Ignored:
        break;
    }
}

void GstRecorder::onFrameCome()
{
    qDebug() << "sending frame come";
    if (socket && socket->state() == QLocalSocket::ConnectedState) {
        socket->write(QByteArray(1, RecorderIpc::FrameNotice));
        socket->flush();
    }
}

// Called by the worker, which must not touch the socket; the write is queued to this object's
// thread. The lambda holds its own copy of `id` because the caller's is gone by then.
void GstRecorder::sendSnapshotResult(const QByteArray& id, bool ok)
{
    QMetaObject::invokeMethod(
        this,
        [this, id, ok] {
            socket->write(RecorderIpc::snapshotReplyLine(id, ok));
            socket->flush();
        },
        Qt::QueuedConnection);
}

void GstRecorder::onScreenClick(QPointF global, QPointF normalized, qint64 timestamp)
{
    // startEpochMs stays 0 until the first recorded frame, so earlier clicks are dropped, as are
    // those stamped before the start. Clicks still queued when the stop is fixed fall to the
    // `stopped` test.
    const qint64 start = startEpochMs.load();
    if (paused.load() || timeline.stopped.load() || finalized.load() || start <= 0 || timestamp < start)
        return;
    addClick(global.x(), global.y(), normalized.x(), normalized.y(), timestamp);
}

void GstRecorder::stop()
{
    {
        // The stop may pass here several times, by its own retries or a repeated command; only the
        // first pass sets the cut-off, so waiting does not lengthen the recording.
        QMutexLocker lock(&timeline.mutex);
        if (timeline.fixStopLocked())
            qInfo() << "Recorder Stop received at UTC" << utcNow() << "cutoff ms" << timeline.elapsedMsLocked();
    }
    if (clickListener) {
        clickListener->requestStop();
        clickListener->wait();
    }
    // The pool may not have given the worker a thread yet. Trying again from a timer keeps the
    // event loop running instead of blocking it.
    if (!workerStarted.load()) {
        qDebug() << "FFmpeg recorder stop requested before worker started; deferring stop acknowledgement.";
        QTimer::singleShot(StopRetryMs, this, &GstRecorder::stop);
        return;
    }
    // From here the worker's plain fields, such as durationMs, encodedFrames and soundMissing, can
    // be read without a lock. Reading them earlier would race with finalizeRecording.
    worker.waitForFinished();
    if (!finalized.load()) {
        if (!workerAbnormal.load()) {
            qDebug() << "FFmpeg recorder stop requested before finalization completed; deferring stop acknowledgement.";
            QTimer::singleShot(StopRetryMs, this, &GstRecorder::stop);
            return;
        }
        // The worker ended without finalising: nothing more will come of it.
        if (!stopAcknowledged) {
            // finalizeRecording may not have set the duration, so it is taken from the timeline:
            // 5000.2 ms from start to stop gives 5001, and a timeline that never started gives 0.
            durationMs = timeline.elapsedMs();
            qWarning() << "Recording worker ended abnormally; answering stop with the timeline's duration"
                       << durationMs;
        }
    }
    // Set before the socket is looked at: the browser gets at most one answer, and a closed
    // channel is not tried again. If openOutput failed, the answer carries duration 0 and says
    // that there is no picture.
    if (stopAcknowledged)
        return;
    stopAcknowledged = true;
    qDebug() << "FFmpeg recorder stopped, duration" << durationMs;
    if (socket && socket->state() == QLocalSocket::ConnectedState) {
        // A recording without sound says why; one that holds no picture says
        // that, and has no sound to miss.
        socket->write(
            RecorderIpc::stopReplyLine(durationMs, encodedFrames > 0 ? soundMissing : nullptr, encodedFrames == 0));
        socket->flush();
    }
}

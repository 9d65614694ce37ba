/*
 * Runs the screen recorder as a child process and controls it over a local socket that the child
 * joins with a secret received through a pipe. The constructor works out the picture size, opens
 * the channel and starts the process; once a client is authenticated, pause, click, snapshot and
 * stop requests go out as lines, and the replies come back through one receive buffer. The
 * stop-requested, finished and failed flags decide how a later disconnect or process exit is read:
 * it counts as a failure only while none of them is set. A snapshot has one pending slot, which a
 * reply, the time-out, a stop or a failure empties. stop() blocks in a nested event loop and then
 * ends the child by force if it has to.
 */
#include "browser/recording/GstRecorder.h"

#include "browser/recording/RecorderIpcServer.h"
#include "browser/startup/Configuration.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/process/ChildProcessStart.h"
#include "core/process/SecretHandover.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/Storage.h"
#include "shared/recorderchannel/RecorderChannelProtocol.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QUuid>
#include <QWindow>

#include <array>
#include <cmath>

namespace {

// Without a capture target the picture is scaled to this width and the height follows the screen:
// 1920x1080 gives a scale of 1.03125 and a height of int(1113.75) = 1113.
constexpr double RecorderCanvasWidth = 1980.0;
constexpr int RecorderFallbackHeight = 1080;
constexpr int RecorderAuthenticationTimeoutMs = RecorderIpc::AuthenticationTimeoutMs;
// Worst case for stop(): 12 s for the reply, then 1.5 + 1 + 1 s after a late reply, or 1.5 + 1.5 s
// after a time-out, so it can block the caller for about 15.5 s.
constexpr int RecorderStopReplyTimeoutMs = 12000;
constexpr int RecorderExitAfterReplyMs = 1500;
constexpr int RecorderTerminateAfterReplyMs = 1000;
constexpr int RecorderKillAfterReplyMs = 1000;
constexpr int RecorderTerminateAfterTimeoutMs = 1500;
constexpr int RecorderKillAfterTimeoutMs = 1500;
constexpr int RecorderSnapshotTimeoutMs = 10000;
constexpr qint64 RecorderClickRepeatMs = 49;
constexpr double RecorderClickRepeatDistance = 2.0;
constexpr qsizetype RecorderStandardErrorTailBytes = 8192;

// The folder first, then the old value's elements; never an empty element, which
// would make the loader search the working folder.
QString recorderSearchPath(const QString& first, const QString& old)
{
    // With "/app/lib" in front, an old value of "/a::/b:" becomes "/app/lib:/a:/b"; an unset old
    // value leaves the folder alone, without a trailing colon.
    QStringList elements{first};
    elements.append(old.split(QLatin1Char(':'), Qt::SkipEmptyParts));
    return elements.join(QLatin1Char(':'));
}

// Returns the random bytes as hex text, so two characters for each byte. The raw bytes are cleared
// here; clearing the returned text is up to the caller.
QByteArray recorderChannelSecret()
{
    // The byte count has to be a multiple of four: the division rounds down, and the copy below
    // would otherwise read past the end of the array.
    std::array<quint32, RecorderIpc::SecretRandomBytes / sizeof(quint32)> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    QByteArray bytes(reinterpret_cast<const char*>(words.data()), RecorderIpc::SecretRandomBytes);
    QByteArray secret = bytes.toHex();
    RecorderIpc::wipe(bytes);
    words.fill(0);
    return secret;
}

// Rounds odd sizes up and keeps at least 2: 801 becomes 802, 800 stays, and 0 from an empty target
// becomes 2.
int recorderEvenSize(int size)
{
    return std::max(2, size + size % 2);
}

} // namespace

GstRecorder::GstRecorder(Storage* storage, Configuration* config, const QString& windowId, const int& x, const int& y,
                         QScreen* screen, QWindow* window, QObject* parent)
    : QObject(parent), m_window(window)
{
    // The given screen comes first, then the window's, then the primary one. The result can still
    // be null, so the fallback geometry below stays in force until a screen with a positive width
    // is found.
    if (!screen && window)
        screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    double scale = 1.0;
    int outputHeight = RecorderFallbackHeight;
    QRect geometry(0, 0, int(RecorderCanvasWidth), RecorderFallbackHeight);
    if (screen && screen->geometry().width() > 0) {
        geometry = screen->geometry();
        scale = RecorderCanvasWidth / double(geometry.width());
        outputHeight = int(geometry.height() * scale);
    }
    qDebug() << "scalee" << scale << int(RecorderCanvasWidth) << outputHeight << geometry
             << (screen ? screen->devicePixelRatio() : 1.0);

    const ScreenCapture::Target target =
        ScreenCapture::Target::fromEnvironment(QProcessEnvironment::systemEnvironment());
    m_videoPattern = storage->MultiVideoPath();
    int outputWidth = int(RecorderCanvasWidth);
    // A capture target from the environment is recorded at its own size, with a scale of 1. No
    // event filter is installed then, so clicks reach the recorder only through direct calls of
    // sendClick().
    if (!target.mode.isEmpty()) {
        const QRect bounds = target.captureBounds();
        m_window.clear();
        scale = 1.0;
        outputWidth = recorderEvenSize(bounds.width());
        outputHeight = recorderEvenSize(bounds.height());
    } else {
        QCoreApplication::instance()->installEventFilter(this);
        m_filterInstalled = true;
    }
    qDebug() << "FFmpegRecorder";

    m_process = new QProcess(this);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    connect(m_process, &QProcess::readyReadStandardError, this, &GstRecorder::keepStandardError);
    connect(m_process, &QProcess::errorOccurred, this, &GstRecorder::onProcessError);
    connect(m_process, &QProcess::finished, this, &GstRecorder::onProcessFinished);

    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString program = programFolder + QLatin1Char('/') + QLatin1String(RecorderIpc::ProgramName);
    QString audioTarget =
        QLatin1String(RecorderIpc::AudioTargetPrefix) + QString::number(QCoreApplication::applicationPid());
    // A screen or region target passes an empty audio target, and any other target names its own
    // process. Without a target the sound is that of this program.
    if (target.mode == QLatin1String("screen") || target.mode == QLatin1String("region"))
        audioTarget.clear();
    else if (!target.mode.isEmpty())
        audioTarget = QLatin1String(RecorderIpc::AudioTargetPrefix) + QString::number(target.processId);
    const QString recordedWindow = target.mode.isEmpty() ? windowId : QString::number(target.id);
    // The arguments are positional, so their order and number are part of the contract with the
    // recorder program. An empty audio target still takes its place.
    const QStringList arguments{QStringLiteral("%1/log").arg(FileSystemUtil::AppDataDir),
                                config->captureCommand(),
                                m_videoPattern,
                                recordedWindow,
                                QString::number(x),
                                QString::number(y),
                                QString::number(outputWidth),
                                QString::number(outputHeight),
                                QString::number(scale, 'g', 6),
                                audioTarget};
    qDebug() << program << arguments;

    QProcessEnvironment environment = recorderEnvironment(ChildProcessEnvironment::cleaned(), programFolder);
    qDebug() << "recorder QT_PLUGIN_PATH" << environment.value(QLatin1String(RecorderIpc::PluginPathEnvironment));
    qDebug() << "recorder LD_LIBRARY_PATH" << environment.value(QLatin1String(RecorderIpc::LibraryPathEnvironment));

    const QString serverName =
        QLatin1String(RecorderIpc::ServerNamePrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QByteArray secret = recorderChannelSecret();
    m_server = new RecorderIpcServer(
        secret, [this](QLocalSocket* client) { processNewConnection(client); }, this, RecorderAuthenticationTimeoutMs);
    // The secret goes over a pipe, never in the recorder's environment.
    SecretHandover::Pipe handover;
    // Doubles as the success flag: while it is empty the channel and the pipe are ready and the
    // process may start.
    QString failure;
    SecretHandover::Secrets handed{{QByteArray(RecorderIpc::SecretName), secret}};
    // Wiped only after both the server and the handover list have been given the secret; the list
    // itself is wiped once the pipe has been opened or has failed.
    RecorderIpc::wipe(secret);
    if (!m_server->listen(serverName))
        failure = QStringLiteral("control channel could not start: %1").arg(m_server->errorString());
    else if (!handover.open(handed, &failure))
        failure = QStringLiteral("control channel could not start: %1").arg(failure);
    SecretHandover::wipe(handed);
    if (failure.isEmpty()) {
        environment.insert(QLatin1String(RecorderIpc::ServerEnvironment), serverName);
        // The recorder holds none of our files or sockets (the acquisition's
        // database, our log, the web engine's channels), and it ends when we
        // do, however we end: it then finishes its file. Started here, on the
        // interface thread, which lasts as long as we do.
        ChildProcessStart start;
        start.parentDeathSignal = RecorderIpc::ParentGoneSignal;
        // The handover adds to both the environment and the start settings, so it has to come
        // before the two calls that pass them to the process.
        handover.handTo(environment, start);
        start.applyTo(*m_process);
        m_process->setProcessEnvironment(environment);
        m_process->start(program, arguments, QIODevice::ReadWrite);
        // Closed only after the start, because the child takes over its end of the pipe when it is
        // started.
        handover.close();
    } else {
        m_server->close();
        // Deferred to the event loop, because nobody can have connected to recordingFailed while
        // the constructor is still running.
        QTimer::singleShot(0, this, [this, failure] { failRecording(failure); });
    }
}

// A recorder that is still running is killed when the child QProcess is destroyed, so stop() has
// to come first if the file is to be finished.
GstRecorder::~GstRecorder()
{
    // The application object may already be gone when this object is destroyed during shutdown.
    if (m_filterInstalled && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

QProcessEnvironment GstRecorder::recorderEnvironment(const QProcessEnvironment& base, const QString& programFolder)
{
    QProcessEnvironment environment = base;
    const QString plugins = QLatin1String(RecorderIpc::PluginPathEnvironment);
    const QString libraries = QLatin1String(RecorderIpc::LibraryPathEnvironment);
    // Our own folders go in front, so the recorder finds its bundled plugins and libraries before
    // those that the inherited paths name.
    environment.insert(plugins, recorderSearchPath(programFolder + QStringLiteral("/plugins"), base.value(plugins)));
    environment.insert(libraries, recorderSearchPath(programFolder + QStringLiteral("/lib"), base.value(libraries)));
    environment.insert(QLatin1String(RecorderIpc::MediaBackendEnvironment), QLatin1String(RecorderIpc::MediaBackend));
    return environment;
}

void GstRecorder::pause()
{
    update(QLatin1String(RecorderIpc::PauseAction));
}

void GstRecorder::unpause()
{
    update(QLatin1String(RecorderIpc::UnpauseAction));
}

// An action without a connected recorder is dropped, not queued. Only a stop is made up for, when
// the recorder connects.
void GstRecorder::update(const QString& action)
{
    if (!m_controlSocket)
        return;
    writeLine(RecorderIpc::actionLine(action.toUtf8().constData()));
}

void GstRecorder::writeLine(const QByteArray& line)
{
    if (!m_controlSocket)
        return;
    m_controlSocket->write(line);
    // Pushes the line out at once: stop() may go on to waitForFinished(), which does not run the
    // event loop that would otherwise send it.
    m_controlSocket->flush();
}

void GstRecorder::processNewConnection(QLocalSocket* client)
{
    m_controlSocket = client;
    // Connected by name at run time, so the slot's spelling has to match its declaration exactly;
    // a mismatch compiles and only fails with a warning when the program runs.
    connect(client, SIGNAL(readyRead()), this, SLOT(proceessData()));
    // The socket pointer is cleared first, so that whatever reacts to the failure finds the
    // channel closed. After a requested stop the disconnect is expected and failRecording()
    // ignores it.
    connect(client, &QLocalSocket::disconnected, this, [this] {
        m_controlSocket.clear();
        failRecording(QStringLiteral("authenticated control channel disconnected"));
    });
    // A stop requested before the recorder connected had no socket to go to; it is sent now.
    if (m_stopRequested)
        update(QLatin1String(RecorderIpc::StopAction));
    // Bytes that arrived before the connect above have already had their readyRead, so they are
    // read here and do not wait for more data.
    if (client->bytesAvailable() > 0)
        proceessData();
}

void GstRecorder::proceessData()
{
    if (!m_controlSocket)
        return;
    m_receiveBuffer.append(m_controlSocket->readAll());
    QByteArray response;
    // One read may hold several replies or part of one. The loop takes out the complete ones, and
    // the rest waits in the buffer for the next read.
    while (RecorderIpc::takeRecorderResponse(m_receiveBuffer, response)) {
        const RecorderIpc::Reply reply = RecorderIpc::parseRecorderResponse(response);
        switch (reply.kind) {
        case RecorderIpc::Reply::Kind::FrameNotice:
            emit frameCome();
            break;
        case RecorderIpc::Reply::Kind::Snapshot:
            if (!m_pendingSnapshotId.isEmpty() && reply.snapshotId == m_pendingSnapshotId)
                completeSnapshot(reply.snapshotOk);
            else if (RecorderIpc::isSnapshotId(reply.snapshotId))
                QFile::remove(ScreenCapture::snapshotPath(reply.snapshotId)); // a reply after the time-out
            break;
        case RecorderIpc::Reply::Kind::Stop:
            // The results and the finished flag are stored before the signal, because its
            // receivers, stop() among them, may read them at once. The exit action goes out first
            // too, so the recorder is already leaving when stop() starts to wait for it.
            m_duration = reply.durationMs;
            m_soundMissing = reply.soundMissing ? QLatin1String(reply.soundMissing) : QString();
            m_pictureMissing = reply.noPicture;
            m_finished = true;
            completeSnapshot(false);
            update(QLatin1String(RecorderIpc::ExitAction));
            emit recordingFinished();
            break;
        case RecorderIpc::Reply::Kind::Ignored:
            break;
        }
    }
}

// Takes one request at a time. With no connection, after a stop or failure, or while another
// snapshot is pending, the callback runs at once with an empty path; otherwise it runs later, with
// the file's path or an empty one.
void GstRecorder::requestSnapshot(std::function<void(QString)> callback)
{
    if (!m_controlSocket || m_stopRequested || m_failed || m_snapshotCallback) {
        callback(QString());
        return;
    }
    const QByteArray id = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
    m_pendingSnapshotId = id;
    m_snapshotCallback = std::move(callback);
    writeLine(RecorderIpc::snapshotRequestLine(id));
    QTimer::singleShot(RecorderSnapshotTimeoutMs, Qt::CoarseTimer, this, [this, id] {
        // The timer is not cancelled when a reply comes in time. Comparing identifiers keeps an
        // old timer from ending a newer snapshot.
        if (m_pendingSnapshotId == id)
            completeSnapshot(false);
    });
}

// Does nothing when no snapshot is pending, so the stop and failure paths can call it without
// checking.
void GstRecorder::completeSnapshot(bool ok)
{
    if (!m_snapshotCallback)
        return;
    // The path is built before the identifier is cleared, and the pending state is cleared before
    // the callback runs, so the callback may request the next snapshot.
    const QString path = ScreenCapture::snapshotPath(m_pendingSnapshotId);
    const std::function<void(QString)> callback = std::move(m_snapshotCallback);
    m_snapshotCallback = nullptr;
    m_pendingSnapshotId.clear();
    if (ok) {
        callback(path);
        return;
    }
    // Removes what the recorder may have written so far. A file completed after this point is
    // removed when its late reply arrives.
    if (!path.isEmpty())
        QFile::remove(path);
    callback(QString());
}

void GstRecorder::requestStop()
{
    if (m_stopRequested)
        return;
    // Set before the pending snapshot is cancelled, so its callback cannot start another one, and
    // before the action is sent, so the recorder's exit is not taken for a failure.
    m_stopRequested = true;
    completeSnapshot(false);
    update(QLatin1String(RecorderIpc::StopAction));
}

// Returns the duration from the recorder's stop reply. Without a running process, and on a second
// call, it returns the stored value at once.
int GstRecorder::stop()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return m_duration;
    // The reply arrives through socket signals, so an event loop has to run while waiting;
    // waitForFinished() alone would not deliver it. Other events of the program are handled
    // meanwhile.
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early: the recorder gets its full 12 s.
    timer.setTimerType(Qt::PreciseTimer);
    bool acknowledged = false;
    bool timedOut = false;
    // The connections are made before the stop is requested, so that an early reply or exit is not
    // missed. If the process exits without a reply, both flags stay false and neither of the
    // branches below has anything to end.
    connect(m_process, &QProcess::finished, &loop, [&loop] { loop.quit(); });
    connect(this, &GstRecorder::recordingFinished, &loop, [&] {
        acknowledged = true;
        loop.quit();
    });
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    requestStop();
    // The reply may have come before this call, after an earlier requestStop(); the signal will
    // not come again, so waiting for it would use up the whole time-out.
    if (m_finished) {
        acknowledged = true;
    } else if (m_process->state() != QProcess::NotRunning) {
        timer.start(RecorderStopReplyTimeoutMs);
        loop.exec();
        timer.stop();
    }
    const auto running = [this] { return m_process->state() != QProcess::NotRunning; };
    if (acknowledged) {
        if (running() && !m_process->waitForFinished(RecorderExitAfterReplyMs)) {
            qWarning() << "Recorder finalized but did not exit promptly; terminating child process.";
            m_process->terminate();
            if (!m_process->waitForFinished(RecorderTerminateAfterReplyMs)) {
                qWarning() << "Recorder did not terminate cleanly after finalization; killing process.";
                m_process->kill();
                m_process->waitForFinished(RecorderKillAfterReplyMs);
            }
        }
    } else if (timedOut) {
        qWarning() << "Recorder did not stop within" << RecorderStopReplyTimeoutMs
                   << "ms; terminating so the session can close.";
        m_process->terminate();
        if (!m_process->waitForFinished(RecorderTerminateAfterTimeoutMs)) {
            qWarning() << "Recorder did not terminate cleanly; killing process.";
            m_process->kill();
            m_process->waitForFinished(RecorderKillAfterTimeoutMs);
        }
    }
    m_server->close();
    // Cuts the process off from this object, so no late signal reports a failure. Deletion is
    // deferred because stop() may itself run inside one of the process's signals.
    m_process->disconnect(this);
    m_process->deleteLater();
    m_process = nullptr;
    qDebug() << "reco stopped"
             << "duration" << m_duration << "timed out" << timedOut << "acknowledged" << acknowledged;
    return m_duration;
}

void GstRecorder::sendClick(const QPointF& global, const QPointF& normalized, qint64 timestamp)
{
    if (!m_controlSocket)
        return;
    writeLine(RecorderIpc::clickLine(global, normalized, timestamp));
    qDebug() << "recorder click sent"
             << "global" << global << "normalized" << normalized << "timestamp" << timestamp;
}

// The filter sits on the application and sees one release several times as it passes from the
// window to its widgets, so near-identical repeats are dropped. The event itself is always passed
// on.
bool GstRecorder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() != Qt::NoButton) {
        const QPointF global = static_cast<QMouseEvent*>(event)->globalPosition();
        // Without a window no click counts as outside, and every position is accepted.
        const bool outside = m_window && !m_window->geometry().contains(ScreenCapture::roundedPoint(global));
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The time runs from the last click sent, as dropped repeats do not renew it. After a
        // click at 1000 ms, one at the same place is dropped at 1049 ms and sent at 1050 ms.
        const bool repeat = m_lastClickTime > 0 && now - m_lastClickTime <= RecorderClickRepeatMs &&
                            std::abs(global.x() - m_lastClickPosition.x()) < RecorderClickRepeatDistance &&
                            std::abs(global.y() - m_lastClickPosition.y()) < RecorderClickRepeatDistance;
        if (!outside && !repeat) {
            m_lastClickTime = now;
            m_lastClickPosition = global;
            sendClick(global, QPointF(-1, -1), now);
        }
    }
    return QObject::eventFilter(watched, event);
}

// A program that cannot be started reports only here, without a finished signal. A crash reports
// both, and the failed flag lets just the first through.
void GstRecorder::onProcessError(QProcess::ProcessError error)
{
    failRecording(
        QStringLiteral("process error %1: %2").arg(int(error)).arg(m_process ? m_process->errorString() : QString()));
}

// Before a requested stop any exit is a failure, even with code 0, because the recorder is meant
// to run until it is told to end.
void GstRecorder::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    if (m_stopRequested && !m_finished)
        qWarning() << "Recorder exited before finalization acknowledgement"
                   << "exit code" << exitCode << "exit status"
                   << QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(status);
    failRecording(QStringLiteral("process exited with code %1 status %2").arg(exitCode).arg(int(status)));
}

void GstRecorder::keepStandardError()
{
    if (!m_process)
        return;
    m_standardErrorTail.append(m_process->readAllStandardError());
    // Keeps the newest bytes: with 8000 held and 500 more, the oldest 308 go. This bounds the
    // memory of a long recording.
    if (m_standardErrorTail.size() > RecorderStandardErrorTailBytes)
        m_standardErrorTail.remove(0, m_standardErrorTail.size() - RecorderStandardErrorTailBytes);
}

// Reports at most one failure, and none once a stop was requested or acknowledged.
void GstRecorder::failRecording(const QString& reason)
{
    if (m_stopRequested || m_finished || m_failed)
        return;
    m_failed = true;
    completeSnapshot(false);
    qWarning() << "Recorder failed before first frame:" << reason;
    // Output may still be waiting in the process without its signal having been delivered, and the
    // last lines are the ones most likely to explain the failure.
    if (m_process)
        keepStandardError();
    if (!m_standardErrorTail.trimmed().isEmpty())
        qWarning().noquote() << "Recorder standard error:" << QString::fromLocal8Bit(m_standardErrorTail.trimmed());
    emit recordingFailed();
}

// Entry of the recorder program: ten positional arguments from the browser, the
// log file, the multimedia plug-in diagnostics and the recording session.

#include "core/logging/MessageLog.h"
#include "core/process/PrivateFiles.h"
#include "core/records/TimeStamp.h"
#include "recorder/capture/X11WindowCapture.h"
#include "recorder/session/GstRecorder.h"
#include "shared/recorderchannel/RecorderChannelProtocol.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPluginLoader>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <malloc.h>
#include <memory>
#include <unistd.h>

namespace {

// SIGTERM (the browser's end, or whoever ends us) ends the event loop; the
// session's destruction then finishes the recording, which the default action
// would cut short. The handler only writes a byte to a pipe that the interface
// thread watches.
int terminationPipe[2] = {-1, -1};

void onTermination(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

bool catchTermination()
{
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    struct sigaction action
    {
    };
    action.sa_handler = onTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(SIGTERM, &action, nullptr) == 0;
}

void endLoopOnTermination(QObject* parent)
{
    if (terminationPipe[0] < 0)
        return;
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, parent);
    QObject::connect(notifier, &QSocketNotifier::activated, parent, [notifier] {
        char byte = 0;
        while (::read(terminationPipe[0], &byte, 1) > 0) {
        }
        notifier->setEnabled(false);
        qInfo() << "Recorder asked to end; finishing the recording";
        QCoreApplication::exit(RecorderIpc::ExitTerminated);
    });
}

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

// Every message as it came, with its time stamp as the other programs write
// it, whatever the log switch says.
MessageLog::Policy recorderLogPolicy()
{
    MessageLog::Policy policy;
    policy.honourSwitch = false;
    policy.dropStyleWarning = false;
    policy.unknownLevelAsDebug = true;
    return policy;
}

int integerArgument(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// Proves in the log whether the FFmpeg multimedia plug-in of the program folder
// can be loaded; start-up goes on either way.
void logMultimediaPlugin()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QString pluginFolder = programFolder + QStringLiteral("/plugins");
    const QString ffmpegPlugin = pluginFolder + QStringLiteral("/multimedia/libffmpegmediaplugin.so");
    QCoreApplication::addLibraryPath(pluginFolder);
    qDebug() << "recorder app dir" << programFolder;
    qDebug() << "recorder QT_PLUGIN_PATH env" << qEnvironmentVariable(RecorderIpc::PluginPathEnvironment);
    qDebug() << "recorder QT_MEDIA_BACKEND env" << qEnvironmentVariable(RecorderIpc::MediaBackendEnvironment);
    qDebug() << "recorder Qt library paths" << QCoreApplication::libraryPaths();
    qDebug() << "recorder ffmpeg multimedia plugin" << ffmpegPlugin << "exists" << QFileInfo::exists(ffmpegPlugin);
    // Without a plugin of its own the recorder takes Qt's, from Qt's plugin path.
    if (!QFileInfo::exists(ffmpegPlugin)) {
        qInfo() << "recorder has no ffmpeg multimedia plugin of its own; Qt's plugin path provides it";
        return;
    }
    QPluginLoader loader(ffmpegPlugin);
    if (loader.load()) {
        qDebug() << "recorder direct ffmpeg multimedia plugin load ok";
        loader.unload();
    } else {
        qWarning() << "recorder failed to load its ffmpeg multimedia plugin" << ffmpegPlugin << loader.errorString();
    }
}

// Every frame passes through pictures of a few megabytes (the X image, the
// captured picture, conversions). By default each of them is a fresh mapping
// whose pages the kernel zeroes and faults in again, about a quarter of the
// recorder's processor time at full HD; kept in the heap they are reused.
void keepFramePicturesInHeap()
{
    // glibc's largest threshold on 64-bit systems.
    constexpr int MapThreshold = 32 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, MapThreshold);
    mallopt(M_TRIM_THRESHOLD, 2 * MapThreshold);
}

} // namespace

int main(int argc, char* argv[])
{
    // The recording and its log are the user's alone.
    PrivateFiles::restrictProcess();
    keepFramePicturesInHeap();
    const bool terminationCaught = catchTermination();
    // Capture threads, the click listener and Qt each hold X connections.
    RecorderX11::initializeThreads();
    const QByteArray backend = qgetenv(RecorderIpc::MediaBackendEnvironment);
    qputenv(RecorderIpc::MediaBackendEnvironment, backend.isEmpty() ? QByteArray(RecorderIpc::MediaBackend) : backend);

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < RecorderIpc::ArgumentCount + 1) {
        qWarning() << "invalid param count";
        return RecorderIpc::ExitNormal;
    }

    MessageLog::setPolicy(recorderLogPolicy());
    const bool opened =
        MessageLog::open(QStringLiteral("%1/%3-quorvex-recorder-log.txt").arg(arguments.at(1), TimeStamp::RawUTC()));
    qInstallMessageHandler(MessageHandlerImpl);
    if (!opened)
        qWarning() << "Recorder log file could not be opened; using stderr";
    // Each entry with its place and what it is; the extra ones are only logged.
    for (int i = 0; i < arguments.size(); ++i)
        qDebug().noquote() << QStringLiteral("recorder argument %1 (%2): %3")
                                  .arg(i)
                                  .arg(QLatin1String(i <= RecorderIpc::ArgumentCount ? RecorderIpc::ArgumentNames[i]
                                                                                     : "not used"),
                                       arguments.at(i));
    logMultimediaPlugin();
    if (terminationCaught)
        endLoopOnTermination(&app);
    else
        qWarning() << "Recorder cannot catch SIGTERM; an end from outside cuts the recording short";

    auto session = std::make_unique<GstRecorder>(
        arguments.at(2), arguments.at(3), arguments.at(4), integerArgument(arguments.at(5)),
        integerArgument(arguments.at(6)), double(integerArgument(arguments.at(7))),
        double(integerArgument(arguments.at(8))), arguments.at(9).toDouble(), arguments.at(10));
    const int code = app.exec();
    qDebug() << "recorder exiting" << code;
    // Destroying the session finalises a recording that no stop has ended.
    session.reset();
    return code;
}

// Records 30 s of a 1920 x 1080 X screen showing a moving pattern with the
// recorder program (a screen target, driven over its channel as the browser
// drives it) on the canvas the browser gives an acquisition window on that
// screen, 1980 x 1114, and, in the same run, with ffmpeg's x11grab at 24.4
// frames per second and the recorder's bit rate. Prints both frame counts, the
// recorder's peak resident memory and, last, the ratio of the recorder's
// processor time to ffmpeg's. Needs DISPLAY (scripts/run-benchmarks.sh gives it
// one).

#include "core/process/ChildProcessStart.h"
#include "core/process/SecretHandover.h"
#include "shared/recorderchannel/RecorderChannelProtocol.h"
#include "shared/screencapture/ScreenCapture.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <sys/resource.h>

namespace {

// Plays one moving pattern on the screen and records it twice, one after the other, so that both
// encoders see the same load but never compete for the processor. Costs come from the process-wide
// counters for ended children, so the order in main is part of the measurement: recorder, first
// reading, ffmpeg, second reading, and only then the end of the pattern and the ffprobe runs. The
// helpers report a failure on standard error and return false, which main turns into exit code 1
// without a ratio line.
constexpr int Seconds = 30;
constexpr int Width = 1920;
constexpr int Height = 1080;
constexpr int CanvasWidth = 1980;
constexpr int CanvasHeight = 1114;
// The recorder's bit rate for its canvas: 6 bits a pixel.
constexpr qint64 BitRate = qint64(6) * CanvasWidth * CanvasHeight;
constexpr int WaitMs = 60000;

struct Usage
{
    double cpuSeconds = 0;
    // A high-water mark and not a sum: the largest peak of a single ended child, so it cannot be
    // split between two children by subtraction as the processor time can.
    long peakKiB = 0;
};

// What the children that have ended so far used.
Usage childrenUsage()
{
    // RUSAGE_CHILDREN counts a child only once it has ended and been waited for. The pattern
    // window, still running at both readings, is therefore in neither.
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    Usage result;
    // Whole seconds and microseconds are added separately: user 3 s 700000 us and system 1 s
    // 600000 us give 4 + 1.3 = 5.3 s.
    result.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                        double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    result.peakKiB = usage.ru_maxrss;
    return result;
}

int frameCount(const QString& file)
{
    QProcess probe;
    // With -count_frames ffprobe decodes the stream and counts what it really holds, instead of
    // relying on the container's header.
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                 QStringLiteral("-show_streams"), QStringLiteral("-of"), QStringLiteral("json"), file});
    probe.waitForFinished(WaitMs);
    const QJsonObject stream =
        QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value("streams").toArray().at(0).toObject();
    // ffprobe writes this count as a JSON string, hence toString before toInt. A missing file, a
    // failed probe or output without streams falls through the empty JSON values to 0.
    return stream.value("nb_read_frames").toString().toInt();
}

bool fail(const char* what)
{
    std::fprintf(stderr, "bench-recorder: %s\n", what);
    // Always false, so that a bool function can report and leave in one statement.
    return false;
}

// Reads until the bytes hold `expected` or the time is out.
bool readUntil(QLocalSocket& socket, QByteArray& received, const QByteArray& expected)
{
    const QDeadlineTimer deadline(WaitMs);
    while (!received.contains(expected) && !deadline.hasExpired()) {
        // A peer that has closed may still have left bytes to read, so this gives up only when the
        // connection is gone and nothing is buffered.
        if (socket.state() != QLocalSocket::ConnectedState && socket.bytesAvailable() == 0)
            return false;
        socket.waitForReadyRead(200);
        // Appends whatever has come, which may reach beyond `expected`; the caller clears the
        // buffer where old bytes must not count for the next wait.
        received += socket.readAll();
    }
    return received.contains(expected);
}

// The recorder on the whole screen for Seconds, as the browser drives it.
bool recordWithRecorder(const QString& folder, quint64 monitor, QString& output)
{
    QLocalServer server;
    server.setSocketOptions(QLocalServer::UserAccessOption);
    // The random part keeps the name from clashing with a run at the same time or a socket left by
    // an earlier one.
    if (!server.listen(QStringLiteral("quorvex-recorder-bench-") + QUuid::createUuid().toString(QUuid::Id128)))
        return fail("the channel server does not listen");
    QByteArray secret(RecorderIpc::SecretRandomBytes, Qt::Uninitialized);
    for (char& byte : secret)
        byte = char(QRandomGenerator::system()->bounded(256));
    // Hex doubles the length and leaves no line break inside the secret, so the handshake can be
    // read up to its "\n".
    secret = secret.toHex();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(RecorderIpc::ServerEnvironment), server.serverName());
    environment.insert(QLatin1String(ScreenCapture::ModeKey), QStringLiteral("screen"));
    environment.insert(QLatin1String(ScreenCapture::TargetKey), QString::number(monitor));
    environment.insert(QLatin1String(ScreenCapture::ProcessKey), QStringLiteral("0"));
    QProcess recorder;
    recorder.setStandardOutputFile(QProcess::nullDevice());
    recorder.setStandardErrorFile(folder + QStringLiteral("/recorder-stderr.txt"));
    // The name that the %03d pattern among the arguments below gives for number 1. With any other
    // number frameCount would find no file here and return 0.
    output = folder + QStringLiteral("/A-1-Video001.mp4");
    // The secret as the browser hands it over.
    SecretHandover::Pipe handover;
    QString error;
    if (!handover.open({{QByteArray(RecorderIpc::SecretName), secret}}, &error))
        return fail(qPrintable(error));
    ChildProcessStart start;
    // Must come before applyTo and setProcessEnvironment: QProcess keeps its own copy of the
    // environment, so a later change would not reach the recorder.
    handover.handTo(environment, start);
    start.applyTo(recorder);
    recorder.setProcessEnvironment(environment);
    recorder.start(QStringLiteral(QUORVEX_PROGRAM_FOLDER "/quorvex-recorder"),
                   {folder, QStringLiteral("x11"), folder + QStringLiteral("/A-1-Video%03d.mp4"), QStringLiteral("0"),
                    QStringLiteral("0"), QStringLiteral("0"), QString::number(CanvasWidth),
                    QString::number(CanvasHeight), QStringLiteral("1"), QString()});
    handover.close();
    if (!recorder.waitForStarted(WaitMs) || !server.waitForNewConnection(WaitMs))
        return fail("the recorder did not connect");
    // The socket is a child of the server and is deleted with it, so it needs no delete here.
    QLocalSocket* socket = server.nextPendingConnection();
    QByteArray received;
    // The whole buffer must equal the expected line; extra bytes before or after it fail the
    // handshake too.
    if (!readUntil(*socket, received, "\n") || received != RecorderIpc::handshakeLine(secret))
        return fail("the recorder's handshake is wrong");
    socket->write(RecorderIpc::HandshakeAnswer);
    socket->flush();
    // Without this, a byte of the handshake could be taken for the frame notice.
    received.clear();
    if (!readUntil(*socket, received, QByteArray(1, RecorderIpc::FrameNotice)))
        return fail("no frame notice");
    // The 30 s start at the first frame notice, so the recorder's start-up does not shorten the
    // recording, though its processor time is still counted.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < Seconds * 1000)
        QThread::msleep(100);
    socket->write(RecorderIpc::actionLine(RecorderIpc::StopAction));
    socket->flush();
    if (!readUntil(*socket, received, "}\n"))
        return fail("stop was not answered");
    // Sent only after the answer to stop. The wait for the process's end that follows also makes
    // its usage visible to childrenUsage.
    socket->write(RecorderIpc::actionLine(RecorderIpc::ExitAction));
    socket->flush();
    if (!recorder.waitForFinished(WaitMs) || recorder.exitCode() != 0)
        return fail("the recorder did not end with 0");
    return true;
}

bool recordWithFfmpeg(const QString& folder, QString& output)
{
    output = folder + QStringLiteral("/ffmpeg.mp4");
    QProcess ffmpeg;
    ffmpeg.setStandardOutputFile(QProcess::nullDevice());
    ffmpeg.setStandardErrorFile(folder + QStringLiteral("/ffmpeg-stderr.txt"));
    // Grabs the bare 1920 x 1080 screen, but at the bit rate of the larger canvas: 6 x 1980 x 1114
    // = 13,234,320 bits per second. At 24.4 frames per second, 30 s should give about 732 frames.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 {QStringLiteral("-y"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-f"),
                  QStringLiteral("x11grab"), QStringLiteral("-framerate"), QStringLiteral("24.4"),
                  QStringLiteral("-video_size"), QStringLiteral("%1x%2").arg(Width).arg(Height), QStringLiteral("-t"),
                  QString::number(Seconds), QStringLiteral("-i"), qEnvironmentVariable("DISPLAY"),
                  QStringLiteral("-c:v"), QStringLiteral("mpeg4"), QStringLiteral("-b:v"), QString::number(BitRate),
                  output});
    // The grab runs in real time, so the limit is the usual 60 s plus the 30 s of recording.
    if (!ffmpeg.waitForFinished(WaitMs + Seconds * 1000) || ffmpeg.exitCode() != 0)
        return fail("ffmpeg failed");
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        QGuiApplication::primaryScreen()->geometry().size() != QSize(Width, Height)) {
        std::fprintf(stderr, "bench-recorder: needs an X screen of %d x %d\n", Width, Height);
        return 1;
    }
    // 0 stands for "not found": it also results when the id is not a number.
    quint64 monitor = 0;
    for (const QVariantMap& source : ScreenCapture::Native::sources(false)) {
        if (source.value(QStringLiteral("screenIndex")).toInt() == 0)
            monitor = source.value(QStringLiteral("id")).toString().toULongLong();
    }
    if (monitor == 0) {
        fail("no RandR monitor");
        return 1;
    }

    // Removed with both recordings when main returns, so the frames have to be counted before
    // that.
    QTemporaryDir folder;
    // The destructor of a QProcess kills a program that still runs, so the early returns below
    // leave no pattern window behind.
    QProcess pattern;
    pattern.setStandardOutputFile(QProcess::nullDevice());
    pattern.start(QStringLiteral(QUORVEX_PROGRAM_FOLDER "/recorder-test-window"),
                  {QStringLiteral("pattern"), QStringLiteral("0"), QStringLiteral("0"), QString::number(Width),
                   QString::number(Height), QStringLiteral("Recorder benchmark pattern")});
    if (!pattern.waitForStarted(WaitMs)) {
        fail("the pattern window did not start");
        return 1;
    }
    QThread::msleep(1000); // its first frames

    QString recorded;
    if (!recordWithRecorder(folder.path(), monitor, recorded))
        return 1;
    // Has to be read before ffmpeg runs; afterwards the peak could be ffmpeg's and the processor
    // time would hold both.
    const Usage afterRecorder = childrenUsage();
    QString grabbed;
    if (!recordWithFfmpeg(folder.path(), grabbed))
        return 1;
    const Usage afterFfmpeg = childrenUsage();
    // Only after the second reading, since waiting for the ended pattern adds its processor time
    // to the children's total.
    pattern.kill();
    pattern.waitForFinished();

    const double recorderCpu = afterRecorder.cpuSeconds;
    // The counters only grow, so ffmpeg's share is the difference: 12 s after the recorder and 30
    // s after ffmpeg make 18 s for ffmpeg and a ratio of 0.67.
    const double ffmpegCpu = afterFfmpeg.cpuSeconds - afterRecorder.cpuSeconds;
    const int recorderFrames = frameCount(recorded);
    const int ffmpegFrames = frameCount(grabbed);
    std::printf("recorder frames: %d\n", recorderFrames);
    std::printf("ffmpeg frames: %d\n", ffmpegFrames);
    // 700 recorder frames against 732 of ffmpeg's print 95.6 %; with no ffmpeg frames it prints
    // 0.0 instead of dividing by zero.
    std::printf("recorder frames of ffmpeg's: %.1f %%\n",
                ffmpegFrames > 0 ? 100.0 * recorderFrames / ffmpegFrames : 0.0);
    std::printf("recorder canvas: %d x %d\n", CanvasWidth, CanvasHeight);
    std::printf("recorder peak resident memory: %ld KiB\n", afterRecorder.peakKiB);
    std::printf("recorder cpu: %.2f s\n", recorderCpu);
    std::printf("ffmpeg cpu: %.2f s\n", ffmpegCpu);
    // Keeps the division below from a zero divisor.
    if (ffmpegCpu <= 0) {
        fail("ffmpeg used no processor time");
        return 1;
    }
    std::printf("ratio: %.2f\n", recorderCpu / ffmpegCpu);
    return 0;
}

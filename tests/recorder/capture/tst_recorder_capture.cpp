// The recorder program recording under an X server of its own (two RandR
// monitors side by side, openbox, test windows of another process), driven by
// the python3 stand-in for the browser: snapshots of a region target, a
// minimised window target, click markers of the listener and of click lines,
// and files that end without a stop (on "exit", on SIGTERM, killed).

#include "shared/screencapture/ScreenCapture.h"
#include "tests/recorder/support/MonitorAtom.h"
#include "tests/recorder/support/RecorderTestSupport.h"
#include "tests/support/OpenboxWait.h"

#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <sys/stat.h>

using RecorderTest::FakeBrowser;
using RecorderTest::monitorAtom;
using RecorderTest::RecorderOptions;
using RecorderTest::RecorderRun;

namespace {

constexpr int ToolTimeoutMs = 20000;
constexpr int ReadyTimeoutMs = 30000;
// Monitors "Left" (0, 0) and "Right" (800, 0), each 800 x 600.
const QRect RightMonitor(800, 0, 800, 600);

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(ToolTimeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool isRed(const QColor& colour)
{
    return colour.red() > 200 && colour.green() < 120;
}

bool isWhite(const QColor& colour)
{
    return colour.red() > 200 && colour.green() > 200 && colour.blue() > 200;
}

// The average colour of every frame, in order (each frame scaled to one pixel).
QList<QColor> frameColours(const QString& file)
{
    const QByteArray raw =
        RecorderTest::runTool("ffmpeg", {"-v", "error", "-i", file, "-fps_mode", "passthrough", "-vf", "scale=1:1",
                                         "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    QList<QColor> colours;
    for (qsizetype i = 0; i + 2 < raw.size(); i += 3)
        colours.append(QColor(uchar(raw.at(i)), uchar(raw.at(i + 1)), uchar(raw.at(i + 2))));
    return colours;
}

bool sameColour(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 30 && qAbs(a.green() - b.green()) < 30 && qAbs(a.blue() - b.blue()) < 30;
}

// A test window of its own process and its X11 id.
struct TestWindow
{
    QProcess process;
    quint64 id = 0;

    bool start(const QString& mode, const QRect& geometry)
    {
        process.start(TestSupport::binDir() + "/recorder-test-window",
                      {mode, QString::number(geometry.x()), QString::number(geometry.y()),
                       QString::number(geometry.width()), QString::number(geometry.height())});
        if (!process.waitForStarted(ToolTimeoutMs))
            return false;
        QByteArray output;
        const QDeadlineTimer deadline(ToolTimeoutMs);
        while (!output.contains('\n') && !deadline.hasExpired() && process.state() == QProcess::Running) {
            process.waitForReadyRead(250);
            output += process.readAllStandardOutput();
        }
        if (!output.startsWith("window "))
            return false;
        id = output.mid(7).trimmed().toULongLong();
        return id != 0;
    }

    ~TestWindow()
    {
        process.kill();
        process.waitForFinished();
    }
};

// The window's client area on the screen, as the recorder finds it.
QRect windowRect(quint64 id, quint32 processId)
{
    ScreenCapture::Target target;
    target.mode = "window";
    target.id = id;
    target.processId = processId;
    return ScreenCapture::Native::bounds(target);
}

} // namespace

class TestRecorderCapture : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    QTemporaryDir m_folder;
    int m_run = 0;

    // A recorder of its own folder against a fake browser, authenticated.
    struct Session
    {
        FakeBrowser browser;
        RecorderRun recorder;
    };

    std::unique_ptr<Session> startSession(const RecorderOptions& options)
    {
        auto session = std::make_unique<Session>();
        const QString folder = m_folder.filePath(QString::number(++m_run));
        QDir().mkpath(folder);
        if (!session->browser.start(RecorderTest::socketPath()))
            return nullptr;
        session->recorder.start(folder, session->browser.path(), RecorderTest::Secret, options);
        if (!session->browser.authenticate())
            return nullptr;
        return session;
    }

    // The frame notice, then (for the markers of the listener) the recording.
    static bool waitForReady(Session& session) { return session.browser.waitForBytes("1", 79, ReadyTimeoutMs); }

    // Stops, waits for the duration (and the whole answer, when asked for) and
    // lets the recorder exit.
    static int stopSession(Session& session, RecorderIpc::Reply* answer = nullptr)
    {
        const qsizetype from = session.browser.received().size();
        session.browser.send(RecorderIpc::actionLine(RecorderIpc::StopAction));
        // The stop's own reply, whatever else the recorder sent meanwhile.
        if (!session.browser.waitForBytes("{\"duration\"", from, ReadyTimeoutMs))
            return -1;
        const qsizetype at = session.browser.received().indexOf("{\"duration\"", from);
        if (!session.browser.waitForBytes("}\n", at, ReadyTimeoutMs))
            return -1;
        const qsizetype end = session.browser.received().indexOf("}\n", at);
        const QByteArray reply = session.browser.received().mid(at, end - at + 1);
        const RecorderIpc::Reply parsed = RecorderIpc::parseRecorderResponse(reply);
        if (answer)
            *answer = parsed;
        const int duration = parsed.durationMs;
        session.browser.send(RecorderIpc::actionLine(RecorderIpc::ExitAction));
        return session.recorder.waitForExit(ReadyTimeoutMs) == 0 ? duration : -1;
    }

    static RecorderOptions targetOptions(const QString& mode, quint64 id, quint32 processId, const QRect& region,
                                         const QSize& canvas)
    {
        RecorderOptions options;
        options.environment.insert(ScreenCapture::ModeKey, mode);
        options.environment.insert(ScreenCapture::TargetKey, QString::number(id));
        options.environment.insert(ScreenCapture::ProcessKey, QString::number(processId));
        if (!region.isNull())
            options.environment.insert(
                ScreenCapture::RegionKey,
                QStringLiteral("%1,%2,%3,%4").arg(region.x()).arg(region.y()).arg(region.width()).arg(region.height()));
        options.width = canvas.width();
        options.height = canvas.height();
        return options;
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(run("xrandr", {"--setmonitor", "Left", "800/211x600/158+0+0", "screen"}));
        QVERIFY(run("xrandr", {"--setmonitor", "Right", "800/211x600/158+800+0", "none"}));
        ScreenCapture::Target right;
        right.mode = "screen";
        right.id = monitorAtom("Right");
        QCOMPARE(ScreenCapture::Native::bounds(right), RightMonitor);
        m_windowManager.start("/usr/bin/openbox", {});
        QVERIFY(m_windowManager.waitForStarted());
        QVERIFY(TestSupport::waitForOpenbox());
        QVERIFY(run("xdotool", {"mousemove", "10", "590"}));
    }

    void cleanupTestCase()
    {
        m_windowManager.kill();
        m_windowManager.waitForFinished();
    }

    // A 100 x 50 region of the second monitor gives 100 x 50 snapshots, created
    // readable by their owner only; a name taken by a link is not written
    // through: the request fails and the link's file stays as it was.
    void regionSnapshots()
    {
        const QRect region(10, 10, 100, 50);
        auto session = startSession(targetOptions("region", monitorAtom("Right"), 0, region, region.size()));
        QVERIFY(session);
        QVERIFY(waitForReady(*session));

        const QByteArray id = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
        const QString path = ScreenCapture::snapshotPath(id);
        qsizetype from = session->browser.received().size();
        session->browser.send(RecorderIpc::snapshotRequestLine(id));
        QVERIFY(session->browser.waitForBytes(RecorderIpc::snapshotReplyLine(id, true), from, ReadyTimeoutMs));
        QCOMPARE(RecorderTest::runTool("identify", {"-format", "%wx%h", path}), QByteArray("100x50"));
        struct stat status = {};
        QCOMPARE(lstat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(int(status.st_mode & 0777), 0600);
        QFile::remove(path);

        const QByteArray linked = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
        const QString victim = m_folder.filePath("victim.txt");
        QVERIFY(TestSupport::writeBytes(victim, "kept"));
        QVERIFY(QFile::link(victim, ScreenCapture::snapshotPath(linked)));
        from = session->browser.received().size();
        session->browser.send(RecorderIpc::snapshotRequestLine(linked));
        QVERIFY(session->browser.waitForBytes(RecorderIpc::snapshotReplyLine(linked, false), from, ReadyTimeoutMs));
        QCOMPARE(TestSupport::readBytes(victim), QByteArray("kept"));
        QVERIFY(QFileInfo(ScreenCapture::snapshotPath(linked)).isSymLink());
        QFile::remove(ScreenCapture::snapshotPath(linked));

        QVERIFY(stopSession(*session) > 0);
        const QJsonObject stream = RecorderTest::probe(session->recorder.output())["streams"][0].toObject();
        QCOMPARE(stream["width"].toInt(), 100);
        QCOMPARE(stream["height"].toInt(), 50);
    }

    // While the window target is minimised its last picture is recorded again
    // and snapshots fail.
    void minimisedWindowTarget()
    {
        TestWindow window;
        QVERIFY(window.start("flash", QRect(100, 100, 200, 150)));
        const auto processId = quint32(window.process.processId());
        QTRY_VERIFY_WITH_TIMEOUT(!windowRect(window.id, processId).isEmpty(), ToolTimeoutMs);
        const QRect rect = windowRect(window.id, processId);
        ScreenCapture::Target target;
        target.mode = "window";
        target.id = window.id;
        target.processId = processId;
        auto session = startSession(targetOptions("window", window.id, processId, QRect(), rect.size()));
        QVERIFY(session);
        QVERIFY(waitForReady(*session));
        QTest::qWait(2000); // live flashing frames

        QVERIFY(run("xdotool", {"windowminimize", QString::number(window.id)}));
        QTRY_VERIFY_WITH_TIMEOUT(ScreenCapture::Native::minimized(target), ToolTimeoutMs);
        const QByteArray id = QUuid::createUuid().toString(QUuid::Id128).toLatin1();
        const qsizetype from = session->browser.received().size();
        session->browser.send(RecorderIpc::snapshotRequestLine(id));
        QVERIFY(session->browser.waitForBytes(RecorderIpc::snapshotReplyLine(id, false), from, ReadyTimeoutMs));
        QVERIFY(!QFileInfo::exists(ScreenCapture::snapshotPath(id)));
        QTest::qWait(1500); // held frames

        QVERIFY(stopSession(*session) > 0);
        const QList<QColor> colours = frameColours(session->recorder.output());
        QVERIFY2(colours.size() > 50, qPrintable(QString::number(colours.size())));
        // The last 20 frames (about 0.8 s, all after the minimise) repeat one picture.
        for (qsizetype i = colours.size() - 20; i < colours.size(); ++i)
            QVERIFY2(sameColour(colours.at(i), colours.last()), qPrintable(colours.at(i).name()));
        // Before it, the window flashed.
        int changes = 0;
        for (qsizetype i = 1; i < colours.size() - 20; ++i)
            changes += sameColour(colours.at(i), colours.at(i - 1)) ? 0 : 1;
        QVERIFY2(changes >= 3, qPrintable(QString::number(changes)));
    }

    // On a screen target a real click gives a marker, a wheel turn and a click on
    // the other monitor none. The click lands on a white window (the marker is
    // translucent).
    void screenTargetClicks()
    {
        TestWindow white;
        QVERIFY(white.start("white", QRect(1100, 200, 200, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(windowRect(white.id, quint32(white.process.processId())).contains(QPoint(1200, 300)),
                                 ToolTimeoutMs);
        auto session = startSession(targetOptions("screen", monitorAtom("Right"), 0, QRect(), RightMonitor.size()));
        QVERIFY(session);
        QVERIFY(waitForReady(*session));
        QTest::qWait(700); // the recording starts 500 ms after the notice; earlier clicks do not count
        QVERIFY(run("xdotool", {"mousemove", "1200", "300", "click", "1"}));
        QVERIFY(run("xdotool", {"mousemove", "1300", "400", "click", "4"}));
        QVERIFY(run("xdotool", {"mousemove", "300", "300", "click", "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(!session->recorder.logLines("Recorder mouse click received").isEmpty(), 10000);
        QVERIFY(run("xdotool", {"mousemove", "10", "590"}));
        QTest::qWait(2500); // the marker fades within the recording
        QVERIFY(stopSession(*session) > 0);

        const QList<QByteArray> clicks = session->recorder.logLines("Recorder mouse click received");
        QCOMPARE(clicks.size(), 1);
        QVERIFY2(clicks.first().contains("global QPointF(1200,300) normalized QPointF(0.5,0.5)"), clicks.first());
        const qint64 key = RecorderTest::clickKeys(clicks).first();
        const QImage frame = RecorderTest::frameAt(session->recorder.output(), key);
        QCOMPARE(frame.size(), RightMonitor.size());
        // Up and left of the pointer's tip: the arrow lies below and to the right.
        QVERIFY2(isRed(frame.pixelColor(392, 292)), qPrintable(frame.pixelColor(392, 292).name()));
        QVERIFY(isRed(frame.pixelColor(387, 300)));
        QVERIFY(!isRed(frame.pixelColor(379, 300)));
        const QImage later = RecorderTest::frameAt(session->recorder.output(), key + 2100);
        QVERIFY(!isRed(later.pixelColor(392, 292)));
    }

    // A click line on a white window recorded by its id gives a red disc of
    // about 16 px at once, gone 2 s later; Qt window capture cannot be set up
    // here and X11 capture follows; a snapshot request without a target gets no
    // answer.
    void clickLineOnWindow()
    {
        TestWindow window;
        QVERIFY(window.start("white", QRect(100, 100, 400, 300)));
        const auto processId = quint32(window.process.processId());
        QTRY_VERIFY_WITH_TIMEOUT(!windowRect(window.id, processId).isEmpty(), ToolTimeoutMs);
        const QRect rect = windowRect(window.id, processId);
        QCOMPARE(rect.size(), QSize(400, 300));
        RecorderOptions options;
        options.captureCommand = "QT-Window-Capture";
        options.windowId = QString::number(window.id);
        options.width = 400;
        options.height = 300;
        auto session = startSession(options);
        QVERIFY(session);
        QVERIFY(waitForReady(*session));
        session->browser.send(RecorderIpc::snapshotRequestLine(QByteArray(32, 'c')));
        QTest::qWait(700); // the recording starts 500 ms after the notice
        const QPointF centre(rect.left() + 200, rect.top() + 150);
        session->browser.send(RecorderIpc::clickLine(centre, QPointF(-1, -1), QDateTime::currentMSecsSinceEpoch()));
        QTest::qWait(2500); // the marker lives 2 s from its time
        QVERIFY(stopSession(*session) > 0);
        QVERIFY(!session->browser.received().contains("snapshot|"));
        QCOMPARE(session->recorder.logLines("Qt WindowCapture setup failed; recorder will use X11 capture.").size(), 1);

        const qint64 key = RecorderTest::clickKeys(session->recorder.logLines("Recorder mouse click received")).first();
        const QImage frame = RecorderTest::frameAt(session->recorder.output(), key);
        QCOMPARE(frame.size(), QSize(400, 300));
        QVERIFY2(isRed(frame.pixelColor(200, 150)), qPrintable(frame.pixelColor(200, 150).name()));
        QVERIFY(isRed(frame.pixelColor(187, 150)));
        QVERIFY(isRed(frame.pixelColor(200, 163)));
        QVERIFY(isWhite(frame.pixelColor(179, 150)));
        QVERIFY(isWhite(frame.pixelColor(200, 171)));
        const QImage later = RecorderTest::frameAt(session->recorder.output(), key + 2100);
        QVERIFY2(isWhite(later.pixelColor(200, 150)), qPrintable(later.pixelColor(200, 150).name()));
    }

    // The browser's canvas for a 1920 x 1080 screen (1980 x 1113, scale
    // 1.03125) gives a fragmented MPEG-4 Part 2 file of an even 1980 x 1114 that
    // decodes cleanly and lasts what stop answered, within one frame. One
    // stopped as soon as it is ready, before its first frame (a session that
    // ends at once), holds no frame, and its stop answer says so.
    void recordingLastsWhatStopSays()
    {
        TestWindow window;
        QVERIFY(window.start("pattern", QRect(200, 100, 400, 300)));
        QTRY_VERIFY_WITH_TIMEOUT(!windowRect(window.id, quint32(window.process.processId())).isEmpty(), ToolTimeoutMs);
        RecorderOptions options;
        options.windowId = QString::number(window.id);
        options.width = 1980;
        options.height = 1113;
        options.scale = QStringLiteral("1.03125");
        RecorderIpc::Reply answer;
        {
            auto stoppedAtOnce = startSession(options);
            QVERIFY(stoppedAtOnce);
            QVERIFY(waitForReady(*stoppedAtOnce));
            QCOMPARE(stopSession(*stoppedAtOnce, &answer), 0);
            QVERIFY(answer.noPicture);
            const QJsonObject probed = RecorderTest::probe(stoppedAtOnce->recorder.output());
            // ffprobe counts no frame (and names no count when the stream holds none).
            QCOMPARE(probed["streams"][0]["nb_read_frames"].toString().toInt(), 0);
            // Its log says so, and names no error where none happened.
            QCOMPARE(stoppedAtOnce->recorder.logLines("Recorder stopped without any valid video frames").size(), 1);
            QCOMPARE(stoppedAtOnce->recorder.logLines("finalized with errors"), QList<QByteArray>());
        }
        auto session = startSession(options);
        QVERIFY(session);
        QVERIFY(waitForReady(*session));
        QTest::qWait(2500); // a recording of some seconds
        const int duration = stopSession(*session, &answer);
        QVERIFY2(duration > 1000, qPrintable(QString::number(duration)));
        QVERIFY(!answer.noPicture);

        const QString output = session->recorder.output();
        QCOMPARE(session->recorder.logLines("finalized with errors"), QList<QByteArray>());
        QVERIFY(RecorderTest::fragmented(output));
        QCOMPARE(RecorderTest::decodeErrors(output), QByteArray());
        const QJsonObject probed = RecorderTest::probe(output);
        const QJsonObject stream = probed["streams"][0].toObject();
        QCOMPARE(stream["codec_name"].toString(), QStringLiteral("mpeg4"));
        QCOMPARE(stream["width"].toInt(), 1980);
        QCOMPARE(stream["height"].toInt(), 1114);
        const double seconds = probed["format"]["duration"].toString().toDouble();
        QVERIFY2(qAbs(seconds * 1000.0 - duration) <= 1000.0 / 24.4,
                 qPrintable(QStringLiteral("%1 s, stop %2 ms").arg(seconds).arg(duration)));
    }

    // "exit" without "stop" still finalises the file; a recorder killed halfway
    // leaves a file that decodes up to its last fragment.
    void endsWithoutStop()
    {
        TestWindow window;
        QVERIFY(window.start("flash", QRect(600, 100, 160, 120)));
        const auto processId = quint32(window.process.processId());
        QTRY_VERIFY_WITH_TIMEOUT(!windowRect(window.id, processId).isEmpty(), ToolTimeoutMs);
        RecorderOptions options;
        options.windowId = QString::number(window.id);
        options.width = 160;
        options.height = 120;

        // The product's pause after "exit".
        RecorderOptions productExit = options;
        productExit.exitDelayMs = -1;
        auto exited = startSession(productExit);
        QVERIFY(exited);
        QVERIFY(waitForReady(*exited));
        QTest::qWait(1500); // a recording longer than the 1 s checked below
        exited->browser.send(RecorderIpc::actionLine(RecorderIpc::ExitAction));
        QCOMPARE(exited->recorder.waitForExit(ReadyTimeoutMs), 0);
        QCOMPARE(RecorderTest::decodeErrors(exited->recorder.output()), QByteArray());
        const QJsonObject probed = RecorderTest::probe(exited->recorder.output());
        QVERIFY2(probed["format"]["duration"].toString().toDouble() > 1.0,
                 qPrintable(probed["format"]["duration"].toString()));
        QVERIFY(exited->recorder.logLines("FFmpeg recorder finalized output").size() == 1);

        // Asked to end (SIGTERM, as when its browser ends): the file is finished
        // the same way and the recorder says how it ended.
        auto terminated = startSession(options);
        QVERIFY(terminated);
        QVERIFY(waitForReady(*terminated));
        QTest::qWait(2500); // the recording starts 500 ms after the notice
        terminated->recorder.process().terminate();
        QCOMPARE(terminated->recorder.waitForExit(ReadyTimeoutMs), RecorderIpc::ExitTerminated);
        QCOMPARE(RecorderTest::decodeErrors(terminated->recorder.output()), QByteArray());
        const QJsonObject finished = RecorderTest::probe(terminated->recorder.output());
        QVERIFY2(finished["format"]["duration"].toString().toDouble() > 1.0,
                 qPrintable(finished["format"]["duration"].toString()));
        QCOMPARE(terminated->recorder.logLines("FFmpeg recorder finalized output").size(), 1);

        auto killed = startSession(options);
        QVERIFY(killed);
        QVERIFY(waitForReady(*killed));
        const QString output = killed->recorder.output();
        // Killed once its written fragments hold more than a second; probed
        // again only when the file has grown.
        qint64 probedSize = -1;
        double probedSeconds = 0;
        const auto seconds = [&] {
            const qint64 size = QFileInfo(output).size();
            if (size != probedSize) {
                probedSize = size;
                const QJsonObject probed = RecorderTest::probe(output);
                probedSeconds = probed["format"]["duration"].toString().toDouble();
            }
            return probedSeconds;
        };
        QTRY_VERIFY_WITH_TIMEOUT(seconds() > 1.0, ReadyTimeoutMs);
        killed->recorder.process().kill();
        killed->recorder.process().waitForFinished();
        QCOMPARE(RecorderTest::decodeErrors(output), QByteArray());
        const QJsonObject stream = RecorderTest::probe(output)["streams"][0].toObject();
        QVERIFY2(stream["nb_read_frames"].toString().toInt() >= 20, qPrintable(stream["nb_read_frames"].toString()));
    }
};

QTEST_MAIN(TestRecorderCapture)
#include "tst_recorder_capture.moc"

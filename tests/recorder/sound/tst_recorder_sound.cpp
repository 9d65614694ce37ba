// The recorder's sound against a PulseAudio daemon of this test (a null sink as
// default output): the browser's own sound alone through the private sink and
// its loop-back, all desktop sound for a screen target, and recordings that go
// on with video only when the routing fails or no recorder program exists.

#include "recorder/sound/RecorderAudioCapture.h"
#include "shared/screencapture/ScreenCapture.h"
#include "tests/recorder/support/MonitorAtom.h"
#include "tests/recorder/support/PrivatePulseAudio.h"
#include "tests/recorder/support/RecorderTestSupport.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cctype>
#include <memory>

using RecorderTest::FakeBrowser;
using RecorderTest::monitorAtom;
using RecorderTest::PrivatePulseAudio;
using RecorderTest::RecorderOptions;
using RecorderTest::RecorderRun;

namespace {

constexpr int WaitMs = 30000;

// sox's RMS amplitude of the file's sound between the two frequencies.
double bandLevel(const QString& wav, int low, int high)
{
    QByteArray report;
    RecorderTest::runTool("sox", {wav, "-n", "sinc", QStringLiteral("%1-%2").arg(low).arg(high), "stat"}, &report);
    for (const QByteArray& line : report.split('\n')) {
        if (line.startsWith("RMS     amplitude:"))
            return line.mid(18).trimmed().toDouble();
    }
    return -1;
}

// A test window of another process at (50, 50), 200 x 150; its X11 id, or 0.
quint64 startWindow(QProcess& window, const QString& mode = QStringLiteral("white"), const QString& sound = QString())
{
    window.start(TestSupport::binDir() + "/recorder-test-window",
                 {mode, "50", "50", "200", "150", "Recorder test window", sound});
    QByteArray line;
    const QDeadlineTimer deadline(WaitMs);
    while (!line.contains('\n') && !deadline.hasExpired() && window.waitForReadyRead(1000))
        line += window.readAllStandardOutput();
    return line.startsWith("window ") ? line.mid(7).trimmed().toULongLong() : 0;
}

// The seconds after each `key` in what ffmpeg says while it runs the filters.
QList<double> filterTimes(const QString& file, const QStringList& filter, const QByteArray& key)
{
    QByteArray report;
    RecorderTest::runTool("ffmpeg", QStringList{"-v", "info", "-i", file} + filter + QStringList{"-f", "null", "-"},
                          &report);
    QList<double> times;
    qsizetype at = 0;
    while ((at = report.indexOf(key, at)) >= 0) {
        at += key.size();
        qsizetype end = at;
        while (end < report.size() && (std::isdigit(uchar(report.at(end))) || report.at(end) == '.'))
            ++end;
        times.append(report.mid(at, end - at).toDouble());
    }
    return times;
}

double streamDuration(const QJsonObject& stream)
{
    return stream["duration"].toString().toDouble();
}

} // namespace

class TestRecorderSound : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    bool m_keep = qEnvironmentVariableIsSet("KEEP");
    PrivatePulseAudio m_pulse;
    QString m_browserTone;
    QString m_otherTone;
    QProcess m_otherPlayer;
    int m_run = 0;

    struct Session
    {
        QProcess window;
        FakeBrowser browser;
        RecorderRun recorder;
    };

    std::unique_ptr<Session> startSession(RecorderOptions options, bool browserSound)
    {
        auto session = std::make_unique<Session>();
        const QString folder = m_folder.filePath(QString::number(++m_run));
        QDir().mkpath(folder);
        if (!session->browser.start(RecorderTest::socketPath()))
            return nullptr;
        // The acquisition window that the browser's recording records.
        if (!options.environment.contains(ScreenCapture::ModeKey)) {
            const quint64 id = startWindow(session->window);
            if (id == 0)
                return nullptr;
            options.windowId = QString::number(id);
            options.width = 200;
            options.height = 150;
        }
        if (browserSound)
            session->browser.play(m_browserTone);
        if (options.audioTarget.isNull())
            options.audioTarget = QStringLiteral("app-pid:%1").arg(session->browser.processId());
        session->recorder.start(folder, session->browser.path(), RecorderTest::Secret, options);
        if (!session->browser.authenticate() || !session->browser.waitForBytes("1", 79, WaitMs)) {
            qWarning().noquote() << "recorder log:" << session->recorder.log();
            return nullptr;
        }
        return session;
    }

    // Waits until the recording holds sound: the first PCM was read and the
    // first fragment of the file was written.
    static bool waitForSound(Session& session)
    {
        return session.browser.waitFor(
            [&] {
                return !session.recorder.logLines("Unix audio capture received PCM").isEmpty() &&
                       QFileInfo(session.recorder.output()).size() > 40000;
            },
            WaitMs);
    }

    static bool stopSession(Session& session)
    {
        const qsizetype from = session.browser.received().size();
        session.browser.send(RecorderIpc::actionLine(RecorderIpc::StopAction));
        const bool stopped = session.browser.waitForBytes("{\"duration\"", from, WaitMs);
        if (stopped)
            session.browser.send(RecorderIpc::actionLine(RecorderIpc::ExitAction));
        const int exitCode = session.recorder.waitForExit(WaitMs);
        if (stopped && exitCode == 0)
            return true;
        qWarning().noquote() << "recorder: stop answered" << stopped << "exit" << exitCode << "channel closed"
                             << session.browser.peerClosed() << "standard error:" << session.recorder.errors()
                             << "log:" << session.recorder.log().right(4000);
        return false;
    }

    QString soundTrack(const QString& recording)
    {
        const QString wav = recording + QStringLiteral(".wav");
        RecorderTest::runTool("ffmpeg", {"-v", "error", "-y", "-i", recording, "-vn", wav});
        return wav;
    }

    static bool privateModulesLoaded()
    {
        const QByteArray modules = PrivatePulseAudio::pactl({"list", "short", "modules"});
        return modules.contains("module-null-sink\tsink_name=quorvex_recorder_") &&
               modules.contains("module-loopback\tsource=quorvex_recorder_");
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_folder.isValid());
        m_folder.setAutoRemove(!m_keep);
        QVERIFY(m_pulse.start(m_folder.filePath("pulse")));
        m_browserTone = m_folder.filePath("browser-tone.wav");
        m_otherTone = m_folder.filePath("other-tone.wav");
        RecorderTest::runTool(
            "sox", {"-n", "-r", "48000", "-c", "2", m_browserTone, "synth", "60", "sine", "1000", "vol", "0.5"});
        RecorderTest::runTool(
            "sox", {"-n", "-r", "48000", "-c", "2", m_otherTone, "synth", "60", "sine", "3000", "vol", "0.5"});
        QVERIFY(QFileInfo(m_browserTone).size() > 0 && QFileInfo(m_otherTone).size() > 0);
        QProcess xrandr;
        xrandr.start("xrandr", {"--setmonitor", "Whole", "800/211x600/158+0+0", "screen"});
        QVERIFY(xrandr.waitForFinished(WaitMs) && xrandr.exitCode() == 0);
        // A tone of a process outside the browser's tree, all along.
        m_otherPlayer.start("paplay", {m_otherTone});
        QVERIFY(m_otherPlayer.waitForStarted(WaitMs));
    }

    void cleanupTestCase()
    {
        m_otherPlayer.kill();
        m_otherPlayer.waitForFinished();
    }

    // The browser's recording holds the tone of the browser's child in AAC at
    // 48 kHz stereo, not the tone of the other process; the private sink and
    // its loop-back exist while it records and are gone afterwards; sound and
    // picture last as long as each other.
    void browserSoundAlone()
    {
        auto session = startSession(RecorderOptions(), true);
        QVERIFY(session);
        QVERIFY(waitForSound(*session));
        QVERIFY(privateModulesLoaded());
        QVERIFY(!session->recorder.logLines("Moved Quorvex audio stream").isEmpty());
        QVERIFY(stopSession(*session));
        QVERIFY(!PrivatePulseAudio::pactl({"list", "short", "modules"}).contains("quorvex_recorder_"));

        const QJsonObject probe = RecorderTest::probe(session->recorder.output());
        const QJsonArray streams = probe["streams"].toArray();
        QCOMPARE(streams.size(), 2);
        const QJsonObject audio = streams[1].toObject();
        QCOMPARE(audio["codec_name"].toString(), QStringLiteral("aac"));
        QCOMPARE(audio["sample_rate"].toString(), QStringLiteral("48000"));
        QCOMPARE(audio["channels"].toInt(), 2);
        const double videoSeconds = streamDuration(streams[0].toObject());
        QVERIFY2(qAbs(videoSeconds - streamDuration(audio)) < 0.05,
                 qPrintable(QStringLiteral("video %1 s, audio %2 s").arg(videoSeconds).arg(streamDuration(audio))));
        QVERIFY(RecorderTest::decodeErrors(session->recorder.output()).isEmpty());

        // The tone runs on without a gap from its first sound until the
        // capture's last moments, which the stop fills with silence.
        const QList<double> gaps = filterTimes(
            session->recorder.output(),
            {"-vn", "-af", "bandpass=f=1000:width_type=h:w=300,silencedetect=n=-30dB:d=0.01"}, "silence_start: ");
        for (double gap : gaps)
            QVERIFY2(gap < 0.01 || gap > videoSeconds - 0.3, qPrintable(QStringLiteral("a gap at %1 s").arg(gap)));

        const QString wav = soundTrack(session->recorder.output());
        const double browser = bandLevel(wav, 900, 1100);
        const double other = bandLevel(wav, 2800, 3200);
        QVERIFY2(browser > 0.05 && other >= 0 && other < 0.03,
                 qPrintable(QStringLiteral("1 kHz %1, 3 kHz %2").arg(browser).arg(other)));
    }

    // A screen target records all the desktop's sound: the other process's
    // tone is in it.
    void screenTargetRecordsDesktop()
    {
        RecorderOptions options;
        options.environment.insert(ScreenCapture::ModeKey, "screen");
        options.environment.insert(ScreenCapture::TargetKey, QString::number(monitorAtom("Whole")));
        options.width = 800;
        options.height = 600;
        options.audioTarget = QStringLiteral("app-pid:1");
        auto session = startSession(options, false);
        QVERIFY(session);
        QVERIFY(waitForSound(*session));
        QVERIFY(!privateModulesLoaded());
        QVERIFY(stopSession(*session));
        const QString wav = soundTrack(session->recorder.output());
        QVERIFY(bandLevel(wav, 2800, 3200) > 0.05);
    }

    // A beep and a white flash made at the same moment land within 100 ms of
    // each other in the recording.
    void beepWithFlash()
    {
        m_otherPlayer.kill();
        m_otherPlayer.waitForFinished();
        const QString beep = m_folder.filePath("beep.wav");
        RecorderTest::runTool("sox", {"-n", "-r", "48000", "-c", "2", beep, "synth", "0.3", "sine", "1000"});
        QProcess window;
        QVERIFY(startWindow(window, "beep", beep) != 0);
        RecorderOptions options;
        options.environment.insert(ScreenCapture::ModeKey, "region");
        options.environment.insert(ScreenCapture::TargetKey, QString::number(monitorAtom("Whole")));
        options.environment.insert(ScreenCapture::RegionKey, "60,60,100,80");
        // The recorder's buffering on this server, as a desktop's is measured.
        options.environment.insert("PULSE_LATENCY_MSEC", "20");
        options.environment.insert(RecorderAudio::CaptureLatencyEnvironment, "30");
        options.width = 100;
        options.height = 80;
        auto session = startSession(options, false);
        QVERIFY(session);
        QByteArray beeps;
        QVERIFY(session->browser.waitFor(
            [&] {
                window.waitForReadyRead(10);
                beeps += window.readAllStandardOutput();
                return beeps.count("beep ") >= 3;
            },
            WaitMs));
        QVERIFY(stopSession(*session));
        window.kill();
        window.waitForFinished();

        const QString recording = session->recorder.output();
        const QList<double> flashes =
            filterTimes(recording, {"-an", "-vf", "blackdetect=d=0.1:pix_th=0.2"}, "black_end:");
        const QList<double> sounds =
            filterTimes(recording, {"-vn", "-af", "bandpass=f=1000:width_type=h:w=300,silencedetect=n=-30dB:d=0.2"},
                        "silence_end: ");
        qInfo() << "flashes" << flashes << "beeps" << sounds;
        QVERIFY2(flashes.size() >= 2, qPrintable(QStringLiteral("%1 flashes").arg(flashes.size())));
        for (double flash : flashes) {
            double nearest = 1e9;
            for (double sound : sounds)
                nearest = qAbs(sound - flash) < qAbs(nearest) ? sound - flash : nearest;
            QVERIFY2(qAbs(nearest) <= 0.1,
                     qPrintable(QStringLiteral("flash at %1 s, nearest beep %2 s away").arg(flash).arg(nearest)));
        }
    }

    void videoOnly_data()
    {
        QTest::addColumn<QString>("tools");
        QTest::addColumn<QByteArray>("warning");
        QTest::addColumn<QString>("reason");
        QTest::newRow("window routing fails")
            << "pactl-without-modules"
            << QByteArray("Selected application audio routing failed; system audio will not be recorded")
            << QString::fromLatin1(RecordingSoundText::WindowNotRouted);
        QTest::newRow("no recorder program")
            << "pactl-only" << QByteArray("No Pulse/PipeWire audio recorder executable was found")
            << QString::fromLatin1(RecordingSoundText::NoRecorderProgram);
        QTest::newRow("no sound server") << "no-server"
                                         << QByteArray("No default Pulse/PipeWire monitor source was found")
                                         << QString::fromLatin1(RecordingSoundText::NoSoundServer);
    }

    // Without the sound asked for the recording goes on with its video alone,
    // and its stop reply says why, for the chain of custody and the notices;
    // its log warns of it once.
    void videoOnly()
    {
        QFETCH(QString, tools);
        QFETCH(QByteArray, warning);
        QFETCH(QString, reason);
        const QString shims = m_folder.filePath(tools);
        QVERIFY(QDir().mkpath(shims));
        const QString pactl = shims + "/pactl";
        if (tools == "pactl-only") {
            QVERIFY(QFile::link("/usr/bin/pactl", pactl));
        } else if (tools == "no-server") {
            QVERIFY(QFile::link("/usr/bin/pactl", pactl));
            QVERIFY(QFile::link("/usr/bin/parec", shims + "/parec"));
        } else {
            QVERIFY(TestSupport::writeBytes(pactl, "#!/bin/sh\n[ \"$1\" = load-module ] && exit 1\n"
                                                   "exec /usr/bin/pactl \"$@\"\n"));
            QVERIFY(QFile::setPermissions(pactl, QFile::ReadOwner | QFile::ExeOwner));
            QVERIFY(QFile::link("/usr/bin/parec", shims + "/parec"));
        }
        RecorderOptions options;
        options.environment.insert("PATH", shims);
        // A server that no longer answers, as on a desktop without one.
        if (tools == "no-server")
            options.environment.insert("PULSE_SERVER", "unix:" + m_folder.filePath("no-server/native"));
        QProcess window;
        if (tools == "pactl-without-modules") {
            const quint64 id = startWindow(window);
            QVERIFY(id != 0);
            options.environment.insert(ScreenCapture::ModeKey, "window");
            options.environment.insert(ScreenCapture::TargetKey, QString::number(id));
            options.environment.insert(ScreenCapture::ProcessKey, QString::number(window.processId()));
            options.width = 200;
            options.height = 150;
        }
        auto session = startSession(options, true);
        QVERIFY(session);
        QVERIFY(session->browser.waitFor([&] { return !session->recorder.logLines(warning).isEmpty(); }, WaitMs));
        // Until the file holds pictures past its header: a recording of none has
        // no sound to miss.
        const qint64 header = QFileInfo(session->recorder.output()).size();
        QVERIFY(
            session->browser.waitFor([&] { return QFileInfo(session->recorder.output()).size() > header; }, WaitMs));
        const qsizetype from = session->browser.received().size();
        QVERIFY(stopSession(*session));
        window.kill();
        window.waitForFinished();
        const QJsonArray streams = RecorderTest::probe(session->recorder.output())["streams"].toArray();
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams[0]["codec_type"].toString(), QStringLiteral("video"));
        QByteArray replies = session->browser.received().mid(from);
        QByteArray stop;
        while (RecorderIpc::takeRecorderResponse(replies, stop) && !stop.startsWith('{')) {
        }
        const RecorderIpc::Reply reply = RecorderIpc::parseRecorderResponse(stop);
        QCOMPARE(int(reply.kind), int(RecorderIpc::Reply::Kind::Stop));
        QCOMPARE(reply.soundMissing ? QString::fromLatin1(reply.soundMissing) : QString(), reason);
        // One warning says so, with the reason; the steps that led there are information.
        const QList<QByteArray> warnings = session->recorder.logLines("Warning: ");
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("Continuing video recording without audio. Reason: " + reason.toLatin1()),
                 warnings.first().constData());
        QVERIFY2(session->recorder.logLines(warning).first().startsWith("Info: "),
                 session->recorder.logLines(warning).first().constData());
    }
};

QTEST_MAIN(TestRecorderSound)
#include "tst_recorder_sound.moc"

// The server launcher, the device session and the registry against a fake
// adb that plays the device-side mirroring server on loopback: the adb command
// lines, the tunnels and their fallback, the start's time limits and its one
// report when the device connects before its start is told, the session's
// stream, recording, control bytes and device clipboard, and its teardown.

#include "tests/browser/mirroring/MirrorTestSupport.h"

#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/DeviceManage.h"
#include "shared/mirroring/DeviceObserver.h"
#include "shared/mirroring/FileHandler.h"
#include "shared/mirroring/MirrorEnvironment.h"
#include "shared/mirroring/Server.h"
#include "shared/mirroring/VideoSocket.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

// Keeps just a count and the latest frame's size. The planes are left unread, because the session
// test asks only whether frames arrive and in what dimensions.
struct FrameCounter : mirror::DeviceObserver
{
    int frames = 0;
    QSize size;
    void onFrame(int width, int height, uint8_t*, uint8_t*, uint8_t*, int, int, int) override
    {
        ++frames;
        size = QSize(width, height);
    }
};

// Where the jar lands on the device when a test leaves remoteServerPath alone. The expected push
// and CLASSPATH lines are both built from it, so they have to name the same file.
const QString Jar = QStringLiteral("/data/local/tmp/mirror-server.jar");

// A figure in kB of /proc/self/status ("VmRSS", "VmHWM").
qint64 memoryKb(const QByteArray& field)
{
    // For "VmRSS:    12345 kB" the text after the colon is trimmed and cut at the first blank,
    // giving 12345. A field that is absent, or a file that cannot be opened, gives -1, which the
    // caller has to rule out before it subtracts.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon is part of the match, so a field whose name merely begins with the wanted one
        // is passed over.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts the peak of the resident memory afresh from what is resident now.
bool resetMemoryPeak()
{
    // Writing 5 here makes the kernel set VmHWM back to the current VmRSS. The byte leaves QFile's
    // buffer when refs is destroyed on return, so the reset comes before the caller's next
    // measurement.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

class TestMirrorSession : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    MirrorTest::StandinAdb m_adb;
    QString m_localServer;
    MirrorTest::Stream m_stream;

    // QVERIFY returns from this helper alone, so a configuration that fails marks the test as
    // failed while the test's body still runs on.
    void configure(const QJsonObject& changes) { QVERIFY(m_adb.configure(m_stream, changes)); }
    QStringList adbLog() const { return m_adb.log(); }
    QByteArray controlBytes() const { return m_adb.controlBytes(); }
    bool recordsSent() const { return m_adb.recordsSent(); }

    // The fixed scid 0x1234 shows up as eight padded hex digits, 00001234, in both the tunnel's
    // socket name and the server's arguments. Fields not set here keep their defaults, which the
    // expected command lines spell out.
    Server::ServerParams serverParams(quint16 port) const
    {
        Server::ServerParams params;
        params.serial = QStringLiteral("SER1");
        params.localServerPath = m_localServer;
        params.tunnelPort = port;
        params.scid = 0x1234;
        return params;
    }

    mirror::DeviceParams deviceParams(const QString& serial, quint16 port) const
    {
        mirror::DeviceParams params;
        params.serial = serial;
        params.localServerPath = m_localServer;
        params.tunnelPort = port;
        params.scid = 0x1234;
        return params;
    }

    // The cast is unchecked and holds as long as getInstance hands out a DeviceManage.
    static mirror::DeviceManage& registry()
    {
        return static_cast<mirror::DeviceManage&>(mirror::IDeviceManage::getInstance());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(MirrorTest::prepareDevice(QDir(m_folder.path()), &m_stream, &m_adb, &m_localServer));
        qputenv(mirror::environment::AdbPath, m_adb.program().toLocal8Bit());
        AdbProcessImpl::resetAdbPath();
    }

    // Qt Test calls this before every test function and every data row, so a device told to fail
    // in one row does not carry over into the next.
    void init()
    {
        m_adb.reset();
        configure({});
    }

    // Push, reverse tunnel for the session's socket, then the server command
    // with its arguments in their order; the tunnel goes once both connections
    // are made.
    void reverseStart()
    {
        const quint16 port = TestSupport::freePort();
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        Server::ServerParams params = serverParams(port);
        params.logLevel = QStringLiteral("info");
        // True says only that the start is under way; its outcome comes later through
        // serverStarted. A refused start, as in shellUnsafeValues, returns false instead.
        QVERIFY(server.start(params));
        QVERIFY(started.wait(15000));
        QCOMPARE(started.first().at(0).toBool(), true);
        QCOMPARE(started.first().at(1).toString(), QStringLiteral("Standin"));
        QCOMPARE(started.first().at(2).toSize(), QSize(320, 240));
        QVERIFY(server.isReverse());
        const QStringList log = adbLog();
        // At least three and not exactly three: the tunnel's removal is a fourth command and may
        // already be in the log when the start is reported.
        QVERIFY(log.size() >= 3);
        QCOMPARE(log.at(0), QStringLiteral("-s SER1 push %1 %2").arg(m_localServer, Jar));
        QCOMPARE(log.at(1), QStringLiteral("-s SER1 reverse localabstract:scrcpy_00001234 tcp:%1").arg(port));
        // The whole line is compared, so a changed default, an added argument or a new order fails
        // here. There is no tunnel_forward in reverse mode, while forwardFallback expects it.
        QCOMPARE(log.at(2), QStringLiteral("-s SER1 shell CLASSPATH=%1 app_process / com.genymobile.scrcpy.Server 4.0 "
                                           "video_bit_rate=8000000 log_level=info max_size=720 audio=false "
                                           "send_stream_meta=true scid=00001234")
                                .arg(Jar));
        // Polled because the removal is an adb run of its own that may reach the log after the
        // start was reported.
        QTRY_VERIFY(adbLog().contains(QStringLiteral("-s SER1 reverse --remove localabstract:scrcpy_00001234")));

        // Removing the socket hands its ownership to the caller, hence the unique_ptr. A second
        // call finds nothing and gives null, while the control socket stays with the server until
        // it is stopped.
        std::unique_ptr<VideoSocket> video(server.removeVideoSocket());
        QVERIFY(video);
        QVERIFY(!server.removeVideoSocket());
        QVERIFY(server.getControlSocket());
        QSignalSpy stopped(&server, &Server::serverStoped);
        server.stop();
        QVERIFY(stopped.wait(10000));
        QTRY_VERIFY(!server.getControlSocket());
    }

    void connectionsBeforeTheStartIsTold_data()
    {
        QTest::addColumn<double>("controlDelay");
        QTest::addColumn<bool>("bothConnections");
        // With no delay the launcher is held until the records are sent, which takes both
        // connections. The second row delays the control connection, so the launcher is released
        // with just the video connection made and must still wait for the other.
        QTest::newRow("both connections") << 0.0 << true;
        QTest::newRow("the video connection") << 1.5 << false;
    }

    // On a loaded machine the device may make its reverse connections before
    // the launcher hears that the server command started: the start is
    // reported once, as a success with the device's connections, and no wait
    // is left to end it as a failure or to connect as the forward mode does.
    void connectionsBeforeTheStartIsTold()
    {
        QFETCH(double, controlDelay);
        QFETCH(bool, bothConnections);
        configure({{QStringLiteral("control-delay"), controlDelay}});
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        // The video connection goes to the device session, as it takes it.
        std::unique_ptr<VideoSocket> video;
        // The slot runs directly within the signal, so video is already set when started.wait
        // returns. It is declared after the server and is therefore destroyed before it.
        connect(&server, &Server::serverStarted, &server, [&](bool success) {
            if (success)
                video.reset(server.removeVideoSocket());
        });
        // The launcher is held, as a loaded machine holds it, right after it
        // started the server command (the reverse command's end is logged
        // after the launcher took it) until the device has connected: then the
        // connections and the command's start are told at once.
        static std::function<bool()> connected;
        // A message handler is a plain function pointer, so its lambda can capture nothing and
        // reaches its state through statics. They outlive a data row, which is why connected and
        // serverCommand are assigned afresh each time.
        static QtMessageHandler earlier = nullptr;
        static bool serverCommand = false;
        connected = [this, bothConnections] { return bothConnections ? recordsSent() : m_adb.videoConnected(); };
        serverCommand = false;
        // Two messages are needed to find the right moment. The server command's own line sets the
        // flag, and the next "adb return" starts the hold and clears it. An "adb return" logged
        // before the server command finds the flag unset and passes without delay.
        earlier = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            // Passing the text on first keeps Qt Test's handler at work, so messages are still
            // logged while this one is installed.
            earlier(type, context, text);
            if (text.contains(QLatin1String(" shell CLASSPATH="))) {
                serverCommand = true;
            } else if (serverCommand && text.startsWith(QLatin1String("adb return"))) {
                serverCommand = false;
                QElapsedTimer held;
                held.start();
                // Sleeping instead of running an event loop is the point: the new connections and
                // the process's start pile up as pending events and are delivered together after
                // the hold. The 20 s bound keeps a device that never connects from hanging the
                // test.
                while (!connected() && held.elapsed() < 20000)
                    QThread::msleep(10);
            }
        });
        // A failing QVERIFY returns early, and the guard restores the handler on that way out too.
        // Otherwise later tests would log through a hold that belongs to this one.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(earlier); });
        const quint16 port = TestSupport::freePort();
        QVERIFY(server.start(serverParams(port)));
        QVERIFY(started.wait(15000));
        QCOMPARE(started.first().at(0).toBool(), true);
        QVERIFY(video);
        QTRY_VERIFY_WITH_TIMEOUT(recordsSent(), 15000);
        QTRY_VERIFY(video->bytesAvailable() > 0);
        QVERIFY(server.getControlSocket());
        // Past the 5 s that the launcher gives the device to connect.
        QVERIFY(!started.wait(7000));
        // Together with the next check this rules out a second report and a second launch, such as
        // a retry over the forward tunnel.
        QCOMPARE(started.size(), 1);
        QCOMPARE(adbLog().filter(QStringLiteral("shell CLASSPATH=")).size(), 1);
        QSignalSpy stopped(&server, &Server::serverStoped);
        server.stop();
        QVERIFY(stopped.wait(10000));
        // Stopping a server that had started must not add a late failure to the one success
        // already reported.
        QCOMPARE(started.size(), 1);
    }

    // A failing reverse command falls back to the forward tunnel, and the
    // server is told so.
    void forwardFallback()
    {
        configure({{QStringLiteral("reverse"), QStringLiteral("fail")}});
        const quint16 port = TestSupport::freePort();
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        Server::ServerParams params = serverParams(port);
        // The lock and the angle become one argument, capture_orientation=@90. A maxSize of 0
        // means no limit and drops max_size from the command altogether, where the default gives
        // max_size=720.
        params.captureOrientationLock = 1;
        params.captureOrientation = 90;
        params.stayAwake = 1;
        params.maxSize = 0;
        // Expected messages must be announced before they are logged, and Qt Test fails the test
        // if one does not appear. This line therefore also proves that the reverse command was
        // tried.
        QTest::ignoreMessage(QtCriticalMsg, "adb reverse failed");
        QVERIFY(server.start(params));
        QVERIFY(started.wait(20000));
        QCOMPARE(started.first().at(0).toBool(), true);
        QCOMPARE(started.first().at(2).toSize(), QSize(320, 240));
        QVERIFY(!server.isReverse());
        const QStringList log = adbLog();
        // The order is push, the failed reverse, forward, then the server command, so the last two
        // stand at indexes 2 and 3.
        QVERIFY(log.size() >= 4);
        QCOMPARE(log.at(2), QStringLiteral("-s SER1 forward tcp:%1 localabstract:scrcpy_00001234").arg(port));
        QCOMPARE(log.at(3), QStringLiteral("-s SER1 shell CLASSPATH=%1 app_process / com.genymobile.scrcpy.Server 4.0 "
                                           "video_bit_rate=8000000 log_level=debug capture_orientation=@90 "
                                           "tunnel_forward=true stay_awake=true audio=false send_stream_meta=true "
                                           "scid=00001234")
                                .arg(Jar));
        // The caller owns the socket once it is removed, so it is deleted here and not by stop.
        delete server.removeVideoSocket();
        server.stop();
    }

    // adb that cannot be started for the server command ends the start.
    void adbMissingForTheServer()
    {
        const QString adb = qEnvironmentVariable(mirror::environment::AdbPath);
        // The script is read into memory before the run, because its file is to be gone by the
        // time the server command is started.
        const QByteArray script = MirrorTest::readFile(adb);
        configure({{QStringLiteral("vanish"), adb}});
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        QTest::ignoreMessage(QtCriticalMsg, "adb shell start server failed");
        // The start is still accepted, since adb is there for the first commands. The failure can
        // only be told later, through the signal.
        QVERIFY(server.start(serverParams(TestSupport::freePort())));
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, 15000);
        QCOMPARE(started.first().at(0).toBool(), false);
        server.stop();
        // The tests that follow run adb from this same path. A newly created file is not
        // executable, so the permissions have to be set as well as the content.
        QFile restored(adb);
        QVERIFY(restored.open(QIODevice::WriteOnly));
        restored.write(script);
        restored.close();
        QVERIFY(restored.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void shellUnsafeValues_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::newRow("codec options with ;") << QStringLiteral("codecOptions") << QStringLiteral("profile=1;reboot");
        QTest::newRow("codec name with a blank") << QStringLiteral("codecName") << QStringLiteral("enc name");
        QTest::newRow("log level with $()") << QStringLiteral("logLevel") << QStringLiteral("info$(reboot)");
        QTest::newRow("version with |") << QStringLiteral("serverVersion") << QStringLiteral("4.0|sh");
        QTest::newRow("server path with a quote")
            << QStringLiteral("remoteServerPath") << QStringLiteral("/data/local/tmp/a'b.jar");
        QTest::newRow("crop with &") << QStringLiteral("crop") << QStringLiteral("1:2&");
        QTest::newRow("codec options with a line feed") << QStringLiteral("codecOptions") << QStringLiteral("a\nb");
    }

    // A value that the device's shell would interpret runs no adb command.
    void shellUnsafeValues()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        Server::ServerParams params = serverParams(TestSupport::freePort());
        // The row names its field by text, and this chain maps the name to the member. A name not
        // listed falls through to crop.
        if (field == QLatin1String("codecOptions"))
            params.codecOptions = value;
        else if (field == QLatin1String("codecName"))
            params.codecName = value;
        else if (field == QLatin1String("logLevel"))
            params.logLevel = value;
        else if (field == QLatin1String("serverVersion"))
            params.serverVersion = value;
        else if (field == QLatin1String("remoteServerPath"))
            params.remoteServerPath = value;
        else
            params.crop = value;
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Refused ")));
        // The refusal is immediate: start returns false and has already emitted its one report, so
        // the count is checked without waiting.
        QVERIFY(!server.start(params));
        QCOMPARE(started.count(), 1);
        QCOMPARE(started.first().at(0).toBool(), false);
        // Gives an adb that was started by mistake the time to write its log line; read at once,
        // the log could look empty although a command ran.
        QTest::qWait(200);
        // Only the tunnel removals of earlier tests may still come in.
        for (const QString& line : adbLog())
            QVERIFY2(line.contains(QLatin1String("--remove")), qPrintable(line));
    }

    void startTimeLimits_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("atLeastMs");
        QTest::addColumn<int>("waitMs");
        // The lower bound is the launcher's own limit, 3 s for the header and 5 s for the
        // connection, and the upper one leaves 5 s more for the adb runs. A failure before the
        // lower bound would come from some other error and not from the limit.
        QTest::newRow("header never sent") << QStringLiteral("no-header") << 3000 << 8000;
        QTest::newRow("never connects") << QStringLiteral("never-connect") << 5000 << 10000;
    }

    // A device that does not answer ends the start with failure in time.
    void startTimeLimits()
    {
        QFETCH(QString, device);
        QFETCH(int, atLeastMs);
        QFETCH(int, waitMs);
        configure({{QStringLiteral("device"), device}});
        Server server;
        QSignalSpy started(&server, &Server::serverStarted);
        QElapsedTimer clock;
        // Started before the server, so the time includes the push and the tunnel and cannot come
        // out shorter than the limit under test.
        clock.start();
        QVERIFY(server.start(serverParams(TestSupport::freePort())));
        // The header is awaited inside the event loop's turn: count, not wait.
        QTRY_COMPARE_WITH_TIMEOUT(started.count(), 1, waitMs);
        QCOMPARE(started.first().at(0).toBool(), false);
        QVERIFY2(clock.elapsed() >= atLeastMs, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < waitMs, qPrintable(QString::number(clock.elapsed())));
        server.stop();
    }

    // One device end to end: the header's name and size reach the owner, frames
    // the observer, the control bytes the device in posting order and the device
    // clipboard the computer; once disconnected the recording is complete.
    void sessionEndToEnd()
    {
        configure({{QStringLiteral("clipboard"), QStringLiteral("from device")}});
        // A known other value first, so that "from device" later can only have come through this
        // session.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        const QString recording = m_folder.filePath(QStringLiteral("session.mp4"));
        mirror::DeviceParams params = deviceParams(QStringLiteral("SESSION1"), TestSupport::freePort());
        params.recordEnabled = true;
        params.recordFilePath = recording;

        mirror::DeviceManage& devices = registry();
        QSignalSpy connected(&devices, &mirror::IDeviceManage::deviceConnected);
        QSignalSpy disconnected(&devices, &mirror::IDeviceManage::deviceDisconnected);
        QSignalSpy failed(&devices, &mirror::IDeviceManage::recordingFailed);
        FrameCounter observer;
        // Registering within the signal puts the observer in place before the event loop goes on.
        // The connection is cut after the start, because the lambda refers to locals and the
        // registry outlives this test.
        QMetaObject::Connection attach =
            connect(&devices, &mirror::IDeviceManage::deviceConnected, this, [&](bool success, const QString& serial) {
                if (success)
                    devices.getDevice(serial)->registerDeviceObserver(&observer);
            });
        QVERIFY(devices.connectDevice(params));
        // The serial is taken from the moment its start begins, so a second request is refused
        // even before the device has connected.
        QVERIFY(!devices.connectDevice(params));
        QVERIFY(connected.wait(15000));
        disconnect(attach);
        QCOMPARE(connected.first().at(0).toBool(), true);
        QCOMPARE(connected.first().at(1).toString(), QStringLiteral("SESSION1"));
        QCOMPARE(connected.first().at(2).toString(), QStringLiteral("Standin"));
        QCOMPARE(connected.first().at(3).toSize(), QSize(320, 240));

        // A QPointer turns null when its object is destroyed, which lets the test check below that
        // disconnectDevice deletes the session before it returns.
        QPointer<mirror::IDevice> device = devices.getDevice(QStringLiteral("SESSION1"));
        QVERIFY(device);
        QTRY_VERIFY_WITH_TIMEOUT(observer.frames > 0, 10000);
        QCOMPARE(observer.size, QSize(320, 240));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::clipboard()->text(), QStringLiteral("from device"), 10000);

        device->postGoHome();
        QString text = QStringLiteral("hi");
        device->postTextInput(text);
        device->setDisplayPower(true);
        // Going home gives two messages of 14 bytes that differ in their second byte, 00 for the
        // press and 01 for the release. The text is 01, its length 2 in four bytes, then 68 69 for
        // "hi". The last two bytes switch the display on. That makes 37 bytes, compared whole, so
        // an extra or reordered message fails.
        const QByteArray expected = QByteArray::fromHex("0000000000030000000000000000"
                                                        "0001000000030000000000000000"
                                                        "01000000026869"
                                                        "0A01");
        QTRY_COMPARE_WITH_TIMEOUT(controlBytes().toHex(' '), expected.toHex(' '), 10000);

        const QString screenshot = m_folder.filePath(QStringLiteral("screen.png"));
        device->screenshot(screenshot);
        QCOMPARE(QImage(screenshot).size(), QSize(320, 240));

        // The device must have sent all its records before the disconnection, or the packet count
        // below would depend on timing.
        QTRY_VERIFY_WITH_TIMEOUT(recordsSent(), 10000);
        // The observer lives on this function's stack and the device is gone after the next line,
        // so the two are parted first.
        device->deRegisterDeviceObserver(&observer);
        QVERIFY(devices.disconnectDevice(QStringLiteral("SESSION1")));
        QCOMPARE(disconnected.count(), 1);
        QCOMPARE(disconnected.first().at(0).toString(), QStringLiteral("SESSION1"));
        QVERIFY(!device);
        QVERIFY(!devices.getDevice(QStringLiteral("SESSION1")));
        QCOMPARE(failed.count(), 0);

        const MirrorTest::Probe probe = MirrorTest::probe(recording);
        QCOMPARE(probe.codec, QStringLiteral("h264"));
        QCOMPARE(probe.width, 320);
        QCOMPARE(probe.height, 240);
        // Equality shows that teardown drained what had already arrived: no packet is lost at the
        // end and none is written twice.
        QCOMPARE(probe.packets, m_stream.mediaRecords);
        QCOMPARE(probe.firstPts.toDouble(), 0.0);
        QCOMPARE(probe.comment, QStringLiteral("Recorded by Quorvex Mirror "));
        // Decoding the file to its end without an error also shows that it was closed properly and
        // not cut off.
        QCOMPARE(MirrorTest::decodeErrors(recording), QByteArray());
    }

    // A device that keeps its end open once the server is stopped does not hold
    // the disconnection up, and the recording still holds every packet.
    void deviceKeepsSocketOpen()
    {
        configure({{QStringLiteral("device"), QStringLiteral("keep-open")}});
        const QString recording = m_folder.filePath(QStringLiteral("keep-open.mkv"));
        mirror::DeviceParams params = deviceParams(QStringLiteral("KEEPOPEN"), TestSupport::freePort());
        params.recordEnabled = true;
        params.recordFilePath = recording;
        mirror::DeviceManage& devices = registry();
        QSignalSpy connected(&devices, &mirror::IDeviceManage::deviceConnected);
        QVERIFY(devices.connectDevice(params));
        QVERIFY(connected.wait(15000));
        QCOMPARE(connected.first().at(0).toBool(), true);
        // The recording is complete only if all records were sent before the clock starts; the
        // time measured is then the teardown alone.
        QTRY_VERIFY_WITH_TIMEOUT(recordsSent(), 10000);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(devices.disconnectDevice(QStringLiteral("KEEPOPEN")));
        QVERIFY2(clock.elapsed() < 8000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(MirrorTest::probe(recording).packets, m_stream.mediaRecords);
    }

    // The 64 MiB passed here is twice the growth that the test allows, so a session that kept that
    // much input in memory would go over the limit.
    void deviceBreakingTheControlProtocol_data() { MirrorTest::addControlFaultRows(64 * 1024 * 1024); }

    // A device that sends what is no message of the protocol has its session
    // ended within seconds, its owner told why, the clipboard it sent before
    // still taken, and the session holds under 32 MiB more than before.
    void deviceBreakingTheControlProtocol()
    {
        QFETCH(QString, control);
        QFETCH(int, flood);
        QFETCH(QString, reason);
        configure({{QStringLiteral("clipboard"), QStringLiteral("before the fault")},
                   {QStringLiteral("control"), control},
                   {QStringLiteral("control-flood"), flood}});
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        mirror::DeviceManage& devices = registry();
        QSignalSpy connected(&devices, &mirror::IDeviceManage::deviceConnected);
        QSignalSpy disconnected(&devices, &mirror::IDeviceManage::deviceDisconnected);
        QSignalSpy refused(&devices, &mirror::IDeviceManage::controlChannelRefused);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Unsupported device msg ")));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("control channel refused: ") + reason));
        // The peak is reset before the baseline is read, so VmHWM later covers this session and no
        // earlier test. Using the peak catches memory that was taken and given back: with 100000
        // kB before and a peak of 120000 kB the growth is 20000, below the 32768 allowed.
        QVERIFY(resetMemoryPeak());
        const qint64 before = memoryKb("VmRSS");
        QVERIFY(devices.connectDevice(deviceParams(QStringLiteral("BREAKS"), TestSupport::freePort())));
        QVERIFY(connected.wait(15000));
        QCOMPARE(connected.first().at(0).toBool(), true);
        QElapsedTimer clock;
        clock.start();
        // The test never calls disconnectDevice: the session has to end itself because of what the
        // device sent.
        QTRY_COMPARE_WITH_TIMEOUT(disconnected.count(), 1, 10000);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(refused.count(), 1);
        QCOMPARE(refused.first().at(0).toString(), QStringLiteral("BREAKS"));
        QCOMPARE(refused.first().at(1).toString(), reason);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before the fault"));
        QTRY_VERIFY(!devices.getDevice(QStringLiteral("BREAKS")));
        const qint64 grown = memoryKb("VmHWM") - before;
        // memoryKb gives -1 when it cannot read the figure; requiring a positive baseline keeps
        // that from passing as a small growth.
        QVERIFY2(before > 0 && grown < 32 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));
    }

    // A recording that cannot be made reaches the owner as failed.
    void recordingFailureReachesOwner()
    {
        // The folder "missing" is never created, so opening the output file fails whatever the
        // format.
        const QString recording = m_folder.filePath(QStringLiteral("missing/session.mp4"));
        mirror::DeviceParams params = deviceParams(QStringLiteral("NOFILE"), TestSupport::freePort());
        params.recordEnabled = true;
        params.recordFilePath = recording;
        mirror::DeviceManage& devices = registry();
        QSignalSpy connected(&devices, &mirror::IDeviceManage::deviceConnected);
        QSignalSpy failed(&devices, &mirror::IDeviceManage::recordingFailed);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Failed to open output file: ")));
        QTest::ignoreMessage(QtCriticalMsg, "Could not open recorder");
        QVERIFY(devices.connectDevice(params));
        QVERIFY(connected.wait(15000));
        // The start still succeeds: a recording that cannot be opened does not end the mirroring.
        QCOMPARE(connected.first().at(0).toBool(), true);
        QTRY_VERIFY_WITH_TIMEOUT(recordsSent(), 10000);
        QVERIFY(devices.disconnectDevice(QStringLiteral("NOFILE")));
        // Counted after the disconnection, so a second report made while the session is torn down
        // would be noticed.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), QStringLiteral("NOFILE"));
        QCOMPARE(failed.first().at(1).toString(), recording);
    }

    // Free ports skip those a reverse session holds; a serial disconnected
    // before its start can be connected again.
    void registryPortsAndSerials()
    {
        mirror::DeviceManage& devices = registry();
        // The first port of the range is free only if no earlier test left a reverse session
        // behind.
        QCOMPARE(devices.getFreePort(), quint16(27183));
        QSignalSpy connected(&devices, &mirror::IDeviceManage::deviceConnected);
        mirror::DeviceParams first = deviceParams(QStringLiteral("PORTA"), devices.getFreePort());
        // Each session has its own scid, so the device-side socket names differ: scrcpy_00000001
        // and scrcpy_00000002.
        first.scid = 1;
        QVERIFY(devices.connectDevice(first));
        QVERIFY(connected.wait(15000));
        // The spy collects the signals of both sessions, so last() is the one just waited for. If
        // the port was taken by another program, the note helps to explain the failure.
        QVERIFY2(connected.last().at(0).toBool(), qPrintable(MirrorTest::listenerNote(first.tunnelPort)));
        QCOMPARE(devices.getFreePort(), quint16(27184));
        mirror::DeviceParams second = deviceParams(QStringLiteral("PORTB"), devices.getFreePort());
        second.scid = 2;
        QVERIFY(devices.connectDevice(second));
        QVERIFY(connected.wait(15000));
        QVERIFY2(connected.last().at(0).toBool(), qPrintable(MirrorTest::listenerNote(second.tunnelPort)));
        const QStringList log = adbLog();
        QVERIFY(log.contains(QStringLiteral("-s PORTA reverse localabstract:scrcpy_00000001 tcp:27183")));
        QVERIFY(log.contains(QStringLiteral("-s PORTB reverse localabstract:scrcpy_00000002 tcp:27184")));
        devices.disconnectAllDevice();
        QVERIFY(!devices.getDevice(QStringLiteral("PORTA")) && !devices.getDevice(QStringLiteral("PORTB")));
        QCOMPARE(devices.getFreePort(), quint16(27183));

        QVERIFY(!devices.connectDevice(deviceParams(QStringLiteral("  "), TestSupport::freePort())));
        // Created after disconnectAllDevice, so it counts nothing from the two sessions above.
        QSignalSpy disconnected(&devices, &mirror::IDeviceManage::deviceDisconnected);
        QVERIFY(devices.connectDevice(deviceParams(QStringLiteral("EARLY"), TestSupport::freePort())));
        // No event loop runs between the two calls, so the start cannot have been reported yet. An
        // owner that never heard of a connection is not told of its end either, hence the count of
        // 0 below.
        QVERIFY(devices.disconnectDevice(QStringLiteral("EARLY")));
        QVERIFY(!devices.getDevice(QStringLiteral("EARLY")));
        QCOMPARE(disconnected.count(), 0);
        QVERIFY(devices.connectDevice(deviceParams(QStringLiteral("EARLY"), TestSupport::freePort())));
        QVERIFY(devices.disconnectDevice(QStringLiteral("EARLY")));

        mirror::DeviceParams nothing = deviceParams(QStringLiteral("NOTHING"), TestSupport::freePort());
        // Recording is left off as well, so the session would have no use for the video; it is
        // refused before the serial is registered.
        nothing.displayEnabled = false;
        QTest::ignoreMessage(QtCriticalMsg, "not display must be recorded");
        QVERIFY(!devices.connectDevice(nothing));
        QVERIFY(!devices.getDevice(QStringLiteral("NOTHING")));
    }

    // Each request reports once, by its kind.
    void fileHandlerResults()
    {
        configure({{QStringLiteral("install"), QStringLiteral("fail")}});
        FileHandler handler;
        QSignalSpy results(&handler, &FileHandler::fileHandlerResult);
        handler.onPushFileRequest(QStringLiteral("SER1"), m_localServer, QStringLiteral("/sdcard/"));
        handler.onPushFileRequest(QStringLiteral("SER1"), m_localServer, QStringLiteral("/sdcard/b"));
        handler.onInstallApkRequest(QStringLiteral("SER1"), m_localServer);
        QTRY_COMPARE_WITH_TIMEOUT(results.count(), 3, 15000);
        // A short extra wait, so that a request reporting twice would raise the count above three.
        QTest::qWait(100);
        QCOMPARE(results.count(), 3);
        int pushes = 0;
        for (const QList<QVariant>& result : std::as_const(results)) {
            const auto outcome = result.at(0).value<FileHandler::FILE_HANDLER_RESULT>();
            // The flag tells an install from a push. Results are sorted by it and not by position,
            // as the requests may finish in another order. Only the install is set to fail, so a
            // result given the wrong kind shows up as a wrong outcome.
            if (result.at(1).toBool()) {
                QCOMPARE(outcome, FileHandler::FILE_HANDLER_FAILED);
            } else {
                QCOMPARE(outcome, FileHandler::FILE_HANDLER_SUCCESS);
                ++pushes;
            }
        }
        QCOMPARE(pushes, 2);
        QVERIFY(adbLog().contains(QStringLiteral("-s SER1 install -r %1").arg(m_localServer)));
    }
};

// Qt Test creates the application object here, and the clipboard checks need it to be a GUI one.
// The slots then run in the order of their declaration.
QTEST_MAIN(TestMirrorSession)
#include "tst_mirror_session.moc"

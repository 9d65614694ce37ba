// The mobile front against the fake adb and the device stand-in: the manager
// lists, connects and disconnects with the stored stream settings, the
// mirrored item forwards input through the rendered picture's geometry, and
// the device's sound plays on a null sink of the test's own PulseAudio.

#include "tests/browser/mirroring/MirrorTestSupport.h"
#include "tests/support/PulseAudioDaemon.h"

#include "browser/mobile/AudioOutput.h"
#include "browser/mobile/MirrorItem.h"
#include "browser/mobile/MirrorManager.h"
#include "core/services/ServiceSettings.h"
#include "shared/mirroring/AdbProcess.h"
#include "shared/mirroring/DeviceManage.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// The protected input handlers, as Qt Quick calls them.
class InputItem : public MirrorItem
{
public:
    using MirrorItem::keyPressEvent;
    using MirrorItem::mouseMoveEvent;
    using MirrorItem::mousePressEvent;
    using MirrorItem::mouseReleaseEvent;
};

using MirrorTest::Touch;
using MirrorTest::touchesIn;

} // namespace

class TestMirrorFront : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    MirrorTest::StandinAdb m_adb;
    QString m_configFolder;
    MirrorTest::Stream m_stream;
    std::unique_ptr<PulseAudioDaemon> m_pulse;

    void configure(const QJsonObject& changes) { QVERIFY(m_adb.configure(m_stream, changes)); }
    QStringList adbLog() const { return m_adb.log(); }
    QByteArray controlBytes() const { return m_adb.controlBytes(); }

    void writeServices(const QJsonObject& values)
    {
        QFile file(m_folder.filePath(QStringLiteral("services.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(values).toJson());
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QString server;
        QVERIFY(MirrorTest::prepareDevice(QDir(m_folder.path()), &m_stream, &m_adb, &server));
        qputenv(mirror::environment::ServerPath, server.toLocal8Bit());
        qputenv(mirror::environment::AdbPath, m_adb.program().toLocal8Bit());
        AdbProcessImpl::resetAdbPath();
        // The configuration folder is resolved once: the stored bit rate is in place first.
        m_configFolder = m_folder.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(m_configFolder));
        QSettings user(m_configFolder + QStringLiteral("/userdata.ini"), QSettings::IniFormat);
        user.setValue(QStringLiteral("common/BitRate"), 2500000);
        user.sync();
        qputenv(mirror::environment::ConfigPath, m_configFolder.toLocal8Bit());
        m_pulse = std::make_unique<PulseAudioDaemon>(m_folder.filePath(QStringLiteral("pulse")));
        QVERIFY(m_pulse->start());
        qputenv(ServiceSettings::EnvironmentVariable, m_folder.filePath(QStringLiteral("services.json")).toLocal8Bit());
        writeServices({{QLatin1String(ServiceSettings::BashProgram), QStringLiteral("/bin/bash")},
                       {QLatin1String(ServiceSettings::AudioForwardingScript),
                        qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/tests/support/fake-sndcpy.sh")}});
    }

    void cleanupTestCase() { m_pulse.reset(); }

    void init()
    {
        m_adb.reset();
        configure({});
    }

    // The picture fills the item's height less 10 device pixels, centred.
    void viewport_data()
    {
        QTest::addColumn<QSize>("item");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("offset");
        QTest::newRow("portrait") << QSize(800, 600) << 1.0 << QSize(1080, 2400) << QSize(265, 590) << QSize(267, 0);
        QTest::newRow("portrait, ratio 2")
            << QSize(800, 600) << 2.0 << QSize(1080, 2400) << QSize(535, 1190) << QSize(532, 0);
        QTest::newRow("cut at both sides")
            << QSize(300, 800) << 1.0 << QSize(2400, 1080) << QSize(1755, 790) << QSize(-727, 0);
        QTest::newRow("no frame yet") << QSize(300, 800) << 1.0 << QSize(-1, -1) << QSize() << QSize();
    }

    void viewport()
    {
        QFETCH(QSize, item);
        QFETCH(double, ratio);
        QFETCH(QSize, frame);
        QFETCH(QSize, size);
        QFETCH(QSize, offset);
        const MirrorItem::Viewport viewport = MirrorItem::viewportFor(item, ratio, frame);
        QCOMPARE(viewport.size, size);
        QCOMPARE(viewport.offset, offset);
    }

    // With an empty serial the one listed device is connected once, with the
    // stored bit rate; its pictures reach the item; a press and its release at
    // the same place touch the same device point (moves and releases are
    // mapped through the rendered picture as presses are); a drag moves
    // steadily; its sound plays; the disconnection uninstalls the audio app,
    // and the settings are written back unchanged.
    void connectsTheListedDevice()
    {
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("SER9")}}});
        auto manager = std::make_unique<MirrorManager>(QString(), QString());
        QCOMPARE(manager->bitRateNumeric(), 2500u);
        QCOMPARE(manager->bitRateUnits(), QStringLiteral("Kbps"));
        QSignalSpy listed(manager.get(), &MirrorManager::devicesListChanged);
        QSignalSpy connected(manager.get(), &MirrorManager::deviceConnected);
        QSignalSpy disconnected(manager.get(), &MirrorManager::deviceDisconnected);
        manager->listDevices();
        QVERIFY(listed.wait(10000));
        QCOMPARE(manager->devicesList(), QStringList{QStringLiteral("SER9")});

        InputItem item;
        item.setSize(QSizeF(800, 600));
        manager->connectToDevice(&item);
        QVERIFY(manager->currentlyConnecting());
        const quint16 port = mirror::DeviceManage().getFreePort();
        QVERIFY2(connected.wait(20000), qPrintable(MirrorTest::listenerNote(port)));
        QCOMPARE(connected.first().at(0).toString(), QStringLiteral("SER9"));
        QCOMPARE(item.serial(), QStringLiteral("SER9"));
        QCOMPARE(manager->currentDevice(), &item);
        const QString serverCommand = m_adb.serverCommand(QStringLiteral("SER9"));
        QVERIFY2(serverCommand.contains(QLatin1String(" video_bit_rate=2500000 ")), qPrintable(serverCommand));
        QVERIFY2(serverCommand.contains(QLatin1String(" max_size=1080 ")), qPrintable(serverCommand));
        const QStringList log = adbLog();
        QCOMPARE(log.filter(QRegularExpression(QStringLiteral("^-s SER9 push "))).size(), 1);

        QTRY_COMPARE_WITH_TIMEOUT(item.frameSize(), QSize(320, 240), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_adb.folder() + QStringLiteral("/sent")), 10000);
        // The sound: the fake script's tone on the null sink.
        QTRY_VERIFY_WITH_TIMEOUT(m_pulse->sinkInputs() == 1, 10000);
        const double tone = m_pulse->dominantFrequency(1500);
        QVERIFY2(std::abs(tone - 1000) < 30, qPrintable(QString::number(tone)));

        // The Part's example geometry: a portrait frame in an 800 x 600 item.
        item.setFrameSize(QSize(1080, 2400));
        const MirrorItem::Viewport viewport = MirrorItem::viewportFor(QSize(800, 600), 1.0, item.frameSize());
        item.setRenderedInfo(viewport.size, viewport.offset);
        const auto send = [&item](QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons) {
            QMouseEvent event(type, at, at, button, buttons, Qt::NoModifier);
            if (type == QEvent::MouseButtonPress)
                item.mousePressEvent(&event);
            else if (type == QEvent::MouseMove)
                item.mouseMoveEvent(&event);
            else
                item.mouseReleaseEvent(&event);
        };
        send(QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, {400, 300}, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonPress, {300, 300}, Qt::LeftButton, Qt::LeftButton);
        for (int x = 320; x <= 500; x += 20)
            send(QEvent::MouseMove, {double(x), 300}, Qt::NoButton, Qt::LeftButton);
        // Released far outside: the finger lifts at the picture's edge.
        send(QEvent::MouseButtonRelease, {900, 300}, Qt::LeftButton, Qt::NoButton);
        QList<Touch> touches;
        QTRY_VERIFY_WITH_TIMEOUT((touches = touchesIn(controlBytes())).size() == 14, 10000);
        QCOMPARE(touches.at(0).action, 0);
        QCOMPARE(touches.at(0).pointerId, qint64(-2));
        QCOMPARE(touches.at(0).position, QPoint(542, 1220));
        QCOMPARE(touches.at(1).action, 1);
        QCOMPARE(touches.at(1).position, QPoint(542, 1220));
        int last = touches.at(2).position.x();
        for (int i = 3; i < 13; ++i) {
            QCOMPARE(touches.at(i).action, 2);
            QVERIFY2(touches.at(i).position.x() > last, qPrintable(QString::number(i)));
            last = touches.at(i).position.x();
        }
        QCOMPARE(touches.at(13).action, 1);
        QCOMPARE(touches.at(13).position.x(), 1080);

        manager->disconnectFromDevice(QStringLiteral("SER9"));
        QCOMPARE(disconnected.count(), 1);
        QVERIFY(!manager->currentDevice());
        QVERIFY(!manager->currentlyConnecting());
        QTRY_VERIFY_WITH_TIMEOUT(adbLog().contains(QStringLiteral("-s SER9 uninstall com.rom1v.sndcpy")), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(m_pulse->sinkInputs(), 0, 10000);

        manager.reset();
        QSettings user(m_configFolder + QStringLiteral("/userdata.ini"), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("common/BitRate")).toString(), QStringLiteral("2500000"));
        QCOMPARE(user.value(QStringLiteral("common/MaxSizeIndex")).toString(), QStringLiteral("2"));
    }

    // Several listed devices and no serial: nothing connects.
    void noSerialToConnect()
    {
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("A1"), QStringLiteral("B2")}}});
        MirrorManager manager(QStringLiteral("  "), QString());
        QSignalSpy listed(&manager, &MirrorManager::devicesListChanged);
        manager.listDevices();
        QVERIFY(listed.wait(10000));
        InputItem item;
        QTest::ignoreMessage(QtWarningMsg, "[MirrorManager] No mobile device serial available.");
        manager.connectToDevice(&item);
        QVERIFY(!manager.currentlyConnecting());
        QVERIFY(!manager.currentDevice());
    }

    // A device listed only later is still found: the manager lists again
    // every second while no device is connected.
    void listsUntilADeviceIsAttached()
    {
        MirrorManager manager{QString(), QString()};
        QSignalSpy listed(&manager, &MirrorManager::devicesListChanged);
        manager.listDevices();
        QVERIFY(listed.wait(10000));
        QVERIFY(manager.devicesList().isEmpty());
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("LATE1")}}});
        QTRY_COMPARE_WITH_TIMEOUT(manager.devicesList(), QStringList{QStringLiteral("LATE1")}, 5000);
        manager.stopListing();
    }

    // The audio script by absolute paths only; one that fails or is missing
    // is a failed start that plays nothing.
    void audioScriptFailures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("exitCode");
        const QString fake =
            qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/tests/support/fake-sndcpy.sh");
        QTest::newRow("exits 1") << fake << QByteArray("1");
        QTest::newRow("missing") << m_folder.filePath(QStringLiteral("no-sndcpy.sh")) << QByteArray();
        QTest::newRow("relative") << QStringLiteral("fake-sndcpy.sh") << QByteArray();
    }

    void audioScriptFailures()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, exitCode);
        // A relative name would be found in the working folder.
        const QString previous = QDir::currentPath();
        QDir::setCurrent(qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/tests/support"));
        qputenv("FAKE_SNDCPY_EXIT", exitCode);
        AudioOutput audio(nullptr, script);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^AudioOutput::start sndcpy process failed")));
        const bool started = audio.start(QStringLiteral("SER1"), MirrorManager::AudioPort);
        qunsetenv("FAKE_SNDCPY_EXIT");
        QDir::setCurrent(previous);
        QVERIFY(!started);
        QVERIFY(!audio.isRunning());
        QCOMPARE(m_pulse->sinkInputs(), 0);
    }
};

QTEST_MAIN(TestMirrorFront)
#include "tst_mirror_front.moc"

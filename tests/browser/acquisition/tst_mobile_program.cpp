// The real browser in a mobile acquisition on an X server of its own with
// openbox, against the fake adb and the device stand-in: a device listed only
// once the window is up is connected and its picture shown; xdotool's click
// and drag on the picture reach the device as touches at the frame's points;
// the capture menu's Screenshot stores a PNG of the frame's size; the device
// video passes ffprobe and a full decode; the stored bit rate reaches the
// server command and is written back unchanged. Screenshots of each state go
// to test-output/ for a person to look at.

#include "tests/browser/acquisition/DeviceCaptureMenu.h"
#include "tests/browser/mirroring/MirrorTestSupport.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SqliteProgram.h"

#include "core/records/RecordTexts.h"
#include "shared/mirroring/DeviceManage.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QDirIterator>
#include <QSettings>
#include <QtEndian>

namespace {

// Where the frame lays things out on a 1920 x 1080 window.
const QPoint StopButton(249, 531);

const QSize Frame(240, 400);

using MirrorTest::Touch;
using MirrorTest::touchesIn;

// The bright rectangle of the device's white picture in a window grab: the
// rows with a long unbroken run of white (text has none).
QRect pictureIn(const QImage& grab)
{
    const QImage grey = grab.convertToFormat(QImage::Format_Grayscale8);
    QRect found;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        int runStart = -1;
        for (int x = 0; x <= grey.width(); ++x) {
            const bool bright = x < grey.width() && line[x] > 240;
            if (bright && runStart < 0)
                runStart = x;
            if (!bright && runStart >= 0) {
                if (x - runStart > 100)
                    found = found.united(QRect(runStart, y, x - runStart, 1));
                runStart = -1;
            }
        }
    }
    return found;
}

// The reverse tunnel's port of the browser's one device.
quint16 tunnelPort()
{
    return mirror::DeviceManage().getFreePort();
}

// The recorder processes among the processes of the browser's home.
QList<int> recordersOf(const BrowserHarness& browser)
{
    const QString recorder = QFileInfo(TestSupport::binDir() + QStringLiteral("/quorvex-recorder")).canonicalFilePath();
    QList<int> found;
    for (const int pid : browser.processesOfHome()) {
        if (QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget() == recorder)
            found.append(pid);
    }
    return found;
}

// What the descriptors above the standard three of the process name (files,
// sockets and pipes by inode; event and notify objects, which carry no name of
// their own, are left out).
QStringList openFilesOf(int pid)
{
    QStringList names;
    const QMap<int, QString> descriptors = TestSupport::openDescriptors(pid);
    for (auto it = descriptors.cbegin(); it != descriptors.cend(); ++it) {
        if (it.key() > 2 && !it.value().startsWith(QLatin1String("anon_inode")))
            names.append(it.value());
    }
    return names;
}

// A figure in kB of /proc/<pid>/status ("VmRSS", "VmHWM"), or -1.
qint64 memoryKb(int pid, const QByteArray& field)
{
    for (const QByteArray& line : TestSupport::readBytes(QStringLiteral("/proc/%1/status").arg(pid)).split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Starts the process's peak of resident memory afresh from what it holds now.
bool resetMemoryPeak(int pid)
{
    return TestSupport::writeBytes(QStringLiteral("/proc/%1/clear_refs").arg(pid), "5");
}

} // namespace

class TestMobileProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    QTemporaryDir m_folder;
    MirrorTest::StandinAdb m_adb;
    QString m_configFolder;
    QString m_output;
    MirrorTest::Stream m_stream;

    void configure(const QJsonObject& changes) { QVERIFY(m_adb.configure(m_stream, changes)); }
    QStringList adbLog() const { return m_adb.log(); }
    QByteArray controlBytes() const { return m_adb.controlBytes(); }

    void shot(const QString& window, const QString& name) { m_display.saveScreenshot(window, m_output, name); }

    // The browser in a mobile session without a serial, on the test's display,
    // with the fake adb, the stand-in's server file and the failing audio script.
    // Gives the browser's window once it shows.
    void startBrowser(BrowserHarness& browser, QString* window)
    {
        const QString adb = m_adb.program();
        const QString server = MirrorTest::makeServerFile(QDir(m_folder.path()));
        QVERIFY(!server.isEmpty());

        browser.writeConfiguration(QJsonObject{{QStringLiteral("general"), QJsonObject{{"logEnabled", true}}},
                                               {QStringLiteral("video"), QJsonObject{{"enabled", true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        // No sound in these sessions: the script exits 1 and the mirroring goes on.
        QVERIFY(browser.addServiceSettings(
            {{QStringLiteral("adbProgram"), adb},
             {QStringLiteral("bashProgram"), QStringLiteral("/bin/bash")},
             {QStringLiteral("audioForwardingScript"),
              qEnvironmentVariable("QUORVEX_SOURCE_DIR") + QStringLiteral("/tests/support/fake-sndcpy.sh")}}));
        browser.environment.insert(QStringLiteral("FAKE_SNDCPY_EXIT"), QStringLiteral("1"));
        browser.environment.insert(QLatin1String(mirror::environment::ServerPath), server);
        browser.environment.insert(QLatin1String(mirror::environment::ConfigPath), m_configFolder);
        browser.environment.insert(QStringLiteral("DISPLAY"), m_display.name());
        browser.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        browser.secrets.insert("VELMO_TOKEN", "token-5c20e7");
        // No serial: the one listed device is taken.
        browser.environment.insert(QStringLiteral("VELMO_MOBILE"), QString());
        browser.start({QStringLiteral("MOBILE=")});
        QVERIFY(browser.continueStartup());
        QTRY_VERIFY_WITH_TIMEOUT(!browser.acquisitionFolder().isEmpty(), 60000);
        *window = waitForWindow(browser);
        QVERIFY2(!window->isEmpty(), "no window; see browser-output.txt");
    }

    // The browser's window, once it shows; its output goes to test-output/.
    QString waitForWindow(BrowserHarness& browser)
    {
        QString window;
        const bool shown = QTest::qWaitFor(
            [&] {
                return !(window = m_display.window(browser.process.processId(), QStringLiteral("^QUORVEX$"))).isEmpty();
            },
            180000);
        TestSupport::writeBytes(m_output + QStringLiteral("/browser-output.txt"),
                                browser.process.readAll() + browser.log());
        return shown ? window : QString();
    }

    // Stop, pressed until the window takes it (it is disabled while a
    // screenshot ends); true once the browser has ended normally.
    bool stopSession(BrowserHarness& browser, const QString& window)
    {
        const QString stopRows = QStringLiteral(
            "SELECT count(*) FROM ChainOfCustody WHERE Event_Description = 'User pressed Stop Acquisition';");
        const bool pressed = QTest::qWaitFor(
            [&] {
                m_display.clickAt(window, StopButton);
                return SqliteProgram::runAfterWrites(browser.acquisitionDatabase(), stopRows) == QLatin1String("1");
            },
            60000);
        return pressed && browser.waitForExit(120000) == 0;
    }

private slots:
    void initTestCase()
    {
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/mobile-window");
        QDir().mkpath(m_output);
        QVERIFY(m_folder.isValid());
        m_stream = MirrorTest::makeStream(QDir(m_folder.path()), QStringLiteral("device"), Frame.width(),
                                          Frame.height(), 20, true, QStringLiteral("color=c=white"));
        QCOMPARE(m_stream.mediaRecords, 20);
        QVERIFY(m_adb.create(QDir(m_folder.path())));
        m_configFolder = m_folder.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(m_configFolder));
        QVERIFY(m_display.start());
    }

    void mirroredSession()
    {
        // No device at first: the window is up before the device is listed.
        configure({});
        QSettings(m_configFolder + QStringLiteral("/userdata.ini"), QSettings::IniFormat)
            .setValue(QStringLiteral("common/BitRate"), 2500000);
        BrowserHarness browser;
        QString window;
        startBrowser(browser, &window);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        QTRY_VERIFY_WITH_TIMEOUT(adbLog().contains(QStringLiteral("devices")), 60000);
        shot(window, QStringLiteral("1-no-device"));

        // The device attached now is connected within about two seconds, once.
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("LATE7")}}});
        QElapsedTimer attached;
        attached.start();
        const auto pushes = [this] {
            return adbLog().filter(QRegularExpression(QStringLiteral("^-s LATE7 push "))).size();
        };
        QTRY_COMPARE_WITH_TIMEOUT(pushes(), 1, 10000);
        // Listed every second: a few seconds at most, even on a loaded machine.
        QVERIFY2(attached.elapsed() < 5000, qPrintable(QString::number(attached.elapsed())));
        QRect picture;
        QTRY_VERIFY2_WITH_TIMEOUT((picture = pictureIn(m_display.grab(window))).height() > 100,
                                  qPrintable(MirrorTest::listenerNote(tunnelPort())), 30000);
        shot(window, QStringLiteral("2-mirrored"));
        // The recorder holds none of the browser's files and sockets (the
        // acquisition database, its locks, the log, the web engine's channels).
        const QList<int> recorders = recordersOf(browser);
        QCOMPARE(recorders.size(), 1);
        const QStringList browserFiles = openFilesOf(int(browser.process.processId()));
        QVERIFY(browserFiles.contains(QFileInfo(browser.acquisitionFolder()).canonicalFilePath() +
                                      QStringLiteral("/%1-DB.FDB").arg(QLatin1String(BrowserHarness::AcquisitionId))));
        QStringList shared;
        for (const QString& name : openFilesOf(recorders.first())) {
            if (browserFiles.contains(name))
                shared.append(name);
        }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
        const QString serverCommand = m_adb.serverCommand(QStringLiteral("LATE7"));
        QVERIFY2(serverCommand.contains(QLatin1String(" video_bit_rate=2500000 ")), qPrintable(serverCommand));
        QVERIFY2(serverCommand.contains(QLatin1String(" max_size=1080 ")), qPrintable(serverCommand));
        // The picture keeps the frame's proportions.
        QVERIFY2(qAbs(double(picture.width()) / picture.height() - double(Frame.width()) / Frame.height()) < 0.02,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        const auto frameOf = [&picture](QPoint at) {
            return QPoint(qRound(double(at.x() - picture.x()) * Frame.width() / picture.width()),
                          qRound(double(at.y() - picture.y()) * Frame.height() / picture.height()));
        };

        // A click at the picture's centre.
        m_display.clickAt(window, picture.center());
        QList<Touch> touches;
        QTRY_VERIFY_WITH_TIMEOUT((touches = touchesIn(controlBytes())).size() >= 2, 10000);
        QCOMPARE(touches.size(), 2);
        const QPoint centre = frameOf(picture.center());
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(touches.at(i).action, i);
            QCOMPARE(touches.at(i).pointerId, qint64(-2));
            QVERIFY2(
                (touches.at(i).position - centre).manhattanLength() <= 2,
                qPrintable(QStringLiteral("%1,%2").arg(touches.at(i).position.x()).arg(touches.at(i).position.y())));
        }
        QVERIFY((centre - QPoint(Frame.width() / 2, Frame.height() / 2)).manhattanLength() <= 2);

        // A drag from the left third to the right third.
        const int y = picture.center().y();
        const int from = picture.x() + picture.width() / 3;
        const int to = picture.x() + 2 * picture.width() / 3;
        // Each step waits for its touch at the device, so that no move is merged into the next.
        const auto arrived = [this](qsizetype count) {
            return QTest::qWaitFor([&] { return touchesIn(controlBytes()).size() > count; }, 10000);
        };
        m_display.moveTo(window, QPoint(from, y));
        m_display.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        QVERIFY(arrived(2));
        for (int x = from + 20; x <= to; x += 20) {
            const qsizetype before = touchesIn(controlBytes()).size();
            m_display.moveTo(window, QPoint(x, y));
            QVERIFY(arrived(before));
        }
        m_display.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT((touches = touchesIn(controlBytes())).size() >= 4 && touches.last().action == 1,
                                 10000);
        const QList<Touch> drag = touches.mid(2);
        QCOMPARE(drag.first().action, 0);
        QVERIFY(qAbs(drag.first().position.x() - frameOf(QPoint(from, y)).x()) <= 2);
        QVERIFY(drag.size() >= 4);
        int last = drag.first().position.x();
        for (int i = 1; i + 1 < drag.size(); ++i) {
            QCOMPARE(drag.at(i).action, 2);
            QVERIFY2(drag.at(i).position.x() > last, qPrintable(QString::number(i)));
            last = drag.at(i).position.x();
        }
        QVERIFY(qAbs(drag.last().position.x() - frameOf(QPoint(to, y)).x()) <= 2);

        // The capture menu's Screenshot: a PNG of the frame's size.
        QVERIFY(DeviceCaptureMenu::open(m_display, window));
        shot(window, QStringLiteral("3-capture-menu"));
        m_display.clickAt(window, DeviceCaptureMenu::ScreenshotEntry);
        // Each step of the screenshot in turn, so that a wait that ends names the step that did not come.
        const QString pressedRows =
            QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = 'User pressed Screenshot';");
        QTRY_VERIFY2_WITH_TIMEOUT(SqliteProgram::runAfterWrites(database, pressedRows) == QLatin1String("1"),
                                  "the menu's Screenshot was not taken (no \"User pressed Screenshot\" row)", 30000);
        const auto devicePicture = [&browser] {
            QDirIterator it(browser.acquisitionFolder(), {QStringLiteral("*.png")}, QDir::Files,
                            QDirIterator::Subdirectories);
            return it.hasNext() ? it.next() : QString();
        };
        QString png;
        QTRY_VERIFY2_WITH_TIMEOUT(!(png = devicePicture()).isEmpty(),
                                  qPrintable(QStringLiteral("the device's frame was not written as a PNG; log:\n") +
                                             QString::fromUtf8(browser.log().right(4000))),
                                  30000);
        const QString pngRows = QStringLiteral("SELECT FilePath FROM Evidence WHERE FilePath LIKE '%.png';");
        QTRY_VERIFY2_WITH_TIMEOUT(!SqliteProgram::runAfterWrites(database, pngRows).isEmpty(),
                                  "the PNG has no evidence row", 30000);
        QCOMPARE(QImage(png).size(), Frame);
        // The menu's click did not reach the device.
        QCOMPARE(touchesIn(controlBytes()).size(), touches.size());

        // The audio script failed: logged, and the mirroring went on.
        QVERIFY(browser.logContains("AudioOutput::start sndcpy process failed"));

        QVERIFY(stopSession(browser, window));
        // The browser's end ended its recorder.
        QVERIFY(recordersOf(browser).isEmpty());
        QVERIFY(adbLog().contains(QStringLiteral("-s LATE7 uninstall com.rom1v.sndcpy")));
        QString video;
        QDirIterator videos(browser.acquisitionFolder(), {QStringLiteral("*-Video-Device.mp4")}, QDir::Files,
                            QDirIterator::Subdirectories);
        if (videos.hasNext())
            video = videos.next();
        QVERIFY(!video.isEmpty());
        const MirrorTest::Probe probe = MirrorTest::probe(video);
        QCOMPARE(probe.codec, QStringLiteral("h264"));
        QCOMPARE(QSize(probe.width, probe.height), Frame);
        QCOMPARE(MirrorTest::decodeErrors(video), QByteArray());
        QSettings user(m_configFolder + QStringLiteral("/userdata.ini"), QSettings::IniFormat);
        QCOMPARE(user.value(QStringLiteral("common/BitRate")).toString(), QStringLiteral("2500000"));
        QCOMPARE(SqliteProgram::runAfterWrites(
                     database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE "
                                              "'Device screen recording failed%';")),
                 QStringLiteral("0"));

        // Sealed and read back: the device screenshot's files and their rows
        // agree, and the check verifies.
        QTemporaryDir scratch;
        const QStringList disagree = SealedRecords::sealAndReadBack(
            browser.acquisitionFolder(), QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
    }

    void deviceBreakingTheControlProtocol_data() { MirrorTest::addControlFaultRows(256 * 1024 * 1024); }

    // A device that sends what is no control message has its mirroring ended
    // within seconds of it and named in the chain of custody with the reason;
    // the browser's peak stays under 160 MiB above what it held before the
    // device came (the mirroring itself takes about 85 MiB; the 256 MiB sent
    // after a length of 2 GiB are not kept), and the session still ends in order.
    void deviceBreakingTheControlProtocol()
    {
        QFETCH(QString, control);
        QFETCH(int, flood);
        QFETCH(QString, reason);
        m_adb.reset();
        configure({});
        BrowserHarness browser;
        QString window;
        startBrowser(browser, &window);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        const int pid = int(browser.process.processId());
        QVERIFY(resetMemoryPeak(pid));
        const qint64 before = memoryKb(pid, "VmRSS");
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("LATE9")}},
                   {QStringLiteral("control"), control},
                   {QStringLiteral("control-flood"), flood}});
        QTRY_VERIFY_WITH_TIMEOUT(m_adb.recordsSent(), 60000);
        QElapsedTimer sent;
        sent.start();
        const QString ended = QStringLiteral(
            "SELECT Event_Description FROM ChainOfCustody WHERE Event_Description LIKE 'Device mirroring of %';");
        QString recorded;
        QTRY_VERIFY_WITH_TIMEOUT(!(recorded = SqliteProgram::runAfterWrites(database, ended)).isEmpty(), 30000);
        QVERIFY2(sent.elapsed() < 15000, qPrintable(QString::number(sent.elapsed())));
        QCOMPARE(recorded,
                 QStringLiteral("Device mirroring of LATE9 ended: the device sent no valid control message (%1)")
                     .arg(reason));
        const qint64 grown = memoryKb(pid, "VmHWM") - before;
        QVERIFY2(before > 0 && grown < 160 * 1024, qPrintable(QStringLiteral("%1 kB more").arg(grown)));
        QVERIFY(browser.logContains(("control channel refused: " + reason).toUtf8()));
        shot(window,
             QStringLiteral("4-control-refused-%1").arg(flood > 0 ? QStringLiteral("length") : QStringLiteral("type")));
        QVERIFY(stopSession(browser, window));
        QVERIFY(recordersOf(browser).isEmpty());
        QCOMPARE(
            SqliteProgram::runAfterWrites(
                database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID DESC LIMIT 1;")),
            QStringLiteral("Session Closed"));
    }

    // A device recording that cannot be written (a folder in the file's
    // place) leaves a chain-of-custody row naming it; the session still ends
    // normally, here on SIGTERM (a logout), as Stop ends it, with the signal
    // as its end reason.
    void recordingFailureIsRecorded()
    {
        m_adb.reset();
        configure({});
        BrowserHarness browser;
        QString window;
        startBrowser(browser, &window);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        const QString recordFile =
            QDir(browser.acquisitionFolder())
                .filePath(QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral("-Video-Device.mp4"));
        QVERIFY(QDir().mkpath(recordFile));
        configure({{QStringLiteral("devices"), QJsonArray{QStringLiteral("LATE8")}}});
        QTRY_VERIFY2_WITH_TIMEOUT(pictureIn(m_display.grab(window)).height() > 100,
                                  qPrintable(MirrorTest::listenerNote(tunnelPort())), 60000);
        QCOMPARE(::kill(pid_t(browser.process.processId()), SIGTERM), 0);
        QCOMPARE(browser.waitForExit(120000), 0);
        QVERIFY(recordersOf(browser).isEmpty());
        QCOMPARE(SqliteProgram::runAfterWrites(
                     database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE Event_Description "
                                              "LIKE 'User-Initiated Termination%' OR Event_Description LIKE "
                                              "'Termination from Outside%';")),
                 QString::fromLatin1(CustodyText::OutsideTermination).arg(QStringLiteral("SIGTERM")));
        QCOMPARE(SqliteProgram::runAfterWrites(
                     database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE Event_Description "
                                              "LIKE 'Device screen recording failed%';")),
                 QStringLiteral("Device screen recording failed: %1 could not be written completely")
                     .arg(QFileInfo(recordFile).fileName()));
        QCOMPARE(
            SqliteProgram::runAfterWrites(
                database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID DESC LIMIT 1;")),
            QStringLiteral("Session Closed"));
    }
};

QTEST_GUILESS_MAIN(TestMobileProgram)
#include "tst_mobile_program.moc"

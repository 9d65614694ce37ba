// The real browser in screen acquisitions on an X server of its own with two
// monitors and openbox, the desktop a static pattern of noise, driven with
// xdotool and checked with xprop, wmctrl, ImageMagick and sqlite3: a region
// target (the panel's place and stay-on-top state, the band around the region
// that clicks pass through, a live region screenshot equal to a crop of the
// desktop, the end through the window manager), an end by a signal, and a
// window target (a region chosen on its snapshot, a whole-area screenshot, the
// end when the window closes). Screenshots of each state go to test-output/ for
// a person to look at.

#include "core/records/RecordTexts.h"
#include "shared/screencapture/ScreenCapture.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SqliteProgram.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>

#include <csignal>

namespace {

const QRect Region(100, 50, 200, 100);
// The panel on the right monitor (VELMO_SCREEN 1): centred, 24 px below its top.
const QRect PanelFrame(1920 + (1920 - 420) / 2, 24, 420, 80);
// The panel's buttons, from its right edge: Stop, Region screenshot, Screenshot.
const QPoint StopButton(398, 52);
const QPoint RegionButton(364, 52);
const QPoint ScreenshotButton(330, 52);
const QColor Band(0xF9, 0xC7, 0x12);

// The take button of the selector's toolbar over a selection whose top-left
// corner is the point (window coordinates of the selector).
QPoint takeButton(QPoint selectionTopLeft)
{
    return QPoint(selectionTopLeft.x() + 2 + 86, selectionTopLeft.y() - 42 + 18);
}

} // namespace

class TestScreenAcquisitionProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    QTemporaryDir m_folder;
    QString m_output;

    QByteArray x(const QString& program, const QStringList& arguments) const
    {
        return m_display.run(QStringLiteral("/usr/bin/") + program, arguments);
    }
    void xdotool(const QStringList& arguments) const { m_display.xdotool(arguments); }

    // The window's place on the screen, inside any frame the window manager gave it.
    QRect absolute(const QString& window) const
    {
        const QString info = QString::fromLatin1(x(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window}));
        const auto field = [&info](const char* name) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info);
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    }

    // A part of the screen as the X server shows it (a whole grab is slow on a
    // loaded machine), read by this process or else cropped from ImageMagick's
    // import; null when it could not be taken.
    QImage root(const QRect& area = QRect(0, 0, 400, 200)) const
    {
        const QImage direct = TestSupport::xWindowImage(m_display.name(), 0, area);
        if (direct.size() == area.size())
            return direct;
        const QString crop =
            QStringLiteral("%1x%2+%3+%4").arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
        QImage image;
        for (int attempt = 0; attempt < 5 && image.isNull(); ++attempt)
            image =
                QImage::fromData(x(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                              QStringLiteral("-crop"), crop, QStringLiteral("png:-")}),
                                 "PNG");
        return image.convertToFormat(QImage::Format_RGB32);
    }
    QColor pixel(int column, int row) const { return root(QRect(column, row, 1, 1)).pixelColor(0, 0); }

    void saveRoot(const QString& name, const QRect& area = QRect(0, 0, 640, 360)) const
    {
        root(area).save(m_output + QLatin1Char('/') + name + ".png");
    }

    quint64 monitorId(const QString& name) const
    {
        // "<atom>\t<name>"
        const QByteArray line = x(QStringLiteral("xlsatoms"), {QStringLiteral("-name"), name}).trimmed();
        return line.split('\t').first().toULongLong();
    }

    // A screen acquisition of the target, with video, its panel on the right monitor.
    void start(BrowserHarness& browser, const ScreenCapture::Target& target)
    {
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        target.apply(browser.environment);
        browser.environment.insert(QStringLiteral("DISPLAY"), m_display.name());
        browser.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        browser.environment.insert(QStringLiteral("VELMO_SCREEN"), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_DOVIDEO"), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_USERNAME"), QStringLiteral("Ada"));
        browser.environment.insert(QStringLiteral("VELMO_USERSURNAME"), QStringLiteral("Lovelace"));
        browser.secrets.insert("VELMO_TOKEN", QUuid::createUuid().toString(QUuid::Id128).toLatin1());
        browser.start();
        // READY, and once the recorder's first frame came, RECORDING.
        for (const QByteArray& expected : {QByteArray("READY "), QByteArray("RECORDING\n")}) {
            QVERIFY2(browser.server.waitForNewConnection(90000), browser.log().right(4000).constData());
            QLocalSocket* socket = browser.server.nextPendingConnection();
            QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine() || socket->waitForReadyRead(100), 20000);
            QVERIFY(socket->readLine().startsWith(expected));
            socket->write("CONTINUE\n");
            socket->flush();
        }
    }

    QString panel(const BrowserHarness& browser) const
    {
        return m_display.window(browser.process.processId(), QStringLiteral("^QUORVEX$"));
    }

    // A picture of random noise, so that any shift of a crop shows.
    static bool writeNoise(const QString& path, const QString& size)
    {
        return TestSupport::runProgram(QStringLiteral("/usr/bin/convert"),
                                       {QStringLiteral("-size"), size, QStringLiteral("xc:"), QStringLiteral("+noise"),
                                        QStringLiteral("Random"), path},
                                       QProcessEnvironment::systemEnvironment(), 60000) == 0;
    }

    static QString database(const BrowserHarness& browser) { return browser.acquisitionDatabase(); }
    static int count(const BrowserHarness& browser, const QString& where)
    {
        return SqliteProgram::runAfterWrites(database(browser), QStringLiteral("SELECT count(*) FROM %1;").arg(where))
            .toInt();
    }
    static int evidences(const BrowserHarness& browser, const QString& type)
    {
        return count(browser, QStringLiteral("Evidence WHERE Type = '%1'").arg(type));
    }

    // The image of the newest evidence of the type, from its folder or its archive.
    QImage evidenceImage(const BrowserHarness& browser, const QString& type)
    {
        const QString id = SqliteProgram::runAfterWrites(
            database(browser),
            QStringLiteral("SELECT Evidence_ID FROM Evidence WHERE Type = '%1' ORDER BY id DESC LIMIT 1;").arg(type));
        if (id.isEmpty())
            return {};
        const QString folder = browser.acquisitionFolder();
        const QString unpacked = m_folder.filePath(id);
        QDirIterator archives(folder, {id + QStringLiteral("*archive.zip")}, QDir::Files, QDirIterator::Subdirectories);
        if (archives.hasNext())
            TestSupport::runProgram(
                QStringLiteral("/usr/bin/7zz"),
                {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + unpacked, archives.next()},
                QProcessEnvironment::systemEnvironment(), 60000);
        for (const QString& place : {unpacked, folder}) {
            QDirIterator images(place, {id + QStringLiteral("*-") + type + QStringLiteral("*.png")}, QDir::Files,
                                QDirIterator::Subdirectories);
            if (images.hasNext())
                return QImage(images.next());
        }
        return {};
    }

    // The number of pixels that differ, as ImageMagick counts them.
    QString differingPixels(const QImage& a, const QImage& b, const QString& name)
    {
        const QString first = m_output + QLatin1Char('/') + name + QStringLiteral("-evidence.png");
        const QString second = m_output + QLatin1Char('/') + name + QStringLiteral("-desktop.png");
        a.save(first);
        b.save(second);
        QProcess compare;
        compare.start(QStringLiteral("/usr/bin/compare"),
                      {QStringLiteral("-metric"), QStringLiteral("AE"), first, second, QStringLiteral("null:")});
        compare.waitForFinished(30000);
        return QString::fromLatin1(compare.readAllStandardError()).trimmed();
    }

    // Every evidence sealed so far has been sealed whole: the panel is idle again.
    static bool sealed(const BrowserHarness& browser, int evidenceCount)
    {
        return QTest::qWaitFor([&] { return browser.log().count("Finalize Time") >= evidenceCount; }, 60000);
    }

    void drag(QPoint from, QPoint to) const
    {
        xdotool({QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y())});
        xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 4; ++step) {
            const QPoint p = from + (to - from) * step / 4;
            xdotool({QStringLiteral("mousemove"), QString::number(p.x()), QString::number(p.y())});
        }
        xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    }

    void click(QPoint point) const
    {
        xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                 QStringLiteral("click"), QStringLiteral("1")});
    }

    // An opaque selector window over the monitor at the point is shown, or gone.
    bool selectorShown(const BrowserHarness& browser, bool shown) const
    {
        return QTest::qWaitFor(
            [&] {
                const QStringList windows = m_display.windows(browser.process.processId(), QStringLiteral(".*"));
                bool found = false;
                for (const QString& window : windows)
                    found = found || m_display.geometry(window).size() == QSize(1920, 1080);
                return found == shown;
            },
            20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.start());
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/screen-acquisition");
        QDir().mkpath(m_output);
        // The desktop: noise, so that any shift of a crop shows.
        const QString noise = m_folder.filePath(QStringLiteral("noise.png"));
        QVERIFY(writeNoise(noise, QStringLiteral("3840x1080")));
        x(QStringLiteral("display"), {QStringLiteral("-window"), QStringLiteral("root"), noise});
        QVERIFY(monitorId(QStringLiteral("left")) != 0);
    }

    // A region of the left monitor: the panel, the band, a live region
    // screenshot and the end through the window manager.
    void regionTarget()
    {
        BrowserHarness browser;
        const auto keepLog = qScopeGuard(
            [&] { TestSupport::writeBytes(m_output + QStringLiteral("/region-browser-log.txt"), browser.log()); });
        ScreenCapture::Target target;
        target.mode = QStringLiteral("region");
        target.id = monitorId(QStringLiteral("left"));
        target.region = Region;
        target.title = QStringLiteral("Left monitor region");
        // What the case manager names of the target for the records.
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_MODE"), QStringLiteral("region"));
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_MONITOR_NAME"), QStringLiteral("left"));
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_MONITOR_RESOLUTION"),
                                   QStringLiteral("1920 x 1080"));
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_REGION"), QStringLiteral("100,50,200,100"));
        // A window of another process under the band's left edge, for the click.
        QProcess below;
        QProcessEnvironment belowEnvironment = m_display.environment();
        belowEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        below.setProcessEnvironment(belowEnvironment);
        below.start(TestSupport::binDir() + QStringLiteral("/recorder-test-window"),
                    {QStringLiteral("white"), QStringLiteral("20"), QStringLiteral("80"), QStringLiteral("78"),
                     QStringLiteral("200")});
        const auto stopBelow = qScopeGuard([&] { TestSupport::stopProcess(below); });
        QVERIFY(below.waitForStarted());
        QByteArray told;
        QTRY_VERIFY_WITH_TIMEOUT((told += below.readAllStandardOutput()).contains('\n'), 20000);
        QVERIFY(told.startsWith("window "));
        const QString belowWindow = QString::number(told.mid(7).trimmed().toULongLong());
        // Where the window manager put it does not matter: it goes under the band.
        QRect belowRect;
        QVERIFY2(
            QTest::qWaitFor(
                [&] {
                    xdotool({QStringLiteral("windowmove"), belowWindow, QStringLiteral("20"), QStringLiteral("80")});
                    return (belowRect = absolute(belowWindow)).contains(QPoint(97, 120));
                },
                20000),
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(belowRect.x())
                           .arg(belowRect.y())
                           .arg(belowRect.width())
                           .arg(belowRect.height())));

        start(browser, target);
        if (QTest::currentTestFailed())
            return;
        QString window;
        QVERIFY(TestSupport::pollUntil([&] { return !(window = panel(browser)).isEmpty(); }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(m_display.geometry(window), PanelFrame, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_display.above(window), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"), 10000);
        // The session's header names the region's place and size, not the monitor alone.
        QTRY_COMPARE_WITH_TIMEOUT(count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description = 'Monitor: "
                                                                "left; Resolution: 1920 x 1080 px; Region: 200 x 100 "
                                                                "px, its top-left corner at 100, 50 px'")),
                                  1, 30000);

        // Recording: the band lies one pixel clear of the region, and the
        // region itself shows the desktop.
        QTRY_VERIFY_WITH_TIMEOUT(pixel(97, 100) == Band, 20000);
        saveRoot(QStringLiteral("region-recording"));
        const QImage recording = root();
        for (const int column : {97, 98, 301, 302})
            QCOMPARE(recording.pixelColor(column, 100), Band);
        for (const int row : {47, 48, 151, 152})
            QCOMPARE(recording.pixelColor(200, row), Band);
        for (const QPoint clear : {QPoint(99, 100), QPoint(300, 100), QPoint(200, 49), QPoint(200, 150)})
            QVERIFY2(recording.pixelColor(clear) != Band,
                     qPrintable(QStringLiteral("%1,%2").arg(clear.x()).arg(clear.y())));
        m_display.saveScreenshot(window, m_output, QStringLiteral("region-panel"));

        // A click on the band reaches the window below it.
        const auto active = [this] {
            return QString::fromLatin1(x(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})).trimmed();
        };
        xdotool({QStringLiteral("windowactivate"), window});
        QTRY_COMPARE_WITH_TIMEOUT(active(), window, 10000);
        click(QPoint(97, 120));
        QTRY_COMPARE_WITH_TIMEOUT(active(), belowWindow, 10000);
        TestSupport::stopProcess(below);

        // A live region screenshot: drawn over the desktop, confirmed, stored as
        // the same pixels as the desktop shows there.
        const QImage desktop = root(QRect(120, 70, 80, 50));
        click(PanelFrame.topLeft() + RegionButton);
        QVERIFY(selectorShown(browser, true));
        saveRoot(QStringLiteral("region-selector-open"));
        // Without a compositing manager the selector's window would be black:
        // it shows the desktop beneath as a still picture.
        QTRY_COMPARE_WITH_TIMEOUT(
            differingPixels(root(QRect(120, 70, 80, 50)), desktop, QStringLiteral("live-backdrop")),
            QStringLiteral("0"), 10000);
        drag(QPoint(120, 70), QPoint(200, 120));
        saveRoot(QStringLiteral("region-selection-drawn"));
        click(takeButton(QPoint(120, 70)));
        QTRY_VERIFY_WITH_TIMEOUT(evidences(browser, QStringLiteral("Regionshot")) == 1, 60000);
        const QImage shot = evidenceImage(browser, QStringLiteral("Regionshot"));
        QCOMPARE(shot.size(), QSize(80, 50));
        QCOMPARE(differingPixels(shot.convertToFormat(QImage::Format_RGB32), desktop, QStringLiteral("live-region")),
                 QStringLiteral("0"));
        // The band and the panel are back.
        QTRY_VERIFY_WITH_TIMEOUT(pixel(97, 100) == Band, 20000);
        QVERIFY(QTest::qWaitFor([&] { return !panel(browser).isEmpty(); }, 20000));
        QVERIFY(sealed(browser, 1));
        m_display.saveScreenshot(window, m_output, QStringLiteral("region-panel-after-the-shot"));

        // A close request on the panel ends the acquisition as the user's.
        int exitCode = -1;
        for (int attempt = 0; attempt < 10 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            x(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
            exitCode = browser.waitForExit(5000);
        }
        QCOMPARE(exitCode, 0);
        QCOMPARE(count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description LIKE "
                                               "'User-Initiated Termination%'")),
                 1);
        QCOMPARE(count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description LIKE 'Auto-Close%'")), 0);
    }

    // A signal from outside (Ctrl+C in the terminal that started it; SIGTERM
    // where this process ignores SIGINT, as the browser would then) ends the
    // acquisition as the panel's close does, its end reason naming the signal.
    void endFromOutside()
    {
        BrowserHarness browser;
        const auto keepLog = qScopeGuard(
            [&] { TestSupport::writeBytes(m_output + QStringLiteral("/outside-browser-log.txt"), browser.log()); });
        ScreenCapture::Target target;
        target.mode = QStringLiteral("region");
        target.id = monitorId(QStringLiteral("left"));
        target.region = Region;
        target.title = QStringLiteral("Left monitor region");
        start(browser, target);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(TestSupport::pollUntil([&] { return !panel(browser).isEmpty(); }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(
            count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description = 'Recording Started'")), 1, 30000);
        struct sigaction interrupt
        {
        };
        QCOMPARE(::sigaction(SIGINT, nullptr, &interrupt), 0);
        const bool ignored = interrupt.sa_handler == SIG_IGN;
        QCOMPARE(::kill(pid_t(browser.process.processId()), ignored ? SIGTERM : SIGINT), 0);
        QCOMPARE(browser.waitForExit(60000), 0);
        const QString reason = QString::fromLatin1(CustodyText::OutsideTermination)
                                   .arg(ignored ? QStringLiteral("SIGTERM") : QStringLiteral("SIGINT"));
        QCOMPARE(SqliteProgram::runAfterWrites(database(browser),
                                               QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE "
                                                              "Event_Description LIKE '%Termination%';")),
                 reason);
        QCOMPARE(count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description = 'Recording Ended'")), 1);
        QCOMPARE(SqliteProgram::runAfterWrites(
                     database(browser),
                     QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID DESC LIMIT 1;")),
                 QStringLiteral("Session Closed"));
    }

    // A window of another process: a region chosen on its snapshot, a
    // whole-area screenshot, and the end when the window closes.
    void windowTarget()
    {
        BrowserHarness browser;
        const auto keepLog = qScopeGuard(
            [&] { TestSupport::writeBytes(m_output + QStringLiteral("/window-browser-log.txt"), browser.log()); });
        // 480 x 270: shown four times as large on the 1920 x 1080 selector.
        const QString picture = m_folder.filePath(QStringLiteral("window.png"));
        QVERIFY(writeNoise(picture, QStringLiteral("480x270")));
        QProcess shown;
        shown.setProcessEnvironment(m_display.environment());
        shown.start(QStringLiteral("/usr/bin/display"),
                    {QStringLiteral("-title"), QStringLiteral("noise window"), QStringLiteral("-geometry"),
                     QStringLiteral("+300+300"), picture});
        const auto stopShown = qScopeGuard([&] { TestSupport::stopProcess(shown); });
        QVERIFY(shown.waitForStarted());
        QString targetWindow;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(targetWindow = QString::fromLatin1(x(QStringLiteral("xdotool"),
                                                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--name"), QStringLiteral("^noise window$")}))
                                 .trimmed())
                 .isEmpty(),
            20000);
        // The viewer does not name its process on its window; the test does.
        x(QStringLiteral("xprop"), {QStringLiteral("-id"), targetWindow, QStringLiteral("-f"),
                                    QStringLiteral("_NET_WM_PID"), QStringLiteral("32c"), QStringLiteral("-set"),
                                    QStringLiteral("_NET_WM_PID"), QString::number(shown.processId())});
        const QRect targetRect = absolute(targetWindow);
        QCOMPARE(targetRect.size(), QSize(480, 270));

        ScreenCapture::Target target;
        target.mode = QStringLiteral("window");
        target.id = targetWindow.toULongLong();
        target.processId = quint32(shown.processId());
        target.title = QStringLiteral("noise window");
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_MODE"), QStringLiteral("window"));
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_PROCESS_NAME"), QStringLiteral("display"));
        browser.environment.insert(QStringLiteral("VELMO_CAPTURE_INFO_WINDOW_TITLE"), QStringLiteral("noise window"));
        start(browser, target);
        if (QTest::currentTestFailed())
            return;
        QString window;
        QVERIFY(TestSupport::pollUntil([&] { return !(window = panel(browser)).isEmpty(); }, 30000));
        QTRY_COMPARE_WITH_TIMEOUT(m_display.geometry(window), PanelFrame, 10000);
        // The controller reported the recording: the buttons work now.
        QTRY_COMPARE_WITH_TIMEOUT(
            count(browser, QStringLiteral("ChainOfCustody WHERE Event_Description = 'Recording Started'")), 1, 30000);
        m_display.saveScreenshot(window, m_output, QStringLiteral("window-panel"));
        const QImage desktop = root(QRect(targetRect.topLeft() + QPoint(100, 50), QSize(100, 100)));

        const QPoint monitor(1920, 0);
        // A selection whose right edge is pulled onto the picture's right edge:
        // its left edge and its width each round up by half a picture pixel, so
        // the region reaches one pixel past the snapshot. Nothing is stored, the
        // panel says so, and the next screenshot works.
        click(PanelFrame.topLeft() + RegionButton);
        QVERIFY(selectorShown(browser, true));
        drag(monitor + QPoint(1502, 200), monitor + QPoint(1900, 600));
        drag(monitor + QPoint(1895, 400), monitor + QPoint(1919, 400));
        saveRoot(QStringLiteral("window-selection-at-the-edge"), QRect(1920 + 1280, 0, 640, 360));
        click(monitor + takeButton(QPoint(1502, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Screen region screenshot refused"), 30000);
        QVERIFY(selectorShown(browser, false));
        QVERIFY(QTest::qWaitFor([&] { return !panel(browser).isEmpty(); }, 20000));
        m_display.saveScreenshot(window, m_output, QStringLiteral("window-panel-screenshot-failed"));
        QCOMPARE(evidences(browser, QStringLiteral("Regionshot")), 0);

        // Region screenshot: the snapshot first, the region chosen on it.
        click(PanelFrame.topLeft() + RegionButton);
        QVERIFY(selectorShown(browser, true));
        saveRoot(QStringLiteral("window-selector-open"), QRect(1920, 0, 1920, 1080));
        drag(monitor + QPoint(400, 200), monitor + QPoint(800, 600));
        saveRoot(QStringLiteral("window-selection-drawn"), QRect(1920, 0, 1920, 1080));
        click(monitor + takeButton(QPoint(400, 200)));
        QTRY_VERIFY_WITH_TIMEOUT(evidences(browser, QStringLiteral("Regionshot")) == 1, 60000);
        const QImage shot = evidenceImage(browser, QStringLiteral("Regionshot"));
        QCOMPARE(shot.size(), QSize(100, 100));
        QCOMPARE(differingPixels(shot.convertToFormat(QImage::Format_RGB32), desktop, QStringLiteral("image-region")),
                 QStringLiteral("0"));
        QVERIFY(selectorShown(browser, false));

        // The whole window.
        QVERIFY(QTest::qWaitFor([&] { return !panel(browser).isEmpty(); }, 20000));
        QVERIFY(sealed(browser, 1));
        click(PanelFrame.topLeft() + ScreenshotButton);
        QTRY_VERIFY_WITH_TIMEOUT(evidences(browser, QStringLiteral("Screenshot")) == 1, 60000);
        QCOMPARE(evidenceImage(browser, QStringLiteral("Screenshot")).size(), QSize(480, 270));

        // The window closes: the acquisition ends by itself within about a
        // second, and its end says that the window's close ended it (no
        // completed acquisition), where the case manager's notices and the
        // report read it too.
        QVERIFY(QTest::qWaitFor([&] { return !panel(browser).isEmpty(); }, 20000));
        QElapsedTimer clock;
        clock.start();
        TestSupport::stopProcess(shown);
        const QString closed =
            QStringLiteral("ChainOfCustody WHERE Event_Description LIKE 'Recorded Window Closed: the "
                           "recorded window (process: display; window title: noise window) was "
                           "closed at % UTC; its close ended the recording and the acquisition.'");
        QTRY_COMPARE_WITH_TIMEOUT(count(browser, closed), 1, 10000);
        // A tick of the panel's one-second check, and the time sqlite3 takes here.
        QVERIFY2(clock.elapsed() < 4000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(browser.waitForExit(60000), 0);
        QCOMPARE(count(browser, closed), 1);
        for (const char* other : {"Auto-Close%", "User-Initiated Termination%"})
            QCOMPARE(
                count(browser,
                      QStringLiteral("ChainOfCustody WHERE Event_Description LIKE '%1'").arg(QLatin1String(other))),
                0);
        const QString told = SqliteProgram::runAfterWrites(
            database(browser),
            QStringLiteral(
                "SELECT Event_Description FROM ChainOfCustody WHERE Event_Description LIKE 'Recorded Window%';"));
        QDirIterator errors(browser.acquisitionFolder(), {QStringLiteral("*.errors.txt")}, QDir::Files);
        QVERIFY(errors.hasNext());
        const QByteArray errorLines = TestSupport::readBytes(errors.next());
        QVERIFY2(errorLines.split('\n').contains(told.toUtf8()), errorLines.constData());

        // Sealed and read back: the region shots' and the screenshot's files
        // (its PDF too) and their rows agree, and the check verifies.
        QTemporaryDir scratch;
        const QStringList disagree = SealedRecords::sealAndReadBack(
            browser.acquisitionFolder(), QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestScreenAcquisitionProgram)
#include "tst_screen_acquisition_program.moc"

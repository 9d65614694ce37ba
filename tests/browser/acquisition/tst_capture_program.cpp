// The captures of the real acquisition browser on an X server of its own with
// openbox, driven with real keys and pointer moves: the evidence comment of
// Ctrl+Alt+S with a pasted three-line text and "Do not ask again" (read back
// with sqlite3 and jq), the Options menu reached across the window's margin,
// the capture menu opened from the rail, clicks on both rail buttons once
// their menus are open, the video check
// and download with its pop-up and Cancel, a region drawn and taken, and the
// crash notice of renderers ended with SIGKILL, the web archive panel opened
// from the Options menu whose search the stand-in's archive answers with an
// error (named in the chain of custody and the errors file); then the
// window's close, and
// the acquisition sealed and read back: its chain of custody agrees with its
// archive.
// Screenshots of each state go to test-output/ for a person to look at.

#include "tests/browser/acquisition/RailClicks.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/X11TestSupport.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>

#include <csignal>

namespace {

// The acquisition screen and where the view lays its rail and capture menu out
// on a 1920 x 1080 window: the A4 area starts at x 199, the Capture button
// sits in the middle of the rail and the menu's rows are 50 px high.
const QRect AcquisitionScreen(1920, 0, 1920, 1080);
const QPoint CaptureButton(249, 459);
// The Options button below it, and its outer edge beside the window's margin.
const QPoint OptionsButton(249, 507);
const QPoint OptionsButtonEdge(200, 507);
const QPoint OffTheMenu(1200, 700);
// The Options menu's "Web Archive" row, its fourth.
const QPoint WebArchiveRow(390, 557);
// The OK button of the renderer-crash notice, centred in the window (its
// label is dark; its fill 36 px to the left is yellow).
const QPoint CrashNoticeOkButton(1121, 562);
// The reload button of the tab bar.
const QPoint ReloadButton(385, 40);
// The Cancel button of the video download pop-up over the chain-of-custody box,
// and two points of its fill left and right of its label.
const QPoint VideoCancelButton(1646, 1021);
const QPoint VideoCancelFillLeft(1605, 1012);
const QPoint VideoCancelFillRight(1690, 1012);
const QColor VideoCancelFill(0x14, 0x24, 0x3A);
const int MenuRowX = 390;
// Inside the panel's left padding, beside the icons: the panel's own colour.
const int MenuPaddingX = 306;
const int FirstMenuRowY = 307;

QString sql(const QString& database, const QString& statement)
{
    return SqliteProgram::runAfterWrites(database, statement);
}

} // namespace

class TestCaptureProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    QTemporaryDir m_folder;
    LoopbackSite m_site;
    QString m_output;

    QString page(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_site.port()).arg(path);
    }

    void saveScreenshot(const QString& window, const QString& name)
    {
        m_display.saveScreenshot(window, m_output, name);
    }
    void moveTo(const QString& window, QPoint point) { m_display.moveTo(window, point); }
    void clickAt(const QString& window, QPoint point) { m_display.clickAt(window, point); }
    void keys(const QStringList& sequence) { m_display.keys(sequence, 80); }

    // Whether the capture menu's panel shows beside the rail.
    bool captureMenuShown(const QString& window) const
    {
        const QImage shot = m_display.grab(window);
        return !shot.isNull() && shot.pixelColor(MenuPaddingX, FirstMenuRowY + 100) == QColor(0x14, 0x2A, 0x4B);
    }

    // The capture menu, opened by moving onto the Capture button from the right
    // once the button has seen the pointer leave (at rest, not lit): a busy
    // window reads only the last of the motions queued for it, and a leave and
    // entry read as one are no entry.
    bool openCaptureMenu(const QString& window)
    {
        moveTo(window, OffTheMenu);
        if (!QTest::qWaitFor([&] { return captureButtonEnabled(window); }, 10000)) {
            saveScreenshot(window, QStringLiteral("capture-button-not-at-rest"));
            return false;
        }
        moveTo(window, CaptureButton + QPoint(40, 0));
        moveTo(window, CaptureButton);
        const bool shown = QTest::qWaitFor([&] { return captureMenuShown(window); }, 10000);
        if (!shown)
            saveScreenshot(window, QStringLiteral("capture-menu-not-shown"));
        return shown;
    }

    // Whether the Options menu's panel shows beside its button.
    bool optionsMenuShown(const QString& window) const
    {
        const QImage shot = m_display.grab(window);
        return !shot.isNull() && shot.pixelColor(MenuPaddingX, OptionsButton.y()) == QColor(0x14, 0x2A, 0x4B);
    }

    // Whether the rail's capture button takes commands again: its icon light,
    // not the grey of a capture that holds every action back (nor the yellow
    // under the pointer).
    bool captureButtonEnabled(const QString& window) const
    {
        const QImage shot = m_display.grab(window);
        if (shot.isNull())
            return false;
        for (int y = CaptureButton.y() - 16; y <= CaptureButton.y() + 16; ++y) {
            for (int x = CaptureButton.x() - 16; x <= CaptureButton.x() + 16; ++x) {
                if (shot.pixelColor(x, y).lightness() > 200)
                    return true;
            }
        }
        return false;
    }

    // Whether the video download pop-up shows its Cancel button.
    bool videoCancelShown(const QString& window) const
    {
        const QImage shot = m_display.grab(window);
        return !shot.isNull() && shot.pixelColor(VideoCancelFillLeft) == VideoCancelFill &&
               shot.pixelColor(VideoCancelFillRight) == VideoCancelFill;
    }

    QPoint menuRow(int row) const { return QPoint(MenuRowX, FirstMenuRowY + 50 * row); }

    // Whether the crash notice's yellow OK button shows in the middle of the window.
    bool crashNoticeShown(const QString& window) const
    {
        const QColor button = m_display.grab(window).pixelColor(CrashNoticeOkButton - QPoint(36, 0));
        return button.red() > 0xE0 && button.green() > 0xB0 && button.blue() < 0x40;
    }

    // Ends the renderers with SIGKILL and waits for the crash notice, which OK
    // closes. Each view reports its renderer's end on its own, so on a slow
    // machine a later view's notice can open after the first OK: OK is pressed
    // until the notices have stopped coming.
    void crashRenderersAndDismiss(BrowserHarness& browser, const QString& window, const QString& screenshot)
    {
        const QList<qint64> pids = rendererProcesses(browser.process.processId());
        QVERIFY(!pids.isEmpty());
        for (const qint64 pid : pids)
            ::kill(pid_t(pid), SIGKILL);
        const bool shown = QTest::qWaitFor([&] { return crashNoticeShown(window); }, 30000);
        if (!shown)
            saveScreenshot(window, QStringLiteral("renderer-crash-notice-missing"));
        QVERIFY(shown);
        if (!screenshot.isEmpty())
            saveScreenshot(window, screenshot);
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const qint64 pid : pids)
                    if (QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                        return false;
                return true;
            },
            30000));
        const auto notices = [&] { return browser.log().count("Renderer crash notice outcome"); };
        QElapsedTimer quiet;
        qsizetype seen = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (crashNoticeShown(window)) {
                    clickAt(window, CrashNoticeOkButton);
                    (void)QTest::qWaitFor([&] { return !crashNoticeShown(window); }, 5000);
                }
                if (notices() != seen || crashNoticeShown(window)) {
                    seen = notices();
                    quiet.start();
                }
                return quiet.elapsed() > 3000;
            },
            60000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.start());
        const QString clip = m_folder.filePath(QStringLiteral("clip.mp4"));
        QCOMPARE(
            TestSupport::runProgram(QStringLiteral("/usr/bin/ffmpeg"),
                                    {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                                     QStringLiteral("lavfi"), QStringLiteral("-i"),
                                     QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-t"),
                                     QStringLiteral("4"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), clip},
                                    QProcessEnvironment::systemEnvironment(), 60000),
            0);
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py"), {clip}));
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/capture-window");
        QDir().mkpath(m_output);
    }

    void capturesFromTheWindow()
    {
        BrowserHarness browser;
        const auto keepLog = qScopeGuard([&] {
            TestSupport::writeBytes(m_output + QStringLiteral("/capture-session-browser-log.txt"), browser.log());
        });
        const QString videoPage = page(QStringLiteral("/video.html?pause=400"));
        browser.writeSessionConfiguration(videoPage, true);
        QVERIFY(browser.startServices());
        // The stand-in's web archives, whose searches answer with an error.
        const QString archives = browser.standin.url().toString(QUrl::StripTrailingSlash);
        QVERIFY(browser.addServiceSettings(
            {{QStringLiteral("webArchiveWayback"), archives}, {QStringLiteral("webArchiveArquivo"), archives}}));
        QVERIFY(TestSupport::writeBytes(browser.standin.dataDir() + QStringLiteral("/web-archive-mode"), "500\n"));
        QVERIFY(browser.listen());
        browser.useDisplay(m_display.name());
        browser.start();
        QVERIFY2(browser.continueStartup(), browser.log().constData());

        QTRY_VERIFY_WITH_TIMEOUT(!browser.acquisitionFolder().isEmpty(), 60000);
        const QString database = browser.acquisitionDatabase();
        const auto count = [&database](const QString& where) {
            return sql(database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE %1;").arg(where)).toInt();
        };
        // The session's page, not the blank page before it: a load ending
        // later takes the keyboard focus from an open dialog.
        QTRY_VERIFY_WITH_TIMEOUT(
            count(QStringLiteral("Event_Description = 'Page load succeeded' AND URL = '%1'").arg(videoPage)) >= 1,
            90000);
        QString window;
        QUORVEX_POLL_VERIFY(
            !(window = m_display.window(browser.process.processId(), QStringLiteral("^QUORVEX$"))).isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_FULLSCREEN"), 20000);
        saveScreenshot(window, QStringLiteral("first-page"));

        // Ctrl+Alt+S asks for the comment; Escape leaves the dialog open.
        keys({QStringLiteral("ctrl+alt+s")});
        QVERIFY(QTest::qWaitFor([&] { return TestSupport::middleIsDark(m_display.grab(window)); }, 20000));
        keys({QStringLiteral("Escape")});
        QVERIFY(TestSupport::middleIsDark(m_display.grab(window)));
        // A pasted text of three lines and 250 characters, "Do not ask again", OK.
        QString pasted = QStringLiteral("first line of the comment\nsecond line\n");
        while (pasted.size() < 250)
            pasted += QLatin1Char('z');
        QProcess clipboard;
        clipboard.setProcessEnvironment([&] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), m_display.name());
            return environment;
        }());
        clipboard.start(QStringLiteral("/usr/bin/xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        QVERIFY(clipboard.waitForStarted());
        clipboard.write(pasted.toUtf8());
        clipboard.closeWriteChannel();
        QVERIFY(clipboard.waitForFinished(10000));
        keys({QStringLiteral("ctrl+v")});
        saveScreenshot(window, QStringLiteral("comment-dialog"));
        keys({QStringLiteral("Tab"), QStringLiteral("space"), QStringLiteral("shift+Tab"), QStringLiteral("Return")});
        const QString expected = QString(pasted).replace(QLatin1Char('\n'), QLatin1Char(' ')).left(200);
        QTRY_COMPARE_WITH_TIMEOUT(sql(database, QStringLiteral("SELECT Comment FROM EvidenceMeta;")), expected, 60000);
        QCOMPARE(count(QStringLiteral("Event_Description = 'User pressed Screenshot'")), 1);
        QCOMPARE(TestSupport::runProgram(QStringLiteral("/usr/bin/jq"),
                                         {QStringLiteral("-e"),
                                          QStringLiteral(".configuration.general.ask4comment == false"),
                                          browser.appData() + QStringLiteral("/config/config.json")},
                                         QProcessEnvironment::systemEnvironment(), 10000),
                 0);
        QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::middleIsDark(m_display.grab(window)), 30000);

        // The Options menu, reached in one glide from the left monitor across
        // the window's margin: it opens on the button's outer edge and stays
        // open on the way to its icon.
        m_display.glide(window, QPoint(-300, OptionsButton.y()), OptionsButtonEdge);
        QVERIFY2(QTest::qWaitFor([&] { return optionsMenuShown(window); }, 5000),
                 "the Options menu with the pointer on the button's outer edge");
        m_display.glide(window, OptionsButtonEdge, OptionsButton);
        const bool optionsOpen = QTest::qWaitFor([&] { return optionsMenuShown(window); }, 5000);
        saveScreenshot(window, QStringLiteral("options-menu"));
        QVERIFY2(optionsOpen, "the Options menu with the pointer on its icon");
        // Clicks on each rail button once its entry has opened the menu.
        const QString optionsClicks =
            RailClicks::check(m_display, window, OptionsButton, [&] { return optionsMenuShown(window); });
        saveScreenshot(window, QStringLiteral("options-menu-clicked"));
        QVERIFY2(optionsClicks.isEmpty(), qPrintable(QStringLiteral("Options menu: ") + optionsClicks));
        QVERIFY(openCaptureMenu(window));
        const QString captureClicks =
            RailClicks::check(m_display, window, CaptureButton, [&] { return captureMenuShown(window); });
        saveScreenshot(window, QStringLiteral("capture-menu-clicked"));
        QVERIFY2(captureClicks.isEmpty(), qPrintable(QStringLiteral("capture menu: ") + captureClicks));
        moveTo(window, OffTheMenu);
        QVERIFY2(QTest::qWaitFor([&] { return !optionsMenuShown(window); }, 10000), "the Options menu closed");

        // The capture menu from the rail; its video row checks the page.
        QVERIFY(openCaptureMenu(window));
        saveScreenshot(window, QStringLiteral("capture-menu"));
        clickAt(window, menuRow(6));
        QTRY_VERIFY_WITH_TIMEOUT(count(QStringLiteral("Event_Description LIKE 'User pressed check video%'")) == 1,
                                 20000);
        saveScreenshot(window, QStringLiteral("capture-menu-video-checking"));
        // Once the check has found the video the row downloads it (no comment is asked any more).
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (count(QStringLiteral("Event_Description LIKE 'User pressed download video%'")) == 1)
                    return true;
                // Not while the check or the download holds the rail back.
                moveTo(window, OffTheMenu);
                if (!captureButtonEnabled(window) || !openCaptureMenu(window))
                    return false;
                clickAt(window, menuRow(6));
                return false;
            },
            120000));
        saveScreenshot(window, QStringLiteral("video-download-progress"));
        // Escape while the download's pop-up is open.
        QVERIFY(QTest::qWaitFor([&] { return videoCancelShown(window); }, 30000));
        keys({QStringLiteral("Escape")});
        saveScreenshot(window, QStringLiteral("video-download-progress-after-escape"));
        // Its Cancel stops the download and is audited once.
        clickAt(window, VideoCancelButton);
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("video_evidence_cancel_requested"), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(browser.log().count("video_evidence_cancel_requested") == 1, 30000);

        // A region drawn on the page and taken as evidence; no comment is asked.
        const QString regionShots = QStringLiteral("SELECT count(*) FROM Evidence WHERE Type LIKE '%egion%';");
        QVERIFY(QTest::qWaitFor(
            [&] {
                keys({QStringLiteral("ctrl+alt+r")});
                return count(QStringLiteral("Event_Description = 'User pressed Manual Screenshot'")) == 1;
            },
            60000));
        moveTo(window, QPoint(700, 400));
        m_display.xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
        moveTo(window, QPoint(800, 450));
        moveTo(window, QPoint(900, 500));
        m_display.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        keys({QStringLiteral("Escape"), QStringLiteral("Return")});
        moveTo(window, QPoint(1000, 600));
        // The finished region's 2 px yellow border along its left edge.
        QVERIFY(QTest::qWaitFor(
            [&] {
                const QColor border = m_display.grab(window).pixelColor(700, 450);
                return border.red() > 0xE0 && border.green() > 0xB0 && border.blue() < 0x40;
            },
            20000));
        saveScreenshot(window, QStringLiteral("region-selector"));
        // Take Evidence, the third button of the toolbar above the region.
        clickAt(window, QPoint(788, 380));
        QTRY_COMPARE_WITH_TIMEOUT(sql(database, regionShots).toInt(), 1, 60000);

        // A renderer ended with SIGKILL brings one crash notice; OK closes it
        // and the next crash opens it again. Reload brings a renderer back.
        QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::middleIsDark(m_display.grab(window)), 30000);
        // The region's capture has ended first.
        QVERIFY(QTest::qWaitFor([&] { return captureButtonEnabled(window); }, 60000));
        crashRenderersAndDismiss(browser, window, QStringLiteral("renderer-crash-notice"));
        clickAt(window, ReloadButton);
        QTRY_VERIFY_WITH_TIMEOUT(!rendererProcesses(browser.process.processId()).isEmpty(), 30000);
        crashRenderersAndDismiss(browser, window, QString());

        // The web archive panel searches the page at once; the stand-in's
        // archive answers with an error, which the chain of custody names
        // after the search's own row, and so does the errors file.
        QVERIFY(QTest::qWaitFor([&] { return captureButtonEnabled(window); }, 60000));
        QVERIFY(QTest::qWaitFor(
            [&] {
                m_display.glide(window, OffTheMenu, OptionsButton);
                if (!QTest::qWaitFor([&] { return optionsMenuShown(window); }, 5000))
                    return false;
                clickAt(window, WebArchiveRow);
                return QTest::qWaitFor(
                    [&] { return count(QStringLiteral("Event_Description = 'User opened Web Archive'")) == 1; }, 5000);
            },
            60000));
        const QString failed = QStringLiteral("Event_Description LIKE 'Web archive search failed | Provider: Wayback "
                                              "Machine | Original URL: %1 | Reason: Wayback Machine answered with "
                                              "HTTP status 500%' AND Event_Type = 'Exception'")
                                   .arg(videoPage);
        QTRY_COMPARE_WITH_TIMEOUT(count(failed), 1, 30000);
        saveScreenshot(window, QStringLiteral("web-archive-error"));
        QVERIFY(count(QStringLiteral("Event_Description LIKE 'User searched Wayback Machine | %'")) == 1);
        const QString told =
            sql(database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE %1;").arg(failed));
        const QByteArray errorLines =
            TestSupport::readBytes(browser.acquisitionFolder() + QLatin1Char('/') +
                                   QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral(".errors.txt"));
        QVERIFY2(errorLines.split('\n').contains(told.toUtf8()), errorLines.constData());

        // The window manager's close ends the session. Sealed and read back:
        // the removal rows of the cancelled video download's files, the
        // region's files and each page source kept while browsing (its row
        // names the file with its digest) agree with the archive, and the
        // check verifies.
        int exitCode = -1;
        for (int attempt = 0; attempt < 10 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
            exitCode = browser.waitForExit(12000);
        }
        QCOMPARE(exitCode, 0);
        const QStringList sources =
            QDir(browser.acquisitionFolder() + QStringLiteral("/Pages-Source-Code")).entryList(QDir::Files);
        QVERIFY(!sources.isEmpty());
        QCOMPARE(count(QStringLiteral("Event_Description = 'Page source saved' AND Evidence_Filename LIKE "
                                      "'/Pages-Source-Code/%' AND length(Evidence_Hash_SHA2_256) = 64")),
                 int(sources.size()));
        QTemporaryDir scratch;
        const QStringList disagree = SealedRecords::sealAndReadBack(
            browser.acquisitionFolder(), QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaptureProgram)
#include "tst_capture_program.moc"

// The autoscroll and crawl of the real acquisition browser on an X server of
// its own with openbox, driven with real keys and pointer clicks over a
// loopback site that the browser reaches as alpha.co.uk, beta.co.uk and
// other.test (host-resolver rules): Ctrl+Alt+A with its options dialog gives
// one evidence and the options' user action (sqlite3); the link crawler from
// alpha.co.uk loads each page of its own site once and nothing of beta.co.uk,
// which shares its public suffix, or of the other host (the site's request
// log), with one page shot per page, its start (with its mode), each page and
// its end in the chain of custody; a crawl stopped midway with the progress
// panel's STOP ends at its next page, tells it in a notice and names it in the
// chain of custody and the errors file; the multipage crawler follows a picked
// link whose classes and text hold a carriage return through three pages.
// A click on empty space instead says that nothing was found there, and the
// chain of custody that no crawl began. Alt+F4 during an autoscroll ends the
// session in order.
// The capture engine's pauses run at the engine tests' pace (a setting); the
// browser is drawn by the software scene graph.
// Screenshots of each state go to test-output/ for a person to look at.

#include "core/services/ServiceSettings.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/support/CapturePace.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SoftwareSceneGraph.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/X11TestSupport.h"

#include <QImage>
#include <QScopeGuard>

namespace {

// The top-left of the page in the full-screen window (the A4 area starts at
// x 199, the rail is 100 px wide, the tab bar above the page).
QPoint pageLink()
{
    return QPoint(460, 130);
}

// The progress panel's STOP, at the end of the panel over the chain of
// custody's box at the foot of the full-screen window.
QPoint progressStop()
{
    return QPoint(1647, 1012);
}

// Beside the page in the full-screen window, where the pointer hovers nothing
// (a choice's tool tip, yellow-framed, would cover a dialog's buttons).
QPoint besideThePage()
{
    return QPoint(1850, 540);
}

bool yellow(const QColor& colour)
{
    return colour.red() > 0xE0 && colour.green() > 0xB0 && colour.green() < 0xE0 && colour.blue() < 0x40;
}

// The centre of the lowest yellow-filled button in the middle of the window
// (a dialog's primary button), or a null point.
QPoint primaryButton(const QImage& shot)
{
    for (int y = qMin(shot.height() - 1, 850); y > 200; --y) {
        int run = 0;
        for (int x = 500; x < qMin(shot.width(), 1420); ++x) {
            run = yellow(shot.pixelColor(x, y)) ? run + 1 : 0;
            if (run == 60)
                return QPoint(x - 10, y - 12);
        }
    }
    return QPoint();
}

} // namespace

class TestAutoscrollProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    QTemporaryDir m_folder;
    LoopbackSite m_site;
    QString m_output;

    QString requestLog() const { return QString::fromUtf8(TestSupport::readBytes(m_folder.filePath("log"))); }

    void saveScreenshot(const QString& window, const QString& name)
    {
        m_display.saveScreenshot(window, m_output, name);
    }

    // The primary button of the dialog that opens, once it stays in place in
    // two grabs in a row (an opening dialog moves in), or a null point.
    QPoint settledPrimaryButton(const QString& window)
    {
        QPoint last;
        QPoint button;
        const bool settled = TestSupport::pollUntil(
            [&] {
                const QPoint found = primaryButton(m_display.grab(window));
                if (!found.isNull() && found == last)
                    button = found;
                last = found;
                return !button.isNull();
            },
            20000);
        return settled ? button : QPoint();
    }

    // Clicks the primary button of the dialog that opens.
    bool clickPrimary(const QString& window, const QString& screenshot)
    {
        const QPoint button = settledPrimaryButton(window);
        saveScreenshot(window, screenshot);
        if (button.isNull())
            return false;
        // A press while the dialog was still being shown can be lost: pressed
        // again while the button stays.
        return TestSupport::pollUntil(
            [&] {
                m_display.clickAt(window, button);
                return TestSupport::pollUntil([&] { return primaryButton(m_display.grab(window)) != button; }, 5000);
            },
            30000);
    }

    // Starts the browser's session on alpha.co.uk/long, the site reached under
    // its three names, with the capture engine's pauses at the engine tests'
    // pace, asking for evidence comments or not; returns once the acquisition
    // has its folder.
    void startSession(BrowserHarness& browser, bool askForComment = false)
    {
        browser.writeSessionConfiguration(QStringLiteral("http://alpha.co.uk/long"), askForComment);
        QVERIFY(browser.startServices());
        QVERIFY(browser.addServiceSettings(
            {{QLatin1String(ServiceSettings::CapturePauseDivisor), QString::number(CapturePace::Pace)}}));
        QVERIFY(browser.listen());
        const QString port = QString::number(m_site.port());
        browser.environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                                   QStringLiteral("--disable-gpu \"--host-resolver-rules=MAP alpha.co.uk 127.0.0.1:%1,"
                                                  "MAP beta.co.uk 127.0.0.1:%1,MAP other.test 127.0.0.1:%1\"")
                                       .arg(port));
        TestSupport::useSoftwareSceneGraph(browser.environment);
        browser.useDisplay(m_display.name());
        browser.start();
        QVERIFY2(browser.continueStartup(), browser.log().constData());
        QUORVEX_POLL_VERIFY(!browser.acquisitionFolder().isEmpty(), 60000);
    }

    // The browser's window, once it is full screen.
    void fullScreenWindow(BrowserHarness& browser, QString* window)
    {
        QUORVEX_POLL_VERIFY(
            !(*window = m_display.window(browser.process.processId(), QStringLiteral("^QUORVEX$"))).isEmpty(), 20000);
        QUORVEX_POLL_VERIFY(m_display.windowState(*window).contains("_NET_WM_STATE_FULLSCREEN"), 20000);
    }

    // Clicks the link at the top of the page until the page it leads to has
    // loaded (a click while the window is busy does nothing).
    template <typename Loaded> bool followPageLink(const QString& window, const Loaded& loaded, const QString& path)
    {
        return TestSupport::pollUntil(
            [&] {
                m_display.clickAt(window, pageLink());
                return TestSupport::pollUntil([&] { return loaded(path) >= 1; }, 5000);
            },
            90000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_display.start());
        QVERIFY(m_site.start(QStringLiteral("capture/crawl-site.py"), {m_folder.filePath(QStringLiteral("log"))}));
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/autoscroll-window");
        QDir().mkpath(m_output);
    }

    void autoscrollAndCrawl()
    {
        BrowserHarness browser;
        const auto keepLog = qScopeGuard([&] {
            TestSupport::writeBytes(m_output + QStringLiteral("/autoscroll-session-browser-log.txt"), browser.log());
        });
        startSession(browser);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        const auto count = [&database](const QString& table, const QString& where) {
            return SqliteProgram::runAfterWrites(database,
                                                 QStringLiteral("SELECT count(*) FROM %1 WHERE %2;").arg(table, where))
                .toInt();
        };
        // The evidences taken (each has a row per file).
        const auto evidences = [&database] {
            return SqliteProgram::runAfterWrites(database,
                                                 QStringLiteral("SELECT count(DISTINCT Evidence_ID) FROM Evidence;"))
                .toInt();
        };
        const auto loaded = [&](const QString& path) {
            return count(
                QStringLiteral("ChainOfCustody"),
                QStringLiteral("Event_Description = 'Page load succeeded' AND URL = 'http://alpha.co.uk%1'").arg(path));
        };
        QUORVEX_POLL_VERIFY(loaded(QStringLiteral("/long")) >= 1, 90000);
        QString window;
        fullScreenWindow(browser, &window);
        if (QTest::currentTestFailed())
            return;

        // Ctrl+Alt+A: the options, then one evidence and the recorded options.
        m_display.keys({QStringLiteral("ctrl+alt+a")}, 80);
        QVERIFY(clickPrimary(window, QStringLiteral("page-autoscroll-options")));
        QUORVEX_POLL_COMPARE(
            count(QStringLiteral("ChainOfCustody"),
                  QStringLiteral("Event_Description LIKE 'Autoscroll options selected: Mode: Page; Scroll only: No; "
                                 "Page shots: Yes; Source code: Yes;%'")),
            1, 20000);
        // Sealed evidences: the package is saved when an evidence is complete.
        const auto sealed = [&] {
            return count(QStringLiteral("ChainOfCustody"),
                         QStringLiteral("Event_Description = 'Evidence package saved'"));
        };
        QUORVEX_POLL_COMPARE(sealed(), 1, 300000);
        QCOMPARE(evidences(), 1);
        saveScreenshot(window, QStringLiteral("page-autoscroll-done"));

        // The link crawler from alpha.co.uk: its own five pages, each once.
        QVERIFY(followPageLink(window, loaded, QStringLiteral("/start")));
        m_display.keys({QStringLiteral("ctrl+alt+w")}, 80);
        QVERIFY(clickPrimary(window, QStringLiteral("crawler-options")));
        QUORVEX_POLL_COMPARE(sealed(), 7, 600000);
        QCOMPARE(evidences(), 7);
        saveScreenshot(window, QStringLiteral("crawl-done"));
        const QString log = requestLog();
        for (const QString& path : {QStringLiteral("/start"), QStringLiteral("/p1"), QStringLiteral("/p2"),
                                    QStringLiteral("/p3"), QStringLiteral("/p4"), QStringLiteral("/p5?x=1")})
            QCOMPARE(log.count(QStringLiteral("alpha.co.uk %1\n").arg(path)), 1);
        QVERIFY2(!log.contains(QStringLiteral("beta.co.uk")) && !log.contains(QStringLiteral("other.test")),
                 qPrintable(log));
        // Its course: the start with its mode and links, a row of each page's
        // evidence in order, the end with the pages it took.
        const auto rows = [&database](const QString& where) {
            return SqliteProgram::runAfterWrites(
                       database,
                       QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE %1 ORDER BY ID;").arg(where))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QCOMPARE(rows(QStringLiteral("Event_Description LIKE 'Web crawl started%'")),
                 QStringList{QStringLiteral("Web crawl started: mode: Crawler; start page: http://alpha.co.uk/start; "
                                            "links of the same site to visit: 5")});
        const QStringList pageRows = rows(QStringLiteral("Event_Description LIKE 'Web crawl page%'"));
        const QStringList crawled =
            SqliteProgram::runAfterWrites(database, QStringLiteral("SELECT DISTINCT Evidence_ID FROM Evidence ORDER BY "
                                                                   "Evidence_ID LIMIT 6 OFFSET 1;"))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(crawled.size(), 6);
        QStringList expectedPages;
        for (int n = 0; n < crawled.size(); ++n)
            expectedPages
                << QStringLiteral("Web crawl page %1 (Crawler) captured as evidence %2").arg(n + 1).arg(crawled.at(n));
        QCOMPARE(pageRows, expectedPages);
        QCOMPARE(rows(QStringLiteral("Event_Description LIKE 'Web crawl ended%'")),
                 QStringList{QStringLiteral("Web crawl ended: mode: Crawler; pages captured: 6; no page was left to "
                                            "visit.")});

        // A crawl from /p5, the page shown now, whose links lead to five pages
        // of its site (/next?n=1 first, then /q1 ... /q4), stopped midway: it
        // ends at its next page, says so in a notice, and its end row, also in
        // the errors file, names the stop.
        QVERIFY(TestSupport::pollUntil([&] { return primaryButton(m_display.grab(window)).isNull(); }, 20000));
        m_display.moveTo(window, besideThePage());
        m_display.keys({QStringLiteral("ctrl+alt+w")}, 80);
        QVERIFY(clickPrimary(window, QStringLiteral("crawler-options-to-stop")));
        QUORVEX_POLL_COMPARE(sealed(), 9, 600000);
        const auto interrupted = [&] {
            return count(QStringLiteral("ChainOfCustody"),
                         QStringLiteral("Event_Description = 'Crawler interrupted by the user'"));
        };
        QVERIFY(TestSupport::pollUntil(
            [&] {
                m_display.clickAt(window, progressStop());
                return TestSupport::pollUntil([&] { return interrupted() == 1; }, 2000);
            },
            60000));
        saveScreenshot(window, QStringLiteral("crawl-stopping"));
        QVERIFY(clickPrimary(window, QStringLiteral("crawl-stopped-notice")));
        QCOMPARE(interrupted(), 1);
        const QStringList stoppedEnd = rows(QStringLiteral("Event_Description LIKE 'Web crawl ended%' AND "
                                                           "Event_Type = 'Exception'"));
        QCOMPARE(stoppedEnd.size(), 1);
        const int taken = int(rows(QStringLiteral("Event_Description LIKE 'Web crawl page%'")).size()) - 6;
        QVERIFY2(taken >= 2 && taken < 6, qPrintable(QString::number(taken)));
        QCOMPARE(stoppedEnd.first(), QStringLiteral("Web crawl ended: mode: Crawler; pages captured: %1; it was "
                                                    "stopped by the user; the pages after it were not visited.")
                                         .arg(taken));
        QVERIFY2(TestSupport::readBytes(browser.acquisitionFolder() + QLatin1Char('/') +
                                        QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral(".errors.txt"))
                     .split('\n')
                     .contains(stoppedEnd.first().toUtf8()),
                 qPrintable(stoppedEnd.first()));

        // The multipage crawler: nothing under the pointer first, then the link.
        // The stopped crawl ended on one of /p5's pages, whose link leads to
        // /next?n=1, which that crawl loaded once already.
        const int firstPageLoads = loaded(QStringLiteral("/next?n=1"));
        QVERIFY(followPageLink(
            window, [&](const QString& path) { return loaded(path) - firstPageLoads; }, QStringLiteral("/next?n=1")));
        const auto multipageCrawl = [&](const QString& screenshot) {
            // No other dialog's button is left in the middle.
            QVERIFY(TestSupport::pollUntil([&] { return primaryButton(m_display.grab(window)).isNull(); }, 20000));
            m_display.moveTo(window, besideThePage());
            m_display.keys({QStringLiteral("ctrl+alt+w")}, 80);
            const QPoint ok = settledPrimaryButton(window);
            QVERIFY(!ok.isNull());
            // "Multipage Sites Crawler", the second choice, above the buttons.
            m_display.clickAt(window, ok + QPoint(-35, -91));
            m_display.moveTo(window, besideThePage());
            saveScreenshot(window, screenshot);
            m_display.clickAt(window, ok);
        };
        multipageCrawl(QStringLiteral("crawler-options-multipage"));
        m_display.clickAt(window, QPoint(1200, 600));
        QVERIFY(clickPrimary(window, QStringLiteral("picker-found-nothing")));
        // The custody says that no crawl began, right after the button's row.
        QUORVEX_POLL_COMPARE(rows(QStringLiteral("Event_Description LIKE 'Web crawl not started:%'")),
                             QStringList{QStringLiteral("Web crawl not started: no element with a class to click was "
                                                        "found under the mouse pointer.")},
                             20000);
        const QStringList lastTwo = rows(QStringLiteral("Event_Description IN ('User pressed Web Crawler', "
                                                        "'Web crawl not started: no element with a class to click was "
                                                        "found under the mouse pointer.')"));
        QVERIFY2(lastTwo.size() >= 2 && lastTwo.last().startsWith(QLatin1String("Web crawl not started")) &&
                     lastTwo.at(lastTwo.size() - 2) == QLatin1String("User pressed Web Crawler"),
                 qPrintable(lastTwo.join(QLatin1Char('\n'))));
        multipageCrawl(QStringLiteral("crawler-options-multipage-again"));
        const int sealedBefore = sealed();
        m_display.clickAt(window, pageLink());
        // Page 2 is still loading when the crawler's wait ends: the step waits for it.
        QUORVEX_POLL_COMPARE(sealed(), sealedBefore + 3, 600000);
        QUORVEX_POLL_COMPARE(rows(QStringLiteral("Event_Description LIKE 'Web crawl ended: mode: Multipage%'")),
                             QStringList{QStringLiteral("Web crawl ended: mode: Multipage Sites Crawler; pages "
                                                        "captured: 3; no further page was found.")},
                             60000);
        saveScreenshot(window, QStringLiteral("multipage-done"));
        const QString pages = requestLog();
        for (const QString& path : {QStringLiteral("/next?n=2"), QStringLiteral("/next?n=3")})
            QCOMPARE(pages.count(QStringLiteral("alpha.co.uk %1\n").arg(path)), 1);
    }

    // Alt+F4 while the page autoscroll runs, or while its evidence comment is
    // asked for: the session ends in order, a cut capture told, and every
    // pop-up of the view (the capture's progress, the comment) goes while the
    // view is whole, before the engine takes it apart (their handlers once
    // read the view's names of null then). The harness fails on a script
    // error of the log.
    void windowClosedDuringACapture_data()
    {
        QTest::addColumn<bool>("askForComment");
        QTest::newRow("the autoscroll runs") << false;
        QTest::newRow("its comment is asked for") << true;
    }

    void windowClosedDuringACapture()
    {
        QFETCH(bool, askForComment);
        BrowserHarness browser;
        const auto keepLog = qScopeGuard([&] {
            TestSupport::writeBytes(m_output + QStringLiteral("/closed-during-capture-browser-log.txt"), browser.log());
        });
        startSession(browser, askForComment);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        const auto rows = [&database](const QString& where) {
            return SqliteProgram::runAfterWrites(
                       database,
                       QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE %1 ORDER BY ID;").arg(where))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        QUORVEX_POLL_VERIFY(!rows(QStringLiteral("Event_Description = 'Page load succeeded'")).isEmpty(), 90000);
        QString window;
        fullScreenWindow(browser, &window);
        if (QTest::currentTestFailed())
            return;

        // The pointer off the dialogs' buttons: a hovered one is drawn lighter.
        m_display.moveTo(window, besideThePage());
        m_display.keys({QStringLiteral("ctrl+alt+a")}, 80);
        QVERIFY(clickPrimary(window, QStringLiteral("capture-to-close-options")));
        m_display.moveTo(window, besideThePage());
        if (askForComment)
            QVERIFY2(!settledPrimaryButton(window).isNull(), "the evidence comment was not asked for");
        else
            QUORVEX_POLL_VERIFY(browser.log().contains("ElementAutoscroll stage progress-opened"), 60000);
        saveScreenshot(window,
                       askForComment ? QStringLiteral("comment-to-close") : QStringLiteral("autoscroll-to-close"));
        m_display.keys({QStringLiteral("alt+F4")}, 80);
        QCOMPARE(browser.waitForExit(120000), 0);
        const QStringList all = rows(QStringLiteral("1 = 1"));
        QCOMPARE(all.value(all.size() - 1), QStringLiteral("Session Closed"));
        // A capture cut off by the window's close is told before the session's last row.
        QCOMPARE(rows(QStringLiteral("Event_Description LIKE 'Capture Error:%acquisition window was closed%'")).size(),
                 askForComment ? 0 : 1);
        if (!askForComment) {
            const QByteArray log = browser.log();
            QVERIFY2(log.contains("ElementAutoscroll stage progress-closed"), log.right(6000).constData());
        }
    }
};

QTEST_MAIN(TestAutoscrollProgram)
#include "tst_autoscroll_program.moc"

// The real acquisition browser on an X server of its own with two monitors and
// openbox, its connection routed through tinyproxy, the right monitor its
// acquisition screen, driven with real keys and clicks: the connection strip
// until the route works (Close before that ends with 78, Retry once tinyproxy
// runs completes the handshake), the full-screen lock, the automatic test
// screenshot of the page, typed addresses, the chain of custody read with
// sqlite3, per-domain JavaScript, refused printing, a flooding console
// message, a link's and a script's new windows, a link opened from its menu and
// the investigator's new tab with their rows in the chain of custody (and in
// its activity files, once the session ended), no rows of the blank pages that
// the program opens of its own but those of one a page goes to, closing tabs
// (one while its page source is taken), and the end through the window manager.
// Screenshots of each state go to test-output/ for a person to look at.

#include "tests/browser/startup/BrowserHarness.h"
#include "tests/core/network/LoopbackProxy.h"
#include "tests/support/FixtureHost.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/PolledWait.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

const QRect AcquisitionScreen(1920, 0, 1920, 1080);
// Where the view lays things out on a 1920 x 1080 window: its A4 area is
// 1520 px wide from x 199; the rail is 100 px, the header 20 px, a tab bar 39 px.
// Retry stands after Close at the panel's end.
const QPoint RetryButton(1647, 1012);
const QPoint GoToAddressButton(417, 39);
const QPoint PageOrigin(299, 59);
// Where "Open Link in New Tab" lies in the page's menu, from the pointer that opened it.
const QPoint OpenLinkEntry(78, 120);

// The acquisition window of the process, or empty.
QString acquisitionWindow(const OwnDisplay& display, qint64 pid)
{
    const QStringList found = display.windows(pid, QStringLiteral("^QUORVEX$"));
    return found.isEmpty() ? QString() : found.first();
}

QString sql(const QString& database, const QString& statement)
{
    return SqliteProgram::runAfterWrites(database, statement);
}

} // namespace

class TestAcquisitionWindowProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    QTemporaryDir m_folder;
    LoopbackSite m_site;
    QString m_output;

    QString siteLog() const { return m_folder.filePath(QStringLiteral("site.log")); }
    QString page(const QString& path, const QString& host = QStringLiteral("127.0.0.1")) const
    {
        return QStringLiteral("http://%1:%2%3").arg(host).arg(m_site.port()).arg(path);
    }

    // A session routed through an HTTP proxy at the port, on the right monitor,
    // its services reached by the fixture host name (so through the proxy).
    bool prepare(BrowserHarness& browser, quint16 proxyPort)
    {
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}},
                        {QStringLiteral("proxy"), QJsonObject{{QStringLiteral("enabled"), true},
                                                              {QStringLiteral("ip"), QStringLiteral("127.0.0.1")},
                                                              {QStringLiteral("port"), QString::number(proxyPort)},
                                                              {QStringLiteral("type"), QStringLiteral("HTTP")}}},
                        {QStringLiteral("browser.general"),
                         QJsonObject{{QStringLiteral("initialpage"), page(QStringLiteral("/tab?n=1"))}}},
                        {QStringLiteral("auto.test"),
                         QJsonObject{{QStringLiteral("enabled"), true},
                                     {QStringLiteral("urls"), QJsonArray{page(QStringLiteral("/tab?n=0"))}}}}});
        QFile domains(browser.appData() + QStringLiteral("/config/domains_settings.json"));
        if (!domains.open(QIODevice::WriteOnly))
            return false;
        domains.write(
            QJsonDocument(QJsonObject{{QStringLiteral("domains"),
                                       QJsonArray{QJsonObject{{TestSupport::FixtureHost,
                                                               QJsonObject{{QStringLiteral("js.disabled"), true}}}}}}})
                .toJson());
        domains.close();
        if (!browser.startServices())
            return false;
        browser.useContentServer(
            browser.standin.url().toString().replace(QStringLiteral("127.0.0.1"), TestSupport::FixtureHost) +
            QStringLiteral("%1/"));
        if (!browser.listen())
            return false;
        browser.useDisplay(m_display.name());
        browser.start();
        return browser.process.state() == QProcess::Running;
    }

    // The window, once the start-up check has failed for the first time.
    QString waitForConnectionError(BrowserHarness& browser)
    {
        if (!QTest::qWaitFor([&] { return browser.logContains("Acquisition startup services unavailable:"); }, 90000))
            return QString();
        QString window;
        if (!QTest::qWaitFor(
                [&] { return !(window = acquisitionWindow(m_display, browser.process.processId())).isEmpty(); }, 30000))
            qWarning() << "the acquisition window did not show";
        return window;
    }

    QRect frame(const QString& window) const
    {
        QRect result;
        const QString info =
            QString::fromLatin1(m_display.run(QStringLiteral("/usr/bin/xwininfo"), {QStringLiteral("-id"), window}));
        const auto field = [&info](const char* name) {
            const QRegularExpressionMatch match =
                QRegularExpression(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name))).match(info);
            return match.hasMatch() ? match.captured(1).toInt() : -1;
        };
        result.setRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
        return result;
    }

    void saveScreenshot(const QString& window, const QString& name)
    {
        m_display.saveScreenshot(window, m_output, name);
    }
    void clickAt(const QString& window, QPoint point) { m_display.clickAt(window, point); }
    void keys(const QStringList& sequence) { m_display.keys(sequence, 60); }

    // Opens the address dialog of the tab bar's go button (it darkens the
    // middle of the light page); false when it did not show.
    bool openAddressDialog(const QString& window)
    {
        clickAt(window, GoToAddressButton);
        return QTest::qWaitFor([&] { return TestSupport::middleIsDark(m_display.grab(window)); }, 20000);
    }

    // Waits until the dialog over the light page has gone.
    bool waitForDialogClosed(const QString& window)
    {
        return QTest::qWaitFor([&] { return !TestSupport::middleIsDark(m_display.grab(window)); }, 20000);
    }

    // Types an address into the address dialog open over the page, which
    // closes: the dialog opens with the keyboard in its field and the current
    // address selected, which the typed one replaces.
    void typeIntoDialog(const QString& window, const QString& address)
    {
        m_display.xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("15"), address});
        keys({QStringLiteral("Return")});
        QVERIFY(waitForDialogClosed(window));
    }

    // Types an address into the address dialog of the go button.
    void typeAddress(const QString& window, const QString& address)
    {
        QVERIFY(openAddressDialog(window));
        typeIntoDialog(window, address);
    }

private slots:
    void initTestCase()
    {
        QString error;
        if (!TestSupport::mapFixtureHost(&error))
            QSKIP(qPrintable(error));
        QVERIFY(m_display.start());
        QVERIFY(m_site.start(QStringLiteral("acquisition/acquisition-site.py"), {siteLog()}));
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/acquisition-window");
        QDir().mkpath(m_output);
    }

    // Before the check succeeds the investigator may give up: exit code 78.
    void closeBeforeTheRouteWorksEndsWith78()
    {
        BrowserHarness browser;
        QVERIFY(prepare(browser, TestSupport::freePort()));
        const QString window = waitForConnectionError(browser);
        QVERIFY2(!window.isEmpty(), browser.log().constData());
        // The window manager moves the window before it names the state: both are waited for.
        QTRY_VERIFY_WITH_TIMEOUT(frame(window) == AcquisitionScreen &&
                                     m_display.windowState(window).contains("_NET_WM_STATE_FULLSCREEN"),
                                 10000);
        saveScreenshot(window, QStringLiteral("connection-error"));
        int exitCode = -1;
        for (int attempt = 0; attempt < 10 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
            exitCode = browser.waitForExit(3000);
        }
        QCOMPARE(exitCode, 78);
        QVERIFY(browser.logContains("Acquisition cancelled before startup."));
        QVERIFY(browser.acquisitionFolder().isEmpty());
    }

    // One session, from the failed route to the end through the window manager.
    void routedSessionIsBrowsedAndRecorded()
    {
        BrowserHarness browser;
        // The program's log stays for a person to read.
        const auto keepLog = qScopeGuard([&] {
            TestSupport::writeBytes(m_output + QStringLiteral("/routed-session-browser-log.txt"), browser.log());
        });
        LoopbackProxy proxy;
        const quint16 proxyPort = TestSupport::freePort();
        QVERIFY(prepare(browser, proxyPort));
        QString window = waitForConnectionError(browser);
        QVERIFY2(!window.isEmpty(), browser.log().constData());
        QTRY_COMPARE_WITH_TIMEOUT(frame(window), AcquisitionScreen, 10000);
        QVERIFY(!browser.server.hasPendingConnections());

        // The route works now: Retry completes the check and the handshake.
        QString error;
        QVERIFY2(proxy.start(&error, proxyPort), qPrintable(error));
        clickAt(window, RetryButton);
        QVERIFY2(browser.server.waitForNewConnection(60000), browser.log().constData());
        QLocalSocket* socket = browser.server.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine() || socket->waitForReadyRead(100), 20000);
        QVERIFY(socket->readLine().startsWith("READY "));
        socket->write("CONTINUE\n");
        socket->flush();
        // The route carried the start-up check.
        QVERIFY2(proxy.log().contains("GET http://"), proxy.log().constData());

        QTRY_VERIFY_WITH_TIMEOUT(!browser.acquisitionFolder().isEmpty(), 60000);
        const QString folder = browser.acquisitionFolder();
        const QString database =
            folder + QLatin1Char('/') + QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral("-DB.sqlite");
        const auto count = [&database](const QString& where) {
            return sql(database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE %1;").arg(where)).toInt();
        };
        const auto loads = [&count](const QString& url) {
            return count(QStringLiteral("Event_Description = 'Page load succeeded' AND URL = '%1'").arg(url));
        };

        // The view attached: full screen on the acquisition screen, off the
        // task bar and pager; the test page is taken as a screenshot of the
        // window, then the first page opens, each once.
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/tab?n=1"))) == 1, 90000);
        QVERIFY(TestSupport::pollUntil(
            [&] { return !(window = acquisitionWindow(m_display, browser.process.processId())).isEmpty(); }, 20000));
        // The skip states come with the window's mapping, the full screen state
        // with the window manager's own move: each is waited for.
        QByteArray state;
        QTRY_VERIFY2_WITH_TIMEOUT((state = m_display.windowState(window)).contains("_NET_WM_STATE_SKIP_PAGER") &&
                                      state.contains("_NET_WM_STATE_SKIP_TASKBAR") &&
                                      state.contains("_NET_WM_STATE_FULLSCREEN"),
                                  state.constData(), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(frame(window), AcquisitionScreen, 10000);
        QCOMPARE(loads(page(QStringLiteral("/tab?n=0"))), 1);
        saveScreenshot(window, QStringLiteral("first-page"));

        // Taken out of full screen by the window manager, it is back at once.
        m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), window,
                                                          QStringLiteral("-b"), QStringLiteral("remove,fullscreen")});
        QElapsedTimer clock;
        clock.start();
        // A busy machine may hold the program's answer back; the wait names what
        // it waited on and what the program wrote meanwhile.
        QTRY_VERIFY2_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_FULLSCREEN"),
                                  qPrintable(QStringLiteral("full screen again after %1 ms: %2\n%3")
                                                 .arg(clock.elapsed())
                                                 .arg(QString::fromLatin1(m_display.windowState(window)),
                                                      QString::fromUtf8(browser.log().right(4000)))),
                                  20000);
        QVERIFY2(clock.elapsed() < 1000 || frame(window) == AcquisitionScreen, "restored within a second");
        QTRY_COMPARE_WITH_TIMEOUT(frame(window), AcquisitionScreen, 10000);

        // The test run's screenshot: of the page alone, none of the window's own
        // header, rail, tab bar, notices or chain of custody.
        const QString evidenceId =
            sql(database, QStringLiteral("SELECT Evidence_ID FROM Evidence WHERE Type = 'Screenshot' "
                                         "LIMIT 1;"));
        QVERIFY2(!evidenceId.isEmpty(), qPrintable(sql(database, "SELECT * FROM Evidence;")));
        // Its image, from the sealed evidence archive.
        QDirIterator archives(folder, {evidenceId + QStringLiteral("*archive.zip")}, QDir::Files,
                              QDirIterator::Subdirectories);
        QVERIFY(archives.hasNext());
        const QString unpacked = m_folder.filePath(QStringLiteral("evidence"));
        QCOMPARE(TestSupport::runProgram(
                     QStringLiteral("/usr/bin/7zz"),
                     {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + unpacked, archives.next()},
                     QProcessEnvironment::systemEnvironment(), 60000),
                 0);
        QDirIterator images(unpacked, {QStringLiteral("*-Screenshot*.png")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(images.hasNext());
        const QString shot = images.next();
        QFile::remove(m_output + QStringLiteral("/window-screenshot-evidence.png"));
        QFile::copy(shot, m_output + QStringLiteral("/window-screenshot-evidence.png"));
        const QImage evidence(shot);
        QVERIFY(!evidence.isNull());
        QVERIFY2(evidence.width() <= AcquisitionScreen.width() - PageOrigin.x() &&
                     evidence.height() <= AcquisitionScreen.height() - PageOrigin.y(),
                 qPrintable(QDebug::toString(evidence.size())));
        const QImage picture = evidence.convertToFormat(QImage::Format_RGB32);
        // The page's white with its black word (its edges coloured by the
        // subpixel rendering), none of the window's dark palette.
        int white = 0;
        int dark = 0;
        int palette = 0;
        const QList<QColor> rows{QColor(0x0B, 0x1B, 0x32), QColor(0x07, 0x14, 0x26), QColor(0x0A, 0x16, 0x28),
                                 QColor(0x10, 0x23, 0x3C), QColor(0x06, 0x11, 0x1F)};
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                if (colour.lightness() > 240)
                    ++white;
                else if (colour.lightness() < 80)
                    ++dark;
                for (const QColor& row : rows) {
                    if (qAbs(colour.red() - row.red()) + qAbs(colour.green() - row.green()) +
                            qAbs(colour.blue() - row.blue()) <
                        8)
                        ++palette;
                }
            }
        }
        const int pixels = picture.width() * picture.height();
        QVERIFY2(white > pixels * 99 / 100, qPrintable(QString::number(white)));
        QVERIFY(dark > 0);
        QCOMPARE(palette, 0);

        // A typed address: recorded in order, loaded, its source kept.
        const QString typed = page(QStringLiteral("/p"));
        const QString firstTyped = sql(database, QStringLiteral("SELECT max(id) FROM ChainOfCustody;"));
        const QStringList sourcesBefore =
            QDir(folder + QStringLiteral("/Pages-Source-Code")).entryList(QDir::Files, QDir::Name);
        typeAddress(window, QStringLiteral("127.0.0.1:%1/p").arg(m_site.port()));
        QTRY_VERIFY_WITH_TIMEOUT(loads(typed) == 1, 30000);
        saveScreenshot(window, QStringLiteral("typed-address"));
        QTRY_VERIFY_WITH_TIMEOUT(
            count(QStringLiteral("Event_Description = 'Page source saved' AND id > %1 AND URL = '%2'")
                      .arg(firstTyped, typed)) == 1,
            30000);
        // The earlier pages' sources may still be saved meanwhile on a loaded
        // machine: the typed page's own events are compared.
        const QStringList order =
            sql(database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE id > %1 AND "
                                         "(Event_Description = 'User pressed Go To URL' OR (URL = '%2' AND "
                                         "Event_Description IN ('User navigated to page', 'Page load succeeded', "
                                         "'Page source saved'))) ORDER BY id;")
                              .arg(firstTyped, typed))
                .split(QLatin1Char('\n'));
        QCOMPARE(order, QStringList({QStringLiteral("User pressed Go To URL"), QStringLiteral("User navigated to page"),
                                     QStringLiteral("Page load succeeded"), QStringLiteral("Page source saved")}));
        QCOMPARE(count(QStringLiteral("Event_Description = 'User navigated to page' AND URL = '%1'").arg(typed)), 1);
        // The typed page's source is a new file of the folder of page sources.
        const QStringList sourcesAfter =
            QDir(folder + QStringLiteral("/Pages-Source-Code")).entryList(QDir::Files, QDir::Name);
        QStringList typedSources;
        for (const QString& name : sourcesAfter) {
            if (!sourcesBefore.contains(name) &&
                TestSupport::readBytes(folder + QStringLiteral("/Pages-Source-Code/") + name).contains("plain page"))
                typedSources.append(name);
        }
        QCOMPARE(typedSources.size(), 1);
        QVERIFY(typedSources.first().endsWith(QLatin1String(".txt")));

        // JavaScript stays off on the domain whose settings say so.
        typeAddress(window, page(QStringLiteral("/script"), TestSupport::FixtureHost));
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/script"), TestSupport::FixtureHost)) == 1, 30000);
        typeAddress(window, page(QStringLiteral("/script")));
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/script"))) == 1, 30000);
        const auto siteRequests = [this] { return QString::fromUtf8(TestSupport::readBytes(siteLog())); };
        QTRY_VERIFY_WITH_TIMEOUT(siteRequests().contains(QLatin1String("/script-ran?host=127.0.0.1 ")), 10000);
        QVERIFY(!siteRequests().contains(QLatin1String("/script-ran?host=") + TestSupport::FixtureHost));

        // Printing is refused with a message.
        typeAddress(window, page(QStringLiteral("/print")));
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/print"))) == 1, 30000);
        clickAt(window, PageOrigin + QPoint(40, 30));
        QStringList shown;
        QUORVEX_POLL_VERIFY((shown = m_display.windows(browser.process.processId(), QStringLiteral(".*"))).size() > 1,
                            20000);
        for (const QString& other : std::as_const(shown)) {
            if (other != window)
                saveScreenshot(other, QStringLiteral("print-refused"));
        }
        keys({QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(m_display.windows(browser.process.processId(), QStringLiteral(".*")).size(), 1,
                                  10000);

        // A page's flood of a console message is one bounded log line.
        typeAddress(window, page(QStringLiteral("/console?size=1048576")));
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/console?size=1048576"))) == 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("[cut: "), 20000);
        QList<QByteArray> forged;
        for (const QByteArray& line : browser.log().split('\n')) {
            if (line.contains("forged log line"))
                forged.append(line);
        }
        QCOMPARE(forged.size(), 1);
        QVERIFY2(forged.first().size() < 4096 + 400, QByteArray::number(forged.first().size()).constData());
        QVERIFY(forged.first().contains("\\nInfo: 20261217-100000000 forged log line"));
        QVERIFY(forged.first().contains("of 1048576 characters]"));

        // A page's new window is a new current tab of its side; closing it shows
        // the tab to its left again. Each tab's opening is a row of its own,
        // before the tab's navigation: how it was opened, from which page, and
        // to which address.
        const QString opener = page(QStringLiteral("/opener"));
        const auto tabRows = [&](const QString& url) {
            return sql(database, QStringLiteral("SELECT Event_Type || ' ' || Event_Description FROM ChainOfCustody "
                                                "WHERE URL = '%1' AND (Event_Description LIKE 'Tab %' OR "
                                                "Event_Description IN ('Browser Navigation Requested', "
                                                "'Page load succeeded')) ORDER BY id;")
                                     .arg(url))
                .split(QLatin1Char('\n'));
        };
        // A tab's rows once it loaded: its opening, then its navigation and load.
        const auto opened = [](const QString& opening) {
            return QStringList{opening, QStringLiteral("Browser Browser Navigation Requested"),
                               QStringLiteral("Browser Page load succeeded")};
        };
        typeAddress(window, opener);
        QTRY_VERIFY_WITH_TIMEOUT(loads(opener) == 1, 30000);
        clickAt(window, PageOrigin + QPoint(100, 30));
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/child"))) == 1, 30000);
        saveScreenshot(window, QStringLiteral("new-window-tab"));
        const auto currentAddress = [&] {
            if (!openAddressDialog(window))
                return QStringLiteral("no address dialog");
            keys({QStringLiteral("Escape")});
            if (!waitForDialogClosed(window))
                return QStringLiteral("the address dialog stays");
            return sql(database, QStringLiteral("SELECT URL FROM ChainOfCustody WHERE Event_Description "
                                                "= 'User pressed Go To URL' ORDER BY id DESC LIMIT 1;"));
        };
        QCOMPARE(currentAddress(), page(QStringLiteral("/child")));
        // The new tab is captured as the first one is: its page has its source.
        QTRY_COMPARE_WITH_TIMEOUT(count(QStringLiteral("Event_Description = 'Page source saved' AND URL = '%1'")
                                            .arg(page(QStringLiteral("/child")))),
                                  1, 30000);
        QCOMPARE(count(QStringLiteral("Event_Description LIKE 'Tab not captured%'")), 0);
        QCOMPARE(tabRows(page(QStringLiteral("/child"))),
                 opened(QStringLiteral("Browser Tab opened by a link; opener: ") + opener));
        keys({QStringLiteral("ctrl+w")});
        QCOMPARE(currentAddress(), opener);

        // The page's script opens one too.
        const QString scripted = page(QStringLiteral("/child?by=script"));
        clickAt(window, PageOrigin + QPoint(100, 80));
        QTRY_VERIFY_WITH_TIMEOUT(loads(scripted) == 1, 30000);
        QCOMPARE(tabRows(scripted),
                 opened(QStringLiteral("Browser Tab opened by the page's script; opener: ") + opener));
        keys({QStringLiteral("ctrl+w")});
        QCOMPARE(currentAddress(), opener);

        // The link's own menu opens it in a new tab, the investigator's doing.
        const QPoint link = PageOrigin + QPoint(100, 30);
        m_display.moveTo(window, link);
        m_display.xdotool({QStringLiteral("click"), QStringLiteral("3")});
        // The menu's dark rows over the light page.
        QVERIFY2(QTest::qWaitFor(
                     [&] { return m_display.grab(window).pixelColor(link + OpenLinkEntry).lightness() < 100; }, 20000),
                 "the page's menu did not show");
        saveScreenshot(window, QStringLiteral("link-menu"));
        clickAt(window, link + OpenLinkEntry);
        QTRY_VERIFY_WITH_TIMEOUT(loads(page(QStringLiteral("/child"))) == 2, 30000);
        QCOMPARE(tabRows(page(QStringLiteral("/child"))).mid(3),
                 opened(QStringLiteral("User Tab opened by the user from a link's menu; opener: ") + opener));
        // Closed at once, while its page source may still be taken: the
        // program goes on.
        keys({QStringLiteral("ctrl+w")});
        QCOMPARE(currentAddress(), opener);

        // The investigator's new tab.
        const QString own = page(QStringLiteral("/tab?n=3"));
        keys({QStringLiteral("ctrl+t")});
        QVERIFY(QTest::qWaitFor([&] { return TestSupport::middleIsDark(m_display.grab(window)); }, 20000));
        typeIntoDialog(window, own);
        QTRY_VERIFY_WITH_TIMEOUT(loads(own) == 1, 30000);
        QCOMPARE(tabRows(own), opened(QStringLiteral("User Tab opened by the user")));
        saveScreenshot(window, QStringLiteral("user-tab"));
        keys({QStringLiteral("ctrl+w")});
        QCOMPARE(currentAddress(), opener);
        // No navigation nor load of an empty address, nor of a blank page that
        // nobody asked for: the split side's first tab opens one of its own.
        const auto blankRows = [&count] {
            return count(QStringLiteral("Event_Description IN ('Browser Navigation Requested', 'Page load "
                                        "succeeded') AND (URL = '' OR URL LIKE 'about:blank%')"));
        };
        QCOMPARE(blankRows(), 0);
        // A page that goes on to a blank page has its rows, as any other.
        typeAddress(window, page(QStringLiteral("/to-blank")));
        QTRY_VERIFY_WITH_TIMEOUT(loads(QStringLiteral("about:blank")) == 1, 30000);
        QCOMPARE(count(QStringLiteral("Event_Description = 'Browser Navigation Requested' AND URL = 'about:blank'")),
                 1);
        QCOMPARE(blankRows(), 2);

        // The window is closed with a page in each of its tabs: the opener's
        // and one more of the investigator's.
        const QString kept = page(QStringLiteral("/tab?n=4"));
        keys({QStringLiteral("ctrl+t")});
        QVERIFY(QTest::qWaitFor([&] { return TestSupport::middleIsDark(m_display.grab(window)); }, 20000));
        typeIntoDialog(window, kept);
        QTRY_VERIFY_WITH_TIMEOUT(loads(kept) == 1, 30000);

        // No record carries the capture layer's marker page.
        QCOMPARE(count(QStringLiteral("URL LIKE '%quorvex-target%' OR Event_Description LIKE '%quorvex-target%'")), 0);
        QCOMPARE(sql(database, QStringLiteral("SELECT count(*) FROM History WHERE User_Request_Url LIKE "
                                              "'%quorvex-target%';")),
                 QStringLiteral("0"));
        QVERIFY(count(QStringLiteral("URL = 'about:blank'")) > 0);
        // The test page and the first page opened once each.
        QCOMPARE(loads(page(QStringLiteral("/tab?n=0"))), 1);
        QCOMPARE(loads(page(QStringLiteral("/tab?n=1"))), 1);

        // The window manager's close ends the session in order.
        int exitCode = -1;
        for (int attempt = 0; attempt < 10 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
            exitCode = browser.waitForExit(5000);
        }
        QCOMPARE(exitCode, 0);
        QVERIFY(count(QStringLiteral("Event_Description LIKE 'User-Initiated Termination%'")) == 1);

        // The chain of custody that is sealed holds the tabs' rows as the
        // database does.
        const QString activity = folder + QStringLiteral("/Chain of Custody/User-Activity");
        const QString text = QString::fromUtf8(TestSupport::readBytes(activity));
        const QString html = QString::fromUtf8(TestSupport::readBytes(activity + QStringLiteral(".html")));
        const QList<QStringList> openings{
            {QStringLiteral("Browser"), QStringLiteral("Tab opened by a link; opener: ") + opener,
             page(QStringLiteral("/child"))},
            {QStringLiteral("Browser"), QStringLiteral("Tab opened by the page's script; opener: ") + opener, scripted},
            {QStringLiteral("User"), QStringLiteral("Tab opened by the user from a link's menu; opener: ") + opener,
             page(QStringLiteral("/child"))},
            {QStringLiteral("User"), QStringLiteral("Tab opened by the user"), own}};
        for (const QStringList& row : openings) {
            const QString line = QStringLiteral(" | %1 | %2 | %3 | ").arg(row[0], row[1], row[2]);
            QVERIFY2(text.count(line) == 1, qPrintable(line + QLatin1Char('\n') + text));
            const QString cells = QStringLiteral("\"%1\",\"%2\",\"%3\"").arg(row[0], row[1], row[2]);
            QVERIFY2(html.count(cells) == 1, qPrintable(cells));
        }
    }
};

QTEST_MAIN(TestAcquisitionWindowProgram)
#include "tst_acquisition_window_program.moc"

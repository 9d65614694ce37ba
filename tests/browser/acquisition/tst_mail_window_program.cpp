// The real browser in a mail acquisition against Dovecot, on an X server of
// its own with openbox, driven with xdotool: the window full screen and off
// the task bar (xprop), locked again after a resize, the login over TLS
// checked with the "loopbackCaFile" authority, Search, Select All and
// Download giving one sealed evidence per listed mail (sqlite3), a second
// Search that shows them acquired and unmarked, a Download whose connection a
// relay cuts at a mail of 2 MB: nothing more is asked for, the loss is in the
// chain of custody, the errors file and the notice, and the window's report
// of it stands at the end of the list's top row; a mark of an acquired mail
// refused and told; a Download once the server is back that takes the mail
// that was missing, and the errors file saying it was acquired later; a
// Screenshot from the capture menu in the black-on-white palette while the
// live window is dark (ImageMagick's mean), and the menu opened at one glide
// across the window's margin, then held open and closed by clicks on its
// button, and the end in order on the window manager's close request; the
// recorder's start calls nothing the window lacks; the acquisition sealed and
// read back, every evidence file with its record. The session's end from
// outside (the case manager's end, as its kill closes the start-up channel,
// and SIGTERM) while a large mail comes over a slow link: the fetch stops at
// once, every marked mail's fate and the download's end are recorded before
// the session closes, the program ends and leaves nothing running, and the
// acquisition and its sealed archive hold no file that no row names.
// Screenshots of each state go to test-output/ for a person to look at.

#include "core/records/RecordTexts.h"
#include "tests/browser/acquisition/DeviceCaptureMenu.h"
#include "tests/browser/acquisition/RailClicks.h"
#include "tests/browser/startup/BrowserHarness.h"
#include "tests/manager/checks/LoopbackDovecot.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/CuttingRelay.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/X11TestSupport.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLocale>

namespace {

// Where the frame lays things out on a 1920 x 1080 window: its A4 area is
// 1522 px wide from x 199; the side column is 100 px, the header 20 px.
const QPoint DownloadButton(249, 508);
const QPoint SelectAllButton(332, 41);
const QPoint SearchButton(746, 41);
// The Mark cells of the table's first and second rows; each row is 25 px high.
const QPoint FirstRowMark(394, 94);
const QPoint SecondRowMark(394, 119);
constexpr int RowHeight = 25;
// The header rows, with the ticking time.
constexpr int HeaderRows = 20;

QString sql(const QString& database, const QString& statement)
{
    return SqliteProgram::runAfterWrites(database, statement);
}

// The chain-of-custody rows whose text is like the pattern.
int rowsLike(const QString& database, const QString& pattern)
{
    return sql(database,
               QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description LIKE '%1';").arg(pattern))
        .toInt();
}

// ImageMagick's mean of a picture, 0 (black) to 1 (white).
double meanOf(const QString& picture)
{
    return TestSupport::toolOutput(QStringLiteral("convert"),
                                   {picture, QStringLiteral("-colorspace"), QStringLiteral("Gray"),
                                    QStringLiteral("-format"), QStringLiteral("%[fx:mean]"), QStringLiteral("info:")})
        .toDouble();
}

// The same mean of a grab, read in this process: cheap enough to wait on.
double greyMean(const QImage& picture)
{
    if (picture.isNull())
        return -1;
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    qint64 sum = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            sum += qGray(line[x]);
    }
    return double(sum) / (255.0 * pixels.width() * pixels.height());
}

// The pixels of a picture's area drawn in the red of the download's report
// (#FF8A80, blended into the dark ground at its edges).
int reddish(const QImage& picture, const QRect& area)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = area.top(); y <= area.bottom() && y < pixels.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < pixels.width(); ++x) {
            const QRgb pixel = pixels.pixel(x, y);
            count += qRed(pixel) > 150 && qRed(pixel) > qGreen(pixel) + 60 && qRed(pixel) > qBlue(pixel) + 60 ? 1 : 0;
        }
    }
    return count;
}

} // namespace

class TestMailWindowProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;
    LoopbackDovecot m_dovecot;
    QString m_output;

    void shot(const QString& window, const QString& name) { m_display.saveScreenshot(window, m_output, name); }

    // The browser's mail session on the display over IMAP at the port (a
    // relay's), the test CA trusted for the loopback host only, through the
    // setting; with the other service settings and environment given, up to
    // its start-up's end and its acquisition folder.
    void startMailSession(BrowserHarness& browser, quint16 port, const QJsonObject& settings = {},
                          const QProcessEnvironment& environment = {})
    {
        browser.writeConfiguration(QJsonObject{{QStringLiteral("general"), QJsonObject{{"logEnabled", true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        QJsonObject services = settings;
        services.insert(QStringLiteral("loopbackCaFile"), m_dovecot.caFile());
        QVERIFY(browser.addServiceSettings(services));
        browser.environment.insert(QStringLiteral("DISPLAY"), m_display.name());
        browser.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        browser.secrets.insert("VELMO_TOKEN", "token-5c20e7");
        browser.environment.insert(QStringLiteral("MAIL_SERVER"), QStringLiteral("127.0.0.1"));
        browser.environment.insert(QStringLiteral("MAIL_PORT"), QString::number(port));
        browser.environment.insert(QStringLiteral("MAIL_USER"), QStringLiteral("ada"));
        browser.environment.insert(QStringLiteral("MAIL_PASSWORD"), LoopbackDovecotSupport::MailPassword);
        browser.environment.insert(QStringLiteral("MAIL_TYPE"), QStringLiteral("IMAP"));
        browser.environment.insert(environment);
        browser.start({QStringLiteral("MAIL=IMAP")});
        QVERIFY(browser.continueStartup());
        QTRY_VERIFY_WITH_TIMEOUT(!browser.acquisitionFolder().isEmpty(), 60000);
    }

private slots:
    void initTestCase()
    {
        m_output = TestSupport::binDir() + QStringLiteral("/../test-output/mail-window");
        QDir().mkpath(m_output);
        QVERIFY(m_display.start());
        QVERIFY(m_dovecot.fillTestMailbox());
        QString error;
        QVERIFY2(m_dovecot.start(&error), qPrintable(error));
    }

    void searchDownloadAndScreenshot()
    {
        BrowserHarness browser;
        // Every session through a relay that can cut one.
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        // The session's video: the mail window waits for no recorder.
        QProcessEnvironment video;
        video.insert(QStringLiteral("VELMO_DOVIDEO"), QStringLiteral("1"));
        startMailSession(browser, relay.port(), {}, video);
        if (QTest::currentTestFailed())
            return;
        const QString database = browser.acquisitionDatabase();
        const auto rows = [&database](const QString& pattern) { return rowsLike(database, pattern); };
        QStringList windows;
        const bool shown = QTest::qWaitFor(
            [&] {
                return !(windows = m_display.windows(browser.process.processId(), QStringLiteral("^QUORVEX$")))
                            .isEmpty();
            },
            180000);
        TestSupport::writeBytes(m_output + QStringLiteral("/browser-output.txt"),
                                browser.process.readAll() + browser.log());
        QVERIFY2(shown, "no window; see browser-output.txt");
        const QString window = windows.first();
        QTRY_VERIFY_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_FULLSCREEN"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_SKIP_TASKBAR"), 20000);
        const QString logged = QStringLiteral("Logged in to IMAP 127.0.0.1:%1").arg(relay.port());
        QTRY_COMPARE_WITH_TIMEOUT(rows(logged), 1, 60000);
        shot(window, QStringLiteral("1-logged-in"));
        // The recorder's start, told or failed, calls nothing the window lacks.
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("Recording Start%")), 1, 90000);
        QVERIFY2(!browser.logContains("closeVideoProgress"), browser.log().right(4000).constData());

        // Out of full screen, and back within a second.
        m_display.xdotool({QStringLiteral("windowsize"), window, QStringLiteral("800"), QStringLiteral("600")});
        QTRY_VERIFY_WITH_TIMEOUT(m_display.windowState(window).contains("_NET_WM_STATE_FULLSCREEN") &&
                                     m_display.run(QStringLiteral("/usr/bin/xwininfo"), {QStringLiteral("-id"), window})
                                         .contains("Width: 1920"),
                                 1000);

        m_display.clickAt(window, SearchButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("User pressed Search End Date: %")), 1, 20000);
        // The search's end with its eight mails, then the list drawn below the ticking header.
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("mails count 8"), 60000);
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("2-searched"));
        m_display.clickAt(window, SelectAllButton);
        QTest::qWait(500);
        shot(window, QStringLiteral("3-selected"));
        m_display.clickAt(window, DownloadButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("User pressed Download")), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("Mail downloaded")), 8, 240000);
        QCOMPARE(rows(QStringLiteral("Mail not acquired%")), 0);
        shot(window, QStringLiteral("4-downloaded"));

        // A mail of 2 MB listed second by the next search, which shows the
        // mails acquired unmarked: with it marked, the download loses its
        // connection at it, asks for nothing more and says so in the window
        // and the errors file.
        QByteArray big = "From: ada@mail.test\r\nTo: charles@mail.test\r\nSubject: Two megabytes\r\nDate: " +
                         QLocale::c()
                             .toString(QDateTime::currentDateTimeUtc().addSecs(-90 * 60),
                                       QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"))
                             .toLatin1() +
                         " +0000\r\n\r\n";
        for (int line = 0; line < 25000; ++line)
            big += "Line " + QByteArray::number(line) + " of the long body, " + QByteArray(60, 'x') + "\r\n";
        QVERIFY(m_dovecot.deliver(QString(), big, QDateTime::currentDateTime()));
        // Search takes the click once the download has ended and the window is no longer busy.
        const auto searches = [&] { return rows(QStringLiteral("User pressed Search End Date: %")); };
        for (QDeadlineTimer until(120000); searches() == 1 && !until.hasExpired();) {
            m_display.clickAt(window, SearchButton);
            if (QTest::qWaitFor([&] { return searches() > 1; }, 2000))
                break;
        }
        QCOMPARE(searches(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("mails count 9"), 60000);
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("4a-searched-again"));
        m_display.clickAt(window, SecondRowMark);
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("4b-marked"));
        relay.arm(1024 * 1024);
        m_display.clickAt(window, DownloadButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("User pressed Download")), 2, 20000);
        const QString note = QStringLiteral("Mail download from IMAP 127.0.0.1:%1 ended early, 1 of 1 marked mails not "
                                            "acquired: The connection to the server failed: the server closed the "
                                            "connection.")
                                 .arg(relay.port());
        QTRY_COMPARE_WITH_TIMEOUT(rows(note), 1, 120000);
        QVERIFY(relay.cut());
        QCOMPARE(rows(QStringLiteral("Mail downloaded")), 8);
        QCOMPARE(rows(QStringLiteral("Mail not acquired%Two megabytes%")), 1);
        QCOMPARE(sql(database,
                     QStringLiteral("SELECT Event_Type FROM ChainOfCustody WHERE Event_Description = '%1';").arg(note)),
                 QStringLiteral("Exception"));
        const QString errors = QString::fromUtf8(
            TestSupport::readBytes(browser.acquisitionFolder() + QLatin1Char('/') +
                                   QFileInfo(browser.acquisitionFolder()).fileName() + QStringLiteral(".errors.txt")));
        QVERIFY2(errors.split(QLatin1Char('\n')).contains(note), qPrintable(errors));
        QCOMPARE(relay.connectionsAfterCut(), 0);
        QCOMPARE(relay.bytesAfterCut(), 0);
        // The report comes once the download's loop has ended, after its last row.
        QImage cut;
        const auto reported = [&] {
            cut = TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows);
            return !cut.isNull() && reddish(cut, QRect(1300, 28, 400, 26)) > 50;
        };
        QTRY_VERIFY_WITH_TIMEOUT(reported(), 20000);
        shot(window, QStringLiteral("4c-download-cut"));
        // The report stands at the end of the list's top row, inside the list's
        // frame (which ends at x 1700), over none of the row's other items.
        QCOMPARE(reddish(cut, QRect(0, 28, 1300, 26)), 0);
        QCOMPARE(reddish(cut, QRect(1700, 28, 220, 26)), 0);
        // The notice closes with its button's key.
        m_display.keys({QStringLiteral("Return")}, 50);
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("4d-notice-closed"));

        // The first row's mail is acquired: its mark is refused and told.
        const QImage unmarked = TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows);
        m_display.clickAt(window, FirstRowMark);
        QImage told;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(told = TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows)).isNull() &&
                told != unmarked,
            20000);
        shot(window, QStringLiteral("4e-acquired-mark-told"));

        // The server is back: the next Download takes the mail that is
        // missing, and the errors file says it was acquired later. Download
        // takes the click once the notice is closed.
        relay.pass();
        const auto downloads = [&] { return rows(QStringLiteral("User pressed Download")); };
        for (QDeadlineTimer until(60000); downloads() == 2 && !until.hasExpired();) {
            m_display.keys({QStringLiteral("Return")}, 50);
            m_display.clickAt(window, DownloadButton);
            if (QTest::qWaitFor([&] { return downloads() > 2; }, 2000))
                break;
        }
        QCOMPARE(downloads(), 3);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("Mail downloaded")), 9, 120000);
        const QString later = QStringLiteral("Mail download from IMAP 127.0.0.1:%1 at %").arg(relay.port());
        QTRY_COMPARE_WITH_TIMEOUT(rows(later + QStringLiteral(" acquired 1 of the 1 mails that earlier downloads had "
                                                              "not acquired; 0 still not acquired.")),
                                  1, 20000);
        const QString laterErrors = QString::fromUtf8(
            TestSupport::readBytes(browser.acquisitionFolder() + QLatin1Char('/') +
                                   QFileInfo(browser.acquisitionFolder()).fileName() + QStringLiteral(".errors.txt")));
        QVERIFY2(laterErrors.contains(QStringLiteral(" acquired 1 of the 1 mails that earlier downloads had not "
                                                     "acquired; 0 still not acquired")),
                 qPrintable(laterErrors));
        QCOMPARE(sql(database, QStringLiteral("SELECT count(*) FROM Evidence WHERE Type = 'Mail';")),
                 QStringLiteral("9"));
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("4f-downloaded-again"));
        TestSupport::writeBytes(m_output + QStringLiteral("/browser-log.txt"), browser.log());

        // The capture menu's Screenshot: the picture is black on white.
        QVERIFY(DeviceCaptureMenu::open(m_display, window));
        shot(window, QStringLiteral("5-capture-menu"));
        m_display.clickAt(window, DeviceCaptureMenu::ScreenshotEntry);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("User pressed Screenshot")), 1, 20000);
        const QString pngRows = QStringLiteral("SELECT FilePath FROM Evidence WHERE FilePath LIKE '%.png';");
        QTRY_VERIFY_WITH_TIMEOUT(!sql(database, pngRows).isEmpty(), 60000);
        // The evidence row comes before the capture has ended; then the window is dark again.
        QTRY_VERIFY_WITH_TIMEOUT(greyMean(m_display.grab(window)) < 0.2, 30000);
        shot(window, QStringLiteral("6-after-screenshot"));
        const QString live = m_output + QStringLiteral("/6-after-screenshot.png");
        QVERIFY2(meanOf(live) < 0.2, qPrintable(QString::number(meanOf(live))));
        QString png;
        QDirIterator it(browser.acquisitionFolder(), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext() && png.isEmpty())
            png = it.next();
        if (!png.isEmpty())
            QVERIFY2(meanOf(png) > 0.8, qPrintable(QString::number(meanOf(png))));

        // Once the button takes the pointer again, the menu opens at one glide
        // from the screen's edge across the window's margin.
        QVERIFY(DeviceCaptureMenu::open(m_display, window));
        m_display.moveTo(window, DeviceCaptureMenu::OffTheRail);
        QVERIFY(QTest::qWaitFor([&] { return !DeviceCaptureMenu::panelShows(m_display, window); }, 10000));
        const bool glided = DeviceCaptureMenu::glideOnto(m_display, window);
        shot(window, QStringLiteral("7-capture-menu-glided"));
        QVERIFY(glided);
        // Clicks on the Capture button once its entry has opened the menu.
        const QString clicks = RailClicks::check(m_display, window, DeviceCaptureMenu::CaptureButton,
                                                 [&] { return DeviceCaptureMenu::panelShows(m_display, window); });
        shot(window, QStringLiteral("8-capture-menu-clicked"));
        QVERIFY2(clicks.isEmpty(), qPrintable(clicks));

        // The window manager's close request ends the session as Stop ends it.
        int exitCode = -1;
        for (int attempt = 0; attempt < 10 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
            exitCode = browser.waitForExit(12000);
        }
        QCOMPARE(exitCode, 0);
        QCOMPARE(rows(QStringLiteral("User-Initiated Termination%")), 1);
        QCOMPARE(
            sql(database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID DESC LIMIT 1;")),
            QStringLiteral("Session Closed"));

        // Sealed and read back: each mail's files (its HTML body where it has
        // one), the screenshot's and their rows agree, and the check verifies.
        QTemporaryDir scratch;
        const QStringList disagree = SealedRecords::sealAndReadBack(
            browser.acquisitionFolder(), QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
    }

    // Four mails listed first, the second of 3.6 MB, marked and downloaded
    // over a link of 100 kB/s; the session ended from outside while that
    // mail comes.
    void sessionEndDuringALargeMail_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("cause"); // as the records name it
        QTest::newRow("the case manager's end") << "manager" << QString::fromLatin1(CustodyText::CaseManagerGone);
        QTest::newRow("SIGTERM") << "SIGTERM" << QStringLiteral("SIGTERM");
    }

    void sessionEndDuringALargeMail()
    {
        if (qEnvironmentVariable("MAIL_WINDOW_TEST_SESSION_END").isEmpty())
            QSKIP("Ends sessions from outside: run alone with MAIL_WINDOW_TEST_SESSION_END=1");
        QFETCH(QString, end);
        QFETCH(QString, cause);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        // The newest of the mailbox, so the list's first rows: dated in the
        // last seconds, after those of an earlier session.
        QStringList subjects;
        for (int i = 0; i < 4; ++i) {
            subjects.append(QStringLiteral("%1, mail %2").arg(tag).arg(i + 1));
            QByteArray mail =
                "From: ada@mail.test\r\nTo: charles@mail.test\r\nSubject: " + subjects.last().toUtf8() + "\r\nDate: " +
                QLocale::c()
                    .toString(QDateTime::currentDateTimeUtc().addSecs(-i), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"))
                    .toLatin1() +
                " +0000\r\n\r\n";
            for (int line = 0; line < (i == 1 ? 40000 : 3); ++line)
                mail += "Line " + QByteArray::number(line) + " of the body, " + QByteArray(60, 'x') + "\r\n";
            QVERIFY(m_dovecot.deliver(QString(), mail, QDateTime::currentDateTime()));
        }
        BrowserHarness browser;
        CuttingRelay relay(quint16(m_dovecot.imapPort()));
        QVERIFY(relay.start());
        relay.slow(100 * 1000);
        startMailSession(browser, relay.port(), {{QStringLiteral("managerEndedNoticeMs"), QStringLiteral("1000")}});
        if (QTest::currentTestFailed())
            return;
        const QString folder = browser.acquisitionFolder();
        const QString database = browser.acquisitionDatabase();
        const auto rows = [&database](const QString& pattern) { return rowsLike(database, pattern); };
        QString window;
        QVERIFY2(QTest::qWaitFor(
                     [&] {
                         return !(window = m_display.window(browser.process.processId(), QStringLiteral("^QUORVEX$")))
                                     .isEmpty();
                     },
                     180000),
                 "no window");
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("Logged in to IMAP 127.0.0.1:%1").arg(relay.port())), 1, 60000);
        m_display.clickAt(window, SearchButton);
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("mails count"), 60000);
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        for (int row = 0; row < 4; ++row)
            m_display.clickAt(window, FirstRowMark + QPoint(0, row * RowHeight));
        QVERIFY(!TestSupport::stillImage([&] { return m_display.grab(window); }, HeaderRows).isNull());
        shot(window, QStringLiteral("end-%1-1-marked").arg(end));
        m_display.clickAt(window, DownloadButton);
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("User pressed Download")), 1, 20000);
        // The first is stored; then 300 kB of the large mail come.
        QTRY_COMPARE_WITH_TIMEOUT(rows(QStringLiteral("Mail downloaded")), 1, 120000);
        const qint64 stored = relay.passed();
        QVERIFY2(QTest::qWaitFor([&] { return relay.passed() > stored + 300 * 1000; }, 60000),
                 "the large mail does not come");
        shot(window, QStringLiteral("end-%1-2-downloading").arg(end));
        QElapsedTimer clock;
        clock.start();
        if (end == QLatin1String("SIGTERM")) {
            QCOMPARE(::kill(pid_t(browser.process.processId()), SIGTERM), 0);
        } else {
            auto* channel = browser.server.findChild<QLocalSocket*>();
            QVERIFY(channel);
            channel->abort();
        }
        // The fetch stops at once; the program ends long before the mail
        // (some 30 s more on the link) could have come, and nothing it
        // started runs on.
        QTRY_COMPARE_WITH_TIMEOUT(relay.connected(), 0, 10000);
        const qint64 stoppedMs = clock.elapsed();
        QCOMPARE(browser.waitForExit(60000), 0);
        const qint64 endedMs = clock.elapsed();
        QVERIFY2(endedMs < 25000,
                 qPrintable(QStringLiteral("stopped after %1 ms, ended after %2 ms").arg(stoppedMs).arg(endedMs)));
        QTRY_VERIFY_WITH_TIMEOUT(browser.processesOfHome().isEmpty(), 10000);

        // Every marked mail's fate and the download's end, before the session's end.
        const QList<QStringList> custody = TestSupport::custodyDatabaseRows(database);
        QStringList descriptions;
        for (const QStringList& row : custody)
            descriptions.append(row.value(2));
        QCOMPARE(descriptions.constLast(), QStringLiteral("Session Closed"));
        QCOMPARE(descriptions.count(QStringLiteral("Mail downloaded")), 1);
        QStringList fates{
            QStringLiteral("Mail download from IMAP 127.0.0.1:%1 ended early, 3 of 4 marked mails not acquired: The "
                           "session ended before the mails were downloaded; cause: %2.")
                .arg(relay.port())
                .arg(cause)};
        const QStringList uids =
            sql(database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE Event_Description LIKE "
                                         "'Mail not acquired:%' ORDER BY ID;"))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(uids.size(), 3);
        for (int i = 1; i < 4; ++i)
            fates.append(QStringLiteral("Mail not acquired: Email Server ID: %1 Email Subject: %2 Reason: The session "
                                        "ended before the mail was downloaded; cause: %3.")
                             .arg(uids.at(i - 1).section(QLatin1Char(' '), 6, 6), subjects.at(i), cause));
        const qsizetype ended = descriptions.indexOf(
            QRegularExpression(QStringLiteral("Termination from Outside: .*cause: %1\\.").arg(cause)));
        QVERIFY2(ended > 0, qPrintable(descriptions.join(QLatin1Char('\n'))));
        for (const QString& fate : std::as_const(fates)) {
            QCOMPARE(descriptions.count(fate), 1);
            QVERIFY2(descriptions.indexOf(fate) < ended, qPrintable(fate));
        }
        const QStringList errors =
            QString::fromUtf8(TestSupport::readBytes(folder + QLatin1Char('/') + QFileInfo(folder).fileName() +
                                                     QStringLiteral(".errors.txt")))
                .split(QLatin1Char('\n'));
        for (const QString& fate : std::as_const(fates))
            QVERIFY2(errors.contains(fate), qPrintable(errors.join(QLatin1Char('\n'))));
        const QByteArray said = browser.log() + browser.process.readAll();
        for (const char* fault : {"Event not recorded", "Socket notifiers cannot be enabled or disabled from another "
                                                        "thread"})
            QVERIFY2(!said.contains(fault), fault);

        // Every file the acquisition keeps is named by a row; so is every file
        // of its sealed archive, and each row's file is there with its digest.
        QCOMPARE(TestSupport::unnamedEvidenceFiles(folder, custody), QStringList());
        QTemporaryDir scratch;
        const QStringList disagree =
            SealedRecords::sealAndReadBack(folder, QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
        const QString unpacked = scratch.filePath(QStringLiteral("records/sealed"));
        QCOMPARE(
            TestSupport::unnamedEvidenceFiles(unpacked, TestSupport::custodyDatabaseRows(unpacked + QLatin1Char('/') +
                                                                                         QFileInfo(folder).fileName() +
                                                                                         QStringLiteral("-DB.sqlite"))),
            QStringList());
    }
};

QTEST_GUILESS_MAIN(TestMailWindowProgram)
#include "tst_mail_window_program.moc"

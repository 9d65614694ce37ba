// The browser program's controller under an X server with a window manager,
// driven as an investigator does on the HTTPS fixture site: every navigation,
// page load and user action reaches the acquisition database as it happens,
// every web view traces its start-up in bounded one-line JSON records, a crashed
// renderer gives one notice, the window stays off the taskbar and pager, and
// closing the window ends the session with the authentication shutdown.

#include "ReviewedAcquisition.h"

#include "WebEngineTestSupport.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/X11TestSupport.h"

#include <QJsonArray>
#include <QLocalSocket>
#include <QRegularExpression>

#include <csignal>

namespace {

using TestSupport::toolOutput;
using TestSupport::visibleWindowOf;

// Waits for a visible window of the process; the window may be mapped again
// while the views come up, so callers look it up again before they use it.
QString waitForWindowOf(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QString window;
    while ((window = visibleWindowOf(pid)).isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(100);
    return window;
}

// The "browser_startup" records of the log: each line's JSON part, between the
// level and time stamp and the source location.
QList<QByteArray> startupRecordLines(const QByteArray& log)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : log.split('\n')) {
        if (!line.contains("\"event\":\"browser_startup\""))
            continue;
        const qsizetype start = line.indexOf('{');
        lines.append(line.mid(start, line.lastIndexOf("} (") + 1 - start));
    }
    return lines;
}

} // namespace

class TestBrowserController : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

    static QLocalSocket* acceptConnection(QLocalServer& server, int timeoutMs)
    {
        if (!server.waitForNewConnection(timeoutMs))
            return nullptr;
        return server.nextPendingConnection();
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    void sessionIsRecordedTracedAndEnded()
    {
        WebEngineTest::FixtureSite site;
        QString error;
        QVERIFY2(site.start(&error), qPrintable(error));

        BrowserHarness browser;
        browser.writeConfiguration(QJsonObject{
            {QStringLiteral("browser.general"),
             QJsonObject{{QStringLiteral("initialpage"), site.url(QStringLiteral("/link.html")).toString()}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        // The fixture's certificate comes from a test authority.
        browser.environment.insert(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS"),
                                   browser.environment.value(QStringLiteral("QTWEBENGINE_CHROMIUM_FLAGS")) +
                                       QStringLiteral(" --ignore-certificate-errors"));
        browser.start();
        QLocalSocket* socket = acceptConnection(browser.server, 60000);
        QVERIFY2(socket, browser.process.readAll().constData());
        QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine() || socket->waitForReadyRead(100), 10000);
        socket->write("CONTINUE\n");
        socket->flush();

        QTRY_VERIFY_WITH_TIMEOUT(!browser.acquisitionFolder().isEmpty(), 30000);
        const QString database = browser.acquisitionFolder() + QLatin1Char('/') +
                                 QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral("-DB.sqlite");
        const auto rows = [&database](const QString& description, const QString& url) {
            return SqliteProgram::run(database,
                                      QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = "
                                                     "'%1' AND URL = '%2';")
                                          .arg(description, url))
                .toInt();
        };
        const QString link = site.url(QStringLiteral("/link.html")).toString();
        const QString plain = site.url(QStringLiteral("/plain.html")).toString();
        const QString typed = site.url(QStringLiteral("/final.html")).toString();
        const QString fourth = site.url(QStringLiteral("/plain.html?fourth")).toString();

        // The first page and the link it follows, recorded while the session runs.
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("Page load succeeded"), plain) == 1, 60000);
        QCOMPARE(rows(QStringLiteral("Browser Navigation Requested"), link), 1);
        QCOMPARE(rows(QStringLiteral("Page load succeeded"), link), 1);
        QCOMPARE(rows(QStringLiteral("Browser Navigation Requested"), plain), 1);

        // The acquisition window is kept off the taskbar and the pager.
        QString window = waitForWindowOf(browser.process.processId(), 60000);
        QVERIFY(!window.isEmpty());
        const auto windowState = [&window] {
            return toolOutput(QStringLiteral("xprop"),
                              {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
        };
        QTRY_VERIFY_WITH_TIMEOUT(windowState().contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), 20000);
        QCOMPARE(windowState().count(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")), 1);
        QCOMPARE(windowState().count(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), 1);

        // Two typed addresses, through the address dialog of the tab bar's go
        // button (the window is full screen on the 1280 x 1024 screen: the
        // view's A4 area starts 56 px down, under the 20 px header; the button
        // is the fourth of the bar, after the 100 px rail and an 8 px margin).
        const auto typeAddress = [&window](const QString& address) {
            toolOutput(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
            toolOutput(QStringLiteral("xdotool"),
                       {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("218"),
                        QStringLiteral("95"), QStringLiteral("click"), QStringLiteral("1")});
            // The dialog darkens the middle of the light page; only the middle
            // is read on each round.
            const auto middle = [&window] {
                const QSize size = TestSupport::windowSize(window);
                return TestSupport::windowArea(window, QRect(size.width() / 2 - 10, size.height() / 2 - 10, 20, 20));
            };
            QVERIFY(QTest::qWaitFor([&] { return TestSupport::middleIsDark(middle()); }, 20000));
            // It opens with the current address selected, which the typed one replaces.
            toolOutput(QStringLiteral("xdotool"),
                       {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), address});
            toolOutput(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        };
        typeAddress(typed);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("Page load succeeded"), typed) == 1, 60000);
        QCOMPARE(rows(QStringLiteral("User navigated to page"), typed), 1);
        // The user action names its control and the page it was taken on.
        QCOMPARE(rows(QStringLiteral("User pressed Go To URL"), plain), 1);
        // Asked again while the program holds the database for a write.
        QTRY_COMPARE_WITH_TIMEOUT(
            SqliteProgram::run(database, QStringLiteral("SELECT DISTINCT Event_Type FROM ChainOfCustody WHERE "
                                                        "Event_Description = 'User pressed Go To URL';")),
            QStringLiteral("User"), 20000);
        typeAddress(fourth);
        QTRY_VERIFY_WITH_TIMEOUT(rows(QStringLiteral("Page load succeeded"), fourth) == 1, 60000);

        // A history row for every navigation and load (the request interceptor
        // adds rows of its own; a user action adds none, as the in-process test shows).
        const QString navigations =
            QStringLiteral("SELECT URL FROM ChainOfCustody WHERE Event_Description IN ('User navigated to page', "
                           "'Browser Navigation Requested', 'Page load succeeded');");
        QStringList history = SqliteProgram::run(database, QStringLiteral("SELECT User_Request_Url FROM History;"))
                                  .split(QLatin1Char('\n'));
        const QStringList recorded = SqliteProgram::run(database, navigations).split(QLatin1Char('\n'));
        QVERIFY(recorded.size() >= 9);
        for (const QString& url : recorded)
            QVERIFY2(history.removeOne(url), qPrintable(url));

        // The idle view's renderer crashes: one notice of a crash outside a capture.
        QList<qint64> renderers;
        QTRY_VERIFY_WITH_TIMEOUT(!(renderers = rendererProcesses(browser.process.processId())).isEmpty(), 20000);
        for (const qint64 pid : std::as_const(renderers))
            ::kill(pid_t(pid), SIGSEGV);
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Renderer crash notice"), 30000);
        // The notice has its outcome once the crash was handled whole.
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Renderer crash notice outcome"), 30000);
        const QByteArray crashLog = browser.log();
        // The renderers of the two browser sides may end in one pass of the event
        // loop or in two: a notice for each pass, each of a crash outside a capture.
        const qsizetype notices = crashLog.count("Renderer crash notice");
        QVERIFY2(notices >= 1 && notices <= renderers.size(), QByteArray::number(notices).constData());
        QCOMPARE(crashLog.count("Renderer crash notice outcome 1"), notices);
        const qsizetype terminated = crashLog.indexOf("\"stage\":\"render-process-terminated\"");
        QVERIFY(terminated > 0);
        const QByteArray terminationRecord = crashLog.mid(terminated, crashLog.indexOf('\n', terminated) - terminated);
        // The engine reports the signal as the exit code; it calls a renderer that
        // its fatal signal ended "crashed" (2) or, when it saw the channel close
        // first, "killed" (3).
        QVERIFY2(terminationRecord.contains("\"termination_status\":2") ||
                     terminationRecord.contains("\"termination_status\":3"),
                 terminationRecord.constData());
        QVERIFY2(crashLog.contains("\"exit_code\":11,"), terminationRecord.constData());

        // Closing the window ends the session at once, with the authentication
        // shutdown. The browser lets the start-up connection go before its
        // window goes: the case manager's window is seen again from then.
        QString shownAtTheClose;
        connect(socket, &QLocalSocket::disconnected, this,
                [&] { shownAtTheClose = visibleWindowOf(browser.process.processId()); });
        QElapsedTimer asked;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (socket->state() == QLocalSocket::UnconnectedState)
                    return true;
                if (!asked.isValid() || asked.elapsed() > 2000) {
                    TestSupport::requestWindowClose(window.toULongLong());
                    asked.start();
                }
                return false;
            },
            TestSupport::WindowCloseTimeoutMs));
        QCOMPARE(shownAtTheClose, window);
        const int exitCode = TestSupport::closeWindowUntilExit(browser.process);
        QVERIFY2(exitCode == 0, browser.log().right(8000).constData());
        const QByteArray log = browser.log();
        const qsizetype requested = log.indexOf("Authentication shutdown requested");
        QVERIFY2(requested >= 0, log.constData());
        QVERIFY(log.mid(requested, log.indexOf('\n', requested) - requested).contains("cancelledRequests 0"));
        QVERIFY(log.indexOf("Authentication shutdown drained", requested) > requested);
        QVERIFY(!log.contains("Windows authentication did not finish"));

        // Every start-up record is one JSON line.
        const QList<QByteArray> lines = startupRecordLines(log);
        QVERIFY(lines.size() > 5);
        QProcess jq;
        jq.start(QStringLiteral("jq"), {QStringLiteral("-e"), QStringLiteral("-c"), QStringLiteral(".event")});
        QVERIFY(jq.waitForStarted());
        jq.write(lines.join('\n') + '\n');
        jq.closeWriteChannel();
        QVERIFY(jq.waitForFinished(30000));
        QCOMPARE(jq.exitCode(), 0);
        QCOMPARE(jq.readAllStandardOutput().count("\"browser_startup\""), lines.size());

        // Per view: sequences from 1 without gaps, loads traced for the first
        // three navigations only, the destroyed view last and without an origin.
        QHash<int, QList<QJsonObject>> views;
        for (const QByteArray& line : lines) {
            const QJsonObject record = QJsonDocument::fromJson(line).object();
            if (record.value(QStringLiteral("stage")).toString() != QLatin1String("environment-ready") &&
                record.contains(QStringLiteral("view")))
                views[record.value(QStringLiteral("view")).toInt()].append(record);
        }
        QVERIFY(views.contains(1));
        for (auto it = views.cbegin(); it != views.cend(); ++it) {
            const QList<QJsonObject>& records = it.value();
            QVERIFY(records.size() <= 64);
            for (qsizetype i = 0; i < records.size(); ++i) {
                const QJsonObject& record = records.at(i);
                QCOMPARE(record.value(QStringLiteral("sequence")).toInt(), int(i + 1));
                if (record.value(QStringLiteral("stage")).toString() == QLatin1String("loading-changed") &&
                    record.value(QStringLiteral("status")).toString() != QLatin1String("failed"))
                    QVERIFY(record.value(QStringLiteral("navigation")).toInt() <= 3);
            }
            if (records.size() == 64)
                QCOMPARE(records.last().value(QStringLiteral("stage")).toString(),
                         QStringLiteral("logging-limit-reached"));
        }
        const QList<QJsonObject>& first = views.value(1);
        QVERIFY(std::any_of(first.cbegin(), first.cend(), [](const QJsonObject& record) {
            return record.value(QStringLiteral("navigation")).toInt() >= 4;
        }));
        // The followed link was requested by the page: its origin only.
        const QUrl siteRoot = site.url(QStringLiteral("/"));
        const QString origin =
            QStringLiteral("%1://%2:%3").arg(siteRoot.scheme(), siteRoot.host()).arg(siteRoot.port());
        QVERIFY(std::any_of(first.cbegin(), first.cend(), [&origin](const QJsonObject& record) {
            return record.value(QStringLiteral("stage")).toString() == QLatin1String("navigation-requested") &&
                   record.value(QStringLiteral("requested_origin")).toString() == origin &&
                   record.contains(QStringLiteral("navigation_type"));
        }));
        QCOMPARE(first.last().value(QStringLiteral("stage")).toString(), QStringLiteral("view-destroyed"));
        QVERIFY(!first.last().contains(QStringLiteral("current_origin")));
        for (const QJsonObject& record : first) {
            for (const QString& key : {QStringLiteral("current_origin"), QStringLiteral("requested_origin")}) {
                const QString origin = record.value(key).toString();
                QVERIFY2(!origin.contains(QLatin1String(".html")), qPrintable(origin));
            }
        }
    }

    // A review ends when its window closes, with the same authentication shutdown.
    void reviewEndsWhenItsWindowCloses()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(ReviewedAcquisition::make(browser, 1));
        browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));
        browser.start();
        QVERIFY(!waitForWindowOf(browser.process.processId(), 120000).isEmpty());
        QCOMPARE(TestSupport::closeWindowUntilExit(browser.process), 0);
        const QByteArray log = browser.log();
        const qsizetype requested = log.indexOf("Authentication shutdown requested");
        QVERIFY2(requested >= 0, log.constData());
        QVERIFY(log.indexOf("Authentication shutdown drained", requested) > requested);
        QVERIFY(log.contains("\"review\":true"));
    }
};

QTEST_MAIN(TestBrowserController)
#include "tst_browser_controller.moc"

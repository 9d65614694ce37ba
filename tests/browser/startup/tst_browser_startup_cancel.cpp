// Under an X server with a window manager: when the start-up check fails, the
// investigator closes the start-up window (Tor route) or the message box (direct
// route) and the browser ends with 78, before any acquisition folder exists.

#include "BrowserHarness.h"

#include "shared/screencapture/ScreenCapture.h"
#include "tests/support/PolledWait.h"
#include "tests/support/X11TestSupport.h"

#include <QTcpServer>

namespace {

// Finds the window by owner and exact title, because other programs may show the same title.
// Returns 0 while there is no match, which lets the caller poll until the window appears.
quint64 windowOfProcess(qint64 pid, const QString& title)
{
    for (const QVariantMap& source : ScreenCapture::Native::sources(true)) {
        if (source.value(QStringLiteral("processId")).toLongLong() == pid &&
            source.value(QStringLiteral("name")).toString() == title)
            return source.value(QStringLiteral("id")).toString().toULongLong();
    }
    return 0;
}

// Port 0 makes the system pick an unused port. The probe gives it up when it goes out of scope, so
// a later connection to that number is refused at once instead of timing out.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

// Both routes share one test body; the data row chooses which look-up fails and which window title
// to search for. The window manager runs for the whole class.
class TestBrowserStartupCancel : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    void closingEndsWith78_data()
    {
        QTest::addColumn<bool>("tor");
        QTest::addColumn<QString>("title");
        QTest::newRow("start-up window of the Tor route") << true << "QUORVEX";
        QTest::newRow("message box of the direct route") << false << "Unable to start acquisition";
    }

    void closingEndsWith78()
    {
        QFETCH(bool, tor);
        QFETCH(QString, title);
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        if (tor) {
            // Nothing listens on the Tor port: the IP look-up fails.
            browser.environment.insert(QStringLiteral("VELMO_TORENABLED"), QStringLiteral("1"));
            browser.environment.insert(QStringLiteral("VELMO_TOR_PORT"), QString::number(closedPort()));
        } else {
            browser.useContentServer(QStringLiteral("http://127.0.0.1:%1/%2/").arg(closedPort()));
        }
        browser.start();
        // The failure must be in the log before the window is looked up. Otherwise a window
        // already open during the check could be closed too early, and the test would cover a
        // different cancellation.
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Acquisition startup services unavailable:"), 60000);
        quint64 window = 0;
        QVERIFY(TestSupport::pollUntil(
            [&] { return (window = windowOfProcess(browser.process.processId(), title)) != 0; }, 60000));
        QCOMPARE(TestSupport::closeWindowUntilExit(window, browser.process), 78);
        QVERIFY(browser.logContains("Acquisition cancelled before startup."));
        QVERIFY(!browser.server.hasPendingConnections());
        // An exit code of 78 alone would not show that nothing was left on disk, so the folder is
        // checked separately.
        QVERIFY(browser.acquisitionFolder().isEmpty());
    }
};

QTEST_MAIN(TestBrowserStartupCancel)
#include "tst_browser_startup_cancel.moc"

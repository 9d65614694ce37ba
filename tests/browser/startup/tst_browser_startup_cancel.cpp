// Under an X server with a window manager: when the start-up check fails, the
// investigator closes the start-up window (Tor route) or the message box (direct
// route) and the browser ends with 78, before any acquisition folder exists.

#include "BrowserHarness.h"

#include "shared/screencapture/ScreenCapture.h"

#include <QTcpServer>

#include <xcb/xcb.h>

namespace {

// Asks the window manager to close the window, as its close button does.
void requestClose(quint64 window)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const char* name = "_NET_CLOSE_WINDOW";
    xcb_intern_atom_reply_t* atom =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window);
    event.type = atom->atom;
    event.data.data32[1] = 2; // from a pager or the user
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
    free(atom);
    xcb_disconnect(connection);
}

quint64 windowOfProcess(qint64 pid, const QString& title)
{
    for (const QVariantMap& source : ScreenCapture::Native::sources(true)) {
        if (source.value(QStringLiteral("processId")).toLongLong() == pid &&
            source.value(QStringLiteral("name")).toString() == title)
            return source.value(QStringLiteral("id")).toString().toULongLong();
    }
    return 0;
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class TestBrowserStartupCancel : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        m_windowManager.start(QStringLiteral("/usr/bin/openbox"), {});
        QVERIFY(m_windowManager.waitForStarted());
    }

    void cleanupTestCase()
    {
        m_windowManager.kill();
        m_windowManager.waitForFinished();
    }

    void closingEndsWith78_data()
    {
        QTest::addColumn<bool>("tor");
        QTest::addColumn<QString>("title");
        QTest::newRow("start-up window of the Tor route") << true << "Quorvex Browser";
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
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Acquisition startup services unavailable:"), 60000);
        quint64 window = 0;
        QTRY_VERIFY_WITH_TIMEOUT((window = windowOfProcess(browser.process.processId(), title)) != 0, 20000);
        // A close request that reaches the window before its client is ready is
        // lost (seen on a cold start): ask again until the program ends.
        int exitCode = -1;
        for (int attempt = 0; attempt < 15 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            requestClose(window);
            exitCode = browser.waitForExit(2000);
        }
        QCOMPARE(exitCode, 78);
        QVERIFY(browser.logContains("Acquisition cancelled before startup."));
        QVERIFY(!browser.server.hasPendingConnections());
        QVERIFY(browser.acquisitionFolder().isEmpty());
    }
};

QTEST_MAIN(TestBrowserStartupCancel)
#include "tst_browser_startup_cancel.moc"

// The browser program in the acquisition and review roles, driven as the case
// manager drives it: the start-up check against the stand-in, the READY/CONTINUE
// handshake on a local server of the test, the routes refused before any
// window, and the environment that its child processes inherit.

#include "BrowserHarness.h"
#include "browser/app/BrowserStartup.h"
#include "core/records/RecordTexts.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "tests/browser/controller/ReviewedAcquisition.h"
#include "tests/support/PolledWait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>

#include <signal.h>

#include <algorithm>

namespace {

const QByteArray ExpectedReady = "READY {\"ciso2\":\"ZZ\",\"ip\":\"127.0.0.1\"}\n";
const QByteArray NotConfirmed = "The acquisition manager did not confirm startup readiness.";

// Reads until the first line feed or the time-out.
QByteArray readLine(QLocalSocket* socket, int timeoutMs)
{
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    while (!bytes.contains('\n') && clock.elapsed() < timeoutMs) {
        if (socket->bytesAvailable() == 0)
            socket->waitForReadyRead(100);
        bytes += socket->readAll();
    }
    return bytes;
}

QLocalSocket* acceptConnection(QLocalServer& server, int timeoutMs)
{
    if (!server.hasPendingConnections())
        server.waitForNewConnection(timeoutMs);
    return server.nextPendingConnection();
}

// Starts the browser against the test's start-up server: its connection once
// its READY line came, null when none or another line came.
QLocalSocket* startUntilReady(BrowserHarness& browser)
{
    if (!browser.listen())
        return nullptr;
    browser.start();
    QLocalSocket* socket = acceptConnection(browser.server, 60000);
    if (!socket || readLine(socket, 10000) != ExpectedReady) {
        qWarning().noquote() << browser.process.readAll();
        return nullptr;
    }
    return socket;
}

QList<qint64> descendants(qint64 root)
{
    const QMultiHash<qint64, qint64> children = childProcesses();
    QList<qint64> result;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const QList<qint64> next = children.values(pending.takeFirst());
        result += next;
        pending += next;
    }
    return result;
}

QByteArray environOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A child between fork and exec still runs the browser's own image and shows
// its exec-time environment; only a child that has run its program counts.
bool ranItsProgram(qint64 pid, qint64 browser)
{
    const QString image = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    return !image.isEmpty() && image != QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(browser));
}

} // namespace

class TestBrowserHandshake : public QObject
{
    Q_OBJECT

private slots:
    void managerAnswer_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("expectedExit"); // -1: the session runs

        QTest::newRow("continue") << QByteArray("CONTINUE\n") << -1;
        QTest::newRow("continue split over two writes") << QByteArray("CONT|INUE\n") << -1;
        QTest::newRow("another line") << QByteArray("STOP\n") << 1;
        QTest::newRow("continue with carriage return") << QByteArray("CONTINUE\r\n") << 1;
        QTest::newRow("continue and more") << QByteArray("CONTINUE\nX") << 1;
        // The connection stays open: the case manager's word of a failed capture
        // may follow at once, in the same piece.
        QTest::newRow("continue and a capture failure")
            << QByteArray("CONTINUE\nCAPTURE-FAILED {\"captured\":false,\"reason\":\"tshark: no permission\","
                          "\"time\":\"2026-12-29T11:20:01.123Z\"}\n")
            << -1;
        QTest::newRow("dropped without answer") << QByteArray() << 1;
    }

    // Only the exact "CONTINUE\n" lets the session go on; folders come after it.
    void managerAnswer()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, expectedExit);

        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QLocalSocket* socket = startUntilReady(browser);
        QVERIFY(socket);
        QVERIFY2(browser.acquisitionFolder().isEmpty(), "the acquisition folder exists before the handshake ended");

        for (const QByteArray& part : answer.split('|')) {
            if (part.isEmpty())
                continue;
            socket->write(part);
            socket->flush();
            socket->waitForBytesWritten(1000);
            QTest::qWait(50);
        }
        if (answer.isEmpty())
            socket->disconnectFromServer();

        if (expectedExit < 0) {
            QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("\"stage\":\"environment-ready\""), 60000);
            QVERIFY(browser.logContains("Acquisition startup services ready."));
            QVERIFY(!browser.acquisitionFolder().isEmpty());
            QCOMPARE(browser.process.state(), QProcess::Running);
            // The session's first chain-of-custody event is in the activity log.
            const QString activity = browser.acquisitionFolder() + QStringLiteral("/Chain of Custody/User-Activity");
            const auto activityLog = [&activity] {
                QFile file(activity);
                return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            };
            QTRY_VERIFY2(activityLog().contains("| System | Welcome "), activityLog().constData());
            if (answer.contains("CAPTURE-FAILED")) {
                // The log says it in the chain of custody's words.
                QTRY_VERIFY_WITH_TIMEOUT(
                    browser.logContains("PCAP Error: the system network traffic was not captured; the capture failed "
                                        "at 2026-12-29 11:20:01.123 UTC: tshark: no permission."),
                    20000);
                // Recorded as it came, after the session's first events.
                QTRY_VERIFY2(activityLog().contains(
                                 " | Exception | PCAP Error: the system network traffic was not captured; the "
                                 "capture failed at 2026-12-29 11:20:01.123 UTC: tshark: no permission. |"),
                             activityLog().constData());
                QVERIFY(activityLog().indexOf("| System | Welcome ") < activityLog().indexOf("| Exception | PCAP"));
            }
        } else {
            QCOMPARE(browser.waitForExit(30000), expectedExit);
            QVERIFY(browser.logContains(NotConfirmed));
            QVERIFY(browser.acquisitionFolder().isEmpty());
        }
    }

    // The case manager ends (its connection closes, as a kill closes it) while
    // the session runs: the browser notices at once, records it and ends its
    // session; its window stays for the notice until the setting's bound.
    void managerEndEndsTheSession()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.addServiceSettings({{QStringLiteral("managerEndedNoticeMs"), QStringLiteral("3000")}}));
        QLocalSocket* socket = startUntilReady(browser);
        QVERIFY(socket);
        socket->write("CONTINUE\n");
        socket->flush();
        socket->waitForBytesWritten(1000);
        const QString activity = [&browser] {
            QString folder;
            TestSupport::pollUntil([&] { return !(folder = browser.acquisitionFolder()).isEmpty(); }, 60000);
            return folder + QStringLiteral("/Chain of Custody/User-Activity");
        }();
        const auto activityLog = [&activity] { return TestSupport::readBytes(activity); };
        QTRY_VERIFY_WITH_TIMEOUT(activityLog().contains("| System | Welcome "), 60000);
        socket->abort();
        QTRY_VERIFY_WITH_TIMEOUT(activityLog().contains("| System | Session Closed |"), 30000);
        const QByteArray rows = activityLog();
        const qsizetype told = rows.indexOf(" | Exception | Case Manager Ended: the case manager ended at ");
        const qsizetype ended = rows.indexOf(" | System | Termination from Outside: The acquisition process was ended "
                                             "from outside; cause: the case manager ended. |");
        QVERIFY2(told > 0 && ended > told && rows.indexOf("| Session Closed |") > ended, rows.constData());
        QVERIFY(
            browser.logContains("its window stays until the notice of the case manager's end is closed, up to 3000"));
        const QByteArray errors =
            TestSupport::readBytes(browser.acquisitionFolder() + QLatin1Char('/') +
                                   QFileInfo(browser.acquisitionFolder()).fileName() + QStringLiteral(".errors.txt"));
        QVERIFY2(errors.startsWith("Case Manager Ended: the case manager ended at "), errors.constData());
        QVERIFY(browser.waitForExit(60000) >= 0);
        // The window stays the setting's time, counted from when the end was
        // noticed, not from the session's close that came after it.
        static const QRegularExpression held(
            QStringLiteral("The window of the ended session goes (\\d+) ms after the case manager's end was noticed"));
        const QRegularExpressionMatch match = held.match(QString::fromUtf8(browser.log()));
        QVERIFY2(match.hasMatch(), browser.log().right(3000).constData());
        QVERIFY2(match.captured(1).toInt() >= 3000 && match.captured(1).toInt() < 3000 + 1000,
                 qPrintable(match.captured(1)));
    }

    // The case manager asked to end right after its CONTINUE: its ENDING line
    // comes in the same write, its SIGTERM right after, as it ends a browser.
    // The browser takes both lines, starts its session, and ends it in order
    // with the cause the case manager named.
    void endingWithTheAnswerEndsWithItsCause()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QLocalSocket* socket = startUntilReady(browser);
        QVERIFY(socket);
        const QByteArray answer =
            QByteArray(AcquisitionStartupProtocol::ContinueMessage) +
            AcquisitionStartupProtocol::endingMessage(QString::fromLatin1(CustodyText::ManagerWindowClosed));
        // One write, as the case manager's end wrote it after its answer.
        QCOMPARE(socket->write(answer), answer.size());
        QVERIFY(socket->flush() || socket->bytesToWrite() == 0);
        QCOMPARE(::kill(pid_t(browser.process.processId()), SIGTERM), 0);

        QString folder;
        QVERIFY2(TestSupport::pollUntil([&] { return !(folder = browser.acquisitionFolder()).isEmpty(); }, 60000),
                 browser.log().right(3000).constData());
        const QString activity = folder + QStringLiteral("/Chain of Custody/User-Activity");
        QTRY_VERIFY2_WITH_TIMEOUT(TestSupport::readBytes(activity).contains("| System | Session Closed |"),
                                  browser.log().right(3000).constData(), 60000);
        const QByteArray rows = TestSupport::readBytes(activity);
        QCOMPARE(rows.count(" | System | Termination from Outside: The acquisition process was ended from outside; "
                            "cause: the case manager was asked to end: its main window was closed. |"),
                 1);
        QVERIFY(!browser.logContains(NotConfirmed));
        QVERIFY(browser.waitForExit(60000) >= 0);
    }

    // Asked to end while its start-up check waits, before the case manager
    // accepted anything: the start-up is cancelled, nothing is made.
    void endSignalBeforeTheAnswerCancelsTheStart()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        // A content service that takes the request and never answers.
        QTcpServer held;
        QVERIFY(held.listen(QHostAddress::LocalHost));
        QVERIFY(browser.useContentServer(QStringLiteral("http://127.0.0.1:%1/%2/").arg(held.serverPort()).arg("%1")));
        QVERIFY(browser.listen());
        browser.start();
        QVERIFY2(held.waitForNewConnection(60000), browser.process.readAll().constData());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(::kill(pid_t(browser.process.processId()), SIGTERM), 0);
        QCOMPARE(browser.waitForExit(30000), int(BrowserStartup::Cancelled));
        // At once, not after the request's own time limit (5 s).
        QVERIFY2(clock.elapsed() < 4000, QByteArray::number(clock.elapsed()).constData());
        QVERIFY(!browser.server.hasPendingConnections());
        QVERIFY(browser.acquisitionFolder().isEmpty());
        QVERIFY(browser.logContains("Asked to end during the start-up: SIGTERM"));
    }

    // A case manager that accepts and never answers: the browser gives up after 10 s.
    void silentManagerEndsAfterTimeout()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QLocalSocket* socket = startUntilReady(browser);
        QVERIFY(socket);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(browser.waitForExit(30000), 1);
        QVERIFY2(clock.elapsed() >= 9000, QByteArray::number(clock.elapsed()).constData());
        QVERIFY(browser.logContains(NotConfirmed));
    }

    // A review proves no route, sends no READY and writes nothing into the
    // acquisition it shows.
    void reviewLeavesAcquisitionUntouched()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));

        // A review needs the acquisition's database with its one acquisition.
        QVERIFY(ReviewedAcquisition::make(browser, 1));
        const QString acquisition = ReviewedAcquisition::folder(browser);
        QVERIFY(QDir().mkpath(acquisition + QStringLiteral("/Evidences")));
        QFile evidence(acquisition + QStringLiteral("/Evidences/page.png"));
        QVERIFY(evidence.open(QIODevice::WriteOnly));
        evidence.write("not really a picture");
        evidence.close();
        const QStringList before = BrowserHarness::listing(acquisition);

        browser.start();
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("\"stage\":\"environment-ready\""), 60000);
        QVERIFY(browser.logContains("\"review\":true"));
        // Past its start-up once its session runs the web engine's processes: still
        // running, it never asked for the start-up channel.
        QList<qint64> children;
        QTRY_VERIFY_WITH_TIMEOUT(!(children = descendants(browser.process.processId())).isEmpty(), 30000);
        QCOMPARE(browser.process.state(), QProcess::Running);
        QVERIFY(!browser.server.hasPendingConnections());
        QVERIFY(!browser.logContains("Acquisition startup services"));
        // The full-text plug-in is found where the engine loads it from, and the
        // absent optional rules file of the user is no critical event.
        QVERIFY(!browser.logContains("Bundled Firebird Lucene UDR is unavailable"));
        for (const QByteArray& line : browser.log().split('\n'))
            QVERIFY2(!line.contains("osint.user.json") || !line.contains("Critical"), line.constData());
        // No TLS key log in a review: the web engine's processes see none.
        for (const qint64 pid : std::as_const(children))
            QVERIFY(!environOf(pid).contains("SSLKEYLOGFILE="));
        browser.stop();
        QCOMPARE(BrowserHarness::listing(acquisition), before);
    }

    void i2pWithTorIsRefusedBeforeAnyWindow()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.listen());
        browser.environment.insert(QStringLiteral("QUORVEX_I2P"), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_TORENABLED"), QStringLiteral("1"));
        browser.start();
        QCOMPARE(browser.waitForExit(30000), 1);
        QVERIFY(browser.logContains("I2P requires a non-automated web acquisition without Tor."));
        QVERIFY(!browser.server.hasPendingConnections());
        QVERIFY(browser.acquisitionFolder().isEmpty());
    }

    // The Tor route: the IP look-up goes through the SOCKS server, the start-up
    // document directly. Without the SOCKS server the route is not proven.
    void torRouteIsProvenThroughSocks_data()
    {
        QTest::addColumn<bool>("socksRunning");
        QTest::newRow("socks server running") << true;
        QTest::newRow("no socks server") << false;
    }

    void torRouteIsProvenThroughSocks()
    {
        QFETCH(bool, socksRunning);
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        const quint16 port = TestSupport::freePort();
        QProcess socks;
        if (socksRunning) {
            socks.setProcessChannelMode(QProcess::MergedChannels);
            socks.start(QStringLiteral("/usr/bin/microsocks"), {QStringLiteral("-i"), QStringLiteral("127.0.0.1"),
                                                                QStringLiteral("-p"), QString::number(port)});
            QVERIFY(socks.waitForStarted());
        }
        const auto stopSocks = qScopeGuard([&socks] {
            socks.kill();
            socks.waitForFinished();
        });
        browser.environment.insert(QStringLiteral("VELMO_TORENABLED"), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_TOR_PORT"), QString::number(port));
        browser.start();

        if (socksRunning) {
            QLocalSocket* socket = acceptConnection(browser.server, 60000);
            QVERIFY2(socket, browser.log().constData());
            QCOMPARE(readLine(socket, 10000), ExpectedReady);
            socket->write("CONTINUE\n");
            socket->flush();
            QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("\"stage\":\"environment-ready\""), 60000);
            QVERIFY(browser.logContains("\"proxy_type\":1"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Acquisition startup services unavailable: Could not contact "
                                                         "IP service 127.0.0.1"),
                                     60000);
            QVERIFY(!browser.server.hasPendingConnections());
            QCOMPARE(browser.process.state(), QProcess::Running); // waiting in the start-up window
        }
    }

    // No child of the browser (web-engine processes included) inherits a password
    // or the access token: the case manager's come over the secret hand-over,
    // and the one a person may set (MAIL_PASSWORD) is zeroed once read.
    void childProcessesHoldNoSecrets()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        const QList<QPair<QString, QByteArray>> secrets = {
            {QStringLiteral("VELMO_TOKEN"), "token-4f1d2c"},
            {QStringLiteral("VELMO_MAIL_PASSWORD"), "mail-password-8e2a"},
            {QStringLiteral("MAIL_PASSWORD"), "mail-password-93bc"},
            {QStringLiteral("VELMO_SECURE_DOWNLOAD_PASSWORD"), "archive-password-77d0"}};
        for (const auto& [name, value] : secrets) {
            if (name == QLatin1String("MAIL_PASSWORD"))
                browser.environment.insert(name, QString::fromLatin1(value));
            else
                browser.secrets.insert(name.toLatin1(), value);
        }
        browser.environment.insert(QStringLiteral("VELMO_SECURE_DOWNLOAD"), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_BATCH_URL"), browser.standin.url().toString());
        browser.start();

        QLocalSocket* socket = acceptConnection(browser.server, 60000);
        QVERIFY(socket);
        QCOMPARE(readLine(socket, 10000), ExpectedReady);
        socket->write("CONTINUE\n");
        socket->flush();

        QList<qint64> children;
        const qint64 browserPid = browser.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT((children = descendants(browserPid)).size() >= 2 &&
                                     std::all_of(children.cbegin(), children.cend(),
                                                 [browserPid](qint64 pid) { return ranItsProgram(pid, browserPid); }),
                                 60000);
        for (const qint64 pid : std::as_const(children)) {
            const QByteArray environ = environOf(pid);
            // A child that ended since it was listed has nothing left to show.
            if (environ.isEmpty() && !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)))
                continue;
            QVERIFY2(!environ.isEmpty(), QByteArray::number(pid).constData());
            for (const auto& [name, value] : secrets) {
                QVERIFY2(!environ.contains(value), qPrintable(name));
                QVERIFY2(!environ.contains(name.toLatin1() + '='), qPrintable(name));
            }
            QVERIFY(environ.contains("SSLKEYLOGFILE="));
        }
        // Nor the browser's own exec-time environment, which /proc shows for its
        // whole life: the handed ones were never in it, the one set by hand has
        // its name left and its value gone.
        const QByteArray own = environOf(browser.process.processId());
        QVERIFY(own.contains("MAIL_PASSWORD="));
        QVERIFY(!own.contains("VELMO_TOKEN="));
        for (const auto& [name, value] : secrets)
            QVERIFY2(!own.contains(value), qPrintable(name));
    }

    // The browser's process runs one program image for its whole life: it never
    // starts itself again (whoever starts it sets the memory tunable).
    void browserProgramExecutesOnce()
    {
        BrowserHarness browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        const QString trace = browser.home.filePath(QStringLiteral("execve.trace"));
        browser.process.setProcessEnvironment(browser.environment);
        browser.process.setProcessChannelMode(QProcess::MergedChannels);
        browser.process.start(QStringLiteral("/usr/bin/strace"),
                              {"-f", "-qq", "-e", "trace=execve", "-o", trace,
                               TestSupport::binDir() + QStringLiteral("/quorvex-browser")});
        QVERIFY(browser.process.waitForStarted());
        const auto endTraced = qScopeGuard([&browser] {
            for (const qint64 pid : descendants(browser.process.processId()))
                ::kill(pid_t(pid), SIGKILL);
            browser.process.waitForFinished(30000);
        });
        QLocalSocket* socket = acceptConnection(browser.server, 120000);
        QVERIFY2(socket, browser.process.readAll().constData());
        QCOMPARE(readLine(socket, 10000), ExpectedReady);
        socket->write("CONTINUE\n");
        socket->flush();
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("\"stage\":\"environment-ready\""), 120000);

        QFile file(trace);
        QVERIFY(file.open(QIODevice::ReadOnly));
        qint64 browserPid = -1;
        int executions = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.contains("execve(") && !line.contains("execve resumed>"))
                continue;
            const qint64 pid = line.left(line.indexOf(' ')).toLongLong();
            if (browserPid < 0)
                browserPid = pid; // the first: strace starting the browser
            if (pid == browserPid && line.trimmed().endsWith("= 0"))
                ++executions;
        }
        QCOMPARE(executions, 1);
    }
};

QTEST_GUILESS_MAIN(TestBrowserHandshake)
#include "tst_browser_handshake.moc"

// The session lifecycle of the real browser program under an X server with a
// window manager: a review that cannot start, a review closed over its channel,
// a web acquisition on the Tor route with its session header and its end in
// order, web acquisitions that end from outside (their window destroyed,
// SIGTERM) as a close ends them, the records of every way a download ends
// against a site that counts its requests, and a mobile acquisition without a
// device: its refused screenshot, the audit of the user's input and its time
// limit.

#include "../review/TimelineFixtures.h"
#include "ReviewedAcquisition.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include "browser/controller/BrowserShutdown.h"
#include "core/library/SessionVariables.h"
#include "core/records/RecordTexts.h"
#include "core/services/ServiceSettings.h"
#include "core/util/StoredReasons.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/CuttingRelay.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/SealedRecords.h"
#include "tests/support/SoftwareSceneGraph.h"
#include "tests/support/X11TestSupport.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrlQuery>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

// Where the mobile window's frame lays out its capture button and the menu's
// Screenshot entry on a 1280 x 1024 screen.
const QPoint MobileCaptureButton(50, 470);
const QPoint MobileScreenshotEntry(210, 444);

// One minute of the mobile session's time limit.
constexpr int LimitMinuteMs = 30000;

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QString visibleWindowOf(qint64 pid)
{
    return runTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                               QStringLiteral("--pid"), QString::number(pid)})
        .section(QLatin1Char('\n'), 0, 0);
}

QString waitForWindowOf(qint64 pid, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    QString window;
    while ((window = visibleWindowOf(pid)).isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(100);
    return window;
}

// Every file below the folder with its SHA-256, as find and sha256sum list it.
QStringList digestListing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QString digest;
        QFile file(path);
        if (it.fileInfo().isFile() && file.open(QIODevice::ReadOnly)) {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&file);
            digest = QString::fromLatin1(hash.result().toHex());
        }
        entries.append(path + QLatin1Char(' ') + digest);
    }
    entries.sort();
    return entries;
}

// A query of the database that the running browser writes: sqlite3 waits for
// the browser's lock instead of answering nothing.
QString liveQuery(const QString& database, const QString& sql)
{
    return SqliteProgram::run(database, QStringLiteral(".timeout 10000\n") + sql);
}

// The "ActionAudit" records of the log with the event name.
QList<QJsonObject> auditRecords(const QByteArray& log, const QString& event)
{
    QList<QJsonObject> records;
    for (const QByteArray& line : log.split('\n')) {
        const qsizetype tag = line.indexOf("ActionAudit");
        if (tag < 0)
            continue;
        const qsizetype start = line.indexOf('{', tag);
        const QJsonObject record = QJsonDocument::fromJson(line.mid(start, line.lastIndexOf('}') + 1 - start)).object();
        if (record.value(QStringLiteral("event")).toString() == event)
            records.append(record);
    }
    return records;
}

} // namespace

// The browser of these cases is drawn by the software scene graph: their point
// is the session, not how its windows are drawn.
struct SessionBrowser : BrowserHarness
{
    SessionBrowser() { TestSupport::useSoftwareSceneGraph(environment); }
};

class TestBrowserSession : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

    static QString acquisitionFolderOf(const BrowserHarness& browser) { return ReviewedAcquisition::folder(browser); }
    static QString databaseOf(const QString& folder) { return ReviewedAcquisition::database(folder); }
    static bool makeReviewedAcquisition(const BrowserHarness& browser, int acquisitions)
    {
        return ReviewedAcquisition::make(browser, acquisitions);
    }

    static QStringList chainOfCustody(const QString& database)
    {
        return liveQuery(database, QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID;"))
            .split(QLatin1Char('\n'));
    }

    // Adds program paths to the harness's service settings.
    static void setServicePrograms(BrowserHarness& browser, const QJsonObject& programs)
    {
        QVERIFY(browser.addServiceSettings(programs));
    }

    static void continueStartup(BrowserHarness& browser)
    {
        QVERIFY(browser.server.waitForNewConnection(60000));
        QLocalSocket* socket = browser.server.nextPendingConnection();
        QTRY_VERIFY_WITH_TIMEOUT(socket->canReadLine() || socket->waitForReadyRead(100), 10000);
        QVERIFY(socket->readLine().startsWith("READY "));
        socket->write("CONTINUE\n");
        socket->flush();
    }

    static void xdotool(const QStringList& arguments) { runTool(QStringLiteral("xdotool"), arguments); }

    // A web session with the HAR and both timelines, started and past its
    // header, its acquisition folder in *folder.
    static void startRecordedSession(SessionBrowser& browser, QString* folder)
    {
        for (const char* option :
             {"VELMO_DO_CERTIFICATES", "VELMO_DO_APPLICATION_NETWORK_HAR", "VELMO_DO_DEEP_COOKIES_COLLECTION"})
            browser.environment.insert(QLatin1String(option), QStringLiteral("1"));
        browser.start();
        continueStartup(browser);
        *folder = acquisitionFolderOf(browser);
        QTRY_VERIFY_WITH_TIMEOUT(chainOfCustody(databaseOf(*folder)).contains(QStringLiteral("DNS Over HTTPS: System")),
                                 90000);
    }

    // Ends the session as SIGTERM does ("SIGTERM"), or as the end of the case
    // manager (its channel lost) does.
    static void endFromOutside(BrowserHarness& browser, const QString& end)
    {
        if (end == QLatin1String("SIGTERM")) {
            QCOMPARE(::kill(pid_t(browser.process.processId()), SIGTERM), 0);
            return;
        }
        auto* channel = browser.server.findChild<QLocalSocket*>();
        QVERIFY(channel);
        channel->abort();
    }

    // The session's visible window, in *window, once the controller has it:
    // off the task bar.
    static void controlledWindow(const BrowserHarness& browser, QString* window)
    {
        const qint64 pid = browser.process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(
            !(*window = waitForWindowOf(pid, 1000)).isEmpty() &&
                runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), *window, QStringLiteral("_NET_WM_STATE")})
                    .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")),
            60000);
    }

    // What the end of a web session with the HAR and both timelines writes,
    // whatever asked for it: its one end reason, each finalisation once, the
    // session's close last, and the chain of custody's activity files with the
    // end reason.
    static void verifyEndedInOrder(const QString& database, const QString& folder, const QString& endReason)
    {
        const QStringList ended = chainOfCustody(database);
        QCOMPARE(ended.count(endReason), 1);
        QCOMPARE(ended
                     .filter(QRegularExpression(QStringLiteral("^(User-Initiated Termination|Termination from "
                                                               "Outside|Auto-Close|Acquisition closed by user)")))
                     .size(),
                 1);
        QCOMPARE(ended.count(QStringLiteral("Session Closed")), 1);
        const QString all = ended.join(QLatin1Char('\n'));
        QCOMPARE(
            all.count(QRegularExpression(
                QStringLiteral("^Application network acquisition (finalized \\(HAR 1\\.2\\)|\\(HAR\\) finalization "
                               "failed)"),
                QRegularExpression::MultilineOption)),
            1);
        QCOMPARE(
            all.count(QRegularExpression(QStringLiteral("^Browser cookie (database finalized|database \\(SQLite\\) "
                                                        "finalization failed)"),
                                         QRegularExpression::MultilineOption)),
            1);
        QCOMPARE(all.count(QRegularExpression(QStringLiteral("^Browser TLS certificate (database finalized|database "
                                                             "\\(SQLite\\) finalization failed)"),
                                              QRegularExpression::MultilineOption)),
                 1);
        // The session's end comes after every finalisation.
        QCOMPARE(ended.last(), QStringLiteral("Session Closed"));
        for (const QString& activity : {QStringLiteral("/Chain of Custody/User-Activity"),
                                        QStringLiteral("/Chain of Custody/User-Activity.html")}) {
            QFile file(folder + activity);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
            QCOMPARE(QString::fromUtf8(file.readAll()).count(endReason), 1);
        }
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    // A reviewed case must hold exactly one acquisition; otherwise the review
    // ends with 1 and shows nothing.
    void reviewOfAnUnusableCaseExits()
    {
        SessionBrowser browser;
        browser.writeConfiguration({});
        QVERIFY(browser.startServices());
        QVERIFY(makeReviewedAcquisition(browser, 2));
        browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));
        browser.start();
        QElapsedTimer clock;
        clock.start();
        bool windowSeen = false;
        while (browser.process.state() != QProcess::NotRunning && clock.elapsed() < 120000) {
            windowSeen = windowSeen || !visibleWindowOf(browser.process.processId()).isEmpty();
            browser.process.waitForFinished(200);
        }
        QCOMPARE(browser.waitForExit(1000), 1);
        QVERIFY(!windowSeen);
        QVERIFY2(browser.logContains("no acquisition not found"), browser.log().constData());
    }

    // The case manager closes a review with the exact line; anything else is
    // ignored, and the reviewed folder is left as it was.
    void reviewClosesOnItsChannel()
    {
        SessionBrowser browser;
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(makeReviewedAcquisition(browser, 1));
        // The review models open the database and both timeline files read-only.
        const QString folder = acquisitionFolderOf(browser);
        const QString id = QLatin1String(BrowserHarness::AcquisitionId);
        QVERIFY(TimelineFixtures::make(
            databaseOf(folder),
            QStringLiteral("INSERT INTO Evidence (Evidence_ID, Acquisition_ID, TimeStamp_UTC, Type, FileName) VALUES "
                           "('E-20261217-100001000UTC', '%1', 1797501601000, 'Screenshot', 'a.png');"
                           "INSERT INTO EvidenceMeta (Evidence_ID, Comment) VALUES ('E-20261217-100001000UTC', 'c');")
                .arg(id)));
        QVERIFY(TimelineFixtures::make(folder + QLatin1Char('/') + id + QStringLiteral("-Cookies.sqlite"),
                                       TimelineFixtures::cookieSchema() +
                                           TimelineFixtures::cookieEvent("run", 1, "2026-12-17T10:00:03Z", "a", "b")));
        QVERIFY(TimelineFixtures::make(folder + QLatin1Char('/') + id + QStringLiteral("-Certificates.sqlite"),
                                       TimelineFixtures::certificateSchema()));
        const QStringList before = digestListing(acquisitionFolderOf(browser));
        QLocalServer closeServer;
        QVERIFY(closeServer.listen(QStringLiteral("qxv-review-") + QUuid::createUuid().toString(QUuid::Id128)));
        browser.environment.insert(QStringLiteral("QUORVEX_REVIEW_CLOSE_SERVER"), closeServer.fullServerName());
        browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));
        browser.start();
        QVERIFY(closeServer.waitForNewConnection(120000));
        QLocalSocket* channel = closeServer.nextPendingConnection();
        QVERIFY(!waitForWindowOf(browser.process.processId(), 60000).isEmpty());

        channel->write("close-review\r\n");
        channel->flush();
        QCOMPARE(browser.waitForExit(2000), -1);
        QVERIFY(!browser.logContains("Acquisition review close requested by the main window"));

        // The close and the web engine's end take seconds on a loaded machine.
        channel->write("close-review\n");
        channel->flush();
        QCOMPARE(browser.waitForExit(60000), 0);
        QVERIFY(browser.logContains("Acquisition review close requested by the main window"));
        QVERIFY(!browser.logContains("Evidence review comment could not be read"));
        QCOMPARE(digestListing(acquisitionFolderOf(browser)), before);
    }

    // A web acquisition on the Tor route: the session's first entries and its
    // header in order, the system information and certificate files, and an end
    // asked twice that closes everything once.
    void webSessionHeaderAndEnd()
    {
        SessionBrowser browser;
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        const quint16 port = TestSupport::freePort();
        QProcess socks;
        socks.start(QStringLiteral("/usr/bin/microsocks"),
                    {QStringLiteral("-i"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), QString::number(port)});
        QVERIFY(socks.waitForStarted());
        const auto stopSocks = qScopeGuard([&socks] {
            socks.kill();
            socks.waitForFinished();
        });
        for (const char* option : {"VELMO_TORENABLED", "VELMO_DO_SYSINFO", "VELMO_DO_CERTIFICATES",
                                   "VELMO_DO_APPLICATION_NETWORK_HAR", "VELMO_DO_DEEP_COOKIES_COLLECTION"})
            browser.environment.insert(QLatin1String(option), QStringLiteral("1"));
        browser.environment.insert(QStringLiteral("VELMO_TOR_PORT"), QString::number(port));
        browser.environment.insert(QStringLiteral("VELMO_ACQNAME"), QStringLiteral("Session header"));
        // The start as the case manager hands it over, a stored moment.
        browser.environment.insert(QStringLiteral("VELMO_ACQSTARTEDAT"), QStringLiteral("2027-01-02T12:57:29.136Z"));
        browser.start();
        continueStartup(browser);

        const QString folder = acquisitionFolderOf(browser);
        const QString database = databaseOf(folder);
        QTRY_VERIFY_WITH_TIMEOUT(chainOfCustody(database).contains(QStringLiteral("DNS Over HTTPS: System")), 90000);
        const QStringList rows = chainOfCustody(database);
        const QStringList expected = {
            QStringLiteral("Welcome "),
            QStringLiteral("Quorvex Version: "),
            QStringLiteral("Exit Country: "),
            QStringLiteral("Automatic cookie consent: Disabled; search timeout: 5 seconds; scope: acquisition domain"),
            QStringLiteral("Acquisition ID: ") + QLatin1String(BrowserHarness::AcquisitionId),
            QStringLiteral("Acquisition Name: Session header"),
            QStringLiteral("Acquisition Type: "),
            QStringLiteral("Investigator: "),
            QStringLiteral("Proxy: Tor"),
            // In the form of every moment of the custody.
            QStringLiteral("Started At: 2027-01-02 12:57:29.136 UTC"),
            QStringLiteral("User Agent: Default"),
            QStringLiteral("Content Language: Default"),
            QStringLiteral("Secure download (manual downloads only): Disabled"),
            QStringLiteral("Video Recording: Disabled"),
            QStringLiteral("System Network Traffic Dump (PCAP): Disabled"),
            QStringLiteral("Application Network Traffic Dump (HAR): Enabled"),
            QStringLiteral("Chromium Network Audit (NetLog): Disabled"),
            QStringLiteral("Realtime Evidence Timestamp: "),
            QStringLiteral("Save each Evidence Report Online: Disabled"),
            QStringLiteral("Automatic Tests: Disabled"),
            QStringLiteral("Fetch WHOIS Data: Disabled"),
            QStringLiteral("Save System Info: Enabled"),
            QStringLiteral("Save Certificates: Enabled"),
            QStringLiteral("TLS certificate timeline: Enabled"),
            QStringLiteral("Advanced Resources Collection: "),
            QStringLiteral("Advanced Cookies Collection: Enabled"),
            QStringLiteral("DNS Over HTTPS: System"),
        };
        // In this order; the views' own navigation records may come between.
        qsizetype at = 0;
        for (const QString& prefix : expected) {
            while (at < rows.size() && !rows.at(at).startsWith(prefix))
                ++at;
            QVERIFY2(at < rows.size(), qPrintable(prefix + QStringLiteral(" in ") + rows.join(QLatin1Char('|'))));
            ++at;
        }
        QVERIFY(!rows.join(QLatin1Char('\n')).contains(QLatin1String("TOR:")));
        // Both files are written off the interface thread while the session runs.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder + QStringLiteral("/certificates.txt")).size() > 0, 60000);
        QFile systemInformation(folder + QStringLiteral("/systeminfo.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(systemInformation.size() > 0, 60000);
        QVERIFY(systemInformation.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(systemInformation.readLine()), QStringLiteral("$ uname -a\n"));
        QCOMPARE(QString::fromUtf8(systemInformation.readLine()).trimmed(),
                 runTool(QStringLiteral("uname"), {QStringLiteral("-a")}));
        systemInformation.close();

        // Two close requests at once: one end of session. On a busy machine the
        // first visible window may still be the start-up window on its way out,
        // or the requests may come before the views are up: ask again only when
        // no request reached the session.
        int exitCode = -1;
        for (int attempt = 0; attempt < 5 && browser.process.state() != QProcess::NotRunning; ++attempt) {
            const QString window = waitForWindowOf(browser.process.processId(), 60000);
            QVERIFY(!window.isEmpty());
            TestSupport::requestWindowClose(window.toULongLong());
            TestSupport::requestWindowClose(window.toULongLong());
            exitCode = browser.waitForExit(15000);
            if (browser.logContains("acquisition_end_requested"))
                break;
        }
        if (browser.process.state() != QProcess::NotRunning)
            exitCode = browser.waitForExit(60000);
        QVERIFY2(exitCode == 0, browser.log().right(4000).constData());

        // The row names how the person ended it.
        verifyEndedInOrder(database, folder,
                           QStringLiteral("User-Initiated Termination: The user manually ended the acquisition "
                                          "process; cause: the acquisition window was closed."));
        QVERIFY(!chainOfCustody(database).contains(QStringLiteral("Recording Ended")));
        // The close waited for the system information: every tool's section,
        // those after a tool that fails without systemd (hostnamectl) too.
        QVERIFY(systemInformation.open(QIODevice::ReadOnly));
        const QString system = QString::fromUtf8(systemInformation.readAll());
        for (const char* header : {"\n\n$ hostnamectl\n", "\n\n$ lscpu\n", "\n\n$ ip addr show\n", "\n\n$ df -h\n"})
            QVERIFY2(system.contains(QLatin1String(header)), qPrintable(system));
        QVERIFY(system.endsWith(QStringLiteral("\n\n")));
        QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT VideoDuration FROM AcquisitionMeta;")),
                 QStringLiteral("0"));

        const QList<QJsonObject> requests = auditRecords(browser.log(), QStringLiteral("acquisition_end_requested"));
        // The window manager may deliver the second request only after the program has
        // quit; when it arrives in time it is audited as a request during the end.
        QVERIFY(requests.size() == 1 || requests.size() == 2);
        QCOMPARE(requests.at(0).value(QStringLiteral("alreadyEnding")).toBool(), false);
        if (requests.size() == 2)
            QCOMPARE(requests.at(1).value(QStringLiteral("alreadyEnding")).toBool(), true);
        QCOMPARE(requests.at(0).value(QStringLiteral("reasonCode")).toInt(), 0);
    }

    // A web session asked to end from outside, by the loss of its window
    // (another client destroyed it) or by SIGTERM (a logout), ends as its close
    // ends it, within the end's bound: the same rows, the end reason naming
    // what ended it, and each finalised file as its row names it. A second
    // SIGTERM during the end loses nothing.
    void webSessionEndsFromOutside_data()
    {
        QTest::addColumn<bool>("destroyWindow");
        QTest::addColumn<QString>("cause");
        QTest::newRow("window destroyed") << true << QString::fromLatin1(CustodyText::WindowDestroyed);
        QTest::newRow("SIGTERM twice") << false << QStringLiteral("SIGTERM");
    }

    void webSessionEndsFromOutside()
    {
        QFETCH(bool, destroyWindow);
        QFETCH(QString, cause);
        SessionBrowser browser;
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        QString folder;
        startRecordedSession(browser, &folder);
        if (QTest::currentTestFailed())
            return;
        const QString database = databaseOf(folder);
        // Whether the session had closed when the browser let the start-up
        // connection go, which tells the case manager that its window is seen.
        auto* channel = browser.server.findChild<QLocalSocket*>();
        QVERIFY(channel);
        std::optional<bool> closedWhenLetGo;
        connect(channel, &QLocalSocket::disconnected, this,
                [&] { closedWhenLetGo = chainOfCustody(database).contains(QStringLiteral("Session Closed")); });
        const qint64 pid = browser.process.processId();
        QString window;
        controlledWindow(browser, &window);
        if (QTest::currentTestFailed())
            return;

        if (destroyWindow) {
            // The views may map the window again as another X window: the one shown is destroyed.
            for (int attempt = 0; attempt < 5 && browser.process.state() != QProcess::NotRunning; ++attempt) {
                if (!(window = visibleWindowOf(pid)).isEmpty())
                    xdotool({QStringLiteral("windowclose"), window});
                [[maybe_unused]] const bool ended =
                    QTest::qWaitFor([&browser] { return browser.process.state() == QProcess::NotRunning; }, 15000);
            }
            // Nothing of the session is seen from the window's loss on: the
            // case manager is told then, not once the end has run.
            QCOMPARE(closedWhenLetGo, std::optional<bool>(false));
        } else {
            QCOMPARE(::kill(pid_t(pid), SIGTERM), 0);
            QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Session end asked from outside: SIGTERM"), 30000);
            ::kill(pid_t(pid), SIGTERM);
        }
        // An end cut at the bound would exit with the code of an overdue end.
        const int exitCode = browser.waitForExit(BrowserShutdown::OutsideEndBoundMs + 15000);
        QVERIFY2(exitCode == 0, browser.log().right(4000).constData());
        QCOMPARE(browser.log().count("Session end asked from outside: "), destroyWindow ? 1 : 2);

        verifyEndedInOrder(database, folder, QString::fromLatin1(CustodyText::OutsideTermination).arg(cause));
        for (const char* row :
             {"Application network acquisition finalized (HAR 1.2)%", "Browser cookie database finalized (SQLite)",
              "Browser TLS certificate database finalized (SQLite)"}) {
            const QStringList file =
                liveQuery(database, QStringLiteral("SELECT Evidence_Filename || ' ' || Evidence_Hash_SHA2_256 FROM "
                                                   "ChainOfCustody WHERE Event_Description LIKE '%1';")
                                        .arg(QLatin1String(row)))
                    .split(QLatin1Char(' '));
            QVERIFY2(file.size() == 2, row);
            QFile sealed(folder + file.first());
            QVERIFY2(sealed.open(QIODevice::ReadOnly), qPrintable(sealed.fileName()));
            QCryptographicHash hash(QCryptographicHash::Sha256);
            hash.addData(&sealed);
            QCOMPARE(QString::fromLatin1(hash.result().toHex()), file.last());
        }
    }

    // A session's end asked while a screenshot's evidence is being sealed (its
    // time-stamp authority answers late) waits for the seal, whatever asks for
    // the end: the browser ends in order, the evidence is sealed whole, its
    // rows come before the end's in every form of the chain of custody, and
    // the sealed acquisition reads back as its rows say.
    void sessionEndWaitsForTheSeal_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("endReason");
        QTest::newRow("window's close") << "close"
                                        << QString::fromLatin1(CustodyText::UserTerminationBy)
                                               .arg(QLatin1String(CustodyText::AcquisitionWindowClosed));
        QTest::newRow("SIGTERM") << "SIGTERM" << QString::fromLatin1(CustodyText::OutsideTermination).arg("SIGTERM");
        QTest::newRow("case manager's end")
            << "manager"
            << QString::fromLatin1(CustodyText::OutsideTermination).arg(QLatin1String(CustodyText::CaseManagerGone));
    }

    void sessionEndWaitsForTheSeal()
    {
        if (!qEnvironmentVariableIsSet("SESSION_TEST_SEAL"))
            QSKIP("Three sessions: run on their own with SESSION_TEST_SEAL=1");
        QFETCH(QString, end);
        QFETCH(QString, endReason);
        LoopbackSite site;
        QVERIFY(site.start(QStringLiteral("capture/capture-site.py")));
        const QString page = site.url(QStringLiteral("/page")).toString();
        SessionBrowser browser;
        browser.writeSessionConfiguration(page, false);
        QVERIFY(browser.startServices());
        // The stand-in's authority, trusted, behind a relay that holds its answers.
        CuttingRelay authority(browser.standin.port());
        QVERIFY(authority.start());
        authority.hold();
        const QString runtime = browser.home.filePath(QStringLiteral("ts-runtime"));
        QVERIFY(SealingTest::trustAuthority(browser.standin.dataDir(), runtime));
        QVERIFY(browser.addServiceSettings(
            {{QLatin1String(ServiceSettings::TimeStampAuthority),
              QStringLiteral("http://127.0.0.1:%1/tsa").arg(authority.port())},
             {QLatin1String(ServiceSettings::TimeStampRuntimeDirectory), runtime},
             {QLatin1String(ServiceSettings::ManagerEndedNoticeMs), QStringLiteral("1000")}}));
        QVERIFY(browser.listen());
        QString folder;
        startRecordedSession(browser, &folder);
        if (QTest::currentTestFailed())
            return;
        const QString database = databaseOf(folder);
        QTRY_VERIFY_WITH_TIMEOUT(
            liveQuery(database, QStringLiteral("SELECT COUNT(*) FROM ChainOfCustody WHERE Event_Description = 'Page "
                                               "load succeeded' AND URL = '%1';")
                                    .arg(page))
                    .toInt() >= 1,
            90000);
        QString window;
        controlledWindow(browser, &window);
        if (QTest::currentTestFailed())
            return;
        // Ctrl+Alt+S, pressed again only when a press did not reach the window.
        const auto pressed = [&database] {
            return chainOfCustody(database).contains(QStringLiteral("User pressed Screenshot"));
        };
        for (int attempt = 0; attempt < 5 && !pressed(); ++attempt) {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
            xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+s")});
            [[maybe_unused]] const bool seen = QTest::qWaitFor(pressed, 10000);
        }
        QVERIFY(pressed());
        // The seal waits for the authority's answer.
        QTRY_VERIFY_WITH_TIMEOUT(authority.holding(), 120000);

        if (end == QLatin1String("close"))
            TestSupport::requestWindowClose(window.toULongLong());
        else
            endFromOutside(browser, end);
        if (QTest::currentTestFailed())
            return;
        // The end waits for the seal, rather than closing the session's records
        // under it; the authority answers once either has happened.
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("The session ends once the evidence being sealed is sealed") ||
                                     chainOfCustody(database).contains(QStringLiteral("Session Closed")),
                                 60000);
        authority.pass();
        const int exitCode = browser.waitForExit(BrowserShutdown::OutsideEndBoundMs + 15000);
        QVERIFY2(exitCode == 0, browser.log().right(4000).constData());
        verifyEndedInOrder(database, folder, endReason);

        // The evidence is sealed whole, time stamp and package recorded before the end.
        const QList<QStringList> recorded = TestSupport::custodyDatabaseRows(database);
        const QString evidenceId =
            liveQuery(database, QStringLiteral("SELECT Evidence_ID FROM Evidence WHERE Type LIKE '%creenshot%';"));
        QVERIFY2(evidenceId.startsWith(QLatin1String("E-")) && !evidenceId.contains(QLatin1Char('\n')),
                 qPrintable(evidenceId));
        for (const QList<QStringList>& form :
             {recorded, TestSupport::custodyTextRows(folder + QStringLiteral("/Chain of Custody/User-Activity")),
              TestSupport::custodyPageRows(folder + QStringLiteral("/Chain of Custody/User-Activity.html"))}) {
            // The first row of the description that names the file, or any file.
            const auto rowOf = [&form](const QString& description, const QString& file) {
                for (qsizetype at = 0; at < form.size(); ++at) {
                    if (form.at(at).value(2) == description && form.at(at).value(4).contains(file))
                        return at;
                }
                return qsizetype(-1);
            };
            const qsizetype stamped = rowOf(QString::fromLatin1(CustodyText::Timestamped), evidenceId);
            const qsizetype packaged = rowOf(QString::fromLatin1(CustodyText::PackageSaved), evidenceId);
            const qsizetype ended = rowOf(endReason, QString());
            QVERIFY2(stamped >= 0 && packaged > stamped && ended > packaged,
                     qPrintable(QStringLiteral("%1 %2 %3").arg(stamped).arg(packaged).arg(ended)));
        }
        QVERIFY(!chainOfCustody(database).join(QLatin1Char('\n')).contains(QLatin1String("Capture Error:")));
        QTemporaryDir scratch;
        const QStringList disagree =
            SealedRecords::sealAndReadBack(folder, QStringLiteral("investigator@example.test"), scratch.path());
        QVERIFY2(disagree.isEmpty(), qPrintable(disagree.join(QLatin1Char('\n'))));
    }

    // A download still running when its session ends, whatever ends it (the
    // window's close, its loss to another client, SIGTERM, the case manager's
    // end), is told as one whose file could not be stored, naming the file,
    // its address and what ended the session: in the chain of custody and the
    // errors file, with no evidence listed; and each file that a row named
    // (the page's picture and its summary) goes with a row of its removal, in
    // every form of the chain of custody.
    void sessionEndCutsTheDownload_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("cause"); // in the records' words
        QTest::newRow("window's close") << "close" << QString::fromLatin1(CustodyText::AcquisitionWindowClosed);
        QTest::newRow("window destroyed") << "destroy" << QString::fromLatin1(CustodyText::WindowDestroyed);
        QTest::newRow("SIGTERM") << "SIGTERM"
                                 << "SIGTERM";
        QTest::newRow("case manager's end") << "manager" << QString::fromLatin1(CustodyText::CaseManagerGone);
    }

    void sessionEndCutsTheDownload()
    {
        QFETCH(QString, end);
        QFETCH(QString, cause);
        LoopbackSite site;
        QVERIFY(site.start(QStringLiteral("capture/capture-site.py")));
        // 8 MiB at 160 KiB a second: still arriving when the session ends.
        const QString link = site.url(QStringLiteral("/slow-file?name=slow+file.bin&size=8388608")).toString();
        SessionBrowser browser;
        browser.writeSessionConfiguration(site.url(QStringLiteral("/offer?name=slow+file.bin&size=8388608")).toString(),
                                          false);
        QVERIFY(browser.startServices());
        QVERIFY(browser.addServiceSettings({{QStringLiteral("managerEndedNoticeMs"), QStringLiteral("1000")}}));
        QVERIFY(browser.listen());
        browser.start();
        continueStartup(browser);
        const QString folder = acquisitionFolderOf(browser);
        const QString database = databaseOf(folder);
        QTRY_VERIFY_WITH_TIMEOUT(chainOfCustody(database).contains(QStringLiteral("DNS Over HTTPS: System")), 90000);
        // The download's evidence has its page's picture and summary.
        const auto rows = [&database] { return TestSupport::custodyDatabaseRows(database); };
        QString evidenceId;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QStringList& row : rows()) {
                    if (row.value(2) == QLatin1String("Evidence summary saved (JSON)") &&
                        row.value(4).contains(QLatin1String("-Screenshot"))) {
                        evidenceId =
                            QRegularExpression(QStringLiteral("E-[0-9]{8}-[0-9]{9}UTC")).match(row.value(4)).captured();
                        return true;
                    }
                }
                return false;
            }(),
            120000);
        QVERIFY2(!liveQuery(database, QStringLiteral("SELECT 1 FROM ChainOfCustody WHERE Event_Description = 'File "
                                                     "Download';"))
                      .contains(QLatin1Char('1')),
                 "the download ended before the session");
        const qint64 pid = browser.process.processId();
        if (end == QLatin1String("close")) {
            TestSupport::closeWindowUntilExit(browser.process);
        } else if (end == QLatin1String("destroy")) {
            for (int attempt = 0; attempt < 5 && browser.process.state() != QProcess::NotRunning; ++attempt) {
                const QString window = visibleWindowOf(pid);
                if (!window.isEmpty())
                    xdotool({QStringLiteral("windowclose"), window});
                [[maybe_unused]] const bool ended =
                    QTest::qWaitFor([&browser] { return browser.process.state() == QProcess::NotRunning; }, 15000);
            }
        } else {
            endFromOutside(browser, end);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY2(browser.waitForExit(BrowserShutdown::OutsideEndBoundMs + 15000) == 0,
                 browser.log().right(4000).constData());

        const QString reason = QString::fromLatin1(StoredReason::SessionEndedBy).arg(cause);
        const QString told =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QString::fromLatin1(CustodyText::DownloadedFileCapture).arg(QStringLiteral("slow file.bin"), link),
                     evidenceId, reason + QLatin1Char('.'));
        const QList<QStringList> recorded = rows();
        QList<QStringList> errors;
        for (const QStringList& row : recorded) {
            if (row.value(2).startsWith(QLatin1String("Capture Error:")))
                errors.append(row);
        }
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().value(2), told);
        QCOMPARE(errors.first().value(3), link);
        const QString errorsFile =
            folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".errors.txt");
        QVERIFY2(TestSupport::readBytes(errorsFile).split('\n').contains(told.toUtf8()),
                 TestSupport::readBytes(errorsFile).constData());
        QCOMPARE(liveQuery(database,
                           QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        // Each recorded file of the evidence is gone, with its row.
        const TestSupport::NamedFiles files = TestSupport::namedFiles(recorded, evidenceId);
        QVERIFY2(files.kept.isEmpty() && files.unmatched.isEmpty() && files.removed.size() >= 2,
                 qPrintable(files.kept.join(QLatin1Char('\n')) + QLatin1Char('|') + files.removed.join('\n')));
        const QString removal =
            QString::fromLatin1(CustodyText::EvidenceFileRemoved).arg(evidenceId, reason + QLatin1Char('.'));
        QCOMPARE(files.removals, QStringList(files.removed.size(), removal));
        for (const QString& file : files.removed)
            QVERIFY2(!QFileInfo::exists(folder + file.section(QLatin1Char(' '), 0, -2)), qPrintable(file));
        // The text and the page of the chain of custody say the same.
        for (const QList<QStringList>& form :
             {TestSupport::custodyTextRows(folder + QStringLiteral("/Chain of Custody/User-Activity")),
              TestSupport::custodyPageRows(folder + QStringLiteral("/Chain of Custody/User-Activity.html"))}) {
            const TestSupport::NamedFiles written = TestSupport::namedFiles(form, evidenceId);
            QCOMPARE(written.removed, files.removed);
            QCOMPARE(written.removals, files.removals);
        }
    }

    // Every way a download ends, against a site that counts the requests of
    // its file: the sealed HAR file holds an entry for each request that the
    // site received, and the chain of custody a "Download Requested Again"
    // row for each one past the first, before the download's failure. The
    // engine's download manager takes a transfer again by itself only for
    // some ends (a body cut short of its length): that request leaves unseen
    // by the page, and what became of it is recorded as the engine told it,
    // answered or not. A full disk, a folder that takes no file, a chunked
    // body cut off (a network failure), the session's end, a page left
    // (which cancels the download) and a stalled server end the transfer
    // with the one request. The entry of the answer that the engine took as
    // a download says what arrived of it and, where it was kept, the file and
    // evidence that hold it. A link with the download attribute is sent by
    // the download manager too; a plain link to an attachment is the page's
    // navigation.
    void downloadEndsRecordWhatTheServerReceived_data()
    {
        QTest::addColumn<QString>("file");    // the query of /slow-file
        QTest::addColumn<QString>("offer");   // what else the offering page is given
        QTest::addColumn<QString>("storage"); // the acquisition's "Evidences": "full", "closed" or as it is
        QTest::addColumn<QString>("end");     // "engine": the download's failure; "session": a close once it runs;
                                              // "kept": a close once it is kept
        QTest::addColumn<int>("served");      // the requests the site receives; 0: one, or two when taken again
        QTest::addColumn<bool>("answered");   // the second request's answer came
        QTest::addColumn<QString>("told");    // the end of the capture's error, a pattern
        QTest::addColumn<QString>("ended");   // how the HAR entry of the answer says its transfer ended
        const QString cut = QRegularExpression::escape(
            QString::fromLatin1(StoredReason::TransferEnded)
                .arg(QStringLiteral("interrupt reason 38 (SERVER_CONTENT_LENGTH_MISMATCH)")));
        const QString none;
        QTest::newRow("cut short, download attribute")
            << "name=cut.bin&size=5000000&cut=100000" << none << none << "engine" << 0 << true << cut << "interrupted";
        QTest::newRow("cut short, plain link to an attachment")
            << "name=cut.bin&size=5000000&cut=100000"
            << "&plain=1" << none << "engine" << 0 << true << cut << "interrupted";
        QTest::newRow("cut short, its next request unanswered")
            << "name=cut.bin&size=5000000&cut=100000&hold=1" << none << none << "engine" << 0 << false << cut
            << "interrupted";
        QTest::newRow("chunked, cut before its last chunk")
            << "name=chunks.bin&size=5000000&cut=100000&chunked=1" << none << none << "engine" << 1 << false
            << QRegularExpression::escape(QString::fromLatin1(StoredReason::TransferEnded).arg(none)) +
                   QStringLiteral(".+")
            << "interrupted";
        // The file fills the disk once the page's picture is kept.
        QTest::newRow("full disk") << "name=full.bin&size=50000000&pace=20&gate=16384" << none << "full"
                                   << "engine" << 1 << false
                                   << QStringLiteral(".+") +
                                          QRegularExpression::escape(QString::fromLocal8Bit(std::strerror(ENOSPC)))
                                   << "interrupted";
        QTest::newRow("folder that takes no file") << "name=closed.bin&size=500000"
                                                   << "&plain=1"
                                                   << "closed"
                                                   << "engine" << 1 << false << none << "cancelled";
        const QString closed =
            QRegularExpression::escape(QString::fromLatin1(StoredReason::SessionEndedBy)
                                           .arg(QString::fromLatin1(CustodyText::AcquisitionWindowClosed)));
        QTest::newRow("session ended") << "name=slow.bin&size=8388608" << none << none << "session" << 1 << false
                                       << closed << "cancelled";
        QTest::newRow("page left, which cancels it")
            << "name=left.bin&size=8388608"
            << "&leave=1" << none << "engine" << 1 << false
            << QRegularExpression::escape(QString::fromLatin1(StoredReason::PageLeft)) << "cancelled";
        QTest::newRow("stalled server") << "name=stalled.bin&size=5000000&stall=100000"
                                        << "&plain=1" << none << "session" << 1 << false << closed << "cancelled";
        QTest::newRow("kept whole, plain link to an attachment")
            << "name=rtl.csv&size=30000&pace=0"
            << "&plain=1" << none << "kept" << 1 << false << none << "completed";
    }

    void downloadEndsRecordWhatTheServerReceived()
    {
        if (!qEnvironmentVariableIsSet("SESSION_TEST_DOWNLOADS"))
            QSKIP("Ten sessions: run on their own with SESSION_TEST_DOWNLOADS=1");
        QFETCH(QString, file);
        QFETCH(QString, offer);
        QFETCH(QString, storage);
        QFETCH(QString, end);
        QFETCH(int, served);
        QFETCH(bool, answered);
        QFETCH(QString, told);
        QFETCH(QString, ended);
        LoopbackSite site;
        QVERIFY(site.start(QStringLiteral("capture/capture-site.py")));
        const QString link = site.url(QStringLiteral("/slow-file?") + file).toString();
        SessionBrowser browser;
        browser.writeSessionConfiguration(site.url(QStringLiteral("/offer?") + file + offer).toString(), false);
        browser.environment.insert(QLatin1String(SessionVariables::DoApplicationNetworkHar), QStringLiteral("1"));
        const QString folder = acquisitionFolderOf(browser);
        const QString evidences = folder + QStringLiteral("/Evidences");
        std::optional<TestSupport::FullFileSystem> small;
        std::optional<ClosedFolder> closed;
        if (storage == QLatin1String("full")) {
            // Room for the page's picture, not for the file.
            small.emplace(evidences, 3);
            if (!small->unavailable().isEmpty())
                QSKIP(qPrintable(small->unavailable()));
        } else if (storage == QLatin1String("closed")) {
            closed.emplace(evidences);
            if (!closed->unavailable().isEmpty())
                QSKIP(qPrintable(closed->unavailable()));
        }
        QVERIFY(browser.startServices());
        // The wait for what became of a request sent again, which an unanswered one lasts.
        QVERIFY(browser.addServiceSettings(
            {{QLatin1String(ServiceSettings::DownloadRestartWaitMs), QStringLiteral("2000")}}));
        QVERIFY(browser.listen());
        browser.start();
        continueStartup(browser);
        const QString database = databaseOf(folder);
        const auto rowsLike = [&database](const QString& start) {
            return liveQuery(database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description "
                                                      "LIKE '%1%';")
                                           .arg(start))
                .toInt();
        };
        const auto pictureKept = [&database] {
            return liveQuery(database, QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = "
                                                      "'Evidence summary saved (JSON)' AND Evidence_Filename LIKE "
                                                      "'%-Screenshot%';"))
                       .toInt() > 0;
        };
        const auto fetch = [&site](const QString& path) {
            return runTool(QStringLiteral("python3"),
                           {QStringLiteral("-c"),
                            QStringLiteral("import sys, urllib.request; "
                                           "print(urllib.request.urlopen(sys.argv[1]).read().decode())"),
                            site.url(path).toString()});
        };
        const auto arriving = [&evidences] {
            QDirIterator files(evidences, {QStringLiteral("*.bin"), QStringLiteral("*.bin.download")}, QDir::Files,
                               QDirIterator::Subdirectories);
            return files.hasNext() && QFileInfo(files.next()).size() > 0;
        };
        const QString release =
            QStringLiteral("/release?name=") + QUrlQuery(file).queryItemValue(QStringLiteral("name"));
        // A gated file goes on once the evidence has its page's picture; a
        // page leaves once bytes of its file arrived.
        if (file.contains(QLatin1String("gate="))) {
            QTRY_VERIFY_WITH_TIMEOUT(pictureKept(), 120000);
            QCOMPARE(fetch(release), QStringLiteral("released"));
        }
        if (offer.contains(QLatin1String("leave="))) {
            QTRY_VERIFY_WITH_TIMEOUT(arriving(), 120000);
            QCOMPARE(fetch(release), QStringLiteral("released"));
        }
        if (end == QLatin1String("engine")) {
            QTRY_VERIFY_WITH_TIMEOUT(rowsLike(QStringLiteral("Capture Error:")) > 0, 120000);
        } else if (end == QLatin1String("kept")) {
            // Its package is sealed.
            const auto sealed = [&evidences] {
                return !QDir(evidences).entryList({QStringLiteral("E-*.zip")}, QDir::Files).isEmpty();
            };
            QTRY_VERIFY_WITH_TIMEOUT(sealed(), 120000);
        } else {
            // Once the file arrives and its evidence has its page's picture.
            QTRY_VERIFY_WITH_TIMEOUT(pictureKept(), 120000);
            QTRY_VERIFY_WITH_TIMEOUT(arriving(), 60000);
            QCOMPARE(rowsLike(QStringLiteral("Capture Error:")), 0);
        }
        QCOMPARE(TestSupport::closeWindowUntilExit(browser.process), 0);
        closed.reset();

        const int received = fetch(QStringLiteral("/requests?path=/slow-file")).toInt();
        if (served > 0)
            QCOMPARE(received, served);
        else
            QVERIFY2(received == 1 || received == 2, qPrintable(QString::number(received)));
        const QString har = folder + QStringLiteral("/Artifacts-Network/Application-HAR/") +
                            QLatin1String(BrowserHarness::AcquisitionId) + QStringLiteral(".har");
        const QJsonArray entries =
            QJsonDocument::fromJson(
                runTool(QStringLiteral("jq"),
                        {QStringLiteral("-c"), QStringLiteral("--arg"), QStringLiteral("link"), link,
                         QStringLiteral("[.log.entries[] | select(.request.url == $link) | "
                                        "{status: .response.status, incomplete: ._quorvex.incomplete, "
                                        "error: (.response._error // \"\"), download: .response.content._download, "
                                        "size: .response.content.size, comment: (.request.comment // \"\"), "
                                        "agent: ([.request.headers[] | select(.name | ascii_downcase == "
                                        "\"user-agent\") | .value] | first // \"\")}]"),
                         har})
                    .toUtf8())
                .array();
        // One entry for each request that the site received.
        QCOMPARE(entries.size(), received);
        // Each with the headers it was sent with, or saying which of them the
        // browser cannot know: a plain link is the page's navigation, whose
        // headers the engine reports as sent; the engine's download manager
        // sends a link with the download attribute past the page's traffic,
        // and a request sent again unseen.
        const QStringList agents = fetch(QStringLiteral("/agents?path=/slow-file")).split(QLatin1Char('\n'));
        QCOMPARE(agents.size(), received);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries.at(i).toObject();
            const QString comment = entry.value(QStringLiteral("comment")).toString();
            if (i > 0) {
                QVERIFY2(comment.startsWith(QLatin1String("Sent by the web engine by itself")), qPrintable(comment));
            } else if (offer.contains(QLatin1String("plain=1"))) {
                QCOMPARE(entry.value(QStringLiteral("agent")).toString(), agents.first());
                QCOMPARE(comment, QString());
            } else {
                QVERIFY2(comment.startsWith(QLatin1String("Only the headers that the web engine gave this request")),
                         qPrintable(comment));
            }
        }

        // The answer that the engine took as a download: what arrived of it,
        // and where it is kept.
        const QJsonObject first = entries.first().toObject();
        const QJsonObject download = first.value(QStringLiteral("download")).toObject();
        QVERIFY2(!download.isEmpty(), qPrintable(QJsonDocument(first).toJson()));
        const qint64 arrived = download.value(QStringLiteral("receivedBytes")).toInteger(-1);
        QCOMPARE(download.value(QStringLiteral("ended")).toString(), ended);
        const QList<QStringList> rows = TestSupport::custodyDatabaseRows(database);
        if (end == QLatin1String("kept")) {
            QCOMPARE(arrived, qint64(30000));
            QCOMPARE(first.value(QStringLiteral("size")).toInteger(), qint64(30000));
            QVERIFY2(!first.value(QStringLiteral("incomplete")).toBool(true),
                     qPrintable(QJsonDocument(first).toJson()));
            QStringList kept;
            for (const QStringList& row : rows) {
                if (row.value(2) == QLatin1String("File Download"))
                    kept << row.value(4);
            }
            QCOMPARE(kept.size(), 1);
            QCOMPARE(download.value(QStringLiteral("file")).toString(), kept.first());
            QVERIFY(kept.first().contains(download.value(QStringLiteral("evidence")).toString() + QLatin1Char('/')));
        } else {
            QCOMPARE(first.value(QStringLiteral("incomplete")).toBool(false), true);
            QVERIFY(!download.contains(QStringLiteral("evidence")));
            if (file.contains(QLatin1String("cut=")))
                QCOMPARE(arrived, qint64(100000));
            else if (storage != QLatin1String("closed"))
                QVERIFY2(arrived > 0, qPrintable(QJsonDocument(download).toJson()));
        }

        // The request sent again, as the engine told what became of it.
        const QString what = QString::fromLatin1(CustodyText::DownloadedFileCapture)
                                 .arg(QUrlQuery(file).queryItemValue(QStringLiteral("name")), link);
        QStringList again;
        QStringList failed;
        QStringList order;
        for (const QStringList& row : rows) {
            if (row.value(2).startsWith(QLatin1String("Download Requested Again:"))) {
                again << row.value(2);
                order << QStringLiteral("again");
                QCOMPARE(row.value(3), link);
            }
            if (row.value(2).startsWith(QLatin1String("Capture Error:"))) {
                failed << row.value(2);
                order << QStringLiteral("failed");
            }
        }
        QCOMPARE(again.size(), received - 1);
        // What came of the answer to a request sent again went with its folder.
        QCOMPARE(QDir(browser.appData() + QStringLiteral("/Temp"))
                     .entryList({QStringLiteral("restarted-download-*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
        if (received == 2) {
            const QString second = entries.at(1).toObject().value(QStringLiteral("error")).toString();
            QCOMPARE(entries.at(1).toObject().value(QStringLiteral("status")).toInt(-1), 0);
            const QString engineEnd = QStringLiteral("interrupt reason 38 (SERVER_CONTENT_LENGTH_MISMATCH)");
            if (answered) {
                QCOMPARE(again.first(), QString::fromLatin1(CustodyText::DownloadRequestedAgain).arg(what, engineEnd));
                QVERIFY2(second.startsWith(QLatin1String("Sent by the web engine by itself")), qPrintable(second));
            } else {
                // Not answered within the wait: stopped.
                QCOMPARE(again.first(),
                         QString::fromLatin1(CustodyText::DownloadRequestedAgainUnanswered)
                             .arg(what, engineEnd, QString::fromLatin1(CustodyText::RequestStoppedUnanswered)));
                QVERIFY2(second.startsWith(QLatin1String("Begun by the web engine by itself")) &&
                             second.contains(QLatin1String("whether it reached the server is not known")),
                         qPrintable(second));
            }
            QCOMPARE(order, QStringList({QStringLiteral("again"), QStringLiteral("failed")}));
        }
        if (!told.isEmpty() || end == QLatin1String("engine")) {
            QCOMPARE(failed.size(), 1);
            // Nothing of the evidence stays, of the answers to its requests neither.
            const QString evidenceId =
                QRegularExpression(QStringLiteral("E-[0-9]{8}-[0-9]{9}UTC")).match(failed.first()).captured();
            QStringList left;
            QDirIterator files(evidences, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString path = files.next();
                if (path.contains(evidenceId))
                    left << path;
            }
            QVERIFY2(!evidenceId.isEmpty() && left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
            QVERIFY2(failed.first().startsWith(QStringLiteral("Capture Error: the downloaded file ") + what.mid(16)) &&
                         QRegularExpression(told + QStringLiteral("\\.$")).match(failed.first()).hasMatch(),
                     qPrintable(failed.first()));
        } else if (end == QLatin1String("kept")) {
            QCOMPARE(failed, QStringList());
        }
    }

    // A mobile acquisition: the user's input audited, a device screenshot from
    // the capture menu, an empty one refused, and the time limit that ends it.
    void mobileSessionScreenshotsAuditAndTimeLimit()
    {
        SessionBrowser browser;
        browser.writeConfiguration(
            QJsonObject{{QStringLiteral("general"), QJsonObject{{QStringLiteral("logEnabled"), true},
                                                                {QStringLiteral("max_acquisition_time_minutes"), 1}}}});
        QVERIFY(browser.startServices());
        QVERIFY(browser.listen());
        // The investigator's token, which the report service asks for when the screenshot is sealed.
        browser.secrets.insert("VELMO_TOKEN", "token-5c20e7");
        // An adb that lists no device: the mobile window mirrors nothing.
        const QString adb = browser.home.filePath(QStringLiteral("adb"));
        {
            QFile script(adb);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\n[ \"$1\" = devices ] && echo 'List of devices attached'\nexit 0\n");
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        }
        setServicePrograms(browser, {{QStringLiteral("adbProgram"), adb}});
        // Minutes as long as the limit's setting makes them: the steps below fit
        // well within one (the automated run keeps real minutes).
        QVERIFY(browser.addServiceSettings(
            {{QLatin1String(ServiceSettings::AcquisitionTimeMinuteMs), QString::number(LimitMinuteMs)}}));
        QElapsedTimer clock;
        browser.start({QStringLiteral("MOBILE=emulator-5554")});
        continueStartup(browser);
        clock.start();

        const QString folder = acquisitionFolderOf(browser);
        const QString database = databaseOf(folder);
        QTRY_VERIFY_WITH_TIMEOUT(chainOfCustody(database).contains(QStringLiteral("DNS Over HTTPS: System")), 60000);
        const QStringList rows = chainOfCustody(database);
        QVERIFY(rows.contains(QStringLiteral("Device emulator-5554 connected")));
        QVERIFY(rows.contains(QStringLiteral("TOR: Disabled")));
        const QString window = waitForWindowOf(browser.process.processId(), 30000);
        QVERIFY(!window.isEmpty());
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});

        const auto uiActions = [&browser] { return auditRecords(browser.log(), QStringLiteral("ui_action")); };
        const auto countOf = [&uiActions](const QString& action) {
            const QList<QJsonObject> records = uiActions();
            return std::count_if(records.cbegin(), records.cend(), [&action](const QJsonObject& record) {
                return record.value(QStringLiteral("action")).toString() == action;
            });
        };
        // A click on the window's empty part, then a double click.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QStringLiteral("300"),
                 QStringLiteral("270"), QStringLiteral("click"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("mouse_press")), 1, 10000);
        const QJsonObject press = uiActions().last();
        QCOMPARE(press.value(QStringLiteral("button")).toInt(), 1);
        QCOMPARE(press.value(QStringLiteral("x")).toDouble(), 300.0);
        QCOMPARE(press.value(QStringLiteral("y")).toDouble(), 270.0);
        QVERIFY(!press.value(QStringLiteral("controlType")).toString().isEmpty());
        QCOMPARE(press.value(QStringLiteral("origin")).toString(), QStringLiteral("user_input"));
        QCOMPARE(press.value(QStringLiteral("application")).toString(), QStringLiteral("browser"));
        QCOMPARE(press.value(QStringLiteral("caseId")).toString(), QLatin1String(BrowserHarness::CaseId));
        QCOMPARE(press.value(QStringLiteral("acquisitionId")).toString(), QLatin1String(BrowserHarness::AcquisitionId));
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("80"), QStringLiteral("1")});
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("double_click")), 1, 10000);
        // Escape once; Return held down; letters and Space.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("command_key")), 1, 10000);
        QCOMPARE(uiActions().last().value(QStringLiteral("key")).toInt(), int(Qt::Key_Escape));
        xdotool({QStringLiteral("keydown"), QStringLiteral("Return")});
        // Held past the keyboard's auto-repeat delay: the repeats must not count.
        QTest::qWait(1500);
        xdotool({QStringLiteral("keyup"), QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("command_key")), 2, 10000);
        QCOMPARE(uiActions().last().value(QStringLiteral("key")).toInt(), int(Qt::Key_Return));
        const qsizetype beforeLetters = uiActions().size();
        xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), QStringLiteral("ab c")});
        // An Escape after them is recorded once the letters before it were seen:
        // it is the one new action.
        xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("command_key")), 3, 10000);
        QCOMPARE(uiActions().size(), beforeLetters + 1);
        QCOMPARE(uiActions().last().value(QStringLiteral("key")).toInt(), int(Qt::Key_Escape));

        // The screenshot from the capture menu: the pointer on Capture opens it.
        const auto screenshot = [&] {
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                     QString::number(MobileCaptureButton.x()), QString::number(MobileCaptureButton.y())});
            QTest::qWait(300);
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                     QString::number(MobileScreenshotEntry.x()), QString::number(MobileScreenshotEntry.y()),
                     QStringLiteral("click"), QStringLiteral("1")});
        };
        // Without a mirrored device a screenshot stores no evidence; the path is
        // logged and the failed capture recorded.
        screenshot();
        QTRY_VERIFY_WITH_TIMEOUT(browser.logContains("Kalvent failed to create mobile screenshot: " + folder.toUtf8()),
                                 30000);
        QVERIFY(chainOfCustody(database).contains(QStringLiteral("User pressed Screenshot")));
        QTRY_VERIFY_WITH_TIMEOUT(
            chainOfCustody(database)
                .join(QLatin1Char('\n'))
                .contains(QRegularExpression(
                    QStringLiteral("Capture Error: the screenshot of evidence E-\\S+ could not be saved: the device's "
                                   "screenshot \\S+ is missing or empty\\."))),
            10000);
        QCOMPARE(liveQuery(database, QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE FilePath LIKE '%.png';")),
                 QStringLiteral("0"));

        // The time limit of one minute ends the idle session, not sooner.
        QVERIFY2(browser.process.state() == QProcess::Running, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(browser.waitForExit(int(qMax<qint64>(0, LimitMinuteMs + 15000 - clock.elapsed()))), 0);
        QVERIFY(clock.elapsed() >= LimitMinuteMs - 5000);
        // The acquisition is incomplete: no row says it was completed.
        const QStringList ended = chainOfCustody(database);
        QVERIFY(ended.contains(QStringLiteral("Auto-Close After Failed Capture: The system automatically closed the "
                                              "session; the acquisition is incomplete, as a capture could not be "
                                              "saved.")));
        QVERIFY(!ended.join(QLatin1Char('\n')).contains(QLatin1String("after completing the acquisition")));
        QCOMPARE(ended.last(), QStringLiteral("Session Closed"));
    }
};

QTEST_MAIN(TestBrowserSession)
#include "tst_browser_session.moc"

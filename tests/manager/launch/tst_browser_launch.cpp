// The case manager's browser runs against a stub browser in the program folder:
// the session environment of each kind of launch as the child sees it, the
// refusal of a second launch, the start-up channel as a client playing the
// browser sees it (its answer waiting for a stand-in tshark to capture), screen
// acquisitions under X, and the review close channel. The browser starts with
// the user's umask, which it narrows itself.

#include "manager/control/KalventController.h"

#include "core/library/SessionVariables.h"
#include "core/process/ChildProcessEnvironment.h"
#include "core/process/PrivateFiles.h"
#include "core/records/AcquisitionMetaKeys.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/security/Password.h"
#include "manager/devices/DeviceManager.h"
#include "manager/launch/NetworkDump.h"
#include "manager/settings/Configuration.h"
#include "shared/reviewwindow/ReviewWindowProtocol.h"
#include "shared/screencapture/ScreenCapture.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "tests/manager/common/ManagerTestHost.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QNetworkProxy>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <memory>

#include <csignal>
#include <sys/stat.h>

namespace SV = SessionVariables;

namespace {

// The same constant names the data folder below the temporary home, the domain passed when the
// host is prepared, and the DomainName value expected in each child, so the three cannot drift
// apart.
const QString Domain = QStringLiteral("launch.test");
const QString Email = QStringLiteral("investigator@example.test");
const QString CaseId = QStringLiteral("C-20261201-080000000UTC");
// Set on the acquisition in every row of the environment test, but expected in the child only
// where I2P is the route taken; elsewhere the expected value is an empty string.
const QString Outproxy = QStringLiteral("http://outproxy.example.i2p");

// Switches travel as the text 1 or 0. An off switch is therefore "0" and not an empty or absent
// variable, and the comparison further down tells these three apart.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The environment a child process runs with, from /proc.
QProcessEnvironment environmentOf(qint64 pid)
{
    // The kernel shows the block the process was started with. Between fork and exec that is still
    // the parent's block, so a caller has to check for a variable that the parent lacks before it
    // trusts the result.
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    QProcessEnvironment environment;
    if (!file.open(QIODevice::ReadOnly))
        return environment;
    // Entries end with a NUL byte, so the last piece of the split is empty; its index is -1 and it
    // is skipped. Cutting at the first equals sign keeps later ones in the value: A=b=c becomes A
    // with the value b=c.
    for (const QByteArray& entry : file.readAll().split('\0')) {
        const qsizetype split = entry.indexOf('=');
        if (split > 0)
            environment.insert(QString::fromLocal8Bit(entry.left(split)), QString::fromLocal8Bit(entry.mid(split + 1)));
    }
    return environment;
}

// The umask of a running process, from /proc; -1 when it cannot be read.
int umaskOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Files in /proc report a size of zero, so the text is read in one go and then split, not
    // walked by size or position.
    for (const QByteArray& line : file.readAll().split('\n')) {
        bool ok = false;
        // The kernel prints the mask in octal. "Umask:" has 6 characters, so for "Umask: 0022" the
        // rest trims to 0022, which base 8 turns into 18, the same number as the literal 022.
        // Other lines leave ok false and are passed over.
        const int mask = line.startsWith("Umask:") ? line.mid(6).trimmed().toInt(&ok, 8) : -1;
        if (ok)
            return mask;
    }
    return -1;
}

// What the server answered before it closed the connection, sent the lines
// waited for, or the wait ended.
struct LineResult
{
    QByteArray answer;
    // Also true when no connection came about at all, so a server that has stopped listening and
    // one that cuts the connection look the same to a test.
    bool closed = false;
};

// Sends the pieces one by one, then waits for that many lines of answer (an
// accepted connection stays open for the session) or the end of the connection.
LineResult sendLine(const QString& server, const QList<QByteArray>& pieces, int waitMs = 3000, int lines = 1)
{
    // The client runs in the same process as the server it talks to. Each wait in here therefore
    // has to let the event loop run, or the case manager could not read the line and answer it.
    LineResult result;
    QLocalSocket socket;
    socket.connectToServer(server);
    // A failed connect counts as a closed connection with an empty answer. The check on a second
    // connection relies on this, since it accepts either way of being turned away.
    if (!socket.waitForConnected(2000)) {
        result.closed = true;
        return result;
    }
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.flush();
        // The pause runs the event loop after each piece, which lets the server read what has
        // arrived before the next piece follows. Without it the pieces would probably merge into
        // one read and the tests of split lines would prove little.
        QTest::qWait(30);
    }
    QElapsedTimer clock;
    // Started after the last piece, so waitMs covers the wait for the answer and not the sending,
    // which takes at least 30 ms a piece.
    clock.start();
    // Three things end the loop: the time, the end of the connection, or enough newlines. The
    // socket is polled in slices of 50 ms because waitForReadyRead serves this socket alone;
    // processEvents then gives the server its turn.
    while (clock.elapsed() < waitMs && socket.state() == QLocalSocket::ConnectedState &&
           result.answer.count('\n') < lines) {
        socket.waitForReadyRead(50);
        result.answer += socket.readAll();
        QCoreApplication::processEvents();
    }
    // Bytes that came together with the disconnect may still be in the buffer after the loop has
    // ended. They must be collected, or a test that expects no answer could miss one.
    if (result.answer.count('\n') < lines)
        result.answer += socket.readAll();
    result.closed = socket.state() != QLocalSocket::ConnectedState;
    return result;
}

// Accepted lines are built by the protocol's own function, so they follow its format. The refused
// lines are mostly written out by hand, because that function is not meant to produce them.
QByteArray readyLine(const QString& country, const QString& ip)
{
    return AcquisitionStartupProtocol::readyMessage(country, ip);
}

} // namespace

// One controller, one home folder and one case serve all the tests, which run in the order of
// their slots. A test that changes the configuration, the environment or the program folder has to
// put it back, and cleanup() ends the browser so that each launch starts from none running.
class TestBrowserLaunch : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    ManagerTestHost::Controller m_host;
    // Counts the acquisitions made, which gives each its own identifier, name and folder: the
    // first is A-20261201-100001000UTC, called Run 1.
    int m_serial = 0;
    // Numbers the secrets reports and the tshark scripts alike. Only distinct names matter, so
    // gaps are fine: a script may take tshark-7 and the launch after it secrets-8.json.
    int m_launches = 0;
    // Path of the report for the latest launch. launch() sets it before the browser starts;
    // handedSecrets() and the expected environment read it afterwards.
    QString m_secretsReport;

    QString appData() const { return m_home.filePath(Domain); }
    QProcess* browser() const { return m_host->browserProcess(); }

    // Nearly every option is switched on, so that one which a launch turns off shows as 0 in the
    // child. The constants expected in expectedEnvironment(), such as de-DE, 2 for the consent
    // action and the three plain "1" values, repeat what is set here and have to change with it.
    Acquisition* newAcquisition(int type)
    {
        // The controller is the parent, so an acquisition outlives the test that made it and goes
        // when the host is reset. The controller may still refer to it while cleanup() ends the
        // browser.
        auto* acquisition = new Acquisition(m_host.controller.get());
        // An identifier as the case manager makes them: 10:00:<serial>.000 UTC.
        acquisition->setUid(QStringLiteral("A-20261201-1000%1").arg(++m_serial, 2, 10, QLatin1Char('0')) +
                            QStringLiteral("000UTC"));
        acquisition->setName(QStringLiteral("Run %1").arg(m_serial));
        acquisition->setType(type);
        // A fixed time in UTC keeps the expected text the same in every time zone:
        // 2026-12-01T10:00:00.000Z.
        acquisition->setStartedAt(QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
        acquisition->setDoWhois(true);
        acquisition->setDoVideoRecording(true);
        acquisition->setDoNetworkTraffic(true);
        acquisition->setDoAutomaticTests(true);
        acquisition->setDoOnlineReports(true);
        acquisition->setDoSysInfo(true);
        acquisition->setDoCertificates(true);
        acquisition->setDoRR(true);
        acquisition->setDoApplicationNetworkHar(true);
        acquisition->setDoChromiumNetLog(true);
        acquisition->setDoRealtimeEvidenceTimestamp(true);
        acquisition->setSecureDownload(true);
        acquisition->setSecureDownloadPassword(QStringLiteral("zip-secret"));
        acquisition->setDoDeepCookiesCollection(true);
        acquisition->setCookieConsentAction(2);
        acquisition->setSendReportViaMail(true);
        acquisition->setContentLanguage(QStringLiteral("de-DE"));
        return acquisition;
    }

    // Launches and waits until the child runs; its environment.
    QProcessEnvironment launch(Acquisition* acquisition, bool review)
    {
        // Each launch gets a new file name, so a report left by an earlier stub cannot be taken
        // for this one.
        m_secretsReport = m_home.filePath(QStringLiteral("secrets-%1.json").arg(++m_launches));
        qputenv("QUORVEX_TEST_STUB_SECRETS", m_secretsReport.toLocal8Bit());
        m_host->startBrowser(QVariant::fromValue(acquisition), review);
        // Removed straight after the start, so the baseline that expectedEnvironment() builds
        // later does not contain it. The environment test adds it to the expected set by hand.
        qunsetenv("QUORVEX_TEST_STUB_SECRETS");
        return runningEnvironment();
    }

    // The secrets the stub of the last launch received over the hand-over.
    QJsonObject handedSecrets() const
    {
        // On a timeout the object holds a key that no expected set has, so the comparison fails
        // and its output says that the report is missing rather than showing an empty object.
        if (!QTest::qWaitFor([this] { return QFileInfo::exists(m_secretsReport); }, 20000))
            return {{QStringLiteral("no report"), true}};
        return QJsonDocument::fromJson(TestSupport::readBytes(m_secretsReport)).object();
    }

    // The running child's environment once /proc shows it (the child may still
    // be on its way to exec when the process reports that it runs).
    QProcessEnvironment runningEnvironment()
    {
        // Two waits are needed: first until QProcess reports the child as running, then until
        // /proc shows its own environment. A timeout in either gives an empty environment, which
        // the callers check.
        if (!QTest::qWaitFor([this] { return browser()->state() == QProcess::Running; }, 10000))
            return {};
        QProcessEnvironment environment;
        // The stub replaces nothing: its environment is the one it was started with.
        const bool read = QTest::qWaitFor(
            [&] {
                environment = environmentOf(browser()->processId());
                // The acquisition's identifier is the sign that exec is done: this process does
                // not set it for itself, while every launch passes it on.
                return environment.contains(QLatin1String(SV::AcquisitionId));
            },
            5000);
        return read ? environment : QProcessEnvironment();
    }

    // Harmless when nothing runs, so tests may call it themselves and cleanup() calls it again. A
    // QTRY check that fails in here leaves this function only; the caller carries on, with the
    // test already marked as failed.
    void endBrowser()
    {
        if (browser()->state() != QProcess::NotRunning)
            browser()->kill();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 10000);
        // An ended review is cleaned up on a worker; the next launch waits for it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->reviewCleanupInProgress(), 60000);
        // Lets events that are still queued arrive first, so that a message they cause is taken
        // away here and not found by the next test.
        QCoreApplication::processEvents();
        // A review killed here says so to the user: that message is not the next test's.
        ManagerTestHost::takeMessage(m_host->mainWindowObject());
    }

    // The configured tshark for one test: a shell script with its arguments ($6
    // is the capture file). Off again when the guard ends.
    auto captureWith(const QByteArray& body)
    {
        const QString program = m_home.filePath(QStringLiteral("tshark-%1").arg(++m_launches));
        QFile script(program);
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\n" + body);
        // The script must be closed before it is started: Linux refuses to execute a file that is
        // still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        m_host.configuration->networkCaptureEnabled = true;
        m_host.configuration->tsharkPath = program;
        // The caller has to keep the returned guard in a named variable. As an unnamed temporary
        // it would end at once and switch the capture off before the launch.
        return qScopeGuard([this] {
            m_host.configuration->networkCaptureEnabled = false;
            m_host.configuration->tsharkPath.clear();
        });
    }

    // Part of every launch's environment, from the acquisition as it is after the launch.
    QProcessEnvironment expectedEnvironment(const Acquisition* acquisition, bool review) const
    {
        // Has to be called after the launch, because a launch may switch options off on the
        // acquisition and the flags are read from there. The base is this process's own cleaned
        // environment, so variables of the machine running the test do not show up as differences.
        QProcessEnvironment expected = ChildProcessEnvironment::cleaned();
        ScreenCapture::Target::clear(expected);
        // The names of the two servers are known only once a launch has made them. They are taken
        // out here and put back where that kind of launch should have them: the close server below
        // for a review, the start-up server by the test.
        expected.remove(QLatin1String(SV::AcquisitionStartupServer));
        expected.remove(QLatin1String(SV::ReviewCloseServer));
        SessionEnvironment::addEngineMemoryTunable(expected);
        // Inserting replaces a value of the same name in the base, so what is set through here
        // wins over what the machine's environment holds.
        const auto set = [&expected](const char* name, const QString& value) {
            expected.insert(QLatin1String(name), value);
        };
        set(SV::AcquisitionId, acquisition->uid());
        set(SV::AcquisitionType, acquisition->typeAsString());
        set(SV::AcquisitionName, acquisition->name());
        set(SV::AcquisitionStartedAt, acquisition->startedAt().toUTC().toString(Qt::ISODateWithMs));
        set(SV::Screen, QStringLiteral("0"));
        set(SV::DoWhois, flag(acquisition->doWhois()));
        set(SV::DoVideo, flag(acquisition->doVideoRecording()));
        set(SV::DoNetwork, flag(acquisition->doNetworkTraffic()));
        set(SV::IsReview, flag(review));
        set(SV::CaseId, CaseId);
        set(SV::DoAutoTest, flag(acquisition->doAutomaticTests()));
        set(SV::DoOnlineReport, flag(acquisition->doOnlineReports()));
        set(SV::TorEnabled, flag(acquisition->isTorEnabled()));
        set(SV::I2p, QStringLiteral("0"));
        set(SV::I2pOutproxy, QString());
        set(SV::DoSysInfo, flag(acquisition->doSysInfo()));
        set(SV::DoCertificates, flag(acquisition->doCertificates()));
        set(SV::DoRequestResponse, flag(acquisition->doRR()));
        set(SV::DoApplicationNetworkHar, flag(acquisition->doApplicationNetworkHar()));
        set(SV::DoChromiumNetLog, flag(!review && acquisition->doChromiumNetLog()));
        set(SV::DoRealtimeEvidenceTimestamp, flag(acquisition->doRealtimeEvidenceTimestamp()));
        set(SV::SecureDownload, flag(!review));
        set(SV::DoDeepCookiesCollection, QStringLiteral("1"));
        set(SV::CookieConsentAction, QStringLiteral("2"));
        set(SV::DoSendReportByMail, QStringLiteral("1"));
        set(SV::ContentLanguage, QStringLiteral("de-DE"));
        set(SV::UserName, QStringLiteral("Ada"));
        set(SV::UserSurname, QStringLiteral("Lovelace"));
        set(SV::UserEmail, Email);
        set(SV::DomainName, Domain);
        // An ordinary launch still passes these six, with empty values. Leaving them out of the
        // expected set would make each of them an unexpected variable.
        for (const char* name : {SV::CaptureInfoMode, SV::CaptureInfoProcessName, SV::CaptureInfoWindowTitle,
                                 SV::CaptureInfoMonitorName, SV::CaptureInfoMonitorResolution, SV::CaptureInfoRegion})
            set(name, QString());
        set(SV::Automate, QString());
        set(SV::TelemetrySessionId, QStringLiteral("telemetry-session"));
        // The controller reports the name of the server in use, so the value is right only while
        // this review is the one launched.
        if (review)
            set(SV::ReviewCloseServer, qobject_cast<ReviewWindowControl*>(m_host->reviewWindowControl())->serverName());
        return expected;
    }

    // Collects every difference before it fails, so one run shows them all. As a separate function
    // it returns only from itself on failure, and the environment test goes on to compare the
    // secrets too.
    static void compareEnvironments(const QProcessEnvironment& actual, const QProcessEnvironment& expected)
    {
        QStringList differences;
        for (const QString& name : expected.keys()) {
            // Presence is tested before the value because value() gives an empty string for an
            // absent name. Without this check a missing I2pOutproxy, which is expected empty,
            // would pass.
            if (!actual.contains(name))
                differences.append(QStringLiteral("missing %1").arg(name));
            else if (actual.value(name) != expected.value(name))
                differences.append(QStringLiteral("%1=%2, not %3").arg(name, actual.value(name), expected.value(name)));
        }
        // The opposite direction finds what a child should not have been given, such as mail
        // settings in a web launch.
        for (const QString& name : actual.keys()) {
            if (!expected.contains(name))
                differences.append(QStringLiteral("unexpected %1=%2").arg(name, actual.value(name)));
        }
        QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // As the case manager starts: the user's umask kept, its own narrowed.
        ::umask(022);
        // The order counts: the mask of 022 has to be in place before the process narrows its own,
        // since the earlier one is what is remembered for the browser. The next check confirms
        // that it was.
        PrivateFiles::restrictProcess();
        QCOMPARE(PrivateFiles::startedUmask(), mode_t(022));
        // The stub stands where the case manager starts the browser from.
        const QString stub = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        // QFile::copy does not overwrite, so a program left by an earlier run has to go first or
        // the copy would fail.
        QFile::remove(stub);
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER"), stub));
        QVERIFY(QFile(stub).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // The case manager's own secrets never reach a child.
        qputenv(SV::MailPassword, "manager-own-secret");

        // The configuration file an installation starts with, shared with the browser.
        ManagerTestHost::Setup setup;
        setup.programFolder = false;
        setup.startupPages = false;
        setup.settings = R"({"update.from.cloud": false, "configuration": {}})";
        QVERIFY(ManagerTestHost::prepare(m_home.path(), Domain, setup));

        m_host.session = ManagerTestHost::newSession(Email);
        m_host.session->setUserName(QStringLiteral("Ada"));
        m_host.session->setUserSurname(QStringLiteral("Lovelace"));
        m_host.session->setToken(QStringLiteral("bearer-token"));
        // The case has to be on disk before the storage is read. It is the one case created in
        // this home, so index 0 selects it, and the last check makes sure of that.
        QVERIFY(!ManagerTestHost::createCase(appData(), CaseId).isEmpty());
        QVERIFY(m_host.build(ManagerTestHost::Controller::Splash::None, QStringLiteral("telemetry-session")));
        m_host->updateStorage();
        m_host->caseChanged(0);
        QVERIFY(m_host->selectedCase());
        QCOMPARE(m_host->selectedCase()->internalId(), CaseId);
    }

    void cleanupTestCase()
    {
        endBrowser();
        // Done while the temporary home still exists, since that folder goes only with the test
        // object, and after the browser has ended, so that the controller is not destroyed with a
        // child running.
        m_host.reset();
    }

    // QtTest calls this after every row and also after a failed one, so a test that stops early
    // leaves no browser that would block the next launch.
    void cleanup() { endBrowser(); }

    void environmentOfEachLaunch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("tor");
        QTest::addColumn<bool>("i2p");
        QTest::addColumn<bool>("review");
        QTest::newRow("web, direct") << 0 << false << false << false;
        QTest::newRow("web over Tor") << 0 << true << false << false;
        QTest::newRow("web over I2P") << 0 << false << true << false;
        // Both routes are asked for and Tor wins: I2p stays 0, the outproxy stays empty and the
        // recorded route is Tor.
        QTest::newRow("web with Tor and I2P: Tor") << 0 << true << true << false;
        // Tor is asked for on purpose, since an acquisition that is not of the web has to be
        // launched with Tor off.
        QTest::newRow("mail") << 2 << true << false << false;
        QTest::newRow("mobile") << 1 << false << false << false;
        // I2P is asked for here too, but a review takes no route: I2p stays 0 and no route is
        // entered in the acquisition's Meta.
        QTest::newRow("review") << 0 << false << true << true;
        QTest::newRow("review of a mail acquisition") << 2 << false << false << true;
    }

    void environmentOfEachLaunch()
    {
        QFETCH(int, type);
        QFETCH(bool, tor);
        QFETCH(bool, i2p);
        QFETCH(bool, review);
        Acquisition* acquisition = newAcquisition(type);
        acquisition->setIsTorEnabled(tor);
        acquisition->setProperty("_i2pEnabled", i2p);
        acquisition->setProperty("_i2pOutproxy", Outproxy);
        // The mail account and the device below are set in every row, whatever its type. In the
        // rows of another type the comparison then shows that they are not passed on.
        acquisition->setMailType(QStringLiteral("IMAP"));
        acquisition->setMailServer(QStringLiteral("imap.example.test"));
        acquisition->setMailPort(993);
        acquisition->setMailUser(QStringLiteral("ada"));
        acquisition->mailPassword()->setPlainPassword(QStringLiteral("mail-secret"));
        auto* device = new Device(QStringLiteral("emulator-5554"), m_host->deviceManager());
        m_host->deviceManager()->setDevice(device);

        const QProcessEnvironment actual = launch(acquisition, review);
        QVERIFY(!actual.isEmpty());
        // The browser starts with the user's umask, not the case manager's narrowed one.
        QCOMPARE(umaskOf(browser()->processId()), int(PrivateFiles::startedUmask()));
        QProcessEnvironment expected = expectedEnvironment(acquisition, review);
        const bool web = type == 0;
        // I2P applies only to a web launch that is no review and has Tor off. Of the eight rows
        // just "web over I2P" meets all four conditions.
        const bool overI2p = web && !review && !tor && i2p;
        if (!review) {
            expected.insert(QLatin1String(SV::AcquisitionStartupServer), m_host->startupServerName());
            QVERIFY(!m_host->startupServerName().isEmpty());
        } else {
            QVERIFY(m_host->startupServerName().isEmpty());
        }
        if (overI2p) {
            expected.insert(QLatin1String(SV::I2p), QStringLiteral("1"));
            expected.insert(QLatin1String(SV::I2pOutproxy), Outproxy);
            // Switched off on the acquisition itself too.
            QVERIFY(!acquisition->doAutomaticTests());
            QVERIFY(!acquisition->doWhois());
            QCOMPARE(expected.value(QLatin1String(SV::DoWhois)), QStringLiteral("0"));
        }
        if (web && !review) {
            // The resolver settings are expected for web launches only. In the other rows the
            // comparison would report them as unexpected if they were passed.
            expected.insert(QLatin1String(SV::DohServers), m_host.configuration->dohServers());
            expected.insert(QLatin1String(SV::DohType), QString::number(m_host.configuration->dohType()));
            // No proxy is enabled in the configuration at this point, so a launch with neither Tor
            // nor I2P records Disabled. With an enabled proxy the route is its host, as the test
            // of the READY line checks.
            QCOMPARE(acquisition->Meta.value(AcquisitionMetaKeys::ProxyRoute),
                     tor ? QStringLiteral("Tor") : (i2p ? QStringLiteral("I2P") : QStringLiteral("Disabled")));
        } else {
            QVERIFY(!acquisition->Meta.contains(AcquisitionMetaKeys::ProxyRoute));
        }
        // The expected flags are read from the acquisition after the launch, so comparing them
        // with the child shows only that the two agree. Comparing with a literal 0 here shows that
        // the launch really switched these six off.
        if (!web && !review) {
            for (const char* name : {SV::TorEnabled, SV::DoWhois, SV::DoAutoTest, SV::DoNetwork,
                                     SV::DoApplicationNetworkHar, SV::DoChromiumNetLog})
                QCOMPARE(expected.value(QLatin1String(name)), QStringLiteral("0"));
        }
        // The token and the passwords come over the secret hand-over, whose
        // descriptor alone the environment names.
        QJsonObject secrets{{SV::Token, QStringLiteral("bearer-token")},
                            {SV::SecureDownloadPassword, review ? QString() : QStringLiteral("zip-secret")}};
        // The account's name, server and port travel in the environment, while its password is
        // expected among the secrets alone. A review of a mail acquisition gets none of them.
        if (type == 2 && !review) {
            expected.insert(QLatin1String(SV::MailType), QStringLiteral("IMAP"));
            expected.insert(QLatin1String(SV::MailServer), QStringLiteral("imap.example.test"));
            expected.insert(QLatin1String(SV::MailPort), QStringLiteral("993"));
            expected.insert(QLatin1String(SV::MailUser), QStringLiteral("ada"));
            secrets.insert(SV::MailPassword, QStringLiteral("mail-secret"));
        }
        if (type == 1 && !review)
            expected.insert(QLatin1String(SV::Mobile), QStringLiteral("emulator-5554"));
        const QString descriptor = actual.value(QLatin1String(SV::SecretsDescriptor));
        // Descriptors 0 to 2 are the standard streams, so the hand-over has to use a higher one.
        // An absent or unreadable value converts to 0 and fails here as well.
        QVERIFY2(descriptor.toInt() > 2, qPrintable(descriptor));
        // The number may differ from launch to launch, so it is taken over from the child once it
        // has been checked.
        expected.insert(QLatin1String(SV::SecretsDescriptor), descriptor);
        expected.insert(QStringLiteral("QUORVEX_TEST_STUB_SECRETS"), m_secretsReport);
        compareEnvironments(actual, expected);
        // Whole objects are compared, so a secret too many fails just as a missing one does.
        QCOMPARE(handedSecrets(), secrets);
    }

    void secondLaunchChangesNothing()
    {
        Acquisition* first = newAcquisition(0);
        const QProcessEnvironment environment = launch(first, false);
        QVERIFY(!environment.isEmpty());
        const qint64 pid = browser()->processId();
        const QString server = m_host->startupServerName();
        // Attached once the first browser runs, so a count of zero at the end means that the
        // process neither ended nor was started again.
        QSignalSpy states(browser(), &QProcess::stateChanged);

        Acquisition* second = newAcquisition(0);
        m_host->startBrowser(QVariant::fromValue(second), false);
        QCOMPARE(browser()->processId(), pid);
        QCOMPARE(m_host->launchedAcquisition(), first);
        QCOMPARE(m_host->startupServerName(), server);
        // This is the environment held by the process object for its child. It must still name the
        // first acquisition, which shows that the refusal came before anything was prepared for
        // the second.
        QCOMPARE(browser()->processEnvironment().value(QLatin1String(SV::AcquisitionId)), first->uid());
        QCOMPARE(states.count(), 0);
    }

    void readyLineIsAnsweredOnce()
    {
        // The configured proxy becomes the case manager's own for the run only.
        Proxy* configured = m_host.configuration->proxy.data();
        QVERIFY(configured);
        configured->setIp(QStringLiteral("127.0.0.1"));
        configured->setPort(QStringLiteral("9"));
        configured->setType(QStringLiteral("HTTP"));
        configured->setEnabled(true);
        // Taken before the launch, since the launch is what replaces the application's proxy.
        // After the browser has ended the same value has to be back.
        const QNetworkProxy before = QNetworkProxy::applicationProxy();
        Acquisition* acquisition = newAcquisition(0);
        // Without network capture the answer does not have to wait for tshark, so the times in
        // sendLine() are ample.
        acquisition->setDoNetworkTraffic(false);
        QVERIFY(!launch(acquisition, false).isEmpty());
        QCOMPARE(acquisition->Meta.value(AcquisitionMetaKeys::ProxyRoute), QStringLiteral("127.0.0.1"));
        const QString server = m_host->startupServerName();

        // Only the user may connect.
        const QFileInfo socketFile(QDir::tempPath() + QLatin1Char('/') + server);
        // On Unix a QLocalServer with a plain name puts its socket file into the temporary folder,
        // which makes its permissions readable here.
        QVERIFY(socketFile.exists());
        QCOMPARE(socketFile.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                             QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());

        // Refused lines: the connection is cut unanswered and the start-up stays open.
        QByteArray tooLong = readyLine(QStringLiteral("DE"), QString(1024, QLatin1Char('1')));
        // Cut to 1,024 bytes and then given its newline, the line has 1,025 bytes, one more than
        // the longest line accepted below.
        tooLong = tooLong.left(1024) + '\n';
        // In turn: a line one byte too long, a second newline after a complete line, a number
        // where the address should be text, and two openings that cannot become READY. The last
        // two have no newline, so the server must refuse them without waiting for the end of the
        // line.
        const QList<QList<QByteArray>> refused = {
            {tooLong},
            {"READY {\"ciso2\":\"DE\",\"ip\":\"192.0.2.7\"}\n\n"},
            {"READY {\"ciso2\":\"DE\",\"ip\":7}\n"},
            {"READYX"},
            {"X"},
        };
        // Each refused line has its own connection, and the server has to go on listening after
        // it. The accepted line further down goes to the same server name and proves that it did.
        for (const QList<QByteArray>& pieces : refused) {
            const LineResult result = sendLine(server, pieces);
            QVERIFY2(result.closed, pieces.first().left(40).constData());
            QCOMPARE(result.answer, QByteArray());
            QVERIFY(!m_host->readyAccepted());
        }

        // 1,024 bytes in pieces, the first ending inside READY.
        QByteArray line = readyLine(QStringLiteral("DE"), QStringLiteral("192.0.2.7"));
        // The newline counts towards the limit. A line of 50 bytes, for example, gets 974 blanks,
        // inserted before its last two bytes, the closing brace and the newline, so the JSON stays
        // valid.
        const QByteArray padding(1024 - line.size(), ' ');
        line.insert(line.size() - 1 - 1, padding); // blanks inside the JSON object
        QCOMPARE(line.size(), 1024);
        // The pieces have 3, 500 and 521 bytes. The first is just REA, so the server has to keep
        // an incomplete beginning and not refuse it as a wrong one.
        const LineResult accepted = sendLine(server, {line.left(3), line.mid(3, 500), line.mid(503)});
        QCOMPARE(accepted.answer, QByteArray("CONTINUE\n"));
        QVERIFY(m_host->readyAccepted());
        QCOMPARE(acquisition->ip(), QStringLiteral("DE : 192.0.2.7"));

        // The server of a web acquisition takes no second connection.
        const LineResult second = sendLine(server, {readyLine(QStringLiteral("FR"), QStringLiteral("192.0.2.8"))});
        QVERIFY(second.closed);
        QCOMPARE(second.answer, QByteArray());
        QCOMPARE(acquisition->ip(), QStringLiteral("DE : 192.0.2.7"));

        QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("127.0.0.1"));
        QCOMPARE(QNetworkProxy::applicationProxy().port(), 9);
        endBrowser();
        QCOMPARE(QNetworkProxy::applicationProxy(), before);
        // The configuration is shared by all the tests, so the proxy must not stay enabled for the
        // launches that follow.
        configured->setEnabled(false);
    }

    // The browser sends its first request once it has the answer: the answer
    // waits until tshark reports that it captures, or it has ended, or the
    // bound has passed, always within the browser's 10 s. A tshark that ended
    // is told on the same connection right after the answer, with its reason.
    void readyIsAnsweredOnceTsharkCaptures_data()
    {
        using Start = NetworkDump::Start;
        QTest::addColumn<QByteArray>("standin");
        QTest::addColumn<Start>("start");
        const QByteArray capturing = "echo \"Capturing on 'any'\" >&2\n";
        // Two seconds lie well within the 6,000 ms allowed for the start, so the answer has to
        // come after the report and not through the timeout. The exec makes the sleep take the
        // place of the shell, so ending that one process leaves nothing behind.
        QTest::newRow("captures after a slow start")
            << capturing + "sleep 2\nprintf captured > \"$6\"\n"
                           "echo ' ** (tshark:4711) 10:00:00.000000 [Main MESSAGE] -- Capture started.' >&2\n"
                           "exec sleep 600\n"
            << Start::Capturing;
        QTest::newRow("never reports that it captures") << capturing + "exec sleep 600\n" << Start::Late;
        QTest::newRow("cannot capture") << capturing + "echo 'tshark: no permission' >&2\nexit 1\n" << Start::Failed;
    }

    void readyIsAnsweredOnceTsharkCaptures()
    {
        QFETCH(QByteArray, standin);
        QFETCH(NetworkDump::Start, start);
        // Has to live until the end of the test, because its end switches the capture off in the
        // shared configuration.
        const auto captureOff = captureWith(standin);
        Acquisition* acquisition = newAcquisition(0);
        QVERIFY(!launch(acquisition, false).isEmpty());
        QElapsedTimer clock;
        clock.start();
        const bool failed = start == NetworkDump::Start::Failed;
        // The 12 s allowed here are more than the 10 s permitted, so a late answer is still
        // received and then fails on its measured time. Two lines are awaited only where tshark
        // fails: the answer and the reason.
        const LineResult answered =
            sendLine(m_host->startupServerName(), {readyLine(QStringLiteral("DE"), QStringLiteral("192.0.2.7"))}, 12000,
                     failed ? 2 : 1);
        const qint64 answeredMs = clock.elapsed();
        // One past the newline, so 9 for CONTINUE. With no newline at all it is 0, the part
        // compared is empty, and the next check fails as it should.
        const qsizetype firstLine = answered.answer.indexOf('\n') + 1;
        QCOMPARE(answered.answer.left(firstLine), QByteArray("CONTINUE\n"));
        AcquisitionStartupProtocol::CaptureFailure told;
        const bool wasTold =
            AcquisitionStartupProtocol::parseCaptureFailedMessage(answered.answer.mid(firstLine), &told);
        // Checks both directions: the failure has to be told when tshark ended, and nothing that
        // reads as a failure may follow the answer in the other two rows.
        QVERIFY2(wasTold == failed, answered.answer.constData());
        if (failed)
            QCOMPARE(told.reason, QStringLiteral("tshark ended with exit code 1: no permission"));
        QVERIFY2(answeredMs < 10000, qPrintable(QString::number(answeredMs)));
        NetworkDump* dump = m_host->networkDump();
        QVERIFY(dump);
        QCOMPARE(dump->start(), start);
        if (start == NetworkDump::Start::Capturing) {
            // The stand-in writes the capture before it says that it captures.
            QCOMPARE(TestSupport::readBytes(dump->captureFile()), QByteArray("captured"));
        } else if (start == NetworkDump::Start::Late) {
            // Here nothing but the timeout can release the answer, so an earlier one would mean
            // that the wait was cut short.
            QVERIFY2(answeredMs >= NetworkDump::CaptureStartTimeoutMs, qPrintable(QString::number(answeredMs)));
            QVERIFY(TestSupport::readBytes(m_host->storage()->AcquisitionErrorsFile())
                        .startsWith("PCAP Warning: tshark did not report within 6000 ms that it captures;"));
        } else {
            // The end of tshark has to release the answer at once; waiting out the full time would
            // be a needless delay for the browser.
            QVERIFY2(answeredMs < NetworkDump::CaptureStartTimeoutMs, qPrintable(QString::number(answeredMs)));
        }
    }

    // A browser that ends while tshark starts gets no answer; its end is handled
    // once the wait is over, and nothing of the capture is left running.
    void browserEndingWhileTsharkStartsIsNotAnswered()
    {
        // The script writes down its own process number and never reports that it captures, which
        // keeps the answer pending. The exec keeps that number, so the file names the process that
        // is left sleeping.
        const auto captureOff = captureWith("echo $$ > \"$6.pid\"\nexec sleep 600\n");
        QVERIFY(!launch(newAcquisition(0), false).isEmpty());
        // A socket of its own is used instead of sendLine(), which would wait for the answer,
        // while this test has to act before there is one.
        QLocalSocket socket;
        socket.connectToServer(m_host->startupServerName());
        QVERIFY(socket.waitForConnected(5000));
        socket.write(readyLine(QStringLiteral("DE"), QStringLiteral("192.0.2.7")));
        QVERIFY(socket.flush());
        QTRY_VERIFY_WITH_TIMEOUT(m_host->readyAccepted() && m_host->networkDump(), 10000);
        const QString pidFile = m_host->networkDump()->captureFile() + QStringLiteral(".pid");
        // The newline is written last, so waiting for it avoids reading a number that is only half
        // written.
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::readBytes(pidFile).endsWith('\n'), 10000);
        const QByteArray pid = TestSupport::readBytes(pidFile).trimmed();
        browser()->kill();
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 10000);

        QByteArray answer;
        // The macro evaluates the expression again on each try, so every pass gathers what has
        // arrived and then looks at the connection. Any bytes received before the cut make the
        // comparison below fail.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                answer += socket.readAll();
                return socket.state() != QLocalSocket::ConnectedState;
            }(),
            20000);
        answer += socket.readAll();
        QCOMPARE(answer, QByteArray());
        QTRY_VERIFY_WITH_TIMEOUT(!m_host->networkDump(), 20000);
        // A process that has ended but was not yet waited for still has its entry in /proc. A
        // missing entry therefore shows that tshark was both ended and collected.
        QVERIFY2(!QFileInfo::exists(QStringLiteral("/proc/") + QString::fromLatin1(pid)), pid.constData());
        // The start-up is over: the next launch goes ahead.
        Acquisition* next = newAcquisition(0);
        // The capture is still switched on in the configuration, because the guard lives until the
        // end of the test, so it is turned off on the acquisition itself.
        next->setDoNetworkTraffic(false);
        QVERIFY(!launch(next, false).isEmpty());
        QCOMPARE(m_host->launchedAcquisition(), next);
    }

    void reviewCloseReachesTheBrowserOnce_data()
    {
        QTest::addColumn<int>("connectDelayMs");
        QTest::newRow("connected before the request") << 0;
        // With a connection only after 1,500 ms the request comes before there is anyone to send
        // it to, so it has to be kept and delivered once the browser connects.
        QTest::newRow("connects after the request") << 1500;
    }

    void reviewCloseReachesTheBrowserOnce()
    {
        QFETCH(int, connectDelayMs);
        const QString log = m_home.filePath(QStringLiteral("review-%1.log").arg(connectDelayMs));
        qputenv("QUORVEX_TEST_STUB_REVIEW", "obey");
        qputenv("QUORVEX_TEST_STUB_LOG", log.toLocal8Bit());
        qputenv("QUORVEX_TEST_STUB_CONNECT_DELAY_MS", QByteArray::number(connectDelayMs));
        const QProcessEnvironment environment = launch(newAcquisition(0), true);
        qunsetenv("QUORVEX_TEST_STUB_REVIEW");
        QVERIFY(environment.contains(QLatin1String(ReviewWindowProtocol::ServerEnvironmentVariable)));
        auto* control = m_host->property("reviewWindowControl").value<QObject*>();
        QVERIFY(control->property("active").toBool());
        // Gives the stub time to connect, so that this row really has a connection before the
        // request. The other row goes on at once for the opposite reason.
        if (connectDelayMs == 0)
            QTest::qWait(500);

        // Asked twice on purpose. The stub logs what it receives, and the log has to hold the
        // command exactly once.
        QMetaObject::invokeMethod(control, "requestClose");
        QMetaObject::invokeMethod(control, "requestClose");
        QVERIFY(control->property("closing").toBool());
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 8000);
        // A normal exit with code 0 shows that the browser closed by itself. Had it been killed
        // after the timeout, QProcess would report a crash.
        QCOMPARE(browser()->exitStatus(), QProcess::NormalExit);
        QCOMPARE(browser()->exitCode(), 0);
        QFile received(log);
        QVERIFY(received.open(QIODevice::ReadOnly));
        QCOMPARE(received.readAll(), QByteArray(ReviewWindowProtocol::CloseCommand));
        QVERIFY(!control->property("active").toBool());
        QVERIFY(!control->property("closing").toBool());
    }

    void reviewThatIgnoresTheCloseIsKilled()
    {
        const QString log = m_home.filePath(QStringLiteral("review-ignored.log"));
        qputenv("QUORVEX_TEST_STUB_REVIEW", "ignore");
        qputenv("QUORVEX_TEST_STUB_LOG", log.toLocal8Bit());
        qputenv("QUORVEX_TEST_STUB_CONNECT_DELAY_MS", "0");
        QVERIFY(!launch(newAcquisition(0), true).isEmpty());
        qunsetenv("QUORVEX_TEST_STUB_REVIEW");
        QTest::qWait(500);
        auto* control = m_host->property("reviewWindowControl").value<QObject*>();
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(control, "requestClose");
        // The log filling up shows that the command did arrive, so the kill that follows is due to
        // a browser that ignored it and not to one that was never asked.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(log).size() > 0, 5000);
        // Not killed before the close timeout: still running now, and it ends no
        // earlier than the timeout (below).
        QCOMPARE(browser()->state(), QProcess::Running);
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 15000);
        // QProcess reports a process that died by a signal as crashed, which is how the kill shows
        // here.
        QCOMPARE(browser()->exitStatus(), QProcess::CrashExit);
        // The clock starts just before the request, so the time measured should reach the timeout;
        // 100 ms are allowed because timers may fire slightly early.
        QVERIFY(clock.elapsed() >= KalventController::ReviewCloseTimeoutMs - 100);
        // Its end was asked for: nothing to tell.
        QCoreApplication::processEvents();
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()), QStringList());
    }

    // A review killed from outside, as kill -9 ends it, is told to the user
    // once, with what it left; its end is no critical record.
    void reviewKilledIsTold()
    {
        qputenv("QUORVEX_TEST_STUB_REVIEW", "ignore");
        qputenv("QUORVEX_TEST_STUB_LOG", m_home.filePath(QStringLiteral("review-killed.log")).toLocal8Bit());
        qputenv("QUORVEX_TEST_STUB_CONNECT_DELAY_MS", "0");
        QVERIFY(!launch(newAcquisition(0), true).isEmpty());
        qunsetenv("QUORVEX_TEST_STUB_REVIEW");
        const MessageCapture capture;
        // The signal is sent directly and not through the process object or the close request, so
        // the case manager learns of the end only when it happens.
        QCOMPARE(::kill(pid_t(browser()->processId()), SIGKILL), 0);
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(
            ManagerTestHost::shownPopup(m_host->mainWindowObject(), QStringLiteral("confirmation")), 10000);
        const QStringList message = ManagerTestHost::takeMessage(m_host->mainWindowObject());
        QCOMPARE(message, (QStringList{QStringLiteral("Review ended unexpectedly"),
                                       QStringLiteral("The review window ended unexpectedly. The acquisition's files "
                                                      "are untouched: a review only reads them. You can open the "
                                                      "review again.")}));
        QCoreApplication::processEvents();
        // The first call took the message away, so a second one found here would mean that the
        // user was told twice.
        QCOMPARE(ManagerTestHost::takeMessage(m_host->mainWindowObject()), QStringList());
        const QString log = MessageCapture::lines().join(QLatin1Char('\n'));
        QVERIFY2(log.contains(QLatin1String("Warning: The review browser ended unexpectedly, by signal 9;")),
                 qPrintable(log));
        QVERIFY2(!log.contains(QLatin1String("Critical: Acquisition/review browser process failed")), qPrintable(log));
    }

    void realBrowserCompletesTheHandshake()
    {
        const QString real = TestSupport::binDir() + QStringLiteral("/quorvex-browser");
        if (!QFileInfo(real).isExecutable())
            QSKIP("the browser program is not built");
        QTemporaryDir standinData;
        StandinServer standin;
        QString error;
        QVERIFY2(standin.start(standinData.path(), &error), qPrintable(error));
        QFile services(m_home.filePath(QStringLiteral("services.json")));
        QVERIFY(services.open(QIODevice::WriteOnly));
        // The %1 goes into the file as it stands; it is a placeholder in the address and not an
        // argument left out here.
        services.write(QJsonDocument(QJsonObject{{QStringLiteral("contentServer"),
                                                  standin.url().toString() + QStringLiteral("%1/")}})
                           .toJson());
        services.close();
        // The browser finds its configuration under its home folder and the
        // session's domain, where the case manager keeps it.
        const QByteArray home = qgetenv("HOME");
        // The child inherits this value. The old one is put back after the browser has ended,
        // along with the services file variable and the stub.
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("QUORVEX_SERVICES_FILE", services.fileName().toLocal8Bit());
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/quorvex-browser");
        QFile::remove(program);
        QVERIFY(QFile::link(real, program));

        Acquisition* acquisition = newAcquisition(0);
        acquisition->setDoVideoRecording(false);
        acquisition->setDoNetworkTraffic(false);
        // Started directly and not through launch(), which would set up a secrets report that only
        // the stub writes.
        m_host->startBrowser(QVariant::fromValue(acquisition), false);
        // A start-up check that misses its budget on a busy machine asks the
        // person to retry: answer as a person would, a few times at most.
        QByteArray standardError;
        int retries = 0;
        const bool accepted = QTest::qWaitFor(
            [&] {
                standardError += browser()->readAllStandardError();
                // The count covers all output so far, so it exceeds retries only when a new
                // message has come. With one answered and a second printed, 2 is more than 1 and
                // Return is pressed again; after three answers no more follow.
                if (standardError.count("services unavailable:") > retries && retries < 3) {
                    ++retries;
                    TestSupport::pressReturnOnWindowOf(browser()->processId());
                }
                return m_host->readyAccepted();
            },
            180000);
        // Kept aside because the checks come last. A failing check leaves the test at once, so the
        // home folder, the services file and the stub have to be restored before anything is
        // verified.
        const QString ip = acquisition->ip();
        endBrowser();
        qputenv("HOME", home);
        qunsetenv("QUORVEX_SERVICES_FILE");
        QFile::remove(program);
        QVERIFY(QFile::copy(qEnvironmentVariable("QUORVEX_TEST_STUB_BROWSER"), program));
        QVERIFY(QFile(program).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY2(accepted, qPrintable(QString::fromLocal8Bit(standardError.right(2000))));
        QCOMPARE(ip, QStringLiteral("ZZ : 127.0.0.1"));
    }

    // A whole monitor, and a region of it, whose place and size the browser
    // is told for its records.
    void screenAcquisitionStartsAndRecords_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRectF>("region");
        QTest::addColumn<QString>("modeName");
        // Mode 0 takes the whole monitor and needs no region; mode 1 takes the given part of it.
        // The third column is the name by which the browser is told the mode.
        QTest::newRow("monitor") << 0 << QRectF() << "screen";
        QTest::newRow("region") << 1 << QRectF(10, 20, 100, 50) << "region";
    }

    void screenAcquisitionStartsAndRecords()
    {
        QFETCH(int, mode);
        QFETCH(QRectF, region);
        QFETCH(QString, modeName);
        const QVariantList monitors = m_host->screenCaptureSources(false);
        if (monitors.isEmpty())
            QSKIP("no X11 monitor");
        const QVariantMap monitor = monitors.first().toMap();
        Acquisition* acquisition = newAcquisition(0);
        QVERIFY(m_host->configureScreenCapture(QVariant::fromValue(acquisition), mode, monitor, region));
        // The acquisition was made as type 0, so configuring the capture is what turns it into a
        // screen acquisition.
        QCOMPARE(acquisition->type(), 3);
        QSignalSpy finished(m_host.controller.get(), &KalventController::screenAcquisitionStartupFinished);
        QWindow* window = m_host->mainWindow();
        QVERIFY(window);
        // The window is shown first so that its disappearance at the start, and its return after
        // the browser has ended, can be seen at all.
        window->show();
        QTRY_VERIFY(window->isVisible());

        m_host->startScreenAcquisition(QVariant::fromValue(acquisition));
        const QProcessEnvironment environment = runningEnvironment();
        QTRY_VERIFY(!window->isVisible());
        QCOMPARE(environment.value(QLatin1String(SV::ScreenCaptureMode)), modeName);
        QCOMPARE(environment.value(QLatin1String(SV::ScreenCaptureTarget)), monitor.value("id").toString());
        QCOMPARE(environment.value(QLatin1String(SV::CaptureInfoMode)), modeName);
        // The region recorded, as the acquisition keeps it, in the records' variable.
        QCOMPARE(environment.value(QLatin1String(SV::CaptureInfoRegion)),
                 acquisition->Meta.value(AcquisitionMetaKeys::ScreenCaptureRegion));
        QCOMPARE(environment.value(QLatin1String(SV::CaptureInfoRegion)).isEmpty(), mode == 0);
        const QString server = m_host->startupServerName();
        // sendLine() drops its connection when it returns. Unlike a web acquisition, this start-up
        // has to outlive that and take a second connection for the confirmation.
        QCOMPARE(sendLine(server, {readyLine(QStringLiteral("DE"), QStringLiteral("192.0.2.9"))}).answer,
                 QByteArray("CONTINUE\n"));
        const QString folder = m_host->storage()->CaseDirecotry() + QLatin1Char('/') + acquisition->uid();
        QVERIFY(QFileInfo(folder).isDir());
        // READY alone does not complete the start-up: the folder is reserved, but the signal waits
        // for the browser to confirm that it records.
        QCOMPARE(finished.count(), 0);

        // The confirmation comes on a second connection, in pieces.
        QCOMPARE(sendLine(server, {"RECORD", "ING\n"}).answer, QByteArray("CONTINUE\n"));
        QCOMPARE(finished.count(), 1);
        // The second argument of the signal tells whether the start-up succeeded.
        QCOMPARE(finished.first().at(1).toBool(), true);
        QVERIFY(QFileInfo(folder).isDir());
        endBrowser();
        QTRY_VERIFY(window->isVisible());
    }

    void screenAcquisitionWithoutRecordingIsKilled()
    {
        const QVariantList monitors = m_host->screenCaptureSources(false);
        if (monitors.isEmpty())
            QSKIP("no X11 monitor");
        Acquisition* acquisition = newAcquisition(0);
        QVERIFY(
            m_host->configureScreenCapture(QVariant::fromValue(acquisition), 0, monitors.first().toMap(), QRectF()));
        // The product gives the browser 90 s to confirm its recording.
        QCOMPARE(m_host->recordingConfirmationTimeout(), 90000);
        constexpr int ConfirmationTimeoutMs = 8000;
        m_host->setRecordingConfirmationTimeout(ConfirmationTimeoutMs);
        // A guard, so that the regular time also comes back when a check fails and leaves the test
        // early.
        const auto restore = qScopeGuard(
            [this] { m_host->setRecordingConfirmationTimeout(KalventController::RecordingConfirmationTimeoutMs); });
        QSignalSpy finished(m_host.controller.get(), &KalventController::screenAcquisitionStartupFinished);
        QWindow* window = m_host->mainWindow();
        QVERIFY(window);
        window->show();
        QTRY_VERIFY(window->isVisible());
        m_host->startScreenAcquisition(QVariant::fromValue(acquisition));
        QVERIFY(!runningEnvironment().isEmpty());
        const QString folder = m_host->storage()->CaseDirecotry() + QLatin1Char('/') + acquisition->uid();
        QCOMPARE(sendLine(m_host->startupServerName(), {readyLine(QStringLiteral("DE"), QStringLiteral("192.0.2.9"))})
                     .answer,
                 QByteArray("CONTINUE\n"));
        // Started only after the answer has been received, a little later than the browser's time
        // may have begun. The lower bound below therefore allows 1,000 ms less than the timeout.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(QFileInfo(folder).isDir());

        // No RECORDING line: the browser is killed once the confirmation time
        // (lowered here) has passed, not before, and the reserved folder goes
        // with the start-up.
        QTRY_COMPARE_WITH_TIMEOUT(browser()->state(), QProcess::NotRunning, ConfirmationTimeoutMs + 20000);
        QVERIFY2(clock.elapsed() >= ConfirmationTimeoutMs - 1000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(browser()->exitStatus(), QProcess::CrashExit);
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(folder), 10000);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(1).toBool(), false);
        QTRY_VERIFY(window->isVisible());
    }

    void screenRegionIsScaledToTheMonitor()
    {
        const QVariantList monitors = m_host->screenCaptureSources(false);
        if (monitors.isEmpty())
            QSKIP("no X11 monitor");
        QScreen* screen = QGuiApplication::screens().value(monitors.first().toMap().value("screenIndex").toInt());
        QVERIFY(screen);
        const QVariantMap monitor = monitors.first().toMap();
        // The bounds of the whole monitor are asked for in native pixels, while QScreen gives its
        // size in logical ones. Their ratio is the scale that the region has to be multiplied by.
        ScreenCapture::Target whole;
        whole.mode = QStringLiteral("screen");
        whole.id = monitor.value("id").toString().toULongLong();
        const QRect native = ScreenCapture::Native::bounds(whole);
        const double sx = double(native.width()) / screen->geometry().width();
        const double sy = double(native.height()) / screen->geometry().height();

        Acquisition* acquisition = newAcquisition(0);
        QVERIFY(m_host->configureScreenCapture(QVariant::fromValue(acquisition), 1, monitor, QRectF(10, 20, 100, 50)));
        QProcessEnvironment described;
        // Each entry is NAME=value. Taking everything after the first equals sign keeps a value
        // whole that contains one itself.
        for (const QString& entry : acquisition->property("screenCaptureEnvironment").toStringList())
            described.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        QCOMPARE(described.value(QLatin1String(SV::ScreenCaptureRegion)), QStringLiteral("%1,%2,%3,%4")
                                                                              .arg(qRound(10 * sx))
                                                                              .arg(qRound(20 * sy))
                                                                              .arg(qRound(100 * sx))
                                                                              .arg(qRound(50 * sy)));
        QCOMPARE(acquisition->Meta.value(AcquisitionMetaKeys::ScreenCaptureMonitorResolution),
                 QStringLiteral("%1 x %2").arg(native.width()).arg(native.height()));
        // On a monitor with scale 2 the region 10,20,100,50 becomes 20,40,200,100. The literal
        // checks the result without using the same formula on both sides.
        if (qFuzzyCompare(sx, 2.0))
            QCOMPARE(described.value(QLatin1String(SV::ScreenCaptureRegion)), QStringLiteral("20,40,200,100"));
        // The records keep the region that is recorded.
        QCOMPARE(acquisition->Meta.value(AcquisitionMetaKeys::ScreenCaptureRegion),
                 described.value(QLatin1String(SV::ScreenCaptureRegion)));
        // A region one native pixel wide is no target.
        QVERIFY(!m_host->configureScreenCapture(QVariant::fromValue(acquisition), 1, monitor, QRectF(10, 20, 0.4, 50)));
        // A mode other than those used above has to be refused as well, even with a monitor that
        // is valid.
        QVERIFY(!m_host->configureScreenCapture(QVariant::fromValue(acquisition), 3, monitor, QRectF()));
    }
};

// The class with Q_OBJECT is defined in a source file, so the code moc generates for it has to be
// included below it.
QTEST_MAIN(TestBrowserLaunch)
#include "tst_browser_launch.moc"

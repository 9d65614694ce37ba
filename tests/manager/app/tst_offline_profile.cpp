// The first run of the offline profile as "make run" makes it: scripts/run-offline.sh
// on a build folder of its own, under a 1920 x 1080 X server with openbox. The
// case manager shows its main window; a new case and a web acquisition open the
// browser, which loads a loopback page. As root the script turns the web
// engine's sandbox off and says so once; for another user the engine's
// processes keep it. The profile's content service serves every document, so
// the main log has no failed configuration download and the user agents of the
// acquisition form are several, the configured default first, which the page's
// requests carry. Its configuration names Debian's tshark, so the acquisition
// records the network traffic once its notice is answered. Screenshots of each
// step are kept in the test's home folder.

#include "core/library/SessionVariables.h"
#include "tests/manager/app/ManagerRun.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <unistd.h>

namespace {

// The domain of the profile's services file, and the main window's title.
const QString ProfileDomain = QStringLiteral("offline.quorvex.local");
const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. ");
const QString BrowserTitle = QStringLiteral("^QUORVEX$");
const QString SandboxLine = QStringLiteral("running as root: the web engine's sandbox is off");

// Controls of the main window (1250 x 700) and of its forms, from its top left.
const QPoint NewCaseButton(661, 80);
const QPoint CreateCaseButton(762, 560);
const QPoint NewWebAcquisitionButton(700, 294);
const QPoint UserAgentBox(533, 308);
const QPoint StartAcquisitionButton(727, 633);
// OK of the notice that the network traffic of the whole host is recorded.
const QPoint NetworkTrafficNoticeOk(678, 478);
const QPoint SupportButton(43, 520);
// The go-to-address button of the browser's tab bar, from its full-screen
// window's top left: its A4 area starts at x 199, with the 100 px rail, an 8 px
// margin and the 20 px header before the bar.
const QPoint GoToAddressButton(417, 39);
// The main window's header with its clock.
const int HeaderRows = 60;

void xdotool(const QStringList& arguments)
{
    TestSupport::runProgram(QStringLiteral("/usr/bin/xdotool"), arguments, QProcessEnvironment::systemEnvironment(),
                            30000);
}

using TestSupport::readBytes;

using ManagerRunSupport::commandLine;
using ManagerRunSupport::engineProcesses;
using ManagerRunSupport::processTree;

bool underSeccomp(qint64 pid)
{
    return readBytes(QStringLiteral("/proc/%1/status").arg(pid)).contains("Seccomp:\t2");
}

// What run-offline.sh and the programs it starts read from the source tree.
const QStringList ScriptSources{QStringLiteral("scripts/run-offline.sh"), QStringLiteral("scripts/engine-variables.sh"),
                                QStringLiteral("core/library/SessionVariables.h"), QStringLiteral("tools/standin"),
                                QStringLiteral("forensics/library/resources/expand.txt")};

// A copy of the file, or of the folder with everything below it, modes kept.
bool copyTree(const QString& from, const QString& to)
{
    if (!QFileInfo(from).isDir())
        return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
    if (!QDir().mkpath(to))
        return false;
    QDirIterator below(from, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (below.hasNext()) {
        const QString path = below.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (below.fileInfo().isDir() ? !QDir().mkpath(target) : !QFile::copy(path, target))
            return false;
    }
    return true;
}

// run-offline.sh on a build folder of its own (its programs those of this
// build), so that the profile it makes is this test's.
struct OfflineRun
{
    QTemporaryDir folder;
    QProcess script;
    QList<qint64> started;
    QString source = TestSupport::sourceDir();

    QString build() const { return folder.filePath(QStringLiteral("build")); }
    QString profile() const { return build() + QStringLiteral("/offline-profile"); }
    QString appData() const { return profile() + QStringLiteral("/home/") + ProfileDomain; }

    // Lays out the build folder; as another user, hands the folder to that user.
    // That user may not enter the folders of the checkout and of this build (a
    // clone in /root, a home folder or a temporary build folder of mode 0700):
    // it gets copies of the script's sources and of the programs instead.
    bool prepare(uid_t owner)
    {
        if (!folder.isValid() || !QDir().mkpath(build()) || !QDir().mkpath(folder.filePath(QStringLiteral("tmp"))))
            return false;
        if (owner == 0 && !QFile::link(TestSupport::binDir(), build() + QStringLiteral("/bin")))
            return false;
        if (owner != 0) {
            const QString copied = folder.filePath(QStringLiteral("source"));
            for (const QString& path : ScriptSources)
                if (!copyTree(source + QLatin1Char('/') + path, copied + QLatin1Char('/') + path))
                    return false;
            source = copied;
            // The programs, their libraries and files, without the tests'.
            const QString programs = build() + QStringLiteral("/bin");
            if (!QDir().mkpath(programs))
                return false;
            for (const QFileInfo& entry :
                 QDir(TestSupport::binDir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
                if (!entry.fileName().startsWith(QLatin1String("tst_")) &&
                    !copyTree(entry.filePath(), programs + QLatin1Char('/') + entry.fileName()))
                    return false;
        }
        // The capture tool's prompt belongs to another test.
        const QString config = appData() + QStringLiteral("/config");
        QFile marker(config + QStringLiteral("/wireshark_dontshow"));
        if (!QDir().mkpath(config) || !marker.open(QIODevice::WriteOnly))
            return false;
        marker.close();
        if (owner == 0)
            return true;
        // The X server's cookie, readable by that user.
        const QString cookie = folder.filePath(QStringLiteral("Xauthority"));
        if (qEnvironmentVariableIsSet("XAUTHORITY") && !QFile::copy(qEnvironmentVariable("XAUTHORITY"), cookie))
            return false;
        return QProcess::execute(QStringLiteral("/usr/bin/chown"),
                                 {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(owner), folder.path()}) == 0;
    }

    // The script as "make run" runs it, as the given user; with `terminal`, as
    // a terminal runs it: its foreground job, a process group of its own, with
    // the interrupt keys' signals at their defaults.
    bool start(uid_t user, bool terminal = false)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // What the script decides, not what the test runner set.
        environment.remove(QLatin1String(EngineVariables::DisableSandbox));
        environment.insert(QStringLiteral("TMPDIR"), folder.filePath(QStringLiteral("tmp")));
        // The single-instance lock in the profile's own application data folder,
        // not in the runner's runtime folder, which other tests' runs share.
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        QString program = QStringLiteral("/bin/bash");
        QStringList arguments{source + QStringLiteral("/scripts/run-offline.sh"), build(),
                              QStringLiteral("SKIP_HDD_CHECK")};
        if (user != geteuid()) {
            if (qEnvironmentVariableIsSet("XAUTHORITY"))
                environment.insert(QStringLiteral("XAUTHORITY"), folder.filePath(QStringLiteral("Xauthority")));
            arguments.prepend(program);
            arguments = QStringList{QStringLiteral("--reuid=%1").arg(user), QStringLiteral("--regid=%1").arg(user),
                                    QStringLiteral("--clear-groups")} +
                        arguments;
            program = QStringLiteral("/usr/bin/setpriv");
        }
        script.setProcessEnvironment(environment);
        script.setWorkingDirectory(folder.path());
        if (terminal)
            script.setChildProcessModifier([] {
                ::setpgid(0, 0);
                for (const int signal : {SIGINT, SIGQUIT, SIGHUP})
                    ::signal(signal, SIG_DFL);
            });
        script.start(program, arguments);
        return script.waitForStarted();
    }

    // Its main window, once shown.
    QString mainWindow()
    {
        QStringList windows;
        const bool shown = TestSupport::pollUntil(
            [&] {
                windows = TestSupport::visibleWindows(MainTitle);
                return !windows.isEmpty() || script.state() == QProcess::NotRunning;
            },
            180000, ManagerRunSupport::LookMs);
        return shown ? windows.value(0) : QString();
    }

    QString mainLog() const
    {
        QString text;
        QDirIterator logs(appData() + QStringLiteral("/log"), {QStringLiteral("*-main-log.txt")}, QDir::Files);
        while (logs.hasNext())
            text += QString::fromUtf8(readBytes(logs.next()));
        return text;
    }

    // All the script and its programs wrote to standard error so far.
    QString standardError()
    {
        said += QString::fromLocal8Bit(script.readAllStandardError());
        return said;
    }
    QString said;

    // What a failed step shows: the ends of the programs' standard error and of the main log.
    QByteArray diagnosis()
    {
        return (QStringLiteral("standard error: ") + standardError().right(3000) + QStringLiteral("\nmain log: ") +
                mainLog().right(3000))
            .toLocal8Bit();
    }

    ~OfflineRun()
    {
        // Every program the script started, the browser and its engine included.
        const QList<qint64> tree =
            script.state() == QProcess::NotRunning ? QList<qint64>() : processTree(script.processId());
        for (qsizetype i = tree.size() - 1; i >= 0; --i)
            ::kill(pid_t(tree.at(i)), SIGKILL);
        script.waitForFinished(10000);
        // The X server drops a killed program's windows a moment later; the
        // next run must not find them as its own.
        TestSupport::pollUntil(
            [] {
                return TestSupport::visibleWindows(MainTitle).isEmpty() &&
                       TestSupport::visibleWindows(BrowserTitle).isEmpty();
            },
            20000, ManagerRunSupport::LookMs);
    }
};

} // namespace

class TestOfflineProfile : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

    // The window once it has drawn what it was told (below the main window's
    // ticking clock). A window just mapped shows black, and still, until the
    // program's first frame: a picture of one colour is not taken as drawn.
    static QImage drawn(const QString& window)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 60000) {
            const QImage picture = TestSupport::stillWindowImage(window, HeaderRows);
            if (!picture.isNull() && !oneColour(picture))
                return picture;
        }
        return QImage();
    }

    static bool oneColour(const QImage& picture)
    {
        const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
        const QRgb first = pixels.pixel(0, 0);
        for (int y = 0; y < pixels.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
            for (int x = 0; x < pixels.width(); ++x)
                if (row[x] != first)
                    return false;
        }
        return true;
    }

    // The drawn window, kept in the test's home folder under the name.
    static bool keep(const QString& window, const QString& name)
    {
        const QImage picture = drawn(window);
        const QString path = QDir::home().filePath(name + QStringLiteral(".png"));
        if (picture.isNull() || !picture.save(path))
            return false;
        qInfo().noquote() << "screenshot:" << path;
        return true;
    }

    static bool still(const QString& window) { return !drawn(window).isNull(); }

    static void click(const QString& window, const QPoint& point)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
                 QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    // The window once it has answered an input that changes it: it drew
    // something else than before the input, then held still. A loaded machine
    // can take seconds to answer; a picture still from before the answer is not
    // taken for it (the next click would land on the old window).
    static bool answered(const QString& window, const std::function<void()>& input)
    {
        const QImage before = drawn(window);
        if (before.isNull())
            return false;
        input();
        const bool changed = TestSupport::pollUntil(
            [&] {
                const qint64 differing =
                    TestSupport::differingPixels(TestSupport::windowImage(window), before, HeaderRows);
                return differing < 0 || differing > 400;
            },
            60000, ManagerRunSupport::LookMs);
        return changed && still(window);
    }

    // A click that opens or closes something: the pointer rests over the
    // control first (its hover look drawn), then the window answers the click.
    static bool clickAndAnswer(const QString& window, const QPoint& point)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
                 QString::number(point.y())});
        return answered(window, [&] { xdotool({QStringLiteral("click"), QStringLiteral("1")}); });
    }

    // The notice of a failed capture, centred over the page, kept as a
    // screenshot and closed by its OK: the accent-filled button at the lower
    // right of the 460 pixels wide notice, found below the window's middle.
    static bool closeCaptureNotice(const QString& window)
    {
        QImage shown;
        if (!TestSupport::pollUntil([&] { return TestSupport::middleIsDark(shown = TestSupport::windowImage(window)); },
                                    30000, ManagerRunSupport::LookMs) ||
            !keep(window, QStringLiteral("offline-profile-3-capture-notice")))
            return false;
        const int x = shown.width() / 2 + 230 - 18 - 50;
        int y = shown.height() / 2;
        while (y < shown.height() && shown.pixelColor(x, y) != QColor(0xF9, 0xC7, 0x12))
            ++y;
        if (y >= shown.height())
            return false;
        if (!answered(window, [&] { click(window, QPoint(x, y + 8)); }))
            return false;
        return !TestSupport::middleIsDark(TestSupport::windowImage(window));
    }

    // A new case and a web acquisition of it, started from the main window;
    // with `showAgents`, its form's list of user agents kept as a screenshot.
    // Its browser's windows once one shows.
    static bool startWebAcquisition(OfflineRun& run, const QString& main, QStringList* browsers, bool showAgents)
    {
        if (!clickAndAnswer(main, NewCaseButton) || !clickAndAnswer(main, CreateCaseButton))
            return false;
        if (!TestSupport::pollUntil(
                [&] { return !TestSupport::filesBelow(run.appData(), QStringLiteral("C-*-DB.sqlite")).isEmpty(); },
                60000, ManagerRunSupport::LookMs)) {
            qWarning().noquote() << run.diagnosis();
            return false;
        }
        if (!still(main) || !clickAndAnswer(main, NewWebAcquisitionButton))
            return false;
        if (showAgents && (!clickAndAnswer(main, UserAgentBox) ||
                           !keep(main, QStringLiteral("offline-profile-2-user-agents")) || !answered(main, [] {
                               xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                           })))
            return false;
        // The network traffic option is on: its notice is answered.
        if (!clickAndAnswer(main, StartAcquisitionButton))
            return false;
        click(main, NetworkTrafficNoticeOk);
        // Looked for once per turn, and the one found is kept: a window can leave
        // the visible ones for a moment while the window manager maps it again.
        if (!TestSupport::pollUntil([&] { return !(*browsers = TestSupport::visibleWindows(BrowserTitle)).isEmpty(); },
                                    120000, ManagerRunSupport::LookMs)) {
            qWarning().noquote() << run.diagnosis();
            return false;
        }
        return true;
    }

private slots:
    void initTestCase() { QUORVEX_START_WINDOW_MANAGER(m_windowManager); }

    void cleanupTestCase() { m_windowManager.stop(); }

    void firstRunOpensTheCaseManagerAndTheBrowser()
    {
        OfflineRun run;
        QVERIFY(run.prepare(0));
        QVERIFY(run.start(geteuid()));
        const QString main = run.mainWindow();
        QVERIFY2(!main.isEmpty(), qPrintable(run.standardError()));
        QVERIFY(still(main));
        QVERIFY(keep(main, QStringLiteral("offline-profile-1-main-window")));

        // The root line, once, and only for root.
        const QString said = run.standardError();
        QCOMPARE(said.count(SandboxLine), geteuid() == 0 ? 1 : 0);

        // Every document of the content service was there.
        const QString log = run.mainLog();
        QVERIFY2(!log.contains(QLatin1String("Configuration download failed")), qPrintable(log.right(4000)));
        const QJsonObject browser = QJsonDocument::fromJson(readBytes(run.appData() + "/config/config.json"))
                                        .object()
                                        .value("configuration")
                                        .toObject()
                                        .value("browser.general")
                                        .toObject();
        const QJsonArray agents = browser.value("agents").toArray();
        QVERIFY(agents.size() >= 3);
        QCOMPARE(agents.first().toString(), browser.value("defaultagent").toString());
        // The network capture through Debian's tshark, kept by the case manager's own saving.
        const QJsonObject tshark = QJsonDocument::fromJson(readBytes(run.appData() + "/config/config.json"))
                                       .object()
                                       .value("configuration")
                                       .toObject()
                                       .value("network.tshark")
                                       .toObject();
        QCOMPARE(tshark.value("unix").toString(), QStringLiteral("/usr/bin/tshark"));
        QVERIFY(tshark.value("enabled").toBool());

        // A web acquisition, its form with its user agents listed. The browser
        // opens and loads a loopback page of the profile's stand-in.
        QStringList browsers;
        QVERIFY(startWebAcquisition(run, main, &browsers, true));
        const QString page =
            QStringLiteral("http://127.0.0.1:%1/support/")
                .arg(QString::fromLatin1(readBytes(run.profile() + QStringLiteral("/standin.port")).trimmed()));
        // Its start-up check shows a busy indicator; the acquisition view
        // follows, still but for its clock in the header.
        QVERIFY(still(browsers.first()));
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), browsers.first()});
        // tshark had captured or failed before the browser was answered: a user
        // without capture rights is told so in a notice, closed by its OK.
        if (run.mainLog().contains(QLatin1String("PCAP Error:")))
            QVERIFY2(closeCaptureNotice(browsers.first()), run.diagnosis().constData());
        // The page reports from its own script once it has loaded. The address
        // dialog of the tab bar takes it (it opens with the current address
        // selected, to be typed over); as a person would, the address is opened
        // again while nothing came.
        const auto loaded = [&run] {
            return readBytes(run.profile() + QStringLiteral("/standin.log")).contains("GET /shell-probe?page=support");
        };
        bool opened = false;
        for (int attempt = 0; attempt < 4 && !opened; ++attempt) {
            click(browsers.first(), GoToAddressButton);
            // The dialog darkens the middle of the light page.
            QVERIFY(TestSupport::pollUntil(
                [&] { return TestSupport::middleIsDark(TestSupport::windowImage(browsers.first())); }, 20000,
                ManagerRunSupport::LookMs));
            xdotool({QStringLiteral("type"), page});
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            opened = QTest::qWaitFor(loaded, 20000);
        }
        QVERIFY2(opened, run.diagnosis().constData());
        QVERIFY(keep(browsers.first(), QStringLiteral("offline-profile-3-browser")));
        // The page and its probe asked with the agent that the form showed.
        QStringList pageRequests;
        for (const QByteArray& line : readBytes(run.profile() + QStringLiteral("/standin.log")).split('\n')) {
            if (line.contains("\"GET /support/") || line.contains("\"GET /shell-probe"))
                pageRequests.append(QString::fromUtf8(line));
        }
        QVERIFY(!pageRequests.isEmpty());
        for (const QString& line : pageRequests)
            QVERIFY2(line.endsWith(QLatin1Char('"') + agents.first().toString() + QLatin1Char('"')), qPrintable(line));

        // As root the engines of both programs run without their sandbox.
        const QList<qint64> engines = engineProcesses(run.script.processId());
        QVERIFY(!engines.isEmpty());
        for (const qint64 pid : engines)
            QCOMPARE(commandLine(pid).contains(QStringLiteral("--no-sandbox")), geteuid() == 0);
        QVERIFY2(!run.mainLog().contains(QLatin1String("TypeError")), qPrintable(run.mainLog().right(4000)));
    }

    // One Ctrl+C in the terminal of "make run" during a session reaches the
    // script, the stand-in and the case manager at once: the case manager ends
    // the session and seals it with both time stamps, which the stand-in still
    // gives; the stand-in ends only after the case manager, and the traffic
    // capture runs until the session's end.
    void ctrlCDuringASessionSealsWithItsStamps()
    {
        OfflineRun run;
        QVERIFY(run.prepare(0));
        QVERIFY(run.start(geteuid(), true));
        const QString main = run.mainWindow();
        QVERIFY2(!main.isEmpty(), qPrintable(run.standardError()));
        QVERIFY(still(main));
        QStringList browsers;
        QVERIFY(startWebAcquisition(run, main, &browsers, false));
        // Once the session runs: its chain of custody has the rows of its start.
        QVERIFY2(TestSupport::pollUntil(
                     [&] {
                         const QStringList databases = TestSupport::filesBelow(run.appData(), "A-*-DB.sqlite");
                         return databases.size() == 1 &&
                                TestSupport::custodyDatabaseRows(databases.first()).size() >= 5;
                     },
                     120000, 500),
                 run.diagnosis().constData());
        QList<qint64> standins;
        for (const qint64 pid : processTree(run.script.processId())) {
            if (commandLine(pid).join(QLatin1Char(' ')).contains(QLatin1String("quorvex-standin.py")))
                standins.append(pid);
        }
        QCOMPARE(standins.size(), 1);

        const qint64 interruptedAt = QDateTime::currentMSecsSinceEpoch();
        QCOMPARE(::kill(-pid_t(run.script.processId()), SIGINT), 0);
        QVERIFY2(TestSupport::waitForExit(run.script, 240000), run.diagnosis().constData());
        QVERIFY2(TestSupport::pollUntil([&] { return ::kill(pid_t(standins.first()), 0) != 0; }, 20000, 100),
                 "the stand-in ran on after the case manager ended");

        // Sealed with its stamps after the interrupt, and told so nowhere else.
        const QStringList archives = TestSupport::filesBelow(run.appData(), QStringLiteral("A-*-archive.zip"));
        QCOMPARE(archives.size(), 1);
        const QString sealed = archives.first().chopped(int(qstrlen("-archive.zip")));
        int code = -1;
        const QString reply =
            TestSupport::runMerged(QStringLiteral("openssl"),
                                   {QStringLiteral("ts"), QStringLiteral("-reply"), QStringLiteral("-in"),
                                    sealed + "-summary.json.tsr", QStringLiteral("-text")},
                                   &code);
        QVERIFY2(code == 0 && reply.contains(QLatin1String("Status: Granted.")), qPrintable(reply));
        QVERIFY(QFileInfo(sealed + "-summary.json.tsr").lastModified().toMSecsSinceEpoch() >= interruptedAt - 1000);
        const QJsonObject blockchain =
            QJsonDocument::fromJson(readBytes(sealed + QStringLiteral("-summary-json-timestamp.json"))).object();
        QCOMPARE(blockchain.value(QStringLiteral("Status")).toString(), QStringLiteral("success"));
        const QString log = run.mainLog();
        for (const char* text : {"time stamp of the summary", "Telemetry error", "capture ended early"})
            QVERIFY2(!log.contains(QLatin1String(text)), qPrintable(log.right(4000)));

        // Its chain of custody names what ended it.
        const QString unpacked = run.folder.filePath(QStringLiteral("unpacked"));
        TestSupport::runMerged(
            QStringLiteral("7zz"),
            {QStringLiteral("x"), QStringLiteral("-y"), QStringLiteral("-o") + unpacked, archives.first()}, &code);
        QCOMPARE(code, 0);
        const QString database = TestSupport::filesBelow(unpacked, QStringLiteral("A-*-DB.sqlite")).value(0);
        QVERIFY(!database.isEmpty());
        const QString ended =
            QStringLiteral("Termination from Outside: The acquisition process was ended from outside; "
                           "cause: the case manager was asked to end: SIGINT.");
        QStringList descriptions;
        for (const QStringList& row : TestSupport::custodyDatabaseRows(database))
            descriptions.append(row.value(2));
        QCOMPARE(descriptions.count(ended), 1);
    }

    // For any other user the script leaves the sandbox on: no engine process of
    // the case manager is told otherwise, and its renderers run confined. The
    // main window makes no web view of its own; the Support page opens one.
    void anotherUserKeepsTheSandbox()
    {
        if (geteuid() != 0)
            QSKIP("the first run was this user's");
        const uid_t nobody = 65534;
        OfflineRun run;
        QVERIFY(run.prepare(nobody));
        QVERIFY(run.start(nobody));
        const QString main = run.mainWindow();
        QVERIFY2(!main.isEmpty(), qPrintable(run.standardError()));
        QVERIFY(!run.standardError().contains(SandboxLine));
        // As a person would, Support is clicked again while no page came.
        QVERIFY(still(main));
        const auto confined = [&run] {
            for (const qint64 pid : engineProcesses(run.script.processId()))
                if (underSeccomp(pid))
                    return true;
            return false;
        };
        bool rendering = false;
        for (int attempt = 0; attempt < 3 && !rendering; ++attempt) {
            click(main, SupportButton);
            rendering = QTest::qWaitFor(confined, 20000);
        }
        QVERIFY(rendering);
        // The renderers of the page too.
        for (const qint64 pid : engineProcesses(run.script.processId()))
            QVERIFY2(!commandLine(pid).contains(QStringLiteral("--no-sandbox")),
                     qPrintable(commandLine(pid).join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(TestOfflineProfile)
#include "tst_offline_profile.moc"

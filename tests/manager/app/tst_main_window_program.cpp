// The real case manager's windows on an X server of its own (two monitors of
// 1920 x 1080 side by side, with openbox): the splash above other windows until
// the centred main window follows, its ticking clock, a maximised window moved
// to the other monitor, the About dialog with its debug switch, the support page
// from the stand-in, case archives dropped from another program, the close
// through the window manager, and the cloud workspace's guide window. The
// session's secrets the program is started with stay in its memory: no
// /proc/<pid>/environ of it or of a process below it holds them, and the token
// reaches the browser's session environment.

#include "core/library/SessionVariables.h"
#include "core/services/ServiceSettings.h"
#include "tests/manager/app/ManagerRun.h"
#include "tests/support/OwnDisplay.h"
#include "tests/support/X11TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <functional>

namespace {

const QString SplashTitle = QStringLiteral("^Quorvex$");
const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. D?6\\.4\\.6110\\.4$");

// The header's clock row in the main window (1250 x 700, framed).
const QRect ClockRow(1080, 30, 156, 17);

// Controls of the framed main window (1250 x 700) and a part of it that nothing
// covers but the About dialog's dimming.
const QPoint AboutButton(43, 305);
const QPoint SupportButton(43, 520);
const QPoint MaximiseButton(62, 30);
const QPoint TitleSpot(600, 25);
const QPoint DebugSwitch(743, 283);
const QPoint BesideTheDialog(1100, 600);
const QRect DetailPanel(950, 500, 300, 100);
// The title of the busy pop-up ("Processing") in the middle of the window: bright
// while the pop-up shows, as dark as the table behind it once it has gone.
const QRect BusyPopupTitle(503, 336, 80, 14);

// The stand-in's request log: "<scheme> <method> <path>" lines.
QStringList requestPaths(const QString& log)
{
    QFile file(log);
    QStringList paths;
    if (!file.open(QIODevice::ReadOnly))
        return paths;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 3)
            paths.append(QString::fromUtf8(fields.at(2)));
    }
    return paths;
}

QString jsonValue(const QString& file, const QString& filter)
{
    QProcess jq;
    jq.start(QStringLiteral("/usr/bin/jq"), {QStringLiteral("-r"), filter, file});
    jq.waitForFinished(10000);
    return QString::fromUtf8(jq.readAllStandardOutput()).trimmed();
}

// A value of each secret, unlike any other text of the run.
QMap<QByteArray, QByteArray> secretValues()
{
    QMap<QByteArray, QByteArray> values;
    for (const char* name : SessionVariables::Secrets)
        values.insert(name, QUuid::createUuid().toByteArray(QUuid::Id128));
    return values;
}

// The secrets whose values an exec-time environment block holds.
QStringList secretsIn(const QByteArray& block, const QMap<QByteArray, QByteArray>& secrets)
{
    QStringList found;
    for (auto secret = secrets.cbegin(); secret != secrets.cend(); ++secret)
        if (block.contains(secret.value()))
            found.append(QString::fromLatin1(secret.key()));
    return found;
}

// The secrets that /proc/<pid>/environ of the process or of one below it
// shows, as "<pid> NAME"; the browser, which gets the token, aside. The block
// is read before the command line: a child forked to become the browser may
// exec between the two reads, and only a later command line names the program
// whose block was read; an empty one is a process that ended in between (the
// browser here ends at once), whose block /proc no longer shows.
QStringList secretsBelow(qint64 root, const QMap<QByteArray, QByteArray>& secrets)
{
    QStringList found;
    for (const qint64 pid : ManagerRunSupport::processTree(root)) {
        const QStringList names =
            secretsIn(TestSupport::readBytes(QStringLiteral("/proc/%1/environ").arg(pid)), secrets);
        if (names.isEmpty())
            continue;
        const QStringList command = ManagerRunSupport::commandLine(pid);
        if (command.isEmpty() || command.value(1).endsWith(QLatin1String("/quorvex-browser")))
            continue;
        for (const QString& name : names)
            found.append(QStringLiteral("%1 %2 (%3)").arg(pid).arg(name, command.join(QLatin1Char(' '))));
    }
    return found;
}

} // namespace

using namespace ManagerRunSupport;

class TestMainWindowProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;

    // Starts the program on this display, without the splash's minimum (the
    // first case holds it).
    bool launch(ManagerRun& run, const QStringList& standinArguments, bool logEnabled = false)
    {
        if (!run.startServices(standinArguments))
            return false;
        run.services.insert(QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0"));
        run.writeConfiguration(logEnabled);
        run.extraEnvironment.insert(QStringLiteral("DISPLAY"), m_display.name());
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.start();
        return run.process.state() == QProcess::Running;
    }

    // Starts the program on this display; its main window, once drawn.
    QString startProgram(ManagerRun& run, const QStringList& standinArguments = {}, bool logEnabled = false)
    {
        if (!launch(run, standinArguments, logEnabled))
            return QString();
        QStringList main;
        if (!TestSupport::pollUntil(
                [&] { return !(main = m_display.windows(run.process.processId(), MainTitle)).isEmpty(); }, 90000,
                ManagerRunSupport::LookMs))
            return QString();
        // Drawn: its detail panel is no longer black.
        if (!TestSupport::pollUntil([&] { return m_display.brightness(main.first(), DetailPanel) > 10; }, 30000,
                                    ManagerRunSupport::LookMs))
            return QString();
        // The window first lists the cases under its modal busy pop-up, which
        // takes every click meant for the window: it takes input once that is
        // gone, on a loaded machine seconds after it is drawn.
        if (!TestSupport::pollUntil(
                [&] {
                    const double title = m_display.brightness(main.first(), BusyPopupTitle);
                    return title >= 0 && title < 50;
                },
                90000, ManagerRunSupport::LookMs))
            return QString();
        return main.first();
    }

    // Drags the files from a window of another program onto the point of the
    // window and lets go; the action the drop target took ("link", "ignore").
    QString dropFiles(const QString& window, const QPoint& point, const QStringList& files)
    {
        QProcess source;
        QProcessEnvironment environment = m_display.environment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        source.setProcessEnvironment(environment);
        source.start(QStringLiteral(DROP_SOURCE_PROGRAM), files);
        if (!source.waitForStarted() || !source.waitForReadyRead(20000))
            return QStringLiteral("source did not start");
        QStringList sourceWindow;
        if (!TestSupport::pollUntil(
                [&] {
                    return !(sourceWindow = m_display.windows(source.processId(), QStringLiteral("^drop source$")))
                                .isEmpty();
                },
                20000, ManagerRunSupport::LookMs))
            return QStringLiteral("no source window");
        const QRect target = m_display.geometry(window);
        m_display.xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), sourceWindow.first(),
                           QStringLiteral("60"), QStringLiteral("60"), QStringLiteral("mousedown"),
                           QStringLiteral("1")});
        QTest::qWait(300);
        // Through the way there, as a hand would, and a rest over the target.
        const QPoint end = target.topLeft() + point;
        for (int step = 1; step <= 6; ++step) {
            const QPoint at = QPoint(80, 960) + (end - QPoint(80, 960)) * step / 6;
            m_display.xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
            QTest::qWait(150);
        }
        QTest::qWait(500);
        m_display.xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
        if (!source.waitForFinished(20000)) {
            source.kill();
            source.waitForFinished();
            return QStringLiteral("source did not end");
        }
        const QList<QByteArray> lines = source.readAllStandardOutput().split('\n');
        return lines.size() >= 2 ? QString::fromLatin1(lines.at(1)) : QString();
    }

private slots:
    void initTestCase() { QVERIFY(m_display.start()); }

    void splashAboveThenCentredMainWindowWithClock()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.writeConfiguration(false);
        run.extraEnvironment.insert(QStringLiteral("DISPLAY"), m_display.name());
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.start();
        const qint64 pid = run.process.processId();

        QStringList splash;
        QVERIFY(TestSupport::pollUntil([&] { return !(splash = m_display.windows(pid, SplashTitle)).isEmpty(); }, 60000,
                                       ManagerRunSupport::LookMs));
        QElapsedTimer sinceSplash;
        sinceSplash.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_display.above(splash.first()), 5000);
        const QRect splashGeometry = m_display.geometry(splash.first());
        QCOMPARE(splashGeometry.size(), QSize(400, 200));
        // Still up and above other windows, with no main window, for the seven
        // seconds the program shows it at least.
        while (sinceSplash.elapsed() < 7000) {
            QVERIFY(m_display.windows(pid, MainTitle).isEmpty());
            QVERIFY(m_display.viewable(splash.first()));
            QVERIFY(m_display.above(splash.first()));
            QTest::qWait(200); // the next look, until the seven seconds have passed
        }

        QStringList main;
        QVERIFY(TestSupport::pollUntil([&] { return !(main = m_display.windows(pid, MainTitle)).isEmpty(); }, 60000,
                                       ManagerRunSupport::LookMs));
        QVERIFY(m_display.windows(pid, SplashTitle).isEmpty());
        const QRect geometry = m_display.geometry(main.first());
        QCOMPARE(geometry.size(), QSize(1250, 700));
        QVERIFY2(qAbs(geometry.x() - (1920 / 2 - 1250 / 2)) <= 1 && qAbs(geometry.y() - (1080 / 2 - 700 / 2)) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(geometry.x()).arg(geometry.y())));

        // The clock row changes from one second to the next.
        QImage before;
        QVERIFY(QTest::qWaitFor([&] { return !(before = m_display.grab(main.first())).isNull(); }, 10000));
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QImage after = m_display.grab(main.first());
                return !after.isNull() && after.copy(ClockRow) != before.copy(ClockRow);
            }(),
            5000);

        // The close itself is the start test's (tst_manager_start).
        run.process.terminate();
        QVERIFY(TestSupport::waitForExit(run.process, 30000));
    }

    // A window that is not maximised keeps its size and state on the other
    // monitor; maximised there, it fills that monitor. (The window manager moves
    // no maximised window.)
    void otherMonitor()
    {
        ManagerRun run;
        const QString main = startProgram(run);
        QVERIFY(!main.isEmpty());
        QCOMPARE(m_display.geometry(main), QRect(335, 190, 1250, 700));
        m_display.xdotool({QStringLiteral("windowmove"), main, QStringLiteral("2255"), QStringLiteral("190")});
        QTRY_COMPARE_WITH_TIMEOUT(m_display.geometry(main).topLeft(), QPoint(2255, 190), 10000);
        QTest::qWait(500); // past the re-maximise timers
        QCOMPARE(m_display.geometry(main), QRect(2255, 190, 1250, 700));
        QVERIFY(!m_display.windowState(main).contains("_NET_WM_STATE_MAXIMIZED"));

        m_display.click(main, MaximiseButton);
        // The window manager moves the window before it names the state: both are waited for.
        QTRY_VERIFY_WITH_TIMEOUT(m_display.geometry(main) == QRect(1920, 0, 1920, 1080) &&
                                     m_display.windowState(main).contains("_NET_WM_STATE_MAXIMIZED_HORZ"),
                                 10000);
        QTest::qWait(500);
        QCOMPARE(m_display.geometry(main), QRect(1920, 0, 1920, 1080));
    }

    // The About dialog dims the window until Escape, a press beside it leaves it
    // open, and its debug switch is saved at once.
    void aboutDialogAndDebugSwitch()
    {
        ManagerRun run;
        const QString main = startProgram(run);
        QVERIFY(!main.isEmpty());
        const QString settings = run.appData() + QStringLiteral("/config/config.json");
        QCOMPARE(jsonValue(settings, QStringLiteral(".configuration.general.logEnabled")), QStringLiteral("false"));
        // Once drawn: the same reading twice in a row.
        double plain = -1;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const double before = plain;
                plain = m_display.brightness(main, DetailPanel);
                return plain > 10 && qAbs(plain - before) < 0.5;
            }(),
            30000);
        // Dimmed by the dialog's overlay (black at 40 %).
        const auto dimmed = [&] { return m_display.brightness(main, DetailPanel) < plain * 0.75; };

        m_display.click(main, AboutButton);
        QTRY_VERIFY_WITH_TIMEOUT(dimmed(), 10000);
        m_display.click(main, DebugSwitch);
        QTRY_COMPARE_WITH_TIMEOUT(jsonValue(settings, QStringLiteral(".configuration.general.logEnabled")),
                                  QStringLiteral("true"), 10000);
        m_display.click(main, BesideTheDialog);
        QTest::qWait(700);
        QVERIFY(dimmed());

        m_display.xdotool({QStringLiteral("key"), QStringLiteral("--window"), main, QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(m_display.brightness(main, DetailPanel) - plain) < plain * 0.05, 10000);
        // The switch stays as saved.
        QCOMPARE(jsonValue(settings, QStringLiteral(".configuration.general.logEnabled")), QStringLiteral("true"));
    }

    // The Support button loads the support page that the stand-in serves.
    void supportPageFromTheStandin()
    {
        ManagerRun run;
        const QString log = run.home.filePath(QStringLiteral("requests.log"));
        const QString main = startProgram(run, {QStringLiteral("--request-log"), log});
        QVERIFY(!main.isEmpty());
        QVERIFY(!requestPaths(log).contains(QStringLiteral("/support/")));
        m_display.click(main, SupportButton);
        // The support view asks for the page; on a loaded machine the view's
        // engine can take a minute or more to start.
        const bool requested =
            QTest::qWaitFor([&] { return requestPaths(log).contains(QStringLiteral("/support/")); }, 150000);
        if (!requested) {
            const QString output = TestSupport::binDir() + QStringLiteral("/../test-output/main-window");
            QDir().mkpath(output);
            m_display.saveScreenshot(main, output, QStringLiteral("support-not-requested"));
            QStringList processes;
            for (const qint64 pid : ManagerRunSupport::processTree(run.process.processId()))
                processes << ManagerRunSupport::commandLine(pid).join(QLatin1Char(' ')).left(160);
            qWarning().noquote() << "processes:" << processes.join(QLatin1Char('\n'));
        }
        QVERIFY(requested);
        // The page ran in the support view: its probe follows the load.
        QTRY_VERIFY_WITH_TIMEOUT(requestPaths(log).contains(QStringLiteral("/shell-probe?page=support&fit=0")), 60000);
        QCOMPARE(requestPaths(log).count(QStringLiteral("/support/")), 1);
    }

    // A case archive dragged from another program onto the window is taken; while
    // the pop-up that follows is open, a second drop is refused.
    void caseArchiveDrops()
    {
        ManagerRun run;
        // Logged: the import's audit record tells when the drop was taken.
        const QString main = startProgram(run, {}, true);
        QVERIFY(!main.isEmpty());
        const QString archive = run.home.filePath(QStringLiteral("C-20261201-080000000UTC.zip"));
        QFile file(archive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PK\x05\x06" + QByteArray(18, '\0'));
        file.close();

        QCOMPARE(dropFiles(main, TitleSpot, {archive}), QStringLiteral("link"));
        // The import has begun once its request is recorded: from then on the
        // frame is blocked, while the import runs and then by the counted
        // pop-up of its answer, both before the next drop can be handled.
        const auto importRequested = [&] {
            const QList<QJsonObject> records = run.auditRecords(QStringLiteral("manager_command"));
            return std::any_of(records.cbegin(), records.cend(), [](const QJsonObject& record) {
                return record.value(QStringLiteral("action")).toString() == QLatin1String("selectImportCase");
            });
        };
        QVERIFY(QTest::qWaitFor(importRequested, 20000));
        QCOMPARE(dropFiles(main, TitleSpot, {archive}), QStringLiteral("ignore"));
    }

    // Closed through the window manager with nothing running, the window is
    // minimised and the program ends with 0 right after.
    void closeThroughTheWindowManager()
    {
        ManagerRun run;
        const QString main = startProgram(run);
        QVERIFY(!main.isEmpty());
        QProcess states;
        states.setProcessEnvironment(m_display.environment());
        // Line by line, so that the states come as they change.
        states.start(QStringLiteral("/usr/bin/stdbuf"),
                     {QStringLiteral("-oL"), QStringLiteral("/usr/bin/xprop"), QStringLiteral("-spy"),
                      QStringLiteral("-id"), main, QStringLiteral("WM_STATE")});
        QVERIFY(states.waitForStarted());
        QByteArray seen;
        QTRY_VERIFY_WITH_TIMEOUT((seen += states.readAllStandardOutput()).contains("Normal"), 10000);

        QElapsedTimer sinceClose;
        sinceClose.start();
        m_display.run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), main});
        QCOMPARE(run.waitForExit(30000), 0);
        QVERIFY2(sinceClose.elapsed() < 10000, qPrintable(QString::number(sinceClose.elapsed())));
        QTest::qWait(300);
        seen += states.readAllStandardOutput();
        states.kill();
        states.waitForFinished();
        QVERIFY2(seen.contains("Iconic"), seen.constData());
    }

    // The program copied beside a browser that runs the script, started in the
    // cloud workspace; the process id, or -1.
    qint64 startCloudWorkspace(ManagerRun& run, const QByteArray& browserScript, const QStringList& standinArguments)
    {
        const QString folder = run.home.filePath(QStringLiteral("program"));
        if (!QDir().mkpath(folder))
            return -1;
        for (const QFileInfo& entry : QDir(TestSupport::binDir()).entryInfoList(QDir::Files)) {
            const QString name = entry.fileName();
            if (name == QLatin1String("quorvex") && !QFile::copy(entry.filePath(), folder + QStringLiteral("/quorvex")))
                return -1;
            if ((name.startsWith(QLatin1String("lib")) || name.endsWith(QLatin1String(".gif"))) &&
                !QFile::link(entry.filePath(), folder + QLatin1Char('/') + name))
                return -1;
        }
        QFile browser(folder + QStringLiteral("/quorvex-browser"));
        if (!browser.open(QIODevice::WriteOnly) || browser.write(browserScript) != browserScript.size())
            return -1;
        browser.close();
        if (!browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return -1;
        run.program = folder + QStringLiteral("/quorvex");
        run.extraEnvironment.insert(QStringLiteral("QZ_CLOUD_SESSION_ID"), QStringLiteral("cloud-session-1"));
        return launch(run, standinArguments) ? run.process.processId() : -1;
    }

    // The full-screen guide window of the process, once shown.
    QStringList guideWindow(qint64 pid, const std::function<void()>& whileWaiting = {})
    {
        QStringList guide;
        const bool shown = QTest::qWaitFor(
            [&] {
                if (whileWaiting)
                    whileWaiting();
                guide.clear();
                for (const QString& window : m_display.windows(pid, QStringLiteral("^Quorvex$")))
                    if (m_display.geometry(window) == QRect(0, 0, 1920, 1080))
                        guide.append(window);
                return !guide.isEmpty();
            },
            90000);
        return shown ? guide : QStringList();
    }

    // In the cloud workspace the main window stays hidden; the end of the
    // browser run opens the full-screen guide window on the loading page, and
    // only that page gets the fit style.
    void cloudWorkspace()
    {
        ManagerRun run;
        const QString log = run.home.filePath(QStringLiteral("requests.log"));
        // A browser that ends at once.
        const qint64 pid = startCloudWorkspace(run, "#!/bin/sh\nexit 1\n", {QStringLiteral("--request-log"), log});
        QVERIFY(pid > 0);

        // Full screen on the monitor of the program.
        const QStringList guide = guideWindow(pid);
        QVERIFY(!guide.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(requestPaths(log).contains(QStringLiteral("/shell-probe?page=loading&fit=1")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(requestPaths(log).contains(QStringLiteral("/shell-probe?page=loading-other&fit=0")),
                                 60000);
        QCOMPARE(guide.size(), 1);
        QVERIFY(m_display.windowState(guide.first()).contains("_NET_WM_STATE_FULLSCREEN"));
        // The main window was never shown.
        const QStringList shown = m_display.windows(pid, QStringLiteral("^QUORVEX CLOUD - Ver"));
        QVERIFY2(shown.isEmpty(),
                 m_display.run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("getwindowname"), shown.value(0)})
                     .constData());
    }

    // Started with the secrets of a session, the program keeps them in memory:
    // once its own start-up has read them, no environment block of it or of a
    // process below it (the web engine's helpers included) holds one; the
    // browser gets the token over the secret hand-over, never in its
    // environment (the passwords come with an acquisition, not from the
    // program's environment).
    void secretsStayInMemory()
    {
        ManagerRun run;
        const QMap<QByteArray, QByteArray> secrets = secretValues();
        for (auto secret = secrets.cbegin(); secret != secrets.cend(); ++secret)
            run.extraEnvironment.insert(QString::fromLatin1(secret.key()), QString::fromLatin1(secret.value()));
        // The browser copies its environment block and its hand-over by the
        // shell itself: no child inherits them.
        const QString browserEnvironment = run.home.filePath(QStringLiteral("browser.environ"));
        const QString browserHandover = run.home.filePath(QStringLiteral("browser.handover"));
        const qint64 pid = startCloudWorkspace(
            run,
            "#!/bin/bash\nmapfile -d '' entries < /proc/$$/environ\nprintf '%s\\0' \"${entries[@]}\" > '" +
                browserEnvironment.toLocal8Bit() + "'\nread -r -d '' -N 65536 handed <&\"$QUORVEX_SECRETS_FD\"\n" +
                "printf '%s' \"$handed\" > '" + browserHandover.toLocal8Bit() + "'\nexit 1\n",
            {});
        QVERIFY(pid > 0);

        // From exec until its start-up reads them, the program's block holds them.
        // A block read as nothing (during the exec) proves nothing: the wait is
        // for the program's own block, with the session variable that stays.
        const QString own = QStringLiteral("/proc/%1/environ").arg(pid);
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                const QByteArray block = TestSupport::readBytes(own);
                return block.contains("QZ_CLOUD_SESSION_ID=cloud-session-1") && secretsIn(block, secrets).isEmpty();
            }(),
            30000);
        QStringList leaks;
        QVERIFY(!guideWindow(pid, [&] { leaks += secretsBelow(pid, secrets); }).isEmpty());
        // The web engine's helpers run below the program.
        QTRY_VERIFY_WITH_TIMEOUT(!engineProcesses(pid).isEmpty(), 30000);
        leaks += secretsBelow(pid, secrets);
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QStringLiteral(", "))));

        const QByteArray browserBlock = '\0' + TestSupport::readBytes(browserEnvironment);
        QCOMPARE(secretsIn(browserBlock, secrets), QStringList());
        QVERIFY(!browserBlock.contains(QByteArray(1, '\0') + SessionVariables::Token + '='));
        const QByteArray token = secrets.value(SessionVariables::Token);
        QVERIFY(TestSupport::readBytes(browserHandover)
                    .contains(QByteArray(SessionVariables::Token) + ' ' + QByteArray::number(token.size()) + '\n' +
                              token + '\n'));
    }
};

QTEST_MAIN(TestMainWindowProgram)
#include "tst_main_window_program.moc"

// The real case manager's main window on an X server of its own (a desktop of
// 1920 x 1080 with openbox): the splash above other windows until the centred
// main window follows, the ticking clock, the About dialog writing the debug
// switch into the configuration at once, the support page from the stand-in,
// the window kept hidden in the cloud workspace, and the close ending the
// program with 0.

#include "tests/manager/app/ManagerRun.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

const QString SplashTitle = QStringLiteral("^Quorvex$");
const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. 6\\.4\\.6110\\.4$");
const QString CloudTitle = QStringLiteral("^QUORVEX CLOUD - Ver\\. 6\\.4\\.6110\\.4$");

// Places in the main window (1250 x 700, framed): the side panel's About and
// Support buttons, the About dialog's debug switch, and the header's clock row.
const QPoint AboutButton(43, 307);
const QPoint SupportButton(43, 521);
const QPoint DebugSwitch(834, 284);
const QRect ClockRow(1080, 30, 156, 17);

// An X server of its own with openbox, and the X tools run against it.
class OwnDisplay
{
public:
    bool start()
    {
        for (int number = 91; number < 140 && m_name.isEmpty(); ++number) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
                continue;
            const QString name = QStringLiteral(":%1").arg(number);
            m_server.start(QStringLiteral("/usr/bin/Xvfb"),
                           {name, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1920x1080x24"),
                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_server.waitForStarted())
                return false;
            const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
            QTest::qWaitFor([&] { return QFile::exists(socket) || m_server.state() == QProcess::NotRunning; }, 10000);
            if (m_server.state() == QProcess::Running && QFile::exists(socket))
                m_name = name;
            else
                m_server.waitForFinished(5000);
        }
        if (m_name.isEmpty())
            return false;
        m_windowManager.setProcessEnvironment(environment());
        m_windowManager.start(QStringLiteral("/usr/bin/openbox"), {});
        if (!m_windowManager.waitForStarted())
            return false;
        QTest::qWait(500); // openbox takes over the root window
        return true;
    }

    ~OwnDisplay()
    {
        for (QProcess* process : {&m_windowManager, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment result = QProcessEnvironment::systemEnvironment();
        result.insert(QStringLiteral("DISPLAY"), m_name);
        return result;
    }

    // What the program wrote to its standard output.
    QByteArray run(const QString& program, const QStringList& arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(15000)) {
            process.kill();
            process.waitForFinished();
        }
        return process.readAllStandardOutput();
    }

    QStringList windows(qint64 pid, const QString& title, bool visibleOnly = true) const
    {
        QStringList arguments{QStringLiteral("search"), QStringLiteral("--all")};
        if (visibleOnly)
            arguments.append(QStringLiteral("--onlyvisible"));
        arguments << QStringLiteral("--pid") << QString::number(pid) << QStringLiteral("--name") << title;
        return QString::fromLatin1(run(QStringLiteral("/usr/bin/xdotool"), arguments))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    bool above(const QString& window) const
    {
        return run(QStringLiteral("/usr/bin/xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")})
            .contains("_NET_WM_STATE_ABOVE");
    }

    QRect geometry(const QString& window) const
    {
        QRect result;
        const QByteArray shell = run(QStringLiteral("/usr/bin/xdotool"),
                                     {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window});
        for (const QByteArray& line : shell.split('\n')) {
            const QList<QByteArray> pair = line.split('=');
            if (pair.size() != 2)
                continue;
            const int value = pair.at(1).toInt();
            if (pair.at(0) == "X")
                result.moveLeft(value);
            else if (pair.at(0) == "Y")
                result.moveTop(value);
            else if (pair.at(0) == "WIDTH")
                result.setWidth(value);
            else if (pair.at(0) == "HEIGHT")
                result.setHeight(value);
        }
        return result;
    }

    QImage grab(const QString& window) const
    {
        return QImage::fromData(
            run(QStringLiteral("/usr/bin/import"), {QStringLiteral("-window"), window, QStringLiteral("png:-")}),
            "PNG");
    }

    void click(const QString& window, const QPoint& point) const
    {
        run(QStringLiteral("/usr/bin/xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(point.x()),
             QString::number(point.y()), QStringLiteral("click"), QStringLiteral("1")});
    }

    void key(const QString& window, const QString& key) const
    {
        run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        run(QStringLiteral("/usr/bin/xdotool"), {QStringLiteral("key"), key});
    }

    void close(const QString& window) const
    {
        run(QStringLiteral("/usr/bin/wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), window});
    }

private:
    QString m_name;
    QProcess m_server;
    QProcess m_windowManager;
};

QJsonObject configurationFile(const ManagerRunSupport::ManagerRun& run)
{
    QFile file(run.appData() + QStringLiteral("/config/config.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

bool logEnabledInFile(const ManagerRunSupport::ManagerRun& run)
{
    QProcess jq;
    jq.start(QStringLiteral("/usr/bin/jq"),
             {QStringLiteral("-e"), QStringLiteral(".configuration.general.logEnabled == true"),
              run.appData() + QStringLiteral("/config/config.json")});
    return jq.waitForFinished(10000) && jq.exitCode() == 0;
}

} // namespace

using namespace ManagerRunSupport;

class TestMainWindowProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;

    // Starts the program on the display and waits for its main window.
    QString startToMainWindow(ManagerRun& run, const QStringList& standinArguments = {})
    {
        if (!run.startServices(standinArguments))
            return {};
        run.writeConfiguration(false);
        run.extraEnvironment = m_display.environment();
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.start();
        QStringList main;
        if (!QTest::qWaitFor([&] { return !(main = m_display.windows(run.process.processId(), MainTitle)).isEmpty(); },
                             90000))
            return {};
        QTest::qWait(1000); // the first frames
        return main.first();
    }

private slots:
    void initTestCase() { QVERIFY(m_display.start()); }

    void splashAboveThenCentredMainWindowWithClock()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.writeConfiguration(false);
        run.extraEnvironment = m_display.environment();
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.start();
        const qint64 pid = run.process.processId();

        QStringList splash;
        QVERIFY(QTest::qWaitFor([&] { return !(splash = m_display.windows(pid, SplashTitle)).isEmpty(); }, 60000));
        QElapsedTimer sinceSplash;
        sinceSplash.start();
        QTRY_VERIFY_WITH_TIMEOUT(m_display.above(splash.first()), 5000);
        const QRect splashGeometry = m_display.geometry(splash.first());
        QCOMPARE(splashGeometry.size(), QSize(400, 200));
        // Still up and above other windows until the main window comes.
        QTest::qWait(qMax<qint64>(0, 7000 - sinceSplash.elapsed()));
        QVERIFY(m_display.windows(pid, MainTitle).isEmpty());
        QVERIFY(!m_display.windows(pid, SplashTitle).isEmpty());
        QVERIFY(m_display.above(splash.first()));

        QStringList main;
        QVERIFY(QTest::qWaitFor([&] { return !(main = m_display.windows(pid, MainTitle)).isEmpty(); }, 60000));
        QVERIFY(m_display.windows(pid, SplashTitle).isEmpty());
        const QRect geometry = m_display.geometry(main.first());
        QCOMPARE(geometry.size(), QSize(1250, 700));
        QVERIFY2(qAbs(geometry.x() - (1920 / 2 - 1250 / 2)) <= 1 && qAbs(geometry.y() - (1080 / 2 - 700 / 2)) <= 1,
                 qPrintable(QStringLiteral("%1,%2").arg(geometry.x()).arg(geometry.y())));

        // The clock row changes from one second to the next.
        QImage before;
        QVERIFY(QTest::qWaitFor([&] { return !(before = m_display.grab(main.first())).isNull(); }, 10000));
        bool changed = false;
        for (int attempt = 0; attempt < 3 && !changed; ++attempt) {
            QTest::qWait(1200);
            const QImage after = m_display.grab(main.first());
            QVERIFY(!after.isNull());
            changed = after.copy(ClockRow) != before.copy(ClockRow);
        }
        QVERIFY(changed);

        // Closed through the window manager with nothing running: the program ends with 0.
        m_display.close(main.first());
        QCOMPARE(run.waitForExit(30000), 0);
    }

    void aboutWritesTheDebugSwitchAtOnce()
    {
        ManagerRun run;
        const QString main = startToMainWindow(run);
        QVERIFY(!main.isEmpty());
        QVERIFY(!logEnabledInFile(run));

        m_display.click(main, AboutButton);
        QTest::qWait(500);
        m_display.click(main, DebugSwitch);
        QTRY_VERIFY_WITH_TIMEOUT(logEnabledInFile(run), 10000);

        // Escape closes the dialog: the same place no longer reaches the switch.
        m_display.key(main, QStringLiteral("Escape"));
        QTest::qWait(500);
        m_display.click(main, DebugSwitch);
        QTest::qWait(1000);
        QVERIFY(logEnabledInFile(run));
        QCOMPARE(configurationFile(run)
                     .value(QStringLiteral("configuration"))
                     .toObject()
                     .value(QStringLiteral("general"))
                     .toObject()
                     .value(QStringLiteral("logEnabled")),
                 QJsonValue(true));

        m_display.close(main);
        QCOMPARE(run.waitForExit(30000), 0);
    }

    void supportButtonShowsTheServicesSupportPage()
    {
        ManagerRun run;
        const QString requests = run.home.filePath(QStringLiteral("requests.log"));
        const QString main = startToMainWindow(run, {QStringLiteral("--request-log"), requests});
        QVERIFY(!main.isEmpty());
        const auto requested = [&](const QByteArray& path) {
            QFile log(requests);
            return log.open(QIODevice::ReadOnly) && log.readAll().contains(" GET " + path + "\n");
        };
        QVERIFY(!requested("/support/"));
        m_display.click(main, SupportButton);
        QTRY_VERIFY_WITH_TIMEOUT(requested("/support/"), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(requested("/shell-probe?page=support&fit=0"), 60000);
        m_display.close(main);
        QCOMPARE(run.waitForExit(30000), 0);
    }

    void cloudWorkspaceKeepsTheMainWindowHidden()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.writeConfiguration(false);
        run.extraEnvironment = m_display.environment();
        run.extraEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        run.extraEnvironment.insert(QStringLiteral("QZ_CLOUD_SESSION_ID"), QStringLiteral("session-1"));
        run.start();
        const qint64 pid = run.process.processId();
        // The window exists, titled for the cloud, and is never shown.
        QStringList hidden;
        QVERIFY(
            QTest::qWaitFor([&] { return !(hidden = m_display.windows(pid, CloudTitle, false)).isEmpty(); }, 90000));
        QTest::qWait(2000);
        QVERIFY(m_display.windows(pid, CloudTitle).isEmpty());
        QCOMPARE(run.process.state(), QProcess::Running);
        run.process.terminate();
        QVERIFY(run.process.waitForFinished(30000));
    }
};

QTEST_MAIN(TestMainWindowProgram)
#include "tst_main_window_program.moc"

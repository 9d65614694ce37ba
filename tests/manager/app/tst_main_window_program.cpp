// The real case manager's main window on an X server of its own (a desktop of
// 1920 x 1080 with openbox): the splash above other windows until the centred
// main window follows, and its ticking clock.

#include "tests/manager/app/ManagerRun.h"
#include "tests/support/X11TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {

const QString SplashTitle = QStringLiteral("^Quorvex$");
const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. D?6\\.4\\.6110\\.4$");

// The header's clock row in the main window (1250 x 700, framed).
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
            const bool ready = QTest::qWaitFor(
                [&] { return QFile::exists(socket) || m_server.state() == QProcess::NotRunning; }, 10000);
            if (ready && m_server.state() == QProcess::Running && QFile::exists(socket))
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

private:
    QString m_name;
    QProcess m_server;
    QProcess m_windowManager;
};

} // namespace

using namespace ManagerRunSupport;

class TestMainWindowProgram : public QObject
{
    Q_OBJECT

    OwnDisplay m_display;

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

        // The close itself is the start test's (tst_manager_start).
        run.process.terminate();
        QVERIFY(run.process.waitForFinished(30000));
    }
};

QTEST_MAIN(TestMainWindowProgram)
#include "tst_main_window_program.moc"

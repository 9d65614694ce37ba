// The real case manager under an X server with a window manager, the stand-in
// serving its services: the splash held for the minimum before the main window,
// the main log with its start-up record alone while logging is off, one audit
// record per click while it is on, a single instance, and the ways start-up ends
// early (no connection, no start-up document, a crash-monitor call).

#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Domain = QStringLiteral("standin.test");
const QString MainTitle = QStringLiteral("^Quorvex$");
const QString SplashTitle = QStringLiteral("^Quorvex start-up$");

// Runs xdotool; its standard output.
QByteArray xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/xdotool"), arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
    return process.readAllStandardOutput();
}

// The visible windows of the process whose title matches.
QStringList windowsOf(qint64 pid, const QString& title)
{
    // "--all": xdotool otherwise takes any window that meets one of the conditions.
    const QByteArray found =
        xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), title});
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Answers a message box with its default button.
bool confirmBox(qint64 pid, const QString& title)
{
    QStringList boxes;
    if (!QTest::qWaitFor([&] { return !(boxes = windowsOf(pid, title)).isEmpty(); }, 30000))
        return false;
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), boxes.first()});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return true;
}

quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// One home folder, the stand-in, the services file and the program.
struct ManagerRun
{
    QTemporaryDir home;
    StandinServer standin;
    QProcessEnvironment environment;
    QJsonObject services;
    QProcess process;

    bool startServices()
    {
        QString error;
        if (!standin.start(home.filePath(QStringLiteral("standin")), &error)) {
            qWarning() << error;
            return false;
        }
        services = {{QStringLiteral("defaultDomain"), Domain},
                    {QStringLiteral("contentServer"), standin.url().toString() + QStringLiteral("%1/")},
                    {QStringLiteral("connectivityCheck"), standin.url().toString()}};
        return true;
    }

    QString appData() const { return home.filePath(Domain); }

    // "config.json" of the configuration folder, and the marker that keeps the
    // Wireshark prompt away.
    void writeConfiguration(bool logEnabled)
    {
        QDir().mkpath(appData() + QStringLiteral("/config"));
        QFile file(appData() + QStringLiteral("/config/config.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QJsonObject general{{QStringLiteral("logEnabled"), logEnabled}};
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("configuration"),
                                              QJsonObject{{QStringLiteral("general"), general}}}})
                       .toJson());
        QFile marker(appData() + QStringLiteral("/config/wireshark_dontshow"));
        QVERIFY(marker.open(QIODevice::WriteOnly));
    }

    QProcessEnvironment programEnvironment()
    {
        QFile file(home.filePath(QStringLiteral("services.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(services).toJson());
        QProcessEnvironment result = TestSupport::programEnvironment(home.path());
        result.insert(QStringLiteral("QUORVEX_SERVICES_FILE"), file.fileName());
        // The single-instance lock lives in the temporary folder: one per test.
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        result.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        return result;
    }

    void start(const QStringList& arguments = {QStringLiteral("SKIP_HDD_CHECK")})
    {
        process.setProcessEnvironment(programEnvironment());
        process.start(TestSupport::binDir() + QStringLiteral("/quorvex"), arguments);
        QVERIFY(process.waitForStarted());
    }

    int waitForExit(int timeoutMs)
    {
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(timeoutMs))
            return -1000;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000;
    }

    ~ManagerRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        // The program's own output tells why a check failed.
        if (QTest::currentTestFailed())
            qWarning().noquote() << QString::fromLocal8Bit(process.readAllStandardError().right(4000));
    }

    QStringList logFiles() const
    {
        return QDir(appData() + QStringLiteral("/log")).entryList({QStringLiteral("*-main-log.txt")}, QDir::Files);
    }

    QList<QByteArray> logLines() const
    {
        const QStringList files = logFiles();
        if (files.isEmpty())
            return {};
        QFile file(appData() + QStringLiteral("/log/") + files.first());
        return file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
    }

    QList<QJsonObject> auditRecords(const QString& event) const
    {
        QList<QJsonObject> records;
        const QRegularExpression pattern(QStringLiteral("^Info: \\d{8}-\\d{9} ActionAudit (\\{.*\\}) \\("));
        for (const QByteArray& line : logLines()) {
            const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
            const QJsonObject record = QJsonDocument::fromJson(match.captured(1).toUtf8()).object();
            if (match.hasMatch() && record.value(QStringLiteral("event")).toString() == event)
                records.append(record);
        }
        return records;
    }
};

} // namespace

class TestManagerStart : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
        QTest::qWait(500); // openbox takes over the root window
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    void startsAndEndsAsOneInstance()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.writeConfiguration(false);
        QElapsedTimer sinceStart;
        sinceStart.start();
        run.start();
        const qint64 pid = run.process.processId();

        // The splash first, then the main window no earlier than the minimum.
        qint64 splashSeen = -1;
        qint64 mainSeen = -1;
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (splashSeen < 0 && !windowsOf(pid, SplashTitle).isEmpty())
                    splashSeen = sinceStart.elapsed();
                if (!windowsOf(pid, MainTitle).isEmpty())
                    mainSeen = sinceStart.elapsed();
                return mainSeen >= 0;
            },
            90000));
        QVERIFY2(splashSeen >= 0 && splashSeen < mainSeen,
                 qPrintable(QStringLiteral("%1 %2").arg(splashSeen).arg(mainSeen)));
        QVERIFY2(mainSeen >= 8000, qPrintable(QString::number(mainSeen)));
        // Polling sees the splash a little late; the splash was up for the minimum.
        QVERIFY2(mainSeen - splashSeen >= 8000 - 500, qPrintable(QString::number(mainSeen - splashSeen)));
        QVERIFY(windowsOf(pid, SplashTitle).isEmpty());

        // A click while logging is off writes no audit record.
        const QString main = windowsOf(pid, MainTitle).first();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main, QStringLiteral("20"),
                 QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("1")});

        // A second instance is refused, writes no log and ends with 0.
        QProcess second;
        second.setProcessEnvironment(run.programEnvironment());
        second.start(TestSupport::binDir() + QStringLiteral("/quorvex"), {QStringLiteral("SKIP_HDD_CHECK")});
        QVERIFY(second.waitForStarted());
        QVERIFY(confirmBox(second.processId(), QStringLiteral("^Attention$")));
        QVERIFY(second.waitForFinished(90000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(run.logFiles().size(), 1);

        // Closing the main window ends the session.
        TestSupport::requestWindowClose(main.toULong());
        QCOMPARE(run.waitForExit(90000), 0);

        // The data lie under the default domain (no "config.json" beside the program).
        QCOMPARE(run.logFiles().size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}-\\d{9}-main-log\\.txt$"))
                    .match(run.logFiles().first())
                    .hasMatch());
        const QList<QByteArray> lines = run.logLines();
        QVERIFY(!lines.isEmpty());
        const QString first = QString::fromUtf8(lines.first());
        QVERIFY2(QRegularExpression(QStringLiteral("^Info: \\d{8}-\\d{9} Application startup: role=quorvex "
                                                   "version=6\\.4\\.6110\\.4 releaseDate=2026\\.11\\.21 qtVersion=") +
                                    QRegularExpression::escape(QString::fromLatin1(qVersion())) +
                                    QStringLiteral(" \\("))
                     .match(first)
                     .hasMatch(),
                 qPrintable(first));
        // With logging off no other debug or info line, so no audit record either.
        for (const QByteArray& line : lines.mid(1))
            QVERIFY2(!line.startsWith("Debug: ") && !line.startsWith("Info: "), line.constData());
        // The start-up document was fetched.
        QVERIFY(QFile::exists(run.home.filePath(QStringLiteral("domain_info.json"))));
    }

    void clickIsAuditedOnce()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        run.writeConfiguration(true);
        run.start();
        const qint64 pid = run.process.processId();
        QStringList main;
        QVERIFY(QTest::qWaitFor([&] { return !(main = windowsOf(pid, MainTitle)).isEmpty(); }, 90000));
        QTest::qWait(500);
        QVERIFY(run.auditRecords(QStringLiteral("ui_action")).isEmpty());

        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main.first(), QStringLiteral("20"),
                 QStringLiteral("20"), QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(!run.auditRecords(QStringLiteral("ui_action")).isEmpty(), 20000);
        QTest::qWait(1000);
        const QList<QJsonObject> records = run.auditRecords(QStringLiteral("ui_action"));
        QCOMPARE(records.size(), 1);
        const QJsonObject record = records.first();
        QCOMPARE(record.value("application").toString(), QStringLiteral("manager"));
        QCOMPARE(record.value("origin").toString(), QStringLiteral("user_input"));
        QCOMPARE(record.value("action").toString(), QStringLiteral("mouse_press"));
        QCOMPARE(record.value("button").toInt(), 1);
        QCOMPARE(record.value("pid").toInteger(), pid);
    }

    void endsEarly_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("logged");
        QTest::newRow("no internet connection") << "connectivity"
                                                << "^Error$" << 1 << false;
        QTest::newRow("start-up document missing") << "document"
                                                   << "^Error$" << 0 << true;
        QTest::newRow("crash monitor") << "monitor"
                                       << "" << 0 << false;
    }

    void endsEarly()
    {
        QFETCH(QString, failure);
        QFETCH(QString, box);
        QFETCH(int, exitCode);
        QFETCH(bool, logged);
        ManagerRun run;
        QVERIFY(run.startServices());
        QStringList arguments{QStringLiteral("SKIP_HDD_CHECK")};
        if (failure == QLatin1String("connectivity"))
            run.services.insert(QStringLiteral("connectivityCheck"),
                                QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()));
        else if (failure == QLatin1String("document"))
            run.services.insert(QStringLiteral("contentServer"),
                                run.standin.url().toString() + QStringLiteral("none/%1/"));
        else
            arguments.append(QStringLiteral("--velmo-crash-monitor"));
        QElapsedTimer elapsed;
        elapsed.start();
        run.start(arguments);
        if (!box.isEmpty())
            QVERIFY(confirmBox(run.process.processId(), box));
        QCOMPARE(run.waitForExit(30000), exitCode);
        // The connectivity check has its bound (15 s); the monitor ends at once.
        QVERIFY2(elapsed.elapsed() < 25000, qPrintable(QString::number(elapsed.elapsed())));
        QCOMPARE(!run.logFiles().isEmpty(), logged);
        if (failure == QLatin1String("monitor")) {
            QVERIFY(!QFile::exists(run.home.filePath(QStringLiteral("tmp/qxv.lock"))));
            QVERIFY(!QDir(run.appData()).exists());
        }
    }

    // With the content service holding its answers, the start goes on after the
    // download bound and the log names each failed download.
    void heldContentDownloadsEndAtTheBound()
    {
        QTemporaryDir home;
        const QString content = home.filePath("content");
        QVERIFY(QDir().mkpath(content));
        QFile behaviour(content + "/standin-behaviour.json");
        QVERIFY(behaviour.open(QIODevice::WriteOnly));
        behaviour.write(R"({"desktop_config_browser.json": {"hold": true}, "desktop_config_video.json": {"hold": true},
            "desktop_config_auto_test.json": {"hold": true}, "desktop_domains_settings.json": {"hold": true}})");
        behaviour.close();
        StandinServer standin;
        QString standinError;
        QVERIFY2(standin.start(home.filePath("standin"), &standinError, 30000, {"--content-dir", content}),
                 qPrintable(standinError));
        QFile services(home.filePath("services.json"));
        QVERIFY(services.open(QIODevice::WriteOnly));
        services.write(QStringLiteral(R"({"defaultDomain": "standin.test", "contentServer": "%1%2/",
            "connectivityCheck": "%1", "contentDownloadTimeoutMs": "2000"})")
                           .arg(standin.url().toString(), "%1")
                           .toUtf8());
        services.close();

        QProcessEnvironment environment = TestSupport::programEnvironment(home.path());
        environment.insert("QUORVEX_SERVICES_FILE", services.fileName());
        // The single-instance lock of this run only.
        QVERIFY(QDir().mkpath(home.filePath("tmp")));
        environment.insert("TMPDIR", home.filePath("tmp"));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TestSupport::binDir() + "/quorvex", {QStringLiteral("SKIP_HDD_CHECK")});
        QVERIFY(program.waitForStarted());

        const QDir logDir(home.filePath("standin.test/log"));
        QTRY_VERIFY_WITH_TIMEOUT(!logDir.entryList({"*-main-log.txt"}).isEmpty(), 30000);
        QFile log(logDir.filePath(logDir.entryList({"*-main-log.txt"}).first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QByteArray written;
        QTRY_VERIFY_WITH_TIMEOUT((written += log.readAll()).contains("desktop_config_auto_test.json"), 60000);
        for (const char* name : {"desktop_domains_settings.json", "desktop_config_browser.json",
                                 "desktop_config_video.json", "desktop_config_auto_test.json"})
            QVERIFY2(written.contains(QByteArray("Configuration download failed: ") + name), written.constData());
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
    }
};

QTEST_MAIN(TestManagerStart)
#include "tst_manager_start.moc"

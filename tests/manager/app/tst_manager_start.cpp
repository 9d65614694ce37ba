// The real case manager under an X server with a window manager, the stand-in
// serving its services: the splash held for the minimum before the main window,
// the main log with its start-up record alone while logging is off, one audit
// record per click while it is on, a single instance per user (another home's
// starts beside it; a lock whose process ended, or another user's, holds no
// start out), and the ways start-up ends early (no connection, no start-up
// document, a crash-monitor call).

#include "core/services/ServiceSettings.h"
#include "tests/manager/app/ManagerRun.h"
#include "tests/support/LockHolders.h"
#include "tests/support/X11TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString MainTitle = QStringLiteral("^QUORVEX - Ver\\. D?6\\.4\\.6110\\.4$");
const QString SplashTitle = QStringLiteral("^Quorvex$");
// An inert spot of the main window: the clock row of the header.
const QString InertX = QStringLiteral("1200");
const QString InertY = QStringLiteral("38");
const QString LockName = QStringLiteral("qxv.lock");

// The pid of the single-instance lock at the path, 0 when it names none.
qint64 lockHolder(const QString& path)
{
    QLockFile lock(path);
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) ? pid : 0;
}

using TestSupport::endedProcess;
using TestSupport::writeLock;

} // namespace

using namespace ManagerRunSupport;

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
        QVERIFY(TestSupport::pollUntil(
            [&] {
                if (splashSeen < 0 && !windowsOf(pid, SplashTitle).isEmpty())
                    splashSeen = sinceStart.elapsed();
                if (!windowsOf(pid, MainTitle).isEmpty())
                    mainSeen = sinceStart.elapsed();
                return mainSeen >= 0;
            },
            90000, ManagerRunSupport::LookMs));
        QVERIFY2(splashSeen >= 0 && splashSeen < mainSeen,
                 qPrintable(QStringLiteral("%1 %2").arg(splashSeen).arg(mainSeen)));
        QVERIFY2(mainSeen >= 8000, qPrintable(QString::number(mainSeen)));
        // Polling sees the splash a little late; the splash was up for the minimum.
        QVERIFY2(mainSeen - splashSeen >= 8000 - 500, qPrintable(QString::number(mainSeen - splashSeen)));
        QVERIFY(windowsOf(pid, SplashTitle).isEmpty());

        // A click while logging is off writes no audit record.
        QStringList mains;
        // Polled until found once: a search of the windows may come back empty
        // while another window goes, and a second look would count that.
        QUORVEX_POLL_VERIFY(!(mains = windowsOf(pid, MainTitle)).isEmpty(), 30000);
        const QString main = mains.first();
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main, InertX, InertY, QStringLiteral("click"),
                 QStringLiteral("1")});

        // A second instance is refused, writes no log and ends with 0.
        QProcess second;
        second.setProcessEnvironment(run.programEnvironment());
        second.start(TestSupport::binDir() + QStringLiteral("/quorvex"), {QStringLiteral("SKIP_HDD_CHECK")});
        QVERIFY(second.waitForStarted());
        QVERIFY(confirmBox(second.processId(), QStringLiteral("^Attention$")));
        QVERIFY(TestSupport::waitForExit(second, 90000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(run.logFiles().size(), 1);

        // Another user's case manager (a home of its own) starts beside it,
        // the temporary folder shared as /tmp is.
        {
            ManagerRun other;
            QVERIFY(other.startServices());
            other.services.insert(QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0"));
            other.extraEnvironment.insert(QStringLiteral("TMPDIR"), run.home.filePath(QStringLiteral("tmp")));
            other.writeConfiguration(false);
            other.start();
            QVERIFY(TestSupport::pollUntil([&] { return !windowsOf(other.process.processId(), MainTitle).isEmpty(); },
                                           90000, ManagerRunSupport::LookMs));
            QCOMPARE(lockHolder(other.appData() + QLatin1Char('/') + LockName), other.process.processId());
        }
        QCOMPARE(lockHolder(run.appData() + QLatin1Char('/') + LockName), pid);

        // Closing the main window ends the session. On a busy machine the request
        // may come while the window still settles after the refused instance: ask
        // again while the program runs.
        int exitCode = -1000;
        for (int attempt = 0; attempt < 30 && exitCode == -1000; ++attempt) {
            TestSupport::requestWindowClose(main.toULong());
            exitCode = run.waitForExit(3000);
        }
        QCOMPARE(exitCode, 0);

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
        // With logging off no other debug or info line but the audit records,
        // which are written whatever the switch says.
        for (const QByteArray& line : lines.mid(1))
            QVERIFY2(!line.startsWith("Debug: ") && (!line.startsWith("Info: ") || line.contains(" ActionAudit {")),
                     line.constData());
        // The start-up document was fetched.
        QVERIFY(QFile::exists(run.home.filePath(QStringLiteral("domain_info.json"))));
    }

    void clickIsAuditedOnce()
    {
        ManagerRun run;
        QVERIFY(run.startServices());
        // The splash's minimum is the first case's.
        run.services.insert(QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0"));
        run.writeConfiguration(true);
        run.start();
        const qint64 pid = run.process.processId();
        QStringList main;
        QVERIFY(TestSupport::pollUntil([&] { return !(main = windowsOf(pid, MainTitle)).isEmpty(); }, 90000,
                                       ManagerRunSupport::LookMs));
        QTest::qWait(500);
        QVERIFY(run.auditRecords(QStringLiteral("ui_action")).isEmpty());

        xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), main.first(), InertX, InertY,
                 QStringLiteral("click"), QStringLiteral("1")});
        QTRY_VERIFY_WITH_TIMEOUT(!run.auditRecords(QStringLiteral("ui_action")).isEmpty(), 20000);
        // A right click after it is recorded once the first click was handled
        // whole: the two are the only records.
        xdotool({QStringLiteral("click"), QStringLiteral("3")});
        QTRY_VERIFY_WITH_TIMEOUT(run.auditRecords(QStringLiteral("ui_action")).last().value("button").toInt() ==
                                     int(Qt::RightButton),
                                 20000);
        const QList<QJsonObject> records = run.auditRecords(QStringLiteral("ui_action"));
        QCOMPARE(records.size(), 2);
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
                                                << "^Error$" << 1 << true;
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
        // The connectivity check's debug line goes to the log, which leaves it
        // out while logging is off: none on the program's own output.
        const QByteArray output = run.process.readAllStandardOutput() + run.process.readAllStandardError();
        QVERIFY2(!output.contains("Check connection"), output.constData());
        // The terminal shows what went wrong, not every warning of the log:
        // those of the failed document's download stay in the file.
        if (failure == QLatin1String("document")) {
            const QList<QByteArray> lines = run.logLines();
            QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                                [](const QByteArray& line) { return line.startsWith("Warning: "); }));
            QVERIFY2(!output.contains("Warning: "), output.constData());
        }
        // The monitor takes no lock, in the folder that would hold it.
        if (failure == QLatin1String("monitor"))
            QVERIFY(!QDir(run.appData()).exists());
    }

    // A lock that holds no start out: its process ended, it names none, its
    // holder was killed and the id it names is now another user's process or a
    // thread of a process running the program it names, or it is another
    // user's (in the shared temporary folder, or in a runtime folder that is
    // not this user's). The program takes its lock where it belongs.
    void lockOfNoLiveRunLetsItStart_data()
    {
        QTest::addColumn<QString>("lock");
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("takenInRuntime");
        QTest::newRow("ended process, runtime folder") << "ended"
                                                       << "own" << true;
        QTest::newRow("ended process, application data folder") << "ended"
                                                                << "none" << false;
        QTest::newRow("empty lock of a crash, runtime folder") << "empty"
                                                               << "own" << true;
        QTest::newRow("killed run's id now another user's process") << "foreign-process"
                                                                    << "own" << true;
        QTest::newRow("killed run's id now a thread of a running program") << "thread"
                                                                           << "none" << false;
        QTest::newRow("another user's live lock in the temporary folder") << "other-user-tmp"
                                                                          << "own" << true;
        QTest::newRow("another user's runtime folder") << "other-user-runtime"
                                                       << "other" << false;
    }

    void lockOfNoLiveRunLetsItStart()
    {
        QFETCH(QString, lock);
        QFETCH(QString, runtime);
        QFETCH(bool, takenInRuntime);
        const bool otherUser = lock.startsWith(QLatin1String("other-user"));
        if (otherUser && geteuid() != 0)
            QSKIP("another owner's files need root");
        ManagerRun run;
        QVERIFY(run.startServices());
        run.services.insert(QLatin1String(ServiceSettings::SplashMinimumMs), QStringLiteral("0"));
        run.writeConfiguration(false);
        const QString runtimeFolder = run.home.filePath(QStringLiteral("runtime"));
        if (runtime != QLatin1String("none")) {
            QVERIFY(QDir().mkpath(runtimeFolder));
            QVERIFY(QFile::setPermissions(runtimeFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            run.extraEnvironment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
        }
        const QString ownFolder = takenInRuntime ? runtimeFolder : run.appData();
        const QString ownLock = ownFolder + QLatin1Char('/') + LockName;
        // The temporary folder as /tmp is: every user's, sticky.
        const QString temporary = run.home.filePath(QStringLiteral("tmp"));
        QVERIFY(QDir().mkpath(temporary));
        QVERIFY(::chmod(QFile::encodeName(temporary).constData(), 01777) == 0);
        QProcess foreign;
        TestSupport::WaitingThread thread;
        const auto stopForeign = qScopeGuard([&foreign] {
            foreign.kill();
            foreign.waitForFinished();
        });
        if (lock == QLatin1String("foreign-process")) {
            QString name;
            const qint64 foreignPid = TestSupport::otherUsersProcess(foreign, &name);
            if (foreignPid == 0)
                QSKIP("no process of another user to name");
            QVERIFY(writeLock(ownLock, foreignPid, name));
        } else if (lock == QLatin1String("thread")) {
            QVERIFY(writeLock(ownLock, thread.startAndTell()));
        } else if (lock == QLatin1String("ended")) {
            const qint64 ended = endedProcess();
            QVERIFY(ended > 0);
            QVERIFY(writeLock(ownLock, ended));
        } else if (lock == QLatin1String("empty")) {
            QVERIFY(TestSupport::writeBytes(ownLock, QByteArray()));
            QFile file(ownLock);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        } else {
            // Held by a live process (this test) of another owner.
            const QString foreign = lock == QLatin1String("other-user-tmp") ? temporary : runtimeFolder;
            QVERIFY(writeLock(foreign + QLatin1Char('/') + LockName, QCoreApplication::applicationPid()));
            QVERIFY(::chown(QFile::encodeName(foreign + QLatin1Char('/') + LockName).constData(), 65534, 65534) == 0);
            if (foreign == runtimeFolder)
                QVERIFY(::chown(QFile::encodeName(runtimeFolder).constData(), 65534, 65534) == 0);
        }

        run.start();
        const qint64 pid = run.process.processId();
        QVERIFY2(TestSupport::pollUntil([&] { return !windowsOf(pid, MainTitle).isEmpty(); }, 90000,
                                        ManagerRunSupport::LookMs),
                 "no main window");
        QCOMPARE(lockHolder(ownLock), pid);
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
        environment.remove("XDG_RUNTIME_DIR");
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(TestSupport::binDir() + "/quorvex", {QStringLiteral("SKIP_HDD_CHECK")});
        QVERIFY(program.waitForStarted());

        const QDir logDir(home.filePath("standin.test/log"));
        QTRY_VERIFY_WITH_TIMEOUT(!logDir.entryList({"*-main-log.txt"}).isEmpty(), 30000);
        QFile log(logDir.filePath(logDir.entryList({"*-main-log.txt"}).first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Each download fails on its own clock: each line is waited for.
        QByteArray written;
        for (const char* name : {"desktop_domains_settings.json", "desktop_config_browser.json",
                                 "desktop_config_video.json", "desktop_config_auto_test.json"}) {
            const QByteArray line = QByteArray("Configuration download failed: ") + name;
            QTRY_VERIFY2_WITH_TIMEOUT((written += log.readAll()).contains(line), written.constData(), 60000);
        }
        QTest::qWait(500);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(TestSupport::waitForExit(program, 10000));
    }
};

QTEST_MAIN(TestManagerStart)
#include "tst_manager_start.moc"

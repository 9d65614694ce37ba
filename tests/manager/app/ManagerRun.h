#pragma once

// The real case manager for the tests under an X server: one home folder, the
// stand-in serving its services, the services file and the program, with the
// xdotool helpers that find and drive its windows.

#include "tests/support/PolledWait.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace ManagerRunSupport {

inline const QString Domain = QStringLiteral("standin.test");

// Runs xdotool; its standard output.
inline QByteArray xdotool(const QStringList& arguments)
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
inline QStringList windowsOf(qint64 pid, const QString& title)
{
    // "--all": xdotool otherwise takes any window that meets one of the conditions.
    const QByteArray found =
        xdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), title});
    return QString::fromLatin1(found).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The pause between two looks at the windows: each look runs an X tool, and
// looking without a pause kept the cores busy while the program started.
constexpr int LookMs = 100;

// Answers a message box with its default button.
inline bool confirmBox(qint64 pid, const QString& title)
{
    QStringList boxes;
    if (!TestSupport::pollUntil([&] { return !(boxes = windowsOf(pid, title)).isEmpty(); }, 30000,
                                ManagerRunSupport::LookMs))
        return false;
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), boxes.first()});
    xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    return true;
}

using TestSupport::processTree;

inline QStringList commandLine(qint64 pid)
{
    QStringList words;
    for (const QByteArray& word : TestSupport::readBytes(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0'))
        if (!word.isEmpty())
            words.append(QString::fromLocal8Bit(word));
    return words;
}

// The web engine's helper processes below the process.
inline QList<qint64> engineProcesses(qint64 root)
{
    QList<qint64> engines;
    for (const qint64 pid : processTree(root)) {
        const QStringList words = commandLine(pid);
        if (!words.isEmpty() && words.first().endsWith(QLatin1String("/QtWebEngineProcess")))
            engines.append(pid);
    }
    return engines;
}

inline quint16 closedPort()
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
    // Set over the program's environment (a display of its own, the cloud session).
    QProcessEnvironment extraEnvironment;
    // The program to start, when not the built one (a copy beside a stub browser).
    QString program;
    QProcess process;

    bool startServices(const QStringList& arguments = {})
    {
        QString error;
        if (!standin.start(home.filePath(QStringLiteral("standin")), &error, 30000, arguments)) {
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
        // The temporary files of this run only, and its single-instance lock in
        // its own application data folder, not in the runner's runtime folder
        // (a run may give one of its own in `extraEnvironment`).
        QDir().mkpath(home.filePath(QStringLiteral("tmp")));
        result.insert(QStringLiteral("TMPDIR"), home.filePath(QStringLiteral("tmp")));
        result.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        for (const QString& key : extraEnvironment.keys())
            result.insert(key, extraEnvironment.value(key));
        return result;
    }

    void start(const QStringList& arguments = {QStringLiteral("SKIP_HDD_CHECK")})
    {
        process.setProcessEnvironment(programEnvironment());
        process.start(program.isEmpty() ? TestSupport::binDir() + QStringLiteral("/quorvex") : program, arguments);
        QVERIFY(process.waitForStarted());
    }

    int waitForExit(int timeoutMs)
    {
        if (!TestSupport::waitForExit(process, timeoutMs))
            return -1000;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000;
    }

    ~ManagerRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        // The program's own output and its log tell why a check failed.
        if (QTest::currentTestFailed()) {
            qWarning().noquote() << QString::fromLocal8Bit(process.readAllStandardError().right(4000));
            qWarning().noquote() << QString::fromUtf8(logLines().join('\n').right(4000));
        }
        // The case manager's log and those of the browsers it started.
        TestSupport::failOnViewWarnings(home.path());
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

} // namespace ManagerRunSupport

#pragma once

// Drives the real browser program for a test: a home folder with a
// configuration file, the stand-in serving the start-up document and the IP
// look-up, and the case manager's side of the start-up channel.

#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <csignal>

// The children of every running process, by parent, from /proc; with
// commandLines, also each process's command line.
inline QMultiHash<qint64, qint64> childProcesses(QHash<qint64, QByteArray>* commandLines = nullptr)
{
    QMultiHash<qint64, qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool numeric = false;
        const qint64 pid = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // "pid (comm) state ppid ..."; comm may hold blanks and parentheses.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1)
            children.insert(fields.at(1).toLongLong(), pid);
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (commandLines && cmdline.open(QIODevice::ReadOnly))
            commandLines->insert(pid, cmdline.readAll());
    }
    return children;
}

// The page renderers below the root: processes that say so on their command
// line, or that the engine's zygote forked (they keep the zygote's line).
inline QList<qint64> rendererProcesses(qint64 root)
{
    QHash<qint64, QByteArray> commandLines;
    const QMultiHash<qint64, qint64> children = childProcesses(&commandLines);
    QList<qint64> found;
    QList<qint64> pending{root};
    while (!pending.isEmpty()) {
        const qint64 parent = pending.takeFirst();
        for (const qint64 child : children.values(parent)) {
            pending.append(child);
            const QByteArray line = commandLines.value(child);
            if (line.contains("--type=renderer") ||
                (line.contains("--type=zygote") && commandLines.value(parent).contains("--type=zygote")))
                found.append(child);
        }
    }
    return found;
}

class BrowserHarness
{
public:
    static constexpr const char* Domain = "standin.test";
    static constexpr const char* CaseId = "C-20261217-100000000UTC";
    static constexpr const char* AcquisitionId = "A-20261217-100000000UTC";

    BrowserHarness()
    {
        environment = TestSupport::programEnvironment(home.path());
        environment.insert(QStringLiteral("VELMO_DOMAIN_NAME"), QLatin1String(Domain));
        environment.insert(QStringLiteral("VELMO_CASEID"), QLatin1String(CaseId));
        environment.insert(QStringLiteral("VELMO_ACQID"), QLatin1String(AcquisitionId));
        environment.insert(QStringLiteral("VELMO_USEREMAIL"), QStringLiteral("investigator@example.test"));
        environment.remove(QStringLiteral("QUORVEX_ACQUISITION_STARTUP_SERVER"));
    }

    ~BrowserHarness()
    {
        stop();
        if (QTest::currentTestFailed())
            tellLastWords();
        TestSupport::failOnViewWarnings(home.path());
    }

    // After a failure: the end of the browser's log and of its output not yet read.
    void tellLastWords()
    {
        const auto tail = [](const QByteArray& text) {
            constexpr qsizetype Kept = 6000;
            return text.size() > Kept ? text.right(Kept) : text;
        };
        qWarning().noquote() << "The browser's log ends:\n" << tail(log());
        qWarning().noquote() << "The browser's output ends:\n" << tail(process.readAll());
    }

    QString appData() const { return home.filePath(QLatin1String(Domain)); }

    void writeConfiguration(const QJsonObject& configuration)
    {
        QDir().mkpath(appData() + QStringLiteral("/config"));
        QFile file(appData() + QStringLiteral("/config/config.json"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("configuration"), configuration}}).toJson());
    }

    // A logged session that opens the page first, asking for evidence comments or not.
    void writeSessionConfiguration(const QString& initialPage, bool askForComment)
    {
        writeConfiguration(QJsonObject{
            {QStringLiteral("general"),
             QJsonObject{{QStringLiteral("logEnabled"), true}, {QStringLiteral("ask4comment"), askForComment}}},
            {QStringLiteral("browser.general"), QJsonObject{{QStringLiteral("initialpage"), initialPage}}}});
    }

    // The stand-in serves the start-up document of the domain and the IP look-up.
    bool startServices()
    {
        QString error;
        if (!standin.start(home.filePath(QStringLiteral("standin")), &error)) {
            qWarning() << error;
            return false;
        }
        return useContentServer(standin.url().toString() + QStringLiteral("%1/"));
    }

    bool useContentServer(const QString& pattern)
    {
        QFile file(home.filePath(QStringLiteral("services.json")));
        if (!file.open(QIODevice::WriteOnly))
            return false;
        QJsonObject services;
        services.insert(QStringLiteral("contentServer"), pattern);
        file.write(QJsonDocument(services).toJson());
        environment.insert(QStringLiteral("QUORVEX_SERVICES_FILE"), file.fileName());
        return true;
    }

    // Adds settings (program paths, authorities) to the service settings file
    // of useContentServer.
    bool addServiceSettings(const QJsonObject& values)
    {
        QFile file(environment.value(QStringLiteral("QUORVEX_SERVICES_FILE")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
        file.close();
        for (auto it = values.begin(); it != values.end(); ++it)
            settings.insert(it.key(), it.value());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return file.write(QJsonDocument(settings).toJson()) > 0;
    }

    // The case manager's side of the start-up channel.
    bool listen()
    {
        const QString name = QStringLiteral("qxv-acq-") + QUuid::createUuid().toString(QUuid::Id128);
        server.setSocketOptions(QLocalServer::UserAccessOption);
        server.setMaxPendingConnections(1);
        if (!server.listen(name))
            return false;
        environment.insert(QStringLiteral("QUORVEX_ACQUISITION_STARTUP_SERVER"), server.fullServerName());
        return true;
    }

    // A session shown on the X display's second screen for Ada Lovelace,
    // signed in with a token of its own.
    void useDisplay(const QString& display)
    {
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("VELMO_SCREEN"), QStringLiteral("1"));
        environment.insert(QStringLiteral("VELMO_USERNAME"), QStringLiteral("Ada"));
        environment.insert(QStringLiteral("VELMO_USERSURNAME"), QStringLiteral("Lovelace"));
        // The signed-in investigator's token, which the evidence report of the stand-in needs.
        secrets.insert("VELMO_TOKEN", QUuid::createUuid().toString(QUuid::Id128).toLatin1());
    }

    // Started with the secrets handed over as the case manager hands them.
    void start(const QStringList& arguments = {})
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        QVERIFY(TestSupport::startWithSecrets(process, environment, secrets,
                                              TestSupport::binDir() + QStringLiteral("/quorvex-browser"), arguments,
                                              QIODevice::ReadWrite));
        QVERIFY(process.waitForStarted());
    }

    // The case manager's side of the start-up check: the browser's "READY "
    // read and "CONTINUE" sent. False when either does not come in time.
    bool continueStartup(int timeoutMs = 90000)
    {
        if (!server.waitForNewConnection(timeoutMs))
            return false;
        QLocalSocket* socket = server.nextPendingConnection();
        if (!QTest::qWaitFor([socket] { return socket->canReadLine() || socket->waitForReadyRead(100); }, 20000) ||
            !socket->readLine().startsWith("READY "))
            return false;
        socket->write("CONTINUE\n");
        return socket->flush() || socket->bytesToWrite() == 0;
    }

    // The exit code, or -1 when the program did not end in time.
    int waitForExit(int timeoutMs)
    {
        if (!TestSupport::waitForExit(process, timeoutMs))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // Ends the browser and then whatever it started that still runs (a
    // recorder, which outlives a killed browser, the device stand-in's daemons).
    void stop()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(10000);
        }
        for (const int pid : TestSupport::processesOfHome(home.path()))
            ::kill(pid, SIGKILL);
        if (!QTest::qWaitFor([this] { return processesOfHome().isEmpty(); }, 10000))
            qWarning() << "processes of the browser's home still run:" << processesOfHome();
    }

    // The running processes that the browser started, at any depth.
    QList<int> processesOfHome() const { return TestSupport::processesOfHome(home.path()); }

    QByteArray log() const
    {
        const QDir folder(appData() + QStringLiteral("/log"));
        const QStringList files = folder.entryList({QStringLiteral("*-browser-log.txt")}, QDir::Files, QDir::Name);
        if (files.isEmpty())
            return {};
        QFile file(folder.filePath(files.last()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    bool logContains(const QByteArray& text) const { return log().contains(text); }

    QString acquisitionFolder() const
    {
        QDirIterator it(appData(), {QLatin1String(AcquisitionId)}, QDir::Dirs, QDirIterator::Subdirectories);
        return it.hasNext() ? it.next() : QString();
    }

    // The acquisition's database in its folder, once the folder exists.
    QString acquisitionDatabase() const
    {
        const QString folder = acquisitionFolder();
        return folder.isEmpty()
                   ? QString()
                   : folder + QLatin1Char('/') + QLatin1String(AcquisitionId) + QStringLiteral("-DB.sqlite");
    }

    // Every file and folder below the path, with size and modification time.
    static QStringList listing(const QString& path)
    {
        QStringList entries;
        QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            const QFileInfo info = it.fileInfo();
            entries.append(QStringLiteral("%1 %2 %3")
                               .arg(info.filePath())
                               .arg(info.size())
                               .arg(info.lastModified().toMSecsSinceEpoch()));
        }
        entries.sort();
        return entries;
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    // The token and passwords of the session (VELMO_TOKEN, ...).
    SecretHandover::Secrets secrets;
    StandinServer standin;
    QLocalServer server;
    QProcess process;
};

#include "tests/support/TestSupport.h"

#include "core/library/SessionVariables.h"
#include "core/process/ChildProcessStart.h"
#include "core/records/SessionEnvironment.h"
#include "tests/support/ViewWarnings.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>

#include <sched.h>
#include <unistd.h>

namespace TestSupport {

QString binDir()
{
    return qEnvironmentVariable("QUORVEX_BIN_DIR");
}

QString sourceDir()
{
    return qEnvironmentVariable("QUORVEX_SOURCE_DIR");
}

QString fixture(const QString& name)
{
    return sourceDir() + QLatin1String("/tests/fixtures/") + name;
}

QStringList filesBelow(const QString& folder, const QString& pattern)
{
    QStringList paths;
    QDirIterator walk(folder, {pattern}, QDir::Files, QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    return paths;
}

QStringList listing(const QString& folder)
{
    QStringList entries;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        entries.append(QDir(folder).relativeFilePath(walk.next()));
    entries.sort();
    return entries;
}

bool isViewWarning(const QByteArray& line)
{
    static const QRegularExpression scriptError{QLatin1String(ViewWarnings::ScriptErrorPattern)};
    static const QRegularExpression injectedParameter{QLatin1String(ViewWarnings::InjectedParameterPattern)};
    static const QRegularExpression connections{QLatin1String(ViewWarnings::ConnectionsPattern)};
    const QString text = QString::fromUtf8(line);
    return line.contains(ViewWarnings::BindingLoop) || line.contains(ViewWarnings::PolishLoop) ||
           line.contains(ViewWarnings::BlockedVideoSurfaceText) || scriptError.match(text).hasMatch() ||
           injectedParameter.match(text).hasMatch() || connections.match(text).hasMatch();
}

QStringList viewWarningsInLogs(const QString& folder)
{
    QStringList found;
    for (const QString& path : filesBelow(folder, QStringLiteral("*-log.txt"))) {
        for (const QByteArray& line : readBytes(path).split('\n')) {
            if (isViewWarning(line))
                found.append(QFileInfo(path).fileName() + QStringLiteral(": ") + QString::fromUtf8(line));
        }
    }
    return found;
}

void failOnViewWarnings(const QString& folder)
{
    const QStringList found = viewWarningsInLogs(folder);
    if (found.isEmpty())
        return;
    constexpr int Shown = 10;
    for (const QString& line : found.mid(0, Shown))
        qWarning().noquote() << line;
    QTest::qFail(qPrintable(QStringLiteral("%1 lines of the programs' logs tell of a binding or polish loop, a "
                                           "script error of a view, an undeclared signal parameter, a "
                                           "Connections handler connected to nothing or a video picture "
                                           "that could not start behind a blocked interface thread")
                                .arg(found.size())),
                 __FILE__, __LINE__);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush();
}

QProcessEnvironment programEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // GStreamer's plug-in registry stays where the test's own home keeps it, as
    // a user's does across sessions: a fresh home would scan every plug-in at
    // each start of a program.
    const QString ownHome = environment.value(QStringLiteral("HOME"));
    if (!environment.contains(QStringLiteral("GST_REGISTRY")) && !ownHome.isEmpty())
        environment.insert(QStringLiteral("GST_REGISTRY"),
                           ownHome + QStringLiteral("/.cache/gstreamer-1.0/registry.x86_64.bin"));
    environment.insert(QStringLiteral("HOME"), home);
    // As whoever starts the browser sets it.
    SessionEnvironment::addEngineMemoryTunable(environment);
    return environment;
}

void signInInvestigator(QProcessEnvironment& environment)
{
    environment.insert(QLatin1String(SessionVariables::UserName), QStringLiteral("Ada"));
    environment.insert(QLatin1String(SessionVariables::UserSurname), QStringLiteral("Lovelace"));
    environment.insert(QLatin1String(SessionVariables::UserEmail), QStringLiteral("investigator@example.test"));
    environment.insert(QLatin1String(SessionVariables::Token), QUuid::createUuid().toString(QUuid::Id128));
}

int runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               int timeoutMs, QByteArray* standardError)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs))
        return -1;
    const bool finished = process.waitForFinished(timeoutMs);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    // What it printed, also when it had to be stopped or crashed, for the failure message.
    if (standardError) {
        *standardError = process.readAllStandardError();
        if (!finished)
            standardError->append("\n[stopped after " + QByteArray::number(timeoutMs) + " ms]");
        else if (process.exitStatus() != QProcess::NormalExit)
            standardError->append("\n[crashed]");
    }
    return finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

QByteArray runWithInput(const QString& program, const QStringList& arguments, const QByteArray& input, int* exitCode,
                        int timeoutMs)
{
    QProcess process;
    process.start(program, arguments);
    bool finished = process.waitForStarted(timeoutMs);
    if (finished) {
        // The input is written whole before the end of input is sent.
        process.write(input);
        if (!input.isEmpty())
            process.waitForBytesWritten(timeoutMs);
        process.closeWriteChannel();
        finished = process.waitForFinished(timeoutMs);
        if (!finished) {
            process.kill();
            process.waitForFinished();
        }
    }
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput();
}

QString runMerged(const QString& program, const QStringList& arguments, int* exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    if (!finished) {
        process.kill();
        process.waitForFinished();
    }
    if (exitCode)
        *exitCode = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromLocal8Bit(process.readAll());
}

void pressReturnOnWindowOf(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--pid"), QString::number(pid)});
    if (!search.waitForFinished(20000))
        return;
    const QList<QByteArray> windows = search.readAllStandardOutput().trimmed().split('\n');
    if (windows.isEmpty() || windows.last().isEmpty())
        return;
    const QString window = QString::fromLatin1(windows.last());
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
}

quint16 freePort()
{
    // Debian's ephemeral range starts at 32768 (net.ipv4.ip_local_port_range).
    constexpr quint32 First = 20000;
    constexpr quint32 Count = 12000;
    for (int attempt = 0; attempt < 200; ++attempt) {
        QTcpServer probe;
        const auto port = quint16(First + QRandomGenerator::global()->bounded(Count));
        if (probe.listen(QHostAddress::LocalHost, port))
            return port;
    }
    return 0;
}

bool waitForExit(QProcess& process, int timeoutMs)
{
    if (process.state() == QProcess::NotRunning)
        return process.error() != QProcess::FailedToStart;
    return process.waitForFinished(timeoutMs);
}

void stopProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

QList<int> childProcesses(const QByteArray& command)
{
    QList<int> children;
    const QByteArray own = QByteArray::number(::getpid());
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        const qsizetype open = text.indexOf('(');
        const qsizetype close = text.lastIndexOf(')');
        const QList<QByteArray> fields = text.mid(close + 2).split(' ');
        if (open >= 0 && close > open && text.mid(open + 1, close - open - 1) == command && fields.size() > 1 &&
            fields.at(1) == own)
            children.append(entry.toInt());
    }
    return children;
}

bool startWithSecrets(QProcess& process, QProcessEnvironment environment, const SecretHandover::Secrets& secrets,
                      const QString& program, const QStringList& arguments, QIODevice::OpenMode mode)
{
    SecretHandover::Pipe handover;
    QString error;
    if (!handover.open(secrets, &error)) {
        qWarning().noquote() << error;
        return false;
    }
    ChildProcessStart start;
    start.onlyStandardDescriptors = false;
    handover.handTo(environment, start);
    start.applyTo(process);
    process.setProcessEnvironment(environment);
    process.start(program, arguments, mode);
    return true;
}

// The ids of the other processes whose /proc file (environ, cmdline) holds
// what the test looks for.
static QList<int> processesWhose(const char* file, const std::function<bool(const QByteArray&)>& holds)
{
    QList<int> found;
    for (const QString& name : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = name.toInt(&number);
        if (!number || pid == ::getpid())
            continue;
        QFile contents(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file)));
        if (contents.open(QIODevice::ReadOnly) && holds(contents.readAll()))
            found.append(pid);
    }
    return found;
}

QList<int> processesOfHome(const QString& home)
{
    const QByteArray entry = '\0' + QByteArrayLiteral("HOME=") + QFile::encodeName(home) + '\0';
    return processesWhose("environ",
                          [&](const QByteArray& environment) { return ('\0' + environment).contains(entry); });
}

QList<int> processesNaming(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return processesWhose("cmdline", [&](const QByteArray& commandLine) { return commandLine.contains(name); });
}

QMap<int, QString> openDescriptors(int pid)
{
    QMap<int, QString> descriptors;
    const QString folder = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t length =
            ::readlink(QFile::encodeName(folder + QLatin1Char('/') + name).constData(), target, sizeof target);
        if (length > 0)
            descriptors.insert(name.toInt(), QString::fromLocal8Bit(target, length));
    }
    return descriptors;
}

QList<qint64> processTree(qint64 root)
{
    QList<qint64> tree{root};
    for (qsizetype next = 0; next < tree.size(); ++next) {
        QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(tree.at(next)), QDir::Dirs | QDir::NoDotAndDotDot);
        while (tasks.hasNext()) {
            const QByteArray children = readBytes(tasks.next() + QStringLiteral("/children"));
            for (const QByteArray& child : children.split(' '))
                if (child.toLongLong() > 0 && !tree.contains(child.toLongLong()))
                    tree.append(child.toLongLong());
        }
    }
    return tree;
}

QString becomeRootOfOwnUserNamespace()
{
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (user == 0)
        return {};
    if (::unshare(CLONE_NEWUSER) != 0)
        return QStringLiteral("unshare: ") + QString::fromLocal8Bit(std::strerror(errno));
    const auto write = [](const char* path, const QByteArray& text) {
        QFile file(QString::fromLatin1(path));
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    if (!write("/proc/self/setgroups", "deny") ||
        !write("/proc/self/uid_map", "0 " + QByteArray::number(user) + " 1") ||
        !write("/proc/self/gid_map", "0 " + QByteArray::number(group) + " 1"))
        return QStringLiteral("the user namespace's ids could not be mapped");
    return {};
}

namespace {

// A set per week: certificates of a month's validity stay valid while in use.
QString keptFolder(const QString& set)
{
    int year = 0;
    const int week = QDate::currentDate().weekNumber(&year);
    return QDir::cleanPath(binDir() + QStringLiteral("/../test-keys/%1-%2-%3").arg(set).arg(year).arg(week));
}

} // namespace

bool takeKeptFiles(const QString& set, const QString& folder, const QStringList& names)
{
    if (binDir().isEmpty())
        return false;
    // A kept set is whole: it appears by one rename.
    const QString kept = keptFolder(set);
    if (!QFileInfo(kept).isDir() || !QDir().mkpath(folder))
        return false;
    for (const QString& name : names) {
        const QString target = folder + QLatin1Char('/') + name;
        QFile::remove(target);
        if (!QFile::copy(kept + QLatin1Char('/') + name, target)) {
            // None of the set rather than a part of it: the folder's owner makes them all.
            for (const QString& made : names)
                QFile::remove(folder + QLatin1Char('/') + made);
            return false;
        }
    }
    return true;
}

void keepFiles(const QString& set, const QString& folder, const QStringList& names)
{
    const QString kept = keptFolder(set);
    if (binDir().isEmpty() || QFileInfo::exists(kept))
        return;
    for (const QString& name : names)
        if (!QFileInfo::exists(folder + QLatin1Char('/') + name))
            return;
    const QString parent = QFileInfo(kept).path();
    if (!QDir().mkpath(parent))
        return;
    QTemporaryDir staging(parent + QStringLiteral("/.") + set + QStringLiteral("-XXXXXX"));
    if (!staging.isValid())
        return;
    for (const QString& name : names)
        if (!QFile::copy(folder + QLatin1Char('/') + name, staging.filePath(name)))
            return;
    // The whole set appears at once; when two tests keep it together, the first stays.
    if (std::rename(QFile::encodeName(staging.path()).constData(), QFile::encodeName(kept).constData()) == 0)
        staging.setAutoRemove(false);
}

} // namespace TestSupport

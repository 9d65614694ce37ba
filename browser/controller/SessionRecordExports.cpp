/*
 * Writes a description of the machine and a list of its certificate authorities to files without
 * blocking the caller while the tools run. One pool task does both exports in turn, each skipped
 * when its path is empty, and returns its error texts as a list. A future watcher brings that list
 * back to the object's thread, where it is stored and logged before waiting callbacks run.
 * Starting again or destroying the object waits for the task in progress.
 */
#include "browser/controller/SessionRecordExports.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDebug>
#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>
#include <QtConcurrentRun>

namespace {

// Each tool's own bound; one that hangs does not keep the others from the record.
constexpr int SystemInformationTimeoutMs = 30000;
// The list runs one openssl per certificate: minutes on a loaded machine of two cores.
constexpr int CertificatesTimeoutMs = 180000;

// Closing the command at each BEGIN line ends the current openssl, and the next print starts a new
// one. Without that a single openssl would receive the whole bundle and report just its first
// certificate.
const char* const CertificatesCommand =
    "awk -v cmd='openssl x509 -noout -subject -email' '/BEGIN/{close(cmd)};{print | "
    "cmd}' < /etc/ssl/certs/ca-certificates.crt";

// Runs a shell command into a file; a run over its bound is killed. Without
// `checkExit` only a start or a timeout fails.
QString runInto(const QString& program, const char* command, const QString& path, int timeoutMs, bool checkExit)
{
    QProcess process;
    process.setProcessEnvironment(ChildProcessEnvironment::cleaned());
    // The output goes straight to the file, so what was written before a timeout remains there.
    process.setStandardOutputFile(path, QIODevice::Truncate);
    process.start(program, {QStringLiteral("-c"), QString::fromLatin1(command)});
    if (!process.waitForStarted(timeoutMs))
        return QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
    if (!process.waitForFinished(timeoutMs)) {
        // Killing only sends the signal; the short second wait gives the process time to end
        // before the object is destroyed.
        process.kill();
        process.waitForFinished(5000);
        return QStringLiteral("stopped after %1 ms").arg(timeoutMs);
    }
    if (checkExit && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString();
}

// One tool's section of the system information: the command line, then what
// it printed, or, when it failed, what it printed, how it failed and its
// standard error.
QByteArray systemSection(const SessionRecordExports::SystemCommand& command, int timeoutMs)
{
    // The heading shows the command as typed in a shell, such as "$ uname -a", although no shell
    // is involved.
    QByteArray section =
        "$ " + (QStringList(command.program) + command.arguments).join(QLatin1Char(' ')).toUtf8() + '\n';
    QProcess process;
    process.setProcessEnvironment(ChildProcessEnvironment::cleaned());
    process.start(command.program, command.arguments, QIODevice::ReadOnly);
    QByteArray failure;
    // The branches are ordered by how far the process got, and each later one relies on the
    // earlier having passed: an exit code means something only after a normal exit.
    if (!process.waitForStarted(timeoutMs)) {
        failure = "[not run: " + process.errorString().toUtf8() + "]\n";
    } else if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        failure = "[stopped after " + QByteArray::number(timeoutMs) + " ms]\n";
    } else if (process.exitStatus() != QProcess::NormalExit) {
        failure = "[ended by a signal]\n";
    } else if (process.exitCode() != 0) {
        failure = "[failed with exit code " + QByteArray::number(process.exitCode()) + "]\n";
    }
    // Reading after the checks also picks up what a killed tool had printed until then.
    const QByteArray output = process.readAllStandardOutput();
    section += output;
    if (!output.isEmpty() && !output.endsWith('\n'))
        section += '\n';
    // A tool that succeeds silently gets a marker, so its section cannot be mistaken for a lost
    // one. Standard error is added only after a failure; warnings of a successful tool are left
    // out.
    if (failure.isEmpty()) {
        if (output.isEmpty())
            section += "[no output]\n";
    } else {
        section += failure;
        QByteArray errors = process.readAllStandardError();
        if (!errors.isEmpty() && !errors.endsWith('\n'))
            errors += '\n';
        section += errors;
    }
    // The extra line break leaves a blank line between sections.
    return section + '\n';
}

} // namespace

SessionRecordExports::SessionRecordExports(QObject* parent) : QObject(parent)
{
    // The connection is made once, before any future is set, so even a run that ends at once is
    // noticed. The stored errors are touched only on this side; the task fills a list of its own.
    connect(&m_watcher, &QFutureWatcher<QStringList>::finished, this, [this] {
        m_errors = m_run.result();
        for (const QString& error : std::as_const(m_errors))
            qWarning().noquote() << error;
    });
}

SessionRecordExports::~SessionRecordExports()
{
    // The wait can last as long as the tools' time bounds allow.
    m_run.waitForFinished();
}

void SessionRecordExports::start(const Request& request)
{
    // Waiting here keeps two runs from writing the same files at once, but it blocks the caller if
    // an earlier run is still going.
    m_run.waitForFinished();
    m_errors.clear();
    // The request is captured by value because the task may outlive the caller's object. An error
    // in the first export does not stop the second.
    m_run = QtConcurrent::run(QThreadPool::globalInstance(), [request] {
        QStringList errors;
        if (!request.systemInformationPath.isEmpty()) {
            // The system tools' own failures are part of the record, not reported.
            const QString error = exportSystemInformation(request.systemInformationPath, systemInformationCommands(),
                                                          SystemInformationTimeoutMs);
            if (!error.isEmpty())
                errors << QStringLiteral("System information export failed: ") + error;
        }
        if (!request.certificatesPath.isEmpty()) {
            const QString error = exportCertificates(request.certificatesPath, CertificatesTimeoutMs);
            if (!error.isEmpty())
                errors << QStringLiteral("Certificate authority list export failed: ") + error;
        }
        return errors;
    });
    m_watcher.setFuture(m_run);
}

bool SessionRecordExports::isRunning() const
{
    return m_run.isValid() && !m_run.isFinished();
}

// With nothing running the callback is called before this function returns; otherwise it comes
// later, once, through the watcher. Callers must cope with both. If the context object is
// destroyed first, the callback is dropped.
void SessionRecordExports::whenDone(QObject* context, std::function<void()> done)
{
    if (!isRunning() && !m_watcher.isRunning()) {
        done();
        return;
    }
    // The watcher's own handler, connected first, has stored the errors by then.
    connect(&m_watcher, &QFutureWatcher<QStringList>::finished, context, std::move(done),
            static_cast<Qt::ConnectionType>(Qt::AutoConnection | Qt::SingleShotConnection));
}

QList<SessionRecordExports::SystemCommand> SessionRecordExports::systemInformationCommands()
{
    // The order here is the order of the sections in the file. Arguments are passed apart from the
    // program, so none needs shell quoting.
    return {{QStringLiteral("uname"), {QStringLiteral("-a")}},
            {QStringLiteral("lsb_release"), {QStringLiteral("-a")}},
            {QStringLiteral("hostnamectl"), {}},
            {QStringLiteral("lscpu"), {}},
            {QStringLiteral("free"), {QStringLiteral("-h")}},
            {QStringLiteral("lsblk"), {QStringLiteral("-o"), QStringLiteral("NAME,SIZE,TYPE,MOUNTPOINT")}},
            {QStringLiteral("lspci"), {}},
            {QStringLiteral("lsusb"), {}},
            {QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("show")}},
            {QStringLiteral("df"), {QStringLiteral("-h")}}};
}

// The time bound applies to each command separately: at 30000 ms, two hanging tools add about a
// minute and the rest still run. Only trouble with the file itself is returned.
QString SessionRecordExports::exportSystemInformation(const QString& path, const QList<SystemCommand>& commands,
                                                      int timeoutMs)
{
    // Written section by section: what was collected stays when a later tool hangs.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    for (const SystemCommand& command : commands) {
        const QByteArray section = systemSection(command, timeoutMs);
        // The flush after each section hands it to the system before the next tool starts, and a
        // short write counts as a failure.
        if (file.write(section) != section.size() || !file.flush())
            return QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
    }
    return QString();
}

QString SessionRecordExports::exportCertificates(const QString& path, int timeoutMs)
{
    // The bound covers the whole list, not each certificate. The exit status is checked here
    // because this file has no place to note a failure as the system sections do.
    return runInto(QStringLiteral("/bin/sh"), CertificatesCommand, path, timeoutMs, true);
}

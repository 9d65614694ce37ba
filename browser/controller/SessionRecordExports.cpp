#include "browser/controller/SessionRecordExports.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDebug>
#include <QPointer>
#include <QProcess>
#include <QThreadPool>
#include <QtConcurrentRun>

namespace {

constexpr int SystemInformationTimeoutMs = 30000;
// The list runs one openssl per certificate: minutes on a loaded machine of two cores.
constexpr int CertificatesTimeoutMs = 180000;

const char* const SystemInformationCommand =
    "uname -a && lsb_release -a && hostnamectl && lscpu && free -h &&   lsblk -o NAME,SIZE,TYPE,MOUNTPOINT && lspci "
    "&& lsusb && ip addr show && df -h";

const char* const CertificatesCommand =
    "awk -v cmd='openssl x509 -noout -subject -email' '/BEGIN/{close(cmd)};{print | "
    "cmd}' < /etc/ssl/certs/ca-certificates.crt";

// Runs a shell command into a file; a run over its bound is killed. Without
// `checkExit` only a start or a timeout fails.
QString runInto(const QString& program, const char* command, const QString& path, int timeoutMs, bool checkExit)
{
    QProcess process;
    process.setProcessEnvironment(ChildProcessEnvironment::cleaned());
    process.setStandardOutputFile(path, QIODevice::Truncate);
    process.start(program, {QStringLiteral("-c"), QString::fromLatin1(command)});
    if (!process.waitForStarted(timeoutMs))
        return QStringLiteral("%1 did not start: %2").arg(program, process.errorString());
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        return QStringLiteral("stopped after %1 ms").arg(timeoutMs);
    }
    if (checkExit && (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0))
        return QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return QString();
}

} // namespace

SessionRecordExports::SessionRecordExports(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QStringList>::finished, this, [this] {
        m_errors = m_run.result();
        for (const QString& error : std::as_const(m_errors))
            qWarning().noquote() << error;
    });
}

SessionRecordExports::~SessionRecordExports()
{
    m_run.waitForFinished();
}

void SessionRecordExports::start(const Request& request)
{
    m_run.waitForFinished();
    m_errors.clear();
    m_run = QtConcurrent::run(QThreadPool::globalInstance(), [request] {
        QStringList errors;
        if (!request.systemInformationPath.isEmpty()) {
            // The system tools' own failures are part of the record, not reported.
            const QString error =
                exportSystemInformation(request.systemInformationPath, request.bashProgram, SystemInformationTimeoutMs);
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

QString SessionRecordExports::exportSystemInformation(const QString& path, const QString& bashProgram, int timeoutMs)
{
    return runInto(bashProgram, SystemInformationCommand, path, timeoutMs, false);
}

QString SessionRecordExports::exportCertificates(const QString& path, int timeoutMs)
{
    return runInto(QStringLiteral("/bin/sh"), CertificatesCommand, path, timeoutMs, true);
}

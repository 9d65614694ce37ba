/*
 * Starts adb through QProcess, gathers what it prints and turns the process signals into one
 * result enum. AdbProcess builds the argument list of each command and passes it to the
 * AdbProcessImpl it owns, whose results it emits again as its own signal. execute returns without
 * waiting; the outcome arrives later by signal, and the parsing methods then read the text
 * gathered since that start. The path of the program is shared by all instances.
 */
#include "shared/mirroring/AdbProcess.h"

#include "core/process/ChildProcessEnvironment.h"
#include "shared/mirroring/MirrorEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// s_adbPath caches the resolved choice, while g_adbPath holds the fallback from setAdbPath. Once
// the cache is filled, a new fallback has no effect until resetAdbPath clears it.
QString s_adbPath;
QString g_adbPath;

// Only an absolute path: a relative one would be looked up in the current folder.
bool adbIsFile(const QString& path)
{
    const QFileInfo file(path);
    return !path.isEmpty() && file.isAbsolute() && file.isFile();
}

// Returns group 1 of the first match, ignoring case, or a null string when nothing matches, so the
// pattern needs a capturing group.
QString adbFirstCapture(const QString& text, const QString& pattern)
{
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

AdbProcessImpl::AdbProcessImpl(QObject* parent) : QProcess(parent)
{
    // Registration lets the enum travel through queued connections as well as direct ones.
    qRegisterMetaType<AdbProcessImpl::ADB_EXEC_RESULT>("AdbProcessImpl::ADB_EXEC_RESULT");
    connect(this, &QProcess::started, this, [this] { emit adbProcessImplResult(ADB_RESULT_STARTED); });
    connect(this, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus exitStatus) {
        // Success needs both conditions: a process that crashed counts as an error whatever its
        // exit code says.
        emit adbProcessImplResult(exitCode == 0 && exitStatus == QProcess::NormalExit ? ADB_RESULT_EXEC_SUCCESS
                                                                                      : ADB_RESULT_EXEC_ERROR);
        qDebug() << "adb return " << exitCode << "exit status " << exitStatus;
    });
    connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // QProcess emits no finished signal after FailedToStart, so this is the only result of
        // such a command. A crash, by contrast, gives ADB_RESULT_START_ERROR here and then
        // ADB_RESULT_EXEC_ERROR from the finished handler.
        if (error == QProcess::FailedToStart) {
            emit adbProcessImplResult(ADB_RESULT_MISSING_PROGRAM);
            return;
        }
        emit adbProcessImplResult(ADB_RESULT_START_ERROR);
        qCritical().noquote() << QStringLiteral("qprocess start error:%1 %2")
                                     .arg(program(), QProcess::arguments().join(QLatin1Char(' ')));
    });
    connect(this, &QProcess::readyReadStandardOutput, this, [this] {
        const QString piece = QString::fromUtf8(readAllStandardOutput());
        m_standardOutput += piece.trimmed();
        // The lines are read from the output as it came: trimmed pieces would
        // join a line split over two reads with the next one.
        m_rawStandardOutput += piece;
        qInfo().noquote() << QStringLiteral("AdbProcessImpl::out:%1").arg(piece.trimmed());
    });
    connect(this, &QProcess::readyReadStandardError, this, [this] {
        const QString piece = QString::fromUtf8(readAllStandardError()).trimmed();
        m_errorOutput += piece;
        qWarning().noquote() << QStringLiteral("AdbProcessImpl::error:%1").arg(piece);
    });
}

AdbProcessImpl::~AdbProcessImpl()
{
    if (state() != QProcess::NotRunning) {
        // The handlers are cut off first because close kills the process, and its last signals
        // would otherwise emit results from an object that is being destroyed.
        disconnect(this, nullptr, this, nullptr);
        close();
    }
}

QString AdbProcessImpl::getAdbPath()
{
    if (!s_adbPath.isEmpty())
        return s_adbPath;
    // An unset variable gives an empty path, which adbIsFile rejects, so the search moves on to
    // the fallback.
    QString path = QString::fromLocal8Bit(qgetenv(mirror::environment::AdbPath));
    if (!adbIsFile(path))
        path = g_adbPath;
    // The last candidate is stored without a check that it exists. If no file is there, the start
    // ends in ADB_RESULT_MISSING_PROGRAM.
    if (!adbIsFile(path))
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/adb");
    s_adbPath = path;
    qInfo("adb path: %s", qUtf8Printable(QFileInfo(path).absoluteFilePath()));
    return s_adbPath;
}

void AdbProcessImpl::resetAdbPath()
{
    s_adbPath.clear();
}

void AdbProcessImpl::execute(const QString& serial, const QStringList& arguments)
{
    if (isRuning())
        return; // the running command goes on, with what it printed; this one is not started
    m_standardOutput.clear();
    m_rawStandardOutput.clear();
    m_errorOutput.clear();
    QStringList list;
    // adb expects the device selection before the command word. With an empty serial the choice of
    // device is left to adb.
    if (!serial.isEmpty())
        list << QStringLiteral("-s") << serial;
    list << arguments;
    const QString adb = getAdbPath();
    qDebug().noquote() << adb << list.join(QLatin1Char(' '));
    ChildProcessEnvironment::apply(*this);
    start(adb, list, QIODevice::ReadWrite);
}

QStringList AdbProcessImpl::getDevicesSerialFromStdOut() const
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n"));
    QStringList serials;
    for (const QString& line : m_rawStandardOutput.split(lineEnd, Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        // The heading line of the device list has no tab and so gives one field. "abc", a tab and
        // "device" yields abc, while the same line ending in "offline" or "unauthorized" is left
        // out.
        if (fields.size() == 2 && fields.at(1) == QLatin1String("device"))
            serials.append(fields.at(0));
    }
    return serials;
}

QString AdbProcessImpl::getDeviceIPFromStdOut() const
{
    // Whitespace must follow inet, so inet6 lines do not match. The group ends with the fourth
    // number, which leaves out a prefix length such as /24.
    return adbFirstCapture(m_rawStandardOutput, QStringLiteral("inet\\s+(\\d+\\.\\d+\\.\\d+\\.\\d+)"));
}

QString AdbProcessImpl::getDeviceIPByIpFromStdOut() const
{
    const QString ip =
        adbFirstCapture(m_rawStandardOutput, QStringLiteral("wlan0\\s+inet\\s+(\\d+\\.\\d+\\.\\d+\\.\\d+)"));
    qDebug() << "get ip: " << ip;
    return ip;
}

namespace mirror {

AdbProcess::AdbProcess(QObject* parent) : QObject(parent), m_impl(new AdbProcessImpl())
{
    // With a direct connection the receivers' direct slots run inside the QProcess signal, before
    // the handler that emitted the result goes on. The implementation has no parent, so the
    // destructor deletes it.
    connect(m_impl, &AdbProcessImpl::adbProcessImplResult, this, &AdbProcess::adbProcessResult, Qt::DirectConnection);
}

AdbProcess::~AdbProcess()
{
    if (m_impl->isRuning()) {
        // Disconnecting first keeps the kill from being reported as a result. The wait gives the
        // process up to one second to end before its object is deleted.
        m_impl->disconnect(this);
        m_impl->kill();
        m_impl->waitForFinished(1000);
    }
    delete m_impl;
}

void AdbProcess::execute(const QString& serial, const QStringList& arguments)
{
    m_impl->execute(serial, arguments);
}

void AdbProcess::forward(const QString& serial, quint16 localPort, const QString& deviceSocketName)
{
    // adb takes the listening end first: for port 5000 and socket abc the command is "forward
    // tcp:5000 localabstract:abc".
    execute(serial, {QStringLiteral("forward"), QStringLiteral("tcp:%1").arg(localPort),
                     QStringLiteral("localabstract:%1").arg(deviceSocketName)});
}

void AdbProcess::forwardRemove(const QString& serial, quint16 localPort)
{
    execute(serial, {QStringLiteral("forward"), QStringLiteral("--remove"), QStringLiteral("tcp:%1").arg(localPort)});
}

void AdbProcess::reverse(const QString& serial, const QString& deviceSocketName, quint16 localPort)
{
    // Here the device listens, so its socket comes first and the computer's port second, the
    // opposite of forward.
    execute(serial, {QStringLiteral("reverse"), QStringLiteral("localabstract:%1").arg(deviceSocketName),
                     QStringLiteral("tcp:%1").arg(localPort)});
}

void AdbProcess::reverseRemove(const QString& serial, const QString& deviceSocketName)
{
    execute(serial, {QStringLiteral("reverse"), QStringLiteral("--remove"),
                     QStringLiteral("localabstract:%1").arg(deviceSocketName)});
}

void AdbProcess::push(const QString& serial, const QString& local, const QString& devicePath)
{
    execute(serial, {QStringLiteral("push"), local, devicePath});
}

void AdbProcess::install(const QString& serial, const QString& package)
{
    // The -r option replaces an app that is already installed and keeps its data.
    execute(serial, {QStringLiteral("install"), QStringLiteral("-r"), package});
}

void AdbProcess::removePath(const QString& serial, const QString& devicePath)
{
    execute(serial, {QStringLiteral("shell"), QStringLiteral("rm"), devicePath});
}

void AdbProcess::setShowTouchesEnabled(const QString& serial, bool enabled)
{
    // This writes a system setting on the device, so it stays in force after the command ends
    // until it is written again.
    execute(serial,
            {QStringLiteral("shell"), QStringLiteral("settings"), QStringLiteral("put"), QStringLiteral("system"),
             QStringLiteral("show_touches"), enabled ? QStringLiteral("1") : QStringLiteral("0")});
}

bool AdbProcess::isRuning() const
{
    return m_impl->isRuning();
}

void AdbProcess::kill()
{
    // Returns at once. A running command then ends abnormally and is reported through the usual
    // signal as an error.
    m_impl->kill();
}

QStringList AdbProcess::arguments() const
{
    return m_impl->arguments();
}

QString AdbProcess::getStdOut() const
{
    return m_impl->getStdOut();
}

QString AdbProcess::getErrorOut() const
{
    return m_impl->getErrorOut();
}

QStringList AdbProcess::getDevicesSerialFromStdOut() const
{
    return m_impl->getDevicesSerialFromStdOut();
}

QString AdbProcess::getDeviceIPFromStdOut() const
{
    return m_impl->getDeviceIPFromStdOut();
}

QString AdbProcess::getDeviceIPByIpFromStdOut() const
{
    return m_impl->getDeviceIPByIpFromStdOut();
}

void AdbProcess::setAdbPath(const QString& path)
{
    // The path is only stored here; getAdbPath checks it, and uses it only when the environment
    // variable names no usable file.
    g_adbPath = path;
}

} // namespace mirror

#include "core/bridges/ZExifToolProcess.h"

#include "core/process/ChildProcessEnvironment.h"

#include <QDebug>
#include <QFileInfo>
#include <QMutexLocker>

const int ZExifToolProcess::CMD_ID_MIN = 1;
const int ZExifToolProcess::CMD_ID_MAX = 2000000000;
int ZExifToolProcess::_nextCmdId = ZExifToolProcess::CMD_ID_MIN;
QMutex ZExifToolProcess::_cmdIdMutex;

namespace {

bool executableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() && info.isExecutable();
}

} // namespace

ZExifToolProcess::ZExifToolProcess(QObject* parent) : QObject(parent), m_process(new QProcess(this))
{
    connect(m_process, &QProcess::started, this, &ZExifToolProcess::onStarted);
    connect(m_process, &QProcess::finished, this, &ZExifToolProcess::onFinished);
    connect(m_process, &QProcess::stateChanged, this, &ZExifToolProcess::onStateChanged);
    connect(m_process, &QProcess::errorOccurred, this, &ZExifToolProcess::onErrorOccurred);
    connect(m_process, &QProcess::readyReadStandardOutput, this, &ZExifToolProcess::onReadyReadStandardOutput);
    connect(m_process, &QProcess::readyReadStandardError, this, &ZExifToolProcess::onReadyReadStandardError);
}

ZExifToolProcess::~ZExifToolProcess()
{
    // The process object goes with this one; its signals must not reach a
    // half-destroyed driver.
    m_process->disconnect(this);
}

void ZExifToolProcess::setProgram(const QString& exifToolPath, const QString& perlPath)
{
    if (m_process->state() != QProcess::NotRunning) {
        qWarning() << "ZExifToolProcess::setProgram: ExifTool is already running";
        return;
    }
    m_etExePath = exifToolPath;
    m_perlExePath = perlPath;
}

void ZExifToolProcess::start()
{
    if (m_process->state() != QProcess::NotRunning) {
        qWarning() << "ZExifToolProcess::start: ExifTool is already running";
        return;
    }
    // Absolute paths only: a relative one would be found through the working folder.
    if (!QFileInfo(m_etExePath).isAbsolute() || !executableFile(m_etExePath)) {
        setProcessErrorAndEmit(QProcess::FailedToStart,
                               QStringLiteral("ExifTool does not exists or exec permission is missing"));
        return;
    }
    if (!m_perlExePath.isEmpty() && (!QFileInfo(m_perlExePath).isAbsolute() || !executableFile(m_perlExePath))) {
        setProcessErrorAndEmit(QProcess::FailedToStart,
                               QStringLiteral("Perl does not exists or exec permission is missing"));
        return;
    }
    QString program = m_etExePath;
    QStringList args{QStringLiteral("-stay_open"), QStringLiteral("true"), QStringLiteral("-@"), QStringLiteral("-")};
    if (!m_perlExePath.isEmpty()) {
        program = m_perlExePath;
        args.prepend(m_etExePath);
    }
    m_cmdQueue.clear();
    m_cmdRunning = 0;
    m_processError = QProcess::UnknownError;
    m_errorString.clear();
    m_writeChannelIsClosed = false;
    ChildProcessEnvironment::apply(*m_process);
    m_process->start(program, args, QProcess::ReadWrite);
}

QByteArray ZExifToolProcess::frame(const QList<QByteArray>& args, int id)
{
    QByteArray text;
    for (const QByteArray& arg : args)
        text += arg + '\n';
    const QByteArray await = "{await" + QByteArray::number(id).rightJustified(10, '0') + "}\n";
    text += "-echo1\n" + await + "-echo2\n" + await;
    const QByteArray lower = text.toLower();
    if (text.contains("-q") || text.contains("-T") || lower.contains("-quiet") || lower.contains("-table"))
        text += "-echo3\n{ready}\n";
    text += "-echo4\n{ready}\n-execute\n";
    return text;
}

int ZExifToolProcess::command(const QList<QByteArray>& args)
{
    if (m_process->state() != QProcess::Running || m_writeChannelIsClosed || args.isEmpty())
        return 0;
    for (const QByteArray& arg : args) {
        if (arg.contains('\n') || arg.contains('\r')) {
            qWarning() << "ZExifToolProcess::command: an argument with a line break refused";
            return 0;
        }
    }
    int id;
    {
        QMutexLocker locker(&_cmdIdMutex);
        id = _nextCmdId;
        _nextCmdId = id >= CMD_ID_MAX ? CMD_ID_MIN : id + 1;
    }
    m_cmdQueue.append(Command{id, frame(args, id)});
    execNextCmd();
    return id;
}

void ZExifToolProcess::execNextCmd()
{
    if (m_process->state() != QProcess::Running || m_writeChannelIsClosed || m_cmdRunning != 0 || m_cmdQueue.isEmpty())
        return;
    m_process->readAllStandardOutput();
    m_process->readAllStandardError();
    m_channel[0].reset();
    m_channel[1].reset();
    m_execTimer.start();
    const Command next = m_cmdQueue.takeFirst();
    m_cmdRunning = next.id;
    m_process->write(next.argsStr);
}

void ZExifToolProcess::readOutput(QProcess::ProcessChannel channel)
{
    const int index = channel == QProcess::StandardOutput ? 0 : 1;
    m_process->setReadChannel(channel);
    while (!m_channel[index].ready() && m_process->canReadLine())
        m_channel[index].readLine(m_process->readLine());
    if (!m_channel[0].ready() || !m_channel[1].ready())
        return;
    if (m_cmdRunning == m_channel[0].awaitId() && m_cmdRunning == m_channel[1].awaitId()) {
        emit cmdCompleted(m_cmdRunning, int(m_execTimer.elapsed()), m_channel[0].output(), m_channel[1].output());
    } else {
        qCritical().noquote().nospace() << "ZExifToolProcess::readOutput: Sync error between CmdID(" << m_cmdRunning
                                        << "), outChannel(" << m_channel[0].awaitId() << ") and errChannel("
                                        << m_channel[1].awaitId() << ")";
    }
    m_cmdRunning = 0;
    execNextCmd();
}

void ZExifToolProcess::terminate()
{
    if (m_process->state() == QProcess::Running) {
        m_cmdQueue.clear();
        m_process->write("-stay_open\nfalse\n");
        m_process->closeWriteChannel();
        m_writeChannelIsClosed = true;
    } else {
        m_process->terminate();
    }
}

void ZExifToolProcess::kill()
{
    m_process->kill();
}

bool ZExifToolProcess::isRunning() const
{
    return m_process->state() == QProcess::Running;
}

bool ZExifToolProcess::isBusy() const
{
    return m_cmdRunning != 0;
}

qint64 ZExifToolProcess::processId() const
{
    return m_process->processId();
}

QProcess::ProcessState ZExifToolProcess::state() const
{
    return m_process->state();
}

QProcess::ProcessError ZExifToolProcess::error() const
{
    return m_processError;
}

QString ZExifToolProcess::errorString() const
{
    return m_errorString;
}

QProcess::ExitStatus ZExifToolProcess::exitStatus() const
{
    return m_process->exitStatus();
}

bool ZExifToolProcess::waitForStarted(int msecs)
{
    return m_process->waitForStarted(msecs);
}

bool ZExifToolProcess::waitForFinished(int msecs)
{
    return m_process->waitForFinished(msecs);
}

void ZExifToolProcess::onStarted()
{
    emit started();
}

void ZExifToolProcess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    m_cmdRunning = 0;
    if (exitStatus == QProcess::CrashExit || exitCode != 0) {
        const QByteArray rest = m_process->readAllStandardError();
        if (!rest.isEmpty())
            qCritical().noquote() << "ExifTool standard error:" << QString::fromUtf8(rest);
    }
    emit finished(exitCode, exitStatus);
}

void ZExifToolProcess::onStateChanged(QProcess::ProcessState newState)
{
    emit stateChanged(newState);
}

void ZExifToolProcess::onErrorOccurred(QProcess::ProcessError error)
{
    setProcessErrorAndEmit(error, m_process->errorString());
}

void ZExifToolProcess::onReadyReadStandardOutput()
{
    readOutput(QProcess::StandardOutput);
}

void ZExifToolProcess::onReadyReadStandardError()
{
    readOutput(QProcess::StandardError);
}

void ZExifToolProcess::setProcessErrorAndEmit(QProcess::ProcessError error, const QString& description)
{
    m_processError = error;
    m_errorString = description;
    emit errorOccurred(error);
}

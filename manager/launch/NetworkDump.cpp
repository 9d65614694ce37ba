#include "manager/launch/NetworkDump.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/process/ChildProcessStart.h"
#include "core/records/Acquisition.h"
#include "core/records/AcquisitionErrorNotes.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/TimeStamp.h"
#include "manager/launch/TsharkErrorOutput.h"
#include "manager/launch/TsharkStartLines.h"
#include "manager/settings/Configuration.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

#include <csignal>
#include <cstring>
#include <utility>

QStringList NetworkDump::arguments(const QString& logFile, const QString& captureFile)
{
    return {QStringLiteral("--log-level"), QStringLiteral("message"),
            QStringLiteral("--log-file"),  logFile,
            QStringLiteral("-w"),          captureFile,
            QStringLiteral("-ni"),         QStringLiteral("any")};
}

NetworkDump::NetworkDump(Storage* storage, Configuration* configuration, SessionInfo* session, Acquisition* acquisition,
                         QObject* parent)
    : QObject(parent), m_storage(storage)
{
    Q_UNUSED(session);
    m_enabled = configuration && storage && configuration->networkCaptureEnabled;
    if (!m_enabled)
        return;
    m_errorsFile = storage->AcquisitionErrorsFile();
    const QString folder = storage->ArtifactsNetworkTSharkDirecotry();
    QDir().mkpath(folder);
    m_captureFile = storage->ArtifactsNetworkTSharkPCAPNGFile();
    m_logFile = storage->ArtifactsNetworkTSharkLogFile();

    connect(&m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A start that fails and an end are the capture's failure, which is
        // logged once as such; the others do not end the capture.
        const QString what = QStringLiteral("Network capture process failed; error=") +
                             QLatin1String(QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error)) +
                             QLatin1Char(' ') + m_process.errorString();
        if (error == QProcess::FailedToStart || error == QProcess::Crashed)
            qInfo().noquote() << what;
        else
            qWarning().noquote() << what;
        collectErrorOutput();
        if (error != QProcess::FailedToStart)
            return;
        fail(QString::fromLatin1(CaptureFailureText::NotStarted).arg(m_process.errorString()));
        settle(Start::Failed);
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus exitStatus) {
        qInfo() << "tsharkProcess finished";
        qInfo().noquote() << "exitCode: " + QString::number(exitCode) + " exitStatus: " +
                                 QLatin1String(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus));
        qInfo().noquote() << QString::fromLocal8Bit(m_process.readAllStandardOutput());
        collectErrorOutput();
        if (!m_stopping)
            fail(endText(exitCode, exitStatus));
        if ((m_start == Start::Waiting || m_start == Start::Late) && !m_stopping) {
            qInfo() << "tshark ended before it reported that it captures";
            settle(Start::Failed);
        }
    });
    connect(&m_process, &QProcess::readyReadStandardError, this, [this] { collectErrorOutput(); });
    m_startTimeout.setSingleShot(true);
    // Never before the promised bound, for the note says so.
    m_startTimeout.setTimerType(Qt::PreciseTimer);
    m_startTimeout.setInterval(CaptureStartTimeoutMs);
    connect(&m_startTimeout, &QTimer::timeout, this, &NetworkDump::captureStartTimedOut);

    // The capture holds all traffic of the host: readable by its owner only.
    QFile capture(m_captureFile);
    if (capture.open(QIODevice::WriteOnly | QIODevice::Truncate))
        capture.close();
    capture.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QStringList list = arguments(m_logFile, m_captureFile);
    qInfo() << list;
    const QString program = configuration->tsharkPath;
    if (acquisition)
        acquisition->setProperty(CommandProperty, program + QLatin1Char(' ') + list.join(QLatin1Char(' ')));
    if (!QFileInfo(program).isAbsolute()) {
        // Never looked up through the current folder or the search path.
        fail(QString::fromLatin1(CaptureFailureText::NotAbsolute).arg(program));
        m_start = Start::Failed;
        return;
    }
    ChildProcessEnvironment::apply(m_process);
    // A case manager that ends without stopping it (a crash, a kill) leaves no
    // capture running: tshark is asked to end, and finishes its file, as the
    // stop asks. This thread is the interface thread, which lives as long.
    // A group of its own: the Ctrl+C of the terminal that started the case
    // manager is the case manager's to answer, which stops the capture as the
    // session ends, not before.
    ChildProcessStart start;
    start.parentDeathSignal = SIGTERM;
    start.grouping = ChildProcessStart::Grouping::OwnGroup;
    start.applyTo(m_process);
    m_start = Start::Waiting;
    m_sinceStart.start();
    m_startTimeout.start();
    m_process.start(program, list, QIODevice::ReadWrite);
}

void NetworkDump::collectErrorOutput()
{
    const QByteArray bytes = m_process.readAllStandardError();
    if (bytes.isEmpty())
        return;
    const QString text = m_errorDecoder.decode(bytes);
    m_errorText += text;
    // What a failure quotes of it is in the failure's own line.
    qInfo().noquote() << "tshark:" << text.trimmed();
    if (!TsharkStartLines::take(m_errorLine, bytes) || (m_start != Start::Waiting && m_start != Start::Late))
        return;
    qInfo().noquote() << "tshark captures," << m_sinceStart.elapsed() << "ms after it was started";
    if (m_start == Start::Late)
        addStartNote(
            QString::fromLatin1(CustodyText::CaptureLate).arg(TimeStamp::ForCustody(QDateTime::currentDateTimeUtc())));
    settle(Start::Capturing);
    emit tsharkStarted();
}

void NetworkDump::settle(Start start)
{
    const bool first = m_start == Start::Waiting;
    m_start = start;
    m_startTimeout.stop();
    // Nothing is told from the destructor.
    if (first && !m_stopping)
        emit startSettled();
}

void NetworkDump::captureStartTimedOut()
{
    if (m_start != Start::Waiting)
        return;
    qWarning().noquote() << "tshark did not report within" << CaptureStartTimeoutMs
                         << "ms that it captures; the browser session starts without waiting longer";
    addStartNote(QString::fromLatin1(CustodyText::CaptureNotConfirmed)
                     .arg(CaptureStartTimeoutMs)
                     .arg(TimeStamp::ForCustody(QDateTime::currentDateTimeUtc())));
    settle(Start::Late);
}

QString NetworkDump::Failure::note() const
{
    return AcquisitionStartupProtocol::captureFailureNote(*this);
}

QString NetworkDump::endText(int exitCode, QProcess::ExitStatus exitStatus) const
{
    // tshark's own words, when it wrote any, follow the program's sentence.
    const QString said = TsharkErrorOutput::lastError(m_errorText);
    namespace Text = CaptureFailureText;
    if (exitStatus == QProcess::CrashExit) {
        // The process's exit code is then the signal's number.
        const QString number = QString::number(exitCode);
        if (const char* abbreviation = sigabbrev_np(exitCode)) {
            const QString name = QStringLiteral("SIG") + QLatin1String(abbreviation);
            return said.isEmpty() ? QString::fromLatin1(Text::SignalSilent).arg(number, name)
                                  : QString::fromLatin1(Text::SignalSaid).arg(number, name, said);
        }
        return said.isEmpty() ? QString::fromLatin1(Text::UnnamedSignalSilent).arg(number)
                              : QString::fromLatin1(Text::UnnamedSignalSaid).arg(number, said);
    }
    const QString code = QString::number(exitCode);
    return said.isEmpty() ? QString::fromLatin1(Text::ExitSilent).arg(code)
                          : QString::fromLatin1(Text::ExitSaid).arg(code, said);
}

void NetworkDump::fail(const QString& reason)
{
    if (m_failure.failed())
        return;
    m_failure.time = QDateTime::currentDateTimeUtc();
    m_failure.reason = reason;
    m_failure.captured = QFileInfo(m_captureFile).size() > 0;
    // The session goes on without the capture.
    qWarning().noquote() << m_failure.note();
    if (m_stopping)
        return;
    appendFailureNote();
    QMetaObject::invokeMethod(this, &NetworkDump::captureFailed, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &NetworkDump::notesChanged, Qt::QueuedConnection);
}

void NetworkDump::appendFailureNote()
{
    if (std::exchange(m_failureNoted, true))
        return;
    appendNote(m_failure.note());
}

void NetworkDump::addStartNote(const QString& note)
{
    m_startNotes.append(note);
    appendNote(note);
    if (!m_stopping)
        QMetaObject::invokeMethod(this, &NetworkDump::notesChanged, Qt::QueuedConnection);
}

void NetworkDump::appendNote(const QString& note) const
{
    QString error;
    if (!AcquisitionErrorNotes::append(m_errorsFile, note, &error))
        qCritical().noquote() << "Cannot write the network capture note:" << m_errorsFile << error;
}

NetworkDump::~NetworkDump()
{
    stop(Waiting::Blocked);
}

void NetworkDump::stop()
{
    stop(Waiting::WithEvents);
}

bool NetworkDump::waitForEnd(int timeoutMs, Waiting waiting)
{
    if (m_process.state() == QProcess::NotRunning)
        return true;
    if (waiting == Waiting::Blocked)
        return m_process.waitForFinished(timeoutMs);
    QEventLoop loop;
    QTimer bound;
    bound.setSingleShot(true);
    connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
    connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    bound.start(timeoutMs);
    loop.exec();
    return m_process.state() == QProcess::NotRunning;
}

void NetworkDump::stop(Waiting waiting)
{
    if (m_stopping)
        return;
    qInfo() << "stopping NetworkDump";
    m_stopping = true;
    if (!m_enabled)
        return;
    m_startTimeout.stop();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!waitForEnd(StopTimeoutMs, waiting)) {
            qCritical() << "tshark did not end after the termination request; killing it";
            m_process.kill();
            waitForEnd(StopTimeoutMs, waiting);
        }
    }
    collectErrorOutput();
    if (QFileInfo(m_captureFile).size() != 0) {
        // A capture that ended early holds traffic, but not the session's.
        if (m_failure.failed())
            appendFailureNote();
        return;
    }
    // A known reason comes first, with its time; only a capture that failed
    // without one keeps the words of old with what tshark wrote.
    const bool known = m_failure.failed() || !TsharkErrorOutput::lastError(m_errorText).isEmpty();
    const QString said = TsharkErrorOutput::lastError(m_errorText);
    fail(said.isEmpty() ? QString::fromLatin1(CaptureFailureText::EmptyFile)
                        : QString::fromLatin1(CaptureFailureText::EmptyFileSaid).arg(said));
    if (known)
        appendFailureNote();
    else
        appendNote(QStringLiteral("PCAP Error: due to unknown technical reasons, the Network traffic dump was not "
                                  "done during the acquisition") +
                   QStringLiteral("  ") + m_errorText);
}

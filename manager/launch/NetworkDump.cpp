#include "manager/launch/NetworkDump.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/Acquisition.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "manager/settings/Configuration.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QTimer>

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
        qCritical().noquote() << "Network capture process failed; error=" +
                                     QLatin1String(QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error))
                              << m_process.errorString();
        collectErrorOutput();
    });
    connect(&m_process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus exitStatus) {
        qInfo() << "tsharkProcess finished";
        qInfo().noquote() << "exitCode: " + QString::number(exitCode) + " exitStatus: " +
                                 QLatin1String(QMetaEnum::fromType<QProcess::ExitStatus>().valueToKey(exitStatus));
        qInfo().noquote() << QString::fromLocal8Bit(m_process.readAllStandardOutput());
        collectErrorOutput();
    });
    connect(&m_process, &QProcess::started, this,
            [this] { QTimer::singleShot(1000, this, &NetworkDump::tsharkStarted); });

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
        m_errorText += QStringLiteral("The tshark program must be set by its absolute path: %1").arg(program);
        qCritical().noquote() << "Network capture program is not an absolute path:" << program;
        return;
    }
    ChildProcessEnvironment::apply(m_process);
    m_process.start(program, list, QIODevice::ReadWrite);
}

void NetworkDump::collectErrorOutput()
{
    const QString text = QString::fromLocal8Bit(m_process.readAllStandardError());
    if (text.isEmpty())
        return;
    m_errorText += text;
    qCritical().noquote() << text;
}

NetworkDump::~NetworkDump()
{
    qInfo() << "stopping NetworkDump";
    if (!m_enabled)
        return;
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(StopTimeoutMs)) {
            qCritical() << "tshark did not end after the termination request; killing it";
            m_process.kill();
            m_process.waitForFinished(StopTimeoutMs);
        }
    }
    collectErrorOutput();
    if (QFileInfo(m_captureFile).size() != 0)
        return;
    QFile errors(m_errorsFile);
    if (!errors.open(QIODevice::WriteOnly | QIODevice::Append)) {
        qCritical().noquote() << "Cannot write the network capture error note:" << errors.fileName();
        return;
    }
    errors.write(
        (QStringLiteral("PCAP Error: due to unknown technical reasons, the Network traffic dump was not done during "
                        "the acquisition") +
         QStringLiteral("  ") + m_errorText)
            .toUtf8());
}

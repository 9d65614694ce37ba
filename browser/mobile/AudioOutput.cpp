#include "browser/mobile/AudioOutput.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/services/ServiceSettings.h"
#include "shared/mirroring/AdbProcess.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHostAddress>
#include <QMediaDevices>
#include <QTcpSocket>

namespace {

QAudioFormat deviceAudioFormat()
{
    QAudioFormat format;
    format.setSampleRate(48000);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

} // namespace

AudioOutput::AudioOutput(QObject* parent, const QString& scriptPath)
    : QObject(parent), m_scriptPath(scriptPath.isEmpty() ? defaultScriptPath() : scriptPath)
{
    connect(&m_sndcpy, &QProcess::readyReadStandardOutput, this,
            [this] { qInfo().noquote() << "AudioOutput::" + QString::fromUtf8(m_sndcpy.readAllStandardOutput()); });
    connect(&m_sndcpy, &QProcess::readyReadStandardError, this,
            [this] { qInfo().noquote() << "AudioOutput::" + QString::fromUtf8(m_sndcpy.readAllStandardError()); });
}

AudioOutput::~AudioOutput()
{
    if (m_sndcpy.state() != QProcess::NotRunning) {
        m_sndcpy.kill();
        m_sndcpy.waitForFinished(ScriptTimeoutMs);
    }
    stop();
}

QString AudioOutput::defaultScriptPath()
{
    const QString configured = ServiceSettings::value(ServiceSettings::AudioForwardingScript);
    if (!configured.isEmpty())
        return configured;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/sndcpy.sh");
}

bool AudioOutput::start(const QString& serial, int port)
{
    if (m_running)
        stop();
    QElapsedTimer elapsed;
    elapsed.start();
    const bool started = runSndcpyProcess(serial, port, true);
    qInfo() << "AudioOutput::run sndcpy cost:" << elapsed.elapsed() << "milliseconds";
    if (!started)
        return false;
    startAudioOutput();
    startRecvData(port);
    m_running = true;
    return true;
}

void AudioOutput::stop()
{
    if (!m_running)
        return;
    m_running = false;
    stopRecvData();
    stopAudioOutput();
}

bool AudioOutput::installonly(const QString& serial, int port)
{
    runSndcpyProcess(serial, port, false);
    return true;
}

bool AudioOutput::runSndcpyProcess(const QString& serial, int port, bool wait)
{
    if (m_sndcpy.state() != QProcess::NotRunning) {
        m_sndcpy.kill();
        m_sndcpy.waitForFinished(ScriptTimeoutMs);
    }
    // Both by absolute path: nothing is looked up in the working folder or PATH.
    const QString bash = ServiceSettings::value(ServiceSettings::BashProgram);
    if (!QFileInfo(bash).isAbsolute() || !QFileInfo(m_scriptPath).isAbsolute() || !QFileInfo(m_scriptPath).isFile()) {
        qWarning().noquote() << "AudioOutput::start sndcpy process failed: no program" << bash << "or script"
                             << m_scriptPath;
        return false;
    }
    QProcessEnvironment environment = ChildProcessEnvironment::cleaned();
    environment.insert(QStringLiteral("ADB"), AdbProcessImpl::getAdbPath());
    m_sndcpy.setProcessEnvironment(environment);
    m_sndcpy.start(bash, {m_scriptPath, serial, QString::number(port)}, QIODevice::ReadWrite);
    if (!wait)
        return true;
    if (!m_sndcpy.waitForStarted(ScriptTimeoutMs)) {
        qWarning() << "AudioOutput::start sndcpy process failed";
        return false;
    }
    if (!m_sndcpy.waitForFinished(ScriptTimeoutMs)) {
        qWarning() << "AudioOutput::sndcpy process crashed";
        return false;
    }
    if (m_sndcpy.exitStatus() != QProcess::NormalExit || m_sndcpy.exitCode() != 0) {
        qWarning() << "AudioOutput::start sndcpy process failed: exit code" << m_sndcpy.exitCode();
        return false;
    }
    return true;
}

void AudioOutput::startAudioOutput()
{
    if (m_audioSink)
        return;
    const QAudioFormat format = deviceAudioFormat();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isFormatSupported(format)) {
        qWarning() << "AudioOutput::audio format not supported, cannot play audio.";
        return;
    }
    m_audioSink = new QAudioSink(device, format, this);
    m_outputDevice = m_audioSink->start();
    if (!m_outputDevice) {
        qWarning() << "AudioOutput::failed to start audio sink.";
        delete m_audioSink;
        m_audioSink = nullptr;
        return;
    }
    m_outputReady = true;
}

void AudioOutput::stopAudioOutput()
{
    m_outputReady = false;
    if (!m_audioSink)
        return;
    m_audioSink->stop();
    delete m_audioSink;
    m_audioSink = nullptr;
}

void AudioOutput::play(const QByteArray& bytes)
{
    if (m_outputDevice)
        m_outputDevice->write(bytes);
}

void AudioOutput::startRecvData(int port)
{
    if (m_workerThread.isRunning())
        stopRecvData();
    auto* socket = new QTcpSocket();
    socket->moveToThread(&m_workerThread);
    connect(&m_workerThread, &QThread::finished, socket, &QObject::deleteLater);
    connect(this, &AudioOutput::connectTo, socket, [socket](int port) {
        socket->connectToHost(QHostAddress::LocalHost, quint16(port), QIODevice::ReadWrite);
        if (socket->waitForConnected(ConnectTimeoutMs))
            qInfo() << "AudioOutput::audio socket connect success";
        else
            qWarning() << "AudioOutput::audio socket connect failed";
    });
    connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
        const qint64 available = socket->bytesAvailable();
        if (!m_outputReady || available <= 0)
            return;
        if (m_buffer.size() < available)
            m_buffer.resize(available);
        const qint64 read = socket->read(m_buffer.data(), available);
        if (read <= 0)
            return;
        // The sink belongs to the interface thread: the bytes are handed over there.
        const QByteArray bytes(m_buffer.constData(), read);
        QMetaObject::invokeMethod(
            this, [this, bytes] { play(bytes); }, Qt::QueuedConnection);
    });
    connect(socket, &QTcpSocket::stateChanged, socket,
            [](QAbstractSocket::SocketState state) { qInfo() << "AudioOutput::audio socket state changed:" << state; });
    connect(socket, &QTcpSocket::errorOccurred, socket, [](QAbstractSocket::SocketError error) {
        qWarning() << "AudioOutput::audio socket error occurred:" << error;
    });
    m_workerThread.start(QThread::InheritPriority);
    emit connectTo(port);
}

void AudioOutput::stopRecvData()
{
    if (!m_workerThread.isRunning())
        return;
    m_workerThread.quit();
    m_workerThread.wait();
    // Bytes still queued for the sink are dropped with it.
    disconnect(this, &AudioOutput::connectTo, nullptr, nullptr);
}

#include "core/bridges/ExifParser.h"

#include "core/bridges/ZExifToolProcess.h"
#include "core/services/ServiceSettings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>

ExifParser::ExifParser(QObject* parent) : QObject(parent), m_process(new ZExifToolProcess(this))
{
    m_process->setProgram(procPath(), QString());
    connect(m_process, &ZExifToolProcess::cmdCompleted, this, &ExifParser::onCompleted);
    connect(m_process, &ZExifToolProcess::errorOccurred, this, &ExifParser::onErrorOccurred);
    connect(m_process, &ZExifToolProcess::finished, this, &ExifParser::onFinished);
}

ExifParser::~ExifParser()
{
    m_process->disconnect(this);
    m_process->terminate();
    if (!m_process->waitForFinished(3000))
        m_process->kill();
    m_process->waitForFinished(3000);
}

QString ExifParser::procPath()
{
    return ServiceSettings::value(ServiceSettings::ExifToolProgram);
}

bool ExifParser::isAvailable()
{
    return QFileInfo::exists(procPath());
}

bool ExifParser::doExif(const QString& path)
{
    // exiftool reads its arguments one per line: a line break would let the
    // rest of the name become options (which can write or rename files), and
    // a relative name could start with "-".
    if (path.contains(QLatin1Char('\n')) || path.contains(QLatin1Char('\r')) || !QDir::isAbsolutePath(path)) {
        qWarning() << "ExifParser: file path refused (not absolute, or with a line break):" << path;
        return false;
    }
    m_process->start();
    if (!m_process->isRunning() && !m_process->waitForStarted(500)) {
        m_process->kill();
        return false;
    }
    m_process->command(
        {QByteArrayLiteral("-json"), QByteArrayLiteral("-binary"), QByteArrayLiteral("-G0"), path.toUtf8()});
    return true;
}

void ExifParser::onCompleted(int, int, const QByteArray& stdOut, const QByteArray&)
{
    m_result = QString::fromUtf8(stdOut);
    m_completed = true;
    emit done();
}

void ExifParser::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (exitStatus != QProcess::CrashExit)
        return;
    qDebug() << "ExifParser::finished " << exitCode;
    m_result = QStringLiteral("ERROR: ") + m_process->errorString();
    emit done();
}

void ExifParser::onErrorOccurred(QProcess::ProcessError error)
{
    qWarning().noquote() << "ExifParser process failed; error="
                         << QMetaEnum::fromType<QProcess::ProcessError>().valueToKey(error);
    emit done();
}

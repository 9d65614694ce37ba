#include "forensics/tools/Video.h"

#include "core/process/ChildProcessEnvironment.h"
#include "forensics/tools/ToolSettings.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>

namespace {

constexpr int VideoPollMs = 100;

} // namespace

Video::Video(QObject* parent) : QObject(parent) {}

Video::~Video()
{
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(TerminateWaitMs);
    }
}

void Video::ytdDownload(CookieExporter* exporter, const QString& url, const QString& outputFolder)
{
    Q_UNUSED(exporter)
    m_succeeded = false;
    m_error.clear();
    m_pending.clear();
    m_errors.clear();
    m_skipping = false;
    if (m_cancel && m_cancel->load()) {
        m_error = QStringLiteral("cancelled before start");
        return;
    }
    if (!QDir().mkpath(outputFolder)) {
        m_error = QStringLiteral("cannot create the video folder %1").arg(outputFolder);
        qCritical().noquote() << "Video download:" << m_error;
        return;
    }
    QSaveFile address(QDir(outputFolder).filePath(QStringLiteral("url.txt")));
    if (address.open(QIODevice::WriteOnly)) {
        address.write(url.toUtf8());
        address.commit();
    }
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmsszzz'UTC'"));
    const QString program = ToolSettings::ytDlpProgram();
    // The address is the last argument, after "--", so that it is never read as an option.
    const QStringList arguments{QStringLiteral("--ignore-config"),
                                QStringLiteral("--no-cache-dir"),
                                QStringLiteral("--newline"),
                                QStringLiteral("--no-colors"),
                                QStringLiteral("--no-playlist"),
                                QStringLiteral("--no-mtime"),
                                QStringLiteral("--write-info-json"),
                                QStringLiteral("-o"),
                                QDir(outputFolder).filePath(stamp + QStringLiteral(".%(ext)s")),
                                QStringLiteral("--"),
                                url};
    m_process = std::make_unique<QProcess>();
    ChildProcessEnvironment::apply(*m_process);
    m_process->setProgram(program);
    m_process->setArguments(arguments);
    m_process->start();
    if (!m_process->waitForStarted()) {
        m_error = QStringLiteral("%1 could not start: %2").arg(program, m_process->errorString());
        qCritical().noquote() << "Video download:" << m_error;
        m_process.reset();
    }
}

int Video::takeProgress(QByteArray* pending, bool* skipping)
{
    static const QRegularExpression percent(QStringLiteral("^\\[download\\]\\s+([0-9]+(?:\\.[0-9]+)?)%"));
    int last = -1;
    qsizetype end = 0;
    while ((end = pending->indexOf('\n')) >= 0) {
        const bool skipped = *skipping;
        *skipping = false;
        const QString line = skipped ? QString() : QString::fromUtf8(pending->left(end)).trimmed();
        pending->remove(0, end + 1);
        const QRegularExpressionMatch match = percent.match(line);
        if (!match.hasMatch())
            continue;
        // Bounded before the conversion: a huge number does not fit an int.
        last = int(qBound(0.0, match.captured(1).toDouble(), 100.0));
    }
    if (pending->size() > MaximumLineBytes) {
        pending->clear();
        *skipping = true;
    }
    return last;
}

void Video::readProgress()
{
    m_pending += m_process->readAllStandardOutput();
    m_errors += m_process->readAllStandardError();
    if (m_errors.size() > KeptErrorBytes)
        m_errors = m_errors.right(KeptErrorBytes);
    const int value = takeProgress(&m_pending, &m_skipping);
    if (value >= 0 && m_progress.exchange(value) != value)
        emit progressChanged();
}

void Video::ytdFinish()
{
    if (!m_process)
        return;
    while (m_process->state() != QProcess::NotRunning) {
        if (m_cancel && m_cancel->load()) {
            m_process->terminate();
            if (!m_process->waitForFinished(TerminateWaitMs)) {
                m_process->kill();
                m_process->waitForFinished(TerminateWaitMs);
            }
            m_error = QStringLiteral("cancelled");
            m_process.reset();
            return;
        }
        m_process->waitForReadyRead(VideoPollMs);
        readProgress();
    }
    readProgress();
    m_succeeded = m_process->exitStatus() == QProcess::NormalExit && m_process->exitCode() == 0;
    if (!m_succeeded) {
        m_error = QStringLiteral("yt-dlp ended with %1: %2")
                      .arg(m_process->exitCode())
                      .arg(QString::fromUtf8(m_errors).trimmed());
        qWarning().noquote() << "Video download failed:" << m_error;
    }
    m_process.reset();
}

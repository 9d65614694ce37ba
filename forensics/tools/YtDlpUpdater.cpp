#include "forensics/tools/YtDlpUpdater.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

YtDlpUpdater::YtDlpUpdater(QObject* parent) : QObject(parent)
{
    m_ytDlpPath = QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/YT-DLP/yt-dlp"));
    const QFileInfo program(m_ytDlpPath);
    if (!program.exists())
        m_statusText = tr("yt-dlp not found: %1").arg(m_ytDlpPath);
    else if (!program.isFile())
        m_statusText = tr("yt-dlp path is not a file: %1").arg(m_ytDlpPath);
    else if (!program.isExecutable())
        m_statusText = tr("yt-dlp is not executable: %1").arg(m_ytDlpPath);

    QFile cache(program.absolutePath() + QStringLiteral("/yt-dlp.version"));
    if (cache.open(QIODevice::ReadOnly))
        m_currentVersion = QString::fromUtf8(cache.readLine(256)).trimmed();
}

void YtDlpUpdater::checkForUpdate()
{
    setStatusText(tr("The yt-dlp update check is not available in this version."));
}

void YtDlpUpdater::update()
{
    setStatusText(tr("The yt-dlp update is not available in this version."));
}

void YtDlpUpdater::setStatusText(const QString& text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

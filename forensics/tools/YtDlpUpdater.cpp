#include "forensics/tools/YtDlpUpdater.h"

#include "core/process/ChildProcessEnvironment.h"
#include "core/records/SystemVars.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QSaveFile>
#include <QTimer>

#include <memory>

namespace {

QString ytDlpDefaultProgram()
{
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/YT-DLP/yt-dlp"));
}

QList<qlonglong> ytDlpVersionParts(QString version)
{
    version = version.trimmed();
    if (version.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        version.remove(0, 1);
    QList<qlonglong> parts;
    for (const QString& part : version.split(QLatin1Char('.')))
        parts.append(part.toLongLong());
    return parts;
}

} // namespace

YtDlpUpdater::YtDlpUpdater(QObject* parent) : YtDlpUpdater(ytDlpDefaultProgram(), QString(), parent) {}

YtDlpUpdater::YtDlpUpdater(const QString& program, const QString& releaseFeed, QObject* parent)
    : QObject(parent), m_ytDlpPath(program), m_releaseFeed(releaseFeed)
{
    const QFileInfo info(m_ytDlpPath);
    if (!info.exists())
        m_statusText = tr("yt-dlp not found: %1").arg(m_ytDlpPath);
    else if (!info.isFile())
        m_statusText = tr("yt-dlp path is not a file: %1").arg(m_ytDlpPath);
    else if (!info.isExecutable())
        m_statusText = tr("yt-dlp is not executable: %1").arg(m_ytDlpPath);

    QFile cache(info.absolutePath() + QLatin1Char('/') + QLatin1String(VersionCacheFileName));
    if (cache.open(QIODevice::ReadOnly))
        m_currentVersion = QString::fromUtf8(cache.readLine(256)).trimmed();
}

YtDlpUpdater::~YtDlpUpdater()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

int YtDlpUpdater::compareVersions(const QString& a, const QString& b)
{
    const QList<qlonglong> left = ytDlpVersionParts(a);
    const QList<qlonglong> right = ytDlpVersionParts(b);
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const qlonglong l = left.value(i, 0);
        const qlonglong r = right.value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool YtDlpUpdater::updateAvailable() const
{
    if (m_latestVersion.isEmpty())
        return false;
    if (m_currentVersion.isEmpty())
        return true;
    return compareVersions(m_currentVersion, m_latestVersion) < 0;
}

bool YtDlpUpdater::checkProgram()
{
    const QFileInfo info(m_ytDlpPath);
    if (!info.exists())
        setStatusText(tr("yt-dlp not found: %1").arg(m_ytDlpPath));
    else if (!info.isFile())
        setStatusText(tr("yt-dlp path is not a file: %1").arg(m_ytDlpPath));
    else if (!info.isExecutable())
        setStatusText(tr("yt-dlp is not executable: %1").arg(m_ytDlpPath));
    else
        return true;
    return false;
}

void YtDlpUpdater::checkForUpdate()
{
    if (m_busy || !checkProgram())
        return;
    setUpdating(false);
    setBusy(true);
    setStatusText(tr("Checking yt-dlp..."));
    runProgram({QStringLiteral("--version")}, VersionTimeoutMs,
               [this](bool ok, const QString& output, const QString& error) {
                   if (!ok) {
                       setStatusText(tr("Failed to read current version: %1").arg(error));
                       setBusy(false);
                       return;
                   }
                   const QString version = output.section(QLatin1Char('\n'), 0, 0).trimmed();
                   setCurrentVersion(version);
                   storeCachedVersion(version);
                   fetchLatest();
               });
}

void YtDlpUpdater::update()
{
    if (m_busy || (!updateAvailable() && m_latestVersion.isEmpty()) || !checkProgram())
        return;
    setUpdating(true);
    setBusy(true);
    setStatusText(tr("Updating yt-dlp..."));
    runProgram({QStringLiteral("-U")}, -1, [this](bool ok, const QString&, const QString& error) {
        if (!ok) {
            setStatusText(tr("Update failed: %1").arg(error));
        } else {
            const QString version = m_latestVersion;
            setCurrentVersion(version);
            storeCachedVersion(version);
            setStatusText(tr("Update finished"));
        }
        setUpdating(false);
        setBusy(false);
    });
}

void YtDlpUpdater::runProgram(const QStringList& arguments, int timeoutMs,
                              std::function<void(bool, const QString&, const QString&)> done)
{
    auto* process = new QProcess(this);
    m_process = process;
    process->setProgram(m_ytDlpPath);
    process->setArguments(arguments);
    ChildProcessEnvironment::apply(*process);
    auto finished = std::make_shared<bool>(false);
    auto timedOut = std::make_shared<bool>(false);
    auto finish = [this, process, done, finished, timedOut](bool ok, const QString& error) {
        if (*finished)
            return;
        *finished = true;
        const QString output = QString::fromUtf8(process->readAllStandardOutput()).trimmed();
        process->deleteLater();
        done(ok, output, *timedOut ? tr("timed out") : error);
    };
    connect(process, &QProcess::finished, this, [process, finish](int exitCode, QProcess::ExitStatus status) {
        const QString errorText = QString::fromUtf8(process->readAllStandardError()).trimmed();
        if (status == QProcess::NormalExit && exitCode == 0)
            finish(true, QString());
        else
            finish(false, errorText.isEmpty() ? QStringLiteral("exit code %1").arg(exitCode) : errorText);
    });
    connect(process, &QProcess::errorOccurred, this, [process, finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false, process->errorString());
    });
    if (timeoutMs > 0) {
        QTimer::singleShot(timeoutMs, process, [process, timedOut] {
            *timedOut = true;
            process->kill();
        });
    }
    process->start();
}

QString YtDlpUpdater::releaseFeed() const
{
    return m_releaseFeed.isEmpty() ? SystemVars::GetInstance()->ytDlpReleaseFeed : m_releaseFeed;
}

void YtDlpUpdater::fetchLatest()
{
    const QUrl feed(releaseFeed());
    if (!feed.isValid() || feed.scheme().isEmpty()) {
        setStatusText(tr("Failed to fetch latest version: %1").arg(tr("no release feed")));
        setBusy(false);
        return;
    }
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QNetworkRequest request(feed);
    request.setTransferTimeout(FeedTimeoutMs);
    request.setRawHeader("Accept", "application/json");
    QNetworkReply* reply = m_network->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            setStatusText(tr("Failed to fetch latest version: %1").arg(reply->errorString()));
            setBusy(false);
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
        const QString tag = document.object().value(QStringLiteral("tag_name")).toString().trimmed();
        if (tag.isEmpty()) {
            setStatusText(tr("Invalid response while fetching latest version"));
            setBusy(false);
            return;
        }
        setLatestVersion(tag);
        setStatusText(updateAvailable() ? tr("Update available") : tr("Already up to date"));
        setBusy(false);
    });
}

void YtDlpUpdater::storeCachedVersion(const QString& version) const
{
    QSaveFile cache(QFileInfo(m_ytDlpPath).absolutePath() + QLatin1Char('/') + QLatin1String(VersionCacheFileName));
    if (!cache.open(QIODevice::WriteOnly))
        return;
    const QByteArray bytes = version.toUtf8() + '\n';
    if (cache.write(bytes) != bytes.size() || !cache.flush()) {
        cache.cancelWriting();
        return;
    }
    cache.commit();
}

void YtDlpUpdater::setCurrentVersion(const QString& version)
{
    if (m_currentVersion == version)
        return;
    const bool available = updateAvailable();
    m_currentVersion = version;
    emit currentVersionChanged();
    if (available != updateAvailable())
        emit updateAvailableChanged();
}

void YtDlpUpdater::setLatestVersion(const QString& version)
{
    if (m_latestVersion == version)
        return;
    const bool available = updateAvailable();
    m_latestVersion = version;
    emit latestVersionChanged();
    if (available != updateAvailable())
        emit updateAvailableChanged();
}

void YtDlpUpdater::setBusy(bool value)
{
    if (m_busy == value)
        return;
    m_busy = value;
    emit busyChanged();
}

void YtDlpUpdater::setUpdating(bool value)
{
    if (m_updating == value)
        return;
    m_updating = value;
    emit updatingChanged();
}

void YtDlpUpdater::setStatusText(const QString& text)
{
    if (m_statusText == text)
        return;
    m_statusText = text;
    emit statusTextChanged();
}

#include "core/logging/AccessLog.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

Q_LOGGING_CATEGORY(accessLogCategory, "quorvex.accesslog")

namespace {

QMutex& accessLogFileMutex()
{
    static QMutex mutex;
    return mutex;
}

void appendAccessLine(const QString& path, const QByteArray& line)
{
    QMutexLocker locker(&accessLogFileMutex());
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (QFileInfo(path).size() + line.size() > AccessLog::Logger::RotationBytes && QFileInfo::exists(path)) {
        const QString older = QFileInfo(path).absolutePath() + QStringLiteral("/access.1.log");
        QFile::remove(older);
        QFile::rename(path, older);
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(line) != line.size() || !file.flush())
        qCWarning(accessLogCategory).noquote() << "Access log line not written:" << path << file.errorString();
}

QJsonObject accessRecord(const RequestResponse* exchange)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QUrl url = exchange->requestUrl();
    return {{"event_uqid", exchange->exchangeKey},
            {"event_time_epoch", now.toMSecsSinceEpoch()},
            {"event_time", now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
            {"log_source_type", "desktop"},
            {"log_type", "web-traffic"},
            {"http_method", exchange->requestMethod()},
            {"http_status_code", exchange->statusCode()},
            {"res_url_full", url.toString()},
            {"res_domain", url.host(QUrl::FullyDecoded)},
            {"res_mime_type", exchange->responseMimeType()},
            {"res_size", exchange->responseBodySize()},
            {"security_rule_impacted", exchange->blocked() ? QStringLiteral("blocked by ") + exchange->blockedReason()
                                                           : QStringLiteral("passed")}};
}

} // namespace

namespace AccessLog {

Logger::Logger(QObject* parent) : QObject(parent) {}

QString Logger::filePath()
{
    // Never under the root folder while no program has set the user data folder.
    if (FileSystemUtil::UserDataDir.isEmpty())
        return QString();
    return FileSystemUtil::getUserFileName(QStringLiteral("access.log"));
}

void Logger::log(RequestResponse* exchange)
{
    if (!exchange)
        return;
    if (QThread::currentThread() != exchange->thread()) {
        QPointer<Logger> logger(this);
        QPointer<RequestResponse> target(exchange);
        QMetaObject::invokeMethod(
            exchange,
            [logger, target] {
                if (logger && target)
                    logger->log(target);
            },
            Qt::QueuedConnection);
        return;
    }
    if (exchange->logged)
        return;
    exchange->logged = true;
    const QByteArray line = QJsonDocument(accessRecord(exchange)).toJson(QJsonDocument::Compact) + '\n';
    const QString path = filePath();
    if (path.isEmpty())
        return;
    QThreadPool::globalInstance()->start([path, line] { appendAccessLine(path, line); });
}

} // namespace AccessLog

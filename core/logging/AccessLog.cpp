/*
 * Turns one captured exchange into a JSON record and passes it to a shared log file and an
 * optional remote sink. A call to log() first reaches the exchange's own thread, where the record
 * is built and the body taken, then hands both to a pool worker that adds the digests and writes.
 * The constructor settles the file logger and the host facts beforehand, so file logging and the
 * user data folder must be set before a Logger is made. The file logger lives in spdlog's registry
 * and is shared by all Loggers of the process.
 */
#include "core/logging/AccessLog.h"

#include "core/logging/LoggerSIO.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/Hash.h"
#include "core/records/RequestResponse.h"
#include "core/records/SystemVars.h"

#include <QDateTime>
#include <QDir>
#include <QHostAddress>
#include <QHostInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSysInfo>
#include <QThread>
#include <QThreadPool>

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/spdlog.h>

namespace AccessLog {

bool Logger::_fileLoggingEnabled = true;

namespace {

// Gives the process's one file logger, made at the first call. The path counts only then: while
// that logger stays registered, a later call with another path still gets the first file. Null
// when the file cannot be opened.
std::shared_ptr<spdlog::logger> accessFileLogger(const QString& path)
{
    if (std::shared_ptr<spdlog::logger> existing = spdlog::get(Logger::FileLoggerName))
        return existing;
    std::shared_ptr<spdlog::logger> logger;
    try {
        QDir().mkpath(QFileInfo(path).absolutePath());
        // The last two arguments keep one older file and rotate on opening, so a log left with
        // content by an earlier run moves to the older file instead of being appended to.
        logger = spdlog::rotating_logger_mt(Logger::FileLoggerName, QFile::encodeName(path).toStdString(),
                                            std::size_t(Logger::RotationBytes), 1, true);
    } catch (const spdlog::spdlog_ex& error) {
        // spdlog also throws when the name is already registered, as when two threads both found
        // nothing above; the loser then takes the winner's logger. Only when there is none either
        // did the opening itself fail.
        logger = spdlog::get(Logger::FileLoggerName);
        if (!logger) {
            qWarning().noquote() << "Access logger initialization failed:" << QString::fromLocal8Bit(error.what());
            return nullptr;
        }
    }
    // Records are written at info level, so each one is flushed at once and a crash does not lose
    // those already written.
    logger->flush_on(spdlog::level::info);
    // The message alone, without spdlog's time and level prefix, keeps every line a plain JSON
    // object.
    for (const spdlog::sink_ptr& sink : logger->sinks())
        sink->set_pattern("%v");
    return logger;
}

// The first IPv4 address that is not the standard loopback one; IPv6 results are passed over.
// Empty when the look-up fails or yields nothing else.
QString localIpv4Address(const QString& hostName)
{
    for (const QHostAddress& address : QHostInfo::fromName(hostName).addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol && address != QHostAddress(QHostAddress::LocalHost))
            return address.toString();
    }
    return QString();
}

// Runs on a pool worker with its own copies, never with the exchange. The inserts replace the
// empty digest members that record() put there, so the set of keys stays the same.
void finishRecord(QJsonObject record, const QByteArray& body, const std::shared_ptr<spdlog::logger>& fileLogger,
                  const QPointer<LoggerSIO>& sink)
{
    record.insert(QStringLiteral("file_md5"), Hash::Checksum(body, QCryptographicHash::Md5));
    record.insert(QStringLiteral("file_sha1"), Hash::Checksum(body, QCryptographicHash::Sha1));
    record.insert(QStringLiteral("file_sha256"), Hash::Checksum(body, QCryptographicHash::Sha256));
    if (sink) {
        // Queued, so that the sink logs in its own thread and the worker does not wait for it.
        QMetaObject::invokeMethod(
            sink.data(),
            [sink, record] {
                if (sink)
                    sink->log(record);
            },
            Qt::QueuedConnection);
    }
    // Null when file logging was off, the path was empty or the file could not be opened. Compact
    // JSON escapes line breaks inside values, which keeps one record to one line.
    if (fileLogger)
        fileLogger->info(QJsonDocument(record).toJson(QJsonDocument::Compact).toStdString());
}

} // namespace

Logger::Logger(QObject* parent) : QObject(parent)
{
    // The flag is read here only: a Logger that already holds the file logger goes on writing
    // after it is turned off.
    if (_fileLoggingEnabled) {
        const QString path = filePath();
        if (!path.isEmpty())
            m_fileLogger = accessFileLogger(path);
    }
    // Found once per process: the address look-up blocks, and every live
    // request list makes a log.
    struct HostFacts
    {
        QString name;
        QString address;
        QString user;
    };
    static const HostFacts facts = [] {
        HostFacts found;
        found.name = QHostInfo::localHostName();
        found.address = localIpv4Address(found.name);
        found.user = qEnvironmentVariable("USER");
        if (found.user.isEmpty())
            found.user = qEnvironmentVariable("USERNAME");
        return found;
    }();
    m_hostName = facts.name;
    m_localAddress = facts.address;
    m_hostUserName = facts.user;
}

Logger::~Logger() = default;

void Logger::setFileLoggingEnabled(bool enabled)
{
    _fileLoggingEnabled = enabled;
}

void Logger::setLoggerSIO(LoggerSIO* sink)
{
    m_sink = sink;
}

QString Logger::filePath()
{
    // Never under the root folder while no program has set the user data folder.
    if (FileSystemUtil::UserDataDir.isEmpty())
        return QString();
    const SystemVars* vars = SystemVars::GetInstance();
    return FileSystemUtil::UserDataDir + QLatin1Char('/') + (vars ? vars->domain : QString()) +
           QStringLiteral("/access.log");
}

// Reads the exchange without a null check or a thread change; log() does both before it calls
// this.
QJsonObject Logger::record(const RequestResponse* exchange) const
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QUrl url = exchange->requestUrl();
    const QUrl remote = exchange->remoteAddress();
    const RequestResponse* parent = exchange->parent();
    const QString host = url.host(QUrl::FullyDecoded);
    const QString path = url.path(QUrl::FullyDecoded);
    const QString empty;
    return {
        {QStringLiteral("event_uqid"), exchange->exchangeKey},
        {QStringLiteral("event_time_epoch"), now.toMSecsSinceEpoch()},
        {QStringLiteral("event_time"), now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))},
        {QStringLiteral("log_source_type"), QStringLiteral("desktop")},
        {QStringLiteral("log_type"), QStringLiteral("web-traffic")},
        {QStringLiteral("event_status"), empty},
        {QStringLiteral("conn_protocol"), url.scheme()},
        {QStringLiteral("conn_dst_ip"), remote.host(QUrl::FullyDecoded)},
        {QStringLiteral("conn_dst_port"), remote.port(-1)},
        {QStringLiteral("conn_dst_ip_reputation"), empty},
        {QStringLiteral("conn_src_ip"), m_localAddress},
        {QStringLiteral("conn_src_port"), 0},
        {QStringLiteral("conn_bytes_in"), 0},
        {QStringLiteral("conn_bytes_out"), 0},
        {QStringLiteral("http_method"), exchange->requestMethod()},
        {QStringLiteral("http_status_code"), exchange->statusCode()},
        {QStringLiteral("http_version"), exchange->responseProtocol},
        {QStringLiteral("parent_resource"), parent ? parent->requestUrl().toString() : empty},
        {QStringLiteral("res_url_full"), url.toString()},
        {QStringLiteral("res_url_hostname"), host + QLatin1Char('/') + path},
        {QStringLiteral("url_query"), url.query()},
        {QStringLiteral("url_path"), empty},
        {QStringLiteral("res_url_category"), empty},
        {QStringLiteral("res_mime_type"), exchange->responseMimeType()},
        {QStringLiteral("res_size"), exchange->responseBodySize()},
        {QStringLiteral("res_uqid"), exchange->exchangeKey},
        {QStringLiteral("res_parent_uqid"), parent ? parent->exchangeKey : empty},
        {QStringLiteral("res_referrer_url"), exchange->getResponseHeader(QStringLiteral("referer"))},
        {QStringLiteral("res_cache_info"), empty},
        {QStringLiteral("res_TLD"), host.split(QLatin1Char('.')).last()},
        {QStringLiteral("res_domain"), host},
        {QStringLiteral("file_name"), url.fileName(QUrl::FullyDecoded)},
        {QStringLiteral("file_md5"), empty},
        {QStringLiteral("file_sha1"), empty},
        {QStringLiteral("file_sha256"), empty},
        {QStringLiteral("file_reputation"), empty},
        {QStringLiteral("host_username"), m_hostUserName},
        {QStringLiteral("host_name"), m_hostName},
        {QStringLiteral("host_serial"), QString::fromUtf8(QSysInfo::machineUniqueId())},
        {QStringLiteral("parent_application"), QStringLiteral("dravobrowser")},
        {QStringLiteral("security_rule_impacted"),
         exchange->blocked() ? QStringLiteral("blocked by ") + exchange->blockedReason() : QStringLiteral("passed")},
        {QStringLiteral("security_rule_action"), empty},
        {QStringLiteral("comments"), empty},
    };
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
    // Set before the worker starts, so a second call is ignored even while the first record is
    // still being written. Status, size and body are taken now; what arrives later is not logged.
    exchange->logged = true;
    QJsonObject built = record(exchange);
    const QByteArray body = exchange->responseBody();
    // The worker gets copies instead of this object: the Logger and the exchange may both be gone
    // before it runs, and the shared pointer keeps the file logger alive until then.
    std::shared_ptr<spdlog::logger> fileLogger = m_fileLogger;
    QPointer<LoggerSIO> sink = m_sink;
    // Workers may finish in another order than the calls came, so lines in the file can be out of
    // sequence; the event time, taken in record(), still tells the order.
    QThreadPool::globalInstance()->start(
        [built, body, fileLogger, sink] { finishRecord(built, body, fileLogger, sink); });
}

} // namespace AccessLog

#pragma once

#include "velmo_lib_export.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QJsonObject;
class RequestResponse;

namespace spdlog {
class logger;
}

namespace AccessLog {

class LoggerSIO;

// The web-traffic access log: one JSON record of 43 members per captured
// exchange, one line each in "access.log" of the service domain's folder
// under the user data folder (spdlog's rotating file: 10 MiB, then one older
// file "access.1.log"), and to the remote sink when one is set. The record is
// built on the exchange's own thread; the body digests and the write run on
// the global worker pool. In a namespace of its own: the browser has an
// activity log of the same name.
class VELMO_LIB_EXPORT Logger : public QObject
{
public:
    static constexpr qint64 RotationBytes = 10485760;
    static constexpr const char* FileLoggerName = "velmo_access_logger";

    explicit Logger(QObject* parent = nullptr);
    ~Logger() override;

    // Null exchanges and exchanges already logged are ignored. From another
    // thread than the exchange's the call moves there first (and is dropped
    // when the log or the exchange is gone by then).
    void log(RequestResponse* exchange);

    // For Loggers made afterwards; on unless set otherwise.
    static void setFileLoggingEnabled(bool enabled);
    // Not owned; null clears it. Each record goes to the sink set when it was logged.
    void setLoggerSIO(LoggerSIO* sink);

    // "access.log" in the service domain's folder of the user data folder;
    // empty (no file is written) while the user data folder is not set.
    static QString filePath();

    // The record of an exchange, digests still empty (on the exchange's thread).
    QJsonObject record(const RequestResponse* exchange) const;

private:
    static bool _fileLoggingEnabled;

    QPointer<LoggerSIO> m_sink;
    QString m_hostUserName;
    QString m_hostName;
    QString m_localAddress;
    std::shared_ptr<spdlog::logger> m_fileLogger;
};

} // namespace AccessLog

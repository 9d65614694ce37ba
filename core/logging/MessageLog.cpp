#include "core/logging/MessageLog.h"

#include "core/library/Version.h"
#include "core/logging/LogCategories.h"
#include "core/logging/LogName.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QJsonDocument>
#include <QMutex>

#include <algorithm>
#include <atomic>

namespace {

FILE* logFilePtr = nullptr;
QString logFilePath;
std::atomic_bool logging{false};
MessageLog::Policy policy;

const char* levelName(QtMsgType type, bool unknownAsDebug)
{
    switch (type) {
    case QtDebugMsg:
        return "Debug";
    case QtInfoMsg:
        return "Info";
    case QtWarningMsg:
        return "Warning";
    case QtCriticalMsg:
        return "Critical";
    case QtFatalMsg:
        return "Fatal";
    }
    return unknownAsDebug ? "Debug" : nullptr;
}

} // namespace

const QString MessageLog::StyleWarning =
    QStringLiteral("The current style does not support customization of this control");

// Qt WebEngine's start of its DevTools server.
const QStringList MessageLog::SuccessWarnings{QStringLiteral("Remote debugging server started successfully")};

void MessageLog::setPolicy(const Policy& newPolicy)
{
    policy = newPolicy;
}

bool MessageLog::open(const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    if (!file)
        return false;
    logFilePtr = file;
    logFilePath = path;
    return true;
}

QString MessageLog::openInFolder(const QString& folder, const QString& suffix)
{
    QDir().mkpath(folder);
    const QString path = folder + QLatin1Char('/') + TimeStamp::RawUTC() + suffix;
    return open(path) ? path : QString();
}

QString MessageLog::path()
{
    return logFilePath;
}

void MessageLog::setLogging(bool on)
{
    logging = on;
}

bool MessageLog::isLogging()
{
    return logging;
}

QByteArray MessageLog::line(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && std::any_of(SuccessWarnings.cbegin(), SuccessWarnings.cend(),
                                            [&message](const QString& success) { return message.startsWith(success); }))
        type = QtInfoMsg;
    const QString category = context.category ? QString::fromLatin1(context.category) : QString();
    const bool always = policy.alwaysWrittenCategories.contains(category);
    if (!always && policy.honourSwitch && !logging && (type == QtDebugMsg || type == QtInfoMsg))
        return {};
    if (policy.dropStyleWarning && type == QtWarningMsg && message.contains(StyleWarning))
        return {};
    const char* level = levelName(type, policy.unknownLevelAsDebug);
    if (!level)
        return {};

    const QString record = logRecordText(message);
    const QByteArray text = (policy.stampTime ? TimeStamp::RawUTC() + QLatin1Char(' ') + record : record).toUtf8();
    return QByteArray(level) + ": " + text + " (" + QByteArray(context.file ? context.file : "") + ':' +
           QByteArray::number(context.line) + ", " + QByteArray(context.function ? context.function : "") + ")\n";
}

void MessageLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QByteArray text = line(type, context, message);
    if (!text.isEmpty()) {
        // One write per stream keeps lines of different threads whole.
        if (logFilePtr)
            std::fwrite(text.constData(), 1, size_t(text.size()), logFilePtr);
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    }
    if (logFilePtr)
        std::fflush(logFilePtr);
}

void writeJsonRecord(const QLoggingCategory& (*category)(), const QJsonObject& record)
{
    qCInfo(category).noquote() << QString::fromUtf8(QJsonDocument(record).toJson(QJsonDocument::Compact));
}

void writeApplicationStartupRecord(const QString& role)
{
    if (!applicationStartupLog().isInfoEnabled())
        return;
    qCInfo(applicationStartupLog).noquote()
        << QStringLiteral("Application startup: role=%1 version=%2 releaseDate=%3 qtVersion=%4")
               .arg(role, QLatin1String(QuorvexVersion::Number), QLatin1String(QuorvexVersion::ReleaseDate),
                    QLatin1String(qVersion()));
}

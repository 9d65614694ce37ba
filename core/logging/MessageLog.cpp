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
#include <mutex>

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

// A message as handle() writes it: its level, the time stamp (empty when the
// policy writes none) and the rest of the line. Empty level: filtered out.
struct MessageLogLine
{
    // The level as written: a library's success or notice warning is information.
    QtMsgType type = QtDebugMsg;
    QByteArray level;
    QByteArray stamp;
    QByteArray body;

    QByteArray line() const { return level + ": " + (stamp.isEmpty() ? QByteArray() : stamp + ' ') + body; }
    // What makes two messages the same one: all but the time stamp.
    QByteArray key() const { return level + ": " + body; }
};

// Guards the repeats and keeps the lines of different threads apart.
std::mutex messageLogMutex;

// Never destroyed: messages may come while the process's statics end.
RepeatedMessages& heldRepeats()
{
    static auto* held = new RepeatedMessages(policy.repeats);
    return *held;
}

QByteArray rawUtcOf(qint64 msecsSinceEpoch)
{
    return QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch, Qt::UTC).toString(TimeStamp::_format).toLatin1();
}

// The order of the levels, from debug to fatal (QtInfoMsg's value is the highest).
int levelRank(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 0;
    case QtInfoMsg:
        return 1;
    case QtWarningMsg:
        return 2;
    case QtCriticalMsg:
        return 3;
    case QtFatalMsg:
        return 4;
    }
    return 0;
}

void writeLogText(QtMsgType type, const QByteArray& text)
{
    // One write per stream keeps a line whole.
    if (logFilePtr)
        std::fwrite(text.constData(), 1, size_t(text.size()), logFilePtr);
    if (!logFilePtr || levelRank(type) >= levelRank(policy.leastEchoedLevel))
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
}

QtMsgType levelOfName(const QByteArray& name)
{
    for (const QtMsgType type : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg}) {
        if (name == levelName(type, false))
            return type;
    }
    return QtDebugMsg;
}

// "<level>: <stamp> Repeated 41 more times (not written) from <first> to <last>: <the message's line>",
// at the level of the message held back
void writeRepeatCounts(const QList<RepeatedMessages::Held>& held)
{
    for (const RepeatedMessages::Held& counted : held) {
        const qsizetype split = counted.key.indexOf(": ");
        MessageLogLine parts;
        parts.level = counted.key.left(split);
        if (policy.stampTime)
            parts.stamp = TimeStamp::RawUTC().toLatin1();
        parts.body = "Repeated " + QByteArray::number(counted.count) + " more times (not written) from " +
                     rawUtcOf(counted.firstMs) + " to " + rawUtcOf(counted.lastMs) + ": " + counted.key.mid(split + 2);
        writeLogText(levelOfName(parts.level), parts.line());
    }
}

// Writes what is still held back when the process ends.
struct MessageLogHeldAtExit
{
    ~MessageLogHeldAtExit() { MessageLog::writeHeldCounts(); }
} messageLogHeldAtExit;

} // namespace

const QString MessageLog::StyleWarning =
    QStringLiteral("The current style does not support customization of this control");

// Qt WebEngine's start of its DevTools server.
const QStringList MessageLog::SuccessWarnings{QStringLiteral("Remote debugging server started successfully")};

// The web engine's own lines at each start: its DevTools address, and V8's
// note of the flag that the engine's flags turn off.
const QStringList MessageLog::EngineNotices{
    QStringLiteral("DevTools listening on "),
    QStringLiteral("Warning: disabling flag --expose_wasm due to conflicting flags")};

const QStringList MessageLog::NoticeWarnings{QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "),
                                             QStringLiteral("PulseAudioService: pa_context_connect() failed")};

bool MessageLog::libraryNotice(const QString& message)
{
    return message.startsWith(QLatin1String("QWebEngine")) &&
           message.endsWith(QLatin1String(" is neither a QObject, nor default- and copy-constructible. You should not "
                                          "use it as a QML type.")) &&
           !message.contains(QLatin1Char('\n'));
}

void MessageLog::setPolicy(const Policy& newPolicy)
{
    writeHeldCounts();
    const std::lock_guard<std::mutex> lock(messageLogMutex);
    policy = newPolicy;
    heldRepeats() = RepeatedMessages(policy.repeats);
}

bool MessageLog::open(const QString& path)
{
    writeHeldCounts();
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

namespace {

// The source file of a message as the line names it: a QML file by its path
// in the resources, without the scheme of its address ("qrc:/Tip.qml" is
// "Tip.qml").
QByteArray sourceFileName(const char* file)
{
    QByteArray name(file ? file : "");
    if (name.startsWith("qrc:")) {
        name.remove(0, 4);
        while (name.startsWith('/'))
            name.remove(0, 1);
    }
    return name;
}

MessageLogLine messageLogLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const auto startsOne = [&message](const QStringList& starts) {
        return std::any_of(starts.cbegin(), starts.cend(),
                           [&message](const QString& start) { return message.startsWith(start); });
    };
    if (type == QtWarningMsg && (startsOne(MessageLog::SuccessWarnings) || startsOne(MessageLog::NoticeWarnings) ||
                                 MessageLog::libraryNotice(message)))
        type = QtInfoMsg;
    const QString category = context.category ? QString::fromLatin1(context.category) : QString();
    const bool always = policy.alwaysWrittenCategories.contains(category);
    if (!always && policy.honourSwitch && !logging && (type == QtDebugMsg || type == QtInfoMsg))
        return {};
    if (policy.dropStyleWarning && type == QtWarningMsg && message.contains(MessageLog::StyleWarning))
        return {};
    const char* level = levelName(type, policy.unknownLevelAsDebug);
    if (!level)
        return {};

    MessageLogLine parts;
    parts.type = type;
    parts.level = level;
    if (policy.stampTime)
        parts.stamp = TimeStamp::RawUTC().toUtf8();
    parts.body = logRecordText(message).toUtf8() + " (" + sourceFileName(context.file) + ':' +
                 QByteArray::number(context.line) + ", " + QByteArray(context.function ? context.function : "") + ")\n";
    return parts;
}

} // namespace

QByteArray MessageLog::line(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const MessageLogLine parts = messageLogLine(type, context, message);
    return parts.level.isEmpty() ? QByteArray() : parts.line();
}

void MessageLog::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const MessageLogLine parts = messageLogLine(type, context, message);
    if (parts.level.isEmpty())
        return;
    const std::lock_guard<std::mutex> lock(messageLogMutex);
    QList<RepeatedMessages::Held> ended;
    // A fatal message ends the process: what is held back is told before it.
    const bool written =
        type == QtFatalMsg || heldRepeats().admit(parts.key(), QDateTime::currentMSecsSinceEpoch(), &ended);
    if (type == QtFatalMsg)
        ended = heldRepeats().takeAll();
    writeRepeatCounts(ended);
    if (written)
        writeLogText(parts.type, parts.line());
    if (logFilePtr && (written || !ended.isEmpty()))
        std::fflush(logFilePtr);
}

void MessageLog::writeHeldCounts()
{
    const std::lock_guard<std::mutex> lock(messageLogMutex);
    const QList<RepeatedMessages::Held> held = heldRepeats().takeAll();
    writeRepeatCounts(held);
    if (logFilePtr && !held.isEmpty())
        std::fflush(logFilePtr);
}

void MessageLog::writeChildLines(const QString& source, const QByteArray& output, QtMsgType otherLevel)
{
    for (QByteArray line : output.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QString text = QString::fromLocal8Bit(line);
        const bool notice = std::any_of(EngineNotices.cbegin(), EngineNotices.cend(),
                                        [&text](const QString& start) { return text.startsWith(start); });
        QtMsgType type = notice ? QtInfoMsg : otherLevel;
        for (const QtMsgType level : {QtDebugMsg, QtInfoMsg, QtWarningMsg, QtCriticalMsg, QtFatalMsg}) {
            const QString prefix = QLatin1String(levelName(level, false)) + QLatin1String(": ");
            if (!notice && text.startsWith(prefix)) {
                type = level;
                text.remove(0, prefix.size());
                break;
            }
        }
        const QString message = source + QLatin1String(": ") + text;
        switch (type) {
        case QtDebugMsg:
            qDebug().noquote() << message;
            break;
        case QtInfoMsg:
            qInfo().noquote() << message;
            break;
        case QtWarningMsg:
            qWarning().noquote() << message;
            break;
        case QtCriticalMsg:
        case QtFatalMsg:
            qCritical().noquote() << message;
            break;
        }
    }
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

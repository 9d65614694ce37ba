// Entry of the recorder program: ten positional arguments from the browser.

#include "core/logging/MessageLog.h"
#include "core/records/TimeStamp.h"

#include <QGuiApplication>

namespace {

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

constexpr int RequiredArgumentCount = 10;

// Every message as it came, without time stamp, whatever the log switch says.
MessageLog::Policy recorderLogPolicy()
{
    MessageLog::Policy policy;
    policy.stampTime = false;
    policy.honourSwitch = false;
    policy.dropStyleWarning = false;
    policy.unknownLevelAsDebug = true;
    return policy;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariable("QT_MEDIA_BACKEND").isEmpty())
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");

    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < RequiredArgumentCount + 1) {
        qWarning() << "invalid param count";
        return 0;
    }

    MessageLog::setPolicy(recorderLogPolicy());
    const bool opened =
        MessageLog::open(QStringLiteral("%1/%3-quorvex-recorder-log.txt").arg(arguments.at(1), TimeStamp::RawUTC()));
    qInstallMessageHandler(MessageHandlerImpl);
    if (!opened)
        qWarning() << "Recorder log file could not be opened; using stderr";
    for (int i = 0; i < arguments.size(); ++i)
        qDebug().noquote() << i << arguments.at(i);

    qCritical() << "no recording session is available in this build";
    return 1;
}

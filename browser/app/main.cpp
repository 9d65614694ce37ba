// Entry of the acquisition browser.

#include "core/library/Library.h"
#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"
#include "forensics/library/ForensicsLibrary.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtWebEngineQuick>

namespace {

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    QtWebEngineQuick::initialize();
    QGuiApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    initializeLibrary();
    initializeForensicsLibrary();

    QString domain = qEnvironmentVariable("VELMO_DOMAIN_NAME");
    if (domain.isEmpty())
        domain = ServiceSettings::value(ServiceSettings::DefaultDomain);
    FileSystemUtil::UserDataDir = QDir::homePath();
    FileSystemUtil::AppDataDir = QDir::homePath() + QLatin1Char('/') + domain;

    MessageLog::setPolicy(MessageLog::browserPolicy());
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QLatin1String("/log"), QStringLiteral("-browser-log.txt"));
    qInstallMessageHandler(MessageHandlerImpl);
    writeApplicationStartupRecord(QStringLiteral("quorvex-browser"));

    const QString configPath = FileSystemUtil::AppDataDir + QLatin1String("/config/") + FileSystemUtil::ConfigFileName;
    if (!QFileInfo::exists(configPath)) {
        qWarning() << "browser configuration not found:" << configPath;
        return 0;
    }
    qCritical() << "no acquisition or review role is available in this build";
    return 1;
}

// Entry of the case manager.

#include "core/library/Library.h"
#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/services/ServiceSettings.h"
#include "forensics/library/ForensicsLibrary.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QTranslator>

namespace {

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

// The service domain from "config.json" in the program folder, or the default one.
QString serviceDomain()
{
    QFile file(FileSystemUtil::ConfigFileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonValue domain = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("domain"));
        if (domain.isString())
            return domain.toString();
    }
    return ServiceSettings::value(ServiceSettings::DefaultDomain);
}

void installTranslator(QCoreApplication& app, QTranslator& translator, const QString& prefix, const QString& language)
{
    if (translator.load(prefix + language + QLatin1String(".qm")))
        app.installTranslator(&translator);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    initializeForensicsLibrary();
    initializeLibrary();

    const QString domain = serviceDomain();
    FileSystemUtil::UserDataDir = QDir::homePath();
    FileSystemUtil::AppDataDir = QDir::homePath() + QLatin1Char('/') + domain;

    const QString language = QStringLiteral("en");
    QTranslator programTranslator;
    QTranslator libraryTranslator;
    installTranslator(app, programTranslator, QStringLiteral(":/translations/quorvex_"), language);
    installTranslator(app, libraryTranslator, QStringLiteral(":/translations/lib_"), language);

    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    MessageLog::setPolicy(MessageLog::caseManagerPolicy());
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QLatin1String("/log"), QStringLiteral("-main-log.txt"));
    qInstallMessageHandler(MessageHandlerImpl);
    writeApplicationStartupRecord(QStringLiteral("quorvex"));

    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Welcome.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCritical() << "the main window could not be loaded";
        return 1;
    }
    return app.exec();
}

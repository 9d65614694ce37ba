// Entry of the case manager.

#include "core/library/Library.h"
#include "core/logging/MessageLog.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "forensics/library/ForensicsLibrary.h"
#include "manager/control/ButtonHoverGuard.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/CookieConsentUpdater.h"
#include "manager/settings/SocialMetadataUpdater.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QTimer>
#include <QTranslator>
#include <QtConcurrent>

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
    SystemVars* systemVars = SystemVars::GetInstance();

    initializeForensicsLibrary();
    initializeLibrary();

    const QString domain = serviceDomain();
    FileSystemUtil::UserDataDir = QDir::homePath();
    FileSystemUtil::AppDataDir = QDir::homePath() + QLatin1Char('/') + domain;

    // The language of this start is the one the configuration file holds.
    Configuration::initLanguage();
    const QString language = systemVars->language;
    QTranslator programTranslator;
    QTranslator libraryTranslator;
    installTranslator(app, programTranslator, QStringLiteral(":/translations/quorvex_"), language);
    installTranslator(app, libraryTranslator, QStringLiteral(":/translations/lib_"), language);

    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    // Time-stamped lines; with the switch off only the start-up records keep
    // their debug and info level.
    MessageLog::setPolicy(MessageLog::Policy{});
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QLatin1String("/log"), QStringLiteral("-main-log.txt"));
    qInstallMessageHandler(MessageHandlerImpl);
    writeApplicationStartupRecord(QStringLiteral("quorvex"));

    // The start-up document is downloaded on a pool thread while this thread only
    // processes events.
    QFutureWatcher<bool> loading;
    QEventLoop waiting;
    QObject::connect(&loading, &QFutureWatcher<bool>::finished, &waiting, &QEventLoop::quit);
    loading.setFuture(
        QtConcurrent::run([systemVars, domain] { return systemVars->Load(domain, Enums::AppTypes::Quorvex, false); }));
    if (!loading.isFinished())
        waiting.exec();
    if (!loading.result()) {
        qCritical().noquote() << "start-up configuration could not be loaded:" << systemVars->loadError;
        return 0;
    }

    // Default files, domain settings, remote sections and settings; each download
    // is bounded, so a silent content service only delays the start.
    Configuration configuration;
    MessageLog::setLogging(configuration.logEnabled());

    // Both rule packages are brought up to date once the event loop runs.
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QUrl contentBase(systemVars->contentServer);
    auto* consentUpdater = new CookieConsentUpdater(
        ConsentRulePackage::Directories{FileSystemUtil::AppDataDir + QLatin1String("/cookie-consent"),
                                        programFolder + QLatin1String("/cookie-consent"),
                                        ConsentRulePackage::runtimeLibrary(programFolder)},
        contentBase, &app, nullptr, 15000);
    auto* socialUpdater = new SocialMetadataUpdater(
        SocialMetadataPackage::Directories{FileSystemUtil::AppDataDir + QLatin1String("/social-metadata"),
                                           programFolder + QLatin1String("/social-metadata"),
                                           SocialMetadataPackage::runtimeLibrary(programFolder)},
        contentBase, &app, nullptr, 15000);
    QTimer::singleShot(0, consentUpdater, &CookieConsentUpdater::start);
    QTimer::singleShot(0, socialUpdater, &SocialMetadataUpdater::start);

    ButtonHoverGuard::registerQmlType();

    QQmlApplicationEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("configuration"), &configuration);
    engine.load(QUrl(QStringLiteral("qrc:/Welcome.qml")));
    if (engine.rootObjects().isEmpty()) {
        qCritical() << "the main window could not be loaded";
        return 1;
    }
    return app.exec();
}

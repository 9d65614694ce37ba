#include "manager/startup/ManagerStartup.h"

#include "core/library/Catalogues.h"
#include "core/library/Library.h"
#include "core/library/Version.h"
#include "core/logging/MessageLog.h"
#include "core/network/NetworkUtil.h"
#include "core/process/PrivateFiles.h"
#include "core/process/ProcessLock.h"
#include "core/process/SessionSecrets.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/Hash.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "core/util/Util.h"
#include "forensics/library/ForensicsLibrary.h"
#include "manager/control/KalventController.h"
#include "manager/controls/ControlTypes.h"
#include "manager/settings/Configuration.h"
#include "manager/settings/CookieConsentUpdater.h"
#include "manager/settings/SocialMetadataUpdater.h"
#include "shared/interfacetext/FileDialogDirections.h"
#include "shared/interfacetext/FileDialogFolders.h"
#include "shared/interfacetext/FileDialogValues.h"
#include "shared/interfacetext/QuickDialogButtons.h"
#include "shared/interfacetext/WidgetDialogStyle.h"
#include "shared/programend/SessionEndSignals.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWebEngineProfile>
#include <QScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtConcurrentRun>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void managerMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

void showCriticalBox(const QString& title, const QString& text)
{
    QMessageBox::critical(nullptr, title, text, QMessageBox::Ok);
}

void closeSplashWindow(QObject* splash)
{
    if (splash)
        QMetaObject::invokeMethod(splash, "closeWindow");
}

// Shows the splash window centred on the available area of its screen.
void showSplash(QObject* splash)
{
    if (!splash)
        return;
    auto* window = qobject_cast<QWindow*>(splash);
    if (!window) {
        splash->setProperty("visible", true);
        return;
    }
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        window->setPosition(area.x() + (area.width() - window->width()) / 2,
                            area.y() + (area.height() - window->height()) / 2);
    }
    window->show();
}

// Runs the start-up configuration load on the pool while this thread keeps
// processing events.
bool loadStartupDocument(const QString& domain)
{
    SystemVars* systemVars = SystemVars::GetInstance();
    QFutureWatcher<bool> loading;
    QEventLoop waiting;
    QObject::connect(&loading, &QFutureWatcher<bool>::finished, &waiting, &QEventLoop::quit);
    loading.setFuture(
        QtConcurrent::run([systemVars, domain] { return systemVars->Load(domain, Enums::AppTypes::Quorvex, false); }));
    if (!loading.isFinished())
        waiting.exec();
    return loading.result();
}

} // namespace

ManagerStartup::Arguments ManagerStartup::parseArguments(const QStringList& arguments)
{
    Arguments parsed;
    for (const QString& argument : arguments) {
        qDebug().noquote() << argument;
        if (argument.startsWith(QLatin1String(SkipResourceCheckWord)))
            parsed.skipResourceCheck = true;
        if (argument.startsWith(QLatin1String(AutomationPrefix)))
            parsed.automationFile = argument.mid(int(qstrlen(AutomationPrefix)));
    }
    return parsed;
}

QString ManagerStartup::serviceDomain(const QString& programFolder)
{
    QFile file(programFolder + QLatin1Char('/') + FileSystemUtil::ConfigFileName);
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonValue domain = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("domain"));
        if (domain.isString())
            return domain.toString();
    }
    return ServiceSettings::value(ServiceSettings::DefaultDomain);
}

QString ManagerStartup::sessionVersion(bool cloudSession)
{
    return (cloudSession ? QStringLiteral("C") : QStringLiteral("D")) + QLatin1String(QuorvexVersion::Number);
}

bool ManagerStartup::resourcesSufficient(int cores, quint64 memoryMb)
{
    if (memoryMb == 0)
        memoryMb = AssumedMemoryMb;
    return cores >= MinimumCores && memoryMb >= MinimumMemoryMb;
}

QString ManagerStartup::instanceLockFolder(const QProcessEnvironment& environment, const QString& applicationData)
{
    // Another user's runtime folder (kept by "sudo -E", for one) is no place of ours.
    const QByteArray runtime = QFile::encodeName(environment.value(QStringLiteral("XDG_RUNTIME_DIR")));
    struct stat info
    {
    };
    if (runtime.startsWith('/') && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::geteuid() && ::access(runtime.constData(), W_OK | X_OK) == 0)
        return QFile::decodeName(runtime);
    return applicationData;
}

bool ManagerStartup::takeInstanceLock(QLockFile& lock)
{
    bool unreadable = false;
    const bool taken = ProcessLock::take(lock, &unreadable);
    if (unreadable)
        qWarning().noquote() << "Taking over an unreadable single-instance lock" << lock.fileName();
    return taken;
}

QString ManagerStartup::resourcesMessage(int cores, quint64 memoryMb)
{
    return QCoreApplication::translate("Main", "Dear User, a minimum of 8GB ram and 4 cores are required to run this "
                                               "Application. Your actual resources are: %2 GB ram and %1 cores.")
        .arg(cores)
        .arg(memoryMb / 1024);
}

int ManagerStartup::run(int argc, char* argv[])
{
    SessionEndSignals::noteStartDispositions();
    // Cases, logs and settings are the user's alone, and so is what every child writes.
    PrivateFiles::restrictProcess();
    // The environment is read once, before any thread starts; its secrets then
    // live in memory only, and no child (web-engine helpers included) inherits them.
    const QProcessEnvironment started = QProcessEnvironment::systemEnvironment();
    SessionEnvironment launch = SessionEnvironment::readFrom(started);
    launch.takeSecrets(SessionEnvironment::secretsIn(started));
    SessionSecrets::removeFromEnvironment();

    if (CrashReporter::isMonitorInvocation(argc, argv)) {
        QCoreApplication monitor(argc, argv);
        return CrashReporter::runMonitor(argc, argv);
    }

    QtWebEngineQuick::initialize();
    QApplication application(argc, argv);
    const QString programFolder = QCoreApplication::applicationDirPath();
    QDir::setCurrent(programFolder);

    // One case manager per user at a time (the temporary folder is every
    // user's); a lock left by a process that died is taken over.
    const QString domain = serviceDomain(programFolder);
    const QString applicationData = QDir::homePath() + QLatin1Char('/') + domain;
    const QString lockFolder = instanceLockFolder(started, applicationData);
    QDir().mkpath(lockFolder);
    QLockFile instanceLock(lockFolder + QLatin1Char('/') + QLatin1String(LockFileName));
    instanceLock.setStaleLockTime(0);
    if (!takeInstanceLock(instanceLock)) {
        showCriticalBox(QCoreApplication::translate("Main", "Attention"),
                        QCoreApplication::translate("Main", "Only one instance allowed"));
        qDebug() << "exiting only one instance allowed";
        return SecondInstanceExitCode;
    }

    initializeForensicsLibrary();
    initializeLibrary();

    SystemVars* systemVars = SystemVars::GetInstance();
    FileSystemUtil::UserDataDir = QDir::homePath();
    FileSystemUtil::AppDataDir = applicationData;
    // A folder that an earlier version made with the modes of its umask.
    PrivateFiles::makeOwnerOnly(applicationData);
    CrashReporter::initialize(FileSystemUtil::AppDataDir, QLatin1String(RoleWord),
                              QLatin1String(QuorvexVersion::Number), QString(), true);
    Configuration::initLanguage();

    const QString version = sessionVersion(systemVars->isCloudSession);
    auto session = QSharedPointer<SessionInfo>::create(version, QLatin1String(QuorvexVersion::ReleaseDate));
    // Who the investigator is comes with the environment the workspace starts the program with.
    session->readIdentity(launch);

    // The program's texts, the core library's and the forensics library's (its
    // updater's status shows in the settings window); a right-to-left language
    // mirrors the windows.
    const InterfaceTranslators translators(systemVars->language,
                                           {QLatin1String(Catalogues::CaseManager), QLatin1String(Catalogues::Library),
                                            QLatin1String(Catalogues::ForensicsLibrary)});
    QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(systemVars->language));
    WidgetDialogStyle::apply();
    QuickDialogButtons::apply();
    FileDialogDirections::applyForLayoutDirection();
    FileDialogFolders::watch();

    ControlTypes::registerTypes();

    QQmlApplicationEngine engine;
    FileDialogValues::apply(&engine);
    engine.rootContext()->setContextProperty(
        QStringLiteral("loader"),
        QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("loader.gif"))).toString());
    engine.rootContext()->setContextProperty(
        QStringLiteral("splash"),
        QUrl::fromLocalFile(QDir::current().filePath(QStringLiteral("splash.gif"))).toString());
    engine.load(QUrl(QStringLiteral("qrc:/SpinnerWindow.qml")));
    QPointer<QObject> splash = engine.rootObjects().value(0);
    showSplash(splash);

    // The log first: the check's line goes to it, as every later line does.
    // A person who started the program from a terminal reads there only what
    // went wrong; the log file holds every line.
    MessageLog::Policy logPolicy;
    logPolicy.leastEchoedLevel = QtCriticalMsg;
    MessageLog::setPolicy(logPolicy);
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QStringLiteral("/log"), QStringLiteral("-main-log.txt"));
    qInstallMessageHandler(managerMessageHandler);
    writeApplicationStartupRecord(QLatin1String(RoleWord));

    if (!NetworkUtil::CheckInternetConnection()) {
        showCriticalBox(QCoreApplication::translate("Main", "Error"),
                        QCoreApplication::translate("Main", "No Internet Connection"));
        return NoInternetExitCode;
    }

    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));
    const QString engineFolder = QDir::homePath() + QStringLiteral("/Qt");
    QQuickWebEngineProfile::defaultProfile()->setCachePath(engineFolder);
    QQuickWebEngineProfile::defaultProfile()->setPersistentStoragePath(engineFolder);

    const bool loaded = loadStartupDocument(domain);
    auto configuration = QSharedPointer<Configuration>::create(nullptr);
    if (!loaded) {
        closeSplashWindow(splash);
        showCriticalBox(QCoreApplication::translate("Main", "Error"), systemVars->loadError);
        return StartupDocumentExitCode;
    }

    auto telemetry = QSharedPointer<Telemetry>::create(
        true, Hash::FileChecksum(programFolder + QStringLiteral("/quorvex.exe"), QCryptographicHash::Sha256),
        Hash::FileChecksum(programFolder + QStringLiteral("/browser.exe"), QCryptographicHash::Sha256), QString(),
        version, QString::fromUtf8(QSysInfo::machineUniqueId()), QString());
    telemetry->send(Enums::TelemetryActionTypes::Start, QString(), QString(), true);

    int result = 0;
    try {
        int cores = QThread::idealThreadCount();
        quint64 memoryMb = Util::totalRAM();
        const Arguments arguments = parseArguments(QCoreApplication::arguments());
        if (arguments.skipResourceCheck) {
            cores = AssumedCores;
            memoryMb = AssumedMemoryMb;
        }
        qDebug().noquote() << arguments.automationFile;
        qDebug().noquote() << QStringLiteral("cores: ") + QString::number(cores);
        qDebug().noquote() << QStringLiteral("ram: ") + QString::number(memoryMb);
        if (memoryMb == 0)
            memoryMb = AssumedMemoryMb;

        if (!systemVars->isCloudSession && !resourcesSufficient(cores, memoryMb)) {
            closeSplashWindow(splash);
            const QString message = resourcesMessage(cores, memoryMb);
            showCriticalBox(QCoreApplication::translate("Main", "Attention"), message);
            qDebug().noquote() << message;
            telemetry->send(Enums::TelemetryActionTypes::Close, message, QString(), true);
            return InsufficientResourcesExitCode;
        }

        // Before the controller: its construction already lists the cases and
        // resolves interrupted closures, whose audit records go to the log.
        MessageLog::setLogging(configuration->logEnabled());
        auto* controller = new KalventController(telemetry.data(), &engine, session, configuration.data(),
                                                 arguments.automationFile, nullptr);

        if (!controller->mainWindowObject()) {
            // Nothing on screen would let the user end the program.
            delete controller;
            telemetry->send(Enums::TelemetryActionTypes::Close, QString(), QString(), false);
            return MainWindowMissingExitCode;
        }

        // A logout's or shutdown's signal ends the program as its window's close
        // does: what runs is ended and sealed first.
        SessionEndSignals endSignals;
        QString signalError;
        if (!endSignals.install(&signalError))
            qCritical().noquote() << "The case manager cannot end in order on a signal from outside:" << signalError;
        QObject::connect(&endSignals, &SessionEndSignals::received, controller,
                         [controller](int signal) { controller->endFromOutside(SessionEndSignals::name(signal)); });

        const QString applicationData = FileSystemUtil::AppDataDir;
        const QUrl contentBase(systemVars->contentServer);
        auto* consentUpdater = new CookieConsentUpdater(
            ConsentRulePackage::Directories{applicationData + QStringLiteral("/cookie-consent"),
                                            programFolder + QStringLiteral("/cookie-consent"),
                                            ConsentRulePackage::runtimeLibrary(programFolder)},
            contentBase, nullptr, nullptr, UpdaterTimeoutMs);
        QTimer::singleShot(0, consentUpdater, &CookieConsentUpdater::start);
        auto* socialUpdater = new SocialMetadataUpdater(
            SocialMetadataPackage::Directories{applicationData + QStringLiteral("/social-metadata"),
                                               programFolder + QStringLiteral("/social-metadata"),
                                               SocialMetadataPackage::runtimeLibrary(programFolder)},
            contentBase, nullptr, nullptr, UpdaterTimeoutMs);
        QTimer::singleShot(0, socialUpdater, &SocialMetadataUpdater::start);

        result = QApplication::exec();
        delete controller;
    } catch (...) {
        telemetry->send(Enums::TelemetryActionTypes::AppCrash, QString(), QStringLiteral("Unhandled exception"), false);
        result = UnhandledExceptionExitCode;
    }

    telemetry->send(Enums::TelemetryActionTypes::Close, QString(), QString(), false);
    return result;
}

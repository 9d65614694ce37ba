/*
 * Brings the browser process from its command line to a running event loop and returns the exit
 * code. run first branches off the crash monitor, then calls runStartup inside an exception
 * barrier. runStartup works in a strict order: paths and logging, session and configuration,
 * engine arguments, the application object, the network route, the endpoint check, the
 * acquisition's folders and finally the session runner. Each stage relies on values set by earlier
 * ones, and a failed stage returns its code at once. A review skips the endpoint check and the
 * start-up handshake.
 */
#include "browser/startup/BrowserStartup.h"

#include "browser/logging/BrowserLogCategories.h"
#include "browser/webengine/WebEngineLayer.h"

#include "browser/startup/AcquisitionStartupClient.h"
#include "browser/startup/CommandLineModes.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/EngineArguments.h"
#include "browser/startup/I2pSession.h"
#include "browser/startup/KalventI2P.h"
#include "browser/startup/SessionRunner.h"
#include "browser/startup/SessionSecrets.h"
#include "browser/startup/StartupAttempt.h"
#include "browser/startup/StartupEndpointCheck.h"
#include "browser/startup/WebAcquisitionWindow.h"
#include "core/library/Library.h"
#include "core/library/Version.h"
#include "core/logging/LogCategories.h"
#include "core/logging/MessageLog.h"
#include "core/network/NetworkUtil.h"
#include "core/objects/Proxy.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "forensics/library/ForensicsLibrary.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QQmlApplicationEngine>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTranslator>
#include <QWebEngineProfile>
#include <QWindow>
#include <QtWebEngineQuick>

#include <exception>
#include <memory>

namespace {

const QString Role = QStringLiteral("quorvex-browser");

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

// The link in /proc names the running executable whatever the working directory or the way it was
// started. The first argument is only the fallback, as a caller may pass anything there.
QString programFolder(const char* firstArgument)
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(firstArgument)).absolutePath();
}

// Index of the start-up window's screen: 0 when absent, not a number or out of range.
int startupScreenIndex(const QProcessEnvironment& environment)
{
    // With two screens, "1" selects the second, while "2", "-1" and "x" all give 0.
    bool ok = false;
    const int index = environment.value(QStringLiteral("VELMO_SCREEN")).toInt(&ok, 10);
    return ok && index >= 0 && index < QGuiApplication::screens().size() ? index : 0;
}

std::shared_ptr<Proxy> torRoute()
{
    // The case manager may name its Tor client's port; 9050 otherwise.
    bool numeric = false;
    // "70000" converts but lies above 65535, and "-1" does not convert to an unsigned number; both
    // end at 9050, as does "0".
    const uint port = qEnvironmentVariable("VELMO_TOR_PORT").toUInt(&numeric, 10);
    auto route =
        std::make_shared<Proxy>(QStringLiteral("127.0.0.1"),
                                numeric && port > 0 && port <= 65535 ? QString::number(port) : QStringLiteral("9050"));
    route->setEnabled(true);
    route->setType(QStringLiteral("SOCKS"));
    return route;
}

// Runs the whole start-up and then the event loop. Locals are destroyed in reverse order, so the
// runner goes before the engine pointer, the I2P session, the route and the application object it
// was built on.
int runStartup(int argc, char* argv[], const QElapsedTimer& clock, const QProcessEnvironment& environment)
{
    // Library resources.
    initializeLibrary();
    initializeForensicsLibrary();
    SystemVars* vars = SystemVars::GetInstance();

    QString domain = environment.value(QStringLiteral("VELMO_DOMAIN_NAME"));
    // Tests for presence rather than for an empty value: a variable that is set but empty is kept
    // as it is, and only an absent one takes the default domain.
    if (!environment.contains(QStringLiteral("VELMO_DOMAIN_NAME")))
        domain = ServiceSettings::value(ServiceSettings::DefaultDomain);
    FileSystemUtil::UserDataDir = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    FileSystemUtil::AppDataDir = FileSystemUtil::UserDataDir + QLatin1Char('/') + domain;
    vars->domain = domain; // user files (I2P runtime, outproxy setting) lie below it before the brand data loads
    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));

    MessageLog::setPolicy(browserLogPolicy());
    // The log is opened before the message handler is installed, so the first messages routed to
    // it do not come ahead of the file. The path depends on AppDataDir, set just above.
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QStringLiteral("/log"), QStringLiteral("-browser-log.txt"));
    qInstallMessageHandler(MessageHandlerImpl);
    writeApplicationStartupRecord(Role);

    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));
    auto config = std::make_shared<Configuration>();
    MessageLog::setLogging(config->logEnabled());

    const bool cloud = vars->isCloudSession;
    // The letter tells a cloud session from a desktop one: version 1.2 would become "C1.2" or
    // "D1.2".
    const QString sessionVersion = QLatin1String(cloud ? "C" : "D") + QLatin1String(QuorvexVersion::Number);
    QSharedPointer<SessionInfo> session(new SessionInfo(sessionVersion, QLatin1String(QuorvexVersion::ReleaseDate)));
    qDebug() << "IsKasm" << (cloud ? "true" : "false");
    session->readFromSession();
    // Read once; no child process may inherit them.
    SessionSecrets::removeFromEnvironment();
    // This flag steers much of what follows: a review shows an existing acquisition, so it records
    // nothing and performs no endpoint check.
    const bool review = session->isAcquisitionReview();

    bool i2p = false;
    QString outproxy;
    if (!cloud) {
        // On the desktop only the exact value "1" turns I2P on; "true" does not. An outproxy alone
        // has no effect there.
        i2p = environment.value(QStringLiteral("QUORVEX_I2P")) == QLatin1String("1");
        outproxy = environment.value(QStringLiteral("QUORVEX_I2P_OUTPROXY"));
    } else {
        const CloudI2pRoute route = CloudI2pRoute::fromLaunch(SessionInfo::getKasmConfig(), review);
        if (!route.error.isEmpty()) {
            qCCritical(applicationStartupLog).noquote() << route.error;
            return BrowserStartup::Failure;
        }
        outproxy = route.outproxy;
        // In a cloud session there is no separate switch: I2P is on exactly when the launch
        // configuration yields an outproxy.
        i2p = !outproxy.isEmpty();
    }
    config->setI2pEnabled(i2p);
    // Checked before anything is created or started. The route selection further down tests I2P
    // first, so without this check a conflicting Tor or automation setting would be silently
    // passed over.
    if (i2p && (review || config->isMobile() || config->isMail() || config->isScreenCapture() || config->torEnabled() ||
                config->automated())) {
        qCritical() << "I2P requires a non-automated web acquisition without Tor.";
        return BrowserStartup::Failure;
    }

    // This first storage serves only to work out paths, which the engine arguments and the crash
    // reporter need before the acquisition may be created. It is replaced once the endpoint check
    // has passed.
    auto storage = std::make_shared<Storage>(session.get(), config->dataFolder(), false);

    QFile configFile(FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName + QLatin1Char('/') +
                     FileSystemUtil::ConfigFileName);
    if (!configFile.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return BrowserStartup::ConfigurationMissing;
    }
    // Only a file that cannot be opened stops the start-up. Malformed JSON, or a missing
    // "configuration" object, gives an empty object and the start-up goes on with that.
    const QJsonObject configuration =
        QJsonDocument::fromJson(configFile.readAll()).object().value(QStringLiteral("configuration")).toObject();
    configFile.close();

    // PulseAudio clients read these variables as stream properties, so they are set before the
    // engine starts processes that inherit them.
    qputenv("PULSE_PROP_application.name", "Quorvex Browser");
    qputenv("PULSE_PROP_application.process.binary", "quorvex-browser");
    qputenv("PULSE_PROP_media.role", "browser");

    const bool netLog = config->chromiumNetLog() && !review;
    const QStringList engineArguments =
        ChromiumStartupArguments::arguments() +
        ChromiumNetLogOptions::arguments(config->chromiumNetLog(), review, storage->ArtifactsBrowserNetLog());
    // The application object keeps pointers into these bytes for its whole life.
    static QList<QByteArray> argumentBytes;
    static std::vector<char*> argumentPointers;
    argumentBytes.clear();
    argumentPointers.clear();
    for (const QString& argument : engineArguments)
        argumentBytes.append(argument.toUtf8());
    // The loop takes non-const references so that data() points into the list's own buffers. From
    // here on the list must not be changed, or the pointers handed to the application could
    // dangle.
    for (QByteArray& bytes : argumentBytes)
        argumentPointers.push_back(bytes.data());
    // The argument vector ends with a null pointer by convention, and the count leaves it out:
    // three arguments make four pointers and a count of 3.
    argumentPointers.push_back(nullptr);
    int engineArgumentCount = int(argumentBytes.size());

    // The capture layer reaches the engine over its DevTools endpoint on loopback.
    WebEngineLayer::prepareEngineStart();
    // Qt requires this call before the application object is constructed, and the DevTools
    // preparation likewise has to precede the engine's start.
    QtWebEngineQuick::initialize();
    QApplication app(engineArgumentCount, argumentPointers.data());

    CrashReporter::initialize(FileSystemUtil::AppDataDir, Role, QLatin1String(QuorvexVersion::Number),
                              storage->AcquisitionDirecotry(), true);

    // installTranslator keeps only a pointer, so the translators are locals of this function and
    // stay valid until the event loop has returned.
    QTranslator browserTranslator;
    QTranslator libraryTranslator;
    QTranslator forensicsTranslator;
    const QString language = vars->language;
    (void)browserTranslator.load(QStringLiteral(":/translations/quorvex_browser_") + language + QStringLiteral(".qm"));
    (void)libraryTranslator.load(QStringLiteral(":/translations/lib_") + language + QStringLiteral(".qm"));
    (void)forensicsTranslator.load(QStringLiteral(":/translations/forensics_lib_") + language + QStringLiteral(".qm"));
    // Qt searches the translator installed last first, so a text present in several files comes
    // from the forensics one, then the library's, then the browser's. A file that failed to load
    // leaves its texts untranslated.
    QCoreApplication::installTranslator(&browserTranslator);
    QCoreApplication::installTranslator(&libraryTranslator);
    QCoreApplication::installTranslator(&forensicsTranslator);

    if (review)
        vars->Load(domain, Enums::AppTypes::Quorvex, false);

    // Exactly one route is chosen, in the order I2P, cloud, automation, Tor, configuration file.
    // An earlier match hides the later ones: an automated desktop run takes the automation file's
    // proxy even when Tor is enabled.
    std::shared_ptr<Proxy> route;
    std::unique_ptr<I2pSession> i2pSession;
    if (i2p) {
        // The session provides the local relay the route points to, so it is held until this
        // function ends, event loop included.
        i2pSession = std::make_unique<I2pSession>(nullptr, outproxy);
        const QNetworkProxy relay = i2pSession->proxy();
        route = std::make_shared<Proxy>(relay.hostName(), QString::number(relay.port()));
        route->setType(QStringLiteral("HTTP"));
    } else if (cloud) {
        route = std::make_shared<Proxy>(SessionInfo::getKasmConfig().value(QStringLiteral("proxy")).toObject());
    } else if (config->automated()) {
        // An automation file that is unreadable or not JSON yields an empty proxy object, not an
        // error.
        const QJsonObject automation =
            QJsonDocument::fromJson(FileSystemUtil::readFile(config->automationFile())).object();
        route = std::make_shared<Proxy>(automation.value(QStringLiteral("proxy")).toObject());
    } else if (config->torEnabled()) {
        route = torRoute();
    } else {
        route = std::make_shared<Proxy>(configuration.value(QStringLiteral("proxy")).toObject());
    }
    // Applied ahead of the endpoint check, so that the check starts with the chosen route in
    // place.
    NetworkUtil::SetProxy(route.get(), false);

    // Declared outside the block because the start-up window's engine is later handed to the
    // runner. It stays null when no window was shown.
    std::unique_ptr<QQmlApplicationEngine> engine;
    if (!review) {
        const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
        // Closing the start-up window must not end the application while the check is still
        // running. The guard restores the earlier setting on each way out of the block.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        const auto restoreQuit = qScopeGuard(
            [quitOnLastWindowClosed] { QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed); });
        StartupEndpointCheck::Cancellation cancellation;

        QWindow* window = nullptr;
        QMetaObject::Connection windowHidden;
        // The window is only for a desktop web acquisition that goes through some proxy. A direct
        // connection, or an automated, mobile, mail or screen capture run, goes through the same
        // check without a window.
        const bool showWindow = !cloud && !config->automated() && !config->isMobile() && !config->isMail() &&
                                !config->isScreenCapture() && (i2p || config->torEnabled() || route->enabled());
        if (showWindow) {
            engine = std::make_unique<QQmlApplicationEngine>();
            const QString label = i2p                                      ? QStringLiteral("I2P")
                                  : config->torEnabled()                   ? QStringLiteral("Tor")
                                  : route->type() == QLatin1String("HTTP") ? QStringLiteral("HTTP")
                                                                           : QStringLiteral("SOCKS5");
            window = WebAcquisitionWindow::getOrCreate(engine.get(), startupScreenIndex(environment), label);
            if (!window) {
                qCCritical(applicationStartupLog) << "Cannot load the proxy startup window.";
                return BrowserStartup::Cancelled;
            }
            windowHidden = StartupAttempt::cancelWhenHidden(window, &cancellation);
            window->requestActivate();
        }
        // Guards run in reverse order of declaration, so the window's connection is dropped before
        // the cancellation object it points to is destroyed. Hiding the window later then touches
        // nothing here.
        const auto dropWindowConnection = qScopeGuard([&windowHidden] { QObject::disconnect(windowHidden); });

        StartupAttempt attempt(window, i2pSession.get(), &cancellation, domain,
                               StartupAttempt::configurationUrl(domain));
        const std::optional<StartupEndpointCheck::Result> result = StartupEndpointCheck::runWithRetry(
            [&attempt] { return attempt.run(); }, [&attempt](const QString& error) { return attempt.retry(error); });
        // The flag is tested beside the result because the window can be hidden just as an attempt
        // succeeds; the cancellation wins then.
        if (!result || cancellation.cancelRequested) {
            qCInfo(applicationStartupLog) << "Acquisition cancelled before startup.";
            return BrowserStartup::Cancelled;
        }
        // From here the outcome is reported to the manager, so the window no longer offers to
        // cancel.
        if (window)
            window->setProperty("canCancel", false);

        const QJsonObject location = result->location;
        // The location must be stored on the route before the exchange below, since the ready
        // message reads its country and public address back from it.
        route->setLocationData(QString::fromUtf8(QJsonDocument(location).toJson(QJsonDocument::Compact)));
        route->setPublicIP(location.value(QStringLiteral("ip")).toString());
        route->setCountry(location.value(QStringLiteral("ciso2")).toString());
        emit route->exitNodeAcquired(true);

        QString error;
        // With the variable unset the name is empty and the exchange succeeds without contacting
        // anyone, which lets the browser run on its own. Otherwise the manager has ten seconds in
        // total to answer.
        const QString server = qEnvironmentVariable(AcquisitionStartupProtocol::ServerEnvironmentVariable);
        if (!AcquisitionStartupClient::exchange(
                server, AcquisitionStartupProtocol::readyMessage(route->country(), route->publicIP()), &error, 10000)) {
            qCCritical(applicationStartupLog).noquote() << error;
            return BrowserStartup::Failure;
        }
        qCInfo(applicationStartupLog) << "Acquisition startup services ready.";
    }

    const QString firebird = environment.value(QStringLiteral("FIREBIRD"));
    const QString plugin = firebird + QStringLiteral("/plugins/udr/libftsudr.so");
    // A missing plugin is only reported and does not stop the acquisition.
    if (firebird.isEmpty() || !QFileInfo::exists(plugin))
        qWarning().noquote() << "Bundled Firebird Lucene UDR is unavailable" << QStringLiteral("\"%1\"").arg(plugin);

    // The acquisition's folders exist only from here on; a review creates
    // nothing inside the acquisition it shows.
    storage = std::make_shared<Storage>(session.get(), config->dataFolder(), !review);

    if (netLog) {
        const QString path = storage->ArtifactsBrowserNetLog();
        // An existing file stops the start-up instead of being overwritten, as it would belong to
        // an earlier recording.
        if (!QDir().mkpath(storage->ArtifactsNetworkDirecotry()) || QFileInfo::exists(path)) {
            qCCritical(applicationStartupLog).noquote()
                << "Cannot start Chromium NetLog: directory unavailable or file already exists"
                << QStringLiteral("\"%1\"").arg(path);
            return BrowserStartup::Failure;
        }
        qCInfo(applicationStartupLog).noquote()
            << "Chromium NetLog requested; capture mode: IncludeSensitive" << QStringLiteral("\"%1\"").arg(path);
    }

    // Chromium writes TLS session keys to the file this variable names. A review removes even an
    // inherited value so that no keys are recorded, and an acquisition sets it before the engine
    // loads pages.
    if (review)
        qunsetenv("SSLKEYLOGFILE");
    else
        qputenv("SSLKEYLOGFILE", QFile::encodeName(storage->ArtifactsBrowserSSLLog()));

    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    // Cache and persistent storage share one folder below the user's home, outside the domain
    // folder, so sessions of different domains use the same one.
    const QString engineFolder = FileSystemUtil::UserDataDir + QStringLiteral("/Qt");
    profile->setCachePath(engineFolder);
    profile->setPersistentStoragePath(engineFolder);

    // These are the arguments the process was started with, not the engine's list given to the
    // application object.
    QStringList processArguments;
    for (int i = 0; i < argc; ++i)
        processArguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLineModes::apply(processArguments, environment, *config);

    // The runner takes over the engine, so the local pointer is null afterwards. The route is
    // passed as a bare pointer and stays valid because its shared owner was declared earlier and
    // is destroyed later.
    SessionRunner runner(session, storage, config, route.get(), std::move(engine));

    // The elapsed time counts from run(), so it includes the endpoint check and any time spent
    // retrying it.
    writeJsonRecord(browserStartupLog, {{QStringLiteral("event"), QStringLiteral("browser_startup")},
                                        {QStringLiteral("stage"), QStringLiteral("environment-ready")},
                                        {QStringLiteral("pid"), QCoreApplication::applicationPid()},
                                        {QStringLiteral("elapsed_ms"), clock.elapsed()},
                                        {QStringLiteral("acquisition"), session->acquisitionId()},
                                        {QStringLiteral("review"), review},
                                        {QStringLiteral("dns_mode"), 0},
                                        {QStringLiteral("dns_template_count"), 0},
                                        {QStringLiteral("proxy_type"), int(QNetworkProxy::applicationProxy().type())},
                                        {QStringLiteral("network_recording_enabled"), config->networkTrafficEnabled()},
                                        {QStringLiteral("video_recording_enabled"), config->isVideoEnabled()},
                                        {QStringLiteral("har_recording_enabled"), config->applicationNetworkHar()},
                                        {QStringLiteral("netlog_recording_enabled"), netLog},
                                        {QStringLiteral("interceptor_configured"), true}});
    // A session that cannot be created ends the process before the event loop is entered.
    if (!runner.newSession(MessageLog::isLogging()))
        return BrowserStartup::Failure;

    const int code = QApplication::exec();
    qDebug().noquote() << QStringLiteral("exit code %1").arg(code);
    return code;
}

} // namespace

int BrowserStartup::run(int argc, char* argv[])
{
    // Decided before anything else, so a monitor process changes no folder, opens no log and needs
    // only a core application.
    if (CrashReporter::isMonitorInvocation(argc, argv)) {
        QCoreApplication monitor(argc, argv);
        return CrashReporter::runMonitor(argc, argv);
    }
    QElapsedTimer clock;
    clock.start();
    // Relative paths used from here on resolve against the program's folder instead of the
    // caller's.
    QDir::setCurrent(programFolder(argc > 0 ? argv[0] : ""));
    // A copy taken at the start: variables set or removed later in the start-up do not change what
    // is read from it.
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The event loop runs inside this barrier too, so an exception that leaves runStartup at any
    // stage is logged and becomes the Failure code instead of terminating the process.
    try {
        return runStartup(argc, argv, clock, environment);
    } catch (const std::exception& exception) {
        qCritical().noquote() << "Fatal browser initialization error:" << exception.what();
    } catch (...) {
        qCritical() << "Handling unknown exception not caught in slot.";
    }
    return Failure;
}

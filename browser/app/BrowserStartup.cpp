#include "browser/app/BrowserStartup.h"

#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/Kalvent.h"
#include "browser/logging/BrowserLogCategories.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/recording/RecordingMarkTexts.h"
#include "browser/webengine/WebEngineGlobalSettings.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "browser/webengine/WebEngineViewExtension.h"

#include "browser/startup/AcquisitionStartupClient.h"
#include "browser/startup/CommandLineModes.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/EngineArguments.h"
#include "browser/startup/I2pSession.h"
#include "browser/startup/KalventI2P.h"
#include "browser/startup/ManagerSessionChannel.h"
#include "browser/startup/StartupAttempt.h"
#include "browser/startup/StartupEndpointCheck.h"
#include "browser/startup/WebAcquisitionWindow.h"
#include "core/firebird/FirebirdEmbedded.h"
#include "core/library/Catalogues.h"
#include "core/library/Library.h"
#include "core/library/SessionVariables.h"
#include "core/library/Version.h"
#include "core/logging/LogCategories.h"
#include "core/logging/MessageLog.h"
#include "core/network/NetworkUtil.h"
#include "core/objects/Proxy.h"
#include "core/process/PrivateFiles.h"
#include "core/process/SaveFolder.h"
#include "core/process/SecretHandover.h"
#include "core/process/SessionSecrets.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/InterfaceTranslators.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/sealing/Telemetry.h"
#include "core/services/ServiceSettings.h"
#include "forensics/library/ForensicsLibrary.h"
#include "forensics/tools/Video.h"
#include "shared/interfacetext/FileDialogDirections.h"
#include "shared/interfacetext/FileDialogFolders.h"
#include "shared/interfacetext/QuickDialogButtons.h"
#include "shared/interfacetext/WidgetDialogStyle.h"
#include "shared/programend/SessionEndSignals.h"
#include "shared/startupchannel/AcquisitionStartupProtocol.h"
#include "shared/systemguard/AcquisitionSystemGuard.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QQmlApplicationEngine>
#include <QQuickWebEngineProfile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWindow>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <exception>
#include <memory>
#include <optional>

namespace {

const QString Role = QStringLiteral("quorvex-browser");
constexpr quint16 DefaultTorPort = 9050;

void MessageHandlerImpl(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    MessageLog::handle(type, context, message);
}

QString programFolder(const char* firstArgument)
{
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (!executable.isEmpty())
        return QFileInfo(executable).absolutePath();
    return QFileInfo(QString::fromLocal8Bit(firstArgument)).absolutePath();
}

// One run of the start-up sequence in its named steps: environment,
// configuration, route, handshake (acquisition role only) and session. A step
// either goes on (no value) or ends the process with its exit code. Members are
// released in reverse order: the application object after the QML engine, the
// I2P session and the translators.
class StartupSequence
{
public:
    StartupSequence(int argc, char* argv[], const QElapsedTimer& clock, const QProcessEnvironment& environment)
        : m_argc(argc), m_argv(argv), m_clock(clock), m_environment(environment)
    {}

    int run()
    {
        if (const std::optional<int> code = readEnvironment())
            return *code;
        if (const std::optional<int> code = configure())
            return *code;
        chooseRoute();
        if (!m_review) {
            if (const std::optional<int> code = handshake())
                return *code;
        }
        return runSession();
    }

private:
    std::optional<int> readEnvironment();
    std::optional<int> configure();
    std::optional<int> decideI2p();
    std::optional<int> readConfigurationFile();
    void startEngine();
    void chooseRoute();
    std::optional<int> handshake();
    int runSession();
    int startupScreenIndex() const;

    const int m_argc;
    char** const m_argv;
    const QElapsedTimer& m_clock;
    const QProcessEnvironment m_environment; // snapshot of the process start

    SessionEnvironment m_launch; // the session as the case manager handed it over
    QString m_domain;
    bool m_cloud = false;
    bool m_review = false;
    bool m_i2p = false;
    bool m_netLog = false;
    QString m_outproxy;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Configuration> m_config;
    std::shared_ptr<Storage> m_storage;
    QJsonObject m_configuration; // the "configuration" object of "config.json"

    int m_engineArgumentCount = 0; // the application object keeps a reference
    std::unique_ptr<QApplication> m_application;
    std::unique_ptr<InterfaceTranslators> m_translators;
    std::shared_ptr<Proxy> m_route;
    std::unique_ptr<I2pSession> m_i2pSession;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    std::unique_ptr<ManagerSessionChannel> m_managerChannel; // the start-up connection, kept for the session
    // From the application object on: a signal that asks the program to end
    // during the start-up is kept and answered once the session can end.
    std::unique_ptr<SessionEndSignals> m_endSignals;
    int m_pendingEndSignal = 0;
};

// Environment: the session is read once, its secrets leave the environment, and
// the case and acquisition ids are checked before anything touches the disk.
std::optional<int> StartupSequence::readEnvironment()
{
    // Lines go to the standard error stream until the log file opens; debug and
    // info lines only once the configuration turns logging on.
    MessageLog::setPolicy(browserLogPolicy());
    qInstallMessageHandler(MessageHandlerImpl);

    // The session's secrets come over the secret hand-over of the case manager,
    // before anything could start a child that inherits its descriptor. Any in
    // our environment (set by hand) are zeroed there and not used, MAIL_PASSWORD
    // of a "MAIL=" start aside.
    SecretHandover::Received handed = SecretHandover::receive(SessionVariables::HandedSecrets);
    m_launch = SessionEnvironment::readFrom(m_environment);
    m_launch.takeSecrets(handed.secrets);
    SecretHandover::wipe(handed.secrets);
    for (const char* name : SessionVariables::HandedSecrets) {
        if (m_environment.contains(QLatin1String(name)))
            qCWarning(applicationStartupLog).noquote() << "Ignored" << name << "in the environment";
    }
    SessionSecrets::removeFromEnvironment();
    if (!handed.error.isEmpty()) {
        qCCritical(applicationStartupLog).noquote() << "Session secrets could not be read:" << handed.error;
        return BrowserStartup::Failure;
    }

    initializeLibrary();
    initializeForensicsLibrary();
    SystemVars* vars = SystemVars::GetInstance();
    m_cloud = vars->isCloudSession;
    m_domain = m_launch.has(SessionVariables::DomainName) ? m_launch.domainName
                                                          : ServiceSettings::value(ServiceSettings::DefaultDomain);
    FileSystemUtil::UserDataDir = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    FileSystemUtil::AppDataDir = FileSystemUtil::UserDataDir + QLatin1Char('/') + m_domain;
    vars->domain = m_domain; // user files (I2P runtime, outproxy setting) lie below it before the brand data loads

    const QString sessionVersion = QLatin1String(m_cloud ? "C" : "D") + QLatin1String(QuorvexVersion::Number);
    m_session.reset(new SessionInfo(sessionVersion, QLatin1String(QuorvexVersion::ReleaseDate)));
    m_session->readFromSession(m_launch);
    m_review = m_session->isAcquisitionReview();

    // The ids name the case and acquisition folders: no other text may.
    const QString identifierError = m_session->identifierError();
    if (!identifierError.isEmpty()) {
        qCCritical(applicationStartupLog).noquote() << identifierError;
        return BrowserStartup::InvalidSessionIdentifiers;
    }
    return std::nullopt;
}

// Configuration: the log file, the browser's configuration, the route decision,
// the session's storage, "config.json", the web engine and the translators.
std::optional<int> StartupSequence::configure()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VELMO"));
    MessageLog::openInFolder(FileSystemUtil::AppDataDir + QStringLiteral("/log"), QStringLiteral("-browser-log.txt"));
    writeApplicationStartupRecord(Role);

    m_config = std::make_shared<Configuration>(m_launch);
    MessageLog::setLogging(m_config->logEnabled());
    qDebug() << "IsKasm" << (m_cloud ? "true" : "false");

    if (const std::optional<int> code = decideI2p())
        return code;

    // The acquisition's folders are created only after the handshake.
    m_storage = std::make_shared<Storage>(m_session.get(), m_config->dataFolder(), false);
    // The engine makes the user's download folder, when it is missing, for the
    // first download, and its owner's alone: it is made here as a save dialog
    // makes it.
    SaveFolder::makeDownloadFolder();
    if (const std::optional<int> code = readConfigurationFile())
        return code;

    startEngine();

    CrashReporter::initialize(FileSystemUtil::AppDataDir, Role, QLatin1String(QuorvexVersion::Number),
                              m_storage->AcquisitionDirecotry(), true);

    const QString language = SystemVars::GetInstance()->language;
    m_translators = std::make_unique<InterfaceTranslators>(
        language, QStringList{QLatin1String(Catalogues::Browser), QLatin1String(Catalogues::Library),
                              QLatin1String(Catalogues::ForensicsLibrary)});
    QGuiApplication::setLayoutDirection(InterfaceTranslators::layoutDirection(language));
    // The review's save dialogs are Qt's widget dialogs, as the case manager's are.
    WidgetDialogStyle::apply();
    QuickDialogButtons::apply();
    FileDialogDirections::applyForLayoutDirection();
    FileDialogFolders::watch();

    if (m_review)
        SystemVars::GetInstance()->Load(m_domain, Enums::AppTypes::Quorvex, false);
    return std::nullopt;
}

std::optional<int> StartupSequence::decideI2p()
{
    if (!m_cloud) {
        m_i2p = m_launch.i2p;
        m_outproxy = m_launch.i2pOutproxy;
    } else {
        const CloudI2pRoute route = CloudI2pRoute::fromLaunch(SessionInfo::getKasmConfig(), m_review);
        if (!route.error.isEmpty()) {
            qCCritical(applicationStartupLog).noquote() << route.error;
            return BrowserStartup::Failure;
        }
        m_outproxy = route.outproxy;
        m_i2p = !m_outproxy.isEmpty();
    }
    m_config->setI2pEnabled(m_i2p);
    if (m_i2p && (m_review || m_config->isMobile() || m_config->isMail() || m_config->isScreenCapture() ||
                  m_config->torEnabled() || m_config->automated())) {
        qCritical() << "I2P requires a non-automated web acquisition without Tor.";
        return BrowserStartup::Failure;
    }
    return std::nullopt;
}

std::optional<int> StartupSequence::readConfigurationFile()
{
    QFile file(FileSystemUtil::AppDataDir + QLatin1Char('/') + FileSystemUtil::ConfigDirName + QLatin1Char('/') +
               FileSystemUtil::ConfigFileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCritical() << "Error config.json not found.";
        return BrowserStartup::ConfigurationMissing;
    }
    m_configuration =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("configuration")).toObject();
    return std::nullopt;
}

// The web engine reads its switches, the sound server's names and its DevTools
// endpoint at its start, which is the application object's.
void StartupSequence::startEngine()
{
    qputenv("PULSE_PROP_application.name", "Quorvex Browser");
    qputenv("PULSE_PROP_application.process.binary", "quorvex-browser");
    qputenv("PULSE_PROP_media.role", "browser");

    m_netLog = m_config->chromiumNetLog() && !m_review;
    const QStringList engineArguments =
        ChromiumStartupArguments::arguments() +
        ChromiumNetLogOptions::arguments(m_config->chromiumNetLog(), m_review, m_storage->ArtifactsBrowserNetLog());
    // The application object keeps pointers into these bytes for its whole life.
    static QList<QByteArray> argumentBytes;
    static std::vector<char*> argumentPointers;
    argumentBytes.clear();
    argumentPointers.clear();
    for (const QString& argument : engineArguments)
        argumentBytes.append(argument.toUtf8());
    for (QByteArray& bytes : argumentBytes)
        argumentPointers.push_back(bytes.data());
    argumentPointers.push_back(nullptr);
    m_engineArgumentCount = int(argumentBytes.size());

    // The capture layer reaches the engine over its DevTools endpoint on loopback.
    WebEngineLayer::prepareEngineStart();
    QtWebEngineQuick::initialize();
    m_application = std::make_unique<QApplication>(m_engineArgumentCount, argumentPointers.data());
    // The capture engine takes its page snapshots through the layer.
    WebEngineViewExtension::install();
    // A case manager asked to end right after its answer sends its signal
    // while this start-up still runs: it ends the session, not the process.
    m_endSignals = std::make_unique<SessionEndSignals>();
    QString signalError;
    if (!m_endSignals->install(&signalError))
        qCCritical(applicationStartupLog).noquote()
            << "The start-up cannot end in order on a signal from outside:" << signalError;
    QObject::connect(m_endSignals.get(), &SessionEndSignals::received, m_endSignals.get(), [this](int signal) {
        if (m_pendingEndSignal != 0)
            return;
        m_pendingEndSignal = signal;
        qCInfo(applicationStartupLog).noquote()
            << "Asked to end during the start-up:" << SessionEndSignals::name(signal);
    });
}

// Route: the first that applies of I2P, the cloud launch's proxy, the automation
// file's proxy, Tor and the configured proxy, installed for the application.
void StartupSequence::chooseRoute()
{
    if (m_i2p) {
        m_i2pSession = std::make_unique<I2pSession>(nullptr, m_outproxy);
        const QNetworkProxy relay = m_i2pSession->proxy();
        m_route = std::make_shared<Proxy>(relay.hostName(), QString::number(relay.port()));
        m_route->setType(QStringLiteral("HTTP"));
    } else if (m_cloud) {
        m_route = std::make_shared<Proxy>(SessionInfo::getKasmConfig().value(QStringLiteral("proxy")).toObject());
    } else if (m_config->automated()) {
        const QJsonObject automation =
            QJsonDocument::fromJson(FileSystemUtil::readFile(m_config->automationFile())).object();
        m_route = std::make_shared<Proxy>(automation.value(QStringLiteral("proxy")).toObject());
    } else if (m_config->torEnabled()) {
        // The case manager may name its Tor client's port.
        m_route = std::make_shared<Proxy>(QStringLiteral("127.0.0.1"),
                                          QString::number(m_launch.torPort.value_or(DefaultTorPort)));
        m_route->setEnabled(true);
        m_route->setType(QStringLiteral("SOCKS"));
    } else {
        m_route = std::make_shared<Proxy>(m_configuration.value(QStringLiteral("proxy")).toObject());
    }
    NetworkUtil::SetProxy(m_route.get(), false);
}

// Index of the start-up window's screen: 0 when absent, not a number or out of range.
int StartupSequence::startupScreenIndex() const
{
    const int index = m_launch.screen;
    return index >= 0 && index < QGuiApplication::screens().size() ? index : 0;
}

// Handshake: the start-up check proves the route and the maker's services, then
// the case manager confirms READY with CONTINUE.
std::optional<int> StartupSequence::handshake()
{
    const bool quitOnLastWindowClosed = QGuiApplication::quitOnLastWindowClosed();
    QGuiApplication::setQuitOnLastWindowClosed(false);
    const auto restoreQuit =
        qScopeGuard([quitOnLastWindowClosed] { QGuiApplication::setQuitOnLastWindowClosed(quitOnLastWindowClosed); });
    StartupEndpointCheck::Cancellation cancellation;

    QWindow* window = nullptr;
    QMetaObject::Connection windowHidden;
    const bool showWindow = !m_cloud && !m_config->automated() && !m_config->isMobile() && !m_config->isMail() &&
                            !m_config->isScreenCapture() && (m_i2p || m_config->torEnabled() || m_route->enabled());
    if (showWindow) {
        m_engine = std::make_unique<QQmlApplicationEngine>();
        const QString label = m_i2p                                      ? QStringLiteral("I2P")
                              : m_config->torEnabled()                   ? QStringLiteral("Tor")
                              : m_route->type() == QLatin1String("HTTP") ? QStringLiteral("HTTP")
                                                                         : QStringLiteral("SOCKS5");
        window = WebAcquisitionWindow::getOrCreate(m_engine.get(), startupScreenIndex(), label);
        if (!window) {
            qCCritical(applicationStartupLog) << "Cannot load the proxy startup window.";
            return BrowserStartup::Cancelled;
        }
        windowHidden = StartupAttempt::cancelWhenHidden(window, &cancellation);
        window->requestActivate();
    }
    const auto dropWindowConnection = qScopeGuard([&windowHidden] { QObject::disconnect(windowHidden); });

    // Asked to end before the case manager accepted the acquisition: nothing
    // was made that a session would have to seal.
    const QMetaObject::Connection endAsked =
        QObject::connect(m_endSignals.get(), &SessionEndSignals::received, &cancellation, [&cancellation] {
            if (!cancellation.cancelRequested)
                cancellation.cancel();
        });
    const auto dropEndConnection = qScopeGuard([&endAsked] { QObject::disconnect(endAsked); });
    if (m_pendingEndSignal != 0)
        cancellation.cancel();

    StartupAttempt attempt(window, m_i2pSession.get(), &cancellation, m_domain,
                           StartupAttempt::configurationUrl(m_domain));
    const std::optional<StartupEndpointCheck::Result> result =
        cancellation.cancelRequested
            ? std::nullopt
            : StartupEndpointCheck::runWithRetry([&attempt] { return attempt.run(); },
                                                 [&attempt](const QString& error) { return attempt.retry(error); });
    if (!result || cancellation.cancelRequested) {
        qCInfo(applicationStartupLog) << "Acquisition cancelled before startup.";
        return BrowserStartup::Cancelled;
    }
    if (window)
        window->setProperty("canCancel", false);

    const QJsonObject location = result->location;
    m_route->setLocationData(QString::fromUtf8(QJsonDocument(location).toJson(QJsonDocument::Compact)));
    m_route->setPublicIP(location.value(QStringLiteral("ip")).toString());
    m_route->setCountry(location.value(QStringLiteral("ciso2")).toString());
    emit m_route->exitNodeAcquired(true);

    QString error;
    std::unique_ptr<QLocalSocket> kept;
    QByteArray rest;
    if (!AcquisitionStartupClient::exchange(
            m_launch.acquisitionStartupServer.value_or(QString()),
            AcquisitionStartupProtocol::readyMessage(m_route->country(), m_route->publicIP()), &error, 10000, &kept,
            &rest)) {
        qCCritical(applicationStartupLog).noquote() << error;
        return BrowserStartup::Failure;
    }
    if (kept)
        m_managerChannel = std::make_unique<ManagerSessionChannel>(std::move(kept), rest);
    qCInfo(applicationStartupLog) << "Acquisition startup services ready.";
    return std::nullopt;
}

// Session: the acquisition's folders, the engine's key log and profile, the
// command-line words, the controller and the event loop.
int StartupSequence::runSession()
{
    // The plug-in is checked where the engine loads it from: the engine's root,
    // which is laid out (and named in FIREBIRD) by the preparation.
    FirebirdEmbedded::prepare();
    const QString firebird = qEnvironmentVariable(FirebirdEmbedded::RootVariable);
    const QString plugin = firebird + QStringLiteral("/plugins/udr/") + QLatin1String(FirebirdEmbedded::FullTextModule);
    if (firebird.isEmpty() || !QFileInfo::exists(plugin))
        qWarning().noquote() << "Bundled Firebird Lucene UDR is unavailable" << QStringLiteral("\"%1\"").arg(plugin);

    // The acquisition's folders exist only from here on; a review creates
    // nothing inside the acquisition it shows.
    if (!m_review)
        m_storage->CreateAcquisitionFolders();

    if (m_netLog) {
        const QString path = m_storage->ArtifactsBrowserNetLog();
        if (!QDir().mkpath(m_storage->ArtifactsNetworkDirecotry()) || QFileInfo::exists(path)) {
            qCCritical(applicationStartupLog).noquote()
                << "Cannot start Chromium NetLog: directory unavailable or file already exists"
                << QStringLiteral("\"%1\"").arg(path);
            return BrowserStartup::Failure;
        }
        qCInfo(applicationStartupLog).noquote()
            << "Chromium NetLog requested; capture mode: IncludeSensitive" << QStringLiteral("\"%1\"").arg(path);
    }

    if (m_review)
        qunsetenv(EngineVariables::TlsKeyLog);
    else
        qputenv(EngineVariables::TlsKeyLog, QFile::encodeName(m_storage->ArtifactsBrowserSSLLog()));

    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    const QString engineFolder = FileSystemUtil::UserDataDir + QStringLiteral("/Qt");
    profile->setCachePath(engineFolder);
    profile->setPersistentStoragePath(engineFolder);

    QStringList processArguments;
    for (int i = 0; i < m_argc; ++i)
        processArguments.append(QString::fromLocal8Bit(m_argv[i]));
    CommandLineModes::apply(processArguments, m_launch, *m_config);

    // The one request interceptor, on the engine's default profile; the
    // controller installs it on each profile it creates.
    QQuickWebEngineProfile* defaultProfile = QQuickWebEngineProfile::defaultProfile();
    const QString defaultStorageName = defaultProfile->storageName();
    auto interceptor = std::make_unique<WebUrlRequestInterceptor>(m_config.get());
    const bool interceptorConfigured =
        interceptor->installOnProfile(WebEngineProfileExtension::of(defaultProfile), defaultStorageName);
    if (!m_review && m_config->applicationNetworkHar() &&
        !interceptor->startHarCapture(m_storage->ArtifactsNetworkApplicationHarFile(),
                                      QLatin1String(QuorvexVersion::Number)))
        qCCritical(applicationStartupLog) << "The application HAR capture could not be started.";

    // Usage events of the browser are not sent; the controller keeps the client.
    Telemetry telemetry(false, QString(), QString(), QString(), m_session->version(), QString(),
                        m_session->telemetrySessionId());
    Kalvent controller(m_session, m_storage, m_config, &telemetry, m_route.get(), m_application.get(),
                       interceptor.get(), WebEngineGlobalSettings::dnsMode(), std::move(m_engine));

    writeJsonRecord(browserStartupLog,
                    {{QStringLiteral("event"), QStringLiteral("browser_startup")},
                     {QStringLiteral("stage"), QStringLiteral("environment-ready")},
                     {QStringLiteral("pid"), QCoreApplication::applicationPid()},
                     {QStringLiteral("elapsed_ms"), m_clock.elapsed()},
                     {QStringLiteral("acquisition"), m_session->acquisitionId()},
                     {QStringLiteral("review"), m_review},
                     {QStringLiteral("dns_mode"), 0},
                     {QStringLiteral("dns_template_count"), 0},
                     {QStringLiteral("proxy_type"), int(QNetworkProxy::applicationProxy().type())},
                     {QStringLiteral("network_recording_enabled"), m_config->networkTrafficEnabled()},
                     {QStringLiteral("video_recording_enabled"), m_config->isVideoEnabled()},
                     {QStringLiteral("har_recording_enabled"), m_config->applicationNetworkHar()},
                     {QStringLiteral("netlog_recording_enabled"), m_netLog},
                     {QStringLiteral("interceptor_configured"), interceptorConfigured}});
    // The web engine's start and Firebird's client (at the controller's first
    // attach) took SIGINT and SIGTERM: the session's own handlers take their
    // place from here on.
    QString signalError;
    if (!m_endSignals->install(&signalError))
        qCCritical(applicationStartupLog).noquote()
            << "The session cannot end in order on a signal from outside:" << signalError;
    // The case manager that ends the session tells what asked it to end, right
    // before its signal: that is the end's cause.
    const auto endFromOutside = [this, &controller](int signal) {
        const QString managerCause = m_managerChannel ? m_managerChannel->endingCause() : QString();
        controller.endSessionFromOutside(
            managerCause.isEmpty() ? SessionEndSignals::name(signal)
                                   : QString::fromLatin1(CustodyText::CaseManagerAskedToEnd).arg(managerCause));
    };
    QObject::connect(m_endSignals.get(), &SessionEndSignals::received, &controller, endFromOutside);
    // One that came during the start-up ends the session as soon as it runs.
    if (m_pendingEndSignal != 0)
        QMetaObject::invokeMethod(
            &controller, [endFromOutside, signal = m_pendingEndSignal] { endFromOutside(signal); },
            Qt::QueuedConnection);
    if (m_managerChannel && controller.captureProblemNotices())
        QObject::connect(m_managerChannel.get(), &ManagerSessionChannel::captureFailed,
                         controller.captureProblemNotices(), &CaptureProblemNotices::captureFailed);
    // Nothing would seal what is captured from here on: the session ends at
    // once, also when the case manager ended before the controller listened.
    if (m_managerChannel) {
        QObject::connect(m_managerChannel.get(), &ManagerSessionChannel::managerEnded, &controller,
                         &Kalvent::caseManagerEnded);
        if (m_managerChannel->managerHasEnded())
            QMetaObject::invokeMethod(&controller, &Kalvent::caseManagerEnded, Qt::QueuedConnection);
    }
    // A window destroyed from outside uncovers the case manager's at once: it is
    // told then, not once the session's end has run.
    QObject::connect(&controller, &Kalvent::windowDestroyedFromOutside, &controller,
                     [this] { m_managerChannel.reset(); });
    controller.newSession(MessageLog::isLogging());

    const int code = QApplication::exec();
    qDebug().noquote() << QStringLiteral("exit code %1").arg(code);
    // The session has ended: the case manager is told by the connection's
    // close before the windows go, so that its own window is drawn anew as
    // they uncover it.
    m_managerChannel.reset();
    // The controller finalised the HAR file when the session ended; no request
    // reaches the interceptor from here on.
    WebUrlRequestInterceptor::uninstallFromProfile(defaultStorageName);
    interceptor->detach();
    return code;
}

} // namespace

int BrowserStartup::run(int argc, char* argv[])
{
    SessionEndSignals::noteStartDispositions();
    // What the session writes (evidence, profile, traffic) is the user's alone.
    PrivateFiles::restrictProcess();
    if (CrashReporter::isMonitorInvocation(argc, argv)) {
        QCoreApplication monitor(argc, argv);
        return CrashReporter::runMonitor(argc, argv);
    }
    QElapsedTimer clock;
    clock.start();
    QDir::setCurrent(programFolder(argc > 0 ? argv[0] : ""));
    try {
        StartupSequence startup(argc, argv, clock, QProcessEnvironment::systemEnvironment());
        return startup.run();
    } catch (const std::exception& exception) {
        qCritical().noquote() << "Fatal browser initialization error:" << exception.what();
    } catch (...) {
        qCritical() << "Handling unknown exception not caught in slot.";
    }
    return Failure;
}

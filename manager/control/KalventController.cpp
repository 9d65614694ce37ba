/*
 * Sets up the object through which the QML windows reach cases, acquisitions, proxies and the
 * browser process, and keeps the values they bind to. The constructor builds the parts in a fixed
 * order: tables and settings first, then the QML context, then the main window, and automation
 * last. After that, signals carry the control: process states, selections and time zone changes
 * call slots here, which update members and notify the bindings. Most setters return early on an
 * unchanged value, so a binding that writes a value back does not start another round.
 */
#include "manager/control/KalventController.h"

#include "core/network/NetworkUtil.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/FileInfo.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "core/settingsdb/DravoDatabase.h"
#include "core/util/Util.h"
#include "forensics/tools/YtDlpUpdater.h"
#include "manager/cases/RecordTableModels.h"
#include "manager/settings/Configuration.h"
#include "shared/regionselector/ScreenBackdrop.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QScreen>
#include <QSysInfo>
#include <QTimer>
#include <QWindow>

KalventController::KalventController(Telemetry* telemetry, QQmlApplicationEngine* engine,
                                     QSharedPointer<SessionInfo> session, Configuration* configuration,
                                     const QString& automationFile, QObject* parent)
    : QObject(parent), m_reviewWindowControl(&m_browserProcess, ReviewCloseTimeoutMs),
      m_expanderTestRun(Configuration::getConfigDir())
{
    m_configuration = configuration;
    // Started before the set-up work, so that this work counts towards the minimum time of the
    // splash window.
    QElapsedTimer splashTime;
    splashTime.start();
    m_systemVars = SystemVars::GetInstance();
    m_engine = engine;
    // The engine already holds the splash window as its first root object; value(0) gives null
    // when it holds none.
    m_splash = engine->rootObjects().value(0);
    m_session = std::move(session);

    m_caseFiles = new CaseFilesModel(this);
    m_integrity = new IntegrityVerifier(FileSystemUtil::AppDataDir + QStringLiteral("/integrity-status.json"), this);
    // Connected before the handler that drops the check's folder. Slots run in the order of their
    // connection, so the states are refreshed while the folder is still held.
    connect(m_integrity, &IntegrityVerifier::finished, this, &KalventController::refreshIntegrityStates);
    m_shownFiles = new ShownFiles(this);
    m_shownFiles->setTakeGuard([this] { return shownValuesMayChange(); });
    connect(m_shownFiles, &ShownFiles::readDone, this, &KalventController::markListedCases);
    connect(m_shownFiles, &ShownFiles::changedOnDisk, this, &KalventController::readShownFiles);
    // The check's working folder goes with it.
    connect(m_integrity, &IntegrityVerifier::finished, this, [this] { m_integrityFolder.reset(); });
    // The notes follow all three selections, so a change of any of them is passed on as one
    // signal.
    for (const auto selection :
         {&KalventController::selectedCaseChanged, &KalventController::selectedAcquisitionChanged,
          &KalventController::selectedEvidenceChanged})
        connect(this, selection, this, &KalventController::integrityNotesChanged);
    // The case files context depends on four things that change separately: a running check, the
    // selected case, the review clean-up and the browser process. Each of them triggers the same
    // update.
    connect(m_integrity, &IntegrityVerifier::busyChanged, this, &KalventController::updateCaseFilesContext);
    connect(this, &KalventController::selectedCaseChanged, this, &KalventController::updateCaseFilesContext);
    connect(this, &KalventController::reviewCleanupInProgressChanged, this, &KalventController::updateCaseFilesContext);
    connect(&m_browserProcess, &QProcess::stateChanged, this, &KalventController::updateCaseFilesContext);

    // Both tables must exist before setUpModels(), which gives the QML context plain pointers to
    // them. The shared pointers held here keep them alive, as the context does not own them.
    m_acquisitionTable = QSharedPointer<TableViewModel>::create(QSharedPointer<AcquisitionTableModel>::create());
    m_evidenceTable = QSharedPointer<TableViewModel>::create(QSharedPointer<EvidenceTableModel>::create());

    connect(m_configuration, &Configuration::displayTimeZoneChanged, this,
            &KalventController::onDisplayTimeZoneChanged);

    m_proxy = new Proxy(QJsonObject(), this);
    connect(m_proxy, &Proxy::exitNodeAcquired, this, &KalventController::exitNodeAcquired);

    m_automationFile = automationFile;
    m_deviceManager = new DeviceManager(this);
    m_ytDlpUpdater = new YtDlpUpdater(this);
    m_noproxy = new Proxy(QJsonObject(), this);
    m_noproxy->retrieveExitNode(2);

    engine->rootContext()->setContextProperty(QStringLiteral("QXV_VIEWER"), false);
    ScreenBackdrop::install(engine);

    qDebug() << "PROXIES";
    const QString settingsPath = FileSystemUtil::getUserFileName(FileSystemUtil::DatabaseFileName);
    qDebug() << settingsPath;
    // An unusable database is only logged and the start goes on.
    m_settingsDatabase = new DravoDatabase(settingsPath, this);
    if (!m_settingsDatabase->isUsable())
        qCritical().noquote() << "Settings database cannot be used; stored proxies are not available:" << settingsPath;
    // Assigned directly, without proxiesChanged: the main window is loaded further down and reads
    // the list then.
    m_proxies = m_settingsDatabase->loadProxies(this);
    qDebug() << "PROXIES" << m_proxies.size();

    // The second phase touches objects of this thread only (QML context, tables,
    // browser process), so it runs here.
    setUpModels();

    m_configuration->CreateObjects();
    // m_rootContext is set in setUpModels(), so these lines have to come after it. They also have
    // to come before Welcome.qml is loaded, or its bindings would first be evaluated without these
    // names.
    m_rootContext->setContextProperty(QStringLiteral("configuration"), m_configuration);
    m_rootContext->setContextProperty(QStringLiteral("proxy"), m_configuration->proxy.data());
    m_rootContext->setContextProperty(QStringLiteral("session"), m_session.data());
    m_rootContext->setContextProperty(QStringLiteral("controller"), this);
    m_rootContext->setContextProperty(QStringLiteral("ytDlpUpdater"), m_ytDlpUpdater);

    // Once a second the bindings to timeNow are told to read it again.
    // updateAcquisitionBrowserShown() stops and restarts this timer.
    m_clock = new QTimer(this);
    m_clock->setInterval(1000);
    connect(m_clock, &QTimer::timeout, this, &KalventController::timeNowChanged);
    m_clock->start();

    // This may run an event loop for the rest of the splash time, so events are handled here while
    // the members assigned further down are not yet set.
    closeSplash(splashTime);

    m_cache = FileSystemUtil::AppDataDir + QStringLiteral("/cache");
    qDebug() << m_cache;
    QDir().mkpath(m_cache);

    // The configured proxy may be null. Its result goes to the same slot as that of m_proxy, so
    // the answer that comes last decides the connection status.
    if (Proxy* configured = m_configuration->proxy.data())
        connect(configured, &Proxy::exitNodeAcquired, this, &KalventController::exitNodeAcquired);

    setCanCloseCase(false);
    m_guideAcqendPage = m_systemVars->loadingPage;

    m_telemetry = telemetry;
    m_osintEdit =
        new OsintEdit(Configuration::getConfigDir() + QLatin1Char('/') + FileSystemUtil::QXVOsintUserFileName, this);

    // load() returns nothing, so success is read from the number of root objects. The list may
    // already hold the splash window, so testing it for being empty would not do; a new window is
    // its last entry.
    const int loadedBefore = int(engine->rootObjects().size());
    engine->load(QUrl(QStringLiteral("qrc:/Welcome.qml")));
    if (engine->rootObjects().size() > loadedBefore)
        m_mainWindowObject = engine->rootObjects().constLast();
    else
        qCritical() << "The main window could not be loaded";

    // The start-up read the investigator's identity before the controller was
    // made: the cases of the user folder are listed now, before anything else
    // can select or add one, and before a start-up question waits for an answer.
    if (m_mainWindowObject)
        emit forceReinit();
    // What a case manager that ended first left unsealed is sealed before
    // anything else can start.
    if (m_mainWindowObject)
        sealInterruptedAcquisitions();

    m_wiresharkExist = m_configuration->showWiresharkPrompt();

    // Last, because automation needs the window, the listed cases and the sealing to be done.
    // Either condition is enough: a session for which isKasm() holds starts it without an
    // automation file too.
    if (m_session->isKasm() || !m_automationFile.isEmpty())
        startAutomation();
}

// The members are destroyed after this body, and a QProcess that is still running kills its
// process then and may emit signals. Cutting the connections first keeps those signals from
// calling slots of a half-destroyed controller.
KalventController::~KalventController()
{
    // The browser process must not outlive its handlers.
    m_browserProcess.disconnect(this);
}

// Called once from the constructor, after the tables are made and before the main window is
// loaded, whose QML may import the types registered here.
void KalventController::setUpModels()
{
    qmlRegisterType<Acquisition>("Kalvent.Acquisition", 1, 0, "Acquisition");
    qmlRegisterType<Case>("Kalvent.Case", 1, 0, "Case");
    qmlRegisterType<Evidence>("Kalvent.Evidence", 1, 0, "Evidence");
    qmlRegisterType<FileInfo>("Kalvent.FileInfo", 1, 0, "FileInfo");
    qmlRegisterType<HashInfo>("Kalvent.HashInfo", 1, 0, "HashInfo");
    // Registered by name, so that the pointers can travel in variants and queued calls.
    qRegisterMetaType<HashInfo*>("HashInfo*");
    qRegisterMetaType<FileInfo*>("FileInfo*");
    qRegisterMetaType<Case*>("Case*");
    qRegisterMetaType<Evidence*>("Evidence*");
    qRegisterMetaType<Acquisition*>("Acquisition*");

    // -1 stands for no row, matching the null selections below. No signals are needed, as the main
    // window does not exist yet.
    m_selectedCaseRow = -1;
    m_selectedAcqRow = -1;
    m_selectedCase = nullptr;
    m_selectedAcquisition = nullptr;
    m_selectedEvidence = nullptr;

    m_rootContext = m_engine->rootContext();
    m_rootContext->setContextProperty(QStringLiteral("acquisitionModel"), m_acquisitionTable.data());
    m_rootContext->setContextProperty(QStringLiteral("evidenceModel"), m_evidenceTable.data());

    // forceReinit has no argument, so the lambda supplies it: the first load passes true, a load
    // asked for by the signal passes false.
    connect(this, &KalventController::forceReinit, this, [this] {
        qDebug() << "forceReinit called";
        LoadDataFolder(false);
    });
    LoadDataFolder(true);

    connect(&m_browserProcess, &QProcess::finished, this, &KalventController::BrowserFinished);
    connect(&m_browserProcess, &QProcess::errorOccurred, this, &KalventController::BrowserError);
    connect(&m_browserProcess, &QProcess::started, this, &KalventController::onBrowserStarted);
    // The constructor connected updateCaseFilesContext() to the same signal earlier, so on each
    // state change that one runs first and still finds the old m_acquisitionBrowserShown.
    connect(&m_browserProcess, &QProcess::stateChanged, this, &KalventController::updateAcquisitionBrowserShown);
}

// Holds the splash window until its minimum time is over, then asks it to close. With a minimum of
// 3000 ms and 1200 ms already spent, it waits 1800 ms; when the set-up took longer, it does not
// wait.
void KalventController::closeSplash(const QElapsedTimer& since)
{
    // The minimum is the splash window's: without one there is nothing to hold.
    if (!m_splash)
        return;
    bool set = false;
    // A missing, unreadable or negative setting falls back to SplashMinimumMs. A configured 0 is
    // accepted and means no wait.
    const int configured = ServiceSettings::value(ServiceSettings::SplashMinimumMs).toInt(&set);
    const qint64 remaining = (set && configured >= 0 ? configured : SplashMinimumMs) - since.elapsed();
    if (remaining > 0) {
        // Events go on being processed (the splash animates); the thread never blocks.
        QEventLoop waiting;
        // A coarse timer may fire up to 5 % early.
        QTimer::singleShot(int(remaining), Qt::PreciseTimer, &waiting, &QEventLoop::quit);
        waiting.exec();
    }
    if (m_splash)
        QMetaObject::invokeMethod(m_splash, "closeWindow");
}

// The selections themselves do not change here; their signals are sent so that bindings read the
// times again in the new zone. This also runs what hangs on them, such as integrityNotesChanged.
void KalventController::onDisplayTimeZoneChanged()
{
    // The case table may not exist yet. The other two are made before this slot is connected, so
    // they need no test.
    if (m_caseTable)
        m_caseTable->RefreshData();
    m_acquisitionTable->RefreshData();
    m_evidenceTable->RefreshData();
    emit selectedCaseChanged();
    emit selectedAcquisitionChanged();
    emit selectedEvidenceChanged();
}

void KalventController::onBrowserStarted()
{
    // Looked up from the process id only when no valid session is known, so one found before is
    // kept.
    if (!m_browserSession.valid())
        m_browserSession = SessionProcesses::leaderOf(m_browserProcess.processId());
    // The window is hidden only for an acquisition of type 3 outside review mode; in the other
    // cases it stays as it is.
    if (m_reviewMode || !m_launchedAcquisition || m_launchedAcquisition->type() != 3 || !m_window)
        return;
    // Read before hide(), after which the window would only report itself as hidden.
    m_savedWindowVisibility = int(m_window->visibility());
    m_window->hide();
}

void KalventController::updateAcquisitionBrowserShown()
{
    // A new start clears the mark left by the previous browser, which would otherwise keep this
    // one from counting as shown.
    if (m_browserProcess.state() == QProcess::Starting)
        m_browserSessionLeft = false;
    // A running process is not enough: a review does not count, nor does a browser whose session
    // has been left.
    const bool shown = m_browserProcess.state() == QProcess::Running && !m_reviewMode && !m_browserSessionLeft;
    if (shown == m_acquisitionBrowserShown)
        return;
    m_acquisitionBrowserShown = shown;
    if (shown) {
        // The clock rests while the browser is shown. Afterwards timeNowChanged is sent at once,
        // since the restarted timer fires only a second later and the old time would stay on view
        // until then.
        m_clock->stop();
    } else {
        m_clock->start();
        emit timeNowChanged();
    }
    emit acquisitionBrowserShownChanged();
}

// --- Properties ---

void KalventController::setProxies(const QVariantList& proxies)
{
    if (proxies == m_proxies)
        return;
    m_proxies = proxies;
    emit proxiesChanged();
}

QString KalventController::defaultI2pOutproxy() const
{
    return ServiceSettings::value(ServiceSettings::I2pOutproxy);
}

QString KalventController::expanderTestPage() const
{
    return ServiceSettings::value(ServiceSettings::ExpanderTestPage);
}

void KalventController::setUseAllProxies(bool value)
{
    if (value == m_useAllProxies)
        return;
    m_useAllProxies = value;
    emit useAllProxiesChanged();
}

void KalventController::setCanCloseCase(bool value)
{
    if (value == m_canCloseCase)
        return;
    m_canCloseCase = value;
    emit canCloseCaseChanged();
}

void KalventController::setStatus(const QString& value)
{
    if (value == m_status)
        return;
    m_status = value;
    emit statusChanged();
}

// Gives a function that a worker can call to report its progress. The text is copied into a queued
// call, so setStatus() runs in the controller's thread. Even a call from that same thread takes
// effect only once its event loop gets to it.
std::function<void(const QString&)> KalventController::statusFromAnyThread()
{
    const QPointer<KalventController> self(this);
    return [self](const QString& text) {
        QMetaObject::invokeMethod(
            self,
            [self, text] {
                // The controller is held by a QPointer, which turns null when it is destroyed, so
                // a report that arrives late does not touch it.
                if (self)
                    self->setStatus(text);
            },
            Qt::QueuedConnection);
    };
}

void KalventController::setImportError(const QString& value)
{
    if (value == m_importError)
        return;
    m_importError = value;
    emit importErrorChanged();
}

void KalventController::setImportErrorTitle(const QString& value)
{
    if (value == m_importErrorTitle)
        return;
    m_importErrorTitle = value;
    emit importErrorTitleChanged();
}

// Also clears an earlier refusal, whatever the new value is.
void KalventController::setImportNeedPassword(bool value)
{
    setImportPassword(value, false);
}

void KalventController::setImportPassword(bool need, bool refused)
{
    // A refusal counts only while a password is needed: (false, true) is stored as (false, false).
    // Both values share one signal, so they are compared together and assigned before it is sent.
    refused = need && refused;
    if (need == m_importNeedPassword && refused == m_importPasswordRefused)
        return;
    m_importNeedPassword = need;
    m_importPasswordRefused = refused;
    emit importNeedPasswordChanged();
}

void KalventController::setConnectionStatus(int value)
{
    if (value == m_connectionStatus)
        return;
    m_connectionStatus = value;
    emit connectionStatusChanged();
}

QString KalventController::myportal() const
{
    return m_systemVars->portalPage;
}

QString KalventController::loadingIntro() const
{
    return m_systemVars->loadingPage;
}

// Unlike the setters above, this one signals even when the page is the same.
void KalventController::setGuideAcqendPage(const QString& value)
{
    m_guideAcqendPage = value;
    emit guideAcqendPageChanged();
}

QString KalventController::support() const
{
    return m_systemVars->supportPage;
}

// The value is made anew at each call; bindings follow it through timeNowChanged.
QString KalventController::timeNow() const
{
    // As the main window's clock shows it.
    return TimeStamp::ForWindow(QDateTime::currentDateTimeUtc(), TimeStamp::MomentForm::Seconds);
}

QString KalventController::machineUniqueId() const
{
    return QString::fromUtf8(QSysInfo::machineUniqueId());
}

QString KalventController::operatingSystem() const
{
    return QSysInfo::prettyProductName();
}

int KalventController::acquisitionCount() const
{
    return m_acquisitionTable->rowCountReal();
}

int KalventController::evidenceCount() const
{
    return m_evidenceTable->rowCountReal();
}

QString KalventController::version() const
{
    // Empty when there is no session.
    return m_session ? m_session->version() : QString();
}

QString KalventController::logo() const
{
    return m_systemVars->appLogo.prefix + m_systemVars->appLogo.data;
}

int KalventController::caseCount() const
{
    // Zero as long as the case table has not been made.
    return m_caseTable ? m_caseTable->rowCountReal() : 0;
}

QString KalventController::resolution() const
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return {};
    // The geometry is in device-independent pixels: a screen of 3840 by 2160 at a scale of 200 %
    // gives "1920x1080". Only the first screen is reported.
    const QRect geometry = screens.first()->geometry();
    return QStringLiteral("%1x%2").arg(geometry.width()).arg(geometry.height());
}

// Moves the row number only; the selected case itself is not touched here.
void KalventController::setSelectedCaseRow(int value)
{
    if (value == m_selectedCaseRow)
        return;
    m_selectedCaseRow = value;
    emit selectedCaseRowChanged();
}

void KalventController::setSelectedAcqRow(int value)
{
    if (value == m_selectedAcqRow)
        return;
    m_selectedAcqRow = value;
    emit selectedAcqRowChanged();
}

void KalventController::setSelectedEvidenceComment(const QString& comment, const QString& error)
{
    if (comment == m_selectedEvidenceComment && error == m_selectedEvidenceCommentError)
        return;
    // Both are assigned before the one signal, so a binding never sees the new comment beside the
    // old error.
    m_selectedEvidenceComment = comment;
    m_selectedEvidenceCommentError = error;
    emit selectedEvidenceCommentChanged();
}

// --- Proxies ---

bool KalventController::hasDuplicate(const QString& name, const QVariantList& objects)
{
    // The helper gives the matching object, so null means that the name is free.
    return Util::hasDuplicate(objects, name) != nullptr;
}

void KalventController::exitNodeAcquired(bool success)
{
    qDebug() << "exitNodeAcquired" << (success ? "true" : "false");
    // 1 stands for an exit node that was found, 0 for a failed attempt. RemoveProxy() follows in
    // both cases.
    setConnectionStatus(success ? 1 : 0);
    NetworkUtil::RemoveProxy();
}

// Calls a function of the main window by its name. QML functions take QVariant arguments and their
// number has to fit, hence one call for each length.
void KalventController::callView(const char* function, const QVariant& first, const QVariant& second,
                                 const QVariant& third)
{
    if (!m_mainWindowObject)
        return;
    // The first invalid variant ends the list: with 1, an invalid one and 2, the function gets
    // only the 1.
    if (!first.isValid())
        QMetaObject::invokeMethod(m_mainWindowObject, function);
    else if (!second.isValid())
        QMetaObject::invokeMethod(m_mainWindowObject, function, Q_ARG(QVariant, first));
    else if (!third.isValid())
        QMetaObject::invokeMethod(m_mainWindowObject, function, Q_ARG(QVariant, first), Q_ARG(QVariant, second));
    else
        QMetaObject::invokeMethod(m_mainWindowObject, function, Q_ARG(QVariant, first), Q_ARG(QVariant, second),
                                  Q_ARG(QVariant, third));
}

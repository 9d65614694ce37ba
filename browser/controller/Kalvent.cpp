/*
 * Sets up and takes down the object that joins a session's window to its capture engine, its
 * evidence records and its database, and keeps the state that the window shows. The constructor
 * opens the database first; a capture session then gets the capture objects, the chain of custody
 * and the notices, while a review session keeps to the models and the database. The capture engine
 * calls back through plain functions that receive the controller as a context object, and through
 * functions set on it. Events made here go through recordEvent, which needs both the event model
 * and the chain of custody. The destructor works in a fixed order: callbacks and writers end
 * before the views, and the views before their windows.
 */
#include "browser/controller/Kalvent.h"

#include "browser/consent/CookieConsentController.h"
#include "browser/controller/CaptureProblemNotices.h"
#include "browser/controller/X11WindowState.h"
#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/custody/TabOpenings.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/EvidenceBaselinePreparation.h"
#include "browser/logging/PageConsoleMessage.h"
#include "browser/network/HarReviewModel.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/recording/GstRecorder.h"
#include "browser/review/ReviewWebProfile.h"
#include "browser/review/SummaryTextPreviewModel.h"
#include "browser/social/SocialInfoModel.h"
#include "browser/startup/Configuration.h"
#include "browser/timelines/TimelineFilterModel.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/ObjectBase.h"
#include "core/process/TemporaryRunFolder.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/services/ServiceSettings.h"
#include "core/util/Util.h"
#include "shared/interfacetext/FileDialogValues.h"
#include "shared/programend/WindowDestroyWatch.h"
#include "shared/regionselector/ScreenBackdrop.h"
#include "shared/uiaudit/UiActionAudit.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>

#include <QQuickWebEngineProfile>

#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <limits>
#include <stdexcept>

namespace {

// The capture engine takes a plain function, so the controller travels as the context object. A
// null context, or one of another type, fails the cast and the call does nothing.
void kalventStartCallback(QObject* context)
{
    if (auto* controller = qobject_cast<Kalvent*>(context))
        controller->start();
}

void kalventFinalizeCallback(const QString& pageSource, QObject* context)
{
    if (auto* controller = qobject_cast<Kalvent*>(context))
        controller->finalize(pageSource);
}

// The capture engine's pauses: the product's, divided by the setting's divisor.
CapturePauses settingsPauses()
{
    const QString divisor = ServiceSettings::value(ServiceSettings::CapturePauseDivisor);
    bool valid = false;
    const CapturePauses pauses = CapturePauses::forDivisor(divisor, &valid);
    // An invalid divisor is just reported here. The pauses returned are then those that forDivisor
    // gave for it, so that function must yield usable pauses for whatever text the setting holds.
    if (!valid)
        qWarning() << "Ignoring the capture pause divisor" << divisor << "(not a whole number from 1 to 100)";
    return pauses;
}

// A Loader keeps a plain pointer to its item and is not told when another
// deletes it: a scene change of the window taken apart would reach the
// deleted item through it. Each Loader whose item holds a web view lets it
// go first, outer Loaders before the Loaders inside them, and the item goes
// at once rather than later, with the engine gone.
void releaseLoadedWebViews(QObject* root)
{
    // Deleting an outer item also destroys the Loaders inside it. The guarded pointers of those
    // turn null and the loop below skips them.
    QList<QPointer<QObject>> loaders;
    // The search lists an object ahead of its descendants, which gives the order of outer Loaders
    // before inner ones.
    const QList<QObject*> objects = root->findChildren<QObject*>();
    for (QObject* object : objects) {
        // The Loader's class is private to Qt Quick, so it is recognised by its class name instead
        // of by a cast.
        if (object->inherits("QQuickLoader"))
            loaders.append(object);
    }
    for (const QPointer<QObject>& loader : std::as_const(loaders)) {
        if (!loader)
            continue;
        // Once inactive, the Loader lets its item go and may delete it by itself. The guarded
        // pointer is null in that case, and deleting null does nothing.
        const QPointer<QObject> item = loader->property("item").value<QObject*>();
        // The item may be a web view itself or hold one at some depth; both are tested, since
        // findChildren does not return the object it is called on. Loaders of other items stay as
        // they are.
        if (!item ||
            (!qobject_cast<QQuickWebEngineView*>(item.data()) && item->findChildren<QQuickWebEngineView*>().isEmpty()))
            continue;
        loader->setProperty("active", false);
        delete item.data();
    }
}

// A pop-up still open as the views go (a dialog that the session's end left
// open, the evidence comment's) would close while they are taken apart, its
// handlers running once the view's names are gone: it goes with them without
// a signal, its handlers being for a session that has ended.
void silenceOpenPopups(QQmlApplicationEngine& engine)
{
    // Windows whose parent is the engine are searched as well as its root objects. An owner that
    // is in both lists has its pop-ups blocked twice, which changes nothing.
    QList<QObject*> owners = engine.rootObjects();
    for (QObject* child : engine.children()) {
        if (qobject_cast<QWindow*>(child))
            owners.append(child);
    }
    for (QObject* owner : std::as_const(owners)) {
        const QList<QObject*> objects = owner->findChildren<QObject*>();
        for (QObject* object : objects) {
            if (object->inherits("QQuickPopup") && object->property("opened").toBool())
                object->blockSignals(true);
        }
    }
}

} // namespace

// Session, storage and config must not be null: they are used without a test. Throws
// std::runtime_error when the database is not ready. The destructor's body does not run then; what
// was made so far goes with the members and as children of the QObject base.
Kalvent::Kalvent(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                 std::shared_ptr<Configuration> config, Telemetry* telemetry, Proxy* route,
                 QGuiApplication* application, WebUrlRequestInterceptor* interceptor,
                 const WebEngineGlobalSettings::DnsMode& dnsMode, std::unique_ptr<QQmlApplicationEngine> engine,
                 QObject* parent)
    : QObject(parent), m_engine(std::move(engine)), m_storage(std::move(storage)), m_session(std::move(session)),
      m_config(std::move(config)), m_application(application)
{
    if (!m_engine)
        m_engine = std::make_unique<QQmlApplicationEngine>();
    ScreenBackdrop::install(m_engine.get());
    FileDialogValues::apply(m_engine.get());
    // A QML document that names a type loads only once that type is registered, so the
    // registrations belong ahead of the loading of such a document.
    TimelineFilterModel::registerQmlType();
    const bool review = m_session->isAcquisitionReview();
    if (review)
        connectReviewRole();
    ReviewWebProfile::registerQmlType();
    setHarReviewModel(new HarReviewModel(this));
    m_summaryTextPreviewModel = new SummaryTextPreviewModel(this);
    m_downloadTextPreviewModel = new SummaryTextPreviewModel(this);
    m_mailTextPreviewModel = new SummaryTextPreviewModel(SummaryTextPreviewModel::Content::MailText, this);
    m_mailSourcePreviewModel = new SummaryTextPreviewModel(SummaryTextPreviewModel::Content::MailSource, this);
    m_socialInfoModel = new SocialInfoModel(this);
    qDebug() << "isAcquisitionReview" << (review ? "true" : "false");
    qDebug() << "AcquisitionDbFile" << m_storage->AcquisitionDbFile();
    m_database =
        AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), m_session->acquisitionId(), review ? 1 : 2, review);
    if (!m_database->isReady()) {
        const QString message =
            QStringLiteral("Unable to initialize acquisition database: %1").arg(m_database->lastError());
        qCritical().noquote() << message;
        throw std::runtime_error(message.toStdString());
    }
    m_dnsMode = dnsMode;
    m_interceptor = interceptor;
    m_route = route;
    // An event resolves the host of its address only on a direct route: through
    // Tor, I2P or a proxy a look-up by the system resolver would reveal the
    // visited hosts outside that route.
    Event::setHostLookup(!route || !route->enabled() ? Event::HostLookup::DirectRoute : Event::HostLookup::Off);
    // In a review session none of the capture objects below is created. Code that both roles can
    // reach has to test for them first, as evidenceCaptureSide and recordEvent do.
    if (!review) {
        m_forensics = new Forensics(m_config->configFolder(), &kalventFinalizeCallback,
                                    &Kalvent::savePageSourceCallback, &Kalvent::addScreenshotCallback,
                                    &kalventStartCallback, &Kalvent::scrapCallback, m_session.get(), this);
        m_forensics->setPauses(settingsPauses());
        // The interceptor gets functions instead of pointers because the chain of custody is
        // created further down: a pointer read here would be null. The functions read the members
        // anew at each call.
        if (m_interceptor)
            m_interceptor->setController(this,
                                         {[this] { return m_eventModel; }, [this] { return m_chainOfCustody.data(); }});
        m_forensics->capturePreparation = [this](QQuickItem* item, std::function<void(bool)> completion) {
            prepareAutoscrollBaseline(item, std::move(completion));
        };
        m_forensics->viewerDocumentArchive = [this](QQuickWebEngineView* view,
                                                    const WebViewExtension::ViewerDocument& document) {
            storeViewerDocument(view, document);
        };
        m_forensics->siteAgent = [this](QQuickWebEngineView* view, const QUrl& url) {
            return requestAgent(isSplitView(view), url);
        };
        if (m_interceptor)
            m_interceptor->setDatabase(m_database);
        m_scrapper = new Scrapper(this);
        // Passes false for the split side, so the scrapper's requests follow the main side's agent
        // rules whichever side is being captured.
        m_scrapper->setRequestAgent([this](const QUrl& url) { return requestAgent(false, url); });
        m_crawler = new Crawler(this);
        m_transfers = new DownloadTransfers(this);
        connect(m_transfers, &DownloadTransfers::restartResolved, this, &Kalvent::downloadRestartResolved);
        connectCaptureObjects();
        m_telemetry = telemetry;
    }
    startAcquisitionTimeLimit();
    setIsScreenshot(false);
    if (!review) {
        // recordEvent refuses events without this writer, and the two objects made next report
        // through recordEvent, so they come after it.
        m_chainOfCustody = QSharedPointer<ChainOfCustody>::create(m_route, m_storage, m_database, m_session);
        m_captureProblems = new CaptureProblemNotices(
            m_database, m_session, [this](Event* event) { recordEvent(event, false); },
            m_storage->AcquisitionErrorsFile(), this);
        m_captureProblems->followStore(m_database->trafficBodyStore());
        m_tabOpenings = new TabOpenings(
            [this](const TabOpenings::Row& row) {
                auto* event = new Event(row.user ? Enums::EventType::User : Enums::EventType::Browser, row.description,
                                        row.url, QString(), sideUserAgent(row.split), QString(), QString(), QString(),
                                        Enums::EvidenceType::Unknown);
                // The row can arrive after a wait for its document, so the event takes the time
                // noted in the row and not the time of its creation.
                event->setTime(row.at);
                recordEvent(event, false);
            },
            TabOpenings::DocumentWaitMs, this);
    }
    // Besides clearing the flag, the setter queues the notice of a renderer crash.
    setIsBusy(false);
}

// What this body does not delete goes after it, first the members and then the QObject children.
// Anything that could call into the controller or use a web view while it goes must therefore be
// ended here.
Kalvent::~Kalvent()
{
    // No tab's rows are written while the controller is taken apart.
    delete m_tabOpenings;
    // Cleared at once, so that code that runs during the rest of the teardown finds no pointer to
    // a deleted object.
    m_tabOpenings = nullptr;
    // Consent handling ends silently before the views go: no consent wait may
    // call back into the controller while it is taken apart.
    delete m_cookieConsent;
    m_cookieConsent = nullptr;
    // The interceptor was handed in and is not deleted here, yet it holds functions that capture
    // this controller. It must drop them before the members they read are gone.
    if (m_interceptor)
        m_interceptor->detach();
    // The writer ends before the window and its views: its activity log writes its page.
    m_chainOfCustody.reset();
    if (m_engine)
        silenceOpenPopups(*m_engine);
    // The web views go before their windows: a window taken apart shows each
    // page of a stack that takes the place of a page gone, and a view shown
    // for the first time navigates, asking the engine of its context, which is
    // gone by then, for the request object. Their holders let them go first.
    if (m_engine) {
        for (QObject* root : m_engine->rootObjects()) {
            releaseLoadedWebViews(root);
            const QList<QQuickWebEngineView*> views = root->findChildren<QQuickWebEngineView*>();
            // Deleting one view can take another with it when they are nested. The guarded copies
            // turn null then, where the plain list would still hold the old address.
            QList<QPointer<QQuickWebEngineView>> alive(views.cbegin(), views.cend());
            for (const QPointer<QQuickWebEngineView>& view : alive)
                delete view.data();
        }
    }
}

void Kalvent::startAcquisitionTimeLimit()
{
    // Zero or a negative limit means that the session has no time limit and no timer is made.
    const qint64 limitMs = m_config->acquisitionTimeLimitMs();
    if (limitMs <= 0)
        return;
    auto* limit = new QTimer(this);
    limit->setSingleShot(true);
    limit->setTimerType(Qt::CoarseTimer);
    connect(limit, &QTimer::timeout, this, &Kalvent::acquisitionTimeLimitReached);
    // QTimer takes its interval as an int. A limit of 30 days is 2,592,000,000 ms, above the
    // largest int of 2,147,483,647; it is cut to that value and the timer fires after about 24.8
    // days instead of being given a negative interval.
    limit->start(int(qMin<qint64>(limitMs, std::numeric_limits<int>::max())));
}

// Three cases: while a capture runs, the session is marked to close afterwards; while busy with
// the mail controller's work, or while idle, it ends at once.
void Kalvent::acquisitionTimeLimitReached()
{
    // A running capture ends the session when it is finalised; the mail
    // controller's work with its server ends with the session.
    if (m_isBusy && !(m_mailController && m_mailController->working()))
        m_autoclose = true;
    else
        endSession(1);
}

EventModel* Kalvent::eventModel() const
{
    return m_eventModel;
}

QSharedPointer<AcquisitionDatabase> Kalvent::acquisitionDatabase() const
{
    return m_database;
}

ChainOfCustody* Kalvent::evidenceChainOfCustody() const
{
    return m_chainOfCustody.data();
}

Enums::SideTypes Kalvent::evidenceCaptureSide() const
{
    return m_forensics ? m_forensics->CurrentSide : Enums::SideTypes::NoSide;
}

// Takes over the event in every case, so callers must not touch it after the call: it is deleted
// here when the model or the writer is absent, and otherwise handed to the model. True means that
// the model adopted it and the writer added it. False can also mean that the model holds the event
// but the writer did not take it.
bool Kalvent::recordEvent(Event* event, bool history)
{
    EventModel* model = m_eventModel;
    ChainOfCustody* writer = m_chainOfCustody.data();
    if (!event)
        return false;
    if (!model || !writer) {
        qWarning() << "Event not recorded, the session keeps no chain of custody:" << event->description;
        delete event;
        return false;
    }
    // The model may return another pointer than the one given, or null, so the writer gets what
    // the model returned.
    Event* adopted = model->CreateNew(event);
    return adopted && writer->Add(adopted, history);
}

// --- Properties ---

QString Kalvent::support() const
{
    const QString page = SystemVars::GetInstance()->supportPage;
    qDebug() << "support" << page;
    return page;
}

QString Kalvent::unsupportedWebClient() const
{
    const QString host = ServiceSettings::value(ServiceSettings::UnsupportedWebClientHost);
    // An unset host gives an empty string, not an address without a host.
    return host.isEmpty() ? QString() : QStringLiteral("https://%1/k/").arg(host);
}

void Kalvent::logPageConsoleMessage(const QString& message)
{
    qCInfo(pageConsoleLog).noquote() << PageConsoleMessage::logText(message);
}

QString Kalvent::loader() const
{
    // The picture is looked up in the process's current directory, so changing that directory
    // changes the address returned.
    return QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/loader.gif")).toString();
}

int Kalvent::screen() const
{
    return m_config->screenIndex();
}

QString Kalvent::logo() const
{
    const SystemVars::LogosEntryStruct& entry = SystemVars::GetInstance()->appLogo;
    return entry.prefix + entry.data;
}

QString Kalvent::EvidenceId() const
{
    return m_session->evidenceId();
}

void Kalvent::setRRModel(TableViewModel* model)
{
    // Setting the same model again emits nothing. The setters from setReport to
    // setDownloadProgress do emit at each call, even for an equal value.
    if (m_rrModel == model)
        return;
    m_rrModel = model;
    emit rrModelChanged();
}

void Kalvent::setCanNavigate(bool value)
{
    if (m_canNavigate == value)
        return;
    m_canNavigate = value;
    emit canNavigateChanged();
}

void Kalvent::setReport(const QString& value)
{
    m_report = value;
    emit reportChanged();
}

void Kalvent::setIsURLShown(bool value)
{
    m_isURLShown = value;
    emit isURLShownChanged();
}

void Kalvent::setIsUAShown(bool value)
{
    m_isUAShown = value;
    emit isUAShownChanged();
}

void Kalvent::setIsDualShown(bool value)
{
    m_isDualShown = value;
    emit isDualShownChanged();
}

// The signal goes out before the crash notice is queued, so its handlers already see the idle
// state. Each call with false queues the notice, also when the session was idle before.
void Kalvent::setIsBusy(bool value)
{
    m_isBusy = value;
    emit isBusyChanged();
    if (!value)
        queueRendererCrashNotice();
}

void Kalvent::setIsScreenshot(bool value)
{
    m_isScreenshot = value;
    emit isScreenshotChanged();
}

void Kalvent::setAutoclose(bool value)
{
    m_autoclose = value;
    emit autocloseChanged();
}

void Kalvent::setBusyText(const QString& value)
{
    m_busyText = value;
    emit busyTextChanged();
}

void Kalvent::setDownloadProgress(int value)
{
    m_downloadProgress = value;
    emit downloadProgressChanged();
}

// --- Window helpers ---

void Kalvent::setWindow(const QVariant& window)
{
    // A variant that holds no window gives null, which is passed on to the system guard as well.
    m_window = qobject_cast<QWindow*>(window.value<QObject*>());
    m_systemGuard.setWindow(m_window);
    // A window whose X window another client destroyed is gone for the user:
    // the session ends as its close ends it.
    if (m_window) {
        // One watch serves the controller's whole life; a later window is given to the same watch,
        // so its signal is connected once.
        if (!m_windowDestroyWatch) {
            m_windowDestroyWatch = new WindowDestroyWatch(this);
            connect(m_windowDestroyWatch, &WindowDestroyWatch::windowDestroyed, this, [this] {
                emit windowDestroyedFromOutside();
                endSessionFromOutside(QLatin1String(CustodyText::WindowDestroyed));
            });
        }
        m_windowDestroyWatch->watch(m_window);
    }
    // The mark lets the audit be installed once per controller, however often a window is set. A
    // second filter would see every event again.
    if (!property("_actionAuditInstalled").toBool()) {
        setProperty("_actionAuditInstalled", true);
        // A guarded pointer, so the audit does not keep the session alive. Once the session is
        // gone, its entries name just the application.
        QPointer<SessionInfo> session = m_session.data();
        auto* audit = new UiActionAudit(
            [session] {
                if (!session)
                    return QJsonObject{{QStringLiteral("application"), QStringLiteral("browser")}};
                return QJsonObject{{QStringLiteral("application"), QStringLiteral("browser")},
                                   {QStringLiteral("caseId"), session->caseId()},
                                   {QStringLiteral("acquisitionId"), session->acquisitionId()},
                                   {QStringLiteral("evidenceId"), session->evidenceId()}};
            },
            this);
        if (QCoreApplication* application = QCoreApplication::instance())
            application->installEventFilter(audit);
    }
    // Runs when control is back in the event loop, and not at all if the controller is destroyed
    // before that.
    QTimer::singleShot(0, this, &Kalvent::hideWindowFromTaskbar);
}

void Kalvent::hideWindowFromTaskbar()
{
    // Only a window of the X platform has an X window as its native id.
    if (!m_window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // Asking for winId creates the native window if there is none yet.
    X11WindowState::skipTaskbarAndPager(quint64(m_window->winId()));
}

void Kalvent::requestWindowUpdate()
{
    // A Qt Quick window draws through its scene graph, and its own update() schedules a frame of
    // it; another kind of window gets a plain update request. Without a window nothing happens.
    if (auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data()))
        quickWindow->update();
    else if (m_window)
        m_window->requestUpdate();
}

void Kalvent::pauseRecording()
{
    if (m_recorder)
        m_recorder->pause();
}

void Kalvent::resumeRecording()
{
    if (m_recorder)
        m_recorder->unpause();
}

QString Kalvent::userAgentForWebView(QQuickWebEngineView* view, const QString& fallback) const
{
    // Views of the main profile get the current main agent; a null view, or one of another
    // profile, gets the caller's fallback.
    if (view && m_mainProfile && view->profile() == m_mainProfile)
        return m_config->lastDefaultAgent();
    return fallback;
}

QString Kalvent::sideUserAgent(bool isSplit) const
{
    return isSplit ? m_config->lastSplitAgent() : m_config->lastDefaultAgent();
}

QString Kalvent::requestAgent(bool splitView, const QUrl& url) const
{
    const BrowserUserAgentPolicy& policy = splitView ? m_splitAgentPolicy : m_mainAgentPolicy;
    // A null agent means that no policy was set for this side, and its host rules are not asked.
    // When they give nothing for the host, the side's general agent is used, so a request gets the
    // same agent as its side unless a rule names another.
    const QString agent = policy.userAgent.isNull() ? QString() : policy.agentForHost(url.host(QUrl::FullyDecoded));
    return agent.isEmpty() ? sideUserAgent(splitView) : agent;
}

QString Kalvent::siteUserAgent(const QVariant& view, const QString& url) const
{
    // A variant without a web view counts as the main side, because isSplitView is false for null.
    return requestAgent(isSplitView(qobject_cast<QQuickWebEngineView*>(view.value<QObject*>())), QUrl(url));
}

bool Kalvent::isSplitView(QQuickWebEngineView* view) const
{
    return view && m_splitProfile && view->profile() == m_splitProfile;
}

qreal Kalvent::devicePixelRatioForWindow(const QWindow* window)
{
    if (!window)
        return 1.0;
    if (window->devicePixelRatio() > 0)
        return window->devicePixelRatio();
    if (const QScreen* screen = window->screen())
        return screen->devicePixelRatio();
    return 1.0;
}

// --- Connections of the capture objects and the review role ---

void Kalvent::connectReviewRole()
{
    // Qt would otherwise quit the application by itself when the last window closes, without
    // endSession having run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The end is put off to the event loop, so that the closing window's own handlers have
    // returned before the session is taken down.
    connect(qGuiApp, &QGuiApplication::lastWindowClosed, this,
            [this] { QTimer::singleShot(0, this, [this] { endSession(0); }); });
}

// The three senders must exist before this is called, since a connection from a null sender is
// refused.
void Kalvent::connectCaptureObjects()
{
    connect(m_forensics, &Forensics::pageShotCancelledChanged, this, &Kalvent::captureCancelledByEngine);
    connect(m_scrapper, &Scrapper::metadataUnavailable, this, &Kalvent::socialMetadataUnavailable);
    connect(m_crawler, &Crawler::onNext, this, [this](const QString& url) { callView("go2Url", {url}); });
    connect(m_crawler, &Crawler::onClick, this, [this](const QString& className, const QString& text) {
        callView("crawlClicker", {className, text});
    });
    connect(m_crawler, &Crawler::isCrawlingChanged, this, &Kalvent::crawlingChanged);
}

// The signal tells of a change in either direction, so each step tests that the flag now says
// cancelled.
void Kalvent::captureCancelledByEngine()
{
    if (m_forensics->pageShotCancelled() && m_scrapper)
        m_scrapper->cancelInitScrap();
    if (m_forensics->pageShotCancelled() && m_pendingSecureDownloadCancel) {
        // The function is copied before the call: if the cancel clears the member, the function
        // that is running would otherwise be destroyed under itself.
        const std::function<void(const QString&)> cancel = m_pendingSecureDownloadCancel;
        cancel(QString());
    }
    if (m_forensics->pageShotCancelled() && m_baselinePreparation)
        m_baselinePreparation->cancel(QStringLiteral("capture_cancelled"));
}

void Kalvent::socialMetadataUnavailable(const QString& evidenceId, const QString& reason)
{
    // noquote() turns off the quotes that the log stream adds, so the values that may hold spaces
    // are quoted by hand and each stays one field.
    qWarning().noquote() << "Social collection unavailable"
                         << "acquisition" << QStringLiteral("\"%1\"").arg(m_session->acquisitionId()) << "evidence"
                         << QStringLiteral("\"%1\"").arg(evidenceId) << "route"
                         << "hidden_scraper"
                         << "reason" << QStringLiteral("\"%1\"").arg(reason);
    m_socialDiagnostics.failed(evidenceId);
}

// Calls a function of the first root object, with at most three arguments; further ones are
// dropped. Before a root object is loaded the call does nothing.
void Kalvent::callView(const char* function, const QVariantList& arguments)
{
    const QList<QObject*> roots = m_engine->rootObjects();
    if (roots.isEmpty())
        return;
    // Entries left empty end the argument list. For crawlClicker the class name and the text fill
    // the first two and the third stays empty, so a function with two parameters is looked up.
    // Each argument goes as a QVariant, the type that an untyped QML function declares for its
    // parameters.
    QGenericArgument values[3];
    for (qsizetype i = 0; i < arguments.size() && i < 3; ++i)
        values[i] = Q_ARG(QVariant, arguments.at(i));
    QMetaObject::invokeMethod(roots.first(), function, values[0], values[1], values[2]);
}

void Kalvent::listRecordedVideos()
{
    QDirIterator it(m_storage->AcquisitionDirecotry(),
                    {QStringLiteral("*Video*.mp4"), QStringLiteral("*Video*.webm"), QStringLiteral("*Video*.mkv")},
                    QDir::Files, QDirIterator::Subdirectories);
    QVariantList found;
    while (it.hasNext()) {
        const QString path = it.next();
        // The controller is the parent, so the entries live as long as it does. They are added to
        // what m_videos already holds.
        auto* video = new ObjectBase(this);
        video->setName(it.fileName());
        video->setValue(path);
        found.append(QVariant::fromValue(static_cast<QObject*>(video)));
    }
    // The directory walk gives no order to rely on. Sorting goes by the bare file name, so files
    // of different subfolders are mixed.
    Util::sortVariantListByName(found);
    for (const QVariant& video : found)
        m_videos.append(video.value<QObject*>());
}

// --- Scrap hand-off ---

void Kalvent::scrapCallback(const QString& source, QObject* context)
{
    // The scrapper and the capture engine are absent in a review session, and the source is
    // dropped then.
    auto* controller = qobject_cast<Kalvent*>(context);
    if (!controller || !controller->m_scrapper || !controller->m_forensics)
        return;
    // The address is read from the view at the moment of the hand-over; without a view the
    // scrapper gets an empty one.
    QQuickWebEngineView* view = controller->m_forensics->_autoScrollWebView;
    controller->m_scrapper->scrap(source, view ? view->url().toString() : QString());
}

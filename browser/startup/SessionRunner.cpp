/*
 * Brings a session up in a fixed order: QML context, then, outside review, database, custody
 * writer and start event, and last the window, view and first page. start() stops at the first
 * step that fails and leaves the reason in *error. The request interceptor reaches the event model
 * and the writer through callbacks into this object, which is why it is detached on destruction.
 * Navigation itself waits for the capture layer's answer.
 */
#include "browser/startup/SessionRunner.h"

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/WebAcquisitionWindow.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QCoreApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>

SessionRunner::SessionRunner(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                             std::shared_ptr<Configuration> config, Proxy* route, QQmlApplicationEngine* engine,
                             QObject* owner, WebUrlRequestInterceptor* interceptor)
    : m_session(std::move(session)), m_storage(std::move(storage)), m_config(std::move(config)), m_route(route),
      m_engine(engine), m_owner(owner), m_interceptor(interceptor)
{}

SessionRunner::~SessionRunner()
{
    // The interceptor is not owned and may live on, while its callbacks capture this; they must be
    // gone before the members are.
    if (m_interceptor)
        m_interceptor->detach();
    // The writer ends first: its logger writes the activity page.
    releaseChainOfCustody();
}

void SessionRunner::releaseChainOfCustody()
{
    // Drops this object's share only; the writer ends here if no one else holds it. Afterwards
    // chainOfCustody() and the interceptor's callback return null, and a second call does nothing.
    m_chainOfCustody.reset();
}

bool SessionRunner::start(QString* error)
{
    // Both context properties are set before showSessionView creates the view, so its bindings
    // find them while loading. The context takes no ownership: m_config keeps the configuration
    // alive.
    m_engine->rootContext()->setContextProperty(QStringLiteral("config"), m_config.get());
    m_events = new EventModel(m_owner);
    m_engine->rootContext()->setContextProperty(QStringLiteral("eventModel"), m_events.data());
    if (!m_session->isAcquisitionReview() && !openRecords(error))
        return false;
    return showSessionView(error);
}

bool SessionRunner::openRecords(QString* error)
{
    // The traffic store beside the database holds the exchanges and bodies.
    const bool traffic =
        m_config->isWeb() && (m_config->applicationNetworkHar() || m_config->advancedResourcesCollection());
    // The traffic argument is 2 for a web session with at least one of the two options on, and 0
    // otherwise; a session that is not web gets 0 whatever its options say.
    m_database =
        AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), m_session->acquisitionId(), traffic ? 2 : 0, false);
    if (!m_database->isReady()) {
        *error = QStringLiteral("Unable to initialize acquisition database: %1").arg(m_database->lastError());
        return false;
    }
    m_chainOfCustody = std::make_shared<ChainOfCustody>(m_route, m_storage, m_database, m_session);
    bool history = false;
    Event* started = m_events->CreateNew(
        new Event(Enums::EventType::System, QCoreApplication::translate("SessionRunner", "Acquisition session started"),
                  Enums::EvidenceType::Unknown));
    // The start event must be stored before anything else happens: if it cannot be, start() fails
    // and no window is opened.
    if (!m_chainOfCustody->Add(started, history)) {
        *error = QStringLiteral("The start of the session could not be recorded: %1").arg(m_database->lastError());
        return false;
    }
    if (m_interceptor) {
        // The callbacks read the members at each call instead of keeping the pointers, so a
        // released writer is seen as null and not as a dangling pointer.
        m_interceptor->setController(m_owner,
                                     {[this] { return m_events.data(); }, [this] { return m_chainOfCustody.get(); }});
        m_interceptor->setDatabase(m_database);
        applyDefaultProfilePolicy();
    }
    return true;
}

void SessionRunner::applyDefaultProfilePolicy()
{
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    const BrowserUserAgentPolicy policy =
        BrowserUserAgentPolicy::create(profile->httpUserAgent(), m_config->defaultAgent(), {}, {});
    // Applied before the view exists, so that the first page is already requested under this
    // policy.
    m_interceptor->applyUserAgentPolicy(WebEngineProfileExtension::of(profile), false, policy);
}

// The view navigates once the capture layer observes it.
void SessionRunner::attachAndOpen(QObject* sessionView, QObject* webView, const QUrl& page)
{
    const QPointer<QObject> guarded(sessionView);
    const QString address = page.toString(QUrl::FullyEncoded);
    const auto open = [guarded, address] {
        if (!guarded)
            return;
        // The address must be in place before the call, as startInitialNavigation is given no
        // argument. Both are reached by name, so renaming them in the QML would not show up when
        // compiling.
        guarded->setProperty("initialUrl", address);
        QMetaObject::invokeMethod(guarded, "startInitialNavigation");
    };
    WebEngineLayer* layer = WebEngineLayer::instance();
    // Connected before attachPage, so an answer emitted during that call is not lost. The layer is
    // shared and may report other pages, hence the comparison; webView is only compared here,
    // never dereferenced.
    QObject::connect(layer, &WebEngineLayer::pageAttached, sessionView, [webView, open](QObject* attached) {
        if (attached == webView)
            open();
    });
    QObject::connect(layer, &WebEngineLayer::pageAttachFailed, sessionView,
                     [webView, open](QObject* failed, const QString& error) {
                         if (failed != webView)
                             return;
                         qCritical().noquote() << "The session view's traffic is not captured:" << error;
                         // A failed attach navigates too; otherwise the view would stay without
                         // its page.
                         open();
                     });
    layer->attachPage(webView, QQuickWebEngineProfile::defaultProfile()->storageName());
}

bool SessionRunner::showSessionView(QString* error)
{
    m_window = WebAcquisitionWindow::getOrCreate(m_engine, m_config->screenIndex(), QString());
    auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data());
    if (!quickWindow) {
        *error = QStringLiteral("Cannot create the web acquisition window.");
        return false;
    }
    QQmlComponent component(m_engine, QUrl(QStringLiteral("qrc:/SessionView.qml")));
    const QString page = m_config->InitialPage().isEmpty() ? QStringLiteral("about:blank") : m_config->InitialPage();
    QObject* view =
        component.createWithInitialProperties({{QStringLiteral("hostWindow"), QVariant::fromValue(quickWindow)}});
    auto* item = qobject_cast<QQuickItem*>(view);
    if (!item) {
        // Covers a root object that is not an item; when creation failed altogether, view is null
        // and the delete does nothing.
        delete view;
        *error = QStringLiteral("Cannot create the session view: %1").arg(component.errorString());
        return false;
    }
    // Two parents with two roles: the QObject parent deletes the view with the window's content,
    // the parent item makes it visible there.
    item->setParent(quickWindow->contentItem());
    item->setParentItem(quickWindow->contentItem());
    quickWindow->setProperty("canCancel", true);
    quickWindow->resize(m_config->Width(), m_config->Height());
    quickWindow->show();
    // Found by objectName, so the name in SessionView.qml must match. The window is already shown
    // when this step fails.
    QObject* webView = item->findChild<QObject*>(QStringLiteral("mainWebView"));
    if (!webView) {
        *error = QStringLiteral("The session view has no web view.");
        return false;
    }
    // fromUserInput completes a bare address: "example.com" becomes an http URL, while
    // "about:blank" stays as it is.
    attachAndOpen(item, webView, QUrl::fromUserInput(page));
    return true;
}

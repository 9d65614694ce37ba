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

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWebEngineProfile>
#include <QQuickWindow>

SessionRunner::SessionRunner(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                             std::shared_ptr<Configuration> config, Proxy* route,
                             std::unique_ptr<QQmlApplicationEngine> engine, WebUrlRequestInterceptor* interceptor)
    : m_session(std::move(session)), m_storage(std::move(storage)), m_config(std::move(config)), m_route(route),
      m_engine(std::move(engine)), m_interceptor(interceptor)
{
    if (!m_engine)
        m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("config"), m_config.get());
}

SessionRunner::~SessionRunner()
{
    if (m_interceptor)
        m_interceptor->detach();
    // The writer ends first: its logger writes the activity page.
    m_chainOfCustody.reset();
}

bool SessionRunner::newSession(bool logging)
{
    Q_UNUSED(logging)
    m_events = new EventModel(this);
    if (!m_session->isAcquisitionReview()) {
        // The traffic store beside the database holds the exchanges and bodies.
        const bool traffic =
            m_config->isWeb() && (m_config->applicationNetworkHar() || m_config->advancedResourcesCollection());
        auto database = AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), m_session->acquisitionId(),
                                                    traffic ? 2 : 0, false);
        if (!database->isReady()) {
            qCritical() << "Cannot open the acquisition database:" << database->lastError();
            return false;
        }
        m_chainOfCustody = std::make_shared<ChainOfCustody>(m_route, m_storage, database, m_session);
        bool history = false;
        Event* started = m_events->CreateNew(
            new Event(Enums::EventType::System, tr("Acquisition session started"), Enums::EvidenceType::Unknown));
        if (!m_chainOfCustody->Add(started, history))
            return false;
        if (m_interceptor) {
            m_interceptor->setController(this,
                                         {[this] { return m_events; }, [this] { return m_chainOfCustody.get(); }});
            m_interceptor->setDatabase(database);
            applyDefaultProfilePolicy();
        }
    }
    m_window = WebAcquisitionWindow::getOrCreate(m_engine.get(), m_config->screenIndex(), QString());
    auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data());
    if (!quickWindow)
        return false;
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/SessionView.qml")));
    const QString page = m_config->InitialPage().isEmpty() ? QStringLiteral("about:blank") : m_config->InitialPage();
    QObject* view = component.create();
    auto* item = qobject_cast<QQuickItem*>(view);
    if (!item) {
        delete view;
        qCritical() << "Cannot create the session view:" << component.errors();
        return false;
    }
    item->setParent(quickWindow->contentItem());
    item->setParentItem(quickWindow->contentItem());
    quickWindow->setProperty("canCancel", true);
    quickWindow->resize(m_config->Width(), m_config->Height());
    quickWindow->show();
    attachAndOpen(view, QUrl::fromUserInput(page));
    return true;
}

void SessionRunner::applyDefaultProfilePolicy()
{
    QQuickWebEngineProfile* profile = QQuickWebEngineProfile::defaultProfile();
    const BrowserUserAgentPolicy policy =
        BrowserUserAgentPolicy::create(profile->httpUserAgent(), m_config->defaultAgent(), {}, {});
    m_interceptor->applyUserAgentPolicy(WebEngineProfileExtension::of(profile), false, policy);
}

void SessionRunner::attachAndOpen(QObject* view, const QUrl& page)
{
    WebEngineLayer* layer = WebEngineLayer::instance();
    const QPointer<QObject> guarded(view);
    connect(layer, &WebEngineLayer::pageAttached, view, [guarded, page](QObject* attached) {
        if (guarded && attached == guarded)
            guarded->setProperty("url", page);
    });
    connect(layer, &WebEngineLayer::pageAttachFailed, view, [guarded, page](QObject* failed, const QString& error) {
        if (!guarded || failed != guarded)
            return;
        qCritical().noquote() << "The session view's traffic is not captured:" << error;
        guarded->setProperty("url", page);
    });
    layer->attachPage(view, QQuickWebEngineProfile::defaultProfile()->storageName());
}

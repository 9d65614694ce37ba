#include "browser/startup/SessionRunner.h"

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/WebAcquisitionWindow.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>

SessionRunner::SessionRunner(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                             std::shared_ptr<Configuration> config, Proxy* route,
                             std::unique_ptr<QQmlApplicationEngine> engine)
    : m_session(std::move(session)), m_storage(std::move(storage)), m_config(std::move(config)), m_route(route),
      m_engine(std::move(engine))
{
    if (!m_engine)
        m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->rootContext()->setContextProperty(QStringLiteral("config"), m_config.get());
}

SessionRunner::~SessionRunner()
{
    // The writer ends first: its logger writes the activity page.
    m_chainOfCustody.reset();
}

bool SessionRunner::newSession(bool logging)
{
    Q_UNUSED(logging)
    m_events = new EventModel(this);
    if (!m_session->isAcquisitionReview()) {
        auto database =
            AcquisitionDatabase::create(m_storage->AcquisitionDbFile(), m_session->acquisitionId(), 0, false);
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
    }
    m_window = WebAcquisitionWindow::getOrCreate(m_engine.get(), m_config->screenIndex(), QString());
    auto* quickWindow = qobject_cast<QQuickWindow*>(m_window.data());
    if (!quickWindow)
        return false;
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/SessionView.qml")));
    const QString page = m_config->InitialPage().isEmpty() ? QStringLiteral("about:blank") : m_config->InitialPage();
    QObject* view = component.createWithInitialProperties({{QStringLiteral("url"), QUrl::fromUserInput(page)}});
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
    return true;
}

/*
 * Writes an event to the database before anything else, so the history and the logs receive only
 * events that the database accepted. When storing fails, the event is handed back to its model for
 * removal and deletion, and the caller must not use the pointer after a false result.
 */
#include "browser/custody/ChainOfCustody.h"

#include "browser/custody/EventModel.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "shared/useractivity/Logger.h"

namespace {

// The parent decides what happens: a model must also drop its row, an event without a parent is
// deleted later, and one owned by another object is left alone.
void discardUnpersistedEvent(Event* event)
{
    if (!event)
        return;
    if (auto* model = qobject_cast<EventModel*>(event->parent()))
        model->discardEvent(event);
    else if (!event->parent())
        event->deleteLater();
}

} // namespace

ChainOfCustody::ChainOfCustody(Proxy* route, std::shared_ptr<Storage> storage,
                               QSharedPointer<AcquisitionDatabase> database, QSharedPointer<SessionInfo> session)
    : m_logger(std::make_shared<Logger>(std::move(storage))), m_database(std::move(database)),
      m_session(std::move(session)), m_route(route)
{}

ChainOfCustody::~ChainOfCustody() = default;

bool ChainOfCustody::Add(Event* event, bool& history)
{
    if (!event) {
        qCritical() << "ChainOfCustody::Add invalid event";
        return false;
    }
    if (!m_database || !m_route) {
        qCritical() << "ChainOfCustody::Add invalid database context";
        discardUnpersistedEvent(event);
        return false;
    }
    const QString publicIP = m_route->publicIP();
    if (!m_database->AddEvent(event, m_session, publicIP)) {
        // The message reads the event's description, so it comes before the discard.
        qCritical() << "ChainOfCustody::Add failed to persist event" << event->description << m_database->lastError();
        discardUnpersistedEvent(event);
        return false;
    }
    if (history)
        m_database->AddHistory(event);
    m_logger->Log(*event);
    return true;
}

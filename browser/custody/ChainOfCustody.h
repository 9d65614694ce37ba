#pragma once

#include <QSharedPointer>

#include <memory>

class AcquisitionDatabase;
class Event;
class Logger;
class Proxy;
class SessionInfo;
class Storage;

// Takes each chain-of-custody event to the acquisition database, optionally the
// browsing history, and the user-activity logs. An event that the database
// refuses leaves the event model again.
class ChainOfCustody
{
public:
    ChainOfCustody(Proxy* route, std::shared_ptr<Storage> storage, QSharedPointer<AcquisitionDatabase> database,
                   QSharedPointer<SessionInfo> session);
    ~ChainOfCustody();

    // True when the event was stored; on the interface thread only.
    bool Add(Event* event, bool& history);

private:
    std::shared_ptr<Logger> m_logger;
    QSharedPointer<AcquisitionDatabase> m_database;
    QSharedPointer<SessionInfo> m_session;
    Proxy* m_route = nullptr;
};

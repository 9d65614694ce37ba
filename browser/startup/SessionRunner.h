#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSharedPointer>
#include <QUrl>
#include <QWindow>

#include <memory>

class AcquisitionDatabase;
class ChainOfCustody;
class Configuration;
class EventModel;
class Proxy;
class SessionInfo;
class Storage;
class WebUrlRequestInterceptor;

// The least session start of the controller: in the acquisition role opens the
// acquisition database and the chain-of-custody writer, records the start of
// the session and attaches the controller and the database to the request
// interceptor; attaches the session's view to the acquisition window (the
// start-up window when there was one) and opens the initial page once the
// capture layer observes the view. The session start per acquisition kind
// takes over this role.
class SessionRunner
{
public:
    SessionRunner(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                  std::shared_ptr<Configuration> config, Proxy* route, QQmlApplicationEngine* engine, QObject* owner,
                  WebUrlRequestInterceptor* interceptor = nullptr);
    ~SessionRunner();
    SessionRunner(const SessionRunner&) = delete;
    SessionRunner& operator=(const SessionRunner&) = delete;

    // False, with the reason in *error, when the records, the window or its view
    // could not be created.
    bool start(QString* error);

    QWindow* window() const { return m_window; }
    EventModel* events() const { return m_events; }
    QSharedPointer<AcquisitionDatabase> database() const { return m_database; }
    ChainOfCustody* chainOfCustody() const { return m_chainOfCustody.get(); }
    // Ends the writer: its activity log writes its page.
    void releaseChainOfCustody();

private:
    bool openRecords(QString* error);
    bool showSessionView(QString* error);
    // What the controller does for a profile: the view's user-agent policy,
    // here for the default profile that the session view uses.
    void applyDefaultProfilePolicy();
    void attachAndOpen(QObject* sessionView, QObject* webView, const QUrl& page);

    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy* m_route = nullptr;
    QQmlApplicationEngine* m_engine = nullptr;
    QObject* m_owner = nullptr;
    QPointer<QWindow> m_window;
    QPointer<EventModel> m_events;
    QSharedPointer<AcquisitionDatabase> m_database;
    std::shared_ptr<ChainOfCustody> m_chainOfCustody;
    WebUrlRequestInterceptor* m_interceptor = nullptr; // not owned
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QSharedPointer>

#include <memory>

class ChainOfCustody;
class Configuration;
class EventModel;
class Proxy;
#include <QWindow>
class SessionInfo;
class Storage;
class WebUrlRequestInterceptor;

// The running session of the browser program: in the acquisition role opens the
// acquisition database and the chain-of-custody writer and records the start of
// the session; attaches the session's view to the acquisition window (the
// start-up window when there was one) and opens the initial page once the
// capture layer observes the view; attaches itself and the database to the
// request interceptor. The full acquisition controller takes over this role.
class SessionRunner : public QObject
{
    Q_OBJECT

public:
    SessionRunner(QSharedPointer<SessionInfo> session, std::shared_ptr<Storage> storage,
                  std::shared_ptr<Configuration> config, Proxy* route, std::unique_ptr<QQmlApplicationEngine> engine,
                  WebUrlRequestInterceptor* interceptor = nullptr);
    ~SessionRunner() override;

    // False when the window or its view could not be created.
    bool newSession(bool logging);

    QWindow* window() const { return m_window; }

private:
    // What the controller does for a profile: the view's user-agent policy,
    // here for the default profile that the session view uses.
    void applyDefaultProfilePolicy();
    // The view navigates once the capture layer observes it.
    void attachAndOpen(QObject* view, const QUrl& page);

    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy* m_route = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QWindow> m_window;
    EventModel* m_events = nullptr;
    std::shared_ptr<ChainOfCustody> m_chainOfCustody;
    WebUrlRequestInterceptor* m_interceptor = nullptr; // not owned
};

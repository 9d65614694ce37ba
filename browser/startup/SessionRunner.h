#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlApplicationEngine>

#include <memory>

class Configuration;
class Proxy;
#include <QWindow>
class SessionInfo;
class Storage;

// The running session of the browser program: attaches the session's view to the
// acquisition window (the start-up window when there was one) and opens the
// initial page. The full acquisition controller takes over this role.
class SessionRunner : public QObject
{
    Q_OBJECT

public:
    SessionRunner(std::shared_ptr<SessionInfo> session, std::shared_ptr<Storage> storage,
                  std::shared_ptr<Configuration> config, Proxy* route, std::unique_ptr<QQmlApplicationEngine> engine);
    ~SessionRunner() override;

    // False when the window or its view could not be created.
    bool newSession(bool logging);

    QWindow* window() const { return m_window; }

private:
    std::shared_ptr<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy* m_route = nullptr;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QWindow> m_window;
};

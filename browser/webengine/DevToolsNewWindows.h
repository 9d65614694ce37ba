#pragma once

#include "browser/webengine/DevToolsTargetList.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class DevToolsTarget;
class QNetworkAccessManager;

// The engine's browser target, attached so that every new target waits
// before its first request. A page that an observed page opened (a link with
// a target, window.open) is held until the layer claims it for the view that
// took the window over, and goes on once that view's capture observes it. A
// new page without an opener (the view's own page, into which the engine opens
// a link sent to a new tab by a menu or a modifier key) takes a claim that the
// interface thread made before it answers a turn asked after the page came;
// every other new target goes on at once. Lives on the layer's capture thread.
class DevToolsNewWindows : public QObject
{
    Q_OBJECT
public:
    // Whether the page target of that id is observed by the layer.
    using IsObserved = std::function<bool(const QString& targetId)>;
    // The held window of a claim; an empty target id and the reason when none came.
    using Claimed = std::function<void(const DevToolsTargetList::Attached& window, const QString& error)>;
    // Calls `then` on this thread once the interface thread has ended what it
    // was doing: a view that took a new window over has claimed it by then.
    using InterfaceTurn = std::function<void(std::function<void()> then)>;

    // How long a new window of an observed page waits for its claim before it
    // goes on unobserved, and a claim for its window.
    static constexpr int HoldMs = 10000;
    static constexpr int ClaimWaitMs = 20000;

    DevToolsNewWindows(quint16 port, IsObserved observed, InterfaceTurn interfaceTurn, QObject* parent = nullptr);
    ~DevToolsNewWindows() override;

    // Finds the browser target and asks the engine to hold new targets;
    // `whenWatching` callbacks come once that is confirmed or has failed.
    void start(QNetworkAccessManager* network);
    void whenWatching(std::function<void()> done);
    // Empty while the engine holds new targets, else why it does not.
    QString error() const { return m_error; }

    // The oldest unclaimed window that the page target `openerId` opened,
    // now or once it comes; within `ClaimWaitMs`, else with the reason.
    void claim(const QString& openerId, Claimed claimed);
    // Lets a held target go on.
    void resume(const QString& sessionId);

private:
    struct Held
    {
        DevToolsTargetList::Attached target;
        quint64 number = 0;
    };
    struct Claim
    {
        Claimed claimed;
        quint64 number = 0;
    };

    void askVersion(int attemptsLeft);
    void attachBrowser(const QUrl& socketUrl);
    void fail(const QString& error);
    void watching();
    void onEvent(const QString& method, const QJsonObject& params);
    void hold(const DevToolsTargetList::Attached& target);
    // Gives a page without an opener to the oldest claim of any opener.
    bool takeOldestClaim(const DevToolsTargetList::Attached& target);
    void forget(const QString& sessionId);

    quint16 m_port = 0;
    IsObserved m_observed;
    InterfaceTurn m_interfaceTurn;
    QPointer<QNetworkAccessManager> m_network;
    QPointer<DevToolsTarget> m_browser;
    bool m_started = false;
    bool m_settled = false;
    QString m_error;
    QList<std::function<void()>> m_waiters;
    // By opener target id, oldest first.
    QHash<QString, QList<Held>> m_held;
    QHash<QString, QList<Claim>> m_claims;
    quint64 m_nextNumber = 1;
};

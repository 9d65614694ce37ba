#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QUrl>

// What the engine's DevTools endpoint tells of its targets: the page target of
// a marker address in the target list ("/json/list"), the browser target's
// socket ("/json/version") and the targets attached to the browser's session.
// Every socket must be on 127.0.0.1.
namespace DevToolsTargetList {

struct Found
{
    // A page target with the marker is in the list.
    bool present = false;
    QString id;
    QUrl socketUrl;
    // Why the present target cannot be used; empty when it can.
    QString error;
};

Found find(const QByteArray& answer, const QString& marker);

// The browser target of the "/json/version" answer.
struct Browser
{
    QUrl socketUrl;
    // Why there is none to use; empty when there is.
    QString error;
};

Browser browser(const QByteArray& answer);

// A target that the engine attached to the browser's session
// ("Target.attachedToTarget"). Ids hold only ASCII letters, digits and "-", so
// that they can name a socket path.
struct Attached
{
    QString sessionId;
    QString targetId;
    QString type;
    // The page target that opened it (a link with a target, window.open).
    QString openerId;
    // It waits before its first request until the session lets it go on.
    bool waiting = false;
    bool valid() const { return !sessionId.isEmpty() && !targetId.isEmpty(); }
};

Attached attached(const QJsonObject& params);

// The socket of a page target of the endpoint at `port` on 127.0.0.1.
QUrl pageSocketUrl(quint16 port, const QString& targetId);

} // namespace DevToolsTargetList

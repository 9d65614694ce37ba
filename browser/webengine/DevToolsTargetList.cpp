/*
 * Turns the engine's JSON about its targets into plain results and builds a page's socket address
 * from its id. Nothing is kept between calls. An address that the engine names is taken only when
 * its host is 127.0.0.1.
 */
#include "browser/webengine/DevToolsTargetList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace DevToolsTargetList {

Found find(const QByteArray& answer, const QString& marker)
{
    Found found;
    // An answer that is not a JSON array counts as an empty list, so the result is the same as for
    // a page that is not listed: not present, and no error.
    const QJsonArray targets = QJsonDocument::fromJson(answer).array();
    for (const QJsonValue& value : targets) {
        const QJsonObject target = value.toObject();
        if (target.value(QStringLiteral("type")).toString() != QLatin1String("page") ||
            target.value(QStringLiteral("url")).toString() != marker)
            continue;
        // Set before the address is checked, so that a listed page with a refused address differs
        // from a missing one.
        found.present = true;
        found.socketUrl = QUrl(target.value(QStringLiteral("webSocketDebuggerUrl")).toString());
        // A target without an address has an empty host and ends here too. The search stops at the
        // first match even then.
        if (found.socketUrl.host() != QLatin1String("127.0.0.1")) {
            found.socketUrl.clear();
            found.error = QStringLiteral("the DevTools target is not on 127.0.0.1");
            return found;
        }
        found.id = target.value(QStringLiteral("id")).toString();
        return found;
    }
    return found;
}

namespace {

bool isTargetId(const QString& id)
{
    // Accepts 1 to 128 ASCII letters, digits and hyphens. An id such as "a/b" is refused, as it
    // would change the path built in pageSocketUrl.
    if (id.isEmpty() || id.size() > 128)
        return false;
    for (const QChar c : id) {
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
              (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('-')))
            return false;
    }
    return true;
}

} // namespace

Browser browser(const QByteArray& answer)
{
    Browser found;
    const QJsonObject version = QJsonDocument::fromJson(answer).object();
    const QUrl socket(version.value(QStringLiteral("webSocketDebuggerUrl")).toString());
    // An answer that is no JSON object leads here as well, since an empty address is not valid.
    if (!socket.isValid() || socket.scheme() != QLatin1String("ws"))
        found.error = QStringLiteral("the DevTools endpoint names no browser target");
    else if (socket.host() != QLatin1String("127.0.0.1"))
        found.error = QStringLiteral("the browser's DevTools target is not on 127.0.0.1");
    else
        found.socketUrl = socket;
    return found;
}

Attached attached(const QJsonObject& params)
{
    Attached target;
    const QJsonObject info = params.value(QStringLiteral("targetInfo")).toObject();
    const QString sessionId = params.value(QStringLiteral("sessionId")).toString();
    const QString targetId = info.value(QStringLiteral("targetId")).toString();
    // Without both ids the result goes back with no field filled in.
    if (!isTargetId(sessionId) || !isTargetId(targetId))
        return target;
    target.sessionId = sessionId;
    target.targetId = targetId;
    target.type = info.value(QStringLiteral("type")).toString();
    const QString opener = info.value(QStringLiteral("openerId")).toString();
    // A missing or malformed opener only leaves openerId unset; the target is still reported.
    if (isTargetId(opener))
        target.openerId = opener;
    target.waiting = params.value(QStringLiteral("waitingForDebugger")).toBool();
    return target;
}

QUrl pageSocketUrl(quint16 port, const QString& targetId)
{
    if (!isTargetId(targetId))
        return {};
    return QUrl(QStringLiteral("ws://127.0.0.1:%1/devtools/page/%2").arg(port).arg(targetId));
}

} // namespace DevToolsTargetList

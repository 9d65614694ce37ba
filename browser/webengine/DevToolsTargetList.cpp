#include "browser/webengine/DevToolsTargetList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace DevToolsTargetList {

Found find(const QByteArray& answer, const QString& marker)
{
    Found found;
    const QJsonArray targets = QJsonDocument::fromJson(answer).array();
    for (const QJsonValue& value : targets) {
        const QJsonObject target = value.toObject();
        if (target.value(QStringLiteral("type")).toString() != QLatin1String("page") ||
            target.value(QStringLiteral("url")).toString() != marker)
            continue;
        found.present = true;
        found.socketUrl = QUrl(target.value(QStringLiteral("webSocketDebuggerUrl")).toString());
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

} // namespace DevToolsTargetList

#include "forensics/social/SocialExtractionRecord.h"

#include "forensics/social/SocialBoundedJson.h"

namespace {

const QString SocialWildcard = QStringLiteral("*");

QJsonValue socialStep(const QJsonValue& value, const QJsonValue& step)
{
    if (step.isString())
        return value.isObject() ? value.toObject().value(step.toString()) : QJsonValue(QJsonValue::Undefined);
    qint64 index = 0;
    if (value.isArray() && SocialMetadata::wholeNumber(step, &index) && index >= 0 && index < value.toArray().size())
        return value.toArray().at(index);
    return QJsonValue(QJsonValue::Undefined);
}

} // namespace

namespace SocialMetadata {

QJsonValue atPath(const QJsonValue& value, const QJsonArray& path)
{
    QJsonValue current = value;
    for (const QJsonValue& step : path) {
        current = socialStep(current, step);
        if (current.isUndefined())
            break;
    }
    return current;
}

QList<PathValue> expandedPath(const QJsonValue& value, const QJsonArray& path, bool& limit)
{
    QList<PathValue> current{PathValue{value, QJsonArray()}};
    int produced = 0;
    bool stopped = false;
    for (const QJsonValue& step : path) {
        QList<PathValue> next;
        for (const PathValue& entry : std::as_const(current)) {
            if (step == QJsonValue(SocialWildcard)) {
                if (!entry.value.isArray())
                    continue;
                const QJsonArray elements = entry.value.toArray();
                for (qsizetype position = 0; position < elements.size() && !stopped; ++position) {
                    if (produced == MaximumWildcardElements) {
                        limit = true;
                        stopped = true;
                        break;
                    }
                    ++produced;
                    QJsonArray steps = entry.path;
                    steps.append(qint64(position));
                    next.append(PathValue{elements.at(position), steps});
                }
            } else {
                const QJsonValue found = socialStep(entry.value, step);
                if (found.isUndefined())
                    continue;
                QJsonArray steps = entry.path;
                steps.append(step);
                next.append(PathValue{found, steps});
            }
        }
        current = next;
        if (current.isEmpty())
            break;
    }
    return current;
}

bool locationMatches(const QJsonArray& path, const QJsonArray& locations)
{
    if (locations.isEmpty())
        return true;
    for (const QJsonValue& entry : locations) {
        const QJsonArray location = entry.toArray();
        const qsizetype k = location.size();
        if (k > path.size())
            continue;
        const qsizetype offset = path.size() - k;
        bool matches = true;
        for (qsizetype i = 0; i < k && matches; ++i) {
            const QJsonValue step = location.at(i);
            matches = step == QJsonValue(SocialWildcard) || step == path.at(offset + i);
        }
        if (matches && location == keyPath({"itemList", "*"}) && !path.last().isDouble())
            matches = false;
        if (matches)
            return true;
    }
    return false;
}

QJsonArray joined(const QJsonArray& first, const QJsonArray& second)
{
    QJsonArray all = first;
    for (const QJsonValue& step : second)
        all.append(step);
    return all;
}

bool sameTarget(const QJsonObject& a, const QJsonObject& b)
{
    const QString status = QStringLiteral("status");
    const QString platform = QStringLiteral("platform");
    if (a.value(status) == QJsonValue(QStringLiteral("profile"))) {
        if (b.value(status) != QJsonValue(QStringLiteral("profile")) || a.value(platform) != b.value(platform))
            return false;
        const QString id = QStringLiteral("id");
        const QString username = QStringLiteral("username");
        if (a.contains(id) && b.contains(id))
            return a.value(id) == b.value(id);
        if (a.contains(username) && b.contains(username))
            return a.value(username).toString().compare(b.value(username).toString(), Qt::CaseInsensitive) == 0;
        return false;
    }
    const QJsonValue direct(QStringLiteral("direct"));
    if (a.value(status) != direct || b.value(status) != direct || a.value(platform) != b.value(platform))
        return false;
    const QString key = a.value(platform) == QJsonValue(QStringLiteral("instagram")) ? QStringLiteral("shortcode")
                                                                                     : QStringLiteral("id");
    return a.value(key) == b.value(key);
}

} // namespace SocialMetadata

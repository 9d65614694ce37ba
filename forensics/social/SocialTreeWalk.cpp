#include "forensics/social/SocialTreeWalk.h"

#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialCandidates.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialProfileCredibility.h"
#include "forensics/social/SocialValueChecks.h"

namespace {

const QString SocialWalkStatus = QStringLiteral("status");
const QString SocialWalkPath = QStringLiteral("path");

bool socialGuardHolds(const QJsonObject& object, const QJsonObject& guard)
{
    const QJsonValue found = SocialMetadata::atPath(object, guard.value(SocialWalkPath).toArray());
    const QString op = guard.value(QStringLiteral("op")).toString();
    if (op == QLatin1String("object"))
        return found.isObject();
    const QJsonValue expected = guard.value(QStringLiteral("value"));
    if (op == QLatin1String("equals"))
        return found == expected;
    const QJsonArray listed = expected.toArray();
    if (listed.contains(found))
        return true;
    if (found.isArray()) {
        for (const QJsonValue& element : found.toArray()) {
            if (listed.contains(element))
                return true;
        }
    }
    return false;
}

bool socialGuardsHold(const QJsonObject& object, const QJsonArray& guards)
{
    bool all = true;
    for (const QJsonValue& guard : guards)
        all = socialGuardHolds(object, guard.toObject()) && all;
    return all;
}

bool socialIdentityMatches(const QJsonObject& object, const QJsonObject& identity, const QJsonObject& target,
                           bool profilePage)
{
    const QJsonValue found = SocialMetadata::atPath(object, identity.value(SocialWalkPath).toArray());
    const QString kind = identity.value(QStringLiteral("kind")).toString();
    if (profilePage) {
        if (!found.isString())
            return false;
        if (kind == QLatin1String("profileUrl"))
            return SocialMetadata::sameTarget(SocialPostMetadata::classifyUrl(found.toString()), target);
        if (kind == QLatin1String("profileId"))
            return target.contains(QStringLiteral("id")) && found == target.value(QStringLiteral("id"));
        if (kind == QLatin1String("username"))
            return target.contains(QStringLiteral("username")) &&
                   found.toString().compare(target.value(QStringLiteral("username")).toString(), Qt::CaseInsensitive) ==
                       0;
        return false;
    }
    if (kind == QLatin1String("permalink"))
        return found.isString() &&
               SocialMetadata::sameTarget(SocialPostMetadata::classifyUrl(found.toString()), target);
    const QString expected =
        target.value(kind == QLatin1String("shortcode") ? QStringLiteral("shortcode") : QStringLiteral("id"))
            .toString();
    return !expected.isEmpty() && expected == SocialMetadata::scalar(found);
}

bool socialWalkableKey(const QString& key)
{
    if (key.size() > SocialMetadata::MaximumWalkKeyLength)
        return false;
    for (const QChar c : key) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// Tries the adapter at the object; false when the walk must stop (a limit).
bool socialTryAdapter(const QJsonObject& object, const QJsonObject& adapter, const QJsonArray& path, int scriptIndex,
                      const QJsonObject& source, SocialMetadata::Extraction& record)
{
    const QJsonObject& target = record.classification;
    const bool profilePage = target.value(SocialWalkStatus) == QJsonValue(QStringLiteral("profile"));
    const bool profileAdapter = adapter.value(QStringLiteral("targetType")) == QJsonValue(QStringLiteral("profile"));
    if (profileAdapter != profilePage)
        return true;
    if (adapter.value(QStringLiteral("platform")) != target.value(QStringLiteral("platform")))
        return true;
    const QJsonArray locations = adapter.value(QStringLiteral("locations")).toArray();
    if (profilePage ? !locations.contains(path) : !SocialMetadata::locationMatches(path, locations))
        return true;
    if (!socialGuardsHold(object, adapter.value(QStringLiteral("guards")).toArray()))
        return true;
    if (profilePage && !SocialMetadata::credibleProfile(object, target))
        return true;
    if (locations.contains(SocialMetadata::keyPath({"itemList", "*"})) &&
        !object.value(QStringLiteral("id")).isString())
        return true;

    QJsonArray evidence;
    for (const QJsonValue& identity : adapter.value(QStringLiteral("identities")).toArray()) {
        if (socialIdentityMatches(object, identity.toObject(), target, profilePage))
            evidence.append(identity);
    }
    if (evidence.isEmpty())
        return true;
    if (++record.matchCount > SocialMetadata::MaximumMatches) {
        record.candidateLimit = true;
        return false;
    }
    const QString name = adapter.value(QStringLiteral("name")).toString();
    QJsonObject match = SocialMetadata::provenance(record.snapshot, scriptIndex, source, name, path);
    QJsonArray identityPaths;
    for (const QJsonValue& identity : std::as_const(evidence))
        identityPaths.append(SocialMetadata::joined(path, identity.toObject().value(SocialWalkPath).toArray()));
    match.insert(QStringLiteral("identityPaths"), identityPaths);
    record.matchedSources.append(match);

    SocialMetadata::collectFields(object, path, adapter.value(QStringLiteral("fields")).toArray(), scriptIndex, source,
                                  name, record.candidates, record, true);
    if (record.candidateLimit)
        return false;
    SocialMetadata::collectCollections(object, path, adapter, scriptIndex, source, record);
    return !record.candidateLimit;
}

} // namespace

namespace SocialMetadata {

void visit(const QJsonValue& node, const QJsonArray& path, int scriptIndex, const QJsonObject& source,
           Extraction& record)
{
    if (record.candidateLimit)
        return;
    if (node.isArray()) {
        const QJsonArray elements = node.toArray();
        for (qsizetype position = 0; position < elements.size(); ++position) {
            QJsonArray next = path;
            next.append(qint64(position));
            visit(elements.at(position), next, scriptIndex, source, record);
        }
        return;
    }
    if (!node.isObject())
        return;
    const QJsonObject object = node.toObject();
    for (const QJsonValue& adapter : std::as_const(record.adapters)) {
        if (!socialTryAdapter(object, adapter.toObject(), path, scriptIndex, source, record))
            return;
    }
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!socialWalkableKey(it.key())) {
            record.sourcePathLimit = true;
            continue;
        }
        QJsonArray next = path;
        next.append(it.key());
        visit(it.value(), next, scriptIndex, source, record);
    }
}

} // namespace SocialMetadata

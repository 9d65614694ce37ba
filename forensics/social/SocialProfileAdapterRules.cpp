// The closed shapes of profile adapters: per platform the locations of the
// profile object, its identity keys, its guards and the Facebook detail
// collection.

#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialRulesValidation.h"

#include <QJsonArray>
#include <QList>

namespace {

QList<QJsonArray> socialProfileLocations(const QString& platform)
{
    if (platform == QLatin1String("facebook"))
        return {SocialMetadata::keyPath({"result", "result", "data", "user", "profile_header_renderer", "user"})};
    if (platform == QLatin1String("instagram"))
        return {SocialMetadata::keyPath({"data", "user"}),
                SocialMetadata::keyPath({"data", "xig_user_by_igid_v2", "user_dict"})};
    return {SocialMetadata::keyPath({"userInfo"}),
            SocialMetadata::keyPath({"__DEFAULT_SCOPE__", "webapp.user-detail", "userInfo"})};
}

// What the identity rules of a profile adapter count.
struct SocialProfileIdentities
{
    bool profileId = false;
    bool username = false;
    bool profileUrl = false;
};

bool socialProfileIdentity(const QJsonValue& entry, const QString& platform, SocialProfileIdentities& counted)
{
    const QJsonObject identity = entry.toObject();
    if (!entry.isObject() || !SocialMetadata::knownKeys(identity, {QStringLiteral("path"), QStringLiteral("kind")}))
        return false;
    const QJsonValue path = identity.value(QStringLiteral("path"));
    if (!SocialMetadata::validPath(path, false))
        return false;
    const QString kind = identity.value(QStringLiteral("kind")).toString();
    const QJsonArray steps = path.toArray();
    if (platform == QLatin1String("tiktok")) {
        if (kind == QLatin1String("profileId") && steps == SocialMetadata::keyPath({"user", "id"}))
            counted.profileId = true;
        else if (kind == QLatin1String("username") && steps == SocialMetadata::keyPath({"user", "uniqueId"}))
            counted.username = true;
        else
            return false;
        return true;
    }
    if (steps.size() != 1)
        return false;
    const QString key = steps.first().isString() ? steps.first().toString() : QString();
    const bool facebook = platform == QLatin1String("facebook");
    if (kind == QLatin1String("profileId") && (key == QLatin1String("id") || (!facebook && key == QLatin1String("pk"))))
        counted.profileId = true;
    else if (kind == QLatin1String("username") &&
             key == (facebook ? QLatin1String("username_for_profile") : QLatin1String("username")))
        counted.username = true;
    else if (facebook && kind == QLatin1String("profileUrl") && key == QLatin1String("url"))
        counted.profileUrl = true;
    else
        return false;
    return true;
}

bool socialProfileGuard(const QJsonValue& entry, const QString& platform)
{
    const QJsonObject guard = entry.toObject();
    if (!entry.isObject() ||
        !SocialMetadata::knownKeys(guard, {QStringLiteral("path"), QStringLiteral("op"), QStringLiteral("value")}))
        return false;
    const QJsonValue path = guard.value(QStringLiteral("path"));
    const QJsonValue op = guard.value(QStringLiteral("op"));
    if (platform == QLatin1String("tiktok"))
        return path == QJsonValue(SocialMetadata::keyPath({"user"})) && op == QJsonValue(QStringLiteral("object")) &&
               !guard.contains(QStringLiteral("value"));
    if (path != QJsonValue(SocialMetadata::keyPath({"__typename"})))
        return false;
    QJsonArray values;
    if (op.toString() == QLatin1String("equals"))
        values.append(guard.value(QStringLiteral("value")));
    else if (op.toString() == QLatin1String("oneOf"))
        values = guard.value(QStringLiteral("value")).toArray();
    else
        return false;
    if (values.isEmpty() || values.size() > 8)
        return false;
    for (const QJsonValue& value : std::as_const(values)) {
        if (value != QJsonValue(QStringLiteral("User")) && value != QJsonValue(QStringLiteral("Page")))
            return false;
    }
    return true;
}

bool socialDetailCollection(const QJsonValue& entry, const QString& platform)
{
    const QJsonObject collection = entry.toObject();
    const QStringList keys{QStringLiteral("name"), QStringLiteral("path"), QStringLiteral("identityPath"),
                           QStringLiteral("fields")};
    if (!entry.isObject() || !SocialMetadata::knownKeys(collection, keys))
        return false;
    QJsonArray path = SocialMetadata::keyPath(
        {"header_top_row", "profile_user", "profile_intro_card", "context_items", "edges", "*", "node"});
    if (collection.value(QStringLiteral("name")) != QJsonValue(QStringLiteral("profileDetails")) ||
        collection.value(QStringLiteral("path")) != QJsonValue(path) ||
        collection.value(QStringLiteral("identityPath")) != QJsonValue(SocialMetadata::keyPath({"profile_field_type"})))
        return false;
    const QJsonValue fields = collection.value(QStringLiteral("fields"));
    if (!SocialMetadata::sizedArray(fields, 1, 16))
        return false;
    for (const QJsonValue& field : fields.toArray()) {
        if (!SocialMetadata::validField(field, platform, QStringLiteral("profileDetails"), true))
            return false;
    }
    return true;
}

} // namespace

namespace SocialMetadata {

bool validProfileAdapter(const QJsonObject& adapter)
{
    const QString platform = adapter.value(QStringLiteral("platform")).toString();
    if (platform != QLatin1String("facebook") && platform != QLatin1String("instagram") &&
        platform != QLatin1String("tiktok"))
        return false;
    const QJsonValue locations = adapter.value(QStringLiteral("locations"));
    if (!sizedArray(locations, 1, 2))
        return false;
    const QList<QJsonArray> allowed = socialProfileLocations(platform);
    for (const QJsonValue& location : locations.toArray()) {
        if (!location.isArray() || !allowed.contains(location.toArray()))
            return false;
    }

    SocialProfileIdentities counted;
    for (const QJsonValue& identity : adapter.value(QStringLiteral("identities")).toArray()) {
        if (!socialProfileIdentity(identity, platform, counted))
            return false;
    }
    if (!counted.profileId)
        return false;
    if (platform == QLatin1String("facebook") ? !counted.profileUrl : !counted.username)
        return false;

    const QJsonArray guards = adapter.value(QStringLiteral("guards")).toArray();
    if (guards.isEmpty() && platform != QLatin1String("instagram"))
        return false;
    for (const QJsonValue& guard : guards) {
        if (!socialProfileGuard(guard, platform))
            return false;
    }

    for (const QJsonValue& field : adapter.value(QStringLiteral("fields")).toArray()) {
        if (!validField(field, platform, QString(), true))
            return false;
    }

    if (!adapter.contains(QStringLiteral("collections")))
        return true;
    const QJsonValue collections = adapter.value(QStringLiteral("collections"));
    if (platform != QLatin1String("facebook") || !sizedArray(collections, 1, 8))
        return false;
    for (const QJsonValue& collection : collections.toArray()) {
        if (!socialDetailCollection(collection, platform))
            return false;
    }
    return true;
}

} // namespace SocialMetadata

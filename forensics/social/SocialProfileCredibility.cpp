#include "forensics/social/SocialProfileCredibility.h"

#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialExtractionRecord.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialUrlClassification.h"
#include "forensics/social/SocialValueChecks.h"

namespace {

const QString SocialIdKey = QStringLiteral("id");
const QString SocialUsernameKey = QStringLiteral("username");

bool socialPlatformIdentifier(const QJsonValue& value)
{
    return value.isString() && SocialMetadata::digits(value.toString()) &&
           !value.toString().startsWith(QLatin1Char('0'));
}

bool socialTiktokIdentifier(const QJsonValue& value)
{
    static const QRegularExpression pattern =
        SocialMetadata::compiledPattern(QStringLiteral("\\A[1-9][0-9]{0,127}\\z"));
    return value.isString() && pattern.match(value.toString()).hasMatch();
}

bool socialCredibleTiktok(const QJsonObject& candidate, const QJsonObject& target)
{
    const QJsonValue userValue = candidate.value(QStringLiteral("user"));
    if (!userValue.isObject())
        return false;
    const QJsonObject user = userValue.toObject();
    if (!socialTiktokIdentifier(user.value(SocialIdKey)))
        return false;
    if (target.contains(SocialIdKey) && target.value(SocialIdKey).toString() != user.value(SocialIdKey).toString())
        return false;
    const QJsonValue uniqueId = user.value(QStringLiteral("uniqueId"));
    if (!uniqueId.isString() || !SocialMetadata::profileUsername(uniqueId.toString(), QStringLiteral("tiktok")))
        return false;
    if (!target.contains(SocialUsernameKey) ||
        uniqueId.toString().compare(target.value(SocialUsernameKey).toString(), Qt::CaseInsensitive) != 0)
        return false;
    return user.value(QStringLiteral("nickname")).isString();
}

bool socialCredibleMeta(const QJsonObject& candidate, const QJsonObject& target, const QString& platform)
{
    const bool facebook = platform == QLatin1String("facebook");
    QString identifier;
    const QStringList keys = facebook ? QStringList{SocialIdKey} : QStringList{SocialIdKey, QStringLiteral("pk")};
    for (const QString& key : keys) {
        const QJsonValue value = candidate.value(key);
        if (value.isUndefined() || value.isNull())
            continue;
        if (!socialPlatformIdentifier(value) || (!identifier.isEmpty() && identifier != value.toString()))
            return false;
        identifier = value.toString();
    }
    if (identifier.isEmpty())
        return false;
    if (target.contains(SocialIdKey) && target.value(SocialIdKey).toString() != identifier)
        return false;

    QString username;
    const QJsonValue named = candidate.value(facebook ? QStringLiteral("username_for_profile") : SocialUsernameKey);
    if (!named.isUndefined() && !named.isNull() && named != QJsonValue(QString())) {
        if (!named.isString() || !SocialMetadata::profileUsername(named.toString(), platform))
            return false;
        username = named.toString().toLower();
        if (target.contains(SocialUsernameKey) && target.value(SocialUsernameKey).toString() != username)
            return false;
    }

    if (!facebook)
        return !username.isEmpty() && candidate.value(QStringLiteral("full_name")).isString();

    if (!candidate.value(QStringLiteral("name")).isString())
        return false;
    const QJsonValue url = candidate.value(QStringLiteral("url"));
    if (!url.isString())
        return false;
    const QJsonObject linked = SocialPostMetadata::classifyUrl(url.toString());
    if (linked.value(QStringLiteral("status")) != QJsonValue(QStringLiteral("profile")) ||
        linked.value(QStringLiteral("platform")) != QJsonValue(platform))
        return false;
    if (linked.contains(SocialIdKey) && linked.value(SocialIdKey).toString() != identifier)
        return false;
    if (linked.contains(SocialUsernameKey) && !username.isEmpty() &&
        linked.value(SocialUsernameKey).toString() != username)
        return false;
    if (linked.contains(SocialUsernameKey) && target.contains(SocialUsernameKey) &&
        linked.value(SocialUsernameKey) != target.value(SocialUsernameKey))
        return false;
    if (target.contains(SocialIdKey) || SocialMetadata::sameTarget(linked, target))
        return true;
    return !username.isEmpty() && username == target.value(SocialUsernameKey).toString();
}

} // namespace

namespace SocialMetadata {

bool credibleProfile(const QJsonObject& candidate, const QJsonObject& target)
{
    const QString platform = target.value(QStringLiteral("platform")).toString();
    if (platform == QLatin1String("tiktok"))
        return socialCredibleTiktok(candidate, target);
    if (platform == QLatin1String("facebook") || platform == QLatin1String("instagram"))
        return socialCredibleMeta(candidate, target, platform);
    return false;
}

bool nestedProfileAllowed(const QJsonObject& profile, const QJsonArray& path)
{
    if (path.size() < 2 || path.at(0) != QJsonValue(QStringLiteral("header_top_row")) ||
        path.at(1) != QJsonValue(QStringLiteral("profile_user")))
        return true;
    const QJsonValue nested = atPath(profile, keyPath({"header_top_row", "profile_user", "id"}));
    return nested.isString() && nested == profile.value(SocialIdKey);
}

} // namespace SocialMetadata

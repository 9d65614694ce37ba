#include "forensics/social/SocialRulesValidation.h"

#include "core/reports/SocialMetadataFields.h"
#include "forensics/social/SocialBoundedJson.h"
#include "forensics/social/SocialPostMetadata.h"
#include "forensics/social/SocialValueChecks.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QSet>

namespace {

using SocialMetadataFields::Kind;

bool socialFormatAllowed(Kind kind, const QString& format)
{
    switch (kind) {
    case Kind::Identifier:
        return format == QLatin1String("id") || format == QLatin1String("numericId") ||
               format == QLatin1String("instagramMediaId") || format == QLatin1String("text") ||
               format == QLatin1String("profileUrl") || format == QLatin1String("stringId");
    case Kind::Time:
        return format == QLatin1String("unixSeconds") || format == QLatin1String("iso8601") ||
               format == QLatin1String("rawTime");
    case Kind::Text:
        return format == QLatin1String("text");
    case Kind::StringIdentifier:
        return format == QLatin1String("stringId");
    case Kind::UnsignedInteger:
        return format == QLatin1String("unsignedInteger");
    case Kind::Boolean:
        return format == QLatin1String("boolean");
    }
    return false;
}

bool socialIsPlatform(const QString& platform)
{
    return platform == QLatin1String("facebook") || platform == QLatin1String("instagram") ||
           platform == QLatin1String("tiktok");
}

bool socialPostType(const QJsonValue& value)
{
    static const QSet<QString> types{QStringLiteral("Video"), QStringLiteral("Story"), QStringLiteral("Post"),
                                     QStringLiteral("SocialMediaPosting"), QStringLiteral("VideoObject")};
    return value.isString() && types.contains(value.toString());
}

// What the checks of a post adapter's identities and guards noted.
struct SocialPostFacts
{
    bool nativeIdentity = false;
    bool onlyItemIdentity = false;
    bool authorGuard = false;
    bool videoGuard = false;
    bool typeGuard = false;
    bool itemLocations = false;
};

bool socialPostIdentities(const QJsonArray& identities, const QString& platform, SocialPostFacts& facts)
{
    for (const QJsonValue& entry : identities) {
        const QJsonObject identity = entry.toObject();
        if (!entry.isObject() || !SocialMetadata::knownKeys(identity, {QStringLiteral("path"), QStringLiteral("kind")}))
            return false;
        const QJsonValue path = identity.value(QStringLiteral("path"));
        if (!SocialMetadata::validPath(path, false) || path.toArray().size() != 1)
            return false;
        const QString kind = identity.value(QStringLiteral("kind")).toString();
        if (!identity.value(QStringLiteral("kind")).isString() ||
            (kind != QLatin1String("id") && kind != QLatin1String("shortcode") && kind != QLatin1String("permalink")))
            return false;
        const QJsonValue key = path.toArray().first();
        const QString segment = key.isString() ? key.toString() : QString();
        if (platform == QLatin1String("facebook") && kind == QLatin1String("id") &&
            (segment == QLatin1String("post_id") || segment == QLatin1String("story_fbid") ||
             segment == QLatin1String("legacy_fbid")))
            facts.nativeIdentity = true;
        if (platform == QLatin1String("instagram") && kind == QLatin1String("shortcode") &&
            (segment == QLatin1String("shortcode") || segment == QLatin1String("code")))
            facts.nativeIdentity = true;
    }
    facts.onlyItemIdentity =
        identities.size() == 1 &&
        identities.first().toObject() == QJsonObject{{QStringLiteral("path"), SocialMetadata::keyPath({"id"})},
                                                     {QStringLiteral("kind"), QStringLiteral("id")}};
    return true;
}

bool socialPostGuards(const QJsonArray& guards, SocialPostFacts& facts)
{
    for (const QJsonValue& entry : guards) {
        const QJsonObject guard = entry.toObject();
        if (!entry.isObject() ||
            !SocialMetadata::knownKeys(guard, {QStringLiteral("path"), QStringLiteral("op"), QStringLiteral("value")}))
            return false;
        const QJsonValue path = guard.value(QStringLiteral("path"));
        if (!SocialMetadata::validPath(path, false))
            return false;
        const QJsonValue op = guard.value(QStringLiteral("op"));
        const QJsonValue value = guard.value(QStringLiteral("value"));
        bool typeValues = false;
        if (op == QJsonValue(QStringLiteral("equals"))) {
            if (!value.isString())
                return false;
            typeValues = socialPostType(value);
        } else if (op == QJsonValue(QStringLiteral("oneOf"))) {
            if (!SocialMetadata::sizedArray(value, 1, 8))
                return false;
            typeValues = true;
            for (const QJsonValue& element : value.toArray()) {
                if (!element.isString())
                    return false;
                typeValues = typeValues && socialPostType(element);
            }
        } else if (op == QJsonValue(QStringLiteral("object"))) {
            if (path.toArray() == SocialMetadata::keyPath({"author"}))
                facts.authorGuard = true;
            if (path.toArray() == SocialMetadata::keyPath({"video"}))
                facts.videoGuard = true;
        } else {
            return false;
        }
        if (typeValues && (path.toArray() == SocialMetadata::keyPath({"__typename"}) ||
                           path.toArray() == SocialMetadata::keyPath({"@type"})))
            facts.typeGuard = true;
    }
    return true;
}

bool socialItemLocation(const QJsonArray& location)
{
    const qsizetype n = location.size();
    if (location.last() == QJsonValue(QStringLiteral("itemStruct")))
        return true;
    if (n >= 2 && location.at(n - 2) == QJsonValue(QStringLiteral("ItemModule")) &&
        location.last() == QJsonValue(QStringLiteral("*")))
        return true;
    return location == SocialMetadata::keyPath({"itemList", "*"});
}

bool socialPostLocations(const QJsonValue& value, const QString& platform, SocialPostFacts& facts)
{
    if (!SocialMetadata::sizedArray(value, 1, 8))
        return false;
    const QJsonArray locations = value.toArray();
    bool everyItem = true;
    for (const QJsonValue& entry : locations) {
        if (!SocialMetadata::validPath(entry, true))
            return false;
        const QJsonArray location = entry.toArray();
        if (location.contains(QJsonValue(QStringLiteral("itemList"))) &&
            (location != SocialMetadata::keyPath({"itemList", "*"}) || platform != QLatin1String("tiktok") ||
             locations.size() != 1 || !facts.authorGuard || !facts.videoGuard || !facts.onlyItemIdentity))
            return false;
        everyItem = everyItem && socialItemLocation(location);
    }
    facts.itemLocations = platform == QLatin1String("tiktok") && everyItem;
    return true;
}

bool socialPostCollections(const QJsonValue& value, const QString& platform)
{
    if (!SocialMetadata::sizedArray(value, 1, 8))
        return false;
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonObject collection = entry.toObject();
        const QStringList keys{QStringLiteral("name"), QStringLiteral("path"), QStringLiteral("identityPath"),
                               QStringLiteral("fields")};
        if (!entry.isObject() || !SocialMetadata::knownKeys(collection, keys))
            return false;
        const QJsonValue name = collection.value(QStringLiteral("name"));
        if (name != QJsonValue(QStringLiteral("media")) && name != QJsonValue(QStringLiteral("reactions")))
            return false;
        if (!SocialMetadata::validPath(collection.value(QStringLiteral("path")), true) ||
            !SocialMetadata::validPath(collection.value(QStringLiteral("identityPath")), false))
            return false;
        const QJsonValue fields = collection.value(QStringLiteral("fields"));
        if (!SocialMetadata::sizedArray(fields, 1, 16))
            return false;
        for (const QJsonValue& field : fields.toArray()) {
            if (!SocialMetadata::validField(field, platform, name.toString(), false))
                return false;
        }
    }
    return true;
}

bool socialPostAdapter(const QJsonObject& adapter, const QString& platform)
{
    SocialPostFacts facts;
    if (!socialPostIdentities(adapter.value(QStringLiteral("identities")).toArray(), platform, facts) ||
        !socialPostGuards(adapter.value(QStringLiteral("guards")).toArray(), facts))
        return false;
    if (adapter.contains(QStringLiteral("locations")) &&
        !socialPostLocations(adapter.value(QStringLiteral("locations")), platform, facts))
        return false;
    if (!facts.nativeIdentity && !facts.typeGuard && !facts.itemLocations)
        return false;
    if (platform == QLatin1String("facebook") && !facts.typeGuard)
        return false;
    for (const QJsonValue& field : adapter.value(QStringLiteral("fields")).toArray()) {
        if (!SocialMetadata::validField(field, platform, QString(), false))
            return false;
    }
    return !adapter.contains(QStringLiteral("collections")) ||
           socialPostCollections(adapter.value(QStringLiteral("collections")), platform);
}

bool socialVersion(const QJsonValue& value)
{
    static const QRegularExpression pattern =
        SocialMetadata::compiledPattern(QStringLiteral("\\A(?:0|[1-9][0-9]{0,4})(?:\\.(?:0|[1-9][0-9]{0,4})){3}\\z"));
    if (!pattern.match(value.toString()).hasMatch())
        return false;
    for (const QString& component : value.toString().split(QLatin1Char('.'))) {
        if (component.toInt() > 65535)
            return false;
    }
    return true;
}

} // namespace

namespace SocialMetadata {

bool validField(const QJsonValue& value, const QString& platform, const QString& collection, bool profile)
{
    const QJsonObject rule = value.toObject();
    if (!value.isObject() || !knownKeys(rule, {QStringLiteral("name"), QStringLiteral("path"), QStringLiteral("format"),
                                               QStringLiteral("fallbackUnless")}))
        return false;
    if (!validPath(rule.value(QStringLiteral("path")), true))
        return false;
    if (rule.contains(QStringLiteral("fallbackUnless")) &&
        !validPath(rule.value(QStringLiteral("fallbackUnless")), false))
        return false;
    const QString name = rule.value(QStringLiteral("name")).toString();
    const SocialMetadataFields::Field* entry = nullptr;
    if (!collection.isEmpty()) {
        entry = SocialMetadataFields::findCollection(collection, name);
    } else if (profile ? SocialMetadataFields::profileField(name) : !SocialMetadataFields::profileOnly(name)) {
        entry = SocialMetadataFields::find(name);
    }
    if (!entry)
        return false;
    const QString format = rule.value(QStringLiteral("format")).toString();
    if (!socialFormatAllowed(entry->kind, format))
        return false;
    return format != QLatin1String("instagramMediaId") ||
           (collection.isEmpty() && platform == QLatin1String("instagram") && name == QLatin1String("postId"));
}

bool validateRules(const QJsonObject& rules)
{
    if (!knownKeys(rules, {QStringLiteral("schemaVersion"), QStringLiteral("version"), QStringLiteral("adapters")}))
        return false;
    if (rules.value(QStringLiteral("schemaVersion")).toInteger(-1) != 1)
        return false;
    const QJsonValue version = rules.value(QStringLiteral("version"));
    const QJsonValue adapters = rules.value(QStringLiteral("adapters"));
    if (!version.isString() || !adapters.isArray() || !socialVersion(version) ||
        !SocialMetadata::sizedArray(adapters, 1, 64))
        return false;
    QSet<QString> names;
    for (const QJsonValue& entry : adapters.toArray()) {
        const QJsonObject adapter = entry.toObject();
        const QStringList keys{QStringLiteral("name"),       QStringLiteral("platform"),   QStringLiteral("targetType"),
                               QStringLiteral("identities"), QStringLiteral("guards"),     QStringLiteral("fields"),
                               QStringLiteral("locations"),  QStringLiteral("collections")};
        if (!entry.isObject() || !knownKeys(adapter, keys))
            return false;
        const QString name = adapter.value(QStringLiteral("name")).toString();
        if (!token(name) || names.contains(name))
            return false;
        names.insert(name);
        const QString platform = adapter.value(QStringLiteral("platform")).toString();
        if (!adapter.value(QStringLiteral("platform")).isString() || !socialIsPlatform(platform))
            return false;
        if (!SocialMetadata::sizedArray(adapter.value(QStringLiteral("identities")), 1, 8) ||
            !SocialMetadata::sizedArray(adapter.value(QStringLiteral("guards")), 0, 8) ||
            !SocialMetadata::sizedArray(adapter.value(QStringLiteral("fields")), 0, 64))
            return false;
        const QJsonValue targetType = adapter.value(QStringLiteral("targetType"));
        if (targetType == QJsonValue(QStringLiteral("profile"))) {
            if (!validProfileAdapter(adapter))
                return false;
        } else if (adapter.contains(QStringLiteral("targetType")) && targetType != QJsonValue(QStringLiteral("post"))) {
            return false;
        } else if (!socialPostAdapter(adapter, platform)) {
            return false;
        }
    }
    return true;
}

} // namespace SocialMetadata

bool SocialPostMetadata::parseRules(const QByteArray& bytes, QJsonObject* rules, QJsonArray* diagnostics)
{
    if (rules)
        *rules = QJsonObject();
    QJsonArray found;
    QJsonObject document;
    if (bytes.size() > SocialMetadata::MaximumRulesBytes ||
        !SocialMetadata::depthBounded(bytes, SocialMetadata::MaximumRulesDepth)) {
        SocialMetadata::diagnostic(found, QStringLiteral("rules_limit"), -1);
    } else {
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
        if (error.error != QJsonParseError::NoError || !parsed.isObject())
            SocialMetadata::diagnostic(found, QStringLiteral("rules_malformed"), -1);
        else if (!SocialMetadata::validateRules(parsed.object()))
            SocialMetadata::diagnostic(found, QStringLiteral("rules_invalid"), -1);
        else
            document = parsed.object();
    }
    if (rules && found.isEmpty())
        *rules = document;
    if (diagnostics)
        *diagnostics = found;
    return found.isEmpty();
}

// The cookie snapshot of the cookie timeline: the copy of a platform cookie, its
// identity, the order of a startup snapshot and its JSON form.

#include "browser/timelines/CookieTimelineRecorderPrivate.h"
#include "browser/timelines/TimelineText.h"

#include <QJsonArray>
#include <QNetworkCookie>

namespace {

QString cookieSameSiteText(int value)
{
    switch (value) {
    case -1:
        return QStringLiteral("UNSPECIFIED");
    case 0:
        return QStringLiteral("NONE");
    case 1:
        return QStringLiteral("LAX");
    case 2:
        return QStringLiteral("STRICT");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString cookiePriorityText(int value)
{
    switch (value) {
    case 0:
        return QStringLiteral("LOW");
    case 1:
        return QStringLiteral("MEDIUM");
    case 2:
        return QStringLiteral("HIGH");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString cookieSourceSchemeText(int value)
{
    switch (value) {
    case 0:
        return QStringLiteral("UNSET");
    case 1:
        return QStringLiteral("NON_SECURE");
    case 2:
        return QStringLiteral("SECURE");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QString cookieSourceTypeText(int value)
{
    switch (value) {
    case 1:
        return QStringLiteral("HTTP");
    case 2:
        return QStringLiteral("SCRIPT");
    case 3:
        return QStringLiteral("OTHER");
    default:
        return QStringLiteral("UNKNOWN");
    }
}

QByteArray cookieLengthPrefixed(const QByteArray& part)
{
    return QByteArray::number(part.size()) + ':' + part;
}

QJsonValue cookieTextOrNull(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

QString cookieBase64(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

// The fields of a snapshot that the web-engine layer cannot take from the
// engine: times it stands in with the times it saw the cookie, the path it
// re-encodes from text, flags and sources it does not get for every change, and
// the engine's identity keys.
const QStringList& cookieReducedUnavailableFields()
{
    using Field = CookieTimelineRecorder::Private::UnavailableField;
    static const QStringList fields{
        QLatin1String(Field::PathBytes),
        QLatin1String(Field::CreationTime),
        QLatin1String(Field::LastAccessTime),
        QLatin1String(Field::LastUpdateTime),
        QLatin1String(Field::CreationMicroseconds),
        QLatin1String(Field::ExpirationMicroseconds),
        QLatin1String(Field::LastAccessMicroseconds),
        QLatin1String(Field::LastUpdateMicroseconds),
        QLatin1String(Field::EffectiveSecure),
        QLatin1String(Field::Priority),
        QLatin1String(Field::SourceScheme),
        QLatin1String(Field::SourcePort),
        QLatin1String(Field::SourceType),
        QLatin1String(Field::EquivalenceKey),
        QLatin1String(Field::StrictUniqueKey),
    };
    return fields;
}

} // namespace

CookieTimelineRecorder::Private::CookieSnapshot CookieTimelineRecorder::Private::snapshot(const WebEngineCookie& cookie)
{
    CookieSnapshot result;
    result.name = cookie.name();
    result.value = cookie.value();
    result.domain = cookie.domain();
    result.path = cookie.path();
    result.pathBytes = cookie.pathBytes();
    result.creationTime = cookie.creationDate().toUTC();
    result.expirationTime = cookie.expirationDate().toUTC();
    result.lastAccessTime = cookie.lastAccessDate().toUTC();
    result.lastUpdateTime = cookie.lastUpdateDate().toUTC();
    result.creationMicroseconds = cookie.creationTimeMicrosecondsSinceUnixEpoch();
    result.expirationMicroseconds = cookie.expirationTimeMicrosecondsSinceUnixEpoch();
    result.lastAccessMicroseconds = cookie.lastAccessTimeMicrosecondsSinceUnixEpoch();
    result.lastUpdateMicroseconds = cookie.lastUpdateTimeMicrosecondsSinceUnixEpoch();
    result.persistent = cookie.isPersistent();
    result.sessionCookie = !result.persistent;
    result.secureAttribute = cookie.secureAttribute();
    result.effectiveSecure = cookie.isSecure();
    result.httpOnly = cookie.isHttpOnly();
    result.domainCookie = cookie.isDomainCookie();
    result.hostCookie = cookie.isHostCookie();
    result.sameSite = cookieSameSiteText(cookie.sameSite());
    result.priority = cookiePriorityText(cookie.priority());
    result.sourceScheme = cookieSourceSchemeText(cookie.sourceScheme());
    result.sourcePort = cookie.sourcePort();
    result.sourceType = cookieSourceTypeText(cookie.sourceType());
    result.partitioned = cookie.isPartitioned();
    result.partitionKeyTopLevelSite = cookie.partitionKeyTopLevelSite();
    result.partitionKeySiteDebugString = cookie.partitionKeySiteDebugString();
    result.partitionKeySiteOpaque = cookie.partitionKeySiteIsOpaque();
    result.partitionKeyCrossSiteAncestor = cookie.partitionKeyHasCrossSiteAncestor();
    result.partitionKeyHasNonce = cookie.partitionKeyHasNonce();
    result.partitionKeyNonce = cookie.partitionKeyNonce();
    result.partitionKeyFromScript = cookie.partitionKeyFromScript();
    result.partitionKeySerializable = cookie.partitionKeyIsSerializable();
    result.partitionKeyForbidsUnpartitionedAccess = cookie.partitionKeyForbidsUnpartitionedCookieAccess();
    // The layer makes its keys itself; the engine gives none, so the identity is
    // the one built from domain, path and name.
    result.networkCookieRawForm = cookie.toNetworkCookie().toRawForm(QNetworkCookie::Full);
    result.metadataFidelity = QLatin1String(ReducedFidelity);
    result.unavailableFields = cookieReducedUnavailableFields();
    // An attribute the engine's list could not tell (in the snapshot's order).
    if (cookie.sameSite() == WebEngineCookie::SameSiteUnknown)
        result.unavailableFields.insert(result.unavailableFields.indexOf(QLatin1String(UnavailableField::Priority)),
                                        QLatin1String(UnavailableField::SameSite));
    return result;
}

QByteArray CookieTimelineRecorder::Private::cookieKey(const CookieSnapshot& cookie)
{
    if (!cookie.equivalenceKey.isEmpty())
        return cookie.equivalenceKey;
    if (!cookie.strictUniqueKey.isEmpty())
        return cookie.strictUniqueKey;
    const QByteArray path =
        !cookie.pathBytes.isEmpty() || cookie.path.isEmpty() ? cookie.pathBytes : cookie.path.toUtf8();
    return cookieLengthPrefixed(cookie.domain.toCaseFolded().toUtf8()) + cookieLengthPrefixed(path) +
           cookieLengthPrefixed(cookie.name);
}

bool CookieTimelineRecorder::Private::isCanonical(const CookieSnapshot& cookie)
{
    return cookie.metadataFidelity == QLatin1String(CanonicalFidelity);
}

bool CookieTimelineRecorder::Private::snapshotLess(const CookieSnapshot& a, const CookieSnapshot& b)
{
    if (a.equivalenceKey != b.equivalenceKey)
        return a.equivalenceKey < b.equivalenceKey;
    if (a.strictUniqueKey != b.strictUniqueKey)
        return a.strictUniqueKey < b.strictUniqueKey;
    // Equal engine keys (both empty without the engine's identity): the cookie
    // identity keeps the order the same from run to run.
    return cookieKey(a) < cookieKey(b);
}

QString CookieTimelineRecorder::Private::causeName(int cause)
{
    namespace Text = CookieRecordText;
    static const char* const names[] = {
        Text::CauseInserted, Text::CauseExplicit, Text::CauseUnknownDeletion,  Text::CauseOverwrite,
        Text::CauseExpired,  Text::CauseEvicted,  Text::CauseExpiredOverwrite, Text::CauseInsertedNoChange};
    if (cause < 0 || cause >= int(std::size(names)))
        return QLatin1String(StoredWord::Unknown);
    return QLatin1String(names[cause]);
}

QJsonObject CookieTimelineRecorder::Private::snapshotJson(const CookieSnapshot& cookie)
{
    const bool canonical = isCanonical(cookie);
    auto canonicalOnly = [canonical](const QJsonValue& value) {
        return canonical ? value : QJsonValue(QJsonValue::Null);
    };
    QJsonObject json;
    json.insert(QStringLiteral("name"), TimelineText::byteStringForDisplay(cookie.name));
    json.insert(QStringLiteral("nameBase64"), cookieBase64(cookie.name));
    json.insert(QStringLiteral("value"), TimelineText::byteStringForDisplay(cookie.value));
    json.insert(QStringLiteral("valueBase64"), cookieBase64(cookie.value));
    json.insert(QStringLiteral("domain"), cookie.domain);
    json.insert(QStringLiteral("path"), cookie.path);
    json.insert(QStringLiteral("pathBase64"), cookieBase64(cookie.pathBytes));
    json.insert(QStringLiteral("pathBytesFidelity"),
                QLatin1String(canonical ? CookieRecordText::PathBytesOriginal : CookieRecordText::PathBytesReencoded));
    json.insert(QStringLiteral("creationUtc"), TimelineText::utcString(cookie.creationTime));
    json.insert(QStringLiteral("expiresUtc"), TimelineText::utcString(cookie.expirationTime));
    json.insert(QStringLiteral("lastAccessUtc"), TimelineText::utcString(cookie.lastAccessTime));
    json.insert(QStringLiteral("lastUpdateUtc"), TimelineText::utcString(cookie.lastUpdateTime));
    json.insert(QStringLiteral("creationTimeMicrosecondsSinceUnixEpoch"), canonicalOnly(cookie.creationMicroseconds));
    json.insert(QStringLiteral("expirationTimeMicrosecondsSinceUnixEpoch"),
                canonicalOnly(cookie.expirationMicroseconds));
    json.insert(QStringLiteral("lastAccessTimeMicrosecondsSinceUnixEpoch"),
                canonicalOnly(cookie.lastAccessMicroseconds));
    json.insert(QStringLiteral("lastUpdateTimeMicrosecondsSinceUnixEpoch"),
                canonicalOnly(cookie.lastUpdateMicroseconds));
    json.insert(QStringLiteral("persistent"), cookie.persistent);
    json.insert(QStringLiteral("sessionCookie"), cookie.sessionCookie);
    json.insert(QStringLiteral("secureAttribute"), cookie.secureAttribute);
    json.insert(QStringLiteral("secure"), cookie.secureAttribute);
    json.insert(QStringLiteral("effectiveSecure"), canonicalOnly(cookie.effectiveSecure));
    json.insert(QStringLiteral("httpOnly"), cookie.httpOnly);
    json.insert(QStringLiteral("domainCookie"), cookie.domainCookie);
    json.insert(QStringLiteral("hostCookie"), cookie.hostCookie);
    json.insert(QStringLiteral("sameSite"), cookieTextOrNull(cookie.sameSite));
    json.insert(QStringLiteral("priority"), cookieTextOrNull(cookie.priority));
    json.insert(QStringLiteral("sourceScheme"), cookieTextOrNull(cookie.sourceScheme));
    json.insert(QStringLiteral("sourcePort"), canonicalOnly(cookie.sourcePort));
    json.insert(QStringLiteral("sourceType"), cookieTextOrNull(cookie.sourceType));
    json.insert(QStringLiteral("partitioned"), cookie.partitioned);
    if (cookie.partitioned) {
        json.insert(
            QStringLiteral("partitionKey"),
            QJsonObject{
                {QStringLiteral("partitioned"), true},
                {QStringLiteral("topLevelSite"), cookie.partitionKeyTopLevelSite},
                {QStringLiteral("siteDebugString"), cookie.partitionKeySiteDebugString},
                {QStringLiteral("siteOpaque"), cookie.partitionKeySiteOpaque},
                {QStringLiteral("hasCrossSiteAncestor"), cookie.partitionKeyCrossSiteAncestor},
                {QStringLiteral("hasNonce"), cookie.partitionKeyHasNonce},
                {QStringLiteral("nonce"), cookie.partitionKeyNonce},
                {QStringLiteral("fromScript"), cookie.partitionKeyFromScript},
                {QStringLiteral("serializable"), cookie.partitionKeySerializable},
                {QStringLiteral("forbidsUnpartitionedCookieAccess"), cookie.partitionKeyForbidsUnpartitionedAccess},
            });
    } else {
        json.insert(QStringLiteral("partitionKey"), QJsonValue(QJsonValue::Null));
    }
    json.insert(QStringLiteral("equivalenceKeyBase64"), cookieBase64(cookie.equivalenceKey));
    json.insert(QStringLiteral("strictUniqueKeyBase64"), cookieBase64(cookie.strictUniqueKey));
    json.insert(QStringLiteral("metadataFidelity"), cookie.metadataFidelity);
    json.insert(QStringLiteral("unavailableFields"), QJsonArray::fromStringList(cookie.unavailableFields));
    json.insert(QStringLiteral("qtNetworkCookieRawFullBase64"), cookieBase64(cookie.networkCookieRawForm));
    return json;
}

/*
 * Converts cookies between Qt's form, the DevTools JSON form and one common record, and derives
 * the byte keys by which cookies are compared. The two factories fill what their source reports
 * and leave the rest at the member defaults, so records of one cookie can differ in metadata while
 * their equivalenceKey agrees. The conversion back to Qt carries only what QNetworkCookie can
 * hold.
 */
#include "browser/webengine/WebEngineCookie.h"

namespace {

QByteArray lengthPrefixed(const QByteArray& part)
{
    // The length in front keeps joined parts unambiguous: "ab" and "c" give "2:ab1:c", while "a"
    // and "bc" give "1:a2:bc". An empty part still shows, as "0:".
    return QByteArray::number(part.size()) + ':' + part;
}

} // namespace

WebEngineCookie WebEngineCookie::fromNetworkCookie(const QNetworkCookie& cookie, const QDateTime& firstSeen,
                                                   const QDateTime& updated, SourceType sourceType)
{
    WebEngineCookie result;
    result.m_name = cookie.name();
    result.m_value = cookie.value();
    result.m_domain = cookie.domain();
    result.m_pathBytes = cookie.path().toUtf8();
    result.m_creation = firstSeen.toUTC();
    // An invalid date marks a session cookie; isPersistent() and toNetworkCookie() rely on it.
    result.m_expiration = cookie.isSessionCookie() ? QDateTime() : cookie.expirationDate().toUTC();
    // Qt's cookie reports no access or update time, so the time of the change stands for both.
    // Null times stay invalid and read as 0 microseconds.
    result.m_lastAccess = updated.toUTC();
    result.m_lastUpdate = updated.toUTC();
    result.m_secure = cookie.isSecure();
    result.m_httpOnly = cookie.isHttpOnly();
    switch (cookie.sameSitePolicy()) {
    case QNetworkCookie::SameSite::None:
        result.m_sameSite = SameSiteNone;
        break;
    case QNetworkCookie::SameSite::Lax:
        result.m_sameSite = SameSiteLax;
        break;
    case QNetworkCookie::SameSite::Strict:
        result.m_sameSite = SameSiteStrict;
        break;
    default:
        result.m_sameSite = SameSiteUnspecified;
    }
    result.m_sourceType = sourceType;
    return result;
}

WebEngineCookie WebEngineCookie::fromDevTools(const QJsonObject& cookie, const QDateTime& firstSeen)
{
    WebEngineCookie result;
    result.m_name = cookie.value(QStringLiteral("name")).toString().toUtf8();
    result.m_value = cookie.value(QStringLiteral("value")).toString().toUtf8();
    result.m_domain = cookie.value(QStringLiteral("domain")).toString();
    result.m_pathBytes = cookie.value(QStringLiteral("path")).toString().toUtf8();
    result.m_creation = firstSeen.toUTC();
    result.m_lastAccess = firstSeen.toUTC();
    result.m_lastUpdate = firstSeen.toUTC();
    if (!cookie.value(QStringLiteral("session")).toBool()) {
        // DevTools gives seconds with a fraction: 1700000000.5 becomes 1700000000500 ms. The cast
        // drops what is left below a millisecond.
        const double expires = cookie.value(QStringLiteral("expires")).toDouble();
        result.m_expiration = QDateTime::fromMSecsSinceEpoch(qint64(expires * 1000.0), Qt::UTC);
    }
    result.m_secure = cookie.value(QStringLiteral("secure")).toBool();
    result.m_httpOnly = cookie.value(QStringLiteral("httpOnly")).toBool();
    result.m_sameSite = sameSiteOfDevTools(cookie);
    const QString priority = cookie.value(QStringLiteral("priority")).toString();
    // An absent or unrecognised priority counts as medium, the same value as the member's default.
    result.m_priority = priority == QLatin1String("Low")    ? PriorityLow
                        : priority == QLatin1String("High") ? PriorityHigh
                                                            : PriorityMedium;
    const QString scheme = cookie.value(QStringLiteral("sourceScheme")).toString();
    result.m_sourceScheme = scheme == QLatin1String("Secure")      ? SourceSchemeSecure
                            : scheme == QLatin1String("NonSecure") ? SourceSchemeNonSecure
                                                                   : SourceSchemeUnset;
    result.m_sourcePort = cookie.value(QStringLiteral("sourcePort")).toInt(-1);
    return result;
}

int WebEngineCookie::sameSiteOfDevTools(const QJsonObject& cookie)
{
    const QJsonValue value = cookie.value(QStringLiteral("sameSite"));
    // Absent and unreadable are kept apart: no member at all means the cookie has no attribute,
    // while a member with any other text, or one that is not a string, gives SameSiteUnknown.
    if (value.isUndefined())
        return SameSiteUnspecified;
    const QString text = value.toString();
    return text == QLatin1String("Strict") ? SameSiteStrict
           : text == QLatin1String("Lax")  ? SameSiteLax
           : text == QLatin1String("None") ? SameSiteNone
                                           : SameSiteUnknown;
}

QByteArray WebEngineCookie::equivalenceKey() const
{
    // The domain is lowercased, but name and path keep their case. Name "a", domain ".Example.com"
    // and path "/" give "1:a12:.example.com1:/".
    return lengthPrefixed(m_name) + lengthPrefixed(m_domain.toLower().toUtf8()) + lengthPrefixed(m_pathBytes);
}

QByteArray WebEngineCookie::strictUniqueKey() const
{
    // A cookie built by fromNetworkCookie has scheme 0 and port -1, so it adds "1:02:-1" here and
    // need not match the strict key of the same cookie read from DevTools.
    return equivalenceKey() + lengthPrefixed(QByteArray::number(m_sourceScheme)) +
           lengthPrefixed(QByteArray::number(m_sourcePort));
}

QNetworkCookie WebEngineCookie::toNetworkCookie() const
{
    QNetworkCookie cookie(m_name, m_value);
    cookie.setDomain(m_domain);
    cookie.setPath(path());
    // Without this call the Qt cookie stays a session cookie.
    if (m_expiration.isValid())
        cookie.setExpirationDate(m_expiration);
    cookie.setSecure(m_secure);
    cookie.setHttpOnly(m_httpOnly);
    switch (m_sameSite) {
    case SameSiteNone:
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::None);
        break;
    case SameSiteLax:
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::Lax);
        break;
    case SameSiteStrict:
        cookie.setSameSitePolicy(QNetworkCookie::SameSite::Strict);
        break;
    // Unspecified and unknown both leave Qt's policy at Default, so the difference between them is
    // lost on a trip through QNetworkCookie.
    default:
        break;
    }
    return cookie;
}

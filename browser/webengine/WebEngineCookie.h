#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QNetworkCookie>
#include <QString>

// One cookie of the engine with the metadata the cookie timeline reads. Built
// from what Qt's cookie store reports, enriched with what DevTools reports of
// the same cookie where the layer has it. Times that the engine does not report
// (creation, last access, last update) are the times the layer first or last
// saw the cookie; numbers follow the engine's own cookie enumerations.
class WebEngineCookie
{
public:
    // SameSiteUnknown is none of the engine's: the attribute could not be read
    // (a cookie that was gone before the engine's cookie list was asked for).
    enum SameSite {
        SameSiteUnspecified = -1,
        SameSiteNone = 0,
        SameSiteLax = 1,
        SameSiteStrict = 2,
        SameSiteUnknown = 3
    };
    enum Priority { PriorityLow = 0, PriorityMedium = 1, PriorityHigh = 2 };
    enum SourceScheme { SourceSchemeUnset = 0, SourceSchemeNonSecure = 1, SourceSchemeSecure = 2 };
    enum SourceType { SourceTypeUnknown = 0, SourceTypeHttp = 1, SourceTypeScript = 2, SourceTypeOther = 3 };

    WebEngineCookie() = default;
    // From a cookie of Qt's cookie store, first seen at `firstSeen`, changed at `updated`.
    static WebEngineCookie fromNetworkCookie(const QNetworkCookie& cookie, const QDateTime& firstSeen,
                                             const QDateTime& updated, SourceType sourceType);
    // From a DevTools Network.Cookie object.
    static WebEngineCookie fromDevTools(const QJsonObject& cookie, const QDateTime& firstSeen);

    bool isValid() const { return !m_name.isEmpty() || !m_domain.isEmpty(); }
    QByteArray name() const { return m_name; }
    QByteArray value() const { return m_value; }
    QString domain() const { return m_domain; }
    QString path() const { return QString::fromUtf8(m_pathBytes); }
    QByteArray pathBytes() const { return m_pathBytes; }
    QDateTime creationDate() const { return m_creation; }
    QDateTime expirationDate() const { return m_expiration; }
    QDateTime lastAccessDate() const { return m_lastAccess; }
    QDateTime lastUpdateDate() const { return m_lastUpdate; }
    qint64 creationTimeMicrosecondsSinceUnixEpoch() const { return microseconds(m_creation); }
    qint64 expirationTimeMicrosecondsSinceUnixEpoch() const { return microseconds(m_expiration); }
    qint64 lastAccessTimeMicrosecondsSinceUnixEpoch() const { return microseconds(m_lastAccess); }
    qint64 lastUpdateTimeMicrosecondsSinceUnixEpoch() const { return microseconds(m_lastUpdate); }
    bool isPersistent() const { return m_expiration.isValid(); }
    bool secureAttribute() const { return m_secure; }
    bool isSecure() const { return m_secure; }
    bool isHttpOnly() const { return m_httpOnly; }
    bool isDomainCookie() const { return m_domain.startsWith(QLatin1Char('.')); }
    bool isHostCookie() const { return !isDomainCookie(); }
    int sameSite() const { return m_sameSite; }
    void setSameSite(int value) { m_sameSite = value; }
    // The SameSite number of a DevTools Network.Cookie object: its "sameSite"
    // member, absent for a cookie set without the attribute.
    static int sameSiteOfDevTools(const QJsonObject& cookie);
    int priority() const { return m_priority; }
    int sourceScheme() const { return m_sourceScheme; }
    int sourcePort() const { return m_sourcePort; }
    int sourceType() const { return m_sourceType; }
    // Partitioned cookies do not exist in this engine version: the partition key
    // values are always empty.
    bool isPartitioned() const { return false; }
    QString partitionKeyTopLevelSite() const { return {}; }
    QString partitionKeySiteDebugString() const { return {}; }
    bool partitionKeySiteIsOpaque() const { return false; }
    bool partitionKeyHasCrossSiteAncestor() const { return false; }
    bool partitionKeyHasNonce() const { return false; }
    QString partitionKeyNonce() const { return {}; }
    bool partitionKeyFromScript() const { return false; }
    bool partitionKeyIsSerializable() const { return false; }
    bool partitionKeyForbidsUnpartitionedCookieAccess() const { return false; }
    // The engine's identity of a cookie: name, domain and path.
    QByteArray equivalenceKey() const;
    QByteArray strictUniqueKey() const;
    QNetworkCookie toNetworkCookie() const;

private:
    static qint64 microseconds(const QDateTime& time) { return time.isValid() ? time.toMSecsSinceEpoch() * 1000 : 0; }

    QByteArray m_name;
    QByteArray m_value;
    QString m_domain;
    QByteArray m_pathBytes;
    QDateTime m_creation;
    QDateTime m_expiration;
    QDateTime m_lastAccess;
    QDateTime m_lastUpdate;
    bool m_secure = false;
    bool m_httpOnly = false;
    int m_sameSite = SameSiteUnspecified;
    int m_priority = PriorityMedium;
    int m_sourceScheme = SourceSchemeUnset;
    int m_sourcePort = -1;
    int m_sourceType = SourceTypeUnknown;
};

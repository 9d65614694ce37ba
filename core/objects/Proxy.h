#pragma once

#include "core/objects/ObjectBase.h"
#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QString>

#include "core/security/Password.h"

// One outgoing proxy (address, port, credentials, type, enabled) and what was learnt
// about the exit node behind it (public IP address, country, raw location record).
class VELMO_LIB_EXPORT Proxy : public ObjectBase
{
    Q_OBJECT
    Q_PROPERTY(QString ip READ ip WRITE setIp NOTIFY ipChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(Password* password READ password CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(QString publicIP READ publicIP WRITE setPublicIP NOTIFY publicIPChanged)
    Q_PROPERTY(QString country READ country WRITE setCountry NOTIFY countryChanged)
    Q_PROPERTY(QString locationData READ locationData WRITE setLocationData NOTIFY locationDataChanged)

public:
    static constexpr int LookupTimeoutMs = 5000;
    // A look-up answer is a few hundred bytes; a longer one is refused unread.
    static constexpr qint64 LookupAnswerLimitBytes = 65536;

    // What is kept of a look-up service's answer: a literal address and a
    // country code of 2 or 3 letters, each empty when the answer has none.
    struct LookupAnswer
    {
        QString address;
        QString country;
    };
    static LookupAnswer readLookupAnswer(const QByteArray& body);

    explicit Proxy(const QString& ip = QString(), const QString& port = QString());
    explicit Proxy(const QJsonObject& object, QObject* parent = nullptr);

    QJsonObject Save() const;

    QString ip() const { return m_ip; }
    QString port() const { return m_port; }
    QString userName() const { return m_userName; }
    Password* password() const { return m_password; }
    bool enabled() const { return m_enabled; }
    QString type() const;
    QNetworkProxy::ProxyType typeAsProxyTypeEnum() const { return m_proxyType; }
    // Until a look-up has answered, the public IP and the country hold the English
    // placeholders "Not connected", "ACQUIRING...", "Not reachable" and "Unknown":
    // they reach the chain of custody and the acquisition meta as they are, and
    // views show them translated (qsTranslate("Proxy", ...)).
    QString publicIP() const { return m_publicIP; }
    QString country() const { return m_country; }
    QString locationData() const { return m_locationData; }

    void setIp(const QString& ip);
    void setPort(const QString& port);
    void setUserName(const QString& userName);
    void setEnabled(bool enabled);
    // "HTTP" gives an HTTP proxy, any other text a SOCKS 5 proxy.
    void setType(const QString& type);
    void setPublicIP(const QString& publicIP);
    void setCountry(const QString& country);
    void setLocationData(const QString& locationData);

    // Looks up the public address of the exit node through the application proxy,
    // trying each look-up service once in order; 0 skips the look-up.
    Q_INVOKABLE void retrieveExitNode(int lookup);
    void retrievePublicIP(const QString& address);

signals:
    void ipChanged();
    void portChanged();
    void userNameChanged();
    void passwordChanged();
    void enabledChanged();
    void typeChanged();
    void publicIPChanged();
    void countryChanged();
    void locationDataChanged();
    void exitNodeAcquired(bool success);

private:
    void lookupReplied(QNetworkReply* reply);
    void tryNextService();
    void lookupFailed();

    QString m_ip;
    QString m_port;
    QString m_userName;
    Password* m_password = nullptr;
    bool m_enabled = true;
    QNetworkProxy::ProxyType m_proxyType = QNetworkProxy::Socks5Proxy;
    QString m_publicIP;
    QString m_country;
    QString m_locationData;
    int m_lookupPosition = 0;
};

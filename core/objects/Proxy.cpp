/*
 * Keeps one proxy record, loads and saves it as JSON, makes it Qt's application-wide proxy and
 * finds the public address of its exit node. A look-up is a chain of asynchronous requests:
 * retrieveExitNode resets the position, tryNextService asks the service at that position, and
 * lookupReplied stores the answer or moves on to the next service. Both ends of the chain report
 * through exitNodeAcquired. The requests set no proxy of their own, so NetworkUtil::SetProxy has
 * to run before a look-up if the answer is to describe this record's exit node.
 */
#include "core/objects/Proxy.h"

#include "core/network/NetworkUtil.h"
#include "core/network/ReplyTimeout.h"
#include "core/records/SystemVars.h"
#include "core/security/Password.h"

#include <QHostAddress>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

const QString HttpType = QStringLiteral("HTTP");
const QString SocksType = QStringLiteral("SOCKS");
// Dynamic property that marks a reply aborted for its size. lookupReplied needs it because the
// abort itself shows up only as a cancelled request.
const char* const AnswerTooLarge = "quorvexAnswerTooLarge";

// Only a literal address and a country code of 2 or 3 letters are kept from a
// look-up service's answer.
QString checkedAddress(const QString& text)
{
    // QHostAddress parses the text, so a host name gives an empty string. IPv4 and IPv6 both pass,
    // and the text is returned as received, not normalised.
    QHostAddress address;
    return address.setAddress(text) ? text : QString();
}

QString checkedCountry(const QString& text)
{
    // \A and \z tie the pattern to the whole text; "$" would let a trailing newline through. "DE"
    // and "usa" pass, "D" and "D1" give an empty string.
    static const QRegularExpression code(QStringLiteral("\\A[A-Za-z]{2,3}\\z"));
    return code.match(text).hasMatch() ? text : QString();
}

} // namespace

Proxy::LookupAnswer Proxy::readLookupAnswer(const QByteArray& body)
{
    // A body that is not a JSON object gives an empty object, and a missing or non-string value
    // gives empty text, so bad input ends in empty fields, not in an error.
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    return {checkedAddress(answer.value(QLatin1String("ip")).toString()),
            checkedCountry(answer.value(QLatin1String("ciso2")).toString())};
}

Proxy::Proxy(const QString& ip, const QString& port)
    : ObjectBase(nullptr), m_ip(ip), m_port(port), m_password(new Password(QString(), this)),
      m_publicIP(QStringLiteral(QT_TR_NOOP("Not connected"))), m_country(QStringLiteral(QT_TR_NOOP("Not connected")))
{}

Proxy::Proxy(const QJsonObject& object, QObject* parent)
    : ObjectBase(parent), m_publicIP(QStringLiteral(QT_TR_NOOP("Not connected"))),
      m_country(QStringLiteral(QT_TR_NOOP("Not connected")))
{
    // Without data the record becomes a disabled SOCKS proxy. The Password is still created
    // because Save() and NetworkUtil::SetProxy use it without a null check.
    if (object.isEmpty()) {
        m_enabled = false;
        m_password = new Password(QString(), this);
        setType(SocksType);
        return;
    }
    // Missing keys read as false or empty text, so a non-empty object without "enabled" gives a
    // disabled proxy although the member's default is true.
    m_enabled = object.value(QLatin1String("enabled")).toBool();
    m_ip = object.value(QLatin1String("ip")).toString();
    setId(object.value(QLatin1String("id")).toString());
    setName(object.value(QLatin1String("name")).toString());
    m_port = object.value(QLatin1String("port")).toString();
    m_userName = object.value(QLatin1String("username")).toString();
    m_publicIP = object.value(QLatin1String("publicip")).toString();
    m_country = object.value(QLatin1String("country")).toString();
    const QString password = object.value(QLatin1String("password")).toString();
    // In a cloud session the loaded text is a plain password and has to go through
    // setPlainPassword; otherwise it is handed over in the form Save() writes.
    if (SystemVars::GetInstance()->isCloudSession) {
        m_password = new Password(QString(), this);
        m_password->setPlainPassword(password);
    } else {
        m_password = new Password(password, this);
    }
    setType(object.value(QLatin1String("type")).toString());
}

// The keys must match those the JSON constructor reads. The location data is not saved, so a
// reloaded record has none until the next look-up.
QJsonObject Proxy::Save() const
{
    QJsonObject object;
    object.insert(QLatin1String("ip"), m_ip);
    object.insert(QLatin1String("publicip"), m_publicIP);
    object.insert(QLatin1String("country"), m_country);
    object.insert(QLatin1String("enabled"), m_enabled);
    object.insert(QLatin1String("port"), m_port);
    object.insert(QLatin1String("username"), m_userName);
    object.insert(QLatin1String("password"), m_password->encryptedPassword());
    object.insert(QLatin1String("type"), type());
    object.insert(QLatin1String("name"), name());
    object.insert(QLatin1String("id"), id());
    return object;
}

QString Proxy::type() const
{
    return m_proxyType == QNetworkProxy::HttpProxy ? HttpType : SocksType;
}

// An equal value returns early, so views are not notified without a change and two-way bindings
// cannot loop.
#define PROXY_SETTER(setter, member, signal)                                                                           \
    void Proxy::setter(const QString& value)                                                                           \
    {                                                                                                                  \
        if (member == value)                                                                                           \
            return;                                                                                                    \
        member = value;                                                                                                \
        emit signal();                                                                                                 \
    }

PROXY_SETTER(setIp, m_ip, ipChanged)
PROXY_SETTER(setPort, m_port, portChanged)
PROXY_SETTER(setUserName, m_userName, userNameChanged)
PROXY_SETTER(setPublicIP, m_publicIP, publicIPChanged)
PROXY_SETTER(setCountry, m_country, countryChanged)
PROXY_SETTER(setLocationData, m_locationData, locationDataChanged)
#undef PROXY_SETTER

void Proxy::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

// The signal goes out on each call, even when the type stays the same. The comparison is
// case-sensitive.
void Proxy::setType(const QString& type)
{
    m_proxyType = type == HttpType ? QNetworkProxy::HttpProxy : QNetworkProxy::Socks5Proxy;
    emit typeChanged();
}

void Proxy::retrieveExitNode(int lookup)
{
    setLocationData(QString());
    // With 0 the signal is emitted inside this call, so listeners must already be connected.
    // Address and country keep their values; only the location data is cleared.
    if (lookup == 0) {
        emit exitNodeAcquired(true);
        return;
    }
    m_lookupPosition = 0;
    setPublicIP(QStringLiteral(QT_TR_NOOP("ACQUIRING...")));
    setCountry(QStringLiteral(QT_TR_NOOP("ACQUIRING...")));
    tryNextService();
}

void Proxy::tryNextService()
{
    // An empty list fails at once. With two services the position goes 0, 1, and the third call
    // finds 2 >= 2 and reports failure. It advances before the request starts, so a failed service
    // is not asked again in this run.
    const QStringList services = SystemVars::GetInstance()->ipLookupServices;
    if (m_lookupPosition >= services.size()) {
        lookupFailed();
        return;
    }
    retrievePublicIP(services.at(m_lookupPosition++));
}

void Proxy::retrievePublicIP(const QString& address)
{
    // One manager per request, so its finished signal concerns this reply alone. As a child of the
    // proxy it also goes away when the proxy is deleted during a look-up.
    auto* manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &Proxy::lookupReplied, Qt::DirectConnection);
    QNetworkRequest request{QUrl(address)};
    request.setRawHeader("User-Agent", QStringLiteral("DRAVOBROWSER-%1").arg(QStringLiteral("1.0")).toUtf8());
    QNetworkReply* reply = manager->get(request);
    // An answer past its limit is aborted as it arrives, never held whole.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // The total is -1 while the length is unknown, and then only the received count can exceed
        // the limit. The mark must be set before abort(), because abort() emits finished and
        // lookupReplied reads the mark there.
        if (received > LookupAnswerLimitBytes || total > LookupAnswerLimitBytes) {
            reply->setProperty(AnswerTooLarge, true);
            reply->abort();
        }
    });
    // A look-up that does not answer in time is aborted and counts as failed.
    new ReplyTimeout(reply, LookupTimeoutMs);
}

void Proxy::lookupReplied(QNetworkReply* reply)
{
    QNetworkAccessManager* manager = reply->manager();
    // Deletion is deferred because this runs inside a signal of the manager, and the reply is
    // still read below.
    reply->deleteLater();
    manager->deleteLater();

    // Tested before the network error, since an aborted reply carries an error too and would be
    // logged without its real cause. Exactly 65536 bytes still pass.
    if (reply->property(AnswerTooLarge).toBool() || reply->bytesAvailable() > LookupAnswerLimitBytes) {
        qWarning().noquote() << "Public IP lookup failed; host=" + reply->url().host()
                             << QStringLiteral("the answer is larger than %1 bytes").arg(LookupAnswerLimitBytes);
        tryNextService();
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        qWarning().noquote() << "Public IP lookup failed; host=" + reply->url().host()
                             << "networkError=" +
                                    QString::fromLatin1(
                                        QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error()));
        tryNextService();
        return;
    }

    // A reply without a network error ends the chain, and a field it lacks replaces the
    // placeholder with empty text. The values are set before the signal so that listeners can read
    // them.
    const QByteArray body = reply->readAll();
    setLocationData(QString::fromUtf8(body));
    qDebug() << "reply from " << reply->url() << body;
    const LookupAnswer answer = readLookupAnswer(body);
    setPublicIP(answer.address);
    setCountry(answer.country);
    emit exitNodeAcquired(true);
}

void Proxy::lookupFailed()
{
    setPublicIP(QStringLiteral(QT_TR_NOOP("Not reachable")));
    setCountry(QStringLiteral(QT_TR_NOOP("Unknown")));
    emit exitNodeAcquired(false);
}

// Defined beside the record it reads: the network helpers know no proxy record.
void NetworkUtil::SetProxy(const Proxy* proxy, bool force)
{
    // A forced call applies a disabled proxy as well. On an early return the current application
    // proxy stays in place.
    if (!proxy || (!proxy->enabled() && !force))
        return;
    qDebug() << "setting proxy" << proxy->ip() << ":" << proxy->port();
    // The changes are made on a copy and take effect together in setApplicationProxy, so no
    // connection sees a new host with old credentials.
    QNetworkProxy applicationProxy = QNetworkProxy::applicationProxy();
    applicationProxy.setHostName(proxy->ip());
    // A port text that is not a number gives port 0.
    applicationProxy.setPort(quint16(proxy->port().toInt()));
    applicationProxy.setUser(proxy->userName());
    applicationProxy.setPassword(proxy->password()->plainPassword());
    applicationProxy.setType(proxy->typeAsProxyTypeEnum());
    QNetworkProxy::setApplicationProxy(applicationProxy);
}

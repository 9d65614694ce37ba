#include "core/records/Event.h"

#include "core/network/NetworkUtil.h"
#include "core/records/TimeStamp.h"
#include "core/util/Util.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QHostAddress>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSet>
#include <QThread>

#include <functional>

namespace {

QAtomicInt lookupMode = static_cast<int>(Event::HostLookup::Off);

// Addresses found by look-ups started from the interface thread, so that later
// events there take the address without waiting. An address taken after half
// its lifetime is looked up again, so that a host that events keep naming (the
// rows of a long capture) never drops out.
constexpr qint64 CachedAddressLifetimeMs = 60 * 1000;
constexpr qint64 CachedAddressRenewalMs = CachedAddressLifetimeMs / 2;

struct CachedAddress
{
    QString address;
    QDateTime foundAt;
};

QMutex cacheLock;
QHash<QString, CachedAddress> addressCache;
QSet<QString> pendingLookups;
// The address at which the web engine last reached each host: what the row of
// the host names first, also before the resolver answered for it (the first
// row of a host that no row named before, a download's).
QHash<QString, QString> reachedAddresses;

QString reachedAddress(const QString& host)
{
    QMutexLocker locker(&cacheLock);
    return reachedAddresses.value(host);
}

bool isInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// The address cached for the host, empty when none is or it is too old;
// *renew tells whether it should be looked up again.
QString cachedAddress(const QString& host, bool* renew)
{
    QMutexLocker locker(&cacheLock);
    *renew = !pendingLookups.contains(host);
    const auto found = addressCache.constFind(host);
    if (found == addressCache.constEnd())
        return {};
    const qint64 age = found->foundAt.msecsTo(QDateTime::currentDateTimeUtc());
    if (age > CachedAddressLifetimeMs)
        return {};
    *renew = *renew && age > CachedAddressRenewalMs;
    return found->address;
}

// Looks the host up without waiting, into the cache; `found` is called with the
// address once there is one, while `context` lives.
void lookUpInto(const QString& host, QObject* context, std::function<void(const QString&)> found)
{
    {
        QMutexLocker locker(&cacheLock);
        pendingLookups.insert(host);
    }
    QHostInfo::lookupHost(
        host, QCoreApplication::instance(),
        [host, context = QPointer<QObject>(context), found = std::move(found)](const QHostInfo& info) {
            const QList<QHostAddress> addresses = info.addresses();
            const QString address = addresses.isEmpty() ? QString() : addresses.first().toString();
            {
                QMutexLocker locker(&cacheLock);
                pendingLookups.remove(host);
                if (!address.isEmpty())
                    addressCache.insert(host, {address, QDateTime::currentDateTimeUtc()});
            }
            if (!address.isEmpty() && context && found)
                found(address);
        });
}

// The address of a host written as an address: the host itself.
QString literalAddress(const QString& host)
{
    QHostAddress address;
    return address.setAddress(host) ? address.toString() : QString();
}

} // namespace

void Event::setHostLookup(HostLookup lookup)
{
    lookupMode.storeRelease(static_cast<int>(lookup));
}

Event::HostLookup Event::hostLookup()
{
    return static_cast<HostLookup>(lookupMode.loadAcquire());
}

Event::Event(Enums::EvidenceType evidenceType, QObject* parent) : QObject(parent), evidenceType(evidenceType) {}

Event::Event(Enums::EventType type, const QString& description, Enums::EvidenceType evidenceType, QObject* parent)
    : Event(evidenceType, parent)
{
    stamp(type, description);
}

Event::Event(Enums::EventType type, const QString& description, EvidenceFile* evidenceFile,
             Enums::EvidenceType evidenceType, QObject* parent)
    : Event(type, description, evidenceType, parent)
{
    this->evidenceFile = evidenceFile;
}

Event::Event(Enums::EventType type, const QString& description, const QString& url, const QString& url2,
             const QString& ua, const QString& ua2, const QString& pageTitle, const QString& pageTitle2,
             Enums::EvidenceType evidenceType, QObject* parent)
    : Event(type, description, evidenceType, parent)
{
    setUrls(url, url2, ua, ua2, pageTitle, pageTitle2);
}

Event::Event(Enums::EventType type, const QString& description, const QString& url, const QString& url2,
             const QString& ua, const QString& ua2, const QString& pageTitle, const QString& pageTitle2,
             EvidenceFile* evidenceFile, Enums::EvidenceType evidenceType, QObject* parent)
    : Event(type, description, url, url2, ua, ua2, pageTitle, pageTitle2, evidenceType, parent)
{
    this->evidenceFile = evidenceFile;
}

void Event::stamp(Enums::EventType kind, const QString& text)
{
    type = kind;
    evidenceFile = nullptr;
    setTime(QDateTime::currentDateTimeUtc());
    description = text;
}

void Event::setTime(const QDateTime& at)
{
    timeStamp = at;
    timeStampGUI = TimeStamp::ForGUIUTC(timeStamp, true);
}

void Event::setUrls(const QString& firstUrl, const QString& secondUrl, const QString& userAgent,
                    const QString& secondUserAgent, const QString& title, const QString& secondTitle)
{
    url = firstUrl;
    url2 = secondUrl;
    ua = userAgent;
    ua2 = secondUserAgent;
    pageTitle = title;
    pageTitle2 = secondTitle;
    if (url.isEmpty())
        return;
    domain = Util::getDomain(url);
    resolveRemoteAddress(url, &Event::remoteIP);
    if (!url2.isEmpty() && Util::getDomain(url2) != domain)
        resolveRemoteAddress(url2, &Event::remoteIP2);
}

QString Event::custodyUrl() const
{
    if (!m_custodyAddress.isEmpty())
        return m_custodyAddress;
    return url2.isEmpty() ? url : url + QLatin1String(CustodyPagesSeparator) + url2;
}

QString Event::custodyRemoteAddress() const
{
    if (!m_custodyAddress.isEmpty())
        return m_custodyRemoteIP;
    if (url2.isEmpty())
        return remoteIP;
    // One host: its address stands for both pages.
    const QString second = Util::getDomain(url2) == domain ? remoteIP : remoteIP2;
    if (remoteIP.isEmpty() && second.isEmpty())
        return QString();
    return remoteIP + QLatin1String(CustodyPagesSeparator) + second;
}

void Event::setCustodyAddress(const QString& address)
{
    m_custodyAddress = address;
    m_custodyRemoteIP.clear();
    if (!address.isEmpty())
        resolveRemoteAddress(address, &Event::m_custodyRemoteIP);
}

void Event::resolveRemoteAddress(const QString& address, QString Event::*into)
{
    if (hostLookup() != HostLookup::DirectRoute)
        return;
    QString& remote = this->*into;
    const QUrl parsed(address, QUrl::TolerantMode);
    const QString host = Util::getDomain(parsed.toString());
    if (host.isEmpty())
        return;
    remote = literalAddress(host);
    if (remote.isEmpty())
        remote = reachedAddress(host);
    if (!remote.isEmpty())
        return;
    if (!isInterfaceThread()) {
        remote = NetworkUtil::GetIPFromUrl(parsed);
        return;
    }

    // The interface thread never waits for the resolver: it takes an address
    // found shortly before, or starts a look-up that fills this event (while it
    // is not recorded yet) and the cache for the next ones.
    bool renew = false;
    remote = cachedAddress(host, &renew);
    if (!renew)
        return;
    lookUpInto(host, this, [this, into](const QString& found) {
        QString& target = this->*into;
        if (target.isEmpty() && id == 0)
            target = found;
    });
}

void Event::noteReachedAddress(const QUrl& url, const QString& address)
{
    if (hostLookup() != HostLookup::DirectRoute)
        return;
    const QString host = Util::getDomain(url.toString());
    QString text = address.trimmed();
    // "[::1]:443", "127.0.0.1:80": the address without its port.
    if (text.startsWith(QLatin1Char('['))) {
        text = text.mid(1, text.indexOf(QLatin1Char(']')) - 1);
    } else if (text.count(QLatin1Char(':')) == 1) {
        text = text.section(QLatin1Char(':'), 0, 0);
    }
    const QString reached = literalAddress(text);
    if (host.isEmpty() || reached.isEmpty())
        return;
    QMutexLocker locker(&cacheLock);
    reachedAddresses.insert(host, reached);
}

void Event::lookUpAhead(const QString& url)
{
    if (hostLookup() != HostLookup::DirectRoute || !isInterfaceThread())
        return;
    const QString host = Util::getDomain(QUrl(url, QUrl::TolerantMode).toString());
    if (host.isEmpty() || !literalAddress(host).isEmpty())
        return;
    bool renew = false;
    cachedAddress(host, &renew);
    if (renew)
        lookUpInto(host, nullptr, {});
}

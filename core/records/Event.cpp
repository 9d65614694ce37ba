#include "core/records/Event.h"

#include "core/network/NetworkUtil.h"
#include "core/records/TimeStamp.h"
#include "core/util/Util.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QHash>
#include <QHostInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QThread>

namespace {

QAtomicInt lookupMode = static_cast<int>(Event::HostLookup::Off);

// Addresses found by look-ups started from the interface thread, so that later
// events there take the address without waiting.
constexpr qint64 CachedAddressLifetimeMs = 60 * 1000;

struct CachedAddress
{
    QString address;
    QDateTime foundAt;
};

QMutex cacheLock;
QHash<QString, CachedAddress> addressCache;

bool isInterfaceThread()
{
    const QCoreApplication* application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

QString cachedAddress(const QString& host)
{
    QMutexLocker locker(&cacheLock);
    const auto found = addressCache.constFind(host);
    if (found == addressCache.constEnd())
        return {};
    if (found->foundAt.msecsTo(QDateTime::currentDateTimeUtc()) > CachedAddressLifetimeMs)
        return {};
    return found->address;
}

void cacheAddress(const QString& host, const QString& address)
{
    QMutexLocker locker(&cacheLock);
    addressCache.insert(host, {address, QDateTime::currentDateTimeUtc()});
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
    resolveRemoteAddress();
}

void Event::resolveRemoteAddress()
{
    if (hostLookup() != HostLookup::DirectRoute)
        return;
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!isInterfaceThread()) {
        remoteIP = NetworkUtil::GetIPFromUrl(parsed);
        return;
    }

    // The interface thread never waits for the resolver: it takes an address
    // found shortly before, or starts a look-up that fills this event (while it
    // still exists) and the cache for the next ones.
    const QString host = Util::getDomain(parsed.toString());
    if (host.isEmpty())
        return;
    remoteIP = cachedAddress(host);
    if (!remoteIP.isEmpty())
        return;
    QHostInfo::lookupHost(host, this, [this, host](const QHostInfo& info) {
        const QList<QHostAddress> addresses = info.addresses();
        if (addresses.isEmpty())
            return;
        const QString address = addresses.first().toString();
        cacheAddress(host, address);
        if (remoteIP.isEmpty() && id == 0)
            remoteIP = address;
    });
}

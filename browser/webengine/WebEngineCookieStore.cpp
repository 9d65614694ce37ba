/*
 * Turns the add and remove signals of Qt's cookie store into cookieChanged signals with a cause, a
 * first-seen time and a SameSite value. Changes gather in m_changes, move as a batch to m_batches
 * when the flush timer fires, and leave in order through passOn once no change of the front batch
 * still waits for the engine's cookie list. At most one list request is awaited at a time, and its
 * number in m_lookup ties an answer to the changes that asked for it. m_seen outlives a single
 * batch and is shared with asynchronous callbacks, so its mutex covers every use after
 * construction.
 */
#include "browser/webengine/WebEngineCookieStore.h"

#include "browser/webengine/WebEngineLayer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QWebEngineCookieStore>

#include <algorithm>

namespace {

QByteArray keyOf(const QNetworkCookie& cookie)
{
    // The dates and source type play no part in the key, so empty ones will do.
    return WebEngineCookie::fromNetworkCookie(cookie, {}, {}, WebEngineCookie::SourceTypeUnknown).equivalenceKey();
}

// Qt leaves the policy at Default when it does not know the attribute.
bool sameSiteReported(const QNetworkCookie& cookie)
{
    return cookie.sameSitePolicy() != QNetworkCookie::SameSite::Default;
}

} // namespace

WebEngineCookieStore::WebEngineCookieStore(QWebEngineCookieStore* store, const QString& profileStorageName,
                                           QObject* parent)
    : QObject(parent), m_store(store), m_profileStorageName(profileStorageName)
{
    m_seen->owner = this;
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &WebEngineCookieStore::flush);
    m_lookupTimer.setSingleShot(true);
    connect(&m_lookupTimer, &QTimer::timeout, this, &WebEngineCookieStore::lookupTimedOut);
    connect(store, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie& cookie) { queue(cookie, false); });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie& cookie) { queue(cookie, true); });
    // No more signals or lookups can come from a destroyed store, so what is still held goes out
    // at once.
    connect(store, &QObject::destroyed, this, &WebEngineCookieStore::flushAll);
}

WebEngineCookieStore::~WebEngineCookieStore()
{
    // A list answer may arrive after this. Its callback tests owner under the same mutex, so it
    // either posts to a live object or finds null and drops the answer.
    QMutexLocker locker(&m_seen->mutex);
    m_seen->owner = nullptr;
}

void WebEngineCookieStore::queue(const QNetworkCookie& cookie, bool removed)
{
    // The age runs from the first change of a batch and not from the latest, which is what bounds
    // the total wait.
    if (m_changes.isEmpty())
        m_batchAge.start();
    Change change;
    change.cookie = cookie;
    change.removed = removed;
    change.at = QDateTime::currentDateTimeUtc();
    // This must come before the append, because the list receives its own copy of the change and
    // the lookup fields have to be in it.
    if (!removed && !sameSiteReported(cookie))
        requestLookup(change);
    // Each change restarts the timer with the shorter of the pairing delay and the time left. Were
    // the delay 50 ms and the hold 500 ms, a change at 480 ms would wait 20 ms, and one past 500
    // ms would wait 0.
    m_changes.append(change);
    // Qt reports the two halves of an overwrite apart, and on a loaded machine
    // well apart: wait for a quiet moment, within a bound.
    m_flushTimer.start(int(qBound(qint64(0), qint64(MaxHoldMs) - m_batchAge.elapsed(), qint64(PairingDelayMs))));
}

QDateTime WebEngineCookieStore::firstSeen(const QByteArray& key, const QDateTime& now)
{
    QMutexLocker locker(&m_seen->mutex);
    auto it = m_seen->times.find(key);
    // An existing time is kept, so a cookie that is overwritten retains its first-seen time.
    if (it == m_seen->times.end())
        it = m_seen->times.insert(key, now);
    return *it;
}

void WebEngineCookieStore::flush()
{
    m_flushTimer.stop();
    if (!m_changes.isEmpty())
        m_batches.append(std::exchange(m_changes, {}));
    passOn();
}

void WebEngineCookieStore::requestLookup(Change& change)
{
    change.askEngine = true;
    // The number is that of the next lookup, never of one in flight: a list requested before this
    // addition might not contain it. While lookup 7 runs, the change waits for 8.
    change.lookup = m_lookup + 1;
    if (m_lookupTimer.isActive()) {
        m_lookupWanted = true;
        return;
    }
    // No list can be had, so the change is settled as unknown now and does not hold up its batch.
    if (!startLookup())
        change.engineSameSite = WebEngineCookie::SameSiteUnknown;
}

bool WebEngineCookieStore::startLookup()
{
    // The number rises even when the start fails, so changes already waiting for it can be
    // resolved under m_lookup by lookupFinished.
    const quint64 lookup = ++m_lookup;
    WebEngineLayer* layer = WebEngineLayer::existing();
    if (!m_store || !layer || !layer->hasAttachedPage(m_profileStorageName))
        return false;
    m_lookupTimer.start(AttributeLookupMs);
    // The callback captures m_seen instead of this, because the store object may be gone when the
    // answer comes.
    layer->getAllCookies(m_profileStorageName, [seen = m_seen, lookup](const QJsonArray& cookies, bool success) {
        EngineCookies engine;
        if (success) {
            for (const QJsonValue& value : cookies) {
                const WebEngineCookie parsed = WebEngineCookie::fromDevTools(value.toObject(), {});
                engine.insert(parsed.equivalenceKey(), {parsed.value(), parsed.sameSite()});
            }
        }
        // The lock is held until the call is queued, so the owner cannot be destroyed between the
        // test and the post. A failed request is passed on as a null list, which resolve turns
        // into unknown.
        QMutexLocker locker(&seen->mutex);
        if (WebEngineCookieStore* owner = seen->owner)
            QMetaObject::invokeMethod(
                owner, [owner, lookup, engine, success] { owner->lookupDone(lookup, success ? &engine : nullptr); },
                Qt::QueuedConnection);
    });
    return true;
}

void WebEngineCookieStore::lookupDone(quint64 lookup, const EngineCookies* cookies)
{
    // A late answer is dropped in two ways: its number is old if another lookup has started, and
    // the timer is stopped if this one timed out.
    if (lookup != m_lookup || !m_lookupTimer.isActive())
        return;
    m_lookupTimer.stop();
    resolve(lookup, cookies);
    lookupFinished();
}

void WebEngineCookieStore::lookupTimedOut()
{
    resolve(m_lookup, nullptr);
    lookupFinished();
}

void WebEngineCookieStore::lookupFinished()
{
    // Changes that arrived during the last lookup share a single follow-up. If it cannot start,
    // they are resolved as unknown straight away.
    if (std::exchange(m_lookupWanted, false) && !startLookup())
        resolve(m_lookup, nullptr);
    passOn();
}

void WebEngineCookieStore::resolve(quint64 lookup, const EngineCookies* cookies)
{
    auto answer = [lookup, cookies](Change& change) {
        if (!change.askEngine || change.engineSameSite || change.lookup != lookup)
            return;
        // The list holds the cookie as it is now: it tells this addition's
        // attribute while the value is still the one added.
        const auto now = cookies ? cookies->constFind(keyOf(change.cookie)) : EngineCookies::const_iterator();
        // If a=1 is added and then a=2 before the list is taken, the first addition becomes
        // unknown and the second gets the listed attribute. With a null list, the first test keeps
        // the empty iterator from being used.
        change.engineSameSite = cookies && now != cookies->cend() && now->value == change.cookie.value()
                                    ? now->sameSite
                                    : int(WebEngineCookie::SameSiteUnknown);
    };
    for (QList<Change>& batch : m_batches)
        std::for_each(batch.begin(), batch.end(), answer);
    std::for_each(m_changes.begin(), m_changes.end(), answer);
}

void WebEngineCookieStore::passOn()
{
    while (!m_batches.isEmpty()) {
        const QList<Change>& first = m_batches.first();
        // One unanswered change holds back its batch and those behind it, so that receivers see
        // changes in the order they came.
        if (std::any_of(first.cbegin(), first.cend(),
                        [](const Change& change) { return change.askEngine && !change.engineSameSite; }))
            return;
        // The batch leaves the list before its signals go out, so a receiver that leads back here
        // cannot emit it twice.
        emitBatch(m_batches.takeFirst());
    }
}

void WebEngineCookieStore::flushAll()
{
    m_flushTimer.stop();
    m_lookupTimer.stop();
    m_lookupWanted = false;
    // Raising the number makes the answer to a request still in flight stale.
    ++m_lookup;
    if (!m_changes.isEmpty())
        m_batches.append(std::exchange(m_changes, {}));
    for (QList<Change>& batch : m_batches) {
        for (Change& change : batch) {
            // With every open question settled as unknown, passOn below has nothing to wait for
            // and empties the list.
            if (change.askEngine && !change.engineSameSite)
                change.engineSameSite = WebEngineCookie::SameSiteUnknown;
        }
    }
    passOn();
}

void WebEngineCookieStore::emitBatch(const QList<Change>& changes)
{
    WebEngineLayer* layer = WebEngineLayer::existing();
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        const QByteArray key = keyOf(change.cookie);
        if (change.removed) {
            bool replaced = false;
            // Only a later addition with the same key in the same batch makes a removal an
            // overwrite. If the two halves fall into different batches, the removal is reported as
            // expired or explicit.
            for (qsizetype j = i + 1; j < changes.size() && !replaced; ++j)
                replaced = !changes[j].removed && keyOf(changes[j].cookie) == key;
            const bool expired = !change.cookie.isSessionCookie() && change.cookie.expirationDate() <= change.at;
            const int cause = replaced ? Overwrite : expired ? Expired : Explicit;
            // firstSeen locks the mutex itself, so it is called before the block below takes it.
            WebEngineCookie cookie = WebEngineCookie::fromNetworkCookie(change.cookie, firstSeen(key, change.at),
                                                                        change.at, WebEngineCookie::SourceTypeUnknown);
            {
                QMutexLocker locker(&m_seen->mutex);
                // The removed cookie is the one last added under its identity
                // when the values agree.
                if (!sameSiteReported(change.cookie)) {
                    const auto added = m_seen->added.constFind(key);
                    cookie.setSameSite(added != m_seen->added.cend() && added->value == change.cookie.value()
                                           ? added->sameSite
                                           : int(WebEngineCookie::SameSiteUnknown));
                }
                // After an overwrite the entries stay, so the replacement inherits the first-seen
                // time. After a real removal they go, and a cookie set again later starts afresh.
                if (!replaced) {
                    m_seen->times.remove(key);
                    m_seen->added.remove(key);
                }
            }
            emit cookieChanged(cookie, cause);
            continue;
        }
        // A cookie that a response of this profile set by header is an HTTP
        // cookie; every other addition came from script.
        WebEngineCookie::SourceType source = WebEngineCookie::SourceTypeUnknown;
        // Without a layer there is no record of headers to ask, and the source stays unknown.
        if (layer)
            source = layer->sawSetCookieHeader(m_profileStorageName, change.cookie.name())
                         ? WebEngineCookie::SourceTypeHttp
                         : WebEngineCookie::SourceTypeScript;
        WebEngineCookie cookie =
            WebEngineCookie::fromNetworkCookie(change.cookie, firstSeen(key, change.at), change.at, source);
        if (change.engineSameSite)
            cookie.setSameSite(*change.engineSameSite);
        {
            QMutexLocker locker(&m_seen->mutex);
            // This is what a later removal reads when Qt does not report the attribute. The lock
            // ends before the signal, so receivers run without it.
            m_seen->added.insert(key, {change.cookie.value(), cookie.sameSite()});
        }
        emit cookieChanged(cookie, Inserted);
    }
}

void WebEngineCookieStore::getAllCookies(
    std::function<void(const QList<WebEngineCookie>& cookies, bool success)> callback)
{
    // The callback again holds m_seen and not this, so an answer can be delivered after this
    // object is gone.
    WebEngineLayer::instance()->getAllCookies(
        m_profileStorageName, [seen = m_seen, callback](const QJsonArray& cookies, bool success) {
            QList<WebEngineCookie> result;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (const QJsonValue& value : cookies) {
                const QByteArray key = WebEngineCookie::fromDevTools(value.toObject(), now).equivalenceKey();
                QDateTime first;
                {
                    QMutexLocker locker(&seen->mutex);
                    // value() does not insert, so a listing never registers a first-seen time: a
                    // cookie without one gets the time of this answer.
                    first = seen->times.value(key, now);
                }
                result.append(WebEngineCookie::fromDevTools(value.toObject(), first));
                // A later removal of a cookie that was there before any change
                // was seen takes its attribute from here.
                QMutexLocker locker(&seen->mutex);
                // An entry from a seen addition is kept, as it belongs to the value that was
                // reported as added.
                if (!seen->added.contains(key))
                    seen->added.insert(key, {result.last().value(), result.last().sameSite()});
            }
            callback(result, success);
        });
}

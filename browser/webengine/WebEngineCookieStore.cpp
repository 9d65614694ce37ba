#include "browser/webengine/WebEngineCookieStore.h"

#include "browser/webengine/WebEngineLayer.h"

#include <QWebEngineCookieStore>

namespace {

QByteArray keyOf(const QNetworkCookie& cookie)
{
    return WebEngineCookie::fromNetworkCookie(cookie, {}, {}, WebEngineCookie::SourceTypeUnknown).equivalenceKey();
}

} // namespace

WebEngineCookieStore::WebEngineCookieStore(QWebEngineCookieStore* store, const QString& profileStorageName,
                                           QObject* parent)
    : QObject(parent), m_store(store), m_profileStorageName(profileStorageName)
{
    m_flushTimer.setSingleShot(true);
    connect(&m_flushTimer, &QTimer::timeout, this, &WebEngineCookieStore::flush);
    connect(store, &QWebEngineCookieStore::cookieAdded, this,
            [this](const QNetworkCookie& cookie) { queue(cookie, false); });
    connect(store, &QWebEngineCookieStore::cookieRemoved, this,
            [this](const QNetworkCookie& cookie) { queue(cookie, true); });
    connect(store, &QObject::destroyed, this, &WebEngineCookieStore::flush);
}

void WebEngineCookieStore::queue(const QNetworkCookie& cookie, bool removed)
{
    if (m_changes.isEmpty())
        m_batchAge.start();
    m_changes.append({cookie, removed, QDateTime::currentDateTimeUtc()});
    // Qt reports the two halves of an overwrite apart, and on a loaded machine
    // well apart: wait for a quiet moment, within a bound.
    m_flushTimer.start(int(qBound(qint64(0), qint64(MaxHoldMs) - m_batchAge.elapsed(), qint64(PairingDelayMs))));
}

QDateTime WebEngineCookieStore::firstSeen(const QByteArray& key, const QDateTime& now)
{
    QMutexLocker locker(&m_seen->mutex);
    auto it = m_seen->times.find(key);
    if (it == m_seen->times.end())
        it = m_seen->times.insert(key, now);
    return *it;
}

void WebEngineCookieStore::flush()
{
    m_flushTimer.stop();
    const QList<Change> changes = std::exchange(m_changes, {});
    WebEngineLayer* layer = WebEngineLayer::existing();
    for (qsizetype i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        const QByteArray key = keyOf(change.cookie);
        if (change.removed) {
            bool replaced = false;
            for (qsizetype j = i + 1; j < changes.size() && !replaced; ++j)
                replaced = !changes[j].removed && keyOf(changes[j].cookie) == key;
            const bool expired = !change.cookie.isSessionCookie() && change.cookie.expirationDate() <= change.at;
            const int cause = replaced ? Overwrite : expired ? Expired : Explicit;
            const WebEngineCookie cookie = WebEngineCookie::fromNetworkCookie(
                change.cookie, firstSeen(key, change.at), change.at, WebEngineCookie::SourceTypeUnknown);
            if (!replaced) {
                QMutexLocker locker(&m_seen->mutex);
                m_seen->times.remove(key);
            }
            emit cookieChanged(cookie, cause);
            continue;
        }
        // A cookie that a response of this profile set by header is an HTTP
        // cookie; every other addition came from script.
        WebEngineCookie::SourceType source = WebEngineCookie::SourceTypeUnknown;
        if (layer)
            source = layer->sawSetCookieHeader(m_profileStorageName, change.cookie.name())
                         ? WebEngineCookie::SourceTypeHttp
                         : WebEngineCookie::SourceTypeScript;
        const WebEngineCookie cookie =
            WebEngineCookie::fromNetworkCookie(change.cookie, firstSeen(key, change.at), change.at, source);
        emit cookieChanged(cookie, Inserted);
    }
}

void WebEngineCookieStore::getAllCookies(
    std::function<void(const QList<WebEngineCookie>& cookies, bool success)> callback)
{
    WebEngineLayer::instance()->getAllCookies(
        m_profileStorageName, [seen = m_seen, callback](const QJsonArray& cookies, bool success) {
            QList<WebEngineCookie> result;
            const QDateTime now = QDateTime::currentDateTimeUtc();
            for (const QJsonValue& value : cookies) {
                const QByteArray key = WebEngineCookie::fromDevTools(value.toObject(), now).equivalenceKey();
                QDateTime first;
                {
                    QMutexLocker locker(&seen->mutex);
                    first = seen->times.value(key, now);
                }
                result.append(WebEngineCookie::fromDevTools(value.toObject(), first));
            }
            callback(result, success);
        });
}

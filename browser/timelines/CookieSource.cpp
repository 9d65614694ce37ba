/*
 * Passes on the cookie changes of a web profile as they come, and queues requests for the complete
 * list until the layer reports a page for the profile's storage name; then the whole queue goes to
 * the store.
 */
#include "browser/timelines/CookieSource.h"

#include "browser/webengine/WebEngineCookieStore.h"
#include "browser/webengine/WebEngineLayer.h"

#include <QQuickWebEngineProfile>

WebEngineCookieSource* WebEngineCookieSource::of(QQuickWebEngineProfile* profile)
{
    if (!profile || !profile->cookieStore())
        return nullptr;
    if (auto* existing = profile->findChild<WebEngineCookieSource*>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new WebEngineCookieSource(profile);
}

WebEngineCookieSource::WebEngineCookieSource(QQuickWebEngineProfile* profile)
    : CookieSource(profile), m_storageName(profile->storageName())
{
    m_store = new WebEngineCookieStore(profile->cookieStore(), m_storageName, this);
    connect(m_store, &WebEngineCookieStore::cookieChanged, this, &CookieSource::cookieChanged);
}

void WebEngineCookieSource::getAllCookies(SnapshotCallback callback)
{
    m_waiting.append(std::move(callback));
    WebEngineLayer* layer = WebEngineLayer::instance();
    if (layer->hasAttachedPage(m_storageName)) {
        requestWaiting();
        return;
    }
    if (!m_attachWatch)
        m_attachWatch = connect(layer, &WebEngineLayer::pageAttached, this, [this, layer] {
            if (layer->hasAttachedPage(m_storageName))
                requestWaiting();
        });
}

void WebEngineCookieSource::requestWaiting()
{
    // Both members are emptied before the store is called, so a callback that asks again at once
    // joins a fresh queue instead of the one being walked, and the watch does not fire for later
    // pages.
    disconnect(std::exchange(m_attachWatch, {}));
    for (SnapshotCallback& callback : std::exchange(m_waiting, {}))
        m_store->getAllCookies(std::move(callback));
}

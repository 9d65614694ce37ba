#pragma once

#include "browser/webengine/WebEngineCookie.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class QQuickWebEngineProfile;
class WebEngineCookieStore;

// Where the cookie timeline takes the cookies of one profile from: every change
// with the engine's cause number, and the profile's complete cookie list once.
class CookieSource : public QObject
{
    Q_OBJECT
public:
    using SnapshotCallback = std::function<void(const QList<WebEngineCookie>& cookies, bool success)>;

    using QObject::QObject;

    // Calls `callback` once with all cookies of the profile and a success flag,
    // at a later time and on any thread.
    virtual void getAllCookies(SnapshotCallback callback) = 0;

signals:
    void cookieChanged(const WebEngineCookie& cookie, int cause);
};

// The cookie source of a web profile, over the web-engine layer's cookie store.
// The complete list is asked for through a page of the profile: until one is
// attached to the layer, the request waits.
class WebEngineCookieSource : public CookieSource
{
    Q_OBJECT
public:
    // The profile's source, created as its child on first use; null without
    // profile or cookie store.
    static WebEngineCookieSource* of(QQuickWebEngineProfile* profile);

    void getAllCookies(SnapshotCallback callback) override;

private:
    WebEngineCookieSource(QQuickWebEngineProfile* profile);
    void requestWaiting();

    WebEngineCookieStore* m_store = nullptr;
    QString m_storageName;
    QList<SnapshotCallback> m_waiting;
    QMetaObject::Connection m_attachWatch;
};

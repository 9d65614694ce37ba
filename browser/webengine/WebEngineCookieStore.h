#pragma once

#include "browser/webengine/WebEngineCookie.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QWebEngineCookieStore;

// The cookie store of one profile with the extended change signal: every
// change comes once, with the complete cookie and the engine's cause number.
// Qt reports an overwrite as a removal followed by an addition; changes are
// therefore held for a short moment so that the removal can be paired with its
// addition (cause Overwrite) and an addition told apart as set by a response
// header or by script.
class WebEngineCookieStore : public QObject
{
    Q_OBJECT
public:
    enum CookieChangeCause {
        Inserted = 0,
        Explicit = 1,
        UnknownDeletion = 2,
        Overwrite = 3,
        Expired = 4,
        Evicted = 5,
        ExpiredOverwrite = 6,
        InsertedNoChangeOverwrite = 7,
    };
    Q_ENUM(CookieChangeCause)

    // A batch of changes is passed on once no change came for PairingDelayMs,
    // and at the latest MaxHoldMs after its first change.
    static constexpr int PairingDelayMs = 500;
    static constexpr int MaxHoldMs = 2000;

    WebEngineCookieStore(QWebEngineCookieStore* store, const QString& profileStorageName, QObject* parent = nullptr);

    // All cookies of the profile (HttpOnly ones included), once, at a later time
    // and on the layer's thread; success false when no page of the profile is
    // attached or the engine refused.
    void getAllCookies(std::function<void(const QList<WebEngineCookie>& cookies, bool success)> callback);

signals:
    void cookieChanged(const WebEngineCookie& cookie, int cause);

private:
    struct Change
    {
        QNetworkCookie cookie;
        bool removed = false;
        QDateTime at;
    };

    void queue(const QNetworkCookie& cookie, bool removed);
    void flush();
    QDateTime firstSeen(const QByteArray& key, const QDateTime& now);

    QPointer<QWebEngineCookieStore> m_store;
    QString m_profileStorageName;
    QList<Change> m_changes;
    QTimer m_flushTimer;
    QElapsedTimer m_batchAge;
    // When each live cookie was first seen; shared with getAllCookies callbacks,
    // which run on the layer's thread.
    struct FirstSeen
    {
        QMutex mutex;
        QHash<QByteArray, QDateTime> times;
    };
    std::shared_ptr<FirstSeen> m_seen = std::make_shared<FirstSeen>();
};

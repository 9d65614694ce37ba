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
#include <optional>

class QWebEngineCookieStore;

// The cookie store of one profile with the extended change signal: every
// change comes once, with the complete cookie and the engine's cause number.
// Qt reports an overwrite as a removal followed by an addition; changes are
// therefore held for a short moment so that the removal can be paired with its
// addition (cause Overwrite) and an addition told apart as set by a response
// header or by script. Qt's cookies do not carry the SameSite attribute: an
// addition takes it from the engine's own cookie list (DevTools), asked for as
// the addition comes, and its batch waits for the answer; a removal takes the
// attribute its cookie was added with.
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
    // A lookup of the engine's cookie list is given up after this long; the
    // attributes it was to give are passed on as unknown.
    static constexpr int AttributeLookupMs = 2000;

    WebEngineCookieStore(QWebEngineCookieStore* store, const QString& profileStorageName, QObject* parent = nullptr);
    ~WebEngineCookieStore() override;

    // All cookies of the profile (HttpOnly ones included), once, at a later time
    // and on the layer's thread; success false when no page of the profile is
    // attached or the engine refused.
    void getAllCookies(std::function<void(const QList<WebEngineCookie>& cookies, bool success)> callback);

signals:
    void cookieChanged(const WebEngineCookie& cookie, int cause);

private:
    // What the engine's cookie list says of one cookie identity.
    struct EngineCookie
    {
        QByteArray value;
        int sameSite = WebEngineCookie::SameSiteUnspecified;
    };
    using EngineCookies = QHash<QByteArray, EngineCookie>;

    struct Change
    {
        QNetworkCookie cookie;
        bool removed = false;
        QDateTime at;
        // An addition whose attribute Qt does not report takes it from the
        // engine's list of lookup `lookup`, once that has answered.
        bool askEngine = false;
        std::optional<int> engineSameSite;
        quint64 lookup = 0;
    };

    void queue(const QNetworkCookie& cookie, bool removed);
    void flush();
    // Asks the engine's list for an addition: at once, or after the lookup
    // that runs, so that the list is taken after the addition.
    void requestLookup(Change& change);
    bool startLookup();
    void lookupDone(quint64 lookup, const EngineCookies* cookies);
    void lookupTimedOut();
    // Gives the additions waiting for a lookup their attribute (unknown without a list).
    void resolve(quint64 lookup, const EngineCookies* cookies);
    void lookupFinished();
    // Passes the batches on in order while the first has all its attributes.
    void passOn();
    // Everything held, at once, without waiting for the engine (its store goes away).
    void flushAll();
    void emitBatch(const QList<Change>& changes);
    QDateTime firstSeen(const QByteArray& key, const QDateTime& now);

    QPointer<QWebEngineCookieStore> m_store;
    QString m_profileStorageName;
    QList<Change> m_changes;
    QTimer m_flushTimer;
    QElapsedTimer m_batchAge;
    // Batches taken from m_changes and not yet passed on, oldest first.
    QList<QList<Change>> m_batches;
    // The lookup of the engine's list that runs (m_lookup), and whether an
    // addition came while it ran.
    QTimer m_lookupTimer;
    quint64 m_lookup = 0;
    bool m_lookupWanted = false;
    // When each live cookie was first seen and the value and SameSite attribute
    // it was last added with; shared with the callbacks of the layer's thread,
    // which post to `owner` while it lives.
    struct Seen
    {
        QMutex mutex;
        QHash<QByteArray, QDateTime> times;
        EngineCookies added;
        WebEngineCookieStore* owner = nullptr;
    };
    std::shared_ptr<Seen> m_seen = std::make_shared<Seen>();
};

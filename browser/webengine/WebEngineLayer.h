#pragma once

#include "browser/webengine/NetworkCapture.h"
#include "forensics/library/WebViewExtension.h"

#include <QHash>
#include <QJsonArray>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QUrl>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class DevToolsSession;
class WebEngineUrlRequestInterceptor;

// The extended web-engine layer of the browser program. The engine's DevTools
// endpoint listens on 127.0.0.1 at a port chosen at start-up; the layer attaches
// to the page target of every registered page or view and turns its Network
// domain into the interceptor hooks and body sinks, on a thread of its own.
class WebEngineLayer : public QObject
{
    Q_OBJECT
public:
    // Must run before the web engine starts (before QtWebEngineQuick::initialize
    // and the application object): chooses a free loopback port and hands it to
    // the engine through QTWEBENGINE_REMOTE_DEBUGGING. Returns the port, 0 when
    // none was free.
    static quint16 prepareEngineStart();
    static quint16 debuggingPort();

    // The process's layer, created on first use on the calling (interface) thread.
    static WebEngineLayer* instance();
    // The layer when it runs, without creating it.
    static WebEngineLayer* existing();
    // Stops the capture thread; pages are no longer observed. Also run at exit.
    static void shutdown();

    // Installs the interceptor of a profile (null removes it). Once this returns,
    // a removed interceptor is not called any more.
    void setUrlRequestInterceptor(const QString& profileStorageName, WebEngineUrlRequestInterceptor* interceptor);

    // Registers a QWebEnginePage or a QQuickWebEngineView. The page first shows
    // a marker address of its own ("about:blank#quorvex-target-<token>-<n>"), through
    // which the layer finds its DevTools target; pageAttached follows once its
    // traffic is observed, and only then should the page navigate.
    void attachPage(QObject* page, const QString& profileStorageName);
    // Registers a page (or view) that has just taken over a window that the
    // attached `opener` asked for (a link with a target, window.open): the
    // engine holds the new page before its first request until the layer
    // observes it; pageAttached or pageAttachFailed follow. Replaces what an
    // earlier attachPage of the same page was finding.
    void attachNewWindow(QObject* page, QObject* opener, const QString& profileStorageName);
    // "about:blank" for a marker address (or a title that is one), else the text:
    // the marker is no page of the investigator's.
    static QString withoutMarker(const QString& text);
    bool isAttached(QObject* page) const;
    // Whether a live page of the profile is attached, through which the
    // profile-wide requests (getAllCookies) can go.
    bool hasAttachedPage(const QString& profileStorageName) const;

    // The TLS information of the page's last main-document load of `url`
    // (empty when none is known yet; documentTls announces new ones).
    QVariantMap tlsInfo(QObject* page, const QUrl& url) const;
    // The same, once it is known: the callback comes once on the calling
    // (interface) thread, with an empty map when none arrived within the time.
    void whenTlsInfo(QObject* page, const QUrl& url, int timeoutMs, std::function<void(const QVariantMap&)> callback);

    // A document that the page's main frame shows in the engine's viewer (a
    // PDF) rather than as a page, as the server sent it.
    using ViewerDocument = WebViewExtension::ViewerDocument;
    // The page's last viewer document when it is the one at `url` (the address
    // the page shows), else false. Each page keeps only its last one, until a
    // new load of the same address starts or the page goes.
    bool viewerDocument(QObject* page, const QUrl& url, ViewerDocument* document) const;

    // All cookies of a profile, as DevTools objects, through one of its attached
    // pages. The callback comes once, on the layer's thread.
    using CookieListCallback = std::function<void(const QJsonArray& cookies, bool success)>;
    void getAllCookies(const QString& profileStorageName, CookieListCallback callback);

    // A serialised snapshot of the page's live document; the callback comes at
    // most once, on the layer's thread. Returns the request number (0: refused).
    using HtmlSnapshotCallback = std::function<void(const QString& html, const QString& error)>;
    quint64 fetchHtmlSnapshot(QObject* page, HtmlSnapshotCallback callback);
    void cancelHtmlSnapshot(quint64 requestNumber);

    // `done` comes once, on the calling (interface) thread while `context`
    // lives, when no attached page has a body still being read back from the
    // engine of a request that finished loading (NetworkCapture::whenBodiesRead),
    // with true; with false when that takes longer than `timeoutMs`.
    void whenBodiesRead(int timeoutMs, QObject* context, std::function<void(bool allRead)> done);
    // The bound of that wait at the close of an acquisition (the setting
    // ServiceSettings::CloseBodyWaitMs).
    static int closeBodyWaitMs();
    // Ends what that wait waited for in vain: on every attached page, each
    // captured request still loading is recorded as cut by the close
    // (NetworkCapture::cutLoading, whose bound for the engine's bytes is
    // `readWaitMs`). `done` comes once, on the calling (interface) thread while
    // `context` lives, with the number of requests cut; -1 when a page gave
    // no answer in time.
    void cutLoading(int readWaitMs, QObject* context, std::function<void(int cut)> done);
    // How long the close waits for the engine's bytes of the bodies it cuts.
    static constexpr int CutReadWaitMs = 5000;

    // The names of the cookies that responses of a profile set by header
    // (Set-Cookie), so that a cookie change can be told apart from a script one.
    bool sawSetCookieHeader(const QString& profileStorageName, const QByteArray& cookieName) const;

signals:
    void pageAttached(QObject* page);
    void pageAttachFailed(QObject* page, const QString& error);
    // The DevTools connection of a live page closed: its traffic is no longer
    // captured from here on.
    void pageCaptureLost(QObject* page);
    void documentTls(QObject* page, const QUrl& url, const QVariantMap& tlsInfo);
    // A main-frame document of the page started loading; `byScript` when a
    // script made its request (NetworkCapture::documentStarted).
    void documentStarted(QObject* page, const QUrl& url, bool byScript);

private:
    // Beyond the pages' own bound, for their answers to come across.
    static constexpr int CutAnswerMarginMs = 2000;

    explicit WebEngineLayer(QObject* parent = nullptr);
    ~WebEngineLayer() override;

    std::shared_ptr<InterceptorSlot> slotFor(const QString& profileStorageName);
    quint64 registerPage(QObject* page, const QString& profileStorageName);
    QString profileOf(QObject* page) const;
    quint64 keyOf(QObject* page) const;

    struct Page
    {
        QPointer<QObject> object;
        QString profileStorageName;
        bool attached = false;
        QHash<QUrl, QVariantMap> tls;
        std::optional<ViewerDocument> viewerDocument;
    };

    QThread m_thread;
    DevToolsSession* m_session = nullptr;
    mutable QMutex m_mutex; // guards the members below
    QHash<QString, std::shared_ptr<InterceptorSlot>> m_slots;
    QHash<quint64, Page> m_pages;
    QHash<QString, QSet<QByteArray>> m_setCookieNames;
    quint64 m_nextPageKey = 1;
    std::shared_ptr<CaptureIds> m_ids;

    friend class DevToolsSession;
};

#pragma once

#include "browser/webengine/ViewerDocumentBodies.h"
#include "browser/webengine/WebEngineBodyCaptureSink.h"
#include "browser/webengine/WebEngineUrlRequestInfo.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QReadWriteLock>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class DevToolsTarget;
class WebEngineUrlRequestInterceptor;

// The interceptor installed for one profile. Hooks run with the lock held for
// reading; installing or removing an interceptor takes it for writing, so a
// removed interceptor is never called again once the setter returns.
struct InterceptorSlot
{
    QReadWriteLock lock;
    WebEngineUrlRequestInterceptor* interceptor = nullptr;
};

// Ids that are unique across all targets of the process.
struct CaptureIds
{
    std::atomic<quint64> nextCaptureId{1};
    std::atomic<quint32> nextRequestId{1};
};

// Turns the Network domain events of one page target into the interceptor's
// request and response hooks and the body sink's calls. Lives on the layer's
// capture thread, next to its DevToolsTarget.
class NetworkCapture : public QObject
{
    Q_OBJECT
public:
    NetworkCapture(DevToolsTarget* target, const QString& profileStorageName, qint64 browserTabId,
                   std::shared_ptr<InterceptorSlot> interceptor, std::shared_ptr<CaptureIds> ids,
                   QObject* parent = nullptr);
    ~NetworkCapture() override;

    // Enables the Page, Fetch (document responses) and Network domains; `ready`
    // follows once the engine has confirmed them, so that no request of a later
    // navigation is missed. A target that the engine holds before its first
    // request (`held`) may have no page to confirm them until it goes on:
    // `ready` then follows once the engine has taken them, and the body of its
    // first document is read through the Fetch domain: the page's agent,
    // which does not exist yet, cannot keep it. Where that agent has not
    // answered by the time the document's response comes, the capture moves
    // to a fresh connection to the target before the response goes on.
    void start(bool held = false);
    // The parameters of Network.enable: buffers large enough that the engine
    // keeps whole bodies until getResponseBody.
    static QJsonObject networkEnableParams();
    // What the engine has told of each request is reported; bodies still to
    // come end as stopped; nothing is reported afterwards.
    void stop();
    // `done` comes once no captured request is still loading and no body of
    // one that finished loading is still being read back from the engine:
    // after a round trip through the page (the engine's events sent before it
    // are then read), once the last such load and read have ended; at once
    // after stop. The caller bounds the wait.
    void whenBodiesRead(std::function<void()> done);
    // Ends what whenBodiesRead waits for, for the close: every captured
    // request still loading is reported as it stands and its response body
    // recorded as cut by the close (never complete), with the bytes the engine
    // had received and, where the engine hands them over, those bytes; a body
    // still being read back is waited for up to `readWaitMs` like those bytes,
    // then cut too. `done` comes once with the number of requests cut, at once
    // after stop.
    void cutLoading(int readWaitMs, std::function<void(int cut)> done);
    // The words with which every reason of a body cut by the close begins.
    static constexpr const char* CutByCloseText = "cut by the close of the acquisition";
    // Why the body of a download that a frame starts itself is not recorded.
    static constexpr const char* DownloadBodyElsewhereText =
        "the engine's download manager stores this body as the downloaded file, outside the page's traffic";

    // How long a request that has its response waits for the engine's extra
    // information (the headers as sent, with their cookies) before it is
    // reported with the page's view of its headers.
    static constexpr int DefaultExtraInfoWaitMs = 5000;
    void setExtraInfoWaitMs(int milliseconds) { m_extraInfoWaitMs = milliseconds; }

signals:
    void ready();
    // The TLS information of a main-frame document load (keys of
    // WebEngineLoadingTls.h).
    void documentTls(const QUrl& url, const QVariantMap& tlsInfo);
    // A main-frame document request started: earlier TLS information of the
    // page no longer describes its current load. `byScript` when a script
    // made the request (its initiator), as window.open and a script's
    // navigation do; a link followed, a typed address or a reload do not.
    void documentStarted(const QUrl& url, bool byScript);
    // The Set-Cookie lines of a response, one per entry.
    void setCookieLines(const QUrl& url, const QStringList& lines);
    // A response body could not be read back from the engine.
    void bodyUnavailable(const QUrl& url, const QString& error);
    // The main frame's document is shown by a viewer (a PDF): the body the
    // server sent, or the reason it was not read. Comes before the response
    // reaches the viewer.
    void viewerDocument(const QUrl& url, const QByteArray& body, const QString& error);

private:
    struct Hop
    {
        QJsonObject request;       // Network.Request
        QJsonObject requestExtra;  // requestWillBeSentExtraInfo
        QJsonObject response;      // Network.Response or the redirect response
        QJsonObject responseExtra; // responseReceivedExtraInfo
        qint64 redirectIndex = 0;
        bool requestReported = false;
        bool responseReported = false;
        bool hasResponse = false;
        // The engine said that the extra information of the hop comes: the
        // headers as sent and received, which the page's own view lacks
        // (cookies among them).
        bool extraInfoExpected = false;
        double responseTimestamp = 0;
    };
    enum class End { Open, Finished, Failed };
    struct Tracked
    {
        quint64 captureId = 0;
        quint32 requestId = 0;
        QString type;
        QString frameId;
        QString documentUrl;
        QJsonObject initiator;
        double wallTime = 0;  // seconds since the epoch when the request started
        double timestamp = 0; // monotonic seconds at the same moment
        Hop hop;              // the current hop
        // Redirect hops that wait for their extra information, oldest first;
        // each is reported before any later hop.
        QList<Hop> closedHops;
        QList<QJsonObject> earlyRequestExtras;
        QList<QJsonObject> earlyResponseExtras;
        WebEngineBodyCaptureSinkPointer sink;
        End end = End::Open;
        QString failureText;
        bool failureCanceled = false;
        bool bodyWanted = false;
        bool bodyRead = false;
        QByteArray body;
        QString bodyError;
        bool waitStarted = false;
        // The wait for extra information is over: what is there is reported.
        bool waitedOut = false;
        // Decoded bytes of the response body that the engine has received.
        qint64 bytesReceived = 0;
        // Cut by the close: later events of the engine are not looked at.
        bool cut = false;
    };
    // The close's cut under way: its callback and how many it cut so far.
    struct Cut
    {
        std::function<void(int cut)> done;
        int count = 0;
        int number = 0; // which cut of this capture, for its bound
    };

    // Enables the domains on the target's current connection; `confirmed` once
    // the engine has them (taken, for a `held` page).
    void enable(bool held, std::function<void()> confirmed);
    // The first document response of a held target is about to go on.
    void beforeFirstDocumentGoesOn(std::function<void()> goOn);
    // Moves the capture to a fresh connection, then calls `goOn`.
    void renewConnection(std::function<void()> goOn);
    void onEvent(const QString& method, const QJsonObject& params);
    // A download that a frame starts itself: its response held by the Fetch
    // domain with no request of the Network domain's (no network id).
    static bool isFrameDownloadHold(const QJsonObject& params);
    // Records its request and response, and its body as one that goes to the
    // download's file.
    void recordFrameDownload(const QJsonObject& params);
    void onRequestWillBeSent(const QJsonObject& params);
    void onRequestExtraInfo(const QJsonObject& params);
    void onResponseReceived(const QJsonObject& params);
    void onResponseExtraInfo(const QJsonObject& params);
    void onLoadingFinished(const QJsonObject& params);
    void onLoadingFailed(const QJsonObject& params);
    // A held page's first document can end before the page's agent, which
    // reports the ends of loads, exists: each main-frame document whose
    // response came and whose body the Fetch domain read ends (but `except`).
    void finishUnreportedDocuments(const QString& except);
    void onBodyRead(const QString& networkId, quint64 captureId, QByteArray body, const QString& error);
    void onDataReceived(const QJsonObject& params);
    // What the engine handed over of a body cut by the close.
    void onCutBodyRead(const QString& networkId, quint64 captureId, const QByteArray& part, const QString& error);
    // Cuts what is left (no bytes for bodies not handed over yet) and reports the cut.
    void finishCut();
    void deliverCut(const Tracked& tracked, const QByteArray& part, const QString& reason);
    bool cutPending() const;
    void onWaitOver(const QString& networkId, quint64 captureId);

    Tracked& trackedFor(const QString& networkId);
    // Reports what is ready of the request, hop by hop, and ends it once its
    // last hop is reported and its body read; starts the bounded wait when the
    // engine's extra information is still to come. May remove the entry.
    void advance(const QString& networkId);
    // Every request is reported with what the engine has told of it so far.
    void reportWhatStands();
    bool requestReady(const Tracked& tracked, const Hop& hop) const;
    bool responseReady(const Tracked& tracked, const Hop& hop) const;
    bool waitsForExtraInfo(const Tracked& tracked) const;
    void reportRequest(Tracked& tracked, Hop& hop);
    void reportResponse(Tracked& tracked, Hop& hop);
    void closeRedirectHop(Tracked& tracked, Hop& hop);
    void deliverRequestBody(Tracked& tracked, const Hop& hop);
    void readResponseBody(const QString& networkId, Tracked& tracked);
    void deliverBody(const Tracked& tracked, const QByteArray& body, const QString& error);
    void deliverFailure(const Tracked& tracked, const QString& errorText, bool canceled);
    void observeTls(const Tracked& tracked, const Hop& hop);

    WebEngineBodyCaptureSink::Event bodyEvent(const Tracked& tracked, const Hop& hop, bool response) const;
    qint64 wallTimeUs(const Tracked& tracked, double timestamp) const;
    bool isMainFrameDocument(const Tracked& tracked) const;
    bool capturing() const;
    bool bodiesBeingRead() const;
    // Calls the waiters of whenBodiesRead once no body is being read (all of
    // them with `always`).
    void releaseBodyWaiters(bool always);

    QPointer<DevToolsTarget> m_target;
    QString m_profileStorageName;
    qint64 m_browserTabId = 0;
    std::shared_ptr<InterceptorSlot> m_interceptor;
    std::shared_ptr<CaptureIds> m_ids;
    QString m_mainFrameId;
    QHash<QString, Tracked> m_requests;
    ViewerDocumentBodies* m_viewerBodies = nullptr;
    int m_extraInfoWaitMs = DefaultExtraInfoWaitMs;
    // Waiters of whenBodiesRead whose round trip has come back.
    QList<std::function<void()>> m_bodyWaiters;
    std::optional<Cut> m_cut;
    int m_cutNumber = 0;
    bool m_stopped = false;
    // Started on a target that the engine held before its first request.
    bool m_held = false;
    // The page's agent has answered the current connection's Network.enable.
    bool m_agentAnswered = false;
};

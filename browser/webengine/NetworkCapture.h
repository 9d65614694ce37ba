#pragma once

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
#include <memory>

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

    // Enables the Network and Page domains; `ready` follows once the engine has
    // confirmed both, so that no request of a later navigation is missed.
    void start();
    // Open bodies end as stopped; nothing is reported afterwards.
    void stop();

signals:
    void ready();
    // The TLS information of a main-frame document load (keys of
    // WebEngineLoadingTls).
    void documentTls(const QUrl& url, const QVariantMap& tlsInfo);
    // A main-frame document request started: earlier TLS information of the
    // page no longer describes its current load.
    void documentStarted(const QUrl& url);
    // The Set-Cookie lines of a response, one per entry.
    void setCookieLines(const QUrl& url, const QStringList& lines);
    // A response body could not be read back from the engine.
    void bodyUnavailable(const QUrl& url, const QString& error);

private:
    struct Hop
    {
        QJsonObject request;       // Network.Request
        QJsonObject requestExtra;  // requestWillBeSentExtraInfo
        QJsonObject response;      // Network.Response or the redirect response
        QJsonObject responseExtra; // responseReceivedExtraInfo
        bool requestReported = false;
        bool responseReported = false;
        bool hasResponse = false;
        double responseTimestamp = 0;
    };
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
        qint64 redirectIndex = 0;
        Hop hop;
        QList<QJsonObject> earlyRequestExtras;
        QList<QJsonObject> earlyResponseExtras;
        WebEngineBodyCaptureSinkPointer sink;
        bool sinkAsked = false;
    };

    void onEvent(const QString& method, const QJsonObject& params);
    void onRequestWillBeSent(const QJsonObject& params);
    void onRequestExtraInfo(const QJsonObject& params);
    void onResponseReceived(const QJsonObject& params);
    void onResponseExtraInfo(const QJsonObject& params);
    void onLoadingFinished(const QJsonObject& params);
    void onLoadingFailed(const QJsonObject& params);

    Tracked& trackedFor(const QString& networkId);
    void reportRequest(Tracked& tracked);
    void reportResponse(Tracked& tracked);
    void closeRedirectHop(Tracked& tracked);
    void deliverRequestBody(Tracked& tracked);
    void deliverResponseBody(const QString& networkId, Tracked tracked);
    void deliverBody(const Tracked& tracked, const QByteArray& body, const QString& error);
    void deliverFailure(Tracked& tracked, const QString& errorText, bool canceled);
    void observeTls(const Tracked& tracked);

    WebEngineBodyCaptureSink::Event bodyEvent(const Tracked& tracked, bool response) const;
    qint64 wallTimeUs(const Tracked& tracked, double timestamp) const;
    bool isMainFrameDocument(const Tracked& tracked) const;

    QPointer<DevToolsTarget> m_target;
    QString m_profileStorageName;
    qint64 m_browserTabId = 0;
    std::shared_ptr<InterceptorSlot> m_interceptor;
    std::shared_ptr<CaptureIds> m_ids;
    QString m_mainFrameId;
    QHash<QString, Tracked> m_requests;
    bool m_stopped = false;
};

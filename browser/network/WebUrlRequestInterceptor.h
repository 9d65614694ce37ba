#pragma once

#include "browser/network/BrowserUserAgentPolicy.h"
#include "browser/network/HarRecorder.h"
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"

#include <QJsonArray>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QReadWriteLock>
#include <QSharedPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class AcquisitionDatabase;
class ChainOfCustody;
class Configuration;
class EventModel;
class RequestResponse;
class WebEngineProfileExtension;

// The one request interceptor of the browser program, installed on every web
// profile of the acquisition. For each request it applies the I2P route filter,
// the view's user agent and language, records the request and its response for
// the HAR file and, with deep collection, as exchange records of the acquisition
// database; bodies stream into the acquisition's body store. The web engine
// calls its hooks from its own threads, concurrently.
class WebUrlRequestInterceptor : public WebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    // Where the session's controller keeps its chain of custody; read on the
    // controller's thread each time the interceptor records an event.
    struct ControllerCustody
    {
        std::function<EventModel*()> eventModel;
        std::function<ChainOfCustody*()> chainOfCustody;
    };

    struct ImageDumpEntry
    {
        QByteArray data;
        QString mimeType;
        QUrl url; // empty when the request was not seen
    };

    using SocialResponseReader = std::function<QJsonArray(const QUrl& pageUrl)>;

    class CaptureState;

    // The configuration is read at construction (image dump, deep collection,
    // content language) and for the I2P flag; it must live on the interface thread.
    explicit WebUrlRequestInterceptor(Configuration* configuration, QObject* parent = nullptr);
    ~WebUrlRequestInterceptor() override;

    // Null is allowed. Until a controller is set, requests pass with only the
    // I2P route filter applied.
    void setController(QObject* controller, const ControllerCustody& custody = {});
    void setDatabase(const QSharedPointer<AcquisitionDatabase>& database);
    void setUserAgentPolicy(bool split, const BrowserUserAgentPolicy& policy);
    // Stops body capture, finalises a running HAR capture, forgets controller,
    // database and configuration and releases pending exchange records. Any
    // number of times.
    void detach();

    // What a profile needs before its first request: the interceptor installed
    // for its storage name in the web-engine layer, and on the profile itself
    // (which acts before a request is sent) the I2P route filter and the
    // language headers. False without a profile.
    bool installOnProfile(WebEngineProfileExtension* profile, const QString& storageName);
    // The layer no longer calls the interceptor for the storage name. The
    // destructor does this for every storage name it was installed for.
    static void uninstallFromProfile(const QString& storageName);
    // A view's policy: its agent and host table to the profile, the whole policy
    // to the interceptor (true for the split view).
    void applyUserAgentPolicy(WebEngineProfileExtension* profile, bool split, const BrowserUserAgentPolicy& policy);

    // The application HAR capture (one per interceptor).
    bool startHarCapture(const QString& outputPath, const QString& creatorVersion);
    HarRecorder::FinalizeResult finalizeHarCapture();
    // A request that the engine sent where no page observes it (its download
    // manager taking a file again): an incomplete entry of the HAR file with
    // the failure text. False when nothing records it.
    bool recordUnobservedRequest(const QString& method, const QUrl& url, qint64 startedMs, const QString& failure);
    // What became of an answer that the engine took as a download, told to
    // its entry of the HAR file. False when nothing records it.
    bool recordDownloadAnswer(const HarRecorder::DownloadAnswer& answer);
    // Body capture stops for good; open bodies end as stopped; everything
    // handed to the store is on disk and announced to the HAR recorder.
    void stopBodyCapture();

    QList<ImageDumpEntry> imageDumpSnapshot() const;
    bool piiResponseBody(const quint32& requestId, const qint64&, const qint64&, const std::string& mimeType,
                         std::string& body);

    SocialResponseReader socialMetadataResponseReader() const;
    SocialResponseReader frozenSocialMetadataResponseReader() const;
    QJsonArray socialMetadataResponses(const QUrl& pageUrl) const;
    static QList<int> socialMetadataResponseOrder(const QList<QUrl>& urls, const QUrl& pageUrl);
    static bool profileRouteDefinitionResponse(const QUrl& url);

    // "<capture id>\x1f<redirect index>", or "legacy\x1f<request id>" without a capture id.
    static QString requestSegmentIdentity(const QString& captureIdText, qint64 redirectIndex, qint64 requestId);
    // Whether a request may leave on the I2P route.
    static bool i2pRouteAllows(const QUrl& url);

    void interceptRequest(WebEngineUrlRequestInfo& info) override;
    WebEngineBodyCaptureSinkPointer createBodyCaptureSink(quint64 captureId, qint64 requestId, const QUrl& url,
                                                          const QByteArray& method) override;
    bool beginRequestBodyInspection(quint64 captureId, qint64 requestId, const QUrl& url) override;
    bool interceptRequestBody(quint64 captureId, qint64 requestId, const QByteArray& body) override;
    bool finishRequestBodyInspection(quint64 captureId, qint64 requestId) override;
    bool interceptResponseBody(quint64 captureId, qint64 requestId, const QByteArray& body) override;
    bool interceptResponse(quint32 requestId, const QString& mimeType, const QString& headersRaw,
                           const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs,
                           bool responseFlag) override;
    bool interceptResponseWithCaptureId(quint64 captureId, quint64 redirectIndex, qint64 requestId,
                                        const QString& mimeType, const QString& headersRaw,
                                        const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs,
                                        bool responseFlag) override;
    bool recordResponseMetadata(const QString& captureIdText, qint64 redirectIndex, qint64 requestId,
                                const QString& mimeType, const QString& headersRaw, const QString& remoteAddress,
                                qint64 requestTimeUs, qint64 responseTimeUs, bool responseFlag);

private:
    void refreshAgentCache();
    // The user-agent and language step of one request of a view.
    void applyAgentAndLanguage(WebEngineUrlRequestInfo& info, bool split);
    // The view's agent as the last one used: the configuration takes it, and
    // the chain of custody records it when it replaces an earlier one.
    enum class AgentUse { First, Changed };
    void reportAgentChange(bool split, const QUrl& url, const QString& agent, AgentUse use);
    void recordPendingExchange(const WebEngineUrlRequestInfo& info, const QString& captureIdText, qint64 redirectIndex);
    static SocialResponseReader socialMetadataReader(const std::shared_ptr<CaptureState>& state, bool frozen);

    // Guarded by stateLock.
    mutable QReadWriteLock m_stateLock;
    QPointer<Configuration> m_configuration;
    QSharedPointer<AcquisitionDatabase> m_database;
    QPointer<QObject> m_controller;
    ControllerCustody m_custody;
    std::shared_ptr<HarRecorder> m_harRecorder;

    const std::shared_ptr<CaptureState> m_captureState;
    bool m_dumpImages = false;
    bool m_deepCollection = false;

    mutable QMutex m_imageMutex;
    QMap<quint64, QPair<QByteArray, QString>> m_imageBodies;
    QMap<quint64, QUrl> m_requestUrls;
    QMap<quint64, QString> m_imageMimeTypes; // image responses whose body is still to come

    QMutex m_pendingMutex;
    QMap<QString, RequestResponse*> m_pendingRequestResponses;

    mutable QMutex m_agentMutex;
    BrowserUserAgentPolicy m_defaultPolicy;
    BrowserUserAgentPolicy m_splitPolicy;
    QString m_cachedDefaultAgent;
    QString m_cachedSplitAgent;
    // Whether a request of the view has carried an agent yet.
    bool m_defaultAgentUsed = false;
    bool m_splitAgentUsed = false;
    QString m_contentLanguage;

    // Storage names this interceptor was installed for (interface thread).
    QStringList m_installedStorageNames;
};

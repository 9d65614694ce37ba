/*
 * Requests from the engine pass through here on their way to the records: agent and language
 * headers are set, the I2P route is enforced, the HAR recorder is fed, and pending exchange
 * records are opened for the response side to complete. installOnProfile registers the interceptor
 * with the layer; interceptRequest then handles each request, and createBodyCaptureSink hands out
 * sinks on the shared capture state. m_stateLock guards controller, database, configuration and
 * recorder and is taken before the agent, pending, image and capture mutexes. Shutdown has a fixed
 * order: stop and flush bodies, finalize the HAR file, release the pointers, drop pending records.
 */
#include "browser/network/WebUrlRequestInterceptor.h"

#include "browser/custody/ChainOfCustody.h"
#include "browser/custody/EventModel.h"
#include "browser/network/InterceptorCaptureState.h"
#include "browser/startup/Configuration.h"
#include "browser/startup/KalventI2P.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineProfileExtension.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/records/Event.h"
#include "core/records/RecordTexts.h"
#include "core/records/RequestResponse.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QReadLocker>
#include <QWriteLocker>

#include <optional>

Q_LOGGING_CATEGORY(lcRequestInterceptor, "quorvex.browser.network.interceptor")

WebUrlRequestInterceptor::WebUrlRequestInterceptor(Configuration* configuration, QObject* parent)
    : WebEngineUrlRequestInterceptor(parent), m_configuration(configuration),
      m_captureState(std::make_shared<CaptureState>(configuration && configuration->advancedResourcesCollection()))
{
    // The deep collection setting also went to the capture state in the initialiser above; the two
    // copies must agree, as one governs exchange records and the other body sinks.
    if (configuration) {
        m_dumpImages = configuration->dumpImages();
        m_deepCollection = configuration->advancedResourcesCollection();
    }
    // Fills the cached agents before the handlers below start to follow changes. Without a
    // configuration they stay empty.
    refreshAgentCache();
    if (!configuration)
        return;
    // The handlers read the configuration itself, not just the signal, hence the guarded pointer.
    // They fetch the agent before locking, so no configuration code runs under m_agentMutex.
    const QPointer<Configuration> watched(configuration);
    connect(configuration, &Configuration::lastDefaultAgentChanged, this, [this, watched] {
        if (!watched)
            return;
        const QString agent = watched->lastDefaultAgent();
        QMutexLocker lock(&m_agentMutex);
        m_cachedDefaultAgent = agent;
    });
    connect(configuration, &Configuration::lastSplitAgentChanged, this, [this, watched] {
        if (!watched)
            return;
        const QString agent = watched->lastSplitAgent();
        QMutexLocker lock(&m_agentMutex);
        m_cachedSplitAgent = agent;
    });
}

WebUrlRequestInterceptor::~WebUrlRequestInterceptor()
{
    // The layer must not call a destroyed interceptor.
    for (const QString& storageName : std::as_const(m_installedStorageNames))
        uninstallFromProfile(storageName);
    // Comes after the uninstalling, so the layer brings no new requests while the state is taken
    // apart.
    detach();
}

// The key that joins a request to its response. Capture 42 gives "42", 0x1f, "0" for its first
// segment and "42", 0x1f, "1" after one redirect, so each hop has its own record; without a
// capture id the request id has to do. Request and response side must both build it here.
QString WebUrlRequestInterceptor::requestSegmentIdentity(const QString& captureIdText, qint64 redirectIndex,
                                                         qint64 requestId)
{
    if (!captureIdText.isEmpty())
        return captureIdText + QChar(0x1f) + QString::number(redirectIndex);
    return QStringLiteral("legacy") + QChar(0x1f) + QString::number(requestId);
}

// Static and without interceptor state, because installOnProfile also hands it to the profile as a
// plain function.
bool WebUrlRequestInterceptor::i2pRouteAllows(const QUrl& url)
{
    const QString scheme = url.scheme();
    // These schemes open no network connection of their own. Everything else, local files
    // included, is left to KalventI2P.
    if (scheme == QLatin1String("about") || scheme == QLatin1String("qrc") || scheme == QLatin1String("data") ||
        scheme == QLatin1String("blob"))
        return true;
    return KalventI2P::allowedLocalFileUrl(url) || KalventI2P::allowedNetworkUrl(url);
}

void WebUrlRequestInterceptor::setController(QObject* controller, const ControllerCustody& custody)
{
    // Controller and custody callbacks change together, so reportAgentChange cannot copy the
    // callbacks of one controller with the pointer of another.
    QWriteLocker lock(&m_stateLock);
    m_controller = controller;
    m_custody = custody;
}

void WebUrlRequestInterceptor::setDatabase(const QSharedPointer<AcquisitionDatabase>& database)
{
    QWriteLocker lock(&m_stateLock);
    m_database = database;
    // With a null database a running recorder keeps its present reader, which shares ownership of
    // the database it was made with.
    if (m_harRecorder && database)
        m_harRecorder->setBodyChunkReader(std::make_shared<AcquisitionBodyChunkReader>(database));
    // Takes the capture mutex while the state lock is held. startHarCapture nests them the same
    // way; the reverse order could deadlock.
    m_captureState->setDatabase(database);
}

// The cached agent stays as it is, so the next request whose agent differs from it is noticed as a
// change.
void WebUrlRequestInterceptor::setUserAgentPolicy(bool split, const BrowserUserAgentPolicy& policy)
{
    QMutexLocker lock(&m_agentMutex);
    (split ? m_splitPolicy : m_defaultPolicy) = policy;
}

void WebUrlRequestInterceptor::refreshAgentCache()
{
    // The configuration is read under the state lock, since detach clears the pointer, and before
    // the agent mutex is taken. The constructor connects no signal for the language, so a new one
    // takes effect through this call.
    QReadLocker lock(&m_stateLock);
    if (!m_configuration)
        return;
    const QString defaultAgent = m_configuration->lastDefaultAgent();
    const QString splitAgent = m_configuration->lastSplitAgent();
    const QString language = m_configuration->contentLanguage();
    QMutexLocker agentLock(&m_agentMutex);
    m_cachedDefaultAgent = defaultAgent;
    m_cachedSplitAgent = splitAgent;
    m_contentLanguage = language;
}

void WebUrlRequestInterceptor::detach()
{
    // Bodies still on their way must be flushed before the recorder is finalized and before the
    // database is let go below.
    stopBodyCapture();
    const HarRecorder::FinalizeResult result = finalizeHarCapture();
    // Without a HAR capture the result is empty, path included, and nothing is logged.
    if (!result.outputPath.isEmpty() && !result.success)
        qCWarning(lcRequestInterceptor).noquote() << "Unable to finalize HAR capture:" << result.error;
    // Declared outside the locked block: if this is the last reference, the database is destroyed
    // after the write lock is released.
    QSharedPointer<AcquisitionDatabase> released;
    {
        QWriteLocker lock(&m_stateLock);
        m_controller = nullptr;
        m_custody = {};
        released.swap(m_database);
        m_configuration = nullptr;
    }
    // Without a database the state also lets go of the body store.
    m_captureState->setDatabase({});
    {
        // Sinks and social readers may keep the capture state alive beyond the interceptor, so its
        // share of the recorder is given up explicitly.
        QMutexLocker lock(&m_captureState->mutex);
        m_captureState->harRecorder.reset();
    }
    // Records of requests whose response did not arrive. They are moved out under the mutex and
    // freed after it.
    QList<RequestResponse*> pending;
    {
        QMutexLocker lock(&m_pendingMutex);
        pending = m_pendingRequestResponses.values();
        m_pendingRequestResponses.clear();
    }
    for (RequestResponse* record : std::as_const(pending))
        record->deleteLater();
}

bool WebUrlRequestInterceptor::installOnProfile(WebEngineProfileExtension* profile, const QString& storageName)
{
    if (!profile)
        return false;
    WebEngineLayer::instance()->setUrlRequestInterceptor(storageName, this);
    // A second installation under the same name registers again but is listed once, so the
    // destructor removes each name once.
    if (!m_installedStorageNames.contains(storageName))
        m_installedStorageNames.append(storageName);
    // The profile's filter depends on the setting at installation; interceptRequest looks at the
    // setting again for each request.
    bool i2p = false;
    {
        QReadLocker lock(&m_stateLock);
        i2p = m_configuration && m_configuration->i2pEnabled();
    }
    // The layer sees requests once they are on the wire: what must act before
    // a request leaves is given to the profile.
    if (i2p)
        profile->setRequestFilter(&WebUrlRequestInterceptor::i2pRouteAllows);
    QString language;
    {
        QMutexLocker lock(&m_agentMutex);
        language = m_contentLanguage;
    }
    QMap<QByteArray, QByteArray> headers;
    // An empty language adds neither header, and the empty map is still handed to the profile.
    if (!language.isEmpty()) {
        headers.insert(QByteArrayLiteral("Accept-Language"), language.toUtf8());
        headers.insert(QByteArrayLiteral("Content-Language"), language.toUtf8());
    }
    profile->setExtraRequestHeaders(headers);
    return true;
}

void WebUrlRequestInterceptor::uninstallFromProfile(const QString& storageName)
{
    // Asks for an existing layer instead of creating one; without it there is no registration to
    // remove.
    if (WebEngineLayer* layer = WebEngineLayer::existing())
        layer->setUrlRequestInterceptor(storageName, nullptr);
}

void WebUrlRequestInterceptor::applyUserAgentPolicy(WebEngineProfileExtension* profile, bool split,
                                                    const BrowserUserAgentPolicy& policy)
{
    // Without an agent of its own a view sends none of the policy's, not even a host's.
    if (profile)
        profile->setHttpUserAgentPolicy(policy.userAgent,
                                        policy.userAgent.isNull() ? QMap<QString, QString>() : policy.hostAgents);
    // Stored even without a profile, because applyAgentAndLanguage works from this copy. A null
    // agent means no override, which is not the same as an empty one.
    setUserAgentPolicy(split, policy);
}

void WebUrlRequestInterceptor::interceptRequest(WebEngineUrlRequestInfo& info)
{
    // Held for the whole request: detach waits for it, and the configuration, recorder and
    // database checked below stay in place.
    QReadLocker lock(&m_stateLock);
    const bool hasController = !m_controller.isNull();
    if (!m_configuration)
        return;
    // Tested before the controller, so the I2P restriction also holds while none is set. A blocked
    // request is neither changed nor recorded.
    if (m_configuration->i2pEnabled() && !i2pRouteAllows(info.requestUrl())) {
        info.block(true);
        return;
    }
    if (!hasController)
        return;
    // The view is told by its storage name: "split" anywhere in it, in lower case, selects the
    // split policy.
    applyAgentAndLanguage(info, info.profileStorageName().contains(QLatin1String("split")));
    // imageDumpSnapshot looks this URL up by request id to label the image.
    if (m_dumpImages) {
        QMutexLocker imageLock(&m_imageMutex);
        m_requestUrls.insert(info.requestId(), info.requestUrl());
    }
    const QString captureIdText = info.captureId() != 0 ? QString::number(info.captureId()) : QString();
    const qint64 redirectIndex = info.redirectIndex();
    // The response side drops negative indices too, so such a request could not be paired by
    // segment. Its headers have already been set at this point.
    if (redirectIndex < 0) {
        qCWarning(lcRequestInterceptor) << "Ignoring request metadata with an unsupported redirect index";
        return;
    }
    if (m_harRecorder) {
        HarRecorder::RequestMetadata request;
        request.captureId = captureIdText;
        request.redirectIndex = redirectIndex;
        request.requestId = info.requestId();
        // The wall clock at interception, in milliseconds.
        request.startedMs = QDateTime::currentMSecsSinceEpoch();
        request.method = QString::fromLatin1(info.requestMethod());
        request.url = info.requestUrl();
        request.headersRaw = info.headersRaw();
        request.headersAsSent = info.headersAsSent();
        request.resourceType = int(info.resourceType());
        request.navigationType = int(info.navigationType());
        request.firstPartyUrl = info.firstPartyUrl();
        request.initiator = info.initiator();
        request.profileStorageName = info.profileStorageName();
        request.rendererId = info.rendererId();
        request.browserTabId = info.browserTabId();
        m_harRecorder->recordRequest(request);
    }
    if (m_database && m_deepCollection)
        recordPendingExchange(info, captureIdText, redirectIndex);
}

void WebUrlRequestInterceptor::recordPendingExchange(const WebEngineUrlRequestInfo& info, const QString& captureIdText,
                                                     qint64 redirectIndex)
{
    // Starts without response data; recordResponseMetadata fills in times, MIME type, headers and
    // address when a response with the same identity arrives.
    auto* record = new RequestResponse(info.requestId(), info.headersRaw(), int(info.resourceType()),
                                       int(info.navigationType()), QString::fromUtf8(info.requestMethod()),
                                       QUrl(info.requestUrl().toString()), QUrl(info.firstPartyUrl().toString()),
                                       QUrl(info.initiator().toString()), 0, 0, QString(), QString());
    record->setCaptureId(captureIdText);
    record->setRedirectIndex(redirectIndex);
    RequestResponse* replaced = nullptr;
    {
        QMutexLocker lock(&m_pendingMutex);
        const QString identity = requestSegmentIdentity(captureIdText, redirectIndex, info.requestId());
        // An identity can come twice. The earlier record is taken out first, because insert would
        // overwrite the pointer and leak it; it is freed once the mutex is released.
        replaced = m_pendingRequestResponses.take(identity);
        m_pendingRequestResponses.insert(identity, record);
    }
    if (replaced)
        replaced->deleteLater();
}

void WebUrlRequestInterceptor::applyAgentAndLanguage(WebEngineUrlRequestInfo& info, bool split)
{
    BrowserUserAgentPolicy policy;
    QString language;
    {
        // Policy and language are copied together, so one request does not mix values from before
        // and after a change.
        QMutexLocker lock(&m_agentMutex);
        policy = split ? m_splitPolicy : m_defaultPolicy;
        language = m_contentLanguage;
    }
    const QString host = info.requestUrl().host(QUrl::FullyDecoded);
    const QString agent = policy.agentForHost(host);
    // With a null agent no User-Agent header is set and no change is reported, even if the policy
    // lists agents for hosts.
    if (!policy.userAgent.isNull()) {
        std::optional<AgentUse> use;
        {
            QMutexLocker lock(&m_agentMutex);
            QString& cached = split ? m_cachedSplitAgent : m_cachedDefaultAgent;
            bool& used = split ? m_splitAgentUsed : m_defaultAgentUsed;
            // With "A" cached and nothing sent yet, a request with "B" is First, one to a host
            // with agent "C" is Changed, and a return to "B" is Changed again. If the first
            // request already uses "A", nothing is reported, but the view counts as used from then
            // on.
            if (agent != cached) {
                // A view's first agent is no change: the session's header names it.
                use = used ? AgentUse::Changed : AgentUse::First;
                cached = agent;
            }
            used = true;
        }
        if (use) {
            qCDebug(lcRequestInterceptor) << "setting UA form" << policy.sourceForHost(host) << agent << split << host;
            reportAgentChange(split, info.requestUrl(), agent, *use);
        }
        // Set on each request, not just on a change, since agents can differ by host.
        info.setHttpHeader(QByteArrayLiteral("User-Agent"), agent.toUtf8());
    }
    if (!language.isEmpty()) {
        info.setHttpHeader(QByteArrayLiteral("Accept-Language"), language.toUtf8());
        info.setHttpHeader(QByteArrayLiteral("Content-Language"), language.toUtf8());
    }
}

// Runs with stateLock held for reading; the interface work is queued, never waited for.
void WebUrlRequestInterceptor::reportAgentChange(bool split, const QUrl& url, const QString& agent, AgentUse use)
{
    // Copied here because the queued calls run later, when the state lock is no longer held and
    // detach may have cleared the members.
    const QPointer<QObject> controller = m_controller;
    const ControllerCustody custody = m_custody;
    const QString description = QLatin1String(split ? CustodyText::AgentChangedSplit : CustodyText::AgentChanged);
    const QString urlText = url.toString();
    // Only a change goes into the chain of custody; a first agent skips this and goes to the
    // configuration alone.
    if (controller && use == AgentUse::Changed) {
        QMetaObject::invokeMethod(
            controller.data(),
            [controller, custody, description, urlText, agent] {
                // The controller may have gone between queueing and running.
                if (!controller)
                    return;
                // Either callback may be unset or return null. Both objects are needed, so no
                // event is created when one is missing.
                EventModel* events = custody.eventModel ? custody.eventModel() : nullptr;
                ChainOfCustody* chain = custody.chainOfCustody ? custody.chainOfCustody() : nullptr;
                if (!events || !chain) {
                    qCWarning(lcRequestInterceptor) << "User agent change not recorded: no chain of custody";
                    return;
                }
                Event* event =
                    events->CreateNew(new Event(Enums::EventType::System, description, urlText, QString(), agent,
                                                QString(), QString(), QString(), Enums::EvidenceType::UA));
                bool history = true;
                if (event)
                    chain->Add(event, history);
            },
            Qt::QueuedConnection);
    }
    // First and Changed both update the configuration, through its own event loop because requests
    // may be handled on another thread.
    const QPointer<Configuration> configuration = m_configuration;
    if (configuration) {
        QMetaObject::invokeMethod(
            configuration.data(),
            [configuration, split, agent] {
                if (!configuration)
                    return;
                if (split)
                    configuration->setLastSplitAgent(agent);
                else
                    configuration->setLastDefaultAgent(agent);
            },
            Qt::QueuedConnection);
    }
}

WebEngineBodyCaptureSinkPointer WebUrlRequestInterceptor::createBodyCaptureSink(quint64 captureId, qint64 requestId,
                                                                                const QUrl& url, const QByteArray&)
{
    const QString scheme = url.scheme();
    if (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
        scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
        return {};
    // Capture id 0 and negative request ids cannot identify a body, so no sink is made.
    if (!m_captureState || captureId == 0 || requestId < 0)
        return {};
    QMutexLocker lock(&m_captureState->mutex);
    // Checked under the capture mutex. A body needs a database to hold it and someone to use it:
    // with deep collection off and no HAR capture running, the empty pointer is returned even if a
    // database is set.
    if (!m_captureState->accepting || !m_captureState->database ||
        (!m_captureState->deepCollection && !m_captureState->harRecorder))
        return {};
    // The sink shares ownership of the state, so it stays usable if the interceptor goes first.
    return std::make_shared<AcquisitionBodyCaptureSink>(m_captureState, captureId, requestId);
}

bool WebUrlRequestInterceptor::beginRequestBodyInspection(quint64, qint64, const QUrl&)
{
    // Declines for every request and keeps no state, so the two methods that follow have nothing
    // to inspect and simply answer true.
    return false;
}

bool WebUrlRequestInterceptor::interceptRequestBody(quint64, qint64, const QByteArray&)
{
    return true;
}

bool WebUrlRequestInterceptor::finishRequestBodyInspection(quint64, qint64)
{
    return true;
}

void WebUrlRequestInterceptor::stopBodyCapture()
{
    // stopAndFlush needs the capture mutex free. It runs twice during detach, directly and again
    // through finalizeHarCapture, so it has to bear repetition.
    const std::shared_ptr<CaptureState> state = m_captureState;
    if (state)
        state->stopAndFlush();
}

bool WebUrlRequestInterceptor::startHarCapture(const QString& outputPath, const QString& creatorVersion)
{
    QWriteLocker lock(&m_stateLock);
    // A recorder stays set after finalizeHarCapture, so a second start on this interceptor returns
    // false, as does a blank path.
    if (m_harRecorder || outputPath.trimmed().isEmpty())
        return false;
    m_harRecorder =
        std::make_shared<HarRecorder>(outputPath, QLatin1String(HarRecorder::DefaultCreatorName), creatorVersion);
    // If the database comes later, setDatabase supplies the reader.
    if (m_database)
        m_harRecorder->setBodyChunkReader(std::make_shared<AcquisitionBodyChunkReader>(m_database));
    // The capture state holds its own pointer because sinks reach the recorder through it, under
    // its mutex, without touching m_stateLock.
    QMutexLocker captureLock(&m_captureState->mutex);
    m_captureState->harRecorder = m_harRecorder;
    return true;
}

bool WebUrlRequestInterceptor::recordUnobservedRequest(const QString& method, const QUrl& url, qint64 startedMs,
                                                       const QString& failure)
{
    // The recorder is copied under the lock and used outside it: the shared pointer keeps it
    // alive, and a waiting writer is not held up by the recording.
    std::shared_ptr<HarRecorder> recorder;
    {
        QReadLocker lock(&m_stateLock);
        recorder = m_harRecorder;
    }
    if (!recorder)
        return false;
    // No capture id or redirect index is set, since the engine did not report this request to the
    // interceptor.
    HarRecorder::RequestMetadata request;
    request.method = method;
    request.url = url;
    request.startedMs = startedMs;
    return recorder->recordUnobservedRequest(request, failure);
}

bool WebUrlRequestInterceptor::recordDownloadAnswer(const HarRecorder::DownloadAnswer& answer)
{
    std::shared_ptr<HarRecorder> recorder;
    {
        QReadLocker lock(&m_stateLock);
        recorder = m_harRecorder;
    }
    // False means either that no HAR capture exists or that the recorder did not take the answer.
    return recorder && recorder->recordDownloadAnswer(answer);
}

HarRecorder::FinalizeResult WebUrlRequestInterceptor::finalizeHarCapture()
{
    // Flushing first lets the references of the last bodies reach the recorder while it still
    // accepts them.
    stopBodyCapture();
    std::shared_ptr<HarRecorder> recorder;
    {
        QReadLocker lock(&m_stateLock);
        recorder = m_harRecorder;
    }
    if (!recorder)
        return {};
    // Stopped before it is written, so the set of entries is settled. No lock is held here, and
    // requests on other threads need not wait for the file.
    recorder->stop();
    return recorder->finalize();
}

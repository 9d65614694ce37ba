#include "browser/webengine/NetworkCapture.h"

#include "browser/webengine/DevToolsTarget.h"
#include "browser/webengine/WebEngineUrlRequestInterceptor.h"
#include "core/records/Sha256.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <cmath>
#include <utility>

Q_LOGGING_CATEGORY(lcNetworkCapture, "quorvex.browser.webengine.network")

namespace {

const QString kNetId = QStringLiteral("requestId");

QWebEngineUrlRequestInfo::ResourceType resourceTypeOf(const QString& type, bool mainFrame)
{
    using Info = QWebEngineUrlRequestInfo;
    if (type == QLatin1String("Document"))
        return mainFrame ? Info::ResourceTypeMainFrame : Info::ResourceTypeSubFrame;
    static const QHash<QString, Info::ResourceType> types{
        {QStringLiteral("Stylesheet"), Info::ResourceTypeStylesheet},
        {QStringLiteral("Image"), Info::ResourceTypeImage},
        {QStringLiteral("Media"), Info::ResourceTypeMedia},
        {QStringLiteral("Font"), Info::ResourceTypeFontResource},
        {QStringLiteral("Script"), Info::ResourceTypeScript},
        {QStringLiteral("XHR"), Info::ResourceTypeXhr},
        {QStringLiteral("Fetch"), Info::ResourceTypeXhr},
        {QStringLiteral("Prefetch"), Info::ResourceTypePrefetch},
        {QStringLiteral("Ping"), Info::ResourceTypePing},
        {QStringLiteral("CSPViolationReport"), Info::ResourceTypeCspReport},
        {QStringLiteral("Preflight"), Info::ResourceTypeSubResource},
        {QStringLiteral("WebSocket"), Info::ResourceTypeSubResource},
        {QStringLiteral("Manifest"), Info::ResourceTypeSubResource},
        {QStringLiteral("TextTrack"), Info::ResourceTypeMedia},
        {QStringLiteral("EventSource"), Info::ResourceTypeXhr},
    };
    return types.value(type, Info::ResourceTypeUnknown);
}

// Chromium's net error names as DevTools reports them, with their numbers.
qint64 netErrorCode(const QString& errorText)
{
    static const QHash<QString, qint64> codes{
        {QStringLiteral("net::ERR_FAILED"), -2},
        {QStringLiteral("net::ERR_ABORTED"), -3},
        {QStringLiteral("net::ERR_TIMED_OUT"), -7},
        {QStringLiteral("net::ERR_BLOCKED_BY_CLIENT"), -20},
        {QStringLiteral("net::ERR_CONNECTION_CLOSED"), -100},
        {QStringLiteral("net::ERR_CONNECTION_RESET"), -101},
        {QStringLiteral("net::ERR_CONNECTION_REFUSED"), -102},
        {QStringLiteral("net::ERR_NAME_NOT_RESOLVED"), -105},
        {QStringLiteral("net::ERR_CERT_AUTHORITY_INVALID"), -202},
        {QStringLiteral("net::ERR_EMPTY_RESPONSE"), -324},
        {QStringLiteral("net::ERR_CONTENT_LENGTH_MISMATCH"), -354},
        {QStringLiteral("net::ERR_INCOMPLETE_CHUNKED_ENCODING"), -355},
    };
    return codes.value(errorText, -2);
}

QString requestTarget(const QUrl& url)
{
    QString target = url.path(QUrl::FullyEncoded);
    if (target.isEmpty())
        target = QStringLiteral("/");
    if (url.hasQuery())
        target += QLatin1Char('?') + url.query(QUrl::FullyEncoded);
    return target;
}

// Header objects of DevTools join repeated headers with a line feed.
void appendHeaderLines(QString& text, const QJsonObject& headers)
{
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().startsWith(QLatin1Char(':')))
            continue;
        const QStringList values = it.value().toString().split(QLatin1Char('\n'));
        for (const QString& value : values)
            text += it.key() + QStringLiteral(": ") + value + QStringLiteral("\r\n");
    }
}

QString requestHeadersRaw(const QJsonObject& request, const QJsonObject& extra)
{
    const QUrl url(request.value(QStringLiteral("url")).toString());
    QString text = request.value(QStringLiteral("method")).toString() + QLatin1Char(' ') + requestTarget(url) +
                   QStringLiteral(" HTTP/1.1\r\n");
    const QJsonObject extraHeaders = extra.value(QStringLiteral("headers")).toObject();
    appendHeaderLines(text,
                      extraHeaders.isEmpty() ? request.value(QStringLiteral("headers")).toObject() : extraHeaders);
    return text + QStringLiteral("\r\n");
}

QString responseHeadersRaw(const QJsonObject& response, const QJsonObject& extra)
{
    QString text = extra.value(QStringLiteral("headersText")).toString();
    if (text.isEmpty())
        text = response.value(QStringLiteral("headersText")).toString();
    if (!text.isEmpty())
        return text;
    const QString protocol = response.value(QStringLiteral("protocol")).toString().toUpper();
    text = (protocol.startsWith(QLatin1String("HTTP/")) ? protocol : QStringLiteral("HTTP/1.1")) + QLatin1Char(' ') +
           QString::number(response.value(QStringLiteral("status")).toInt()) + QLatin1Char(' ') +
           response.value(QStringLiteral("statusText")).toString() + QStringLiteral("\r\n");
    const QJsonObject extraHeaders = extra.value(QStringLiteral("headers")).toObject();
    appendHeaderLines(text,
                      extraHeaders.isEmpty() ? response.value(QStringLiteral("headers")).toObject() : extraHeaders);
    return text + QStringLiteral("\r\n");
}

QStringList setCookieLinesOf(const QString& headersRaw)
{
    QStringList lines;
    for (const QString& line : headersRaw.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QLatin1String("set-cookie:"), Qt::CaseInsensitive))
            lines.append(line.mid(11).trimmed());
    }
    return lines;
}

QString remoteAddressOf(const QJsonObject& response)
{
    const QString ip = response.value(QStringLiteral("remoteIPAddress")).toString();
    if (ip.isEmpty())
        return {};
    const int port = response.value(QStringLiteral("remotePort")).toInt();
    return (ip.contains(QLatin1Char(':')) ? QLatin1Char('[') + ip + QLatin1Char(']') : ip) + QLatin1Char(':') +
           QString::number(port);
}

// A certificate's validity time in seconds since the epoch; an invalid time
// when the value does not fit.
QDateTime secondsSinceEpoch(const QJsonValue& value)
{
    const double seconds = value.toDouble();
    constexpr double kLargestSeconds = 9.2e15; // far beyond any date, and its milliseconds fit in qint64
    if (!std::isfinite(seconds) || std::fabs(seconds) > kLargestSeconds)
        return {};
    return QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::UTC);
}

QString headerValue(const QJsonObject& headers, const QString& name)
{
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(name, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    }
    return {};
}

// The status and Location of an extra-information event, from its fields or,
// where they are missing, from its raw header text.
std::pair<int, QString> responseExtraStatusAndLocation(const QJsonObject& extra)
{
    int status = extra.value(QStringLiteral("statusCode")).toInt();
    QString location = headerValue(extra.value(QStringLiteral("headers")).toObject(), QStringLiteral("Location"));
    const QStringList lines = extra.value(QStringLiteral("headersText")).toString().split(QStringLiteral("\r\n"));
    if (status == 0 && !lines.isEmpty())
        status = lines.constFirst().section(QLatin1Char(' '), 1, 1).toInt();
    if (location.isEmpty()) {
        for (const QString& line : lines) {
            if (line.startsWith(QLatin1String("location:"), Qt::CaseInsensitive))
                location = line.mid(9).trimmed();
        }
    }
    return {status, location};
}

// The extra information of a redirect chain shares the chain's network id and may
// come late for its hop: it belongs to a response only with the same status and,
// for a redirect, the same Location.
bool responseExtraMatches(const QJsonObject& extra, const QJsonObject& response)
{
    const auto [wireStatus, wireLocation] = responseExtraStatusAndLocation(extra);
    const int status = response.value(QStringLiteral("status")).toInt();
    // A revalidated cache entry is a 200 to the page and a 304 on the wire.
    if (wireStatus != status && !(wireStatus == 304 && status == 200))
        return false;
    return wireLocation ==
           headerValue(response.value(QStringLiteral("headers")).toObject(), QStringLiteral("Location"));
}

QJsonObject takeResponseExtraFor(QList<QJsonObject>& extras, const QJsonObject& response)
{
    for (qsizetype i = 0; i < extras.size(); ++i) {
        if (responseExtraMatches(extras.at(i), response))
            return extras.takeAt(i);
    }
    return {};
}

} // namespace

NetworkCapture::NetworkCapture(DevToolsTarget* target, const QString& profileStorageName, qint64 browserTabId,
                               std::shared_ptr<InterceptorSlot> interceptor, std::shared_ptr<CaptureIds> ids,
                               QObject* parent)
    : QObject(parent), m_target(target), m_profileStorageName(profileStorageName), m_browserTabId(browserTabId),
      m_interceptor(std::move(interceptor)), m_ids(std::move(ids))
{
    connect(target, &DevToolsTarget::event, this, &NetworkCapture::onEvent);
}

void NetworkCapture::start()
{
    QPointer<NetworkCapture> self(this);
    // Enlarged buffers: the engine keeps whole bodies until getResponseBody.
    const QJsonObject networkParams{{QStringLiteral("maxTotalBufferSize"), 1024 * 1024 * 1024},
                                    {QStringLiteral("maxResourceBufferSize"), 512 * 1024 * 1024},
                                    {QStringLiteral("maxPostDataSize"), 64 * 1024 * 1024}};
    m_target->send(QStringLiteral("Page.enable"));
    m_target->send(QStringLiteral("Page.getFrameTree"), {}, [self](const QJsonObject& result, const QString&) {
        if (self)
            self->m_mainFrameId = result.value(QStringLiteral("frameTree"))
                                      .toObject()
                                      .value(QStringLiteral("frame"))
                                      .toObject()
                                      .value(QStringLiteral("id"))
                                      .toString();
    });
    m_target->send(QStringLiteral("Network.enable"), networkParams, [self](const QJsonObject&, const QString& error) {
        if (!self)
            return;
        if (!error.isEmpty())
            qCWarning(lcNetworkCapture) << "Network capture could not be enabled:" << error;
        emit self->ready();
    });
}

void NetworkCapture::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    // Requests still under way end with their body marked as stopped, so that
    // none of them looks complete.
    const QHash<QString, Tracked> open = std::exchange(m_requests, {});
    for (const Tracked& tracked : open) {
        if (tracked.captureId == 0 || !tracked.sink)
            continue;
        const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, true);
        if (tracked.sink->captureStarted(event))
            tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::CaptureStopped, 0, 0, false,
                                          QStringLiteral("body capture stopped before the response ended"));
    }
}

void NetworkCapture::onEvent(const QString& method, const QJsonObject& params)
{
    if (m_stopped)
        return;
    if (method == QLatin1String("Network.requestWillBeSent"))
        onRequestWillBeSent(params);
    else if (method == QLatin1String("Network.requestWillBeSentExtraInfo"))
        onRequestExtraInfo(params);
    else if (method == QLatin1String("Network.responseReceived"))
        onResponseReceived(params);
    else if (method == QLatin1String("Network.responseReceivedExtraInfo"))
        onResponseExtraInfo(params);
    else if (method == QLatin1String("Network.loadingFinished"))
        onLoadingFinished(params);
    else if (method == QLatin1String("Network.loadingFailed"))
        onLoadingFailed(params);
    else if (method == QLatin1String("Page.frameNavigated")) {
        const QJsonObject frame = params.value(QStringLiteral("frame")).toObject();
        if (!frame.contains(QStringLiteral("parentId")))
            m_mainFrameId = frame.value(QStringLiteral("id")).toString();
    }
}

// Extra-info events may come before the request they belong to: a tracked entry
// with capture id 0 only holds them until requestWillBeSent.
NetworkCapture::Tracked& NetworkCapture::trackedFor(const QString& networkId)
{
    // Extra information whose request never comes (or that came after its
    // request ended) must not pile up.
    constexpr qsizetype kPlaceholderPurgeSize = 2000;
    if (m_requests.size() > kPlaceholderPurgeSize && !m_requests.contains(networkId))
        m_requests.removeIf([](const auto& entry) { return entry.value().captureId == 0; });
    return m_requests[networkId];
}

void NetworkCapture::onRequestWillBeSent(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto existing = m_requests.find(networkId);
    if (existing != m_requests.end() && existing->captureId != 0 &&
        params.contains(QStringLiteral("redirectResponse"))) {
        Tracked& tracked = *existing;
        tracked.hop.response = params.value(QStringLiteral("redirectResponse")).toObject();
        tracked.hop.hasResponse = true;
        tracked.hop.responseTimestamp = params.value(QStringLiteral("timestamp")).toDouble();
        closeRedirectHop(tracked);
        ++tracked.redirectIndex;
        tracked.hop = Hop();
        tracked.hop.request = params.value(QStringLiteral("request")).toObject();
        if (!tracked.earlyRequestExtras.isEmpty()) {
            tracked.hop.requestExtra = tracked.earlyRequestExtras.takeFirst();
            reportRequest(tracked);
        }
        return;
    }

    Tracked& tracked = trackedFor(networkId);
    if (tracked.captureId != 0) {
        // A new request under an id still open: the engine reused it.
        deliverFailure(tracked, QStringLiteral("request replaced before it finished"), true);
        const Tracked replaced = std::exchange(tracked, Tracked());
        Q_UNUSED(replaced)
    }
    tracked.captureId = m_ids->nextCaptureId.fetch_add(1);
    tracked.requestId = m_ids->nextRequestId.fetch_add(1);
    tracked.type = params.value(QStringLiteral("type")).toString();
    tracked.frameId = params.value(QStringLiteral("frameId")).toString();
    tracked.documentUrl = params.value(QStringLiteral("documentURL")).toString();
    tracked.initiator = params.value(QStringLiteral("initiator")).toObject();
    tracked.wallTime = params.value(QStringLiteral("wallTime")).toDouble();
    tracked.timestamp = params.value(QStringLiteral("timestamp")).toDouble();
    tracked.hop.request = params.value(QStringLiteral("request")).toObject();

    const QUrl url(tracked.hop.request.value(QStringLiteral("url")).toString());
    if (isMainFrameDocument(tracked))
        emit documentStarted(url);
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            tracked.sink = m_interceptor->interceptor->createBodyCaptureSink(
                tracked.captureId, tracked.requestId, url,
                tracked.hop.request.value(QStringLiteral("method")).toString().toLatin1());
    }
    if (!tracked.earlyRequestExtras.isEmpty()) {
        tracked.hop.requestExtra = tracked.earlyRequestExtras.takeFirst();
        reportRequest(tracked);
    }
}

void NetworkCapture::onRequestExtraInfo(const QJsonObject& params)
{
    Tracked& tracked = trackedFor(params.value(kNetId).toString());
    if (tracked.captureId != 0 && !tracked.hop.requestReported && tracked.hop.requestExtra.isEmpty()) {
        tracked.hop.requestExtra = params;
        reportRequest(tracked);
        return;
    }
    if (tracked.captureId != 0 && tracked.hop.requestReported && tracked.hop.hasResponse)
        return; // too late for its hop, which was reported with the headers it had
    tracked.earlyRequestExtras.append(params);
}

void NetworkCapture::onResponseReceived(const QJsonObject& params)
{
    auto it = m_requests.find(params.value(kNetId).toString());
    if (it == m_requests.end() || it->captureId == 0)
        return;
    Tracked& tracked = *it;
    tracked.type = params.value(QStringLiteral("type")).toString(tracked.type);
    tracked.hop.response = params.value(QStringLiteral("response")).toObject();
    tracked.hop.hasResponse = true;
    tracked.hop.responseTimestamp = params.value(QStringLiteral("timestamp")).toDouble();
    if (tracked.hop.responseExtra.isEmpty())
        tracked.hop.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, tracked.hop.response);
    reportRequest(tracked);
    if (!tracked.hop.responseExtra.isEmpty() ||
        !tracked.hop.response.value(QStringLiteral("headersText")).isUndefined())
        reportResponse(tracked);
}

void NetworkCapture::onResponseExtraInfo(const QJsonObject& params)
{
    Tracked& tracked = trackedFor(params.value(kNetId).toString());
    if (tracked.captureId != 0 && tracked.hop.hasResponse && !tracked.hop.responseReported &&
        tracked.hop.responseExtra.isEmpty() && responseExtraMatches(params, tracked.hop.response)) {
        tracked.hop.responseExtra = params;
        reportResponse(tracked);
        return;
    }
    tracked.earlyResponseExtras.append(params);
}

void NetworkCapture::onLoadingFinished(const QJsonObject& params)
{
    const QString networkId = params.value(kNetId).toString();
    auto it = m_requests.find(networkId);
    if (it == m_requests.end() || it->captureId == 0)
        return;
    Tracked tracked = std::move(*it);
    m_requests.erase(it);
    if (tracked.hop.responseExtra.isEmpty())
        tracked.hop.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, tracked.hop.response);
    reportRequest(tracked);
    reportResponse(tracked);
    deliverResponseBody(networkId, std::move(tracked));
}

void NetworkCapture::onLoadingFailed(const QJsonObject& params)
{
    auto it = m_requests.find(params.value(kNetId).toString());
    if (it == m_requests.end() || it->captureId == 0)
        return;
    Tracked tracked = std::move(*it);
    m_requests.erase(it);
    if (tracked.hop.hasResponse && tracked.hop.responseExtra.isEmpty())
        tracked.hop.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, tracked.hop.response);
    reportRequest(tracked);
    reportResponse(tracked);
    deliverFailure(tracked, params.value(QStringLiteral("errorText")).toString(),
                   params.value(QStringLiteral("canceled")).toBool());
}

void NetworkCapture::reportRequest(Tracked& tracked)
{
    Hop& hop = tracked.hop;
    if (hop.requestReported)
        return;
    hop.requestReported = true;

    WebEngineUrlRequestInfo info;
    info.m_requestUrl = QUrl(hop.request.value(QStringLiteral("url")).toString());
    info.m_requestMethod = hop.request.value(QStringLiteral("method")).toString().toLatin1();
    info.m_firstPartyUrl = QUrl(tracked.documentUrl);
    info.m_initiator = QUrl(tracked.initiator.value(QStringLiteral("url")).toString());
    if (info.m_initiator.isValid())
        info.m_initiator = info.m_initiator.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    info.m_resourceType = resourceTypeOf(tracked.type, isMainFrameDocument(tracked));
    info.m_navigationType = tracked.redirectIndex > 0 ? QWebEngineUrlRequestInfo::NavigationTypeRedirect
                                                      : QWebEngineUrlRequestInfo::NavigationTypeOther;
    info.m_profileStorageName = m_profileStorageName;
    info.m_requestId = tracked.requestId;
    info.m_captureId = tracked.captureId;
    info.m_redirectIndex = tracked.redirectIndex;
    info.m_headersRaw = requestHeadersRaw(hop.request, hop.requestExtra);
    info.m_browserTabId = m_browserTabId;
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptRequest(info);
    }
    deliverRequestBody(tracked);
}

void NetworkCapture::reportResponse(Tracked& tracked)
{
    Hop& hop = tracked.hop;
    if (hop.responseReported || !hop.hasResponse)
        return;
    hop.responseReported = true;
    const QString headersRaw = responseHeadersRaw(hop.response, hop.responseExtra);
    const QJsonObject timing = hop.response.value(QStringLiteral("timing")).toObject();
    const double requestTime = timing.value(QStringLiteral("requestTime")).toDouble(tracked.timestamp);
    const bool cached = hop.response.value(QStringLiteral("fromDiskCache")).toBool() ||
                        hop.response.value(QStringLiteral("fromPrefetchCache")).toBool();
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptResponseWithCaptureId(
                tracked.captureId, quint64(tracked.redirectIndex), tracked.requestId,
                hop.response.value(QStringLiteral("mimeType")).toString(), headersRaw, remoteAddressOf(hop.response),
                wallTimeUs(tracked, requestTime), wallTimeUs(tracked, hop.responseTimestamp), cached);
    }
    const QStringList cookies = setCookieLinesOf(headersRaw);
    if (!cookies.isEmpty())
        emit setCookieLines(QUrl(hop.request.value(QStringLiteral("url")).toString()), cookies);
    if (isMainFrameDocument(tracked))
        observeTls(tracked);
}

// The engine follows redirects without handing their bodies to the page.
void NetworkCapture::closeRedirectHop(Tracked& tracked)
{
    if (tracked.hop.responseExtra.isEmpty())
        tracked.hop.responseExtra = takeResponseExtraFor(tracked.earlyResponseExtras, tracked.hop.response);
    reportRequest(tracked);
    reportResponse(tracked);
    if (!tracked.sink)
        return;
    WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, true);
    event.delivery = WebEngineBodyCaptureSink::DeliveryReadAndDiscard;
    const bool empty = headerValue(tracked.hop.response.value(QStringLiteral("headers")).toObject(),
                                   QStringLiteral("Content-Length")) == QLatin1String("0");
    if (!tracked.sink->captureStarted(event))
        return;
    if (empty)
        tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::Completed, 0, 0, true, QString());
    else
        tracked.sink->captureFinished(event, WebEngineBodyCaptureSink::CompletedUnqualified, 0, 0, false,
                                      QStringLiteral("the engine discards the bodies of redirects"));
}

void NetworkCapture::deliverRequestBody(Tracked& tracked)
{
    const QJsonObject& request = tracked.hop.request;
    if (!request.value(QStringLiteral("hasPostData")).toBool())
        return;
    QByteArray body;
    const QJsonArray entries = request.value(QStringLiteral("postDataEntries")).toArray();
    if (!entries.isEmpty()) {
        for (const QJsonValue& entry : entries)
            body += QByteArray::fromBase64(entry.toObject().value(QStringLiteral("bytes")).toString().toLatin1());
    } else {
        body = request.value(QStringLiteral("postData")).toString().toUtf8();
    }
    {
        QReadLocker locker(&m_interceptor->lock);
        if (WebEngineUrlRequestInterceptor* interceptor = m_interceptor->interceptor) {
            const QUrl url(request.value(QStringLiteral("url")).toString());
            if (interceptor->beginRequestBodyInspection(tracked.captureId, tracked.requestId, url)) {
                interceptor->interceptRequestBody(tracked.captureId, tracked.requestId, body);
                interceptor->finishRequestBodyInspection(tracked.captureId, tracked.requestId);
            }
        }
    }
    if (!tracked.sink)
        return;
    WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, false);
    event.delivery = WebEngineBodyCaptureSink::DeliveryUpload;
    if (tracked.sink->captureStarted(event))
        tracked.sink->captureWholeBody(event, body, Sha256::hex(body));
}

void NetworkCapture::deliverResponseBody(const QString& networkId, Tracked tracked)
{
    bool wantsBody = bool(tracked.sink);
    if (!wantsBody) {
        QReadLocker locker(&m_interceptor->lock);
        wantsBody = m_interceptor->interceptor != nullptr;
    }
    if (!wantsBody || !m_target)
        return;
    QPointer<NetworkCapture> self(this);
    m_target->sendForBody(QStringLiteral("Network.getResponseBody"), {{kNetId, networkId}},
                          [self, tracked](const QJsonObject&, const QByteArray& body, const QString& error) {
                              if (self)
                                  self->deliverBody(tracked, body, error);
                          });
}

void NetworkCapture::deliverBody(const Tracked& tracked, const QByteArray& body, const QString& error)
{
    const QUrl url(tracked.hop.request.value(QStringLiteral("url")).toString());
    WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, true);
    if (!error.isEmpty() || m_stopped) {
        if (!m_stopped)
            emit bodyUnavailable(url, error);
        if (tracked.sink && tracked.sink->captureStarted(event))
            tracked.sink->captureFinished(
                event, m_stopped ? WebEngineBodyCaptureSink::CaptureStopped : WebEngineBodyCaptureSink::SourceError, 0,
                0, false, m_stopped ? QStringLiteral("body capture stopped") : error);
        return;
    }
    {
        QReadLocker locker(&m_interceptor->lock);
        if (m_interceptor->interceptor)
            m_interceptor->interceptor->interceptResponseBody(tracked.captureId, tracked.requestId, body);
    }
    // The body goes on whole; its digest is taken once, here, where the
    // decoded bytes arrive.
    if (tracked.sink && tracked.sink->captureStarted(event))
        tracked.sink->captureWholeBody(event, body, Sha256::hex(body));
}

void NetworkCapture::deliverFailure(Tracked& tracked, const QString& errorText, bool canceled)
{
    if (!tracked.sink)
        return;
    const WebEngineBodyCaptureSink::Event event = bodyEvent(tracked, true);
    if (!tracked.sink->captureStarted(event))
        return;
    tracked.sink->captureFinished(event,
                                  canceled ? WebEngineBodyCaptureSink::Aborted : WebEngineBodyCaptureSink::NetworkError,
                                  netErrorCode(errorText), 0, false, errorText);
}

void NetworkCapture::observeTls(const Tracked& tracked)
{
    const QJsonObject& response = tracked.hop.response;
    const QJsonObject details = response.value(QStringLiteral("securityDetails")).toObject();
    const QUrl url(response.value(QStringLiteral("url")).toString());
    if (details.isEmpty() || url.scheme() != QLatin1String("https") || !m_target)
        return;

    QVariantMap tls;
    const QString protocol = details.value(QStringLiteral("protocol")).toString();
    const QString mac = details.value(QStringLiteral("mac")).toString();
    tls.insert(QStringLiteral("schemaVersion"), 1);
    tls.insert(QStringLiteral("url"), url.toString());
    tls.insert(QStringLiteral("tlsVersion"), protocol);
    tls.insert(QStringLiteral("tls13"), protocol == QLatin1String("TLS 1.3"));
    tls.insert(QStringLiteral("keyExchange"), details.value(QStringLiteral("keyExchange")).toString());
    tls.insert(QStringLiteral("keyExchangeGroup"), details.value(QStringLiteral("keyExchangeGroup")).toString());
    tls.insert(QStringLiteral("cipher"), details.value(QStringLiteral("cipher")).toString());
    tls.insert(QStringLiteral("mac"), mac);
    tls.insert(QStringLiteral("aead"), mac.isEmpty());
    tls.insert(QStringLiteral("peerSignatureAlgorithmRaw"),
               details.value(QStringLiteral("serverSignatureAlgorithm")).toInt());
    tls.insert(QStringLiteral("encryptedClientHello"), details.value(QStringLiteral("encryptedClientHello")).toBool());
    tls.insert(QStringLiteral("subjectName"), details.value(QStringLiteral("subjectName")).toString());
    tls.insert(QStringLiteral("issuer"), details.value(QStringLiteral("issuer")).toString());
    tls.insert(QStringLiteral("validFrom"), secondsSinceEpoch(details.value(QStringLiteral("validFrom"))));
    tls.insert(QStringLiteral("validTo"), secondsSinceEpoch(details.value(QStringLiteral("validTo"))));
    tls.insert(QStringLiteral("sanList"), details.value(QStringLiteral("sanList")).toVariant().toStringList());
    tls.insert(QStringLiteral("signedCertificateTimestamps"),
               details.value(QStringLiteral("signedCertificateTimestampList")).toArray().toVariantList());
    tls.insert(QStringLiteral("certificateTransparencyCompliance"),
               details.value(QStringLiteral("certificateTransparencyCompliance")).toString());
    // The page reached the document although its certificate failed
    // verification: the engine marks such a response insecure.
    const bool certificateError =
        response.value(QStringLiteral("securityState")).toString() == QLatin1String("insecure");
    tls.insert(QStringLiteral("certificateHasError"), certificateError);
    tls.insert(QStringLiteral("remoteEndpoint"), remoteAddressOf(response));
    tls.insert(QStringLiteral("responseCached"), response.value(QStringLiteral("fromDiskCache")).toBool());
    tls.insert(QStringLiteral("committed"), true);
    tls.insert(QStringLiteral("errorPage"), false);
    tls.insert(QStringLiteral("netErrorCode"), 0);

    const QString origin = url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    QPointer<NetworkCapture> self(this);
    m_target->send(QStringLiteral("Network.getCertificate"), {{QStringLiteral("origin"), origin}},
                   [self, url, tls](const QJsonObject& result, const QString& error) mutable {
                       if (!self)
                           return;
                       QVariantList chain;
                       for (const QJsonValue& der : result.value(QStringLiteral("tableNames")).toArray())
                           chain.append(QByteArray::fromBase64(der.toString().toLatin1()));
                       if (!error.isEmpty())
                           tls.insert(QStringLiteral("certificateChainError"), error);
                       // The chain as the engine holds it after verification.
                       tls.insert(QStringLiteral("verifiedChainDer"), chain);
                       emit self->documentTls(url, tls);
                   });
}

WebEngineBodyCaptureSink::Event NetworkCapture::bodyEvent(const Tracked& tracked, bool response) const
{
    WebEngineBodyCaptureSink::Event event;
    event.captureId = tracked.captureId;
    event.requestId = tracked.requestId;
    event.direction = response;
    event.delivery = WebEngineBodyCaptureSink::DeliveryClient;
    event.redirectIndex = tracked.redirectIndex;
    event.url = QUrl(tracked.hop.request.value(QStringLiteral("url")).toString());
    const QJsonObject timing = tracked.hop.response.value(QStringLiteral("timing")).toObject();
    event.requestTimeUs = wallTimeUs(tracked, timing.value(QStringLiteral("requestTime")).toDouble(tracked.timestamp));
    event.responseTimeUs = wallTimeUs(tracked, tracked.hop.responseTimestamp);
    return event;
}

// DevTools gives one wall-clock time per request and monotonic seconds for the
// rest; later times are placed relative to the request's start. A time that
// does not fit (huge, not finite, before the epoch) is unknown: 0.
qint64 NetworkCapture::wallTimeUs(const Tracked& tracked, double timestamp) const
{
    if (!(timestamp > 0) || !(tracked.wallTime > 0))
        return 0;
    const double microseconds = (tracked.wallTime + (timestamp - tracked.timestamp)) * 1000000.0;
    // 2^63 is exactly representable; every double below it converts.
    if (!std::isfinite(microseconds) || microseconds <= 0 || microseconds >= 9223372036854775808.0)
        return 0;
    return qint64(microseconds);
}

bool NetworkCapture::isMainFrameDocument(const Tracked& tracked) const
{
    return tracked.type == QLatin1String("Document") && (m_mainFrameId.isEmpty() || tracked.frameId == m_mainFrameId);
}

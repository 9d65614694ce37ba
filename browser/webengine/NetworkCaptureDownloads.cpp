// Downloads that a frame starts itself (a link with the download attribute):
// the engine's download manager sends their request, so the Network domain
// tells nothing of them. The Fetch domain holds their response once its
// headers are in, without a network id: the request and the response are
// recorded from that hold; the body goes to the download's file, not here.

#include "browser/webengine/NetworkCapture.h"
#include "browser/webengine/NetworkCaptureMessages.h"

#include <QDateTime>
#include <QJsonArray>
#include <QReadLocker>

using namespace NetworkCaptureMessages;

namespace {

// Fetch's name/value list as DevTools' header object, repeated headers joined
// by a line feed.
QJsonObject headerObject(const QJsonArray& list)
{
    QJsonObject headers;
    for (const QJsonValue& value : list) {
        const QJsonObject header = value.toObject();
        const QString name = header.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            continue;
        const QString text = header.value(QStringLiteral("value")).toString();
        headers.insert(name, headers.contains(name) ? headers.value(name).toString() + QLatin1Char('\n') + text : text);
    }
    return headers;
}

} // namespace

bool NetworkCapture::isFrameDownloadHold(const QJsonObject& params)
{
    return params.value(QStringLiteral("resourceType")).toString() == QLatin1String("Document") &&
           params.value(QStringLiteral("networkId")).toString().isEmpty() &&
           params.contains(QStringLiteral("responseStatusCode")) &&
           !params.contains(QStringLiteral("responseErrorReason"));
}

void NetworkCapture::recordFrameDownload(const QJsonObject& params)
{
    const QJsonObject request = params.value(QStringLiteral("request")).toObject();
    const QUrl url(request.value(QStringLiteral("url")).toString());
    const QString scheme = url.scheme();
    if (m_stopped || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return;
    QReadLocker locker(&m_interceptor->lock);
    WebEngineUrlRequestInterceptor* interceptor = m_interceptor->interceptor;
    if (!interceptor)
        return;
    const quint64 captureId = m_ids->nextCaptureId.fetch_add(1);
    const qint64 requestId = m_ids->nextRequestId.fetch_add(1);
    const QString method = request.value(QStringLiteral("method")).toString();
    const bool mainFrame =
        m_mainFrameId.isEmpty() || params.value(QStringLiteral("frameId")).toString() == m_mainFrameId;
    const WebEngineBodyCaptureSinkPointer sink =
        interceptor->createBodyCaptureSink(captureId, requestId, url, method.toLatin1());

    WebEngineUrlRequestInfo info;
    info.m_requestUrl = url;
    info.m_requestMethod = method.toLatin1();
    info.m_resourceType = resourceTypeOf(QStringLiteral("Document"), mainFrame);
    info.m_navigationType = QWebEngineUrlRequestInfo::NavigationTypeOther;
    info.m_profileStorageName = m_profileStorageName;
    info.m_requestId = requestId;
    info.m_captureId = captureId;
    info.m_redirectIndex = 0;
    // The hold sees the request before the engine's network layer adds its own headers.
    info.m_headersRaw = requestHeadersRaw(request, {});
    info.m_headersAsSent = false;
    info.m_browserTabId = m_browserTabId;
    interceptor->interceptRequest(info);

    const QJsonObject headers = headerObject(params.value(QStringLiteral("responseHeaders")).toArray());
    const QJsonObject response{{QStringLiteral("status"), params.value(QStringLiteral("responseStatusCode"))},
                               {QStringLiteral("statusText"), params.value(QStringLiteral("responseStatusText"))},
                               {QStringLiteral("headers"), headers}};
    QString mimeType;
    for (auto it = headers.begin(); it != headers.end(); ++it) {
        if (it.key().compare(QLatin1String("Content-Type"), Qt::CaseInsensitive) == 0)
            mimeType = it.value().toString().section(QLatin1Char(';'), 0, 0).trimmed();
    }
    // The hold is all that is seen of it: the request and its answer are
    // placed there.
    const qint64 heldUs = QDateTime::currentMSecsSinceEpoch() * 1000;
    interceptor->interceptResponseWithCaptureId(captureId, 0, requestId, mimeType, responseHeadersRaw(response, {}),
                                                QString(), heldUs, heldUs, false);
    if (!sink)
        return;
    WebEngineBodyCaptureSink::Event event;
    event.captureId = captureId;
    event.requestId = requestId;
    event.direction = true;
    event.delivery = WebEngineBodyCaptureSink::DeliveryReadAndDiscard;
    event.url = url;
    event.requestTimeUs = heldUs;
    event.responseTimeUs = heldUs;
    if (sink->captureStarted(event))
        sink->captureFinished(event, WebEngineBodyCaptureSink::CompletedUnqualified, 0, 0, false,
                              QLatin1String(DownloadBodyElsewhereText));
}

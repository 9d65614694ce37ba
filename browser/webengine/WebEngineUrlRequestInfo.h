#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestInfo>

// What the layer knows of one request segment (one hop of a redirect chain) when
// it hands it to WebEngineUrlRequestInterceptor::interceptRequest.
class WebEngineUrlRequestInfo
{
public:
    QUrl requestUrl() const { return m_requestUrl; }
    QUrl firstPartyUrl() const { return m_firstPartyUrl; }
    QUrl initiator() const { return m_initiator; }
    QByteArray requestMethod() const { return m_requestMethod; }
    QWebEngineUrlRequestInfo::ResourceType resourceType() const { return m_resourceType; }
    QWebEngineUrlRequestInfo::NavigationType navigationType() const { return m_navigationType; }
    QString profileStorageName() const { return m_profileStorageName; }
    quint32 requestId() const { return m_requestId; }
    // 0 when the layer has none.
    quint64 captureId() const { return m_captureId; }
    // Position of this segment in its redirect chain; negative when none.
    qint64 redirectIndex() const { return m_redirectIndex; }
    // The request line and headers as the engine sent them, CRLF separated.
    QString headersRaw() const { return m_headersRaw; }
    // False when they are only what the engine gave the request: the headers
    // that its network layer adds as it sends it (its agent, languages,
    // encodings, cookies, host) were not reported.
    bool headersAsSent() const { return m_headersAsSent; }
    qint64 rendererId() const { return m_rendererId; }
    qint64 browserTabId() const { return m_browserTabId; }

    // Requests reach the interceptor once the engine reported them on the wire:
    // blocking and header changes are kept on the info but cannot act on this
    // request any more; the profile's request filter and user-agent policy
    // (WebEngineProfileExtension) act before a request is sent.
    void block(bool shouldBlock) { m_blocked = shouldBlock; }
    bool isBlocked() const { return m_blocked; }
    void setHttpHeader(const QByteArray& name, const QByteArray& value) { m_headers.insert(name, value); }
    QHash<QByteArray, QByteArray> httpHeaders() const { return m_headers; }

private:
    friend class NetworkCapture;
    friend struct WebEngineUrlRequestInfoAccess; // tests of interceptors fill requests themselves
    QUrl m_requestUrl;
    QUrl m_firstPartyUrl;
    QUrl m_initiator;
    QByteArray m_requestMethod;
    QWebEngineUrlRequestInfo::ResourceType m_resourceType = QWebEngineUrlRequestInfo::ResourceTypeUnknown;
    QWebEngineUrlRequestInfo::NavigationType m_navigationType = QWebEngineUrlRequestInfo::NavigationTypeOther;
    QString m_profileStorageName;
    quint32 m_requestId = 0;
    quint64 m_captureId = 0;
    qint64 m_redirectIndex = -1;
    QString m_headersRaw;
    bool m_headersAsSent = true;
    qint64 m_rendererId = 0;
    qint64 m_browserTabId = 0;
    bool m_blocked = false;
    QHash<QByteArray, QByteArray> m_headers;
};

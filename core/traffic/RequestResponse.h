#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

// One captured HTTP exchange: what the traffic table stores and loads back.
class VELMO_LIB_EXPORT RequestResponse : public QObject
{
    Q_OBJECT

public:
    RequestResponse(quint32 id, const QString& requestRawHeaders, int resourceTypeId, int navigationTypeId,
                    const QString& method, const QUrl& requestUrl, const QUrl& firstPartyUrl, const QUrl& initiatorUrl,
                    const qint64& requestTime, const qint64& responseTime, const QString& target, const QString& uid,
                    QObject* parent = nullptr);

    quint32 id() const { return m_id; }
    qint64 requestTimeStamp() const { return m_requestTimeStamp; }
    void setRequestTimeStamp(qint64 value) { m_requestTimeStamp = value; }
    QString requestRawHeaders() const { return m_requestRawHeaders; }
    QString requestMethod() const { return m_method; }
    int requestResourceTypeId() const { return m_resourceTypeId; }
    int requestNavigationTypeId() const { return m_navigationTypeId; }
    QUrl requestUrl() const { return m_requestUrl; }
    QString responseRawHeaders() const { return m_responseRawHeaders; }
    void setResponseRawHeaders(const QString& value) { m_responseRawHeaders = value; }
    QString responseMimeType() const { return m_responseMimeType; }
    void setResponseMimeType(const QString& value) { m_responseMimeType = value; }
    QUrl remoteAddress() const { return m_remoteAddress; }
    void setRemoteAddress(const QUrl& value) { m_remoteAddress = value; }
    QString captureId() const { return m_captureId; }
    void setCaptureId(const QString& value) { m_captureId = value; }
    qint64 redirectIndex() const { return m_redirectIndex; }
    void setRedirectIndex(qint64 value) { m_redirectIndex = value; }
    QByteArray responseBody() const { return m_responseBody; }
    void setResponseBody(const QByteArray& body);
    qint64 responseBodySize() const { return m_responseBodySize; }
    void setResponseBodySize(qint64 value) { m_responseBodySize = value; }
    qint64 requestBodySize() const { return m_requestBodySize; }
    void setRequestBodySize(qint64 value) { m_requestBodySize = value; }

    qint64 rowId = -1;
    qint64 requestTime = 0;
    qint64 responseTime = 0;
    QUrl firstPartyUrl;
    QUrl initiatorUrl;
    QString uid;
    QString target;
    QString tabUid;
    QString resourceUid;
    QString workspaceId;

private:
    quint32 m_id;
    qint64 m_requestTimeStamp;
    QString m_requestRawHeaders;
    int m_resourceTypeId;
    int m_navigationTypeId;
    QString m_method;
    QUrl m_requestUrl;
    QString m_responseRawHeaders;
    QString m_responseMimeType;
    QUrl m_remoteAddress;
    QString m_captureId;
    qint64 m_redirectIndex = -1;
    QByteArray m_responseBody;
    qint64 m_responseBodySize = 0;
    qint64 m_requestBodySize = 0;
};

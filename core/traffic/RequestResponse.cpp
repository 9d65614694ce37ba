#include "core/traffic/RequestResponse.h"

#include <QDateTime>
#include <QUuid>

RequestResponse::RequestResponse(quint32 id, const QString& requestRawHeaders, int resourceTypeId, int navigationTypeId,
                                 const QString& method, const QUrl& requestUrl, const QUrl& firstPartyUrl,
                                 const QUrl& initiatorUrl, const qint64& requestTime, const qint64& responseTime,
                                 const QString& target, const QString& uid, QObject* parent)
    : QObject(parent), requestTime(requestTime), responseTime(responseTime), firstPartyUrl(firstPartyUrl),
      initiatorUrl(initiatorUrl), uid(uid.isEmpty() ? QUuid::createUuid().toString() : uid), target(target), m_id(id),
      m_requestTimeStamp(QDateTime::currentMSecsSinceEpoch()), m_requestRawHeaders(requestRawHeaders),
      m_resourceTypeId(resourceTypeId), m_navigationTypeId(navigationTypeId), m_method(method), m_requestUrl(requestUrl)
{}

void RequestResponse::setResponseBody(const QByteArray& body)
{
    m_responseBody = body;
    m_responseBodySize = body.size();
}

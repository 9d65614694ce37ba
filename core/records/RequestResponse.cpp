/*
 * Keeps one HTTP exchange as a QObject whose setters store a value first and then emit its change
 * signal. The plain setters go through setChanged(), which stays silent on an equal value; the
 * body, header and time stamp setters also refresh what is derived from their input. Writing the
 * response headers fills responseHeaderLines, the protocol and the status code, and
 * getResponseHeader() later searches those lines. Both header lookups work on lower-cased text.
 */
#include "core/records/RequestResponse.h"

#include "core/records/TimeStamp.h"

#include <QTimeZone>
#include <QUuid>

namespace {

// Value is deduced from both the member and the argument, so the two must have the same type. The
// member is assigned before the signal goes out, so a slot that calls the getter reads the new
// value. An equal value ends without a signal, which lets two properties bound to each other
// settle.
template <typename Value, typename Signal>
void setChanged(RequestResponse* record, Value& stored, const Value& value, Signal signal)
{
    if (stored == value)
        return;
    stored = value;
    emit(record->*signal)();
}

} // namespace

// The time stamp is the clock at construction, while requestTime and responseTime are kept as
// passed. No receiver is connected yet, so the signals of the setters called here reach nobody.
RequestResponse::RequestResponse(quint32 id, const QString& requestRawHeaders, qint32 resourceTypeId,
                                 qint32 navigationTypeId, const QString& method, const QUrl& requestUrl,
                                 const QUrl& firstPartyUrl, const QUrl& initiator, qint64 requestTime,
                                 qint64 responseTime, const QString& target, const QString& key, QObject* parent)
    : QObject(parent)
{
    // An empty key is replaced by a random UUID in braces, so exchangeKey is filled either way.
    exchangeKey = key.isEmpty() ? QUuid::createUuid().toString(QUuid::WithBraces) : key;
    this->target = target;
    this->requestTime = requestTime;
    this->responseTime = responseTime;
    // Set through the setter so that the date-time and its text follow; the
    // stored value starts at 0, which would make a first write of 0 a no-op.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now == m_requestTimeStamp)
        m_requestTimeStamp = -1;
    setRequestTimeStamp(now);
    setId(id);
    setRequestRawHeaders(requestRawHeaders);
    this->resourceTypeId = resourceTypeId;
    this->navigationTypeId = navigationTypeId;
    setRequestMethod(method);
    setRequestUrl(requestUrl);
    this->firstPartyUrl = firstPartyUrl;
    this->initiator = initiator;
}

// The id is the index into the table: 0 gives ResourceTypeMainFrame, 13 gives ResourceTypeXhr and
// 15 is the last valid id. Inserting a name in the middle would rename the ids after it.
QString RequestResponse::resourceTypeName(qint32 resourceTypeId)
{
    static const char* const Names[] = {
        "ResourceTypeMainFrame", "ResourceTypeSubFrame",     "ResourceTypeStylesheet",   "ResourceTypeScript",
        "ResourceTypeImage",     "ResourceTypeFontResource", "ResourceTypeSubResource",  "ResourceTypeObject",
        "ResourceTypeMedia",     "ResourceTypeWorker",       "ResourceTypeSharedWorker", "ResourceTypePrefetch",
        "ResourceTypeFavicon",   "ResourceTypeXhr",          "ResourceTypePing",         "ResourceTypeServiceWorker"};
    if (resourceTypeId < 0 || resourceTypeId >= static_cast<qint32>(std::size(Names)))
        return QStringLiteral("Unknown type");
    return QString::fromLatin1(Names[resourceTypeId]);
}

QUrl RequestResponse::requestUrl() const
{
    return QUrl(m_requestUrl.toString(), QUrl::TolerantMode);
}

// The date-time comes before the display text because the text is made from it. The signal goes
// last, so a slot sees all three values in step.
void RequestResponse::setRequestTimeStamp(qint64 milliseconds)
{
    if (m_requestTimeStamp == milliseconds)
        return;
    m_requestTimeStamp = milliseconds;
    requestDateTime = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::UTC);
    m_requestTimeStampGUI = TimeStamp::ForGUIUTC(requestDateTime, false);
    emit requestTimeStampChanged();
}

void RequestResponse::setCaptureId(const QString& value)
{
    setChanged(this, m_captureId, value, &RequestResponse::captureIdChanged);
}
void RequestResponse::setRedirectIndex(qint64 value)
{
    setChanged(this, m_redirectIndex, value, &RequestResponse::redirectIndexChanged);
}
void RequestResponse::setRequestUrl(const QUrl& value)
{
    setChanged(this, m_requestUrl, value, &RequestResponse::requestUrlChanged);
}
void RequestResponse::setRequestMethod(const QString& value)
{
    setChanged(this, m_requestMethod, value, &RequestResponse::requestMethodChanged);
}
void RequestResponse::setResponseMimeType(const QString& value)
{
    setChanged(this, m_responseMimeType, value, &RequestResponse::responseMimeTypeChanged);
}
void RequestResponse::setRequestRawHeaders(const QString& value)
{
    setChanged(this, m_requestRawHeaders, value, &RequestResponse::requestRawHeadersChanged);
}
void RequestResponse::setBlockedReason(const QString& value)
{
    setChanged(this, m_blockedReason, value, &RequestResponse::blockedReasonChanged);
}
void RequestResponse::setStatusCode(const QString& value)
{
    setChanged(this, m_statusCode, value, &RequestResponse::statusCodeChanged);
}
void RequestResponse::setRemoteAddress(const QUrl& value)
{
    setChanged(this, m_remoteAddress, value, &RequestResponse::remoteAddressChanged);
}
void RequestResponse::setId(quint32 value)
{
    setChanged(this, m_id, value, &RequestResponse::idChanged);
}
void RequestResponse::setRenderId(quint32 value)
{
    setChanged(this, m_renderId, value, &RequestResponse::renderIdChanged);
}
void RequestResponse::setBlocked(bool value)
{
    setChanged(this, m_blocked, value, &RequestResponse::blockedChanged);
}

// Emits on each call, even when the size is unchanged.
void RequestResponse::setResponseBodySize(qint64 value)
{
    m_responseBodySize = value;
    emit responseBodySizeChanged();
}

void RequestResponse::setRequestBodySize(qint64 value)
{
    m_requestBodySize = value;
    emit requestBodySizeChanged();
}

void RequestResponse::setImage(const QString& value)
{
    m_image = value;
    emit imageChanged();
}

// The size follows the body: 5 bytes set it to 5, and responseBodySizeChanged goes out before
// responseBodyChanged, with the new body already stored.
void RequestResponse::setResponseBody(const QByteArray& value)
{
    if (m_responseBody.size() == value.size() && m_responseBody == value)
        return;
    m_responseBody = value;
    setResponseBodySize(value.size());
    emit responseBodyChanged();
}

void RequestResponse::setRequestBody(const QByteArray& value)
{
    if (m_requestBody.size() == value.size() && m_requestBody == value)
        return;
    m_requestBody = value;
    setRequestBodySize(value.size());
    emit requestBodyChanged();
}

// Links two records without touching QObject ownership, because this hides QObject::setParent().
void RequestResponse::setParent(RequestResponse* value)
{
    RequestResponse* current = m_parent.data();
    if (value == current)
        return;
    m_parent = value;
    emit parentChanged();
}

void RequestResponse::setResponseRawHeaders(const QString& value)
{
    if (m_responseRawHeaders == value)
        return;
    m_responseRawHeaders = value;
    m_responseRawHeaders.replace(QChar(u'\0'), QLatin1Char('\n'));
    // Names and values are both lower-cased here, so getResponseHeader() returns lower-case
    // values; m_responseRawHeaders keeps its case.
    responseHeaderLines = m_responseRawHeaders.toLower().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    if (!responseHeaderLines.isEmpty()) {
        // From "HTTP/1.1 200 OK" the protocol becomes "http/1.1" and the status code "200". A
        // first line without a space serves as both.
        const QStringList parts = responseHeaderLines.first().split(QLatin1Char(' '), Qt::KeepEmptyParts);
        responseProtocol = parts.first();
        setStatusCode(parts.size() < 2 ? parts.first() : parts.at(1));
    }
    emit responseRawHeadersChanged();
}

// The name is matched as a plain prefix, so it should include the colon: "content-type:" on
// "content-type: text/html" gives " text/html". The first matching line wins; no match gives a
// null string.
QString RequestResponse::getResponseHeader(const QString& name) const
{
    for (const QString& line : responseHeaderLines) {
        if (line.startsWith(name, Qt::CaseSensitive))
            return QString(line).remove(name, Qt::CaseSensitive);
    }
    return {};
}

// Lower-cases and splits the stored text on each call, so there is no cached list to keep in step.
// Trimming also drops a carriage return left before the line feed.
QString RequestResponse::getRequestHeader(const QString& name) const
{
    const QStringList lines = m_requestRawHeaders.toLower().split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (const QString& line : lines) {
        if (line.startsWith(name, Qt::CaseSensitive))
            return QString(line).remove(name, Qt::CaseSensitive).trimmed();
    }
    return {};
}

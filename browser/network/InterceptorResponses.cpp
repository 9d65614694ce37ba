// Response metadata of the request interceptor (to the HAR recorder and, with
// deep collection, completing the pending exchange record), and the image dump.

#include "browser/network/WebUrlRequestInterceptor.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/RequestResponse.h"

#include <QReadLocker>

#include <limits>
#include <string>

// Both response entry points end in recordResponseMetadata, which reports to the HAR recorder and
// then takes the exchange record that interceptRequest left pending under the same segment
// identity, to complete it for the database or discard it. The image dump works beside this in two
// steps: the metadata notes an image MIME type under the request id, and the body that follows
// uses up that note and is appended to the bytes kept for the id. Metadata must therefore arrive
// before its body. The interception methods return true whatever they recorded.
bool WebUrlRequestInterceptor::interceptResponse(quint32 requestId, const QString& mimeType, const QString& headersRaw,
                                                 const QString& remoteAddress, qint64 requestTimeUs,
                                                 qint64 responseTimeUs, bool responseFlag)
{
    // With an empty capture id the identity falls back to the request id: request 7 is looked up
    // as "legacy", 0x1f, "7", and the -1 plays no part in the lookup.
    return recordResponseMetadata(QString(), -1, requestId, mimeType, headersRaw, remoteAddress, requestTimeUs,
                                  responseTimeUs, responseFlag);
}

bool WebUrlRequestInterceptor::interceptResponseWithCaptureId(quint64 captureId, quint64 redirectIndex,
                                                              qint64 requestId, const QString& mimeType,
                                                              const QString& headersRaw, const QString& remoteAddress,
                                                              qint64 requestTimeUs, qint64 responseTimeUs,
                                                              bool responseFlag)
{
    // Values from 2^63 up turn negative in the cast and are dropped before anything is recorded;
    // interceptRequest refuses negative indices likewise.
    if (qint64(redirectIndex) < 0)
        return true;
    // Capture id 0 becomes an empty text, exactly as in interceptRequest, so that both sides build
    // the same key.
    const QString captureIdText = captureId != 0 ? QString::number(captureId) : QString();
    return recordResponseMetadata(captureIdText, qint64(redirectIndex), requestId, mimeType, headersRaw, remoteAddress,
                                  requestTimeUs, responseTimeUs, responseFlag);
}

bool WebUrlRequestInterceptor::recordResponseMetadata(const QString& captureIdText, qint64 redirectIndex,
                                                      qint64 requestId, const QString& mimeType,
                                                      const QString& headersRaw, const QString& remoteAddress,
                                                      qint64 requestTimeUs, qint64 responseTimeUs, bool responseFlag)
{
    // Held to the end, so detach and setDatabase cannot swap the recorder or the database between
    // a check and its use. The pending and image mutexes nest inside it.
    QReadLocker lock(&m_stateLock);
    if (m_harRecorder) {
        HarRecorder::ResponseMetadata response;
        response.captureId = captureIdText;
        response.redirectIndex = redirectIndex;
        // The recorder's field is unsigned: without the clamp, -1 would become 2^64-1.
        response.requestId = requestId < 0 ? 0 : quint64(requestId);
        response.mimeType = mimeType;
        response.headersRaw = headersRaw;
        response.remoteAddress = remoteAddress;
        response.requestTimeUs = requestTimeUs;
        response.responseTimeUs = responseTimeUs;
        response.responseFlag = responseFlag;
        m_harRecorder->recordResponse(response);
    }
    RequestResponse* record = nullptr;
    {
        QMutexLocker pendingLock(&m_pendingMutex);
        // Taking removes the record, so a second response of the same segment finds null here and
        // reaches the recorder alone.
        record = m_pendingRequestResponses.take(requestSegmentIdentity(captureIdText, redirectIndex, requestId));
    }
    if (record) {
        if (m_database && m_deepCollection) {
            record->requestTime = requestTimeUs;
            record->responseTime = responseTimeUs;
            record->setResponseMimeType(mimeType);
            record->setResponseRawHeaders(headersRaw);
            record->setRemoteAddress(QUrl::fromUserInput(remoteAddress));
            m_database->AddRequestResponse(record);
        } else {
            // The record has left the pending table and nothing else will free it.
            record->deleteLater();
        }
    }
    // The image dump takes the body that follows an image response.
    if (m_dumpImages && mimeType.startsWith(QLatin1String("image/")) && requestId >= 0) {
        QMutexLocker imageLock(&m_imageMutex);
        m_imageMimeTypes.insert(quint64(requestId), mimeType);
    }
    return true;
}

bool WebUrlRequestInterceptor::interceptResponseBody(quint64, qint64 requestId, const QByteArray& body)
{
    if (!m_dumpImages || requestId < 0)
        return true;
    QString mimeType;
    {
        QMutexLocker lock(&m_imageMutex);
        // The note serves one body; another body under this id is ignored until new image metadata
        // comes.
        mimeType = m_imageMimeTypes.take(quint64(requestId));
    }
    // piiResponseBody takes a 32-bit id, so anything above 4294967295 stops here instead of
    // wrapping onto another request's image.
    if (mimeType.isEmpty() || requestId > qint64(std::numeric_limits<quint32>::max()))
        return true;
    std::string bytes = body.toStdString();
    return piiResponseBody(quint32(requestId), 0, 0, mimeType.toStdString(), bytes);
}

bool WebUrlRequestInterceptor::piiResponseBody(const quint32& requestId, const qint64&, const qint64&,
                                               const std::string& mimeType, std::string& body)
{
    if (!m_dumpImages)
        return true;
    if (!QString::fromStdString(mimeType).startsWith(QLatin1String("image/")))
        return true;
    const QByteArray bytes = QByteArray::fromStdString(body);
    QMutexLocker lock(&m_imageMutex);
    // Parts of one id are joined in order of arrival and keep the MIME type of the first: 10 bytes
    // followed by 5 give one entry of 15.
    auto it = m_imageBodies.find(requestId);
    if (it != m_imageBodies.end())
        it->first.append(bytes);
    else
        m_imageBodies.insert(requestId, {bytes, QString::fromStdString(mimeType)});
    return true;
}

QList<WebUrlRequestInterceptor::ImageDumpEntry> WebUrlRequestInterceptor::imageDumpSnapshot() const
{
    // The entries are copied under the mutex, so later bodies do not alter the list. An id whose
    // request was not noted by interceptRequest gets an empty URL.
    QMutexLocker lock(&m_imageMutex);
    QList<ImageDumpEntry> entries;
    entries.reserve(m_imageBodies.size());
    for (auto it = m_imageBodies.cbegin(); it != m_imageBodies.cend(); ++it)
        entries.append({it->first, it->second, m_requestUrls.value(it.key())});
    return entries;
}

// Traffic operations of the acquisition database: forwarded to the acquisition's
// HTTP traffic store under the traffic lock, or answered as unavailable.

#include "core/db/AcquisitionDatabase.h"

#include "core/db/DbLog.h"
#include "core/records/RequestResponse.h"

#include <QMutexLocker>

namespace {

RequestResponseBodyStore::Result unavailable()
{
    RequestResponseBodyStore::Result result;
    result.code = RequestResponseBodyStore::Result::Code::Unavailable;
    result.errorText = AcquisitionDatabase::UnavailableStoreMessage;
    return result;
}

template <typename Wrapped> Wrapped unavailableWith()
{
    Wrapped wrapped;
    wrapped.result = unavailable();
    return wrapped;
}

} // namespace

bool AcquisitionDatabase::trafficStoreAvailable() const
{
    // No traffic table is attached yet (see open()).
    return false;
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::beginRequestResponseBody(const BodyKey&, qint64, const QString&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::appendRequestResponseBodyChunk(const BodyKey&, qint64, qint64,
                                                                                    const QByteArray&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::finishRequestResponseBody(const BodyKey&,
                                                                               RequestResponseBodyStore::State, qint64,
                                                                               const QByteArray&, const QString&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::flushRequestResponseBodies()
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkRequestResponseBody(qint64, const BodyKey&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkLatestRequestResponseBodies(qint64, const QString&, qint64)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyInfoResult AcquisitionDatabase::requestResponseBodyInfo(const BodyKey&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailableWith<BodyInfoResult>();
}

AcquisitionDatabase::ReadChunkResult AcquisitionDatabase::readRequestResponseBodyChunk(const BodyKey&, qint64, qint64)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailableWith<ReadChunkResult>();
}

AcquisitionDatabase::PreviewResult AcquisitionDatabase::previewRequestResponseBody(const BodyKey&, qint64)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailableWith<PreviewResult>();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportRequestResponseBody(const BodyKey&, const QString&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::streamLinkedRequestResponseBody(
    qint64, RequestResponseBodyStore::Direction, const ChunkConsumer&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

AcquisitionDatabase::PreviewResult AcquisitionDatabase::previewLinkedRequestResponseBody(
    qint64, RequestResponseBodyStore::Direction, qint64)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailableWith<PreviewResult>();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportLinkedRequestResponseBody(
    qint64, RequestResponseBodyStore::Direction, const QString&)
{
    QMutexLocker locker(&m_trafficLock);
    return unavailable();
}

void AcquisitionDatabase::AddRequestResponse(RequestResponse* record)
{
    QMutexLocker locker(&m_trafficLock);
    if (!record)
        return;
    if (!isReady()) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse ignored because the database is closed";
        record->deleteLater();
        return;
    }
    const QObject* owner = static_cast<QObject*>(record)->parent();
    if (owner || record->thread() != QThread::currentThread()) {
        qCCritical(acquisitionDbLog)
            << "AcquisitionDatabase::AddRequestResponse rejected a request from a foreign owner thread";
        record->deleteLater();
        return;
    }
    // Without a traffic store the exchange has nowhere to go.
    qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse" << UnavailableStoreMessage;
    record->deleteLater();
}

void AcquisitionDatabase::AddRequestData(qint64, qint64, qint64, const QByteArray&)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady())
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestData ignored because the database is closed";
}

void AcquisitionDatabase::AddResponseBody(qint64, qint64, qint64, const QByteArray&)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady())
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddResponseBody ignored because the database is closed";
}

void AcquisitionDatabase::LoadRR(QList<QObject*>&)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady())
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRR ignored because the database is closed";
}

void AcquisitionDatabase::LoadRRData(RequestResponse*)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady())
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRRData ignored because the database is closed";
}

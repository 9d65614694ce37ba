// Traffic operations of the acquisition database: forwarded to the acquisition's
// traffic table under the traffic lock, or answered as unavailable when the
// database is not ready.

#include "core/db/AcquisitionDatabase.h"

#include "core/db/DbLog.h"
#include "core/records/RequestResponse.h"

#include <QMutexLocker>
#include <QThread>

#include <string>

#include "core/traffic/TableRequestResponse.h"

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

// Runs the call on the traffic table under the traffic lock, or answers the
// unavailable value when the database is not ready or has no table.
#define FORWARD_TO_TRAFFIC_TABLE(unavailableValue, call)                                                               \
    QMutexLocker locker(&m_trafficLock);                                                                               \
    if (!isReady() || !m_trafficTable)                                                                                 \
        return unavailableValue;                                                                                       \
    return m_trafficTable->call

void AcquisitionDatabase::attachTrafficTable()
{
    QMutexLocker locker(&m_trafficLock);
    int mode = m_mode;
    const QSqlDatabase& connection = m_database;
    m_trafficTable.reset(new TableRequestResponse(connection, mode, nullptr));
}

QThread* AcquisitionDatabase::trafficTableThread() const
{
    QMutexLocker locker(&m_trafficLock);
    return m_trafficTable ? m_trafficTable->thread() : nullptr;
}

void AcquisitionDatabase::releaseTrafficTable()
{
    // The table stops its workers and closes its own connection when the last
    // reference goes.
    m_trafficTable.reset();
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::beginRequestResponseBody(const BodyKey& key, qint64 expectedSize,
                                                                              const QString& delivery)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), beginRequestResponseBody(key, expectedSize, delivery));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::appendRequestResponseBodyChunk(const BodyKey& key, qint64 sequence,
                                                                                    qint64 offset,
                                                                                    const QByteArray& bytes)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), appendRequestResponseBodyChunk(key, sequence, offset, bytes));
}

AcquisitionDatabase::BodyResult
AcquisitionDatabase::finishRequestResponseBody(const BodyKey& key, RequestResponseBodyStore::State finalState,
                                               qint64 size, const QByteArray& sha256, const QString& errorText)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), finishRequestResponseBody(key, finalState, size, sha256, errorText));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::flushRequestResponseBodies()
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), flushRequestResponseBodies());
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkRequestResponseBody(qint64 requestResponseId,
                                                                             const BodyKey& key)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), linkRequestResponseBody(requestResponseId, key));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                                     const QString& captureId,
                                                                                     qint64 redirectIndex)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(),
                             linkLatestRequestResponseBodies(requestResponseId, captureId, redirectIndex));
}

AcquisitionDatabase::BodyInfoResult AcquisitionDatabase::requestResponseBodyInfo(const BodyKey& key)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailableWith<BodyInfoResult>(), requestResponseBodyInfo(key));
}

AcquisitionDatabase::ReadChunkResult AcquisitionDatabase::readRequestResponseBodyChunk(const BodyKey& key,
                                                                                       qint64 offset, qint64 maxBytes)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailableWith<ReadChunkResult>(), readRequestResponseBodyChunk(key, offset, maxBytes));
}

AcquisitionDatabase::PreviewResult AcquisitionDatabase::previewRequestResponseBody(const BodyKey& key, qint64 limit)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailableWith<PreviewResult>(), previewRequestResponseBody(key, limit));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportRequestResponseBody(const BodyKey& key,
                                                                               const QString& targetPath)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), exportRequestResponseBody(key, targetPath));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::streamLinkedRequestResponseBody(
    qint64 requestResponseId, RequestResponseBodyStore::Direction direction, const ChunkConsumer& consumer)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), streamLinkedRequestResponseBody(requestResponseId, direction, consumer));
}

AcquisitionDatabase::PreviewResult
AcquisitionDatabase::previewLinkedRequestResponseBody(qint64 requestResponseId,
                                                      RequestResponseBodyStore::Direction direction, qint64 limit)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailableWith<PreviewResult>(),
                             previewLinkedRequestResponseBody(requestResponseId, direction, limit));
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportLinkedRequestResponseBody(
    qint64 requestResponseId, RequestResponseBodyStore::Direction direction, const QString& targetPath)
{
    FORWARD_TO_TRAFFIC_TABLE(unavailable(), exportLinkedRequestResponseBody(requestResponseId, direction, targetPath));
}

void AcquisitionDatabase::AddRequestResponse(RequestResponse* record)
{
    QMutexLocker locker(&m_trafficLock);
    if (!record)
        return;
    QObject* object = record;
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse ignored because the database is closed";
        object->deleteLater();
        return;
    }
    // A record that another object owns is never taken over, whatever its thread.
    QThread* tableThread = m_trafficTable->thread();
    if (object->parent() || object->thread() != tableThread) {
        if (object->parent() || object->thread() != QThread::currentThread()) {
            qCCritical(acquisitionDbLog)
                << "AcquisitionDatabase::AddRequestResponse rejected a request from a foreign owner thread";
            object->deleteLater();
            return;
        }
        object->moveToThread(tableThread);
        if (object->thread() != tableThread) {
            qCCritical(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse could not transfer request "
                                            "ownership to the writer thread";
            object->deleteLater();
            return;
        }
    }
    m_trafficTable->AddQuorvex(&m_database, record);
}

void AcquisitionDatabase::AddRequestData(qint64 id, qint64 requestTime, qint64 responseTime, const QByteArray& body)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestData ignored because the database is closed";
        return;
    }
    m_trafficTable->AddRequestData(id, requestTime, responseTime, body);
}

void AcquisitionDatabase::AddResponseBody(qint64 id, qint64 requestTime, qint64 responseTime, const QByteArray& body)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddResponseBody ignored because the database is closed";
        return;
    }
    m_trafficTable->AddResponseBody(&m_database, id, requestTime, responseTime, body.toStdString());
}

void AcquisitionDatabase::LoadRR(QList<QObject*>& records)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRR ignored because the database is closed";
        return;
    }
    m_trafficTable->loadQuorvex(&m_database, records);
}

void AcquisitionDatabase::LoadRRData(RequestResponse* record)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRRData ignored because the database is closed";
        return;
    }
    m_trafficTable->loadResponseData(m_database, record);
}

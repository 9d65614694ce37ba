// Traffic operations of the acquisition database: delegated to the traffic
// table's body store, or answered as unavailable when the database is not ready.

#include "core/db/AcquisitionDatabase.h"

#include "core/db/DbLog.h"
#include "core/records/RequestResponse.h"

#include <QMutexLocker>
#include <QThread>

#include <string>
#include <type_traits>

#include "core/traffic/TableRequestResponse.h"

namespace {

using Store = RequestResponseBodyStore;

// The plain form of the answer given when no store can be reached. The callers get a result code
// and a text to inspect, as they do from the store itself.
RequestResponseBodyStore::Result unavailable()
{
    RequestResponseBodyStore::Result result;
    result.code = RequestResponseBodyStore::Result::Code::Unavailable;
    result.errorText = AcquisitionDatabase::UnavailableStoreMessage;
    return result;
}

// For the answers that carry their Result in a member named result, such as BodyInfoResult or
// PreviewResult. Their other members keep their default values.
template <typename Wrapped> Wrapped unavailableWith()
{
    Wrapped wrapped;
    wrapped.result = unavailable();
    return wrapped;
}

} // namespace

// The call runs without the traffic lock: the store serialises its calls, and
// holding the store keeps it alive while the database closes.
template <typename Answer, typename Call> Answer AcquisitionDatabase::withTrafficStore(Call&& call) const
{
    // Declared outside the locked block so that this reference outlives the lock and keeps the
    // store usable during the call.
    std::shared_ptr<RequestResponseBodyStore> store;
    // Two texts tell the cases apart. A database that is not ready, or has no traffic table, keeps
    // this one; a table that exists but returns a null store gives the text set below.
    QString unavailableText = UnavailableStoreMessage;
    {
        QMutexLocker locker(&m_trafficLock);
        // Both conditions are read under the lock, so the table cannot be released by a holder of
        // that lock between the test and the use of the pointer.
        if (isReady() && m_trafficTable) {
            store = m_trafficTable->sharedBodyStore();
            unavailableText = QStringLiteral("RR body store is unavailable"); // the table's own answer
        }
    }
    // The lock is already free here. A long export or stream therefore does not hold up the
    // methods that need m_trafficLock.
    if (store)
        return call(*store);
    Answer answer;
    // Decided at compile time, because the error text sits directly in a BodyResult but one level
    // deeper in the other answers. Each branch has to compile only for its own kind of answer.
    if constexpr (std::is_same_v<Answer, BodyResult>) {
        answer = unavailable();
        answer.errorText = unavailableText;
    } else {
        answer = unavailableWith<Answer>();
        answer.result.errorText = unavailableText;
    }
    return answer;
}

// The new table is built before reset() lets go of a former one, all under the lock, so other
// threads see either the old table or the finished new one.
void AcquisitionDatabase::attachTrafficTable()
{
    QMutexLocker locker(&m_trafficLock);
    int mode = m_mode;
    const QSqlDatabase& connection = m_database;
    m_trafficTable.reset(new TableRequestResponse(connection, mode, nullptr));
}

// Does not ask isReady(): the thread is reported for as long as the table exists, whatever the
// state of the database. Null means that there is no table.
QThread* AcquisitionDatabase::trafficTableThread() const
{
    QMutexLocker locker(&m_trafficLock);
    return m_trafficTable ? m_trafficTable->thread() : nullptr;
}

// Takes no lock itself, because the caller already holds m_trafficLock and a QMutex is not
// recursive; locking again here would block forever. A body store that a caller obtained earlier
// has its own reference and can outlive the table.
void AcquisitionDatabase::releaseTrafficTable()
{
    // The table stops its workers and closes its own connection when the last
    // reference goes.
    m_trafficTable.reset();
}

// The returned reference stays valid after the database closes, so a non-null store says nothing
// about whether the database is still open. Ask again instead of keeping it for later work.
std::shared_ptr<RequestResponseBodyStore> AcquisitionDatabase::trafficBodyStore() const
{
    QMutexLocker locker(&m_trafficLock);
    return isReady() && m_trafficTable ? m_trafficTable->sharedBodyStore() : nullptr;
}

// Like the other body operations below, this passes its arguments on unchanged and returns the
// store's own answer. The lambda may capture by reference because withTrafficStore runs it before
// returning.
AcquisitionDatabase::BodyResult AcquisitionDatabase::beginRequestResponseBody(const BodyKey& key, qint64 expectedSize,
                                                                              const QString& delivery)
{
    return withTrafficStore<BodyResult>([&](Store& store) { return store.beginBody(key, expectedSize, delivery); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::appendRequestResponseBodyChunk(const BodyKey& key, qint64 sequence,
                                                                                    qint64 offset,
                                                                                    const QByteArray& bytes)
{
    return withTrafficStore<BodyResult>([&](Store& store) { return store.appendChunk(key, sequence, offset, bytes); });
}

AcquisitionDatabase::BodyResult
AcquisitionDatabase::finishRequestResponseBody(const BodyKey& key, RequestResponseBodyStore::State finalState,
                                               qint64 size, const QByteArray& sha256, const QString& errorText)
{
    return withTrafficStore<BodyResult>(
        [&](Store& store) { return store.finishBody(key, finalState, size, sha256, errorText); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::flushRequestResponseBodies()
{
    return withTrafficStore<BodyResult>([&](Store& store) { return store.flush(); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkRequestResponseBody(qint64 requestResponseId,
                                                                             const BodyKey& key)
{
    return withTrafficStore<BodyResult>(
        [&](Store& store) { return store.linkRequestResponse(requestResponseId, key); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                                     const QString& captureId,
                                                                                     qint64 redirectIndex)
{
    return withTrafficStore<BodyResult>([&](Store& store) {
        return store.linkLatestRequestResponseBodies(requestResponseId, captureId, redirectIndex);
    });
}

// Without a store, the failure is in the result member of the answer, so check that before using
// the other values. The same holds for the chunk and preview readings.
AcquisitionDatabase::BodyInfoResult AcquisitionDatabase::requestResponseBodyInfo(const BodyKey& key)
{
    return withTrafficStore<BodyInfoResult>([&](Store& store) { return store.bodyInfo(key); });
}

AcquisitionDatabase::ReadChunkResult AcquisitionDatabase::readRequestResponseBodyChunk(const BodyKey& key,
                                                                                       qint64 offset, qint64 maxBytes)
{
    return withTrafficStore<ReadChunkResult>([&](Store& store) { return store.readChunk(key, offset, maxBytes); });
}

AcquisitionDatabase::PreviewResult AcquisitionDatabase::previewRequestResponseBody(const BodyKey& key, qint64 limit)
{
    return withTrafficStore<PreviewResult>([&](Store& store) { return store.previewBody(key, limit); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportRequestResponseBody(const BodyKey& key,
                                                                               const QString& targetPath)
{
    return withTrafficStore<BodyResult>([&](Store& store) { return store.exportBody(key, targetPath); });
}

// The stream runs without m_trafficLock, so a slow consumer does not block the threads that add or
// load records meanwhile.
AcquisitionDatabase::BodyResult AcquisitionDatabase::streamLinkedRequestResponseBody(
    qint64 requestResponseId, RequestResponseBodyStore::Direction direction, const ChunkConsumer& consumer)
{
    return withTrafficStore<BodyResult>(
        [&](Store& store) { return store.streamLinkedBody(requestResponseId, direction, consumer); });
}

AcquisitionDatabase::PreviewResult
AcquisitionDatabase::previewLinkedRequestResponseBody(qint64 requestResponseId,
                                                      RequestResponseBodyStore::Direction direction, qint64 limit)
{
    return withTrafficStore<PreviewResult>(
        [&](Store& store) { return store.previewLinkedBody(requestResponseId, direction, limit); });
}

AcquisitionDatabase::BodyResult AcquisitionDatabase::exportLinkedRequestResponseBody(
    qint64 requestResponseId, RequestResponseBodyStore::Direction direction, const QString& targetPath)
{
    return withTrafficStore<BodyResult>(
        [&](Store& store) { return store.exportLinkedBody(requestResponseId, direction, targetPath); });
}

// The lock is held from the first test to the handover, so the table cannot be released in
// between. A record that is refused is scheduled for deletion, so the caller must not use it after
// the call, whatever the outcome; only a null record is simply ignored.
void AcquisitionDatabase::AddRequestResponse(RequestResponse* record)
{
    QMutexLocker locker(&m_trafficLock);
    if (!record)
        return;
    QObject* object = record;
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse ignored because the database is closed";
        // deleteLater() posts the deletion to the thread the record lives on, which may not be the
        // calling one; a direct delete could run while that thread is using the object.
        object->deleteLater();
        return;
    }
    // A record that another object owns is never taken over, whatever its thread.
    QThread* tableThread = m_trafficTable->thread();
    // A record without a parent that already lives on the table's thread skips this block and goes
    // straight to the table.
    if (object->parent() || object->thread() != tableThread) {
        // Qt lets an object be pushed to another thread only from the thread it lives on, and not
        // while it has a parent. A record of thread A handed over by a call on thread B is
        // therefore refused, unless A is the table's own thread.
        if (object->parent() || object->thread() != QThread::currentThread()) {
            qCCritical(acquisitionDbLog)
                << "AcquisitionDatabase::AddRequestResponse rejected a request from a foreign owner thread";
            object->deleteLater();
            return;
        }
        object->moveToThread(tableThread);
        // The move is confirmed by reading the thread back, since a refused moveToThread() leaves
        // the object where it was.
        if (object->thread() != tableThread) {
            qCCritical(acquisitionDbLog) << "AcquisitionDatabase::AddRequestResponse could not transfer request "
                                            "ownership to the writer thread";
            object->deleteLater();
            return;
        }
    }
    // By now the record has no parent and lives on the table's thread, as the table requires of a
    // record it takes over.
    m_trafficTable->AddQuorvex(&m_database, record);
}

// A body that arrives when the database is closed is dropped with a warning; the caller gets no
// result. The lock is held during the table's call, unlike in withTrafficStore.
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
    // toStdString() copies by length, so zero bytes inside a binary body are kept.
    m_trafficTable->AddResponseBody(&m_database, id, requestTime, responseTime, body.toStdString());
}

// When the database is closed the list is left as the caller passed it, so an unchanged list does
// not prove that there is no traffic. Other users of m_trafficLock wait until the loading is done.
void AcquisitionDatabase::LoadRR(QList<QObject*>& records)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRR ignored because the database is closed";
        return;
    }
    m_trafficTable->loadQuorvex(&m_database, records);
}

// Fills in a record the caller already has. When the database is closed the record stays as it
// was, and only the log tells.
void AcquisitionDatabase::LoadRRData(RequestResponse* record)
{
    QMutexLocker locker(&m_trafficLock);
    if (!isReady() || !m_trafficTable) {
        qCWarning(acquisitionDbLog) << "AcquisitionDatabase::LoadRRData ignored because the database is closed";
        return;
    }
    m_trafficTable->loadResponseData(m_database, record);
}

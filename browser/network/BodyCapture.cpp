// Body capture of the request interceptor: every request and response body of
// the browser's http and https requests goes into the acquisition's body store,
// and each finished body reaches the HAR recorder as a body reference. Whole
// bodies are handed to the store without waiting (the engine's capture thread
// serves every page); their references follow the store's outcome.

#include "browser/network/InterceptorCaptureState.h"

#include "browser/network/SocialPlatforms.h"
#include "browser/webengine/WebEngineBodyStoreSink.h"
#include "core/db/AcquisitionDatabase.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QThreadPool>

#include <limits>

Q_LOGGING_CATEGORY(lcBodyCapture, "quorvex.browser.network.bodies")

using Store = RequestResponseBodyStore;
using CaptureState = WebUrlRequestInterceptor::CaptureState;

namespace {

// Joins two error texts as "first; second". An empty side is left out, so no stray separator
// appears.
QString bodyCaptureJoin(const QString& first, const QString& second)
{
    if (first.isEmpty())
        return second;
    if (second.isEmpty())
        return first;
    return QStringLiteral("%1; %2").arg(first, second);
}

HarRecorder::BodyCaptureState harStateOf(Store::State state)
{
    switch (state) {
    case Store::State::Complete:
        return HarRecorder::BodyCaptureState::Complete;
    case Store::State::StorageError:
        return HarRecorder::BodyCaptureState::StorageError;
    // Any state other than the two above counts as incomplete, so an unfamiliar one is not
    // reported as a complete body.
    default:
        return HarRecorder::BodyCaptureState::Incomplete;
    }
}

// The stored body's row; a failed finish marks it a storage error with the
// error. When the row cannot be read, its error becomes the error if none is set.
std::optional<Store::BodyInfo> bodyCaptureStoredInfo(AcquisitionDatabase& db, const Store::BodyKey& key,
                                                     bool finishFailed, QString& error)
{
    const Store::BodyInfoResult read = db.requestResponseBodyInfo(key);
    if (!read.result.ok()) {
        // The error parameter goes both ways: a text the caller already has is kept, because it
        // names the earlier cause.
        if (error.isEmpty())
            error = read.result.errorText;
        return std::nullopt;
    }
    std::optional<Store::BodyInfo> info = read.body;
    // Changes only the copy returned here, not the row in the database.
    if (finishFailed) {
        info->state = Store::State::StorageError;
        info->errorText = error;
    }
    return info;
}

} // namespace

CaptureState::CaptureState(bool deepCollection) : deepCollection(deepCollection) {}

CaptureState::~CaptureState()
{
    // Does nothing when no store was ever followed. The slot holds a weak pointer, so an outcome
    // arriving during destruction finds no state to work on.
    QObject::disconnect(m_storeConnection);
}

// The key, delivery and status texts are the store sink's, so that both
// capture paths name a body alike.
QString CaptureState::bodyIdentity(const Store::BodyKey& key)
{
    // This text is the key of both activeBodies and storingBodies, which is how an outcome from
    // the store finds the body it belongs to.
    return WebEngineBodyStoreSink::identity(key);
}

Store::BodyKey CaptureState::storeBodyKey(const WebEngineBodyCaptureSink::Event& event)
{
    return WebEngineBodyStoreSink::storeBodyKey(event);
}

QString CaptureState::deliveryText(quint8 delivery)
{
    return WebEngineBodyStoreSink::deliveryText(delivery);
}

QString CaptureState::finishStatusName(FinishStatus status)
{
    return WebEngineBodyStoreSink::finishStatusName(status);
}

void CaptureState::setDatabase(const QSharedPointer<AcquisitionDatabase>& newDatabase)
{
    // Database, kept social responses and followed store change under one lock, so a capture call
    // sees either the old set or the new one. With a null database no store is followed, and
    // captureStarted() refuses new bodies.
    QMutexLocker lock(&mutex);
    database = newDatabase;
    socialResponses.clear();
    followStore(newDatabase ? newDatabase->trafficBodyStore() : nullptr);
}

// The outcomes of whole bodies come from the store's thread; they are queued
// here and turned into references elsewhere, never on that thread (the HAR
// writer holds the recorder while it waits for the store).
void CaptureState::followStore(const std::shared_ptr<Store>& store)
{
    // Called with the mutex held, on each change of database and each handover. Connecting again
    // to the same store would queue its outcomes twice.
    if (store == m_followedStore)
        return;
    QObject::disconnect(m_storeConnection);
    m_followedStore = store;
    if (!store)
        return;
    // A weak pointer keeps the connection from holding the state alive. It requires the state to
    // be owned by a shared_ptr already; before that weak_from_this() is empty and outcomes would
    // be dropped.
    const std::weak_ptr<CaptureState> weak = weak_from_this();
    // The direct connection runs the slot inside the store's emission, so the outcome is queued by
    // the time the signal returns. stopAndFlush() relies on this when it drains right after the
    // flush.
    m_storeConnection = QObject::connect(
        store.get(), &Store::wholeBodyStored, store.get(),
        [weak](const Store::BodyKey& key, const Store::Result& result) {
            if (const std::shared_ptr<CaptureState> state = weak.lock())
                state->onStoreOutcome(key, result);
        },
        Qt::DirectConnection);
}

void CaptureState::onStoreOutcome(const Store::BodyKey& key, const Store::Result& result)
{
    {
        // Takes only the queue's own mutex. Capture calls hold the main mutex while they call into
        // the store, so waiting for that one on the store's thread could block both sides.
        QMutexLocker lock(&m_outcomeMutex);
        m_outcomes.append({key, result});
    }
    // One pool task serves a burst: if three outcomes arrive before the task runs, the first
    // schedules it and the other two only join the queue. The outcome is appended before the flag
    // is tested, so a task already scheduled will find it.
    if (m_drainScheduled.exchange(true))
        return;
    const std::weak_ptr<CaptureState> weak = weak_from_this();
    QThreadPool::globalInstance()->start([weak] {
        if (const std::shared_ptr<CaptureState> state = weak.lock())
            state->drainOutcomes();
    });
}

void CaptureState::drainOutcomes()
{
    // One drain runs at a time. When stopAndFlush() drains directly, it waits here for a pool task
    // in progress, so outcomes that task took are finished as well.
    QMutexLocker drainLock(&m_drainMutex);
    // Cleared before the queue is read. If it were cleared after the loop, an outcome arriving
    // between the last look and the clearing would schedule no task and stay in the queue.
    m_drainScheduled.store(false);
    for (;;) {
        QList<StoreOutcome> outcomes;
        {
            QMutexLocker lock(&m_outcomeMutex);
            // Swapping the list out keeps the queue's lock short, so the store's thread does not
            // wait while references are recorded.
            outcomes.swap(m_outcomes);
        }
        if (outcomes.isEmpty())
            return;
        for (const StoreOutcome& outcome : std::as_const(outcomes))
            completeStoredBody(outcome);
    }
}

// Takes the waiting entry under the mutex, reads the row and records the reference without it, and
// locks again only to keep a social response. Capture calls can go on during the database read.
void CaptureState::completeStoredBody(const StoreOutcome& outcome)
{
    StoringBody stored;
    QSharedPointer<AcquisitionDatabase> db;
    std::shared_ptr<HarRecorder> recorder;
    {
        QMutexLocker lock(&mutex);
        auto it = storingBodies.find(bodyIdentity(outcome.key));
        if (it == storingBodies.end())
            return; // not one of ours
        // Copied before the erase, which invalidates the iterator.
        stored = it.value();
        storingBodies.erase(it);
        // The shared pointers are copied so that both objects survive this call even if another
        // thread replaces them in the state.
        db = database;
        recorder = harRecorder;
    }
    QString error = stored.error;
    Store::State state = stored.state;
    const bool finishFailed = !outcome.result.ok();
    if (finishFailed) {
        const QString text = outcome.result.errorText.isEmpty()
                                 ? QStringLiteral("unable to finish captured body storage")
                                 : outcome.result.errorText;
        error = bodyCaptureJoin(error, text);
        state = Store::State::StorageError;
    } else {
        // If the row cannot be read afterwards, this size is what recordBodyReference() compares
        // with the delivered byte count.
        stored.body.committedSize = outcome.result.committedSize;
    }
    std::optional<Store::BodyInfo> info;
    if (db)
        info = bodyCaptureStoredInfo(*db, stored.body.key, finishFailed, error);
    recordBodyReference(recorder, stored.body, info, stored.byteCount, state, error);
    // The state is the one the capture decided on, or StorageError after a failed finish; a body
    // that ended early is recorded but not kept here.
    if (state == Store::State::Complete && info) {
        QMutexLocker lock(&mutex);
        keepSocialResponse(stored.body, stored.status, *info);
    }
}

// Precondition: the caller holds the mutex and has already taken the body out of activeBodies. The
// body then waits in storingBodies until its outcome arrives, and its reference is recorded from
// there.
void CaptureState::handOver(const ActiveBody& body, const QByteArray& bytes, const QByteArray& sha256,
                            FinishStatus status, qint64 byteCount, Store::State state, const QString& error)
{
    const std::shared_ptr<Store> store = database ? database->trafficBodyStore() : nullptr;
    // No outcome can ever come without a store, so the reference is recorded at once as a storage
    // error.
    if (!store) {
        ActiveBody failed = body;
        failed.storageFailed = true;
        recordBodyReference(harRecorder, failed, std::nullopt, byteCount, Store::State::StorageError,
                            bodyCaptureJoin(error, AcquisitionDatabase::UnavailableStoreMessage));
        return;
    }
    // The database may offer a different store than it did in setDatabase(); this makes sure the
    // outcome of the coming handover is heard.
    followStore(store);
    // Registered before the store is asked, because completeStoredBody() drops outcomes that have
    // no entry.
    storingBodies.insert(bodyIdentity(body.key), {body, status, byteCount, state, error});
    store->storeWholeBody(body.key, body.delivery, bytes, sha256, state, error);
}

// Ends one open body; the caller holds the mutex. The entry is removed first, so a second finish
// for the same identity finds nothing and a body is not recorded twice. What follows depends on
// how far storage got: never opened, opened without a chunk, or begun.
void CaptureState::finishActive(const QString& identity, FinishStatus status, qint64 networkErrorCode, qint64 byteCount,
                                bool complete, const QString& message)
{
    auto it = activeBodies.find(identity);
    if (it == activeBodies.end())
        return;
    // A copy, since the erase below destroys the entry.
    ActiveBody body = it.value();
    activeBodies.erase(it);

    // The body's own storage error comes first, then the caller's message, and last a text made
    // from the status and network code. The comparison depends on the order of the FinishStatus
    // values: those from NetworkError upwards get that text.
    QString error = !body.error.isEmpty() ? body.error : message;
    if (error.isEmpty() && status >= WebEngineBodyCaptureSink::NetworkError)
        error = QStringLiteral("%1 (network error %2)").arg(finishStatusName(status)).arg(networkErrorCode);
    // Complete needs all of a completed status, the complete flag, a known byte count and no
    // storage failure. A count of -1, as used for unknown sizes, therefore never yields a complete
    // body.
    Store::State state = Store::State::Incomplete;
    if ((status == WebEngineBodyCaptureSink::Completed || status == WebEngineBodyCaptureSink::CompletedUnqualified) &&
        complete && byteCount >= 0 && !body.storageFailed)
        state = Store::State::Complete;
    else if (body.storageFailed)
        state = Store::State::StorageError;

    // Nothing can be finished in a store here, so the reference is built from what the capture
    // itself knows.
    if (!database || !body.storageOpen) {
        recordBodyReference(harRecorder, body, std::nullopt, byteCount, state, error);
        return;
    }
    if (!body.begun) {
        // No byte reached the store: the body goes whole, and empty.
        if (state == Store::State::Complete && byteCount > 0) {
            // A count of 1200 with no chunk received becomes a storage error reading "expected
            // 1200, captured 0". With a count of 0 the body stays complete and is stored as an
            // empty one.
            state = Store::State::StorageError;
            error =
                bodyCaptureJoin(error, QStringLiteral("body size mismatch: expected %1, captured 0").arg(byteCount));
        }
        handOver(body, QByteArray(), QByteArray(), status, byteCount, state, error);
        return;
    }

    // Begun chunk by chunk: finished here, as the store answers.
    const Store::Result finished = database->finishRequestResponseBody(body.key, state, byteCount, QByteArray(), error);
    // A failed finish overrides the decided state, and its text is added behind any earlier error
    // instead of replacing it.
    const bool finishFailed = !finished.ok();
    if (finishFailed) {
        error = bodyCaptureJoin(error, finished.errorText.isEmpty()
                                           ? QStringLiteral("unable to finish captured body storage")
                                           : finished.errorText);
        state = Store::State::StorageError;
    } else {
        body.committedSize = finished.committedSize;
    }
    // The row is read back so that the reference repeats what the store holds, not what the
    // capture assumed.
    const std::optional<Store::BodyInfo> info = bodyCaptureStoredInfo(*database, body.key, finishFailed, error);
    recordBodyReference(harRecorder, body, info, byteCount, state, error);
    if (state == Store::State::Complete && info)
        keepSocialResponse(body, status, *info);
}

// Fills the reference from the stored row when there is one, otherwise from the counts kept during
// capture. It changes no state and takes the recorder as an argument, so it can run with or
// without the mutex held.
void CaptureState::recordBodyReference(const std::shared_ptr<HarRecorder>& recorder, const ActiveBody& body,
                                       const std::optional<Store::BodyInfo>& info, qint64 byteCount, Store::State state,
                                       const QString& error) const
{
    // Without a recorder the body stays in the store and no reference is made.
    if (!recorder)
        return;
    HarRecorder::BodyReference reference;
    reference.captureId = body.key.captureId;
    reference.direction = body.key.direction == Store::Direction::Request ? HarRecorder::BodyDirection::Request
                                                                          : HarRecorder::BodyDirection::Response;
    reference.redirectIndex = body.key.redirectIndex;
    reference.attempt = body.key.attempt;
    if (info) {
        reference.capturedSize = info->capturedSize;
        reference.totalSize = info->expectedSize;
        reference.state = harStateOf(info->state);
        reference.sha256 = QString::fromLatin1(info->sha256);
        // The row's own error and delivery texts win; the caller's values fill in where the row
        // has none.
        reference.error = info->errorText.isEmpty() ? error : info->errorText;
        reference.delivery = info->delivery.isEmpty() ? body.delivery : info->delivery;
    } else {
        // With no row the digest stays empty, and the size is the last one the store confirmed for
        // this body.
        reference.capturedSize = body.committedSize;
        reference.totalSize = byteCount;
        reference.state = harStateOf(state);
        reference.error = error;
        reference.delivery = body.delivery;
        // Without the store's word a body whose size it did not confirm is not complete.
        if (state == Store::State::Complete && byteCount != body.committedSize) {
            // With 500 bytes delivered and 480 committed, a body meant as complete is recorded as
            // a storage error.
            reference.state = HarRecorder::BodyCaptureState::StorageError;
            reference.error =
                bodyCaptureJoin(error, QStringLiteral("the stored size of the body could not be confirmed"));
        }
    }
    // The recorder takes an unsigned id; a direct conversion would turn -1 into
    // 18446744073709551615.
    const quint64 requestId = body.requestId < 0 ? 0 : quint64(body.requestId);
    // Only responses pass the request and response times along; a request body is identified by
    // the id and the reference.
    if (reference.direction == HarRecorder::BodyDirection::Response)
        recorder->recordResponseBody(requestId, body.requestTimeUs, body.responseTimeUs, reference);
    else
        recorder->recordRequestBody(requestId, reference);
}

// The order matters: refuse new bodies, end the open ones, flush the store, drain the outcomes,
// and record whatever is still unanswered. Ending open bodies can hand more to the store, so this
// has to come before the flush.
void CaptureState::stopAndFlush()
{
    QSharedPointer<AcquisitionDatabase> db;
    {
        QMutexLocker lock(&mutex);
        // Set under the mutex, so a capture call is either finished before this point or sees the
        // refusal.
        accepting = false;
        // The identities are copied because finishActive() erases from activeBodies while the loop
        // runs.
        const QStringList open = activeBodies.keys();
        for (const QString& identity : open)
            finishActive(identity, WebEngineBodyCaptureSink::CaptureStopped, 0, -1, false,
                         QStringLiteral("body capture stopped during acquisition shutdown"));
        db = database;
    }
    // Whole bodies handed over before the stop are on disk once the flush
    // returns, and their outcomes are queued.
    if (db) {
        // Runs without the mutex, which a drain on the pool needs to complete its bodies
        // meanwhile.
        const Store::Result flushed = db->flushRequestResponseBodies();
        if (!flushed.ok())
            qCWarning(lcBodyCapture).noquote() << "Unable to flush request/response body storage:" << flushed.errorText;
    }
    // Drained here rather than left to the pool, so the references exist before the leftovers are
    // judged.
    drainOutcomes();
    QHash<QString, StoringBody> unanswered;
    std::shared_ptr<HarRecorder> recorder;
    {
        QMutexLocker lock(&mutex);
        // Emptying the map under the mutex means an outcome that comes later finds no entry and
        // cannot add a second reference.
        unanswered.swap(storingBodies);
        recorder = harRecorder;
    }
    // Bodies the store never answered still get a reference, marked as a storage error.
    for (const StoringBody& stored : std::as_const(unanswered))
        recordBodyReference(recorder, stored.body, std::nullopt, stored.byteCount, Store::State::StorageError,
                            bodyCaptureJoin(stored.error, QStringLiteral("the body store reported no outcome")));
}

// The sink serves one capture of one request and shares ownership of the state, which therefore
// lives at least as long as the sink.
AcquisitionBodyCaptureSink::AcquisitionBodyCaptureSink(std::shared_ptr<CaptureState> state, quint64 captureId,
                                                       qint64 requestId)
    : m_state(std::move(state)), m_captureId(captureId), m_requestId(requestId)
{}

// Events of another capture or request are ignored, as is everything when there is no state.
bool AcquisitionBodyCaptureSink::belongs(const Event& event) const
{
    return m_state && event.captureId == m_captureId && event.requestId == m_requestId;
}

// Returns true only when chunks of this body can be stored. The entry it makes in activeBodies is
// what the later chunk, finish and one-piece calls look up.
bool AcquisitionBodyCaptureSink::captureStarted(const Event& event)
{
    // Exceptions are turned into a refusal so that none escapes into the caller that delivers the
    // events.
    try {
        if (!belongs(event))
            return false;
        const Store::BodyKey key = CaptureState::storeBodyKey(event);
        // A start has to stand at the beginning of its body; a non-zero sequence or offset would
        // mean that earlier bytes were missed.
        if (key.captureId.isEmpty() || event.sequence != 0 || event.offset != 0)
            return false;
        // Held until the entry is inserted, so two starts for one body cannot both pass the checks
        // below.
        QMutexLocker lock(&m_state->mutex);
        if (!m_state->accepting || !m_state->database)
            return false;
        const QString identity = CaptureState::bodyIdentity(key);
        if (m_state->activeBodies.contains(identity)) {
            // Two starts for one identity leave unclear whose bytes follow. The open body is ended
            // as a source error and the new one refused.
            m_state->finishActive(identity, WebEngineBodyCaptureSink::SourceError, 0, -1, false,
                                  QStringLiteral("duplicate body-capture start"));
            return false;
        }
        if (m_state->storingBodies.contains(identity))
            return false; // already handed to the store
        CaptureState::ActiveBody body;
        body.key = key;
        body.url = event.url;
        body.requestId = event.requestId;
        body.requestTimeUs = event.requestTimeUs;
        body.responseTimeUs = event.responseTimeUs;
        body.delivery = CaptureState::deliveryText(event.delivery);
        // The body is begun in the store with its first chunk, or handed over whole.
        if (m_state->database->trafficBodyStore()) {
            body.storageOpen = true;
        } else {
            // The entry is inserted although the start is refused, so that captureFinished() can
            // still record the body as a storage error instead of losing it.
            body.storageFailed = true;
            body.error = AcquisitionDatabase::UnavailableStoreMessage;
        }
        m_state->activeBodies.insert(identity, body);
        return body.storageOpen;
    } catch (...) {
        return false;
    }
}

// Stores one piece of an open body; an empty or oversized piece is refused. False also follows
// once storage of the body has failed, since pieces after a gap would be of no use.
bool AcquisitionBodyCaptureSink::captureChunk(const Event& event, const QByteArray& bytes)
{
    try {
        if (!belongs(event) || bytes.isEmpty() || bytes.size() > MaximumChunkBytes)
            return false;
        const Store::BodyKey key = CaptureState::storeBodyKey(event);
        if (key.captureId.isEmpty() || event.sequence < 0 || event.offset < 0)
            return false;
        QMutexLocker lock(&m_state->mutex);
        auto it = m_state->activeBodies.find(CaptureState::bodyIdentity(key));
        if (!m_state->accepting || it == m_state->activeBodies.end() || !it->storageOpen || it->storageFailed ||
            !m_state->database)
            return false;
        // A reference into the map, so the changes below stay with the body; it is valid because
        // the mutex is held and nothing is inserted or erased here.
        CaptureState::ActiveBody& body = it.value();
        // Beginning is delayed until the first chunk because a body delivered in one piece goes to
        // the store by storeWholeBody() and must not have been begun.
        if (!body.begun) {
            const Store::Result begun = m_state->database->beginRequestResponseBody(key, -1, body.delivery);
            body.committedSize = begun.committedSize;
            if (!begun.ok()) {
                body.storageFailed = true;
                body.error = begun.errorText.isEmpty() ? QStringLiteral("unable to begin captured body storage")
                                                       : begun.errorText;
                return false;
            }
            body.begun = true;
        }
        const Store::Result appended =
            m_state->database->appendRequestResponseBodyChunk(key, event.sequence, event.offset, bytes);
        // Taken before the result is tested, so a failed append still leaves the size that the
        // store reports as committed.
        body.committedSize = appended.committedSize;
        if (!appended.ok()) {
            // The failure sticks: later chunks are refused above, and finishActive() records a
            // storage error with this text.
            body.storageFailed = true;
            body.error = appended.errorText.isEmpty() ? QStringLiteral("unable to append captured body chunk")
                                                      : appended.errorText;
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

// Does not test whether bodies are still accepted: after stopAndFlush() the entry is gone, and
// finishActive() returns without doing anything.
void AcquisitionBodyCaptureSink::captureFinished(const Event& event, FinishStatus status, qint64 networkErrorCode,
                                                 quint64 deliveredBytes, bool complete, const QString& errorText)
{
    try {
        if (!belongs(event))
            return;
        const Store::BodyKey key = CaptureState::storeBodyKey(event);
        if (key.captureId.isEmpty())
            return;
        QString message = errorText;
        qint64 byteCount = qint64(deliveredBytes);
        // Sizes are signed further on. A count above 9223372036854775807 becomes -1 and the body
        // incomplete, instead of wrapping to some negative size.
        if (deliveredBytes > quint64(std::numeric_limits<qint64>::max())) {
            message = bodyCaptureJoin(errorText, QStringLiteral("captured body byte count exceeds qint64"));
            complete = false;
            byteCount = -1;
        }
        QMutexLocker lock(&m_state->mutex);
        m_state->finishActive(CaptureState::bodyIdentity(key), status, networkErrorCode, byteCount, complete, message);
    } catch (...) {
    }
}

// The last argument is the error used if chunks of this body were stored before, which contradicts
// a delivery in one piece.
void AcquisitionBodyCaptureSink::captureWholeBody(const Event& event, const QByteArray& bytes, const QByteArray& sha256)
{
    handOverInOnePiece(event, bytes, sha256, WebEngineBodyCaptureSink::Completed, true, QString(),
                       QStringLiteral("whole body delivered after its first chunks"));
}

// Passes complete as false, so the part received is stored and recorded as incomplete whatever the
// status says.
void AcquisitionBodyCaptureSink::captureEndedBody(const Event& event, const QByteArray& part, const QByteArray& sha256,
                                                  FinishStatus status, const QString& errorText)
{
    handOverInOnePiece(event, part, sha256, status, false, errorText,
                       QStringLiteral("ended body delivered after its first chunks"));
}

// Common path of whole and ended bodies. It needs an entry made by captureStarted() that has no
// chunk yet, and moves the body from activeBodies to the store's waiting list.
void AcquisitionBodyCaptureSink::handOverInOnePiece(const Event& event, const QByteArray& bytes,
                                                    const QByteArray& sha256, FinishStatus status, bool complete,
                                                    const QString& errorText, const QString& afterChunks)
{
    try {
        if (!belongs(event))
            return;
        const Store::BodyKey key = CaptureState::storeBodyKey(event);
        if (key.captureId.isEmpty())
            return;
        QMutexLocker lock(&m_state->mutex);
        const QString identity = CaptureState::bodyIdentity(key);
        auto it = m_state->activeBodies.find(identity);
        if (it == m_state->activeBodies.end() || !m_state->accepting)
            return;
        // Copied because the entry is erased before the handover uses it.
        const CaptureState::ActiveBody body = it.value();
        if (body.begun) {
            // Chunks and a body in one piece for one body cannot both be right.
            m_state->finishActive(identity, WebEngineBodyCaptureSink::SourceError, 0, -1, false, afterChunks);
            return;
        }
        if (!body.storageOpen || body.storageFailed || !m_state->database) {
            // Goes through finishActive() so that a reference is still recorded. If the database
            // went away after the start, 500 delivered bytes face 0 committed ones, and
            // recordBodyReference() makes that a storage error.
            m_state->finishActive(identity, status, 0, bytes.size(), complete, errorText);
            return;
        }
        // Both steps happen under one lock, so a repeated start finds the identity in one map or
        // the other and is refused.
        m_state->activeBodies.erase(it);
        m_state->handOver(body, bytes, sha256, status, bytes.size(),
                          complete ? Store::State::Complete : Store::State::Incomplete, errorText);
    } catch (...) {
    }
}

AcquisitionBodyChunkReader::AcquisitionBodyChunkReader(QSharedPointer<AcquisitionDatabase> database)
    : m_database(std::move(database))
{}

// Translates the recorder's key into the store's. Every field has to be carried over, since
// redirects and retries of one capture differ only in the index and the attempt.
RequestResponseBodyStore::BodyKey AcquisitionBodyChunkReader::storeKey(const HarRecorder::BodyKey& key)
{
    Store::BodyKey storeKey;
    storeKey.captureId = key.captureId;
    storeKey.direction =
        key.direction == HarRecorder::BodyDirection::Request ? Store::Direction::Request : Store::Direction::Response;
    storeKey.redirectIndex = key.redirectIndex;
    storeKey.attempt = key.attempt;
    return storeKey;
}

HarRecorder::BodyChunk AcquisitionBodyChunkReader::readChunk(const HarRecorder::BodyKey& key, qint64 offset,
                                                             qint64 maxLength)
{
    HarRecorder::BodyChunk chunk;
    // Set before anything can fail, so an error chunk still tells which offset was asked for.
    chunk.offset = offset;
    if (!m_database) {
        chunk.error = QStringLiteral("acquisition database is unavailable");
        return chunk;
    }
    // A length of zero or less becomes 1, so a read asks for at least one byte; larger requests
    // are cut to MaximumChunkBytes and the caller has to continue from the next offset.
    const qint64 count = maxLength <= 0 ? 1 : qMin<qint64>(maxLength, WebEngineBodyCaptureSink::MaximumChunkBytes);
    const Store::ReadChunkResult read = m_database->readRequestResponseBodyChunk(storeKey(key), offset, count);
    if (!read.result.ok()) {
        chunk.error =
            read.result.errorText.isEmpty() ? QStringLiteral("unable to read captured body") : read.result.errorText;
        return chunk;
    }
    chunk.offset = read.offset;
    chunk.data = read.data;
    chunk.finished = read.endOfBody;
    return chunk;
}

// Streams a body to the consumer and closes with one extra chunk without data, which says whether
// the body ended or the read failed. Without a store the base class does the reading.
void AcquisitionBodyChunkReader::readBody(const HarRecorder::BodyKey& key, qint64 maxLength,
                                          const ChunkConsumer& consumer)
{
    const std::shared_ptr<Store> store = m_database ? m_database->trafficBodyStore() : nullptr;
    if (!store) {
        HarRecorder::BodyChunkReader::readBody(key, maxLength, consumer);
        return;
    }
    // The stored chunks are at most MaximumChunkBytes each; a larger one is
    // handed on whole, so that the consumer sees it.
    qint64 next = 0;
    // Separates a consumer that asked to stop from a store that failed, since both end the stream
    // early.
    bool stopped = false;
    const Store::Result result = store->streamBody(storeKey(key), [&](qint64, qint64 offset, QByteArrayView bytes) {
        HarRecorder::BodyChunk chunk;
        chunk.offset = offset;
        chunk.data = bytes.toByteArray();
        // Remembers where the next byte would be: after chunks of 65536 and 100 bytes it is 65636,
        // the offset of the closing chunk.
        next = offset + bytes.size();
        stopped = !consumer(chunk);
        return !stopped;
    });
    // A consumer that returned false is not called again.
    if (stopped)
        return;
    HarRecorder::BodyChunk last;
    last.offset = next;
    // Either the error or the finished mark is set, never both. For an empty body the consumer
    // gets just this chunk, with offset 0.
    if (!result.ok())
        last.error = result.errorText.isEmpty() ? QStringLiteral("unable to read captured body") : result.errorText;
    else
        last.finished = true;
    consumer(last);
}

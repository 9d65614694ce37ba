/*
 * Moves the bodies of one request from the capture callbacks into a weakly held store. An accepted
 * captureStarted leaves an entry in m_active and writes nothing; captureChunk opens the body in
 * the store with its first chunk and appends, and captureFinished, captureWholeBody or
 * captureEndedBody removes the entry and settles the outcome. Without such an entry these calls
 * leave the store as it is. m_mutex guards the table and stays locked during the store calls, so a
 * store that called back into these methods on the same thread would deadlock.
 */
#include "browser/webengine/WebEngineBodyStoreSink.h"

#include <limits>

using Store = RequestResponseBodyStore;

WebEngineBodyStoreSink::WebEngineBodyStoreSink(std::weak_ptr<RequestResponseBodyStore> store, quint64 captureId,
                                               qint64 requestId)
    : m_store(std::move(store)), m_captureId(captureId), m_requestId(requestId)
{}

Store::BodyKey WebEngineBodyStoreSink::storeBodyKey(const Event& event)
{
    Store::BodyKey key;
    key.direction = event.direction ? Store::Direction::Response : Store::Direction::Request;
    // An event that fails this test leaves key.captureId empty, which the capture methods take as
    // the sign to refuse or ignore it. Capture id 42 with redirect index 1 and attempt 0 gives
    // "42", 1 and 0.
    if (event.captureId != 0 && event.redirectIndex >= 0 && event.attempt >= 0) {
        key.captureId = QString::number(event.captureId);
        key.redirectIndex = event.redirectIndex;
        key.attempt = event.attempt;
    }
    return key;
}

QString WebEngineBodyStoreSink::deliveryText(quint8 delivery)
{
    switch (delivery) {
    case DeliveryUpload:
        return QStringLiteral("upload");
    case DeliveryClient:
        return QStringLiteral("client");
    case DeliveryReadAndDiscard:
        return QStringLiteral("read-and-discard");
    default:
        return QStringLiteral("unknown");
    }
}

QString WebEngineBodyStoreSink::finishStatusName(FinishStatus status)
{
    switch (status) {
    case WebEngineBodyCaptureSink::NetworkError:
        return QStringLiteral("network error");
    case WebEngineBodyCaptureSink::SourceError:
        return QStringLiteral("source error");
    case WebEngineBodyCaptureSink::ConsumerClosed:
        return QStringLiteral("consumer closed");
    case WebEngineBodyCaptureSink::Aborted:
        return QStringLiteral("aborted");
    case WebEngineBodyCaptureSink::CaptureStopped:
        return QStringLiteral("capture stopped");
    // Completed and CompletedUnqualified land here too; captureFinished asks for a name only from
    // NetworkError upwards.
    default:
        return QStringLiteral("unknown");
    }
}

bool WebEngineBodyStoreSink::belongs(const Event& event) const
{
    return event.captureId == m_captureId && event.requestId == m_requestId;
}

QString WebEngineBodyStoreSink::identity(const Store::BodyKey& key)
{
    // The separators keep neighbouring numbers apart: redirect index 1 with attempt 11 and index
    // 11 with attempt 1 would otherwise both end in "111".
    return QStringLiteral("%1\x1f%2\x1f%3\x1f%4")
        .arg(key.captureId)
        .arg(static_cast<int>(key.direction))
        .arg(key.redirectIndex)
        .arg(key.attempt);
}

bool WebEngineBodyStoreSink::captureStarted(const Event& event)
{
    const Store::BodyKey key = storeBodyKey(event);
    // The expired() test is just an early refusal. The store can still go away afterwards, so the
    // later methods lock the weak pointer again.
    if (!belongs(event) || key.captureId.isEmpty() || event.sequence != 0 || event.offset != 0 || m_store.expired())
        return false;
    QMutexLocker lock(&m_mutex);
    const QString id = identity(key);
    if (m_active.contains(id))
        return false; // a second start for one body
    Active active;
    active.key = key;
    active.delivery = deliveryText(event.delivery);
    m_active.insert(id, active);
    return true;
}

bool WebEngineBodyStoreSink::captureChunk(const Event& event, const QByteArray& bytes)
{
    const Store::BodyKey key = storeBodyKey(event);
    // A chunk of 65536 bytes passes, one of 65537 is refused. Refusals before the store is reached
    // do not mark the body as failed.
    if (!belongs(event) || key.captureId.isEmpty() || bytes.isEmpty() || bytes.size() > MaximumChunkBytes)
        return false;
    QMutexLocker lock(&m_mutex);
    auto active = m_active.find(identity(key));
    const std::shared_ptr<Store> store = m_store.lock();
    if (active == m_active.end() || active->failed || !store)
        return false;
    Store::Result result;
    // The body is opened this late so that one that ends without bytes never needs beginBody and
    // can go through storeWholeBody instead.
    if (!active->begun) {
        result = store->beginBody(key, -1, active->delivery);
        active->begun = result.ok();
    }
    if (result.ok())
        result = store->appendChunk(key, event.sequence, event.offset, bytes);
    // A store error is final for this body: further chunks are refused, and the entry stays in
    // m_active to carry the error text to captureFinished.
    if (!result.ok()) {
        active->failed = true;
        active->error =
            result.errorText.isEmpty() ? QStringLiteral("unable to append captured body chunk") : result.errorText;
    }
    return result.ok();
}

void WebEngineBodyStoreSink::captureFinished(const Event& event, FinishStatus status, qint64 networkErrorCode,
                                             quint64 deliveredBytes, bool complete, const QString& errorText)
{
    const Store::BodyKey key = storeBodyKey(event);
    if (!belongs(event) || key.captureId.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    // Taking the entry out makes a second finish harmless: it gets a default Active, whose key has
    // an empty capture id, and returns below.
    const Active active = m_active.take(identity(key));
    const std::shared_ptr<Store> store = m_store.lock();
    if (active.key.captureId.isEmpty() || !store)
        return;
    QString message = errorText;
    qint64 size = qint64(deliveredBytes);
    if (deliveredBytes > quint64(std::numeric_limits<qint64>::max())) {
        const QString overflow = QStringLiteral("captured body byte count exceeds qint64");
        message = message.isEmpty() ? overflow : QStringLiteral("%1; %2").arg(message, overflow);
        complete = false;
        size = -1;
    }
    // The store's own error comes before the caller's message. With neither, the text is built
    // from the status, so Aborted with code 0 gives "aborted (network error 0)".
    QString error = !active.error.isEmpty() ? active.error : message;
    if (error.isEmpty() && status >= NetworkError)
        error = QStringLiteral("%1 (network error %2)").arg(finishStatusName(status)).arg(networkErrorCode);
    const bool completed = (status == Completed || status == CompletedUnqualified) && complete && size >= 0;
    // A failed append outranks the reported status: even Completed with complete set ends as
    // StorageError.
    Store::State state = active.failed ? Store::State::StorageError
                         : completed   ? Store::State::Complete
                                       : Store::State::Incomplete;
    if (!active.begun && state == Store::State::Complete && size != 0) {
        // The engine says it delivered bytes that never came here.
        state = Store::State::Incomplete;
        error = QStringLiteral("the body's bytes did not reach the store");
    }
    // begun is false for a body without bytes and also when beginBody itself failed. There is then
    // no open body to finish, so an empty one is stored with the state and error worked out above.
    if (active.begun)
        store->finishBody(key, state, state == Store::State::Complete ? size : -1, QByteArray(), error);
    else
        store->storeWholeBody(key, active.delivery, QByteArray(), QByteArray(), state, error);
}

void WebEngineBodyStoreSink::captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256)
{
    storeInOnePiece(event, body, sha256, Store::State::Complete, QString());
}

// The state is Incomplete whatever the status, which is not passed on; errorText alone tells the
// store why the body ended.
void WebEngineBodyStoreSink::captureEndedBody(const Event& event, const QByteArray& part, const QByteArray& sha256,
                                              FinishStatus, const QString& errorText)
{
    storeInOnePiece(event, part, sha256, Store::State::Incomplete, errorText);
}

void WebEngineBodyStoreSink::storeInOnePiece(const Event& event, const QByteArray& bytes, const QByteArray& sha256,
                                             Store::State state, const QString& errorText)
{
    const Store::BodyKey key = storeBodyKey(event);
    if (!belongs(event) || key.captureId.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    // The entry supplies the delivery text and proves that a start was accepted. Removing it means
    // that a later finish for the same body does nothing.
    const Active active = m_active.take(identity(key));
    const std::shared_ptr<Store> store = m_store.lock();
    if (active.key.captureId.isEmpty() || !store)
        return;
    store->storeWholeBody(key, active.delivery, bytes, sha256, state, errorText);
}

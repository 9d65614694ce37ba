// The body side of the HAR recorder: references to bodies finished in the
// store, checked, accounted once and attached to their entries or parked until
// their entry or response arrives.

#include "browser/network/HarRecorder.h"
#include "browser/network/HarRecorderPrivate.h"

#include <QMutexLocker>
#include <QRegularExpression>

#include <limits>

namespace {

// Compiled on first use and then shared by later calls. The digest must be 64 hexadecimal digits,
// in either case.
const QRegularExpression& harDigestExpression()
{
    static const QRegularExpression expression(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return expression;
}

} // namespace

// Stands for a response known to have no content: complete, with a total of zero and no capture
// ID.
HarRecorder::BodyReference HarRecorder::Private::emptyResponseReference()
{
    BodyReference body;
    body.direction = BodyDirection::Response;
    body.totalSize = 0;
    body.state = BodyCaptureState::Complete;
    return body;
}

// Checks a reference without changing any recorder state. Unlike accountBody, it accepts a null
// error pointer.
bool HarRecorder::Private::validateBody(const BodyReference& body, BodyDirection expected, QString* error) const
{
    const QString name = harBodyDirectionName(expected);
    QString message;
    // The first failing test supplies the message. A total of -1 is allowed and skips the size
    // comparisons. With 300 bytes captured, a total of 200 is always refused, while a total of 500
    // is refused only for a Complete body.
    if (body.direction != expected)
        message = QStringLiteral("The %1 body reference has the wrong direction.").arg(name);
    else if (body.redirectIndex < 0 || body.attempt < 0 || body.capturedSize < 0 || body.totalSize < -1)
        message = QStringLiteral("The %1 body reference contains a negative identity or size.").arg(name);
    else if (body.direction == BodyDirection::Response && body.attempt != 0)
        message = QStringLiteral("A response body reference has a non-zero attempt. Chromium provides exactly one "
                                 "response segment per redirect index.");
    else if (body.capturedSize != 0 && body.captureId.trimmed().isEmpty())
        message = QStringLiteral("A non-empty %1 body reference has no capture ID.").arg(name);
    else if (body.totalSize >= 0 && body.totalSize < body.capturedSize)
        message = QStringLiteral("The %1 body total size is smaller than its captured size.").arg(name);
    else if (body.totalSize >= 0 && body.state == BodyCaptureState::Complete && body.totalSize != body.capturedSize)
        message = QStringLiteral("A complete %1 body has inconsistent total and captured sizes.").arg(name);
    else if (!body.sha256.isEmpty() && !harDigestExpression().match(body.sha256).hasMatch())
        message = QStringLiteral("The %1 body reference contains an invalid SHA-256 value.").arg(name);
    if (message.isEmpty())
        return true;
    if (error)
        *error = message;
    return false;
}

// Adds a body to the statistics once, using its key to recognise repeats. The error pointer is
// written without a test and must not be null.
bool HarRecorder::Private::accountBody(const BodyReference& body, const QString& fallback, QString* error)
{
    // The attempt is part of the key, so a second attempt of one request counts as a separate
    // body. Without a capture ID, the caller's fallback text, built from the request ID, keeps
    // bodies of different requests apart.
    QString key = bodyPrefix(body) + QLatin1Char('|') + QString::number(body.attempt);
    if (body.captureId.isEmpty())
        key += QStringLiteral("|legacy:") + fallback;
    if (accountedBodyKeys.contains(key)) {
        *error = QStringLiteral("A duplicate body completion was received for %1.").arg(key);
        return false;
    }
    accountedBodyKeys.insert(key);
    const bool request = body.direction == BodyDirection::Request;
    qint64& bytes = request ? stats.requestBodyBytes : stats.responseBodyBytes;
    // Compares against the remaining room instead of adding first, because signed overflow is
    // undefined. The negative test comes first so that the subtraction cannot overflow either.
    if (body.capturedSize < 0 || bytes > std::numeric_limits<qint64>::max() - body.capturedSize) {
        *error = QStringLiteral("Captured body statistics exceeded the supported 64-bit range.");
        return false;
    }
    bytes += body.capturedSize;
    ++(request ? stats.requestBodies : stats.responseBodies);
    switch (body.state) {
    case BodyCaptureState::Complete:
        ++(request ? stats.completeRequestBodies : stats.completeResponseBodies);
        break;
    case BodyCaptureState::Incomplete:
        ++(request ? stats.incompleteRequestBodies : stats.incompleteResponseBodies);
        break;
    // Any state other than Complete and Incomplete is counted as a storage error.
    default:
        ++(request ? stats.storageErrorRequestBodies : stats.storageErrorResponseBodies);
        break;
    }
    return true;
}

// Recomputes the incomplete flag of an entry whose bodies changed after it finished. The statistic
// moves only when the flag flips, so repeated calls do not count an entry twice.
void HarRecorder::Private::reassessFinishedEntry(Entry& entry)
{
    // A missing body does not make an entry incomplete; only one that is present in another state
    // does.
    const auto completeOrAbsent = [](const std::optional<BodyReference>& body) {
        return !body || body->state == BodyCaptureState::Complete;
    };
    const bool complete = !entry.forcedIncomplete && entry.hasResponse && completeOrAbsent(entry.requestBody) &&
                          completeOrAbsent(entry.responseBody);
    if (entry.incomplete && complete) {
        entry.incomplete = false;
        --stats.incompleteEntries;
    } else if (!entry.incomplete && !complete) {
        entry.incomplete = true;
        ++stats.incompleteEntries;
    }
}

// Attaches a request body to its entry or parks it. It takes no lock itself: the public method of
// the same name holds the mutex around the call.
bool HarRecorder::Private::recordRequestBody(quint64 requestId, const BodyReference& body)
{
    if (!acceptsRecording())
        return false;
    QString error;
    // Validation runs first, and a body that fails it never reaches the statistics. Either failure
    // is kept in integrityError.
    if (!validateBody(body, BodyDirection::Request, &error) ||
        !accountBody(body, QStringLiteral("request:%1").arg(requestId), &error)) {
        integrityError = error;
        return false;
    }
    // The entry active under the request ID alone, or null when there is none.
    const EntryPointer legacy = activeByChain.value(chainId(QString(), requestId));
    // Without a capture ID the request ID is the only link, so the body goes to the active entry
    // or is rejected; it is never parked.
    if (body.captureId.isEmpty()) {
        if (!legacy) {
            ++stats.rejectedCalls;
            return false;
        }
        selectLatest(legacy->requestBody, body);
        return true;
    }
    const QString prefix = bodyPrefix(body);
    if (const EntryPointer entry = entriesByRequestBodyPrefix.value(prefix)) {
        selectLatest(entry->requestBody, body);
        // An entry still in progress is left alone here; only a finished one needs its incomplete
        // flag brought up to date.
        if (entry->finished)
            reassessFinishedEntry(*entry);
        return true;
    }
    // The request ID alone does not tell redirect hops apart, so the segment must agree: a body
    // with redirect index 1 is not attached to an entry at segment 0.
    if (legacy && legacy->segment == body.redirectIndex) {
        selectLatest(legacy->requestBody, body);
        return true;
    }
    // No entry claims the body yet. Parked bodies are grouped by prefix and then by attempt, so
    // several attempts can wait side by side.
    pendingRequestBodies[prefix].insert(body.attempt, body);
    return true;
}

// Tries the body prefix first, then the request ID with both times, and parks the body only while
// its request is still active. A match also finishes the entry, which a request body does not do.
bool HarRecorder::Private::recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs,
                                              const BodyReference& body)
{
    if (!acceptsRecording())
        return false;
    QString error;
    if (!validateBody(body, BodyDirection::Response, &error) ||
        !accountBody(body, QStringLiteral("response:%1:%2:%3").arg(requestId).arg(requestTimeUs).arg(responseTimeUs),
                     &error)) {
        integrityError = error;
        return false;
    }
    // Anything but a complete body is passed to finishEntry as forced.
    const bool forced = body.state != BodyCaptureState::Complete;
    const QString prefix = bodyPrefix(body);
    if (const EntryPointer entry = entriesByResponseBodyPrefix.value(prefix)) {
        selectLatest(entry->responseBody, body);
        finishEntry(entry, forced, entry->response.responseFlag);
        return true;
    }
    const HarResponseKey key{requestId, requestTimeUs, responseTimeUs};
    const EntryPointer waiting = entriesAwaitingResponseBody.value(key);
    // The segment is compared as well, so a body from another redirect hop is not attached even
    // when the ID and times match.
    if (waiting && waiting->segment == body.redirectIndex) {
        selectLatest(waiting->responseBody, body);
        finishEntry(waiting, forced, waiting->response.responseFlag);
        return true;
    }
    // The chain may be registered under the request ID or under the capture ID, so both forms are
    // tried before the body is turned away.
    const bool requestActive = activeByChain.contains(chainId(QString(), requestId)) ||
                               (!body.captureId.isEmpty() && activeByChain.contains(chainId(body.captureId, 0)));
    if (!requestActive) {
        ++stats.rejectedCalls;
        return false;
    }
    // Parked under both the prefix and the ID with its times, the same two identities that the
    // lookups above use.
    pendingResponseBodies[prefix].insert(body.attempt, body);
    pendingResponseBodiesByKey.insert(key, body);
    ++stats.parkedResponseBodies;
    return true;
}

// Handles the callback that carries bytes rather than a reference. Only an empty body is accepted,
// and it is not passed through accountBody, so the body counters stay unchanged.
bool HarRecorder::Private::recordEmptyResponseBody(const HarResponseKey& key, const QByteArray& data)
{
    if (!acceptsRecording())
        return false;
    if (!data.isEmpty()) {
        integrityError =
            QStringLiteral("A non-empty response body reached the legacy in-memory HAR callback. Configure the ordered "
                           "acquisition-database BodyReference pipeline before finalizing HAR.");
        return false;
    }
    // If no entry is waiting yet, only the key is remembered, since an empty body has nothing else
    // to keep.
    if (const EntryPointer entry = entriesAwaitingResponseBody.value(key)) {
        entry->responseBody = emptyResponseReference();
        finishEntry(entry, false, entry->response.responseFlag);
    } else {
        emptyResponseBodyKeys.insert(key);
        ++stats.parkedResponseBodies;
    }
    return true;
}

bool HarRecorder::recordRequestBody(quint64 requestId, const BodyReference& body)
{
    QMutexLocker lock(&d->mutex);
    return d->recordRequestBody(requestId, body);
}

bool HarRecorder::recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs,
                                     const BodyReference& body)
{
    QMutexLocker lock(&d->mutex);
    return d->recordResponseBody(requestId, requestTimeUs, responseTimeUs, body);
}

// Empty data is accepted without effect, whatever the request ID. Content is refused and recorded
// as an integrity error.
bool HarRecorder::appendRequestBody(quint64, const QByteArray& data)
{
    QMutexLocker lock(&d->mutex);
    if (!d->acceptsRecording())
        return false;
    if (data.isEmpty())
        return true;
    d->integrityError =
        QStringLiteral("A non-empty request body reached the legacy in-memory HAR callback. Configure the ordered "
                       "acquisition-database BodyReference pipeline before finalizing HAR.");
    return false;
}

// Builds a reference with no capture ID, so it can only go to the entry active under this request
// ID. A second call for the same request gives the same accounting key and is refused as a
// duplicate.
bool HarRecorder::finishRequestBody(quint64 requestId, bool complete, const QString& errorText)
{
    BodyReference body;
    body.direction = BodyDirection::Request;
    body.error = errorText;
    body.state = complete ? BodyCaptureState::Complete : BodyCaptureState::Incomplete;
    // A complete body is declared empty; for an incomplete one the total is left unknown.
    body.totalSize = complete ? 0 : -1;
    // Takes the mutex itself. Locking it here as well would deadlock, as QMutex is not recursive.
    return recordRequestBody(requestId, body);
}

bool HarRecorder::recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs,
                                     const QByteArray& data)
{
    QMutexLocker lock(&d->mutex);
    return d->recordEmptyResponseBody({requestId, requestTimeUs, responseTimeUs}, data);
}

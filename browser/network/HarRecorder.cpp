/*
 * Pairs requests, responses and bodies into entries through hash indexes, and moves each entry to
 * finishedEntries once its fate is decided. The public methods take the mutex and hand over to
 * Private, whose methods expect it held. A request opens an entry under its chain. The response
 * takes it off the chain and either finishes it with a body already parked or leaves it waiting in
 * the response body indexes. finishOutstandingEntries closes by force what still waits, and
 * applyDownloadAnswers then judges finished entries again, so it has to come after.
 */
#include "browser/network/HarRecorder.h"

#include "browser/network/HarRecorderPrivate.h"

#include <QDateTime>
#include <QHashFunctions>
#include <QMutexLocker>

#include <algorithm>

HarRecorder::BodyChunkReader::~BodyChunkReader() = default;

// The loop has no end of its own: the consumer must answer false on a finished chunk or on one
// with an error, or the same place is read again and again.
void HarRecorder::BodyChunkReader::readBody(const BodyKey& key, qint64 maxLength, const ChunkConsumer& consumer)
{
    for (qint64 offset = 0;;) {
        const BodyChunk chunk = readChunk(key, offset, maxLength);
        if (!consumer(chunk))
            return;
        // The next read follows from what the chunk says it holds, not from maxLength: a chunk at
        // offset 4096 with 1000 bytes leads to 5096.
        offset = chunk.offset + chunk.data.size();
    }
}

QString harBodyDirectionName(HarRecorder::BodyDirection direction)
{
    return direction == HarRecorder::BodyDirection::Request ? QStringLiteral("request") : QStringLiteral("response");
}

QString harBodyStateName(HarRecorder::BodyCaptureState state)
{
    switch (state) {
    case HarRecorder::BodyCaptureState::Complete:
        return QStringLiteral("complete");
    case HarRecorder::BodyCaptureState::Incomplete:
        return QStringLiteral("incomplete");
    // StorageError lands here, and so would a number cast to the enum that names no state.
    default:
        return QStringLiteral("storage-error");
    }
}

// Hashes the same three fields that operator== compares, so equal keys get equal hashes; a field
// added to one must be added to the other.
size_t qHash(const HarResponseKey& key, size_t seed)
{
    return qHashMulti(seed, key.requestId, key.requestTimeUs, key.responseTimeUs);
}

HarRecorder::Private::Private(const QString& outputPath, const QString& creatorName, const QString& creatorVersion)
    : outputPath(outputPath), creatorName(creatorName), creatorVersion(creatorVersion)
{}

// Has a side effect: a refusal raises rejectedCalls, so a recording call should ask once, or it is
// counted twice.
bool HarRecorder::Private::acceptsRecording()
{
    if (!stopped && !finalized)
        return true;
    ++stats.rejectedCalls;
    return false;
}

// The two prefixes keep the id spaces apart: capture id "7" gives "capture:7", while request id 7
// without a capture id gives "legacy-request:7". With a capture id the request id plays no part.
QString HarRecorder::Private::chainId(const QString& captureId, quint64 requestId)
{
    return captureId.isEmpty() ? QStringLiteral("legacy-request:%1").arg(requestId)
                               : QStringLiteral("capture:%1").arg(captureId);
}

// For example "abc|response|0". The attempt is left out on purpose of the key, so that all
// attempts at one body share a prefix and the latest can be chosen among them.
QString HarRecorder::Private::bodyPrefix(const QString& captureId, BodyDirection direction, qint64 redirectIndex)
{
    return QStringLiteral("%1|%2|%3").arg(captureId, harBodyDirectionName(direction)).arg(redirectIndex);
}

QString HarRecorder::Private::bodyPrefix(const BodyReference& body)
{
    return bodyPrefix(body.captureId, body.direction, body.redirectIndex);
}

// Uses the entry's segment, not the request's redirectIndex, which stays -1 for a request without
// a capture id.
QString HarRecorder::Private::entryBodyPrefix(const Entry& entry, BodyDirection direction)
{
    return bodyPrefix(entry.request.captureId, direction, entry.segment);
}

HarResponseKey HarRecorder::Private::responseKey(const Entry& entry)
{
    return {entry.response.requestId, entry.response.requestTimeUs, entry.response.responseTimeUs};
}

// Builds and counts the entry but puts it in no index; the caller either makes it active or
// finishes it.
HarRecorder::Private::EntryPointer HarRecorder::Private::createEntry(const RequestMetadata& request)
{
    auto entry = std::make_shared<Entry>();
    entry->request = request;
    if (entry->request.startedMs <= 0)
        entry->request.startedMs = QDateTime::currentMSecsSinceEpoch();
    entry->sequence = nextSequence++;
    // A redirect index is trusted only together with a capture id. Otherwise the segment is
    // counted per chain: the first request with id 5 gets 0, the next one 1.
    if (!request.captureId.isEmpty() && request.redirectIndex >= 0) {
        entry->segment = request.redirectIndex;
    } else {
        const QString chain = chainId(request.captureId, request.requestId);
        entry->segment = nextSegmentByChain.value(chain, 0);
        nextSegmentByChain.insert(chain, entry->segment + 1);
    }
    ++stats.entriesCreated;
    return entry;
}

// False does not mean that nothing was kept: requests on an ambiguous chain are refused, yet each
// leaves a finished, incomplete entry.
bool HarRecorder::Private::recordRequest(const RequestMetadata& request)
{
    if (!acceptsRecording())
        return false;
    if (!request.captureId.isEmpty() && request.redirectIndex < 0) {
        integrityError = QStringLiteral("Canonical request metadata has no redirect index.");
        return false;
    }
    const QString scheme = request.url.scheme();
    if (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
        scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        ++stats.nonHttpRequestsIgnored;
        return false;
    }
    const QString chain = chainId(request.captureId, request.requestId);
    // The chain is already marked, so this request gets its own incomplete entry and never becomes
    // active. The duplicate counters are not raised again.
    if (ambiguousChains.contains(chain)) {
        const EntryPointer entry = createEntry(request);
        entry->correlationAmbiguous = true;
        finishEntry(entry, true, false);
        return false;
    }
    if (const EntryPointer held = activeByChain.value(chain)) {
        // A second request before the first one's response: neither can be paired.
        ++stats.duplicateChainRequests;
        ++stats.ambiguousCorrelations;
        held->correlationAmbiguous = true;
        finishEntry(held, true, false);
        // With the held entry off the chain and the new one never put on it, a later response
        // finds no active entry and is rejected instead of being paired by guesswork.
        ambiguousChains.insert(chain);
        const EntryPointer entry = createEntry(request);
        entry->correlationAmbiguous = true;
        finishEntry(entry, true, false);
        return false;
    }
    const EntryPointer entry = createEntry(request);
    activeByChain.insert(chain, entry);
    const QString prefix = entryBodyPrefix(*entry, BodyDirection::Request);
    // This index outlives the entry's end: removeEntryIndexes leaves it alone, so a request body
    // that comes late can still find its finished entry.
    entriesByRequestBodyPrefix.insert(prefix, entry);
    if (std::optional<BodyReference> parked = takeLatestPending(pendingRequestBodies, prefix))
        entry->requestBody = parked;
    return true;
}

// Looks for a body that arrived before the response, first by prefix, then by response key, then
// among the empty bodies. If none is there, the entry waits in two indexes.
bool HarRecorder::Private::recordResponse(const ResponseMetadata& response)
{
    if (!acceptsRecording())
        return false;
    const QString chain = chainId(response.captureId, response.requestId);
    const EntryPointer entry = activeByChain.value(chain);
    if (!entry) {
        ++stats.rejectedCalls;
        return false;
    }
    // The response is not stored, so the entry ends without one. finishEntry also takes it off the
    // chain.
    if (!response.captureId.isEmpty() && (response.redirectIndex < 0 || response.redirectIndex != entry->segment)) {
        integrityError = QStringLiteral("Response metadata redirect index does not match its request segment.");
        finishEntry(entry, true, response.responseFlag);
        return false;
    }
    // Frees the chain before the body is known, so that the request of the next redirect can open
    // its entry without being taken for a duplicate.
    activeByChain.remove(chain);
    if (entry->hasResponse) {
        ++stats.rejectedCalls;
        return false;
    }
    entry->response = response;
    entry->hasResponse = true;
    ++stats.responsesRecorded;
    // Built from the response just stored in the entry, so it must come after that assignment.
    const HarResponseKey key = responseKey(*entry);
    const QString prefix = entryBodyPrefix(*entry, BodyDirection::Response);

    if (std::optional<BodyReference> parked = takeLatestPending(pendingResponseBodies, prefix)) {
        // A body taken from one parked index is removed from the other too; left there, it could
        // be matched a second time.
        pendingResponseBodiesByKey.remove(key);
        entry->responseBody = parked;
        finishEntry(entry, parked->state != BodyCaptureState::Complete, response.responseFlag);
        return true;
    }
    // Finds a body whose prefix differs from the entry's, since this key does not depend on the
    // capture id. The body's own prefix is therefore used to clear the other index.
    if (pendingResponseBodiesByKey.contains(key)) {
        const BodyReference parked = pendingResponseBodiesByKey.take(key);
        pendingResponseBodies.remove(bodyPrefix(parked));
        entry->responseBody = parked;
        finishEntry(entry, parked.state != BodyCaptureState::Complete, response.responseFlag);
        return true;
    }
    if (emptyResponseBodyKeys.remove(key)) {
        entry->responseBody = emptyResponseReference();
        // Not forced: the entry is complete unless its request body is known to be partial or
        // failed.
        finishEntry(entry, false, response.responseFlag);
        return true;
    }
    entriesByResponseBodyPrefix.insert(prefix, entry);
    entriesAwaitingResponseBody.insert(key, entry);
    return true;
}

void HarRecorder::Private::selectLatest(std::optional<BodyReference>& held, const BodyReference& incoming)
{
    if (!held || incoming.attempt >= held->attempt)
        held = incoming;
}

// Removes the whole prefix and answers its highest attempt, as QMap sorts by key: of attempts 0, 1
// and 3 it gives 3 and drops the others.
std::optional<HarRecorder::BodyReference> HarRecorder::Private::takeLatestPending(PendingBodies& pending,
                                                                                  const QString& prefix)
{
    auto it = pending.find(prefix);
    if (it == pending.end())
        return std::nullopt;
    // Copied before the erase, which makes the iterator invalid.
    const QMap<qint64, BodyReference> byAttempt = *it;
    pending.erase(it);
    if (byAttempt.isEmpty())
        return std::nullopt;
    return byAttempt.last();
}

// The first call decides; later ones return at once, so an entry is listed and counted once. A
// missing body does not by itself make an unforced entry incomplete.
void HarRecorder::Private::finishEntry(const EntryPointer& entry, bool force, bool responseFlag)
{
    if (entry->finished)
        return;
    if (force || !entry->hasResponse) {
        // Keeps a forced end apart from one judged by its bodies: a recorded response with a
        // partial request body gives incomplete but not forcedIncomplete.
        entry->forcedIncomplete = true;
        entry->incomplete = true;
    } else {
        entry->forcedIncomplete = false;
        entry->incomplete = (entry->requestBody && entry->requestBody->state != BodyCaptureState::Complete) ||
                            (entry->responseBody && entry->responseBody->state != BodyCaptureState::Complete);
    }
    entry->finished = true;
    // The entry argument must be the caller's own pointer, not a reference into one of these
    // indexes, since the removal would destroy it before the append below.
    removeEntryIndexes(entry);
    finishedEntries.append(entry);
    ++stats.entriesFinished;
    if (responseFlag)
        ++stats.flaggedEntriesFinished;
    if (entry->incomplete)
        ++stats.incompleteEntries;
}

void HarRecorder::Private::removeEntryIndexes(const EntryPointer& entry)
{
    const QString prefix = entryBodyPrefix(*entry, BodyDirection::Response);
    // Entries without a capture id can share a prefix such as "|response|0", so the slot is
    // cleared only if it still holds this entry.
    if (entriesByResponseBodyPrefix.value(prefix) == entry)
        entriesByResponseBodyPrefix.remove(prefix);
    if (entry->hasResponse)
        entriesAwaitingResponseBody.remove(responseKey(*entry));
    const QString chain = chainId(entry->request.captureId, entry->request.requestId);
    if (activeByChain.value(chain) == entry)
        activeByChain.remove(chain);
}

// Closes the recording state in a fixed order: collect the open entries, take over errors from
// parked bodies, count what stayed unmatched, then finish the entries.
void HarRecorder::Private::finishOutstandingEntries()
{
    QList<EntryPointer> outstanding;
    QSet<const Entry*> seen;
    const auto collect = [&](const QHash<QString, EntryPointer>& index) {
        for (const EntryPointer& entry : index) {
            if (!seen.contains(entry.get())) {
                seen.insert(entry.get());
                outstanding.append(entry);
            }
        }
    };
    // The chain index holds entries still without a response, the prefix index those waiting for a
    // body; the set guards against listing one twice.
    collect(activeByChain);
    collect(entriesByResponseBodyPrefix);
    // A load that ended without a response parked its body's end, which
    // carries the engine's error: that error is the entry's.
    for (const EntryPointer& entry : std::as_const(outstanding)) {
        if (entry->hasResponse)
            continue;
        const QString prefix = entryBodyPrefix(*entry, BodyDirection::Response);
        const QMap<qint64, BodyReference> parked = pendingResponseBodies.value(prefix);
        // Only the highest attempt is looked at. A complete body without a response stays parked
        // and is counted as unmatched below.
        if (parked.isEmpty() || parked.last().state == BodyCaptureState::Complete)
            continue;
        entry->failure = parked.last().error;
        // Its error is now in the entry, so it must not count as unmatched as well.
        pendingResponseBodies.remove(prefix);
    }
    activeByChain.clear();
    entriesByResponseBodyPrefix.clear();
    entriesByRequestBodyPrefix.clear();
    entriesAwaitingResponseBody.clear();

    // Counts attempts, not prefixes: one prefix with attempts 0 and 1 adds 2.
    for (const QMap<qint64, BodyReference>& parked : std::as_const(pendingResponseBodies))
        stats.unmatchedResponseBodies += parked.size();
    stats.unmatchedResponseBodies += emptyResponseBodyKeys.size();
    qint64 parkedRequestBodies = 0;
    for (const QMap<qint64, BodyReference>& parked : std::as_const(pendingRequestBodies))
        parkedRequestBodies += parked.size();
    // Unmatched response bodies are merely counted, but an unmatched request body is an integrity
    // error. An earlier error is kept, as it is nearer to the cause.
    if (parkedRequestBodies > 0 && integrityError.isEmpty())
        integrityError = QStringLiteral("%1 request body reference(s) could not be correlated with request metadata; "
                                        "HAR output was not published.")
                             .arg(parkedRequestBodies);
    pendingRequestBodies.clear();
    pendingResponseBodies.clear();
    pendingResponseBodiesByKey.clear();
    emptyResponseBodyKeys.clear();

    for (const EntryPointer& entry : std::as_const(outstanding))
        finishEntry(entry, true, entry->hasResponse && entry->response.responseFlag);
}

HarRecorder::HarRecorder(const QString& outputPath, const QString& creatorName, const QString& creatorVersion)
    : d(std::make_unique<Private>(outputPath, creatorName, creatorVersion))
{}

HarRecorder::HarRecorder(const QString& outputPath, const QString& creatorVersion)
    : HarRecorder(outputPath, QLatin1String(DefaultCreatorName), creatorVersion)
{}

// Defined here, where Private is a complete type, as std::unique_ptr needs to delete it.
HarRecorder::~HarRecorder() = default;

bool HarRecorder::setBodyChunkReader(const std::shared_ptr<BodyChunkReader>& reader)
{
    QMutexLocker lock(&d->mutex);
    if (d->stopped || d->finalized || !reader)
        return false;
    d->bodyChunkReader = reader;
    return true;
}

bool HarRecorder::recordRequest(const RequestMetadata& request)
{
    QMutexLocker lock(&d->mutex);
    return d->recordRequest(request);
}

// Leaves the capture id empty, so the request is paired by its request id and its segment is
// counted.
bool HarRecorder::recordRequest(quint64 requestId, qint64 startedMs, const QString& method, const QUrl& url,
                                const QString& headersRaw, int resourceType, int navigationType,
                                const QUrl& firstPartyUrl, const QUrl& initiator)
{
    RequestMetadata request;
    request.requestId = requestId;
    request.startedMs = startedMs;
    request.method = method;
    request.url = url;
    request.headersRaw = headersRaw;
    request.resourceType = resourceType;
    request.navigationType = navigationType;
    request.firstPartyUrl = firstPartyUrl;
    request.initiator = initiator;
    // The lock is taken by the overload; QMutex is not recursive by default, so taking it here as
    // well would deadlock.
    return recordRequest(request);
}

bool HarRecorder::recordUnobservedRequest(const RequestMetadata& request, const QString& failure)
{
    QMutexLocker lock(&d->mutex);
    if (!d->acceptsRecording())
        return false;
    const QString scheme = request.url.scheme();
    if (scheme.compare(QLatin1String("http"), Qt::CaseInsensitive) != 0 &&
        scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
        ++d->stats.nonHttpRequestsIgnored;
        return false;
    }
    // Paired with nothing: no later call names it.
    RequestMetadata unpaired = request;
    unpaired.captureId.clear();
    unpaired.redirectIndex = -1;
    const Private::EntryPointer entry = d->createEntry(unpaired);
    entry->failure = failure;
    entry->unobserved = true;
    d->finishEntry(entry, true, false);
    return true;
}

// Accepts an answer without looking for its entry; one that fits no entry is passed over when the
// answers are applied.
bool HarRecorder::recordDownloadAnswer(const DownloadAnswer& answer)
{
    QMutexLocker lock(&d->mutex);
    if (!d->acceptsRecording())
        return false;
    d->downloadAnswers.append(answer);
    return true;
}

void HarRecorder::Private::applyDownloadAnswers()
{
    // Up to a second after the offer: the page's report of its request and the
    // engine's offer of the download come by two ways.
    constexpr qint64 OfferSlackMs = 1000;
    QList<DownloadAnswer> answers = downloadAnswers;
    // The order decides who chooses first, since an entry takes one answer. Answers offered at the
    // same moment keep the order in which they were recorded.
    std::stable_sort(answers.begin(), answers.end(),
                     [](const DownloadAnswer& a, const DownloadAnswer& b) { return a.offeredMs < b.offeredMs; });
    const auto sameAddress = [](const QUrl& a, const QUrl& b) {
        // Compares the whole encoded address, fragment included.
        return a.toEncoded(QUrl::FullyEncoded) == b.toEncoded(QUrl::FullyEncoded);
    };
    for (const DownloadAnswer& answer : std::as_const(answers)) {
        EntryPointer taker;
        for (const EntryPointer& entry : std::as_const(finishedEntries)) {
            // With an offer at 10000 ms, an entry begun at 11000 can still take the answer, one
            // begun at 11001 cannot.
            if (entry->unobserved || entry->download || !sameAddress(entry->request.url, answer.url) ||
                entry->request.startedMs > answer.offeredMs + OfferSlackMs)
                continue;
            // The latest start wins; at equal starts, the entry created last.
            if (!taker || entry->request.startedMs > taker->request.startedMs ||
                (entry->request.startedMs == taker->request.startedMs && entry->sequence > taker->sequence))
                taker = entry;
        }
        if (!taker)
            continue;
        taker->download = answer;
        const bool requestWhole = !taker->requestBody || taker->requestBody->state == BodyCaptureState::Complete;
        // The response body's state is left out because the bytes went to the downloaded file. An
        // entry forced incomplete for want of that body can so become complete, and an interrupted
        // download makes a complete one incomplete.
        const bool complete = answer.keptWhole() && taker->hasResponse && !taker->correlationAmbiguous && requestWhole;
        if (taker->incomplete && complete) {
            taker->incomplete = false;
            // The counter moves only when the flag changes, which keeps it equal to the number of
            // incomplete finished entries.
            --stats.incompleteEntries;
        } else if (!taker->incomplete && !complete) {
            taker->incomplete = true;
            ++stats.incompleteEntries;
        }
    }
}

bool HarRecorder::recordResponse(const ResponseMetadata& response)
{
    QMutexLocker lock(&d->mutex);
    return d->recordResponse(response);
}

bool HarRecorder::recordResponse(quint64 requestId, const QString& mimeType, const QString& headersRaw,
                                 const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs,
                                 bool responseFlag)
{
    ResponseMetadata response;
    response.requestId = requestId;
    response.mimeType = mimeType;
    response.headersRaw = headersRaw;
    response.remoteAddress = remoteAddress;
    response.requestTimeUs = requestTimeUs;
    response.responseTimeUs = responseTimeUs;
    response.responseFlag = responseFlag;
    return recordResponse(response);
}

// Only sets the flag: open entries stay as they are until the finalisation closes them.
void HarRecorder::stop()
{
    QMutexLocker lock(&d->mutex);
    d->stopped = true;
}

HarRecorder::FinalizeResult HarRecorder::finalize()
{
    // Held for the whole writing, so other calls on the recorder wait until the file is done.
    QMutexLocker lock(&d->mutex);
    return d->finalize();
}

bool HarRecorder::isStopped() const
{
    QMutexLocker lock(&d->mutex);
    return d->stopped;
}

bool HarRecorder::isFinalized() const
{
    QMutexLocker lock(&d->mutex);
    return d->finalized;
}

bool HarRecorder::finalizedSuccessfully() const
{
    QMutexLocker lock(&d->mutex);
    return d->finalized && d->finalizeResult.success;
}

// Comes from the finalisation result; an integrity error noted during recording is not read here.
QString HarRecorder::lastError() const
{
    QMutexLocker lock(&d->mutex);
    return d->finalizeResult.error;
}

// Counts finished entries; those still waiting for a response or a body are in entriesCreated
// alone.
qint64 HarRecorder::entryCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->stats.entriesFinished;
}

// Can fall as well as rise, as a download kept whole makes its entry complete.
qint64 HarRecorder::incompleteCount() const
{
    QMutexLocker lock(&d->mutex);
    return d->stats.incompleteEntries;
}

// A copy made under the lock, so its counters belong to one moment.
HarRecorder::Stats HarRecorder::stats() const
{
    QMutexLocker lock(&d->mutex);
    return d->stats;
}

QString HarRecorder::outputPath() const
{
    QMutexLocker lock(&d->mutex);
    return d->outputPath;
}

// Write path of the body store: begin, append in batches, finish, flush; linking.
#include "core/traffic/BodyStoreWorker.h"

#include <QDebug>
#include <QSqlError>

#include <limits>

using namespace BodyStoreText;

namespace {

constexpr qint64 MaxInt64 = std::numeric_limits<qint64>::max();

// The enumerator's number is what the "Direction" columns hold and what batchKey() embeds, so
// renumbering the enum would make existing rows unreachable under their old direction.
int directionValue(RequestResponseBodyStore::Direction direction)
{
    return static_cast<int>(direction);
}

// Empty and null strings both become a typed SQL NULL, so a reader of the row cannot tell an
// absent text from an empty one.
QVariant nullableText(const QString& text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// -1 is the in-memory mark for an unknown size and is stored as NULL; 0 stays a real size, meaning
// a body expected to be empty.
QVariant nullableSize(qint64 size)
{
    return size == -1 ? QVariant(QMetaType(QMetaType::LongLong)) : QVariant(size);
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// 32 raw bytes become hexadecimal; other values are trimmed, lower-cased and
// stripped of colons and blanks. Answers false for a non-empty value that is
// not then 64 hexadecimal characters.
bool normaliseSha256(const QByteArray& given, QByteArray& normalised)
{
    // The length test comes before any trimming, because raw digest bytes may happen to equal
    // blanks or colons. Exactly 32 bytes are therefore taken as raw, whatever they contain.
    if (given.size() == 32) {
        normalised = given.toHex();
        return true;
    }
    qsizetype begin = 0;
    qsizetype end = given.size();
    while (begin < end && isAsciiSpace(given.at(begin)))
        ++begin;
    while (end > begin && isAsciiSpace(given.at(end - 1)))
        --end;
    normalised = given.mid(begin, end - begin).toLower();
    // A colon-separated digest such as "AB:CD:..." has 95 characters, 64 digits and 31 colons, and
    // passes the length test below only once the colons are gone.
    normalised.replace(":", "");
    normalised.replace(" ", "");
    // The test is on the given value, not the normalised one: an empty argument means no digest to
    // compare, while one made up only of blanks normalises to nothing and is refused by the length
    // test.
    if (given.isEmpty())
        return true;
    if (normalised.size() != 64)
        return false;
    // std::as_const keeps the range-for on the const iterators, so a shared byte array is not
    // detached just to be read.
    for (char c : std::as_const(normalised)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

} // namespace

// Creates the row of a new, empty body in a transaction of its own. The lookup, the identifier,
// the insert and the linked lengths succeed or roll back together, so a failed begin leaves no row
// behind.
BodyStoreWorker::Result BodyStoreWorker::beginBody(const BodyKey& key, qint64 expectedSize, const QString& delivery)
{
    Result result = validateCaptureArguments(key, expectedSize);
    if (!result.ok())
        return result;
    if (delivery.size() > 64)
        return failure(Code::InvalidArgument, QStringLiteral("delivery metadata must not exceed 64 characters"));
    if (!normalizedSchemaValid)
        return failure(Code::Unavailable, QStringLiteral("normalized RR body schema is unavailable"));
    // An open batch holds a transaction on this same connection, so it has to be committed before
    // another can be started. flush() also refuses the call when the store is not ready.
    result = flush();
    if (!result.ok())
        return result;
    if (!db.transaction())
        return databaseError(QStringLiteral("begin body transaction"));

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ID", "State", "CapturedSize", "NextSequence" FROM "RRBody" WHERE )"
                                 R"("CaptureId" = ? AND "Direction" = ? AND "RedirectIndex" = ? AND "Attempt" = ?)"));
    query.addBindValue(key.captureId);
    query.addBindValue(directionValue(key.direction));
    query.addBindValue(key.redirectIndex);
    query.addBindValue(key.attempt);
    if (!query.exec())
        return rolledBack(databaseError(QStringLiteral("look up body"), query));
    // The existing body's identifier and progress go back with the error, whatever its state.
    // After the flush above the row includes every batched chunk, so its captured size is also its
    // committed size.
    if (query.next()) {
        Result exists = failure(Code::AlreadyExists, QStringLiteral("capture body already exists"));
        exists.bodyId = query.value(0).toLongLong();
        exists.capturedSize = query.value(2).toLongLong();
        exists.committedSize = exists.capturedSize;
        exists.nextSequence = query.value(3).toLongLong();
        query.finish();
        return rolledBack(exists);
    }
    query.finish();

    // The identifier is drawn before the insert because the linked lengths and the result need it
    // too. Firebird sequences do not roll back, so a begin that fails after this point leaves a
    // gap in the numbering.
    if (!query.exec(QStringLiteral(R"(SELECT NEXT VALUE FOR "RRBody_seq" FROM RDB$DATABASE)")) || !query.next())
        return rolledBack(databaseError(QStringLiteral("allocate body identifier")));
    const qint64 id = query.value(0).toLongLong();
    query.finish();

    const qint64 now = nowUtcMs();
    query.prepare(QStringLiteral(
        R"(INSERT INTO "RRBody" ("ID", "CaptureId", "Direction", "RedirectIndex",  "Attempt", "Delivery", "State",  )"
        R"("ExpectedSize", "CapturedSize", "NextSequence",  "CreatedUtc", "UpdatedUtc") VALUES )"
        R"((?, ?, ?, ?, ?, ?, 'open', ?, 0, 0, ?, ?))"));
    query.addBindValue(id);
    query.addBindValue(key.captureId);
    query.addBindValue(directionValue(key.direction));
    query.addBindValue(key.redirectIndex);
    query.addBindValue(key.attempt);
    query.addBindValue(nullableText(delivery));
    query.addBindValue(nullableSize(expectedSize));
    query.addBindValue(now);
    query.addBindValue(now);
    if (!query.exec())
        return rolledBack(databaseError(QStringLiteral("insert logical body")));
    // The length is 0 because no chunk exists yet. Running this inside the insert's transaction
    // keeps the linked lengths from disagreeing with the new row.
    result = updateLinkedLengths(id, key, 0);
    if (!result.ok())
        return rolledBack(result);
    result = commitTransaction(QStringLiteral("commit logical body"));
    if (!result.ok())
        return result;
    Result done;
    done.bodyId = id;
    done.committed = true;
    return done;
}

// Inserts one chunk into the open batch, starting a batch if there is none. The body's new totals
// are kept in batchBodies and reach its "RRBody" row in commitBatch(), so a successful result has
// committed set only when this chunk filled the batch.
BodyStoreWorker::Result BodyStoreWorker::appendChunk(const BodyKey& key, qint64 sequence, qint64 offset,
                                                     const QByteArray& bytes)
{
    Result result = validateCaptureArguments(key, -1);
    if (!result.ok())
        return result;
    if (!normalizedSchemaValid)
        return failure(Code::Unavailable, QStringLiteral("normalized RR body schema is unavailable"));
    if (sequence < 0 || offset < 0 || bytes.isEmpty())
        return failure(Code::InvalidArgument,
                       QStringLiteral("sequence and offset must be non-negative and chunk must not be empty"));
    if (bytes.size() > options.maxChunkBytes)
        return failure(
            Code::ChunkTooLarge,
            QStringLiteral("chunk is %1 bytes; maximum is %2 bytes").arg(bytes.size()).arg(options.maxChunkBytes));
    // Subtracting from the maximum keeps the test itself from overflowing. An offset of MaxInt64 -
    // 10 accepts 10 bytes, ending exactly at the maximum, and refuses 11; sequence must leave room
    // for the sequence + 1 stored later.
    if (sequence == MaxInt64 || offset > MaxInt64 - bytes.size())
        return failure(Code::InvalidArgument, QStringLiteral("body sequence or byte offset would overflow qint64"));

    if (!batchOpen) {
        // This transaction stays open across calls. It ends in commitBatch(), in failBatch(), or
        // in the refusal of a batch's first chunk.
        if (!db.transaction())
            return databaseError(QStringLiteral("begin body chunk batch"));
        batchOpen = true;
    }

    // A refused first chunk leaves no empty batch behind.
    auto refuse = [this](Result refused) {
        // With no chunk inserted, the rollback loses nothing. Once the batch holds chunks, a
        // refusal leaves it open and untouched, so one caller's wrong sequence does not cost other
        // bodies their data.
        if (batchChunks == 0) {
            db.rollback();
            clearBatchState();
        }
        return refused;
    };

    // A body already in the batch is known without reading its row: the batch
    // is the only writer of an open body's row until it commits.
    const QString bodyKey = batchKey(key);
    BodyInfo info;
    if (const auto known = batchBodyIds.constFind(bodyKey); known != batchBodyIds.cend()) {
        // The row lags behind during a batch. After a first chunk of 100 bytes it still says size
        // 0 and sequence 0, while this entry says 100 and 1; checking the second chunk against the
        // row would refuse it.
        const BatchBody& body = batchBodies[*known];
        info.id = *known;
        info.state = State::Open;
        info.capturedSize = body.capturedSize;
        info.nextSequence = body.nextSequence;
    } else {
        result = selectBody(key, info);
        if (!result.ok())
            return refuse(result);
    }
    // Each refusal below carries the sequence the body expects next, which tells the caller where
    // to continue.
    Result mismatch;
    mismatch.bodyId = info.id;
    mismatch.nextSequence = info.nextSequence;
    if (info.state != State::Open) {
        mismatch.code = Code::Conflict;
        mismatch.errorText = QStringLiteral("body is not open");
        return refuse(mismatch);
    }
    // Chunks must arrive in order without gaps or repeats. If 4 is expected, a re-sent chunk 3 and
    // an early chunk 5 are both refused, and nothing is written.
    if (info.nextSequence != sequence) {
        mismatch.code = Code::SequenceMismatch;
        mismatch.errorText = QStringLiteral("expected sequence %1, received %2").arg(info.nextSequence).arg(sequence);
        return refuse(mismatch);
    }
    if (info.capturedSize != offset) {
        mismatch.code = Code::OffsetMismatch;
        mismatch.errorText = QStringLiteral("expected offset %1, received %2").arg(info.capturedSize).arg(offset);
        return refuse(mismatch);
    }

    // The start values stay as read from the row, for the guarded update at commit; only the
    // current values advance. The entry is made before the insert is tried, so that failBatch()
    // also marks this body when its very first chunk fails.
    if (!batchBodies.contains(info.id)) {
        BatchBody entered;
        entered.startSize = entered.capturedSize = info.capturedSize;
        entered.startSequence = entered.nextSequence = info.nextSequence;
        batchBodies.insert(info.id, entered);
        batchBodyIds.insert(bodyKey, info.id);
    }
    BatchBody& batchBody = batchBodies[info.id];

    // A failure from here on ends the whole batch, not just this chunk: failBatch() rolls back the
    // chunks of every body in it. The result names this body and the sequence that was not stored.
    auto batchFailure = [&](const QString& reason) {
        Result failed = failBatch(reason);
        failed.bodyId = info.id;
        failed.nextSequence = sequence;
        return failed;
    };
    if (batchChunks == MaxInt64 || batchBytes > MaxInt64 - bytes.size())
        return batchFailure(QStringLiteral("body chunk batch counters overflowed"));

    QSqlQuery& insert = insertChunkStatement.query;
    if (!prepareOnce(insertChunkStatement, R"(INSERT INTO "RRBodyChunk" ("BodyId", "SequenceNo", "ByteOffset", )"
                                           R"("ByteLength",  "ChunkSHA256", "Data") VALUES (?, ?, ?, ?, ?, ?))"))
        return batchFailure(sqlError(QStringLiteral("insert body chunk"), insert));
    // The statement outlives the call, so values are bound by fixed position and each chunk
    // overwrites all six.
    insert.bindValue(0, info.id);
    insert.bindValue(1, sequence);
    insert.bindValue(2, offset);
    insert.bindValue(3, qint64(bytes.size()));
    insert.bindValue(4, QString::fromLatin1(sha256Hex(bytes)));
    insert.bindValue(5, bytes);
    if (!insert.exec())
        return batchFailure(sqlError(QStringLiteral("insert body chunk"), insert));
    // The totals move only after the insert has succeeded, so the entry never counts a chunk that
    // the transaction does not hold.
    batchBody.capturedSize = offset + bytes.size();
    batchBody.nextSequence = sequence + 1;
    batchBody.updatedUtc = nowUtcMs();

    batchBytes += bytes.size();
    batchChunks += 1;
    Result done;
    done.bodyId = info.id;
    done.nextSequence = sequence + 1;
    done.capturedSize = offset + bytes.size();
    // Until the commit, only the size the body had on entering the batch counts as committed. It
    // must be read here: commitBatch() clears batchBodies, after which the batchBody reference is
    // no longer valid.
    done.committedSize = batchBody.startSize;
    // The limits are tested after the chunk is counted, so the chunk that reaches a limit belongs
    // to the batch it closes. With a limit of 1000 bytes and chunks of 400, the third one commits
    // the batch at 1200.
    if (batchBytes >= options.maxBatchBytes || batchChunks >= options.maxBatchChunks) {
        Result committed = commitBatch();
        if (!committed.ok()) {
            committed.bodyId = info.id;
            committed.nextSequence = sequence;
            return committed;
        }
        done.committed = true;
        done.committedSize = done.capturedSize;
    }
    return done;
}

// Closes an open body by rescanning its stored chunks and writing the final state, size, chunk
// count and digest in one transaction. A failed check does not abort the finish: the body is
// closed as storage-error, and the result carries the error along with the stored figures.
BodyStoreWorker::Result BodyStoreWorker::finishBody(const BodyKey& key, State finalState, qint64 expectedSize,
                                                    const QByteArray& expectedSha256, const QString& errorText)
{
    Result result = validateCaptureArguments(key, expectedSize);
    if (!result.ok())
        return result;
    if (finalState != State::Complete && finalState != State::Incomplete && finalState != State::StorageError)
        return failure(Code::InvalidArgument,
                       QStringLiteral("finish state must be complete, incomplete, or storage-error"));
    QByteArray expectedHash;
    if (!normaliseSha256(expectedSha256, expectedHash))
        return failure(Code::InvalidArgument, QStringLiteral("expected SHA-256 must be 32 raw or 64 hex bytes"));
    // The scan and the row below must include chunks still waiting in a batch, and the batch's
    // transaction must end before a new one starts.
    result = flush();
    if (!result.ok())
        return result;
    if (!normalizedSchemaValid)
        return failure(Code::Unavailable, QStringLiteral("normalized RR body schema is unavailable"));
    if (!db.transaction())
        return databaseError(QStringLiteral("begin body finalization"));

    BodyInfo info;
    result = selectBody(key, info);
    if (!result.ok())
        return rolledBack(result);
    // A body is finalised once. A second finish gets Conflict and changes nothing.
    if (info.state != State::Open) {
        Result conflict = bodyResult(info);
        conflict.code = Code::Conflict;
        conflict.errorText = QStringLiteral("body has already been finalized");
        return rolledBack(conflict);
    }

    ScanRecord scan;
    // The scan's failure is kept rather than returned, because it decides the final state below.
    const Result scanned = scanBody(info.id, {}, -1, scan);
    // A size given now takes precedence over the one given at begin. If both are -1, the size is
    // unknown and the size check is skipped.
    const qint64 expected = expectedSize == -1 ? info.expectedSize : expectedSize;

    QString stateText;
    QString storedError = errorText;
    Code code = Code::Ok;
    qint64 storedSize = scan.bytes;
    qint64 storedChunks = scan.chunks;
    QByteArray storedSha = scan.digest;
    if (!scanned.ok()) {
        // A scan that failed before reading anything would otherwise overwrite known progress with
        // zeros. A row recording 500 bytes in 5 chunks keeps those figures and its previous
        // digest.
        if (scan.bytes == 0 && scan.chunks == 0 && info.capturedSize > 0) {
            storedSize = info.capturedSize;
            storedChunks = info.nextSequence;
            storedSha = info.sha256;
        }
        stateText = QStringLiteral("storage-error");
        storedError = scanned.errorText;
        // A scan stopped by a database error is reported as StorageError; any other scan failure
        // counts as an integrity problem in the stored chunks.
        code = scanned.code == Code::DatabaseError ? Code::StorageError : Code::IntegrityError;
    } else if (finalState == State::Complete && expected != -1 && expected != scan.bytes) {
        // Size and digest are checked only when the caller claims a complete body, since an
        // incomplete one may well be short. Expecting 1000 bytes and scanning 900 turns the
        // requested complete into storage-error.
        stateText = QStringLiteral("storage-error");
        code = Code::IntegrityError;
        storedError = QStringLiteral("body size mismatch: expected %1, captured %2").arg(expected).arg(scan.bytes);
    } else if (finalState == State::Complete && !expectedHash.isEmpty() && expectedHash != scan.digest) {
        stateText = QStringLiteral("storage-error");
        code = Code::IntegrityError;
        storedError = QStringLiteral("body SHA-256 mismatch");
    } else if (finalState == State::Complete) {
        stateText = QStringLiteral("complete");
    } else if (finalState == State::Incomplete) {
        stateText = QStringLiteral("incomplete");
        if (storedError.isEmpty())
            storedError = QStringLiteral("capture incomplete");
    } else {
        // Here the caller itself asked for storage-error, so code stays Ok: the finish did what
        // was requested. The same holds for incomplete above.
        stateText = QStringLiteral("storage-error");
        if (storedError.isEmpty())
            storedError = QStringLiteral("body capture storage error");
    }

    const qint64 now = nowUtcMs();
    QSqlQuery query(db);
    // "NextSequence" receives the chunk count, which fits because sequences start at 0 and rise by
    // one: 5 chunks are numbered 0 to 4 and the next would be 5. The 'open' condition keeps the
    // update off a row already finalised.
    query.prepare(QStringLiteral(R"(UPDATE "RRBody" SET "State" = ?, "ExpectedSize" = ?, "CapturedSize" = ?, )"
                                 R"("NextSequence" = ?, "SHA256" = ?, "ErrorText" = ?, "UpdatedUtc" = ?, )"
                                 R"("CompletedUtc" = ? WHERE "ID" = ? AND "State" = 'open')"));
    query.addBindValue(stateText);
    query.addBindValue(nullableSize(expected));
    query.addBindValue(storedSize);
    query.addBindValue(storedChunks);
    query.addBindValue(QString::fromLatin1(storedSha));
    query.addBindValue(nullableText(storedError));
    query.addBindValue(now);
    query.addBindValue(now);
    query.addBindValue(info.id);
    if (!query.exec())
        return rolledBack(databaseError(QStringLiteral("finalize logical body"), query));
    result = updateLinkedLengths(info.id, key, storedSize);
    if (!result.ok())
        return rolledBack(result);
    result = commitTransaction(QStringLiteral("commit body finalization"));
    if (!result.ok())
        return result;
    Result done;
    // The code and the committed flag are independent. After a size mismatch the result is
    // IntegrityError with committed set, because the storage-error verdict itself has been stored.
    done.code = code;
    if (code != Code::Ok)
        done.errorText = storedError;
    done.bodyId = info.id;
    done.nextSequence = storedChunks;
    done.capturedSize = storedSize;
    done.committedSize = storedSize;
    done.committed = true;
    return done;
}

// Operations that start their own transaction call this first. With no open batch it succeeds
// without setting committed; on a store that is not ready it fails with the text of lastError.
BodyStoreWorker::Result BodyStoreWorker::flush()
{
    if (!ready)
        return failure(Code::Unavailable, unavailableText(lastError));
    if (!batchOpen)
        return Result();
    return commitBatch();
}

// Works in a fixed order: body totals, database commit, file sync, then clearing the batch. Each
// failure path goes through failBatch(), so on return no batch is open whatever the outcome.
BodyStoreWorker::Result BodyStoreWorker::commitBatch()
{
    if (!batchOpen)
        return Result();
    // The totals must go into the same transaction as the chunks, or a body's row could disagree
    // with its chunks. On failure advanceBatchBodies() has already called failBatch(), so the
    // result is passed on as it is.
    const Result advanced = advanceBatchBodies();
    if (!advanced.ok())
        return advanced;
    if (!db.commit())
        return failBatch(sqlError(QStringLiteral("commit body chunk batch"), db));
    // Chunks that may not be on disk are not reported as stored.
    if (!fileSync.sync())
        return failBatch(QStringLiteral("sync body chunk batch: %1").arg(fileSync.errorText()));
    clearBatchState();
    Result done;
    done.committed = true;
    return done;
}

// The capture identifier comes last for two reasons: it is free text, so a slash in it cannot be
// confused with the separators between the numbers, and no later arg() call can replace a "%1"
// that it contains.
QString BodyStoreWorker::batchKey(const BodyKey& key)
{
    return QStringLiteral("%1/%2/%3/%4")
        .arg(directionValue(key.direction))
        .arg(key.redirectIndex)
        .arg(key.attempt)
        .arg(key.captureId);
}

// Writes each body's totals once per batch, however many chunks it received. It runs inside the
// batch's transaction, just before the commit.
BodyStoreWorker::Result BodyStoreWorker::advanceBatchBodies()
{
    QSqlQuery& query = advanceBodyStatement.query;
    // An empty batch prepares nothing, and the loop below then has nothing to run.
    if (!batchBodies.isEmpty() &&
        !prepareOnce(advanceBodyStatement,
                     R"(UPDATE "RRBody" SET "CapturedSize" = ?, "NextSequence" = ?, "UpdatedUtc" = ? )"
                     R"(WHERE "ID" = ? AND "State" = 'open' AND "CapturedSize" = ? AND "NextSequence" = ?)"))
        return failBatch(sqlError(QStringLiteral("advance logical body"), query));
    for (auto body = batchBodies.cbegin(); body != batchBodies.cend(); ++body) {
        query.bindValue(0, body->capturedSize);
        query.bindValue(1, body->nextSequence);
        query.bindValue(2, body->updatedUtc);
        query.bindValue(3, body.key());
        query.bindValue(4, body->startSize);
        query.bindValue(5, body->startSequence);
        if (!query.exec())
            return failBatch(sqlError(QStringLiteral("advance logical body"), query));
        // The condition matches only a row that is still open and still holds the start values. A
        // body that went from 0 bytes and sequence 0 to 300 and 3 is updated only where the row
        // still says 0 and 0; no match means something else changed it, and the whole batch fails.
        if (query.numRowsAffected() != 1)
            return failBatch(QStringLiteral("logical body changed while appending a chunk"));
    }
    return Result();
}

// Discards the batch, then marks every body that took part as storage-error in a second
// transaction, since each may have lost chunks its caller was told were accepted. It always
// returns StorageError, even when the marking succeeds.
BodyStoreWorker::Result BodyStoreWorker::failBatch(const QString& reason)
{
    // The identifiers are copied first because clearBatchState() empties the map they come from.
    const QList<qint64> bodies = batchBodies.keys();
    db.rollback();
    clearBatchState();

    QString message = reason;
    if (!bodies.isEmpty()) {
        QString markError;
        // The marks need a transaction of their own: written into the failed one, they would
        // vanish with the rollback.
        if (!db.transaction()) {
            markError = sqlError(QStringLiteral("begin body storage error state"), db);
        } else {
            const qint64 now = nowUtcMs();
            QSqlQuery query(db);
            for (qint64 id : bodies) {
                query.prepare(QStringLiteral(R"(UPDATE "RRBody" SET "State" = 'storage-error', "ErrorText" = ?, )"
                                             R"("UpdatedUtc" = ?, "CompletedUtc" = ? WHERE "ID" = ? AND )"
                                             R"("State" = 'open')"));
                query.addBindValue(reason);
                query.addBindValue(now);
                query.addBindValue(now);
                query.addBindValue(id);
                if (!query.exec()) {
                    markError = sqlError(QStringLiteral("mark body storage error"), query);
                    break;
                }
            }
            if (markError.isEmpty() && !db.commit())
                markError = sqlError(QStringLiteral("commit body storage error state"), db);
            else if (markError.isEmpty() && !fileSync.sync())
                markError = QStringLiteral("sync body storage error state: %1").arg(fileSync.errorText());
            // One failed update drops the marks of all the bodies. The caller still gets the
            // original reason, with the marking error appended to it.
            if (!markError.isEmpty())
                db.rollback();
        }
        if (!markError.isEmpty())
            message += QStringLiteral("; unable to persist storage-error state: ") + markError;
    }
    lastError = message;
    return failure(Code::StorageError, message);
}

// Resets only the bookkeeping and the prepared statements, not the database transaction. The
// caller must have committed or rolled back first, or the connection would keep a transaction that
// batchOpen no longer shows.
void BodyStoreWorker::clearBatchState()
{
    releaseStatements();
    batchOpen = false;
    batchBytes = 0;
    batchChunks = 0;
    batchBodies.clear();
    batchBodyIds.clear();
}

// Ties one stored body to a RequestResponse row and copies the body's size there. The link and the
// length share a transaction, so neither is stored without the other.
BodyStoreWorker::Result BodyStoreWorker::linkRequestResponse(qint64 requestResponseId, const BodyKey& key)
{
    if (!validRowId(requestResponseId))
        return failure(Code::InvalidArgument,
                       QStringLiteral("request-response ID is outside the legacy INTEGER range"));
    Result result = flush();
    if (!result.ok())
        return result;
    BodyInfo info;
    result = selectBody(key, info);
    if (!result.ok())
        return result;
    if (!requestResponseTableExists)
        return failure(Code::NotFound, QStringLiteral("RequestResponse table is unavailable"));
    if (!linkTableExists)
        return failure(Code::DatabaseError, QStringLiteral("RR body link table is unavailable"));
    LatestBody latest;
    result = selectLatestBody(key.captureId, key.redirectIndex, key.direction, latest);
    if (!result.ok())
        return result;
    // A retried capture has several bodies for the same redirect and direction. Linking an older
    // attempt is refused, so that the row does not point at superseded content.
    if (!latest.found || latest.id != info.id)
        return failure(Code::Conflict, QStringLiteral("only the highest body attempt may be linked"));
    if (!db.transaction())
        return databaseError(QStringLiteral("begin body link"));

    {
        // The block ends the query's life before the writes that follow in the same transaction.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(
            captureColumnsExist
                ? QStringLiteral(R"(SELECT "Capture_Id", "Redirect_Index" FROM "RequestResponse" WHERE "ID" = ?)")
                : QStringLiteral(R"(SELECT 1 FROM "RequestResponse" WHERE "ID" = ?)"));
        query.addBindValue(requestResponseId);
        if (!query.exec() || !query.next()) {
            query.finish();
            return rolledBack(failure(Code::NotFound, QStringLiteral("RequestResponse row was not found")));
        }
        // A row without a capture identifier has nothing to contradict the body and is accepted.
        // Once it has one, both the identifier and the redirect index must match, and a NULL
        // redirect index counts as a mismatch.
        if (captureColumnsExist && !query.isNull(0)) {
            const bool matches = query.value(0).toString() == key.captureId && !query.isNull(1) &&
                                 query.value(1).toLongLong() == key.redirectIndex;
            if (!matches) {
                query.finish();
                return rolledBack(
                    failure(Code::Conflict, QStringLiteral("body and RequestResponse capture metadata do not match")));
            }
        }
    }
    result = upsertLink(requestResponseId, key.direction, info.id);
    if (result.ok())
        result = updateRequestResponseLength(requestResponseId, key.direction, info.capturedSize);
    if (!result.ok())
        return rolledBack(result);
    result = commitTransaction(QStringLiteral("commit body link"));
    if (!result.ok())
        return result;
    Result done = bodyResult(info);
    done.committed = true;
    return done;
}

// Brings the request and response links of one row up to date with the newest attempts. Both
// directions share a transaction, so a failure on the response also undoes the change made for the
// request.
BodyStoreWorker::Result BodyStoreWorker::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                         const QString& captureId, qint64 redirectIndex)
{
    if (!validRowId(requestResponseId) || captureId.isEmpty() || captureId.size() > 128 || redirectIndex < 0)
        return failure(Code::InvalidArgument, QStringLiteral("invalid RequestResponse body-link metadata"));
    Result result = flush();
    if (!result.ok())
        return result;
    if (!normalizedSchemaValid || !requestResponseTableExists || !captureColumnsExist || !linkTableExists)
        return failure(Code::Unavailable, QStringLiteral("normalized RR body linking is unavailable"));
    if (!db.transaction())
        return databaseError(QStringLiteral("begin latest body link"));
    {
        QSqlQuery query(db);
        query.setForwardOnly(true);
        query.prepare(QStringLiteral(R"(SELECT "Capture_Id", "Redirect_Index" FROM "RequestResponse" WHERE "ID" = ?)"));
        query.addBindValue(requestResponseId);
        if (!query.exec())
            return rolledBack(databaseError(QStringLiteral("select RequestResponse metadata"), query));
        if (!query.next())
            return rolledBack(failure(Code::NotFound, QStringLiteral("RequestResponse row was not found")));
        // Stricter than linkRequestResponse(): a NULL in either column is a mismatch here, because
        // the bodies are looked up by this capture identifier and redirect index alone.
        const bool matches = !query.isNull(0) && !query.isNull(1) && query.value(0).toString() == captureId &&
                             query.value(1).toLongLong() == redirectIndex;
        query.finish();
        if (!matches)
            return rolledBack(
                failure(Code::Conflict, QStringLiteral("RequestResponse capture metadata does not match")));
    }
    Result done;
    done.committed = true;
    for (Direction direction : {Direction::Request, Direction::Response}) {
        LatestBody latest;
        result = selectLatestBody(captureId, redirectIndex, direction, latest);
        if (!result.ok())
            return rolledBack(result);
        // A direction without a body is not an error. Any link left from before is deleted, so the
        // row does not keep pointing at a body that is no longer the latest.
        if (!latest.found) {
            QSqlQuery query(db);
            query.prepare(
                QStringLiteral(R"(DELETE FROM "RRBodyLink" WHERE "RequestResponseId" = ? AND "Direction" = ?)"));
            query.addBindValue(requestResponseId);
            query.addBindValue(directionValue(direction));
            if (!query.exec())
                return rolledBack(databaseError(QStringLiteral("remove stale RR body link"), query));
            continue;
        }
        bool elsewhere = false;
        // A body already linked to another row keeps that link. This row then receives only the
        // length, and its own link for this direction is left as it was.
        result = bodyLinkedElsewhere(latest.id, requestResponseId, elsewhere);
        if (result.ok() && !elsewhere)
            result = upsertLink(requestResponseId, direction, latest.id);
        if (result.ok())
            result = updateRequestResponseLength(requestResponseId, direction, latest.capturedSize);
        if (!result.ok())
            return rolledBack(result);
        // The result has room for one body and describes the response. Without a response body
        // these fields keep their defaults, even if a request body was linked.
        if (direction == Direction::Response) {
            done.bodyId = latest.id;
            done.capturedSize = latest.capturedSize;
            done.committedSize = latest.capturedSize;
        }
    }
    result = commitTransaction(QStringLiteral("commit latest body links"));
    if (!result.ok())
        return result;
    return done;
}

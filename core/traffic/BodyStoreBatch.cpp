#include "core/traffic/BodyStoreBatch.h"

#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreSql.h"
#include "core/traffic/BodyStoreVerifier.h"

#include <QDateTime>
#include <QDebug>
#include <QVariant>

#include <limits>

BodyStoreBatch::BodyStoreBatch(BodyStoreDatabase& database, BodyStoreVerifier& verifier)
    : database(database), verifier(verifier)
{}

void BodyStoreBatch::setReporter(Reporter value)
{
    reporter = std::move(value);
}

BodyStoreBatch::Result BodyStoreBatch::open()
{
    if (batchOpen)
        return Result();
    const Result begun = database.beginWrite(QStringLiteral("begin body chunk batch"));
    if (begun.ok())
        batchOpen = true;
    return begun;
}

void BodyStoreBatch::dropIfEmpty()
{
    if (batchOpen && batchChunks == 0 && batchBodies.isEmpty() && batchExchanges.isEmpty()) {
        database.rollback();
        clearBatchState();
    }
}

BodyStoreBatch::Result BodyStoreBatch::commitWhenFull()
{
    const Store::Options& options = database.options();
    if (batchBytes >= options.maxBatchBytes || batchChunks >= options.maxBatchChunks ||
        batchExchanges.size() >= options.maxBatchChunks)
        return commit();
    return Result();
}

bool BodyStoreBatch::fullWith(qint64 bytes) const
{
    const Store::Options& options = database.options();
    return bytes >= options.maxBatchBytes - batchBytes || batchChunks + 1 >= options.maxBatchChunks ||
           batchExchanges.size() >= options.maxBatchChunks;
}

BodyStoreBatch::Result BodyStoreBatch::commit()
{
    if (!batchOpen)
        return Result();
    const Result advanced = advanceAll();
    if (!advanced.ok())
        return advanced;
    insertChunkQuery = QSqlQuery();
    insertChunkPrepared = false;
    verifier.committing();
    QSqlDatabase& db = database.connection();
    if (!db.commit())
        return failBatch(database.databaseError(QStringLiteral("commit body chunk batch")).errorText, false);
    // Work that may not be on disk is not reported as stored.
    const Result synced = database.syncCommit();
    if (!synced.ok())
        return failBatch(QStringLiteral("sync body chunk batch: %1").arg(synced.errorText), true);
    verifier.committed();
    Result done;
    done.committed = true;
    report(done);
    clearBatchState();
    return done;
}

BodyStoreBatch::Body& BodyStoreBatch::enter(qint64 bodyId, const BodyKey& key, qint64 capturedSize, qint64 nextSequence)
{
    auto entry = batchBodies.find(bodyId);
    if (entry == batchBodies.end()) {
        Body entered;
        entered.key = key;
        entered.startSize = entered.capturedSize = capturedSize;
        entered.startSequence = entered.nextSequence = nextSequence;
        entry = batchBodies.insert(bodyId, entered);
        batchBodyIds.insert(KeyOf(key), bodyId);
    }
    return *entry;
}

qint64 BodyStoreBatch::bodyIdOf(const BodyKey& key) const
{
    return batchBodyIds.value(KeyOf(key), -1);
}

BodyStoreBatch::Result BodyStoreBatch::insertChunk(qint64 bodyId, qint64 sequence, qint64 offset, QByteArrayView bytes,
                                                   const QVariant& sha256)
{
    if (batchChunks == BodyStoreSql::MaxInt64 || batchBytes > BodyStoreSql::MaxInt64 - bytes.size())
        return failBatch(QStringLiteral("body chunk batch counters overflowed"), false);
    if (!insertChunkPrepared) {
        insertChunkQuery = QSqlQuery(database.connection());
        // The BLOB before the digest: the driver fills the parameters in
        // order and writes a BLOB as it reaches it, so a digest still being
        // taken is waited for only once the chunk's bytes are in the engine.
        insertChunkPrepared =
            insertChunkQuery.prepare(QStringLiteral(R"(INSERT INTO "RRBodyChunk" ("BodyId", "SequenceNo", )"
                                                    R"("ByteOffset", "ByteLength", "Data", "ChunkSHA256") VALUES )"
                                                    R"((?, ?, ?, ?, ?, ?))"));
        if (!insertChunkPrepared)
            return failBatch(database.databaseError(QStringLiteral("insert body chunk"), insertChunkQuery).errorText,
                             false);
    }
    insertChunkQuery.bindValue(0, bodyId);
    insertChunkQuery.bindValue(1, sequence);
    insertChunkQuery.bindValue(2, offset);
    insertChunkQuery.bindValue(3, qint64(bytes.size()));
    insertChunkQuery.bindValue(4, QByteArray::fromRawData(bytes.data(), bytes.size()));
    insertChunkQuery.bindValue(5, sha256);
    const bool inserted = insertChunkQuery.exec();
    Result failed;
    if (!inserted)
        failed =
            failBatch(database.databaseError(QStringLiteral("insert body chunk"), insertChunkQuery).errorText, false);
    // The bound chunk and digest refer to the caller's bytes and to its
    // append's hand-off: the query, which outlives the call, keeps neither.
    insertChunkQuery.bindValue(4, QVariant());
    insertChunkQuery.bindValue(5, QVariant());
    if (!inserted)
        return failed;
    Body& body = batchBodies[bodyId];
    body.capturedSize = offset + bytes.size();
    body.nextSequence = sequence + 1;
    body.updatedUtc = QDateTime::currentMSecsSinceEpoch();
    batchBytes += bytes.size();
    batchChunks += 1;
    return Result();
}

BodyStoreBatch::Result BodyStoreBatch::finishBody(qint64 bodyId)
{
    Body& body = batchBodies[bodyId];
    const Result advanced = advance(bodyId, body);
    if (!advanced.ok())
        return failBatch(advanced.errorText, false);
    body.finished = true;
    return Result();
}

void BodyStoreBatch::addFinishedBody(const BodyKey& key, const Result& outcome)
{
    batchFinished.append({key, outcome});
}

void BodyStoreBatch::addExchange(const ExchangeOutcome& outcome)
{
    batchExchanges.append(outcome);
}

BodyStoreBatch::Result BodyStoreBatch::advance(qint64 bodyId, Body& body)
{
    if (body.finished || (body.capturedSize == body.startSize && body.nextSequence == body.startSequence))
        return Result();
    QSqlQuery query(database.connection());
    query.prepare(
        QStringLiteral(R"(UPDATE "RRBody" SET "CapturedSize" = ?, "NextSequence" = ?, "UpdatedUtc" = ? )"
                       R"(WHERE "ID" = ? AND "State" = 'open' AND "CapturedSize" = ? AND "NextSequence" = ?)"));
    query.addBindValue(body.capturedSize);
    query.addBindValue(body.nextSequence);
    query.addBindValue(body.updatedUtc);
    query.addBindValue(bodyId);
    query.addBindValue(body.startSize);
    query.addBindValue(body.startSequence);
    if (!query.exec())
        return database.databaseError(QStringLiteral("advance logical body"), query);
    if (query.numRowsAffected() != 1)
        return BodyStoreDatabase::failure(Code::StorageError,
                                          QStringLiteral("logical body changed while appending a chunk"));
    body.startSize = body.capturedSize;
    body.startSequence = body.nextSequence;
    return Result();
}

BodyStoreBatch::Result BodyStoreBatch::advanceAll()
{
    for (auto body = batchBodies.begin(); body != batchBodies.end(); ++body) {
        const Result advanced = advance(body.key(), *body);
        if (!advanced.ok())
            return failBatch(advanced.errorText, false);
    }
    return Result();
}

// Unless the connection is lost, what did not commit is rolled back and the
// batch's bodies are marked "storage-error" in a transaction of their own;
// after a failed sync, which follows a commit, every body of the batch is
// marked, finished or not. Everything the batch held is reported lost.
BodyStoreBatch::Result BodyStoreBatch::failBatch(const QString& reason, bool committed)
{
    insertChunkQuery = QSqlQuery();
    insertChunkPrepared = false;
    if (!committed)
        database.rollback();
    batchOpen = false;
    verifier.failed();

    QString message = reason;
    if (!database.connectionLost()) {
        const QString markError = markFailedBodies(reason, committed);
        if (!markError.isEmpty())
            message += QStringLiteral("; unable to persist storage-error state: ") + markError;
    }
    database.setLastError(message);
    const Result failed = BodyStoreDatabase::failure(Code::StorageError, message);
    report(failed);
    clearBatchState();
    return failed;
}

QString BodyStoreBatch::markFailedBodies(const QString& reason, bool committed)
{
    if (batchBodies.isEmpty())
        return {};
    QSqlDatabase& db = database.connection();
    if (!db.transaction())
        return BodyStoreDatabase::sqlError(QStringLiteral("begin body storage error state"), db);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QString markError;
    QSqlQuery query(db);
    for (auto body = batchBodies.cbegin(); body != batchBodies.cend() && markError.isEmpty(); ++body) {
        if (body->begunInBatch && !committed) {
            // Its row went with the rollback: it comes back as the failure it is.
            query.prepare(QStringLiteral(
                R"(INSERT INTO "RRBody" ("ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", "Delivery", )"
                R"("State", "ExpectedSize", "CapturedSize", "NextSequence", "ErrorText", "CreatedUtc", )"
                R"("UpdatedUtc", "CompletedUtc") VALUES (?, ?, ?, ?, ?, ?, 'storage-error', ?, 0, 0, ?, ?, ?, ?))"));
            query.addBindValue(body.key());
            query.addBindValue(body->key.captureId);
            query.addBindValue(static_cast<int>(body->key.direction));
            query.addBindValue(body->key.redirectIndex);
            query.addBindValue(body->key.attempt);
            query.addBindValue(BodyStoreSql::nullableText(body->delivery));
            query.addBindValue(BodyStoreSql::nullableSize(body->expectedSize));
            query.addBindValue(reason);
            query.addBindValue(body->createdUtc);
            query.addBindValue(now);
            query.addBindValue(now);
        } else {
            query.prepare(QStringLiteral(R"(UPDATE "RRBody" SET "State" = 'storage-error', "ErrorText" = ?, )"
                                         R"("UpdatedUtc" = ?, "CompletedUtc" = ? WHERE "ID" = ?)") +
                          (committed ? QString() : QStringLiteral(R"( AND "State" = 'open')")));
            query.addBindValue(reason);
            query.addBindValue(now);
            query.addBindValue(now);
            query.addBindValue(body.key());
        }
        if (!query.exec())
            markError = database.databaseError(QStringLiteral("mark body storage error"), query).errorText;
    }
    query = QSqlQuery();
    if (markError.isEmpty() && !db.commit())
        markError = database.databaseError(QStringLiteral("commit body storage error state")).errorText;
    else if (markError.isEmpty())
        markError = database.syncCommit().errorText;
    if (!markError.isEmpty())
        database.rollback();
    return markError;
}

void BodyStoreBatch::report(const Result& batchResult)
{
    BatchReport batch;
    batch.result = batchResult;
    batch.bodyIds = batchBodies.keys();
    for (const auto& [key, outcome] : std::as_const(batchFinished)) {
        Result result = outcome;
        if (batchResult.ok()) {
            result.committed = true;
        } else {
            result = batchResult;
            result.bodyId = outcome.bodyId;
        }
        reportBody(key, result);
    }
    for (ExchangeOutcome outcome : std::as_const(batchExchanges)) {
        batch.exchangeTickets.append(outcome.ticket);
        outcome.result = batchResult;
        reportExchange(outcome);
    }
    if (reporter.batchReported)
        reporter.batchReported(batch);
}

void BodyStoreBatch::reportBody(const BodyKey& key, const Result& result) const
{
    if (reporter.wholeBodyStored)
        reporter.wholeBodyStored(key, result);
}

void BodyStoreBatch::reportExchange(const ExchangeOutcome& outcome) const
{
    if (!outcome.result.ok())
        qCritical() << "RR exchange lost" << outcome.exchangeId << outcome.url << outcome.result.errorText;
    if (reporter.exchangeStored)
        reporter.exchangeStored(outcome);
}

void BodyStoreBatch::clearBatchState()
{
    insertChunkQuery = QSqlQuery();
    insertChunkPrepared = false;
    batchOpen = false;
    batchBytes = 0;
    batchChunks = 0;
    batchBodies.clear();
    batchBodyIds.clear();
    batchFinished.clear();
    batchExchanges.clear();
}

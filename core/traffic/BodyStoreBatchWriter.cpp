#include "core/traffic/BodyStoreBatchWriter.h"

#include "core/records/Sha256.h"
#include "core/traffic/AppendHandoff.h"
#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreLinker.h"
#include "core/traffic/BodyStoreReader.h"
#include "core/traffic/BodyStoreSchema.h"
#include "core/traffic/BodyStoreSql.h"
#include "core/traffic/BodyStoreVerifier.h"

#include <QDateTime>
#include <QDebug>
#include <QSqlError>
#include <QVariant>

#include <limits>

namespace {

using Store = RequestResponseBodyStore;

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// 32 raw bytes become hexadecimal; other values are trimmed, lower-cased and
// stripped of colons and blanks. Answers false for a non-empty value that is
// not then 64 hexadecimal characters.
bool normaliseSha256(const QByteArray& given, QByteArray& normalised)
{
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
    normalised.replace(":", "");
    normalised.replace(" ", "");
    if (given.isEmpty())
        return true;
    if (normalised.size() != 64)
        return false;
    for (char c : std::as_const(normalised)) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

bool validFinalState(Store::State state)
{
    return state == Store::State::Complete || state == Store::State::Incomplete || state == Store::State::StorageError;
}

Store::ExchangeOutcome outcomeOf(const Store::ExchangeRow& row)
{
    Store::ExchangeOutcome outcome;
    outcome.ticket = row.ticket;
    outcome.exchangeId = row.exchangeId;
    outcome.captureId = row.captureId;
    outcome.redirectIndex = row.redirectIndex;
    outcome.url = row.url;
    return outcome;
}

const QString SchemaUnavailable = QStringLiteral("normalized RR body schema is unavailable");

} // namespace

BodyStoreBatchWriter::BodyStoreBatchWriter(BodyStoreDatabase& database, const BodyStoreSchema& schema,
                                           BodyStoreReader& reader, BodyStoreLinker& linker,
                                           BodyStoreVerifier& verifier)
    : database(database), schema(schema), reader(reader), linker(linker), verifier(verifier), batch(database, verifier)
{}

void BodyStoreBatchWriter::setReporter(BodyStoreBatch::Reporter reporter)
{
    batch.setReporter(std::move(reporter));
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::beginBody(const BodyKey& key, qint64 expectedSize,
                                                             const QString& delivery)
{
    Result result = database.validateCaptureArguments(key, expectedSize);
    if (!result.ok())
        return result;
    if (delivery.size() > 64)
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("delivery metadata must not exceed 64 characters"));
    if (!schema.normalizedSchemaValid())
        return BodyStoreDatabase::failure(Code::Unavailable, SchemaUnavailable);
    result = flush();
    if (!result.ok())
        return result;
    result = database.beginWrite(QStringLiteral("begin body transaction"));
    if (!result.ok())
        return result;
    qint64 id = -1;
    result = insertBody(key, expectedSize, delivery, id);
    if (!result.ok())
        return database.rolledBack(result);
    result = database.commitTransaction(QStringLiteral("commit logical body"));
    if (!result.ok())
        return result;
    Result done;
    done.bodyId = id;
    done.committed = true;
    return done;
}

// Inserts the body's row in the open transaction and gives the rows of its
// capture the new body; an existing body of the key is refused with its sizes.
BodyStoreBatchWriter::Result BodyStoreBatchWriter::insertBody(const BodyKey& key, qint64 expectedSize,
                                                              const QString& delivery, qint64& bodyId)
{
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ID", "State", "CapturedSize", "NextSequence" FROM "RRBody" WHERE )"
                                 R"("CaptureId" = ? AND "Direction" = ? AND "RedirectIndex" = ? AND "Attempt" = ?)"));
    query.addBindValue(key.captureId);
    query.addBindValue(BodyStoreSql::directionValue(key.direction));
    query.addBindValue(key.redirectIndex);
    query.addBindValue(key.attempt);
    if (!query.exec())
        return database.databaseError(QStringLiteral("look up body"), query);
    if (query.next()) {
        Result exists = BodyStoreDatabase::failure(Code::AlreadyExists, QStringLiteral("capture body already exists"));
        exists.bodyId = query.value(0).toLongLong();
        exists.capturedSize = query.value(2).toLongLong();
        exists.committedSize = exists.capturedSize;
        exists.nextSequence = query.value(3).toLongLong();
        return exists;
    }
    query.finish();

    if (!query.exec(QStringLiteral(R"(SELECT NEXT VALUE FOR "RRBody_seq" FROM RDB$DATABASE)")) || !query.next())
        return database.databaseError(QStringLiteral("allocate body identifier"));
    bodyId = query.value(0).toLongLong();
    query.finish();

    const qint64 now = BodyStoreSql::nowUtcMs();
    query.prepare(QStringLiteral(
        R"(INSERT INTO "RRBody" ("ID", "CaptureId", "Direction", "RedirectIndex",  "Attempt", "Delivery", "State",  )"
        R"("ExpectedSize", "CapturedSize", "NextSequence",  "CreatedUtc", "UpdatedUtc") VALUES )"
        R"((?, ?, ?, ?, ?, ?, 'open', ?, 0, 0, ?, ?))"));
    query.addBindValue(bodyId);
    query.addBindValue(key.captureId);
    query.addBindValue(BodyStoreSql::directionValue(key.direction));
    query.addBindValue(key.redirectIndex);
    query.addBindValue(key.attempt);
    query.addBindValue(BodyStoreSql::nullableText(delivery));
    query.addBindValue(BodyStoreSql::nullableSize(expectedSize));
    query.addBindValue(now);
    query.addBindValue(now);
    if (!query.exec())
        return database.databaseError(QStringLiteral("insert logical body"));
    return linker.updateLinkedLengths(bodyId, key, 0);
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::appendChunk(const BodyKey& key, qint64 sequence, qint64 offset,
                                                               const QByteArray& bytes, AppendHandoff& handoff)
{
    Result result = database.validateCaptureArguments(key, -1);
    if (!result.ok())
        return result;
    if (!schema.normalizedSchemaValid())
        return BodyStoreDatabase::failure(Code::Unavailable, SchemaUnavailable);
    if (sequence < 0 || offset < 0 || bytes.isEmpty())
        return BodyStoreDatabase::failure(
            Code::InvalidArgument,
            QStringLiteral("sequence and offset must be non-negative and chunk must not be empty"));
    if (bytes.size() > database.options().maxChunkBytes)
        return BodyStoreDatabase::failure(Code::ChunkTooLarge, QStringLiteral("chunk is %1 bytes; maximum is %2 bytes")
                                                                   .arg(bytes.size())
                                                                   .arg(database.options().maxChunkBytes));
    if (sequence == BodyStoreSql::MaxInt64 || offset > BodyStoreSql::MaxInt64 - bytes.size())
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("body sequence or byte offset would overflow qint64"));
    result = batch.open();
    if (!result.ok())
        return result;

    // A refused piece leaves no empty batch behind.
    auto refuse = [this](const Result& refused) {
        batch.dropIfEmpty();
        return refused;
    };

    // A body already in the batch is known without reading its row: the batch
    // is the only writer of an open body's row until it commits.
    BodyInfo info;
    if (const qint64 known = batch.bodyIdOf(key); known >= 0) {
        const BodyStoreBatch::Body& body = batch.body(known);
        info.id = known;
        info.state = body.finished ? State::Complete : State::Open;
        info.capturedSize = body.capturedSize;
        info.nextSequence = body.nextSequence;
    } else {
        result = reader.selectBody(key, info);
        if (!result.ok())
            return refuse(result);
    }
    Result mismatch;
    mismatch.bodyId = info.id;
    mismatch.nextSequence = info.nextSequence;
    if (info.state != State::Open) {
        mismatch.code = Code::Conflict;
        mismatch.errorText = QStringLiteral("body is not open");
        return refuse(mismatch);
    }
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

    const qint64 committedSize = batch.enter(info.id, key, info.capturedSize, info.nextSequence).startSize;
    // A chunk that leaves the batch open is answered right after its insert.
    if (!batch.fullWith(bytes.size()))
        handoff.answerNear();
    // The store thread proves earlier chunks while it waits for this one's digest.
    handoff.setIdleWork([this] { return verifier.proveSome(); });
    result = batch.insertChunk(info.id, sequence, offset, bytes, handoff.sha256Text());
    if (!result.ok()) {
        result.bodyId = info.id;
        result.nextSequence = sequence;
        return result;
    }
    verifier.appended(info.id, sequence, offset, handoff.kept(), handoff.sha256());
    Result done;
    done.bodyId = info.id;
    done.nextSequence = sequence + 1;
    done.capturedSize = offset + bytes.size();
    done.committedSize = committedSize;
    const Result committed = batch.commitWhenFull();
    if (!committed.ok()) {
        Result failed = committed;
        failed.bodyId = info.id;
        failed.nextSequence = sequence;
        return failed;
    }
    if (committed.committed) {
        done.committed = true;
        done.committedSize = done.capturedSize;
    }
    return done;
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::finishBody(const BodyKey& key, State finalState, qint64 expectedSize,
                                                              const QByteArray& expectedSha256,
                                                              const QString& errorText)
{
    Result result = database.validateCaptureArguments(key, expectedSize);
    if (!result.ok())
        return result;
    if (!validFinalState(finalState))
        return BodyStoreDatabase::failure(
            Code::InvalidArgument, QStringLiteral("finish state must be complete, incomplete, or storage-error"));
    QByteArray expectedHash;
    if (!normaliseSha256(expectedSha256, expectedHash))
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("expected SHA-256 must be 32 raw or 64 hex bytes"));
    result = flush();
    if (!result.ok())
        return result;
    if (!schema.normalizedSchemaValid())
        return BodyStoreDatabase::failure(Code::Unavailable, SchemaUnavailable);
    result = database.beginWrite(QStringLiteral("begin body finalization"));
    if (!result.ok())
        return result;

    BodyInfo info;
    result = reader.selectBody(key, info);
    if (!result.ok())
        return database.rolledBack(result);
    if (info.state != State::Open) {
        verifier.forget(info.id);
        Result conflict = BodyStoreDatabase::bodyResult(info);
        conflict.code = Code::Conflict;
        conflict.errorText = QStringLiteral("body has already been finalized");
        return database.rolledBack(conflict);
    }
    BodyStoreReader::ScanRecord scan;
    const Result scanned = storedRecord(info, scan);
    if (database.connectionLost())
        return scanned;
    Finalisation done;
    result = finalise(info, key, finalState, expectedSize, expectedHash, errorText, scanned, scan, done);
    if (!result.ok())
        return database.rolledBack(result);
    result = database.commitTransaction(QStringLiteral("commit body finalization"));
    if (!result.ok())
        return result;
    done.outcome.committed = true;
    return done.outcome;
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::storedRecord(const BodyInfo& info, BodyStoreReader::ScanRecord& scan)
{
    const BodyStoreVerifier::Proof proof = verifier.finish(info.id);
    if (proof.proven && proof.chunks == info.nextSequence && proof.bytes == info.capturedSize) {
        scan.chunks = proof.chunks;
        scan.bytes = proof.bytes;
        scan.digest = proof.sha256;
        return Result();
    }
    return reader.scanBody(info.id, {}, -1, scan);
}

// Decides the final state from what the stored chunks gave (`scanned`, `scan`)
// and writes it, inside the open transaction. Answers a database failure; the
// caller's outcome is in `done`.
BodyStoreBatchWriter::Result BodyStoreBatchWriter::finalise(const BodyInfo& info, const BodyKey& key, State finalState,
                                                            qint64 expectedSize, const QByteArray& expectedHash,
                                                            const QString& errorText, const Result& scanned,
                                                            const BodyStoreReader::ScanRecord& scan, Finalisation& done)
{
    const qint64 expected = expectedSize == -1 ? info.expectedSize : expectedSize;

    QString stateText;
    QString storedError = errorText;
    Code code = Code::Ok;
    qint64 storedSize = scan.bytes;
    qint64 storedChunks = scan.chunks;
    QByteArray storedSha = scan.digest;
    if (!scanned.ok()) {
        if (scan.bytes == 0 && scan.chunks == 0 && info.capturedSize > 0) {
            storedSize = info.capturedSize;
            storedChunks = info.nextSequence;
            storedSha = info.sha256;
        }
        stateText = QStringLiteral("storage-error");
        storedError = scanned.errorText;
        code = scanned.code == Code::DatabaseError ? Code::StorageError : Code::IntegrityError;
    } else if (finalState == State::Complete && expected != -1 && expected != scan.bytes) {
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
        stateText = QStringLiteral("storage-error");
        if (storedError.isEmpty())
            storedError = QStringLiteral("body capture storage error");
    }

    const qint64 now = BodyStoreSql::nowUtcMs();
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral(R"(UPDATE "RRBody" SET "State" = ?, "ExpectedSize" = ?, "CapturedSize" = ?, )"
                                 R"("NextSequence" = ?, "SHA256" = ?, "ErrorText" = ?, "UpdatedUtc" = ?, )"
                                 R"("CompletedUtc" = ? WHERE "ID" = ? AND "State" = 'open')"));
    query.addBindValue(stateText);
    query.addBindValue(BodyStoreSql::nullableSize(expected));
    query.addBindValue(storedSize);
    query.addBindValue(storedChunks);
    query.addBindValue(QString::fromLatin1(storedSha));
    query.addBindValue(BodyStoreSql::nullableText(storedError));
    query.addBindValue(now);
    query.addBindValue(now);
    query.addBindValue(info.id);
    if (!query.exec())
        return database.databaseError(QStringLiteral("finalize logical body"), query);
    const Result linked = linker.updateLinkedLengths(info.id, key, storedSize);
    if (!linked.ok())
        return linked;

    done.outcome = Result();
    done.outcome.code = code;
    if (code != Code::Ok)
        done.outcome.errorText = storedError;
    done.outcome.bodyId = info.id;
    done.outcome.nextSequence = storedChunks;
    done.outcome.capturedSize = storedSize;
    done.outcome.committedSize = storedSize;
    return Result();
}

void BodyStoreBatchWriter::storeWholeBody(const WholeBody& body)
{
    const Result result = wholeBody(body);
    if (!result.ok())
        batch.reportBody(body.key, result);
}

// Begins, fills and finishes the body in the batch; Ok means the finish waits
// in the batch for its commit. A batch that fails on the way has reported
// everything else it held; this body is the caller's to report.
BodyStoreBatchWriter::Result BodyStoreBatchWriter::wholeBody(const WholeBody& job)
{
    const qint64 size = job.bytes.size();
    const qint64 expectedSize = job.finalState == State::Complete ? size : -1;
    Result result = database.validateCaptureArguments(job.key, expectedSize);
    if (!result.ok())
        return result;
    if (job.delivery.size() > 64)
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("delivery metadata must not exceed 64 characters"));
    if (!validFinalState(job.finalState))
        return BodyStoreDatabase::failure(
            Code::InvalidArgument, QStringLiteral("finish state must be complete, incomplete, or storage-error"));
    QByteArray expectedHash;
    if (!normaliseSha256(job.sha256, expectedHash))
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("expected SHA-256 must be 32 raw or 64 hex bytes"));
    if (!schema.normalizedSchemaValid())
        return BodyStoreDatabase::failure(Code::Unavailable, SchemaUnavailable);
    result = batch.open();
    if (!result.ok())
        return result;
    qint64 bodyId = -1;
    result = insertBody(job.key, expectedSize, job.delivery, bodyId);
    if (!result.ok()) {
        if (database.connectionLost())
            return batch.failBatch(result.errorText, false);
        batch.dropIfEmpty();
        return result;
    }
    BodyStoreBatch::Body& begun = batch.enter(bodyId, job.key, 0, 0);
    begun.begunInBatch = true;
    begun.delivery = job.delivery;
    begun.expectedSize = expectedSize;
    begun.createdUtc = BodyStoreSql::nowUtcMs();

    const qint64 chunkBytes = database.options().maxChunkBytes;
    qint64 sequence = 0;
    for (qint64 offset = 0; offset < size; offset += chunkBytes, ++sequence) {
        result = batch.open();
        if (!result.ok())
            return markBodyFailed(bodyId, result);
        batch.enter(bodyId, job.key, offset, sequence);
        const QByteArrayView chunk = QByteArrayView(job.bytes).sliced(offset, qMin(chunkBytes, size - offset));
        result = batch.insertChunk(bodyId, sequence, offset, chunk, QString::fromLatin1(Sha256::hex(chunk)));
        if (result.ok())
            result = batch.commitWhenFull();
        if (!result.ok())
            return result;
    }
    result = batch.open();
    if (!result.ok())
        return markBodyFailed(bodyId, result);
    return finishInBatch(bodyId, job, expectedSize, expectedHash);
}

// A body whose row a batch committed, ended before its finish by a store that
// can no longer open a batch: its row says so, unless the connection is lost.
BodyStoreBatchWriter::Result BodyStoreBatchWriter::markBodyFailed(qint64 bodyId, const Result& why)
{
    if (database.connectionLost())
        return why;
    QSqlDatabase& db = database.connection();
    bool marked = db.transaction();
    if (marked) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(R"(UPDATE "RRBody" SET "State" = 'storage-error', "ErrorText" = ?, )"
                                     R"("UpdatedUtc" = ?, "CompletedUtc" = ? WHERE "ID" = ? AND "State" = 'open')"));
        const qint64 now = BodyStoreSql::nowUtcMs();
        query.addBindValue(why.errorText);
        query.addBindValue(now);
        query.addBindValue(now);
        query.addBindValue(bodyId);
        marked = query.exec();
        query = QSqlQuery();
        marked = marked && db.commit() && database.syncCommit().ok();
        if (!marked)
            database.rollback();
    }
    if (!marked)
        qWarning() << "RR body could not be marked as failed" << bodyId << why.errorText;
    Result failed = why;
    failed.bodyId = bodyId;
    return failed;
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::finishInBatch(qint64 bodyId, const WholeBody& job,
                                                                 qint64 expectedSize, const QByteArray& expectedHash)
{
    const qint64 size = job.bytes.size();
    const qint64 chunkBytes = database.options().maxChunkBytes;
    const qint64 chunks = (size + chunkBytes - 1) / chunkBytes;
    batch.enter(bodyId, job.key, size, chunks);
    Result result = batch.finishBody(bodyId);
    if (!result.ok())
        return result;

    BodyInfo info;
    info.id = bodyId;
    info.expectedSize = expectedSize;
    info.capturedSize = size;
    info.nextSequence = chunks;
    BodyStoreReader::ScanRecord scan;
    const Result scanned = reader.scanBody(info.id, {}, -1, scan);
    if (database.connectionLost())
        return batch.failBatch(scanned.errorText, false);
    Finalisation done;
    result = finalise(info, job.key, job.finalState, expectedSize, expectedHash, job.errorText, scanned, scan, done);
    if (!result.ok())
        return batch.failBatch(result.errorText, false);
    batch.addFinishedBody(job.key, done.outcome);
    return batch.commitWhenFull();
}

void BodyStoreBatchWriter::storeExchange(const ExchangeRow& row)
{
    ExchangeOutcome outcome = outcomeOf(row);
    auto lost = [&](const Result& why) {
        outcome.result = why;
        batch.reportExchange(outcome);
    };
    if (!database.isReady())
        return lost(
            BodyStoreDatabase::failure(Code::Unavailable, BodyStoreDatabase::unavailableText(database.lastError())));
    if (!schema.requestResponseTableExists())
        return lost(BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse table is unavailable")));
    Result result = batch.open();
    if (!result.ok())
        return lost(result);

    const bool hasCapture = !row.captureId.isEmpty();
    const QVariant nullBytes{QMetaType(QMetaType::QByteArray)};
    const QVariant nullSize{QMetaType(QMetaType::LongLong)};
    QSqlQuery query(database.connection());
    query.prepare(QStringLiteral(
        R"(INSERT INTO "RequestResponse" (ID, "TimeStamp_UTC", "Request_Id", "Request_Raw_Headers", )"
        R"("Request_Resource_Type_id", "Request_Navigation_Type_id", "Request_Request_Method", "Request_Url", )"
        R"("Request_First_Party_Url", "Request_Initiator", "Response_Raw_Headers", "Response_Mime_Type", )"
        R"("Response_Remote_Endpoint", "Request_Data", "Request_Data_Length", "Response_Data", )"
        R"("Response_Data_Length", "Request_Time", "Response_Time", "Capture_Id", "Redirect_Index") VALUES )"
        R"((NEXT VALUE FOR RequestResponse_seq, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) )"
        R"(RETURNING ID)"));
    query.addBindValue(row.timeStampUtc);
    query.addBindValue(qint64(row.exchangeId));
    query.addBindValue(row.requestRawHeaders);
    query.addBindValue(row.resourceTypeId);
    query.addBindValue(row.navigationTypeId);
    query.addBindValue(row.method);
    query.addBindValue(row.url);
    query.addBindValue(row.firstPartyUrl);
    query.addBindValue(row.initiator);
    query.addBindValue(row.responseRawHeaders);
    query.addBindValue(row.mimeType);
    query.addBindValue(row.remoteEndpoint);
    query.addBindValue(hasCapture ? nullBytes : QVariant(row.requestData));
    query.addBindValue(hasCapture ? nullSize : QVariant(qint64(row.requestData.size())));
    query.addBindValue(hasCapture ? nullBytes : QVariant(row.responseData));
    query.addBindValue(hasCapture ? nullSize : QVariant(qint64(row.responseData.size())));
    query.addBindValue(row.requestTime);
    query.addBindValue(row.responseTime);
    query.addBindValue(hasCapture ? QVariant(row.captureId) : QVariant(QMetaType(QMetaType::QString)));
    query.addBindValue(row.redirectIndex >= 0 ? QVariant(row.redirectIndex) : nullSize);
    if (!query.exec()) {
        qDebug() << "FINAL SQL:";
        qDebug() << query.lastQuery();
        qCritical() << "rr query exec error:" << query.lastError().text();
        result = database.databaseError(QStringLiteral("insert RequestResponse row"), query);
        if (database.connectionLost()) {
            batch.addExchange(outcome);
            batch.failBatch(result.errorText, false);
            return;
        }
        batch.dropIfEmpty();
        return lost(result);
    }
    if (query.next())
        outcome.rowId = query.value(0).toLongLong();
    query.finish();
    batch.addExchange(outcome);

    if (hasCapture && row.redirectIndex >= 0 && schema.normalizedSchemaValid() && schema.captureColumnsExist() &&
        schema.linkTableExists()) {
        const Result linked = linker.linkLatestBodies(outcome.rowId, row.captureId, row.redirectIndex);
        if (database.connectionLost()) {
            batch.failBatch(linked.errorText, false);
            return;
        }
        if (!linked.ok())
            qWarning() << "Unable to link normalized RR bodies" << linked.errorText;
    }
    batch.commitWhenFull();
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::flush()
{
    if (!database.isReady())
        return BodyStoreDatabase::failure(Code::Unavailable, BodyStoreDatabase::unavailableText(database.lastError()));
    return batch.commit();
}

BodyStoreBatchWriter::Result BodyStoreBatchWriter::commitBatch()
{
    return batch.commit();
}

void BodyStoreBatchWriter::shutdown()
{
    if (!batch.isOpen())
        return;
    const Result result = batch.commit();
    if (!result.ok())
        qWarning() << "RR body-store shutdown commit failed" << result.errorText;
}

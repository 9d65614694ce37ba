// Shared look-ups of the body store: key checks, body rows, chunk scans, the
// newest attempt, and the bookkeeping of the request/response rows.
#include "core/traffic/BodyStoreWorker.h"

#include "core/traffic/Sha256.h"

#include <QSqlError>
#include <QtConcurrent>

using namespace BodyStoreColumns;
using namespace BodyStoreText;

namespace {

RequestResponseBodyStore::State stateFromText(const QString& text)
{
    using State = RequestResponseBodyStore::State;
    if (text == QLatin1String("complete"))
        return State::Complete;
    if (text == QLatin1String("incomplete"))
        return State::Incomplete;
    if (text == QLatin1String("storage-error"))
        return State::StorageError;
    return State::Open;
}

bool validDirection(RequestResponseBodyStore::Direction direction)
{
    const int value = static_cast<int>(direction);
    return value == 0 || value == 1;
}

} // namespace

BodyStoreWorker::Result BodyStoreWorker::validateCaptureArguments(const BodyKey& key, qint64 expectedSize)
{
    if (!ready)
        return failure(Code::Unavailable, unavailableText(lastError));
    if (key.captureId.isEmpty() || key.captureId.size() > 128)
        return failure(Code::InvalidArgument, QStringLiteral("capture ID must contain 1 to 128 characters"));
    if (!validDirection(key.direction))
        return failure(Code::InvalidArgument, QStringLiteral("body direction must be request or response"));
    if (key.redirectIndex < 0 || key.attempt < 0)
        return failure(Code::InvalidArgument, QStringLiteral("redirect index and attempt must be non-negative"));
    if (expectedSize < -1)
        return failure(Code::InvalidArgument, QStringLiteral("expected size must be -1 or non-negative"));
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::selectBody(const BodyKey& key, BodyInfo& info)
{
    Result result = validateCaptureArguments(key, -1);
    if (!result.ok())
        return result;
    if (!normalizedSchemaValid)
        return failure(Code::NotFound, QStringLiteral("normalized RR body schema is unavailable"));
    // Inside a batch the prepared statement of the batch serves every chunk.
    ReusableStatement oneOff;
    ReusableStatement& statement = batchOpen ? selectBodyStatement : oneOff;
    QSqlQuery& query = statement.query;
    if (!prepareOnce(statement, R"(SELECT "ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", "Delivery", )"
                                R"("State", "ExpectedSize", "CapturedSize", "NextSequence", "SHA256", "ErrorText", )"
                                R"("CreatedUtc", "UpdatedUtc", "CompletedUtc" FROM "RRBody" WHERE "CaptureId" = ? )"
                                R"(AND "Direction" = ? AND "RedirectIndex" = ? AND "Attempt" = ?)"))
        return databaseError(QStringLiteral("select logical body"), query);
    query.bindValue(0, key.captureId);
    query.bindValue(1, static_cast<int>(key.direction));
    query.bindValue(2, key.redirectIndex);
    query.bindValue(3, key.attempt);
    if (!query.exec())
        return databaseError(QStringLiteral("select logical body"), query);
    if (!query.next()) {
        query.finish();
        return failure(Code::NotFound, QStringLiteral("capture body was not found"));
    }
    info.id = query.value(0).toLongLong();
    info.key.captureId = query.value(1).toString();
    info.key.direction = static_cast<Direction>(query.value(2).toInt());
    info.key.redirectIndex = query.value(3).toLongLong();
    info.key.attempt = query.value(4).toLongLong();
    info.delivery = query.value(5).toString();
    info.state = stateFromText(query.value(6).toString());
    info.expectedSize = query.isNull(7) ? -1 : query.value(7).toLongLong();
    info.capturedSize = query.value(8).toLongLong();
    info.nextSequence = query.value(9).toLongLong();
    info.sha256 = query.value(10).toString().toLatin1();
    info.errorText = query.value(11).toString();
    info.createdUtc = query.value(12).toLongLong();
    info.updatedUtc = query.value(13).toLongLong();
    info.completedUtc = query.value(14).toLongLong();
    query.finish();
    return bodyResult(info);
}

BodyStoreWorker::Result BodyStoreWorker::openBody(const BodyKey& key, BodyInfo& info)
{
    Result result = flush();
    if (result.ok())
        result = selectBody(key, info);
    return result;
}

BodyStoreWorker::Result BodyStoreWorker::scanBody(qint64 bodyId, const ChunkConsumer& consumer, qint64 maxChunks,
                                                  ScanRecord& scan)
{
    scan.stopped = false;
    Sha256 digest;
    // The digest of the whole body takes in each proven chunk on a pool thread
    // while the next chunk is read and proven; one update at a time, in order.
    QFuture<void> digesting;
    auto digestChunk = [&](const QByteArray& data) {
        digesting.waitForFinished();
        digesting = QtConcurrent::run([&digest, data] { digest.addData(data); });
    };
    qint64 index = 0;
    qint64 offset = 0;
    auto record = [&] {
        digesting.waitForFinished();
        scan.bytes = offset;
        scan.chunks = index;
        scan.digest = digest.hexResult();
    };

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", "Data" FROM )"
                                 R"("RRBodyChunk" WHERE "BodyId" = ? ORDER BY "SequenceNo")"));
    query.addBindValue(bodyId);
    if (!query.exec()) {
        record();
        return databaseError(QStringLiteral("stream body chunks"), query);
    }
    while ((maxChunks < 0 || index < maxChunks) && query.next()) {
        const QByteArray data = query.value(4).toByteArray();
        if (query.value(0).toLongLong() != index || query.value(1).toLongLong() != offset) {
            record();
            return failure(Code::IntegrityError, QStringLiteral("body chunk order or offset is not contiguous"));
        }
        if (query.value(2).toLongLong() != data.size()) {
            record();
            return failure(Code::IntegrityError, QStringLiteral("body chunk length does not match its BLOB"));
        }
        if (sha256Hex(data) != query.value(3).toString().toLatin1().toLower()) {
            record();
            return failure(Code::IntegrityError, QStringLiteral("body chunk SHA-256 mismatch"));
        }
        digestChunk(data);
        if (consumer && !consumer(index, offset, QByteArrayView(data))) {
            scan.stopped = true;
            ++index;
            offset += data.size();
            break;
        }
        ++index;
        offset += data.size();
    }
    record();
    if (query.lastError().isValid())
        return databaseError(QStringLiteral("read body chunks"), query);
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::selectLatestBody(const QString& captureId, qint64 redirectIndex,
                                                          Direction direction, LatestBody& latest)
{
    if (!validDirection(direction))
        return failure(Code::InvalidArgument, QStringLiteral("latest body output and valid direction are required"));
    latest = LatestBody();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ID", "Attempt", "CapturedSize" FROM "RRBody" WHERE "CaptureId" = ? AND )"
                                 R"("Direction" = ? AND "RedirectIndex" = ? ORDER BY "Attempt" DESC ROWS 1)"));
    query.addBindValue(captureId);
    query.addBindValue(static_cast<int>(direction));
    query.addBindValue(redirectIndex);
    if (!query.exec())
        return databaseError(QStringLiteral("select latest RR body"), query);
    if (query.next()) {
        latest.found = true;
        latest.id = query.value(0).toLongLong();
        latest.attempt = query.value(1).toLongLong();
        latest.capturedSize = query.value(2).toLongLong();
    }
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::upsertLink(qint64 requestResponseId, Direction direction, qint64 bodyId)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral(R"(UPDATE OR INSERT INTO "RRBodyLink" ("RequestResponseId", "Direction", "BodyId") )"
                                 R"(VALUES (?, ?, ?) MATCHING ("RequestResponseId", "Direction"))"));
    query.addBindValue(static_cast<int>(requestResponseId));
    query.addBindValue(static_cast<int>(direction));
    query.addBindValue(bodyId);
    if (!query.exec())
        return databaseError(QStringLiteral("link latest RR body"), query);
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::updateRequestResponseLength(qint64 requestResponseId, Direction direction,
                                                                     qint64 length)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE \"ID\" = ?")
                      .arg(quoted(RequestResponseTable), quoted(lengthColumn(direction))));
    query.addBindValue(length);
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return databaseError(QStringLiteral("update linked RR body length"), query);
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::updateLinkedLengths(qint64 bodyId, const BodyKey& key, qint64 length)
{
    if (!requestResponseTableExists || !captureColumnsExist || !linkTableExists)
        return Result();
    LatestBody latest;
    Result result = selectLatestBody(key.captureId, key.redirectIndex, key.direction, latest);
    if (!result.ok())
        return result;
    if (!latest.found || latest.id != bodyId || latest.attempt != key.attempt)
        return Result();

    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ? AND %4 = ?")
                      .arg(quoted(RequestResponseTable), quoted(lengthColumn(key.direction)),
                           quoted(QStringLiteral("Capture_Id")), quoted(QStringLiteral("Redirect_Index"))));
    query.addBindValue(length);
    query.addBindValue(key.captureId);
    query.addBindValue(key.redirectIndex);
    if (!query.exec())
        return databaseError(QStringLiteral("update RR capture-metadata body length"), query);

    QList<qint64> rows;
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral(R"(SELECT "ID" FROM "RequestResponse" WHERE "Capture_Id" = ? AND "Redirect_Index" = ?)"));
    query.addBindValue(key.captureId);
    query.addBindValue(key.redirectIndex);
    if (!query.exec())
        return databaseError(QStringLiteral("select RR rows for body link"), query);
    while (query.next())
        rows << query.value(0).toLongLong();
    query.finish();
    for (qint64 row : std::as_const(rows)) {
        bool elsewhere = false;
        result = bodyLinkedElsewhere(bodyId, row, elsewhere);
        if (result.ok() && !elsewhere)
            result = upsertLink(row, key.direction, bodyId);
        if (!result.ok())
            return result;
    }
    return Result();
}

// A body is linked to one row at most (UQ_RRBodyLink_Body): further rows of the
// same capture keep their lengths and are read through their capture metadata.
BodyStoreWorker::Result BodyStoreWorker::bodyLinkedElsewhere(qint64 bodyId, qint64 requestResponseId, bool& elsewhere)
{
    elsewhere = false;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT 1 FROM "RRBodyLink" WHERE "BodyId" = ? AND "RequestResponseId" <> ?)"));
    query.addBindValue(bodyId);
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return databaseError(QStringLiteral("link latest RR body"), query);
    elsewhere = query.next();
    return Result();
}

// Reading of the body store: by key (stream, preview, chunk, export) and by
// request/response row, with the fallback to the row's own body columns.
#include "core/traffic/BodyStoreReader.h"

#include "core/records/Sha256.h"
#include "core/traffic/BodyChunkDigest.h"
#include "core/traffic/BodyStoreDatabase.h"
#include "core/traffic/BodyStoreSchema.h"
#include "core/traffic/BodyStoreSql.h"
#include "core/util/CheckedSaveFile.h"

#include <QSqlError>
#include <QSqlQuery>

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

// Writes what `stream` hands its consumer to a file at `path`, in full or not
// at all.
BodyStoreReader::Result
exportStream(const QString& path,
             const std::function<BodyStoreReader::Result(const BodyStoreReader::ChunkConsumer&)>& stream)
{
    using Code = BodyStoreReader::Code;
    if (path.isEmpty())
        return BodyStoreDatabase::failure(Code::InvalidArgument, QStringLiteral("export destination is empty"));
    CheckedSaveFile file(path);
    if (!file.open())
        return BodyStoreDatabase::failure(Code::StorageError, file.errorString());
    bool writeFailed = false;
    const BodyStoreReader::Result streamed = stream([&](qint64, qint64, QByteArrayView bytes) {
        writeFailed = !file.write(bytes);
        return !writeFailed;
    });
    if (!streamed.ok()) {
        file.cancel();
        return writeFailed ? BodyStoreDatabase::failure(Code::StorageError, file.errorString()) : streamed;
    }
    if (!file.commit())
        return BodyStoreDatabase::failure(Code::StorageError, file.errorString());
    return streamed;
}

} // namespace

BodyStoreReader::BodyStoreReader(BodyStoreDatabase& database, const BodyStoreSchema& schema,
                                 std::function<Result()> flush)
    : database(database), schema(schema), flush(std::move(flush))
{}

BodyStoreReader::BodyInfoResult BodyStoreReader::bodyInfo(const BodyKey& key)
{
    BodyInfoResult answer;
    answer.result = openBody(key, answer.body);
    return answer;
}

BodyStoreReader::Result BodyStoreReader::streamBody(const BodyKey& key, const ChunkConsumer& consumer)
{
    BodyInfo info;
    const Result result = openBody(key, info);
    if (!result.ok())
        return result;
    return streamNormalized(info, consumer, false);
}

BodyStoreReader::PreviewResult BodyStoreReader::previewBody(const BodyKey& key, qint64 limit)
{
    PreviewResult preview;
    BodyInfo info;
    preview.result = openBody(key, info);
    if (!preview.result.ok()) {
        preview.body = info;
        return preview;
    }
    return previewNormalized(info, limit);
}

BodyStoreReader::Result BodyStoreReader::exportBody(const BodyKey& key, const QString& path)
{
    BodyInfo info;
    const Result result = openBody(key, info);
    if (!result.ok())
        return result;
    return exportNormalized(info, path);
}

BodyStoreReader::Result BodyStoreReader::openBody(const BodyKey& key, BodyInfo& info)
{
    Result result = flush();
    if (result.ok())
        result = selectBody(key, info);
    return result;
}

BodyStoreReader::Result BodyStoreReader::selectBody(const BodyKey& key, BodyInfo& info)
{
    Result result = database.validateCaptureArguments(key, -1);
    if (!result.ok())
        return result;
    if (!schema.normalizedSchemaValid())
        return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("normalized RR body schema is unavailable"));
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral(
            R"(SELECT "ID", "CaptureId", "Direction", "RedirectIndex", "Attempt", "Delivery", "State", )"
            R"("ExpectedSize", "CapturedSize", "NextSequence", "SHA256", "ErrorText", "CreatedUtc", "UpdatedUtc", )"
            R"("CompletedUtc" FROM "RRBody" WHERE "CaptureId" = ? AND "Direction" = ? AND "RedirectIndex" = ? )"
            R"(AND "Attempt" = ?)")))
        return database.databaseError(QStringLiteral("select logical body"), query);
    query.bindValue(0, key.captureId);
    query.bindValue(1, static_cast<int>(key.direction));
    query.bindValue(2, key.redirectIndex);
    query.bindValue(3, key.attempt);
    if (!query.exec())
        return database.databaseError(QStringLiteral("select logical body"), query);
    if (!query.next()) {
        query.finish();
        return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("capture body was not found"));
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
    return BodyStoreDatabase::bodyResult(info);
}

BodyStoreReader::Result BodyStoreReader::scanBody(qint64 bodyId, const ChunkConsumer& consumer, qint64 maxChunks,
                                                  ScanRecord& scan)
{
    scan.stopped = false;
    // Without a consumer nothing waits for a chunk's proof, so the chunks are
    // proven on pool threads while the next are read; a consumer gets a chunk
    // only after its proof. Either way the accepted chunks go into the digest
    // of the whole body beside the reading.
    BodyChunkDigest accepted(!consumer);
    // Waits for the proofs and the digest; false when a chunk failed its proof.
    auto record = [&] {
        const bool passed = accepted.finish();
        scan.bytes = accepted.bytes();
        scan.chunks = accepted.chunks();
        scan.digest = accepted.hexDigest();
        return passed;
    };
    auto refuse = [&](const char* text) {
        // An earlier chunk's failed proof comes first.
        const QString reason = record() ? QString::fromLatin1(text) : QStringLiteral("body chunk SHA-256 mismatch");
        return BodyStoreDatabase::failure(Code::IntegrityError, reason);
    };

    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "SequenceNo", "ByteOffset", "ByteLength", "ChunkSHA256", "Data" FROM )"
                                 R"("RRBodyChunk" WHERE "BodyId" = ? ORDER BY "SequenceNo")"));
    query.addBindValue(bodyId);
    if (!query.exec()) {
        record();
        return database.databaseError(QStringLiteral("stream body chunks"), query);
    }
    qint64 readIndex = 0;
    qint64 readOffset = 0;
    while ((maxChunks < 0 || readIndex < maxChunks) && query.next()) {
        const QByteArray data = query.value(4).toByteArray();
        if (query.value(0).toLongLong() != readIndex || query.value(1).toLongLong() != readOffset)
            return refuse("body chunk order or offset is not contiguous");
        if (query.value(2).toLongLong() != data.size())
            return refuse("body chunk length does not match its BLOB");
        const QByteArray stored = query.value(3).toString().toLatin1().toLower();
        ++readIndex;
        readOffset += data.size();
        if (!consumer) {
            if (!accepted.add(data, stored))
                return refuse("body chunk SHA-256 mismatch");
            continue;
        }
        if (Sha256::hex(data) != stored)
            return refuse("body chunk SHA-256 mismatch");
        accepted.add(data, {});
        if (!consumer(readIndex - 1, readOffset - data.size(), QByteArrayView(data))) {
            scan.stopped = true;
            break;
        }
    }
    if (!record())
        return BodyStoreDatabase::failure(Code::IntegrityError, QStringLiteral("body chunk SHA-256 mismatch"));
    if (query.lastError().isValid())
        return database.databaseError(QStringLiteral("read body chunks"), query);
    return Result();
}

BodyStoreReader::Result BodyStoreReader::selectLatestBody(const QString& captureId, qint64 redirectIndex,
                                                          Direction direction, LatestBody& latest)
{
    if (!BodyStoreSql::validDirection(direction))
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("latest body output and valid direction are required"));
    latest = LatestBody();
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ID", "Attempt", "CapturedSize" FROM "RRBody" WHERE "CaptureId" = ? AND )"
                                 R"("Direction" = ? AND "RedirectIndex" = ? ORDER BY "Attempt" DESC ROWS 1)"));
    query.addBindValue(captureId);
    query.addBindValue(static_cast<int>(direction));
    query.addBindValue(redirectIndex);
    if (!query.exec())
        return database.databaseError(QStringLiteral("select latest RR body"), query);
    if (query.next()) {
        latest.found = true;
        latest.id = query.value(0).toLongLong();
        latest.attempt = query.value(1).toLongLong();
        latest.capturedSize = query.value(2).toLongLong();
    }
    return Result();
}

BodyStoreReader::Result BodyStoreReader::streamNormalized(const BodyInfo& info, const ChunkConsumer& consumer,
                                                          bool allowPartial)
{
    if (!consumer)
        return BodyStoreDatabase::failure(Code::InvalidArgument, QStringLiteral("chunk consumer is required"));
    const qint64 maxChunks = info.state == State::StorageError ? info.nextSequence : -1;
    ScanRecord scan;
    Result result = scanBody(info.id, consumer, maxChunks, scan);
    if (!result.ok())
        return result;
    if (scan.stopped) {
        if (!allowPartial)
            return BodyStoreDatabase::failure(Code::Cancelled,
                                              QStringLiteral("body stream was cancelled by its consumer"));
        Result partial;
        partial.bodyId = info.id;
        partial.nextSequence = scan.chunks;
        partial.capturedSize = scan.bytes;
        partial.committedSize = info.capturedSize;
        return partial;
    }
    if (scan.bytes != info.capturedSize || scan.chunks != info.nextSequence)
        return BodyStoreDatabase::failure(Code::IntegrityError,
                                          QStringLiteral("logical body metadata does not match its chunks"));
    if (!info.sha256.isEmpty() && info.sha256.toLower() != scan.digest)
        return BodyStoreDatabase::failure(Code::IntegrityError,
                                          QStringLiteral("logical body SHA-256 does not match its chunks"));
    return BodyStoreDatabase::bodyResult(info);
}

BodyStoreReader::PreviewResult BodyStoreReader::previewNormalized(const BodyInfo& info, qint64 limit)
{
    PreviewResult preview;
    preview.body = info;
    if (limit < 0)
        limit = database.options().defaultPreviewBytes;
    if (limit < 0) {
        preview.result =
            BodyStoreDatabase::failure(Code::InvalidArgument, QStringLiteral("preview limit must be non-negative"));
        return preview;
    }
    if (limit == 0) {
        preview.result.bodyId = info.id;
        preview.result.capturedSize = info.capturedSize;
        preview.result.committedSize = info.capturedSize;
        preview.truncated = info.capturedSize > 0;
        return preview;
    }
    QByteArray& data = preview.data;
    preview.result = streamNormalized(
        info,
        [&data, limit](qint64, qint64, QByteArrayView bytes) {
            data.append(bytes.first(qMin<qint64>(bytes.size(), limit - data.size())));
            return data.size() < limit;
        },
        true);
    // Data short of the whole body is always marked, also after a failed proof.
    preview.truncated = data.size() < info.capturedSize;
    return preview;
}

BodyStoreReader::ReadChunkResult BodyStoreReader::readChunk(const BodyKey& key, qint64 offset, qint64 maxBytes)
{
    ReadChunkResult read;
    read.offset = offset;
    if (offset < 0 || maxBytes < 1) {
        read.result = BodyStoreDatabase::failure(
            Code::InvalidArgument,
            QStringLiteral("read offset must be non-negative and maximum bytes must be positive"));
        return read;
    }
    read.result = openBody(key, read.body);
    if (!read.result.ok())
        return read;
    const BodyInfo& body = read.body;
    if (offset == body.capturedSize) {
        read.endOfBody = body.state != State::Open;
        return read;
    }
    if (offset > body.capturedSize) {
        read.result =
            BodyStoreDatabase::failure(Code::OffsetMismatch, QStringLiteral("read offset exceeds captured body size"));
        return read;
    }
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ByteOffset", "ByteLength", "ChunkSHA256", "Data" FROM "RRBodyChunk" )"
                                 R"(WHERE "BodyId" = ? AND "ByteOffset" <= ? AND ("ByteOffset" + "ByteLength") > ? )"
                                 R"(ORDER BY "ByteOffset" DESC ROWS 1)"));
    query.addBindValue(body.id);
    query.addBindValue(offset);
    query.addBindValue(offset);
    if (!query.exec()) {
        read.result = database.databaseError(QStringLiteral("read body chunk"), query);
        return read;
    }
    if (!query.next()) {
        read.result = BodyStoreDatabase::failure(Code::IntegrityError,
                                                 QStringLiteral("no body chunk contains the requested offset"));
        return read;
    }
    const qint64 chunkOffset = query.value(0).toLongLong();
    const qint64 chunkLength = query.value(1).toLongLong();
    const QByteArray data = query.value(3).toByteArray();
    if (data.size() != chunkLength || Sha256::hex(data) != query.value(2).toString().toLatin1().toLower()) {
        read.result = BodyStoreDatabase::failure(Code::IntegrityError,
                                                 QStringLiteral("body chunk failed length or SHA-256 validation"));
        return read;
    }
    const qint64 count = qMin(qMin(chunkOffset + chunkLength - offset, database.options().maxChunkBytes), maxBytes);
    read.data = data.mid(offset - chunkOffset, count);
    read.endOfBody = offset + read.data.size() >= body.capturedSize && body.state != State::Open;
    read.result = BodyStoreDatabase::bodyResult(body);
    return read;
}

BodyStoreReader::Result BodyStoreReader::exportNormalized(const BodyInfo& info, const QString& path)
{
    return exportStream(path, [&](const ChunkConsumer& consumer) { return streamNormalized(info, consumer, false); });
}

BodyStoreReader::Result BodyStoreReader::linkedBody(qint64 requestResponseId, Direction direction, LinkedBody& out)
{
    if (direction != Direction::Request && direction != Direction::Response)
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("body direction must be request or response"));
    if (!BodyStoreSql::validRowId(requestResponseId))
        return BodyStoreDatabase::failure(Code::InvalidArgument,
                                          QStringLiteral("request-response ID is outside the legacy INTEGER range"));
    if (!schema.requestResponseTableExists())
        return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse table is unavailable"));

    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, OCTET_LENGTH(%2), %3, %4 FROM %5 WHERE \"ID\" = ?")
                      .arg(BodyStoreDatabase::quoted(BodyStoreSql::lengthColumn(direction)),
                           BodyStoreDatabase::quoted(BodyStoreSql::blobColumn(direction)),
                           schema.captureColumnsExist() ? BodyStoreDatabase::quoted(QStringLiteral("Capture_Id"))
                                                        : QStringLiteral("CAST(NULL AS VARCHAR(128))"),
                           schema.captureColumnsExist() ? BodyStoreDatabase::quoted(QStringLiteral("Redirect_Index"))
                                                        : QStringLiteral("CAST(NULL AS BIGINT)"),
                           BodyStoreDatabase::quoted(BodyStoreSql::RequestResponseTable)));
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return database.databaseError(QStringLiteral("select linked body"), query);
    if (!query.next())
        return BodyStoreDatabase::failure(Code::NotFound, QStringLiteral("RequestResponse row was not found"));
    out.requestResponseId = requestResponseId;
    out.legacyLengthPresent = !query.isNull(0);
    out.legacyStoredLength = query.value(0).toLongLong();
    out.legacyBlobPresent = !query.isNull(1);
    out.legacyBlobLength = query.value(1).toLongLong();
    out.key.captureId = query.value(2).toString();
    out.key.direction = direction;
    out.key.redirectIndex = query.isNull(3) ? -1 : query.value(3).toLongLong();
    query.finish();

    if (!out.key.captureId.isEmpty() && out.key.redirectIndex >= 0 && schema.normalizedSchemaValid()) {
        query.prepare(QStringLiteral(R"(SELECT "Attempt" FROM "RRBody" WHERE "CaptureId" = ? AND "Direction" = ? AND )"
                                     R"("RedirectIndex" = ? ORDER BY "Attempt" DESC ROWS 1)"));
        query.addBindValue(out.key.captureId);
        query.addBindValue(static_cast<int>(direction));
        query.addBindValue(out.key.redirectIndex);
        if (!query.exec())
            return database.databaseError(QStringLiteral("resolve body from RR capture metadata"), query);
        if (query.next()) {
            out.key.attempt = query.value(0).toLongLong();
            out.normalized = true;
            return Result();
        }
        query.finish();
    }
    if (schema.normalizedSchemaValid() && schema.linkTableExists()) {
        query.prepare(QStringLiteral(R"(SELECT b."CaptureId", b."Direction", b."RedirectIndex", b."Attempt" FROM )"
                                     R"("RRBodyLink" l JOIN "RRBody" b ON b."ID" = l."BodyId" WHERE )"
                                     R"(l."RequestResponseId" = ? AND l."Direction" = ?)"));
        query.addBindValue(requestResponseId);
        query.addBindValue(static_cast<int>(direction));
        if (!query.exec())
            return database.databaseError(QStringLiteral("select normalized body link"), query);
        if (query.next()) {
            const QString captureId = query.value(0).toString();
            const int linkedDirection = query.value(1).toInt();
            const qint64 redirectIndex = query.value(2).toLongLong();
            const bool accepted = linkedDirection == static_cast<int>(direction) &&
                                  (out.key.captureId.isEmpty() ||
                                   (captureId == out.key.captureId && redirectIndex == out.key.redirectIndex));
            if (!accepted)
                return BodyStoreDatabase::failure(Code::IntegrityError,
                                                  QStringLiteral("RR body link metadata is inconsistent"));
            out.key.captureId = captureId;
            out.key.redirectIndex = redirectIndex;
            out.key.attempt = query.value(3).toLongLong();
            out.normalized = true;
            return Result();
        }
    }
    if (out.legacyLengthPresent) {
        if (out.legacyStoredLength < 0)
            return BodyStoreDatabase::failure(Code::IntegrityError,
                                              QStringLiteral("legacy body has a negative stored length"));
        if (!out.legacyBlobPresent && out.legacyStoredLength != 0)
            return BodyStoreDatabase::failure(
                Code::IntegrityError,
                QStringLiteral("legacy body length is %1 but its BLOB is NULL").arg(out.legacyStoredLength));
        if (!out.legacyBlobPresent)
            out.legacyBlobLength = 0;
        else if (out.legacyBlobLength != out.legacyStoredLength)
            return BodyStoreDatabase::failure(Code::IntegrityError,
                                              QStringLiteral("legacy body length mismatch: metadata %1, BLOB %2")
                                                  .arg(out.legacyStoredLength)
                                                  .arg(out.legacyBlobLength));
    } else if (!out.legacyBlobPresent) {
        out.legacyBlobLength = 0;
    }
    out.normalized = false;
    return Result();
}

BodyStoreReader::Result BodyStoreReader::streamLegacy(const LinkedBody& linked, Direction direction,
                                                      const ChunkConsumer& consumer, bool allowPartial, bool& stopped)
{
    if (!consumer)
        return BodyStoreDatabase::failure(Code::InvalidArgument, QStringLiteral("chunk consumer is required"));
    stopped = false;
    const qint64 total = linked.legacyBlobLength;
    const qint64 pieceSize = qMin<qint64>(database.options().maxChunkBytes, 65536);
    qint64 index = 0;
    qint64 offset = 0;
    QSqlQuery query(database.connection());
    query.setForwardOnly(true);
    while (offset < total) {
        const qint64 count = qMin(pieceSize, total - offset);
        query.prepare(QStringLiteral("SELECT SUBSTRING(%1 FROM %2 FOR %3) FROM %4 WHERE \"ID\" = ?")
                          .arg(BodyStoreDatabase::quoted(BodyStoreSql::blobColumn(direction)),
                               QString::number(offset + 1), QString::number(count),
                               BodyStoreDatabase::quoted(BodyStoreSql::RequestResponseTable)));
        query.addBindValue(linked.requestResponseId);
        if (!query.exec() || !query.next())
            return database.databaseError(QStringLiteral("stream legacy body BLOB"), query);
        const QByteArray bytes = query.value(0).toByteArray();
        query.finish();
        if (bytes.isEmpty())
            return BodyStoreDatabase::failure(Code::IntegrityError,
                                              QStringLiteral("legacy body BLOB ended before its stored length"));
        if (!consumer(index, offset, QByteArrayView(bytes))) {
            stopped = true;
            if (!allowPartial)
                return BodyStoreDatabase::failure(Code::Cancelled,
                                                  QStringLiteral("legacy body stream was cancelled by its consumer"));
            Result partial;
            partial.nextSequence = index;
            partial.capturedSize = offset;
            partial.committedSize = total;
            return partial;
        }
        ++index;
        offset += bytes.size();
    }
    Result done;
    done.nextSequence = index;
    done.capturedSize = total;
    done.committedSize = total;
    return done;
}

BodyStoreReader::Result BodyStoreReader::exportLegacy(const LinkedBody& linked, Direction direction,
                                                      const QString& path)
{
    return exportStream(path, [&](const ChunkConsumer& consumer) {
        bool stopped = false;
        return streamLegacy(linked, direction, consumer, false, stopped);
    });
}

BodyStoreReader::Result BodyStoreReader::openLinkedBody(qint64 requestResponseId, Direction direction,
                                                        LinkedBody& linked, BodyInfo& info)
{
    Result result = flush();
    if (result.ok())
        result = linkedBody(requestResponseId, direction, linked);
    if (result.ok() && linked.normalized)
        result = selectBody(linked.key, info);
    return result;
}

BodyStoreReader::Result BodyStoreReader::streamLinkedBody(qint64 requestResponseId, Direction direction,
                                                          const ChunkConsumer& consumer)
{
    LinkedBody linked;
    BodyInfo info;
    const Result result = openLinkedBody(requestResponseId, direction, linked, info);
    if (!result.ok())
        return result;
    if (linked.normalized)
        return streamNormalized(info, consumer, false);
    bool stopped = false;
    return streamLegacy(linked, direction, consumer, false, stopped);
}

BodyStoreReader::PreviewResult BodyStoreReader::previewLinkedBody(qint64 requestResponseId, Direction direction,
                                                                  qint64 limit)
{
    PreviewResult preview;
    LinkedBody linked;
    BodyInfo info;
    preview.result = openLinkedBody(requestResponseId, direction, linked, info);
    if (!preview.result.ok()) {
        preview.body = info;
        return preview;
    }
    if (linked.normalized)
        return previewNormalized(info, limit);
    if (limit < 0)
        limit = database.options().defaultPreviewBytes;
    preview.legacy = true;
    preview.body.id = requestResponseId;
    preview.body.key.direction = direction;
    preview.body.state = State::Complete;
    preview.body.expectedSize = linked.legacyBlobLength;
    preview.body.capturedSize = linked.legacyBlobLength;
    QByteArray& data = preview.data;
    bool stopped = false;
    preview.result = streamLegacy(
        linked, direction,
        [&data, limit](qint64, qint64, QByteArrayView bytes) {
            if (data.size() >= limit)
                return false;
            data.append(bytes.first(qMin<qint64>(bytes.size(), limit - data.size())));
            return data.size() < limit;
        },
        true, stopped);
    preview.truncated = data.size() < linked.legacyBlobLength;
    return preview;
}

BodyStoreReader::Result BodyStoreReader::exportLinkedBody(qint64 requestResponseId, Direction direction,
                                                          const QString& path)
{
    LinkedBody linked;
    BodyInfo info;
    const Result result = openLinkedBody(requestResponseId, direction, linked, info);
    if (!result.ok())
        return result;
    if (linked.normalized)
        return exportNormalized(info, path);
    return exportLegacy(linked, direction, path);
}

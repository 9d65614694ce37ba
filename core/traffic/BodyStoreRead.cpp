// Reading of the body store: by key (stream, preview, chunk, export) and by
// request/response row, with the fallback to the row's own body columns.
#include "core/traffic/BodyStoreWorker.h"

#include <QSaveFile>
#include <QSqlError>

using namespace BodyStoreColumns;
using namespace BodyStoreText;

namespace {

// Writes all bytes; remembers the file's error text on failure.
bool writeAll(QSaveFile& file, QByteArrayView bytes, QString& writeError)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0) {
            writeError = file.errorString();
            return false;
        }
        written += count;
    }
    return true;
}

// Writes what `stream` hands its consumer to a file at `path`, in full or not
// at all.
BodyStoreWorker::Result
exportStream(const QString& path,
             const std::function<BodyStoreWorker::Result(const BodyStoreWorker::ChunkConsumer&)>& stream)
{
    using Code = BodyStoreWorker::Code;
    if (path.isEmpty())
        return BodyStoreWorker::failure(Code::InvalidArgument, QStringLiteral("export destination is empty"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return BodyStoreWorker::failure(Code::StorageError, file.errorString());
    QString writeError;
    const BodyStoreWorker::Result streamed =
        stream([&](qint64, qint64, QByteArrayView bytes) { return writeAll(file, bytes, writeError); });
    if (!streamed.ok()) {
        file.cancelWriting();
        return writeError.isEmpty() ? streamed : BodyStoreWorker::failure(Code::StorageError, writeError);
    }
    if (!file.commit())
        return BodyStoreWorker::failure(Code::StorageError, file.errorString());
    return streamed;
}

} // namespace

BodyStoreWorker::Result BodyStoreWorker::streamNormalized(const BodyInfo& info, const ChunkConsumer& consumer,
                                                          bool allowPartial)
{
    if (!consumer)
        return failure(Code::InvalidArgument, QStringLiteral("chunk consumer is required"));
    const qint64 maxChunks = info.state == State::StorageError ? info.nextSequence : -1;
    ScanRecord scan;
    Result result = scanBody(info.id, consumer, maxChunks, scan);
    if (!result.ok())
        return result;
    if (scan.stopped) {
        if (!allowPartial)
            return failure(Code::Cancelled, QStringLiteral("body stream was cancelled by its consumer"));
        Result partial;
        partial.bodyId = info.id;
        partial.nextSequence = scan.chunks;
        partial.capturedSize = scan.bytes;
        partial.committedSize = info.capturedSize;
        return partial;
    }
    if (scan.bytes != info.capturedSize || scan.chunks != info.nextSequence)
        return failure(Code::IntegrityError, QStringLiteral("logical body metadata does not match its chunks"));
    if (!info.sha256.isEmpty() && info.sha256.toLower() != scan.digest)
        return failure(Code::IntegrityError, QStringLiteral("logical body SHA-256 does not match its chunks"));
    return bodyResult(info);
}

BodyStoreWorker::PreviewResult BodyStoreWorker::previewNormalized(const BodyInfo& info, qint64 limit)
{
    PreviewResult preview;
    preview.body = info;
    if (limit < 0)
        limit = options.defaultPreviewBytes;
    if (limit < 0) {
        preview.result = failure(Code::InvalidArgument, QStringLiteral("preview limit must be non-negative"));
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

BodyStoreWorker::ReadChunkResult BodyStoreWorker::readChunk(const BodyKey& key, qint64 offset, qint64 maxBytes)
{
    ReadChunkResult read;
    read.offset = offset;
    if (offset < 0 || maxBytes < 1) {
        read.result = failure(Code::InvalidArgument,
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
        read.result = failure(Code::OffsetMismatch, QStringLiteral("read offset exceeds captured body size"));
        return read;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(R"(SELECT "ByteOffset", "ByteLength", "ChunkSHA256", "Data" FROM "RRBodyChunk" )"
                                 R"(WHERE "BodyId" = ? AND "ByteOffset" <= ? AND ("ByteOffset" + "ByteLength") > ? )"
                                 R"(ORDER BY "ByteOffset" DESC ROWS 1)"));
    query.addBindValue(body.id);
    query.addBindValue(offset);
    query.addBindValue(offset);
    if (!query.exec()) {
        read.result = databaseError(QStringLiteral("read body chunk"), query);
        return read;
    }
    if (!query.next()) {
        read.result = failure(Code::IntegrityError, QStringLiteral("no body chunk contains the requested offset"));
        return read;
    }
    const qint64 chunkOffset = query.value(0).toLongLong();
    const qint64 chunkLength = query.value(1).toLongLong();
    const QByteArray data = query.value(3).toByteArray();
    if (data.size() != chunkLength || sha256Hex(data) != query.value(2).toString().toLatin1().toLower()) {
        read.result = failure(Code::IntegrityError, QStringLiteral("body chunk failed length or SHA-256 validation"));
        return read;
    }
    const qint64 count = qMin(qMin(chunkOffset + chunkLength - offset, options.maxChunkBytes), maxBytes);
    read.data = data.mid(offset - chunkOffset, count);
    read.endOfBody = offset + read.data.size() >= body.capturedSize && body.state != State::Open;
    read.result = bodyResult(body);
    return read;
}

BodyStoreWorker::Result BodyStoreWorker::exportNormalized(const BodyInfo& info, const QString& path)
{
    return exportStream(path, [&](const ChunkConsumer& consumer) { return streamNormalized(info, consumer, false); });
}

BodyStoreWorker::Result BodyStoreWorker::linkedBody(qint64 requestResponseId, Direction direction, LinkedBody& out)
{
    if (direction != Direction::Request && direction != Direction::Response)
        return failure(Code::InvalidArgument, QStringLiteral("body direction must be request or response"));
    if (!validRowId(requestResponseId))
        return failure(Code::InvalidArgument,
                       QStringLiteral("request-response ID is outside the legacy INTEGER range"));
    if (!requestResponseTableExists)
        return failure(Code::NotFound, QStringLiteral("RequestResponse table is unavailable"));

    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1, OCTET_LENGTH(%2), %3, %4 FROM %5 WHERE \"ID\" = ?")
                      .arg(quoted(lengthColumn(direction)), quoted(blobColumn(direction)),
                           captureColumnsExist ? quoted(QStringLiteral("Capture_Id"))
                                               : QStringLiteral("CAST(NULL AS VARCHAR(128))"),
                           captureColumnsExist ? quoted(QStringLiteral("Redirect_Index"))
                                               : QStringLiteral("CAST(NULL AS BIGINT)"),
                           quoted(RequestResponseTable)));
    query.addBindValue(requestResponseId);
    if (!query.exec())
        return databaseError(QStringLiteral("select linked body"), query);
    if (!query.next())
        return failure(Code::NotFound, QStringLiteral("RequestResponse row was not found"));
    out.requestResponseId = requestResponseId;
    out.legacyLengthPresent = !query.isNull(0);
    out.legacyStoredLength = query.value(0).toLongLong();
    out.legacyBlobPresent = !query.isNull(1);
    out.legacyBlobLength = query.value(1).toLongLong();
    out.key.captureId = query.value(2).toString();
    out.key.direction = direction;
    out.key.redirectIndex = query.isNull(3) ? -1 : query.value(3).toLongLong();
    query.finish();

    if (!out.key.captureId.isEmpty() && out.key.redirectIndex >= 0 && normalizedSchemaValid) {
        query.prepare(QStringLiteral(R"(SELECT "Attempt" FROM "RRBody" WHERE "CaptureId" = ? AND "Direction" = ? AND )"
                                     R"("RedirectIndex" = ? ORDER BY "Attempt" DESC ROWS 1)"));
        query.addBindValue(out.key.captureId);
        query.addBindValue(static_cast<int>(direction));
        query.addBindValue(out.key.redirectIndex);
        if (!query.exec())
            return databaseError(QStringLiteral("resolve body from RR capture metadata"), query);
        if (query.next()) {
            out.key.attempt = query.value(0).toLongLong();
            out.normalized = true;
            return Result();
        }
        query.finish();
    }
    if (normalizedSchemaValid && linkTableExists) {
        query.prepare(QStringLiteral(R"(SELECT b."CaptureId", b."Direction", b."RedirectIndex", b."Attempt" FROM )"
                                     R"("RRBodyLink" l JOIN "RRBody" b ON b."ID" = l."BodyId" WHERE )"
                                     R"(l."RequestResponseId" = ? AND l."Direction" = ?)"));
        query.addBindValue(requestResponseId);
        query.addBindValue(static_cast<int>(direction));
        if (!query.exec())
            return databaseError(QStringLiteral("select normalized body link"), query);
        if (query.next()) {
            const QString captureId = query.value(0).toString();
            const int linkedDirection = query.value(1).toInt();
            const qint64 redirectIndex = query.value(2).toLongLong();
            const bool accepted = linkedDirection == static_cast<int>(direction) &&
                                  (out.key.captureId.isEmpty() ||
                                   (captureId == out.key.captureId && redirectIndex == out.key.redirectIndex));
            if (!accepted)
                return failure(Code::IntegrityError, QStringLiteral("RR body link metadata is inconsistent"));
            out.key.captureId = captureId;
            out.key.redirectIndex = redirectIndex;
            out.key.attempt = query.value(3).toLongLong();
            out.normalized = true;
            return Result();
        }
    }
    if (out.legacyLengthPresent) {
        if (out.legacyStoredLength < 0)
            return failure(Code::IntegrityError, QStringLiteral("legacy body has a negative stored length"));
        if (!out.legacyBlobPresent && out.legacyStoredLength != 0)
            return failure(Code::IntegrityError,
                           QStringLiteral("legacy body length is %1 but its BLOB is NULL").arg(out.legacyStoredLength));
        if (!out.legacyBlobPresent)
            out.legacyBlobLength = 0;
        else if (out.legacyBlobLength != out.legacyStoredLength)
            return failure(Code::IntegrityError, QStringLiteral("legacy body length mismatch: metadata %1, BLOB %2")
                                                     .arg(out.legacyStoredLength)
                                                     .arg(out.legacyBlobLength));
    } else if (!out.legacyBlobPresent) {
        out.legacyBlobLength = 0;
    }
    out.normalized = false;
    return Result();
}

BodyStoreWorker::Result BodyStoreWorker::streamLegacy(const LinkedBody& linked, Direction direction,
                                                      const ChunkConsumer& consumer, bool allowPartial, bool& stopped)
{
    if (!consumer)
        return failure(Code::InvalidArgument, QStringLiteral("chunk consumer is required"));
    stopped = false;
    const qint64 total = linked.legacyBlobLength;
    const qint64 pieceSize = qMin<qint64>(options.maxChunkBytes, 65536);
    qint64 index = 0;
    qint64 offset = 0;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    while (offset < total) {
        const qint64 count = qMin(pieceSize, total - offset);
        query.prepare(QStringLiteral("SELECT SUBSTRING(%1 FROM %2 FOR %3) FROM %4 WHERE \"ID\" = ?")
                          .arg(quoted(blobColumn(direction)), QString::number(offset + 1), QString::number(count),
                               quoted(RequestResponseTable)));
        query.addBindValue(linked.requestResponseId);
        if (!query.exec() || !query.next())
            return databaseError(QStringLiteral("stream legacy body BLOB"), query);
        const QByteArray bytes = query.value(0).toByteArray();
        query.finish();
        if (bytes.isEmpty())
            return failure(Code::IntegrityError, QStringLiteral("legacy body BLOB ended before its stored length"));
        if (!consumer(index, offset, QByteArrayView(bytes))) {
            stopped = true;
            if (!allowPartial)
                return failure(Code::Cancelled, QStringLiteral("legacy body stream was cancelled by its consumer"));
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

BodyStoreWorker::Result BodyStoreWorker::exportLegacy(const LinkedBody& linked, Direction direction,
                                                      const QString& path)
{
    return exportStream(path, [&](const ChunkConsumer& consumer) {
        bool stopped = false;
        return streamLegacy(linked, direction, consumer, false, stopped);
    });
}

BodyStoreWorker::Result BodyStoreWorker::openLinkedBody(qint64 requestResponseId, Direction direction,
                                                        LinkedBody& linked, BodyInfo& info)
{
    Result result = flush();
    if (result.ok())
        result = linkedBody(requestResponseId, direction, linked);
    if (result.ok() && linked.normalized)
        result = selectBody(linked.key, info);
    return result;
}

BodyStoreWorker::Result BodyStoreWorker::streamLinkedBody(qint64 requestResponseId, Direction direction,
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

BodyStoreWorker::PreviewResult BodyStoreWorker::previewLinkedBody(qint64 requestResponseId, Direction direction,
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
        limit = options.defaultPreviewBytes;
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

BodyStoreWorker::Result BodyStoreWorker::exportLinkedBody(qint64 requestResponseId, Direction direction,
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

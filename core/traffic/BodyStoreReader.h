#pragma once

#include "core/traffic/RequestResponseBodyStore.h"

#include <functional>

class BodyStoreDatabase;
class BodyStoreSchema;

// Reading of the body store on the store thread: a body's row and its chunks,
// proven chunk by chunk; by key (stream, preview, one chunk, export) and by
// request/response row, with the fallback to the row's own body columns. Every
// public read first commits the pending batch through the given flush.
class BodyStoreReader
{
public:
    using Store = RequestResponseBodyStore;
    using Result = Store::Result;
    using Code = Result::Code;
    using BodyKey = Store::BodyKey;
    using BodyInfo = Store::BodyInfo;
    using Direction = Store::Direction;
    using State = Store::State;
    using PreviewResult = Store::PreviewResult;
    using ReadChunkResult = Store::ReadChunkResult;
    using BodyInfoResult = Store::BodyInfoResult;
    using ChunkConsumer = Store::ChunkConsumer;

    struct ScanRecord
    {
        qint64 bytes = 0;
        qint64 chunks = 0;
        QByteArray digest;
        bool stopped = false;
    };

    struct LatestBody
    {
        bool found = false;
        qint64 id = -1;
        qint64 attempt = -1;
        qint64 capturedSize = 0;
    };

    BodyStoreReader(BodyStoreDatabase& database, const BodyStoreSchema& schema, std::function<Result()> flush);

    BodyInfoResult bodyInfo(const BodyKey& key);
    Result streamBody(const BodyKey& key, const ChunkConsumer& consumer);
    ReadChunkResult readChunk(const BodyKey& key, qint64 offset, qint64 maxBytes);
    PreviewResult previewBody(const BodyKey& key, qint64 limit);
    Result exportBody(const BodyKey& key, const QString& path);

    Result streamLinkedBody(qint64 requestResponseId, Direction direction, const ChunkConsumer& consumer);
    PreviewResult previewLinkedBody(qint64 requestResponseId, Direction direction, qint64 limit);
    Result exportLinkedBody(qint64 requestResponseId, Direction direction, const QString& path);

    // Look-ups shared with the writer and the linking, inside the caller's
    // transaction when there is one.
    Result selectBody(const BodyKey& key, BodyInfo& info);
    Result scanBody(qint64 bodyId, const ChunkConsumer& consumer, qint64 maxChunks, ScanRecord& scan);
    Result selectLatestBody(const QString& captureId, qint64 redirectIndex, Direction direction, LatestBody& latest);

private:
    struct LinkedBody
    {
        qint64 requestResponseId = -1;
        BodyKey key;
        bool normalized = false;
        qint64 legacyBlobLength = 0;
        bool legacyLengthPresent = false;
        qint64 legacyStoredLength = 0;
        bool legacyBlobPresent = false;
    };

    Result streamNormalized(const BodyInfo& info, const ChunkConsumer& consumer, bool allowPartial);
    PreviewResult previewNormalized(const BodyInfo& info, qint64 limit);
    Result exportNormalized(const BodyInfo& info, const QString& path);
    Result linkedBody(qint64 requestResponseId, Direction direction, LinkedBody& out);
    Result streamLegacy(const LinkedBody& linked, Direction direction, const ChunkConsumer& consumer, bool allowPartial,
                        bool& stopped);
    Result exportLegacy(const LinkedBody& linked, Direction direction, const QString& path);
    // Commits the batch, then reads the body's row.
    Result openBody(const BodyKey& key, BodyInfo& info);
    // Commits the batch, finds the row's body and, for a normalized one, reads its row.
    Result openLinkedBody(qint64 requestResponseId, Direction direction, LinkedBody& linked, BodyInfo& info);

    BodyStoreDatabase& database;
    const BodyStoreSchema& schema;
    std::function<Result()> flush;
};

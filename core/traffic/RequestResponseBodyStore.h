#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// Request and response bodies of captured exchanges, kept in a Firebird
// database in chunks of at most 64 KiB, each chunk and each whole body with its
// SHA-256. All database work runs on a thread of the store's own; every public
// call blocks its caller until that thread has answered.
class VELMO_LIB_EXPORT RequestResponseBodyStore
{
public:
    enum class Direction : quint8 { Request = 0, Response = 1 };
    enum class State : quint8 { Open = 0, Complete = 1, Incomplete = 2, StorageError = 3 };

    struct BodyKey
    {
        QString captureId;
        Direction direction = Direction::Response;
        qint64 redirectIndex = 0;
        qint64 attempt = 0;
    };

    struct Result
    {
        enum class Code : quint8 {
            Ok = 0,
            InvalidArgument = 1,
            Unavailable = 2,
            DatabaseError = 3,
            NotFound = 4,
            AlreadyExists = 5,
            Conflict = 6,
            SequenceMismatch = 7,
            OffsetMismatch = 8,
            ChunkTooLarge = 9,
            IntegrityError = 10,
            Cancelled = 11,
            StorageError = 12,
        };

        Code code = Code::Ok;
        QString errorText;
        qint64 bodyId = -1;
        qint64 nextSequence = 0;
        qint64 capturedSize = 0;
        qint64 committedSize = 0;
        bool committed = false;

        bool ok() const { return code == Code::Ok; }
    };

    struct BodyInfo
    {
        qint64 id = -1;
        BodyKey key;
        QString delivery;
        State state = State::Open;
        qint64 expectedSize = -1;
        qint64 capturedSize = 0;
        qint64 nextSequence = 0;
        QByteArray sha256;
        QString errorText;
        qint64 createdUtc = 0;
        qint64 updatedUtc = 0;
        qint64 completedUtc = 0;
    };

    struct BodyInfoResult
    {
        Result result;
        BodyInfo body;
    };

    struct PreviewResult
    {
        Result result;
        BodyInfo body;
        QByteArray data;
        bool truncated = false;
        bool legacy = false;
    };

    struct ReadChunkResult
    {
        Result result;
        BodyInfo body;
        qint64 offset = 0;
        QByteArray data;
        bool endOfBody = false;
    };

    struct Options
    {
        qint64 maxChunkBytes = 65536;
        qint64 maxBatchBytes = 8388608;
        qint64 maxBatchChunks = 128;
        qint32 flushIntervalMs = 500;
        qint64 defaultPreviewBytes = 262144;
        bool migrateSchema = true;
    };

    // Receives each chunk: index from 0, byte offset in the body, the bytes (a
    // view valid during the call). Answers false to stop. Runs on the store
    // thread while the caller waits, so it must not call the store.
    using ChunkConsumer = std::function<bool(qint64 index, qint64 offset, QByteArrayView bytes)>;

    RequestResponseBodyStore(const QString& databasePath, const QString& userName, const QString& password);
    RequestResponseBodyStore(const QString& databasePath, const QString& userName, const QString& password,
                             const Options& options);
    ~RequestResponseBodyStore();

    RequestResponseBodyStore(const RequestResponseBodyStore&) = delete;
    RequestResponseBodyStore& operator=(const RequestResponseBodyStore&) = delete;

    static QString stateName(State state);

    bool isReady() const;
    Options options() const;
    QString lastError() const;

    Result beginBody(const BodyKey& key, qint64 expectedSize, const QString& delivery);
    Result appendChunk(const BodyKey& key, qint64 sequence, qint64 offset, const QByteArray& bytes);
    Result finishBody(const BodyKey& key, State finalState, qint64 expectedSize, const QByteArray& expectedSha256,
                      const QString& errorText);
    Result flush();

    Result linkRequestResponse(qint64 requestResponseId, const BodyKey& key);
    Result linkLatestRequestResponseBodies(qint64 requestResponseId, const QString& captureId, qint64 redirectIndex);

    BodyInfoResult bodyInfo(const BodyKey& key);
    Result streamBody(const BodyKey& key, const ChunkConsumer& consumer);
    ReadChunkResult readChunk(const BodyKey& key, qint64 offset, qint64 maxBytes);
    PreviewResult previewBody(const BodyKey& key, qint64 limit);
    Result exportBody(const BodyKey& key, const QString& destinationPath);

    Result streamLinkedBody(qint64 requestResponseId, Direction direction, const ChunkConsumer& consumer);
    PreviewResult previewLinkedBody(qint64 requestResponseId, Direction direction, qint64 limit);
    Result exportLinkedBody(qint64 requestResponseId, Direction direction, const QString& destinationPath);

    class Private;

private:
    std::unique_ptr<Private> d;
};

#pragma once

#include "velmo_lib_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

// Request and response bodies of captured exchanges, kept in a Firebird
// database in chunks of at most 64 KiB, each chunk and each whole body with its
// SHA-256, beside the exchange rows of the "RequestResponse" table. All
// database work runs on a thread of the store's own. The chunked operations
// block their caller until that thread has answered; whole bodies and exchange
// rows are handed over without waiting, and their outcome comes by signal once
// the batch that holds them is on disk.
class VELMO_LIB_EXPORT RequestResponseBodyStore : public QObject
{
    Q_OBJECT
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
        // Writing stops with "not enough disk space" when the database's file
        // system has less than this free as a write transaction begins.
        qint64 minimumFreeBytes = 268435456;
    };

    // One row of the "RequestResponse" table as captured. Without a capture id
    // the bodies are kept in the row itself; with one they are stored apart and
    // linked. `ticket` is the caller's own tag, given back with the outcome.
    struct ExchangeRow
    {
        quint64 ticket = 0;
        qint64 timeStampUtc = 0;
        quint32 exchangeId = 0;
        QString requestRawHeaders;
        qint32 resourceTypeId = 0;
        qint32 navigationTypeId = 0;
        QString method;
        QString url;
        QString firstPartyUrl;
        QString initiator;
        QByteArray responseRawHeaders;
        QString mimeType;
        QString remoteEndpoint;
        QByteArray requestData;
        QByteArray responseData;
        qint64 requestTime = 0;
        qint64 responseTime = 0;
        QString captureId;         // empty: NULL
        qint64 redirectIndex = -1; // negative: NULL
    };

    // What became of an exchange row: `result` is Ok with `committed` once the
    // row is on disk; any other code says why the exchange is lost or not durable.
    struct ExchangeOutcome
    {
        quint64 ticket = 0;
        quint32 exchangeId = 0;
        QString captureId;
        qint64 redirectIndex = -1;
        QString url;
        qint64 rowId = -1;
        Result result;
    };

    // One batch commit: Ok with `committed` when it is on disk (one sync);
    // otherwise the failure that marked its bodies and exchanges.
    struct BatchReport
    {
        Result result;
        QList<qint64> bodyIds;
        QList<quint64> exchangeTickets;
    };

    // Receives each chunk: index from 0, byte offset in the body, the bytes (a
    // view valid during the call). Answers false to stop. Runs on the store
    // thread while the caller waits, so it must not call the store.
    using ChunkConsumer = std::function<bool(qint64 index, qint64 offset, QByteArrayView bytes)>;

    RequestResponseBodyStore(const QString& databasePath, const QString& userName, const QString& password);
    RequestResponseBodyStore(const QString& databasePath, const QString& userName, const QString& password,
                             const Options& options);
    ~RequestResponseBodyStore() override;

    static QString stateName(State state);

    bool isReady() const;
    Options options() const;
    QString lastError() const;

    Result beginBody(const BodyKey& key, qint64 expectedSize, const QString& delivery);
    Result appendChunk(const BodyKey& key, qint64 sequence, qint64 offset, const QByteArray& bytes);
    Result finishBody(const BodyKey& key, State finalState, qint64 expectedSize, const QByteArray& expectedSha256,
                      const QString& errorText);
    Result flush();

    // Hands a whole body over without waiting: it is begun, cut into chunks and
    // finished on the store thread inside the store's batches. `sha256` is the
    // digest taken where the bytes were decoded (32 raw or 64 hexadecimal
    // characters; empty for none): the finish proves the stored chunks against
    // it. `bytes` is shared, not copied. The outcome comes with wholeBodyStored.
    void storeWholeBody(const BodyKey& key, const QString& delivery, const QByteArray& bytes, const QByteArray& sha256,
                        State finalState = State::Complete, const QString& errorText = QString());
    // Hands an exchange row over without waiting; it is inserted in the open
    // batch and linked to its bodies. The outcome comes with exchangeStored.
    void storeExchange(const ExchangeRow& row);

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

signals:
    // Emitted on the store thread, so queued to receivers on other threads.
    // A body of storeWholeBody is stored and proven, its batch on disk
    // (`committed`), or it failed.
    void wholeBodyStored(const RequestResponseBodyStore::BodyKey& key, const RequestResponseBodyStore::Result& result);
    void exchangeStored(const RequestResponseBodyStore::ExchangeOutcome& outcome);
    void batchReported(const RequestResponseBodyStore::BatchReport& report);
    // Writing has ended for good: not enough disk space, or an I/O error that
    // lost the connection. Committed data stays readable unless the connection is lost.
    void writingStopped(const QString& errorText);

private:
    std::unique_ptr<Private> d;
};

Q_DECLARE_METATYPE(RequestResponseBodyStore::BodyKey)
Q_DECLARE_METATYPE(RequestResponseBodyStore::Result)
Q_DECLARE_METATYPE(RequestResponseBodyStore::ExchangeOutcome)
Q_DECLARE_METATYPE(RequestResponseBodyStore::BatchReport)

#pragma once

#include "core/traffic/RequestResponseBodyStore.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

class BodyStoreDatabase;
class BodyStoreVerifier;

// The open batch of the body store: one transaction that gathers chunks, whole
// bodies and exchange rows, committed and synced once. What it held is
// reported when it is on disk, or marked and reported when it failed.
class BodyStoreBatch
{
public:
    using Store = RequestResponseBodyStore;
    using Result = Store::Result;
    using Code = Result::Code;
    using BodyKey = Store::BodyKey;
    using ExchangeOutcome = Store::ExchangeOutcome;
    using BatchReport = Store::BatchReport;

    // Where outcomes go; called on the store thread.
    struct Reporter
    {
        std::function<void(const BodyKey&, const Result&)> wholeBodyStored;
        std::function<void(const ExchangeOutcome&)> exchangeStored;
        std::function<void(const BatchReport&)> batchReported;
    };

    // A body with work in the batch: its row as the batch found it and as the
    // batch leaves it. The row is advanced once, when the batch commits, unless
    // the batch finished the body already.
    struct Body
    {
        BodyKey key;
        qint64 startSize = 0;
        qint64 startSequence = 0;
        qint64 capturedSize = 0;
        qint64 nextSequence = 0;
        qint64 updatedUtc = 0;
        bool begunInBatch = false;
        bool finished = false;
        QString delivery;
        qint64 expectedSize = -1;
        qint64 createdUtc = 0;
    };

    // The verifier is told of each commit and failure.
    BodyStoreBatch(BodyStoreDatabase& database, BodyStoreVerifier& verifier);
    void setReporter(Reporter reporter);

    bool isOpen() const { return batchOpen; }
    // Begins the batch's transaction unless it is open.
    Result open();
    // Rolls back a batch that holds nothing yet.
    void dropIfEmpty();
    // Commits when a limit of the options is reached.
    Result commitWhenFull();
    // Whether a further chunk of `bytes` would reach a limit.
    bool fullWith(qint64 bytes) const;
    Result commit();
    // Ends the batch after a failure (see the source); answers the StorageError.
    Result failBatch(const QString& reason, bool committed);

    // Enters a body (once) with its row's size and sequence as they are now.
    Body& enter(qint64 bodyId, const BodyKey& key, qint64 capturedSize, qint64 nextSequence);
    // The id of a body in the batch, -1 when it is not in it.
    qint64 bodyIdOf(const BodyKey& key) const;
    // A body that bodyIdOf found.
    const Body& body(qint64 bodyId) const { return *batchBodies.constFind(bodyId); }
    // Inserts a chunk of a body in the batch with its SHA-256 (text of 64
    // lower-case hexadecimal characters); a failure fails the batch.
    Result insertChunk(qint64 bodyId, qint64 sequence, qint64 offset, QByteArrayView bytes, const QVariant& sha256);
    // Writes the body's size and sequence into its row now and marks it
    // finished, so that the commit leaves the row alone.
    Result finishBody(qint64 bodyId);
    void addFinishedBody(const BodyKey& key, const Result& outcome);
    void addExchange(const ExchangeOutcome& outcome);

    void reportBody(const BodyKey& key, const Result& result) const;
    void reportExchange(const ExchangeOutcome& outcome) const;

private:
    Result advance(qint64 bodyId, Body& body);
    Result advanceAll();
    QString markFailedBodies(const QString& reason, bool committed);
    void report(const Result& batchResult);
    void clearBatchState();
    // A body key as the look-up of the batch's bodies compares it.
    struct KeyOf
    {
        QString captureId;
        int direction = 0;
        qint64 redirectIndex = 0;
        qint64 attempt = 0;

        explicit KeyOf(const BodyKey& key)
            : captureId(key.captureId), direction(static_cast<int>(key.direction)), redirectIndex(key.redirectIndex),
              attempt(key.attempt)
        {}
        bool operator==(const KeyOf&) const = default;
        friend size_t qHash(const KeyOf& key, size_t seed = 0)
        {
            return qHashMulti(seed, key.captureId, key.direction, key.redirectIndex, key.attempt);
        }
    };

    BodyStoreDatabase& database;
    BodyStoreVerifier& verifier;
    Reporter reporter;
    bool batchOpen = false;
    qint64 batchBytes = 0;
    qint64 batchChunks = 0;
    QHash<qint64, Body> batchBodies;
    // The batch's bodies by key, so that later chunks skip the row look-up.
    QHash<KeyOf, qint64> batchBodyIds;
    // Whole bodies finished in the batch, reported with it.
    QList<QPair<BodyKey, Result>> batchFinished;
    QList<ExchangeOutcome> batchExchanges;
    // The chunk insert, prepared once per batch: the driver ties a prepared
    // statement to the transaction it was prepared in.
    QSqlQuery insertChunkQuery;
    bool insertChunkPrepared = false;
};

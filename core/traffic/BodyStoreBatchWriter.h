#pragma once

#include "core/traffic/BodyStoreBatch.h"
#include "core/traffic/BodyStoreReader.h"
#include "core/traffic/RequestResponseBodyStore.h"

class BodyStoreDatabase;
class AppendHandoff;
class BodyStoreLinker;
class BodyStoreSchema;
class BodyStoreVerifier;

// The write path of the body store on the store thread. Chunks, whole bodies
// and exchange rows go into the open batch, committed and synced once when it
// is full, on a timer, or before any other operation. Bodies begun and
// finished by the chunked operations commit on their own.
class BodyStoreBatchWriter
{
public:
    using Store = RequestResponseBodyStore;
    using Result = Store::Result;
    using Code = Result::Code;
    using BodyKey = Store::BodyKey;
    using BodyInfo = Store::BodyInfo;
    using State = Store::State;
    using ExchangeRow = Store::ExchangeRow;
    using ExchangeOutcome = Store::ExchangeOutcome;
    using BatchReport = Store::BatchReport;

    struct WholeBody
    {
        BodyKey key;
        QString delivery;
        QByteArray bytes;
        QByteArray sha256;
        State finalState = State::Complete;
        QString errorText;
    };

    BodyStoreBatchWriter(BodyStoreDatabase& database, const BodyStoreSchema& schema, BodyStoreReader& reader,
                         BodyStoreLinker& linker, BodyStoreVerifier& verifier);
    void setReporter(BodyStoreBatch::Reporter reporter);

    Result beginBody(const BodyKey& key, qint64 expectedSize, const QString& delivery);
    // Takes the chunk's digest from `handoff` when it inserts the chunk, and
    // tells it when only the insert is left; hands the inserted chunk to the
    // verifier.
    Result appendChunk(const BodyKey& key, qint64 sequence, qint64 offset, const QByteArray& bytes,
                       AppendHandoff& handoff);
    Result finishBody(const BodyKey& key, State finalState, qint64 expectedSize, const QByteArray& expectedSha256,
                      const QString& errorText);
    Result flush();
    Result commitBatch();
    bool isBatchOpen() const { return batch.isOpen(); }

    // The outcome of each is reported, never returned.
    void storeWholeBody(const WholeBody& body);
    void storeExchange(const ExchangeRow& row);

    // Commits the open batch before the store closes; its failure is logged
    // and reported.
    void shutdown();

private:
    // The outcome of a finish: what the caller is told.
    struct Finalisation
    {
        Result outcome;
    };

    Result insertBody(const BodyKey& key, qint64 expectedSize, const QString& delivery, qint64& bodyId);
    // The stored size, chunk count and SHA-256 of a body: as the verifier
    // proved them at the commits of its chunks, or scanned from its stored
    // chunks.
    Result storedRecord(const BodyInfo& info, BodyStoreReader::ScanRecord& scan);
    Result finalise(const BodyInfo& info, const BodyKey& key, State finalState, qint64 expectedSize,
                    const QByteArray& expectedHash, const QString& errorText, const Result& scanned,
                    const BodyStoreReader::ScanRecord& scan, Finalisation& done);
    Result wholeBody(const WholeBody& job);
    Result finishInBatch(qint64 bodyId, const WholeBody& job, qint64 expectedSize, const QByteArray& expectedHash);
    Result markBodyFailed(qint64 bodyId, const Result& why);

    BodyStoreDatabase& database;
    const BodyStoreSchema& schema;
    BodyStoreReader& reader;
    BodyStoreLinker& linker;
    BodyStoreVerifier& verifier;
    BodyStoreBatch batch;
};

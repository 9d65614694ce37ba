#pragma once

#include "core/firebird/FirebirdFileSync.h"
#include "core/traffic/RequestResponseBodyStore.h"

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

// The body store's worker: lives on the store thread and does all the work.
class BodyStoreWorker : public QObject
{
public:
    using Result = RequestResponseBodyStore::Result;
    using Code = Result::Code;
    using BodyKey = RequestResponseBodyStore::BodyKey;
    using BodyInfo = RequestResponseBodyStore::BodyInfo;
    using Direction = RequestResponseBodyStore::Direction;
    using State = RequestResponseBodyStore::State;
    using Options = RequestResponseBodyStore::Options;
    using PreviewResult = RequestResponseBodyStore::PreviewResult;
    using ReadChunkResult = RequestResponseBodyStore::ReadChunkResult;
    using ChunkConsumer = RequestResponseBodyStore::ChunkConsumer;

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

    BodyStoreWorker(const QString& databasePath, const QString& userName, const QString& password,
                    const Options& options);
    ~BodyStoreWorker() override;

    // Start-up and schema.
    void initialize();
    bool validateNormalizedSchema();
    bool executeSchemaStatement(const QString& statement);
    bool relationExists(const QString& table);
    bool fieldExists(const QString& table, const QString& column);
    bool triggerExists(const QString& trigger);
    bool constraintExists(const QString& table, const QString& constraint, const QString& type);
    bool sequenceExists(const QString& sequence);
    void shutdown();

    static QString sqlError(const QString& context, const QSqlDatabase& db);
    static QString sqlError(const QString& context, const QSqlQuery& query);
    static QString quoted(const QString& identifier);
    static Result failure(Code code, const QString& text);
    // A success that carries the body's identity and sizes.
    static Result bodyResult(const BodyInfo& info);

    // Write path.
    Result beginBody(const BodyKey& key, qint64 expectedSize, const QString& delivery);
    Result appendChunk(const BodyKey& key, qint64 sequence, qint64 offset, const QByteArray& bytes);
    Result finishBody(const BodyKey& key, State finalState, qint64 expectedSize, const QByteArray& expectedSha256,
                      const QString& errorText);
    Result flush();
    Result commitBatch();
    Result failBatch(const QString& reason);
    void clearBatchState();

    // Linking.
    Result linkRequestResponse(qint64 requestResponseId, const BodyKey& key);
    Result linkLatestRequestResponseBodies(qint64 requestResponseId, const QString& captureId, qint64 redirectIndex);

    // Shared look-ups and bookkeeping.
    Result validateCaptureArguments(const BodyKey& key, qint64 expectedSize);
    Result selectBody(const BodyKey& key, BodyInfo& info);
    // Commits the batch, then reads the body's row.
    Result openBody(const BodyKey& key, BodyInfo& info);
    Result scanBody(qint64 bodyId, const ChunkConsumer& consumer, qint64 maxChunks, ScanRecord& scan);
    Result selectLatestBody(const QString& captureId, qint64 redirectIndex, Direction direction, LatestBody& latest);
    Result upsertLink(qint64 requestResponseId, Direction direction, qint64 bodyId);
    Result updateRequestResponseLength(qint64 requestResponseId, Direction direction, qint64 length);
    Result updateLinkedLengths(qint64 bodyId, const BodyKey& key, qint64 length);
    Result bodyLinkedElsewhere(qint64 bodyId, qint64 requestResponseId, bool& elsewhere);

    // Reading by key.
    Result streamNormalized(const BodyInfo& info, const ChunkConsumer& consumer, bool allowPartial);
    PreviewResult previewNormalized(const BodyInfo& info, qint64 limit);
    ReadChunkResult readChunk(const BodyKey& key, qint64 offset, qint64 maxBytes);
    Result exportNormalized(const BodyInfo& info, const QString& path);

    // Reading by request/response row.
    Result linkedBody(qint64 requestResponseId, Direction direction, LinkedBody& out);
    Result streamLegacy(const LinkedBody& linked, Direction direction, const ChunkConsumer& consumer, bool allowPartial,
                        bool& stopped);
    Result exportLegacy(const LinkedBody& linked, Direction direction, const QString& path);
    // Commits the batch, finds the row's body and, for a normalized one, reads its row.
    Result openLinkedBody(qint64 requestResponseId, Direction direction, LinkedBody& linked, BodyInfo& info);
    Result streamLinkedBody(qint64 requestResponseId, Direction direction, const ChunkConsumer& consumer);
    PreviewResult previewLinkedBody(qint64 requestResponseId, Direction direction, qint64 limit);
    Result exportLinkedBody(qint64 requestResponseId, Direction direction, const QString& path);

    // The statements of the chunk path, prepared once per batch and run again
    // with new values. The driver ties a prepared statement to the transaction
    // it was prepared in, so they are released when the batch ends.
    struct ReusableStatement
    {
        QSqlQuery query;
        bool prepared = false;
    };
    // Prepares on first use; false with the driver's error left in the query.
    bool prepareOnce(ReusableStatement& statement, const char* sql);
    void releaseStatements();

    // Puts the commit just made on disk; a DatabaseError when that fails.
    Result syncCommit();
    // Commits the open transaction and puts it on disk; rolls back when the
    // commit fails.
    Result commitTransaction(const QString& context);
    // Rolls back the open transaction and answers the given result.
    Result rolledBack(const Result& result);

    // A DatabaseError whose text also becomes the last error.
    Result databaseError(const QString& context, const QSqlQuery& query);
    Result databaseError(const QString& context);

    QString databasePath;
    QString userName;
    QString password;
    Options options;
    QString connectionName;
    QSqlDatabase db;
    FirebirdFileSync fileSync;
    QTimer* commitTimer = nullptr;
    QString lastError;
    bool ready = false;
    bool normalizedSchemaValid = false;
    bool requestResponseTableExists = false;
    bool captureColumnsExist = false;
    bool linkTableExists = false;

    bool batchOpen = false;
    qint64 batchBytes = 0;
    qint64 batchChunks = 0;
    // A body with chunks in the open batch: its row as the batch found it and
    // as the batch leaves it. The row is advanced once, when the batch commits.
    struct BatchBody
    {
        qint64 startSize = 0;
        qint64 startSequence = 0;
        qint64 capturedSize = 0;
        qint64 nextSequence = 0;
        qint64 updatedUtc = 0;
    };
    QHash<qint64, BatchBody> batchBodies;
    // The batch's bodies by key, so that later chunks skip the row look-up.
    QHash<QString, qint64> batchBodyIds;
    static QString batchKey(const BodyKey& key);
    // Writes every batch body's new size and sequence into its row.
    Result advanceBatchBodies();

    ReusableStatement selectBodyStatement;
    ReusableStatement insertChunkStatement;
    ReusableStatement advanceBodyStatement;

private:
    bool probe(const QString& statement, const QStringList& values);
    void onCommitTimer();
};

namespace BodyStoreText {
QString unavailableText(const QString& lastError);
bool validRowId(qint64 id);
qint64 nowUtcMs();
QByteArray sha256Hex(QByteArrayView data);
} // namespace BodyStoreText

// The request/response table and its body columns.
namespace BodyStoreColumns {
inline const QString RequestResponseTable = QStringLiteral("RequestResponse");

inline QString blobColumn(RequestResponseBodyStore::Direction direction)
{
    return direction == RequestResponseBodyStore::Direction::Request ? QStringLiteral("Request_Data")
                                                                     : QStringLiteral("Response_Data");
}

inline QString lengthColumn(RequestResponseBodyStore::Direction direction)
{
    return blobColumn(direction) + QStringLiteral("_Length");
}
} // namespace BodyStoreColumns

#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

// Pairs the requests, responses and stored bodies of a browser session into the
// entries of the application HAR file, and writes that file at the end. Three
// streams feed it from any thread and in any order: request metadata, response
// metadata, and references to bodies already in the acquisition's body store.
// No body bytes pass through it: the writer reads them back through a
// BodyChunkReader. Every recording call answers a bool and counts what it
// refuses; a contradiction that makes a correct file impossible is kept as an
// integrity error, which makes finalisation fail without publishing a file.
class HarRecorder
{
public:
    enum class BodyDirection : int { Request = 0, Response = 1 };
    enum class BodyCaptureState : int { Complete = 0, Incomplete = 1, StorageError = 2 };

    // The identity of one stored body, as the body store knows it.
    struct BodyKey
    {
        QString captureId;
        BodyDirection direction = BodyDirection::Request;
        qint64 redirectIndex = 0;
        qint64 attempt = 0;
    };

    struct BodyReference
    {
        QString captureId; // empty for a reference that does not come from the store
        BodyDirection direction = BodyDirection::Request;
        qint64 redirectIndex = 0;
        qint64 attempt = 0;
        qint64 capturedSize = 0;
        qint64 totalSize = -1; // -1: unknown
        BodyCaptureState state = BodyCaptureState::Complete;
        QString sha256; // hexadecimal, or empty
        QString error;
        QString delivery;

        BodyKey key() const { return {captureId, direction, redirectIndex, attempt}; }
    };

    struct RequestMetadata
    {
        QString captureId;
        qint64 redirectIndex = -1;
        quint64 requestId = 0;
        qint64 startedMs = 0; // UTC; 0 or less: the time of recording
        QString method;
        QUrl url;
        QString headersRaw;
        // False when headersRaw lacks the headers that the engine's network
        // layer added as it sent the request (WebEngineUrlRequestInfo::headersAsSent).
        bool headersAsSent = true;
        int resourceType = -1;
        int navigationType = -1;
        QUrl firstPartyUrl;
        QUrl initiator;
        QString profileStorageName;
        qint64 rendererId = 0;
        qint64 browserTabId = 0;
    };

    struct ResponseMetadata
    {
        QString captureId;
        qint64 redirectIndex = -1;
        quint64 requestId = 0;
        QString mimeType;
        QString headersRaw;
        QString remoteAddress;
        qint64 requestTimeUs = 0;
        qint64 responseTimeUs = 0;
        bool responseFlag = false;
    };

    // What became of an answer that the engine took as a download: its body
    // went to the downloaded file, not to the page's traffic.
    struct DownloadAnswer
    {
        // How the transfer ended, as the HAR file names it.
        static constexpr const char* Completed = "completed";
        static constexpr const char* Interrupted = "interrupted";
        static constexpr const char* Cancelled = "cancelled";
        static constexpr const char* InProgress = "in progress";

        QUrl url;
        qint64 offeredMs = 0;     // when the engine offered the download (UTC)
        qint64 receivedBytes = 0; // what arrived of the body
        QString ended;            // one of the names above
        QString reason;           // the engine's words for an interrupted end
        QString evidenceId;       // the evidence that kept the file whole; empty when none did
        QString file;             // that file, as the chain of custody names it
        // The answer is in the evidence's file, not lost.
        bool keptWhole() const { return !evidenceId.isEmpty() && ended == QLatin1String(Completed); }
    };

    struct Stats
    {
        qint64 entriesCreated = 0;
        qint64 nonHttpRequestsIgnored = 0;
        qint64 responsesRecorded = 0;
        qint64 requestBodies = 0;
        qint64 responseBodies = 0;
        qint64 requestBodyBytes = 0;
        qint64 responseBodyBytes = 0;
        qint64 completeRequestBodies = 0;
        qint64 completeResponseBodies = 0;
        qint64 incompleteRequestBodies = 0;
        qint64 incompleteResponseBodies = 0;
        qint64 storageErrorRequestBodies = 0;
        qint64 storageErrorResponseBodies = 0;
        qint64 entriesFinished = 0;
        qint64 flaggedEntriesFinished = 0;
        qint64 incompleteEntries = 0;
        qint64 duplicateChainRequests = 0;
        qint64 ambiguousCorrelations = 0;
        qint64 parkedResponseBodies = 0;
        qint64 unmatchedResponseBodies = 0;
        qint64 rejectedCalls = 0;
    };

    struct FinalizeResult
    {
        bool success = false;
        bool alreadyFinalized = false;
        QString outputPath;
        QString error;
        qint64 bytesWritten = 0;
        QString sha256;
        Stats stats;
    };

    struct BodyChunk
    {
        qint64 offset = 0; // where `data` begins in the body
        QByteArray data;
        bool finished = false; // no bytes follow
        QString error;         // non-empty when the read failed
    };

    // Reads stored bodies back for the writer.
    class BodyChunkReader
    {
    public:
        // Takes each chunk in turn; false ends the reading.
        using ChunkConsumer = std::function<bool(const BodyChunk& chunk)>;

        virtual ~BodyChunkReader();
        virtual BodyChunk readChunk(const BodyKey& key, qint64 offset, qint64 maxLength) = 0;
        // Hands the body's chunks to the consumer from offset 0 on, each chunk
        // starting where the one before ended, until the consumer answers
        // false. A failure comes as a chunk with an error, the end as an empty
        // finished chunk. By default chunks of at most maxLength bytes are
        // read one by one with readChunk; a store may stream them instead.
        virtual void readBody(const BodyKey& key, qint64 maxLength, const ChunkConsumer& consumer);
    };

    static constexpr const char* DefaultCreatorName = "Quorvex";

    HarRecorder(const QString& outputPath, const QString& creatorName, const QString& creatorVersion);
    HarRecorder(const QString& outputPath, const QString& creatorVersion);
    // Neither stops nor finalises.
    ~HarRecorder();
    HarRecorder(const HarRecorder&) = delete;
    HarRecorder& operator=(const HarRecorder&) = delete;

    // False (the earlier reader kept) when stopped, finalised or null.
    bool setBodyChunkReader(const std::shared_ptr<BodyChunkReader>& reader);

    bool recordRequest(const RequestMetadata& request);
    bool recordRequest(quint64 requestId, qint64 startedMs, const QString& method, const QUrl& url,
                       const QString& headersRaw, int resourceType, int navigationType, const QUrl& firstPartyUrl,
                       const QUrl& initiator);
    bool recordResponse(const ResponseMetadata& response);
    // A request that the engine sent where no page observes it (its download
    // manager taking a file again): an entry of its own, incomplete, whose
    // response is the failure text.
    bool recordUnobservedRequest(const RequestMetadata& request, const QString& failure);
    bool recordResponse(quint64 requestId, const QString& mimeType, const QString& headersRaw,
                        const QString& remoteAddress, qint64 requestTimeUs, qint64 responseTimeUs, bool responseFlag);
    // Told at the finalisation to the latest entry of the answer's address
    // begun before the engine offered the download (up to a second after,
    // for the clocks of the two reports) that no other answer took and that
    // is no unobserved request; an entry whose file was kept whole is
    // complete. False once recording has ended.
    bool recordDownloadAnswer(const DownloadAnswer& answer);

    // A body finished in the store.
    bool recordRequestBody(quint64 requestId, const BodyReference& body);
    bool recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs, const BodyReference& body);
    // In-memory callbacks: only empty bodies are accepted.
    bool appendRequestBody(quint64 requestId, const QByteArray& data);
    bool finishRequestBody(quint64 requestId, bool complete, const QString& errorText);
    bool recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs, const QByteArray& data);

    // From now on every recording call is refused.
    void stop();
    // Writes the file once (stopping first); a later call answers the stored
    // result with alreadyFinalized set.
    FinalizeResult finalize();

    bool isStopped() const;
    bool isFinalized() const;
    bool finalizedSuccessfully() const;
    QString lastError() const;
    qint64 entryCount() const;
    qint64 incompleteCount() const;
    Stats stats() const;
    QString outputPath() const;

    class Private;

private:
    std::unique_ptr<Private> d;
};

QString harBodyDirectionName(HarRecorder::BodyDirection direction);
QString harBodyStateName(HarRecorder::BodyCaptureState state);

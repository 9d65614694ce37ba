#pragma once

// The state of a HarRecorder, shared by its recording, body and writing units.

#include "browser/network/HarRecorder.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

class AtomicJsonOutput;

// A response, independent of its capture id.
struct HarResponseKey
{
    quint64 requestId = 0;
    qint64 requestTimeUs = 0;
    qint64 responseTimeUs = 0;

    bool operator==(const HarResponseKey& other) const
    {
        return requestId == other.requestId && requestTimeUs == other.requestTimeUs &&
               responseTimeUs == other.responseTimeUs;
    }
};

size_t qHash(const HarResponseKey& key, size_t seed = 0);

class HarRecorder::Private
{
public:
    struct Entry
    {
        RequestMetadata request;
        ResponseMetadata response;
        std::optional<BodyReference> requestBody;
        std::optional<BodyReference> responseBody;
        qint64 sequence = 0;
        qint64 segment = 0;
        bool hasResponse = false;
        bool forcedIncomplete = false;
        bool incomplete = false;
        bool finished = false;
        bool correlationAmbiguous = false;
        // The error the engine ended the load with when no response came (a
        // refused certificate, a closed connection), from its body's capture.
        QString failure;
        // Sent where no page observes it: no download answer is its.
        bool unobserved = false;
        // The answer went to a download.
        std::optional<DownloadAnswer> download;
    };
    using EntryPointer = std::shared_ptr<Entry>;
    // Parked references of one body prefix, by attempt.
    using PendingBodies = QHash<QString, QMap<qint64, BodyReference>>;

    Private(const QString& outputPath, const QString& creatorName, const QString& creatorVersion);

    // Everything below is used with `mutex` held.

    // The common guard of every recording call: false (and counted) when
    // recording has ended.
    bool acceptsRecording();
    static QString chainId(const QString& captureId, quint64 requestId);
    static QString bodyPrefix(const QString& captureId, BodyDirection direction, qint64 redirectIndex);
    static QString bodyPrefix(const BodyReference& body);
    static QString entryBodyPrefix(const Entry& entry, BodyDirection direction);
    static HarResponseKey responseKey(const Entry& entry);

    EntryPointer createEntry(const RequestMetadata& request);
    bool recordRequest(const RequestMetadata& request);
    bool recordResponse(const ResponseMetadata& response);
    // The held reference is replaced by one of an equal or greater attempt.
    static void selectLatest(std::optional<BodyReference>& held, const BodyReference& incoming);
    static std::optional<BodyReference> takeLatestPending(PendingBodies& pending, const QString& prefix);
    void finishEntry(const EntryPointer& entry, bool force, bool responseFlag);
    void removeEntryIndexes(const EntryPointer& entry);
    void finishOutstandingEntries();
    // The download answers told to their entries, in the order they were offered.
    void applyDownloadAnswers();

    bool recordRequestBody(quint64 requestId, const BodyReference& body);
    bool recordResponseBody(quint64 requestId, qint64 requestTimeUs, qint64 responseTimeUs, const BodyReference& body);
    bool recordEmptyResponseBody(const HarResponseKey& key, const QByteArray& data);
    bool accountBody(const BodyReference& body, const QString& fallback, QString* error);
    bool validateBody(const BodyReference& body, BodyDirection expected, QString* error) const;
    // A finished entry's completeness decided again after a late request body.
    void reassessFinishedEntry(Entry& entry);
    static BodyReference emptyResponseReference();

    FinalizeResult finalize();
    bool writeEntry(AtomicJsonOutput* output, const Entry& entry, QString* error) const;
    bool writeBodyObject(AtomicJsonOutput* output, const QJsonObject& base, const BodyReference& body,
                         const QByteArray& encodingKey, QString* error) const;

    QMutex mutex;
    QString outputPath;
    QString creatorName;
    QString creatorVersion;
    std::shared_ptr<BodyChunkReader> bodyChunkReader;
    QString integrityError;
    bool stopped = false;
    bool finalized = false;
    qint64 nextSequence = 0;
    QHash<QString, qint64> nextSegmentByChain;
    QSet<QString> ambiguousChains;
    QSet<QString> accountedBodyKeys;
    QHash<QString, EntryPointer> activeByChain;
    QHash<QString, EntryPointer> entriesByRequestBodyPrefix;
    QHash<QString, EntryPointer> entriesByResponseBodyPrefix;
    PendingBodies pendingRequestBodies;
    PendingBodies pendingResponseBodies;
    QHash<HarResponseKey, BodyReference> pendingResponseBodiesByKey;
    QHash<HarResponseKey, EntryPointer> entriesAwaitingResponseBody;
    QSet<HarResponseKey> emptyResponseBodyKeys;
    QList<EntryPointer> finishedEntries;
    QList<DownloadAnswer> downloadAnswers;
    Stats stats;
    FinalizeResult finalizeResult;
};

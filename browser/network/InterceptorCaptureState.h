#pragma once

// The body capture of the request interceptor: one state shared by the
// interceptor, every sink the engine holds and every live social reader.

#include "browser/network/HarRecorder.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/webengine/WebEngineBodyCaptureSink.h"
#include "core/traffic/RequestResponseBodyStore.h"

#include <QHash>
#include <QList>
#include <QMetaObject>
#include <QMutex>
#include <QSharedPointer>
#include <QUrl>

#include <atomic>
#include <memory>
#include <optional>

class AcquisitionDatabase;

class WebUrlRequestInterceptor::CaptureState : public std::enable_shared_from_this<CaptureState>
{
public:
    using Store = RequestResponseBodyStore;
    using FinishStatus = WebEngineBodyCaptureSink::FinishStatus;

    static constexpr int MaximumSocialResponses = 96;
    static constexpr qint64 MaximumSocialResponseBytes = 2097152;

    struct ActiveBody
    {
        Store::BodyKey key;
        QUrl url;
        qint64 requestId = -1;
        qint64 requestTimeUs = 0;
        qint64 responseTimeUs = 0;
        QString delivery;
        bool storageOpen = false;   // the store takes the body
        bool storageFailed = false; // a store call for it failed
        bool begun = false;         // begun in the store by its first chunk
        QString error;              // the first failure
        qint64 committedSize = 0;
    };

    struct SocialResponseReference
    {
        Store::BodyKey key;
        QUrl url;
        qint64 capturedSize = 0;
        QByteArray sha256;
        qint64 capturedAtMs = 0;
    };

    // A body handed to the store whole, until its outcome comes back.
    struct StoringBody
    {
        ActiveBody body;
        FinishStatus status = WebEngineBodyCaptureSink::Completed;
        qint64 byteCount = -1;
        Store::State state = Store::State::Complete;
        QString error;
    };

    struct StoreOutcome
    {
        Store::BodyKey key;
        Store::Result result;
    };

    explicit CaptureState(bool deepCollection);
    ~CaptureState();

    // "<capture id>\x1f<direction>\x1f<redirect index>\x1f<attempt>".
    static QString bodyIdentity(const Store::BodyKey& key);
    // The store's key of the event's body; its capture id is empty (and the key
    // unusable) without a capture id or with a negative redirect index or attempt.
    static Store::BodyKey storeBodyKey(const WebEngineBodyCaptureSink::Event& event);
    static QString deliveryText(quint8 delivery);
    static QString finishStatusName(FinishStatus status);

    // Replaces the database; the social list is emptied. Takes `mutex`.
    void setDatabase(const QSharedPointer<AcquisitionDatabase>& database);

    // With `mutex` held.
    void finishActive(const QString& identity, FinishStatus status, qint64 networkErrorCode, qint64 byteCount,
                      bool complete, const QString& message);
    // Hands the body to the store without waiting; its reference follows the outcome.
    void handOver(const ActiveBody& body, const QByteArray& bytes, const QByteArray& sha256, FinishStatus status,
                  qint64 byteCount, Store::State state, const QString& error);
    void keepSocialResponse(const ActiveBody& body, FinishStatus status, const Store::BodyInfo& info);

    // With or without `mutex` held (it comes before the recorder's lock).
    void recordBodyReference(const std::shared_ptr<HarRecorder>& recorder, const ActiveBody& body,
                             const std::optional<Store::BodyInfo>& info, qint64 byteCount, Store::State state,
                             const QString& error) const;

    // Without `mutex` held.
    void stopAndFlush();
    // The outcomes the store has reported, turned into body references.
    void drainOutcomes();

    QMutex mutex;
    QSharedPointer<AcquisitionDatabase> database;
    std::shared_ptr<HarRecorder> harRecorder;
    QHash<QString, ActiveBody> activeBodies;
    QHash<QString, StoringBody> storingBodies;
    QList<SocialResponseReference> socialResponses;
    bool accepting = true;
    bool deepCollection = false;

private:
    void followStore(const std::shared_ptr<Store>& store);
    void onStoreOutcome(const Store::BodyKey& key, const Store::Result& result);
    void completeStoredBody(const StoreOutcome& outcome);

    std::shared_ptr<Store> m_followedStore; // guarded by `mutex`
    QMetaObject::Connection m_storeConnection;

    QMutex m_outcomeMutex; // taken alone, also on the store's thread
    QList<StoreOutcome> m_outcomes;
    std::atomic<bool> m_drainScheduled{false};
    // Serialises the turning of outcomes into references: taken before `mutex`.
    QMutex m_drainMutex;
};

// The sink of one request's bodies.
class AcquisitionBodyCaptureSink : public WebEngineBodyCaptureSink
{
public:
    AcquisitionBodyCaptureSink(std::shared_ptr<WebUrlRequestInterceptor::CaptureState> state, quint64 captureId,
                               qint64 requestId);

    bool captureStarted(const Event& event) override;
    bool captureChunk(const Event& event, const QByteArray& bytes) override;
    void captureFinished(const Event& event, FinishStatus status, qint64 networkErrorCode, quint64 deliveredBytes,
                         bool complete, const QString& errorText) override;
    void captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256) override;
    void captureEndedBody(const Event& event, const QByteArray& part, const QByteArray& sha256, FinishStatus status,
                          const QString& errorText) override;

private:
    bool belongs(const Event& event) const;
    // A body handed over in one piece (whole, or what an ended one had):
    // stored with its state, or refused after chunks of the same body.
    void handOverInOnePiece(const Event& event, const QByteArray& bytes, const QByteArray& sha256, FinishStatus status,
                            bool complete, const QString& errorText, const QString& afterChunks);

    std::shared_ptr<WebUrlRequestInterceptor::CaptureState> m_state;
    quint64 m_captureId = 0;
    qint64 m_requestId = -1;
};

// Reads stored bodies back for the HAR writer.
class AcquisitionBodyChunkReader : public HarRecorder::BodyChunkReader
{
public:
    explicit AcquisitionBodyChunkReader(QSharedPointer<AcquisitionDatabase> database);
    HarRecorder::BodyChunk readChunk(const HarRecorder::BodyKey& key, qint64 offset, qint64 maxLength) override;
    // One pass of the store over the body's chunks, each checked by the store.
    void readBody(const HarRecorder::BodyKey& key, qint64 maxLength, const ChunkConsumer& consumer) override;

private:
    static RequestResponseBodyStore::BodyKey storeKey(const HarRecorder::BodyKey& key);

    QSharedPointer<AcquisitionDatabase> m_database;
};

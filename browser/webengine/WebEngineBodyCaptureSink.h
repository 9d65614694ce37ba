#pragma once

#include <QString>
#include <QUrl>

#include <memory>

// Receives the bytes of one request's bodies (request body and the response body
// of each redirect hop): for each body one start, the chunks in rising sequence,
// then one finish. The layer calls it from its own capture thread.
class WebEngineBodyCaptureSink
{
public:
    struct Event
    {
        quint64 captureId = 0;
        qint64 requestId = -1;
        bool direction = false; // false: request body, true: response body
        quint8 delivery = 1;    // 0 upload, 1 client, 2 read-and-discard
        qint64 redirectIndex = 0;
        qint64 attempt = 0;
        qint64 sequence = 0;
        qint64 offset = 0;
        qint64 requestTimeUs = 0;
        qint64 responseTimeUs = 0;
        QUrl url;
    };

    enum FinishStatus : quint8 {
        Completed = 0,
        CompletedUnqualified = 1,
        NetworkError = 2,
        SourceError = 3,
        ConsumerClosed = 4,
        Aborted = 5,
        CaptureStopped = 6,
    };

    enum Delivery : quint8 { DeliveryUpload = 0, DeliveryClient = 1, DeliveryReadAndDiscard = 2 };

    static constexpr qint64 MaximumChunkBytes = 65536;

    virtual ~WebEngineBodyCaptureSink();
    virtual bool captureStarted(const Event& event) = 0;
    virtual bool captureChunk(const Event& event, const QByteArray& bytes) = 0;
    virtual void captureFinished(const Event& event, FinishStatus status, qint64 networkErrorCode,
                                 quint64 deliveredBytes, bool complete, const QString& errorText) = 0;
    // A body the layer holds whole, after a start the sink accepted: in place
    // of the chunks and the finish. `sha256` is its digest in hexadecimal,
    // taken once where the bytes were decoded; `body` is shared, not copied.
    // The default hands it over as chunks of at most MaximumChunkBytes and
    // finishes it (consumer closed when a chunk is refused). A sink that
    // overrides it must not block the capture thread.
    virtual void captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256);
    // The part of a body that the layer holds when the body ended before it was
    // whole (`status`, for `errorText`), after a start the sink accepted: in
    // place of the chunks and the finish; never complete. The default hands it
    // over as chunks and finishes it; the same rule as above for an override.
    virtual void captureEndedBody(const Event& event, const QByteArray& part, const QByteArray& sha256,
                                  FinishStatus status, const QString& errorText);
};

using WebEngineBodyCaptureSinkPointer = std::shared_ptr<WebEngineBodyCaptureSink>;

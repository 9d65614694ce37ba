#pragma once

#include "browser/webengine/WebEngineBodyCaptureSink.h"
#include "core/traffic/RequestResponseBodyStore.h"

#include <QHash>
#include <QMutex>

#include <memory>

// The bodies of one request, stored in a traffic body store. A body the layer
// holds whole, and a body that ends without bytes, go to the store without
// waiting; the store reports their outcome with wholeBodyStored once their batch
// is on disk. A body that comes in chunks is stored chunk by chunk. Each body's
// key is the capture id in decimal, its direction, redirect index and attempt.
class WebEngineBodyStoreSink : public WebEngineBodyCaptureSink
{
public:
    WebEngineBodyStoreSink(std::weak_ptr<RequestResponseBodyStore> store, quint64 captureId, qint64 requestId);

    // The store's key of the event's body; its capture id is empty when the
    // event has none (capture id 0, or a negative redirect index or attempt).
    static RequestResponseBodyStore::BodyKey storeBodyKey(const Event& event);
    static QString deliveryText(quint8 delivery);
    // The body's key as one text, unique among the bodies of a capture.
    static QString identity(const RequestResponseBodyStore::BodyKey& key);
    static QString finishStatusName(FinishStatus status);

    bool captureStarted(const Event& event) override;
    bool captureChunk(const Event& event, const QByteArray& bytes) override;
    void captureFinished(const Event& event, FinishStatus status, qint64 networkErrorCode, quint64 deliveredBytes,
                         bool complete, const QString& errorText) override;
    void captureWholeBody(const Event& event, const QByteArray& body, const QByteArray& sha256) override;
    void captureEndedBody(const Event& event, const QByteArray& part, const QByteArray& sha256, FinishStatus status,
                          const QString& errorText) override;

private:
    // A body handed over in one piece (whole, or what an ended one had), stored with its state.
    void storeInOnePiece(const Event& event, const QByteArray& bytes, const QByteArray& sha256,
                         RequestResponseBodyStore::State state, const QString& errorText);

    struct Active
    {
        RequestResponseBodyStore::BodyKey key;
        QString delivery;
        bool begun = false;
        bool failed = false;
        QString error;
    };

    bool belongs(const Event& event) const;

    std::weak_ptr<RequestResponseBodyStore> m_store;
    quint64 m_captureId = 0;
    qint64 m_requestId = -1;
    QMutex m_mutex;
    QHash<QString, Active> m_active;
};

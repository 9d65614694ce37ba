#include "core/traffic/RequestResponseBodyStore.h"

#include "core/traffic/BodyStoreWorker.h"

#include <QDebug>
#include <QMutex>
#include <QThread>

class RequestResponseBodyStore::Private
{
public:
    Private(const QString& databasePath, const QString& userName, const QString& password, const Options& options)
    {
        worker = new BodyStoreWorker(databasePath, userName, password, options);
        worker->moveToThread(&thread);
        QObject::connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
        thread.setObjectName(QStringLiteral("RequestResponseBodyStore"));
        thread.start(QThread::InheritPriority);
        call([this] {
            worker->initialize();
            return true;
        });
    }

    ~Private()
    {
        if (worker) {
            call([this] {
                worker->shutdown();
                return true;
            });
            thread.quit();
            thread.wait();
            worker = nullptr;
        }
    }

    // Runs the work on the store thread and waits for its answer; one call at a time.
    template <typename Work> auto call(Work&& work) -> decltype(work())
    {
        using R = decltype(work());
        QMutexLocker lock(&mutex);
        R result{};
        if (!worker)
            return result;
        if (QThread::currentThread() == worker->thread())
            return work();
        if (!QMetaObject::invokeMethod(
                worker, [&result, &work] { result = work(); }, Qt::BlockingQueuedConnection))
            qWarning() << "Unable to invoke RR body-store worker";
        return result;
    }

    BodyStoreWorker* worker = nullptr;
    QThread thread;
    QMutex mutex;
};

RequestResponseBodyStore::RequestResponseBodyStore(const QString& databasePath, const QString& userName,
                                                   const QString& password)
    : RequestResponseBodyStore(databasePath, userName, password, Options())
{}

RequestResponseBodyStore::RequestResponseBodyStore(const QString& databasePath, const QString& userName,
                                                   const QString& password, const Options& options)
    : d(std::make_unique<Private>(databasePath, userName, password, options))
{}

RequestResponseBodyStore::~RequestResponseBodyStore() = default;

QString RequestResponseBodyStore::stateName(State state)
{
    switch (state) {
    case State::Open:
        return QStringLiteral("open");
    case State::Complete:
        return QStringLiteral("complete");
    case State::Incomplete:
        return QStringLiteral("incomplete");
    case State::StorageError:
        break;
    }
    return QStringLiteral("storage-error");
}

bool RequestResponseBodyStore::isReady() const
{
    return d->call([this] { return d->worker->ready; });
}

RequestResponseBodyStore::Options RequestResponseBodyStore::options() const
{
    return d->call([this] { return d->worker->options; });
}

QString RequestResponseBodyStore::lastError() const
{
    return d->call([this] { return d->worker->lastError; });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::beginBody(const BodyKey& key, qint64 expectedSize,
                                                                     const QString& delivery)
{
    return d->call([&] { return d->worker->beginBody(key, expectedSize, delivery); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::appendChunk(const BodyKey& key, qint64 sequence,
                                                                       qint64 offset, const QByteArray& bytes)
{
    return d->call([&] { return d->worker->appendChunk(key, sequence, offset, bytes); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::finishBody(const BodyKey& key, State finalState,
                                                                      qint64 expectedSize,
                                                                      const QByteArray& expectedSha256,
                                                                      const QString& errorText)
{
    return d->call([&] { return d->worker->finishBody(key, finalState, expectedSize, expectedSha256, errorText); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::flush()
{
    return d->call([&] { return d->worker->flush(); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::linkRequestResponse(qint64 requestResponseId,
                                                                               const BodyKey& key)
{
    return d->call([&] { return d->worker->linkRequestResponse(requestResponseId, key); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                                           const QString& captureId,
                                                                                           qint64 redirectIndex)
{
    return d->call(
        [&] { return d->worker->linkLatestRequestResponseBodies(requestResponseId, captureId, redirectIndex); });
}

RequestResponseBodyStore::BodyInfoResult RequestResponseBodyStore::bodyInfo(const BodyKey& key)
{
    return d->call([&] {
        BodyInfoResult answer;
        answer.result = d->worker->openBody(key, answer.body);
        return answer;
    });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::streamBody(const BodyKey& key, const ChunkConsumer& consumer)
{
    return d->call([&] {
        BodyInfo info;
        const Result result = d->worker->openBody(key, info);
        if (!result.ok())
            return result;
        return d->worker->streamNormalized(info, consumer, false);
    });
}

RequestResponseBodyStore::ReadChunkResult RequestResponseBodyStore::readChunk(const BodyKey& key, qint64 offset,
                                                                              qint64 maxBytes)
{
    return d->call([&] { return d->worker->readChunk(key, offset, maxBytes); });
}

RequestResponseBodyStore::PreviewResult RequestResponseBodyStore::previewBody(const BodyKey& key, qint64 limit)
{
    return d->call([&] {
        PreviewResult preview;
        BodyInfo info;
        preview.result = d->worker->openBody(key, info);
        if (!preview.result.ok()) {
            preview.body = info;
            return preview;
        }
        return d->worker->previewNormalized(info, limit);
    });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::exportBody(const BodyKey& key,
                                                                      const QString& destinationPath)
{
    return d->call([&] {
        BodyInfo info;
        const Result result = d->worker->openBody(key, info);
        if (!result.ok())
            return result;
        return d->worker->exportNormalized(info, destinationPath);
    });
}

RequestResponseBodyStore::Result
RequestResponseBodyStore::streamLinkedBody(qint64 requestResponseId, Direction direction, const ChunkConsumer& consumer)
{
    return d->call([&] { return d->worker->streamLinkedBody(requestResponseId, direction, consumer); });
}

RequestResponseBodyStore::PreviewResult RequestResponseBodyStore::previewLinkedBody(qint64 requestResponseId,
                                                                                    Direction direction, qint64 limit)
{
    return d->call([&] { return d->worker->previewLinkedBody(requestResponseId, direction, limit); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::exportLinkedBody(qint64 requestResponseId,
                                                                            Direction direction,
                                                                            const QString& destinationPath)
{
    return d->call([&] { return d->worker->exportLinkedBody(requestResponseId, direction, destinationPath); });
}

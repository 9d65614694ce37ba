#include "core/traffic/RequestResponseBodyStore.h"

#include "core/records/Sha256.h"
#include "core/traffic/AppendHandoff.h"
#include "core/traffic/BodyStoreWorker.h"

#include <QDebug>
#include <QMutex>
#include <QThread>

#include <atomic>
#include <memory>

class RequestResponseBodyStore::Private
{
public:
    Private(const QString& databasePath, const QString& userName, const QString& password, const Options& options,
            RequestResponseBodyStore* store)
    {
        worker = new BodyStoreWorker(databasePath, userName, password, options, store);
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

    // As call, for an append: runs `beside` on the calling thread while the
    // store thread takes up the work, and waits for the answer as `handoff`
    // tells it.
    template <typename Work, typename Beside>
    auto callAppend(Work&& work, Beside&& beside, AppendHandoff& handoff) -> decltype(work())
    {
        using R = decltype(work());
        QMutexLocker lock(&mutex);
        R result{};
        if (!worker)
            return result;
        if (QThread::currentThread() == worker->thread()) {
            beside();
            return work();
        }
        // Given when the work has run, or when its call is dropped unrun.
        auto answered = [](AppendHandoff* given) { given->answered(); };
        std::unique_ptr<AppendHandoff, decltype(answered)> answer(&handoff, answered);
        if (!QMetaObject::invokeMethod(
                worker,
                [this, &result, &work, answer = std::move(answer)]() mutable {
                    result = work();
                    const quint64 answeredAppends = postedAppends.load(std::memory_order_acquire);
                    answer.reset();
                    AppendHandoff::waitForNextCall(postedAppends, answeredAppends,
                                                   [this] { return worker->verifier().proveSome(); });
                },
                Qt::QueuedConnection)) {
            qWarning() << "Unable to invoke RR body-store worker";
            return result;
        }
        postedAppends.fetch_add(1, std::memory_order_release);
        beside();
        handoff.waitForAnswer();
        return result;
    }

    // Queues the work to the store thread without waiting, behind the calls
    // and work already queued; false when the store is gone. It takes no lock,
    // so a caller never waits for another caller's call.
    template <typename Work> bool post(Work&& work)
    {
        return worker && QMetaObject::invokeMethod(worker, std::forward<Work>(work), Qt::QueuedConnection);
    }

    BodyStoreWorker* worker = nullptr;
    QThread thread;
    QMutex mutex;
    // Appends queued to the store thread so far.
    std::atomic<quint64> postedAppends{0};
};

RequestResponseBodyStore::RequestResponseBodyStore(const QString& databasePath, const QString& userName,
                                                   const QString& password)
    : RequestResponseBodyStore(databasePath, userName, password, Options())
{}

RequestResponseBodyStore::RequestResponseBodyStore(const QString& databasePath, const QString& userName,
                                                   const QString& password, const Options& options)
    : d(std::make_unique<Private>(databasePath, userName, password, options, this))
{}

RequestResponseBodyStore::~RequestResponseBodyStore()
{
    // The worker's last signals are emitted while this object is still whole.
    d.reset();
}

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
    return d->call([this] { return d->worker->isReady(); });
}

RequestResponseBodyStore::Options RequestResponseBodyStore::options() const
{
    return d->call([this] { return d->worker->options(); });
}

QString RequestResponseBodyStore::lastError() const
{
    return d->call([this] { return d->worker->lastError(); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::beginBody(const BodyKey& key, qint64 expectedSize,
                                                                     const QString& delivery)
{
    return d->call([&] { return d->worker->writer().beginBody(key, expectedSize, delivery); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::appendChunk(const BodyKey& key, qint64 sequence,
                                                                       qint64 offset, const QByteArray& bytes)
{
    // The chunk's digest, and the chunk as its proof keeps it, are taken here
    // while the store thread takes up the call.
    AppendHandoff handoff;
    return d->callAppend([&] { return d->worker->writer().appendChunk(key, sequence, offset, bytes, handoff); },
                         [&] {
                             handoff.setSha256(Sha256::hex(bytes));
                             handoff.setKept(d->worker->verifier().keep(bytes));
                         },
                         handoff);
}

RequestResponseBodyStore::Result RequestResponseBodyStore::finishBody(const BodyKey& key, State finalState,
                                                                      qint64 expectedSize,
                                                                      const QByteArray& expectedSha256,
                                                                      const QString& errorText)
{
    return d->call(
        [&] { return d->worker->writer().finishBody(key, finalState, expectedSize, expectedSha256, errorText); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::flush()
{
    return d->call([&] { return d->worker->writer().flush(); });
}

void RequestResponseBodyStore::storeWholeBody(const BodyKey& key, const QString& delivery, const QByteArray& bytes,
                                              const QByteArray& sha256, State finalState, const QString& errorText)
{
    BodyStoreBatchWriter::WholeBody job{key, delivery, bytes, sha256, finalState, errorText};
    if (!d->post([worker = d->worker, job] { worker->writer().storeWholeBody(job); })) {
        Result gone;
        gone.code = Result::Code::Unavailable;
        gone.errorText = QStringLiteral("RR body store is unavailable");
        emit wholeBodyStored(key, gone);
    }
}

void RequestResponseBodyStore::storeExchange(const ExchangeRow& row)
{
    if (!d->post([worker = d->worker, row] { worker->writer().storeExchange(row); })) {
        ExchangeOutcome gone;
        gone.ticket = row.ticket;
        gone.exchangeId = row.exchangeId;
        gone.captureId = row.captureId;
        gone.redirectIndex = row.redirectIndex;
        gone.url = row.url;
        gone.result.code = Result::Code::Unavailable;
        gone.result.errorText = QStringLiteral("RR body store is unavailable");
        emit exchangeStored(gone);
    }
}

RequestResponseBodyStore::Result RequestResponseBodyStore::linkRequestResponse(qint64 requestResponseId,
                                                                               const BodyKey& key)
{
    return d->call([&] { return d->worker->linker().linkRequestResponse(requestResponseId, key); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::linkLatestRequestResponseBodies(qint64 requestResponseId,
                                                                                           const QString& captureId,
                                                                                           qint64 redirectIndex)
{
    return d->call([&] {
        return d->worker->linker().linkLatestRequestResponseBodies(requestResponseId, captureId, redirectIndex);
    });
}

RequestResponseBodyStore::BodyInfoResult RequestResponseBodyStore::bodyInfo(const BodyKey& key)
{
    return d->call([&] { return d->worker->reader().bodyInfo(key); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::streamBody(const BodyKey& key, const ChunkConsumer& consumer)
{
    return d->call([&] { return d->worker->reader().streamBody(key, consumer); });
}

RequestResponseBodyStore::ReadChunkResult RequestResponseBodyStore::readChunk(const BodyKey& key, qint64 offset,
                                                                              qint64 maxBytes)
{
    return d->call([&] { return d->worker->reader().readChunk(key, offset, maxBytes); });
}

RequestResponseBodyStore::PreviewResult RequestResponseBodyStore::previewBody(const BodyKey& key, qint64 limit)
{
    return d->call([&] { return d->worker->reader().previewBody(key, limit); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::exportBody(const BodyKey& key,
                                                                      const QString& destinationPath)
{
    return d->call([&] { return d->worker->reader().exportBody(key, destinationPath); });
}

RequestResponseBodyStore::Result
RequestResponseBodyStore::streamLinkedBody(qint64 requestResponseId, Direction direction, const ChunkConsumer& consumer)
{
    return d->call([&] { return d->worker->reader().streamLinkedBody(requestResponseId, direction, consumer); });
}

RequestResponseBodyStore::PreviewResult RequestResponseBodyStore::previewLinkedBody(qint64 requestResponseId,
                                                                                    Direction direction, qint64 limit)
{
    return d->call([&] { return d->worker->reader().previewLinkedBody(requestResponseId, direction, limit); });
}

RequestResponseBodyStore::Result RequestResponseBodyStore::exportLinkedBody(qint64 requestResponseId,
                                                                            Direction direction,
                                                                            const QString& destinationPath)
{
    return d->call([&] { return d->worker->reader().exportLinkedBody(requestResponseId, direction, destinationPath); });
}

/*
 * Passes records from a worker thread to the loader's thread through a locked queue. The worker
 * adds batches with queue and closes with queueEnd; both start the timer, whose handOver takes one
 * batch a turn, adopts its records and emits them. Once the queue is empty and the end is marked,
 * finished is emitted. stop sets a flag that both sides test, waits for the worker and deletes
 * what is left.
 */
#include "browser/review/RRExchangeLoader.h"

#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <utility>

RRExchangeLoader::RRExchangeLoader(QObject* parent, int batchSize)
    : QObject(parent), m_batchSize(std::max(1, batchSize))
{
    // A zero timer fires once per turn of the event loop, between the other
    // events, so that a backlog of batches does not stall the interface.
    m_handOver.setInterval(0);
    connect(&m_handOver, &QTimer::timeout, this, &RRExchangeLoader::handOver);
}

RRExchangeLoader::~RRExchangeLoader()
{
    // The worker uses this object's lock, queue and timer, so it must end before they are
    // destroyed.
    stop();
}

void RRExchangeLoader::start(const QString& acquisitionDbFile)
{
    if (m_thread)
        return;
    m_loading = true;
    QThread* target = thread();
    m_thread = QThread::create([this, target, acquisitionDbFile] {
        QString error;
        bool ok = false;
        const QString traffic = TableRequestResponse::trafficFile(acquisitionDbFile);
        // An acquisition without a traffic store has no exchanges.
        if (!QFileInfo::exists(traffic)) {
            ok = true;
        } else {
            TableRequestResponse table(acquisitionDbFile, 1);
            if (table.isStopping()) {
                error = QStringLiteral("the traffic store %1 cannot be opened").arg(traffic);
            } else {
                ok = table.readExchanges(
                    nullptr, TableRequestResponse::ExchangeOrder::NewestFirst, m_batchSize,
                    [this, target](QList<RequestResponse*>& read) {
                        if (m_stopping.loadAcquire())
                            return false;
                        QList<QObject*> exchanges;
                        exchanges.reserve(read.size());
                        for (RequestResponse* record : std::as_const(read)) {
                            // An object can be moved only from the thread it lives in, so the
                            // worker has to do this before queueing.
                            record->moveToThread(target);
                            exchanges.append(record);
                        }
                        read.clear();
                        queue(std::move(exchanges));
                        return true;
                    },
                    &error);
            }
        }
        // Runs on the same thread after the last queue call, so the end mark cannot overtake a
        // batch.
        queueEnd(ok, error);
    });
    m_thread->setObjectName(QStringLiteral("RRExchangeLoader"));
    m_thread->start();
}

void RRExchangeLoader::queue(QList<QObject*> exchanges)
{
    {
        QMutexLocker locker(&m_lock);
        m_ready.append(std::move(exchanges));
    }
    // A timer must be started in its own thread, hence the queued call.
    QMetaObject::invokeMethod(&m_handOver, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void RRExchangeLoader::queueEnd(bool ok, const QString& error)
{
    {
        QMutexLocker locker(&m_lock);
        m_read = true;
        m_readOk = ok;
        m_readError = error;
    }
    QMetaObject::invokeMethod(&m_handOver, qOverload<>(&QTimer::start), Qt::QueuedConnection);
}

void RRExchangeLoader::handOver()
{
    if (m_stopping.loadAcquire()) {
        m_handOver.stop();
        return;
    }
    QList<QObject*> exchanges;
    bool ended = false;
    {
        QMutexLocker locker(&m_lock);
        if (!m_ready.isEmpty())
            exchanges = m_ready.takeFirst();
        else
            ended = m_read;
    }
    if (!exchanges.isEmpty()) {
        for (QObject* exchange : std::as_const(exchanges))
            exchange->setParent(this);
        emit batchReady(exchanges);
        return;
    }
    // If the worker is only slow, its next queue or queueEnd starts the timer again; that start
    // arrives as a later event, so this stop cannot cancel it.
    m_handOver.stop();
    // A surplus timer start can bring control here again after the end; m_loading keeps finished
    // from being emitted twice.
    if (!ended || !m_loading)
        return;
    m_loading = false;
    m_error = m_readOk ? QString() : m_readError;
    emit finished(m_readOk);
}

void RRExchangeLoader::stop()
{
    // Set before the wait, which then lasts only until the worker next tests the flag or ends.
    m_stopping.storeRelease(true);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    m_handOver.stop();
    // A start still posted by the worker would set the timer going again.
    QCoreApplication::removePostedEvents(&m_handOver, QEvent::MetaCall);
    QList<QList<QObject*>> left;
    {
        QMutexLocker locker(&m_lock);
        left = std::exchange(m_ready, {});
    }
    // These records have no parent yet, so nothing else would delete them.
    for (const QList<QObject*>& exchanges : std::as_const(left))
        qDeleteAll(exchanges);
    m_loading = false;
}

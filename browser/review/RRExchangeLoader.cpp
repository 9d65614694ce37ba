#include "browser/review/RRExchangeLoader.h"

#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <memory>
#include <utility>

// Records on their way to the loader's thread; those never handed over are
// deleted with the batch.
struct RRExchangeLoader::Batch
{
    QList<QObject*> exchanges;
    ~Batch() { qDeleteAll(exchanges); }
};

RRExchangeLoader::RRExchangeLoader(QObject* parent, int batchSize)
    : QObject(parent), m_batchSize(std::max(1, batchSize))
{
}

RRExchangeLoader::~RRExchangeLoader()
{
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
        // An acquisition without a traffic store has no exchanges.
        if (!QFileInfo::exists(TableRequestResponse::trafficFile(acquisitionDbFile))) {
            ok = true;
        } else {
            TableRequestResponse table(acquisitionDbFile, 1);
            if (table.isStopping()) {
                error = QStringLiteral("the traffic store %1 cannot be opened")
                            .arg(TableRequestResponse::trafficFile(acquisitionDbFile));
            } else {
                ok = table.readExchanges(
                    nullptr, m_batchSize,
                    [this, target](QList<RequestResponse*>& read) {
                        if (m_stopping.loadAcquire())
                            return false;
                        auto batch = std::make_shared<Batch>();
                        for (RequestResponse* record : std::as_const(read)) {
                            record->moveToThread(target);
                            batch->exchanges.append(record);
                        }
                        read.clear();
                        QMetaObject::invokeMethod(
                            this, [this, batch] { deliver(*batch); }, Qt::QueuedConnection);
                        return true;
                    },
                    &error);
            }
        }
        if (!m_stopping.loadAcquire())
            QMetaObject::invokeMethod(
                this, [this, ok, error] { finish(ok, error); }, Qt::QueuedConnection);
    });
    m_thread->setObjectName(QStringLiteral("RRExchangeLoader"));
    m_thread->start();
}

void RRExchangeLoader::stop()
{
    m_stopping.storeRelease(true);
    if (m_thread) {
        m_thread->wait();
        delete m_thread;
        m_thread = nullptr;
    }
    // Batches and the end still queued to this object are dropped.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_loading = false;
}

void RRExchangeLoader::deliver(Batch& batch)
{
    if (m_stopping.loadAcquire())
        return;
    const QList<QObject*> exchanges = std::exchange(batch.exchanges, {});
    for (QObject* exchange : exchanges)
        exchange->setParent(this);
    emit batchReady(exchanges);
}

void RRExchangeLoader::finish(bool ok, const QString& error)
{
    if (m_stopping.loadAcquire())
        return;
    m_loading = false;
    m_error = ok ? QString() : error;
    emit finished(ok);
}

// The workspace intake of the traffic table: the pairing of an exchange's
// pieces, cancellation, the hand-over to the table's thread and the live list.
#include "core/records/RequestResponse.h"
#include "core/traffic/TableRequestResponse.h"

#include <QDebug>
#include <QMutexLocker>
#include <QThread>

namespace {

constexpr int RememberedCancellations = 8192;

} // namespace

void TableRequestResponse::AddKavlent(RequestResponse* rr, const QString& toolVersion, const QString& caseId,
                                      const QString& root, bool& dump, TableRegex* regexTable,
                                      TableDocumentsFTS* ftsTable)
{
    if (!rr)
        return;
    const ExchangeKey key = keyOf(rr);
    QByteArray body;
    bool ready = false;
    QPointer<RequestResponse> replaced;
    {
        QMutexLocker lock(&mapLock);
        if (stopping.loadAcquire() || cancelledKeys.contains(key)) {
            rr->deleteLater();
            return;
        }
        auto it = pendingExchanges.find(key);
        if (it != pendingExchanges.end() && !it->record) {
            body = it->body;
            pendingExchanges.erase(it);
            ready = true;
        } else {
            if (it != pendingExchanges.end())
                replaced = it->record;
            pendingExchanges[key] = PendingExchange{rr, QByteArray()};
        }
    }
    // An earlier record under the same key is stored without a body, not lost.
    if (replaced)
        dispatchAddAndDump(replaced, QByteArray(), toolVersion, caseId, root, dump, regexTable, ftsTable);
    if (ready)
        dispatchAddAndDump(rr, body, toolVersion, caseId, root, dump, regexTable, ftsTable);
}

void TableRequestResponse::AddResponseBody(qint64 id, qint64& requestTime, qint64& responseTime, const QByteArray& body,
                                           const QString& root, bool& dump, TableRegex* regexTable,
                                           TableDocumentsFTS* ftsTable, const QString& toolVersion,
                                           const QString& caseId)
{
    const ExchangeKey key{qint32(id), requestTime, responseTime};
    QPointer<RequestResponse> record;
    {
        QMutexLocker lock(&mapLock);
        if (stopping.loadAcquire() || cancelledKeys.contains(key))
            return;
        auto it = pendingExchanges.find(key);
        if (it == pendingExchanges.end()) {
            pendingExchanges.insert(key, PendingExchange{nullptr, body});
            return;
        }
        // A second body for a key that holds one is dropped with the first.
        record = it->record;
        pendingExchanges.erase(it);
    }
    if (record)
        dispatchAddAndDump(record, body, toolVersion, caseId, root, dump, regexTable, ftsTable);
}

void TableRequestResponse::cancelPendingRequest(qint64 id, qint64& requestTime, qint64& responseTime)
{
    const ExchangeKey key{qint32(id), requestTime, responseTime};
    QPointer<RequestResponse> record;
    {
        QMutexLocker lock(&mapLock);
        if (!cancelledKeys.contains(key)) {
            cancelledKeys.insert(key, true);
            cancellationOrder.append(key);
            while (cancellationOrder.size() > RememberedCancellations)
                cancelledKeys.remove(cancellationOrder.takeFirst());
        }
        const auto it = pendingExchanges.constFind(key);
        if (it != pendingExchanges.constEnd()) {
            record = it->record;
            pendingExchanges.erase(it);
        }
        pendingRequestBodies.remove(key);
    }
    if (record)
        record->deleteLater();
}

void TableRequestResponse::collectOrClear(RequestResponse* rr)
{
    if (!rr)
        return;
    if (QThread::currentThread() != thread()) {
        const QPointer<RequestResponse> guarded(rr);
        const bool queued = QMetaObject::invokeMethod(
            this,
            [this, guarded] {
                if (guarded)
                    collectOrClear(guarded);
            },
            Qt::QueuedConnection);
        if (!queued && guarded)
            guarded->deleteLater();
        return;
    }
    if (stopping.loadAcquire() || !m_isLive) {
        rr->deleteLater();
        return;
    }
    if (rr->thread() != thread()) {
        qWarning() << "Discarding live response with incompatible thread affinity";
        rr->deleteLater();
        return;
    }
    rr->QObject::setParent(this);
    {
        QMutexLocker lock(&liveLock);
        m_entriesLive.append(QVariant::fromValue(rr));
    }
    emit entriesLiveChanged();
}

void TableRequestResponse::releaseRecords(QVariantList& records)
{
    for (const QVariant& entry : std::as_const(records)) {
        if (QObject* record = entry.value<QObject*>())
            record->deleteLater();
    }
    records.clear();
}

void TableRequestResponse::clearLive()
{
    {
        QMutexLocker lock(&liveLock);
        releaseRecords(m_entriesLive);
    }
    emit entriesLiveChanged();
}

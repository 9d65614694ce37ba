// Whole bodies and exchange rows handed to the store without waiting: they
// share the store's batches, each batch is synced once before it is reported,
// and a batch that cannot be made durable comes back marked.
#include "core/firebird/FirebirdFileSync.h"
#include "tests/core/traffic/BodyStoreTestSupport.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <unistd.h>

using namespace BodyStoreTestSupport;
using namespace FirebirdTestSupport;

namespace {

// The sync seam: counts every sync and fails the ones asked for.
std::atomic<int> syncCount{0};
std::atomic<int> failingSyncs{0};

int countingSync(int fd)
{
    ++syncCount;
    if (failingSyncs.load() > 0) {
        --failingSyncs;
        errno = EIO;
        return -1;
    }
    return ::fdatasync(fd);
}

QByteArray sha256Hex(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

Store::ExchangeRow exchangeRow(quint64 ticket, const QString& captureId, const QByteArray& inlineBody = {})
{
    Store::ExchangeRow row;
    row.ticket = ticket;
    row.exchangeId = quint32(ticket);
    row.method = QStringLiteral("GET");
    row.url = QStringLiteral("https://example.org/%1").arg(ticket);
    row.captureId = captureId;
    row.redirectIndex = captureId.isEmpty() ? -1 : 0;
    row.responseData = inlineBody;
    return row;
}

using BodyOutcomes = QHash<QString, Store::Result>;

// Collects the store's reports, on the test's thread (queued).
struct Reports
{
    explicit Reports(Store& store)
        : bodies(&store, &Store::wholeBodyStored), exchanges(&store, &Store::exchangeStored),
          batches(&store, &Store::batchReported), stopped(&store, &Store::writingStopped)
    {}

    BodyOutcomes bodyOutcomes() const
    {
        // The refusal of a second body under a key is not that key's outcome.
        BodyOutcomes outcomes;
        for (const QList<QVariant>& signal : bodies) {
            const auto result = signal.at(1).value<Store::Result>();
            if (result.code != Code::AlreadyExists)
                outcomes.insert(signal.at(0).value<Store::BodyKey>().captureId, result);
        }
        return outcomes;
    }
    QList<Store::ExchangeOutcome> exchangeOutcomes() const
    {
        QList<Store::ExchangeOutcome> outcomes;
        for (const QList<QVariant>& signal : exchanges)
            outcomes << signal.at(0).value<Store::ExchangeOutcome>();
        return outcomes;
    }
    int durableBatches() const
    {
        int count = 0;
        for (const QList<QVariant>& signal : batches)
            count += signal.at(0).value<Store::BatchReport>().result.committed;
        return count;
    }

    QSignalSpy bodies;
    QSignalSpy exchanges;
    QSignalSpy batches;
    QSignalSpy stopped;
};

} // namespace

class TestBodyStoreBatches : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;
    int counter = 0;

    // A store on a new traffic database whose batches commit only when full or flushed.
    std::unique_ptr<Store> newStore(Store::Options options = {})
    {
        const QString path = dir.filePath(QStringLiteral("batches-%1.FDB").arg(++counter));
        // Asynchronous writes, as the traffic seed has them: the store syncs.
        if (!createDatabase(path, requestResponseTableScript()) || !setAsyncWrites(path))
            return {};
        options.flushIntervalMs = 0;
        auto store = std::make_unique<Store>(path, FirebirdEmbedded::user(), FirebirdEmbedded::password(), options);
        return store->isReady() ? std::move(store) : nullptr;
    }

private slots:
    void init()
    {
        FirebirdFileSync::setSyncFunction(countingSync);
        failingSyncs = 0;
    }

    void cleanup() { FirebirdFileSync::setSyncFunction(nullptr); }

    // Bodies of every size class and exchange rows go through a few batches:
    // each body reads back with the digest it was handed with, each exchange is
    // on disk with its row id and linked body, and every reported batch cost
    // exactly one sync.
    void wholeBodiesAndExchangesShareBatches()
    {
        Store::Options options;
        options.maxBatchChunks = 8; // bodies span batches
        const auto store = newStore(options);
        QVERIFY(store);
        Reports reports(*store);
        syncCount = 0;

        const QList<qsizetype> sizes{0, 1, 65535, 65536, 65537, 300000, 1000};
        QHash<QString, QByteArray> bodies;
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            const QString captureId = QStringLiteral("whole-%1").arg(i);
            bodies.insert(captureId, randomBytes(sizes.at(i), quint32(i + 1)));
            store->storeWholeBody(key(captureId), QStringLiteral("client"), bodies.value(captureId),
                                  sha256Hex(bodies.value(captureId)));
            store->storeExchange(exchangeRow(quint64(i + 1), captureId));
        }
        store->storeExchange(exchangeRow(100, QString(), QByteArray("inline")));
        // Handed over with another digest: stored, but not as complete.
        const QByteArray other = randomBytes(5000, 99);
        store->storeWholeBody(key(QStringLiteral("wrong-digest")), QString(), other, QByteArray(64, 'a'));
        // A second body under a key that has one.
        store->storeWholeBody(key(QStringLiteral("whole-0")), QString(), QByteArray("again"), QByteArray());

        const Store::Result flushed = store->flush();
        QVERIFY2(flushed.ok(), qPrintable(flushed.errorText));
        const int bodyCount = int(sizes.size()) + 2;
        QTRY_COMPARE(reports.bodies.size(), bodyCount);
        QTRY_COMPARE(reports.exchanges.size(), int(sizes.size()) + 1);

        const BodyOutcomes outcomes = reports.bodyOutcomes();
        for (auto body = bodies.cbegin(); body != bodies.cend(); ++body) {
            const Store::Result outcome = outcomes.value(body.key());
            QVERIFY2(outcome.ok() && outcome.committed, qPrintable(body.key() + QLatin1Char(' ') + outcome.errorText));
            QCOMPARE(outcome.capturedSize, body.value().size());
            const Store::BodyInfoResult info = store->bodyInfo(key(body.key()));
            QCOMPARE(info.body.state, Store::State::Complete);
            QCOMPARE(info.body.sha256, sha256Hex(body.value()));
            QCOMPARE(info.body.delivery, QStringLiteral("client"));
        }
        const Store::Result mismatch = outcomes.value(QStringLiteral("wrong-digest"));
        QCOMPARE(mismatch.code, Code::IntegrityError);
        QVERIFY(mismatch.committed);
        QCOMPARE(store->bodyInfo(key(QStringLiteral("wrong-digest"))).body.errorText,
                 QStringLiteral("body SHA-256 mismatch"));
        QCOMPARE(reports.bodies.count() - outcomes.size(), 1); // "whole-0" came twice
        bool refusedAgain = false;
        for (const QList<QVariant>& signal : std::as_const(reports.bodies))
            refusedAgain |= signal.at(1).value<Store::Result>().code == Code::AlreadyExists;
        QVERIFY(refusedAgain);

        for (const Store::ExchangeOutcome& exchange : reports.exchangeOutcomes()) {
            QVERIFY2(exchange.result.ok() && exchange.result.committed, qPrintable(exchange.result.errorText));
            QVERIFY(exchange.rowId > 0);
            const Store::PreviewResult preview =
                store->previewLinkedBody(exchange.rowId, Store::Direction::Response, 1 << 20);
            QVERIFY2(preview.result.ok(), qPrintable(preview.result.errorText));
            QCOMPARE(preview.data,
                     exchange.captureId.isEmpty() ? QByteArray("inline") : bodies.value(exchange.captureId));
        }

        // 12 chunks and 8 rows in batches of 8: two batches, not one per body.
        QVERIFY(reports.durableBatches() >= 2);
        QVERIFY(reports.durableBatches() < bodyCount);
        QCOMPARE(syncCount.load(), reports.durableBatches());
    }

    // A batch whose sync fails is not reported as stored: its bodies and
    // exchanges come back marked, the caller of the commit is told, and the
    // bodies' rows say "storage-error".
    void failedSyncMarksTheBatch()
    {
        const auto store = newStore();
        QVERIFY(store);
        Reports reports(*store);
        const QByteArray body = randomBytes(200000, 3);
        store->storeWholeBody(key(QStringLiteral("unsynced")), QString(), body, sha256Hex(body));
        store->storeExchange(exchangeRow(1, QStringLiteral("unsynced")));
        store->storeExchange(exchangeRow(2, QString(), QByteArray("inline")));
        failingSyncs = 1;
        const Store::Result flushed = store->flush();
        QCOMPARE(flushed.code, Code::StorageError);
        QVERIFY2(flushed.errorText.startsWith(QLatin1String("sync body chunk batch")), qPrintable(flushed.errorText));

        QTRY_COMPARE(reports.bodies.size(), 1);
        QTRY_COMPARE(reports.exchanges.size(), 2);
        QCOMPARE(reports.bodyOutcomes().value(QStringLiteral("unsynced")).code, Code::StorageError);
        for (const Store::ExchangeOutcome& exchange : reports.exchangeOutcomes()) {
            QCOMPARE(exchange.result.code, Code::StorageError);
            QVERIFY(!exchange.result.committed);
        }
        QCOMPARE(reports.durableBatches(), 0);
        const Store::BodyInfoResult info = store->bodyInfo(key(QStringLiteral("unsynced")));
        QCOMPARE(info.body.state, Store::State::StorageError);
        QVERIFY(info.body.errorText.startsWith(QLatin1String("sync body chunk batch")));
        // The store goes on: the next batch is durable again.
        store->storeWholeBody(key(QStringLiteral("after")), QString(), QByteArray("fine"), sha256Hex("fine"));
        QVERIFY(store->flush().committed);
        QTRY_VERIFY(reports.bodyOutcomes().value(QStringLiteral("after")).committed);
    }

    // Below the free space the options keep, writing ends before the engine
    // could fail: every write says so, once announced; reads go on.
    void notEnoughDiskSpaceStopsWriting()
    {
        Store::Options options;
        options.minimumFreeBytes = std::numeric_limits<qint64>::max();
        const auto store = newStore(options);
        QVERIFY(store);
        Reports reports(*store);
        const Store::Result begun = store->beginBody(key(QStringLiteral("full")), -1, QString());
        QCOMPARE(begun.code, Code::StorageError);
        QCOMPARE(begun.errorText, QStringLiteral("not enough disk space"));
        store->storeWholeBody(key(QStringLiteral("full-whole")), QString(), QByteArray("x"), QByteArray());
        store->storeExchange(exchangeRow(1, QString()));
        QTRY_COMPARE(reports.bodies.size(), 1);
        QTRY_COMPARE(reports.exchanges.size(), 1);
        QCOMPARE(reports.bodyOutcomes().value(QStringLiteral("full-whole")).errorText,
                 QStringLiteral("not enough disk space"));
        QCOMPARE(reports.exchangeOutcomes().value(0).result.code, Code::StorageError);
        QTRY_COMPARE(reports.stopped.size(), 1);
        QCOMPARE(reports.stopped.at(0).at(0).toString(), QStringLiteral("not enough disk space"));
        QCOMPARE(store->bodyInfo(key(QStringLiteral("full"))).result.code, Code::NotFound);
    }
};

QTEST_GUILESS_MAIN(TestBodyStoreBatches)
#include "tst_bodystore_batches.moc"

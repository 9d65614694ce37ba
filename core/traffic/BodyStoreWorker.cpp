#include "core/traffic/BodyStoreWorker.h"

#include <QDebug>
#include <QTimer>

BodyStoreWorker::BodyStoreWorker(const QString& databasePath, const QString& userName, const QString& password,
                                 const Options& options, RequestResponseBodyStore* store)
    : database(databasePath, userName, password, options), schema(database),
      m_reader(database, schema, [this] { return m_writer.flush(); }),
      m_linker(database, schema, m_reader, [this] { return m_writer.flush(); }),
      m_verifier(databasePath, userName, password), m_writer(database, schema, m_reader, m_linker, m_verifier)
{
    // The signals of the store, emitted here on the store thread.
    BodyStoreBatch::Reporter reporter;
    reporter.wholeBodyStored = [store](const RequestResponseBodyStore::BodyKey& key,
                                       const RequestResponseBodyStore::Result& result) {
        emit store->wholeBodyStored(key, result);
    };
    reporter.exchangeStored = [store](const RequestResponseBodyStore::ExchangeOutcome& outcome) {
        emit store->exchangeStored(outcome);
    };
    reporter.batchReported = [store](const RequestResponseBodyStore::BatchReport& report) {
        emit store->batchReported(report);
    };
    m_writer.setReporter(std::move(reporter));
    database.setWritingStoppedHandler([store](const QString& errorText) {
        qCritical() << "RR body store stopped writing:" << errorText;
        emit store->writingStopped(errorText);
    });
}

BodyStoreWorker::~BodyStoreWorker() = default;

void BodyStoreWorker::initialize()
{
    schema.initialize();
    if (!database.isReady() || options().flushIntervalMs <= 0)
        return;
    commitTimer = new QTimer(this);
    commitTimer->setInterval(options().flushIntervalMs);
    connect(commitTimer, &QTimer::timeout, this, &BodyStoreWorker::onCommitTimer);
    commitTimer->start();
}

void BodyStoreWorker::onCommitTimer()
{
    if (!m_writer.isBatchOpen())
        return;
    const RequestResponseBodyStore::Result result = m_writer.commitBatch();
    if (!result.ok())
        qWarning() << "RR body-store timed commit failed" << result.errorText;
}

void BodyStoreWorker::shutdown()
{
    if (commitTimer)
        commitTimer->stop();
    m_writer.shutdown();
    m_verifier.close();
    database.close();
}

#pragma once

#include <QAtomicInteger>
#include <QList>
#include <QObject>
#include <QString>

class QThread;

// Reads the stored exchanges of a reviewed acquisition on a thread of its own,
// with its own connection to the traffic store, and hands them to the thread
// that made the loader in batches, newest first. Each exchange comes once; the
// records handed over are children of the loader. After `stop` (or the
// loader's end) no batch comes, and records read but not handed over are
// deleted.
class RRExchangeLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultBatchSize = 1000;

    explicit RRExchangeLoader(QObject* parent = nullptr, int batchSize = DefaultBatchSize);
    ~RRExchangeLoader() override;

    // Starts the reading of the traffic store beside the acquisition database
    // file; once only.
    void start(const QString& acquisitionDbFile);
    // Ends the reading and waits for its thread.
    void stop();
    bool loading() const { return m_loading; }
    // Why the reading failed; empty while it did not.
    QString errorString() const { return m_error; }

signals:
    void batchReady(const QList<QObject*>& exchanges);
    // Every exchange was handed over (ok), or the reading failed.
    void finished(bool ok);

private:
    struct Batch;

    void deliver(Batch& batch);
    void finish(bool ok, const QString& error);

    const int m_batchSize;
    QThread* m_thread = nullptr;
    QAtomicInteger<bool> m_stopping{false};
    bool m_loading = false;
    QString m_error;
};

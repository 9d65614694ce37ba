#pragma once

#include <QAtomicInteger>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QTimer>

class QThread;

// Reads the stored exchanges of a reviewed acquisition on a thread of its own,
// with its own connection to the traffic store, and hands them to the thread
// that made the loader in batches, newest first, one batch per turn of its
// event loop. Each exchange comes once; the records handed over are children
// of the loader. After `stop` (or the loader's end) no batch comes, and
// records read but not handed over are deleted.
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
    // Called on the worker.
    void queue(QList<QObject*> exchanges);
    void queueEnd(bool ok, const QString& error);
    void handOver();

    const int m_batchSize;
    QThread* m_thread = nullptr;
    QAtomicInteger<bool> m_stopping{false};
    QTimer m_handOver;
    bool m_loading = false;
    QString m_error;

    // Shared with the worker.
    QMutex m_lock;
    QList<QList<QObject*>> m_ready;
    bool m_read = false;
    bool m_readOk = false;
    QString m_readError;
};

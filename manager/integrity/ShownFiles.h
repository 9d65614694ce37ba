#pragma once

#include <QFileSystemWatcher>
#include <QFutureWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class QThread;

// The files whose contents the main window shows of its records, read again
// from the disk on a worker: the copies of sealed files that an integrity check
// compared (their digests now), and the summary and blockchain receipt that a
// case, an acquisition or an evidence takes its package's values from. A record
// whose summary or receipt holds other bytes than those its values were read
// from takes the values read, as its loader would have read them. The files
// named for watching and their folders are watched: a change is told, once
// the burst of changes has settled.
class ShownFiles : public QObject
{
    Q_OBJECT

public:
    // Time a burst of changes on disk is given before it is told.
    static constexpr int SettleMs = 250;
    // How often a read whose values could not be taken asks again whether
    // they may be, before it reads again.
    static constexpr int RetryMs = 1000;

    // What a read is asked for: the copies to take the digests of, the records
    // (Case, Acquisition or Evidence objects) whose values to read again, and
    // the paths to watch besides the files of those records.
    struct Request
    {
        QStringList copies;
        QList<QObject*> records;
        QStringList watched;
    };

    explicit ShownFiles(QObject* parent = nullptr);
    ~ShownFiles() override;

    // Whether the records' values may be replaced now; asked when a read ends.
    // While it says no, the read is made again later.
    void setTakeGuard(std::function<bool()> canTake);
    // Reads on a worker; one asked while a read runs starts after it, with the
    // last request given.
    void read(const Request& request);
    // A read runs, waits to run or to be made again, or a change on disk waits
    // to be told.
    bool reading() const;
    // The SHA-256 of each copy at the last read (SealedCopies::digestsNow).
    const QHash<QString, QString>& digests() const { return m_digests; }

signals:
    // A read ended and was taken: the digests are current, and each record that
    // read other bytes than before holds its new values.
    void readDone();
    // A watched file or folder changed on the disk.
    void changedOnDisk();

private:
    // What one record's values were read from: its base path (the summary is
    // base + "-summary.json"), the SHA-256 of that summary and the transactions
    // of its receipt as the record holds them.
    struct Source
    {
        QString base;
        QString summaryDigest;
        QStringList transactions;
    };
    struct Fresh;
    struct Result
    {
        QHash<QString, QString> digests;
        // Per record, in the request's order: its new values, or none when its
        // files hold what it shows.
        QList<std::shared_ptr<Fresh>> fresh;
        QStringList watchable;
    };

    // The record's values read from its files as its loader reads them, when
    // they are other bytes than the source's; the objects belong to `owner`.
    static std::shared_ptr<Fresh> readAgain(const Source& source, QThread* owner);
    void start();
    void finish();
    void take(const Result& result);
    void watch(const QStringList& paths);

    std::function<bool()> m_canTake;
    QFutureWatcher<Result> m_running;
    // The request of the running read, and the records it reads.
    QList<Source> m_sources;
    QList<QPointer<QObject>> m_records;
    // The last request, for the read after the running one and for a retry.
    QStringList m_copies;
    QList<QPointer<QObject>> m_lastRecords;
    QStringList m_watched;
    // A read runs until its end is handled.
    bool m_started = false;
    bool m_pending = false;
    QTimer m_retry;
    QTimer m_settle;
    QFileSystemWatcher m_watcher;
    QHash<QString, QString> m_digests;
};

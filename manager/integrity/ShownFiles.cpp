/*
 * Reads the files behind the shown records again on a pool worker and puts what changed into the
 * record objects on this object's own thread. start() takes a snapshot of what the records hold,
 * the worker compares the files with that snapshot without touching a record, and finish() and
 * take() bring the result over. A request that comes during a read waits in m_pending, and a
 * refusing guard sends the read back through m_retry. A change on disk is just announced here; a
 * new read follows when read() is called.
 */
#include "manager/integrity/ShownFiles.h"

#include "manager/integrity/SealedCopies.h"

#include "core/records/BlockChain.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"

#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrentRun>

// The new values of one record on their way from the worker. The pointers own both objects until
// shownReplace() hands them to the record, so a result that is dropped deletes them.
struct ShownFiles::Fresh
{
    std::unique_ptr<FileInfo> archive;
    std::unique_ptr<FileInfo> summary;
};

namespace {

// Read by property name, so that the three kinds of record need no common base class. Null when
// the property is missing or holds no FileInfo.
FileInfo* shownFileOf(const QObject* record, const char* name)
{
    return record->property(name).value<FileInfo*>();
}

// Joins the four texts of a transaction with line feeds, so that two receipts compare as plain
// string lists, order included. No receipt and a receipt without transactions both give an empty
// list.
QStringList shownTransactions(const BlockChain* receipt)
{
    QStringList transactions;
    if (!receipt)
        return transactions;
    for (const QVariant& entry : receipt->transactions())
        if (const auto* info = entry.value<BlockChainInfo*>())
            transactions << QStringList{info->name(), info->id(), info->url(), info->submittedHash()}.join(
                QLatin1Char('\n'));
    return transactions;
}

// The base path of a record whose values come from its summary; empty for one
// without a summary.
QString shownBaseOf(const QObject* record)
{
    const FileInfo* summary = shownFileOf(record, "summary");
    // The base is the path less its suffix: "/c/x-summary.json" gives "/c/x".
    if (!summary || !summary->filePath().endsWith(FileInfo::SummarySuffix))
        return {};
    return summary->filePath().chopped(FileInfo::SummarySuffix.size());
}

} // namespace

// Runs on the worker, so it works from the copied Source and must not reach for the record itself.
std::shared_ptr<ShownFiles::Fresh> ShownFiles::readAgain(const Source& source, QThread* owner)
{
    const QString& base = source.base;
    const QString summaryPath = base + FileInfo::SummarySuffix;
    auto summary = std::make_unique<FileInfo>(QFileInfo(summaryPath), nullptr, false);
    const bool summaryFile = QFileInfo(summaryPath).isFile();
    // The receipt is read with a summary only, as the loader does.
    BlockChain receipt;
    if (summaryFile && QFileInfo::exists(base + BlockChain::RawFileSuffix))
        receipt.fromRawFile(base);
    // Both have to match, as a receipt can change beside an unchanged summary. Null tells take()
    // to leave the record as it is.
    if (summary->hashInfo()->sha2_256() == source.summaryDigest && shownTransactions(&receipt) == source.transactions)
        return nullptr;
    auto fresh = std::make_shared<Fresh>();
    fresh->archive = summaryFile ? std::make_unique<FileInfo>(base, nullptr) : std::make_unique<FileInfo>();
    fresh->summary = std::move(summary);
    // An object can be pushed to another thread just from the one it lives in, so the worker does
    // this itself, while the objects still have no parent. Without it the record could not become
    // their parent.
    fresh->archive->moveToThread(owner);
    fresh->summary->moveToThread(owner);
    return fresh;
}

namespace {

// The old value is fetched before the property is overwritten, and goes by deleteLater() since
// code further up the stack may still use it. One that the record does not own is left alone.
void shownReplace(QObject* record, const char* name, std::unique_ptr<FileInfo> value)
{
    FileInfo* previous = shownFileOf(record, name);
    value->setParent(record);
    record->setProperty(name, QVariant::fromValue(value.release()));
    if (previous && previous->parent() == record)
        previous->deleteLater();
}

} // namespace

ShownFiles::ShownFiles(QObject* parent) : QObject(parent)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    m_settle.setSingleShot(true);
    m_settle.setInterval(SettleMs);
    // Nothing is read again while the values could not be taken.
    connect(&m_retry, &QTimer::timeout, this, [this] {
        if (m_canTake && !m_canTake())
            m_retry.start();
        else
            start();
    });
    connect(&m_settle, &QTimer::timeout, this, &ShownFiles::changedOnDisk);
    // Every signal restarts the timer: changes at 0, 100 and 200 ms are told once, at about 450
    // ms.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_settle, qOverload<>(&QTimer::start));
    connect(&m_running, &QFutureWatcher<Result>::finished, this, &ShownFiles::finish);
}

ShownFiles::~ShownFiles()
{
    // Disconnected first, so that finish() cannot run on an object being destroyed; then waited
    // for, as the worker still uses the owner's thread pointer.
    m_running.disconnect(this);
    m_running.waitForFinished();
}

void ShownFiles::setTakeGuard(std::function<bool()> canTake)
{
    m_canTake = std::move(canTake);
}

void ShownFiles::read(const Request& request)
{
    m_copies = request.copies;
    m_lastRecords.clear();
    for (QObject* record : request.records)
        m_lastRecords.append(record);
    m_watched = request.watched;
    m_retry.stop();
    if (m_started) {
        m_pending = true;
        return;
    }
    start();
}

bool ShownFiles::reading() const
{
    return m_started || m_pending || m_retry.isActive() || m_settle.isActive();
}

void ShownFiles::start()
{
    m_pending = false;
    m_started = true;
    m_sources.clear();
    m_records.clear();
    QStringList watched = m_watched;
    // The pointer is null for a record deleted since the request. m_sources and m_records grow
    // together, so one index fits both and the worker's list of fresh values.
    for (const QPointer<QObject>& record : std::as_const(m_lastRecords)) {
        const QString base = record ? shownBaseOf(record) : QString();
        if (base.isEmpty())
            continue;
        const FileInfo* summary = shownFileOf(record, "summary");
        const FileInfo* archive = shownFileOf(record, "archive");
        m_sources.append(
            {base, summary->hashInfo()->sha2_256(), shownTransactions(archive ? archive->blockChain() : nullptr)});
        m_records.append(record);
        watched << base + FileInfo::SummarySuffix << base + BlockChain::RawFileSuffix;
    }
    // The worker gets copies, as read() may change the members while it runs.
    const QStringList copies = m_copies;
    const QList<Source> sources = m_sources;
    QThread* owner = thread();
    m_running.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [copies, sources, watched, owner] {
        Result result;
        result.digests = SealedCopies::digestsNow(copies);
        for (const Source& source : sources)
            result.fresh.append(readAgain(source, owner));
        QSet<QString> taken;
        for (const QString& path : watched) {
            const QFileInfo file(path);
            // The folder is taken too, so that a file created later is noticed. Paths that do not
            // exist are left out because the watcher cannot take them.
            for (const QString& candidate : {file.absoluteFilePath(), file.absolutePath()}) {
                if (!taken.contains(candidate) && QFileInfo::exists(candidate)) {
                    taken.insert(candidate);
                    result.watchable.append(candidate);
                }
            }
        }
        return result;
    }));
}

void ShownFiles::finish()
{
    m_started = false;
    const Result result = m_running.result();
    if (m_canTake && !m_canTake()) {
        // Something else changes the records now: read again once it is over.
        m_pending = false;
        m_retry.start();
        return;
    }
    take(result);
    // Started before readDone() is emitted, so that reading() is already true again for its
    // receivers.
    if (m_pending)
        start();
    emit readDone();
}

void ShownFiles::take(const Result& result)
{
    m_digests = result.digests;
    for (qsizetype i = 0; i < result.fresh.size() && i < m_records.size(); ++i) {
        QObject* record = m_records.at(i);
        const std::shared_ptr<Fresh>& fresh = result.fresh.at(i);
        if (!record || !fresh)
            continue;
        // A record whose values were replaced meanwhile keeps them.
        const FileInfo* summary = shownFileOf(record, "summary");
        // A source's base is never empty, so equal bases also mean that the summary is not null
        // when its digest is read.
        if (shownBaseOf(record) != m_sources.at(i).base ||
            summary->hashInfo()->sha2_256() != m_sources.at(i).summaryDigest)
            continue;
        shownReplace(record, "archive", std::move(fresh->archive));
        shownReplace(record, "summary", std::move(fresh->summary));
    }
    watch(result.watchable);
}

void ShownFiles::watch(const QStringList& paths)
{
    // Just the differences go to the watcher. It drops a file that was deleted or renamed away, so
    // one that is back counts as added and is watched again.
    const QStringList watchedNow = m_watcher.files() + m_watcher.directories();
    const QSet<QString> watching(watchedNow.cbegin(), watchedNow.cend());
    const QSet<QString> wanted(paths.cbegin(), paths.cend());
    const QSet<QString> gone = watching - wanted;
    const QSet<QString> added = wanted - watching;
    if (!gone.isEmpty())
        m_watcher.removePaths(gone.values());
    if (!added.isEmpty())
        m_watcher.addPaths(added.values());
}

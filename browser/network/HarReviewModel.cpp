/*
 * Serves a parsed HAR request list to Qt views and moves the slow steps, reading the file and then
 * filtering and sorting it, onto the global thread pool. Data goes from load to parseFile on a
 * worker, back through applyResult and requestRows, out again to shownRows, and ends in applyRows.
 * m_visibleRows holds indexes into m_entries, so a filter or sort never moves an entry. One
 * generation counter for loads and one for rows let a late result be recognised and dropped, while
 * the shared cancel flags only ask workers to stop early.
 */
#include "browser/network/HarReviewModel.h"

#include "browser/network/HarReviewText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <new>

HarReviewModel::HarReviewModel(QObject* parent) : QAbstractListModel(parent) {}

// The load and row workers capture copied values and a shared flag, not the model, so they may
// outlive it; raising the flags just ends them sooner.
HarReviewModel::~HarReviewModel()
{
    if (m_loadCancel)
        m_loadCancel->store(true);
    if (m_rawCancel)
        m_rawCancel->store(true);
    if (m_rowsCancel)
        m_rowsCancel->store(true);
}

int HarReviewModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_visibleRows.size());
}

// Resolves a view row through m_visibleRows to its entry, with both steps range-checked. With
// m_visibleRows {4, 1}, row 0 gives entry 4 and row 2 gives null. The pointer aims into m_entries,
// so it must not be kept across a load or clear.
const HarReviewModel::Entry* HarReviewModel::entryAt(int row) const
{
    if (row < 0 || row >= m_visibleRows.size())
        return nullptr;
    const int index = m_visibleRows.at(row);
    return index >= 0 && index < m_entries.size() ? &m_entries.at(index) : nullptr;
}

QVariant HarReviewModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() != 0)
        return {};
    const Entry* entry = entryAt(index.row());
    if (!entry)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case UrlRole:
        return entry->url;
    case MethodRole:
        return entry->method;
    case HostRole:
        return entry->host;
    case StatusRole:
        return entry->status;
    case StatusTextRole:
        return entry->statusText;
    case MimeTypeRole:
        return entry->mimeType;
    case TransferSizeRole:
        // -1 here means that the file gave no usable size, which differs from a size of 0.
        return qlonglong(entry->transferSize);
    case DurationMsRole:
        return entry->durationMs;
    case StartedDateTimeRole:
        return entry->startedDateTime;
    case StartedOffsetMsRole:
        return entry->startedOffsetMs;
    case WaterfallStartRatioRole:
        return entry->waterfallStartRatio;
    case WaterfallWidthRatioRole:
        return entry->waterfallWidthRatio;
    case RequestHeadersRole:
        return entry->requestHeaders;
    case ResponseHeadersRole:
        return entry->responseHeaders;
    case TimingsRole:
        return entry->timings;
    case FailedRole:
        return entry->failed;
    default:
        return {};
    }
}

QHash<int, QByteArray> HarReviewModel::roleNames() const
{
    return {{MethodRole, "method"},
            {UrlRole, "url"},
            {HostRole, "host"},
            {StatusRole, "status"},
            {StatusTextRole, "statusText"},
            {MimeTypeRole, "mimeType"},
            {TransferSizeRole, "transferSize"},
            {DurationMsRole, "durationMs"},
            {StartedDateTimeRole, "startedDateTime"},
            {StartedOffsetMsRole, "startedOffsetMs"},
            {WaterfallStartRatioRole, "waterfallStartRatio"},
            {WaterfallWidthRatioRole, "waterfallWidthRatio"},
            {RequestHeadersRole, "requestHeaders"},
            {ResponseHeadersRole, "responseHeaders"},
            {TimingsRole, "timings"},
            {FailedRole, "failed"}};
}

// The keys match the names in roleNames, so a role added there needs its twin here and in data. A
// row out of range gives an empty map.
QVariantMap HarReviewModel::get(int row) const
{
    const Entry* entry = entryAt(row);
    if (!entry)
        return {};
    return {{QStringLiteral("method"), entry->method},
            {QStringLiteral("url"), entry->url},
            {QStringLiteral("host"), entry->host},
            {QStringLiteral("status"), entry->status},
            {QStringLiteral("statusText"), entry->statusText},
            {QStringLiteral("mimeType"), entry->mimeType},
            {QStringLiteral("transferSize"), qlonglong(entry->transferSize)},
            {QStringLiteral("durationMs"), entry->durationMs},
            {QStringLiteral("startedDateTime"), entry->startedDateTime},
            {QStringLiteral("startedOffsetMs"), entry->startedOffsetMs},
            {QStringLiteral("waterfallStartRatio"), entry->waterfallStartRatio},
            {QStringLiteral("waterfallWidthRatio"), entry->waterfallWidthRatio},
            {QStringLiteral("requestHeaders"), entry->requestHeaders},
            {QStringLiteral("responseHeaders"), entry->responseHeaders},
            {QStringLiteral("timings"), entry->timings},
            {QStringLiteral("failed"), entry->failed}};
}

void HarReviewModel::load(const QString& path)
{
    if (m_loadCancel)
        m_loadCancel->store(true);
    // A new flag is made instead of lowering the old one, because the previous worker still holds
    // that one and must go on seeing true.
    m_loadCancel = std::make_shared<std::atomic_bool>(false);
    const quint64 generation = ++m_loadGeneration;
    // A blank path becomes empty instead of being resolved against the current directory.
    const QString source = path.trimmed().isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    setSource(source);
    setErrorString({});
    setLoaded(false);
    setLoading(true);
    // While this is true, setFilter and sortByColumn only record their values. applyResult must
    // lower it before calling requestRows, which would otherwise return without starting.
    m_parsing = true;
    m_rowsFailed = false;
    clearRawResponse();
    // Row indexes still being computed belong to the old entries; cancelling here keeps them from
    // being applied to the new ones.
    cancelRows();
    setRowsPending(false);
    resetEntries();

    auto* watcher = new QFutureWatcher<ParseResult>(this);
    // Connected before setFuture, so that even a parse that ends at once is noticed. Passing this
    // as context runs the handler on the model's thread.
    connect(watcher, &QFutureWatcher<ParseResult>::finished, this, [this, watcher, generation] {
        ParseResult result;
        try {
            // result() rethrows what the worker threw; the handlers below turn it into an error
            // string, so applyResult still runs and ends the load.
            result = watcher->result();
        } catch (const std::bad_alloc&) {
            result.errorString = QCoreApplication::translate("HarReview", "Not enough memory to review this HAR file.");
        } catch (...) {
            result.errorString = QCoreApplication::translate("HarReview", "HAR parsing failed unexpectedly.");
        }
        watcher->deleteLater();
        applyResult(result, generation);
    });
    const HarCancelFlag cancel = m_loadCancel;
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(),
                                         [source, cancel] { return HarReviewModel::parseFile(source, cancel); }));
}

void HarReviewModel::applyResult(const ParseResult& result, quint64 generation)
{
    // If load runs twice, the first result arrives with generation 1 while the counter is at 2. It
    // is dropped before it can lower m_parsing for the second load.
    if (generation != m_loadGeneration)
        return;
    m_parsing = false;
    if (!result.errorString.isEmpty()) {
        // No rows are requested after an error, so loading has to end here; load has already
        // emptied the list.
        setLoading(false);
        setErrorString(result.errorString);
        setLoaded(false);
        return;
    }
    m_entries = result.entries;
    m_errorCount = result.errorCount;
    m_totalDurationMs = result.totalDurationMs;
    m_totalTransferredBytes = result.totalTransferredBytes;
    m_truncated = result.truncated;
    m_loadedDigest = result.sha256;
    emit summaryChanged();
    // The load ends when its first rows are shown.
    requestRows();
}

void HarReviewModel::requestRows()
{
    cancelRows();
    // While the file is read, its result is matched with the filter and sort
    // asked for by then.
    if (m_parsing)
        return;
    // Read after cancelRows has raised the counter, so this number belongs to this request alone.
    const quint64 generation = m_rowsGeneration;
    // Nothing to match, so the empty result is applied directly, and a load of a file without
    // entries ends here without a second worker.
    if (m_entries.isEmpty()) {
        applyRows({}, generation);
        return;
    }
    m_rowsCancel = std::make_shared<std::atomic_bool>(false);
    setRowsPending(true);
    auto* watcher = new QFutureWatcher<QList<int>>(this);
    connect(watcher, &QFutureWatcher<QList<int>>::finished, this, [this, watcher, generation] {
        QList<int> rows;
        bool failed = false;
        try {
            rows = watcher->result();
        } catch (...) {
            failed = true;
        }
        watcher->deleteLater();
        // A newer request now owns the pending and error state, so even a failure of this one is
        // ignored.
        if (generation != m_rowsGeneration)
            return;
        if (!failed) {
            applyRows(std::move(rows), generation);
            return;
        }
        // The rows shown before stay; a load ends unloaded.
        m_rowsFailed = true;
        setErrorString(
            QCoreApplication::translate("HarReview", "Not enough memory to filter or sort the HAR requests."));
        setRowsPending(false);
        setLoading(false);
    });
    // The worker shares the entries as they are now; a new load or clear
    // replaces them and leaves its copy alone.
    const QList<Entry> entries = m_entries;
    const QString filter = m_filter;
    const int column = m_sortColumn;
    const Qt::SortOrder order = m_sortOrder;
    const HarCancelFlag cancel = m_rowsCancel;
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [entries, filter, column, order, cancel] {
        return HarReviewModel::shownRows(entries, filter, column, order, cancel);
    }));
}

void HarReviewModel::applyRows(QList<int> rows, quint64 generation)
{
    if (generation != m_rowsGeneration)
        return;
    // The shown rows change: a preview of the rows before no longer applies.
    clearRawResponse();
    beginResetModel();
    m_visibleRows = std::move(rows);
    endResetModel();
    setRowsPending(false);
    // Clears only an error left by a failed match. After a failed parse m_rowsFailed is false, so
    // typing a filter leaves the parse error showing.
    if (m_rowsFailed) {
        m_rowsFailed = false;
        setErrorString({});
    }
    emit countChanged();
    // Set only when these are the first rows after a parse; later filter and sort results skip
    // this.
    if (m_loading) {
        setLoading(false);
        setLoaded(true);
    }
}

// Flag and counter do different jobs: the flag shortens a running worker, while the counter
// rejects a result that is already finished and waiting to be delivered.
void HarReviewModel::cancelRows()
{
    if (m_rowsCancel)
        m_rowsCancel->store(true);
    m_rowsCancel.reset();
    ++m_rowsGeneration;
}

void HarReviewModel::setRowsPending(bool pending)
{
    if (m_rowsPending == pending)
        return;
    m_rowsPending = pending;
    emit rowsPendingChanged();
}

void HarReviewModel::resetEntries()
{
    // Entries and indexes are emptied within one reset, so no view sees a row whose entry is gone.
    beginResetModel();
    m_entries.clear();
    m_visibleRows.clear();
    m_truncated = false;
    m_errorCount = 0;
    m_totalDurationMs = 0;
    m_totalTransferredBytes = 0;
    m_loadedDigest.clear();
    endResetModel();
    emit summaryChanged();
    emit countChanged();
}

void HarReviewModel::clear()
{
    if (m_loadCancel)
        m_loadCancel->store(true);
    // The pending parse result will now be dropped by applyResult, so m_parsing has to be lowered
    // here as well.
    ++m_loadGeneration;
    m_parsing = false;
    m_rowsFailed = false;
    cancelRows();
    setRowsPending(false);
    setLoading(false);
    setLoaded(false);
    setErrorString({});
    setSource({});
    // Cleared directly, since setFilter would also start a new match. The sort column and order
    // are kept.
    if (!m_filter.isEmpty()) {
        m_filter.clear();
        emit filterChanged();
    }
    clearRawResponse();
    resetEntries();
}

void HarReviewModel::setSource(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (path == m_sourcePath && name == m_fileName)
        return;
    m_sourcePath = path;
    m_fileName = name;
    emit sourceChanged();
}

void HarReviewModel::setLoaded(bool loaded)
{
    if (m_loaded == loaded)
        return;
    m_loaded = loaded;
    emit loadedChanged();
}

void HarReviewModel::setLoading(bool loading)
{
    if (m_loading == loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

void HarReviewModel::setErrorString(const QString& error)
{
    if (m_errorString == error)
        return;
    m_errorString = error;
    emit errorStringChanged();
}

void HarReviewModel::setFilter(const QString& filter)
{
    const QString bounded = boundedPlainText(filter, 1024);
    // Compared after bounding, so two inputs that reduce to the same text do not start another
    // match.
    if (bounded == m_filter)
        return;
    m_filter = bounded;
    emit filterChanged();
    requestRows();
}

void HarReviewModel::sortByColumn(int column)
{
    // SortColumnCount is 8, so columns 0 to 7 pass.
    if (column < 0 || column >= SortColumnCount)
        return;
    // Only a repeated choice of an ascending column turns it round. From the initial timestamp
    // ascending, choosing 0 gives descending, 0 again ascending, and 3 then sorts by URL
    // ascending.
    const Qt::SortOrder order =
        column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_sortColumn = column;
    m_sortOrder = order;
    emit sortChanged();
    requestRows();
}

#include "browser/network/HarReviewModel.h"

#include "browser/network/HarReviewText.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <new>

HarReviewModel::HarReviewModel(QObject* parent) : QAbstractListModel(parent) {}

HarReviewModel::~HarReviewModel()
{
    if (m_loadCancel)
        m_loadCancel->store(true);
    if (m_rawCancel)
        m_rawCancel->store(true);
}

int HarReviewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_visibleRows.size());
}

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
    m_loadCancel = std::make_shared<std::atomic_bool>(false);
    const quint64 generation = ++m_loadGeneration;
    const QString source = path.trimmed().isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    setSource(source);
    setErrorString({});
    setLoaded(false);
    setLoading(true);
    clearRawResponse();
    resetEntries();

    auto* watcher = new QFutureWatcher<ParseResult>(this);
    connect(watcher, &QFutureWatcher<ParseResult>::finished, this, [this, watcher, generation] {
        ParseResult result;
        try {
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
    if (generation != m_loadGeneration)
        return;
    setLoading(false);
    if (!result.errorString.isEmpty()) {
        setErrorString(result.errorString);
        setLoaded(false);
        return;
    }
    beginResetModel();
    m_entries = result.entries;
    m_errorCount = result.errorCount;
    m_totalDurationMs = result.totalDurationMs;
    m_totalTransferredBytes = result.totalTransferredBytes;
    m_truncated = result.truncated;
    m_loadedDigest = result.sha256;
    rebuildVisibleRows();
    endResetModel();
    emit summaryChanged();
    emit countChanged();
    setErrorString({});
    setLoaded(true);
}

void HarReviewModel::resetEntries()
{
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
    ++m_loadGeneration;
    setLoading(false);
    setLoaded(false);
    setErrorString({});
    setSource({});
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
    if (bounded == m_filter)
        return;
    m_filter = bounded;
    emit filterChanged();
    clearRawResponse();
    beginResetModel();
    rebuildVisibleRows();
    endResetModel();
    emit countChanged();
}

void HarReviewModel::rebuildVisibleRows()
{
    m_visibleRows.clear();
    const QString match = m_filter.trimmed();
    for (int i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        const bool visible =
            match.isEmpty() || entry.startedDateTime.contains(match, Qt::CaseInsensitive) ||
            entry.method.contains(match, Qt::CaseInsensitive) || entry.url.contains(match, Qt::CaseInsensitive) ||
            entry.host.contains(match, Qt::CaseInsensitive) || entry.statusText.contains(match, Qt::CaseInsensitive) ||
            entry.mimeType.contains(match, Qt::CaseInsensitive) ||
            QString::number(entry.status).contains(match, Qt::CaseInsensitive);
        if (visible)
            m_visibleRows.append(i);
    }
    sortVisibleRows();
}

void HarReviewModel::sortByColumn(int column)
{
    if (column < 0 || column >= SortColumnCount)
        return;
    const Qt::SortOrder order =
        column == m_sortColumn && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    clearRawResponse();
    m_sortColumn = column;
    m_sortOrder = order;
    beginResetModel();
    sortVisibleRows();
    endResetModel();
    emit sortChanged();
}

void HarReviewModel::sortVisibleRows()
{
    if (m_visibleRows.size() < 2)
        return;
    const bool ascending = m_sortOrder == Qt::AscendingOrder;
    const int column = m_sortColumn;
    // -1, 0 or 1 as a's key is smaller, equal or greater.
    const auto compare = [column](const Entry& a, const Entry& b) -> int {
        const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (column) {
        case StatusColumn:
            return order(a.status, b.status);
        case MethodColumn:
            return QString::compare(a.method, b.method, Qt::CaseInsensitive);
        case UrlColumn:
            return QString::compare(a.url, b.url, Qt::CaseInsensitive);
        case MimeTypeColumn:
            return QString::compare(a.mimeType, b.mimeType, Qt::CaseInsensitive);
        case TransferSizeColumn:
            return order(a.transferSize, b.transferSize);
        case DurationColumn:
            return order(a.durationMs, b.durationMs);
        default:
            return order(a.startedUtcMs, b.startedUtcMs);
        }
    };
    std::sort(m_visibleRows.begin(), m_visibleRows.end(), [&](int left, int right) {
        const Entry& a = m_entries.at(left);
        const Entry& b = m_entries.at(right);
        const int result = compare(a, b);
        if (result != 0)
            return ascending ? result < 0 : result > 0;
        return a.sourceIndex < b.sourceIndex;
    });
}

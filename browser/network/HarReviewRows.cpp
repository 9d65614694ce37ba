/*
 * Picks and orders the rows to show, returning positions in the given list and leaving its entries
 * untouched. shownRows first collects the matching positions through harRowHolds, then sorts them
 * with harRowCompare. It uses nothing but its arguments, so it needs no access to the model's
 * members while on a worker.
 */
#include "browser/network/HarReviewModel.h"

#include <algorithm>

namespace {

// The status is searched as decimal text, so "40" finds 404 as well as 240. Headers and timings
// are not searched.
bool harRowHolds(const HarReviewModel::Entry& entry, const QString& match)
{
    return entry.startedDateTime.contains(match, Qt::CaseInsensitive) ||
           entry.method.contains(match, Qt::CaseInsensitive) || entry.url.contains(match, Qt::CaseInsensitive) ||
           entry.host.contains(match, Qt::CaseInsensitive) || entry.statusText.contains(match, Qt::CaseInsensitive) ||
           entry.mimeType.contains(match, Qt::CaseInsensitive) ||
           QString::number(entry.status).contains(match, Qt::CaseInsensitive);
}

// -1, 0 or 1 as a's key in the column is smaller, equal or greater.
int harRowCompare(int column, const HarReviewModel::Entry& a, const HarReviewModel::Entry& b)
{
    const auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (column) {
    case HarReviewModel::StatusColumn:
        return order(a.status, b.status);
    case HarReviewModel::MethodColumn:
        return QString::compare(a.method, b.method, Qt::CaseInsensitive);
    case HarReviewModel::UrlColumn:
        return QString::compare(a.url, b.url, Qt::CaseInsensitive);
    case HarReviewModel::MimeTypeColumn:
        return QString::compare(a.mimeType, b.mimeType, Qt::CaseInsensitive);
    case HarReviewModel::TransferSizeColumn:
        return order(a.transferSize, b.transferSize);
    case HarReviewModel::DurationColumn:
        return order(a.durationMs, b.durationMs);
    // Covers both the timestamp and the waterfall column, which sort by start time.
    default:
        return order(a.startedUtcMs, b.startedUtcMs);
    }
}

} // namespace

QList<int> HarReviewModel::shownRows(const QList<Entry>& entries, const QString& filter, int column,
                                     Qt::SortOrder order, const HarCancelFlag& cancel)
{
    const auto cancelled = [&cancel] { return cancel && cancel->load(); };
    QList<int> rows;
    const QString match = filter.trimmed();
    for (int i = 0; i < entries.size(); ++i) {
        // Looks at the flag once per 1024 entries, first at index 1023, to keep the atomic load
        // out of most rounds.
        if ((i & 1023) == 1023 && cancelled())
            return {};
        if (match.isEmpty() || harRowHolds(entries.at(i), match))
            rows.append(i);
    }
    // A raised flag skips the sort too; cancelRows has then already raised the generation, so
    // these rows are not applied.
    if (rows.size() < 2 || cancelled())
        return rows;
    const bool ascending = order == Qt::AscendingOrder;
    // Equal keys keep the file order in both directions.
    std::sort(rows.begin(), rows.end(), [&](int left, int right) {
        const Entry& a = entries.at(left);
        const Entry& b = entries.at(right);
        const int result = harRowCompare(column, a, b);
        if (result != 0)
            return ascending ? result < 0 : result > 0;
        // std::sort does not preserve the order of equal elements, so the tie is settled here. An
        // element compared with itself yields false, as the sort requires.
        return a.sourceIndex < b.sourceIndex;
    });
    return rows;
}

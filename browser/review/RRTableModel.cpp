/*
 * Presents exchanges as table text and keeps their list sorted. GetData and the previews turn a
 * record into text, reading bodies from the database on demand. sort, mergeRows and rowsFollow
 * order rows through before, which uses the column and direction set by the last sort. mergeRows
 * and rowsFollow rely on the list being in that order already, so changing the sort state without
 * sorting would misplace new rows.
 */
#include "browser/review/RRTableModel.h"

#include "core/db/AcquisitionDatabase.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

RRTableModel::RRTableModel(QList<QObject*>* rows, AcquisitionDatabase* database, QObject* parent)
    : TableModel(rows, parent), m_database(database)
{
    // The order of these calls fixes the numbers that cases 0 to 5 of GetData answer to, so both
    // must change together. sort(0) comes last because it needs its column to exist.
    addColumn(QCoreApplication::translate("RRTableModel", "TimeStamp"), Enums::DataType::DateTime, 150);
    addColumn(QCoreApplication::translate("RRTableModel", "Method"), Enums::DataType::String, 100);
    addColumn(QCoreApplication::translate("RRTableModel", "Status"), Enums::DataType::String, 100);
    addColumn(QCoreApplication::translate("RRTableModel", "MIME"), Enums::DataType::String, 150);
    addColumn(QCoreApplication::translate("RRTableModel", "Size"), Enums::DataType::Number, 100);
    addColumn(QCoreApplication::translate("RRTableModel", "URL"), Enums::DataType::String, -1);
    sort(0);
}

QString RRTableModel::GetData(const int& column, QObject* row) const
{
    const auto* exchange = qobject_cast<const RequestResponse*>(row);
    if (!exchange)
        return {};
    switch (column) {
    case 0:
        return TimeStamp::ForWindow(exchange->requestDateTime, TimeStamp::MomentForm::Whole);
    case 1:
        return exchange->requestMethod();
    case 2:
        return exchange->statusCode();
    case 3:
        return exchange->responseMimeType();
    case 4:
        // In the binary units of every shown size; an unknown size is left blank.
        return exchange->responseBodySize() < 0 ? QString()
                                                : DisplayText::shortBinarySize(exchange->responseBodySize(), 1);
    case 5:
        return exchange->requestUrl().toString();
    case RequestHeadersColumn:
        return exchange->requestRawHeaders();
    case ResponseHeadersColumn:
        return exchange->responseRawHeaders();
    case ResponseBodyColumn:
        // Each call reads the store again. A failed read gives an empty text here, while
        // GetDataPreview passes the error on.
        return bodyPreview(row, BodyColumnPreview).value(QStringLiteral("text")).toString();
    default:
        return {};
    }
}

QStringList RRTableModel::GetShorterForms(const int& column, QObject* row) const
{
    const auto* exchange = qobject_cast<const RequestResponse*>(row);
    return exchange && column == 0 ? TimeStamp::ShorterForWindow(exchange->requestDateTime) : QStringList();
}

QVariantMap RRTableModel::GetDataPreview(const int& column, QObject* row, int maximumCodeUnits) const
{
    return column == ResponseBodyColumn ? bodyPreview(row, maximumCodeUnits)
                                        : TableModel::GetDataPreview(column, row, maximumCodeUnits);
}

// The start of the stored response body, decoded as UTF-8 and never more than
// MaximumBodyPreview code units; the store is asked for four bytes a code unit.
QVariantMap RRTableModel::bodyPreview(QObject* row, int maximumCodeUnits) const
{
    const auto* exchange = qobject_cast<const RequestResponse*>(row);
    const auto failed = [](const QString& error) {
        return QVariantMap{{QStringLiteral("text"), QString()},
                           {QStringLiteral("truncated"), false},
                           {QStringLiteral("error"), error}};
    };
    // A negative storedRowId names no row that could be read.
    if (!exchange || !m_database || exchange->storedRowId < 0)
        return failed(QStringLiteral("response body is unavailable"));
    const int limit = std::clamp(maximumCodeUnits, 0, int(MaximumBodyPreview));
    // A limit of 1000 asks for 4004 bytes. Even if each character takes three bytes, that gives
    // over 1300 code units, so a character cut at the end of the bytes falls beyond the 1000 kept.
    // Widening to qint64 before multiplying keeps the product from overflowing an int.
    const AcquisitionDatabase::PreviewResult preview = m_database->previewLinkedRequestResponseBody(
        exchange->storedRowId, RequestResponseBodyStore::Direction::Response, qint64(limit) * 4 + 4);
    if (!preview.result.ok())
        return failed(preview.result.errorText);
    const QString text = QString::fromUtf8(preview.data);
    QVariantMap bounded = boundedText(text, limit);
    // boundedText is given only the decoded text, so the store's own flag is needed to report a
    // body that was longer than the bytes read.
    bounded.insert(QStringLiteral("truncated"), text.size() > limit || preview.truncated);
    bounded.insert(QStringLiteral("error"), QString());
    return bounded;
}

bool RRTableModel::SetData(const QModelIndex&, const QVariant&)
{
    return true;
}

// Times and sizes are compared by value, since their shown text sorts wrongly: as text, "10" comes
// before "9". An unknown size is negative and so counts as less than any known one. Other columns
// compare the text of GetData.
bool RRTableModel::less(int column, QObject* a, QObject* b) const
{
    const auto* left = qobject_cast<const RequestResponse*>(a);
    const auto* right = qobject_cast<const RequestResponse*>(b);
    const Enums::DataType type = DataType(column);
    if (type == Enums::DataType::DateTime && left && right)
        return left->requestDateTime < right->requestDateTime;
    if (type == Enums::DataType::Number && left && right)
        return left->responseBodySize() < right->responseBodySize();
    return GetData(column, a) < GetData(column, b);
}

bool RRTableModel::before(QObject* a, QObject* b) const
{
    // Descending order swaps the arguments instead of negating the result. Equal rows then come
    // before each other in neither direction, which the standard sorting and searching functions
    // require.
    return m_ascending ? less(m_sortColumn, a, b) : less(m_sortColumn, b, a);
}

void RRTableModel::sort(int column)
{
    QList<QObject*>* list = rowList();
    if (!list || !columnIn(column))
        return;
    m_sortColumn = column;
    // Each call turns the column's recorded order round: recorded as descending, it is sorted
    // ascending now and recorded so below, and the next call sorts it descending. Both members
    // must be set before the sort, because before reads them.
    m_ascending = SortOrder(column) == Qt::DescendingOrder;
    std::sort(list->begin(), list->end(), [this](QObject* a, QObject* b) { return before(a, b); });
    sortOrders[column] = m_ascending ? Qt::AscendingOrder : Qt::DescendingOrder;
}

// The batch sorted alone, then each of its rows placed after the rows that do
// not come after it: a binary search for each, one pass to build the list.
void RRTableModel::mergeRows(const QList<QObject*>& rows)
{
    QList<QObject*>* list = rowList();
    if (!list || rows.isEmpty())
        return;
    QList<QObject*> batch = rows;
    const auto order = [this](QObject* a, QObject* b) { return before(a, b); };
    std::stable_sort(batch.begin(), batch.end(), order);
    // When the batch's first row does not come before the list's last, the whole batch belongs at
    // the end and no search is needed. Equal rows go after those already there, as in the search
    // below.
    if (list->isEmpty() || !before(batch.first(), list->last())) {
        list->append(batch);
        return;
    }
    QList<QObject*> merged;
    merged.reserve(list->size() + batch.size());
    auto from = list->cbegin();
    for (QObject* row : std::as_const(batch)) {
        // The batch is sorted, so no later row can belong before this place and each search starts
        // where the last one ended. With 1, 3, 3, 5 and a batch of 3, 4, the new 3 goes after both
        // old ones, then 4 is searched for from 5 onwards, giving 1, 3, 3, 3, 4, 5.
        const auto at = std::upper_bound(from, list->cend(), row, order);
        std::copy(from, at, std::back_inserter(merged));
        merged.append(row);
        from = at;
    }
    // The old rows after the last insertion still have to be carried over.
    std::copy(from, list->cend(), std::back_inserter(merged));
    *list = std::move(merged);
}

// True when mergeRows would only append these rows, leaving the present ones where they are; also
// true when there is nothing to compare.
bool RRTableModel::rowsFollow(const QList<QObject*>& rows) const
{
    const QList<QObject*>* list = rowList();
    if (!list || list->isEmpty() || rows.isEmpty())
        return true;
    // The batch may be unsorted, so the row that would come first is looked for; if that one does
    // not precede the list's last row, none does.
    const auto first =
        std::min_element(rows.cbegin(), rows.cend(), [this](QObject* a, QObject* b) { return before(a, b); });
    return !before(*first, list->last());
}

/*
 * Keeps the column data, the text cutting, the widths and the sorting that concrete tables share;
 * they supply the cell text through GetData. Headers, data types, sort orders and widths are
 * parallel and use the same column number, which addColumn keeps in step. Rows are reached through
 * m_rowList, and sorting reorders that list in place, so positions kept elsewhere go stale.
 */
#include "shared/tables/TableModel.h"

#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/TimeStamp.h"

#include <QFont>

#include <algorithm>

namespace {

bool tableModelColumnIn(int column, qsizetype count)
{
    return column >= 0 && column < count;
}

// Text that is not a whole decimal number, such as an empty cell or "12a", counts as 0 and sorts
// among the zeros.
int tableModelNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

// The date a row sorts by: a case's creation, an acquisition's start, an
// evidence's time stamp.
QDateTime tableModelRowDate(const QObject* row)
{
    if (const auto* record = qobject_cast<const Case*>(row))
        return record->creationDate();
    if (const auto* acquisition = qobject_cast<const Acquisition*>(row))
        return acquisition->startedAt();
    if (const auto* evidence = qobject_cast<const Evidence*>(row))
        return evidence->timeStamp();
    return {};
}

} // namespace

TableModel::TableModel()
    : fontMetrics(QSharedPointer<QFontMetrics>::create(QFont(QStringLiteral("times"), 11))), m_rowList(&rows)
{}

TableModel::TableModel(QList<QObject*>* rowList, QObject* parent)
    : QObject(parent), fontMetrics(QSharedPointer<QFontMetrics>::create(QFont(QStringLiteral("times"), 11))),
      m_rowList(rowList)
{}

QString TableModel::GetMark(const int&, QObject*) const
{
    return {};
}

QStringList TableModel::GetShorterForms(const int& column, QObject* row) const
{
    return columnIn(column) && DataType(column) == Enums::DataType::DateTime
               ? TimeStamp::ShorterForWindow(tableModelRowDate(row))
               : QStringList();
}

QObject* TableModel::rowAt(int position) const
{
    return m_rowList && position >= 0 && position < m_rowList->size() ? m_rowList->at(position) : nullptr;
}

QVariantMap TableModel::boundedText(const QString& text, int maximum)
{
    const qsizetype length = text.size();
    if (maximum <= 0)
        return {{QStringLiteral("text"), QString()}, {QStringLiteral("truncated"), length > 0}};
    if (length <= maximum)
        return {{QStringLiteral("text"), text}, {QStringLiteral("truncated"), false}};
    qsizetype kept = maximum;
    // With a maximum of 2, the four code units of "a", a surrogate pair and "b" would be cut
    // inside the pair, so only "a" is kept. Reading at(kept) is valid because the text is longer
    // than the maximum here.
    if (text.at(kept - 1).isHighSurrogate() && text.at(kept).isLowSurrogate())
        --kept;
    return {{QStringLiteral("text"), text.left(kept)}, {QStringLiteral("truncated"), true}};
}

QVariantMap TableModel::GetDataPreview(const int& column, QObject* row, int maximumCodeUnits) const
{
    if (!row)
        return {{QStringLiteral("text"), QString()}, {QStringLiteral("truncated"), false}};
    return boundedText(GetData(column, row), maximumCodeUnits);
}

bool TableModel::SetData(const QModelIndex&, const QVariant&)
{
    return false;
}

QString TableModel::Header(const int& column) const
{
    return tableModelColumnIn(column, headers.size()) ? headers.at(column) : QString();
}

Enums::DataType TableModel::DataType(const int& column) const
{
    return tableModelColumnIn(column, dataTypes.size()) ? dataTypes.at(column) : Enums::DataType::String;
}

Qt::SortOrder TableModel::SortOrder(const int& column) const
{
    return tableModelColumnIn(column, sortOrders.size()) ? sortOrders.at(column) : Qt::AscendingOrder;
}

int TableModel::CalcSize(const QString& text) const
{
    return fontMetrics->horizontalAdvance(text);
}

bool TableModel::SizeHint(const QModelIndex& index, const QVariant& value)
{
    int width = value.toInt();
    const int column = index.column();
    if (width == -1) {
        // The longest text is chosen by its number of code units and only that one is measured.
        // Without rows the width is 0, which the minimum below then raises.
        QString longest;
        bool found = false;
        const QList<QObject*> none;
        for (QObject* row : std::as_const(m_rowList ? *m_rowList : none)) {
            const QString text = GetData(column, row);
            if (!found || text.size() > longest.size()) {
                longest = text;
                found = true;
            }
        }
        width = found ? CalcSize(longest) : 0;
    }
    width = std::max(width, minimumColumnWidth);
    // A column without a stored width takes the new one outright, and the last column gives up
    // nothing.
    if (ColumnWidth(column) == -1) {
        columnWidths[column] = width;
        return true;
    }
    const int last = ColumnCount() - 1;
    const int old = ColumnWidth(column);
    const int rest = ColumnWidth(last);
    // With a column of 200, a last column of 300 and a minimum of 100, a wish for 350 leaves 150
    // for the last column. A wish for 450 would leave 50, so the last column stays at 100 and the
    // column gets 400.
    const int remainder = old + rest - width;
    if (remainder < minimumColumnWidth) {
        columnWidths[last] = minimumColumnWidth;
        columnWidths[column] = old + rest - minimumColumnWidth;
    } else {
        columnWidths[last] = remainder;
        columnWidths[column] = width;
    }
    return true;
}

void TableModel::ChangeHead(const int& column, const QString& text)
{
    if (tableModelColumnIn(column, headers.size()))
        headers[column] = text;
}

void TableModel::sort(int column)
{
    if (!m_rowList || !tableModelColumnIn(column, sortOrders.size()))
        return;
    const Enums::DataType type = DataType(column);
    // The stored order is the one shown now and is flipped below. A new column is stored as
    // ascending, so its first sort puts the largest value on top.
    const bool descending = sortOrders.at(column) == Qt::AscendingOrder;
    std::sort(m_rowList->begin(), m_rowList->end(), [&](QObject* a, QObject* b) {
        int order = 0;
        if (type == Enums::DataType::DateTime) {
            // The row's own date is compared, not the cell text, whichever DateTime column is
            // sorted.
            const QDateTime left = tableModelRowDate(a);
            const QDateTime right = tableModelRowDate(b);
            order = left < right ? -1 : (right < left ? 1 : 0);
        } else {
            const QString left = GetData(column, a);
            const QString right = GetData(column, b);
            if (type == Enums::DataType::Number) {
                const int l = tableModelNumber(left);
                const int r = tableModelNumber(right);
                order = l < r ? -1 : (l > r ? 1 : 0);
            } else {
                order = QString::compare(left, right, Qt::CaseSensitive);
            }
        }
        // Equal rows give false both ways, as std::sort requires. The sort is not stable, so equal
        // rows may change places.
        return descending ? order > 0 : order < 0;
    });
    sortOrders[column] = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void TableModel::addColumn(const QString& header, Enums::DataType type, int width)
{
    // Must come before the header is appended: the count of headers is still the number of the new
    // column.
    columnWidths.insert(int(headers.size()), width);
    headers.append(header);
    dataTypes.append(type);
    sortOrders.append(Qt::AscendingOrder);
}

void TableModel::mergeRows(const QList<QObject*>& rows)
{
    if (m_rowList)
        m_rowList->append(rows);
}

// Goes with mergeRows, which appends here. A subclass that merges rows elsewhere must override
// this too, because TableViewModel::addRows relies on it to announce new rows at the end.
bool TableModel::rowsFollow(const QList<QObject*>&) const
{
    return true;
}

/*
 * Keeps the column data of a table in parallel lists read by column number, with fallbacks for a
 * column out of range. Sorting compares the text that the subclass returns for each cell, then
 * reorders the rows in place and flips the column's stored order.
 */
#include "manager/cases/TableModel.h"

#include <algorithm>

namespace {

bool tableModelColumnIn(int column, qsizetype count)
{
    return column >= 0 && column < count;
}

// Text that is not a whole int counts as 0, so "12" gives 12 but "12 KB" or an empty cell gives 0.
int tableModelNumber(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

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

void TableModel::ChangeHead(const int& column, const QString& text)
{
    if (tableModelColumnIn(column, headers.size()))
        headers[column] = text;
}

void TableModel::sort(int column)
{
    if (!tableModelColumnIn(column, sortOrders.size()))
        return;
    const Enums::DataType type = DataType(column);
    const bool descending = sortOrders.at(column) == Qt::AscendingOrder;
    std::sort(rows.begin(), rows.end(), [&](QObject* a, QObject* b) {
        const QString left = GetData(column, a);
        const QString right = GetData(column, b);
        const bool less =
            type == Enums::DataType::Number ? tableModelNumber(left) < tableModelNumber(right) : left < right;
        // Descending needs its own strict comparison: negating less would make equal rows precede
        // each other, which std::sort does not allow. Numbers are parsed because as text "9" comes
        // after "10".
        const bool greater =
            type == Enums::DataType::Number ? tableModelNumber(left) > tableModelNumber(right) : left > right;
        return descending ? greater : less;
    });
    sortOrders[column] = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
}

void TableModel::addColumn(const QString& header, Enums::DataType type)
{
    headers.append(header);
    dataTypes.append(type);
    sortOrders.append(Qt::AscendingOrder);
}

#pragma once

#include "core/records/Enums.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// The rows and columns of one table of the case manager: the row objects in
// display order (not owned), a header, a data type and a sort order per column,
// and the text of each cell.
class TableModel
{
public:
    virtual ~TableModel() = default;

    virtual QString GetData(const int& column, QObject* row) const = 0;

    int ColumnCount() const { return int(headers.size()); }
    int RowCount() const { return int(rows.size()); }
    QString Header(const int& column) const;
    Enums::DataType DataType(const int& column) const;
    Qt::SortOrder SortOrder(const int& column) const;
    void ChangeHead(const int& column, const QString& text);
    // Sorts the rows by the column and toggles the column's stored order: a column
    // stored as ascending is shown descending, and the other way round.
    void sort(int column);

    QList<QObject*> rows;
    QList<Qt::SortOrder> sortOrders;
    QStringList headers;
    QList<Enums::DataType> dataTypes;

protected:
    void addColumn(const QString& header, Enums::DataType type);
};

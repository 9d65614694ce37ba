#pragma once

#include "core/records/Enums.h"

#include <QFontMetrics>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

// The rows and columns of one table of the case manager: the row objects in
// display order (not owned), a header, a data type, a sort order and a width per
// column, and the text of each cell.
class TableModel
{
public:
    static constexpr int MinimumColumnWidth = 100;

    TableModel();
    virtual ~TableModel() = default;

    virtual QString GetData(const int& column, QObject* row) const = 0;

    int ColumnCount() const { return int(headers.size()); }
    int RowCount() const { return int(rows.size()); }
    QString Header(const int& column) const;
    Enums::DataType DataType(const int& column) const;
    Qt::SortOrder SortOrder(const int& column) const;
    // The stored width of a column; -1 while not set.
    int ColumnWidth(const int& column) const { return columnWidths.value(column, -1); }
    // Horizontal advance of the text in the table font.
    int CalcSize(const QString& text) const;
    // Stores a width for the index's column; -1 fits the column to its longest
    // text. The last column gives or takes the difference, keeping at least the
    // minimum width. Always true.
    bool SizeHint(const QModelIndex& index, const QVariant& value);
    void ChangeHead(const int& column, const QString& text);
    // Sorts the rows by the column and toggles the column's stored order: a column
    // stored as ascending is shown descending, and the other way round.
    void sort(int column);

    QList<QObject*> rows;
    QMap<int, int> columnWidths;
    QList<Qt::SortOrder> sortOrders;
    QStringList headers;
    QList<Enums::DataType> dataTypes;
    QSharedPointer<QFontMetrics> fontMetrics;
    int minimumColumnWidth = MinimumColumnWidth;

protected:
    void addColumn(const QString& header, Enums::DataType type, int width);
};

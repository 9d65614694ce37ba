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
#include <QVariantMap>

// The rows and columns of one table: the row objects in display order (not
// owned), a header, a data type, a sort order and a width per column, and the
// text of each cell. The rows are either the model's own list (`rows`) or a
// list that its creator keeps and that outlives the model.
class TableModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int MinimumColumnWidth = 100;

    // The rows are `rows`.
    TableModel();
    // The rows are the creator's list.
    TableModel(QList<QObject*>* rowList, QObject* parent);
    ~TableModel() override = default;

    virtual QString GetData(const int& column, QObject* row) const = 0;
    // The mark that ends the cell's text (an integrity mark), which the table
    // keeps whole while it cuts the value before it; empty where there is none.
    virtual QString GetMark(const int& column, QObject* row) const;
    // Shorter forms of the cell's text, longest first, that the view shows in
    // its place where the column is too narrow for it, with the whole text in
    // the cell's tool tip; none for most cells. Here: a moment's shorter forms
    // (TimeStamp::ForWindow) in the date column of a case, an acquisition or
    // an evidence, the date the row sorts by.
    virtual QStringList GetShorterForms(const int& column, QObject* row) const;
    // The cell text cut to at most `maximumCodeUnits` UTF-16 code units, never
    // between the halves of a surrogate pair: {"text", "truncated"}.
    virtual QVariantMap GetDataPreview(const int& column, QObject* row, int maximumCodeUnits) const;
    // An edit of the cell at (position in the rows, column); refused here.
    virtual bool SetData(const QModelIndex& index, const QVariant& value);
    // Sorts the rows by the column and toggles the column's stored order: a column
    // stored as ascending is shown descending, and the other way round.
    virtual void sort(int column);
    // Puts rows into the list in its current order; here they are appended.
    virtual void mergeRows(const QList<QObject*>& rows);
    // Whether mergeRows would put all of the rows after those already there.
    virtual bool rowsFollow(const QList<QObject*>& rows) const;

    // The list the rows live in; null only when the creator gave none.
    QList<QObject*>* rowList() const { return m_rowList; }
    QObject* rowAt(int position) const;

    int ColumnCount() const { return int(headers.size()); }
    int RowCount() const { return m_rowList ? int(m_rowList->size()) : 0; }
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

    // The model's own rows; unused when the creator keeps the list.
    QList<QObject*> rows;
    QMap<int, int> columnWidths;
    QList<Qt::SortOrder> sortOrders;
    QStringList headers;
    QList<Enums::DataType> dataTypes;
    QSharedPointer<QFontMetrics> fontMetrics;
    int minimumColumnWidth = MinimumColumnWidth;

    // The first `maximum` code units of the text, one fewer where the cut would
    // split a surrogate pair: {"text", "truncated"}.
    static QVariantMap boundedText(const QString& text, int maximum);

protected:
    void addColumn(const QString& header, Enums::DataType type, int width);
    bool columnIn(int column) const { return column >= 0 && column < headers.size(); }

private:
    QList<QObject*>* m_rowList = nullptr;
};

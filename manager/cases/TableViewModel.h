#pragma once

#include "manager/cases/TableModel.h"

#include <QAbstractTableModel>
#include <QSharedPointer>

// Adapts a TableModel to the table views: at least ten rows (empty cells beyond
// the real ones), the cell text under "display", the integrity mark under
// "integrityAltered", the column kind under "type", the column width under
// "colSize" and the column's sort icon as decoration.
class TableViewModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(int rowCountReal READ rowCountReal CONSTANT)

public:
    static constexpr int MinimumRows = 10;
    static constexpr int IntegrityAlteredRole = Qt::UserRole + 1;

    explicit TableViewModel(QSharedPointer<TableModel> model);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Stores a width for the index's column, whatever the role.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Announces inserted rows; changes no data.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Puts the object in the first row, without sorting; returns 0.
    int InsertRow(QObject* row);
    // Re-reads every cell.
    void RefreshData();
    // Re-reads the cells of one row.
    void UpdateRow(const int& row);
    // Replaces the rows (their objects are not touched) and sorts by column 0,
    // newest first.
    void UpdateData(const QList<QObject*>& rows);
    void Sort(const int& column);
    // Empties the table and deletes its row objects later.
    void clearData();
    void ChangeHead(const int& column, const QString& text);
    QSharedPointer<TableModel> GetTableModel() const { return m_model; }
    int rowCountReal() const { return m_model->RowCount(); }

    int selectedRow = -1;

private:
    QSharedPointer<TableModel> m_model;
};

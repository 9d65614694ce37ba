/*
 * Presents the table model to Qt views, padding short tables with blank rows. Reads pass through
 * to the shared model, while replacing, sorting or clearing the rows happens between the begin and
 * end of a model reset, so views drop their old indexes and read everything again.
 */
#include "manager/cases/TableViewModel.h"

TableViewModel::TableViewModel(QSharedPointer<TableModel> model) : m_model(std::move(model)) {}

int TableViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const int real = m_model->RowCount();
    // Up to 10 real rows give 10; from 11 on one blank row follows the last, so 11 give 12.
    return real <= MinimumRows ? MinimumRows : real + 1;
}

int TableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_model->ColumnCount();
}

QVariant TableViewModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    const int column = index.column();
    // Padding rows have no object behind them, so every access to the row list below depends on
    // this check.
    const bool real = row >= 0 && row < m_model->RowCount();
    switch (role) {
    case Qt::DisplayRole:
        return real ? m_model->GetData(column, m_model->rows.at(row)) : QString();
    case Qt::DecorationRole:
        return m_model->SortOrder(column) == Qt::DescendingOrder ? QStringLiteral("qrc:/svg/order_descending")
                                                                 : QStringLiteral("qrc:/svg/order_ascending");
    case Qt::WhatsThisRole:
        return m_model->DataType(column) == Enums::DataType::Image ? QStringLiteral("image") : QStringLiteral("text");
    case Qt::SizeHintRole:
        return m_model->ColumnWidth(column);
    case IntegrityAlteredRole:
        // An object without this property yields an invalid variant, which reads as false.
        return real && m_model->rows.at(row)->property("integrityAltered").toBool();
    default:
        return {};
    }
}

bool TableViewModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    return m_model->SizeHint(index, value);
}

QVariant TableViewModel::headerData(int section, Qt::Orientation, int role) const
{
    return role == Qt::DisplayRole ? QVariant(m_model->Header(section)) : QVariant();
}

QHash<int, QByteArray> TableViewModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"},
            {IntegrityAlteredRole, "integrityAltered"},
            {Qt::SizeHintRole, "colSize"},
            {Qt::WhatsThisRole, "type"}};
}

bool TableViewModel::insertRows(int row, int count, const QModelIndex& parent)
{
    beginInsertRows(parent, row, row + count - 1);
    endInsertRows();
    return true;
}

int TableViewModel::InsertRow(QObject* row)
{
    m_model->rows.prepend(row);
    insertRows(0, 1);
    return 0;
}

void TableViewModel::RefreshData()
{
    const int rows = m_model->RowCount();
    const int columns = m_model->ColumnCount();
    // The range stops at the last real row, since padding cells stay blank. An empty table has no
    // valid corner index and announces nothing.
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1), {Qt::DisplayRole, IntegrityAlteredRole});
}

void TableViewModel::UpdateRow(const int& row)
{
    for (int column = 1; column <= 5; ++column)
        emit dataChanged(index(row, column), index(row, column), {});
}

void TableViewModel::UpdateData(const QList<QObject*>& rows)
{
    beginResetModel();
    // Callers may pass the model's own list to have it sorted again; assigning a list to itself
    // leaves it unchanged.
    m_model->rows = rows;
    if (!m_model->sortOrders.isEmpty()) {
        // sort() flips the stored order, so it is set to ascending first: the result is then
        // descending on each update instead of alternating.
        m_model->sortOrders[0] = Qt::AscendingOrder;
        m_model->sort(0);
    }
    endResetModel();
}

void TableViewModel::Sort(const int& column)
{
    beginResetModel();
    m_model->sort(column);
    endResetModel();
}

void TableViewModel::clearData()
{
    beginResetModel();
    // Unlike UpdateData, this ends the life of the row objects, so no other holder may use them
    // once control is back in the event loop.
    for (QObject* row : std::as_const(m_model->rows))
        row->deleteLater();
    m_model->rows.clear();
    endResetModel();
}

void TableViewModel::ChangeHead(const int& column, const QString& text)
{
    m_model->ChangeHead(column, text);
}

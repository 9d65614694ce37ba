/*
 * Holds the table rows as maps from text keys to values, so that a finished record's result map
 * can be merged into its row as it stands. reset lays out the rows of a run, checking and update
 * change them while it runs, and finish settles those that got no verdict. m_rowIndex leads from a
 * package id to its row and has to be filled along with m_rows; rows are never removed singly, so
 * its numbers hold until the next reset.
 */
#include "manager/integrity/IntegrityResultModel.h"

namespace {

// The keys are those of the row maps, not the names that roleNames gives to views: RecordIdRole is
// "recordId" there and "id" here. A new role needs an entry in both.
const char* resultRoleKey(int role)
{
    switch (role) {
    case IntegrityResultModel::RecordIdRole:
        return "id";
    case IntegrityResultModel::RowNumberRole:
        return "number";
    case IntegrityResultModel::ResultStateRole:
        return "state";
    case IntegrityResultModel::CheckedFilesRole:
        return "checkedFiles";
    case IntegrityResultModel::DetailsRole:
        return "details";
    case IntegrityResultModel::KindRole:
        return "kind";
    default:
        return nullptr;
    }
}

} // namespace

int IntegrityResultModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant IntegrityResultModel::data(const QModelIndex& index, int role) const
{
    const char* key = resultRoleKey(role);
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size() || !key)
        return {};
    return m_rows.at(index.row()).value(QLatin1String(key));
}

QHash<int, QByteArray> IntegrityResultModel::roleNames() const
{
    return {{RecordIdRole, "recordId"},         {RowNumberRole, "rowNumber"}, {ResultStateRole, "resultState"},
            {CheckedFilesRole, "checkedFiles"}, {DetailsRole, "details"},     {KindRole, "kind"}};
}

void IntegrityResultModel::addRow(const QString& id, int number, const QString& kind, const QString& state)
{
    // Taken before the append, when the size is still the number of the coming row.
    m_rowIndex.insert(id, int(m_rows.size()));
    m_rows.append({{QStringLiteral("id"), id},
                   {QStringLiteral("number"), number},
                   {QStringLiteral("kind"), kind},
                   {QStringLiteral("state"), state},
                   {QStringLiteral("checkedFiles"), 0},
                   {QStringLiteral("details"), QString()}});
}

void IntegrityResultModel::reset(const IntegrityCheck::Request& request)
{
    beginResetModel();
    m_rows.clear();
    m_rowIndex.clear();
    // The case row starts as "checking" and has number 0; packages count from 1.
    if (request.verifyCaseHashList)
        addRow(request.caseId, 0, QStringLiteral("case"), QStringLiteral("checking"));
    for (int i = 0; i < request.acquisitions.size(); ++i)
        addRow(request.acquisitions.at(i).id, i + 1, QStringLiteral("acquisition"), QStringLiteral("pending"));
    endResetModel();
}

void IntegrityResultModel::update(const QVariantMap& result)
{
    const QString id = result.value(QStringLiteral("id")).toString();
    const auto known = m_rowIndex.constFind(id);
    if (known != m_rowIndex.constEnd()) {
        setRow(*known, result);
        return;
    }
    // An id without a row is one that reset did not announce; it is shown as a case row.
    const int row = int(m_rows.size());
    beginInsertRows(QModelIndex(), row, row);
    m_rowIndex.insert(id, row);
    QVariantMap added = result;
    added.insert(QStringLiteral("number"), 0);
    added.insert(QStringLiteral("kind"), QStringLiteral("case"));
    m_rows.append(added);
    endInsertRows();
}

void IntegrityResultModel::setRow(int row, const QVariantMap& values)
{
    if (row < 0 || row >= m_rows.size())
        return;
    QVariantMap& target = m_rows[row];
    // Keys that the values lack keep what they held, such as the number and kind when a result is
    // merged.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        target.insert(it.key(), it.value());
    const QModelIndex cell = index(row);
    // An empty list of roles tells views that all of them may have changed.
    emit dataChanged(cell, cell, {});
}

void IntegrityResultModel::checking(const QString& id)
{
    const auto known = m_rowIndex.constFind(id);
    // Called repeatedly for the same package, so a row that already has a verdict must not fall
    // back to "checking".
    if (known == m_rowIndex.constEnd() || m_rows.at(*known).value(QStringLiteral("state")) != QLatin1String("pending"))
        return;
    setRow(*known, {{QStringLiteral("state"), QStringLiteral("checking")}});
}

void IntegrityResultModel::finish(bool cancelled)
{
    for (int row = 0; row < m_rows.size(); ++row) {
        const QString state = m_rows.at(row).value(QStringLiteral("state")).toString();
        if (state == QLatin1String("pending"))
            setRow(row, {{QStringLiteral("state"), QStringLiteral("not-checked")}});
        else if (state == QLatin1String("checking"))
            setRow(row,
                   {{QStringLiteral("state"), cancelled ? QStringLiteral("cancelled") : QStringLiteral("incomplete")}});
    }
}

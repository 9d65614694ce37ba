#pragma once

#include "core/integrity/IntegrityCheck.h"

#include <QAbstractListModel>
#include <QHash>
#include <QList>
#include <QVariantMap>

// The integrity dialog's table: one row per package of the current or last
// verification run with its number, kind, state, checked files and details.
class IntegrityResultModel : public QAbstractListModel
{
public:
    enum Role {
        RecordIdRole = Qt::UserRole + 1,
        RowNumberRole,
        ResultStateRole,
        CheckedFilesRole,
        DetailsRole,
        KindRole
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // A "case" row when the case hash list is checked, then one "pending" row per package.
    void reset(const IntegrityCheck::Request& request);
    // Merges a finished record's result map into its row, or appends it as a case row.
    void update(const QVariantMap& result);
    // A pending package is being checked.
    void checking(const QString& id);
    // Rows left pending become "not-checked"; rows in hand "cancelled" or "incomplete".
    void finish(bool cancelled);
    void setRow(int row, const QVariantMap& values);

private:
    void addRow(const QString& id, int number, const QString& kind, const QString& state);

    QList<QVariantMap> m_rows;
    QHash<QString, int> m_rowIndex;
};

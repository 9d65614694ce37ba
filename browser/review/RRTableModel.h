#pragma once

#include "shared/tables/TableModel.h"

class AcquisitionDatabase;

// The captured HTTP exchanges of a reviewed acquisition: six shown columns
// (time, method, status, MIME type, size, URL) and three for the detail panes
// (raw request headers, raw response headers, a bounded preview of the
// response body read from the traffic store). The list and its exchanges stay
// with the creator.
class RRTableModel : public TableModel
{
    Q_OBJECT

public:
    static constexpr int RequestHeadersColumn = 6;
    static constexpr int ResponseHeadersColumn = 7;
    static constexpr int ResponseBodyColumn = 8;
    static constexpr int MaximumBodyPreview = 131072;
    static constexpr int BodyColumnPreview = 262144;

    RRTableModel(QList<QObject*>* rows, AcquisitionDatabase* database, QObject* parent);

    QString GetData(const int& column, QObject* row) const override;
    QStringList GetShorterForms(const int& column, QObject* row) const override;
    // The body column adds "error"; every other column is cut as the base does.
    QVariantMap GetDataPreview(const int& column, QObject* row, int maximumCodeUnits) const override;
    // Every edit is accepted and changes nothing.
    bool SetData(const QModelIndex& index, const QVariant& value) override;
    // Times by date, sizes by number, the rest by text; the first sort of a
    // column is descending.
    void sort(int column) override;
    // Puts the rows into the list in the order of the last sort (newest first
    // at the start).
    void mergeRows(const QList<QObject*>& rows) override;
    bool rowsFollow(const QList<QObject*>& rows) const override;

private:
    QVariantMap bodyPreview(QObject* row, int maximumCodeUnits) const;
    // The order of the last sort: whether `a` comes before `b`.
    bool before(QObject* a, QObject* b) const;
    bool less(int column, QObject* a, QObject* b) const;

    AcquisitionDatabase* m_database = nullptr;
    int m_sortColumn = 0;
    bool m_ascending = false;
};

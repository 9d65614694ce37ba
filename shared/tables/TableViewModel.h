#pragma once

#include "shared/tables/TableModel.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QSharedPointer>

#include <atomic>
#include <memory>

class QThreadPool;

// Adapts a TableModel to the Qt Quick tables, in one of two layouts fixed at
// construction:
// - the case manager's grid (made with a shared model): at least ten rows (empty
//   cells beyond the real ones), the integrity mark of a row under
//   "integrityAltered" and the mark that ends a cell's text under
//   "integrityMark", and column widths that the last column balances;
// - the browser's list (made over a model of the creator's): only the rows that
//   match the search filter, "bool" cells, plain column widths, previews and
//   the positions of the shown rows in the row list.
// Both serve the cell text under "display", its shorter forms under
// "shorterForms", the column kind under "type", the column width under
// "colSize" and the column's sort icon as decoration.
class TableViewModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE setFilter NOTIFY filterChanged)
    Q_PROPERTY(int sourceRowCount READ sourceRowCount NOTIFY sourceRowCountChanged)
    Q_PROPERTY(int rowCountReal READ rowCountReal NOTIFY rowCountRealChanged)
    Q_PROPERTY(bool filterPending READ filterPending NOTIFY filterPendingChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)

public:
    static constexpr int MinimumRows = 10;
    static constexpr int IntegrityAlteredRole = Qt::UserRole + 1;
    static constexpr int IntegrityMarkRole = Qt::UserRole + 2;
    // The cell's shorter forms (TableModel::GetShorterForms), both layouts.
    static constexpr int ShorterFormsRole = Qt::UserRole + 3;
    static constexpr int MaximumFilterLength = 1024;

    // The case manager's grid; the view model shares the model.
    explicit TableViewModel(QSharedPointer<TableModel> model);
    // The browser's list; the model stays with its creator.
    TableViewModel(TableModel* model, QObject* parent);
    ~TableViewModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Grid: stores a width for the index's column, whatever the role. List: the
    // edit role edits the cell, the size-hint role sets the column width.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Grid: announces inserted rows; changes no data. List: shows the row list
    // anew.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    // Sorts by the column; the model toggles the order itself.
    Q_INVOKABLE void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    QString filter() const { return m_filter; }
    void setFilter(const QString& text);
    // List: a filter change is matched on a worker thread against the shown
    // columns' texts, kept per row, and shown when done if it is still the
    // filter; until then the rows of the filter shown before stay. An emptied
    // filter shows every row at once.
    void setBackgroundFilter(bool background);
    // The filter whose rows are shown.
    QString shownFilter() const { return m_shownFilter; }
    bool filterPending() const { return m_filter != m_shownFilter; }
    // Waits up to `milliseconds` until no filter is matched on the worker;
    // its result may still wait in the event queue. False on time-out.
    bool waitForFilterWorker(int milliseconds);
    // Rows still coming (`addRows`), as the creator says.
    bool loading() const { return m_loading; }
    void setLoading(bool loading);
    int sourceRowCount() const { return m_source ? m_source->RowCount() : 0; }
    // The number of rows shown (all real rows while no filter is set).
    int rowCountReal() const;

    // The position in the row list of a shown row; -1 when it maps to none.
    Q_INVOKABLE int sourceRow(int visibleRow) const;
    // Stores a width (-1: automatic); false for a column outside the table.
    Q_INVOKABLE bool setColumnWidth(int column, int width);
    // Per column, the advance in `font` of its widest text among the shown
    // rows, the mark that ends it included (0 for a column of pictures).
    Q_INVOKABLE QVariantList widestTexts(const QFont& font) const;
    // Per column, whether a shown row's text ends in a mark.
    Q_INVOKABLE QVariantList markedColumns() const;

    // A batch of row list changes, sorts and filter changes costs one reset.
    void beginEdit();
    void endEdit();

    // Adds rows where the model's order puts them: an insertion at the end when
    // they all come after the rows there, else one reset.
    void addRows(const QList<QObject*>& rows);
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
    QSharedPointer<TableModel> GetTableModel() const { return m_shared; }
    TableModel* sourceModel() const { return m_source.data(); }

    int selectedRow = -1;

public slots:
    QString getProperty(int visibleRow, int column) const;
    QVariantMap getPropertyPreview(int visibleRow, int column, int maximumCodeUnits) const;

signals:
    void filterChanged();
    void sourceRowCountChanged();
    void rowCountRealChanged();
    void filterPendingChanged();
    void loadingChanged();

private:
    bool filtering() const { return !m_shownFilter.trimmed().isEmpty(); }
    bool columnIn(int column) const { return m_source && column >= 0 && column < m_source->ColumnCount(); }
    QString sortIcon(int column) const;
    void rebuildVisibleRows();
    // Whether the row holds the shown filter in a shown column.
    bool rowMatches(QObject* row);
    // The shown columns' texts of a row, kept while a background filter is on.
    const QStringList& rowTexts(QObject* row);
    void forgetRows();
    void startBackgroundFilter();
    // A filter matched on the worker over the rows in `order`.
    struct FilterResult
    {
        quint64 generation = 0;
        QString text;
        QList<QObject*> order;
        QHash<const QObject*, bool> judged;
        QList<int> visibleRows;
    };
    void applyBackgroundFilter(FilterResult result);
    void notifyCountChanges(int oldVisible, int oldSource);
    // Model reset around `change`, then the rows shown anew.
    template <typename Change> void resetWithRebuild(Change change);

    QSharedPointer<TableModel> m_shared;
    QPointer<TableModel> m_source;
    const bool m_grid;
    QString m_filter;
    QList<int> m_visibleRows;
    int m_lastSourceRowCount = 0;
    bool m_editing = false;
    int m_savedRowCountReal = 0;
    int m_savedSourceRowCount = 0;
    QString m_shownFilter;
    bool m_loading = false;
    bool m_background = false;
    // Per row while a background filter is on: its texts, and whether it holds
    // the shown filter.
    QHash<const QObject*, QStringList> m_rowTexts;
    QHash<const QObject*, bool> m_judged;
    // Raised by each filter change; a worker whose number is passed stops.
    std::shared_ptr<std::atomic<quint64>> m_filterGeneration = std::make_shared<std::atomic<quint64>>(0);
    std::unique_ptr<QThreadPool> m_filterPool;
};

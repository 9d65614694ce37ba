/*
 * Presents the rows of a TableModel to a Qt view, narrowed by a text filter. The constructor
 * chooses between the grid and the plain table, which differ in row count, roles and editing. With
 * a filter in force, m_visibleRows holds positions in the source list and sourceRow translates
 * through it, so a change in the order of the list calls for a rebuild. Matching runs here or,
 * with the background filter on, in a worker whose result returns through the event loop. A
 * generation counter marks results that have become stale.
 */
#include "shared/tables/TableViewModel.h"

#include "core/util/DisplayText.h"

#include <QFontMetricsF>
#include <QThreadPool>

#include <algorithm>
#include <utility>

namespace {

bool textsHold(const QStringList& texts, const QString& wanted)
{
    for (const QString& text : texts) {
        if (text.contains(wanted, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// The shared pointer keeps the model alive as long as this object; other methods work through
// m_source. The grid flag is fixed here.
TableViewModel::TableViewModel(QSharedPointer<TableModel> model)
    : m_shared(std::move(model)), m_source(m_shared.data()), m_grid(true)
{
    rebuildVisibleRows();
}

TableViewModel::TableViewModel(TableModel* model, QObject* parent)
    : QAbstractTableModel(parent), m_source(model), m_grid(false)
{
    rebuildVisibleRows();
}

TableViewModel::~TableViewModel()
{
    if (m_filterPool) {
        // Makes a running worker stale, so it stops at its next check. The wait is needed because
        // the worker posts its result to this object.
        ++*m_filterGeneration;
        m_filterPool->waitForDone();
    }
}

QString TableViewModel::sortIcon(int column) const
{
    return m_source->SortOrder(column) == Qt::DescendingOrder ? QStringLiteral("qrc:/svg/order_descending")
                                                              : QStringLiteral("qrc:/svg/order_ascending");
}

int TableViewModel::rowCountReal() const
{
    return filtering() ? int(m_visibleRows.size()) : sourceRowCount();
}

int TableViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    const int real = rowCountReal();
    if (!m_grid)
        return real;
    // The grid is padded with blank rows up to MinimumRows and has one spare row beyond that.
    // sourceRow gives -1 for these, so their cells are empty.
    return real <= MinimumRows ? MinimumRows : real + 1;
}

int TableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_source ? 0 : m_source->ColumnCount();
}

int TableViewModel::sourceRow(int visibleRow) const
{
    if (visibleRow < 0 || visibleRow >= rowCountReal())
        return -1;
    const int position = filtering() ? m_visibleRows.at(visibleRow) : visibleRow;
    // The list may have become shorter since the positions were stored. The -1 can be passed
    // straight to rowAt, which answers null.
    return position < sourceRowCount() ? position : -1;
}

QVariant TableViewModel::data(const QModelIndex& index, int role) const
{
    const int column = index.column();
    if (!m_source)
        return {};
    if (!m_grid && role != Qt::DisplayRole && !columnIn(column))
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        QObject* row = m_source->rowAt(sourceRow(index.row()));
        if (!row || !(m_grid || columnIn(column)))
            return QString();
        // A date or a duration stands in its own isolate: its parts keep their
        // order, also in a right-to-left table.
        const Enums::DataType type = m_source->DataType(column);
        const QString text = m_source->GetData(column, row);
        return type == Enums::DataType::DateTime || type == Enums::DataType::Time ? DisplayText::firstStrong(text)
                                                                                  : text;
    }
    case ShorterFormsRole: {
        QObject* row = m_source->rowAt(sourceRow(index.row()));
        if (!row || !columnIn(column))
            return QStringList();
        // Each in its isolate, as the text itself.
        QStringList forms = m_source->GetShorterForms(column, row);
        for (QString& form : forms)
            form = DisplayText::firstStrong(form);
        return forms;
    }
    case Qt::DecorationRole:
        return sortIcon(column);
    case Qt::WhatsThisRole: {
        const Enums::DataType type = m_source->DataType(column);
        if (type == Enums::DataType::Image)
            return QStringLiteral("image");
        return !m_grid && type == Enums::DataType::Bool ? QStringLiteral("bool") : QStringLiteral("text");
    }
    case Qt::SizeHintRole:
        return m_grid ? m_source->ColumnWidth(column) : m_source->columnWidths.value(column, 0);
    case IntegrityAlteredRole: {
        if (!m_grid)
            return {};
        // A case of which something is altered is marked as well.
        QObject* row = m_source->rowAt(sourceRow(index.row()));
        // An object without these properties yields an invalid variant, which reads as false, so
        // any row type can be asked.
        return row && (row->property("integrityAltered").toBool() || row->property("integrityContentAltered").toBool());
    }
    case IntegrityMarkRole: {
        if (!m_grid)
            return {};
        QObject* row = m_source->rowAt(sourceRow(index.row()));
        return row ? m_source->GetMark(column, row) : QString();
    }
    default:
        return {};
    }
}

bool TableViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // In the grid a write is taken as a column width, whatever the role.
    if (m_grid)
        return m_source && m_source->SizeHint(index, value);
    if (role == Qt::SizeHintRole)
        return setColumnWidth(index.column(), value.toInt());
    if (role != Qt::EditRole)
        return true;
    const int position = sourceRow(index.row());
    if (position < 0 || !columnIn(index.column()))
        return false;
    // The source model gets the position in its own list, not the visible row; the two differ
    // while a filter is in force.
    if (!m_source->SetData(createIndex(position, index.column()), value))
        return false;
    if (QObject* edited = m_source->rowAt(position)) {
        // The kept texts and verdict describe the row before the edit. They must go before the
        // rebuild below, which would otherwise match the old text.
        m_rowTexts.remove(edited);
        m_judged.remove(edited);
    }
    if (m_editing)
        return true;
    // The edited row may have started or stopped matching the filter, so the visible rows are
    // built again instead of announcing one changed cell.
    if (filtering())
        resetWithRebuild([] {});
    else
        emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool TableViewModel::setColumnWidth(int column, int width)
{
    if (!columnIn(column))
        return false;
    if (m_source->columnWidths.value(column, -1) != width) {
        m_source->columnWidths.insert(column, width);
        emit headerDataChanged(Qt::Horizontal, column, column);
    }
    return true;
}

QVariantList TableViewModel::widestTexts(const QFont& font) const
{
    QVariantList widths;
    if (!m_source)
        return widths;
    const QFontMetricsF metrics(font);
    const int rows = rowCountReal();
    for (int column = 0; column < m_source->ColumnCount(); ++column) {
        qreal widest = 0;
        // Image columns are not measured and report 0, so the result still has one entry per
        // column. The other texts come from data(), and so include the isolates that are shown.
        if (m_source->DataType(column) != Enums::DataType::Image)
            for (int row = 0; row < rows; ++row)
                widest =
                    std::max(widest, metrics.horizontalAdvance(data(index(row, column), Qt::DisplayRole).toString()));
        widths.append(widest);
    }
    return widths;
}

QVariantList TableViewModel::markedColumns() const
{
    QVariantList marked;
    if (!m_source)
        return marked;
    const int rows = rowCountReal();
    for (int column = 0; column < m_source->ColumnCount(); ++column) {
        bool any = false;
        // Stops at the first row with a mark, since one is enough for the column.
        for (int row = 0; row < rows && !any; ++row)
            if (QObject* record = m_source->rowAt(sourceRow(row)))
                any = !m_source->GetMark(column, record).isEmpty();
        marked.append(any);
    }
    return marked;
}

QVariant TableViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (m_grid)
        return role == Qt::DisplayRole && m_source ? QVariant(m_source->Header(section)) : QVariant();
    if (orientation != Qt::Horizontal || !columnIn(section))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_source->Header(section);
    case Qt::DecorationRole:
        return sortIcon(section);
    case Qt::SizeHintRole:
        return m_source->columnWidths.value(section, -1);
    default:
        return {};
    }
}

QHash<int, QByteArray> TableViewModel::roleNames() const
{
    QHash<int, QByteArray> names{{Qt::DisplayRole, "display"},
                                 {ShorterFormsRole, "shorterForms"},
                                 {Qt::SizeHintRole, "colSize"},
                                 {Qt::WhatsThisRole, "type"}};
    if (m_grid) {
        names.insert(IntegrityAlteredRole, "integrityAltered");
        names.insert(IntegrityMarkRole, "integrityMark");
    }
    return names;
}

bool TableViewModel::insertRows(int row, int count, const QModelIndex& parent)
{
    if (m_grid) {
        beginInsertRows(parent, row, row + count - 1);
        endInsertRows();
        emit rowCountRealChanged();
        emit sourceRowCountChanged();
        return true;
    }
    // The plain table does not use the row and count: InsertRow has already put the row into the
    // list, and the rebuild finds it there. During an edit endEdit does this instead.
    if (!m_editing)
        resetWithRebuild([] {});
    return true;
}

// The requested order is ignored, because TableModel::sort toggles the order that it stores for
// the column.
void TableViewModel::sort(int column, Qt::SortOrder)
{
    if (!columnIn(column))
        return;
    if (m_editing) {
        // beginEdit has already opened a model reset, and endEdit will rebuild the visible rows.
        m_source->sort(column);
        return;
    }
    resetWithRebuild([this, column] { m_source->sort(column); });
}

void TableViewModel::setFilter(const QString& text)
{
    const QString cut = text.left(MaximumFilterLength);
    if (cut == m_filter)
        return;
    const bool wasPending = filterPending();
    m_filter = cut;
    // With a worker, m_filter changes at once, while m_shownFilter and the visible rows keep their
    // old state until the result arrives. The table therefore stays usable with the previous
    // filter in the meantime.
    if (m_background && !cut.trimmed().isEmpty()) {
        emit filterChanged();
        startBackgroundFilter();
        if (filterPending() != wasPending)
            emit filterPendingChanged();
        return;
    }
    // Matched here: an emptied filter, or one without a worker.
    ++*m_filterGeneration;
    // The verdicts belong to the previous filter text. The cached row texts do not depend on the
    // filter and are kept.
    m_judged.clear();
    if (m_editing) {
        m_shownFilter = cut;
        emit filterChanged();
        if (wasPending)
            emit filterPendingChanged();
        return;
    }
    const int oldVisible = rowCountReal();
    const int oldSource = m_lastSourceRowCount;
    beginResetModel();
    // Must be set before the rebuild, because rowMatches reads this text and not m_filter.
    m_shownFilter = cut;
    rebuildVisibleRows();
    endResetModel();
    emit filterChanged();
    if (wasPending)
        emit filterPendingChanged();
    notifyCountChanges(oldVisible, oldSource);
}

void TableViewModel::setBackgroundFilter(bool background)
{
    if (m_grid || background == m_background)
        return;
    m_background = background;
    // The caches are read for matching only in background mode, so a switch either way starts with
    // empty ones.
    forgetRows();
    if (background && !m_filterPool) {
        m_filterPool = std::make_unique<QThreadPool>();
        // One thread means that searches run one after another: an outdated one gives up at its
        // next check and the newest follows.
        m_filterPool->setMaxThreadCount(1);
    }
}

bool TableViewModel::waitForFilterWorker(int milliseconds)
{
    // True means only that the worker has finished. Its result is a queued call, which still needs
    // the event loop before the rows change.
    return !m_filterPool || m_filterPool->waitForDone(milliseconds);
}

void TableViewModel::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    emit loadingChanged();
}

// Reads the texts of a row once and keeps them. The returned reference points into the hash and
// holds only until the hash is next changed.
const QStringList& TableViewModel::rowTexts(QObject* row)
{
    auto found = m_rowTexts.find(row);
    if (found == m_rowTexts.end()) {
        QStringList texts;
        const int columns = m_source->ColumnCount();
        texts.reserve(columns);
        for (int column = 0; column < columns; ++column)
            texts.append(m_source->GetData(column, row));
        found = m_rowTexts.insert(row, texts);
    }
    return *found;
}

bool TableViewModel::rowMatches(QObject* row)
{
    const QString wanted = m_shownFilter.trimmed();
    // Without the background filter the texts are read afresh each time and nothing is cached.
    if (!m_background) {
        const int columns = m_source->ColumnCount();
        for (int column = 0; column < columns; ++column) {
            if (m_source->GetData(column, row).contains(wanted, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }
    // A verdict holds for m_shownFilter alone. Code that changes that text must also replace
    // m_judged, as setFilter does by clearing it and applyBackgroundFilter by swapping it.
    const auto judged = m_judged.constFind(row);
    if (judged != m_judged.cend())
        return *judged;
    const bool holds = textsHold(rowTexts(row), wanted);
    m_judged.insert(row, holds);
    return holds;
}

// The keys are plain object addresses. An entry left behind for a deleted row could be taken for
// that of a new object at the same address.
void TableViewModel::forgetRows()
{
    m_rowTexts.clear();
    m_judged.clear();
}

// The worker gets the rows and their texts as they are now (shared, not
// copied); rows added meanwhile are matched here when the result is shown.
void TableViewModel::startBackgroundFilter()
{
    // Raising the counter makes any earlier worker stale; this worker compares its own number with
    // it.
    const quint64 generation = ++*m_filterGeneration;
    QList<QObject*> order;
    if (m_source && m_source->rowList()) {
        order = *m_source->rowList();
        // Every row has its texts unless some came by another way than addRows.
        if (m_rowTexts.size() < order.size()) {
            // The missing texts are read on the calling thread, so the worker handles only strings
            // and never calls into the row objects.
            for (QObject* row : std::as_const(order)) {
                if (row)
                    rowTexts(row);
            }
        }
    }
    // Qt containers share their data until one side writes. Later changes to m_rowTexts detach it
    // and leave the worker's snapshot as it was.
    const QHash<const QObject*, QStringList> texts = m_rowTexts;
    const QString text = m_filter;
    const std::shared_ptr<std::atomic<quint64>> current = m_filterGeneration;
    m_filterPool->start([this, texts, order, text, generation, current] {
        const QString wanted = text.trimmed();
        FilterResult result{generation, text, order, {}, {}};
        result.judged.reserve(texts.size());
        for (int position = 0; position < order.size(); ++position) {
            // Checks for a newer filter once in 1024 rows, at positions 1023, 2047 and so on, so a
            // long search ends early without an atomic read per row.
            if ((position & 1023) == 1023 && current->load() != generation)
                return;
            const auto row = texts.constFind(order.at(position));
            if (row == texts.cend())
                continue;
            const bool holds = textsHold(row.value(), wanted);
            result.judged.insert(row.key(), holds);
            if (holds)
                result.visibleRows.append(position);
        }
        // Saves posting a stale result. applyBackgroundFilter checks again, because the filter can
        // still change while the call is queued.
        if (current->load() != generation)
            return;
        // The model waits for this worker before it goes, so it is here.
        QMetaObject::invokeMethod(
            this, [this, result = std::move(result)]() mutable { applyBackgroundFilter(std::move(result)); },
            Qt::QueuedConnection);
    });
}

void TableViewModel::applyBackgroundFilter(FilterResult result)
{
    // A result for a filter that has changed since is dropped.
    if (result.generation != m_filterGeneration->load() || result.text != m_filter)
        return;
    // From here on rowMatches can reuse the worker's verdicts for the new text, both in a rebuild
    // and for rows added later.
    std::swap(m_judged, result.judged);
    if (m_editing) {
        // A reset is already open during an edit. Only the text is taken over, and endEdit matches
        // the rows against it.
        m_shownFilter = result.text;
        emit filterPendingChanged();
        return;
    }
    const int oldVisible = rowCountReal();
    const int oldSource = m_lastSourceRowCount;
    beginResetModel();
    m_shownFilter = result.text;
    const QList<QObject*>* rows = m_source ? m_source->rowList() : nullptr;
    // The rows as the worker saw them: its positions hold.
    if (rows && rows->constData() == result.order.constData() && rows->size() == result.order.size()) {
        // result.order shares its storage with the list it was copied from. A write to the list
        // would have detached it, so an equal data pointer and size show that order and content
        // are unchanged.
        m_visibleRows = std::move(result.visibleRows);
        m_lastSourceRowCount = sourceRowCount();
    } else {
        // The list has changed meanwhile, so the positions are worthless, but the verdicts still
        // hold: only rows without one are matched again.
        rebuildVisibleRows();
    }
    endResetModel();
    emit filterPendingChanged();
    notifyCountChanges(oldVisible, oldSource);
}

void TableViewModel::addRows(const QList<QObject*>& rows)
{
    if (!m_source || !m_source->rowList() || rows.isEmpty())
        return;
    if (m_editing) {
        m_source->mergeRows(rows);
        return;
    }
    // Rows can be announced as an insertion only if they all land at the end of a plain table;
    // otherwise the whole model is reset.
    if (m_grid || !m_source->rowsFollow(rows)) {
        resetWithRebuild([this, &rows] { m_source->mergeRows(rows); });
        return;
    }
    const int oldVisible = rowCountReal();
    const int oldSource = m_lastSourceRowCount;
    if (!filtering()) {
        if (m_background) {
            for (QObject* row : rows)
                rowTexts(row);
        }
        // With 5 rows in the list and 3 new ones, rows 5 to 7 are announced.
        beginInsertRows({}, oldSource, oldSource + int(rows.size()) - 1);
        m_source->mergeRows(rows);
        m_lastSourceRowCount = sourceRowCount();
        endInsertRows();
        notifyCountChanges(oldVisible, oldSource);
        return;
    }
    // Qt wants the inserted range before the rows appear, so the matches are counted first. With 4
    // visible rows, 10 in the list and 3 new ones of which 2 match, rows 4 to 5 are announced.
    // Positions 10 to 12 are then tested and two of them appended. If none matches, no insertion
    // is announced.
    int shown = 0;
    for (QObject* row : rows)
        shown += row && rowMatches(row) ? 1 : 0;
    if (shown > 0)
        beginInsertRows({}, oldVisible, oldVisible + shown - 1);
    m_source->mergeRows(rows);
    m_lastSourceRowCount = sourceRowCount();
    const QList<QObject*>& list = *m_source->rowList();
    for (int position = oldSource; position < m_lastSourceRowCount; ++position) {
        QObject* row = list.at(position);
        if (row && rowMatches(row))
            m_visibleRows.append(position);
    }
    if (shown > 0)
        endInsertRows();
    notifyCountChanges(oldVisible, oldSource);
}

void TableViewModel::beginEdit()
{
    if (m_editing)
        return;
    // The counts are saved now because the rows may change before endEdit compares them.
    m_savedRowCountReal = rowCountReal();
    m_savedSourceRowCount = m_lastSourceRowCount;
    m_editing = true;
    // The reset stays open until endEdit. Until then setData, sort, setFilter and addRows change
    // the data without signalling rows.
    beginResetModel();
}

void TableViewModel::endEdit()
{
    int oldVisible = m_savedRowCountReal;
    int oldSource = m_savedSourceRowCount;
    // Without a beginEdit this is a complete reset of its own, for rows that were changed
    // directly.
    if (!m_editing) {
        oldVisible = rowCountReal();
        oldSource = m_lastSourceRowCount;
        beginResetModel();
    }
    // The rows may have changed in any way.
    forgetRows();
    // The visible rows must be ready before endResetModel, since views read the model again in
    // response to it.
    rebuildVisibleRows();
    m_editing = false;
    endResetModel();
    notifyCountChanges(oldVisible, oldSource);
}

// With a filter, the rows whose text in any shown column holds it, regardless of
// case; without one every row, so the list needs no copy.
void TableViewModel::rebuildVisibleRows()
{
    m_visibleRows.clear();
    // Recorded even without a filter, because addRows uses it as the position of the first new
    // row.
    m_lastSourceRowCount = sourceRowCount();
    if (!m_source || !m_source->rowList() || !filtering())
        return;
    const QList<QObject*>& rows = *m_source->rowList();
    for (int position = 0; position < m_lastSourceRowCount; ++position) {
        QObject* row = rows.at(position);
        if (row && rowMatches(row))
            m_visibleRows.append(position);
    }
}

// Called once the reset or insertion has ended, so that receivers of the signals read the new
// counts.
void TableViewModel::notifyCountChanges(int oldVisible, int oldSource)
{
    if (m_lastSourceRowCount != oldSource)
        emit sourceRowCountChanged();
    if (rowCountReal() != oldVisible)
        emit rowCountRealChanged();
}

template <typename Change> void TableViewModel::resetWithRebuild(Change change)
{
    const int oldVisible = rowCountReal();
    const int oldSource = m_lastSourceRowCount;
    beginResetModel();
    // The change must come before the rebuild, because the stored positions refer to the list as
    // it is afterwards.
    change();
    rebuildVisibleRows();
    endResetModel();
    notifyCountChanges(oldVisible, oldSource);
}

QString TableViewModel::getProperty(int visibleRow, int column) const
{
    QObject* row = m_source && column >= 0 ? m_source->rowAt(sourceRow(visibleRow)) : nullptr;
    return row ? m_source->GetData(column, row) : QString();
}

QVariantMap TableViewModel::getPropertyPreview(int visibleRow, int column, int maximumCodeUnits) const
{
    const int position = sourceRow(visibleRow);
    if (!m_source || !m_source->rowList() || position < 0 || column < 0)
        return {{QStringLiteral("text"), QString()}, {QStringLiteral("truncated"), false}};
    return m_source->GetDataPreview(column, m_source->rowAt(position), maximumCodeUnits);
}

int TableViewModel::InsertRow(QObject* row)
{
    if (!m_source || !m_source->rowList())
        return 0;
    m_source->rowList()->prepend(row);
    insertRows(0, 1);
    return 0;
}

void TableViewModel::RefreshData()
{
    // Cell texts may have changed behind the model's back. The views are told to read them again,
    // but the choice of visible rows stays as it was.
    forgetRows();
    const int rows = rowCountReal();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1),
                         {Qt::DisplayRole, ShorterFormsRole, IntegrityAlteredRole, IntegrityMarkRole});
}

void TableViewModel::UpdateRow(const int& row)
{
    if (QObject* updated = m_source ? m_source->rowAt(sourceRow(row)) : nullptr) {
        // The next match has to read the texts of this row again.
        m_rowTexts.remove(updated);
        m_judged.remove(updated);
    }
    for (int column = 1; column <= 5; ++column)
        emit dataChanged(index(row, column), index(row, column), {});
}

void TableViewModel::UpdateData(const QList<QObject*>& rows)
{
    if (!m_source || !m_source->rowList())
        return;
    resetWithRebuild([this, &rows] {
        forgetRows();
        *m_source->rowList() = rows;
        if (!m_source->sortOrders.isEmpty()) {
            // TableModel::sort toggles, so the stored order is set first. Each update then shows
            // the first column descending, instead of changing direction every time.
            m_source->sortOrders[0] = Qt::AscendingOrder;
            m_source->sort(0);
        }
    });
}

void TableViewModel::Sort(const int& column)
{
    if (!m_source)
        return;
    resetWithRebuild([this, column] { m_source->sort(column); });
}

void TableViewModel::clearData()
{
    if (!m_source || !m_source->rowList())
        return;
    resetWithRebuild([this] {
        // The rows are about to be deleted, so their addresses must not stay behind as keys.
        forgetRows();
        for (QObject* row : std::as_const(*m_source->rowList()))
            row->deleteLater();
        m_source->rowList()->clear();
    });
}

void TableViewModel::ChangeHead(const int& column, const QString& text)
{
    if (m_source)
        m_source->ChangeHead(column, text);
}

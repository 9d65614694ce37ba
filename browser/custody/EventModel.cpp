/*
 * Keeps a list of event pointers and computes the table's texts from them on request. An incoming
 * event is stripped of the marker address, moved with its file to the model's thread and prepended
 * there; discarding removes the row first and deletes the event later. A call from another thread
 * blocks until the model's thread has done the step, so that thread must run its event loop and
 * must not itself be waiting for the caller. Column widths are the other shared state: data reads
 * them and setData changes them.
 */
#include "browser/custody/EventModel.h"

#include "browser/webengine/WebEngineLayer.h"

#include "core/records/DownloadedFileNaming.h"
#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RecordTextTable.h"
#include "core/records/TimeStamp.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QMetaEnum>
#include <QThread>

namespace {

const QString EventSummarySuffix = QStringLiteral("-summary.json");

// Brings a parentless object of the calling thread to the model's thread.
bool bringToThread(QObject* object, QThread* target)
{
    if (object->thread() == target)
        return true;
    // Qt moves an object only when it has no parent, and only from the thread it lives in. An
    // object with a parent therefore passes only if it is already on the target thread.
    if (object->parent() || object->thread() != QThread::currentThread()) {
        qCritical() << "EventModel cannot move object from a foreign thread" << object;
        return false;
    }
    object->moveToThread(target);
    return object->thread() == target;
}

// Deletes an object without owner: at once on its own thread, later otherwise.
void disposeUnowned(QObject* object)
{
    if (!object || object->parent())
        return;
    // A direct delete is allowed only on the object's own thread; from elsewhere, deleteLater
    // leaves the deletion to that thread's event loop.
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        object->deleteLater();
}

// Null covers a missing file and missing file information; callers turn it into an empty text.
const HashInfo* eventHashes(const Event* event)
{
    if (!event->evidenceFile || !event->evidenceFile->fileInfo())
        return nullptr;
    return event->evidenceFile->fileInfo()->hashInfo();
}

// The event's stored type and description as the table shows them: in the
// interface language; the records keep the English.
QString eventTypeName(const Event* event)
{
    // A value that the enum does not define has no key and reaches the lookup as an empty name.
    return RecordTexts::eventType(
        QString::fromLatin1(QMetaEnum::fromType<Enums::EventType>().valueToKey(int(event->type))));
}

} // namespace

EventModel::EventModel(QObject* parent) : QAbstractTableModel(parent)
{
    // A width of -1 marks a column that setData refuses to resize.
    m_columnWidths = {{0, 170}, {1, 70}, {2, 70}, {3, -1}, {4, 350}, {5, -1}};
}

EventModel::~EventModel() = default;

Event* EventModel::CreateNew(Enums::EventType type, const QString& description, const QString& url, const QString& url2,
                             const QString& ua, const QString& ua2, const QString& pageTitle, const QString& pageTitle2,
                             EvidenceFile* evidenceFile, Enums::EvidenceType evidenceType)
{
    return CreateNew(
        new Event(type, description, url, url2, ua, ua2, pageTitle, pageTitle2, evidenceFile, evidenceType));
}

Event* EventModel::CreateNew(Event* event)
{
    if (!event)
        return nullptr;
    // The capture layer's marker page is a blank page in every record.
    for (QString* text : {&event->url, &event->url2, &event->pageTitle, &event->pageTitle2})
        *text = WebEngineLayer::withoutMarker(*text);
    QThread* modelThread = thread();
    EvidenceFile* file = event->evidenceFile;
    // The file goes first, and the event is moved only if that succeeded. After a failure the two
    // may live on different threads, so disposeRejected picks the way of deletion for each one
    // separately.
    const bool movable = (!file || bringToThread(file, modelThread)) && bringToThread(event, modelThread);
    if (!movable) {
        qCritical() << "EventModel rejected an event with invalid thread affinity";
        disposeRejected(event);
        return nullptr;
    }
    if (QThread::currentThread() == modelThread) {
        insert(event);
        return event;
    }
    // The blocking call returns after insert has run, so the event already has its row when the
    // caller gets it. On the model's own thread it would deadlock, which is why that case is
    // handled above.
    if (!QMetaObject::invokeMethod(
            this, [this, event] { insert(event); }, Qt::BlockingQueuedConnection)) {
        qCritical() << "EventModel failed to dispatch an event to the model thread";
        disposeRejected(event);
        return nullptr;
    }
    return event;
}

void EventModel::disposeRejected(Event* event)
{
    if (!event)
        return;
    // The file pointer is read and dealt with first, because the event may be gone after its own
    // disposal. An object that has a parent is left to that parent.
    EvidenceFile* file = event->evidenceFile;
    if (file && !file->parent())
        disposeUnowned(file);
    disposeUnowned(event);
}

void EventModel::insert(Event* event)
{
    // Only an object without a parent is adopted. The model then owns the event and the event its
    // file, so deleting the event deletes the file too; an event with another parent gets a row
    // but keeps its owner.
    if (!event->parent())
        event->setParent(this);
    if (event->evidenceFile && !event->evidenceFile->parent())
        event->evidenceFile->setParent(event);
    // The list may change only between the begin and end calls, or attached views lose track of
    // their rows.
    beginInsertRows(QModelIndex(), 0, 0);
    m_events.prepend(event);
    endInsertRows();
    // This comes after the prepend because the search starts at row 1 and counts on the new event
    // being row 0.
    refreshArtifactLabelForSummary(event->evidenceFile);
}

void EventModel::discardEvent(Event* event)
{
    if (!event)
        return;
    // Removing a row notifies the views, so it has to run on the model's thread.
    if (QThread::currentThread() == thread()) {
        remove(event);
        return;
    }
    if (!QMetaObject::invokeMethod(
            this, [this, event] { remove(event); }, Qt::BlockingQueuedConnection))
        qCritical() << "EventModel failed to discard an unpersisted event";
}

void EventModel::remove(Event* event)
{
    const int row = int(m_events.indexOf(event));
    // An event that is not in the list has row -1; it skips the row removal but can still be
    // deleted below.
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_events.removeAt(row);
        endRemoveRows();
    }
    // The deletion waits for the event loop, so code still running with this pointer can finish.
    // An event with a different parent only loses its row.
    if (event->parent() == this || !event->parent())
        event->deleteLater();
}

// When a summary file arrives, views are made to ask again for the name of the file it belongs to.
// For example, "a/page.pdf-summary.json" refreshes the rows whose file is "a/page.pdf".
void EventModel::refreshArtifactLabelForSummary(EvidenceFile* file)
{
    if (!file || !file->Path.endsWith(EventSummarySuffix))
        return;
    // Both paths are compared with forward slashes, since the same file may be written with either
    // separator. The conversion keeps the length, so the suffix can be chopped afterwards.
    QString base = QDir::fromNativeSeparators(file->Path);
    base.chop(EventSummarySuffix.size());
    for (int row = 1; row < m_events.size(); ++row) {
        const Event* event = m_events.at(row);
        // The loop goes on after a match, because several events may refer to the same file.
        if (event->evidenceFile && QDir::fromNativeSeparators(event->evidenceFile->Path) == base) {
            const QModelIndex cell = index(row, FileNameColumn);
            emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::ToolTipRole});
        }
    }
}

QString EventModel::displayFilePath(const EvidenceFile* file)
{
    if (!file)
        return QString();
    // The stored path is relative to the acquisition folder with the
    // separator that followed it; shown from its first folder.
    QStringView relative(file->RelativePath);
    while (relative.startsWith(QLatin1Char('/')) || relative.startsWith(QLatin1Char('\\')))
        relative = relative.sliced(1);
    // Both kinds of separator count, and the later one ends the folder part. "/docs/a/b.pdf" gives
    // "docs/a/" plus the display name; without a separator the index is -1, so left(0) adds no
    // folder.
    const qsizetype separator =
        std::max(relative.lastIndexOf(QLatin1Char('/')), relative.lastIndexOf(QLatin1Char('\\')));
    return relative.left(separator + 1).toString() +
           DownloadedFileNaming::displayNameForPath(file->Path, file->FileName());
}

// A cell has no rows or columns of its own: a table model that gave them to a
// valid parent would make views walk the rows again below every cell.
int EventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

int EventModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

QString EventModel::cellText(const Event* event, int column) const
{
    switch (column) {
    case TimeStampColumn:
        return TimeStamp::ForWindow(event->timeStamp, TimeStamp::MomentForm::Whole);
    case FileHashColumn: {
        const HashInfo* hashes = eventHashes(event);
        return hashes ? hashes->sha2_256Truncated() : QString();
    }
    case TypeColumn:
        return eventTypeName(event);
    case DescriptionColumn:
        return RecordTexts::shown(event->description);
    case FileNameColumn:
        // Evidence of type UA shows its user agent text here in place of a file path.
        return event->evidenceType == Enums::EvidenceType::UA ? event->ua : displayFilePath(event->evidenceFile);
    case UrlColumn:
        return event->custodyUrl();
    }
    return QString();
}

QVariant EventModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and must not reach the list access below.
    if (index.row() == -1)
        return 0;
    // Widths belong to columns, so each valid row gives the same answer; an unknown column gives
    // 0.
    if (role == ColumnSizeRole)
        return m_columnWidths.value(index.column(), 0);
    if (index.row() >= m_events.size())
        return QVariant();
    const Event* event = m_events.at(index.row());
    if (role == ToolTipRole) {
        switch (index.column()) {
        // The cell shows only a truncated hash, so the tooltip gives the full one.
        case FileHashColumn: {
            const HashInfo* hashes = eventHashes(event);
            return hashes ? hashes->sha2_256() : QString();
        }
        case FileNameColumn:
        case UrlColumn:
            return cellText(event, index.column());
        default:
            return QVariant();
        }
    }
    if (role == DisplayRole && index.column() >= 0 && index.column() < m_columns)
        return cellText(event, index.column());
    return QVariant();
}

// Returns a width in pixels, or -1 when there is no row to measure or the column is unknown.
int EventModel::autoFitWidth(int column) const
{
    // No row is measured here. If the column and the last one together cannot hold this width,
    // setData cuts it down.
    if (column == TimeStampColumn)
        return 1000;
    const Event* chosen = nullptr;
    QString chosenText;
    for (const Event* event : m_events) {
        QString text;
        switch (column) {
        case FileHashColumn:
            text = cellText(event, FileHashColumn);
            break;
        case TypeColumn:
            text = eventTypeName(event);
            if (!chosen || text > chosenText) {
                chosen = event;
                chosenText = text;
            }
            continue;
        case DescriptionColumn:
            text = RecordTexts::shown(event->description);
            break;
        case FileNameColumn:
            text = displayFilePath(event->evidenceFile);
            break;
        case UrlColumn:
            text = event->custodyUrl();
            break;
        default:
            return -1;
        }
        // Texts are compared by character count, so only the chosen one is measured in pixels.
        // Among equal lengths the first, from the newest event, stays.
        if (!chosen || text.size() > chosenText.size()) {
            chosen = event;
            chosenText = text;
        }
    }
    if (!chosen)
        return -1;
    return QFontMetrics(QFont(QStringLiteral("times"), 11)).horizontalAdvance(chosenText);
}

bool EventModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != ColumnSizeRole)
        return false;
    // A value that is not a number becomes 0 and is then raised to the minimum width.
    int requested = value.toInt();
    const int column = index.column();
    if (requested == -1) {
        requested = autoFitWidth(column);
        if (requested == -1)
            return true; // nothing to measure
    }
    const int stored = m_columnWidths[column];
    if (stored == -1)
        return true;
    const int width = std::max(requested, m_minimumColumnWidth);
    const int last = m_columns - 1;
    const int storedLast = m_columnWidths[last];
    // The two columns keep their sum. With 170 here and 299 in the last column, a request for 200
    // leaves 269 for the last. A request for 430 would leave 39, below the minimum of 50, so the
    // last gets 50 and this column 419.
    const int rest = stored + storedLast - width;
    if (rest < m_minimumColumnWidth) {
        m_columnWidths[last] = m_minimumColumnWidth;
        m_columnWidths[column] = stored + storedLast - m_minimumColumnWidth;
    } else {
        m_columnWidths[last] = rest;
        m_columnWidths[column] = width;
    }
    return true;
}

QVariant EventModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != DisplayRole || section < 0 || section > 5)
        return QVariant();
    switch (section) {
    case TimeStampColumn:
        return tr("TimeStamp");
    case FileHashColumn:
        return tr("FileHash");
    case TypeColumn:
        return tr("Type");
    case DescriptionColumn:
        return tr("Description");
    case FileNameColumn:
        return tr("FileName");
    // The range check above leaves only UrlColumn for this case.
    default:
        return tr("URL");
    }
}

bool EventModel::insertRows(int, int, const QModelIndex&)
{
    return false;
}

QHash<int, QByteArray> EventModel::roleNames() const
{
    // QML delegates reach the values by these names, so renaming one means changing the QML that
    // uses it.
    return {{DisplayRole, "display"}, {ToolTipRole, "tooltip"}, {ColumnSizeRole, "colSize"}};
}

#include "browser/custody/EventModel.h"

#include "core/records/Event.h"
#include "core/records/EvidenceFile.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"

#include <QDir>
#include <QMetaEnum>
#include <QThread>

namespace {

const QString SummarySuffix = QStringLiteral("-summary.json");

// Brings a parentless object of the calling thread to the model's thread.
bool bringToThread(QObject* object, QThread* target)
{
    if (object->thread() == target)
        return true;
    if (object->parent() || object->thread() != QThread::currentThread()) {
        qCritical() << "EventModel cannot move object from a foreign thread" << object;
        return false;
    }
    object->moveToThread(target);
    return object->thread() == target;
}

void disposeUnowned(QObject* object)
{
    if (!object || object->parent())
        return;
    if (object->thread() == QThread::currentThread())
        delete object;
    else
        object->deleteLater();
}

} // namespace

EventModel::EventModel(QObject* parent) : QAbstractTableModel(parent) {}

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
    QThread* modelThread = thread();
    EvidenceFile* file = event->evidenceFile;
    const bool movable = (!file || bringToThread(file, modelThread)) && bringToThread(event, modelThread);
    if (!movable) {
        qCritical() << "EventModel rejected an event with invalid thread affinity";
        // A file held by the event goes with it only when nothing else owns it.
        if (file && !file->parent())
            disposeUnowned(file);
        disposeUnowned(event);
        return nullptr;
    }
    if (QThread::currentThread() == modelThread) {
        insert(event);
        return event;
    }
    if (!QMetaObject::invokeMethod(
            this, [this, event] { insert(event); }, Qt::BlockingQueuedConnection)) {
        qCritical() << "EventModel failed to dispatch an event to the model thread";
        if (file && !file->parent())
            file->deleteLater();
        if (!event->parent())
            event->deleteLater();
        return nullptr;
    }
    return event;
}

void EventModel::insert(Event* event)
{
    if (!event->parent())
        event->setParent(this);
    if (event->evidenceFile && !event->evidenceFile->parent())
        event->evidenceFile->setParent(event);
    beginInsertRows(QModelIndex(), 0, 0);
    m_events.prepend(event);
    endInsertRows();
    refreshArtifactLabelForSummary(event->evidenceFile);
}

void EventModel::discardEvent(Event* event)
{
    if (!event)
        return;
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
    if (row >= 0) {
        beginRemoveRows(QModelIndex(), row, row);
        m_events.removeAt(row);
        endRemoveRows();
    }
    if (event->parent() == this || !event->parent())
        event->deleteLater();
}

void EventModel::refreshArtifactLabelForSummary(EvidenceFile* file)
{
    if (!file || !file->Path.endsWith(SummarySuffix))
        return;
    QString base = QDir::fromNativeSeparators(file->Path);
    base.chop(SummarySuffix.size());
    for (int row = 1; row < m_events.size(); ++row) {
        const Event* event = m_events.at(row);
        if (event->evidenceFile && QDir::fromNativeSeparators(event->evidenceFile->Path) == base) {
            const QModelIndex cell = index(row, FileNameColumn);
            emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::ToolTipRole});
        }
    }
}

int EventModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_events.size());
}

int EventModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 6;
}

QVariant EventModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_events.size())
        return {};
    if (role == ColumnSizeRole)
        return index.column() == DescriptionColumn ? 3 : 1;
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Event* event = m_events.at(index.row());
    switch (index.column()) {
    case TimeStampColumn:
        return event->timeStampGUI;
    case FileHashColumn:
        if (event->evidenceFile && event->evidenceFile->fileInfo() && event->evidenceFile->fileInfo()->hashInfo())
            return event->evidenceFile->fileInfo()->hashInfo()->sha2_256();
        return QString();
    case TypeColumn:
        return QString::fromLatin1(QMetaEnum::fromType<Enums::EventType>().valueToKey(int(event->type)));
    case DescriptionColumn:
        return event->description;
    case FileNameColumn:
        return event->evidenceFile ? event->evidenceFile->RelativePath : QString();
    case UrlColumn:
        return event->url;
    }
    return {};
}

QVariant EventModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const names[] = {"TimeStamp", "FileHash", "Type", "Description", "FileName", "URL"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > 5)
        return {};
    return QString::fromLatin1(names[section]);
}

QHash<int, QByteArray> EventModel::roleNames() const
{
    return {{Qt::DisplayRole, "display"}, {Qt::ToolTipRole, "tooltip"}, {ColumnSizeRole, "colSize"}};
}

#pragma once

#include "core/records/Enums.h"

#include <QAbstractTableModel>
#include <QList>

class Event;
class EvidenceFile;

// The chain-of-custody events of a session, newest first (row 0 is the latest).
// Events are adopted on the model's thread; callers on other threads wait until
// the row exists or is gone.
class EventModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { TimeStampColumn, FileHashColumn, TypeColumn, DescriptionColumn, FileNameColumn, UrlColumn };
    enum Role { ColumnSizeRole = Qt::UserRole + 1 };

    explicit EventModel(QObject* parent = nullptr);
    ~EventModel() override;

    // The event, now a row of the model, or null when it was refused (and deleted).
    Event* CreateNew(Event* event);
    Event* CreateNew(Enums::EventType type, const QString& description, const QString& url, const QString& url2,
                     const QString& ua, const QString& ua2, const QString& pageTitle, const QString& pageTitle2,
                     EvidenceFile* evidenceFile, Enums::EvidenceType evidenceType);
    void discardEvent(Event* event);
    void refreshArtifactLabelForSummary(EvidenceFile* file);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Event* eventAt(int row) const { return m_events.value(row); }

private:
    void insert(Event* event);
    void remove(Event* event);

    QList<Event*> m_events;
};

#pragma once

#include "core/records/Enums.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QtQml/qqmlregistration.h>

class Event;
class EvidenceFile;

// The chain-of-custody events of a session, newest first (row 0 is the latest),
// as a six-column table; their stored type and description are shown in the
// interface language (RecordTexts). Events are adopted on the model's thread; callers on
// other threads wait until the row exists or is gone. The table view reads and
// sets its column widths through the colSize role of row 0.
class EventModel : public QAbstractTableModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Column { TimeStampColumn, FileHashColumn, TypeColumn, DescriptionColumn, FileNameColumn, UrlColumn };
    enum Role { DisplayRole = Qt::DisplayRole, ToolTipRole = Qt::ToolTipRole, ColumnSizeRole = Qt::SizeHintRole };

    explicit EventModel(QObject* parent = nullptr);
    ~EventModel() override;

    // The event, now a row of the model, or null when it was refused (and deleted).
    // The capture layer's marker address of a new page is recorded as "about:blank".
    Event* CreateNew(Event* event);
    Event* CreateNew(Enums::EventType type, const QString& description, const QString& url, const QString& url2,
                     const QString& ua, const QString& ua2, const QString& pageTitle, const QString& pageTitle2,
                     EvidenceFile* evidenceFile, Enums::EvidenceType evidenceType);
    void discardEvent(Event* event);
    void refreshArtifactLabelForSummary(EvidenceFile* file);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Sets a column width (colSize role only); -1 fits the column to its widest
    // row. The last column takes up the difference and keeps the minimum width.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Rows come only from events: inserting empty rows is refused.
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    QHash<int, QByteArray> roleNames() const override;

    Event* eventAt(int row) const { return m_events.value(row); }

    // The file's path relative to the acquisition folder, its name replaced by
    // the display name of a download.
    static QString displayFilePath(const EvidenceFile* file);

private:
    void insert(Event* event);
    void remove(Event* event);
    static void disposeRejected(Event* event);
    int autoFitWidth(int column) const;
    QString cellText(const Event* event, int column) const;

    QList<Event*> m_events;
    QMap<int, int> m_columnWidths;
    int m_columns = 6;
    int m_minimumColumnWidth = 50;
};

#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QVariantMap>

class AcquisitionTimelineModel;

// The events of one marker of the acquisition timeline as the rows of its
// table: the cluster's rows of the timeline model, each field read from that
// model only when a view asks for it, under the timeline model's role names.
// A cluster laid out before the timeline was last opened or closed has no rows;
// so has every cluster once the timeline resets. Interface thread.
class AcquisitionTimelineClusterModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QObject* timeline READ timeline WRITE setTimeline NOTIFY timelineChanged)
    Q_PROPERTY(QVariantMap cluster READ cluster WRITE setCluster NOTIFY clusterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit AcquisitionTimelineClusterModel(QObject* parent = nullptr);

    static void registerQmlType();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The summary of the event in that row, as the timeline model's get gives
    // it; empty outside the rows.
    Q_INVOKABLE QVariantMap get(int row) const;

    QObject* timeline() const;
    // Any other object than an acquisition timeline model is taken as none.
    void setTimeline(QObject* timeline);
    QVariantMap cluster() const { return m_cluster; }
    void setCluster(const QVariantMap& cluster);
    int count() const { return int(m_rows.size()); }

signals:
    void timelineChanged();
    void clusterChanged();
    void countChanged();

private:
    void reload();
    void clear();
    bool holds(int row) const;

    QPointer<AcquisitionTimelineModel> m_timeline;
    QVariantMap m_cluster;
    QList<int> m_rows;
    // The timeline's generation that the rows belong to.
    quint64 m_generation = 0;
};

/*
 * Presents a chosen subset of the timeline model's rows as a list of its own. It stores only row
 * numbers, and data and get pass each read on to the timeline. Those numbers mean something only
 * for the generation they were taken from, so holds checks the generation before a read. A new
 * timeline, a new cluster or a timeline reset leads to reload, which fetches the numbers and the
 * generation together.
 */
#include "browser/review/AcquisitionTimelineClusterModel.h"

#include "browser/review/AcquisitionTimelineModel.h"

#include <QQmlEngine>

AcquisitionTimelineClusterModel::AcquisitionTimelineClusterModel(QObject* parent) : QAbstractListModel(parent) {}

void AcquisitionTimelineClusterModel::registerQmlType()
{
    qmlRegisterType<AcquisitionTimelineClusterModel>("Quorvex.Review", 1, 0, "AcquisitionTimelineClusterModel");
}

int AcquisitionTimelineClusterModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

// With 3 rows, 0 to 2 pass and 3 fails; even row 0 fails when the timeline is gone or its
// generation has moved on.
bool AcquisitionTimelineClusterModel::holds(int row) const
{
    return row >= 0 && row < m_rows.size() && m_timeline && m_timeline->generation() == m_generation;
}

QVariant AcquisitionTimelineClusterModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || !holds(index.row()))
        return {};
    return m_timeline->data(m_timeline->index(m_rows.at(index.row())), role);
}

QHash<int, QByteArray> AcquisitionTimelineClusterModel::roleNames() const
{
    return AcquisitionTimelineModel::summaryRoleNames();
}

QVariantMap AcquisitionTimelineClusterModel::get(int row) const
{
    return holds(row) ? m_timeline->get(m_rows.at(row)) : QVariantMap();
}

QObject* AcquisitionTimelineClusterModel::timeline() const
{
    return m_timeline.data();
}

void AcquisitionTimelineClusterModel::setTimeline(QObject* timeline)
{
    auto* model = qobject_cast<AcquisitionTimelineModel*>(timeline);
    if (model == m_timeline)
        return;
    // The old timeline's signals are cut first, so its later resets cannot clear or reload rows
    // taken from the new one.
    if (m_timeline)
        disconnect(m_timeline, nullptr, this, nullptr);
    m_timeline = model;
    if (model) {
        // No view reads a row while the timeline changes its rows.
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &AcquisitionTimelineClusterModel::clear);
        connect(model, &QAbstractItemModel::modelReset, this, &AcquisitionTimelineClusterModel::reload);
        // The rows go with their model.
        connect(model, &QObject::destroyed, this, &AcquisitionTimelineClusterModel::reload);
    }
    reload();
    emit timelineChanged();
}

void AcquisitionTimelineClusterModel::setCluster(const QVariantMap& cluster)
{
    m_cluster = cluster;
    reload();
    emit clusterChanged();
}

// This also serves the timeline's destruction: the QPointer is already null when destroyed is
// emitted, so the rows become empty and the generation 0.
void AcquisitionTimelineClusterModel::reload()
{
    // The old count is kept because views are always reset here, while countChanged is sent only
    // for a real change, such as 3 to 5.
    const int before = count();
    beginResetModel();
    m_rows = m_timeline ? m_timeline->clusterRows(m_cluster) : QList<int>();
    m_generation = m_timeline ? m_timeline->generation() : 0;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

void AcquisitionTimelineClusterModel::clear()
{
    // With no rows there is nothing a view could read wrongly, so no reset is announced.
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
    emit countChanged();
}

// The markers of the timeline view, laid out on the model's worker: the events
// of the visible window and the enabled sources, grouped by equal time and
// merged while a group's marker would overlap the one before it.

#include "browser/review/AcquisitionTimelineModel.h"

#include <QPointer>
#include <QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

using SummaryRow = AcquisitionTimelineModel::SummaryRow;

// Measured from a new group to the last group of the open marker, not to its middle, so a chain of
// close groups stays one marker however wide it grows. A gap of exactly 52 starts a new marker.
constexpr double ClusterDistancePx = 52;

struct Entry
{
    // The row is an index into the full list of rows, not into the visible window, so clusterRows
    // can check it against the model's list later.
    qint64 time = 0;
    int row = 0;
};

struct Cluster
{
    qint64 startTime = 0;
    qint64 endTime = 0;
    double firstPixel = 0;
    double lastPixel = 0;
    double pixelX = 0;
    QVariantList rows;
};

// Needs at least one row in the cluster, since the first and last are read unchecked. The id is
// built from times, stable ids and the count, not from pixels, so resizing the axis alone keeps
// the id of a marker whose members stay the same.
QVariantMap clusterMap(const Cluster& cluster, const QList<SummaryRow>& rows, quint64 generation)
{
    const SummaryRow& first = rows.at(cluster.rows.constFirst().toInt());
    const SummaryRow& last = rows.at(cluster.rows.constLast().toInt());
    const QString id = QStringLiteral("%1:%2:%3:%4:%5")
                           .arg(cluster.startTime)
                           .arg(cluster.endTime)
                           .arg(first.stableId, last.stableId)
                           .arg(cluster.rows.size());
    // Times and the generation travel as doubles, which hold whole numbers exactly up to 2^53;
    // clusterRows casts the generation back to compare it.
    return {{QStringLiteral("startTime"), double(cluster.startTime)},
            {QStringLiteral("endTime"), double(cluster.endTime)},
            {QStringLiteral("firstPixel"), cluster.firstPixel},
            {QStringLiteral("lastPixel"), cluster.lastPixel},
            {QStringLiteral("pixelX"), cluster.pixelX},
            {QStringLiteral("exactTimestamp"), cluster.startTime == cluster.endTime},
            {QStringLiteral("clusterId"), id},
            {QStringLiteral("count"), int(cluster.rows.size())},
            {QStringLiteral("rows"), cluster.rows},
            {QStringLiteral("generation"), double(generation)},
            {QStringLiteral("firstEvent"), AcquisitionTimelineModel::summaryMap(first)}};
}

} // namespace

// The rows must be sorted by time, because the window is found by binary search. It works only on
// its arguments, as it runs on a worker while the model may change.
QVariantList AcquisitionTimelineModel::layoutClusters(const QList<SummaryRow>& rows, quint64 generation,
                                                      double visibleStartMs, double visibleEndMs, double axisWidth,
                                                      const std::array<bool, 4>& sources, int& eventsInView)
{
    eventsInView = 0;
    // The span is at least 1, so an empty window does not divide by zero. With a window from 1000
    // to 3000 and a width of 800, the time 1500 lands at 500 / 2000 * 800 = 200.
    const double span = std::max(1.0, visibleEndMs - visibleStartMs);
    const auto pixelOf = [&](qint64 time) {
        return std::clamp((double(time) - visibleStartMs) / span * axisWidth, 0.0, axisWidth);
    };
    const auto first = std::lower_bound(rows.cbegin(), rows.cend(), visibleStartMs,
                                        [](const SummaryRow& row, double time) { return row.timestampUtcMs < time; });
    // Both ends of the window are inclusive. Searching on from the first hit makes a reversed
    // window an empty range instead of a negative one.
    const auto end = std::upper_bound(first, rows.cend(), visibleEndMs,
                                      [](double time, const SummaryRow& row) { return time < row.timestampUtcMs; });
    std::vector<Entry> entries;
    entries.reserve(std::size_t(end - first));
    for (auto it = first; it != end; ++it) {
        if (sources[std::size_t(it->kind)])
            entries.push_back({it->timestampUtcMs, int(it - rows.cbegin())});
    }
    // Events of one time in the locale's order of their stable ids.
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t j = i + 1;
        while (j < entries.size() && entries[j].time == entries[i].time)
            ++j;
        // Equal times are already adjacent here. The stable sort leaves ids that compare as equal
        // in the order of the rows.
        if (j - i > 1)
            std::stable_sort(entries.begin() + qsizetype(i), entries.begin() + qsizetype(j),
                             [&rows](const Entry& a, const Entry& b) {
                                 return QString::localeAwareCompare(rows.at(a.row).stableId, rows.at(b.row).stableId) <
                                        0;
                             });
        i = j;
    }
    // Counts the events left after the source filter, not the markers.
    eventsInView = int(entries.size());

    QVariantList clusters;
    Cluster latest;
    bool open = false;
    for (std::size_t i = 0; i < entries.size();) {
        // One group: the events of one time.
        const qint64 time = entries[i].time;
        const double pixel = pixelOf(time);
        // Groups at pixels 100, 140, 180 and 240 give two markers: the steps of 40 merge the first
        // three into 100 to 180 with the middle at 140, and the step of 60 opens the next.
        if (open && pixel - latest.lastPixel < ClusterDistancePx) {
            latest.endTime = time;
            latest.lastPixel = pixel;
            latest.pixelX = (latest.firstPixel + latest.lastPixel) / 2;
        } else {
            if (open)
                clusters.append(clusterMap(latest, rows, generation));
            latest = Cluster{time, time, pixel, pixel, pixel, {}};
            open = true;
        }
        // This loop is what moves the outer one on; it takes at least one entry, so no marker is
        // closed without rows.
        for (; i < entries.size() && entries[i].time == time; ++i)
            latest.rows.append(entries[i].row);
    }
    // The last marker has no follower to close it; with no entries there is none.
    if (open)
        clusters.append(clusterMap(latest, rows, generation));
    return clusters;
}

// Returns the request number at once, and layoutReady brings the markers later under the same
// number. A new request does not cancel an older one, and two workers may finish out of order, so
// a receiver has to compare numbers.
int AcquisitionTimelineModel::requestLayout(double visibleStartMs, double visibleEndMs, double axisWidth,
                                            const QStringList& sources)
{
    const int request = ++m_layoutRequest;
    std::array<bool, 4> kinds{};
    // Unknown names are ignored, and an empty list gives no markers rather than those of all
    // sources.
    for (const QString& source : sources) {
        if (source == QLatin1String("cookie"))
            kinds[std::size_t(SourceKind::Cookie)] = true;
        else if (source == QLatin1String("certificate"))
            kinds[std::size_t(SourceKind::Certificate)] = true;
        else if (source == QLatin1String("evidence"))
            kinds[std::size_t(SourceKind::Evidence)] = true;
        else if (source == QLatin1String("video"))
            kinds[std::size_t(SourceKind::Video)] = true;
    }
    // The worker lays out its own share of the rows; the answer is dropped when
    // the model is gone.
    QPointer<AcquisitionTimelineModel> model(this);
    (void)QtConcurrent::run(&m_workers, [model, request, rows = m_rows, generation = m_generation, visibleStartMs,
                                         visibleEndMs, axisWidth, kinds] {
        int eventsInView = 0;
        QVariantList clusters =
            layoutClusters(rows, generation, visibleStartMs, visibleEndMs, axisWidth, kinds, eventsInView);
        if (!model)
            return;
        // The signal has to be emitted on the model's thread; the queued call runs there and is
        // discarded if the model is destroyed first.
        QMetaObject::invokeMethod(
            model.data(),
            [model, request, clusters = std::move(clusters), eventsInView] {
                if (model)
                    emit model->layoutReady(request, clusters, eventsInView);
            },
            Qt::QueuedConnection);
    });
    return request;
}

// Row numbers only mean something for the list they were taken from. Both open and close raise the
// generation, so a marker kept from before gives an empty list instead of unrelated events.
QList<int> AcquisitionTimelineModel::clusterRows(const QVariantMap& cluster) const
{
    QList<int> rows;
    if (quint64(cluster.value(QStringLiteral("generation")).toDouble()) != m_generation)
        return rows;
    const QVariantList listed = cluster.value(QStringLiteral("rows")).toList();
    rows.reserve(listed.size());
    for (const QVariant& value : listed) {
        bool ok = false;
        const int row = value.toInt(&ok);
        if (ok && row >= 0 && row < m_rows.size())
            rows.append(row);
    }
    return rows;
}

// Gives -1 for an unknown id or a model without an index.
int AcquisitionTimelineModel::rowOf(const QString& stableId) const
{
    return findRow(stableId).value_or(-1);
}

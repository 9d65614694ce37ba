/*
 * Loads the events of an evidence, a cookie and a certificate database, together with video rows,
 * into one list and serves it to views as model roles, maps and lookups. The evidence database is
 * required, while a failure of another source is only noted in its state. The list is kept sorted
 * by time, which the range search, the range limits and the marker layout rely on. Opening starts
 * by closing, and both raise a generation number that tells markers of an older list apart. The
 * index of stable ids is built on a worker after the rows are in place and collected by the first
 * lookup.
 */
#include "browser/review/AcquisitionTimelineModel.h"

#include "browser/review/AcquisitionTimelineReader.h"
#include "browser/review/AcquisitionTimelineText.h"
#include "core/records/RecordTextTable.h"
#include "core/util/DisplayText.h"

#include <QThreadPool>
#include <QtConcurrentRun>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

const QStringList AcquisitionTimelineModel::EvidenceTypes{QStringLiteral("SCREENSHOT"),
                                                          QStringLiteral("REGIONSHOT"),
                                                          QStringLiteral("PAGESHOT"),
                                                          QStringLiteral("PAGESOURCE"),
                                                          QStringLiteral("VIDEO"),
                                                          QStringLiteral("FILEDOWNLOAD"),
                                                          QStringLiteral("AUTOSCROLLPAGESOURCE"),
                                                          QStringLiteral("AUTOSCROLLPAGESHOT"),
                                                          QStringLiteral("AUTOSCROLLPAGESOURCEPAGESHOT"),
                                                          QStringLiteral("DIVAUTOSCROLLPAGESOURCE"),
                                                          QStringLiteral("DIVAUTOSCROLLPAGESHOT"),
                                                          QStringLiteral("DIVAUTOSCROLLPAGESOURCEPAGESHOT"),
                                                          QStringLiteral("WHOIS"),
                                                          QStringLiteral("ROBOTS"),
                                                          QStringLiteral("SITEMAP"),
                                                          QStringLiteral("FILEDOWNLOADASPARTOFEVIDENCE"),
                                                          QStringLiteral("MAIL")};

namespace {

// Orders by time, then kind, then by the numbers that tell rows of one kind apart: the row id for
// evidence, the event id for video, and run and sequence for the others. Sorting and merging must
// use this same order, or the merged list would not be sorted.
bool timelineRowLess(const AcquisitionTimelineModel::SummaryRow& a, const AcquisitionTimelineModel::SummaryRow& b)
{
    if (a.timestampUtcMs != b.timestampUtcMs)
        return a.timestampUtcMs < b.timestampUtcMs;
    // The kinds are numbered in the order of their source names.
    if (a.kind != b.kind)
        return a.kind < b.kind;
    switch (a.kind) {
    case AcquisitionTimelineModel::SourceKind::Evidence:
        return a.evidenceRowId < b.evidenceRowId;
    case AcquisitionTimelineModel::SourceKind::Video:
        return a.cocEventId < b.cocEventId;
    default:
        if (a.runId != b.runId)
            return a.runId < b.runId;
        return a.sequence < b.sequence;
    }
}

// The rows of all sources in one order. Each source reads its rows mostly in
// time order already: a source is sorted alone only when it is out of order, and
// the sorted sources are merged; the order is that of one sort of all rows.
QList<AcquisitionTimelineModel::SummaryRow>
timelineMerged(std::vector<QList<AcquisitionTimelineModel::SummaryRow>>& sources)
{
    qsizetype total = 0;
    std::vector<AcquisitionTimelineModel::SummaryRow*> next;
    std::vector<AcquisitionTimelineModel::SummaryRow*> ends;
    // The cursors point into the lists' own buffers, so they are taken after sorting, and the
    // lists must not change until the merge is done.
    for (QList<AcquisitionTimelineModel::SummaryRow>& source : sources) {
        if (!std::is_sorted(source.begin(), source.end(), timelineRowLess))
            std::sort(source.begin(), source.end(), timelineRowLess);
        total += source.size();
        next.push_back(source.data());
        ends.push_back(source.data() + source.size());
    }
    QList<AcquisitionTimelineModel::SummaryRow> rows;
    rows.reserve(total);
    for (;;) {
        // The value next.size() stands for no candidate yet, and after the scan for all sources
        // used up. With times 10, 40 in one source and 20, 30 in another, the rounds pick 10, 20,
        // 30, 40. On a tie the earlier source wins.
        std::size_t best = next.size();
        for (std::size_t i = 0; i < next.size(); ++i) {
            if (next[i] != ends[i] && (best == next.size() || timelineRowLess(*next[i], *next[best])))
                best = i;
        }
        if (best == next.size())
            break;
        // Rows are moved out, so the source lists hold only emptied rows afterwards and the caller
        // clears them.
        rows.append(std::move(*next[best]++));
    }
    return rows;
}

QVariantMap timelineSourceMap(const AcquisitionTimelineModel::SourceState& state)
{
    return {{QStringLiteral("available"), state.available},
            {QStringLiteral("count"), state.count},
            {QStringLiteral("path"), state.path},
            {QStringLiteral("error"), state.error}};
}

// A source that failed counts as set too, as its path or error is shown in the coverage; close
// uses this to decide whether the coverage changes.
bool timelineSourceSet(const AcquisitionTimelineModel::SourceState& state)
{
    return state.available || !state.error.isEmpty() || !state.path.isEmpty();
}

} // namespace

AcquisitionTimelineModel::AcquisitionTimelineModel(QObject* parent) : QAbstractListModel(parent)
{
    // Layouts and the build of the id index share these two threads, so an index build may have to
    // wait behind two running layouts.
    m_workers.setMaxThreadCount(2);
}

// Unlike close, this emits no signals and leaves the rows to the members' own destruction.
AcquisitionTimelineModel::~AcquisitionTimelineModel()
{
    closeConnections();
}

// A list has no children, so any valid parent has zero rows.
int AcquisitionTimelineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

// Most roles return the stored field; the title, the secondary text and the subtype text are built
// on each call by the same helpers summaryMap uses, so both show the same words.
QVariant AcquisitionTimelineModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const SummaryRow& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case TitleRole:
        return titleText(row);
    case StableIdRole:
        return row.stableId;
    case SourceRole:
        return row.source;
    case TimestampUtcMsRole:
        return row.timestampUtcMs;
    case TimestampUtcRole:
        return row.timestampUtc;
    case SubtypeRole:
        return row.subtype;
    case SecondaryRole:
        return secondaryText(row);
    case DomainOrHostRole:
        return row.domainOrHost;
    case ProfileRole:
        return row.profile;
    case IconKeyRole:
        return row.iconKey;
    case RunIdRole:
        return row.runId;
    case SequenceRole:
        return row.sequence;
    case EvidenceRowIdRole:
        return row.evidenceRowId;
    case CocEventIdRole:
        return row.cocEventId;
    case SubtypeTextRole:
        return subtypeText(row);
    default:
        return {};
    }
}

// Any video boundary other than Started reads as ended. Only evidence subtypes are put through the
// display text; the rest are shown as stored.
QString AcquisitionTimelineModel::subtypeText(const SummaryRow& row)
{
    if (row.kind == SourceKind::Video)
        return row.boundary == VideoBoundary::Started ? tr("STARTED") : tr("ENDED");
    return row.source.compare(QLatin1String("evidence"), Qt::CaseInsensitive) == 0
               ? DisplayText::evidenceType(row.subtype)
               : row.subtype;
}

QString AcquisitionTimelineModel::titleText(const SummaryRow& row)
{
    switch (row.kind) {
    case SourceKind::Video:
        return RecordTexts::shown(row.title);
    case SourceKind::Evidence:
        // The stored description as the custody shows it, or the stored type
        // that stands for a row without one.
        return row.title == row.subtype ? DisplayText::evidenceType(row.subtype) : RecordTexts::shown(row.title);
    default:
        return row.title;
    }
}

// A video row shows its custody number here, and its stored secondary text is not used.
QString AcquisitionTimelineModel::secondaryText(const SummaryRow& row)
{
    return row.kind == SourceKind::Video ? tr("Chain of custody #%1").arg(row.cocEventId) : row.secondary;
}

QHash<int, QByteArray> AcquisitionTimelineModel::roleNames() const
{
    return summaryRoleNames();
}

// The names are the same as the keys of summaryMap, so a delegate and a map can be read alike. A
// new role needs an entry here, in data and in summaryMap.
QHash<int, QByteArray> AcquisitionTimelineModel::summaryRoleNames()
{
    return {{StableIdRole, "stableId"},
            {SourceRole, "source"},
            {TimestampUtcMsRole, "timestampUtcMs"},
            {TimestampUtcRole, "timestampUtc"},
            {SubtypeRole, "subtype"},
            {TitleRole, "title"},
            {SecondaryRole, "secondary"},
            {DomainOrHostRole, "domainOrHost"},
            {ProfileRole, "profile"},
            {IconKeyRole, "iconKey"},
            {RunIdRole, "runId"},
            {SequenceRole, "sequence"},
            {EvidenceRowIdRole, "evidenceRowId"},
            {CocEventIdRole, "cocEventId"},
            {SubtypeTextRole, "subtypeText"}};
}

// Reads nothing but the row it is given, because the marker layout calls it on a worker thread for
// the first event of each marker.
QVariantMap AcquisitionTimelineModel::summaryMap(const SummaryRow& row)
{
    return {{QStringLiteral("stableId"), row.stableId},
            {QStringLiteral("source"), row.source},
            {QStringLiteral("timestampUtcMs"), row.timestampUtcMs},
            {QStringLiteral("timestampUtc"), row.timestampUtc},
            {QStringLiteral("subtype"), row.subtype},
            {QStringLiteral("subtypeText"), subtypeText(row)},
            {QStringLiteral("title"), titleText(row)},
            {QStringLiteral("secondary"), secondaryText(row)},
            {QStringLiteral("domainOrHost"), row.domainOrHost},
            {QStringLiteral("profile"), row.profile},
            {QStringLiteral("iconKey"), row.iconKey},
            {QStringLiteral("runId"), row.runId},
            {QStringLiteral("sequence"), row.sequence},
            {QStringLiteral("evidenceRowId"), row.evidenceRowId},
            {QStringLiteral("cocEventId"), row.cocEventId}};
}

// Gives an empty map for a row outside the list.
QVariantMap AcquisitionTimelineModel::get(int row) const
{
    if (row < 0 || row >= m_rows.size())
        return {};
    return summaryMap(m_rows.at(row));
}

// The first lookup after open waits here if the worker is still building the index. Taking the
// result leaves the future invalid, so it is taken once and kept for later lookups. Without a
// build there is no index and nothing is found.
std::optional<int> AcquisitionTimelineModel::findRow(const QString& stableId) const
{
    if (!m_stableIdIndex && m_stableIdIndexBuild.isValid())
        m_stableIdIndex = m_stableIdIndexBuild.takeResult();
    if (!m_stableIdIndex)
        return std::nullopt;
    const auto found = m_stableIdIndex->constFind(stableId);
    if (found == m_stableIdIndex->cend() || *found < 0 || *found >= m_rows.size())
        return std::nullopt;
    return *found;
}

QVariantMap AcquisitionTimelineModel::sourceCoverage() const
{
    return {{QStringLiteral("evidence"), timelineSourceMap(m_evidenceState)},
            {QStringLiteral("cookie"), timelineSourceMap(m_cookieState)},
            {QStringLiteral("certificate"), timelineSourceMap(m_certificateState)},
            {QStringLiteral("video"), timelineSourceMap(m_videoState)}};
}

// Both ends are inclusive: with rows at 10, 20, 20 and 30, a range from 20 to 20 gives the two in
// the middle. A reversed range gives an empty list.
QVariantList AcquisitionTimelineModel::eventsInRange(qint64 startUtcMs, qint64 endUtcMs) const
{
    if (endUtcMs < startUtcMs)
        return {};
    const auto first = std::lower_bound(m_rows.cbegin(), m_rows.cend(), startUtcMs,
                                        [](const SummaryRow& row, qint64 time) { return row.timestampUtcMs < time; });
    const auto last = std::upper_bound(first, m_rows.cend(), endUtcMs,
                                       [](qint64 time, const SummaryRow& row) { return time < row.timestampUtcMs; });
    QVariantList events;
    events.reserve(last - first);
    for (auto it = first; it != last; ++it)
        events.append(summaryMap(*it));
    return events;
}

void AcquisitionTimelineModel::rebuildStableIdIndex()
{
    // The worker reads its own share of the rows, which later changes of the
    // model's list leave untouched.
    m_stableIdIndex.reset();
    // Has to run after m_rows is replaced, as the list is captured at this point. If two rows
    // share a stable id, the later row wins, since insert overwrites.
    m_stableIdIndexBuild = QtConcurrent::run(&m_workers, [rows = m_rows] {
        QHash<QString, int> index;
        index.reserve(rows.size());
        for (int i = 0; i < rows.size(); ++i)
            index.insert(rows.at(i).stableId, i);
        return index;
    });
}

// Returns false only when the evidence file cannot be opened or read. The old content is already
// gone by then, so a failed open leaves an empty, unavailable model whose error and paths can
// still be shown.
bool AcquisitionTimelineModel::open(const QString& evidenceDbPath, const QString& cookieDbPath,
                                    const QString& certificateDbPath)
{
    close();
    ++m_generation;
    m_evidenceState.path = AcquisitionTimelineText::absolutePath(evidenceDbPath);
    m_cookieState.path = AcquisitionTimelineText::absolutePath(cookieDbPath);
    m_certificateState.path = AcquisitionTimelineText::absolutePath(certificateDbPath);
    m_videoState.path = m_evidenceState.path;

    std::vector<QList<SummaryRow>> sources;
    QString error;
    // Also closes cookie and certificate connections that were opened before the evidence turned
    // out unreadable. It returns false so that open can return its result directly.
    const auto failEvidence = [this](const QString& message) {
        m_error = message;
        m_evidenceState.error = message;
        closeConnections();
        emit errorChanged();
        emit sourceCoverageChanged();
        return false;
    };
    if (!openSqliteReadOnly(m_evidenceState.path, QStringLiteral("AcquisitionTimeline-Evidence"), m_evidenceDatabase,
                            m_evidenceConnectionName, error))
        return failEvidence(error);
    QString cookieError;
    QString certificateError;
    const bool cookieOpened = openSqliteReadOnly(m_cookieState.path, QStringLiteral("AcquisitionTimeline-Cookie"),
                                                 m_cookieDatabase, m_cookieConnectionName, cookieError);
    const bool certificateOpened =
        openSqliteReadOnly(m_certificateState.path, QStringLiteral("AcquisitionTimeline-Certificate"),
                           m_certificateDatabase, m_certificateConnectionName, certificateError);

    // Each file is checked and read on a connection and a thread of its own.
    using namespace AcquisitionTimelineReader;
    // A Qt database connection may only be used in the thread that created it, so the readers are
    // given paths and not the connections opened above.
    QThreadPool readers;
    readers.setMaxThreadCount(2);
    QFuture<SourceRead> cookieRead;
    QFuture<SourceRead> certificateRead;
    if (cookieOpened)
        cookieRead = QtConcurrent::run(&readers, readCookies, m_cookieState.path);
    if (certificateOpened)
        certificateRead = QtConcurrent::run(&readers, readCertificates, m_certificateState.path);
    // Evidence is read on the calling thread while the other two run. Both of their results are
    // collected before the evidence error is looked at, so no reader is still busy when open
    // returns early. A source that did not open has no future to take from, and its opening error
    // stands in as the result.
    SourceRead evidence = readEvidence(m_evidenceState.path);
    SourceRead cookies = cookieOpened ? cookieRead.takeResult() : SourceRead{{}, cookieError};
    SourceRead certificates = certificateOpened ? certificateRead.takeResult() : SourceRead{{}, certificateError};
    if (!evidence.error.isEmpty())
        return failEvidence(evidence.error);
    m_evidenceState.available = true;
    // Counted before the parts are moved into the merge, which leaves them empty.
    m_evidenceState.count = int(evidence.count());
    for (QList<SummaryRow>& part : evidence.parts)
        sources.push_back(std::move(part));

    QList<SummaryRow> scratch;
    // No video rows is not an error: the source is then unavailable with a count of 0 and an empty
    // error text. A failed load is noted and the other sources carry on.
    if (loadVideoRows(scratch, error)) {
        m_videoState.count = int(scratch.size());
        m_videoState.available = !scratch.isEmpty();
        sources.push_back(std::exchange(scratch, {}));
    } else {
        m_videoState.error = error;
    }

    // A source that cannot be used keeps its error and adds no rows. Its database is closed at
    // once, while the connection name stays registered until closeConnections removes it.
    const auto takeOptional = [&sources](bool opened, SourceRead& read, SourceState& state, QSqlDatabase& database) {
        if (opened && read.error.isEmpty()) {
            state.available = true;
            state.count = int(read.count());
            for (QList<SummaryRow>& part : read.parts)
                sources.push_back(std::move(part));
            return;
        }
        state.error = read.error;
        if (opened && database.isValid())
            database.close();
    };
    takeOptional(cookieOpened, cookies, m_cookieState, m_cookieDatabase);
    takeOptional(certificateOpened, certificates, m_certificateState, m_certificateDatabase);

    // Merged before the reset begins, so views are only interrupted for the swap of the finished
    // list.
    QList<SummaryRow> rows = timelineMerged(sources);
    sources.clear();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    rebuildStableIdIndex();
    discoverVideoContext();
    // Zero stands for an unknown bound. applyRange fills such bounds from the rows, so it must
    // follow the assignment of m_rows.
    qint64 start = 0;
    qint64 end = 0;
    readAcquisitionBounds(start, end);
    applyRange(start, end);

    // The signals come last, so a slot that reads the model sees the rows, range and coverage of
    // this open together.
    m_available = true;
    emit availableChanged();
    emit countChanged();
    emit rangeChanged();
    emit sourceCoverageChanged();
    return true;
}

// Stretches the given bounds to take in the events, relying on the rows being sorted. With events
// from 5000 to 9000 and bounds of 4000 and 8000, the range becomes 4000 to 9000: the earlier start
// is kept and the end is moved out.
void AcquisitionTimelineModel::applyRange(qint64 start, qint64 end)
{
    if (!m_rows.isEmpty()) {
        const qint64 first = m_rows.first().timestampUtcMs;
        const qint64 last = m_rows.last().timestampUtcMs;
        if (start == 0 || start >= first)
            start = first;
        if (end == 0 || end < last)
            end = last;
    }
    // A single known time gets a second of range, kept inside the integer range.
    constexpr qint64 width = 1000;
    // Only the end is known: 5000 gives 4000 to 5000. Where subtracting would pass the smallest
    // integer, the second is laid after the time instead.
    if (start == 0 && end != 0) {
        if (end >= std::numeric_limits<qint64>::min() + width) {
            start = end - width;
        } else {
            start = end;
            end = start + width;
        }
    }
    // Only the start is known, or both are the same: a single event at 5000 gives 5000 to 6000.
    // Near the largest integer the second is laid before it, so the sum cannot overflow.
    if (start != 0 && (end == 0 || end == start)) {
        if (start <= std::numeric_limits<qint64>::max() - width) {
            end = start + width;
        } else {
            end = start;
            start = end - width;
        }
    }
    // Events that all lie at time 0 would leave both bounds at 0, which close takes for no range.
    // Without rows or bounds they do stay 0.
    if (!m_rows.isEmpty() && start == 0 && end == 0)
        end = 1000;
    m_acquisitionStartUtcMs = start;
    m_acquisitionEndUtcMs = end;
}

void AcquisitionTimelineModel::closeConnections()
{
    // The order matters: the member must let go of the connection before removeDatabase, as Qt
    // warns about a connection still in use. An empty name means nothing is registered, so calling
    // this again does nothing.
    const auto closeOne = [](QSqlDatabase& database, QString& name) {
        if (database.isValid())
            database.close();
        database = QSqlDatabase();
        if (!name.isEmpty()) {
            const QString registered = name;
            name.clear();
            QSqlDatabase::removeDatabase(registered);
        }
    };
    closeOne(m_evidenceDatabase, m_evidenceConnectionName);
    closeOne(m_cookieDatabase, m_cookieConnectionName);
    closeOne(m_certificateDatabase, m_certificateConnectionName);
}

// Leaves the rows, the index and the generation to close and emits nothing, so close must note
// what was set before calling it.
void AcquisitionTimelineModel::resetState()
{
    m_evidenceState = {};
    m_cookieState = {};
    m_certificateState = {};
    m_videoState = {};
    m_recordingFilePath.clear();
    m_recordingError.clear();
    m_mappingQuality.clear();
    m_recordingStartUtcMs = 0;
    m_recordingDurationMs = 0;
    m_recordingAvailable = false;
    m_error.clear();
    m_available = false;
    m_acquisitionStartUtcMs = 0;
    m_acquisitionEndUtcMs = 0;
}

void AcquisitionTimelineModel::close()
{
    // What was set is noted first and signalled at the end, when the members are already cleared.
    // Closing a model that is already empty therefore emits none of these signals.
    const bool hadRows = !m_rows.isEmpty();
    const bool hadRange = m_acquisitionStartUtcMs != 0 || m_acquisitionEndUtcMs != 0;
    const bool wasAvailable = m_available;
    const bool hadError = !m_error.isEmpty();
    const bool hadCoverage = timelineSourceSet(m_evidenceState) || timelineSourceSet(m_cookieState) ||
                             timelineSourceSet(m_certificateState) || timelineSourceSet(m_videoState);
    closeConnections();
    // A layout still running on the old rows is not stopped; its markers carry the old number, and
    // clusterRows gives no rows for them.
    ++m_generation;
    if (hadRows) {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }
    // Waits for an index build in progress, so closing right after opening a long list can take a
    // moment. If a lookup has already taken the result, the future is invalid and there is nothing
    // to wait for.
    if (m_stableIdIndexBuild.isValid())
        m_stableIdIndexBuild.waitForFinished();
    m_stableIdIndexBuild = {};
    m_stableIdIndex.reset();
    resetState();
    if (wasAvailable)
        emit availableChanged();
    if (hadError)
        emit errorChanged();
    if (hadRows)
        emit countChanged();
    if (hadRange)
        emit rangeChanged();
    if (hadCoverage)
        emit sourceCoverageChanged();
}

// The three files of the acquisition timeline: their read-only connections for
// the details, the recording events and bounds and the desktop recording context.

#include "browser/review/AcquisitionTimelineModel.h"

#include "browser/review/AcquisitionTimelineText.h"
#include "core/records/DownloadedFileNaming.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <algorithm>
#include <limits>

using namespace AcquisitionTimelineText;

namespace {

// Keeps a real 0 apart from a value that is no number, since toLongLong returns 0 for both. The
// text "12" gives 12, while "abc" gives none.
std::optional<qint64> timelineInteger(const QVariant& value)
{
    bool converted = false;
    const qint64 number = value.toLongLong(&converted);
    if (!converted)
        return std::nullopt;
    return number;
}

} // namespace

bool AcquisitionTimelineModel::openSqliteReadOnly(const QString& path, const QString& baseName, QSqlDatabase& database,
                                                  QString& connectionName, QString& error)
{
    // Checked first so that an empty or wrong path gets a clear message instead of SQLite's own.
    if (path.isEmpty()) {
        error = QStringLiteral("SQLite database path is empty");
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("SQLite database does not exist: '%1'").arg(path);
        return false;
    }
    // Qt keeps connections under global names, and adding a name again replaces the old
    // connection, so each gets a fresh UUID. The name is set before the open, so the caller has it
    // for removing the connection even when a later step fails.
    connectionName = QStringLiteral("%1-%2").arg(baseName, QUuid::createUuid().toString(QUuid::WithoutBraces));
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    // Options take effect only when the connection is opened, so they must be set before that. A
    // locked database is waited for up to 5000 ms.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open()) {
        const QString text = database.lastError().text().trimmed();
        error = QStringLiteral("Cannot open SQLite database '%1' read-only: %2")
                    .arg(path, text.isEmpty() ? QStringLiteral("unknown SQLite error") : text);
        return false;
    }
    QSqlQuery set(database);
    if (!set.exec(QStringLiteral("PRAGMA query_only=ON"))) {
        error = QStringLiteral("Cannot enable query-only mode for '%1': %2").arg(path, databaseError(set));
        return false;
    }
    QSqlQuery check(database);
    bool integer = false;
    if (!check.exec(QStringLiteral("PRAGMA query_only")) || !check.next() || check.value(0).toLongLong(&integer) != 1 ||
        !integer) {
        error = QStringLiteral("SQLite database '%1' did not enter query-only mode").arg(path);
        return false;
    }
    return true;
}

bool AcquisitionTimelineModel::tableColumns(const QSqlDatabase& database, const QString& table, QSet<QString>& columns,
                                            QString& error)
{
    columns.clear();
    QSqlQuery query(database);
    QString quoted = table;
    // A quote inside a quoted SQL name is written twice: a"b becomes "a""b". The name has to be
    // part of the text, as an identifier cannot be bound.
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted))) {
        error = QStringLiteral("Cannot inspect table '%1': %2").arg(table, databaseError(query));
        return false;
    }
    // Column 1 of table_info is the column's name. The set compares case-sensitively, so callers
    // must ask for the exact spelling in the schema.
    while (query.next())
        columns.insert(query.value(1).toString());
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish inspecting table '%1': %2").arg(table, databaseError(query));
        return false;
    }
    // SQLite answers table_info for a missing table with no rows and no error, so an empty set is
    // how a missing table shows.
    if (columns.isEmpty()) {
        error = QStringLiteral("Required table '%1' is missing or has no columns").arg(table);
        return false;
    }
    return true;
}

// Reports no error: a bound that is missing, unreadable or stored as 0 comes back as 0, which
// callers must take as unknown. One bound may be known without the other.
void AcquisitionTimelineModel::readAcquisitionBounds(qint64& start, qint64& end) const
{
    start = 0;
    end = 0;
    QSet<QString> columns;
    QString ignored;
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("AcquisitionMeta"), columns, ignored) ||
        !columns.contains(QStringLiteral("CreationTime")) || !columns.contains(QStringLiteral("ClosureTime")))
        return;
    QSqlQuery query(m_evidenceDatabase);
    if (!query.exec(QStringLiteral("SELECT CreationTime, ClosureTime FROM AcquisitionMeta ORDER BY rowid LIMIT 1")) ||
        !query.next())
        return;
    const std::optional<qint64> creation = timelineInteger(query.value(0));
    const std::optional<qint64> closure = timelineInteger(query.value(1));
    if (creation && *creation != 0)
        start = *creation;
    if (closure && *closure != 0)
        end = *closure;
    // Swapped only when both are known: 200 and 100 become 100 and 200, but a start of 200 with an
    // unknown end of 0 stays as it is.
    if (start != 0 && end != 0 && end < start)
        std::swap(start, end);
}

// Rows are appended as they are read, so after a false return the list may hold some of them and
// should not be used.
bool AcquisitionTimelineModel::loadVideoRows(QList<SummaryRow>& rows, QString& error) const
{
    const QString path = m_evidenceState.path;
    const QString missingColumns =
        QStringLiteral("ChainOfCustody lacks the columns required for video lifecycle events");
    QSet<QString> columns;
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("ChainOfCustody"), columns, error)) {
        if (error.isEmpty())
            error = missingColumns;
        return false;
    }
    if (!columns.contains(QStringLiteral("ID")) || !columns.contains(QStringLiteral("TimeStamp_UTC")) ||
        !columns.contains(QStringLiteral("Event_Description"))) {
        error = missingColumns;
        return false;
    }
    QSqlQuery query(m_evidenceDatabase);
    // The result is walked once, so Qt need not keep the rows already passed.
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT ID, TimeStamp_UTC, COALESCE(Event_Description,'') FROM ChainOfCustody "
                                   "ORDER BY TimeStamp_UTC, ID"))) {
        error = QStringLiteral("Cannot read video lifecycle events from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    const QSet<QString>& started = recordingStartedDescriptions();
    const QSet<QString>& ended = recordingEndedDescriptions();
    QSet<qint64> seen;
    while (query.next()) {
        const QString description = query.value(2).toString();
        // The folded form serves only the comparison with the known descriptions; the title keeps
        // the stored wording.
        const QString folded = foldedDescription(description);
        VideoBoundary boundary = VideoBoundary::None;
        if (started.contains(folded))
            boundary = VideoBoundary::Started;
        else if (ended.contains(folded))
            boundary = VideoBoundary::Ended;
        else
            continue;
        // Checked only for entries that start or end a recording, so a bad ID or time in an
        // unrelated custody entry does not fail the load.
        const std::optional<qint64> id = timelineInteger(query.value(0));
        const std::optional<qint64> time = timelineInteger(query.value(1));
        if (!id || *id < 1 || !time || *time < 1) {
            error = QStringLiteral("Video lifecycle timeline in '%1' contains an invalid COC ID or UTC timestamp")
                        .arg(path);
            return false;
        }
        // The stable id is built from the custody ID alone, so a repeat would give two rows the
        // same id.
        if (seen.contains(*id)) {
            error = QStringLiteral("Video lifecycle timeline in '%1' contains duplicate COC identity '%2'")
                        .arg(path)
                        .arg(*id);
            return false;
        }
        seen.insert(*id);
        SummaryRow row;
        row.stableId = QStringLiteral("video:coc:%1").arg(*id);
        row.source = QStringLiteral("video");
        row.kind = SourceKind::Video;
        row.boundary = boundary;
        row.timestampUtcMs = *time;
        row.timestampUtc = timestampText(*time);
        const bool start = boundary == VideoBoundary::Started;
        row.subtype = start ? QStringLiteral("STARTED") : QStringLiteral("ENDED");
        row.iconKey = start ? QStringLiteral("video-start") : QStringLiteral("video-end");
        row.title = description;
        row.secondary = QStringLiteral("Chain of custody #%1").arg(*id);
        row.cocEventId = *id;
        rows.append(std::move(row));
    }
    // next() returns false both at the end and on a failure; only the last error tells a complete
    // list from one cut short.
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading video lifecycle events from '%1': %2")
                    .arg(path, databaseError(query));
        return false;
    }
    return true;
}

// An empty result covers every failure, and the reason given by evidenceArtifactPath is dropped,
// so callers need a fallback name.
QString AcquisitionTimelineModel::artifactOriginalName(const QString& filePath, const QString& evidenceId) const
{
    QString relative;
    QString ignored;
    if (!evidenceArtifactPath(filePath, evidenceId, relative, ignored))
        return QString();
    // The folder holding the database, with links resolved so that it can be compared with the
    // resolved artifact path. It is empty when the folder does not exist.
    const QString root = QFileInfo(QFileInfo(m_evidenceState.path).path()).canonicalFilePath();
    const QString joined = QDir(root).filePath(relative);
    const QString canonical = QFileInfo(joined).canonicalFilePath();
    // The file must exist, must not itself be a link, and must resolve to a place below the root,
    // which also catches linked folders on the way. The added slash keeps a root "/data/a1" from
    // matching "/data/a10/x".
    if (!root.isEmpty() && !canonical.isEmpty() && !QFileInfo(joined).isSymLink() &&
        canonical.startsWith(root + QLatin1Char('/')))
        return DownloadedFileNaming::originalNameForPath(canonical);
    return QString();
}

// Everything is reset first and availability is set last, so each early return leaves the
// recording unavailable with its reason in m_recordingError. The path and the duration stay set if
// a later step fails, so neither of them alone means that the recording can be placed in time.
void AcquisitionTimelineModel::discoverVideoContext()
{
    m_recordingFilePath.clear();
    m_recordingError.clear();
    m_mappingQuality.clear();
    m_recordingStartUtcMs = 0;
    m_recordingDurationMs = 0;
    m_recordingAvailable = false;

    const QFileInfo database(m_evidenceState.path);
    const QString name = database.fileName();
    const QString databaseSuffix = QStringLiteral("-DB.sqlite");
    if (!name.endsWith(databaseSuffix, Qt::CaseInsensitive)) {
        m_recordingError = QStringLiteral("Cannot identify the acquisition desktop recording from the database name");
        return;
    }
    // The suffix is matched in any case but cut by length, so "A17-DB.sqlite" gives "A17" in the
    // spelling of the file name.
    const QString acquisitionId = name.left(name.size() - databaseSuffix.size());
    // The identifier is escaped so that a dot or bracket in it matches only itself. For "A17",
    // both "A17-Video.mp4" and "A17-Video2.mkv" match, but "A17-Video-old.mp4" does not.
    const QRegularExpression pattern(
        QStringLiteral("^%1-Video(?:[0-9]+)?\\.(mp4|webm|mkv)$").arg(QRegularExpression::escape(acquisitionId)),
        QRegularExpression::CaseInsensitiveOption);
    const QFileInfoList entries =
        QDir(database.path())
            .entryInfoList(QDir::Files | QDir::Readable | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    QFileInfoList recordings;
    for (const QFileInfo& entry : entries) {
        if (pattern.match(entry.fileName()).hasMatch())
            recordings.append(entry);
    }
    if (recordings.isEmpty()) {
        m_recordingError = QStringLiteral("No desktop recording was found for this acquisition");
        return;
    }
    // One start time and one duration cannot place several files, so no segment is chosen.
    if (recordings.size() > 1) {
        m_recordingError = QStringLiteral("Multiple desktop recording segments have no reliable UTC mapping");
        return;
    }
    const QFileInfo recording = recordings.first();
    if (recording.isSymLink() || !recording.isFile() || recording.size() <= 0) {
        m_recordingError = QStringLiteral("The acquisition desktop recording is not a readable regular file");
        return;
    }
    m_recordingFilePath = recording.absoluteFilePath();

    QSet<QString> columns;
    QString ignored;
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("AcquisitionMeta"), columns, ignored) ||
        !columns.contains(QStringLiteral("AcquisitionID")) || !columns.contains(QStringLiteral("VideoDuration"))) {
        m_recordingError = QStringLiteral("The acquisition does not contain desktop recording duration metadata");
        return;
    }
    QSqlQuery duration(m_evidenceDatabase);
    // Blank and NULL durations are filtered out before the newest row is taken, so a later row
    // without a value does not hide an earlier one that has it.
    if (!duration.prepare(QStringLiteral("SELECT VideoDuration FROM AcquisitionMeta WHERE AcquisitionID=:acquisitionId "
                                         "AND VideoDuration IS NOT NULL AND TRIM(CAST(VideoDuration AS TEXT))<>'' "
                                         "ORDER BY rowid DESC LIMIT 1"))) {
        m_recordingError = QStringLiteral("The desktop recording duration metadata cannot be read");
        return;
    }
    duration.bindValue(QStringLiteral(":acquisitionId"), acquisitionId);
    if (!duration.exec() || !duration.next()) {
        m_recordingError = QStringLiteral("The desktop recording duration metadata is unavailable");
        return;
    }
    const std::optional<qint64> durationMs = timelineInteger(duration.value(0));
    if (!durationMs || *durationMs < 1) {
        m_recordingError = QStringLiteral("The desktop recording duration metadata is invalid");
        return;
    }
    m_recordingDurationMs = *durationMs;

    // The column set is used again; tableColumns clears it first, so no names remain from the
    // other table.
    if (!tableColumns(m_evidenceDatabase, QStringLiteral("ChainOfCustody"), columns, ignored) ||
        !columns.contains(QStringLiteral("TimeStamp_UTC")) || !columns.contains(QStringLiteral("Event_Description"))) {
        m_recordingError = QStringLiteral("The acquisition does not contain recording start timing metadata");
        return;
    }
    QSqlQuery events(m_evidenceDatabase);
    events.setForwardOnly(true);
    if (!events.exec(QStringLiteral("SELECT TimeStamp_UTC, Event_Description FROM ChainOfCustody "
                                    "ORDER BY TimeStamp_UTC, ID"))) {
        m_recordingError = QStringLiteral("The recording start timing metadata cannot be read");
        return;
    }
    // All starts are gathered rather than the first alone, because a second one makes the mapping
    // ambiguous. Entries with an unusable time are skipped here, whereas loadVideoRows fails on
    // them.
    QList<qint64> starts;
    while (events.next()) {
        const std::optional<qint64> time = timelineInteger(events.value(0));
        if (time && *time >= 1 &&
            recordingStartedDescriptions().contains(foldedDescription(events.value(1).toString())))
            starts.append(*time);
    }
    if (starts.isEmpty()) {
        m_recordingError = QStringLiteral("The desktop recording start time is unavailable");
        return;
    }
    if (starts.size() > 1) {
        m_recordingError = QStringLiteral("Multiple desktop recording starts are ambiguous");
        return;
    }
    // Makes sure that start plus duration fits in 64 bits. The test subtracts instead of adding,
    // which cannot overflow since the duration is at least 1.
    if (starts.first() > std::numeric_limits<qint64>::max() - m_recordingDurationMs) {
        m_recordingError = QStringLiteral("The desktop recording timing metadata exceeds the supported range");
        return;
    }
    // The start is the time of the custody entry, not one read from the video file, and the
    // quality label goes with that mapping.
    m_recordingStartUtcMs = starts.first();
    m_mappingQuality = QStringLiteral("legacy-estimated");
    m_recordingAvailable = true;
}

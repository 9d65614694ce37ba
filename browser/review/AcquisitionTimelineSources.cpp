// The three files of the acquisition timeline: their read-only opening and
// checks, the row sources and the desktop recording context.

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

const QString timelineSeparator = QStringLiteral(" \u00B7 ");

std::optional<qint64> timelineInteger(const QVariant& value)
{
    bool converted = false;
    const qint64 number = value.toLongLong(&converted);
    if (!converted)
        return std::nullopt;
    return number;
}

QString timelineEvidenceIcon(const QString& storedType)
{
    const QString type = storedType.trimmed().toUpper();
    if (type.contains(QStringLiteral("SCREENSHOT")) || type.contains(QStringLiteral("PAGESHOT")) ||
        type == QStringLiteral("REGIONSHOT"))
        return QStringLiteral("screenshot");
    if (type.contains(QStringLiteral("PAGESOURCE")))
        return QStringLiteral("page-source");
    if (type == QStringLiteral("FILEDOWNLOAD") || type == QStringLiteral("FILEDOWNLOADASPARTOFEVIDENCE"))
        return QStringLiteral("download");
    if (type == QStringLiteral("VIDEO"))
        return QStringLiteral("video");
    if (type == QStringLiteral("MAIL"))
        return QStringLiteral("mail");
    if (type == QStringLiteral("WHOIS") || type == QStringLiteral("ROBOTS") || type == QStringLiteral("SITEMAP"))
        return QStringLiteral("web-evidence");
    return QStringLiteral("evidence");
}

QString timelineJoined(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(timelineSeparator);
}

// Takes the identity and UTC time of one cookie or certificate record into
// `row`; false with `error` set when either is invalid or the identity repeats.
// The value, or the equal text of the row before, so that repeated texts of a
// large timeline share one string.
QString timelineShared(QString& previous, const QString& value)
{
    if (value != previous)
        previous = value;
    return previous;
}

// The sequences of one run already read: while they rise, only listed; the set
// is built at the first one that does not.
struct TimelineRunSequences
{
    QList<qint64> rising;
    QSet<qint64> set;
    bool ordered = true;

    // False when the run already had the sequence.
    bool insert(qint64 sequence)
    {
        if (ordered && (rising.isEmpty() || sequence > rising.last())) {
            rising.append(sequence);
            return true;
        }
        if (ordered) {
            ordered = false;
            set = QSet<qint64>(rising.cbegin(), rising.cend());
            rising = {};
        }
        const qsizetype before = set.size();
        set.insert(sequence);
        return set.size() != before;
    }
};

// The identities of a timeline already read, by run; a file has few runs, so the
// last run is kept at hand, and its identifier is shared by its rows.
struct TimelineIdentities
{
    QHash<QString, TimelineRunSequences> runs;
    QString lastRun;
    TimelineRunSequences* last = nullptr;

    bool insert(QString& runId, qint64 sequence)
    {
        if (!last || runId != lastRun) {
            last = &runs[runId];
            lastRun = runId;
        } else {
            runId = lastRun;
        }
        return last->insert(sequence);
    }
};

bool timelineRecordIdentity(const QSqlQuery& query, const QString& idPrefix, const QString& timelineName,
                            const QString& path, TimelineIdentities& seen, AcquisitionTimelineModel::SummaryRow& row,
                            QString& error)
{
    QString runId = query.value(0).toString();
    const std::optional<qint64> sequence = timelineInteger(query.value(1));
    if (runId.isEmpty() || !sequence ||
        !parseObservedUtc(query.value(2).toString(), row.timestampUtcMs, row.timestampUtc)) {
        error = QStringLiteral("%1 '%2' contains an invalid identity or UTC timestamp").arg(timelineName, path);
        return false;
    }
    row.stableId = idPrefix + QLatin1Char(':') + runId + QLatin1Char(':') + QString::number(*sequence);
    if (!seen.insert(runId, *sequence)) {
        error = QStringLiteral("%1 '%2' contains duplicate identity '%3'").arg(timelineName, path, row.stableId);
        return false;
    }
    row.runId = runId;
    row.sequence = *sequence;
    return true;
}

} // namespace

bool AcquisitionTimelineModel::openSqliteReadOnly(const QString& path, const QString& baseName, QSqlDatabase& database,
                                                  QString& connectionName, QString& error)
{
    if (path.isEmpty()) {
        error = QStringLiteral("SQLite database path is empty");
        return false;
    }
    if (!QFileInfo(path).isFile()) {
        error = QStringLiteral("SQLite database does not exist: '%1'").arg(path);
        return false;
    }
    connectionName = QStringLiteral("%1-%2").arg(baseName, QUuid::createUuid().toString(QUuid::WithoutBraces));
    database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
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
    QSqlQuery quick(database);
    if (!quick.exec(QStringLiteral("PRAGMA quick_check"))) {
        error = QStringLiteral("Cannot validate SQLite database '%1': %2").arg(path, databaseError(quick));
        return false;
    }
    QStringList results;
    while (quick.next())
        results.append(quick.value(0).toString());
    if (results != QStringList{QStringLiteral("ok")}) {
        error =
            QStringLiteral("SQLite database '%1' failed quick_check: %2").arg(path, results.join(QStringLiteral("; ")));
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
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    if (!query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted))) {
        error = QStringLiteral("Cannot inspect table '%1': %2").arg(table, databaseError(query));
        return false;
    }
    while (query.next())
        columns.insert(query.value(1).toString());
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish inspecting table '%1': %2").arg(table, databaseError(query));
        return false;
    }
    if (columns.isEmpty()) {
        error = QStringLiteral("Required table '%1' is missing or has no columns").arg(table);
        return false;
    }
    return true;
}

bool AcquisitionTimelineModel::requireColumns(const QSqlDatabase& database, const QString& table,
                                              const QStringList& required, QString& error)
{
    QSet<QString> columns;
    if (!tableColumns(database, table, columns, error))
        return false;
    QStringList missing;
    for (const QString& column : required) {
        if (!columns.contains(column))
            missing.append(column);
    }
    if (missing.isEmpty())
        return true;
    std::sort(missing.begin(), missing.end());
    error = QStringLiteral("Table '%1' lacks required columns: %2").arg(table, missing.join(QStringLiteral(", ")));
    return false;
}

bool AcquisitionTimelineModel::validateEvidenceDatabase(QString& error) const
{
    return requireColumns(m_evidenceDatabase, QStringLiteral("Evidence"),
                          {QStringLiteral("ID"), QStringLiteral("Event_ID"), QStringLiteral("Evidence_ID"),
                           QStringLiteral("TimeStamp_UTC"), QStringLiteral("Type"), QStringLiteral("Description"),
                           QStringLiteral("FileName"), QStringLiteral("FilePath"), QStringLiteral("URL")},
                          error) &&
           requireColumns(m_evidenceDatabase, QStringLiteral("ChainOfCustody"),
                          {QStringLiteral("ID"), QStringLiteral("Event_Description")}, error);
}

bool AcquisitionTimelineModel::validateCookieDatabase(QString& error) const
{
    return validateArtifactIdentity(m_cookieDatabase, m_cookieState.path,
                                    QStringLiteral("quorvex-cookie-timeline-sqlite"), error) &&
           requireColumns(m_cookieDatabase, QStringLiteral("timeline_records"),
                          {QStringLiteral("run_id"), QStringLiteral("sequence"), QStringLiteral("record_type"),
                           QStringLiteral("observed_at_utc"), QStringLiteral("profile_id"),
                           QStringLiteral("event_type"), QStringLiteral("chromium_change_cause"),
                           QStringLiteral("cookie_name"), QStringLiteral("cookie_domain"),
                           QStringLiteral("cookie_path"), QStringLiteral("evidence_json")},
                          error);
}

bool AcquisitionTimelineModel::validateCertificateDatabase(QString& error) const
{
    return validateArtifactIdentity(m_certificateDatabase, m_certificateState.path,
                                    QStringLiteral("quorvex-tls-certificate-timeline-sqlite"), error) &&
           requireColumns(m_certificateDatabase, QStringLiteral("timeline_records"),
                          {QStringLiteral("run_id"), QStringLiteral("sequence"), QStringLiteral("record_type"),
                           QStringLiteral("observed_at_utc"), QStringLiteral("profile_id"),
                           QStringLiteral("event_type"), QStringLiteral("url"), QStringLiteral("host"),
                           QStringLiteral("port"), QStringLiteral("tls_protocol"), QStringLiteral("leaf_subject"),
                           QStringLiteral("leaf_issuer"), QStringLiteral("leaf_sha256"),
                           QStringLiteral("certificate_has_error"), QStringLiteral("record_json")},
                          error);
}

bool AcquisitionTimelineModel::validateArtifactIdentity(const QSqlDatabase& database, const QString& path,
                                                        const QString& expectedFormat, QString& error)
{
    QSqlQuery version(database);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
        error = QStringLiteral("Cannot read SQLite schema version from '%1': %2").arg(path, databaseError(version));
        return false;
    }
    const qint64 number = version.value(0).toLongLong();
    if (number != 1) {
        error = QStringLiteral("SQLite artifact '%1' has unsupported schema version %2").arg(path).arg(number);
        return false;
    }
    QSet<QString> columns;
    if (!tableColumns(database, QStringLiteral("artifact_metadata"), columns, error))
        return false;
    if (!columns.contains(QStringLiteral("metadata_key")) || !columns.contains(QStringLiteral("metadata_value"))) {
        error = QStringLiteral("SQLite artifact '%1' has an invalid metadata table").arg(path);
        return false;
    }
    QSqlQuery query(database);
    if (!query.exec(QStringLiteral("SELECT metadata_key, metadata_value FROM artifact_metadata"))) {
        error = QStringLiteral("Cannot read artifact metadata from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    QHash<QString, QString> metadata;
    while (query.next())
        metadata.insert(query.value(0).toString(), query.value(1).toString());
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading artifact metadata from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    if (metadata.value(QStringLiteral("artifact_format")) != expectedFormat ||
        metadata.value(QStringLiteral("schema_version")) != QStringLiteral("1")) {
        error = QStringLiteral("SQLite artifact '%1' has invalid artifact identity metadata").arg(path);
        return false;
    }
    return true;
}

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
    if (start != 0 && end != 0 && end < start)
        std::swap(start, end);
}

bool AcquisitionTimelineModel::loadEvidenceRows(QList<SummaryRow>& rows, QString& error) const
{
    const QString path = m_evidenceState.path;
    QStringList placeholders;
    for (qsizetype i = 0; i < EvidenceTypes.size(); ++i)
        placeholders.append(QStringLiteral("?"));
    QSqlQuery query(m_evidenceDatabase);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT e.ID, COALESCE(e.Event_ID,0), e.TimeStamp_UTC, COALESCE(e.Type,''),\n"
                                      "COALESCE(e.Description,''), COALESCE(e.FileName,''),\n"
                                      "COALESCE(e.FilePath,''), COALESCE(e.URL,''),\n"
                                      "COALESCE(c.Event_Description,''), COALESCE(e.Evidence_ID,'')\n"
                                      "FROM Evidence e\n"
                                      "LEFT JOIN ChainOfCustody c ON c.ID=e.Event_ID\n"
                                      "WHERE UPPER(COALESCE(e.Type,'')) IN (%1)")
                           .arg(placeholders.join(QLatin1Char(','))))) {
        error = QStringLiteral("Cannot prepare evidence timeline query for '%1': %2").arg(path, databaseError(query));
        return false;
    }
    for (const QString& type : EvidenceTypes)
        query.addBindValue(type);
    if (!query.exec()) {
        error = QStringLiteral("Cannot read evidence timeline from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    while (query.next()) {
        const std::optional<qint64> id = timelineInteger(query.value(0));
        const std::optional<qint64> time = timelineInteger(query.value(2));
        if (!id || *id < 1 || !time) {
            error = QStringLiteral("Evidence timeline in '%1' contains an invalid ID or UTC timestamp").arg(path);
            return false;
        }
        SummaryRow row;
        row.stableId = QStringLiteral("evidence:%1").arg(*id);
        row.source = QStringLiteral("evidence");
        row.kind = SourceKind::Evidence;
        row.timestampUtcMs = *time;
        row.timestampUtc = timestampText(*time);
        row.subtype = query.value(3).toString();
        const QString description = query.value(4).toString();
        const QString fileName = query.value(5).toString();
        const QString filePath = query.value(6).toString();
        const QString url = query.value(7).toString();
        const QString eventDescription = query.value(8).toString();
        row.title = !description.isEmpty() ? description : !eventDescription.isEmpty() ? eventDescription : row.subtype;
        const QString fallback = !fileName.isEmpty() ? fileName : !filePath.isEmpty() ? filePath : url;
        row.secondary = artifactDisplayName(filePath, query.value(9).toString(), fallback);
        row.domainOrHost = hostFromUrl(url);
        row.iconKey = timelineEvidenceIcon(row.subtype);
        row.evidenceRowId = *id;
        row.cocEventId = timelineInteger(query.value(1)).value_or(0);
        rows.append(std::move(row));
    }
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading evidence timeline from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    return true;
}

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
        const QString folded = foldedDescription(description);
        VideoBoundary boundary = VideoBoundary::None;
        if (started.contains(folded))
            boundary = VideoBoundary::Started;
        else if (ended.contains(folded))
            boundary = VideoBoundary::Ended;
        else
            continue;
        const std::optional<qint64> id = timelineInteger(query.value(0));
        const std::optional<qint64> time = timelineInteger(query.value(1));
        if (!id || *id < 1 || !time || *time < 1) {
            error = QStringLiteral("Video lifecycle timeline in '%1' contains an invalid COC ID or UTC timestamp")
                        .arg(path);
            return false;
        }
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
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading video lifecycle events from '%1': %2")
                    .arg(path, databaseError(query));
        return false;
    }
    return true;
}

bool AcquisitionTimelineModel::loadCookieRows(QList<SummaryRow>& rows, QString& error) const
{
    const QString path = m_cookieState.path;
    QSqlQuery query(m_cookieDatabase);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),\n"
                                   "COALESCE(cookie_name,''), COALESCE(cookie_domain,''),\n"
                                   "COALESCE(cookie_path,''), COALESCE(profile_id,''),\n"
                                   "COALESCE(chromium_change_cause,'')\n"
                                   "FROM timeline_records\n"
                                   "WHERE record_type='SEMANTIC_COOKIE_EVENT'"))) {
        error = QStringLiteral("Cannot read cookie timeline from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    TimelineIdentities seen;
    QString subtype;
    QString profile;
    while (query.next()) {
        SummaryRow row;
        if (!timelineRecordIdentity(query, QStringLiteral("cookie"), QStringLiteral("Cookie timeline"), path, seen, row,
                                    error))
            return false;
        row.source = QStringLiteral("cookie");
        row.kind = SourceKind::Cookie;
        row.subtype = timelineShared(subtype, query.value(3).toString());
        const QString name = query.value(4).toString();
        row.title = name.isEmpty() ? QStringLiteral("Cookie") : name;
        row.domainOrHost = query.value(5).toString();
        row.secondary = timelineJoined({row.domainOrHost, query.value(6).toString(), query.value(8).toString()});
        row.profile = timelineShared(profile, query.value(7).toString());
        row.iconKey = QStringLiteral("cookie");
        rows.append(std::move(row));
    }
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading cookie timeline from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    return true;
}

bool AcquisitionTimelineModel::loadCertificateRows(QList<SummaryRow>& rows, QString& error) const
{
    const QString path = m_certificateState.path;
    QSqlQuery query(m_certificateDatabase);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT run_id, sequence, observed_at_utc, COALESCE(event_type,''),\n"
                                   "COALESCE(profile_id,''), COALESCE(url,''), COALESCE(host,''),\n"
                                   "COALESCE(port,-1), COALESCE(tls_protocol,''),\n"
                                   "COALESCE(leaf_subject,''), COALESCE(leaf_issuer,''),\n"
                                   "COALESCE(leaf_sha256,''), COALESCE(certificate_has_error,0)\n"
                                   "FROM timeline_records\n"
                                   "WHERE record_type='TLS_CERTIFICATE_OBSERVATION'"))) {
        error = QStringLiteral("Cannot read TLS certificate timeline from '%1': %2").arg(path, databaseError(query));
        return false;
    }
    TimelineIdentities seen;
    QString subtype;
    QString profile;
    while (query.next()) {
        SummaryRow row;
        if (!timelineRecordIdentity(query, QStringLiteral("certificate"), QStringLiteral("TLS certificate timeline"),
                                    path, seen, row, error))
            return false;
        row.source = QStringLiteral("certificate");
        row.kind = SourceKind::Certificate;
        row.subtype = timelineShared(subtype, query.value(3).toString());
        row.profile = timelineShared(profile, query.value(4).toString());
        const QString host = query.value(6).toString();
        row.domainOrHost = host.isEmpty() ? hostFromUrl(query.value(5).toString()) : host;
        row.title = row.domainOrHost.isEmpty() ? QStringLiteral("TLS certificate") : row.domainOrHost;
        const int port = query.value(7).toInt();
        row.secondary = timelineJoined(
            {port >= 0 ? QString::number(port) : QString(), query.value(8).toString(), query.value(9).toString()});
        row.iconKey =
            query.value(12).toLongLong() != 0 ? QStringLiteral("certificate-error") : QStringLiteral("certificate");
        rows.append(std::move(row));
    }
    if (query.lastError().isValid()) {
        error = QStringLiteral("Cannot finish reading TLS certificate timeline from '%1': %2")
                    .arg(path, databaseError(query));
        return false;
    }
    return true;
}

QString AcquisitionTimelineModel::artifactDisplayName(const QString& filePath, const QString& evidenceId,
                                                      const QString& fallback) const
{
    QString relative;
    QString ignored;
    if (!evidenceArtifactPath(filePath, evidenceId, relative, ignored))
        return fallback;
    const QString root = QFileInfo(QFileInfo(m_evidenceState.path).path()).canonicalFilePath();
    const QString joined = QDir(root).filePath(relative);
    const QString canonical = QFileInfo(joined).canonicalFilePath();
    if (!root.isEmpty() && !canonical.isEmpty() && !QFileInfo(joined).isSymLink() &&
        canonical.startsWith(root + QLatin1Char('/')))
        return DownloadedFileNaming::displayNameForPath(canonical, fallback);
    return fallback;
}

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
    const QString acquisitionId = name.left(name.size() - databaseSuffix.size());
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
    if (starts.first() > std::numeric_limits<qint64>::max() - m_recordingDurationMs) {
        m_recordingError = QStringLiteral("The desktop recording timing metadata exceeds the supported range");
        return;
    }
    m_recordingStartUtcMs = starts.first();
    m_mappingQuality = QStringLiteral("legacy-estimated");
    m_recordingAvailable = true;
}

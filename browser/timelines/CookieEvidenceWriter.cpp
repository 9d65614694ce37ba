/*
 * Stores each cookie timeline record as one row of an SQLite table, split into columns and once
 * more as its full text. A single array of columns drives the CREATE statement, the INSERT
 * statement and the binding, so the three cannot drift apart. The database is opened on first use
 * by existingState() or append(), both through ensureSqliteOpen(), and each record is committed in
 * a transaction of its own. finalizeSqlite() compares what is stored with what append() counted,
 * runs SQLite's own checks and closes the connection. Errors end in fail(), which notes and
 * reports them without throwing.
 */
#include "browser/timelines/CookieEvidenceWriter.h"

#include "browser/timelines/EvidenceSqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Which JSON object a column is read from: the record, its "cookie" object or the "partitionKey"
// object inside that. Serialised stands for the record's bytes as append() received them.
enum class CookieColumnSource { Record, Cookie, PartitionKey, Serialised };
// How the JSON value becomes an SQL value. Apart from Value and RecordText, a value of the wrong
// JSON type becomes NULL, which lets two columns share one key: "details" fills details_text when
// it is a string and details_json when it is an object.
enum class CookieColumnRule { Value, Flag, ArrayText, ObjectText, StringOnly, RecordText };

// One entry per column; name serves as the column name and, after a colon, as its placeholder. key
// is null only for evidence_json, which RecordText fills without a lookup.
struct CookieColumn
{
    const char* name;
    const char* type;
    bool notNull;
    CookieColumnSource source;
    const char* key;
    CookieColumnRule rule;
};

using CS = CookieColumnSource;
using CR = CookieColumnRule;

// The columns of timeline_records, in table order, with where each is filled from.
const CookieColumn cookieTimelineColumns[] = {
    {"sequence", "INTEGER", true, CS::Record, "sequence", CR::Value},
    {"schema_version", "INTEGER", true, CS::Record, "schemaVersion", CR::Value},
    {"record_type", "TEXT", true, CS::Record, "recordType", CR::Value},
    {"run_id", "TEXT", true, CS::Record, "runId", CR::Value},
    {"observed_at_utc", "TEXT", true, CS::Record, "observedAtUtc", CR::Value},
    {"monotonic_milliseconds", "INTEGER", true, CS::Record, "monotonicMilliseconds", CR::Value},
    {"profile_id", "TEXT", false, CS::Record, "profileId", CR::Value},
    {"control_type", "TEXT", false, CS::Record, "controlType", CR::Value},
    {"event_type", "TEXT", false, CS::Record, "eventType", CR::Value},
    {"signal_name", "TEXT", false, CS::Record, "signal", CR::Value},
    {"signal_layer", "TEXT", false, CS::Record, "signalLayer", CR::Value},
    {"source_signal_layer", "TEXT", false, CS::Record, "sourceSignalLayer", CR::Value},
    {"raw_sequence", "INTEGER", false, CS::Record, "rawSequence", CR::Value},
    {"source_snapshot_sequence", "INTEGER", false, CS::Record, "sourceSnapshotSequence", CR::Value},
    {"snapshot_request_sequence", "INTEGER", false, CS::Record, "snapshotRequestSequence", CR::Value},
    {"source_qt_signal_sequences_json", "TEXT", false, CS::Record, "sourceQtSignalSequences", CR::ArrayText},
    {"chromium_change_cause", "TEXT", false, CS::Record, "chromiumChangeCause", CR::Value},
    {"chromium_change_causes_json", "TEXT", false, CS::Record, "chromiumChangeCauses", CR::ArrayText},
    {"derivation", "TEXT", false, CS::Record, "derivation", CR::Value},
    {"details_text", "TEXT", false, CS::Record, "details", CR::StringOnly},
    {"details_json", "TEXT", false, CS::Record, "details", CR::ObjectText},
    {"cookie_name", "TEXT", false, CS::Cookie, "name", CR::Value},
    {"cookie_name_base64", "TEXT", false, CS::Cookie, "nameBase64", CR::Value},
    {"cookie_value", "TEXT", false, CS::Cookie, "value", CR::Value},
    {"cookie_value_base64", "TEXT", false, CS::Cookie, "valueBase64", CR::Value},
    {"cookie_domain", "TEXT", false, CS::Cookie, "domain", CR::Value},
    {"cookie_path", "TEXT", false, CS::Cookie, "path", CR::Value},
    {"cookie_path_base64", "TEXT", false, CS::Cookie, "pathBase64", CR::Value},
    {"cookie_creation_utc", "TEXT", false, CS::Cookie, "creationUtc", CR::Value},
    {"cookie_expires_utc", "TEXT", false, CS::Cookie, "expiresUtc", CR::Value},
    {"cookie_last_access_utc", "TEXT", false, CS::Cookie, "lastAccessUtc", CR::Value},
    {"cookie_last_update_utc", "TEXT", false, CS::Cookie, "lastUpdateUtc", CR::Value},
    {"cookie_creation_microseconds", "INTEGER", false, CS::Cookie, "creationTimeMicrosecondsSinceUnixEpoch", CR::Value},
    {"cookie_expiration_microseconds", "INTEGER", false, CS::Cookie, "expirationTimeMicrosecondsSinceUnixEpoch",
     CR::Value},
    {"cookie_last_access_microseconds", "INTEGER", false, CS::Cookie, "lastAccessTimeMicrosecondsSinceUnixEpoch",
     CR::Value},
    {"cookie_last_update_microseconds", "INTEGER", false, CS::Cookie, "lastUpdateTimeMicrosecondsSinceUnixEpoch",
     CR::Value},
    {"cookie_persistent", "INTEGER", false, CS::Cookie, "persistent", CR::Flag},
    {"cookie_session", "INTEGER", false, CS::Cookie, "sessionCookie", CR::Flag},
    {"cookie_secure_attribute", "INTEGER", false, CS::Cookie, "secureAttribute", CR::Flag},
    {"cookie_effective_secure", "INTEGER", false, CS::Cookie, "effectiveSecure", CR::Flag},
    {"cookie_http_only", "INTEGER", false, CS::Cookie, "httpOnly", CR::Flag},
    {"cookie_domain_cookie", "INTEGER", false, CS::Cookie, "domainCookie", CR::Flag},
    {"cookie_host_cookie", "INTEGER", false, CS::Cookie, "hostCookie", CR::Flag},
    {"cookie_same_site", "TEXT", false, CS::Cookie, "sameSite", CR::Value},
    {"cookie_priority", "TEXT", false, CS::Cookie, "priority", CR::Value},
    {"cookie_source_scheme", "TEXT", false, CS::Cookie, "sourceScheme", CR::Value},
    {"cookie_source_port", "INTEGER", false, CS::Cookie, "sourcePort", CR::Value},
    {"cookie_source_type", "TEXT", false, CS::Cookie, "sourceType", CR::Value},
    {"cookie_partitioned", "INTEGER", false, CS::Cookie, "partitioned", CR::Flag},
    {"cookie_partition_top_level_site", "TEXT", false, CS::PartitionKey, "topLevelSite", CR::Value},
    {"cookie_partition_site_debug_string", "TEXT", false, CS::PartitionKey, "siteDebugString", CR::Value},
    {"cookie_partition_site_opaque", "INTEGER", false, CS::PartitionKey, "siteOpaque", CR::Flag},
    {"cookie_partition_cross_site_ancestor", "INTEGER", false, CS::PartitionKey, "hasCrossSiteAncestor", CR::Flag},
    {"cookie_partition_has_nonce", "INTEGER", false, CS::PartitionKey, "hasNonce", CR::Flag},
    {"cookie_partition_nonce", "TEXT", false, CS::PartitionKey, "nonce", CR::Value},
    {"cookie_partition_from_script", "INTEGER", false, CS::PartitionKey, "fromScript", CR::Flag},
    {"cookie_partition_serializable", "INTEGER", false, CS::PartitionKey, "serializable", CR::Flag},
    {"cookie_partition_forbids_unpartitioned_access", "INTEGER", false, CS::PartitionKey,
     "forbidsUnpartitionedCookieAccess", CR::Flag},
    {"cookie_equivalence_key_base64", "TEXT", false, CS::Cookie, "equivalenceKeyBase64", CR::Value},
    {"cookie_strict_unique_key_base64", "TEXT", false, CS::Cookie, "strictUniqueKeyBase64", CR::Value},
    {"cookie_metadata_fidelity", "TEXT", false, CS::Cookie, "metadataFidelity", CR::Value},
    {"cookie_unavailable_fields_json", "TEXT", false, CS::Cookie, "unavailableFields", CR::ArrayText},
    {"cookie_qt_raw_full_base64", "TEXT", false, CS::Cookie, "qtNetworkCookieRawFullBase64", CR::Value},
    {"cookie_json", "TEXT", false, CS::Record, "cookie", CR::ObjectText},
    {"previous_cookie_json", "TEXT", false, CS::Record, "previousCookie", CR::ObjectText},
    {"evidence_json", "TEXT", true, CS::Serialised, nullptr, CR::RecordText},
};

// A column added to or taken from the array needs the same change in ColumnCount, or the build
// stops here.
static_assert(std::size(cookieTimelineColumns) == CookieEvidenceWriter::ColumnCount);

// Looked for in a table that may come from an earlier run, which CREATE TABLE IF NOT EXISTS leaves
// as it is. The list is a subset: a table that lacks another column passes validateSchema() and
// fails in prepareInsert(), whose statement names them all.
const char* const cookieRequiredColumns[] = {"sequence",      "schema_version",     "record_type",
                                             "run_id",        "observed_at_utc",    "cookie_name_base64",
                                             "cookie_domain", "cookie_path_base64", "evidence_json"};

// Turns each array entry into text such as "sequence INTEGER NOT NULL". The UNIQUE clause refuses
// the same sequence twice within one run but lets different runs in one file reuse numbers.
QString cookieCreateTableStatement()
{
    QStringList columns;
    for (const CookieColumn& column : cookieTimelineColumns)
        columns.append(QStringLiteral("%1 %2%3").arg(QLatin1String(column.name), QLatin1String(column.type),
                                                     column.notNull ? QStringLiteral(" NOT NULL") : QString()));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS timeline_records (%1, UNIQUE(run_id, sequence))")
        .arg(columns.join(QStringLiteral(", ")));
}

// Each statement has IF NOT EXISTS, so the list can run against a file that is already set up. The
// table stands first because the indexes need it.
const QStringList& cookieSchemaStatements()
{
    static const QStringList statements{
        cookieCreateTableStatement(),
        QStringLiteral("CREATE TABLE IF NOT EXISTS artifact_metadata (metadata_key TEXT PRIMARY KEY NOT NULL, "
                       "metadata_value TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_timeline_records_run ON timeline_records(run_id, sequence)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_timeline_records_type ON timeline_records(record_type, "
                       "event_type, sequence)"),
        QStringLiteral(
            "CREATE INDEX IF NOT EXISTS idx_timeline_records_time ON timeline_records(observed_at_utc, sequence)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_timeline_records_cookie_identity ON timeline_records("
                       "profile_id, cookie_domain, cookie_path_base64, cookie_name_base64, sequence)"),
        QStringLiteral("CREATE VIEW IF NOT EXISTS cookie_events AS SELECT * FROM timeline_records WHERE "
                       "record_type = 'SEMANTIC_COOKIE_EVENT'"),
    };
    return statements;
}

const QString& cookieInsertStatement()
{
    // Built once, on the first call. The placeholders, such as ":run_id", must be spelled as
    // bindRecord() spells them.
    static const QString statement = [] {
        QStringList names, placeholders;
        for (const CookieColumn& column : cookieTimelineColumns) {
            names.append(QLatin1String(column.name));
            placeholders.append(QLatin1Char(':') + QLatin1String(column.name));
        }
        return QStringLiteral("INSERT INTO timeline_records (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", ")));
    }();
    return statement;
}

// The five pragmas that follow the journal mode, in order.
const QStringList cookieFollowingPragmas{
    QStringLiteral("PRAGMA synchronous=FULL"), QStringLiteral("PRAGMA locking_mode=NORMAL"),
    QStringLiteral("PRAGMA foreign_keys=ON"), QStringLiteral("PRAGMA busy_timeout=5000"),
    QStringLiteral("PRAGMA temp_store=MEMORY")};

const EvidenceSqlite::SchemaTexts cookieSchemaTexts{
    QStringLiteral("Cannot enable DELETE journal mode for cookie SQLite '%1': %2"),
    QStringLiteral("Cannot read cookie SQLite schema version '%1': %2"),
    QStringLiteral("Cookie SQLite schema '%1' has unsupported future version %2"),
    QStringLiteral("Cannot begin cookie SQLite schema transaction '%1': %2"),
    QStringLiteral("Cannot prepare cookie SQLite metadata '%1': %2"),
    QStringLiteral("Cannot write cookie SQLite metadata '%1': %2")};

} // namespace

// Opens nothing: a missing or unusable path shows only when existingState() or append() first
// needs the database.
CookieEvidenceWriter::CookieEvidenceWriter(const QString& outputPath, ErrorCallback errorCallback)
    : m_outputPath(outputPath), m_errorCallback(std::move(errorCallback))
{}

CookieEvidenceWriter::~CookieEvidenceWriter() = default;

// Returns the sequence of the row inserted last, not the highest one: after a run with 1 to 40 and
// a second with 1 to 5, the answer is 5. An empty table and a failure both give {0, false}; the
// difference is that a failure has gone through fail().
std::pair<quint64, bool> CookieEvidenceWriter::existingState()
{
    if (!ensureSqliteOpen())
        return {0, false};
    QSqlQuery query(m_database);
    const bool ran = query.exec(QStringLiteral("SELECT sequence FROM timeline_records ORDER BY rowid DESC LIMIT 1"));
    if (ran && query.next())
        return {query.value(0).toULongLong(), true};
    // next() returns false at the end of the rows and on an error alike; lastError() tells the two
    // apart.
    if (ran && !query.lastError().isValid())
        return {0, false};
    fail(QStringLiteral("Cannot read previous cookie SQLite sequence in '%1': %2")
             .arg(m_outputPath, query.lastError().text()));
    return {0, false};
}

// Writes one record and reports trouble through fail() only, since there is no return value.
// Within a run the sequences have to rise, because finalizeSqlite() compares the last one seen
// here with the stored maximum.
void CookieEvidenceWriter::append(const QByteArray& recordBytes, const QJsonObject& record)
{
    if (m_finalized) {
        fail(QStringLiteral("Cookie timeline write attempted after finalization"));
        return;
    }
    const QString runId = record.value(QStringLiteral("runId")).toString();
    const quint64 sequence = quint64(record.value(QStringLiteral("sequence")).toInteger());
    // The first record sets the run identifier. A record of another run is reported and still
    // written, but finalizeSqlite() counts rows of the first run only.
    if (m_runId.isEmpty())
        m_runId = runId;
    else if (runId != m_runId)
        fail(QStringLiteral("Cookie timeline writer received mixed run identifiers"));
    // Counted before the write, so that a record lost below leaves the stored count short and
    // finalizeSqlite() notices it.
    ++m_appendedCount;
    m_lastSequence = sequence;

    if (!ensureSqliteOpen())
        return;
    if (!m_database.transaction()) {
        fail(QStringLiteral("Cannot begin cookie SQLite record transaction '%1': %2")
                 .arg(m_outputPath, m_database.lastError().text()));
        return;
    }
    bindRecord(recordBytes, record);
    if (!m_insertQuery->exec()) {
        const QString error = m_insertQuery->lastError().text();
        m_database.rollback();
        fail(QStringLiteral("Cannot insert cookie timeline sequence %1 into '%2': %3")
                 .arg(QString::number(sequence), m_outputPath, error));
        return;
    }
    // Ends the statement's use of the database before the commit; it stays prepared for the next
    // record.
    m_insertQuery->finish();
    if (!m_database.commit()) {
        // Copied before rollback(), which can replace the connection's last error.
        const QString error = m_database.lastError().text();
        m_database.rollback();
        fail(QStringLiteral("Cannot durably commit cookie timeline sequence %1 to '%2': %3")
                 .arg(QString::number(sequence), m_outputPath, error));
    }
}

// Opens and prepares the database in full or not at all: each failure after the connection is made
// closes it again, so the next call starts from the beginning. Calls with an open database return
// at once, which lets append() ask every time.
bool CookieEvidenceWriter::ensureSqliteOpen()
{
    if (m_database.isValid() && m_database.isOpen())
        return true;
    if (m_outputPath.trimmed().isEmpty())
        return fail(QStringLiteral("Cookie SQLite output path is empty"));
    const QString folder = QFileInfo(m_outputPath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return fail(QStringLiteral("Cannot create cookie SQLite directory '%1'").arg(folder));

    m_database = EvidenceSqlite::addConnection(QStringLiteral("CookieTimeline-"), m_outputPath, m_connectionName);
    m_sqliteClosed = false;
    if (!m_database.open()) {
        const QString error = m_database.lastError().text();
        closeSqlite();
        return fail(QStringLiteral("Cannot open cookie SQLite evidence '%1': %2").arg(m_outputPath, error));
    }

    // Used twice: given to prepareSchema() for the metadata table, then compared with what the
    // file holds, so that a file of another format or version is refused.
    const std::pair<const char*, const char*> metadata[] = {{"artifact_format", ArtifactFormat},
                                                            {"schema_version", SchemaVersion}};
    // Both callbacks end in fail(), so a false result gets no further message here.
    if (!EvidenceSqlite::prepareSchema(
            m_database, m_outputPath, cookieSchemaTexts, cookieFollowingPragmas, UserVersion, cookieSchemaStatements(),
            {{QString::fromLatin1(metadata[0].first), QString::fromLatin1(metadata[0].second)},
             {QString::fromLatin1(metadata[1].first), QString::fromLatin1(metadata[1].second)}},
            [this](const QString& statement) { return executeSql(statement); },
            [this](const QString& message) { fail(message); })) {
        closeSqlite();
        return false;
    }
    // Leaves the schema transaction and the connection together; it returns false so that callers
    // can return its result.
    auto abandon = [this] {
        m_database.rollback();
        closeSqlite();
        return false;
    };
    {
        // The block ends the query's life before the commit and before the later steps can close
        // the connection.
        QSqlQuery check(m_database);
        if (!check.prepare(QStringLiteral("SELECT metadata_value FROM artifact_metadata WHERE metadata_key = ?"))) {
            fail(QStringLiteral("Cannot prepare cookie SQLite metadata validation '%1': %2")
                     .arg(m_outputPath, check.lastError().text()));
            // abandon() closes the connection while check is still in scope, so the query is given
            // up first.
            check = QSqlQuery();
            return abandon();
        }
        for (const auto& [key, value] : metadata) {
            check.bindValue(0, QString::fromLatin1(key));
            // A key that is absent counts as a mismatch too, because next() then finds no row.
            if (!check.exec() || !check.next() || check.value(0).toString() != QLatin1String(value)) {
                fail(QStringLiteral("Cookie SQLite metadata mismatch in '%1' for key '%2'")
                         .arg(m_outputPath, QLatin1String(key)));
                check = QSqlQuery();
                return abandon();
            }
        }
    }
    // SQLite keeps user_version in the database file and under transaction control, so a rollback
    // takes it back along with the tables.
    if (!executeSql(QStringLiteral("PRAGMA user_version = 1")))
        return abandon();
    if (!m_database.commit()) {
        const QString error = m_database.lastError().text();
        m_database.rollback();
        closeSqlite();
        return fail(QStringLiteral("Cannot commit cookie SQLite schema '%1': %2").arg(m_outputPath, error));
    }

    // The INSERT statement is compiled against the table, so this has to follow the schema steps.
    if (!validateSchema() || !prepareInsert()) {
        closeSqlite();
        return false;
    }
    m_sqliteReady = true;
    return true;
}

// table_info gives one row per column with the name at index 1. It gives no rows for a table that
// does not exist, which then fails on the first required name.
bool CookieEvidenceWriter::validateSchema()
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA table_info(timeline_records)")))
        return fail(
            QStringLiteral("Cannot inspect cookie SQLite schema '%1': %2").arg(m_outputPath, query.lastError().text()));
    QSet<QString> names;
    while (query.next())
        names.insert(query.value(1).toString());
    for (const char* required : cookieRequiredColumns) {
        if (!names.contains(QLatin1String(required)))
            return fail(QStringLiteral("Cookie SQLite schema '%1' is incompatible: timeline_records lacks required "
                                       "columns")
                            .arg(m_outputPath));
    }
    return true;
}

// Compiled once per connection and reused by append(). On failure the query is dropped, as it must
// not outlive the connection that ensureSqliteOpen() then closes.
bool CookieEvidenceWriter::prepareInsert()
{
    m_insertQuery = std::make_unique<QSqlQuery>(m_database);
    if (!m_insertQuery->prepare(cookieInsertStatement())) {
        const QString error = m_insertQuery->lastError().text();
        m_insertQuery.reset();
        return fail(QStringLiteral("Cannot prepare cookie SQLite insert '%1': %2").arg(m_outputPath, error));
    }
    return true;
}

bool CookieEvidenceWriter::executeSql(const QString& statement)
{
    QSqlQuery query(m_database);
    if (query.exec(statement))
        return true;
    return fail(QStringLiteral("Cannot initialize cookie SQLite evidence '%1': %2")
                    .arg(m_outputPath, query.lastError().text()));
}

// Binds every placeholder anew for each record, so no value of the record before can remain. A
// record without a "cookie" object yields empty objects here, and the columns read from them
// become NULL.
void CookieEvidenceWriter::bindRecord(const QByteArray& recordBytes, const QJsonObject& record)
{
    const QJsonObject cookie = record.value(QStringLiteral("cookie")).toObject();
    const QJsonObject partitionKey = cookie.value(QStringLiteral("partitionKey")).toObject();
    for (const CookieColumn& column : cookieTimelineColumns) {
        const QString placeholder = QLatin1Char(':') + QLatin1String(column.name);
        if (column.rule == CR::RecordText) {
            m_insertQuery->bindValue(placeholder, QString::fromUtf8(recordBytes));
            continue;
        }
        const QJsonObject& object = column.source == CS::Cookie         ? cookie
                                    : column.source == CS::PartitionKey ? partitionKey
                                                                        : record;
        const QString key = QLatin1String(column.key);
        const QJsonValue value = object.value(key);
        QVariant bound;
        switch (column.rule) {
        case CR::Value:
            // A missing key gives NULL; in a NOT NULL column such as run_id the insert then fails
            // and append() reports it.
            bound = nullableValue(object, key);
            break;
        case CR::Flag:
            // Stays NULL unless the value is a JSON boolean, so 0 means that false was stated and
            // not that the field was missing.
            if (value.isBool())
                bound = value.toBool() ? 1 : 0;
            break;
        case CR::ArrayText:
            bound = jsonArrayText(value);
            break;
        case CR::ObjectText:
            bound = jsonObjectText(value);
            break;
        case CR::StringOnly:
            if (value.isString())
                bound = value.toString();
            break;
        case CR::RecordText:
            break;
        }
        // A null string binds as SQL NULL as well.
        if (bound.typeId() == QMetaType::QString && bound.toString().isNull())
            bound = QVariant();
        m_insertQuery->bindValue(placeholder, bound);
    }
}

// Maps a missing key and a JSON null alike to an invalid QVariant, which Qt binds as NULL.
QVariant CookieEvidenceWriter::nullableValue(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return {};
    return value.toVariant();
}

// Returns a null string for anything but an array, which bindRecord() turns into NULL; an empty
// array still gives "[]".
QString CookieEvidenceWriter::jsonArrayText(const QJsonValue& value)
{
    if (!value.isArray())
        return {};
    return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

// Same scheme for objects: an empty object gives "{}", a string or a missing value a null string.
QString CookieEvidenceWriter::jsonObjectText(const QJsonValue& value)
{
    if (!value.isObject())
        return {};
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

void CookieEvidenceWriter::closeSqlite()
{
    // The prepared query has to go before the connection, because Qt expects no query to be using
    // a connection that is removed.
    m_insertQuery.reset();
    EvidenceSqlite::closeConnection(m_database, m_connectionName);
    m_sqliteClosed = true;
}

// Looks for damage while the connection is open, then closes it. A failed check is reported and
// the following ones still run, so one call can report several problems. If the database is not
// open, only the closing and the search for leftover files remain.
void CookieEvidenceWriter::finalizeSqlite()
{
    if (m_database.isValid() && m_database.isOpen()) {
        {
            QSqlQuery query(m_database);
            const bool prepared =
                query.prepare(QStringLiteral("SELECT COUNT(*), MAX(sequence) FROM timeline_records WHERE run_id = ?"));
            query.bindValue(0, m_runId);
            if (!prepared || !query.exec() || !query.next()) {
                fail(QStringLiteral("Cannot validate current cookie SQLite run '%1': %2")
                         .arg(m_outputPath, query.lastError().text()));
            } else {
                const quint64 storedCount = query.value(0).toULongLong();
                const quint64 storedMaximum = query.value(1).isNull() ? 0 : query.value(1).toULongLong();
                // The count finds gaps and the maximum a missing end: if 12 records were appended
                // with sequences 1 to 12 and number 7 failed, the maximum is still 12 but only 11
                // are stored.
                if (storedCount != m_appendedCount || storedMaximum != m_lastSequence)
                    fail(QStringLiteral("Cookie SQLite run completeness check failed for '%1': expected %2 records "
                                        "through sequence %3, stored %4 through sequence %5")
                             .arg(m_outputPath, QString::number(m_appendedCount), QString::number(m_lastSequence),
                                  QString::number(storedCount), QString::number(storedMaximum)));
            }
        }
        const struct
        {
            const char* statement;
            const char* failed;
            const char* cannotRun;
        } checks[] = {
            {"PRAGMA quick_check", "Cookie SQLite quick_check failed for '%1': %2",
             "Cannot validate cookie SQLite evidence '%1': %2"},
            {"PRAGMA integrity_check", "Cookie SQLite integrity_check failed for '%1': %2",
             "Cannot integrity-check cookie SQLite evidence '%1': %2"},
        };
        for (const auto& check : checks) {
            QSqlQuery query(m_database);
            if (!query.exec(QLatin1String(check.statement))) {
                fail(QLatin1String(check.cannotRun).arg(m_outputPath, query.lastError().text()));
                continue;
            }
            QStringList rows;
            while (query.next())
                rows.append(query.value(0).toString());
            // SQLite answers with the single row "ok" when it finds nothing wrong; otherwise the
            // rows are the problems it found, joined into one message.
            if (rows != QStringList{QStringLiteral("ok")})
                fail(QLatin1String(check.failed).arg(m_outputPath, rows.join(QStringLiteral("; "))));
        }
        QSqlQuery foreignKeys(m_database);
        if (!foreignKeys.exec(QStringLiteral("PRAGMA foreign_key_check"))) {
            fail(QStringLiteral("Cannot foreign-key-check cookie SQLite evidence '%1': %2")
                     .arg(m_outputPath, foreignKeys.lastError().text()));
        } else if (foreignKeys.next()) {
            // Each row of foreign_key_check is one violation; only the first is reported.
            fail(QStringLiteral("Cookie SQLite foreign_key_check failed for '%1': table=%2 rowid=%3 parent=%4 "
                                "constraint=%5")
                     .arg(m_outputPath, foreignKeys.value(0).toString(), foreignKeys.value(1).toString(),
                          foreignKeys.value(2).toString(), foreignKeys.value(3).toString()));
        }
    }
    closeSqlite();
    // Searched for only after closing, when SQLite has no more use for files of its own beside the
    // database.
    const QStringList sidecars = EvidenceSqlite::leftSidecars(m_outputPath);
    if (!sidecars.isEmpty())
        fail(QStringLiteral("Cookie SQLite finalization left unhashed sidecar files beside '%1': %2")
                 .arg(m_outputPath, sidecars.join(QStringLiteral(", "))));
}

// Returns false in every case, so that callers can write return fail(...). The callback is skipped
// when the message equals the one reported last: the messages A, A, B, A call it three times.
bool CookieEvidenceWriter::fail(const QString& message)
{
    m_failed = true;
    m_sqliteFailed = true;
    m_lastError = message;
    m_lastSqliteError = message;
    if (message != m_lastReportedError) {
        m_lastReportedError = message;
        if (m_errorCallback)
            m_errorCallback(message);
    }
    return false;
}

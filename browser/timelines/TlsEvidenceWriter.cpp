/*
 * Turns JSON records of TLS observations into rows of an SQLite file, with one parent row per
 * record and one child row per certificate in its verified and received chains. Two column tables
 * drive the schema, the insert statements and the bound values, so the three stay in step. The
 * file is opened by the first append, each record is written in a transaction of its own, and
 * finalizeRequest checks the stored run before closing. Errors meet in failSqlite, whose failed
 * flag stops later writes. A Qt SQL connection belongs to the thread that opened it, so appending
 * and finalizing have to happen on one thread.
 */
#include "browser/timelines/TlsEvidenceWriter.h"

#include "browser/timelines/EvidenceSqlite.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace {

// Tells the record insert which JSON object a column is read from: the record itself, its
// "connection" member or the leaf certificate. Computed columns have no key and get their value
// from the conversion alone.
enum class TlsSource { Record, Connection, Leaf, Computed };
// How a JSON value becomes a bound value, and above all what a missing member turns into: NULL for
// Text and Unchanged, 0 for Integer and Flag, "[]" or "{}" for the two JSON kinds. A column
// declared NOT NULL with Text therefore makes the whole insert fail when its member is absent.
enum class TlsConversion {
    Text,
    Integer,
    Flag,
    Unchanged,
    JsonArray,
    JsonObject,
    VerifiedLength,
    ReceivedLength,
    ChainLength,
    RecordText
};

// One table column together with the origin of its value. The rows are constants, and an entry's
// place in its array sets the column's place in both the schema and the insert.
struct TlsColumn
{
    const char* name;
    // SQL type and constraints, used in CREATE TABLE and left out of the insert's column list.
    const char* declared;
    // Read only while binding timeline_records. The certificate rows are bound from the
    // certificate object whatever stands here.
    TlsSource source;
    // Member name in the source object, or nullptr for a value that isn't looked up.
    const char* key;
    TlsConversion conversion;
};

using TS = TlsSource;
using TC = TlsConversion;

// The columns of timeline_records, in table order, with where each is written from.
const TlsColumn tlsRecordColumns[] = {
    {"run_id", "TEXT NOT NULL", TS::Record, "runId", TC::Text},
    {"sequence", "INTEGER NOT NULL", TS::Record, "sequence", TC::Integer},
    {"schema_version", "INTEGER NOT NULL", TS::Record, "schemaVersion", TC::Integer},
    {"record_type", "TEXT NOT NULL", TS::Record, "recordType", TC::Text},
    {"observed_at_utc", "TEXT NOT NULL", TS::Record, "observedAtUtc", TC::Text},
    {"monotonic_milliseconds", "INTEGER NOT NULL", TS::Record, "monotonicMilliseconds", TC::Integer},
    {"profile_id", "TEXT", TS::Record, "profileId", TC::Unchanged},
    {"event_type", "TEXT", TS::Record, "eventType", TC::Unchanged},
    {"url", "TEXT", TS::Record, "url", TC::Unchanged},
    {"scheme", "TEXT", TS::Record, "scheme", TC::Unchanged},
    {"host", "TEXT", TS::Record, "host", TC::Unchanged},
    {"port", "INTEGER", TS::Record, "port", TC::Unchanged},
    {"terminal_status", "TEXT", TS::Record, "terminalStatus", TC::Unchanged},
    {"leaf_sha256", "TEXT", TS::Record, "leafSha256", TC::Unchanged},
    {"verified_chain_sha256", "TEXT", TS::Record, "verifiedChainSha256", TC::Unchanged},
    {"received_chain_sha256", "TEXT", TS::Record, "receivedChainSha256", TC::Unchanged},
    {"previous_leaf_sha256", "TEXT", TS::Record, "previousLeafSha256", TC::Unchanged},
    {"previous_chain_sha256", "TEXT", TS::Record, "previousChainSha256", TC::Unchanged},
    {"certificate_status", "INTEGER", TS::Connection, "certificateStatus", TC::Unchanged},
    {"certificate_has_error", "INTEGER", TS::Connection, "certificateHasError", TC::Flag},
    {"tls_protocol", "TEXT", TS::Connection, "tlsProtocol", TC::Unchanged},
    {"cipher_suite", "INTEGER", TS::Connection, "cipherSuite", TC::Unchanged},
    {"key_exchange", "TEXT", TS::Connection, "keyExchange", TC::Unchanged},
    {"cipher", "TEXT", TS::Connection, "cipher", TC::Unchanged},
    {"message_authentication", "TEXT", TS::Connection, "messageAuthentication", TC::Unchanged},
    {"aead", "INTEGER", TS::Connection, "aead", TC::Flag},
    {"tls13", "INTEGER", TS::Connection, "tls13", TC::Flag},
    {"issued_by_known_root", "INTEGER", TS::Connection, "issuedByKnownRoot", TC::Flag},
    {"pkp_bypassed", "INTEGER", TS::Connection, "pkpBypassed", TC::Flag},
    {"client_certificate_sent", "INTEGER", TS::Connection, "clientCertificateSent", TC::Flag},
    {"encrypted_client_hello", "INTEGER", TS::Connection, "encryptedClientHello", TC::Flag},
    {"handshake_type", "TEXT", TS::Connection, "handshakeType", TC::Unchanged},
    {"key_exchange_group", "TEXT", TS::Connection, "keyExchangeGroup", TC::Unchanged},
    {"peer_signature_algorithm", "TEXT", TS::Connection, "peerSignatureAlgorithm", TC::Unchanged},
    {"navigation_id", "INTEGER", TS::Record, "navigationId", TC::Unchanged},
    {"net_error_code", "INTEGER", TS::Record, "netErrorCode", TC::Unchanged},
    {"connection_info_raw", "INTEGER", TS::Record, "connectionInfoRaw", TC::Unchanged},
    {"connection_status", "INTEGER", TS::Record, "connectionStatus", TC::Unchanged},
    {"committed", "INTEGER", TS::Record, "committed", TC::Flag},
    {"error_page", "INTEGER", TS::Record, "errorPage", TC::Flag},
    {"response_cached", "INTEGER", TS::Record, "responseCached", TC::Flag},
    {"fatal_certificate_error", "INTEGER", TS::Record, "fatalCertificateError", TC::Flag},
    {"remote_endpoint", "TEXT", TS::Record, "remoteEndpoint", TC::Unchanged},
    {"connection_info", "TEXT", TS::Record, "connectionInfo", TC::Unchanged},
    {"public_key_hashes_json", "TEXT", TS::Record, "publicKeyHashes", TC::JsonArray},
    {"public_key_hashes_sha256_json", "TEXT", TS::Record, "publicKeyHashesSha256", TC::JsonArray},
    {"tls_version_id", "INTEGER", TS::Record, "tlsVersionId", TC::Unchanged},
    {"handshake_type_raw", "INTEGER", TS::Record, "handshakeTypeRaw", TC::Unchanged},
    {"signed_certificate_timestamps_json", "TEXT", TS::Record, "signedCertificateTimestamps", TC::JsonArray},
    {"ct_policy_compliance", "INTEGER", TS::Record, "ctPolicyCompliance", TC::Unchanged},
    {"ocsp_response_status", "INTEGER", TS::Record, "ocspResponseStatus", TC::Unchanged},
    {"ocsp_revocation_status", "INTEGER", TS::Record, "ocspRevocationStatus", TC::Unchanged},
    {"key_exchange_group_raw", "INTEGER", TS::Record, "keyExchangeGroupRaw", TC::Unchanged},
    {"peer_signature_algorithm_raw", "INTEGER", TS::Record, "peerSignatureAlgorithmRaw", TC::Unchanged},
    {"leaf_subject", "TEXT", TS::Leaf, "subjectDisplayName", TC::Text},
    {"leaf_issuer", "TEXT", TS::Leaf, "issuerDisplayName", TC::Text},
    {"valid_from_utc", "TEXT", TS::Leaf, "effectiveUtc", TC::Text},
    {"valid_to_utc", "TEXT", TS::Leaf, "expiryUtc", TC::Text},
    {"verified_chain_length", "INTEGER", TS::Computed, nullptr, TC::VerifiedLength},
    {"received_chain_length", "INTEGER", TS::Computed, nullptr, TC::ReceivedLength},
    {"chain_length", "INTEGER", TS::Computed, nullptr, TC::ChainLength},
    {"record_json", "TEXT NOT NULL", TS::Computed, nullptr, TC::RecordText},
    {"evidence_json", "TEXT NOT NULL", TS::Computed, nullptr, TC::RecordText},
};

// RecordColumnCount sets the number of placeholders while this array sets the number of names and
// bound values. A column added to one alone would break the insert, so the build stops here
// instead.
static_assert(std::size(tlsRecordColumns) == TlsEvidenceWriter::RecordColumnCount);

// The columns of tls_certificates after run_id, sequence and chain_kind.
const TlsColumn tlsCertificateColumns[] = {
    {"chain_index", "INTEGER NOT NULL", TS::Record, "chainIndex", TC::Integer},
    {"sha256", "TEXT NOT NULL", TS::Record, "sha256", TC::Text},
    {"sha1", "TEXT NOT NULL", TS::Record, "sha1", TC::Text},
    {"der_base64", "TEXT NOT NULL", TS::Record, "derBase64", TC::Text},
    {"pem", "TEXT NOT NULL", TS::Record, "pem", TC::Text},
    {"version", "TEXT", TS::Record, "version", TC::Text},
    {"serial_hex", "TEXT", TS::Record, "serialHex", TC::Text},
    {"subject_display_name", "TEXT", TS::Record, "subjectDisplayName", TC::Text},
    {"issuer_display_name", "TEXT", TS::Record, "issuerDisplayName", TC::Text},
    {"effective_utc", "TEXT", TS::Record, "effectiveUtc", TC::Text},
    {"expiry_utc", "TEXT", TS::Record, "expiryUtc", TC::Text},
    {"is_blacklisted", "INTEGER", TS::Record, "isBlacklisted", TC::Flag},
    {"is_self_signed", "INTEGER", TS::Record, "isSelfSigned", TC::Flag},
    {"subject_attributes_json", "TEXT NOT NULL", TS::Record, "subjectAttributes", TC::JsonObject},
    {"issuer_attributes_json", "TEXT NOT NULL", TS::Record, "issuerAttributes", TC::JsonObject},
    {"alternative_names_json", "TEXT NOT NULL", TS::Record, "alternativeNames", TC::JsonObject},
    {"public_key_json", "TEXT NOT NULL", TS::Record, "publicKey", TC::JsonObject},
    {"extensions_json", "TEXT NOT NULL", TS::Record, "extensions", TC::JsonArray},
    {"certificate_json", "TEXT NOT NULL", TS::Computed, nullptr, TC::RecordText},
};

// The 3 stands for run_id, sequence and chain_kind, which are written out in the SQL and bound by
// hand: 19 entries here plus 3 make 22 placeholders.
static_assert(std::size(tlsCertificateColumns) + 3 == TlsEvidenceWriter::CertificateColumnCount);

// Joins the columns in array order. With types, the first record column gives "run_id TEXT NOT
// NULL" for CREATE TABLE; without, it gives "run_id" for the insert.
QString tlsColumnList(const TlsColumn* begin, const TlsColumn* end, bool withTypes)
{
    QStringList parts;
    for (const TlsColumn* column = begin; column != end; ++column)
        parts.append(withTypes
                         ? QStringLiteral("%1 %2").arg(QLatin1String(column->name), QLatin1String(column->declared))
                         : QLatin1String(column->name));
    return parts.join(QStringLiteral(", "));
}

// Builds the positional markers of an insert, for example "?, ?, ?" for a count of 3. Values must
// then be bound in exactly the order of the column list.
QString tlsPlaceholders(qsizetype count)
{
    QStringList marks;
    for (qsizetype i = 0; i < count; ++i)
        marks.append(QStringLiteral("?"));
    return marks.join(QStringLiteral(", "));
}

const QStringList& tlsSchemaStatements()
{
    // Built once, on the first call. Because of IF NOT EXISTS, an existing file keeps its tables
    // as they are: a column added to the arrays doesn't reach such a file, and preparing the
    // insert would then fail. The run_id in the primary keys lets several runs share one file. The
    // cascade from records to certificates works only on connections that have foreign_keys
    // switched on.
    static const QStringList statements{
        QStringLiteral("CREATE TABLE IF NOT EXISTS timeline_records (%1, PRIMARY KEY (run_id, sequence))")
            .arg(tlsColumnList(std::begin(tlsRecordColumns), std::end(tlsRecordColumns), true)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS tls_certificates (run_id TEXT NOT NULL, sequence INTEGER NOT NULL, "
                       "chain_kind TEXT NOT NULL, %1, PRIMARY KEY (run_id, sequence, chain_kind, chain_index), "
                       "FOREIGN KEY (run_id, sequence) REFERENCES timeline_records(run_id, sequence) ON DELETE "
                       "CASCADE)")
            .arg(tlsColumnList(std::begin(tlsCertificateColumns), std::end(tlsCertificateColumns), true)),
        QStringLiteral("CREATE TABLE IF NOT EXISTS artifact_metadata (metadata_key TEXT PRIMARY KEY NOT NULL, "
                       "metadata_value TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_tls_records_time ON timeline_records(observed_at_utc, run_id, "
                       "sequence)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_tls_records_endpoint ON timeline_records(profile_id, host, "
                       "port, observed_at_utc)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_tls_records_fingerprint ON timeline_records(leaf_sha256, "
                       "observed_at_utc)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS idx_tls_certificates_sha256 ON tls_certificates(sha256)"),
        QStringLiteral("CREATE VIEW IF NOT EXISTS certificate_events AS SELECT * FROM timeline_records WHERE "
                       "record_type = 'TLS_CERTIFICATE_OBSERVATION'"),
    };
    return statements;
}

// The cookie writer sets the same pragmas, with locking_mode before foreign_keys.
const QStringList tlsFollowingPragmas{
    QStringLiteral("PRAGMA synchronous=FULL"), QStringLiteral("PRAGMA foreign_keys=ON"),
    QStringLiteral("PRAGMA locking_mode=NORMAL"), QStringLiteral("PRAGMA busy_timeout=5000"),
    QStringLiteral("PRAGMA temp_store=MEMORY")};

// The texts are matched to the fields of SchemaTexts by position, so their order matters. The %1
// and %2 markers stay in place here and are filled in when an error is reported.
const EvidenceSqlite::SchemaTexts tlsSchemaTexts{
    QStringLiteral("Cannot enable DELETE journal mode for TLS SQLite '%1': %2"),
    QStringLiteral("Cannot read TLS SQLite schema version '%1': %2"),
    QStringLiteral("TLS SQLite '%1' has unsupported future schema version %2"),
    QStringLiteral("Cannot begin TLS SQLite schema transaction '%1': %2"),
    QStringLiteral("Cannot prepare TLS SQLite metadata '%1': %2"),
    QStringLiteral("Cannot write TLS SQLite metadata '%1': %2")};

// The value bound for one column; `recordText` is the record's (or the
// certificate's) compact JSON text.
QVariant tlsColumnValue(const TlsColumn& column, const QJsonObject& object, const QJsonArray& verified,
                        const QJsonArray& received, const QString& recordText)
{
    // Without a key the value is JSON null, which the length and RecordText conversions never look
    // at. An absent member comes back as undefined, which is not the same as null.
    const QJsonValue value = column.key ? object.value(QLatin1String(column.key)) : QJsonValue();
    switch (column.conversion) {
    case TC::Text:
        // Anything but a JSON string becomes NULL; a number isn't turned into text.
        return value.isString() ? QVariant(value.toString()) : QVariant();
    case TC::Integer:
        // Null and other non-numeric values also end as 0, through the default of toInteger.
        return value.isUndefined() ? qint64(0) : value.toInteger();
    case TC::Flag:
        // Only a JSON true gives 1. A missing flag is stored as 0 and can't be told apart from
        // false in the column; record_json still shows the difference.
        return value.isBool() && value.toBool() ? 1 : 0;
    case TC::Unchanged:
        // Keeps the JSON type, so a number is bound as a number and a string as text, and absence
        // stays visible as NULL.
        return value.isUndefined() || value.isNull() ? QVariant() : value.toVariant();
    case TC::JsonArray:
        return TlsEvidenceWriter::compactArray(value);
    case TC::JsonObject:
        return TlsEvidenceWriter::compactObject(value);
    case TC::VerifiedLength:
        return qint64(verified.size());
    case TC::ReceivedLength:
        return qint64(received.size());
    case TC::ChainLength:
        // Prefers the received chain: 3 verified and 2 received certificates give 2, while 3
        // verified and none received give 3. The leaf columns prefer the verified chain instead,
        // so the two can describe different chains.
        return qint64(received.isEmpty() ? verified.size() : received.size());
    case TC::RecordText:
        return recordText;
    }
    return {};
}

} // namespace

// Only stores its arguments. The path is neither checked nor created until the first record
// arrives.
TlsEvidenceWriter::TlsEvidenceWriter(const QString& filePath, ErrorCallback errorCallback)
    : m_filePath(filePath), m_errorCallback(std::move(errorCallback))
{}

// A missing member or one of another type gives "[]", so the column always holds valid JSON and a
// NOT NULL constraint is met.
QString TlsEvidenceWriter::compactArray(const QJsonValue& value)
{
    if (!value.isArray())
        return QStringLiteral("[]");
    return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

QString TlsEvidenceWriter::compactObject(const QJsonValue& value)
{
    if (!value.isObject())
        return QStringLiteral("{}");
    return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
}

// Records a failure and returns false, so callers can fail and return in one statement. The flag
// is set here and cleared nowhere in the writer's methods, so the first failure ends writing for
// good.
bool TlsEvidenceWriter::failSqlite(const QString& message)
{
    m_failed = true;
    m_lastError = message;
    // Holds back only a repeat of the message reported last. The sequence A, A, B, A calls the
    // callback three times, with A, B and A. The state is already updated when the callback runs,
    // directly on the caller's thread.
    if (message != m_lastReportedError) {
        m_lastReportedError = message;
        if (m_errorCallback)
            m_errorCallback(message);
    }
    return false;
}

void TlsEvidenceWriter::append(const QByteArray& recordBytes, const QJsonObject& record)
{
    // A late record isn't merely dropped: it marks the writer as failed, so a later
    // finalizeRequest returns a failed outcome even if the first one succeeded.
    if (m_finalized) {
        failSqlite(QStringLiteral("TLS certificate write attempted after finalization"));
        return;
    }
    const QString runId = record.value(QStringLiteral("runId")).toString();
    // The first non-empty run id fixes the run. The completeness check at the end counts the rows
    // of a single run and would make no sense with mixed ones.
    if (!m_runId.isEmpty() && runId != m_runId) {
        failSqlite(QStringLiteral("TLS writer received mixed run identifiers"));
        return;
    }
    if (m_runId.isEmpty())
        m_runId = runId;
    // Counted before the write, because these two values say what was handed over, and
    // finalizeSqlite compares them with what the table holds.
    ++m_appendedCount;
    m_lastAppendedSequence = record.value(QStringLiteral("sequence")).toInteger();
    appendSqlite(recordBytes, record);
}

TlsEvidenceWriter::Outcome TlsEvidenceWriter::finalizeRequest()
{
    // The checks and the close run once. A later call only reports the current state, including
    // any failure added since.
    if (!m_finalized) {
        m_finalized = true;
        finalizeSqlite();
    }
    // The first value says that nothing failed; the second also needs a schema that was set up and
    // a closed file. A run without records never opens the database, so its second value is false
    // even when the first is true.
    return {!m_failed, m_finalized && m_schemaReady && m_closed && !m_failed, m_lastError};
}

bool TlsEvidenceWriter::executeSql(const QString& statement)
{
    // The query is local, so the statement is released on return and can't hold up a later commit
    // or close.
    QSqlQuery query(m_database);
    if (query.exec(statement))
        return true;
    // Passing both values to one arg call fills the markers in a single pass, so a "%2" inside the
    // path isn't taken for a marker.
    return failSqlite(
        QStringLiteral("Cannot initialize TLS SQLite '%1': %2").arg(m_filePath, query.lastError().text()));
}

// Opens the file and sets up its schema on first use; later calls return at once while the
// connection is open. It returns true only when records can be inserted.
bool TlsEvidenceWriter::ensureSqliteOpen()
{
    // Returns without a new message, since the failure was reported when it happened. This test
    // comes before the one for an open connection, which may still be open after a failed insert.
    if (m_failed)
        return false;
    if (m_database.isValid() && m_database.isOpen())
        return true;
    if (m_filePath.trimmed().isEmpty())
        return failSqlite(QStringLiteral("TLS certificate SQLite output path is empty"));
    const QString folder = QFileInfo(m_filePath).absolutePath();
    // mkpath also succeeds when the folder already exists, and creates missing parents.
    if (!QDir().mkpath(folder))
        return failSqlite(QStringLiteral("Cannot create TLS SQLite directory '%1'").arg(folder));

    m_database = EvidenceSqlite::addConnection(QStringLiteral("TlsCertificateWriter-"), m_filePath, m_connectionName);
    m_closed = false;
    if (!m_database.open()) {
        // The error text is copied first, because closing the connection gives up the object that
        // holds it.
        const QString error = m_database.lastError().text();
        closeSqlite();
        return failSqlite(QStringLiteral("Cannot open TLS SQLite '%1': %2").arg(m_filePath, error));
    }
    // Success leaves a transaction open, which the commit further down ends. Errors reach
    // failSqlite through the two callbacks, so the failure branch only has to close.
    if (!EvidenceSqlite::prepareSchema(
            m_database, m_filePath, tlsSchemaTexts, tlsFollowingPragmas, 1, tlsSchemaStatements(),
            {{QStringLiteral("artifact_format"), QString::fromLatin1(ArtifactFormat)},
             {QStringLiteral("schema_version"), QStringLiteral("1")}},
            [this](const QString& statement) { return executeSql(statement); },
            [this](const QString& message) { failSqlite(message); })) {
        closeSqlite();
        return false;
    }
    // Runs inside the schema transaction, so the tables, the metadata and the version number take
    // effect together or not at all.
    if (!executeSql(QStringLiteral("PRAGMA user_version=1"))) {
        m_database.rollback();
        closeSqlite();
        return false;
    }
    if (!m_database.commit()) {
        const QString error = m_database.lastError().text();
        m_database.rollback();
        failSqlite(QStringLiteral("Cannot commit TLS SQLite schema '%1': %2").arg(m_filePath, error));
        closeSqlite();
        return false;
    }
    // The metadata is read back from the file after the commit, so what gets compared is what is
    // stored there, not what was meant to be written.
    QMap<QString, QString> metadata;
    {
        QSqlQuery query(m_database);
        if (!query.exec(QStringLiteral("SELECT metadata_key, metadata_value FROM artifact_metadata"))) {
            const QString error = query.lastError().text();
            // Assigning an empty query releases the statement before the connection closes; a live
            // query would keep the connection in use. The error text has to be copied before that.
            query = QSqlQuery();
            closeSqlite();
            return failSqlite(QStringLiteral("Cannot validate TLS SQLite metadata '%1': %2").arg(m_filePath, error));
        }
        while (query.next())
            metadata.insert(query.value(0).toString(), query.value(1).toString());
    }
    // A missing key yields an empty string and so counts as a mismatch, just like a different
    // value. The version is compared as text with the "1" passed to prepareSchema above.
    if (metadata.value(QStringLiteral("artifact_format")) != QLatin1String(ArtifactFormat) ||
        metadata.value(QStringLiteral("schema_version")) != QLatin1String("1")) {
        closeSqlite();
        return failSqlite(QStringLiteral("TLS SQLite metadata mismatch in '%1'").arg(m_filePath));
    }
    // Set only after the metadata matched, which makes it the sign finalizeRequest relies on.
    m_schemaReady = true;
    return true;
}

// Writes the parent row and both chains in one transaction, so a record is stored with all its
// certificates or not at all. The bytes and the object must describe the same record: the text
// columns come from the bytes, all others from the object.
void TlsEvidenceWriter::appendSqlite(const QByteArray& recordBytes, const QJsonObject& record)
{
    if (!ensureSqliteOpen())
        return;
    if (!m_database.transaction()) {
        failSqlite(QStringLiteral("Cannot begin TLS SQLite record transaction '%1': %2")
                       .arg(m_filePath, m_database.lastError().text()));
        return;
    }
    // A missing or mistyped member becomes an empty object or array, so a record without a
    // connection gets 0 in its connection flags and NULL in the other connection columns.
    const QJsonObject connection = record.value(QStringLiteral("connection")).toObject();
    const QJsonArray verified = record.value(QStringLiteral("verifiedChain")).toArray();
    const QJsonArray received = record.value(QStringLiteral("receivedChain")).toArray();
    const bool hasLeaf = !verified.isEmpty() || !received.isEmpty();
    // The first element of a chain is taken as the leaf, from the verified chain if it has one,
    // otherwise from the received chain.
    const QJsonObject leaf = !verified.isEmpty()   ? verified.first().toObject()
                             : !received.isEmpty() ? received.first().toObject()
                                                   : QJsonObject();
    const QString recordText = QString::fromUtf8(recordBytes);
    {
        // The scope around this query releases the statement before the certificate rows are
        // written and the transaction is committed.
        QSqlQuery insert(m_database);
        if (!insert.prepare(QStringLiteral("INSERT INTO timeline_records (%1) VALUES (%2)")
                                .arg(tlsColumnList(std::begin(tlsRecordColumns), std::end(tlsRecordColumns), false),
                                     tlsPlaceholders(RecordColumnCount)))) {
            const QString error = insert.lastError().text();
            insert = QSqlQuery();
            m_database.rollback();
            failSqlite(QStringLiteral("Cannot prepare TLS timeline insert '%1': %2").arg(m_filePath, error));
            return;
        }
        // Walks the same array that produced the column list, which keeps each value under its own
        // name. Computed columns fall through to the record, but their conversion ignores it.
        for (const TlsColumn& column : tlsRecordColumns) {
            const QJsonObject& source = column.source == TS::Connection ? connection
                                        : column.source == TS::Leaf     ? leaf
                                                                        : record;
            // Without any certificate the leaf columns are NULL whatever their conversion; an
            // Integer conversion on an empty object would otherwise store 0.
            if (column.source == TS::Leaf && !hasLeaf)
                insert.addBindValue(QVariant());
            else
                insert.addBindValue(tlsColumnValue(column, source, verified, received, recordText));
        }
        if (!insert.exec()) {
            const QString error = insert.lastError().text();
            insert = QSqlQuery();
            m_database.rollback();
            failSqlite(QStringLiteral("Cannot insert TLS timeline record '%1': %2").arg(m_filePath, error));
            return;
        }
    }
    const QString runId = record.value(QStringLiteral("runId")).toString();
    const qint64 sequence = record.value(QStringLiteral("sequence")).toInteger();
    // The parent row has to exist already, because with foreign keys on SQLite refuses a child
    // without one. A certificate found in both chains is stored twice, kept apart by chain_kind. A
    // failure in the first chain skips the second, and the rollback removes the parent row too.
    if (!insertCertificateRows(record, runId, sequence, QStringLiteral("VERIFIED"), QStringLiteral("verifiedChain")) ||
        !insertCertificateRows(record, runId, sequence, QStringLiteral("RECEIVED"), QStringLiteral("receivedChain"))) {
        m_database.rollback();
        return;
    }
    if (!m_database.commit()) {
        const QString error = m_database.lastError().text();
        m_database.rollback();
        failSqlite(QStringLiteral("Cannot commit TLS timeline record '%1': %2").arg(m_filePath, error));
    }
}

// Must run inside the caller's transaction. It reports its own errors but leaves the rollback to
// the caller, by which time its query is gone. A missing or empty chain inserts nothing and counts
// as success.
bool TlsEvidenceWriter::insertCertificateRows(const QJsonObject& record, const QString& runId, qint64 sequence,
                                              const QString& chainKind, const QString& member)
{
    const QJsonArray chain = record.value(member).toArray();
    QSqlQuery insert(m_database);
    if (!insert.prepare(
            QStringLiteral("INSERT INTO tls_certificates (run_id, sequence, chain_kind, %1) VALUES (%2)")
                .arg(tlsColumnList(std::begin(tlsCertificateColumns), std::end(tlsCertificateColumns), false),
                     tlsPlaceholders(CertificateColumnCount))))
        return failSqlite(QStringLiteral("Cannot prepare TLS certificate child insert '%1': %2")
                              .arg(m_filePath, insert.lastError().text()));
    for (const QJsonValue& element : chain) {
        const QJsonObject certificate = element.toObject();
        const QString certificateText = QString::fromUtf8(QJsonDocument(certificate).toJson(QJsonDocument::Compact));
        // These three come first to match the start of the column list. The index comes from the
        // certificate's own chainIndex, so two entries of one chain without it would both get 0
        // and collide in the primary key.
        insert.addBindValue(runId);
        insert.addBindValue(sequence);
        insert.addBindValue(chainKind);
        for (const TlsColumn& column : tlsCertificateColumns)
            insert.addBindValue(tlsColumnValue(column, certificate, {}, {}, certificateText));
        if (!insert.exec())
            return failSqlite(QStringLiteral("Cannot insert TLS certificate child in '%1': %2")
                                  .arg(m_filePath, insert.lastError().text()));
        // Frees the executed statement so that the same prepared insert can take the next
        // certificate's values.
        insert.finish();
    }
    return true;
}

void TlsEvidenceWriter::checkSingleResult(const QString& statement, const QString& expected, const QString& label)
{
    QSqlQuery query(m_database);
    if (!query.exec(statement)) {
        failSqlite(QStringLiteral("Cannot %1 TLS SQLite '%2': %3").arg(label, m_filePath, query.lastError().text()));
        return;
    }
    QStringList rows;
    while (query.next())
        rows.append(query.value(0).toString());
    if (rows.size() != 1 || rows.first() != expected)
        failSqlite(QStringLiteral("TLS SQLite %1 failed for '%2': %3")
                       .arg(label, m_filePath, rows.join(QStringLiteral("; "))));
}

void TlsEvidenceWriter::finalizeSqlite()
{
    // A run that already failed skips the checks, as its table is known to be incomplete. Once
    // started, all of them run even if an early one fails, so the last error kept is that of the
    // last failing check.
    if (m_database.isValid() && m_database.isOpen() && !m_failed) {
        {
            QSqlQuery query(m_database);
            const bool ok = query.prepare(QStringLiteral("SELECT COUNT(*), MAX(sequence) FROM timeline_records WHERE "
                                                         "run_id=?"));
            query.addBindValue(m_runId);
            // After records with sequences 1, 2 and 3 the query must return 3 and 3. This relies
            // on sequences rising within a run, so that the last one appended is also the highest.
            // With no rows MAX is NULL and reads as 0.
            if (!ok || !query.exec() || !query.next() || query.value(0).toLongLong() != m_appendedCount ||
                query.value(1).toLongLong() != m_lastAppendedSequence)
                failSqlite(QStringLiteral("TLS SQLite current-run completeness check failed for '%1'").arg(m_filePath));
        }
        checkSingleResult(QStringLiteral("PRAGMA quick_check"), QStringLiteral("ok"), QStringLiteral("quick_check"));
        checkSingleResult(QStringLiteral("PRAGMA integrity_check"), QStringLiteral("ok"),
                          QStringLiteral("integrity_check"));
        {
            QSqlQuery query(m_database);
            if (!query.exec(QStringLiteral("PRAGMA foreign_key_check")) || query.next())
                failSqlite(QStringLiteral("TLS SQLite foreign_key_check failed for '%1'").arg(m_filePath));
        }
    }
    // Reached on every path, also when the file was never opened or an earlier failure closed it.
    // The search for leftover files has to follow the close, since an open connection may still
    // own files beside the database.
    closeSqlite();
    const QStringList left = EvidenceSqlite::leftSidecars(m_filePath);
    if (!left.isEmpty())
        failSqlite(QStringLiteral("TLS SQLite finalization left sidecars beside '%1': %2")
                       .arg(m_filePath, left.join(QStringLiteral(", "))));
}

void TlsEvidenceWriter::closeSqlite()
{
    EvidenceSqlite::closeConnection(m_database, m_connectionName);
    m_closed = true;
}

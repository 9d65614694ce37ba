// The review side's timeline of an acquisition, read from the three files a
// reviewed acquisition brings: the acquisition database (evidence, chain of
// custody, acquisition times), the cookie timeline and the TLS certificate
// timeline, with a desktop recording beside them. The input is cut at line
// feeds into rows and each row at tabs; the row's first byte picks its table
// (see `reviewTables`). A field of the single byte 0x7f is stored as NULL; every
// other field as text, which the column's affinity may turn into a number.
// Whatever the rows hold, the model opens or refuses them whole, keeps its
// rows in time order, and answers every look-up of every row.

#include "fuzz/FuzzTarget.h"

#include "browser/review/AcquisitionTimelineModel.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <array>
#include <limits>

namespace {

// One row of this table tells the target how to turn a tagged input row into an INSERT: which
// database file, which table, which columns, and how many values to bind.
struct ReviewTable
{
    // Compared with an input row's tag, so it has to be unique within `reviewTables`.
    char tag;
    // Indexes `paths` and `schemas` and numbers the connection, so all of them must keep the same
    // order.
    int file; // 0 acquisition, 1 cookies, 2 certificates
    const char* name;
    // Input fields are bound in this order, which need not be the order in CREATE TABLE. A column
    // not listed, such as `schema_version`, stays NULL in inserted rows.
    const char* columns;
    // Must equal the number of names in `columns`. It sets how many placeholders are written, and
    // SQLite refuses to prepare an INSERT whose values and columns differ in number, which aborts
    // the target.
    int count;
};

// 'K' and 'S' both fill a table named `timeline_records`, and only the file number keeps cookie
// rows apart from certificate rows. 'M' reaches the metadata of the cookie file alone.
constexpr std::array<ReviewTable, 7> reviewTables{{
    {'C', 0, "ChainOfCustody", "ID, TimeStamp_UTC, Event_Description", 3},
    {'E', 0, "Evidence", "ID, Event_ID, Evidence_ID, TimeStamp_UTC, Type, Description, FileName, FilePath, URL", 9},
    {'A', 0, "AcquisitionMeta", "AcquisitionID, CreationTime, ClosureTime, VideoDuration", 4},
    {'K', 1, "timeline_records",
     "run_id, sequence, record_type, observed_at_utc, profile_id, event_type, chromium_change_cause, cookie_name,"
     " cookie_domain, cookie_path, evidence_json, cookie_value, cookie_value_base64, cookie_name_base64",
     14},
    {'S', 2, "timeline_records",
     "run_id, sequence, record_type, observed_at_utc, profile_id, event_type, url, host, port, tls_protocol,"
     " leaf_subject, leaf_issuer, leaf_sha256, certificate_has_error, record_json, valid_from_utc, valid_to_utc,"
     " chain_length, certificate_status, terminal_status, verified_chain_sha256, received_chain_sha256",
     22},
    {'X', 2, "tls_certificates", "run_id, sequence, chain_kind, chain_index, sha256, der_base64, certificate_json", 7},
    {'M', 1, "artifact_metadata", "metadata_key, metadata_value", 2},
}};

// The two rows inserted here get rowids 1 and 2 in a fresh table, and `clear` relies on that to
// keep them. The placeholder takes the format name of the respective timeline.
const char* const timelineMetadata = "CREATE TABLE artifact_metadata (metadata_key TEXT, metadata_value TEXT);"
                                     "INSERT INTO artifact_metadata VALUES ('artifact_format', '%1'),"
                                     " ('schema_version', '1');";

// Holds the three databases for the whole run of the process. The schemas are created once, and
// between inputs only rows are deleted, which spares rebuilding the files each time.
struct ReviewTimelineFixture
{
    QTemporaryDir folder{Fuzz::scratchTemplate(QStringLiteral("timeline"))};
    std::array<QString, 3> paths;
    bool ready = false;

    // The connections stay registered in Qt under these names after the constructor's local
    // handles are gone, so `clear` and the target find them again by file number.
    static QString connection(int file) { return QStringLiteral("fuzz-timeline-%1").arg(file); }

    ReviewTimelineFixture()
    {
        if (!folder.isValid())
            return;
        paths = {folder.filePath(QStringLiteral("A-1-DB.sqlite")), folder.filePath(QStringLiteral("cookies.sqlite")),
                 folder.filePath(QStringLiteral("certificates.sqlite"))};
        // The acquisition's list has one statement per element. The two timelines have a single
        // string of statements joined by semicolons, so no literal inside them may contain a
        // semicolon.
        const std::array<QStringList, 3> schemas{
            QStringList{
                QStringLiteral("CREATE TABLE ChainOfCustody (ID INTEGER PRIMARY KEY, TimeStamp_UTC INTEGER,"
                               " Event_Description TEXT)"),
                QStringLiteral("CREATE TABLE Evidence (ID INTEGER PRIMARY KEY, Event_ID INTEGER, Evidence_ID TEXT,"
                               " TimeStamp_UTC INTEGER, Type TEXT, Description TEXT, FileName TEXT, FilePath TEXT,"
                               " URL TEXT)"),
                QStringLiteral("CREATE TABLE AcquisitionMeta (AcquisitionID TEXT, CreationTime INTEGER,"
                               " ClosureTime INTEGER, VideoDuration INTEGER)")},
            QStringList{QStringLiteral("PRAGMA user_version=1;") +
                        QString::fromLatin1(timelineMetadata).arg(QStringLiteral("quorvex-cookie-timeline-sqlite")) +
                        QStringLiteral(
                            "CREATE TABLE timeline_records (run_id TEXT, sequence INTEGER, schema_version INTEGER,"
                            " record_type TEXT, observed_at_utc TEXT, profile_id TEXT, event_type TEXT,"
                            " chromium_change_cause TEXT, cookie_name TEXT, cookie_name_base64 TEXT, cookie_value TEXT,"
                            " cookie_value_base64 TEXT, cookie_domain TEXT, cookie_path TEXT, evidence_json TEXT)")},
            QStringList{
                QStringLiteral("PRAGMA user_version=1;") +
                QString::fromLatin1(timelineMetadata).arg(QStringLiteral("quorvex-tls-certificate-timeline-sqlite")) +
                QStringLiteral("CREATE TABLE timeline_records (run_id TEXT, sequence INTEGER, schema_version INTEGER,"
                               " record_type TEXT, observed_at_utc TEXT, profile_id TEXT, event_type TEXT, url TEXT,"
                               " host TEXT, port INTEGER, tls_protocol TEXT, leaf_subject TEXT, leaf_issuer TEXT,"
                               " leaf_sha256 TEXT, valid_from_utc TEXT, valid_to_utc TEXT, chain_length INTEGER,"
                               " certificate_status INTEGER, certificate_has_error INTEGER, record_json TEXT,"
                               " terminal_status TEXT, verified_chain_sha256 TEXT, received_chain_sha256 TEXT);"
                               "CREATE TABLE tls_certificates (run_id TEXT, sequence INTEGER, chain_kind TEXT,"
                               " chain_index INTEGER, sha256 TEXT, der_base64 TEXT, certificate_json TEXT)")}};
        for (int file = 0; file < 3; ++file) {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection(file));
            writer.setDatabaseName(paths.at(file));
            if (!writer.open())
                return;
            QSqlQuery query(writer);
            // Rows need not survive a power loss here, so SQLite is spared waiting for the disk on
            // each commit.
            if (!query.exec(QStringLiteral("PRAGMA synchronous = OFF")))
                return;
            // The SQLite driver runs one statement per `exec`, hence the split. Empty pieces are
            // skipped below.
            const QStringList statements = file == 0 ? schemas.at(0) : schemas.at(file).first().split(QLatin1Char(';'));
            for (const QString& statement : statements)
                if (!statement.trimmed().isEmpty() && !query.exec(statement))
                    return;
        }
        // Set last, so any earlier return leaves `ready` false and the target aborts instead of
        // running on half-built databases.
        ready = Fuzz::writeFile(folder.filePath(QStringLiteral("A-1-Video.mp4")), QByteArrayLiteral("recording"));
    }
};

// Empties every table before an input, so that a result depends on that input alone and a finding
// can be replayed from its file.
bool clear(const ReviewTimelineFixture& fixture)
{
    for (const ReviewTable& table : reviewTables) {
        QSqlQuery query(QSqlDatabase::database(ReviewTimelineFixture::connection(table.file)));
        // Rows an earlier input added to the metadata have rowid 3 or higher and go; the format
        // and schema version rows stay.
        const QString keep = table.tag == 'M' ? QStringLiteral(" WHERE rowid > 2") : QString();
        if (!query.exec(QStringLiteral("DELETE FROM %1%2").arg(QLatin1String(table.name), keep)))
            return false;
    }
    (void)fixture;
    return true;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzReviewTimeline)
{
    // Comes before the fixture, since Qt's SQL drivers need an application object.
    Fuzz::ensureApplication();
    Fuzz::quietLog();
    static ReviewTimelineFixture fixture;
    if (!fixture.ready || !clear(fixture))
        std::abort();
    for (const Fuzz::TaggedRow& row : Fuzz::taggedRows(data, size, 24)) {
        // A row whose tag names no table is skipped, and the rows after it still count.
        const ReviewTable* table = Fuzz::tableOf(reviewTables, row.tag);
        if (!table)
            continue;
        const QList<QByteArray>& fields = row.fields;
        QStringList marks;
        // For 'M' this ends as "INSERT INTO artifact_metadata (metadata_key, metadata_value)
        // VALUES (?,?)". Input bytes enter only as bound values, never as SQL text.
        for (int column = 0; column < table->count; ++column)
            marks.append(QStringLiteral("?"));
        QSqlQuery query(QSqlDatabase::database(ReviewTimelineFixture::connection(table->file)));
        if (!query.prepare(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(QLatin1String(table->name), QLatin1String(table->columns), marks.join(QLatin1Char(',')))))
            std::abort();
        for (int column = 0; column < table->count; ++column) {
            // `value` gives an empty array when the row has fewer fields than the table has
            // columns; surplus fields are ignored.
            const QByteArray field = fields.value(column);
            // The whole field must be that one byte: two 0x7f bytes are stored as text.
            query.bindValue(column, field == "\x7f" ? QVariant() : QVariant(QString::fromUtf8(field)));
        }
        // A row the schema refuses (a repeated key) is left out.
        (void)query.exec();
    }

    AcquisitionTimelineModel model;
    // No transaction is open, so each INSERT has already been committed when the model reads the
    // files.
    if (!model.open(fixture.paths.at(0), fixture.paths.at(1), fixture.paths.at(2))) {
        // Refusal is a legitimate outcome, but it must leave no rows behind and must give a
        // reason.
        FUZZ_CHECK(model.count() == 0 && !model.error().isEmpty(), "a refused timeline without its reason");
        return 0;
    }
    FUZZ_CHECK(model.count() == model.rowCount(), "two counts of one timeline");
    // The lowest possible value lets the first row pass whatever its time, including one before
    // 1970.
    qint64 previous = std::numeric_limits<qint64>::min();
    for (int row = 0; row < model.count(); ++row) {
        const QVariantMap summary = model.get(row);
        const qint64 time = summary.value(QStringLiteral("timestampUtcMs")).toLongLong();
        // Equal times are allowed: 1000, 1000, 1001 passes, while 1000, 999 fails.
        FUZZ_CHECK(time >= previous, "timeline rows out of time order");
        previous = time;
        const QString id = summary.value(QStringLiteral("stableId")).toString();
        FUZZ_CHECK(!id.isEmpty(), "a row without identity");
        // Only the presence of the key is required; either value is a valid answer.
        FUZZ_CHECK(model.detail(id).contains(QStringLiteral("detailAvailable")), "a detail without its outcome");
        (void)model.preview(id);
        (void)model.artifactVideo(id);
        const QVariantMap clip = model.videoClip(id);
        if (clip.value(QStringLiteral("available")).toBool()) {
            const qint64 start = clip.value(QStringLiteral("clipStartMs")).toLongLong();
            const qint64 end = clip.value(QStringLiteral("clipEndMs")).toLongLong();
            // With a recording of 9000 ms, a clip from 8000 to 9000 passes and one ending at 9001
            // fails. A clip of no length is allowed.
            FUZZ_CHECK(0 <= start && start <= end && end <= model.recordingDurationMs(),
                       "a clip outside the recording");
        }
    }
    // Both ends of the range must be inclusive: rows at 10, 10 and 20 have to give three events
    // for 10 to 20. An empty timeline has no first or last row to ask for.
    if (model.count() > 0)
        FUZZ_CHECK(
            model.eventsInRange(model.get(0).value(QStringLiteral("timestampUtcMs")).toLongLong(),
                                model.get(model.count() - 1).value(QStringLiteral("timestampUtcMs")).toLongLong())
                    .size() == model.count(),
            "the whole range does not hold every row");
    // Checked for an empty timeline too; equal start and end are accepted.
    FUZZ_CHECK(model.acquisitionStartUtcMs() <= model.acquisitionEndUtcMs(),
               "an acquisition that ends before it starts");
    return 0;
}

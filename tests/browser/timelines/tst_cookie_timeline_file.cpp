// The cookie timeline file as its writer opens, continues, refuses, fills and
// checks it, read back with sqlite3.

#include "browser/timelines/CookieEvidenceWriter.h"
#include "tests/browser/timelines/TimelineTestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace TimelineTest;

namespace {

QJsonObject controlRecord(const QString& runId, qint64 sequence)
{
    return QJsonObject{{QStringLiteral("schemaVersion"), 2},
                       {QStringLiteral("recordType"), QStringLiteral("CONTROL")},
                       {QStringLiteral("runId"), runId},
                       {QStringLiteral("sequence"), sequence},
                       {QStringLiteral("observedAtUtc"), QStringLiteral("2025-03-01T09:15:02.041Z")},
                       {QStringLiteral("monotonicMilliseconds"), qint64(5)},
                       {QStringLiteral("controlType"), QStringLiteral("SESSION_START")},
                       {QStringLiteral("details"), QJsonObject{{QStringLiteral("format"), QStringLiteral("SQLite")}}}};
}

void append(CookieEvidenceWriter& writer, const QJsonObject& record)
{
    writer.append(QJsonDocument(record).toJson(QJsonDocument::Compact), record);
}

// Collects what the writer reports through its callback.
struct Reports
{
    QStringList messages;
    CookieEvidenceWriter::ErrorCallback callback()
    {
        return [this](const QString& message) { messages.append(message); };
    }
};

} // namespace

class TestCookieTimelineFile : public QObject
{
    Q_OBJECT

private slots:
    void newFileHasTheFormat();
    void reopeningChangesNothing();
    void refusedFiles_data();
    void refusedFiles();
    void blankPathIsReportedOnce();
    void failedInsertIsRetriedAndCounted();
    void leftoverJournalFilesAreReported();
    void unopenedWriterOnlyLooksForLeftovers();
    void columnsFollowTheirRules();
    void recordsAfterFinalizationAreRefused();
};

void TestCookieTimelineFile::newFileHasTheFormat()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1/nested/A-1-Cookies.sqlite");
    Reports reports;
    {
        CookieEvidenceWriter writer(path, reports.callback());
        QCOMPARE(writer.existingState(), std::make_pair(quint64(0), false));
        append(writer, controlRecord(QStringLiteral("run"), 1));
        writer.setFinalized();
        writer.finalizeSqlite();
        QVERIFY(writer.sqliteFinalizedSuccessfully());
    }
    QCOMPARE(reports.messages, QStringList());
    QCOMPARE(value(path, QStringLiteral("PRAGMA user_version;")), QStringLiteral("1"));
    QCOMPARE(rows(path, QStringLiteral("SELECT metadata_key, metadata_value FROM artifact_metadata ORDER BY 1;")),
             (QStringList{"artifact_format|quorvex-cookie-timeline-sqlite", "schema_version|1"}));
    const QStringList columns{
        "sequence",
        "schema_version",
        "record_type",
        "run_id",
        "observed_at_utc",
        "monotonic_milliseconds",
        "profile_id",
        "control_type",
        "event_type",
        "signal_name",
        "signal_layer",
        "source_signal_layer",
        "raw_sequence",
        "source_snapshot_sequence",
        "snapshot_request_sequence",
        "source_qt_signal_sequences_json",
        "chromium_change_cause",
        "chromium_change_causes_json",
        "derivation",
        "details_text",
        "details_json",
        "cookie_name",
        "cookie_name_base64",
        "cookie_value",
        "cookie_value_base64",
        "cookie_domain",
        "cookie_path",
        "cookie_path_base64",
        "cookie_creation_utc",
        "cookie_expires_utc",
        "cookie_last_access_utc",
        "cookie_last_update_utc",
        "cookie_creation_microseconds",
        "cookie_expiration_microseconds",
        "cookie_last_access_microseconds",
        "cookie_last_update_microseconds",
        "cookie_persistent",
        "cookie_session",
        "cookie_secure_attribute",
        "cookie_effective_secure",
        "cookie_http_only",
        "cookie_domain_cookie",
        "cookie_host_cookie",
        "cookie_same_site",
        "cookie_priority",
        "cookie_source_scheme",
        "cookie_source_port",
        "cookie_source_type",
        "cookie_partitioned",
        "cookie_partition_top_level_site",
        "cookie_partition_site_debug_string",
        "cookie_partition_site_opaque",
        "cookie_partition_cross_site_ancestor",
        "cookie_partition_has_nonce",
        "cookie_partition_nonce",
        "cookie_partition_from_script",
        "cookie_partition_serializable",
        "cookie_partition_forbids_unpartitioned_access",
        "cookie_equivalence_key_base64",
        "cookie_strict_unique_key_base64",
        "cookie_metadata_fidelity",
        "cookie_unavailable_fields_json",
        "cookie_qt_raw_full_base64",
        "cookie_json",
        "previous_cookie_json",
        "evidence_json",
    };
    QCOMPARE(SqliteProgram::columns(path, QStringLiteral("timeline_records")), columns);
    QCOMPARE(
        rows(path, QStringLiteral("SELECT name FROM pragma_table_info('timeline_records') WHERE \"notnull\" = 1;")),
        (QStringList{"sequence", "schema_version", "record_type", "run_id", "observed_at_utc", "monotonic_milliseconds",
                     "evidence_json"}));
    QCOMPARE(rows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' "
                                       "ORDER BY name;")),
             (QStringList{"idx_timeline_records_cookie_identity", "idx_timeline_records_run",
                          "idx_timeline_records_time", "idx_timeline_records_type"}));
    // Two rows of one run with the same sequence cannot exist.
    QVERIFY(value(path, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'timeline_records';"))
                .contains(QStringLiteral("UNIQUE(run_id, sequence)")));
    QCOMPARE(SqliteProgram::columns(path, QStringLiteral("cookie_events")), columns);
    QCOMPARE(value(path, QStringLiteral("SELECT COUNT(*) FROM cookie_events;")), QStringLiteral("0"));
    QVERIFY(SqliteProgram::integrityOk(path));
    QCOMPARE(sidecarsOf(path), QStringList());
}

void TestCookieTimelineFile::reopeningChangesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    {
        CookieEvidenceWriter writer(path, {});
        append(writer, controlRecord(QStringLiteral("first"), 1));
        append(writer, controlRecord(QStringLiteral("first"), 2));
        writer.setFinalized();
        writer.finalizeSqlite();
    }
    const QString schema = QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name;");
    const QStringList before = rows(path, schema);
    const QStringList metadata = rows(path, QStringLiteral("SELECT * FROM artifact_metadata ORDER BY 1;"));
    Reports reports;
    CookieEvidenceWriter writer(path, reports.callback());
    QCOMPARE(writer.existingState(), std::make_pair(quint64(2), true));
    writer.setFinalized();
    writer.finalizeSqlite();
    QCOMPARE(reports.messages, QStringList());
    QCOMPARE(rows(path, schema), before);
    QCOMPARE(rows(path, QStringLiteral("SELECT * FROM artifact_metadata ORDER BY 1;")), metadata);
}

void TestCookieTimelineFile::refusedFiles_data()
{
    QTest::addColumn<QString>("preparation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<QString>("expected");

    QTest::newRow("future schema version")
        << "PRAGMA user_version = 2; CREATE TABLE kept(a); INSERT INTO kept VALUES (1);"
        << "Cookie SQLite schema '%1' has unsupported future version 2" << true << "PRAGMA user_version;"
        << "2";
    // The schema transaction is rolled back: nothing of the timeline was added.
    QTest::newRow("another artifact format")
        << "CREATE TABLE artifact_metadata (metadata_key TEXT PRIMARY KEY NOT NULL, metadata_value TEXT NOT NULL);"
           "INSERT INTO artifact_metadata VALUES ('artifact_format', 'quorvex-tls-certificate-timeline-sqlite');"
        << "Cookie SQLite metadata mismatch in '%1' for key 'artifact_format'" << false
        << "SELECT COUNT(*) FROM sqlite_master WHERE name = 'timeline_records';"
        << "0";
    // The check of the columns comes after the upgrade has been committed.
    QTest::newRow("table without cookie_domain")
        << "CREATE TABLE timeline_records (sequence INTEGER NOT NULL, schema_version INTEGER NOT NULL, "
           "record_type TEXT NOT NULL, run_id TEXT NOT NULL, observed_at_utc TEXT NOT NULL, "
           "profile_id TEXT, event_type TEXT, cookie_name_base64 TEXT, cookie_path_base64 TEXT, "
           "evidence_json TEXT NOT NULL); CREATE INDEX idx_timeline_records_cookie_identity ON "
           "timeline_records(profile_id, cookie_path_base64, cookie_name_base64, sequence);"
        << "Cookie SQLite schema '%1' is incompatible: timeline_records lacks required columns" << false
        << "PRAGMA user_version;"
        << "1";
}

void TestCookieTimelineFile::refusedFiles()
{
    QFETCH(QString, preparation);
    QFETCH(QString, message);
    QFETCH(bool, unchanged);
    QFETCH(QString, afterwards);
    QFETCH(QString, expected);

    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/refused.sqlite");
    QVERIFY(prepareFile(path, preparation));

    Reports reports;
    {
        CookieEvidenceWriter writer(path, reports.callback());
        QCOMPARE(writer.existingState(), std::make_pair(quint64(0), false));
        append(writer, controlRecord(QStringLiteral("run"), 1));
        writer.setFinalized();
        writer.finalizeSqlite();
        QVERIFY(writer.hasFailed());
        QVERIFY(!writer.sqliteFinalizedSuccessfully());
    }
    // Every record tries the opening again; the same failure is reported once.
    QCOMPARE(reports.messages, QStringList{message.arg(path)});
    if (unchanged)
        QVERIFY(unchangedSincePrepared(path));
    QCOMPARE(value(path, afterwards), expected);
    QCOMPARE(sidecarsOf(path), QStringList());
}

void TestCookieTimelineFile::blankPathIsReportedOnce()
{
    Reports reports;
    CookieEvidenceWriter writer(QStringLiteral("   "), reports.callback());
    QVERIFY(!writer.ensureSqliteOpen());
    append(writer, controlRecord(QStringLiteral("run"), 1));
    QCOMPARE(reports.messages, QStringList{QStringLiteral("Cookie SQLite output path is empty")});
    QCOMPARE(writer.lastError(), QStringLiteral("Cookie SQLite output path is empty"));
}

void TestCookieTimelineFile::failedInsertIsRetriedAndCounted()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    Reports reports;
    CookieEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord(QStringLiteral("run"), 1));
    QJsonObject broken = controlRecord(QStringLiteral("run"), 2);
    broken.remove(QStringLiteral("recordType"));
    append(writer, broken);
    append(writer, controlRecord(QStringLiteral("run"), 3));
    QCOMPARE(value(path, QStringLiteral("SELECT group_concat(sequence) FROM timeline_records;")),
             QStringLiteral("1,3"));
    writer.setFinalized();
    writer.finalizeSqlite();
    QCOMPARE(reports.messages.size(), 2);
    QVERIFY(reports.messages.first().startsWith(
        QStringLiteral("Cannot insert cookie timeline sequence 2 into '%1': ").arg(path)));
    QCOMPARE(reports.messages.last(), QStringLiteral("Cookie SQLite run completeness check failed for '%1': expected "
                                                     "3 records through sequence 3, stored 2 through sequence 3")
                                          .arg(path));
    QVERIFY(!writer.sqliteFinalizedSuccessfully());
}

void TestCookieTimelineFile::leftoverJournalFilesAreReported()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    Reports reports;
    CookieEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord(QStringLiteral("run"), 1));
    QFile wal(path + QStringLiteral("-wal"));
    QVERIFY(wal.open(QIODevice::WriteOnly));
    wal.close();
    writer.setFinalized();
    writer.finalizeSqlite();
    QCOMPARE(reports.messages, QStringList{QStringLiteral("Cookie SQLite finalization left unhashed sidecar files "
                                                          "beside '%1': t.sqlite-wal")
                                               .arg(path)});
    QVERIFY(!writer.sqliteFinalizedSuccessfully());
}

void TestCookieTimelineFile::unopenedWriterOnlyLooksForLeftovers()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/never.sqlite");
    Reports reports;
    CookieEvidenceWriter writer(path, reports.callback());
    writer.setFinalized();
    writer.finalizeSqlite();
    QCOMPARE(reports.messages, QStringList());
    QVERIFY(!writer.hasFailed());
    QVERIFY(!QFile::exists(path));
    // Never made ready: not a finalised file.
    QVERIFY(!writer.sqliteFinalizedSuccessfully());
}

void TestCookieTimelineFile::columnsFollowTheirRules()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    CookieEvidenceWriter writer(path, {});
    QJsonObject semantic = controlRecord(QStringLiteral("run"), 1);
    semantic.remove(QStringLiteral("controlType"));
    semantic.insert(QStringLiteral("recordType"), QStringLiteral("SEMANTIC_COOKIE_EVENT"));
    semantic.insert(QStringLiteral("details"), QStringLiteral("a sentence"));
    semantic.insert(QStringLiteral("sourceQtSignalSequences"), QJsonArray{3, 4});
    semantic.insert(QStringLiteral("chromiumChangeCause"), QJsonValue(QJsonValue::Null));
    semantic.insert(QStringLiteral("cookie"), QJsonObject{{QStringLiteral("name"), QStringLiteral("sid")},
                                                          {QStringLiteral("domain"), QStringLiteral("Host")},
                                                          {QStringLiteral("httpOnly"), true},
                                                          {QStringLiteral("persistent"), 1},
                                                          {QStringLiteral("sourcePort"), 8443},
                                                          {QStringLiteral("partitionKey"), QJsonValue::Null}});
    semantic.insert(QStringLiteral("previousCookie"), QStringLiteral("not an object"));
    append(writer, semantic);
    append(writer, controlRecord(QStringLiteral("run"), 2));
    writer.setFinalized();
    writer.finalizeSqlite();

    const QString nulls = QStringLiteral("CASE WHEN %1 IS NULL THEN 'NULL' ELSE %1 END");
    QStringList selected;
    for (const char* column :
         {"details_text", "details_json", "source_qt_signal_sequences_json", "chromium_change_cause",
          "chromium_change_causes_json", "cookie_name", "cookie_domain", "cookie_http_only", "cookie_persistent",
          "cookie_source_port", "cookie_partition_top_level_site", "previous_cookie_json"})
        selected.append(nulls.arg(QLatin1String(column)));
    const QString sql = QStringLiteral("SELECT %1 FROM timeline_records ORDER BY sequence;").arg(selected.join(", "));
    // A boolean given as a number binds as NULL; a record without a cookie has
    // NULL cookie columns; details are a text or an object, never both.
    QCOMPARE(rows(path, sql),
             (QStringList{"a sentence|NULL|[3,4]|NULL|NULL|sid|Host|1|NULL|8443|NULL|NULL",
                          "NULL|{\"format\":\"SQLite\"}|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL"}));
    QCOMPARE(value(path, QStringLiteral("SELECT COUNT(*) FROM timeline_records WHERE json_valid(evidence_json) AND "
                                        "json_extract(evidence_json, '$.sequence') = sequence;")),
             QStringLiteral("2"));
    QCOMPARE(value(path, QStringLiteral("SELECT evidence_json FROM timeline_records WHERE sequence = 1;")),
             QString::fromUtf8(QJsonDocument(semantic).toJson(QJsonDocument::Compact)));
}

void TestCookieTimelineFile::recordsAfterFinalizationAreRefused()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    Reports reports;
    CookieEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord(QStringLiteral("one"), 1));
    // Another run id is reported, and the record is still written.
    append(writer, controlRecord(QStringLiteral("two"), 2));
    writer.setFinalized();
    writer.finalizeSqlite();
    append(writer, controlRecord(QStringLiteral("one"), 3));
    QCOMPARE(value(path, QStringLiteral("SELECT group_concat(run_id || ':' || sequence) FROM timeline_records;")),
             QStringLiteral("one:1,two:2"));
    QCOMPARE(reports.messages.first(), QStringLiteral("Cookie timeline writer received mixed run identifiers"));
    QCOMPARE(reports.messages.last(), QStringLiteral("Cookie timeline write attempted after finalization"));
}

QTEST_GUILESS_MAIN(TestCookieTimelineFile)
#include "tst_cookie_timeline_file.moc"

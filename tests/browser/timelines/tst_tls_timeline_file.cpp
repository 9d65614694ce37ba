// The TLS certificate timeline file as its writer creates, fills, refuses and
// checks it, read back with sqlite3.

#include "browser/timelines/TlsCertificateDescription.h"
#include "browser/timelines/TlsEvidenceWriter.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace TimelineTest;

namespace {

QJsonObject controlRecord(const QString& runId, qint64 sequence, const QString& type = QStringLiteral("SESSION_START"))
{
    return QJsonObject{{"schemaVersion", 1},
                       {"recordType", type},
                       {"runId", runId},
                       {"sequence", sequence},
                       {"observedAtUtc", "2025-03-01T09:15:02.041Z"},
                       {"monotonicMilliseconds", qint64(3)},
                       {"controlType", type}};
}

QJsonObject observationRecord(const QString& runId, qint64 sequence, const QJsonArray& verified,
                              const QJsonArray& received)
{
    QJsonObject record = controlRecord(runId, sequence, QStringLiteral("TLS_CERTIFICATE_OBSERVATION"));
    record.remove("controlType");
    record.insert("profileId", "main");
    record.insert("eventType", "FIRST_OBSERVED");
    record.insert("host", "127.0.0.1");
    record.insert("port", 8443);
    record.insert("publicKeyHashes", QJsonArray{"sha256/abc"});
    record.insert("committed", true);
    record.insert("connection", QJsonObject{{"tlsProtocol", "TLS 1.3"}, {"tls13", true}, {"certificateStatus", 0}});
    record.insert("verifiedChain", verified);
    record.insert("receivedChain", received);
    return record;
}

struct Reports
{
    QStringList messages;
    TlsEvidenceWriter::ErrorCallback callback()
    {
        return [this](const QString& message) { messages.append(message); };
    }
};

void append(TlsEvidenceWriter& writer, const QJsonObject& record)
{
    writer.append(QJsonDocument(record).toJson(QJsonDocument::Compact), record);
}

} // namespace

class TestTlsTimelineFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newFileHasTheFormat();
    void controlRecordRow();
    void chainsBecomeRows_data();
    void chainsBecomeRows();
    void rejectedRecordStopsTheWriter_data();
    void rejectedRecordStopsTheWriter();
    void refusedFiles_data();
    void refusedFiles();
    void foreignRunAndLateRecordsAreRefused();
    void finalizationOutcomes();

private:
    QJsonArray chain(const QStringList& files) const
    {
        QList<QSslCertificate> certificates;
        for (const QString& file : files)
            certificates.append(m_certificates.certificate(file));
        return TlsCertificateDescription::chainObjects(certificates);
    }

    TestCertificates m_certificates;
};

void TestTlsTimelineFile::initTestCase()
{
    QVERIFY(m_certificates.make());
}

void TestTlsTimelineFile::newFileHasTheFormat()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1/A-1-Certificates.sqlite");
    Reports reports;
    TlsEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord("run", 1));
    const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
    QVERIFY(outcome.succeeded);
    QVERIFY(outcome.finalizedSuccessfully);
    QCOMPARE(reports.messages, QStringList());

    QCOMPARE(value(path, "PRAGMA user_version;"), QStringLiteral("1"));
    QCOMPARE(rows(path, "SELECT metadata_key, metadata_value FROM artifact_metadata ORDER BY 1;"),
             (QStringList{"artifact_format|quorvex-tls-certificate-timeline-sqlite", "schema_version|1"}));
    const QStringList recordColumns{"run_id",
                                    "sequence",
                                    "schema_version",
                                    "record_type",
                                    "observed_at_utc",
                                    "monotonic_milliseconds",
                                    "profile_id",
                                    "event_type",
                                    "url",
                                    "scheme",
                                    "host",
                                    "port",
                                    "terminal_status",
                                    "leaf_sha256",
                                    "verified_chain_sha256",
                                    "received_chain_sha256",
                                    "previous_leaf_sha256",
                                    "previous_chain_sha256",
                                    "certificate_status",
                                    "certificate_has_error",
                                    "tls_protocol",
                                    "cipher_suite",
                                    "key_exchange",
                                    "cipher",
                                    "message_authentication",
                                    "aead",
                                    "tls13",
                                    "issued_by_known_root",
                                    "pkp_bypassed",
                                    "client_certificate_sent",
                                    "encrypted_client_hello",
                                    "handshake_type",
                                    "key_exchange_group",
                                    "peer_signature_algorithm",
                                    "navigation_id",
                                    "net_error_code",
                                    "connection_info_raw",
                                    "connection_status",
                                    "committed",
                                    "error_page",
                                    "response_cached",
                                    "fatal_certificate_error",
                                    "remote_endpoint",
                                    "connection_info",
                                    "public_key_hashes_json",
                                    "public_key_hashes_sha256_json",
                                    "tls_version_id",
                                    "handshake_type_raw",
                                    "signed_certificate_timestamps_json",
                                    "ct_policy_compliance",
                                    "ocsp_response_status",
                                    "ocsp_revocation_status",
                                    "key_exchange_group_raw",
                                    "peer_signature_algorithm_raw",
                                    "leaf_subject",
                                    "leaf_issuer",
                                    "valid_from_utc",
                                    "valid_to_utc",
                                    "verified_chain_length",
                                    "received_chain_length",
                                    "chain_length",
                                    "record_json",
                                    "evidence_json"};
    QCOMPARE(recordColumns.size(), 63);
    QCOMPARE(SqliteProgram::columns(path, "timeline_records"), recordColumns);
    QCOMPARE(SqliteProgram::columns(path, "certificate_events"), recordColumns);
    QCOMPARE(SqliteProgram::columns(path, "tls_certificates"), (QStringList{"run_id",
                                                                            "sequence",
                                                                            "chain_kind",
                                                                            "chain_index",
                                                                            "sha256",
                                                                            "sha1",
                                                                            "der_base64",
                                                                            "pem",
                                                                            "version",
                                                                            "serial_hex",
                                                                            "subject_display_name",
                                                                            "issuer_display_name",
                                                                            "effective_utc",
                                                                            "expiry_utc",
                                                                            "is_blacklisted",
                                                                            "is_self_signed",
                                                                            "subject_attributes_json",
                                                                            "issuer_attributes_json",
                                                                            "alternative_names_json",
                                                                            "public_key_json",
                                                                            "extensions_json",
                                                                            "certificate_json"}));
    QCOMPARE(rows(path, "SELECT name || ':' || pk FROM pragma_table_info('timeline_records') WHERE pk > 0;"),
             (QStringList{"run_id:1", "sequence:2"}));
    QCOMPARE(rows(path, "SELECT name || ':' || pk FROM pragma_table_info('tls_certificates') WHERE pk > 0;"),
             (QStringList{"run_id:1", "sequence:2", "chain_kind:3", "chain_index:4"}));
    QCOMPARE(rows(path,
                  "SELECT \"table\", \"from\", \"to\", on_delete FROM pragma_foreign_key_list('tls_certificates') "
                  "ORDER BY seq;"),
             (QStringList{"timeline_records|run_id|run_id|CASCADE", "timeline_records|sequence|sequence|CASCADE"}));
    QCOMPARE(rows(path, "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'idx_%' ORDER BY name;"),
             (QStringList{"idx_tls_certificates_sha256", "idx_tls_records_endpoint", "idx_tls_records_fingerprint",
                          "idx_tls_records_time"}));
    QVERIFY(SqliteProgram::integrityOk(path));
    QCOMPARE(sidecarsOf(path), QStringList());
}

void TestTlsTimelineFile::controlRecordRow()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    TlsEvidenceWriter writer(path, {});
    append(writer, controlRecord("run", 1));
    QVERIFY(writer.finalizeRequest().finalizedSuccessfully);
    QCOMPARE(rows(path, "SELECT profile_id IS NULL, host IS NULL, leaf_sha256 IS NULL, leaf_subject IS NULL, "
                        "certificate_status IS NULL, aead, committed, certificate_has_error, public_key_hashes_json, "
                        "public_key_hashes_sha256_json, signed_certificate_timestamps_json, verified_chain_length, "
                        "received_chain_length, chain_length, record_json = evidence_json FROM timeline_records;"),
             QStringList{"1|1|1|1|1|0|0|0|[]|[]|[]|0|0|0|1"});
    QCOMPARE(value(path, "SELECT COUNT(*) FROM tls_certificates;"), QStringLiteral("0"));
}

void TestTlsTimelineFile::chainsBecomeRows_data()
{
    QTest::addColumn<QStringList>("verified");
    QTest::addColumn<QStringList>("received");
    QTest::addColumn<QString>("leafFrom");
    QTest::addColumn<QString>("lengths");
    QTest::newRow("received only") << QStringList{} << QStringList{"leaf.pem", "intermediate-a.pem", "root.pem"}
                                   << "leaf.pem"
                                   << "0|3|3";
    QTest::newRow("both, the leaf from the verified chain")
        << QStringList{"units.pem", "root.pem"} << QStringList{"leaf.pem", "intermediate-a.pem", "root.pem"}
        << "units.pem"
        << "2|3|3";
    QTest::newRow("verified only") << QStringList{"leaf.pem", "intermediate-a.pem"} << QStringList{} << "leaf.pem"
                                   << "2|0|2";
}

void TestTlsTimelineFile::chainsBecomeRows()
{
    QFETCH(QStringList, verified);
    QFETCH(QStringList, received);
    QFETCH(QString, leafFrom);
    QFETCH(QString, lengths);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    TlsEvidenceWriter writer(path, {});
    append(writer, controlRecord("run", 1));
    append(writer, observationRecord("run", 2, chain(verified), chain(received)));
    QVERIFY(writer.finalizeRequest().finalizedSuccessfully);

    const QSslCertificate leaf = m_certificates.certificate(leafFrom);
    QCOMPARE(rows(path, "SELECT leaf_subject, leaf_issuer, valid_from_utc, verified_chain_length || '|' || "
                        "received_chain_length || '|' || chain_length FROM certificate_events;"),
             QStringList{QStringLiteral("%1|%2|%3|%4")
                             .arg(TlsCertificateDescription::certificateDisplayName(leaf, true),
                                  TlsCertificateDescription::certificateDisplayName(leaf, false),
                                  TlsCertificateDescription::utcString(leaf.effectiveDate()), lengths)});
    QStringList expected;
    for (const QString& file : verified)
        expected.append(
            QStringLiteral("VERIFIED|%1|%2").arg(expected.size()).arg(m_certificates.openssl(file, "sha256")));
    for (qsizetype i = 0; i < received.size(); ++i)
        expected.append(QStringLiteral("RECEIVED|%1|%2").arg(i).arg(m_certificates.openssl(received.at(i), "sha256")));
    QCOMPARE(rows(path, "SELECT chain_kind, chain_index, sha256 FROM tls_certificates WHERE sequence = 2 ORDER BY "
                        "rowid;"),
             expected);
    // Every column of a certificate row holds what its certificate object says.
    QCOMPARE(value(path, "SELECT COUNT(*) FROM tls_certificates WHERE certificate_json = json(certificate_json) AND "
                         "sha1 = json_extract(certificate_json, '$.sha1') AND pem = json_extract(certificate_json, "
                         "'$.pem') AND alternative_names_json = json_extract(certificate_json, '$.alternativeNames') "
                         "AND is_self_signed = json_extract(certificate_json, '$.isSelfSigned');"),
             QString::number(verified.size() + received.size()));
    QCOMPARE(rows(path, "SELECT tls_protocol, tls13, committed, public_key_hashes_json FROM certificate_events;"),
             QStringList{"TLS 1.3|1|1|[\"sha256/abc\"]"});
}

void TestTlsTimelineFile::rejectedRecordStopsTheWriter_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("message");
    QTest::newRow("two certificates with one chain index") << "index"
                                                           << "Cannot insert TLS certificate child in";
    QTest::newRow("certificate without sha256") << "sha256"
                                                << "Cannot insert TLS certificate child in";
}

void TestTlsTimelineFile::rejectedRecordStopsTheWriter()
{
    QFETCH(QString, fault);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    Reports reports;
    TlsEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord("run", 1));
    QJsonArray broken = chain({"leaf.pem", "intermediate-a.pem"});
    QJsonObject second = broken.at(1).toObject();
    if (fault == QLatin1String("index"))
        second.insert("chainIndex", 0);
    else
        second.remove("sha256");
    broken.replace(1, second);
    append(writer, observationRecord("run", 2, broken, {}));
    append(writer, observationRecord("run", 3, chain({"leaf.pem"}), {}));
    const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
    QVERIFY(!outcome.succeeded);
    QVERIFY(!outcome.finalizedSuccessfully);
    QCOMPARE(reports.messages.size(), 1);
    QVERIFY2(reports.messages.first().startsWith(message), qPrintable(reports.messages.first()));
    QCOMPARE(outcome.error, reports.messages.first());
    // The whole record is gone, the next one was not tried, the earlier one stays.
    QCOMPARE(rows(path, "SELECT sequence FROM timeline_records;"), QStringList{"1"});
    QCOMPARE(value(path, "SELECT COUNT(*) FROM tls_certificates;"), QStringLiteral("0"));
    QCOMPARE(sidecarsOf(path), QStringList());
}

void TestTlsTimelineFile::refusedFiles_data()
{
    QTest::addColumn<QString>("preparation");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("unchanged");
    QTest::addColumn<QString>("afterwards");
    QTest::addColumn<QString>("expected");
    QTest::newRow("future schema version")
        << "PRAGMA user_version = 2; CREATE TABLE kept(a);"
        << "TLS SQLite '%1' has unsupported future schema version 2" << true << "PRAGMA user_version;"
        << "2";
    // The schema was added and committed before the metadata were compared.
    QTest::newRow("cookie timeline format")
        << "CREATE TABLE artifact_metadata (metadata_key TEXT PRIMARY KEY NOT NULL, metadata_value TEXT NOT NULL);"
           "INSERT INTO artifact_metadata VALUES ('artifact_format', 'quorvex-cookie-timeline-sqlite');"
        << "TLS SQLite metadata mismatch in '%1'" << false
        << "SELECT (SELECT metadata_value FROM artifact_metadata WHERE metadata_key = 'artifact_format') || ' ' || "
           "(SELECT COUNT(*) FROM sqlite_master WHERE name IN ('timeline_records', 'tls_certificates', "
           "'certificate_events'));"
        << "quorvex-cookie-timeline-sqlite 3";
}

void TestTlsTimelineFile::refusedFiles()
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
    TlsEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord("run", 1));
    append(writer, controlRecord("run", 2));
    const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
    QVERIFY(!outcome.succeeded);
    QCOMPARE(reports.messages, QStringList{message.arg(path)});
    if (unchanged)
        QVERIFY(unchangedSincePrepared(path));
    QCOMPARE(value(path, afterwards), expected);
}

void TestTlsTimelineFile::foreignRunAndLateRecordsAreRefused()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    Reports reports;
    TlsEvidenceWriter writer(path, reports.callback());
    append(writer, controlRecord("first", 1));
    append(writer, controlRecord("second", 2));
    QCOMPARE(reports.messages, QStringList{"TLS writer received mixed run identifiers"});
    QCOMPARE(rows(path, "SELECT run_id FROM timeline_records;"), QStringList{"first"});
    // Not counted: the current run is complete, but the writer has failed.
    const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
    QVERIFY(!outcome.succeeded);
    append(writer, controlRecord("first", 3));
    QCOMPARE(reports.messages.last(), QStringLiteral("TLS certificate write attempted after finalization"));
    QCOMPARE(writer.finalizeRequest().error, QStringLiteral("TLS certificate write attempted after finalization"));
}

void TestTlsTimelineFile::finalizationOutcomes()
{
    QTemporaryDir dir;
    {
        // Never opened: nothing to check, nothing was made ready.
        TlsEvidenceWriter writer(dir.path() + QStringLiteral("/never.sqlite"), {});
        const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
        QVERIFY(outcome.succeeded);
        QVERIFY(!outcome.finalizedSuccessfully);
    }
    {
        const QString path = dir.path() + QStringLiteral("/wal.sqlite");
        Reports reports;
        TlsEvidenceWriter writer(path, reports.callback());
        append(writer, controlRecord("run", 1));
        QFile wal(path + QStringLiteral("-wal"));
        QVERIFY(wal.open(QIODevice::WriteOnly));
        wal.close();
        const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
        QVERIFY(!outcome.finalizedSuccessfully);
        QCOMPARE(outcome.error,
                 QStringLiteral("TLS SQLite finalization left sidecars beside '%1': wal.sqlite-wal").arg(path));
    }
    {
        // A row of the current run deleted by someone else.
        const QString path = dir.path() + QStringLiteral("/deleted.sqlite");
        TlsEvidenceWriter writer(path, {});
        append(writer, controlRecord("run", 1));
        append(writer, controlRecord("run", 2));
        bool ok = false;
        SqliteProgram::run(path, "DELETE FROM timeline_records WHERE sequence = 1;", &ok);
        QVERIFY(ok);
        const TlsEvidenceWriter::Outcome outcome = writer.finalizeRequest();
        QVERIFY(!outcome.succeeded);
        QCOMPARE(outcome.error, QStringLiteral("TLS SQLite current-run completeness check failed for '%1'").arg(path));
    }
    {
        Reports reports;
        TlsEvidenceWriter writer(QStringLiteral("  "), reports.callback());
        append(writer, controlRecord("run", 1));
        append(writer, controlRecord("run", 2));
        QCOMPARE(reports.messages, QStringList{"TLS certificate SQLite output path is empty"});
    }
}

QTEST_GUILESS_MAIN(TestTlsTimelineFile)
#include "tst_tls_timeline_file.moc"

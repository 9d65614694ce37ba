// The TLS certificate timeline recorder fed with observations of certificates
// made by openssl: classification per endpoint, rejections, the live list,
// finalisation, runs on one file and a writer made to fail.

#include "browser/timelines/TlsCertificateTimelineRecorder.h"
#include "tests/browser/timelines/TestCertificates.h"
#include "tests/browser/timelines/TimelineTestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrentRun>

using namespace TimelineTest;

class TestTlsCertificateRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void classificationPerEndpoint();
    void endpointsAreNormalised();
    void rejections_data();
    void rejections();
    void liveListIsBounded_data();
    void liveListIsBounded();
    void runsOnOneFile();
    void failingWriterFailsFinalization();

private:
    TlsCertificateObservation observation(const QString& profile, const QString& url, const QStringList& verified,
                                          const QStringList& received = {}) const
    {
        TlsCertificateObservation o;
        o.profileId = profile;
        o.url = QUrl(url);
        o.terminalStatus = QStringLiteral("SUCCEEDED");
        o.observedAt = QDateTime::currentDateTimeUtc();
        for (const QString& file : verified)
            o.verifiedChain.append(m_certificates.certificate(file));
        for (const QString& file : received)
            o.receivedChain.append(m_certificates.certificate(file));
        o.tlsProtocol = QStringLiteral("TLS 1.3");
        o.publicKeyHashesSha256 = {QByteArray("\x01\xff", 2)};
        o.signedCertificateTimestamps = {QVariantMap{{"origin", "embedded"}}};
        return o;
    }

    TestCertificates m_certificates;
};

void TestTlsCertificateRecorder::initTestCase()
{
    QVERIFY(m_certificates.make());
}

void TestTlsCertificateRecorder::classificationPerEndpoint()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1-Certificates.sqlite");
    TlsCertificateTimelineRecorder recorder(path, nullptr, 2000);
    QCOMPARE(recorder.status(), QStringLiteral("recording"));
    const QString url = QStringLiteral("https://127.0.0.1:8443/page.html");
    const QStringList chainA{"leaf.pem", "intermediate-a.pem"};
    QVERIFY(recorder.recordObservation(observation("main", url, chainA)));
    QVERIFY(recorder.recordObservation(observation("main", url, chainA)));
    QVERIFY(recorder.recordObservation(observation("main", url, {"leaf.pem", "intermediate-b.pem"})));
    QVERIFY(recorder.recordObservation(observation("split", url, chainA)));
    // From another thread, through the recorder's own.
    QFuture<bool> fromWorker =
        QtConcurrent::run([&] { return recorder.recordObservation(observation("split", url, chainA)); });
    QTRY_VERIFY(fromWorker.isFinished());
    QVERIFY(fromWorker.result());
    QCOMPARE(recorder.firstObservedCount(), 2u);
    QCOMPARE(recorder.reobservedCount(), 2u);
    QCOMPARE(recorder.changedCount(), 1u);
    QCOMPARE(recorder.totalObservationCount(), 5u);
    QCOMPARE(recorder.hosts(), QStringList{"127.0.0.1"});
    QVERIFY(recorder.finalize());
    QCOMPARE(recorder.status(), QStringLiteral("finalized"));
    QCOMPARE(recorder.sqliteStatus(), QStringLiteral("finalized"));
    QVERIFY(recorder.sqliteFinalizedSuccessfully());

    const QString leaf = m_certificates.openssl("leaf.pem", "sha256");
    const QStringList chainRows = rows(path, "SELECT verified_chain_sha256 FROM certificate_events ORDER BY sequence;");
    QCOMPARE(chainRows.size(), 5);
    QVERIFY(chainRows.at(0) != chainRows.at(2));
    QCOMPARE(rows(path, "SELECT sequence, profile_id, event_type, leaf_sha256 = '" + leaf +
                            "', previous_leaf_sha256, previous_chain_sha256, host, port FROM timeline_records ORDER "
                            "BY sequence;"),
             (QStringList{"1|||||||", QStringLiteral("2|main|FIRST_OBSERVED|1|||127.0.0.1|8443"),
                          QStringLiteral("3|main|REOBSERVED|1|%1|%2|127.0.0.1|8443").arg(leaf, chainRows.at(0)),
                          QStringLiteral("4|main|CHANGED|1|%1|%2|127.0.0.1|8443").arg(leaf, chainRows.at(0)),
                          QStringLiteral("5|split|FIRST_OBSERVED|1|||127.0.0.1|8443"),
                          QStringLiteral("6|split|REOBSERVED|1|%1|%2|127.0.0.1|8443").arg(leaf, chainRows.at(0)),
                          "7|||||||"}));
    QCOMPARE(rows(path, "SELECT record_type FROM timeline_records WHERE sequence IN (1, 7) ORDER BY sequence;"),
             (QStringList{"SESSION_START", "SESSION_END"}));
    // Without a received chain the verified one is the chain identity.
    QCOMPARE(rows(path, "SELECT COUNT(*) FROM certificate_events WHERE received_chain_sha256 = '' AND "
                        "received_chain_length = 0 AND chain_length = 2 AND record_json = evidence_json AND "
                        "json_valid(record_json) AND json_extract(record_json, '$.connection.tlsProtocol') = 'TLS 1.3' "
                        "AND json_extract(record_json, '$.publicKeyHashesSha256[0].hex') = '01ff' AND "
                        "json_extract(record_json, '$.connection.publicKeyHashesSha256[0].base64') = 'Af8=' AND "
                        "json_extract(record_json, '$.signedCertificateTimestamps[0].origin') = 'embedded';"),
             QStringList{"5"});
    QCOMPARE(value(path, "SELECT COUNT(DISTINCT run_id) FROM timeline_records;"), QStringLiteral("1"));
    QCOMPARE(sidecarsOf(path), QStringList());
    QVERIFY(SqliteProgram::integrityOk(path));

    // The received chain, when there is one, is the chain identity; the leaf
    // still comes from the verified chain.
    TlsCertificateTimelineRecorder second(dir.path() + QStringLiteral("/second.sqlite"), nullptr, 10);
    QVERIFY(second.recordObservation(observation("main", url, chainA, {"leaf.pem", "intermediate-a.pem"})));
    QVERIFY(second.recordObservation(observation("main", url, chainA, {"leaf.pem", "intermediate-b.pem"})));
    QVERIFY(second.recordObservation(observation("main", url, {"units.pem"}, {"leaf.pem", "intermediate-b.pem"})));
    QCOMPARE(second.changedCount(), 2u);
    QCOMPARE(second.index(2).data(TlsCertificateTimelineRecorder::LeafSubjectRole).toString(),
             QStringLiteral("Second Unit, First Unit"));
    QCOMPARE(second.index(2).data(TlsCertificateTimelineRecorder::ChainLengthRole).toInt(), 2);
}

void TestTlsCertificateRecorder::endpointsAreNormalised()
{
    QTemporaryDir dir;
    TlsCertificateTimelineRecorder recorder(dir.path() + QStringLiteral("/t.sqlite"), nullptr, 10);
    const QStringList chain{"leaf.pem"};
    QVERIFY(recorder.recordObservation(observation(" MAIN ", "https://EXAMPLE.Test./a", chain)));
    QVERIFY(recorder.recordObservation(observation("main", "https://example.test:443/b", chain)));
    // The scheme is not part of the endpoint.
    QVERIFY(recorder.recordObservation(observation("main", "wss://example.test/socket", chain)));
    QVERIFY(recorder.recordObservation(observation("main", QStringLiteral("https://b\u00FCcher.example/"), chain)));
    QCOMPARE(recorder.firstObservedCount(), 2u);
    QCOMPARE(recorder.reobservedCount(), 2u);
    QCOMPARE(recorder.hosts(), (QStringList{"example.test", "xn--bcher-kva.example"}));
    QCOMPARE(recorder.index(0).data(TlsCertificateTimelineRecorder::ProfileIdRole).toString(), QStringLiteral("main"));
    QCOMPARE(recorder.index(0).data(Qt::DisplayRole).toString(), QStringLiteral("FIRST_OBSERVED example.test:443"));
    QCOMPARE(recorder.index(2).data(TlsCertificateTimelineRecorder::UrlRole).toString(),
             QStringLiteral("wss://example.test/socket"));
}

void TestTlsCertificateRecorder::rejections_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QString>("message");
    QTest::newRow("other profile") << "Other"
                                   << "https://example.test/" << QStringList{"leaf.pem"}
                                   << "TLS certificate profile id must be 'main' or 'split', got 'Other'";
    QTest::newRow("scheme without default port")
        << "main"
        << "ftp://example.test/" << QStringList{"leaf.pem"}
        << "TLS certificate observation has an invalid URL endpoint 'ftp://example.test/'";
    QTest::newRow("no host") << "main"
                             << "https:///path" << QStringList{"leaf.pem"}
                             << "TLS certificate observation has an invalid URL endpoint 'https:///path'";
    QTest::newRow("no chain") << "main"
                              << "https://example.test/" << QStringList{}
                              << "TLS certificate observation for 'https://example.test/' has no lossless leaf "
                                 "certificate";
    QTest::newRow("null leaf") << "main"
                               << "https://example.test/" << QStringList{"missing.pem"}
                               << "TLS certificate observation for 'https://example.test/' has no lossless leaf "
                                  "certificate";
}

void TestTlsCertificateRecorder::rejections()
{
    QFETCH(QString, profile);
    QFETCH(QString, url);
    QFETCH(QStringList, chain);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    TlsCertificateTimelineRecorder recorder(path, nullptr, 10);
    QSignalSpy errors(&recorder, &TlsCertificateTimelineRecorder::writeError);
    QVERIFY(!recorder.recordObservation(observation(profile, url, chain)));
    QVERIFY(!recorder.recordObservation(observation(profile, url, chain)));
    QCOMPARE(recorder.lastError(), message);
    QCOMPARE(recorder.status(), QStringLiteral("error"));
    QCOMPARE(errors.count(), 1);
    QCOMPARE(recorder.totalObservationCount(), 0u);
    QCOMPARE(recorder.rowCount(), 0);
    // A later observation is numbered right after SESSION_START, and a rejection
    // alone does not fail the file.
    QVERIFY(recorder.recordObservation(observation("main", "https://example.test/", {"leaf.pem"})));
    QVERIFY(recorder.finalize());
    QCOMPARE(recorder.status(), QStringLiteral("finalized"));
    QCOMPARE(rows(path, "SELECT sequence FROM certificate_events;"), QStringList{"2"});
    // After the end nothing more is recorded.
    QVERIFY(!recorder.recordObservation(observation("main", "https://example.test/", {"leaf.pem"})));
    QCOMPARE(recorder.lastError(), QStringLiteral("Cannot record TLS certificate observation after finalization"));
    QCOMPARE(recorder.status(), QStringLiteral("error"));
    QVERIFY(recorder.finalize());
}

void TestTlsCertificateRecorder::liveListIsBounded_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QStringList>("hosts");
    QTest::newRow("capacity 2") << 2 << QStringList{"b.test", "c.test"};
    QTest::newRow("capacity 0") << 0 << QStringList{};
    QTest::newRow("negative capacity") << -3 << QStringList{};
}

void TestTlsCertificateRecorder::liveListIsBounded()
{
    QFETCH(int, capacity);
    QFETCH(QStringList, hosts);
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/t.sqlite");
    TlsCertificateTimelineRecorder recorder(path, nullptr, capacity);
    for (const char* host : {"a.test", "b.test", "c.test"})
        QVERIFY(recorder.recordObservation(observation("main", QStringLiteral("https://%1/").arg(host), {"leaf.pem"})));
    QStringList shown;
    for (int row = 0; row < recorder.rowCount(); ++row)
        shown.append(recorder.index(row).data(TlsCertificateTimelineRecorder::HostRole).toString());
    QCOMPARE(shown, hosts);
    QSignalSpy resets(&recorder, &QAbstractItemModel::modelReset);
    recorder.clearView();
    QCOMPARE(resets.count(), hosts.isEmpty() ? 0 : 1);
    QCOMPARE(recorder.rowCount(), 0);
    QCOMPARE(recorder.totalObservationCount(), 3u);
    // The endpoint states survive the cleared view.
    QVERIFY(recorder.recordObservation(observation("main", "https://a.test/", {"leaf.pem"})));
    QCOMPARE(recorder.reobservedCount(), 1u);
    QVERIFY(recorder.finalize());
    QCOMPARE(value(path, "SELECT COUNT(*) FROM certificate_events;"), QStringLiteral("4"));
}

void TestTlsCertificateRecorder::runsOnOneFile()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1-Certificates.sqlite");
    {
        TlsCertificateTimelineRecorder first(path, nullptr, 10);
        QVERIFY(first.recordObservation(observation("main", "https://example.test/", {"leaf.pem"})));
        QVERIFY(first.finalize());
    }
    const QStringList firstRun = rows(path, "SELECT * FROM timeline_records ORDER BY rowid;");
    const QStringList firstCertificates = rows(path, "SELECT * FROM tls_certificates ORDER BY rowid;");
    {
        // Destroyed without finalize: the destructor finalises.
        TlsCertificateTimelineRecorder second(path, nullptr, 10);
        QVERIFY(second.recordObservation(observation("main", "https://example.test/", {"leaf.pem"})));
    }
    const QStringList all = rows(path, "SELECT * FROM timeline_records ORDER BY rowid;");
    QCOMPARE(all.mid(0, firstRun.size()), firstRun);
    QCOMPARE(rows(path, "SELECT * FROM tls_certificates ORDER BY rowid;").mid(0, firstCertificates.size()),
             firstCertificates);
    QCOMPARE(rows(path, "SELECT group_concat(sequence || ':' || coalesce(event_type, record_type)) FROM "
                        "timeline_records GROUP BY run_id ORDER BY MIN(rowid);"),
             (QStringList{"1:SESSION_START,2:FIRST_OBSERVED,3:SESSION_END",
                          "1:SESSION_START,2:FIRST_OBSERVED,3:SESSION_END"}));
    QCOMPARE(sidecarsOf(path), QStringList());
}

void TestTlsCertificateRecorder::failingWriterFailsFinalization()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/A-1-Certificates.sqlite");
    {
        TlsCertificateTimelineRecorder first(path, nullptr, 10);
        QVERIFY(first.finalize());
    }
    bool ok = false;
    SqliteProgram::run(path,
                       "CREATE TRIGGER refuse_changed BEFORE INSERT ON timeline_records WHEN NEW.event_type = "
                       "'CHANGED' BEGIN SELECT RAISE(ABORT, 'refused by test'); END;",
                       &ok);
    QVERIFY(ok);
    TlsCertificateTimelineRecorder recorder(path, nullptr, 10);
    const QString url = QStringLiteral("https://example.test/");
    QVERIFY(recorder.recordObservation(observation("main", url, {"leaf.pem", "intermediate-a.pem"})));
    QVERIFY(recorder.recordObservation(observation("main", url, {"leaf.pem", "intermediate-b.pem"})));
    QTRY_COMPARE(recorder.status(), QStringLiteral("error"));
    QVERIFY(recorder.lastError().startsWith(QStringLiteral("Cannot insert TLS timeline record '%1': ").arg(path)));
    QVERIFY(recorder.lastError().contains(QStringLiteral("refused by test")));
    // Still handed over, but the writer stores nothing after its first error.
    QVERIFY(recorder.recordObservation(observation("main", url, {"leaf.pem", "intermediate-a.pem"})));
    QVERIFY(!recorder.finalize());
    QCOMPARE(recorder.status(), QStringLiteral("error"));
    QCOMPARE(recorder.sqliteStatus(), QStringLiteral("error"));
    QVERIFY(!recorder.sqliteFinalizedSuccessfully());
    QCOMPARE(recorder.sqliteLastError(), recorder.lastError());
    QCOMPARE(rows(path, "SELECT sequence || ':' || coalesce(event_type, record_type) FROM timeline_records WHERE "
                        "run_id != (SELECT run_id FROM timeline_records ORDER BY rowid LIMIT 1) ORDER BY rowid;"),
             (QStringList{"1:SESSION_START", "2:FIRST_OBSERVED"}));
    QCOMPARE(sidecarsOf(path), QStringList());
}

QTEST_GUILESS_MAIN(TestTlsCertificateRecorder)
#include "tst_tls_certificate_recorder.moc"

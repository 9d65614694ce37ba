// RFC 3161 time stamps against the stand-in's authority.

#include "core/sealing/TS.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::writeFile;

namespace {

QStringList artifacts(const QString& file)
{
    QStringList present;
    for (const char* suffix : {".tsq", ".tsq_text", ".tsr", ".tsq_validate"})
        if (QFileInfo::exists(file + QLatin1String(suffix)))
            present << QString::fromLatin1(suffix);
    return present;
}

} // namespace

class TestTimestamps : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    StandinServer m_standin;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(SealingTest::startServices(m_dir.path(), m_standin, &error), qPrintable(error));
    }

    void stampVerifiesWithTheStandardTool()
    {
        const QString file = m_dir.filePath("summary.json");
        QVERIFY(writeFile(file, "{\"summary\": true}"));
        QVERIFY(TS::doTS(file, file + ".tsq", file + ".tsr"));
        QCOMPARE(artifacts(file), QStringList({".tsq", ".tsq_text", ".tsr"}));
        QCOMPARE(TS::timestampArtifactPairState(file + ".tsq", file + ".tsr"), 1);
        QVERIFY(TS::validateOptionalTS(file, file + ".tsq", file + ".tsr"));

        QProcess openssl;
        openssl.start("/usr/bin/openssl",
                      {"ts", "-verify", "-data", file, "-in", file + ".tsr", "-CAfile", m_standin.dataDir() + "/ca.pem",
                       "-untrusted", m_standin.dataDir() + "/tsa.pem"});
        QVERIFY(openssl.waitForFinished(30000));
        QVERIFY(openssl.readAllStandardOutput().contains("Verification: OK"));

        // The token no longer belongs to the file once it changed.
        QVERIFY(writeFile(file, "{\"summary\": false}"));
        QVERIFY(!TS::validateTS(file, file + ".tsq", file + ".tsr"));
        QVERIFY(!QFileInfo::exists(file + ".tsq_validate"));
    }

    // A stored reply checked against the file alone, as the integrity check does.
    void replyIsCheckedAgainstTheFileItself()
    {
        const QString file = m_dir.filePath("checked-summary.json");
        QVERIFY(writeFile(file, "{\"summary\": 1}"));
        QVERIFY(TS::doTS(file, file + ".tsq", file + ".tsr"));
        const TimestampRequestOptions options;
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options), TimestampVerdict::Verified);
        // No query is needed.
        QVERIFY(QFile::remove(file + ".tsq"));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options), TimestampVerdict::Verified);

        QVERIFY(writeFile(file, "{\"summary\": 2}"));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options), TimestampVerdict::Failed);
        QVERIFY(writeFile(file, "{\"summary\": 1}"));
        QVERIFY(QFile::resize(file + ".tsr", QFileInfo(file + ".tsr").size() / 2));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", options), TimestampVerdict::Failed);
        QCOMPARE(TS::verifyReplyForFile(file, file + ".missing", options), TimestampVerdict::Failed);

        // Without the authority's certificates nothing can be said.
        TimestampRequestOptions elsewhere;
        elsewhere.runtimeDirectory = m_dir.filePath("no-certificates");
        QVERIFY(QDir().mkpath(elsewhere.runtimeDirectory));
        QCOMPARE(TS::verifyReplyForFile(file, file + ".tsr", elsewhere), TimestampVerdict::Unavailable);
    }

    void failuresLeaveNoArtifacts_data()
    {
        QTest::addColumn<QString>("authority");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<QString>("code");
        QTest::newRow("authority down") << "down" << 120000 << "http_error";
        QTest::newRow("not found") << "404" << 120000 << "http_error";
        QTest::newRow("no answer") << "silent" << 300 << "timeout";
    }

    void failuresLeaveNoArtifacts()
    {
        QFETCH(QString, authority);
        QFETCH(int, timeoutMs);
        QFETCH(QString, code);
        QTcpServer silent;
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        TimestampRequestOptions options;
        options.timeoutMs = timeoutMs;
        if (authority == "down") {
            options.tsaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/tsa").arg(silent.serverPort()));
            silent.close();
        } else if (authority == "404") {
            options.tsaUrl = m_standin.url("missing");
        } else {
            options.tsaUrl = QUrl(QStringLiteral("http://127.0.0.1:%1/tsa").arg(silent.serverPort()));
        }
        const QString file = m_dir.filePath("failing.txt");
        QVERIFY(writeFile(file, "content"));
        QVERIFY(writeFile(file + ".tsr", "stale reply"));
        const TimestampTiming timing = TS::doTSWithTiming(file, file + ".tsq", file + ".tsr", options);
        QCOMPARE(timing.resultCode, code);
        QVERIFY(timing.queryCreated && timing.requestSent && !timing.httpOk && timing.cleanupOk);
        QVERIFY(artifacts(file).isEmpty());
        QVERIFY(!TS::doTS(file, file + ".tsq", file + ".tsr", options));
        QVERIFY(artifacts(file).isEmpty());
    }

    void emptyPathsAndMissingFile()
    {
        const TimestampTiming timing = TS::doTSWithTiming(m_dir.filePath("x"), QString(), m_dir.filePath("x.tsr"));
        QCOMPARE(timing.resultCode, QStringLiteral("output_cleanup_failed"));
        QVERIFY(!timing.cleanupOk);
        QVERIFY(!TS::validateTS(m_dir.filePath("x"), QString(), m_dir.filePath("x.tsr")));
        QVERIFY(!TS::discardTimestampArtifacts(QString(), m_dir.filePath("x.tsr")));
        QCOMPARE(
            TS::doTSWithTiming(m_dir.filePath("missing"), m_dir.filePath("missing.tsq"), m_dir.filePath("missing.tsr"))
                .resultCode,
            QStringLiteral("query_failed"));
    }

    void pairState()
    {
        const QString q = m_dir.filePath("p.tsq"), r = m_dir.filePath("p.tsr");
        QCOMPARE(TS::timestampArtifactPairState(q, r), 0);
        QVERIFY(TS::validateOptionalTS(m_dir.filePath("p"), q, r));
        QVERIFY(writeFile(q, "q"));
        QCOMPARE(TS::timestampArtifactPairState(q, r), 2);
        QVERIFY(!TS::validateOptionalTS(m_dir.filePath("p"), q, r));
        QVERIFY(writeFile(r, QByteArray()));
        QCOMPARE(TS::timestampArtifactPairState(q, r), 2);
        QCOMPARE(TS::timestampArtifactPairState(q, q), 2);
        QVERIFY(writeFile(q + "_validate", "stale"));
        QVERIFY(TS::discardTimestampArtifacts(q, r));
        QVERIFY(!QFileInfo::exists(q + "_validate") && !QFileInfo::exists(q) && !QFileInfo::exists(r));
    }

    void artifactPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("artifact");
        QTest::newRow("query") << "a/b.json.tsq" << true;
        QTest::newRow("capital reply") << "a/b.TSR" << true;
        QTest::newRow("text dump") << "b.tsq_TEXT" << true;
        QTest::newRow("validation") << "b.Tsq_Validate" << true;
        QTest::newRow("further extension") << "b.tsq.bak" << false;
        QTest::newRow("plain") << "b.json" << false;
    }

    void artifactPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, artifact);
        QCOMPARE(TS::isTimestampArtifactPath(path), artifact);
    }
};

QTEST_GUILESS_MAIN(TestTimestamps)
#include "tst_timestamps.moc"

// Report data of evidence and cases sent to the stand-in's cloud report
// service, which decodes the "json" header, keeps it and lays out its report
// from it (read back with pdftotext); a failing or silent service leaves no
// report file, only the data file.

#include "ReportTestSupport.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/SessionInfo.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/reports/Report.h"
#include "tests/support/StandinServer.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that cannot be opened reads as empty bytes, so a report or data file that was not written
// fails the caller's comparison like wrong content does.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only if the whole array was accepted. Truncate drops earlier content, and the file is
// closed on return, so another reader finds it complete.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

class TestReportCloud : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    StandinServer m_standin;
    SessionInfo m_session{QStringLiteral("4.5.6"), QStringLiteral("2026-01-01")};

    QString path(const QString& name) const { return m_folder.filePath(name); }

    // A package file on disk with its hashes.
    std::unique_ptr<FileInfo> package(const QString& name)
    {
        // The name is part of the content, so two packages never have the same bytes. With equal
        // content the digests would be equal too, and a report that mixed up two packages would
        // still pass.
        writeBytes(path(name), "package bytes of " + name.toUtf8());
        // The caller owns the record and lends the raw pointer to reports, cases and evidences, so
        // it has to outlive their use of it.
        return std::make_unique<FileInfo>(QFileInfo(path(name)), nullptr);
    }

    QJsonArray receivedRequests()
    {
        QNetworkAccessManager manager;
        // The manager is the parent of its replies and would delete this one too. Being declared
        // later, the reply is destroyed first and leaves the manager's children in time; the other
        // order would delete it twice.
        std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(m_standin.url("reports/requests"))));
        QEventLoop loop;
        connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // finished is emitted once. If it had already come, the loop would wait for a quit() that
        // never follows.
        if (!reply->isFinished())
            loop.exec();
        return QJsonDocument::fromJson(reply->readAll()).array();
    }

    void setMode(const QByteArray& mode)
    {
        const QString marker = m_standin.dataDir() + QStringLiteral("/report-service-mode");
        if (mode.isEmpty())
            QFile::remove(marker);
        else
            QVERIFY(writeBytes(marker, mode));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // The deadline is a setting: read once, before the first request.
        QVERIFY(writeBytes(path("services.json"), R"({"cloudReportDeadlineMs": "2000"})"));
        // The file has to be written before the variable names it. Its 2000 comes back in the
        // texts that failingServiceLeavesNoReport() expects, so change them together.
        qputenv("QUORVEX_SERVICES_FILE", path("services.json").toUtf8());
        QString error;
        QVERIFY2(m_standin.start(path("standin"), &error), qPrintable(error));
        // One instance for the whole process: what is set here holds for every later test until
        // something sets it again.
        SystemVars* vars = SystemVars::GetInstance();
        vars->appTitle = QStringLiteral("Quorvex");
        vars->appType = int(Enums::AppTypes::Quorvex);
        // The trailing slash matters: the link in the evidence data is this string followed
        // directly by the package's MD5 digest.
        vars->reportService = m_standin.url("reports/").toString();
        vars->evidenceReportEndpoint = m_standin.url("reports/evidence").toString();
        vars->caseReportEndpoint = m_standin.url("reports/case").toString();
        // A fixed display zone keeps the expected display times the same on a machine in any time
        // zone.
        TimeStamp::SetDisplayTimeZone(QStringLiteral("UTC"));
        m_session.setCaseId(QStringLiteral("C-1"));
        m_session.setAcquisitionId(QStringLiteral("A-20240501-120000000UTC"));
        // The expected evidence timestamp is the time in this id: 20240501-120322123UTC reads as
        // 2024-05-01 12:03:22.123 UTC.
        m_session.setEvidenceId(QStringLiteral("E-20240501-120322123UTC"));
        m_session.setToken(QStringLiteral("bearer-1"));
    }

    // Runs after every test and every data row, also after a failed one, so a failure mode cannot
    // reach the next test.
    void cleanup() { setMode({}); }

    // The evidence request carries the token and the report data, which the
    // data file holds too; the service's PDF is kept.
    void evidenceReport()
    {
        auto archive = package(QStringLiteral("E-1-archive.zip"));
        Report report(nullptr, &m_session);
        const qsizetype before = receivedRequests().size();
        // An empty string means that the report was kept; otherwise the result holds the reason.
        QCOMPARE(report.CreateCloudEvidenceReport(path("ev.pdf"), path("ev.json"), Enums::EvidenceType::Screenshot, {},
                                                  archive.get(), true, QStringLiteral("seen on the front page")),
                 QString());
        QVERIFY(readBytes(path("ev.pdf")).startsWith("%PDF-"));
        const QJsonArray requests = receivedRequests();
        QCOMPARE(requests.size(), before + 1);
        const QJsonObject request = requests.last().toObject();
        QCOMPARE(request.value("path").toString(), QStringLiteral("/reports/evidence"));
        QCOMPARE(request.value("authorization").toString(), QStringLiteral("Bearer bearer-1"));
        const QJsonObject data = request.value("json").toObject();
        // Parsed objects are compared, not bytes, so spacing and the order of keys may differ
        // between the data file and the header.
        QCOMPARE(QJsonDocument::fromJson(readBytes(path("ev.json"))).object(), data);

        const QJsonObject summary = data.value("evidenceSummary").toObject();
        const QJsonObject detail = data.value("packageDetail").toObject();
        QCOMPARE(data.value("url").toString(), m_standin.url("reports/").toString() + archive->hashInfo()->md5());
        QCOMPARE(data.value("parentCaseId").toString(), QStringLiteral("C-1"));
        QCOMPARE(data.value("parentAcquisitionId").toString(), QStringLiteral("A-20240501-120000000UTC"));
        // Compared as a JSON value, so the string "true" or a missing key fails as well.
        QCOMPARE(data.value("tosaveinthecloud"), QJsonValue(true));
        QCOMPARE(data.value("displayTimeZone").toString(), QStringLiteral("UTC"));
        QCOMPARE(summary.value("id").toString(), QStringLiteral("E-20240501-120322123UTC"));
        QCOMPARE(summary.value("owner").toString(), QStringLiteral("Redacted"));
        QCOMPARE(summary.value("timestamp").toString(), QStringLiteral("2024-05-01 12:03:22.123 UTC"));
        QCOMPARE(summary.value("timestampDisplay").toString(), QStringLiteral("2024-05-01 12:03:22.123 UTC"));
        QCOMPARE(summary.value("quorvexVersion").toString(), QStringLiteral("4.5.6"));
        QCOMPARE(summary.value("type").toString(), QStringLiteral("Screenshot"));
        QCOMPARE(summary.value("description").toString(),
                 QStringLiteral("The evidence contains a screenshot taken by the user using Quorvex Browser"));
        QCOMPARE(summary.value("comment").toString(), QStringLiteral("seen on the front page"));
        QCOMPARE(detail.value("filename").toString(), QStringLiteral("E-1-archive.zip"));
        // The size has to be sent as a string, since toString() on a JSON number gives an empty
        // one. Here "package bytes of E-1-archive.zip" is 17 + 15 = 32 bytes, so "32" is expected.
        QCOMPARE(detail.value("fileSizeBytes").toString(), QString::number(archive->size()));
        QCOMPARE(detail.value("creationDate").toString(), TimeStamp::ForGUI(archive->birthTimeUTC()));
        // The package date of an evidence report has no zone suffix, while the one in the case
        // report must end in " UTC".
        QVERIFY(!detail.value("creationDate").toString().endsWith(QLatin1String("UTC")));
        // The digest keys are spelled differently in the two reports: SHA2_256Hash and
        // SHA3_256Hash here, sha2_256Hash and sha3Hash in the case data.
        QCOMPARE(detail.value("SHA2_256Hash").toString(), archive->hashInfo()->sha2_256());
        QCOMPARE(detail.value("SHA3_256Hash").toString(), archive->hashInfo()->sha3_256());

        // The report a person reads names the evidence, its package and comment.
        const QString text = ReportTest::allText(path("ev.pdf"));
        for (const QString& shown :
             {QStringLiteral("Evidence Report (redacted)"), QStringLiteral("E-20240501-120322123UTC"),
              QStringLiteral("The evidence contains a screenshot taken by the user using Quorvex Browser"),
              QStringLiteral("seen on the front page"), QStringLiteral("E-1-archive.zip"),
              archive->hashInfo()->sha2_256(), archive->hashInfo()->md5(), archive->hashInfo()->sha3_256()})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in:\n") + text));
    }

    void descriptions_data()
    {
        QTest::addColumn<Enums::EvidenceType>("type");
        QTest::addColumn<QString>("description");
        QTest::newRow("page shot") << Enums::EvidenceType::Pageshot
                                   << "The evidence contains one or more screenshots that represent the entire "
                                      "loaded content inside the Quorvex Browser Tab.";
        QTest::newRow("scrolled source") << Enums::EvidenceType::AutoScrollPageSource
                                         << "The evidence contains the source code extracted from the page loaded "
                                            "inside the Quorvex Browser Tab.";
        QTest::newRow("download") << Enums::EvidenceType::FileDownload
                                  << "The evidence contains a file downloaded by the user using Quorvex Browser";
        // Stands for a type without a description of its own.
        QTest::newRow("video") << Enums::EvidenceType::Video << "Unknown";
    }

    // Builds the data directly, with no package and without sending anything, so a null archive
    // has to be accepted here.
    void descriptions()
    {
        QFETCH(Enums::EvidenceType, type);
        QFETCH(QString, description);
        Report report(nullptr, &m_session);
        const QJsonObject data = report.buildEvidenceReportData(type, nullptr, false);
        QCOMPARE(data.value("evidenceSummary").toObject().value("description").toString(), description);
        // toBool() would give false for a missing key too; comparing the JSON value makes sure
        // that the key is there.
        QCOMPARE(data.value("tosaveinthecloud"), QJsonValue(false));
    }

    // Two acquisitions, three evidence packages in the first, none and no
    // archive record in the second.
    void caseReport()
    {
        Case closed;
        auto caseArchive = package(QStringLiteral("C-1.zip"));
        closed.setArchive(caseArchive.get());
        closed.setInternalId(QStringLiteral("C-1"));
        closed.setOwner(QStringLiteral("Ann Example"));
        // The service still lays out this report; the setting is expected in the data as
        // tosaveinthecloud false.
        closed.setDoOnlineReports(false);
        // Given in UTC, so the expected text does not depend on the machine's zone: 8:00 becomes
        // "08:00:00.000 UTC", padded and with milliseconds.
        closed.setCreationDate(QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC));
        closed.setClosureDate(QDateTime(QDate(2024, 5, 2), QTime(9, 30), Qt::UTC));
        Acquisition first;
        Acquisition second;
        auto firstArchive = package(QStringLiteral("A-1.zip"));
        first.setArchive(firstArchive.get());
        std::vector<std::unique_ptr<FileInfo>> packages;
        QList<QObject*> evidences;
        for (int i = 1; i <= 3; ++i) {
            packages.push_back(package(QStringLiteral("E-%1.zip").arg(i)));
            // With first as its parent the evidence is deleted together with it, so the list holds
            // plain pointers.
            auto* evidence = new Evidence(&first);
            evidence->setArchive(packages.back().get());
            evidences << evidence;
        }
        first.setEvidencesArchives(evidences);
        // The place in this list gives the numbers in the report: first becomes 1 with evidences
        // 1.1 to 1.3, second becomes 2.
        closed.acquisitions() << &first << &second;

        Report report(nullptr, &m_session);
        QCOMPARE(report.CreateCaseReport(path("case.pdf"), path("case.json"), &closed), QString());
        // The archives are declared after the records that point to them and so are destroyed
        // earlier. Clearing the pointers keeps the records from holding freed archives during
        // their own destruction. The archives themselves live on to the end of the test, where
        // their digests are still compared.
        closed.setArchive(nullptr);
        first.setArchive(nullptr);
        for (QObject* evidence : evidences)
            qobject_cast<Evidence*>(evidence)->setArchive(nullptr);

        // The report lists the case, its package and every evidence package of
        // each acquisition in order, one line each with its digest.
        const QStringList lines = ReportTest::allText(path("case.pdf")).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const QString text = lines.join(QLatin1Char('\n'));
        for (const QString& shown :
             {QStringLiteral("Case Report"), QStringLiteral("C-1"), QStringLiteral("Ann Example"),
              QStringLiteral("A-1.zip"), caseArchive->hashInfo()->sha2_256(), firstArchive->hashInfo()->sha2_256()})
            QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" in:\n") + text));
        // indexOf() gives -1 for a row that is not found, so starting at -1 makes a missing first
        // row fail too (-1 > -1 is false). After that each row has to stand below the one before.
        qsizetype previous = -1;
        for (int i = 1; i <= 3; ++i) {
            const QStringList cells{QStringLiteral("1.%1").arg(i), QStringLiteral("E-%1.zip").arg(i),
                                    packages.at(i - 1)->hashInfo()->sha2_256()};
            QStringList escaped;
            // The dots in "1.2" and "E-2.zip" would otherwise match any character.
            for (const QString& cell : cells)
                escaped << QRegularExpression::escape(cell);
            // The columns are parted by a varying amount of space, hence \s+ between the cells.
            // The anchors demand that number, name and full digest fill one line alone, so a
            // digest broken over two lines fails.
            const qsizetype at = lines.indexOf(
                QRegularExpression(QStringLiteral("^\\s*%1\\s*$").arg(escaped.join(QStringLiteral("\\s+")))));
            QVERIFY2(at > previous, qPrintable(cells.join(' ') + QStringLiteral(" in:\n") + text));
            previous = at;
        }
        QVERIFY(text.indexOf(QLatin1String("Acquisition 2")) > text.indexOf(QLatin1String("Acquisition 1")));
        const QJsonObject request = receivedRequests().last().toObject();
        QCOMPARE(request.value("path").toString(), QStringLiteral("/reports/case"));
        QCOMPARE(request.value("authorization").toString(), QStringLiteral("Bearer bearer-1"));
        const QJsonObject data = request.value("json").toObject();
        QCOMPARE(QJsonDocument::fromJson(readBytes(path("case.json"))).object(), data);
        QCOMPARE(data.value("caseId").toString(), QStringLiteral("C-1"));
        QCOMPARE(data.value("tosaveinthecloud"), QJsonValue(false));
        QCOMPARE(data.value("owner").toString(), QStringLiteral("Ann Example"));
        QCOMPARE(data.value("creationTime").toString(), QStringLiteral("2024-05-01 08:00:00.000 UTC"));
        QCOMPARE(data.value("closureTime").toString(), QStringLiteral("2024-05-02 09:30:00.000 UTC"));
        QCOMPARE(data.value("quorvexVersion").toString(), QStringLiteral("4.5.6"));
        const QJsonObject detail = data.value("packageDetail").toObject();
        QCOMPARE(detail.value("sha2_256Hash").toString(), caseArchive->hashInfo()->sha2_256());
        QCOMPARE(detail.value("sha3Hash").toString(), caseArchive->hashInfo()->sha3_256());
        QVERIFY(detail.value("creationDate").toString().endsWith(QLatin1String(" UTC")));

        const QJsonArray acquisitions = data.value("acquisitions").toArray();
        QCOMPARE(acquisitions.size(), 2);
        const QJsonObject one = acquisitions.at(0).toObject();
        QCOMPARE(one.value("number").toString(), QStringLiteral("1"));
        QCOMPARE(one.value("name").toString(), QStringLiteral("A-1.zip"));
        QCOMPARE(one.value("sha256Hash").toString(), firstArchive->hashInfo()->sha2_256());
        const QJsonArray listed = one.value("evidences").toArray();
        QCOMPARE(listed.size(), 3);
        // The index counts from 0 and the numbers from 1: i = 0 is "1.1", "E-1.zip" and
        // packages.at(0).
        for (int i = 0; i < 3; ++i) {
            const QJsonObject evidence = listed.at(i).toObject();
            QCOMPARE(evidence.value("number").toString(), QStringLiteral("1.%1").arg(i + 1));
            QCOMPARE(evidence.value("name").toString(), QStringLiteral("E-%1.zip").arg(i + 1));
            QCOMPARE(evidence.value("sha256Hash").toString(), packages.at(i)->hashInfo()->sha2_256());
        }
        const QJsonObject two = acquisitions.at(1).toObject();
        // keys() is sorted, so the expected list is alphabetical. Comparing the whole list shows
        // that name and sha256Hash are left out for an acquisition without an archive, not sent
        // empty.
        QCOMPARE(two.keys(), QStringList({"evidences", "number"}));
        QCOMPARE(two.value("number").toString(), QStringLiteral("2"));
        QVERIFY(two.value("evidences").toArray().isEmpty());
    }

    // Whatever the service does wrong, no report is left at the path (also not
    // an earlier one), the reason is logged and the data file is written. The
    // reason is said in words (a stopped service read "Connection refused
    // (HTTP 0)").
    void failingServiceLeavesNoReport_data()
    {
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<QString>("logged");
        QTest::newRow("silent") << QByteArray("silent") << "the server did not answer within 2000 ms";
        QTest::newRow("status 500") << QByteArray("500") << "the server answered with HTTP status 500";
        QTest::newRow("not a PDF") << QByteArray("text") << "the answer is not a PDF document";
        QTest::newRow("no token") << QByteArray() << "the server answered with HTTP status 401";
        QTest::newRow("stopped") << QByteArray("stopped") << "the server refused the connection";
    }

    void failingServiceLeavesNoReport()
    {
        QFETCH(QByteArray, mode);
        QFETCH(QString, logged);
        // A stopped service: its endpoints name a port that nothing listens on.
        SystemVars* vars = SystemVars::GetInstance();
        const QString evidenceEndpoint = vars->evidenceReportEndpoint;
        const QString caseEndpoint = vars->caseReportEndpoint;
        // A failed check returns from the function at once, as the silent row does on purpose. The
        // guard restores the endpoints on each of these ways out; otherwise later tests would send
        // to the closed port.
        const auto restore = qScopeGuard([&] {
            vars->evidenceReportEndpoint = evidenceEndpoint;
            vars->caseReportEndpoint = caseEndpoint;
        });
        if (mode == "stopped") {
            // listen() without a port takes a free one. The addresses have to be built while the
            // server listens, because serverPort() is 0 afterwards; leaving the block closes it,
            // and connections to that port are then refused.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost));
            vars->evidenceReportEndpoint = QStringLiteral("http://127.0.0.1:%1/evidence").arg(closed.serverPort());
            vars->caseReportEndpoint = QStringLiteral("http://127.0.0.1:%1/case").arg(closed.serverPort());
        } else {
            setMode(mode);
        }
        // A session of its own, because m_session already has the token that the "no token" row
        // must do without.
        SessionInfo session(QStringLiteral("4.5.6"), QStringLiteral("2026-01-01"));
        session.setEvidenceId(QStringLiteral("E-20240501-120322123UTC"));
        if (!mode.isEmpty())
            session.setToken(QStringLiteral("bearer-1"));
        // Starts like a real PDF, so a report left over from an earlier run would look valid to a
        // reader. It has to be gone after the failure.
        QVERIFY(writeBytes(path("bad.pdf"), "%PDF-1.4 an earlier report"));
        // Each row writes to the same path. Without the removal, the data file of the row before
        // could pass for this one's.
        QFile::remove(path("bad.json"));
        auto archive = package(QStringLiteral("E-bad-archive.zip"));
        // Has to be set before the call that logs. Qt Test fails the test if the announced message
        // does not come, so this also checks the logged reason.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Report: cloud report not kept:.*(%1)").arg(logged)));
        if (mode == "silent")
            QTest::ignoreMessage(QtWarningMsg, "Cloud report request timed out after 2000 ms");
        Report report(nullptr, &session);
        report.CreateEvidenceReport(path("bad.pdf"), path("bad.json"), Enums::EvidenceType::Pageshot, {}, archive.get(),
                                    false);
        QVERIFY(!QFile::exists(path("bad.pdf")));
        // A data file that was not written parses to an empty object, and the id comparison then
        // fails.
        const QJsonObject data = QJsonDocument::fromJson(readBytes(path("bad.json"))).object();
        QCOMPARE(data.value("evidenceSummary").toObject().value("id").toString(),
                 QStringLiteral("E-20240501-120322123UTC"));

        // The case report tells its caller why none was kept (the case closure
        // names it to the user).
        if (mode == "silent")
            return;
        // The silent row has returned by now, which spares it a second wait for the deadline. The
        // case has only an id, with no archive, owner, dates or acquisitions.
        Case closed;
        closed.setInternalId(QStringLiteral("C-bad"));
        // An announcement covers one message, and the evidence report has used up the first.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("Report: cloud report not kept:.*(%1)").arg(logged)));
        const QString failure = report.CreateCaseReport(path("case-bad.pdf"), path("case-bad.json"), &closed);
        QVERIFY2(failure.contains(logged), qPrintable(failure));
        QVERIFY(!QFile::exists(path("case-bad.pdf")));
    }
};

// Supplies main() with the application object that the event loop and the network classes need.
// The moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestReportCloud)
#include "tst_report_cloud.moc"

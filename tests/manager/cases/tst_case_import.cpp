// Import of closed-case packages made outside our code: the whole import into an
// empty data folder, and hostile or broken packages that must change nothing
// outside the working folder.

#include "manager/cases/CaseImport.h"

#include "core/util/DisplayText.h"

#include "CaseFolderFixture.h"
#include "CasePackageFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

const QString caseId = QStringLiteral("C-20261218-1");
const QString acquisitionId = QStringLiteral("A-20261218-100000001UTC");
const QString evidenceId = QStringLiteral("E-20261218-100000002UTC");

// Every message of the process while it lives, also passed on to the handler
// before it.
class MessageCapture
{
public:
    explicit MessageCapture(QStringList* messages)
    {
        target() = messages;
        previous() = qInstallMessageHandler(&MessageCapture::handle);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous());
        target() = nullptr;
    }

private:
    static QStringList*& target()
    {
        static QStringList* messages = nullptr;
        return messages;
    }
    static QtMessageHandler& previous()
    {
        static QtMessageHandler handler = nullptr;
        return handler;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (target())
            target()->append(message);
        if (previous())
            previous()(type, context, message);
    }
};

// A whole text as a pattern.
QString exactly(const QString& text)
{
    return QRegularExpression::escape(text);
}

struct ImportFolders
{
    QTemporaryDir root;
    QString user = root.path() + QStringLiteral("/data/user");
    QString temp = root.path() + QStringLiteral("/data/Temp");
    QString packages = root.path() + QStringLiteral("/packages");

    ImportFolders()
    {
        QDir().mkpath(user);
        QDir().mkpath(temp);
        QDir().mkpath(packages);
    }
    QString package() const { return packages + QLatin1Char('/') + caseId + QStringLiteral(".zip"); }
    CaseImport::Plan plan() const { return CaseImport::plan(package(), user, temp); }
};

// The package of the variant made and imported without a password; false when
// it could not be made or its first stage failed.
bool importVariant(const ImportFolders& folders, const QString& variant, CaseImport::Outcome* outcome)
{
    const CaseImport::Plan plan = folders.plan();
    if (!CasePackageFixture::make(folders.packages, caseId, QString(), variant) || !QDir().mkpath(plan.workFolder) ||
        !CaseImport::extractPackage(plan, QString(), {}))
        return false;
    *outcome = CaseImport::restore(plan, QString(), {});
    return true;
}

} // namespace

class TestCaseImport : public QObject
{
    Q_OBJECT

private slots:
    void importsAClosedPackageWithItsPassword();
    void forcedZip64PackageImports();
    void packageIsCheckedAgainstItsSummary_data();
    void packageIsCheckedAgainstItsSummary();
    void databasesNamingOnlyTheirOwnIdsImport_data();
    void databasesNamingOnlyTheirOwnIdsImport();
    void evidenceMetadataItsHashListDoesNotVouchForStaysOut_data();
    void evidenceMetadataItsHashListDoesNotVouchForStaysOut();
    void reviewCopiesInAnOlderPackageAreSkipped();
    void caseIdsThatNameNoSingleFolderAreRefused();
    void hostilePackagesChangeNothingOutsideTheWorkingFolder_data();
    void hostilePackagesChangeNothingOutsideTheWorkingFolder();
};

void TestCaseImport::importsAClosedPackageWithItsPassword()
{
    ImportFolders folders;
    QVERIFY(CasePackageFixture::make(folders.packages, caseId, QStringLiteral("pw")));
    const CaseImport::Plan plan = folders.plan();
    QCOMPARE(plan.caseId, caseId);

    // Without or with a wrong password the first stage fails and leaves no
    // working folder; only then is no reason given, so the password is asked for.
    for (const QString& password : {QString(), QStringLiteral("wrong")}) {
        QVERIFY(QDir().mkpath(plan.workFolder));
        QString refusal = QStringLiteral("none");
        QVERIFY(!CaseImport::extractPackage(plan, password, {}, &refusal));
        QCOMPARE(refusal, QString());
        QVERIFY2(!QFileInfo::exists(plan.workFolder), qPrintable(password));
    }
    QVERIFY(QDir().mkpath(plan.workFolder));
    QList<int> percents;
    QVERIFY(CaseImport::extractPackage(plan, QStringLiteral("pw"), [&](int value) { percents.append(value); }));
    QVERIFY(!percents.isEmpty());
    QCOMPARE(percents.last(), 100);

    const CaseImport::Outcome outcome = CaseImport::restore(plan, QStringLiteral("pw"), {});
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    // The package brings no time stamp of its summary, nor its acquisition of
    // its own, so nothing proves when they were sealed: imported, with the
    // warning naming the missing stamps, and the imported case requires that
    // stamp of every later integrity check.
    QVERIFY(!outcome.integrityOk);
    QCOMPARE(outcome.errorTitle, QStringLiteral("Integrity Check Error"));
    // The file names are kept whole on their line.
    QCOMPARE(outcome.error,
             CasePackageFixture::missingStamps(
                 QChar(0x2066) + DisplayText::unbroken(caseId + QStringLiteral("-summary.json.tsq")) + QChar(0x2069),
                 QChar(0x2066) + DisplayText::unbroken(caseId + QStringLiteral("-summary.json.tsr")) + QChar(0x2069),
                 acquisitionId));
    // The case and its acquisition start from what the import found of each:
    // intact, and without a time stamp.
    QCOMPARE(outcome.verdicts,
             (QMap<QString, IntegrityCheck::Status>{{caseId, IntegrityCheck::Status::Unstamped},
                                                    {acquisitionId, IntegrityCheck::Status::Unstamped}}));

    const QString caseFolder = folders.user + QLatin1Char('/') + caseId;
    const QString db = CaseFolderFixture::databasePath(folders.user, caseId);
    QCOMPARE(SqliteProgram::run(db, QStringLiteral("SELECT Status, ClosureDate FROM Cases;")),
             QStringLiteral("Closed|1766050000000"));
    QCOMPARE(SqliteProgram::run(db, QStringLiteral("SELECT Name FROM CaseSeal WHERE Kind = 'timestamp';")),
             caseId + QStringLiteral("-summary.json.tsr"));
    // The case files are the case's own, byte for byte.
    QCOMPARE(CasePackageFixture::snapshot(caseFolder + QStringLiteral("/files")),
             CasePackageFixture::snapshot(folders.packages + QStringLiteral("/source-files")));
    // Acquisition metadata stays, the acquisition and evidence packages do not.
    const QMap<QString, QByteArray> caseEntries = CasePackageFixture::snapshot(caseFolder);
    for (const QString& path : caseEntries.keys())
        QVERIFY2(!path.endsWith(QLatin1String("-archive.zip")) || path.startsWith(QLatin1String("files/")),
                 qPrintable(path));
    for (const QString& kept : {acquisitionId + QStringLiteral("-summary.json"),
                                acquisitionId + QStringLiteral("-summary-json-timestamp.json")})
        QVERIFY2(caseEntries.contains(kept), qPrintable(kept));
    // The acquisition folder holds what the finished acquisition kept: its
    // database and each evidence's summary and receipt as its hash list names
    // them, none of the summaries inside the evidence archive.
    const QString evidences = QStringLiteral("Evidences/") + evidenceId;
    QCOMPARE(CasePackageFixture::snapshot(caseFolder + QLatin1Char('/') + acquisitionId).keys(),
             (QStringList{acquisitionId + "-DB.sqlite", "Evidences", evidences + "-summary-json-timestamp.json",
                          evidences + "-summary.json"}));
    const QString acquisitionFolder = caseFolder + QLatin1Char('/') + acquisitionId + QLatin1Char('/');
    QCOMPARE(CasePackageFixture::sha256(acquisitionFolder + evidences + "-summary.json"),
             CasePackageFixture::sha256(folders.packages + QStringLiteral("/source-evidence-summary.json")));
    QCOMPARE(CasePackageFixture::sha256(acquisitionFolder + evidences + "-summary-json-timestamp.json"),
             CasePackageFixture::sha256(folders.packages + QStringLiteral("/source-evidence-receipt.json")));
    // The user folder keeps the package copy and the summary, not the report or the archive.
    QCOMPARE(CasePackageFixture::sha256(folders.user + QLatin1Char('/') + caseId + QStringLiteral(".zip")),
             CasePackageFixture::sha256(folders.package()));
    QVERIFY(QFileInfo::exists(caseFolder + QStringLiteral("-summary.json")));
    QVERIFY(!QFileInfo::exists(caseFolder + QStringLiteral("-report.pdf")));
    QVERIFY(!QFileInfo::exists(caseFolder + QStringLiteral("-archive.zip")));
    QVERIFY(!QFileInfo::exists(plan.workFolder));
    QCOMPARE(QDir(folders.user).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden), QStringList());
}

void TestCaseImport::forcedZip64PackageImports()
{
    ImportFolders folders;
    QVERIFY(CasePackageFixture::make(folders.packages, caseId, QString(), QStringLiteral("zip64")));
    QProcess details;
    details.start(QStringLiteral("zipdetails"), {folders.package()});
    QVERIFY(details.waitForFinished(60000));
    QVERIFY(details.readAllStandardOutput().contains("ZIP64"));
    const CaseImport::Plan plan = folders.plan();
    QVERIFY(QDir().mkpath(plan.workFolder));
    QVERIFY(CaseImport::extractPackage(plan, QString(), {}));
    const CaseImport::Outcome outcome = CaseImport::restore(plan, QString(), {});
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    QCOMPARE(SqliteProgram::run(CaseFolderFixture::databasePath(folders.user, caseId),
                                QStringLiteral("SELECT Status FROM Cases;")),
             QStringLiteral("Closed"));
}

// The import checks every file that the case summary and each acquisition's
// summary record as the integrity check does: a report changed after the
// sealing is named with the digests of both, in the warning and in the log, and
// the case (and the acquisition of an acquisition's report) starts as altered
// (an acquisition's report was once imported as intact); a summary that cannot
// be read is said so, with no digest said to differ.
void TestCaseImport::packageIsCheckedAgainstItsSummary_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QByteArray>("summary"); // written over the summary in the working folder
    QTest::addColumn<int>("verdict");
    QTest::addColumn<int>("acquisitionVerdict");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QString>("report"); // the report that differs, none for a summary intact
    const int unstamped = int(IntegrityCheck::Status::Unstamped);
    const int altered = int(IntegrityCheck::Status::Altered);
    QTest::newRow("as sealed") << "" << QByteArray() << unstamped << unstamped
                               << "ATTENTION! The case was imported, but its time stamps do not prove it:\n"
                               << QString();
    QTest::newRow("report changed") << "reportchanged" << QByteArray() << altered << unstamped
                                    << "ATTENTION! The case was imported, but files of it differ from what was "
                                       "sealed:\nFile size mismatch (recorded / actual): " +
                                           caseId + "-report.pdf\n"
                                    << caseId + "-report.pdf";
    QTest::newRow("acquisition report changed")
        << "acqreportchanged" << QByteArray() << altered << altered
        << "ATTENTION! The case was imported, but files of it differ from what was sealed:\nFile size mismatch "
           "(recorded / actual): " +
               acquisitionId + "-report.pdf\n"
        << acquisitionId + "-report.pdf";
    // Its archive's mismatch is told once (it was told twice).
    QTest::newRow("acquisition archive changed")
        << "acqarchivechanged" << QByteArray() << altered << altered
        << "ATTENTION! The case was imported, but files of it differ from what was sealed:\nFile size mismatch "
           "(recorded / actual): " +
               acquisitionId + "-archive.zip\n"
        << acquisitionId + "-archive.zip";
    // Its mark: the case sealed without a time stamp, which what could not be
    // checked beside it does not hide.
    QTest::newRow("summary unreadable")
        << "" << QByteArray("{\"File information\": ") << unstamped << unstamped
        << "ATTENTION! The case was imported, but its summary cannot be read: the hashes it records were not "
           "checked.\nInvalid hash list: " +
               caseId + "-summary.json\n"
        << QString();
}

void TestCaseImport::packageIsCheckedAgainstItsSummary()
{
    QFETCH(QString, variant);
    QFETCH(QByteArray, summary);
    QFETCH(int, verdict);
    QFETCH(int, acquisitionVerdict);
    QFETCH(QString, told);
    QFETCH(QString, report);
    ImportFolders folders;
    QVERIFY(CasePackageFixture::make(folders.packages, caseId, QString(), variant));
    const CaseImport::Plan plan = folders.plan();
    QVERIFY(QDir().mkpath(plan.workFolder));
    QVERIFY(CaseImport::extractPackage(plan, QString(), {}));
    if (!summary.isEmpty()) {
        QFile file(plan.work(QStringLiteral("-summary.json")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(summary) == summary.size());
    }
    QStringList messages;
    CaseImport::Outcome outcome;
    {
        const MessageCapture capture(&messages);
        outcome = CaseImport::restore(plan, QString(), {});
    }
    QVERIFY(outcome.success);
    QVERIFY(!outcome.integrityOk);
    QCOMPARE(int(outcome.verdicts.value(caseId)), verdict);
    QCOMPARE(int(outcome.verdicts.value(acquisitionId)), acquisitionVerdict);
    const QString shown = DisplayText::withoutIsolates(outcome.error);
    QVERIFY2(shown.startsWith(told), qPrintable(shown));
    QVERIFY2(!shown.contains(QStringLiteral("correctly")) && !shown.contains(QStringLiteral("Evidence Integrity")),
             qPrintable(shown));
    QVERIFY(QFileInfo::exists(CaseFolderFixture::databasePath(folders.user, caseId)));
    // Only the case summary and the acquisition's own database stay in the case
    // folder: the acquisition's report was compared, not kept.
    QVERIFY(!QFileInfo::exists(folders.user + QLatin1Char('/') + caseId + QLatin1Char('/') + acquisitionId +
                               QStringLiteral("-report.pdf")));
    if (report.isEmpty()) {
        QVERIFY2(!shown.contains(QStringLiteral(" recorded: ")), qPrintable(shown));
        return;
    }
    QCOMPARE(outcome.errorTitle, QStringLiteral("Integrity Check Error"));
    // Each mismatch of the file once, its digests under one line that names
    // the file (each digest named it again).
    for (const QString& kind : {QStringLiteral("File size mismatch"), QStringLiteral("Hash mismatch")})
        QVERIFY2(shown.count(kind + QStringLiteral(" (recorded / actual): ") + report + QLatin1Char('\n')) == 1,
                 qPrintable(shown));
    for (const char* digest : {"MD5", "SHA2_256", "SHA3_256"})
        QVERIFY2(shown.count(QLatin1String(digest) + QStringLiteral(" recorded: ")) == 1, qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("Hash mismatch (recorded / actual): ") + report + QStringLiteral("\nMD5 ")),
             qPrintable(shown));
    if (report.endsWith(QLatin1String("-archive.zip")))
        return;
    // The report as sealed and as the package brings it, six bytes longer.
    const QByteArray sealed(report.startsWith(caseId) ? "%PDF-1.4 case report\n" : "%PDF-1.4 acquisition report\n");
    const QByteArray found = sealed + "sixb\n\n";
    for (const auto algorithm : {QCryptographicHash::Md5, QCryptographicHash::Sha256, QCryptographicHash::Sha3_256}) {
        const QString name = algorithm == QCryptographicHash::Md5      ? QStringLiteral("MD5")
                             : algorithm == QCryptographicHash::Sha256 ? QStringLiteral("SHA2_256")
                                                                       : QStringLiteral("SHA3_256");
        const QString recorded = QString::fromLatin1(QCryptographicHash::hash(sealed, algorithm).toHex());
        const QString actual = QString::fromLatin1(QCryptographicHash::hash(found, algorithm).toHex());
        QVERIFY2(shown.contains(QStringLiteral("%1 recorded: %2\n%1 actual: %3").arg(name, recorded, actual)),
                 qPrintable(shown));
        QVERIFY2(std::any_of(messages.cbegin(), messages.cend(),
                             [&](const QString& message) {
                                 return message.contains(report) &&
                                        message.contains(name + QStringLiteral(": ") + recorded +
                                                         QStringLiteral(" / ") + actual);
                             }),
                 qPrintable(messages.join(QLatin1Char('\n'))));
    }
}

void TestCaseImport::databasesNamingOnlyTheirOwnIdsImport_data()
{
    QTest::addColumn<QString>("variant");
    QTest::newRow("the acquisition's own meta row") << QStringLiteral("acqid:") + acquisitionId;
    // The session's logs (the HAR among them) are recorded under the acquisition's id.
    QTest::newRow("a log row under the acquisition's id") << QStringLiteral("evidenceid:") + acquisitionId;
}

void TestCaseImport::databasesNamingOnlyTheirOwnIdsImport()
{
    QFETCH(QString, variant);
    ImportFolders folders;
    CaseImport::Outcome outcome;
    QVERIFY(importVariant(folders, variant, &outcome));
    QVERIFY2(outcome.success, qPrintable(outcome.error));
    const QString database = folders.user + QLatin1Char('/') + caseId + QLatin1Char('/') + acquisitionId +
                             QLatin1Char('/') + acquisitionId + QStringLiteral("-DB.sqlite");
    QCOMPARE(SqliteProgram::run(database, QStringLiteral("SELECT AcquisitionID FROM AcquisitionMeta;")), acquisitionId);
    QVERIFY(!QFileInfo::exists(folders.plan().workFolder));
}

// An evidence summary or receipt that the acquisition's hash list does not name
// with its digest never reaches the case folder: the case is imported with the
// integrity warning, and what the list vouches for is there.
void TestCaseImport::evidenceMetadataItsHashListDoesNotVouchForStaysOut_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QStringList>("restored");
    const QString receipt = QStringLiteral("Evidences/") + evidenceId + QStringLiteral("-summary-json-timestamp.json");
    QTest::newRow("summary differs from its hash list") << "evidencealtered" << QStringList{receipt};
    QTest::newRow("summary not in the hash list") << "evidenceunlisted" << QStringList{receipt};
    QTest::newRow("no hash list") << "nohashlist" << QStringList();
}

void TestCaseImport::evidenceMetadataItsHashListDoesNotVouchForStaysOut()
{
    QFETCH(QString, variant);
    QFETCH(QStringList, restored);
    ImportFolders folders;
    CaseImport::Outcome outcome;
    QVERIFY(importVariant(folders, variant, &outcome));
    QVERIFY2(outcome.success, qPrintable(outcome.refusal + outcome.error));
    QVERIFY(!outcome.integrityOk);
    QCOMPARE(outcome.errorTitle, QStringLiteral("Integrity Check Error"));
    // Each file left out is named by its path in the case folder.
    const QString told = DisplayText::withoutIsolates(outcome.error);
    const QString summaryPath =
        acquisitionId + QStringLiteral("/Evidences/") + evidenceId + QStringLiteral("-summary.json");
    QVERIFY2(told.startsWith(QStringLiteral("ATTENTION! The case was imported, but files of it differ from what was "
                                            "sealed:\nEvidence file that its acquisition's hash list does not vouch "
                                            "for, left out of the case folder: ") +
                             summaryPath + QLatin1Char('\n')),
             qPrintable(told));
    QCOMPARE(outcome.verdicts,
             (QMap<QString, IntegrityCheck::Status>{{caseId, IntegrityCheck::Status::Altered},
                                                    {acquisitionId, IntegrityCheck::Status::Altered}}));
    const QString acquisitionFolder = folders.user + QLatin1Char('/') + caseId + QLatin1Char('/') + acquisitionId;
    QStringList evidenceFiles;
    for (const QString& path : CasePackageFixture::snapshot(acquisitionFolder).keys())
        if (path.startsWith(QLatin1String("Evidences/")))
            evidenceFiles.append(path);
    QCOMPARE(evidenceFiles, restored);
    QVERIFY(!QFileInfo::exists(folders.plan().workFolder));
}

// Closures before the review's copies were left out packed the folder of a
// reviewed acquisition (its database, summaries, time stamps, timelines, and
// after a review that did not end cleanly the whole unpacked copy): its
// entries are copies of the acquisition's archive at the root, skipped and
// named in the log; the acquisition comes from its archive as always.
void TestCaseImport::reviewCopiesInAnOlderPackageAreSkipped()
{
    ImportFolders folders;
    QVERIFY(CasePackageFixture::make(folders.packages, caseId, QStringLiteral("pw"),
                                     QStringLiteral("reviewcopy:") + acquisitionId));
    const CaseImport::Plan plan = folders.plan();
    QVERIFY(QDir().mkpath(plan.workFolder));
    QStringList messages;
    CaseImport::Outcome outcome;
    {
        const MessageCapture capture(&messages);
        QVERIFY(CaseImport::extractPackage(plan, QStringLiteral("pw"), {}));
        outcome = CaseImport::restore(plan, QStringLiteral("pw"), {});
    }
    QVERIFY2(outcome.success, qPrintable(outcome.refusal + outcome.error));
    QVERIFY(outcome.refusal.isEmpty());
    const QString skipped = QStringLiteral("Case import skipped a copy in a sealed acquisition's folder ");
    QStringList named;
    for (const QString& message : std::as_const(messages)) {
        if (message.startsWith(skipped))
            named.append(message.mid(skipped.size()));
    }
    const QString copy = acquisitionId + QLatin1Char('/');
    QCOMPARE(named,
             (QStringList{copy + acquisitionId + "-summary.json", copy + acquisitionId + "-summary-json-timestamp.json",
                          copy + acquisitionId + "-Cookies.sqlite", copy + "Artifacts-Network/traffic.har-summary.json",
                          copy + "Evidences/" + evidenceId + ".zip", copy + "Evidences/" + evidenceId + "-archive.zip",
                          copy + "Evidences/" + evidenceId + "/page.png"}));
    // The acquisition folder holds what its package gives, none of the copies.
    const QString caseFolder = folders.user + QLatin1Char('/') + caseId;
    QStringList acquisitionFiles = CasePackageFixture::snapshot(caseFolder + QLatin1Char('/') + acquisitionId).keys();
    QCOMPARE(acquisitionFiles, (QStringList{acquisitionId + "-DB.sqlite", "Evidences",
                                            "Evidences/" + evidenceId + "-summary-json-timestamp.json",
                                            "Evidences/" + evidenceId + "-summary.json"}));
    QCOMPARE(SqliteProgram::run(CaseFolderFixture::databasePath(folders.user, caseId),
                                QStringLiteral("SELECT Status FROM Cases;")),
             QStringLiteral("Closed"));
    QVERIFY(!QFileInfo::exists(plan.workFolder));
}

void TestCaseImport::caseIdsThatNameNoSingleFolderAreRefused()
{
    for (const QString& name : {QStringLiteral(".zip"), QStringLiteral("..zip"), QStringLiteral("...zip.zip")})
        QVERIFY2(CaseImport::plan(QStringLiteral("/tmp/") + name, QStringLiteral("/u"), QStringLiteral("/t"))
                     .caseId.isEmpty(),
                 qPrintable(name));
    QCOMPARE(CaseImport::caseIdOf(QStringLiteral("/home/u/C-1.zip.zip")), QStringLiteral("C-1"));
}

// A package refused for what it holds says why, at extraction or later (every
// name in the reason escaped); the case files say it in their message, and a
// user folder that blocks the import gives "Invalid Case Archive".
void TestCaseImport::hostilePackagesChangeNothingOutsideTheWorkingFolder_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("refusedAtExtraction");
    QTest::addColumn<QString>("error"); // pattern of the refusal, else of the restore's error
    QTest::newRow("parent entry in the package") << "dotdot" << true << exactly("unsafe entry: ../escape.txt");
    QTest::newRow("link entry in the package") << "link" << true << exactly("unsafe entry: " + caseId + "-link");
    QTest::newRow("root entry named like another case's package")
        << "foreign:C-OTHER.zip" << true << exactly("an entry named for another case: C-OTHER.zip");
    QTest::newRow("root entry named like another case's folder")
        << "foreign:C-OTHER/x" << true << exactly("an entry named for another case: C-OTHER/x");
    QTest::newRow("root entry named like another case's archive")
        << "foreign:C-OTHER-archive.zip" << true << exactly("an entry named for another case: C-OTHER-archive.zip");
    QTest::newRow("root entry of a case that does not exist")
        << "foreign:C-20261218-100000009UTC.zip" << true
        << exactly("an entry named for another case: C-20261218-100000009UTC.zip");
    // A package whose file was renamed: told so, not as a stray entry of another case.
    QTest::newRow("package renamed after its closure")
        << "renamed" << true
        << exactly("the package's name does not match the case that it holds: it is named for "
                   "C-20261218-100000009UTC and holds " +
                   caseId);
    QTest::newRow("root entry in the case's own folder")
        << ("foreign:" + caseId + "/x") << true << exactly("an entry named for another case: " + caseId + "/x");
    QTest::newRow("absolute root entry") << "foreign:/tmp/escape.txt" << true
                                         << exactly("unsafe entry: /tmp/escape.txt");
    QTest::newRow("line break in a root entry")
        << "foreign:line\nbreak.png" << true << exactly("unsafe entry: line\\nbreak.png");
    QTest::newRow("letter-case twins at the package root")
        << "roottwins" << true << exactly("entries that differ only in letter case: " + caseId + "-Summary.json");
    QTest::newRow("case archive that holds more than it declares")
        << "bomb" << true << exactly("the entry holds more data than it declares: " + caseId + "-archive.zip");
    // Where the disk holds the declared 10 GiB the entry is read and ends early;
    // elsewhere the declaration alone is refused.
    QTest::newRow("case archive whose ZIP64 sizes declare 10 GiB")
        << "zip64bomb" << true
        << ("ZIP uncompressed data is wrong size \\(read \\d+, expected 10737418240\\): " + exactly(caseId) +
            "-archive\\.zip|not enough disk space: the archive holds \\d+ bytes.*");
    QTest::newRow("package without its case report")
        << "noreport" << true << exactly("the package lacks " + caseId + "-report.pdf");
    QTest::newRow("package that is no ZIP archive")
        << "notzip" << true << (exactly(caseId + ".zip cannot be read: ") + ".+");
    QTest::newRow("line break in an acquisition package")
        << "acqname:Evidences/line\nbreak.png" << false << exactly("unsafe entry: Evidences/line\\nbreak.png");
    QTest::newRow("second case row with a path id")
        << "caserow:../x" << false << exactly("the case database holds other cases: ../x, " + caseId);
    QTest::newRow("acquisition id with a slash in its database")
        << "acqid:A-20261218-100000001UTC/../x" << false
        << exactly("an acquisition record of another acquisition: A-20261218-100000001UTC/../x");
    QTest::newRow("evidence id with a path in the acquisition database")
        << "evidenceid:../E-20261218-100000002UTC" << false
        << exactly("an evidence id not in its form: ../E-20261218-100000002UTC");
    QTest::newRow("acquisition package with an id not in its form")
        << "acqentry:X-1-archive.zip" << false
        << exactly("an acquisition entry without an acquisition id or not at the root: X-1-archive.zip");
    QTest::newRow("acquisition package below the root")
        << "acqentry:nested/A-20261218-100000003UTC-archive.zip" << false
        << exactly("an acquisition entry without an acquisition id or not at the root: "
                   "nested/A-20261218-100000003UTC-archive.zip");
    // Only the folder of an acquisition whose archive and summary are at the root
    // holds copies; another one is no folder of this case.
    QTest::newRow("acquisition folder without its archive at the root")
        << "reviewcopy:A-20261218-100000003UTC" << false
        << exactly("an acquisition entry without an acquisition id or not at the root: "
                   "A-20261218-100000003UTC/A-20261218-100000003UTC-summary.json");
    QTest::newRow("letter-case twins in the case files")
        << "twins" << false << exactly("Duplicate case files archive entry: files/NOTES.txt.zip");
    QTest::newRow("link entry among the case files")
        << "innerlink" << false << exactly("Unsafe case files archive entry: files/notes.txt.lnk");
    QTest::newRow("parent entry in the case archive")
        << "innerdotdot" << false << exactly("unsafe entry: ../" + caseId + "-escape.txt");
    QTest::newRow("link entry in an acquisition package")
        << "nestedlink" << false << exactly("unsafe entry: Evidences/escape");
    // A file where the package copy goes: what the import had put into the user folder is taken back.
    QTest::newRow("package copy blocked") << "copyblocked" << false << exactly("Invalid Case Archive");
}

void TestCaseImport::hostilePackagesChangeNothingOutsideTheWorkingFolder()
{
    QFETCH(QString, variant);
    QFETCH(bool, refusedAtExtraction);
    QFETCH(QString, error);
    ImportFolders folders;
    QVERIFY(CaseFolderFixture::makeCase(folders.user, QStringLiteral("C-OTHER"), QStringLiteral("Closed"), 1));
    QFile other(folders.user + QStringLiteral("/C-OTHER.zip"));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("the other case's package") > 0);
    other.close();
    if (variant == QLatin1String("copyblocked")) {
        QFile blocking(folders.user + QLatin1Char('/') + caseId + QStringLiteral(".zip"));
        QVERIFY(blocking.open(QIODevice::WriteOnly) && blocking.write("earlier") == 7);
        variant.clear();
    }
    const bool renamed = variant == QLatin1String("renamed");
    if (renamed)
        variant.clear();
    QVERIFY(CasePackageFixture::make(folders.packages, caseId, QString(), variant));
    QString package = folders.package();
    if (renamed) {
        package = folders.packages + QStringLiteral("/C-20261218-100000009UTC.zip");
        QVERIFY(QFile::rename(folders.package(), package));
    }
    const QString data = folders.root.path() + QStringLiteral("/data");
    // Temp is part of the listing: a refused import leaves nothing there either.
    const auto before = CasePackageFixture::snapshot(data);

    const CaseImport::Plan plan = CaseImport::plan(package, folders.user, folders.temp);
    QVERIFY(QDir().mkpath(plan.workFolder));
    QStringList messages;
    const MessageCapture capture(&messages);
    QString refusal;
    const bool extracted = CaseImport::extractPackage(plan, QString(), {}, &refusal);
    QCOMPARE(extracted, !refusedAtExtraction);
    const auto matches = [&error](const QString& text) {
        return QRegularExpression(QRegularExpression::anchoredPattern(error)).match(text).hasMatch();
    };
    QVERIFY2(refusedAtExtraction ? matches(refusal) : refusal.isEmpty(), qPrintable(refusal));
    if (extracted) {
        const CaseImport::Outcome outcome = CaseImport::restore(plan, QString(), {});
        QVERIFY(!outcome.success);
        const QString shown = outcome.refusal.isEmpty() ? outcome.error : outcome.refusal;
        QVERIFY2(matches(shown), qPrintable(shown));
    }
    // No name splits a log record or brings a control character into it.
    for (const QString& message : std::as_const(messages))
        QVERIFY2(std::none_of(message.cbegin(), message.cend(), [](QChar c) { return c.unicode() < 0x20; }),
                 qPrintable(message));
    QCOMPARE(CasePackageFixture::snapshot(data), before);
    QVERIFY(!QFileInfo::exists(folders.root.path() + QStringLiteral("/data/escape.txt")));
}

QTEST_GUILESS_MAIN(TestCaseImport)
#include "tst_case_import.moc"

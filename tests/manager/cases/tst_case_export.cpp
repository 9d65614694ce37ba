// Exports of closed and open cases checked with the standard tools: the case
// package copy, the flat acquisition package and the evidence package taken
// through the nested archives. Each export, where the user chose, takes the
// modes of the umask the program was started with; the data stay the user's.

#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseExport.h"
#include "manager/cases/EvidencePackageExport.h"

#include "CaseFolderFixture.h"
#include "CasePackageFixture.h"
#include "core/library/Catalogues.h"
#include "core/process/PrivateFiles.h"
#include "core/records/InterfaceTranslators.h"
#include "core/sealing/TS.h"
#include "core/util/DisplayText.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/MessageCapture.h"

#include <QDir>
#include <QDirIterator>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <cerrno>

#include <sys/stat.h>

namespace {

// CasePackageFixture::make is handed the case id but not the acquisition or evidence id, so these
// two have to match the names it puts into the archives. evidenceExportRefusals_data also spells
// the evidence id out as literal text; a change here has to be made there too.
const QString caseId = QStringLiteral("C-20261218-1");
const QString acquisitionId = QStringLiteral("A-20261218-100000001UTC");
const QString evidenceId = QStringLiteral("E-20261218-100000002UTC");

// Gives back standard output alone. The exit status is not looked at and a program that cannot be
// started yields an empty string, so it is the caller's comparison of the text that fails. Where
// the exit status matters the tests use QProcess::execute instead.
QString programOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A user folder holding the closed case: its trimmed case folder and its package.
struct ClosedCase
{
    // Has to stay the first member: the paths below are initialised from root.path(), and members
    // are initialised in the order of their declaration. The folder and all in it go when the
    // struct does.
    QTemporaryDir root;
    QString user = root.path() + QStringLiteral("/data/user");
    QString temp = root.path() + QStringLiteral("/data/Temp");
    QString out = root.path() + QStringLiteral("/out");
    QString fixture = root.path() + QStringLiteral("/fixture");
    // The package lies beside this folder, not in it: the tests reach it as caseFolder + ".zip",
    // here data/user/C-20261218-1.zip.
    QString caseFolder = user + QLatin1Char('/') + caseId;

    // The steps run from left to right and the first that fails ends the chain with false. The
    // package is built in the fixture folder, outside data and out, so that snapshots of those two
    // see only what the tests and the exports put there. The fixture folder also keeps
    // source-evidence.zip, which the evidence tests compare with.
    bool make(const QString& password, const QString& variant = QString(), const QString& stamped = QString())
    {
        return QDir().mkpath(temp) && QDir().mkpath(out) && QDir().mkpath(fixture) &&
               CaseFolderFixture::makeCase(user, caseId, QStringLiteral("Closed"), 1) &&
               CasePackageFixture::make(fixture, caseId, password, variant, stamped) &&
               QFile::copy(fixture + QLatin1Char('/') + caseId + QStringLiteral(".zip"),
                           caseFolder + QStringLiteral(".zip"));
    }

    // The fields are filled by position and are strings, so two of them swapped would still
    // compile. The empty one at the end is the time stamp tool, which a test may set afterwards.
    // The target is a folder; the export makes its own folder and file name below it.
    CaseExport::AcquisitionRequest acquisition(const QString& password) const
    {
        return {caseFolder, acquisitionId, out, password, temp, QString()};
    }

    // Unlike the acquisition request this one takes the full path of the file to write, and no
    // folder for temporary files.
    EvidencePackageExport::Request evidence(const QString& destination, const QString& password) const
    {
        return {caseFolder, acquisitionId, evidenceId, destination, password};
    }
};

} // namespace

class TestCaseExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_services;
    // Declared after the folder it is started with, so it is destroyed before that folder is
    // removed. Its data folder holds the certificates that the openssl check reads.
    StandinServer m_standin;

private slots:
    void initTestCase();
    void acquisitionOfAClosedCaseNeedsItsPassword();
    void damagedCasePackageIsNoQuestionOfThePassword();
    void timeStampPairOfAClosedCaseIsExportedAndVerifies();
    void acquisitionExportFailuresAreToldAndLeaveTheSources_data();
    void acquisitionExportFailuresAreToldAndLeaveTheSources();
    void casePackageIsCopiedOnceByteForByte();
    void casePackageThatAnImportRefusesIsNotHandedOver_data();
    void casePackageThatAnImportRefusesIsNotHandedOver();
    void evidenceIsTakenThroughTheNestedArchives();
    void evidenceOfAnOpenCaseIsCopiedFromItsFolder();
    void evidenceExportRefusals_data();
    void evidenceExportRefusals();
    void exportsTakeTheUsersUmask_data();
    void exportsTakeTheUsersUmask();
    void folderThatTakesNoFileIsRefusedFirst_data();
    void folderThatTakesNoFileIsRefusedFirst();
};

// A failure in this function makes Qt Test skip the tests altogether, so a service that does not
// start shows up here with its error and not as a series of failed exports.
void TestCaseExport::initTestCase()
{
    QString error;
    QVERIFY2(SealingTest::startServices(m_services.path(), m_standin, &error), qPrintable(error));
    // As the programs start: under Debian's default umask, narrowed.
    ::umask(022);
    // Has to follow the umask call: the other way round, 022 would replace the narrowed mask and
    // new files in the data folder would be readable by others. exportsTakeTheUsersUmask relies on
    // both values, the 022 from startedUmask() and the narrow one in force.
    PrivateFiles::restrictProcess();
}

// A case package cut short is damaged whatever the password: neither export asks
// for the password again, and the acquisition's names the damage.
void TestCaseExport::damagedCasePackageIsNoQuestionOfThePassword()
{
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw")));
    const QString package = closed.caseFolder + QStringLiteral(".zip");
    // A ZIP archive is read from its end, where the central directory and the end record lie.
    // Losing the last 100 bytes takes the end record away, so the entries cannot be listed in the
    // usual way.
    QVERIFY(QFile::resize(package, QFileInfo(package).size() - 100));
    const QString destination = closed.out + QStringLiteral("/evidence.zip");
    // The right and the wrong password have to give the same answer. Were the damage taken for a
    // wrong password, the user would be asked again and again without a way out.
    for (const QString& password : {QStringLiteral("pw"), QStringLiteral("wrong")}) {
        const CaseExport::Result acquisition = CaseExport::exportAcquisition(closed.acquisition(password));
        QVERIFY(!acquisition.success);
        QVERIFY(!acquisition.passwordRequired);
        // Only the first line is compared, up to its line break; the reason that follows is left
        // open.
        QVERIFY2(acquisition.error.startsWith(
                     QStringLiteral("The acquisition could not be taken out of the case package.\n")),
                 qPrintable(acquisition.error));
        const EvidencePackageExport::Result evidence =
            EvidencePackageExport::save(closed.evidence(destination, password));
        QVERIFY(!evidence.success);
        QVERIFY2(!evidence.passwordRequired, qPrintable(evidence.error));
        QVERIFY(CasePackageFixture::snapshot(closed.out).isEmpty());
    }
}

// Makes a real query and reply over a summary, has the fixture put them into the case package,
// exports the acquisition and lets openssl judge the pair that comes out.
void TestCaseExport::timeStampPairOfAClosedCaseIsExportedAndVerifies()
{
    QTemporaryDir stamped;
    const QString summary = stamped.filePath(acquisitionId + QStringLiteral("-summary.json"));
    QFile file(summary);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("{\"acquisition\": 1}") > 0);
    // Closing writes the buffered bytes to disk. doTS is given the path, not this object, and
    // could otherwise stamp an empty file.
    file.close();
    // Needs the service that initTestCase started. The stamp covers the exact bytes of the
    // summary, so the copy in the case folder below has to be the same file, byte for byte.
    QVERIFY(TS::doTS(summary, summary + QStringLiteral(".tsq"), summary + QStringLiteral(".tsr")));
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw"), QString(), stamped.path()));
    // A closed case keeps the summary in its case folder; the stamps live in the package only.
    QVERIFY(QFile::copy(summary, closed.caseFolder + QLatin1Char('/') + QFileInfo(summary).fileName()));

    const CaseExport::Result result = CaseExport::exportAcquisition(closed.acquisition(QStringLiteral("pw")));
    QVERIFY2(result.success, qPrintable(result.error));
    const QString name = QFileInfo(summary).fileName();
    // With -Z1 unzip prints the bare entry names, one to a line. The lists are compared in order,
    // so the sequence of the entries is checked along with their names.
    QCOMPARE(
        programOutput(QStringLiteral("unzip"), {QStringLiteral("-Z1"), result.target}).split('\n', Qt::SkipEmptyParts),
        QStringList({acquisitionId + QStringLiteral("-archive.zip"), acquisitionId + QStringLiteral("-report.pdf"),
                     name, name + QStringLiteral(".tsq"), name + QStringLiteral(".tsq_text"),
                     name + QStringLiteral(".tsr")}));
    const QString unpacked = closed.root.path() + QStringLiteral("/unpacked");
    QCOMPARE(QProcess::execute(QStringLiteral("unzip"),
                               {QStringLiteral("-q"), result.target, QStringLiteral("-d"), unpacked}),
             0);
    // With -data openssl hashes the unpacked summary itself and compares that with the hash in the
    // reply, so a single changed byte fails. The CA file is the trust anchor; the service's own
    // certificate is passed as untrusted and has to chain up to it.
    const QString verification = programOutput(
        QStringLiteral("openssl"),
        {QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), unpacked + QLatin1Char('/') + name,
         QStringLiteral("-in"), unpacked + QLatin1Char('/') + name + QStringLiteral(".tsr"), QStringLiteral("-CAfile"),
         m_standin.dataDir() + QStringLiteral("/ca.pem"), QStringLiteral("-untrusted"),
         m_standin.dataDir() + QStringLiteral("/tsa.pem")});
    QVERIFY2(verification.contains(QLatin1String("Verification: OK")), qPrintable(verification));
}

// Goes through the two answers a window has to tell apart: without the right password the export
// asks for it and changes nothing, with it the export writes one package and cleans up after
// itself.
void TestCaseExport::acquisitionOfAClosedCaseNeedsItsPassword()
{
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw"), QStringLiteral("replyonly")));
    // Covers the whole data folder, with Temp in it, so anything left from an attempt at unpacking
    // would show as a difference.
    const auto dataBefore = CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data"));

    for (const QString& password : {QString(), QStringLiteral("wrong")}) {
        const CaseExport::Result result = CaseExport::exportAcquisition(closed.acquisition(password));
        QVERIFY(result.passwordRequired);
        QVERIFY(!result.success);
        QVERIFY(CasePackageFixture::snapshot(closed.out).isEmpty());
        QCOMPARE(CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data")), dataBefore);
    }

    const QString tool = closed.root.path() + QStringLiteral("/ts.rar");
    // Opening for writing creates the file, and the temporary object closes it at the end of the
    // statement, which leaves it empty. It lies directly below the root and so does not count in
    // the snapshots of the data folder.
    QVERIFY(QFile(tool).open(QIODevice::WriteOnly));
    CaseExport::AcquisitionRequest request = closed.acquisition(QStringLiteral("pw"));
    request.timestampTool = tool;
    // Puts the summary where a closed case keeps it. It is closed before the snapshot and the
    // export, so both see its two bytes.
    QFile summary(closed.caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("-summary.json"));
    QVERIFY(summary.open(QIODevice::WriteOnly) && summary.write("{}") == 2);
    summary.close();
    // The summary has changed the data folder since the first snapshot, so the check after the
    // export needs a new one.
    const auto dataWithSummary = CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data"));

    const CaseExport::Result result = CaseExport::exportAcquisition(request);
    QVERIFY2(result.success, qPrintable(result.error));
    const QString target =
        closed.out + QLatin1Char('/') + acquisitionId + QLatin1Char('/') + acquisitionId + QStringLiteral(".zip");
    QCOMPARE(result.target, target);
    // Flat and stored; the reply without its query is left out, the empty tool file is kept.
    QCOMPARE(programOutput(QStringLiteral("unzip"), {QStringLiteral("-Z1"), target}).split('\n', Qt::SkipEmptyParts),
             QStringList({acquisitionId + QStringLiteral("-archive.zip"), acquisitionId + QStringLiteral("-report.pdf"),
                          acquisitionId + QStringLiteral("-summary.json"), QStringLiteral("ts.rar")}));
    // The verbose listing names the compression method of the entries; a stored entry does not
    // show the word "deflated".
    const QString listing = programOutput(QStringLiteral("unzip"), {QStringLiteral("-Zv"), target});
    QVERIFY(!listing.contains(QLatin1String("deflated")));
    // A second, independent reader: 7zz reads the entries through, checks their checksums and ends
    // with 0 only if it found no error.
    QCOMPARE(QProcess::execute(QStringLiteral("7zz"), {QStringLiteral("t"), target}), 0);
    // Nothing taken out of the case package stays behind, nor the local export package.
    QCOMPARE(CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data")), dataWithSummary);
}

void TestCaseExport::acquisitionExportFailuresAreToldAndLeaveTheSources_data()
{
    QTest::addColumn<bool>("withReport");
    QTest::addColumn<bool>("targetExists");
    QTest::addColumn<QString>("error");
    // Tells whether the package built in the case folder is still there after the failure. With
    // the report missing none is built; when only the copy to the target fails, the finished
    // package stays.
    QTest::addColumn<bool>("packageKept");
    QTest::newRow("report missing") << false << false << "The acquisition archive or report is missing." << false;
    // Named with the place and the reason.
    QTest::newRow("target already there")
        << true << true << "The acquisition package could not be copied to <target>.\nReason: <reason>" << true;
}

// Checks that a failed export gives its reason and leaves the acquisition's files in the case
// folder as they were, whether it fails before the package is built or while it is copied out.
void TestCaseExport::acquisitionExportFailuresAreToldAndLeaveTheSources()
{
    QFETCH(bool, withReport);
    QFETCH(bool, targetExists);
    QFETCH(QString, error);
    QFETCH(bool, packageKept);
    // An open case: the acquisition's archive and report lie in the case folder.
    ClosedCase open;
    // ClosedCase lends only its paths here; make() is not called, because it would set up a closed
    // case.
    QVERIFY(QDir().mkpath(open.temp) && QDir().mkpath(open.out));
    QVERIFY(CaseFolderFixture::makeCase(open.user, caseId, QStringLiteral("Open"), 1, {acquisitionId}));
    QVERIFY(CasePackageFixture::make(open.fixture, caseId));
    // The acquisition lies two archives deep: the case package holds the case archive, and that
    // holds the acquisition's archive and report. The first call unpacks the outer layer into the
    // fixture folder, the second the inner one into the case folder.
    QCOMPARE(QProcess::execute(QStringLiteral("unzip"),
                               {QStringLiteral("-q"), open.fixture + QLatin1Char('/') + caseId + QStringLiteral(".zip"),
                                caseId + QStringLiteral("-archive.zip"), QStringLiteral("-d"), open.fixture}),
             0);
    QStringList entries{acquisitionId + QStringLiteral("-archive.zip")};
    if (withReport)
        entries << acquisitionId + QStringLiteral("-report.pdf");
    QCOMPARE(QProcess::execute(QStringLiteral("unzip"),
                               QStringList{QStringLiteral("-q"),
                                           open.fixture + QLatin1Char('/') + caseId + QStringLiteral("-archive.zip")} +
                                   entries + QStringList{QStringLiteral("-d"), open.caseFolder}),
             0);
    const QString targetFolder = open.out + QLatin1Char('/') + acquisitionId;
    if (targetExists) {
        QVERIFY(QDir().mkpath(targetFolder));
        // Occupies the exact path the export will want, out/<acquisition>/<acquisition>.zip. The
        // file is written out when the object goes at the end of the block, before the export
        // runs.
        QFile other(targetFolder + QLatin1Char('/') + acquisitionId + QStringLiteral(".zip"));
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("earlier") == 7);
    }
    const auto sources = CasePackageFixture::snapshot(open.caseFolder);
    const CaseExport::Result result = CaseExport::exportAcquisition(open.acquisition(QString()));
    QVERIFY(!result.success);
    QVERIFY(!result.passwordRequired);
    // The message carries the path and the reason in the form DisplayText gives them, so the
    // expected text has to go through the same functions. The row without placeholders is not
    // changed by the two replacements.
    error.replace(QStringLiteral("<target>"),
                  DisplayText::leftToRight(targetFolder + QLatin1Char('/') + acquisitionId + QStringLiteral(".zip")));
    // The reason is the text QFile::copy gives when the target exists; it does not overwrite.
    error.replace(QStringLiteral("<reason>"), DisplayText::firstStrong(QStringLiteral("Destination file exists")));
    QCOMPARE(result.error, error);
    const QString package = open.caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral(".zip");
    QCOMPARE(QFileInfo::exists(package), packageKept);
    // Where the package was kept it would count as a difference to the snapshot taken before the
    // export. In the other row there is nothing to remove, and the result is ignored.
    QFile::remove(package);
    QCOMPARE(CasePackageFixture::snapshot(open.caseFolder), sources);
    if (targetExists)
        QCOMPARE(CasePackageFixture::snapshot(targetFolder).size(), 1);
}

// The package of a closed case is handed out as it is, still sealed with its password: the copy
// takes no password and has to have the same hash as the source.
void TestCaseExport::casePackageIsCopiedOnceByteForByte()
{
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw")));
    const QString package = closed.caseFolder + QStringLiteral(".zip");
    const CaseExport::Result copied = CaseExport::copyCasePackage(package, caseId, closed.out);
    QVERIFY2(copied.success, qPrintable(copied.error));
    QCOMPARE(copied.target,
             closed.out + QLatin1Char('/') + caseId + QLatin1Char('/') + caseId + QStringLiteral(".zip"));
    QCOMPARE(CasePackageFixture::sha256(copied.target), CasePackageFixture::sha256(package));

    // A second copy names the place and why it was refused.
    const CaseExport::Result again = CaseExport::copyCasePackage(package, caseId, closed.out);
    QVERIFY(!again.success);
    QCOMPARE(again.error, QStringLiteral("The case package could not be copied to %1.\nReason: %2")
                              .arg(DisplayText::leftToRight(copied.target),
                                   DisplayText::firstStrong(QStringLiteral("Destination file exists"))));
    QCOMPARE(CasePackageFixture::sha256(copied.target), CasePackageFixture::sha256(package));
    // The id becomes a folder and a file name below the target. ".." would lead out of the chosen
    // folder and "a/b" would add a level, so both have to be refused.
    for (const QString& id : {QStringLiteral(".."), QStringLiteral("a/b")})
        QVERIFY(!CaseExport::copyCasePackage(package, id, closed.out).success);
    // The snapshot counts folders too: one entry is the case's folder, the other the package in
    // it. The refused copies have added nothing.
    QCOMPARE(CasePackageFixture::snapshot(closed.out).size(), 2);
}

// The copy passes the import's own checks of a package before the export is
// done; one that an import would refuse is not left where the user chose, and
// the user is told why.
void TestCaseExport::casePackageThatAnImportRefusesIsNotHandedOver_data()
{
    QTest::addColumn<QString>("variant");
    // The start of what stands in the brackets of the message; the test leaves open what follows
    // it.
    QTest::addColumn<QString>("reason");
    QTest::newRow("no case report") << "noreport"
                                    << "the package lacks " + caseId + "-report.pdf";
    QTest::newRow("letter-case twins") << "roottwins"
                                       << "entries that differ only in letter case: " + caseId + "-Summary.json";
    QTest::newRow("entry of another case")
        << "foreign:C-OTHER-archive.zip" << QStringLiteral("an entry named for another case: C-OTHER-archive.zip");
    // Ends after the colon because the rest is the detail of the read error, which is not
    // compared.
    QTest::newRow("no ZIP archive") << "notzip" << caseId + ".zip cannot be read: ";
}

void TestCaseExport::casePackageThatAnImportRefusesIsNotHandedOver()
{
    QFETCH(QString, variant);
    QFETCH(QString, reason);
    ClosedCase closed;
    // The package is made without a password, as these refusals have nothing to do with one.
    QVERIFY(closed.make(QString(), variant));
    const QString package = closed.caseFolder + QStringLiteral(".zip");
    const QByteArray sealed = CasePackageFixture::sha256(package);
    const CaseExport::Result result = CaseExport::copyCasePackage(package, caseId, closed.out);
    QVERIFY(!result.success);
    const QString told = QStringLiteral("The case package was not exported: an import would refuse it (");
    // Start and end are checked apart, so that the detail between them may vary. For "noreport"
    // the text has to begin with "The case package was not exported: an import would refuse it
    // (the package lacks C-20261218-1-report.pdf".
    QVERIFY2(result.error.startsWith(told + reason), qPrintable(result.error));
    QVERIFY2(result.error.endsWith(QStringLiteral("). The case's own package was not changed.")),
             qPrintable(result.error));
    // Not even the folder made for the case may stay behind. The extra brackets keep the macro
    // from splitting its argument at the comma of the template.
    QCOMPARE(CasePackageFixture::snapshot(closed.out), (QMap<QString, QByteArray>()));
    QCOMPARE(CasePackageFixture::sha256(package), sealed);
}

// The evidence package of a closed case lies inside the acquisition archive, inside the case
// archive, inside the case package. What comes out has to be the very file the fixture put in.
void TestCaseExport::evidenceIsTakenThroughTheNestedArchives()
{
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw")));
    const QString destination = closed.out + QStringLiteral("/evidence.zip");
    for (const QString& password : {QString(), QStringLiteral("wrong")}) {
        const EvidencePackageExport::Result result =
            EvidencePackageExport::save(closed.evidence(destination, password));
        QVERIFY2(result.passwordRequired, qPrintable(result.error));
        QVERIFY(!QFileInfo::exists(destination));
    }
    const EvidencePackageExport::Result result =
        EvidencePackageExport::save(closed.evidence(destination, QStringLiteral("pw")));
    QVERIFY2(result.success, qPrintable(result.error));
    // sha256sum prints the hash, blanks and the file name; the section before the first blank is
    // the hash.
    const QString sum = programOutput(QStringLiteral("sha256sum"), {destination}).section(QLatin1Char(' '), 0, 0);
    QCOMPARE(QString::fromLatin1(result.sha256), sum);
    // Compares with the source of the fixture, so a change at any layer of packing or unpacking
    // would show, not just a difference between the file and the hash the export reports.
    QCOMPARE(CasePackageFixture::sha256(closed.fixture + QStringLiteral("/source-evidence.zip")), sum.toLatin1());
    // The package is the only entry, so no partial or temporary file was left beside it.
    QCOMPARE(CasePackageFixture::snapshot(closed.out).keys(), QStringList{QStringLiteral("evidence.zip")});
}

// In an open case the package lies unpacked in the case folder, so no password is asked. The same
// set-up then serves two failures: a write that is cut off and a destination that is a link.
void TestCaseExport::evidenceOfAnOpenCaseIsCopiedFromItsFolder()
{
    ClosedCase open;
    QVERIFY(QDir().mkpath(open.out) && QDir().mkpath(open.fixture));
    QVERIFY(CaseFolderFixture::makeCase(open.user, caseId, QStringLiteral("Open"), 1, {acquisitionId}));
    QVERIFY(CasePackageFixture::make(open.fixture, caseId));
    // The layout of an open case: <case>/<acquisition>/Evidences/<evidence>.zip. The copied file
    // takes the evidence's id as its name, and the export has to find it by that.
    const QString evidences = open.caseFolder + QLatin1Char('/') + acquisitionId + QStringLiteral("/Evidences");
    QVERIFY(QDir().mkpath(evidences));
    const QString sealed = evidences + QLatin1Char('/') + evidenceId + QStringLiteral(".zip");
    QVERIFY(QFile::copy(open.fixture + QStringLiteral("/source-evidence.zip"), sealed));

    const QString destination = open.out + QStringLiteral("/evidence.zip");
    const EvidencePackageExport::Result result = EvidencePackageExport::save(open.evidence(destination, QString()));
    QVERIFY2(result.success, qPrintable(result.error));
    QCOMPARE(result.sha256, CasePackageFixture::sha256(sealed));
    QCOMPARE(CasePackageFixture::sha256(destination), CasePackageFixture::sha256(sealed));

    // A copy that the file system takes only in part (here a file size limit,
    // as a full disk would) is no export: nothing is published at the place,
    // and the refusal gives the system's reason.
    {
        const qint64 sealedSize = QFileInfo(sealed).size();
        // Half the size has to be at least one byte for the copy to fail part of the way: 3 bytes
        // would give a limit of 1.
        QVERIFY(sealedSize > 2);
        const QString cut = open.out + QStringLiteral("/cut.zip");
        // Declared outside the inner block so that the result outlives the limit. The limit
        // applies to the whole process and should cover the export alone, not the test's own
        // output.
        EvidencePackageExport::Result partial;
        {
            TestSupport::FileSizeLimit limit(sealedSize / 2);
            QVERIFY(limit.isSet());
            partial = EvidencePackageExport::save(open.evidence(cut, QString()));
        }
        QVERIFY2(!partial.success,
                 qPrintable(QStringLiteral("published %1 of %2 bytes").arg(QFileInfo(cut).size()).arg(sealedSize)));
        QVERIFY(!QFileInfo::exists(cut));
        // EFBIG is what the system reports for a write beyond the file size limit. It has to come
        // through as the number, since failureText makes the last line of the message from it.
        QCOMPARE(partial.destinationError, EFBIG);
        QVERIFY2(EvidencePackageExport::failureText(partial, cut).endsWith(QLatin1String("\nReason: File too large")),
                 qPrintable(EvidencePackageExport::failureText(partial, cut)));
    }

    // A destination that is a link is refused and the link left as it was.
    const QString link = open.out + QStringLiteral("/link.zip");
    // The link points to a file that does not exist. An export that followed it would create
    // elsewhere.zip, which the last check looks for.
    QVERIFY(QFile::link(open.out + QStringLiteral("/elsewhere.zip"), link));
    QCOMPARE(EvidencePackageExport::save(open.evidence(link, QString())).error,
             QStringLiteral("Choose an export destination outside the case storage directory."));
    QVERIFY(QFileInfo(link).isSymLink());
    QVERIFY(!QFileInfo::exists(open.out + QStringLiteral("/elsewhere.zip")));
}

void TestCaseExport::evidenceExportRefusals_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("destination"); // below the root; "@" stands for the case folder
    // Empty keeps the evidence id that ClosedCase::evidence fills in; any other text takes its
    // place.
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<bool>("holdLock");
    QTest::addColumn<QString>("error");
    // Three rows share this sentence: a place beside the cases, one inside a case folder and a
    // folder that does not exist. The user is not told which of them applied.
    const QString outside = QStringLiteral("Choose an export destination outside the case storage directory.");
    QTest::newRow("into the cases folder") << ""
                                           << "data/user/e.zip"
                                           << "" << false << outside;
    QTest::newRow("below a case folder") << ""
                                         << "@/files/e.zip"
                                         << "" << false << outside;
    QTest::newRow("folder that does not exist") << ""
                                                << "nowhere/e.zip"
                                                << "" << false << outside;
    // Differs from the real id in nothing but letter case, so it shows that ids are matched
    // exactly.
    QTest::newRow("evidence id in lower case")
        << ""
        << "out/e.zip"
        << "e-20261218-100000002utc" << false << "Invalid acquisition or evidence ID.";
    QTest::newRow("case files lock held") << ""
                                          << "out/e.zip"
                                          << "" << true << "Another case file operation is in progress.";
    // With two entries of the same name there is no telling which one is the evidence, so the
    // export refuses and gives the number it found.
    QTest::newRow("entry twice in the acquisition archive")
        << "evidencetwice"
        << "out/e.zip"
        << "" << false << "Expected exactly one archive entry: Evidences/E-20261218-100000002UTC.zip (found 2)";
}

void TestCaseExport::evidenceExportRefusals()
{
    QFETCH(QString, variant);
    QFETCH(QString, destination);
    QFETCH(QString, evidence);
    QFETCH(bool, holdLock);
    QFETCH(QString, error);
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw"), variant));
    // The "@/files" row needs this folder to exist; otherwise it would only repeat the row of the
    // missing folder.
    QVERIFY(QDir().mkpath(closed.caseFolder + QStringLiteral("/files")));
    // The lock is held until the function ends and thus during the export. A null pointer means
    // either that the row wants no lock or that it was not obtained; the next line tells the two
    // apart.
    std::unique_ptr<QLockFile> lock = holdLock ? CaseFolders::tryLock(closed.caseFolder) : nullptr;
    QVERIFY(!holdLock || lock);
    // Turns the row's destination into a full path: "@/files/e.zip" loses its first character and
    // becomes <case folder>/files/e.zip, while "out/e.zip" is put below the root.
    EvidencePackageExport::Request request =
        closed.evidence(destination.startsWith(QLatin1Char('@')) ? closed.caseFolder + destination.mid(1)
                                                                 : closed.root.path() + QLatin1Char('/') + destination,
                        QStringLiteral("pw"));
    if (!evidence.isEmpty())
        request.evidenceId = evidence;
    // Taken after the files folder and the lock are in place, so that what the test itself made
    // does not count as a change by the export.
    const auto before = CasePackageFixture::snapshot(closed.root.path(), {QStringLiteral("fixture")});
    const EvidencePackageExport::Result result = EvidencePackageExport::save(request);
    QVERIFY(!result.success);
    QVERIFY(!result.passwordRequired);
    QCOMPARE(result.error, error);
    QCOMPARE(CasePackageFixture::snapshot(closed.root.path(), {QStringLiteral("fixture")}), before);
}

// Provides main() with a QCoreApplication, so the tests need no display. The moc file is included
// because the class is declared in this source file; the slots defined further down are already
// declared there.
QTEST_GUILESS_MAIN(TestCaseExport)
#include "tst_case_export.moc"

namespace {

// Returns the permission bits without the file type: a regular file of 0100644 gives 0644. lstat
// looks at a link itself, not at its target. On failure the result has all bits set, so it equals
// none of the expected modes and also fails the check for bits of group and others.
mode_t modeOf(const QString& path)
{
    // The keyword is needed because a function of the same name hides the type.
    struct stat info
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : mode_t(-1);
}

} // namespace

void TestCaseExport::exportsTakeTheUsersUmask_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("case package") << "case";
    QTest::newRow("acquisition package") << "acquisition";
    QTest::newRow("evidence package") << "evidence";
}

void TestCaseExport::exportsTakeTheUsersUmask()
{
    QFETCH(QString, kind);
    // The expected modes follow from this mask: a file gets 0666 without 022, which is 0644, a
    // folder 0777 without 022, which is 0755.
    QCOMPARE(PrivateFiles::startedUmask(), mode_t(022));
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw")));
    const QString package = closed.caseFolder + QStringLiteral(".zip");
    QString target;
    if (kind == QLatin1String("case")) {
        const CaseExport::Result result = CaseExport::copyCasePackage(package, caseId, closed.out);
        QVERIFY2(result.success, qPrintable(result.error));
        target = result.target;
        QCOMPARE(modeOf(QFileInfo(target).path()), mode_t(0755));
    } else if (kind == QLatin1String("acquisition")) {
        const CaseExport::Result result = CaseExport::exportAcquisition(closed.acquisition(QStringLiteral("pw")));
        QVERIFY2(result.success, qPrintable(result.error));
        target = result.target;
        // Its folder as the package in it, as the case export's is.
        QCOMPARE(modeOf(QFileInfo(target).path()), mode_t(0755));
    } else {
        target = closed.out + QStringLiteral("/evidence.zip");
        const EvidencePackageExport::Result result =
            EvidencePackageExport::save(closed.evidence(target, QStringLiteral("pw")));
        QVERIFY2(result.success, qPrintable(result.error));
    }
    // Holds for all three kinds. Under the narrowed mask of the process itself the file would be
    // closed to others, so the export has to apply the started mask on purpose.
    QCOMPARE(modeOf(target), mode_t(0644));
    // The package it came from, and what the export made in the data folder, stay the user's.
    QCOMPARE(modeOf(package), mode_t(0600));
    QDirIterator data(closed.root.path() + QStringLiteral("/data"), QDir::AllEntries | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (data.hasNext()) {
        const QString path = data.next();
        // 077 covers group and others: 0700 and 0600 pass, 0640 leaves 040 and fails.
        QVERIFY2((modeOf(path) & 077) == 0, qPrintable(path));
    }
}

// An export into a folder that takes no file is refused before it asks for the
// case's password or reads the package, each export in the same words, naming
// the folder whole and the system's reason in the interface language, the
// reason on a line of its own (a right-to-left line never ends on a stop beside
// the path's "/"); logged once, at warning level, the step that failed after
// what it failed for.
void TestCaseExport::folderThatTakesNoFileIsRefusedFirst_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("sentence"); // %1: the place
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("denied");       // the reason of a folder's mode
    QTest::addColumn<QString>("notPermitted"); // of an immutable folder
    const QString folderEn = QStringLiteral("Nothing can be written to the export folder %1.");
    const QString folderDe = QStringLiteral("In den Exportordner %1 kann nichts geschrieben werden.");
    const QString folderAr = QStringLiteral("لا يمكن كتابة أي شيء في مجلد التصدير %1");
    // The three arrays keep the same order: the label with its trailing blank, the reason for
    // EACCES, the reason for an immutable folder. The rows below pick them by index.
    const QString en[] = {QStringLiteral("Reason: "), QStringLiteral("Permission denied"),
                          QStringLiteral("Operation not permitted")};
    const QString de[] = {QStringLiteral("Grund: "), QStringLiteral("Keine Berechtigung"),
                          QStringLiteral("Vorgang nicht zulässig")};
    const QString ar[] = {QStringLiteral("السبب: "), QStringLiteral("تم رفض الإذن"),
                          QStringLiteral("العملية غير مسموح بها")};
    // Three exports in three languages make nine rows; the sentence depends on the language alone,
    // which is how the test holds the exports to the same words.
    for (const QString& kind : {QStringLiteral("case"), QStringLiteral("acquisition"), QStringLiteral("evidence")}) {
        QTest::addRow("%s, English", qPrintable(kind)) << kind << "en" << folderEn << en[0] << en[1] << en[2];
        QTest::addRow("%s, German", qPrintable(kind)) << kind << "de" << folderDe << de[0] << de[1] << de[2];
        QTest::addRow("%s, Arabic", qPrintable(kind)) << kind << "ar" << folderAr << ar[0] << ar[1] << ar[2];
    }
}

void TestCaseExport::folderThatTakesNoFileIsRefusedFirst()
{
    QFETCH(QString, kind);
    QFETCH(QString, language);
    QFETCH(QString, sentence);
    QFETCH(QString, label);
    QFETCH(QString, denied);
    QFETCH(QString, notPermitted);
    ClosedCase closed;
    QVERIFY(closed.make(QStringLiteral("pw")));
    // A folder of its own beside data and out, so the snapshot of the data folder is not touched
    // by it. Where the system cannot provide such a folder the row is skipped, not failed.
    const ClosedFolder out(closed.root.path() + QStringLiteral("/closed"));
    if (!out.unavailable().isEmpty())
        QSKIP(qPrintable(out.unavailable()));
    // The message draws on two catalogues, the library's and the manager's. Both have to be
    // loaded, or a German or Arabic row would meet English text.
    const InterfaceTranslators library(language, {QLatin1String(Catalogues::Library)});
    QVERIFY(library.missing().isEmpty());
    // English is the source: its catalogue holds only plural forms.
    QTranslator manager;
    QVERIFY(manager.load(QLatin1String(Catalogues::CaseManager) + language, QStringLiteral(MANAGER_CATALOGUE_DIR)));
    // For English the first condition holds and the translator is not installed at all.
    QVERIFY(language == QLatin1String("en") || QCoreApplication::installTranslator(&manager));
    // QVERIFY and QCOMPARE return from the function when they fail, so the removal is tied to the
    // scope; otherwise a failed row could leave its language to the next. Declared after the
    // translator, the guard runs before that is destroyed.
    const auto removeTranslator = qScopeGuard([&manager] { QCoreApplication::removeTranslator(&manager); });
    const auto dataBefore = CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data"));

    // Started after the set-up, so that the counts below cover the export's messages and not those
    // of the fixtures.
    const MessageCapture log;
    // The path the message has to name. The case and acquisition exports fail on making their own
    // folder, so that is named; the evidence export writes straight into the chosen folder.
    QString place;
    QString told;
    if (kind == QLatin1String("case")) {
        place = out.path() + QLatin1Char('/') + caseId;
        const CaseExport::Result result =
            CaseExport::copyCasePackage(closed.caseFolder + QStringLiteral(".zip"), caseId, out.path());
        QVERIFY(!result.success);
        told = result.error;
    } else if (kind == QLatin1String("acquisition")) {
        // The first call of the window, without a password: a folder that
        // could take a file would be asked the password now.
        place = out.path() + QLatin1Char('/') + acquisitionId;
        CaseExport::AcquisitionRequest request = closed.acquisition(QString());
        request.toDir = out.path();
        const CaseExport::Result result = CaseExport::exportAcquisition(request);
        QVERIFY(!result.success);
        QVERIFY(!result.passwordRequired);
        told = result.error;
    } else {
        // A file chosen in the folder: the folder is named.
        place = out.path();
        const QString file = out.path() + QStringLiteral("/evidence.zip");
        const EvidencePackageExport::Result result = EvidencePackageExport::save(closed.evidence(file, QString()));
        QVERIFY(!result.success);
        QVERIFY(!result.passwordRequired);
        // The evidence export passes the error number on and leaves the wording to failureText,
        // which the next line uses.
        QCOMPARE(result.destinationError, out.errorNumber());
        told = EvidencePackageExport::failureText(result, file);
    }
    // The number depends on how the folder was closed: EACCES comes from its mode, anything else
    // is taken for the immutable case.
    const QString reason = out.errorNumber() == EACCES ? denied : notPermitted;
    // The English row with a closed mode expects "Nothing can be written to the export folder
    // <place>.", a line break and "Reason: Permission denied".
    QCOMPARE(told, sentence.arg(DisplayText::leftToRight(place)) + QLatin1Char('\n') + label + reason);
    QCOMPARE(CasePackageFixture::snapshot(out.path()), (QMap<QString, QByteArray>()));
    QCOMPARE(CasePackageFixture::snapshot(closed.root.path() + QStringLiteral("/data")), dataBefore);
    // The evidence export's caller logs its failure.
    QCOMPARE(MessageCapture::linesOf(QtCriticalMsg), QStringList());
    const QStringList warnings = MessageCapture::linesOf(QtWarningMsg);
    QCOMPARE(warnings.size(), kind == QLatin1String("evidence") ? 0 : 1);
    // The export's folder is named so, not a download's.
    const QString madeNone = (kind == QLatin1String("case") ? QStringLiteral("Case") : QStringLiteral("Acquisition")) +
                             QStringLiteral(" export directory could not be created: cannot create the folder ");
    // The log text is English in every row, whatever the interface language. For the evidence
    // export the list is empty and the loop does nothing, so the prefix chosen above does not
    // matter there.
    for (const QString& line : warnings) {
        QVERIFY2(line.contains(place), qPrintable(line));
        QVERIFY2(line.contains(madeNone), qPrintable(line));
    }
}

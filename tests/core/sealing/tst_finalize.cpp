// Sealing a fixture acquisition: hash list, archive, finalisation with report,
// summary, publication, source removal and both time stamps.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/Acquisition.h"
#include "core/records/BlockChain.h"
#include "core/records/Evidence.h"
#include "core/records/FileInfo.h"
#include "core/records/HashInfo.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionFinalizer.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/Telemetry.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/records/DigestTools.h"
#include "tests/core/sealing/SealingTestSupport.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/stat.h>
#include <utime.h>

namespace {

// Whole milliseconds, with the rest cut off: 2 s and 1999999 ns give 2001. Two times within the
// same millisecond therefore compare as equal.
qint64 milliseconds(const timespec& time)
{
    return qint64(time.tv_sec) * 1000 + time.tv_nsec / 1000000;
}

// Waits, within a bound, until a file written now beside `path` is stamped
// with a later change time than `path` holds.
bool waitForLaterFileTick(const QString& path)
{
    struct stat archive
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &archive) != 0)
        return false;
    // The probe lies in the same folder as the archive, so the same file system and clock stamp
    // both.
    const QString probe = path + QStringLiteral(".tick");
    QElapsedTimer bound;
    bound.start();
    while (bound.elapsed() < 5000) {
        // Each round truncates the file and writes one byte, which renews its modification and its
        // change time. Without a new write the comparison would give the same answer each time.
        QFile file(probe);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write("x", 1) != 1)
            return false;
        // QFile buffers the byte, so the file is closed before its times are read; otherwise the
        // write might not have reached the file system yet.
        file.close();
        struct stat written
        {
        };
        // Later by a whole millisecond: the identity compares its times to the millisecond.
        const bool later = ::stat(QFile::encodeName(probe).constData(), &written) == 0 &&
                           milliseconds(written.st_ctim) > milliseconds(archive.st_ctim) &&
                           milliseconds(written.st_mtim) > milliseconds(archive.st_mtim);
        // The result is that of the removal, so success also means that no probe is left beside
        // the archive.
        if (later)
            return QFile::remove(probe);
        QThread::usleep(500);
    }
    QFile::remove(probe);
    return false;
}

} // namespace

using ArchiveTest::readFile;
using ArchiveTest::writeFile;

namespace {

const QString CaseId = QStringLiteral("C-20240501-090000125UTC");

// One acquisition folder with captured files, ready to be sealed.
struct Fixture
{
    // Declared first and therefore destroyed last, after the records that work on this folder.
    QTemporaryDir dir;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    Storage* storage = nullptr;
    Acquisition acquisition;
    QString id;
    QString folder;
    QString caseFolder;

    // Sets the ids on the session before the storage is created and its folders are read, then
    // writes one file for each case the sealing treats differently. After a full run the evidence
    // summary, the database and the cache file remain on disk, while the page, the source code and
    // the capture are only in the archive.
    explicit Fixture(const QString& acquisitionId = QStringLiteral("A-20240501-093000125UTC"))
    {
        id = acquisitionId;
        session.setCaseId(CaseId);
        session.setAcquisitionId(id);
        storage = new Storage(&session, dir.path(), true, &session);
        folder = storage->AcquisitionDirecotry();
        caseFolder = storage->CaseDirecotry();
        acquisition.setUid(id);
        acquisition.setName(QStringLiteral("Fixture acquisition"));
        writeFile(path("Evidences/E-20240501-093100125UTC/page.png"), ArchiveTest::randomBytes(200000, 1));
        writeFile(path("Evidences/E-20240501-093100125UTC/E-20240501-093100125UTC-summary.json"), "{}");
        writeFile(path("Pages-Source-Code/index.html"), "<html>captured</html>");
        writeFile(path("Artifacts-Network/capture.pcapng"), ArchiveTest::randomBytes(50000, 2));
        writeFile(path(id + "-DB.sqlite"), "database");
        writeFile(path("temp/domain/cache.bin"), "cache");
    }
    QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }
    QString archive() const { return storage->AcquisitionArchive(); }
    QString report() const { return caseFolder + QLatin1Char('/') + id + QStringLiteral("-report.pdf"); }
    // The suffix is added to the folder's path, so the summary lies beside the acquisition folder
    // and not in it. That is why sourceFilesLeft() does not list it.
    QString summary() const { return folder + FileInfo::SummarySuffix; }

    // The case manager's packaging task: hash list, then the archive with a report.
    bool package(ArchiveValidationToken* token, ArchiveRecoveryReport* report)
    {
        // The root comes first because issues are stored with paths relative to it. The hash list
        // has to exist before the archive is made, since it is packed as well, and both steps add
        // their issues to the same report.
        report->root = folder;
        if (!AcquisitionHashList::TryCreateHashList(storage->AcquisitionTreeFile(), true, {}, report))
            return false;
        return AcquisitionArchive::CreateArchive(storage, {}, token, QString(), report);
    }

    // A null token makes the finalisation validate the archive itself, and the outcome may be null
    // too. The fixed text is the reason that is stored when time stamps are off.
    bool finalize(const ArchiveValidationToken* token, AcquisitionFinalizer::Outcome* outcome, bool timeStamps = true)
    {
        return AcquisitionFinalizer::Finalize(&acquisition, &session, storage, nullptr, QString(), timeStamps,
                                              QStringLiteral("time stamps off"), {}, {}, {}, token, outcome);
    }

    // Names that only exist while a step runs.
    QStringList temporaryNames() const
    {
        // Searches the whole temporary folder, because the archive, the report and the summary are
        // made outside the acquisition folder. Hidden entries are included, since some of the
        // names begin with a dot.
        QStringList found;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.contains(".replaced-") || name.contains(".creating-") || name.contains(".copying-") ||
                name.startsWith(".acquisition-finalize-") || name.endsWith(".tsq_validate"))
                found << name;
        }
        return found;
    }
};

// The dash sends the text to standard output. simplified() turns line breaks into single blanks,
// so a phrase is found even when the page wraps it. If the tool cannot run, the text is empty and
// the checks on its content fail.
QString pdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/pdftotext"), {path, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Lists the files by path relative to the acquisition folder, hidden ones included. The list is
// sorted because a directory is read in no fixed order, and the tests compare a list taken before
// the finalisation with one taken after it.
QStringList sourceFilesLeft(const Fixture& fixture)
{
    QStringList left;
    QDirIterator it(fixture.folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        left << QDir(fixture.folder).relativeFilePath(it.next());
    left.sort();
    return left;
}

} // namespace

class TestFinalize : public QObject
{
    Q_OBJECT

    QTemporaryDir m_services;
    // Declared after its folder, so it is destroyed before the folder is deleted.
    StandinServer m_standin;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(SealingTest::startServices(m_services.path(), m_standin, &error), qPrintable(error));
    }

    void sealsTheAcquisition()
    {
        Fixture fixture;
        // A report from an earlier run must be replaced; the check for %PDF below fails if this
        // text is still there.
        QVERIFY(writeFile(fixture.report(), "previous report"));
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        QVERIFY(fixture.package(&token, &report));
        // The report flag is set although packaging raised no warning, so it does not by itself
        // mean that something went wrong. The warning text tells that.
        QVERIFY(token.valid && token.packagingWarning.isEmpty() && token.hasPackagingReport);
        // Taken now because the finalisation deletes most of these files. It is used below to show
        // that the source page existed before.
        const QStringList before = sourceFilesLeft(fixture);

        AcquisitionFinalizer::Outcome outcome;
        QVERIFY(fixture.finalize(&token, &outcome));
        QVERIFY(outcome.sourcesRemoved && outcome.timeStampOk);
        QCOMPARE(outcome.blockchainResult, QStringLiteral("success"));
        QVERIFY(outcome.timeStampProblems.isEmpty());

        // The package.
        QCOMPARE(fixture.acquisition.archive()->hashInfo()->sha2_256(), DigestTools::sha256sum(fixture.archive()));
        QCOMPARE(fixture.acquisition.archive()->hashInfo()->md5(), DigestTools::md5sum(fixture.archive()));
        QVERIFY(readFile(fixture.report()).startsWith("%PDF"));
        QVERIFY(pdfText(fixture.report()).contains(fixture.id));
        // pdfText() leaves a blank where a value was wrapped, which would split the hash; with the
        // blanks removed, ab12 cd34 reads ab12cd34 again.
        const QString reportText = pdfText(fixture.report()).remove(QLatin1Char(' ')); // long values may wrap
        QVERIFY2(reportText.contains(token.sha256), qPrintable(reportText + " / " + token.sha256));
        const QJsonObject summary = QJsonDocument::fromJson(readFile(fixture.summary())).object();
        QVERIFY(!summary.isEmpty());
        QVERIFY(QJsonDocument(summary).toJson().contains(token.sha256.toUtf8()));
        QVERIFY(QFileInfo(fixture.summary() + ".tsq").size() > 0);
        QVERIFY(QFileInfo(fixture.summary() + ".tsr").size() > 0);
        const QJsonObject stamp = QJsonDocument::fromJson(readFile(fixture.folder + BlockChain::RawFileSuffix))
                                      .object()
                                      .value("res0")
                                      .toObject();
        // The stamp is made for the summary and not for the archive. As the summary contains the
        // archive's SHA-256, the stamp covers the archive through it, and changing the summary
        // after stamping would break both.
        QCOMPARE(stamp.value("SubmittedHash").toString(), DigestTools::sha256sum(fixture.summary()));
        QCOMPARE(stamp.value("EvidenceID").toString(), fixture.id);
        QCOMPARE(fixture.acquisition.summary()->hashInfo()->sha2_256(), DigestTools::sha256sum(fixture.summary()));

        QProcess openssl;
        // An independent check of the time stamp: openssl hashes the summary again and compares it
        // with the signed reply. The authority's certificate in ca.pem is the root, and tsa.pem is
        // only offered as a link in the chain.
        openssl.start("/usr/bin/openssl",
                      {"ts", "-verify", "-data", fixture.summary(), "-in", fixture.summary() + ".tsr", "-CAfile",
                       m_standin.dataDir() + "/ca.pem", "-untrusted", m_standin.dataDir() + "/tsa.pem"});
        QVERIFY(openssl.waitForFinished(30000));
        QVERIFY(openssl.readAllStandardOutput().contains("Verification: OK"));

        // The archive holds every source and the hash list; the sources are gone
        // except those that stay with the case.
        Bit7zWrapper wrapper;
        QStringList entries;
        for (const auto& entry : wrapper.getFileList(fixture.archive()))
            entries << entry.first;
        QVERIFY(entries.contains(fixture.id + "-hashlist.txt"));
        QVERIFY(entries.contains("Artifacts-Network/capture.pcapng"));
        // The domain cache is not packed, and so it has to be among the files that stay on disk
        // below.
        QVERIFY(!entries.contains("temp/domain/cache.bin"));
        QVERIFY(before.contains("Pages-Source-Code/index.html"));
        // The complete list, so that both a file deleted too many and one left over fail here. The
        // id starts with A and therefore sorts before Evidences and temp.
        QCOMPARE(sourceFilesLeft(fixture),
                 QStringList({fixture.id + "-DB.sqlite",
                              "Evidences/E-20240501-093100125UTC/E-20240501-093100125UTC-summary.json",
                              "temp/domain/cache.bin"}));
        QVERIFY(fixture.temporaryNames().isEmpty());
        // Packaging and both stamps went without an issue, so no local copy of the problem report
        // may appear.
        QVERIFY(!QFileInfo::exists(fixture.path(ArchiveRecoveryReport::FileName)));
    }

    // The archive is changed between its validation and the finalisation.
    void changedArchiveKeepsEverything_data()
    {
        QTest::addColumn<QString>("change");
        // The first row changes only the file's times, the second its bytes at equal size. A check
        // of the size alone would miss both.
        QTest::newRow("modification time") << "touch";
        QTest::newRow("same size, other bytes") << "bytes";
    }

    void changedArchiveKeepsEverything()
    {
        QFETCH(QString, change);
        Fixture fixture;
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        QVERIFY(fixture.package(&token, &report));
        if (change == "touch") {
            // The fields are access and modification time. The content stays as it was validated,
            // yet the changed time alone has to stop the finalisation.
            const utimbuf times{0, 1000000000};
            QCOMPARE(::utime(QFile::encodeName(fixture.archive()).constData(), &times), 0);
        } else {
            // The file system stamps changes with a coarse clock: a write in the
            // tick that made the archive leaves its times as they were, which no
            // check of the file's identity can see. The change comes in a later tick.
            QVERIFY(waitForLaterFileTick(fixture.archive()));
            QFile file(fixture.archive());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Overwriting four bytes in the middle keeps the size. The file object ends with this
            // block, which closes it, so the bytes are on their way to the file system before the
            // finalisation begins.
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.write("XXXX") == 4);
        }
        const QStringList before = sourceFilesLeft(fixture);
        // An expected message that does not come fails the test, so this also checks that the
        // refusal has the intended reason and not some other one.
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Acquisition::Finalize preserved source files because "
                                                "the acquisition archive changed after worker validation"));
        AcquisitionFinalizer::Outcome outcome;
        QVERIFY(!fixture.finalize(&token, &outcome));
        // A refusal neither removes sources nor adds files, so the lists are equal, and neither
        // report nor summary is published.
        QCOMPARE(sourceFilesLeft(fixture), before);
        QVERIFY(!QFileInfo::exists(fixture.report()));
        QVERIFY(!QFileInfo::exists(fixture.summary()));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    // What an earlier sealing left that does not fit this archive stops the
    // finalisation before anything is written or removed.
    void refusesWhatItCannotContinue_data()
    {
        // The leftover is a suffix to the acquisition folder's path, so the file lies beside the
        // folder, where the finalisation looks for its own results.
        QTest::addColumn<QString>("leftover");
        QTest::addColumn<QByteArray>("content");
        // Readable JSON, but its hash cannot be that of the fixture's archive, so the summary
        // belongs to another sealing and must not be overwritten or continued.
        QTest::newRow("summary of another archive")
            << "-summary.json" << QByteArray(R"({"File information": {"SHA2_256 HASH": "00"}})");
        QTest::newRow("summary that is no JSON") << "-summary.json" << QByteArray("previous summary");
        QTest::newRow("sealing of another archive")
            << "-sealing.json"
            << QByteArray(R"({"archiveSha256": ")" + QByteArray(64, '0') + R"(", "stage": "published"})");
        // A record that cannot be read is not treated as if there were none, because it may tell
        // of a sealing that was already under way.
        QTest::newRow("unreadable sealing record") << "-sealing.json" << QByteArray("{");
    }

    void refusesWhatItCannotContinue()
    {
        QFETCH(QString, leftover);
        QFETCH(QByteArray, content);
        Fixture fixture;
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        QVERIFY(fixture.package(&token, &report));
        // Written after the packaging, so the archive is made normally and only the finalisation
        // meets the leftover.
        QVERIFY(writeFile(fixture.folder + leftover, content));
        const QStringList before = sourceFilesLeft(fixture);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression("^Acquisition::Finalize (refused|stopped) because"));
        AcquisitionFinalizer::Outcome outcome;
        QVERIFY(!fixture.finalize(&token, &outcome));
        QVERIFY(!outcome.problem.isEmpty());
        QCOMPARE(sourceFilesLeft(fixture), before);
        // The foreign file has to survive unchanged, byte for byte; it may be the only trace of
        // the earlier sealing.
        QCOMPARE(readFile(fixture.folder + leftover), content);
        QVERIFY(!QFileInfo::exists(fixture.report()));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    void invalidTokenIsRejected()
    {
        Fixture fixture;
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        QVERIFY(fixture.package(&token, &report));
        // Only the flag is changed and the archive stays good, so the refusal can come from
        // nothing but the token.
        token.valid = false;
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Acquisition::Finalize rejected an invalid archive validation token"));
        QVERIFY(!fixture.finalize(&token, nullptr));
        // The refusal comes before the acquisition gets its archive record, so the caller's data
        // stays as it was.
        QVERIFY(fixture.acquisition.archive() == nullptr);
    }

    void unreadableSourceKeepsEverySource()
    {
        Fixture fixture;
        const QString locked = fixture.path("Evidences/E-20240501-093100125UTC/locked.bin");
        QVERIFY(writeFile(locked, "locked"));
        QVERIFY(QFile::setPermissions(locked, {}));
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        {
            // Covers the packaging only, so the finalisation afterwards runs with the normal
            // rights. The check that follows proves that the file really cannot be opened, since a
            // privileged process may read a file in spite of its permissions.
            ArchiveTest::UnreadableScope unreadable;
            QVERIFY(!ArchiveTest::canOpen(locked));
            QVERIFY(fixture.package(&token, &report));
        }
        // An unreadable file does not stop the packaging; it leaves a valid archive with a warning
        // in the token.
        QVERIFY(!token.packagingWarning.isEmpty());
        const QStringList before = sourceFilesLeft(fixture);
        AcquisitionFinalizer::Outcome outcome;
        QVERIFY(fixture.finalize(&token, &outcome));
        // The sealing succeeds, but the sources must stay: the archive lacks the content of
        // locked.bin, so removing them would lose it. The warning goes into the PDF and into the
        // local copy of the issues.
        QVERIFY(!outcome.sourcesRemoved);
        // Each earlier file must still be there, while files added during the finalisation are
        // allowed, so the lists are not compared as a whole.
        for (const QString& file : before)
            QVERIFY2(sourceFilesLeft(fixture).contains(file), qPrintable(file));
        const QString text = pdfText(fixture.report());
        QVERIFY(text.contains("Packaging warning"));
        QVERIFY(text.contains("locked.bin"));
        const QJsonArray issues = QJsonDocument::fromJson(readFile(fixture.path(ArchiveRecoveryReport::FileName)))
                                      .object()
                                      .value("issues")
                                      .toArray();
        QVERIFY(!issues.isEmpty());
        QVERIFY(QJsonDocument(issues).toJson().contains("locked.bin"));
    }

    // Without a token the archive is validated here and the evidence packages are
    // extracted first; with time stamps off nothing is asked of the services.
    void withoutTokenAndWithoutTimeStamps()
    {
        Fixture fixture;
        const QString evidenceId = QStringLiteral("E-20240501-093200125UTC");
        // Prepared outside the acquisition folder, so that the loose image is not itself a
        // captured source and only the zip made from it is.
        const QString content = fixture.dir.filePath("package/" + evidenceId + "/shot.png");
        QVERIFY(writeFile(content, "shot"));
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectory(fixture.dir.filePath("package"),
                                          fixture.path("Evidences/" + evidenceId + ".zip"), QString(), {}));
        auto* evidence = new Evidence(&fixture.acquisition);
        // The uid ties the evidence to its package: the zip in Evidences has the same name.
        evidence->setUid(evidenceId);
        fixture.acquisition.addEvidence(evidence);
        // A value that the finalisation does not produce itself, so the check below can tell that
        // the session's current evidence is the same after the extraction as before.
        fixture.session.setEvidenceId(QStringLiteral("E-previous"));
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}));

        AcquisitionFinalizer::Outcome outcome;
        QVERIFY(fixture.finalize(nullptr, &outcome, false));
        QCOMPARE(fixture.session.evidenceId(), QStringLiteral("E-previous"));
        QVERIFY(outcome.sourcesRemoved && !outcome.timeStampRequested);
        QCOMPARE(outcome.blockchainResult, QStringLiteral("disabled"));
        QVERIFY(!QFileInfo::exists(fixture.summary() + ".tsq"));
        QVERIFY(!QFileInfo::exists(fixture.path("Evidences/" + evidenceId + ".zip")));
        // The blockchain file is written even with time stamps off, and then carries the reason
        // passed to the finalisation.
        QVERIFY(readFile(fixture.folder + BlockChain::RawFileSuffix).contains("time stamps off"));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    void emptyEvidencePackageStops()
    {
        Fixture fixture;
        // A package of zero bytes counts as missing, although the file exists. The finalisation
        // has to stop there and keep the sources, because that evidence cannot be extracted.
        QVERIFY(writeFile(fixture.path("Evidences/E-1.zip"), QByteArray()));
        auto* evidence = new Evidence(&fixture.acquisition);
        evidence->setUid(QStringLiteral("E-1"));
        fixture.acquisition.addEvidence(evidence);
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression("^Acquisition::Finalize stopped on a missing evidence package"));
        QVERIFY(!fixture.finalize(nullptr, nullptr));
        // The session had no current evidence before, and a stop halfway must not leave one
        // behind.
        QVERIFY(fixture.session.evidenceId().isEmpty());
        QVERIFY(QFileInfo::exists(fixture.path("Pages-Source-Code/index.html")));
    }

    // Runs last: it stops the stand-in.
    void servicesDownStillBuildThePackage()
    {
        // Qt Test runs the functions in the order of their declaration, so a new test that needs
        // the services belongs above this one.
        m_standin.stop();
        Fixture fixture;
        ArchiveValidationToken token;
        ArchiveRecoveryReport report;
        QVERIFY(fixture.package(&token, &report));
        AcquisitionFinalizer::Outcome outcome;
        // Failed stamps do not fail the sealing: report and summary are still made, and the
        // failures are told through the outcome and the stored issues.
        QVERIFY(fixture.finalize(&token, &outcome));
        QVERIFY(outcome.timeStampRequested && !outcome.timeStampOk);
        QCOMPARE(outcome.blockchainResult, QStringLiteral("http_error"));
        // One problem for each of the two stamps, with the blockchain stamp second, which is why
        // the check below reads index 1.
        QCOMPARE(outcome.timeStampProblems.size(), 2);
        // The blockchain stamp's failure in words, not by the service's code.
        QCOMPARE(
            outcome.timeStampProblems.at(1),
            QString::fromLatin1(SealingStampText::BlockchainFailed).arg(QLatin1String(NetworkFailureText::Refused)));
        QVERIFY(QFileInfo(fixture.report()).size() > 0);
        QVERIFY(QFileInfo(fixture.summary()).size() > 0);
        // Neither the request nor the reply of the failed time stamp may remain, or the summary
        // would look as if it were stamped.
        QVERIFY(!QFileInfo::exists(fixture.summary() + ".tsq"));
        QVERIFY(!QFileInfo::exists(fixture.summary() + ".tsr"));
        const QJsonArray issues = QJsonDocument::fromJson(readFile(fixture.path(ArchiveRecoveryReport::FileName)))
                                      .object()
                                      .value("issues")
                                      .toArray();
        // The two failures are stored in the local problem report too. The first has the stage
        // timestamp and names the summary as its source, since that is the file to be stamped.
        QCOMPARE(issues.size(), 2);
        QCOMPARE(issues.at(0).toObject().value("stage").toString(), QStringLiteral("timestamp"));
        QCOMPARE(issues.at(0).toObject().value("sourcePath").toString(), fixture.summary());
        QVERIFY(fixture.temporaryNames().isEmpty());
    }
};

QTEST_MAIN(TestFinalize)
#include "tst_finalize.moc"

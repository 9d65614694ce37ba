// Building, publishing and validating the acquisition archive and its copy.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "core/sealing/AcquisitionCleanup.h"
#include "core/sealing/AcquisitionHashList.h"
#include "core/sealing/SealingState.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/records/DigestTools.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using ArchiveTest::readFile;
using ArchiveTest::writeFile;

namespace {

// Packs small acquisition folders with AcquisitionArchive::CreateArchive and checks the validation
// token, the packed names, the additional copy and the files left behind. A test builds its own
// Fixture, a temporary case with one acquisition, so tests share no files. Where the hash list
// matters it is written first, and the same report is then handed to CreateArchive, so that issues
// of both steps gather in one place. Packed names are read back through Bit7zWrapper and, for
// names with a backslash, through 7zz and unzip as well.
struct Fixture
{
    // Declared first and so destroyed last: the folder outlives the session whose files lie in it.
    QTemporaryDir dir;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    Storage* storage = nullptr;
    QString folder;

    Fixture()
    {
        // Both ids are set before the storage is built and asked for its paths, and the file names
        // written below repeat the acquisition id.
        session.setCaseId(QStringLiteral("C-20240501-090000125UTC"));
        session.setAcquisitionId(QStringLiteral("A-20240501-093000125UTC"));
        storage = new Storage(&session, dir.path(), false, &session);
        folder = storage->AcquisitionDirecotry();
        writeFile(path("Evidences/E-1/page.png"), "png");
        // This name and the next differ in letter case alone, so they are two files on Linux. Both
        // must be left out when no report is passed, which shows that the match ignores case.
        writeFile(path("Evidences/E-1/E-1-summary.json"), "{}");
        writeFile(path("Evidences/E-1/E-1-SUMMARY.JSON"), "{}");
        writeFile(path("Evidences/E-1/page.png.tsr"), "reply");
        // The acquisition's own summary ends like an evidence summary but lies at the root, and it
        // is packed.
        writeFile(path("A-20240501-093000125UTC-summary.json"), "{}");
        writeFile(path("A-20240501-093000125UTC-hashlist.txt"), "list");
        writeFile(path("temp/domain/cache"), "cache");
    }
    QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }

    // Sorted, so that comparisons do not depend on the order inside the archive. A missing archive
    // gives an empty list, which the tests of refused archives rely on.
    QStringList entries() const
    {
        Bit7zWrapper wrapper;
        QStringList names;
        for (const auto& entry : wrapper.getFileList(storage->AcquisitionArchive()))
            names << entry.first;
        names.sort();
        return names;
    }

    // Searches the whole temporary folder, hidden files included, for the name parts of unfinished
    // files. Folders are not reported, so a staging folder has to be checked separately.
    QStringList temporaryNames() const
    {
        QStringList found;
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.contains(".replaced-") || name.contains(".creating-") || name.contains(".copying-"))
                found << name;
        }
        return found;
    }
};

} // namespace

class TestArchiveCreation : public QObject
{
    Q_OBJECT

private slots:
    void tokenNamesTheValidatedArchive()
    {
        Fixture fixture;
        ArchiveValidationToken token;
        // The null report means that there are no packaging problems to pack along, which decides
        // the entries expected below.
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), nullptr));
        const QString archive = fixture.storage->AcquisitionArchive();
        QVERIFY(token.valid && !token.hasPackagingReport);
        QVERIFY(token.copyWarning.isEmpty() && token.packagingWarning.isEmpty());
        QCOMPARE(token.absolutePath, archive);
        QCOMPARE(token.size, QFileInfo(archive).size());
        // The digests are computed afresh from the published file, so a token describing some
        // earlier state of it would be noticed.
        QCOMPARE(token.sha256, DigestTools::sha256sum(archive));
        QCOMPARE(token.md5, DigestTools::md5sum(archive));
        QCOMPARE(token.sha3_256, DigestTools::sha3sum(archive));
        QVERIFY(archiveMatchesToken(archive, token));
        // Without a packaging report the evidence summaries and stamps stay out.
        QCOMPARE(fixture.entries(), QStringList({"A-20240501-093000125UTC-hashlist.txt",
                                                 "A-20240501-093000125UTC-summary.json", "Evidences/E-1/page.png"}));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    void reportKeepsEverythingButAStaleHashList()
    {
        Fixture fixture;
        ArchiveRecoveryReport report;
        report.root = fixture.folder;
        // The Fixture did write a hash list, but this issue says that it could not be renewed. The
        // list on disk therefore no longer describes the sources and must not be packed.
        report.add("hash-list", fixture.path("A-20240501-093000125UTC-hashlist.txt"), "could not be written",
                   "hash-list-unavailable");
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), &report));
        // A reported problem does not make the archive invalid; it shows up as a warning and as an
        // extra entry in the archive.
        QVERIFY(token.valid && token.hasPackagingReport);
        QVERIFY(token.packagingWarning.contains("acquisition-packaging-errors.json"));
        const QStringList entries = fixture.entries();
        QVERIFY(!entries.contains("A-20240501-093000125UTC-hashlist.txt"));
        // With an issue reported, the evidence summaries and stamps are packed, unlike in the test
        // above.
        QVERIFY(entries.contains("Evidences/E-1/E-1-summary.json"));
        QVERIFY(entries.contains("Evidences/E-1/page.png.tsr"));
        QVERIFY(entries.contains("acquisition-packaging-errors.json"));
        QVERIFY(!entries.contains("temp/domain/cache"));
    }

    void additionalCopy_data()
    {
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("warning");
        QTest::newRow("copy folder") << "copies"
                                     << "";
        // The expected text is a prefix, since the folder's path follows it. An empty text in the
        // other rows means that no warning may appear at all.
        QTest::newRow("missing folder") << "missing"
                                        << "The additional acquisition copy directory is unavailable: ";
        QTest::newRow("the case folder itself") << "case"
                                                << "";
    }

    void additionalCopy()
    {
        QFETCH(QString, copy);
        QFETCH(QString, warning);
        Fixture fixture;
        QString copyFolder = fixture.dir.filePath(copy);
        if (copy == "copies") {
            QVERIFY(QDir().mkpath(copyFolder));
            // An older copy of the same name is already there; the comparison below fails unless
            // it is replaced.
            QVERIFY(writeFile(copyFolder + "/A-20240501-093000125UTC-archive.zip", "previous copy"));
        }
        // The archive is published in this folder, so source and copy are the same file. That must
        // neither raise a warning nor harm the archive.
        if (copy == "case")
            copyFolder = fixture.storage->CaseDirecotry();
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, copyFolder, nullptr));
        // Checked for the missing folder too: a copy that cannot be made leaves the archive itself
        // valid.
        QVERIFY(token.valid);
        if (warning.isEmpty())
            QVERIFY2(token.copyWarning.isEmpty(), qPrintable(token.copyWarning));
        else
            QVERIFY2(token.copyWarning.startsWith(warning), qPrintable(token.copyWarning));
        if (copy == "copies")
            QCOMPARE(readFile(copyFolder + "/A-20240501-093000125UTC-archive.zip"),
                     readFile(fixture.storage->AcquisitionArchive()));
        // The missing folder must not be created on the way, or a mistyped path would silently
        // take the copy.
        if (copy == "missing")
            QVERIFY(!QFileInfo::exists(copyFolder));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    void backslashNamesAreListedAndPacked_data()
    {
        QTest::addColumn<QString>("name");
        // The C++ text stands for temp\domain, one file name. If backslashes were turned into
        // slashes it would become temp/domain, the path of the cache, and be left out. The next
        // row is a folder named .\temp holding a file domain, which would collapse to the same
        // path.
        QTest::newRow("file temp\\domain") << "temp\\domain";
        QTest::newRow("folder .\\temp holding domain") << ".\\temp/domain";
    }

    // A backslash is part of a Linux name: such files at the acquisition folder's
    // root are hashed, packed (as 7zz and unzip read the archive) and, once sealed,
    // removed like any other source; the real domain cache alone stays out.
    void backslashNamesAreListedAndPacked()
    {
        QFETCH(QString, name);
        Fixture fixture;
        QVERIFY(writeFile(fixture.path(name), "named with a backslash"));
        ArchiveRecoveryReport report;
        report.root = fixture.folder;
        const QString list = fixture.storage->AcquisitionTreeFile();
        // The list comes before the archive because it is packed into it.
        QVERIFY(AcquisitionHashList::TryCreateHashList(list, true, {}, &report));
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), &report));
        // The report went through both steps, so an empty one shows that neither the hashing nor
        // the packing stumbled over the name.
        QVERIFY2(report.issues.isEmpty(), qPrintable(token.packagingWarning));
        QVERIFY(token.valid && token.packagingWarning.isEmpty());

        QList<AcquisitionHashList::Line> lines;
        QVERIFY(AcquisitionHashList::parse(readFile(list), &lines));
        QStringList listed;
        for (const AcquisitionHashList::Line& line : std::as_const(lines))
            listed << line.name;
        // Names in the list begin with a slash for the acquisition folder, so the first row is
        // expected as "/temp\domain".
        QVERIFY2(listed.contains("/" + name), qPrintable(listed.join(", ")));
        QVERIFY(!listed.contains("/temp/domain/cache"));

        const QString archive = fixture.storage->AcquisitionArchive();
        const ArchiveTest::Run sevenZip = ArchiveTest::run(ArchiveTest::sevenZip(), {"l", "-slt", archive});
        QCOMPARE(sevenZip.exitCode, 0);
        // The technical listing prints one "Path = " line for an entry. It prints one for the
        // archive file as well, so the test looks for names and does not count lines.
        const QStringList paths = QString::fromUtf8(sevenZip.output).split('\n').filter(QRegularExpression("^Path = "));
        QVERIFY2(paths.contains("Path = " + name), qPrintable(paths.join(", ")));
        QVERIFY(!paths.contains("Path = temp/domain/cache"));
        const ArchiveTest::Run unzip = ArchiveTest::run("/usr/bin/unzip", {"-Z1", archive});
        QCOMPARE(unzip.exitCode, 0);
        const QStringList entries = QString::fromUtf8(unzip.output).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(entries.contains(name), qPrintable(entries.join(", ")));
        QVERIFY(!entries.contains("temp/domain/cache"));
        // Extracting to standard output shows that the entry can be found under its exact name and
        // holds the right bytes, not just that it is listed.
        QCOMPARE(ArchiveTest::run(ArchiveTest::sevenZip(), {"e", "-so", archive, name}).output,
                 QByteArray("named with a backslash"));

        // Runs last because it deletes the sources. The file with the backslash goes since it was
        // sealed, whereas the cache, which was neither listed nor packed, has to stay.
        AcquisitionCleanup::eraseAcquisitionDir(fixture.storage);
        QVERIFY(!QFileInfo::exists(fixture.path(name)));
        QVERIFY(QFileInfo::exists(fixture.path("temp/domain/cache")));
    }

    // An archive left by an earlier sealing is never packed over: it is used when
    // it matches its own hash list, refused otherwise; a sealed acquisition whose
    // archive is gone is refused.
    void existingArchiveIsNeverPackedOver_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("used");
        QTest::newRow("sources partly removed since") << "partly removed" << true;
        QTest::newRow("archive damaged") << "damaged" << false;
        QTest::newRow("archive differs from its hash list") << "stale list" << false;
        QTest::newRow("summary without archive") << "summary only" << false;
        QTest::newRow("interrupted finalisation without archive") << "journal only" << false;
    }

    void existingArchiveIsNeverPackedOver()
    {
        QFETCH(QString, state);
        QFETCH(bool, used);
        Fixture fixture;
        const QString archive = fixture.storage->AcquisitionArchive();
        const QString list = fixture.storage->AcquisitionTreeFile();
        ArchiveRecoveryReport report;
        report.root = fixture.folder;
        QVERIFY(AcquisitionHashList::TryCreateHashList(list, true, {}, &report));
        // Changed between hashing and packing: the archive is intact in itself, but its page.png
        // no longer has the digest in the packed list. The first call still succeeds; the mismatch
        // has to be found when the archive is met again.
        if (state == "stale list")
            QVERIFY(writeFile(fixture.path("Evidences/E-1/page.png"), "changed after hashing"));
        ArchiveValidationToken first;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &first, QString(), &report));
        // The archive is complete, so a source that has gone since must not stop it from being
        // used. Packing again here would lose the page.
        if (state == "partly removed")
            QVERIFY(QFile::remove(fixture.path("Evidences/E-1/page.png")));
        if (state == "damaged") {
            // Stored entries appear unchanged in the archive's bytes, so the text of page.png.tsr
            // can be found there. Overwriting "reply" with "REPLY" keeps the length, so the size
            // and the layout of the archive stay as they were and just the content differs.
            const qsizetype stored = readFile(archive).indexOf("reply"); // entries are stored
            QFile file(archive);
            // indexOf gives -1 when the text is absent, so this stops the test before it writes at
            // a wrong place.
            QVERIFY(stored > 0 && file.open(QIODevice::ReadWrite) && file.seek(stored));
            QVERIFY(file.write("REPLY") == 5);
        }
        if (state == "summary only" || state == "journal only") {
            QVERIFY(QFile::remove(archive));
            // Both files lie beside the acquisition folder, not in it. They hold just "{}", so
            // their presence must be enough for a refusal.
            QVERIFY(writeFile(fixture.folder + (state == "summary only" ? "-summary.json" : "-sealing.json"), "{}"));
        }
        // The two states ending in "only" have no archive. The empty list compared after the rerun
        // then means that none was made.
        const QStringList entries = state.endsWith("only") ? QStringList() : fixture.entries();
        const QByteArray before = readFile(archive);

        ArchiveValidationToken token;
        // A fresh report, so that nothing noted in the first run can influence the second.
        ArchiveRecoveryReport rerun;
        rerun.root = fixture.folder;
        // The return value, valid, resumed and an empty problem text must agree: all true when the
        // archive is used, all false when it is refused.
        QCOMPARE(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), &rerun), used);
        QCOMPARE(readFile(archive), before);
        QCOMPARE(fixture.entries(), entries);
        QCOMPARE(token.valid, used);
        QCOMPARE(token.resumed, used);
        QCOMPARE(token.problem.isEmpty(), used);
        if (used) {
            // The token of the rerun must describe the very archive that the first run made.
            QCOMPARE(token.sha256, first.sha256);
            QVERIFY(archiveMatchesToken(archive, token));
        }
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    // A rerun removes what interrupted attempts of the same acquisition left, and
    // nothing else: not another acquisition's, not another user's, not a link.
    void leftoversOfTheSameAcquisitionAreRemoved()
    {
        Fixture fixture;
        const QString caseFolder = fixture.storage->CaseDirecotry();
        const QString archive = fixture.storage->AcquisitionArchive();
        const QString uuid = QStringLiteral(".creating-0b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d");
        const QString staging = caseFolder + "/" + SealingState::stagingFolderName("A-20240501-093000125UTC");
        const QString outside = fixture.dir.filePath("outside.bin");
        QVERIFY(writeFile(outside, "outside"));
        // Three files in two folders, the case folder and the acquisition folder, and then the
        // staging folder, which comes into being with the file written into it below.
        const QStringList removed{archive + uuid, caseFolder + "/A-20240501-093000125UTC-summary.json" + uuid,
                                  fixture.path("A-20240501-093000125UTC-hashlist.txt" + uuid), staging};
        for (const QString& path : removed.mid(0, 3))
            QVERIFY(writeFile(path, "interrupted"));
        QVERIFY(writeFile(staging + "/A-20240501-093000125UTC-report.pdf", "staged"));
        // These miss being a leftover in one respect each: the acquisition id differs by
        // milliseconds, the suffix is not a UUID, the entry is a link. The last is the file that
        // the link points to.
        const QStringList kept{caseFolder + "/A-20240501-093000999UTC-archive.zip" + uuid,
                               archive + ".creating-not-a-uuid",
                               archive + ".creating-2b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d", outside};
        for (const QString& path : kept.mid(0, 2))
            QVERIFY(writeFile(path, "not ours"));
        // The name alone would qualify for removal; being a link is what spares it.
        QVERIFY(QFile::link(outside, kept.at(2)));

        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}));
        for (const QString& path : removed)
            QVERIFY2(!QFileInfo::exists(path), qPrintable(path));
        // exists() follows links, so isSymLink() is asked as well to recognise the link itself.
        for (const QString& path : kept)
            QVERIFY2(QFileInfo(path).isSymLink() || QFileInfo::exists(path), qPrintable(path));
        QCOMPARE(readFile(outside), QByteArray("outside"));

        // A staging folder holding anything not of this acquisition stays.
        QVERIFY(QFile::remove(archive));
        QVERIFY(writeFile(staging + "/A-20240501-093000999UTC-report.pdf", "another acquisition's"));
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}));
        QVERIFY(QFileInfo::exists(staging + "/A-20240501-093000999UTC-report.pdf"));
    }

    // A leftover of the acquisition that another user owns stays.
    void leftoverOfAnotherUserStays()
    {
        if (::geteuid() != 0)
            QSKIP("only root makes a file of another user");
        Fixture fixture;
        const QString archive = fixture.storage->AcquisitionArchive();
        // The two names differ in a single digit of the UUID, so ownership is what separates the
        // file that goes from the one that stays.
        const QString ours = archive + ".creating-0b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d";
        const QString otherUser = archive + ".creating-1b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d";
        QVERIFY(writeFile(ours, "interrupted"));
        QVERIFY(writeFile(otherUser, "another user's"));
        // Any id other than that of the running user will do, and the check above ensured that
        // this is root.
        QCOMPARE(::chown(QFile::encodeName(otherUser).constData(), 65534, 65534), 0);

        // A leftover that has to stay does not stop the archive from being created.
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}));
        QVERIFY(!QFileInfo::exists(ours));
        QCOMPARE(readFile(otherUser), QByteArray("another user's"));
    }

    void failureLeavesAnInvalidToken()
    {
        Fixture fixture;
        // The archive lies beside the acquisition folder, so a file can still be put in its place
        // once the sources are gone.
        QVERIFY(QDir(fixture.folder).removeRecursively());
        QVERIFY(writeFile(fixture.storage->AcquisitionArchive(), "previous archive"));
        ArchiveValidationToken token;
        // Set beforehand, so that the check below passes only if CreateArchive clears the token
        // even when it fails.
        token.valid = true;
        QVERIFY(!AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), nullptr));
        QVERIFY(!token.valid);
        // A failed run must leave the file in the archive's place byte for byte as it was, with no
        // temporary file next to it.
        QCOMPARE(readFile(fixture.storage->AcquisitionArchive()), QByteArray("previous archive"));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestArchiveCreation)
#include "tst_archive_creation.moc"

// Building, publishing and validating the acquisition archive and its copy.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/sealing/AcquisitionArchive.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/records/DigestTools.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::readFile;
using ArchiveTest::writeFile;

namespace {

struct Fixture
{
    QTemporaryDir dir;
    SessionInfo session{QStringLiteral("1.0"), QStringLiteral("2024-05-01")};
    Storage* storage = nullptr;
    QString folder;

    Fixture()
    {
        session.setCaseId(QStringLiteral("C-20240501-090000125UTC"));
        session.setAcquisitionId(QStringLiteral("A-20240501-093000125UTC"));
        storage = new Storage(&session, dir.path(), false, &session);
        folder = storage->AcquisitionDirecotry();
        writeFile(path("Evidences/E-1/page.png"), "png");
        writeFile(path("Evidences/E-1/E-1-summary.json"), "{}");
        writeFile(path("Evidences/E-1/E-1-SUMMARY.JSON"), "{}");
        writeFile(path("Evidences/E-1/page.png.tsr"), "reply");
        writeFile(path("A-20240501-093000125UTC-summary.json"), "{}");
        writeFile(path("A-20240501-093000125UTC-hashlist.txt"), "list");
        writeFile(path("temp/domain/cache"), "cache");
    }
    QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }

    QStringList entries() const
    {
        Bit7zWrapper wrapper;
        QStringList names;
        for (const auto& entry : wrapper.getFileList(storage->AcquisitionArchive()))
            names << entry.first;
        names.sort();
        return names;
    }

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
        QVERIFY(writeFile(fixture.storage->AcquisitionArchive(), "previous archive"));
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), nullptr));
        const QString archive = fixture.storage->AcquisitionArchive();
        QVERIFY(token.valid && !token.hasPackagingReport);
        QVERIFY(token.copyWarning.isEmpty() && token.packagingWarning.isEmpty());
        QCOMPARE(token.absolutePath, archive);
        QCOMPARE(token.size, QFileInfo(archive).size());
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
        report.add("hash-list", fixture.path("A-20240501-093000125UTC-hashlist.txt"), "could not be written",
                   "hash-list-unavailable");
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), &report));
        QVERIFY(token.valid && token.hasPackagingReport);
        QVERIFY(token.packagingWarning.contains("acquisition-packaging-errors.json"));
        const QStringList entries = fixture.entries();
        QVERIFY(!entries.contains("A-20240501-093000125UTC-hashlist.txt"));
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
            QVERIFY(writeFile(copyFolder + "/A-20240501-093000125UTC-archive.zip", "previous copy"));
        }
        if (copy == "case")
            copyFolder = fixture.storage->CaseDirecotry();
        ArchiveValidationToken token;
        QVERIFY(AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, copyFolder, nullptr));
        QVERIFY(token.valid);
        if (warning.isEmpty())
            QVERIFY2(token.copyWarning.isEmpty(), qPrintable(token.copyWarning));
        else
            QVERIFY2(token.copyWarning.startsWith(warning), qPrintable(token.copyWarning));
        if (copy == "copies")
            QCOMPARE(readFile(copyFolder + "/A-20240501-093000125UTC-archive.zip"),
                     readFile(fixture.storage->AcquisitionArchive()));
        if (copy == "missing")
            QVERIFY(!QFileInfo::exists(copyFolder));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }

    void failureLeavesAnInvalidToken()
    {
        Fixture fixture;
        QVERIFY(QDir(fixture.folder).removeRecursively());
        QVERIFY(writeFile(fixture.storage->AcquisitionArchive(), "previous archive"));
        ArchiveValidationToken token;
        token.valid = true;
        QVERIFY(!AcquisitionArchive::CreateArchive(fixture.storage, {}, &token, QString(), nullptr));
        QVERIFY(!token.valid);
        QCOMPARE(readFile(fixture.storage->AcquisitionArchive()), QByteArray("previous archive"));
        QVERIFY(fixture.temporaryNames().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestArchiveCreation)
#include "tst_archive_creation.moc"

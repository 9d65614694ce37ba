// The password-protected final package of a case: made by the closure's
// packaging, it passes "7zz t" and is read by bsdtar (libarchive) with the same
// names and SHA-256 of every entry, neither reads it without the password, and
// no process shows the password while it is written. Hostile packages with a
// password change nothing outside the import's working folder.

#include "manager/cases/CaseClosure.h"
#include "manager/cases/CaseExport.h"
#include "manager/cases/CaseImport.h"
#include "manager/cases/CasePackage.h"
#include "manager/cases/CaseSealRecord.h"

#include "CasePackageFixture.h"
#include "core/archive/Bit7zWrapper.h"
#include "tests/support/EncryptedZipSupport.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace EncryptedZipSupport;

namespace {

const QString CaseId = QStringLiteral("C-20261219-080000000UTC");
const QString Password = QStringLiteral("closing pass 42");

// Creates the parent folder first, because opening a file for writing does not create missing
// folders. A failed mkpath needs no check of its own, since the open then fails and the result is
// false.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The fixed seed gives the same bytes on every run. The buffer starts uninitialized and is filled
// as 32-bit words, so size must be a multiple of 4 or the last one to three bytes stay undefined:
// 64 << 20 is 67108864 bytes, filled as 16777216 words.
QByteArray randomData(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(20261219);
    generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

// Runs the "t" command of 7zz, which decodes every entry without writing files. The exit code is
// taken over only when the process ended normally within two minutes; after a timeout, a crash or
// a failed start the result keeps its default.
Output sevenZipTest(const QStringList& arguments)
{
    QProcess process;
    // With the null device as input, a password prompt meets end of file at once instead of
    // waiting for the timeout.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QStringLiteral("/usr/bin/7zz"), QStringList{QStringLiteral("t")} + arguments);
    Output result;
    if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

} // namespace

// Each test builds its folders and packages in a QTemporaryDir of its own, so the tests share no
// state, can run in any order and leave nothing behind when the local goes out of scope.
class TestCasePackageEncrypted : public QObject
{
    Q_OBJECT

private slots:
    void closedPackageReadsInBothTools()
    {
        QTemporaryDir root;
        const QString user = root.filePath(QStringLiteral("user"));
        const QString temp = root.filePath(QStringLiteral("Temp"));
        CaseClosurePaths paths = CaseClosurePaths::of(user, temp, CaseId);
        // The staging folder gets a fixed name, and the inner archive's path is built again from
        // it so that the two agree.
        paths.stagingFolder = temp + QStringLiteral("/case-archive-test");
        paths.innerArchive = paths.stagingFolder + QLatin1Char('/') + CaseId + QStringLiteral("-archive.zip");
        QVERIFY(writeBytes(paths.caseFolder + QStringLiteral("/notes.txt"), "notes"));
        // Random bytes hardly compress, so the inner archive stays near 64 MiB and the packaging
        // has enough work for the password watch to see it running.
        QVERIFY(writeBytes(root.filePath(QStringLiteral("inner/payload.bin")), randomData(64 << 20)));
        QVERIFY(QDir().mkpath(paths.stagingFolder));
        Bit7zWrapper packer;
        QVERIFY(packer.compressDirectory(root.filePath(QStringLiteral("inner")), paths.innerArchive, QString(), {}));
        QVERIFY(writeBytes(paths.summary, "{\"File information\": {}}"));
        QVERIFY(writeBytes(paths.reportPdf, "%PDF-1.4 case report\n"));
        QVERIFY(writeBytes(paths.reportJson, "{\"report\": 1}"));
        // Keyed by bare file name, the way the entries are expected in the package. The digests
        // are taken before the packaging runs, so they describe the sources as they went in.
        QMap<QString, QByteArray> expected;
        for (const QString& source : {paths.innerArchive, paths.summary, paths.reportPdf, paths.reportJson})
            expected.insert(QFileInfo(source).fileName(), CasePackageFixture::sha256(source));

        CaseZipComment::Metadata metadata;
        metadata.caseId = CaseId;
        metadata.payloadName = QFileInfo(paths.innerArchive).fileName();
        metadata.payloadSize = QFileInfo(paths.innerArchive).size();
        metadata.payloadSha256 = QString::fromLatin1(expected.value(metadata.payloadName));
        CasePackageInput input;
        input.paths = paths;
        input.password = Password;
        input.comment = CaseZipComment::format(metadata);
        input.workingFolder = root.path();
        {
            // The watch starts before the packaging and is stopped before its findings are read,
            // so it covers the whole run. The 7zz calls further down put the password on their own
            // command lines and must stay outside this scope.
            PasswordWatch watch(Password.toUtf8());
            const CasePackageResult result = CasePackage::run(input, {});
            watch.stop();
            QVERIFY(result.committed);
            QVERIFY(result.commentWarning.isEmpty());
            // Without this check the next one could pass for the wrong reason: a watch that saw no
            // process at work has also seen no password.
            QVERIFY2(watch.held > 0, "no 7zz was seen at work");
            QVERIFY(!watch.shown);
        }

        const QString package = paths.finalPackage;
        QCOMPARE(sevenZipTest({QStringLiteral("-p") + Password, package}).exitCode, 0);
        const Output listed = bsdtar({QStringLiteral("-tf"), package, QStringLiteral("--passphrase"), Password});
        QCOMPARE(listed.exitCode, 0);
        QStringList names = QString::fromUtf8(listed.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // QMap returns its keys in ascending order, so the listing is sorted the same way.
        // Comparing the full lists catches an extra entry as well as a missing one.
        names.sort();
        QCOMPARE(names, expected.keys());
        for (const QString& name : expected.keys()) {
            // With -O the entry goes to standard output, so its digest is computed from memory and
            // nothing is unpacked to disk.
            const Output content =
                bsdtar({QStringLiteral("-xOf"), package, QStringLiteral("--passphrase"), Password, name});
            QCOMPARE(content.exitCode, 0);
            QCOMPARE(QCryptographicHash::hash(content.output, QCryptographicHash::Sha256).toHex(),
                     expected.value(name));
        }
        // A missing and a wrong password are tried with both tools, since either could fail in one
        // case and still read the entry in the other.
        QVERIFY(sevenZipTest({package}).exitCode != 0);
        QVERIFY(sevenZipTest({QStringLiteral("-pwrong"), package}).exitCode != 0);
        QVERIFY(bsdtar({QStringLiteral("-xOf"), package, expected.firstKey()}).exitCode != 0);
        QVERIFY(bsdtar({QStringLiteral("-xOf"), package, QStringLiteral("--passphrase"), QStringLiteral("wrong"),
                        expected.firstKey()})
                    .exitCode != 0);
    }

    // The same case packed by 7zz itself and by the archive layer: imported into
    // data folders of their own and one acquisition exported from each, both give
    // the same files.
    void importAndExportGiveTheToolsFiles()
    {
        QTemporaryDir root;
        const QString caseId = QStringLiteral("C-20261218-1");
        const QString tools = root.filePath(QStringLiteral("tools"));
        QVERIFY(CasePackageFixture::make(tools, caseId, QStringLiteral("pw")));
        const QString unpacked = root.filePath(QStringLiteral("unpacked"));
        // 7zz takes the output folder joined to -o without a space. The unpacked tree is the
        // source of the second package, so both packages hold the same content and differ only in
        // who packed them.
        QCOMPARE(TestSupport::runProgram(QStringLiteral("/usr/bin/7zz"),
                                         {QStringLiteral("x"), QStringLiteral("-ppw"), QStringLiteral("-o") + unpacked,
                                          tools + QLatin1Char('/') + caseId + QStringLiteral(".zip")},
                                         QProcessEnvironment::systemEnvironment(), 60000),
                 0);
        // The file name matches the first package's and only the folder differs, so a difference
        // between the imports cannot come from the name.
        const QString ours = root.filePath(QStringLiteral("ours/") + caseId + QStringLiteral(".zip"));
        QVERIFY(QDir().mkpath(QFileInfo(ours).path()));
        Bit7zWrapper packer;
        QVERIFY(packer.compressDirectory(unpacked, ours, QStringLiteral("pw"), {}));

        // In both arrays index 0 belongs to the package made by 7zz and index 1 to the one made by
        // the archive layer.
        QMap<QString, QByteArray> imported[2];
        QList<ArchiveEntryDigest> exported[2];
        const QStringList packages{tools + QLatin1Char('/') + caseId + QStringLiteral(".zip"), ours};
        for (int i = 0; i < 2; ++i) {
            const QString data = root.filePath(QStringLiteral("data-%1").arg(i));
            const QString user = data + QStringLiteral("/user");
            const QString temp = data + QStringLiteral("/Temp");
            QVERIFY(QDir().mkpath(user) && QDir().mkpath(temp));
            // The order matters: the plan names the working folder, the folder is created, the
            // package is extracted into it, and restore then works from the same plan.
            const CaseImport::Plan plan = CaseImport::plan(packages.at(i), user, temp);
            QVERIFY(QDir().mkpath(plan.workFolder));
            QVERIFY(CaseImport::extractPackage(plan, QStringLiteral("pw"), {}));
            const CaseImport::Outcome outcome = CaseImport::restore(plan, QStringLiteral("pw"), {});
            QVERIFY2(outcome.success, qPrintable(outcome.error));
            // The package copy is the package itself, whose bytes differ.
            imported[i] = CasePackageFixture::snapshot(user, {caseId + QStringLiteral(".zip")});
            // The case database records the digest of the package it came from, which differs.
            for (auto it = imported[i].begin(); it != imported[i].end(); ++it) {
                if (!it.key().endsWith(QStringLiteral("-DB.sqlite")))
                    continue;
                // The database is compared by its SQL dump instead of its file bytes. Lines naming
                // the seal record table are dropped, and the digest of the rest replaces the
                // file's digest in the snapshot, so any other difference still shows.
                QProcess dump;
                dump.start(QStringLiteral("sqlite3"),
                           {QStringLiteral("-readonly"), user + QLatin1Char('/') + it.key(), QStringLiteral(".dump")});
                QVERIFY(dump.waitForFinished(30000) && dump.exitCode() == 0);
                QByteArrayList kept;
                for (const QByteArray& line : dump.readAllStandardOutput().split('\n'))
                    if (!line.contains(CaseSealRecord::TableName))
                        kept << line;
                it.value() = QCryptographicHash::hash(kept.join('\n'), QCryptographicHash::Sha256).toHex();
            }
            const CaseExport::Result result = CaseExport::exportAcquisition(
                {user + QLatin1Char('/') + caseId, QStringLiteral("A-20261218-100000001UTC"),
                 data + QStringLiteral("/out"), QStringLiteral("pw"), temp, QString()});
            QVERIFY2(result.success, qPrintable(result.error));
            QVERIFY(packer.digestEntries(result.target, QString(), &exported[i], {}, nullptr, 0));
        }
        // Two empty snapshots would compare equal, so the first is required to hold something; the
        // same goes for the exported entries.
        QVERIFY(!imported[0].isEmpty());
        QCOMPARE(imported[1], imported[0]);
        QVERIFY(!exported[0].isEmpty());
        // A failed QCOMPARE leaves the test, so equal sizes here keep the index valid for both
        // lists in the loop. Entries are compared by position, which makes their order part of the
        // check.
        QCOMPARE(exported[1].size(), exported[0].size());
        for (qsizetype i = 0; i < exported[0].size(); ++i) {
            QCOMPARE(exported[1].at(i).path, exported[0].at(i).path);
            QCOMPARE(exported[1].at(i).sha256, exported[0].at(i).sha256);
        }
    }

    void hostilePackagesChangeNothingOutsideTheWorkingFolder_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("change");
        const QString report = QStringLiteral("C-20261218-1-report.json");
        QTest::newRow("parent entry") << report << "name";
        QTest::newRow("link entry") << report << "link";
        QTest::newRow("entry larger than declared") << QStringLiteral("C-20261218-1-archive.zip") << "size";
    }

    void hostilePackagesChangeNothingOutsideTheWorkingFolder()
    {
        QFETCH(QString, entry);
        QFETCH(QString, change);
        QTemporaryDir root;
        const QString user = root.filePath(QStringLiteral("data/user"));
        const QString temp = root.filePath(QStringLiteral("data/Temp"));
        const QString packages = root.filePath(QStringLiteral("packages"));
        QVERIFY(QDir().mkpath(user) && QDir().mkpath(temp));
        QVERIFY(CasePackageFixture::make(packages, QStringLiteral("C-20261218-1"), QStringLiteral("pw")));
        const QString package = packages + QStringLiteral("/C-20261218-1.zip");
        // The new name is as long as the old one, so the name's length in the archive does not
        // change: the 24 characters of C-20261218-1-report.json become "../" and 21 times x. The
        // size case declares 100 bytes, and the link case needs no value.
        const QString value = change == QLatin1String("name")   ? QStringLiteral("../") + QString(entry.size() - 3, 'x')
                              : change == QLatin1String("size") ? QStringLiteral("100")
                                                                : QString();
        QVERIFY(patchZip(package, entry, change, value));
        const QString data = root.filePath(QStringLiteral("data"));
        // Taken after the package is patched and before the import starts. Temp is left out, so
        // the comparison covers the rest of the data folder.
        const auto before = CasePackageFixture::snapshot(data, {QStringLiteral("Temp")});

        const CaseImport::Plan plan = CaseImport::plan(package, user, temp);
        QVERIFY(QDir().mkpath(plan.workFolder));
        // The import may refuse at either step. A failed extraction is already a refusal; if it
        // succeeds, restore has to fail.
        if (CaseImport::extractPackage(plan, QStringLiteral("pw"), {}))
            QVERIFY(!CaseImport::restore(plan, QStringLiteral("pw"), {}).success);
        QCOMPARE(CasePackageFixture::snapshot(data, {QStringLiteral("Temp")}), before);
        // Looks for the renamed entry directly in the data folder, under the 21 x characters that
        // remain once "../" is cut off.
        if (change == QLatin1String("name"))
            QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("data/")) + value.mid(3)));
        // The test itself created this folder, so its absence shows that the refused import
        // removed it. The snapshots would not tell, because they skip Temp.
        QVERIFY(!QFileInfo::exists(plan.workFolder));
    }
};

// Runs the tests on a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestCasePackageEncrypted)
#include "tst_case_package_encrypted.moc"

// Restore of case files from a case archive written by Python's zipfile: what is
// refused before anything is written, and what an existing files folder keeps.

#include "core/archive/Bit7zWrapper.h"
#include "manager/casefiles/CaseFolders.h"
#include "manager/cases/CaseFilesRestore.h"

#include "CasePackageFixture.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds small zip archives with Python and hands them to CaseFileArchive::restoreCaseFiles,
// comparing the user folder before and after. A data table supplies the archive entries, the files
// already present, whether the case folder is locked and the expected message; an empty message
// means that the restore must succeed. The valid case files come from one package made before the
// first test and shared by all rows. A separate test checks which entry paths count as case files
// at all.
const QString caseId = QStringLiteral("C-20261218-1");

// Entries "name=content": content "@file" takes the bytes of a valid case file
// made by the package script, "#N" N bytes of "{", "!file" that file with one
// byte changed; a name ending in "/" is a folder.
bool writeZip(const QString& path, const QString& sources, const QStringList& entries)
{
    // The split is at the first "=", so the content may itself hold that sign: "files/a.zip=x"
    // becomes ["files/a.zip", "x"].
    QJsonArray list;
    for (const QString& entry : entries)
        list.append(QJsonArray{entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1)});
    // The "!" form flips one bit of the byte 30 places before the end, so the size stays as it was
    // and the content no longer matches a recorded hash.
    const QString code =
        QStringLiteral("import json, sys, zipfile\n"
                       "entries = json.load(sys.stdin)\n"
                       "with zipfile.ZipFile(sys.argv[1], 'w') as z:\n"
                       "    for name, content in entries:\n"
                       "        if content.startswith('@') or content.startswith('!'):\n"
                       "            data = bytearray(open(sys.argv[2] + '/' + content[1:], 'rb').read())\n"
                       "            if content.startswith('!'):\n"
                       "                data[-30] ^= 1\n"
                       "        elif content.startswith('#'):\n"
                       "            data = b'{' * int(content[1:])\n"
                       "        else:\n"
                       "            data = content.encode()\n"
                       "        z.writestr(name, bytes(data))\n");
    QProcess process;
    // With -c, sys.argv[0] is "-c" itself, so the script finds path in argv[1] and sources in
    // argv[2].
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), code, path, sources});
    process.write(QJsonDocument(list).toJson());
    // json.load reads up to the end of its input; with the channel left open the script would wait
    // until the 60 second limit fails the call.
    process.closeWriteChannel();
    return process.waitForFinished(60000) && process.exitCode() == 0;
}

} // namespace

class TestCaseFilesRestore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void restore_data();
    void restore();
    void entriesCountingAsCaseFiles();

private:
    // Filled once in initTestCase; the rows read its source-files folder and write into a
    // temporary folder of their own.
    QTemporaryDir fixture;
};

void TestCaseFilesRestore::initTestCase()
{
    QVERIFY(CasePackageFixture::make(fixture.path(), caseId));
}

void TestCaseFilesRestore::restore_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("present"); // files already in the files folder
    QTest::addColumn<bool>("holdLock");
    QTest::addColumn<QString>("error"); // "%1" stands for the files folder

    const QStringList valid{QStringLiteral("files/notes.txt.zip=@notes.txt.zip"),
                            QStringLiteral("files/notes.txt-summary.json=@notes.txt-summary.json"),
                            QStringLiteral("files/notes.txt.bchain.json=@notes.txt.bchain.json")};
    // "files" is not the first folder of this path, so the entry is no case file: the restore
    // succeeds with nothing to do.
    QTest::newRow("no case files") << QStringList{QStringLiteral("other/files/a.zip=x")} << QStringList() << false
                                   << QString();
    QTest::newRow("restored beside what is there")
        << valid << QStringList{QStringLiteral("older.txt.zip")} << false << QString();
    // The summary that belongs to a.zip is a-summary.json, without the ".zip"; the one here
    // therefore leaves "a" incomplete.
    QTest::newRow("summary named after the package")
        << QStringList{QStringLiteral("files/a.zip=x"), QStringLiteral("files/a.zip-summary.json={}")} << QStringList()
        << false << "Case file package or summary is missing: a";
    // The unsafe path is also the row's name, so a failure shows which spelling got through.
    // "Files/x.zip" is refused too, not passed over as some other folder.
    for (const QString& unsafe :
         {QStringLiteral("files/sub/x.zip"), QStringLiteral("files/./x.zip"), QStringLiteral("files//x.zip"),
          QStringLiteral("files/../x.zip"), QStringLiteral("files/x:y.zip"), QStringLiteral("Files/x.zip")})
        QTest::newRow(qPrintable(unsafe)) << QStringList{unsafe + QStringLiteral("=x")} << QStringList() << false
                                          << QStringLiteral("Unsafe case files archive entry: ") + unsafe;
    // The two full names differ in more than letter case; what collides is the part before the
    // endings, "A" and "a".
    QTest::newRow("names differing in letter case")
        << QStringList{QStringLiteral("files/A.zip=x"), QStringLiteral("files/a-summary.json={}")} << QStringList()
        << false << "Case-insensitive case file name collision: files/a-summary.json";
    // 4 MiB is 4 * 1024 * 1024 = 4194304 bytes, so this summary is one byte over the limit.
    QTest::newRow("summary over 4 MiB") << QStringList{QStringLiteral("files/a.zip=x"),
                                                       QStringLiteral("files/a-summary.json=#4194305")}
                                        << QStringList() << false
                                        << "Case file summary is too large: files/a-summary.json";
    // The run of "{" is no valid JSON, so the complaint about its content, not its size, shows
    // that the limit itself is still accepted.
    QTest::newRow("summary of exactly 4 MiB is read")
        << QStringList{QStringLiteral("files/a.zip=x"), QStringLiteral("files/a-summary.json=#4194304")}
        << QStringList() << false << "Invalid case file summary: a";
    // The message names the path that the restore would write, not the present file's own
    // spelling.
    QTest::newRow("existing file in another letter case")
        << valid << QStringList{QStringLiteral("NOTES.TXT-summary.json")} << false
        << "Case file already exists (possibly from an earlier partial import). No files were overwritten. Preserve "
           "or move the existing file before retrying the import: %1/notes.txt-summary.json";
    QTest::newRow("package altered after sealing")
        << QStringList{QStringLiteral("files/notes.txt.zip=!notes.txt.zip"),
                       QStringLiteral("files/notes.txt-summary.json=@notes.txt-summary.json")}
        << QStringList() << false << "Case file archive hash does not match its summary: notes.txt";
    // "%2" stands for the case folder, which is what the lock is taken on.
    QTest::newRow("case files lock held")
        << valid << QStringList() << true << "Case files are busy in another operation: %2";
}

void TestCaseFilesRestore::restore()
{
    QFETCH(QStringList, entries);
    QFETCH(QStringList, present);
    QFETCH(bool, holdLock);
    QFETCH(QString, error);
    QTemporaryDir root;
    const QString caseFolder = root.path() + QStringLiteral("/user/") + caseId;
    const QString files = caseFolder + QStringLiteral("/files");
    // The files folder itself is made below, and just for rows with files already present, so the
    // other rows start without it.
    QVERIFY(QDir().mkpath(caseFolder));
    for (const QString& name : present) {
        QVERIFY(QDir().mkpath(files));
        QFile file(files + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    }
    const QString archive = root.path() + QStringLiteral("/case-archive.zip");
    QVERIFY(writeZip(archive, fixture.path() + QStringLiteral("/source-files"), entries));
    // Taken before the lock, and of the user folder alone: the archive lies beside that folder and
    // stays out of the comparison.
    const auto before = CasePackageFixture::snapshot(root.path() + QStringLiteral("/user"));
    std::unique_ptr<QLockFile> lock = holdLock ? CaseFolders::tryLock(caseFolder) : nullptr;
    QVERIFY(!holdLock || lock);

    Bit7zWrapper wrapper;
    // A leftover text shows that a successful restore clears the message, since the comparison
    // below then expects an empty one.
    QString message = QStringLiteral("stale");
    const bool restored = CaseFileArchive::restoreCaseFiles(&wrapper, archive, caseFolder, &message);
    // Released before the second snapshot, so that the test's own lock file does not count as a
    // change.
    lock.reset();
    QCOMPARE(message, QString(error).replace(QLatin1String("%1"), files).replace(QLatin1String("%2"), caseFolder));
    QCOMPARE(restored, error.isEmpty());
    auto after = CasePackageFixture::snapshot(root.path() + QStringLiteral("/user"));
    if (restored && entries == QStringList{QStringLiteral("other/files/a.zip=x")}) {
        QVERIFY(!QFileInfo::exists(files));
    } else if (restored) {
        // take() removes each restored file from the listing once its hash matches, so the final
        // comparison sees what remains. The row that gets here had a files folder from the start,
        // so the folder is no difference either.
        for (const QString& name : {QStringLiteral("notes.txt.zip"), QStringLiteral("notes.txt-summary.json"),
                                    QStringLiteral("notes.txt.bchain.json")}) {
            const QString key = caseId + QStringLiteral("/files/") + name;
            QCOMPARE(after.take(key),
                     CasePackageFixture::sha256(fixture.path() + QStringLiteral("/source-files/") + name));
        }
    }
    // Nothing else changed: no staging folder, no lock file, existing files kept.
    QCOMPARE(after, before);
}

void TestCaseFilesRestore::entriesCountingAsCaseFiles()
{
    // Detection is wider than what a restore accepts: "../files/a.zip" counts as a case file
    // although parent steps are refused there. Trailing spaces and dots count as well, since
    // Windows drops them from folder names.
    for (const QString& path :
         {QStringLiteral("files/a.zip"), QStringLiteral("./files/a.zip"), QStringLiteral("../files/a.zip"),
          QStringLiteral("C:files/a.zip"), QStringLiteral("\\files\\a.zip"), QStringLiteral("FILES /a.zip"),
          QStringLiteral("files./a.zip")})
        QVERIFY2(CaseFileArchive::isCaseFilesEntry(path), qPrintable(path));
    // A longer name that merely begins with "files" does not count, nor does "files" below another
    // folder.
    for (const QString& path :
         {QStringLiteral("other/files/a.zip"), QStringLiteral("filesx/a.zip"), QStringLiteral("..")})
        QVERIFY2(!CaseFileArchive::isCaseFilesEntry(path), qPrintable(path));
}

QTEST_GUILESS_MAIN(TestCaseFilesRestore)
#include "tst_case_files_restore.moc"

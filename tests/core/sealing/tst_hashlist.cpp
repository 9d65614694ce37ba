// The forensic hash list of a folder.

#include "core/archive/ArchiveRecoveryReport.h"
#include "core/sealing/AcquisitionHashList.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/core/records/DigestTools.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using ArchiveTest::writeFile;

namespace {

// The rows of a list file without their line ends; a file holding just the header gives one row.
// When the last line feed is missing, the result is a single marker row, so a truncated list fails
// the caller's comparison of content or count instead of passing as complete.
QStringList lines(const QString& path)
{
    QString text = QString::fromUtf8(ArchiveTest::readFile(path));
    if (!text.endsWith(QLatin1Char('\n')))
        return {QStringLiteral("<no final line feed>")};
    // Without this the split would add an empty last row, and every row count below would be one
    // too high.
    text.chop(1);
    return text.split(QLatin1Char('\n'));
}

// md5sum and sha256sum mark a name with special characters by a leading backslash.
QString toolHash(QString digest)
{
    if (digest.startsWith(QLatin1Char('\\')))
        digest.remove(0, 1);
    return digest;
}

} // namespace

// The slots that touch files build their own temporary folder, so no test depends on another and
// each can run alone. Expected digests come from DigestTools and not from the class under test, so
// an error in its hashing cannot confirm itself.
class TestHashList : public QObject
{
    Q_OBJECT

private slots:
    void linesMatchTheStandardTools()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("A-20240501-093000125UTC"));
        QVERIFY(writeFile(folder + "/a.txt", "alpha"));
        QVERIFY(writeFile(folder + "/empty.bin", QByteArray()));
        // 3 << 20 is 3,145,728 bytes, so at least one file is far larger than the short texts
        // around it.
        QVERIFY(writeFile(folder + "/sub/b.bin", ArchiveTest::randomBytes(3 << 20, 7)));
        // This file is absent from the expected names while temp/other/kept.txt is present: the
        // exclusion covers temp/domain, not the whole of temp.
        QVERIFY(writeFile(folder + "/temp/domain/cache.bin", "cache"));
        QVERIFY(writeFile(folder + "/temp/other/kept.txt", "kept"));
        // Written raw, this name would break the table: the line feed would end the row after
        // "/forged", tab, "name", leaving a row of two fields instead of eight.
        QVERIFY(writeFile(folder + "/forged\tname\n/x\tline\r.txt", "forged"));
        QVERIFY(writeFile(folder + "/acquisition-packaging-errors.json", "{}"));
        // The link is missing from the expected names although its target a.txt is listed, so
        // links get no row of their own.
        QVERIFY(QFile::link(folder + "/a.txt", folder + "/link.txt"));
        // The output path is already taken. The call has to replace the old content, and the list
        // must not appear as a row in itself.
        const QString list = folder + "/A-20240501-093000125UTC-hashlist.txt";
        QVERIFY(writeFile(list, "stale list"));

        QVERIFY(AcquisitionHashList::CreateHashList(list, true, {}));
        const QStringList rows = lines(list);
        QCOMPARE(rows.value(0), QStringLiteral("Full Path & Filename\tCreated Time UTC\tLast Modified Time UTC\t"
                                               "File Size Bytes\tAcquisition Hash Timestamp UTC\tSHA2-256 At The "
                                               "Time Of Acquisition (from DB)\tSHA3-256 At The Time Of Acquisition "
                                               "(from DB)\tMD5 At The Time Of Acquisition (from DB)"));
        QStringList names;
        for (const QString& row : rows.mid(1)) {
            const QStringList fields = row.split(QLatin1Char('\t'));
            QCOMPARE(fields.size(), 8);
            names << fields.at(0);
        }
        // Folders first, each level sorted by name; control characters escaped.
        QCOMPARE(names, QStringList({"/forged\\tname\\n/x\\tline\\r.txt", "/sub/b.bin", "/temp/other/kept.txt",
                                     "/a.txt", "/acquisition-packaging-errors.json", "/empty.bin"}));

        // The same files in the same order as the expected names, but with the real characters
        // that are on disk. Row i + 1 therefore belongs to files.at(i), the header being row 0.
        const QStringList files{folder + "/forged\tname\n/x\tline\r.txt",
                                folder + "/sub/b.bin",
                                folder + "/temp/other/kept.txt",
                                folder + "/a.txt",
                                folder + "/acquisition-packaging-errors.json",
                                folder + "/empty.bin"};
        for (int i = 0; i < files.size(); ++i) {
            const QStringList fields = rows.at(i + 1).split(QLatin1Char('\t'));
            const QFileInfo info(files.at(i));
            QCOMPARE(fields.at(3), QString::number(info.size()));
            QCOMPARE(fields.at(2), info.lastModified().toUTC().toString("yyyy-MM-dd HH:mm:ss.zzz"));
            // The time of hashing cannot be predicted, so only its format is checked.
            QVERIFY(QDateTime::fromString(fields.at(4), "yyyy-MM-dd HH:mm:ss.zzz").isValid());
            QCOMPARE(fields.at(5), toolHash(DigestTools::sha256sum(files.at(i))));
            QCOMPARE(fields.at(6), DigestTools::sha3sum(files.at(i)));
            QCOMPARE(fields.at(7), toolHash(DigestTools::md5sum(files.at(i))));
        }
    }

    void progressAndFlatListing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("one"), "1"));
        QVERIFY(writeFile(dir.filePath("two"), "2"));
        QVERIFY(writeFile(dir.filePath("three"), "3"));
        QVERIFY(writeFile(dir.filePath("sub/deep"), "4"));
        QList<int> progress;
        // With false as the second argument sub/deep is neither listed nor counted. Progress is
        // reported before each file as done * 100 / total in whole numbers: 0 * 100 / 3 = 0, 100 /
        // 3 = 33, 200 / 3 = 66. The value 100 is not sent, so a caller must take the return as the
        // end.
        QVERIFY(AcquisitionHashList::CreateHashList(dir.filePath("C-hashlist.txt"), false,
                                                    [&](int value) { progress << value; }));
        QCOMPARE(progress, QList<int>({0, 33, 66}));
        QCOMPARE(lines(dir.filePath("C-hashlist.txt")).size(), 4);

        QTemporaryDir empty;
        progress.clear();
        // With no file to hash the callback is not called at all, yet a list with just its header
        // is still written.
        QVERIFY(
            AcquisitionHashList::CreateHashList(empty.filePath("h.txt"), true, [&](int value) { progress << value; }));
        QVERIFY(progress.isEmpty());
        QCOMPARE(lines(empty.filePath("h.txt")).size(), 1);
    }

    // The folder's path is removed only where a line starts with it.
    void folderPrefixOnlyAtTheStart()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("F");
        // If the folder is /tmp/t/F, the file lies at /tmp/t/F/tmp/t/F/x.txt. Removing the leading
        // path once leaves /tmp/t/F/x.txt, which is the expected name; replacing every occurrence
        // would leave /x.txt.
        QVERIFY(writeFile(folder + folder + "/x.txt", "nested"));
        QVERIFY(AcquisitionHashList::CreateHashList(folder + "/list.txt", true, {}));
        QCOMPARE(lines(folder + "/list.txt").value(1).section('\t', 0, 0), folder + "/x.txt");
    }

    void unreadableFileIsListedAndReported()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("ok.txt"), "ok"));
        QVERIFY(writeFile(dir.filePath("locked.txt"), "locked"));
        QVERIFY(writeFile(dir.filePath(ArchiveRecoveryReport::FileName), "{}"));
        QVERIFY(QFile::setPermissions(dir.filePath("locked.txt"), {}));
        ArchiveRecoveryReport report;
        report.root = dir.path();
        {
            ArchiveTest::UnreadableScope unreadable;
            // Permission bits alone do not stop a privileged user from reading, so this confirms
            // that the file really cannot be opened. Otherwise the test would not reach the
            // failure it is about.
            QVERIFY(!ArchiveTest::canOpen(dir.filePath("locked.txt")));
            // One unreadable file does not fail the call: the result is true, and the problem
            // shows in the row and in the report.
            QVERIFY(AcquisitionHashList::TryCreateHashList(dir.filePath("list.txt"), true, {}, &report));
        }
        const QStringList rows = lines(dir.filePath("list.txt"));
        QCOMPARE(rows.size(), 3); // the report copy is not listed
        const QStringList locked = rows.at(1).split('\t');
        QCOMPARE(locked.at(0), QStringLiteral("/locked.txt"));
        // The size is known without opening the file: "locked" has 6 bytes. The three digest
        // fields stay empty but present, so the row keeps its eight fields.
        QCOMPARE(locked.at(3), QStringLiteral("6"));
        QCOMPARE(locked.mid(5), QStringList({"", "", ""}));
        QCOMPARE(report.issues.size(), 1);
        const QJsonObject issue = report.issues.at(0).toObject();
        QCOMPARE(issue.value("stage").toString(), QStringLiteral("hashing"));
        QCOMPARE(issue.value("action").toString(), QStringLiteral("hash-unavailable"));
        QCOMPARE(issue.value("sourcePath").toString(), dir.filePath("locked.txt"));
    }

    // Only the exact files of the list and the report are left out; names that
    // would end a line for some reader are escaped, and every name reads back.
    void exactExclusionsAndEscapedNamesReadBack()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("A-20240501-093000125UTC"));
        const QString list = folder + "/A-20240501-093000125UTC-hashlist.txt";
        const QStringList listed{"/A-20240501-093000125UTC-HASHLIST.TXT",
                                 "/ACQUISITION-PACKAGING-ERRORS.JSON",
                                 "/line" + QString(QChar(0x2028)) + "para" + QString(QChar(0x2029)) + "next" +
                                     QString(QChar(0x0085)) + ".txt",
                                 "/not\\x41\\u2028escaped.txt",
                                 "/sub/A-20240501-093000125UTC-hashlist.txt",
                                 "/sub/acquisition-packaging-errors.json"};
        // Each file holds its own name, so all digests differ and a digest put on the wrong row is
        // noticed below.
        for (const QString& name : listed)
            QVERIFY(writeFile(folder + name, name.toUtf8()));
        QVERIFY(writeFile(folder + "/acquisition-packaging-errors.json", "{}"));
        // A temporary file left by an interrupted run for this same list. It must not get a row,
        // and it is gone after the call.
        QVERIFY(writeFile(list + ".creating-0b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d", "interrupted"));
        ArchiveRecoveryReport report;
        QVERIFY(AcquisitionHashList::TryCreateHashList(list, true, {}, &report));

        const QByteArray text = ArchiveTest::readFile(list);
        QVERIFY(text.contains("/line\\u2028para\\u2029next\\u0085.txt\t"));
        QVERIFY(!text.contains(QString(QChar(0x2028)).toUtf8()) && !text.contains(QString(QChar(0x85)).toUtf8()));
        QList<AcquisitionHashList::Line> lines;
        QVERIFY(AcquisitionHashList::parse(text, &lines));
        QStringList names;
        // The parsed name is the unescaped one, so appended to the folder it opens the real file.
        for (const auto& line : lines) {
            names << line.name;
            QCOMPARE(line.sha256, toolHash(DigestTools::sha256sum(folder + line.name)));
        }
        QStringList expected = listed;
        expected.sort();
        names.sort();
        QCOMPARE(names, expected);
        QVERIFY(!QFileInfo::exists(list + ".creating-0b7a4d55-8d2e-4d0c-9c8e-3d6f0a1b2c3d"));
    }

    // The rows from the third on start with a correct header and spoil one thing in the line after
    // it. A full line has seven tabs for eight fields; the "seven fields" row has six.
    void parseRefusesMalformedLists_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray header = AcquisitionHashList::Header.toUtf8() + "\n";
        const QByteArray hash(64, 'a');
        QTest::newRow("no header") << QByteArray("/a\t\t\t1\t\t\t\t\n");
        QTest::newRow("no final line feed") << header.chopped(1);
        QTest::newRow("seven fields") << header + "/a\t\t\t1\t\t" + hash + "\t\n";
        QTest::newRow("unknown escape") << header + "/a\\q\t\t\t1\t\t" + hash + "\t\t\n";
        QTest::newRow("short escape") << header + "/a\\x4\t\t\t1\t\t" + hash + "\t\t\n";
        QTest::newRow("relative name") << header + "a\t\t\t1\t\t" + hash + "\t\t\n";
        QTest::newRow("size not a number") << header + "/a\t\t\tone\t\t" + hash + "\t\t\n";
        QTest::newRow("hash not hexadecimal") << header + "/a\t\t\t1\t\t" + QByteArray(64, 'g') + "\t\t\n";
    }

    void parseRefusesMalformedLists()
    {
        QFETCH(QByteArray, text);
        QList<AcquisitionHashList::Line> lines;
        QVERIFY(!AcquisitionHashList::parse(text, &lines));
    }

    // A folder packed already keeps the list of record that is inside its archive.
    void packedFolderIsNotListedAgain()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("A-20240501-093000125UTC");
        const QString list = folder + "/A-20240501-093000125UTC-hashlist.txt";
        QVERIFY(writeFile(list, "list of record"));
        // The archive stands beside the folder under the folder's name plus "-archive.zip". With
        // it there the call succeeds without touching the list, whereas the first test has no
        // archive and its stale list is replaced.
        QVERIFY(writeFile(folder + "-archive.zip", "archive"));
        QVERIFY(AcquisitionHashList::CreateHashList(list, true, {}));
        QCOMPARE(ArchiveTest::readFile(list), QByteArray("list of record"));
    }

    void unwritableOutputLeavesNothing()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a"), "a"));
        // The parent folder of the output is not created on demand; the call fails instead.
        QVERIFY(!AcquisitionHashList::CreateHashList(dir.filePath("missing/list.txt"), true, {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }
};

QTEST_GUILESS_MAIN(TestHashList)
#include "tst_hashlist.moc"

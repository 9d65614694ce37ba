// The integrity check against packages made by independent tools: path rules,
// hash lists, vetted extraction and whole runs over sealed cases.

#include "IntegrityFixture.h"

#include "core/integrity/IntegrityArchiveAccess.h"
#include "core/integrity/IntegrityCheck.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace IntegrityCheck;

namespace {

// Makes a fresh flag for each call, so a cancelled run cannot reach into the next one. The flag is
// shared: a test that wants to cancel keeps its own pointer and sets the value through it while
// the check, holding the other pointer, is still running. Tests that never cancel pass newFlag()
// inline.
CancelFlag newFlag()
{
    return std::make_shared<std::atomic_bool>(false);
}

// Keeps the order and the duplicates of the issues, so a comparison with a list of codes also
// tests how often and in what sequence they were added. A file whose three digests all differ
// therefore shows as three hash-mismatch entries. It sees the kept issues only, which a record
// caps; issueCount goes on counting.
QStringList codesOf(const Record& record)
{
    QStringList codes;
    for (const Issue& issue : record.issues)
        codes.append(issue.code);
    return codes;
}

// Creates the parent folders first, so a test can name a nested path such as sub/b.txt in an empty
// root. The result of mkpath is not looked at because the open fails anyway when the folder is not
// there. An existing file is truncated, which lets a test restore a file that it changed; writing
// no bytes succeeds with 0 == 0.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lower-case hex, two characters a byte: 32 for MD5, 64 for the two others used here. Tests that
// need the upper-case form convert the result themselves.
QString hexOf(const QByteArray& bytes, QCryptographicHash::Algorithm algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, algorithm).toHex());
}

// The columns are separated by tabs and stand in the order in which listLine writes its fields.
// Several tests derive a faulty or shorter header by replacing part of this text, so a change of
// the wording must be carried into their replace calls, which would otherwise silently change
// nothing.
const QString listHeader = QStringLiteral(
    "Full Path & Filename\tCreated Time UTC\tFile Size Bytes\tSHA2-256 At The Time Of Acquisition (from DB)\t"
    "SHA3-256 At The Time Of Acquisition (from DB)\tMD5 At The Time Of Acquisition (from DB)");

// One line of a hash list with the header above.
QString listLine(const QString& path, const QByteArray& content)
{
    // For a.txt with "alpha\n" the third field is 6, and tests look for that field as "\t6\t" to
    // falsify it. The path is put in before the other values, so it must not hold a percent sign
    // followed by a digit: a later arg call would take it for its own marker. The three digests go
    // in together, in the order SHA2-256, SHA3-256, MD5 of the header.
    return QStringLiteral("%1\t2024-01-01\t%2\t%3\t%4\t%5")
        .arg(path)
        .arg(content.size())
        .arg(hexOf(content, QCryptographicHash::Sha256), hexOf(content, QCryptographicHash::Sha3_256),
             hexOf(content, QCryptographicHash::Md5));
}

// What a record's reporter was told in one call, without the record's name and the list of values.
// It lets a test look at reports that never become issues, such as the "hashes" report of a file
// that matched.
struct Reported
{
    QString item;
    Status status;
    QString code;
    QString detail;
};

} // namespace

// Qt Test runs initTestCase first and pairs each slot with its _data slot by name. The sealed case
// made there is costly, since outside tools build it, so the tests share it for reading; one that
// has to change a package works on a copy or seals a case of its own in its own temporary folder.
// Steps are tested alone through Steps:: functions, whole runs through runCheck.
class TestIntegrityCheck : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void safeRelativePathRules_data();
    void safeRelativePathRules();
    void recordKeepsFirstIssuesAndWorstStatus();
    void hashListFindings_data();
    void hashListFindings();
    void listedNamesAreReadAsTheirWriterWroteThem_data();
    void listedNamesAreReadAsTheirWriterWroteThem();
    void prefixedListFindsFlatEntriesThroughTheIndex();
    void fileChangedOrCancelledWhileHashed();
    void unsafeArchivesAreRefusedBeforeWriting_data();
    void unsafeArchivesAreRefusedBeforeWriting();
    void archiveFailuresAreClassified();
    void extractionStopsWhenSpaceIsShortOrCancelled();
    void sealedCaseVerifies();
    void chainOfCustodyAgainstThePackage_data();
    void chainOfCustodyAgainstThePackage();
    void alteredEvidenceIsNamed();
    void casePackagePassword();
    void truncatedPackageIsAltered();
    void cancellationStopsBetweenPackages();
    void unsafeWorkRootIsAWriteError();
    void summaryTimestampFindings();
    void summaryRecordsEveryFile_data();
    void summaryRecordsEveryFile();
    void sealedPackageDigestIsCompared();
    void copyOfASealedFileIsComparedWithIt_data();
    void copyOfASealedFileIsComparedWithIt();
    void workFolderGoesAtAnyDepthAndNeverThroughALink();
    void tooDeepPackageLeavesNoWorkFolder();

private:
    // One closed case of three acquisitions that the tests only read.
    QTemporaryDir m_root;
    // Its paths point into m_root, so they hold as long as this object does. Altering a file below
    // it would break later tests in ways that depend on their order.
    IntegrityFixture::SealedCase m_sealed;
};

void TestIntegrityCheck::initTestCase()
{
    // A failure here, for instance because one of the outside tools is not installed, makes Qt
    // Test skip the test functions instead of failing each with a misleading finding. No password
    // and no tampering are passed, so the packages are as the sealing left them.
    QVERIFY(IntegrityFixture::makeSealedCase(m_root.path(), QStringLiteral("C-1"), {"A-1", "A-2", "A-3"}, &m_sealed));
}

// The rules are those of Windows names as well as of path escapes, whatever system the test runs
// on: an archive entry accepted here has to name the same file everywhere. The rows marked true
// guard against rules that are too wide.
void TestIntegrityCheck::safeRelativePathRules_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("safe");
    QTest::newRow("plain") << "a/b.txt" << true;
    QTest::newRow("backslash separators") << "a\\b.txt" << true;
    // Device names count only as a whole: CONX merely begins with one. The next two rows hold the
    // range of the numbered devices, where 0 is not included.
    QTest::newRow("device name with a letter") << "CONX/file" << true;
    QTest::newRow("COM0 is no device") << "COM0.txt" << true;
    QTest::newRow("LPT0 is no device") << "lpt0" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("dot dot") << "a/../b" << false;
    QTest::newRow("dot") << "./a" << false;
    QTest::newRow("empty part") << "a//b" << false;
    QTest::newRow("trailing slash") << "a/" << false;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("drive") << "C:/x" << false;
    QTest::newRow("device alone") << "nul" << false;
    // The extension and the letter case do not matter: Com1.txt in a folder still names the
    // device, just as nul alone does.
    QTest::newRow("device with extension") << "dir/Com1.txt" << false;
    QTest::newRow("ends with space") << "a /b" << false;
    QTest::newRow("ends with dot") << "a./b" << false;
    QTest::newRow("control character") << "a\tb" << false;
    // U+F05C is 0xF000 plus 0x5C, the code of the backslash. Some systems put characters that a
    // file name may not hold into this range, so it is refused and not taken for an ordinary
    // letter.
    QTest::newRow("private use backslash") << QStringLiteral("a") + QChar(0xF05C) << false;
    // Characters that Windows does not allow in file names, each placed between two letters so
    // that no other rule, such as the one on endings, can be the reason for the refusal.
    for (const char* c : {"<", ">", "\"", "|", "?", "*"})
        QTest::newRow(qPrintable(QStringLiteral("character %1").arg(QLatin1String(c))))
            << QStringLiteral("a%1b").arg(QLatin1String(c)) << false;
}

void TestIntegrityCheck::safeRelativePathRules()
{
    QFETCH(QString, path);
    QFETCH(bool, safe);
    QCOMPARE(safeRelativePath(path), safe);
}

// Holds the limit on kept issues apart from the counting and reporting: a package with very many
// faults must not fill memory or the report, yet its count and status have to stay true.
void TestIntegrityCheck::recordKeepsFirstIssuesAndWorstStatus()
{
    Record record;
    record.name = QStringLiteral("A-1");
    int reported = 0;
    // A comparison that fails inside this callback leaves only the callback, but Qt Test still
    // records the failure for the running test.
    record.reporter = [&](const QString& name, const QString&, Status, const QString&, const QString&,
                          const QStringList&) {
        QCOMPARE(name, QStringLiteral("A-1"));
        ++reported;
    };
    record.add(Status::Altered, QStringLiteral("hash-mismatch"), QStringLiteral("first"));
    // One issue before the loop and 249 in it make 250. The first 200 are kept, so the issue at
    // the front is still "first", and the 50 later ones only count. The later Incomplete ones do
    // not lower the status from Altered, which was set by the very first call.
    for (int i = 1; i < 250; ++i)
        record.add(Status::Incomplete, QStringLiteral("read-error"), QStringLiteral("f%1").arg(i));
    QCOMPARE(record.issues.size(), 200);
    QCOMPARE(record.issueCount, 250);
    QCOMPARE(reported, 250);
    QCOMPARE(record.status, Status::Altered);
    QCOMPARE(record.issues.first().path, QStringLiteral("first"));
}

// The rows are lists over the same two files that hashListFindings writes: a.txt with "alpha\n", 6
// bytes, and sub/b.txt with "beta\n". A row gives the header, the lines, the codes in the order in
// which they must come, the final status and the number of files counted as checked.
void TestIntegrityCheck::hashListFindings_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("checked");
    const QByteArray a("alpha\n");
    const QByteArray b("beta\n");
    // Two lines in one string, which the test joins to any others with a line break. The first
    // path has a leading slash and the second has none, so a list that mixes both forms has to
    // match.
    const QString both =
        listLine(QStringLiteral("/a.txt"), a) + QLatin1Char('\n') + listLine(QStringLiteral("sub/b.txt"), b);
    QTest::newRow("all match, one leading slash")
        << listHeader << QStringList{both} << QStringList{} << int(Status::Verified) << 2;
    QString shortHeader = listHeader;
    shortHeader.replace(QStringLiteral("Full Path & Filename"), QStringLiteral("Path & Filename"));
    QTest::newRow("short path header") << shortHeader << QStringList{both} << QStringList{} << int(Status::Verified)
                                       << 2;
    // With a column name given twice it is not clear which value counts, so the whole list is
    // refused: nothing is checked, and no file is called unrecorded on the strength of a list that
    // could not be read.
    QTest::newRow("two size columns") << listHeader + QStringLiteral("\tFile Size Bytes") << QStringList{both}
                                      << QStringList{"invalid-manifest"} << int(Status::Incomplete) << 0;
    QString noMd5 = listHeader;
    // Renames the MD5 column so that no column of that name is left, while the lines keep their
    // six fields. A header without one of the digests is refused like one with a doubled column.
    noMd5.replace(QStringLiteral("MD5 At"), QStringLiteral("MD4 At"));
    QTest::newRow("digest column missing")
        << noMd5 << QStringList{both} << QStringList{"invalid-manifest"} << int(Status::Incomplete) << 0;
    QString shortLine = listLine(QStringLiteral("a.txt"), a);
    // Cuts from the last tab to the end, that is the tab and the 32 digits of the MD5, 33
    // characters, leaving five fields for six columns. The line is invalid and records nothing, so
    // a.txt also turns up as unrecorded, which raises the status to Altered; the line of b.txt is
    // still checked, hence 1.
    shortLine.chop(shortLine.size() - shortLine.lastIndexOf(QLatin1Char('\t')));
    QTest::newRow("column missing, other lines checked")
        << listHeader << QStringList{shortLine, listLine(QStringLiteral("sub/b.txt"), b)}
        << QStringList{"invalid-manifest", "unrecorded-file"} << int(Status::Altered) << 1;
    // One leading slash is dropped, a second one is not: what remains is "/a.txt", an absolute
    // path. The line is refused and a.txt is left without a record.
    QTest::newRow("double slash is unsafe")
        << listHeader << QStringList{listLine(QStringLiteral("//a.txt"), a), listLine(QStringLiteral("sub/b.txt"), b)}
        << QStringList{"invalid-manifest", "unrecorded-file"} << int(Status::Altered) << 1;
    // The names are compared without regard to letter case, so A.TXT repeats a.txt and is refused.
    // The entries listed first keep their validity: both files are checked, and the count stays at
    // 2.
    QTest::newRow("listed twice in another letter case")
        << listHeader << QStringList{both, listLine(QStringLiteral("A.TXT"), a)} << QStringList{"invalid-manifest"}
        << int(Status::Altered) << 2;
    QString negative = listLine(QStringLiteral("a.txt"), a);
    // The size field is the only "6" between two tabs, so the digests stay as they are. The line
    // still names its file, which is why a.txt is not reported as unrecorded, but without a usable
    // size it is not compared, and only b.txt counts.
    negative.replace(QStringLiteral("\t6\t"), QStringLiteral("\t-6\t"));
    QTest::newRow("negative size: neither compared nor unrecorded")
        << listHeader << QStringList{negative, listLine(QStringLiteral("sub/b.txt"), b)}
        << QStringList{"invalid-manifest"} << int(Status::Incomplete) << 1;
    QString placeholder = listLine(QStringLiteral("a.txt"), a);
    // One digest is no digest at all. The two others still hold and are compared, so the file
    // counts as checked; what is missing makes the result Incomplete, not Altered.
    placeholder.replace(hexOf(a, QCryptographicHash::Sha3_256), QStringLiteral("unreadable"));
    QTest::newRow("placeholder digest") << listHeader
                                        << QStringList{placeholder, listLine(QStringLiteral("sub/b.txt"), b)}
                                        << QStringList{"missing-hash"} << int(Status::Incomplete) << 2;
    QString upper = listLine(QStringLiteral("a.txt"), a);
    upper.replace(hexOf(a, QCryptographicHash::Sha256), hexOf(a, QCryptographicHash::Sha256).toUpper());
    QTest::newRow("upper-case digest matches")
        << listHeader << QStringList{upper, listLine(QStringLiteral("sub/b.txt"), b)} << QStringList{}
        << int(Status::Verified) << 2;
    QString wrongSize = listLine(QStringLiteral("a.txt"), a);
    // Records 7 bytes for a file of 6. The digests are compared all the same and match, so the
    // size is the single finding and the file counts as checked.
    wrongSize.replace(QStringLiteral("\t6\t"), QStringLiteral("\t7\t"));
    QTest::newRow("size differs, digests match")
        << listHeader << QStringList{wrongSize, listLine(QStringLiteral("sub/b.txt"), b)}
        << QStringList{"size-mismatch"} << int(Status::Altered) << 2;
    QTest::newRow("listed file missing") << listHeader << QStringList{both, listLine(QStringLiteral("gone.txt"), a)}
                                         << QStringList{"missing-file"} << int(Status::Altered) << 2;
    // "alphA\n" has the 6 bytes of "alpha\n", so the size agrees and each of the three digests
    // differs. That gives three codes for one file.
    QTest::newRow("content differs") << listHeader
                                     << QStringList{listLine(QStringLiteral("a.txt"), QByteArray("alphA\n")),
                                                    listLine(QStringLiteral("sub/b.txt"), b)}
                                     << QStringList{"hash-mismatch", "hash-mismatch", "hash-mismatch"}
                                     << int(Status::Altered) << 2;
}

// Lays out the same folder for every row and runs the check of one list over it. Status is carried
// as an int in the rows and converted back here by a cast on the record's side.
void TestIntegrityCheck::hashListFindings()
{
    QFETCH(QString, header);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, codes);
    QFETCH(int, status);
    QFETCH(int, checked);
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath(QStringLiteral("a.txt")), "alpha\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("sub/b.txt")), "beta\n"));
    // No row lists this file, and the row where all matches expects no finding, so it must be
    // exempt from the search for unrecorded files, as the list itself must be.
    QVERIFY(writeFile(root.filePath(QStringLiteral("acquisition-packaging-errors.json")), "{}"));
    // The last line ends with a carriage return and an empty line follows. The reader has to strip
    // the one, or it would become part of the last MD5, and pass over the other.
    QVERIFY(
        writeFile(root.filePath(QStringLiteral("A-1-hashlist.txt")),
                  (header + QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QStringLiteral("\r\n\n")).toUtf8()));
    Record record;
    // With these two flags, true and then false, a file that the list does not name is reported as
    // unrecorded. The test of the prefixed list passes the opposite pair, and there a second file
    // outside the list brings no such code.
    verifyHashList(root.path(), QStringLiteral("A-1-hashlist.txt"), true, false, record, newFlag(), {}, {});
    QCOMPARE(codesOf(record), codes);
    QCOMPARE(int(record.status), status);
    QCOMPARE(record.checkedFiles, qint64(checked));
}

// A backslash in a listed name can be an escape or a separator, and these rows hold which reading
// wins. The listed names are raw strings: what stands between the parentheses is what stands in
// the list, so two backslashes there are two in the file.
void TestIntegrityCheck::listedNamesAreReadAsTheirWriterWroteThem_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("listed");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("recorded");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("status");
    const QByteArray odd("odd\n");
    QString evidenceHeader = listHeader;
    evidenceHeader.replace(QStringLiteral("Full Path & Filename"), QStringLiteral("Path & Filename"));
    // The acquisition and case lists escape their names; the file lies where the
    // extraction lays out the entry of that name.
    QTest::newRow("escaped backslash") << listHeader << R"(/temp\\domain)"
                                       << "temp/domain" << odd << QStringList{} << int(Status::Verified);
    // The list holds the six characters of the escape, the folder a file whose name contains the
    // one character U+2028. Decoding has to come before the lookup, or the file would be both
    // missing and unrecorded.
    QTest::newRow("escaped line separator")
        << listHeader << R"(/line\u2028break.txt)" << QStringLiteral("line%1break.txt").arg(QChar(0x2028)) << odd
        << QStringList{} << int(Status::Verified);
    QTest::newRow("escaped delete") << listHeader << R"(/del\x7f.txt)" << QStringLiteral("del%1.txt").arg(QChar(0x7f))
                                    << odd << QStringList{} << int(Status::Verified);
    // A field that no escape explains, and an evidence list's names, are read with
    // backslashes as separators.
    QTest::newRow("list from elsewhere") << listHeader << R"(/Evidences\E-1\page.png)"
                                         << "Evidences/E-1/page.png" << odd << QStringList{} << int(Status::Verified);
    // Here "\t" would be a valid escape for a tab. The shorter column title marks the list as one
    // whose names are not escaped, so the same two characters are a separator and the letter t.
    QTest::newRow("evidence list") << evidenceHeader << R"(sub\test.png)"
                                   << "sub/test.png" << odd << QStringList{} << int(Status::Verified);
    QTest::newRow("escaped name, content altered")
        << listHeader << R"(/temp\\domain)"
        << "temp/domain" << QByteArray("odD\n") << QStringList{"hash-mismatch", "hash-mismatch", "hash-mismatch"}
        << int(Status::Altered);
    // The name decodes properly, but the file it leads to, temp/domaim, does not exist. One slip
    // in a name thus gives two findings, one for the entry and one for the file that nothing
    // names.
    QTest::newRow("escaped name, renamed")
        << listHeader << R"(/temp\\domaim)"
        << "temp/domain" << odd << QStringList{"missing-file", "unrecorded-file"} << int(Status::Altered);
}

// The file on disk always holds "odd\n"; a row changes what the list says of it through the
// recorded content. The list has one line, so the count of checked files is 1, or 0 where that
// line's file was not found.
void TestIntegrityCheck::listedNamesAreReadAsTheirWriterWroteThem()
{
    QFETCH(QString, header);
    QFETCH(QString, listed);
    QFETCH(QString, file);
    QFETCH(QByteArray, recorded);
    QFETCH(QStringList, codes);
    QFETCH(int, status);
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath(file), "odd\n"));
    QVERIFY(writeFile(root.filePath(QStringLiteral("A-1-hashlist.txt")),
                      (header + QLatin1Char('\n') + listLine(listed, recorded) + QLatin1Char('\n')).toUtf8()));
    Record record;
    verifyHashList(root.path(), QStringLiteral("A-1-hashlist.txt"), true, false, record, newFlag(), {}, {});
    QCOMPARE(codesOf(record), codes);
    QCOMPARE(int(record.status), status);
    QCOMPARE(record.checkedFiles, qint64(codes.contains(QStringLiteral("missing-file")) ? 0 : 1));
}

// The list gives /E-1/shot.png, but the root has no folder E-1 and the file lies two folders deep.
// The entry is found by its file name alone, which works only as long as one file bears that name.
void TestIntegrityCheck::prefixedListFindsFlatEntriesThroughTheIndex()
{
    QTemporaryDir root;
    const QByteArray shot("shot\n");
    QVERIFY(writeFile(root.filePath(QStringLiteral("deep/inside/shot.png")), shot));
    const QString list =
        listHeader + QLatin1Char('\n') + listLine(QStringLiteral("/E-1/shot.png"), shot) + QLatin1Char('\n');
    QVERIFY(writeFile(root.filePath(QStringLiteral("E-1-hashlist.txt")), list.toUtf8()));
    QList<Reported> reports;
    Record record;
    record.name = QStringLiteral("A-1");
    record.reporter = [&](const QString&, const QString& item, Status status, const QString& code,
                          const QString& detail, const QStringList&) {
        reports.append({item, status, code, detail});
    };
    verifyHashList(root.path(), QStringLiteral("E-1-hashlist.txt"), false, true, record, newFlag(), {}, {});
    QCOMPARE(codesOf(record), QStringList());
    QCOMPARE(record.checkedFiles, 1);
    // A file that matched brings no issue, only a report. Its item joins the prefix E-1 to the
    // place where the file was really found, not to the path that the list gave.
    QCOMPARE(reports.last().code, QStringLiteral("hashes"));
    QCOMPARE(reports.last().item, QStringLiteral("E-1/deep/inside/shot.png"));

    // A second file of that name, in another letter case, makes the entry ambiguous.
    QVERIFY(writeFile(root.filePath(QStringLiteral("other/SHOT.png")), shot));
    // A second record, because checkedFiles and the issues add up within one. Neither file is
    // hashed once the name is ambiguous: taking one of two by chance could confirm the wrong file,
    // though here their contents are the same.
    Record twice;
    verifyHashList(root.path(), QStringLiteral("E-1-hashlist.txt"), false, true, twice, newFlag(), {}, {});
    QCOMPARE(codesOf(twice), QStringList{QStringLiteral("invalid-manifest")});
    QCOMPARE(twice.status, Status::Incomplete);
    QCOMPARE(twice.checkedFiles, 0);
}

// Three runs of the same comparison: a file that grows meanwhile, a run cancelled meanwhile, and a
// file without any content. The progress callback serves as the moment in the middle of hashing,
// so no second thread is needed.
void TestIntegrityCheck::fileChangedOrCancelledWhileHashed()
{
    QTemporaryDir root;
    const QString path = root.filePath(QStringLiteral("big.bin"));
    // Large enough to be read in several chunks. With a first chunk of 1 MiB the progress is
    // 1048576 * 100 / 3145733, which is 33 when cut to a whole number; the check of the first
    // percentage below depends on this size.
    const QByteArray content(3 * 1024 * 1024 + 5, 'x');
    QVERIFY(writeFile(path, content));
    const QMap<QString, QString> digests{{Md5Key, hexOf(content, QCryptographicHash::Md5)},
                                         {Sha2Key, hexOf(content, QCryptographicHash::Sha256)},
                                         {Sha3Key, hexOf(content, QCryptographicHash::Sha3_256)}};

    // The file grows after its first chunk was hashed.
    Record grown;
    QList<int> percents;
    Steps::compareFile(
        path, content.size(), digests, grown, newFlag(),
        [&](const QString&, const QString&, int percent) {
            // Only the first call appends, so the file changes once. The QFile goes out of scope
            // at the end of the block and writes its bytes out then, before the hashing continues.
            if (percents.isEmpty()) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::Append));
                file.write("more");
            }
            percents.append(percent);
        },
        QString());
    // The content no longer fits the digests, yet this is not reported as a mismatch: a file being
    // written to during the check proves nothing about what was sealed. It is therefore Incomplete
    // and is not counted.
    QCOMPARE(codesOf(grown), QStringList{QStringLiteral("changed-during-check")});
    QCOMPARE(grown.status, Status::Incomplete);
    QCOMPARE(grown.checkedFiles, 0);
    QCOMPARE(percents.first(), 33);

    // Cancelled in the middle: no issue, a "cancelled" report.
    QVERIFY(writeFile(path, content));
    // The test keeps one pointer to the flag and hands over another, so the progress callback can
    // cancel while compareFile is at work. The reports show that the check began and then stopped,
    // without an issue that would read like a finding on the file.
    const CancelFlag cancel = newFlag();
    QStringList reported;
    Record stopped;
    stopped.reporter = [&](const QString&, const QString&, Status, const QString& code, const QString&,
                           const QStringList&) { reported.append(code); };
    Steps::compareFile(
        path, content.size(), digests, stopped, cancel, [&](const QString&, const QString&, int) { *cancel = true; },
        QString());
    QCOMPARE(stopped.issueCount, 0);
    QCOMPARE(stopped.checkedFiles, 0);
    QCOMPARE(reported, (QStringList{QStringLiteral("checking-hash"), QStringLiteral("cancelled")}));

    // An empty file is compared without progress calls.
    const QString empty = root.filePath(QStringLiteral("empty.bin"));
    // A size of 0 leaves nothing to compute a percentage from. The digests of no bytes are still
    // compared, so the file counts as checked like any other.
    QVERIFY(writeFile(empty, {}));
    Record zero;
    bool called = false;
    Steps::compareFile(
        empty, 0,
        {{Md5Key, hexOf({}, QCryptographicHash::Md5)},
         {Sha2Key, hexOf({}, QCryptographicHash::Sha256)},
         {Sha3Key, hexOf({}, QCryptographicHash::Sha3_256)}},
        zero, newFlag(), [&](const QString&, const QString&, int) { called = true; }, QString());
    QVERIFY(!called);
    QCOMPARE(zero.status, Status::Verified);
    QCOMPARE(zero.checkedFiles, 1);
}

// Each refused row names the entry that must be blamed; the last row, with an empty code, is the
// one that must be extracted. In the rows with two entries the first or the second is at fault, so
// the vetting has to look at the whole list of entries.
void TestIntegrityCheck::unsafeArchivesAreRefusedBeforeWriting_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("detail");
    QTest::newRow("parent escape") << QStringList{"ok.txt=1", "../escape.txt=2"} << "unsafe-archive"
                                   << "../escape.txt";
    QTest::newRow("absolute") << QStringList{"/tmp/abs.txt=2"} << "unsafe-archive"
                              << "/tmp/abs.txt";
    QTest::newRow("colon") << QStringList{"a:b.txt=2"} << "unsafe-archive"
                           << "a:b.txt";
    QTest::newRow("device name") << QStringList{"dir/AUX.txt=2"} << "unsafe-archive"
                                 << "dir/AUX.txt";
    // On a file system that ignores letter case the second entry would overwrite the first. The
    // later of the two is named.
    QTest::newRow("letter-case twins") << QStringList{"Report.txt=1", "report.TXT=2"} << "unsafe-archive"
                                       << "report.TXT";
    QTest::newRow("symbolic link") << QStringList{"link->/etc/passwd"} << "unsafe-archive"
                                   << "link";
    // "a" cannot be both a file and the folder that holds b.txt. The blame falls on "a", although
    // the contradiction shows only with the entry after it.
    QTest::newRow("file that is also a folder") << QStringList{"a=1", "a/b.txt=2"} << "unsafe-archive"
                                                << "a";
    QTest::newRow("folder entry and its file") << QStringList{"dir/", "dir/f.txt=3"} << ""
                                               << "";
}

// All entries must be vetted before the first is written. In the first row ok.txt comes before the
// bad entry, so an extraction that judged entry by entry would already have left a file behind.
void TestIntegrityCheck::unsafeArchivesAreRefusedBeforeWriting()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, code);
    QFETCH(QString, detail);
    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("package.zip"));
    QVERIFY(IntegrityFixture::makeZip(archive, entries));
    // Two levels that do not exist yet. An entry ../escape.txt would land in work, which is still
    // below the root, so the look at the whole tree at the end would find it.
    const QString destination = root.filePath(QStringLiteral("work/out"));
    Steps::ArchiveAccess access;
    Record record;
    const bool extracted = Steps::extract(access, archive, destination, QString(), record, newFlag(), {});
    if (code.isEmpty()) {
        QVERIFY(extracted);
        QCOMPARE(record.status, Status::Verified);
        QCOMPARE(IntegrityFixture::treeOf(destination), (QStringList{"dir", "dir/f.txt"}));
        return;
    }
    QVERIFY(!extracted);
    QCOMPARE(codesOf(record), QStringList{code});
    QCOMPARE(record.status, Status::Altered);
    QCOMPARE(record.issues.first().detail, detail);
    // Not even the folder work was created: the refusal comes before the destination is made.
    QCOMPARE(IntegrityFixture::treeOf(root.path()), QStringList{"package.zip"});
}

// Tells apart what can be put right by the user, a password, from what is wrong with the archive.
// The first gives Incomplete, damage and its like Altered; an archive that is not there has a code
// of its own.
void TestIntegrityCheck::archiveFailuresAreClassified()
{
    QTemporaryDir root;
    QVERIFY(writeFile(root.filePath(QStringLiteral("src/secret.txt")), QByteArray(5000, 's')));
    const QString encrypted = root.filePath(QStringLiteral("encrypted.zip"));
    // The content is encrypted with AES-256 and stored without compression. The tool 7zz must be
    // found through the PATH, and the password is "right", as the third case below has it.
    QVERIFY(IntegrityFixture::runTool(QStringLiteral("7zz"),
                                      {"a", "-tzip", "-mx0", "-mem=AES256", "-pright", "-bso0", encrypted,
                                       root.filePath(QStringLiteral("src/secret.txt"))},
                                      QProcessEnvironment::systemEnvironment()));
    Steps::ArchiveAccess access;
    // A null code stands for an extraction that must succeed; the loop uses it both for the
    // expected return value and for the expected list of codes.
    struct Case
    {
        const char* password;
        const char* code;
        Status status;
    };
    // A password missing and one given wrong are told apart, as the archive layer tells them.
    for (const Case& c : {Case{"", "password", Status::Incomplete}, Case{"wrong", "wrong-password", Status::Incomplete},
                          Case{"right", nullptr, Status::Verified}}) {
        // New for each password. A shared record would carry the issue of the first attempt into
        // the next, and its status would never come back to Verified.
        Record record;
        const QString destination = Steps::workDirectory(root.filePath(QStringLiteral("work")));
        const bool extracted =
            Steps::extract(access, encrypted, destination, QLatin1String(c.password), record, newFlag(), {});
        QCOMPARE(extracted, c.code == nullptr);
        QCOMPARE(codesOf(record), c.code ? QStringList{QLatin1String(c.code)} : QStringList());
        QCOMPARE(record.status, c.status);
    }

    // A byte of the stored data flipped: damage of an archive that is not encrypted.
    const QString plain = root.filePath(QStringLiteral("plain.zip"));
    QVERIFY(IntegrityFixture::makeZip(plain, {QStringLiteral("data.txt=%1").arg(QString(4000, QLatin1Char('d')))}));
    {
        // A local header takes 30 bytes and the name data.txt 8 more, so offset 100 lies within
        // the 4000 stored letters, well before the central directory. Writing an X over a d leaves
        // the archive readable as a ZIP but breaks the checksum of the entry. The block ends the
        // life of the QFile, so the byte is on disk before the extraction starts.
        QFile file(plain);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(100));
        QVERIFY(file.write("X") == 1);
    }
    Record damaged;
    QVERIFY(!Steps::extract(access, plain, root.filePath(QStringLiteral("work/damaged")), QString(), damaged, newFlag(),
                            {}));
    QCOMPARE(codesOf(damaged), QStringList{QStringLiteral("archive-error")});
    QCOMPARE(damaged.status, Status::Altered);

    Record missing;
    QVERIFY(!Steps::extract(access, root.filePath(QStringLiteral("none.zip")), root.filePath(QStringLiteral("w")),
                            QString(), missing, newFlag(), {}));
    QCOMPARE(codesOf(missing), QStringList{QStringLiteral("missing-file")});
}

// The two entries hold 3000 and 2000 bytes, and both halves of the test are built on these
// numbers: the space needed is their sum, and the first progress value is the share of the first
// entry.
void TestIntegrityCheck::extractionStopsWhenSpaceIsShortOrCancelled()
{
    QTemporaryDir root;
    const QString archive = root.filePath(QStringLiteral("p.zip"));
    QVERIFY(IntegrityFixture::makeZip(archive, {QStringLiteral("a.bin=%1").arg(QString(3000, QLatin1Char('a'))),
                                                QStringLiteral("b.bin=%1").arg(QString(2000, QLatin1Char('b')))}));
    Steps::ArchiveAccess access;
    // Replaces the question to the system, so the limit can be tested exactly. Needed are the
    // reserve and 5000 bytes; 4999 is one byte short and must be refused before anything is
    // written.
    access.freeSpace = [](const QString&) { return Steps::spaceReserve + 4999; };
    Record shortOfSpace;
    const QString destination = root.filePath(QStringLiteral("out"));
    QVERIFY(!Steps::extract(access, archive, destination, QString(), shortOfSpace, newFlag(), {}));
    QCOMPARE(codesOf(shortOfSpace), QStringList{QStringLiteral("space-error")});
    QCOMPARE(IntegrityFixture::treeOf(destination), QStringList());

    // Exactly enough: the limit itself is allowed, so this run gets as far as writing and can be
    // cancelled there.
    access.freeSpace = [](const QString&) { return Steps::spaceReserve + 5000; };
    const CancelFlag cancel = newFlag();
    Record cancelled;
    QList<int> percents;
    // The first call comes with 3000 of 5000 bytes done, 60 percent, and sets the flag. That the
    // list stays at one value shows that no further progress followed. The file named is the
    // archive, not the entry.
    QVERIFY(!Steps::extract(access, archive, root.filePath(QStringLiteral("out2")), QString(), cancelled, cancel,
                            [&](const QString&, const QString& file, int percent) {
                                QCOMPARE(file, QStringLiteral("p.zip"));
                                percents.append(percent);
                                *cancel = true;
                            }));
    // The extraction returns false without an issue when it is cancelled, so a caller cannot tell
    // from the record alone why it stopped and has to look at the flag.
    QCOMPARE(cancelled.issueCount, 0);
    QCOMPARE(percents, QList<int>{60});
}

namespace {

// Puts what run returned beside what its callbacks delivered on the way, so a test can compare the
// final records with the order in which they were handed out.
struct RunOutput
{
    Result result;
    QList<AcquisitionProgress> progress;
    QStringList recordNames;
};

// The two callbacks passed empty are not needed by any test here. The progress is stored before
// extra is called, so a test that cancels from extra still finds the step that made it do so in
// the list. The callbacks refer to the local output and are meant for the duration of run only.
RunOutput runCheck(const Request& request, const CancelFlag& cancel = newFlag(),
                   const std::function<void(const AcquisitionProgress&)>& extra = {})
{
    RunOutput output;
    output.result = run(
        request, cancel, {}, {},
        [&](const AcquisitionProgress& progress) {
            output.progress.append(progress);
            if (extra)
                extra(progress);
        },
        [&](const Record& record) { output.recordNames.append(record.name); });
    return output;
}

// A copy of the sealed case and its package in another folder, to be changed.
bool copySealedCase(const IntegrityFixture::SealedCase& from, const QString& folder, IntegrityFixture::SealedCase* to)
{
    *to = from;
    // The folder keeps its name, because the name is the case id and the package is looked for
    // beside it under the same name with .zip. The sizes and digests copied with the struct stay
    // those of the sealing, so a later change to the copied files shows against them. The target
    // folder must exist already.
    to->caseDirectory = folder + QLatin1Char('/') + QFileInfo(from.caseDirectory).fileName();
    return IntegrityFixture::runTool(
        QStringLiteral("cp"),
        {QStringLiteral("-a"), from.caseDirectory, from.caseDirectory + QStringLiteral(".zip"), folder},
        QProcessEnvironment::systemEnvironment());
}

// A request for everything: the case package, the case's hash list and its acquisitions. The
// password and the digests of the sealed case package are left out; the tests that need them add
// them to the result, and others switch off the case flags again.
Request closedCaseRequest(const IntegrityFixture::SealedCase& sealed, const QString& work)
{
    Request request;
    request.caseId = sealed.casePackage.id;
    request.caseDirectory = sealed.caseDirectory;
    request.workRoot = work;
    request.verifyCasePackage = true;
    request.verifyCaseHashList = true;
    request.wholeCase = true;
    request.casePackage = sealed.casePackage;
    request.acquisitions = sealed.acquisitions;
    return request;
}

} // namespace

// The run that all other findings are measured against: an untouched case gives no issue, its
// records come with the case first and the acquisitions in the order of the request, and the work
// folder is empty afterwards.
void TestIntegrityCheck::sealedCaseVerifies()
{
    QTemporaryDir root;
    const IntegrityFixture::SealedCase& sealed = m_sealed;
    const QString work = root.filePath(QStringLiteral("temp"));
    const RunOutput output = runCheck(closedCaseRequest(sealed, work));
    QCOMPARE(output.recordNames, (QStringList{"C-1", "A-1", "A-2", "A-3"}));
    for (const Record& record : output.result.records) {
        // Shows the record's name and its codes on failure, which a bare comparison of the status
        // would not tell.
        QVERIFY2(record.issues.isEmpty(), qPrintable(record.name + QLatin1Char(' ') + codesOf(record).join(' ')));
        QCOMPARE(record.status, Status::Verified);
        QVERIFY(record.checkedFiles > 3);
    }
    QVERIFY(!output.result.cancelled);
    QVERIFY(output.result.leftoverDirectory.isEmpty());
    QCOMPARE(IntegrityFixture::treeOf(work), QStringList());
    QCOMPARE(output.progress.size(), 7);
    // Four records, yet the count ends at 3: completed counts the acquisitions and leaves the case
    // package out.
    QCOMPARE(output.progress.last().completed, 3);

    // Without case flags only the named acquisition is checked.
    Request one;
    one.caseId = QStringLiteral("C-1");
    one.caseDirectory = sealed.caseDirectory;
    one.workRoot = work;
    one.acquisitions = {sealed.acquisitions.at(1)};
    QCOMPARE(runCheck(one).recordNames, QStringList{"A-2"});

    // An empty request reports its start and nothing else.
    Request empty = one;
    // Taken over from the request above, so the folders are valid and only the work is missing.
    // The single progress call has a total of 0, which anything that divides by it has to expect.
    empty.acquisitions.clear();
    const RunOutput nothing = runCheck(empty);
    QCOMPARE(nothing.result.records.size(), 0);
    QCOMPARE(nothing.progress.size(), 1);
    QCOMPARE(nothing.progress.first().total, 0);
}

// The variants are passed to the script that builds the package. What the chain of custody names
// but the package lacks, and what the package holds but no row names, is Incomplete; a file that
// contradicts the digest in its row is Altered. Rows that expect no code leave the path empty.
void TestIntegrityCheck::chainOfCustodyAgainstThePackage_data()
{
    QTest::addColumn<QStringList>("variants");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("path");
    // The summary's time stamps in the package need no row of their own.
    QTest::newRow("every file named with its digest")
        << QStringList() << Status::Verified << QStringList() << QString();
    QTest::newRow("a named file not packed")
        << QStringList{"missing"} << Status::Incomplete << QStringList{"custody-file-missing"}
        << "Evidences/E-2/E-2-Screenshot-A4.png";
    // Here the file is absent too, but a later row accounts for it. The rows must therefore be
    // read to the end before a file is called missing.
    QTest::newRow("a named file removed by a later row")
        << QStringList{"removed"} << Status::Verified << QStringList() << QString();
    // Found where it lies, inside the evidence archive of the package.
    QTest::newRow("a packed file that differs from its row")
        << QStringList{"differs"} << Status::Altered << QStringList{"custody-hash-mismatch"}
        << "Evidences/E-1/E-1-Screenshot.png";
    QTest::newRow("an evidence file that no row names")
        << QStringList{"unnamed"} << Status::Incomplete << QStringList{"unrecorded-evidence-file"}
        << "Evidences/E-1/E-1-Mail.html";
}

// Checks the one package without the case flags, so the run yields a single record. The path of an
// issue is the place within the package, not in the work folder, which is gone by then.
void TestIntegrityCheck::chainOfCustodyAgainstThePackage()
{
    QFETCH(QStringList, variants);
    QFETCH(Status, status);
    QFETCH(QStringList, codes);
    QFETCH(QString, path);
    QTemporaryDir root;
    Request request;
    request.caseId = QStringLiteral("C-9");
    request.caseDirectory = root.filePath(QStringLiteral("C-9"));
    request.workRoot = root.filePath(QStringLiteral("temp"));
    Package package;
    QVERIFY(IntegrityFixture::makeCustodyPackage(request.caseDirectory, QStringLiteral("A-9"), variants, &package));
    request.acquisitions = {package};
    const RunOutput output = runCheck(request);
    QCOMPARE(output.recordNames, QStringList{"A-9"});
    const Record& record = output.result.records.first();
    QVERIFY2(codesOf(record) == codes, qPrintable(codesOf(record).join(' ')));
    QCOMPARE(record.status, status);
    if (codes.isEmpty())
        return;
    const Issue& issue = record.issues.first();
    QCOMPARE(issue.path, path);
    // No row names such a file, so there is no description to look for among the values.
    if (issue.code == QLatin1String("unrecorded-evidence-file"))
        return;
    // The row that names the file: its id and description, after the digests.
    QCOMPARE(issue.values.last(), QStringLiteral("ScreenShot taken (PNG)"));
    if (issue.code == QLatin1String("custody-hash-mismatch"))
        QCOMPARE(
            issue.values.mid(0, 2),
            (QStringList{QStringLiteral("SHA2_256"),
                         QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex())}));
}

// The sealing is asked to tamper with one file of A-2. Only that acquisition may turn out Altered:
// A-1, checked in the same run just before, has to stay Verified.
void TestIntegrityCheck::alteredEvidenceIsNamed()
{
    QTemporaryDir root;
    IntegrityFixture::SealedCase sealed;
    QVERIFY(IntegrityFixture::makeSealedCase(root.path(), QStringLiteral("C-2"), {"A-1", "A-2"}, &sealed, QString(),
                                             QStringLiteral("A-2/video/clip.bin")));
    // The unrecorded extra file of an acquisition package is altered as well.
    const RunOutput output = runCheck(closedCaseRequest(sealed, root.filePath(QStringLiteral("temp"))));
    QCOMPARE(output.recordNames, (QStringList{"C-2", "A-1", "A-2"}));
    QCOMPARE(output.result.records.at(1).status, Status::Verified);
    const Record& altered = output.result.records.at(2);
    QCOMPARE(altered.status, Status::Altered);
    // Three digests differ and there is no size-mismatch, so the altered file kept its length.
    // This is the kind of change that the size alone would miss.
    QCOMPARE(codesOf(altered), (QStringList{"hash-mismatch", "hash-mismatch", "hash-mismatch"}));
    // By its path in the acquisition: the check's copy is gone once it ends.
    QCOMPARE(altered.issues.first().path, QStringLiteral("video/clip.bin"));
    QVERIFY(altered.issues.first().detail.startsWith(QStringLiteral("MD5: ")));
}

// Four runs over one case, from the same request with one change at a time: no password, a wrong
// one, the right one, and a wrong one with a package whose size disagrees. passwordRefused is what
// tells a caller to ask again, so it must be true in the second only.
void TestIntegrityCheck::casePackagePassword()
{
    QTemporaryDir root;
    IntegrityFixture::SealedCase sealed;
    QVERIFY(IntegrityFixture::makeSealedCase(root.path(), QStringLiteral("C-3"), {"A-1"}, &sealed,
                                             QStringLiteral("case secret")));
    Request request = closedCaseRequest(sealed, root.filePath(QStringLiteral("temp")));
    const RunOutput without = runCheck(request);
    // A single record: the acquisition A-1 is not checked while the case package cannot be opened.
    // A missing password is not a refused one, so the flag stays false.
    QCOMPARE(without.recordNames, QStringList{"C-3"});
    QCOMPARE(codesOf(without.result.records.first()), QStringList{"password"});
    QCOMPARE(without.result.records.first().status, Status::Incomplete);
    QVERIFY(!without.result.passwordRefused);

    // A wrong one is refused, checking nothing further: the password is asked again.
    request.password = QStringLiteral("case secreT");
    const RunOutput wrong = runCheck(request);
    QCOMPARE(wrong.recordNames, QStringList{"C-3"});
    QCOMPARE(codesOf(wrong.result.records.first()), QStringList{"wrong-password"});
    QVERIFY(wrong.result.passwordRefused);

    request.password = QStringLiteral("case secret");
    const RunOutput with = runCheck(request);
    QCOMPARE(with.recordNames, (QStringList{"C-3", "A-1"}));
    QVERIFY(!with.result.passwordRefused);
    for (const Record& record : with.result.records)
        QCOMPARE(record.status, Status::Verified);

    // A package of another size than the sealed one is altered whatever the
    // password: that is said, not asked again.
    request.password = QStringLiteral("case secreT");
    // One byte more than the file really has, so the size is certain to differ without touching
    // the package. Only the size is set here, which has to be enough for the verdict; the password
    // is the wrong one from before.
    request.sealedPackage.size = QFileInfo(sealed.caseDirectory + QStringLiteral(".zip")).size() + 1;
    const RunOutput altered = runCheck(request);
    QCOMPARE(altered.result.records.first().status, Status::Altered);
    QVERIFY(!altered.result.passwordRefused);
}

// The end of a ZIP archive holds its directory, so cutting it off keeps the archive from being
// opened. The check must report that as well as the difference in size, and not stop at whichever
// comes first.
void TestIntegrityCheck::truncatedPackageIsAltered()
{
    QTemporaryDir root;
    // A copy of the struct, pointed at a new folder and reduced to A-1. Only that package is
    // copied there, which is why the two case checks are switched off below: there is no case
    // package beside the folder.
    IntegrityFixture::SealedCase sealed = m_sealed;
    sealed.caseDirectory = root.filePath(QStringLiteral("C-1"));
    sealed.acquisitions = {m_sealed.acquisitions.first()};
    const QString archive = sealed.caseDirectory + QStringLiteral("/A-1-archive.zip");
    QVERIFY(QDir().mkpath(sealed.caseDirectory));
    QVERIFY(QFile::copy(m_sealed.caseDirectory + QStringLiteral("/A-1-archive.zip"), archive));
    // Takes 200 bytes off the end, more than the 22 of the closing record of a ZIP archive. The
    // recorded size still comes from the sealing and is now 200 too large.
    QVERIFY(QFile::resize(archive, QFileInfo(archive).size() - 200));
    Request request = closedCaseRequest(sealed, root.filePath(QStringLiteral("temp")));
    request.verifyCasePackage = false;
    request.verifyCaseHashList = false;
    const RunOutput output = runCheck(request);
    QCOMPARE(output.recordNames, QStringList{"A-1"});
    const Record& record = output.result.records.first();
    QCOMPARE(record.status, Status::Altered);
    // Looks for the codes one by one because the digests of the shortened file no longer agree
    // either; the test does not fix the complete list or its order.
    QVERIFY2(codesOf(record).contains(QStringLiteral("archive-error")), qPrintable(codesOf(record).join(' ')));
    QVERIFY(codesOf(record).contains(QStringLiteral("size-mismatch")));
}

// The flag is set when A-2 is under way and A-1 is done. A-1 keeps its result, A-2 gets a record
// that says it was cancelled, and A-3 gets none. The sealed case is only read, and the work folder
// lies elsewhere.
void TestIntegrityCheck::cancellationStopsBetweenPackages()
{
    QTemporaryDir root;
    Request request = closedCaseRequest(m_sealed, root.filePath(QStringLiteral("temp")));
    request.verifyCasePackage = false;
    request.verifyCaseHashList = false;
    const CancelFlag cancel = newFlag();
    const RunOutput output = runCheck(request, cancel, [&](const AcquisitionProgress& progress) {
        if (progress.acquisitionId == QLatin1String("A-2") && progress.completed == 1)
            *cancel = true;
    });
    QCOMPARE(output.recordNames, (QStringList{"A-1", "A-2"}));
    QCOMPARE(output.result.records.at(0).status, Status::Verified);
    // Unlike a single step, which leaves the record without an issue, a whole run writes the
    // cancellation into it. Otherwise the record of A-2 would look like one that was checked and
    // found in order.
    QCOMPARE(codesOf(output.result.records.at(1)), QStringList{"cancelled"});
    QVERIFY(output.result.cancelled);
    QCOMPARE(output.progress.last().completed, 1);
    QCOMPARE(IntegrityFixture::treeOf(root.filePath(QStringLiteral("temp"))), QStringList());
}

// The work root leads through a symbolic link, here one that points back to the root itself. The
// check must refuse it and not follow it, since it would write, and later delete, somewhere other
// than the path says.
void TestIntegrityCheck::unsafeWorkRootIsAWriteError()
{
    QTemporaryDir root;
    QVERIFY(QFile::link(root.path(), root.filePath(QStringLiteral("linked"))));
    Request request;
    request.caseId = QStringLiteral("C-6");
    request.caseDirectory = root.filePath(QStringLiteral("C-6"));
    request.workRoot = root.filePath(QStringLiteral("linked/temp"));
    request.acquisitions = {Package{QStringLiteral("A-1"), -1, {}}};
    const RunOutput output = runCheck(request);
    // The record bears the case's id and not A-1: the work folder is refused before any
    // acquisition is begun.
    QCOMPARE(output.recordNames, QStringList{"C-6"});
    QCOMPARE(codesOf(output.result.records.first()), QStringList{"write-error"});
    // Following the link would have created this folder, as linked/temp and temp are the same
    // place.
    QVERIFY(!QFileInfo::exists(root.filePath(QStringLiteral("temp"))));
}

// What the check says of a summary's time stamp without the authority's
// certificates at hand (the verifying runs are in the closure tests).
void TestIntegrityCheck::summaryTimestampFindings()
{
    // The record goes through the first three calls, so its issues pile up and its status can only
    // get worse: Verified, then Incomplete, then Altered. The last two situations start with
    // records of their own. The folder given for the certificates, no-ts, does not exist.
    QTemporaryDir root;
    const QString summary = root.filePath(QStringLiteral("C-7-summary.json"));
    QVERIFY(writeFile(summary, "{}"));
    QList<Reported> reported;
    Record record;
    record.reporter = [&](const QString&, const QString& item, Status status, const QString& code,
                          const QString& detail, const QStringList&) {
        reported.append({item, status, code, detail});
    };
    // Another summary of the package never stamped: told, not counted.
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")), record,
                                  newFlag());
    QCOMPARE(record.status, Status::Verified);
    QCOMPARE(record.issueCount, 0);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(reported.first().code, QStringLiteral("missing-timestamp"));
    // A reply that cannot be checked here is incomplete.
    QVERIFY(writeFile(summary + QStringLiteral(".tsr"), "reply"));
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")), record,
                                  newFlag());
    QCOMPARE(codesOf(record), QStringList{QStringLiteral("timestamp-unverifiable")});
    QCOMPARE(record.status, Status::Incomplete);
    // A link in place of the reply is altered.
    QVERIFY(QFile::remove(summary + QStringLiteral(".tsr")));
    // The link leads to an existing, readable file, so it is the link itself that must be refused
    // and not a failed read.
    QVERIFY(QFile::link(summary, summary + QStringLiteral(".tsr")));
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")), record,
                                  newFlag());
    QCOMPARE(codesOf(record).last(), QStringLiteral("timestamp-mismatch"));
    QCOMPARE(record.status, Status::Altered);
    // A reply that the case's records say was made is missed, naming the reply.
    QVERIFY(QFile::remove(summary + QStringLiteral(".tsr")));
    // A new record, since the old one is Altered by now. The call differs from the very first in
    // the last argument alone: with the same files, a reply known to have been made turns a remark
    // into an issue.
    Record stamped;
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")), stamped,
                                  newFlag(), true);
    QCOMPARE(codesOf(stamped), QStringList{QStringLiteral("missing-timestamp")});
    QCOMPARE(stamped.issues.first().path, summary + QStringLiteral(".tsr"));
    QCOMPARE(stamped.status, Status::Incomplete);
    // The package's own summary never stamped: it holds, but nothing proves
    // when it was sealed, which what could not be checked does not hide.
    Record unstamped;
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")), unstamped,
                                  newFlag(), false, true);
    QCOMPARE(codesOf(unstamped), QStringList{QStringLiteral("no-timestamp")});
    QCOMPARE(unstamped.issues.first().path, summary);
    QCOMPARE(unstamped.status, Status::Unstamped);
    QCOMPARE(unstamped.issues.first().detail, QString());
    // Its blockchain stamp failed too, as the sealing named it: the receipt's
    // reason on one line (the details said nothing of it).
    QVERIFY(writeFile(root.filePath(QStringLiteral("C-7-summary-json-timestamp.json")),
                      R"({"res0":{"BlockchainName":"Blockchain timestamp API","Error":"Blockchain timestamp API is )"
                      R"(unavailable: the server refused\nthe connection","TransactionID":"x"}})"));
    // The \n in the raw string is an escape of JSON, so the parsed reason holds a real line break.
    // The detail must show a space in its place, because it is given as one line.
    Record unstampedBoth;
    Steps::verifySummaryTimestamp(root.path(), QStringLiteral("C-7"), root.filePath(QStringLiteral("no-ts")),
                                  unstampedBoth, newFlag(), false, true);
    QCOMPARE(unstampedBoth.issues.first().detail,
             QStringLiteral("Blockchain timestamp API is unavailable: the server refused the connection"));
    // Worse findings take over the status, but mark keeps Unstamped. Both have to be read to know
    // that the summary had no time stamp and that something could not be checked.
    unstamped.add(Status::Untrusted, QStringLiteral("timestamp-untrusted"), summary);
    unstamped.add(Status::Incomplete, QStringLiteral("read-error"), summary);
    QCOMPARE(unstamped.status, Status::Incomplete);
    QCOMPARE(unstamped.mark, Status::Unstamped);
}

// Every file that a summary records is compared where it lies: the archive
// ("File information") and the report beside it ("Report information").
void TestIntegrityCheck::summaryRecordsEveryFile_data()
{
    QTest::addColumn<QString>("reportName"); // as the summary names it; empty: no "Report information"
    QTest::addColumn<QByteArray>("reportRecorded");
    QTest::addColumn<QByteArray>("reportFound"); // null: no file
    QTest::addColumn<bool>("upperCase");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("checked");
    // 16 bytes. The row with the longer report adds 6 more, so the size and the three digests all
    // differ, and four issues arise from one file, the size first.
    const QByteArray report("%PDF-1.4 report\n");
    QTest::newRow("both as sealed") << "B-report.pdf" << report << report << false << QStringList() << 0 << 2;
    QTest::newRow("digests in upper case") << "B-report.pdf" << report << report << true << QStringList() << 0 << 2;
    QTest::newRow("report six bytes longer")
        << "B-report.pdf" << report << report + "sixb\n\n"
        << false << QStringList{"size-mismatch", "hash-mismatch", "hash-mismatch", "hash-mismatch"}
        << int(Status::Altered) << 2;
    QTest::newRow("report gone") << "B-report.pdf" << report << QByteArray() << false << QStringList{"missing-file"}
                                 << int(Status::Altered) << 1;
    // The file would exist under its plain name, but a name that leads out of the folder must not
    // be followed. The archive is still compared, so 1 file counts.
    QTest::newRow("report named out of the folder") << "../B-report.pdf" << report << report << false
                                                    << QStringList{"invalid-manifest"} << int(Status::Incomplete) << 1;
    // The report lies in the folder and the summary does not mention it. That is no finding: only
    // what the summary records is compared.
    QTest::newRow("no report recorded") << "" << QByteArray() << report << false << QStringList() << 0 << 1;
    // A summary made when its report was not there records no digest of it.
    QTest::newRow("report recorded as not there")
        << "B-report.pdf" << QByteArray() << QByteArray() << false << QStringList() << 0 << 1;
}

void TestIntegrityCheck::summaryRecordsEveryFile()
{
    QFETCH(QString, reportName);
    QFETCH(QByteArray, reportRecorded);
    QFETCH(QByteArray, reportFound);
    QFETCH(bool, upperCase);
    QFETCH(QStringList, codes);
    QFETCH(int, status);
    QFETCH(int, checked);
    QTemporaryDir root;
    const QByteArray archive("PK archive of B\n");
    QVERIFY(writeFile(root.filePath(QStringLiteral("B-archive.zip")), archive));
    // A null array means no file, which is not the same as an empty one; the rows use QByteArray()
    // for it on purpose.
    if (!reportFound.isNull())
        QVERIFY(writeFile(root.filePath(QStringLiteral("B-report.pdf")), reportFound));
    // Builds one entry of the summary in the form that compareSummary reads, with the size as
    // text. For null bytes the digests are left empty and the size is 0, which is how a report
    // that was not there is recorded.
    const auto recorded = [upperCase](const QString& name, const QByteArray& bytes) {
        const auto digest = [&](QCryptographicHash::Algorithm algorithm) {
            const QString hex = hexOf(bytes, algorithm);
            return bytes.isNull() ? QString() : upperCase ? hex.toUpper() : hex;
        };
        return QJsonObject{{QStringLiteral("File Name"), name},
                           {QStringLiteral("File Size (in bytes)"), QString::number(bytes.size())},
                           {QStringLiteral("MD5 HASH"), digest(QCryptographicHash::Md5)},
                           {QStringLiteral("SHA2_256 HASH"), digest(QCryptographicHash::Sha256)},
                           {QStringLiteral("SHA3_256 HASH"), digest(QCryptographicHash::Sha3_256)}};
    };
    QJsonObject summary{{QStringLiteral("File information"), recorded(QStringLiteral("B-archive.zip"), archive)}};
    if (!reportName.isEmpty())
        summary.insert(QStringLiteral("Report information"), recorded(reportName, reportRecorded));
    QVERIFY(writeFile(root.filePath(QStringLiteral("B-summary.json")), QJsonDocument(summary).toJson()));
    Record record;
    Steps::compareSummary(root.path(), QStringLiteral("B"), record, newFlag(), {});
    QCOMPARE(codesOf(record), codes);
    QCOMPARE(int(record.status), status);
    QCOMPARE(record.checkedFiles, qint64(checked));
    // A report that differs is named with the digests of both.
    if (codes.contains(QStringLiteral("hash-mismatch"))) {
        // The size-mismatch stands at 0, so the MD5 is the second issue. Its values are the name
        // of the digest, the recorded one and the one found, in this order.
        const Issue& md5 = record.issues.at(1);
        QCOMPARE(md5.path, root.filePath(QStringLiteral("B-report.pdf")));
        QCOMPARE(md5.values, (QStringList{QStringLiteral("MD5"), hexOf(reportRecorded, QCryptographicHash::Md5),
                                          hexOf(reportFound, QCryptographicHash::Md5)}));
    }
}

// The case package's own digests, where the case's records hold them, name a
// change that no extraction sees: one byte of its central directory.
void TestIntegrityCheck::sealedPackageDigestIsCompared()
{
    // Works on a copy, as the package is changed. Three runs follow: unchanged with the digests,
    // changed without them, changed with them. The middle one shows that the change is invisible
    // to everything else, so the last verdict comes from the package's digests alone.
    QTemporaryDir root;
    IntegrityFixture::SealedCase sealed;
    QVERIFY(copySealedCase(m_sealed, root.path(), &sealed));
    const QString package = sealed.caseDirectory + QStringLiteral(".zip");
    QFile file(package);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Taken from the bytes before the change, in the order id, size, digests.
    const Package recorded{QStringLiteral("C-1.zip"),
                           bytes.size(),
                           {{Md5Key, hexOf(bytes, QCryptographicHash::Md5)},
                            {Sha2Key, hexOf(bytes, QCryptographicHash::Sha256)},
                            {Sha3Key, hexOf(bytes, QCryptographicHash::Sha3_256)}}};
    Request request = closedCaseRequest(sealed, root.filePath(QStringLiteral("temp")));
    request.sealedPackage = recorded;
    RunOutput output = runCheck(request);
    QCOMPARE(output.result.records.size(), 4);
    for (const Record& record : output.result.records)
        QVERIFY2(record.status == Status::Verified, qPrintable(record.name + ' ' + codesOf(record).join(' ')));

    // The "version made by" of the first central directory header.
    const qsizetype end = bytes.lastIndexOf(QByteArray("PK\x05\x06", 4));
    QVERIFY(end > 0);
    const quint32 directory = qFromLittleEndian<quint32>(bytes.constData() + end + 16);
    QCOMPARE(bytes.mid(directory, 4), QByteArray("PK\x01\x02", 4));
    // The field follows the 4 bytes of the signature. Flipping its lowest bit turns 0x14 into
    // 0x15, for example: always a change, never in length, and no matter to the extraction.
    bytes[directory + 4] = char(bytes.at(directory + 4) ^ 0x01);
    QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
    // Writes the buffered bytes out. Without it the next run could still read the old package and
    // pass for the wrong reason.
    file.close();

    // The extraction and every digest inside still agree: only the package's own digests tell.
    request.sealedPackage = {};
    output = runCheck(request);
    for (const Record& record : output.result.records)
        QVERIFY2(record.status == Status::Verified, qPrintable(record.name + ' ' + codesOf(record).join(' ')));
    request.sealedPackage = recorded;
    output = runCheck(request);
    const Record& caseRecord = output.result.records.first();
    QCOMPARE(caseRecord.name, QStringLiteral("C-1"));
    QCOMPARE(caseRecord.status, Status::Altered);
    QCOMPARE(codesOf(caseRecord), (QStringList{"hash-mismatch", "hash-mismatch", "hash-mismatch"}));
    // The package is named, not a file in it, since everything inside agrees.
    QCOMPARE(caseRecord.issues.first().path, package);
}

// The case summary that the user folder keeps beside the package is what the
// windows show of the case: a copy that no longer matches the sealed one is
// named, with both digests; one that is not there, or not a file, shows nothing.
void TestIntegrityCheck::copyOfASealedFileIsComparedWithIt_data()
{
    // A word that tells the test how to change the copy, and whether that must be noticed. Two of
    // the words, none and folder, leave no file to compare at all.
    QTest::addColumn<QString>("copy");
    QTest::addColumn<bool>("altered");
    QTest::newRow("as sealed") << "sealed" << false;
    QTest::newRow("one hex digit changed") << "digit" << true;
    QTest::newRow("cut short") << "cut" << true;
    // Larger than any summary: still compared, not taken for unreadable.
    QTest::newRow("padded past 64 MiB") << "padded" << true;
    QTest::newRow("not there") << "none" << false;
    QTest::newRow("a folder in its place") << "folder" << false;
}

void TestIntegrityCheck::copyOfASealedFileIsComparedWithIt()
{
    QFETCH(QString, copy);
    QFETCH(bool, altered);
    QTemporaryDir root;
    IntegrityFixture::SealedCase sealed;
    QVERIFY(copySealedCase(m_sealed, root.path(), &sealed));
    // In the folder that also holds C-1.zip. The copy is extracted from that package by an outside
    // tool, so at first it is byte for byte the sealed one.
    const QString shown = root.filePath(QStringLiteral("C-1-summary.json"));
    QVERIFY(
        IntegrityFixture::runTool(QStringLiteral("7zz"),
                                  {QStringLiteral("e"), QStringLiteral("-bso0"), QStringLiteral("-o") + root.path(),
                                   sealed.caseDirectory + QStringLiteral(".zip"), QStringLiteral("C-1-summary.json")},
                                  QProcessEnvironment::systemEnvironment()));
    // The files counted as checked with the copy as sealed: a copy compared
    // counts alike whether it matches or not, one that is not there does not.
    const qint64 checkedAsSealed =
        runCheck(closedCaseRequest(sealed, root.filePath(QStringLiteral("temp")))).result.records.first().checkedFiles;
    QFile file(shown);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const QByteArray original = file.readAll();
    QByteArray bytes = original;
    if (copy == QLatin1String("digit")) {
        // The searched text is 17 characters long, so this is the index of the first digit of the
        // digest. When the text is not found, the index is -1 + 17 = 16, and the check after it
        // fails before a wrong byte is changed.
        const qsizetype at = bytes.indexOf("\"SHA2_256 HASH\":\"") + 17;
        QVERIFY(at > 17);
        // Writes a 1 over a 0 and a 0 over anything else, so the digit is different in every case
        // and the length stays the same.
        bytes[at] = bytes.at(at) == '0' ? '1' : '0';
    } else if (copy == QLatin1String("cut")) {
        bytes.chop(2);
    } else if (copy == QLatin1String("padded")) {
        // Spaces after the end leave the JSON as valid as before. Only a comparison of the bytes
        // can tell this copy from the sealed one, and it has to cope with the size.
        bytes.append(QByteArray(65 * 1024 * 1024, ' '));
    }
    QVERIFY(file.resize(0) && file.write(bytes) == bytes.size());
    file.close();
    // The rows without a file go through the writing as well and lose it only here, after it was
    // closed.
    if (copy == QLatin1String("none") || copy == QLatin1String("folder"))
        QVERIFY(QFile::remove(shown));
    if (copy == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(shown));

    const RunOutput output = runCheck(closedCaseRequest(sealed, root.filePath(QStringLiteral("temp"))));
    QCOMPARE(output.result.records.size(), 4);
    const Record& caseRecord = output.result.records.first();
    QCOMPARE(caseRecord.name, QStringLiteral("C-1"));
    // The copy belongs to the case, so the acquisitions, records 1 to 3, must not be touched by
    // it.
    for (const Record& record : output.result.records.mid(1))
        QVERIFY2(record.status == Status::Verified, qPrintable(record.name + ' ' + codesOf(record).join(' ')));
    // Each copy compared is kept with both digests, matching or not, for the
    // windows to tell later what was sealed.
    const bool compared = copy != QLatin1String("none") && copy != QLatin1String("folder");
    QCOMPARE(caseRecord.copies.size(), compared ? 1 : 0);
    QCOMPARE(caseRecord.checkedFiles, compared ? checkedAsSealed : checkedAsSealed - 1);
    if (compared) {
        QCOMPARE(caseRecord.copies.first().path, shown);
        QCOMPARE(caseRecord.copies.first().sealed, hexOf(original, QCryptographicHash::Sha256));
        QCOMPARE(caseRecord.copies.first().actual, hexOf(bytes, QCryptographicHash::Sha256));
    }
    // Covers the copy as sealed as well as the two rows without a file: a copy that cannot be
    // shown misleads nobody, so the case stays Verified.
    if (!altered) {
        QVERIFY2(caseRecord.status == Status::Verified, qPrintable(codesOf(caseRecord).join(' ')));
        return;
    }
    QCOMPARE(caseRecord.status, Status::Altered);
    // One issue for the copy and not one per digest, in contrast to a file that fails its own
    // recorded digests.
    QCOMPARE(codesOf(caseRecord), QStringList{QStringLiteral("copy-mismatch")});
    QCOMPARE(caseRecord.issues.first().path, shown);
    // Named as the windows name the digest; both digests apart for the details.
    QCOMPARE(caseRecord.issues.first().detail,
             QStringLiteral("SHA2_256: %1 / %2")
                 .arg(hexOf(original, QCryptographicHash::Sha256), hexOf(bytes, QCryptographicHash::Sha256)));
    QCOMPARE(caseRecord.issues.first().values,
             (QStringList{QStringLiteral("SHA2_256"), hexOf(original, QCryptographicHash::Sha256),
                          hexOf(bytes, QCryptographicHash::Sha256)}));
}

// A work folder deeper than any path the system resolves, with a link out of it
// and a folder without permissions: all of it goes, and nothing the link names.
void TestIntegrityCheck::workFolderGoesAtAnyDepthAndNeverThroughALink()
{
    // The folder outside is what must survive. One link in the work folder leads to that folder
    // and one to a file in it, as following either kind would destroy something that does not
    // belong to the check.
    QTemporaryDir root;
    const QString outside = root.filePath(QStringLiteral("outside"));
    QVERIFY(writeFile(outside + QStringLiteral("/kept.txt"), "kept"));
    const QString work = root.filePath(QStringLiteral("integrity-test01"));
    QVERIFY(QDir().mkpath(work));
    QVERIFY(QFile::link(outside, work + QStringLiteral("/link")));
    QVERIFY(QFile::link(outside + QStringLiteral("/kept.txt"), work + QStringLiteral("/file-link")));
    // The levels are created relative to an open folder. Built as one path, the deeper ones would
    // exceed the length that the system accepts, and mkpath could not make them.
    int fd = ::open(QFile::encodeName(work).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(fd >= 0);
    const QByteArray level(200, 'd');
    qsizetype depth = 0;
    // 40 levels of 200 letters and a slash make 8040 characters, beyond the 4096 of PATH_MAX on
    // Linux, while each name stays below the usual limit of 255. The parent is closed at each
    // step, so only one or two descriptors are open at a time. Files lie at depths 0, 10, 20 and
    // 30, so the removal also meets folders that are not merely nested.
    for (; depth < 40; ++depth) {
        QVERIFY(::mkdirat(fd, level.constData(), 0700) == 0);
        const int next = ::openat(fd, level.constData(), O_RDONLY | O_DIRECTORY);
        ::close(fd);
        QVERIFY(next >= 0);
        fd = next;
        if (depth % 10 == 0) {
            const int file = ::openat(fd, "entry.bin", O_WRONLY | O_CREAT | O_EXCL, 0600);
            QVERIFY(file >= 0 && ::write(file, "x", 1) == 1);
            ::close(file);
        }
    }
    // Mode 0 lets not even the owner list the folder, so a removal that opens what it finds has to
    // change the mode or get by without opening it.
    QVERIFY(::mkdirat(fd, "locked", 0) == 0);
    ::close(fd);
    QVERIFY(depth * (level.size() + 1) > PATH_MAX);

    // The removal must therefore go down by descriptors too and treat a link as an entry to
    // delete, not as a folder to enter.
    QVERIFY(Steps::removeWorkFolder(work));
    QVERIFY(!QFileInfo::exists(work));
    QCOMPARE(IntegrityFixture::treeOf(outside), QStringList{QStringLiteral("kept.txt")});
    // A folder that is already gone is no failure; a file in its place is.
    QVERIFY(Steps::removeWorkFolder(work));
    // The name is free again after the removal, so a plain file can take it. The function removes
    // folders and must report this as a failure.
    QVERIFY(writeFile(work, "a file"));
    QVERIFY(!Steps::removeWorkFolder(work));
}

// A package whose entry lies deeper than any path the system resolves: whatever
// its check finds, the run leaves no work folder behind.
void TestIntegrityCheck::tooDeepPackageLeavesNoWorkFolder()
{
    // The same depth problem as with the work folder, but through a whole run: the check itself
    // would create the deep folders while extracting and has to get rid of whatever it made.
    QTemporaryDir root;
    const QString caseDirectory = root.filePath(QStringLiteral("C-8"));
    QString deep;
    // 30 parts of 200 letters and a slash, 6030 characters in all, without the file name. The
    // parts are valid names taken singly; only the whole is too long for a path.
    for (int i = 0; i < 30; ++i)
        deep += QString(200, QLatin1Char('a' + i % 26)) + QLatin1Char('/');
    QVERIFY(deep.size() > PATH_MAX);
    QVERIFY(QDir().mkpath(caseDirectory));
    // The hash list holds its header and no lines, so the package has the list that a check looks
    // for but records no file.
    QVERIFY(IntegrityFixture::makeZip(caseDirectory + QStringLiteral("/A-1-archive.zip"),
                                      {QStringLiteral("A-1-hashlist.txt=") + listHeader + QLatin1Char('\n'),
                                       deep + QStringLiteral("page.html=<html>deep</html>")}));
    Request request;
    request.caseId = QStringLiteral("C-8");
    request.caseDirectory = caseDirectory;
    request.workRoot = root.filePath(QStringLiteral("temp"));
    request.acquisitions = {Package{QStringLiteral("A-1"), -1, {}}};
    const RunOutput output = runCheck(request);
    // The status and the codes are left open on purpose of this test: it holds only that the
    // acquisition gets its record, that no leftover folder is reported and that the work root is
    // empty.
    QCOMPARE(output.recordNames, QStringList{"A-1"});
    QCOMPARE(output.result.leftoverDirectory, QString());
    QCOMPARE(IntegrityFixture::treeOf(request.workRoot), QStringList());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestIntegrityCheck)
#include "tst_integrity_check.moc"

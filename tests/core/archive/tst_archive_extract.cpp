// ZIP test, listing and extraction, including hostile archives.

#include "core/archive/Bit7zWrapper.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;

namespace {

struct Entry
{
    QString name;
    QByteArray data;
    QString kind = QStringLiteral("file"); // file, dir, link (data is the target)
};

// Writes the entries as they are, unchecked, with Python's zipfile.
bool makeZip(const QString& path, const QList<Entry>& entries)
{
    QJsonArray list;
    for (const Entry& entry : entries)
        list.append(QJsonObject{
            {"name", entry.name}, {"data", QString::fromLatin1(entry.data.toBase64())}, {"kind", entry.kind}});
    const QString script = QStringLiteral(R"(
import base64, json, sys, warnings, zipfile
warnings.simplefilter('ignore')
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    for e in json.loads(sys.stdin.read()):
        info = zipfile.ZipInfo(e['name'])
        info.create_system = 3
        if e['kind'] == 'link':
            info.external_attr = 0o120777 << 16
        elif e['kind'] == 'dir':
            info.external_attr = (0o40755 << 16) | 0x10
        else:
            info.external_attr = 0o100644 << 16
        z.writestr(info, base64.b64decode(e['data']))
)");
    return run(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path}, QJsonDocument(list).toJson())
               .exitCode == 0;
}

} // namespace

class TestArchiveExtract : public QObject
{
    Q_OBJECT

private slots:
    void hostileArchiveIsRefusedWhole_data()
    {
        QTest::addColumn<QList<Entry>>("entries");
        const Entry good{"good.txt", "good"};
        QTest::newRow("parent step") << QList<Entry>{good, {"../x", "x"}};
        QTest::newRow("absolute name") << QList<Entry>{good, {"/abs", "x"}};
        QTest::newRow("leaves after cleaning") << QList<Entry>{good, {"a/../../b", "x"}};
        QTest::newRow("parent step that cleans harmlessly") << QList<Entry>{good, {"a/../b", "x"}};
        QTest::newRow("backslash parent step") << QList<Entry>{good, {"..\\y", "x"}};
        QTest::newRow("link entry with entry below it")
            << QList<Entry>{good, {"lnk", "../outside", "link"}, {"lnk/evil.txt", "evil"}};
        QTest::newRow("duplicate names") << QList<Entry>{{"d.txt", "one"}, {"d.txt", "two"}};
        QTest::newRow("file and folder of one name") << QList<Entry>{{"d", "file"}, {"d/", "", "dir"}};
    }

    void hostileArchiveIsRefusedWhole()
    {
        QFETCH(QList<Entry>, entries);
        QTemporaryDir dir;
        const QString archive = dir.filePath("hostile.zip");
        QVERIFY(makeZip(archive, entries));
        QVERIFY(QDir().mkpath(dir.filePath("box/outside")));
        const QString destination = dir.filePath("box/dest");
        const QStringList before = treeOf(dir.filePath("box"));

        // Each refusal says it was the entries, not the password or the disk.
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.extractDirectory(archive, destination, QString(), {}));
        QCOMPARE(wrapper.lastError().kind, ArchiveReadError::UnsafePath);
        QList<quint32> all;
        for (const auto& item : wrapper.getFileList(archive))
            all << item.second;
        QCOMPARE(all.size(), entries.size());
        QVERIFY(!wrapper.extractFiles(archive, all, destination, QString(), {}));
        QCOMPARE(wrapper.lastError().kind, ArchiveReadError::UnsafePath);
        QVERIFY(!wrapper.extractFile(archive, entries.last().name, destination, QString(), {}));
        QCOMPARE(wrapper.lastError().kind, ArchiveReadError::UnsafePath);
        QVERIFY(!wrapper.lastError().message.isEmpty());
        // Nothing was written, inside or outside the destination.
        QCOMPARE(treeOf(dir.filePath("box")), before);
        QVERIFY(!QFileInfo::exists(dir.filePath("x")) && !QFileInfo::exists(dir.filePath("b")));
    }

    void cleanedNamesAreExtractedAndVerified()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("ok.zip");
        QVERIFY(makeZip(archive, {{"dir/", "", "dir"},
                                  {"dir/a.txt", "alpha"},
                                  {"./b.txt", "beta"},
                                  {"c//d.txt", "delta"},
                                  {"empty/", "", "dir"}}));
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.testArchive(archive, QString()));
        QList<quint64> seen;
        QVERIFY(wrapper.extractDirectory(archive, dir.filePath("out"), QString(), [&](quint64 p) {
            seen << p;
            return true;
        }));
        QCOMPARE(treeOf(dir.filePath("out")), QStringList({"b.txt", "c", "c/d.txt", "dir", "dir/a.txt", "empty"}));
        QCOMPARE(readFile(dir.filePath("out/c/d.txt")), QByteArray("delta"));
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QCOMPARE(seen.last(), quint64(100));

        // Existing files are replaced.
        QVERIFY(writeFile(dir.filePath("out/b.txt"), "old content, longer"));
        QVERIFY(wrapper.extractDirectory(archive, dir.filePath("out"), QString(), {}));
        QCOMPARE(readFile(dir.filePath("out/b.txt")), QByteArray("beta"));
    }

    void linksInDestinationAreNeverFollowed()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("a.zip");
        QVERIFY(makeZip(archive, {{"sub/x.txt", "x"}, {"f.txt", "f"}}));
        QVERIFY(QDir().mkpath(dir.filePath("outside")));
        QVERIFY(QDir().mkpath(dir.filePath("dest")));
        QVERIFY(writeFile(dir.filePath("victim.txt"), "keep"));
        QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("dest/sub")));
        QVERIFY(QFile::link(dir.filePath("victim.txt"), dir.filePath("dest/f.txt")));
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.extractDirectory(archive, dir.filePath("dest"), QString(), {}));
        QVERIFY(treeOf(dir.filePath("outside")).isEmpty());
        QCOMPARE(readFile(dir.filePath("victim.txt")), QByteArray("keep"));

        // A link at a file's place is replaced by the file, its target untouched.
        QVERIFY(wrapper.extractFile(archive, QStringLiteral("f.txt"), dir.filePath("dest"), QString(), {}));
        QVERIFY(!QFileInfo(dir.filePath("dest/f.txt")).isSymLink());
        QCOMPARE(readFile(dir.filePath("dest/f.txt")), QByteArray("f"));
        QCOMPARE(readFile(dir.filePath("victim.txt")), QByteArray("keep"));
    }

    void extractFileTakesTheExactEntry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("file");
        QTest::newRow("wildcard characters are plain") << "a*.txt" << true << "a*.txt";
        QTest::newRow("backslashes match slashes") << "d\\e.txt" << true << "d/e.txt";
        QTest::newRow("other letter case") << "AB.TXT" << false << "";
        QTest::newRow("missing") << "zz.txt" << false << "";
    }

    void extractFileTakesTheExactEntry()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QString, file);
        QTemporaryDir dir;
        const QString archive = dir.filePath("n.zip");
        QVERIFY(makeZip(archive, {{"a*.txt", "star"}, {"ab.txt", "ab"}, {"d/e.txt", "e"}}));
        Bit7zWrapper wrapper;
        QCOMPARE(wrapper.extractFile(archive, name, dir.filePath("out"), QString(), {}), found);
        QCOMPARE(treeOf(dir.filePath("out")).filter(QStringLiteral(".txt")),
                 file.isEmpty() ? QStringList() : QStringList{file});
    }

    void extractFilesBySelectedIndices()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("i.zip");
        QVERIFY(makeZip(archive, {{"one.txt", "1"}, {"two/", "", "dir"}, {"two/three.txt", "3"}}));
        Bit7zWrapper wrapper;
        const auto list = wrapper.getFileList(archive);
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(2).first, QStringLiteral("two/three.txt"));
        QCOMPARE(list.at(2).second, quint32(2));
        QVERIFY(wrapper.extractFiles(archive, {2}, dir.filePath("out"), QString(), {}));
        QCOMPARE(treeOf(dir.filePath("out")), QStringList({"two", "two/three.txt"}));
        QVERIFY(!wrapper.extractFiles(archive, {}, dir.filePath("out2"), QString(), {}));
        QVERIFY(!wrapper.extractFiles(archive, {7}, dir.filePath("out2"), QString(), {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out2")));
    }

    void exclusionAndCancellation()
    {
        QTemporaryDir dir;
        const QString archive = dir.filePath("e.zip");
        QVERIFY(makeZip(archive, {{"keep/", "", "dir"}, {"keep/a.txt", "a"}, {"b.txt", "b"}}));
        Bit7zWrapper wrapper;
        quint64 excluded = 99;
        QList<quint64> seen;
        QVERIFY(wrapper.extractDirectory(
            archive, dir.filePath("out"), QString(),
            [&](quint64 p) {
                seen << p;
                return true;
            },
            [](const QString&) { return true; }, &excluded));
        QCOMPARE(excluded, quint64(2));
        QCOMPARE(treeOf(dir.filePath("out")), QStringList({"keep"}));
        QVERIFY(seen.isEmpty() || seen.last() == 100);

        // With nothing at all selected, the destination is made and 100 % reported.
        QVERIFY(makeZip(dir.filePath("files.zip"), {{"a.txt", "a"}}));
        QVERIFY(wrapper.extractDirectory(
            dir.filePath("files.zip"), dir.filePath("none"), QString(),
            [&](quint64 p) {
                seen = {p};
                return true;
            },
            [](const QString&) { return true; }, &excluded));
        QCOMPARE(excluded, quint64(1));
        QVERIFY(QFileInfo(dir.filePath("none")).isDir());
        QCOMPARE(seen, QList<quint64>({100}));

        // Refusing at 100 % after a complete extraction still fails.
        QVERIFY(!wrapper.extractDirectory(archive, dir.filePath("late"), QString(), [](quint64 p) { return p < 100; }));
    }

    void testArchiveRefusals()
    {
        QTemporaryDir dir;
        Bit7zWrapper wrapper;
        QVERIFY(makeZip(dir.filePath("folders.zip"), {{"a/", "", "dir"}, {"a/b/", "", "dir"}}));
        QVERIFY(!wrapper.testArchive(dir.filePath("folders.zip"), QString()));
        QVERIFY(!wrapper.testArchive(QString(), QString()));
        QVERIFY(!wrapper.testArchive(dir.path(), QString()));
        QVERIFY(writeFile(dir.filePath("zero.zip"), ""));
        QVERIFY(!wrapper.testArchive(dir.filePath("zero.zip"), QString()));
        QVERIFY(writeFile(dir.filePath("text.zip"), "not an archive"));
        QVERIFY(!wrapper.testArchive(dir.filePath("text.zip"), QString()));

        // A damaged stored entry fails its checksum in the test and in extraction.
        const QByteArray payload = randomBytes(4096, 9);
        QVERIFY(writeFile(dir.filePath("src/p.bin"), payload));
        const QString archive = dir.filePath("damaged.zip");
        QVERIFY(wrapper.compressDirectory(dir.filePath("src"), archive, QString(), {}));
        QByteArray bytes = readFile(archive);
        const qsizetype at = bytes.indexOf(payload.left(64));
        QVERIFY(at > 0);
        bytes[at + 100] = char(bytes[at + 100] ^ 0x55);
        QVERIFY(QFile::remove(archive) && writeFile(archive, bytes));
        QVERIFY(!wrapper.testArchive(archive, QString()));
        QVERIFY(!wrapper.extractDirectory(archive, dir.filePath("out"), QString(), {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out/p.bin")));
    }
};

QTEST_GUILESS_MAIN(TestArchiveExtract)
#include "tst_archive_extract.moc"

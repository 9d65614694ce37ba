// Removal of an interrupted operation's leftovers by exact names: regular files
// and folders of this user go, links and what they point to stay, and every
// removal is an audit record.

#include "core/sealing/LeftoverRemoval.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const LeftoverRemoval::Audit testAudit{QStringLiteral("leftover_test_removed"), QStringLiteral("test")};

// Creates the parent folders first, so tests can name deep paths directly. A short write counts as
// failure. The default content serves the tests that look only at which names remain.
bool writeFile(const QString& path, const QByteArray& bytes = "left")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// QFileInfo::exists follows a link and is false when the target is gone, so the link itself is
// asked for as well. A negative answer thus means that no entry of that name is left.
bool present(const QString& path)
{
    return QFileInfo::exists(path) || QFileInfo(path).isSymLink();
}

} // namespace

// The removal calls share one rule for their result: true means nothing that was asked for is
// left, including when it was never there, and false means something had to stay. False does not
// mean that nothing was removed, except where a folder is judged as a whole.
class TestLeftoverRemoval : public QObject
{
    Q_OBJECT

private slots:
    void filesByExactNameOnly()
    {
        QTemporaryDir dir;
        const QString outside = dir.filePath("outside/kept.txt");
        QVERIFY(writeFile(outside));
        QVERIFY(writeFile(dir.filePath("work/C-1-report.pdf")));
        QVERIFY(writeFile(dir.filePath("work/C-1-report.pdf.old")));
        QVERIFY(QFile::link(outside, dir.filePath("work/C-1-summary.json")));
        QVERIFY(QDir().mkpath(dir.filePath("work/C-1-report.json")));
        // One name for each case: a regular file, a link, a folder and a name that does not exist.
        // The link and the folder make the result false, but the regular file is removed all the
        // same.
        QVERIFY(!LeftoverRemoval::removeFiles(
            dir.filePath("work"), {"C-1-report.pdf", "C-1-summary.json", "C-1-report.json", "C-1.zip"}, testAudit));
        QVERIFY(!present(dir.filePath("work/C-1-report.pdf")));
        QVERIFY(present(dir.filePath("work/C-1-report.pdf.old")));
        QVERIFY(QFileInfo(dir.filePath("work/C-1-summary.json")).isSymLink());
        QVERIFY(QFileInfo(dir.filePath("work/C-1-report.json")).isDir());
        QVERIFY(QFileInfo(outside).isFile());
        // A folder that is not there has nothing left.
        QVERIFY(LeftoverRemoval::removeFiles(dir.filePath("none"), {"C-1-report.pdf"}, testAudit));
    }

    void temporaryNamesOfTheTargets()
    {
        QTemporaryDir dir;
        const QString uuid = QStringLiteral("0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41");
        for (const QString& name :
             QStringList{"C-1.zip.creating-" + uuid, "C-1.zip.creating-x", "C-2.zip.creating-" + uuid})
            QVERIFY(writeFile(dir.filePath(name)));
        // A temporary is a target's name, ".creating-" and a UUID. "x" is no UUID and C-2.zip is
        // not among the targets; both files stay without making the result false.
        QVERIFY(LeftoverRemoval::removeTemporaries(dir.path(), {"C-1.zip"}, testAudit));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"C-1.zip.creating-x", "C-2.zip.creating-" + uuid}));
    }

    // The folders of killed 7zz writes of a target's temporary: only those that
    // hold nothing but what such a write makes, never through a link.
    void archiveWriterFoldersOfTheTargets()
    {
        QTemporaryDir dir;
        const QString temporary = QStringLiteral("C-1.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41");
        const QString outside = dir.filePath("outside");
        QVERIFY(writeFile(outside + "/archive.zip"));
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-a1B2c3/archive.zip")));
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-d4E5f6/archive.zip")));
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-d4E5f6/names.txt")));
        // An empty folder is removed too, as left by a write stopped before it made its first
        // file.
        QVERIFY(QDir().mkpath(dir.filePath(temporary + ".7zz-g7H8i9")));
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-j1K2l3/archive.zip")));
        // One foreign file keeps the whole folder: archive.zip beside it is still there at the
        // end, so the content is judged before anything is deleted.
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-j1K2l3/other.txt")));
        QVERIFY(QFile::link(outside, dir.filePath(temporary + ".7zz-m4N5o6")));
        QVERIFY(
            writeFile(dir.filePath("C-2.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41.7zz-p7Q8r9/archive.zip")));
        // The ending has seven characters where the removed folders have six, so the name does not
        // match and the folder stays.
        QVERIFY(writeFile(dir.filePath(temporary + ".7zz-long123/archive.zip")));
        QVERIFY(!LeftoverRemoval::removeArchiveWriterFolders(dir.path(), {"C-1.zip"}, testAudit));
        // Gone are a1B2c3, d4E5f6 and g7H8i9, even though the call as a whole returned false.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"C-1.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41.7zz-j1K2l3",
                              "C-1.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41.7zz-long123",
                              "C-1.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41.7zz-m4N5o6",
                              "C-2.zip.creating-0b7ed8a2-5b64-4a43-9f29-2f0b8e0c2a41.7zz-p7Q8r9", "outside"}));
        QVERIFY(QFileInfo(outside + "/archive.zip").isFile());
        QVERIFY(present(dir.filePath(temporary + ".7zz-j1K2l3/archive.zip")));
    }

    void foldersNeverThroughALink()
    {
        QTemporaryDir dir;
        const QString outside = dir.filePath("outside");
        QVERIFY(writeFile(outside + "/kept.txt"));
        // A flat working folder: only entries named after the id.
        QVERIFY(writeFile(dir.filePath("temp/case-archive-abc/C-1-archive.zip")));
        // The arguments are the parent, the folder's name in it and the start that each entry's
        // name must have.
        QVERIFY(LeftoverRemoval::removeFlatFolder(dir.filePath("temp"), "case-archive-abc", "C-1", testAudit));
        QVERIFY(!present(dir.filePath("temp/case-archive-abc")));
        QVERIFY(writeFile(dir.filePath("temp/case-archive-def/C-1-archive.zip")));
        QVERIFY(writeFile(dir.filePath("temp/case-archive-def/other.txt")));
        // other.txt does not start with the id, so the folder is refused before the first deletion
        // and the matching archive stays as well.
        QVERIFY(!LeftoverRemoval::removeFlatFolder(dir.filePath("temp"), "case-archive-def", "C-1", testAudit));
        QVERIFY(present(dir.filePath("temp/case-archive-def/C-1-archive.zip")));
        QVERIFY(QFile::link(outside, dir.filePath("temp/case-archive-ghi")));
        // Here the folder's own name is a link. It is neither followed nor deleted.
        QVERIFY(!LeftoverRemoval::removeFlatFolder(dir.filePath("temp"), "case-archive-ghi", "", testAudit));
        QVERIFY(QFileInfo(dir.filePath("temp/case-archive-ghi")).isSymLink());

        // A tree: its files and folders go, a link in it stays with its folders.
        QVERIFY(writeFile(dir.filePath("temp/C-1/viewer/index.html")));
        QVERIFY(writeFile(dir.filePath("temp/C-1/C-1-summary.json")));
        QVERIFY(LeftoverRemoval::removeTree(dir.filePath("temp"), "C-1", testAudit));
        QVERIFY(!present(dir.filePath("temp/C-1")));
        QVERIFY(writeFile(dir.filePath("temp/C-2/a/file.txt")));
        QVERIFY(QFile::link(outside, dir.filePath("temp/C-2/a/linked")));
        // Unlike the flat folder, a tree is removed as far as possible: file.txt goes, while the
        // link keeps itself and its parents a and C-2 in place.
        QVERIFY(!LeftoverRemoval::removeTree(dir.filePath("temp"), "C-2", testAudit));
        QVERIFY(QFileInfo(dir.filePath("temp/C-2/a/linked")).isSymLink());
        QVERIFY(!present(dir.filePath("temp/C-2/a/file.txt")));
        // A link in place of the tree's root is refused too, so kept.txt behind it survives.
        QVERIFY(QFile::link(outside, dir.filePath("temp/C-3")));
        QVERIFY(!LeftoverRemoval::removeTree(dir.filePath("temp"), "C-3", testAudit));
        QVERIFY(QFileInfo(outside + "/kept.txt").isFile());
        QVERIFY(LeftoverRemoval::removeTree(dir.filePath("temp"), "C-4", testAudit));
    }

    void derivedNamesFollowTheId()
    {
        // The name is the prefix plus six characters, here 13 + 6 = 19. The same id gives the same
        // name again, so a later run can find the folder from the id alone, and an id that differs
        // in one digit gives another name.
        const QString name = LeftoverRemoval::derivedName("case-archive-", "C-20261120-080000000UTC");
        QCOMPARE(name.size(), QStringLiteral("case-archive-").size() + 6);
        QCOMPARE(LeftoverRemoval::derivedName("case-archive-", "C-20261120-080000000UTC"), name);
        QVERIFY(LeftoverRemoval::derivedName("case-archive-", "C-20261120-080000001UTC") != name);
    }
};

QTEST_GUILESS_MAIN(TestLeftoverRemoval)
#include "tst_leftover_removal.moc"

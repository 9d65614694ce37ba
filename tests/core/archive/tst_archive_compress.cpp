// Plain ZIP compression: entries, storage, passwords, cancellation and refusals.

#include "core/archive/Bit7zWrapper.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace ArchiveTest;

// Packs small trees and files with Bit7zWrapper in temporary folders and checks the archives
// mostly with zipinfo, unzip and 7zz, so that a mistake the wrapper makes both in writing and in
// reading still shows. Each slot builds its own input and wrapper and depends on no other slot.
// Where a call must fail, the slots look at the file system as well as the return value, because a
// refused or cancelled run may neither leave a new archive nor change an existing one.
class TestArchiveCompress : public QObject
{
    Q_OBJECT

    QStringList zipNames(const QString& archive)
    {
        // With -1 zipinfo prints bare names, one per line in archive order, so callers compare the
        // order as well. Error output is merged in and would show up as an unexpected name.
        const Run listing = run(QStringLiteral("/usr/bin/zipinfo"), {QStringLiteral("-1"), archive});
        return QString::fromUtf8(listing.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void directoryTreeListsOnlyFilesStored()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath(QStringLiteral("tree"));
        QVERIFY(writeFile(root + "/.hidden", "hidden"));
        QVERIFY(writeFile(root + "/a.txt", "alpha"));
        QVERIFY(writeFile(root + "/OUT.ZIP", "same name in other case"));
        QVERIFY(writeFile(root + "/sub/b.bin", randomBytes(300000, 1)));
        QVERIFY(writeFile(root + "/sub/.h2", "h2"));
        QVERIFY(writeFile(root + "/sub/deeper/c.txt", "gamma"));
        QVERIFY(QDir().mkpath(root + "/empty"));
        QVERIFY(QFile::link(root + "/a.txt", root + "/link"));
        QVERIFY(QFile::link(root + "/sub", root + "/linkdir"));
        QVERIFY(QFile::link(root + "/missing", root + "/dangling"));
        // Opening a fifo for reading normally blocks until a writer appears, so a walk that tried
        // to read it would hang.
        QVERIFY(::mkfifo(QFile::encodeName(root + "/fifo").constData(), 0644) == 0);
        // The archive lies inside the tree being packed, so the walk can meet its own output.
        const QString archive = root + "/out.zip";

        Bit7zWrapper wrapper;
        QVERIFY(wrapper.isInitialized());
        QVERIFY(wrapper.compressDirectory(root, archive, QString(), {}));

        // Folders come first, depth first; links, the fifo, the empty folder and the
        // archive itself are left out; a name that differs only in case is kept.
        QCOMPARE(zipNames(archive),
                 QStringList({"sub/deeper/c.txt", "sub/.h2", "sub/b.bin", ".hidden", "OUT.ZIP", "a.txt"}));
        // In the long listing the line of a regular file starts with its permission string, hence
        // with a dash; header and total lines do not.
        const Run details = run(QStringLiteral("/usr/bin/zipinfo"), {archive});
        const QStringList lines = QString::fromUtf8(details.output).split(QLatin1Char('\n'));
        int stored = 0;
        for (const QString& line : lines)
            if (line.startsWith(QLatin1Char('-'))) {
                QVERIFY2(line.contains(QLatin1String(" stor ")), qPrintable(line));
                ++stored;
            }
        // Without this count the loop would also pass on a listing in which no line matched.
        QCOMPARE(stored, 6);
        QCOMPARE(run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-tq"), archive}).exitCode, 0);
        QCOMPARE(run(sevenZip(), {QStringLiteral("t"), archive}).exitCode, 0);
        QVERIFY(wrapper.testArchive(archive, QString()));
    }

    void filterLeavesOutWholeFolder()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/sub/x.txt"), "x"));
        // Shares the prefix "sub" with the refused folder, so a filter result applied by prefix
        // instead of by whole name would lose this file.
        QVERIFY(writeFile(dir.filePath("src/subway.txt"), "y"));
        const QString archive = dir.filePath("f.zip");
        QStringList asked;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectory(dir.filePath("src"), archive, QString(), {}, [&](const QString& name) {
            asked << name;
            return name == QLatin1String("sub");
        }));
        QCOMPARE(zipNames(archive), QStringList({"subway.txt"}));
        // A refused folder is not entered at all: the filter is never asked about its contents.
        QVERIFY(!asked.contains(QStringLiteral("sub/x.txt")));
    }

    void cancelledCompressionLeavesNoFile_data()
    {
        QTest::addColumn<bool>("directory");
        QTest::newRow("compressDirectory") << true;
        QTest::newRow("compressFiles") << false;
    }

    void cancelledCompressionLeavesNoFile()
    {
        QFETCH(bool, directory);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/big.bin"), randomBytes(6 << 20, 2)));
        const QString archive = dir.filePath("c.zip");
        QList<quint64> seen;
        // Returning false asks the wrapper to stop: 39 lets it continue, 40 or more cancels.
        auto refuseAt40 = [&](quint64 percent) {
            seen << percent;
            return percent < 40;
        };
        Bit7zWrapper wrapper;
        const bool result = directory
                                ? wrapper.compressDirectory(dir.filePath("src"), archive, QString(), refuseAt40)
                                : wrapper.compressFiles(archive, {dir.filePath("src/big.bin")}, QString(), refuseAt40);
        QVERIFY(!result);
        QVERIFY(!QFileInfo::exists(archive));
        QVERIFY(!seen.isEmpty());
        // Shows that the callback really refused; a run that failed earlier for another reason
        // would end below 40.
        QVERIFY(seen.last() >= 40);
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        // Sorted order alone would accept 10, 10, 20. Equal sizes of set and list rule out
        // repeats, so the percentages rise strictly.
        QCOMPARE(QSet<quint64>(seen.cbegin(), seen.cend()).size(), seen.size());
    }

    void progressReachesHundredOnce()
    {
        QTemporaryDir dir;
        // Two files of different size show that progress covers the whole job: counted per file,
        // 100 would come up twice.
        QVERIFY(writeFile(dir.filePath("src/a.bin"), randomBytes(3 << 20, 3)));
        QVERIFY(writeFile(dir.filePath("src/b.bin"), randomBytes(1 << 20, 4)));
        QList<quint64> seen;
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectory(dir.filePath("src"), dir.filePath("p.zip"), QString(), [&](quint64 percent) {
            seen << percent;
            return true;
        }));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), quint64(100));
        QCOMPARE(seen.count(100), 1);
    }

    void passwordUsesAes256()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("src/secret.txt"), "classified"));
        const QString archive = dir.filePath("pw.zip");
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressDirectory(dir.filePath("src"), archive, QStringLiteral("s3cret pass"), {}));
        // The technical listing names the encryption method of each entry, and names can be listed
        // without the password.
        const Run listing = run(sevenZip(), {"l", "-slt", archive});
        QVERIFY2(listing.output.contains("AES-256"), listing.output.constData());
        QVERIFY(!listing.output.contains("ZipCrypto"));
        // 7zz asks for the missing password and reads it from standard input; the newline ends the
        // entry.
        QCOMPARE(run(sevenZip(), {"t", archive}, "s3cret pass\n").exitCode, 0);
        QVERIFY(run(sevenZip(), {"t", archive}, "wrong\n").exitCode != 0);
        QVERIFY(wrapper.testArchive(archive, QStringLiteral("s3cret pass")));
        QVERIFY(!wrapper.testArchive(archive, QStringLiteral("wrong")));
        QVERIFY(!wrapper.testArchive(archive, QString()));
        // ZIP encryption covers the contents and not the names, so listing works without a
        // password.
        QCOMPARE(wrapper.getFileList(archive).size(), 1);
        QVERIFY(!wrapper.extractDirectory(archive, dir.filePath("wrong"), QStringLiteral("wrong"), {}));
        // A wrong password must not leave a file behind, not even an empty or garbled one.
        QVERIFY(!QFileInfo::exists(dir.filePath("wrong/secret.txt")));
        const QString out = dir.filePath("out");
        QVERIFY(wrapper.extractDirectory(archive, out, QStringLiteral("s3cret pass"), {}));
        QCOMPARE(readFile(out + "/secret.txt"), QByteArray("classified"));
    }

    void refusedInputCreatesNoArchive_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing root") << "missing";
        QTest::newRow("root is a link") << "link";
        QTest::newRow("unreadable root") << "unreadable-root";
        QTest::newRow("unreadable file") << "unreadable-file";
        QTest::newRow("non-ASCII password") << "password";
        QTest::newRow("existing archive") << "existing";
    }

    // Every row starts from the same valid input and spoils one thing, so the refusal can be put
    // down to that change.
    void refusedInputCreatesNoArchive()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString root = dir.filePath("src");
        QVERIFY(writeFile(root + "/a.txt", "a"));
        QVERIFY(writeFile(root + "/locked.txt", "locked"));
        QString archive = dir.filePath("r.zip");
        QString password;
        if (kind == "missing")
            root = dir.filePath("nothing");
        if (kind == "link") {
            QVERIFY(QFile::link(root, dir.filePath("srclink")));
            root = dir.filePath("srclink");
        }
        if (kind == "unreadable-root")
            QVERIFY(QFile::setPermissions(root, {}));
        if (kind == "unreadable-file")
            QVERIFY(QFile::setPermissions(root + "/locked.txt", {}));
        if (kind == "password")
            password = QStringLiteral("pässword");
        if (kind == "existing")
            QVERIFY(writeFile(archive, "keep me"));

        Bit7zWrapper wrapper;
        {
            // Root would read files of mode 000 anyway, so its overriding capabilities are dropped
            // for this block only.
            UnreadableScope unreadable;
            // Confirms that the input is unreadable before the wrapper is blamed. For the locked
            // folder a file inside it is probed, since its path can no longer be resolved.
            if (kind.startsWith("unreadable"))
                QVERIFY(!canOpen(kind == "unreadable-root" ? root + "/a.txt" : root + "/locked.txt"));
            QVERIFY(!wrapper.compressDirectory(root, archive, password, {}));
        }
        // Gives the folder its rights back so that QTemporaryDir can clear it and the checks below
        // are not affected.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (kind == "existing")
            QCOMPARE(readFile(archive), QByteArray("keep me"));
        else
            QVERIFY(!QFileInfo::exists(archive));
    }

    void compressFilesNamesEntries()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("one/a.txt"), "a"));
        QVERIFY(writeFile(dir.filePath("two/b.txt"), "bb"));
        const QString archive = dir.filePath("files.zip");
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressFiles(archive, {dir.filePath("one/a.txt"), dir.filePath("two/b.txt")}, QString(), {}));
        // Entries carry the bare file name; the folders "one" and "two" do not appear.
        QCOMPARE(zipNames(archive), QStringList({"a.txt", "b.txt"}));
        QCOMPARE(run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-tq"), archive}).exitCode, 0);

        // A missing listed file fails the whole archive.
        const QString second = dir.filePath("missing.zip");
        QVERIFY(!wrapper.compressFiles(second, {dir.filePath("one/a.txt"), dir.filePath("gone.txt")}, QString(), {}));
        QVERIFY(!QFileInfo::exists(second));
    }

    void zipByteArrayWritesDeflatedZipBesideFile()
    {
        QTemporaryDir dir;
        // Highly repetitive, 12 characters times 1000, so that deflate has something to shrink.
        const QByteArray data = QByteArray("report text ").repeated(1000);
        Bit7zWrapper wrapper;
        QString written;
        QVERIFY(wrapper.zipByteArray(data, QString(), dir.filePath("report.final.pdf"), &written));
        // The archive name keeps only the part before the first dot: "report.final.pdf" gives
        // "report", while the entry inside keeps the full name.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}-\\d{9}UTC-report\\.zip$"))
                    .match(QFileInfo(written).fileName())
                    .hasMatch());
        QCOMPARE(QFileInfo(written).absolutePath(), QDir(dir.path()).absolutePath());
        QCOMPARE(zipNames(written), QStringList({"report.final.pdf"}));
        // defN is zipinfo's mark for normal deflate, in contrast to the stored entries of a plain
        // directory archive.
        QVERIFY(run(QStringLiteral("/usr/bin/zipinfo"), {written}).output.contains(" defN "));
        // With -p unzip writes only the contents to standard output, so the bytes can be compared
        // directly.
        QCOMPARE(run(QStringLiteral("/usr/bin/unzip"), {QStringLiteral("-p"), written}).output, data);

        // A folder that does not exist: failure, nothing written.
        QVERIFY(!wrapper.zipByteArray(data, QString(), dir.filePath("no/such/report.pdf")));
    }
};

// Runs with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestArchiveCompress)
#include "tst_archive_compress.moc"

// Password-protected single-file 7z archives made and read through 7zz.

#include "core/archive/Bit7zWrapper.h"
#include "tests/core/archive/ArchiveTestUtil.h"

#include <QCryptographicHash>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace ArchiveTest;

namespace {

// Takes single-file password archives through creation, password check and export in temporary
// folders, and compares the outcome with what separate runs of 7zz and sha256sum report. A slot
// whose name ends in _data lists the rows, and the slot of the same name without that ending runs
// once per row. Failures are judged by the return value, by the error kind where one is asked for,
// and by what is left on disk. The tests share just this password, whose spaces and non-ASCII
// character have to survive the trip to 7zz as UTF-8.
const QString Password = QStringLiteral("correct horse ⚡ battery");

// The program prints 64 hexadecimal digits (256 bits) and then the file name. Cutting after the
// digits lets two files at different paths compare equal.
QByteArray sha256sum(const QString& path)
{
    return run(QStringLiteral("/usr/bin/sha256sum"), {path}).output.left(64);
}

// A 7z made directly with 7zz (password from standard input).
bool make7z(const QString& workingDirectory, const QString& archive, const QStringList& switches,
            const QStringList& files)
{
    // A bare -p makes 7zz ask for the password, which the run below supplies as a line on standard
    // input, so it does not appear among the arguments.
    QStringList arguments{QStringLiteral("a"), QStringLiteral("-t7z"), QStringLiteral("-p")};
    // Whatever follows -- is taken as a name, even if it begins with a dash. Relative names are
    // looked up in workingDirectory and stored as given, so d/c.txt keeps its folder part.
    arguments << switches << QStringLiteral("--") << archive << files;
    return run(sevenZip(), arguments, Password.toUtf8() + "\n", workingDirectory).exitCode == 0;
}

} // namespace

// No state is kept between slots: each one builds its own folder and wrapper, so a slot can run
// alone or in another order.
class TestArchiveSecure : public QObject
{
    Q_OBJECT

private slots:
    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("download.bin");
        // 3 << 20 is 3 * 1,048,576 = 3,145,728 bytes.
        QVERIFY(writeFile(source, randomBytes(3 << 20, 5)));
        const QString archive = dir.filePath("secure.7z");
        QList<quint64> seen;
        Bit7zWrapper wrapper;
        // The callback returns true to let the work go on; returning false cancels it, as
        // existingArchiveAndCancelLeaveNoChange does.
        QVERIFY(
            wrapper.compressSecureFile(archive, source, QStringLiteral("report (1).bin"), Password, [&](quint64 value) {
                seen << value;
                return true;
            }));
        QVERIFY(!seen.isEmpty());
        // The closing report must be 0, so a caller cannot take the last value for the size of the
        // source.
        QCOMPARE(seen.last(), quint64(0));

        // Without the password nothing can be listed, not even the name.
        const Run blind = run(sevenZip(), {"l", archive});
        QVERIFY(blind.exitCode != 0);
        QVERIFY(!blind.output.contains("report"));
        const Run listing = run(sevenZip(), {"l", "-slt", archive}, Password.toUtf8() + "\n");
        QCOMPARE(listing.exitCode, 0);
        // The line feed at the front of the pattern ties each match to the start of a line.
        QCOMPARE(listing.output.count("\nPath = "), 2); // the archive and its one entry
        // The stored name is the one passed in, not the source's own name download.bin.
        QVERIFY(listing.output.contains("Path = report (1).bin"));

        QVERIFY(wrapper.checkSecureFilePassword(archive, Password));
        QVERIFY(!wrapper.checkSecureFilePassword(archive, QStringLiteral("wrong")));

        const QString exported = dir.filePath("exported.bin");
        QVERIFY(wrapper.exportSecureFile(archive, exported, Password, {}));
        QCOMPARE(sha256sum(exported), sha256sum(source));

        // A wrong password writes nothing and leaves an existing destination alone.
        QVERIFY(!wrapper.exportSecureFile(archive, dir.filePath("never.bin"), QStringLiteral("wrong"), {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("never.bin")));
        QVERIFY(writeFile(dir.filePath("kept.bin"), "kept"));
        QVERIFY(!wrapper.exportSecureFile(archive, dir.filePath("kept.bin"), QStringLiteral("wrong"), {}));
        QCOMPARE(readFile(dir.filePath("kept.bin")), QByteArray("kept"));
        // The four are download.bin, secure.7z, exported.bin and kept.bin. A fifth would be
        // something a refused export left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 4);

        // Exporting onto the archive itself, also through another path, is refused.
        QVERIFY(!wrapper.exportSecureFile(archive, archive, Password, {}));
        // The folder sub has to exist, because the file system walks through it to resolve
        // sub/../secure.7z. The two spellings differ as text but name one file, so comparing the
        // strings would not be enough to refuse the export.
        QVERIFY(QDir().mkpath(dir.filePath("sub")));
        QVERIFY(!wrapper.exportSecureFile(archive, dir.filePath("sub/../secure.7z"), Password, {}));
        // The archive still opens, so neither refused export truncated or replaced it.
        QVERIFY(wrapper.checkSecureFilePassword(archive, Password));
    }

    void dataRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("bytes") << QByteArray("body of a downloaded file\n").repeated(100);
        // An empty body is valid input: it gives an archive that passes the password check and
        // exports as a file of zero bytes.
        QTest::newRow("empty") << QByteArray();
    }

    void dataRoundTrip()
    {
        QFETCH(QByteArray, data);
        QTemporaryDir dir;
        const QString archive = dir.filePath("data.7z");
        Bit7zWrapper wrapper;
        QVERIFY(wrapper.compressSecureData(archive, data, QStringLiteral("page.html"), Password, {}));
        QVERIFY(wrapper.checkSecureFilePassword(archive, Password));
        QVERIFY(wrapper.exportSecureFile(archive, dir.filePath("out.html"), Password, {}));
        QCOMPARE(readFile(dir.filePath("out.html")), data);
        // This size comes from the file system rather than from the bytes read above: 26 * 100 =
        // 2,600 for the first row and 0 for the second.
        QCOMPARE(QFileInfo(dir.filePath("out.html")).size(), data.size());
    }

    // Each row breaks one rule and keeps the other value valid, so a refusal can be traced to that
    // rule.
    void refusedBeforeWriting_data()
    {
        QTest::addColumn<QString>("entryName");
        QTest::addColumn<QString>("password");
        const QString ok = QStringLiteral("ok.txt");
        QTest::newRow("dot") << "." << Password;
        QTest::newRow("dot dot") << ".." << Password;
        QTest::newRow("empty name") << "" << Password;
        QTest::newRow("slash") << "a/b" << Password;
        QTest::newRow("backslash") << "a\\b" << Password;
        QTest::newRow("colon") << "a:b" << Password;
        // The explicit length 3 keeps a, NUL and b. Without it the string would end at the NUL and
        // the row would test the valid name a.
        QTest::newRow("NUL in name") << QString::fromLatin1("a\0b", 3) << Password;
        QTest::newRow("line break in name") << "a\nb" << Password;
        QTest::newRow("empty password") << ok << "";
        QTest::newRow("NUL in password") << ok << QString::fromLatin1("p\0w", 3);
        // A password that reaches 7zz as a line of input, as in make7z, would end after the p
        // here.
        QTest::newRow("line break in password") << ok << "p\nw";
    }

    void refusedBeforeWriting()
    {
        QFETCH(QString, entryName);
        QFETCH(QString, password);
        QTemporaryDir dir;
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.compressSecureData(dir.filePath("r.7z"), "x", entryName, password, {}));
        // The whole folder is checked and not just r.7z, so a leftover under another name fails
        // the test too.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void existingArchiveAndCancelLeaveNoChange()
    {
        QTemporaryDir dir;
        Bit7zWrapper wrapper;
        QVERIFY(writeFile(dir.filePath("taken.7z"), "keep"));
        QVERIFY(!wrapper.compressSecureData(dir.filePath("taken.7z"), "x", "x.txt", Password, {}));
        QCOMPARE(readFile(dir.filePath("taken.7z")), QByteArray("keep"));

        // The callback cancels at its first call, and the archive begun by then must not stay
        // behind.
        QVERIFY(!wrapper.compressSecureData(dir.filePath("cancel.7z"), randomBytes(1 << 20, 6), "x.bin", Password,
                                            [](quint64) { return false; }));
        QVERIFY(!QFileInfo::exists(dir.filePath("cancel.7z")));

        // A source that is a link is refused.
        QVERIFY(QFile::link(dir.filePath("taken.7z"), dir.filePath("link")));
        QVERIFY(!wrapper.compressSecureFile(dir.filePath("l.7z"), dir.filePath("link"), "x", Password, {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("l.7z")));
    }

    // A wrong password, a damaged archive and a destination that takes no file
    // are told apart by what 7zz and the file system answered, on an archive
    // made with a known password: only the first may be asked again. Nothing
    // is left at the destination.
    void failuresAreToldApart_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("checked"); // the kind of the check's failure, None when it passes
        QTest::addColumn<int>("exported");
        using E = ArchiveReadError;
        QTest::newRow("wrong password") << ""
                                        << "correct horse" << int(E::WrongPassword) << int(E::WrongPassword);
        QTest::newRow("empty password") << ""
                                        << "" << int(E::WrongPassword) << int(E::WrongPassword);
        QTest::newRow("right password") << "" << Password << int(E::None) << int(E::None);
        // Damage to the end header is reported as Damaged whichever password is given, since
        // asking for another password could not help.
        QTest::newRow("end header damaged, right password") << "tail" << Password << int(E::Damaged) << int(E::Damaged);
        QTest::newRow("end header damaged, wrong password") << "tail"
                                                            << "correct horse" << int(E::Damaged) << int(E::Damaged);
        // The check passes because it does not reach the damaged file data; the export has to
        // unpack that data and so finds the fault.
        QTest::newRow("data damaged") << "data" << Password << int(E::None) << int(E::Damaged);
        // The header is intact here, so the wrong password is noticed before the damaged data
        // matters.
        QTest::newRow("data damaged, wrong password")
            << "data"
            << "correct horse" << int(E::WrongPassword) << int(E::WrongPassword);
        // These two rows separate a write refused by a process limit (Other) from a file system
        // with no room left (TooLarge). The password check writes no exported file, so it passes
        // in both.
        QTest::newRow("past the file size limit") << "limit" << Password << int(E::None) << int(E::Other);
        QTest::newRow("a full file system") << "tmpfs" << Password << int(E::None) << int(E::TooLarge);
    }

    void failuresAreToldApart()
    {
        QFETCH(QString, fault);
        QFETCH(QString, password);
        QFETCH(int, checked);
        QFETCH(int, exported);
        if (fault == QLatin1String("tmpfs") && ::geteuid() != 0)
            QSKIP("only root mounts a small file system");
        QTemporaryDir dir;
        const QString archive = dir.filePath("secure.7z");
        Bit7zWrapper wrapper;
        // Random bytes hardly compress, so the archive stays near 1 MiB. That leaves room for the
        // damage at offset 5000, and the exported file is four times the 256 KiB allowed by the
        // limit and by the small file system.
        QVERIFY(
            wrapper.compressSecureData(archive, randomBytes(1 << 20, 21), QStringLiteral("file.bin"), Password, {}));
        QByteArray bytes = readFile(archive);
        // The 30 bytes from 40 to 11 before the end are changed; 7z keeps its end header there.
        // XOR with 0x55 alters every byte it touches, whatever its value was.
        if (fault == QLatin1String("tail"))
            for (qsizetype i = bytes.size() - 40; i < bytes.size() - 10; ++i)
                bytes[i] = char(bytes.at(i) ^ 0x55);
        if (fault == QLatin1String("data"))
            for (qsizetype i = 5000; i < 5100; ++i)
                bytes[i] = char(bytes.at(i) ^ 0x55);
        QVERIFY(writeFile(archive, bytes));

        // The target is a folder apart from the archive's, so it can be mounted over and must be
        // entirely empty after a failed export.
        QTemporaryDir target;
        const QByteArray targetPath = QFile::encodeName(target.path());
        if (fault == QLatin1String("tmpfs"))
            QVERIFY(::mount("tmpfs", targetPath.constData(), "tmpfs", 0, "size=256k") == 0);
        // A failing QVERIFY or QCOMPARE returns from the function at once, so the clean-up sits in
        // guards. Guards run in reverse order of declaration: the limit is restored, then the
        // mount is detached, and only then does target remove its folder.
        const auto unmount = qScopeGuard([&] {
            if (fault == QLatin1String("tmpfs"))
                ::umount2(targetPath.constData(), MNT_DETACH);
        });
        rlimit unlimited{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        // A write past the limit fails with EFBIG instead of ending the process.
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        // The limit goes back before the signal handler. The other way round, a long write between
        // the two steps could end the process.
        const auto unlimit = qScopeGuard([&] {
            ::setrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, signalBefore);
        });

        ArchiveReadError error;
        // Starting from Other shows that a successful check sets the kind to None itself.
        error.kind = ArchiveReadError::Other;
        QCOMPARE(wrapper.checkSecureFilePassword(archive, password, &error), checked == ArchiveReadError::None);
        QCOMPARE(int(error.kind), checked);
        if (fault == QLatin1String("limit")) {
            // Only the soft limit is lowered, to 256 * 1024 = 262,144 bytes. The hard limit keeps
            // its value, so a process without privileges can raise the soft one again. A child
            // process started from here inherits it.
            rlimit limited = unlimited;
            limited.rlim_cur = 256 * 1024;
            QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
        }
        // Reset, so that the kind left by the check cannot pass for the export's own. In the row
        // "data damaged" it must go from None to Damaged.
        error.kind = ArchiveReadError::Other;
        const QString destination = target.filePath("file.bin");
        QCOMPARE(wrapper.exportSecureFile(archive, destination, password, {}, &error),
                 exported == ArchiveReadError::None);
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        QVERIFY2(int(error.kind) == exported,
                 qPrintable(QString::number(error.kind) + QLatin1Char(' ') + error.message));
        // Calling randomBytes with the same two arguments gives the same bytes again, so the
        // original need not be kept.
        if (exported == ArchiveReadError::None)
            QCOMPARE(readFile(destination), randomBytes(1 << 20, 21));
        else
            QCOMPARE(treeOf(target.path()), QStringList());
    }

    void archivesOfOtherShapeAreRefused_data()
    {
        QTest::addColumn<QStringList>("switches");
        QTest::addColumn<QStringList>("files");
        // Without -mhe=on the entry names can be read with no password, and such an archive is
        // refused even though its password is right.
        QTest::newRow("header not encrypted") << QStringList{} << QStringList{"a.txt"};
        QTest::newRow("two entries") << QStringList{"-mhe=on"} << QStringList{"a.txt", "b.txt"};
        QTest::newRow("folder entry") << QStringList{"-mhe=on"} << QStringList{"d"};
        // There is a single file entry here, but its stored name contains a slash, which is
        // refused just as when an archive is made.
        QTest::newRow("name with a folder part") << QStringList{"-mhe=on"} << QStringList{"d/c.txt"};
    }

    void archivesOfOtherShapeAreRefused()
    {
        QFETCH(QStringList, switches);
        QFETCH(QStringList, files);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath("a.txt"), "a"));
        QVERIFY(writeFile(dir.filePath("b.txt"), "b"));
        QVERIFY(QDir().mkpath(dir.filePath("d")));
        QVERIFY(writeFile(dir.filePath("d/c.txt"), "c"));
        const QString archive = dir.filePath("other.7z");
        // The archive must really have been made, or the refusals below could come from a missing
        // file.
        QVERIFY(make7z(dir.path(), archive, switches, files));
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.checkSecureFilePassword(archive, Password));
        QVERIFY(!wrapper.exportSecureFile(archive, dir.filePath("out"), Password, {}));
        QVERIFY(!QFileInfo::exists(dir.filePath("out")));
    }
};

// Creates an application object without a GUI, so the tests need no display.
QTEST_GUILESS_MAIN(TestArchiveSecure)
#include "tst_archive_secure.moc"

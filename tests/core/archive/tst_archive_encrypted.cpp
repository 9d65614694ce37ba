// ZIP archives with a password, written and read through 7zz: what the layer
// writes reads back in 7zz and bsdtar (libarchive) alike, the password never
// shows on a command line or in an environment, hostile archives write nothing,
// and a missing, killed or garbled 7zz ends the operation with its cause. The
// setting points at a stand-in script that runs the real 7zz unless its mode
// file tells it otherwise.

#include "core/archive/Bit7zWrapper.h"
#include "core/archive/SevenZipListing.h"
#include "core/services/ServiceSettings.h"
#include "tests/core/archive/ArchiveTestUtil.h"
#include "tests/support/EncryptedZipSupport.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

using namespace ArchiveTest;
using namespace EncryptedZipSupport;

namespace {

// The spaces and the ampersand matter: code that split this text into words or passed it unquoted
// through a shell would pack with another password, and 7zz and bsdtar, which get it as one
// argument, would not open the result.
const QString Password = QStringLiteral("Case pass 7 & more");
// Exit code of the shell in fullDiskNamesTheCause when the tmpfs cannot be mounted. It must differ
// from 0 and 1, the two codes fullDiskChild returns, or a skip would read as a pass or a failure.
constexpr int ChildSkipped = 77;

// The digest is lower-case hex text. digestEntries' results are compared with it as text, so
// upper-case digits there would count as a mismatch.
QByteArray sha256(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Output ends with a newline, so a plain split would add an empty last element: "a\nb\n" has to
// give two names, not three.
QStringList lines(const QByteArray& output)
{
    return QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Damages one byte in place and leaves the file's size as it was. A failed QVERIFY in here returns
// from this helper only; the calling test is marked as failed but goes on.
void flipByte(const QString& path, qint64 at)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(at));
    char byte = 0;
    QVERIFY(file.getChar(&byte));
    // getChar has moved the position one byte on; without this second seek the changed value would
    // land on the neighbour of the byte that was read.
    QVERIFY(file.seek(at));
    // XOR with a value other than zero changes whatever byte is there, so the damage is real for
    // any content. A second call at the same place would undo it.
    QVERIFY(file.putChar(char(byte ^ 0x5a)));
}

// One file of a test tree: a path relative to the source folder, with forward slashes, and its
// content. The same name is later looked for inside the archive.
struct Entry
{
    QString name;
    QByteArray data;
};

// A source folder with the given files.
bool writeTree(const QString& root, const QList<Entry>& entries)
{
    // Stops at the first file that fails and leaves those before it in place. Names such as "sub
    // dir/report (1).pdf" need their folder, which is not made here, so writeFile is relied on for
    // it.
    for (const Entry& entry : entries)
        if (!writeFile(root + QLatin1Char('/') + entry.name, entry.data))
            return false;
    return true;
}

// Names and contents that are easy to get wrong: a nested zip, a subfolder, spaces, a leading dash
// with wildcard characters, letters outside ASCII, no content at all. The names without their
// folders must stay distinct, because the "listed files" row flattens them.
QList<Entry> sampleEntries()
{
    // The order counts: readsBackInBothTools reads the first entry without a password and expects
    // a refusal, and extracts the last one alone, which is how the empty file gets that check.
    return {{QStringLiteral("C-1-archive.zip"), randomBytes(3 << 20, 11)},
            {QStringLiteral("C-1-summary.json"), "{\"Case\": \"C-1\"}"},
            {QStringLiteral("sub dir/report (1).pdf"), randomBytes(70000, 12)},
            {QStringLiteral("-starts-with-dash*?.txt"), "literal name"},
            {QStringLiteral("résumé ünï.txt"), "not ASCII"},
            {QStringLiteral("empty.bin"), QByteArray()}};
}

// --full-disk <folder>: packs 2 MiB with a password into the folder, a 1 MiB
// tmpfs (the parent mounts it); the problems go to standard error.
int fullDiskChild(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Static, because a message handler is a plain function pointer: the lambda may capture
    // nothing and can reach only a variable of static duration.
    static QStringList messages;
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) { messages << text; });
    const QString folder = QString::fromLocal8Bit(argv[2]);
    // The source lies outside the small disk, so whatever is found in the folder afterwards was
    // left there by the packing.
    QTemporaryDir source;
    if (!writeFile(source.filePath(QStringLiteral("big.bin")), randomBytes(2 << 20, 13)))
        return 1;
    Bit7zWrapper wrapper;
    // Findings are collected instead of ending at the first, so one run of the child tells the
    // parent everything that went wrong.
    QStringList problems;
    if (wrapper.compressDirectory(source.path(), folder + QStringLiteral("/package.zip"), Password, {}))
        problems << QStringLiteral("the archive was written on a full disk");
    // A false return is not enough: some message has to carry the system's own text for a full
    // disk, or the user would not learn the cause.
    if (!messages.join(QLatin1Char('\n')).contains(QStringLiteral("Write error (No space left on device)")))
        problems << QStringLiteral("no message names the full disk: ") + messages.join(QLatin1Char('\n'));
    if (!treeOf(folder).isEmpty())
        problems << QStringLiteral("left behind: ") + treeOf(folder).join(QLatin1Char(' '));
    std::fprintf(stderr, "%s\n", qPrintable(problems.join(QStringLiteral("; "))));
    // Returns only 0 or 1, which keeps ChildSkipped free for the shell that starts this child.
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

class TestArchiveEncrypted : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;

    // The stand-in's behaviour: "" runs the real 7zz, "kill:<command>" ends it
    // by SIGKILL at once, "cut:<command>" kills it after 100000 bytes of output,
    // "listing" prints listing.txt for "l".
    void setMode(const QString& mode, const QByteArray& listing = {})
    {
        // The script reads this file at each start, so a new mode applies from the next 7zz that
        // is started, without touching the setting or an existing wrapper.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("bin/mode")), mode.toUtf8()));
        // Written on every call, even when empty, so that a listing from an earlier row cannot be
        // printed in a later one.
        QVERIFY(writeFile(m_dir.filePath(QStringLiteral("bin/listing.txt")), listing));
    }

    // Packs the entries with the password and returns the archive's path, or an empty string if
    // writing or packing failed, which callers check first. The source folder stays beside the
    // archive and can be packed again. It runs under the current mode, so call it before setMode
    // breaks 7zz.
    QString makeArchive(const QString& folder, const QList<Entry>& entries)
    {
        const QString source = folder + QStringLiteral("/source");
        const QString archive = folder + QStringLiteral("/package.zip");
        Bit7zWrapper wrapper;
        if (!writeTree(source, entries) || !wrapper.compressDirectory(source, archive, Password, {}))
            return QString();
        return archive;
    }

private slots:
    void initTestCase()
    {
        m_program = m_dir.filePath(QStringLiteral("bin/7zz"));
        // "$1" is the 7zz command, so "kill:x" strikes extraction alone while listing and testing
        // still reach the real program. With "cut", head passes on 100000 bytes and then the
        // script kills itself, so the caller sees partial output followed by a death by signal.
        // The final exec replaces the shell, so a signal sent to the child reaches 7zz itself.
        QVERIFY(writeFile(m_program, QByteArrayLiteral(R"(#!/bin/sh
here=$(dirname "$0")
mode=$(cat "$here/mode" 2>/dev/null)
case "$mode" in
  kill:"$1") kill -KILL $$ ;;
  cut:"$1") /usr/bin/7zz "$@" | head -c 100000; kill -KILL $$ ;;
  listing) if [ "$1" = l ]; then cat "$here/listing.txt"; exit 0; fi ;;
esac
exec /usr/bin/7zz "$@"
)")));
        // A newly written file has no execute permission, and the script could not be started
        // without it.
        QVERIFY(QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // cleanup runs only after a test, so the first test needs the mode file written here.
        setMode(QString());
        const QString settings = m_dir.filePath(QStringLiteral("services.json"));
        QVERIFY(writeFile(settings,
                          QJsonDocument(QJsonObject{{Bit7zWrapper::SevenZipProgramSetting, m_program}}).toJson()));
        // The variable belongs to the whole process, so it has to be set before a test builds its
        // first wrapper. The file it names lives in m_dir, which lasts as long as the test object.
        qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(settings));
    }

    // Runs after every test and every data row, also after a failed one, so a broken mode never
    // reaches the next row.
    void cleanup() { setMode(QString()); }

    void listingIsReadStrictly_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<int>("items"); // -1: refused
        // The archive block is left open on purpose: rows either add the blank line and the dashes
        // that end it, or first add more lines to the block, such as errors or a comment.
        const QByteArray head = "\n7-Zip (z) banner\n\nListing archive: p.zip\n\n--\nPath = p.zip\nType = zip\n";
        // The second newline at the end is the blank line that closes the item. Rows that use
        // chopped(1) take away just that newline and leave the item open.
        const QByteArray item = "Path = a b.txt\nFolder = -\nSize = 12\nAttributes =  -rw-r--r--\nEncrypted = +\n"
                                "Method = AES-256 Store\nComment = \n\n";
        // Has neither Method nor Comment and is still accepted in the first row, so those two keys
        // are optional.
        const QByteArray folder = "Path = sub\nFolder = +\nSize = 0\nAttributes = D drwxr-xr-x\nEncrypted = -\n\n";
        QTest::newRow("two items") << head + "\n----------\n" + item + folder << 2;
        QTest::newRow("no items") << head + "\n----------\n" << 0;
        QTest::newRow("errors in the archive block") << head + "ERRORS:\nHeaders Error\n\n----------\n" + item << -1;
        QTest::newRow("no archive block") << QByteArray("Path = a\nType = zip\n\n----------\n") << -1;
        QTest::newRow("no separator") << head + "\n" + item << -1;
        QTest::newRow("trailing summary") << head + "\n----------\n" + item + "Errors: 1\n" << -1;
        QTest::newRow("last item not ended") << head + "\n----------\n" + item.chopped(1) << -1;
        // Without its blank line the item is still open, so this is a second Size in the same
        // item. It is refused rather than letting one of the two values win.
        QTest::newRow("key given twice") << head + "\n----------\n" + item.chopped(1) + "Size = 1\n\n" << -1;
        QTest::newRow("missing size") << head + "\n----------\n" + QByteArray(item).replace("Size = 12\n", "") << -1;
        QTest::newRow("negative size") << head + "\n----------\n" + QByteArray(item).replace("= 12", "= -1") << -1;
        QTest::newRow("unknown attributes")
            << head + "\n----------\n" + QByteArray(item).replace(" -rw-r--r--", "0x8000") << -1;
        QTest::newRow("line without a key") << head + "\n----------\n" + QByteArray(item).insert(0, "junk\n") << -1;
        // Only the item gets carriage returns; the head keeps plain newlines.
        QTest::newRow("carriage return") << head + "\n----------\n" + QByteArray(item).replace("\n", "\r\n") << -1;
        // The comment holds a blank line and a line shaped like a key. Both are text up to the
        // closing brace, so exactly one item must come out.
        QTest::newRow("comment over lines")
            << head + "Comment = \n{\nline one\nKey = not a key\n\nline four\n}\n\n----------\n" + item << 1;
        // The comment's own text imitates a closing brace, the separator and an item. Reading on
        // from the first brace would list an entry named "fake" that the archive does not hold, so
        // the whole output is refused.
        QTest::newRow("comment that closes early")
            << head + "Comment = \n{\nx\n}\n\n----------\nPath = fake\n}\n\n----------\n" + item << -1;
        QTest::newRow("comment not closed") << head + "Comment = \n{\nx\n\n----------\n" + item << -1;
        // With its Path removed the first block begins with Folder, and the Path that follows
        // stands in a block of its own. The two must not be joined into one item.
        QTest::newRow("block without its path first")
            << head + "\n----------\n" + QByteArray(item).replace("Path = a b.txt\n", "") + "Path = x\n\n"
            << -1;
    }

    void listingIsReadStrictly()
    {
        QFETCH(QByteArray, output);
        QFETCH(int, items);
        SevenZipListing listing;
        QString error;
        // Zero is a valid count: "no items" expects parse to succeed with an empty list, and only
        // -1 stands for a refusal.
        QCOMPARE(SevenZipListing::parse(output, &listing, &error), items >= 0);
        if (items < 0) {
            QVERIFY(error.startsWith(QStringLiteral("the 7-Zip listing does not fit")));
            return;
        }
        QCOMPARE(listing.type, QStringLiteral("zip"));
        QCOMPARE(listing.items.size(), items);
        // Only the first row yields two items, so the fields are checked there; the other accepted
        // rows check the type and the count.
        if (items == 2) {
            QCOMPARE(listing.items.at(0).path, QStringLiteral("a b.txt"));
            QCOMPARE(listing.items.at(0).size, 12);
            QVERIFY(listing.items.at(0).encrypted && !listing.items.at(0).folder);
            QVERIFY(listing.items.at(1).folder && !listing.items.at(1).encrypted);
        }
    }

    void readsBackInBothTools_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("folder") << "directory";
        QTest::newRow("listed files") << "files";
        QTest::newRow("bytes in memory") << "bytes";
    }

    void readsBackInBothTools()
    {
        QFETCH(QString, operation);
        QTemporaryDir dir;
        // A copy that can be changed: the branches below rewrite it to what the archive should
        // hold, and all later checks compare against it.
        QList<Entry> entries = sampleEntries();
        const QString source = dir.filePath(QStringLiteral("source"));
        QVERIFY(writeTree(source, entries));
        QString archive = dir.filePath(QStringLiteral("package.zip"));
        Bit7zWrapper wrapper;
        if (operation == QLatin1String("directory")) {
            QVERIFY(wrapper.compressDirectory(source, archive, Password, {}));
        } else if (operation == QLatin1String("files")) {
            QStringList files;
            for (const Entry& entry : std::as_const(entries))
                files.append(source + QLatin1Char('/') + entry.name);
            // compressFiles stores a file under its bare name, so "sub dir/report (1).pdf" is
            // expected as "report (1).pdf". This loop has to follow the one above, which still
            // needs the full relative names to find the files.
            for (Entry& entry : entries)
                entry.name = QFileInfo(entry.name).fileName();
            QVERIFY(wrapper.compressFiles(archive, files, Password, {}));
        } else {
            // 12 bytes repeated 5000 times make 60000 bytes of repetitive text. No report.pdf
            // exists on disk: the path given below only supplies the entry's name, and the
            // archive's path is passed by pointer so that the later checks use what the call
            // leaves in it.
            entries = {{QStringLiteral("report.pdf"), QByteArray("report text ").repeated(5000)}};
            QVERIFY(wrapper.zipByteArray(entries.first().data, Password, dir.filePath(QStringLiteral("report.pdf")),
                                         &archive));
        }
        QStringList names;
        for (const Entry& entry : std::as_const(entries))
            names.append(entry.name);
        // Both lists are sorted because the order of entries inside the archive is not part of the
        // contract.
        names.sort();

        // 7zz and bsdtar read it with the password, each entry as written.
        QCOMPARE(run(sevenZip(), {QStringLiteral("t"), QStringLiteral("-p") + Password, archive}).exitCode, 0);
        const Output listed = bsdtar({QStringLiteral("-tf"), archive, QStringLiteral("--passphrase"), Password});
        QCOMPARE(listed.exitCode, 0);
        QStringList bsdtarNames = lines(listed.output);
        bsdtarNames.sort();
        // The lists must match exactly, so an extra entry for the folder "sub dir" would fail here
        // as well as a missing file.
        QCOMPARE(bsdtarNames, names);
        for (const Entry& entry : std::as_const(entries)) {
            // The "--" ends the options; without it the name that starts with a dash would be
            // taken for one. Its wildcard characters, read as a pattern, still match the name
            // itself.
            const Output content = bsdtar({QStringLiteral("-xOf"), archive, QStringLiteral("--passphrase"), Password,
                                           QStringLiteral("--"), entry.name});
            QCOMPARE(content.exitCode, 0);
            QCOMPARE(sha256(content.output), sha256(entry.data));
        }
        // Without the password both refuse the content.
        QVERIFY(run(sevenZip(), {QStringLiteral("t"), archive}).exitCode != 0);
        QVERIFY(bsdtar({QStringLiteral("-xOf"), archive, entries.first().name}).exitCode != 0);
        // Listing needs no password, because zip encryption leaves names and methods readable.
        // That lets the test see that AES-256 was used and not the old zip cipher.
        const Run raw = run(sevenZip(), {QStringLiteral("l"), QStringLiteral("-slt"), archive});
        QVERIFY(raw.output.contains("AES-256"));

        // The layer reads it back the same.
        QVERIFY(wrapper.testArchive(archive, Password));
        QVERIFY(!wrapper.testArchive(archive, QStringLiteral("wrong")));
        QVERIFY(!wrapper.testArchive(archive, QString()));
        QList<ArchiveItem> items;
        bool encrypted = false;
        ArchiveReadError error;
        // Succeeds without a password and reports through the flag that one is needed to read the
        // content.
        QVERIFY(wrapper.listItems(archive, QString(), &items, &encrypted, &error));
        QVERIFY(encrypted);
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(wrapper.extractDirectory(archive, out, Password, {}));
        for (const Entry& entry : std::as_const(entries))
            QCOMPARE(sha256(readFile(out + QLatin1Char('/') + entry.name)), sha256(entry.data));
        QList<ArchiveEntryDigest> digests;
        QVERIFY(wrapper.digestEntries(archive, Password, &digests, {}, nullptr, 0));
        // The loop below goes over the digests only, so a missing one would pass unnoticed without
        // this count.
        QCOMPARE(digests.size(), entries.size());
        for (const ArchiveEntryDigest& digest : std::as_const(digests)) {
            const auto entry =
                std::find_if(entries.cbegin(), entries.cend(), [&](const Entry& e) { return e.name == digest.path; });
            QVERIFY(entry != entries.cend());
            QCOMPARE(digest.sha256.toLatin1(), sha256(entry->data));
        }
        // One entry alone, by name and by index.
        const Entry& last = entries.last();
        QVERIFY(wrapper.extractFile(archive, last.name, dir.filePath(QStringLiteral("one")), Password, {}));
        QCOMPARE(treeOf(dir.filePath(QStringLiteral("one"))).filter(QFileInfo(last.name).fileName()).size(), 1);
        // Pairs of name and index. The name finds the expected content and the index is what
        // extractFiles takes, so the check does not depend on which entry the archive puts first.
        const auto list = wrapper.getFileList(archive);
        QCOMPARE(list.size(), entries.size());
        QVERIFY(
            wrapper.extractFiles(archive, {list.first().second}, dir.filePath(QStringLiteral("first")), Password, {}));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("first/")) + list.first().first),
                 std::find_if(entries.cbegin(), entries.cend(), [&](const Entry& e) {
                     return e.name == list.first().first;
                 })->data);
        QVERIFY(wrapper.extractAll(archive, dir.filePath(QStringLiteral("all")), Password, {}, &error));
        // Both ways of extracting everything have to produce the same tree.
        QCOMPARE(treeOf(dir.filePath(QStringLiteral("all"))), treeOf(out));
    }

    void passwordStaysOffCommandLinesAndEnvironments()
    {
        QTemporaryDir dir;
        // 64 MiB keeps 7zz at work long enough to be observed while it runs.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("source/big.bin")), randomBytes(64 << 20, 14)));
        const QString archive = dir.filePath(QStringLiteral("package.zip"));
        Bit7zWrapper wrapper;
        {
            PasswordWatch watch(Password.toUtf8());
            QVERIFY(wrapper.compressDirectory(dir.filePath(QStringLiteral("source")), archive, Password, {}));
            QVERIFY(wrapper.testArchive(archive, Password));
            watch.stop();
            // Without this the next check would prove nothing: a watch that never met a running
            // 7zz also never sees the password.
            QVERIFY2(watch.held > 0, "no 7zz was seen at work");
            QVERIFY(!watch.shown);
        }
        // While 7zz streams the content to us it waits on the pipe, alive.
        int looked = 0;
        // The look happens from inside the progress callback, once, while a 7zz child exists and
        // the progress is between 1 and 89 percent. If the password shows, returning false cancels
        // the extraction, which fails this check.
        QVERIFY(wrapper.extractDirectory(archive, dir.filePath(QStringLiteral("out")), Password, [&](quint64 percent) {
            if (looked == 0 && percent > 0 && percent < 90 && !sevenZipChildren().isEmpty()) {
                ++looked;
                if (anyProcessShows(Password.toUtf8()))
                    return false;
            }
            return true;
        }));
        // Proves that the callback really looked; an extraction that never met the condition would
        // otherwise pass.
        QVERIFY(looked > 0);
    }

    void existingArchiveIsNeverReplaced_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("file") << "file";
        QTest::newRow("link to a file") << "link";
        QTest::newRow("dangling link") << "dangling";
    }

    void existingArchiveIsNeverReplaced()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(writeTree(dir.filePath(QStringLiteral("source")), sampleEntries()));
        const QString archive = dir.filePath(QStringLiteral("package.zip"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("kept.txt")), "keep me"));
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(archive, "keep me"));
        else
            QVERIFY(QFile::link(dir.filePath(kind == QLatin1String("link") ? "kept.txt" : "gone"), archive));
        const QStringList before = treeOf(dir.path());
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.compressDirectory(dir.filePath(QStringLiteral("source")), archive, Password, {}));
        QVERIFY(!wrapper.compressFiles(archive, {dir.filePath(QStringLiteral("source/empty.bin"))}, Password, {}));
        // Writing through the dangling link would create "gone", and an unfinished private file
        // would show up as well; either changes the tree.
        QCOMPARE(treeOf(dir.path()), before);
        // Catches writing through the link to kept.txt, which leaves the list of names unchanged.
        QCOMPARE(readFile(dir.filePath(QStringLiteral("kept.txt"))), QByteArray("keep me"));
    }

    void progressAndCancellation()
    {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("source/a.bin")), randomBytes(24 << 20, 15)));
        Bit7zWrapper wrapper;
        QList<quint64> seen;
        const QString archive = dir.filePath(QStringLiteral("p.zip"));
        QVERIFY(wrapper.compressDirectory(dir.filePath(QStringLiteral("source")), archive, Password, [&](quint64 p) {
            seen << p;
            return true;
        }));
        // Equal neighbours are allowed here, but the value must never go back; the next two checks
        // demand 100 exactly once and as the last call.
        QVERIFY(std::is_sorted(seen.cbegin(), seen.cend()));
        QCOMPARE(seen.count(100), 1);
        QCOMPARE(seen.last(), quint64(100));

        // Refusing at the end removes the archive and the private folder.
        const QString refused = dir.filePath(QStringLiteral("refused.zip"));
        // Accepts everything below 100 and refuses only the final call, when the content has
        // already been packed: the latest moment at which a caller can still say no.
        QVERIFY(!wrapper.compressDirectory(dir.filePath(QStringLiteral("source")), refused, Password,
                                           [](quint64 p) { return p < 100; }));
        QCOMPARE(treeOf(dir.path()), QStringList({"p.zip", "source", "source/a.bin"}));

        // A cancelled extraction leaves nothing of its own.
        QVERIFY(!wrapper.extractDirectory(archive, dir.filePath(QStringLiteral("out")), Password,
                                          [](quint64 p) { return p < 50; }));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
        ArchiveReadError error;
        // This callback is given bytes, not percent: it refuses once 8 MiB of the 24 MiB are
        // reached, so the extraction stops in the middle of the file.
        QVERIFY(!wrapper.extractAll(
            archive, dir.filePath(QStringLiteral("all")), Password, [](quint64 bytes) { return bytes < (8 << 20); },
            &error));
        QCOMPARE(error.kind, ArchiveReadError::Cancelled);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("all"))));

        // An empty folder gives the empty archive it gives without a password.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("nothing"))));
        QVERIFY(wrapper.compressDirectory(dir.filePath(QStringLiteral("nothing")), dir.filePath("empty.zip"), Password,
                                          {}));
        QCOMPARE(run(sevenZip(), {QStringLiteral("t"), dir.filePath("empty.zip")}).exitCode, 0);
    }

    // Hostile archives: made by 7zz, then their headers edited (names and modes
    // are not covered by the encryption).
    void hostileArchivesWriteNothing_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("kind");
        // "ab/x" and "../x" are both four characters long, so the changed name fits in place and
        // the lengths and offsets in the headers stay true.
        QTest::newRow("parent entry") << "ab/x"
                                      << "name"
                                      << "../x" << int(ArchiveReadError::UnsafePath);
        // The central directory's reader refuses a link whose target is encrypted.
        QTest::newRow("link entry") << "ok/l"
                                    << "link"
                                    << "" << int(ArchiveReadError::Damaged);
        // The entry really holds 300000 bytes but declares 1000, so the surplus must be noticed
        // while the content arrives.
        QTest::newRow("entry larger than declared") << "ab/x"
                                                    << "size"
                                                    << "1000" << int(ArchiveReadError::Damaged);
    }

    void hostileArchivesWriteNothing()
    {
        QFETCH(QString, entry);
        QFETCH(QString, change);
        QFETCH(QString, value);
        QFETCH(int, kind);
        QTemporaryDir dir;
        // The content of "ok/l" is an ordinary text until the "link" row marks the entry as a
        // link; then that text becomes its target.
        const QString archive = makeArchive(
            dir.path(), {{QStringLiteral("ok/l"), "../../outside"}, {QStringLiteral("ab/x"), randomBytes(300000, 16)}});
        QVERIFY(!archive.isEmpty());
        QVERIFY(patchZip(archive, entry, change, value));
        // The destination lies two levels down so that an escape lands inside the temporary
        // folder: "../x" from box/dest would be box/x, and the link in box/dest/ok would point to
        // box/outside. The snapshot taken next would show either.
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("box/dest"))));
        const QStringList before = treeOf(dir.path());
        const QString destination = dir.filePath(QStringLiteral("box/dest"));
        Bit7zWrapper wrapper;
        QVERIFY(!wrapper.extractDirectory(archive, destination, Password, {}));
        QVERIFY(!wrapper.extractFiles(archive, {0, 1}, destination, Password, {}));
        ArchiveReadError error;
        QVERIFY(!wrapper.extractAll(archive, destination, Password, {}, &error));
        // Only extractAll reports a kind; the two calls before it are checked for failure alone.
        QCOMPARE(int(error.kind), kind);
        // The tree is unchanged as a whole, so the harmless entry of the archive was not written
        // either.
        QCOMPARE(treeOf(dir.path()), before);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("box/x"))));
    }

    void wrongPasswordAndDamageAreToldApart()
    {
        QTemporaryDir dir;
        const QByteArray big = randomBytes(400000, 17);
        const QString archive =
            makeArchive(dir.path(), {{QStringLiteral("a.bin"), big}, {QStringLiteral("b.txt"), "b"}});
        QVERIFY(!archive.isEmpty());
        Bit7zWrapper wrapper;
        ArchiveReadError error;
        {
            // The password is asked for again: none of these is a critical record.
            const MessageCapture capture;
            QVERIFY(
                !wrapper.extractAll(archive, dir.filePath(QStringLiteral("w")), QStringLiteral("wrong"), {}, &error));
            QCOMPARE(error.kind, ArchiveReadError::WrongPassword);
            // An empty password stands for one not given yet, and has to be as quiet in the log as
            // a wrong one.
            QVERIFY(!wrapper.extractFiles(archive, {0, 1}, dir.filePath(QStringLiteral("n")), QString(), {}));
            QVERIFY(!wrapper.extractFile(archive, QStringLiteral("b.txt"), dir.filePath(QStringLiteral("n")), QString(),
                                         {}));
            QVERIFY2(MessageCapture::linesOf(QtCriticalMsg).isEmpty(),
                     qPrintable(MessageCapture::linesOf(QtCriticalMsg).join(QLatin1Char('\n'))));
        }

        // A byte of the content flipped: the other entry proves the password.
        const QByteArray bytes = readFile(archive);
        // a.bin makes up nearly all of the archive, about 400000 bytes against one byte of b.txt,
        // so the middle, near 200000, lies in its content and not in a header.
        const qint64 middle = bytes.size() / 2;
        flipByte(archive, middle);
        QVERIFY(!wrapper.testArchive(archive, Password));
        QVERIFY(!wrapper.extractAll(archive, dir.filePath(QStringLiteral("d")), Password, {}, &error));
        // b.txt still passes its check with this password, which proves it right, so the failure
        // of a.bin can only be damage.
        QCOMPARE(error.kind, ArchiveReadError::Damaged);
        // The password was proven right: 7-Zip's guess at it would only mislead.
        QVERIFY2(!error.message.contains(QLatin1String("password"), Qt::CaseInsensitive), qPrintable(error.message));
        QVERIFY2(!error.message.isEmpty(), "the damage has no account");
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("d"))));

        // With one entry a failed check may be a wrong password that passed by chance.
        QTemporaryDir single;
        const QString alone = makeArchive(single.path(), {{QStringLiteral("a.bin"), big}});
        QVERIFY(!alone.isEmpty());
        // The same damage as above, but no second entry is there to vouch for the password. Zip
        // AES checks a password with just two bytes, so about 1 wrong one in 65536 gets past that
        // check and fails only at the end.
        flipByte(alone, QFileInfo(alone).size() / 2);
        QVERIFY(!wrapper.extractAll(alone, single.filePath(QStringLiteral("d")), Password, {}, &error));
        QCOMPARE(error.kind, ArchiveReadError::WrongPassword);
    }

    void sevenZipFailuresEndTheOperation_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<bool>("packingFails");
        QTest::addColumn<bool>("listingFails");
        QTest::addColumn<QString>("cause"); // of the failed reading
        // Well formed, but it names one entry while the archive made below holds two, so the
        // listing and the archive's own directory disagree.
        const QByteArray other = "--\nPath = p.zip\nType = zip\n\n----------\nPath = other.bin\nFolder = -\nSize = 5\n"
                                 "Attributes =  -rw-r--r--\nEncrypted = +\nMethod = AES-256 Store\n\n";
        // Only the "a" command dies, so packing fails while every way of reading the existing
        // archive still works; hence the empty cause.
        QTest::newRow("killed while packing") << "kill:a" << QByteArray() << true << false << QString();
        QTest::newRow("killed before reading") << "kill:x" << QByteArray() << false << false << "ended by signal 9";
        // a.bin has 2 MiB, so the cut after 100000 bytes falls inside its content, after
        // extraction has already begun.
        QTest::newRow("killed while reading") << "cut:x" << QByteArray() << false << false << "ended by signal 9";
        QTest::newRow("a listing that does not parse")
            << "listing" << QByteArray("--\nPath = p.zip\nType = zip\nERRORS:\nHeaders Error\n\n----------\n") << true
            << true << "the 7-Zip listing does not fit";
        QTest::newRow("a listing of other entries") << "listing" << other << true << true << "7-Zip lists 1 entries";
        QTest::newRow("7zz missing") << "missing" << QByteArray() << true << true << "No such file or directory";
    }

    void sevenZipFailuresEndTheOperation()
    {
        QFETCH(QString, mode);
        QFETCH(QByteArray, listing);
        QFETCH(bool, packingFails);
        QFETCH(bool, listingFails);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString archive = makeArchive(
            dir.path(), {{QStringLiteral("a.bin"), randomBytes(2 << 20, 18)}, {QStringLiteral("b.txt"), "b"}});
        QVERIFY(!archive.isEmpty());
        Bit7zWrapper wrapper;
        // The wrapper is built while the program is in place, so the "missing" row covers a 7zz
        // that disappears after a good start.
        QVERIFY(wrapper.isInitialized());
        const QString moved = m_program + QStringLiteral(".away");
        if (mode == QLatin1String("missing"))
            QVERIFY(QFile::rename(m_program, moved));
        else
            setMode(mode, listing);
        const QStringList before = treeOf(dir.path());

        const QString second = dir.filePath(QStringLiteral("second.zip"));
        const bool packed = wrapper.compressDirectory(dir.filePath(QStringLiteral("source")), second, Password, {});
        // A listing that fails stops extraction too, but extraction can also fail alone: "kill:x"
        // has listingFails false and a cause, so both extractions must fail while testArchive
        // succeeds.
        const bool readFails = listingFails || !cause.isEmpty();
        const bool extracted = wrapper.extractDirectory(archive, dir.filePath(QStringLiteral("out")), Password, {});
        ArchiveReadError error;
        const bool all = wrapper.extractAll(archive, dir.filePath(QStringLiteral("all")), Password, {}, &error);
        const bool tested = wrapper.testArchive(archive, Password);
        // The results are only stored up to here. A failing QCOMPARE returns at once, and doing so
        // before this rename would leave the later tests without a 7zz.
        if (mode == QLatin1String("missing"))
            QVERIFY(QFile::rename(moved, m_program));
        QCOMPARE(packed, !packingFails);
        QCOMPARE(extracted, !readFails);
        QCOMPARE(all, !readFails);
        QCOMPARE(tested, !listingFails);
        if (readFails) {
            QVERIFY2(error.message.contains(cause), qPrintable(error.message));
            // Only what the archive's own listing says makes it damaged.
            QCOMPARE(error.kind,
                     mode == QLatin1String("listing") ? ArchiveReadError::Damaged : ArchiveReadError::Other);
        }
        // Takes away what a successful step rightly produced, such as second.zip in the rows where
        // packing works, so that the comparison shows anything else left beside it.
        QFile::remove(second);
        QDir(dir.filePath(QStringLiteral("out"))).removeRecursively();
        QDir(dir.filePath(QStringLiteral("all"))).removeRecursively();
        QCOMPARE(treeOf(dir.path()), before);
    }

    // Packing onto a full disk fails, names the cause and leaves nothing there:
    // this program again, on a tmpfs in a mount namespace of its own.
    void fullDiskNamesTheCause()
    {
        // The mount covers this folder only inside the child's namespace; to this process it stays
        // an ordinary folder, and the tmpfs goes away with the child.
        QTemporaryDir data;
        QByteArray output;
        // After -c and the script, sh takes the next argument as $0, here this test program, and
        // the folder as $1. Quoted use of both keeps paths with spaces whole, and exec hands the
        // child's exit code straight through to the check below.
        const int code = TestSupport::runProgram(
            QStringLiteral("/usr/bin/unshare"),
            {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
             QStringLiteral("/bin/sh"), QStringLiteral("-c"),
             QStringLiteral("mount -t tmpfs -o size=1m tmpfs \"$1\" || exit %1; exec \"$0\" --full-disk \"$1\"")
                 .arg(ChildSkipped),
             QCoreApplication::applicationFilePath(), data.path()},
            QProcessEnvironment::systemEnvironment(), 60000, &output);
        // Code 1 alone may be a real failure reported by fullDiskChild, so it counts as a skip
        // only together with unshare's own message.
        if (code == ChildSkipped || (code == 1 && output.contains("unshare failed")))
            QSKIP(qPrintable(QStringLiteral("needs a tmpfs of its own (root in CI): ") + QString::fromUtf8(output)));
        QVERIFY2(code == 0, output.constData());
    }
};

// Written out instead of QTEST_MAIN because the program also serves as its own child.
int main(int argc, char** argv)
{
    // Handled before anything else: the child creates its own QCoreApplication, of which a process
    // may have only one, and QTest would reject the option as unknown.
    if (argc > 1 && qstrcmp(argv[1], "--full-disk") == 0)
        return fullDiskChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestArchiveEncrypted test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_archive_encrypted.moc"

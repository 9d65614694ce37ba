// The tool runtime's installation and refresh against the stand-in's HTTPS
// content service, and the Tor bundle's unpacking: what lands in the user
// runtime root, what never does, and the messages of every refusal.

#include "forensics/tools/ToolRuntimeSupport.h"
#include "forensics/tools/UnixToolRuntime.h"

#include "tests/forensics/tools/ToolRuntimeFixture.h"
#include "tests/support/StandinServer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

using namespace ToolRuntimeFixture;
using Group = UnixToolRuntime::Group;

namespace {

// Writes a tar.gz of the members with Python's tarfile (GNU tar would not write
// the hostile ones). Each member: name, kind ("file", "dir", "sym", "hard"), and
// the content or link target.
bool installTarGz(const QString& path, const QJsonArray& members)
{
    // A member of kind "file" is added with its bytes and skips the type table, since TarInfo is a
    // regular file by default. The size must be set before addfile, which copies exactly that many
    // bytes. Names go into the archive as given, so "/tmp/x" and "tor/../../x" reach the reader
    // unchanged.
    const QString script = QStringLiteral(R"(
import io, json, sys, tarfile
with tarfile.open(sys.argv[1], "w:gz") as t:
    for name, kind, value in json.loads(sys.argv[2]):
        info = tarfile.TarInfo(name)
        info.mode = 0o755
        if kind == "file":
            data = bytes.fromhex(value)
            info.size = len(data)
            t.addfile(info, io.BytesIO(data))
            continue
        info.type = {"dir": tarfile.DIRTYPE, "sym": tarfile.SYMTYPE, "hard": tarfile.LNKTYPE}[kind]
        info.linkname = value
        t.addfile(info)
)");
    // The member list travels as one JSON argument. An exception in the script ends Python with a
    // non-zero code, so a bad kind or an unwritable path makes this return false.
    return runTool(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral("-c"), script, path, QString::fromUtf8(QJsonDocument(members).toJson())}) == 0;
}

// File content is carried as hex because a JSON string holds text and a program's bytes are not
// valid text: the default "x" becomes "78", which the script turns back with bytes.fromhex. Link
// targets stay plain text.
QJsonArray installMember(const QString& name, const QString& kind = QStringLiteral("file"),
                         const QByteArray& value = "x")
{
    return {name, kind, kind == QLatin1String("file") ? QString::fromLatin1(value.toHex()) : QString::fromUtf8(value)};
}

} // namespace

// One release is published for the whole class, and each case installs into a folder of its own,
// so no case sees another's runtimes. The server's behaviour and its request log are shared, which
// is why init resets both before every function and data row.
class TestToolRuntimeInstall : public QObject, protected StandinCase
{
    Q_OBJECT

    QByteArray m_ytDlp;
    // The two payloads exactly as published. Assets and payloads are matched by position, yt-dlp
    // first and the Deno archive second, so every list built from these members must keep that
    // order. Cases that alter a payload do so in their own copy.
    QByteArray m_denoZip;

    // Paths of a fresh case: a product runtime with yt-dlp 2024.12.13 and Deno 2.1.4.
    UnixToolRuntime::Paths casePaths()
    {
        // The folder is named after the test function and its data row, for example
        // "case-installRefusalslock_held". A function without rows has a null tag, which adds
        // nothing to the name.
        const QString base =
            m_dir.filePath(QStringLiteral("case-") + QString::fromLatin1(QTest::currentTestFunction()) +
                           QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        // The user folder is named here but not created, so a case can tell whether the code under
        // test made it.
        const UnixToolRuntime::Paths paths{base + QStringLiteral("/YT-DLP"), base + QStringLiteral("/user/YT-DLP"),
                                           UnixToolRuntime::platformTag()};
        // A product runtime that is already there is kept, so a second call within one case would
        // return the same paths without rebuilding it.
        if (!QFileInfo::exists(paths.product))
            makeVideoRuntime(paths.product, QStringLiteral("2024.12.13"), QStringLiteral("2.1.4"));
        return paths;
    }
    // Builds a release by hand, without a look-up. The hashes are taken from the payloads given,
    // one asset for each, so a case that changes a payload before this call still passes the
    // checksum, and one that changes it afterwards does not.
    UnixToolRuntime::Release release(const QList<QByteArray>& payloads,
                                     const QString& ytDlp = QStringLiteral("2025.01.15"))
    {
        UnixToolRuntime::Release release;
        release.group = Group::video;
        release.platform = UnixToolRuntime::platformTag();
        release.versions = {{QStringLiteral("yt-dlp"), ytDlp}, {QStringLiteral("deno"), QStringLiteral("2.1.4")}};
        for (const QByteArray& payload : payloads)
            release.assets.append(
                {QStringLiteral("file"), sha256(payload), QUrl(QStringLiteral("https://127.0.0.1/"))});
        return release;
    }

private slots:
    // A failed check here makes Qt Test skip all the test functions, so they can rely on a running
    // server and on both payloads being set.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // An empty string means that the server started; otherwise the text is the reason and is
        // shown with the failure.
        const QString error = startStandin();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QList<QByteArray> payloads = publishVideoRelease(m_content, m_dir.filePath(QStringLiteral("zip")));
        // Checked before the two reads below, because QList::at does not allow an index past the
        // end.
        QCOMPARE(payloads.size(), 2);
        m_ytDlp = payloads.at(0);
        m_denoZip = payloads.at(1);
    }

    // Runs before each function and each data row. An empty behaviour object clears the faults set
    // by the row before, and removing the log lets a case count its own requests.
    void init()
    {
        behave("{}");
        QFile::remove(requestLog());
    }

    // A refresh that installs leaves one complete runtime, named by the pointer,
    // and nothing half-made; the next refresh finds nothing to do and writes nothing.
    void refreshInstalls()
    {
        // Empty paths are what UnixToolRuntime::paths yields for an unusable domain or data
        // folder. The refresh has to refuse them before it contacts the server, which the empty
        // request log below confirms.
        const UnixToolRuntime::Result unformed = UnixToolRuntime::refresh({}, Group::video, true, sources());
        QCOMPARE(unformed.error, QStringLiteral("Product runtime paths are not initialized"));
        QVERIFY(!unformed.runtime.isValid() && unformed.release.assets.isEmpty() && !unformed.updateAvailable);
        QVERIFY(requests().isEmpty());

        const UnixToolRuntime::Paths paths = casePaths();
        // With the install flag false the refresh only reports. The product has yt-dlp 2024.12.13
        // against 2025.01.15 on offer, so an update is available even though Deno 2.1.4 is equal
        // on both sides. The user folder must still not exist afterwards.
        const UnixToolRuntime::Result check = UnixToolRuntime::refresh(paths, Group::video, false, sources());
        QCOMPARE(check.error, QString());
        QVERIFY(check.updateAvailable);
        QCOMPARE(check.runtime.directory, paths.product);
        QCOMPARE(UnixToolRuntime::describe(check.release.versions), QStringLiteral("yt-dlp 2025.01.15 / Deno 2.1.4"));
        QVERIFY(!QFileInfo::exists(paths.user));

        const UnixToolRuntime::Result installed = UnixToolRuntime::refresh(paths, Group::video, true, sources());
        QCOMPARE(installed.error, QString());
        QVERIFY(!installed.updateAvailable);
        // Two entries mean the pointer and one runtime folder. A lock file or a staging folder
        // left behind would make a third.
        const QStringList names = entries(paths.user);
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.at(0), QStringLiteral("current.json"));
        // The folder's suffix is 36 characters of lower-case hex digits and hyphens, the length of
        // a UUID without braces. The selection test shows that a pointer with upper-case letters
        // is not followed.
        QVERIFY(QRegularExpression(QStringLiteral("^runtime-[a-f0-9-]{36}$")).match(names.at(1)).hasMatch());
        const QString folder = paths.user + '/' + names.at(1);
        QCOMPARE(installed.runtime.directory, folder);
        QCOMPARE(installed.runtime.executable, folder + QStringLiteral("/yt-dlp"));
        // The pointer stores the bare folder name, not a path. The whole object is compared, so an
        // additional key would fail here too.
        QCOMPARE(QJsonDocument::fromJson(readBytes(paths.user + QStringLiteral("/current.json"))).object(),
                 (QJsonObject{{QStringLiteral("directory"), names.at(1)}}));
        QCOMPARE(readBytes(folder + QStringLiteral("/yt-dlp")), m_ytDlp);
        QVERIFY(QFileInfo(folder + QStringLiteral("/deno")).isExecutable());

        // The manifest's hashes, checked by sha256sum.
        const QJsonObject manifest =
            QJsonDocument::fromJson(readBytes(folder + QStringLiteral("/manifest.json"))).object();
        // The manifest lists both programs but not itself, since a file cannot contain its own
        // hash. QJsonObject returns its keys sorted, hence "deno" before "yt-dlp".
        QCOMPARE(manifest.value(QStringLiteral("files")).toObject().keys(), QStringList({"deno", "yt-dlp"}));
        QByteArray list;
        const QJsonObject files = manifest.value(QStringLiteral("files")).toObject();
        // Each line takes the form sha256sum reads: the hash, two spaces, the name. The names are
        // relative to the runtime, so the command below has to run with that folder as its working
        // directory.
        for (auto it = files.begin(); it != files.end(); ++it)
            list += it.value().toString().toUtf8() + "  " + it.key().toUtf8() + '\n';
        QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("check.sha256")), list));
        QCOMPARE(runTool(QStringLiteral("/usr/bin/sha256sum"),
                         {QStringLiteral("-c"), m_dir.filePath(QStringLiteral("check.sha256"))}, folder),
                 0);

        // The time is read before the second refresh, so that rewriting the pointer, even with
        // equal content, would show as a difference.
        const QDateTime pointerTime = QFileInfo(paths.user + QStringLiteral("/current.json")).lastModified();
        // Clears the requests of the first two refreshes, so the count at the end covers the third
        // alone.
        QFile::remove(requestLog());
        const UnixToolRuntime::Result again = UnixToolRuntime::refresh(paths, Group::video, true, sources());
        QCOMPARE(again.error, QString());
        QVERIFY(!again.updateAvailable);
        QCOMPARE(again.runtime.directory, folder);
        QCOMPARE(entries(paths.user), names);
        QCOMPARE(QFileInfo(paths.user + QStringLiteral("/current.json")).lastModified(), pointerTime);
        // Four requests are the look-up alone: two release records and two checksum lists.
        // Downloading a payload again would raise the number.
        QCOMPARE(requests().size(), 4);
    }

    // A failed download or look-up changes nothing and keeps the update on offer.
    void refreshFailures_data()
    {
        // The behaviour is keyed by the path the server is asked for. The last column tells
        // whether the look-up had succeeded before the failure: if it had, the update must still
        // be offered.
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("released");
        QTest::newRow("payload byte changed")
            << QByteArray(R"({"site/yt-dlp/yt-dlp/releases/download/2025.01.15/yt-dlp_linux": {"flipByte": true}})")
            << ""
            << "Package checksum mismatch" << true;
        // The list belongs to the look-up, so no release is known when it fails and no update can
        // be offered. The error is given as a prefix because the text after it depends on the
        // network layer.
        QTest::newRow("checksum list held")
            << QByteArray(R"({"site/yt-dlp/yt-dlp/releases/download/2025.01.15/SHA2-256SUMS": {"hold": true}})") << ""
            << "Download failed: " << false;
        // "HTTP" is a marker that the test replaces with the server's plain address, which is not
        // known until the server runs.
        QTest::newRow("payload redirected to HTTP")
            << QByteArray(
                   R"({"site/yt-dlp/yt-dlp/releases/download/2025.01.15/yt-dlp_linux": {"status": 302, "location": "HTTP"}})")
            << ""
            << "Download failed: " << true;
        // Only the base address of the release records is switched to plain HTTP, and the refusal
        // must come before any request is sent.
        QTest::newRow("plain HTTP base") << QByteArray("{}") << "http"
                                         << "Downloads require HTTPS" << false;
    }

    void refreshFailures()
    {
        QFETCH(QByteArray, behaviour);
        QFETCH(QString, base);
        QFETCH(QString, error);
        QFETCH(bool, released);
        const QString plain = m_standin.url(QStringLiteral("content")).toString();
        // QByteArray::replace changes the array in place and returns it. Rows without the marker
        // pass through unchanged.
        behave(behaviour.replace("HTTP",
                                 plain.toUtf8() + "/site/yt-dlp/yt-dlp/releases/download/2025.01.15/yt-dlp_linux"));
        UnixToolRuntime::Sources sources = this->sources();
        if (base == QLatin1String("http"))
            sources.releaseApi = plain + QStringLiteral("/api");
        const UnixToolRuntime::Paths paths = casePaths();
        // The file "keep" is a witness: after the failure the folder must list it and nothing
        // else, so a leftover lock, staging folder or pointer would be noticed.
        QVERIFY(QDir().mkpath(paths.user));
        QVERIFY(writeBytes(paths.user + QStringLiteral("/keep"), "x"));
        QElapsedTimer clock;
        clock.start();
        const UnixToolRuntime::Result result = UnixToolRuntime::refresh(paths, Group::video, true, sources);
        // The held row gets no complete answer from the server, so the refresh has to end by its
        // own time limit. The bound turns a missing limit into a failure.
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY2(result.error.startsWith(error), qPrintable(result.error));
        QCOMPARE(result.updateAvailable, released);
        // With no user runtime installed, the failed refresh still returns the product runtime, so
        // the caller keeps something to run.
        QCOMPARE(result.runtime.directory, paths.product);
        QCOMPARE(entries(paths.user), QStringList{QStringLiteral("keep")});
        if (base == QLatin1String("http"))
            QVERIFY(requests().isEmpty());
        // Log lines start with the scheme. In the redirect row this proves that the HTTP target
        // was not requested.
        for (const QString& line : requests())
            QVERIFY2(line.startsWith(QStringLiteral("https ")), qPrintable(line));
    }

    // The kind selects the one thing that installRefusals spoils. Errors are compared in full, so
    // each row also shows which check refuses first.
    void installRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("payloads in the wrong order") << "order"
                                                     << "Package checksum mismatch";
        QTest::newRow("three payloads") << "three"
                                        << "Incomplete download set";
        QTest::newRow("release for another platform") << "platform"
                                                      << "Wrong runtime target";
        QTest::newRow("relative user root") << "relative"
                                            << "Wrong runtime target";
        QTest::newRow("lock held") << "lock"
                                   << "Another tool update is running";
        QTest::newRow("second archive entry") << "entries"
                                              << "Unexpected Deno archive layout";
        QTest::newRow("program under another name") << "renamed"
                                                    << "Unexpected Deno archive layout";
        // The header check and the version check end in the same message, so this row and the next
        // differ in their cause alone.
        QTest::newRow("yt-dlp for another processor") << "arm"
                                                      << "Downloaded tools failed executable/version validation";
        QTest::newRow("yt-dlp reports another version") << "version"
                                                        << "Downloaded tools failed executable/version validation";
        QTest::newRow("newer runtime installed") << "newer"
                                                 << "A newer runtime is already installed; check for updates again";
    }

    void installRefusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        UnixToolRuntime::Paths paths = casePaths();
        QList<QByteArray> payloads{m_ytDlp, m_denoZip};
        const QString zipFolder = m_dir.filePath(QStringLiteral("zip-") + kind);
        // Both programs lie in the folder and zipOf is told which to pack: two entries for
        // "entries", and "denort" alone for "renamed".
        QVERIFY(writeProgram(zipFolder + QStringLiteral("/deno"), program("deno 2.1.4")));
        QVERIFY(writeProgram(zipFolder + QStringLiteral("/denort"), program("deno 2.1.4")));
        QString ytDlpVersion = QStringLiteral("2025.01.15");
        std::unique_ptr<QLockFile> lock;
        if (kind == QLatin1String("entries"))
            payloads[1] = zipOf(zipFolder, {QStringLiteral("deno"), QStringLiteral("denort")});
        if (kind == QLatin1String("renamed"))
            payloads[1] = zipOf(zipFolder, {QStringLiteral("denort")});
        // Byte 18 begins the machine field of an ELF header, and 183 stands for AArch64 there. The
        // bytes change before the release is built, so the checksum agrees and the header check
        // has to refuse.
        if (kind == QLatin1String("arm"))
            payloads[0][18] = char(183);
        // The program goes on printing 2025.01.15 while the release claims 2025.01.16. The hash is
        // right, so only running the program reveals the difference.
        if (kind == QLatin1String("version"))
            ytDlpVersion = QStringLiteral("2025.01.16");
        // Here the newer version is the product runtime, with no user runtime present, so install
        // must compare against the product as well. 2025.02.01 is later than the 2025.01.15 on
        // offer.
        if (kind == QLatin1String("newer"))
            QVERIFY(makeVideoRuntime(paths.product, QStringLiteral("2025.02.01"), QStringLiteral("2.1.4")));
        // Built after the payloads were changed and before they are swapped. That order gives the
        // archive and program rows matching hashes, and the "order" row mismatched ones.
        UnixToolRuntime::Release release = this->release(payloads, ytDlpVersion);
        if (kind == QLatin1String("order"))
            payloads = {m_denoZip, m_ytDlp};
        if (kind == QLatin1String("three")) {
            payloads.append(m_ytDlp);
            // The release is rebuilt with three assets so that counts and hashes agree with the
            // payloads; what remains wrong is that a video runtime takes two.
            release = this->release(payloads);
        }
        // Picks whichever of the two tags is not this machine's, so the release is foreign on
        // either processor.
        if (kind == QLatin1String("platform"))
            release.platform = QStringLiteral("linux-arm64") == UnixToolRuntime::platformTag()
                                   ? QStringLiteral("linux-x64")
                                   : QStringLiteral("linux-arm64");
        if (kind == QLatin1String("relative"))
            paths.user = QStringLiteral("relative/YT-DLP");
        if (kind == QLatin1String("lock")) {
            QVERIFY(QDir().mkpath(paths.user));
            // The lock object has to outlive the install call, because its destructor would
            // release the lock. Two QLockFile objects exclude each other even within one process.
            lock = std::make_unique<QLockFile>(paths.user + QStringLiteral("/update.lock"));
            QVERIFY(lock->tryLock(0));
        }
        // Read before install runs, since install may create the folder itself.
        const bool rootExisted = QFileInfo::exists(paths.user);
        QCOMPARE(raisedBy([&] { UnixToolRuntime::install(paths, release, payloads); }), error);
        // What is left after these exclusions is "order", "three" and "platform": they must be
        // refused before anything is written, so not even the user folder may appear. The later
        // checks need unpacked files and may leave the folder, but empty.
        if (!rootExisted && kind != QLatin1String("relative") &&
            error != QLatin1String("Unexpected Deno archive layout") &&
            !error.startsWith(QLatin1String("Downloaded")) && !error.startsWith(QLatin1String("A newer")))
            QVERIFY(!QFileInfo::exists(paths.user));
        // No staging folder, no runtime folder, no pointer; only the test's own lock.
        if (QFileInfo::exists(paths.user) && kind != QLatin1String("relative"))
            QCOMPARE(entries(paths.user),
                     kind == QLatin1String("lock") ? QStringList{QStringLiteral("update.lock")} : QStringList());
    }

    // An installed runtime is returned as it is; an earlier one stays; a lock
    // left by a process that is gone is taken over.
    void installAgainAndStaleLock()
    {
        const UnixToolRuntime::Paths paths = casePaths();
        const UnixToolRuntime::Release first = release({m_ytDlp, m_denoZip});
        const UnixToolRuntime::Runtime installed = UnixToolRuntime::install(paths, first, {m_ytDlp, m_denoZip});
        QVERIFY(installed.isValid());
        // Installing the same release again must give back the existing folder, and the entry
        // count below shows that no second copy was made.
        QCOMPARE(UnixToolRuntime::install(paths, first, {m_ytDlp, m_denoZip}).directory, installed.directory);
        QCOMPARE(entries(paths.user).size(), 2);

        // A lock file naming a process that has ended.
        QProcess ended;
        // The child exists only to obtain a process number. It must be waited for after the kill,
        // because a process that has not been reaped still counts as existing and the lock would
        // look alive.
        ended.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
        QVERIFY(ended.waitForStarted(10000));
        const qint64 deadPid = ended.processId();
        ended.kill();
        QVERIFY(ended.waitForFinished(10000));
        {
            // A real lock supplies the file's format. Only the first line, the process number, is
            // replaced; the rest, with this machine's host name, must stay, since QLockFile cannot
            // judge a process on another host.
            QLockFile probe(m_dir.filePath(QStringLiteral("probe.lock")));
            QVERIFY(probe.tryLock(0));
            QByteArray content = readBytes(m_dir.filePath(QStringLiteral("probe.lock")));
            content = QByteArray::number(deadPid) + content.mid(content.indexOf('\n'));
            QVERIFY(writeBytes(paths.user + QStringLiteral("/update.lock"), content));
        }
        const QByteArray newer = program("2025.02.01");
        // The version must be later than the installed 2025.01.15; a lower one would be refused as
        // older than what is there.
        UnixToolRuntime::Release second = release({newer, m_denoZip}, QStringLiteral("2025.02.01"));
        const UnixToolRuntime::Runtime updated = UnixToolRuntime::install(paths, second, {newer, m_denoZip});
        QVERIFY(updated.isValid());
        QVERIFY(updated.directory != installed.directory);
        QVERIFY(QFileInfo::exists(installed.directory));
        QVERIFY(!QFileInfo::exists(paths.user + QStringLiteral("/update.lock")));
        // Three entries: the pointer, the earlier runtime and the new one. The old folder stays.
        QCOMPARE(entries(paths.user).size(), 3);
    }

    // Arrays in the first column are members added to a complete bundle. Plain strings are
    // switches: "empty" drops all members, "nodocs" leaves out the docs folder.
    void unpackTor_data()
    {
        QTest::addColumn<QJsonArray>("extra");
        QTest::addColumn<QString>("error");
        QTest::newRow("complete") << QJsonArray() << "";
        // Two dots within a name are allowed; it is ".." as a whole path component that climbs.
        QTest::newRow("name with two dots") << QJsonArray{installMember("tor/a..b")} << "";
        QTest::newRow("climbs out") << QJsonArray{installMember("tor/../../x")} << "Unsafe Tor archive path";
        QTest::newRow("absolute") << QJsonArray{installMember("/tmp/x")} << "Unsafe Tor archive path";
        QTest::newRow("backslash") << QJsonArray{installMember("tor\\x")} << "Unsafe Tor archive path";
        // The target lies inside the archive, and the link is refused all the same: the rule
        // concerns the kind of member, not where it points.
        QTest::newRow("symbolic link") << QJsonArray{installMember("tor/libalias.so", "sym", "libevent.so")}
                                       << "Tor archive links are not permitted";
        QTest::newRow("hard link") << QJsonArray{installMember("tor/copy", "hard", "tor/libevent.so")}
                                   << "Tor archive links are not permitted";
        QTest::newRow("empty") << QJsonArray{QStringLiteral("empty")} << "Invalid Tor archive listing";
        // The archive passes the listing checks and tar itself fails. The message has the form of
        // a failed child process: the program's path, a colon, then its error output.
        QTest::newRow("no docs") << QJsonArray{QStringLiteral("nodocs")} << "/usr/bin/tar: ";
    }

    void unpackTor()
    {
        QFETCH(QJsonArray, extra);
        QFETCH(QString, error);
        const QString base =
            m_dir.filePath(QStringLiteral("tor-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        const QString stage = base + QStringLiteral("/stage");
        QVERIFY(QDir().mkpath(stage));
        QJsonArray members;
        if (extra != QJsonArray{QStringLiteral("empty")}) {
            // The contents of "tor/" are expected directly in the target, beside "data" and
            // "docs", and README is expected nowhere. So tor/libevent.so becomes
            // payload/libevent.so.
            members = {
                installMember("tor", "dir"),      installMember("tor/tor", "file", program("Tor version 0.4.8.13.")),
                installMember("tor/libevent.so"), installMember("data", "dir"),
                installMember("data/geoip"),      installMember("README")};
            if (extra != QJsonArray{QStringLiteral("nodocs")}) {
                members.append(installMember("docs", "dir"));
                members.append(installMember("docs/LICENSE"));
            }
        }
        // Skips the switch strings, which are not members.
        for (const QJsonValue& member : extra)
            if (member.isArray())
                members.append(member);
        const QString archive = stage + QStringLiteral("/tor.tar.gz");
        QVERIFY(installTarGz(archive, members));
        const QString target = stage + QStringLiteral("/payload");
        const QString failure = raisedBy([&] { ToolRuntimeSupport::unpackTor(archive, target, stage); });
        QVERIFY2(error.isEmpty() ? failure.isEmpty() : failure.startsWith(error), qPrintable(failure));
        if (!error.isEmpty()) {
            QVERIFY(!QFileInfo::exists(target));
            // Refusals based on the listing come before extraction, so the stage holds just the
            // archive. The tar row is left out because tar had already started.
            if (!error.startsWith(QLatin1String("/usr/bin/tar")))
                QCOMPARE(entries(stage), QStringList{QStringLiteral("tor.tar.gz")});
            QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("x"))));
            return;
        }
        QStringList expected{QStringLiteral("data"), QStringLiteral("docs"), QStringLiteral("libevent.so"),
                             QStringLiteral("tor")};
        // The QByteArray on the right makes this a comparison of text; two char pointers would
        // compare addresses. "a..b" sorts before "data", hence the first position.
        if (QTest::currentDataTag() == QByteArray("name with two dots"))
            expected.insert(0, QStringLiteral("a..b"));
        QCOMPARE(entries(target), expected);
        QCOMPARE(entries(stage), (QStringList{QStringLiteral("payload"), QStringLiteral("tor.tar.gz")}));
    }

    // A Tor bundle installed as a tor runtime: its program found by the deep
    // check with its folder as library path.
    void installTor()
    {
        const QString base = m_dir.filePath(QStringLiteral("torcase"));
        const UnixToolRuntime::Paths paths{base + QStringLiteral("/tor"), base + QStringLiteral("/user/tor"),
                                           UnixToolRuntime::platformTag()};
        const QString archive = base + QStringLiteral("/bundle.tar.gz");
        QVERIFY(QDir().mkpath(base));
        // docs/manifest.json bears the name of the runtime's own manifest but lies deeper, so it
        // must be hashed like any other file. The text after the version number must not disturb
        // the version check.
        QVERIFY(installTarGz(archive, {installMember("tor", "dir"),
                                       installMember("tor/tor", "file", program("Tor version 0.4.8.13 (git-1).")),
                                       installMember("data", "dir"), installMember("data/geoip"),
                                       installMember("docs", "dir"), installMember("docs/manifest.json")}));
        const QByteArray bundle = readBytes(archive);
        UnixToolRuntime::Release release;
        release.group = Group::tor;
        release.platform = paths.platform;
        release.versions = {{QStringLiteral("tor"), QStringLiteral("0.4.8.13")}};
        release.assets = {{QStringLiteral("bundle"), sha256(bundle), QUrl()}};
        // Two payloads for a release with one asset: the counts must agree before anything is
        // installed.
        QCOMPARE(raisedBy([&] {
                     UnixToolRuntime::install(paths, release, {bundle, bundle});
                 }),
                 QStringLiteral("Incomplete download set"));
        const UnixToolRuntime::Runtime runtime = UnixToolRuntime::install(paths, release, {bundle});
        QVERIFY(runtime.isValid());
        QCOMPARE(runtime.executable, runtime.directory + QStringLiteral("/tor"));
        QVERIFY(runtime.deno.isEmpty());
        const QJsonObject files =
            QJsonDocument::fromJson(readBytes(runtime.directory + QStringLiteral("/manifest.json")))
                .object()
                .value("files")
                .toObject();
        // Keys are paths relative to the runtime folder, with slashes.
        QCOMPARE(files.keys(), QStringList({"data/geoip", "docs/manifest.json", "tor"}));
        // No product runtime exists in this case, so the choice rests on the user runtime, and the
        // deep check has to run the program to accept it.
        QCOMPARE(UnixToolRuntime::select(paths, Group::tor, true).directory, runtime.directory);
    }
};

// The guiless main creates a QCoreApplication, which is enough for processes and network. The
// class is declared in a .cpp file, so its moc code has to be included below.
QTEST_GUILESS_MAIN(TestToolRuntimeInstall)
#include "tst_tool_runtime_install.moc"

// The tool runtime's foundation, release look-up and folders: paths and names,
// the child process runner, the bounded HTTPS download and the checksum lists
// against the stand-in's content service, manifests, inspection with its
// header and version checks, and the choice between product and user runtime.

#include "forensics/tools/ToolRuntimeSupport.h"
#include "forensics/tools/UnixToolRuntime.h"

#include "core/records/FileSystemUtil.h"
#include "core/records/SystemVars.h"
#include "tests/forensics/tools/ToolRuntimeFixture.h"
#include "tests/support/StandinServer.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

using namespace ToolRuntimeFixture;
using Group = UnixToolRuntime::Group;

// The cases write what the server is to serve through content() and record(), then call the
// look-up or download against it. Served files stay for the rest of the run, so each case writes
// the ones it depends on, while behaviour and request log start fresh for every row.
class TestUnixToolRuntime : public QObject, protected StandinCase
{
    Q_OBJECT

    void content(const QString& path, const QByteArray& bytes) { QVERIFY(writeBytes(m_content + '/' + path, bytes)); }
    // Writes the answer to "latest release" with the tag as its one field. The tag is inserted
    // without escaping, so a tag that contains a quote yields a record that is not JSON, which one
    // row of latestVideo relies on.
    void record(const QString& repository, const QByteArray& tag)
    {
        content(QStringLiteral("api/repos/%1/releases/latest").arg(repository), R"({"tag_name": ")" + tag + R"("})");
    }
    QString folder(const QString& name) const { return m_dir.filePath(QStringLiteral("runtimes/") + name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QString error = startStandin();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // Later cases patch single bytes of the program's header, which needs the program to have
        // been read.
        QVERIFY(!program("x").isEmpty());
    }

    // Runs before every data row too, so a fault set by one row does not reach the next, and
    // requests() covers the current row alone.
    void init()
    {
        behave("{}");
        QFile::remove(requestLog());
    }

    void platformAndNames()
    {
#if defined(Q_PROCESSOR_X86_64)
        QCOMPARE(UnixToolRuntime::platformTag(), QStringLiteral("linux-x64"));
#elif defined(Q_PROCESSOR_ARM_64)
        QCOMPARE(UnixToolRuntime::platformTag(), QStringLiteral("linux-arm64"));
#endif
        // The order is fixed: Tor, yt-dlp, Deno. Code that picks a name by position depends on it.
        QCOMPARE(UnixToolRuntime::assetNames(QStringLiteral("linux-arm64"), QStringLiteral("14.0.4")),
                 QStringList({QStringLiteral("tor-expert-bundle-linux-aarch64-14.0.4.tar.gz"),
                              QStringLiteral("yt-dlp_linux_aarch64"),
                              QStringLiteral("deno-aarch64-unknown-linux-gnu.zip")}));
        // The version appears in the Tor name alone, so mid(1) drops that name and the version
        // passed here does not matter.
        QCOMPARE(UnixToolRuntime::assetNames(QStringLiteral("linux-x64"), QStringLiteral("unused")).mid(1),
                 QStringList({QStringLiteral("yt-dlp_linux"), QStringLiteral("deno-x86_64-unknown-linux-gnu.zip")}));
        QCOMPARE(UnixToolRuntime::assetNames(QStringLiteral("macos-x64"), QStringLiteral("1")).mid(1),
                 QStringList({QStringLiteral("yt-dlp_macos"), QStringLiteral("deno-x86_64-apple-darwin.zip")}));
        // An unknown platform raises an error instead of giving a name that could not be
        // downloaded.
        QCOMPARE(raisedBy([] { UnixToolRuntime::assetNames(QStringLiteral("linux-unsupported"), {}); }),
                 QStringLiteral("Unsupported tool platform"));
        QCOMPARE(UnixToolRuntime::describe({{QStringLiteral("yt-dlp"), QStringLiteral("2025.01.15")},
                                            {QStringLiteral("deno"), QStringLiteral("2.1.4")}}),
                 QStringLiteral("yt-dlp 2025.01.15 / Deno 2.1.4"));
        // Tor is described by its bare number, while the video tools carry their names.
        QCOMPARE(UnixToolRuntime::describe({{QStringLiteral("tor"), QStringLiteral("0.4.8.13")}}),
                 QStringLiteral("0.4.8.13"));
        // No versions give an empty text, not an error.
        QCOMPARE(UnixToolRuntime::describe({}), QString());
    }

    // The domain becomes a folder name below the data folder, so these rows fix which characters
    // may form one and that the data folder has to be absolute.
    void paths_data()
    {
        QTest::addColumn<QString>("appData");
        QTest::addColumn<QString>("domain");
        QTest::addColumn<bool>("formed");
        QTest::newRow("domain of letters, digits, dots") << "/data"
                                                         << "offline.quorvex.local" << true;
        QTest::newRow("empty domain") << "/data"
                                      << "" << false;
        QTest::newRow("leading hyphen") << "/data"
                                        << "-x.local" << false;
        // Dots are permitted within a domain but not at its start, which also rules out ".." and
        // with it a step up from the data folder.
        QTest::newRow("leading dot") << "/data"
                                     << ".." << false;
        QTest::newRow("slash") << "/data"
                               << "a/../b" << false;
        QTest::newRow("relative data folder") << "data"
                                              << "offline.quorvex.local" << false;
    }

    void paths()
    {
        QFETCH(QString, appData);
        QFETCH(QString, domain);
        QFETCH(bool, formed);
        // Both settings are global to the process and shared with the other cases.
        const QString savedData = FileSystemUtil::AppDataDir;
        const QString savedDomain = SystemVars::GetInstance()->domain;
        FileSystemUtil::AppDataDir = appData;
        SystemVars::GetInstance()->domain = domain;
        const UnixToolRuntime::Paths video = UnixToolRuntime::paths(Group::video);
        const UnixToolRuntime::Paths tor = UnixToolRuntime::paths(Group::tor);
        // Restored before the first check, because a failing QCOMPARE returns from the function at
        // once and would leave the altered settings to the cases after it.
        FileSystemUtil::AppDataDir = savedData;
        SystemVars::GetInstance()->domain = savedDomain;
        if (!formed) {
            // Paths that cannot be formed come back empty in all three fields, the platform
            // included. That is the state in which refresh reports that the paths are not
            // initialized.
            QVERIFY(video.product.isEmpty() && video.user.isEmpty() && video.platform.isEmpty());
            return;
        }
        // For the valid row this is "/data/offline.quorvex.local/YT-DLP"; both groups share the
        // domain's folder and differ in the last part.
        QCOMPARE(video.user, QStringLiteral("/data/") + domain + QStringLiteral("/YT-DLP"));
        // The product runtime is looked for beside the running program and does not depend on the
        // domain.
        QCOMPARE(video.product, QCoreApplication::applicationDirPath() + QStringLiteral("/YT-DLP"));
        QCOMPARE(tor.user, QStringLiteral("/data/") + domain + QStringLiteral("/tor"));
        QCOMPARE(video.platform, UnixToolRuntime::platformTag());
    }

    // Two conditions must hold together: the application type and a domain that is not empty. The
    // steps change one at a time, so each condition is seen to switch the result by itself.
    void enabledOnlyForKalvent()
    {
        SystemVars* vars = SystemVars::GetInstance();
        const QString domain = vars->domain;
        const int type = vars->appType;
        vars->domain = QStringLiteral("offline.quorvex.local");
        vars->appType = int(Enums::AppTypes::Quorvex);
        QVERIFY(!UnixToolRuntime::enabled());
        vars->appType = int(Enums::AppTypes::Kalvent);
        QVERIFY(UnixToolRuntime::enabled());
        vars->domain.clear();
        QVERIFY(!UnixToolRuntime::enabled());
        vars->domain = domain;
        vars->appType = type;
    }

    void run()
    {
        using ToolRuntimeSupport::run;
        // Set in this process so that the child would inherit both values if the runner passed its
        // environment on untouched.
        qputenv("LC_ALL", "de_DE.UTF-8");
        qputenv("LD_LIBRARY_PATH", "/inherited");
        // The form with "-unset" prints that word only if the variable does not exist; an empty
        // value would print nothing. The test can thus tell a removed variable from an emptied
        // one.
        const QStringList show{QStringLiteral("-c"), QStringLiteral("echo \"$LC_ALL|${LD_LIBRARY_PATH-unset}|$PWD\"")};
        // An empty library path must remove the inherited variable, and the locale is forced to C
        // so that tool output does not change with the user's language. The final newline shows
        // that output is returned untrimmed.
        QCOMPARE(run(QStringLiteral("/bin/sh"), show, m_dir.path(), 10000, QString()),
                 QByteArray("C|unset|") + m_dir.path().toUtf8() + '\n');
        // A library path that is given replaces the inherited value instead of being added to it.
        QCOMPARE(run(QStringLiteral("/bin/sh"), show, QString(), 10000, QStringLiteral("/lib/tor")).split('|').value(1),
                 QByteArray("/lib/tor"));
        // Both are taken out again, because child processes started later by this program would
        // otherwise inherit them.
        qunsetenv("LC_ALL");
        qunsetenv("LD_LIBRARY_PATH");
        QVERIFY(raisedBy([] {
                    run(QStringLiteral("/nonexistent/tool"), {}, {}, 10000, {});
                }).startsWith(QStringLiteral("Could not start /nonexistent/tool: ")));
        // A non-zero exit code is an error even though the program ran. The message is the
        // program's path, a colon and its error output, with the newline kept.
        QCOMPARE(raisedBy([] {
                     run(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo broken >&2; exit 2")},
                         {}, 10000, {});
                 }),
                 QStringLiteral("/bin/sh: broken\n"));
        QElapsedTimer clock;
        clock.start();
        // The limit is 300 ms against a sleep of 30 s. The clock check below shows that the runner
        // ends the child and does not wait for it to finish.
        QCOMPARE(raisedBy([] { run(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}, {}, 300, {}); }),
                 QStringLiteral("Tool operation timed out"));
        QVERIFY(clock.elapsed() < 10000);
    }

    void checksum_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("result");
        // 64 hex digits are the length of a SHA-256 value.
        const QByteArray digest(64, 'a');
        QTest::newRow("text mode") << digest + "  deno.zip\n" << QString(64, 'a');
        // An upper-case digest is returned in lower case, so it can be compared directly with a
        // computed one. The star marks binary mode in sha256sum's format and is not part of the
        // name, and neither is the carriage return.
        QTest::newRow("binary mode, CR LF") << QByteArray(64, 'B') + " *deno.zip\r\nother" << QString(64, 'b');
        // The first line's name begins with the wanted one, so the match has to run to the end of
        // the name; a prefix match would pick the digest of ones.
        QTest::newRow("among others") << QByteArray(64, '1') + "  deno.zip.sig\n" + digest + "  deno.zip\n"
                                      << QString(64, 'a');
        QTest::newRow("longer name only") << digest + "  deno.zip.zip\n"
                                          << "Missing package checksum";
        // The dot in the name must be taken literally: as a pattern, "deno.zip" would also match
        // "denoXzip".
        QTest::newRow("name as a pattern") << digest + "  denoXzip\n"
                                           << "Missing package checksum";
        QTest::newRow("short digest") << QByteArray(63, 'a') + "  deno.zip\n"
                                      << "Missing package checksum";
        // Two lines for one name are refused even when their digests agree.
        QTest::newRow("twice") << digest + "  deno.zip\n" + digest + " *deno.zip\n"
                               << "Ambiguous package checksum";
        QTest::newRow("empty") << QByteArray() << "Missing package checksum";
    }

    void checksum()
    {
        QFETCH(QByteArray, list);
        QFETCH(QString, result);
        QString digest;
        // On success the message is empty and the digest is compared; otherwise the message is.
        // One column can therefore hold either expectation.
        const QString failure = raisedBy([&] { digest = UnixToolRuntime::checksum(list, QStringLiteral("deno.zip")); });
        QCOMPARE(failure.isEmpty() ? digest : failure, result);
    }

    // The bounds and the scheme rule of every download.
    void fetch_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("behaviour");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("result");
        // The body has ten bytes, so the limit itself is still allowed.
        QTest::newRow("exactly the limit") << "content/f" << QByteArray("{}") << qint64(10) << "0123456789";
        // Over the limit: aborted during the transfer or refused after it.
        QTest::newRow("one byte over") << "content/f" << QByteArray("{}") << qint64(9) << "over";
        // Five bytes more make fifteen, which is over the limit of twelve although the file's own
        // ten would fit.
        QTest::newRow("extra bytes") << "content/f" << QByteArray(R"({"f": {"extraBytes": 5}})") << qint64(12)
                                     << "over";
        // A successful answer without content is an error too, so a caller does not receive an
        // empty file.
        QTest::newRow("empty body") << "content/f" << QByteArray(R"({"f": {"emptyBody": true}})") << qint64(10)
                                    << "Invalid download size";
        QTest::newRow("not found") << "content/none" << QByteArray("{}") << qint64(10) << "Download failed: ";
        QTest::newRow("held") << "content/f" << QByteArray(R"({"f": {"hold": true}})") << qint64(10)
                              << "Download failed: ";
        // The limit of 1000 is far above the ten bytes, so size cannot end this transfer; it must
        // fail because it takes too long.
        QTest::newRow("trickle") << "content/f" << QByteArray(R"({"f": {"trickle": 0.2}})") << qint64(1000)
                                 << "Download failed: ";
        // "HTTP" is replaced in fetch() with the server's plain address.
        QTest::newRow("redirect to HTTP") << "content/f" << QByteArray(R"({"f": {"status": 302, "location": "HTTP"}})")
                                          << qint64(10) << "Download failed: ";
        QTest::newRow("plain HTTP") << "http" << QByteArray("{}") << qint64(10) << "Downloads require HTTPS";
    }

    void fetch()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, behaviour);
        QFETCH(qint64, limit);
        QFETCH(QString, result);
        content(QStringLiteral("f"), "0123456789");
        // The address is filled in now because the server's port is not known when the rows are
        // built. Rows without the marker are unaffected.
        behave(behaviour.replace("HTTP", m_standin.url(QStringLiteral("content/f")).toString().toUtf8()));
        // The same file is reached through either scheme, so the plain HTTP row fails for its
        // scheme and not for a missing file.
        const QUrl address =
            url == QLatin1String("http") ? m_standin.url(QStringLiteral("content/f")) : m_standin.httpsUrl(url);
        QByteArray body;
        QElapsedTimer clock;
        clock.start();
        const QString failure = raisedBy([&] { body = ToolRuntimeSupport::fetch(address, limit, sources()); });
        // Holds for the held and trickling rows as well, whose downloads have to stop by their own
        // time limit.
        QVERIFY(clock.elapsed() < 15000);
        if (result == QLatin1String("over"))
            QVERIFY2(failure.startsWith(QStringLiteral("Download failed: ")) ||
                         failure == QStringLiteral("Invalid download size"),
                     qPrintable(failure));
        else
            QVERIFY2((failure.isEmpty() ? QString::fromUtf8(body) : failure).startsWith(result), qPrintable(failure));
        // "http GET" does not occur within "https GET", so this finds plain requests alone. The
        // refusal must come before the request, not after the answer.
        if (url == QLatin1String("http") || behaviour.contains("302"))
            QVERIFY(!requests().join(' ').contains(QStringLiteral("http GET")));
    }

    // yt-dlp tags must be a date with a two-digit month and may carry a build number. Deno tags
    // need the leading "v" and three numbers. The same error covers either tool.
    void latestVideo_data()
    {
        QTest::addColumn<QByteArray>("ytDlpTag");
        QTest::addColumn<QByteArray>("denoTag");
        QTest::addColumn<QString>("result");
        QTest::newRow("dated") << QByteArray("2025.01.15") << QByteArray("v2.1.4") << "";
        QTest::newRow("dated with build") << QByteArray("2025.01.15.232000") << QByteArray("v2.1.4") << "";
        QTest::newRow("short month") << QByteArray("2025.1.15") << QByteArray("v2.1.4")
                                     << "Invalid stable release version";
        QTest::newRow("nightly name") << QByteArray("nightly@2025.01.15") << QByteArray("v2.1.4")
                                      << "Invalid stable release version";
        QTest::newRow("deno without v") << QByteArray("2025.01.15") << QByteArray("2.1.4")
                                        << "Invalid stable release version";
        QTest::newRow("deno two parts") << QByteArray("2025.01.15") << QByteArray("v2.1")
                                        << "Invalid stable release version";
        // The quote in the tag ends the JSON string early, which leaves the record unreadable. It
        // is reported like a tag of the wrong form.
        QTest::newRow("record not JSON") << QByteArray("\"<html>") << QByteArray("v2.1.4")
                                         << "Invalid stable release version";
    }

    void latestVideo()
    {
        QFETCH(QByteArray, ytDlpTag);
        QFETCH(QByteArray, denoTag);
        QFETCH(QString, result);
        record(QStringLiteral("yt-dlp/yt-dlp"), ytDlpTag);
        record(QStringLiteral("denoland/deno"), denoTag);
        const QString ytDlpFolder = QStringLiteral("site/yt-dlp/yt-dlp/releases/download/") + ytDlpTag;
        const QString denoFolder = QStringLiteral("site/denoland/deno/releases/download/") + denoTag;
        // yt-dlp has one list for all its files, and the AArch64 name, listed first, begins with
        // the x86-64 one. Picking the digest of "c" instead of "D" would show a match by prefix.
        content(ytDlpFolder + QStringLiteral("/SHA2-256SUMS"),
                QByteArray(64, 'c') + "  yt-dlp_linux_aarch64\n" + QByteArray(64, 'D') + "  yt-dlp_linux\n");
        // Deno has a separate list for each archive, named after it.
        content(denoFolder + QStringLiteral("/deno-x86_64-unknown-linux-gnu.zip.sha256sum"),
                QByteArray(64, 'e') + "  deno-x86_64-unknown-linux-gnu.zip\n");
        UnixToolRuntime::Release release;
        const QString failure =
            raisedBy([&] { release = UnixToolRuntime::latest(Group::video, QStringLiteral("linux-x64"), sources()); });
        QCOMPARE(failure, result);
        if (!result.isEmpty())
            return;
        // The "v" is taken off Deno's tag, so "v2.1.4" is recorded as "2.1.4", while the yt-dlp
        // tag is kept whole, build number included. Both then have the form the version comparison
        // works on.
        QCOMPARE(release.versions, (QJsonObject{{QStringLiteral("yt-dlp"), QString::fromUtf8(ytDlpTag)},
                                                {QStringLiteral("deno"), QStringLiteral("2.1.4")}}));
        QCOMPARE(release.assets.size(), 2);
        QCOMPARE(release.assets.at(0).name, QStringLiteral("yt-dlp_linux"));
        QCOMPARE(release.assets.at(0).sha256, QString(64, 'd'));
        // mid(5) cuts "site/" from the path, because releaseSite already points to that folder.
        // The address must use the tag as published, so Deno's below still contains the "v".
        QCOMPARE(release.assets.at(0).url,
                 sources().releaseSite + '/' + ytDlpFolder.mid(5) + QStringLiteral("/yt-dlp_linux"));
        QCOMPARE(release.assets.at(1).url, sources().releaseSite + '/' + denoFolder.mid(5) +
                                               QStringLiteral("/deno-x86_64-unknown-linux-gnu.zip"));
        // Two records and two checksum lists. The look-up learns the addresses and hashes of the
        // assets but does not download them.
        QCOMPARE(requests().size(), 4);
        for (const QString& line : requests())
            QVERIFY(line.startsWith(QStringLiteral("https GET /content/")));
    }

    // The page is read as text and the stable release is the cell marked "Stable". The first row
    // adds an alpha release beside it, which has to be passed over.
    void latestTor_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QString>("result");
        const QByteArray cell = "<th class=\"v\">14.0.4 (tor 0.4.8.13) <span class=\"s\">Stable</span></th>";
        QTest::newRow("one stable") << "<table><tr>" + cell + "<th>15.0a1 (tor 0.4.9.1) <span>Alpha</span></th>"
                                    << "0.4.8.13";
        // A right-to-left mark stands where the other rows have a space, and no space precedes the
        // span. The version must be found all the same.
        QTest::newRow("right-to-left mark")
            << QByteArray("<th>14.0.4\u200f(tor 0.4.8.13)<span>Stable</span></th>") << "0.4.8.13";
        // Two stable cells are ambiguous even when they name the same version.
        QTest::newRow("two stable") << cell + cell << "Ambiguous stable Tor release";
        QTest::newRow("none") << QByteArray("<th>14.0.4 (tor 0.4.8.13)</th>") << "Cannot find stable Tor release";
    }

    void latestTor()
    {
        QFETCH(QByteArray, page);
        QFETCH(QString, result);
        // The page is served as the file at the path "/tor/" names.
        content(QStringLiteral("torpage/tor"), page);
        // The folder and the asset's name use the first number of the cell, 14.0.4, whereas the
        // recorded version is the one in brackets, 0.4.8.13. Mixing them up would miss this file.
        content(QStringLiteral("torsite/torbrowser/14.0.4/sha256sums-signed-build.txt"),
                QByteArray(64, 'f') + "  tor-expert-bundle-linux-x86_64-14.0.4.tar.gz\n");
        UnixToolRuntime::Release release;
        const QString failure =
            raisedBy([&] { release = UnixToolRuntime::latest(Group::tor, QStringLiteral("linux-x64"), sources()); });
        // Either the version found or the error text is compared, as the row expects.
        QCOMPARE(failure.isEmpty() ? release.versions.value(QStringLiteral("tor")).toString() : failure, result);
        if (failure.isEmpty()) {
            QCOMPARE(release.assets.size(), 1);
            QCOMPARE(release.assets.at(0).name, QStringLiteral("tor-expert-bundle-linux-x86_64-14.0.4.tar.gz"));
            QCOMPARE(release.assets.at(0).sha256, QString(64, 'f'));
        }
    }

    // The release on offer is yt-dlp 2025.01.15 with Deno 2.1.4. An update is needed as soon as
    // one tool is older; newer or equal tools need none.
    void needsUpdate_data()
    {
        QTest::addColumn<QString>("installedYtDlp");
        QTest::addColumn<QString>("installedDeno");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("needed");
        QTest::newRow("older yt-dlp") << "2024.12.13"
                                      << "2.1.4" << true << true;
        QTest::newRow("equal") << "2025.01.15"
                               << "2.1.4" << true << false;
        QTest::newRow("newer installed") << "2025.02.01"
                                         << "2.10.0" << true << false;
        QTest::newRow("older deno by number") << "2025.01.15"
                                              << "2.1.3" << true << true;
        // A fourth part counts as later than the same date without it, so 2025.01.15.1 is not
        // replaced by 2025.01.15.
        QTest::newRow("build number is newer") << "2025.01.15.1"
                                               << "2.1.4" << true << false;
        // A version that is not known counts as older.
        QTest::newRow("no installed version") << ""
                                              << "2.1.4" << true << true;
        // Both versions are later than those on offer, yet a runtime that is not valid has to be
        // replaced whatever it claims.
        QTest::newRow("invalid runtime") << "2099.01.01"
                                         << "9.9.9" << false << true;
    }

    void needsUpdate()
    {
        QFETCH(QString, installedYtDlp);
        QFETCH(QString, installedDeno);
        QFETCH(bool, valid);
        UnixToolRuntime::Runtime runtime;
        // A runtime counts as valid once its executable is set; left empty, it is the invalid
        // case.
        if (valid)
            runtime.executable = QStringLiteral("/x/yt-dlp");
        runtime.versions = {{QStringLiteral("yt-dlp"), installedYtDlp}, {QStringLiteral("deno"), installedDeno}};
        UnixToolRuntime::Release release;
        release.versions = {{QStringLiteral("yt-dlp"), QStringLiteral("2025.01.15")},
                            {QStringLiteral("deno"), QStringLiteral("2.1.4")}};
        QTEST(UnixToolRuntime::needsUpdate(runtime, release), "needed");
        // Parts are compared as numbers: 10 is greater than 9, whereas a comparison of text would
        // put "2.10.0" before "2.9.1".
        QCOMPARE(UnixToolRuntime::compareVersions(QStringLiteral("2.10.0"), QStringLiteral("2.9.1")), 1);
    }

    // A folder is valid only as its manifest says, to the last byte.
    void inspection_data()
    {
        // The two results separate the shallow check, which compares the folder with its manifest,
        // from the deep one, which also looks at the program header and runs the tools. The last
        // three rows pass the first and fail the second.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("deepValid");
        QTest::newRow("as made") << "" << true << true;
        QTest::newRow("file added") << "add" << false << false;
        QTest::newRow("file removed") << "remove" << false << false;
        QTest::newRow("byte changed") << "change" << false << false;
        QTest::newRow("link inside") << "link" << false << false;
        QTest::newRow("schema 2") << "schema" << false << false;
        QTest::newRow("other group") << "group" << false << false;
        QTest::newRow("other platform") << "platform" << false << false;
        QTest::newRow("not executable") << "mode" << false << false;
        QTest::newRow("no deno version") << "versions" << false << false;
        QTest::newRow("AArch64 yt-dlp") << "arm" << true << false;
        QTest::newRow("version differs") << "mismatch" << true << false;
        QTest::newRow("prints nothing") << "silent" << true << false;
    }

    void inspection()
    {
        QFETCH(QString, change);
        const QString runtime = folder(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        // Starts from nothing, so files of an earlier run cannot count as additions.
        QDir(runtime).removeRecursively();
        QVERIFY(makeVideoRuntime(runtime, QStringLiteral("2025.01.15"), QStringLiteral("2.1.4")));
        // A nested file with the manifest's own name: it has to be listed and hashed, as only the
        // top-level manifest is exempt. It is added after the runtime was made, so the manifest
        // must be written again below.
        QVERIFY(writeBytes(runtime + QStringLiteral("/sub/manifest.json"), "{}"));
        UnixToolRuntime::writeManifest(runtime, Group::video, UnixToolRuntime::platformTag(),
                                       {{QStringLiteral("yt-dlp"), QStringLiteral("2025.01.15")},
                                        {QStringLiteral("deno"), QStringLiteral("2.1.4")}});
        const QString manifestPath = runtime + QStringLiteral("/manifest.json");
        QJsonObject manifest = QJsonDocument::fromJson(readBytes(manifestPath)).object();
        QVERIFY(manifest.value(QStringLiteral("files")).toObject().contains(QStringLiteral("sub/manifest.json")));
        // Replaces yt-dlp and then renews the hashes while keeping the recorded versions. The
        // folder agrees with its manifest again, so the shallow check passes and the deep check
        // alone can object.
        const auto rewrite = [&](const QByteArray& ytDlp) {
            QVERIFY(writeProgram(runtime + QStringLiteral("/yt-dlp"), ytDlp));
            UnixToolRuntime::writeManifest(runtime, Group::video, UnixToolRuntime::platformTag(),
                                           manifest.value(QStringLiteral("versions")).toObject());
        };
        if (change == QLatin1String("add")) {
            // A name with a leading dot is hidden from a plain directory listing, so this also
            // checks that the inspection looks at hidden files.
            QVERIFY(writeBytes(runtime + QStringLiteral("/.hidden"), "x"));
        } else if (change == QLatin1String("remove")) {
            QVERIFY(QFile::remove(runtime + QStringLiteral("/sub/manifest.json")));
        } else if (change == QLatin1String("change")) {
            QByteArray bytes = readBytes(runtime + QStringLiteral("/deno"));
            // Flipping the lowest bit guarantees a different byte and keeps the size, so only the
            // hash can reveal the change.
            bytes[bytes.size() - 1] = char(bytes.back() ^ 1);
            QVERIFY(writeBytes(runtime + QStringLiteral("/deno"), bytes));
        } else if (change == QLatin1String("link")) {
            // The target is a valid file of the same runtime. The link is refused because it is a
            // link, whatever it leads to.
            QVERIFY(QFile::link(runtime + QStringLiteral("/deno"), runtime + QStringLiteral("/sub/deno")));
        } else if (change == QLatin1String("schema") || change == QLatin1String("group") ||
                   change == QLatin1String("platform") || change == QLatin1String("versions")) {
            if (change == QLatin1String("schema"))
                manifest.insert(QStringLiteral("schemaVersion"), 2);
            if (change == QLatin1String("group"))
                manifest.insert(QStringLiteral("group"), QStringLiteral("tor"));
            if (change == QLatin1String("platform"))
                manifest.insert(QStringLiteral("platform"), QStringLiteral("linux-other"));
            if (change == QLatin1String("versions"))
                manifest.insert(QStringLiteral("versions"),
                                QJsonObject{{QStringLiteral("yt-dlp"), QStringLiteral("2025.01.15")}});
            // The manifest is written directly, not through writeManifest, so the hashes stay
            // correct and the altered field is the one thing wrong.
            QVERIFY(writeBytes(manifestPath, QJsonDocument(manifest).toJson()));
        } else if (change == QLatin1String("mode")) {
            // The content and its hash stay the same; only the execute permission is gone.
            QVERIFY(QFile::setPermissions(runtime + QStringLiteral("/deno"), QFile::ReadOwner | QFile::WriteOwner));
        } else if (change == QLatin1String("arm")) {
            QByteArray bytes = program("2025.01.15");
            bytes[18] = char(183);
            rewrite(bytes);
        } else if (change == QLatin1String("mismatch")) {
            // The program reports 2025.01.16 while the manifest still says 2025.01.15.
            rewrite(program("2025.01.16"));
        } else if (change == QLatin1String("silent")) {
            rewrite(program(""));
        }
        const QString platform = UnixToolRuntime::platformTag();
        const UnixToolRuntime::Runtime shallow = UnixToolRuntime::inspect(runtime, Group::video, platform, false);
        QTEST(shallow.isValid(), "valid");
        QTEST(UnixToolRuntime::inspect(runtime, Group::video, platform, true).isValid(), "deepValid");
        if (shallow.isValid()) {
            QCOMPARE(shallow.directory, runtime);
            QCOMPARE(shallow.executable, runtime + QStringLiteral("/yt-dlp"));
            QCOMPARE(shallow.deno, runtime + QStringLiteral("/deno"));
        } else {
            // A refused runtime must come back blank, so a caller cannot go on with a folder or
            // version taken from it.
            QVERIFY(shallow.directory.isEmpty() && shallow.deno.isEmpty() && shallow.versions.isEmpty());
        }
    }

    // The header check agrees with readelf on every program it is shown.
    void elfAgreesWithReadelf()
    {
        // Each variant changes one byte of a working program, following the ELF header layout:
        // byte 18 begins the machine field, where 183 is AArch64; byte 4 is the class, where 1
        // means 32-bit; byte 5 is the byte order, where 2 means big-endian.
        QByteArray arm = program("x");
        arm[18] = char(183);
        QByteArray thirtyTwo = program("x");
        thirtyTwo[4] = 1;
        QByteArray bigEndian = program("x");
        bigEndian[5] = 2;
        // The last entries cover a script without an ELF header, a header cut off after six bytes
        // and the system's own shell. The short literal is split after \x7f because the E of "ELF"
        // is a hex digit and would be read as part of the escape.
        const QList<QPair<QString, QByteArray>> fixtures{{QStringLiteral("fake"), program("x")},
                                                         {QStringLiteral("arm"), arm},
                                                         {QStringLiteral("class32"), thirtyTwo},
                                                         {QStringLiteral("bigendian"), bigEndian},
                                                         {QStringLiteral("script"), "#!/bin/sh\necho 2025.01.15\n"},
                                                         {QStringLiteral("short"), "\x7f"
                                                                                   "ELF\x02\x01"},
                                                         {QStringLiteral("sh"), readBytes(QStringLiteral("/bin/sh"))}};
        for (const auto& [name, bytes] : fixtures) {
            const QString path = folder(QStringLiteral("elf/") + name);
            QVERIFY(writeBytes(path, bytes));
            QByteArray header;
            // A non-zero code means that readelf could not read the file, which then counts as
            // fitting neither platform.
            const int code = runTool(QStringLiteral("/usr/bin/readelf"), {QStringLiteral("-h"), path}, {}, &header);
            const bool x64 = code == 0 && header.contains("ELF64") && header.contains("little endian") &&
                             header.contains("Advanced Micro Devices X86-64");
            const bool arm64 =
                code == 0 && header.contains("ELF64") && header.contains("little endian") && header.contains("AArch64");
            // The check gets the beginning of the file and nothing more, so all it needs must lie
            // within ElfHeadBytes.
            const QByteArray head = bytes.left(ToolRuntimeSupport::ElfHeadBytes);
            // Tested in both directions: the check must accept what readelf calls a little-endian
            // 64-bit program for this processor, and refuse everything else.
            QVERIFY2(ToolRuntimeSupport::elfProblem(head, QStringLiteral("linux-x64")).isEmpty() == x64,
                     qPrintable(name));
            QVERIFY2(ToolRuntimeSupport::elfProblem(head, QStringLiteral("linux-arm64")).isEmpty() == arm64,
                     qPrintable(name));
        }
    }

    // Each header is judged for both processors, so a row shows what is accepted for one and
    // refused for the other.
    void machO_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QString>("arm64");
        QTest::addColumn<QString>("x64");
        const QString wrong = QStringLiteral("Wrong Mach-O architecture");
        QTest::newRow("64-bit little-endian arm64") << QByteArray("\xcf\xfa\xed\xfe\x0c\x00\x00\x01", 8) << "" << wrong;
        QTest::newRow("64-bit big-endian x86-64") << QByteArray("\xfe\xed\xfa\xcf\x01\x00\x00\x07", 8) << wrong << "";
        // A universal header with two entries of 20 bytes, the processor type and 16 further
        // bytes. One matching entry is enough, so the file suits both platforms.
        QTest::newRow("universal, both") << QByteArray("\xca\xfe\xba\xbe\x00\x00\x00\x02", 8) +
                                                QByteArray("\x01\x00\x00\x07", 4) + QByteArray(16, 0) +
                                                QByteArray("\x01\x00\x00\x0c", 4) + QByteArray(16, 0)
                                         << ""
                                         << "";
        // This form has entries of 32 bytes, so a count of two needs 64 bytes after the first
        // eight, and 40 are there. The count must be checked against the data before entries are
        // read.
        QTest::newRow("universal, entries missing")
            << QByteArray("\xca\xfe\xba\xbf\x00\x00\x00\x02", 8) + QByteArray(40, 0)
            << "Invalid universal Mach-O header"
            << "Invalid universal Mach-O header";
        // A count of zero is an invalid header, not merely a file without the wanted processor.
        QTest::newRow("universal, no entries")
            << QByteArray("\xca\xfe\xba\xbe\x00\x00\x00\x00", 8) << "Invalid universal Mach-O header"
            << "Invalid universal Mach-O header";
        QTest::newRow("32-bit") << QByteArray("\xce\xfa\xed\xfe\x07\x00\x00\x00", 8) << wrong << wrong;
        // Four bytes hold the file type but not the processor field after it.
        QTest::newRow("truncated") << QByteArray("\xcf\xfa\xed\xfe", 4) << "Truncated Mach-O header"
                                   << "Truncated Mach-O header";
    }

    void machO()
    {
        QFETCH(QByteArray, head);
        QTEST(ToolRuntimeSupport::machOProblem(head, QStringLiteral("macos-arm64")), "arm64");
        QTEST(ToolRuntimeSupport::machOProblem(head, QStringLiteral("macos-x64")), "x64");
    }

    // The first two columns hold the yt-dlp and Deno versions separated by a space, or nothing if
    // that runtime does not exist. The pointer is the folder name to be written, or one of the
    // words "link" and "added", which selection() turns into a special case.
    void selection_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("pointer");
        QTest::addColumn<QString>("chosen");
        const QString good = QStringLiteral("runtime-0123abcd-0000-4000-8000-000000000001");
        QTest::newRow("user newer") << "2025.01.15 2.1.4"
                                    << "2025.02.01 2.1.4" << good << "user";
        // One newer tool is not enough: the user's Deno 2.0.0 is older than the product's 2.1.4,
        // so the whole user runtime is passed over.
        QTest::newRow("user deno older") << "2025.01.15 2.1.4"
                                         << "2025.02.01 2.0.0" << good << "product";
        // With equal versions the product runtime wins.
        QTest::newRow("equal") << "2025.01.15 2.1.4"
                               << "2025.01.15 2.1.4" << good << "product";
        QTest::newRow("no product") << ""
                                    << "2025.01.15 2.1.4" << good << "user";
        QTest::newRow("neither") << ""
                                 << "" << good << "none";
        // The pointer's name is held to the full form, a prefix and 36 characters; otherwise it is
        // ignored and the product runtime is used.
        QTest::newRow("short pointer") << "2025.01.15 2.1.4"
                                       << "2025.02.01 2.1.4"
                                       << "runtime-0123"
                                       << "product";
        // A pointer must name a folder directly inside the user root, so one with path steps is
        // not followed.
        QTest::newRow("pointer with ..") << "2025.01.15 2.1.4"
                                         << "2025.02.01 2.1.4"
                                         << "runtime-../../../../../../../../../../../x"
                                         << "product";
        QTest::newRow("upper-case pointer") << "2025.01.15 2.1.4"
                                            << "2025.02.01 2.1.4"
                                            << "runtime-0123ABCD-0000-4000-8000-000000000001"
                                            << "product";
        QTest::newRow("pointer to a link") << "2025.01.15 2.1.4"
                                           << "2025.02.01 2.1.4"
                                           << "link"
                                           << "product";
        QTest::newRow("file added to user runtime") << "2025.01.15 2.1.4"
                                                    << "2025.02.01 2.1.4"
                                                    << "added"
                                                    << "product";
    }

    void selection()
    {
        QFETCH(QString, product);
        QFETCH(QString, user);
        QFETCH(QString, pointer);
        QFETCH(QString, chosen);
        const QString base =
            folder(QStringLiteral("select-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        UnixToolRuntime::Paths paths{base + QStringLiteral("/product"), base + QStringLiteral("/user"),
                                     UnixToolRuntime::platformTag()};
        // For "2025.01.15 2.1.4", section(' ', 0, 0) is the first word and section(' ', 1) the
        // remainder.
        if (!product.isEmpty())
            QVERIFY(makeVideoRuntime(paths.product, product.section(' ', 0, 0), product.section(' ', 1)));
        const QString name = QStringLiteral("runtime-0123abcd-0000-4000-8000-000000000001");
        // The user runtime itself is made under the well-formed name, so in the rows with a bad
        // pointer it exists and is newer, and the pointer alone decides.
        if (!user.isEmpty())
            QVERIFY(makeVideoRuntime(paths.user + '/' + name, user.section(' ', 0, 0), user.section(' ', 1)));
        QString named = pointer;
        if (pointer == QLatin1String("link")) {
            // The link's name is well-formed and it leads to a valid runtime, so the refusal can
            // only come from its being a link.
            named = QStringLiteral("runtime-0123abcd-0000-4000-8000-000000000002");
            QVERIFY(QFile::link(paths.user + '/' + name, paths.user + '/' + named));
        } else if (pointer == QLatin1String("added")) {
            named = name;
            // The pointer is right here; the runtime no longer matches its manifest because of one
            // unlisted file.
            QVERIFY(writeBytes(paths.user + '/' + name + QStringLiteral("/extra"), "x"));
        }
        // Written in every row, including "neither", where it names a folder that does not exist.
        QVERIFY(writeBytes(paths.user + QStringLiteral("/current.json"),
                           QJsonDocument(QJsonObject{{QStringLiteral("directory"), named}}).toJson()));
        const UnixToolRuntime::Runtime selected = UnixToolRuntime::select(paths, Group::video, false);
        // When neither runtime can be used the result is blank, not an error.
        if (chosen == QLatin1String("none"))
            QVERIFY(!selected.isValid() && selected.directory.isEmpty());
        else
            QCOMPARE(selected.directory, chosen == QLatin1String("user") ? paths.user + '/' + name : paths.product);
    }
};

// The QCoreApplication made here is also what gives paths() the program's folder through
// applicationDirPath.
QTEST_GUILESS_MAIN(TestUnixToolRuntime)
#include "tst_unix_tool_runtime.moc"

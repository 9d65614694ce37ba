// The yt-dlp helpers of the video download: log redaction, download names and
// stem reservation, the location and URL rules, the stage runner (against the
// fake yt-dlp of tests/support) and the Facebook plug-in (its module run with
// Debian's python3 and yt-dlp).

#include "forensics/tools/DiagnosticLog.h"
#include "forensics/tools/YtDlpCollection.h"
#include "forensics/tools/YtDlpDownloadNames.h"
#include "forensics/tools/YtDlpFacebookPlugin.h"
#include "forensics/tools/YtDlpRules.h"
#include "tests/support/TestSupport.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

// Pins the exact results of the yt-dlp helpers, first as tables of text in and text out, then with
// temporary folders, threads and child processes. Qt Test runs the private slots in declaration
// order and calls a slot once per row when a slot of the same name ending in _data fills a table
// for it. Files go into a QTemporaryDir that a slot creates for itself, so file tests leave
// nothing for one another. What the slots do share is the process environment: stageRecords()
// steers the fake program through variables that child processes inherit.
class TestYtDlpHelpers : public QObject
{
    Q_OBJECT

    QString fake() const
    {
        // The script is found through the source folder, so the stage tests need the source tree
        // at run time. Because this function is not a slot, Qt Test does not run it as a test.
        return QDir(TestSupport::sourceDir()).filePath(QStringLiteral("tests/support/fake-yt-dlp.sh"));
    }

private slots:
    // Rows come in close pairs, one that must be redacted beside one that must stay, so a pattern
    // made wider or narrower fails by name. A line holding a credential is replaced whole, while
    // an address is replaced within its line.
    void redactedText_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("colour codes") << QStringLiteral("\x1b[0;31mERROR\x1b[0m: x") << QStringLiteral("ERROR: x");
        // An escape that starts no colour code turns into a space; with the space already there
        // the result has two. The space after \x1b in the literal also ends the hexadecimal
        // escape, which would otherwise take in the b.
        QTest::newRow("lone escape") << QStringLiteral("a\x1b b") << QStringLiteral("a  b");
        // The lines before and after survive, so a match stops at the line break and does not
        // swallow the rest of the log.
        QTest::newRow("cookie header") << QStringLiteral("ok\nCookie: a=b\nnext")
                                       << QStringLiteral("ok\n[authentication details redacted]\nnext");
        QTest::newRow("authorization") << QStringLiteral("Authorization: Bearer x")
                                       << QStringLiteral("[authentication details redacted]");
        QTest::newRow("token after a brace")
            << QStringLiteral("{\"token\": \"x\"}") << QStringLiteral("[authentication details redacted]");
        QTest::newRow("c_user after semicolon")
            << QStringLiteral("a;C_USER=1") << QStringLiteral("[authentication details redacted]");
        QTest::newRow("password option") << QStringLiteral("run --password hunter2")
                                         << QStringLiteral("[authentication details redacted]");
        // Here "token" follows a hyphen inside a longer word and does not count as a key, unlike
        // the rows where it follows a brace or a semicolon. The address on the same line is still
        // redacted, which shows that the two rules work independently.
        QTest::newRow("glued key word") << QStringLiteral("x-auth-token: 1 https://a.example/p")
                                        << QStringLiteral("x-auth-token: 1 [URL redacted]");
        // The seven fields separated by tabs are the row format of a Netscape cookie file. The
        // next row has the same fields separated by spaces and stays as it is, so the tabs are
        // what identifies such a row. The test must therefore happen before tabs are turned into
        // spaces.
        QTest::newRow("cookie row") << QStringLiteral(".example.com\tTRUE\t/\tFALSE\t0\tsid\tvalue")
                                    << QStringLiteral("[authentication details redacted]");
        QTest::newRow("cookie row with spaces") << QStringLiteral(".example.com TRUE / FALSE 0 sid v")
                                                << QStringLiteral(".example.com TRUE / FALSE 0 sid v");
        // The scheme matches in any case, and an address ends at a space or a double quote; the
        // quote and the z after it are kept.
        QTest::newRow("two urls") << QStringLiteral("a HTTPS://x.example/?q=1 and http://y.example/\"z")
                                  << QStringLiteral("a [URL redacted] and [URL redacted]\"z");
        // Tab and carriage return each become one space, which is why a space remains after b.
        // Line breaks at both ends go, but the empty line in the middle stays.
        QTest::newRow("tabs and trim") << QStringLiteral("\n\na\tb\r\n\nc\n\n") << QStringLiteral("a b \n\nc");
        // The limit is inclusive: 8192 characters pass unchanged. The next row has 8193, loses its
        // first character, the y, and gets the marker line in front. The end of a log is what is
        // kept, and the marker comes on top of the 8192.
        QTest::newRow("exact limit") << QString(8192, QLatin1Char('x')) << QString(8192, QLatin1Char('x'));
        QTest::newRow("over the limit") << (QStringLiteral("y") + QString(8192, QLatin1Char('x')))
                                        << (QStringLiteral("[diagnostics truncated]\n") +
                                            QString(8192, QLatin1Char('x')));
    }

    void redactedText()
    {
        QFETCH(QString, output);
        QFETCH(QString, expected);
        QCOMPARE(DiagnosticLog::text(output), expected);
    }

    // The expected values show an allow-list at work: scheme, host, port and path stay, and of the
    // query just v and video_id with a plain value. Anything that cannot be reduced this way gives
    // one fixed text instead of part of the input.
    void sourceUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        QTest::newRow("v kept, list and fragment dropped")
            << QStringLiteral("https://www.youtube.com:8443/watch?list=PL1&v=abc_-1#t=3")
            << QStringLiteral("https://www.youtube.com:8443/watch?v=abc_-1");
        // An identifier of 129 characters is dropped together with its question mark, and the
        // address itself is still reported. A value with a dot is treated the same way in the next
        // row.
        QTest::newRow("long v") << (QStringLiteral("https://a.example/p?v=") + QString(129, QLatin1Char('a')))
                                << QStringLiteral("https://a.example/p");
        QTest::newRow("v with a dot") << QStringLiteral("https://a.example/p?v=a.b")
                                      << QStringLiteral("https://a.example/p");
        // The result has v before video_id although the input has them the other way round, so the
        // output order is fixed and does not follow the query. The token between them disappears.
        QTest::newRow("video_id after v") << QStringLiteral("https://a.example/p?video_id=2&token=s&v=1")
                                          << QStringLiteral("https://a.example/p?v=1&video_id=2");
        QTest::newRow("user and password")
            << QStringLiteral("https://u:pw@a.example/p") << QStringLiteral("https://a.example/p");
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << QStringLiteral("[invalid or local URL]");
        QTest::newRow("no host") << QStringLiteral("/relative/path") << QStringLiteral("[invalid or local URL]");
        QTest::newRow("empty") << QString() << QStringLiteral("[invalid or local URL]");
    }

    void sourceUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(DiagnosticLog::sourceUrl(url), expected);
    }

    // The first three rows are rewritten to the one watch form with v alone; the last three must
    // come back character for character.
    void normalizedUrl_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected");
        // The first path segment becomes v; the second segment and the query are dropped. The
        // scheme is carried over, so http does not become https.
        QTest::newRow("short link") << QStringLiteral("http://youtu.be/abc123/x?t=42")
                                    << QStringLiteral("http://www.youtube.com/watch?v=abc123");
        QTest::newRow("mobile") << QStringLiteral("https://m.youtube.com/watch?v=zz&list=1&t=3#f")
                                << QStringLiteral("https://www.youtube.com/watch?v=zz");
        QTest::newRow("no-cookie") << QStringLiteral("https://www.youtube-nocookie.com/embed?v=q1")
                                   << QStringLiteral("https://www.youtube.com/watch?v=q1");
        // Without a video to name, the address is returned as given. The %41 would show up as A if
        // the text had been parsed and written out again.
        QTest::newRow("channel") << QStringLiteral("https://www.youtube.com/@chan?x=%41")
                                 << QStringLiteral("https://www.youtube.com/@chan?x=%41");
        // The host ends in the letters youtube.com but has no dot before them, so a bare suffix
        // comparison would wrongly rewrite it.
        QTest::newRow("other site") << QStringLiteral("https://notyoutube.com/watch?v=1")
                                    << QStringLiteral("https://notyoutube.com/watch?v=1");
        QTest::newRow("not a url") << QStringLiteral("http://[::1") << QStringLiteral("http://[::1");
    }

    void normalizedUrl()
    {
        QFETCH(QString, url);
        QFETCH(QString, expected);
        QCOMPARE(YtDlpRules::normalizedYouTubeVideoUrl(url), expected);
    }

    // The rows fix the order of the evidence. A json extension rules a video out even with a
    // codec; a codec or a height makes an unknown or neutral extension a video; the extension
    // alone decides when neither is given. Extension and the codec value "none" compare without
    // regard to case.
    void describesVideo_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("video");
        QTest::newRow("JSON in capitals") << QByteArray(R"({"ext":"JSON","vcodec":"h264"})") << false;
        QTest::newRow("codec NONE") << QByteArray(R"({"ext":"mp4","vcodec":"NONE"})") << false;
        QTest::newRow("unknown ext with codec") << QByteArray(R"({"ext":"xyz","vcodec":"vp9"})") << true;
        QTest::newRow("bin with height") << QByteArray(R"({"ext":"bin","height":720})") << true;
        QTest::newRow("m3u8 alone") << QByteArray(R"({"ext":"m3u8"})") << false;
        QTest::newRow("mp4 alone") << QByteArray(R"({"ext":"MP4"})") << true;
    }

    void describesVideo()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, video);
        QCOMPARE(YtDlpRules::describesVideo(QJsonDocument::fromJson(json).object()), video);
    }

    void dumpedJsonObjects()
    {
        QCOMPARE(YtDlpRules::dumpedJsonObjects(QByteArray()).size(), 0);
        // The input mixes what can surround a dump: progress, an object after warning text, an
        // array, a line with just a carriage return, an indented object, a broken one and a last
        // line without a line break. Objects a, b and c come out in that order; the array and the
        // broken line are skipped without ending the scan.
        const QList<QJsonObject> objects = YtDlpRules::dumpedJsonObjects(
            "[download] 5%\nWARNING: x {\"a\":1}\n[1,2]\n\r\n  {\"b\":2}  \n{broken\n{\"c\":3}");
        QCOMPARE(objects.size(), 3);
        QCOMPARE(objects.at(0).value(QStringLiteral("a")).toInt(), 1);
        QCOMPARE(objects.at(2).value(QStringLiteral("c")).toInt(), 3);
    }

    // Why yt-dlp failed, as the records name it: its last error line, in its
    // own words, without what it adds around them.
    void failureReason_data()
    {
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<QString>("reason");
        QTest::newRow("none") << QByteArray("WARNING: [generic] Falling back on generic information extractor\n")
                              << QString();
        // Removed here are the ERROR prefix, the extractor name with its identifier, the cause in
        // brackets and the request to report the issue. What remains is the sentence that a reader
        // of the record needs.
        QTest::newRow("the page answered 404")
            << QByteArray("[generic] x: Downloading webpage\nERROR: [generic] None: Unable to download webpage: HTTP "
                          "Error 404: Not Found (caused by <HTTPError 404: 'Not Found'>); please report this issue on "
                          " https://github.com/yt-dlp/yt-dlp/issues?q= , filling out the appropriate issue template.\n")
            << "Unable to download webpage: HTTP Error 404: Not Found";
        // A progress display ends its lines with a bare carriage return, so that character has to
        // separate lines too. Otherwise the second ERROR would not stand at the start of a line
        // and the reason would be "first".
        QTest::newRow("the last of two, after progress")
            << QByteArray("ERROR: first\n[download]  10.0%\rERROR: unable to download video data: HTTP Error 404: "
                          "Not Found\r\n")
            << "unable to download video data: HTTP Error 404: Not Found";
        QTest::newRow("an address and a credential")
            << QByteArray("ERROR: Unsupported URL: http://a.example/p?token=t0k\n")
            << "Unsupported URL: [URL redacted]";
        // The redaction replaces the whole line, so nothing of the original reason is left, not
        // even the part before the cookie.
        QTest::newRow("a cookie") << QByteArray("ERROR: [youtube] abc: Cookie: sid=v\n")
                                  << "[authentication details redacted]";
        // 900 characters are cut to 499 plus the ellipsis, which makes 500 in all: the ellipsis
        // counts towards the bound.
        QTest::newRow("bounded") << QByteArray("ERROR: ") + QByteArray(900, 'x') << QString(499, 'x') + QChar(0x2026);
    }

    void failureReason()
    {
        QFETCH(QByteArray, errors);
        QFETCH(QString, reason);
        QCOMPARE(YtDlpRules::failureReason(errors), reason);
    }

    void downloadNames()
    {
        // The last argument chooses between a name made of the stem alone and one with the title
        // in front. The stem comes last in the titled form, so files can be found by the ending
        // "-S" before their extension, as dumpJsonPath() does further down.
        QCOMPARE(YtDlpDownloadNames::outputTemplate(QStringLiteral("/f"), QStringLiteral("s"), true),
                 QStringLiteral("/f/s.%(ext)s"));
        QCOMPARE(YtDlpDownloadNames::outputTemplate(QStringLiteral("/f"), QStringLiteral("s"), false),
                 QStringLiteral("/f/%(title)s-s.%(ext)s"));
        const QStringList arguments = YtDlpDownloadNames::evidenceArguments(QStringLiteral("/f"), QStringLiteral("s"));
        QCOMPARE(arguments.size(), 6);
        QCOMPARE(arguments.last(), QStringLiteral("/f/s.source.json"));
        QTemporaryDir folder;
        // Nothing has been downloaded yet, so there is no title to borrow and "video" takes its
        // place.
        QCOMPARE(YtDlpDownloadNames::dumpJsonPath(folder.path(), QStringLiteral("S"), false),
                 folder.filePath(QStringLiteral("video-S.yt-dlp-dump.json")));
        // The file b is written first and a second, yet a is expected: the choice follows the name
        // and not the order of creation. The capitals in INFO.JSON check that the ending matches
        // in any case.
        QVERIFY(TestSupport::writeBytes(folder.filePath(QStringLiteral("b title-S.info.json")), "{}"));
        QVERIFY(TestSupport::writeBytes(folder.filePath(QStringLiteral("a title-S.INFO.JSON")), "{}"));
        QCOMPARE(YtDlpDownloadNames::dumpJsonPath(folder.path(), QStringLiteral("S"), false),
                 folder.filePath(QStringLiteral("a title-S.yt-dlp-dump.json")));
        // With names made of the stem alone, the two titled files present in the folder must have
        // no influence.
        QCOMPARE(YtDlpDownloadNames::dumpJsonPath(folder.path(), QStringLiteral("S"), true),
                 folder.filePath(QStringLiteral("S.yt-dlp-dump.json")));
    }

    // An empty second column means an empty folder, and a trailing slash asks for a sub-folder
    // instead of a file. The first rows test the stem itself; the last four test collisions with
    // something already there.
    void reservedStem_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("one letter") << QStringLiteral("a") << QString() << true;
        QTest::newRow("leading hyphen") << QStringLiteral("-a") << QString() << false;
        QTest::newRow("leading underscore") << QStringLiteral("_a") << QString() << false;
        QTest::newRow("empty") << QString() << QString() << false;
        // A stem of 97 characters is refused, so the length is bounded as well as the character
        // set.
        QTest::newRow("97 characters") << QString(97, QLatin1Char('a')) << QString() << false;
        QTest::newRow("dot") << QStringLiteral("a.b") << QString() << false;
        QTest::newRow("space") << QStringLiteral("a b") << QString() << false;
        QTest::newRow("wildcard") << QStringLiteral("a*") << QString() << false;
        // Any entry that begins with the stem blocks it, even without a separator: "abc" blocks
        // "ab". Files of two downloads could otherwise not be told apart by their beginning.
        QTest::newRow("extended by a media file") << QStringLiteral("ab") << QStringLiteral("abc") << false;
        QTest::newRow("other case") << QStringLiteral("ab") << QStringLiteral("AB.mp4") << false;
        QTest::newRow("hidden file") << QStringLiteral("ab") << QStringLiteral("ab.hidden") << false;
        QTest::newRow("sub-folder") << QStringLiteral("ab") << QStringLiteral("ab-dir/") << false;
    }

    void reservedStem()
    {
        QFETCH(QString, stem);
        QFETCH(QString, existing);
        QFETCH(bool, reserved);
        QTemporaryDir folder;
        if (existing.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(folder.filePath(existing)));
        else if (!existing.isEmpty())
            QVERIFY(TestSupport::writeBytes(folder.filePath(existing), "x"));
        // Success returns the stem unchanged and refusal an empty string. The status file must
        // exist in exactly the successful case, so a refused call leaves no placeholder behind.
        QCOMPARE(YtDlpDownloadNames::reserveEvidenceStem(folder.path(), stem), reserved ? stem : QString());
        const QString placeholder = folder.filePath(stem + QStringLiteral(".yt-dlp-status.json"));
        QCOMPARE(QFileInfo::exists(placeholder), reserved);
        if (reserved) {
            // The placeholder is already valid JSON before any status is known. It also blocks the
            // stem, so asking again for the same one fails.
            QCOMPARE(TestSupport::readBytes(placeholder), QByteArray("{}"));
            QCOMPARE(YtDlpDownloadNames::reserveEvidenceStem(folder.path(), stem), QString());
        }
        // A missing folder is a refusal, and the call must not create it on the way.
        QCOMPARE(
            YtDlpDownloadNames::reserveEvidenceStem(folder.filePath(QStringLiteral("missing")), QStringLiteral("z")),
            QString());
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
    }

    // Eight threads reserve one stem: exactly one gets it.
    void reservationRace()
    {
        QTemporaryDir folder;
        // The workers count into an atomic instead of using QCOMPARE, whose early return would
        // leave just the lambda. Both this counter and the folder are captured by reference and
        // are declared before the threads, so they outlive them.
        std::atomic<int> won{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back(QThread::create([&] {
                if (!YtDlpDownloadNames::reserveEvidenceStem(folder.path(), QStringLiteral("E-1")).isEmpty())
                    ++won;
            }));
        }
        // Starting is a loop of its own so that the threads begin close together; starting each
        // one as it is created would spread them out and make a collision less likely.
        for (auto& thread : threads)
            thread->start();
        // The counter is final once the last thread has ended, so it is read after this loop. The
        // wait is bounded so that a blocked thread fails the test instead of hanging it.
        for (auto& thread : threads)
            QVERIFY(thread->wait(30000));
        QCOMPARE(won.load(), 1);
        QCOMPARE(TestSupport::readBytes(folder.filePath(QStringLiteral("E-1.yt-dlp-status.json"))), QByteArray("{}"));
    }

    void stageArguments()
    {
        // The list has what a later stage must not inherit: progress options, and --print-to-file
        // twice, each time with two values that have to go with it. The template holds %(ext)s
        // twice to show which of the two is changed.
        const QStringList main{QStringLiteral("--print-to-file"),
                               QStringLiteral("a"),
                               QStringLiteral("b"),
                               QStringLiteral("--progress"),
                               QStringLiteral("-o"),
                               QStringLiteral("/f/x.%(ext)s.%(ext)s"),
                               QStringLiteral("--newline"),
                               QStringLiteral("--print-to-file"),
                               QStringLiteral("c"),
                               QStringLiteral("d"),
                               QStringLiteral("https://u.example/")};
        const QStringList subs = YtDlpCollection::stageArguments(main, QStringLiteral("--write-subs"));
        // The label goes in front of the last %(ext)s and leaves the first alone:
        // "/f/x.%(ext)s.%(ext)s" becomes "/f/x.%(ext)s.manual.%(ext)s". Without a label, manual
        // and automatic subtitles of one language would get the same file name.
        QCOMPARE(subs.first(3), (QStringList{QStringLiteral("-o"), QStringLiteral("/f/x.%(ext)s.manual.%(ext)s"),
                                             QStringLiteral("--skip-download")}));
        // The address stays last and the option of the stage stands directly before it, behind
        // everything taken over from the main list.
        QCOMPARE(subs.last(), QStringLiteral("https://u.example/"));
        QCOMPARE(subs.at(subs.size() - 2), QStringLiteral("--write-subs"));
        QVERIFY(!subs.contains(QStringLiteral("--progress")) && !subs.contains(QStringLiteral("--newline")) &&
                !subs.contains(QStringLiteral("--print-to-file")));
        QCOMPARE(YtDlpCollection::stageArguments(main, QStringLiteral("--write-auto-subs")).at(1),
                 QStringLiteral("/f/x.%(ext)s.auto.%(ext)s"));
        // A metadata dump writes no subtitle files, so its template gets no label.
        QCOMPARE(YtDlpCollection::stageArguments(main, QStringLiteral("--dump-json")).at(1),
                 QStringLiteral("/f/x.%(ext)s.%(ext)s"));
        // A list that ends in "--print-to-file" loses it with what follows.
        QCOMPARE(YtDlpCollection::stageArguments(
                     {QStringLiteral("--print-to-file"), QStringLiteral("x"), QStringLiteral("u")},
                     QStringLiteral("--dump-json"))
                     .size(),
                 13);
    }

    // Stage records of the fake yt-dlp: error output kept to its last 64 KiB,
    // a program that does not start, a time-out and a cancel.
    void stageRecords()
    {
        QTemporaryDir traces;
        // The child inherits these variables because no environment is set on the QProcess, so
        // they have to be in place before start().
        qputenv("FAKE_YT_DLP_DIR", traces.path().toUtf8());
        qputenv("FAKE_YT_DLP_MODE", "noisy");
        {
            QProcess process;
            process.start(fake(), {QStringLiteral("https://u.example/")});
            // The stage runs without a cancel flag and without a process tree. Standard error can
            // still be read from the process afterwards, and addDiagnostics() then adds it to the
            // same record.
            QJsonObject record = YtDlpCollection::finishStage(process, QStringLiteral("video"), -1, nullptr, nullptr);
            YtDlpCollection::addDiagnostics(record, process.readAllStandardError());
            QCOMPARE(record.value(QStringLiteral("Completed successfully")).toBool(), true);
            QCOMPARE(record.value(QStringLiteral("Diagnostics")).toString().size(), 65536);
            QCOMPARE(record.value(QStringLiteral("Diagnostics truncated")).toBool(), true);
            QVERIFY(!record.contains(QStringLiteral("Process error")));
        }
        // Exactly 65536 bytes fit and must not be reported as truncated. A missing key would also
        // read as false here, so the check accepts either form.
        QJsonObject exact{{QStringLiteral("Stage"), QStringLiteral("x")}};
        YtDlpCollection::addDiagnostics(exact, QByteArray(65536, 'e'));
        QCOMPARE(exact.value(QStringLiteral("Diagnostics truncated")).toBool(), false);
        // Without error output the record gets no diagnostic keys at all, not empty ones.
        QJsonObject quiet;
        YtDlpCollection::addDiagnostics(quiet, QByteArray());
        QVERIFY(quiet.isEmpty());
        {
            // The name lies in the temporary folder, where no such file exists, so the start
            // itself fails. The record must then say so: not started, exit code -1 and the process
            // error, from which failureText() builds its message.
            QProcess process;
            process.start(traces.filePath(QStringLiteral("missing")), {QStringLiteral("https://u.example/")});
            const QJsonObject record =
                YtDlpCollection::finishStage(process, QStringLiteral("video"), -1, nullptr, nullptr);
            QCOMPARE(record.value(QStringLiteral("Started")).toBool(), false);
            QCOMPARE(record.value(QStringLiteral("Exit code")).toInt(), -1);
            QVERIFY(record.contains(QStringLiteral("Process error")));
            QVERIFY(YtDlpCollection::failureText(record, {}).startsWith(QStringLiteral("yt-dlp did not start: ")));
        }
        qputenv("FAKE_YT_DLP_MODE", "grandchild");
        {
            // The flag stays false throughout, so what ends this stage is the limit of 300
            // milliseconds and not a cancel. The tree is created before the process starts.
            std::atomic<bool> cancel{false};
            QProcess process;
            auto* tree = new DownloadProcessTree(&process);
            process.start(fake(), {QStringLiteral("https://u.example/")});
            const QJsonObject record =
                YtDlpCollection::finishStage(process, QStringLiteral("--dump-json"), 300, &cancel, tree);
            QCOMPARE(record.value(QStringLiteral("Timed out")).toBool(), true);
            QCOMPARE(record.value(QStringLiteral("Completed successfully")).toBool(), false);
            QVERIFY(record.contains(QStringLiteral("Process error")));
            // After the stage the tree must hold no process group any more. The check that follows
            // polls, since killed processes may take a moment to vanish; pgrep exits with 1 when
            // nothing matches, and the anchored pattern looks at the start of the full command
            // line.
            QCOMPARE(tree->processGroup(), 0);
        }
        // The group kill took the grandchild too.
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::runProgram(QStringLiteral("pgrep"),
                                                         {QStringLiteral("-f"), QStringLiteral("^fake-yt-dlp-")},
                                                         QProcessEnvironment::systemEnvironment(), 30000) == 1,
                                 10000);
        // Cleared so that programs started by later slots do not inherit the mode.
        qunsetenv("FAKE_YT_DLP_MODE");
    }

    // The host must be facebook.com or end in it after a dot, in any case, and the scheme must be
    // http or https. In the file row the domain is merely the path and the host is empty.
    void pluginAppliesTo_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("applies");
        QTest::newRow("www") << QStringLiteral("https://www.facebook.com/watch/?v=1") << true;
        QTest::newRow("upper-case host") << QStringLiteral("http://M.FACEBOOK.COM/x") << true;
        QTest::newRow("bare domain") << QStringLiteral("https://facebook.com/") << true;
        QTest::newRow("suffix without a dot") << QStringLiteral("https://notfacebook.com/") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://www.facebook.com/") << false;
        QTest::newRow("file") << QStringLiteral("file:///facebook.com") << false;
        QTest::newRow("other site") << QStringLiteral("https://example.com/") << false;
        QTest::newRow("invalid") << QStringLiteral("http://[::1") << false;
    }

    void pluginAppliesTo()
    {
        QFETCH(QString, url);
        QFETCH(bool, applies);
        QCOMPARE(YtDlpFacebookPlugin::appliesTo(url), applies);
        // An address that does not apply yields no arguments, so a caller can append the result
        // without asking appliesTo() first.
        if (!applies)
            QVERIFY(YtDlpFacebookPlugin::arguments(url, QStringLiteral("/nonexistent")).isEmpty());
    }

    // The module is installed once per content and repaired when changed;
    // an unwritable cache gives no arguments.
    void pluginInstalled()
    {
        QTemporaryDir cache;
        const QString url = QStringLiteral("https://www.facebook.com/watch/?v=1");
        const QStringList arguments = YtDlpFacebookPlugin::arguments(url, cache.path());
        QCOMPARE(arguments.size(), 3);
        // The default plug-in folders are switched off before the one folder is named, so plug-ins
        // installed elsewhere on the machine are not loaded as well.
        QCOMPARE(arguments.first(2),
                 (QStringList{QStringLiteral("--no-plugin-dirs"), QStringLiteral("--plugin-dirs")}));
        const QString module =
            QDir(arguments.last()).filePath(QStringLiteral("quorvex/yt_dlp_plugins/extractor/quorvex_facebook.py"));
        QFile resource(QString::fromLatin1(YtDlpFacebookPlugin::Resource));
        QVERIFY(resource.open(QIODevice::ReadOnly));
        const QByteArray content = resource.readAll();
        QCOMPARE(TestSupport::readBytes(module), content);
        // The folder is named after the SHA-256 of the module, so a changed module gets a folder
        // of its own and does not overwrite one that a running download may be using.
        QCOMPARE(QFileInfo(arguments.last()).fileName(),
                 QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));
        // A second call must find the module intact and leave it alone, which the unchanged
        // modification time shows.
        const QDateTime written = QFileInfo(module).lastModified();
        QCOMPARE(YtDlpFacebookPlugin::arguments(url, cache.path()), arguments);
        QCOMPARE(QFileInfo(module).lastModified(), written);
        // The folder name still matches after this damage, so the repair has to come from
        // comparing the file's content, not from the name.
        QVERIFY(TestSupport::writeBytes(module, "damaged"));
        QCOMPARE(YtDlpFacebookPlugin::arguments(url, cache.path()), arguments);
        QCOMPARE(TestSupport::readBytes(module), content);
        // A regular file stands where the cache folder should be. No folder can be created below
        // it, whatever the rights of the user who runs the test.
        QVERIFY(TestSupport::writeBytes(cache.filePath(QStringLiteral("file")), "x"));
        QVERIFY(YtDlpFacebookPlugin::arguments(url, cache.filePath(QStringLiteral("file"))).isEmpty());
    }

    // Debian's yt-dlp has no "--plugin-dirs": the module goes on PYTHONPATH,
    // from where that yt-dlp loads it; its normalisation, run with python3.
    void pluginInDebiansYtDlp()
    {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/yt-dlp")))
            QSKIP("yt-dlp is not installed");
        // Starts empty, so a PYTHONPATH found in it afterwards was put there by prepare().
        QProcessEnvironment environment;
        const QStringList arguments = YtDlpFacebookPlugin::prepare(
            QStringLiteral("/usr/bin/yt-dlp"), QStringLiteral("https://www.facebook.com/watch/?v=1"), environment);
        const bool knows = YtDlpFacebookPlugin::knowsPluginDirectories(QStringLiteral("/usr/bin/yt-dlp"));
        // The two ways exclude each other: a yt-dlp that knows the option gets arguments, any
        // other gets none and relies on the environment.
        QCOMPARE(arguments.isEmpty(), !knows);
        const QString pythonPath = environment.value(QStringLiteral("PYTHONPATH"));
        if (knows)
            QSKIP("this yt-dlp takes the plug-in folder as an argument");
        // The path ends at the folder that directly contains yt_dlp_plugins, because Python looks
        // for a package directly below an entry of PYTHONPATH.
        QVERIFY(pythonPath.endsWith(QLatin1String("/quorvex")));
        QProcess python;
        // The check runs with the full system environment and replaces just PYTHONPATH, since the
        // environment filled by prepare() was never given the rest.
        QProcessEnvironment child = QProcessEnvironment::systemEnvironment();
        child.insert(QStringLiteral("PYTHONPATH"), pythonPath);
        python.setProcessEnvironment(child);
        python.start(QStringLiteral("/usr/bin/python3"),
                     {TestSupport::fixture(QStringLiteral("video/facebook_plugin_check.py"))});
        QVERIFY(python.waitForFinished(120000));
        // The exit code comes before the output so that a failing script reports its own error
        // text as the message of the test.
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QCOMPARE(python.readAllStandardOutput().trimmed(), QByteArray("ok"));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed, while QProcess and the polling
// still have an event loop. The moc file is included below because a class with Q_OBJECT defined
// in a source file needs its generated code in that same unit.
QTEST_GUILESS_MAIN(TestYtDlpHelpers)
#include "tst_ytdlp_helpers.moc"

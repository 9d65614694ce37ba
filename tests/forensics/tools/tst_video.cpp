// The video download with yt-dlp: Debian's yt-dlp against the loopback
// capture site (a page with a <video> of an ffmpeg-made clip, an image page,
// a cookie echo) and, where a case needs a behaviour the real program cannot
// show offline, the fake yt-dlp of tests/support (sleeping, failing, noisy,
// splitting a progress line, printing secrets, holding its cookie file).

#include "core/records/Enums.h"
#include "core/records/SystemVars.h"
#include "forensics/tools/CookieExporter.h"
#include "forensics/tools/Video.h"
#include "forensics/tools/YtDlpRules.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QNetworkCookie>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

// Guards logLines: Qt calls the message handler on whichever thread logs, and the downloads of
// several tests run in pool threads while the test thread reads.
QMutex logLock;
QStringList logLines;

// Stands in for the previous handler and does not call it, so while it is installed messages are
// only stored, not printed. Type and context are dropped; the tests search the text alone.
void collectLog(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker locker(&logLock);
    logLines.append(message);
}

// Returns a joined copy made under the lock, so the caller can search it while other threads go on
// logging. Lines pile up over the tests unless one clears them.
QString logText()
{
    QMutexLocker locker(&logLock);
    return logLines.join(QLatin1Char('\n'));
}

// Runs a helper program and blocks until it ends, for two minutes at most. Only standard output
// comes back, trimmed so that a tool's closing newline does not disturb an exact comparison.
QByteArray runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(120000);
    // A crash becomes -1, which no normal exit can give, so it is not mistaken for a result of the
    // tool.
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return process.readAllStandardOutput().trimmed();
}

// pgrep -f: whether a process whose command line holds the text runs.
bool running(const QString& pattern)
{
    // pgrep exits with 0 on a match and 1 on none, and does not count itself. The text is a
    // regular expression, which is why callers can anchor it with ^ to match only the start of a
    // command line.
    int code = -1;
    runTool(QStringLiteral("pgrep"), {QStringLiteral("-f"), pattern}, &code);
    return code == 0;
}

const QString FakeYtDlp = QStringLiteral("tests/support/fake-yt-dlp.sh");
// ffprobe arguments that print the bare duration in seconds, without section name or key. The file
// to measure is appended by the caller.
const QStringList DurationProbe{
    QStringLiteral("-v"),  QStringLiteral("error"),  QStringLiteral("-show_entries"), QStringLiteral("format=duration"),
    QStringLiteral("-of"), QStringLiteral("csv=p=0")};

} // namespace

// Qt Test runs initTestCase once, then init before each test and each data row. Site, clip and
// exporter are shared by the tests, whereas each test makes its own Video, so no result carries
// over from one to the next.
class TestVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Members are destroyed in reverse order, so the site and the exporter go before m_home
    // removes the folder that holds their clip and profile.
    LoopbackSite m_site;
    QString m_clip;
    // Made in initTestCase because it needs the profile folder first. Tests hand it out as a raw
    // pointer and keep ownership here, so it outlives each Video.
    std::unique_ptr<CookieExporter> m_exporter;

    QString fake() const { return QDir(TestSupport::sourceDir()).filePath(FakeYtDlp); }

    // The choice travels by environment variables, which belong to the whole process and are
    // inherited by its children. Call it before the check or download, and keep the traces folder
    // alive until the fake has ended.
    void useFake(const QString& mode, const QString& traces)
    {
        qputenv("QUORVEX_YT_DLP", fake().toUtf8());
        qputenv("FAKE_YT_DLP_MODE", mode.toUtf8());
        qputenv("FAKE_YT_DLP_DIR", traces.toUtf8());
    }

    QString siteUrl(const QString& path) const { return m_site.url(path).toString(); }
    // The agents that the site's requests of the path carried, in order.
    QStringList agents(const char* path) const
    {
        // Empty parts are skipped so that an empty answer gives size 0 rather than 1. The list
        // spans earlier tests too: callers note its size first and take mid() later, so with 3
        // entries before and 5 after, mid(3) leaves the two new ones.
        return m_site.ask(QStringLiteral("/agents?path=") + QLatin1String(path))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Removes what an earlier use left but does not create the folder: the download is given a
    // path where nothing exists yet.
    QString newFolder(const QString& name) const
    {
        const QString folder = m_home.filePath(name);
        QDir(folder).removeRecursively();
        return folder;
    }

private slots:
    // The order matters: the site is started with the clip's path, so the clip must be encoded
    // first, and the exporter gets a profile folder that already exists. A failed check here ends
    // the setup, and Qt Test then skips the tests.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        m_clip = m_home.filePath(QStringLiteral("clip.mp4"));
        // Starts as a failure, and runTool overwrites it. The clip is 3 seconds at 25 frames a
        // second, 75 frames, and -g 1 makes each one a key frame.
        int encoded = -1;
        runTool(QStringLiteral("ffmpeg"),
                {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                 QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-t"),
                 QStringLiteral("3"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
                 QStringLiteral("1"), m_clip},
                &encoded);
        QCOMPARE(encoded, 0);
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py"), {m_clip}));
        const QString profile = m_home.filePath(QStringLiteral("profile"));
        QVERIFY(QDir().mkpath(profile));
        m_exporter = std::make_unique<CookieExporter>(profile, nullptr);
        // Without an expiry date this is a session cookie. Its domain is the loopback address, so
        // it applies to the capture site; the log and cookie file tests look for exactly this
        // value.
        QNetworkCookie session("sid", "s3ss10n-value");
        session.setDomain(QStringLiteral("127.0.0.1"));
        session.setPath(QStringLiteral("/"));
        m_exporter->recordCookieAdded(session);
        // The browser's application type: files named by the download stem.
        SystemVars::GetInstance()->appType = int(Enums::AppTypes::Quorvex);
        qInstallMessageHandler(collectLog);
    }

    // A null handler brings back Qt's default, so messages logged during shutdown no longer reach
    // the file's mutex and list, which are destroyed at exit.
    void cleanupTestCase() { qInstallMessageHandler(nullptr); }

    void init()
    {
        // The environment outlives a test, so without this a test meant for the real program would
        // still start the fake chosen by an earlier one.
        qunsetenv("QUORVEX_YT_DLP");
        qunsetenv("FAKE_YT_DLP_MODE");
    }

    // The probe of a page with a video finds it; an image page has none.
    void probeOfThePage_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("available");
        QTest::newRow("video page") << QStringLiteral("/video.html?pause=0") << true;
        QTest::newRow("image page") << QStringLiteral("/image.html") << false;
    }

    void probeOfThePage()
    {
        QFETCH(QString, path);
        QFETCH(bool, available);
        // The site is asked by path alone, so the query is cut off: "/video.html?pause=0" becomes
        // "/video.html".
        const QByteArray page = QUrl(path).path().toUtf8();
        const qsizetype asked = agents(page).size();
        Video video;
        // Taken as it is when the check is asked for.
        video.setUserAgent(QStringLiteral("Quorvex probe agent"));
        QSignalSpy checking(&video, &Video::checkingChanged);
        video.setChecked(true);
        // An earlier result is withdrawn by the call itself, not later by the
        // probe: until the probe's changes arrive a view would show it.
        video.setAvailable(true);
        // Null means that nothing was announced yet. Together with the flag starting as true, this
        // makes the checks below fail if check() emits no signal at all.
        QThread* announcedOn = nullptr;
        bool availableWhenAnnounced = true;
        // A direct connection runs the lambda on the emitting thread at the moment of the signal;
        // a queued one would see later state on the receiver's thread. Only the first signal is
        // recorded, as the one at the end of the probe must not overwrite it.
        connect(
            &video, &Video::checkingChanged, this,
            [&] {
                if (announcedOn)
                    return;
                announcedOn = QThread::currentThread();
                availableWhenAnnounced = video.available();
            },
            Qt::DirectConnection);
        video.check(m_exporter.get(), siteUrl(path));
        video.setUserAgent(QStringLiteral("too late"));
        // No event loop ran since check(), so a match proves that the first signal came from
        // inside the call, on the caller's thread.
        QCOMPARE(announcedOn, QThread::currentThread());
        QVERIFY(!availableWhenAnnounced);
        // Two changes are awaited, checking going on and then off. The count keeps the wait from
        // ending on a state in which the probe has not yet begun.
        QTRY_VERIFY_WITH_TIMEOUT(checking.size() >= 2 && !video.checking(), 120000);
        QCOMPARE(video.available(), available);
        QVERIFY(video.checked());
        QVERIFY(!QFileInfo::exists(m_exporter->getCookieDBDirecotry() + QStringLiteral("/ck")));
        const QStringList probed = agents(page).mid(asked);
        QVERIFY(!probed.isEmpty());
        // The set folds equal agents into one, however many requests there were. A single request
        // with another agent, "too late" included, would add a second element and fail.
        QCOMPARE(QSet<QString>(probed.cbegin(), probed.cend()), QSet<QString>{QStringLiteral("Quorvex probe agent")});
    }

    void probeWithoutExporter()
    {
        Video video;
        QSignalSpy checking(&video, &Video::checkingChanged);
        video.check(nullptr, siteUrl(QStringLiteral("/video.html")));
        // Even without an exporter checking must go on and off again, exactly two signals, or a
        // view bound to it would show a check that does not end.
        QTRY_COMPARE_WITH_TIMEOUT(checking.size(), 2, 30000);
        QVERIFY(!video.available() && !video.checking());
        QVERIFY(logText().contains(QLatin1String("yt-dlp check failed: browser cookie exporter is unavailable")));
    }

    // Destroyed while yt-dlp probes: the program is killed and the destructor
    // waits for the probe task.
    void destroyedDuringTheProbe()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("sleep"), traces.path());
        auto video = std::make_unique<Video>();
        video->check(m_exporter.get(), siteUrl(QStringLiteral("/video.html")));
        // Waits until the fake really runs; destroying the Video earlier could pass without there
        // being a program to kill.
        QTRY_VERIFY_WITH_TIMEOUT(running(QStringLiteral("^fake-yt-dlp-sleep")), 30000);
        video.reset();
        QTRY_VERIFY_WITH_TIMEOUT(!running(QStringLiteral("^fake-yt-dlp-sleep")), 10000);
    }

    // The whole download: the served bytes, the status file with the main
    // stage and the five metadata stages in order, no cookie file; every
    // request of every stage with the agent given.
    void downloadLeavesMediaAndStatus()
    {
        const QString folder = newFolder(QStringLiteral("video"));
        // Page and clip are counted apart because the site keeps requests by path. Both counts are
        // taken before the download so that other tests' requests, with other agents, stay out.
        const qsizetype pagesAsked = agents("/video.html").size();
        const qsizetype clipsAsked = agents("/clip.mp4").size();
        Video video;
        video.setUserAgent(QStringLiteral("Quorvex download agent"));
        QVERIFY(video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html?pause=0")), folder, QString(),
                                  QString()));
        video.ytdFinish();
        QCOMPARE(video.failure(), QString());
        const QStringList sent = agents("/video.html").mid(pagesAsked) + agents("/clip.mp4").mid(clipsAsked);
        // Six stages that each read the page, and at least one request for the clip, make seven.
        // More are allowed, since yt-dlp may ask for the clip more than once.
        QVERIFY(sent.size() >= 7);
        QCOMPARE(QSet<QString>(sent.cbegin(), sent.cend()), QSet<QString>{QStringLiteral("Quorvex download agent")});
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // The anchors matter: without the closing one, a leftover such as "….mp4.part" would also
        // match and be counted as media.
        QStringList media = files.filter(QRegularExpression(QStringLiteral("^[0-9]{8}-[0-9]{9}UTC\\.mp4$")));
        QCOMPARE(media.size(), 1);
        const QString path = QDir(folder).filePath(media.first());
        // sha256sum prints the digest and then the file name, which differs here; the first 64
        // characters are the digest alone.
        QCOMPARE(runTool(QStringLiteral("sha256sum"), {path}).left(64),
                 runTool(QStringLiteral("sha256sum"), {m_clip}).left(64));
        QCOMPARE(runTool(QStringLiteral("ffprobe"), DurationProbe + QStringList{path}),
                 runTool(QStringLiteral("ffprobe"), DurationProbe + QStringList{m_clip}));
        // Only the last suffix is cut, and the same stem names the status and info files, which is
        // how files of one download are found together.
        const QString stem = QFileInfo(path).completeBaseName();
        const QString status = QDir(folder).filePath(stem + QStringLiteral(".yt-dlp-status.json"));
        // Compact output puts the array on one line without spaces, so a single comparison fixes
        // the names, the number and the order of the stages.
        const QByteArray stages =
            runTool(QStringLiteral("jq"), {QStringLiteral("-c"), QStringLiteral("[.Attempts[].Stage]"), status});
        QCOMPARE(
            stages,
            QByteArray(
                R"(["video","--dump-json","--write-info-json","--write-description","--write-subs","--write-auto-subs"])"));
        QCOMPARE(runTool(QStringLiteral("jq"), {QStringLiteral("-r"), QStringLiteral(".Generator"), status}),
                 QByteArray("Quorvex"));
        QCOMPARE(runTool(QStringLiteral("jq"),
                         {QStringLiteral("-r"), QStringLiteral(".Attempts[0][\"Completed successfully\"]"), status}),
                 QByteArray("true"));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("cks"))));
        QVERIFY(files.contains(QStringLiteral("url.txt")));
        QVERIFY(files.contains(stem + QStringLiteral(".info.json")));
    }

    // A clip that the site does not have: no video, and why in yt-dlp's words.
    void downloadThatFailsSaysWhy()
    {
        const QString folder = newFolder(QStringLiteral("missing"));
        Video video;
        // True only says that the download was started. That it failed is known after ytdFinish,
        // through failure().
        QVERIFY(video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html?pause=0&clip=missing")), folder,
                                  QString(), QString()));
        video.ytdFinish();
        QCOMPARE(video.failure(), QStringLiteral("yt-dlp: unable to download video data: HTTP Error 404: Not Found"));
        QVERIFY(QDir(folder).entryList({QStringLiteral("*.mp4")}, QDir::Files).isEmpty());
    }

    // Cancelled while the throttled clip arrives: no status file and no
    // yt-dlp left.
    void cancelDuringTheDownload()
    {
        const QString folder = newFolder(QStringLiteral("cancelled"));
        Video video;
        // Set before the task starts, then shared by both threads; being atomic it can be raised
        // from here while the download reads it.
        video.cancelFlag = std::make_shared<std::atomic<bool>>(false);
        QFuture<void> task = QtConcurrent::run([&] {
            video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html?pause=500")), folder);
            video.ytdFinish();
        });
        // yt-dlp writes to a .part file until a transfer is complete, so its presence shows that
        // the cancel falls in the middle of the clip.
        QTRY_VERIFY_WITH_TIMEOUT(!TestSupport::filesBelow(folder, QStringLiteral("*.part")).isEmpty(), 60000);
        // The folder's path is on yt-dlp's command line, so it picks out this download's process.
        QVERIFY(running(folder));
        video.cancelFlag->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 30000);
        QVERIFY(TestSupport::filesBelow(folder, QStringLiteral("*.yt-dlp-status.json")).isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("cks"))));
        QTRY_VERIFY_WITH_TIMEOUT(!running(folder), 10000);
    }

    // The cancel kills the whole process group, grandchildren too.
    void cancelKillsTheGrandchild()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("grandchild"), traces.path());
        const QString folder = newFolder(QStringLiteral("grandchild"));
        Video video;
        video.cancelFlag = std::make_shared<std::atomic<bool>>(false);
        QFuture<void> task = QtConcurrent::run([&] {
            video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html")), folder);
            video.ytdFinish();
        });
        QTRY_VERIFY_WITH_TIMEOUT(running(QStringLiteral("^fake-yt-dlp-grandchild")), 30000);
        video.cancelFlag->store(true);
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 30000);
        // The shorter pattern covers each process that the fake titles this way, not only the
        // grandchild. The wait allows for processes that vanish a little after the task has
        // finished.
        QTRY_VERIFY_WITH_TIMEOUT(!running(QStringLiteral("^fake-yt-dlp-")), 10000);
        QVERIFY(TestSupport::filesBelow(folder, QStringLiteral("*.yt-dlp-status.json")).isEmpty());
    }

    // A cancel flag already set: nothing starts, nothing is written.
    void cancelledBeforeTheStart()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("split"), traces.path());
        const QString folder = newFolder(QStringLiteral("refused"));
        Video video;
        video.cancelFlag = std::make_shared<std::atomic<bool>>(true);
        // False tells the caller that nothing was started. ytdFinish is called all the same and
        // must return without a process to wait for.
        QVERIFY(
            !video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html")), folder, QString(), QString()));
        video.ytdFinish();
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("url.txt"))));
        QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("cks"))));
        QVERIFY(!QFileInfo::exists(traces.filePath(QStringLiteral("calls"))));
    }

    // "[down" and "load] 42.7%" in two writes are one progress line.
    void progressLineSplitOverTwoWrites()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("split"), traces.path());
        const QString folder = newFolder(QStringLiteral("split"));
        Video video;
        QSignalSpy progress(&video, &Video::progressChanged);
        video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html")), folder);
        video.ytdFinish();
        // The percentage is cut, not rounded: 42.7 gives 42. A reader that took each write as a
        // line would find no complete progress line in either half.
        QCOMPARE(video.progress(), 42);
        QCOMPARE(progress.size(), 1);
    }

    // Neither a cookie header, a token in a URL nor a row of the cookie file
    // reaches the log; the status file keeps the raw output.
    void noCredentialInTheLog()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("secrets"), traces.path());
        const QString folder = newFolder(QStringLiteral("secrets"));
        {
            // The inner block frees the mutex before the download. It is not recursive, so a
            // message logged on this thread while it was held would lock up in collectLog.
            QMutexLocker locker(&logLock);
            logLines.clear();
        }
        Video video;
        video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html?token=page-t0ken")), folder);
        video.ytdFinish();
        const QString log = logText();
        // Shows first that the log was collected at all; an empty one would pass the searches for
        // secrets below.
        QVERIFY(log.contains(QLatin1String("yt-dlp stage failed; stage=video")));
        // In order: the cookie header and the URL token that the fake prints, the cookie recorded
        // in initTestCase, and the token of the page address. They differ so that a failure names
        // the one that leaked.
        for (const QString& secret : {QStringLiteral("a=b"), QStringLiteral("tok3n-secret"),
                                      QStringLiteral("s3ss10n-value"), QStringLiteral("page-t0ken")})
            QVERIFY2(!log.contains(secret), qPrintable(secret));
        const QStringList status = TestSupport::filesBelow(folder, QStringLiteral("*.yt-dlp-status.json"));
        QCOMPARE(status.size(), 1);
        QVERIFY(TestSupport::readBytes(status.first()).contains("Cookie: a=b"));
    }

    // While yt-dlp runs its cookie file is the owner's alone, and it carries
    // the session's cookies: curl sends them to the echo page.
    void cookieFileWhileRunning()
    {
        QTemporaryDir traces;
        useFake(QStringLiteral("hold"), traces.path());
        const QString folder = newFolder(QStringLiteral("cookies"));
        Video video;
        video.cancelFlag = std::make_shared<std::atomic<bool>>(false);
        QFuture<void> task = QtConcurrent::run([&] {
            video.ytdDownload(m_exporter.get(), siteUrl(QStringLiteral("/video.html")), folder);
            video.ytdFinish();
        });
        const QString ready = traces.filePath(QStringLiteral("ready"));
        // The fake writes its cookie file's path to "ready" and then holds. Waiting for the
        // newline, not just for the file, keeps a half-written path from being read.
        QTRY_VERIFY_WITH_TIMEOUT(TestSupport::readBytes(ready).endsWith('\n'), 30000);
        const QString cookies = QString::fromUtf8(TestSupport::readBytes(ready).trimmed());
        QCOMPARE(cookies, QDir(folder).filePath(QStringLiteral("cks")));
        QCOMPARE(runTool(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), cookies}),
                 QByteArray("600"));
        const QString copy = traces.filePath(QStringLiteral("copy.txt"));
        QVERIFY(QFile::copy(cookies, copy));
        // Given a file name, -b makes curl load cookies from it and send those that fit the host
        // and path. The echo therefore proves that the file is in a format that another program
        // can read.
        QCOMPARE(runTool(QStringLiteral("curl"),
                         {QStringLiteral("-s"), QStringLiteral("-b"), copy, siteUrl(QStringLiteral("/echo-cookies"))}),
                 QByteArray("sid=s3ss10n-value"));
        // Releases the fake, which otherwise goes on holding and keeps the task from finishing.
        QVERIFY(TestSupport::writeBytes(traces.filePath(QStringLiteral("go")), "go"));
        QTRY_VERIFY_WITH_TIMEOUT(task.isFinished(), 60000);
        QVERIFY(!QFileInfo::exists(cookies));
    }

    // A "YT-DLP/yt-dlp" or "yt-dlp" planted in the working folder or on the
    // search path is never the program and never in its search path.
    void plantedProgramIsNeverStarted()
    {
        QTemporaryDir planted;
        const QString marker = planted.filePath(QStringLiteral("started"));
        // Running the script leaves the marker file behind, so even a start whose result is
        // ignored would be noticed.
        const QByteArray script = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\nexit 0\n";
        for (const QString& name : {QStringLiteral("YT-DLP/yt-dlp"), QStringLiteral("yt-dlp")}) {
            const QString path = planted.filePath(name);
            QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
            QVERIFY(TestSupport::writeBytes(path, script));
            // Without the execute permission a search would pass the files over, and the test
            // would prove nothing.
            QVERIFY(
                QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        }
        // Working folder and PATH belong to the whole process, so both are saved and put back for
        // the tests that follow.
        const QString previous = QDir::currentPath();
        const QByteArray path = qgetenv("PATH");
        QDir::setCurrent(planted.path());
        qputenv("PATH", planted.path().toUtf8() + ':' + path);
        const QString program = YtDlpRules::ytDlpPath();
        const QString prefix = YtDlpRules::ytDlpToolPathPrefix(program);
        bool available = true;
        {
            // The block ends the Video while the planted folder is still in force. Its result is
            // kept in a local and compared only after the restore, because a failed comparison
            // returns at once and would skip it.
            Video video;
            QSignalSpy checking(&video, &Video::checkingChanged);
            video.check(m_exporter.get(), siteUrl(QStringLiteral("/image.html")));
            QTRY_VERIFY_WITH_TIMEOUT(checking.size() >= 2 && !video.checking(), 120000);
            available = video.available();
        }
        QDir::setCurrent(previous);
        qputenv("PATH", path);
        QCOMPARE(program, QStringLiteral("/usr/bin/yt-dlp"));
        QVERIFY2(!prefix.contains(planted.path()), qPrintable(prefix));
        QVERIFY(!available);
        QVERIFY(!QFileInfo::exists(marker));
    }
};

// Runs the tests under a QCoreApplication: no display is needed, yet there is an event loop to
// deliver queued signals during the waits.
QTEST_GUILESS_MAIN(TestVideo)
#include "tst_video.moc"

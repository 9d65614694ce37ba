// The video probe of a web tab with the real yt-dlp against the capture fixture
// site: a page with a video, a page without one, no cookie exporter and
// addresses that are not web addresses, which never reach yt-dlp.

#include "forensics/tools/CookieExporter.h"
#include "forensics/tools/Video.h"
#include "tests/support/LoopbackSite.h"

#include <QDir>
#include <QNetworkCookie>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestForensicsVideo : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    LoopbackSite m_site;
    std::unique_ptr<CookieExporter> m_exporter;

private slots:
    void initTestCase()
    {
        const QString clip = m_dir.filePath(QStringLiteral("clip.mp4"));
        QProcess ffmpeg;
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"),
                      QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("testsrc=size=160x120:rate=10"),
                      QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
                      clip});
        QVERIFY(ffmpeg.waitForFinished(60000));
        QCOMPARE(ffmpeg.exitCode(), 0);
        QVERIFY(m_site.start(QStringLiteral("capture/capture-site.py"), {clip}));
        const QString profile = m_dir.filePath(QStringLiteral("profile"));
        QVERIFY(QDir().mkpath(profile));
        m_exporter = std::make_unique<CookieExporter>(profile, nullptr);
        // A cookie of the session, as the profile's store reports it; there is no cookie database.
        QNetworkCookie cookie("session", "1");
        cookie.setDomain(QStringLiteral("127.0.0.1"));
        cookie.setPath(QStringLiteral("/"));
        m_exporter->recordCookieAdded(cookie);
    }

    // check() reports through its properties: checking while it runs, then
    // whether a video was found, and leaves no cookie file behind.
    void check_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("available");
        QTest::newRow("page with a video") << QStringLiteral("/video.html?pause=0") << true;
        QTest::newRow("page without one") << QStringLiteral("/page?title=plain&height=200") << false;
    }

    void check()
    {
        QFETCH(QString, path);
        QFETCH(bool, available);
        Video video;
        video.setAvailable(true);
        QSignalSpy checking(&video, &Video::checkingChanged);
        video.check(m_exporter.get(), m_site.url(path).toString());
        // The probe runs on the thread pool: checking goes on, then off.
        QTRY_VERIFY_WITH_TIMEOUT(checking.count() >= 2 && !video.checking(), 60000);
        QCOMPARE(video.available(), available);
        QCOMPARE(checking.count(), 2);
    }

    void refused_data()
    {
        QTest::addColumn<bool>("exporter");
        QTest::addColumn<QString>("url");
        QTest::newRow("no exporter") << false << QStringLiteral("http://127.0.0.1:1/video.html");
        QTest::newRow("option as address") << true << QStringLiteral("--exec=touch /tmp/x");
        QTest::newRow("local file") << true << QStringLiteral("file:///etc/passwd");
        QTest::newRow("empty") << true << QString();
    }

    void refused()
    {
        QFETCH(bool, exporter);
        QFETCH(QString, url);
        Video video;
        video.check(exporter ? m_exporter.get() : nullptr, url);
        QTRY_VERIFY_WITH_TIMEOUT(!video.checking(), 10000);
        QVERIFY(!video.available());
    }
};

QTEST_MAIN(TestForensicsVideo)
#include "tst_forensics_video.moc"

// The real browser program in the review role under an X server with openbox:
// its window stays out of the taskbar and the pager, each tab as a person sees
// it (pictures under SCREENSHOT_FOLDER; the harness fails a test whose log
// tells of a view warning, a player's picture left unstarted included),
// SUPPORT shows the stand-in's support
// page, and EXIT, closing the window, its loss to another client, SIGTERM and
// the case manager's "close-review" each end the program with exit code 0,
// leaving the folder as it was.

#include "../controller/ReviewedAcquisition.h"
#include "ReviewFixtures.h"

#include "shared/reviewwindow/ReviewWindowProtocol.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SoftwareSceneGraph.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QUuid>

namespace {

const QString PictureEvidence = QStringLiteral("E-20261217-100001000UTC");
const QString TextEvidence = QStringLiteral("E-20261217-100002000UTC");
const QString PdfEvidence = QStringLiteral("E-20261217-100003000UTC");
const QString MhtmlEvidence = QStringLiteral("E-20261217-100004000UTC");
const QString PdfName = PdfEvidence + QStringLiteral("-Screenshot-A4.pdf");

// A page archive as the engine saves one: a single HTML part on a white page.
const QByteArray Mhtml = "From: <Saved by Blink>\r\n"
                         "Snapshot-Content-Location: https://site.test/d\r\n"
                         "Subject: Archived\r\n"
                         "MIME-Version: 1.0\r\n"
                         "Content-Type: multipart/related;\r\n"
                         "\ttype=\"text/html\";\r\n"
                         "\tboundary=\"----MultipartBoundary--review----\"\r\n"
                         "\r\n"
                         "------MultipartBoundary--review----\r\n"
                         "Content-Type: text/html\r\n"
                         "Content-ID: <frame-1@mhtml.blink>\r\n"
                         "Content-Transfer-Encoding: quoted-printable\r\n"
                         "Content-Location: https://site.test/d\r\n"
                         "\r\n"
                         "<html><body><h1>Archived page</h1></body></html>\r\n"
                         "\r\n"
                         "------MultipartBoundary--review------\r\n";

using TestSupport::toolOutput;
using TestSupport::visibleWindowOf;

// sha256sum of every file below the folder, as find and sha256sum list them.
QString digestListing(const QString& folder)
{
    QProcess find;
    QProcess digest;
    find.setStandardOutputProcess(&digest);
    find.start(QStringLiteral("/usr/bin/find"), {folder, "-type", "f", "-print0"});
    digest.start(QStringLiteral("/usr/bin/xargs"), {"-0", "sha256sum"});
    find.waitForFinished(60000);
    digest.waitForFinished(60000);
    QStringList lines = QString::fromUtf8(digest.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.sort();
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestReviewProgram : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;

    struct Review
    {
        BrowserHarness browser;
        QString requestLog;
        QString window;
        QString digestsBefore;
        QLocalServer closeServer;
        QLocalSocket* channel = nullptr;
    };

    // A reviewed web acquisition with a picture, a text, a PDF and an MHTML
    // evidence, its program started and its window shown.
    void startReview(Review& review)
    {
        BrowserHarness& browser = review.browser;
        // Recorded with video: the VIDEO tab has a recording to load.
        browser.writeConfiguration({{QStringLiteral("video"), QJsonObject{{QStringLiteral("enabled"), true}}}});
        review.requestLog = browser.home.filePath(QStringLiteral("standin-requests.log"));
        QString error;
        QVERIFY2(browser.standin.start(browser.home.filePath(QStringLiteral("standin")), &error, 30000,
                                       {QStringLiteral("--request-log"), review.requestLog}),
                 qPrintable(error));
        QVERIFY(browser.useContentServer(browser.standin.url().toString() + QStringLiteral("%1/")));
        const QString folder = ReviewedAcquisition::folder(browser);
        const QString id = QLatin1String(BrowserHarness::AcquisitionId);
        using namespace ReviewFixtures;
        QVERIFY(database(ReviewedAcquisition::database(folder), id, Meta{0, false, false},
                         evidence(id, PictureEvidence, 1797501601000, "Screenshot", "shot.png",
                                  "/Evidences/" + PictureEvidence + "/shot.png", "https://site.test/a") +
                             evidence(id, TextEvidence, 1797501602000, "FileDownload", "notes.txt",
                                      "/Evidences/" + TextEvidence + "/notes.txt", "https://site.test/b") +
                             evidence(id, PdfEvidence, 1797501603000, "Screenshot", PdfName,
                                      "/Evidences/" + PdfEvidence + "/" + PdfName, "https://site.test/c") +
                             evidence(id, MhtmlEvidence, 1797501604000, "Pageshot", "page.mhtml",
                                      "/Evidences/" + MhtmlEvidence + "/page.mhtml", "https://site.test/d")));
        QVERIFY(writeFile(folder + "/Evidences/" + PictureEvidence + "/shot.png", png(1568, 1168)));
        QVERIFY(writeFile(folder + "/Evidences/" + TextEvidence + "/notes.txt", "Notes of the investigator\n"));
        QVERIFY(writeFile(folder + "/Evidences/" + PdfEvidence + "/" + PdfName, pdf({"Screenshot of the page"})));
        QVERIFY(writeFile(folder + "/Evidences/" + MhtmlEvidence + "/page.mhtml", Mhtml));
        QVERIFY(recordingWithoutSound(folder + QLatin1Char('/') + id + QStringLiteral("-Video001.mp4"), 3));
        review.digestsBefore = digestListing(folder);
        QVERIFY(review.closeServer.listen(QLatin1String(ReviewWindowProtocol::ServerNamePrefix) +
                                          QUuid::createUuid().toString(QUuid::WithoutBraces)));
        browser.environment.insert(QLatin1String(ReviewWindowProtocol::ServerEnvironmentVariable),
                                   review.closeServer.fullServerName());
        browser.environment.insert(QStringLiteral("VELMO_ISREVIEW"), QStringLiteral("1"));
        browser.start();
        QVERIFY(review.closeServer.waitForNewConnection(120000));
        review.channel = review.closeServer.nextPendingConnection();
        QElapsedTimer clock;
        clock.start();
        while ((review.window = visibleWindowOf(browser.process.processId())).isEmpty() && clock.elapsed() < 60000)
            QTest::qWait(100);
        QVERIFY(!review.window.isEmpty());
    }

    // The window's origin on the screen.
    static QPoint originOf(const QString& window)
    {
        const QString geometry = toolOutput(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
        QPoint origin;
        for (const QString& line : geometry.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("X=")))
                origin.setX(line.mid(2).toInt());
            if (line.startsWith(QLatin1String("Y=")))
                origin.setY(line.mid(2).toInt());
        }
        return origin;
    }

    static void clickAt(const QString& window, const QPoint& inWindow)
    {
        const QPoint at = originOf(window) + inWindow;
        toolOutput(QStringLiteral("xdotool"),
                   {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    // The window as the screen shows it, saved under the name.
    static QImage picture(const QString& window, const QString& name)
    {
        const QString folder = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(folder);
        const QString file = folder + QLatin1Char('/') + name + ".png";
        toolOutput(QStringLiteral("import"), {"-window", window, file});
        return QImage(file);
    }

    // The middle of a tab button: the rail, the gaps and 90 px per tab.
    static QPoint tabAt(int index) { return QPoint(10 + 57 + 10 + 10 + index * 90 + 42, 6 + 28 + 4 + 2 + 16); }

    // Waits for the exit that the request starts; its code, or -1 when none
    // comes. The bound is for a loaded machine: the program's own limit is not
    // what these cases measure.
    static int exitAfterRequest(Review& review)
    {
        return review.browser.waitForExit(TestSupport::WindowCloseTimeoutMs);
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X server");
        QVERIFY(m_windowManager.start());
    }

    void cleanupTestCase() { m_windowManager.stop(); }

    // Out of the taskbar and the pager; every tab; the support page; EXIT.
    void reviewWindowAndExit()
    {
        Review review;
        startReview(review);
        const auto state = [&review] {
            return toolOutput(QStringLiteral("xprop"), {"-id", review.window, "_NET_WM_STATE"});
        };
        QTRY_VERIFY_WITH_TIMEOUT(state().contains(QLatin1String("_NET_WM_STATE_SKIP_PAGER")), 20000);
        QVERIFY(state().contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR")));
        QCOMPARE(toolOutput(QStringLiteral("xdotool"), {"getwindowname", review.window}), QStringLiteral("QUORVEX"));

        const QStringList tabs{"summary", "timeline", "evidences", "video",    "screenshots",
                               "report",  "coc",      "downloads", "resources"};
        for (int index = 0; index < tabs.size(); ++index) {
            const QString name = QStringLiteral("tab-%1-%2").arg(index, 2, 10, QLatin1Char('0')).arg(tabs.at(index));
            clickAt(review.window, tabAt(index));
            // Taken once the tab shows itself checked: filled with the accent
            // (at its left end, above the text). Each round reads that pixel.
            const QRect accent(tabAt(index) + QPoint(-36, -7), QSize(1, 1));
            QTRY_VERIFY_WITH_TIMEOUT(
                XInput::colourNear(TestSupport::shownPixel(review.window, accent.topLeft()), "#F9C712", 8), 10000);
            QVERIFY(XInput::colourNear(picture(review.window, name).pixelColor(accent.topLeft()), "#F9C712", 8));
        }

        QFile::remove(review.requestLog);
        clickAt(review.window, QPoint(10 + 28 + 5, 700 - 8 - 30 - 32 - 64 - 30 - 10));
        QTRY_VERIFY_WITH_TIMEOUT(ReviewFixtures::readFile(review.requestLog).contains("GET /shell-probe?page=support"),
                                 60000);
        QCOMPARE(ReviewFixtures::readFile(review.requestLog).count("GET /support/"), 1);
        picture(review.window, QStringLiteral("support"));
        toolOutput(QStringLiteral("xdotool"), {"key", "--window", review.window, "Escape"});

        clickAt(review.window, QPoint(10 + 28 + 5, 700 - 8 - 30 - 32));
        QCOMPARE(exitAfterRequest(review), 0);
        QCOMPARE(digestListing(ReviewedAcquisition::folder(review.browser)), review.digestsBefore);

        // Without a sound server (the tests name one that does not exist) the
        // log says once, at Info, which server did not answer, and no player's
        // sound output tries again without saying what it tried to reach.
        const QByteArray log = review.browser.log();
        QCOMPARE(log.count("Review: no sound output device is available: the sound server"), 1);
        static const QRegularExpression told(QStringLiteral("(^|\\n)Info: [^\\n]* Review: no sound output device"));
        QVERIFY2(QString::fromUtf8(log).contains(told), log.constData());
        QVERIFY(log.contains(qgetenv("PULSE_SERVER")));
        QVERIFY2(!log.contains("Failed to connect"), log.constData());
    }

    // The review ends with exit code 0 while a PDF or an MHTML evidence is
    // shown in the engine's view, by EXIT and by the window's close button.
    void endsWithADocumentShown_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("byExit");
        // The evidences newest first: the MHTML one, then the PDF one.
        QTest::newRow("PDF, EXIT") << 1 << true;
        QTest::newRow("PDF, close button") << 1 << false;
        QTest::newRow("MHTML, EXIT") << 0 << true;
        QTest::newRow("MHTML, close button") << 0 << false;
    }

    void endsWithADocumentShown()
    {
        QFETCH(int, row);
        QFETCH(bool, byExit);
        Review review;
        startReview(review);
        clickAt(review.window, tabAt(2));
        clickAt(review.window, QPoint(200, 174 + row * 62));
        // The document drawn: the page is white where the preview stands dark
        // before.
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
            XInput::colourNear(TestSupport::shownPixel(review.window, QPoint(1000, 500)), "#FFFFFF", 8), 60000);
        picture(review.window, QStringLiteral("shown-%1-%2").arg(row ? "pdf" : "mhtml", byExit ? "exit" : "close"));
        if (byExit)
            clickAt(review.window, QPoint(10 + 28 + 5, 700 - 8 - 30 - 32));
        else
            clickAt(review.window, QPoint(88, 19));
        QCOMPARE(exitAfterRequest(review), 0);
        QCOMPARE(digestListing(ReviewedAcquisition::folder(review.browser)), review.digestsBefore);
    }

    // Closed by the window manager, its window destroyed by another client
    // (xdotool windowclose) or sent SIGTERM (a logout): each ends the review.
    void closingEndsTheReview_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("window closed") << QStringLiteral("close");
        QTest::newRow("window destroyed") << QStringLiteral("destroy");
        QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    }

    void closingEndsTheReview()
    {
        QFETCH(QString, end);
        Review review;
        // Mesa's software OpenGL corrupts its heap when the X window it draws
        // into goes (the program then crashes in its teardown, its session
        // ended): the loss is drawn by the software scene graph.
        if (end == QLatin1String("destroy"))
            TestSupport::useSoftwareSceneGraph(review.browser.environment);
        startReview(review);
        if (end == QLatin1String("close")) {
            QCOMPARE(TestSupport::closeWindowUntilExit(review.window.toULongLong(), review.browser.process), 0);
        } else {
            // Once off the taskbar the window is the controller's.
            QVERIFY(QTest::qWaitFor(
                [&review] {
                    return toolOutput(QStringLiteral("xprop"), {"-id", review.window, "_NET_WM_STATE"})
                        .contains(QLatin1String("_NET_WM_STATE_SKIP_TASKBAR"));
                },
                20000));
            if (end == QLatin1String("destroy"))
                toolOutput(QStringLiteral("xdotool"), {"windowclose", review.window});
            else
                QCOMPARE(::kill(pid_t(review.browser.process.processId()), SIGTERM), 0);
            QCOMPARE(exitAfterRequest(review), 0);
        }
        QCOMPARE(digestListing(ReviewedAcquisition::folder(review.browser)), review.digestsBefore);
    }

    void closeRequestEndsTheReview()
    {
        Review review;
        startReview(review);
        review.channel->write(ReviewWindowProtocol::CloseCommand);
        review.channel->flush();
        QCOMPARE(exitAfterRequest(review), 0);
        QCOMPARE(digestListing(ReviewedAcquisition::folder(review.browser)), review.digestsBefore);
    }
};

QTEST_MAIN(TestReviewProgram)
#include "tst_review_program.moc"

// The review window with the real controller in this process, under an X server
// with openbox: the tabs of each acquisition type, the evidence browser over an
// unpacked acquisition with hostile entries, the previews of each kind of file,
// copies saved through the real save dialog (answered here), the isolated PDF
// and MHTML views against a loopback site, the video player on ffmpeg
// recordings, the password dialog under real keys and the support page of the
// stand-in. Pictures of the window go to SCREENSHOT_FOLDER.

#include "ReviewFixtures.h"
#include "ReviewSession.h"

#include "../review/TimelineFixtures.h"
#include "../startup/FakeHttpServer.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/library/Catalogues.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SystemVars.h"
#include "core/util/DisplayText.h"
#include "tests/support/ClosedFolder.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/IconButtonTips.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestSupport.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QFileDialog>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QQuickItem>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QtQuickTest/quicktest.h>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <algorithm>

#include <csignal>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

using ReviewFixtures::run;
using ReviewFixtures::sameBytes;
using XInput::findNamed;

namespace {

const QString AcquisitionId = QStringLiteral("A-20261217-100000000UTC");
const QString PictureEvidence = QStringLiteral("E-20261217-100001000UTC");
const QString DocumentEvidence = QStringLiteral("E-20261217-100002000UTC");
const QString TextEvidence = QStringLiteral("E-20261217-100003000UTC");
const QString WebEvidence = QStringLiteral("E-20261217-100004000UTC");
const QString VideoEvidence = QStringLiteral("E-20261217-100005000UTC");
const QString SecureEvidence = QStringLiteral("E-20261217-100006000UTC");
const QString Stamp = QStringLiteral("20261217-100500123UTC");
const QString ArchivePassword = QStringLiteral("s3cret pass");
const QString Utf16Text = QStringLiteral("Beweisstück \u00E9t\u00E9 \u65E5\u672C\u8A9E\nline two\n");

QVariantMap map(const QVariant& value)
{
    return value.toMap();
}

// The review of a web acquisition of its own that collected nothing, below the
// folder, its id the pattern's with the next number; null when its database
// could not be made.
std::unique_ptr<ReviewSession> plainWebReview(const QString& folder, const QString& idPattern, int& variant)
{
    const QString id = idPattern.arg(++variant, 2, 10, QLatin1Char('0'));
    auto review = std::make_unique<ReviewSession>(folder, id);
    if (!ReviewFixtures::database(review->databaseFile(), id, ReviewFixtures::Meta{0, false, false}))
        return nullptr;
    return review;
}

} // namespace

class TestReviewWindow : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    QTemporaryDir m_home;
    QTemporaryDir m_outside;
    FakeHttpServer m_site;
    StandinServer m_standin;
    QString m_standinLog;
    std::unique_ptr<ReviewSession> m_review;
    QQuickWindow* m_window = nullptr;
    QObject* m_panel = nullptr;
    QString m_archive;
    const QByteArray m_secret = QByteArray("secret evidence bytes\n").repeated(300);

    QString evidenceFile(const QString& evidence, const QString& name) const
    {
        return m_review->folder() + QStringLiteral("/Evidences/") + evidence + QLatin1Char('/') + name;
    }

    QObject* named(const QString& name) const { return findNamed(m_window, name); }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(named(name)); }

    static QVariant call(QObject* object, const char* function, const QVariantList& arguments = {})
    {
        return ReviewFixtures::call(object, function, arguments);
    }

    QPoint centreOf(const QQuickItem* target) const
    {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }

    void click(const QQuickItem* target, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(m_window, button, {}, centreOf(target));
    }

    // Chooses an item of the open menu; the picture taken first also lays the
    // menu out, so that its items stand where the click goes.
    void choose(QObject* menu, const QString& name, const QString& picture)
    {
        QTRY_VERIFY(menu->property("opened").toBool());
        screenshot(picture);
        auto* entry = qobject_cast<QQuickItem*>(findNamed(menu, name));
        QVERIFY(entry && entry->isVisible() && entry->isEnabled());
        click(entry);
    }

    void showTab(const QString& button)
    {
        QQuickItem* tab = item(button);
        QVERIFY(tab);
        click(tab);
        QTRY_VERIFY(tab->property("checked").toBool());
    }

    // Selects the evidence in the panel and waits until its files are listed.
    void selectEvidence(const QString& uid)
    {
        const QVariantList rows = m_panel->property("evidenceRows").toList();
        int row = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (map(rows.at(i)).value("uid").toString() == uid)
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(uid));
        call(m_panel, "selectEvidenceAt", {row});
        QTRY_COMPARE(m_panel->property("modelEvidenceId").toString(), uid);
        QTRY_VERIFY_WITH_TIMEOUT(!m_panel->property("modelLoading").toBool() &&
                                     !m_panel->property("visibleFiles").toList().isEmpty(),
                                 20000);
    }

    // The shown names of the listed files, in display order.
    QStringList listedFiles() const
    {
        QStringList names;
        for (const QVariant& row : m_panel->property("visibleFiles").toList())
            names.append(map(row).value("displayName").toString());
        return names;
    }

    // Selects the listed file of that name and waits for its preview.
    QObject* selectFile(const QString& name)
    {
        const QVariantList rows = m_panel->property("visibleFiles").toList();
        for (int i = 0; i < rows.size(); ++i) {
            if (map(rows.at(i)).value("name").toString() == name) {
                call(m_panel, "selectFileAt", {i});
                break;
            }
        }
        if (map(m_panel->property("selectedFile")).value("name").toString() != name)
            return nullptr;
        return preview();
    }

    // The row of the listed file of that name.
    QQuickItem* fileRow(const QString& name) const
    {
        QQuickItem* list = item(QStringLiteral("evidenceBrowserFileList"));
        for (QQuickItem* child : list->property("contentItem").value<QQuickItem*>()->childItems()) {
            if (child->property("modelData").toMap().value("name").toString() == name)
                return child;
        }
        return nullptr;
    }

    QObject* preview() const
    {
        auto* loader = named(QStringLiteral("evidenceBrowserPreviewLoader"));
        return loader ? loader->property("item").value<QObject*>() : nullptr;
    }

    // The web view of a preview, by its type: the PDF view has no name.
    static QObject* webView(QObject* root)
    {
        if (!root)
            return nullptr;
        if (root->inherits("QQuickWebEngineView"))
            return root;
        QObjectList below = root->children();
        if (auto* item = qobject_cast<QQuickItem*>(root)) {
            for (QQuickItem* child : item->childItems())
                below.append(child);
        }
        for (QObject* child : below) {
            if (QObject* found = webView(child))
                return found;
        }
        return nullptr;
    }

    QString selectedFileName() const { return map(m_panel->property("selectedFile")).value("name").toString(); }

    void screenshot(const QString& name)
    {
        const QString folder = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(folder);
        QTest::qWait(0);
        m_window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    void makeAcquisition();
    void makeWebArchive();

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tabsOfTheAcquisitionType_data();
    void tabsOfTheAcquisitionType();
    void takenApartOnALaterTab_data();
    void takenApartOnALaterTab();
    void alteredAcquisitionSaysSoFirst_data();
    void alteredAcquisitionSaysSoFirst();
    void tabLabelsWholeAtTheOpenedSize_data();
    void tabLabelsWholeAtTheOpenedSize();
    void headerValuesBesideTheirLabels_data();
    void headerValuesBesideTheirLabels();
    void evidencesNewestFirst();
    void filesOfAnEvidence();
    void firstFileChosen_data();
    void firstFileChosen();
    void textPreviews();
    void copiesOfFiles();
    void copyToAFullDisk_data();
    void copyToAFullDisk();
    void unavailableFilesOfferNoCopy();
    void originalReviewFilePath_data();
    void originalReviewFilePath();
    void pdfView();
    void mhtmlViews();
    void videoPlayer();
    void passwordDialog();
    void unencryptedDownload();
    void supportPage();
    void iconButtonsShowTheirTips_data();
    void iconButtonsShowTheirTips();
};

void TestReviewWindow::makeAcquisition()
{
    using namespace ReviewFixtures;
    const QString folder = m_review->folder();
    QString rows;
    rows += evidence(AcquisitionId, PictureEvidence, 1797501601000, "Screenshot", "shot.png",
                     "/Evidences/" + PictureEvidence + "/shot.png", "https://site.test/picture");
    rows += evidence(AcquisitionId, PictureEvidence, 1797501601100, "Archive", "", "");
    rows += evidence(AcquisitionId, DocumentEvidence, 1797501602000, "Pageshot", "document.pdf",
                     "/Evidences/" + DocumentEvidence + "/document.pdf", "https://site.test/document");
    rows += evidence(AcquisitionId, TextEvidence, 1797501603000, "FileDownload", "missing.txt",
                     "/Evidences/" + TextEvidence + "/missing.txt");
    // A stored path that leaves the evidence, and one through a link into another.
    rows += evidence(AcquisitionId, TextEvidence, 1797501603100, "FileDownload", "shot.png",
                     "/Evidences/" + TextEvidence + "/../" + PictureEvidence + "/shot.png");
    rows += evidence(AcquisitionId, TextEvidence, 1797501603200, "FileDownload", "shot.png",
                     "/Evidences/" + TextEvidence + "/into/shot.png");
    rows += evidence(AcquisitionId, WebEvidence, 1797501604000, "Pageshot", "page.mhtml",
                     "/Evidences/" + WebEvidence + "/page.mhtml", "http://127.0.0.1/archived");
    rows += evidence(AcquisitionId, VideoEvidence, 1797501605000, "Video", "recording-Video.mp4",
                     "/Evidences/" + VideoEvidence + "/recording-Video.mp4");
    rows += evidence(AcquisitionId, SecureEvidence, 1797501606000, "FileDownload", Stamp + ".7z",
                     "/Evidences/" + SecureEvidence + "/" + Stamp + ".7z");
    rows += QStringLiteral("INSERT INTO EvidenceMeta (Evidence_ID, Comment) VALUES ('%1', 'first line\nsecond line');")
                .arg(PictureEvidence);
    QVERIFY(database(m_review->databaseFile(), AcquisitionId, Meta{0, true, false}, rows));

    QVERIFY(writeFile(evidenceFile(PictureEvidence, "shot.png"), png(1568, 1168)));
    QVERIFY(writeFile(evidenceFile(PictureEvidence, "report.pdf"), pdf({"Report"})));
    QVERIFY(writeFile(evidenceFile(PictureEvidence, "notes.txt"), "notes\n"));
    QVERIFY(writeFile(evidenceFile(DocumentEvidence, "document.pdf"),
                      pdf({"Evidence document"}, m_site.url(QStringLiteral("/from-pdf")).toString())));
    QVERIFY(writeFile(evidenceFile(DocumentEvidence, "readme.txt"), "read me\n"));

    QByteArray big(1048577, 'a');
    big[1048575] = 'Z';
    big[1048576] = 'X';
    QVERIFY(writeFile(evidenceFile(TextEvidence, "big.txt"), big));
    QVERIFY(writeFile(evidenceFile(TextEvidence, "exact.txt"), QByteArray(1048576, 'b')));
    QVERIFY(writeFile(evidenceFile(TextEvidence, "utf16.txt"), utf16le(Utf16Text)));
    QVERIFY(writeFile(folder + "/Evidences/" + TextEvidence + "-summary.json", R"({"File information":{}})"));
    QVERIFY(writeFile(m_outside.filePath("secret.txt"), "outside the acquisition\n"));
    QVERIFY(QFile::link(m_outside.filePath("secret.txt"), evidenceFile(TextEvidence, "out-link.txt")));
    QVERIFY(QFile::link(folder + "/Evidences/" + PictureEvidence, evidenceFile(TextEvidence, "into")));

    QVERIFY(writeFile(evidenceFile(WebEvidence, "broken.mhtml"), "<html><body>no archive</body></html>"));

    QVERIFY(recording(evidenceFile(VideoEvidence, "recording-Video.mp4"), 60));
    QVERIFY(streamedWebm(evidenceFile(VideoEvidence, "streamed.webm"), 20));

    m_archive = evidenceFile(SecureEvidence, Stamp + ".7z");
    QDir().mkpath(QFileInfo(m_archive).path());
    Bit7zWrapper archiver;
    QVERIFY(archiver.compressSecureData(m_archive, m_secret, QStringLiteral("report.pdf"), ArchivePassword, nullptr));
    QVERIFY(writeFile(m_archive + "-summary.json",
                      QJsonDocument(QJsonObject{{"File information", QJsonObject{{"File Name", Stamp + ".7z"},
                                                                                 {"Secure Archive Name", Stamp + ".7z"},
                                                                                 {"Original File Name", "report.pdf"},
                                                                                 {"Download Timestamp", Stamp}}}})
                          .toJson()));
}

// A page with a loopback picture and a link, saved by the engine as MHTML.
void TestReviewWindow::makeWebArchive()
{
    m_site.routes.insert(QStringLiteral("/archived.html"),
                         {200,
                          "<html><head><title>Archived</title></head><body style='margin:0'>"
                          "<a id='away' href='" +
                              m_site.url(QStringLiteral("/followed")).toEncoded() +
                              "' style='display:block;height:300px;background:#ddd'>away</a>"
                              "<img id='picture' src='/beacon.png'></body></html>",
                          -1, false, "text/html"});
    m_site.routes.insert(QStringLiteral("/beacon.png"), {200, ReviewFixtures::png(64, 48), -1, false, "image/png"});
    QWebEngineProfile profile;
    QWebEnginePage page(&profile);
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.load(m_site.url(QStringLiteral("/archived.html")));
    QVERIFY(loaded.wait(30000));
    QVERIFY(loaded.first().first().toBool());
    QTRY_VERIFY_WITH_TIMEOUT(m_site.requests.contains("GET /beacon.png HTTP/1.1"), 10000);
    const QString target = evidenceFile(WebEvidence, "page.mhtml");
    QPointer<QWebEngineDownloadRequest> download;
    connect(&profile, &QWebEngineProfile::downloadRequested, this, [&download](QWebEngineDownloadRequest* request) {
        download = request;
        if (request->state() == QWebEngineDownloadRequest::DownloadRequested)
            request->accept();
    });
    page.save(target, QWebEngineDownloadRequest::MimeHtmlSaveFormat);
    QTRY_VERIFY_WITH_TIMEOUT(download && download->isFinished(), 30000);
    QCOMPARE(download->state(), QWebEngineDownloadRequest::DownloadCompleted);
    QVERIFY(ReviewFixtures::readFile(target).contains("beacon.png"));
}

void TestReviewWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    QVERIFY(m_windowManager.start());
    FileSystemUtil::AppDataDir = m_home.path();
    FileSystemUtil::UserDataDir = m_home.path();
    m_standinLog = m_home.filePath(QStringLiteral("standin-requests.log"));
    QString error;
    QVERIFY2(m_standin.start(m_home.filePath(QStringLiteral("standin")), &error, 30000,
                             {QStringLiteral("--request-log"), m_standinLog}),
             qPrintable(error));
    SystemVars::GetInstance()->supportPage = m_standin.url(QStringLiteral("support/")).toString();
    SystemVars::GetInstance()->appLogo.prefix = QStringLiteral("data:image/png;base64,");
    SystemVars::GetInstance()->appLogo.data = QString::fromLatin1(ReviewFixtures::png(48, 40).toBase64());

    m_review = std::make_unique<ReviewSession>(m_home.filePath(QStringLiteral("data")), AcquisitionId);
    makeAcquisition();
    makeWebArchive();
    m_site.requests.clear();
    m_window = m_review->start();
    QVERIFY(m_window);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    m_panel = named(QStringLiteral("evidenceBrowserPanel"));
    QVERIFY(m_panel);
    screenshot(QStringLiteral("summary"));
    // Nothing is chosen while the tab is hidden.
    QCOMPARE(m_panel->property("modelEvidenceId").toString(), QString());
    showTab(QStringLiteral("evidenceTabButton"));
}

void TestReviewWindow::cleanupTestCase()
{
    m_review.reset();
    m_windowManager.stop();
}

void TestReviewWindow::tabsOfTheAcquisitionType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("doCertificates");
    QTest::addColumn<bool>("doCookies");
    QTest::addColumn<bool>("certificateFile");
    QTest::addColumn<bool>("cookieFile");
    QTest::addColumn<QStringList>("shown");
    const QStringList always{"summary", "timeline", "evidence", "video", "screenshots", "report", "coc"};
    const QStringList web = always + QStringList{"downloads", "resources"};
    QTest::newRow("web, nothing collected") << 0 << false << false << false << false << web;
    QTest::newRow("web, certificates collected")
        << 0 << true << false << false << false << web + QStringList{"certificates"};
    QTest::newRow("web, certificate file only")
        << 0 << false << false << true << false << web + QStringList{"certificates"};
    QTest::newRow("web, cookies collected") << 0 << false << true << false << false << web + QStringList{"cookies"};
    QTest::newRow("web, cookie file only") << 0 << false << false << false << true << web + QStringList{"cookies"};
    QTest::newRow("mobile") << 1 << true << true << true << true << web;
    QTest::newRow("mail") << 2 << true << true << true << true << web + QStringList{"emails"};
    QTest::newRow("screen") << 3 << true << true << true << true << always;
}

// The tabs of the type; a hidden tab keeps its place and takes no width.
void TestReviewWindow::tabsOfTheAcquisitionType()
{
    QFETCH(int, type);
    QFETCH(bool, doCertificates);
    QFETCH(bool, doCookies);
    QFETCH(bool, certificateFile);
    QFETCH(bool, cookieFile);
    QFETCH(QStringList, shown);
    QTemporaryDir data;
    static int variant = 0;
    const QString id = QStringLiteral("A-20261217-1000001%1UTC").arg(++variant, 2, 10, QLatin1Char('0'));
    ReviewSession review(data.path(), id);
    QVERIFY(ReviewFixtures::database(review.databaseFile(), id, ReviewFixtures::Meta{type, doCertificates, doCookies}));
    if (certificateFile)
        QVERIFY(TimelineFixtures::make(review.certificatesFile(), TimelineFixtures::certificateSchema()));
    if (cookieFile)
        QVERIFY(TimelineFixtures::make(review.cookiesFile(), TimelineFixtures::cookieSchema()));
    QQuickWindow* window = review.start();
    QVERIFY(window);
    const QStringList all{"summary", "timeline",  "evidence",  "video",        "screenshots", "report",
                          "coc",     "downloads", "resources", "certificates", "cookies",     "emails"};
    QQuickItem* bar = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("reviewTabBar")));
    QVERIFY(bar);
    for (const QString& tab : all) {
        auto* button = qobject_cast<QQuickItem*>(findNamed(window, tab + QStringLiteral("TabButton")));
        QVERIFY2(button, qPrintable(tab));
        QCOMPARE(button->isVisible(), shown.contains(tab));
        QCOMPARE(button->width() > 0, shown.contains(tab));
    }
    QCOMPARE(bar->property("certificatesIndex").toInt(), 9);
    QCOMPARE(window->title(), QStringLiteral("QUORVEX"));
    QVERIFY(window->flags() & Qt::FramelessWindowHint);
    QCOMPARE(window->size(), QSize(1100, 700));
    QCOMPARE(window->minimumSize(), QSize(1100, 700));

    // A label that the fixed tab width cuts shows whole in a tool tip.
    auto* screenshots = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("screenshotsTabButton")));
    QObject* tip = findNamed(window, QStringLiteral("screenshotsTabButtonToolTip"));
    QVERIFY(tip);
    QTest::mouseMove(window, screenshots->mapToScene(QPointF(screenshots->width() / 2, 15)).toPoint());
    QTRY_VERIFY(screenshots->property("hovered").toBool());
    QTRY_COMPARE(tip->property("visible").toBool(), screenshots->property("labelCut").toBool());
    QCOMPARE(tip->property("text").toString(), QStringLiteral("SCREENSHOTS"));

    // With room in the row every label stands whole, each tab as wide as it needs.
    window->resize(1920, 1080);
    QTRY_COMPARE(bar->width() > 1800, true);
    for (const QString& tab : shown) {
        auto* button = qobject_cast<QQuickItem*>(findNamed(window, tab + QStringLiteral("TabButton")));
        QTRY_VERIFY2(!button->property("labelCut").toBool(), qPrintable(tab));
    }
    window->resize(1100, 700);

    // An acquisition without downloads says so on its DOWNLOADS tab.
    if (shown.contains(QStringLiteral("downloads"))) {
        auto* downloads = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("downloadsTabButton")));
        QTest::mouseClick(window, Qt::LeftButton, {},
                          downloads->mapToScene(QPointF(downloads->width() / 2, 15)).toPoint());
        QTRY_VERIFY(downloads->property("checked").toBool());
        QTRY_COMPARE(findNamed(window, QStringLiteral("downloadsPreviewError"))->property("text").toString(),
                     QStringLiteral("No file was downloaded in this acquisition."));
    }
}

// A review taken apart ends cleanly, no view of it reading one gone before it:
// while a later tab is shown (as the window goes, its stack of pages shows the
// page after the shown one, whose web views have not loaded yet), or while the
// summary shows a file in its web preview.
void TestReviewWindow::takenApartOnALaterTab_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("previewed");
    QTest::newRow("report") << QStringLiteral("report") << QString();
    QTest::newRow("chain of custody") << QStringLiteral("coc") << QString();
    QTest::newRow("summary preview") << QStringLiteral("summary") << QStringLiteral("page.html");
}

void TestReviewWindow::takenApartOnALaterTab()
{
    QFETCH(QString, tab);
    QFETCH(QString, previewed);
    QTemporaryDir data;
    static int variant = 0;
    std::unique_ptr<ReviewSession> review =
        plainWebReview(data.path(), QStringLiteral("A-20261217-1200001%1UTC"), variant);
    QVERIFY(review);
    const QString file = review->folder() + QLatin1Char('/') + previewed;
    QVERIFY(previewed.isEmpty() || ReviewFixtures::writeFile(file, "<title>page</title><p>page</p>"));
    QQuickWindow* window = review->start();
    QVERIFY(window);
    auto* button = qobject_cast<QQuickItem*>(findNamed(window, tab + QStringLiteral("TabButton")));
    QVERIFY(button);
    QTest::mouseClick(window, Qt::LeftButton, {}, button->mapToScene(QPointF(button->width() / 2, 15)).toPoint());
    QTRY_VERIFY(button->property("checked").toBool());
    if (!previewed.isEmpty()) {
        call(findNamed(window, QStringLiteral("summaryPage")), "chooseFile", {file});
        QObject* preview = findNamed(window, QStringLiteral("summaryWebPreview"));
        QVERIFY(preview);
        QTRY_VERIFY_WITH_TIMEOUT(!preview->property("successfulPreviewUrl").toString().isEmpty(), 30000);
    }
    MessageCapture messages;
    review.reset();
    for (const QString& line : MessageCapture::lines())
        QVERIFY2(!TestSupport::isViewWarning(line.toUtf8()), qPrintable(line));
}

// The review of an acquisition that its last integrity check found altered
// says so first, in a box over the window, with the files that the check named
// (the first ten, then how many more); the review of an intact one says nothing.
void TestReviewWindow::alteredAcquisitionSaysSoFirst_data()
{
    QTest::addColumn<bool>("altered");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("shownLines");
    const QString differs = QStringLiteral("This acquisition differs from what its sealing recorded: the last "
                                           "check of it found it altered.");
    QStringList many;
    for (int i = 1; i <= 12; ++i)
        many.append(QStringLiteral("Evidences/E-%1/page.png").arg(i));
    const QString report = QStringLiteral("C-20261217-100000000UTC-archive.zip/A-report.pdf");
    QTest::newRow("intact") << false << QStringList() << QStringList();
    QTest::newRow("a report") << true << QStringList{report}
                              << QStringList{differs + QStringLiteral(" The files that differ:"), report};
    QTest::newRow("no file named")
        << true << QStringList()
        << QStringList{differs + QStringLiteral(" The details of that check name the files that differ.")};
    QTest::newRow("twelve files") << true << many
                                  << QStringList{differs + QStringLiteral(" The files that differ:")} +
                                         many.mid(0, 10) + QStringList{QStringLiteral("More files that differ: 2")};
}

void TestReviewWindow::alteredAcquisitionSaysSoFirst()
{
    QFETCH(bool, altered);
    QFETCH(QStringList, files);
    QFETCH(QStringList, shownLines);
    QTemporaryDir data;
    static int variant = 0;
    const std::unique_ptr<ReviewSession> review =
        plainWebReview(data.path(), QStringLiteral("A-20261217-1300001%1UTC"), variant);
    QVERIFY(review);
    SessionEnvironment session;
    if (altered)
        session.reviewAlteredFiles = files;
    QProcessEnvironment environment;
    session.writeTo(environment);
    QQuickWindow* window = review->start({}, environment);
    QVERIFY(window);
    QObject* notice = findNamed(window, QStringLiteral("reviewSealNotice"));
    QVERIFY(notice);
    if (!altered) {
        QVERIFY(!notice->property("opened").toBool() && !notice->property("visible").toBool());
        return;
    }
    QTRY_VERIFY(notice->property("opened").toBool());
    QCOMPARE(notice->property("title").toString(), QStringLiteral("ACQUISITION ALTERED"));
    QCOMPARE(DisplayText::withoutIsolates(notice->property("message").toString()).split(QLatin1Char('\n')), shownLines);
    const QString folder = QStringLiteral(SCREENSHOT_FOLDER);
    QDir().mkpath(folder);
    window->grabWindow().save(folder + QStringLiteral("/altered-") +
                              QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-')) +
                              QStringLiteral(".png"));
    // Its OK closes it, and the review is there behind it.
    auto* ok = qobject_cast<QQuickItem*>(findNamed(notice, QStringLiteral("messageOkButton")));
    QVERIFY(ok && ok->isVisible());
    QTest::mouseClick(window, Qt::LeftButton, {}, ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
    QTRY_VERIFY(!notice->property("visible").toBool());
    QVERIFY(findNamed(window, QStringLiteral("reviewTabBar")));
}

// In every language the window opens as wide as its tabs' labels need, all
// eleven of a web acquisition with certificates and cookies shown: each label
// whole, or, where the screen is narrower than that, cut with its whole text in
// its tool tip. On a 1920 pixel screen every language's labels stand whole.
void TestReviewWindow::tabLabelsWholeAtTheOpenedSize_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "es", "fr", "it", "pt", "ro", "lt", "hi", "zh", "ar"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestReviewWindow::tabLabelsWholeAtTheOpenedSize()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLatin1String(Catalogues::Browser) + language, QStringLiteral(BROWSER_CATALOGUE_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const auto removed = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    QTemporaryDir data;
    static int variant = 0;
    const QString id = QStringLiteral("A-20261217-1100001%1UTC").arg(++variant, 2, 10, QLatin1Char('0'));
    ReviewSession review(data.path(), id);
    QVERIFY(ReviewFixtures::database(review.databaseFile(), id, ReviewFixtures::Meta{0, true, true}));
    QQuickWindow* window = review.start();
    QVERIFY(window);
    QVERIFY(QQuickTest::qWaitForPolish(window));
    auto* bar = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("reviewTabBar")));
    QVERIFY(bar);
    const int needed = window->property("reviewTabRowRoom").toInt() + bar->property("neededRowWidth").toInt();
    const int screen = qMin(window->screen()->size().width(), window->screen()->availableVirtualSize().width());
    QCOMPARE(window->width(), qBound(window->minimumWidth(), needed, screen));
    QVERIFY2(needed <= 1920, qPrintable(QStringLiteral("%1 pixels for the tab row").arg(needed)));
    // The labels are the catalogue's.
    const QString summary = findNamed(window, QStringLiteral("summaryTabButton"))->property("text").toString();
    QCOMPARE(summary == QLatin1String("SUMMARY"), language == QLatin1String("en"));
    const QStringList tabs{"summary", "timeline",  "evidence",  "video",        "screenshots", "report",
                           "coc",     "downloads", "resources", "certificates", "cookies"};
    for (const QString& tab : tabs) {
        auto* button = qobject_cast<QQuickItem*>(findNamed(window, tab + QStringLiteral("TabButton")));
        QVERIFY2(button && button->isVisible(), qPrintable(tab));
        if (!button->property("labelCut").toBool())
            continue;
        QVERIFY2(needed > screen, qPrintable(tab + QStringLiteral(" cut at the opened width")));
        QObject* tip = findNamed(window, tab + QStringLiteral("TabButtonToolTip"));
        QVERIFY(tip);
        QTest::mouseMove(window, button->mapToScene(QPointF(button->width() / 2, 15)).toPoint());
        QTRY_VERIFY2(tip->property("opened").toBool(), qPrintable(tab));
        QCOMPARE(tip->property("text").toString(), button->property("text").toString());
    }
    QDir().mkpath(QStringLiteral(SCREENSHOT_FOLDER));
    window->grabWindow().save(QStringLiteral(SCREENSHOT_FOLDER "/tabs-%1.png").arg(language));
}

// Each value of the title bar stands beside its label, whatever room the bar
// has: at the opened size and maximised, in either direction.
void TestReviewWindow::headerValuesBesideTheirLabels_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("ar") << QStringLiteral("ar");
}

void TestReviewWindow::headerValuesBesideTheirLabels()
{
    QFETCH(QString, language);
    QTranslator catalogue;
    QVERIFY(catalogue.load(QLatin1String(Catalogues::Browser) + language, QStringLiteral(BROWSER_CATALOGUE_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    const auto removed = qScopeGuard([&catalogue] {
        QCoreApplication::removeTranslator(&catalogue);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    });
    QGuiApplication::setLayoutDirection(language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    QTemporaryDir data;
    static int variant = 0;
    const QString id = QStringLiteral("A-20261217-1300001%1UTC").arg(++variant, 2, 10, QLatin1Char('0'));
    ReviewSession review(data.path(), id);
    QVERIFY(ReviewFixtures::database(review.databaseFile(), id, ReviewFixtures::Meta{0, false, false}));
    QQuickWindow* window = review.start();
    QVERIFY(window);
    auto* value = qobject_cast<QQuickItem*>(findNamed(window, QStringLiteral("reviewAcquisitionId")));
    QVERIFY(value && value->parentItem());
    const QList<QQuickItem*> cells = value->parentItem()->childItems();
    QCOMPARE(cells.size(), 6);
    // Where a cell draws its text, in the bar's coordinates.
    const auto drawn = [](const QQuickItem* cell) {
        const qreal width = cell->property("contentWidth").toReal();
        const int align = cell->property("effectiveHorizontalAlignment").toInt();
        const qreal left = align == Qt::AlignRight     ? cell->width() - width
                           : align == Qt::AlignHCenter ? (cell->width() - width) / 2
                                                       : 0;
        return QRectF(cell->x() + left, cell->y(), width, cell->height());
    };
    const bool mirrored = language == QLatin1String("ar");
    for (const bool maximised : {false, true}) {
        if (maximised) {
            const int wide = window->screen()->availableGeometry().width();
            QVERIFY(wide > window->width() + 100);
            window->setGeometry(window->screen()->availableGeometry());
            QTRY_COMPARE(window->width(), wide);
            // Drawn at that width before it is pictured.
            QSignalSpy drawn(window, &QQuickWindow::frameSwapped);
            window->update();
            QVERIFY(drawn.wait(10000));
        }
        QVERIFY(QQuickTest::qWaitForPolish(window));
        QDir().mkpath(QStringLiteral(SCREENSHOT_FOLDER));
        window->grabWindow().save(QStringLiteral(SCREENSHOT_FOLDER "/header-%1-%2.png")
                                      .arg(language, maximised ? QStringLiteral("wide") : QStringLiteral("opened")));
        for (int pair = 0; pair < 3; ++pair) {
            const QRectF label = drawn(cells.at(2 * pair));
            const QRectF shown = drawn(cells.at(2 * pair + 1));
            QVERIFY2(shown.width() > 0, qPrintable(cells.at(2 * pair)->property("text").toString()));
            const qreal gap = mirrored ? label.left() - shown.right() : shown.left() - label.right();
            QVERIFY2(gap >= 0 && gap <= 16, qPrintable(QStringLiteral("%1 %2 px from its label at %3 px wide")
                                                           .arg(cells.at(2 * pair + 1)->property("text").toString())
                                                           .arg(gap)
                                                           .arg(window->width())));
        }
    }
}

// One row per evidence id, newest first, the comment of the first one.
void TestReviewWindow::evidencesNewestFirst()
{
    QStringList ids;
    for (const QVariant& row : m_panel->property("evidenceRows").toList())
        ids.append(map(row).value("uid").toString());
    QCOMPARE(ids, QStringList(
                      {SecureEvidence, VideoEvidence, WebEvidence, TextEvidence, DocumentEvidence, PictureEvidence}));
    // Opening the tab selects the first shown evidence.
    QTRY_COMPARE(m_panel->property("modelEvidenceId").toString(), SecureEvidence);
    selectEvidence(PictureEvidence);
    QCOMPARE(named("evidenceBrowserEvidenceComment")->property("text").toString(),
             QStringLiteral("first line second line"));
    QCOMPARE(named("evidenceBrowserEvidenceUrl")->property("text").toString(),
             QStringLiteral("https://site.test/picture"));
    screenshot(QStringLiteral("evidences-picture"));
}

// Its own files and the "<id>-" files beside its folder; no link, no path
// leaving it, a listed file that is missing marked unavailable.
void TestReviewWindow::filesOfAnEvidence()
{
    selectEvidence(TextEvidence);
    QCOMPARE(listedFiles(),
             QStringList({"big.txt", TextEvidence + "-summary.json", "exact.txt", "missing.txt", "utf16.txt"}));
    for (const QVariant& row : m_panel->property("visibleFiles").toList()) {
        const QVariantMap file = map(row);
        QVERIFY2(file.value("path").toString().startsWith(m_review->folder() + "/Evidences/" + TextEvidence),
                 qPrintable(file.value("path").toString()));
        QCOMPARE(file.value("available").toBool(), file.value("name").toString() != QLatin1String("missing.txt"));
    }
    screenshot(QStringLiteral("evidences-text"));
}

void TestReviewWindow::firstFileChosen_data()
{
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("picture before PDF and text") << PictureEvidence << "shot.png";
    QTest::newRow("PDF before text") << DocumentEvidence << "document.pdf";
    QTest::newRow("available text first") << TextEvidence << "big.txt";
}

void TestReviewWindow::firstFileChosen()
{
    QFETCH(QString, evidence);
    QFETCH(QString, chosen);
    selectEvidence(evidence);
    QTRY_COMPARE(selectedFileName(), chosen);
}

// At most the first MiB with its notice; UTF-16 with its mark decoded as iconv does.
void TestReviewWindow::textPreviews()
{
    selectEvidence(TextEvidence);
    QObject* pane = selectFile(QStringLiteral("big.txt"));
    QVERIFY(pane);
    const QString shown = pane->property("textContent").toString();
    QVERIFY(findNamed(pane, QStringLiteral("evidenceTextPreview")));
    QCOMPARE(shown.size(), 1048576);
    QVERIFY(shown.endsWith(QLatin1Char('Z')));
    QVERIFY(pane->property("textTruncated").toBool());
    screenshot(QStringLiteral("evidences-text-limit"));

    pane = selectFile(QStringLiteral("exact.txt"));
    QVERIFY(pane);
    QTRY_VERIFY(!pane->property("textTruncated").toBool());
    QCOMPARE(pane->property("textContent").toString().size(), 1048576);

    pane = selectFile(QStringLiteral("utf16.txt"));
    QVERIFY(pane);
    const QString converted =
        run(QStringLiteral("/usr/bin/iconv"), {"-f", "UTF-16", "-t", "UTF-8", evidenceFile(TextEvidence, "utf16.txt")});
    QCOMPARE(converted, Utf16Text);
    QTRY_COMPARE(pane->property("textContent").toString(), converted);
}

// "Save file" and the picture's Download copy the file through the save dialog.
void TestReviewWindow::copiesOfFiles()
{
    selectEvidence(DocumentEvidence);
    QTRY_COMPARE(selectedFileName(), QStringLiteral("document.pdf"));
    QVERIFY(selectFile(QStringLiteral("readme.txt")));
    QQuickItem* save = item(QStringLiteral("evidenceBrowserSaveFile"));
    QVERIFY(save && save->isVisible() && save->isEnabled());
    {
        const QString target = m_outside.filePath(QStringLiteral("readme-copy.txt"));
        DialogAnswer answer(target);
        click(save);
        QTRY_VERIFY(QFile::exists(target));
        QCOMPARE(answer.proposed, QStringLiteral("readme.txt"));
        QVERIFY(sameBytes(target, evidenceFile(DocumentEvidence, "readme.txt")));
        QCOMPARE(answer.messages, QStringList());
    }
    {
        // Through the row's menu, chosen with the pointer: the menu is gone
        // from the window before the save dialog opens over it.
        click(fileRow(QStringLiteral("readme.txt")), Qt::RightButton);
        QObject* menu = named(QStringLiteral("evidenceBrowserFileMenu"));
        const QString target = m_outside.filePath(QStringLiteral("readme-menu.txt"));
        DialogAnswer answer(target);
        bool menuShownUnderTheDialog = true;
        answer.onSaveDialog = [&] {
            menuShownUnderTheDialog = menu->property("visible").toBool();
            screenshot(QStringLiteral("evidences-save-dialog-from-menu"));
        };
        choose(menu, QStringLiteral("reviewFileDownload"), QStringLiteral("evidences-file-menu"));
        QTRY_VERIFY(QFile::exists(target));
        QVERIFY(answer.saveDialogSeen);
        QVERIFY(!menuShownUnderTheDialog);
        QVERIFY(sameBytes(target, evidenceFile(DocumentEvidence, "readme.txt")));
    }

    selectEvidence(PictureEvidence);
    QTRY_COMPARE(selectedFileName(), QStringLiteral("shot.png"));
    QVERIFY(!save->isVisible());
    QQuickItem* download = qobject_cast<QQuickItem*>(findNamed(preview(), "customImageDownloadButton"));
    QVERIFY(download && download->isEnabled());
    const QString target = m_outside.filePath(QStringLiteral("shot-copy.png"));
    DialogAnswer answer(target);
    click(download);
    QTRY_VERIFY(QFile::exists(target));
    QVERIFY(sameBytes(target, evidenceFile(PictureEvidence, "shot.png")));
}

void TestReviewWindow::copyToAFullDisk_data()
{
    QTest::addColumn<bool>("fileSystem");
    QTest::newRow("a full file system") << true;
    QTest::newRow("past the file size limit") << false;
}

// A copy that does not fit leaves nothing at the target and says why: on a
// small file system (which only root mounts), or past this process's file
// size limit (which the write meets as any user).
void TestReviewWindow::copyToAFullDisk()
{
    QFETCH(bool, fileSystem);
    if (fileSystem && ::geteuid() != 0)
        QSKIP("only root mounts a small file system");
    QTemporaryDir small;
    const QByteArray smallPath = QFile::encodeName(small.path());
    if (fileSystem)
        QVERIFY(::mount("tmpfs", smallPath.constData(), "tmpfs", 0, "size=256k") == 0);
    const auto unmount = qScopeGuard([fileSystem, smallPath] {
        if (fileSystem)
            ::umount2(smallPath.constData(), MNT_DETACH);
    });
    rlimit unlimited{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &unlimited), 0);
    // A write past the limit fails with EFBIG instead of ending the process.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    const auto unlimit = qScopeGuard([unlimited, signalBefore] {
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, signalBefore);
    });
    selectEvidence(TextEvidence);
    QVERIFY(selectFile(QStringLiteral("big.txt")));
    QQuickItem* save = item(QStringLiteral("evidenceBrowserSaveFile"));
    DialogAnswer answer(small.filePath(QStringLiteral("big.txt")));
    if (!fileSystem) {
        rlimit limited = unlimited;
        limited.rlim_cur = 256 * 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    click(save);
    QTRY_COMPARE(answer.messages.size(), 1);
    ::setrlimit(RLIMIT_FSIZE, &unlimited);
    // It names the place and the reason, under a title that says what failed.
    const QString named =
        QStringLiteral("The file could not be saved to %1.\nReason: ")
            .arg(DisplayText::leftToRight(DisplayText::unbroken(small.filePath(QStringLiteral("big.txt")))));
    QVERIFY2(answer.messages.first().startsWith(named) && answer.messages.first().size() > named.size(),
             qPrintable(answer.messages.first()));
    QCOMPARE(answer.titles, QStringList{QStringLiteral("File not saved")});
    QCOMPARE(QDir(small.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A file missing from the folder can be neither saved nor downloaded.
void TestReviewWindow::unavailableFilesOfferNoCopy()
{
    selectEvidence(TextEvidence);
    QVERIFY(selectFile(QStringLiteral("missing.txt")));
    QTRY_COMPARE(preview()->property("previewError").toString(),
                 QStringLiteral("This file is not available in the extracted acquisition."));
    QQuickItem* save = item(QStringLiteral("evidenceBrowserSaveFile"));
    QVERIFY(save->isVisible());
    QVERIFY(!save->isEnabled());

    // A right click on the row opens the file menu with Download disabled.
    QQuickItem* row = fileRow(QStringLiteral("missing.txt"));
    QVERIFY(row);
    click(row, Qt::RightButton);
    QObject* menu = named(QStringLiteral("evidenceBrowserFileMenu"));
    QTRY_VERIFY(menu->property("visible").toBool());
    QObject* download = findNamed(menu, QStringLiteral("reviewFileDownload"));
    QVERIFY(download);
    QVERIFY(!download->property("enabled").toBool());
    QVERIFY(!findNamed(menu, QStringLiteral("reviewFileDownloadUnencrypted"))->property("visible").toBool());
    screenshot(QStringLiteral("evidences-unavailable-menu"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!menu->property("visible").toBool());
}

void TestReviewWindow::originalReviewFilePath_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    const QString folder = QStringLiteral("<folder>");
    QTest::newRow("relative") << "Evidences/E/a.png" << folder + "/Evidences/E/a.png";
    QTest::newRow("leading separators") << "\\//Evidences/a.png" << folder + "/Evidences/a.png";
    QTest::newRow("separators only") << "//\\" << QString();
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("parent step") << "/Evidences/../../etc/passwd" << QString();
    QTest::newRow("parent step with backslashes") << "Evidences\\..\\x" << QString();
    QTest::newRow("dots in a name") << "Evidences/a..b" << folder + "/Evidences/a..b";
}

// A stored path that would leave the folder gives no path at all.
void TestReviewWindow::originalReviewFilePath()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    expected.replace(QStringLiteral("<folder>"), m_review->folder());
    QCOMPARE(call(m_window, "originalReviewFilePath", {value}).toString(), expected);
}

// The PDF in the engine's viewer: its link leads nowhere, its save button
// after the load asks to save the evidence file itself, nothing is downloaded.
void TestReviewWindow::pdfView()
{
    selectEvidence(DocumentEvidence);
    QTRY_COMPARE(selectedFileName(), QStringLiteral("document.pdf"));
    QObject* pane = preview();
    QVERIFY(pane);
    QObject* view = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((view = webView(pane)) && !view->property("successfulPreviewUrl").toString().isEmpty(),
                             30000);
    const QUrl source = view->property("sourceUrl").toUrl();
    QCOMPARE(source, QUrl::fromLocalFile(evidenceFile(DocumentEvidence, "document.pdf")));
    auto* viewItem = qobject_cast<QQuickItem*>(view);
    screenshot(QStringLiteral("evidences-pdf"));

    // The link annotation covers the page.
    QSignalSpy navigations(view, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)));
    QTRY_VERIFY_WITH_TIMEOUT(
        (QTest::mouseClick(m_window, Qt::LeftButton, {},
                           viewItem->mapToScene(QPointF(viewItem->width() * 0.75, viewItem->height() * 0.5)).toPoint()),
         navigations.wait(1000)),
        20000);
    QCOMPARE(view->property("url").toUrl(), source);
    QVERIFY(!m_site.requests.contains("GET /from-pdf HTTP/1.1"));

    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(QDir().mkpath(downloads));
    ReviewFixtures::FileWatch watch;
    QVERIFY(watch.start({downloads}));
    const QString target = m_outside.filePath(QStringLiteral("document-copy.pdf"));
    DialogAnswer answer(target);
    // The engine's own save of the shown document: this viewer has no save
    // button of its own.
    QVERIFY(triggerWebAction(view, QWebEnginePage::SavePage));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
    QCOMPARE(answer.proposed, QStringLiteral("document.pdf"));
    QVERIFY(sameBytes(target, evidenceFile(DocumentEvidence, "document.pdf")));
    QCOMPARE(watch.pathsUntilNow(downloads), QStringList());
    QCOMPARE(QDir(downloads).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// An engine-saved page shows from its archive alone: its loopback picture is
// not fetched again and its link leads nowhere; a malformed archive says so.
void TestReviewWindow::mhtmlViews()
{
    selectEvidence(WebEvidence);
    QVERIFY(selectFile(QStringLiteral("broken.mhtml")));
    QTRY_COMPARE_WITH_TIMEOUT(preview()->property("previewError").toString(),
                              QStringLiteral("The MHTML archive is invalid and could not be displayed."), 30000);
    // Its message stays on the dark pane.
    QTRY_COMPARE(webView(preview())->property("backgroundColor").value<QColor>(), QColor("#071426"));
    screenshot(QStringLiteral("evidences-mhtml-invalid"));

    m_site.requests.clear();
    QObject* pane = selectFile(QStringLiteral("page.mhtml"));
    QVERIFY(pane);
    // The view of the earlier file goes later: wait for the one of this file,
    // loaded and placed.
    const QUrl page = QUrl::fromLocalFile(evidenceFile(WebEvidence, "page.mhtml"));
    QPointer<QObject> view;
    QTRY_VERIFY_WITH_TIMEOUT((view = named(QStringLiteral("evidenceMhtmlPreview"))) &&
                                 view->property("sourceUrl").toUrl() == page &&
                                 !view->property("successfulPreviewUrl").toString().isEmpty() &&
                                 qobject_cast<QQuickItem*>(view)->mapToScene(QPointF(0, 0)).x() > 0,
                             30000);
    // The picture below the link is drawn, from the archive (read from the
    // screen: a grab of the window would draw the whole scene on each round).
    auto* viewItem = qobject_cast<QQuickItem*>(view);
    const QPoint picture = viewItem->mapToScene(QPointF(24, 300 + 30)).toPoint();
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
        XInput::colourNear(TestSupport::shownPixel(QString::number(m_window->winId()), picture), "#2E6DB4", 12), 20000);
    // The page has no background of its own: it is drawn on a white canvas,
    // as it was captured, not on the dark pane, which hides dark text.
    const QPoint canvas = viewItem->mapToScene(QPointF(200, 300 + 30)).toPoint();
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
        XInput::colourNear(TestSupport::shownPixel(QString::number(m_window->winId()), canvas), "#FFFFFF", 12), 10000);
    screenshot(QStringLiteral("evidences-mhtml"));
    QSignalSpy navigations(view, SIGNAL(navigationRequested(QWebEngineNavigationRequest*)));
    QTest::mouseClick(m_window, Qt::LeftButton, {}, viewItem->mapToScene(QPointF(40, 40)).toPoint());
    QVERIFY(navigations.wait(10000));
    QCOMPARE(view->property("url").toUrl(), page);
    QCOMPARE(m_site.requests, QList<QByteArray>());
}

void TestReviewWindow::videoPlayer()
{
    QCOMPARE(ReviewFixtures::probedDurationMs(evidenceFile(VideoEvidence, "recording-Video.mp4")) / 1000, 60);
    selectEvidence(VideoEvidence);
    QTRY_COMPARE(selectedFileName(), QStringLiteral("recording-Video.mp4"));
    QObject* player = preview() ? findNamed(preview(), QStringLiteral("reviewVideoPlayer")) : nullptr;
    QVERIFY(player);
    QObject* time = findNamed(player, QStringLiteral("reviewVideoTime"));
    QTRY_COMPARE_WITH_TIMEOUT(time->property("text").toString(), QStringLiteral("00:00:00 / 00:01:00"), 20000);
    QVERIFY(!player->property("isPlaying").toBool());
    QCOMPARE(player->property("lastError").toString(), QString());
    screenshot(QStringLiteral("evidences-video"));

    // The range is cut to the video and plays from its start to its end: the
    // last 3 s, so that little of the video is drawn.
    const QString path = evidenceFile(VideoEvidence, "recording-Video.mp4");
    call(player, "loadRange", {path, 57000, 80000, 58000, true});
    QTRY_VERIFY_WITH_TIMEOUT(player->property("rangeActive").toBool(), 10000);
    QCOMPARE(player->property("rangeStartMs").toDouble(), 57000.0);
    const double end = player->property("rangeEndMs").toDouble();
    QCOMPARE(end, player->property("mediaDurationMs").toDouble());
    QTRY_VERIFY_WITH_TIMEOUT(player->property("isPlaying").toBool(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!player->property("isPlaying").toBool(), 30000);
    QVERIFY(player->property("playbackPositionMs").toDouble() >= end - 15);
    QCOMPARE(time->property("text").toString(), QStringLiteral("00:00:03 / 00:00:03"));

    // Without a container duration the probe gives it and the bar seeks.
    QObject* pane = selectFile(QStringLiteral("streamed.webm"));
    QVERIFY(pane);
    // The player of the earlier file goes later: wait for the new one.
    QPointer<QObject> streamed;
    QTRY_VERIFY_WITH_TIMEOUT((streamed = findNamed(pane, QStringLiteral("reviewVideoPlayer"))) &&
                                 streamed->property("currentFile").toString().endsWith(QLatin1String("streamed.webm")),
                             10000);
    player = streamed;
    // The back end or the probe gives the length that the container lacks.
    QCOMPARE(ReviewFixtures::probedDurationMs(evidenceFile(VideoEvidence, "streamed.webm")), -1);
    QTRY_VERIFY_WITH_TIMEOUT(player->property("mediaDurationMs").toDouble() > 15000, 20000);
    auto* seek = qobject_cast<QQuickItem*>(findNamed(player, QStringLiteral("reviewVideoSeek")));
    QTRY_VERIFY(seek->isEnabled());
    click(seek);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->property("playbackPositionMs").toDouble() -
                                  player->property("mediaDurationMs").toDouble() / 2) < 2500,
                             10000);
}

// OK waits for a character; Enter on an empty field and Escape send nothing.
void TestReviewWindow::passwordDialog()
{
    QObject* dialog = named(QStringLiteral("secureDownloadPassword"));
    QVERIFY(dialog);
    QSignalSpy confirmed(dialog, SIGNAL(confirmed(QString, QString)));
    call(dialog, "openForFile", {m_archive});
    QTRY_VERIFY(dialog->property("opened").toBool());
    QObject* ok = findNamed(dialog, QStringLiteral("secureDownloadPasswordOk"));
    QObject* field = findNamed(dialog, QStringLiteral("secureDownloadPasswordField"));
    QTRY_VERIFY(field->property("activeFocus").toBool());
    QVERIFY(!ok->property("enabled").toBool());
    QTest::keyClick(m_window, Qt::Key_Return);
    QVERIFY(dialog->property("visible").toBool());
    QTest::keyClick(m_window, Qt::Key_A);
    QVERIFY(ok->property("enabled").toBool());
    screenshot(QStringLiteral("password-dialog"));
    QTest::keyClick(m_window, Qt::Key_Backspace);
    QVERIFY(!ok->property("enabled").toBool());
    QTest::keyClick(m_window, Qt::Key_B);
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QCOMPARE(field->property("text").toString(), QString());
    QCOMPARE(confirmed.count(), 0);
}

// The window's file menu offers the secure download unencrypted and asks for
// its place first: a folder that takes no file is told before any password
// is asked, and a cancelled choice opens nothing more. A wrong password typed
// into its dialog brings the dialog back saying so, its field empty and
// focused, and the right one then gives the original bytes at the place
// chosen before, with no second choice, and says which file it wrote.
void TestReviewWindow::unencryptedDownload()
{
    QObject* menu = named(QStringLiteral("reviewFileMenu"));
    QVERIFY(menu);
    QObject* dialog = named(QStringLiteral("secureDownloadPassword"));
    QObject* message = named(QStringLiteral("secureDownloadExportMessage"));
    const auto typeInto = [this](const QString& password) {
        QVERIFY(ReviewFixtures::typePassword(m_window, named(QStringLiteral("secureDownloadPasswordField")), password));
    };
    const auto closeMessage = [&] {
        click(qobject_cast<QQuickItem*>(findNamed(message, QStringLiteral("messageOkButton"))));
        QTRY_VERIFY(!message->property("visible").toBool());
    };
    // "Download unencrypted" with the save dialog answered by `answer`;
    // passwordFirst tells whether the password dialog was open by then.
    bool passwordFirst = false;
    const auto chooseUnencrypted = [&](DialogAnswer& answer, const QString& picture) {
        answer.onSaveDialog = [&] { passwordFirst = dialog->property("visible").toBool(); };
        call(menu, "openForFile", {m_archive, true, QVariant::fromValue<QObject*>(m_panel), 200, 200, true});
        choose(menu, QStringLiteral("reviewFileDownloadUnencrypted"), picture);
    };

    const ClosedFolder closed(m_outside.filePath(QStringLiteral("closed")));
    if (closed.unavailable().isEmpty()) {
        const QString refused = closed.path() + QStringLiteral("/report.pdf");
        DialogAnswer answer(refused);
        chooseUnencrypted(answer, QStringLiteral("file-menu-secure-download"));
        QTRY_VERIFY(message->property("opened").toBool());
        QVERIFY(answer.saveDialogSeen && !passwordFirst && !dialog->property("visible").toBool());
        QCOMPARE(message->property("title").toString(), QStringLiteral("Download failed"));
        const QString told = message->property("message").toString();
        const QString sentence = QStringLiteral("The download could not be saved to %1.\nReason: ")
                                     .arg(DisplayText::leftToRight(DisplayText::unbroken(closed.path())));
        QVERIFY2(told.startsWith(sentence) && told.size() > sentence.size(), qPrintable(told));
        screenshot(QStringLiteral("unencrypted-download-folder-refused"));
        closeMessage();
        QVERIFY(!dialog->property("visible").toBool());
    } else {
        qInfo().noquote() << "No folder that takes no file here:" << closed.unavailable();
    }
    {
        DialogAnswer cancelled{QString()};
        chooseUnencrypted(cancelled, QStringLiteral("file-menu-secure-download-cancelled"));
        QTRY_VERIFY(cancelled.saveDialogSeen && !QApplication::activeModalWidget());
        QVERIFY(!dialog->property("visible").toBool());
        QVERIFY(!message->property("visible").toBool());
    }

    const QString target = m_outside.filePath(QStringLiteral("report.pdf"));
    DialogAnswer answer(target);
    chooseUnencrypted(answer, QStringLiteral("file-menu-secure-download-open"));
    QTRY_VERIFY(dialog->property("opened").toBool());
    QVERIFY(answer.saveDialogSeen && !passwordFirst);
    QCOMPARE(answer.proposed, QStringLiteral("report.pdf"));
    QObject* notice = named(QStringLiteral("secureDownloadPasswordNotice"));
    QVERIFY(!notice->property("visible").toBool());
    typeInto(QStringLiteral("wrong"));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->property("refused").toBool() && dialog->property("opened").toBool(), 30000);
    QVERIFY(notice->property("visible").toBool());
    QCOMPARE(notice->property("text").toString(), QStringLiteral("The password was wrong. Type it again."));
    QCOMPARE(named(QStringLiteral("secureDownloadPasswordField"))->property("text").toString(), QString());
    QVERIFY(!QFile::exists(target));
    screenshot(QStringLiteral("unencrypted-download-password-refused"));
    DialogAnswer noSecondChoice(m_outside.filePath(QStringLiteral("elsewhere.pdf")));
    typeInto(ArchivePassword);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 30000);
    QTRY_VERIFY(m_review->controller()->canDownloadUnencrypted(m_archive));
    QCOMPARE(ReviewFixtures::readFile(target), m_secret);
    QVERIFY(!noSecondChoice.saveDialogSeen);
    QVERIFY(!dialog->property("visible").toBool());
    // Then it says which file it wrote, as an export does, until its OK.
    QTRY_VERIFY(message->property("opened").toBool());
    QCOMPARE(message->property("title").toString(), QStringLiteral("DOWNLOAD FINISHED"));
    QCOMPARE(message->property("message").toString(), QStringLiteral("The unencrypted file was written to:\n") +
                                                          DisplayText::leftToRight(DisplayText::unbroken(target)));
    screenshot(QStringLiteral("unencrypted-download-written"));
    closeMessage();
}

// SUPPORT shows the stand-in's support page once, in the pop-up of its size;
// Escape closes it.
void TestReviewWindow::supportPage()
{
    QFile::remove(m_standinLog);
    click(item(QStringLiteral("supportButton")));
    QPointer<QObject> popup;
    QTRY_VERIFY((popup = named(QStringLiteral("supportPopup"))));
    QTRY_VERIFY(popup->property("opened").toBool());
    QCOMPARE(popup->property("width").toDouble(), 980.0);
    QCOMPARE(popup->property("height").toDouble(), 620.0);
    QTRY_VERIFY_WITH_TIMEOUT(ReviewFixtures::readFile(m_standinLog).contains("GET /shell-probe?page=support"), 30000);
    QCOMPARE(ReviewFixtures::readFile(m_standinLog).count("GET /support/"), 1);
    screenshot(QStringLiteral("support"));
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!popup);
}

// Every icon button of the window shows its tool tip on hover on each tab,
// also hovered again after the engine collected its garbage, with the
// previews of a picture and of a video.
void TestReviewWindow::iconButtonsShowTheirTips_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("evidence");
    QTest::addColumn<QStringList>("buttons");
    const QStringList chrome{"windowMinimizeButton", "windowMaximizeButton", "windowCloseButton"};
    for (const char* tab : {"summary", "timeline", "video", "screenshots", "report", "coc", "downloads", "resources"})
        QTest::newRow(tab) << QLatin1String(tab) + QStringLiteral("TabButton") << QString() << chrome;
    QTest::newRow("evidences, picture") << "evidenceTabButton" << PictureEvidence
                                        << chrome + QStringList{"customImageZoomInButton", "customImageZoomOutButton",
                                                                "customImageFitButton", "customImageDownloadButton"};
    QTest::newRow("evidences, video") << "evidenceTabButton" << VideoEvidence
                                      << chrome + QStringList{"reviewVideoPlay", "reviewVideoStop"};
}

void TestReviewWindow::iconButtonsShowTheirTips()
{
    QFETCH(QString, tab);
    QFETCH(QString, evidence);
    QFETCH(QStringList, buttons);
    showTab(tab);
    if (!evidence.isEmpty()) {
        selectEvidence(evidence);
        // The preview's own buttons: a page's hidden player has them too.
        for (const QString& name : buttons.mid(3))
            QTRY_VERIFY2(preview() && qobject_cast<QQuickItem*>(findNamed(preview(), name)) &&
                             qobject_cast<QQuickItem*>(findNamed(preview(), name))->isVisible(),
                         qPrintable(name));
    }
    QVERIFY(QQuickTest::qWaitForPolish(m_window));
    IconButtonTips::Check check;
    check.restingPoint = QPoint(m_window->width() / 2, m_window->height() - 4);
    // A timeline marker of several events opens their table under the pointer.
    check.exempt = QStringList{QStringLiteral("clusterButton")};
    QStringList checked;
    const QStringList faults = IconButtonTips::faults(m_window, check, &checked);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    for (const QString& name : buttons)
        QVERIFY2(std::any_of(checked.cbegin(), checked.cend(),
                             [&name](const QString& found) {
                                 return found == name || found.startsWith(name + QLatin1Char(' '));
                             }),
                 qPrintable(QStringLiteral("%1 not among %2").arg(name, checked.join(QStringLiteral(", ")))));
}

int main(int argc, char* argv[])
{
    return reviewTestMain<TestReviewWindow>(argc, argv);
}

#include "tst_review_window.moc"

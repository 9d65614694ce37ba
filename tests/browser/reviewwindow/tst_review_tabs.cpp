// The review window's tabs with the real controller in this process, under an X
// server with openbox, over a mail acquisition unpacked below a folder named
// with "#" and "%": the summary tree and its previews, the traffic as stored
// exchanges and as HAR, downloads, mails (each by its recorded subject, date
// and sender), the report, recordings and screenshots. A hostile page,
// previewed in every tab that shows downloaded
// content, tries a loopback site and a neighbouring file: the site sees no
// request and the file is not read. Pictures go to SCREENSHOT_FOLDER.

#include "ReviewFixtures.h"
#include "ReviewSession.h"

#include "../startup/FakeHttpServer.h"
#include "browser/webengine/WebEngineLayer.h"
#include "core/archive/Bit7zWrapper.h"
#include "core/process/PrivateFiles.h"
#include "core/records/CheckedFile.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RequestResponse.h"
#include "core/records/TimeStamp.h"
#include "core/util/DisplayText.h"
#include "shared/tables/TableViewModel.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ViewWarnings.h"
#include "tests/support/X11TestSupport.h"
#include "tests/support/XInputTestSupport.h"

#include <QApplication>
#include <QColor>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QThread>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <sys/stat.h>

using ReviewFixtures::call;
using ReviewFixtures::run;
using ReviewFixtures::sameBytes;
using XInput::findNamed;

namespace {

const QString AcquisitionId = QStringLiteral("A-20261218-100000000UTC");
const QString DownloadEvidence = QStringLiteral("E-20261218-100001000UTC");
const QString MissingEvidence = QStringLiteral("E-20261218-100002000UTC");
const QString MailEvidence = QStringLiteral("E-20261218-100003000UTC");
const QString PlainMailEvidence = QStringLiteral("E-20261218-100003500UTC");
const QString ShotEvidence = QStringLiteral("E-20261218-100004000UTC");
const QString VideoEvidence = QStringLiteral("E-20261218-100005000UTC");
const QString SecureEvidence = QStringLiteral("E-20261218-100006000UTC");
const QString TextDownloadEvidence = QStringLiteral("E-20261218-100007000UTC");
const QString BinaryEvidence = QStringLiteral("E-20261218-100008000UTC");
// Comma-separated right-to-left fields, which a web view would reorder.
const QByteArray TextDownload = "id,name_ar,name_he\n1,\xd9\x85\xd8\xad\xd9\x85\xd8\xaf,\xd7\x93\xd7\x95\xd7\x93\n";
const QString Stamp = QStringLiteral("20261218-100600123UTC");
const QString ArchivePassword = QStringLiteral("open sesame");
const QStringList TimeStampSuffixes{QStringLiteral(".tsq"), QStringLiteral(".tsq_text"), QStringLiteral(".tsr"),
                                    QStringLiteral(".tsq_validate")};
const QString MarkupName = QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1:9/name.png\">shot.png");
const int LongBody = 200000;
// A sender longer than the mail list's row.
const char LongSender[] = "Sender: Ada Augusta King, Countess of Lovelace, for the Analytical Engine Society "
                          "<ada.lovelace@analytical-engine-society.mail.test>";
const QByteArray InvalidUtf8Body("\xff\xfe\xc3(\x80 not utf-8", 15);

// The column of the table with that header, or -1.
int columnNamed(const QAbstractItemModel* model, const QString& header)
{
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString() == header)
            return column;
    }
    return -1;
}

// The visible row of the exchange whose stored body has that size, or -1.
// The row whose Size column shows that size (in the unit of every shown size).
int rowWithBodySize(const TableViewModel* model, qint64 size)
{
    const int column = columnNamed(model, QStringLiteral("Size"));
    for (int row = 0; column >= 0 && row < model->rowCountReal(); ++row) {
        if (model->data(model->index(row, column), Qt::DisplayRole).toString() == DisplayText::shortBinarySize(size, 1))
            return row;
    }
    return -1;
}

// Every item below the root with that object name.
void collectNamed(QQuickItem* root, const QString& name, QList<QQuickItem*>* found)
{
    if (!root)
        return;
    if (root->objectName() == name)
        found->append(root);
    for (QQuickItem* item : root->childItems())
        collectNamed(item, name, found);
}

} // namespace

class TestReviewTabs : public QObject
{
    Q_OBJECT

    TestSupport::WindowManager m_windowManager;
    QTemporaryDir m_home;
    QTemporaryDir m_outside;
    FakeHttpServer m_site;
    std::unique_ptr<ReviewSession> m_review;
    QQuickWindow* m_window = nullptr;
    QString m_canary;
    QString m_archive;
    QByteArray m_harBody;
    QByteArray m_longBody;

    QObject* named(const QString& name) const { return findNamed(m_window, name); }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(named(name)); }
    QString folder() const { return m_review->folder(); }

    void showTab(const QString& button)
    {
        QQuickItem* tab = item(button);
        QVERIFY(tab);
        QTest::mouseClick(m_window, Qt::LeftButton, {}, tab->mapToScene(QPointF(tab->width() / 2, 15)).toPoint());
        QTRY_VERIFY(tab->property("checked").toBool());
    }

    // A click into the field as a person makes it, in the active window.
    void focusSearch(QQuickItem* search)
    {
        m_window->requestActivate();
        QTRY_VERIFY(m_window->isActive());
        QVERIFY(XInput::clickAt(XInput::globalCentre(search), 1));
        QTRY_VERIFY(search->hasActiveFocus());
    }

    // Real keys through the X server, 20 ms apart.
    static void typeText(const QString& text)
    {
        QVERIFY(!XInput::runTool(QStringLiteral("xdotool"),
                                 {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text})
                     .isNull());
    }

    void screenshot(const QString& name)
    {
        const QString target = QStringLiteral(SCREENSHOT_FOLDER);
        QDir().mkpath(target);
        QTest::qWait(0);
        m_window->grabWindow().save(target + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // A page that tries the loopback site by script, picture and fetch, and a
    // file beside it by picture; its title tells whether the file was read.
    QByteArray hostilePage() const
    {
        const QByteArray site = m_site.url(QStringLiteral("/")).toEncoded();
        return "<html><head><title>pending</title><script src='" + site +
               "beacon.js'></script></head><body style='color:#fff'><h1>Hostile page</h1>"
               "<img id='beacon' src='" +
               site + "beacon.png'><img id='canary' src='" + QUrl::fromLocalFile(m_canary).toEncoded() +
               "'><iframe src='" + site + "frame.html'></iframe><script>fetch('" + site +
               "fetch').catch(function(){});addEventListener('load',function(){document.title='canary:'+"
               "document.getElementById('canary').naturalWidth;});</script></body></html>";
    }

    void makeAcquisition();
    void storeExchanges();
    QString writeHar();

private slots:
    void initTestCase();
    void cleanupTestCase();

    void summaryTreeOpensToTheAcquisition();
    void summaryNamesKeepTheirEnds();
    void summaryPreviewsTheLastChoice();
    void hostilePageReachesNothing();
    void plainMailShowsItsLines();
    void mailsAreListedByTheirFields();
    void rawExchanges();
    void rawExchangesWithoutText();
    void harView();
    void downloads();
    void listsAtTheStart_data();
    void listsAtTheStart();
    void unencryptedDownloadDestination();
    void reportLoadsOnce();
    void reportSaveCopiesOnly();
    void recordingsAndScreenshots();
};

void TestReviewTabs::makeAcquisition()
{
    using namespace ReviewFixtures;
    QString rows;
    rows += evidence(AcquisitionId, DownloadEvidence, 1797588001000, "FileDownload", "hostile.html",
                     "/Evidences/" + DownloadEvidence + "/hostile.html");
    rows += evidence(AcquisitionId, MissingEvidence, 1797588002000, "FileDownload", "missing.bin",
                     "/Evidences/" + MissingEvidence + "/missing.bin");
    rows += evidence(AcquisitionId, SecureEvidence, 1797588002500, "FileDownload", Stamp + ".7z",
                     "/Evidences/" + SecureEvidence + "/" + Stamp + ".7z");
    rows += evidence(AcquisitionId, TextDownloadEvidence, 1797588002600, "FileDownload", "table.csv",
                     "/Evidences/" + TextDownloadEvidence + "/table.csv");
    rows += evidence(AcquisitionId, BinaryEvidence, 1797588002700, "FileDownload", "blob.bin",
                     "/Evidences/" + BinaryEvidence + "/blob.bin");
    // Each mail's row names its fields, as the download records them.
    rows += evidence(AcquisitionId, MailEvidence, 1797588003000, "Mail", "E1-Mail.eml",
                     "/Evidences/" + MailEvidence + "/E1-Mail.eml",
                     "Email Server ID: 7 Email Timestamp: 2026-12-18 09:58:30.000 UTC", "Sender: a@example.test",
                     "Email Subject: hostile");
    rows += evidence(AcquisitionId, PlainMailEvidence, 1797588003500, "Mail", "E2-Mail.eml",
                     "/Evidences/" + PlainMailEvidence + "/E2-Mail.eml", "Email Server ID: 8 Email Timestamp:  UTC",
                     QString::fromUtf8(LongSender), QStringLiteral("Email Subject: Übergabe / التسليم 2"));
    rows += evidence(AcquisitionId, ShotEvidence, 1797588004000, "Screenshot", MarkupName,
                     "/Evidences/" + ShotEvidence + "/shot.png");
    QVERIFY(database(m_review->databaseFile(), AcquisitionId, Meta{2, false, false}, rows));

    const QString evidences = folder() + QStringLiteral("/Evidences/");
    m_canary = m_outside.filePath(QStringLiteral("canary.png"));
    QVERIFY(writeFile(m_canary, png(40, 30)));
    QVERIFY(writeFile(evidences + DownloadEvidence + "/hostile.html", hostilePage()));
    QVERIFY(writeFile(evidences + DownloadEvidence + "/hostile.html-summary.json", R"({"File information":{}})"));
    QVERIFY(writeFile(evidences + MissingEvidence + "/missing.bin-summary.json", R"({"File information":{}})"));
    QVERIFY(writeFile(evidences + TextDownloadEvidence + "/table.csv", TextDownload));
    QByteArray binary;
    for (int i = 0; i < 64; ++i)
        for (int byte = 0; byte < 256; ++byte)
            binary.append(char(byte));
    QVERIFY(writeFile(evidences + BinaryEvidence + "/blob.bin", binary));
    QVERIFY(writeFile(evidences + MailEvidence + "/E1-Mail.eml",
                      "From: a@example.test\r\nSubject: hostile\r\nContent-Type: text/html\r\n\r\n" + hostilePage()));
    QVERIFY(writeFile(evidences + MailEvidence + "/E1-Mail.html", hostilePage()));
    // A plain mail has an empty HTML rendering beside it.
    QVERIFY(writeFile(evidences + PlainMailEvidence + "/E2-Mail.eml",
                      TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/plain-utf8.eml")))));
    QVERIFY(writeFile(evidences + PlainMailEvidence + "/E2-Mail.html", QByteArray()));
    QVERIFY(writeFile(evidences + ShotEvidence + "/shot.png", png(64, 48)));
    // Time-stamp files whose names differ only at their ends.
    for (const QString& suffix : TimeStampSuffixes)
        QVERIFY(writeFile(folder() + QLatin1Char('/') + AcquisitionId + "-summary.json" + suffix, "stamp"));
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        QVERIFY(writeFile(evidences + "Texts/" + name, QByteArray("text of ") + name));
    QVERIFY(QFile::link(m_outside.filePath(QStringLiteral("secret.txt")), evidences + "Texts/out-link.txt"));
    QVERIFY(writeFile(m_outside.filePath(QStringLiteral("secret.txt")), "outside\n"));
    QVERIFY(recording(evidences + VideoEvidence + "/screen-Video.mp4", 3));
    QVERIFY(writeFile(evidences + VideoEvidence + "/no-word.mp4",
                      readFile(evidences + VideoEvidence + "/screen-Video.mp4")));
    const QString capture = m_review->storage().ArtifactsNetworkTSharkPCAPNGFile();
    QVERIFY(writeFile(capture, QByteArray("\x0a\x0d\x0d\x0a binary capture", 20)));
    QVERIFY(writeFile(capture + "-summary.json", R"({"Capture summary":"four packets"})"));
    QVERIFY(writeFile(m_review->storage().CaseDirecotry() + QLatin1Char('/') + AcquisitionId + Storage::reportSuffix +
                          QStringLiteral("pdf"),
                      pdf({"Acquisition report"}, m_site.url(QStringLiteral("/from-report")).toString())));

    m_archive = evidences + SecureEvidence + "/" + Stamp + ".7z";
    QDir().mkpath(QFileInfo(m_archive).path());
    Bit7zWrapper archiver;
    QVERIFY(archiver.compressSecureData(m_archive, QByteArray("original download\n").repeated(50),
                                        QStringLiteral("original.txt"), ArchivePassword, nullptr));
    QVERIFY(writeFile(m_archive + "-summary.json",
                      QJsonDocument(QJsonObject{{"File information", QJsonObject{{"File Name", Stamp + ".7z"},
                                                                                 {"Secure Archive Name", Stamp + ".7z"},
                                                                                 {"Original File Name", "original.txt"},
                                                                                 {"Download Timestamp", Stamp}}}})
                          .toJson()));
    // The custody page shows with the engine's own settings: only the guard
    // keeps it from its neighbours.
    QVERIFY(writeFile(m_review->storage().ActivityHtmlFile(), hostilePage()));
    storeExchanges();
}

// Three stored exchanges: an empty body, a long one and one that is no UTF-8.
void TestReviewTabs::storeExchanges()
{
    m_longBody = QByteArray(LongBody, 'x');
    const QSharedPointer<AcquisitionDatabase> database =
        AcquisitionDatabase::create(m_review->databaseFile(), AcquisitionId, 2, false);
    QVERIFY(database->isReady());
    const QList<QByteArray> bodies = {QByteArray(), m_longBody, InvalidUtf8Body};
    for (int i = 0; i < bodies.size(); ++i) {
        const QString captureId = QStringLiteral("capture-%1").arg(i);
        const QByteArray& body = bodies.at(i);
        const RequestResponseBodyStore::BodyKey key{captureId, RequestResponseBodyStore::Direction::Response, 0, 0};
        QVERIFY(database->beginRequestResponseBody(key, -1, QString()).ok());
        for (qint64 offset = 0, sequence = 0; offset < body.size(); offset += 65536, ++sequence)
            QVERIFY(database->appendRequestResponseBodyChunk(key, sequence, offset, body.mid(offset, 65536)).ok());
        QVERIFY(database
                    ->finishRequestResponseBody(key, RequestResponseBodyStore::State::Complete, body.size(),
                                                QByteArray(), QString())
                    .ok());
        const qint64 at = 1797588001000 + i * 1000;
        RequestResponse record(quint32(i + 1), QStringLiteral("GET / HTTP/1.1"), 0, 1, QStringLiteral("GET"),
                               QUrl(QStringLiteral("https://site.test/body-%1").arg(i)), QUrl(), QUrl(), at, at + 5,
                               QString(), QString());
        record.setRequestTimeStamp(at);
        record.setStatusCode(QStringLiteral("200"));
        record.setResponseMimeType(QStringLiteral("text/plain"));
        record.setResponseRawHeaders(QStringLiteral("HTTP/1.1 200 OK\r\nContent-Length: %1").arg(body.size()));
        record.setResponseBodySize(body.size());
        record.setCaptureId(captureId);
        record.setRedirectIndex(0);
        database->AddRequestResponse(&record);
    }
    database->Close();
}

// Four entries: statuses 200, 0 (failed), 404 and 302; the first with a base64
// body.
QString TestReviewTabs::writeHar()
{
    m_harBody = ReviewFixtures::png(20, 10);
    QJsonArray entries;
    const QList<std::pair<int, QString>> rows = {{200, "https://alpha.test/picture.png"},
                                                 {0, "https://beta.test/refused"},
                                                 {404, "https://beta.test/missing"},
                                                 {302, "https://gamma.test/moved"}};
    for (int i = 0; i < rows.size(); ++i) {
        QJsonObject content{{"size", i == 0 ? m_harBody.size() : 0}, {"mimeType", i == 0 ? "image/png" : "text/html"}};
        if (i == 0) {
            content.insert("text", QString::fromLatin1(m_harBody.toBase64()));
            content.insert("encoding", "base64");
        }
        entries.append(QJsonObject{
            {"startedDateTime", QStringLiteral("2026-12-18T10:00:0%1.000Z").arg(i)},
            {"time", 100 + i * 50},
            {"request", QJsonObject{{"method", "GET"},
                                    {"url", rows.at(i).second},
                                    {"httpVersion", "HTTP/1.1"},
                                    {"headers", QJsonArray{QJsonObject{{"name", "Accept"}, {"value", "*/*"}}}}}},
            {"response", QJsonObject{{"status", rows.at(i).first},
                                     {"statusText", ""},
                                     {"httpVersion", "HTTP/1.1"},
                                     {"headers", QJsonArray()},
                                     {"content", content},
                                     {"bodySize", i == 0 ? m_harBody.size() : 0}}},
            {"timings", QJsonObject{{"send", 1}, {"wait", 50}, {"receive", 49}}}});
    }
    const QString file = m_review->storage().ArtifactsNetworkApplicationHarFile();
    const QJsonObject har{{"log", QJsonObject{{"version", "1.2"},
                                              {"creator", QJsonObject{{"name", "test"}, {"version", "1"}}},
                                              {"entries", entries}}}};
    if (!ReviewFixtures::writeFile(file, QJsonDocument(har).toJson()))
        return QString();
    return file;
}

void TestReviewTabs::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server");
    // As the browser runs: started with the user's umask, its own narrowed.
    ::umask(022);
    PrivateFiles::restrictProcess();
    QVERIFY(m_windowManager.start());
    FileSystemUtil::AppDataDir = m_home.path();
    FileSystemUtil::UserDataDir = m_home.path();
    for (const char* path : {"/beacon.js", "/beacon.png", "/fetch", "/frame.html", "/from-report"})
        m_site.routes.insert(QString::fromLatin1(path), {200, "beacon", -1, false, "text/plain"});
    // Characters that a URL reads as its own parts, in every path of the review.
    m_review = std::make_unique<ReviewSession>(m_home.filePath(QStringLiteral("data #1 %41")), AcquisitionId);
    makeAcquisition();
    QVERIFY(!writeHar().isEmpty());
    // The acquisition was recorded with video.
    QVERIFY(ReviewFixtures::writeFile(
        m_home.filePath(FileSystemUtil::ConfigDirName + QLatin1Char('/') + FileSystemUtil::ConfigFileName),
        R"({"configuration":{"video":{"enabled":true}}})"));
    // Made on a machine too busy to turn the interface thread's loop for two
    // seconds after the load: no player waits for it meanwhile, which would
    // leave its picture unstarted.
    QTest::failOnWarning(QRegularExpression(QRegularExpression::escape(ViewWarnings::BlockedVideoSurfaceText)));
    m_window = m_review->start([] { QThread::msleep(2000); });
    QVERIFY(m_window);
    QTRY_VERIFY_WITH_TIMEOUT(!m_review->controller()->rrModel()->loading(), 30000);
    m_window->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestReviewTabs::cleanupTestCase()
{
    m_review.reset();
    m_windowManager.stop();
}

// The chain of folders down to the acquisition opens by itself; its rows line
// up at the start (the right in a mirrored window), in view, and no row outside
// it shows.
void TestReviewTabs::summaryTreeOpensToTheAcquisition()
{
    const bool mirrored = QGuiApplication::isRightToLeft();
    // How far a name starts from the start of its row.
    const auto indentOf = [mirrored](QQuickItem* label) {
        return mirrored ? label->parentItem()->width() - label->x() - label->width() : label->x();
    };
    QQuickItem* tree = item(QStringLiteral("summaryTree"));
    QVERIFY(tree);
    QQuickItem* acquisitionLabel = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            QList<QQuickItem*> labels;
            collectNamed(tree, QStringLiteral("summaryFileLabel"), &labels);
            for (QQuickItem* label : labels) {
                if (label->isVisible() && label->property("text").toString() == AcquisitionId)
                    acquisitionLabel = label;
            }
            return acquisitionLabel != nullptr;
        }(),
        20000);
    QCOMPARE(indentOf(acquisitionLabel), 50.0);
    QCOMPARE(acquisitionLabel->property("effectiveHorizontalAlignment").toInt(),
             int(mirrored ? Qt::AlignRight : Qt::AlignLeft));
    QQuickItem* preview = item(QStringLiteral("summaryPreviewPane"));
    QVERIFY(preview);
    QCOMPARE(tree->mapToScene(QPointF()).x() > preview->mapToScene(QPointF()).x(), mirrored);
    const qreal start = acquisitionLabel->mapToItem(tree, QPointF(mirrored ? acquisitionLabel->width() : 0, 0)).x();
    QVERIFY2(start >= 0 && start <= tree->property("viewportWidth").toReal(), qPrintable(QString::number(start)));
    QList<QQuickItem*> labels;
    QTRY_VERIFY_WITH_TIMEOUT(
        (labels.clear(), collectNamed(tree, QStringLiteral("summaryFileLabel"), &labels),
         std::count_if(labels.cbegin(), labels.cend(), [](QQuickItem* label) { return label->isVisible(); }) > 2),
        20000);
    for (QQuickItem* label : labels) {
        const QString path = label->parentItem()->property("filePath").toString();
        QCOMPARE(label->isVisible(), path.startsWith(folder()));
        // A row directly in the acquisition folder lines up with it.
        if (label->isVisible() && QFileInfo(path).path() == folder())
            QCOMPARE(indentOf(label), 50.0);
    }
    screenshot(mirrored ? QStringLiteral("summary-tree-mirrored") : QStringLiteral("summary-tree"));
}

// Names that differ only at their ends stay apart: each is cut in its middle
// within the view, and a pointer resting on it shows it whole.
void TestReviewTabs::summaryNamesKeepTheirEnds()
{
    QQuickItem* tree = item(QStringLiteral("summaryTree"));
    QVERIFY(tree);
    const qreal viewport = tree->property("viewportWidth").toReal();
    for (const QString& suffix : TimeStampSuffixes) {
        const QString name = AcquisitionId + "-summary.json" + suffix;
        QQuickItem* label = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QList<QQuickItem*> labels;
                collectNamed(tree, QStringLiteral("summaryFileLabel"), &labels);
                for (QQuickItem* candidate : labels) {
                    if (candidate->isVisible() && candidate->property("text").toString() == name)
                        label = candidate;
                }
                return label != nullptr;
            }(),
            20000);
        QVERIFY2(label->property("truncated").toBool(), qPrintable(name));
        QCOMPARE(label->property("elide").toInt(), int(Qt::ElideMiddle));
        const QPointF end = label->mapToItem(tree, QPointF(label->width(), 0));
        QVERIFY2(end.x() <= viewport,
                 qPrintable(QStringLiteral("%1 ends at %2 of %3").arg(name).arg(end.x()).arg(viewport)));
        QObject* tip = label->findChild<QObject*>(QStringLiteral("summaryFileToolTip"));
        QVERIFY(tip);
        QVERIFY(!tip->property("visible").toBool());
        QTest::mouseMove(m_window, label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint());
        QTRY_VERIFY(tip->property("visible").toBool());
        QCOMPARE(tip->property("text").toString(), name);
    }
    screenshot(QStringLiteral("summary-tree-ends"));
    QTest::mouseMove(m_window, QPoint(m_window->width() - 5, m_window->height() - 5));
}

// Files chosen within the pause: only the last is read. The capture shows its
// summary; a video goes to the player; a link out of the folder is refused.
void TestReviewTabs::summaryPreviewsTheLastChoice()
{
    // The header's time stamp, start and end, shows whole in the window's
    // first size.
    QQuickItem* stamp = item(QStringLiteral("reviewTimeStamp"));
    QVERIFY(stamp->property("text").toString().contains(QLatin1String(" End: ")));
    QVERIFY(!stamp->property("truncated").toBool());
    QObject* page = named(QStringLiteral("summaryPage"));
    QObject* pane = named(QStringLiteral("summaryPreviewPane"));
    QObject* model = m_review->controller()->summaryTextPreviewModel();
    QSignalSpy started(model, SIGNAL(requestStarted(QString)));
    const QString texts = folder() + QStringLiteral("/Evidences/Texts/");
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        call(page, "chooseFile", {texts + QLatin1String(name)});
    QTRY_COMPARE_WITH_TIMEOUT(model->property("text").toString(), QStringLiteral("text of c.txt"), 10000);
    QCOMPARE(started.count(), 1);
    QCOMPARE(started.first().first().toString(), texts + QStringLiteral("c.txt"));
    QTRY_VERIFY(item(QStringLiteral("summaryNativeText"))->isVisible());
    screenshot(QStringLiteral("summary-text"));

    // The columns of a tab-separated list line up; the text keeps its tabs.
    const QByteArray list = "Full Path\tSize\tSHA2-256\n/Evidences/E-1/page.png\t4096\tabcd\n/a\t1\tef\n";
    QVERIFY(ReviewFixtures::writeFile(texts + QStringLiteral("columns.txt"), list));
    call(page, "chooseFile", {texts + QStringLiteral("columns.txt")});
    QTRY_COMPARE_WITH_TIMEOUT(model->property("text").toString(), QString::fromUtf8(list), 10000);
    QQuickItem* edit = item(QStringLiteral("summaryNativeText"));
    QCOMPARE(edit->property("text").toString(), QString::fromUtf8(list));
    // The preview's one piece: the list without its last line break.
    QQuickItem* piece = nullptr;
    QTRY_VERIFY((QMetaObject::invokeMethod(edit, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, piece), Q_ARG(int, 0)),
                 piece && piece->property("text").toString() == QString::fromUtf8(list.chopped(1))));
    auto* quickDocument = piece->property("textDocument").value<QQuickTextDocument*>();
    QVERIFY(quickDocument && quickDocument->textDocument());
    QTextDocument* document = quickDocument->textDocument();
    QTRY_COMPARE(document->lastBlock().blockFormat().tabPositions().size(), 2);
    const auto fieldX = [document](int line, int field) {
        const QTextBlock block = document->findBlockByNumber(line);
        int at = 0;
        for (int i = 0; i < field; ++i)
            at = int(block.text().indexOf(QLatin1Char('\t'), at)) + 1;
        return block.layout()->lineForTextPosition(at).cursorToX(at);
    };
    for (int field = 1; field <= 2; ++field) {
        QCOMPARE(fieldX(1, field), fieldX(0, field));
        QCOMPARE(fieldX(2, field), fieldX(0, field));
    }
    QVERIFY(fieldX(0, 1) > fieldX(1, 0) + 20 * 7);
    screenshot(QStringLiteral("summary-columns"));

    call(page, "chooseFile", {m_review->storage().ArtifactsNetworkTSharkPCAPNGFile()});
    QTRY_COMPARE_WITH_TIMEOUT(model->property("text").toString(),
                              QStringLiteral(R"({"Capture summary":"four packets"})"), 10000);
    QVERIFY(model->property("textPreview").toBool());

    call(page, "chooseFile", {texts + QStringLiteral("out-link.txt")});
    QTRY_COMPARE_WITH_TIMEOUT(pane->property("errorText").toString(),
                              QStringLiteral("The selected file is not an available local file in this acquisition."),
                              10000);
    QTRY_VERIFY(item(QStringLiteral("summaryPreviewError"))->isVisible());

    QQuickItem* player = item(QStringLiteral("summaryVideoPlayer"));
    call(page, "chooseFile",
         {folder() + QStringLiteral("/Evidences/") + VideoEvidence + QStringLiteral("/screen-Video.mp4")});
    QVERIFY(player->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(player->property("mediaDurationMs").toDouble() > 2000, 20000);
    QVERIFY(!player->property("isPlaying").toBool());
    call(page, "chooseFolder");
    QVERIFY(!player->isVisible());
    QCOMPARE(player->property("currentFile").toString(), QString());
}

// The page tries the site three ways and the file beside it in SUMMARY,
// DOWNLOADS, EMAILS and as the custody page: the site hears nothing and the
// picture of the file stays unread. SUMMARY shows it on a white canvas.
void TestReviewTabs::hostilePageReachesNothing()
{
    m_site.requests.clear();
    const QString page = folder() + QStringLiteral("/Evidences/") + DownloadEvidence + QStringLiteral("/hostile.html");
    call(named(QStringLiteral("summaryPage")), "chooseFile", {page});
    QObject* web = named(QStringLiteral("summaryWebPreview"));
    QTRY_COMPARE_WITH_TIMEOUT(web->property("title").toString(), QStringLiteral("canary:0"), 30000);
    QTRY_VERIFY(web->property("visible").toBool());
    // A shown page lies on the white canvas it was captured on, not on the pane's.
    QCOMPARE(web->property("backgroundColor").value<QColor>(), QColor(Qt::white));
    screenshot(QStringLiteral("summary-hostile-page"));

    showTab(QStringLiteral("downloadsTabButton"));
    QObject* preview = named(QStringLiteral("downloadsWebViewImage"));
    QTRY_COMPARE_WITH_TIMEOUT(preview->property("title").toString(), QStringLiteral("canary:0"), 30000);
    screenshot(QStringLiteral("downloads-hostile-page"));

    showTab(QStringLiteral("emailsTabButton"));
    QObject* html = named(QStringLiteral("mailViewHtml"));
    QTRY_COMPARE_WITH_TIMEOUT(html->property("title").toString(), QStringLiteral("canary:0"), 30000);
    QObject* source = named(QStringLiteral("emailSourcePath"));
    QCOMPARE(source->property("text").toString(), "Evidences/" + MailEvidence + "/E1-Mail.eml");
    QTRY_COMPARE(QUrl(named(QStringLiteral("mailView"))->property("url").toUrl()).toLocalFile(),
                 folder() + "/Evidences/" + MailEvidence + "/E1-Mail.eml");
    QVERIFY(!item(QStringLiteral("mailTextView"))->isVisible());
    QObject* bar = named(QStringLiteral("emailBar"));
    bar->setProperty("currentIndex", 2);
    screenshot(QStringLiteral("emails-hostile-html"));
    bar->setProperty("currentIndex", 0);

    showTab(QStringLiteral("cocTabButton"));
    QObject* custody = named(QStringLiteral("logView"));
    QTRY_COMPARE_WITH_TIMEOUT(custody->property("title").toString(), QStringLiteral("canary:0"), 30000);
    // A late request would still be logged: give the pages a moment of their own
    // by one more load of each, then look.
    QTRY_COMPARE_WITH_TIMEOUT(named(QStringLiteral("mailView"))->property("loading").toBool(), false, 30000);
    QCOMPARE(m_site.requests, QList<QByteArray>());
}

// PREVIEW shows a plain mail of 8 bit UTF-8 as its text: each line on a line
// of its own, umlauts and Arabic letters as written (no U+FFFD, as a web view
// reading it in another charset showed), each line in its own direction, an
// Arabic one from the right edge; the HTML mail before it still shows in the
// web view, and shows again when chosen again.
void TestReviewTabs::plainMailShowsItsLines()
{
    showTab(QStringLiteral("emailsTabButton"));
    QObject* list = named(QStringLiteral("emailList"));
    QObject* source = named(QStringLiteral("emailSourcePath"));
    QObject* bar = named(QStringLiteral("emailBar"));
    QQuickItem* text = item(QStringLiteral("mailTextView"));
    QQuickItem* web = item(QStringLiteral("mailView"));
    QVERIFY(list && source && bar && text && web);
    const QString plain = "Evidences/" + PlainMailEvidence + "/E2-Mail.eml";
    int plainRow = -1;
    int htmlRow = -1;
    for (int row = 0; row < list->property("count").toInt(); ++row) {
        list->setProperty("currentIndex", row);
        const QString shown = source->property("text").toString();
        plainRow = shown == plain ? row : plainRow;
        htmlRow = shown.endsWith(QLatin1String("/E1-Mail.eml")) ? row : htmlRow;
    }
    QVERIFY(plainRow >= 0 && htmlRow >= 0);
    // SOURCE: the mail's bytes as text, its lines as sent, under its path in
    // the acquisition folder (stored as "/Evidences/…"); its bar's place along
    // the view's end edge, clear of the text.
    list->setProperty("currentIndex", plainRow);
    QQuickItem* view = item(QStringLiteral("emailSourceView"));
    QQuickItem* sourceBar = item(QStringLiteral("emailSourceScrollBar"));
    QQuickItem* sourceText = item(QStringLiteral("emailSourceText"));
    QVERIFY(view && sourceBar && sourceText);
    QByteArray sourceBytes = TestSupport::readBytes(TestSupport::fixture(QStringLiteral("mail/plain-utf8.eml")));
    QTRY_COMPARE_WITH_TIMEOUT(sourceText->property("text").toString(),
                              QString::fromUtf8(sourceBytes.replace("\r\n", "\n")), 10000);
    QVERIFY(sourceText->property("text").toString().startsWith(QLatin1String("From: Ada Lovelace")));
    // The bar shows once the text is longer than the view; its place is kept.
    QTRY_VERIFY(view->isVisible() && view->height() > 200);
    const QRectF viewArea = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    const QRectF barArea = sourceBar->mapRectToScene(QRectF(0, 0, sourceBar->width(), sourceBar->height()));
    const QRectF textArea = sourceText->mapRectToScene(QRectF(0, 0, sourceText->width(), sourceText->height()));
    QVERIFY2(barArea.height() >= viewArea.height() - 40,
             qPrintable(QStringLiteral("%1 of %2").arg(barArea.height()).arg(viewArea.height())));
    if (QGuiApplication::isRightToLeft()) {
        QVERIFY(barArea.left() - viewArea.left() <= 10);
        QVERIFY(textArea.left() >= barArea.right());
    } else {
        QVERIFY(viewArea.right() - barArea.right() <= 10);
        QVERIFY(textArea.right() <= barArea.left());
    }
    screenshot(QGuiApplication::isRightToLeft() ? QStringLiteral("emails-source-mirrored")
                                                : QStringLiteral("emails-source"));
    bar->setProperty("currentIndex", 1);
    list->setProperty("currentIndex", plainRow);
    const QStringList lines{QStringLiteral("Schöne Grüße, die Übergabe ist fertig."),
                            QStringLiteral("Die Maße stimmen: 3 × 4 m."), QString(),
                            QStringLiteral("تم تسليم الملفات اليوم."), QStringLiteral("مع أطيب التحيات، آدا")};
    QTRY_COMPARE_WITH_TIMEOUT(text->property("text").toString(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'),
                              10000);
    QVERIFY(text->isVisible());
    QVERIFY(!web->isVisible());
    // The one piece of the text, laid out.
    QQuickItem* piece = nullptr;
    QTRY_VERIFY((QMetaObject::invokeMethod(text, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, piece), Q_ARG(int, 0)),
                 piece && piece->property("text").toString() == lines.join(QLatin1Char('\n'))));
    auto* quickDocument = piece->property("textDocument").value<QQuickTextDocument*>();
    QVERIFY(quickDocument && quickDocument->textDocument());
    QTextDocument* document = quickDocument->textDocument();
    QCOMPARE(document->blockCount(), lines.size());
    QVERIFY(!document->toPlainText().contains(QChar::ReplacementCharacter));
    const qreal width = document->textWidth();
    for (int number = 0; number < lines.size(); ++number) {
        const QTextBlock block = document->findBlockByNumber(number);
        QCOMPARE(block.text(), lines.at(number));
        const bool arabic = number >= 3;
        QCOMPARE(block.textDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        if (block.text().isEmpty())
            continue;
        // One line each, from the start of its direction.
        QTRY_VERIFY(block.layout()->lineCount() == 1);
        // Where the line's first letter stands, its alignment included.
        const qreal start = block.layout()->lineAt(0).cursorToX(0);
        if (arabic)
            QVERIFY2(start > width - 20, qPrintable(QStringLiteral("%1 of %2").arg(start).arg(width)));
        else
            QVERIFY2(start < 20, qPrintable(QStringLiteral("%1 of %2").arg(start).arg(width)));
    }
    screenshot(QGuiApplication::isRightToLeft() ? QStringLiteral("emails-plain-preview-mirrored")
                                                : QStringLiteral("emails-plain-preview"));

    list->setProperty("currentIndex", htmlRow);
    QTRY_VERIFY(web->isVisible() && !text->isVisible());
    QTRY_COMPARE(QUrl(web->property("url").toUrl()).toLocalFile(),
                 folder() + "/Evidences/" + MailEvidence + "/E1-Mail.eml");
    bar->setProperty("currentIndex", 0);
}

// The list names each mail by what its row recorded: its subject, then its
// date (in the display zone, to the second) and sender; HTML of a plain mail,
// whose rendering beside it is empty, says that it has no HTML part, and the
// HTML mail's shows its page.
void TestReviewTabs::mailsAreListedByTheirFields()
{
    showTab(QStringLiteral("emailsTabButton"));
    QObject* list = named(QStringLiteral("emailList"));
    QObject* bar = named(QStringLiteral("emailBar"));
    QQuickItem* html = item(QStringLiteral("mailViewHtml"));
    QQuickItem* missing = item(QStringLiteral("mailHtmlMissing"));
    QVERIFY(list && bar && html && missing);
    QList<QQuickItem*> rows;
    collectNamed(qobject_cast<QQuickItem*>(list), QStringLiteral("emailRow"), &rows);
    QCOMPARE(rows.size(), 2);
    QStringList shown;
    for (QQuickItem* row : std::as_const(rows)) {
        QList<QQuickItem*> subject;
        QList<QQuickItem*> line;
        collectNamed(row, QStringLiteral("emailSubject"), &subject);
        collectNamed(row, QStringLiteral("emailDateAndSender"), &line);
        QVERIFY(subject.size() == 1 && line.size() == 1);
        shown.append(subject.first()->property("text").toString() + QLatin1Char('|') +
                     DisplayText::withoutIsolates(line.first()->property("text").toString()));
    }
    shown.sort();
    const QString date =
        TimeStamp::ForWindow(QDateTime(QDate(2026, 12, 18), QTime(9, 58, 30), Qt::UTC), TimeStamp::MomentForm::Seconds);
    const QString longSender = QString::fromUtf8(LongSender).mid(int(qstrlen("Sender: ")));
    QCOMPARE(shown, (QStringList{QStringLiteral("hostile|") + date + QStringLiteral("   a@example.test"),
                                 QStringLiteral("Übergabe / التسليم 2|(no date)   ") + longSender}));
    // A sender cut at the row's end is whole in the row's tool tip; a row
    // that shows its values whole has none.
    for (QQuickItem* row : std::as_const(rows)) {
        QList<QQuickItem*> line;
        collectNamed(row, QStringLiteral("emailDateAndSender"), &line);
        const bool cut = line.first()->property("text").toString().contains(longSender);
        QCOMPARE(line.first()->property("truncated").toBool(), cut);
        QObject* tip = row->findChild<QObject*>(QStringLiteral("emailRowToolTip"));
        QVERIFY(tip);
        QTest::mouseMove(m_window, row->mapToScene(QPointF(row->width() / 2, row->height() / 2)).toPoint());
        if (cut) {
            QTRY_VERIFY(tip->property("visible").toBool());
            QVERIFY(DisplayText::withoutIsolates(tip->property("text").toString())
                        .endsWith(QStringLiteral("\n(no date)   ") + longSender));
        } else {
            QTest::qWait(100);
            QVERIFY(!tip->property("visible").toBool());
        }
    }
    QTest::mouseMove(m_window, QPoint(m_window->width() - 5, m_window->height() - 5));

    bar->setProperty("currentIndex", 2);
    QObject* source = named(QStringLiteral("emailSourcePath"));
    for (int row = 0; row < list->property("count").toInt(); ++row) {
        list->setProperty("currentIndex", row);
        const bool plain = source->property("text").toString().endsWith(QLatin1String("/E2-Mail.eml"));
        QTRY_COMPARE(missing->isVisible(), plain);
        QCOMPARE(html->isVisible(), !plain);
        if (plain)
            QTRY_COMPARE(missing->property("text").toString(),
                         QStringLiteral("This mail has no HTML part: PREVIEW shows its text."));
    }
    screenshot(QStringLiteral("emails-list-and-html"));
    bar->setProperty("currentIndex", 0);
}

// The stored exchanges newest first, sorted by size both ways, a long body cut
// with its notice, the save of the whole stored body, and a filter that waits
// for the typing to stop.
void TestReviewTabs::rawExchanges()
{
    showTab(QStringLiteral("resourcesTabButton"));
    QObject* resources = named(QStringLiteral("resourcesPage"));
    QVERIFY(resources->property("rrAvailable").toBool());
    QVERIFY(resources->property("harAvailable").toBool());
    QVERIFY(item(QStringLiteral("resourceViewSelector"))->isVisible());
    // The header's title, switch and search stand side by side, in the
    // window's direction: the title was drawn under the switch, laid out as
    // the exchanges were still loading while the tab was hidden.
    QList<QRectF> placed;
    for (const QString& name : {QStringLiteral("resourceViewTitle"), QStringLiteral("resourceViewSelector"),
                                QStringLiteral("resourceSearchBox")}) {
        QQuickItem* part = item(name);
        QVERIFY2(part && part->isVisible(), qPrintable(name));
        placed.append(part->mapRectToScene(QRectF(0, 0, part->width(), part->height())));
    }
    for (int next = 1; next < placed.size(); ++next) {
        const bool apart = QGuiApplication::isRightToLeft() ? placed.at(next).right() <= placed.at(next - 1).left()
                                                            : placed.at(next).left() >= placed.at(next - 1).right();
        QVERIFY2(apart, qPrintable(QStringLiteral("part %1 at %2..%3, the one before at %4..%5")
                                       .arg(next)
                                       .arg(placed.at(next).left())
                                       .arg(placed.at(next).right())
                                       .arg(placed.at(next - 1).left())
                                       .arg(placed.at(next - 1).right())));
    }
    QObject* raw = named(QStringLiteral("rrRaw"));
    QObject* table = named(QStringLiteral("rrTable"));
    auto* model = m_review->controller()->rrModel();
    QCOMPARE(model->rowCountReal(), 3);
    const auto cell = [model](int row, int column) { return model->data(model->index(row, column), Qt::DisplayRole); };
    const int sizeColumn = columnNamed(model, QStringLiteral("Size"));
    QVERIFY(sizeColumn >= 0);
    QVERIFY(cell(0, 0).toString() > cell(2, 0).toString());
    screenshot(QGuiApplication::isRightToLeft() ? QStringLiteral("resources-rr-mirrored")
                                                : QStringLiteral("resources-rr"));

    call(table, "sortBy", {sizeColumn});
    QCOMPARE(cell(0, sizeColumn).toLongLong() >= cell(2, sizeColumn).toLongLong(), true);
    QVERIFY(model->headerData(sizeColumn, Qt::Horizontal, Qt::DecorationRole).toString().contains("descending"));
    call(table, "sortBy", {sizeColumn});
    QVERIFY(model->headerData(sizeColumn, Qt::Horizontal, Qt::DecorationRole).toString().contains("ascending"));

    // A drag of the first column's end far towards its start (the left, the
    // right in a mirrored table) stops at 50 px.
    // The header cells are made anew after each sort: ask for the strip each time.
    const auto firstStrip = [table]() -> QQuickItem* {
        QList<QQuickItem*> strips;
        collectNamed(qobject_cast<QQuickItem*>(table), QStringLiteral("tableColumnResize"), &strips);
        for (QQuickItem* strip : strips) {
            if (strip->parentItem()->parentItem()->property("column").toInt() == 0 && strip->isVisible())
                return strip;
        }
        return nullptr;
    };
    QQuickItem* strip = nullptr;
    QTRY_VERIFY((strip = firstStrip()) && strip->width() > 0);
    // A real drag through the X server, as a person makes it.
    const QPoint from = XInput::global(strip, QPointF(4, strip->height() / 2));
    QVERIFY(XInput::movePointer(from));
    QTRY_VERIFY((strip = firstStrip()) && strip->property("containsMouse").toBool());
    QVERIFY(!XInput::runTool(QStringLiteral("xdotool"), {QStringLiteral("mousedown"), QStringLiteral("1")}).isNull());
    QTRY_VERIFY((strip = firstStrip()) && strip->property("pressed").toBool());
    const int towardsStart = QGuiApplication::isRightToLeft() ? 40 : -40;
    for (int step = 1; step <= 10; ++step)
        QVERIFY(XInput::movePointer(QPoint(qMax(1, from.x() + step * towardsStart), from.y())));
    QTRY_COMPARE(model->headerData(0, Qt::Horizontal, Qt::SizeHintRole).toInt(), 50);
    QVERIFY(!XInput::runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")}).isNull());

    // The long body: the notice, a blank line and the first 131072 characters.
    const int longRow = rowWithBodySize(model, LongBody);
    QVERIFY(longRow >= 0);
    call(table, "select", {longRow});
    const QString notice = QStringLiteral("[Response preview truncated]\n\n");
    const QString shown = named(QStringLiteral("rrRawResponse"))->property("text").toString();
    QVERIFY(shown.startsWith(notice));
    QCOMPARE(shown.size(), notice.size() + 131072);
    QVERIFY(raw->property("rawResponsePreviewTruncated").toBool());
    QVERIFY(item(QStringLiteral("rrSaveButton"))->isEnabled());
    screenshot(QStringLiteral("resources-rr-selected"));
    {
        const QString target = m_outside.filePath(QStringLiteral("long-body.bin"));
        const QString expected = m_outside.filePath(QStringLiteral("long-body.expected"));
        QVERIFY(ReviewFixtures::writeFile(expected, m_longBody));
        DialogAnswer answer(target);
        call(raw, "saveSelected");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
        QVERIFY(sameBytes(target, expected));
    }

    // Three keys: the panes empty at once, one filter 200 ms after the last.
    QSignalSpy filtered(model, &TableViewModel::filterChanged);
    QQuickItem* search = item(QStringLiteral("resourceSearch"));
    focusSearch(search);
    typeText(QStringLiteral("y-1"));
    QCOMPARE(named(QStringLiteral("rrRawResponse"))->property("text").toString(), QString());
    QTRY_COMPARE(model->filter(), QStringLiteral("y-1"));
    QCOMPARE(filtered.count(), 1);
    // Matched on a worker, shown when done.
    QTRY_VERIFY(!model->filterPending());
    QCOMPARE(model->rowCountReal(), 1);
    search->setProperty("text", QString());
    QTRY_COMPARE(model->rowCountReal(), 3);
}

// An empty stored body shows its headers, an empty pane and nothing to save;
// a body that is no UTF-8 shows with replacement characters, whole, and its
// save writes the stored bytes, not the text shown.
void TestReviewTabs::rawExchangesWithoutText()
{
    showTab(QStringLiteral("resourcesTabButton"));
    QObject* raw = named(QStringLiteral("rrRaw"));
    QObject* table = named(QStringLiteral("rrTable"));
    QObject* pane = named(QStringLiteral("rrRawResponse"));
    QQuickItem* save = item(QStringLiteral("rrSaveButton"));
    auto* model = m_review->controller()->rrModel();
    QTRY_COMPARE(model->rowCountReal(), 3);

    const int emptyRow = rowWithBodySize(model, 0);
    QVERIFY(emptyRow >= 0);
    call(table, "select", {emptyRow});
    QCOMPARE(named(QStringLiteral("rrRequestHeaders"))->property("text").toString(), QStringLiteral("GET / HTTP/1.1"));
    QCOMPARE(named(QStringLiteral("rrResponseHeaders"))->property("text").toString(),
             QStringLiteral("HTTP/1.1 200 OK\nContent-Length: 0"));
    QCOMPARE(pane->property("text").toString(), QString());
    QVERIFY(!raw->property("rawResponsePreviewTruncated").toBool());
    QVERIFY(!save->isEnabled());

    const int invalidRow = rowWithBodySize(model, InvalidUtf8Body.size());
    QVERIFY(invalidRow >= 0);
    call(table, "select", {invalidRow});
    QCOMPARE(pane->property("text").toString(), QStringLiteral("\uFFFD\uFFFD\uFFFD(\uFFFD not utf-8"));
    QVERIFY(!raw->property("rawResponsePreviewTruncated").toBool());
    QVERIFY(save->isEnabled());
    screenshot(QStringLiteral("resources-rr-invalid-utf8"));
    const QString target = m_outside.filePath(QStringLiteral("invalid-body.bin"));
    const QString expected = m_outside.filePath(QStringLiteral("invalid-body.expected"));
    QVERIFY(ReviewFixtures::writeFile(expected, InvalidUtf8Body));
    DialogAnswer answer(target);
    QTest::mouseClick(m_window, Qt::LeftButton, {}, save->mapToScene(QPointF(12, 12)).toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
    QVERIFY(sameBytes(target, expected));
    QCOMPARE(answer.proposed, QStringLiteral("body-2"));
    call(raw, "clearSelection");
}

// The HAR loads once, when its view is first shown; the banner counts as jq
// does; a failed request reads "ERR"; the download writes the entry's body.
void TestReviewTabs::harView()
{
    QObject* har = m_review->controller()->harReviewModel();
    QSignalSpy loads(har, SIGNAL(loadingChanged()));
    QCOMPARE(har->property("loaded").toBool(), false);
    QObject* selector = named(QStringLiteral("resourceViewSelector"));
    showTab(QStringLiteral("resourcesTabButton"));
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("resourceHarButton"))->mapToScene(QPointF(45, 15)).toPoint());
    QTRY_COMPARE(selector->property("currentIndex").toInt(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(har->property("loaded").toBool(), 20000);
    const int loadsAfterFirst = loads.count();
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("resourceRrButton"))->mapToScene(QPointF(45, 15)).toPoint());
    QTRY_COMPARE(selector->property("currentIndex").toInt(), 0);
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("resourceHarButton"))->mapToScene(QPointF(45, 15)).toPoint());
    QTRY_COMPARE(selector->property("currentIndex").toInt(), 1);
    QCOMPARE(loads.count(), loadsAfterFirst);
    QCOMPARE(har->property("totalRequestCount").toInt(), 4);

    QList<QQuickItem*> statuses;
    QTRY_VERIFY((statuses.clear(),
                 collectNamed(item(QStringLiteral("harRequestList")), QStringLiteral("harStatusCell"), &statuses),
                 statuses.size() == 4));
    // Each text from its column's start, the right in a mirrored window, the
    // first column at the start of the row.
    const bool mirrored = QGuiApplication::isRightToLeft();
    QStringList texts;
    for (QQuickItem* status : statuses) {
        texts.append(status->property("text").toString());
        QCOMPARE(status->property("effectiveHorizontalAlignment").toInt(),
                 int(mirrored ? Qt::AlignRight : Qt::AlignLeft));
        QQuickItem* cells = status->parentItem();
        const QQuickItem* first = cells->childItems().constFirst();
        QCOMPARE(first->mapToScene(QPointF()).x() > status->mapToScene(QPointF()).x(), mirrored);
        // Clear of the scroll bar on the side it stands.
        const QRectF row = cells->mapRectToItem(cells->parentItem(), QRectF(0, 0, cells->width(), cells->height()));
        QVERIFY(mirrored ? row.left() >= 14 : cells->parentItem()->width() - row.right() >= 14);
    }
    // The titles over their columns.
    QQuickItem* titles = item(QStringLiteral("harTableHeaderRow"));
    QQuickItem* cells = statuses.constFirst()->parentItem();
    for (int column = 0; column < cells->childItems().size(); ++column) {
        const QQuickItem* title = titles->childItems().at(column);
        const QQuickItem* cell = cells->childItems().at(column);
        QCOMPARE(title->mapToScene(QPointF()).x(), cell->mapToScene(QPointF()).x());
        QCOMPARE(title->width(), cell->width());
    }
    texts.sort();
    QCOMPARE(texts, (QStringList{"200", "302", "404", "ERR"}));
    screenshot(mirrored ? QStringLiteral("resources-har-mirrored") : QStringLiteral("resources-har"));

    // The body of the picture's entry, saved whole.
    QObject* view = named(QStringLiteral("harReview"));
    call(view, "selectEntry", {0});
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("harDownloadButton"))->isEnabled(), 20000);
    screenshot(QStringLiteral("resources-har-selected"));
    {
        const QString target = m_outside.filePath(QStringLiteral("har-body.png"));
        DialogAnswer answer(target);
        QTest::mouseClick(m_window, Qt::LeftButton, {},
                          item(QStringLiteral("harDownloadButton"))->mapToScene(QPointF(12, 12)).toPoint());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
        // The stored text as base64 -d reads it.
        const QString decoded = m_outside.filePath(QStringLiteral("har-body.decoded"));
        const QJsonDocument document =
            QJsonDocument::fromJson(ReviewFixtures::readFile(m_review->storage().ArtifactsNetworkApplicationHarFile()));
        const QByteArray text = document["log"]["entries"][0]["response"]["content"]["text"].toString().toLatin1();
        QProcess decode;
        decode.setStandardOutputFile(decoded);
        decode.start(QStringLiteral("/usr/bin/base64"), {"-d"});
        decode.write(text);
        decode.closeWriteChannel();
        QVERIFY(decode.waitForFinished(20000));
        QVERIFY(sameBytes(target, decoded));
    }

    // The field says what the shown view's filter reads (its columns, no
    // body), each view its own, whole in the field.
    QQuickItem* search = item(QStringLiteral("resourceSearch"));
    const auto placeholderShownWhole = [search] {
        const QString text = search->property("placeholderText").toString();
        const qreal room =
            search->width() - search->property("leftPadding").toReal() - search->property("rightPadding").toReal();
        return !text.isEmpty() &&
               QFontMetricsF(search->property("font").value<QFont>()).horizontalAdvance(text) <= room;
    };
    const QString harFields = search->property("placeholderText").toString();
    QVERIFY2(harFields.contains(QLatin1String("URL")) && !harFields.contains(QLatin1String("body")),
             qPrintable(harFields));
    QVERIFY(placeholderShownWhole());
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("resourceRrButton"))->mapToScene(QPointF(45, 15)).toPoint());
    QTRY_COMPARE(selector->property("currentIndex").toInt(), 0);
    QVERIFY(search->property("placeholderText").toString() != harFields);
    QTRY_VERIFY(placeholderShownWhole());
    QTest::mouseClick(m_window, Qt::LeftButton, {},
                      item(QStringLiteral("resourceHarButton"))->mapToScene(QPointF(45, 15)).toPoint());
    QTRY_COMPARE(selector->property("currentIndex").toInt(), 1);

    // The banner counts the filter's matches as jq does.
    focusSearch(search);
    typeText(QStringLiteral("beta"));
    const QString jq =
        run(QStringLiteral("/usr/bin/jq"), {"[.log.entries[] | select(.request.url | test(\"beta\"; \"i\"))] | length",
                                            m_review->storage().ArtifactsNetworkApplicationHarFile()})
            .trimmed();
    QTRY_COMPARE(named(QStringLiteral("harNoticeText"))->property("text").toString(),
                 QStringLiteral("Showing %1 of 4 requests.").arg(jq));
    QCOMPARE(jq, QStringLiteral("2"));
    screenshot(QStringLiteral("resources-har-filtered"));
    search->setProperty("text", QString());
    QTRY_COMPARE(har->property("visibleRequestCount").toInt(), 4);
}

// A download previews above its summary; a missing file says so above its
// summary.
void TestReviewTabs::downloads()
{
    showTab(QStringLiteral("downloadsTabButton"));
    QObject* list = named(QStringLiteral("downloadList"));
    QObject* summary = named(QStringLiteral("downloadsWebViewSummary"));
    list->setProperty("currentIndex", 0);
    QTRY_COMPARE_WITH_TIMEOUT(
        QUrl(named(QStringLiteral("downloadsWebViewImage"))->property("url").toUrl()).toLocalFile(),
        folder() + "/Evidences/" + DownloadEvidence + "/hostile.html", 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!summary->property("successfulDownloadUrl").toString().isEmpty(), 30000);
    QCOMPARE(named(QStringLiteral("downloadsPreviewError"))->property("text").toString(), QString());

    list->setProperty("currentIndex", 1);
    QTRY_COMPARE(named(QStringLiteral("downloadsPreviewError"))->property("text").toString(),
                 QStringLiteral("Downloaded file not available"));
    QVERIFY(!item(QStringLiteral("downloadsWebViewImage"))->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!summary->property("successfulDownloadUrl").toString().isEmpty(), 30000);
    QVERIFY(summary->property("url").toString().startsWith(QLatin1String("file:")));
    screenshot(QStringLiteral("downloads-missing"));

    // A text file shows in the text preview, its comma-separated fields each in
    // its own direction; a binary file chosen after it, which the engine only
    // offers to save, takes the text's place with the message; the text again
    // shows again.
    QQuickItem* preview = item(QStringLiteral("downloadsWebViewImage"));
    QQuickItem* text = item(QStringLiteral("downloadsNativeText"));
    const auto showsText = [&] {
        return text->isVisible() && !preview->isVisible() &&
               text->property("text").toString() == QString::fromUtf8(TextDownload) &&
               text->property("commaFields").toBool() &&
               named(QStringLiteral("downloadsPreviewError"))->property("text").toString().isEmpty();
    };
    for (int round = 0; round < 2; ++round) {
        list->setProperty("currentIndex", 3);
        QTRY_VERIFY_WITH_TIMEOUT(showsText(), 30000);
        screenshot(QStringLiteral("downloads-text"));
        list->setProperty("currentIndex", 4);
        QTRY_COMPARE_WITH_TIMEOUT(named(QStringLiteral("downloadsPreviewError"))->property("text").toString(),
                                  QStringLiteral("Preview is not available for this file. Use Download in the "
                                                 "file's context menu to save it."),
                                  30000);
        QVERIFY(!preview->isVisible());
        QVERIFY(!text->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!summary->property("successfulDownloadUrl").toString().isEmpty(), 30000);
        screenshot(QStringLiteral("downloads-binary"));
    }

    // Leaving the tab releases both views.
    showTab(QStringLiteral("summaryTabButton"));
    QTRY_COMPARE(summary->property("url").toString(), QStringLiteral("about:blank"));
}

// The downloads list stands at the start of the page, the right in a mirrored
// window, and each name from the start of its row.
void TestReviewTabs::listsAtTheStart_data()
{
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("preview");
    QTest::newRow("downloads") << "downloadsTabButton"
                               << "downloadList"
                               << "downloadsWebViewSummary";
    QTest::newRow("evidences") << "evidenceTabButton"
                               << "evidenceBrowserLeftSplit"
                               << "evidenceBrowserPreviewPane";
}

// Each tab of a list and a preview has its list at the start of the row, the
// right in a mirrored window, the preview after it.
void TestReviewTabs::listsAtTheStart()
{
    QFETCH(QString, tab);
    QFETCH(QString, list);
    QFETCH(QString, preview);
    const bool mirrored = QGuiApplication::isRightToLeft();
    showTab(tab);
    QQuickItem* listItem = item(list);
    QQuickItem* previewItem = item(preview);
    QVERIFY(listItem && previewItem);
    // Once the tab is laid out.
    QTRY_VERIFY(listItem->width() > 0 && previewItem->width() > 0);
    QTRY_COMPARE(listItem->mapToScene(QPointF()).x() > previewItem->mapToScene(QPointF()).x(), mirrored);
    screenshot(tab + (mirrored ? QStringLiteral("-list-mirrored") : QStringLiteral("-list")));
    if (tab != QLatin1String("downloadsTabButton")) {
        showTab(QStringLiteral("summaryTabButton"));
        return;
    }
    QQuickItem* downloads = listItem;
    QList<QQuickItem*> names;
    QTRY_VERIFY((names.clear(), collectNamed(downloads, QStringLiteral("downloadRowText"), &names), names.size() > 2));
    for (QQuickItem* name : std::as_const(names))
        QCOMPARE(name->property("effectiveHorizontalAlignment").toInt(),
                 int(mirrored ? Qt::AlignRight : Qt::AlignLeft));
    showTab(QStringLiteral("summaryTabButton"));
}

// The decrypted copy is refused inside the acquisition folder before its
// password is asked, given outside with the right password typed into the
// window's prompt, which says which file was written, and a wrong one is
// asked again.
void TestReviewTabs::unencryptedDownloadDestination()
{
    Kalvent* controller = m_review->controller();
    QVERIFY(controller->canDownloadUnencrypted(m_archive));
    QSignalSpy failed(controller, &Kalvent::secureDownloadExportFailed);
    QObject* prompt = named(QStringLiteral("secureDownloadPassword"));
    const auto typeInto = [this](const QString& password) {
        QVERIFY(ReviewFixtures::typePassword(m_window, named(QStringLiteral("secureDownloadPasswordField")), password));
    };
    {
        DialogAnswer answer(folder() + QStringLiteral("/inside.txt"));
        controller->chooseUnencryptedDestination(m_archive);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.last().first().toString(),
                 QStringLiteral("Choose a destination outside the acquisition folder. Original evidence must remain "
                                "unchanged."));
        QVERIFY(!prompt->property("visible").toBool());
        QVERIFY(!QFile::exists(folder() + QStringLiteral("/inside.txt")));
    }
    QObject* message = named(QStringLiteral("secureDownloadExportMessage"));
    QTRY_VERIFY(message->property("opened").toBool());
    QCOMPARE(message->property("title").toString(), QStringLiteral("Download failed"));
    QVERIFY(QMetaObject::invokeMethod(message, "close"));
    QTRY_VERIFY(!message->property("visible").toBool());
    QTRY_VERIFY(controller->canDownloadUnencrypted(m_archive));
    {
        const QString target = m_outside.filePath(QStringLiteral("original.txt"));
        DialogAnswer answer(target);
        controller->chooseUnencryptedDestination(m_archive);
        QTRY_VERIFY(prompt->property("opened").toBool());
        typeInto(ArchivePassword);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target) && controller->canDownloadUnencrypted(m_archive), 30000);
        QCOMPARE(ReviewFixtures::readFile(target), QByteArray("original download\n").repeated(50));
        QTRY_VERIFY(message->property("opened").toBool());
        QCOMPARE(message->property("title").toString(), QStringLiteral("DOWNLOAD FINISHED"));
        QCOMPARE(message->property("message").toString(), QStringLiteral("The unencrypted file was written to:\n") +
                                                              DisplayText::leftToRight(DisplayText::unbroken(target)));
        QCOMPARE(failed.count(), 1);
        QVERIFY(QMetaObject::invokeMethod(message, "close"));
        QTRY_VERIFY(!message->property("visible").toBool());
        // Saved where the user chose, with the modes of the user's umask (022).
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0644));
    }
    {
        // A wrong password is no failure of the save: it is asked again, and
        // Escape leaves the prompt.
        QSignalSpy refused(controller, &Kalvent::secureDownloadPasswordRefused);
        DialogAnswer answer(m_outside.filePath(QStringLiteral("never.txt")));
        controller->chooseUnencryptedDestination(m_archive);
        QTRY_VERIFY(prompt->property("opened").toBool());
        typeInto(QStringLiteral("wrong"));
        QTRY_COMPARE_WITH_TIMEOUT(refused.count(), 1, 30000);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!QFile::exists(m_outside.filePath(QStringLiteral("never.txt"))));
    }
    QTRY_VERIFY(prompt->property("opened").toBool());
    QVERIFY(prompt->property("refused").toBool());
    QTest::keyClick(m_window, Qt::Key_Escape);
    QTRY_VERIFY(!prompt->property("visible").toBool());
    QVERIFY(!message->property("visible").toBool());
}

// The report loads on the first visit, under a folder whose name holds "#" and
// "%", once; its link leads nowhere.
void TestReviewTabs::reportLoadsOnce()
{
    QObject* report = named(QStringLiteral("reportImage"));
    QVERIFY(!report->property("loaded").toBool());
    QCOMPARE(report->property("url").toString(), QString());
    showTab(QStringLiteral("reportTabButton"));
    QTRY_VERIFY_WITH_TIMEOUT(!report->property("successfulDownloadUrl").toString().isEmpty(), 30000);
    const QUrl shown = report->property("url").toUrl();
    QCOMPARE(shown.toLocalFile(), m_review->controller()->report());
    QVERIFY(report->property("loaded").toBool());
    // The PDF viewer draws the white page behind the guard (read from the
    // screen: a grab of the window would draw the whole scene on each round).
    auto* reportItem = qobject_cast<QQuickItem*>(report);
    const QPoint page = reportItem->mapToScene(QPointF(reportItem->width() / 2, reportItem->height() / 3)).toPoint();
    QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
        XInput::colourNear(TestSupport::shownPixel(QString::number(m_window->winId()), page), "#FFFFFF", 12), 30000);
    screenshot(QStringLiteral("report"));
    showTab(QStringLiteral("cocTabButton"));
    showTab(QStringLiteral("reportTabButton"));
    QCOMPARE(report->property("url").toUrl(), shown);
    QCOMPARE(report->property("successfulDownloadUrl").toString(), shown.toString());
    QVERIFY(!m_site.requests.contains("GET /from-report HTTP/1.1"));
}

// The report's save (the engine's save of the shown document) copies the
// report through the save dialog, byte for byte. Nothing else is written in
// the user's Downloads, the case folder or beside the copy, and the engine's
// own temporary file of the cancelled download does not stay.
void TestReviewTabs::reportSaveCopiesOnly()
{
    showTab(QStringLiteral("reportTabButton"));
    QObject* report = named(QStringLiteral("reportImage"));
    QTRY_VERIFY_WITH_TIMEOUT(!report->property("successfulDownloadUrl").toString().isEmpty(), 30000);
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(QDir().mkpath(downloads));
    ReviewFixtures::FileWatch watch;
    QVERIFY(watch.start({downloads, m_review->storage().CaseDirecotry(), m_outside.path()}));
    const QString target = m_outside.filePath(QStringLiteral("report-copy.pdf"));
    DialogAnswer answer(target);
    QVERIFY(triggerWebAction(report, QWebEnginePage::SavePage));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
    QCOMPARE(answer.proposed, QFileInfo(m_review->controller()->report()).fileName());
    QVERIFY(sameBytes(target, m_review->controller()->report()));
    // The copy is written under a temporary name that then takes its own.
    QStringList others;
    for (const QString& path : watch.pathsUntilNow(m_outside.path())) {
        if (path != target && !path.startsWith(target + CheckedFileWriter::TemporaryInfix))
            others.append(path);
    }
    QCOMPARE(others.join(QLatin1Char('\n')), QString());
    QCOMPARE(QDir(m_outside.path()).entryList({QStringLiteral("report-copy.pdf*")}, QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("report-copy.pdf")});
    QCOMPARE(QDir(downloads).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    const QDir engineData(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QTRY_COMPARE_WITH_TIMEOUT(engineData.entryList({QStringLiteral(".org.chromium.*")}, QDir::Files | QDir::Hidden),
                              QStringList(), 10000);
}

// VIDEO lists the recordings named with "Video" only, the first loaded once
// the tab shows and paused at its length; a screenshot's stored name shows as
// written.
void TestReviewTabs::recordingsAndScreenshots()
{
    const QList<QObject*> videos = m_review->controller()->videos();
    QCOMPARE(videos.size(), 1);
    QCOMPARE(videos.first()->property("name").toString(), QStringLiteral("screen-Video.mp4"));
    QObject* player = named(QStringLiteral("videoTabPlayer"));
    QCOMPARE(player->property("currentFile").toString(), QString());
    showTab(QStringLiteral("videoTabButton"));
    const QString recording = folder() + "/Evidences/" + VideoEvidence + "/screen-Video.mp4";
    QTRY_COMPARE(QUrl(player->property("currentFile").toString()).toLocalFile(), recording);
    const qint64 probed = ReviewFixtures::probedDurationMs(recording);
    QTRY_VERIFY_WITH_TIMEOUT(qAbs(player->property("mediaDurationMs").toDouble() - probed) < 100, 20000);
    QVERIFY(!player->property("isPlaying").toBool());
    screenshot(QStringLiteral("video"));

    showTab(QStringLiteral("screenshotsTabButton"));
    QList<QQuickItem*> labels;
    collectNamed(item(QStringLiteral("screenshotList")), QString(), &labels);
    bool literal = false;
    for (QQuickItem* label : labels) {
        if (label->property("text").toString() == MarkupName) {
            QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
            literal = true;
        }
    }
    QVERIFY(literal);
    QObject* image = named(QStringLiteral("screenshotImage"));
    QTRY_COMPARE(image->property("downloadPath").toString(), folder() + "/Evidences/" + ShotEvidence + "/shot.png");
    screenshot(QStringLiteral("screenshots"));
}

int main(int argc, char* argv[])
{
    return reviewTestMain<TestReviewTabs>(argc, argv);
}

#include "tst_review_tabs.moc"

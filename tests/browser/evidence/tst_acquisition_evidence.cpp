// The evidence object against a real acquisition database and chain-of-custody
// writer: work reaches the controller's thread, only persisted events stay in
// the table, baselines are kept per evidence, and screenshots, mail and device
// shots and mails become evidence files with summaries and events (sealing
// itself is not part of these tests: it is reported as not done).

#include "EvidenceTestController.h"

#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/MailMessage.h"
#include "core/records/Event.h"

#include <QImage>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Runs the external sha256sum tool, so the expected digests don't come from the code under test.
// The tool prints 64 hex digits followed by the file name, and left(64) keeps the digits. When it
// prints nothing, such as for a missing file, the result is an empty string.
QString sha256sum(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("sha256sum"), {path});
    process.waitForFinished(30000);
    return QString::fromLatin1(process.readAllStandardOutput().left(64));
}

// Returns the tool's plain text report, from which the screenshot test reads the "Pages:" and
// "Page size:" lines.
QString pdfinfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A file that cannot be opened gives the same empty array as a file without content.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders and replaces what the file held. Empty bytes count as success, since
// 0 bytes written equals size 0, and the tests use that to make empty evidence files. The file is
// closed on return, so its content is on disk before the caller goes on.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The format is fixed to ARGB32 because the tests convert the stored PNG to that format before
// comparing. The black rectangle gives the picture content beyond one flat colour.
QImage testImage(const QColor& color)
{
    QImage image(320, 200, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 10, 100, 50), Qt::black);
    return image;
}

// A plain processEvents() call does not carry out a pending deleteLater(), so the deferred
// deletions are delivered explicitly before the remaining events run.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace

// Tests that need a host build their own with controller(), so event counts start from zero in
// each of them and in every data row. What they share is the temporary folder and the running
// number that keeps the acquisitions in it apart.
class TestAcquisitionEvidence : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    // Never reset, as all acquisitions lie in the one folder and a repeated name would meet the
    // files of an earlier test.
    int m_acquisitions = 0;

    // The caller owns the host. AcquisitionEvidence gets only a raw pointer to it, so the tests
    // declare the host first: locals are destroyed in reverse order, and the host outlives the
    // evidence.
    std::unique_ptr<EvidenceTestController>
    controller(EvidenceTestController::Writer writer = EvidenceTestController::Writer::Database)
    {
        ++m_acquisitions;
        // The number is padded to two digits: the first call gives A-20261217-100000001UTC, the
        // tenth A-20261217-100000010UTC.
        return std::make_unique<EvidenceTestController>(
            m_folder.path(), QStringLiteral("A-20261217-1000000%1UTC").arg(m_acquisitions, 2, 10, QLatin1Char('0')),
            writer);
    }

private slots:
    // On the controller's thread the work runs at once; from a worker the call
    // returns only after the controller's thread ran it.
    void workRunsOnTheControllerThread()
    {
        auto host = controller();
        AcquisitionEvidence evidence(host.get());
        QThread* ranOn = nullptr;
        // The test's own thread is the controller's thread here. The result must already be there
        // on the next line, with no event loop run in between.
        QVERIFY(evidence.runOnKalventThread([&] { ranOn = QThread::currentThread(); }));
        QCOMPARE(ranOn, QThread::currentThread());
        // An empty function is refused with false, and so is any work when there is no controller
        // whose thread could run it.
        QVERIFY(!evidence.runOnKalventThread({}));
        AcquisitionEvidence detached(nullptr);
        QVERIFY(!detached.runOnKalventThread([] {}));

        // Cleared so that the checks below see only what the worker's call sets, not the thread
        // stored by the direct call above.
        ranOn = nullptr;
        bool returned = false;
        bool result = false;
        bool ranBeforeReturn = false;
        QThread* worker = QThread::create([&] {
            result = evidence.runOnKalventThread([&] {
                // The pause exposes a call that returns too early: ranOn would still be null when
                // the worker reads it right after the call.
                QThread::msleep(50);
                ranOn = QThread::currentThread();
            });
            // Read on the worker immediately after the call, before anything else could give the
            // work time to finish.
            ranBeforeReturn = ranOn != nullptr;
            returned = true;
        });
        worker->start();
        // This wait keeps the event loop of the controller's thread turning, which the worker's
        // call depends on. Calling worker->wait() first would block that thread, and neither side
        // could go on.
        QTRY_VERIFY_WITH_TIMEOUT(returned, 30000);
        // The flag is set shortly before the thread really ends, and destroying a QThread that
        // still runs is fatal, so the end is awaited before the delete.
        worker->wait();
        delete worker;
        QVERIFY(result);
        QVERIFY(ranBeforeReturn);
        QCOMPARE(ranOn, QThread::currentThread());
    }

    // Only persisted events stay in the table: a null event is refused, and
    // without a chain-of-custody writer every event leaves the table again.
    void eventsStayOnlyWhenPersisted()
    {
        auto host = controller();
        AcquisitionEvidence evidence(host.get());
        // The expected message has to be announced before the call that logs it; the test also
        // fails if it never comes.
        QTest::ignoreMessage(QtCriticalMsg, "AcquisitionEvidence refused to add a null event");
        QVERIFY(!evidence.addToChainOfCustody(nullptr, false));

        // CreateNew already puts the event into the table, as the row count of the second host
        // shows below. addToChainOfCustody then decides whether that row stays.
        Event* kept = host->model->CreateNew(
            new Event(Enums::EventType::System, QStringLiteral("kept"), Enums::EvidenceType::Unknown));
        QVERIFY(evidence.addToChainOfCustody(kept, true));
        // Checks the database itself, not only the table in memory: the event has to be in both.
        QCOMPARE(host->sql(QStringLiteral("SELECT Event_Description FROM ChainOfCustody;")), QStringLiteral("kept"));
        QCOMPARE(host->model->rowCount(), 1);

        auto bare = controller(EvidenceTestController::Writer::None);
        AcquisitionEvidence unrecorded(bare.get());
        // A QPointer turns null when its object is destroyed, which lets the last check tell a
        // deleted event from one merely taken out of the table.
        QPointer<Event> dropped = bare->model->CreateNew(
            new Event(Enums::EventType::System, QStringLiteral("dropped"), Enums::EvidenceType::Unknown));
        QCOMPARE(bare->model->rowCount(), 1);
        // Starts as true, so the later check passes only if the call on the worker really returned
        // false.
        bool result = true;
        // Called from a worker, so taking the row out again has to work across threads as well;
        // the wait below keeps this thread's events running meanwhile.
        QThread* worker = QThread::create([&] { result = unrecorded.addToChainOfCustody(dropped, false); });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 30000);
        delete worker;
        QVERIFY(!result);
        QCOMPARE(bare->model->rowCount(), 0);
        // The row is gone at this point, but the event object may still await its deferred
        // deletion, which has to be delivered before the pointer is checked.
        flushDeferredDeletes();
        QVERIFY(dropped.isNull());
    }

    void busyTextIsAnnouncedEveryTime()
    {
        auto host = controller();
        AcquisitionEvidence evidence(host.get());
        // The spy is connected before the first call. Two equal texts must give two signals,
        // unlike the common setter that stays silent when the value is unchanged.
        QSignalSpy announced(host.get(), &EvidenceTestController::busyTextChanged);
        evidence.setBusyText(QStringLiteral("Hashing"));
        evidence.setBusyText(QStringLiteral("Hashing"));
        QCOMPARE(announced.size(), 2);
        QCOMPARE(host->busyText, QStringLiteral("Hashing"));
    }

    // One baseline per evidence, only once its image was captured; a replaced
    // baseline stays valid for whoever holds it.
    void baselineRegistry()
    {
        auto host = controller();
        AcquisitionEvidence evidence(host.get());
        // With no rules supplied by the test, the evidence still answers with a rules object,
        // whose status says that there are none.
        QCOMPARE(evidence.frozenSocialRules().status, QStringLiteral("rules_unavailable"));
        // Fills a mutable baseline and hands it out as a pointer to const, the form in which the
        // registry takes it. The URL tells the baselines of one evidence id apart.
        const auto make = [](const QString& id, bool captured, const QString& url) {
            auto baseline = QSharedPointer<EvidenceBaseline>::create();
            baseline->evidenceId = id;
            baseline->imageCaptured = captured;
            baseline->pages << EvidenceBaseline::Page{QStringLiteral("left"), QUrl(url), {}, {}, {}};
            return QSharedPointer<const EvidenceBaseline>(baseline);
        };
        evidence.retainBaseline(make(QStringLiteral("E-1"), false, QStringLiteral("https://a.test/")));
        QVERIFY(evidence.baseline(QStringLiteral("E-1")).isNull());
        // A null baseline has to be ignored without harm.
        evidence.retainBaseline(nullptr);
        const auto first = make(QStringLiteral("E-1"), true, QStringLiteral("https://first.test/"));
        evidence.retainBaseline(first);
        // A baseline without a captured image must not displace the one already kept. The next
        // check compares pointers, so an equal copy would not pass.
        evidence.retainBaseline(make(QStringLiteral("E-1"), false, QStringLiteral("https://ignored.test/")));
        QCOMPARE(evidence.baseline(QStringLiteral("E-1")), first);
        evidence.retainBaseline(make(QStringLiteral("E-1"), true, QStringLiteral("https://second.test/")));
        QCOMPARE(evidence.baseline(QStringLiteral("E-1"))->url(QStringLiteral("left")),
                 QStringLiteral("https://second.test/"));
        // The test still holds the first pointer, and replacing the registry's entry must not
        // change the object behind it.
        QCOMPARE(first->url(QStringLiteral("left")), QStringLiteral("https://first.test/"));
        // Evidence ids are matched with their case: "e-1" does not find "E-1".
        QVERIFY(evidence.baseline(QStringLiteral("e-1")).isNull());
        // Retiring an id that was never kept leaves the other entries alone.
        evidence.retireBaseline(QStringLiteral("E-unknown"));
        QVERIFY(!evidence.baseline(QStringLiteral("E-1")).isNull());
        evidence.retireBaseline(QStringLiteral("E-1"));
        QVERIFY(evidence.baseline(QStringLiteral("E-1")).isNull());
    }

    // Each name in "sides" becomes one page of the baseline, in that order. "url" and "title" are
    // the texts expected for the side in "asked"; the expected user agent is derived from the
    // title.
    void baselineTexts_data()
    {
        QTest::addColumn<QStringList>("sides");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("title");
        QTest::newRow("no pages, left") << QStringList{} << "left"
                                        << "device-7"
                                        << "";
        QTest::newRow("no pages, right") << QStringList{} << "right"
                                         << ""
                                         << "";
        // A page exists, but none on the left, so the left URL still falls back to device-7. The
        // title has no fallback and stays empty.
        QTest::newRow("right only, left") << QStringList{"right"} << "left"
                                          << "device-7"
                                          << "";
        QTest::newRow("right only, right") << QStringList{"right"} << "right"
                                           << "https://right.test/"
                                           << "right";
        // Sides are matched with their case. "Left" finds neither the page nor the fallback, so
        // even the URL is empty.
        QTest::newRow("capital L") << QStringList{"left"} << "Left"
                                   << ""
                                   << "";
        QTest::newRow("first of a side") << QStringList{"left", "left"} << "left"
                                         << "https://left.test/"
                                         << "left";
        // A left page with an empty URL still counts as a left page: the answer is an empty URL
        // and not device-7.
        QTest::newRow("placeholder") << QStringList{"placeholder"} << "left"
                                     << ""
                                     << "";
    }

    // The URL, title and user agent of a side; "left" falls back to the device or
    // mail account only when no page has that side.
    void baselineTexts()
    {
        QFETCH(QStringList, sides);
        QFETCH(QString, asked);
        QFETCH(QString, url);
        QFETCH(QString, title);
        EvidenceBaseline baseline;
        baseline.leftFallback = QStringLiteral("device-7");
        for (const QString& side : sides) {
            if (side == QLatin1String("placeholder")) {
                baseline.pages << EvidenceBaseline::Page{QStringLiteral("left"), QUrl(), {}, {}, {}};
                continue;
            }
            baseline.pages << EvidenceBaseline::Page{
                side, QUrl(QStringLiteral("https://%1.test/").arg(side)), side, side + QStringLiteral("-agent"), {}};
            // The second page gets an address of its own. Two "left" pages would otherwise be
            // identical, and the row "first of a side" could not show which of them answered.
            if (baseline.pages.size() == 2)
                baseline.pages.last().url = QUrl(QStringLiteral("https://second.test/"));
        }
        QCOMPARE(baseline.url(asked), url);
        QCOMPARE(baseline.title(asked), title);
        // For the title "left" the agent must be "left-agent"; where no page answers, both are
        // empty.
        QCOMPARE(baseline.userAgent(asked), title.isEmpty() ? QString() : title + QStringLiteral("-agent"));
    }

    // A screenshot leaves its PNG, its summary and a one-page A4 landscape PDF; the
    // two events carry the digests of the two files. A second part 0 is refused
    // and changes nothing.
    void screenshotBecomesEvidence()
    {
        auto host = controller();
        AcquisitionEvidence evidence(host.get());
        QImage image = testImage(Qt::red);
        QVERIFY(evidence.AddScreenshot(image, QStringLiteral("https://a.test/page"), QStringLiteral("https://b.test/"),
                                       QStringLiteral("agent-left"), QStringLiteral("agent-right"),
                                       QStringLiteral("Left title"), QStringLiteral("Right title"),
                                       Enums::EvidenceType::Screenshot, 0, false));
        const QString base = host->storage->EvidenceDirectory() + QLatin1Char('/') + host->session->evidenceId() +
                             QStringLiteral("-Screenshot");
        const QString png = base + QStringLiteral(".png");
        const QString summary = base + QStringLiteral("-summary.json");
        // The PNG may be read back in another pixel format, so it is converted before its pixels
        // are compared with the source image.
        QCOMPARE(QImage(png).convertToFormat(QImage::Format_ARGB32), image);
        const QString info = pdfinfo(base + QStringLiteral(".pdf"));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts \\(A4\\)")).match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        // The A4 label alone does not tell the orientation. Landscape is about 842 by 595 points,
        // so the first number has to be the larger.
        QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());

        const QJsonObject document = QJsonDocument::fromJson(readBytes(summary)).object();
        QCOMPARE(document.value("Web Information").toObject().value("URL").toString(), "https://a.test/page");
        QCOMPARE(document.value("Web Information").toObject().value("Domain").toString(), "a.test");
        // The digest in the summary must be that of the PNG as it lies on disk, not of the image
        // in memory.
        QCOMPARE(document.value("File information").toObject().value("SHA2_256 HASH").toString(), sha256sum(png));

        // Sorting by ID gives the order of recording, and joining the columns lets one comparison
        // cover every row with its order, text, pages and digest.
        const QString rows = host->sql(QStringLiteral(
            "SELECT Event_Type || '|' || Event_Description || '|' || URL || '|' || Evidence_Hash_SHA2_256 "
            "FROM ChainOfCustody ORDER BY ID;"));
        // The picture of both views names both pages, and its PDF is recorded like the picture.
        const QString pdf = base + QStringLiteral(".pdf");
        const QString pages = QStringLiteral("https://a.test/page, https://b.test/");
        // The digests are taken from the finished files, so a file written to again after its
        // event was recorded would fail here. The arguments fill %1 to %5 in turn: PNG digest,
        // summary digest, PDF name, PDF digest, pages.
        QCOMPARE(rows, QStringLiteral("System|ScreenShot taken (PNG)|%5|%1\n"
                                      "System|Evidence summary saved (JSON)|%5|%2\n"
                                      "System|%3 saved|%5|%4")
                           .arg(sha256sum(png), sha256sum(summary), QFileInfo(pdf).fileName(), sha256sum(pdf), pages));
        // The evidence row keeps the agent of the right view in UA2, while its page title is that
        // of the left view.
        QCOMPARE(host->sql(QStringLiteral("SELECT UA2 || '|' || Page_Title || '|' || SHA2_256 FROM Evidence "
                                          "WHERE Description = 'ScreenShot taken (PNG)';")),
                 QStringLiteral("agent-right|Left title|%1").arg(sha256sum(png)));
        QCOMPARE(host->model->rowCount(), 3);
        // Row and column count from zero: row 1 is the second event, the summary, and column 3
        // holds the description.
        QCOMPARE(host->model->data(host->model->index(1, 3)).toString(),
                 QStringLiteral("Evidence summary saved (JSON)"));

        // Taken before the second attempt, to show afterwards that neither file was touched by it.
        const QString pngDigest = sha256sum(png);
        const QString summaryDigest = sha256sum(summary);
        QImage other = testImage(Qt::blue);
        QTest::ignoreMessage(QtCriticalMsg, "Evidence baseline image already exists; refusing replacement");
        QVERIFY(!evidence.AddScreenshot(other, QStringLiteral("https://c.test/"), {}, {}, {}, {}, {},
                                        Enums::EvidenceType::Screenshot, 0, false));
        QCOMPARE(sha256sum(png), pngDigest);
        QCOMPARE(sha256sum(summary), summaryDigest);
        // The refusal comes before any event is made, so database and table both stay at the three
        // rows of the first shot.
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("3"));
        QCOMPARE(host->model->rowCount(), 3);
    }

    // A page shot part replaces its file and is recorded as a page shot; a region
    // shot gets no PDF; a finalising screenshot reports the sealing as not done.
    void pageShotsAndRegionShots()
    {
        auto host = controller();
        // The side becomes part of a page shot's file name, here "-Right-".
        host->captureSide = Enums::SideTypes::Right;
        AcquisitionEvidence evidence(host.get());
        const QString folder = host->storage->EvidenceDirectory() + QLatin1Char('/') + host->session->evidenceId();
        // Parts are passed counting from zero but named from one with four digits: part 3 below
        // becomes 0004.
        const QString part = folder + QStringLiteral("-Pageshot-Right-0004.png");
        // A file already lies at the part's path. A full screenshot's part 0 would be refused in
        // that case, while a page shot part has to overwrite it.
        QVERIFY(writeBytes(part, "older part"));
        QImage image = testImage(Qt::green);
        QVERIFY(evidence.AddScreenshot(image, QStringLiteral("https://a.test/"), {}, {}, {}, {}, {},
                                       Enums::EvidenceType::Pageshot, 3, false));
        QCOMPARE(QImage(part).convertToFormat(QImage::Format_ARGB32), image);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("-Pageshot-Right-0004.pdf")));
        QCOMPARE(host->sql(QStringLiteral("SELECT Event_Description FROM ChainOfCustody ORDER BY ID LIMIT 1;")),
                 QStringLiteral("PageShot taken (PNG)"));

        QVERIFY(evidence.AddScreenshot(image, QStringLiteral("https://a.test/"), {}, {}, {}, {}, {},
                                       Enums::EvidenceType::Regionshot, 0, false));
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("-Regionshot.png")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("-Regionshot.pdf")));
        // Each of the two shots adds two rows, picture and summary, and no third one as neither
        // has a PDF: 2 + 2 = 4.
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("4"));

        // File names begin with the evidence id, so a new id gives the finalising shot names of
        // its own.
        host->session->setEvidenceId(QStringLiteral("E-20261217-101010102UTC"));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("rejected an unprepared baseline")));
        QVERIFY(!evidence.AddScreenshot(image, QStringLiteral("https://a.test/"), {}, {}, {}, {}, {},
                                        Enums::EvidenceType::Screenshot, 0, true));
        // The call returned false, yet picture, summary and PDF were recorded before the sealing
        // was refused: 4 + 3 = 7 rows. A false result therefore does not mean that nothing was
        // written.
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("7"));
    }

    // An image that cannot be stored, and an event the database refuses, end the
    // capture before anything further is written; the reason goes to the
    // caller, which tells it as the capture's error.
    void failuresStopTheCapture()
    {
        auto host = controller(EvidenceTestController::Writer::ReadOnlyDatabase);
        AcquisitionEvidence evidence(host.get());
        // A null image has nothing to encode, so this attempt fails before the database matters.
        QImage none;
        QVERIFY(!evidence.AddScreenshot(none, QStringLiteral("https://a.test/"), {}, {}, {}, {}, {},
                                        Enums::EvidenceType::Screenshot, 0, false));
        QCOMPARE(evidence.lastError(), QStringLiteral("the image cannot be encoded as PNG"));

        QImage image = testImage(Qt::yellow);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("failed to persist event")));
        QVERIFY(!evidence.AddScreenshot(image, QStringLiteral("https://a.test/"), {}, {}, {}, {}, {},
                                        Enums::EvidenceType::Regionshot, 0, false));
        const QString base = host->storage->EvidenceDirectory() + QLatin1Char('/') + host->session->evidenceId() +
                             QStringLiteral("-Regionshot");
        // The picture is stored before its event is recorded, so it remains when the database
        // refuses the event. The summary would come next and is not written, and the refused event
        // has left the table.
        QVERIFY(QFileInfo::exists(base + QStringLiteral(".png")));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral("-summary.json")));
        QCOMPARE(host->model->rowCount(), 0);
    }

    // "label" is the wording expected in the error message, "source" the text expected in the URL
    // column and as the device ID.
    void deviceAndMailShots_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("source");
        QTest::newRow("mail") << false << "mail screenshot"
                              << "investigator@mail.test";
        QTest::newRow("mobile") << true << "mobile screenshot"
                                << "pixel-7 (serial 42)";
    }

    // Shots saved by their caller: an empty file records nothing; otherwise both
    // events carry the mail account or device in the URL column and the summary
    // names it as the device.
    void deviceAndMailShots()
    {
        QFETCH(bool, mobile);
        QFETCH(QString, label);
        QFETCH(QString, source);
        auto host = controller();
        // Mail account and device are both configured in either row, so a shot that took the other
        // one's name would be noticed.
        host->configuration->setMail(QStringLiteral("IMAP"), QStringLiteral("imap.test"), 993,
                                     QStringLiteral("investigator@mail.test"), QStringLiteral("secret"));
        host->configuration->setMobile(QStringLiteral("pixel-7 (serial 42)"));
        AcquisitionEvidence evidence(host.get());
        // Both entry points take the same arguments, which lets one test body serve the two rows.
        const auto add = [&](const QString& basePath, const QString& imagePath) {
            return mobile ? evidence.AddScreenshotMobile(basePath, imagePath, Enums::EvidenceType::Screenshot, 0, false)
                          : evidence.AddScreenshotMail(basePath, imagePath, Enums::EvidenceType::Screenshot, 0, false);
        };
        const QString base = host->storage->EvidenceDirectory() + QStringLiteral("/shot");
        const QString png = base + QStringLiteral(".png");
        // The file exists but is empty, which has to be treated like a shot that was never made.
        QVERIFY(writeBytes(png, QByteArray()));
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("AcquisitionEvidence failed to create %1: %2").arg(label, png)));
        QVERIFY(!add(base, png));
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("0"));

        QVERIFY(testImage(Qt::cyan).save(png));
        QVERIFY(add(base, png));
        // The whole result is compared, so this also shows that there are just two rows and none
        // for a PDF.
        QCOMPARE(host->sql(QStringLiteral("SELECT URL || '|' || Event_Description FROM ChainOfCustody ORDER BY ID;")),
                 QStringLiteral("%1|ScreenShot taken (PNG)\n%1|Evidence summary saved (JSON)").arg(source));
        QCOMPARE(host->model->data(host->model->index(1, 5)).toString(), source);
        const QJsonObject document = QJsonDocument::fromJson(readBytes(base + "-summary.json")).object();
        // The mail account appears under the device ID as well, although no device is involved.
        QCOMPARE(document.value("Mobile Information").toObject().value("Device ID").toString(), source);
        QVERIFY(!document.contains("Web Information"));
        QVERIFY(!QFileInfo::exists(base + QStringLiteral(".pdf")));
    }

    // A mail becomes a user event with its server id, time, sender and subject and
    // a summary event, whose rows name the mail's account; an empty message
    // file records nothing.
    void mails()
    {
        auto host = controller();
        host->configuration->setMail(QStringLiteral("IMAP"), QStringLiteral("imap.test"), 993,
                                     QStringLiteral("investigator@mail.test"), QStringLiteral("secret"));
        // The "@" inside the user name is written as %40, because a bare one separates the user
        // from the host in a URL.
        const QString account = QStringLiteral("imaps://investigator%40mail.test@imap.test:993");
        AcquisitionEvidence evidence(host.get());
        // The subject holds the same "|" that the queries use as separator, and the time has
        // milliseconds, so altering or shortening either would show in the texts compared below.
        const MailMessage message(QStringLiteral("4711"), QStringLiteral("INBOX"), QStringLiteral("ann@mail.test"),
                                  QStringLiteral("bob@mail.test"), QStringLiteral("Quarterly | report"),
                                  QDateTime(QDate(2026, 12, 17), QTime(9, 30, 5, 42), Qt::UTC));
        // A path without extension; the message file and the HTML body differ only in what is
        // appended to it.
        const QString base = host->storage->EvidencePath(0, Enums::EvidenceType::Mail, QString(),
                                                         Enums::SideTypes::NoSide, false, Enums::AppTypes::Quorvex);
        const QString eml = base + QStringLiteral(".eml");
        QVERIFY(writeBytes(eml, QByteArray()));
        QTest::ignoreMessage(
            QtCriticalMsg,
            qPrintable(QStringLiteral("AcquisitionEvidence failed to create mail evidence: %1").arg(eml)));
        QVERIFY(!evidence.AddMail(eml, QString(), base, &message));
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")), QStringLiteral("0"));

        // Its HTML body, where it has one, is a file of the evidence with its row.
        QVERIFY(writeBytes(eml, "From: ann@mail.test\r\nSubject: Quarterly | report\r\n\r\nbody\r\n"));
        const QString html = base + QStringLiteral(".html");
        QVERIFY(writeBytes(html, "<p>body</p>"));
        // Both digests are taken before the mail is added, so the recorded ones must match the
        // files as they were handed over.
        const QString emlSum = sha256sum(eml);
        const QString htmlSum = sha256sum(html);
        // As the mail controller sets it before the mail's download.
        host->session->setEvidenceType(Enums::EvidenceType::Mail);
        QVERIFY(evidence.AddMail(eml, html, base, &message));
        // The arg() call with several texts replaces all markers in one pass. Chained single calls
        // could take the "%40" in the account for a marker of its own.
        QCOMPARE(host->sql(QStringLiteral("SELECT Event_Type || '|' || Event_Description || '|' || URL || '|' || "
                                          "Evidence_Hash_SHA2_256 FROM ChainOfCustody ORDER BY ID LIMIT 2;")),
                 QStringLiteral("User|Mail downloaded|%3|%1\nSystem|%4 saved|%3|%2")
                     .arg(emlSum, htmlSum, account, QFileInfo(html).fileName()));
        // Every row of its sealing too.
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE URL IS NOT '%1';").arg(account)),
                 QStringLiteral("0"));
        // Keeps the zero above from passing on a nearly empty table: besides the mail and its HTML
        // body, further rows must exist. IS NOT in that query also counts rows whose URL is null,
        // which a plain comparison would skip.
        QVERIFY(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody;")).toInt() > 5);
        // The evidence rows keep the mail's own texts.
        QCOMPARE(host->sql(QStringLiteral("SELECT URL || '|' || UA || '|' || Page_Title || '|' || Type FROM Evidence "
                                          "ORDER BY ID LIMIT 1;")),
                 QStringLiteral("Email Server ID: 4711 Email Timestamp: 2026-12-17 09:30:05.042 UTC|Sender: "
                                "ann@mail.test|Email Subject: Quarterly | report|Mail"));
    }
};

// Creates the application object whose event loop the calls from worker threads rely on. The moc
// output is included after it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAcquisitionEvidence)
#include "tst_acquisition_evidence.moc"

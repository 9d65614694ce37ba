// The capture actions of the controller in this process, with its real window
// and web view under an X server, on a loopback site: screenshots, page shots
// at a changed zoom, page sources as evidence and as browsing records, region
// shots in device pixels, the autoscroll preparation, video downloads with
// yt-dlp and their cancel, and the free-space prompt of long captures. Every
// capture ends with its rows in the acquisition database and the window idle;
// one that the session's end cuts off records nothing after the session's close.

#include "browser/controller/Kalvent.h"
#include "browser/controller/SocialCollectionDiagnostics.h"
#include "browser/controller/VideoEvidenceCleanup.h"
#include "browser/controller/YtDlpArtifactMetadata.h"
#include "browser/custody/EventModel.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/objects/Proxy.h"
#include "core/records/Event.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/util/StoredReasons.h"
#include "forensics/capture/WebEngineView.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/MessageCapture.h"
#include "tests/support/QuickViewLoad.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"

#include "WebEngineTestSupport.h"

#include <QtWebEngineQuick/private/qquickwebenginedownloadrequest_p.h>
#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QImage>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEngineLoadingInfo>

namespace {

// The audit records, capture-preparation traces and zoom preparation lines
// logged in this process.
QStringList g_auditRecords;
QStringList g_captureTraces;
QStringList g_zoomLines;
bool g_quietTraces = false;
int g_diskReadings = 0;
QtMessageHandler g_previousHandler = nullptr;

void captureTestMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("ActionAudit")))
        g_auditRecords.append(message);
    const bool trace = context.category && qstrcmp(context.category, "quorvex.browser.capture") == 0 &&
                       (message.startsWith(QLatin1String("ElementAutoscroll ")) ||
                        message.startsWith(QLatin1String("CapturePreparation ")));
    if (trace)
        g_captureTraces.append(message);
    if (message.startsWith(QLatin1String("Capture zoom preparation: ")))
        g_zoomLines.append(message);
    if (message.startsWith(QLatin1String("Capture disk space check")))
        ++g_diskReadings;
    if (g_previousHandler && !(trace && g_quietTraces))
        g_previousHandler(type, context, message);
}

int auditCount(const QString& event)
{
    return g_auditRecords.filter(QStringLiteral("\"event\":\"%1\"").arg(event)).size();
}

// The one test of a run that may end the session, named by the environment.
bool endsSession(const char* name)
{
    return qEnvironmentVariable("CAPTURE_TEST_SESSION_END") == QLatin1String(name);
}

QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The capture fixture site, with the clip it serves.
class CaptureSite : public LoopbackSite
{
public:
    bool start(const QString& clip) { return LoopbackSite::start(QStringLiteral("capture/capture-site.py"), {clip}); }
};

} // namespace

class TestKalventCapture : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_mount; // a small tmpfs holding the acquisition, when this process may mount one
    CaptureSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;

    QString database() const { return m_storage->AcquisitionDbFile(); }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    // The session's content is attached to the window as its "sessionContent".
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(window()); }
    QVariant viewVariant() const { return QVariant::fromValue(static_cast<QObject*>(view())); }
    QVariant contentVariant() const { return QVariant::fromValue(static_cast<QObject*>(window()->contentItem())); }

    bool load(const QUrl& url) { return QuickViewTest::loadAndWait(view(), url, 300); }

    bool idle() const
    {
        return !m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate();
    }

    // The rows of the chain of custody after the given id, oldest first, as
    // "description|url|file".
    QStringList custodyAfter(const QString& firstId) const
    {
        const QString rows = SqliteProgram::run(
            database(), QStringLiteral("SELECT Event_Description || '|' || ifnull(URL,'') || '|' || "
                                       "ifnull(Evidence_Filename,'') FROM ChainOfCustody WHERE id > %1 "
                                       "ORDER BY id;")
                            .arg(firstId));
        return rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('\n'));
    }
    QString lastCustodyId() const
    {
        return SqliteProgram::run(database(), QStringLiteral("SELECT ifnull(max(id),0) FROM ChainOfCustody;"));
    }
    static QStringList descriptions(const QStringList& rows)
    {
        QStringList texts;
        for (const QString& row : rows)
            texts.append(row.section(QLatin1Char('|'), 0, 0));
        return texts;
    }
    // The files of the evidence's folder: once it is sealed, those in its
    // package (unpacked once into the test's home); before, those on disk.
    QStringList evidenceFiles(const QString& evidenceId) const
    {
        QString root = m_storage->EvidenceRootDirectory();
        if (QFileInfo::exists(SealedEvidence::packagePath(root, evidenceId))) {
            const QString unpacked = m_home.filePath(QStringLiteral("sealed"));
            QString error;
            if (!QFileInfo::exists(unpacked + QLatin1Char('/') + evidenceId) &&
                SealedEvidence::unpackFolder(root, evidenceId, unpacked, &error).isEmpty())
                qWarning().noquote() << error;
            root = unpacked;
        }
        QStringList files;
        QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (QFileInfo(path).fileName().startsWith(evidenceId) ||
                path.contains(QLatin1Char('/') + evidenceId + QLatin1Char('/')))
                files.append(path);
        }
        files.sort();
        return files;
    }
    // How many files that rows named for the evidence are gone, each with a
    // later row that names it alike and says it was removed and why; -1 (the
    // rows logged) when one is not so.
    qsizetype removedWithRows(const QString& evidenceId, const QString& why) const
    {
        const TestSupport::NamedFiles files =
            TestSupport::namedFiles(TestSupport::custodyDatabaseRows(database()), evidenceId);
        const QString removal = QStringLiteral("Evidence File Removed: this file of evidence %1 was removed, because "
                                               "the evidence could not be completed: %2")
                                    .arg(evidenceId, why);
        bool gone = true;
        for (const QString& file : files.removed)
            gone =
                gone && !QFileInfo::exists(m_storage->AcquisitionDirecotry() + file.section(QLatin1Char(' '), 0, -2));
        if (!files.kept.isEmpty() || !files.unmatched.isEmpty() || !gone ||
            files.removals != QStringList(files.removed.size(), removal)) {
            qWarning().noquote() << "kept:" << files.kept << "unmatched:" << files.unmatched
                                 << "removals:" << files.removals;
            return -1;
        }
        return files.removed.size();
    }
    QString evidenceFile(const QString& evidenceId, const QString& ending) const
    {
        for (const QString& path : evidenceFiles(evidenceId)) {
            if (path.endsWith(ending))
                return path;
        }
        return QString();
    }

    // A JavaScript function that keeps the values it is called with in "results".
    QJSValue recorder() const
    {
        return m_controller->engine()->evaluate(
            QStringLiteral("(function(){ var f = function(ok) { f.results.push(ok); }; f.results = []; "
                           "return f; })()"));
    }
    static QList<bool> results(const QJSValue& function)
    {
        QList<bool> values;
        const QJSValue array = function.property(QStringLiteral("results"));
        const int length = array.property(QStringLiteral("length")).toInt();
        for (int i = 0; i < length; ++i)
            values.append(array.property(quint32(i)).toBool());
        return values;
    }

    // `image` against the `region` (in device pixels) of `picture`: empty when
    // they are alike, else ImageMagick's count of the pixels that differ.
    QString differences(const QImage& image, const QImage& picture, const QRect& region)
    {
        const QString left = m_home.filePath(QStringLiteral("region-stored.png"));
        const QString right = m_home.filePath(QStringLiteral("region-expected.png"));
        if (!image.save(left) || !picture.copy(region).save(right))
            return QStringLiteral("not saved");
        int differs = -1;
        const QString metric =
            run(QStringLiteral("compare"),
                {QStringLiteral("-metric"), QStringLiteral("AE"), left, right, QStringLiteral("null:")}, &differs);
        return differs == 0 ? QString() : metric;
    }

    // Waits until the view shows its page, in the colour at its centre: a
    // capture pictures the frame shown.
    bool viewShows(QRgb colour)
    {
        return TestSupport::waitUntil(
            [this, colour] {
                const QSharedPointer<QQuickItemGrabResult> grab = view()->grabToImage();
                if (!grab)
                    return false;
                QSignalSpy ready(grab.data(), &QQuickItemGrabResult::ready);
                if (!ready.wait(5000)) {
                    ItemGrab::keepUntilReady(grab);
                    return false;
                }
                const QImage image = grab->image();
                return image.pixel(image.width() / 2, image.height() / 2) == colour;
            },
            10000);
    }

private slots:
    void initTestCase()
    {
        // The test framework has installed its own handler by now: the audit
        // records are taken before it sees the messages.
        g_previousHandler = qInstallMessageHandler(captureTestMessages);
        QString data = m_home.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        // A small tmpfs for the acquisition shows the free-space prompt.
        int mounted = -1;
        run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=96m"),
             QStringLiteral("tmpfs"), data},
            &mounted);
        if (mounted == 0)
            m_mount = data;

        QVERIFY(KalventTest::prepareHome(
            m_home.path(), "{\"configuration\":{\"general\":{},\"browser.general\":{\"defaultagent\":\"Agent/1\"}}}"));

        const QString clip = m_home.filePath(QStringLiteral("clip.mp4"));
        int encoded = -1;
        run(QStringLiteral("ffmpeg"),
            {QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-f"), QStringLiteral("lavfi"),
             QStringLiteral("-i"), QStringLiteral("testsrc=size=320x240:rate=25"), QStringLiteral("-t"),
             QStringLiteral("4"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"), QStringLiteral("-g"),
             QStringLiteral("1"), clip},
            &encoded);
        QCOMPARE(encoded, 0);
        QVERIFY(m_site.start(clip));

        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), data, true);
        m_config = std::make_shared<Configuration>(SessionEnvironment::readFrom(QProcessEnvironment()));
        m_config->setLastDefaultAgent(QStringLiteral("Main/1"));
        m_config->setLastSplitAgent(QStringLiteral("Split/2"));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        // The page sources come through the capture layer once it observes the view.
        QVERIFY(KalventTest::startShownWebSession(*m_controller, this));
        // No blinking caret in the window: every grab of it is the same.
        if (QObject* address = window()->contentItem()->findChild<QObject*>(QStringLiteral("addressField")))
            address->setProperty("focus", false);
        view()->forceActiveFocus();
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_site.stop();
        if (!m_mount.isEmpty())
            run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mount});
        qInstallMessageHandler(g_previousHandler);
    }

    // The trace keeps known keys with values of the allowed types and ranges,
    // and drops records of unknown stages or negative attempts.
    void traceRecordsKeepKnownValues_data()
    {
        QTest::addColumn<QString>("stage");
        QTest::addColumn<qlonglong>("attempt");
        QTest::addColumn<QVariantMap>("state");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QVariantMap>("kept");
        QTest::newRow("scan counts rounded, metrics clamped, texts checked")
            << "scan-summary" << 1LL << QVariantMap{{"sampleCount", 12},  {"elementCount", 2.7}, {"scrollTop", -5},
                                                    {"scrollHeight", -5}, {"tag", "SPAN"},       {"phase", "raw"}}
            << "ElementAutoscroll"
            << QVariantMap{
                   {"sampleCount", 8}, {"elementCount", 2}, {"scrollTop", -5}, {"scrollHeight", 0}, {"phase", "raw"}};
        QTest::newRow("scan flags, signed bounds, only the scan keys")
            << "scan-candidate" << 2LL
            << QVariantMap{{"empty", true},    {"qmlBusy", true},     {"tag", "DIV"},    {"reason", "nope"},
                           {"x", -20000000.5}, {"visitedCount", 2e7}, {"width", qQNaN()}}
            << "ElementAutoscroll"
            << QVariantMap{{"empty", true}, {"tag", "DIV"}, {"x", -10000000}, {"visitedCount", 1000000}};
        QTest::newRow("general keys: flags and bounded numbers only")
            << "menu-click" << 3LL
            << QVariantMap{{"qmlBusy", true}, {"foo", 1}, {"entry", "x"}, {"zoom", 1e13}, {"index", -4}}
            << "ElementAutoscroll" << QVariantMap{{"qmlBusy", true}, {"index", -4}};
        QTest::newRow("preparation stages") << "preparation-ready" << 0LL << QVariantMap{{"ready", true}}
                                            << "CapturePreparation" << QVariantMap{{"ready", true}};
        QTest::newRow("unknown stage") << "menu-dance" << 0LL << QVariantMap{{"qmlBusy", true}} << QString()
                                       << QVariantMap();
        QTest::newRow("negative attempt")
            << "menu-click" << -1LL << QVariantMap{{"qmlBusy", true}} << QString() << QVariantMap();
    }

    void traceRecordsKeepKnownValues()
    {
        QFETCH(QString, stage);
        QFETCH(qlonglong, attempt);
        QFETCH(QVariantMap, state);
        QFETCH(QString, prefix);
        QFETCH(QVariantMap, kept);
        const qsizetype before = g_captureTraces.size();
        m_controller->traceElementAutoscroll(stage, attempt, state);
        const QStringList written = g_captureTraces.mid(before);
        if (prefix.isEmpty()) {
            QCOMPARE(written, QStringList());
            return;
        }
        QCOMPARE(written.size(), 1);
        const QString head = QStringLiteral("%1 stage %2 attempt %3 ").arg(prefix, stage).arg(attempt);
        QVERIFY2(written.first().startsWith(head), qPrintable(written.first()));
        QJsonObject record = QJsonDocument::fromJson(written.first().mid(head.size()).toUtf8()).object();
        for (const char* fixed : {"diagnosticsVersion", "busy", "screenshot", "canNavigate", "ending",
                                  "zoomPreparationPending", "consentWaiting"}) {
            QVERIFY2(record.contains(QLatin1String(fixed)), fixed);
            record.remove(QLatin1String(fixed));
        }
        QCOMPARE(record.toVariantMap(), QJsonObject::fromVariantMap(kept).toVariantMap());
    }

    // At most 512 records in a minute, then one line about the limit.
    void traceRateLimited()
    {
        g_quietTraces = true;
        for (int i = 0; i < 600; ++i)
            m_controller->traceElementAutoscroll(QStringLiteral("busy-changed"), 0, {});
        g_quietTraces = false;
        const QStringList limit = g_captureTraces.filter(QStringLiteral("diagnostics-rate-limit"));
        QCOMPARE(limit,
                 QStringList{QStringLiteral(
                     "ElementAutoscroll stage diagnostics-rate-limit diagnosticsVersion 1 limit 512 windowMs 60000")});
        // Every record of this process so far lies in the one window.
        QCOMPARE(g_captureTraces.size(), 512 + 1);
        QCOMPARE(g_captureTraces.last(), limit.first());
    }

    // Long captures read the free space at every hundredth image that is not
    // the last one, and at no other image.
    void diskCheckedAtEveryHundredthImage()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Count"))));
        const QJSValue prepared = recorder();
        m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), prepared);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QList<bool>{true}, 60000);
        m_controller->forensics()->setAutoScrollParameters(true, false, false, false, false, 0);
        int prompts = 0;
        m_controller->diskSpacePrompt = [&prompts](const CaptureDiskSpace::Snapshot&) {
            ++prompts;
            return CaptureDiskSpace::Choice::Cancel;
        };
        const struct
        {
            int index;
            bool last;
            int readings;
        } images[] = {{1, false, 0},   {99, false, 0},  {100, false, 1}, {101, false, 0},
                      {200, false, 1}, {250, false, 0}, {300, true, 0}};
        for (const auto& image : images) {
            const int before = g_diskReadings;
            QImage tile(200, 100, QImage::Format_ARGB32);
            tile.fill(Qt::darkMagenta);
            // The last image also finalises the evidence, which is not what is
            // looked at here.
            const bool stored =
                m_controller->addScreenshot(tile, Enums::EvidenceType::Pageshot, image.index, image.last);
            QVERIFY2(stored || image.last, qPrintable(QString::number(image.index)));
            QVERIFY2(g_diskReadings - before == image.readings, qPrintable(QString::number(image.index)));
        }
        QCOMPARE(prompts, 0);
        QVERIFY(idle());
        m_controller->diskSpacePrompt = nullptr;
        m_controller->evidence()->retireBaseline(m_session->evidenceId());
        m_session->setEvidenceId(QString());
    }

    // A screenshot: its PNG, summary and A4 PDF, the two rows with the page's
    // address, the title in the event, and the window idle again. The
    // investigator's screenshot of the engine's error page, shown for an
    // address that did not load, is kept: its row and its summary say that it
    // shows that page and why, and so do the rows of its page source and its
    // MHTML archive; a page loaded after it is a page again.
    void screenshotStoresItsFilesAndRows_data()
    {
        QTest::addColumn<bool>("errorPage");
        QTest::newRow("error page") << true;
        QTest::newRow("page") << false;
    }

    void screenshotStoresItsFilesAndRows()
    {
        QFETCH(bool, errorPage);
        QUrl page = m_site.url(QStringLiteral("/page?title=Shot"));
        if (errorPage) {
            // Nothing listens any more at a loopback port that was free.
            QTcpServer free;
            QVERIFY(free.listen(QHostAddress::LocalHost));
            page = QUrl(QStringLiteral("http://127.0.0.1:%1/gone").arg(free.serverPort()));
            free.close();
            bool failed = false;
            const QMetaObject::Connection watch =
                connect(view(), &QQuickWebEngineView::loadingChanged, this, [&](const QWebEngineLoadingInfo& info) {
                    failed = failed || (info.url() == page && info.status() == QWebEngineLoadingInfo::LoadFailedStatus);
                });
            view()->setUrl(page);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(failed && !view()->isLoading(), 30000);
            disconnect(watch);
        } else {
            QVERIFY(load(page));
        }
        const QString before = lastCustodyId();
        m_controller->screenshot(contentVariant(), viewVariant(), QVariant::fromValue(0), -1);
        const QString evidenceId = m_session->evidenceId();
        QVERIFY(evidenceId.startsWith(QLatin1String("E-")));
        QVERIFY(m_controller->isBusy() && !m_controller->canNavigate());
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);

        const QString png = evidenceFile(evidenceId, QStringLiteral(".png"));
        QVERIFY(QImage(png).width() > 0);
        const QString summary = png.chopped(4) + QStringLiteral("-summary.json");
        QVERIFY(QFileInfo(summary).size() > 0);
        const QString pdf = evidenceFile(evidenceId, QStringLiteral(".pdf"));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QLatin1String("A4")));
        const QString reason = QStringLiteral("net::ERR_CONNECTION_REFUSED (-102)");
        const QString taken =
            errorPage ? QStringLiteral("ScreenShot taken (PNG) of the engine's error page for %1: the page did not "
                                       "load: %2.")
                            .arg(page.toString(), reason)
                      : QStringLiteral("ScreenShot taken (PNG)");
        const QStringList rows = custodyAfter(before);
        QVERIFY2(rows.size() >= 2, qPrintable(rows.join(QLatin1Char('\n'))));
        QCOMPARE(rows.at(0).section(QLatin1Char('|'), 0, 1), taken + QLatin1Char('|') + page.toString());
        QCOMPARE(rows.at(1).section(QLatin1Char('|'), 0, 1),
                 QStringLiteral("Evidence summary saved (JSON)|") + page.toString());
        const QJsonObject web = QJsonDocument::fromJson(TestSupport::readBytes(summary))
                                    .object()
                                    .value(QStringLiteral("Web Information"))
                                    .toObject();
        QCOMPARE(web.value(QStringLiteral("URL")).toString(), page.toString());
        QCOMPARE(web.value(QStringLiteral("Error Page")).toString(), errorPage ? reason : QString());
        // Its page source and its MHTML archive hold the same page, and their
        // rows say so as the picture's does.
        QStringList sources;
        for (const QString& row : rows) {
            if (row.startsWith(QLatin1String("Page source saved")))
                sources << row.section(QLatin1Char('|'), 0, 0);
        }
        sources.sort();
        const QString holds = QStringLiteral(": its file holds the engine's error page for %1: the page did not "
                                             "load: %2.")
                                  .arg(page.toString(), reason);
        QCOMPARE(sources, errorPage ? QStringList({QStringLiteral("Page source saved as MHTML") + holds,
                                                   QStringLiteral("Page source saved") + holds})
                                    : QStringList({QStringLiteral("Page source saved"),
                                                   QStringLiteral("Page source saved as MHTML")}));
        // Its own evidence report names the error page too, in its row's words.
        const QString reportPath =
            m_storage->EvidenceRootDirectory() + QLatin1Char('/') + evidenceId + QStringLiteral("-Evidence-Report.pdf");
        const QString report = run(QStringLiteral("pdftotext"), {reportPath, QStringLiteral("-")}).simplified();
        QVERIFY2(report.contains(QStringLiteral("Error Page: ") + taken) == errorPage, qPrintable(report));
        if (errorPage)
            return;
        bool titled = false;
        EventModel* events = m_controller->eventModel();
        for (int i = 0; i < events->rowCount(); ++i)
            titled = titled || (events->eventAt(i)->description == QLatin1String("ScreenShot taken (PNG)") &&
                                events->eventAt(i)->pageTitle == QLatin1String("Shot"));
        QVERIFY(titled);
    }

    void capturesPictureThePageAlone_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char* kind : {"screenshot", "page source", "page shot", "autoscroll", "video download"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }

    // The first picture of each capture kind is of the page alone, while the
    // window shows its header, rail, chain of custody and busy notice: the
    // view's size in device pixels, every pixel of the page's colour (the
    // video's own box aside), in the sealed evidence.
    void capturesPictureThePageAlone()
    {
        QFETCH(QString, kind);
        const bool video = kind == QLatin1String("video download");
        // The browser program's application type.
        const int appType = std::exchange(SystemVars::GetInstance()->appType, int(Enums::AppTypes::Quorvex));
        const auto restore = qScopeGuard([appType] { SystemVars::GetInstance()->appType = appType; });
        const QRgb colour = qRgb(0x33, 0x66, 0xcc);
        QVERIFY(load(m_site.url(video ? QStringLiteral("/video.html?pause=0&colour=3366cc")
                                      : QStringLiteral("/plain?colour=3366cc&title=Plain"))));
        QVERIFY2(view()->height() < window()->contentItem()->height(), "the window shows more than the page");
        QVERIFY2(viewShows(colour), "the page shown");
        const qreal ratio = window()->effectiveDevicePixelRatio();
        const QSize viewSize = (view()->size() * ratio).toSize();
        const QJSValue prepared = recorder();
        if (kind == QLatin1String("screenshot")) {
            m_controller->screenshot(contentVariant(), viewVariant(), QVariant::fromValue(0), -1);
        } else if (kind == QLatin1String("page source")) {
            m_controller->source(contentVariant(), viewVariant(), QVariant::fromValue(0), QString());
        } else if (kind == QLatin1String("page shot")) {
            m_controller->pageshot(viewVariant(), QVariant::fromValue(0), contentVariant(), 2, false);
        } else if (kind == QLatin1String("autoscroll")) {
            m_controller->forensics()->setJustScroll(0);
            m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), prepared);
        } else {
            m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
        }
        const QString evidenceId = m_session->evidenceId();
        // The window says that it captures.
        QObject* content = window()->property("sessionContent").value<QObject*>();
        QQuickItem* notice = content ? content->findChild<QQuickItem*>(QStringLiteral("busyText")) : nullptr;
        QVERIFY(notice);
        QUORVEX_TRY_VERIFY(notice->isVisible() && !notice->property("text").toString().isEmpty());
        if (kind == QLatin1String("autoscroll")) {
            // Its first picture is taken as it is prepared; it is handed back then.
            QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QList<bool>{true}, 60000);
            QVERIFY(QMetaObject::invokeMethod(m_controller.get(), "abandonCapture"));
        } else if (video) {
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->videoEvidenceId().isEmpty(), 120000);
        }
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        m_session->setEvidenceId(QString());

        // The browser program's name of it, beside its A4 PDF.
        const QString path = evidenceFile(evidenceId, QStringLiteral("-Screenshot-A4.png"));
        QVERIFY2(!path.isEmpty(), qPrintable(evidenceFiles(evidenceId).join(QLatin1Char(' '))));
        const QImage picture = QImage(path).convertToFormat(QImage::Format_RGB32);
        // The view keeps its size as the window shows the capture.
        QCOMPARE(picture.size(), viewSize);
        // The video's box: its page's margin of 8 pixels and its 320 by 240.
        const QRect own = video ? QRectF(0, 0, 336 * ratio, 256 * ratio).toAlignedRect() : QRect();
        int wrong = 0;
        QString first;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (own.contains(x, y) || picture.pixel(x, y) == colour)
                    continue;
                if (wrong++ == 0)
                    first = QStringLiteral("%1,%2 #%3").arg(x).arg(y).arg(picture.pixel(x, y) & 0xffffff, 6, 16);
            }
        }
        QVERIFY2(wrong == 0, qPrintable(QStringLiteral("%1 pixels not of the page, first %2").arg(wrong).arg(first)));
    }

    // The source as evidence: the HTML as the page changed it after load, in
    // UTF-8, under the evidence id, with its row.
    void sourceStoresTheChangedPage()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Source"))));
        const QString before = lastCustodyId();
        m_controller->source(contentVariant(), viewVariant(), QVariant::fromValue(0), QString());
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        const QString path = evidenceFile(evidenceId, QStringLiteral("-PageSource.txt"));
        QVERIFY2(!path.isEmpty(), qPrintable(evidenceFiles(evidenceId).join(QLatin1Char(' '))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains(QStringLiteral("added after load: Grüße").toUtf8()));
        QVERIFY(descriptions(custodyAfter(before)).contains(QStringLiteral("Page source saved")));
    }

    // Every page load's source is kept by the tab, none replacing another, even
    // when the millisecond of its name is already taken.
    void browsingRecordsKeepEveryLoad()
    {
        const QString folder = m_storage->AcquisitionDirecotry() + QStringLiteral("/Pages-Source-Code");
        const QString before = lastCustodyId();
        const QStringList existing = QDir(folder).entryList(QDir::Files);
        for (int i = 0; i < 5; ++i)
            QVERIFY(load(m_site.url(QStringLiteral("/page?title=Load%1").arg(i))));
        QUORVEX_TRY_COMPARE(QDir(folder).entryList(QDir::Files).size(), existing.size() + 5);
        QStringList rows = custodyAfter(before).filter(QStringLiteral("Page source saved|"));
        QCOMPARE(rows.size(), 5);
        // Each row names its file with the file's SHA-256, as an evidence's
        // rows do; none is an evidence.
        const QStringList named = SqliteProgram::run(database(), QStringLiteral("SELECT Evidence_Filename || '|' || "
                                                                                "Evidence_Hash_SHA2_256 FROM "
                                                                                "ChainOfCustody WHERE id > %1 AND "
                                                                                "Event_Description = 'Page source "
                                                                                "saved' ORDER BY id;")
                                                                     .arg(before))
                                      .split(QLatin1Char('\n'));
        QCOMPARE(named.size(), 5);
        QSet<QString> files;
        for (const QString& row : named) {
            const QString path = row.section(QLatin1Char('|'), 0, 0);
            QVERIFY2(path.startsWith(QLatin1String("/Pages-Source-Code/")) && path.endsWith(QLatin1String(".txt")),
                     qPrintable(row));
            QFile file(m_storage->AcquisitionDirecotry() + path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(row));
            QCOMPARE(row.section(QLatin1Char('|'), 1),
                     QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex()));
            files.insert(path);
        }
        QCOMPARE(files.size(), 5);
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT count(*) FROM Evidence WHERE FilePath LIKE "
                                                               "'%Pages-Source-Code%';")),
                 QStringLiteral("0"));

        // The names of this moment and the next are taken: the record takes a free one.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        QStringList taken;
        for (int ms = 0; ms < 400; ++ms) {
            const QString name = now.addMSecs(ms).toString(QStringLiteral("yyyyMMdd-HHmmsszzz")) + ".txt";
            QFile held(folder + QLatin1Char('/') + name);
            QVERIFY(held.open(QIODevice::WriteOnly));
            held.write("held");
            taken.append(name);
        }
        QVERIFY(m_controller->savePageSource(QStringLiteral("<html>record</html>"), false, false, false));
        for (const QString& name : taken) {
            QFile held(folder + QLatin1Char('/') + name);
            QVERIFY(held.open(QIODevice::ReadOnly));
            QCOMPARE(held.readAll(), QByteArray("held"));
        }
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), existing.size() + 5 + taken.size() + 1);

        // An empty source is refused and writes nothing.
        const QString last = lastCustodyId();
        QVERIFY(!m_controller->savePageSource(QString(), false, false, false));
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), existing.size() + 5 + taken.size() + 1);
        QCOMPARE(lastCustodyId(), last);

        // A source that the file system takes only in part (a file size limit,
        // as a full disk) is refused: no cut record is left, and no row.
        const QString html = QStringLiteral("<html>%1</html>").arg(QString(6000, QLatin1Char('x')));
        bool saved = true;
        {
            TestSupport::FileSizeLimit limit(3000);
            QVERIFY(limit.isSet());
            saved = m_controller->savePageSource(html, false, false, false);
        }
        QVERIFY(!saved);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), existing.size() + 5 + taken.size() + 1);
        QCOMPARE(lastCustodyId(), last);
    }

    // A long page at zoom 1.5: the zoom goes back to 100% first, the baseline's
    // screenshot comes before four page-shot tiles as wide as the view while it
    // captures (the window's capture look lays it out a little wider).
    void pageshotResetsZoomAndTilesThePage()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Long&height=9000"))));
        view()->setZoomFactor(1.5);
        QUORVEX_TRY_COMPARE(view()->zoomFactor(), 1.5);
        TestSupport::runEventsFor(300);
        const QString before = lastCustodyId();
        g_zoomLines.clear();
        qreal capturedWidth = view()->width();
        const QMetaObject::Connection widths = connect(view(), &QQuickItem::widthChanged, this, [&] {
            if (m_controller->isScreenshot())
                capturedWidth = view()->width();
        });
        m_controller->pageshot(viewVariant(), QVariant::fromValue(0), contentVariant(), 2, false);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        disconnect(widths);
        QCOMPARE(view()->zoomFactor(), 1.0);
        // Reset, laid out again at the window's ratio, presented: then the tiles.
        const QString ratio = QString::number(window()->devicePixelRatio());
        QCOMPARE(g_zoomLines.size(), 3);
        QCOMPARE(g_zoomLines.at(0), "Capture zoom preparation: reset view 1 from 1.5 to 1; display DPR " + ratio);
        QVERIFY2(g_zoomLines.at(1).startsWith(QLatin1String("Capture zoom preparation: renderer ready; frames ")) &&
                     g_zoomLines.at(1).endsWith(" DPR " + ratio),
                 qPrintable(g_zoomLines.at(1)));
        QCOMPARE(g_zoomLines.at(2), QStringLiteral("Capture zoom preparation: complete"));
        const QStringList texts = descriptions(custodyAfter(before));
        QCOMPARE(texts.filter(QStringLiteral("PageShot taken (PNG)")).size(), 4);
        const qsizetype screenshot = texts.indexOf(QStringLiteral("ScreenShot taken (PNG)"));
        const qsizetype reset = texts.indexOf(QStringLiteral("Browser zoom reset to 100% before page capture"));
        QVERIFY2(screenshot >= 0 && reset >= 0, qPrintable(texts.join(QLatin1Char('\n'))));
        QVERIFY(screenshot < texts.indexOf(QStringLiteral("PageShot taken (PNG)")));
        QVERIFY(reset < texts.indexOf(QStringLiteral("PageShot taken (PNG)")));
        const int width = qRound(capturedWidth * window()->effectiveDevicePixelRatio());
        int tiles = 0;
        for (const QString& path : evidenceFiles(evidenceId)) {
            if (!path.endsWith(QLatin1String(".png")) || path.contains(QLatin1String("Screenshot")))
                continue;
            ++tiles;
            QCOMPARE(QImage(path).width(), width);
        }
        QCOMPARE(tiles, 4);
    }

    // A renderer crash of the view a page shot is taking: once the capture has
    // been finalised, one notice says how its finalisation ended.
    void crashDuringPageshotNoticedAfterFinalization()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Crash&height=9000"))));
        QSignalSpy notices(m_controller.get(), &Kalvent::rendererCrashMessageRequested);
        // The engine tiles in event loops of its own: the crash comes from a
        // timer once the capture's baseline is kept.
        int outcomeAtCrash = -1;
        QTimer crash;
        crash.setInterval(20);
        connect(&crash, &QTimer::timeout, this, [&] {
            if (!m_controller->isScreenshot() || !m_controller->evidence()->baseline(m_session->evidenceId()))
                return;
            crash.stop();
            emit view()->renderProcessTerminated(QQuickWebEngineView::CrashedTerminationStatus, 11);
            outcomeAtCrash = m_controller->rendererCrashOutcome();
        });
        crash.start();
        m_controller->pageshot(viewVariant(), QVariant::fromValue(0), contentVariant(), 2, false);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 120000);
        QCOMPARE(outcomeAtCrash, 2);
        QUORVEX_TRY_COMPARE(notices.count(), 1);
        // The notice tells how the finalisation of the hit capture ended (this
        // site's evidence report may be refused), never only that it was hit.
        const QStringList afterFinalization{
            QStringLiteral("The page renderer crashed. Evidence capture has ended and the data captured before the "
                           "crash was saved. The capture is incomplete. Reload the affected page to continue."),
            QStringLiteral("The page renderer crashed. Evidence finalization failed. Existing files were retained, "
                           "but the evidence package may be incomplete. Review the evidence before reloading the "
                           "affected page.")};
        QVERIFY2(afterFinalization.contains(notices.first().first().toString()),
                 qPrintable(notices.first().first().toString()));
        TestSupport::runEventsFor(200);
        QCOMPARE(notices.count(), 1);
        QCOMPARE(m_controller->rendererCrashOutcome(), 0);
    }

    // A region in logical pixels of the window is stored in device pixels: one
    // of the window equals that area of the window as it shows a capture, one
    // of the page that area of the page's screenshot; a region 0 wide stores
    // nothing.
    void regionShotInDevicePixels()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Region"))));
        const qreal ratio = window()->effectiveDevicePixelRatio();
        const auto device = [ratio](qreal x, qreal y, int w, int h) {
            return QRect(int(x * ratio), int(y * ratio), int(w * ratio), int(h * ratio));
        };
        QVERIFY2(viewShows(qRgb(0x22, 0xaa, 0x66)), "the page shown");
        const QSize viewSize = (view()->size() * ratio).toSize();
        const QPointF corner = view()->mapToScene(QPointF(0, 0));
        m_controller->screenshot(contentVariant(), viewVariant(), QVariant::fromValue(0), -1);
        const QString fullId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        const QImage full(evidenceFile(fullId, QStringLiteral(".png")));
        QCOMPARE(full.size(), viewSize);

        m_controller->manualScreenshotWeb(QVariant(), viewVariant(), int(corner.x()) + 10, int(corner.y()) + 10, 101,
                                          33);
        const QString pageId = m_session->evidenceId();
        QVERIFY(pageId != fullId);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        const QImage page(evidenceFile(pageId, QStringLiteral(".png")));
        QCOMPARE(page.size(), QSize(int(101 * ratio), int(33 * ratio)));
        const QRect onPage =
            device(int(corner.x()) + 10, int(corner.y()) + 10, 101, 33).translated(-(corner * ratio).toPoint());
        QCOMPARE(differences(page, full, onPage), QString());

        m_controller->manualScreenshot(QVariant(), 10, 10, 101, 33);
        const QString regionId = m_session->evidenceId();
        QVERIFY(regionId != pageId);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!m_controller->isBusy(), 60000);
        const QImage region(evidenceFile(regionId, QStringLiteral(".png")));
        QCOMPARE(region.size(), QSize(int(101 * ratio), int(33 * ratio)));
        m_controller->setIsScreenshot(true);
        const QImage shown = window()->grabWindow();
        m_controller->setIsScreenshot(false);
        QCOMPARE(differences(region, shown, device(10, 10, 101, 33)), QString());

        m_controller->manualScreenshot(QVariant(), 10, 10, 0, 33);
        QCOMPARE(m_session->evidenceId(), regionId);
        QVERIFY(!m_controller->isBusy());
    }

    // An autoscroll prepared but never started, then another: each gets its own
    // evidence and the second is prepared too.
    void autoscrollPreparedTwiceGetsTwoEvidences()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Scroll&height=3000"))));
        m_controller->forensics()->setJustScroll(0);
        const QJSValue first = recorder();
        m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), first);
        const QString firstId = m_session->evidenceId();
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(first), QList<bool>{true}, 60000);
        QVERIFY(m_controller->autoscrollBaselineArmed());

        // The user turns the autoscroll down; the window is given back.
        m_controller->returnToIdle();
        TestSupport::runEventsFor(5);
        const QJSValue second = recorder();
        m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), second);
        const QString secondId = m_session->evidenceId();
        QVERIFY(secondId != firstId);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(second), QList<bool>{true}, 60000);
        QVERIFY(m_controller->evidence()->baseline(secondId));
        QVERIFY(!m_controller->evidence()->baseline(firstId));

        m_controller->setAutoscrollBaselineArmed(false);
        m_controller->evidence()->retireBaseline(secondId);
        m_controller->returnToIdle();
        m_session->setEvidenceId(QString());
    }

    // A prepared autoscroll that the view does not start is handed back: its
    // baseline retired, the window idle; with nothing prepared it does nothing.
    void preparedAutoscrollHandedBack()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Back&height=3000"))));
        m_controller->forensics()->setJustScroll(0);
        const QJSValue answer = recorder();
        m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), answer);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(answer), QList<bool>{true}, 60000);
        QVERIFY(m_controller->isBusy() && m_controller->isScreenshot() && !m_controller->canNavigate());
        QVERIFY(QMetaObject::invokeMethod(m_controller.get(), "abandonCapture"));
        QVERIFY(!m_controller->autoscrollBaselineArmed());
        QVERIFY(!m_controller->evidence()->baseline(evidenceId));
        QVERIFY(m_controller->forensics()->pageShotCancelled());
        QVERIFY(idle());
        m_controller->setIsBusy(true);
        QVERIFY(QMetaObject::invokeMethod(m_controller.get(), "abandonCapture"));
        QVERIFY2(m_controller->isBusy(), "nothing prepared: nothing changes");
        m_controller->returnToIdle();
        m_session->setEvidenceId(QString());
    }

    // The page's video through yt-dlp: one "Video downloaded" row and the
    // served file, byte for byte; every request of the download (the page's
    // and the clip's) carries the agent of the page's own requests.
    void videoDownloadStoresTheServedFile()
    {
        // The browser program's application type, which names the video by its stamp alone.
        const int appType = std::exchange(SystemVars::GetInstance()->appType, int(Enums::AppTypes::Quorvex));
        const auto restore = qScopeGuard([appType] { SystemVars::GetInstance()->appType = appType; });
        const QString page = QStringLiteral("/video.html?pause=0&colour=0000ff");
        QVERIFY(load(m_site.url(page)));
        const auto agents = [this](const char* path) {
            return m_site.ask(QStringLiteral("/agents?path=") + QLatin1String(path))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        const QStringList pageAgents = agents("/video.html");
        const qsizetype clipRequests = agents("/clip.mp4").size();
        const QString agent = m_controller->requestAgent(false, m_site.url(page));
        QVERIFY(!agent.isEmpty());
        QCOMPARE(pageAgents.last(), agent);
        const QString before = lastCustodyId();
        m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
        const QString evidenceId = m_session->evidenceId();
        QCOMPARE(m_controller->videoEvidenceId(), evidenceId);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->videoEvidenceId().isEmpty(), 120000);
        QVERIFY(idle());
        const QStringList rows = custodyAfter(before);
        QCOMPARE(descriptions(rows).filter(QStringLiteral("Video downloaded")).size(), 1);
        QString video;
        for (const QString& path : evidenceFiles(evidenceId)) {
            if (path.endsWith(QLatin1String(".mp4")))
                video = path;
        }
        QVERIFY2(!video.isEmpty(), qPrintable(evidenceFiles(evidenceId).join(QLatin1Char(' '))));
        const QString clip = m_home.filePath(QStringLiteral("clip.mp4"));
        QCOMPARE(WebEngineTest::sha256sum(video), WebEngineTest::sha256sum(clip));
        const QStringList probe{QStringLiteral("-v"),
                                QStringLiteral("error"),
                                QStringLiteral("-show_entries"),
                                QStringLiteral("format=duration"),
                                QStringLiteral("-of"),
                                QStringLiteral("csv=p=0")};
        QCOMPARE(run(QStringLiteral("ffprobe"), probe + QStringList{video}),
                 run(QStringLiteral("ffprobe"), probe + QStringList{clip}));
        QVERIFY(!QFileInfo::exists(m_storage->VideoDirectory() + QStringLiteral("/url.txt")));
        // yt-dlp's side files and the status of every stage are in the
        // video's summary, and only the video and its summary stay; the video
        // is shown under its title (yt-dlp's generic extractor numbers the
        // page's videos: "clip (1)").
        const QJsonObject summary =
            QJsonDocument::fromJson(TestSupport::readBytes(video + QStringLiteral("-summary.json"))).object();
        const QJsonObject information = summary.value(QStringLiteral("File information")).toObject();
        QCOMPARE(information.value(QStringLiteral("Original File Name")).toString(), QStringLiteral("clip (1).mp4"));
        QCOMPARE(information.value(QStringLiteral("Download Timestamp")).toString(),
                 QFileInfo(video).completeBaseName());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{8}-[0-9]{9}UTC$"))
                    .match(QFileInfo(video).completeBaseName())
                    .hasMatch());
        const QJsonObject block = summary.value(QStringLiteral("YT-DLP Information")).toObject();
        QCOMPARE(block.value(QStringLiteral("Collection attempts")).toArray().size(), 6);
        QVERIFY(!block.value(QStringLiteral("Embedded flag results")).toArray().isEmpty());
        QCOMPARE(QDir(QFileInfo(video).absolutePath()).entryList(QDir::Files).size(), 2);
        const QStringList downloaded =
            agents("/video.html").mid(pageAgents.size()) + agents("/clip.mp4").mid(clipRequests);
        QVERIFY(downloaded.size() >= 2);
        QCOMPARE(QSet<QString>(downloaded.cbegin(), downloaded.cend()), QSet<QString>{agent});
    }

    // A video that yt-dlp cannot download (a page without one, a clip or a
    // page that the site answers with 404): told with yt-dlp's reason in the
    // window, the chain of custody and the errors file; no evidence is
    // sealed, and each file that its rows named goes with a row of its
    // removal; the window is idle again.
    void videoNotDownloadedIsToldAndRemoved_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no video") << "/page?title=NoVideo"
                                  << "yt-dlp: Unsupported URL: [URL redacted].";
        QTest::newRow("clip answered 404") << "/video.html?pause=0&clip=missing"
                                           << "yt-dlp: unable to download video data: HTTP Error 404: Not Found.";
        QTest::newRow("page answered 404") << "/gone.html"
                                           << "yt-dlp: Unable to download webpage: HTTP Error 404: Not Found.";
    }

    void videoNotDownloadedIsToldAndRemoved()
    {
        QFETCH(QString, page);
        QFETCH(QString, reason);
        // The engine's error page stands for an address that answers 404 without a body.
        load(m_site.url(page));
        const QString before = lastCustodyId();
        const QString errorsBefore = QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile()));
        QSignalSpy failed(m_controller.get(), &Kalvent::videoEvidenceFailed);
        m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->videoEvidenceId().isEmpty(), 120000);
        QVERIFY(idle());
        const QString note = QStringLiteral("Capture Error: the video of evidence %1 could not be downloaded: %2")
                                 .arg(evidenceId, reason);
        QCOMPARE(failed.size(), 1);
        const QString told = failed.first().first().toString();
        // Its values set apart as the window shows them.
        QVERIFY2(told.startsWith(QStringLiteral("Video evidence failed: no video was downloaded.")) &&
                     told.contains(QChar(0x2068) + QString(reason).chopped(1) + QChar(0x2069)),
                 qPrintable(told));
        const QStringList rows = custodyAfter(before);
        QCOMPARE(rows.filter(QStringLiteral("Capture Error:")),
                 QStringList{note + QLatin1Char('|') + m_site.url(page).toString() + QLatin1Char('|')});
        QVERIFY(!descriptions(rows).contains(QStringLiteral("Video downloaded")));
        QCOMPARE(QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile())),
                 errorsBefore + note + QLatin1Char('\n'));
        QCOMPARE(
            SqliteProgram::run(
                database(), QStringLiteral("SELECT count(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
            QStringLiteral("0"));
        // The page's picture, archive and source and their summaries.
        QVERIFY(removedWithRows(evidenceId, reason) >= 4);
        QCOMPARE(evidenceFiles(evidenceId), QStringList());
        QVERIFY(QDir(m_storage->EvidenceRootDirectory())
                    .entryList({evidenceId + QLatin1Char('*')}, QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
    }

    // What a yt-dlp run left in the video folder: control, partial and format
    // files are no video; an empty video fails an optional run too; each video
    // gets its own row and summary.
    void downloadedVideosTakenFromTheFolder_data()
    {
        QTest::addColumn<QStringList>("files"); // name and size
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("noVideo");
        QTest::addColumn<int>("videos");
        QTest::newRow("control and partial files only")
            << QStringList{"url.txt:30", "cks.txt:5", "20261217-100000000UTC.mp4.part:100",
                           "20261217-100000000UTC.mp4.part-Frag3:100", "20261217-100000000UTC.mp4.ytdl:3"}
            << true << false << true << 0;
        QTest::newRow("nothing on an optional run") << QStringList() << false << true << true << 0;
        QTest::newRow("an empty video on an optional run")
            << QStringList{"20261217-100000000UTC.mp4:0"} << false << false << true << 0;
        QTest::newRow("one video") << QStringList{"url.txt:30", "20261217-100000000UTC.mp4:2048"} << true << true
                                   << false << 1;
        QTest::newRow("format parts beside the merged video")
            << QStringList{"20261217-100000000UTC.f137.mp4:50", "20261217-100000000UTC.f140.m4a:50",
                           "20261217-100000000UTC.mp4:100"}
            << true << true << false << 1;
        QTest::newRow("two videos of one page")
            << QStringList{"20261217-100000000UTC.mp4:10", "20261217-100000001UTC.webm:10"} << true << true << false
            << 2;
    }

    void downloadedVideosTakenFromTheFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, required);
        QFETCH(bool, result);
        QFETCH(bool, noVideo);
        QFETCH(int, videos);
        static int run = 0;
        m_session->setEvidenceId(QStringLiteral("E-20261217-%1UTC").arg(300000000 + ++run));
        m_session->setEvidenceType(Enums::EvidenceType::Video);
        const QString folder = m_storage->VideoDirectory();
        QVERIFY(QDir().mkpath(folder));
        for (const QString& file : files) {
            QFile out(folder + QLatin1Char('/') + file.section(QLatin1Char(':'), 0, 0));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(QByteArray(file.section(QLatin1Char(':'), 1).toInt(), 'v'));
        }
        const QString before = lastCustodyId();
        bool none = !noVideo;
        QCOMPARE(m_controller->processDownloadedVideos(required, &none), result);
        QCOMPARE(none, noVideo);
        const QStringList texts = descriptions(custodyAfter(before));
        QCOMPARE(texts.count(QStringLiteral("Video downloaded")), videos);
        QCOMPARE(texts.count(QStringLiteral("Evidence summary saved (JSON)")), videos);
        if (videos > 0)
            QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/url.txt")));
        m_session->setEvidenceId(QString());
    }

    // The side files of a download go into the video's summary and are then
    // removed, a Latin-1 subtitle with its bytes as they were hashed; one that
    // cannot be embedded keeps them all.
    void downloadedVideoSideFilesFolded_data()
    {
        QTest::addColumn<QByteArray>("info");
        QTest::addColumn<bool>("folded");
        QTest::addColumn<QString>("shownAs"); // the video's display name
        QTest::newRow("valid side files")
            << QByteArray(R"({"id":"v1","title":"Clip"})") << true << QStringLiteral("Clip.mp4");
        QTest::newRow("broken info JSON: the page's title")
            << QByteArray("{\"id\"") << false << QStringLiteral("Sidecar page.mp4");
    }

    void downloadedVideoSideFilesFolded()
    {
        QFETCH(QByteArray, info);
        QFETCH(bool, folded);
        QFETCH(QString, shownAs);
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Sidecar%20page"))));
        m_controller->forensics()->setWebViews(viewVariant(), QVariant());
        static int run = 0;
        m_session->setEvidenceId(QStringLiteral("E-20261218-%1UTC").arg(300000000 + ++run));
        m_session->setEvidenceType(Enums::EvidenceType::Video);
        const QString folder = m_storage->VideoDirectory();
        QVERIFY(QDir().mkpath(folder));
        const QString stem = QStringLiteral("20261218-100000000UTC");
        const QStringList sideFiles{stem + QStringLiteral(".info.json"), stem + QStringLiteral(".yt-dlp-status.json"),
                                    stem + QStringLiteral(".description"), stem + QStringLiteral(".de.vtt")};
        // A subtitle in Latin-1: its bytes, not a decoding of them, are kept.
        const QByteArray subtitle("WEBVTT\n\n00:01.000 --> 00:02.000\nGr\xfc\xdf Gott\n");
        QVERIFY(
            TestSupport::writeBytes(folder + QLatin1Char('/') + stem + QStringLiteral(".mp4"), QByteArray(512, 'v')));
        QVERIFY(TestSupport::writeBytes(folder + QLatin1Char('/') + sideFiles.at(0), info));
        QVERIFY(TestSupport::writeBytes(folder + QLatin1Char('/') + sideFiles.at(1),
                                        R"({"Generator":"Quorvex","Attempts":[{"Stage":"video"}]})"));
        QVERIFY(TestSupport::writeBytes(folder + QLatin1Char('/') + sideFiles.at(2), "About the clip"));
        QVERIFY(TestSupport::writeBytes(folder + QLatin1Char('/') + sideFiles.at(3), subtitle));
        QVERIFY(TestSupport::writeBytes(folder + QStringLiteral("/url.txt"), "http://127.0.0.1/video.html"));
        bool none = true;
        QVERIFY(m_controller->processDownloadedVideos(true, &none));
        QVERIFY(!none);
        for (const QString& name : sideFiles)
            QCOMPARE(QFileInfo::exists(folder + QLatin1Char('/') + name), !folded);
        const QStringList summaries = TestSupport::filesBelow(folder, QStringLiteral("*-summary.json"));
        QCOMPARE(summaries.size(), 1);
        const QJsonObject summary = QJsonDocument::fromJson(TestSupport::readBytes(summaries.first())).object();
        const QJsonObject information = summary.value(QStringLiteral("File information")).toObject();
        QCOMPARE(information.value(QStringLiteral("Original File Name")).toString(), shownAs);
        QCOMPARE(information.value(QStringLiteral("Download Timestamp")).toString(), stem);
        const QJsonObject block = summary.value(QStringLiteral("YT-DLP Information")).toObject();
        QCOMPARE(block.value(QStringLiteral("Source URL")).toString(), QStringLiteral("http://127.0.0.1/video.html"));
        const QJsonArray embedded = block.value(QStringLiteral("Embedded flag results")).toArray();
        QCOMPARE(embedded.size(), 4);
        for (const QJsonValue& value : embedded) {
            const QJsonObject entry = value.toObject();
            if (entry.value(QStringLiteral("File name")).toString() != sideFiles.at(3))
                continue;
            QByteArray kept;
            QVERIFY(YtDlpArtifactMetadata::embeddedBytes(entry, &kept));
            QCOMPARE(kept, subtitle);
            QCOMPARE(entry.value(QStringLiteral("SHA2_256 HASH")).toString(),
                     QString::fromLatin1(QCryptographicHash::hash(subtitle, QCryptographicHash::Sha256).toHex()));
        }
        QCOMPARE(block.value(QStringLiteral("Collection attempts")).toArray().size(), 1);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/url.txt")));
        m_session->setEvidenceId(QString());
    }

    // Two quick stop requests: one audit record, no entry of the evidence left,
    // and the window idle again. The download runs in the controller's own
    // event loop, so the requests come from a timer started once it is active.
    void videoCancelRemovesTheEvidence()
    {
        QVERIFY(load(m_site.url(QStringLiteral("/video.html?pause=400"))));
        QSignalSpy states(m_controller.get(), &Kalvent::videoDownloadStateChanged);
        const QString before = lastCustodyId();
        int audited = -1;
        int auditedAfterRequests = -1;
        qsizetype signalled = -1;
        qsizetype signalledAfterRequests = -1;
        bool cancelling = false;
        bool secondRefused = false;
        QObject requests;
        connect(m_controller.get(), &Kalvent::videoDownloadStateChanged, &requests, [&] {
            if (!m_controller->videoDownloadActive() || audited >= 0)
                return;
            audited = auditCount(QStringLiteral("video_evidence_cancel_requested"));
            QTimer::singleShot(500, &requests, [&] {
                // A second download while this one runs is not started.
                m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
                secondRefused = m_session->evidenceId() == m_controller->videoEvidenceId();
                signalled = states.size();
                m_controller->cancelVideoDownload();
                m_controller->cancelVideoDownload();
                cancelling = m_controller->videoDownloadCancelling();
                auditedAfterRequests = auditCount(QStringLiteral("video_evidence_cancel_requested"));
                signalledAfterRequests = states.size();
            });
        });
        m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
        const QString evidenceId = m_session->evidenceId();
        QCOMPARE(m_controller->videoEvidenceId(), evidenceId);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->videoEvidenceId().isEmpty(), 120000);
        QVERIFY2(signalled >= 0, "the download was never seen running");
        QVERIFY(secondRefused);
        QVERIFY(cancelling);
        QCOMPARE(auditedAfterRequests, audited + 1);
        QCOMPARE(signalledAfterRequests, signalled + 1);
        QCOMPARE(auditCount(QStringLiteral("video_evidence_cancel_requested")), audited + 1);
        QVERIFY(!m_controller->videoDownloadActive() && !m_controller->videoDownloadCancelling());
        QVERIFY(idle());
        QCOMPARE(evidenceFiles(evidenceId), QStringList());
        QVERIFY(QDir(m_storage->EvidenceRootDirectory())
                    .entryList({evidenceId + QLatin1Char('*')}, QDir::AllEntries | QDir::NoDotAndDotDot)
                    .isEmpty());
        QVERIFY(m_session->evidenceId().isEmpty());
        QVERIFY(!descriptions(custodyAfter(before)).contains(QStringLiteral("Video downloaded")));
        QCOMPARE(
            SqliteProgram::run(
                database(), QStringLiteral("SELECT count(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
            QStringLiteral("0"));
        // The person's cancel is no failure; the files its rows named (the
        // page's picture and summary) went, each with its row.
        QCOMPARE(descriptions(custodyAfter(before)).filter(QStringLiteral("Capture Error:")), QStringList());
        QVERIFY(removedWithRows(evidenceId, QStringLiteral("User Cancellation: The user manually stopped the evidence "
                                                           "collection process.")) >= 2);
    }

    // An end of session asked while the video downloads waits for the clean-up.
    void videoEndOfSessionFollowsTheCleanup()
    {
        if (!endsSession("video"))
            QSKIP("Ends the session: run alone with CAPTURE_TEST_SESSION_END=video");
        const MessageCapture messages;
        QVERIFY(load(m_site.url(QStringLiteral("/video.html?pause=400"))));
        const QString before = lastCustodyId();
        bool asked = false;
        bool closingAtOnce = true;
        bool cancelling = false;
        QObject requests;
        connect(m_controller.get(), &Kalvent::videoDownloadStateChanged, &requests, [&] {
            if (!m_controller->videoDownloadActive() || asked)
                return;
            asked = true;
            QTimer::singleShot(500, &requests, [&] {
                m_controller->endSession(0);
                closingAtOnce = m_controller->isClosing();
                cancelling = m_controller->videoDownloadCancelling();
            });
        });
        m_controller->downloadVideo(contentVariant(), viewVariant(), QVariant::fromValue(0));
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), 120000);
        QVERIFY2(asked, "the download was never seen running");
        QVERIFY(!closingAtOnce);
        QVERIFY(cancelling);
        QVERIFY(m_controller->videoEvidenceId().isEmpty());
        QCOMPARE(evidenceFiles(evidenceId), QStringList());
        QVERIFY(descriptions(custodyAfter(before))
                    .contains(QStringLiteral(
                        "User-Initiated Termination: The user manually ended the acquisition process.")));
        // The download that the end cut off is told as a capture that could
        // not be stored, with the page's address; its recorded files went,
        // each with its row.
        const QString cut = QStringLiteral("the session ended before the whole file arrived.");
        QCOMPARE(
            custodyAfter(before).filter(QStringLiteral("Capture Error:")),
            QStringList{QStringLiteral("Capture Error: the video of evidence %1 could not be saved: %2|%3|")
                            .arg(evidenceId, cut, m_site.url(QStringLiteral("/video.html?pause=400")).toString())});
        QVERIFY(removedWithRows(evidenceId, cut) >= 2);
        // All of it before the session's close, after which nothing comes.
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(descriptions(custodyAfter(before)).constLast(),
                                         QStringLiteral("Session Closed"), 60000);
        QVERIFY(messages.lines().filter(QStringLiteral("Event not recorded")).isEmpty());
    }

    // The removal of a cancelled evidence touches only that evidence's entries
    // and never a linked path.
    void videoCleanupRemovesOnlyItsEvidence_data()
    {
        QTest::addColumn<QString>("evidenceId");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("left");
        QTest::newRow("its folder and files") << "E-20261217-100000000UTC" << false << true
                                              << QStringList{"E-20261217-100000000UTCX", "E-20261217-100000001UTC"};
        QTest::newRow("an id of another form")
            << "E-2026" << false << false
            << QStringList{"E-20261217-100000000UTC", "E-20261217-100000000UTC-Video.mp4", "E-20261217-100000000UTC.7z",
                           "E-20261217-100000000UTCX", "E-20261217-100000001UTC"};
        QTest::newRow("a link named after it")
            << "E-20261217-100000000UTC" << true << false
            << QStringList{"E-20261217-100000000UTC-link", "E-20261217-100000000UTCX", "E-20261217-100000001UTC"};
    }

    void videoCleanupRemovesOnlyItsEvidence()
    {
        QFETCH(QString, evidenceId);
        QFETCH(bool, link);
        QFETCH(bool, result);
        QFETCH(QStringList, left);
        QTemporaryDir root;
        QTemporaryDir outside;
        QDir folder(root.path());
        QVERIFY(folder.mkpath(QStringLiteral("E-20261217-100000000UTC/video")));
        for (const QString& name :
             {QStringLiteral("E-20261217-100000000UTC/video/a.mp4"),
              QStringLiteral("E-20261217-100000000UTC-Video.mp4"), QStringLiteral("E-20261217-100000000UTC.7z"),
              QStringLiteral("E-20261217-100000000UTCX"), QStringLiteral("E-20261217-100000001UTC")}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile kept(QDir(outside.path()).filePath(QStringLiteral("kept")));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        if (link)
            QVERIFY(QFile::link(outside.path(), folder.filePath(QStringLiteral("E-20261217-100000000UTC-link"))));
        QCOMPARE(VideoEvidenceCleanup::removeFiles(root.path(), evidenceId), result);
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name), left);
        QVERIFY(QFileInfo::exists(kept.fileName()));
    }

    // A file that another thread deletes while the folder is cleaned (the web
    // engine's partial file of a cancelled download) counts as removed.
    void cleanupTakesAFileAlreadyGoneAsRemoved()
    {
        QTemporaryDir root;
        const QString partial = QDir(root.path()).filePath(QStringLiteral("E-20261217-100000000UTC.bin.download"));
        QFile file(partial);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        const QFileInfo listed(partial);
        QVERIFY(QFile::remove(partial));
        QVERIFY(VideoEvidenceCleanup::removeTree(listed));
    }

    // The application HAR counts as available only as a non-empty file inside
    // the acquisition folder, also when reached through a link.
    void applicationHarAvailability_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("available");
        QTest::newRow("a file with content") << "file" << true;
        QTest::newRow("an empty file") << "empty" << false;
        QTest::newRow("a link to a file inside") << "link-inside" << true;
        QTest::newRow("a link to a file outside") << "link-outside" << false;
        QTest::newRow("a link to a sibling acquisition") << "link-sibling" << false;
        QTest::newRow("no file") << "none" << false;
    }

    void applicationHarAvailability()
    {
        QFETCH(QString, form);
        QFETCH(bool, available);
        const QString har = m_controller->applicationNetworkHarPath();
        QCOMPARE(har, m_storage->AcquisitionDirecotry() + QStringLiteral("/Artifacts-Network/Application-HAR/") +
                          m_session->acquisitionId() + QStringLiteral(".har"));
        QVERIFY(QDir().mkpath(QFileInfo(har).path()));
        QFile::remove(har);
        const auto write = [](const QString& path, const QByteArray& bytes) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        const QString folder = m_storage->AcquisitionDirecotry();
        if (form == QLatin1String("file"))
            QVERIFY(write(har, "{}"));
        else if (form == QLatin1String("empty"))
            QVERIFY(write(har, QByteArray()));
        else if (form == QLatin1String("link-inside"))
            QVERIFY(write(folder + QStringLiteral("/inside.har"), "{}") &&
                    QFile::link(folder + QStringLiteral("/inside.har"), har));
        else if (form == QLatin1String("link-outside"))
            QVERIFY(write(m_home.filePath(QStringLiteral("outside.har")), "{}") &&
                    QFile::link(m_home.filePath(QStringLiteral("outside.har")), har));
        else if (form == QLatin1String("link-sibling"))
            QVERIFY(write(folder + QStringLiteral("0/sibling.har"), "{}") &&
                    QFile::link(folder + QStringLiteral("0/sibling.har"), har));
        QCOMPARE(m_controller->applicationNetworkHarAvailable(), available);
        QFile::remove(har);
    }

    // The diagnostic codes of a social snapshot: each non-empty text once.
    void socialDiagnosticCodes()
    {
        const QJsonArray diagnostics =
            QJsonDocument::fromJson(R"([{"code":"a"},{"code":""},{"code":"a"},{"other":"x"},{"code":"b"},
                                        "c",{"code":7}])")
                .array();
        QCOMPARE(SocialCollectionDiagnostics::codes(diagnostics), (QStringList{"a", "b"}));
    }

    // The warning about uncollected social metadata is written once, on a line
    // of its own, and only when some evidence failed; a failed write is retried.
    void socialWarningWrittenOnce()
    {
        const QString file = m_home.filePath(QStringLiteral("social-warning.txt"));
        const QString text = QStringLiteral("Evidence: %1");
        SocialCollectionDiagnostics diagnostics;
        QVERIFY(diagnostics.appendDebugWarning(true, file, text));
        QVERIFY(!QFileInfo::exists(file));
        diagnostics.failed(QStringLiteral("E-1"));
        diagnostics.failed(QStringLiteral("E-2"));
        diagnostics.failed(QStringLiteral("E-1"));
        QVERIFY(diagnostics.appendDebugWarning(false, file, text));
        QVERIFY(!QFileInfo::exists(file));
        QVERIFY(!diagnostics.appendDebugWarning(true, m_home.filePath(QStringLiteral("missing/warning.txt")), text));
        QFile existing(file);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("log line");
        existing.close();
        QVERIFY(diagnostics.appendDebugWarning(true, file, text));
        QVERIFY(diagnostics.appendDebugWarning(true, file, text));
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("log line\nEvidence: E-1, E-2\n"));
    }

    // The engine's image 100 finds less free space than three times the
    // acquisition folder: the prompt, Escape, the cancelled evidence, and the
    // end of the session with the low-disk reason once the engine finalises.
    // A screenshot whose picture is recorded when its session ends, before its
    // seal begins, is told as a capture that could not be stored because the
    // session ended: before the end's row and in the errors file, listed as no
    // evidence and never sealed; the files it recorded stay with their rows.
    void screenshotCutBySessionEnd()
    {
        if (!endsSession("cut"))
            QSKIP("Ends the session: run alone with CAPTURE_TEST_SESSION_END=cut");
        const QString page = m_site.url(QStringLiteral("/page?title=Cut")).toString();
        QVERIFY(load(QUrl(page)));
        const QString before = lastCustodyId();
        // The end comes as a close of the window would, once the picture is recorded.
        QObject ending;
        bool asked = false;
        connect(m_controller->eventModel(), &QAbstractItemModel::rowsInserted, &ending,
                [&](const QModelIndex&, int first, int last) {
                    for (int row = first; row <= last && !asked; ++row) {
                        const Event* event = m_controller->eventModel()->eventAt(row);
                        if (event && event->description == QLatin1String("ScreenShot taken (PNG)")) {
                            asked = true;
                            QTimer::singleShot(0, &ending, [this] { m_controller->endSession(0); });
                        }
                    }
                });
        m_controller->screenshot(contentVariant(), viewVariant(), QVariant::fromValue(0), -1);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), 60000);
        QVERIFY(asked);
        const QString told = QString::fromLatin1(CustodyText::CaptureNotSaved)
                                 .arg(QLatin1String(CustodyText::ScreenshotCapture), evidenceId,
                                      QLatin1String(StoredReason::CaptureCutBySessionEnd) + QLatin1Char('.'));
        const QStringList rows = descriptions(custodyAfter(before));
        QCOMPARE(rows.filter(QStringLiteral("Capture Error:")), QStringList{told});
        QVERIFY2(rows.indexOf(told) <
                     rows.indexOf(QStringLiteral("User-Initiated Termination: The user manually ended the "
                                                 "acquisition process.")),
                 qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(!rows.contains(QStringLiteral("Evidence package saved")));
        QVERIFY(TestSupport::readBytes(m_storage->AcquisitionErrorsFile()).split('\n').contains(told.toUtf8()));
        QCOMPARE(SqliteProgram::run(database(), QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = "
                                                               "'%1';")
                                                    .arg(evidenceId)),
                 QStringLiteral("0"));
        QVERIFY(!QFileInfo::exists(SealedEvidence::packagePath(m_storage->EvidenceRootDirectory(), evidenceId)));
        QVERIFY(!evidenceFile(evidenceId, QStringLiteral(".png")).isEmpty());
    }

    // The session's end while a long capture of the engine runs (a page
    // shot's tiles, an autoscroll's bands), once its first image is recorded:
    // the capture is told as cut off before the session's end row; what the
    // engine still hands back is neither sealed nor recorded, so the chain of
    // custody ends with the session's close and nothing reaches it after; an
    // autoscroll stops at its next step instead of running the page to its
    // end (and then sealing it after the close).
    void longCaptureCutBySessionEnd_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what"); // as the capture's error names it
        QTest::newRow("pageshot") << "pageshot" << QString::fromLatin1(CustodyText::PageshotCapture);
        QTest::newRow("autoscroll") << "autoscroll" << QString::fromLatin1(CustodyText::AutoscrollCapture);
    }

    void longCaptureCutBySessionEnd()
    {
        QFETCH(QString, kind);
        QFETCH(QString, what);
        if (!endsSession(("long:" + kind.toLatin1()).constData()))
            QSKIP("Ends the session: run alone with CAPTURE_TEST_SESSION_END=long:<kind>");
        const MessageCapture messages;
        // Ten tiles or bands and more.
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Long&height=36000"))));
        const QString before = lastCustodyId();
        QObject ending;
        bool asked = false;
        int imagesAtEnd = -1;
        connect(m_controller->eventModel(), &QAbstractItemModel::rowsInserted, &ending,
                [&](const QModelIndex&, int first, int last) {
                    for (int row = first; row <= last && !asked; ++row) {
                        const Event* event = m_controller->eventModel()->eventAt(row);
                        if (!event || event->description != QLatin1String("PageShot taken (PNG)"))
                            continue;
                        asked = true;
                        QTimer::singleShot(0, &ending, [&] {
                            imagesAtEnd = m_controller->forensics()->imagesTaken();
                            m_controller->endSession(0);
                        });
                    }
                });
        g_captureTraces.clear();
        const auto handedBack = [] {
            return !g_captureTraces.filter(QStringLiteral("stage native-finalize ")).isEmpty();
        };
        if (kind == QLatin1String("pageshot")) {
            m_controller->pageshot(viewVariant(), QVariant::fromValue(0), contentVariant(), 2, false);
        } else {
            const QJSValue prepared = recorder();
            m_controller->forensics()->setAutoScrollParameters(true, false, false, false, false, 0);
            m_controller->forensics()->setJustScroll(0);
            m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), prepared);
            QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QList<bool>{true}, 60000);
            m_controller->forensics()->fullPageshot(viewVariant(), QVariant::fromValue(0), contentVariant());
        }
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), 120000);
        // The engine is done with the page: the page shot has scrolled the
        // view back to the top, the autoscroll has handed its capture back.
        if (kind == QLatin1String("pageshot"))
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(view()->scrollPosition().y() == 0, 120000);
        else
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(handedBack(), 120000);
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(descriptions(custodyAfter(before)).constLast(),
                                         QStringLiteral("Session Closed"), 60000);
        if (kind == QLatin1String("autoscroll"))
            QVERIFY2(m_controller->forensics()->imagesTaken() <= imagesAtEnd + 1,
                     qPrintable(QStringLiteral("%1 bands at the end, %2 at the hand-back")
                                    .arg(imagesAtEnd)
                                    .arg(m_controller->forensics()->imagesTaken())));
        const QStringList rows = descriptions(custodyAfter(before));
        const QString told =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(what, evidenceId, QLatin1String(StoredReason::CaptureCutBySessionEnd) + QLatin1Char('.'));
        QCOMPARE(rows.filter(QStringLiteral("Capture Error:")), QStringList{told});
        QVERIFY2(rows.indexOf(told) < rows.indexOf(QStringLiteral("User-Initiated Termination: The user manually "
                                                                  "ended the acquisition process.")),
                 qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(!rows.contains(QStringLiteral("Evidence package saved")));
        for (const char* unrecorded : {"Event not recorded", "could not be persisted"})
            QVERIFY2(messages.lines().filter(QLatin1String(unrecorded)).isEmpty(),
                     qPrintable(messages.lines().filter(QLatin1String(unrecorded)).join(QLatin1Char('\n'))));
    }

    void diskSpacePromptEndsTheSession()
    {
        if (!endsSession("disk"))
            QSKIP("Ends the session: run alone with CAPTURE_TEST_SESSION_END=disk");
        if (m_mount.isEmpty())
            QSKIP("No tmpfs can be mounted here");
        QVERIFY(load(m_site.url(QStringLiteral("/page?title=Disk"))));
        // The folder grows to a third of the volume's free space and more.
        QFile filler(m_storage->AcquisitionDirecotry() + QStringLiteral("/filler.bin"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        QVERIFY(filler.write(QByteArray(40 * 1024 * 1024, 'x')) > 0);
        filler.close();

        const QJSValue prepared = recorder();
        m_controller->prepareAutoscrollCapture(viewVariant(), QVariant::fromValue(0), contentVariant(), prepared);
        const QString evidenceId = m_session->evidenceId();
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(results(prepared), QList<bool>{true}, 60000);
        m_controller->forensics()->setAutoScrollParameters(true, false, false, false, false, 0);

        bool prompted = false;
        QTimer escape;
        connect(&escape, &QTimer::timeout, this, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                prompted = qobject_cast<QMessageBox*>(box) != nullptr;
                QTest::keyClick(box, Qt::Key_Escape);
            }
        });
        escape.start(200);
        const QString before = lastCustodyId();
        QImage tile(200, 100, QImage::Format_ARGB32);
        tile.fill(Qt::darkCyan);
        Kalvent::addScreenshotCallback(tile, Enums::EvidenceType::Pageshot, 100, false, m_controller.get());
        escape.stop();
        QVERIFY(prompted);
        QCOMPARE(auditCount(QStringLiteral("capture_disk_space_prompt")), 1);
        QVERIFY(m_controller->forensics()->pageShotCancelled());
        QCOMPARE(m_controller->forensics()->endStatus(), Forensics::LackOfSpace);
        QVERIFY(descriptions(custodyAfter(before))
                    .contains(QStringLiteral("Evidence cancelled - Error not enough "
                                             "Disk Space")));
        QCOMPARE(m_session->evidenceId(), evidenceId);

        m_controller->forensics()->sendFinalizeCallback(QString());
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), 30000);
        QVERIFY(descriptions(custodyAfter(before))
                    .contains(QStringLiteral("Acquisition closed by user after a low disk space warning.")));
    }
};

int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    TestKalventCapture test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_capture.moc"

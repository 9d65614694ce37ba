// Captures of a document that the engine shows in its viewer (a PDF), with the
// controller's real window and view under an X server, the application HAR and
// the traffic store on, against a loopback site that logs every request it
// receives: the archive of the page is the document the site served, no
// request leaves the acquisition unrecorded, and the capture ends as fast as
// one of a page. A page's archive still comes as the profile's save-page
// download.

#include "browser/controller/Kalvent.h"
#include "browser/network/WebUrlRequestInterceptor.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/core/firebird/FirebirdTestSupport.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackSite.h"
#include "tests/support/QuickViewLoad.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/SqliteProgram.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A capture of a page ends within about a second; the wait for an archive
// that never comes is 30 s.
constexpr qint64 CaptureBoundMs = 10000;

} // namespace

// Drives a real controller through captures of a PDF and of a page, then checks the outcome from
// outside: the site's request log, the custody table, the sealed folder, the HAR file and the
// traffic store. initTestCase builds one session that all slots share, so the request log grows
// from row to row. QTest runs the slots in the order of their declaration, and
// everyRequestRecorded has to stay last: it compares the whole log with the records and destroys
// the controller and the interceptor to do so.
class TestKalventViewerDocument : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    LoopbackSite m_site;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    std::unique_ptr<WebUrlRequestInterceptor> m_interceptor;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    // Declared last and therefore destroyed first, before the route, interceptor, configuration,
    // storage and session that its constructor receives, two of them as raw pointers.
    std::unique_ptr<Kalvent> m_controller;

    // The site script writes one JSON object per line here; siteRequests() reads it back.
    QString requestLog() const { return m_home.filePath(QStringLiteral("requests.jsonl")); }
    QString servedDocument() const { return m_home.filePath(QStringLiteral("served.pdf")); }
    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(window()); }
    // The cast makes the variant hold a plain QObject*, not a pointer of the derived type.
    QVariant viewVariant() const { return QVariant::fromValue(static_cast<QObject*>(view())); }
    QVariant contentVariant() const { return QVariant::fromValue(static_cast<QObject*>(window()->contentItem())); }
    // All three must hold: one flag alone can already be clear while another part of the capture
    // still runs.
    bool idle() const
    {
        return !m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate();
    }

    // "METHOD path" of every request the site received, in order, but the
    // site's robots file and sitemap: the evidence pipeline fetches these
    // itself and keeps them as files of the first evidence of the site.
    QStringList siteRequests() const
    {
        QStringList requests;
        QFile file(requestLog());
        // A log that cannot be opened counts as no requests, so the callers' contains() checks
        // fail on it.
        if (!file.open(QIODevice::ReadOnly))
            return requests;
        // The piece after the last line break is empty and parses to an empty object, which the
        // isEmpty() test below drops. A line with method GET and path /page becomes "GET /page".
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QJsonObject entry = QJsonDocument::fromJson(line).object();
            const QString path = entry.value(QStringLiteral("path")).toString();
            if (!entry.isEmpty() && path != QLatin1String("/robots.txt") && path != QLatin1String("/sitemap.xml"))
                requests.append(entry.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                                entry.value(QStringLiteral("path")).toString());
        }
        return requests;
    }
    // Custody rows newer than the given id, oldest first, each as "description|url|file name". The
    // id goes into the SQL as text and is meant to come from lastCustodyId().
    QStringList custodyAfter(const QString& firstId) const
    {
        // In SQL a NULL operand makes the whole concatenation NULL, so without ifnull a row that
        // lacks a URL or a file would lose its description too.
        const QString rows = SqliteProgram::run(
            m_storage->AcquisitionDbFile(),
            QStringLiteral("SELECT Event_Description || '|' || ifnull(URL,'') || '|' || ifnull(Evidence_Filename,'') "
                           "FROM ChainOfCustody WHERE id > %1 ORDER BY id;")
                .arg(firstId));
        // Splitting an empty string would give a list with one empty row instead of no rows.
        return rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('\n'));
    }
    // max(id) of an empty table is NULL; the 0 in its place makes custodyAfter() return every row.
    QString lastCustodyId() const
    {
        return SqliteProgram::run(m_storage->AcquisitionDbFile(),
                                  QStringLiteral("SELECT ifnull(max(id),0) FROM ChainOfCustody;"));
    }
    // The files of the sealed evidence's folder, unpacked into the test's home.
    QString sealedFolder(const QString& evidenceId) const
    {
        return SealedEvidence::unpackOrWarn(m_storage->EvidenceRootDirectory(), evidenceId,
                                            m_home.filePath(QStringLiteral("sealed")));
    }
    // What follows the evidence id in the file names, subfolders included: for the id "E-1",
    // "E-1-PageSource-Document.pdf" gives "-PageSource-Document.pdf". Files with another prefix
    // are left out.
    static QStringList endings(const QString& folder, const QString& evidenceId)
    {
        QStringList names;
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = QFileInfo(it.next()).fileName();
            if (name.startsWith(evidenceId))
                names.append(name.mid(evidenceId.size()));
        }
        names.sort();
        return names;
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    // The order follows the dependencies: the storage needs the session and an existing data
    // folder, the interceptor needs the configuration and the storage's HAR path, and the
    // controller takes them all.
    void initTestCase()
    {
        QVERIFY(KalventTest::prepareHome(
            m_home.path(), "{\"configuration\":{\"general\":{},\"browser.general\":{\"defaultagent\":\"Agent/1\"}}}"));
        QVERIFY(m_site.start(QStringLiteral("capture/viewer-site.py"), {requestLog(), servedDocument()}));
        const QString data = m_home.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(data));
        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), data, true);
        SessionEnvironment environment;
        // Each option is set together with its name in the set of present variables; the check of
        // applicationNetworkHar() below confirms that the configuration took the first one over.
        environment.doApplicationNetworkHar = true;
        environment.present.insert(QLatin1String(SessionVariables::DoApplicationNetworkHar));
        environment.doRequestResponse = true;
        environment.present.insert(QLatin1String(SessionVariables::DoRequestResponse));
        m_config = std::make_shared<Configuration>(environment);
        QVERIFY(m_config->applicationNetworkHar());
        m_interceptor = std::make_unique<WebUrlRequestInterceptor>(m_config.get());
        // The HAR capture starts before the controller exists, because everyRequestRecorded
        // compares it with the site's log from the very first request.
        QVERIFY(m_interceptor->startHarCapture(m_storage->ArtifactsNetworkApplicationHarFile(), QStringLiteral("1")));
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp,
                                                 m_interceptor.get(), WebEngineGlobalSettings::DnsMode{}, nullptr);
        m_controller->newSession(false);
        QVERIFY(view());
        QVERIFY(KalventTest::showAttachedWindow(window(), view()));
        view()->forceActiveFocus();
    }

    // After a complete run everyRequestRecorded has already reset both pointers and a second reset
    // does nothing; after an early failure the work is done here. The controller goes before the
    // interceptor whose raw pointer it was given.
    void cleanupTestCase()
    {
        m_controller.reset();
        m_interceptor.reset();
        m_site.stop();
    }

    // A screenshot or a page source of the document keeps the bytes the site
    // served as its archive, asks the site for nothing, and ends in seconds;
    // a page's archive is its MHTML.
    void captureArchivesTheShownDocument_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("screenshot");
        QTest::addColumn<QString>("archive");
        QTest::addColumn<QString>("event");
        QTest::newRow("screenshot of a PDF") << "/report.pdf" << true << "-PageSource-Document.pdf"
                                             << "Page source saved as the served document";
        QTest::newRow("source of a PDF") << "/report.pdf" << false << "-PageSource-Document.pdf"
                                         << "Page source saved as the served document";
        // The contrast to the PDF rows: its archive does not end in .pdf, so the comparison with
        // the served bytes is skipped.
        QTest::newRow("screenshot of a page") << "/page" << true << "-PageSource-MHTML.mhtml"
                                              << "Page source saved as MHTML";
    }

    void captureArchivesTheShownDocument()
    {
        QFETCH(QString, path);
        QFETCH(bool, screenshot);
        QFETCH(QString, archive);
        QFETCH(QString, event);
        const QUrl url = m_site.url(path);
        QVERIFY(QuickViewTest::loadAndWait(view(), url, 300));
        // Taken after the load and before the capture, so that any later difference comes from the
        // capture. The log still holds the requests of earlier rows, hence contains() and no
        // comparison with a fixed list.
        const QStringList loaded = siteRequests();
        QVERIFY(loaded.contains(QStringLiteral("GET ") + path));

        // Marks the end of the custody table, so that the rows of earlier captures with the same
        // event and URL are not counted below.
        const QString before = lastCustodyId();
        QElapsedTimer clock;
        clock.start();
        if (screenshot)
            m_controller->screenshot(contentVariant(), viewVariant(), QVariant::fromValue(0), -1);
        else
            m_controller->source(contentVariant(), viewVariant(), QVariant::fromValue(0), QString());
        // Read before the wait: the session must have its evidence id as soon as the capture call
        // returns.
        const QString evidenceId = m_session->evidenceId();
        QVERIFY(evidenceId.startsWith(QLatin1String("E-")));
        // The limit is far above CaptureBoundMs on purpose: a capture that takes 30 s still
        // becomes idle here and then fails below with its measured time, not with a bare timeout.
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(elapsed < CaptureBoundMs, qPrintable(QString::number(elapsed)));
        // Order and number count as well, so a second GET of the same document would show.
        QCOMPARE(siteRequests().join(QLatin1Char(',')), loaded.join(QLatin1Char(',')));

        const QString folder = sealedFolder(evidenceId);
        QVERIFY(!folder.isEmpty());
        const QStringList files = endings(folder, evidenceId);
        QVERIFY2(files.contains(archive), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY(files.contains(archive + QStringLiteral("-summary.json")));
        const QStringList rows = custodyAfter(before);
        // The closing bar ends the URL, so a row for a longer URL that begins the same way does
        // not match.
        const QString row = event + QLatin1Char('|') + url.toString() + QLatin1Char('|');
        QVERIFY2(rows.filter(row).size() == 1, qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(rows.filter(row).first().endsWith(evidenceId + archive));
        if (archive.endsWith(QLatin1String(".pdf"))) {
            // The pattern has to match the whole name, so the "-summary.json" file beside the
            // archive is not picked up.
            QDirIterator it(folder, {QStringLiteral("*") + archive}, QDir::Files, QDirIterator::Subdirectories);
            QVERIFY(it.hasNext());
            QCOMPARE(fileBytes(it.next()), fileBytes(servedDocument()));
        }
    }

    // Each request the site received is in the HAR file and in the traffic
    // store, once.
    void everyRequestRecorded()
    {
        const QStringList requests = siteRequests();
        // Keeps the comparisons below from passing with empty lists on both sides.
        QVERIFY(requests.contains(QStringLiteral("GET /report.pdf")));
        const HarRecorder::FinalizeResult har = m_interceptor->finalizeHarCapture();
        QVERIFY2(har.success, qPrintable(har.error));
        QFile file(har.outputPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList entries;
        for (const QJsonValue& entry :
             QJsonDocument::fromJson(file.readAll()).object().value("log").toObject().value("entries").toArray()) {
            const QJsonObject request = entry.toObject().value(QStringLiteral("request")).toObject();
            // The HAR has full URLs and the log only paths, so the URL is cut down to its path.
            // These entries are not filtered: a robots or sitemap fetch in the HAR would make the
            // lists differ.
            entries.append(request.value(QStringLiteral("method")).toString() + QLatin1Char(' ') +
                           QUrl(request.value(QStringLiteral("url")).toString()).path());
        }
        // Requests may be recorded in another order than they arrived. Sorting removes that
        // difference but keeps duplicates, so a request recorded twice still fails.
        QStringList sorted = requests;
        sorted.sort();
        entries.sort();
        QCOMPARE(entries.join(QLatin1Char(',')), sorted.join(QLatin1Char(',')));

        // The traffic file is read once the session has let it go.
        const QFileInfo database(m_storage->AcquisitionDbFile());
        // The traffic store lies beside the acquisition database under the same base name:
        // "case.db" leads to "case.FDB".
        const QString traffic = database.dir().filePath(database.completeBaseName() + QStringLiteral(".FDB"));
        m_controller.reset();
        m_interceptor.reset();
        // No event loop runs inside a test slot, so objects waiting for deleteLater() are deleted
        // here by hand before the file is opened.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QStringList rows;
        const QString output = FirebirdTestSupport::runIsql(
            QStringLiteral("SET HEADING OFF;\nSELECT CAST(\"Request_Request_Method\" || ' ' || \"Request_Url\" AS "
                           "VARCHAR(2000)) FROM \"RequestResponse\";\n"),
            traffic);
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(m_site.port());
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                rows.append(line.trimmed().replace(origin, QString()));
        }
        rows.sort();
        QCOMPARE(rows.join(QLatin1Char(',')), sorted.join(QLatin1Char(',')));
    }
};

// The engine is prepared before the application object exists, and the extension is installed
// after it. The layer is shut down while the application is still alive; the test object is alive
// then too, so its slots must have released the controller by that point.
int main(int argc, char* argv[])
{
    WebEngineTest::prepareEngine();
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    TestKalventViewerDocument test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_viewer_document.moc"

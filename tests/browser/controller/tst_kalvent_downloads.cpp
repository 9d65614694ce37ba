// The session's web profiles and the downloads of its pages, with the
// controller's real window and views under an X server on a loopback HTTPS
// site that logs every request's headers: the user agent each profile sends,
// the TLS certificate timeline of the main profile, standalone downloads (kept
// and read from their sealed evidence packages, abandoned, cut off), the files
// a waiting capture downloads, a download that no capture expects, downloads
// whose file the system does not take (a folder that takes none, a full file
// system), and, with DOWNLOAD_TEST_SECURE set, the encrypted evidence of a
// secure-download session.

#include "browser/controller/Kalvent.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/startup/Configuration.h"
#include "browser/webengine/WebEngineLayer.h"
#include "browser/webengine/WebEngineViewExtension.h"
#include "core/db/AcquisitionDatabase.h"
#include "core/library/SessionVariables.h"
#include "core/objects/Proxy.h"
#include "core/records/Acquisition.h"
#include "core/records/Event.h"
#include "core/records/Evidence.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/RecordTexts.h"
#include "core/records/SessionEnvironment.h"
#include "core/records/SessionInfo.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/services/ServiceSettings.h"
#include "core/util/StoredReasons.h"
#include "tests/browser/KalventTestSession.h"
#include "tests/support/CapturePace.h"
#include "tests/support/CustodyRows.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FullFileSystem.h"
#include "tests/support/QuickViewLoad.h"
#include "tests/support/RefusingFolder.h"
#include "tests/support/SealedEvidence.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WebEngineTestSupport.h"

#include <QtWebEngineQuick/private/qquickwebengineview_p.h>
#include <QtWebEngineQuick/qquickwebengineprofile.h>

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QProcess>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWebEngineLoadingInfo>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <unistd.h>

namespace {

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;
// Sees every message of the interface thread, while a test sets it.
std::function<void(const QString&)> g_messageWatch;
// The sealing's lines of the site files it asked for (any thread).
QMutex g_domainArtifactsLock;
QStringList g_domainArtifacts;

QStringList domainArtifactLines()
{
    const QMutexLocker locker(&g_domainArtifactsLock);
    return g_domainArtifacts;
}

void downloadTestMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings.append(message);
    if (message.startsWith(QLatin1String("Domain artifact "))) {
        const QMutexLocker locker(&g_domainArtifactsLock);
        g_domainArtifacts.append(message);
    }
    if (g_messageWatch && QThread::currentThread() == qApp->thread())
        g_messageWatch(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

bool secureSession()
{
    return qEnvironmentVariableIsSet("DOWNLOAD_TEST_SECURE");
}

QString runProgram(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The files of /dev/shm that this user's processes made: those of the
// processes under test, not those of other users (which a search cannot read).
QStringList ownSharedMemoryFiles()
{
    QStringList files;
    QDirIterator walk(QStringLiteral("/dev/shm"), QDir::Files | QDir::Hidden | QDir::System,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (walk.fileInfo().ownerId() == ::geteuid())
            files.append(path);
    }
    return files;
}

QByteArray programBytes(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return process.readAllStandardOutput();
}

// The body the fixture sends for an attachment of that name and size.
QByteArray attachmentBytes(const QString& name, int size)
{
    const QByteArray head = "quorvex attachment marker " + name.toUtf8() + '\n';
    QByteArray data = head;
    const QByteArray filler = QByteArray("0123456789abcdef").repeated(4096);
    while (data.size() < size)
        data += filler;
    return data.left(std::max<qsizetype>(size, head.size()));
}

const QString StampPattern = QStringLiteral("[0-9]{8}-[0-9]{9}UTC");

// How long the window's state (a notice, the end of a capture, the crawler's)
// may take to follow what the test did, on two busy cores.
constexpr int StateWaitMs = 30000;

// The in-memory limit of the secure session here.
constexpr qint64 LargeDownloadLimit = 4 * 1024 * 1024;

} // namespace

class TestKalventDownloads : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    WebEngineTest::FixtureSite m_site;
    // Another site for the files that the pages of m_site offer.
    WebEngineTest::FixtureSite m_fileSite;
    QSharedPointer<SessionInfo> m_session;
    std::shared_ptr<Storage> m_storage;
    std::shared_ptr<Configuration> m_config;
    Proxy m_route{QStringLiteral("127.0.0.1"), QStringLiteral("9050")};
    std::unique_ptr<Kalvent> m_controller;
    QQuickWebEngineView* m_split = nullptr;
    const QString m_password = QStringLiteral("pass w\xC3\xB6rd 1");

    QQuickWindow* window() const { return qobject_cast<QQuickWindow*>(m_controller->window()); }
    QQuickWebEngineView* view() const { return KalventTest::currentWebView(window()); }
    QVariant itemVariant() const
    {
        return QVariant::fromValue(static_cast<QObject*>(window()->property("sessionContent").value<QObject*>()));
    }

    bool load(QQuickWebEngineView* web, const QUrl& url) { return QuickViewTest::loadAndWait(web, url, 300); }

    void click(const QString& id)
    {
        view()->runJavaScript(QStringLiteral("document.getElementById('%1').click()").arg(id));
    }

    bool idle() const
    {
        return !m_controller->isBusy() && !m_controller->isScreenshot() && m_controller->canNavigate();
    }

    QString sqlite(const QString& path, const QString& sql) const
    {
        return runProgram(QStringLiteral("sqlite3"), {QStringLiteral("-cmd"), QStringLiteral(".timeout 5000"),
                                                      QStringLiteral("-batch"), path, sql})
            .trimmed();
    }
    QString lastCustodyId() const
    {
        return sqlite(m_storage->AcquisitionDbFile(), QStringLiteral("SELECT ifnull(max(id),0) FROM ChainOfCustody;"));
    }
    QStringList custodyAfter(const QString& id) const
    {
        const QString rows =
            sqlite(m_storage->AcquisitionDbFile(),
                   QStringLiteral("SELECT Event_Description FROM ChainOfCustody WHERE id > %1 ORDER BY id;").arg(id));
        return rows.isEmpty() ? QStringList() : rows.split(QLatin1Char('\n'));
    }
    QStringList evidenceEntries(const QString& evidenceId) const
    {
        QStringList entries;
        QDirIterator it(m_storage->EvidenceRootDirectory(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(evidenceId))
                entries.append(path);
        }
        return entries;
    }
    // The folder of a sealed evidence as its package keeps it, unpacked into
    // the test's home; empty (the reason logged) when it is not sealed or its
    // package cannot be read.
    QString sealedFolder(const QString& evidenceId) const
    {
        return SealedEvidence::unpackOrWarn(m_storage->EvidenceRootDirectory(), evidenceId,
                                            m_home.filePath(QStringLiteral("sealed")));
    }
    // The first request of the fixture log whose path is `path`.
    QJsonObject request(const QString& path) const
    {
        for (const QJsonObject& entry : m_site.requestLog()) {
            if (entry.value(QStringLiteral("path")).toString() == path)
                return entry;
        }
        return {};
    }
    QString agentOf(const QString& path) const
    {
        return request(path).value(QStringLiteral("headers")).toObject().value(QStringLiteral("user-agent")).toString();
    }

    // Clicks the link and waits for the standalone download it starts to end;
    // the evidence id it opened.
    QString standaloneDownload(const QString& linkScript)
    {
        const QString before = m_session->evidenceId();
        view()->runJavaScript(linkScript);
        if (!TestSupport::waitUntil([&] { return m_controller->isBusy() && m_session->evidenceId() != before; }, 30000))
            return QString();
        const QString evidenceId = m_session->evidenceId();
        if (!TestSupport::waitUntil([&] { return idle(); }, 120000))
            return QString();
        return evidenceId;
    }

    static QString linkScript(const QString& path)
    {
        return QStringLiteral("(function(){ var a = document.createElement('a'); a.href = '%1'; a.download = '';"
                              " document.body.appendChild(a); a.click(); })()")
            .arg(path);
    }

    // The one Capture Error of the rows after `before`, of a download evidence
    // that names the file and the address it came from (a pattern) and says
    // why (a pattern, its full stop after it); its row carries that address
    // and its remote address like the evidence's other rows. The evidence id
    // and the reason it gave, empty when it does not hold.
    QPair<QString, QString> downloadError(const QString& before, const QString& name, const QString& link,
                                          const QString& why)
    {
        const QStringList failed = custodyAfter(before).filter(QStringLiteral("Capture Error:"));
        if (failed.size() != 1) {
            qWarning().noquote() << "Capture errors:" << failed;
            return {};
        }
        const QRegularExpressionMatch told =
            QRegularExpression(QStringLiteral("^Capture Error: the downloaded file %1 \\(%2\\) of evidence (E-%3) "
                                              "could not be saved: (%4)\\.$")
                                   .arg(name, QRegularExpression::escape(link), StampPattern, why))
                .match(failed.first());
        const QString row = sqlite(m_storage->AcquisitionDbFile(),
                                   QStringLiteral("SELECT URL || '|' || Remote_IP FROM ChainOfCustody WHERE id > %1 "
                                                  "AND Event_Description LIKE 'Capture Error:%';")
                                       .arg(before));
        // As the session's other rows of the file's site name its address.
        const QString site = sqlite(m_storage->AcquisitionDbFile(),
                                    QStringLiteral("SELECT Remote_IP FROM ChainOfCustody WHERE URL LIKE '%1%' AND "
                                                   "Event_Description NOT LIKE 'Capture Error:%' ORDER BY id DESC "
                                                   "LIMIT 1;")
                                        .arg(QUrl(link).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()));
        if (!told.hasMatch() || row != link + QLatin1Char('|') + site) {
            qWarning().noquote() << "Capture error:" << failed.first() << "row:" << row;
            return {};
        }
        return {told.captured(1), told.captured(2)};
    }

    // Every file that a row named for the evidence is gone, and a later row
    // names it alike (its path and SHA-256), says that it was removed and why;
    // with `pictured`, the page's picture and its summary are among them.
    void verifyRemovedFiles(const QString& evidenceId, const QString& why, bool pictured) const
    {
        const TestSupport::NamedFiles files =
            TestSupport::namedFiles(TestSupport::custodyDatabaseRows(m_storage->AcquisitionDbFile()), evidenceId);
        QVERIFY2(files.kept.isEmpty() && files.unmatched.isEmpty(),
                 qPrintable(files.kept.join(QLatin1Char('\n')) + QLatin1Char('|') + files.unmatched.join('\n')));
        const QString removal = QStringLiteral("Evidence File Removed: this file of evidence %1 was removed, because "
                                               "the evidence could not be completed: %2.")
                                    .arg(evidenceId, why);
        QCOMPARE(files.removals, QStringList(files.removed.size(), removal));
        for (const QString& file : files.removed)
            QVERIFY2(!QFileInfo::exists(m_storage->AcquisitionDirecotry() + file.section(QLatin1Char(' '), 0, -2)),
                     qPrintable(file));
        if (pictured) {
            QVERIFY2(!files.removed.filter(QRegularExpression(QStringLiteral("-Screenshot[^/ ]*\\.png [0-9a-f]{64}$")))
                             .isEmpty() &&
                         !files.removed.filter(QRegularExpression(QStringLiteral("-Screenshot[^/ ]*-summary\\.json ")))
                              .isEmpty(),
                     qPrintable(files.removed.join(QLatin1Char('\n'))));
        }
    }

    // The window's notice of capture problems.
    QObject* notice() const
    {
        for (QObject* root : m_controller->engine()->rootObjects()) {
            if (QObject* found = root->findChild<QObject*>(QStringLiteral("captureProblemMessage")))
                return found;
        }
        return nullptr;
    }
    QString errorsFile() const { return QString::fromUtf8(TestSupport::readBytes(m_storage->AcquisitionErrorsFile())); }

    // An autoscroll capture of the evidence begun as the window begins one: its
    // baseline ready and the window busy; false when the baseline failed.
    bool startWaitingCapture(const QString& evidenceId)
    {
        m_session->setEvidenceId(evidenceId);
        m_session->setEvidenceType(Enums::EvidenceType::AutoScrollPageshot);
        bool ready = false;
        m_controller->prepareEvidenceBaseline(
            window()->contentItem(), view(), nullptr, [&](bool ok) { ready = ok; }, QRect(), QSize(-1, -1), false,
            false, false, 0);
        if (!TestSupport::waitUntil([&] { return ready; }, 30000))
            return false;
        m_controller->setIsBusy(true);
        return true;
    }

    // The page at path loaded and a page source capture of its left side begun,
    // as the capture's start does; returns the evidence's id.
    QString startPageArchive(const QString& path)
    {
        if (!load(view(), m_site.url(path)))
            return QString();
        const QString evidenceId = TimeStamp::ForFileName(QStringLiteral("E-"));
        m_session->setEvidenceId(evidenceId);
        m_session->setEvidenceType(Enums::EvidenceType::PageSource);
        Forensics* engine = m_controller->forensics();
        engine->mshtmlRequestType = Enums::MSHTMLRequestTypes::Start;
        engine->mhtmlDownloadSeen = false;
        engine->CurrentSide = Enums::SideTypes::Left;
        return evidenceId;
    }

private slots:
    void initTestCase()
    {
        g_previousHandler = qInstallMessageHandler(downloadTestMessages);
        QString error;
        QVERIFY2(m_site.start(&error), qPrintable(error));
        // The evidence pipeline fetches a site's robots file and sitemap itself,
        // trusting the fixture's authority as a loopback service's (main names
        // the file).
        QVERIFY(QFile::copy(m_site.caCertificate(), ServiceSettings::value(ServiceSettings::LoopbackCaFile)));
        QVERIFY2(m_fileSite.start(&error), qPrintable(error));
        QVERIFY(KalventTest::prepareHome(
            m_home.path(), "{\"configuration\":{\"general\":{},\"browser.general\":{\"defaultagent\":\"Agent/1\"}},"
                           "\"qtwebengine_full_user_agent\":[\"localhost\"]}"));
        const QString config = m_home.filePath(QStringLiteral("config"));
        // The loopback host's page script hands the capture engine the page's
        // attachment links one at a time.
        const QString report = QStringLiteral(
            "function qxvReport(remaining, clicked) {"
            " function send(c) { c.objects.forensics.endDownload(remaining, clicked); }"
            " if (window.webChannel) send(window.webChannel);"
            " else new QWebChannel(qt.webChannelTransport, function (c) { window.webChannel = c; send(c); }); }");
        const QJsonObject settings{
            {"download.enabled", true},
            {"script.download",
             report + QStringLiteral("var qxvLinks = [];"
                                     "function collect() { qxvLinks = Array.prototype.slice.call("
                                     " document.querySelectorAll('a.attachment')); qxvReport(qxvLinks.length, false); }"
                                     "function downloadNext() { var a = qxvLinks.shift();"
                                     " if (!a) { qxvReport(-1, false); return; } a.click();"
                                     " qxvReport(qxvLinks.length, true); }"
                                     "qxvReport(0, false);")}};
        QFile domains(config + QStringLiteral("/domains_settings.json"));
        QVERIFY(domains.open(QIODevice::WriteOnly));
        domains.write(
            QJsonDocument(QJsonObject{{"domains", QJsonArray{QJsonObject{{"127.0.0.1", settings}}}}}).toJson());
        domains.close();

        m_session = KalventTest::acquisitionSession();
        m_storage = std::make_shared<Storage>(m_session.get(), m_home.filePath(QStringLiteral("data")), true);
        QProcessEnvironment environment;
        environment.insert(QLatin1String(SessionVariables::DoCertificates), QStringLiteral("1"));
        if (secureSession())
            environment.insert(SessionEnvironment::SecureDownloadVariable, QStringLiteral("1"));
        SessionEnvironment launch = SessionEnvironment::readFrom(environment);
        // The password as the case manager hands it over.
        if (secureSession())
            launch.takeSecrets({{QByteArray(SessionVariables::SecureDownloadPassword), m_password.toUtf8()}});
        m_config = std::make_shared<Configuration>(launch);
        QCOMPARE(m_config->secureDownload(), secureSession());
        m_controller = std::make_unique<Kalvent>(m_session, m_storage, m_config, nullptr, &m_route, qApp, nullptr,
                                                 WebEngineGlobalSettings::DnsMode{}, nullptr);
        // A secure session keeps up to 512 MiB of a download in memory; here 4 MiB.
        QCOMPARE(m_controller->memoryDownloadLimit(), qint64(512) * 1024 * 1024);
        m_controller->setMemoryDownloadLimit(LargeDownloadLimit);
        m_controller->newSession(false);
        // The engine's pauses between the files it takes are not the point here.
        m_controller->forensics()->setPauses(CapturePace::quickPauses());
        QVERIFY(view());
        QVERIFY(KalventTest::showAttachedWindow(window(), view()));
    }

    void cleanupTestCase()
    {
        m_controller.reset();
        m_site.stop();
        m_fileSite.stop();
        qInstallMessageHandler(g_previousHandler);
    }

    // Each kind of view runs on its own profile in the acquisition folder and
    // sends, from its first request on, the configured agent, or without one
    // the engine's agent without its token (a listed host gets it whole); a
    // changed split agent reaches only the split profile.
    void profilesSendTheirAgents()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QQuickWebEngineProfile* main = view()->profile();
        QCOMPARE(main->storageName(), QStringLiteral("velmo"));
        QCOMPARE(main, m_controller->webProfile(false));
        QVERIFY(load(view(), m_site.url(QStringLiteral("/plain.html?main"))));

        m_config->setSplitAgent(QString());
        QQmlComponent component(m_controller->engine());
        component.setData("import QtQuick\nimport QtWebEngine\nWebEngineView { width: 400; height: 300 }", QUrl());
        m_split = qobject_cast<QQuickWebEngineView*>(component.create());
        QVERIFY2(m_split, qPrintable(component.errorString()));
        m_split->setParentItem(window()->contentItem());
        m_controller->initBrowser(QVariant::fromValue(static_cast<QObject*>(m_split)), itemVariant(), true);
        QCOMPARE(m_split->profile()->storageName(), QStringLiteral("velmo-split"));
        QVERIFY(m_split->profile() != main);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(WebEngineLayer::existing()->isAttached(m_split), 30000);
        QVERIFY(load(m_split, m_site.url(QStringLiteral("/plain.html?split"))));
        QUrl full = m_site.url(QStringLiteral("/plain.html?full"));
        full.setHost(QStringLiteral("localhost"));
        QVERIFY(load(m_split, full));

        const QString engineAgent = QQuickWebEngineProfile::defaultProfile()->httpUserAgent();
        const QString token = QStringLiteral("QtWebEngine/%1 ").arg(QLatin1String(qWebEngineVersion()));
        QVERIFY(engineAgent.contains(token));
        QCOMPARE(agentOf(QStringLiteral("/plain.html?main")), QStringLiteral("Agent/1"));
        QCOMPARE(agentOf(QStringLiteral("/plain.html?split")), QString(engineAgent).remove(token));
        QCOMPARE(agentOf(QStringLiteral("/plain.html?full")), engineAgent);

        m_config->setSplitAgent(QStringLiteral("Split/9"));
        QVERIFY(load(m_split, m_site.url(QStringLiteral("/plain.html?split-changed"))));
        QVERIFY(load(view(), m_site.url(QStringLiteral("/plain.html?main-again"))));
        QCOMPARE(agentOf(QStringLiteral("/plain.html?split-changed")), QStringLiteral("Split/9"));
        QCOMPARE(agentOf(QStringLiteral("/plain.html?main-again")), QStringLiteral("Agent/1"));

        // A second initialisation of a view reuses its profile.
        m_controller->initBrowser(QVariant::fromValue(static_cast<QObject*>(view())), itemVariant(), false);
        QCOMPARE(view()->profile(), main);

        const QDir acquisition(m_storage->AcquisitionDirecotry());
        QVERIFY(acquisition.exists(QStringLiteral("Browser-Profile")));
        QVERIFY(acquisition.exists(QStringLiteral("Browser-Profile-split")));
        // One cookie exporter, over the main profile's storage.
        QVERIFY(m_controller->cookieExporter());
        QCOMPARE(m_controller->cookieExporter()->getCookieDBDirecotry(), main->persistentStoragePath());
    }

    // An HTTPS load of the main view adds a row for profile "main" whose leaf
    // is the served certificate.
    void tlsTimelineRecordsTheServedLeaf()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QVERIFY(load(view(), m_site.url(QStringLiteral("/plain.html?tls"))));
        QByteArray fingerprint;
        QVERIFY(
            WebEngineTest::openssl({QStringLiteral("x509"), QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                                    QStringLiteral("-sha256"), QStringLiteral("-in"), m_site.serverCertificate()},
                                   &fingerprint));
        const QString leaf = QString::fromLatin1(fingerprint.mid(fingerprint.indexOf('=') + 1).trimmed())
                                 .remove(QLatin1Char(':'))
                                 .toLower();
        const QString database = m_storage->AcquisitionCertificatesDbFile();
        QVERIFY(database.endsWith(QLatin1String("A-20261217-100000000UTC-Certificates.sqlite")));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
            sqlite(database, QStringLiteral("SELECT count(*) FROM certificate_events WHERE profile_id = 'main' AND "
                                            "lower(leaf_sha256) = '%1';")
                                 .arg(leaf))
                    .toInt() > 0,
            30000);
    }

    // A standalone download: a new evidence with the stamped file equal to the
    // served one, both named from one moment, its summary naming the offered
    // file, and its two rows.
    void standaloneDownloadBecomesEvidence()
    {
        if (secureSession())
            QSKIP("the secure session stores archives");
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html"))));
        const QString before = lastCustodyId();
        const QString evidenceId = standaloneDownload(QStringLiteral("document.getElementById('report').click()"));
        QVERIFY(!evidenceId.isEmpty());
        const QString sealed = sealedFolder(evidenceId);
        QVERIFY(!sealed.isEmpty());
        const QDir folder(sealed);
        const QStringList stored =
            folder.entryList({QStringLiteral("*.pdf")}, QDir::Files)
                .filter(QRegularExpression(QStringLiteral("^") + StampPattern + QStringLiteral("\\.pdf$")));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(evidenceId, QStringLiteral("E-") + stored.first().left(21));
        QFile file(folder.filePath(stored.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), attachmentBytes(QStringLiteral("report.pdf"), 5000));
        QFile summary(folder.filePath(stored.first() + QStringLiteral("-summary.json")));
        QVERIFY(summary.open(QIODevice::ReadOnly));
        const QJsonObject information =
            QJsonDocument::fromJson(summary.readAll()).object().value(QStringLiteral("File information")).toObject();
        QCOMPARE(information.value(QStringLiteral("Original File Name")).toString(), QStringLiteral("report.pdf"));
        QCOMPARE(information.value(QStringLiteral("Download Timestamp")).toString(), stored.first().left(21));
        QVERIFY(!information.contains(QStringLiteral("Archive Password")));
        const QStringList rows = custodyAfter(before);
        QVERIFY2(rows.contains(QStringLiteral("File Download")), qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY(rows.contains(QStringLiteral("Evidence summary saved (JSON)")));
        // Its picture is of the page that offered the file, at the view's full
        // resolution: none of the window's notices of the download.
        const QStringList pictures = folder.entryList({QStringLiteral("*-Screenshot*.png")}, QDir::Files);
        QCOMPARE(pictures.size(), 1);
        const QImage picture(folder.filePath(pictures.first()));
        const qreal ratio = window()->effectiveDevicePixelRatio();
        QCOMPARE(picture.size(), (view()->size() * ratio).toSize());
    }

    // A standalone download whose page goes elsewhere before the file is
    // complete, or whose body is cut off, leaves no file of its evidence: the
    // files its rows named (the page's picture and its summary, once taken)
    // each have a row of their removal and why. Its failure names the file
    // and its address and advises to take the download again.
    void abandonedDownloadLeavesNoFile_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("navigate");
        QTest::addColumn<QString>("reason");
        // What the records tell, a pattern.
        QTest::addColumn<QString>("told");
        QTest::newRow("body cut off") << "/cutoff-attachment?name=cut.bin&size=80000" << false
                                      << "download_terminal_failure"
                                      << "the transfer ended before the whole file arrived: interrupt reason 38 "
                                         "\\(SERVER_CONTENT_LENGTH_MISMATCH\\)";
        QTest::newRow("page navigates away")
            << "/slow-attachment?name=slow.bin&size=80000" << true << "document_(changed|reload)"
            << "the page that offered the file was left before the file was stored";
    }

    void abandonedDownloadLeavesNoFile()
    {
        QFETCH(QString, path);
        QFETCH(bool, navigate);
        QFETCH(QString, reason);
        QFETCH(QString, told);
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html"))));
        const QString custodyBefore = lastCustodyId();
        const QString before = m_session->evidenceId();
        g_warnings.clear();
        // A transfer that fails at once is abandoned before a poll could see it.
        QString evidenceId;
        const QMetaObject::Connection busy = connect(m_controller.get(), &Kalvent::isBusyChanged, this, [&] {
            if (evidenceId.isEmpty() && m_controller->isBusy() && m_session->evidenceId() != before)
                evidenceId = m_session->evidenceId();
        });
        view()->runJavaScript(linkScript(path));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!evidenceId.isEmpty(), 30000);
        disconnect(busy);
        // The site holds the file's rest back: the page goes away while it
        // arrives, once its picture is recorded.
        if (navigate) {
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!request(path).isEmpty(), 30000);
            QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
                custodyAfter(custodyBefore).contains(QStringLiteral("ScreenShot taken (PNG)")), 30000);
            view()->setUrl(m_site.url(QStringLiteral("/plain.html?away")));
        }
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        // The transfer reached the site: what ended it is the row's point.
        QVERIFY(!request(path).isEmpty());
        QVERIFY2(!g_warnings.filter(QStringLiteral("download_failed")).filter(QRegularExpression(reason)).isEmpty(),
                 qPrintable(g_warnings.join(QLatin1Char('\n'))));
        const QStringList left = evidenceEntries(evidenceId);
        QVERIFY2(left.isEmpty(), qPrintable(QStringLiteral("left: ") + left.join(QStringLiteral(", "))));
        // Told in the custody, the errors file and the window, never as listed evidence.
        const QString name = path.section(QLatin1Char('='), 1).section(QLatin1Char('&'), 0, 0);
        const auto [failedId, why] = downloadError(custodyBefore, name, m_site.url(path).toString(), told);
        QCOMPARE(failedId, evidenceId);
        const QString failed = custodyAfter(custodyBefore).filter(QStringLiteral("Capture Error:")).value(0);
        QVERIFY2(errorsFile().split(QLatin1Char('\n')).contains(failed), qPrintable(errorsFile()));
        QCOMPARE(sqlite(m_storage->AcquisitionDbFile(),
                        QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        verifyRemovedFiles(evidenceId, why, navigate);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), StateWaitMs);
        const QString message = notice()->property("message").toString();
        QVERIFY2(message.contains(QLatin1String("try the download again")) &&
                     !message.contains(QLatin1String("free disk space")),
                 qPrintable(message));
        QMetaObject::invokeMethod(notice(), "close");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!notice()->property("opened").toBool(), StateWaitMs);
    }

    // The files a capture waits for land in its evidence's "Downloads" with
    // their summaries and rows; a download that no capture waits for, started
    // while a capture runs, is cancelled.
    void waitingCaptureTakesItsFiles()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html"))));
        const QString evidenceId = TimeStamp::ForFileName(QStringLiteral("E-"));
        QVERIFY(startWaitingCapture(evidenceId));

        // Not waited for: refused.
        g_warnings.clear();
        view()->runJavaScript(linkScript(QStringLiteral("/attachment?name=stray.bin&size=100")));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
            !g_warnings.filter(QStringLiteral("Unexpected download rejected: evidence is not waiting for a file"))
                 .isEmpty(),
            30000);

        const QString before = lastCustodyId();
        Forensics* engine = m_controller->forensics();
        engine->setWebViews(QVariant::fromValue(static_cast<QObject*>(view())), QVariant::fromValue(0));
        engine->addWebChannel();
        engine->download(true);
        engine->download(false);
        QVERIFY(!engine->pageShotCancelled());

        const QDir downloads(m_storage->EvidenceRootDirectory() + QLatin1Char('/') + evidenceId +
                             QStringLiteral("/Downloads"));
        const QStringList files = downloads.entryList(QDir::Files, QDir::Name);
        QCOMPARE(files.size(), 4);
        QVERIFY(QRegularExpression(QStringLiteral("^") + StampPattern + QStringLiteral("\\.pdf$"))
                    .match(files.at(0))
                    .hasMatch());
        QVERIFY(files.at(1) == files.at(0) + QStringLiteral("-summary.json"));
        QVERIFY(files.at(2).endsWith(QLatin1String(".csv")));
        QFile report(downloads.filePath(files.at(0)));
        QVERIFY(report.open(QIODevice::ReadOnly));
        QCOMPARE(report.readAll(), attachmentBytes(QStringLiteral("report.pdf"), 5000));
        QVERIFY(evidenceEntries(QStringLiteral("stray")).isEmpty());
        const QStringList rows = custodyAfter(before);
        QCOMPARE(rows.filter(QStringLiteral("Download as part of evidence")).size(), 2);
        QCOMPARE(rows.filter(QStringLiteral("Evidence summary saved (JSON)")).size(), 2);

        m_controller->evidence()->retireBaseline(evidenceId);
        m_session->setEvidenceId(QString());
        m_controller->returnToIdle();
    }

    // A file a capture waits for that the system does not take ends the
    // capture, told as its error in the system's words.
    void waitingCaptureFileNotStoredIsTold()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html?waiting"))));
        TestSupport::FullFileSystem full(m_storage->EvidenceRootDirectory());
        if (!full.unavailable().isEmpty())
            QSKIP(qPrintable(full.unavailable()));
        const QString evidenceId = TimeStamp::ForFileName(QStringLiteral("E-"));
        QVERIFY(startWaitingCapture(evidenceId));
        QVERIFY(full.fill());

        const QString before = lastCustodyId();
        Forensics* engine = m_controller->forensics();
        engine->setWebViews(QVariant::fromValue(static_cast<QObject*>(view())), QVariant::fromValue(0));
        engine->addWebChannel();
        engine->download(true);
        engine->download(false);
        QVERIFY(engine->pageShotCancelled());
        const QStringList failed = custodyAfter(before).filter(QStringLiteral("Capture Error:"));
        QCOMPARE(failed.size(), 1);
        const QString prefix =
            QStringLiteral("Capture Error: the autoscroll capture of evidence %1 could not be saved: "
                           "cannot write %2/%1/Downloads/")
                .arg(evidenceId, m_storage->EvidenceRootDirectory());
        QVERIFY2(failed.first().startsWith(prefix) &&
                     failed.first().endsWith(QString::fromLocal8Bit(std::strerror(ENOSPC)) + QLatin1Char('.')),
                 qPrintable(failed.first()));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), StateWaitMs);
        QMetaObject::invokeMethod(notice(), "close");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), StateWaitMs);
        // As the next capture starts.
        engine->resetCaptureContext();
        m_session->setEvidenceId(QString());
    }

    // The session ends while a waiting capture receives a file whose rest the
    // site holds back: the capture ends at once, not when the file would have
    // come; the file is told as one of its evidence that could not be stored
    // because the session ended, in the chain of custody before the session's
    // end and in the errors file; the evidence is listed no more, and nothing
    // of the file stays in its folder, where no row names it.
    void waitingCaptureCutBySessionEnd()
    {
        if (qEnvironmentVariable("DOWNLOAD_TEST_SESSION_END").isEmpty())
            QSKIP("Ends the session: run alone with DOWNLOAD_TEST_SESSION_END=1");
        QVERIFY(load(view(), m_site.url(QStringLiteral("/slow-downloads.html"))));
        const QString evidenceId = TimeStamp::ForFileName(QStringLiteral("E-"));
        QVERIFY(startWaitingCapture(evidenceId));
        const QString before = lastCustodyId();
        const QString downloads =
            m_storage->EvidenceRootDirectory() + QLatin1Char('/') + evidenceId + QStringLiteral("/Downloads");
        // The session's end once the file's first part has come.
        QElapsedTimer clock;
        qint64 endedAt = -1;
        QTimer arrival;
        arrival.setInterval(20);
        connect(&arrival, &QTimer::timeout, this, [&] {
            const QFileInfoList parts = QDir(downloads).entryInfoList(QDir::Files);
            if (endedAt >= 0 || parts.isEmpty() || parts.first().size() == 0)
                return;
            endedAt = clock.elapsed();
            m_controller->endSession(0);
        });
        clock.start();
        arrival.start();
        Forensics* engine = m_controller->forensics();
        engine->setWebViews(QVariant::fromValue(static_cast<QObject*>(view())), QVariant::fromValue(0));
        engine->addWebChannel();
        engine->download(true);
        engine->download(false);
        const qint64 returnedAt = clock.elapsed();
        arrival.stop();
        QVERIFY2(endedAt >= 0, "the file never began to arrive");
        QVERIFY(engine->pageShotCancelled());
        // The site holds the rest for minutes.
        QVERIFY2(returnedAt - endedAt < 60000, qPrintable(QString::number(returnedAt - endedAt)));

        const QString link = m_site.url(QStringLiteral("/slow-attachment?name=slow.bin&size=400000")).toString();
        const QString told =
            QString::fromLatin1(CustodyText::CaptureNotSaved)
                .arg(QString::fromLatin1(CustodyText::DownloadedFileCapture).arg(QStringLiteral("slow.bin"), link),
                     evidenceId, QString::fromLatin1(StoredReason::SessionEnded) + QLatin1Char('.'));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(m_controller->isClosing(), StateWaitMs);
        const QStringList rows = custodyAfter(before);
        QCOMPARE(rows.filter(QStringLiteral("Capture Error:")), QStringList{told});
        const qsizetype end = rows.indexOf(
            QStringLiteral("User-Initiated Termination: The user manually ended the acquisition process."));
        QVERIFY2(end > rows.indexOf(told), qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY2(errorsFile().split(QLatin1Char('\n')).contains(told), qPrintable(errorsFile()));
        QCOMPARE(sqlite(m_storage->AcquisitionDbFile(),
                        QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(QDir(downloads).entryList(QDir::Files), QStringList(), StateWaitMs);
    }

    // The page archive the capture asks for lands as the evidence's page source
    // with its summary and rows; the engine learns that it arrived.
    void mhtmlSaveBecomesPageSource()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        const QString evidenceId = startPageArchive(QStringLiteral("/plain.html?mhtml"));
        QVERIFY(!evidenceId.isEmpty());
        Forensics* engine = m_controller->forensics();
        const QString before = lastCustodyId();
        QSignalSpy saved(engine, &Forensics::mhtmlSourceSaved);
        view()->triggerWebAction(QQuickWebEngineView::SavePage);
        QVERIFY(saved.wait(30000));
        QVERIFY(engine->mhtmlDownloadSeen);
        QCOMPARE(engine->mshtmlRequestType, Enums::MSHTMLRequestTypes::None);
        const QStringList archives =
            evidenceEntries(evidenceId).filter(QRegularExpression(QStringLiteral("-MHTML\\.mhtml$")));
        QCOMPARE(archives.size(), 1);
        QFile archive(archives.first());
        QVERIFY(archive.open(QIODevice::ReadOnly));
        QVERIFY(archive.readAll().contains("Content-Location: " +
                                           m_site.url(QStringLiteral("/plain.html?mhtml")).toEncoded()));
        QVERIFY(QFile::exists(archives.first() + QStringLiteral("-summary.json")));
        const QStringList rows = custodyAfter(before);
        QCOMPARE(rows.filter(QStringLiteral("Page source saved as MHTML")).size(), 1);
        QCOMPARE(rows.filter(QStringLiteral("Evidence summary saved (JSON)")).size(), 1);
        m_session->setEvidenceId(QString());
        m_controller->returnToIdle();
    }

    // A page archive that was written but whose summary the system does not
    // take is the capture's error, in the system's words.
    void pageArchiveNotRecordedNamesTheSystemsReason()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        const QString evidenceId = startPageArchive(QStringLiteral("/plain.html?unrecorded"));
        QVERIFY(!evidenceId.isEmpty());
        Forensics* engine = m_controller->forensics();
        // Where its summary goes stands a folder, which no file replaces.
        const QString archive =
            m_storage->EvidencePath(0, Enums::EvidenceType::PageSource, QString(), Enums::SideTypes::Left, false,
                                    Enums::AppTypes(SystemVars::GetInstance()->appType)) +
            QStringLiteral("-MHTML.mhtml");
        QVERIFY(QDir().mkpath(archive + QStringLiteral("-summary.json")));
        const QString before = lastCustodyId();
        QSignalSpy saved(engine, &Forensics::mhtmlSourceSaved);
        view()->triggerWebAction(QQuickWebEngineView::SavePage);
        QVERIFY(saved.wait(30000));
        QVERIFY(QFileInfo(archive).size() > 0);
        QCOMPARE(custodyAfter(before).filter(QStringLiteral("Capture Error:")),
                 QStringList{QStringLiteral("Capture Error: the page source (left side) of evidence %1 could not be "
                                            "saved: cannot rename into place %2-summary.json: %3.")
                                 .arg(evidenceId, archive, QString::fromLocal8Bit(std::strerror(EISDIR)))});
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), StateWaitMs);
        QMetaObject::invokeMethod(notice(), "close");
        m_session->setEvidenceId(QString());
        m_controller->returnToIdle();
    }

    // While the crawler runs, a file a page offers is skipped and recorded; a
    // crawler waiting for that page goes on with the next address (none left
    // here: the crawl ends), one that does not wait is left alone.
    void crawlerSkipsDownloads_data()
    {
        QTest::addColumn<bool>("waiting");
        QTest::newRow("waiting for the page") << true;
        QTest::newRow("not waiting") << false;
    }

    void crawlerSkipsDownloads()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QFETCH(bool, waiting);
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html"))));
        Crawler* crawler = m_controller->crawler();
        crawler->setIsCanceled(false);
        crawler->setIsClicker(false);
        crawler->setIsCrawling(true);
        crawler->setIsWaiting(waiting);
        crawler->setCurrentUrl(m_site.url(QStringLiteral("/downloads.html")).toString());
        const QString before = lastCustodyId();
        const QUrl file = m_site.url(QStringLiteral("/attachment?name=crawled.bin&size=100"));
        view()->runJavaScript(linkScript(QStringLiteral("/attachment?name=crawled.bin&size=100")));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(
            custodyAfter(before).contains(QStringLiteral("Crawler skipped file download: ") + file.toString()), 30000);
        QVERIFY(!crawler->isWaiting());
        QUORVEX_TRY_COMPARE_WITH_TIMEOUT(crawler->isCrawling(), !waiting, StateWaitMs);
        QVERIFY(evidenceEntries(QStringLiteral("crawled")).isEmpty());
        // Nothing left to visit: it ends as a crawl does.
        if (crawler->isCrawling())
            crawler->next();
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), StateWaitMs);
    }

    // A file that the page offers from another site (another port and path),
    // followed in the same tab or opened in a new one: its evidence names the
    // file's address and domain in the records of its sealing and in the case
    // manager's list, its robots file and sitemap are asked of the file's site,
    // never of the page's, and the page's snapshot keeps the page's address.
    // The new tab that only carried the file closes and the evidence shows the
    // page that offered it; its opening and closing have their rows.
    void downloadNamesItsOwnAddress_data()
    {
        QTest::addColumn<bool>("newTab");
        QTest::addColumn<QString>("host");
        QTest::newRow("same tab") << false << "localhost";
        QTest::newRow("new tab") << true << "127.0.0.1";
    }

    void downloadNamesItsOwnAddress()
    {
        if (secureSession())
            QSKIP("covered by the plain session");
        QFETCH(bool, newTab);
        QFETCH(QString, host);
        // The rows name addresses, as on a direct route.
        const Event::HostLookup lookup = Event::hostLookup();
        Event::setHostLookup(Event::HostLookup::DirectRoute);
        const auto restore = qScopeGuard([lookup] { Event::setHostLookup(lookup); });
        const QUrl page = m_site.url(QStringLiteral("/downloads.html?offered"));
        QVERIFY(load(view(), page));
        QUrl file = m_fileSite.url(QStringLiteral("/attachment"));
        file.setHost(host);
        file.setQuery(QStringLiteral("name=%1.pdf&size=3000").arg(newTab ? "tab" : "same"));
        const auto count = [](const WebEngineTest::FixtureSite& site, const QString& path) {
            const QList<QJsonObject> log = site.requestLog();
            return std::count_if(log.begin(), log.end(), [&path](const QJsonObject& entry) {
                return entry.value(QStringLiteral("path")).toString() == path;
            });
        };
        const auto pageRobots = count(m_site, QStringLiteral("/robots.txt"));
        const auto fileRobots = count(m_fileSite, QStringLiteral("/robots.txt"));
        const auto fileSitemaps = count(m_fileSite, QStringLiteral("/sitemap.xml"));
        const QString script =
            newTab ? QStringLiteral("(function(){ var a = document.createElement('a'); a.href = '%1'; a.target = "
                                    "'_blank'; document.body.appendChild(a); a.click(); })()")
                         .arg(file.toString())
                   : linkScript(file.toString());
        const QString custodyBefore = lastCustodyId();
        QQuickWebEngineView* offering = view();
        const QString evidenceId = standaloneDownload(script);
        QVERIFY(!evidenceId.isEmpty());
        // The window opened only for the file closes, as a browser closes it,
        // and the evidence is of the page that offered it, with its archive
        // and source.
        QCOMPARE(view(), offering);
        const QStringList custody = custodyAfter(custodyBefore);
        QCOMPARE(custody.filter(QStringLiteral("Page archive and source not saved")), QStringList());
        QCOMPARE(custody.filter(QStringLiteral("No page was shown")), QStringList());
        QCOMPARE(custody.filter(QStringLiteral("Tab not captured")), QStringList());
        QVERIFY(!sealedFolder(evidenceId).isEmpty());

        const QString database = m_storage->AcquisitionDbFile();
        const auto urls = [&](const QString& where) {
            return sqlite(database, QStringLiteral("SELECT DISTINCT URL FROM Evidence WHERE Evidence_ID = '%1' AND %2;")
                                        .arg(evidenceId, where));
        };
        QCOMPARE(urls(QStringLiteral("Type IN ('FileDownload', 'Archive', 'Robots', 'Sitemap')")), file.toString());
        QCOMPARE(urls(QStringLiteral("Type = 'Screenshot'")), page.toString());
        // Every row of the evidence that names the file names the address the
        // engine reached its host at, the first row of a host that no row
        // named before ("localhost", whose look-up answers only later) too.
        QCOMPARE(sqlite(database, QStringLiteral("SELECT DISTINCT Event_Description || '|' || Remote_IP FROM "
                                                 "ChainOfCustody WHERE id > %1 AND URL = '%2' AND "
                                                 "Evidence_Filename LIKE '%%3%' ORDER BY id LIMIT 1;")
                                      .arg(custodyBefore, file.toString(), evidenceId)),
                 QStringLiteral("File Download|127.0.0.1"));
        QCOMPARE(sqlite(database, QStringLiteral("SELECT DISTINCT Remote_IP FROM ChainOfCustody WHERE id > %1 AND URL "
                                                 "= '%2' AND Evidence_Filename LIKE '%%3%';")
                                      .arg(custodyBefore, file.toString(), evidenceId)),
                 QStringLiteral("127.0.0.1"));
        // The new tab's opening (by a link, which a script clicks) and its
        // closing by itself have their rows, in that order, with the file's
        // address; the tab shows no blank page of its own.
        QCOMPARE(sqlite(database, QStringLiteral("SELECT Event_Description || ' | ' || URL FROM ChainOfCustody WHERE "
                                                 "id > %1 AND (Event_Description LIKE 'Tab %' OR (URL IN ('', "
                                                 "'about:blank') AND Event_Description IN ('Browser Navigation "
                                                 "Requested', 'Page load succeeded'))) ORDER BY id;")
                                      .arg(custodyBefore)),
                 newTab ? QStringLiteral("Tab opened by a link; opener: %1 | %2\n"
                                         "Tab closed by itself: it only carried a download; opener: %1 | %2")
                              .arg(page.toString(), file.toString())
                        : QString());
        // Both files were asked of the file's site, as the sealing says of
        // each; its log holds each request that the site answered. One that
        // the sealing's short fetch gave up on (a busy machine) may never
        // reach the site's log: the site had not read it yet.
        const QString origin = file.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString();
        const QStringList rows = custodyAfter(custodyBefore);
        for (const auto& [label, path, before] :
             {std::tuple(QStringLiteral("robots"), QStringLiteral("/robots.txt"), fileRobots),
              std::tuple(QStringLiteral("sitemap"), QStringLiteral("/sitemap.xml"), fileSitemaps)}) {
            const QRegularExpression asked(QStringLiteral("^Domain artifact %1 fetched for %2 \\(")
                                               .arg(label, QRegularExpression::escape(origin)));
            QVERIFY2(!domainArtifactLines().filter(asked).isEmpty(),
                     qPrintable(domainArtifactLines().join(QLatin1Char('\n'))));
            const QString kind =
                label == QLatin1String("robots") ? QStringLiteral("Robots ") : QStringLiteral("SiteMap ");
            const QStringList outcome = rows.filter(QRegularExpression(QStringLiteral("^") + kind));
            QCOMPARE(outcome.size(), 1);
            const bool unanswered =
                outcome.first().contains(QString::fromLatin1(CustodyText::NoAnswerWithin).arg(1000));
            QVERIFY2(count(m_fileSite, path) == before + 1 || (unanswered && count(m_fileSite, path) == before),
                     qPrintable(outcome.first()));
        }
        QCOMPARE(count(m_site, QStringLiteral("/robots.txt")), pageRobots);

        // The evidence as the case manager lists it.
        Acquisition acquisition;
        acquisition.openDb(database, false);
        const auto storage =
            QSharedPointer<Storage>::create(m_session.get(), m_home.filePath(QStringLiteral("data")), false);
        QVERIFY(acquisition.Database && acquisition.Database->TryGetEvidences4Manager(&acquisition, storage));
        const Evidence* listed = nullptr;
        for (QObject* object : acquisition.evidences()) {
            const auto* evidence = qobject_cast<const Evidence*>(object);
            if (evidence && evidence->uid() == evidenceId)
                listed = evidence;
        }
        QVERIFY(listed);
        QCOMPARE(listed->url(), file.toString());
        QCOMPARE(listed->domain(), host);
        QVERIFY(listed->endedAt() > listed->startedAt());
        acquisition.Database->Close();
    }

    // A download whose file the system does not take is told as a capture is:
    // the window's notice with the system's reason, an Exception row of the
    // chain of custody and the errors file's line in one text, no evidence
    // listed or sealed, and no word of a cancel by the user, which it was not.
    // The session goes on: once the folder takes files, the same download is
    // sealed. A secure session's archive is refused where it is published.
    void downloadNotStoredIsTold_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("attachment"); // sent as one, else a plain link to a file the page cannot show
        QTest::addColumn<QString>("cause");
        QTest::newRow("table attachment into a folder that takes no file")
            << "/attachment?name=table.tsv&size=3000" << true << "closed";
        QTest::newRow("binary file without a name into a folder that takes no file") << "/big.bin" << false << "closed";
        QTest::newRow("attachment into a full file system") << "/attachment?name=full.tsv&size=3000" << true << "full";
        // A plain session's transfer meets the full disk; a secure session's
        // archive meets it where it is published.
        QTest::newRow("attachment whose file system fills once its page is pictured")
            << "/slow-attachment?name=slow.tsv&size=80000" << true << "fills";
    }

    void downloadNotStoredIsTold()
    {
        QFETCH(QString, path);
        QFETCH(bool, attachment);
        QFETCH(QString, cause);
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html?stored"))));
        const QString root = m_storage->EvidenceRootDirectory();
        TestSupport::RefusingFolder refusing(root, cause == QLatin1String("closed"));
        if (!refusing.unavailable().isEmpty())
            QSKIP(qPrintable(refusing.unavailable()));
        const QString reason = refusing.reason();
        if (TestSupport::FullFileSystem* full = refusing.fileSystem()) {
            if (cause == QLatin1String("full")) {
                QVERIFY(full->fill());
            } else {
                // Once the page's picture is stored, or, in a secure session,
                // once the file is in memory and packed next.
                const QString moment = secureSession() ? QStringLiteral("Secure download memory transfer completed")
                                                       : QStringLiteral("ready");
                // The site holds the file's rest back until the page is pictured.
                TestSupport::FullFileSystem* system = full;
                const QString release = m_site.contentFile(QStringLiteral("release-") +
                                                           path.section(QLatin1Char('='), 1).section('&', 0, 0));
                g_messageWatch = [system, moment, release](const QString& message) {
                    const bool pictured = message.startsWith(QLatin1String("Evidence baseline")) &&
                                          message.contains(QLatin1String("ready"));
                    if (message.contains(moment) && (moment != QLatin1String("ready") || pictured))
                        system->fill();
                    if (pictured)
                        TestSupport::writeBytes(release, QByteArray());
                };
            }
        }
        const auto unwatched = qScopeGuard([] { g_messageWatch = nullptr; });
        g_warnings.clear();
        const QString before = lastCustodyId();
        const QString link = m_site.url(path).toString();
        view()->runJavaScript(attachment ? linkScript(path) : QStringLiteral("window.location.href = '%1';").arg(link));
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), 60000);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(idle(), 60000);
        g_messageWatch = nullptr;

        // The file is named as the page offered it, or from its address.
        const QString name =
            attachment ? path.section(QLatin1Char('='), 1).section(QLatin1Char('&'), 0, 0) : QStringLiteral("big.bin");
        const auto [evidenceId, why] = downloadError(before, name, link, QStringLiteral(".+"));
        QVERIFY(!evidenceId.isEmpty());
        const QString note = custodyAfter(before).filter(QStringLiteral("Capture Error:")).value(0);
        QVERIFY2(why.contains(root) && why.endsWith(reason), qPrintable(note));
        const QString type =
            sqlite(m_storage->AcquisitionDbFile(),
                   QStringLiteral("SELECT Event_Type FROM ChainOfCustody WHERE id > %1 AND Event_Description LIKE "
                                  "'Capture Error:%';")
                       .arg(before));
        QVERIFY2(type == QLatin1String("Exception") || type == QString::number(int(Enums::EventType::Exception)),
                 qPrintable(type));
        QVERIFY2(errorsFile().split(QLatin1Char('\n')).contains(note), qPrintable(errorsFile()));
        const QString message = notice()->property("message").toString();
        QVERIFY2(message.contains(evidenceId) && message.contains(reason), qPrintable(message));
        QVERIFY2(g_warnings.filter(QStringLiteral("UserCanceled")).isEmpty() &&
                     g_warnings.filter(QStringLiteral("File download transport ended")).isEmpty(),
                 qPrintable(g_warnings.join(QLatin1Char('\n'))));
        QCOMPARE(sqlite(m_storage->AcquisitionDbFile(),
                        QStringLiteral("SELECT COUNT(*) FROM Evidence WHERE Evidence_ID = '%1';").arg(evidenceId)),
                 QStringLiteral("0"));
        QVERIFY(!QFileInfo::exists(SealedEvidence::packagePath(root, evidenceId)));
        // What the system took before it refused goes, each file that a row
        // named with a row of its removal.
        verifyRemovedFiles(evidenceId, why, cause == QLatin1String("fills"));
        QVERIFY2(message.contains(QLatin1String("free disk space")), qPrintable(message));
        QMetaObject::invokeMethod(notice(), "close");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!notice()->property("opened").toBool(), StateWaitMs);

        // The session goes on.
        refusing.reopen();
        const QString again = standaloneDownload(linkScript(QStringLiteral("/attachment?name=again.tsv&size=3000")));
        QVERIFY(!again.isEmpty() && again != evidenceId);
        QVERIFY(!sealedFolder(again).isEmpty());
        QVERIFY(!notice()->property("opened").toBool());
    }

    // A secure session stores the file only inside a 7z archive with encrypted
    // headers whose one entry carries the page's name; its bytes are nowhere
    // else on disk; a file beyond the in-memory limit leaves no evidence file.
    void secureDownloadIsEncrypted()
    {
        if (!secureSession())
            QSKIP("needs DOWNLOAD_TEST_SECURE");
        const QString name = QStringLiteral("report-%1.pdf").arg(QRandomGenerator::global()->generate());
        QVERIFY(load(view(), m_site.url(QStringLiteral("/downloads.html"))));
        const QString before = lastCustodyId();
        const QString evidenceId =
            standaloneDownload(linkScript(QStringLiteral("/attachment?name=") + name + QStringLiteral("&size=7000")));
        QVERIFY(!evidenceId.isEmpty());
        const QString sealed = sealedFolder(evidenceId);
        QVERIFY(!sealed.isEmpty());
        const QDir folder(sealed);
        const QStringList archives = folder.entryList({QStringLiteral("*.7z")}, QDir::Files);
        QCOMPARE(archives.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^") + StampPattern + QStringLiteral("\\.7z$"))
                    .match(archives.first())
                    .hasMatch());
        QCOMPARE(evidenceId, QStringLiteral("E-") + archives.first().left(21));
        const QString archive = folder.filePath(archives.first());

        QVERIFY(!runProgram(QStringLiteral("7zz"), {QStringLiteral("l"), archive}).contains(name));
        int tested = -1;
        runProgram(QStringLiteral("7zz"), {QStringLiteral("t"), QStringLiteral("-p") + m_password, archive}, &tested);
        QCOMPARE(tested, 0);
        const QString listing = runProgram(QStringLiteral("7zz"), {QStringLiteral("l"), QStringLiteral("-slt"),
                                                                   QStringLiteral("-p") + m_password, archive});
        QCOMPARE(listing.count(QStringLiteral("\nPath = ")), 2); // the archive and its one entry
        QVERIFY2(listing.contains(QStringLiteral("\nPath = ") + name + QLatin1Char('\n')), qPrintable(listing));
        QCOMPARE(programBytes(QStringLiteral("7zz"),
                              {QStringLiteral("x"), QStringLiteral("-so"), QStringLiteral("-p") + m_password, archive}),
                 attachmentBytes(name, 7000));
        QFile summary(archive + QStringLiteral("-summary.json"));
        QVERIFY(summary.open(QIODevice::ReadOnly));
        const QJsonObject information =
            QJsonDocument::fromJson(summary.readAll()).object().value(QStringLiteral("File information")).toObject();
        QCOMPARE(information.value(QStringLiteral("Secure Archive Name")).toString(), archives.first());
        QCOMPARE(information.value(QStringLiteral("Original File Name")).toString(), name);
        QCOMPARE(information.value(QStringLiteral("Archive Password")).toString(), m_password);
        QVERIFY(custodyAfter(before).contains(QStringLiteral("File Download")));

        // The marker of the file's first line is in no file of this session (a
        // shared memory file may go between its listing and the search).
        const QString found = runProgram(
            QStringLiteral("grep"), QStringList{QStringLiteral("-rlsF"), QStringLiteral("--"),
                                                QStringLiteral("quorvex attachment marker ") + name, m_home.path()} +
                                        ownSharedMemoryFiles());
        QCOMPARE(found.trimmed(), QString());

        // Beyond what a secure session keeps in memory: told, as a capture
        // that cannot be stored is.
        const QString beforeLarge = lastCustodyId();
        const QString largePath =
            QStringLiteral("/large-attachment?name=large.bin&size=%1").arg(LargeDownloadLimit + 2 * 1024 * 1024);
        const QString large = standaloneDownload(linkScript(largePath));
        QVERIFY(!large.isEmpty());
        QCOMPARE(evidenceEntries(large), QStringList());
        const QString told =
            QStringLiteral("Capture Error: the downloaded file large.bin (%3) of evidence %1 could not "
                           "be saved: the file is larger than the in-memory limit of %2 bytes.")
                .arg(large)
                .arg(LargeDownloadLimit)
                .arg(m_site.url(largePath).toString());
        QCOMPARE(custodyAfter(beforeLarge).filter(QStringLiteral("Capture Error:")), QStringList{told});
        QVERIFY2(errorsFile().split(QLatin1Char('\n')).contains(told), qPrintable(errorsFile()));
        verifyRemovedFiles(large, told.section(QStringLiteral("could not be saved: "), 1).chopped(1), false);
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(notice()->property("opened").toBool(), StateWaitMs);
        QVERIFY(notice()->property("message").toString().contains(large));
        QMetaObject::invokeMethod(notice(), "close");
        QUORVEX_TRY_VERIFY_WITH_TIMEOUT(!notice()->property("opened").toBool(), StateWaitMs);
    }
};

int main(int argc, char* argv[])
{
    // The service settings are read once, before the test starts its sites.
    QTemporaryDir services;
    const QString servicesFile = services.filePath(QStringLiteral("services.json"));
    QFile file(servicesFile);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(QJsonObject{{QLatin1String(ServiceSettings::LoopbackCaFile),
                                              services.filePath(QStringLiteral("ca.pem"))}})
                       .toJson()) <= 0)
        return 1;
    file.close();
    qputenv(ServiceSettings::EnvironmentVariable, QFile::encodeName(servicesFile));
    // The fixture's certificate is trusted for every connection: a download
    // opens one of its own, where no certificate prompt is shown, and an
    // untrusted handshake would end it before its server sees it.
    WebEngineTest::prepareEngine("--ignore-certificate-errors");
    QApplication app(argc, argv);
    WebEngineViewExtension::install();
    TestKalventDownloads test;
    const int result = QTest::qExec(&test, argc, argv);
    WebEngineLayer::shutdown();
    return result;
}

#include "tst_kalvent_downloads.moc"

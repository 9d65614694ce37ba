// The sealing of an evidence against real peers: the stand-in's time-stamp
// authority, blockchain, WHOIS and report services, a Python web server for the
// captured site (its request log is the oracle), a real acquisition database,
// and the standard tools (zipinfo, 7zz, openssl, md5sum, sha256sum, pdfinfo,
// pdftotext, jq); the reports of the case manager list the sealed packages.

#include "EvidenceTestController.h"

#include "browser/controller/SessionRecordExports.h"
#include "browser/evidence/AcquisitionEvidence.h"
#include "browser/evidence/MailMessage.h"
#include "browser/evidence/finalization/EvidenceFinalizationGuard.h"
#include "browser/evidence/finalization/EvidencePackage.h"
#include "core/library/SessionVariables.h"
#include "core/records/Acquisition.h"
#include "core/records/Case.h"
#include "core/records/FileSystemUtil.h"
#include "core/records/Storage.h"
#include "core/records/SystemVars.h"
#include "core/records/TimeStamp.h"
#include "core/reports/Report.h"
#include "shared/domaincache/AcquisitionDomainCache.h"
#include "tests/core/sealing/SealingTestSupport.h"
#include "tests/support/PseudoTranslation.h"

#include <QDateTime>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Runs a tool to its end and returns what it printed. The channels are merged, so a tool's
// complaint on standard error becomes part of the text and shows up in a failed comparison. The
// wait is limited to two minutes. A tool that cannot be started gives an empty text, so a check
// that looks for expected words in the result fails.
QString runTool(const QString& program, const QStringList& arguments, int* exitCode = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(120000);
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Picks the digest out of a tool's output by its shape, because the tools print it in different
// places: md5sum and sha256sum begin the line with it, while openssl dgst puts the file's path in
// front. The first lower-case run of 32 to 64 hex digits standing as a word is taken: 32 digits
// for MD5, 64 for SHA-256 and SHA3-256. As the path comes first with openssl, a file name must not
// itself contain such a run. Without a match the result is empty.
QString digestOf(const QString& program, const QStringList& arguments)
{
    const QString output = runTool(program, arguments);
    static const QRegularExpression hex(QStringLiteral("\\b([0-9a-f]{32,64})\\b"));
    return hex.match(output).captured(1);
}

// An unreadable or missing file gives the same empty bytes as an empty one. Callers that must tell
// these apart check the file's existence separately or, like the archive lookup in
// siteFilesOrNone, use a text of their own for the missing case.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, so tests can name a path in a folder that does not exist yet.
// Success means that as many bytes were accepted as given; with empty bytes both counts are 0,
// which lets guardPublication make an empty candidate with this same function.
bool writeAll(const QString& path, const QByteArray& bytes, bool append = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(append ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate)) &&
           file.write(bytes) == bytes.size();
}

// Lists the files of an archive, one name per line as zipinfo prints them. Folder entries end with
// a slash and are dropped, because tests compare files only. The result is sorted by character
// code, so the order inside the archive does not matter, but an expected list must be sorted in
// the same way.
QStringList zipEntries(const QString& archive)
{
    QStringList names = runTool(QStringLiteral("zipinfo"), {QStringLiteral("-1"), archive}).split(QLatin1Char('\n'));
    names.removeAll(QString());
    names.removeIf([](const QString& name) { return name.endsWith(QLatin1Char('/')); });
    names.sort();
    return names;
}

// The web site of the captured pages: a Python server on its own loopback port
// that logs every request's path and user agent to a file. Its robots file and
// sitemap are served, or answered with Python's error page of the given status.
class OriginSite
{
public:
    // These two bodies must stay byte for byte equal to the literals inside the Python script in
    // start(): siteFilesOrNone compares the files found in the sealed archive with these
    // constants, while the server sends the script's own copies.
    static inline const QByteArray Robots = "User-agent: *\nDisallow: /private\n";
    static inline const QByteArray Sitemap = "<urlset><url><loc>/page</loc></url></urlset>";

    // Starts the server and learns its port. The server binds port 0, so the system chooses a free
    // one, and prints the number as its first output; the wait for that output is also the wait
    // for the server to be listening. A status other than 200 turns just the robots file and the
    // sitemap into error pages, while other paths still answer 200.
    bool start(const QString& folder, int siteFileStatus = 200)
    {
        // Counts the sites of the whole run, so that each started site logs into its own file.
        // Sites share one folder, and downloadNamesItsFile has two of them running at once; with a
        // common log their requests could not be told apart.
        static int sites = 0;
        m_log = folder + QStringLiteral("/site-requests-%1.log").arg(++sites);
        // Each request is logged before its answer is sent, so a client that has its answer can
        // rely on the line being in the log. The port is printed with flush=True because output to
        // a pipe is buffered: without it the number would stay in the server and start() would
        // time out. The server's own request messages are silenced.
        const QString script = QStringLiteral(
            "import http.server,sys\n"
            "log=sys.argv[1];status=int(sys.argv[2])\n"
            "class H(http.server.BaseHTTPRequestHandler):\n"
            "  def do_GET(self):\n"
            "    open(log,'a').write(self.path+'\\t'+str(self.headers.get('User-Agent'))+'\\n')\n"
            "    site_file=self.path in ('/robots.txt','/sitemap.xml')\n"
            "    if site_file and status!=200:\n"
            "      self.send_error(status);return\n"
            "    body=b'User-agent: *\\nDisallow: /private\\n' if self.path=='/robots.txt' else "
            "(b'<urlset><url><loc>/page</loc></url></urlset>' if self.path=='/sitemap.xml' else b'<html></html>')\n"
            "    self.send_response(200);self.send_header('Content-Length',str(len(body)));self.end_headers()\n"
            "    self.wfile.write(body)\n"
            "  def log_message(self,*a): pass\n"
            "s=http.server.ThreadingHTTPServer(('127.0.0.1',0),H)\n"
            "print(s.server_address[1],flush=True)\n"
            "s.serve_forever()\n");
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral("-c"), script, m_log, QString::number(siteFileStatus)});
        // A Python that is missing or ends without printing anything makes this wait fail, and the
        // test stops at its check of start().
        if (!m_process.waitForReadyRead(20000))
            return false;
        // Text that is not a port number converts to 0, which the next line reports as a failed
        // start.
        m_port = m_process.readLine().trimmed().toUShort();
        return m_port != 0;
    }
    // The server would serve forever, so it is killed, then waited for: a QProcess should not be
    // destroyed while its program still runs.
    ~OriginSite()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }
    // The paths asked for, in order.
    QStringList requests() const
    {
        // The log holds path, tab and agent on each line; the first field is kept with its query,
        // so "/page.html?n=1" and "/page.html" count as different requests.
        QStringList paths = lines();
        for (QString& line : paths)
            line = line.section(QLatin1Char('\t'), 0, 0);
        return paths;
    }
    // The user agent of each request of the path.
    QStringList agents(const QString& path) const
    {
        // The server writes a missing User-Agent header as the word None, so such a request still
        // yields an entry here and then fails the comparison with the expected agent, instead of
        // going unnoticed.
        QStringList found;
        for (const QString& line : lines())
            if (line.section(QLatin1Char('\t'), 0, 0) == path)
                found << line.section(QLatin1Char('\t'), 1);
        return found;
    }

private:
    // The log is read from disk at each call, so the result covers the requests up to this moment.
    // Tests that share a site therefore take the list before and after their own steps and look at
    // the difference.
    QStringList lines() const
    {
        QStringList all = QString::fromUtf8(readAll(m_log)).split(QLatin1Char('\n'));
        all.removeAll(QString());
        return all;
    }

    QProcess m_process;
    QString m_log;
    // Stays 0 until start() has read the number that the server printed; url() gives a usable
    // address only after that.
    quint16 m_port = 0;
};

// The lines of one logging category and the messages containing a text,
// collected while the capture lives.
struct LogCapture
{
    // Qt's message handler is a plain function without an object, so what it collects has to be
    // static. Messages can arrive from any thread, which is why each access takes this lock. Being
    // shared, the lists serve one living capture at a time; they keep their content after the
    // capture ends, until the next one clears them.
    static inline QMutex mutex;
    static inline QStringList timing;
    static inline QStringList messages;
    static inline QtMessageHandler previous = nullptr;

    // Sorts a message by its logging category, then hands it on. Timing records are kept apart
    // because records() parses them as JSON, while count() searches the plain messages and must
    // not find text inside a record.
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        {
            // The lock covers the two lists only. It is released before the previous handler is
            // called, so a handler that takes its time, or logs something itself, does not run
            // under it; the mutex is not recursive and a nested message would otherwise block
            // forever.
            QMutexLocker lock(&mutex);
            if (context.category && QLatin1String(context.category) == QLatin1String("quorvex.evidence.timing"))
                timing.append(text);
            else
                messages.append(text);
        }
        // The handler replaced here is the one that QTest installs. Without passing messages on,
        // QTest::ignoreMessage would never see the message that it waits for, and a test such as
        // screenshotIsSealedOnce, which uses both, would fail.
        if (previous)
            previous(type, context, text);
    }
    LogCapture()
    {
        // The lock is held until the previous handler is stored. A message from another thread
        // that meets the new handler at once has to wait for the lock, and so finds the lists
        // cleared and the previous handler known.
        QMutexLocker lock(&mutex);
        timing.clear();
        messages.clear();
        previous = qInstallMessageHandler(handler);
    }
    // Puts the earlier handler back. A capture is a local object, so this also happens when a
    // failed check leaves the test function early.
    ~LogCapture() { qInstallMessageHandler(previous); }

    // The timing records of a feature and phase, parsed.
    static QList<QJsonObject> records(const QString& feature, const QString& phase = QStringLiteral("terminal"))
    {
        QMutexLocker lock(&mutex);
        QList<QJsonObject> found;
        for (const QString& line : std::as_const(timing)) {
            // A record is the part of the line from its first brace on. A line that does not parse
            // gives an empty object, whose feature reads as an empty string, so it matches none of
            // the named features and is passed over without an error.
            const QJsonObject record =
                QJsonDocument::fromJson(line.mid(line.indexOf(QLatin1Char('{'))).toUtf8()).object();
            if (record.value(QStringLiteral("feature")).toString() == feature &&
                record.value(QStringLiteral("phase")).toString() == phase)
                found.append(record);
        }
        return found;
    }
    // Counts messages, not occurrences: a message that holds the text twice still adds 1. Timing
    // records are not searched, as the handler puts them in the other list.
    static int count(const QString& text)
    {
        QMutexLocker lock(&mutex);
        int n = 0;
        for (const QString& message : std::as_const(messages))
            n += message.contains(text) ? 1 : 0;
        return n;
    }
};

// Draws a black rectangle on the plain colour, so the picture is not uniform. With the default
// size of 320 by 200 the rectangle is 106 by 50 pixels, its corner at (10, 10).
QImage fixtureImage(const QColor& color, int width = 320, int height = 200)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QPainter painter(&image);
    painter.fillRect(QRect(10, 10, width / 3, height / 4), Qt::black);
    return image;
}

} // namespace

class TestEvidenceFinalization : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    StandinServer m_standin;
    QString m_standinLog;
    OriginSite m_site;
    // Numbers the acquisitions so that each has its own identifier, and with it its own place in
    // the shared folder. Evidence identifiers may then repeat between tests:
    // E-20261218-020202002UTC is sealed both in reportsNameEachSealedPackageOnce and in
    // timestampOutcomes.
    int m_acquisitions = 0;

    // Filled by position at the calls: {} seals with time stamps and without WHOIS, {false}
    // without both, {false, true} with WHOIS only, and a third value of true makes a bulk
    // acquisition. A new member belongs at the end, or the existing calls change their meaning.
    struct Options
    {
        bool realtime = true;
        bool whois = false;
        bool bulk = false;
    };

    // Builds a host for a fresh acquisition. The counter is padded to two digits, so the first
    // call gives A-20261218-100000001UTC and the twelfth A-20261218-100000012UTC. The caller owns
    // the host and must keep it alive longer than the AcquisitionEvidence made on it, which gets a
    // bare pointer.
    std::unique_ptr<EvidenceTestController> controller(const Options& options)
    {
        ++m_acquisitions;
        auto host = std::make_unique<EvidenceTestController>(
            m_folder.path(), QStringLiteral("A-20261218-1000000%1UTC").arg(m_acquisitions, 2, 10, QLatin1Char('0')));
        // Each option is given as a value together with its name in the set of present variables,
        // for false as well as for true, so that a switched-off option is an explicit choice and
        // not an absent one.
        SessionEnvironment environment;
        environment.doRealtimeEvidenceTimestamp = options.realtime;
        environment.present.insert(QLatin1String(SessionVariables::DoRealtimeEvidenceTimestamp));
        environment.doWhois = options.whois;
        environment.present.insert(QLatin1String(SessionVariables::DoWhois));
        // The batch entry is what makes Configuration::isBatch() true, as blockchainNotAsked
        // checks before it captures anything.
        if (options.bulk)
            environment.batch = SessionEnvironment::Batch{m_site.url(QStringLiteral("/page.html")), false, false};
        host->configuration = new Configuration(environment, host.get());
        // The word "bearer-token" at its start is searched for in the WHOIS requests by
        // domainArtifactsOncePerSite, to show that the token is not sent there. Changing it here
        // alone would leave that check looking for a text that can no longer occur.
        host->session->setToken(QStringLiteral("bearer-token-of-the-investigator"));
        // The blanks around the text are intended: screenshotIsSealedOnce expects the comment in
        // the report data without them.
        host->comment = QStringLiteral("  seen on the front page  ");
        return host;
    }

    // A screenshot of the site's page as the current evidence, with its baseline.
    static bool captureScreenshot(EvidenceTestController& host, AcquisitionEvidence& evidence, const QString& id,
                                  const QString& url, const QList<SocialPostCapture::Evaluation>& social = {},
                                  Enums::EvidenceType sessionType = Enums::EvidenceType::Screenshot)
    {
        // The identifier goes into the session first, because the storage derives the evidence's
        // folder and file names from the session. After this call,
        // host.storage->EvidenceDirectory() names the folder of this evidence, which the tests
        // read right after capturing.
        host.session->setEvidenceId(id);
        host.session->setEvidenceType(sessionType);
        // The baseline is what the sealing later knows about the captured page. It is retained
        // before the screenshot is added, and the sealing drops it again, so capturing anew is
        // also how a test gets ready for a second finalisation.
        auto baseline = QSharedPointer<EvidenceBaseline>::create();
        baseline->evidenceId = id;
        baseline->imageCaptured = true;
        // The agent given here and to AddScreenshot is the same text. siteFilesOrNone expects the
        // requests for robots and sitemap to carry it, and the evidence rows to name it, so the
        // literals have to be changed together.
        baseline->pages << EvidenceBaseline::Page{
            QStringLiteral("left"), QUrl(url), QStringLiteral("Front page"), QStringLiteral("Quorvex test agent"), {}};
        baseline->socialEvaluations = social;
        evidence.retainBaseline(baseline);
        // The picture is added as a screenshot whatever type the session has: for a download the
        // session says FileDownload, while this row stays a Screenshot with the page's address.
        QImage image = fixtureImage(Qt::darkCyan);
        return evidence.AddScreenshot(image, url, {}, QStringLiteral("Quorvex test agent"), {},
                                      QStringLiteral("Front page"), {}, Enums::EvidenceType::Screenshot, 0, false);
    }

    // Seals the evidence now in the session as a screenshot, with the optional texts empty. Call
    // captureScreenshot first: it sets the session and supplies the baseline. Downloads call
    // FinalizeEvidence themselves, as they also pass the file's address, and mail goes through
    // AddMail.
    static bool finalize(AcquisitionEvidence& evidence)
    {
        return evidence.FinalizeEvidence({}, {}, {}, {}, {}, {}, Enums::EvidenceType::Screenshot);
    }

    // Gives the log lines that contain the text, wherever it stands in the line, in the order of
    // the log. That order lets a caller take the size before an action and skip as many lines
    // afterwards to see just the new ones.
    QStringList standinRequests(const QString& prefix) const
    {
        QStringList lines = QString::fromUtf8(readAll(m_standinLog)).split(QLatin1Char('\n'));
        lines.removeIf([&prefix](const QString& line) { return !line.contains(prefix); });
        return lines;
    }

private slots:
    void initTestCase()
    {
        PseudoTranslation::installWhenAsked();
        QVERIFY(m_folder.isValid());
        // The browser reads the session's options only beside its configuration file.
        FileSystemUtil::AppDataDir = m_folder.path();
        QVERIFY(
            writeAll(m_folder.filePath(QStringLiteral("config/config.json")), R"({"configuration":{"general":{}}})"));
        m_standinLog = m_folder.filePath(QStringLiteral("standin-requests.log"));
        QString error;
        // This first start prepares the data folder, the certificates and services.json, on which
        // the rest of the function builds; m_standin is running afterwards and has to be stopped
        // before it can be started with other arguments.
        QVERIFY2(SealingTest::startServices(m_folder.path(), m_standin, &error), qPrintable(error));
        // Restarted with a request log on the same data folder and certificates.
        m_standin.stop();
        QVERIFY2(m_standin.start(m_folder.filePath(QStringLiteral("standin")), &error, 30000,
                                 {QStringLiteral("--request-log"), m_standinLog}),
                 qPrintable(error));
        QString settingsPath = m_folder.filePath(QStringLiteral("services.json"));
        QJsonObject settings = QJsonDocument::fromJson(readAll(settingsPath)).object();
        settings.insert(QStringLiteral("timeStampAuthority"), m_standin.url(QStringLiteral("tsa")).toString());
        // A report service that never answers is given up after ten seconds.
        settings.insert(QLatin1String(Report::CloudReportDeadlineSetting), QStringLiteral("10000"));
        QVERIFY(SealingTest::writeJson(settingsPath, settings));
        // These settings live in one object for the whole process. They are set once here for all
        // tests; the address for case reports is set by reportsNameEachSealedPackageOnce, which
        // uses it.
        SystemVars::GetInstance()->timestampService = m_standin.url(QStringLiteral("timestamp/")).toString();
        SystemVars::GetInstance()->whoisPage = m_standin.url(QStringLiteral("whois/")).toString();
        SystemVars::GetInstance()->evidenceReportEndpoint =
            m_standin.url(QStringLiteral("reports/evidence")).toString();
        QVERIFY(m_site.start(m_folder.path()));
    }

    // Under a pseudo translation nothing that the sealing wrote holds a translated
    // text: the acquisition databases, summaries and report data are the same in
    // every language (the PDF reports are drawn in it).
    void cleanupTestCase()
    {
        // Runs after the last test function, when the shared folder still holds what the tests
        // sealed in it. In a run without the pseudo translation there are no marks to look for, so
        // nothing is checked. Files in the temporary folders of single tests are outside this
        // search.
        if (PseudoTranslation::asked())
            QCOMPARE(PseudoTranslation::markedFiles(m_folder.path()), QStringList());
    }

    // A screenshot of a loopback page is sealed into its archive, four reports,
    // its summary with both time stamps and the verified final package; the
    // folder is gone; a second finalisation is refused and changes nothing.
    void screenshotIsSealedOnce()
    {
        // Installed before the controller is made, so that the records of the complete sealing are
        // caught.
        LogCapture log;
        auto host = controller({});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-010101001UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        // Kept in a variable because the folder disappears with the sealing; its path is needed
        // afterwards to check that it is gone.
        const QString folder = host->storage->EvidenceDirectory();
        // A recorded file changed after its capture.
        const QString summaryOfShot = folder + QLatin1Char('/') + id + QStringLiteral("-Screenshot-A4-summary.json");
        QVERIFY(QFileInfo::exists(summaryOfShot));
        // One blank at the end leaves the JSON valid but changes each digest of the file. The hash
        // list must then report exactly this file as changed since its capture, while the other
        // rows match.
        QVERIFY(writeAll(summaryOfShot, " ", true));

        QVERIFY(finalize(evidence));
        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        const QString summary = root + id + QStringLiteral("-summary.json");
        for (const QString& name :
             {id + ".zip", id + "-archive.zip", id + "-Evidence-Report.pdf", id + "-Evidence-Report.json",
              id + "-Evidence-Report-Redacted.pdf", id + "-Evidence-Report-Redacted.json", id + "-summary.json",
              id + "-summary.json.tsq", id + "-summary.json.tsq_text", id + "-summary.json.tsr",
              id + "-summary-json-timestamp.json"})
            QVERIFY2(QFileInfo(root + name).size() > 0, qPrintable(name));
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(QDir(root).entryList({QStringLiteral("*.creating-*")}).isEmpty());
        // The sealing lets go of the baseline when it succeeds, as here, and also when it fails,
        // as domainArtifactFailureStops shows. A retry therefore needs a new baseline.
        QVERIFY(evidence.baseline(id).isNull());

        // The archive holds the folder as it was sealed.
        const QStringList archived = zipEntries(root + id + QStringLiteral("-archive.zip"));
        // WHOIS is off for this host, so no WHOIS file is expected; robots and sitemap are there
        // because the shared site serves them. The hash list is in the archive but has no row
        // about itself, which is why the list further down has five rows for these six files.
        QStringList expected{id + "-Screenshot-A4.png", id + "-Screenshot-A4-summary.json",
                             id + "-Screenshot-A4.pdf", id + "-Robots.txt",
                             id + "-SiteMap.txt",       id + "-hashlist.txt"};
        QStringList archivedNames;
        for (const QString& entry : archived)
            archivedNames << QFileInfo(entry).fileName();
        archivedNames.sort();
        expected.sort();
        QCOMPARE(archivedNames, expected);
        QStringList packaged = zipEntries(root + id + QStringLiteral(".zip"));
        QStringList packageExpected{id + "-archive.zip",
                                    id + "-Evidence-Report.pdf",
                                    id + "-Evidence-Report.json",
                                    id + "-Evidence-Report-Redacted.pdf",
                                    id + "-Evidence-Report-Redacted.json",
                                    id + "-summary.json",
                                    id + "-summary-json-timestamp.json",
                                    id + "-summary.json.tsq",
                                    id + "-summary.json.tsq_text",
                                    id + "-summary.json.tsr"};
        // The entries were sorted with their folders and are not sorted again after the folder is
        // cut off. That keeps the order right as long as the entries lie in one common folder.
        for (QString& entry : packaged)
            entry = QFileInfo(entry).fileName();
        packageExpected.sort();
        QCOMPARE(packaged, packageExpected);
        // 7zz reads both archives again and tests the checksum of each entry, so a truncated or
        // damaged file is noticed even though its listing looked right. It is also a second,
        // independent reader beside zipinfo.
        for (const QString& archive : {root + id + ".zip", root + id + "-archive.zip"}) {
            int code = -1;
            runTool(QStringLiteral("7zz"), {QStringLiteral("t"), archive}, &code);
            QCOMPARE(code, 0);
        }

        // The summary's stamp verifies against the stand-in's authority, and its
        // hashes are those of the archive.
        const QString data = m_standin.dataDir();
        // -CAfile names the root that the signature must lead to, while -untrusted merely supplies
        // the signer's certificate to build the chain. With -data, openssl hashes the summary
        // itself, so a reply made for other content, or a summary changed after stamping, does not
        // verify.
        QVERIFY(
            runTool(QStringLiteral("openssl"),
                    {QStringLiteral("ts"), QStringLiteral("-verify"), QStringLiteral("-data"), summary,
                     QStringLiteral("-in"), summary + QStringLiteral(".tsr"), QStringLiteral("-CAfile"),
                     data + QStringLiteral("/ca.pem"), QStringLiteral("-untrusted"), data + QStringLiteral("/tsa.pem")})
                .contains(QStringLiteral("Verification: OK")));
        const QJsonObject information =
            QJsonDocument::fromJson(readAll(summary)).object().value(QStringLiteral("File information")).toObject();
        const QString archive = root + id + QStringLiteral("-archive.zip");
        // The whole object is turned into text and searched, so the check does not depend on which
        // key holds which digest, only on the digest of the finished archive being there.
        const QString text = QString::fromUtf8(QJsonDocument(information).toJson());
        QVERIFY(text.contains(digestOf(QStringLiteral("md5sum"), {archive})));
        QVERIFY(text.contains(digestOf(QStringLiteral("sha256sum"), {archive})));
        QVERIFY(text.contains(
            digestOf(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256"), archive})));
        // The sealing gets a stamp from the authority and one from the blockchain service, yet
        // records a single event for the two.
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = 'Evidence "
                                          "timestamped';")),
                 QStringLiteral("1"));
        // Every produced file is in the chain of custody.
        for (const QString& name :
             {id + "-archive.zip", id + ".zip", id + "-Evidence-Report.pdf", id + "-Evidence-Report-Redacted.json",
              id + "-summary.json", id + "-summary.json.tsr", id + "-Robots.txt", id + "-hashlist.txt",
              id + "-Screenshot-A4.pdf"})
            QVERIFY2(host->sql(QStringLiteral("SELECT count(*) FROM Evidence WHERE FilePath LIKE '%/%1';").arg(name)) ==
                         QStringLiteral("1"),
                     qPrintable(name));
        QCOMPARE(QJsonDocument::fromJson(readAll(root + id + "-Evidence-Report.json"))
                     .object()
                     .value(QStringLiteral("evidenceSummary"))
                     .toObject()
                     .value(QStringLiteral("comment"))
                     .toString(),
                 QStringLiteral("seen on the front page"));

        // The hash list: 13 titles, one row per recorded file, present digests
        // equal to the tools', a mismatch for the changed file.
        const QString extracted = m_folder.filePath(QStringLiteral("hashlist-%1").arg(id));
        // -o overwrites without asking; a question from unzip would leave the tool waiting for an
        // answer that never comes, until runTool's time limit.
        runTool(QStringLiteral("unzip"),
                {QStringLiteral("-o"), QStringLiteral("-q"), archive, QStringLiteral("-d"), extracted});
        // The list is searched for by name, so the test does not depend on the folder that the
        // archive puts around its files.
        QDirIterator find(extracted, {id + QStringLiteral("-hashlist.txt")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(find.hasNext());
        const QString listPath = find.next();
        const QStringList lines = QString::fromUtf8(readAll(listPath)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The columns are addressed by number below, so their count is fixed here first. One title
        // occurs twice in the head line, hence the 2 in the next check; reading the columns by
        // title would be ambiguous.
        QCOMPARE(lines.first().split(QLatin1Char('\t')).size(), 13);
        QCOMPARE(lines.first().count(QStringLiteral("Acquisition Hash Timestamp UTC")), 2);
        QCOMPARE(lines.size(), 1 + 5); // the shot, its summary and PDF, robots, sitemap
        for (const QString& line : lines.mid(1)) {
            const QStringList columns = line.split(QLatin1Char('\t'));
            QCOMPARE(columns.size(), 13);
            // The first column is the path at the time of sealing, in a folder that no longer
            // exists. Its file name is looked up beside the extracted list instead, so the tools
            // hash the file as it was archived.
            const QString file = QFileInfo(listPath).path() + QLatin1Char('/') + QFileInfo(columns.at(0)).fileName();
            // Columns 10, 11 and 12 are the SHA-256, SHA3-256 and MD5 of the file as sealed. They
            // agree with the tools for the changed file too, because they describe its present
            // content; the change shows in column 4 alone, which compares it with the content at
            // capture.
            QCOMPARE(columns.at(10), digestOf(QStringLiteral("sha256sum"), {file}));
            QCOMPARE(columns.at(12), digestOf(QStringLiteral("md5sum"), {file}));
            QCOMPARE(columns.at(11),
                     digestOf(QStringLiteral("openssl"), {QStringLiteral("dgst"), QStringLiteral("-sha3-256"), file}));
            QCOMPARE(columns.at(4), file.endsWith(QStringLiteral("-Screenshot-A4-summary.json"))
                                        ? QStringLiteral("!!!HashesMismatch!!!")
                                        : QStringLiteral("Hashes Matching"));
        }

        // One record of each kind, every "Ms" its "Ns" divided by 1,000,000.
        for (const QString& feature : {QStringLiteral("freetsa"), QStringLiteral("blockchain"),
                                       QStringLiteral("timestamp_stage"), QStringLiteral("final_package")}) {
            // One record per feature: a stage that ran twice, or ended without its terminal
            // record, shows up here as 2 or 0.
            const QList<QJsonObject> records = LogCapture::records(feature);
            QCOMPARE(records.size(), 1);
            const QJsonObject& record = records.first();
            QCOMPARE(record.value(QStringLiteral("schema")).toInt(), 3);
            for (auto it = record.constBegin(); it != record.constEnd(); ++it) {
                if (!it.key().endsWith(QLatin1String("Ns")))
                    continue;
                // The last two letters are exchanged to find the partner: a key xNs with 2500000
                // requires 2.5 under xMs. A nanosecond value without a partner is allowed and
                // skipped. The integer is read with toInteger, which keeps 64 bits, and converted
                // to a floating-point number only for the division.
                const QString twin = it.key().chopped(2) + QStringLiteral("Ms");
                if (record.contains(twin))
                    QCOMPARE(record.value(twin).toDouble(), double(it.value().toInteger()) / 1000000.0);
            }
        }
        QCOMPARE(LogCapture::records(QStringLiteral("freetsa")).first().value(QStringLiteral("status")).toString(),
                 QStringLiteral("success"));
        // Two ways of naming are in use. For the final package the comparison runs are a feature
        // of their own, found in the default terminal phase, four of them; for the stamps they are
        // the same or a summarising feature in the phase "counterfactual", one each.
        QCOMPARE(LogCapture::records(QStringLiteral("final_package_counterfactual")).size(), 4);
        for (const QString& feature :
             {QStringLiteral("freetsa"), QStringLiteral("blockchain"), QStringLiteral("timestamp_features")})
            QCOMPARE(LogCapture::records(feature, QStringLiteral("counterfactual")).size(), 1);
        // AllEntries makes the search include folders, so neither a working file nor a working
        // folder of the timing runs may be left.
        QVERIFY(QDir(host->storage->TempDirectory())
                    .entryList({QStringLiteral("evidence-package-timing-*")}, QDir::AllEntries)
                    .isEmpty());

        // Once sealed, never again: refused, and both packages unchanged.
        const QString packageDigest = digestOf(QStringLiteral("sha256sum"), {root + id + ".zip"});
        const QString archiveDigest = digestOf(QStringLiteral("sha256sum"), {archive});
        // The first sealing removed the evidence folder and the baseline, so the same identifier
        // is captured once more. The second finalisation is then complete in its input and can be
        // refused for one reason: the outputs exist.
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        // ignoreMessage does more than silence the log: QTest fails the test if the announced
        // message does not come. It has to stand before the call that logs.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("rejected existing outputs")));
        QVERIFY(!finalize(evidence));
        QCOMPARE(digestOf(QStringLiteral("sha256sum"), {root + id + ".zip"}), packageDigest);
        QCOMPARE(digestOf(QStringLiteral("sha256sum"), {archive}), archiveDigest);
    }

    // Three evidences sealed in one acquisition: the acquisition report (read
    // with pdftotext) and the case report data (read with jq) list each evidence
    // once, by its sealed package's name and the SHA-256 that sha256sum gives.
    void reportsNameEachSealedPackageOnce()
    {
        // Time stamps are switched off, since the reports under test need only the packages.
        auto host = controller({false});
        AcquisitionEvidence evidence(host.get());
        const QStringList ids{QStringLiteral("E-20261218-020202001UTC"), QStringLiteral("E-20261218-020202002UTC"),
                              QStringLiteral("E-20261218-020202003UTC")};
        for (const QString& id : ids) {
            QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
            QVERIFY(finalize(evidence));
        }
        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        QStringList digests;
        // Kept in the order of the identifiers, so that one index finds an evidence's name and its
        // digest in the checks below.
        for (const QString& id : ids)
            digests << digestOf(QStringLiteral("sha256sum"), {root + id + QStringLiteral(".zip")});

        // The acquisition as the case manager reads it at its completion and closure.
        auto storage = QSharedPointer<Storage>::create(host->session.get(), m_folder.path(), false);
        Acquisition acquisition;
        acquisition.setUid(host->session->acquisitionId());
        acquisition.setType(0);
        acquisition.openDb(host->storage->AcquisitionDbFile(), false);
        // The evidences are read from the acquisition's database file into this new object, not
        // taken from the host that sealed them. What the reports list is therefore what was
        // recorded.
        QVERIFY(acquisition.Database && acquisition.Database->TryGetEvidences4Manager(&acquisition, storage));
        Report report(storage.data(), host->session.data());
        const QString pdf = m_folder.filePath(QStringLiteral("acquisition-report.pdf"));
        QVERIFY(report.CreateAcquisitionReport(pdf, &acquisition, {}, {}, {}));
        // -layout keeps cells of a table row side by side in the text, which the distance check
        // below relies on; the last argument, a hyphen, sends the text to standard output.
        const QString text =
            runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Only the part from the list's heading on is searched, so an identifier printed earlier
        // in the report does not count.
        const QString list =
            text.mid(text.indexOf(QLatin1String("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:")));
        QVERIFY2(!list.contains(QLatin1String("-archive.zip")), qPrintable(list));
        for (int i = 0; i < ids.size(); ++i) {
            // A count of 1 for the bare identifier covers the other file names of the evidence
            // too, since these begin with it: a row for its archive or summary would make the
            // count 2.
            QCOMPARE(list.count(ids.at(i)), 1);
            const qsizetype row = list.indexOf(ids.at(i) + QStringLiteral(".zip"));
            QVERIFY2(row >= 0, qPrintable(list));
            // The digest whole, beside the name.
            const qsizetype digest = list.indexOf(digests.at(i), row);
            // The search starts at the name and the digest must begin within 200 characters of it,
            // so a digest that stands in the row of a later evidence, or is broken over lines, is
            // not accepted.
            QVERIFY2(digest >= 0 && digest < row + 200, qPrintable(list));
        }
        // The database may close here: the evidences were loaded into the acquisition object, and
        // the case report below works from that object.
        acquisition.Database->Close();

        // The case report's data file, as the closure keeps it in the case package.
        SystemVars::GetInstance()->caseReportEndpoint = m_standin.url(QStringLiteral("reports/case")).toString();
        Case closed;
        closed.setInternalId(host->session->caseId());
        // The case takes the address of a local object. It is removed from the list again right
        // after the report is made, so that the case does not end with a pointer to something that
        // it did not create.
        closed.acquisitions() << &acquisition;
        const QString data = m_folder.filePath(QStringLiteral("case-report.json"));
        // CreateCaseReport returns a text that names its error; empty means that both files were
        // made.
        QCOMPARE(report.CreateCaseReport(m_folder.filePath(QStringLiteral("case-report.pdf")), data, &closed),
                 QString());
        closed.acquisitions().clear();
        QStringList expected;
        // The expected lines are those that jq prints, for i = 0 "1.1 E-20261218-020202001UTC.zip"
        // followed by the digest. The part before the point is the acquisition's number in the
        // case, the part after it the evidence's number.
        for (int i = 0; i < ids.size(); ++i)
            expected << QStringLiteral("1.%1 %2.zip %3").arg(i + 1).arg(ids.at(i), digests.at(i));
        // -r prints the strings without their JSON quotes. The lists are compared whole, so a
        // missing, extra or repeated evidence fails, and so does a different order.
        QCOMPARE(runTool(QStringLiteral("jq"), {QStringLiteral("-r"),
                                                QStringLiteral(".acquisitions[].evidences[] | \"\\(.number) \\(.name) "
                                                               "\\(.sha256Hash)\""),
                                                data})
                     .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 expected);
    }

    // The social metadata of the evidence is published as one folder, sealed
    // with the evidence, and every record is logged.
    void socialMetadataArchived()
    {
        LogCapture log;
        auto host = controller({});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-010101009UTC");
        // The post's address is just data here. Nothing is loaded from it: the evidence is
        // captured at the local site, and the record is the one for a post that could not be
        // captured.
        const QUrl post(QStringLiteral("https://www.facebook.com/somepage/posts/1234567890"));
        QJsonObject snapshot = SocialPostCapture::unavailableSnapshot(post, QStringLiteral("capture_timeout"));
        snapshot.insert(QStringLiteral("snapshotFile"), SocialPostCapture::snapshotFileName(id, "left"));
        QJsonObject record = SocialPostCapture::unavailableRecord(post, QStringLiteral("capture_timeout"), "1.0.0.1");
        // The side is added by hand, as the record made for an unavailable post is completed here
        // by the caller. The same side is in the snapshot's file name, which is why the archive is
        // searched for "-social-media-left-snapshot.json".
        record.insert(QStringLiteral("side"), QStringLiteral("left"));
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html")),
                                  {SocialPostCapture::Evaluation{snapshot, record}}));
        QVERIFY(finalize(evidence));
        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        const QStringList archived = zipEntries(root + id + QStringLiteral("-archive.zip"));
        for (const QString& name : {id + "-social-media-left-snapshot.json", id + "-social-media-metadata.json"}) {
            QVERIFY2(std::any_of(archived.cbegin(), archived.cend(),
                                 [&](const QString& entry) { return entry.endsWith("social-metadata/" + name); }),
                     qPrintable(archived.join(' ')));
        }
        // The metadata belongs in the archive under its final folder name alone. An entry with
        // ".social-metadata-" in its path would mean that a working folder was sealed along with
        // it or in its place.
        QVERIFY(std::none_of(archived.cbegin(), archived.cend(),
                             [](const QString& entry) { return entry.contains(".social-metadata-"); }));
        // The list is read directly here, not through count(), so the lock has to be taken by
        // hand. QStringList::contains compares whole messages: platform, status, rule version and
        // number of fields must all be as written.
        QMutexLocker lock(&LogCapture::mutex);
        QVERIFY(LogCapture::messages.contains(
            QStringLiteral("Social metadata: platform=facebook status=capture_timeout rules=1.0.0.1 foundFields=0")));
    }

    void timestampOutcomes_data()
    {
        // The status column is the one that the authority's timing record must carry. A reply that
        // arrives but does not fit is reported differently from a request that was never made.
        QTest::addColumn<bool>("realtime");
        QTest::addColumn<bool>("otherHash");
        QTest::addColumn<QString>("status");
        QTest::newRow("authority stamps another hash") << true << true << "validation_failed";
        QTest::newRow("real-time stamps off") << false << false << "disabled_by_acquisition_option";
    }

    // A reply for another hash leaves no query or reply and no event; with
    // real-time stamps off no stamp request reaches the stand-in. Either way the
    // package is built.
    void timestampOutcomes()
    {
        QFETCH(bool, realtime);
        QFETCH(bool, otherHash);
        QFETCH(QString, status);
        LogCapture log;
        const QString marker = m_standin.dataDir() + QStringLiteral("/tsa-other-hash");
        if (otherHash)
            QVERIFY(writeAll(marker, "on"));
        const auto removeMarker = qScopeGuard([&marker] { QFile::remove(marker); });
        // The authority and the blockchain service have different paths in one log; the sum covers
        // a request to either.
        const qsizetype stampsBefore =
            standinRequests(QStringLiteral("/tsa")).size() + standinRequests(QStringLiteral("/timestamp/")).size();
        auto host = controller({realtime, false});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-020202002UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        QVERIFY(finalize(evidence));
        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        QVERIFY(QFileInfo(root + id + QStringLiteral(".zip")).size() > 0);
        QVERIFY(!QFileInfo::exists(root + id + QStringLiteral("-summary.json.tsq")));
        QVERIFY(!QFileInfo::exists(root + id + QStringLiteral("-summary.json.tsr")));
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM ChainOfCustody WHERE Event_Description = 'Evidence "
                                          "timestamped';")),
                 QStringLiteral("0"));
        // A record is written even when no stamp was asked for, so the reason can be read from the
        // log. Taking the first one relies on the capture having cleared the lists at the start of
        // this data row.
        QCOMPARE(LogCapture::records(QStringLiteral("freetsa")).first().value(QStringLiteral("status")).toString(),
                 status);
        const qsizetype stampsAfter =
            standinRequests(QStringLiteral("/tsa")).size() + standinRequests(QStringLiteral("/timestamp/")).size();
        if (!realtime) {
            QCOMPARE(stampsAfter, stampsBefore);
            QCOMPARE(LogCapture::records(QStringLiteral("timestamp_stage")).first().value("status").toString(), status);
            QCOMPARE(
                LogCapture::records(QStringLiteral("final_package")).first().value("counterfactualStatus").toString(),
                QStringLiteral("skipped_timestamp_disabled"));
            // The joined names contain no "timestamp" at all, so the blockchain artifact, whose
            // name ends in "-summary-json-timestamp.json", was not packed either.
            QVERIFY(!zipEntries(root + id + QStringLiteral(".zip")).join(' ').contains(QStringLiteral("timestamp")));
        } else {
            // With the wrong hash the requests did go out. This keeps the row from passing merely
            // because the stamps were skipped.
            QVERIFY(stampsAfter > stampsBefore);
        }
    }

    // Two evidences of one site on its own port: robots and sitemap come from
    // that origin once, WHOIS once from the service; the second evidence reuses
    // all three.
    void domainArtifactsOncePerSite()
    {
        LogCapture log;
        // Other tests have used the same site and the same WHOIS service already, so the state
        // before this test is subtracted from both logs.
        const qsizetype whoisBefore = standinRequests(QStringLiteral("/whois/")).size();
        const QStringList siteBefore = m_site.requests();
        auto host = controller({false, true});
        AcquisitionEvidence evidence(host.get());
        for (const QString& id :
             {QStringLiteral("E-20261218-030303001UTC"), QStringLiteral("E-20261218-030303002UTC")}) {
            // The page addresses differ in their query, which shows that reuse depends on the site
            // and not on the address of the page.
            QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html?n=") + id)));
            QVERIFY(finalize(evidence));
        }
        const QStringList site = m_site.requests().mid(siteBefore.size());
        QCOMPARE(site.count(QStringLiteral("/robots.txt")), 1);
        QCOMPARE(site.count(QStringLiteral("/sitemap.xml")), 1);
        QCOMPARE(standinRequests(QStringLiteral("/whois/")).size() - whoisBefore, 1);
        // Three messages for two evidences: the first one fetched robots, sitemap and WHOIS, the
        // second reused each of the three.
        QCOMPARE(LogCapture::count(QStringLiteral(" reused for ")), 3);
        // The cache lies inside the acquisition, in a folder named after the domain. A different
        // acquisition has its own cache and asks again, which is why a new controller is enough to
        // start from an empty one.
        const QString whois =
            host->storage->AcquisitionDirecotry() + QStringLiteral("/temp/domain/127.0.0.1/Whois.txt");
        QVERIFY(readAll(whois).contains("Domain Name: 127.0.0.1\nRegistrar:"));
        QVERIFY(!standinRequests(QStringLiteral("/whois/")).join(' ').contains(QStringLiteral("bearer-token")));
    }

    // A downloaded file's evidence is sealed under the file's address: robots,
    // sitemap and WHOIS of its site (another host and port than the page that
    // offered it), the sealing's records and the acquisition report's list name
    // it, and the snapshot keeps the page's address. A file that the page made
    // itself (a data: address) names no site: the page's stands.
    void downloadNamesItsFile_data()
    {
        QTest::addColumn<bool>("ownSite");
        QTest::newRow("file at another site") << true;
        QTest::newRow("file made by the page") << false;
    }

    void downloadNamesItsFile()
    {
        QFETCH(bool, ownSite);
        // Two servers, each with its own port and log, so that the requests themselves tell which
        // site was asked.
        OriginSite pageSite, fileSite;
        QVERIFY(pageSite.start(m_folder.path()));
        QVERIFY(fileSite.start(m_folder.path()));
        const QString pageUrl = pageSite.url(QStringLiteral("/downloads.html"));
        const QString fileUrl = ownSite ? fileSite.url(QStringLiteral("/files/report.pdf?v=2"))
                                              .replace(QStringLiteral("127.0.0.1"), QStringLiteral("localhost"))
                                        : QStringLiteral("data:text/csv;base64,YSxiCg==");
        // The address that the sealing has to use: the file's own when it names a site, otherwise
        // the page's. The checks below compare everything with this one value.
        const QString named = ownSite ? fileUrl : pageUrl;
        const qsizetype whoisBefore = standinRequests(QStringLiteral("/whois/")).size();
        auto host = controller({false, true});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-060606%1UTC").arg(ownSite ? "001" : "002");
        QVERIFY(captureScreenshot(*host, evidence, id, pageUrl, {}, Enums::EvidenceType::FileDownload));
        // The file's address is passed as the last argument, together with the download type; the
        // shared finalize() passes neither.
        QVERIFY(evidence.FinalizeEvidence({}, {}, {}, {}, {}, {}, Enums::EvidenceType::FileDownload, fileUrl));

        const QStringList probes{QStringLiteral("/robots.txt"), QStringLiteral("/sitemap.xml")};
        // The whole request lists are compared. The chosen site is asked for robots and sitemap
        // once each, in this order, and the other site must not be contacted at all.
        QCOMPARE(fileSite.requests(), ownSite ? probes : QStringList());
        QCOMPARE(pageSite.requests(), ownSite ? QStringList() : probes);
        const QStringList whois = standinRequests(QStringLiteral("/whois/")).mid(whoisBefore);
        QCOMPARE(whois.size(), 1);
        QVERIFY2(whois.first().endsWith(ownSite ? QStringLiteral("=localhost") : QStringLiteral("=127.0.0.1")),
                 qPrintable(whois.first()));
        // DISTINCT folds equal addresses into one, so the single expected value is reached only if
        // the rows of the four kinds agree. One row with another address would add a second value
        // to the result.
        QCOMPARE(host->sql(QStringLiteral("SELECT DISTINCT URL FROM Evidence WHERE Evidence_ID = '%1' AND Type IN "
                                          "('Archive', 'WhoIs', 'Robots', 'Sitemap');")
                               .arg(id)),
                 named);
        // The screenshot shows the page that offered the file, so its row keeps that page's
        // address even though the rest of the evidence is named after the file.
        QCOMPARE(
            host->sql(
                QStringLiteral("SELECT URL FROM Evidence WHERE Evidence_ID = '%1' AND Type = 'Screenshot';").arg(id)),
            pageUrl);

        auto storage = QSharedPointer<Storage>::create(host->session.get(), m_folder.path(), false);
        Acquisition acquisition;
        acquisition.setUid(host->session->acquisitionId());
        acquisition.setType(0);
        acquisition.openDb(host->storage->AcquisitionDbFile(), false);
        QVERIFY(acquisition.Database && acquisition.Database->TryGetEvidences4Manager(&acquisition, storage));
        Report report(storage.data(), host->session.data());
        const QString pdf = m_folder.filePath(QStringLiteral("download-report-%1.pdf").arg(id));
        QVERIFY(report.CreateAcquisitionReport(pdf, &acquisition, {}, {}, {}));
        acquisition.Database->Close();
        // -raw prints the text in the order in which it was drawn, not arranged in columns as
        // -layout does. The address is searched for as one piece directly after "URL: ", so
        // nothing from a neighbouring cell may come between.
        const QString text = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
        const QString list =
            text.mid(text.indexOf(QLatin1String("LIST OF EVIDENCE PART OF THIS ACQUISITION SESSION:")));
        QVERIFY2(list.contains(QStringLiteral("URL: ") + named), qPrintable(list));
    }

    // The robots file and sitemap as the site serves them. A site that has
    // neither (404, 410) gives the evidence no file, and its chain of custody
    // says that the site has none, with the site's answer; a site whose files
    // cannot be had (an error status) gives no file either, and the chain of
    // custody says why: never a file "saved" that the site did not give. A
    // site need not have them: their absence is logged as information, a
    // server's error as a warning. A later evidence of the site is given what
    // the site answered, once, and its rows say when that answer came; what
    // could not be had is asked again.
    void siteFilesOrNone_data()
    {
        // The first three columns steer the test: the status is what the site answers for both
        // files, and a level of -1 stands for no log message expected. The custody texts are those
        // of the first evidence, the later ones those of a second evidence of the same site.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("served");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QStringList>("custody");
        QTest::addColumn<QStringList>("later"); // %1: when the first evidence's answer came
        QTest::newRow("served") << 200 << true << -1 << QString()
                                << QStringList{"System Robots saved", "System SiteMap saved"}
                                << QStringList{"System Robots saved (answered at %1)",
                                               "System SiteMap saved (answered at %1)"};
        QTest::newRow("not found")
            << 404 << false << int(QtInfoMsg) << "ContentNotFoundError"
            << QStringList{"System Robots not saved: the site has none (HTTP status 404)",
                           "System SiteMap not saved: the site has none (HTTP status 404)"}
            << QStringList{"System Robots not saved: the site has none (HTTP status 404, answered at %1)",
                           "System SiteMap not saved: the site has none (HTTP status 404, answered at %1)"};
        QTest::newRow("gone") << 410 << false << int(QtInfoMsg) << "ContentGoneError"
                              << QStringList{"System Robots not saved: the site has none (HTTP status 410)",
                                             "System SiteMap not saved: the site has none (HTTP status 410)"}
                              << QStringList{
                                     "System Robots not saved: the site has none (HTTP status 410, answered at %1)",
                                     "System SiteMap not saved: the site has none (HTTP status 410, answered at %1)"};
        // Used for both evidences: a server error is not kept, so the second evidence repeats the
        // request and gets the same text without a time. The equality of the two columns is also
        // how the test recognises this case.
        const QStringList failed{"Exception Robots not saved: HTTP status 500",
                                 "Exception SiteMap not saved: HTTP status 500"};
        QTest::newRow("server error") << 500 << false << int(QtWarningMsg) << "InternalServerError" << failed << failed;
    }

    void siteFilesOrNone()
    {
        QFETCH(int, status);
        QFETCH(bool, served);
        QFETCH(int, level);
        QFETCH(QString, error);
        QFETCH(QStringList, custody);
        QFETCH(QStringList, later);
        // The site is asked again only for what it could not give.
        const bool askedAgain = later == custody;
        // Announces one message per file and evidence that meets a fresh answer. For 404 that is 2
        // messages, because the second evidence reuses the answer; for 500 it is 4, as both
        // evidences ask. With a level of -1 the loop does not run.
        for (int evidences = askedAgain ? 2 : 1; level >= 0 && evidences > 0; --evidences) {
            for (const char* path : {"/robots.txt", "/sitemap.xml"})
                QTest::ignoreMessage(QtMsgType(level),
                                     QRegularExpression(QStringLiteral("^Network request failed; host=127\\.0\\.0\\.1 "
                                                                       "networkError=%1 path=%2$")
                                                            .arg(error, QRegularExpression::escape(path))));
        }
        // Messages announced above are used up first. Any further warning of this kind then fails
        // the test, so an extra request to a failing site, or a warning where information was due,
        // is caught.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("^Network request failed")));
        OriginSite site;
        QVERIFY(site.start(m_folder.path(), status));
        auto host = controller({false});
        AcquisitionEvidence evidence(host.get());
        // The status is part of the identifier, so each data row extracts its archive into a
        // folder of its own: 404 gives E-20261218-050505404UTC.
        const QString id = QStringLiteral("E-20261218-050505%1UTC").arg(status, 3, 10, QLatin1Char('0'));
        // This moment and the one after the sealing enclose the time at which the site answered
        // the first evidence. The times named in the later evidence's rows are checked against
        // these bounds.
        const QDateTime firstStarted = QDateTime::currentDateTimeUtc();
        QVERIFY(captureScreenshot(*host, evidence, id, site.url(QStringLiteral("/page.html"))));
        QVERIFY(finalize(evidence));
        const QDateTime firstEnded = QDateTime::currentDateTimeUtc();
        // Asked for with the agent of the page's requests, as its rows name it.
        for (const QString& path : {QStringLiteral("/robots.txt"), QStringLiteral("/sitemap.xml")})
            QCOMPARE(site.agents(path), QStringList{QStringLiteral("Quorvex test agent")});
        const QString extracted = m_folder.filePath(QStringLiteral("site-files-%1").arg(id));
        runTool(QStringLiteral("unzip"),
                {QStringLiteral("-o"), QStringLiteral("-q"),
                 host->storage->EvidenceRootDirectory() + QLatin1Char('/') + id + QStringLiteral("-archive.zip"),
                 QStringLiteral("-d"), extracted});
        // A file that is absent yields a sentence of its own instead of empty bytes, so an empty
        // file in the archive cannot pass for a missing one.
        const auto archived = [&extracted](const QString& name) {
            QDirIterator find(extracted, {name}, QDir::Files, QDirIterator::Subdirectories);
            return find.hasNext() ? readAll(find.next()) : QByteArray("(not in the archive)");
        };
        QCOMPARE(archived(id + QStringLiteral("-Robots.txt")),
                 served ? OriginSite::Robots : QByteArray("(not in the archive)"));
        QCOMPARE(archived(id + QStringLiteral("-SiteMap.txt")),
                 served ? OriginSite::Sitemap : QByteArray("(not in the archive)"));
        // The agent is part of the condition, so a saved file whose row names another agent counts
        // as 0 and fails. For a site without the files no row may exist.
        for (const QString& name : {id + "-Robots.txt", id + "-SiteMap.txt"})
            QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM Evidence WHERE FilePath LIKE '%/%1' AND UA = "
                                              "'Quorvex test agent';")
                                   .arg(name)),
                     served ? QStringLiteral("1") : QStringLiteral("0"));
        // Each row with the page's address, as the rows of the files saved.
        const auto rows = [&host](const QString& page) {
            // Puts type and description of each matching row into one text with bars between them,
            // the form in which the expected lists are joined. Filtering by the page's address
            // separates the two evidences, which are sealed in the same acquisition.
            return host->sql(QStringLiteral("SELECT group_concat(Event_Type || ' ' || Event_Description, '|') FROM "
                                            "ChainOfCustody WHERE (Event_Description LIKE 'Robots%' OR "
                                            "Event_Description LIKE 'SiteMap%') AND URL = '%1';")
                                 .arg(page));
        };
        QCOMPARE(rows(site.url(QStringLiteral("/page.html"))), custody.join(QLatin1Char('|')));

        // Same site, but another address because of the query, so that rows() can tell the second
        // evidence's entries from the first one's.
        const QString laterPage = site.url(QStringLiteral("/page.html?later"));
        QVERIFY(captureScreenshot(*host, evidence, QStringLiteral("E-20261218-050506%1UTC").arg(status), laterPage));
        QVERIFY(finalize(evidence));
        // Counts over both evidences together: 1 means that the second one was served from the
        // kept answer, 2 that the failure was asked again.
        QCOMPARE(site.requests().count(QStringLiteral("/robots.txt")), askedAgain ? 2 : 1);
        QCOMPARE(site.requests().count(QStringLiteral("/sitemap.xml")), askedAgain ? 2 : 1);
        const QString laterRows = rows(laterPage);
        if (askedAgain) {
            QCOMPARE(laterRows, later.join(QLatin1Char('|')));
            return;
        }
        // Each row names the time of the first evidence's answer of its file.
        QStringList expected;
        // Collects the times in the order of the rows, the robots row first and the sitemap row
        // second, matching the order of the expected texts.
        auto named = QRegularExpression(QStringLiteral("answered at ([^)]+)\\)")).globalMatch(laterRows);
        for (const QString& row : std::as_const(later)) {
            QVERIFY2(named.hasNext(), qPrintable(laterRows));
            const QString moment = named.next().captured(1);
            const QDateTime answered = TimeStamp::FromCustody(moment);
            QVERIFY2(answered.isValid() && answered.timeSpec() == Qt::UTC, qPrintable(moment));
            // The time must lie within the first sealing. A row that named the moment of its own
            // sealing would be later than the upper bound, which is how an answer reused is told
            // from one newly dated.
            QVERIFY2(answered >= firstStarted && answered <= firstEnded, qPrintable(moment));
            // The time found is put into the expected text at %1. The comparison after the loop
            // can then be exact, although the time itself cannot be known beforehand.
            expected.append(row.arg(moment));
        }
        QCOMPARE(laterRows, expected.join(QLatin1Char('|')));
    }

    // A failing WHOIS artifact stops the sealing with a message for the user and
    // keeps what was written.
    void domainArtifactFailureStops()
    {
        auto host = controller({false, true});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-040404001UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        // The cache entry of the domain is a folder: unsafe, never followed.
        QVERIFY(
            QDir().mkpath(host->storage->AcquisitionDirecotry() + QStringLiteral("/temp/domain/127.0.0.1/Whois.txt")));
        QTest::ignoreMessage(QtCriticalMsg,
                             QRegularExpression(QStringLiteral("WHOIS domain artifact could not be saved")));
        // Robots and sitemap may have been handled by now; what matters is that the failure ends
        // the sealing before the archive, as the checks below confirm.
        QVERIFY(!finalize(evidence));
        // The user is told once, with the cause. The busy text is the shorter one and adds that
        // the existing files were kept.
        QCOMPARE(host->messages.size(), 1);
        QVERIFY(host->messages.first().startsWith(QStringLiteral("Domain information could not be saved: Unsafe")));
        QCOMPARE(host->busyText,
                 QStringLiteral("Domain information could not be saved. Existing evidence artifacts were preserved."));
        QVERIFY(QFileInfo::exists(host->storage->EvidenceDirectory() + QLatin1Char('/') + id +
                                  QStringLiteral("-Screenshot-A4.png")));
        // The archive is made after the domain files, so a failure there must leave no archive
        // behind.
        QVERIFY(!QFileInfo::exists(host->storage->EvidenceArchive()));
        QVERIFY(evidence.baseline(id).isNull());
    }

    // An integrity list that the system does not take stops the sealing with
    // the system's reason, which the capture's error names.
    void refusedIntegrityListNamesTheSystemsReason()
    {
        auto host = controller({false, false});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-070707001UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        // A folder where the list goes.
        const QString list = host->storage->EvidenceDirectory() + QLatin1Char('/') + id + Storage::hashListSuffix;
        QVERIFY(QDir().mkpath(list));
        // The system's part of the message is built with strerror from the same error code, so the
        // test holds with any wording or language of the C library. EISDIR is what opening a
        // folder for writing gives.
        const QString reason =
            QStringLiteral("cannot create %1: %2").arg(list, QString::fromLocal8Bit(std::strerror(EISDIR)));
        // Given as plain text and not as a pattern, the message must match as a whole, including
        // the path.
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(reason));
        QVERIFY(!finalize(evidence));
        QCOMPARE(evidence.lastError(), reason);
        QVERIFY(!QFileInfo::exists(host->storage->EvidenceArchive()));
    }

    void failuresLeaveTheEvidenceUnsealed_data()
    {
        // The last two columns say how far the sealing gets. The blocked report data is met after
        // the archive and the PDF report exist; the read-only database is met at the first event,
        // that of the robots file, before any of them.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("archived");
        QTest::newRow("report data not writable") << "report data"
                                                  << "evidence report files" << true;
        QTest::newRow("database refuses events") << "database"
                                                 << "robots" << false;
    }

    // A step that fails ends the sealing unreported as done: no package, the
    // evidence folder and what was written kept, the failure in the busy text,
    // and the evidence never sealed a second time over its archive.
    void failuresLeaveTheEvidenceUnsealed()
    {
        QFETCH(QString, failure);
        QFETCH(QString, detail);
        QFETCH(bool, archived);
        auto host = controller({false, false});
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-060606001UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        if (failure == QLatin1String("report data")) {
            // A folder where the report data goes.
            QVERIFY(QDir().mkpath(host->storage->EvidenceReportFullFilePath(QStringLiteral("json"))));
        } else {
            // From here on the chain-of-custody writer meets a read-only database.
            host->database = AcquisitionDatabase::create(host->storage->AcquisitionDbFile(),
                                                         host->session->acquisitionId(), 0, true);
            // The writer of the chain of custody was made with the earlier database object and has
            // to be made anew to use the read-only one. This happens after the capture, whose
            // events still had to be written.
            host->chainOfCustody =
                std::make_unique<ChainOfCustody>(&host->route, host->storage, host->database, host->session);
        }
        QTest::ignoreMessage(
            QtCriticalMsg,
            QRegularExpression(QStringLiteral("^Evidence finalization stopped because the %1 event could not be "
                                              "persisted")
                                   .arg(detail)));
        QVERIFY(!finalize(evidence));
        // Both failures give the same text for the user; which step it was stands in the critical
        // message announced above.
        QCOMPARE(host->busyText, QStringLiteral("Database write failed. Existing evidence artifacts were preserved."));
        QVERIFY(evidence.baseline(id).isNull());
        QVERIFY(QFileInfo::exists(host->storage->EvidenceDirectory() + QLatin1Char('/') + id +
                                  QStringLiteral("-Screenshot-A4.png")));
        QVERIFY(!QFileInfo::exists(host->storage->EvidenceFinalArchive()));
        // Compared as truth values, so the check works in both directions: a row marked as
        // archived must have a non-empty archive, the other row must have none. The same goes for
        // the PDF report below.
        QCOMPARE(QFileInfo(host->storage->EvidenceArchive()).size() > 0, archived);
        QCOMPARE(QFileInfo(host->storage->LocalEvidenceReportFullFilePath(QStringLiteral("pdf"))).size() > 0, archived);
        QVERIFY(host->messages.isEmpty());
        if (!archived)
            return;
        // The failed sealing dropped the baseline, so a new one is supplied by hand. The
        // screenshot need not be taken again, since the evidence folder was kept. The next attempt
        // can then be refused because of the archive left by the first, and not for a missing
        // baseline.
        auto again = QSharedPointer<EvidenceBaseline>::create();
        again->evidenceId = id;
        again->imageCaptured = true;
        again->pages << EvidenceBaseline::Page{
            QStringLiteral("left"), QUrl(m_site.url(QStringLiteral("/page.html"))), {}, {}, {}};
        evidence.retainBaseline(again);
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("rejected existing outputs")));
        QVERIFY(!finalize(evidence));
    }

    void remoteReportMissing_data()
    {
        // The reason is a part of the text that must reach the chain of custody: an HTTP status
        // where the service answers, and the wording for the time limit where it does not.
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no investigator signed in") << "anonymous"
                                                   << "401";
        QTest::newRow("service down") << "down"
                                      << "503";
        QTest::newRow("service silent") << "silent"
                                        << "did not answer within";
    }

    // A report that the report service does not make leaves the evidence sealed
    // without it: the verified package holds every other report, the report
    // data and the summary, which names no report; the chain of custody names
    // the missing report with the reason, and nothing of it stays on disk.
    void remoteReportMissing()
    {
        QFETCH(QString, service);
        QFETCH(QString, reason);
        LogCapture log;
        const QString failing = m_standin.dataDir() + QStringLiteral("/failing-services");
        const QString mode = m_standin.dataDir() + QStringLiteral("/report-service-mode");
        const auto removeMarkers = qScopeGuard([&] {
            QFile::remove(failing);
            QFile::remove(mode);
        });
        auto host = controller({false, false});
        if (service == QLatin1String("anonymous"))
            host->session->setToken(QString());
        if (service == QLatin1String("down"))
            QVERIFY(writeAll(failing, "on"));
        // In this mode the request stays open, so the test waits for the deadline of ten seconds
        // that initTestCase wrote into the settings.
        if (service == QLatin1String("silent"))
            QVERIFY(writeAll(mode, "silent"));
        AcquisitionEvidence evidence(host.get());
        const QString id = QStringLiteral("E-20261218-080808001UTC");
        QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
        QVERIFY(finalize(evidence));

        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        const QString package = root + id + QStringLiteral(".zip");
        int code = -1;
        runTool(QStringLiteral("7zz"), {QStringLiteral("t"), package}, &code);
        QCOMPARE(code, 0);
        // Written in the order that zipEntries sorts into: by character code the capital E comes
        // before small letters, and a hyphen before a full stop, so
        // "-Evidence-Report-Redacted.json" precedes "-Evidence-Report.json". The redacted PDF is
        // the one report that is missing; its data file is still packed.
        QCOMPARE(zipEntries(package),
                 (QStringList{id + "-Evidence-Report-Redacted.json", id + "-Evidence-Report.json",
                              id + "-Evidence-Report.pdf", id + "-archive.zip", id + "-summary.json"}));
        QVERIFY(!QFileInfo::exists(root + id + QStringLiteral("-Evidence-Report-Redacted.pdf")));
        QVERIFY(!QFileInfo::exists(host->storage->EvidenceDirectory()));
        QVERIFY(!QJsonDocument::fromJson(readAll(root + id + QStringLiteral("-summary.json")))
                     .object()
                     .contains(QStringLiteral("Report information")));
        const QString missing = host->sql(QStringLiteral(
            "SELECT Event_Description FROM ChainOfCustody WHERE Event_Description LIKE 'Evidence report missing%';"));
        // The text must stay on one line, even though the service's answer, from which the reason
        // is taken, might have several.
        QVERIFY2(missing.startsWith(QStringLiteral("Evidence report missing (PDF): the report service could not make "
                                                   "it: ")) &&
                     missing.contains(reason) && !missing.contains(QLatin1Char('\n')),
                 qPrintable(missing));
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM Evidence WHERE FilePath LIKE '%/%1';")
                               .arg(id + QStringLiteral("-Evidence-Report-Redacted.pdf"))),
                 QStringLiteral("0"));
        QCOMPARE(host->sql(QStringLiteral("SELECT count(*) FROM Evidence WHERE FilePath LIKE '%/%1';")
                               .arg(id + QStringLiteral(".zip"))),
                 QStringLiteral("1"));
        QCOMPARE(LogCapture::count(QStringLiteral("the evidence is sealed without it")), 1);
    }

    void blockchainNotAsked_data()
    {
        QTest::addColumn<bool>("mail");
        QTest::addColumn<QString>("because");
        QTest::addColumn<QString>("status");
        QTest::newRow("mail") << true << "Mail acquisitions"
                              << "disabled_mail";
        QTest::newRow("bulk acquisition") << false << "Bulk acquisitions"
                                          << "disabled_batch";
    }

    // Mail and bulk evidence is time-stamped by the authority, while the
    // blockchain service is not asked and its artifact says why; a mail needs
    // no baseline, its evidence rows keep its own texts and its rows in the
    // chain of custody name its account.
    void blockchainNotAsked()
    {
        QFETCH(bool, mail);
        QFETCH(QString, because);
        QFETCH(QString, status);
        LogCapture log;
        // The third option is set for the row without mail only, so each row has exactly one
        // reason for not asking the blockchain.
        auto host = controller({true, false, !mail});
        const qsizetype chainBefore = standinRequests(QStringLiteral("/timestamp/")).size();
        AcquisitionEvidence evidence(host.get());
        const QString id = mail ? QStringLiteral("E-20261218-070707001UTC") : QStringLiteral("E-20261218-070707002UTC");
        // The mail branch captures nothing and retains no baseline. It prepares the session,
        // writes the message to the path that the storage gives for a mail, and hands both to
        // AddMail.
        if (mail) {
            host->configuration->setMail(QStringLiteral("IMAP"), QStringLiteral("imap.test"), 993,
                                         QStringLiteral("investigator@mail.test"), QStringLiteral("secret"));
            host->session->setEvidenceId(id);
            host->session->setEvidenceType(Enums::EvidenceType::Mail);
            const MailMessage message(QStringLiteral("4711"), QStringLiteral("INBOX"), QStringLiteral("ann@mail.test"),
                                      QStringLiteral("bob@mail.test"), QStringLiteral("Quarterly report"),
                                      QDateTime(QDate(2026, 12, 18), QTime(7, 7, 7), Qt::UTC));
            // The path comes without an ending: the message file is this path with .eml added, and
            // AddMail also receives the bare path. It depends on the evidence identifier, so the
            // session has to be set first.
            const QString base = host->storage->EvidencePath(0, Enums::EvidenceType::Mail, QString(),
                                                             Enums::SideTypes::NoSide, false, Enums::AppTypes::Quorvex);
            QVERIFY(writeAll(base + QStringLiteral(".eml"),
                             "From: ann@mail.test\r\nSubject: Quarterly report\r\n\r\nbody\r\n"));
            // There is no call of finalize here: AddMail seals the evidence itself, and the
            // package is checked right after it.
            QVERIFY(evidence.AddMail(base + QStringLiteral(".eml"), QString(), base, &message));
        } else {
            QVERIFY(host->configuration->isBatch());
            QVERIFY(captureScreenshot(*host, evidence, id, m_site.url(QStringLiteral("/page.html"))));
            QVERIFY(finalize(evidence));
        }

        const QString root = host->storage->EvidenceRootDirectory() + QLatin1Char('/');
        const QString packaged = zipEntries(root + id + QStringLiteral(".zip")).join(' ');
        QVERIFY(packaged.contains(id + QStringLiteral("-summary.json.tsr")));
        QVERIFY(packaged.contains(id + QStringLiteral("-summary-json-timestamp.json")));
        // The artifact is made even though the service is not asked; instead of a stamp it holds
        // the sentence with the reason, which is what the data column names.
        QVERIFY(
            QString::fromUtf8(readAll(root + id + QStringLiteral("-summary-json-timestamp.json"))).contains(because));
        QCOMPARE(standinRequests(QStringLiteral("/timestamp/")).size(), chainBefore);
        QCOMPARE(LogCapture::records(QStringLiteral("blockchain")).first().value("status").toString(), status);
        QCOMPARE(LogCapture::records(QStringLiteral("freetsa")).first().value("status").toString(),
                 QStringLiteral("success"));
        // A mail's row names its account, its evidence row the mail.
        if (mail) {
            // The account is written as an address. The @ inside the user name becomes %40, as
            // otherwise it would be taken for the separator before the host; port 993 goes with
            // the scheme imaps.
            QCOMPARE(host->sql(QStringLiteral("SELECT URL FROM ChainOfCustody WHERE Event_Description = 'Evidence "
                                              "timestamped';")),
                     QStringLiteral("imaps://investigator%40mail.test@imap.test:993"));
            // The join leads from the event to the evidence row recorded with it, so both texts
            // belong to the same act: the event carries the account, the evidence row the message
            // with its number and time.
            QCOMPARE(host->sql(QStringLiteral("SELECT Evidence.URL FROM Evidence JOIN ChainOfCustody ON "
                                              "Evidence.Event_ID = ChainOfCustody.ID WHERE Event_Description = "
                                              "'Evidence timestamped';")),
                     QStringLiteral("Email Server ID: 4711 Email Timestamp: 2026-12-18 07:07:07.000 UTC"));
        }
    }

    // Sixty page shots of one evidence give two A4 PDFs of 50 and 10 shots, each
    // with its summary and two events; page shots of another evidence stay out.
    void pageShotsSplitPerEvidence()
    {
        auto host = controller({false, false});
        AcquisitionEvidence evidence(host.get());
        // A second evidence folder in the same acquisition with a page shot of its own. If the
        // split looked beyond the current evidence, there would be 61 shots and the names and page
        // numbers below would not fit.
        const QString other = host->storage->EvidenceRootDirectory() + QStringLiteral("/E-20261218-050505000UTC");
        QVERIFY(QDir().mkpath(other));
        QVERIFY(
            fixtureImage(Qt::red, 100, 300).save(other + QStringLiteral("/E-20261218-050505000UTC-Pageshot-0001.png")));
        host->session->setEvidenceId(QStringLiteral("E-20261218-050505001UTC"));
        const QString folder = host->storage->EvidenceDirectory();
        QVERIFY(QDir().mkpath(folder));
        // The running number has four digits with leading zeros, so an order by name is also the
        // order of capture: 0009 comes before 0010.
        for (int i = 1; i <= 60; ++i)
            QVERIFY(
                fixtureImage(Qt::blue, 100, 100)
                    .save(folder +
                          QStringLiteral("/E-20261218-050505001UTC-Pageshot-%1.png").arg(i, 4, 10, QLatin1Char('0'))));
        QVERIFY(evidence.splitPageshots(QStringLiteral("https://site.test/"), {}, {}, {}, {}, {}));
        const QString base = folder + QStringLiteral("/PDF/E-20261218-050505001UTC-Pageshots-A4");
        // Square shots scaled to the page width are 595 pt tall, stacked on
        // 842 pt pages: 50 fill 36 pages, 10 fill 8.
        for (const auto& [suffix, pages] :
             {std::pair{QStringLiteral("-0-50.pdf"), 36}, std::pair{QStringLiteral("-50-60.pdf"), 8}}) {
            const QString info = runTool(QStringLiteral("pdfinfo"), {base + suffix});
            // The first PDF holds 50 times 595 = 29,750 pt of pictures, which is 35.3 pages of 842
            // pt and so 36; the second holds 5,950 pt, 7.07 pages and so 8. The line end in the
            // pattern keeps 8 from matching 80.
            QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
            QVERIFY(info.contains(QStringLiteral("(A4)")));
            QVERIFY(QFileInfo(base + suffix + QStringLiteral("-summary.json")).size() > 0);
            const QString name = QFileInfo(base + suffix).fileName();
            // The placeholder is followed by a percent sign, so the description has to begin with
            // the file name. Both events come back in one text, first the PDF, then its summary.
            QCOMPARE(host->sql(QStringLiteral("SELECT group_concat(Event_Description, '|') FROM ChainOfCustody WHERE "
                                              "Event_Description LIKE '%1%';")
                                   .arg(name)),
                     QStringLiteral("%1 saved|%1 summary saved (JSON)").arg(name));
        }
    }

    void guardRefusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("empty path") << "empty";
        QTest::newRow("existing folder") << "folder";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("existing file") << "file";
    }

    // The availability check refuses any occupied or invalid path and names it;
    // publication refuses an occupied final path and keeps both files.
    void guardRefusals()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        // The empty row passes an empty path to the guard; the other rows put something at the
        // same path first.
        const QString path = kind == QLatin1String("empty") ? QString() : dir.filePath(QStringLiteral("out.zip"));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        // A link whose target is missing counts as not existing for a check that follows links,
        // yet its name is taken. The guard has to look at the link itself to refuse it.
        if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing")), path));
        if (kind == QLatin1String("file"))
            QVERIFY(writeAll(path, "sealed"));
        QString error;
        // The second path is free, so a single bad path is enough to refuse the whole set, and the
        // error must name that one.
        QVERIFY(!EvidenceFinalizationGuard::outputsAvailable({path, dir.filePath(QStringLiteral("free.zip"))}, &error));
        QCOMPARE(error, QStringLiteral("Evidence output already exists or its path is invalid; it will not be "
                                       "overwritten: %1")
                            .arg(path));
        // The candidate is good by itself; publication can fail here only because of the final
        // path. It must then still be there with its content, so that the new archive is not lost.
        const QString candidate = dir.filePath(QStringLiteral("candidate"));
        QVERIFY(writeAll(candidate, "new archive"));
        QVERIFY(!EvidenceFinalizationGuard::publishNewArchive(candidate, path, &error));
        QCOMPARE(readAll(candidate), QByteArray("new archive"));
        if (kind == QLatin1String("file"))
            QCOMPARE(readAll(path), QByteArray("sealed"));
    }

    // Candidates that are empty, missing or links are refused; a good one moves.
    void guardPublication()
    {
        QTemporaryDir dir;
        const QString final = dir.filePath(QStringLiteral("final.zip"));
        const QString empty = dir.filePath(QStringLiteral("empty"));
        QVERIFY(writeAll(empty, QByteArray()));
        const QString real = dir.filePath(QStringLiteral("real"));
        QVERIFY(writeAll(real, "archive bytes"));
        const QString link = dir.filePath(QStringLiteral("link"));
        QVERIFY(QFile::link(real, link));
        // The link points to a file with content and is refused all the same: a candidate has to
        // be a regular file, not just lead to one. The three cases share one error text.
        for (const QString& candidate : {empty, link, dir.filePath(QStringLiteral("missing"))}) {
            QString error;
            QVERIFY(!EvidenceFinalizationGuard::publishNewArchive(candidate, final, &error));
            QCOMPARE(error, QStringLiteral("Evidence archive candidate is missing or empty: %1").arg(candidate));
        }
        // Checked after the refusals and before the successful call, so that a file left by a
        // refused candidate would be noticed.
        QVERIFY(!QFileInfo::exists(final));
        QVERIFY(EvidenceFinalizationGuard::publishNewArchive(real, final));
        // Publication moves the file: the candidate's name is gone afterwards, and the content
        // stands under the final name.
        QVERIFY(!QFileInfo::exists(real));
        QCOMPARE(readAll(final), QByteArray("archive bytes"));
    }

    void cacheNames_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("directory");
        // Host names do not depend on case or on trailing dots, so such spellings share one folder
        // and the site is asked once. The row below does the same for a name with letters outside
        // ASCII, which is stored in its ASCII form.
        QTest::newRow("upper case and trailing dots") << "WWW.Example.TEST.."
                                                      << "www.example.test";
        QTest::newRow("non-ASCII") << "bücher.example"
                                   << "xn--bcher-kva.example";
        QTest::newRow("IPv4") << "127.0.0.1"
                              << "127.0.0.1";
        // A value ending in a hyphen is not the complete name: it marks the inputs that are no
        // plain host name and must get a folder made of "_domain-" and 64 hex digits. Characters
        // such as the colon and slashes of an origin thus never reach the file system.
        QTest::newRow("underscore") << "a_b.test"
                                    << "_domain-";
        QTest::newRow("label starts with hyphen") << "-a.test"
                                                  << "_domain-";
        QTest::newRow("origin with port") << "http://127.0.0.1:8080"
                                          << "_domain-";
    }

    void cacheNames()
    {
        QFETCH(QString, input);
        QFETCH(QString, directory);
        const QString name = AcquisitionDomainCache::cacheDirectoryName(input);
        if (directory.endsWith(QLatin1Char('-')))
            QVERIFY2(QRegularExpression(QStringLiteral("^_domain-[0-9a-f]{64}$")).match(name).hasMatch(),
                     qPrintable(name));
        else
            QCOMPARE(name, directory);
    }

    void origins_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("origin");
        // Spellings of one origin have to give the same text: the host goes to lower case, and
        // port 443 is dropped because it is the default for https. Path and query do not belong to
        // the origin. A port that differs from the default stays, since another port is another
        // site.
        QTest::newRow("default port") << "https://Site.TEST:443/a?b"
                                      << "https://site.test";
        QTest::newRow("own port") << "http://127.0.0.1:8080/page"
                                  << "http://127.0.0.1:8080";
        QTest::newRow("IPv6") << "http://[::1]:9000/x"
                              << "http://[::1]:9000";
        // A blob address wraps the address of the page that made it; its scheme is removed, in
        // whatever case it is written, and the origin is taken from the rest. An address without a
        // host gives an empty origin, so there is no site to ask.
        QTest::newRow("blob in any case") << "BLOB:https://site.test/uuid"
                                          << "https://site.test";
        QTest::newRow("no host") << "about:blank"
                                 << "";
    }

    // Robots and sitemap are asked of the page's own origin.
    void origins()
    {
        QFETCH(QString, url);
        QFETCH(QString, origin);
        QCOMPARE(AcquisitionDomainCache::originFromUrl(url), origin);
    }

    // The cache fetches once per domain and name, with the time of the answer,
    // refuses unsafe entries and targets outside the acquisition, keeps nothing
    // of a failed fetch, and keeps that a site has none; an entry without its
    // time is fetched again.
    void cacheMaterialize()
    {
        QTemporaryDir acquisition;
        const QString evidence = acquisition.filePath(QStringLiteral("Evidences/E-1"));
        QVERIFY(QDir().mkpath(evidence));
        int fetches = 0;
        // Counts its calls, so the test can tell a fetched body from a reused one. It returns
        // plain bytes, the short form for a body that was served; the functions further down
        // return a Fetched with the other outcomes.
        const auto fetch = [&fetches] {
            ++fetches;
            return QByteArray("robots body");
        };
        // The domain is written with capitals and a trailing dot, while the next call uses
        // "site.test". Both must meet in the same cache folder, or the second call would fetch
        // again.
        auto first = AcquisitionDomainCache::materialize(acquisition.path(), QStringLiteral("Site.Test."),
                                                         QStringLiteral("Robots.txt"), evidence + "/a.txt", fetch);
        QVERIFY(first.materialized && !first.reused);
        QCOMPARE(first.cachePath, acquisition.filePath(QStringLiteral("temp/domain/site.test/Robots.txt")));
        auto second = AcquisitionDomainCache::materialize(acquisition.path(), QStringLiteral("site.test"),
                                                          QStringLiteral("Robots.txt"), evidence + "/b.txt", fetch);
        QVERIFY(second.materialized && second.reused);
        QCOMPARE(fetches, 1);
        QCOMPARE(readAll(evidence + "/b.txt"), QByteArray("robots body"));
        QVERIFY(first.answeredAt.isValid());
        // The reused copy carries the time at which the site answered, not the time of copying;
        // the chain of custody names that time for a later evidence.
        QCOMPARE(second.answeredAt, first.answeredAt);

        // The target is the acquisition's root itself, which does not count as lying inside it.
        auto outside = AcquisitionDomainCache::materialize(acquisition.path(), QStringLiteral("site.test"),
                                                           QStringLiteral("Robots.txt"), acquisition.path(), fetch);
        QCOMPARE(outside.error, QStringLiteral("Evidence path is outside the acquisition: %1").arg(acquisition.path()));
        // A name with a path in it would lead out of the domain's folder, so it is refused before
        // anything is fetched or written.
        auto badName = AcquisitionDomainCache::materialize(acquisition.path(), QStringLiteral("site.test"),
                                                           QStringLiteral("../x"), evidence + "/c.txt", fetch);
        QCOMPARE(badName.error, QStringLiteral("Invalid domain artifact name: ../x"));
        // An exception from the fetching function does not pass through: it comes back as an error
        // text. Neither the cache nor the evidence may hold a file afterwards, or the next
        // evidence would take it for an answer.
        auto thrown = AcquisitionDomainCache::materialize(
            acquisition.path(), QStringLiteral("other.test"), QStringLiteral("Whois.txt"), evidence + "/d.txt",
            []() -> QByteArray { throw std::runtime_error("service down"); });
        QCOMPARE(thrown.error, QStringLiteral("Domain artifact fetch failed: service down"));
        QVERIFY(!QFileInfo::exists(acquisition.filePath(QStringLiteral("temp/domain/other.test/Whois.txt"))));
        QVERIFY(!QFileInfo::exists(evidence + "/d.txt"));
        const QString linked = acquisition.filePath(QStringLiteral("temp/domain/linked.test"));
        QVERIFY(QDir().mkpath(linked));
        // The link leads to a proper robots file within the acquisition, and is still refused: a
        // cached entry must be a file itself, because a link's target could change or lie
        // anywhere.
        QVERIFY(QFile::link(evidence + "/a.txt", linked + QStringLiteral("/Robots.txt")));
        auto link = AcquisitionDomainCache::materialize(acquisition.path(), QStringLiteral("linked.test"),
                                                        QStringLiteral("Robots.txt"), evidence + "/e.txt", fetch);
        QCOMPARE(link.error, QStringLiteral("Unsafe or invalid cached artifact: %1").arg(linked + "/Robots.txt"));
        QVERIFY(!QFileInfo::exists(evidence + "/e.txt"));

        // A site that has none is kept as such, asked once, and gives no file;
        // a file that could not be had is not kept: the next evidence asks again.
        int asked = 0;
        // The three parts of a Fetched are the body, the absence and the failure. An absence is an
        // answer of the site and is kept; a failure says nothing about the site's files and is
        // not.
        const auto none = [&asked] {
            ++asked;
            return AcquisitionDomainCache::Fetched{QByteArray(), QStringLiteral("HTTP status 404"), QString()};
        };
        const auto down = [&asked] {
            ++asked;
            return AcquisitionDomainCache::Fetched{QByteArray(), QString(), QStringLiteral("HTTP status 503")};
        };
        // Two evidences of the site: what each gets, never a file.
        const auto twice = [&](const QString& domain, const std::function<AcquisitionDomainCache::Fetched()>& fetch,
                               const QString& absence, const QString& failure) {
            // Runs the same request for two evidences. Absence and failure are results and not
            // errors, so the error stays empty in both. A failing check leaves just this function,
            // not the test, but the test is still counted as failed.
            for (const QString& target : {evidence + "/" + domain + "-1.txt", evidence + "/" + domain + "-2.txt"}) {
                const auto result = AcquisitionDomainCache::materialize(acquisition.path(), domain,
                                                                        QStringLiteral("Robots.txt"), target, fetch);
                QVERIFY(!result.materialized && result.error.isEmpty());
                QCOMPARE(result.absence, absence);
                QCOMPARE(result.failure, failure);
                QVERIFY(!QFileInfo::exists(target));
            }
        };
        twice(QStringLiteral("none.test"), none, QStringLiteral("HTTP status 404"), QString());
        // One call for two evidences: the absence was kept. With the site that is down each
        // evidence asks, so the count goes from 1 to 3.
        QCOMPARE(asked, 1);
        const QString noneEntry = acquisition.filePath(QStringLiteral("temp/domain/none.test/Robots.txt"));
        // An absence is recorded under a name of its own. An empty file at the entry's place would
        // look like an empty robots file that the site had served.
        QVERIFY(!QFileInfo::exists(noneEntry));
        twice(QStringLiteral("down.test"), down, QString(), QStringLiteral("HTTP status 503"));
        QCOMPARE(asked, 3);

        // An absence without its time is asked again: the site that now has
        // the file gives it, and the absence goes.
        QVERIFY(QFile::remove(AcquisitionDomainCache::answeredPath(noneEntry)));
        const auto refetched = AcquisitionDomainCache::materialize(
            acquisition.path(), QStringLiteral("none.test"), QStringLiteral("Robots.txt"), evidence + "/f.txt", fetch);
        QVERIFY(refetched.materialized && !refetched.reused);
        // The first fetch was for site.test, this is the second. The number also shows that the
        // refused calls in between, with a bad target, a bad name and a linked entry, did not
        // fetch anything.
        QCOMPARE(fetches, 2);
        QVERIFY(refetched.answeredAt >= first.answeredAt);
        // The note of the absence has to go when the file arrives; with both in place the entry
        // would contradict itself for the next evidence.
        QVERIFY(!QFileInfo::exists(AcquisitionDomainCache::absencePath(noneEntry)));
        const auto copied = AcquisitionDomainCache::materialize(
            acquisition.path(), QStringLiteral("none.test"), QStringLiteral("Robots.txt"), evidence + "/g.txt", fetch);
        QVERIFY(copied.materialized && copied.reused);
        QCOMPARE(copied.answeredAt, refetched.answeredAt);
        // Nothing stays of a failed fetch, neither a body nor a note nor a time, so that a later
        // evidence begins afresh.
        QCOMPARE(QDir(acquisition.filePath(QStringLiteral("temp/domain/down.test"))).entryList(QDir::Files),
                 QStringList());
    }

    // The package falls back to its required files when the optional ones
    // break it, and makes no attempt while a required file is missing.
    void packageFallback()
    {
        QTemporaryDir dir;
        const QString required = dir.filePath(QStringLiteral("archive.zip"));
        QVERIFY(writeAll(required, "zip"));
        const QStringList optional{dir.filePath(QStringLiteral("stamp.tsr"))};
        QList<QStringList> calls;
        // Stands in for the compressor: it records each list it is given and fails as long as the
        // optional file is among them. The optional file does not exist on disk, yet it is part of
        // the first attempt.
        const auto compress = [&calls, &optional](const QStringList& files) {
            calls.append(files);
            return !files.contains(optional.first());
        };
        // The first attempt has both files and fails, the second has archive.zip alone and
        // succeeds: two attempts, and the result names only the file that is really in the
        // package.
        auto result = EvidencePackageCompression::compressWithRequiredOnlyFallback({required}, optional, compress);
        QVERIFY(result.succeeded && result.requiredOnlyFallbackAttempted && result.requiredOnlyFallbackUsed);
        QCOMPARE(result.compressionAttemptCount, 2);
        QCOMPARE(result.packagedFiles, QStringList{required});
        calls.clear();
        // A package without one of its required files would be worthless, so the check comes
        // before the first attempt and the compressor is not called.
        result = EvidencePackageCompression::compressWithRequiredOnlyFallback(
            {required, dir.filePath(QStringLiteral("missing.pdf"))}, optional, compress);
        QCOMPARE(result.compressionAttemptCount, 0);
        QVERIFY(calls.isEmpty());
        // Both occurrences of "a" go, not just the first; "A" stays because the comparison minds
        // the case, and the remaining names keep their order.
        QCOMPARE(withoutFiles({"a", "b", "A", "a", "c"}, {"a", "c"}), (QStringList{"b", "A"}));
    }

    // One subject line per certificate of the system's bundle, the file replaced;
    // the exports run off the calling thread, and the wait for them ends with
    // both files whole.
    void sessionRecordFiles()
    {
        QTemporaryDir dir;
        const QString certificatesPath = dir.filePath(QStringLiteral("certificates.txt"));
        const QString systemPath = dir.filePath(QStringLiteral("systeminfo.txt"));
        // The old lines look like real ones on purpose: if the export appended instead of
        // replacing, the count below would be 2 too high.
        QVERIFY(writeAll(certificatesPath, "subject=older content\nsubject=older content\n"));
        SessionRecordExports exports;
        bool done = false;
        exports.whenDone(&exports, [&done] { done = true; });
        QVERIFY(done); // nothing running: at once
        done = false;
        // The callback registered above has already run and is not called again by this start; a
        // new one is registered for the running exports.
        exports.start({systemPath, certificatesPath});
        QVERIFY(exports.isRunning());
        exports.whenDone(&exports, [&done] { done = true; });
        // The exports have only just been started, so the callback must not have run yet; calling
        // it from within whenDone would report files that are still being written.
        QVERIFY(!done);
        // This check lets the event loop run while it waits, which the callback needs in order to
        // arrive on this thread. The limit is generous, because the certificates and each tool
        // take their time.
        QTRY_VERIFY_WITH_TIMEOUT(done, 240000);
        QCOMPARE(exports.errors(), QStringList());
        // The expected number is counted in the system's own bundle, so the test does not depend
        // on which certificates the machine has. The next check rules out 0, with which an empty
        // export would pass.
        const int certificates = QString::fromLatin1(readAll(QStringLiteral("/etc/ssl/certs/ca-certificates.crt")))
                                     .count(QStringLiteral("-----BEGIN CERTIFICATE-----"));
        QVERIFY(certificates > 0);
        QCOMPARE(
            QString::fromUtf8(readAll(certificatesPath)).count(QRegularExpression(QStringLiteral("(^|\\n)subject="))),
            certificates);
        // A section for every tool, whether or not an earlier one failed
        // (hostnamectl does without systemd).
        const QString system = QString::fromUtf8(readAll(systemPath));
        // The file begins directly with the first section: the command line after a dollar sign,
        // then what the tool printed, compared here with a run of the same tool.
        QVERIFY(system.startsWith(QStringLiteral("$ uname -a\n") + runTool(QStringLiteral("uname"), {"-a"})));
        // Starts at -1 so that the first search begins at position 0. Each search then starts
        // behind the header found last, which checks the order of the sections too.
        qsizetype previous = -1;
        for (const SessionRecordExports::SystemCommand& command : SessionRecordExports::systemInformationCommands()) {
            const QString header =
                QStringLiteral("$ ") + (QStringList(command.program) + command.arguments).join(' ') + QLatin1Char('\n');
            const qsizetype at = system.indexOf(header, previous + 1);
            // A header is accepted at the very beginning or after a blank line. The same text
            // inside a tool's output, in the middle of a line, is not taken for a section; a
            // header that is not found gives -1 and fails.
            QVERIFY2(at == 0 || (at > previous && system.mid(at - 2, 2) == QLatin1String("\n\n")),
                     qPrintable(header + system));
            previous = at;
        }
    }

    // Each tool runs on its own: what it printed, or how it failed with its
    // standard error, and the next tool runs all the same.
    void systemInformationSections()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("systeminfo.txt"));
        QVERIFY(writeAll(path, "older content that goes\n"));
        // One command per way of ending: normal output, an exit code with text on both channels, a
        // program that does not exist, one that runs too long, one killed by a signal, one that
        // prints nothing. The last prints without a line end, and must still be followed by one.
        const QList<SessionRecordExports::SystemCommand> commands{
            {QStringLiteral("echo"), {QStringLiteral("one"), QStringLiteral("two")}},
            {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo partial; echo why >&2; exit 3")}},
            {dir.filePath(QStringLiteral("no-such-tool")), {}},
            {QStringLiteral("sleep"), {QStringLiteral("30")}},
            {QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("kill -9 $$")}},
            {QStringLiteral("true"), {}},
            {QStringLiteral("printf"), {QStringLiteral("last")}}};
        QElapsedTimer watch;
        watch.start();
        // The limit of 3000 ms applies to each tool. The returned text is empty although several
        // tools fail, because their failures are recorded in the file and do not make the export
        // itself fail.
        QCOMPARE(SessionRecordExports::exportSystemInformation(path, commands, 3000), QString());
        // The sleeping tool would take 30 seconds by itself. Staying under 20 shows that it was
        // stopped and not waited for.
        QVERIFY(watch.elapsed() < 20000);
        const QString text = QString::fromUtf8(readAll(path));
        const QString missing = dir.filePath(QStringLiteral("no-such-tool"));
        // The text is matched as a whole, so older content, a missing section or an extra line
        // fails. The literal parts are escaped because they contain characters such as $, [ and ?;
        // the one open part is the system's reason for the missing program, which differs between
        // systems and may be anything on one line.
        const QRegularExpression expected(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(QStringLiteral("$ echo one two\none two\n\n"
                                                      "$ sh -c echo partial; echo why >&2; exit 3\npartial\n"
                                                      "[failed with exit code 3]\nwhy\n\n"
                                                      "$ %1\n[not run: ")
                                           .arg(missing)) +
            QStringLiteral("[^\\n]+\\]\\n\\n") +
            QRegularExpression::escape(QStringLiteral("$ sleep 30\n[stopped after 3000 ms]\n\n"
                                                      "$ sh -c kill -9 $$\n[ended by a signal]\n\n"
                                                      "$ true\n[no output]\n\n"
                                                      "$ printf last\nlast\n\n"))));
        QVERIFY2(expected.match(text).hasMatch(), qPrintable(text));

        // A file that cannot be written fails the export.
        QVERIFY(SessionRecordExports::exportSystemInformation(dir.filePath(QStringLiteral("no/such/folder/file")),
                                                              commands.mid(0, 1), 3000)
                    .startsWith(QLatin1String("cannot write ")));
    }
};

// Supplies main() with the application object and runs the private slots in the order of their
// declaration, each once per row of its _data function. The .moc file has to be included below
// because the Q_OBJECT class is defined in this source file and not in a header; without it the
// class's meta-object code is missing at link time.
QTEST_MAIN(TestEvidenceFinalization)
#include "tst_evidence_finalization.moc"
